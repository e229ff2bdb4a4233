// Planquadrate grid, start polygon and advancing front: grid sizes, the rings and their joining,
// the hexagon around an inner point, the choice of the third corner of a front step, and the
// ends of a front that cannot be completed (standstill, folding).
#include "solvex/netgen/tests/nettest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

using namespace netgen;
using nettest::TempDir;

namespace {

// The rings of the PLYNOD list: for each ring its PLYNODs in ply_next order from the first one
// met in list order.
std::vector<std::vector<PLYNOD *>> Rings()
{
    std::vector<std::vector<PLYNOD *>> rings;
    std::set<PLYNOD *> seen;
    for (PLYNOD *p = NG.ply_head; p; p = p->next) {
        if (!p->ply_next || seen.count(p)) continue;
        std::vector<PLYNOD *> ring;
        PLYNOD *q = p;
        do {
            seen.insert(q);
            ring.push_back(q);
            q = q->ply_next;
        } while (q != p && ring.size() < 100000);
        rings.push_back(ring);
    }
    return rings;
}

double Ring_Area(const std::vector<PLYNOD *> &ring)
{
    double s = 0.0;
    for (size_t i = 0; i < ring.size(); i++) {
        const PLYNOD *a = ring[i], *b = ring[(i + 1) % ring.size()];
        s += a->x * b->y - a->y * b->x;
    }
    return s / 2.0;
}

// Start polygon of the first area of a fixture.
void Start_Polygon(const std::string &input)
{
    nettest::Prepare(input);
    Prepare_Generation(&NG.areas[0]);
    Create_StartPolygon(&NG.areas[0]);
}

// A front ring of hand-placed PLYNODs with nodes of the test area, linked in the given order.
std::vector<PLYNOD *> Ring(AREA *area, const std::vector<std::pair<double, double>> &points)
{
    std::vector<PLYNOD *> ring;
    for (const auto &pt : points) {
        PLYNOD *p = New_PlyNode();
        p->node = nettest::Free_Node(area, pt.first, pt.second);
        p->node_number = p->node->number;
        p->x = pt.first;
        p->y = pt.second;
        p->area = area;
        Grid_Cell(p->x, p->y, &p->column, &p->row);
        ring.push_back(p);
    }
    for (size_t i = 0; i < ring.size(); i++) {
        ring[i]->ply_next = ring[(i + 1) % ring.size()];
        ring[(i + 1) % ring.size()]->ply_prev = ring[i];
    }
    return ring;
}

const double PI = 3.14159265358979323846;

}  // namespace

TEST(NetFront, PlanquadrateCellsAreAtLeast143TimesTheLargestRawSize)
{
    nettest::Prepare(nettest::Fixture("rect10x4.inp"));
    AREA *area = &NG.areas[0];
    DMATRIX *m = area->dmat;
    for (int i = 0; i < m->nx * m->ny; i++) m->matrix[i] = 1.0f;
    m->matrix[5] = 2.0f;
    Prepare_Generation(area);
    // 0.7 x 10 / 2 = 3.5 -> 3 columns of 3.33; 0.7 x 4 / 2 = 1.4 -> 1 row of 4.
    EXPECT_EQ(NG.grid_nx, 3);
    EXPECT_EQ(NG.grid_ny, 1);
    EXPECT_FLOAT_EQ(NG.grid_dx, 10.0f / 3.0f);
    EXPECT_FLOAT_EQ(NG.grid_dy, 4.0f);
    int c, r;
    Grid_Cell(5.0, 2.0, &c, &r);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(r, 1);
    Grid_Cell(100.0, 100.0, &c, &r);  // clamped to the last cell
    EXPECT_EQ(c, 3);
    EXPECT_EQ(r, 1);
    Grid_Cell(-10.0, -5.0, &c, &r);  // no lower bound: trunc(-3 + 1), trunc(-1.25 + 1)
    EXPECT_EQ(c, -2);
    EXPECT_EQ(r, 0);

    m->matrix[5] = 100.0f;  // an area smaller than 0.7 times its largest size: one cell
    Make_Planquadrate(area);
    EXPECT_EQ(NG.grid_nx, 1);
    EXPECT_EQ(NG.grid_ny, 1);
    EXPECT_FLOAT_EQ(NG.grid_dx, 10.0f);
    EXPECT_FLOAT_EQ(NG.grid_dy, 4.0f);
    nettest::Release();
}

