// Material predicates, grade records and stiffness values. Expected moduli are the tabled values
// of EN 338 (softwood, hardwood), EN 14080 (glulam) and the board tables, times 1000 (kN/m2);
// the 5 % values follow the rules E05 = 2/3 E (softwood), 5/6 E (hardwood, glulam) worked out
// by hand here.
#include "Meba76qt/HolzGueten/holzguete.h"

#include "annexfixture.h"

#include <gtest/gtest.h>

#include <set>

TEST(MaterialPredicates, AllCodes)
{
    const std::set<int> board = {4, 5, 6, 7, 8, 9, 10, 11, 18, 19, 20, -13, -12, -11, -10};
    const std::set<int> nonVeneer = {4, 5, 7, 8, 9};
    const std::set<int> lvl = {-11, 10, 11, 17, 18, 19, 20};
    for (int t : {-999, -14, -13, -12, -11, -10, -9, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,
                  13, 14, 15, 16, 17, 18, 19, 20, 21, 22}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(isBoardMaterial(t), board.count(t) ? 1 : 0);
        EXPECT_EQ(isNonVeneerPanel(t), nonVeneer.count(t) ? 1 : 0);
        EXPECT_EQ(isSteicoProfile(t), (t == -13 || t == -12) ? 1 : 0);
        EXPECT_EQ(isSolidTimber(t), (t >= 0 && t <= 3) ? 1 : 0);
        EXPECT_EQ(isMetalPlate(t), (t == 12 || t == 16) ? 1 : 0);
        EXPECT_EQ(isGlulam(t), (t == 2 || t == 3) ? 1 : 0);
        EXPECT_EQ(isLvlMaterial(t), lvl.count(t) ? 1 : 0);
    }
}

TEST(MaterialValues, SolidTimberBothRuleSets)
{
    for (bool annex : {true, false}) {
        RuleSet rules(annex);
        SCOPED_TRACE(annex);
        double E = 0, G = 0, E05 = 0, G05 = 0;
        // C24: E0,mean 11000, G_mean 690 N/mm2 in both tables; any action code.
        for (int action : {0, 4, 7}) {
            ASSERT_EQ(materialValues(0, 5, action, 0.0, &E, &G, &E05, &G05), 1);
            EXPECT_DOUBLE_EQ(E, 1.1e7);
            EXPECT_DOUBLE_EQ(G, 6.9e5);
            EXPECT_NEAR(E05, 7.333e6, 500);  // 11000 * 2/3 = 7333.3
            EXPECT_NEAR(G05, 4.6e5, 1e-6);   // 690 * 2/3 = 460
        }
        // Furnierschichtholz takes the softwood records.
        ASSERT_EQ(materialValues(13, 11, 7, 0.0, &E, nullptr, nullptr, nullptr), 1);
        EXPECT_DOUBLE_EQ(E, 1.6e7);  // C50
        EXPECT_EQ(materialValues(0, 12, 7, 0.0, &E, &G, &E05, &G05), 0);
        EXPECT_EQ(materialValues(0, -1, 7, 0.0, &E, &G, &E05, &G05), 0);

        // Glulam GL24h (EN 14080): 11500 / 650; 5/6 for both 5 % values.
        ASSERT_EQ(materialValues(2, 2, 7, 0.0, &E, &G, &E05, &G05), 1);
        EXPECT_DOUBLE_EQ(E, 1.15e7);
        EXPECT_NEAR(E05, 11500.0 * 5 / 6 * 1000, 1e-3);
        EXPECT_NEAR(G05, 650.0 * 5 / 6 * 1000, 1e-3);
        // GL32c: 13500.
        ASSERT_EQ(materialValues(2, 13, 7, 0.0, &E, nullptr, nullptr, nullptr), 1);
        EXPECT_DOUBLE_EQ(E, 1.35e7);
        EXPECT_EQ(materialValues(2, 14, 7, 0.0, &E, &G, &E05, &G05), 0);
        // DIN glulam GL36c (BS18): 14700 / 850.
        ASSERT_EQ(materialValues(3, 7, 7, 0.0, &E, &G, nullptr, nullptr), 1);
        EXPECT_DOUBLE_EQ(E, 1.47e7);
        EXPECT_DOUBLE_EQ(G, 8.5e5);
        // Baubuche GL75 hochkant: G 760, G05 = 2/3 G.
        ASSERT_EQ(materialValues(17, 1, 7, 0.0, &E, &G, &E05, &G05), 1);
        EXPECT_DOUBLE_EQ(E, 1.68e7);
        EXPECT_NEAR(E05, 14000e3, 1e-3);  // 16800 * 5/6
        EXPECT_NEAR(G05, 760.0 * 2 / 3 * 1000, 1e-3);
        EXPECT_EQ(materialValues(17, 2, 7, 0.0, &E, &G, &E05, &G05), 0);
    }
}

