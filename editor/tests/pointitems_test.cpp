// The point-like items on a rectangular wall: the position filter, write-back, the push-out
// from openings (and the opening's own push-out against supports and loads), the clipboard
// stream, the shared members of the load items, and the drawing of supports and loads against
// hand values.
#include "pointitemfixture.h"

#include "editor/displaysettings.h"
#include "editor/itemsymbols.h"
#include "testdata/support/keptpictures.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsView>
#include <QImage>
#include <QSignalSpy>

#include <cmath>

namespace {

using PointItems = PointItemFixture;

// The x a proposed position at R.left + dx ends at (y inside the wall).
double filteredX(QGraphicsItem *item, double x)
{
    item->setPos(x, 0);
    return item->pos().x();
}

} // namespace

TEST_F(PointItems, PositionFilterOnRectangularWall)
{
    for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(support(0, 0)),
                                static_cast<QGraphicsItem *>(load(0, 0))}) {
        const double left = wall->boundingRect().left();
        struct Case {
            double dx, expectedDx;
        } cases[] = {{5, 5}, {50, 100}, {150, 150}, {-20, 0}};
        for (const Case &c : cases)
            EXPECT_EQ(filteredX(item, left + c.dx), qRound(left + c.expectedDx))
                << item->type() << " dx " << c.dx;
        // The right edge: at most 1 inside the rectangle.
        const double right = wall->boundingRect().right();
        EXPECT_EQ(filteredX(item, right + 30), qRound(right) - 1);
        // Inside, a fractional position is rounded, halves upward.
        EXPECT_EQ(filteredX(item, 10.5), 11.0);
        EXPECT_EQ(filteredX(item, -10.5), -10.0);
    }
}

// A move changes no record: neither kind announces it, on a polygonal wall or a rectangular one
// (the release that writes the record does, when it changed it).
TEST_F(PointItems, PolygonWallIsNotFilteredAndMovesAnnounceNothing)
{
    wand.shape = 1;
    PointSupportItem *s = support(0, 0);
    SingleLoadItem *l = load(0, 0);
    QSignalSpy supportDirty(s, &ElementItemBase::dirty);
    QSignalSpy loadDirty(l, &ElementItemBase::dirty);
    const double outside = wall->boundingRect().left() - 20.7;
    s->setPos(outside, 3.3);
    l->setPos(outside, 3.3);
    EXPECT_EQ(s->pos(), QPointF(outside, 3.3));
    EXPECT_EQ(l->pos(), QPointF(outside, 3.3));
    EXPECT_EQ(supportDirty.count(), 0);
    EXPECT_EQ(loadDirty.count(), 0);

    wand.shape = 0;
    s->setPos(0, 0);
    l->setPos(0, 0);
    EXPECT_EQ(supportDirty.count(), 0);
    EXPECT_EQ(loadDirty.count(), 0);
}

TEST_F(PointItems, StorePositionWritesTheRecordAndItemsWithoutRecordDoNothing)
{
    KOLP_POINTSUPPORT *r = nullptr;
    PointSupportItem *s = support(300, 200, &r);
    s->setPos(420.4, 210);
    EXPECT_DOUBLE_EQ(r->x, 300);
    s->storePosition();
    EXPECT_DOUBLE_EQ(r->x, 420);
    EXPECT_DOUBLE_EQ(r->y, 210);

    auto *bare = new SingleLoadItem(wall, QStringLiteral("x"), 10, 20, 0, 0, 0, 0, 0, 0, &scene);
    bare->storePosition();
    EXPECT_EQ(bare->dataRecord(), nullptr);
    EXPECT_EQ(bare->pos(), QPointF(10, 20));
    LochRectItem *round = opening(-500, -500, 200, 200, 1);
    QPointF p = round->pos();
    EXPECT_EQ(bare->checkCollision(p, 0, nullptr, nullptr), 0);
}

