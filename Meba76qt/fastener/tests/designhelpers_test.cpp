// Closed-form design helpers of the timber library.
#include "Meba76qt/fastener/designhelpers.h"
#include "Meba76qt/HolzGueten/tests/annexfixture.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(DesignHelpers, PiecewiseTables)
{
    const std::pair<double, double> slenderness[] = {
        {0.5, 150}, {1, 120}, {2, 80}, {4, 50}, {4.001, -1}, {0.49, -1}, {0.75, 135}};
    for (const auto &c : slenderness)
        EXPECT_NEAR(piecewiseSlendernessValue(c.first), c.second, 1e-9) << c.first;
    const std::pair<double, double> ratio[] = {
        {0, 0.912}, {0.6, 1.0}, {0.9, 2.0}, {0.65, 1.025}, {0.85, 1.275}, {0.05, 0.915}};
    for (const auto &c : ratio)
        EXPECT_NEAR(piecewiseRatioFactor(c.first), c.second, 1e-9) << c.first;
    EXPECT_DOUBLE_EQ(boltHoleDiameter(16), 18);
    EXPECT_DOUBLE_EQ(boltHoleDiameter(24), 26);
    EXPECT_DOUBLE_EQ(boltHoleDiameter(30), 33);
    EXPECT_DOUBLE_EQ(boltHoleDiameter(12), 13);
    EXPECT_DOUBLE_EQ(lengthStepFactor(250), 4);
    EXPECT_DOUBLE_EQ(lengthStepFactor(400), 3.25);
    EXPECT_DOUBLE_EQ(lengthStepFactor(800), 2.3);
    EXPECT_DOUBLE_EQ(lengthStepFactor(1001), 2);
}

TEST(DesignHelpers, ContinuousBeamReactions)
{
    // L / l = 3 spans: A = 0.4, w = 0.3663; f a / L q + g + A l s1 x / 1000 + w l x (s2 - s1) / 1000
    EXPECT_NEAR(continuousBeamEndReaction(2, 9, 3, 10, 2, 1, 5, 4, 6),
                2.0 / 9 * 10 + 5 + 0.4 * 3 * 4 * 2 / 1000 + 0.3663 * 3 * 2 * 2 / 1000, 1e-12);
    // nearly equal s1, s2: the difference counts as 0
    EXPECT_NEAR(continuousBeamEndReaction(2, 9, 3, 10, 2, 1, 5, 4, 4.000001),
                2.0 / 9 * 10 + 5 + 0.4 * 3 * 4 * 2 / 1000, 1e-12);
    // 7 spans: inner A = 1.141, w = 0.1415882 * 7
    EXPECT_NEAR(continuousBeamInnerReaction(2, 7, 1, 10, 2, -1, 0, 4, 6),
                2.0 / 7 * 10 + 1.141 * 4 * 2 / 1000 + 2 * 2 * 0.1415882 * 7 / 1000, 1e-12);
}