TEST(NetFront, HoleGivesASecondRingClockwiseThatStaysSeparate)
{
    Start_Polygon(nettest::Fixture("hole.inp"));
    const auto rings = Rings();
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_NEAR(Ring_Area(rings[0]), 60.0, 1e-9);
    EXPECT_NEAR(Ring_Area(rings[1]), -6.0, 1e-9);
    std::set<int> outer;
    for (const PLYNOD *p : rings[0]) outer.insert(p->node_number);
    for (const PLYNOD *p : rings[1]) EXPECT_EQ(outer.count(p->node_number), 0u);
    // Corners carry their input point: the first PLYNOD of every line in walking order.
    int corners = 0;
    for (const PLYNOD *p : rings[0]) corners += p->point != nullptr;
    EXPECT_EQ(corners, 4);
    nettest::Release();
}

TEST(NetFront, InnerLineToTheBoundaryIsJoinedToTheOuterRingOnBothSides)
{
    Start_Polygon(nettest::Fixture("innerline.inp"));
    const auto rings = Rings();
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_NEAR(Ring_Area(rings[0]), 60.0, 1e-9);  // the slit adds no area
    std::map<int, int> visits;
    for (const PLYNOD *p : rings[0]) visits[p->node_number]++;
    const LINE *inner = Find_Line(5);
    for (int k = 1; k < inner->fix_count - 1; k++) EXPECT_EQ(visits[inner->fixnode[k].node_number], 2);
    EXPECT_EQ(visits[Find_Point(2)->node_number], 2);  // the corner where the line ends
    EXPECT_EQ(visits[Find_Point(5)->node_number], 1);  // the free end: a spike
    nettest::Release();
}

TEST(NetFront, ClosedChainOfInnerLinesTouchingTheBoundaryIsSplitIntoTwoLoops)
{
    // Inner lines 2 -> 6 -> 7 -> 2 form a triangle of area 8 hanging from boundary point 2.
    Start_Polygon(nettest::Fixture("triangleloop.inp"));
    const auto rings = Rings();
    ASSERT_EQ(rings.size(), 2u);
    std::multiset<long> areas;
    for (const auto &r : rings) areas.insert(std::lround(Ring_Area(r) * 1000));
    EXPECT_EQ(areas, (std::multiset<long>{8000, 92000}));
    nettest::Release();
}

TEST(NetFront, InsidePlyAngleTestsTheOpenAngleAtACorner)
{
    TempDir dir;
    AREA *area = nettest::Test_Area();
    struct Case {
        double prev_x, prev_y;  // P3 = p's ply_prev (p is at the origin, P2 = (1, 0))
        double w_x, w_y;        // direction of q's outgoing edge
        bool inside;
    } cases[] = {
        {0, 1, 1, 1, true},      // convex corner of 90 degrees, w inside
        {0, 1, -1, -1, false},   // convex corner, w outside
        {0, 1, 1, 0, false},     // along the outgoing edge: not strictly inside
        {0, -1, -1, -1, true},   // reflex corner of 270 degrees
        {0, -1, 1, -1, false},   // reflex corner, w in the ring's own quarter
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.prev_x << "," << c.prev_y << " " << c.w_x << "," << c.w_y);
        auto ring = Ring(area, {{0, 0}, {1, 0}, {c.prev_x, c.prev_y}});
        auto other = Ring(area, {{0, 0}, {c.w_x, c.w_y}, {5, 5}});
        EXPECT_EQ(Inside_PlyAngle(ring[0], other[0]), c.inside);
    }
    // A spike (both neighbours on the same node) takes every direction.
    auto spike = Ring(area, {{0, 0}, {1, 0}, {1, 0}});
    spike[2]->node_number = spike[1]->node_number;
    auto other = Ring(area, {{0, 0}, {-1, -1}, {5, 5}});
    EXPECT_TRUE(Inside_PlyAngle(spike[0], other[0]));
    nettest::Release_Test_Area();
}

