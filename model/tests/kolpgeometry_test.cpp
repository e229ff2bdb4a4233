// Geometry of the element records, checked against hand-worked figures: opening and partial-load
// outlines, the arcs of segment openings, wall extents, load ordinates, polar conversion, the
// wall outline with edge openings cut away, offsets and the trimming of a beam's detail points.
#include "model/kolpgeometry.h"

#include "fe/idgroup.h"

#include "model/kolpdata.h"
#include "model/kolploads.h"
#include "model/kolppoints.h"
#include "model/kolprecords.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

void expectPoint(const QPointF &p, double x, double y, const char *what = "")
{
    EXPECT_NEAR(p.x(), x, 1e-9) << what;
    EXPECT_NEAR(p.y(), y, 1e-9) << what;
}

TEST(OpeningGeometry, RectangleAndCircle)
{
    KOLP_LOCH rect(100, 100, 800, 600, 1);
    const QPolygonF p = openingOutlinePolygon(&rect, false);
    ASSERT_EQ(p.size(), 4);
    expectPoint(p[0], 100, 100);
    expectPoint(p[1], 900, 100);
    expectPoint(p[2], 900, 700);
    expectPoint(p[3], 100, 700);
    EXPECT_EQ(openingBoundingRect(&rect), QRectF(0, 0, 800, 600));
    expectPoint(openingOutlinePolygon(&rect, true)[2], 800, 600);

    KOLP_LOCH circle(50, 60, 400, 400, 2);
    circle.shape = 1;
    const QPolygonF c = openingOutlinePolygon(&circle, false);
    ASSERT_EQ(c.size(), 16);
    expectPoint(c[0], 250, 60);
    expectPoint(c[4], 50, 260);  // 90 degrees, y downwards in the scene
    for (const QPointF &q : c)
        EXPECT_NEAR(std::hypot(q.x() - 50, q.y() - 60), 200.0, 1e-9);

    KOLP_LOCH other(0, 0, 1, 1, 3);
    other.shape = 7;
    EXPECT_TRUE(openingOutlinePolygon(&other, false).isEmpty());
}

// Segment P1 (0,0), P2 (2000,0): a half circle of radius 1000 around (1000,0).
TEST(OpeningGeometry, SegmentArcs)
{
    KOLP_LOCH seg(0, 0, 0, 0, 1);
    seg.shape = 2;
    seg.x2 = 2000;
    seg.y2 = 0;
    seg.sag1 = 1000;
    seg.sag2 = 0;
    QPolygonF p = openingOutlinePolygon(&seg, false);
    ASSERT_EQ(p.size(), 9);
    expectPoint(p[0], 2000, 0);
    expectPoint(p[8], 0, 0);
    for (int k = 1; k <= 7; ++k) {
        // 22.5-degree steps from P2 over the top (negative y) to P1.
        const double t = k * M_PI / 8.0;
        expectPoint(p[k], 1000 + 1000 * std::cos(t), -1000 * std::sin(t));
    }
    double start = -1, span = -1;
    const QRectF box = openingSagArc1(&seg, &start, &span);
    EXPECT_NEAR(start, 0.0, 1e-9);
    EXPECT_NEAR(span, 2880.0, 1e-9);
    EXPECT_NEAR(box.x(), 0.0, 1e-9);
    EXPECT_NEAR(box.y(), -1000.0, 1e-9);
    EXPECT_NEAR(box.width(), 2000.0, 1e-9);
    double theta = 0, half = 0;
    EXPECT_NEAR(sagRadius1(&seg, &theta, &half), 1000.0, 1e-9);
    EXPECT_NEAR(theta, M_PI / 2, 1e-12);
    EXPECT_NEAR(half, 1000.0, 1e-12);
    const QRectF bound = openingBoundingRect(&seg);
    EXPECT_NEAR(bound.top(), -1000.0, 1e-9);
    EXPECT_NEAR(bound.bottom(), 0.0, 1e-9);
    EXPECT_NEAR(bound.width(), 2000.0, 1e-9);

    // The mirrored arc: P2, P1, then the seven points below the chord.
    seg.sag1 = 0;
    seg.sag2 = 1000;
    p = openingOutlinePolygon(&seg, false);
    ASSERT_EQ(p.size(), 9);
    expectPoint(p[0], 2000, 0);
    expectPoint(p[1], 0, 0);
    for (int k = 2; k <= 8; ++k)
        EXPECT_GT(p[k].y(), 0.0);
    expectPoint(p[5], 1000, 1000);

    // Both sags: a full circle of 16 points.
    seg.sag1 = 1000;
    p = openingOutlinePolygon(&seg, false);
    ASSERT_EQ(p.size(), 16);
    for (const QPointF &q : p)
        EXPECT_NEAR(std::hypot(q.x() - 1000, q.y()), 1000.0, 1e-9);

    // A sag of exactly 0.001 is absent.
    seg.sag1 = 0.001;
    seg.sag2 = 0.001;
    EXPECT_EQ(openingOutlinePolygon(&seg, false).size(), 2);
    EXPECT_EQ(openingBoundingRect(&seg), QRectF(0, 0, 0, 0));
}

