// The capacity driver of one fastener end to end: a nail d 4, f_u 600, 100 mm long through 40 mm
// into 80 mm of C24 (rho 350) without annex, method 0 and k_mod 0.8 given, and its variants.
#include "Meba76qt/fastener/drivercapacity.h"
#include "Meba76qt/HolzGueten/tests/annexfixture.h"
#include "Meba76qt/fastener/connectorhelpers.h"
#include "Meba76qt/fastener/driveraxial.h"
#include "Meba76qt/fastener/fastenercatalog.h"
#include "Meba76qt/fastener/tests/catalogfixture.h"
#include "Meba76qt/fastener/driverjohansen.h"
#include "Meba76qt/fastener/driverplate.h"
#include "Meba76qt/fastener/minimumspacings.h"
#include "nad/nadec9.h"
#include "nad/nadset.h"
#include "orvoextr/querschnitt/alguete.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

FastenerCapacityInput nailJoint()
{
    FastenerCapacityInput in{};
    in.fastenerType = 0;
    in.d = 4;
    in.headDiameter = 10;
    in.length = 100;
    in.fu = 600;
    in.steelGrade = -1;
    in.material1 = 0;
    in.material2 = 0;
    in.grade1 = 5;
    in.grade2 = 5;
    in.t1 = 40;
    in.t2 = 80;
    in.shearPlanes = 1;
    in.method = 0;
    in.screwAngle = 90;
    in.crownAngle1 = 90;
    in.crownAngle2 = 90;
    in.gammaM1 = 1.3;
    in.gammaM2 = 1.3;
    in.gammaMSteel = 1.1;
    in.washerDiameter = -1;
    in.kmodGiven = 0.8;
    in.serviceClass1 = 1;
    in.serviceClass2 = 1;
    in.loadDurationClass = 2;
    in.spacingRule = 1;   // members of 7 d and more without predrilling
    return in;
}

// A bolt d 12 (f_u 400, not fitted) through two 60 mm members of C24.
FastenerCapacityInput boltJoint()
{
    FastenerCapacityInput in = nailJoint();
    in.fastenerType = 30;
    in.d = 12;
    in.fu = 400;
    in.length = 0;
    in.t1 = 60;
    in.t2 = 60;
    in.headDiameter = 0;
    return in;
}

class Driver : public ::testing::Test {
protected:
    Driver() : rules_(false) { clearFastenerMessages(); }
    ~Driver() override { clearFastenerMessages(); }
    RuleSet rules_;
};

} // namespace

TEST_F(Driver, NailBetweenTimberMembers)
{
    FastenerDriverResult r{};
    ASSERT_EQ(fastenerCapacityDriver(nailJoint(), &r), 0);
    // nailShearPlaneCapacity: 1 001.13 N; rd = 0.8 x 1 001.13 / 1.1 = 728.10 N.
    EXPECT_NEAR(r.rk, 1001.13, 0.005);
    EXPECT_DOUBLE_EQ(r.gammaM, 1.1);
    EXPECT_NEAR(r.rd, 728.10, 0.005);
    EXPECT_DOUBLE_EQ(r.rkTotal, r.rk);
    EXPECT_DOUBLE_EQ(r.rdTotal, r.rd);
    EXPECT_DOUBLE_EQ(r.kmod1, 0.8);
    EXPECT_DOUBLE_EQ(r.kmod2, 0.8);
    EXPECT_DOUBLE_EQ(r.rhoK1, 350);
    EXPECT_DOUBLE_EQ(r.penetration, 60);
    EXPECT_EQ(r.ropeEffect, 0.0);
    EXPECT_GT(r.kSer, 0);
    EXPECT_GT(r.spacings1[0], 0);
    // The message counts start from 0 at every run.
    const int count = fastenerMessageCount1;
    fastenerCapacityDriver(nailJoint(), &r);
    EXPECT_EQ(fastenerMessageCount1, count);

    // Panel edges: 1.2 x; not behind gypsum fibre board.
    FastenerCapacityInput in = nailJoint();
    in.panelEdgeFactor = 1;
    FastenerDriverResult e{};
    ASSERT_EQ(fastenerCapacityDriver(in, &e), 0);
    EXPECT_NEAR(e.rk, 1.2 * r.rk, 1e-9);
    EXPECT_NEAR(e.rd, 1.2 * r.rd, 1e-9);
    in.material1 = 9;
    in.grade1 = 0;
    in.t1 = 15;
    in.panelEdgeFactor = 0;
    FastenerDriverResult f0{};
    ASSERT_EQ(fastenerCapacityDriver(in, &f0), 0);
    in.panelEdgeFactor2 = 1;
    FastenerDriverResult f1{};
    ASSERT_EQ(fastenerCapacityDriver(in, &f1), 0);
    EXPECT_GT(f0.rk, 0);
    EXPECT_DOUBLE_EQ(f1.rk, f0.rk);

    // A method outside 0..2 runs the simplified routines and leaves rd as they left it (0).
    in = nailJoint();
    in.method = 3;
    FastenerDriverResult m3{};
    ASSERT_EQ(fastenerCapacityDriver(in, &m3), 0);
    EXPECT_NEAR(m3.rk, r.rk, 1e-9);
    EXPECT_EQ(m3.rd, 0.0);

    // kN: the eight force fields; kSer, spacings and the intermediate values stay.
    in = nailJoint();
    in.resultsInKN = 1;
    FastenerDriverResult k{};
    ASSERT_EQ(fastenerCapacityDriver(in, &k), 0);
    EXPECT_NEAR(k.rk, 1.00113, 5e-6);
    EXPECT_NEAR(k.rd, 0.72810, 5e-6);
    EXPECT_NEAR(k.rkTotal, 1.00113, 5e-6);
    EXPECT_NEAR(k.rdTotal, 0.72810, 5e-6);
    EXPECT_DOUBLE_EQ(k.kSer, r.kSer);
    EXPECT_DOUBLE_EQ(k.spacings1[0], r.spacings1[0]);
    EXPECT_DOUBLE_EQ(k.myRk, r.myRk);
    EXPECT_DOUBLE_EQ(k.fh1, r.fh1);
}

