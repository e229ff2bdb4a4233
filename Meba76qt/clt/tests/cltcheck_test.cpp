// Direction section values and layer stresses of a 40/20/40 layup of C24 (E 11000, G 690
// N/mm2, f_m 24, f_v 4.0 under the annex), worked out by hand: per metre EI = 2 * 11e6 *
// (0.04^3/12 + 0.04 * 0.03^2) = 909.33 kNm2.
#include "Meba76qt/clt/cltcheck.h"
#include "Meba76qt/clt/cltcatalog.h"

#include "cltfixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

KOLP_AUFBAU layup404()
{
    KOLP_AUFBAU a = makeLayup({{40, 0}, {20, 1}, {40, 0}});
    a.G_R = 50000;
    a.f_r = 1.0;
    cltSectionValues(&a);
    return a;
}

const double EI = 2 * 11.0e6 * (0.000064 / 12 + 0.04 * 0.0009);

}  // namespace

TEST(CltCheck, BendingStressesOfASymmetricLayup)
{
    AnnexScope annex(true);
    const KOLP_AUFBAU a = layup404();
    KOLP_DIRECTION_VALUES r;
    // M = 10 kNm/m, service class 1, class "mittel": kmod 0.8, gamma_M 1.3.
    ASSERT_EQ(cltDirectionSectionValues(&a, 150, 1000, 0, 1, 2, 1.0, 1.0, 1.3, 10, 0, 0, 0, &r), 1);
    EXPECT_NEAR(r.bendingStiffness, EI, 1e-9);
    EXPECT_DOUBLE_EQ(r.meanE, 11.0e6);
    EXPECT_DOUBLE_EQ(r.meanG, 690000.0);
    // sigma = M z E / EI: at z = 50 mm 10 * 0.05 * 11000 / 909.33 = 6.048 N/mm2.
    const double top = 10 * 0.05 * 11000 / EI;
    EXPECT_NEAR(r.layerChecks[0].sigma[2], top, 1e-12);
    EXPECT_NEAR(r.layerChecks[0].sigma[0], top / 5, 1e-12);  // z = 10
    EXPECT_NEAR(r.layerChecks[2].sigma[0], -top, 1e-12);
    EXPECT_NEAR(r.layerChecks[2].sigma[2], -top / 5, 1e-12);
    for (double s : r.layerChecks[1].sigma)
        EXPECT_EQ(s, 0.0);
    EXPECT_NEAR(r.sigmaMax, top, 1e-12);
    EXPECT_NEAR(r.sigmaMin, -top, 1e-12);
    const double fmd = 24 * 0.8 / 1.3;
    EXPECT_NEAR(r.etaSigma, top / fmd, 1e-12);
    EXPECT_EQ(r.sigmaLayer, 0);  // layer 2 only equals the maximum
    EXPECT_EQ(r.tauLayer, -1);
    EXPECT_EQ(r.etaTau, 0.0);
    EXPECT_NEAR(r.etaMax, top / fmd, 1e-12);
    EXPECT_EQ(r.layerCount, 3);
    EXPECT_EQ(r.direction, 0);
    // Direction y: only the middle layer carries normal stress, with its own EI.
    ASSERT_EQ(cltDirectionSectionValues(&a, 150, 1000, 1, 1, 2, 1.0, 1.0, 1.3, 1, 0, 0, 0, &r), 1);
    const double EIy = 11.0e6 * 0.000008 / 12;
    EXPECT_NEAR(r.layerChecks[1].sigma[2], 1 * 0.01 * 11000 / EIy, 1e-9);
    EXPECT_EQ(r.layerChecks[0].sigma[2], 0.0);
    EXPECT_EQ(r.sigmaLayer, 1);
}

