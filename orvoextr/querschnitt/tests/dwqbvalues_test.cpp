// Section values of the thin-walled model in centre-line mode against closed-form results (cm).
#include "orvoextr/querschnitt/tests/dwqbfixture.h"

#include "kvtlib/kvtmem.h"

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {
double *V() { return DWQB_Current_Section.values; }

class ValuesTest : public DwqbTest {
protected:
    static void Straight(int nummer, int anf, int end, double t)
    {
        Add_DWQB_Straight_Line(nummer, anf, end, t);
    }
    // Runs the section values and returns the result; messages are captured in out.
    static int Run(std::string *out = nullptr)
    {
        testing::internal::CaptureStdout();
        const int r = _Init_Result_Buffer();
        const std::string s = testing::internal::GetCapturedStdout();
        if (out)
            *out = s;
        return r;
    }
};

// Thin-walled hand values of the I section of the fixture.
constexpr double kH = 30.0, kB = 15.0, kS = 0.71, kT = 1.07, kHw = kH - kT;
const double kIA = 4 * 7.5 * kT + kHw * kS;
const double kI1 = kS * kHw * kHw * kHw / 12 + 2 * kB * kT * (kHw / 2) * (kHw / 2);
const double kI2 = 2 * kT * kB * kB * kB / 12;
} // namespace

TEST_F(ValuesTest, SingleWallInBothDirections)
{
    for (int reversed = 0; reversed < 2; ++reversed) {
        SCOPED_TRACE(reversed);
        Reset_DWQB();
        Add_DWQB_Node(1, 0, 0);
        Add_DWQB_Node(2, 10, 0);
        if (reversed)
            Straight(1, 2, 1, 2.0);
        else
            Straight(1, 1, 2, 2.0);
        ASSERT_EQ(Run(), 0);
        EXPECT_DOUBLE_EQ(V()[DWQB_VAL_A], 20.0);
        EXPECT_DOUBLE_EQ(V()[DWQB_VAL_YS], 5.0);
        EXPECT_DOUBLE_EQ(V()[DWQB_VAL_ZS], 0.0);
        EXPECT_DOUBLE_EQ(V()[DWQB_VAL_YMIN], 0.0);
        EXPECT_DOUBLE_EQ(V()[DWQB_VAL_YMAX], 10.0);
        EXPECT_DOUBLE_EQ(V()[DWQB_VAL_ZMIN], -1.0);
        EXPECT_DOUBLE_EQ(V()[DWQB_VAL_ZMAX], 1.0);
        EXPECT_NEAR(V()[DWQB_VAL_IT], 80.0 / 3.0, 1e-12);
        // Shear deformation along the wall: A * int (S/I)^2 / t ds = 1.2 (Simpson on eleven
        // points of a quartic).
        EXPECT_NEAR(V()[DWQB_VAL_KYY], 1.2, 1e-3);
        EXPECT_NEAR(V()[DWQB_VAL_KZZ], 0.0, 1e-12);
        EXPECT_EQ(Get_DWQB_Status(), DWQB_STATUS_MOMENT); // a flat section: I1 = 0
        const DWQB_Line *l = Line(1);
        for (int k = 0; k <= 10; ++k)
            EXPECT_EQ(l->s_y[k], 0.0);
        // s_z runs from anf to end whatever the walking direction: at the middle it is the
        // first moment of the half at anf, tl/2 * (y_anf - ys)/2.
        EXPECT_EQ(l->walk, reversed ? -1 : 1);
        EXPECT_NEAR(l->s_z[0], 0.0, 1e-12);
        EXPECT_NEAR(l->s_z[5], 10.0 * (l->anf->y - 5.0) / 2.0, 1e-9);
        EXPECT_NEAR(l->s_z[10], 0.0, 1e-9);
    }
}

