// The main window's trees and the scene together: deleting elements, the selection kept in step
// between scene and trees, clicks and double clicks in the trees (visibility switches, dialogs),
// the system tree's context menu, the type names of the codes and the display sizes of the
// scene items.
#include "app/mainwindow.h"

#include "editor/arealoaditem.h"
#include "editor/beamitem.h"
#include "editor/detailpointitems.h"
#include "editor/displaysettings.h"
#include "editor/elementitem.h"
#include "editor/graphicsscene.h"
#include "editor/graphicsview.h"
#include "editor/griddialog.h"
#include "editor/kolpitem.h"
#include "editor/lineelementitem.h"
#include "editor/lochrectitem.h"
#include "editor/partloaditem.h"
#include "editor/pointelementitem.h"
#include "editor/pointsupportitem.h"
#include "editor/singleloaditem.h"
#include "model/kolprecords.h"
#include "model/kolptreeitem.h"
#include "platform/orvowin/script.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPersistentModelIndex>
#include <QStandardItemModel>
#include <QTreeView>

namespace {

// Keeps the two trees and the scene in step through links held on both sides: a row carries its
// scene item under SceneItemRole, and the item carries its row under ItemDataTreeItem. A selection
// change on one side is copied to the other with the handlers of both sides disconnected, since
// each copy would otherwise start the opposite one. Deletions find the scene item, list entry and
// record through the row, so the row is removed last, and setDirty follows to drop the results.
// Visibility is worked out from the check states of parent rows, and symbol and font sizes are
// pushed into the items from the display settings.
ElementItemBase *nodeSceneItem(const QStandardItem *node)
{
    return node ? static_cast<ElementItemBase *>(variantPointer(node->data(SceneItemRole))) : nullptr;
}

// ElementItemBase and QGraphicsItem are separate bases of the concrete items, so the way from one
// to the other is a cross cast that may change the address. qobject_cast does it at run time and
// gives null for an object that does not offer the QGraphicsItem interface, which callers treat
// like a row without a scene item.
QGraphicsItem *graphicsOf(ElementItemBase *item)
{
    return item ? qobject_cast<QGraphicsItem *>(item) : nullptr;
}

// The way back from scene to tree. The item must not be null; a null result means an item without
// a row, which editDelete and sync_selections_tree pass over.
KOLP_TreeItem *graphicsNode(QGraphicsItem *item)
{
    return static_cast<KOLP_TreeItem *>(variantPointer(item->data(ItemDataTreeItem)));
}

bool validIndex(const QModelIndex &index)
{
    return index.row() >= 0 && index.column() >= 0 && index.model() != nullptr;
}

// Rows whose own scene item follows the row's selection in selectRowItems. The detail point types
// are not in the list, so selecting such a row selects nothing in the drawing. A new element type
// has to be added here to be selectable from its tree.
bool isElementRow(int type)
{
    switch (type) {
    case LochRectItemType: case LineSupportItemType: case LineLoadItemType: case SingleLoadItemType:
    case PointSupportItemType: case BeamItemType: case AreaLoadItemType: case PartLoadItemType:
    case FugeItemType:
        return true;
    default:
        return false;
    }
}

bool isLoadRow(int type)
{
    return type == AreaLoadItemType || type == PartLoadItemType || type == LineLoadItemType ||
           type == SingleLoadItemType;
}

} // namespace

// --- Deleting -----------------------------------------------------------------------------

void MainWindow::takeListEntry(QStandardItem *node)
{
    // Deleting a QListWidgetItem also takes it out of its list widget. The row forgets the pointer
    // first, so that it never holds the address of a deleted entry.
    if (auto *entry = static_cast<QListWidgetItem *>(variantPointer(node->data(ListEntryRole)))) {
        node->setData(QVariant(), ListEntryRole);
        delete entry;
    }
    lineResultList->setCurrentRow(0);
}

// Scene first, row second: the item is reached through the row's data, so it can no longer be
// looked up once the row is gone. QGraphicsScene::removeItem only detaches the item and does not
// delete it.
void MainWindow::removeElementRow(QStandardItem *node)
{
    if (QGraphicsItem *g = graphicsOf(nodeSceneItem(node)))
        if (g->scene())
            g->scene()->removeItem(g);
    removeTreeRow(node);
}