TEST_F(PointItems, DroppedIntoRectangularOpeningLeavesAcrossTheNearestEdge)
{
    struct Case {
        QRectF opening;
        QPointF drop, expected;
    } cases[] = {
        // 10 from the X side, 40 from the others: 2 mm left of X.
        {{1000, 500, 50, 80}, {1010, 540}, {998, 540}},
        // 30 from the X and the Y side (a tie), 50 from the others: 2 mm above Y.
        {{1000, 500, 80, 80}, {1030, 530}, {1030, 498}},
        // 30 from the left edge, 50 from the others: 2 mm left.
        {{1000, 500, 80, 100}, {1030, 550}, {998, 550}},
        // As far from the left as from the right edge: to the left.
        {{1000, 500, 100, 200}, {1050, 600}, {998, 600}},
        // Near the right and the bottom edge.
        {{1000, 500, 100, 100}, {1095, 560}, {1102, 560}},
        {{1000, 500, 100, 100}, {1040, 597}, {1040, 602}},
        // Less than a whole millimetre inside: no collision.
        {{1000, 500, 100, 100}, {1000, 550}, {1000, 550}},
    };
    for (const Case &c : cases) {
        LochRectItem *hole = opening(c.opening.x(), c.opening.y(), c.opening.width(),
                                     c.opening.height());
        for (PointElementItem *item : {static_cast<PointElementItem *>(support(0, 0)),
                                       static_cast<PointElementItem *>(load(0, 0))}) {
            item->setPos(c.drop);
            EXPECT_EQ(item->pos(), c.expected) << item->type() << " " << c.drop.x();
            delete item;
        }
        delete hole;
    }
    // Truncation: 0.9 inside the left edge counts as on it.
    LochRectItem *hole = opening(1000, 500, 100, 100);
    PointSupportItem *s = support(0, 0);
    QPointF p(1000.9, 550);
    EXPECT_EQ(s->checkCollision(p, 1, nullptr, nullptr), 0);
    EXPECT_EQ(p, QPointF(1000.9, 550));
    delete hole;
}

TEST_F(PointItems, CollisionTestReportsTheOpeningAndNeverMovesTheItem)
{
    opening(1000, 500, 100, 100);
    SingleLoadItem *l = load(0, 0);
    QPointF p(1010, 550);
    QString name;
    int type = 0;
    EXPECT_TRUE(l->checkCollision(p, 1, &name, &type));
    EXPECT_EQ(p, QPointF(998, 550));
    EXPECT_EQ(name, QStringLiteral("Öffnung 1"));
    EXPECT_EQ(type, LochRectItemType);
    EXPECT_EQ(l->pos(), QPointF(0, 0));
}

TEST_F(PointItems, DroppedIntoCircularOpeningReturnsToTheRecordPosition)
{
    // A circle of diameter 200 around (-500, -500).
    opening(-500, -500, 200, 200, 1);
    PointSupportItem *s = support(300, 200);
    SingleLoadItem *l = load(-300, 200);
    s->setPos(-520, -480);
    l->setPos(-520, -480);
    EXPECT_EQ(s->pos(), QPointF(300, 200));
    EXPECT_EQ(l->pos(), QPointF(-300, 200));
    s->setPos(-700, -700);  // outside the circle, inside its square
    EXPECT_EQ(s->pos(), QPointF(-700, -700));
}

TEST_F(PointItems, MovingAnOpeningOntoASupportOrLoadPushesTheOpening)
{
    for (int kind = 0; kind < 2; ++kind) {
        QGraphicsItem *partner = kind == 0 ? static_cast<QGraphicsItem *>(support(30, 5))
                                           : static_cast<QGraphicsItem *>(load(30, 5));
        LochRectItem *hole = opening(-1000, -1000, 100, 50);
        hole->setPos(0, 0);
        EXPECT_EQ(hole->pos(), QPointF(0, 7)) << kind;
        QPointF p(0, 0);
        QString name;
        int type = 0;
        EXPECT_TRUE(hole->checkCollision(&p, &name, &type));
        EXPECT_EQ(type, partner->type());
        EXPECT_EQ(name, kind == 0 ? QStringLiteral("Lagerpunkt 1") : QStringLiteral("Einzellast 1"));
        delete hole;
        delete partner;
    }
}

