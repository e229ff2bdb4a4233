// Axial capacity of one fastener without annex (DIN 1052: f_1 = 18e-6 rho^2 for nails, f_2 =
// 60e-6 rho^2 under the head, rho 350 of C24) and with the German annex (EN 1995-1-1 8.3.2 /
// 8.7.2: f_ax = 20e-6 rho^2, f_head = 70e-6 rho^2, rho 290 of C14), k_mod 0.9, gamma_M 1.3,
// and the rope-effect share, checked against hand values in N.
#include "Meba76qt/fastener/driveraxial.h"
#include "Meba76qt/HolzGueten/holzdichte.h"
#include "Meba76qt/HolzGueten/tests/annexfixture.h"
#include "orvoextr/querschnitt/stguete.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A fastener between two members of C24 (no annex) or C14 (annex), 40 and 80 mm thick.
FastenerCapacityInput joint(int kind, double d, double dk, int grade = 5)
{
    FastenerCapacityInput in{};
    in.fastenerType = kind;
    in.d = d;
    in.headDiameter = dk;
    in.steelGrade = -1;
    in.material1 = 0;
    in.material2 = 0;
    in.grade1 = grade;
    in.grade2 = grade;
    in.t1 = 40;
    in.t2 = 80;
    in.screwAngle = 90;
    in.crownAngle1 = 90;
    in.crownAngle2 = 90;
    in.gammaM1 = 1.3;
    in.gammaM2 = 1.3;
    in.washerDiameter = -1;
    in.fu = 600;
    in.shearPlanes = 1;
    return in;
}

FastenerDriverResult record(double rho1, double rho2)
{
    FastenerDriverResult r{};
    r.rhoK1 = rho1;
    r.rhoK2 = rho2;
    r.kmod1 = 0.9;
    r.kmod2 = 0.9;
    return r;
}

// Without annex: rho 350 on both sides.
double din(const FastenerCapacityInput &in, double tp, FastenerDriverResult &r,
           double fc90 = 2.5)
{
    r = record(r.rhoK1 ? r.rhoK1 : 350, 350);
    return axialCapacityDin(in, tp, fc90, &r);
}

// With the German annex: rhoK2 290 on entry unless the record says otherwise.
double ec5(const FastenerCapacityInput &in, double tp, FastenerDriverResult &r,
           double fc90 = 2.5)
{
    if (r.rhoK2 == 0)
        r = record(290, 290);
    return axialCapacityEc5(in, tp, fc90, &r);
}

class AxialEc5 : public ::testing::Test {
protected:
    AxialEc5() : rules_(true) { rules_.params().nationalRules = 1; }
    RuleSet rules_;
};

} // namespace

TEST(AxialDin, Nails)
{
    RuleSet rules(false);
    FastenerCapacityInput in = joint(0, 4, 10);
    FastenerDriverResult r{};
    // f1 = 2.205, R1 = 2.205 x 4 x 60 = 529.2, R2 = 7.35 x 100 = 735.
    EXPECT_NEAR(din(in, 60, r), 529.2, 1e-9);
    EXPECT_NEAR(r.faxRd, 366.37, 0.005);
    EXPECT_NEAR(r.faxParameter, 2.205, 1e-12);
    EXPECT_NEAR(r.headParameter, 7.35, 1e-12);
    EXPECT_EQ(r.status, 0);
    EXPECT_NEAR(din(in, 100, r), 705.6, 1e-9);   // l_ef limited to 20 d = 80
    EXPECT_EQ(r.status, 167);
    EXPECT_NEAR(din(in, 48, r), 423.36, 1e-9);
    EXPECT_EQ(din(in, 47.9, r), 0);
    EXPECT_EQ(r.status, 165);
    in.predrilled = 1;
    EXPECT_EQ(din(in, 60, r), 0);
    EXPECT_EQ(r.status, 1007);

    // Head side in OSB: thin boards carry 400 N, 12..20 mm f_head 8, from 20 mm rho_k <= 380.
    in = joint(0, 4, 10);
    in.material1 = 4;
    in.t1 = 10;
    EXPECT_NEAR(din(in, 60, r), 400, 1e-9);
    in.t1 = 15;
    din(in, 60, r);
    EXPECT_DOUBLE_EQ(r.headParameter, 8);
    in.t1 = 20;
    r.rhoK1 = 400;
    din(in, 60, r);
    EXPECT_DOUBLE_EQ(r.rhoK1, 380);
    EXPECT_NEAR(r.headParameter, 60e-6 * 380 * 380, 1e-12);
}