TEST_F(Driver, RuleCheckAndReturnCodes)
{
    EXPECT_EQ(fastenerCapacityDriver(nailJoint(), nullptr), DRIVER_NO_RESULT_RECORD);
    // A negative tensile strength: not-a-number capacities, no message, the run ends with 0.
    FastenerCapacityInput bad = boltJoint();
    bad.fu = -400;
    FastenerDriverResult nan{};
    EXPECT_EQ(fastenerCapacityDriver(bad, &nan), 0);
    EXPECT_TRUE(std::isnan(nan.rk));
    EXPECT_TRUE(std::isnan(nan.rd));
    EXPECT_EQ(fastenerMessageCount2, 0);

    // Two metal members: the rule check refuses, the filled record stays as it was.
    FastenerCapacityInput in = nailJoint();
    in.material1 = 12;
    in.material2 = 12;
    FastenerDriverResult r{};
    r.rk = 123;
    r.spacings1[0] = 7;
    fastenerMessageCount1 = 3;
    EXPECT_EQ(fastenerCapacityDriver(in, &r), 12);
    EXPECT_EQ(r.rk, 123);
    EXPECT_EQ(r.spacings1[0], 7);
    EXPECT_EQ(fastenerMessageCount1, 3);
    clearFastenerMessages();

    struct Case {
        bool annex;   // an annex without the German rules counts a plane from d
        int planes;
        double t1;
        double t2;
        double length;
        int code;
        int kind;     // penetrationKind: the counted shear planes
    } cases[] = {
        {false, 2, 40, 40, 70, 7, 1},    // point 30 in member 2, one plane, 30 >= 4 d
        {true, 2, 40, 40, 55, 8, 1},     // one plane counted, 15 < 4 d
        {false, 2, 40, 40, 55, 7, 0},    // 15 < t_min 4 d: no plane counted
        {false, 1, 40, 80, 50, 8, 0},    // single shear, 10 mm: no plane, below 4 d
        {false, 1, 100, 80, 100, 6, 0},  // ends in member 1: penetration code 0
    };
    for (const Case &c : cases) {
        RuleSet rules(c.annex);
        rules.params().nationalRules = 0;
        in = nailJoint();
        in.shearPlanes = c.planes;
        in.t1 = c.t1;
        in.t2 = c.t2;
        in.length = c.length;
        FastenerDriverResult x{};
        EXPECT_EQ(fastenerCapacityDriver(in, &x), c.code) << c.planes << " " << c.length;
        EXPECT_EQ(x.penetrationKind, c.kind);
        EXPECT_EQ(x.rkTotal, 0.0);   // no sums after a return code
    }
}

