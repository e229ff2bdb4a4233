// Fire design values. Expected numbers are worked out by hand from EN 1995-1-2: 3.4.2 (d_char =
// beta_n t), 4.2.2 (d_ef = d_char + k0 d0, d0 = 7 mm, k0 of Table 4.1 and Figure 4.1), 3.4.3.4
// (protected members, equations 3.7 and 3.8) and Tables 2.1 (k_fi) and 3.1 (beta_n).
#include "Meba76qt/HolzGueten/holzbrand.h"

#include "annexfixture.h"

#include <gtest/gtest.h>

TEST(FireValues, ZeroStrengthFactorK0)
{
    EXPECT_DOUBLE_EQ(zeroStrengthFactorK0(0, 10, 0), 0.5);      // t / 20
    EXPECT_DOUBLE_EQ(zeroStrengthFactorK0(0, 25, 0), 1.0);
    EXPECT_DOUBLE_EQ(zeroStrengthFactorK0(0, 10, 30), 0.5);     // unprotected ignores t_ch
    EXPECT_DOUBLE_EQ(zeroStrengthFactorK0(1, 10, 30), 1.0 / 3);  // t / t_ch
    EXPECT_DOUBLE_EQ(zeroStrengthFactorK0(1, 25, 30), 25.0 / 30);
    EXPECT_DOUBLE_EQ(zeroStrengthFactorK0(1, 35, 30), 1.0);
    EXPECT_DOUBLE_EQ(zeroStrengthFactorK0(1, 10, 15), 0.5);     // t_ch < 20: as unprotected
    EXPECT_DOUBLE_EQ(zeroStrengthFactorK0(1, 20, 20), 1.0);
}

TEST(FireValues, EffectiveCharDepth)
{
    // Unprotected, beta_n 0.65: t = 10: 6.5 + 0.5 * 7 = 10.0; t = 30: 19.5 + 7 = 26.5.
    EXPECT_NEAR(effectiveCharDepth(0.65, 10, 0, 0, 1, 2), 10.0, 1e-12);
    EXPECT_NEAR(effectiveCharDepth(0.65, 30, 0, 0, 1, 2), 26.5, 1e-12);
    // Protected: k2 beta from t_ch to t_f, k3 beta from t_f to t_a (25 mm), beta after t_a, every
    // phase ended by t. beta 0.8, t 90, t_f 40, t_ch 25, k2 0.9, k3 2: t_a = 40 + (25 - 10.8) /
    // 1.6 = 48.875; 10.8 + 14.2 + 0.8 * 41.125 = 57.9, d_ef 64.9.
    EXPECT_NEAR(effectiveCharDepth(0.8, 90, 40, 25, 0.9, 2), 64.9, 1e-9);
    // beta 0.65, t_f 30, t_ch 20, k2 1, k3 2: t_a = 30 + 18.5 / 1.3 = 44.23. t 60: 6.5 + 18.5 +
    // 0.65 * 15.77 = 35.25, d_ef 42.25; t 25: 0.65 * 5 = 3.25, d_ef 10.25; t 40: 6.5 + 1.3 * 10
    // = 19.5, d_ef 26.5.
    EXPECT_NEAR(effectiveCharDepth(0.65, 60, 30, 20, 1, 2), 42.25, 1e-9);
    EXPECT_NEAR(effectiveCharDepth(0.65, 25, 30, 20, 1, 2), 10.25, 1e-9);
    EXPECT_NEAR(effectiveCharDepth(0.65, 40, 30, 20, 1, 2), 26.5, 1e-9);
    // t_f = t_ch = 20, t 60: t_a = min(40, 20 + 25/1.3) = 39.23; 25 + 0.65 * 20.77 = 38.5, d_ef
    // 45.5. A t_f within 0.001 above t_ch counts as equal.
    EXPECT_NEAR(effectiveCharDepth(0.65, 60, 20, 20, 1, 2), 45.5, 1e-9);
    EXPECT_NEAR(effectiveCharDepth(0.65, 60, 20.0005, 20, 1, 2), 45.5, 1e-9);
    // t_f = t_ch = 30, t 90: t_a = min(60, 49.23); 25 + 0.65 * 40.77 = 51.5, d_ef 58.5.
    EXPECT_NEAR(effectiveCharDepth(0.65, 90, 30, 30, 1, 2), 58.5, 1e-9);
    // Before charring starts only k0 d0 counts: t 10, t_ch 30 gives k0 = 1/3; t_ch 15 gives
    // k0 = 10/20.
    EXPECT_NEAR(effectiveCharDepth(0.65, 10, 30, 30, 1, 2), 7.0 / 3, 1e-12);
    EXPECT_NEAR(effectiveCharDepth(0.65, 10, 15, 15, 1, 2), 3.5, 1e-12);
    // 25 mm reached while the protection holds (k2 beta (t_f - t_ch) = 32.5): t_a is taken as
    // t_f = 60, so t 80 chars 32.5 + 0.65 * 20 = 45.5, d_ef 52.5.
    EXPECT_NEAR(effectiveCharDepth(0.65, 80, 60, 10, 1, 2), 52.5, 1e-9);
}

