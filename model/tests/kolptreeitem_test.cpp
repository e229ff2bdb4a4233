// Tree items: text and type, clones and items without a type.
#include "model/kolptreeitem.h"

#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <memory>

TEST(KolpTreeItem, TextTypeAndClone)
{
    KOLP_TreeItem wall(QStringLiteral("Wand"), KOLPItemType);
    EXPECT_EQ(wall.text(), QStringLiteral("Wand"));
    EXPECT_EQ(wall.itemType(), 65540);
    EXPECT_EQ(wall.data(TypeRole).toInt(), 65540);

    std::unique_ptr<QStandardItem> c(wall.clone());
    KOLP_TreeItem *clone = dynamic_cast<KOLP_TreeItem *>(c.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->itemType(), 75535);
    EXPECT_TRUE(clone->text().isEmpty());

    KOLP_TreeItem unset(QStringLiteral("x"), 0);
    unset.setData(QVariant(), TypeRole);
    EXPECT_EQ(unset.itemType(), 0);
}

TEST(KolpTreeItem, ModelUsesThePrototypeClone)
{
    QStandardItemModel model;
    model.setItemPrototype(new KOLP_TreeItem(QString(), 0));
    model.setItem(2, 0, nullptr);  // make rows; the empty cells come from the prototype
    model.setData(model.index(1, 0), QStringLiteral("neu"));
    auto *item = dynamic_cast<KOLP_TreeItem *>(model.item(1, 0));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->itemType(), undefinedType);
}

// ---- Lookup, selection and removal of nodes; release of an element's payload.

#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/kolploads.h"
#include "model/kolppoints.h"
#include "model/kolprecords.h"
#include "model/kolpviews.h"
#include "testdata/support/tempdir.h"
#include "widgetapp.h"

#include <QFile>
#include <QTreeView>

namespace {

int scenesDeleted = 0;
int entriesDeleted = 0;

// A system tree: wall node with the group nodes of openings and beams, and a model that owns
// everything; the release hooks count scene items and list entries.
class TreePayload : public ::testing::Test {
protected:
    void SetUp() override
    {
        scenesDeleted = entriesDeleted = 0;
        static const TreeItemReleaseHooks counting = {[](void *) { ++scenesDeleted; },
                                                      [](void *) { ++entriesDeleted; }};
        setTreeItemReleaseHooks(&counting);
        model.reset(new QStandardItemModel);
        model->setItemPrototype(new KOLP_TreeItem(QString(), undefinedType));
        wall = new KOLP_TreeItem(QStringLiteral("Wand"), KOLPItemType);
        openings = new KOLP_TreeItem(QStringLiteral("Öffnungen"), LochRectItemGroup);
        beams = new KOLP_TreeItem(QStringLiteral("Stäbe"), BeamItemGroup);
        model->appendRow(wall);
        wall->appendRow(openings);
        wall->appendRow(beams);
    }
    void TearDown() override
    {
        model.reset();
        setTreeItemReleaseHooks(nullptr);
        for (DRUCKSCREEN_DATA *s : meba95_data.printScreens)
            delete s;
        meba95_data.printScreens.clear();
        meba95_data.openings.clear();
        meba95_data.beams.clear();
        meba95_data.wall.scheibePoints.clear();
    }
    // An element node with a fake scene item.
    KOLP_TreeItem *node(QStandardItem *parent, int type, void *record, bool entry = false)
    {
        auto *n = new KOLP_TreeItem(elementTypeName(type), type);
        n->setData(pointerVariant(&sceneDummy), SceneItemRole);
        n->setData(pointerVariant(record), RecordRole);
        if (entry)
            n->setData(pointerVariant(&sceneDummy), ListEntryRole);
        parent->appendRow(n);
        return n;
    }
    KOLP_LOCH *opening(int id)
    {
        auto *l = new KOLP_LOCH(0, 0, 1000, 1000, 1);
        l->id = id;
        for (int i = 0; i < 4; ++i) {
            l->edgeBeam[i] = -99;
            l->edgeBeamFlag[i] = 0;
        }
        meba95_data.openings.append(l);
        return l;
    }
    KOLP_BEAM *beam(int id, int owner)
    {
        auto *b = new KOLP_BEAM(0, 0, 1000, 0, 1, owner, nullptr);
        b->id = id;
        meba95_data.beams.append(b);
        return b;
    }

