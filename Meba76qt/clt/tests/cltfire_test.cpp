// Effective charring depth and residual layup, worked out by hand with beta = 0.65 mm/min and
// d_0 = 7 mm.
#include "Meba76qt/clt/cltfire.h"
#include "Meba76qt/clt/cltsection.h"

#include "cltfixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double beta = 0.65;

KOLP_AUFBAU layup(const std::vector<LayerSpec> &layers, int adhesive = 0)
{
    KOLP_AUFBAU a = makeLayup(layers);
    a.klebstoff_temp = adhesive;
    a.beta_n = beta;
    return a;
}

}  // namespace

TEST(CltFire, UnprotectedLayers)
{
    // 40/20/40 at 30 min: layer 0 chars 19.5 mm and holds; k_0 = 1: 26.5 mm.
    const KOLP_AUFBAU a = layup({{40, 0}, {20, 1}, {40, 0}});
    EXPECT_NEAR(cltEffectiveCharDepth(&a, 0, 30, 0, 0, 1, 2, beta), 26.5, 1e-12);
    // 30/30/30 at 90 min: layer 0 burns through after 46.15 min; layer 1 chars 25 mm at 1.3 and
    // 5 mm at 0.65 (26.92 min); layer 2 1.3 * 16.92 = 22.0 mm: d_char 82.0, d_ef 89.0.
    const KOLP_AUFBAU b = layup({{30, 0}, {30, 1}, {30, 0}});
    EXPECT_NEAR(cltEffectiveCharDepth(&b, 0, 90, 0, 0, 1, 2, beta), 89.0, 1e-9);
    // Mode 1 on a symmetric layup gives the same; the layup's rate stands in for a negative beta.
    EXPECT_NEAR(cltEffectiveCharDepth(&b, 1, 90, 0, 0, 1, 2, -1), 89.0, 1e-9);
    EXPECT_NEAR(cltEffectiveCharDepthSimple(&b, 0, 90, 0, 0, 1, 2), 89.0, 1e-9);
    // Mode 1 on 20/20/60 chars the 60 mm layer first: beta t = 58.5 mm at 90 min.
    const KOLP_AUFBAU c = layup({{20, 0}, {20, 1}, {60, 0}});
    EXPECT_NEAR(cltEffectiveCharDepth(&c, 1, 90, 0, 0, 1, 2, beta), 58.5 + 7, 1e-9);
    // A 25 mm layer that burns through chars whole: 25 mm at 0.65 = 38.46 min; the next layer at
    // 1.3 for the remaining 1.54 min = 2.0 mm.
    const KOLP_AUFBAU d = layup({{25, 0}, {40, 1}, {25, 0}});
    EXPECT_NEAR(cltEffectiveCharDepth(&d, 0, 40, 0, 0, 1, 2, beta), 25 + 1.3 * (40 - 25 / 0.65) + 7,
                1e-9);
    // With a fire-resistant adhesive every layer chars at beta: beta t.
    const KOLP_AUFBAU e = layup({{30, 0}, {30, 1}, {30, 0}}, 1);
    EXPECT_NEAR(cltEffectiveCharDepth(&e, 0, 90, 0, 0, 1, 2, beta), 0.65 * 90 + 7, 1e-9);
    // Below 20 minutes k_0 = t/20.
    EXPECT_NEAR(cltEffectiveCharDepth(&a, 0, 10, 0, 0, 1, 2, beta), 6.5 + 7 * 0.5, 1e-12);
    // No layers: nothing chars.
    const KOLP_AUFBAU none = layup({});
    EXPECT_NEAR(cltEffectiveCharDepth(&none, 0, 60, 0, 0, 1, 2, beta), 7.0, 1e-12);
    EXPECT_NEAR(cltEffectiveCharDepth(nullptr, 0, 60, 0, 0, 1, 2, beta), 7.0, 1e-12);
    // A layup whose whole thickness chars: d_char is the thickness.
    const KOLP_AUFBAU thin = layup({{10, 0}, {10, 1}, {10, 0}});
    EXPECT_NEAR(cltEffectiveCharDepth(&thin, 0, 120, 0, 0, 1, 2, beta), 30 + 7, 1e-9);
}

