// The elements in the main window: scene items and tree nodes of a loaded project, new
// elements, load refiling, deleting, the selection kept in step, tree events, the context menu
// and the display sizes of the items.
#include "app/tests/windowfixture.h"

#include "app/beamdialogseam.h"
#include "editor/arealoaditem.h"
#include "editor/arealoaditemdialog.h"
#include "editor/arealoaditemdialogform.h"
#include "editor/beamitem.h"
#include "editor/detailpointitems.h"
#include "editor/detailpunktdialogs.h"
#include "editor/graphicsscene.h"
#include "editor/graphicsview.h"
#include "editor/griddialog.h"
#include "editor/kolpdindialog.h"
#include "editor/kolpdindialogform.h"
#include "editor/kolpitem.h"
#include "editor/lineloaditem.h"
#include "editor/linesupportitem.h"
#include "editor/lochrectitem.h"
#include "editor/orvospinbox.h"
#include "editor/pointsupportitem.h"
#include "model/kolploads.h"
#include "model/kolppoints.h"
#include "model/kolptreeitem.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "platform/text/dostext.h"
#include "testdata/support/keptpictures.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGraphicsSceneMouseEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QLineF>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// A load-case node with the id below "Gesamte Belastung" (through an action node).
QStandardItem *addLoadCase(MainWindow &w, int id)
{
    auto *action = new KOLP_TreeItem(QStringLiteral("G"), EinwirkungsType);
    action->setData(1, IdRole);
    w.gesamteBelastungItem->appendRow(action);
    auto *lc = new KOLP_TreeItem(QStringLiteral("LF %1").arg(id), LastfallType);
    lc->setData(id, IdRole);
    lc->setCheckable(true);
    lc->setCheckState(Qt::Checked);
    action->appendRow(lc);
    return lc;
}

// The text of the next message box, answered with answer.
void expectBox(QString *text, int answer)
{
    kvt::scriptAction([text, answer](QWidget *box) {
        if (auto *m = qobject_cast<QMessageBox *>(box))
            *text = m->text();
        return answer;
    });
}

// A double click of the left button on the item.
void doubleClick(QGraphicsItem *item)
{
    QGraphicsSceneMouseEvent e(QEvent::GraphicsSceneMouseDoubleClick);
    e.setButton(Qt::LeftButton);
    e.setScenePos(item->scenePos());
    item->scene()->sendEvent(item, &e);
}

// The stand-ins of the beam dialogs: plain dialogs that keep what they were made with; the
// scripted answer looks at them.
struct BeamCheckDialog : QDialog {
    using QDialog::QDialog;
    KOLP_NW_SETTINGS *settings = nullptr;
    double betaN = -1.0;  // -1: the steel dialog
};
QDialog *makeBeamDialog(QWidget *parent, KOLP_TreeItem *)
{
    return new QDialog(parent);
}
QDialog *makeTimberCheck(QWidget *parent, KOLP_NW_SETTINGS *settings, double betaN)
{
    auto *d = new BeamCheckDialog(parent);
    d->settings = settings;
    d->betaN = betaN;
    return d;
}
QDialog *makeSteelCheck(QWidget *parent, KOLP_NW_SETTINGS *settings)
{
    auto *d = new BeamCheckDialog(parent);
    d->settings = settings;
    return d;
}

// Installs makers for the life of a test.
struct BeamDialogsInstalled {
    explicit BeamDialogsInstalled(const BeamDialogMakers &m) : previous(setBeamDialogMakers(m)) {}
    ~BeamDialogsInstalled() { setBeamDialogMakers(previous); }
    BeamDialogMakers previous;
};

// Shows the window with the system tree open and keeps its picture.
void savePicture(MainWindow &w, const char *name)
{
    w.resize(1100, 700);
    w.treeSystem->expandAll();
    w.show();
    QCoreApplication::processEvents();
    w.slotFitPage();
    EXPECT_TRUE(keepPicture(w.grab(), QLatin1String(name)));
}

template <class T>
T *sceneItemAs(QStandardItem *node)
{
    return static_cast<T *>(variantPointer(node->data(SceneItemRole)));
}

} // namespace

class ElementsTest : public WindowTest {
protected:
    // Two openings, a line support with an umlaut and a point support on a wall with femRand 12.9.
    void writeElements(const std::function<void()> &more = {})
    {
        writeProject([&more] {
            MEBA95_DATA &d = meba95_data;
            d.wall.width = 4000.0;
            d.wall.height = 2800.0;
            d.wall.femRand = 12.9;
            d.openings << new KOLP_LOCH(-1500.0, -1000.0, 600.0, 400.0, 1)
                       << new KOLP_LOCH(500.0, -1000.0, 600.0, 400.0, 2);
            auto *s = new KOLP_LINESUPPORT(-2000.0, 1400.0, 2000.0, 1400.0, 1, nullptr);
            char *name = toDosText(QStringLiteral("Lager Süd"));
            std::snprintf(s->name, sizeof s->name, "%s", name);
            std::free(name);
            d.lineSupports << s;
            d.pointSupports << new KOLP_POINTSUPPORT(0.0, 500.0, 1);
            if (more)
                more();
        });
    }
    // Adds a beam from (-1000, 0) to (1000, 0) with detail points at the stations 0, 500 and
    // 2000, an area detail point and an in-plane and a plate check point.
    static void fillPoints()
    {
        MEBA95_DATA &d = meba95_data;
        auto *beam = new KOLP_BEAM(-1000.0, 0.0, 1000.0, 0.0, 1, -99, nullptr);
        for (double s : {0.0, 500.0, 2000.0})
            beam->detailPoints << new DetailPunkt(nullptr, QStringLiteral("Punkt %1").arg(s), 1, 1,
                                                  -1000.0 + s, 0.0, s);
        d.beams << beam;
        d.detailPoints << new DetailPunkt(nullptr, QStringLiteral("Ecke"), 0, 1, 1500.0, 1000.0, 0.0);
        KOLP_WAND_NW_VERF_SCHEIBE_POINT s;
        s.x = -500.0;
        s.y = 800.0;
        d.wall.scheibePoints << s;
        KOLP_WAND_NW_VERF_PLATTE_POINT p;
        p.x = 500.0;
        p.y = 800.0;
        d.wall.plattePoints << p;
    }
};

TEST_F(ElementsTest, LoadedElementsAppearInSceneTreeAndList)
{
    writeElements();
    auto w = open();
    ASSERT_EQ(w->lochGroup->rowCount(), 2);
    for (int i = 0; i < 2; ++i) {
        QStandardItem *node = w->lochGroup->child(i);
        EXPECT_EQ(node->text(), QStringLiteral("Öffnung %1").arg(i + 1));
        EXPECT_EQ(variantPointer(node->data(RecordRole)), meba95_data.openings[i]);
        auto *item = static_cast<LochRectItem *>(variantPointer(node->data(SceneItemRole)));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->name, node->text());
        EXPECT_EQ(item->getFemRand(), 12);
        EXPECT_EQ(item->treeItem, node);
        EXPECT_EQ(item->scene(), w->scene);
    }
    ASSERT_EQ(w->lineSupportGroup->rowCount(), 1);
    QStandardItem *support = w->lineSupportGroup->child(0);
    EXPECT_EQ(support->text(), QStringLiteral("Lager Süd"));
    EXPECT_EQ(static_cast<LineSupportItem *>(variantPointer(support->data(SceneItemRole)))->getFemRand(), 12);
    ASSERT_EQ(w->lineResultList->count(), 1);
    EXPECT_EQ(w->lineResultList->item(0)->text(), QStringLiteral("Lager Süd"));
    EXPECT_EQ(w->lineResultList->currentRow(), 0);
    EXPECT_EQ(linkedTreeItem(support), w->lineResultList->item(0));
    EXPECT_EQ(w->pointSupportGroup->rowCount(), 1);
    EXPECT_EQ(w->scene->items().size(), 5);  // wall, two openings, two supports

    savePicture(*w, "elementswindow.png");
}