    int sceneDummy = 0;
    std::unique_ptr<QStandardItemModel> model;
    KOLP_TreeItem *wall = nullptr;
    KOLP_TreeItem *openings = nullptr;
    KOLP_TreeItem *beams = nullptr;
};

}  // namespace

TEST_F(TreePayload, SearchesDepthFirstAndReadsObjectIds)
{
    KOLP_LOCH *l = opening(7);
    KOLP_BEAM *inSubtree = beam(5, -99);
    KOLP_BEAM *later = beam(5, -99);
    QStandardItem *a = node(openings, LochRectItemType, l);
    QStandardItem *b1 = node(beams, BeamItemType, later);
    // Row 0's subtree (openings) gets the same id deeper down: it wins over row 1.
    QStandardItem *deep = node(a, BeamItemType, inSubtree);
    EXPECT_EQ(findTreeItemByObjectId(wall, 5), deep);
    EXPECT_EQ(findTreeItemByObjectId(wall, 7), a);
    EXPECT_EQ(findTreeItemByObjectId(beams, 5), b1);
    EXPECT_EQ(treeItemObjectId(wall), -99);
    EXPECT_EQ(treeItemObjectId(openings), -99);
    EXPECT_EQ(treeItemObjectId(nullptr), -99);
    auto *detail = new KOLP_TreeItem(QStringLiteral("d"), DetailPointAreaItemType);
    auto *point = new DetailPunkt(nullptr, QStringLiteral("d"), 0, 1, 0.0, 0.0, 0.0);
    meba95_data.detailPoints.append(point);
    detail->setData(pointerVariant(point), RecordRole);
    EXPECT_EQ(treeItemObjectId(detail), -99);
    KOLP_TreeItem nullRecord(QStringLiteral("n"), BeamItemType);
    nullRecord.setData(pointerVariant(nullptr), RecordRole);
    EXPECT_EQ(treeItemObjectId(&nullRecord), -99);
    KOLP_TreeItem loose(QStringLiteral("x"), BeamItemGroup);
    EXPECT_EQ(findTreeItemByObjectId(&loose, 5), nullptr);  // not in a model

    // findTreeItem: type and id on the same node; the search goes on inside a half match.
    auto *action = new KOLP_TreeItem(QStringLiteral("E"), EinwirkungsType);
    action->setData(3, IdRole);
    auto *lcWrongId = new KOLP_TreeItem(QStringLiteral("L1"), LastfallType);
    lcWrongId->setData(4, IdRole);
    auto *lc = new KOLP_TreeItem(QStringLiteral("L2"), LastfallType);
    lc->setData(3, IdRole);
    model->appendRow(action);
    action->appendRow(lcWrongId);
    lcWrongId->appendRow(lc);
    EXPECT_EQ(findTreeItem(model->invisibleRootItem(), LastfallType, 3), lc);
    EXPECT_EQ(findTreeItem(nullptr, LastfallType, 3), nullptr);
    EXPECT_EQ(findTreeItem(model->invisibleRootItem(), LastfallType, 9), nullptr);
    // Null model roots and variants.
    EXPECT_EQ(variantToItem(QVariant()), nullptr);
    EXPECT_EQ(variantToItem(pointerVariant(lc)), lc);
    EXPECT_EQ(variantToItem(QVariant(42)), nullptr);
    // The detail point's node frees the point and takes it out of the list when it goes.
    delete detail;
    EXPECT_TRUE(meba95_data.detailPoints.isEmpty());
}

TEST_F(TreePayload, LinkedEntryOnlyForLineElements)
{
    KOLP_LOCH *l = opening(1);
    KOLP_BEAM *b = beam(2, -99);
    QStandardItem *o = node(openings, LochRectItemType, l, true);
    QStandardItem *n = node(beams, BeamItemType, b, true);
    EXPECT_EQ(linkedTreeItem(o), nullptr);
    EXPECT_EQ(static_cast<void *>(linkedTreeItem(n)), static_cast<void *>(&sceneDummy));
    EXPECT_EQ(linkedTreeItem(nullptr), nullptr);
}

