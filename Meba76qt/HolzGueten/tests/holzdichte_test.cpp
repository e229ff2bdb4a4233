// Densities, self-weights and board thickness bounds. rho_k are those of EN 338 (softwood,
// hardwood) and EN 14080 / EN 1194 (glulam); the Steico product weights are worked out by hand
// from the product dimensions.
#include "Meba76qt/HolzGueten/holzdichte.h"

#include "annexfixture.h"

#include <gtest/gtest.h>

// Particleboard and fibreboard densities depend on the thickness class, and a thickness outside
// the particleboard classes still returns 1 but stores 0. A caller must therefore check the
// density as well as the result.
TEST(MaterialDensity, ThicknessDependentBoards)
{
    RuleSet rules(true);
    struct Case {
        int type, grade;
        double t, rho;
    };
    // The rows sit on both sides of the class limits, and a limit belongs to the class below it:
    // for type 7, 6.0 gives 0, 6.01 and 13.0 give 650, 50.0 gives 500 and 50.01 gives 0 again.
    const Case cases[] = {
        {7, 0, 6.0, 0},    {7, 0, 6.01, 650}, {7, 3, 13.0, 650}, {7, 1, 20.0, 600},
        {7, 2, 32.0, 550}, {7, 0, 50.0, 500}, {7, 0, 50.01, 0},
        {8, 0, 3.5, 800},  {8, 0, 5.5, 850},  {8, 0, 5.51, 800},
        {8, 1, 10.0, 650}, {8, 1, 10.5, 600},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.grade << " t " << c.t);
        // Starting from -1 tells a stored 0 apart from an output that was left alone.
        double rho = -1;
        EXPECT_EQ(materialDensity(c.type, c.grade, c.t, &rho, nullptr), 1);
        EXPECT_DOUBLE_EQ(rho, c.rho);
    }
}

TEST(MaterialDensity, GradesAndRuleSets)
{
    double rho = -1;
    {
        // The inner block ends the annex before the DIN 1052 part starts. The same grade index
        // then reads another list, so grade 6 of type 0 changes from 360 to 370.
        RuleSet rules(true);
        ASSERT_EQ(materialDensity(0, 6, 0, &rho, nullptr), 1);
        EXPECT_DOUBLE_EQ(rho, 360);  // C27, EN 338
        ASSERT_EQ(materialDensity(1, 7, 0, &rho, nullptr), 1);
        EXPECT_DOUBLE_EQ(rho, 800);  // D70
        ASSERT_EQ(materialDensity(-10, 0, 0, &rho, nullptr), 1);
        EXPECT_DOUBLE_EQ(rho, 350);  // the panel as C24
    }
    RuleSet rules(false);
    ASSERT_EQ(materialDensity(0, 6, 0, &rho, nullptr), 1);
    EXPECT_DOUBLE_EQ(rho, 370);  // C27, DIN 1052
    // Grade 99 is accepted because the density of the panel does not depend on the grade.
    ASSERT_EQ(materialDensity(-10, 99, 0, &rho, nullptr), 1);
    EXPECT_DOUBLE_EQ(rho, 350);
    // The call above left 350 in rho, so it is reset to show that a failed call writes nothing.
    rho = -1;
    EXPECT_EQ(materialDensity(1, 6, 0, &rho, nullptr), 0);  // DIN hardwood list ends at 5
    EXPECT_DOUBLE_EQ(rho, -1);

    struct Case {
        int type, grade;
        double rho;
    };
    const Case known[] = {
        {2, 2, 385},   {3, 7, 430},   {4, 2, 550},   {5, 0, 680},   {5, 2, 800},
        {6, 1, 350},   {6, 2, 400},   {6, 5, 600},   {9, 4, 1150},  {10, 0, 480},
        {11, 1, 480},  {20, 0, 480},  {19, 7, 480},  {-13, 22, 480}, {-11, 0, 480},
        {12, 3, 78500}, {16, 50, 27000}, {17, 1, 730}, {18, 2, 730},
    };
    for (const Case &c : known) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.grade);
        rho = -1;
        EXPECT_EQ(materialDensity(c.type, c.grade, 20, &rho, nullptr), 1);
        EXPECT_DOUBLE_EQ(rho, c.rho);
    }
    // The third member only fills the struct. The rows cover types without a density and grades
    // just outside a list, such as type 4 grade 3 after the valid grade 2.
    const Case unknown[] = {{13, 0, 0}, {15, 0, 0}, {21, 0, 0}, {22, 0, 0}, {4, 3, 0},
                            {2, 14, 0}, {10, 1, 0}, {18, 3, 0}, {6, -1, 0}};
    for (const Case &c : unknown) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.grade);
        rho = -1;
        EXPECT_EQ(materialDensity(c.type, c.grade, 20, &rho, nullptr), 0);
        EXPECT_DOUBLE_EQ(rho, -1);
    }
    EXPECT_EQ(materialDensity(0, 5, 0, nullptr, nullptr), 1);
}

