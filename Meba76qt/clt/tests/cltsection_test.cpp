// Section values of layups. Expected values are worked out by hand from the layer build-up with
// the EN 338 values of C24 (E0,mean 11000, G_mean 690 N/mm2; f_m 24, f_t,0 14.5, f_c,0 21,
// f_v 4.0, f_c,90 2.5) and C30 (E0,mean 12000) under an annex; the shear correction factors are
// checked against their definition integrated numerically (cltfixture.h).
#include "Meba76qt/clt/cltsection.h"

#include "Meba76qt/clt/cltcatalog.h"
#include "cltfixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

const int X = KOLP_RICHTUNG_X, Y = KOLP_RICHTUNG_Y;

KOLP_AUFBAU prepared(const std::vector<LayerSpec> &layers, int glued = 0)
{
    KOLP_AUFBAU a = makeLayup(layers);
    a.schmal_verleimt = glued;
    a.G_R = 50000.0;
    cltSectionValues(&a);
    return a;
}

}  // namespace

TEST(CltSection, SymmetricThreeLayerPositionsAndStaticMoments)
{
    AnnexScope annex(true);
    const KOLP_AUFBAU a = prepared({{40, X}, {20, Y}, {40, X}});
    EXPECT_DOUBLE_EQ(a.d_gesamt, 100.0);
    EXPECT_DOUBLE_EQ(a.d_x, 80.0);
    EXPECT_DOUBLE_EQ(a.d_y, 20.0);
    EXPECT_DOUBLE_EQ(a.z_s_x, 50.0);
    EXPECT_DOUBLE_EQ(a.z_s_y, 50.0);
    EXPECT_DOUBLE_EQ(a.schicht[0].z, 30.0);
    EXPECT_DOUBLE_EQ(a.schicht[1].z, 0.0);
    EXPECT_DOUBLE_EQ(a.schicht[2].z, -30.0);
    // Layer values from the material tables, kN/m2.
    EXPECT_DOUBLE_EQ(a.schicht[0].E, 11.0e6);
    EXPECT_DOUBLE_EQ(a.schicht[1].G, 690000.0);
    EXPECT_DOUBLE_EQ(a.schicht[2].f_m, 24000.0);
    EXPECT_DOUBLE_EQ(a.schicht[2].f_t0, 14500.0);
    EXPECT_DOUBLE_EQ(a.schicht[2].f_v, 4000.0);
    // GA unglued: 0.25 * 690 * 100 = 17250 kN/m.
    EXPECT_DOUBLE_EQ(a.GA, 17250.0);
    // Static moments of the x layers with E' = 11000: S_mitte(0) = -0.0008 E', S_unten(0) and
    // the whole middle layer -0.0012 E', S_mitte(2) = -0.0008 E', S_unten(2) = 0.
    const double Ep = 11000.0;
    EXPECT_DOUBLE_EQ(a.schicht[0].S_x_oben, 0.0);
    EXPECT_NEAR(a.schicht[0].S_x_mitte, -0.0008 * Ep, 1e-12);
    EXPECT_NEAR(a.schicht[0].S_x_unten, -0.0012 * Ep, 1e-12);
    for (double S : {a.schicht[1].S_x_oben, a.schicht[1].S_x_mitte, a.schicht[1].S_x_unten})
        EXPECT_NEAR(S, -0.0012 * Ep, 1e-12);
    EXPECT_NEAR(a.schicht[2].S_x_mitte, -0.0008 * Ep, 1e-12);
    EXPECT_NEAR(a.schicht[2].S_x_unten, 0.0, 1e-12);
    // y: only the middle layer, centred on the centroid: S_mitte = -E' (T/2)(T/4) = -0.55.
    EXPECT_DOUBLE_EQ(a.schicht[0].S_y_unten, 0.0);
    EXPECT_NEAR(a.schicht[1].S_y_mitte, -0.55, 1e-12);
    EXPECT_NEAR(a.schicht[1].S_y_unten, 0.0, 1e-12);
    EXPECT_NEAR(a.schicht[2].S_y_unten, 0.0, 1e-12);
}

TEST(CltSection, CentroidsAndReferenceDirection)
{
    AnnexScope annex(true);
    // 40x 20y 20x: x centroid (40*20 + 20*70) / 60 = 36.667; y centroid 50.
    KOLP_AUFBAU a = prepared({{40, X}, {20, Y}, {20, X}});
    EXPECT_NEAR(a.z_s_x, 110.0 / 3.0, 1e-12);
    EXPECT_DOUBLE_EQ(a.z_s_y, 50.0);
    EXPECT_NEAR(a.schicht[0].z, 110.0 / 3.0 - 20.0, 1e-12);
    // Stiffer layers pull the centroid: C30 on top (E 12000) over C24.
    KOLP_AUFBAU b = prepared({{40, X, 0, 7}, {20, Y}, {40, X}});
    EXPECT_NEAR(b.z_s_x, (12000.0 * 40 * 20 + 11000.0 * 40 * 80) / (12000.0 * 40 + 11000.0 * 40),
                1e-12);
    // With the y reference the positions are measured from the y centroid.
    cltCentroids(&a, 1);
    EXPECT_DOUBLE_EQ(a.schicht[0].z, 30.0);
    EXPECT_DOUBLE_EQ(a.schicht[1].z, 0.0);
    EXPECT_DOUBLE_EQ(a.schicht[2].z, -20.0);
    // d_gesamt is only recomputed when it is below 1 in magnitude.
    a.d_gesamt = 0.5;
    cltLayerPositions(&a);
    EXPECT_DOUBLE_EQ(a.d_gesamt, 80.0);
    a.d_gesamt = 123.0;
    cltLayerPositions(&a);
    EXPECT_DOUBLE_EQ(a.d_gesamt, 123.0);
}