TEST(CltFire, ProtectedLayers)
{
    const KOLP_AUFBAU thick = layup({{100, 0}, {20, 1}, {100, 0}});
    // Protection failing when charring starts (t_ch = t_f = 20): 25 mm at 1.3 up to
    // 20 + 25/1.3, then 0.65 until 60: d_char = 25 + 0.65 (60 - 39.23) = 38.5; k_0 = 1.
    EXPECT_NEAR(cltEffectiveCharDepth(&thick, 0, 60, 20, 20, 1, 2, beta),
                25 + 0.65 * (60 - 20 - 25 / 1.3) + 7, 1e-9);
    // Charring behind the protection (t_ch = 20, t_f = 30, k2 = 1, k3 = 2): 6.5 mm by 30 min,
    // 18.5 mm at 1.3 until 44.23, then 0.65: d_char = 25 + 0.65 (60 - 44.23).
    const double tEnd = 30 + (25 - 0.65 * 10) / 1.3;
    EXPECT_NEAR(cltEffectiveCharDepth(&thick, 0, 60, 30, 20, 1, 2, beta),
                25 + 0.65 * (60 - tEnd) + 7, 1e-9);
    // The fire ends during a phase: each phase chars only until t. At 40 min, before the
    // 25 mm are reached behind the failed protection: 6.5 + 1.3 * 10; at 25 min, while the
    // protection holds: 0.65 * 5; failing at the start, at 30 min: 1.3 * 10.
    EXPECT_NEAR(cltEffectiveCharDepth(&thick, 0, 40, 30, 20, 1, 2, beta), 6.5 + 13 + 7, 1e-9);
    EXPECT_NEAR(cltEffectiveCharDepth(&thick, 0, 25, 30, 20, 1, 2, beta), 3.25 + 7, 1e-9);
    EXPECT_NEAR(cltEffectiveCharDepth(&thick, 0, 30, 20, 20, 1, 2, beta), 13 + 7, 1e-9);
    // A thin first layer burns through in the fast phase, the next one takes the rest of it:
    // 10 mm at 1.3 by 27.69 min, then 1.3 (40 - 27.69) = 16.0 mm of layer 1 at 40 min.
    const KOLP_AUFBAU thin = layup({{10, 0}, {100, 1}, {10, 0}});
    EXPECT_NEAR(cltEffectiveCharDepth(&thin, 0, 40, 20, 20, 1, 2, beta), 1.3 * 20 + 7, 1e-9);
    // Protected surface with t_ch = 30 at 25 min: k_0 = 25/30, nothing charred yet.
    EXPECT_NEAR(cltEffectiveCharDepth(&thick, 0, 25, 30, 30, 1, 2, beta), 7 * 25.0 / 30, 1e-12);
    // The simple variant chars the layers the same way.
    EXPECT_NEAR(cltEffectiveCharDepthSimple(&thick, 0, 60, 30, 20, 1, 2),
                cltEffectiveCharDepth(&thick, 0, 60, 30, 20, 1, 2, beta), 1e-12);
}

