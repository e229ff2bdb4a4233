// Withdrawal and head pull-through parameters, EN 1995-1-1 8.3.2 / 8.7.2 and the DIN 1052
// classes by hand.
#include "Meba76qt/fastener/withdrawal.h"
#include "Meba76qt/HolzGueten/tests/annexfixture.h"

#include <gtest/gtest.h>

TEST(Withdrawal, NailsAndStaples)
{
    {
        RuleSet rules(false);
        EXPECT_NEAR(nailWithdrawalParameter(0, 0, 0, 0, 450), 18e-6 * 450 * 450, 1e-12); // 3.645
        EXPECT_NEAR(nailWithdrawalParameter(1, 30, 0, 0, 450), 3.645 * 0.3333333, 1e-12);
        EXPECT_NEAR(nailWithdrawalParameter(16, 0, 0, 1, 450), 4.2525, 1e-12);
        EXPECT_NEAR(nailWithdrawalParameter(0, 0, 0, 0, 600), 18e-6 * 500 * 500, 1e-12);
        EXPECT_EQ(nailWithdrawalParameter(43, 0, 0, 0, 450), 0);
        EXPECT_EQ(nailWithdrawalParameter(5, 0, 0, 0, 450), 0);
        EXPECT_NEAR(nailHeadPullThroughParameter(0, 1, 450), 60e-6 * 450 * 450, 1e-12);
        EXPECT_NEAR(nailHeadPullThroughParameter(36, 0, 400), 160e-6 * 400 * 400, 1e-12);
    }
    RuleSet rules(true);
    EXPECT_NEAR(nailWithdrawalParameter(0, 0, 0, 0, 450), 4.05, 1e-12);
    EXPECT_NEAR(nailWithdrawalParameter(1, 30, 0, 0, 450), 2.7, 1e-12);
    EXPECT_EQ(nailWithdrawalParameter(16, 0, 1, 0, 450), 0);
    EXPECT_EQ(nailWithdrawalParameter(22, 0, 0, 0, 450), 0);   // class 3 only under NA-DE
    rules.params().nationalRules = 1;
    EXPECT_NEAR(nailWithdrawalParameter(22, 0, 0, 0, 450), 50e-6 * 450 * 450, 1e-12);
    EXPECT_NEAR(nailHeadPullThroughParameter(0, 1, 450), 70e-6 * 450 * 450 * 2 / 3, 1e-12);
}

TEST(Withdrawal, Screws)
{
    {
        RuleSet rules(false);
        EXPECT_NEAR(screwWithdrawalParameter(8, 0, 0, 400, 6), 80e-6 * 400 * 400, 1e-12);
        EXPECT_NEAR(screwWithdrawalParameter(14, 0, 0, 400, 6), 80e-6 * 400 * 400, 1e-12);
        EXPECT_DOUBLE_EQ(screwWithdrawalParameter(11, 0, 0, 400, 8.1), 12);
        EXPECT_DOUBLE_EQ(woodScrewHeadPullThroughParameter(2, 0, 520, 40, 10, 0), 15);
        EXPECT_NEAR(woodScrewHeadPullThroughParameter(3, 0, 400, 40, 10, 0), 80e-6 * 160000,
                    1e-12);
    }
    RuleSet rules(true);
    EXPECT_EQ(screwWithdrawalParameter(8, 0, 0, 400, 6), 0);
    EXPECT_EQ(woodScrewHeadPullThroughParameter(2, 0, 520, 40, 10, 0), 0);
    rules.params().nationalRules = 1;
    EXPECT_DOUBLE_EQ(screwWithdrawalParameter(14, 0, 0, 400, 6), 11.5);
    EXPECT_DOUBLE_EQ(assyWithdrawalParameter(5.1), 12);
    EXPECT_DOUBLE_EQ(assyWithdrawalParameter(5.5), 10);
    EXPECT_DOUBLE_EQ(spaxWithdrawalParameter(5.99), 14);
    EXPECT_DOUBLE_EQ(spaxWithdrawalParameter(12.2), 10);
}

TEST(Withdrawal, TopixBands)
{
    EXPECT_DOUBLE_EQ(topixWithdrawalParameter(6, 0, 0), 12);
    EXPECT_DOUBLE_EQ(topixWithdrawalParameterHigh(6, 0, 0), 13.7);
    EXPECT_DOUBLE_EQ(topixWithdrawalParameter(4.6, 2, 0), 8);   // the 4.4 band ends below 4.6
    EXPECT_DOUBLE_EQ(topixWithdrawalParameter(4.5, 2, 0), 13.7);
    EXPECT_DOUBLE_EQ(topixWithdrawalParameter(8, 18, 1), 35.3);
    EXPECT_DOUBLE_EQ(topixWithdrawalParameterHigh(8, 17, 0), 47);
    EXPECT_DOUBLE_EQ(topixWithdrawalParameter(4, 18, 0), 10);
    EXPECT_DOUBLE_EQ(topixWithdrawalParameter(6, 9, 0), 0);
}

