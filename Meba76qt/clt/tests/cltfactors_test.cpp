// Strength and system factor rules of layups, with the values worked out by hand.
#include "Meba76qt/clt/cltfactors.h"

#include "cltfixture.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(CltFactors, CrossingRule)
{
    // n = 5, boards 150 mm: T = 4 * 2.5 * 45000 / (6 * 100 * 150) = 5.0, 8 * 40 / 100 = 3.2.
    EXPECT_DOUBLE_EQ(cltShearStrengthCrossing(5, 40, 100, 150, 150), 3.2);
    // Boards 80 mm: T = 4 * 2.5 * 12800 / (6 * 100 * 80) = 2.6667.
    EXPECT_NEAR(cltShearStrengthCrossing(5, 40, 100, 80, 80), 8.0 / 3.0, 1e-12);
    EXPECT_NEAR(cltShearStrengthCrossing2(5, 40, 100, 80, 80), 8.0 / 3.0, 1e-12);
    // Unequal widths: T uses the larger one in the denominator, either order.
    const double T = 2 * 2.5 * (100.0 * 100 + 200.0 * 200) / (6 * 100 * 200.0);
    EXPECT_DOUBLE_EQ(cltShearStrengthCrossing(3, 50, 100, 100, 200), T);
    EXPECT_DOUBLE_EQ(cltShearStrengthCrossing(3, 50, 100, 200, 100), T);
    // The cap 3.5.
    EXPECT_DOUBLE_EQ(cltShearStrengthCrossing(9, 50, 100, 185, 185), 3.5);
    // Layup form: "70" of Leno (23.3x 23.3y 23.3x, boards 185): m = 8 * 23.3 / 69.9.
    KOLP_AUFBAU a = makeLayup({{23.3, 0}, {23.3, 1}, {23.3, 0}});
    a.b_x = a.b_y = 185;
    EXPECT_NEAR(cltLayupShearStrengthCrossing(&a), 8 * 23.3 / 69.9, 1e-12);
    EXPECT_DOUBLE_EQ(cltLayupShearStrengthCrossing2(&a), cltLayupShearStrengthCrossing(&a));
}

TEST(CltFactors, GroupAndCappedRules)
{
    EXPECT_DOUBLE_EQ(cltShearStrengthGroups(40, 100, 600), 2.0);  // 600 / 300 < 3.2
    EXPECT_DOUBLE_EQ(cltShearStrengthGroups(20, 100, 6000), 1.6); // 8 * 20 / 100
    // 40x 20y 40x with w = 185: 2 * 185 * 3 / (3 * 100) = 3.7 against 8 * 20 / 100 = 1.6.
    const KOLP_AUFBAU three = makeLayup({{40, 0}, {20, 1}, {40, 0}});
    EXPECT_DOUBLE_EQ(cltLayupShearStrengthGroups(&three, 185), 1.6);
    const KOLP_AUFBAU wide = makeLayup({{20, 0}, {60, 1}, {20, 0}});
    EXPECT_DOUBLE_EQ(cltLayupShearStrengthGroups(&wide, 10), 2 * 10 * 3 / 300.0);
    const KOLP_AUFBAU two = makeLayup({{40, 0}, {20, 1}});
    EXPECT_EQ(cltLayupShearStrengthGroups(&two, 185), 0.0);
    const KOLP_AUFBAU none = makeLayup({});
    EXPECT_TRUE(std::isnan(cltLayupShearStrengthGroups(&none, 185)));
    // Capped at 4: 8 * 60 / 100 = 4.8 -> 4; with the flag clear also 5/12 c / d.
    EXPECT_DOUBLE_EQ(cltShearStrengthCapped4(60, 100, 1000, 1), 4.0);
    EXPECT_DOUBLE_EQ(cltShearStrengthCapped4(60, 100, 600, 0), 2.5);
    const KOLP_AUFBAU even = makeLayup({{50, 0}, {50, 1}, {50, 0}, {50, 1}});
    EXPECT_DOUBLE_EQ(cltLayupShearStrengthCapped4(&even, 100, 1), 4.0);
    // 5/12 * 2 * 100 * 4 / 200 = 1.6667.
    EXPECT_NEAR(cltLayupShearStrengthCapped4(&even, 100, 0), 5.0 / 12 * 800 / 200, 1e-12);
    EXPECT_EQ(cltLayupShearStrengthCapped4(&two, 100, 0), 0.0);
}

