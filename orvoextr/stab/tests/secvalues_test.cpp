// Section values of parametric sections against hand values (cm): rectangle, square torsion
// series, round bar and tube, T, three-plate I, given values, the requested count; and the plate
// model of steel profiles: I, angles by principal axes, hollow sections, torsion-only requests.
#include "orvoextr/stab/secvalues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

std::vector<double> values(int kind, std::vector<float> s, int n = 17)
{
    s.resize(16, 0.0f);
    std::vector<double> v(size_t(n), -7.0);
    EXPECT_EQ(Calc_Section_Values(kind, s.data(), v.data(), n), 0);
    return v;
}

TEST(SectionValues, Rectangle)
{
    const std::vector<double> v = values(1, {10, 20});
    const double expected[] = {200, -1, 666.667, -666.667, 333.333, -333.333, 133.333, 133.333,
                               6666.67, 1666.67, -1, 0, 10, -5, 5, 0, 20};
    for (int i = 0; i < 17; ++i)
        if (expected[i] != -1) {
            EXPECT_NEAR(v[size_t(i)], expected[i], 0.01) << i;
        }
    // I_t of a 10 x 20 rectangle: 0.2287·b³·h (tables: β = 0.229 for h/b = 2).
    EXPECT_NEAR(v[10], 0.2287 * 1000 * 20, 5.0);
    EXPECT_GT(v[1], 0.0);
}

TEST(SectionValues, SquareTorsionSeries)
{
    double it = 0.0;
    const double wt = Calc_Rect_Torsion(&it, 3.0, 3.0);
    EXPECT_NEAR(it / 81.0, 0.14058, 2e-5);  // table value 0.1406·b⁴
    EXPECT_NEAR(wt / 27.0, 0.208, 1e-3);    // table value 0.208·b³
    EXPECT_EQ(Calc_Rect_Torsion(&it, 0.0, 3.0), 0.0);
    EXPECT_EQ(it, 0.0);
}

TEST(SectionValues, RoundBarAndTube)
{
    std::vector<double> v = values(4, {10, 0});
    EXPECT_NEAR(v[0], 78.5398, 1e-4);
    EXPECT_NEAR(v[10], M_PI * 1e4 / 32.0, 1e-3);  // 981.75
    EXPECT_NEAR(v[6], 58.905, 1e-3);
    EXPECT_NEAR(v[7], 58.905, 1e-3);
    EXPECT_NEAR(v[1], 981.748 / 5.0, 1e-3);
    v = values(4, {10, 8});
    EXPECT_NEAR(v[0], M_PI * 9.0, 1e-4);
    EXPECT_NEAR(v[6], 0.5 * M_PI * 9.0, 1e-4);
    EXPECT_NEAR(v[8], M_PI / 4.0 * (625.0 - 256.0), 1e-3);
    EXPECT_NEAR(v[16], 10.0, 0.0);
}

TEST(SectionValues, TSectionAndThreePlateI)
{
    // T: web 10 x 30, flange 40 x 10 on top. z_S = (400·35 + 300·15)/700 = 26.4286,
    // I_y = 400·(8.5714² + 100/12) + 300·(11.4286² + 900/12) = 94404.76.
    std::vector<double> v = values(2, {10, 10, 40, 30});
    EXPECT_NEAR(v[0], 700.0, 1e-9);
    EXPECT_NEAR(v[12], 26.4286, 1e-4);
    EXPECT_NEAR(v[8], 94404.76, 0.01);
    EXPECT_NEAR(v[8] / v[2], 13.5714, 1e-4);
    EXPECT_NEAR(v[8] / v[3], -26.4286, 1e-4);
    EXPECT_NEAR(v[9], (300.0 * 100 + 400.0 * 1600) / 12, 1e-6);
    EXPECT_NEAR(v[14], 20.0, 0.0);

    // Three plates, bottom to top: 30 x 2, web 1 x 40, 20 x 1.5. Parallel-axis rule by hand:
    // A = 30 + 40 + 60 = 130; centres 42.75, 22, 1; z_S = (30·42.75 + 40·22 + 60·1)/130 = 17.0962.
    v = values(3, {1.5, 20, 40, 1, 2, 30});
    EXPECT_NEAR(v[0], 130.0, 1e-9);
    const double zs = (30 * 42.75 + 40 * 22 + 60 * 1) / 130.0;
    EXPECT_NEAR(v[12], zs, 1e-6);
    const double iy = 30 * (std::pow(zs - 42.75, 2) + 1.5 * 1.5 / 12) +
                      40 * (std::pow(zs - 22, 2) + 1600.0 / 12) + 60 * (std::pow(zs - 1, 2) + 4.0 / 12);
    EXPECT_NEAR(v[8], iy, 1e-6);
    EXPECT_NEAR(v[16], 43.5, 1e-9);
    EXPECT_NEAR(v[14], 15.0, 0.0);  // half the widest plate
}