TEST(CltSection, EmptyAndOneDirectionLayups)
{
    AnnexScope annex(true);
    KOLP_AUFBAU empty = makeLayup({});
    empty.d_gesamt = 55.0;
    empty.GA = 1.0;
    cltSectionValues(&empty);
    EXPECT_EQ(empty.d_gesamt, 0.0);
    EXPECT_EQ(empty.d_x, 0.0);
    EXPECT_EQ(empty.GA, 0.0);
    EXPECT_TRUE(std::isnan(empty.z_s_x));
    EXPECT_TRUE(std::isnan(empty.z_s_y));
    EXPECT_TRUE(std::isnan(empty.kappa_x));
    EXPECT_TRUE(std::isnan(empty.kappa_y));

    // No y layer: the y centroid and kappa_y are NaN, x is regular.
    const KOLP_AUFBAU xOnly = prepared({{30, X}, {30, X}});
    EXPECT_TRUE(std::isnan(xOnly.z_s_y));
    EXPECT_DOUBLE_EQ(xOnly.z_s_x, 30.0);
    EXPECT_TRUE(std::isnan(xOnly.kappa_y));
    EXPECT_FALSE(std::isnan(xOnly.kappa_x));

    // No x layer: the stored positions (from the x centroid) and kappa_x are NaN; y bends about
    // its own centroid, a homogeneous rectangle: kappa_y 5/6, S = 0 at the free bottom face.
    const KOLP_AUFBAU yOnly = prepared({{30, Y}});
    EXPECT_TRUE(std::isnan(yOnly.schicht[0].z));
    EXPECT_NEAR(yOnly.schicht[0].S_y_unten, 0.0, 1e-12);
    EXPECT_TRUE(std::isnan(yOnly.kappa_x));
    EXPECT_NEAR(yOnly.kappa_y, 5.0 / 6.0, 1e-12);
}