TEST(MaterialValues, HardwoodListFollowsTheRuleSet)
{
    double E = 0, G = 0, E05 = 0, G05 = 0;
    {
        RuleSet rules(true);
        ASSERT_EQ(materialValues(1, 0, 7, 0.0, &E, &G, &E05, &G05), 1);
        EXPECT_DOUBLE_EQ(E, 9.5e6);                   // D18
        EXPECT_NEAR(E05, 9500.0 * 5 / 6 * 1000, 1e-3);
        EXPECT_NEAR(G05, 590.0 * 2 / 3 * 1000, 1e-3);
        EXPECT_EQ(materialValues(1, 7, 7, 0.0, &E, nullptr, nullptr, nullptr), 1);
        EXPECT_DOUBLE_EQ(E, 2.0e7);                   // D70
        EXPECT_EQ(timberGradeCount(1), 8);
    }
    {
        RuleSet rules(false);
        ASSERT_EQ(materialValues(1, 0, 7, 0.0, &E, nullptr, nullptr, nullptr), 1);
        EXPECT_DOUBLE_EQ(E, 1.0e7);                   // D30 of DIN 1052
        E = -1;
        EXPECT_EQ(materialValues(1, 6, 7, 0.0, &E, nullptr, nullptr, nullptr), 0);
        EXPECT_EQ(E, -1);
        EXPECT_EQ(timberGradeCount(1), 6);
    }
}

TEST(MaterialValues, BoardsByActionCode)
{
    struct Case {
        int type, grade, action;
        double t;
        double E, G, E05, G05;  // N/mm2; -1: left untouched
    };
    const double U = -1;
    const Case cases[] = {
        // OSB 3: 0 / 1 / 2, 5 / 3; E05 = 0.85 E; action 4 has no values.
        {4, 1, 0, 15, 4930, 50, 0.85 * 4930, U},
        {4, 1, 5, 15, 3800, 1080, 0.85 * 3800, U},
        {4, 1, 4, 15, U, U, U, U},
        {4, 2, 3, 15, 3200, 1090, 0.85 * 3200, U},
        // Gypsum: 0 / 1 / 2 / 3, 5 with G 700 and E05 = 0.9 E.
        {5, 2, 5, 12.5, 1000, 700, 900, U},
        {5, 0, 2, 12.5, 1200, 700, 1080, U},
        // Plywood F50/25 perpendicular in-plane: 3650 / 700.
        {6, 4, 3, 20, 3650, 700, 0.8 * 3650, U},
        {6, 0, 1, 20, 2000, 25, 1600, U},
        // Particle board P4, plate action, by thickness class; nothing up to 6 and above 50.
        {7, 0, 4, 13, 3200, 200, 2560, U},
        {7, 0, 4, 13.01, 2900, 200, 2320, U},
        {7, 0, 4, 6, U, U, U, U},
        {7, 0, 4, 50, 1800, 100, 1440, U},
        {7, 0, 4, 50.01, U, U, U, U},
        {7, 3, 5, 40, 2100, 1050, 1680, U},
        {7, 1, 3, 20, U, U, U, U},
        // Fibreboard Hart 3.5 < t <= 5.5, Mittelhart t <= 10.
        {8, 0, 5, 5.5, 4800, 2000, 3840, U},
        {8, 0, 5, 3.5, 4600, 1900, 3680, U},
        {8, 0, 4, 5.0, 4800, 200, 3840, U},
        {8, 1, 5, 10.01, 2900, 1200, 2320, U},
        {8, 1, 4, 10, 3100, 100, 2480, U},
        // Gypsum fibre board: E05 written as 0.
        {9, 4, 4, 18, 3800, 1600, 0, U},
        {9, 0, 2, 18, U, U, U, U},
        // Kerto-S, Kerto-Q, Pollmeier LVL S: G05 only in the perpendicular group (Q: both).
        {10, 0, 8, 40, 13800, 600, 11600, U},
        {10, 0, 4, 40, 13800, 380, 11600, 380.0 * 2 / 3},
        {11, 0, 0, 22, 10000, 600, 8300, 400},
        {11, 1, 9, 40, 10500, 380, 8800, 380.0 * 2 / 3},
        {20, 0, 5, 40, 14000, 590, 12000, U},
        {20, 0, 1, 40, 14000, 570, 12000, 380},
        {10, 0, 6, 40, U, U, U, U},
        // Baubuche Platte S and Q 40 mm: the thickness gap 24.01 < t < 26.9.
        {18, 0, 6, 40, 16800, 850, 14900, 850.0 * 2 / 3},
        {18, 2, 2, 24, 11800, 820, 10900, 820.0 * 2 / 3},
        {18, 2, 2, 25, U, U, U, U},
        {18, 2, 3, 25, 2000, 820, 11800, 820.0 * 2 / 3},
        {18, 2, 3, 24.01, 3500, 820, 10900, 820.0 * 2 / 3},
        {18, 2, 4, 26.9, 12800, 430, 11800, 430.0 * 2 / 3},
        {18, 2, 0, 40, U, U, U, U},
        // Steico LVL R and X, Steico GLVL.
        {19, 0, 3, 40, 430, 600, 12000, 400},
        {19, 1, 9, 20, 3500, 60, 9000, 400},
        {19, 2, 6, 40, 10600, 150, 9000, 100},
        {-11, 0, 4, 40, 14000, 560, 12000, 560.0 * 2 / 3},
        // Pollmeier GLVL: known, without values.
        {21, 1, 2, 40, U, U, U, U},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.grade << " action " << c.action
                                        << " t " << c.t);
        double E = U, G = U, E05 = U, G05 = U;
        ASSERT_EQ(materialValues(c.type, c.grade, c.action, c.t, &E, &G, &E05, &G05), 1);
        auto check = [](double got, double expected) {
            if (expected == -1)
                EXPECT_EQ(got, -1);
            else
                EXPECT_NEAR(got, expected * 1000, 1e-6 * expected * 1000 + 1e-9);
        };
        check(E, c.E);
        check(G, c.G);
        check(E05, c.E05);
        check(G05, c.G05);
    }
}

