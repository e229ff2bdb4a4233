// Simplified lateral capacities of one fastener (C24, rho 350, f_h of the embedment routine),
// the rope-effect rule and the small factors of the failure modes.
#include "Meba76qt/fastener/driverlateral.h"
#include "Meba76qt/HolzGueten/tests/annexfixture.h"
#include "Meba76qt/fastener/driverthickness.h"
#include "Meba76qt/fastener/embedment.h"
#include "Meba76qt/fastener/shearcapacity.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double fhOf(double d, int code, int predrilled, double alpha, double t, double rho, int material,
            int grade)
{
    double fh = 0;
    fastenerEmbedmentStrength(&fh, d, code, predrilled, alpha, t, rho, material, grade, nullptr);
    return fh;
}

double my03(double fu, double d)
{
    return 0.3 * fu * std::pow(d, 2.6);
}

// k of the reduction-factor routine for a nail (code 0) or staple (1), one shear plane.
double reduction(int code, double d, double l, double fu, double t1, double t2, double rho1,
                 double rho2, int m1, int m2, int g1, int g2)
{
    double k = -1;
    thicknessReductionFactor(code, fu, 1, d, l, 90, 0, 0, 0, 0, t1, t2, rho1, rho2, m1, m2, g1,
                             g2, nullptr, nullptr, nullptr, nullptr, &k, nullptr, nullptr);
    return k;
}

} // namespace

TEST(SimplifiedLateral, FermacellReductions)
{
    RuleSet rules(false);
    clearFastenerMessages();
    // Gypsum fibre board (9) 12.5 mm on C24: both reductions, 12.5/21 and 2.5/3.
    const double d = 3.0;
    const double k = reduction(0, d, 60, 600, 12.5, 40, 1150, 350, 9, 0, 0, 5);
    FastenerDriverResult r{};
    const double R = fermacellNailCapacity(d, 60, 600, 0, 12.5, 40, 1150, 350, 9, 0, 0, 5, &r);
    const double fh1 = fhOf(d, 0, 0, 0, 12.5, 1150, 9, 0);
    EXPECT_NEAR(r.k, k * 12.5 / 21 * 2.5 / 3, 1e-12);
    EXPECT_NEAR(R, 0.7 * r.k * std::sqrt(2 * my03(600, d) * fh1 * d), 1e-9);
    EXPECT_NEAR(r.myRk, my03(600, d), 1e-9);
    EXPECT_DOUBLE_EQ(r.fh1, fh1);
    // 12.6 mm: only the 7 d rule.
    const double k2 = reduction(0, d, 60, 600, 12.6, 40, 1150, 350, 9, 0, 0, 5);
    fermacellNailCapacity(d, 60, 600, 0, 12.6, 40, 1150, 350, 9, 0, 0, 5, &r);
    EXPECT_NEAR(r.k, k2 * 12.6 / 21, 1e-12);
    // Staple: two legs, no 2.5/d rule; the result record is optional.
    const double ks = reduction(1, d, 60, 800, 12.5, 40, 1150, 350, 9, 0, 0, 5);
    EXPECT_NEAR(fermacellStapleCapacity(d, 60, 800, 12.5, 40, 1150, 350, 9, 0, 0, 5, nullptr),
                2 * 0.7 * ks * 12.5 / 21 * std::sqrt(2 * my03(800, d) * fh1 * d), 1e-9);
    clearFastenerMessages();
}

TEST(SimplifiedLateral, PanelFactorsAndPanelNails)
{
    RuleSet rules(false);
    clearFastenerMessages();
    EXPECT_DOUBLE_EQ(panelFactor(6, -5), 0.8);   // unsigned test of grades 0..2
    EXPECT_DOUBLE_EQ(panelFactor(6, 2), 0.9);
    EXPECT_DOUBLE_EQ(panelFactor(6, -999), 0.9);
    EXPECT_DOUBLE_EQ(panelFactor(6, 3), 0.8);
    EXPECT_DOUBLE_EQ(panelFactor(5, 0), 1.1);
    EXPECT_DOUBLE_EQ(panelFactor(8, 0), 0.7);
    EXPECT_DOUBLE_EQ(panelFactor(0, 5), 0.0);

    FastenerDriverResult r{};
    EXPECT_EQ(panelNailCapacity(1, 4, 100, 600, 0, 0, 40, 80, 350, 350, 0, 0, 0, 0, 5, 5,
                                nullptr, nullptr, &r),
              0.0);
    // Timber member 1, OSB member 2: k_p 0.8 with f_h,2.
    const double R = panelNailCapacity(1, 4, 100, 600, 0, 0, 40, 22, 350, 550, 0, 0, 0, 4, 5, 0,
                                       nullptr, nullptr, &r);
    const double fh2 = fhOf(4, 0, 0, 0, 22, 550, 4, 0);
    EXPECT_DOUBLE_EQ(r.kp, 0.8);
    EXPECT_DOUBLE_EQ(r.fh2, fh2);
    EXPECT_GT(r.k, 0);
    EXPECT_NEAR(R, 0.8 * r.k * std::sqrt(2 * my03(600, 4) * fh2 * 4), 1e-9);
    // OSB on Kerto-S: no rule, 0.
    EXPECT_EQ(panelNailCapacity(1, 4, 100, 600, 0, 0, 22, 80, 550, 480, 0, 0, 4, 10, 0, 0,
                                nullptr, nullptr, &r),
              0.0);
    clearFastenerMessages();
}

