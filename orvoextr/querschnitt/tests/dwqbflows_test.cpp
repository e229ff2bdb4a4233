// Outline mode: shear flows along the shear chains, closed cells, warping sums, shear centre and
// the fillet torsion term, against closed forms.
#include "orvoextr/querschnitt/tests/dwqbfixture.h"

#include "kvtlib/kvtmem.h"

#include <cmath>
#include <string>

namespace {
double *V() { return DWQB_Current_Section.values; }
DWQB_Element *El(DWQB_Line *l) { return static_cast<DWQB_Element *>(l->result); }

class FlowsTest : public DwqbTest {
protected:
    static int Run(std::string *out = nullptr) { return Run_Outline(out); }
};
} // namespace

TEST_F(FlowsTest, TubeHasOneCellWhoseCorrectedFlowsClose)
{
    Build_Tube(20, 10, 1.0);
    std::string out;
    ASSERT_EQ(Run(&out), 0);
    EXPECT_EQ(out, "");
    EXPECT_EQ(Get_DWQB_Root_Part()->n_cells, 1);
    // After the cell step: sum of the signed f_s1, f_s2 around the cell is 0 (all four walls
    // run the same way round).
    double s1 = 0, s2 = 0, ds = 0;
    for (int i = 1; i <= 4; ++i) {
        s1 += El(Line(i))->f_s1, s2 += El(Line(i))->f_s2, ds += El(Line(i))->f_ds;
        EXPECT_GT(std::fabs(El(Line(i))->qs1_anf) + std::fabs(El(Line(i))->qs2_anf), 0.0) << i;
    }
    EXPECT_NEAR(ds, 60.0, 1e-12);
    EXPECT_NEAR(s1, 0.0, 1e-12);
    EXPECT_NEAR(s2, 0.0, 1e-12);
    // Shear centre at the centre; Bredt's cell term 4 A^2 / (ds/t) = 4 * 200^2 / 60.
    EXPECT_NEAR(V()[DWQB_VAL_YM], 10.0, 1e-9);
    EXPECT_NEAR(V()[DWQB_VAL_ZM], 5.0, 1e-9);
    EXPECT_NEAR(Get_DWQB_Root_Part()->sums[DWQB_SUM_IT_CELL], 4 * 200.0 * 200.0 / 60.0, 1e-9);
}

TEST_F(FlowsTest, ChannelShearCentreAgreesWithTheCentreLines)
{
    Build_Channel();
    ASSERT_EQ(Run(), 0);
    // e = b^2 h^2 t_f / (4 I_y) with the wall axes' I_y; the centre-line run gives -3.2.
    EXPECT_NEAR(V()[DWQB_VAL_YM], -3.2, 3.2e-3);
    EXPECT_NEAR(V()[DWQB_VAL_ZM], 0.0, 1e-9);
    // I_omega = t_f b^3 h^2/12 (3 b t_f + 2 h t_w)/(6 b t_f + h t_w), as in the centre lines.
    const double b = 8, hh = 20, tf = 1, tw = 0.6;
    const double Iw = tf * b * b * b * hh * hh / 12 * (3 * b * tf + 2 * hh * tw) / (6 * b * tf + hh * tw);
    EXPECT_NEAR(V()[DWQB_VAL_IOMEGA], Iw, 1e-3 * Iw);
}

TEST_F(FlowsTest, SingleWallShearCentreIsTheCentroid)
{
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Wall(1, 1, 2, 2.0);
    ASSERT_EQ(Run(), 0);
    DWQB_Shear_Centre sc;
    Calc_DWQB_Shear_Centre(Get_DWQB_Root_Part()->sums, &sc);
    EXPECT_EQ(sc.yM, 5.0);
    EXPECT_EQ(sc.zM, 0.0);
    EXPECT_EQ(sc.I_omega_S - sc.I_omega, 0.0); // O = 0
    EXPECT_EQ(sc.I_omega, 0.0);
    // An empty sums record gives a zeroed record.
    double zero[DWQB_N_SUMS] = {};
    sc.yM = 3;
    Calc_DWQB_Shear_Centre(zero, &sc);
    EXPECT_EQ(sc.yM, 0.0);
}

