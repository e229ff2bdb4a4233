// Partial area loads distributed onto small hand-made nets.
#include "fe/feloaddist.h"
#include "fe/kolpnet.h"
#include "fe/lineclip.h"
#include "model/kolploads.h"

#include <gtest/gtest.h>

#include <boost/geometry/algorithms/within.hpp>

#include <cmath>

namespace {

// A net of the given triangles (corner coordinates in mm).
void setNet(MEBA95_KOLP &k, const QList<QPolygonF> &triangles)
{
    k.netElements.clear();
    k.netNodes.clear();
    for (const QPolygonF &t : triangles)
        for (const QPointF &p : t) {
            FeNetNode n;
            n.number = k.netNodes.size() + 1;
            n.x = p.x();
            n.y = p.y();
            k.netNodes.append(n);
        }
    // Pointers are taken only after all nodes are appended, because a growing list may move its
    // entries. Corners shared by triangles remain separate nodes, three per triangle in input
    // order.
    int node = 0;
    for (int i = 0; i < triangles.size(); ++i) {
        FeNetElement e;
        e.number = i + 1;
        for (int c = 0; c < 3; ++c)
            e.nodes[c] = &k.netNodes[node++];
        k.netElements.append(e);
    }
}

// A polygon load anchored at the origin.
KOLP_PARTLOAD polygonLoad(const QPolygonF &points, double qz)
{
    KOLP_PARTLOAD l(0, 0, 0, 0, 0, 0, 1);
    l.shape = 1;
    l.points = points;
    // One value is enough while the load is constant. A varying load also needs constant = 0, qz2,
    // qz3 and the three reference points.
    l.qz1 = qz;
    return l;
}

QPolygonF rect(double x0, double y0, double x1, double y1)
{
    // The four corners run counter-clockwise when x0 < x1 and y0 < y1, and the first is not
    // repeated at the end.
    return QPolygonF({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// Its area is 500000 and its long side is the line x + y = 1000; the expected cuts below follow
// from these.
const QPolygonF TRIANGLE({{0, 0}, {1000, 0}, {0, 1000}});

double areaSum(const QList<FeElementLoad> &r)
{
    double a = 0.0;
    for (const FeElementLoad &e : r)
        a += e.area;
    return a;
}

}  // namespace

TEST(PartialLoad, WholeTriangleConstantAndVarying)
{
    MEBA95_KOLP k;
    setNet(k, {QPolygonF({{0.4, 0.7}, {1000, 0}, {0, 1000}})});
    KOLP_PARTLOAD l = polygonLoad(rect(-100, -100, 2000, 2000), 2.0);
    QList<FeElementLoad> r = distributePartialLoad(l, k);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].elementIndex, 1);
    // Type 1 is a constant load on a whole element, type 2 a varying load on a whole element, and
    // type 3 a piece of a cut one.
    EXPECT_EQ(r[0].type, 1);
    EXPECT_DOUBLE_EQ(r[0].corners[0], 0.4);  // the element's own corners at full precision
    EXPECT_DOUBLE_EQ(r[0].corners[1], 0.7);
    EXPECT_DOUBLE_EQ(r[0].values[2], 2.0);
    EXPECT_DOUBLE_EQ(r[0].values[5], 0.0);
    // Area and resultant at full precision too: (999.6 * 999.3 - 0.4 * 0.7) / 2 = 499450.
    EXPECT_DOUBLE_EQ(r[0].area, 499450.0);
    EXPECT_DOUBLE_EQ(l.resultant[2], 998900.0);

    // Varying: the plane through P1 (-100,-100) 1, P2 (2000,-100) 2, P3 (2000,2000) 2 rises by
    // 1/2100 per mm in x; corner (0,1000) lies outside the reference triangle.
    l.constant = 0;
    // These are positions in the polygon's point list, counted from 1.
    l.p1 = 1, l.p2 = 2, l.p3 = 3;
    l.qz1 = 1.0, l.qz2 = 2.0, l.qz3 = 2.0;
    setNet(k, {TRIANGLE});
    r = distributePartialLoad(l, k);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].type, 2);
    EXPECT_NEAR(r[0].values[2], 1.0 + 100.0 / 2100, 1e-12);
    // A varying load keeps three values per corner, with the vertical one last, hence indices 2, 5
    // and 8. Corner (1000, 0) lies 1100 from P1 in x, giving about 1.524.
    EXPECT_NEAR(r[0].values[5], 1.0 + 1100.0 / 2100, 1e-12);
    EXPECT_NEAR(r[0].values[8], 1.0 + 100.0 / 2100, 1e-12);
}