TEST(SimplifiedLateral, StaplesNailsAndScrews)
{
    RuleSet rules(false);
    clearFastenerMessages();
    FastenerDriverResult r{};
    // Two softwood members of different density: no beta term.
    const double d = 1.5;
    const double R = stapleShearCapacity(1, d, 60, 800, 30, 40, 350, 450, 0, 0, 5, 5, nullptr,
                                         nullptr, &r);
    const double fh1 = fhOf(d, 0, 0, 0, 30, 350, 0, 5);
    EXPECT_NEAR(R, 2 * r.k * std::sqrt(2 * my03(800, d) * fh1 * d), 1e-9);
    EXPECT_DOUBLE_EQ(r.kp, 0.0);
    // Glulam member 1 (material 1): with sqrt(2 beta/(1 + beta)).
    const double Rb = stapleShearCapacity(1, d, 60, 800, 30, 40, 350, 450, 1, 0, 5, 5, nullptr,
                                          nullptr, &r);
    const double beta = r.fh2 / r.fh1;
    EXPECT_NEAR(Rb, 2 * r.k * std::sqrt(2 * beta / (1 + beta))
                        * std::sqrt(2 * my03(800, d) * r.fh1 * d),
                1e-9);
    // A steel member 1: no rule.
    EXPECT_EQ(stapleShearCapacity(1, d, 60, 800, 3, 40, 0, 450, 12, 0, 0, 5, nullptr, nullptr,
                                  &r),
              0.0);

    // Nail between C24 and a denser member 2: beta term and rk stored.
    const double Rn = nailShearCapacity(1, 4, 100, 600, 0, 0, 40, 80, 350, 420, 0, 0, 5, 5,
                                        nullptr, nullptr, &r);
    EXPECT_DOUBLE_EQ(r.rk, Rn);
    EXPECT_NEAR(r.beta, std::pow(420.0 / 350.0, 1.0), 1e-12);   // f_h in proportion to rho
    // Wood screw: M_y = 0.15 f_u d^2.6.
    woodScrewShearCapacity(1, 6, 100, 400, 1, 0, 40, 80, 350, 350, 0, 0, 0, 0, 5, 5, nullptr,
                           nullptr, &r);
    EXPECT_NEAR(r.myRk, 0.15 * 400 * std::pow(6, 2.6), 1e-9);
    EXPECT_NEAR(r.rk, r.k * std::sqrt(2 * r.myRk * r.fh1 * 6), 1e-9);   // beta 1
    clearFastenerMessages();
}

TEST(SimplifiedLateral, Dowels)
{
    RuleSet rules(false);
    FastenerDriverResult r{};
    // Bolt hole clearance: f_h for 13 mm, the capacity with 12 mm; densities member 2 first.
    const double R = dowelShearCapacity(1, 12, 0, 0, 0, 60, 60, 420, 350, 0, 0, 5, 5, 400, 0, 0,
                                        nullptr, nullptr, &r);
    const double fh1 = fhOf(13, 29, 1, 0, 60, 350, 0, 5);
    const double fh2 = fhOf(13, 29, 1, 0, 60, 420, 0, 5);
    EXPECT_DOUBLE_EQ(r.fh1, fh1);
    EXPECT_DOUBLE_EQ(r.fh2, fh2);
    const double beta = fh2 / fh1;
    const double p = std::min(1.0, std::min(60 / r.t1Req, 60 / r.t2Req));
    EXPECT_NEAR(r.k, p, 1e-12);
    EXPECT_NEAR(R, p * std::sqrt(2 * beta / (1 + beta)) * std::sqrt(2 * my03(400, 12) * fh1 * 12),
                1e-9);
    EXPECT_DOUBLE_EQ(r.rk, R);
    // The record keeps the largest required thickness of repeated calls.
    const double t1ReqLight = r.t1Req;
    dowelShearCapacity(1, 12, 0, 0, 0, 60, 60, 420, 500, 0, 0, 5, 5, 400, 0, 0, nullptr, nullptr,
                       &r);
    EXPECT_DOUBLE_EQ(r.t1Req, t1ReqLight);   // the denser member needs less
    FastenerDriverResult fresh{};
    dowelShearCapacity(1, 12, 0, 0, 0, 60, 60, 420, 500, 0, 0, 5, 5, 400, 0, 0, nullptr, nullptr,
                       &fresh);
    EXPECT_LT(fresh.t1Req, t1ReqLight);
    // Threaded rod: the effective thread diameter 10.9 mm.
    dowelShearCapacity(1, 12, 0, 1, 1, 60, 60, 350, 350, 0, 0, 5, 5, 400, 0, 0, nullptr, nullptr,
                       &r);
    EXPECT_NEAR(r.myRk, my03(400, 10.9), 1e-9);
}

