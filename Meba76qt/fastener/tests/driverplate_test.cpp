// Capacities with a thick steel plate, plate-as-member-1 bolts and nails, and toothed-plate
// connectors, against hand values in N (nail d 4, f_u 600 in C24: M_y = 6 616.5 Nmm,
// f_h = 0.082 x 350 x 4^-0.3 = 18.935 N/mm2, f_h,0,k = 0.082 x 0.96 x 350 = 27.552 N/mm2).
#include "Meba76qt/fastener/driverplate.h"
#include "Meba76qt/HolzGueten/tests/annexfixture.h"
#include "Meba76qt/fastener/driverthickness.h"
#include "Meba76qt/fastener/embedment.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double fhOf(double d, int code, double t, double rho, int material, int grade)
{
    double fh = 0;
    fastenerEmbedmentStrength(&fh, d, code, 0, 0, t, rho, material, grade, nullptr);
    return fh;
}

} // namespace

TEST(ThickSteelPlate, NailReferenceAndThicknessFactor)
{
    RuleSet rules(false);
    FastenerDriverResult r{};
    const double R = thickSteelPlateCapacity(0, 4, 40, 0, 0, 0, 0, 0, 600, 0, 5, 350, nullptr,
                                             nullptr, &r);
    // t_req = 4.6 sqrt(6 616.5 / (18.935 x 4)) = 42.994; k = 40 / 42.994 = 0.93036.
    EXPECT_NEAR(r.t1Req, 42.994, 5e-4);
    EXPECT_DOUBLE_EQ(r.t2Req, r.t1Req);
    EXPECT_NEAR(r.k, 0.93036, 5e-6);
    EXPECT_DOUBLE_EQ(r.k90, 1.0);
    EXPECT_NEAR(r.fh0, 27.552, 1e-9);
    EXPECT_DOUBLE_EQ(r.fh1, r.fh0);   // alpha 0
    EXPECT_NEAR(R, 1588.9, 0.05);     // 0.93036 sqrt 2 sqrt(2 x 6 616.5 x 27.552 x 4)
    EXPECT_NEAR(r.myRk, 6616.5, 0.05);
    // t = t_req: k 1; half of it: 0.5.
    const double treq = r.t1Req;
    thickSteelPlateCapacity(0, 4, treq, 0, 0, 0, 0, 0, 600, 0, 5, 350, nullptr, nullptr, &r);
    EXPECT_NEAR(r.k, 1.0, 1e-12);
    thickSteelPlateCapacity(0, 4, treq / 2, 0, 0, 0, 0, 0, 600, 0, 5, 350, nullptr, nullptr, &r);
    EXPECT_NEAR(r.k, 0.5, 1e-9);

    // A bolt with hole clearance: t_req from f_h at 13 mm, the capacity with 12 mm.
    FastenerDriverResult b{};
    const double Rb = thickSteelPlateCapacity(30, 12, 200, 0, 0, 0, 0, 0, 400, 0, 5, 350,
                                              nullptr, nullptr, &b);
    const double my = 0.3 * 400 * std::pow(12.0, 2.6);
    EXPECT_NEAR(b.t1Req, 4.6 * std::sqrt(my / (fhOf(13, 30, 200, 350, 0, 5) * 12)), 1e-9);
    EXPECT_NEAR(Rb, std::sqrt(2.0) * std::sqrt(2 * my * 0.082 * 0.88 * 350 * 12), 1e-6);
    // k90 of softwood: 1 up to d 8 without annex, then 1.35 + 0.015 d.
    thickSteelPlateCapacity(30, 8, 100, 0, 0, 0, 0, 1.0, 400, 0, 5, 350, nullptr, nullptr, &b);
    EXPECT_DOUBLE_EQ(b.k90, 1.0);
    thickSteelPlateCapacity(30, 8.1, 100, 0, 0, 0, 0, 1.0, 400, 0, 5, 350, nullptr, nullptr, &b);
    EXPECT_NEAR(b.k90, 1.35 + 0.1215, 1e-12);
    EXPECT_NEAR(b.fh1, b.fh0 / (b.k90 * std::pow(std::sin(1.0), 2) + std::pow(std::cos(1.0), 2)),
                1e-12);
    // Connectors 25..28: t_req 24.
    FastenerDriverResult c{};
    thickSteelPlateCapacity(26, 12, 12, 0, 0, 0, 0, 0, 400, 0, 5, 350, nullptr, nullptr, &c);
    EXPECT_DOUBLE_EQ(c.t1Req, 24);
    EXPECT_DOUBLE_EQ(c.k, 0.5);
}

