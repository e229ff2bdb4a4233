// Axial capacities: withdrawal (EN 1995-1-1 8.3.2, 8.7.2), buckling of full-thread screws on an
// elastic foundation, tensile capacity, head pull-through and washers (8.5.2), by hand.
#include "Meba76qt/fastener/axialcapacity.h"

#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/HolzGueten/tests/annexfixture.h"
#include "Meba76qt/fastener/tests/layupfixture.h"
#include "Meba76qt/fastenertype.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kPi = std::acos(-1.0);

double withdrawal(int type, int material, double rho, double d, double d1, double l,
                  double e = 90, double crown = 90, double *fax = nullptr)
{
    return memberWithdrawalCapacity(type, material, rho, 0, 0, 0, d, d1, l, e, 0, crown, 0, fax);
}

} // namespace

TEST(AxialCapacity, NailsAndStaples)
{
    RuleSet rules(true);
    rules.params().nationalRules = 1;
    const double fax = 20e-6 * 350 * 350;   // f_ax,k of a smooth nail, (8.25)
    EXPECT_NEAR(withdrawal(VM_NAGEL, MAT_NADELHOLZ, 350, 4, 0, 40), 0.5 * fax * 4 * 40, 1e-9);
    EXPECT_NEAR(withdrawal(VM_NAGEL, MAT_NADELHOLZ, 350, 4, 0, 48), fax * 4 * 48, 1e-9);
    EXPECT_EQ(withdrawal(VM_NAGEL, MAT_NADELHOLZ, 350, 4, 0, 32), 0.0);
    EXPECT_EQ(withdrawal(VM_NAGEL, MAT_NADELHOLZ, 350, 4, 0, 20), 0.0);   // never negative

    // Staples: two legs under the German annex, x 0.7 below a crown angle of 30 degrees.
    const double staple = withdrawal(VM_KLAMMER, MAT_NADELHOLZ, 350, 1.5, 0, 30);
    EXPECT_NEAR(staple, 2 * fax * 1.5 * 30, 1e-9);
    EXPECT_NEAR(withdrawal(VM_KLAMMER, MAT_NADELHOLZ, 350, 1.5, 0, 30, 90, 20), 0.7 * staple,
                1e-9);
    rules.params().nationalRules = 0;
    EXPECT_EQ(withdrawal(VM_KLAMMER, MAT_NADELHOLZ, 350, 1.5, 0, 30), 0.0);
    RuleSet none(false);
    EXPECT_EQ(withdrawal(VM_KLAMMER, MAT_NADELHOLZ, 350, 1.5, 0, 30), 0.0);
}

TEST(AxialCapacity, ScrewsByFamily)
{
    RuleSet rules(true);
    // Wood screws, (8.38)/(8.40) with k_d = min(d / 8, 1) for 0.6 <= d1 / d <= 0.75.
    auto screw = [](double d, double l, double rho) {
        return 0.52 * std::pow(d, -0.5) * std::pow(l, -0.1) * std::pow(rho, 0.8) * d * l;
    };
    EXPECT_NEAR(withdrawal(VM_SCHRAUBE_1A, MAT_NADELHOLZ, 350, 8, 5.4, 60), screw(8, 60, 350),
                1e-9);
    EXPECT_NEAR(withdrawal(VM_SCHRAUBE_1A, MAT_NADELHOLZ, 350, 6, 4, 60),
                0.75 * screw(6, 60, 350), 1e-9);
    EXPECT_NEAR(withdrawal(VM_SCHRAUBE_1A, MAT_NADELHOLZ, 350, 8, 5.4, 60, 0),
                screw(8, 60, 350) / 1.2, 1e-9);
    // TOPIX in OSB below a density of 549: nothing.
    EXPECT_EQ(withdrawal(VM_TOPIX_K6K_VG, MAT_OSB, 540, 8, 5, 60), 0.0);
    EXPECT_GT(withdrawal(VM_TOPIX_K6K_VG, MAT_NADELHOLZ, 350, 8, 5, 60), 0.0);
    // Simpson CSA: 15 d l from 4.1 mm.
    EXPECT_NEAR(withdrawal(VM_SIMPSON_CSA, MAT_NADELHOLZ, 350, 5, 0, 40), 15.0 * 5 * 40, 1e-9);
}

TEST(AxialCapacity, EffectiveLengthInTheMember)
{
    RuleSet rules(true);
    const double fax = 20e-6 * 350 * 350;
    struct Case {
        double tip, thread, start, end, length;
    } cases[] = {
        {100, 60, 24, 200, 60},   // the whole thread lies in the member
        {100, 60, 50, 200, 50},   // the thread starts before the member
        {30, 60, -5, 200, 30},    // a negative start counts as 0
        {100, 60, 24, 80, 56},    // member ends before the tip
    };
    for (const Case &k : cases) {
        double l = -1, f = -1;
        int message = -1;
        const double value = fastenerWithdrawalCapacity(
            VM_NAGEL, nullptr, MAT_NADELHOLZ, 5, 0, 0, 90, 0, 0, 0, 2, 0, k.tip, k.thread,
            k.start, k.end, 90, 0, &f, &l, &message);
        EXPECT_DOUBLE_EQ(l, k.length) << k.start;
        EXPECT_EQ(message, 0);
        EXPECT_NEAR(value, fax * 2 * k.length, 1e-9);
    }
    double l = -1;
    EXPECT_EQ(fastenerWithdrawalCapacity(VM_NAGEL, nullptr, MAT_STAHLBLECH, 0, 0, 0, 90, 0, 0, 0,
                                         2, 0, 100, 60, 0, 10, 90, 0, nullptr, &l, nullptr),
              0.0);
    EXPECT_EQ(l, 0.0);
}