TEST_F(PointItems, ClipboardStreamsInFieldOrderAndKeepTheName)
{
    PointSupportItem *s = support(100, 200);
    s->angle = 30;
    s->setName(QStringLiteral("A & B <1>"));
    s->setZValue(4);
    SingleLoadItem *l = load(-100, 50);
    l->Fx = 1.5;
    l->Fy = -2;
    l->Mz = 3;
    l->setName(QStringLiteral("Last \"&\""));

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << *s << *l;
    }
    {
        // Field order: escaped name, position, z, then the kind's fields.
        QDataStream in(bytes);
        QString name;
        QPointF pos;
        double z = 0, angle = 0, fx = 0, fy = 0, mz = 0;
        in >> name >> pos >> z >> angle;
        EXPECT_EQ(name, QStringLiteral("A &amp; B &lt;1&gt;"));
        EXPECT_EQ(pos, QPointF(100, 200));
        EXPECT_EQ(z, 4.0);
        EXPECT_EQ(angle, 30.0);
        in >> name >> pos >> z >> fx >> fy >> mz;
        EXPECT_EQ(name, QStringLiteral("Last &quot;&amp;&quot;"));
        EXPECT_EQ(pos, QPointF(-100, 50));
        EXPECT_EQ((QList<double>{fx, fy, mz}), (QList<double>{1.5, -2, 3}));
        EXPECT_TRUE(in.atEnd());
    }
    // Pasted copies: the name unchanged, the position through the filter (outside -> edge).
    auto *s2 = new PointSupportItem(wall, QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0, &scene);
    auto *l2 = new SingleLoadItem(wall, QString(), 0, 0, 0, 0, 0, 0, 0, 0, &scene);
    QSignalSpy named(l2, &ElementItemBase::NameChanged);
    QDataStream in(bytes);
    in >> *s2 >> *l2;
    EXPECT_EQ(s2->name, QStringLiteral("A & B <1>"));
    EXPECT_EQ(s2->toolTip(), QStringLiteral("A & B <1>"));
    EXPECT_EQ(s2->angle, 30.0);
    EXPECT_EQ(s2->pos(), QPointF(100, 200));
    EXPECT_EQ(s2->zValue(), 4.0);
    EXPECT_EQ(l2->name, QStringLiteral("Last \"&\""));
    EXPECT_EQ(l2->toolTip(), QString());
    ASSERT_EQ(named.count(), 1);
    EXPECT_EQ(named.at(0).at(0).toString(), QStringLiteral("Last \"&\""));
    EXPECT_EQ(l2->Fx, 1.5);
    EXPECT_EQ(l2->Mz, 3.0);

    // A pasted position outside the wall goes onto its edge.
    QByteArray far;
    {
        QDataStream out(&far, QIODevice::WriteOnly);
        writeItemStreamHead(out, QStringLiteral("x"), QPointF(9000, 0), 0);
        out << 0.0;
    }
    QDataStream farIn(far);
    farIn >> *s2;
    EXPECT_EQ(s2->pos(), QPointF(qRound(wall->boundingRect().right()) - 1, 0));
}