TEST(SectionValues, GivenValuesUnknownKindsAndTheCount)
{
    // A 0.01 m2, I_y 2e-4, I_z 5e-5 m4, b 0.2, h 0.4 m, no moduli: the half height and width.
    std::vector<double> v = values(99, {0.01f, 2e-4f, 5e-5f, 1e-6f, 0.2f, 0.4f});
    EXPECT_NEAR(v[0], 100.0, 1e-4);
    EXPECT_NEAR(v[2], 20000.0 / 20.0, 1e-2);
    EXPECT_NEAR(v[3], -20000.0 / 20.0, 1e-2);
    EXPECT_NEAR(v[4], 5000.0 / 10.0, 1e-2);
    EXPECT_NEAR(v[5], -5000.0 / 10.0, 1e-2);
    // Given moduli set the fibre distances: W_y,1 = 1e-3 m3 → e1 = 2e-4·1e8·1e-6/1e-3 = 20.
    std::vector<float> s = {0.01f, 2e-4f, 5e-5f, 1e-6f, 0.2f, 0.4f, 0, 0, 0, 1e-3f};
    v = values(99, s);
    EXPECT_NEAR(v[2], 20000.0 / 20.0, 0.1);

    v = values(-1, {0.5f, 0, 2.0f, 3.0f});
    EXPECT_NEAR(v[0], 5000.0, 1e-9);
    EXPECT_EQ(v[1], 0.0);
    EXPECT_NEAR(v[2], 3e6, 1e-3);
    EXPECT_NEAR(v[3], 2e6, 1e-3);
    EXPECT_EQ(v[16], 0.0);

    v = values(1, {10, 20}, 10);
    EXPECT_EQ(v.size(), 10u);
    std::vector<double> longer(25, -7.0);
    const std::vector<float> rect = {10, 20};
    Calc_Section_Values(1, rect.data(), longer.data(), 20);
    EXPECT_NEAR(longer[16], 20.0, 0.0);
    for (int i : {11, 15, 17, 18, 19})
        EXPECT_EQ(longer[size_t(i)], 0.0) << i;
    EXPECT_EQ(longer[20], -7.0);
    Calc_Section_Values(1, rect.data(), longer.data(), 0);  // writes nothing
    EXPECT_EQ(longer[0], 200.0);
    std::vector<double> ten(17, -7.0);
    Calc_Section_Values(1, rect.data(), ten.data(), 10);
    EXPECT_EQ(ten[10], -7.0);
}

TEST(ProfileSectionValues, ISectionPlateModel)
{
    const float d[] = {30, 15, 0.71f, 1.07f};
    PROFILE_SECTION_VALUES r;
    ASSERT_EQ(Calc_Profile_Section_Values(1, d, SECTION_BASIC_VALUES | SECTION_TORSION_VALUE, &r), 1);
    EXPECT_EQ(r.flags, SECTION_BASIC_VALUES | SECTION_TORSION_VALUE);
    EXPECT_NEAR(r.a, 51.8806, 1e-4);
    EXPECT_NEAR(r.i1, 7998.99, 0.2);
    EXPECT_NEAR(r.i2, 602.706, 0.01);
    EXPECT_NEAR(r.w1Plus, 533.27, 0.02);
    EXPECT_NEAR(r.w1Minus, -533.27, 0.02);
    EXPECT_NEAR(r.w2Plus, 80.361, 0.002);
    EXPECT_NEAR(r.w2Minus, -80.361, 0.002);
    EXPECT_EQ(r.alpha, 0.0);
    EXPECT_DOUBLE_EQ(r.b, 15.0);
    EXPECT_DOUBLE_EQ(r.h, 30.0);
    // I_t = 2·a·D⁴ + (2·(15 − 0.63·1.07)·1.07³ + 27.86·0.71³)/3 with a = 0.145·0.71/1.07,
    // D = (1.07² + 0.71²/4)/1.07 = 1.18787: 0.3831 + 15.0238 = 15.407.
    EXPECT_NEAR(r.it, 15.407, 0.001);

    ASSERT_EQ(Calc_Profile_Section_Values(1, d, SECTION_TORSION_VALUE, &r), 1);
    EXPECT_EQ(r.flags, SECTION_TORSION_VALUE);
    EXPECT_NEAR(r.it, 15.407, 0.001);
    EXPECT_EQ(r.a, 0.0);
    EXPECT_EQ(r.i1, 0.0);
}

