// The opening item: outline and bounding rectangle against hand values, the point collision
// correction, the wall clamp while dragging, the arrow keys, the write-back into the record and
// the clipboard round trip.
#include "editor/kolpitem.h"
#include "editor/lochrectitem.h"
#include "model/kolpdata.h"
#include "model/kolpgeometry.h"
#include "model/kolprecords.h"
#include "model/kolptreeitem.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QDataStream>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A point-like partner of the given type code at a scene position.
class PointPartner : public QGraphicsRectItem {
public:
    PointPartner(int code, QPointF at) : m_code(code) { setPos(at); }
    int type() const override { return m_code; }

private:
    int m_code;
};

// A scene with a rectangular opening whose record (owned by its tree item) is at the anchor.
struct OpeningFixture : ::testing::Test {
    QGraphicsScene scene;
    QStandardItemModel model;
    KOLP_LOCH *loch = nullptr;
    LochRectItem *item = nullptr;

    LochRectItem *make(double x, double y, double b, double h, int shape = 0,
                       QObject *wall = nullptr)
    {
        loch = new KOLP_LOCH(x, y, b, h, 1);
        loch->shape = shape;
        auto *tree = new KOLP_TreeItem(QStringLiteral("Öffnung 1"), LochRectItemType);
        tree->setData(QVariant::fromValue(static_cast<void *>(loch)), RecordRole);
        model.appendRow(new QStandardItem(QStringLiteral("Öffnungen")));
        model.item(0)->appendRow(tree);
        item = new LochRectItem(wall, QStringLiteral("Öffnung 1"), QPointF(x, y),
                                openingBoundingRect(loch), wall ? nullptr : &scene);
        item->setTreeItem(tree);
        return item;
    }
};

TEST_F(OpeningFixture, BoundingRectUsesSizeAndActiveMargin)
{
    make(100, 200, 100, 50);
    EXPECT_EQ(item->type(), 65541);
    EXPECT_EQ(item->getFemRand(), 5);
    EXPECT_EQ(item->boundingRect(), QRectF(-5, -5, 110, 60));
    item->setShapeMode(1);
    EXPECT_EQ(item->boundingRect(), QRectF(0, 0, 100, 50));
    // A rectangle with a negative width is normalised: from (-40, 0) to (0, 30).
    item->rect = QRectF(7, 9, -40, 30);
    EXPECT_EQ(item->boundingRect(), QRectF(-40, 0, 40, 30));
}

TEST_F(OpeningFixture, OutlineByShape)
{
    make(0, 0, 100, 50);
    EXPECT_EQ(item->shape().boundingRect(), QRectF(0, 0, 100, 50));
    EXPECT_TRUE(item->shape().contains(QPointF(99, 49)));
    EXPECT_FALSE(item->shape().contains(QPointF(101, 25)));

    // A circle of diameter 80 around the anchor.
    loch->shape = 1;
    loch->b = loch->h = 80;
    item->rect = openingBoundingRect(loch);
    const QPainterPath circle = item->outlinePath();
    EXPECT_NEAR(circle.boundingRect().width(), 80.0, 1e-6);
    EXPECT_TRUE(circle.contains(QPointF(27, 27)));   // 38.2 from the centre
    EXPECT_FALSE(circle.contains(QPointF(30, 30)));  // 42.4 from the centre

    loch->shape = 7;
    EXPECT_TRUE(item->outlinePath().isEmpty());
}

TEST_F(OpeningFixture, WithoutRecordEverythingIsInert)
{
    item = new LochRectItem(nullptr, QStringLiteral("x"), QPointF(5, 6), QRectF(0, 0, 10, 10),
                            &scene);
    EXPECT_TRUE(item->outlinePath().isEmpty());
    QPointF p(1, 1);
    EXPECT_FALSE(item->checkCollision(&p, nullptr, nullptr));
    item->moveTo(QPointF(50, 50));
    EXPECT_EQ(item->pos(), QPointF(5, 6));
}

TEST_F(OpeningFixture, PointCollisionPushesOpeningToNearestEdge)
{
    make(0, 0, 100, 50);
    struct Case {
        QPointF support;
        QPointF expected;
        bool contact;
    } cases[] = {
        {{30, 5}, {0, 7}, true},      // top 5 is the nearest: y = 5 + 2
        {{98, 40}, {-4, 0}, true},    // right 2: x = 98 - 100 - 2
        {{100, 25}, {0, 0}, false},   // on the right edge
        {{0.5, 25}, {0, 0}, false},   // 0.5 inside cuts to 0
    };
    for (const Case &c : cases) {
        auto *partner = new PointPartner(PointSupportItemType, c.support);
        scene.addItem(partner);
        QPointF p(0, 0);
        int type = 0;
        EXPECT_EQ(item->checkCollision(&p, nullptr, &type), c.contact) << c.support.x();
        EXPECT_EQ(p, c.expected) << c.support.x();
        if (c.contact) {
            EXPECT_EQ(type, PointSupportItemType);
        }
        delete partner;
    }
}