TEST(FireValues, CharringTimeTa)
{
    // t_f = t_ch = 30, beta_n 0.65, k3 2: min(60, 30 + 25 / 1.3) = 49.2308.
    EXPECT_NEAR(charringTimeTa(1, 30, 30, 25, 0.65, 1, 2), 30 + 25 / 1.3, 1e-12);
    // t_f = 10: min(20, 10 + 19.23) = 20.
    EXPECT_DOUBLE_EQ(charringTimeTa(1, 10, 10, 25, 0.65, 1, 2), 20);
    // t_f 30, t_ch 20, k2 1: 30 + (25 - 6.5) / 1.3 = 44.2308.
    EXPECT_NEAR(charringTimeTa(0, 30, 20, 25, 0.65, 1, 2), 30 + 18.5 / 1.3, 1e-12);
}

TEST(FireValues, ResidualReduction)
{
    // Four sides, 100 x 200 charred 10: 80 x 180, p = 520: 1 - 520 / (225 * 14400).
    EXPECT_NEAR(fireResidualReduction(0, 10, 100, 200), 1 - 520.0 / (225 * 14400), 1e-15);
    // Three sides (1, 3): 80 x 190, p = 80 + 380 = 460.
    EXPECT_NEAR(fireResidualReduction(1, 10, 100, 200), 1 - 460.0 / (225 * 15200), 1e-15);
    EXPECT_DOUBLE_EQ(fireResidualReduction(3, 10, 100, 200), fireResidualReduction(1, 10, 100, 200));
    // Three sides (2, 4): 90 x 180, p = 180 + 180 = 360.
    EXPECT_NEAR(fireResidualReduction(4, 10, 100, 200), 1 - 360.0 / (225 * 16200), 1e-15);
    EXPECT_DOUBLE_EQ(fireResidualReduction(5, 10, 100, 200), 1.0);
    // No section left: d over half the width, also when both residual sides turn negative.
    EXPECT_DOUBLE_EQ(fireResidualReduction(0, 60, 100, 200), 0.001);
    EXPECT_DOUBLE_EQ(fireResidualReduction(0, 150, 100, 200), 0.001);
    EXPECT_DOUBLE_EQ(fireResidualReduction(2, 120, 100, 200), 0.001);
    EXPECT_DOUBLE_EQ(fireResidualReduction(9, 10, 0, 200), 0.001);
}

TEST(FireValues, KfiAndCharringRate)
{
    const struct {
        int type;
        double kfi;
    } kfi[] = {{0, 1.25}, {1, 1.25}, {2, 1.15}, {7, 1.15}, {11, 1.15}, {12, 1.0}, {16, 1.0},
               {17, 1.1}, {19, 1.1}, {20, 1.15}, {21, 1.0}, {-10, 1.0}, {-11, 1.1}, {-13, 1.1},
               {-14, 1.0}, {-999, 1.0}};
    for (const auto &r : kfi)
        EXPECT_DOUBLE_EQ(materialKfi(r.type), r.kfi) << r.type;

    {
        RuleSet rules(true);
        for (int grade = 0; grade < 8; ++grade)
            EXPECT_DOUBLE_EQ(charringRateBetaN(1, grade), 0.55) << grade;  // rho_k >= 450
        EXPECT_DOUBLE_EQ(charringRateBetaN(1, 8), 0.8);
        EXPECT_DOUBLE_EQ(charringRateBetaN(2, 0), 0.7);
        EXPECT_DOUBLE_EQ(charringRateBetaN(3, 7), 0.7);
        EXPECT_DOUBLE_EQ(charringRateBetaN(2, 14), 0.8);
    }
    RuleSet rules(false);
    EXPECT_DOUBLE_EQ(charringRateBetaN(1, 5), 0.55);
    EXPECT_DOUBLE_EQ(charringRateBetaN(1, 6), 0.8);  // outside the DIN list
    EXPECT_DOUBLE_EQ(charringRateBetaN(0, 5), 0.8);
    EXPECT_DOUBLE_EQ(charringRateBetaN(19, 0), 0.8);
    EXPECT_DOUBLE_EQ(charringRateBetaN(-13, 0), 0.8);
    for (int type : {17, 18, 20, 21})
        EXPECT_DOUBLE_EQ(charringRateBetaN(type, 0), 0.7) << type;
    // User-defined materials.
    EXPECT_DOUBLE_EQ(charringRateBetaN(14, 0), 0.8);
    EXPECT_DOUBLE_EQ(charringRateBetaN(20, -999), 0.7);
    EXPECT_DOUBLE_EQ(charringRateBetaN(2, -999), 0.8);
}

// An entered depth is smaller than the computed one as both are printed (0.1 mm), so that a
// depth named smaller never reads the same as the computed one beside it.
TEST(FireValues, EnteredDepthBelowComputed)
{
    const struct {
        double entered, computed;
        bool below;
    } cases[] = {
        {20.0, 28.0, true},    // the old placeholder under 0.7 x 30 + 7
        {35.0, 28.0, false},   // above
        {28.0, 28.0, false},   // equal
        {27.96, 28.0, false},  // both read 28.0 mm
        {27.94, 28.0, true},   // 27.9 mm beside 28.0 mm
        {0.0, 0.0, false},     // not exposed
    };
    for (const auto &c : cases)
        EXPECT_EQ(enteredCharDepthBelowComputed(c.entered, c.computed), c.below)
            << c.entered << " " << c.computed;
}