TEST(WallGeometry, Extents)
{
    KOLP_WAND w;
    EXPECT_EQ(w.minX(), -2500);
    EXPECT_EQ(w.maxY(), 1400);
    EXPECT_EQ(w.breite(), 5000);
    w.shape = 1;
    EXPECT_EQ(w.breite(), INT_MIN);
    EXPECT_EQ(w.minX(), INT_MAX);
    EXPECT_EQ(w.maxY(), INT_MIN);
    w.outline = QVector<QPointF>{{0, 0}, {300.7, -10}, {300.7, 200}, {-50.9, 100}};
    int index = -1;
    EXPECT_EQ(w.maxX(&index), 300);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(w.minX(&index), -50);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(w.hoehe(), 210);
    w.shape = 4;
    EXPECT_EQ(w.maxX(), 0);
}

TEST(LoadGeometry, PartialLoadOrdinateAndOutline)
{
    KOLP_PARTLOAD l(100, 200, 400, 300, 0, 0, 1);
    EXPECT_DOUBLE_EQ(l.valueAt(0, 0), l.qz1);  // constant
    EXPECT_FALSE(l.hasPlane());
    l.constant = 0;
    l.qz1 = 0;
    l.qz2 = 10;
    l.qz3 = 10;
    l.p1 = 1;
    l.p2 = 2;
    l.p3 = 3;
    for (double x : {100.0, 200.0, 500.0})
        EXPECT_NEAR(l.valueAt(x, 350), (x - 100) / 400 * 10, 1e-9);
    EXPECT_TRUE(l.hasPlane());
    l.p3 = 1;  // P3 on P1: the three points lie on one line
    EXPECT_FALSE(l.hasPlane());
    EXPECT_DOUBLE_EQ(l.valueAt(300, 300), 0.0);
    l.p3 = 9;  // no such vertex: no plane
    EXPECT_FALSE(l.hasPlane());
    EXPECT_DOUBLE_EQ(l.valueAt(300, 300), 0.0);

    l.shape = 1;
    l.points << QPointF(0, 0) << QPointF(200, 0) << QPointF(0, 100);
    const QPolygonF p = partLoadOutlinePolygon(&l, false);
    expectPoint(p[1], 300, 200);
    EXPECT_EQ(partLoadBoundingRect(&l), QRectF(0, -100, 200, 100));
    l.shape = 2;
    EXPECT_EQ(partLoadOutlinePolygon(&l, true).size(), 16);
    expectPoint(partLoadOutlinePolygon(&l, true)[0], 200, 0);

    KOLP_LINELOAD ll(0, 0, 300, 400, 1, 0, nullptr);
    EXPECT_DOUBLE_EQ(ll.length(), 500.0);
    KOLP_LINESUPPORT s(10, 20, 500, 20, 1, nullptr);
    EXPECT_EQ(s.orientationAt(10.05, 19.95), -1);
    EXPECT_EQ(s.orientationAt(10.2, 20), 1);
}

TEST(LoadGeometry, LoadStartsAtNode)
{
    KOLP_LINELOAD load(100, 200, 900, 200, 1, 0, nullptr);
    EXPECT_FALSE(loadStartsAtNode(&load));
    QVector<QPointF> &points = meba95_data.feModel.points;
    points = {QPointF(900, 200), QPointF(100.05, 199.95)};
    IdGroup sameWay(1, 0, 0, 0.0), reversed(0, 1, 0, 0.0), missing(5, 0, 0, 0.0);
    load.feLine = &sameWay;
    EXPECT_FALSE(loadStartsAtNode(&load));
    load.feLine = &reversed;
    EXPECT_TRUE(loadStartsAtNode(&load));
    load.feLine = &missing;
    EXPECT_FALSE(loadStartsAtNode(&load));
    points.clear();
}