TEST_F(ValuesTest, SlantedWallWidensTheBoxAtBothEnds)
{
    Add_DWQB_Node(1, 5, 5);
    Add_DWQB_Node(2, 0, 10);
    Straight(1, 1, 2, 2.0);
    ASSERT_EQ(Run(), 0);
    const double d = std::sqrt(0.5);
    EXPECT_NEAR(V()[DWQB_VAL_YMIN], -d, 1e-12);
    EXPECT_NEAR(V()[DWQB_VAL_YMAX], 5 + d, 1e-12);
    EXPECT_NEAR(V()[DWQB_VAL_ZMIN], 5 - d, 1e-12);
    EXPECT_NEAR(V()[DWQB_VAL_ZMAX], 10 + d, 1e-12);
}

TEST_F(ValuesTest, BadSectionsLeaveTheValuesAlone)
{
    struct Case {
        const char *name;
        int nodes, walls; // 0 none, 1 ok, 2 zero length, 3 zero thickness
        int expected;
    } cases[] = {
        {"one node, no wall", 1, 0, DWQB_STATUS_EMPTY},
        {"zero-length wall", 2, 2, DWQB_STATUS_ZERO_LENGTH},
        {"zero thickness", 2, 3, DWQB_STATUS_THICKNESS},
        {"node without wall", 3, 1, DWQB_STATUS_DISCONNECTED},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Reset_DWQB();
        for (double &v : DWQB_Current_Section.values)
            v = 7.0;
        Add_DWQB_Node(1, 0, 0);
        if (c.nodes >= 2)
            Add_DWQB_Node(2, c.walls == 2 ? 0 : 10, 0);
        if (c.nodes >= 3)
            Add_DWQB_Node(3, 20, 5);
        if (c.walls)
            Straight(1, 1, 2, c.walls == 3 ? 0.0 : 1.0);
        EXPECT_EQ(Run(), c.expected);
        EXPECT_EQ(Get_DWQB_Status(), c.expected);
        for (double v : DWQB_Current_Section.values)
            ASSERT_EQ(v, 7.0);
        // A second call returns the status at once.
        EXPECT_EQ(Run(), c.expected);
    }
}