TEST_F(Driver, StaplesAndConnectorFasteners)
{
    FastenerCapacityInput in = nailJoint();
    in.fastenerType = 1;
    in.d = 1.5;
    in.length = 60;
    in.t1 = 24;
    in.t2 = 60;
    in.fu = 500;   // raised to 800
    in.crownAngle1 = 30;
    in.crownAngle2 = 30;
    FastenerDriverResult a{};
    ASSERT_EQ(fastenerCapacityDriver(in, &a), 0);
    EXPECT_DOUBLE_EQ(a.fuUsed, 800);
    EXPECT_GT(a.rk, 0);
    in.crownAngle1 = 20;
    in.crownAngle2 = 45;
    FastenerDriverResult b{};
    ASSERT_EQ(fastenerCapacityDriver(in, &b), 0);
    EXPECT_NEAR(b.rk, 0.7 * a.rk, 1e-9);
    EXPECT_NEAR(b.rd, 0.7 * a.rd, 1e-9);

    // Connector nail on a steel plate: method 1 and f_u 600 whatever the input says.
    in = nailJoint();
    in.fastenerType = 45;
    in.material1 = 12;
    in.t1 = 2;
    in.length = 60;
    in.method = 0;
    in.fu = 300;
    FastenerDriverResult c{};
    ASSERT_EQ(fastenerCapacityDriver(in, &c), 0);
    EXPECT_DOUBLE_EQ(c.fuUsed, 600);
    EXPECT_GT(c.rk, 0);
    EXPECT_GE(c.rkEquation, 11);   // the steel-to-timber modes ran
    EXPECT_LE(c.rkEquation, 29);
}

TEST_F(Driver, KmodSpacingsAndCompressionPerpendicular)
{
    // k_mod given: both members, metal included.
    FastenerCapacityInput in = boltJoint();
    in.material1 = 12;
    in.t1 = 10;
    FastenerDriverResult r{};
    ASSERT_EQ(fastenerCapacityDriver(in, &r), 0);
    EXPECT_DOUBLE_EQ(r.kmod1, 0.8);
    EXPECT_DOUBLE_EQ(r.kmod2, 0.8);
    // Steel plate spacings with d0 = 13 mm; member 2 with material code 12.
    const double f[6] = {2.4, 2.4, 1.2, 1.2, 1.2, 1.2};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(r.spacings1[i], f[i] * 13, 1e-12) << i;
    double s[6];
    minimumSpacings(30, 0, 0, 0, 0, 12, 350, 12, 12, 0, 90, 10, 60, &s[0], &s[1], &s[2], &s[3],
                    &s[4], &s[5]);
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(r.spacings2[i], s[i]) << i;
    in.fittedBolt = 1;
    fastenerCapacityDriver(in, &r);
    EXPECT_NEAR(r.spacings1[0], 2.4 * 12, 1e-12);
    in.boltHoleClearance = 1;
    fastenerCapacityDriver(in, &r);
    EXPECT_NEAR(r.spacings1[0], 2.4 * 13, 1e-12);
    // Computed k_mod: C24 in service class 1, medium term 0.8; the plate takes it.
    in.computeKmod = 1;
    in.loadDurationClass = 3;   // short term
    fastenerCapacityDriver(in, &r);
    EXPECT_GT(r.kmod2, 0.8);
    EXPECT_DOUBLE_EQ(r.kmod1, r.kmod2);

    // f_c,90 under the washer: a bolt in single shear takes the smaller of C24 (2.5) and
    // C14 (2.0); in double shear member 1's.
    in = boltJoint();
    in.axialCheck = 1;
    in.washerDiameter = 44;
    in.grade2 = 0;   // C14
    FastenerDriverResult b{};
    ASSERT_EQ(fastenerCapacityDriver(in, &b), 0);
    FastenerDriverResult ref{};
    ref.kmod1 = ref.kmod2 = 0.8;
    ref.rhoK1 = 350;
    ref.rhoK2 = 290;
    EXPECT_DOUBLE_EQ(b.faxRk, axialCapacityDin(in, 60, 2.0, &ref));
    in.shearPlanes = 2;
    fastenerCapacityDriver(in, &b);
    EXPECT_DOUBLE_EQ(b.faxRk, axialCapacityDin(in, 60, 2.5, &ref));
    EXPECT_NE(axialCapacityDin(in, 60, 2.5, &ref), axialCapacityDin(in, 60, 2.0, &ref));
    // A member of the free material: f_c,90,k of its record.
    in.material1 = 14;
    in.freeMaterial.fc90k = 3.0;
    in.freeMaterial.density = 350;
    fastenerCapacityDriver(in, &b);
    EXPECT_DOUBLE_EQ(b.faxRk, axialCapacityDin(in, 60, 3.0, &ref));
    EXPECT_NE(axialCapacityDin(in, 60, 3.0, &ref), axialCapacityDin(in, 60, 2.5, &ref));
}