TEST_F(FlowsTest, WarpingSumsClosedFormAndGaussRuleAgree)
{
    // A slanted wall whose omega is linear: exact rule for constant thickness, Gauss rule for a
    // thickness ratio of 1.001; both against the closed forms of the linear integrands.
    double res[2][7];
    for (int k = 0; k < 2; ++k) {
        Reset_DWQB();
        Add_DWQB_Node(1, 1, 2);
        Add_DWQB_Node(2, 7, 10);
        double par[9] = {0.5, k ? 0.5005 : 0.5, 0, 0, 0, 0, 0, 0, 0};
        Add_DWQB_Line(1, 0, 1, 2, par);
        ASSERT_EQ(Run(), 0);
        DWQB_Line *l = Line(1);
        El(l)->w_anf = 3.0; // omega from 3 + swept area, linear along the wall
        Calc_DWQB_Wall_Warping_Sums(l, res[k]);
    }
    // Closed form for t = 0.5: omega(b) = 3 + (y1 z2 - z1 y2) b = 3 - 4 b, y = 1 + 6 b,
    // z = 2 + 8 b, L = 10: integral of omega dA = L t (3 - 2) = 5.
    EXPECT_NEAR(res[0][0], 5.0, 1e-12);
    // integral of omega y dA = L t * int_0^1 (3 - 4b)(1 + 6b) db = 5 * (3 + 9 - 2 - 8) = 10.
    EXPECT_NEAR(res[0][1], 10.0, 1e-12);
    // The tapered wall (t = 0.5 + 0.0005 b) by the Gauss rule: L int (3 - 4b)(0.5 + 0.0005b) db
    // = 10 (0.5 + 0.0005/6) and L int (3 - 4b)(1 + 6b)(0.5 + 0.0005b) db = 10 (1 + 0.0005/6).
    EXPECT_NEAR(res[1][0], 10 * (0.5 + 0.0005 / 6), 1e-12);
    EXPECT_NEAR(res[1][1], 10 * (1.0 + 0.0005 / 6), 1e-12);
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(res[1][i], res[0][i], 1e-3 * std::fabs(res[0][i])) << i;
}

TEST_F(FlowsTest, FilletTorsionTerm)
{
    // A straight wall between two free ends: exactly L t^3 / 3.
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Wall(1, 1, 2, 2.0);
    Outlines();
    double T = -1;
    Calc_DWQB_Fillet_Torsion(Line(1), &T);
    EXPECT_EQ(T, 10.0 * 8.0 / 3.0);
    // The I section without radii: every wall's term is its open-wall term.
    Build_I(0.0);
    ASSERT_EQ(Run(), 0);
    for (int i = 1; i <= 5; ++i) {
        DWQB_Line *l = Line(i);
        const double tt = l->t_anf;
        Calc_DWQB_Fillet_Torsion(l, &T);
        EXPECT_NEAR(T, l->arc.length * tt * tt * tt / 3.0, 1e-12) << i;
    }
    // With radii the fillets add material: the web gains, and no term is negative.
    Build_I(1.5);
    ASSERT_EQ(Run(), 0);
    DWQB_Line *web = Line(3);
    Calc_DWQB_Fillet_Torsion(web, &T);
    EXPECT_GT(T, web->arc.length * std::pow(web->t_anf, 3) / 3.0);
}

TEST_F(FlowsTest, TwoPartsShareOnePole)
{
    // Two channels back to back, 4 apart, not joined: by symmetry the common pole is the
    // centroid between them, and omega of both parts refers to it.
    auto channel = [](int base, double y0, double dir) {
        Add_DWQB_Node(base + 1, y0 + dir * 8, 10);
        Add_DWQB_Node(base + 2, y0, 10);
        Add_DWQB_Node(base + 3, y0, -10);
        Add_DWQB_Node(base + 4, y0 + dir * 8, -10);
        Wall(base + 1, base + 1, base + 2, 1.0);
        Wall(base + 2, base + 2, base + 3, 0.6);
        Wall(base + 3, base + 3, base + 4, 1.0);
    };
    channel(0, 2, 1);
    channel(10, -2, -1);
    std::string out;
    ASSERT_EQ(Run(&out), 0);
    ASSERT_EQ(Get_DWQB_Root_Part()->n_children, 2);
    EXPECT_NEAR(V()[DWQB_VAL_YS], 0.0, 1e-12);
    EXPECT_NEAR(V()[DWQB_VAL_YM], 0.0, 1e-9);
    EXPECT_NEAR(V()[DWQB_VAL_ZM], 0.0, 1e-9);
    for (double v : DWQB_Current_Section.values)
        ASSERT_TRUE(std::isfinite(v));
    // The mean omega of the section is 0 after the normalisation.
    EXPECT_NEAR(Get_DWQB_Root_Part()->sums[DWQB_SUM_WARP], 0.0, 1e-9);
}

TEST_F(FlowsTest, CellBufferWithoutRoomRefusesTheSection)
{
    // Every allocation of the tube's run failing in turn: the run either succeeds with the
    // tube's values or refuses the section; the cell buffer's failure gives status 7.
    bool refused = false;
    for (int k = 1; k <= 12; ++k) {
        Reset_DWQB_Module_For_Tests();
        Build_Tube(20, 10, 1.0);
        KVTMemFailAt(k);
        std::string out;
        const int r = Run(&out);
        KVTMemFailAt(0);
        if (out.find("Zellpuffer") != std::string::npos) {
            refused = true;
            EXPECT_EQ(r, DWQB_STATUS_NO_MEMORY) << k;
            EXPECT_NE(out.find("REALLOC_DWQB_CELLS_BUFFER"), std::string::npos);
        } else if (r == 0) {
            EXPECT_NEAR(V()[DWQB_VAL_YM], 10.0, 1e-9) << k;
        }
    }
    EXPECT_TRUE(refused);
}
