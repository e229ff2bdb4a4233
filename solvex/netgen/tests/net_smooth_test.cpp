// Net check and smoothing on hand-built nets: closed fans, edge swaps by valence, removal of
// nodes with three and splitting of nodes with eight triangles, and the two relaxations, which
// never fold a triangle and leave a node without triangles where it is.
#include "solvex/netgen/tests/nettest.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace netgen;
using nettest::Free_Node;
using nettest::Owned_Node;
using nettest::Triangle;

namespace {

const double PI = 3.14159265358979323846;

// Extra patch entries that raise a node's valence without geometry (freed at the end).
struct Padding {
    std::vector<ELEMENT *> dummies;
    void raise(NODE *n, int valence)
    {
        while (n->patch_count < valence) {
            ELEMENT *d = (ELEMENT *)Net_Malloc("ELEMENT", sizeof(ELEMENT));
            dummies.push_back(d);
            Add_Element_to_NodePatch(n, d);
        }
    }
    ~Padding()
    {
        for (ELEMENT *d : dummies) Net_Free("ELEMENT", d, sizeof(ELEMENT));
    }
};

// A free node at (cx, cy) inside a ring of n nodes at radius r (owned unless free_ring), with the
// n triangles (X, r_k, r_k+1).
struct Fan {
    NODE *X;
    std::vector<NODE *> ring;
    Fan(AREA *area, double cx, double cy, int n, double r, bool free_ring = false)
    {
        X = Free_Node(area, cx, cy);
        for (int k = 0; k < n; k++) {
            const double a = 2.0 * PI * k / n;
            ring.push_back(free_ring ? Free_Node(area, r * std::cos(a), r * std::sin(a))
                                     : Owned_Node(r * std::cos(a), r * std::sin(a)));
        }
        for (int k = 0; k < n; k++) Triangle(X, ring[k], ring[(k + 1) % n], area);
    }
};

bool All_Positive()
{
    for (ELEMENT *e = NG.elem_head; e; e = e->next)
        if (!(nettest::Signed_Area(e) > 0.0)) return false;
    return true;
}

bool Holds(const ELEMENT *e, const NODE *a, const NODE *b, const NODE *c)
{
    for (int k = 0; k < 3; k++)
        if (e->node[k] == a && e->node[(k + 1) % 3] == b && e->node[(k + 2) % 3] == c) return true;
    return false;
}

}  // namespace

TEST(NetSmooth, CheckNetPassesClosedFansAndFailsOpenOnes)
{
    AREA *area = nettest::Test_Area();
    Fan fan(area, 0.0, 0.0, 5, 1.0);
    Check_Net(area);
    EXPECT_EQ(NG.failure, NET_OK);
    nettest::Release_Test_Area();

    area = nettest::Test_Area();
    NODE *x = Free_Node(area, 0.0, 0.0);
    Triangle(x, Owned_Node(1, 0), Owned_Node(0, 1), area);
    Check_Net(area);
    EXPECT_EQ(NG.failure, NET_OPEN_FAN);
    nettest::Release_Test_Area();

    area = nettest::Test_Area();
    Free_Node(area, 0.0, 0.0);  // no triangle at all
    Check_Net(area);
    EXPECT_EQ(NG.failure, NET_OPEN_FAN);
    nettest::Release_Test_Area();
}

TEST(NetSmooth, EdgeIsSwappedWhenNoValenceMovesAwayFromSix)
{
    struct Case {
        int vc, vb, ve, vf;
        bool swap;
    } cases[] = {
        {7, 7, 5, 5, true},  {6, 7, 5, 5, false}, {7, 7, 6, 5, false},
        {9, 6, 6, 6, true},  {6, 9, 7, 7, true},  {8, 7, 5, 4, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.vc << " " << c.vb << " " << c.ve << " " << c.vf);
        AREA *area = nettest::Test_Area();
        NODE *nc = Free_Node(area, 0, 0), *nb = Free_Node(area, 2, 0);
        NODE *ne = Free_Node(area, 1, 1.2), *nf = Free_Node(area, 1, -1.2);
        ELEMENT *E = Triangle(nc, nb, ne, area);
        ELEMENT *F = Triangle(nb, nc, nf, area);
        Padding pad;
        pad.raise(nc, c.vc);
        pad.raise(nb, c.vb);
        pad.raise(ne, c.ve);
        pad.raise(nf, c.vf);
        EXPECT_EQ(Smooth_Net_by_Node_Connectivity(area), c.swap ? 1 : 0);
        if (c.swap) {
            EXPECT_TRUE(Holds(E, nf, ne, nc));
            EXPECT_TRUE(Holds(F, ne, nf, nb));
            EXPECT_EQ(nc->patch_count, c.vc - 1);
            EXPECT_EQ(nb->patch_count, c.vb - 1);
            EXPECT_EQ(ne->patch_count, c.ve + 1);
            EXPECT_EQ(nf->patch_count, c.vf + 1);
        } else {
            EXPECT_TRUE(Holds(E, nc, nb, ne));
        }
        EXPECT_TRUE(All_Positive());
        nettest::Release_Test_Area();
    }
}