// A beam with its list entry and the detail points on it. Each point with a row leaves the
// beam's list before its row frees it: a new beam is in no project list yet, where the row
// would look for it; the beam's row frees the points left without a row.
void MainWindow::removeBeamRow(QStandardItem *node)
{
    takeListEntry(node);
    if (QGraphicsItem *g = graphicsOf(nodeSceneItem(node)))
        if (g->scene())
            g->scene()->removeItem(g);
    if (auto *beam = static_cast<KOLP_BEAM *>(variantPointer(node->data(RecordRole)))) {
        // A copy is walked because removeAll below shortens beam->detailPoints during the loop.
        // With points A, B, C, removing A from the list being walked would shift B into its place
        // and upset the iteration.
        const QList<DetailPunkt *> points(beam->detailPoints.begin(), beam->detailPoints.end());
        for (DetailPunkt *p : points) {
            for (int r = 0; r < detailBeamGroup->rowCount(); ++r) {
                QStandardItem *child = detailBeamGroup->child(r);
                if (child && variantPointer(child->data(RecordRole)) == p) {
                    beam->detailPoints.removeAll(p);
                    removeElementRow(child);
                    // Leaving the inner loop here is needed: the removal has shifted the following
                    // rows up and child is no longer valid. The next point searches again from row
                    // 0.
                    break;
                }
            }
        }
    }
    removeTreeRow(node);
}

// Asks once for the whole selection and does nothing unless the answer is Yes. The list of
// selected items is taken before the question and turned into rows before the first deletion,
// because each deletion changes the scene's selection and may free items that are still in the
// list.
void MainWindow::editDelete()
{
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    if (selected.isEmpty())
        return;
    const int n = selected.size();
    const QString text =
        n == 1 ? QStringLiteral("<p align='center'>Ein Objekt ausgewählt.<br>Soll das gewählte Objekt gelöscht werden?</p>")
               : QStringLiteral("<p align='center'>") + QString::number(n) +
                     QStringLiteral(" Objekte ausgewählt.<br>Sollen die gewählten Objekte gelöscht werden?</p>");
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Löschen"), text,
                    QMessageBox::Yes | QMessageBox::No);
    box.setWindowIcon(QIcon(QStringLiteral(":/but_trash_nr.png")));
    if (kvt::execModal(&box, QMessageBox::No, "Löschen") != QMessageBox::Yes)
        return;
    // Deleting one element can remove others of the selection first (an opening's edge beam,
    // a beam's detail points): the rows are held as persistent indexes and each is deleted
    // once, as long as it still exists.
    QList<QPersistentModelIndex> rows;
    for (QGraphicsItem *g : selected)
        if (KOLP_TreeItem *node = graphicsNode(g))
            rows << QPersistentModelIndex(node->index());
    // Qt makes a persistent index invalid when its row is removed and adjusts it when rows above
    // it go. If an opening and its own edge beam are both selected and the opening comes first,
    // removing it takes the beam's row too; the beam's index is then invalid and is skipped.
    for (const QPersistentModelIndex &row : rows) {
        if (!row.isValid())
            continue;
        auto *model = qobject_cast<const QStandardItemModel *>(row.model());
        auto *node = static_cast<KOLP_TreeItem *>(model->itemFromIndex(row));
        const int type = node->itemType();
        if (type == DetailPointAreaItemType || type == DetailPointBeamItemType ||
            type == DetailPointVerfItemType) {
            deleteItemNoTree(node);
        } else {
            // deleteItem takes a non-const QModelIndex reference, so the persistent index is
            // copied into a plain one. The copy is good for this one call, as the row it names is
            // removed there.
            QModelIndex index = row;
            deleteItem(index);
        }
    }
    // deleteItem has already reported its own deletions, but deleteItemNoTree reports none.
    // Without this call, deleting nothing but detail points would leave the old results standing
    // as current.
    setDirty(1, 1, 1);
}

// Works for a row of either tree, since the model is taken from the index itself. The index must
// not be used after the call: its row may be gone, and a plain QModelIndex does not follow such
// changes.
void MainWindow::deleteItem(QModelIndex &index)
{
    if (!validIndex(index))
        return;
    auto *model = qobject_cast<const QStandardItemModel *>(index.model());
    if (!model)
        return;
    removeElement(model->itemFromIndex(index));
    setDirty(1, 1, 1);
}

