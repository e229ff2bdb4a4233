// Connector capacities after EN 1995-1-1 8.9 (8.61)-(8.65) by hand, plate classes and small
// factors.
#include "Meba76qt/fastener/connectorhelpers.h"
#include "Meba76qt/HolzGueten/holzfestigkeit.h"
#include "Meba76qt/HolzGueten/tests/annexfixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

TEST(ConnectorHelpers, RingConnector)
{
    FastenerDriverResult r;
    clearDriverResult(&r);
    // min(35 * 65^1.5, 31.5 * 65 * 15) = 35 * 524.047 = 18341.64
    EXPECT_NEAR(ringConnectorCapacity(65, 15, 0, 60, 90, 350, &r), 18341.636377, 1e-5);
    EXPECT_DOUBLE_EQ(r.connectorK1, 1);
    EXPECT_DOUBLE_EQ(r.connectorK3, 1);
    EXPECT_DOUBLE_EQ(r.k, 1);
    EXPECT_DOUBLE_EQ(r.t1Req, 45);
    EXPECT_DOUBLE_EQ(r.t2Req, 75);
    // k_alpha = 1 / (1.3 + 0.065) at 90 degrees
    EXPECT_NEAR(ringConnectorCapacity(65, 15, 90, 60, 90, 350, &r), 13437.096247, 1e-5);
    EXPECT_NEAR(r.connectorKAlpha, 1 / 1.365, 1e-12);
    // short members: k1 = min(10/24, 10/30) = 1/3; 31.5 * 48 * 6 / 3
    r.t1Req = 100;
    EXPECT_NEAR(ringConnectorCapacity(48, 6, 0, 10, 10, 350, &r), 3024, 1e-9);
    EXPECT_NEAR(r.connectorK1, 1.0 / 3, 1e-12);
    EXPECT_DOUBLE_EQ(r.t1Req, 100);   // a larger value stays
    // k3 capped at 1.75
    EXPECT_NEAR(ringConnectorCapacity(65, 15, 0, 60, 90, 700, nullptr), 1.75 * 18341.636377, 1e-4);
}

TEST(ConnectorHelpers, ShearPlate)
{
    FastenerDriverResult r;
    clearDriverResult(&r);
    r.t2Req = 200;
    {
        RuleSet rules(true);
        // t_req = 75, k1 = 0.4; k4 = 1.1: 0.4 * 1.1 * 35 * 65^1.5
        EXPECT_NEAR(shearPlateCapacity(65, 15, 0, 5, 30, 350, &r), 8070.320006, 1e-5);
        EXPECT_DOUBLE_EQ(r.t2Req, 75);
        EXPECT_DOUBLE_EQ(r.connectorK1, 0.4);
    }
    RuleSet rules(false);
    EXPECT_NEAR(shearPlateCapacity(65, 15, 0, 5, 30, 350, nullptr), 7336.654551, 1e-5);
}

TEST(ConnectorHelpers, ShearCrackFactor)
{
    {
        RuleSet rules(false);
        EXPECT_DOUBLE_EQ(shearCrackFactor(0, 4), 1.0);
    }
    RuleSet rules(true);
    rules.params().kcrRule = 2;
    EXPECT_DOUBLE_EQ(shearCrackFactor(0, 4), 0.5);
    EXPECT_DOUBLE_EQ(shearCrackFactor(2, 3.5), 2.5 / 3.5);
    EXPECT_DOUBLE_EQ(shearCrackFactor(1, 4), 0.67);
    EXPECT_DOUBLE_EQ(shearCrackFactor(10, 4), 1.0);
    rules.params().kcrRule = 1;
    EXPECT_DOUBLE_EQ(shearCrackFactor(0, 4), 0.67);
    EXPECT_DOUBLE_EQ(shearCrackFactor(10, 4), 1.0);
}

TEST(ConnectorHelpers, PlateThicknessClass)
{
    struct Case {
        int type, material;
        double d, t;
        int cls;
        double factor;
    };
    const double al = 1.4422495703074083;
    const Case cases[] = {
        {0, 12, 4, 3, 1, 0.5},           // 2 * 3 / 4 - 1
        {0, 12, 4, 4, 2, 1},
        {0, 12, 4, 2, 0, 0},
        {0, 16, 4, 3, 1, 2 * 3 / (al * 4) - 1},
        {0, 16, 4, 4 * al, 2, 1},
        {22, 12, 6, 2, 2, 1},            // special nails 3A..3C from 2 mm
        {22, 16, 6, 2, 0, 0},            // aluminium needs 2.88 mm
        {45, 12, 4, 3, 2, -1},           // Simpson
    };
    for (const Case &c : cases) {
        double f = -99;
        EXPECT_EQ(plateThicknessClass(c.type, c.material, c.d, c.t, &f), c.cls) << c.type;
        EXPECT_NEAR(f, c.factor, 1e-12) << c.type << " " << c.t;
    }
    EXPECT_EQ(plateThicknessClass(0, 12, 4, 3, nullptr), 1);
}