TEST_F(ElementsTest, LoadWithoutLoadCaseIsDroppedWithOneWarning)
{
    writeElements([] {
        auto *l = new KOLP_LINELOAD(0.0, 0.0, 1000.0, 0.0, 1, 0, nullptr);
        l->loadCase = 7;
        meba95_data.lineLoads << l;
        auto *s = new KOLP_SINGLELOAD(0.0, 0.0, 2);
        s->loadCase = 8;
        meba95_data.singleLoads << s;
    });
    QString text;
    expectBox(&text, QMessageBox::Ok);
    auto w = open();
    EXPECT_EQ(text, QStringLiteral("Last ohne gültigen Lastfall entfernt: Linienlast 1\n"
                                   "Last ohne gültigen Lastfall entfernt: Einzellast 2"));
    EXPECT_TRUE(meba95_data.lineLoads.isEmpty());
    EXPECT_TRUE(meba95_data.singleLoads.isEmpty());
    EXPECT_EQ(w->scene->items().size(), 5);
}

TEST_F(ElementsTest, LoadsLieBelowTheirLoadCaseAndMoveWhenItChanges)
{
    writeElements();
    auto w = open();
    QStandardItem *lc3 = addLoadCase(*w, 3);
    QStandardItem *lc4 = addLoadCase(*w, 4);
    auto *record = new KOLP_LINELOAD(0.0, 0.0, 1000.0, 0.0, 1, 0, nullptr);
    record->loadCase = 3;
    meba95_data.lineLoads << record;
    KOLP_TreeItem *node = w->addLineLoadItem(record);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->parent(), lc3);
    EXPECT_EQ(node->data(IdRole).toInt(), 3);
    auto *item = static_cast<LineLoadItem *>(variantPointer(node->data(SceneItemRole)));
    EXPECT_EQ(item->getFemRand(), 12);
    EXPECT_EQ(item->loadCaseItem, lc3);

    // The dialog chooses load case 4 (what its acceptance does to the item and the record).
    kvt::scriptAction([item, lc4, record](QWidget *) {
        item->setId(4);
        item->loadCaseItem = lc4;
        record->loadCase = 4;
        return 1;
    });
    meba95_data.calc_state = 0x10;
    EXPECT_EQ(w->LineLoadEinstellungen(node), 1);
    EXPECT_EQ(lc3->rowCount(), 0);
    ASSERT_EQ(lc4->rowCount(), 1);
    auto *moved = static_cast<KOLP_TreeItem *>(lc4->child(0));
    EXPECT_EQ(item->treeItem, moved);
    EXPECT_EQ(variantPointer(moved->data(RecordRole)), record);
    EXPECT_EQ(meba95_data.lineLoads.size(), 1);
    EXPECT_EQ(item->scene(), w->scene);
    EXPECT_EQ(meba95_data.calc_state & 0x10, 0);

    // Same load case, area load: the item takes the new values.
    auto *area = new KOLP_AREALOAD(1, 0);
    area->loadCase = 3;
    meba95_data.areaLoads << area;
    KOLP_TreeItem *areaNode = w->addAreaLoadItem(area);
    ASSERT_NE(areaNode, nullptr);
    kvt::scriptAction([area](QWidget *) {
        area->qx = 1.5;
        area->qy = -2.5;
        area->gamma = 5.0;
        return 1;
    });
    EXPECT_EQ(w->AreaLoadEinstellungen(areaNode), 1);
    auto *areaItem = static_cast<AreaLoadItem *>(variantPointer(areaNode->data(SceneItemRole)));
    EXPECT_EQ(areaItem->qx, 1.5);
    EXPECT_EQ(areaItem->qy, -2.5);
    EXPECT_EQ(areaItem->unitWeight, 5.0);
    EXPECT_EQ(areaNode->parent(), lc3);
}

TEST_F(ElementsTest, NewElementsArePlacedNumberedAndDiscardedWhenRejected)
{
    writeElements();
    auto w = open();
    const int before = meba95_data.openings.size();
    // Accepted, rejected, accepted: the rejected one still used its number and its offset. The
    // file holds "Öffnung 1" and "Öffnung 2": the new ones take the free numbers after them.
    for (int answer : {1, 0, 1})
        KVTScriptAnswer(answer);
    KOLP_TreeItem *first = w->newOpening(true);
    EXPECT_EQ(w->newOpening(true), nullptr);
    KOLP_TreeItem *third = w->newOpening(true);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(third, nullptr);
    ASSERT_EQ(meba95_data.openings.size(), before + 2);
    const KOLP_LOCH *a = meba95_data.openings[before];
    const KOLP_LOCH *c = meba95_data.openings[before + 1];
    EXPECT_EQ(first->text(), QStringLiteral("Öffnung 3"));
    EXPECT_EQ(third->text(), QStringLiteral("Öffnung 5"));
    EXPECT_DOUBLE_EQ(a->x, -2000.0 + 200.0);
    EXPECT_DOUBLE_EQ(a->y, -1400.0 + 200.0);
    EXPECT_DOUBLE_EQ(c->x, -2000.0 + 600.0);
    EXPECT_DOUBLE_EQ(c->y, -1400.0 + 600.0);
    EXPECT_DOUBLE_EQ(a->b, 800.0);
    EXPECT_DOUBLE_EQ(a->h, 600.0);
    EXPECT_EQ(w->lochGroup->rowCount(), before + 2);

    // A rejected line support also takes its result-list entry with it.
    const int entries = w->lineResultList->count();
    KVTScriptAnswer(0);
    EXPECT_EQ(w->newLineSupport(true), nullptr);
    EXPECT_EQ(w->lineResultList->count(), entries);
    KVTScriptAnswer(1);
    KOLP_TreeItem *point = w->newPointSupport(true);
    ASSERT_NE(point, nullptr);
    EXPECT_DOUBLE_EQ(meba95_data.pointSupports.last()->x, 0.0);
    EXPECT_DOUBLE_EQ(meba95_data.pointSupports.last()->y, 0.0);

    // A new load: its dialog chooses the load case; rejected, nothing is left.
    addLoadCase(*w, 3);
    const int items = w->scene->items().size();
    KVTScriptAnswer(0);
    EXPECT_EQ(w->newLineLoad(nullptr, true), nullptr);
    EXPECT_TRUE(meba95_data.lineLoads.isEmpty());
    EXPECT_EQ(w->scene->items().size(), items);
    EXPECT_EQ(w->BeamEinstellungen(nullptr), -1);
}

