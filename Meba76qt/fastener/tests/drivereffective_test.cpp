// Effective number of fasteners in a row, by hand: EN 1995-1-1 (8.34) min(n, n^0.9 (a1 /
// 13 d)^(1/4)), Table 8.1 for nails, (8.71) for connectors; DIN 1052 with a1 / 10 d.
#include "Meba76qt/fastener/drivereffective.h"
#include "Meba76qt/HolzGueten/tests/annexfixture.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(EffectiveNumber, BoltsAndDowels)
{
    {
        RuleSet rules(true);
        // d 12, n 4, a1 60: 4^0.9 (60 / 156)^0.25 = 3.4822 x 0.78750 = 2.7423.
        EXPECT_NEAR(effectiveFastenerNumber(12, 4, 60, 0), 2.7423, 5e-5);
        // 30 and 150 degrees fold to 30: 4 x 30/90 + 2.7423 x 60/90 = 3.1615.
        EXPECT_NEAR(effectiveFastenerNumber(12, 4, 60, 30), 3.1615, 5e-5);
        EXPECT_NEAR(effectiveFastenerNumber(12, 4, 60, 150), 3.1615, 5e-5);
        EXPECT_NEAR(effectiveFastenerNumber(12, 4, 60, -200), 3.0218, 5e-5);   // 20 degrees
        EXPECT_DOUBLE_EQ(effectiveFastenerNumber(12, 4, 60, 90), 4);
    }
    RuleSet rules(false);
    EXPECT_NEAR(effectiveFastenerNumber(12, 4, 60, 0), 2.9282, 5e-5);   // (60 / 120)^0.25
    EXPECT_DOUBLE_EQ(effectiveFastenerNumber(10, 3, 200, 0), 3);   // 3^0.9 2^0.25 > 3
    EXPECT_DOUBLE_EQ(effectiveFastenerNumber(10, 1, 20, 0), 1);
    EXPECT_NEAR(fastenerNumberExp09(4), std::pow(4.0, 0.9), 1e-12);
    EXPECT_DOUBLE_EQ(fastenerNumberExp09(1), 1);
    // By area, without folding: x y = 50 d^2 gives n^0.9 at 0 degrees.
    EXPECT_NEAR(effectiveFastenerNumberByArea(10, 4, 50, 100, 0), std::pow(4.0, 0.9), 1e-12);
    EXPECT_NEAR(effectiveFastenerNumberByArea(10, 4, 50, 100, 45),
                2 + std::pow(4.0, 0.9) / 2, 1e-12);
}

TEST(EffectiveNumber, Connectors)
{
    {
        RuleSet rules(true);
        // 2 + (1 - 4/20)(4 - 2) = 3.6 at any angle.
        EXPECT_NEAR(connectorEffectiveNumber(4, 0), 3.6, 1e-12);
        EXPECT_NEAR(connectorEffectiveNumber(4, 60), 3.6, 1e-12);
        EXPECT_NEAR(connectorEffectiveNumber(20, 0), 2, 1e-12);
        // Longer rows than 20 count as 10 (the row formula would fall to 1.05 and below 0).
        EXPECT_DOUBLE_EQ(connectorEffectiveNumber(21, 0), 10);
        EXPECT_DOUBLE_EQ(connectorEffectiveNumber(25, 0), 10);
        EXPECT_DOUBLE_EQ(fastenerEffectiveNumber(26, 65, 0, 25, 200, 0), 10);
        EXPECT_DOUBLE_EQ(connectorEffectiveNumber(1, 0), 1);
    }
    RuleSet rules(false);
    EXPECT_NEAR(connectorEffectiveNumber(4, 45), 3.8, 1e-12);
    EXPECT_NEAR(connectorEffectiveNumber(12, 30), 8.0, 1e-12);   // 4 + 6 x 2/3
    EXPECT_DOUBLE_EQ(connectorEffectiveNumber(25, 60), 10);
    EXPECT_DOUBLE_EQ(connectorEffectiveNumber(12, 90), 10);   // at most 10
    EXPECT_NEAR(fastenerEffectiveNumber(25, 65, 0, 12, 200, 30), 8.0, 1e-12);
}

TEST(EffectiveNumber, NailsAndDispatch)
{
    RuleSet rules(false);
    struct Case {
        double a1;
        int predrilled;
        double kef;
    };
    for (Case c : {Case{56, 0, 1.0}, Case{40, 0, 0.85}, Case{28, 0, 0.7}, Case{20, 0, 0.5},
                   Case{16, 1, 0.5}})
        EXPECT_NEAR(nailEffectiveNumber(4, c.predrilled, 5, c.a1), std::pow(5.0, c.kef), 1e-12)
            << c.a1;
    EXPECT_DOUBLE_EQ(nailEffectiveNumber(4, 0, 1, 20), 1);

    // Screws up to 6.001 mm by the nail rule, thicker ones as bolts.
    EXPECT_NEAR(fastenerEffectiveNumber(5, 6.0, 0, 5, 60, 0), std::pow(5.0, 0.85), 1e-12);
    EXPECT_NEAR(fastenerEffectiveNumber(5, 6.002, 0, 5, 60, 0),
                effectiveFastenerNumber(6.002, 5, 60, 0), 1e-12);
    EXPECT_NEAR(fastenerEffectiveNumber(47, 8, 0, 5, 60, 0), effectiveFastenerNumber(8, 5, 60, 0),
                1e-12);
    EXPECT_NEAR(fastenerEffectiveNumber(30, 12, 0, 4, 60, 0), 2.9282, 5e-5);
    EXPECT_NEAR(fastenerEffectiveNumber(45, 4, 0, 5, 40, 0), std::pow(5.0, 0.85), 1e-12);
    EXPECT_DOUBLE_EQ(fastenerEffectiveNumber(61, 4, 0, 5, 40, 0), 5);
    EXPECT_DOUBLE_EQ(fastenerEffectiveNumber(-1, 4, 0, 5, 40, 0), 5);
}