TEST(DesignHelpers, FrequenciesByHand)
{
    // f = pi / (2 l^2) sqrt(EI / m): l 5, EI 4e6, m 100: 0.0628319 * 200
    EXPECT_NEAR(beamNaturalFrequency(5, 4e6, 100), 3.14159265359 / 50 * 200, 1e-9);
    // a plate with EI_b = 0 is the beam
    EXPECT_NEAR(plateNaturalFrequency(5, 4, 4e6, 0, 100), beamNaturalFrequency(5, 4e6, 100),
                1e-12);
    // square plate with equal stiffnesses: times sqrt(2)
    EXPECT_NEAR(plateNaturalFrequency(5, 5, 4e6, 4e6, 100),
                std::sqrt(2.0) * beamNaturalFrequency(5, 4e6, 100), 1e-9);
    EXPECT_DOUBLE_EQ(sqrtOnePlusInverseFourth(1), std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(fourthRootRatio(2, 1, 16, 1), 4);
    EXPECT_DOUBLE_EQ(fourthRootRatio(2, 1, 16, 0), 2 * 5.623413251903491);
}

TEST(DesignHelpers, GuardsAndFactors)
{
    EXPECT_DOUBLE_EQ(sqrt450Factor(0), -1);
    EXPECT_DOUBLE_EQ(sqrt450Factor(900), std::sqrt(0.5));
    EXPECT_DOUBLE_EQ(sqrt450Factor(100), 1);
    EXPECT_DOUBLE_EQ(parabolicTerm(1, 2, 0), -1);
    EXPECT_DOUBLE_EQ(parabolicTerm(4, 2, 2), 2);   // (3 - 1) * 4 * 2 / 8
    EXPECT_DOUBLE_EQ(smallRatioTerm(1, 0), -1);
    EXPECT_DOUBLE_EQ(halfProduct(1, 2, 3, 0), -1);
    EXPECT_DOUBLE_EQ(halfProduct(1, 2, 3, 4), 12);
    EXPECT_DOUBLE_EQ(sizeAdjustedFactor(1, 0, 1), 1);
    EXPECT_DOUBLE_EQ(meanOrWeighted(0, 2, 4), 3);
    EXPECT_DOUBLE_EQ(meanOrWeighted(2, 2, 4), -1);
    EXPECT_DOUBLE_EQ(minPlusOffset(1, 2, 4, 10), 3.5);
    EXPECT_DOUBLE_EQ(minPlusOffset(5, 2, 4, 10), -1);
    EXPECT_DOUBLE_EQ(angleStrengthReduction(0, 20, 3, 4), 20);
    EXPECT_DOUBLE_EQ(angleStrengthReduction(0.5, 0, 3, 4), 0);
    // at 90 degrees: f / (f / (2 g)) = 2 g
    EXPECT_NEAR(angleStrengthReduction(3.14159265359 / 2, 20, 3, 4), 6, 1e-9);
    EXPECT_DOUBLE_EQ(angleInteractionFactor(1, 0, 1, 0.3), 1e-7);
    EXPECT_DOUBLE_EQ(angleInteractionFactor(1, 2, 3, 0), 1);
    EXPECT_EQ(isNailScrewOrStapleB(1), 1);
    EXPECT_EQ(isNailScrewOrStapleB(30), 0);
    EXPECT_EQ(isNailScrewOrStapleB(61), 0);
    EXPECT_EQ(fourWidthRule(10, 5, 5, 40), 1);
    EXPECT_EQ(fourWidthRule(10, 6, 5, 40), 0);
    // connection cross tension: alpha 0.5: (1 - 0.75 + 0.25) F
    double alpha = 0;
    EXPECT_DOUBLE_EQ(connectionCrossTension(200, 100, 1000, &alpha), 500);
    EXPECT_DOUBLE_EQ(alpha, 0.5);
    EXPECT_DOUBLE_EQ(notchReinforcementForce(200, 100, 1000, nullptr), 1.3 * 1000 * 0.5);
    double e = 0, k = 0;
    EXPECT_DOUBLE_EQ(notchTensionFactor(100, 25, 0, &e, &k), 0.75 * (2 * 0.0625 + 1) * 1);
    EXPECT_DOUBLE_EQ(k, 0.75);
    EXPECT_DOUBLE_EQ(reductionAboveLimit(4, 2, 3), 1);
    EXPECT_DOUBLE_EQ(reductionAboveLimit(4, 2, 1), (1 - 2.0 / 8) * 2);
    EXPECT_DOUBLE_EQ(interactionFactor075(0, 1, 1, 1), 1);
    EXPECT_DOUBLE_EQ(interactionFactor15(1, 1, 1, 1.5), 1 / std::sqrt(1 + 1 + 2.25 * 2.25));
    double p = 0;
    EXPECT_DOUBLE_EQ(percentRatio(-5, 10, 2, &p), 25);
    EXPECT_DOUBLE_EQ(p, 50);
}

TEST(DesignHelpers, SillBearingAndModes)
{
    // E(o1, o2, l, b) = b (l + 30 + min(o1, 30)) + b (l + 30 + min(o2, 30)), n = 3 adds 60 b
    const double en = 100 * (50 + 30 + 20) + 100 * (50 + 30 + 30) + 60 * 100;
    EXPECT_DOUBLE_EQ(sillBearingCapacity(0, 2, 400, 200, 20, 50, 50, 100, 3), 1.25 * 2 * en);
    {
        RuleSet rules(false);
        const double o = 3 * 1.25 * en;
        EXPECT_DOUBLE_EQ(sillBearingRatio(0, 400, 200, 20, 50, 50, 100, 3, 2, 5, 3),
                         o / (o + 10));
    }
    RuleSet rules(true);
    EXPECT_DOUBLE_EQ(sillBearingRatio(0, 400, 200, 20, 50, 50, 100, 3, 2, 5, 3), 1.0);
    EXPECT_DOUBLE_EQ(shortPanelFactor(10, 1, 1), 1.0);
    double e1, e2, e3;
    effectiveContactLengths(20, 50, 50, 10, 100, &e1, &e2, &e3);
    EXPECT_DOUBLE_EQ(e1, 100 * 100);
    EXPECT_DOUBLE_EQ(e2, 100 * 110);
    EXPECT_DOUBLE_EQ(e3, 100 * 70);

    int code = -1;
    double m, g, l;
    // l = 20 c^2 d b / f = 20 * 4 * 1 * 1 / 1 = 80; g = c d b = 2; m = a / e = 5
    EXPECT_DOUBLE_EQ(threeModeCapacity20(10, 1, 2, 1, 2, 1, &code, &m, &g, &l), 2);
    EXPECT_EQ(code, 1);
    // m = 1 / 2 = 0.5 below g = 2: code 0
    EXPECT_DOUBLE_EQ(threeModeCapacity20(1, 1, 2, 1, 2, 1, &code, &m, &g, &l), 0.5);
    EXPECT_EQ(code, 0);
    // f = 100: l = 0.8 the smallest: code 2
    EXPECT_DOUBLE_EQ(threeModeCapacity20(10, 1, 2, 1, 2, 100, &code, &m, &g, &l), 0.8);
    EXPECT_EQ(code, 2);
    EXPECT_DOUBLE_EQ(l, 0.8);
}