TEST_F(ElementsTest, DeleteAsksAndRemovesItemNodeRecordAndListEntry)
{
    writeElements();
    auto w = open();
    QStandardItem *support = w->lineSupportGroup->child(0);
    sceneItemOf(support)->setSelected(true);
    QString text;
    expectBox(&text, QMessageBox::No);
    meba95_data.calc_state = 0x10;
    w->editDelete();
    EXPECT_EQ(text, QStringLiteral("<p align='center'>Ein Objekt ausgewählt.<br>Soll das gewählte "
                                   "Objekt gelöscht werden?</p>"));
    EXPECT_EQ(meba95_data.calc_state, 0x10);
    EXPECT_EQ(meba95_data.lineSupports.size(), 1);

    sceneItemOf(w->lochGroup->child(0))->setSelected(true);
    sceneItemOf(w->lochGroup->child(1))->setSelected(true);
    expectBox(&text, QMessageBox::Yes);
    w->editDelete();
    EXPECT_EQ(text, QStringLiteral("<p align='center'>3 Objekte ausgewählt.<br>Sollen die gewählten "
                                   "Objekte gelöscht werden?</p>"));
    EXPECT_TRUE(meba95_data.openings.isEmpty());
    EXPECT_TRUE(meba95_data.lineSupports.isEmpty());
    EXPECT_EQ(w->lochGroup->rowCount(), 0);
    EXPECT_EQ(w->lineSupportGroup->rowCount(), 0);
    EXPECT_EQ(w->lineResultList->count(), 0);
    EXPECT_EQ(w->scene->items().size(), 2);
    EXPECT_EQ(meba95_data.calc_state & 0x10, 0);

    // The wall row removes nothing; a point-support node is no detail point.
    meba95_data.calc_state = 0x10;
    QModelIndex wall = w->wallTreeItem->index();
    w->deleteItem(wall);
    EXPECT_EQ(w->wallTreeItem->rowCount(), 8);
    EXPECT_EQ(meba95_data.calc_state & 0x10, 0);
    w->deleteItemNoTree(static_cast<KOLP_TreeItem *>(w->pointSupportGroup->child(0)));
    EXPECT_EQ(meba95_data.pointSupports.size(), 1);
}

TEST_F(ElementsTest, SelectionFollowsBetweenSceneAndTrees)
{
    writeElements();
    auto w = open();
    QItemSelectionModel *sel = w->treeSystem->selectionModel();
    for (QStandardItem *n : {w->lochGroup->child(0), w->lochGroup->child(1), w->lineSupportGroup->child(0)})
        sceneItemOf(n)->setSelected(true);
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("3 Objekte ausgewählt"));
    EXPECT_TRUE(sel->isSelected(w->lochGroup->child(1)->index()));
    EXPECT_TRUE(sel->isSelected(w->lineSupportGroup->child(0)->index()));
    EXPECT_TRUE(w->deleteAct->isEnabled());

    w->scene->clearSelection();
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("Kein Objekt ausgewählt."));
    EXPECT_FALSE(sel->hasSelection());
    for (QAction *a : {w->deleteAct, w->copyAct, w->cutAct, w->toolBoxAct})
        EXPECT_FALSE(a->isEnabled());

    // The openings group selects every opening; the joints group nothing.
    sel->select(w->lochGroup->index(), QItemSelectionModel::Select);
    EXPECT_TRUE(sceneItemOf(w->lochGroup->child(0))->isSelected());
    EXPECT_TRUE(sceneItemOf(w->lochGroup->child(1))->isSelected());
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("2 Objekte ausgewählt"));
    sel->select(w->fugeGroup->index(), QItemSelectionModel::Select);
    EXPECT_EQ(w->scene->selectedItems().size(), 2);
    // A deselection that leaves items selected keeps the actions.
    sel->select(w->fugeGroup->index(), QItemSelectionModel::Deselect);
    EXPECT_TRUE(w->deleteAct->isEnabled());
    EXPECT_EQ(w->scene->selectedItems().size(), 2);

    // A load-case row selects its loads.
    QStandardItem *lc = addLoadCase(*w, 3);
    auto *load = new KOLP_SINGLELOAD(0.0, 0.0, 1);
    load->loadCase = 3;
    meba95_data.singleLoads << load;
    QStandardItem *loadNode = w->addSingleLoadItem(load);
    ASSERT_NE(loadNode, nullptr);
    w->scene->clearSelection();
    w->treeEin->selectionModel()->select(lc->index(), QItemSelectionModel::Select);
    EXPECT_TRUE(sceneItemOf(loadNode)->isSelected());

    // Deleting the selected load while its row is selected keeps the synchronisation whole.
    QString text;
    expectBox(&text, QMessageBox::Yes);
    w->editDelete();
    EXPECT_EQ(lc->rowCount(), 0);
    EXPECT_TRUE(meba95_data.singleLoads.isEmpty());
    sceneItemOf(w->lochGroup->child(0))->setSelected(true);
    EXPECT_TRUE(sel->isSelected(w->lochGroup->child(0)->index()));
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("Ein Objekt ausgewählt."));
}

TEST_F(ElementsTest, TreeEventsSwitchVisibilityAndOpenDialogs)
{
    writeElements();
    auto w = open();
    QGraphicsItem *support = sceneItemOf(w->lineSupportGroup->child(0));
    w->lineSupportGroup->setCheckState(Qt::Unchecked);
    w->TreeSystem_click(w->lineSupportGroup->index());
    EXPECT_FALSE(support->isVisible());
    EXPECT_TRUE(sceneItemOf(w->lochGroup->child(0))->isVisible());
    w->lineSupportGroup->setCheckState(Qt::Checked);
    w->TreeSystem_click(w->lineSupportGroup->index());
    EXPECT_TRUE(support->isVisible());

    QStandardItem *lc = addLoadCase(*w, 3);
    auto *load = new KOLP_SINGLELOAD(0.0, 0.0, 1);
    load->loadCase = 3;
    meba95_data.singleLoads << load;
    QGraphicsItem *loadItem = sceneItemOf(w->addSingleLoadItem(load));
    w->gesamteBelastungItem->setCheckState(Qt::Unchecked);
    w->TreeEin_click(w->gesamteBelastungItem->index());
    EXPECT_FALSE(loadItem->isVisible());
    w->gesamteBelastungItem->setCheckState(Qt::Checked);
    w->TreeEin_click(lc->index());
    EXPECT_TRUE(loadItem->isVisible());

    // Double click on a point support in "Konturen": its dialog, then back to "System".
    for (int answer : {0, 1}) {
        w->modeCombo->setCurrentIndex(w->modeCombo->findData(1));
        int seen = 0;
        kvt::scriptAction([&seen, answer](QWidget *) {
            ++seen;
            return answer;
        });
        w->TreeSystem_doubleclick(w->pointSupportGroup->child(0)->index());
        EXPECT_EQ(seen, 1);
        EXPECT_EQ(w->viewMode(), 0);
    }
    // A group row and a load-case row open nothing, but the mode returns to "System".
    KVTScriptAnswer(1);
    w->modeCombo->setCurrentIndex(w->modeCombo->findData(2));
    w->TreeSystem_doubleclick(w->lochGroup->index());
    w->TreeEin_doubleclick(lc->index());
    EXPECT_EQ(KVTScriptPending(), 1);
    EXPECT_EQ(w->viewMode(), 0);
    KVTScriptClear();
    // A load row opens its dialog.
    KVTScriptAnswer(0);
    w->TreeEin_doubleclick(lc->child(0)->index());
    EXPECT_EQ(KVTScriptPending(), 0);

    EXPECT_EQ(MainWindow::itemTypeName(65560), QStringLiteral("gar kein Typ"));
    EXPECT_EQ(MainWindow::itemTypeName(65559), QStringLiteral("gar kein Typ"));
    EXPECT_EQ(MainWindow::itemTypeName(65642), QStringLiteral("gar kein Typ"));
    EXPECT_EQ(MainWindow::itemTypeName(75535), QStringLiteral("undefinedType"));
    EXPECT_EQ(MainWindow::itemTypeName(65541), QStringLiteral("LochRectItemType"));
}