TEST(CltCheck, NormalForceShearAndTwisting)
{
    AnnexScope annex(true);
    const KOLP_AUFBAU a = layup404();
    KOLP_DIRECTION_VALUES r;
    // N = 100 kN/m on d_x = 80 mm: 1.25 N/mm2 in the x layers.
    ASSERT_EQ(cltDirectionSectionValues(&a, 150, 1000, 0, 1, 2, 1.0, 1.0, 1.3, 0, 100, 0, 0, &r), 1);
    EXPECT_DOUBLE_EQ(r.sigmaN, 1.25);
    EXPECT_DOUBLE_EQ(r.layerChecks[2].sigma[1], 1.25);
    EXPECT_EQ(r.layerChecks[1].sigma[1], 0.0);
    // V = 20 kN/m without twisting: tau = V S / EI; S = 0 at the outer faces, 0.0012 E' at the
    // centroid: 20 * 13.2 / 909.33 = 0.2903 N/mm2 against the rolling shear 1.0 * 0.8 / 1.3.
    ASSERT_EQ(cltDirectionSectionValues(&a, 150, 1000, 0, 1, 2, 1.0, 1.0, 1.3, 0, 0, 20, 0, &r), 1);
    const double tauMid = 20 * 13.2 / EI;
    EXPECT_NEAR(r.layerChecks[0].tau[2], 0.0, 1e-15);
    EXPECT_NEAR(r.layerChecks[2].tau[0], 0.0, 1e-12);
    EXPECT_NEAR(r.layerChecks[1].tau[1], tauMid, 1e-12);
    EXPECT_NEAR(r.layerChecks[0].tau[0], tauMid, 1e-12);
    EXPECT_NEAR(r.tauMax, tauMid, 1e-12);
    EXPECT_NEAR(r.etaTau, tauMid / (1.0 * 0.8 / 1.3), 1e-12);
    EXPECT_EQ(r.tauLayer, 1);
    EXPECT_NEAR(r.layerChecks[1].eta[1], r.layerChecks[1].etaTau[1], 0);
}

// An asymmetric layup 40x/10y/10x (all C24): the x centroid lies 27 mm below the top face, inside
// layer 0 between its middle (20) and its lower face (40). Per mm of width I = 40^3/12 + 40 * 7^2
// + 10^3/12 + 10 * 28^2 = 15216.67 mm4; the static moment peaks there with 27^2 / 2 = 364.5 mm3,
// above the middle's 20 * 17 = 340 and the lower face's 40 * 7 = 280: V = 10 kN/m gives
// tau = 10 * 364.5 / 15216.67 = 0.2395 N/mm2 (the three points alone 0.2234, 7 % low). A strong
// cross layer (f_R 10) leaves the governing shear in layer 0: f_v,d = 4.0 * 0.8 / 1.3.
TEST(CltCheck, ShearPeakAtACentroidInsideALayer)
{
    AnnexScope annex(true);
    KOLP_AUFBAU a = makeLayup({{40, 0}, {10, 1}, {10, 0}});
    a.G_R = 50000;
    a.f_r = 10.0;
    cltSectionValues(&a);
    ASSERT_NEAR(a.schicht[0].z, 7.0, 1e-9);  // layer 0 spans z = -13 to 27
    const double I = 40.0 * 40 * 40 / 12 + 40 * 49 + 1000.0 / 12 + 10 * 784;
    KOLP_DIRECTION_VALUES r;
    ASSERT_EQ(cltDirectionSectionValues(&a, 150, 1000, 0, 1, 2, 1.0, 1.0, 1.3, 0, 0, 10, 0, &r), 1);
    EXPECT_NEAR(r.layerChecks[0].tau[1], 10 * 340 / I, 1e-9);
    EXPECT_NEAR(r.layerChecks[0].tau[0], 10 * 280 / I, 1e-9);
    EXPECT_NEAR(r.tauMax, 10 * 364.5 / I, 1e-9);
    EXPECT_NEAR(r.etaTau, 10 * 364.5 / I / (4.0 * 0.8 / 1.3), 1e-9);
    EXPECT_EQ(r.tauLayer, 0);
    // The symmetric layup keeps its peak at the middle of the centre layer: nothing added.
    const KOLP_AUFBAU sym = layup404();
    ASSERT_EQ(cltDirectionSectionValues(&sym, 150, 1000, 0, 1, 2, 1.0, 1.0, 1.3, 0, 0, 20, 0, &r), 1);
    EXPECT_NEAR(r.tauMax, 20 * 13.2 / EI, 1e-12);
}