TEST(NetFront, InnerPointGetsSixTrianglesWithCornersAtDistanceH)
{
    Start_Polygon(nettest::Fixture("innerpoint.inp"));
    AREA *area = &NG.areas[0];
    const POINT *pt = Find_Point(5);
    const double h = DMat_Value(area->dmat, pt->x, pt->y);
    Make_Free_Node_Patches(area);
    ASSERT_EQ(NG.element_count, 6);
    int k = 0;
    for (ELEMENT *e = NG.elem_head; e; e = e->next, k++) {
        // (new, previous, centre); the last one (node 0, node 5, centre) closes the hexagon.
        EXPECT_EQ(e->node[2], pt->node);
        EXPECT_GT(nettest::Signed_Area(e), 0.0);
        const int j = k < 5 ? k + 1 : 0;
        const double a = j * 1.047197551;
        EXPECT_NEAR(e->node[0]->x, 5.0 + h * std::cos(a), 1e-12);
        EXPECT_NEAR(e->node[0]->y, 3.0 - h * std::sin(a), 1e-12);
        EXPECT_NEAR(std::hypot(e->node[1]->x - 5.0, e->node[1]->y - 3.0), h, 1e-12);
    }
    EXPECT_EQ(area->first_node->x, 5.0 + h);  // the first corner at angle 0
    EXPECT_EQ(area->first_node->y, 3.0);
    // The hexagon ring runs clockwise: the front meshes the outside of it.
    for (const auto &ring : Rings()) {
        if (ring.size() == 6) {
            EXPECT_NEAR(Ring_Area(ring), -1.5 * std::sqrt(3.0) * h * h, 1e-6 * h * h);
        }
    }
    nettest::Release();

    ASSERT_EQ(nettest::Generate(nettest::Fixture("innerpoint.inp")), 1);
    EXPECT_EQ(Find_Point(5)->node->patch_count, 6);
    nettest::Release();
}

// The angle at B is closed with D when the front turns left there by more than 90 degrees for an
// edge of length h, 60 degrees for 0.3 h and 120 degrees for 2 h.
TEST(NetFront, SharpAngleAtBIsClosedWithDByTheEdgeLengthRule)
{
    struct Case {
        double length;  // in h
        double turn;    // degrees
        bool closes;
    } cases[] = {
        {1.0, 95, true}, {1.0, 85, false}, {0.3, 65, true},
        {0.3, 55, false}, {2.0, 125, true}, {2.0, 115, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << " h, " << c.turn << " degrees");
        AREA *area = nettest::Test_Area(1.0);
        const double a = c.turn * PI / 180.0;
        const double dx = c.length + c.length * std::cos(a), dy = c.length * std::sin(a);
        auto ring = Ring(area, {{0, 0}, {c.length, 0}, {dx, dy}, {dx, 20}, {-1, 20}, {-1, 0}});
        ASSERT_EQ(Front_Step(ring[0]), 1);
        const ELEMENT *e = NG.elem_tail;
        EXPECT_EQ(e->node[0], ring[0]->node);
        EXPECT_EQ(e->node[1], ring[1]->node);
        EXPECT_EQ(e->node[2] == ring[2]->node, c.closes);
        EXPECT_GT(nettest::Signed_Area(e), 0.0);
        nettest::Release_Test_Area();
    }
}

TEST(NetFront, FrontNodeNearTheIdealPointOrInTheTriangleBecomesTheThirdCorner)
{
    // Edge (0,0) -> (1,0) with h = 1: ideal point (0.5, 0.866), control point (0.5, 1.0392).
    struct Case {
        double qx, qy;
        bool taken;
    } cases[] = {
        {0.5, 1.066, true},     // 0.2 h from the ideal point
        {0.5, 1.216, false},    // 0.35 h away and outside the triangle
        {0.75, 0.5196, true},   // on the segment from B to the control point: inside
        {0.7, 0.2, true},       // well inside the triangle
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.qx << "," << c.qy);
        AREA *area = nettest::Test_Area(1.0);
        auto ring = Ring(area, {{0, 0}, {1, 0}, {3, 0}, {3, 30}, {-2, 30}, {-2, 0}});
        auto other = Ring(area, {{c.qx, c.qy}, {c.qx + 5, c.qy + 0.3}, {c.qx + 5, 25}});
        ASSERT_EQ(Front_Step(ring[0]), 1);
        const ELEMENT *e = NG.elem_tail;
        EXPECT_EQ(e->node[2] == other[0]->node, c.taken);
        EXPECT_GT(nettest::Signed_Area(e), 0.0);
        if (!c.taken) {
            EXPECT_EQ(e->node[2]->area, area);  // a new node at the ideal point
            EXPECT_NEAR(e->node[2]->x, 0.5, 1e-6);
            EXPECT_NEAR(e->node[2]->y, 0.866, 1e-6);
        }
        nettest::Release_Test_Area();
    }
}