TEST(SteelPlateBolt, PlateClasses)
{
    RuleSet rules(false);
    auto run = [](int material1, double plate, FastenerDriverResult &r) {
        r = FastenerDriverResult{};
        return steelPlateBoltCapacity(30, 1, 12, 12, 60, 0, 0, 0, 0, plate, 0, 400, material1, 0,
                                      0, 5, 350, &r);
    };
    FastenerDriverResult thinR{};
    const double thin = simplifiedShearCapacity(30, 1, 0, 12, 60, 0, 0, 0, 0, 400, 0, 5, 350,
                                                &thinR);
    const double thick = thickSteelPlateCapacity(30, 12, 60, 0, 0, 0, 0, 0, 400, 0, 5, 350,
                                                 nullptr, nullptr, nullptr);
    FastenerDriverResult r{};
    EXPECT_DOUBLE_EQ(run(12, 6, r), thin);
    EXPECT_EQ(r.plateClass, 0);
    EXPECT_DOUBLE_EQ(r.plateInterpolation, 0);
    EXPECT_DOUBLE_EQ(run(12, 12, r), thick);
    EXPECT_EQ(r.plateClass, 2);
    EXPECT_DOUBLE_EQ(r.plateInterpolation, 1);
    EXPECT_NEAR(run(12, 9, r), (thin + thick) / 2, 1e-9);
    EXPECT_EQ(r.plateClass, 1);
    EXPECT_DOUBLE_EQ(r.plateInterpolation, 0.5);
    EXPECT_DOUBLE_EQ(r.rk, (thin + thick) / 2);
    EXPECT_DOUBLE_EQ(r.fh0, 0.082 * 0.88 * 350);   // the thick routine ran last
    // Aluminium: the limits scale with the cube root of 3.
    const double c = 1.4422495703074083;
    run(16, 0.5 * c * 12, r);
    EXPECT_EQ(r.plateClass, 0);
    run(16, c * 12, r);
    EXPECT_EQ(r.plateClass, 2);
    run(16, 12, r);
    EXPECT_EQ(r.plateClass, 1);
    EXPECT_NEAR(r.plateInterpolation, 2 * 12 / (c * 12) - 1, 1e-12);
}

TEST(SteelPlateNail, PlateFactors)
{
    RuleSet rules(false);
    clearFastenerMessages();
    FastenerDriverResult r{};
    const double fh = fhOf(4, 23, 40, 350, 0, 5);
    // Special nail 3B in 2 mm steel: thick although the plate is thinner than d.
    const double R = steelPlateNailCapacity(23, 1, 4, 60, 90, 40, 0, 0, 2, 0, 600, 12, 0, 0, 5,
                                            350, &r);
    EXPECT_EQ(r.plateClass, 2);
    EXPECT_DOUBLE_EQ(r.plateFactor, 1.4);
    EXPECT_DOUBLE_EQ(r.t2Req, 40);   // 10 d
    EXPECT_NEAR(R, r.k * 1.4 * std::sqrt(2 * r.myRk * fh * 4), 1e-9);
    EXPECT_DOUBLE_EQ(r.fh2, fh);
    // Special nail 1A of the same size: thin (0.5 x 4 < 2 - 0.0005 fails).
    steelPlateNailCapacity(16, 1, 4, 60, 90, 40, 0, 0, 2, 0, 600, 12, 0, 0, 5, 350, &r);
    EXPECT_EQ(r.plateClass, 0);
    EXPECT_DOUBLE_EQ(r.plateFactor, 1.0);
    EXPECT_DOUBLE_EQ(r.t2Req, 36);   // 9 d
    // Connector nail: A 0.6, t2Req 8 d set outright (not kept as a maximum).
    r.t2Req = 500;
    steelPlateNailCapacity(45, 1, 4, 60, 90, 40, 0, 0, 2, 0, 600, 12, 0, 0, 5, 350, &r);
    EXPECT_EQ(r.plateClass, 2);
    EXPECT_DOUBLE_EQ(r.plateInterpolation, -1);
    EXPECT_NEAR(r.plateFactor, 0.6, 1e-12);
    EXPECT_DOUBLE_EQ(r.t2Req, 32);
    clearFastenerMessages();
}

