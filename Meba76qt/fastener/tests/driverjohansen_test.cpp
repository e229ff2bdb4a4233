// Johansen capacities of one fastener against a calculator written from EN 1995-1-1 (8.6),
// (8.7), (8.10) and (8.11). The reference joint: bolt d 12 not fitted (f_h for 13 mm: 0.082 x
// 0.87 x 350 = 24.969 N/mm2), f_u 400 (M_y = 0.3 x 400 x 12^2.6 = 76 745 Nmm), C24, 60 mm members.
#include "Meba76qt/fastener/driverjohansen.h"
#include "Meba76qt/HolzGueten/tests/annexfixture.h"
#include "Meba76qt/fastener/connectiontexts.h"
#include "Meba76qt/fastener/embedment.h"
#include "orvoextr/querschnitt/stguete.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kFh13 = 24.969;   // 0.082 (1 - 0.13) 350
const double kMy12 = 0.3 * 400 * std::pow(12.0, 2.6);   // 76 745.4

double fhOf(double d, int code, double rho, int material, int grade, double t = 60)
{
    double fh = 0;
    fastenerEmbedmentStrength(&fh, d, code, 0, 0, t, rho, material, grade, nullptr);
    return fh;
}

// EN 1995-1-1 (8.6) a-f, single shear, without rope effect; c105 / c115 the factors.
struct TimberModes {
    double v[7];
};
TimberModes en86(double f1, double f2, double t1, double t2, double d, double M, double c105,
                 double c115)
{
    const double b = f2 / f1;
    const double r = t2 / t1;
    TimberModes m{};
    m.v[1] = f1 * t1 * d;
    m.v[2] = f2 * t2 * d;
    m.v[3] = f1 * t1 * d / (1 + b)
             * (std::sqrt(b + 2 * b * b * (1 + r + r * r) + b * b * b * r * r) - b * (1 + r));
    m.v[4] = c105 * f1 * t1 * d / (2 + b)
             * (std::sqrt(2 * b * (1 + b) + 4 * b * (2 + b) * M / (f1 * d * t1 * t1)) - b);
    m.v[5] = c105 * f1 * t2 * d / (1 + 2 * b)
             * (std::sqrt(2 * b * b * (1 + b) + 4 * b * (1 + 2 * b) * M / (f1 * d * t2 * t2)) - b);
    m.v[6] = c115 * std::sqrt(2 * b / (1 + b)) * std::sqrt(2 * M * f1 * d);
    return m;
}

// The reference bolt between two members; method and shear planes by the case.
void boltTimber(int method, int planes, FastenerDriverResult &r, double t1 = 60, double t2 = 60)
{
    johansenTimberCapacity(method, planes, 12, 0, 90, 0, 0, 0, 0, 30, 0, 0, t1, t2, 350, 350, 0, 0,
                           5, 5, 400, nullptr, nullptr, &r);
}

// Steel plate member 1 (t1), C24 member 2 (t2), the reference bolt.
FastenerCapacityInput plateJoint(double plate, double t2, int method)
{
    FastenerCapacityInput in{};
    in.fastenerType = 30;
    in.d = 12;
    in.boltDiameter = 12;
    in.steelGrade = -1;
    in.fu = 400;
    in.material1 = 12;
    in.material2 = 0;
    in.grade2 = 5;
    in.t1 = plate;
    in.t2 = t2;
    in.shearPlanes = 1;
    in.method = method;
    in.screwAngle = 90;
    in.gammaM2 = 1.3;
    in.gammaMSteel = 1.1;
    return in;
}

FastenerDriverResult plateRecord(double penetration = 0)
{
    FastenerDriverResult r{};
    r.rhoK2 = 350;
    r.kmod2 = 0.8;
    r.penetration = penetration;
    return r;
}

} // namespace