TEST_F(PointItems, SharedMembersOfTheLoadAndDetailPointItems)
{
    const struct {
        int code, expected;
    } codes[] = {{LineLoadItemType, 65544},        {SingleLoadItemType, 65550},
                 {DetailPointAreaItemType, 65555}, {DetailPointBeamItemType, 65556},
                 {AreaLoadItemType, 65557},        {PartLoadItemType, 65558},
                 {DetailPointVerfItemType, 65561}, {PointSupportItemType, 65551}};
    for (const auto &c : codes)
        EXPECT_EQ(c.code, c.expected);

    KOLP_SINGLELOAD *r = nullptr;
    SingleLoadItem *l = load(0, 0, &r);
    r->fx = 5.0;
    PointSupportItem *s = support(50, 50);
    EXPECT_EQ(l->type(), 65550);
    EXPECT_EQ(s->type(), 65551);
    EXPECT_EQ(int(l->flags()), 2055);
    EXPECT_EQ(int(s->flags()), 2055);
    EXPECT_EQ(l->getFemRand(), 10);
    EXPECT_EQ(l->getId(), -1);
    EXPECT_EQ(l->boundingRect(), QRectF(-10, -10, 20, 20));
    l->setShapeMode(1);
    EXPECT_TRUE(l->shape().boundingRect().isEmpty());
    EXPECT_EQ(s->shape().boundingRect(), QRectF(-10, -10, 20, 20));

    // Hover over and off: the cursor that was active before comes back.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
    scene.sendEvent(l, &enter);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    QGraphicsSceneHoverEvent leave(QEvent::GraphicsSceneHoverLeave);
    scene.sendEvent(l, &leave);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QApplication::restoreOverrideCursor();

    // Destroying the item leaves record and tree node alone.
    KOLP_TreeItem *n = l->treeItem;
    delete l;
    EXPECT_EQ(variantPointer(n->data(RecordRole)), r);
    EXPECT_EQ(r->fx, 5.0);
}

// Support symbols (s = 100).

namespace {

struct SymbolCase : PointItemFixture {
    PointSupportItem *symbolItem(int cX, int cY, int cMz, int cZ)
    {
        return new PointSupportItem(wall, QStringLiteral("L"), 0, 0, 0, cX, cY, cMz, cZ, 0, 0,
                                    &scene);
    }
    static void expectPoint(const QPointF &p, double x, double y)
    {
        EXPECT_NEAR(p.x(), x, 0.01);
        EXPECT_NEAR(p.y(), y, 0.01);
    }
};

} // namespace

TEST_F(SymbolCase, BearingTriangleBothFixedPointsDown)
{
    RecordingDevice dev;
    PointSupportItem *item = symbolItem(1, 1, 0, 0);
    ASSERT_EQ(item->symbolSize, 100);
    RecordingEngine *e = recordPaint(dev, item);
    ASSERT_EQ(e->strokes.size(), 2);  // triangle, dot
    const QList<QPointF> t = pathPoints(e->strokes[0].path);
    ASSERT_EQ(t.size(), 4);  // closed triangle, no roller line
    expectPoint(t[0], 0, 0);
    expectPoint(t[1], -62.349, 78.183);
    expectPoint(t[2], 62.349, 78.183);
    EXPECT_EQ(e->strokes[0].pen.color(), QColor(Qt::darkGreen));
    EXPECT_EQ(e->strokes[0].pen.widthF(), 4.0);
    // The dot: r = s / 6 = 16 (whole numbers), filled dark green.
    EXPECT_EQ(e->strokes[1].path.boundingRect(), QRectF(-16, -16, 32, 32));
    EXPECT_EQ(e->strokes[1].brush.color(), QColor(Qt::darkGreen));
}

TEST_F(SymbolCase, XFixedOnlyLiesOnItsSideWithRoller)
{
    RecordingDevice dev;
    RecordingEngine *e = recordPaint(dev, symbolItem(1, 0, 0, 0));
    const QList<QPointF> t = pathPoints(e->strokes[0].path);
    ASSERT_EQ(t.size(), 6);
    expectPoint(t[1], -78.183, -62.349);
    expectPoint(t[2], -78.183, 62.349);
    expectPoint(t[4], -98.183, -62.349);
    expectPoint(t[5], -98.183, 62.349);

    // Rotation fixed too: stem to the base's midpoint and the base, roller line.
    const QPainterPath tee = drawBearingSymbol(nullptr, QPointF(0, 0), 0, false, true, 100, 1.4);
    EXPECT_NEAR(tee.boundingRect().left(), -98.183, 0.01);
    EXPECT_NEAR(tee.boundingRect().right(), 0, 0.01);
}