TEST(CltFire, SolidMember)
{
    const KOLP_AUFBAU a = layup({{40, 0}, {20, 1}, {40, 0}});
    EXPECT_NEAR(cltEffectiveCharDepth(&a, 2, 30, 0, 0, 1, 2, beta), 26.5, 1e-12);
    EXPECT_NEAR(cltEffectiveCharDepth(&a, 3, 10, 0, 0, 1, 2, beta), 10.0, 1e-12);
    // Protected, charring in phases bounded by t (k_0 = 1 from t = 20 on):
    // t_f = t_ch = 20, t = 60: t_a = min(40, 20 + 25/1.3) = 39.23; 25 + 0.65 (60 - 39.23) = 38.5,
    // d_ef 45.5.
    EXPECT_NEAR(cltEffectiveCharDepth(&a, 2, 60, 20, 20, 1, 2, beta), 45.5, 1e-9);
    // t_f 30, t_ch 20, k2 1: t_a = 30 + (25 - 6.5)/1.3 = 44.23; 6.5 + 18.5 + 0.65 * 15.77 =
    // 35.25, d_ef 42.25; ended at t = 40 during the fast phase: 6.5 + 13 = 19.5, d_ef 26.5.
    EXPECT_NEAR(cltEffectiveCharDepth(&a, 2, 60, 30, 20, 1, 2, beta), 42.25, 1e-9);
    EXPECT_NEAR(cltEffectiveCharDepth(&a, 3, 40, 30, 20, 1, 2, beta), 26.5, 1e-9);
    // A protection failing at the start of charring doubles the rate whatever k3 the caller
    // gives, as in the layers: t_f = t_ch = 30, t = 90: t_a = 30 + 25/1.3 = 49.23; 25 + 0.65 *
    // 40.77 = 51.5, d_ef 58.5.
    EXPECT_NEAR(cltEffectiveCharDepth(&a, 2, 90, 30, 30, 1, 3, beta), 58.5, 1e-9);
    // The simple variant takes the given k3 there: at 60 min with k3 = 2, t_a = min(60, 49.23);
    // 25 + 0.65 (60 - 49.23) = 32.0, d_ef 39.0; with k3 = 2.5, t_a = 30 + 25/1.625 = 45.38,
    // 25 + 0.65 * 14.62 = 34.5, d_ef 41.5.
    EXPECT_NEAR(cltEffectiveCharDepthSimple(&a, 2, 60, 30, 30, 1, 2), 39.0, 1e-9);
    EXPECT_NEAR(cltEffectiveCharDepthSimple(&a, 2, 60, 30, 30, 1, 2.5), 41.5, 1e-9);
    EXPECT_NEAR(cltEffectiveCharDepthSimple(&a, 2, 30, 0, 0, 1, 2), 26.5, 1e-12);
}

TEST(CltFire, ResidualLayup)
{
    AnnexScope annex(true);
    KOLP_AUFBAU a = layup({{40, 0}, {20, 1}, {40, 0}});
    a.G_R = 50000;
    cltSectionValues(&a);
    KOLP_AUFBAU r;
    // 50 mm from the face of layer 0: layer 0 gone, the middle layer keeps 10 mm.
    cltFireResidualLayup(&r, &a, 0, 50, 0);
    ASSERT_EQ(r.anz_schichten, 2);
    EXPECT_DOUBLE_EQ(r.schicht[0].d, 10.0);
    EXPECT_EQ(r.schicht[0].richtung, 1);
    EXPECT_DOUBLE_EQ(r.schicht[1].d, 40.0);
    EXPECT_DOUBLE_EQ(r.d_gesamt, 50.0);
    EXPECT_DOUBLE_EQ(r.d_x, 40.0);
    EXPECT_DOUBLE_EQ(r.d_y, 10.0);
    EXPECT_DOUBLE_EQ(r.z_s_x, 30.0);
    EXPECT_DOUBLE_EQ(r.schicht[1].z, 0.0);
    EXPECT_DOUBLE_EQ(r.schicht[0].E, 11.0e6);  // material values kept
    EXPECT_DOUBLE_EQ(r.GA, 0.25 * 690 * 50);
    EXPECT_NEAR(r.kappa_x / referenceShearCorrection(r, 0), 1.0, 1e-9);
    // From both faces, in place: 45 from the top and 30 from the bottom leave 15 and 10.
    KOLP_AUFBAU b = a;
    cltFireResidualLayup(&b, &b, 0, 45, 30);
    ASSERT_EQ(b.anz_schichten, 2);
    EXPECT_DOUBLE_EQ(b.schicht[0].d, 15.0);
    EXPECT_DOUBLE_EQ(b.schicht[1].d, 10.0);
    // Positions from the y centroid with key 1: the y layer's centre is the reference.
    cltFireResidualLayup(&r, &a, 1, 0, 0);
    EXPECT_DOUBLE_EQ(r.schicht[1].z, 0.0);
    EXPECT_DOUBLE_EQ(r.schicht[0].z, 30.0);
    // Nothing charred: the same layup with its values recomputed.
    cltFireResidualLayup(&r, &a, 0, 0, 0);
    EXPECT_EQ(r.anz_schichten, 3);
    EXPECT_DOUBLE_EQ(r.kappa_x, a.kappa_x);
    EXPECT_DOUBLE_EQ(r.schicht[2].S_x_unten, a.schicht[2].S_x_unten);
    // Charred through: no layers, zero sums.
    cltFireResidualLayup(&r, &a, 0, 80, 30);
    EXPECT_EQ(r.anz_schichten, 0);
    EXPECT_EQ(r.d_gesamt, 0.0);
    EXPECT_EQ(r.GA, 0.0);
    EXPECT_TRUE(std::isnan(r.kappa_x));
    EXPECT_EQ(cltFireResidualLayup(nullptr, &a, 0, 1, 1), nullptr);
}