TEST(JohansenTimber, ReferenceBoltModesAndMethods)
{
    // Hand values: R1 = R2 = 17 977.7, R3 = 7 446.6, R4 = R5 = 7 570.3, R6 = 7 798.8.
    const double fh = fhOf(13, 30, 350, 0, 5);
    EXPECT_NEAR(fh, kFh13, 5e-4);
    EXPECT_NEAR(kMy12, 76745, 0.5);
    const TimberModes m = en86(fh, fh, 60, 60, 12, kMy12, 1.05, 1.15);
    const double hand[7] = {0, 17977.7, 17977.7, 7446.6, 7570.3, 7570.3, 7798.8};
    for (int i = 1; i <= 6; ++i)
        EXPECT_NEAR(m.v[i], hand[i], 0.5) << "mode " << i;

    struct Case {
        bool annex;
        int method;
        int mode;
        double rk;
        double gammaM;   // <0: the annex's gammaMConnections
    } cases[] = {
        {true, 1, 3, m.v[3], -1},               // one factor: the smallest governs
        {false, 0, 3, m.v[3], 1.3},             // 5 728.2 = 7 446.6 / 1.3 below 7 570.3 / 1.2
        {true, 2, 6, m.v[6] / 1.15, 1.0},       // 6 781.6 = sqrt(2 M f_h d)
        {false, 2, 3, m.v[3], 1.0},
    };
    for (const Case &c : cases) {
        RuleSet rules(c.annex);
        FastenerDriverResult r{};
        boltTimber(c.method, 1, r);
        EXPECT_EQ(r.rkEquation, c.mode) << c.annex << c.method;
        EXPECT_NEAR(r.rk, c.rk, 1e-6) << c.annex << c.method;
        EXPECT_DOUBLE_EQ(r.gammaM, c.gammaM < 0 ? rules.params().gammaMConnections : c.gammaM);
        EXPECT_NEAR(r.myRk, kMy12, 0.5);
        EXPECT_DOUBLE_EQ(r.fuUsed, 400);
        EXPECT_DOUBLE_EQ(r.k, 1.0);
        EXPECT_DOUBLE_EQ(r.beta, 1.0);
        if (c.annex && c.method == 1) {
            EXPECT_STREQ(equationLabel(r.rkEquation), "Gl.(c)");
        }
    }
    EXPECT_NEAR(m.v[6] / 1.15, 6781.6, 0.05);
    EXPECT_NEAR(m.v[3] / 1.3, 5728.2, 0.05);
}