TEST(ProfileSectionValues, AnglesByPrincipalAxes)
{
    PROFILE_SECTION_VALUES r;
    const float equal[] = {10, 10, 1, 1};
    ASSERT_EQ(Calc_Profile_Section_Values(5, equal, SECTION_BASIC_VALUES, &r), 1);
    EXPECT_NEAR(std::fabs(r.alpha), M_PI / 4.0, 1e-12);
    EXPECT_GT(r.i1, r.i2);

    // Unequal angle 15 x 10 x 1, checked as the full rectangle less the cut-out corner.
    const double h = 15, b = 10, t = 1;
    const float unequal[] = {15, 10, 1, 1};
    ASSERT_EQ(Calc_Profile_Section_Values(5, unequal, SECTION_BASIC_VALUES, &r), 1);
    const double a1 = b * h, a2 = (b - t) * (h - t);
    const double y2 = -b / 2 + (b - t) / 2, z2 = -h / 2 + (h - t) / 2;  // cut-out centre
    const double a = a1 - a2, ys = -a2 * y2 / a, zs = -a2 * z2 / a;
    const double iy = b * h * h * h / 12 - ((b - t) * std::pow(h - t, 3) / 12 + a2 * z2 * z2) - a * zs * zs;
    const double iz = h * b * b * b / 12 - ((h - t) * std::pow(b - t, 3) / 12 + a2 * y2 * y2) - a * ys * ys;
    const double iyz = -a2 * y2 * z2 - a * ys * zs;
    EXPECT_NEAR(r.a, a, 1e-9);
    EXPECT_NEAR(r.yS, ys, 1e-9);
    EXPECT_NEAR(r.zS, zs, 1e-9);
    EXPECT_NEAR(std::tan(2 * r.alpha), -2 * iyz / (iy - iz), 1e-9);
    EXPECT_NEAR(r.i1 + r.i2, iy + iz, 1e-6);
    EXPECT_LE(std::fabs(r.alpha), M_PI / 4.0);
    // Moduli over the extreme corners, each I over the corner's distance from the axis.
    EXPECT_GT(r.w1Plus, 0.0);
    EXPECT_LT(r.w1Minus, 0.0);
}

TEST(ProfileSectionValues, HollowSectionsTubesAndTypesWithoutFormulas)
{
    PROFILE_SECTION_VALUES r;
    const float rhs[] = {20, 10, 0.5f, 0.5f};
    ASSERT_EQ(Calc_Profile_Section_Values(4, rhs, 6, &r), 1);
    EXPECT_NEAR(r.a, 200 - 19 * 9, 1e-4);
    EXPECT_NEAR(r.it, 2 * 0.25 * std::pow(19.5 * 9.5, 2) / (0.5 * 19.5 + 0.5 * 9.5), 0.01);
    EXPECT_NEAR(r.w1Plus, (8000 * 10 - 6859 * 9) / 12.0 / 10.0, 0.01);
    const float thin[] = {20, 10, 0, 0};
    ASSERT_EQ(Calc_Profile_Section_Values(4, thin, SECTION_TORSION_VALUE, &r), 1);
    EXPECT_EQ(r.it, 0.0);

    const float chs[] = {10, 0, 1, 0};
    ASSERT_EQ(Calc_Profile_Section_Values(7, chs, 6, &r), 1);
    EXPECT_NEAR(r.a, M_PI * 9, 1e-4);
    EXPECT_NEAR(r.i1, M_PI * (625 - 256) / 4, 1e-2);
    EXPECT_NEAR(r.it, M_PI / 2 * (625 - 256), 1e-2);

    for (int type : {8, 9, 10, 11, 12, 0, 14}) {
        r.a = 5.0;
        EXPECT_EQ(Calc_Profile_Section_Values(type, rhs, 6, &r), 0) << type;
        EXPECT_EQ(r.a, 0.0);
        EXPECT_EQ(r.flags, 0);
    }
    EXPECT_EQ(Calc_Profile_Section_Values(1, nullptr, 6, &r), 0);
    EXPECT_EQ(Calc_Profile_Section_Values(1, rhs, 6, nullptr), 0);
}

TEST(ProfileSectionValues, WeldedIWithUnequalFlanges)
{
    // H 30, top 1 x 20, bottom 2 x 10, web 0.8: the same as the three-plate I.
    const float d[] = {30, 1, 2, 0.8f, 20, 10};
    PROFILE_SECTION_VALUES r;
    ASSERT_EQ(Calc_Profile_Section_Values(13, d, 6, &r), 1);
    EXPECT_NEAR(r.a, 20 + 0.8 * 27 + 20, 1e-5);
    std::vector<double> v(17);
    const float s[] = {1, 20, 27, 0.8f, 2, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Calc_Section_Values(3, s, v.data(), 17);
    EXPECT_NEAR(r.i1, v[8], 1e-3);
    EXPECT_NEAR(r.zS, 15.0 - v[12], 1e-4);  // z from the box centre, negative upwards
    EXPECT_DOUBLE_EQ(r.b, 20.0);
    EXPECT_GT(r.it, (27 * 0.512 + (20 - 0.63) * 1 + 8 * (10 - 1.26)) / 3);
}

}  // namespace