// Removes one element with everything that hangs on it, without calling setDirty; that is left to
// the caller. A null node or a type without a case removes nothing, but still runs through to the
// end, where the selection handlers are connected again.
void MainWindow::removeElement(QStandardItem *node)
{
    // Both trees are cut off: rows of the actions tree that go would otherwise run
    // sync_selections_scene, which reconnects the scene while the rows are half removed.
    disconnect(scene, &QGraphicsScene::selectionChanged, this, &MainWindow::sync_selections_tree);
    connectTreeSelections(false);
    const int type = node ? node->data(TypeRole).toInt() : 0;
    switch (type) {
    case LochRectItemType: {
        auto *loch = static_cast<KOLP_LOCH *>(variantPointer(node->data(RecordRole)));
        if (loch && loch->edgeBeamFlag[LOCH_OWNED_EDGE]) {
            // The search starts two levels above the opening, at the parent of its group row,
            // because the edge beam stands in another group beside it. The beam goes before the
            // opening's row, since its id is read from the opening's record.
            QStandardItem *beam = findTreeItemByObjectId(node->parent() ? node->parent()->parent() : nullptr,
                                                         loch->edgeBeam[LOCH_OWNED_EDGE]);
            if (beam && beam->data(TypeRole).toInt() == BeamItemType)
                removeBeamRow(beam);
        }
        removeElementRow(node);
        break;
    }
    case LineSupportItemType:
    case FugeItemType:
        takeListEntry(node);
        removeElementRow(node);
        break;
    case BeamItemType:
        removeBeamRow(node);
        break;
    case LineLoadItemType: case SingleLoadItemType: case AreaLoadItemType: case PartLoadItemType:
    case PointSupportItemType: case DetailPointAreaItemType: case DetailPointBeamItemType:
    case DetailPointVerfItemType:
        removeElementRow(node);
        break;
    default:
        break;
    }
    // UniqueConnection keeps the slot connected just once even if a step in between has already
    // restored the connection; a second connection would run the whole synchronisation twice for
    // each change.
    connect(scene, &QGraphicsScene::selectionChanged, this, &MainWindow::sync_selections_tree,
            Qt::UniqueConnection);
    connectTreeSelections(true);
}

// Slot for an action that carries the row in its data, as createTreeSystemContextMenu sets it.
// Called directly rather than through a signal, sender() is null and nothing is deleted.
void MainWindow::deleteItem()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    QModelIndex index = action->data().toModelIndex();
    deleteItem(index);
}

// Handles the detail point types and ignores every other type. It neither disconnects the
// selection handlers nor calls setDirty, so the caller has to report the change, as editDelete
// does after its loop.
void MainWindow::deleteItemNoTree(KOLP_TreeItem *item)
{
    if (!item)
        return;
    switch (item->itemType()) {
    case DetailPointBeamItemType:
        // The beam item pairs its point items with the record's points by position.
        detachFromBeamItems(static_cast<DetailPointBeamItem *>(nodeSceneItem(item)));
        removeElementRow(item);
        break;
    case DetailPointAreaItemType:
    case DetailPointVerfItemType:
        removeElementRow(item);
        break;
    default:
        break;
    }
}

// --- Selection ----------------------------------------------------------------------------

void MainWindow::enableSelectionActions(bool on)
{
    for (QAction *a : {deleteAct, toolBoxAct, copyAct, cutAct})
        if (a)
            a->setEnabled(on);
}

// The outdated-results part has to stay exactly the text resultsOutdatedText returns: setDirty
// searches the label for that text and swaps it for the other wording when only the saved state
// has changed. With two elements selected and outdated, unsaved results, the label reads "2
// Objekte ausgewählt", a dash and the "Eingabe geändert" sentence.
void MainWindow::setSelectionStatus()
{
    const int n = scene ? scene->selectedItems().size() : 0;
    QString text;
    if (n == 0)
        text = QStringLiteral("Kein Objekt ausgewählt.");
    else if (n == 1)
        text = QStringLiteral("Ein Objekt ausgewählt.");
    else
        text = QString::number(n) + QStringLiteral(" Objekte ausgewählt");
    // Results dropped by an input change stay said until the next calculation: a selection
    // (in the scene or a tree) must not make the user believe the results on screen are current.
    if (resultsOutdated)
        text += QStringLiteral(" \u2013 ") + resultsOutdatedText(isWindowModified());
    statusLabel->setText(text);
}