TEST(MaterialValues, UnknownTypesAndGradesWriteNothing)
{
    struct Case { int type, grade; };
    const Case cases[] = {
        {12, 0}, {14, 0}, {15, 0}, {16, 0}, {-10, 0}, {-12, 0}, {-13, 0}, {-999, 0}, {22, 0},
        {4, 3}, {5, -1}, {6, 6}, {7, 4}, {8, 2}, {9, 5}, {10, 1}, {11, 2}, {18, 3}, {19, 3},
        {20, 1}, {21, 2}, {-11, 1},
    };
    for (const Case &c : cases) {
        double E = -7, G = -7, E05 = -7, G05 = -7;
        EXPECT_EQ(materialValues(c.type, c.grade, 2, 20, &E, &G, &E05, &G05), 0)
            << c.type << "/" << c.grade;
        EXPECT_EQ(E, -7);
        EXPECT_EQ(G, -7);
        EXPECT_EQ(E05, -7);
        EXPECT_EQ(G05, -7);
    }
    // Null outputs are skipped.
    EXPECT_EQ(materialValues(0, 5, 7, 0.0, nullptr, nullptr, nullptr, nullptr), 1);
}

TEST(MaterialValues, E90)
{
    RuleSet rules(true);
    struct Case { int type, grade; double e90; };
    const Case cases[] = {
        {2, 3, 300}, {0, 5, 370}, {1, 0, 630}, {3, 0, 390}, {13, 0, 230}, {17, 1, 470},
    };
    for (const Case &c : cases) {
        double v = 0;
        ASSERT_EQ(materialE90(c.type, c.grade, &v), 1) << c.type;
        EXPECT_DOUBLE_EQ(v, c.e90 * 1000);
    }
    double v = -1;
    EXPECT_EQ(materialE90(4, 0, &v), 0);
    EXPECT_EQ(materialE90(2, 14, &v), 0);
    EXPECT_EQ(v, -1);
    RuleSet din(false);
    EXPECT_EQ(materialE90(1, 0, &v), 1);
    EXPECT_DOUBLE_EQ(v, 6.4e5);  // D30 of DIN 1052
}
