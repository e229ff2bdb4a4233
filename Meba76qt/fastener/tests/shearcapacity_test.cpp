// Capacity per shear plane against the Johansen equations of EN 1995-1-1 8.2.2 and 8.2.3 written
// out here from the standard, with the embedment strength (8.15) and the yield moment (8.14) by
// hand.
#include "Meba76qt/fastener/shearcapacity.h"

#include "Meba76qt/clt/cltcatalog.h"

#include "Meba76qt/HolzGueten/holzdichte.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/HolzGueten/tests/annexfixture.h"
#include "Meba76qt/fastener/tests/layupfixture.h"
#include "Meba76qt/fastener/cltspacings.h"
#include "Meba76qt/fastener/embedment.h"
#include "Meba76qt/fastener/fastenermath.h"
#include "Meba76qt/fastenertype.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr double kRho = 350;   // rho_k of C24

// f_h,k of a nail without predrilling, (8.15).
double nailFh(double d) { return 0.082 * kRho * std::pow(d, -0.3); }
// M_y,Rk of a round nail, (8.14).
double nailMy(double d, double fu) { return 0.3 * fu * std::pow(d, 2.6); }

// EN 1995-1-1 (8.6) a-f without the rope effect; returns the governing mode 1..6.
double johansenSingle(double f1, double f2, double t1, double t2, double d, double m, int *mode)
{
    const double b = f2 / f1;
    const double v[6] = {
        f1 * t1 * d, f2 * t2 * d,
        f1 * t1 * d / (1 + b)
            * (std::sqrt(b + 2 * b * b * (1 + t2 / t1 + std::pow(t2 / t1, 2))
                         + std::pow(b, 3) * std::pow(t2 / t1, 2))
               - b * (1 + t2 / t1)),
        1.05 * f1 * t1 * d / (2 + b)
            * (std::sqrt(2 * b * (1 + b) + 4 * b * (2 + b) * m / (f1 * d * t1 * t1)) - b),
        1.05 * f1 * t2 * d / (1 + 2 * b)
            * (std::sqrt(2 * b * b * (1 + b) + 4 * b * (1 + 2 * b) * m / (f1 * d * t2 * t2)) - b),
        1.15 * std::sqrt(2 * b / (1 + b)) * std::sqrt(2 * m * f1 * d)};
    *mode = int(std::min_element(v, v + 6) - v) + 1;
    return v[*mode - 1];
}

FastenerConnection nail(double d, double t1, double t2)
{
    FastenerConnection c;
    initFastenerConnection(&c);
    c.d = d;
    c.t1 = t1;
    c.t2 = t2;
    return c;
}

} // namespace

TEST(ShearCapacity, TimberToTimberFollowsJohansen)
{
    RuleSet rules(false);
    double rho = 0;
    ASSERT_TRUE(materialDensity(MAT_NADELHOLZ, 5, 40, &rho, nullptr));
    ASSERT_DOUBLE_EQ(rho, kRho);
    struct Case {
        double d, t1, t2;
        int mode;
    } cases[] = {
        {4, 40, 40, 6},   // beta = 1, thick members: 1.15 sqrt(2 M f_h d)
        {4, 8, 8, 3},     // beta = 1, thin members: (sqrt 2 - 1) f_h t d
        {4, 12, 60, 4},
        {4, 60, 14, 5},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.t1);
        FastenerConnection c = nail(k.d, k.t1, k.t2);
        FastenerCapacityResult r{};
        ASSERT_EQ(fastenerShearCapacity(&c, 1, &r), 0);
        int mode = 0;
        const double expected =
            johansenSingle(nailFh(k.d), nailFh(k.d), k.t1, k.t2, k.d, nailMy(k.d, 600), &mode);
        EXPECT_EQ(mode, k.mode);
        EXPECT_EQ(r.mode, k.mode);
        EXPECT_NEAR(r.capacity, expected, 1e-6 * expected);
        EXPECT_NEAR(r.fh1, nailFh(k.d), 1e-9);
        EXPECT_NEAR(r.myk, nailMy(k.d, 600), 1e-6);
    }
    // beta = 1 with t1 = t2: the textbook forms (sqrt 2 - 1) f_h t d and 1.15 sqrt(2 M f_h d).
    FastenerConnection thin = nail(4, 8, 8);
    EXPECT_NEAR(fastenerCapacityPerPlane(&thin, nullptr),
                (std::sqrt(2.0) - 1) * nailFh(4) * 8 * 4, 1e-6);
    FastenerConnection thick = nail(4, 40, 40);
    EXPECT_NEAR(fastenerCapacityPerPlane(&thick, nullptr),
                1.15 * std::sqrt(2 * nailMy(4, 600) * nailFh(4) * 4), 1e-6);

    // Double shear (8.7): g, h, j, k.
    const double f = nailFh(4), m = nailMy(4, 600);
    for (double t1 : {20.0, 40.0}) {
        FastenerConnection dbl = nail(4, t1, 60);
        FastenerCapacityResult r{};
        fastenerShearCapacity(&dbl, 2, &r);
        const double v[4] = {f * t1 * 4, 0.5 * f * 60 * 4,
                             1.05 * f * t1 * 4 / 3
                                 * (std::sqrt(4 + 12 * m / (f * 4 * t1 * t1)) - 1),
                             1.15 * std::sqrt(2 * m * f * 4)};
        const int mode = int(std::min_element(v, v + 4) - v) + 7;
        EXPECT_EQ(mode, t1 < 30 ? 9 : 10);
        EXPECT_NEAR(r.capacity, v[mode - 7], 1e-6);
        EXPECT_EQ(r.mode, mode);
    }
}