// Each direction bends about the stiffness centroid of its own layers (a plate without
// membrane-bending coupling), whatever the positions stored in the layup are measured from. All
// C24 (E 11000, G 690, G_R 50 N/mm2), by hand per mm of width (depths from the top face):
//   60x/20y/20x, d = 100: the y layer lies 60..80 deep, z_s,y = 70, I_y = 20^3/12 = 666.67;
//     x: z_s,x = (60*30 + 20*90)/80 = 45, I_x = 60^3/12 + 60*15^2 + 20^3/12 + 20*45^2 = 72666.67.
//   30x/40y/20x, d = 90: z_s,y = 50, I_y = 40^3/12 = 5333.33; z_s,x = (30*15 + 20*80)/50 = 41,
//     I_x = 30^3/12 + 30*26^2 + 20^3/12 + 20*39^2 = 53616.67.
//   40x/20y/40x, d = 100: both at 50, I_y = 666.67, I_x = 2 (40^3/12 + 40*30^2) = 82666.67.
// With one y layer, S_y is non-zero inside that layer only (no y layer above it, all of them
// above its lower face), so J = int S^2/G over it alone and kappa_y = 5/6 G t_y / GA_y with
// GA_y = G t_y + G_R (d - t_y): 5/6 * 13800/17800 = 0.646067, 5/6 * 27600/30100 = 0.764120.
// The static moment in the middle of the y layer is -E' (T/2)(T/4) = -E' T^2/8 (E' 11000 MN/m2,
// T in m) and 0 at every free face. The plate modulus spreads EI over the whole depth:
// E_k = E I_k / (d^3/12), so that the analysis' E_k d^3/12 is the direction's EI.
TEST(CltSection, EachDirectionBendsAboutItsOwnCentroid)
{
    AnnexScope annex(true);
    const struct Case {
        std::vector<LayerSpec> layers;
        int yLayer;
        double d, zsx, zsy, Ix, Iy, kappaY;
    } cases[] = {
        {{{60, X}, {20, Y}, {20, X}}, 1, 100, 45, 70, 72666.0 + 2.0 / 3, 2000.0 / 3, 0.646067},
        {{{30, X}, {40, Y}, {20, X}}, 1, 90, 41, 50, 53616.0 + 2.0 / 3, 16000.0 / 3, 0.764120},
        {{{40, X}, {20, Y}, {40, X}}, 1, 100, 50, 50, 82666.0 + 2.0 / 3, 2000.0 / 3, 0.646067},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.d + c.zsx);
        KOLP_AUFBAU a = prepared(c.layers);
        EXPECT_NEAR(a.z_s_x, c.zsx, 1e-12);
        EXPECT_NEAR(a.z_s_y, c.zsy, 1e-12);
        // Both references of the stored positions give the same direction values.
        for (int reference : {0, 1}) {
            SCOPED_TRACE(reference);
            cltCentroids(&a, reference);
            double z[KOLP_MAX_SCHICHTEN];
            cltDirectionPositions(&a, Y, z);
            EXPECT_NEAR(z[c.yLayer], 0.0, 1e-12);
            cltDirectionPositions(&a, X, z);
            EXPECT_NEAR(z[0], c.zsx - c.layers[0].d / 2, 1e-12);
            EXPECT_NEAR(cltSecondMoment(&a, X), c.Ix, 1e-9);
            EXPECT_NEAR(cltSecondMoment(&a, Y), c.Iy, 1e-9);
            // EI in kNm2/m: E [kN/m2] * I [mm4/mm] * 1e-9.
            EXPECT_NEAR(cltBendingStiffness(&a, Y), 11.0e6 * c.Iy * 1e-9, 1e-12);
            EXPECT_NEAR(cltTransformedSecondMoment(&a, Y), c.Iy * 1e-9, 1e-18);
            EXPECT_NEAR(cltShearCorrectionY(&a), c.kappaY, 1e-6);
            const double plate = c.d * c.d * c.d / 12;
            EXPECT_NEAR(cltPlateModulus(&a, X), 11.0e6 * c.Ix / plate, 1e-6);
            EXPECT_NEAR(cltPlateModulus(&a, Y), 11.0e6 * c.Iy / plate, 1e-6);
            cltLayerStaticMoments(&a, 1);
            const double T = c.layers[c.yLayer].d / 1000;
            EXPECT_NEAR(a.schicht[c.yLayer].S_y_mitte, -11000.0 * T * T / 8, 1e-12);
            EXPECT_NEAR(a.schicht[c.yLayer].S_y_unten, 0.0, 1e-12);
            EXPECT_NEAR(a.schicht[2].S_y_unten, 0.0, 1e-12);
            cltLayerStaticMoments(&a, 0);
            EXPECT_NEAR(a.schicht[2].S_x_unten, 0.0, 1e-12);
        }
        EXPECT_NEAR(a.kappa_y, c.kappaY, 1e-6);
        // The definition, integrated numerically about the y centroid.
        cltCentroids(&a, 1);
        EXPECT_NEAR(a.kappa_y / referenceShearCorrection(a, Y), 1.0, 1e-9);
    }
}

// The catalogue's "CLT 110/5s" (product line 18: 20x 20y 20x 30y 20x, E 11600 N/mm2 declared,
// G 690, G_R 50): by hand, depths from the top face, per mm of width:
//   x layers at 10, 50, 100: z_s,x = 160/3 = 53.33, I_x = 3 * 20^3/12 + 20 (43.33^2 + 3.33^2 +
//     46.67^2) = 83333.33;
//   y layers at 30 (20 mm) and 75 (30 mm): z_s,y = (20*30 + 30*75)/50 = 57,
//     I_y = 20^3/12 + 20*27^2 + 30^3/12 + 30*18^2 = 27216.67 (about the x centroid it would be
//     27888.89, 2.5 % too stiff);
//   kappa_y = EI^2 / (GA J) with GA = 690*50 + 50*60 = 37500 and J = int S^2/G dz, S quadratic
//     in each layer, integrated exactly (three Gauss points per layer part): 0.156402.
TEST(CltSection, CatalogueLayupBendsInYAboutTheYCentroid)
{
    AnnexScope annex(true);
    fillCltProductCatalogue();
    const KOLP_AUFBAU *found = nullptr;
    for (int t = 0; t < cltProductTable[18]->anz_typen; ++t)
        if (std::strcmp(cltProductTable[18]->typen[t].name, "CLT 110/5s") == 0)
            found = &cltProductTable[18]->typen[t];
    ASSERT_NE(found, nullptr);
    KOLP_AUFBAU a = *found;
    ASSERT_EQ(a.anz_schichten, 5);
    for (int i = 0; i < 5; ++i)
        ASSERT_DOUBLE_EQ(a.schicht[i].E, 11.6e6);
    EXPECT_NEAR(a.z_s_x, 160.0 / 3, 1e-9);
    EXPECT_NEAR(a.z_s_y, 57.0, 1e-9);
    EXPECT_NEAR(cltSecondMoment(&a, X), 83333.0 + 1.0 / 3, 1e-6);
    EXPECT_NEAR(cltSecondMoment(&a, Y), 27216.0 + 2.0 / 3, 1e-6);
    EXPECT_NEAR(a.kappa_y, 0.156402, 1e-6);
    // The analysis record takes E_0,mean of the material tables (C24: 11000 N/mm2).
    EXPECT_NEAR(cltPlateModulus(&a, Y), 11.0e6 * (27216.0 + 2.0 / 3) / (110.0 * 110 * 110 / 12),
                1e-6);
    // Free faces carry no static moment in either direction.
    EXPECT_NEAR(a.schicht[4].S_y_unten, 0.0, 1e-12);
    EXPECT_NEAR(a.schicht[4].S_x_unten, 0.0, 1e-12);
    cltCentroids(&a, 1);
    EXPECT_NEAR(a.kappa_y / referenceShearCorrection(a, Y), 1.0, 1e-9);
}