TEST(AxialDin, Staples)
{
    RuleSet rules(false);
    FastenerCapacityInput in = joint(1, 1.5, 12);
    in.resinCoated = 1;
    FastenerDriverResult r{};
    // R1 = 2 x 2.205 x 1.5 x 30 = 198.45, R2 = 7.35 x 1.5 x 12 = 132.3.
    EXPECT_NEAR(din(in, 30, r), 132.3, 1e-9);
    in.crownAngle1 = 29.9;
    EXPECT_NEAR(din(in, 30, r), 92.61, 1e-9);
    EXPECT_EQ(r.status, 1010);
    in.crownAngle1 = 90;
    in.fibreSaturated = 25;   // withdrawal a third: 2 x 0.735 x 1.5 x 30
    EXPECT_NEAR(din(in, 30, r), 66.15, 1e-4);
    EXPECT_EQ(r.status, 1009);
    in.fibreSaturated = 0;
    in.resinCoated = 0;
    EXPECT_EQ(din(in, 30, r), 0);
    EXPECT_EQ(r.status, 164);
}

TEST(AxialDin, Screws)
{
    RuleSet rules(false);
    FastenerDriverResult r{};
    // Wood screw 2A on a steel plate at 45 degrees: 8.575 x 6 x 50 / (4/3 x 0.5 + 0.5) = 2205.
    FastenerCapacityInput in = joint(5, 6, 12);
    in.material1 = 12;
    in.threadLength = 50;
    in.screwAngle = 45;
    EXPECT_NEAR(din(in, 60, r), 2205, 1e-6);

    // SPAX 11 d 6: 0 below 1.2 d = 7.2 of member 1; t1 8: min(10 x 12^2, 12 x 6 x 50) = 1440.
    in = joint(11, 6, 12);
    in.threadLength = 50;
    in.t1 = 7;
    EXPECT_EQ(din(in, 60, r), 0);
    in.t1 = 8;
    EXPECT_NEAR(din(in, 60, r), 1440, 1e-9);
    EXPECT_NEAR(r.faxRd, 1440 * 0.9 / 1.3, 1e-9);
    // On steel with a long thread the steel governs: f_tens 5500 (stainless 7100), / 1.25.
    in.material1 = 12;
    in.threadLength = 200;
    EXPECT_DOUBLE_EQ(din(in, 200, r), 5500);
    EXPECT_DOUBLE_EQ(r.faxRd, 4400);
    in.stainless = 1;
    EXPECT_DOUBLE_EQ(din(in, 200, r), 7100);
    EXPECT_DOUBLE_EQ(r.faxRd, 5680);

    // ASSY 14 without washer on 15 mm OSB: no head, so 0.
    in = joint(14, 6, 12);
    in.material1 = 4;
    in.t1 = 15;
    in.threadLength = 50;
    EXPECT_EQ(din(in, 60, r), 0);

    // Below 30 degrees to the grain: 0 with 1013 (SPAX) or 1015 (ASSY).
    in = joint(11, 6, 12);
    in.threadLength = 50;
    in.screwAngle = 29.9;
    EXPECT_EQ(din(in, 60, r), 0);
    EXPECT_EQ(r.status, 1013);
    EXPECT_EQ(r.faxRd, 0);
    in.fastenerType = 15;
    EXPECT_EQ(din(in, 60, r), 0);
    EXPECT_EQ(r.status, 1015);
}

