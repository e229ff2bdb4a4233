// Section values in outline mode: the result-buffer tree, shear chains, sums over the wall
// outlines, the properties of a sums record and the part-tree walks.
#include "orvoextr/querschnitt/tests/dwqbfixture.h"

#include "kvtlib/kvtmem.h"

#include <cmath>
#include <string>
#include <vector>

namespace {
double *V() { return DWQB_Current_Section.values; }

class OutlineRunTest : public DwqbTest {
protected:
    static int Run(std::string *out = nullptr) { return Run_Outline(out); }
    static std::vector<DWQB_Shear_Line> Entries()
    {
        std::vector<DWQB_Shear_Line> e;
        DWQB_Part *root = Get_DWQB_Root_Part();
        for (int i = 0; root && i < root->n_children; ++i) {
            DWQB_Part *p = static_cast<DWQB_Part *>(root->children[i]);
            for (int k = 0; k < p->n_entries; ++k)
                e.push_back(p->entries[k]);
        }
        return e;
    }
};
} // namespace

TEST_F(OutlineRunTest, ISectionWithAndWithoutFillets)
{
    const double It = (4 * 7.5 * t * t * t + (h - t) * s * s * s) / 3;
    struct Case {
        double r, A, I1, I2, tol;
    } cases[] = {{0.0, 51.8806, 7998.987, 602.706, 1e-6}, {1.5, 53.812, 8356.1, 603.78, 5e-4}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.r);
        Reset_DWQB();
        Build_I(c.r);
        std::string out;
        ASSERT_EQ(Run(&out), 0);
        EXPECT_EQ(out, "");
        EXPECT_NEAR(V()[DWQB_VAL_A], c.A, c.tol * c.A + 1e-4);
        EXPECT_NEAR(V()[DWQB_VAL_I1], c.I1, c.tol * c.I1 + 1e-3);
        EXPECT_NEAR(V()[DWQB_VAL_I2], c.I2, c.tol * c.I2 + 1e-3);
        EXPECT_NEAR(V()[DWQB_VAL_YS], -7.5, 1e-9);
        EXPECT_NEAR(V()[DWQB_VAL_ZS], -15.0, 1e-9);
        EXPECT_EQ(V()[DWQB_VAL_ALPHA], 0.0);
        // The extreme fibres at the flange faces: W = I1 / 15.
        EXPECT_NEAR(V()[DWQB_VAL_W1O], V()[DWQB_VAL_I1] / 15.0, 1e-9);
        EXPECT_NEAR(V()[DWQB_VAL_W1U], -V()[DWQB_VAL_I1] / 15.0, 1e-9);
        EXPECT_NEAR(V()[DWQB_VAL_W2O], V()[DWQB_VAL_I2] / 7.5, 1e-9);
        EXPECT_NEAR(V()[DWQB_VAL_IT], It, 1e-9); // the axis terms only, no fillet term
        EXPECT_NEAR(V()[DWQB_VAL_WPL_Y], 612.884, 1e-3);
        EXPECT_NEAR(V()[DWQB_VAL_WPL_Z], 120.375, 1e-9);
        EXPECT_EQ(V()[DWQB_VAL_YMIN], -15.0);
        EXPECT_EQ(V()[DWQB_VAL_ZMAX], 0.0);
        EXPECT_EQ(V()[DWQB_VAL_TMAX], t);
        // Shear centre and warping integrate along the wall axes: the centre-line values.
        EXPECT_NEAR(V()[DWQB_VAL_YM], -7.5, 1e-9);
        EXPECT_NEAR(V()[DWQB_VAL_ZM], -15.0, 1e-9);
        const double Iw = t * b * b * b * (h - t) * (h - t) / 24;
        EXPECT_NEAR(V()[DWQB_VAL_IOMEGA], Iw, 1e-6 * Iw);
        EXPECT_NEAR(V()[DWQB_VAL_OMEGA_MIN], -b / 2 * (h - t) / 2, 1e-9);
        EXPECT_NEAR(V()[DWQB_VAL_OMEGA_MAX], b / 2 * (h - t) / 2, 1e-9);
        // Flow extremes with the wall axes' moments: under V_y the flange middle carries
        // t (b/2)(b/4) / I2 = 0.05 (I2 = 601.875), tau = 0.05 / t; under V_z the web middle
        // (b t (h - t)/2 + s ((h - t)/2)^2/2) / (I1 s) = 0.052964 with one sign only.
        const double I2 = 601.875;
        EXPECT_NEAR(V()[DWQB_VAL_F_MIN], -t * b * b / 8 / I2, 1e-9);
        EXPECT_NEAR(V()[DWQB_VAL_TAU_MIN], -0.052964, 1e-6);
        EXPECT_NEAR(V()[DWQB_VAL_TAU_MAX], b * b / 8 / I2, 1e-9);
        for (double v : DWQB_Current_Section.values)
            ASSERT_TRUE(std::isfinite(v));
        // The shear chains start at free ends; every chain has its first and last entry.
        const std::vector<DWQB_Shear_Line> e = Entries();
        ASSERT_EQ(e.size(), 5u);
        for (size_t i = 0; i < e.size(); ++i) {
            EXPECT_TRUE(e[i].flags & (DWQB_SL_FORWARD | DWQB_SL_BACKWARD));
            EXPECT_FALSE(e[i].flags & DWQB_SL_OPEN_NODE);
            const bool first = i == 0 || (e[i - 1].flags & DWQB_SL_LAST);
            EXPECT_EQ(first, (e[i].flags & DWQB_SL_FIRST) != 0) << i;
        }
        EXPECT_TRUE(e.back().flags & DWQB_SL_LAST);
    }
    // The values record of the root part.
    DWQB_Values v;
    ASSERT_EQ(Calc_DWQB_Values_Into(&v), 1);
    EXPECT_EQ(v.n_children, 1);
    EXPECT_NEAR(v.A, V()[DWQB_VAL_A], 1e-12);
    EXPECT_EQ(v.b, 15.0);
    EXPECT_EQ(v.h, 30.0);
    EXPECT_NEAR(v.iy, std::sqrt(v.Iy / v.A), 1e-12);
    EXPECT_NEAR(v.Wy, v.Iy / 15.0, 1e-9);
}