TEST(CltSection, ShearIntegralsClosedForm)
{
    // Integral from c to b of (S + 500 E (z^2 - c^2))^2, by hand for E = 2, S = 3, c = 1, b = 2:
    // (3 + 1000 (z^2 - 1))^2 = 1e6 z^4 - 1994000 z^2 + 994009; integral over [1, 2]:
    // 1e6 * 31/5 - 1994000 * 7/3 + 994009.
    const double expected = 1e6 * 31.0 / 5.0 - 1994000.0 * 7.0 / 3.0 + 994009.0;
    EXPECT_NEAR(layerShearIntegral(2.0, 3.0, 2.0, 1.0), expected, 1e-6);
    EXPECT_NEAR(layerShearIntegral0(2.0, 2.0, 1.0), 1e6 * 31.0 / 5.0 - 2e6 * 7.0 / 3.0 + 1e6,
                1e-6);
}

// The shear correction factor against its definition, for centroids inside a layer, on a
// layer boundary and inside layer 0, with mixed grades; the catalogue's entry point gives the
// same value.
TEST(CltSection, ShearCorrectionFactorsMatchTheirDefinition)
{
    AnnexScope annex(true);
    const std::vector<std::vector<LayerSpec>> layups = {
        {{40, X}, {20, Y}, {40, X}},                             // centroid in the middle layer
        {{22.5, X}, {22.5, Y}, {22.5, Y}, {22.5, X}},            // centroid on a boundary
        {{20, X}, {20, Y}, {20, Y}, {20, X}},
        {{40, X}, {40, X}, {20, Y}, {40, X}, {20, Y}, {40, X}, {40, X}},
        {{60, X}, {20, Y}, {20, Y}},                             // centroid inside layer 0
        {{40, X, 0, 9}, {20, Y}, {20, X}, {30, Y}, {40, X}},     // mixed grades, asymmetric
        {{40, X, 0, 7}, {20, Y}, {40, X}},                       // C30 over C24
    };
    for (size_t i = 0; i < layups.size(); ++i) {
        SCOPED_TRACE(i);
        const KOLP_AUFBAU a = prepared(layups[i]);
        EXPECT_NEAR(cltShearCorrectionX(&a) / referenceShearCorrection(a, X), 1.0, 1e-9);
        EXPECT_EQ(cltDerivedShearCorrection(&a, X), cltShearCorrectionX(&a));
        EXPECT_EQ(cltDerivedShearCorrection(&a, Y), cltShearCorrectionY(&a));
        EXPECT_DOUBLE_EQ(a.kappa_x, cltShearCorrectionX(&a));
        EXPECT_DOUBLE_EQ(a.kappa_y, cltShearCorrectionY(&a));
    }
}

// 40x 20y 40x of C24 (G 690), G_R 50 N/mm2, by hand (the moduli cancel out):
//   x: EI/E = 2 (40^3/12 + 40 * 30^2) = 82666.7 mm^3, GA = 690 * 80 + 50 * 20 = 56200,
//      J/E^2 = 2 [int_10^50 ((2500 - z^2)/2)^2 dz / 690 + 1200^2 * 10 / 50] = 652676.3,
//      kappa = 82666.7^2 / (56200 * 652676.3) = 0.186306;
//   y: EI/E = 20^3/12 = 666.67, GA = 690 * 20 + 50 * 80 = 17800,
//      J/E^2 = 2 int_0^10 ((100 - z^2)/2)^2 dz / 690, kappa = 0.646067.
TEST(CltSection, ShearCorrectionHandValues)
{
    AnnexScope annex(true);
    const KOLP_AUFBAU a = prepared({{40, X}, {20, Y}, {40, X}});
    EXPECT_NEAR(a.kappa_x, 0.186306, 1e-6);
    EXPECT_NEAR(a.kappa_y, 0.646067, 1e-6);
    EXPECT_NEAR(cltShearCorrectionFactor(&a, X), 0.186306, 1e-6);
    EXPECT_NEAR(cltDerivedShearCorrection(&a, Y), 0.646067, 1e-6);
}