TEST_F(OpeningFixture, CircleOverSupportJumpsBackToStoredAnchor)
{
    make(10, 20, 80, 80, 1);
    item->rect = openingBoundingRect(loch);
    scene.addItem(new PointPartner(SingleLoadItemType, QPointF(210, 200)));
    QPointF p(200, 200);
    EXPECT_TRUE(item->checkCollision(&p, nullptr, nullptr));
    EXPECT_EQ(p, QPointF(10, 20));
}

TEST_F(OpeningFixture, MoveWritesAnchorAndShiftsSecondPointByWholeUnits)
{
    make(100, 200, 100, 50);
    const double x2 = loch->x2, y2 = loch->y2;
    item->setPos(QPointF(110.7, 196.8));
    item->moveTo(item->pos());
    EXPECT_DOUBLE_EQ(loch->x, 110.7);
    EXPECT_DOUBLE_EQ(loch->y, 196.8);
    EXPECT_DOUBLE_EQ(loch->x2, x2 + 10);
    EXPECT_DOUBLE_EQ(loch->y2, y2 - 3);
}

TEST_F(OpeningFixture, MoveShiftsTheLowerEdgeBeamRecord)
{
    make(0, 0, 100, 50);
    // The opening's node lies two levels below the root under which the beam is found.
    auto *beam = new KOLP_BEAM(0, 50, 100, 50, 1, loch->id, nullptr);
    auto *beamNode = new KOLP_TreeItem(QStringLiteral("Träger 1"), BeamItemType);
    beamNode->setData(QVariant::fromValue(static_cast<void *>(beam)), RecordRole);
    auto *root = new QStandardItem(QStringLiteral("Wand"));
    model.appendRow(root);
    root->appendRow(beamNode);
    KOLP_TreeItem *openingNode = item->treeItem;
    auto *group = new QStandardItem(QStringLiteral("Öffnungen"));
    root->appendRow(group);
    group->appendRow(model.item(0)->takeRow(openingNode->row()));
    loch->edgeBeamFlag[LOCH_OWNED_EDGE] = 1;
    loch->edgeBeam[LOCH_OWNED_EDGE] = beam->id;
    item->setPos(QPointF(10.7, -3.2));
    item->moveTo(item->pos());
    EXPECT_DOUBLE_EQ(beam->x1, 10.0);
    EXPECT_DOUBLE_EQ(beam->y1, 47.0);
    EXPECT_DOUBLE_EQ(beam->x2, 110.0);
    EXPECT_DOUBLE_EQ(beam->y2, 47.0);
    // The test frees the beam itself: the tree's own release of linked beams expects the
    // application's full tree, not this partial one torn down by the model.
    loch->edgeBeamFlag[LOCH_OWNED_EDGE] = 0;
    beamNode->setData(QVariant(), RecordRole);
    delete beam;
}

TEST_F(OpeningFixture, DragIsClampedToTheWallMargins)
{
    KOLPItem wallItem(QStringLiteral("Wand"), QPolygonF(QRectF(-500, -250, 1000, 500)), &scene);
    KOLP_WAND wand;
    wallItem.wand = &wand;
    wallItem.FemRand = QMarginsF(20, 20, 20, 20);
    make(0, 0, 100, 50, 0, &wallItem);
    scene.addItem(item);
    // 3 from the left edge: pushed to 20 from it.
    item->setPos(QPointF(-497, 0));
    EXPECT_EQ(item->pos(), QPointF(-480, 0));
    // Reaching over the right edge: left there.
    item->setPos(QPointF(450, 0));
    EXPECT_EQ(item->pos(), QPointF(450, 0));
    // Wholly left of the wall: the right edge comes back onto the left wall edge.
    item->setPos(QPointF(-900, 0));
    EXPECT_EQ(item->pos(), QPointF(-600, 0));
}

TEST_F(OpeningFixture, ArrowKeysMoveOrResizeTheRectangleOnly)
{
    make(0, 0, 100, 50);
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::ControlModifier);
    scene.sendEvent(item, &right);
    EXPECT_EQ(item->rect, QRectF(1, 0, 100, 50));
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::ShiftModifier);
    scene.sendEvent(item, &down);
    EXPECT_EQ(item->rect, QRectF(1, 0, 100, 51));
    EXPECT_EQ(item->pos(), QPointF(0, 0));
    EXPECT_DOUBLE_EQ(loch->x, 0.0);
}

