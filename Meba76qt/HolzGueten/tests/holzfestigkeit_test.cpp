// Strength values. Expected numbers are the tabled values of EN 338 (softwood), EN 14080 and
// EN 1194 (glulam), EN 12369-1 (OSB, particleboard) and the board tables, times 1000 (kN/m2); the
// size factors are worked out by hand from EN 1995-1-1 3.2 and 3.3 in the comments.
#include "Meba76qt/HolzGueten/holzfestigkeit.h"
#include "Meba76qt/HolzGueten/holzguete.h"

#include "annexfixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kUntouched = -1.0;

struct Five {
    double v[5] = {kUntouched, kUntouched, kUntouched, kUntouched, kUntouched};
    double kh = kUntouched;
};

int values2(int type, int grade, int sc, int action, double t, double u, Five *f, bool kh = true)
{
    return materialValues2(type, grade, sc, action, t, u, &f->v[0], &f->v[1], &f->v[2], &f->v[3],
                           &f->v[4], kh ? &f->kh : nullptr);
}

void expectFive(const Five &f, const double (&want)[5])
{
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(f.v[i], want[i], 1e-6) << "output " << i + 1;
}

}  // namespace

TEST(ParticleboardValues, ThicknessClassesAndCodes)
{
    struct Case {
        double t;
        int action;
        bool written;
        double want[5];
    };
    // P4 (EN 12369-1, Table 3): f_m, f_t, f_c, f_v, f_r per class.
    const Case cases[] = {
        {6.0, 0, false, {}},
        {6.0001, 0, true, {14200, 8900, 12000, 1800, 10000}},
        {13.0, 4, true, {14200, 8900, 12000, 1800, 10000}},
        {13.0001, 9, true, {12500, 7900, 11100, 1600, 10000}},
        {25.0, 1, true, {10800, 6900, 9600, 1400, 10000}},
        {28.0, 0, true, {9200, 6100, 9000, 1200, 8000}},
        {32.5, 0, true, {7500, 5000, 7600, 1100, 6000}},
        {50.0, 0, true, {5800, 4400, 6100, 1000, 6000}},
        {50.0001, 0, false, {}},
        // In the plane: f_t, f_t, f_c, panel shear f_v, f_c.
        {28.0, 5, true, {6100, 6100, 9000, 4800, 9000}},
        {10.0, 8, true, {8900, 8900, 12000, 6600, 12000}},
        {28.0, 2, false, {}},
        {28.0, 3, false, {}},
        {28.0, 6, false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "t " << c.t << " action " << c.action);
        Five f;
        particleboardValues(0, c.action, c.t, &f.v[0], &f.v[1], &f.v[2], &f.v[3], &f.v[4]);
        if (c.written)
            expectFive(f, c.want);
        else
            expectFive(f, {kUntouched, kUntouched, kUntouched, kUntouched, kUntouched});
    }

    // P7, last class: 12.5 / 8.0 / 13.0 / f_r 1.8.
    Five f;
    particleboardValues(3, 0, 45, &f.v[0], &f.v[1], &f.v[2], &f.v[3], &f.v[4]);
    expectFive(f, {12500, 8000, 13000, 1800, 6000});
    // Null outputs are skipped; other grades write nothing.
    double fc = kUntouched;
    particleboardValues(1, 0, 28, nullptr, nullptr, &fc, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(fc, 9800);  // P5, 25-32 mm
    fc = kUntouched;
    particleboardValues(4, 0, 28, nullptr, nullptr, &fc, nullptr, nullptr);
    particleboardValues(-1, 0, 28, nullptr, nullptr, &fc, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(fc, kUntouched);
}

TEST(MaterialValues2, SoftwoodSizeFactorUnderAnnex)
{
    RuleSet rules(true);
    // C24 (EN 338): f_m 24, f_t,0 14.5, f_c,0 21, f_v 4.0, f_c,90 2.5. At h = 20:
    // (150/20)^0.2 = 7.5^0.2 = 1.496 > 1.3, so k_h = 1.3 on f_m and f_t,0.
    Five f;
    ASSERT_EQ(values2(0, 5, 2, 6, 20, 20, &f), 1);
    expectFive(f, {31200, 18850, 21000, 4000, 2500});
    EXPECT_DOUBLE_EQ(f.kh, 1.3);

    // h = max(t, u) = 100: k_h = 1.5^0.2 = 1.084472.
    f = Five();
    ASSERT_EQ(values2(0, 5, 2, 8, 40, 100, &f), 1);
    EXPECT_NEAR(f.kh, 1.084472, 1e-6);
    EXPECT_NEAR(f.v[0], 24000 * 1.084472, 0.03);
    EXPECT_NEAR(f.v[1], 14500 * 1.084472, 0.02);
    EXPECT_DOUBLE_EQ(f.v[2], 21000);

    // At 150 the factor is 1 and stored; above it nothing is stored.
    f = Five();
    values2(0, 5, 2, 6, 150, 80, &f);
    EXPECT_DOUBLE_EQ(f.kh, 1.0);
    f = Five();
    values2(0, 5, 2, 6, 150.5, 80, &f);
    expectFive(f, {24000, 14500, 21000, 4000, 2500});
    EXPECT_DOUBLE_EQ(f.kh, kUntouched);

    // Without the k_h output no size factor is applied.
    f = Five();
    values2(0, 5, 2, 6, 20, 20, &f, false);
    EXPECT_DOUBLE_EQ(f.v[0], 24000);

    // Perpendicular action: f_t,90 0.4 and f_c,90 2.5; k_h raises f_m but not f_t,90.
    f = Five();
    values2(0, 5, 2, 7, 20, 20, &f);
    expectFive(f, {31200, 400, 2500, 4000, 2500});
    // A board action code gives no f_t and f_c for solid timber.
    f = Five();
    values2(0, 5, 2, 0, 200, 200, &f);
    expectFive(f, {24000, kUntouched, kUntouched, 4000, 2500});
}

TEST(MaterialValues2, SoftwoodWithoutAnnex)
{
    RuleSet rules(false);
    // DIN 1052 C24: 24 / 14 / 21 / 2.0 / 2.5, no size factor.
    Five f;
    ASSERT_EQ(values2(0, 5, 2, 6, 20, 20, &f), 1);
    expectFive(f, {24000, 14000, 21000, 2000, 2500});
    EXPECT_DOUBLE_EQ(f.kh, kUntouched);
    // Furnierschichtholz takes the softwood records; a grade outside the list gives nothing.
    f = Five();
    ASSERT_EQ(values2(13, 11, 2, 6, 200, 200, &f), 1);
    expectFive(f, {50000, 30000, 29000, 2000, 3200});  // DIN C50
    f = Five();
    EXPECT_EQ(values2(0, 12, 2, 6, 20, 20, &f), 0);
    EXPECT_EQ(values2(1, 6, 2, 6, 20, 20, &f), 0);  // the DIN hardwood list has 6 grades
    expectFive(f, {kUntouched, kUntouched, kUntouched, kUntouched, kUntouched});
}

TEST(MaterialValues2, GlulamSizeFactorBothRuleSets)
{
    for (bool annex : {true, false}) {
        RuleSet rules(annex);
        SCOPED_TRACE(annex);
        // GL24h (EN 14080): f_m 24, f_t,0 19.2, f_c,0 24, f_v 3.5, f_c,90 2.5.
        Five f;
        ASSERT_EQ(values2(2, 2, 2, 6, 600, 140, &f), 1);
        expectFive(f, {24000, 19200, 24000, 3500, 2500});
        EXPECT_DOUBLE_EQ(f.kh, kUntouched);  // at 600 no factor
        // At 150: (600/150)^0.1 = 4^0.1 = 1.1487, capped at 1.1.
        f = Five();
        values2(2, 2, 2, 6, 150, 100, &f);
        EXPECT_DOUBLE_EQ(f.kh, 1.1);
        EXPECT_NEAR(f.v[0], 26400, 1e-6);
        EXPECT_NEAR(f.v[1], 21120, 1e-6);
        // At 300: 2^0.1 = 1.071773.
        f = Five();
        values2(2, 2, 2, 6, 300, 100, &f);
        EXPECT_NEAR(f.kh, 1.071773, 1e-6);
        EXPECT_NEAR(f.v[0], 24000 * 1.071773, 0.02);
    }
}

TEST(MaterialValues2, DinGlulamShearUnderTheCrackRules)
{
    // GL24c (BS11), type 3 grade 1; GL36h (BS18), grade 6.
    double fv = kUntouched;
    {
        RuleSet rules(true);
        rules.params().kcrRule = 1;  // EN 1194 values: GL24c 2.2, GL36h 4.3
        materialValues2(3, 1, 2, 6, 200, 100, nullptr, nullptr, nullptr, &fv, nullptr, nullptr);
        EXPECT_DOUBLE_EQ(fv, 2200);
        materialValues2(3, 6, 2, 6, 200, 100, nullptr, nullptr, nullptr, &fv, nullptr, nullptr);
        EXPECT_DOUBLE_EQ(fv, 4300);
        // The Eurocode grades keep their 3.5.
        materialValues2(2, 9, 2, 6, 200, 100, nullptr, nullptr, nullptr, &fv, nullptr, nullptr);
        EXPECT_DOUBLE_EQ(fv, 3500);
        rules.params().kcrRule = 2;  // NA-DE: 3.5 for every grade
        materialValues2(3, 1, 2, 6, 200, 100, nullptr, nullptr, nullptr, &fv, nullptr, nullptr);
        EXPECT_DOUBLE_EQ(fv, 3500);
    }
    RuleSet none(false);
    materialValues2(3, 1, 2, 6, 200, 100, nullptr, nullptr, nullptr, &fv, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(fv, 2500);
}

TEST(MaterialValues2, BoardTables)
{
    RuleSet rules(true);
    struct Case {
        int type, grade, sc, action;
        double t;
        double want[5];
    };
    const double u = kUntouched;
    const Case cases[] = {
        // OSB/3 (EN 12369-1, Table 1): nothing but f_c,90 = 10 at 6 mm; 6.01 is the first class.
        {4, 1, 2, 0, 6.0, {u, u, u, u, 10000}},
        {4, 1, 2, 0, 6.01, {18000, 9900, 15900, 1000, 10000}},
        {4, 1, 2, 4, 25.0, {7400, 6800, 12400, 1000, 10000}},
        {4, 1, 2, 4, 25.01, {u, u, u, u, 10000}},
        {4, 2, 2, 3, 15.0, {8200, 8200, 14000, 6900, 10000}},  // OSB/4
        // Gypsum board: GKB 12.5 mm across; the plate codes 0, 9 accept 12 mm, the others not.
        {5, 0, 2, 0, 12.0, {6500, 1700, 3500, 0, 3500}},
        {5, 0, 2, 1, 12.0, {u, u, u, u, u}},
        {5, 0, 2, 1, 12.5, {2000, 700, 4200, 0, 3500}},
        {5, 1, 2, 0, 15.0, {5400, 1400, 5500, 0, 5500}},  // GKF
        {5, 2, 2, 3, 18.0, {1400, 700, 4800, 1000, 500}},  // GKBi
        {5, 0, 2, 0, 14.0, {u, u, u, u, u}},
        // Plywood F50/25, in-plane perpendicular.
        {6, 4, 2, 3, 20.0, {24000, 24000, 17000, 11000, 4000}},
        // Particleboard P4 at 28 mm from the EN 12369-1 table.
        {7, 0, 2, 0, 28.0, {9200, 6100, 9000, 1200, 8000}},
        // Hard fibreboard, thin and thick; medium fibreboard above 10 mm.
        {8, 0, 2, 4, 5.0, {35000, 26000, 27000, 3000, 12000}},
        {8, 0, 2, 8, 8.0, {23000, 23000, 24000, 16000, 12000}},
        {8, 1, 2, 0, 12.0, {15000, 8000, 8000, 3250, 8000}},
        // Gypsum fibre board 12.5 mm: across f_t = f_c = 0, no f_c,90.
        {9, 1, 2, 4, 12.5, {4300, 0, 0, 1800, u}},
        {9, 4, 2, 5, 25.0, {3800, 2100, 8500, 3200, u}},
        // LVL.
        {10, 0, 2, 0, 40.0, {44000, 35000, 35000, 4200, 6000}},
        {10, 0, 2, 7, 40.0, {u, u, u, u, 6000}},
        {11, 1, 2, 4, 40.0, {36000, 26000, 26000, 1300, 2200}},
        {20, 0, 2, 6, 40.0, {u, u, u, u, 6000}},
        {19, 0, 2, 6, 40.0, {44000, 36000, 40000, 4600, 7500}},
        {19, 2, 2, 6, 40.0, {32000, 22000, 30000, 4600, 9000}},
        {19, 2, 2, 9, 40.0, {36000, 21000, 30000, 1100, 4000}},
        {19, 0, 2, 7, 40.0, {u, u, u, u, u}},
        {-11, 0, 2, 1, 40.0, {50000, 36000, 40000, 2600, 3600}},
        // Baubuche Platte: service class 1 raises f_c and f_c,90 by 1.2 (57.5 -> 69, 14 -> 16.8).
        {18, 0, 1, 0, 40.0, {75000, 60000, 69000, 8000, 16800}},
        {18, 0, 2, 0, 40.0, {75000, 60000, 57500, 8000, 14000}},
        {18, 2, 1, 1, 20.0, {70000, 46000, 68400, 3800, 48000}},
        {18, 2, 2, 0, 25.0, {u, u, u, 7800, u}},  // between 24.1 and 26.9 only f_v
        {18, 2, 2, 0, 26.9, {59000, 49000, 62000, 7800, 22000}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " grade " << c.grade << " action "
                                        << c.action << " t " << c.t);
        Five f;
        ASSERT_EQ(values2(c.type, c.grade, c.sc, c.action, c.t, c.t, &f), 1);
        expectFive(f, c.want);
        EXPECT_DOUBLE_EQ(f.kh, kUntouched);
    }
}

TEST(MaterialValues2, BaubucheGl75)
{
    RuleSet rules(true);
    // GL75 flachkant, service class 2, t = 200, u = 100, parallel:
    // f_m 75 * min(6^0.1, 1.2) = 75 * 1.196231; f_t,0 60 * 3^0.1 = 60 * 1.116123;
    // f_v 4.5 * min(6^0.13 = 1.2624, 1.2) = 5.4; f_c,0 49.5; f_c,90 12.3.
    Five f;
    ASSERT_EQ(values2(17, 0, 2, 6, 200, 100, &f), 1);
    EXPECT_NEAR(f.v[0], 75000 * 1.196231, 0.05);
    EXPECT_NEAR(f.v[1], 60000 * 1.116123, 0.05);
    EXPECT_DOUBLE_EQ(f.v[2], 49500);
    EXPECT_NEAR(f.v[3], 5400, 1e-6);
    EXPECT_DOUBLE_EQ(f.v[4], 12300);
    EXPECT_NEAR(f.kh, 1.196231, 1e-6);
    // Service class 1, perpendicular, h = 100: f_c = min(0.892 + 0.09, 1.18) * 59.4 = 58.3308.
    f = Five();
    values2(17, 1, 1, 9, 100, 100, &f, false);
    expectFive(f, {75000, 1500, 58330.8, 4500, 14800});
    // A width of 1 mm or less stores k = 1 and changes nothing.
    f = Five();
    values2(17, 0, 2, 8, 200, 1, &f);
    EXPECT_DOUBLE_EQ(f.kh, 1.0);
    EXPECT_DOUBLE_EQ(f.v[0], 75000);
    EXPECT_EQ(values2(17, 2, 2, 8, 200, 100, &f), 0);
}

TEST(MaterialValues2, MaterialsWithoutStrengths)
{
    for (bool annex : {true, false}) {
        RuleSet rules(annex);
        for (int type : {12, 14, 15, 16, 21, -10, -12, -13, -999, 22, -1}) {
            SCOPED_TRACE(type);
            Five f;
            EXPECT_EQ(values2(type, 0, 2, 6, 20, 20, &f), 0);
            expectFive(f, {kUntouched, kUntouched, kUntouched, kUntouched, kUntouched});
            EXPECT_DOUBLE_EQ(f.kh, kUntouched);
        }
        Five f;
        EXPECT_EQ(values2(-11, 1, 2, 0, 20, 20, &f), 0);  // Steico GLVL has "R" only
        EXPECT_EQ(values2(4, 3, 2, 0, 20, 20, &f), 0);
        EXPECT_EQ(values2(7, 4, 2, 0, 20, 20, &f), 0);
        // All outputs may be null.
        EXPECT_EQ(materialValues2(0, 5, 2, 6, 20, 20, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr), 1);
    }
}

TEST(MaterialStrengthPerpendicular, Fc90AndFt90)
{
    {
        RuleSet rules(true);
        EXPECT_DOUBLE_EQ(materialFc90k(0, 5, 2, 1), 2500);      // C24
        EXPECT_DOUBLE_EQ(materialFc90k(1, 0, 2, 1), 4800);      // D18
        EXPECT_DOUBLE_EQ(materialFc90k(13, 5, 2, 1), 2500);
        EXPECT_DOUBLE_EQ(materialFc90k(19, 0, 2, 1), 40000);    // Steico LVL R, variant
        EXPECT_DOUBLE_EQ(materialFc90k(19, 0, 2, 0), 7500);
        EXPECT_DOUBLE_EQ(materialFc90k(-11, 2, 2, 1), 30000);
        EXPECT_DOUBLE_EQ(materialFc90k(17, 0, 2, 1), 12300);    // GL75, service class 2
        EXPECT_DOUBLE_EQ(materialFc90k(17, 0, 1, 1), 14800);
        EXPECT_DOUBLE_EQ(materialFc90k(18, 2, 1, 1), 48000);
        EXPECT_DOUBLE_EQ(materialFc90k(6, 4, 2, 1), 10000);     // F50/25 with / without variant
        EXPECT_DOUBLE_EQ(materialFc90k(6, 4, 2, 0), 9000);
        EXPECT_DOUBLE_EQ(materialFc90k(6, 1, 2, 1), 4000);
        EXPECT_DOUBLE_EQ(materialFc90k(4, 2, 2, 1), 10000);
        EXPECT_DOUBLE_EQ(materialFc90k(4, 3, 2, 1), 0);
        EXPECT_DOUBLE_EQ(materialFc90k(8, 1, 2, 1), 8000);
        EXPECT_DOUBLE_EQ(materialFc90k(20, 0, 2, 1), 7300);
        // Particleboard and gypsum fibre board are asked without a thickness: 0.
        EXPECT_DOUBLE_EQ(materialFc90k(7, 0, 2, 1), 0);
        EXPECT_DOUBLE_EQ(materialFc90k(9, 0, 2, 1), 0);
        for (int type : {12, 14, 15, 16, 21, -10, -999})
            EXPECT_DOUBLE_EQ(materialFc90k(type, 0, 2, 1), 0) << type;

        EXPECT_DOUBLE_EQ(materialFt90k(1, 0), 0.6);
        EXPECT_DOUBLE_EQ(materialFt90k(0, 5), 0.4);
        EXPECT_DOUBLE_EQ(materialFt90k(3, 0), 0.5);
        EXPECT_DOUBLE_EQ(materialFt90k(17, 1), 1.5);
        EXPECT_DOUBLE_EQ(materialFt90k(17, 0), 0.6);
        EXPECT_DOUBLE_EQ(materialFt90k(19, 1), 4.0);
        EXPECT_DOUBLE_EQ(materialFt90k(-11, 0), 3.6);
        EXPECT_DOUBLE_EQ(materialFt90k(4, 1), 0);
    }
    RuleSet rules(false);
    EXPECT_DOUBLE_EQ(materialFt90k(1, 0), 0.5);
    EXPECT_DOUBLE_EQ(materialFc90k(1, 0, 2, 1), 8000);  // DIN D30
    EXPECT_DOUBLE_EQ(materialFc90k(1, 6, 2, 1), 0);
}

TEST(SizeFactors, Formulas)
{
    EXPECT_NEAR(sizeFactorGlulam(300), 1.071773, 1e-6);  // 2^0.1
    EXPECT_DOUBLE_EQ(sizeFactorGlulam(10), 1.2);          // 60^0.1 = 1.51, capped
    EXPECT_DOUBLE_EQ(sizeFactorGlulam(1), 1.0);
    EXPECT_DOUBLE_EQ(sizeFactorGlulam(800), std::pow(0.75, 0.1));  // below 1 above 600
    EXPECT_NEAR(sizeFactorShear(300), 1.094294, 1e-6);   // 2^0.13
    EXPECT_DOUBLE_EQ(sizeFactorShear(0.5), 1.0);
    EXPECT_NEAR(sizeFactorMax(300, 100), 1.071773, 1e-6);
    EXPECT_DOUBLE_EQ(sizeFactorMax(300, 1), 1.0);
    EXPECT_DOUBLE_EQ(lengthFactorLvl(3000), 1.0);
    EXPECT_NEAR(lengthFactorLvl(1000), 1.068138, 1e-6);  // 3^0.06
    EXPECT_DOUBLE_EQ(lengthFactorLvl(100), 1.1);
    EXPECT_DOUBLE_EQ(lengthFactorLvl(0), 1.1);
    EXPECT_NEAR(linearDepthFactor(0, 100), 0.982, 1e-12);
    EXPECT_NEAR(linearDepthFactor(1, 100), 1.1784, 1e-12);
    EXPECT_DOUBLE_EQ(linearDepthFactor(0, 200), 1.0);
}

TEST(LvlValuesByAction, Formulas)
{
    Five f;
    // Edgewise, h = 300, l = 3000: the reference values 44 / 36 / 40 / 4.6 / 7.5.
    ASSERT_EQ(lvlValuesByAction(0, 0, 0, 45, 300, 0, 3000, &f.v[0], &f.v[1], &f.v[2], &f.v[3],
                                &f.v[4]), 1);
    expectFive(f, {44000, 36000, 40000, 4600, 7500});
    // Flatwise, b = 200 -> 300, l = 500 -> 840: f_t = 36 (3000/840)^0.075 = 36 * 1.100178;
    // f_m = min(50, f_t / (1 - 0)) = 39.6065; f_v = min(2.45, 2.6).
    ASSERT_EQ(lvlValuesByAction(0, 0, 4, 200, 45, 0, 500, &f.v[0], &f.v[1], &f.v[2], &f.v[3],
                                &f.v[4]), 1);
    EXPECT_NEAR(f.v[1], 36000 * 1.100178, 0.05);
    EXPECT_NEAR(f.v[0], f.v[1], 1e-9);
    EXPECT_DOUBLE_EQ(f.v[3], 2450);
    EXPECT_DOUBLE_EQ(f.v[4], 3600);
    // A hole of half the width doubles the net term: f_m = min(50, 79.2) = 50.
    lvlValuesByAction(0, 0, 1, 300, 45, 150, 500, &f.v[0], nullptr, nullptr, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(f.v[0], 50000);
    // A hole over the whole width leaves no section.
    lvlValuesByAction(0, 0, 1, 300, 45, 300, 500, &f.v[0], nullptr, nullptr, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(f.v[0], 0);
    // Code 6: f_t from the width: 36 (3000/300)^0.075 = 36 * 1.188502.
    lvlValuesByAction(0, 0, 6, 300, 300, 0, 500, nullptr, &f.v[1], nullptr, nullptr, nullptr);
    EXPECT_NEAR(f.v[1], 36000 * 1.188502, 0.02);
    // Code 7 has no formula: zeros, result 1.
    ASSERT_EQ(lvlValuesByAction(0, 0, 7, 300, 300, 0, 500, &f.v[0], &f.v[1], &f.v[2], &f.v[3],
                                &f.v[4]), 1);
    expectFive(f, {0, 0, 0, 0, 0});

    Five g;
    EXPECT_EQ(lvlValuesByAction(0, 0, 10, 300, 300, 0, 500, &g.v[0], &g.v[1], &g.v[2], &g.v[3],
                                &g.v[4]), 0);
    EXPECT_EQ(lvlValuesByAction(0, 0, -1, 300, 300, 0, 500, &g.v[0], &g.v[1], &g.v[2], &g.v[3],
                                &g.v[4]), 0);
    EXPECT_EQ(lvlValuesByAction(0, 1, 0, 300, 300, 0, 500, &g.v[0], &g.v[1], &g.v[2], &g.v[3],
                                &g.v[4]), 0);
    EXPECT_EQ(lvlValuesByAction(0, 0, 0, 300, 0, 0, 500, &g.v[0], &g.v[1], &g.v[2], &g.v[3],
                                &g.v[4]), 0);
    expectFive(g, {kUntouched, kUntouched, kUntouched, kUntouched, kUntouched});
}