// A homogeneous rectangle has the shear correction factor 5/6 whatever its modulus, through both
// entry points. The centroid lies inside layer 0, inside a middle layer and on a layer boundary;
// C24 (E 11000) and C30 (E 12000).
TEST(CltSection, HomogeneousRectangleGivesFiveSixths)
{
    AnnexScope annex(true);
    const std::vector<std::vector<LayerSpec>> layups = {
        {{100, X}},
        {{30, X}, {40, X}, {30, X}},
        {{25, X}, {25, X}, {25, X}, {25, X}},
        {{100, X, 0, 7}},
        {{50, X, 0, 7}, {50, X, 0, 7}},
    };
    for (size_t i = 0; i < layups.size(); ++i) {
        SCOPED_TRACE(i);
        const KOLP_AUFBAU a = prepared(layups[i]);
        EXPECT_NEAR(cltShearCorrectionX(&a), 5.0 / 6.0, 1e-12);
        EXPECT_NEAR(cltDerivedShearCorrection(&a, X), 5.0 / 6.0, 1e-12);
        EXPECT_NEAR(a.kappa_x, 5.0 / 6.0, 1e-12);
    }
}

TEST(CltSection, RollingShearModulusFallsBackToATenthOfG)
{
    AnnexScope annex(true);
    KOLP_AUFBAU a = prepared({{40, X}, {20, Y}, {40, X}});
    a.G_R = 69000.0;  // = G/10 of C24
    const double k1 = cltShearCorrectionX(&a);
    const double s1 = cltShearStiffness(&a, X);
    a.G_R = 0.01;
    EXPECT_DOUBLE_EQ(cltShearCorrectionX(&a), k1);
    EXPECT_DOUBLE_EQ(cltShearStiffness(&a, X), s1);
    a.G_R = 0.0;
    EXPECT_DOUBLE_EQ(cltDerivedShearCorrection(&a, X), k1);
}

TEST(CltSection, EffectiveThickness)
{
    struct Case {
        std::vector<LayerSpec> layers;
        double tStar, tm;
    } cases[] = {
        {{{30, X}, {20, Y}, {30, X}}, 40, 20},                          // min(60,20) + min(20,60)
        {{{40, X}, {20, Y}, {40, X}, {20, Y}, {40, X}}, 80, 20},
        {{{20, X}, {20, X}, {30, Y}, {20, X}}, 60, 30},                  // groups 40, 30, 20
        {{{10, X}, {50, Y}}, 20, 20},                                    // min(2*10, 50)
        {{{30, X}}, 0, 0},
        {{{30, X}, {30, X}}, 0, 0},                                      // one group
    };
    for (const Case &c : cases) {
        const KOLP_AUFBAU a = makeLayup(c.layers);
        double tm = -1;
        EXPECT_DOUBLE_EQ(cltEffectiveThickness(&a, &tm), c.tStar);
        EXPECT_DOUBLE_EQ(tm, c.tm);
        EXPECT_DOUBLE_EQ(cltEffectiveThickness(&a, nullptr), c.tStar);
    }
}

TEST(CltSection, ModuliOfTheAnalysisRecord)
{
    AnnexScope annex(true);
    // Outer layers C24 (E 11000), middle layer C30 (E 12000).
    KOLP_AUFBAU a = prepared({{40, X}, {20, Y, 0, 7}, {40, X}});
    // Membrane, over the whole thickness of 100 mm: unglued, y takes the middle layer alone
    // (20 x 12000 / 100), x the outer ones (80 x 11000 / 100).
    EXPECT_DOUBLE_EQ(cltMembraneModulus(&a, Y), 2.4e6);
    EXPECT_DOUBLE_EQ(cltMembraneModulus(&a, X), 8.8e6);
    EXPECT_TRUE(std::isnan(cltMembraneModulus(&a, 2)));
    // Glued: the cross layers count with E_90,mean (C24 370, C30 400 N/mm2).
    a.schmal_verleimt = 1;
    EXPECT_DOUBLE_EQ(cltMembraneModulus(&a, X), (80 * 11.0e6 + 20 * 0.4e6) / 100.0);
    EXPECT_DOUBLE_EQ(cltMembraneModulus(&a, Y), (20 * 12.0e6 + 80 * 0.37e6) / 100.0);
    a.schmal_verleimt = 0;
    // Plate: I_i = t^3/12 + t z^2: outer 40^3/12 + 40*900 each, middle 20^3/12.
    const double Iouter = 64000.0 / 12 + 36000.0, Imiddle = 8000.0 / 12;
    const double I = 2 * Iouter + Imiddle;
    EXPECT_NEAR(cltPlateModulus(&a, X), 11.0e6 * 2 * Iouter / I, 1e-6);
    EXPECT_NEAR(cltPlateModulus(&a, Y), 12.0e6 * Imiddle / I, 1e-6);
    EXPECT_DOUBLE_EQ(cltPlateModulus(&a, 2), -1.0);
    EXPECT_DOUBLE_EQ(cltDirectionMeanModulus(&a, Y), 12.0e6);
    EXPECT_DOUBLE_EQ(cltDirectionMeanModulus(&a, 2), -1.0);
    // Shear moduli (G 690 of C24, 750 of C30): mean (80 * 690 + 20 * 750) / 100 = 702 N/mm2;
    // unglued plane shear a quarter of it, glued all of it.
    EXPECT_DOUBLE_EQ(cltMeanShearModulus(&a), 702000.0);
    EXPECT_DOUBLE_EQ(cltPlaneShearModulus(&a), 702000.0 / 4);
    a.schmal_verleimt = 1;
    EXPECT_DOUBLE_EQ(cltPlaneShearModulus(&a), 702000.0);
    // Transverse: (80 * 690000 + 20 * G') / 100 with G' = G/10, G_R and G_R with the glue factor.
    EXPECT_DOUBLE_EQ(cltTransverseShearModulus(&a, X), (80 * 690000.0 + 20 * 75000.0) / 100);
    EXPECT_DOUBLE_EQ(cltTransverseShearModulus(&a, Y), (80 * 69000.0 + 20 * 750000.0) / 100);
    EXPECT_DOUBLE_EQ(cltTransverseShearModulusRNet(&a, X), (80 * 690000.0 + 20 * 50000.0) / 100);
    EXPECT_DOUBLE_EQ(cltTransverseShearModulusR(&a, X), (80 * 690000.0 + 20 * 50000.0) / 100);
    a.schmal_verleimt = 0;
    EXPECT_DOUBLE_EQ(cltTransverseShearModulusR(&a, X),
                     0.25 * (80 * 690000.0 + 20 * 50000.0) / 100);
    // Mean strengths of the x layers: f_c,0 21 and f_t,0 14.5 N/mm2 of C24.
    EXPECT_DOUBLE_EQ(cltMeanCompressionStrength(&a, X, 1), 21000.0);
    EXPECT_DOUBLE_EQ(cltMeanTensionStrength(&a, Y, 1), 19000.0);  // C30 f_t,0 19
    EXPECT_TRUE(std::isnan(cltMeanTensionStrength(&a, 2, 1)));
    // A layer's stored strength counts; a layer without one (0 or NaN) takes the table's:
    // (40 * 10.15 + 40 * 14.5) / 80 = 12.325 and (40 * 24 + 40 * 21) / 80 = 22.5 N/mm2.
    a.schicht[0].f_t0 = 10150.0;
    a.schicht[2].f_t0 = 0.0;
    a.schicht[0].f_c0 = 24000.0;
    a.schicht[2].f_c0 = std::nan("");
    EXPECT_DOUBLE_EQ(cltMeanTensionStrength(&a, X, 1), 12325.0);
    EXPECT_DOUBLE_EQ(cltMeanCompressionStrength(&a, X, 1), 22500.0);
}