void MainWindow::showStatusNote(const QString &text)
{
    if (!statusLabel)
        return;
    // A gesture that ended where it was asked to: the line says the state it left, so that no
    // note of an earlier gesture stays.
    if (text.isEmpty()) {
        setSelectionStatus();
        return;
    }
    statusLabel->setText(resultsOutdated ? text + QStringLiteral(" \u2013 ") + resultsOutdatedText(isWindowModified())
                                         : text);
}

// The connection belongs to the selection model, not to the tree view. QTreeView::setModel gives
// the view a new selection model, so this has to be called again after a model is set. Trees
// without a model are skipped, and switching on twice still leaves one connection.
void MainWindow::connectTreeSelections(bool on)
{
    for (QTreeView *tree : {treeSystem, treeEin}) {
        if (!tree || !tree->model() || !tree->selectionModel())
            continue;
        if (on)
            connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                    &MainWindow::sync_selections_scene, Qt::UniqueConnection);
        else
            disconnect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                       &MainWindow::sync_selections_scene);
    }
}

void MainWindow::selectionChanged()
{
    if (scene)
        (void)scene->selectedItems();
}

// Rebuilds the tree selection from the scene: both trees are cleared, then the row of each
// selected item is selected. If the tree handlers stayed connected, clearing the trees would run
// sync_selections_scene and deselect the very elements being copied.
void MainWindow::sync_selections_tree()
{
    connectTreeSelections(false);
    const QList<QGraphicsItem *> selected = scene ? scene->selectedItems() : QList<QGraphicsItem *>();
    enableSelectionActions(!selected.isEmpty());
    treeSystem->clearSelection();
    treeEin->clearSelection();
    for (QGraphicsItem *g : selected) {
        KOLP_TreeItem *node = graphicsNode(g);
        if (!node)
            continue;
        if (g->isSelected())
            selectTreeItem(node, true);
        else
            deselectTreeItem(node);
    }
    connectTreeSelections(true);
    setSelectionStatus();
}

// Carries the selection of one row over to the scene. An element row acts on its own item; a group
// or load case row also passes the state on to its child rows. It changes scene and tree
// selections, so the caller must have disconnected both handlers, as sync_selections_scene does.
void MainWindow::selectRowItems(const QModelIndex &index, bool select)
{
    auto *model = qobject_cast<const QStandardItemModel *>(index.model());
    QStandardItem *node = model ? model->itemFromIndex(index) : nullptr;
    if (!node)
        return;
    const int type = node->data(TypeRole).toInt();
    auto setItem = [select](QStandardItem *n) {
        if (QGraphicsItem *g = graphicsOf(nodeSceneItem(n)))
            g->setSelected(select);
    };
    auto setRow = [select](QStandardItem *n) {
        if (select)
            selectTreeItem(n, true);
        else
            deselectTreeItem(n);
    };
    if (isElementRow(type)) {
        setItem(node);
    } else if (type == LochRectItemGroup || type == PointSupportItemGroup ||
               type == LineSupportItemGroup || type == BeamItemGroup) {
        for (int r = 0; r < node->rowCount(); ++r) {
            setItem(node->child(r));
            setRow(node->child(r));
        }
    } else if (type == LastfallType) {
        // Every child row takes on the state of the load case row, but just the rows of the four
        // load types have their scene item selected or deselected.
        for (int r = 0; r < node->rowCount(); ++r) {
            QStandardItem *child = node->child(r);
            if (isLoadRow(child->data(TypeRole).toInt()))
                setItem(child);
            setRow(child);
        }
    }
}

void MainWindow::sync_selections_scene(QItemSelection selected, QItemSelection deselected)
{
    disconnect(scene, &QGraphicsScene::selectionChanged, this, &MainWindow::sync_selections_tree);
    connectTreeSelections(false);
    // The two arguments hold only what changed since the last selection, not the whole of it. Rows
    // that stay selected are in neither, so their elements are left as they are.
    for (const QModelIndex &index : selected.indexes())
        selectRowItems(index, true);
    for (const QModelIndex &index : deselected.indexes())
        selectRowItems(index, false);
    // The commands act on the elements selected in the drawing: a group row without elements
    // ("Fugen") leaves them grey, a deselection that leaves elements selected keeps them.
    enableSelectionActions(!scene->selectedItems().isEmpty());
    connectTreeSelections(true);
    connect(scene, &QGraphicsScene::selectionChanged, this, &MainWindow::sync_selections_tree,
            Qt::UniqueConnection);
    setSelectionStatus();
}