TEST_F(OutlineRunTest, BoxPerimeterFacesOutsideAndCell)
{
    Build_Tube(20, 10, 1.0);
    ASSERT_EQ(Run(), 0);
    DWQB_Values v;
    ASSERT_EQ(Calc_DWQB_Values_Into(&v), 1);
    EXPECT_NEAR(v.u_out, 64.0, 1e-9);
    EXPECT_NEAR(v.u_cell, 56.0, 1e-9);
    EXPECT_NEAR(v.u, 120.0, 1e-9);
    EXPECT_NEAR(v.A, 21 * 11 - 19 * 9, 1e-9);
}

TEST_F(OutlineRunTest, TwoWallsBetweenTwoNodesMakeOneChain)
{
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Wall(1, 1, 2, 1.0, 2.0);
    Wall(2, 2, 1, 1.0, 2.0);
    std::string out;
    ASSERT_EQ(Run(&out), 0);
    const std::vector<DWQB_Shear_Line> e = Entries();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].flags & 0x70000u, 0x30000u);
    EXPECT_EQ(e[1].flags & 0x70000u, 0x40000u);
    EXPECT_EQ(out.find("Schub-Gruppe"), std::string::npos);
}

TEST_F(OutlineRunTest, WallWithoutAreaSumsAndRepeatedFailure)
{
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_DWQB_Node(3, 10, 10);
    Wall(1, 1, 2, 1.0);
    const double par[9] = {1, 1, 0, 0, 0, 0, 0, 0, 0};
    Add_DWQB_Line(2, 1, 2, 3, par);
    ASSERT_EQ(Run(), 0);
    const DWQB_Element *el = static_cast<const DWQB_Element *>(Line(2)->result);
    ASSERT_NE(el, nullptr);
    EXPECT_EQ(el->kind, 2);
    EXPECT_EQ(el->sums[0], 0.0);
    EXPECT_EQ(el->sums[DWQB_SUM_U_OUT], 0.0);
    EXPECT_NEAR(el->sums[DWQB_SUM_LINE], 10.0, 1e-12); // its line sums
    // Only the first wall's outline counts for the area.
    EXPECT_NEAR(V()[DWQB_VAL_A], static_cast<const DWQB_Element *>(Line(1)->result)->sums[0],
                1e-12);

    // A section refused once stays refused until it is cleared.
    Reset_DWQB();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Straight_Line(1, 1, 7, 1.0);
    EXPECT_EQ(Run(), DWQB_STATUS_MISSING_NODE);
    EXPECT_EQ(Run(), DWQB_STATUS_MISSING_NODE);
}