TEST(CltSection, SumsAndStiffnesses)
{
    AnnexScope annex(true);
    const KOLP_AUFBAU a = prepared({{40, X}, {20, Y}, {40, X}});
    EXPECT_DOUBLE_EQ(cltInPlaneShearStiffness(&a), 0.25 * 690000.0 * 100 / 1000);
    EXPECT_DOUBLE_EQ(cltDirectionThickness(&a, Y), 20.0);
    EXPECT_DOUBLE_EQ(cltAxialStiffness(&a, X), 11.0e6 * 80);
    EXPECT_DOUBLE_EQ(cltInPlaneSecondMoment(&a, X, 1000.0), 80 * 1e9 / 12);
    EXPECT_NEAR(cltSecondMoment(&a, X), 2 * (64000.0 / 12 + 40 * 900), 1e-9);
    // EI in kNm2/m: 2 * 11e6 (0.04^3/12 + 0.04 * 0.03^2).
    const double EI = 2 * 11.0e6 * (0.000064 / 12 + 0.04 * 0.0009);
    EXPECT_NEAR(cltBendingStiffness(&a, X), EI, 1e-9);
    EXPECT_NEAR(cltTransformedSecondMoment(&a, X), EI / 11.0e6, 1e-15);
    EXPECT_NEAR(cltTorsionStiffnessSum(&a),
                690000.0 * (2 * (64000.0 / 6 + 2 * 40 * 900) + 8000.0 / 6), 1e-3);
    EXPECT_DOUBLE_EQ(cltShearStiffnessR(&a, X), 690000.0 * 80 + 50000.0 * 20);
    EXPECT_EQ(cltLayerGroupCount(&a), 3);
    EXPECT_DOUBLE_EQ(cltScaledThicknessSum(&a), 50000.0);
}

TEST(CltSection, ShearStiffnessAndGammaMethod)
{
    AnnexScope annex(true);
    const KOLP_AUFBAU a = prepared({{40, X}, {20, Y}, {40, X}});
    // a = 0.06 m; sum 0.02/G + 0.02/G_R + 0.02/G.
    const double R = 0.02 / 690000.0 + 0.02 / 50000.0 + 0.02 / 690000.0;
    EXPECT_NEAR(cltShearStiffness(&a, X) / (0.0036 / R), 1.0, 1e-12);
    // Gamma method: I0 = 2 E T^3/12, A = 2 E T Z^2; a long span gives full composite action.
    const double I0 = 2 * 11.0e6 * 0.000064 / 12, A = 2 * 11.0e6 * 0.04 * 0.0009;
    EXPECT_NEAR(cltGammaBendingStiffness(&a, X, 1e6), I0 + A, 1e-6);
    EXPECT_LT(cltGammaBendingStiffness(&a, X, 3.0), I0 + A);
    EXPECT_GT(cltGammaBendingStiffness(&a, X, 3.0), I0);
    // y/x/y for k = 0: the outer layers are cross layers and e = 100 - 40 - 10 - 10 - 40 = 0.
    const KOLP_AUFBAU b = prepared({{40, Y}, {20, X}, {40, Y}});
    EXPECT_NEAR(cltGammaBendingStiffness(&b, X, 5.0), 11.0e6 * 0.000008 / 12, 1e-12);
    const KOLP_AUFBAU two = prepared({{40, X}, {20, Y}});
    EXPECT_EQ(cltGammaBendingStiffness(&two, X, 5.0), 0.0);
}