TEST(ShearCapacity, RopeEffectByFastener)
{
    EXPECT_DOUBLE_EQ(ropeEffect(VM_NAGEL, 1000, 4000), 150);       // 0.15 x part
    EXPECT_DOUBLE_EQ(ropeEffect(VM_SCHRAUBE_1A, 1000, 2000), 500); // F_ax / 4
    EXPECT_DOUBLE_EQ(ropeEffect(VM_SCHRAUBE_1A, 100, 2000), 100);  // k = 1
    EXPECT_DOUBLE_EQ(ropeEffect(VM_SONDERNAGEL_1A, 1000, 8000), 500);
    EXPECT_DOUBLE_EQ(ropeEffect(VM_SIMPSON_CSA, 1000, 8000), 400);
    EXPECT_DOUBLE_EQ(ropeEffect(VM_BOLZEN, 1000, 8000), 250);
    EXPECT_DOUBLE_EQ(ropeEffect(VM_KLAMMER, 10000, 800), 100);     // F_ax halved, then / 4
    EXPECT_DOUBLE_EQ(ropeEffect(VM_SIMPSON_CNA, 10, 8000), 4800);  // 0.6 F_ax, no cap

    // A screw's rope share enters the modes that carry it.
    RuleSet rules(false);
    FastenerConnection c = nail(4, 40, 40);
    c.fastenerType = VM_SCHRAUBE_1A;
    c.ropeAxialCapacity = 400;
    const double fh = nailFh(4), m = 0.15 * 600 * std::pow(4.0, 2.6);
    const double six = 1.15 * std::sqrt(2 * m * fh * 4);
    FastenerCapacityResult r{};
    fastenerShearCapacity(&c, 1, &r);
    EXPECT_EQ(r.mode, 6);
    EXPECT_NEAR(r.capacity, six + std::min(100.0, six), 1e-6);
}