TEST(AxialDin, BoltsAndWashers)
{
    RuleSet rules(false);
    FastenerDriverResult r{};
    FastenerCapacityInput in = joint(30, 12, 0);
    in.washerDiameter = 44;
    EXPECT_NEAR(din(in, 80, r), 3875, 1e-9);   // 1550 x 2.5
    in.washerDiameter = 50;                     // pi 2500/4 - 2 x 50 - pi 14^2/4 = 1709.56
    EXPECT_NEAR(din(in, 80, r), 4273.9, 0.01);
    // Steel of f_u 360: R_t = 360 / 1.25 x pi 12^2 / 4 = 32572.
    const int s235 = 0x10000;
    ASSERT_DOUBLE_EQ(Get_StGuete_Data(s235)->fu, 360);
    in.steelGrade = s235;
    in.washerDiameter = 105;
    EXPECT_NEAR(din(in, 80, r, 10), 32572, 0.5);
    in.steelGrade = -1;
    in.washerDiameter = -1;
    EXPECT_EQ(din(in, 80, r), 0);   // no washer in timber

    struct Row {
        double dW;
        double area;
    };
    for (Row row : {Row{21, 390}, Row{23, 390}, Row{28, 664}, Row{35, 1020}, Row{56, 2670},
                    Row{71, 4270}, Row{86, 6080}, Row{104, 9430}})
        EXPECT_DOUBLE_EQ(washerBearingArea(12, row.dW), row.area) << row.dW;
    EXPECT_NEAR(washerBearingArea(12, 50), 1709.557, 0.001);
    EXPECT_NEAR(washerBearingArea(12, 40), 3.14159265359 * 400 + 40 * 8 - 3.14159265359 * 49,
                1e-9);
}

TEST_F(AxialEc5, Nails)
{
    FastenerCapacityInput in = joint(0, 4, 10, 0);
    FastenerDriverResult r{};
    // R2 = 1.682 x 4 x 48 = 322.944, H = 5.887 x 100 = 588.7.
    EXPECT_NEAR(ec5(in, 48, r), 322.944, 1e-9);
    EXPECT_NEAR(r.headCapacity, 588.7, 1e-9);
    EXPECT_NEAR(r.faxRd, 223.58, 0.005);
    EXPECT_DOUBLE_EQ(r.threadLength2, 48);
    // 8 d <= tp < 12 d: both sides times tp / 4d - 2.
    EXPECT_NEAR(ec5(in, 40, r), 134.56, 1e-9);
    EXPECT_EQ(ec5(in, 32, r), 0);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(ec5(in, 31, r), 0);
    EXPECT_EQ(r.status, 160);
    in.predrilled = 1;
    EXPECT_EQ(ec5(in, 20, r), 0);
    EXPECT_EQ(r.status, 159);

    // The entry rhoK2 sets the withdrawal: 2.21778 x 4 x 60 = 532.27; rhoK2 is then rho of C14.
    in.predrilled = 0;
    r = record(290, 333);
    EXPECT_NEAR(ec5(in, 60, r), 532.27, 0.005);
    EXPECT_DOUBLE_EQ(r.rhoK2, 290);

    // A stopping rule leaves every other field as it was.
    r = record(290, 290);
    r.faxRk = 123;
    r.faxRd = 45;
    r.threadCapacity2 = 6;
    ec5(in, 31, r);
    EXPECT_EQ(r.status, 160);
    EXPECT_EQ(r.faxRk, 123);
    EXPECT_EQ(r.faxRd, 45);
    EXPECT_EQ(r.threadCapacity2, 6);
}

TEST_F(AxialEc5, SpecialNails)
{
    FastenerCapacityInput in = joint(16, 4, 10, 0);
    in.length = 100;
    in.t2 = 60;
    in.threadLength = 50;
    FastenerDriverResult r{};
    // 2.523 x 4 x 28 x (28 / 8 - 3).
    EXPECT_NEAR(ec5(in, 28, r), 141.288, 1e-9);
    in.threadLength = 28;
    EXPECT_NEAR(ec5(in, 60, r), 141.288, 1e-9);
    in.threadLength = 20;
    EXPECT_EQ(ec5(in, 60, r), 0);
    EXPECT_EQ(r.status, 0);
    in.threadLength = 50;
    EXPECT_EQ(ec5(in, 23.9, r), 0);
    EXPECT_EQ(r.status, 161);

    rules_.params().nationalRules = 0;   // no head pull-through: 0 in timber, R2 on steel
    r = FastenerDriverResult{};
    EXPECT_EQ(ec5(in, 60, r), 0);
    in.material1 = 12;
    EXPECT_NEAR(ec5(in, 60, r), 504.6, 1e-9);
}

