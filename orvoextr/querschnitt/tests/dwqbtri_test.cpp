// Triangulation of the section outlines and the stresses of its nodes.
#include "orvoextr/querschnitt/dwqbtri.h"
#include "orvoextr/querschnitt/tests/dwqbfixture.h"

#include "kvtlib/kvtmem.h"

#include <cmath>
#include <memory>
#include <string>

namespace {
struct Free_Tri {
    void operator()(DWQB_OUTLINE_TRIANGULATION *t) const { Free_DWQB_OUTLINE_TRIANGULATION(t); }
};
using Tri = std::unique_ptr<DWQB_OUTLINE_TRIANGULATION, Free_Tri>;

class TriTest : public DwqbTest {
protected:
    static void Run() { ASSERT_EQ(Run_Outline(), 0); }
    static Tri Make(const DWQB_TRI_Options *opt = nullptr)
    {
        return Tri(Get_DWQB_OUTLINE_TRIANGULATION(1, 0, 0, 1, 0, 2, 0, 0, opt));
    }
    // Signed area of the triangles of one wall.
    static double Area(const DWQB_OUTLINE_TRIANGULATION *t, int line)
    {
        double a = 0;
        for (int i = 0; i < t->n_triangles; ++i) {
            const DWQB_OUTLINE_TRIANGLE &tr = t->triangles[i];
            if (tr.line != line)
                continue;
            const auto &p = t->nodes[tr.node[0]], &q = t->nodes[tr.node[1]], &r = t->nodes[tr.node[2]];
            a += ((q.y - p.y) * (r.z - p.z) - (r.y - p.y) * (q.z - p.z)) / 2;
        }
        return a;
    }
    static void One_Wall(int kenn = 0)
    {
        Add_DWQB_Node(1, 0, 0);
        Add_DWQB_Node(2, 10, 0);
        double par[9] = {2, 2, 0, 0, 0, 0, 0, 0, 0};
        Add_DWQB_Line(1, kenn, 1, 2, par);
        Run();
    }
};
} // namespace

TEST_F(TriTest, OutlineModeOffGivesNull)
{
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Wall(1, 1, 2, 2.0);
    testing::internal::CaptureStdout();
    ASSERT_EQ(_Init_Result_Buffer(), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(Make(), nullptr);
}

TEST_F(TriTest, StraightWallStepsRefinementAndArea)
{
    One_Wall();
    // Default options: no end strips (no corner pieces), ten steps of four triangles in the
    // middle; nodes: start and end triples and three per inner step.
    struct Case {
        int refine, triangles, nodes;
    } cases[] = {{1, 40, 33}, {2, 160, 33 + 40 * 6}, {3, 360, 33 + 40 * 10}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.refine);
        const long live = KVTMemLiveBlocks();
        {
            DWQB_TRI_Options opt{10, 20, 1, 10, c.refine, 0};
            Tri t = Make(&opt);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->n_triangles, c.triangles);
            EXPECT_EQ(t->n_nodes, c.nodes);
            EXPECT_NEAR(Area(t.get(), 1), 20.0, 1e-9 * 20); // the outline region, L t
            for (int i = 0; i < t->n_nodes; ++i) {
                EXPECT_EQ(t->nodes[i].index, i);
                EXPECT_EQ(t->nodes[i].row, 0);
                EXPECT_EQ(t->nodes[i].line, 1);
                EXPECT_NEAR(t->nodes[i].cN, 1 / 20.0, 1e-15);
            }
        }
        EXPECT_EQ(KVTMemLiveBlocks(), live);
    }
}

TEST_F(TriTest, ISectionCoversEveryWall)
{
    for (double r : {0.0, 1.5}) {
        SCOPED_TRACE(r);
        Reset_DWQB_Module_For_Tests();
        Build_I(r);
        Run();
        Tri t = Make();
        ASSERT_NE(t, nullptr);
        for (int n = 1; n <= 5; ++n) {
            const DWQB_Element *el = static_cast<DWQB_Element *>(Line(n)->result);
            // Straight pieces: exact; fillets: the chords of the strips against the sampled
            // outline chords.
            EXPECT_NEAR(Area(t.get(), n), el->sums[DWQB_SUM_AREA],
                        (r == 0 ? 1e-9 : 2e-3) * el->sums[DWQB_SUM_AREA])
                << n;
        }
        // Stresses of the nodes under M1 = 100: the extremes at the flange faces +-15.
        const double f[8] = {0, 100, 0, 0, 0, 0, 0, 0};
        double mn[3], mx[3];
        ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(t.get(), f, mn, mx), 1);
        const double I1 = DWQB_Current_Section.values[DWQB_VAL_I1];
        EXPECT_NEAR(mx[0], 100 * 15 / I1, 1e-9);
        EXPECT_NEAR(mn[0], -100 * 15 / I1, 1e-9);
        EXPECT_NEAR(mx[2], 100 * 15 / I1, 1e-9);
    }
}