TEST(NetFront, RingOfThreeIsClosedByOneTriangle)
{
    AREA *area = nettest::Test_Area(1.0);
    auto ring = Ring(area, {{0, 0}, {1, 0}, {0, 1}});
    ASSERT_EQ(Front_Step(ring[0]), 1);
    ASSERT_EQ(NG.element_count, 1);
    EXPECT_EQ(NG.elem_head->node[2], ring[2]->node);
    for (PLYNOD *p : ring) EXPECT_EQ(p->ply_next, nullptr);
    nettest::Release_Test_Area();
}

// Both sides of a short free inner line form a ring of four without area; closing it with the
// neighbour of the ring-of-four rule would make a flat triangle.
TEST(NetFront, RingOfFourWithoutAreaIsNotClosedFlat)
{
    AREA *area = nettest::Test_Area(1.0);
    auto ring = Ring(area, {{0, 0}, {1, 0}, {2, 0}, {1, 0}});
    ring[3]->node = ring[1]->node;
    ring[3]->node_number = ring[1]->node_number;
    ASSERT_EQ(Front_Step(ring[0]), 1);
    EXPECT_GT(nettest::Signed_Area(NG.elem_tail), 0.3);
    EXPECT_EQ(NG.failure, NET_OK);
    nettest::Release_Test_Area();

    ASSERT_EQ(nettest::Generate(nettest::Fixture("shortline.inp")), 1);
    EXPECT_EQ(Find_Line(5)->fix_count, 3);
    nettest::Expect_Net_Invariants("shortline", false);
    nettest::Release();
}

// A ring whose every edge is blocked (a heptagram whose edges cross each other, with h far below
// the edge length) makes no triangle in a sweep: the attempt fails instead of sweeping for ever.
TEST(NetFront, SweepWithoutTriangleFailsTheAttempt)
{
    AREA *area = nettest::Test_Area(1.0);
    std::vector<std::pair<double, double>> star;
    for (int i = 0; i < 7; i++) {
        const double a = 2.0 * PI * ((2 * i) % 7) / 7.0;
        star.push_back({10.0 * std::cos(a), 10.0 * std::sin(a)});
    }
    Ring(area, star);
    Generate_Front();
    EXPECT_EQ(NG.failure, NET_STANDSTILL);
    EXPECT_EQ(NG.element_count, 0);
    nettest::Release_Test_Area();
}

// Inner line and inner point lie outside the area, where the size field extrapolated from its grid
// is no longer positive: the front folds over and would make triangles without area for ever.
TEST(NetFront, FoldedFrontFailsTheAttemptInsteadOfRunningOn)
{
    testing::internal::CaptureStdout();
    EXPECT_EQ(nettest::Generate(nettest::Fixture("outside.inp")), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(NG.attempt_failure[1], NET_FOLDED);
    EXPECT_NE(NG.attempt_failure[2], NET_OK);
    EXPECT_NE(NG.attempt_failure[3], NET_OK);
}

// A front node two steps ahead on the ring, with the neighbour D on the segment between them,
// would leave D's edge flat inside the new triangle; the triangle is closed at D instead.
TEST(NetFront, NeighbourInsideTheNewTriangleIsTakenAsItsCorner)
{
    ASSERT_EQ(nettest::Generate(nettest::Fixture("freeline.inp")), 1);
    EXPECT_EQ(NG.attempt_failure[1], NET_OK);  // not a flat triangle that fails the attempt
    nettest::Expect_Net_Invariants("freeline", false);
    nettest::Release();
}