// A layup on which every rule gives its own value: 30x 40y 30x (n = 3, m = 3, d = 100, d_net =
// 40, so 8 d_net / d = 3.2), boards 80 mm wide, w = 100, stored f_v 2.7.
//   crossing: T = 2 * 2.5 * (80^2 + 80^2) / (6 * 100 * 80) = 4/3 below 3.2;
//   groups:   2 * 100 * 3 / (3 * 100) = 2.0 below 3.2;
//   capped:   min(3.2, 5/12 * 2 * 100 * 3 / 100 = 2.5) = 2.5, with the flag set 3.2.
TEST(CltFactors, ProductRuleByLine)
{
    KOLP_AUFBAU a = makeLayup({{30, 0}, {40, 1}, {30, 0}});
    a.b_x = a.b_y = 80;
    a.f_v = 2.7;
    struct Case {
        int line;
        int flag;
        double expected;
    } cases[] = {{0, 0, 4.0 / 3.0}, {3, 0, 4.0 / 3.0}, {1, 0, 2.0},  {21, 0, 2.0},
                 {8, 0, 2.5},       {8, 1, 3.2},       {2, 0, 2.7},  {5, 0, 2.7},
                 {9, 0, 2.7},       {20, 0, 2.7},      {22, 0, 2.7}, {23, 1, 2.7}};
    for (const Case &c : cases) {
        a.hersteller = c.line;
        EXPECT_NEAR(cltProductShearStrength(&a, 100, c.flag), c.expected, 1e-12)
            << "line " << c.line << " flag " << c.flag;
    }
}

TEST(CltFactors, RollingShearAndFactorCurves)
{
    EXPECT_DOUBLE_EQ(cltRollingShearStrengthByThickness(30), 1.05);
    EXPECT_DOUBLE_EQ(cltRollingShearStrengthByThickness(20), 1.1);
    EXPECT_DOUBLE_EQ(cltRollingShearStrengthByThickness(40), 1.0);
    EXPECT_DOUBLE_EQ(cltRollingShearStrengthByThickness(10), 1.1);
    EXPECT_DOUBLE_EQ(cltRollingShearStrengthByThickness(45), 1.0);
    EXPECT_DOUBLE_EQ(cltRollingShearStrengthStepped(115), 0.85);
    EXPECT_DOUBLE_EQ(cltRollingShearStrengthStepped(115.01), 0.85);
    EXPECT_DOUBLE_EQ(cltRollingShearStrengthStepped(115.02), 0.7);
    const KOLP_AUFBAU forty = makeLayup({{30, 0}, {40, 1}, {30, 0}});
    EXPECT_NEAR(cltRollingShearStrengthByCrossLayers(&forty, 0), 1.05, 1e-12);
    const KOLP_AUFBAU ten = makeLayup({{30, 0}, {10, 1}, {30, 0}});
    EXPECT_DOUBLE_EQ(cltRollingShearStrengthByCrossLayers(&ten, 0), 1.25);
    const KOLP_AUFBAU xOnly = makeLayup({{30, 0}});
    EXPECT_DOUBLE_EQ(cltRollingShearStrengthByCrossLayers(&xOnly, 0), 1.25);
    // Line 10 with cross layers of 20 and 30 mm: min(1.45 - 0.30, 1.25) = 1.15.
    const KOLP_AUFBAU mixed = makeLayup({{30, 0}, {20, 1}, {30, 0}, {30, 1}, {30, 0}});
    EXPECT_NEAR(cltRollingShearStrengthByCrossLayers(&mixed, 0), 1.15, 1e-12);

    EXPECT_DOUBLE_EQ(cltBendingSystemFactor(4), 1.1);
    EXPECT_DOUBLE_EQ(cltBendingSystemFactor(8), 1.2);
    EXPECT_DOUBLE_EQ(cltBendingSystemFactor(10), 1.2);
    EXPECT_DOUBLE_EQ(cltBendingSystemFactorShifted(3), 1.05);
    EXPECT_DOUBLE_EQ(cltBendingSystemFactorShifted(10), 1.2);
    EXPECT_DOUBLE_EQ(cltDecreasingLayerFactor(3), 1.025);
    EXPECT_DOUBLE_EQ(cltDecreasingLayerFactor2(4), 1.0);
    EXPECT_DOUBLE_EQ(cltDecreasingLayerFactor3(9), 1.0);
    EXPECT_DOUBLE_EQ(cltThicknessFactor(35, 1), 1.25);
    EXPECT_DOUBLE_EQ(cltThicknessFactor(50, 1), 1.2);
    EXPECT_DOUBLE_EQ(cltThicknessFactor(10, 1), 1.3);
    EXPECT_DOUBLE_EQ(cltThicknessFactor(10, 0), 1.1);
    EXPECT_DOUBLE_EQ(cltThicknessFactor(500, 0), 1.1);
    EXPECT_DOUBLE_EQ(cltDirectionFactor(123.0, 1), 0.6);
    EXPECT_DOUBLE_EQ(cltDirectionFactor(123.0, 0), 0.8);
}

TEST(CltFactors, DefaultBoardWidths)
{
    KOLP_AUFBAU a = makeLayup({{28, 0}, {28, 1}, {28, 0}, {28, 1}, {28, 0}});
    cltSetDefaultBoardWidths(&a);
    EXPECT_EQ(a.b_x, 112.0);
    EXPECT_EQ(a.b_y, 112.0);
    EXPECT_EQ(a.e_x, 112.0);
    EXPECT_EQ(a.e_y, 112.0);
    KOLP_AUFBAU none = makeLayup({});
    cltSetDefaultBoardWidths(&none);
    EXPECT_EQ(none.b_x, 4 * 9999999.0);
    cltSetDefaultBoardWidths(nullptr);
}