TEST_F(TriTest, ArcFacePieceLimitsTheMiddleStrip)
{
    // A half ring whose face pieces are sampled with 30 pieces each.
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 40, 0);
    Wall(1, 1, 2, 1.0, 20.0);
    Run();
    for (int slot : {2, 7}) {
        ASSERT_TRUE(Line(1)->seg[slot].flags & DWQB_SEG_ARC);
        Line(1)->seg[slot].n = 30;
    }
    Tri t = Make();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->n_triangles, 4 * 20); // mid_max
    DWQB_TRI_Options opt{10, 1000, 1, 10, 1, 0};
    Tri all = Make(&opt);
    EXPECT_EQ(all->n_triangles, 4 * 30);
    // The strips follow the arc: the area between the chord polygons of the faces (30 chords at
    // radii 20.5 and 19.5), 30 (20.5^2 - 19.5^2)/2 sin(pi/30).
    EXPECT_NEAR(Area(all.get(), 1), 30 * (20.5 * 20.5 - 19.5 * 19.5) / 2 * std::sin(M_PI / 30), 1e-9);
}

TEST_F(TriTest, WallWithoutAreaAndNodeStresses)
{
    One_Wall(1);
    Tri t = Make();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->n_nodes, 0);
    DWQB_TRI_Options opt{10, 20, 1, 10, 1, 1};
    Tri with = Make(&opt);
    EXPECT_EQ(with->n_nodes, 33);

    const double f[8] = {2, 3, 5, 7, 11, 13, 17, 19};
    DWQB_OUTLINE_TRIANGULATION_NODE n{};
    n.cN = 1, n.cM1 = 0.5, n.cM2 = -1, n.cV1 = 0.25, n.cV2 = 2, n.cMt = -1, n.cB = 0.1, n.cMw = 1;
    double out[3];
    ASSERT_EQ(Get_DWQB_Node_Stresses(&n, f, out), 1);
    const double sigma = 2 + 1.5 - 5 + 1.7, tau = 1.75 + 22 - 13 + 19;
    EXPECT_NEAR(out[0], sigma, 1e-12);
    EXPECT_NEAR(out[1], tau, 1e-12);
    EXPECT_NEAR(out[2], std::sqrt(out[0] * out[0] + 3 * tau * tau), 1e-12);
    EXPECT_EQ(Get_DWQB_Node_Stresses(nullptr, f, out), 0);

    // No node: 1 and zeros; a row without nodes: zeros; missing arguments: 0 and zeros.
    double mn[3] = {9, 9, 9}, mx[3] = {9, 9, 9};
    EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(t.get(), f, mn, mx), 1);
    EXPECT_EQ(mn[0], 0.0);
    EXPECT_EQ(Calc_DWQB_Row_Stress_Range(with.get(), 5, f, mn, mx), 1);
    EXPECT_EQ(mx[2], 0.0);
    EXPECT_EQ(Calc_DWQB_Line_Stress_Range(with.get(), 1, f, mn, mx), 1);
    EXPECT_GT(mx[2], 0.0);
    mn[1] = mx[1] = 9;
    EXPECT_EQ(Calc_DWQB_Line_Stress_Range(nullptr, 1, f, mn, mx), 0);
    EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(with.get(), nullptr, mn, mx), 0);
    EXPECT_EQ(mn[1], 0.0);
    EXPECT_EQ(mx[1], 0.0);
    // A node count without its array.
    DWQB_OUTLINE_TRIANGULATION broken{};
    broken.n_nodes = 3;
    testing::internal::CaptureStdout();
    EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(&broken, f, mn, mx), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses\n");
}

TEST_F(TriTest, FailedGrowthReleasesEverything)
{
    One_Wall();
    const long live = KVTMemLiveBlocks();
    for (int k = 1; k <= 4; ++k) {
        KVTMemFailAt(k);
        EXPECT_EQ(Make(), nullptr) << k;
        KVTMemFailAt(0);
        EXPECT_EQ(KVTMemLiveBlocks(), live) << k;
    }
}

TEST_F(TriTest, EndStripsFollowTheFilletPieces)
{
    // The web of the I section with radius 1.5 has a fillet piece in each corner slot.
    Build_I(1.5);
    Run();
    DWQB_Line *web = Line(3);
    auto web_triangles = [](const DWQB_OUTLINE_TRIANGULATION *t) {
        int n = 0;
        for (int i = 0; i < t->n_triangles; ++i)
            n += t->triangles[i].line == 3;
        return n;
    };
    int steps = 10; // middle strip
    for (int pair : {0, 1}) {
        const DWQB_Outline_Segment &P = web->seg[pair ? 3 : 1], &Q = web->seg[pair ? 6 : 8];
        ASSERT_TRUE(DWQB_Segment_Valid(&P) && DWQB_Segment_Valid(&Q));
        ASSERT_TRUE((P.flags & DWQB_SEG_ARC) && P.n >= 2);
        steps += std::max(1, std::max(std::min(10, P.n), std::min(10, Q.n)));
    }
    Tri t = Make();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(web_triangles(t.get()), 4 * steps);
    // Pieces sampled by one chord count as plain pieces: the end strips take end_min = 1 step.
    for (int slot : {1, 3, 6, 8})
        web->seg[slot].n = 1;
    Tri one = Make();
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(web_triangles(one.get()), 4 * (10 + 1 + 1));
}