TEST_F(SymbolCase, SpringAlongX)
{
    RecordingDevice dev;
    RecordingEngine *e = recordPaint(dev, symbolItem(2, 0, 0, 0));
    ASSERT_EQ(e->strokes.size(), 2);
    const QList<QPointF> p = pathPoints(e->strokes[0].path);
    ASSERT_EQ(p.size(), 14);
    expectPoint(p[0], 0, 0);
    expectPoint(p[1], 40, 0);
    expectPoint(p[2], 47.5, 25);
    expectPoint(p[3], 62.5, -25);
    expectPoint(p[9], 152.5, -25);
    expectPoint(p[10], 167.5, 0);
    expectPoint(p[11], 200, 0);
    expectPoint(p[12], 200, -25);
    expectPoint(p[13], 200, 25);
}

// A support turned by the toolbox draws its springs along its turned axes, as its fixed
// directions are drawn and as the analysis holds them: turned by 90 degrees the x spring runs
// along +y and the y spring along -x (the scene's turn maps (1, 0) to (0, 1)).
TEST_F(SymbolCase, SpringsTurnWithTheSupport)
{
    struct Case {
        int cX, cY;
        double endX, endY;  // the spring's far end (length 2 s = 200)
    };
    for (const Case &c : {Case{2, 0, 0, 200}, Case{0, 2, -200, 0}}) {
        SCOPED_TRACE(c.cX);
        RecordingDevice dev;
        auto *item = new PointSupportItem(wall, QStringLiteral("L"), 0, 0, 90, c.cX, c.cY, 0, 0,
                                          0, 0, &scene);
        RecordingEngine *e = recordPaint(dev, item);
        ASSERT_EQ(e->strokes.size(), 2);
        const QList<QPointF> p = pathPoints(e->strokes[0].path);
        ASSERT_EQ(p.size(), 14);
        expectPoint(p[0], 0, 0);
        expectPoint(p[11], c.endX, c.endY);
    }
    // A picture: x held, x spring, y spring, each unturned and turned by 90 and by 30 degrees.
    const struct {
        int cX, cY;
    } kinds[] = {{1, 0}, {2, 0}, {0, 2}};
    for (int k = 0; k < 3; ++k)
        for (int t = 0; t < 3; ++t)
            new PointSupportItem(wall, QStringLiteral("%1°").arg(t == 0 ? 0 : t == 1 ? 90 : 30),
                                 -600 + 600 * t, -400 + 400 * k, t == 0 ? 0 : t == 1 ? 90 : 30,
                                 kinds[k].cX, kinds[k].cY, 0, 0, 0, 0, &scene);
    QImage image(900, 600, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(), QRectF(-900, -600, 1800, 1200));
    painter.end();
    EXPECT_TRUE(keepPicture(image, "pointsupports_turned.png"));
}

TEST_F(SymbolCase, ClampDrawnThreeTimesWithTwoSpringsAndFixedRotation)
{
    RecordingDevice dev;
    RecordingEngine *e = recordPaint(dev, symbolItem(2, 2, 1, 0), true);
    const QRectF clampBox(-30, -30, 130, 130);
    QList<double> clampPenWidths;
    for (const auto &s : e->strokes)
        if (s.path.boundingRect() == clampBox)
            clampPenWidths.append(s.pen.widthF());
    // First pen (selected: 4 dashed), then twice the spring pen (selected: 3 dashed).
    EXPECT_EQ(clampPenWidths, (QList<double>{4.0, 3.0, 3.0}));
    EXPECT_EQ(e->strokes[0].pen.style(), Qt::DashLine);
}

TEST_F(SymbolCase, PlateFixedZIsABlackCircleAlsoWhenSelected)
{
    calc_mode = CALC_PLATTE;
    RecordingDevice dev;
    RecordingEngine *e = recordPaint(dev, symbolItem(1, 1, 1, 1), true);
    ASSERT_EQ(e->strokes.size(), 2);  // circle, dot: nothing of the plane
    EXPECT_EQ(e->strokes[0].path.boundingRect(), QRectF(-25, -25, 50, 50));
    EXPECT_EQ(e->strokes[0].pen.color(), QColor(Qt::black));
    EXPECT_EQ(e->strokes[0].pen.style(), Qt::SolidLine);
    EXPECT_EQ(e->strokes[0].pen.widthF(), 4.0);
}