TEST_F(OutlineRunTest, PropertiesOfASumsRecordAndTreeWalks)
{
    // Rectangle b x h centred at the origin as the outline of one wall.
    const double b = 4.0, hh = 2.0;
    Add_DWQB_Node(1, -b / 2, 0);
    Add_DWQB_Node(2, b / 2, 0);
    Wall(1, 1, 2, hh);
    ASSERT_EQ(Run(), 0);
    DWQB_Part *root = Get_DWQB_Root_Part();
    ASSERT_NE(root, nullptr);
    DWQB_Properties p;
    Calc_DWQB_Properties(root, root->sums, &p);
    EXPECT_NEAR(p.A, b * hh, 1e-12);
    EXPECT_NEAR(p.ys, 0.0, 1e-12);
    EXPECT_EQ(p.alpha, 0.0);
    EXPECT_NEAR(p.I1, b * hh * hh * hh / 12, 1e-12);
    EXPECT_NEAR(p.I2, hh * b * b * b / 12, 1e-12);
    EXPECT_NEAR(p.W1_max, b * hh * hh / 6, 1e-12);
    EXPECT_NEAR(p.W1_min, -b * hh * hh / 6, 1e-12);
    EXPECT_NEAR(p.W2_max, hh * b * b / 6, 1e-12);
    EXPECT_NEAR(p.W2_min, -hh * b * b / 6, 1e-12);
    EXPECT_NEAR(p.Wf1_max, b * hh * hh / 6, 1e-12); // unsymmetric bending agrees
    Calc_DWQB_Properties(root, root->sums, nullptr); // does nothing

    // A section on one line (det 0): the unsymmetric moduli stay 0.
    double flat[16] = {2.0, 2.0, 0.0, 4.0, 0.0, 0.0};
    Calc_DWQB_Properties(root, flat, &p);
    EXPECT_EQ(p.Wf1_min, 0.0);
    EXPECT_EQ(p.Wf2_max, 0.0);

    // Root callbacks only: the parts are never visited.
    struct Count {
        int root = 0, parts = 0;
    } n;
    DWQB_Walk_Table t{};
    t.root_enter = [](DWQB_Part *, void *u) { return ++static_cast<Count *>(u)->root; };
    t.root_leave = [](DWQB_Part *, void *u) { return ++static_cast<Count *>(u)->root; };
    t.root_user = &n;
    EXPECT_EQ(Walk_DWQB_Part_Tree(&t), 2);
    EXPECT_EQ(n.root, 2);
    t.part_enter = [](DWQB_Part *, void *u) { return ++static_cast<Count *>(u)->parts; };
    t.part_user = &n;
    EXPECT_EQ(Walk_DWQB_Part_Tree(&t), 4);
    EXPECT_EQ(n.parts, 1);
    // A part of another kind, and a callback answering 0.
    DWQB_Part other{};
    other.kind = 2;
    EXPECT_EQ(Walk_DWQB_Part(&t, &other), 0);
    t.part_enter = [](DWQB_Part *, void *) { return 0; };
    EXPECT_EQ(Walk_DWQB_Part_Tree(&t), 0);

    // Position of the wall in the shear chains: first and last of its chain, walked forward.
    int dir = 0;
    EXPECT_EQ(Get_DWQB_Shear_Line_Position(1, &dir), 1 + 3000);
    EXPECT_EQ(dir, 1);
    EXPECT_EQ(Get_DWQB_Shear_Line_Position(9, &dir), 0);
    EXPECT_EQ(dir, 0);
}

TEST_F(OutlineRunTest, FailedGrowthOfTheResultBufferRefusesTheSection)
{
    Build_I(0.0);
    ASSERT_EQ(Run(), 0); // grows the outline blocks
    Reset_DWQB_Module_For_Tests(); // gives the result buffer back
    Build_I(0.0);
    V()[DWQB_VAL_A] = 5.0;
    KVTMemFailAt(1);
    std::string out;
    EXPECT_EQ(Run(&out), DWQB_STATUS_NO_MEMORY);
    KVTMemFailAt(0);
    EXPECT_EQ(out, "_Init_Result_Buffer: Ergebnispuffer, Speicherfehler !!!\n");
    EXPECT_EQ(V()[DWQB_VAL_A], 5.0);
    EXPECT_EQ(Get_DWQB_Root_Part(), nullptr);
}

TEST_F(OutlineRunTest, ShearChainMessagesWhenTheWallCountsAreWrong)
{
    // A node that claims fewer walls than it has: the third wall at it cannot be placed.
    Build_I(0.0);
    Node(5)->n_lines = 2;
    std::string out;
    ASSERT_EQ(Run(&out), 0);
    // The wall left out of the chains is also missing in the warping walk.
    EXPECT_EQ(out, "_Init_Result_Buffer: Linie 5 kann nicht in Schub-Gruppe eingefuegt werden\n"
                   "_Calc_Part_Warping: mlines(=4) != nlines(=5)\n");
    EXPECT_EQ(V()[DWQB_VAL_A], 0.0); // no wall got its sums
    for (double v : DWQB_Current_Section.values)
        ASSERT_TRUE(std::isfinite(v));

    // Nodes that claim no wall: no chain starts, the counts differ.
    Reset_DWQB();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Wall(1, 1, 2, 1.0);
    Node(1)->n_lines = Node(2)->n_lines = 0;
    ASSERT_EQ(Run(&out), 0);
    EXPECT_EQ(out, "_Init_Result_Buffer: (1 Teile, 1 Linien, 0 Schub-Linien) != (1 Teile, 1 "
                   "Linien, 1 Schub-Linien)\n_Calc_Part_Warping: mlines(=0) != nlines(=1)\n");
    EXPECT_NEAR(V()[DWQB_VAL_A], 10.0, 1e-12); // the sums run on what was placed
}

