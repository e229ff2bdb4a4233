// Yield moments and product screw values by diameter.
#include "Meba76qt/fastener/yieldmoment.h"
#include "Meba76qt/HolzGueten/tests/annexfixture.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(YieldMoment, FormulasAndAnnexTables)
{
    // EN 1995-1-1 (8.14): 0.3 f_u,k d^2.6
    EXPECT_NEAR(roundNailYieldMoment(4, 600), 0.3 * 600 * std::pow(4, 2.6), 1e-9);
    EXPECT_NEAR(woodScrewYieldMoment(4, 600), 0.15 * 600 * std::pow(4, 2.6), 1e-9);
    EXPECT_DOUBLE_EQ(cubicYieldMoment(2), 1200);
    {
        RuleSet rules(true);
        EXPECT_NEAR(spaxYieldMoment(8), 90 * std::pow(8, 2.6), 1e-9);
        EXPECT_NEAR(spaxStainlessYieldMoment(8), 60 * std::pow(8, 2.6), 1e-9);
        EXPECT_DOUBLE_EQ(spaxTensileCapacity(7), 13000);
    }
    RuleSet rules(false);
    EXPECT_DOUBLE_EQ(spaxYieldMoment(8), 20000);
    EXPECT_DOUBLE_EQ(spaxYieldMoment(2.4), 0);
    for (double d : {3.0, 8.0, 12.0})
        EXPECT_DOUBLE_EQ(spaxStainlessYieldMoment(d), 0);
    EXPECT_DOUBLE_EQ(spaxTensileCapacity(7), 7500);
}

TEST(YieldMoment, ProductTables)
{
    struct Case {
        double value, expected;
    };
    const Case cases[] = {
        {topixCarbonYieldMoment(8), 20000},     // carbon steel table
        {topixCarbonYieldMoment(7.98), 9500},
        {topixYieldMoment(47, 8), 17000},       // stainless table of the same diameter
        {topixYieldMoment(47, 12), 30000},      // no row above 9.99
        {topixYieldMoment(49, 10), 7900},       // variable thread
        {topixYieldMoment(47, 3.4), 0},
        {assyYieldMoment(13.9), 86000},
        {assyStainlessYieldMoment(6.4), 6800},
        {assyTensileCapacity(3.0, 0), 2800},       // no zero row
        {assyTensileCapacity(8, 1), 22000},
        {assyTensileCapacity(8, 0), 21500},
        {assyTensileCapacity(12, 1), 45000},
        {assyStainlessTensileCapacity(2.0), 1800},
        {spaxStainlessTensileCapacity(6), 7100},
        {topixTensileCapacity(48, 12), 45000},
        {topixTensileCapacity(49, 12), 11300},
        {topixStainlessTensileCapacity(53, 6), 10301},
        {topixStainlessTensileCapacity(60, 10), 22000},
        {threadedRodEffectiveDiameter(32), 27.9},
        {threadedRodEffectiveDiameter(33), 28.05},
        {threadedRodEffectiveDiameter(5.9), 5.015},
        {threadedRodEffectiveDiameter(12), 10.9},
        {connectorScrewYieldMoment(4.0, 1), 3500},
        {connectorScrewYieldMoment(4.1, 1), 5000},
        {connectorScrewYieldMoment(4.0, 2), 4270},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
        EXPECT_NEAR(cases[i].value, cases[i].expected, 1e-9) << "row " << i;
}
