// Slip moduli after EN 1995-1-1 Table 7.1 (rho_m = 1.2 rho_k with an annex) and DIN 1052 by hand.
#include "Meba76qt/fastener/slipmodulus.h"
#include "Meba76qt/HolzGueten/holzdichte.h"
#include "Meba76qt/HolzGueten/tests/annexfixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Member 1: the CLT panel (rho_k 350); member 2: plywood grade 2 (rho_k 400).
double slip(int type, int predrilled = 0, double d = 8, int material1 = -10)
{
    return fastenerSlipModulus(type, predrilled, d, material1, 0, 20, 6, 2, 20, nullptr);
}

} // namespace

TEST(SlipModulus, TableByHand)
{
    double rho = 0;
    ASSERT_EQ(materialDensity(-10, 0, 20, &rho, nullptr), 1);
    ASSERT_EQ(rho, 350);
    ASSERT_EQ(materialDensity(6, 2, 20, &rho, nullptr), 1);
    ASSERT_EQ(rho, 400);
    {
        RuleSet rules(true);
        const double rm = 1.2 * std::sqrt(350.0 * 400.0);   // 448.999
        EXPECT_NEAR(slip(30), 3309.253576, 1e-5);            // rm^1.5 d / 23
        EXPECT_NEAR(slip(0), 1673.858071, 1e-5);             // rm^1.5 d^0.8 / 30
        EXPECT_NEAR(slip(1), 1255.393553, 1e-5);             // 2 rm^1.5 d^0.8 / 80
        EXPECT_NEAR(slip(0, 1), slip(30), 1e-9);
        EXPECT_NEAR(slip(25, 0, 65), 0.5 * rm * 65, 1e-9);
        EXPECT_NEAR(slip(26, 0, 65), 0.375 * rm * 65, 1e-9);
        EXPECT_NEAR(slip(33, 0, 65), 0.5 * rm * 65, 1e-9);
        // a steel plate as member 1: rho of member 2 and twice the value
        EXPECT_NEAR(slip(30, 0, 8, 12), std::pow(480.0, 1.5) * 8 / 23 * 2, 1e-6);
        EXPECT_EQ(slip(-1), 0);
        EXPECT_EQ(slip(61), 0);
    }
    RuleSet rules(false);
    const double r = std::sqrt(350.0 * 400.0);
    EXPECT_NEAR(slip(30), 2895.049662, 1e-5);                 // rho^1.5 d / 20
    EXPECT_NEAR(slip(0), std::pow(r, 1.5) * std::pow(8, 0.8) / 25, 1e-9);
    EXPECT_NEAR(slip(1), 2 * std::pow(r, 1.5) * std::pow(8, 0.8) / 60, 1e-9);
    EXPECT_NEAR(slip(31, 0, 65), 0.6 * r * 65, 1e-9);
    EXPECT_NEAR(slip(27, 0, 65), 0.3 * r * 65, 1e-9);
    EXPECT_NEAR(slip(28, 0, 65), 0.45 * r * 65, 1e-9);
}

TEST(SlipModulus, AxialAndHelpers)
{
    EXPECT_DOUBLE_EQ(axialSlipModulus(0, 8, 100), 20000);
    EXPECT_DOUBLE_EQ(axialSlipModulus(1, 8, 100), 24000);
    EXPECT_DOUBLE_EQ(axialSlipModulus(2, 8, 100), 0);

    struct Washer {
        double d;
        int kind;
        double outer;
    };
    const Washer washers[] = {{8, 0, 28}, {10, 0, 34}, {12, 0, 44}, {4.7, 0, -1}, {8, 3, 25},
                              {4, 0, 20}, {16, 0, 56}, {18, 0, -1}, {30, 0, 105}, {12, 1, 42},
                              {12, 2, -1}, {10, 2, 30}, {8, 4, -1}};
    for (const Washer &w : washers)
        EXPECT_DOUBLE_EQ(washerOuterDiameter(w.d, w.kind), w.outer) << w.d << " " << w.kind;

    EXPECT_DOUBLE_EQ(bearingFactorKc90(0, 400, 200, 0), 1.25);
    EXPECT_DOUBLE_EQ(bearingFactorKc90(0, 399, 200, 0), 1.0);
    EXPECT_DOUBLE_EQ(bearingFactorKc90(2, 400, 200, 0), 1.5);
    EXPECT_DOUBLE_EQ(bearingFactorKc90(10, 0, 40, 0), 1.4);
    EXPECT_DOUBLE_EQ(bearingFactorKc90(10, 0, 40, 1), 1.0);
    EXPECT_DOUBLE_EQ(bearingFactorKc90(19, 200, 80, 0), 1.0);
    EXPECT_DOUBLE_EQ(bearingFactorKc90(4, 1000, 10, 0), 1.0);

    EXPECT_EQ(materialGroupCode(0, 0), 6);
    EXPECT_EQ(materialGroupCode(17, 1), 7);
    EXPECT_EQ(materialGroupCode(2, -1), 7);
    EXPECT_EQ(materialGroupCode(5, 0), 2);
    EXPECT_EQ(materialGroupCode(6, 2), 3);
    EXPECT_EQ(materialGroupCode(-11, 0), 5);
    EXPECT_EQ(materialGroupCode(12, 0), -1);
}
