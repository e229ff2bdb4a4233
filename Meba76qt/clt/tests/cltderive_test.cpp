// Store and derivation of catalogue types with a test line: layer description, product
// constants, layer rule before the centroid, derived values after the thickness sums.
#include "Meba76qt/clt/cltderive.h"
#include "Meba76qt/clt/cltsection.h"

#include "cltfixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void twelveThousand(const KOLP_AUFBAU *a, KOLP_SCHICHT *s)
{
    (void)a;
    s->E = 12.0e6;
    s->f_m *= 1.075;
}

void derivedShear(KOLP_AUFBAU *a)
{
    a->f_v = a->d_x / a->d_gesamt;  // sees the thickness sums
}

void finalRule(KOLP_AUFBAU *a)
{
    a->b_x = a->kappa_x;  // runs after the shear correction factors
}

}  // namespace

TEST(CltDerive, ParsesLayerDescriptions)
{
    KOLP_AUFBAU a{};
    EXPECT_EQ(cltParseLayers(&a, "23.3x 31.2y:m13 100/3x:g9:f0 0x:g0:f0"), 4);
    EXPECT_EQ(a.anz_schichten, 4);
    EXPECT_EQ(a.schicht[0].d, 23.3);  // the nearest double, as the literal
    EXPECT_EQ(a.schicht[0].richtung, 0);
    EXPECT_EQ(a.schicht[1].material, 13);
    EXPECT_EQ(a.schicht[1].guete, 5);
    EXPECT_EQ(a.schicht[1].richtung, 1);
    EXPECT_EQ(a.schicht[2].d, 100.0 / 3.0);
    EXPECT_EQ(a.schicht[2].guete, 9);
    EXPECT_EQ(a.schicht[2].faktor, 0.0);
    EXPECT_EQ(a.schicht[3].d, 0.0);
    EXPECT_EQ(a.schicht[3].guete, 0);
    EXPECT_EQ(a.schicht[0].faktor, 1.0);
    EXPECT_EQ(a.schicht[0].material, 0);
    // A malformed token ends the description.
    EXPECT_EQ(cltParseLayers(&a, "20x 20q 20x"), 1);
}

TEST(CltDerive, CompletesATypeInOrder)
{
    AnnexScope annex(true);
    CLT_LINE_DEF def = {};
    def.index = 5;
    def.klebstoff_temp = 1;
    def.beta_n = 0.7;
    def.layerRule = twelveThousand;
    def.derived = derivedShear;
    def.final = finalRule;
    KOLP_AUFBAU a{};
    cltParseLayers(&a, "40x 20y 40x");
    cltDeriveLayup(&a, &def);
    EXPECT_EQ(a.klebstoff_temp, 1);
    EXPECT_DOUBLE_EQ(a.beta_n, 0.7);
    EXPECT_DOUBLE_EQ(a.G_R, 50000.0);
    EXPECT_DOUBLE_EQ(a.schicht[0].E, 12.0e6);
    EXPECT_DOUBLE_EQ(a.schicht[0].f_m, 24000.0 * 1.075);
    EXPECT_DOUBLE_EQ(a.schicht[1].G, 690000.0);
    EXPECT_DOUBLE_EQ(a.GA, 0.25 * 690.0 * 100);
    EXPECT_DOUBLE_EQ(a.d_gesamt, 100.0);
    EXPECT_DOUBLE_EQ(a.f_v, 0.8);
    // The overridden E reaches the static moments: S_x_unten(0) = -0.0012 E'.
    EXPECT_NEAR(a.schicht[0].S_x_unten, -0.0012 * 12000.0, 1e-12);
    // The catalogue stores the shear correction factor, here against its definition with the
    // overridden E = 12000 of every layer.
    EXPECT_NEAR(a.kappa_x / referenceShearCorrection(a, 0), 1.0, 1e-9);
    EXPECT_DOUBLE_EQ(a.kappa_x, cltDerivedShearCorrection(&a, 0));
    EXPECT_DOUBLE_EQ(a.b_x, a.kappa_x);
}
