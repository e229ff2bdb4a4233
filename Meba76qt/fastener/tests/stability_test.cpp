// Stability factors: the full-thread screw in compression and EN 1995-1-1 6.3.2 / 6.3.3 by hand.
#include "Meba76qt/fastener/stability.h"
#include "Meba76qt/HolzGueten/tests/annexfixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// A screw d 8 / d1 5 at 90 degrees in a free member of rho_k 350.
FastenerCapacityInput screw(double d = 8)
{
    FastenerCapacityInput in;
    std::memset(&in, 0, sizeof in);
    in.d = d;
    in.coreDiameter = 5;
    in.screwAngle = 90;
    in.threadLength = 100;
    in.material2 = 14;
    in.t2 = 100;
    in.freeMaterial.density = 350;
    in.gammaM1 = 1.3;
    in.gammaM2 = 1.3;
    return in;
}

FastenerDriverResult kmodResult()
{
    FastenerDriverResult r;
    clearDriverResult(&r);
    r.kmod1 = r.kmod2 = 0.8;
    return r;
}

} // namespace

TEST(Stability, FullThreadScrewByHand)
{
    RuleSet rules(true);
    FastenerDriverResult r = kmodResult();
    const int governs = fullThreadScrewCompression(screw(), &r);
    const double *b = r.compressionBlock;
    // c_h = (0.19 + 0.012 * 8) * 350 * (90 + 90) / 180 = 100.1 N/mm2
    EXPECT_NEAR(b[7], 100.1, 1e-9);
    // N_pl,k = pi 5^2 / 4 * 1000 = 19634.95; I_s = pi 5^4 / 64 = 30.680;
    // N_ki,k = sqrt(100.1 * 210000 * 30.680) = 25395.20
    EXPECT_NEAR(b[4], 19634.954085, 1e-5);
    EXPECT_NEAR(b[9], 30.679616, 1e-5);
    EXPECT_NEAR(b[3], 25395.200390, 1e-4);
    // lambda_k = sqrt(19634.95 / 25395.20) = 0.8793; k = 1.05302; kappa_c = 0.6126
    EXPECT_NEAR(b[1], 0.879304, 1e-6);
    EXPECT_NEAR(b[2], 1.053017, 1e-6);
    EXPECT_NEAR(b[0], 0.612600, 1e-6);
    EXPECT_DOUBLE_EQ(b[6], 1000);
    EXPECT_DOUBLE_EQ(b[10], 1.1);   // gamma_s without steel annex
    // R_ax,k = 12 * 8 * 100 (k_rho 1, alpha 90); f_ax,d = 0.8 * 12 / 1.3
    EXPECT_NEAR(b[12], 9600, 1e-9);
    EXPECT_NEAR(b[16], 0.8 * 12 / 1.3, 1e-12);
    EXPECT_NEAR(b[14], 9600 * 0.8 / 1.3, 1e-9);
    // kappa N_pl,k = 12028.4 > 9600: withdrawal governs both values
    EXPECT_NEAR(b[11], 12028.364725, 1e-4);
    EXPECT_NEAR(b[17], 9600, 1e-9);
    EXPECT_EQ(r.bucklingGovernsRk, 0);
    EXPECT_EQ(r.bucklingGovernsRd, 0);
    EXPECT_EQ(governs, 0);

    // a long thread: buckling governs (R_ax,k = 96 * 200 = 19200 > 12028)
    FastenerCapacityInput longThread = screw();
    longThread.threadLength = 200;
    r = kmodResult();
    EXPECT_EQ(fullThreadScrewCompression(longThread, &r), 1);
    EXPECT_EQ(r.bucklingGovernsRk, 1);
    EXPECT_NEAR(r.compressionBlock[17], 12028.364725, 1e-4);

    // f_ax,k steps: 12.0 up to 8.1, 11.5 above
    r = kmodResult();
    fullThreadScrewCompression(screw(8.1), &r);
    EXPECT_DOUBLE_EQ(r.compressionBlock[15], 12.0);
    fullThreadScrewCompression(screw(8.2), &r);
    EXPECT_DOUBLE_EQ(r.compressionBlock[15], 11.5);
    EXPECT_EQ(fullThreadScrewCompression(screw(), nullptr), 0);
}