TEST(LoadGeometry, PolarConversion)
{
    double x = 1, y = 1;
    polarToXY(90, 5, &x, &y);
    EXPECT_NEAR(x, 0.0, 1e-12);
    EXPECT_NEAR(y, 5.0, 1e-12);
    polarToXY(0, 5, nullptr, &y);
    EXPECT_NEAR(y, 0.0, 1e-12);
    double a = 0, m = 0;
    xyToPolar(0, -5, &a, &m);
    EXPECT_DOUBLE_EQ(a, -90.0);
    EXPECT_DOUBLE_EQ(m, 5.0);
}

class WallOutline : public ::testing::Test {
protected:
    void TearDown() override
    {
        qDeleteAll(meba95_data.openings);
        meba95_data.openings.clear();
        meba95_data.wall = KOLP_WAND();
    }
};

TEST_F(WallOutline, EdgeOpeningsAreCutAway)
{
    MEBA95_DATA &d = meba95_data;
    d.wall = KOLP_WAND();
    QPolygonF p = wallOutlinePolygon(d);
    ASSERT_EQ(p.size(), 4);
    expectPoint(p[0], -2500, -1400);
    expectPoint(p[1], 2500, -1400);
    expectPoint(p[2], 2500, 1400);
    expectPoint(p[3], -2500, 1400);
    EXPECT_DOUBLE_EQ(signedArea(p), 5000.0 * 2800.0);

    auto *inner = new KOLP_LOCH(-500, -300, 1000, 600, 1);
    auto *edge = new KOLP_LOCH(2000, -200, 1000, 400, 2);  // crosses x = 2500
    d.openings << inner << edge;
    p = wallOutlinePolygon(d);
    EXPECT_EQ(inner->pending, 1);
    EXPECT_EQ(inner->onEdge, 0);
    EXPECT_DOUBLE_EQ(inner->minX, -500);
    EXPECT_DOUBLE_EQ(inner->maxY, 300);
    EXPECT_EQ(edge->onEdge, 1);
    EXPECT_EQ(edge->pending, 0);
    EXPECT_DOUBLE_EQ(edge->minX, 2000);
    EXPECT_DOUBLE_EQ(edge->maxX, 2000);
    // The notch 500 x 400 is gone from the area; the inner opening is not.
    EXPECT_NEAR(std::fabs(signedArea(p)), 5000.0 * 2800.0 - 500.0 * 400.0, 1e-6);
    EXPECT_TRUE(p.containsPoint(QPointF(0, 0), Qt::OddEvenFill));
    EXPECT_FALSE(p.containsPoint(QPointF(2300, 0), Qt::OddEvenFill));
}