// Valence alone would swap this edge (valence 9), but the quadrilateral is not convex: the swap
// would fold a triangle and is not made.
TEST(NetSmooth, EdgeOfANonConvexQuadrilateralIsNotSwapped)
{
    AREA *area = nettest::Test_Area();
    NODE *nc = Free_Node(area, 0, 0), *nb = Free_Node(area, 2, 0);
    NODE *ne = Free_Node(area, 2.5, 0.5), *nf = Free_Node(area, 1, -1.2);
    ELEMENT *E = Triangle(nc, nb, ne, area);
    Triangle(nb, nc, nf, area);
    Padding pad;
    pad.raise(nc, 9);
    EXPECT_EQ(Smooth_Net_by_Node_Connectivity(area), 0);
    EXPECT_TRUE(Holds(E, nc, nb, ne));
    EXPECT_TRUE(All_Positive());
    nettest::Release_Test_Area();
}

TEST(NetSmooth, NodeWithThreeTrianglesIsRemovedAndTheNodesRenumbered)
{
    AREA *area = nettest::Test_Area();
    // The area's nodes come first in the list; its first node and first element are never
    // removed, so they belong to another triangle here.
    NODE *first = Free_Node(area, 10, 10);
    NODE *x = Free_Node(area, 1.0, 0.5);
    NODE *a = Owned_Node(0, 0), *b = Owned_Node(2, 0), *c = Owned_Node(1, 2);
    Triangle(first, Owned_Node(11, 10), Owned_Node(10, 11), area);
    Triangle(x, a, b, area);
    Triangle(x, b, c, area);
    Triangle(x, c, a, area);
    const int nodes = NG.node_count, elements = NG.element_count;

    EXPECT_EQ(Smooth_Net_by_Improve_3Patches(area), 1);
    EXPECT_EQ(NG.node_count, nodes - 1);
    EXPECT_EQ(NG.element_count, elements - 2);
    EXPECT_TRUE(Holds(NG.elem_tail, a, b, c));
    for (NODE *n : {a, b, c}) {
        EXPECT_EQ(n->patch_count, 1);
        EXPECT_EQ(n->patch[0], NG.elem_tail);
    }
    int number = 1;
    for (NODE *n = NG.node_head; n; n = n->next) EXPECT_EQ(n->number, number++);
    EXPECT_EQ(NG.next_node_number, NG.node_count + 1);
    EXPECT_TRUE(All_Positive());
    nettest::Release_Test_Area();

    area = nettest::Test_Area();  // the same fan around the area's first node stays
    x = Free_Node(area, 1.0, 0.5);
    a = Owned_Node(0, 0), b = Owned_Node(2, 0), c = Owned_Node(1, 2);
    Triangle(x, a, b, area);
    Triangle(x, b, c, area);
    Triangle(x, c, a, area);
    EXPECT_EQ(Smooth_Net_by_Improve_3Patches(area), 0);
    EXPECT_EQ(NG.element_count, 3);
    nettest::Release_Test_Area();
}

TEST(NetSmooth, NodeWithEightTrianglesIsSplitAlongTheDiagonalOfLeastValence)
{
    struct Case {
        int valence[8];  // of the ring nodes r0 .. r7
        int split_at;    // index of r0 of the chosen diagonal, -1: not split
    } cases[] = {
        {{5, 5, 5, 5, 5, 5, 5, 5}, 0},   // equal sums keep d0
        {{5, 4, 5, 5, 5, 4, 5, 5}, 1},   // d1 has the smaller sum
        {{5, 5, 4, 5, 5, 5, 4, 5}, 2},
        {{5, 5, 4, 3, 5, 5, 4, 3}, 3},   // d3 below d2
        {{7, 7, 7, 7, 7, 7, 7, 7}, -1},  // every diagonal would reach valence 7
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.split_at);
        AREA *area = nettest::Test_Area();
        Fan fan(area, 0.0, 0.0, 8, 1.0);
        Padding pad;
        for (int k = 0; k < 8; k++) pad.raise(fan.ring[k], c.valence[k]);
        EXPECT_EQ(Smooth_Net_by_Improve_8Patches(area), c.split_at >= 0 ? 1 : 0);
        if (c.split_at < 0) {
            EXPECT_EQ(fan.X->patch_count, 8);
            nettest::Release_Test_Area();
            continue;
        }
        NODE *Y = NG.node_tail;
        ASSERT_EQ(Y->area, area);
        EXPECT_EQ(Y->x, 0.0);
        EXPECT_EQ(Y->y, 0.0);
        EXPECT_EQ(fan.X->patch_count, 6);
        EXPECT_EQ(Y->patch_count, 6);
        NODE *r0 = fan.ring[c.split_at], *r4 = fan.ring[(c.split_at + 4) % 8];
        EXPECT_TRUE(Holds(NG.elem_tail->prev, r0, fan.X, Y));
        EXPECT_TRUE(Holds(NG.elem_tail, r4, Y, fan.X));
        // The four triangles from r4 to r0 counter-clockwise now meet Y instead of X.
        for (int k = 4; k < 8; k++) {
            NODE *a = fan.ring[(c.split_at + k) % 8], *b = fan.ring[(c.split_at + k + 1) % 8];
            bool found = false;
            for (int i = 0; i < Y->patch_count; i++) found |= Holds(Y->patch[i], Y, a, b);
            EXPECT_TRUE(found) << k;
        }
        EXPECT_EQ(r0->patch_count, c.valence[c.split_at] + 1);
        nettest::Release_Test_Area();
    }
}

