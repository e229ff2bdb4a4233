// Connection-design texts, partial factors, area deductions and size factors.
#include "Meba76qt/fastener/connectiontexts.h"
#include "Meba76qt/HolzGueten/tests/annexfixture.h"
#include "Meba76qt/fastener/catalogaccess.h"
#include "Meba76qt/fastener/tests/catalogfixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

TEST(ConnectionTexts, PartialFactors)
{
    {
        RuleSet rules(false);
        EXPECT_DOUBLE_EQ(connectionGammaM(), 1.3);
    }
    RuleSet rules(true);
    rules.params().gammaMConnections = 1.25;
    EXPECT_DOUBLE_EQ(connectionGammaM(), 1.25);
    struct Case {
        int mode;
        double gamma;
    };
    const Case cases[] = {{0, -1.0}, {30, -1.0}, {-3, -1.0}, {28, 1.2}, {1, 1.3},
                          {27, 1.3}, {4, 1.2},   {6, 1.1},   {29, 1.1}};
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(dinModeGammaM(c.mode), c.gamma) << c.mode;
}

TEST(ConnectionTexts, Labels)
{
    {
        RuleSet rules(true);
        const std::pair<int, std::string> cases[] = {
            {1, "Gl.(a)"}, {8, "Gl.(h)"}, {9, "Gl.(j)"}, {10, "Gl.(k)"}, {11, "Gl.(a)"},
            {18, "Gl.(h)"}, {25, "Gl.(j)"}, {0, "Gl.(`)"}, {30, "Alu-Lochleibungsspannung"}};
        for (const auto &c : cases)
            EXPECT_EQ(equationLabel(c.first), c.second) << c.first;
    }
    RuleSet rules(false);
    EXPECT_EQ(std::string(equationLabel(12)), "Gl.(12)");
    EXPECT_EQ(std::string(equationLabel(30)), "Alu-Lochleibungsspannung");
    EXPECT_EQ(std::string(connectionMethodName(3, 0)), "");
    EXPECT_EQ(std::string(connectionMethodName(0, 1)), "Vereinfachter Nachweis nach NAD 8.2.1");
    EXPECT_EQ(std::string(connectionMethodName(1, 0)), "Genauer Nachweis");
    EXPECT_EQ(std::string(connectionMethodName(2, 1)), "Bemessungswerte-Verfahren");
}

TEST(ConnectionTexts, AreaDeduction)
{
    {
        RuleSet rules(true);
        EXPECT_DOUBLE_EQ(fastenerAreaDeduction(0, 6, 0, 0, 0, 0, 40), 0);
        EXPECT_DOUBLE_EQ(fastenerAreaDeduction(0, 6.1, 0, 0, 0, 0, 40), 6.1 * 40);
        EXPECT_DOUBLE_EQ(fastenerAreaDeduction(0, 4, 0, 0, 1, 0, 40), 4 * 40);
        EXPECT_DOUBLE_EQ(fastenerAreaDeduction(1, 6.5, 0, 0, 0, 0, 40), 2 * 6.5 * 40);
        EXPECT_DOUBLE_EQ(fastenerAreaDeduction(30, 12, 0, 0, 0, 0, 40), 13 * 40);
        EXPECT_DOUBLE_EQ(fastenerAreaDeduction(30, 12, 0, 0, 0, 1, 40), 12 * 40);
        EXPECT_DOUBLE_EQ(fastenerAreaDeduction(29, 12, 0, 0, 0, 0, 40), 12 * 40);
        EXPECT_DOUBLE_EQ(fastenerAreaDeduction(-1, 12, 0, 0, 0, 0, 40), 0);
    }
    RuleSet rules(false);
    EXPECT_DOUBLE_EQ(fastenerAreaDeduction(0, 6.1, 0, 0, 0, 0, 40), 6.1 * 0.9 * 40);
    EXPECT_DOUBLE_EQ(fastenerAreaDeduction(47, 8, 0, 0, 0, 0, 40), 8 * 0.9 * 40);
}

TEST(ConnectionTexts, SizeFactors)
{
    RuleSet rules(true);
    EXPECT_DOUBLE_EQ(materialSizeFactor(2, 0, 1200), 1);
    // EN 1995-1-1 (3.1): min((150/100)^0.2, 1.3) = 1.0845
    EXPECT_NEAR(materialSizeFactor(0, 5, 100), 1.084472, 1e-6);
    EXPECT_NEAR(materialSizeFactor(2, 0, 400), std::pow(1.5, 0.14), 1e-12);
    EXPECT_DOUBLE_EQ(materialSizeFactor(2, 0, 300), 1.1);   // 2^0.14 capped
    EXPECT_NEAR(materialSizeFactor(10, 0, 200), std::pow(1.5, 0.12), 1e-12);
    EXPECT_DOUBLE_EQ(materialSizeFactor(18, 0, 200), 1);
    EXPECT_NEAR(materialSizeFactor(19, 0, 30), 1.2, 1e-12);   // (10)^0.15 capped
    EXPECT_DOUBLE_EQ(materialSizeFactor(4, 0, 10), 1);
    EXPECT_DOUBLE_EQ(sizeFactorGlulamDin(700), 1);
    EXPECT_NEAR(sizeFactorGlulamDin(400), std::pow(1.5, 0.14), 1e-12);
    EXPECT_DOUBLE_EQ(sizeFactorPower(1, 0.2), 1);
}