TEST_F(AxialEc5, Staples)
{
    FastenerCapacityInput in = joint(1, 1.5, 12, 0);
    in.resinCoated = 1;
    in.threadLength = 40;
    FastenerDriverResult r{};
    // R2 = 2 x 3.364 x 1.5 x 30 = 302.76, H = 2 x 5.887 x 12 x 1.5 = 211.932.
    EXPECT_NEAR(ec5(in, 30, r), 211.932, 1e-9);
    EXPECT_NEAR(r.threadCapacity2, 302.76, 1e-9);
    // Below 30 degrees: the plain withdrawal 1.682, both sides times 0.7.
    in.crownAngle2 = 29.9;
    EXPECT_NEAR(ec5(in, 30, r), 105.966, 1e-9);
    in.crownAngle2 = 90;
    in.material1 = 4;
    in.t1 = 7.9;
    EXPECT_EQ(ec5(in, 30, r), 0);
    in = joint(1, 1.5, 12, 0);
    in.resinCoated = 1;
    in.threadLength = 40;
    EXPECT_EQ(ec5(in, 17, r), 0);
    EXPECT_EQ(r.status, 162);
}

TEST_F(AxialEc5, WoodScrews)
{
    FastenerCapacityInput in = joint(5, 6, 12, 0);
    in.coreDiameter = 4;
    in.length = 100;
    in.threadLength = 60;
    in.t2 = 100;
    FastenerDriverResult r{};
    // f_ax = 0.52 x 6^-0.5 x 60^-0.1 x 290^0.8 = 13.153, k_d = 0.75.
    EXPECT_NEAR(ec5(in, 60, r), 726.62, 0.005);
    EXPECT_NEAR(r.withdrawalParameter, 13.153, 5e-4);
    EXPECT_DOUBLE_EQ(r.kd, 0.75);
    EXPECT_NEAR(r.threadCapacity2, 3551.36, 0.01);
    EXPECT_NEAR(r.headCapacity, 726.62, 0.005);
    // A washer of 30: 3 x 2.5 x pi/4 (900 - 49) = 5012.8.
    in.washerDiameter = 30;
    EXPECT_NEAR(ec5(in, 60, r), 3551.36, 0.01);
    EXPECT_NEAR(r.headCapacity, 5012.8, 0.05);
    in.washerDiameter = -1;
    in.coreDiameter = 3;   // d1 / d = 0.5: k_d 1
    ec5(in, 60, r);
    EXPECT_NEAR(r.threadCapacity2, 4735.15, 0.01);
    EXPECT_EQ(r.kd, 0);
    // 100 mm long through 40 + 40: the point sticks out 20, so 10 of a 30 mm thread count.
    in.t1 = 40;
    in.t2 = 40;
    in.threadLength = 30;
    ec5(in, 40, r);
    EXPECT_DOUBLE_EQ(r.threadLength2, 10);
    in.threadLength = 20;   // the thread ends in member 1: nothing in member 2, not NaN
    EXPECT_EQ(ec5(in, 40, r), 0);
    EXPECT_EQ(r.threadCapacity2, 0);
    // Group of 4 with the reduction: times 4^0.9 / 4 = 0.870551.
    in = joint(5, 6, 12, 0);
    in.coreDiameter = 4;
    in.length = 100;
    in.threadLength = 60;
    in.t2 = 100;
    in.groupReduction = 1;
    in.fastenerCount = 4;
    EXPECT_NEAR(ec5(in, 60, r), 726.62 * 0.870551, 0.005);
    EXPECT_NEAR(r.groupFactor, 0.870551, 1e-6);
    FastenerCapacityInput nail = joint(0, 4, 10, 0);
    nail.groupReduction = 1;
    nail.fastenerCount = 4;
    EXPECT_NEAR(ec5(nail, 48, r), 322.944, 1e-9);
    EXPECT_DOUBLE_EQ(r.groupFactor, 1);
}