// Twisting alone (mxy = 5 kNm/m, V = 0, kmod 0.8, gamma_M 1.3), by hand: D = d^3/12 G_m / 1000
// red [N mm/mm] with red = 1 / (1 + 5.34 (t_max/a)^1.33) (three groups); mxy = 5000 N mm/mm, so
// tau = 5000 (G_i / G_m) z / (d^3/12 red) = 5 * 690000 z / D.
TEST(CltCheck, TwistingReachesTheShearCheck)
{
    AnnexScope annex(true);
    KOLP_DIRECTION_VALUES r;
    // 40x 20y 40x of C24, a = 150: red 0.520666, D = 1e6/12 * 690 * red = 2.99383e7; tau at
    // z = 50 is 5.7619 and at z = 10 1.15237 N/mm2; the outer face governs against f_v,d = 4.0 *
    // 0.8 / 1.3: etaTau 2.3408.
    const KOLP_AUFBAU a = layup404();
    double c = 0, q = 0;
    EXPECT_NEAR(cltTorsionReduction(&a, 40, 150, &c, &q), 0.520666, 1e-6);
    EXPECT_NEAR(cltTorsionalStiffness(&a, 150, nullptr, nullptr), 2.99383e7, 50);
    ASSERT_EQ(cltDirectionSectionValues(&a, 150, 1000, 0, 1, 2, 1.0, 1.0, 1.3, 0, 0, 0, 5, &r), 1);
    EXPECT_NEAR(r.torsionalStiffness, 2.99383e7, 50);
    EXPECT_DOUBLE_EQ(r.torsionCoefficient, 0.89);
    EXPECT_DOUBLE_EQ(r.torsionExponent, 1.33);
    EXPECT_NEAR(r.layerChecks[0].tau[2], 5.7619, 1e-4);   // z = 50
    EXPECT_NEAR(r.layerChecks[0].tau[0], 1.15237, 1e-5);  // z = 10
    EXPECT_NEAR(r.layerChecks[1].tau[2], 1.15237, 1e-5);  // z = 10, cross layer
    EXPECT_NEAR(r.layerChecks[2].tau[0], -5.7619, 1e-4);  // z = -50
    EXPECT_NEAR(r.tauMax, 5.7619, 1e-4);
    EXPECT_NEAR(r.etaTau, 2.3408, 1e-4);
    EXPECT_EQ(r.tauLayer, 0);

    // "KLH 3s 100 DQ" (30x 40y 30x, G 690, f_R 1.2), a = 185: red 0.589437, D 3.38926e7; tau at
    // z = 50 is 5.0896, at z = 20 (the cross layer's face) 2.0358 against f_R,d = 1.2 * 0.8 /
    // 1.3 = 0.73846: etaTau 2.757 in the cross layer.
    fillCltLineKlhDq();
    const KOLP_HERSTELLER *klhDq = cltProductTable[7];
    const KOLP_AUFBAU *klh = nullptr;
    for (int j = 0; j < klhDq->anz_typen; ++j)
        if (std::strcmp(klhDq->typen[j].name, "KLH 3s 100 DQ") == 0)
            klh = &klhDq->typen[j];
    ASSERT_NE(klh, nullptr);
    EXPECT_NEAR(cltTorsionReduction(klh, 40, 185, nullptr, nullptr), 0.589437, 1e-6);
    ASSERT_EQ(cltDirectionSectionValues(klh, 185, 1000, 0, 1, 2, 1.0, 1.0, 1.3, 0, 0, 0, 5, &r), 1);
    EXPECT_NEAR(r.torsionalStiffness, 3.38926e7, 50);
    EXPECT_NEAR(r.layerChecks[0].tau[2], 5.0896, 1e-4);
    EXPECT_NEAR(r.layerChecks[1].tau[2], 2.0358, 1e-4);
    EXPECT_NEAR(r.layerChecks[1].fvd, 0.73846, 1e-5);
    EXPECT_NEAR(r.layerChecks[1].etaTau[2], 2.757, 5e-4);
    EXPECT_NEAR(r.etaTau, 2.757, 5e-4);
    EXPECT_EQ(r.tauLayer, 1);
    EXPECT_NEAR(r.etaMax, r.etaTau, 0);
}