TEST(ConnectionTexts, CompositeSectionAndScrewSizes)
{
    // A 100 x 10 strip from 0 to 10 counted with n - 1 = 1 into empty sums: A 1000, S 5000,
    // z 5, I = 1000 * 100 / 3 - 1000 * 25 = 8333.33 (the strip's own b h^3 / 12)
    double I = 0, z = 0, S = 0, A = 0;
    addStripToSection(&I, &z, &S, &A, 0, 10, 1000, 2);
    EXPECT_DOUBLE_EQ(A, 1000);
    EXPECT_DOUBLE_EQ(S, 5000);
    EXPECT_DOUBLE_EQ(z, 5);
    EXPECT_NEAR(I, 100 * 1000.0 / 12, 1e-9);
    // a second equal strip from 10 to 20: I of 100 x 20 about its centre
    addStripToSection(&I, &z, &S, &A, 10, 20, 1000, 2);
    EXPECT_DOUBLE_EQ(z, 10);
    EXPECT_NEAR(I, 100 * 8000.0 / 12, 1e-9);
    addStripToSection(nullptr, nullptr, nullptr, &A, 0, 1, 10, 2);
    EXPECT_DOUBLE_EQ(A, 2010);

    EXPECT_DOUBLE_EQ(diameterByScrewSize(0, 9), -1);
    EXPECT_DOUBLE_EQ(diameterByScrewSize(1, 8.1), 6);
    EXPECT_DOUBLE_EQ(diameterByScrewSize(0, 4.5), 2.5);
    EXPECT_DOUBLE_EQ(diameterByScrewSize(2, 14), 8);
}

TEST(ConnectionTexts, UserScrewData)
{
    FastenerCapacityInput in;
    std::memset(&in, 0, sizeof in);
    in.fastenerType = 43;
    in.userAssy.d = 8;
    in.userAssy.d1 = 5;
    in.userAssy.dk = 14;
    in.userAssy.length = 200;
    in.userAssy.lef = 180;
    in.userAssy.angle = 45;
    in.userAssy.stainless = 1;
    in.userAssy.washerDiameter = 28;
    in.userSpax = in.userAssy;
    in.userSpax.d = 10;

    FastenerCapacityInput before = in;
    applyUserSpaxData(in);   // type 43: unchanged
    EXPECT_EQ(std::memcmp(&before, &in, sizeof in), 0);

    applyUserAssyData(in);
    EXPECT_EQ(in.d, 8);
    EXPECT_EQ(in.coreDiameter, 5);
    EXPECT_EQ(in.headDiameter, 14);
    EXPECT_EQ(in.length, 200);
    EXPECT_EQ(in.threadLength, 180);
    EXPECT_EQ(in.screwAngle, 45);
    EXPECT_EQ(in.stainless, 1);
    EXPECT_EQ(in.washerDiameter, -1.0);   // washer flag clear

    in.fastenerType = 44;
    in.userSpax.washer = 1;
    applyUserSpaxData(in);
    EXPECT_EQ(in.d, 10);
    EXPECT_EQ(in.washerDiameter, 28);
}

using AreaDeductionTest = CatalogueFixture;

TEST_F(AreaDeductionTest, ConnectorsAndCatalogueDiameters)
{
    writeCatalogue("ec5_schduebel_c1.dat", "1\n1\n50 15 6 1.2 12.5 1 2 3.5 10 12 500\n");
    writeCatalogue("ec5_schduebel_B1.dat", "1\n1\n65 7 16 1 2 10 20 10 12 900\n");
    ASSERT_EQ(loadScheibenduebelC1Catalogue(), 1);
    ASSERT_EQ(loadScheibenduebelB1Catalogue(), 1);
    setDowelBoltDiameters();
    ASSERT_DOUBLE_EQ(fastenerDiameter(30, 2), 10);
    RuleSet rules(true);
    // C1: F + d0 t with the bolt 10 mm + 1 mm clearance, or 10 mm fitted
    EXPECT_DOUBLE_EQ(fastenerAreaDeduction(26, 50, 0, 2, 0, 0, 40), 500 + 11 * 40);
    EXPECT_DOUBLE_EQ(fastenerAreaDeduction(26, 50, 0, 2, 0, 1, 40), 500 + 10 * 40);
    // B1: F + d0 (t - h_e)
    EXPECT_DOUBLE_EQ(fastenerAreaDeduction(31, 65, 0, 2, 0, 0, 40), 900 + 11 * 33);

    // by catalogue index: built-in dowels and bolts
    double hole = 0;
    EXPECT_DOUBLE_EQ(fastenerAreaDeductionByIndex(29, 0, 0, 0, 0, 40, &hole), 6 * 40);
    EXPECT_DOUBLE_EQ(hole, 6);
    EXPECT_DOUBLE_EQ(fastenerAreaDeductionByIndex(30, 2, 0, 0, 0, 40, &hole), 11 * 40);
    EXPECT_DOUBLE_EQ(hole, 11);
    EXPECT_DOUBLE_EQ(fastenerAreaDeductionByIndex(30, 2, 0, 0, 1, 40, nullptr), 10 * 40);
    EXPECT_DOUBLE_EQ(fastenerAreaDeductionByIndex(26, 0, 0, 0, 0, 40, &hole), 0);
}