// --- Tree events ----------------------------------------------------------------------------

void MainWindow::TreeSystem_click(QModelIndex index)
{
    if (validIndex(index))
        TreeSystem_set_visible(index);
}

void MainWindow::TreeEin_click(QModelIndex index)
{
    if (validIndex(index))
        TreeEin_set_visible(index);
}

// Applies the check boxes to everything below parent, at any depth. An element is shown when the
// row directly above it is checked, so a click on a group row updates its elements, while a click
// on a row without children changes nothing. Openings are not among the types and stay as they
// are.
void MainWindow::TreeSystem_set_visible(QModelIndex parent)
{
    for (int i = 0; i < systemModel->rowCount(parent); ++i) {
        const QModelIndex index = systemModel->index(i, 0, parent);
        QStandardItem *node = systemModel->itemFromIndex(index);
        const int type = node ? node->data(TypeRole).toInt() : 0;
        if (type == LineSupportItemType || type == PointSupportItemType || type == BeamItemType ||
            type == FugeItemType || type == DetailPointAreaItemType ||
            type == DetailPointBeamItemType || type == DetailPointVerfItemType) {
            if (QGraphicsItem *g = graphicsOf(nodeSceneItem(node)))
                g->setVisible(node->parent() && node->parent()->checkState() == Qt::Checked);
        }
        if (systemModel->hasChildren(index))
            TreeSystem_set_visible(index);
    }
}

void MainWindow::TreeSystem_set_visible()
{
    // An invalid index stands for the root of a Qt model, so the walk covers the whole tree.
    TreeSystem_set_visible(QModelIndex());
}

void MainWindow::TreeEin_set_visible(QModelIndex parent)
{
    for (int i = 0; i < einModel->rowCount(parent); ++i) {
        const QModelIndex index = einModel->index(i, 0, parent);
        QStandardItem *node = einModel->itemFromIndex(index);
        if (node && isLoadRow(node->data(TypeRole).toInt())) {
            if (QGraphicsItem *g = graphicsOf(nodeSceneItem(node))) {
                // Two switches have to be on: the row above the load and the row for the total
                // loading. With a checked load case under an unchecked total, its loads stay
                // hidden.
                g->setVisible(node->parent() && node->parent()->checkState() == Qt::Checked &&
                              gesamteBelastungItem->checkState() == Qt::Checked);
                // A null rectangle makes QGraphicsScene redraw the whole scene, not an empty area.
                if (g->scene())
                    g->scene()->update(QRectF());
            }
        }
        if (einModel->hasChildren(index))
            TreeEin_set_visible(index);
    }
}

void MainWindow::TreeEin_set_visible()
{
    TreeEin_set_visible(QModelIndex());
}

// Opens the settings dialog that fits the row, then returns to view mode 0 if another mode is
// shown. That switch happens after a cancelled dialog too, and for rows that have no dialog.
void MainWindow::TreeSystem_doubleclick(QModelIndex index)
{
    if (!validIndex(index))
        return;
    auto *model = qobject_cast<const QStandardItemModel *>(index.model());
    auto *node = model ? static_cast<KOLP_TreeItem *>(model->itemFromIndex(index)) : nullptr;
    switch (node ? node->itemType() : 0) {
    case KOLPItemType: KolpEinstellungen(false); break;
    case LochRectItemType: LochEinstellungen(node); break;
    case BeamItemType: BeamEinstellungen(node); break;
    case LineSupportItemType: LineSupportEinstellungen(node); break;
    case FugeItemType: FugeEinstellungen(node); break;
    case PointSupportItemType: PointSupportEinstellungen(node); break;
    default: break;
    }
    if (modeCombo && modeCombo->currentData().toInt() != 0)
        modeCombo->setCurrentIndex(modeCombo->findData(0));
}

void MainWindow::TreeEin_doubleclick(QModelIndex index)
{
    if (!validIndex(index))
        return;
    // Silences the tree view itself while the dialog runs. Its selection model is a separate
    // object and keeps sending, so the selection stays in step with the scene. The former state is
    // kept and put back at the end, so that a block set by a caller survives this call.
    const bool blocked = treeEin->blockSignals(true);
    auto *node = static_cast<KOLP_TreeItem *>(einModel->itemFromIndex(index));
    switch (node ? node->itemType() : 0) {
    case GesamteBelastungType: ACTEDITirkungen(); break;
    case AreaLoadItemType: AreaLoadEinstellungen(node); break;
    case PartLoadItemType: PartLoadEinstellungen(node); break;
    case LineLoadItemType: LineLoadEinstellungen(node); break;
    case SingleLoadItemType: SingleLoadEinstellungen(node); break;
    default: break;
    }
    if (modeCombo && modeCombo->currentData().toInt() != 0)
        modeCombo->setCurrentIndex(modeCombo->findData(0));
    treeEin->blockSignals(blocked);
}