TEST_F(ValuesTest, ISectionThinAndThick)
{
    Build_I(0.0);
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(Get_DWQB_Status(), 0);
    EXPECT_NEAR(V()[DWQB_VAL_A], kIA, 1e-9);
    EXPECT_NEAR(kIA, 52.6403, 1e-4);
    EXPECT_NEAR(V()[DWQB_VAL_YS], -7.5, 1e-12);
    EXPECT_NEAR(V()[DWQB_VAL_ZS], -15.0, 1e-12);
    EXPECT_EQ(V()[DWQB_VAL_ALPHA], 0.0);
    EXPECT_NEAR(V()[DWQB_VAL_IYZ], 0.0, 1e-9);
    EXPECT_NEAR(V()[DWQB_VAL_I1], kI1, 1e-6);
    EXPECT_NEAR(kI1, 8149.074, 1e-3);
    EXPECT_NEAR(V()[DWQB_VAL_I2], kI2, 1e-6);
    EXPECT_NEAR(kI2, 601.875, 1e-3);
    EXPECT_DOUBLE_EQ(V()[DWQB_VAL_IY], V()[DWQB_VAL_I1]);
    EXPECT_NEAR(V()[DWQB_VAL_W1O], kI1 / 14.465, 1e-6);
    EXPECT_NEAR(V()[DWQB_VAL_W1U], -kI1 / 14.465, 1e-6);
    EXPECT_NEAR(V()[DWQB_VAL_W2O], kI2 / 7.5, 1e-6);
    // Torsion: sum of L t^3 / 3.
    const double It = (4 * 7.5 * kT * kT * kT + kHw * kS * kS * kS) / 3;
    EXPECT_NEAR(V()[DWQB_VAL_IT], It, 1e-9);
    EXPECT_NEAR(It, 15.7019, 1e-4);
    // Shear centre at the centroid; warping constant t b^3 (h - t)^2 / 24.
    EXPECT_NEAR(V()[DWQB_VAL_YM], -7.5, 1e-9);
    EXPECT_NEAR(V()[DWQB_VAL_ZM], -15.0, 1e-9);
    const double Iw = kT * kB * kB * kB * kHw * kHw / 24;
    EXPECT_NEAR(V()[DWQB_VAL_IOMEGA], Iw, 1e-6 * Iw);
    EXPECT_NEAR(Iw, 125934.1, 0.1);
    EXPECT_NEAR(V()[DWQB_VAL_OMEGA_MIN], -kB / 2 * kHw / 2, 1e-9);
    EXPECT_NEAR(V()[DWQB_VAL_OMEGA_MAX], kB / 2 * kHw / 2, 1e-9);
    // Shear flows: flange at the web under V_y, web middle under V_z.
    const double f = kT * (kB / 2) * (kB / 2) / 2 / kI2;
    EXPECT_NEAR(f, 0.05, 1e-6);
    EXPECT_NEAR(V()[DWQB_VAL_F_MIN], -f, 1e-9);
    EXPECT_NEAR(V()[DWQB_VAL_F_MAX], f, 1e-9);
    // The web, walked upwards from the lower flange, carries the negative stress peak at its
    // middle; the positive peak is the flange flow at the web divided by the flange thickness.
    const double tau = (kB * kT * kHw / 2 + kS * (kHw / 2) * (kHw / 2) / 2) / (kI1 * kS);
    EXPECT_NEAR(tau, 0.052964, 1e-6);
    EXPECT_NEAR(V()[DWQB_VAL_TAU_MIN], -tau, 1e-9);
    EXPECT_NEAR(V()[DWQB_VAL_TAU_MAX], f / kT, 1e-9);
    const DWQB_Line *web = Line(3);
    EXPECT_NEAR(web->f_z[5] / kS, -tau, 1e-9);
    // Plastic values: the web lies on the vertical axis.
    EXPECT_NEAR(V()[DWQB_VAL_Y_PL], -7.5, 1e-9);
    EXPECT_NEAR(V()[DWQB_VAL_Z_PL], -15.0, 1e-9);
    EXPECT_NEAR(V()[DWQB_VAL_WPL_Y], 2 * kB * kT * kHw / 2 + kS * kHw * kHw / 4, 1e-9);
    EXPECT_NEAR(V()[DWQB_VAL_WPL_Y], 612.884, 1e-3);
    EXPECT_NEAR(V()[DWQB_VAL_WPL_Z], 120.375, 1e-9);
    for (double v : DWQB_Current_Section.values)
        ASSERT_TRUE(std::isfinite(v));

    // Thick walls: each wall a rectangle; the extreme fibres at the flange faces.
    Clear_DWQB();
    Build_I(0.0);
    DWQB_Run_Mode = 1;
    ASSERT_EQ(Run(), 0);
    EXPECT_NEAR(V()[DWQB_VAL_I1], 8152.137, 1e-3);
    EXPECT_NEAR(V()[DWQB_VAL_I2], 602.738, 1e-3);
    EXPECT_NEAR(V()[DWQB_VAL_W1O], V()[DWQB_VAL_I1] / 15.0, 1e-9);
}