TEST(ShearCapacity, SteelPlateClasses)
{
    RuleSet rules(false);
    const double d = 4, t2 = 40, f = nailFh(d), m = nailMy(d, 600);
    const double c11 = (std::sqrt(2.0) - 1) * f * t2 * d;
    const double c12 = 1.15 * std::sqrt(2 * m * f * d);
    const double c13 = f * t2 * d;
    const double c14 = f * t2 * d * (std::sqrt(2 + 4 * m / (f * d * t2 * t2)) - 1);
    const double c15 = 2.3 * std::sqrt(m * f * d);
    const double thin = std::min(c11, c12);
    const double thickValue = std::min({c13, c14, c15});
    const int thickCode = c15 < std::min(c13, c14) ? 15 : (c14 <= c13 ? 14 : 13);
    struct Case {
        double plate;
        double value;
        int mode, cls;
    } cases[] = {
        {2, thin, c12 <= c11 ? 12 : 11, 0},
        {4, thickValue, thickCode, 2},
        {3, 0.5 * thickValue + 0.5 * thin, thickCode + 14, 1},   // k = 2 t / d - 1
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.plate);
        FastenerConnection c = nail(d, k.plate, t2);
        c.material1 = MAT_STAHLBLECH;
        FastenerCapacityResult r{};
        fastenerShearCapacity(&c, 1, &r);
        EXPECT_NEAR(r.capacity, k.value, 1e-6);
        EXPECT_EQ(r.mode, k.mode);
        EXPECT_EQ(r.plateClass, k.cls);
        EXPECT_EQ(r.fh1, 0.0);
    }
    // Double shear, outer plates (8.12), (8.13): 0.5 f_h t2 d against the thin / thick terms.
    const double half = 0.5 * f * t2 * d;
    struct Outer {
        double plate, value;
        int mode;
    } outer[] = {
        {2, std::min(half, c12), c12 <= half ? 20 : 19},
        {4, std::min(half, c15), c15 <= half ? 22 : 21},
        {3, 0.5 * std::min(half, c15) + 0.5 * std::min(half, c12), c15 <= half ? 24 : 23},
    };
    for (const Outer &k : outer) {
        SCOPED_TRACE(k.plate);
        FastenerConnection c = nail(d, k.plate, t2);
        c.material1 = MAT_STAHLBLECH;
        FastenerCapacityResult r{};
        fastenerShearCapacity(&c, 2, &r);
        EXPECT_NEAR(r.capacity, k.value, 1e-6);
        EXPECT_EQ(r.mode, k.mode);
    }
    // Middle plate (8.11) f-h with the timber member 1; no mode.
    FastenerConnection c = nail(d, 30, 5);
    c.material2 = MAT_STAHLBLECH;
    FastenerCapacityResult r{};
    fastenerShearCapacity(&c, 2, &r);
    const double mf = f * 30 * d;
    EXPECT_NEAR(r.capacity,
                std::min({mf, mf * (std::sqrt(2 + 4 * m / (f * d * 900)) - 1),
                          2.3 * std::sqrt(m * f * d)}),
                1e-6);
    EXPECT_EQ(r.mode, 0);
}

TEST(ShearCapacity, FastenersWithoutJohansenCapacity)
{
    FastenerCapacityResult untouched;
    std::memset(&untouched, 0x33, sizeof untouched);
    for (int type : {int(VM_RINGDUEBEL_A1), int(VM_SCHEIBENDUEBEL_C1), int(VM_KLEBEVERBINDUNG), 99}) {
        FastenerConnection c = nail(4, 40, 40);
        c.fastenerType = type;
        FastenerCapacityResult r = untouched;
        EXPECT_EQ(fastenerShearCapacity(&c, 1, &r), 0);
        EXPECT_EQ(fastenerShearCapacity(&c, 2, &r), 0);
        EXPECT_EQ(std::memcmp(&r, &untouched, sizeof r), 0) << type;
    }
}

TEST(ShearCapacity, StaplesDoubleTheNailValue)
{
    RuleSet rules(false);
    for (double crown : {45.0, 20.0}) {
        FastenerConnection c = nail(1.5, 30, 30);
        c.fastenerType = VM_KLAMMER;
        c.fuk = 500;
        c.crownAngle = crown;
        FastenerCapacityResult r{};
        fastenerShearCapacity(&c, 1, &r);
        EXPECT_EQ(c.fuk, 800.0);
        int mode = 0;
        const double nailValue =
            johansenSingle(nailFh(1.5), nailFh(1.5), 30, 30, 1.5, nailMy(1.5, 800), &mode);
        EXPECT_NEAR(r.capacity, 2 * nailValue * (crown < 30 ? 0.7 : 1.0), 1e-6);
    }
}