TEST_F(TreePayload, RemovingABeamEmptiesOnlyItsSlotAndFreesItsScreens)
{
    TempDir dir;
    setComponentFileNames(QString::fromStdString(dir.file("P")), 1);
    KOLP_LOCH *l = opening(10);
    l->edgeBeam[LOCH_EDGE_TOP] = 20;
    l->edgeBeam[LOCH_EDGE_LEFT] = 21;
    l->edgeBeamFlag[LOCH_EDGE_LEFT] = 1;
    l->edgeBeam[LOCH_EDGE_BOTTOM] = 22;
    l->edgeBeamFlag[LOCH_EDGE_BOTTOM] = 1;
    node(openings, LochRectItemType, l);
    KOLP_BEAM *b = beam(21, 10);
    QStandardItem *bn = node(beams, BeamItemType, b, true);

    auto screen = [](int kind, int elementId) {
        auto *s = new DRUCKSCREEN_DATA(false);
        s->kind = kind;
        s->linePlot->elementId = elementId;
        meba95_data.printScreens.append(s);
        return s;
    };
    DRUCKSCREEN_DATA *beamScreen = screen(3, 21);
    screen(3, 21);
    DRUCKSCREEN_DATA *area = screen(0, 21);
    DRUCKSCREEN_DATA *otherBeam = screen(3, 22);
    const QString picture = QString::fromLatin1(druPictureNamePng(0, nullptr, beamScreen->id, -1));
    {
        QFile f(picture);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    removeTreeRow(bn);
    EXPECT_EQ(beams->rowCount(), 0);
    EXPECT_EQ(l->edgeBeam[LOCH_EDGE_LEFT], -99);
    EXPECT_EQ(l->edgeBeamFlag[LOCH_EDGE_LEFT], 0);
    EXPECT_EQ(l->edgeBeam[LOCH_EDGE_TOP], 20);
    EXPECT_EQ(l->edgeBeam[LOCH_EDGE_BOTTOM], 22);
    EXPECT_EQ(l->edgeBeamFlag[LOCH_EDGE_BOTTOM], 1);
    EXPECT_EQ(meba95_data.printScreens, (QList<DRUCKSCREEN_DATA *>{area, otherBeam}));
    EXPECT_FALSE(QFile::exists(picture));
    EXPECT_TRUE(meba95_data.beams.isEmpty());
    EXPECT_EQ(scenesDeleted, 1);
    EXPECT_EQ(entriesDeleted, 1);

    // A beam whose opening names it in no slot leaves the opening as it is.
    KOLP_BEAM *stray = beam(30, 10);
    removeTreeRow(node(beams, BeamItemType, stray));
    EXPECT_EQ(l->edgeBeam[LOCH_EDGE_TOP], 20);
    EXPECT_EQ(l->edgeBeam[LOCH_EDGE_BOTTOM], 22);
    EXPECT_EQ(l->edgeBeamFlag[LOCH_EDGE_BOTTOM], 1);
}

TEST_F(TreePayload, OpeningReleasesItsOwnedBeamOnce)
{
    // Removing the opening's row removes the owned beam's row first.
    KOLP_LOCH *l = opening(10);
    l->edgeBeam[LOCH_OWNED_EDGE] = 11;
    l->edgeBeamFlag[LOCH_OWNED_EDGE] = 1;
    QStandardItem *on = node(openings, LochRectItemType, l);
    node(beams, BeamItemType, beam(11, 10));
    removeTreeRow(on);
    EXPECT_EQ(openings->rowCount(), 0);
    EXPECT_EQ(beams->rowCount(), 0);
    EXPECT_TRUE(meba95_data.beams.isEmpty());
    EXPECT_TRUE(meba95_data.openings.isEmpty());
    EXPECT_EQ(scenesDeleted, 2);

    // Destroying the whole model: opening group first, then the beam group; each record once
    // (a second release would show as a double free under the address sanitizer).
    for (int round = 0; round < 2; ++round) {
        KOLP_LOCH *o = opening(40 + round);
        o->edgeBeam[LOCH_OWNED_EDGE] = 50 + round;
        o->edgeBeamFlag[LOCH_OWNED_EDGE] = 1;
        node(openings, LochRectItemType, o);
        node(beams, BeamItemType, beam(50 + round, 40 + round), true);
    }
    // A directly deleted opening node whose beam node stays: the beam is released through its
    // node, which keeps no payload.
    QStandardItem *direct = openings->child(1);
    QStandardItem *beamNode = beams->child(1);
    openings->takeRow(1);
    openings->appendRow(direct);
    scenesDeleted = entriesDeleted = 0;
    model.reset();
    EXPECT_TRUE(meba95_data.beams.isEmpty());
    EXPECT_TRUE(meba95_data.openings.isEmpty());
    EXPECT_EQ(scenesDeleted, 4);
    EXPECT_EQ(entriesDeleted, 2);
    (void)beamNode;
}

// Tearing down a model whose opening owns its lower edge beam, in a tree with plain nodes that
// the model frees before it reaches the elements, and with the beam's node straight under the
// wall: the beam's release used to search for its opening from the model's root through those
// freed nodes.
TEST_F(TreePayload, TearingDownTheModelWithALinkedLowerEdgeBeam)
{
    model->insertRow(0, new QStandardItem(QStringLiteral("Notizen")));
    auto *loose = new QStandardItem(QStringLiteral("lose"));
    wall->insertRow(0, loose);
    loose->appendRow(new QStandardItem(QStringLiteral("leer")));
    KOLP_LOCH *l = opening(10);
    l->edgeBeam[LOCH_OWNED_EDGE] = 11;
    l->edgeBeamFlag[LOCH_OWNED_EDGE] = 1;
    node(openings, LochRectItemType, l);
    node(wall, BeamItemType, beam(11, 10), true);
    scenesDeleted = entriesDeleted = 0;
    model.reset();
    EXPECT_TRUE(meba95_data.beams.isEmpty());
    EXPECT_TRUE(meba95_data.openings.isEmpty());
    EXPECT_EQ(scenesDeleted, 2);
    EXPECT_EQ(entriesDeleted, 1);
}

// In a live model the links are kept up even when plain nodes stand before the partner: removing
// the beam's row directly empties the opening's slot; removing the opening's row directly
// releases the owned beam through its node, which stays without payload.
TEST_F(TreePayload, DirectRowRemovalKeepsTheLinksInALiveModel)
{
    wall->insertRow(0, new QStandardItem(QStringLiteral("lose")));
    KOLP_LOCH *l = opening(10);
    l->edgeBeam[LOCH_OWNED_EDGE] = 11;
    l->edgeBeamFlag[LOCH_OWNED_EDGE] = 1;
    QStandardItem *on = node(openings, LochRectItemType, l);
    QStandardItem *bn = node(beams, BeamItemType, beam(11, 10));
    beams->removeRow(bn->row());
    EXPECT_EQ(l->edgeBeam[LOCH_OWNED_EDGE], -99);
    EXPECT_EQ(l->edgeBeamFlag[LOCH_OWNED_EDGE], 0);

    l->edgeBeam[LOCH_OWNED_EDGE] = 12;
    l->edgeBeamFlag[LOCH_OWNED_EDGE] = 1;
    bn = node(beams, BeamItemType, beam(12, 10));
    scenesDeleted = 0;
    openings->removeRow(on->row());
    EXPECT_TRUE(meba95_data.beams.isEmpty());
    EXPECT_TRUE(meba95_data.openings.isEmpty());
    EXPECT_EQ(scenesDeleted, 2);
    EXPECT_EQ(beams->rowCount(), 1);
    EXPECT_EQ(variantPointer(bn->data(RecordRole)), nullptr);
}

TEST_F(TreePayload, CheckPointsAndNodesWithoutPayload)
{
    KOLP_WAND &w = meba95_data.wall;
    appendCheckPoint(w.scheibePoints);
    KOLP_WAND_NW_VERF_SCHEIBE_POINT &second = appendCheckPoint(w.scheibePoints);
    appendCheckPoint(w.scheibePoints);
    QStandardItem *p = node(wall, DetailPointVerfItemType, &second);
    removeTreeRow(p);
    ASSERT_EQ(w.scheibePoints.size(), 2);
    EXPECT_EQ(w.scheibePoints[1].index, 1);
    EXPECT_EQ(scenesDeleted, 1);

    // A point record that is not in the list (its index equals the count): only the scene item.
    KOLP_WAND_NW_VERF_SCHEIBE_POINT outside;
    outside.index = 2;
    removeTreeRow(node(wall, DetailPointVerfItemType, &outside));
    EXPECT_EQ(w.scheibePoints.size(), 2);
    EXPECT_EQ(scenesDeleted, 2);

    // Nodes of other kinds release nothing, even with data under the element roles.
    KOLP_LOCH *l = opening(1);
    for (int type : {int(undefinedType), int(LochRectItemGroup), int(EinwirkungsType),
                     int(LastfallType), int(NachweisType)}) {
        removeTreeRow(node(wall, type, l));
    }
    EXPECT_EQ(meba95_data.openings.size(), 1);
    EXPECT_EQ(scenesDeleted, 2);
    meba95_data.openings.clear();
    delete l;
}

// A beam's detail points without a tree row belong to the beam and go with its row; a point
// with its own row is left to that row. Each point's name shares a string the test holds, so
// the string is detached again exactly when its point is freed.
TEST_F(TreePayload, BeamFreesItsDetailPointsWithoutARowOnly)
{
    KOLP_BEAM *b = beam(21, -99);
    const QString loose = QString::number(4711), rowed = QString::number(4712);
    auto *withoutRow = new DetailPunkt(nullptr, loose, 1, 1, 500.0, 0.0, 500.0);
    auto *withRow = new DetailPunkt(nullptr, rowed, 1, 1, 250.0, 0.0, 250.0);
    b->detailPoints << withoutRow << withRow;
    withRow->treeItem = node(wall, DetailPointBeamItemType, withRow);
    ASSERT_FALSE(loose.isDetached());

    removeTreeRow(node(beams, BeamItemType, b));
    EXPECT_TRUE(meba95_data.beams.isEmpty());
    EXPECT_TRUE(loose.isDetached());
    EXPECT_FALSE(rowed.isDetached());
    removeTreeRow(withRow->treeItem);
    EXPECT_TRUE(rowed.isDetached());
}

class TreeSelection : public WidgetTest {};

TEST_F(TreeSelection, SelectsThroughTheViewOfTheRoot)
{
    QStandardItemModel model;
    auto *a = new KOLP_TreeItem(QStringLiteral("a"), EinwirkungsType);
    model.appendRow(a);
    QTreeView view;
    view.setModel(&model);
    selectTreeItem(a, true);  // no view stored: nothing
    EXPECT_FALSE(view.selectionModel()->isSelected(a->index()));
    model.invisibleRootItem()->setData(pointerVariant(&view), TreeViewRole);
    selectTreeItem(a, true);
    EXPECT_TRUE(view.selectionModel()->isSelected(a->index()));
    deselectTreeItem(a);
    EXPECT_FALSE(view.selectionModel()->isSelected(a->index()));
    KOLP_TreeItem loose(QStringLiteral("x"), 0);
    selectTreeItem(&loose, true);
    removeTreeRow(&loose);  // in no model: nothing
    removeTreeRow(a);       // a top-level row
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(ElementTypeName, NamesAndFallbacks)
{
    EXPECT_EQ(elementTypeName(DetailPointAreaItemType), QStringLiteral("leer"));
    EXPECT_EQ(elementTypeName(65539), QStringLiteral("leer"));
    EXPECT_EQ(elementTypeName(75535), QStringLiteral("undefiniert"));
    EXPECT_EQ(elementTypeName(65646), QStringLiteral("Schnittlinie"));
    EXPECT_EQ(elementTypeName(LineSupportItemType), QStringLiteral("Linienlager"));
    EXPECT_EQ(elementTypeName(LochKreisItemGroup), QStringLiteral("Kreisöffnungsgruppe"));
}