TEST(CltSection, TorsionConstantsAndStiffness)
{
    AnnexScope annex(true);
    const KOLP_AUFBAU three = prepared({{40, X}, {20, Y}, {40, X}});
    double c = 0, q = 0;
    const double red = cltTorsionReduction(&three, 40, 160, &c, &q);
    EXPECT_DOUBLE_EQ(red, 1.0 / (1.0 + 5.34 * std::pow(0.25, 1.33)));
    EXPECT_DOUBLE_EQ(c, 0.89);
    EXPECT_DOUBLE_EQ(q, 1.33);
    // D = d^3/12 G_m/1000 * reduction [N mm/mm] with t_max = 40 and a = 160.
    EXPECT_NEAR(cltTorsionalStiffness(&three, 160, nullptr, nullptr) /
                    (1e6 / 12 * 690.0 * red),
                1.0, 1e-14);
    const KOLP_AUFBAU five = prepared({{20, X}, {20, Y}, {20, X}, {20, Y}, {20, X}});
    EXPECT_DOUBLE_EQ(cltTorsionCoefficient(&five), 0.67);
    EXPECT_DOUBLE_EQ(cltTorsionExponent(&five), 1.26);
    const KOLP_AUFBAU seven =
        prepared({{20, X}, {20, Y}, {20, X}, {20, Y}, {20, X}, {20, Y}, {20, X}});
    EXPECT_DOUBLE_EQ(cltTorsionReduction(&seven, 20, 100, &c, &q),
                     1.0 / (1.0 + 3.3 * std::pow(0.2, 1.23)));
    EXPECT_DOUBLE_EQ(c, 0.55);
    const KOLP_AUFBAU one = prepared({{30, X}});
    EXPECT_DOUBLE_EQ(cltTorsionExponent(&one), 1.23);
    const KOLP_AUFBAU empty = prepared({});
    EXPECT_TRUE(std::isnan(cltTorsionalStiffness(&empty, 100, nullptr, nullptr)));
}

TEST(CltSection, ShearFrequencyFactor)
{
    AnnexScope annex(true);
    const KOLP_AUFBAU a = prepared({{40, X}, {20, Y}, {40, X}});
    // EI = sum E (t z^2 + t^3/12) in kN/m2 mm^3, GA = sum G' t in kN/m2 mm, l in mm.
    const double EI = 2 * 11.0e6 * (40 * 900 + 64000.0 / 12);
    const double GA = 80 * 690000.0 + 20 * 50000.0;
    const double l = 4000.0, pi = 3.14159265359;
    EXPECT_NEAR(cltShearFrequencyFactor(&a, X, l),
                std::sqrt(1 + pi * pi * EI / (l * l * a.kappa_x * GA)), 1e-12);
    const KOLP_AUFBAU empty = prepared({});
    EXPECT_TRUE(std::isnan(cltShearFrequencyFactor(&empty, X, l)));
}

TEST(CltSection, NullLayupsGiveTheirFailureValues)
{
    const KOLP_AUFBAU *n = nullptr;
    cltSectionValues(nullptr);
    cltLayerPositions(nullptr);
    cltCentroids(nullptr, 1);
    cltLayerStaticMoments(nullptr, 0);
    cltStaticMomentsY(nullptr);
    cltLayerDesignValues(nullptr, nullptr, 0, 1, 2, 1.0, 1.0, 1.3);
    for (double v : {cltInPlaneShearStiffness(n), cltDirectionThickness(n, 0), cltAxialStiffness(n, 0),
                     cltInPlaneSecondMoment(n, 0, 1.0), cltSecondMoment(n, 0),
                     cltBendingStiffness(n, 0), cltTransformedSecondMoment(n, 0),
                     cltTorsionStiffnessSum(n), cltPlateModulus(n, 0),
                     cltDirectionMeanModulus(n, 0), cltGammaBendingStiffness(n, 0, 1.0),
                     cltShearCorrectionX(n), cltEffectiveThickness(n, nullptr),
                     cltScaledThicknessSum(n), cltTorsionalStiffness(n, 100, nullptr, nullptr)})
        EXPECT_EQ(v, 0.0);
    // Without layers: -1 where a modulus cannot be formed, NaN for the means.
    const KOLP_AUFBAU e = makeLayup({});
    EXPECT_EQ(cltPlateModulus(&e, 0), -1.0);
    EXPECT_EQ(cltDirectionMeanModulus(&e, 0), -1.0);
    EXPECT_EQ(cltAxialStiffness(&e, 0), 0.0);
    EXPECT_TRUE(std::isnan(cltMeanShearModulus(&e)));
    EXPECT_TRUE(std::isnan(cltPlaneShearModulus(&e)));
    EXPECT_TRUE(std::isnan(cltTransverseShearModulus(&e, 0)));
    EXPECT_TRUE(std::isnan(cltMembraneModulus(&e, 0)));
    EXPECT_TRUE(std::isnan(cltShearStiffness(&e, 0)));
    EXPECT_EQ(cltLayerGroupCount(&e), 1);
}