void MainWindow::TreeNachw_doubleclick(QModelIndex)
{
    EditNachweise();
}

// Gives the identifier of a type code as text, not a name meant for the user. A code without a
// case here, or an unknown number, gives "gar kein Typ".
QString MainWindow::itemTypeName(int type)
{
    switch (type) {
    case KOLPItemType: return QStringLiteral("KOLPItemType");
    case LochRectItemType: return QStringLiteral("LochRectItemType");
    case LochKreisItemType: return QStringLiteral("LochKreisItemType");
    case LineSupportItemType: return QStringLiteral("LineSupportItemType");
    case LineLoadItemType: return QStringLiteral("LineLoadItemType");
    case LochRectItemGroup: return QStringLiteral("LochRectItemGroup");
    case LochKreisItemGroup: return QStringLiteral("LochKreisItemGroup");
    case PointSupportItemGroup: return QStringLiteral("PointSupportItemGroup");
    case LineSupportItemGroup: return QStringLiteral("LineSupportItemGroup");
    case LineLoadItemGroup: return QStringLiteral("LineLoadItemGroup");
    case SingleLoadItemType: return QStringLiteral("SingleLoadItemType");
    case PointSupportItemType: return QStringLiteral("PointSupportItemType");
    case SingleLoadItemGroup: return QStringLiteral("SingleLoadItemGroup");
    case BeamItemType: return QStringLiteral("BeamItemType");
    case BeamItemGroup: return QStringLiteral("BeamItemGroup");
    case DetailPointAreaItemType: return QStringLiteral("DetailPointAreaItemType");
    case DetailPointBeamItemType: return QStringLiteral("DetailPointBeamItemType");
    case AreaLoadItemType: return QStringLiteral("AreaLoadItemType");
    case PartLoadItemType: return QStringLiteral("PartLoadItemType");
    case DetailPointVerfItemType: return QStringLiteral("DetailPointVerfItemType");
    case GesamteBelastungType: return QStringLiteral("GesamteBelastungType");
    case EinwirkungsType: return QStringLiteral("EinwirkungsType");
    case GruppenordnerType: return QStringLiteral("GruppenordnerType");
    case LastfallType: return QStringLiteral("LastfallType");
    case NachweisType: return QStringLiteral("NachweisType");
    case ExtremierungType: return QStringLiteral("ExtremierungType");
    case CutLineType: return QStringLiteral("CutLineType");
    case Lastfallkollektiv: return QStringLiteral("Lastfallkollektiv");
    case undefinedType: return QStringLiteral("undefinedType");
    default: return QStringLiteral("gar kein Typ");
    }
}

// --- Context menu -------------------------------------------------------------------------

void MainWindow::createTreeSystemContextMenu(QPoint point)
{
    const QModelIndex index = treeSystem->indexAt(point);
    if (!validIndex(index))
        return;
    // The action is shared by all openings of the menu, so it is enabled again each time before
    // the wall's row disables it. Otherwise one right click on the wall would leave it grey for
    // every later row.
    treeDeleteAct->setEnabled(true);
    if (index.data(TypeRole).toInt() == KOLPItemType)
        treeDeleteAct->setEnabled(false);
    // Each action carries the clicked row to its slot: deleteItem() and EditToolBox read it back
    // from the data. It is a plain index, valid only until the model's rows change, so it is set
    // anew each time the menu opens.
    for (QAction *a : {treeDeleteAct, treeEditAct, treeFrontAct, treeBackAct, treeToolBoxAct})
        a->setData(QVariant::fromValue(index));
    // indexAt works in viewport coordinates, so the point is mapped through the viewport; mapping
    // it through the tree would shift the menu by any header and frame.
    treeContextMenu->exec(treeSystem->viewport()->mapToGlobal(point));
}

// --- Display sizes of the items -------------------------------------------------------------