TEST_F(SymbolCase, LabelsFollowTheSwitchesAndVanishAtFontSizeZero)
{
    displaySettings.show_xy[DK_POINTSUPPORT] = 1;
    displaySettings.show_name[DK_POINTSUPPORT] = 1;
    PointSupportItem *item = symbolItem(0, 0, 0, 0);
    item->setPos(1500.4, 700);
    {
        RecordingDevice dev;
        EXPECT_EQ(recordPaint(dev, item)->texts,
                  (QStringList{QStringLiteral(" (1500/700)"), QStringLiteral("L")}));
    }
    displaySettings.font_size[DK_POINTSUPPORT] = 3;  // 0.25 * 3 -> 0
    PointSupportItem *small = symbolItem(0, 0, 0, 0);
    displaySettings.font_size[DK_POINTSUPPORT] = 5;
    EXPECT_EQ(small->fontSize, 0);
    RecordingDevice dev;
    EXPECT_TRUE(recordPaint(dev, small)->texts.isEmpty());
    displaySettings.show_xy[DK_POINTSUPPORT] = 0;
    displaySettings.show_name[DK_POINTSUPPORT] = 0;
}

// Single load symbols (S = 12 from the default setting 50).

TEST_F(PointItems, SingleLoadArrowTipAtThePoint)
{
    auto *l = new SingleLoadItem(wall, QStringLiteral("E"), 0, 0, 5, 0, 0, 0, 0, 0, &scene);
    ASSERT_EQ(l->symbolSize, 12);
    RecordingDevice dev;
    RecordingEngine *e = recordPaint(dev, l);
    ASSERT_EQ(e->strokes.size(), 3);  // head, line, dot
    const QList<QPointF> head = pathPoints(e->strokes[0].path);
    EXPECT_EQ(head[0], QPointF(0, 0));
    // Sides of 2S at 18 degrees towards -x.
    EXPECT_NEAR(head[1].x(), -24 * std::cos(M_PI / 10), 1e-9);
    EXPECT_NEAR(std::fabs(head[1].y()), 24 * std::sin(M_PI / 10), 1e-9);
    EXPECT_EQ(e->strokes[1].path.boundingRect(), QRectF(-60, 0, 60, 0));
    EXPECT_EQ(e->strokes[0].pen.color(), QColor(Qt::red));
    EXPECT_EQ(e->strokes[0].pen.widthF(), 6.0);
    EXPECT_EQ(e->strokes[2].path.boundingRect(), QRectF(-4, -4, 8, 8));
}

TEST_F(PointItems, SingleLoadMomentArcRunsWithItsSign)
{
    for (double mz : {-2.0, 2.0}) {
        auto *l = new SingleLoadItem(wall, QStringLiteral("E"), 0, 0, 0, 0, mz, 0, 0, 0, &scene);
        RecordingDevice dev;
        RecordingEngine *e = recordPaint(dev, l);
        ASSERT_EQ(e->strokes.size(), 2);
        const QPainterPath &arc = e->strokes[0].path;
        // r = 4S = 48: from 3 o'clock (24, 0) ...
        EXPECT_EQ(QPointF(arc.elementAt(0)), QPointF(24, 0));
        // ... a quarter turn later at 6 o'clock (clockwise on the screen) or at 12 o'clock.
        EXPECT_NEAR(QPointF(arc.elementAt(3)).x(), 0, 1e-9);
        EXPECT_NEAR(QPointF(arc.elementAt(3)).y(), mz < 0 ? 24 : -24, 1e-9);
        // The head's tip: 12 o'clock for -2, 6 o'clock for +2.
        int tip = -1;
        for (int i = 1; i < arc.elementCount(); ++i)
            if (arc.elementAt(i).isMoveTo())
                tip = i;
        ASSERT_GT(tip, 0);
        const QPointF q = arc.elementAt(tip);
        EXPECT_NEAR(q.x(), 0, 1e-9);
        EXPECT_NEAR(q.y(), mz < 0 ? -24 : 24, 1e-9);
        delete l;
    }
}