TEST(CltCheck, OtherDirectionsClassEightAndFailures)
{
    AnnexScope annex(true);
    // A layer of orientation 2 and direction 2: normal stresses, no shear values. Its EI is
    // 11e6 * 0.02^3/12 and its faces lie 10 mm from the centroid.
    KOLP_AUFBAU odd = makeLayup({{40, 0}, {20, 2}, {40, 0}});
    cltSectionValues(&odd);
    KOLP_DIRECTION_VALUES r;
    ASSERT_EQ(cltDirectionSectionValues(&odd, 150, 1000, 2, 1, 2, 1.0, 1.0, 1.3, 1, 0, 20, 5, &r), 1);
    EXPECT_NEAR(r.layerChecks[1].sigma[2], 1 * 0.01 * 11000 / (11.0e6 * 0.000008 / 12), 1e-9);
    EXPECT_EQ(r.sigmaLayer, 1);
    EXPECT_EQ(r.etaTau, 0.0);
    EXPECT_EQ(r.tauMax, 0.0);
    EXPECT_EQ(r.tauLayer, -1);
    for (const KOLP_LAYER_CHECK &c : r.layerChecks)
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(c.tau[p], 0.0);
    // Load-duration class 8: the given kmod in every layer.
    const KOLP_AUFBAU a = layup404();
    ASSERT_EQ(cltDirectionSectionValues(&a, 150, 1000, 0, 1, 8, 1.15, 0.7, 1.0, 10, 0, 0, 0, &r), 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(r.layerChecks[i].kmod, 0.7);
    EXPECT_DOUBLE_EQ(r.layerChecks[0].fmd, 24 * 1.15 * 0.7);
    // No layer of the direction: 0 and 99.9.
    KOLP_AUFBAU xOnly = makeLayup({{40, 0}});
    cltSectionValues(&xOnly);
    EXPECT_EQ(cltDirectionSectionValues(&xOnly, 150, 1000, 1, 1, 2, 1, 1, 1.3, 10, 0, 0, 0, &r), 0);
    EXPECT_EQ(r.etaSigma, 99.9);
    EXPECT_EQ(r.etaTau, 99.9);
    EXPECT_EQ(r.meanE, -1.0);
    const KOLP_AUFBAU empty = makeLayup({});
    EXPECT_EQ(cltDirectionSectionValues(&empty, 150, 1000, 0, 1, 2, 1, 1, 1.3, 10, 0, 0, 0, &r), 0);
    EXPECT_TRUE(std::isnan(r.meanG));
    EXPECT_EQ(r.bendingStiffness, 0.0);
    EXPECT_EQ(cltDirectionSectionValues(nullptr, 150, 1000, 0, 1, 2, 1, 1, 1.3, 1, 0, 0, 0, &r), 0);
    EXPECT_EQ(cltDirectionSectionValues(&a, 150, 1000, 0, 1, 2, 1, 1, 1.3, 1, 0, 0, 0, nullptr), 0);
}

TEST(CltCheck, ReducedVariants)
{
    AnnexScope annex(true);
    const KOLP_AUFBAU a = layup404();
    KOLP_DIRECTION_VALUES full, r;
    cltDirectionSectionValues(&a, 150, 1000, 0, 1, 2, 1.0, 1.0, 1.3, 10, 0, 20, 0, &full);
    // Bending only: the same normal stresses, no shear, the second value only stored.
    ASSERT_EQ(cltDirectionBendingValues(&a, 1000, 0, 1, 2, 1.0, 1.0, 1.3, 10, 100, &r), 1);
    EXPECT_EQ(r.normalForce, 100.0);
    EXPECT_EQ(r.sigmaN, 0.0);
    EXPECT_DOUBLE_EQ(r.etaSigma, full.etaSigma);
    EXPECT_EQ(r.etaTau, 0.0);
    EXPECT_EQ(r.layerChecks[1].tau[1], 0.0);
    // Shear only: its maxima are the shear maxima.
    ASSERT_EQ(cltDirectionShearValues(&a, 150, 1000, 0, 1, 2, 1.0, 1.0, 1.3, 20, 0, &r), 1);
    EXPECT_EQ(r.etaSigma, 0.0);
    EXPECT_DOUBLE_EQ(r.etaTau, full.etaTau);
    EXPECT_DOUBLE_EQ(r.etaMax, full.etaTau);
    EXPECT_DOUBLE_EQ(r.meanG, 690000.0);
    // Bending and shear: both, and the strip's shear stiffness b S / 1000.
    ASSERT_EQ(cltDirectionBendingShearValues(&a, 1000, 0, 1, 2, 1.0, 1.0, 1.3, 10, 0, 20, &r), 1);
    EXPECT_DOUBLE_EQ(r.etaMax, full.etaMax);
    EXPECT_DOUBLE_EQ(r.shearStiffness, cltShearStiffness(&a, 0));
    KOLP_AUFBAU xOnly = makeLayup({{40, 0}});
    cltSectionValues(&xOnly);
    EXPECT_EQ(cltDirectionBendingShearValues(&xOnly, 1000, 1, 1, 2, 1, 1, 1.3, 10, 0, 20, &r), 0);
    EXPECT_EQ(r.meanE, -1.0);
    EXPECT_EQ(r.etaSigma, 99.9);
    EXPECT_EQ(r.etaTau, 99.9);
    EXPECT_EQ(r.etaMax, 99.9);
}

// Bending in y of asymmetric layups with one y layer (all C24, G_R 50 N/mm2, class "mittel":
// k_mod 0.8, gamma_M 1.3): the layer bends about its own centre, so by hand
//   sigma = M z / I_y with I_y = t^3/12 and z = +-t/2 at its faces: M 6/t^2 (M in N mm/mm);
//   tau = V S / I_y, S = 0 at both faces of the layer and at every free face, t^2/8 in its middle:
//   tau_max = 1.5 V / t (V in N/mm).
// 30x/40y/20x with the strip's m_y = 2.85 kN/m2 * (3 m)^2 / 8 = 3.20625 kNm/m:
//   sigma = 3206.25 * 6 / 1600 = 12.023 N/mm2, U = 12.023 / (24 * 0.8 / 1.3) = 0.8141;
// 60x/20y/20x with a quarter of it, 0.8015625 kNm/m: 801.5625 * 6 / 400 = 12.023 N/mm2.
// V_y = 20 kN/m gives 1.5 * 20 / 40 = 0.75 and 1.5 * 20 / 20 = 1.5 N/mm2 in the middle of the
// y layer against f_v,d = 4.0 * 0.8 / 1.3.
TEST(CltCheck, AsymmetricLayupsBendInYAboutTheYLayers)
{
    AnnexScope annex(true);
    const struct Case {
        std::vector<LayerSpec> layers;
        double M, t;
    } cases[] = {
        {{{30, 0}, {40, 1}, {20, 0}}, 3.20625, 40},
        {{{60, 0}, {20, 1}, {20, 0}}, 3.20625 / 4, 20},
        {{{40, 0}, {20, 1}, {40, 0}}, 1.0, 20},  // symmetric: as before
    };
    const double fmd = 24 * 0.8 / 1.3, fvd = 4.0 * 0.8 / 1.3;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.t + c.M);
        KOLP_AUFBAU a = makeLayup(c.layers);
        a.G_R = 50000;
        a.f_r = 1.0;
        cltSectionValues(&a);
        const double sigma = c.M * 1000 * 6 / (c.t * c.t);
        const double tauMax = 1.5 * 20 / c.t;
        KOLP_DIRECTION_VALUES r;
        ASSERT_EQ(cltDirectionSectionValues(&a, 150, 1000, 1, 1, 2, 1.0, 1.0, 1.3, c.M, 0, 20, 0, &r),
                  1);
        // EI in kNm2 of the 1 m strip: 11e6 kN/m2 * t^3/12 [mm4/mm] * 1e-9.
        EXPECT_NEAR(r.bendingStiffness, 11.0e6 * c.t * c.t * c.t / 12 * 1e-9, 1e-12);
        const KOLP_LAYER_CHECK &y = r.layerChecks[1];
        EXPECT_NEAR(y.zPoint[0], -c.t / 2, 1e-12);
        EXPECT_NEAR(y.zPoint[2], c.t / 2, 1e-12);
        EXPECT_NEAR(y.sigma[2], sigma, 1e-9);
        EXPECT_NEAR(y.sigma[0], -sigma, 1e-9);
        EXPECT_NEAR(r.sigmaMax, sigma, 1e-9);
        EXPECT_NEAR(r.sigmaMin, -sigma, 1e-9);
        EXPECT_NEAR(r.etaSigma, sigma / fmd, 1e-9);
        // Shear: 0 at the faces of the y layer and at the free faces, the peak in its middle.
        EXPECT_NEAR(y.tau[0], 0.0, 1e-12);
        EXPECT_NEAR(y.tau[2], 0.0, 1e-12);
        EXPECT_NEAR(y.tau[1], tauMax, 1e-9);
        EXPECT_NEAR(r.layerChecks[0].tau[2], 0.0, 1e-12);
        EXPECT_NEAR(r.layerChecks[2].tau[0], 0.0, 1e-12);
        EXPECT_NEAR(r.tauMax, tauMax, 1e-9);
        EXPECT_NEAR(r.etaTau, tauMax / fvd, 1e-9);
        EXPECT_EQ(r.tauLayer, 1);
    }
    // The strip's U_sigma,y of 30x/40y/20x: 0.814.
    KOLP_AUFBAU a = makeLayup({{30, 0}, {40, 1}, {20, 0}});
    cltSectionValues(&a);
    KOLP_DIRECTION_VALUES r;
    ASSERT_EQ(cltDirectionSectionValues(&a, 150, 1000, 1, 1, 2, 1.0, 1.0, 1.3, 3.20625, 0, 0, 0, &r),
              1);
    EXPECT_NEAR(r.etaSigma, 0.8141, 1e-4);
}