TEST(Stability, NegativeRadicandGivesNan)
{
    RuleSet rules(true);
    FastenerDriverResult r = kmodResult();
    r.kmod1 = -0.8;
    fullThreadScrewCompression(screw(), &r);
    EXPECT_TRUE(std::isnan(r.compressionBlock[16]));
}

TEST(Stability, LateralBuckling)
{
    RuleSet rules(false);
    // Square 100 x 100 (1 x 1 after scaling): W = 1/6, I = 1/12, I_tor = 0.14.
    const double e = 11000, g = 690, lef = 10;
    const double sigma = 3.141592653589 * std::sqrt(0.14 / 12 * e * g) / (lef / 6);
    EXPECT_DOUBLE_EQ(lateralBucklingFactor(0, 100, 100, lef, 0.75 * 0.75 * sigma, e, g), 1.0);
    EXPECT_NEAR(lateralBucklingFactor(0, 100, 100, lef, 1.4 * 1.4 * sigma, e, g), 0.51, 1e-9);
    EXPECT_NEAR(lateralBucklingFactor(0, 100, 100, lef, 4 * sigma, e, g), 0.25, 1e-9);
    // Ratio 1.1: beta = 0.14 + 0.4 * 0.031 = 0.1524; L = 1.1, s = 1
    const double sigma11 = 3.141592653589
                           * std::sqrt(0.1524 * 1.1 * 1.1 / 12 * e * g) / (lef * 1.21 / 6);
    EXPECT_NEAR(lateralBucklingFactor(0, 100, 110, lef, 1.2 * 1.2 * sigma11, e, g),
                1.56 - 0.75 * 1.2, 1e-9);
    EXPECT_DOUBLE_EQ(lateralBucklingFactor(0, 0, 100, lef, 24, e, g), 0.0);
    EXPECT_DOUBLE_EQ(lateralBucklingFactor(0, 100, -1, lef, 24, e, g), 0.0);
    // glulam without annex: factor 1.0
    EXPECT_DOUBLE_EQ(lateralBucklingFactor(1, 100, 100, lef, 1.2 * 1.2 * sigma, e, g),
                     lateralBucklingFactor(0, 100, 100, lef, 1.2 * 1.2 * sigma, e, g));
}

TEST(Stability, ColumnBuckling)
{
    double i, lambda, lrel, k;
    // EN 1995-1-1 (6.25)-(6.29): C24, h 100, l_ef 3000: i 28.9, lambda 103.806,
    // lambda_rel 1.76022, k 2.19521, k_c 0.28515
    EXPECT_NEAR(columnBucklingFactor(7400, 21, 0.2, 3000, 100, &i, &lambda, &lrel, &k), 0.285151,
                1e-6);
    EXPECT_NEAR(i, 28.9, 1e-12);
    EXPECT_NEAR(lambda, 103.806228, 1e-6);
    EXPECT_NEAR(lrel, 1.760222, 1e-6);
    EXPECT_NEAR(k, 2.195212, 1e-6);
    for (double l : {10.0, 100.0, 500.0, 1000.0})
        EXPECT_LE(columnBucklingFactor(7400, 21, 0.2, l, 100, nullptr, nullptr, nullptr,
                                       nullptr),
                  1.0);
    EXPECT_DOUBLE_EQ(memberBucklingFactor(9, 0, 3000, 100, 100, nullptr, nullptr, nullptr,
                                          nullptr),
                     0.0);
    EXPECT_DOUBLE_EQ(memberBucklingFactor(12, 0, 3000, 100, 100, nullptr, nullptr, nullptr,
                                          nullptr),
                     0.0);
    // Softwood from the tables: beta_c 0.2 and a k_c within (0, 1)
    RuleSet rules(true);
    const double kc = memberBucklingFactor(0, 5, 3000, 100, 100, nullptr, nullptr, &lrel, &k);
    EXPECT_GT(kc, 0.0);
    EXPECT_LT(kc, 1.0);
    EXPECT_NEAR(k, 0.5 * (1 + 0.2 * (lrel - 0.3) + lrel * lrel), 1e-12);
}