TEST(JohansenTimber, TiesShearPlanesAndDesignValues)
{
    RuleSet rules(true);
    FastenerDriverResult r{};
    // Double shear with a thin side member: R7 = f_h t1 d = R8 = 0.5 f_h t2 d smallest, the
    // lower code wins the tie.
    boltTimber(1, 2, r, 10, 20);
    EXPECT_EQ(r.rkEquation, 7);
    EXPECT_NEAR(r.rk, kFh13 * 10 * 12, 0.01);
    // Three shear planes with a bolt: nothing, mode 7.
    r.rk = 5;
    boltTimber(1, 3, r);
    EXPECT_EQ(r.rk, 0.0);
    EXPECT_EQ(r.rkEquation, 7);
    // Double shear: per plane, (8.7).
    boltTimber(1, 2, r);
    const TimberModes m = en86(kFh13, kFh13, 60, 60, 12, kMy12, 1.05, 1.15);
    EXPECT_EQ(r.rkEquation, 9);
    EXPECT_NEAR(r.rk, m.v[4], 1e-6);   // (8.7 j) equals (8.6 d) at beta 1: 7 570.3

    // Design values: f_h k_mod / gamma_M, M_y / gamma_M,steel, no 1.05 / 1.15.
    FastenerDriverResult d{};
    johansenTimberDesignCapacity(1.3, 1.3, 1.1, 0.8, 0.8, 1, 12, 0, 90, 0, 0, 0, 0, 30, 0, 0, 60,
                                 60, 350, 350, 0, 0, 5, 5, 400, nullptr, nullptr, &d);
    const double fhd = fhOf(13, 30, 350, 0, 5) * 0.8 / 1.3;
    const TimberModes md = en86(fhd, fhd, 60, 60, 12, kMy12 / 1.1, 1.0, 1.0);
    double smallest = md.v[1];
    int mode = 1;
    for (int i = 2; i <= 6; ++i)
        if (md.v[i] < smallest) {
            smallest = md.v[i];
            mode = i;
        }
    EXPECT_EQ(d.rdEquation, mode);
    EXPECT_NEAR(d.rd, smallest, 1e-6);
    EXPECT_NEAR(d.fh1d, fhd, 1e-12);
    // k_mod 0 for member 1: rd 0 and no mode.
    d.rdEquation = -5;
    d.rd = 5;
    johansenTimberDesignCapacity(1.3, 1.3, 1.1, 0, 0.8, 1, 12, 0, 90, 0, 0, 0, 0, 30, 0, 0, 60, 60,
                                 350, 350, 0, 0, 5, 5, 400, nullptr, nullptr, &d);
    EXPECT_EQ(d.rd, 0.0);
    EXPECT_EQ(d.rdEquation, -5);
    EXPECT_EQ(johansenTimberDesignCapacity(1.3, 1.3, 1.1, 0.8, 0.8, 1, 12, 0, 90, 0, 0, 0, 0, 30,
                                           0, 0, 60, 60, 350, 350, 0, 0, 5, 5, 400, nullptr,
                                           nullptr, nullptr),
              0);
}

TEST(JohansenTimber, StaplesAndNails)
{
    RuleSet rules(false);
    clearFastenerMessages();
    // Staple d 2, 50 mm, 20 + 40 mm C24, method 2: pure values; the rope term takes F/2 in
    // single shear: min(F/8, 0.15 R_J) = 5 for F 40.
    auto staple = [](int planes, double t1, double t2, double length, int material1,
                     double fax) {
        FastenerDriverResult r{};
        r.faxRk = fax;
        johansenTimberCapacity(2, planes, 2, length, 90, 0, 0, 0, 0, 1, 0, 0, t1, t2,
                               material1 == 9 ? 1150 : 350, 350, material1, 0,
                               material1 == 9 ? 0 : 5, 5, 800, nullptr, nullptr, &r);
        return r;
    };
    const FastenerDriverResult s0 = staple(1, 20, 40, 50, 0, 0);
    const FastenerDriverResult s1 = staple(1, 20, 40, 50, 0, 40);
    ASSERT_GE(s0.rkEquation, 3);
    EXPECT_NEAR(s1.rk - s0.rk, 5.0, 1e-9);
    EXPECT_NEAR(s0.myRk, 150 * 8, 1e-12);   // 150 d^3
    // Double shear: the full F, min(F/4, 0.15 R_J) = 10.
    const FastenerDriverResult d0 = staple(2, 20, 20, 60, 0, 0);
    const FastenerDriverResult d1 = staple(2, 20, 20, 60, 0, 40);
    ASSERT_GE(d0.rkEquation, 9);
    EXPECT_NEAR(d1.rk - d0.rk, 10.0, 1e-9);
    // Gypsum fibre board member 1: the capacity times 1.5 / 2.
    const FastenerDriverResult f = staple(1, 20, 40, 50, 9, 0);
    const double fh1 = fhOf(2, 1, 1150, 9, 0, 20);
    const double fh2 = fhOf(2, 1, 350, 0, 5, 40);
    // Method 2 without annex keeps 1.05 and 1.15; the point reaches 30 mm into member 2.
    const TimberModes m = en86(fh1, fh2, 20, 30, 2, 1200, 1.05, 1.15);
    double smallest = m.v[1];
    for (int i = 2; i <= 6; ++i)
        smallest = std::min(smallest, m.v[i]);
    EXPECT_NEAR(f.rk, 0.75 * smallest, 1e-9);

    // A nail whose point ends in member 2 of a double-shear joint (penetration case 2):
    // double-shear modes; two hinges govern with 1.15 sqrt(2 M f_h d) (method 2, no annex).
    FastenerDriverResult n{};
    johansenTimberCapacity(2, 2, 4, 70, 90, 0, 0, 0, 0, 0, 0, 0, 40, 40, 350, 350, 0, 0, 5, 5,
                           600, nullptr, nullptr, &n);
    const double fhn = fhOf(4, 0, 350, 0, 5);
    EXPECT_EQ(n.rkEquation, 10);
    EXPECT_NEAR(n.rk, 1.15 * std::sqrt(2 * 0.3 * 600 * std::pow(4, 2.6) * fhn * 4), 1e-9);
    clearFastenerMessages();
}