TEST_F(AxialEc5, SpaxScrews)
{
    FastenerCapacityInput in = joint(11, 6, 12, 0);
    in.coreDiameter = 4;
    in.length = 100;
    in.threadLength = 60;
    in.t2 = 100;
    FastenerDriverResult r{};
    // (290/350)^0.8 = 0.86033: R2 = 0.86033 x 12 x 6 x 60 = 3716.62, H = 0.86033 x 15 x 144 x
    // 1.3 = 2415.8 (t1 / dk = 40 / 12 >= 3).
    EXPECT_NEAR(ec5(in, 60, r), 2415.8, 0.05);
    EXPECT_NEAR(r.threadCapacity2, 3716.62, 0.01);
    EXPECT_NEAR(r.headCapacity, 2415.8, 0.05);
    in.t1 = 30;
    EXPECT_NEAR(ec5(in, 60, r), 1858.31, 0.01);
    in.t1 = 40;
    in.headDiameter = 7;   // below 1.8 d1
    EXPECT_EQ(ec5(in, 60, r), 0);
    in.headDiameter = 12;

    struct Stop {
        int material1;
        double t1;
        double angle;
        int status;
    };
    for (Stop s : {Stop{0, 40, 14.9, 1014}, Stop{0, 40, 29.9, 1013}, Stop{4, 7.5, 90, 153},
                   Stop{6, 5, 90, 152}, Stop{0, 7, 90, 157}}) {
        FastenerCapacityInput stop = in;
        stop.material1 = s.material1;
        stop.t1 = s.t1;
        stop.screwAngle = s.angle;
        r = FastenerDriverResult{};
        EXPECT_EQ(ec5(stop, 60, r), 0);
        EXPECT_EQ(r.status, s.status) << s.material1 << " " << s.t1 << " " << s.angle;
    }

    // Steel plate and a long thread: the steel governs, 11000 (stainless 7100).
    in.material1 = 12;
    in.t1 = 10;
    in.t2 = 200;
    in.threadLength = 200;
    in.length = 210;
    r = FastenerDriverResult{};
    EXPECT_DOUBLE_EQ(ec5(in, 200, r), 11000);
    EXPECT_NEAR(r.faxRd, 0.9 * 11000 / 1.3, 1e-9);
    EXPECT_EQ(r.tensileGoverns, 1);
    in.stainless = 1;
    EXPECT_DOUBLE_EQ(ec5(in, 200, r), 7100);
}

TEST_F(AxialEc5, AssyScrews)
{
    FastenerCapacityInput in = joint(15, 6, 12, 0);
    in.coreDiameter = 4;
    in.length = 100;
    in.threadLength = 100;
    in.t2 = 60;
    FastenerDriverResult r{};
    // 0.86033 x 11.5 x 6 = 59.363 per mm: R1 over 40 = 2374.5, R2 over 60 = 3561.8;
    // H = 0.86033 x 13 x 144 = 1610.5.
    EXPECT_NEAR(ec5(in, 60, r), 2374.5, 0.05);
    EXPECT_NEAR(r.threadCapacity1, 2374.5, 0.05);
    EXPECT_NEAR(r.threadCapacity2, 3561.8, 0.05);
    EXPECT_NEAR(r.headCapacity, 1610.5, 0.05);
    EXPECT_DOUBLE_EQ(r.threadLength1, 40);
    // 40 degrees: k_ax = 0.3 + 0.7 x 40/45, l1 = 40 / sin 40.
    in.screwAngle = 40;
    EXPECT_NEAR(ec5(in, 60, r), 3406.76, 0.01);
    in.screwAngle = 29.9;
    EXPECT_EQ(ec5(in, 60, r), 0);
    EXPECT_EQ(r.status, 1015);
    in.screwAngle = 90;
    in.material1 = 1;   // D70 (800) is taken at 590
    in.grade1 = 7;
    ec5(in, 60, r);
    EXPECT_DOUBLE_EQ(r.rhoK1, 590);

    // d 12 on a steel plate with a long thread: 45000.
    in = joint(15, 12, 24, 0);
    in.material1 = 12;
    in.t1 = 10;
    in.t2 = 600;
    in.length = 510;
    in.threadLength = 500;
    EXPECT_DOUBLE_EQ(ec5(in, 500, r), 45000);
}