TEST(CltSection, LayerDesignValuesOfAFreeLayup)
{
    AnnexScope annex(true);
    KOLP_AUFBAU a = prepared({{40, X}, {20, Y}, {40, X}});
    a.f_r = 1.25;
    a.hersteller = 0;  // the wall's own layup: its f_r whatever the line index says
    KOLP_LAYER_CHECK c[3] = {};
    // Service class 1, load-duration class 2 (mittel): kmod 0.8; strength factor 1, gamma_M 1.3.
    cltLayerDesignValues(&a, c, X, 1, 2, 1.0, 0.5, 1.3);
    EXPECT_DOUBLE_EQ(c[0].kmod, 0.8);
    EXPECT_DOUBLE_EQ(c[0].fmd, 24.0 * 0.8 / 1.3);
    EXPECT_DOUBLE_EQ(c[0].ft0d, 14.5 * 0.8 / 1.3);
    EXPECT_DOUBLE_EQ(c[2].fc0d, 21.0 * 0.8 / 1.3);
    EXPECT_DOUBLE_EQ(c[0].fvd, 4.0 * 0.8 / 1.3);
    EXPECT_DOUBLE_EQ(c[1].fvd, 1.25 * 0.8 / 1.3);
    EXPECT_DOUBLE_EQ(c[0].zPoint[0], 10.0);
    EXPECT_DOUBLE_EQ(c[0].zPoint[1], 30.0);
    EXPECT_DOUBLE_EQ(c[0].zPoint[2], 50.0);
    // Load-duration class 8 takes the given kmod; the strength factor scales every value.
    cltLayerDesignValues(&a, c, Y, 1, 8, 1.15, 0.5, 1.0);
    EXPECT_DOUBLE_EQ(c[2].kmod, 0.5);
    EXPECT_DOUBLE_EQ(c[2].fmd, 24.0 * 1.15 * 0.5);
    EXPECT_DOUBLE_EQ(c[1].fvd, 4.0 * 1.15 * 0.5);   // the middle layer is parallel to y
    EXPECT_DOUBLE_EQ(c[0].fvd, 1.25 * 1.15 * 0.5);  // the outer ones are cross layers
    // "kurz/sehr kurz" under an annex: the short-term value unless the mean is asked for.
    cltLayerDesignValues(&a, c, X, 1, 5, 1.0, 0.0, 1.3);
    EXPECT_DOUBLE_EQ(c[0].kmod, 0.9);
    annex.rec().windKmodMean = 1;
    cltLayerDesignValues(&a, c, X, 3, 5, 1.0, 0.0, 1.3);
    EXPECT_DOUBLE_EQ(c[0].kmod, 0.8);
}

TEST(CltSection, CrackFactor)
{
    {
        AnnexScope none(false);
        EXPECT_EQ(crackFactorKcr(0, 5, 200, 100), 1.0);
    }
    AnnexScope annex(true);
    // Rule 1: k_cr(solid) for solid timber and glulam, k_cr(other) for the rest.
    EXPECT_DOUBLE_EQ(crackFactorKcr(0, 5, 200, 100), 0.67);
    EXPECT_DOUBLE_EQ(crackFactorKcr(2, 0, 200, 100), 0.67);
    EXPECT_DOUBLE_EQ(crackFactorKcr(4, 1, 200, 100), 1.0);
    // Rule 2: 2.0 / 4.0 for C24, 2.5 / 3.5 for GL24h, k_cr(solid) for hardwood.
    annex.rec().kcrRule = 2;
    EXPECT_DOUBLE_EQ(crackFactorKcr(0, 5, 200, 100), 0.5);
    EXPECT_DOUBLE_EQ(crackFactorKcr(2, 0, 200, 100), 2.5 / 3.5);
    EXPECT_DOUBLE_EQ(crackFactorKcr(1, 2, 200, 100), 0.67);
    EXPECT_DOUBLE_EQ(crackFactorKcr(4, 1, 200, 100), 1.0);
}

TEST(CltSection, IncrementAboveOne)
{
    int v[] = {-3, 0, 1, 2, 7};
    const int expected[] = {-3, 0, 1, 3, 8};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(incrementAboveOne(&v[i]), expected[i]);
    EXPECT_EQ(incrementAboveOne(nullptr), 0);
}
