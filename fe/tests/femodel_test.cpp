// The analysis model: plane helpers, points and lines with their splits and groups, crossings,
// overlaps, the chain walks and their ends on broken input.
#include "fe/femodel.h"
#include "fe/lineclip.h"
#include "mutools/mumessage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(PlaneHelpers, SegmentDistances)
{
    const QLineF s(0, 0, 10, 0);
    struct Case {
        QPointF p;
        double nearer, larger;
    } cases[] = {
        {{5, 3}, 3.0, 3.0},
        {{12, 0}, 2.0, 12.0},
        {{5, 20}, std::sqrt(25.0 + 400.0), std::sqrt(25.0 + 400.0)},  // end distances, not 20
        {{0, 0}, 0.0, 10.0},
    };
    for (const Case &c : cases) {
        EXPECT_NEAR(pointLineDistance(c.p, s), c.nearer, 1e-12) << c.p.x() << "," << c.p.y();
        EXPECT_NEAR(pointLineDistanceMax(c.p, s), c.larger, 1e-12) << c.p.x() << "," << c.p.y();
    }
    // A zero-length segment: the end distances (3-4-5 triangle).
    const QLineF point(1, 1, 1, 1);
    EXPECT_DOUBLE_EQ(pointLineDistance(QPointF(4, 5), point), 5.0);
    EXPECT_DOUBLE_EQ(pointLineDistanceMax(QPointF(4, 5), point), 5.0);
    EXPECT_DOUBLE_EQ(distanceToLine(QPointF(3, 4), QLineF(0, 0, 0, 10)), 3.0);

    EXPECT_FALSE(pointsCoincide(0, 0, 10, 0, 10));
    EXPECT_TRUE(pointsCoincide(0, 0, 9.99, 0, 10));
    EXPECT_FALSE(pointsCoincide(0, 0, 7.1, 7.1, 10));  // each below, the distance not
}

TEST(IdGroupWalks, ChildrenAfterReversedIds)
{
    IdGroup c1(1, 2, 5, 0.0), c2(2, 3, 7, 0.0);
    IdGroup r(0, 3, 2, 0.0);
    r.ids = {5, 7};
    r.children = {&c1, &c2};
    EXPECT_EQ(r.allIds(), (QList<int>{2, 7, 5, 5, 7}));
}

class Model : public ::testing::Test {
protected:
    FeModel m;
    int line(double x1, double y1, double x2, double y2, IdGroup **g = nullptr)
    {
        const int a = m.addPoint(x1, y1);
        const int b = m.addPoint(x2, y2);
        return m.addLine(a, b, 0.0, g);
    }
    QList<int> ordered(const IdGroup *g)
    {
        QList<int> ids{g->id};
        ids.append(g->listIds());
        return m.orderedGroupLines(g, uniqueIds(ids));
    }
};

TEST_F(Model, PointsMergeOnlyStrictlyWithinTheTolerance)
{
    ASSERT_DOUBLE_EQ(m.tolerance, 10.0);
    EXPECT_EQ(m.addPoint(0, 0), 0);
    EXPECT_EQ(m.addPoint(9.9, 0), 0);
    EXPECT_EQ(m.addPoint(10, 0), 1);   // exactly the tolerance: a new point
    EXPECT_EQ(m.addPoint(-7.1, -7.1), 2);  // |dx|, |dy| below, distance 10.04
    m.clear();
    EXPECT_TRUE(m.points.isEmpty());
    EXPECT_DOUBLE_EQ(m.tolerance, 10.0);
    EXPECT_EQ(m.toleranceIsStandard, 1);
}

TEST_F(Model, PointSplitsTheLineItLiesOn)
{
    EXPECT_EQ(line(0, 0, 100, 0), 0);
    EXPECT_EQ(m.addPoint(50, 3), 2);
    ASSERT_EQ(m.lines.size(), 2);
    EXPECT_EQ(m.lines[0]->start, 0);
    EXPECT_EQ(m.lines[0]->end, 2);  // keeps its index, ends at the new point
    EXPECT_EQ(m.lines[1]->start, 2);
    EXPECT_EQ(m.lines[1]->end, 1);
    EXPECT_EQ(m.lines[0]->ids, QList<int>{1});
    // At an end or beyond it nothing is split.
    EXPECT_EQ(m.addPoint(105, 0), 1);
    EXPECT_EQ(m.addPoint(120, 0), 3);
    EXPECT_EQ(m.lines.size(), 2);

    // Requested again: found by its input points; the pieces from input start to input end.
    IdGroup *g = nullptr;
    EXPECT_EQ(m.addLine(1, 0, 0.0, &g), 0);
    EXPECT_EQ(g, m.lines[0]);
    EXPECT_EQ(ordered(g), (QList<int>{0, 1}));
}

