// The line support item: geometry, drawing, meta line, drag constraint, commit with the opening
// test in all four line directions, the axis arrow and the opening's test against line items.
#include "lineitemfixture.h"

#include "editor/contacttests.h"
#include "editor/displaysettings.h"

#include <QDataStream>

#include <cmath>

namespace {

using LineSupport = LineItemFixture;

const QColor bandColor(195, 170, 12, 150);

// True when the segment runs through the inside of the rectangle (its edges excluded).
bool crossesInside(const QRectF &r, const QPointF &a, const QPointF &b)
{
    const QRectF inner = r.adjusted(0.5, 0.5, -0.5, -0.5);
    for (int i = 0; i <= 400; ++i) {
        const QPointF p = a + (b - a) * (i / 400.0);
        if (inner.contains(p))
            return true;
    }
    return false;
}

TEST_F(LineSupport, GeometryOfALineEnteredRightToLeft)
{
    LineSupportItem *item = lineSupport(800, 300, 200, 100);
    EXPECT_EQ(item->pos(), QPointF(200, 100));
    EXPECT_DOUBLE_EQ(item->x1(), 800);
    EXPECT_DOUBLE_EQ(item->y1(), 300);
    EXPECT_DOUBLE_EQ(item->x2(), 200);
    EXPECT_DOUBLE_EQ(item->dx(), 600);
    EXPECT_DOUBLE_EQ(item->dy(), 200);
    EXPECT_EQ(item->line, QLineF(600, 200, 0, 0));
    EXPECT_EQ(item->boundingRect(), QRectF(-10, -10, 620, 220));
}

TEST_F(LineSupport, HorizontalShapeBandAndDefaults)
{
    LineSupportItem *item = lineSupport(0, 500, 1000, 500);
    // FemRand 10: the shape spans y +- 5 along the line.
    EXPECT_EQ(item->shape().boundingRect(), QRectF(0, -5, 1000, 10));
    item->setShapeMode(1);
    EXPECT_EQ(item->shape().boundingRect().height(), 0.0);
    item->setShapeMode(0);

    EXPECT_EQ(item->symbolSize, 50);
    EXPECT_EQ(item->fontSize, 1);
    RecordingDevice device;
    RecordingEngine *e = recordPaint(device, item);
    EXPECT_TRUE(e->texts.isEmpty());
    const auto circles = strokesWithBrush(*e, QColor(Qt::blue));
    ASSERT_EQ(circles.size(), 2);
    EXPECT_EQ(circles[0].path.boundingRect(), QRectF(-16, -16, 32, 32));
    EXPECT_EQ(circles[1].path.boundingRect(), QRectF(984, -16, 32, 32));
    const auto bands = strokesWithBrush(*e, bandColor);
    ASSERT_EQ(bands.size(), 1);
    EXPECT_EQ(bands[0].path.boundingRect(), QRectF(0, -50, 1000, 100));
}

TEST_F(LineSupport, MetaLineDrawsItsEffectivePieces)
{
    LochRectItem *o = opening(-200, -200, 400, 400);
    Q_UNUSED(o);
    struct Case {
        QLineF line;
        QList<QRectF> bands;
    } cases[] = {
        // Across one opening: a band on each side of it.
        {QLineF(-1000, 0, 1000, 0), {QRectF(0, -50, 800, 100), QRectF(1200, -50, 800, 100)}},
        // Wholly inside the opening: one band along the whole line.
        {QLineF(-100, 0, 100, 0), {QRectF(0, -50, 200, 100)}},
        // Beyond the wall edge: cut at the edge.
        {QLineF(2000, 500, 3000, 500), {QRectF(0, -50, 500, 100)}},
    };
    for (const Case &c : cases) {
        LineSupportItem *item =
            lineSupport(c.line.x1(), c.line.y1(), c.line.x2(), c.line.y2(), nullptr, 1);
        RecordingDevice device;
        RecordingEngine *e = recordPaint(device, item, true);
        EXPECT_EQ(bandRects(*e, bandColor), c.bands) << c.line.x1();
        // The dark-green line and both end circles cover the whole line.
        const auto circles = strokesWithBrush(*e, QColor(Qt::blue));
        ASSERT_EQ(circles.size(), 2);
        EXPECT_EQ(circles[1].path.boundingRect().center().x(), c.line.length());
        bool wholeLine = false;
        for (const auto &s : e->strokes)
            wholeLine |= s.pen.color() == QColor(Qt::darkGreen) && s.pen.widthF() == 9.0 &&
                         s.path.boundingRect().width() == c.line.length();
        EXPECT_TRUE(wholeLine);
        // Selected: four sides and two diagonals of the band around the whole line.
        int frame = 0;
        for (const auto &s : e->strokes)
            frame += s.pen.style() == Qt::DotLine;
        EXPECT_EQ(frame, 6);
        delete item;
    }
}

TEST_F(LineSupport, DragIsConstrainedOnARectangularWallOnly)
{
    KOLP_LINESUPPORT *r = nullptr;
    LineSupportItem *item = lineSupport(0, 0, 1000, 0, &r);
    item->setPos(2000, 0);  // the end would pass the right edge at 2500
    EXPECT_EQ(item->pos(), QPointF(1500, 0));
    EXPECT_DOUBLE_EQ(item->x2(), 2500);
    item->setPos(-2450, 0);  // closer to the left edge than the margin of 100
    EXPECT_EQ(item->pos(), QPointF(-2400, 0));
    item->setPos(10.4, 20.6);
    item->moveTo(item->pos());
    EXPECT_EQ(QLineF(r->x1, r->y1, r->x2, r->y2), QLineF(10, 21, 1010, 21));

    item->metaLine = 1;
    item->setPos(2000, 0);
    EXPECT_EQ(item->pos(), QPointF(2000, 0));
    item->metaLine = 0;
    wand.shape = 1;
    item->setPos(2200, 0);
    EXPECT_EQ(item->pos(), QPointF(2200, 0));
}

// The line moved into an opening stops at the opening's edge, whichever end was entered first;
// for the line entered from its top-left end the position is the one of the plain segment test.
TEST_F(LineSupport, CommitStopsAMovedLineAtAnOpeningInEveryDirection)
{
    const QRectF hole(0, -200, 400, 400);
    LochRectItem *o = opening(hole.x(), hole.y(), hole.width(), hole.height());
    struct Case {
        QPointF a, b;
        QPointF moved{-250, -100};  // the moved line runs 150 into the opening
    } cases[] = {
        {{-1000, -100}, {-600, 100}},  // top-left to bottom-right
        {{-600, 100}, {-1000, -100}},  // bottom-right to top-left
        {{-1000, 100}, {-600, -100}},  // bottom-left to top-right
        {{-600, -100}, {-1000, 100}},  // top-right to bottom-left
        {{-1000, 0}, {-600, 0}},
        {{-600, 0}, {-1000, 0}},
        // vertical and steep, moved across the opening's top and bottom edges
        {{-800, -300}, {-800, 300}, {100, -300}},
        {{-800, 300}, {-800, -300}, {300, -300}},
        {{-850, -300}, {-750, 300}, {100, -300}},
    };
    for (const Case &c : cases) {
        KOLP_LINESUPPORT *r = nullptr;
        LineSupportItem *item = lineSupport(c.a.x(), c.a.y(), c.b.x(), c.b.y(), &r);
        item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        item->setPos(c.moved);
        item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
        const QPointF proposed = item->pos();
        QPointF p = proposed;
        QString name;
        int type = 0;
        ASSERT_TRUE(item->checkCollision(p, &name, &type)) << c.a.x() << "," << c.a.y();
        EXPECT_EQ(type, LochRectItemType);
        EXPECT_EQ(name, QStringLiteral("Öffnung 1"));
        item->moveTo(proposed);
        EXPECT_EQ(item->pos(), p);
        const QPointF A(r->x1, r->y1), B(r->x2, r->y2);
        EXPECT_FALSE(crossesInside(hole, A, B)) << c.a.x() << "," << c.a.y() << " -> " << A.x()
                                                << "," << A.y() << " " << B.x() << "," << B.y();
        // The line keeps its direction and length.
        EXPECT_EQ(B - A, c.b - c.a);
        // A line that starts at its top-left end: the plain segment test of the contact rules gives the same.
        if (c.a.x() <= c.b.x() && c.a.y() <= c.b.y()) {
            QPointF q = proposed;
            segmentOpeningContact(*o, c.a, c.b, q, c.b + (proposed - c.a));
            EXPECT_EQ(q, p);
        }
        delete item;
    }
}

TEST_F(LineSupport, DrawAxisArrow)
{
    drawAxisArrow(nullptr, 0, 0, 0, 10, 1, 10, QStringLiteral("l"));
    RecordingDevice device;
    {
        QPainter painter(&device);
        drawAxisArrow(&painter, 0, 0, 0, 10, 2, 10, QStringLiteral("l"));
    }
    const RecordingEngine &e = device.engine;
    ASSERT_GE(e.strokes.size(), 2);
    const QList<QPointF> head = pathPoints(e.strokes[0].path);
    ASSERT_GE(head.size(), 3);
    EXPECT_EQ(head[0], QPointF(120, 0));  // tip at 12 t along the angle
    // Barbs of length 2.4 t, 18 degrees off the shaft (whole numbers: within one degree).
    for (const QPointF &barb : {head[1], head[2]}) {
        const QLineF b(head[0], barb);
        EXPECT_NEAR(b.length(), 24, 1.5);
        const double off = std::fabs(QLineF(head[0], QPointF(0, 0)).angleTo(b));
        EXPECT_NEAR(std::min(off, 360 - off), 18, 1.0);
    }
    EXPECT_EQ(e.texts, QStringList{QStringLiteral("l")});
}

TEST_F(LineSupport, ClipboardKeepsTheNameAndLine)
{
    LineSupportItem *item = lineSupport(800, 300, 200, 100);
    item->setName(QStringLiteral("A & <B>"));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << *item;
    }
    LineSupportItem *copy = lineSupport(0, 0, 10, 0);
    QDataStream in(bytes);
    in >> *copy;
    EXPECT_EQ(copy->name, QStringLiteral("A & <B>"));
    EXPECT_EQ(copy->pos(), QPointF(200, 100));
    EXPECT_EQ(copy->line, item->line);
}