TEST_F(AxialEc5, ConnectorFastenersAndBolts)
{
    FastenerDriverResult r{};
    FastenerCapacityInput in = joint(45, 4, 0, 0);
    in.threadLength = 40;
    in.material1 = 12;
    // min(1.15 x 6.125 x 290/350, (10.92 - 0.0632 - 3.872) (290/320)^2) x 4 x 40 = 917.85.
    EXPECT_NEAR(ec5(in, 40, r), 917.85, 0.005);
    in.material1 = 0;
    EXPECT_EQ(ec5(in, 40, r), 0);
    in = joint(46, 5, 0, 0);
    in.threadLength = 40;
    in.material1 = 12;
    EXPECT_DOUBLE_EQ(ec5(in, 40, r), 3000);
    in.d = 4;
    EXPECT_NEAR(ec5(in, 40, r), 2208, 1e-9);

    // Bolt d 12: 3 x 2.5 x pi/4 (D^2 - 13^2) with D = 44, on steel min(4 d, 12 t).
    in = joint(30, 12, 0, 0);
    in.washerDiameter = 44;
    EXPECT_NEAR(ec5(in, 80, r), 10408.5, 0.05);
    in.material1 = 12;
    in.t1 = 10;
    EXPECT_NEAR(ec5(in, 80, r), 12576.2, 0.05);
    in.t1 = 3;
    EXPECT_NEAR(ec5(in, 80, r), 6638.6, 0.05);
    in.fu = 10;   // steel tension pi 144 / 4 x 10
    EXPECT_NEAR(ec5(in, 80, r), 1130.97, 0.005);
    in = joint(30, 12, 0, 0);   // no washer in timber
    EXPECT_EQ(ec5(in, 80, r), 0);
}

TEST(FastenerAxialCapacity, NailThroughTheRecordAndUnits)
{
    RuleSet rules(false);
    FastenerCapacityInput in = joint(0, 4, 10);
    in.length = 100;
    in.kmodGiven = 0.9;
    FastenerDriverResult r{};
    r.ropeEffect = 5;
    r.rk = 7;
    fastenerMessageCount1 = 7;
    fastenerMessageCount2 = 7;
    EXPECT_EQ(fastenerAxialCapacity(in, &r), 0);
    EXPECT_EQ(r.rk, 0);   // zeroed
    EXPECT_EQ(r.ropeEffect, 0);
    EXPECT_DOUBLE_EQ(r.rhoK1, 350);
    EXPECT_DOUBLE_EQ(r.kmod1, 0.9);
    EXPECT_DOUBLE_EQ(r.kmod2, 0.9);
    EXPECT_DOUBLE_EQ(r.penetration, 60);
    EXPECT_EQ(r.penetrationKind, 1);
    EXPECT_NEAR(r.t1Req, 36.698, 5e-4);
    EXPECT_NEAR(r.faxRk, 529.2, 1e-9);   // 2.205 x 4 x 60
    EXPECT_NEAR(r.faxRd, 366.37, 0.005);
    // Both counts were reset; each of the two reduction-factor runs notes 91 twice (its own
    // penetration analysis and that of the middle-member thickness).
    EXPECT_EQ(fastenerMessageCount1, 4);
    EXPECT_EQ(fastenerMessageCount2, 0);

    in.resultsInKN = 1;
    fastenerAxialCapacity(in, &r);
    EXPECT_NEAR(r.faxRk, 0.5292, 1e-12);
    EXPECT_NEAR(r.faxRd, 0.36637, 5e-6);
    EXPECT_NEAR(r.faxParameter, 2.205, 1e-12);   // N/mm2 still
    EXPECT_NEAR(r.headParameter, 7.35, 1e-12);
    clearFastenerMessages();
}