TEST(SimplifiedLateral, ProductScrewYieldMoments)
{
    FastenerDriverResult r{};
    {
        RuleSet rules(false);
        // SPAX stainless without annex: no yield moment, no capacity.
        EXPECT_EQ(productScrewShearCapacity(1, 11, 6, 100, 90, 0, 1, 40, 80, 350, 350, 0, 0, 0,
                                            0, 5, 5, nullptr, nullptr, &r),
                  0.0);
        EXPECT_EQ(r.myRk, 0.0);
        struct Case {
            int code;
            double d;
            double my;
        } cases[] = {{14, 8, 23000}, {47, 6, 9500}, {0, 6, 0}, {29, 8, 0}};
        for (const Case &c : cases) {
            const double R = productScrewShearCapacity(1, c.code, c.d, 120, 90, 0, 0, 40, 80,
                                                       350, 350, 0, 0, 0, 0, 5, 5, nullptr,
                                                       nullptr, &r);
            EXPECT_DOUBLE_EQ(r.myRk, c.my) << c.code;
            EXPECT_DOUBLE_EQ(r.fuUsed, 400.0);
            EXPECT_NEAR(R, r.k * std::sqrt(2 * c.my * r.fh1 * c.d), 1e-9) << c.code;
        }
    }
    clearFastenerMessages();
}

TEST(SimplifiedLateral, ModeFactorsAndStepValue)
{
    {
        RuleSet rules(false);
        EXPECT_DOUBLE_EQ(failureModeGamma(30, 0), -1.0);
        EXPECT_DOUBLE_EQ(failureModeGamma(6, 0), 1.1);
        EXPECT_DOUBLE_EQ(failureModeGamma(14, 1), 1.2);
    }
    {
        RuleSet rules(true);
        rules.params().gammaMConnections = 1.25;
        EXPECT_DOUBLE_EQ(failureModeGamma(6, 2), 1.0);
        EXPECT_DOUBLE_EQ(failureModeGamma(6, 0), 1.25);
    }
    const struct {
        double x;
        double v;
    } gypsum[] = {{0.9, 0}, {1.0, 950}, {1.25, 950}, {1.3, 680}, {1.6, 680}, {1.7, 0}};
    for (const auto &c : gypsum)
        EXPECT_DOUBLE_EQ(gypsumBoardStepValue(c.x, 5), c.v) << c.x;
    EXPECT_DOUBLE_EQ(gypsumBoardStepValue(0.5, 4), 800);
}

TEST(RopeEffect, OneRuleTwoEntries)
{
    // The staple's halving stays in the joint engine's entry only.
    EXPECT_DOUBLE_EQ(ropeEffect(1, 10000, 800), 100);
    EXPECT_DOUBLE_EQ(ropeEffectContribution(1, 10000, 800), 200);
    EXPECT_DOUBLE_EQ(ropeEffectContribution(1, 1000, 800), 150);   // 0.15 R_J
    EXPECT_DOUBLE_EQ(ropeEffectContribution(45, 10, 800), 480);    // 0.6 F, no limit
    EXPECT_DOUBLE_EQ(ropeEffectContribution(46, 100, 800), 40);
    EXPECT_DOUBLE_EQ(ropeEffectContribution(20, 100, 800), 50);
    EXPECT_DOUBLE_EQ(ropeEffectContribution(30, 100, 800), 25);
    EXPECT_DOUBLE_EQ(ropeEffectContribution(5, 100, 800), 100);
    EXPECT_DOUBLE_EQ(ropeEffectContribution(5, 1000, 800), 200);
}