// The depth of a panel face as the fire check and the settings dialog take it, on 100/20/100 at
// 60 min with beta = 0.65 (layer 0 never burns through):
// - not exposed: 0, whatever else is set;
// - entered: the entered depth, not the computed one;
// - boarded with t_ch = 20 and its own t_f = 30, k2 = 1, k3 = 2: 6.5 mm by 30 min, 18.5 mm at
//   1.3 until t_a = 30 + 18.5/1.3 = 44.23, then 0.65 (60 - 44.23) = 10.25: d_ef 42.25;
// - the same without its own t_f: the board fails at t_ch = 20 (the typed t_f 30 is not used):
//   25 mm at 1.3 until 39.23, 0.65 (60 - 39.23) = 13.5: d_ef 45.5;
// - not boarded: 0.65 x 60 = 39 mm in layer 0, d_ef 46.0 (t_ch and t_f not used);
// - k3 = 1.5 behind the board: t_a = 30 + 18.5/0.975 = 48.97, d_char = 25 + 0.65 (60 - 48.97)
//   = 32.17, d_ef 39.17.
TEST(CltFire, FaceDepthAsTheCheckTakesIt)
{
    const KOLP_AUFBAU a = layup({{100, 0}, {20, 1}, {100, 0}});
    struct Case {
        CltFireFace face;
        double dEf;
        const char *what;
    };
    const double tA15 = 30 + 18.5 / (1.5 * beta);
    const Case cases[] = {
        {{0, 1, 20, 30, 1, 1.0, 2.0, 1, 33.3}, 0.0, "not exposed"},
        {{1, 1, 20, 30, 1, 1.0, 2.0, 1, 33.3}, 33.3, "entered"},
        {{1, 1, 20, 30, 1, 1.0, 2.0, 0, 33.3}, 25 + 0.65 * (60 - (30 + 18.5 / 1.3)) + 7,
         "own t_f"},
        {{1, 1, 20, 30, 0, 1.0, 2.0, 0, 33.3}, 25 + 0.65 * (60 - 20 - 25 / 1.3) + 7,
         "t_f = t_ch"},
        {{1, 0, 20, 30, 1, 1.0, 2.0, 0, 0.0}, 0.65 * 60 + 7, "not boarded"},
        {{1, 1, 20, 30, 1, 1.0, 1.5, 0, 0.0}, 25 + 0.65 * (60 - tA15) + 7, "k3 1.5"},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(cltFaceCharDepth(&a, CLT_FIRE_FACE_TOP, 60, c.face, beta), c.dEf, 1e-9)
            << c.what;
    // The computed depth whatever was entered: the entered face computes as the one of its own
    // t_f (42.25 mm); a face not exposed stays 0.
    EXPECT_NEAR(cltFaceComputedCharDepth(&a, CLT_FIRE_FACE_TOP, 60, cases[1].face, beta),
                cases[2].dEf, 1e-9);
    EXPECT_EQ(cltFaceComputedCharDepth(&a, CLT_FIRE_FACE_TOP, 60, cases[0].face, beta), 0.0);
    // A negative rate takes the layup's: the same as the given 0.65.
    EXPECT_NEAR(cltFaceCharDepth(&a, CLT_FIRE_FACE_BOTTOM, 60, cases[4].face, -1.0), 46.0, 1e-9);
}
