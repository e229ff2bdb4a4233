// The opening item: outline and bounding rectangle against hand values, the point collision
// correction, the wall clamp while dragging, the arrow keys, the write-back into the record and
// the clipboard round trip.
#include "editor/displaysettings.h"
#include "editor/kolpitem.h"
#include "editor/lochrectitem.h"
#include "model/kolpdata.h"
#include "model/kolpgeometry.h"
#include "model/kolprecords.h"
#include "model/kolptreeitem.h"
#include "testdata/support/keptpictures.h"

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

    // A polygon: its corners relative to the anchor.
    loch->shape = 3;
    loch->points = QPolygonF({{0, 0}, {60, 0}, {0, 90}});
    const QPainterPath polygon = item->outlinePath();
    EXPECT_EQ(polygon.boundingRect(), QRectF(0, 0, 60, 90));
    EXPECT_TRUE(polygon.contains(QPointF(10, 10)));
    EXPECT_FALSE(polygon.contains(QPointF(50, 50)));  // beyond the hypotenuse

    loch->shape = 7;
    EXPECT_TRUE(item->outlinePath().isEmpty());
}

// Circle segments over the chord (0, 0)-(100, 0): an arc is drawn only for a sag above 0.001,
// so the outline's height is the sum of the drawn sags.
TEST_F(OpeningFixture, SegmentOutlineDrawsArcsAboveTheSagLimit)
{
    make(0, 0, 100, 50, 2);
    loch->x2 = 100;
    loch->y2 = 0;
    struct Case {
        double sag1, sag2, width, height;
    } cases[] = {{30, 0, 100, 30},
                 {30, 20, 100, 50},
                 {0.001, 20, 100, 20},
                 {0.001, 0.001, 0, 0},    // nothing above the limit: no arc at all
                 {0.0015, 0, 100, 0.0015}};
    for (const Case &c : cases) {
        loch->sag1 = c.sag1;
        loch->sag2 = c.sag2;
        const QRectF box = item->outlinePath().boundingRect();
        // The arcs' angles are whole 1/16 degrees: the ends may pass the chord a little.
        EXPECT_NEAR(box.width(), c.width, 0.5) << c.sag1 << " " << c.sag2;
        EXPECT_NEAR(box.height(), c.height, 0.01) << c.sag1 << " " << c.sag2;
    }
}

