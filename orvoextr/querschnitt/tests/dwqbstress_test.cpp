// Stress coefficients and stress points of the outline mode against hand values (cm).
#include "orvoextr/querschnitt/tests/dwqbfixture.h"

#include "orvoextr/querschnitt/dwqbintern.h"

#include <cmath>
#include <string>

namespace {
class StressTest : public DwqbTest {
protected:
    static void Run()
    {
        std::string out;
        ASSERT_EQ(Run_Outline(&out), 0);
        EXPECT_EQ(out, "");
    }
    // One horizontal wall from (0, 0) to (10, 0) of thickness 2.
    static void One_Wall()
    {
        Add_DWQB_Node(1, 0, 0);
        Add_DWQB_Node(2, 10, 0);
        Wall(1, 1, 2, 2.0);
        Run();
    }
};
} // namespace

TEST_F(StressTest, FlowInterpolationPassesThroughItsNodes)
{
    const double c[4] = {0.3, -1.1, 2.5, 0.7};
    const double fa = 1.5, fe = -4.0;
    EXPECT_NEAR(Interp_DWQB_Flow(fa, fe, c, -1.0), fa, 1e-12);
    EXPECT_NEAR(Interp_DWQB_Flow(fa, fe, c, 1.0), fe, 1e-12);
    const double s[4] = {-0.6, -0.2, 0.2, 0.6};
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(Interp_DWQB_Flow(fa, fe, c, s[k]), ((1 - s[k]) * fa + (1 + s[k]) * fe) / 2 + c[k],
                    1e-12)
            << k;
}

TEST_F(StressTest, NormalCoefficientsWithAReferencePoint)
{
    One_Wall();
    const double A = 20.0, I1 = 10 * 8 / 12.0, I2 = 2 * 1000 / 12.0;
    double c[3];
    // At the centroid with the reference at the centroid.
    Get_DWQB_Normal_Coeffs_Ref(5, 0, 1, 0, 0, 1, 0, c);
    EXPECT_NEAR(c[0], 1 / A, 1e-15);
    EXPECT_EQ(c[1], 0.0);
    EXPECT_EQ(c[2], 0.0);
    // A point (8, 0.5) with the reference point (1, 2) about the centroid: eta 3, zeta 0.5.
    Get_DWQB_Normal_Coeffs_Ref(8, 0.5, 1, 1, 2, 1, 0, c);
    EXPECT_NEAR(c[0], 1 / A - 2 * 0.5 / I1 - 1 * 3 / I2, 1e-14);
    EXPECT_NEAR(c[1], 0.5 / I1, 1e-15);
    EXPECT_NEAR(c[2], -3 / I2, 1e-15);
    // The same reference given in reference coordinates (type 0) and the plain coefficients.
    double d[3];
    Get_DWQB_Normal_Coeffs_Ref(8, 0.5, 0, 6, 2, 1, 0, d);
    EXPECT_NEAR(d[0], c[0], 1e-14);
    Get_DWQB_Normal_Coeffs(8, 0.5, d);
    EXPECT_NEAR(d[0], 1 / A, 1e-15);
    EXPECT_NEAR(d[2], c[2], 1e-15);
    // Moment axes turned by 90 degrees from the principal axes: the first moment acts about the
    // zeta axis (coefficient -eta/I2), the second about -eta.
    Get_DWQB_Normal_Coeffs_Ref(8, 0.5, 1, 0, 0, 1, M_PI / 2, d);
    EXPECT_NEAR(d[1], c[2], 1e-14);
    EXPECT_NEAR(d[2], -c[1], 1e-14);
    // Extremes over the outline: cM1 = +-(t/2)/I1.
    double mn[3], mx[3];
    ASSERT_EQ(Get_DWQB_Normal_Coeff_Extremes(1, 0, 0, 1, 0, mn, mx), 1);
    EXPECT_NEAR(mn[1], -1 / I1, 1e-14);
    EXPECT_NEAR(mx[1], 1 / I1, 1e-14);
    EXPECT_NEAR(mx[2], 5 / I2, 1e-14);
}

TEST_F(StressTest, StressPointFlagsAndMissingWalls)
{
    One_Wall();
    DWQB_Stress_Point sp;
    // Shear and warping left out: no wall parameters.
    ASSERT_EQ(Calc_DWQB_Stress_Point(1, 3, 0.5, 6, 1, 0, 0, 1, 0, 2, 0, 0, &sp), 1);
    EXPECT_EQ(sp.sp_s, 0.0);
    EXPECT_EQ(sp.sp_q, 0.0);
    EXPECT_EQ(sp.sp_t, 0.0);
    EXPECT_NEAR(sp.sp_cN, 1 / 20.0, 1e-15);
    // All three left out: nothing computed, result 1.
    ASSERT_EQ(Calc_DWQB_Stress_Point(99, 3, 0.5, 7, 1, 1, 2, 1, 0, 2, 0, 0, &sp), 1);
    EXPECT_EQ(sp.sp_cN, 0.0);
    // A wall number that names no wall: 0, the inputs and the converted reference kept.
    for (int flags : {1, 0}) {
        ASSERT_EQ(Calc_DWQB_Stress_Point(99, 3, 0.5, flags, 1, 1, 2, 1, 0, 2, 0, 0, &sp), 0);
        EXPECT_EQ(sp.sp_line, 99);
        EXPECT_EQ(sp.sp_ref_y0, 6.0); // centroid (5, 0) + (1, 2)
        EXPECT_EQ(sp.sp_ref_z0, 2.0);
        EXPECT_EQ(sp.sp_cN, 0.0);
    }
    EXPECT_EQ(Calc_DWQB_Stress_Point(1, 3, 0.5, 0, 1, 0, 0, 1, 0, 2, 0, 0, nullptr), 0);
    double out[3] = {7, 7, 7};
    EXPECT_EQ(Calc_DWQB_Stresses(nullptr, out, out), 0);
    EXPECT_EQ(out[0], 0.0);
}