TEST(ToothedPlate, FactorsAndCapacity)
{
    FastenerDriverResult r{};
    {
        RuleSet rules(true);
        // C1, d_c 62, bolt 12: a3t = max(68.2, 84, 80) = 84, k2 = 84 / 93 = 0.9032258.
        const double R = toothedPlateCapacity(26, 62, 12, 6, 40, 40, 350, &r);
        EXPECT_DOUBLE_EQ(r.connectorEndDistance, 84);
        EXPECT_NEAR(r.connectorK2, 0.9032258, 5e-8);
        EXPECT_DOUBLE_EQ(r.connectorK1, 1);
        EXPECT_DOUBLE_EQ(r.connectorK3, 1);
        EXPECT_NEAR(18 * std::pow(62.0, 1.5), 8787.4, 0.05);
        EXPECT_NEAR(R, 7937.0, 0.05);
        EXPECT_DOUBLE_EQ(r.t1Req, 24);   // max(3 x 6, 24)
        EXPECT_DOUBLE_EQ(r.t2Req, 30);   // max(5 x 6, 24)
        toothedPlateCapacity(26, 62, 12, 6, 40, 40, 600, &r);
        EXPECT_DOUBLE_EQ(r.connectorK3, 1.5);
        // C10: c 1.5 and 2 d_c; 25 d_c^1.5.
        EXPECT_NEAR(toothedPlateCapacity(28, 50, 12, 6, 40, 40, 350, &r),
                    25 * std::pow(50.0, 1.5) * std::min(1.0, 84.0 / 100), 1e-9);
        // Steel on one side: k1 from the timber member alone.
        EXPECT_NEAR(toothedPlateCapacitySteel(26, 62, 12, 6, 15, 350, &r),
                    18 * std::pow(62.0, 1.5) * 0.5 * 84 / 93, 1e-9);
        EXPECT_DOUBLE_EQ(r.connectorK1, 0.5);
    }
    {
        RuleSet rules(false);
        r = FastenerDriverResult{};
        EXPECT_NEAR(toothedPlateCapacity(26, 62, 12, 6, 40, 40, 600, &r),
                    18 * std::pow(62.0, 1.5) * 600 / 350, 1e-9);
        EXPECT_DOUBLE_EQ(r.connectorK2, 1);
        EXPECT_NEAR(r.connectorK3, 1.714, 5e-4);   // not capped
        EXPECT_DOUBLE_EQ(r.connectorEndDistance, 0);
        toothedPlateCapacity(26, 62, 12, 4, 20, 12, 350, &r);
        EXPECT_DOUBLE_EQ(r.connectorK1, 0.5);   // both required 24
        // Another kind: 0 with the factors written.
        r.connectorK3 = -1;
        EXPECT_EQ(toothedPlateCapacity(25, 62, 12, 6, 40, 40, 350, &r), 0.0);
        EXPECT_DOUBLE_EQ(r.connectorK3, 1);
        EXPECT_EQ(toothedPlateCapacity(26, 62, 12, 6, 40, 40, 350, nullptr),
                  18 * std::pow(62.0, 1.5));
    }
}