TEST(JohansenSteelPlate, ThickPlateReferenceValues)
{
    // Plate 12 mm (thick): R13 17 977.7, R14 9 195.4, R15 11 029.2 = 2.3 sqrt(M f_h d).
    const double fh = fhOf(13, 30, 350, 0, 5);
    const double fd = fh * 12;
    const double R13 = fd * 60;
    const double R14 = fd * 60 * (std::sqrt(2 + 4 * kMy12 / (fd * 3600)) - 1);
    const double R15 = 2.3 * std::sqrt(kMy12 * fd);
    EXPECT_NEAR(R13, 17977.7, 0.5);
    EXPECT_NEAR(R14, 9195.4, 0.5);
    EXPECT_NEAR(R15, 11029.2, 0.5);
    {
        RuleSet rules(true);
        FastenerDriverResult r = plateRecord();
        steelPlateTimberCapacity(plateJoint(12, 60, 1), &r);
        EXPECT_EQ(r.rkEquation, 14);
        EXPECT_EQ(r.plateClass, 2);
        EXPECT_NEAR(r.rk, R14, 1e-6);
        EXPECT_NEAR(r.rd, R14 / rules.params().gammaMConnections, 1e-6);
        EXPECT_NEAR(r.hingeLength, 26.35, 0.005);   // 60 (sqrt(2 + M/(f_h d 60^2)) - 1)
        EXPECT_DOUBLE_EQ(r.fuUsed, 400);
        EXPECT_DOUBLE_EQ(r.fh2, fh);
        // Method 2: gamma_M 1, mode 15 without 1.15 = 2 sqrt(M f_h d) in a 100 mm member.
        r = plateRecord();
        steelPlateTimberCapacity(plateJoint(12, 100, 2), &r);
        EXPECT_EQ(r.rkEquation, 15);
        EXPECT_DOUBLE_EQ(r.gammaM, 1.0);
        EXPECT_NEAR(r.rk, 2 * std::sqrt(kMy12 * fd), 1e-6);
    }
    {
        RuleSet rules(false);
        FastenerDriverResult r = plateRecord();
        steelPlateTimberCapacity(plateJoint(12, 60, 1), &r);
        EXPECT_EQ(r.rkEquation, 14);   // V14 = 7 662.8 below 13 829 and 10 026.5
        EXPECT_NEAR(r.rd, 7662.8, 0.05);
        EXPECT_NEAR(r.rk, R14, 1e-6);
        EXPECT_DOUBLE_EQ(r.gammaM, 1.2);
        // Design routine: f_h k_mod / gamma_M2, M / gamma_M,steel, no 1.15.
        steelPlateTimberDesignCapacity(plateJoint(12, 60, 1), &r);
        const double fhd = fh * 0.8 / 1.3;
        const double md = kMy12 / 1.1;
        const double v13 = fhd * 12 * 60;
        const double v14 = fhd * 12 * 60 * (std::sqrt(2 + 4 * md / (fhd * 12 * 3600)) - 1);
        const double v15 = std::sqrt(2.0) * std::sqrt(2 * md * fhd * 12);
        ASSERT_GT(v13, v14);
        EXPECT_EQ(r.rdEquation, v14 <= v15 ? 14 : 15);
        EXPECT_NEAR(r.rd, std::min(v14, v15), 1e-6);
        EXPECT_NEAR(r.fh2d, fhd, 1e-12);
        EXPECT_NEAR(r.myRd, md, 1e-9);
    }
}