void MainWindow::updateGrafSettingsItems(DARSTELLUNG_DATA &d)
{
    const int mode = viewMode();
    if (mode != 1 && mode != 2) {
        auto size = [&d](int kind, double factor) {
            // The product is cut to a whole number, not rounded: a stored size of 10 with factor
            // 0.25 gives 2.5 and becomes 2, and sizes below 4 become 0 with that factor.
            return static_cast<int>(d.symbol_size[kind] * factor);
        };
        auto font = [&d](int kind) { return static_cast<int>(d.font_size[kind] * 0.25); };
        const QList<QGraphicsItem *> items = scene->items(Qt::AscendingOrder);
        for (QGraphicsItem *g : items) {
            switch (g->type()) {
            case LochRectItemType: {
                auto *i = static_cast<LochRectItem *>(g);
                i->symbolSize = size(DK_LOCHRECT, 2);
                i->labelFontSize = font(DK_LOCHRECT);
                break;
            }
            case LineSupportItemType:
            case LineLoadItemType:
            case BeamItemType:
            case FugeItemType: {
                // The four line types share LineElementItem, so one cast serves them all and only
                // the settings entry differs. Line loads and the FugeItemType lines take a quarter
                // of the stored symbol size, supports and beams the full size.
                const int kind = g->type() == LineSupportItemType ? DK_LINESUPPORT
                                 : g->type() == BeamItemType      ? DK_BEAM
                                 : g->type() == FugeItemType      ? DK_FUGE
                                                                  : DK_LINELOAD;
                auto *i = static_cast<LineElementItem *>(g);
                i->symbolSize = size(kind, kind == DK_LINELOAD || kind == DK_FUGE ? 0.25 : 1);
                i->fontSize = font(kind);
                break;
            }
            case DetailPointAreaItemType:
            case DetailPointBeamItemType: {
                auto *i = static_cast<DetailPointItem *>(g);
                i->symbolSize = size(DK_DETAILPKT, 2);
                i->fontSize = font(DK_DETAILPKT);
                break;
            }
            case DetailPointVerfItemType: {
                auto *i = static_cast<DetailPointVerfItem *>(g);
                i->symbolSize = size(DK_VERFPKT, 2);
                i->fontSize = font(DK_VERFPKT);
                break;
            }
            case SingleLoadItemType: {
                auto *i = static_cast<SingleLoadItem *>(g);
                i->symbolSize = size(DK_POINTLOAD, 0.25);
                i->fontSize = font(DK_POINTLOAD);
                break;
            }
            case PointSupportItemType: {
                auto *i = static_cast<PointSupportItem *>(g);
                i->symbolSize = size(DK_POINTSUPPORT, 2);
                i->fontSize = font(DK_POINTSUPPORT);
                break;
            }
            case AreaLoadItemType: {
                auto *i = static_cast<AreaLoadItem *>(g);
                i->symbolSize = size(DK_AREALOAD, 1);
                i->fontSize = font(DK_AREALOAD);
                break;
            }
            case PartLoadItemType: {
                auto *i = static_cast<PartLoadItem *>(g);
                i->dotSize = size(DK_PARTLOAD, 2);
                i->labelSize = font(DK_PARTLOAD);
                break;
            }
            default:
                break;
            }
        }
        view->update_grid_foreground(d);
        if (wallItem)
            wallItem->update();
    }
    // Crosshair and cursor come from displaySettings, not from d. While the crosshair is on, the
    // mouse pointer is blanked so that the two are not drawn over each other. The viewport update
    // after this also makes the new item sizes visible, since setting the fields above does not
    // redraw anything by itself.
    view->showFadenkreuz = displaySettings.fadenkreuz_on != 0;
    view->viewport()->setCursor(displaySettings.fadenkreuz_on ? Qt::BlankCursor : Qt::CrossCursor);
    view->viewport()->update();
}

void MainWindow::GridEinstellungen()
{
    auto *dialog = new GridDialog(this, wallItem);
    dialog->setMainWinHasDirtyChild(false);
    connect(dialog, &GridDialog::darstellungChanged, this, &MainWindow::updateGrafSettingsItems);
    kvt::execModal(dialog, QDialog::Rejected, "Darstellung");
    dialog->deleteLater();
    // Runs whichever way the dialog was closed. Sizes shown through darstellungChanged that did
    // not end up in displaySettings are replaced here by those in force. setDirty is not called,
    // so the results stay valid.
    updateGrafSettingsItems(displaySettings);
}