TEST_F(Driver, AluminiumPlateBearing)
{
    // Aluminium plate member 1 (6 mm, f_u 220), bolt d 12: k1 1.66, alpha_b 0.4,
    // F_b,Rk = 12 x 0.4 x 1.66 x 220 x 6 = 10 517.8 N, F_b,Rd = 10 517.8 / 1.1 = 9 561.6 N.
    int grade = -1;
    for (int g = 0; g < 64 && grade < 0; ++g)
        if (Get_AlGuete_fu(g) == 220)
            grade = g;
    ASSERT_GE(grade, 0);
    FastenerCapacityInput in = boltJoint();
    in.material1 = 16;
    in.grade1 = grade;
    in.t1 = 6;
    in.t2 = 200;
    NadEc9Params ec9{};
    ec9.gammaM1 = 1.1;
    NadEc9Params *saved = activeEc9Nad;
    activeEc9Nad = &ec9;
    FastenerDriverResult r{};
    ASSERT_EQ(fastenerCapacityDriver(in, &r), 0);
    EXPECT_DOUBLE_EQ(r.plateK1, 1.66);
    EXPECT_DOUBLE_EQ(r.plateAlphaB, 0.4);
    EXPECT_NEAR(r.plateFbRk, 10517.8, 0.05);
    EXPECT_NEAR(r.plateFbRd, 9561.6, 0.05);
    EXPECT_DOUBLE_EQ(r.plateGammaM, 1.1);
    EXPECT_LT(r.rk, r.plateFbRk);   // the bolt governs: no replacement
    EXPECT_DOUBLE_EQ(r.gammaM, 1.1);
    EXPECT_NE(r.rkEquation, 30);

    // 3 mm plate: F_b,Rk = 5 258.88 N replaces rk, with the aluminium factor.
    in.t1 = 3;
    ec9.gammaM1 = 1.25;
    ASSERT_EQ(fastenerCapacityDriver(in, &r), 0);
    EXPECT_NEAR(r.plateFbRk, 5258.88, 1e-6);
    EXPECT_EQ(r.rkEquation, 30);
    EXPECT_NEAR(r.rk, 5258.88, 1e-6);
    EXPECT_DOUBLE_EQ(r.gammaM, 1.25);
    EXPECT_NEAR(r.rd, 0.8 * 5258.88 / 1.25, 1e-6);

    // Method 2: the design value is replaced on its own when F_b,Rd is lower.
    in.method = 2;
    ASSERT_EQ(fastenerCapacityDriver(in, &r), 0);
    FastenerDriverResult d{};
    d.rhoK2 = r.rhoK2;
    d.kmod2 = r.kmod2;
    FastenerCapacityInput dIn = in;
    dIn.boltDiameter = 12;
    steelPlateTimberDesignCapacity(dIn, &d);
    EXPECT_NEAR(r.rd, std::min(d.rd, 5258.88 / 1.25), 1e-6);
    EXPECT_EQ(r.rdEquation == 30, 5258.88 / 1.25 < d.rd);
    activeEc9Nad = saved;

    // No aluminium annex record (the DIN rules): the factor 1.1, no crash.
    in.method = 0;
    in.t1 = 6;
    FastenerDriverResult n{};
    ASSERT_EQ(fastenerCapacityDriver(in, &n), 0);
    EXPECT_DOUBLE_EQ(n.plateGammaM, 1.1);
    EXPECT_NEAR(n.plateFbRd, 9561.6, 0.05);
}

class DriverConnectors : public CatalogueFixture {
protected:
    DriverConnectors() : rules_(false) {}
    RuleSet rules_;
};