TEST(PartialLoad, TouchingOutsideAndEmptyNetGiveNothing)
{
    MEBA95_KOLP k;
    KOLP_PARTLOAD l = polygonLoad(rect(0, -500, 1000, 0), 2.0);  // along the bottom edge
    // The net is still empty at this point; the same load is tried again once a triangle exists.
    EXPECT_TRUE(distributePartialLoad(l, k).isEmpty());
    setNet(k, {TRIANGLE});
    EXPECT_TRUE(distributePartialLoad(l, k).isEmpty());
    l = polygonLoad(rect(1000, -500, 1500, 0), 2.0);  // in the corner (1000, 0)
    EXPECT_TRUE(distributePartialLoad(l, k).isEmpty());
    l = polygonLoad(rect(2000, 2000, 2500, 2500), 2.0);
    EXPECT_TRUE(distributePartialLoad(l, k).isEmpty());
    EXPECT_DOUBLE_EQ(l.resultant[2], 0.0);
}

TEST(PartialLoad, CutTrianglesAndLoadInsideOneTriangle)
{
    MEBA95_KOLP k;
    // A null corner is skipped; the index counts positions in the element list.
    setNet(k, {TRIANGLE, TRIANGLE});
    k.netElements[0].nodes[1] = nullptr;
    KOLP_PARTLOAD l = polygonLoad(rect(-100, -100, 2000, 500), 2.0);
    QList<FeElementLoad> r = distributePartialLoad(l, k);
    // The quadrilateral (0,0) (1000,0) (500,500) (0,500) fanned about (375, 250).
    ASSERT_EQ(r.size(), 4);
    // The fan centre is the mean of the four corners: (0 + 1000 + 500 + 0) / 4 = 375 and (0 + 0 +
    // 500 + 500) / 4 = 250.
    for (const FeElementLoad &e : r) {
        EXPECT_EQ(e.elementIndex, 2);
        EXPECT_EQ(e.type, 3);
        EXPECT_DOUBLE_EQ(e.corners[0], 375.0);
        EXPECT_DOUBLE_EQ(e.corners[1], 250.0);
        EXPECT_DOUBLE_EQ(e.values[2], 2.0);
    }
    EXPECT_DOUBLE_EQ(areaSum(r), 375000.0);
    EXPECT_DOUBLE_EQ(l.resultant[2], 750000.0);

    l = polygonLoad(rect(-100, 500, 2000, 2000), 2.0);
    r = distributePartialLoad(l, k);
    // What remains above y = 500 is already a triangle, so it stays one piece without a fan. Its
    // 125000 and the 375000 below make up the full 500000.
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].type, 3);
    EXPECT_DOUBLE_EQ(r[0].area, 125000.0);

    setNet(k, {QPolygonF({{0, 0}, {3000, 0}, {0, 3000}})});
    l = polygonLoad(rect(100, 100, 600, 600), 1.0);
    r = distributePartialLoad(l, k);
    // The load lies wholly inside the element, so its own square is fanned about (350, 350).
    ASSERT_EQ(r.size(), 4);
    EXPECT_DOUBLE_EQ(areaSum(r), 250000.0);
    EXPECT_DOUBLE_EQ(r[0].corners[0], 350.0);
}

TEST(PartialLoad, ResultantOfAConstantLoad)
{
    MEBA95_KOLP k;
    setNet(k, {QPolygonF({{0, 0}, {1000, 0}, {1000, 1000}}),
               QPolygonF({{0, 0}, {1000, 1000}, {0, 1000}})});
    KOLP_PARTLOAD l = polygonLoad(rect(-1, -1, 1001, 1001), 2.0);
    distributePartialLoad(l, k);
    // The square of 1000 by 1000 times 2.0 gives 2000000: the 1 mm overhang adds nothing, and the
    // shared diagonal is not counted twice.
    EXPECT_DOUBLE_EQ(l.resultant[2], 2000000.0);
}

TEST(PartialLoad, ConcaveLoadIsCoveredExactlyWithoutOverlap)
{
    MEBA95_KOLP k;
    setNet(k, {QPolygonF({{-100, -100}, {3000, -100}, {-100, 3000}})});
    // The mean of these corners is about (267, 267), which lies in the notch outside the L. A
    // plain fan about it would therefore cover ground that carries no load.
    const QPolygonF ell({{0, 0}, {600, 0}, {600, 200}, {200, 200}, {200, 600}, {0, 600}});
    KOLP_PARTLOAD l = polygonLoad(ell, 1.0);
    const QList<FeElementLoad> r = distributePartialLoad(l, k);
    ASSERT_FALSE(r.isEmpty());
    EXPECT_DOUBLE_EQ(areaSum(r), 600.0 * 200 + 200.0 * 400);
    QPolygonF ring = ell;
    // The within test relies on the ring's direction and closure, so a copy is corrected and the
    // load's outline stays as given.
    correctPolygon(ring);
    for (const FeElementLoad &e : r) {
        const QPointF c(e.centroid[0], e.centroid[1]);
        // The area sum alone could hide a piece in the notch balanced by a gap elsewhere, so each
        // centroid must also lie strictly inside.
        EXPECT_TRUE(boost::geometry::within(c, ring)) << c.x() << " " << c.y();
    }
}