TEST_F(PointItems, SingleLoadPlateCircleAndSmallValuesDrawNothing)
{
    calc_mode = CALC_PLATTE;
    auto *l = new SingleLoadItem(wall, QStringLiteral("E"), 0, 0, 5, 5, 3, 5, 0, 0, &scene);
    RecordingDevice dev;
    RecordingEngine *e = recordPaint(dev, l);
    ASSERT_EQ(e->strokes.size(), 2);  // circle, dot
    EXPECT_EQ(e->strokes[0].path.boundingRect(), QRectF(-60, -60, 120, 120));

    calc_mode = CALC_FALTWERK;
    auto *small = new SingleLoadItem(wall, QStringLiteral("E"), 0, 0, 0.9, -0.9, 0, 0, 0.4, -0.4,
                                     &scene);
    RecordingDevice dev2;
    EXPECT_EQ(recordPaint(dev2, small)->strokes.size(), 1);  // the dot
    auto *moments = new SingleLoadItem(wall, QStringLiteral("E"), 0, 0, 0, 0, 0, 0, 0.5, 1,
                                       &scene);
    RecordingDevice dev3;
    RecordingEngine *m = recordPaint(dev3, moments);
    ASSERT_EQ(m->strokes.size(), 5);  // two heads and a line each, dot
    // Mx = 0.5: line to -4S*0.5 = -24, heads of 4S = 48 with tips at 0 and -48.
    EXPECT_EQ(m->strokes[1].path.boundingRect(), QRectF(-24, 0, 24, 0));
    EXPECT_EQ(QPointF(m->strokes[0].path.elementAt(0)), QPointF(0, 0));
    // The second tip lies 4S = 48 from the point, its sides open back towards the line's end.
    EXPECT_EQ(m->strokes[0].path.boundingRect().left(), -48.0);
}

TEST_F(PointItems, PictureOfTheItemsInTheScene)
{
    displaySettings.show_name[DK_POINTSUPPORT] = 1;
    displaySettings.show_xy[DK_POINTLOAD] = 1;
    calc_mode = CALC_FALTWERK;
    opening(-300, -150, 500, 300);
    const struct {
        double x, y;
        int cX, cY, cMz, cZ;
    } supports[] = {{-900, 400, 1, 1, 0, 0}, {-550, 400, 1, 0, 0, 1}, {-150, 400, 2, 2, 1, 0},
                    {400, 400, 0, 1, 1, 2},  {750, 400, 0, 0, 2, 0}};
    for (const auto &s : supports)
        new PointSupportItem(wall, QStringLiteral("Lager"), s.x, s.y, 0, s.cX, s.cY, s.cMz, s.cZ,
                             0, 0, &scene);
    auto *a = new SingleLoadItem(wall, QStringLiteral("F1"), -800, -350, 5, 3, 0, 0, 0, 0, &scene);
    new SingleLoadItem(wall, QStringLiteral("F2"), -300, -350, 0, 0, -2, 3, 1, 0, &scene);
    new SingleLoadItem(wall, QStringLiteral("F3"), 200, -350, -4, 0, 2, 0, 0, 2, &scene);
    new SingleLoadItem(wall, QStringLiteral("F4"), 700, -350, 0, -6, 0, -2, 0, 0, &scene);
    a->setSelected(true);
    QImage image(1000, 600, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(), QRectF(-1000, -600, 2000, 1200));
    painter.end();
    EXPECT_TRUE(keepPicture(image, "pointitems.png"));
    displaySettings.show_name[DK_POINTSUPPORT] = 0;
    displaySettings.show_xy[DK_POINTLOAD] = 0;
}