TEST(ShearCapacity, EmbedmentDiameterOfBoltsAndDoubleShear)
{
    RuleSet rules(true);
    auto fhOf = [](double d, int type) {
        double fh = 0;
        fastenerEmbedmentStrength(&fh, d, type, 0, 0, 40, kRho, MAT_NADELHOLZ, 5, nullptr);
        return fh;
    };
    FastenerConnection bolt = nail(16, 40, 40);
    bolt.fastenerType = VM_BOLZEN;
    for (int shear : {1, 2}) {
        FastenerCapacityResult r{};
        fastenerShearCapacity(&bolt, shear, &r);
        EXPECT_DOUBLE_EQ(r.fh1, fhOf(17, VM_BOLZEN)) << shear;
        EXPECT_DOUBLE_EQ(r.fh1, 0.082 * (1 - 0.01 * 17) * kRho);
    }
    FastenerConnection n = nail(3.1, 40, 40);
    FastenerCapacityResult r{};
    fastenerShearCapacity(&n, 2, &r);
    EXPECT_DOUBLE_EQ(r.fh1, fhOf(3, VM_NAGEL));
    fastenerShearCapacity(&n, 1, &r);
    EXPECT_DOUBLE_EQ(r.fh1, fhOf(3.1, VM_NAGEL));
}

TEST(ShearCapacity, YieldMomentOfProductScrews)
{
    RuleSet rules(true);
    FastenerConnection c = nail(8, 40, 80);
    c.fastenerType = VM_TOPIX_K6K_VG;
    FastenerCapacityResult r{};
    fastenerShearCapacity(&c, 1, &r);
    EXPECT_EQ(r.myk, 20000.0);
    c.stainless = 1;
    fastenerShearCapacity(&c, 1, &r);
    EXPECT_EQ(r.myk, 17000.0);
}

TEST(ShearCapacity, CltEmbedmentStrength)
{
    RuleSet rules(true);
    const KOLP_AUFBAU kind1 = threeC24Layers(1);
    const KOLP_AUFBAU kind6 = threeC24Layers(6);
    const KOLP_AUFBAU kind0 = threeC24Layers(0);
    const double right = std::acos(0.0);
    // Screws in the side face: (8.15) over sin^2 eps + 2.5 cos^2 eps, at least d 4 and 4 d deep.
    EXPECT_EQ(cltEmbedmentStrength(&kind1, VM_SCHRAUBE_1A, 3.5, 0, 60, 0, 0, right, 0), 0.0);
    EXPECT_NEAR(cltEmbedmentStrength(&kind1, VM_SCHRAUBE_1A, 6, 0, 60, 0, 0, right, 0),
                0.082 * kRho * std::pow(6.0, -0.3), 1e-9);
    EXPECT_NEAR(cltEmbedmentStrength(&kind1, VM_SCHRAUBE_1A, 6, 0, 60, 0, 0, 0, 0),
                0.082 * kRho * std::pow(6.0, -0.3) / 2.5, 1e-9);
    EXPECT_EQ(cltEmbedmentStrength(&kind1, VM_SCHRAUBE_1A, 6, 0, 23, 0, 0, right, 0), 0.0);
    // Product line 0 rates its catalogue layups with rho 400 once the screw reaches beyond the
    // first three layers; an own layup (whatever its line field) has no basis for that rule and
    // takes the characteristic density of its layers' grade, C24 350 (the lowest where grades
    // differ: a C30 layer, 380, does not raise it).
    const KOLP_AUFBAU *catalogue = cltTypeRecord(0, 0);
    ASSERT_NE(catalogue, nullptr);
    ASSERT_TRUE(cltIsCatalogueLayup(catalogue));
    double firstThree = 0;
    for (int i = 0; i < 3; ++i)
        firstThree += catalogue->schicht[i].d;
    EXPECT_NEAR(cltEmbedmentStrength(catalogue, VM_SCHRAUBE_1A, 6, 0, firstThree + 10, 0, 0, right,
                                     0),
                0.082 * 400 * std::pow(6.0, -0.3), 1e-9);
    ASSERT_FALSE(cltIsCatalogueLayup(&kind0));
    EXPECT_NEAR(cltEmbedmentStrength(&kind0, VM_SCHRAUBE_1A, 6, 0, 120, 0, 0, right, 0),
                0.082 * kRho * std::pow(6.0, -0.3), 1e-9);
    KOLP_AUFBAU mixed = kind0;
    mixed.schicht[1].guete = 7;  // C30
    ASSERT_NEAR(fastenermath::memberDensity(MAT_NADELHOLZ, 7, 40), 380, 1e-9);
    EXPECT_NEAR(cltEmbedmentStrength(&mixed, VM_SCHRAUBE_1A, 6, 40, 80, 0, 0, right, 0),
                0.082 * kRho * std::pow(6.0, -0.3), 1e-9);
    // Dowels: kind 1 with k90 = 1.35 + 0.015 d, kind 0 with 1.1, kind 6 32 (1 - 0.015 d).
    const double k90 = 1.35 + 0.015 * 12;
    EXPECT_NEAR(cltEmbedmentStrength(&kind1, VM_STABDUEBEL, 12, 0, 120, 0, right, right, 0),
                0.082 * 0.88 * kRho / k90, 1e-9);
    EXPECT_NEAR(cltEmbedmentStrength(&kind0, VM_STABDUEBEL, 12, 0, 120, 0, right, right, 0),
                32 * 0.82 / 1.1, 1e-9);
    EXPECT_NEAR(cltEmbedmentStrength(&kind6, VM_STABDUEBEL, 12, 0, 120, 0, 0, right, 0),
                32 * 0.82, 1e-9);
    // Narrow face.
    EXPECT_NEAR(cltEmbedmentStrength(&kind1, VM_SCHRAUBE_1A, 9, 0, 60, 0, 0, 0, 1), 20.0 / 3,
                1e-12);
    EXPECT_NEAR(cltEmbedmentStrength(&kind1, VM_BOLZEN, 10, 0, 60, 0, 0, 0, 1), 9 * 0.83, 1e-12);
    EXPECT_EQ(cltEmbedmentStrength(&kind1, VM_RINGDUEBEL_A1, 10, 0, 60, 0, 0, 0, 1), 0.0);
    EXPECT_EQ(cltEmbedmentStrength(nullptr, VM_SCHRAUBE_1A, 6, 0, 60, 0, 0, right, 0), 0.0);

    // A screw of d 3.5 in the CLT side face has no capacity.
    FastenerConnection c = nail(3.5, 24, 60);
    c.fastenerType = VM_SCHRAUBE_1A;
    c.material2 = MAT_BRETTSPERRHOLZ;
    c.layup2 = &kind1;
    c.depthFrom2 = 0;
    c.depthTo2 = 60;
    FastenerCapacityResult r{};
    fastenerShearCapacity(&c, 1, &r);
    EXPECT_EQ(r.fh2, 0.0);
    EXPECT_EQ(r.capacity, 0.0);
}