TEST_F(ElementsTest, ContextMenuCarriesTheRowAndKeepsTheWall)
{
    writeElements();
    auto w = open();
    w->resize(1000, 800);
    w->show();
    QCoreApplication::processEvents();
    w->treeSystem->expandAll();
    auto openMenuAt = [&w](const QModelIndex &index) {
        QTimer::singleShot(0, w->treeContextMenu, &QMenu::close);
        w->createTreeSystemContextMenu(w->treeSystem->visualRect(index).center());
    };
    openMenuAt(w->wallTreeItem->index());
    EXPECT_FALSE(w->treeDeleteAct->isEnabled());
    const QModelIndex row = w->lochGroup->child(1)->index();
    openMenuAt(row);
    EXPECT_TRUE(w->treeDeleteAct->isEnabled());
    for (QAction *a : {w->treeDeleteAct, w->treeEditAct, w->treeFrontAct, w->treeBackAct, w->treeToolBoxAct})
        EXPECT_EQ(a->data().toModelIndex(), row);
    // The menu's delete removes that row.
    w->treeDeleteAct->trigger();
    EXPECT_EQ(w->lochGroup->rowCount(), 1);
    EXPECT_EQ(meba95_data.openings.size(), 1);
}

TEST_F(ElementsTest, ItemSizesFollowTheDisplaySettings)
{
    writeElements();
    auto w = open();
    auto *opening = static_cast<LochRectItem *>(sceneItemOf(w->lochGroup->child(0)));
    EXPECT_EQ(opening->symbolSize, 100);   // 50 x 2
    EXPECT_EQ(opening->labelFontSize, 1);  // 5 x 0.25, fraction dropped
    auto *support = static_cast<LineSupportItem *>(sceneItemOf(w->lineSupportGroup->child(0)));
    EXPECT_EQ(support->symbolSize, 50);
    addLoadCase(*w, 3);
    auto *load = new KOLP_LINELOAD(0.0, 0.0, 1000.0, 0.0, 1, 0, nullptr);
    load->loadCase = 3;
    meba95_data.lineLoads << load;
    auto *lineLoad = static_cast<LineLoadItem *>(sceneItemOf(w->addLineLoadItem(load)));
    w->updateGrafSettingsItems(displaySettings);
    EXPECT_EQ(lineLoad->symbolSize, 12);  // 50 x 0.25

    // In "Konturen" the items stay, the cross-hair follows. (Without valid results the window
    // puts the result combos back to "System".)
    meba95_data.calc_state |= 0x10;
    displaySettings.symbol_size[DK_LOCHRECT] = 10;
    displaySettings.fadenkreuz_on = 0;
    w->modeCombo->setCurrentIndex(w->modeCombo->findData(1));
    w->updateGrafSettingsItems(displaySettings);
    EXPECT_EQ(opening->symbolSize, 100);
    EXPECT_FALSE(w->view->showFadenkreuz);
    w->modeCombo->setCurrentIndex(0);
    w->updateGrafSettingsItems(displaySettings);
    EXPECT_EQ(opening->symbolSize, 20);

    // A cancelled display dialog still applies the display settings.
    displaySettings.symbol_size[DK_LOCHRECT] = 30;
    bool gridDialog = false;
    kvt::scriptAction([&gridDialog](QWidget *box) {
        gridDialog = qobject_cast<GridDialog *>(box) != nullptr;
        return 0;
    });
    w->GridEinstellungen();
    EXPECT_TRUE(gridDialog);
    EXPECT_EQ(opening->symbolSize, 60);
}