TEST(MaterialDensity, UserMaterials)
{
    FREE_MATERIAL user{};
    user.density = 420;
    // Type 14, type -999 or grade -999 each select the user record, the last even with the solid
    // timber type 0. Without a record the call fails, unlike materialKmod, which then gives 0.2.
    for (auto tg : {std::make_pair(14, 0), std::make_pair(-999, 3), std::make_pair(0, -999)}) {
        SCOPED_TRACE(testing::Message() << tg.first << "/" << tg.second);
        double rho = -1;
        EXPECT_EQ(materialDensity(tg.first, tg.second, 20, &rho, &user), 1);
        EXPECT_DOUBLE_EQ(rho, 420);
        rho = -1;
        EXPECT_EQ(materialDensity(tg.first, tg.second, 20, &rho, nullptr), 0);
        EXPECT_DOUBLE_EQ(rho, -1);
    }
}

// Solid materials give kN/m3, the mean density over 100, while the I-joists -12 and -13 give kN/m.
// There is no status, so 0 is the only sign of a missing value.
TEST(MaterialSelfWeight, Values)
{
    {
        RuleSet rules(false);
        EXPECT_DOUBLE_EQ(materialSelfWeight(0, 7), 4.6);  // C30: rho_mean 460 kg/m3
        EXPECT_DOUBLE_EQ(materialSelfWeight(0, 5), 4.2);  // C24: 420 kg/m3
        EXPECT_DOUBLE_EQ(materialSelfWeight(3, 7), 4.2);
        EXPECT_DOUBLE_EQ(materialSelfWeight(1, 5), 7.0);
        EXPECT_DOUBLE_EQ(materialSelfWeight(1, 6), 0);  // outside the DIN list
    }
    RuleSet rules(true);
    EXPECT_DOUBLE_EQ(materialSelfWeight(1, 6), 8.4);
    EXPECT_DOUBLE_EQ(materialSelfWeight(2, 3), 4.45);
    EXPECT_DOUBLE_EQ(materialSelfWeight(0, 12), 0);
    EXPECT_DOUBLE_EQ(materialSelfWeight(13, 40), 8.0);
    EXPECT_DOUBLE_EQ(materialSelfWeight(8, 1), 10.0);
    EXPECT_DOUBLE_EQ(materialSelfWeight(21, 1), 8.0);
    EXPECT_DOUBLE_EQ(materialSelfWeight(20, 0), 5.4);
    EXPECT_DOUBLE_EQ(materialSelfWeight(-11, 0), 5.3);
    EXPECT_DOUBLE_EQ(materialSelfWeight(-11, 1), 0);
    // Types 12, 16 and -10 do have a density in materialDensity, so a weight of 0 here does not
    // mean that the density is missing too.
    for (int type : {12, 14, 15, 16, -10, -999})
        EXPECT_DOUBLE_EQ(materialSelfWeight(type, 0), 0) << type;

    // "SJ LVL,HB 45/200": flanges 2 x 45 x 39 mm at 5 kN/m3, web 122 x 6 mm at 9 kN/m3:
    // (17550 + 6588) / 1e6 = 0.024138 kN/m.
    EXPECT_NEAR(materialSelfWeight(-13, 0), 0.024138, 1e-12);
    // "SW LVL,HB 45/160": web 82 mm: (17550 + 4428) / 1e6.
    EXPECT_NEAR(materialSelfWeight(-12, 0), 0.021978, 1e-12);
    // Grades without a product give 0. In the sums above the web is the joist height less two 39
    // mm flanges, 200 - 78 = 122, and 1e6 converts mm2 to m2.
    EXPECT_DOUBLE_EQ(materialSelfWeight(-13, 23), 0);
    EXPECT_DOUBLE_EQ(materialSelfWeight(-12, 8), 0);
}

TEST(BoardThicknessBounds, Table)
{
    // Types 0 and -10 show the pair 3 and 999 for materials without board limits of their own.
    const struct {
        int type;
        double lower, upper;
    } rows[] = {{4, 6, 25}, {5, 12, 18.5}, {6, 3, 999}, {7, 6, 50}, {8, 3.5, 999},
                {0, 3, 999}, {-10, 3, 999}};
    for (const auto &r : rows) {
        EXPECT_DOUBLE_EQ(boardMinThickness(r.type), r.lower) << r.type;
        EXPECT_DOUBLE_EQ(boardMaxThickness(r.type), r.upper) << r.type;
    }
}