TEST_F(OpeningFixture, ClipboardRoundTripKeepsTheName)
{
    make(0, 0, 100, 50);
    item->setName(QStringLiteral("a<b"));
    item->setPos(QPointF(12, 34));
    item->setZValue(3);
    item->brush = QBrush(Qt::white);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << *item;
    }
    LochRectItem copy(nullptr, QString(), QPointF(), QRectF(), nullptr);
    QDataStream in(bytes);
    in >> copy;
    EXPECT_EQ(copy.name, QStringLiteral("a<b"));
    EXPECT_EQ(copy.toolTip(), QStringLiteral("a<b"));
    EXPECT_EQ(copy.pos(), QPointF(12, 34));
    EXPECT_EQ(copy.zValue(), 3.0);
    EXPECT_EQ(copy.rect, QRectF(0, 0, 100, 50));
    EXPECT_EQ(copy.brush, QBrush(Qt::white));
}

TEST_F(OpeningFixture, LinesAreCutByTheOpeningsOfTheScene)
{
    make(-500, -500, 1000, 1000);
    const QList<QLineF> pieces = subtractOpeningFromLine(*item, QLineF(-3000, 0, 3000, 0));
    ASSERT_EQ(pieces.size(), 2);
    QList<QPair<double, double>> spans;
    for (const QLineF &l : pieces)
        spans.append({std::min(l.x1(), l.x2()), std::max(l.x1(), l.x2())});
    std::sort(spans.begin(), spans.end());
    EXPECT_EQ(spans[0], qMakePair(-3000.0, -500.0));
    EXPECT_EQ(spans[1], qMakePair(500.0, 3000.0));

    // A line wholly inside comes back unchanged; the calling opening itself never cuts.
    const QLineF inside(-100, 0, 100, 0);
    auto *caller = new PointPartner(LineSupportItemType, QPointF());
    scene.addItem(caller);
    EXPECT_EQ(subtractOpeningsFromLine(caller, inside), QList<QLineF>{inside});
    EXPECT_EQ(subtractOpeningsFromLine(item, QLineF(-3000, 0, 3000, 0)),
              QList<QLineF>{QLineF(-3000, 0, 3000, 0)});
    EXPECT_EQ(subtractOpeningsFromLine(caller, QLineF(-3000, 0, 3000, 0)).size(), 2);
}

TEST_F(OpeningFixture, SegmentContactSeesTheItemsRectangle)
{
    make(0, 0, 100, 100);
    // A segment moved to run from (-100, 50) into the left edge stops at the edge: its start
    // moves left by the part inside.
    QPointF pos(-100, 50);
    EXPECT_TRUE(segmentOpeningContact(*item, QPointF(-200, 50), QPointF(-50, 50), pos,
                                      QPointF(50, 50)));
    EXPECT_DOUBLE_EQ(pos.x(), -150.0);
    // A circle the segment misses leaves pos.
    loch->shape = 1;
    loch->b = loch->h = 20;
    item->rect = openingBoundingRect(loch);
    pos = QPointF(200, 200);
    EXPECT_FALSE(segmentOpeningContact(*item, QPointF(), QPointF(), pos, QPointF(300, 200)));
    EXPECT_EQ(pos, QPointF(200, 200));
}

// A picture of a selected rectangular opening and a circular one, as the scene draws them.
TEST_F(OpeningFixture, Picture)
{
    make(-300, -100, 300, 200);
    auto *circle = new KOLP_LOCH(250, 0, 200, 200, 2);
    circle->shape = 1;
    auto *tree = new KOLP_TreeItem(QStringLiteral("Öffnung 2"), LochRectItemType);
    tree->setData(QVariant::fromValue(static_cast<void *>(circle)), RecordRole);
    model.item(0)->appendRow(tree);
    auto *round = new LochRectItem(nullptr, QStringLiteral("Öffnung 2"), QPointF(250, 0),
                                   openingBoundingRect(circle), &scene);
    round->setTreeItem(tree);
    item->setSelected(true);
    QImage img(600, 300, QImage::Format_ARGB32);
    img.fill(QColor(200, 200, 200));
    {
        QPainter painter(&img);
        scene.render(&painter, QRectF(), QRectF(-350, -150, 700, 300));
    }
    const QString dir = QStringLiteral(KOLPS_BINARY_DIR "/editor/pictures");
    QDir().mkpath(dir);
    EXPECT_TRUE(img.save(dir + "/openings.png"));
}

} // namespace
