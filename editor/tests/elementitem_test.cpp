// The element item pattern, checked on a small test-only kind: properties, tree link, item
// data, and the shared mouse, key, hover and context-menu handling.
#include "testkind.h"

#include "editor/kolpitem.h"
#include "model/kolptreeitem.h"

#include <QAction>
#include <QApplication>
#include <QGraphicsSceneContextMenuEvent>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Each test gets its own scene holding a wall and one test item on it. The helpers build an event
// and send it directly to the item through the scene, so its handlers have run by the time the
// helper returns, and no view or hit test is involved. The tests then read the outcome from the
// accept flag, the signals and the counters of the test kind. The wall is the QObject parent of
// the item, and teardown relies on that.
class ElementItemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        wall = new KOLPItem(QStringLiteral("Wand"), QPolygonF(QRectF(-2500, -1400, 5000, 2800)),
                            &scene);
        item = new TestKind(wall, &scene, LochRectItemType);
    }
    // Deleting the wall also deletes the item, its QObject child. A test that deletes the item
    // itself is fine too, since a destroyed child leaves its parent's list. The scene is a member
    // and outlives both.
    void TearDown() override { delete wall; }

    void mouse(QEvent::Type type, QPointF pos, Qt::KeyboardModifiers mods = Qt::NoModifier,
               bool *accepted = nullptr)
    {
        QGraphicsSceneMouseEvent e(type);
        e.setButton(Qt::LeftButton);
        // buttons() is the state after the event, so a release no longer holds the left button,
        // while button() still names it.
        e.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
        e.setModifiers(mods);
        e.setPos(pos);
        // Mapped with the item's current position, so a setPos() before the call also shifts the
        // scene point.
        e.setScenePos(item->mapToScene(pos));
        // Starting from accepted means that a false result can only come from the handling of the
        // event.
        e.setAccepted(true);
        scene.sendEvent(item, &e);
        if (accepted)
            *accepted = e.isAccepted();
    }
    bool key(int k, Qt::KeyboardModifiers mods)
    {
        QKeyEvent e(QEvent::KeyPress, k, mods);
        e.setAccepted(true);
        scene.sendEvent(item, &e);
        return e.isAccepted();
    }

    QGraphicsScene scene;
    KOLPItem *wall = nullptr;
    TestKind *item = nullptr;
};

} // namespace

TEST_F(ElementItemTest, ConstructionSetsTypeFlagsParentAndFocus)
{
    EXPECT_EQ(item->type(), LochRectItemType);
    EXPECT_EQ(item->data(256).toInt(), LochRectItemType);
    // 0x800 (sends geometry changes) + 0x4 (focusable) + 0x2 (selectable) + 0x1 (movable).
    EXPECT_EQ(int(item->flags()), 0x807);
    EXPECT_EQ(item->QObject::parent(), wall);
    EXPECT_EQ(item->scene(), &scene);
    EXPECT_TRUE(item->acceptHoverEvents());
    // The cast from QObject finds the graphics side only through the interface declared to the
    // meta-object system.
    EXPECT_EQ(qobject_cast<QGraphicsItem *>(static_cast<QObject *>(item)),
              static_cast<QGraphicsItem *>(item));
    // Without a tree item there is no record to reach, and the result is null.
    EXPECT_EQ(item->dataRecord(), nullptr);
}

TEST_F(ElementItemTest, NameSetsToolTipAndAnnounces)
{
    QSignalSpy spy(item, &ElementItemBase::NameChanged);
    // Set by name through the meta-object. An undeclared name would only create a dynamic
    // property, leaving tool tip and signal untouched.
    item->setProperty("name", QStringLiteral("Öffnung 1"));
    EXPECT_EQ(item->toolTip(), QStringLiteral("Öffnung 1"));
    EXPECT_EQ(item->property("name").toString(), QStringLiteral("Öffnung 1"));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("Öffnung 1"));
}

TEST_F(ElementItemTest, MarginGrowthIsAnnouncedToTheSceneIndex)
{
    // The scene's index splits at x = 0; the item lies left of it, its grown margin reaches
    // across, where the index finds it only when the change was announced.
    scene.setSceneRect(-100000, -100000, 200000, 200000);
    item->setPos(-200, 0);
    const QPointF inMargin(20, 0);
    EXPECT_FALSE(scene.items(inMargin).contains(item));  // builds the index
    item->setProperty("FemRand", 200);
    // From x = -200 the item must reach 220 to the right to cover this point, but less than 260,
    // as the point at 60 stays free.
    EXPECT_TRUE(scene.items(inMargin).contains(item));
    EXPECT_FALSE(scene.items(QPointF(60, 0)).contains(item));
    item->setProperty("CollisionRand", 300);
    // Mode 1 takes the margin from CollisionRand: 300 reaches x = 140, which is 340 from the
    // item's origin. Back in mode 0 the FemRand of 200 counts again and falls short.
    item->setProperty("ShapeMode", 1);
    EXPECT_TRUE(scene.items(QPointF(140, 0)).contains(item));
    item->setProperty("ShapeMode", 0);
    EXPECT_FALSE(scene.items(QPointF(140, 0)).contains(item));
    item->setProperty("id", 42);
    EXPECT_EQ(item->getId(), 42);
}