TEST_F(DriverConnectors, RingToothedAndShearPlates)
{
    writeCatalogue("ec5_ringduebel_a1.dat", "1\n1\n65 30 15 4 1 12 12 1000\n");
    writeCatalogue("ec5_schduebel_c1.dat", "1\n1\n62 15 6 1.2 12.5 1 2 3.5 10 12 500\n");
    writeCatalogue("ec5_schduebel_B1.dat", "1\n1\n65 7 16 1 2 10 20 10 12 900\n");
    ASSERT_EQ(loadRingduebelA1Catalogue(), 1);
    ASSERT_EQ(loadScheibenduebelC1Catalogue(), 1);
    ASSERT_EQ(loadScheibenduebelB1Catalogue(), 1);
    clearFastenerMessages();

    // Ring connector A1 d_c 65: k90 1.365, k_alpha(60) 0.785 < k_alpha(30) 0.916 -> 60 degrees.
    FastenerCapacityInput in = nailJoint();
    in.fastenerType = 25;
    in.d = 65;
    in.listDiameter = 12;
    in.t1 = 60;
    in.t2 = 80;
    in.length = 0;
    in.alpha1 = 30;
    in.alpha2 = 60;
    EXPECT_NEAR(connectorAngleFactor(65, 60), 0.785, 5e-4);
    EXPECT_NEAR(connectorAngleFactor(65, 30), 0.916, 5e-4);
    FastenerDriverResult r{};
    ASSERT_EQ(fastenerCapacityDriver(in, &r), 0);
    EXPECT_NEAR(r.rkConnector, ringConnectorCapacity(65, 15, 60, 60, 80, 350, nullptr), 1e-9);
    EXPECT_GT(r.rkConnector, 0);
    EXPECT_NEAR(r.connectorKAlpha, connectorAngleFactor(65, 60), 1e-12);
    EXPECT_EQ(r.rk, 0.0);
    EXPECT_DOUBLE_EQ(r.gammaMConnector, 1.3);
    EXPECT_NEAR(r.rdConnector, 0.8 * r.rkConnector / 1.3, 1e-9);
    EXPECT_DOUBLE_EQ(r.rkTotal, r.rkConnector);
    EXPECT_EQ(r.penetrationKind, 1);
    std::swap(in.alpha1, in.alpha2);
    FastenerDriverResult s{};
    ASSERT_EQ(fastenerCapacityDriver(in, &s), 0);
    EXPECT_NEAR(s.connectorKAlpha, connectorAngleFactor(65, 60), 1e-12);

    // Toothed C1 between timber: bolt part plus connector part with the smaller density;
    // gamma_M of the connector the larger of the two members'.
    in = boltJoint();
    in.fastenerType = 26;
    in.listDiameter = 12;
    in.grade2 = 0;   // C14, 290
    in.gammaM2 = 1.5;
    FastenerDriverResult t{};
    ASSERT_EQ(fastenerCapacityDriver(in, &t), 0);
    EXPECT_GT(t.rk, 0);
    EXPECT_NEAR(t.rkConnector, toothedPlateCapacity(26, 62, 12, 6, 60, 60, 290, nullptr), 1e-9);
    EXPECT_DOUBLE_EQ(t.gammaMConnector, 1.5);
    EXPECT_DOUBLE_EQ(t.rkTotal, t.rk + t.rkConnector);
    EXPECT_NEAR(t.rdConnector, 0.8 * t.rkConnector / 1.5, 1e-9);

    // Shear plate B1 between two timber members: no connector part.
    in.fastenerType = 31;
    in.d = 65;
    FastenerDriverResult b{};
    EXPECT_EQ(fastenerCapacityDriver(in, &b), 0);
    EXPECT_EQ(b.rkConnector, 0.0);
    clearFastenerMessages();
}

TEST_F(Driver, TopixScrewAndRopeEffect)
{
    FastenerCapacityInput in = nailJoint();
    in.fastenerType = 47;
    in.d = 8;
    in.length = 120;
    in.threadLength = 100;
    in.axialCheck = 1;
    FastenerDriverResult r{};
    ASSERT_EQ(fastenerCapacityDriver(in, &r), 0);
    EXPECT_EQ(r.rk, 0.0);
    EXPECT_GT(r.kSer, 0);
    EXPECT_GT(r.spacings1[0], 0);
    EXPECT_DOUBLE_EQ(r.kmod1, 0.8);

    // A bolt with a washer through a 12 mm steel plate, method 1: the modes see the axial
    // capacity (mode 14 + min(F/4, 0.25 R_J)), the share itself is cleared at the end.
    in = boltJoint();
    in.material1 = 12;
    in.t1 = 12;
    in.method = 1;
    in.axialCheck = 1;
    in.washerDiameter = 44;
    FastenerDriverResult with{};
    ASSERT_EQ(fastenerCapacityDriver(in, &with), 0);
    EXPECT_EQ(with.ropeEffect, 0.0);
    EXPECT_GT(with.faxRk, 0);
    EXPECT_EQ(with.rkEquation, 14);
    in.axialCheck = 0;
    FastenerDriverResult without{};
    ASSERT_EQ(fastenerCapacityDriver(in, &without), 0);
    EXPECT_EQ(without.faxRk, 0.0);
    EXPECT_NEAR(with.rk - without.rk, std::min(with.faxRk / 4, 0.25 * without.rk), 1e-6);
}