// Names and coordinates switched on: drawn with a label size above 0, not with 0.
TEST_F(OpeningFixture, LabelSizeZeroDrawsNoLabels)
{
    make(0, 0, 300, 200);
    item->setSelected(false);
    const DARSTELLUNG_DATA saved = displaySettings;
    auto picture = [this]() {
        QImage img(400, 300, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter painter(&img);
        scene.render(&painter, QRectF(), QRectF(-50, -50, 400, 300));
        return img;
    };
    displaySettings.show_name[9] = displaySettings.show_xy[9] = 0;
    const QImage bare = picture();
    displaySettings.show_name[9] = displaySettings.show_xy[9] = 1;
    item->labelFontSize = 12;
    EXPECT_NE(picture(), bare);
    item->labelFontSize = 0;
    EXPECT_EQ(picture(), bare);
    displaySettings = saved;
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

// The line tests of a rectangular opening 100 × 100 at (0, 0) against partners given by their
// position (the first end point here) and end points; the expected places by hand.
TEST_F(OpeningFixture, LineLoadAndBeamPushTheOpeningOffTheLine)
{
    make(0, 0, 100, 100);
    struct Case {
        QPointF p1, p2;
        QPointF expected;
        bool contact;
    } cases[] = {
        // Into the left edge (code 3): x = Q.x + dx = -100 + 150.
        {{-100, 50}, {50, 50}, {50, 0}, true},
        // Into the top edge (0): y = Q.y + dy = -50 + 80.
        {{50, -50}, {50, 30}, {0, 30}, true},
        // Into the right edge (1): x = Q.x - w = 150 - 100.
        {{150, 50}, {60, 50}, {50, 0}, true},
        // Into the bottom edge (2): y = Q.y - h = 150 - 100.
        {{50, 150}, {50, 70}, {0, 50}, true},
        // Left edge to right edge, corner 5 with A (0, 50), B (100, 50): X = 100, Y = 50, so
        // y = max(A.y, B.y).
        {{0, 50}, {100, 50}, {0, 50}, true},
        // Top to bottom edge, corner 7 with A (50, 100), B (50, 0): X = 50, Y = 100, so
        // x = X + min(A.x, B.x).
        {{50, -50}, {50, 150}, {100, 0}, true},
        // Wholly outside.
        {{-100, -50}, {200, -50}, {0, 0}, false},
    };
    for (const Case &c : cases) {
        const LinePartnerGeometry partner{c.p1, c.p1, c.p2, QPainterPath(), false};
        QPointF p(0, 0);
        EXPECT_EQ(item->lineLoadContact(&p, partner), c.contact) << c.p1.x() << "," << c.p1.y();
        EXPECT_EQ(p, c.expected) << c.p1.x() << "," << c.p1.y();
        p = QPointF(0, 0);
        EXPECT_EQ(item->beamContact(&p, partner), c.contact) << c.p1.x() << "," << c.p1.y();
        EXPECT_EQ(p, c.expected) << c.p1.x() << "," << c.p1.y();
    }

    // A line load is tested where the opening is to stand, a beam where it stands: proposed at
    // (500, 500) the opening is clear of the line that runs into it at (0, 0).
    const LinePartnerGeometry into{{-100, 50}, {-100, 50}, {50, 50}, QPainterPath(), false};
    QPointF p(500, 500);
    EXPECT_FALSE(item->lineLoadContact(&p, into));
    EXPECT_EQ(p, QPointF(500, 500));
    EXPECT_TRUE(item->beamContact(&p, into));
    EXPECT_EQ(p, QPointF(50, 500));
    // A correction below 0.1 is no beam contact, but the place is corrected.
    p = QPointF(49.95, 0);
    EXPECT_FALSE(item->beamContact(&p, into));
    EXPECT_EQ(p, QPointF(50, 0));
    p = QPointF(49.95, 0);
    EXPECT_TRUE(item->lineLoadContact(&p, into));
    // A locked line load is passed over; a beam has no lock.
    LinePartnerGeometry locked = into;
    locked.locked = true;
    p = QPointF(0, 0);
    EXPECT_FALSE(item->lineLoadContact(&p, locked));
    EXPECT_EQ(p, QPointF(0, 0));
    EXPECT_TRUE(item->beamContact(&p, locked));
}

TEST_F(OpeningFixture, LineSupportIsTestedAtTheProposedPlace)
{
    make(0, 0, 100, 100);
    // Ending on the left edge of the opening proposed at (0, 0): one boundary point at
    // distance 0 from its edge, no contact.
    const LinePartnerGeometry onEdge{{-100, 50}, {-100, 50}, {50, 50}, QPainterPath(), false};
    QPointF p(0, 0);
    EXPECT_FALSE(item->lineSupportContact(&p, onEdge));
    EXPECT_EQ(p, QPointF(0, 0));
    // Wholly inside the opening proposed at (1000, 0), nearest its left edge (code 3):
    // x = Q.x + dx = 1020 + 40.
    const LinePartnerGeometry inside{{1020, 30}, {1020, 30}, {1060, 30}, QPainterPath(), false};
    p = QPointF(1000, 0);
    EXPECT_TRUE(item->lineSupportContact(&p, inside));
    EXPECT_EQ(p, QPointF(1060, 0));
    LinePartnerGeometry locked = inside;
    locked.locked = true;
    p = QPointF(1000, 0);
    EXPECT_FALSE(item->lineSupportContact(&p, locked));
    EXPECT_EQ(p, QPointF(1000, 0));
}

TEST_F(OpeningFixture, RoundOpeningOverALineJumpsBackToStoredAnchor)
{
    make(10, 20, 100, 100, 1);
    item->rect = openingBoundingRect(loch);
    QPainterPath line;
    line.moveTo(150, 200);
    line.lineTo(250, 200);
    line.closeSubpath();
    const LinePartnerGeometry partner{{150, 200}, {150, 200}, {250, 200}, line, false};
    // Centred at (200, 200) the circle of radius 50 crosses the line: back to (10, 20).
    QPointF p(200, 200);
    EXPECT_TRUE(item->beamContact(&p, partner));
    EXPECT_EQ(p, QPointF(10, 20));
    // Centred at (200, 300) it stays clear.
    p = QPointF(200, 300);
    EXPECT_FALSE(item->lineSupportContact(&p, partner));
    EXPECT_EQ(p, QPointF(200, 300));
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
    // A lower edge beam id that names no tree node: the beam step is skipped.
    loch->edgeBeamFlag[LOCH_OWNED_EDGE] = 1;
    loch->edgeBeam[LOCH_OWNED_EDGE] = 999;
    item->setPos(QPointF(120.7, 196.8));
    item->moveTo(item->pos());
    EXPECT_DOUBLE_EQ(loch->x, 120.7);
    loch->edgeBeamFlag[LOCH_OWNED_EDGE] = 0;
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
    // The model's teardown releases the opening and its beam, each through its own node.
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
    // Over the lower wall edge (bottom at 250): left there without an edge beam; with the lower
    // edge beam the bottom edge comes back onto the wall edge, y = 250 - 50.
    item->setPos(QPointF(0, 240));
    EXPECT_EQ(item->pos(), QPointF(0, 240));
    loch->edgeBeamFlag[LOCH_OWNED_EDGE] = 1;
    item->setPos(QPointF(0, 245));
    EXPECT_EQ(item->pos(), QPointF(0, 200));
    loch->edgeBeamFlag[LOCH_OWNED_EDGE] = 0;
}

// One rule for the dialog, the keys and the drop (placeFault): a rectangle inside the wall keeps
// the margin of 20 to the wall's edge or reaches over the edge; on the edge or in the margin it
// is refused with the place the drag would give, over a partner with the partner. A key step the
// rule refuses changes neither the drawing nor the record and marks nothing. The wall spans
// -500 ... 500 x -250 ... 250; the opening is 100 x 50.
TEST_F(OpeningFixture, OneRuleForThePlaceOfTheDialogTheKeysAndTheDrop)
{
    KOLPItem wallItem(QStringLiteral("Wand"), QPolygonF(QRectF(-500, -250, 1000, 500)), &scene);
    KOLP_WAND wand;
    wallItem.wand = &wand;
    wallItem.FemRand = QMarginsF(20, 20, 20, 20);
    make(-480, 0, 100, 50, 0, &wallItem);
    scene.addItem(item);
    scene.addItem(new PointPartner(PointSupportItemType, QPointF(300, 20)));
    using F = LochRectItem::PlaceFault;
    const struct {
        QPointF at;
        F fault;
        QPointF corrected;
    } places[] = {
        {{-480, 0}, F::None, {-480, 0}},          // on the margin
        {{-500, 0}, F::WallMargin, {-480, 0}},    // on the wall's edge
        {{-490, 0}, F::WallMargin, {-480, 0}},    // in the margin
        {{-520, 0}, F::None, {-520, 0}},          // over the edge
        {{380, 0}, F::None, {380, 0}},            // right edge on the margin: 500 - 20 - 100
        {{381, 0}, F::WallMargin, {380, 0}},      // in the right margin
        {{0, 181}, F::WallMargin, {0, 180}},      // in the lower margin: 250 - 20 - 50
        {{260, 0}, F::Partner, {260, 22}},        // over the support at 300/20: put below it, 20 + 2
    };
    for (const auto &c : places) {
        SCOPED_TRACE(testing::Message() << c.at.x() << "/" << c.at.y());
        QPointF corrected;
        EXPECT_EQ(item->placeFault(c.at, &corrected, nullptr, nullptr), c.fault);
        EXPECT_EQ(corrected, c.corrected);
    }

    QList<QList<int>> dirty;
    QObject::connect(item, &ElementItemBase::dirty,
                     [&dirty](int lf, int nw, int save) { dirty.append({lf, nw, save}); });
    const auto key = [this](int k, Qt::KeyboardModifiers mods) {
        QKeyEvent e(QEvent::KeyPress, k, mods);
        scene.sendEvent(item, &e);
    };
    // On the left margin: Control+Left is refused.
    key(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(item->pos(), QPointF(-480, 0));
    EXPECT_EQ(QPointF(loch->x, loch->y), QPointF(-480, 0));
    EXPECT_TRUE(dirty.isEmpty());
    // At 279/100, Shift+Right widens up to the right margin, 279 + 201 = 480 = 500 - 20: 101
    // steps are taken, the rest refused.
    item->setPos(QPointF(279, 100));
    loch->x = 279;
    loch->y = 100;
    for (int k = 0; k < 110; ++k)
        key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(loch->b, 201.0);
    EXPECT_EQ(item->rect, QRectF(0, 0, 201, 50));
    EXPECT_EQ(dirty.size(), 101);
    dirty.clear();
    // Moving right from there would enter the margin: refused.
    key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(item->pos(), QPointF(279, 100));
    EXPECT_EQ(loch->x, 279.0);
    EXPECT_TRUE(dirty.isEmpty());
}

// Control with an arrow moves the opening, Shift alone resizes a rectangle: the record follows
// what is drawn and each change marks once. A resize that the record cannot take (another
// shape, an edge beam, a width below 1) changes nothing and marks nothing.
TEST_F(OpeningFixture, ArrowKeysMoveOrResizeTheRecordWithTheDrawing)
{
    make(0, 0, 100, 50);
    loch->x2 = 40;
    loch->y2 = 30;
    QList<QList<int>> dirty;
    QObject::connect(item, &ElementItemBase::dirty,
                     [&dirty](int lf, int nw, int save) { dirty.append({lf, nw, save}); });
    const auto key = [this](int k, Qt::KeyboardModifiers mods) {
        QKeyEvent e(QEvent::KeyPress, k, mods);
        e.ignore();
        scene.sendEvent(item, &e);
        return e.isAccepted();
    };
    EXPECT_TRUE(key(Qt::Key_Right, Qt::ControlModifier));
    EXPECT_EQ(item->pos(), QPointF(1, 0));
    EXPECT_EQ(QPointF(loch->x, loch->y), QPointF(1, 0));
    EXPECT_EQ(QPointF(loch->x2, loch->y2), QPointF(41, 30));  // the second point moves along
    EXPECT_TRUE(key(Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_EQ(QPointF(loch->x, loch->y), QPointF(1, -1));
    EXPECT_TRUE(key(Qt::Key_Down, Qt::ShiftModifier));
    EXPECT_TRUE(key(Qt::Key_Left, Qt::ShiftModifier));
    EXPECT_EQ(item->rect, QRectF(0, 0, 99, 51));
    EXPECT_EQ(QSizeF(loch->b, loch->h), QSizeF(99, 51));
    EXPECT_EQ(item->pos(), QPointF(1, -1));
    // Each of the four changes marked once.
    EXPECT_EQ(dirty.size(), 4);
    for (const QList<int> &d : dirty)
        EXPECT_EQ(d, (QList<int>{1, 1, 1}));

    const KOLP_LOCH before = *loch;
    const auto unchanged = [&] {
        return loch->b == before.b && loch->h == before.h && loch->x == before.x &&
               loch->y == before.y && item->rect == QRectF(0, 0, before.b, before.h);
    };
    dirty.clear();
    loch->edgeBeamFlag[LOCH_EDGE_TOP] = 1;
    EXPECT_TRUE(key(Qt::Key_Right, Qt::ShiftModifier));
    EXPECT_TRUE(unchanged());
    loch->edgeBeamFlag[LOCH_EDGE_TOP] = 0;
    loch->shape = 1;
    EXPECT_TRUE(key(Qt::Key_Down, Qt::ShiftModifier));
    loch->shape = 0;
    EXPECT_TRUE(unchanged());
    loch->b = 1;
    item->setRect(QRectF(0, 0, 1, 51));
    EXPECT_TRUE(key(Qt::Key_Left, Qt::ShiftModifier));
    EXPECT_EQ(loch->b, 1.0);
    EXPECT_TRUE(dirty.isEmpty());
}

// The name goes to the clipboard HTML-escaped and comes back as it was.
TEST_F(OpeningFixture, ClipboardRoundTripKeepsTheName)
{
    make(0, 0, 100, 100);
    const QString name = QStringLiteral("a<b & \"c\" > &lt;");
    item->setName(name);
    item->setPos(QPointF(12, 34));
    item->setZValue(3);
    item->rect = QRectF(0, 0, 100, 50);
    item->brush = QBrush(Qt::white);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << *item;
    }
    {
        QDataStream raw(bytes);
        QString written;
        raw >> written;
        EXPECT_EQ(written, QStringLiteral("a&lt;b &amp; &quot;c&quot; &gt; &amp;lt;"));
    }
    LochRectItem copy(nullptr, QString(), QPointF(), QRectF(), nullptr);
    QString announced;
    QObject::connect(&copy, &ElementItemBase::NameChanged,
                     [&announced](const QString &n) { announced = n; });
    QDataStream in(bytes);
    in >> copy;
    EXPECT_EQ(copy.name, name);
    EXPECT_EQ(copy.toolTip(), name);
    EXPECT_EQ(announced, name);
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
    EXPECT_TRUE(keepPicture(img, "openings.png"));
}

} // namespace