TEST_F(ElementsTest, CheckSettingsWithoutBeamsAreTheWalls)
{
    writeElements();
    auto w = open();
    bool wallDialog = false;
    kvt::scriptAction([&wallDialog](QWidget *box) {
        wallDialog = qobject_cast<KolpDinDialog *>(box) != nullptr;
        return 1;
    });
    meba95_data.calc_state = 0x10;
    EXPECT_EQ(w->DinEinstellungen(), 1);
    EXPECT_TRUE(wallDialog);
    // Closed with 1 but nothing changed: the results stay.
    EXPECT_EQ(meba95_data.calc_state & 0x10, 0x10);
    EXPECT_FALSE(w->isWindowModified());

    // Open + OK without a change leaves the data file as it was; "Tragfähigkeitsnachweise"
    // unticked and OK marks the component and stores 0 in the wall's check line (its eleventh
    // value); the rest of the file stays but for the calculation state of the first print
    // settings line (line 53 here), which the change clears of its results and saved bits.
    auto fileText = [] {
        QFile f(data_file_name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // (A save sets the saved bit of the calculation state, which the next save writes.)
    ASSERT_EQ(meba95_data.write_data(), 0);
    ASSERT_EQ(meba95_data.write_data(), 0);
    const QByteArray before = fileText();
    kvt::scriptAction([](QWidget *box) {
        qobject_cast<KolpDinDialog *>(box)->accept();
        return 1;
    });
    w->DinEinstellungen();
    ASSERT_EQ(meba95_data.write_data(), 0);
    EXPECT_EQ(fileText(), before);
    kvt::scriptAction([](QWidget *box) {
        auto *d = qobject_cast<KolpDinDialog *>(box);
        d->ui->gb_Tragfaehigkeit->setChecked(false);
        d->accept();
        return 1;
    });
    EXPECT_EQ(w->DinEinstellungen(), 1);
    EXPECT_TRUE(w->isWindowModified());
    EXPECT_EQ(meba95_data.wall.nwTragfaehigkeit, 0);
    ASSERT_EQ(meba95_data.write_data(), 0);
    QList<QByteArray> was = before.split('\n'), now = fileText().split('\n');
    ASSERT_EQ(was.size(), now.size());
    ASSERT_GT(now.size(), 5);
    QList<QByteArray> check = now[4].simplified().split(' ');
    ASSERT_GT(check.size(), 10);
    EXPECT_EQ(check[10], QByteArray("0"));
    check[10] = "1";
    EXPECT_EQ(check.join(' '), was[4].simplified());
    for (int i = 0; i < now.size(); ++i) {
        if (i != 4 && i != 52) {
            EXPECT_EQ(now[i], was[i]) << "line " << i + 1;
        }
    }
}

TEST_F(ElementsTest, BeamsDetailPointsAndCheckPointsAppearInSceneAndTree)
{
    writeElements(fillPoints);
    auto w = open();
    ASSERT_EQ(meba95_data.beams.size(), 1);
    KOLP_BEAM *beam = meba95_data.beams[0];
    ASSERT_EQ(w->beamGroup->rowCount(), 1);
    QStandardItem *beamNode = w->beamGroup->child(0);
    EXPECT_EQ(beamNode->text(), QStringLiteral("Stab 1"));
    EXPECT_EQ(beamNode->data(TypeRole).toInt(), int(BeamItemType));
    EXPECT_EQ(variantPointer(beamNode->data(RecordRole)), beam);
    auto *beamItem = sceneItemAs<BeamItem>(beamNode);
    ASSERT_NE(beamItem, nullptr);
    EXPECT_EQ(beamItem->getFemRand(), 12);
    EXPECT_EQ(beamItem->edgeBeam, 0);
    EXPECT_EQ(beamItem->treeItem, beamNode);
    // Beams are filed before the line supports; the current row stays 0.
    ASSERT_EQ(w->lineResultList->count(), 2);
    EXPECT_EQ(linkedTreeItem(beamNode), w->lineResultList->item(0));
    EXPECT_EQ(w->lineResultList->item(0)->text(), QStringLiteral("Stab 1"));
    EXPECT_EQ(w->lineResultList->currentRow(), 0);

    // The beam's points in the record's order, each item paired with its record.
    ASSERT_EQ(w->detailBeamGroup->rowCount(), 3);
    ASSERT_EQ(beamItem->detailItems.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QStandardItem *node = w->detailBeamGroup->child(i);
        DetailPunkt *p = beam->detailPoints[i];
        EXPECT_EQ(variantPointer(node->data(RecordRole)), p);
        EXPECT_EQ(p->treeItem, node);
        EXPECT_EQ(node->text(), p->name);
        EXPECT_EQ(beamItem->detailItems[i], sceneItemAs<DetailPointBeamItem>(node));
        EXPECT_EQ(beamItem->detailItems[i]->pos(), QPointF(p->x, p->y));
    }
    ASSERT_EQ(w->detailAreaGroup->rowCount(), 1);
    EXPECT_EQ(w->detailAreaGroup->child(0)->text(), QStringLiteral("Ecke"));
    EXPECT_EQ(meba95_data.detailPoints[0]->treeItem, w->detailAreaGroup->child(0));
    ASSERT_EQ(w->verfPointGroup->rowCount(), 2);
    EXPECT_EQ(w->verfPointGroup->child(0)->text(), QStringLiteral("S"));
    EXPECT_EQ(w->verfPointGroup->child(1)->text(), QStringLiteral("P"));
    EXPECT_EQ(meba95_data.wall.scheibePoints[0].treeItem, w->verfPointGroup->child(0));
    EXPECT_EQ(meba95_data.wall.plattePoints[0].treeItem, w->verfPointGroup->child(1));
    EXPECT_EQ(sceneItemAs<DetailPointVerfItem>(w->verfPointGroup->child(1))->pos(), QPointF(500.0, 800.0));
    // wall, two openings, two supports, the beam, four detail points, two check points
    EXPECT_EQ(w->scene->items().size(), 12);
    // The editor's dialogs find the window's wall item through the host.
    EXPECT_EQ(static_cast<EditorHost *>(w.get())->wallItem(), w->wallItem);
    // Selecting "Detailpunkte Fläche" selects the area points, a single point row nothing.
    w->treeSystem->selectionModel()->select(w->detailAreaGroup->index(), QItemSelectionModel::Select);
    EXPECT_TRUE(sceneItemOf(w->detailAreaGroup->child(0))->isSelected());
    w->scene->clearSelection();
    w->treeSystem->selectionModel()->select(w->detailBeamGroup->child(0)->index(), QItemSelectionModel::Select);
    EXPECT_TRUE(w->scene->selectedItems().isEmpty());
    w->scene->clearSelection();

    // Double clicks: a check point opens nothing, a detail point its dialog.
    doubleClick(sceneItemAs<DetailPointVerfItem>(w->verfPointGroup->child(0)));
    bool detailDialog = false;
    kvt::scriptAction([&detailDialog](QWidget *box) {
        detailDialog = qobject_cast<DetailPunktSingleDialog *>(box) != nullptr;
        return 0;
    });
    doubleClick(sceneItemAs<DetailPointAreaItem>(w->detailAreaGroup->child(0)));
    EXPECT_TRUE(detailDialog);
    EXPECT_EQ(KVTScriptPending(), 0);

    // Display sizes: beam x 1, detail points and check points x 2.
    displaySettings.symbol_size[DK_BEAM] = 30;
    displaySettings.symbol_size[DK_DETAILPKT] = 30;
    displaySettings.symbol_size[DK_VERFPKT] = 40;
    displaySettings.font_size[DK_DETAILPKT] = 10;
    w->updateGrafSettingsItems(displaySettings);
    EXPECT_EQ(beamItem->symbolSize, 30);
    EXPECT_EQ(beamItem->detailItems[0]->symbolSize, 60);
    EXPECT_EQ(beamItem->detailItems[0]->fontSize, 2);  // 10 x 0.25, fraction dropped
    EXPECT_EQ(sceneItemAs<DetailPointAreaItem>(w->detailAreaGroup->child(0))->symbolSize, 60);
    EXPECT_EQ(sceneItemAs<DetailPointVerfItem>(w->verfPointGroup->child(0))->symbolSize, 80);

    displaySettings = DARSTELLUNG_DATA();
    w->updateGrafSettingsItems(displaySettings);
    savePicture(*w, "elementsbeams.png");
}

TEST_F(ElementsTest, DeletingABeamRemovesItsDetailPoints)
{
    writeElements(fillPoints);
    auto w = open();
    auto *beamItem = sceneItemAs<BeamItem>(w->beamGroup->child(0));
    const int items = w->scene->items().size();

    // One point of the beam: record and item leave both lists together.
    KOLP_BEAM *beam = meba95_data.beams[0];
    DetailPunkt *kept = beam->detailPoints[2];
    QGraphicsItem *middle = beamItem->detailItems[1];
    middle->setSelected(true);
    KVTScriptAnswer(QMessageBox::Yes);
    w->editDelete();
    ASSERT_EQ(beam->detailPoints.size(), 2);
    ASSERT_EQ(beamItem->detailItems.size(), 2);
    EXPECT_EQ(beam->detailPoints[1], kept);
    EXPECT_EQ(variantPointer(beamItem->detailItems[1]->treeItem->data(RecordRole)), kept);
    EXPECT_EQ(w->detailBeamGroup->rowCount(), 2);
    // Moving the beam puts the remaining items on their records.
    beam->x1 = -900.0;
    beam->x2 = 1100.0;
    beam->trimDetailPoints();
    beamItem->placeDetailItems();
    EXPECT_EQ(beamItem->detailItems[1]->pos(), QPointF(kept->x, kept->y));

    // The beam selected together with one of its points: each goes once, all points with it.
    beamItem->setSelected(true);
    beamItem->detailItems[0]->setSelected(true);
    KVTScriptAnswer(QMessageBox::Yes);
    w->editDelete();
    EXPECT_TRUE(meba95_data.beams.isEmpty());
    EXPECT_EQ(w->beamGroup->rowCount(), 0);
    EXPECT_EQ(w->detailBeamGroup->rowCount(), 0);
    ASSERT_EQ(w->lineResultList->count(), 1);
    EXPECT_EQ(w->lineResultList->item(0)->text(), QStringLiteral("Lager Süd"));
    EXPECT_EQ(w->scene->items().size(), items - 4);
    // The area point and the check points stay.
    EXPECT_EQ(w->detailAreaGroup->rowCount(), 1);
    EXPECT_EQ(w->verfPointGroup->rowCount(), 2);

    // An opening with its own edge beam (which has two points): deleted with the opening, the
    // selection holding both.
    KOLP_LOCH *loch = meba95_data.openings[0];
    KOLP_TreeItem *edge = w->createBeam(false, loch->id, loch->x, loch->y + loch->h,
                                        loch->x + loch->b, loch->y + loch->h);
    ASSERT_NE(edge, nullptr);
    auto *edgeRecord = static_cast<KOLP_BEAM *>(variantPointer(edge->data(RecordRole)));
    EXPECT_DOUBLE_EQ(edgeRecord->x1, loch->x);  // an edge beam takes no offset
    EXPECT_DOUBLE_EQ(edgeRecord->y2, loch->y + loch->h);
    EXPECT_EQ(sceneItemAs<BeamItem>(edge)->edgeBeam, 1);
    loch->edgeBeam[LOCH_OWNED_EDGE] = edgeRecord->id;
    loch->edgeBeamFlag[LOCH_OWNED_EDGE] = 1;
    for (double s : {0.0, 300.0}) {
        auto *p = new DetailPunkt(nullptr, QStringLiteral("Punkt"), 1, 1, edgeRecord->x1 + s,
                                  edgeRecord->y1, s);
        edgeRecord->detailPoints << p;
        w->addDetailPointBeamItem(p, edgeRecord);
    }
    EXPECT_EQ(w->lineResultList->count(), 2);
    sceneItemOf(w->lochGroup->child(0))->setSelected(true);
    sceneItemOf(edge)->setSelected(true);
    KVTScriptAnswer(QMessageBox::Yes);
    w->editDelete();
    EXPECT_EQ(meba95_data.openings.size(), 1);
    EXPECT_TRUE(meba95_data.beams.isEmpty());
    EXPECT_EQ(w->detailBeamGroup->rowCount(), 0);
    EXPECT_EQ(w->lineResultList->count(), 1);

    // The check points leave through deleteItemNoTree, and with them their records.
    w->deleteItemNoTree(static_cast<KOLP_TreeItem *>(w->verfPointGroup->child(0)));
    EXPECT_TRUE(meba95_data.wall.scheibePoints.isEmpty());
    EXPECT_EQ(meba95_data.wall.plattePoints.size(), 1);
}

TEST_F(ElementsTest, NewBeamsArePlacedNumberedAndDiscardedWithTheirPointsWhenRejected)
{
    writeElements();
    auto w = open();
    // Without a beam dialog in the program a new beam is kept as made.
    KOLP_TreeItem *first = w->createBeam(true, -99, -500.0, 100.0, 500.0, 100.0);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(meba95_data.beams.size(), 1);
    const KOLP_BEAM *a = meba95_data.beams[0];
    EXPECT_EQ(first->text(), QStringLiteral("Stab 1"));
    EXPECT_DOUBLE_EQ(a->x1, -400.0);
    EXPECT_DOUBLE_EQ(a->y1, 200.0);
    EXPECT_DOUBLE_EQ(a->x2, 600.0);
    EXPECT_DOUBLE_EQ(a->y2, 200.0);
    EXPECT_EQ(a->ownerOpening, -99);

    BeamDialogsInstalled dialogs({makeBeamDialog, nullptr, nullptr});
    // Rejected after its dialog made a detail point: beam, entry and point all go.
    const int entries = w->lineResultList->count();
    const int items = w->scene->items().size();
    kvt::scriptAction([&w](QWidget *) {
        KOLP_BEAM *b = static_cast<KOLP_BEAM *>(
            variantPointer(w->beamGroup->child(w->beamGroup->rowCount() - 1)->data(RecordRole)));
        auto *p = new DetailPunkt(nullptr, QStringLiteral("Punkt 1"), 1, 1, b->x1, b->y1, 0.0);
        b->detailPoints << p;
        w->addDetailPointBeamItem(p, b);
        return 0;
    });
    EXPECT_EQ(w->createBeam(true, -99, -500.0, 100.0, 500.0, 100.0), nullptr);
    EXPECT_EQ(meba95_data.beams.size(), 1);
    EXPECT_EQ(w->beamGroup->rowCount(), 1);
    EXPECT_EQ(w->detailBeamGroup->rowCount(), 0);
    EXPECT_EQ(w->lineResultList->count(), entries);
    EXPECT_EQ(w->scene->items().size(), items);

    // The third, accepted: number 3, offset 300.
    KVTScriptAnswer(1);
    meba95_data.calc_state = 0x10;
    KOLP_TreeItem *third = w->createBeam(true, -99, -500.0, 100.0, 500.0, 100.0);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->text(), QStringLiteral("Stab 3"));
    EXPECT_DOUBLE_EQ(meba95_data.beams.last()->x1, -200.0);
    EXPECT_DOUBLE_EQ(meba95_data.beams.last()->y1, 400.0);
    EXPECT_EQ(meba95_data.calc_state & 0x10, 0);
    EXPECT_EQ(w->lineResultList->currentRow(), 0);

    // From an opening's dialog: exactly at the given points, the free beams' offset untouched.
    KVTScriptAnswer(1);
    KOLP_LOCH *loch = meba95_data.openings[0];
    ASSERT_NE(w->createBeam(true, loch->id, -1500.0, -600.0, -900.0, -600.0), nullptr);
    const KOLP_BEAM *edge = meba95_data.beams.last();
    EXPECT_DOUBLE_EQ(edge->x1, -1500.0);
    EXPECT_DOUBLE_EQ(edge->y1, -600.0);
    EXPECT_DOUBLE_EQ(edge->x2, -900.0);
    EXPECT_EQ(edge->ownerOpening, loch->id);

    // Double click on a beam row opens its dialog and returns to "System".
    w->modeCombo->setCurrentIndex(w->modeCombo->findData(1));
    KVTScriptAnswer(0);
    w->TreeSystem_doubleclick(first->index());
    EXPECT_EQ(KVTScriptPending(), 0);
    EXPECT_EQ(w->viewMode(), 0);
}

TEST_F(ElementsTest, CheckSettingsOfSelectedBeamsTakeTheFirstAcceptedDialog)
{
    writeElements([] {
        for (double length : {100.0, 200.0, 300.0}) {
            auto *b = new KOLP_BEAM(-1000.0, length, 1000.0, length, int(length / 100), -99, nullptr);
            b->materialType = MAT_BSH_EC;
            b->grade = 0;
            b->checkSettings.lengthN = length;
            meba95_data.beams << b;
        }
    });
    auto w = open();
    BeamDialogsInstalled dialogs({nullptr, makeTimberCheck, makeSteelCheck});
    for (int r = 0; r < 3; ++r)
        sceneItemOf(w->beamGroup->child(r))->setSelected(true);

    // Accepted at once: one dialog, with glulam's beta_n 0.7; the others take its settings.
    int shown = 0;
    double betaN = 0.0;
    kvt::scriptAction([&](QWidget *box) {
        auto *d = static_cast<BeamCheckDialog *>(box);
        ++shown;
        betaN = d->betaN;
        d->settings->lengthN = 4000.0;
        return 1;
    });
    meba95_data.calc_state = 0x10;
    EXPECT_EQ(w->DinEinstellungen(), 1);
    EXPECT_EQ(shown, 1);
    EXPECT_DOUBLE_EQ(betaN, 0.7);
    for (const KOLP_BEAM *b : meba95_data.beams)
        EXPECT_DOUBLE_EQ(b->checkSettings.lengthN, 4000.0);
    EXPECT_EQ(meba95_data.calc_state & 0x10, 0);

    // The first rejected (its changes to the copy are lost), the second accepted.
    for (int i = 0; i < 3; ++i)
        meba95_data.beams[i]->checkSettings.lengthN = 100.0 * (i + 1);
    double rejectedLength = 0.0;
    kvt::scriptAction([&](QWidget *box) {
        auto *d = static_cast<BeamCheckDialog *>(box);
        rejectedLength = d->settings->lengthN;
        d->settings->lengthN = 1.0;
        return 0;
    });
    kvt::scriptAction([](QWidget *box) {
        static_cast<BeamCheckDialog *>(box)->settings->lengthN = 5000.0;
        return 1;
    });
    EXPECT_EQ(w->DinEinstellungen(), 1);
    EXPECT_EQ(KVTScriptPending(), 0);
    int unchanged = 0;
    for (const KOLP_BEAM *b : meba95_data.beams) {
        if (b->checkSettings.lengthN == rejectedLength)
            ++unchanged;
        else
            EXPECT_DOUBLE_EQ(b->checkSettings.lengthN, 5000.0);
    }
    EXPECT_EQ(unchanged, 1);

    // A steel beam gets the steel dialog.
    w->scene->clearSelection();
    meba95_data.beams[0]->materialType = MAT_STAHLBLECH;
    sceneItemOf(w->beamGroup->child(0))->setSelected(true);
    kvt::scriptAction([&betaN](QWidget *box) {
        betaN = static_cast<BeamCheckDialog *>(box)->betaN;
        return 0;
    });
    // ... rejected, so the wall's check settings follow.
    bool wallDialog = false;
    kvt::scriptAction([&wallDialog](QWidget *box) {
        wallDialog = qobject_cast<KolpDinDialog *>(box) != nullptr;
        return 0;
    });
    EXPECT_EQ(w->DinEinstellungen(), 0);
    EXPECT_DOUBLE_EQ(betaN, -1.0);
    EXPECT_TRUE(wallDialog);

    // A steel beam and two timber beams selected: the settings accepted in one kind's dialog
    // reach only the beams of that kind; the other kind asks with its own dialog.
    for (int r = 0; r < 3; ++r) {
        sceneItemOf(w->beamGroup->child(r))->setSelected(true);
        meba95_data.beams[r]->checkSettings = KOLP_NW_SETTINGS();
    }
    meba95_data.beams[0]->checkSettings.bucklingInPlane = 0;
    std::vector<double> kinds;
    for (int k = 0; k < 2; ++k)
        kvt::scriptAction([&kinds](QWidget *box) {
            auto *d = static_cast<BeamCheckDialog *>(box);
            kinds.push_back(d->betaN);
            if (d->betaN < 0.0)
                d->settings->bucklingInPlane = 1;  // the steel dialog's switch
            else
                d->settings->lengthN = 4500.0;     // the timber dialog's buckling length
            return 1;
        });
    EXPECT_EQ(w->DinEinstellungen(), 1);
    EXPECT_EQ(KVTScriptPending(), 0);
    ASSERT_EQ(kinds.size(), 2u);  // one dialog of each kind
    EXPECT_NE(kinds[0] < 0.0, kinds[1] < 0.0);
    for (const KOLP_BEAM *b : meba95_data.beams) {
        const bool steel = isMetalPlate(b->materialType);
        EXPECT_EQ(b->checkSettings.bucklingInPlane, steel ? 1 : 0) << b->name;
        EXPECT_DOUBLE_EQ(b->checkSettings.lengthN, steel ? 1500.0 : 4500.0) << b->name;
    }
}

// "Neue Flächenlast/Eigengewicht" with a variable action: the unit weight starts at 0, so the
// panel's weight is not counted again; the permanent action gives the default 5 kN/m³. A weight
// typed for the variable action gets the hint, "Nein" keeps the dialog, "Ja" takes the weight.
TEST_F(ElementsTest, NewAreaLoadOfAVariableActionStartsWithoutWeight)
{
    writeElements([] {
        EinwirkungsGruppe *g = Create_EinwirkungsGruppe();
        Einwirkung *permanent = New_Einwirkung(g, 0, 1, 1, 1, 10, "Eigengewicht", 0, nullptr);
        New_Lastfall(permanent, 1, 1, 11, "LF1", 0, nullptr, nullptr);
        Einwirkung *variable = New_Einwirkung(g, 1, 2, 1, 2, 12, "Nutzlasten", 0, nullptr);
        New_Lastfall(variable, 1, 2, 13, "Nutzlast", 0, nullptr, nullptr);
        Global_EinwirkungsGruppe = g;
    });
    auto w = open();
    std::vector<double> weights;  // shown: permanent, variable, permanent again
    QString hint;
    int hints = 0;
    kvt::scriptAction([&](QWidget *box) {
        auto *d = qobject_cast<AreaLoadItemDialog *>(box);
        if (!d)
            return 0;
        QComboBox *actions = d->ui->cob_Einwirkung;
        weights.push_back(d->ui->sb_wichte->value());
        actions->setCurrentIndex(1);
        weights.push_back(d->ui->sb_wichte->value());
        actions->setCurrentIndex(0);
        weights.push_back(d->ui->sb_wichte->value());
        actions->setCurrentIndex(1);
        keepPicture(d->grab(), "areaload_variable.png");
        // A typed weight: the hint, "Nein" keeps the dialog open, "Ja" takes it.
        d->ui->sb_wichte->setValue(2.5);
        for (int answer : {int(QMessageBox::No), int(QMessageBox::Yes)})
            kvt::scriptAction([&hint, &hints, answer](QWidget *m) {
                if (auto *b = qobject_cast<QMessageBox *>(m))
                    hint = b->text();
                ++hints;
                return answer;
            });
        d->accept();
        EXPECT_NE(d->result(), int(QDialog::Accepted));
        EXPECT_EQ(hints, 1);
        d->accept();
        EXPECT_EQ(hints, 2);
        return d->result();
    });
    ASSERT_NE(w->newAreaLoad(nullptr, true), nullptr);
    EXPECT_EQ(weights, (std::vector<double>{5.0, 0.0, 5.0}));
    EXPECT_TRUE(hint.contains(QStringLiteral("veränderlichen Einwirkung"))) << hint.toStdString();
    EXPECT_TRUE(hint.contains(QStringLiteral("Eigengewicht"))) << hint.toStdString();
    // The component of a Scheibe is a wall, not a plate.
    ASSERT_EQ(calc_mode, CALC_SCHEIBE);
    EXPECT_TRUE(hint.contains(QStringLiteral("das Eigengewicht der Wand hinzu"))) << hint.toStdString();
    ASSERT_EQ(meba95_data.areaLoads.size(), 1);
    EXPECT_DOUBLE_EQ(meba95_data.areaLoads[0]->gamma, 2.5);
    EXPECT_EQ(meba95_data.areaLoads[0]->loadCase, 13);
}

// A line dialog opened and closed with OK moves no line, also when its last input was by start,
// length and angle: the length shown is whole millimetres (141 for the diagonal (0, 0)-(100, 100)
// of length 141.42) and recomputing the end from it would move the end to (99, 99), (98, 98), ...
// at each opening; a horizontal line from right to left keeps its angle 180 and is not turned
// to the other side of its start; a beam of 12000 mm keeps its length and its detail points.
// The data file saved before and after three openings is the same. A changed angle does move
// the end (from the length shown), and an end that length and angle put beyond the coordinate
// fields is refused with a message, never cut to the field's limit.
TEST_F(ElementsTest, OpeningALineDialogWithOkMovesNoLine)
{
    struct Line {
        const char *name;
        KOLP_TreeItem *MainWindow::*group;
        int row;
        int (MainWindow::*settings)(KOLP_TreeItem *);
        double x1, y1, x2, y2;
    };
    const Line lines[] = {
        {"Stab diagonal", &MainWindow::beamGroup, 0, &MainWindow::BeamEinstellungen, 0, 0, 100, 100},
        {"Stab nach links", &MainWindow::beamGroup, 1, &MainWindow::BeamEinstellungen, 1000, -1000, 0, -1000},
        {"Stab 12000 mm", &MainWindow::beamGroup, 2, &MainWindow::BeamEinstellungen, -6000, 1000, 6000, 1000},
        {"Linienlager nach links", &MainWindow::lineSupportGroup, 0, &MainWindow::LineSupportEinstellungen,
         1000, 1300, 0, 1300},
    };
    writeProject([&lines] {
        MEBA95_DATA &d = meba95_data;
        d.wall.width = 14000.0;
        d.wall.height = 2800.0;
        for (const Line &l : lines) {
            if (l.group == &MainWindow::beamGroup) {
                auto *beam = new KOLP_BEAM(l.x1, l.y1, l.x2, l.y2, d.beams.size() + 1, -99, nullptr);
                beam->inputMode = 1;
                d.beams << beam;
            } else {
                auto *support = new KOLP_LINESUPPORT(l.x1, l.y1, l.x2, l.y2, 1, nullptr);
                support->inputMode = 1;
                d.lineSupports << support;
            }
        }
        for (double s : {0.0, 6000.0, 11000.0})
            d.beams[2]->detailPoints << new DetailPunkt(nullptr, QStringLiteral("Punkt %1").arg(s), 1, 1,
                                                        -6000.0 + s, 1000.0, s);
    });
    BeamDialogsInstalled programsDialogs({});
    installBeamDialogs();
    auto w = open();
    auto dataFile = [] {
        QFile f(data_file_name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    };
    // The first save marks the state saved, which the file keeps: the second is the one to
    // compare with.
    ASSERT_TRUE(w->fileSave());
    ASSERT_TRUE(w->fileSave());
    const QByteArray saved = dataFile();
    auto endsOf = [&w](const Line &l) {
        QStandardItem *node = (w.get()->*l.group)->child(l.row);
        void *record = variantPointer(node->data(RecordRole));
        if (l.group == &MainWindow::beamGroup) {
            auto *b = static_cast<KOLP_BEAM *>(record);
            return QLineF(b->x1, b->y1, b->x2, b->y2);
        }
        auto *s = static_cast<KOLP_LINESUPPORT *>(record);
        return QLineF(s->x1, s->y1, s->x2, s->y2);
    };
    auto openWith = [&w](const Line &l, const std::function<void(QWidget *)> &change) {
        kvt::scriptAction([change](QWidget *box) {
            EXPECT_TRUE(box->findChild<QRadioButton *>(QStringLiteral("rb_l_alfa"))->isChecked());
            const QString name = box->windowTitle().remove(QStringLiteral("[*]")).simplified();
            keepPicture(box->grab(), QStringLiteral("linedialog_%1_%2.png")
                                         .arg(name, box->findChild<QSpinBox *>(QStringLiteral("sb_l"))->text()));
            if (change)
                change(box);
            box->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            return qobject_cast<QDialog *>(box)->result();
        });
        auto *node = static_cast<KOLP_TreeItem *>((w.get()->*l.group)->child(l.row));
        return (w.get()->*l.settings)(node);
    };
    for (const Line &l : lines) {
        SCOPED_TRACE(l.name);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(openWith(l, {}), int(QDialog::Accepted));
            EXPECT_EQ(endsOf(l), QLineF(l.x1, l.y1, l.x2, l.y2));
        }
    }
    EXPECT_EQ(KVTScriptPending(), 0);
    ASSERT_EQ(meba95_data.beams[2]->detailPoints.size(), 3);
    EXPECT_DOUBLE_EQ(meba95_data.beams[2]->detailPoints[2]->s, 11000.0);
    EXPECT_FALSE(w->isWindowModified());
    ASSERT_TRUE(w->fileSave());
    EXPECT_EQ(dataFile(), saved);

    // The diagonal turned to 90 degrees: the end follows from the length shown, 141 mm
    // (trunc(sqrt(100^2 + 100^2)) = trunc(141.42)): (0, 141).
    EXPECT_EQ(openWith(lines[0], [](QWidget *box) {
                  box->findChild<QDoubleSpinBox *>(QStringLiteral("sb_alfa"))->setValue(90.0);
              }),
              int(QDialog::Accepted));
    EXPECT_EQ(endsOf(lines[0]), QLineF(0, 0, 0, 141));
    EXPECT_TRUE(w->isWindowModified());

    // 99999 mm to the right of the start at x = 1000 would end at 100999, beyond the fields'
    // 99999: refused with a message, the dialog stays; cancelled, the beam is as it was.
    QString refusal;
    kvt::scriptAction([&refusal](QWidget *box) {
        auto *beam = qobject_cast<QDialog *>(box);
        box->findChild<QRadioButton *>(QStringLiteral("rbLineFree"))->setChecked(true);
        box->findChild<QDoubleSpinBox *>(QStringLiteral("sb_alfa"))->setValue(0.0);
        box->findChild<QSpinBox *>(QStringLiteral("sb_l"))->setValue(99999);
        EXPECT_TRUE(keepPicture(box->grab(), QStringLiteral("beam_end_beyond_fields.png")));
        kvt::scriptAction([&refusal](QWidget *message) {
            auto *box = qobject_cast<QMessageBox *>(message);
            refusal = box ? box->text() : QString();
            EXPECT_EQ(message->windowTitle(), QStringLiteral("Warnung"));
            EXPECT_TRUE(keepPicture(message->grab(), QStringLiteral("beam_end_beyond_fields_message.png")));
            return int(QMessageBox::Ok);
        });
        box->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        EXPECT_TRUE(beam->isVisible());
        box->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        return beam->result();
    });
    auto *second = static_cast<KOLP_TreeItem *>(w->beamGroup->child(1));
    EXPECT_EQ(w->BeamEinstellungen(second), int(QDialog::Rejected));
    EXPECT_EQ(KVTScriptPending(), 0);
    EXPECT_EQ(refusal, QStringLiteral("Der Endpunkt aus Länge und Winkel liegt außerhalb des "
                                      "Eingabebereichs der Koordinaten (-99999 bis 99999 mm)."));
    EXPECT_EQ(endsOf(lines[1]), QLineF(1000, -1000, 0, -1000));
}
