// The editing commands of the main window: new elements from the "Neue ..." actions, the
// settings dialog and the drawing order of a system-tree row, and the actions and checks
// editors with the rebuild of their trees.
#include "app/mainwindow.h"

#include "app/editorsseam.h"
#include "editor/elementitem.h"
#include "editor/graphicsscene.h"
#include "model/kolpdata.h"
#include "model/kolptrees.h"
#include "model/kolptreeitem.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/extrem/appresultfile.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "tqvsbnw/resultindex.h"

#include <QAction>
#include <QComboBox>
#include <QGraphicsItem>
#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QTreeView>

namespace {

// Z values of the drawing-order commands (whole process): every use goes 0.1 further.
double frontZValue = 0.0;
double backZValue = 0.0;

// The system-tree row a context-menu action carries; null for another sender or an invalid
// index.
QStandardItem *senderRow(QObject *sender, QModelIndex *index = nullptr)
{
    auto *action = qobject_cast<QAction *>(sender);
    if (!action)
        return nullptr;
    const QModelIndex i = action->data().toModelIndex();
    auto *model = qobject_cast<const QStandardItemModel *>(i.model());
    if (i.row() < 0 || i.column() < 0 || !model)
        return nullptr;
    if (index)
        *index = i;
    return model->itemFromIndex(i);
}

// The kinds whose scene items the drawing-order commands move (joints keep their z value).
bool takesDrawingOrder(int type)
{
    switch (type) {
    case LochRectItemType: case LineSupportItemType: case LineLoadItemType:
    case SingleLoadItemType: case PointSupportItemType: case BeamItemType:
    case DetailPointAreaItemType: case DetailPointBeamItemType: case AreaLoadItemType:
    case PartLoadItemType: case DetailPointVerfItemType:
        return true;
    default:
        return false;
    }
}

void setRowZValue(QStandardItem *node, double z)
{
    if (!takesDrawingOrder(node->data(TypeRole).toInt()))
        return;
    auto *item = static_cast<ElementItemBase *>(variantPointer(node->data(SceneItemRole)));
    if (auto *g = item ? qobject_cast<QGraphicsItem *>(item) : nullptr)
        g->setZValue(z);
}

// A tree model the view no longer shows: its remaining rows (and the nodes in them) go, then
// the model and the selection model the view had on it.
void releaseTreeModel(QStandardItemModel *model, QItemSelectionModel *selection)
{
    if (model) {
        model->removeRows(0, model->rowCount());
        delete model;
    }
    delete selection;
}

} // namespace

void MainWindow::editAddItem()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    switch (action->data().toInt()) {
    case LochRectItemType: newOpening(true); break;
    case LineSupportItemType: newLineSupport(true); break;
    case LineLoadItemType: newLineLoad(nullptr, true); break;
    case SingleLoadItemType: newSingleLoad(nullptr, true); break;
    case PointSupportItemType: newPointSupport(true); break;
    case BeamItemType: createBeam(true, -99, -500, 100, 500, 100); break;
    case AreaLoadItemType: newAreaLoad(nullptr, true); break;
    case PartLoadItemType: newPartLoad(nullptr, true); break;
    case FugeItemType: newJoint(true); break;
    default: break;
    }
}

void MainWindow::editItem()
{
    auto *node = static_cast<KOLP_TreeItem *>(senderRow(sender()));
    if (!node)
        return;
    switch (node->data(TypeRole).toInt()) {
    case KOLPItemType: KolpEinstellungen(false); break;
    case LochRectItemType: LochEinstellungen(node); break;
    case LineSupportItemType: LineSupportEinstellungen(node); break;
    case LineLoadItemType: LineLoadEinstellungen(node); break;
    case SingleLoadItemType: SingleLoadEinstellungen(node); break;
    case PointSupportItemType: PointSupportEinstellungen(node); break;
    case BeamItemType: BeamEinstellungen(node); break;
    case AreaLoadItemType: AreaLoadEinstellungen(node); break;
    case PartLoadItemType: PartLoadEinstellungen(node); break;
    case FugeItemType: FugeEinstellungen(node); break;
    default: break;
    }
}

void MainWindow::nachVorneItem()
{
    if (QStandardItem *node = senderRow(sender())) {
        frontZValue += 0.1;
        setRowZValue(node, frontZValue);
    }
}

void MainWindow::nachHintenItem()
{
    if (QStandardItem *node = senderRow(sender())) {
        backZValue -= 0.1;
        setRowZValue(node, backZValue);
    }
}

void MainWindow::ACTEDITirkungen()
{
    treeEin->clearSelection();
    // Only an edit taken over (1) changed the model; an OK without a change (2) keeps its
    // records and the results that name them.
    if (runActionsEditor() != 1)
        return;
    // The edit makes every result invalid, and the checks that followed it are new records: the
    // result buffers, whose rows name the old ones, go before the combos are filled again.
    Free_APP_Result_Buffers();
    rebuildResultItems();
    const int mode = modeCombo ? modeCombo->currentData(Qt::UserRole).toInt() : 0;
    QStandardItemModel *old = einModel;
    QItemSelectionModel *oldSelection = treeEin->selectionModel();
    scene->clearSelection();
    einModel = createEinwirkungTree();
    if (Global_EinwirkungsGruppe)
        buildEinwirkungTree(gesamteBelastungItem, nullptr);
    fillNachweisCombo(loadCaseCombo, resultTypeCombo->currentData(Qt::UserRole).toInt(), mode,
                      resultTypeCombo->currentData(Qt::UserRole + 3).toInt());
    // The loads moved into the new tree; what is left of the old one goes with it.
    releaseTreeModel(old, oldSelection);
    treeEin->expandAll();
    emit treeEin->clicked(gesamteBelastungItem->index());
    setDirty(1, 1, 1);
    updateUi();
}

void MainWindow::EditNachweise()
{
    if (!Global_NachweisGruppe)
        Global_NachweisGruppe = Create_NachweisGruppe_Empty();
    const QByteArray before = meba95_data.comparedInput();
    if (runChecksEditor() != 1) {
        // Nothing taken over (cancelled, or an OK without a change): the checks are the records
        // they were. The dialog's extra buttons act at once, so what they changed still counts.
        setDirtyIfChanged(before, 0, 1, 1);
        return;
    }
    QStandardItemModel *old = nachwModel;
    QItemSelectionModel *oldSelection = treeNachw->selectionModel();
    nachwModel = createCheckTreeModel();
    buildNachweisTree(nachwRoot);
    treeNachw->expandAll();
    releaseTreeModel(old, oldSelection);
    setDirty(0, 1, 1);
    updateUi();
}