TEST(FastenerAxialCapacity, KmodChoice)
{
    RuleSet rules(false);
    FastenerCapacityInput in = joint(30, 12, 0);
    in.washerDiameter = 44;
    in.kmodGiven = 0.8;
    FastenerDriverResult r{};
    fastenerAxialCapacity(in, &r);
    EXPECT_DOUBLE_EQ(r.kmod1, 0.8);
    EXPECT_DOUBLE_EQ(r.kmod2, 0.8);
    // k_mod per member: a steel plate takes that of the timber (service class 1, medium term).
    in.computeKmod = 1;
    in.material1 = 12;
    in.serviceClass1 = 1;
    in.serviceClass2 = 1;
    in.loadDurationClass = 2;
    fastenerAxialCapacity(in, &r);
    EXPECT_DOUBLE_EQ(r.kmod2, 0.8);
    EXPECT_DOUBLE_EQ(r.kmod1, 0.8);
}

TEST(FastenerAxialCapacity, BoltsDowelsAndCompressionPerpendicular)
{
    FastenerDriverResult r{};
    {
        RuleSet rules(false);
        // Bolt in C24 with washer 44: f_c,90,k 2.5 of both members, 1550 x 2.5. The screw angle
        // of a bolt is set to 90 and no penetration is analysed.
        FastenerCapacityInput in = joint(30, 12, 0);
        in.washerDiameter = 44;
        in.screwAngle = 10;
        in.kmodGiven = 0.9;
        clearFastenerMessages();
        fastenerAxialCapacity(in, &r);
        EXPECT_NEAR(r.faxRk, 3875, 1e-9);
        EXPECT_EQ(r.penetration, 0);
        EXPECT_EQ(fastenerMessageCount1 + fastenerMessageCount2, 0);
        // A steel member 2 in single shear has no f_c,90: member 1 alone decides.
        in.material2 = 12;
        fastenerAxialCapacity(in, &r);
        EXPECT_NEAR(r.faxRk, 3875, 1e-9);
        // A dowel has no axial capacity.
        in = joint(29, 12, 0);
        fastenerAxialCapacity(in, &r);
        EXPECT_EQ(r.faxRk, 0);
        EXPECT_EQ(r.penetration, 0);
    }
    RuleSet rules(true);
    rules.params().nationalRules = 1;
    FastenerCapacityInput in = joint(30, 12, 0);
    in.washerDiameter = 44;
    in.kmodGiven = 0.9;
    fastenerAxialCapacity(in, &r);
    EXPECT_NEAR(r.faxRk, 10408.5, 0.05);
}

TEST(FastenerAxialCapacity, InclinedScrewIsShortenedToTheJoint)
{
    RuleSet rules(true);
    rules.params().nationalRules = 1;
    // ASSY at 30 degrees in single shear, 300 long with 250 of thread through 40 + 60: the
    // penetration is 60, so the length becomes (40 + 60) / sin 30 = 200 and the thread 200.
    // Then l1 = 40 / sin 30 = 80 in member 1 and ls = min(60 / sin 30, 200 - 100) = 100.
    FastenerCapacityInput in = joint(15, 6, 0);
    in.coreDiameter = 4;
    in.length = 300;
    in.threadLength = 250;
    in.t2 = 60;
    in.screwAngle = 30;
    in.kmodGiven = 0.9;
    FastenerDriverResult r{};
    fastenerAxialCapacity(in, &r);
    EXPECT_DOUBLE_EQ(r.penetration, 60);
    EXPECT_NEAR(r.threadLength1, 80, 1e-6);
    EXPECT_NEAR(r.threadLength2, 100, 1e-6);
    // k_ax = 0.3 + 0.7 x 30/45, C24 (350): R1 = k_ax x 11.5 x 6 x 80 = 4232.0.
    EXPECT_NEAR(r.faxRk, 4232.0, 0.05);
    clearFastenerMessages();
}