TEST(ConnectorHelpers, SmallFactors)
{
    EXPECT_DOUBLE_EQ(unitSizeFactor(0, 100), 1.0);
    EXPECT_DOUBLE_EQ(designValueTwoKmod(1000, 0.8, 0.9, 1.3), 1000 * std::sqrt(0.72) / 1.3);
    EXPECT_DOUBLE_EQ(sqrtRatio(4, 1e-17), 0);
    EXPECT_DOUBLE_EQ(sqrtRatio(9, 4), 1.5);
    EXPECT_TRUE(std::isnan(sqrtRatio(-9, 4)));
    EXPECT_DOUBLE_EQ(nailMinThickness(4, 350), 28);
    EXPECT_DOUBLE_EQ(nailMinThickness(8, 500), 92.5);        // (104 - 30) * 500 / 400
    EXPECT_DOUBLE_EQ(nailMinThicknessSplitting(8, 500), 185);
    EXPECT_EQ(fourDiameterRule(50, 10, 10), 1);
    EXPECT_EQ(fourDiameterRule(49, 10, 10), 0);
    EXPECT_DOUBLE_EQ(bucklingBetaC(1), 0.2);
    EXPECT_DOUBLE_EQ(bucklingBetaC(2), 0.1);
    // EN 1995-1-1 (6.21), (6.27), (6.25): lambda 103.806, f_c,0,k 21, E_0,05 7400
    const double lr = relativeSlenderness(3000 / 28.9, 21, 7400);
    EXPECT_NEAR(lr, 1.760222, 1e-6);
    const double k = bucklingK(0.2, lr);
    EXPECT_NEAR(k, 2.195212, 1e-6);
    EXPECT_NEAR(bucklingKc(k, lr), 0.285151, 1e-6);
    EXPECT_DOUBLE_EQ(bucklingKc(bucklingK(0.2, 0.1), 0.1), 1.0);
}

TEST(ConnectorHelpers, UserScrewBlock)
{
    FugeUserScrew s;
    std::memset(&s, 0x11, sizeof s);
    ASSERT_EQ(initUserScrewBlock(43, &s), 1);
    EXPECT_STREQ(s.name, "Assy                      ");
    EXPECT_EQ(std::strlen(s.name), 26u);
    const int ints[] = {s.reserved0, s.headType, s.threadType, s.tipType, s.stainless, s.washer,
                        s.washerKind, s.assyPlus};
    const int expected[] = {1, 6, 2, 0, 0, 0, 1, 1};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(ints[i], expected[i]) << i;
    EXPECT_EQ(s.washerAuto, 0x11111111);   // not named: kept
    const double doubles[] = {s.d, s.dk, s.d1, s.length, s.lefHead, s.lef, s.washerDiameter,
                              s.angle};
    const double expectedD[] = {8, 10, 5, 100, 20, 20, 28, 90};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(doubles[i], expectedD[i]) << i;

    ASSERT_EQ(initUserScrewBlock(44, &s), 1);
    EXPECT_STREQ(s.name, "Spax                      ");
    EXPECT_EQ(s.headType, 1);
    EXPECT_EQ(s.washerKind, 3);

    FugeUserScrew other;
    std::memset(&other, 0, sizeof other);
    EXPECT_EQ(initUserScrewBlock(30, &other), 0);
    EXPECT_EQ(other.assyPlus, 1);
    EXPECT_EQ(other.d, 0);
    EXPECT_EQ(initUserScrewBlock(43, nullptr), 0);
}

TEST(ConnectorHelpers, MemberStrengthsOfAConnection)
{
    RuleSet rules(true);
    double fm = 0, ft = 0, fc = 0, fv = 0, fc90 = 0, kh = 0;
    ASSERT_EQ(materialValues2(0, 5, 2, 6, 100, 100, &fm, &ft, &fc, &fv, &fc90, &kh), 1);
    ASSERT_GT(fv, 0);
    // x * S / 1000 / y
    EXPECT_DOUBLE_EQ(strengthRatioFirst(0, 5, 6, 100, 100, 2, 4, nullptr), 2 * fm / 1000 / 4);
    EXPECT_DOUBLE_EQ(strengthRatioSecond(0, 0, 0, 5, 6, 100, 100, 2, 4, nullptr),
                     2 * ft / 1000 / 4);
    // EN 1995-1-1 without the German rules: k_cr 0.67 on f_v of softwood and glulam
    EXPECT_DOUBLE_EQ(shearStrengthRatio(0, 5, 6, 100, 1, 1), 0.67 * fv / 1000);
    rules.params().nationalRules = 1;
    EXPECT_DOUBLE_EQ(shearStrengthRatio(0, 5, 6, 100, 1, 1), 4.0);
    // NA.8.1.6 off: the full tensile strength; on: 0.4 for one-sided nailing, 1/1.5 otherwise
    rules.params().useNA816 = 0;
    EXPECT_DOUBLE_EQ(connectionTensileStrength(0, 1, 0, 5, 6, 100, 100, nullptr), ft / 1000);
    rules.params().useNA816 = 1;
    EXPECT_DOUBLE_EQ(connectionTensileStrength(0, 1, 0, 5, 6, 100, 100, nullptr),
                     0.4 * ft / 1000);
    EXPECT_DOUBLE_EQ(connectionTensileStrength(0, 0, 0, 5, 6, 100, 100, nullptr),
                     ft / 1000 / 1.5);
    EXPECT_DOUBLE_EQ(connectionTensileStrength(29, 0, 0, 5, 6, 100, 100, nullptr),
                     0.4 * ft / 1000);
    EXPECT_DOUBLE_EQ(connectionTensileStrengthRatio(30, 0, 0, 5, 6, 100, 100, 3, 2, nullptr),
                     ft / 1000 / 1.5 * 3 / 2);
}