TEST_F(ValuesTest, ChannelShearCentreAndAngles)
{
    Build_Channel();
    ASSERT_EQ(Run(), 0);
    // e = b^2 h^2 t_f / (4 I_y) = 3 b^2 t_f / (6 b t_f + h t_w) from the web line, away from
    // the flanges.
    const double Iy = 0.6 * 8000 / 12 + 2 * 8 * 1.0 * 100;
    EXPECT_NEAR(V()[DWQB_VAL_I1], Iy, 1e-9);
    EXPECT_NEAR(64.0 * 400.0 / (4 * Iy), 3.2, 1e-12);
    EXPECT_NEAR(V()[DWQB_VAL_YM], -3.2, 1e-9);
    EXPECT_NEAR(V()[DWQB_VAL_ZM], 0.0, 1e-9);
    // Warping constant of the channel about its shear centre: t_f b^3 h^2 / 12 (3 b t_f + 2 h
    // t_w) / (6 b t_f + h t_w).
    const double Iw = 1.0 * 512 * 400 / 12 * (24 + 24) / (48 + 12);
    EXPECT_NEAR(V()[DWQB_VAL_IOMEGA], Iw, 1e-6 * Iw);

    // Equal-leg angle: shear centre at the corner, no warping.
    Reset_DWQB();
    Add_DWQB_Node(1, 10, 0);
    Add_DWQB_Node(2, 0, 0);
    Add_DWQB_Node(3, 0, 10);
    Straight(1, 1, 2, 1.0);
    Straight(2, 2, 3, 1.0);
    ASSERT_EQ(Run(), 0);
    EXPECT_NEAR(V()[DWQB_VAL_YM], 0.0, 1e-9);
    EXPECT_NEAR(V()[DWQB_VAL_ZM], 0.0, 1e-9);
    EXPECT_EQ(V()[DWQB_VAL_IOMEGA], 0.0);

    // Unequal angle: legs 10 along y and 6 along z.
    Reset_DWQB();
    Add_DWQB_Node(1, 10, 0);
    Add_DWQB_Node(2, 0, 0);
    Add_DWQB_Node(3, 0, 6);
    Straight(1, 1, 2, 1.0);
    Straight(2, 2, 3, 1.0);
    ASSERT_EQ(Run(), 0);
    const double A = 16, ys = 50.0 / A, zs = 18.0 / A;
    const double iy = 216.0 / 3 - A * zs * zs, iz = 1000.0 / 3 - A * ys * ys, iyz = -A * ys * zs;
    const double R = std::sqrt((iy - iz) * (iy - iz) + 4 * iyz * iyz);
    const double imax = (iy + iz) / 2 + R / 2, imin = (iy + iz) / 2 - R / 2;
    // I1 belongs to the axis nearer to y; the angle turns y onto it.
    double alpha = 0.5 * std::atan2(-2 * iyz, iy - iz);
    alpha += alpha > M_PI / 4 ? -M_PI / 2 : 0.0;
    EXPECT_NEAR(V()[DWQB_VAL_ALPHA], alpha, 1e-12);
    EXPECT_LE(std::fabs(V()[DWQB_VAL_ALPHA]), M_PI / 4);
    const double c = std::cos(alpha), s = std::sin(alpha);
    EXPECT_NEAR(V()[DWQB_VAL_I1], iy * c * c + iz * s * s - 2 * iyz * s * c, 1e-9);
    EXPECT_NEAR(V()[DWQB_VAL_I1] + V()[DWQB_VAL_I2], imax + imin, 1e-9);
    EXPECT_NEAR(std::fabs(V()[DWQB_VAL_I1] - V()[DWQB_VAL_I2]), imax - imin, 1e-9);
    EXPECT_NEAR(V()[DWQB_VAL_YM], 0.0, 1e-9);
    EXPECT_NEAR(V()[DWQB_VAL_ZM], 0.0, 1e-9);
}

TEST_F(ValuesTest, ClosedCellsTorsion)
{
    // One cell: Bredt's I_t = 4 A_m^2 / (sum L / t) plus the open part.
    Build_Tube(20, 10, 1.0);
    ASSERT_EQ(Run(), 0);
    EXPECT_NEAR(V()[DWQB_VAL_IT], 60.0 / 3 + 4 * 200.0 * 200.0 / 60.0, 1e-9);
    EXPECT_NEAR(V()[DWQB_VAL_YM], 10.0, 1e-9);
    EXPECT_NEAR(V()[DWQB_VAL_ZM], 5.0, 1e-9);
    EXPECT_EQ(Get_DWQB_Cell_Count(), 0); // the chains were given back
    for (double v : DWQB_Current_Section.values)
        ASSERT_TRUE(std::isfinite(v));

    // Two cells sharing the middle web: the coupling of the web is -L/t.
    Reset_DWQB();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_DWQB_Node(3, 20, 0);
    Add_DWQB_Node(4, 20, 10);
    Add_DWQB_Node(5, 10, 10);
    Add_DWQB_Node(6, 0, 10);
    Straight(1, 1, 2, 1.0);
    Straight(2, 2, 3, 1.0);
    Straight(3, 3, 4, 1.0);
    Straight(4, 4, 5, 1.0);
    Straight(5, 5, 6, 1.0);
    Straight(6, 6, 1, 1.0);
    Straight(7, 2, 5, 1.0);
    ASSERT_EQ(Run(), 0);
    EXPECT_NEAR(V()[DWQB_VAL_IT], 70.0 / 3 + 2666.0 + 2.0 / 3, 1e-9);
    EXPECT_NEAR(V()[DWQB_VAL_YM], 10.0, 1e-9);
    EXPECT_NEAR(V()[DWQB_VAL_ZM], 5.0, 1e-9);
}