TEST_F(Model, LineFoundAgainInEitherDirectionWithItsSag)
{
    const int a = m.addPoint(0, 0), b = m.addPoint(100, 0);
    EXPECT_EQ(m.addLine(a, b, 0.2, nullptr), 0);
    EXPECT_EQ(m.addLine(b, a, -0.2, nullptr), 0);
    EXPECT_EQ(m.addLine(a, b, 0.2009, nullptr), 0);
    EXPECT_EQ(m.addLine(a, b, 0.201, nullptr), 1);  // sag differs by 0.001: a new line
    EXPECT_EQ(m.addLine(b, a, 0.2, nullptr), 2);
}

TEST_F(Model, NewLineOverAnExistingPoint)
{
    m.addPoint(0, 0);
    m.addPoint(50, 0);
    m.addPoint(100, 0);
    IdGroup *g = nullptr;
    EXPECT_EQ(m.addLine(0, 2, 0.0, &g), 1);  // n + 1
    ASSERT_EQ(m.lines.size(), 2);
    EXPECT_EQ(m.lines[0]->start, 1);  // piece b-e, index n
    EXPECT_EQ(m.lines[0]->end, 2);
    EXPECT_EQ(m.lines[1]->end, 1);    // the shortened s-b
    EXPECT_EQ(g, m.lines[1]);
    EXPECT_EQ(g->id, 0);
    EXPECT_EQ(ordered(g), (QList<int>{1, 0}));
}

TEST_F(Model, CrossingLinesAreCutAtTheCrossing)
{
    line(0, 0, 100, 0);
    line(50, -50, 50, 50);
    ASSERT_EQ(m.lines.size(), 2);
    m.intersectLine(1);
    EXPECT_EQ(m.points.size(), 5);
    EXPECT_EQ(m.points[4], QPointF(50, 0));
    EXPECT_EQ(m.lines.size(), 4);
    for (const IdGroup *l : m.lines)
        EXPECT_TRUE(l->start == 4 || l->end == 4);

    // Crossing at an end point of one line: only the other one is cut.
    FeModel &t = m;
    t.clear();
    line(0, 0, 100, 0);
    line(50, 0, 50, 50);
    EXPECT_EQ(t.lines.size(), 3);
    t.intersectLine(1);
    t.intersectLine(0);
    EXPECT_EQ(t.lines.size(), 3);
    EXPECT_EQ(t.lines[0]->end, 2);  // the first line was cut where the second one starts
    EXPECT_EQ(t.lines[2]->start, 2);
    EXPECT_EQ(t.lines[2]->end, 3);
}