TEST(AxialCapacity, BucklingOfFullThreadScrews)
{
    RuleSet rules(true);
    const KOLP_AUFBAU layup = threeC24Layers(1);
    // ASSY d 8, d1 5, rho 350, axis at 90 degrees to the grain, by hand:
    // c_h = (0.19 + 0.012 x 8) x 350 = 100.1; N_pl = pi 25 / 4 x 1000 = 19635;
    // N_ki = sqrt(100.1 x 210000 x pi 625 / 64) = 25394; lambda = 0.8793;
    // k = 0.5 (1 + 0.49 x 0.6793 + 0.7732) = 1.0530; kappa = 0.6130; N_b = 12.03 kN.
    const double npl = kPi * 25 / 4 * 1000;
    const double nki = std::sqrt(100.1 * 210000 * kPi * 625 / 64);
    const double lambda = std::sqrt(npl / nki);
    EXPECT_NEAR(lambda, 0.879, 5e-4);
    const double k = 0.5 * (1 + 0.49 * (lambda - 0.2) + lambda * lambda);
    const double nb = npl / (k + std::sqrt(k * k - lambda * lambda));
    EXPECT_NEAR(nb, 12030, 10);
    EXPECT_NEAR(screwBucklingCapacity(&layup, VM_ASSY_VG_ZYL, 0, 8, 5, 120, 1000, 90), nb, 1e-6);
    // A short thread: withdrawal governs.
    const double shortThread = screwBucklingCapacity(&layup, VM_ASSY_VG_ZYL, 0, 8, 5, 120, 20, 90);
    EXPECT_LT(shortThread, nb);
    EXPECT_EQ(screwBucklingCapacity(&layup, VM_SCHRAUBE_1A, 0, 8, 5, 120, 1000, 90), 0.0);
}

TEST(AxialCapacity, TensileCapacity)
{
    // Bolt of FK 4.6 (f_u 400): 400 / 1.25 x pi 12^2 / 4 = 320 pi 36.
    EXPECT_NEAR(fastenerTensileCapacity(VM_BOLZEN, 0, 12, 0, 23, 0), 320 * kPi * 36, 1e-6);
    EXPECT_NEAR(fastenerTensileCapacity(VM_BOLZEN, 0, 12, 0, 23, 0), 36191, 0.5);
    EXPECT_NEAR(fastenerTensileCapacity(VM_NAGEL, 0, 4, 0, 0, 600), 480 * kPi * 4, 1e-9);
    EXPECT_NEAR(fastenerTensileCapacity(VM_KLAMMER, 0, 1.5, 0, 0, 800),
                2 * 640 * kPi * 2.25 / 4, 1e-9);
    EXPECT_EQ(fastenerTensileCapacity(VM_SIMPSON_CNA, 0, 3.1, 0, 0, 0), 4500.0);
    EXPECT_EQ(fastenerTensileCapacity(VM_SIMPSON_CNA, 0, 4.1, 0, 0, 0), 17000.0);
    EXPECT_EQ(fastenerTensileCapacity(VM_SIMPSON_CSA, 0, 4.0, 0, 0, 0), 3500.0);
}

TEST(AxialCapacity, HeadPullThroughAndWashers)
{
    RuleSet rules(true);
    rules.params().nationalRules = 1;
    double fhead = -1;
    int message = -1;
    // Smooth nail in C24: f_head = 70e-6 rho^2 (annex), F = f_head d_h^2.
    const double f = 70e-6 * 350 * 350;
    EXPECT_NEAR(fastenerHeadPullThrough(VM_NAGEL, MAT_NADELHOLZ, 5, 20, 0, 4, 8, 0, 0, 0, 90,
                                        &fhead, &message),
                f * 64, 1e-9);
    EXPECT_NEAR(fhead, f, 1e-12);
    EXPECT_EQ(message, 0);
    // Staples: 2 f_head d_h d.
    EXPECT_NEAR(fastenerHeadPullThrough(VM_KLAMMER, MAT_NADELHOLZ, 5, 20, 0, 1.5, 11, 0, 0, 0, 90,
                                        nullptr, nullptr),
                2 * f * 11 * 1.5, 1e-9);
    // Special nail in a 15 mm OSB: f_head 8.
    EXPECT_NEAR(fastenerHeadPullThrough(VM_SONDERNAGEL_1A, MAT_OSB, 1, 15, 0, 4, 8, 0, 0, 0, 90,
                                        nullptr, nullptr),
                8.0 * 64, 1e-9);

    // Washer of 40 on a bolt 12 in C24 (f_c,90,k 2.5): 3 x 2.5 x pi/4 (1600 - 169).
    EXPECT_NEAR(washerBearingCapacity(MAT_NADELHOLZ, 2.5, 0, 12, 40), 8429, 0.5);
    // No washer diameter given (or none wider than the hole): nothing, never a negative value.
    EXPECT_EQ(washerBearingCapacity(MAT_NADELHOLZ, 2.5, 0, 12, 0), 0.0);
    EXPECT_EQ(washerBearingCapacity(MAT_NADELHOLZ, 2.5, 0, 12, 13), 0.0);
    // Against a steel plate of 5 mm: d_w = min(4 d, 12 t) = 48.
    EXPECT_NEAR(washerBearingCapacity(MAT_STAHLBLECH, 2.5, 5, 12, 0),
                7.5 * kPi / 4 * (48 * 48 - 169), 1e-9);
    const KOLP_AUFBAU layup = threeC24Layers(1);
    EXPECT_NEAR(washerBearingCapacityOfMember(&layup, MAT_NADELHOLZ, 1, 12, 40), 8429, 0.5);
    EXPECT_EQ(washerBearingCapacityOfMember(nullptr, MAT_NADELHOLZ, 1, 12, 40), 0.0);
}