TEST_F(StressTest, PureTorsionOnTheFacesOfAnOpenWall)
{
    One_Wall();
    const double It = 10 * 8 / 3.0, Mt = 7.0;
    const double f[8] = {0, 0, 0, 0, 0, Mt, 0, 0};
    struct Case {
        double z, tau;
    } cases[] = {{-1.0, 2 / It * Mt}, {1.0, -2 / It * Mt}, {0.0, 0.0}};
    for (const Case &c : cases) {
        DWQB_Stress_Point sp;
        ASSERT_EQ(Calc_DWQB_Stress_Point(1, 4, c.z, 1 | 4, 1, 0, 0, 1, 0, 2, 0, 0, &sp), 1);
        double r[3];
        ASSERT_EQ(Calc_DWQB_Stresses(&sp, f, r), 1);
        EXPECT_NEAR(r[1], c.tau, 1e-12) << c.z;
        EXPECT_NEAR(r[2], std::sqrt(3.0) * std::fabs(c.tau), 1e-12);
    }
    // A torsion constant given by the caller is used instead.
    dwqb_run.flags |= DWQB_GIVEN_IT;
    dwqb_run.user[DWQB_VAL_IT] = 50.0;
    DWQB_Stress_Point sp;
    Calc_DWQB_Stress_Point(1, 4, -1.0, 1 | 4, 1, 0, 0, 1, 0, 2, 0, 0, &sp);
    EXPECT_NEAR(sp.sp_cMt, 2 / 50.0, 1e-15);
}

TEST_F(StressTest, ISectionStressesAndExtremeWalk)
{
    Build_I(0.0);
    Run();
    // Bending at the upper flange face, 15 above the centroid, with I1 of the outlines.
    DWQB_Stress_Point sp;
    ASSERT_EQ(Calc_DWQB_Stress_Point(4, -3, 0, 0, 1, 0, 0, 1, 0, 2, 0, 0, &sp), 1);
    const double M1[8] = {0, 100, 0, 0, 0, 0, 0, 0};
    double r[3];
    Calc_DWQB_Stresses(&sp, M1, r);
    EXPECT_NEAR(r[0], 100 * 15 / 7998.987, 1e-6);
    EXPECT_NEAR(r[2], std::fabs(r[0]), 1e-12);
    // Shear at the web middle under V2 = 1: the flows of the wall axes (I = 8149.07).
    ASSERT_EQ(Calc_DWQB_Stress_Point(3, -7.5, -15, 0, 1, 0, 0, 1, 0, 2, 0, 0, &sp), 1);
    const double V2[8] = {0, 0, 0, 0, 1, 0, 0, 0};
    Calc_DWQB_Stresses(&sp, V2, r);
    EXPECT_NEAR(std::fabs(r[1]), 0.052964, 1e-6);
    EXPECT_NEAR(r[2], std::sqrt(3.0) * std::fabs(r[1]), 1e-12);
    // Bimoment at a flange tip: omega / I_omega with omega = b/2 (h - t)/2 about the shear centre.
    ASSERT_EQ(Calc_DWQB_Stress_Point(1, 0, -h + t / 2, 0, 1, 0, 0, 1, 0, 2, 0, 0, &sp), 1);
    const double Iw = t * b * b * b * (h - t) * (h - t) / 24;
    EXPECT_NEAR(std::fabs(sp.sp_cB), b / 2 * (h - t) / 2 / Iw, 1e-9);
    EXPECT_NEAR(std::fabs(sp.sp_omega), b / 2 * (h - t) / 2, 1e-9);
    // Two points per wall: only the free ends and corners, where the V2 flows of the flanges are
    // 0 at the tips; eleven points find the web middle.
    double mn2[5], mx2[5], mn[5], mx[5];
    Get_DWQB_Shear_Stress_Extremes(2, 0, 2, mn2, mx2);
    Get_DWQB_Shear_Stress_Extremes(2, 0, 11, mn, mx);
    EXPECT_NEAR(std::min(mn[1], -mx[1]), -0.052964, 1e-6);
    EXPECT_GT(std::fabs(mn2[1]) + std::fabs(mx2[1]), 0.0);
    EXPECT_LT(std::max(std::fabs(mn2[1]), std::fabs(mx2[1])), 0.052964 - 1e-4);
}

TEST_F(StressTest, RegionWalkUpToTheMiddleOfAWall)
{
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Wall(1, 1, 2, 2.0);
    Outlines();
    int nr = 1;
    DWQB_Line_Check chk{};
    chk.nummer = &nr;
    testing::internal::CaptureStdout();
    ASSERT_EQ(Walk_DWQB_Line_Region(Line(1), 0.0, Apply_Init_Line_Shear_Constants, &chk), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), ""); // the edges join
    EXPECT_NEAR(chk.area, 10.0, 1e-12); // L t / 2
    EXPECT_NEAR(chk.sy, 25.0, 1e-12);   // integral y dA of 0 <= y <= 5
    EXPECT_NEAR(chk.sz, 0.0, 1e-12);
    EXPECT_EQ(Walk_DWQB_Line_Region(nullptr, 0.0, Apply_Init_Line_Shear_Constants, &chk), 0);
}