TEST(Outline, OffsetOfASquare)
{
    const QPolygonF square(QVector<QPointF>{{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const QPolygonF in = offsetOutline(square, -1);
    ASSERT_EQ(in.size(), 4);
    expectPoint(in[0], 9, 1);
    expectPoint(in[1], 9, 9);
    expectPoint(in[2], 1, 9);
    expectPoint(in[3], 1, 1);
    const QPolygonF out = offsetOutline(square, 2);
    expectPoint(out[0], 12, -2);
}

// What keeps an outline from being loaded as drawn, with the corners named from 1: sides that
// meet other than at their common corner (a bow tie, a corner on a far side, a side running back
// along its neighbour), a corner beyond the coordinate range, no enclosed area. Repeated corners
// (also the closing one) and concave outlines are no fault.
TEST(Outline, FaultsOfAnOutline)
{
    using F = OutlineFault;
    const struct {
        QVector<QPointF> corners;
        F::Kind kind;
        QString text;
    } cases[] = {
        {{{0, 0}, {1000, 0}, {1000, 500}, {0, 500}}, F::None, QString()},
        {{{0, 0}, {0, 0}, {1000, 0}, {1000, 500}, {0, 500}, {0, 0}}, F::None, QString()},
        // L and arrow: concave, simple.
        {{{0, 0}, {1000, 0}, {1000, 400}, {400, 400}, {400, 1000}, {0, 1000}}, F::None, QString()},
        {{{0, 0}, {500, 300}, {1000, 0}, {500, 1000}}, F::None, QString()},
        {{{0, 0}, {1000, 0}, {0, 500}, {1000, 500}}, F::Crossing,
         QStringLiteral("Der Umriss überschneidet sich selbst: die Seite von Punkt 2 nach Punkt 3 "
                        "trifft die Seite von Punkt 4 nach Punkt 1")},
        // Two triangles touching at one corner (3 and 6).
        {{{0, 0}, {1000, 0}, {500, 500}, {1000, 1000}, {0, 1000}, {500, 500}}, F::Crossing,
         QStringLiteral("Der Umriss überschneidet sich selbst: die Seite von Punkt 2 nach Punkt 3 "
                        "trifft die Seite von Punkt 5 nach Punkt 6")},
        // Corner 4 on side 1-2 makes side 4-1 run back along it.
        {{{0, 0}, {1000, 0}, {1000, 500}, {500, 0}}, F::Crossing,
         QStringLiteral("Der Umriss überschneidet sich selbst: die Seite von Punkt 4 nach Punkt 1 "
                        "trifft die Seite von Punkt 1 nach Punkt 2")},
        {{{0, 0}, {300, 0}, {-100, 0}}, F::Crossing,
         QStringLiteral("Der Umriss überschneidet sich selbst: die Seite von Punkt 1 nach Punkt 2 "
                        "trifft die Seite von Punkt 2 nach Punkt 3")},
        {{{0, 0}, {1e19, 0}, {0, 500}}, F::OutOfRange,
         QStringLiteral("Punkt 2 liegt außerhalb des Koordinatenbereichs (±16777216 mm)")},
        {{{0, 0}, {1000, 0}, {0, -16777217}}, F::OutOfRange,
         QStringLiteral("Punkt 3 liegt außerhalb des Koordinatenbereichs (±16777216 mm)")},
        {{{5, 5}, {5, 5}, {5, 5}}, F::NoArea, QStringLiteral("Der Umriss umschließt keine Fläche")},
    };
    for (const auto &c : cases) {
        const F f = outlineFault(QPolygonF(c.corners));
        EXPECT_EQ(f.kind, c.kind) << c.text.toStdString();
        EXPECT_EQ(outlineFaultText(f), c.text);
    }
    // The load's outline is taken where the analysis takes it: the anchor moves a corner in
    // range beyond it.
    KOLP_PARTLOAD l(16777000, 0, 0, 0, 0, 0, 1);
    l.shape = 1;
    l.points = QVector<QPointF>{{0, 0}, {100, 0}, {100, 100}};
    EXPECT_FALSE(partLoadOutlineFault(&l));
    l.points[1].setX(300);
    EXPECT_EQ(partLoadOutlineFault(&l).corner, 2);
}

TEST(BeamDetailPoints, Trimming)
{
    KOLP_BEAM beam(0, 0, 3000, 0, 1, -99, nullptr);
    auto *far = new DetailPunkt(nullptr, QStringLiteral("a"), 0, 1, 0, 0, 3500);
    auto *mid = new DetailPunkt(nullptr, QStringLiteral("b"), 0, 1, 0, 0, 1500);
    auto *far2 = new DetailPunkt(nullptr, QStringLiteral("c"), 0, 1, 0, 0, 3600);
    beam.detailPoints << far << mid << far2;
    beam.trimDetailPoints();
    ASSERT_EQ(beam.detailPoints.size(), 1);
    EXPECT_EQ(beam.detailPoints[0], mid);
    EXPECT_DOUBLE_EQ(mid->x, 1500);
    EXPECT_DOUBLE_EQ(mid->y, 0);

    // A beam of length 0 keeps the points at s <= 0, at its start.
    beam.x2 = 0;
    beam.y1 = beam.y2 = 50;
    auto *zero = new DetailPunkt(nullptr, QStringLiteral("d"), 0, 1, 9, 9, 0);
    beam.detailPoints << zero;
    beam.trimDetailPoints();
    ASSERT_EQ(beam.detailPoints.size(), 1);
    EXPECT_EQ(beam.detailPoints[0], zero);
    expectPoint(QPointF(zero->x, zero->y), 0, 50);
    qDeleteAll(beam.detailPoints);
}

TEST(BeamDetailPoints, NodeOwnedPointGoesThroughTheHook)
{
    static DetailPunkt *removed = nullptr;
    setDetailPointRemovalHook([](DetailPunkt *p) { removed = p; });
    KOLP_BEAM beam(0, 0, 1000, 0, 1, -99, nullptr);
    auto *owned = new DetailPunkt(reinterpret_cast<KOLP_TreeItem *>(&beam), QStringLiteral("e"),
                                  0, 1, 0, 0, 2000);
    beam.detailPoints << owned;
    beam.trimDetailPoints();
    EXPECT_TRUE(beam.detailPoints.isEmpty());
    EXPECT_EQ(removed, owned);
    setDetailPointRemovalHook(nullptr);
    delete owned;
}

}  // namespace