TEST(JohansenSteelPlate, PlateClassesAndInterpolation)
{
    RuleSet rules(true);
    struct Case {
        int type;
        int material1;
        double d;
        double plate;
        int cls;
    } cases[] = {
        {30, 12, 12, 6, 0},                                // 0.5 d: thin (tolerance)
        {30, 12, 12, 12 - 0.0004, 2},                      // thick
        {30, 12, 12, 9, 1},
        {30, 16, 12, 0.5 * 1.4422495703074083 * 12, 0},    // aluminium limits
        {30, 16, 12, 0.5 * 1.4422495703074083 * 12 + 0.01, 1},
        {30, 16, 12, 1.4422495703074083 * 12 - 0.0004, 2},
        {22, 12, 4, 2, 2},                                 // special nail 3A in 2 mm
        {22, 12, 8, 2, 2},
        {46, 12, 5, 0.5, 2},                               // connector screw: always thick
    };
    for (const Case &c : cases) {
        FastenerCapacityInput in = plateJoint(c.plate, 60, 1);
        in.fastenerType = c.type;
        in.d = in.boltDiameter = c.d;
        in.material1 = c.material1;
        FastenerDriverResult r = plateRecord(60);
        steelPlateTimberCapacity(in, &r);
        EXPECT_EQ(r.plateClass, c.cls) << c.type << " " << c.plate;
    }

    // 9 mm plate (w 0.5) on 70 mm: thin choice 12, thick choice 14 -> code 28, the mean.
    const double fd = fhOf(13, 30, 350, 0, 5) * 12;
    const double R12 = 1.15 * std::sqrt(2 * kMy12 * fd);
    const double R14 = fd * 70 * (std::sqrt(2 + 4 * kMy12 / (fd * 4900)) - 1);
    FastenerDriverResult r = plateRecord();
    steelPlateTimberCapacity(plateJoint(9, 70, 1), &r);
    EXPECT_EQ(r.plateClass, 1);
    EXPECT_EQ(r.rkEquation, 28);
    EXPECT_NEAR(r.rk, (R12 + R14) / 2, 1e-6);
    // Double shear: per plane 0.5 f_h t2 d or the hinge modes; other counts 0 with 19.
    FastenerCapacityInput in = plateJoint(12, 60, 1);
    in.shearPlanes = 2;
    steelPlateTimberCapacity(in, &r);
    EXPECT_EQ(r.rkEquation, 21);   // 8 988.9 below 2.3 sqrt(M f_h d) = 11 029.2
    EXPECT_NEAR(r.rk, 0.5 * fd * 60, 1e-6);
    EXPECT_DOUBLE_EQ(r.hingeLength, 60);
    in.shearPlanes = 3;
    steelPlateTimberCapacity(in, &r);
    EXPECT_EQ(r.rkEquation, 19);
    EXPECT_EQ(r.rk, 0.0);
    EXPECT_EQ(r.rd, 0.0);
}