TEST_F(ValuesTest, GivenValuesOverrideTheComputedOnes)
{
    Build_I(0.0);
    ASSERT_EQ(Run(), 0);
    const double Iw = V()[DWQB_VAL_IOMEGA], wmax = V()[DWQB_VAL_OMEGA_MAX];

    // Given torsion constant and warping constant G = 4 I_w: omega doubles.
    Clear_DWQB();
    Build_I(0.0);
    DWQB_Current_Section.flags = DWQB_GIVEN_IT | DWQB_GIVEN_IOMEGA;
    V()[DWQB_VAL_IT] = 12.5;
    V()[DWQB_VAL_IOMEGA] = 4 * Iw;
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(V()[DWQB_VAL_IT], 12.5);
    EXPECT_NEAR(V()[DWQB_VAL_IOMEGA], 4 * Iw, 1e-9);
    EXPECT_NEAR(V()[DWQB_VAL_OMEGA_MAX], 2 * wmax, 1e-9);
    EXPECT_NEAR(Line(1)->omega_anf * Line(1)->omega_anf, 4 * wmax * wmax, 1e-6);

    // A given warping constant 0 is ignored.
    Clear_DWQB();
    Build_I(0.0);
    V()[DWQB_VAL_IOMEGA] = 0.0;
    ASSERT_EQ(Run(), 0);
    EXPECT_NEAR(V()[DWQB_VAL_IOMEGA], Iw, 1e-6);

    // Given basic values with alpha = ys = zs = 0 publish I_y = I1.
    Clear_DWQB();
    Build_I(0.0);
    DWQB_Current_Section.flags = DWQB_GIVEN_BASIC;
    V()[DWQB_VAL_A] = 53.8, V()[DWQB_VAL_YS] = 0, V()[DWQB_VAL_ZS] = 0, V()[DWQB_VAL_ALPHA] = 0;
    V()[DWQB_VAL_I1] = 8356.0, V()[DWQB_VAL_I2] = 603.8;
    V()[DWQB_VAL_W1O] = 557.0;
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(V()[DWQB_VAL_A], 53.8);
    EXPECT_EQ(V()[DWQB_VAL_IY], 8356.0);
    EXPECT_EQ(V()[DWQB_VAL_IY0], 8356.0);
    EXPECT_EQ(V()[DWQB_VAL_IZ], 603.8);
    EXPECT_EQ(V()[DWQB_VAL_W1O], 557.0);
}

TEST_F(ValuesTest, RandomSectionsGiveFiniteValuesInBothModes)
{
    // Small random sections of straight and curved walls (some unconnected, some with
    // coincident nodes or walls without area sums): every run either refuses the section or
    // publishes finite values.
    std::mt19937 rng(5);
    for (int it = 0; it < 1000; ++it) {
        Reset_DWQB();
        const int n = 2 + static_cast<int>(rng() % 6);
        for (int i = 1; i <= n; ++i)
            Add_DWQB_Node(i, double(rng() % 7), double(rng() % 7));
        const int m = 1 + static_cast<int>(rng() % 8);
        for (int j = 1; j <= m; ++j) {
            const int a = 1 + static_cast<int>(rng() % n), e = 1 + static_cast<int>(rng() % n);
            const double par[9] = {0.3 + (rng() % 5) * 0.2, 0.3 + (rng() % 5) * 0.2,
                                   rng() % 3 == 0 ? 0.5 : 0.0, 0, 0, 0, 0, 0, 0};
            Add_DWQB_Line(j, rng() % 7 == 0, a, e, par);
        }
        if (it % 2)
            DWQB_Current_Section.flags = DWQB_FLAG_OUTLINE;
        if (Run() != 0)
            continue;
        for (double v : DWQB_Current_Section.values)
            ASSERT_TRUE(std::isfinite(v)) << "section " << it;
    }
}