// Moving an opening onto line items: a horizontal line support stops it at the line; a meta
// support is passed over.
TEST_F(LineSupport, OpeningStopsAtALineSupport)
{
    LineSupportItem *item = lineSupport(-150, 0, 150, 0);
    LochRectItem *o = opening(-200, 500, 400, 400);
    // Proposed 20 above the line: the line lies nearest the top edge (code 0) and the opening
    // stops with that edge on the line.
    QPointF p(-200, -20);
    QString name;
    int type = 0;
    ASSERT_TRUE(o->checkCollision(&p, &name, &type));
    EXPECT_EQ(type, LineSupportItemType);
    EXPECT_EQ(name, QStringLiteral("Lagerlinie 1"));
    EXPECT_EQ(p, QPointF(-200, 0));

    item->metaLine = 1;
    p = QPointF(-200, -20);
    EXPECT_FALSE(o->checkCollision(&p, nullptr, nullptr));
}

// An opening proposed across a line support that runs through two opposite edges (both ends of
// the line outside the opening) is stopped with its nearer edge on the line, however far it
// comes from. By hand, opening 400 x 400 across the line y = 0: the line meets the left and
// right edges at (-200, 0) and (200, 0), nearer the top edge (corner code 5): X = p.x + w -
// min x = 400, Y = max y - p.y = 100, so y = max y = 0. The vertical line x = 0 meets the top
// and bottom edges (code 7): X = max x - p.x = 100, Y = p.y + h - min y = 400, so x = X + min x
// = 100.
TEST_F(LineSupport, OpeningAcrossALineSupportFromEdgeToEdgeIsStopped)
{
    struct Case {
        QLineF line;
        QPointF current, proposed, expected;
    } cases[] = {
        {QLineF(-1000, 0, 1000, 0), {-200, 500}, {-200, -100}, {-200, 0}},
        {QLineF(1000, 0, -1000, 0), {-200, 500}, {-200, -100}, {-200, 0}},
        {QLineF(0, -1000, 0, 1000), {-900, -200}, {-100, -200}, {100, -200}},
        {QLineF(0, 1000, 0, -1000), {900, -200}, {-100, -200}, {100, -200}},
    };
    for (const Case &c : cases) {
        LineSupportItem *item = lineSupport(c.line.x1(), c.line.y1(), c.line.x2(), c.line.y2());
        LochRectItem *o = opening(c.current.x(), c.current.y(), 400, 400);
        QPointF p = c.proposed;
        QString name;
        int type = 0;
        EXPECT_TRUE(o->checkCollision(&p, &name, &type)) << c.line.x1() << "," << c.line.y1();
        EXPECT_EQ(type, LineSupportItemType);
        EXPECT_EQ(name, QStringLiteral("Lagerlinie 1"));
        EXPECT_EQ(p, c.expected) << c.line.x1() << "," << c.line.y1();
        EXPECT_FALSE(crossesInside(QRectF(p, QSizeF(400, 400)), c.line.p1(), c.line.p2()));
        // The opening moved there stands clear of the line and finds no further contact.
        o->moveTo(c.proposed);
        EXPECT_EQ(o->pos(), c.expected);
        QPointF again = o->pos();
        EXPECT_FALSE(o->checkCollision(&again, nullptr, nullptr));
        delete o;
        delete item;
    }
}

} // namespace

namespace {

// Labels and local axes follow the display switches; font value below 4 draws no label.
TEST_F(LineSupport, LabelsAndAxesFollowTheDisplaySettings)
{
    const DARSTELLUNG_DATA saved = displaySettings;
    displaySettings.show_xy[DK_LINESUPPORT] = 1;
    displaySettings.show_name[DK_LINESUPPORT] = 1;
    displaySettings.kos_objects_on = 1;
    LineSupportItem *item = lineSupport(800, 300, 200, 100);
    item->setName(QStringLiteral("L1"));
    RecordingDevice device;
    const QStringList texts = recordPaint(device, item)->texts;
    displaySettings = saved;
    EXPECT_EQ(texts, (QStringList{QStringLiteral(" (800/300)"), QStringLiteral(" (200/100)"),
                                  QStringLiteral("L1"), QStringLiteral("l"),
                                  QStringLiteral("m")}));
    item->fontSize = 0;
    RecordingDevice again;
    EXPECT_TRUE(recordPaint(again, item)->texts.isEmpty());
}

} // namespace