TEST(NetSmooth, RelaxationMovesANodeToTheCentroidOfItsFan)
{
    AREA *area = nettest::Test_Area();
    Fan fan(area, 0.3, 0.1, 6, 1.0);
    Relax_Nodes(area);
    // The fan tiles the regular hexagon, whose centroid is its centre.
    EXPECT_NEAR(fan.X->x, 0.0, 1e-6);
    EXPECT_NEAR(fan.X->y, 0.0, 1e-6);
    nettest::Release_Test_Area();
}

// A node without triangles has no centroid: it stays where it is (no coordinates that are not a
// number).
TEST(NetSmooth, RelaxationLeavesANodeWithoutTrianglesWhereItIs)
{
    AREA *area = nettest::Test_Area();
    NODE *x = Free_Node(area, 1.5, -2.5);
    Relax_Nodes(area);
    Equilateral_Smoothing(area);
    EXPECT_EQ(x->x, 1.5);
    EXPECT_EQ(x->y, -2.5);
    nettest::Release_Test_Area();
}

// A chevron-shaped fan whose centroid lies outside the region from which the node sees every
// corner: at the centroid a triangle would be clockwise (a larger |area| than before, so the
// quality measured with |area| would not notice). The node keeps its position.
TEST(NetSmooth, RelaxationNeverFoldsATriangle)
{
    AREA *area = nettest::Test_Area();
    const double v[6][2] = {{0, -0.1}, {5, 2}, {5, 2.5}, {0, 0.4}, {-5, 2.5}, {-5, 2}};
    NODE *x = Free_Node(area, 0.0, 0.15);
    std::vector<NODE *> ring;
    for (const auto &p : v) ring.push_back(Owned_Node(p[0], p[1]));
    for (int k = 0; k < 6; k++) Triangle(x, ring[k], ring[(k + 1) % 6], area);
    ASSERT_TRUE(All_Positive());

    // Centroid of the chevron polygon (closed form of the shoelace centroid).
    double A = 0.0, cx = 0.0, cy = 0.0;
    for (int k = 0; k < 6; k++) {
        const double *p = v[k], *q = v[(k + 1) % 6];
        const double w = p[0] * q[1] - q[0] * p[1];
        A += w / 2.0;
        cx += (p[0] + q[0]) * w / 6.0;
        cy += (p[1] + q[1]) * w / 6.0;
    }
    cx /= A;
    cy /= A;
    EXPECT_NEAR(cx, 0.0, 1e-12);
    // At the centroid the triangle (X, (5, 2.5), (0, 0.4)) would be clockwise.
    EXPECT_LT((5.0 - cx) * (0.4 - cy) - (0.0 - cx) * (2.5 - cy), 0.0);

    Relax_Nodes(area);
    EXPECT_TRUE(All_Positive());
    EXPECT_EQ(x->x, 0.0);
    EXPECT_EQ(x->y, (double)0.15f);  // put back, rounded to float
    Equilateral_Smoothing(area);
    EXPECT_TRUE(All_Positive());
    nettest::Release_Test_Area();
}

TEST(NetSmooth, EquilateralSmoothingLeavesAnEquilateralFanAlone)
{
    AREA *area = nettest::Test_Area();
    Fan fan(area, 0.0, 0.0, 6, 1.0);
    Equilateral_Smoothing(area);
    EXPECT_NEAR(fan.X->x, 0.0, 1e-6);
    EXPECT_NEAR(fan.X->y, 0.0, 1e-6);
    nettest::Release_Test_Area();

    // Off the centre the node is pulled back toward it.
    area = nettest::Test_Area();
    Fan off(area, 0.2, 0.0, 6, 1.0);
    Equilateral_Smoothing(area);
    EXPECT_LT(std::fabs(off.X->x), 0.2);
    EXPECT_TRUE(All_Positive());
    nettest::Release_Test_Area();
}