TEST(AxialRopeEffect, SharesWithoutAnnex)
{
    RuleSet rules(false);
    FastenerDriverResult r = record(350, 350);
    r.ropeEffect = 77;
    FastenerCapacityInput nail = joint(0, 4, 10);
    EXPECT_EQ(axialRopeEffect(nail, 1000, 60, 2.5, &r), 0.0);   // solid timber: none
    EXPECT_EQ(r.ropeEffect, 77);
    // Gypsum fibre board: f_head 15, F = min(529.2, 1500) = 529.2; 0.5 base or F / 4.
    nail.material1 = 9;
    EXPECT_NEAR(axialRopeEffect(nail, 100, 60, 2.5, &r), 50, 1e-9);
    EXPECT_NEAR(axialRopeEffect(nail, 1000, 60, 2.5, &r), 132.3, 1e-9);
    EXPECT_NEAR(r.ropeEffect, 132.3, 1e-9);
    // Screw, F = 2205: the whole base up to F / 4.
    FastenerCapacityInput screw = joint(5, 6, 12);
    screw.material1 = 12;
    screw.threadLength = 50;
    screw.screwAngle = 45;
    r = record(350, 350);
    EXPECT_NEAR(axialRopeEffect(screw, 1000, 60, 2.5, &r), 551.25, 1e-6);
    EXPECT_NEAR(axialRopeEffect(screw, 100, 60, 2.5, &r), 100, 1e-9);
    // Kerto-Q on steel and gypsum plasterboard: none for any fastener.
    for (int kind : {0, 1, 5, 11, 30, 45}) {
        FastenerCapacityInput in = joint(kind, 4, 10);
        in.resinCoated = 1;
        in.material1 = 11;
        in.material2 = 12;
        EXPECT_EQ(axialRopeEffect(in, 1000, 60, 2.5, &r), 0.0) << kind;
        in.material1 = 5;
        in.material2 = 0;
        EXPECT_EQ(axialRopeEffect(in, 1000, 60, 2.5, &r), 0.0) << kind;
    }
}

TEST(AxialRopeEffect, SharesWithAnnex)
{
    RuleSet rules(true);
    rules.params().nationalRules = 1;
    // Connector nail on steel: 0.6 F = 0.6 x 917.85, above the base.
    FastenerCapacityInput in = joint(45, 4, 0, 0);
    in.threadLength = 40;
    in.material1 = 12;
    FastenerDriverResult r = record(290, 290);
    EXPECT_NEAR(axialRopeEffect(in, 100, 40, 2.5, &r), 550.71, 0.005);

    // On a steel plate every family has its share of a small base (F / 4 is larger each time).
    struct Share {
        int kind;
        double d;
        double tp;
        double share;
    };
    for (Share c : {Share{0, 4, 48, 0.15}, Share{16, 4, 60, 0.5}, Share{46, 5, 40, 0.4},
                    Share{5, 6, 60, 1.0}, Share{30, 12, 80, 0.25}}) {
        FastenerCapacityInput steel = joint(c.kind, c.d, 10, 0);
        steel.material1 = 12;
        steel.t1 = 10;
        steel.length = 100;
        steel.threadLength = 50;
        steel.washerDiameter = 44;
        r = record(290, 290);
        EXPECT_NEAR(axialRopeEffect(steel, 100, c.tp, 2.5, &r), 100 * c.share, 1e-9) << c.kind;
        EXPECT_GT(r.faxRk / 4, 100 * c.share) << c.kind;
    }

    // Member 1 of beech GL75 (17): nails get nothing, a resin-coated staple 0.15.
    double rho17 = 0;
    ASSERT_TRUE(materialDensity(17, 0, 40, &rho17, nullptr));
    ASSERT_GE(rho17, 500);   // f_head with rho 500: H = 2 x 17.5 x 12 x 1.5 = 630
    FastenerCapacityInput nail = joint(0, 4, 10, 0);
    nail.material1 = 17;
    r = record(290, 290);
    EXPECT_EQ(axialRopeEffect(nail, 1000, 48, 2.5, &r), 0.0);
    FastenerCapacityInput staple = joint(1, 1.5, 12, 0);
    staple.material1 = 17;
    staple.resinCoated = 1;
    staple.threadLength = 40;
    EXPECT_NEAR(axialRopeEffect(staple, 100, 30, 2.5, &r), 15, 1e-9);
    r = record(290, 290);
    EXPECT_NEAR(axialRopeEffect(staple, 1000, 30, 2.5, &r), 302.76 / 4, 1e-9);   // R2 governs
}