TEST_F(ElementItemTest, TreeLinkAndRecord)
{
    KOLP_TreeItem tree(QStringLiteral("Öffnung 1"), LochRectItemType);
    int record = 7;
    // The record travels as a plain void pointer in the variant, so the reader must know its type.
    tree.setData(QVariant::fromValue(static_cast<void *>(&record)), RecordRole);
    item->setTreeItem(&tree);
    EXPECT_EQ(item->treeItem, &tree);
    EXPECT_EQ(item->data(257).value<void *>(), static_cast<void *>(&tree));
    EXPECT_EQ(item->dataRecord(), &record);
    // A string does not convert to a void pointer, so the variant yields null instead of a stale
    // address.
    tree.setData(QStringLiteral("kein Zeiger"), RecordRole);
    EXPECT_EQ(item->dataRecord(), nullptr);
}

TEST_F(ElementItemTest, ShiftPressShowsSizeAllAndNeitherSelectsNorMoves)
{
    QSignalSpy clicked(item, &ElementItemBase::Clicked);
    mouse(QEvent::GraphicsSceneMousePress, QPointF(0, 0), Qt::ShiftModifier);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_TRUE(item->hasCursor());
    EXPECT_EQ(item->cursor().shape(), Qt::SizeAllCursor);
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(scene.mouseGrabberItem(), nullptr);

    // A press without Shift reaches the default handling, which selects the item.
    mouse(QEvent::GraphicsSceneMousePress, QPointF(0, 0));
    EXPECT_EQ(clicked.count(), 2);
    EXPECT_TRUE(item->isSelected());
}

TEST_F(ElementItemTest, ReleaseAnnouncesSelectionAndWritesBackInsideTheWall)
{
    QSignalSpy selected(item, &ElementItemBase::Selected);
    QSignalSpy deselected(item, &ElementItemBase::deSelected);
    mouse(QEvent::GraphicsSceneMousePress, QPointF(0, 0));  // the press of the drag selects
    item->setPos(300, 200);                                   // the drag moved it
    mouse(QEvent::GraphicsSceneMouseRelease, QPointF(0, 0));
    EXPECT_EQ(selected.count(), 1);
    EXPECT_EQ(deselected.count(), 0);
    EXPECT_EQ(item->writeBacks, 1);
    EXPECT_EQ(item->writtenPos, QPointF(300, 200));

    EXPECT_EQ(item->placedFromRecord, 0);

    // Released outside the wall's rectangle: no write-back, the item goes back to its record;
    // not selected: deSelected.
    item->setSelected(false);
    // The item still stands at (300, 200), so the release lies at the scene point (9300, 200), far
    // beyond the right edge.
    mouse(QEvent::GraphicsSceneMouseRelease, QPointF(9000, 0));
    EXPECT_EQ(deselected.count(), 1);
    EXPECT_EQ(item->writeBacks, 1);
    EXPECT_EQ(item->placedFromRecord, 1);

    // The release point counts where it lies on the wall, not in the item's own coordinates: the
    // item at (2000, 1000) grabbed 1000 right of its origin is released at the scene point
    // (3000, 1000), off the wall (right edge 2500); grabbed 1000 left of it, at (1000, 1000), on
    // the wall, though the item point (-1000, 0) and (1000, 0) both lie in the wall's rectangle.
    item->setPos(2000, 1000);
    mouse(QEvent::GraphicsSceneMouseRelease, QPointF(1000, 0));
    EXPECT_EQ(item->writeBacks, 1);
    EXPECT_EQ(item->placedFromRecord, 2);
    mouse(QEvent::GraphicsSceneMouseRelease, QPointF(-1000, 0));
    EXPECT_EQ(item->writeBacks, 2);
    // What is written is the item's position, not the release point (1000, 1000).
    EXPECT_EQ(item->writtenPos, QPointF(2000, 1000));
}