TEST(JohansenSteelPlate, TensileStrengthAndTimberLength)
{
    RuleSet rules(false);
    // A dowel takes f_u of its steel grade (the default record for -1), not the input.
    FastenerCapacityInput in = plateJoint(12, 60, 1);
    in.fastenerType = 29;
    in.fu = 123;
    FastenerDriverResult r = plateRecord();
    steelPlateTimberCapacity(in, &r);
    EXPECT_DOUBLE_EQ(r.fuUsed, Get_StGuete_Data(-1)->fu);
    // A nail works with its penetration, a dowel with the member thickness.
    auto rk = [](int type, double t2, double penetration) {
        FastenerCapacityInput n = plateJoint(4, t2, 2);
        n.fastenerType = type;
        n.d = n.boltDiameter = 4;
        n.fu = 600;
        FastenerDriverResult x = plateRecord(penetration);
        steelPlateTimberCapacity(n, &x);
        return x.rk;
    };
    // Short members so that the embedment modes govern.
    EXPECT_DOUBLE_EQ(rk(0, 6, 4), rk(0, 4, 6));
    EXPECT_NE(rk(0, 6, 4), rk(0, 6, 6));
    EXPECT_DOUBLE_EQ(rk(29, 6, 4), rk(29, 6, 6));
}

TEST(JohansenCentralPlate, ModesAndChoices)
{
    RuleSet rules(true);
    FastenerDriverResult r{};
    // R16 17 977.7, R17 9 195.4, R18 11 029.2 -> mode 17.
    centralSteelPlateCapacity(1, 12, 30, 0, 0, 0, 0, 0, 60, 350, 0, 5, 400, &r);
    EXPECT_EQ(r.rkEquation, 17);
    EXPECT_NEAR(r.rk, 9195.4, 0.05);
    EXPECT_NEAR(r.rd, r.rk / rules.params().gammaMConnections, 1e-9);
    EXPECT_NEAR(r.hingeLength, 26.35, 0.005);
    EXPECT_NEAR(r.fh1, kFh13, 5e-4);
    // Thin member: embedment f_h t d, hinge length t.
    centralSteelPlateCapacity(1, 12, 30, 0, 0, 0, 0, 0, 15, 350, 0, 5, 400, &r);
    EXPECT_EQ(r.rkEquation, 16);
    EXPECT_NEAR(r.rk, kFh13 * 15 * 12, 0.01);
    EXPECT_DOUBLE_EQ(r.hingeLength, 15);
    // Method 2: gamma_M 1, R18 without 1.15 = 2 sqrt(M f_h d) in a 200 mm member.
    centralSteelPlateCapacity(2, 12, 30, 0, 0, 0, 0, 0, 200, 350, 0, 5, 400, &r);
    EXPECT_EQ(r.rkEquation, 18);
    EXPECT_DOUBLE_EQ(r.gammaM, 1.0);
    EXPECT_NEAR(r.rk, 2 * std::sqrt(kMy12 * r.fh1 * 12), 1e-6);
    // The rope term: a bolt adds min(F/4, 0.25 R_J).
    r.faxRk = 400;
    centralSteelPlateCapacity(1, 12, 30, 0, 0, 0, 0, 0, 60, 350, 0, 5, 400, &r);
    EXPECT_NEAR(r.rk, 9195.4 + 100, 0.05);
    // Design routine: null record, nothing; with a record f_h k_mod / gamma_M, M / gamma_M,s.
    EXPECT_EQ(centralSteelPlateDesignCapacity(1.3, 1.1, 0.8, 12, 30, 0, 0, 0, 0, 0, 60, 350, 0, 5,
                                              400, nullptr),
              0);
    centralSteelPlateDesignCapacity(1.3, 1.1, 0.8, 12, 30, 0, 0, 0, 0, 0, 60, 350, 0, 5, 400, &r);
    const double fhd = r.fh1 * 0.8 / 1.3;
    const double md = kMy12 / 1.1;
    const double v17 = fhd * 12 * 60 * (std::sqrt(2 + 4 * md / (fhd * 12 * 3600)) - 1);
    EXPECT_EQ(r.rdEquation, 17);
    EXPECT_NEAR(r.rd, v17, 0.01);
    EXPECT_NEAR(r.fh1d, fhd, 1e-6);
}