TEST_F(Model, RepeatedClosingVertexGivesASuppressedLine)
{
    const QList<QPointF> outline{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};
    QList<int> ids;
    for (const QPointF &p : outline)
        ids.append(m.addPoint(p.x(), p.y()));
    for (int k = 0; k < ids.size(); ++k)
        m.addLine(ids[k], ids[(k + 1) % ids.size()], 0.0, nullptr);
    m.resolveOverlaps();
    m.markDegenerateLines();
    ASSERT_EQ(m.lines.size(), 5);
    EXPECT_EQ(m.lines[4]->suppressed, 1);
    EXPECT_EQ(m.countWrittenLines(), 4);
    EXPECT_EQ(m.withoutSuppressed({4, 1}), QList<int>{1});
    EXPECT_EQ(m.areaOutlineLines({0, 1, 2, 3, 4}), (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(m.isLineEnd(0), true);
    EXPECT_EQ(m.linesAtPoint(0), (QList<int>{0, 3, 4}));
}

TEST_F(Model, NearerToStartAndDistances)
{
    line(0, 0, 100, 0);
    EXPECT_FALSE(m.isNearerToStart(50, 10, 0));
    EXPECT_TRUE(m.isNearerToStart(49, 10, 0));
    EXPECT_DOUBLE_EQ(m.lineLength(0), 100.0);
    EXPECT_DOUBLE_EQ(m.distanceToPoint(QPointF(100, 30), 1), 30.0);
    EXPECT_EQ(polygonCopy(QPolygonF({{0, 0}, {1, 0}, {1, 1}}), true),
              QPolygonF({{1, 1}, {1, 0}, {0, 0}}));
}

TEST_F(Model, OverlappingLinesAreCut)
{
    // Lines laid down directly, as no split would leave them: 0-1 and 2-3 inside it.
    m.points = {{0, 0}, {100, 0}, {30, 0}, {60, 0}};
    m.lines = {new IdGroup(0, 1, 0, 0.0), new IdGroup(2, 3, 1, 0.0)};
    m.resolveOverlaps();
    ASSERT_EQ(m.lines.size(), 3);
    EXPECT_EQ(m.lines[0]->end, 2);
    EXPECT_EQ(m.lines[2]->start, 3);
    EXPECT_EQ(m.lines[2]->end, 1);
    EXPECT_EQ(m.lines[0]->ids, (QList<int>{1, 2}));
    EXPECT_EQ(m.lineAndPartIds(0), (QList<int>{0, 1, 2}));
    EXPECT_EQ(m.expandLineIds({1, 0, -1}), (QList<int>{1, 0, 2}));

    // The cap of the overlap pass: reached at once with a factor 0, reported, nothing cut.
    FeModel capped;
    capped.points = m.points;
    capped.lines = {new IdGroup(0, 1, 0, 0.0), new IdGroup(2, 3, 1, 0.0)};
    capped.overlapVisitFactor = 0;
    const int mode = Get_Message_Mode();
    Set_Message_Mode(MESSAGE_STDOUT);
    testing::internal::CaptureStdout();
    capped.resolveOverlaps();
    const std::string out = testing::internal::GetCapturedStdout();
    Set_Message_Mode(mode);
    EXPECT_NE(out.find("abgebrochen"), std::string::npos) << out;
    EXPECT_EQ(capped.lines.size(), 2);
    EXPECT_EQ(capped.lines[0]->end, 1);
}

TEST_F(Model, BrokenChainsEnd)
{
    // s(0) - m(1) and x(2) - e(3) with a gap between m and x.
    m.points = {{0, 0}, {50, 0}, {60, 0}, {100, 0}};
    m.lines = {new IdGroup(0, 1, 0, 0.0), new IdGroup(2, 3, 1, 0.0)};
    EXPECT_EQ(m.chainOrder(0, 3, {0, 1}), QList<int>{0});  // the chain so far
    IdGroup g(0, 3, 0, 0.0);
    g.ids = {1};
    g.children = {m.lines[1]};
    EXPECT_EQ(m.orderedGroupLines(&g, {0, 1}), (QList<int>{0, 1}));
    // No line towards the end point: the path is what was collected.
    EXPECT_TRUE(m.pathBetweenPoints(1, 3).isEmpty());
    EXPECT_EQ(m.pathBetweenPoints(0, 3), QList<int>{0});
    // With a model line across the gap the group is bridged.
    m.lines.append(new IdGroup(1, 2, 2, 0.0));
    EXPECT_EQ(m.orderedGroupLines(&g, {0, 1}), (QList<int>{0, 2, 1}));
    EXPECT_EQ(m.pathBetweenPoints(0, 3), (QList<int>{0, 2, 1}));
    g.leaf = true;
    EXPECT_EQ(m.orderedGroupLines(&g, {0, 1}), (QList<int>{0, 2, 1}));
    // Start not on the group: the line back to the start is put in front.
    IdGroup h(0, 3, 2, 0.0);
    h.ids = {1};
    EXPECT_EQ(m.orderedGroupLines(&h, {2, 1}), (QList<int>{0, 2, 1}));
}

TEST_F(Model, MovedModelKeepsItsRecords)
{
    line(0, 0, 100, 0);
    IdGroup *first = m.lines[0];
    FeModel other = std::move(m);
    EXPECT_EQ(other.lines.value(0), first);
    EXPECT_TRUE(m.lines.isEmpty());
    m = FeModel();
    EXPECT_DOUBLE_EQ(m.tolerance, 10.0);
}

}  // namespace