TEST(Withdrawal, HeadPullThrough)
{
    // SPAX countersunk: 27 - d_h; above 32 the fixed 7.8, but 0 in the washer variant
    EXPECT_DOUBLE_EQ(spaxHeadPullThroughParameter(11, 0, 14, 6, 0, 100, 0), 13);
    EXPECT_DOUBLE_EQ(spaxHeadPullThroughParameter(11, 0, 40, 6, 0, 100, 0), 7.8);
    EXPECT_DOUBLE_EQ(spaxHeadPullThroughWasher(11, 0, 40, 6, 0, 100, 0), 0);
    EXPECT_DOUBLE_EQ(spaxHeadPullThroughParameter(12, 0, 40, 6, 0, 100, 0), 8);
    EXPECT_DOUBLE_EQ(spaxHeadPullThroughParameter(12, 0, 24, 6, 0, 100, 0), 12);  // 16 - 8/2
    EXPECT_DOUBLE_EQ(spaxHeadPullThroughParameter(44, 2, 14, 6, 0, 100, 0), 13);
    EXPECT_DOUBLE_EQ(spaxHeadPullThroughParameter(11, 0, 14, 8, 0, 100, 0), 0);   // d_h < 1.8 d
    // TOPIX
    EXPECT_DOUBLE_EQ(topixHeadPullThroughParameter(47, 0, 14, 6, 0, 45, 18), 32);
    EXPECT_DOUBLE_EQ(topixHeadPullThroughParameter(47, 0, 14, 6, 0, 45, 0), 14);
    EXPECT_DOUBLE_EQ(topixHeadPullThroughParameter(47, 0, 14, 6, 0, 15, 0), 0);
    EXPECT_DOUBLE_EQ(topixHeadPullThroughParameter(47, 0, 40, 6, 0, 60, 0), 9.4);
    EXPECT_DOUBLE_EQ(topixHeadPullThroughParameter(47, 0, 14, 6, 1, 45, 1), 15);
    EXPECT_DOUBLE_EQ(topixHeadPullThroughParameter(47, 0, 12, 6, 0, 15, 4), 8);
    EXPECT_DOUBLE_EQ(topixHeadPullThroughParameter(47, 0, 14, 6, 0, 15, 4), 0);  // t < 1.2 d_h
    // ASSY in OSB: the board value 8 from 12 mm, the 1.2 d_h test below 12 mm
    EXPECT_DOUBLE_EQ(assyHeadPullThroughParameter(14, 6, 15, 4), 8);
    EXPECT_DOUBLE_EQ(assyHeadPullThroughParameter(14, 6, 10, 4), 0);
    EXPECT_DOUBLE_EQ(assyHeadPullThroughParameter(14, 6, 40, 0), 13);
    EXPECT_DOUBLE_EQ(assyHeadPullThroughParameter(40, 6, 40, 0), 10);
    EXPECT_DOUBLE_EQ(assyHeadPullThroughWasher(14, 28, 6, 40, 0), 10);
    EXPECT_DOUBLE_EQ(assyHeadPullThroughParameter(14, 6, 19, 18), 8);
    EXPECT_DOUBLE_EQ(assyHeadPullThroughParameter(14, 6, 11, 18), 0);   // beech board
}

TEST(Withdrawal, AxialLoadPermitted)
{
    struct Case {
        bool annex;
        int national;
        int type, resin, predrilled, m1, m2, expected;
    };
    const Case cases[] = {
        {true, 0, 2, 0, 0, 5, 0, 0},     // gypsum board on the head side
        {true, 0, 2, 0, 0, 10, 12, 0},   // Kerto against a steel plate
        {true, 0, 2, 0, 0, 12, 20, 0},
        {true, 0, 1, 0, 0, 0, 0, 0},     // staple without resin
        {true, 0, 1, 1, 0, 0, 0, 1},
        {true, 0, 47, 0, 0, 0, 0, 1},    // screws, bolts, connectors with a bolt
        {true, 0, 30, 0, 0, 0, 0, 1},
        {true, 0, 26, 0, 0, 0, 0, 1},
        {true, 0, 29, 0, 0, 0, 0, 0},    // dowels and ring connectors
        {true, 0, 25, 0, 0, 0, 0, 0},
        {true, 0, 0, 0, 1, 0, 0, 0},     // predrilled nail
        {true, 0, 0, 0, 0, 0, 0, 1},
        {true, 1, 0, 0, 0, 1, 0, 1},
        {true, 1, 0, 0, 0, 17, 0, 0},
        {false, 0, 22, 0, 0, 4, 0, 1},   // DIN: class 3 special nails in boards
        {false, 0, 22, 0, 0, 0, 0, 0},
        {false, 0, 0, 0, 0, 9, 0, 1},    // other nails only in Fermacell
        {false, 0, 0, 0, 0, 4, 0, 0},
        {false, 0, -1, 0, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        RuleSet rules(c.annex);
        rules.params().nationalRules = c.national;
        EXPECT_EQ(axialLoadPermitted(c.type, c.resin, c.predrilled, 0, c.m1, c.m2), c.expected)
            << "type " << c.type << " m1 " << c.m1;
    }
}

TEST(Withdrawal, WasherAreas)
{
    // pi/4 (D^2 - (d + 1)^2) for an M12 bolt and a 44 mm washer
    EXPECT_NEAR(washerAreaByDiameter(12, 44), 0.7853981633975 * (1936 - 169), 1e-9);
    // D = min(4 d, 12 t_w) = min(48, 36)
    EXPECT_NEAR(washerAreaByThickness(12, 99, 3), 0.7853981633975 * (1296 - 169), 1e-9);
}