TEST_F(ElementItemTest, ModifiedArrowsMarkDirtyOnlyForAChangePlainArrowsReachTheBase)
{
    QSignalSpy dirty(item, &ElementItemBase::dirty);
    for (Qt::KeyboardModifier mod : {Qt::ShiftModifier, Qt::ControlModifier}) {
        for (int k : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down}) {
            // Cleared in each round, so that the count of 1 holds for a single key press.
            dirty.clear();
            EXPECT_TRUE(key(k, mod));
            ASSERT_EQ(dirty.count(), 1);
            EXPECT_EQ(dirty.at(0), (QList<QVariant>{1, 1, 1}));
        }
    }
    // Two modifiers times four arrows.
    EXPECT_EQ(item->arrowActions, 8);
    dirty.clear();
    EXPECT_FALSE(key(Qt::Key_Left, Qt::NoModifier));  // the base handler ignores it
    // A modifier alone is not enough: keys other than arrows are left unaccepted as well.
    EXPECT_FALSE(key(Qt::Key_A, Qt::ShiftModifier));
    EXPECT_EQ(dirty.count(), 0);
    EXPECT_EQ(item->arrowActions, 8);

    // An arrow that changes nothing of the record is taken, but marks nothing.
    item->arrowChanges = false;
    EXPECT_TRUE(key(Qt::Key_Right, Qt::ShiftModifier));
    EXPECT_TRUE(key(Qt::Key_Up, Qt::ControlModifier));
    // The action still runs for both keys, 8 + 2; only its result decides whether dirty is sent.
    EXPECT_EQ(item->arrowActions, 10);
    EXPECT_EQ(dirty.count(), 0);
}

TEST_F(ElementItemTest, DoubleClickAnnouncesTheTreeItemAndIsIgnored)
{
    KOLP_TreeItem tree(QStringLiteral("Öffnung 1"), LochRectItemType);
    item->setTreeItem(&tree);
    QList<KOLP_TreeItem *> got;
    QObject::connect(item, &ElementItemBase::doubleClicked,
                     [&](KOLP_TreeItem *t) { got.append(t); });
    bool accepted = true;
    mouse(QEvent::GraphicsSceneMouseDoubleClick, QPointF(0, 0), Qt::NoModifier, &accepted);
    EXPECT_EQ(got, QList<KOLP_TreeItem *>{&tree});
    // The event went in accepted, so the handling must have ignored it explicitly.
    EXPECT_FALSE(accepted);
}

TEST_F(ElementItemTest, ContextMenuCarriesTheTreeItemsIndex)
{
    QGraphicsSceneContextMenuEvent e(QEvent::GraphicsSceneContextMenu);
    e.setScreenPos(QPoint(10, 10));
    bool shown = false;
    // An open menu runs its own event loop inside sendEvent(). The timer is therefore queued
    // beforehand, to fire in that loop and close the popup; otherwise the test would hang there.
    QTimer::singleShot(0, [&] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            shown = true;
            popup->close();
        }
    });
    scene.sendEvent(item, &e);  // no menu: nothing
    // Without a menu no loop has run yet, so the pending timer is fired here, while the locals it
    // refers to are alive.
    QApplication::processEvents();
    EXPECT_FALSE(shown);

    QStandardItemModel model;
    KOLP_TreeItem *tree = new KOLP_TreeItem(QStringLiteral("Öffnung 1"), LochRectItemType);
    model.appendRow(new QStandardItem(QStringLiteral("Öffnungen")));
    // The model now owns the tree item. Only an item within a model has a valid index.
    model.item(0)->appendRow(tree);
    item->setTreeItem(tree);
    QMenu menu;
    QAction *actions[5];
    const char *texts[] = {"Löschen", "Bearbeiten", "nach vorne", "nach hinten",
                           "Verschieben/Verdrehen"};
    for (int i = 0; i < 5; ++i)
        actions[i] = menu.addAction(QString::fromLatin1(texts[i]));
    item->contextMenu = &menu;
    item->deleteAction = actions[0];
    item->editAction = actions[1];
    item->toFrontAction = actions[2];
    item->toBackAction = actions[3];
    item->moveRotateAction = actions[4];
    QTimer::singleShot(0, [&] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            shown = true;
            popup->close();
        }
    });
    scene.sendEvent(item, &e);
    EXPECT_TRUE(shown);
    // Every action carries the index in its data, which tells whoever handles it which tree item
    // is meant.
    for (QAction *a : actions)
        EXPECT_EQ(a->data().value<QModelIndex>(), tree->index()) << a->text().toStdString();
    // Two invalid indexes compare equal, so the comparisons above prove something only if this one
    // is valid.
    EXPECT_TRUE(tree->index().isValid());
}

TEST_F(ElementItemTest, DeletedWhileHoveredGivesTheCursorBack)
{
    // The override cursor is a stack shared by the whole application; one left over from elsewhere
    // would distort the checks below.
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
    scene.sendEvent(item, &enter);
    ASSERT_TRUE(QApplication::overrideCursor());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    QGraphicsSceneHoverEvent leave(QEvent::GraphicsSceneHoverLeave);
    scene.sendEvent(item, &leave);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Entered again with no leave event to follow, so the cursor must be restored by the item's
    // destruction.
    scene.sendEvent(item, &enter);
    delete item;
    item = nullptr;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