TEST_F(OutlineRunTest, CellSystemOfTwoCellsClosesTheWarpingCircuits)
{
    // Two cells 10 x 10 beside each other sharing the middle web.
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_DWQB_Node(3, 20, 0);
    Add_DWQB_Node(4, 20, 10);
    Add_DWQB_Node(5, 10, 10);
    Add_DWQB_Node(6, 0, 10);
    const int ends[7][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 1}, {2, 5}};
    for (int i = 0; i < 7; ++i)
        Wall(i + 1, ends[i][0], ends[i][1], 1.0);
    ASSERT_EQ(Run(), 0);
    DWQB_Part *part = static_cast<DWQB_Part *>(Get_DWQB_Root_Part()->children[0]);
    // Element values of a pure torsion: the rotational term of every wall, no warping yet.
    for (int i = 0; i < part->n_children; ++i) {
        DWQB_Element *el = static_cast<DWQB_Element *>(part->children[i]);
        const DWQB_Line *l = el->line;
        el->f_ds = l->length / l->t_mittel;
        el->w_anf = 0.0;
        el->w_end = l->anf->y * l->end->z - l->end->y * l->anf->z;
    }
    Set_DWQB_Cells_Count(0);
    DWQB_Cell_Walk collect{nullptr, nullptr, Collect_DWQB_Cell_End, nullptr, nullptr};
    ASSERT_EQ(Collect_DWQB_Cells(part, &collect), 1);
    double *m = nullptr, *rhs = nullptr;
    ASSERT_EQ(Get_DWQB_Cells_Buffer(nullptr, nullptr, &m, &rhs, nullptr), 2);
    for (int i = 0; i < 2 * 2 + 3 * 2; ++i)
        m[i] = 0.0;
    DWQB_Walk_Table t{};
    t.element = Assemble_DWQB_Cell_Wall;
    ASSERT_EQ(Walk_DWQB_Part(&t, part), 1);
    EXPECT_EQ(m[0], 40.0);
    EXPECT_EQ(m[3], 40.0);
    EXPECT_EQ(m[1], -10.0); // both circuits turn the same way
    EXPECT_EQ(m[2], -10.0);
    EXPECT_NEAR(std::fabs(rhs[4]), 200.0, 1e-9); // twice the cell area
    Solve_DWQB_System(m, 2, rhs, 3);
    EXPECT_NEAR(std::fabs(rhs[4]), 200.0 / 30.0, 1e-12);
    t.element = Distribute_DWQB_Cell_Wall;
    ASSERT_EQ(Walk_DWQB_Part(&t, part), 1);
    // Round each cell the corrected warping values close.
    double circuit[2] = {};
    for (int i = 0; i < part->n_children; ++i) {
        const DWQB_Element *el = static_cast<DWQB_Element *>(part->children[i]);
        const DWQB_Line *l = el->line;
        for (int left = 0; left < 2; ++left) {
            const int f = left ? l->flags_l : l->flags_r;
            const int c = Find_DWQB_Cell_Index(left ? l->outline_l : l->outline_r, f);
            if (c >= 0)
                circuit[c] += ((f & DWQB_SIDE_BACKWARD) ? 1 : -1) * (el->w_anf - el->w_end);
        }
    }
    EXPECT_NEAR(circuit[0], 0.0, 1e-9);
    EXPECT_NEAR(circuit[1], 0.0, 1e-9);

    // The continuity pass places every wall of the part.
    std::string out;
    testing::internal::CaptureStdout();
    _Calc_Part_Warping(part);
    out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "");
    for (int i = 0; i < part->n_entries; ++i) {
        const DWQB_Shear_Line &e = part->entries[i];
        const DWQB_Element *el = static_cast<const DWQB_Element *>(e.line->result);
        EXPECT_NEAR(el->w_anf, e.line->anf->omega_part, 1e-9) << e.line->nummer;
        EXPECT_NEAR(el->w_end, e.line->end->omega_part, 1e-9) << e.line->nummer;
    }
}