// Own layups depart on purpose from the mean density over the fastener's depth that the
// catalogue layups take: an own layup has no product line whose tests back that mean, so every
// fastener in its side face bears on the lowest layer density. C30 (380 kg/m3) outer layers
// around a C24 (350 kg/m3) core, layup kind 1: a nail in the outer layer and a dowel through all
// three take 350, by hand.
TEST(ShearCapacity, OwnLayupNailAndDowelBearOnTheLowestLayerDensity)
{
    RuleSet rules(true);
    KOLP_AUFBAU own = threeC24Layers(1);
    own.schicht[0].guete = own.schicht[2].guete = 7;  // C30
    ASSERT_FALSE(cltIsCatalogueLayup(&own));
    ASSERT_NEAR(cltMeanDensity(&own, 0, 40), 380, 1e-9);  // what the catalogue rule would take
    const double right = std::acos(0.0);
    // Nail d = 4 mm, 40 mm deep, not predrilled: 0.082 350 4^-0.3 = 18.935 N/mm2 (20.558 with 380).
    EXPECT_NEAR(cltEmbedmentStrength(&own, VM_NAGEL, 4, 0, 40, 0, 0, 0, 0), 18.935, 5e-4);
    // Dowel d = 12 mm across the grain: k90 = 1.35 + 0.015 12 = 1.53,
    // 0.082 (1 - 0.01 12) 350 / 1.53 = 16.507 N/mm2 (17.922 with 380).
    EXPECT_NEAR(cltEmbedmentStrength(&own, VM_STABDUEBEL, 12, 0, 120, 0, right, right, 0), 16.507,
                5e-4);
}
