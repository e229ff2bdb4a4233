// The connection computation of a joint: length check, the three fastener drivers against
// EN 1995-1-1 by hand, the joint-check input byte by byte, the automatic springs of the fastener
// connections and the fastener capacity input.
#include "model/kolpdata.h"
#include "model/kolpfuge.h"

#include "Meba76qt/HolzGueten/holzdichte.h"
#include "Meba76qt/HolzGueten/holzfestigkeit.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/HolzGueten/tests/annexfixture.h"
#include "Meba76qt/fastener/axialcapacity.h"
#include "Meba76qt/fastener/cltspacings.h"
#include "Meba76qt/fastener/fastenercapacity.h"
#include "Meba76qt/fastener/slipmodulus.h"
#include "Meba76qt/fastener/yieldmoment.h"
#include "Meba76qt/fastenertype.h"
#include "Meba76qt/vmhelpers.h"

#include "nad/nadset.h"
#include "testdata/support/jointrecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

// A wall with its own layup of n layers of 40 mm C24, outer layers along y.
void setOwnLayup(int layers, int outerLayerAxis = 1)
{
    KOLP_WAND &w = meba95_data.wall;
    w = KOLP_WAND();
    w.userLayup = 1;
    w.outerLayerAxis = outerLayerAxis;
    w.serviceClass = 1;
    KOLP_AUFBAU &a = w.layup;
    a = KOLP_AUFBAU{};
    a.hersteller = 1;
    for (int i = 0; i < layers; ++i) {
        KOLP_SCHICHT &s = a.schicht[a.anz_schichten++];
        s.material = MAT_NADELHOLZ;
        s.guete = 5;
        s.richtung = i % 2 == 0 ? 1 : 0;
        s.d = 40;
        s.f_c90 = 2500.0;
        a.d_gesamt += 40;
    }
}

// K_ser of the connection's fastener between its two members, by hand from the fastener record.
double slipModulusOf(const FugeFastenerData &f)
{
    return fastenerSlipModulus(f.fastenerType, f.predrilled, f.d, f.material1, f.grade1, f.thickness1,
                               f.material2, f.grade2, f.thickness2, nullptr);
}

// A joint along x with a 24 mm plywood board on one side and a 6 mm wood screw.
std::unique_ptr<KOLP_FUGE> boardJoint(double length, int type = VM_SCHRAUBE_1A)
{
    auto j = std::make_unique<KOLP_FUGE>(0.0, 0.0, 1000.0, 0.0, 1, nullptr);
    ScrewedBoard board;
    board.material = MAT_SPERRHOLZ;
    board.grade = j->boardGrade;
    board.length = length;
    board.lef = 0.6 * length;
    board.designedAndRigid = false;
    makeScrewedBoard(*j, board);
    j->fastener.fastenerType = type;
    j->fastener.washerUsed = 0;
    return j;
}

// Crossed ASSY full-thread screws 8 x 300 (d1 5, l_ef 280).
std::unique_ptr<KOLP_FUGE> crossedJoint()
{
    auto j = boardJoint(300, VM_ASSY_VG_ZYL);
    j->connectionType = FUGE_VG_SCHRAUBEN_45;
    j->fastener.d = 8;
    j->fastener.d1 = 5;
    j->fastener.lef = 280;
    return j;
}

class JointConnection : public ::testing::Test {
protected:
    void TearDown() override { meba95_data.wall = KOLP_WAND(); }
};

template <class T>
T at(const FugeNachweisInput &in, size_t offset)
{
    T v;
    std::memcpy(&v, reinterpret_cast<const unsigned char *>(&in) + offset, sizeof v);
    return v;
}

// Single-shear capacity of EN 1995-1-1 (8.6) a-f, written from the standard: the smallest of the
// six modes, the rope share min(F_ax,Rk / 4, kRope x Johansen part) added to modes c to f.
double johansenSingleShear(double fh1, double fh2, double t1, double t2, double d, double my,
                           double fax, double kRope)
{
    const double beta = fh2 / fh1;
    auto rope = [&](double j) { return j + std::min(fax / 4, kRope * j); };
    const double a = fh1 * t1 * d;
    const double b = fh2 * t2 * d;
    const double c = rope(fh1 * t1 * d / (1 + beta)
                          * (std::sqrt(beta + 2 * beta * beta
                                           * (1 + t2 / t1 + (t2 / t1) * (t2 / t1))
                                       + beta * beta * beta * (t2 / t1) * (t2 / t1))
                             - beta * (1 + t2 / t1)));
    const double dd = rope(1.05 * fh1 * t1 * d / (2 + beta)
                           * (std::sqrt(2 * beta * (1 + beta)
                                        + 4 * beta * (2 + beta) * my / (fh1 * d * t1 * t1))
                              - beta));
    const double e = rope(1.05 * fh1 * t2 * d / (1 + 2 * beta)
                          * (std::sqrt(2 * beta * beta * (1 + beta)
                                       + 4 * beta * (1 + 2 * beta) * my / (fh1 * d * t2 * t2))
                             - beta));
    const double f = rope(1.15 * std::sqrt(2 * beta / (1 + beta)) * std::sqrt(2 * my * fh1 * d));
    return std::min({a, b, c, dd, e, f});
}

} // namespace

TEST_F(JointConnection, LengthCheck)
{
    // 24 mm plywood on 120 mm: 6 x 100 passes (4 d = 24 <= 76, 100 <= 120.5), 6 x 130 is too
    // long, 6 x 40 too short (24 > 16); dowels and bolts never fail.
    setOwnLayup(3);
    const struct {
        int type;
        double length;
        int code;
    } cases[] = {{VM_SCHRAUBE_1A, 100, 0}, {VM_SCHRAUBE_1A, 130, 11}, {VM_SCHRAUBE_1A, 40, 6},
                 {VM_NAGEL, 130, 11},      {VM_STABDUEBEL, 130, 0},   {VM_BOLZEN, 40, 0}};
    for (const auto &c : cases) {
        auto j = boardJoint(c.length, c.type);
        FastenerConnection conn;
        initFastenerConnection(&conn);
        conn.fastenerType = c.type;
        conn.d = 6;
        conn.length = std::min(120.0, c.length);
        conn.thickness1 = 24;
        conn.thickness2 = 96;
        EXPECT_EQ(j->checkFastenerLength(conn), c.code) << c.type << " " << c.length;
    }
    // Through the driver: L_c = 100, t2 = min(100 - 24, 96) = 76.
    auto j = boardJoint(100);
    EXPECT_EQ(j->oneSideConnection(0.0), 0);
    EXPECT_DOUBLE_EQ(j->fastener.t1, 24.0);
    EXPECT_DOUBLE_EQ(j->fastener.t2, 76.0);
    EXPECT_DOUBLE_EQ(j->fastener.thickness2, 96.0);
    EXPECT_EQ(j->fastener.material2, MAT_BRETTSPERRHOLZ);
    EXPECT_EQ(j->fastener.grade2, -1);
    EXPECT_EQ(boardJoint(130)->oneSideConnection(0.0), 11);

    // Two sides: without staggering the fastener must not reach the other board.
    auto two = boardJoint(60);
    two->connectionType = FUGE_STOSSBRETT_BEIDSEITIG;
    FastenerConnection conn;
    initFastenerConnection(&conn);
    conn.fastenerType = VM_SCHRAUBE_1A;
    conn.d = 6;
    conn.thickness1 = 24;
    conn.thickness2 = 72;
    two->fastener.length = 73;   // 73 > 24 + 72 - 24
    EXPECT_EQ(two->checkFastenerLength(conn), 11);
    two->twoSides.staggered = 1;  // only the panel thickness counts then
    EXPECT_EQ(two->checkFastenerLength(conn), 0);
}

TEST_F(JointConnection, CrossedScrewsLength)
{
    // 300 mm in 200 mm: L_c = min(300, 200 sqrt 2) = 282.84...; L_c / sqrt 2 = 200 <= 200.5, and
    // 4 d > L_c / 2 = 141.42... only for d > 35.35...
    setOwnLayup(5);
    auto j = crossedJoint();
    j->crossedScrewsConnection(0.0);
    EXPECT_NEAR(j->screws45.screwLength, 200 * std::sqrt(2.0), 1e-9);
    EXPECT_DOUBLE_EQ(j->screws45.threadOverlap, 2 * 280 - 300.0);
    FastenerConnection conn;
    initFastenerConnection(&conn);
    conn.fastenerType = VM_ASSY_VG_ZYL;
    conn.length = j->screws45.screwLength;
    for (const auto &c : {std::make_pair(35.3, 0), std::make_pair(35.4, 6)}) {
        conn.d = c.first;
        EXPECT_EQ(j->checkFastenerLength(conn), c.second) << c.first;
    }
}

TEST_F(JointConnection, CrossedScrewsDriver)
{
    setOwnLayup(5);
    auto j = crossedJoint();
    EXPECT_LT(j->setupConnection(), 1);
    const FastenerCapacityResult &r = j->screws45.capacity;
    // Outer layers vertical turn the grain angle of a horizontal joint to 90 degrees: the
    // crossing distance is then the end distance a3,t of the side face.
    EXPECT_DOUBLE_EQ(j->screws45.crossingDistance, r.sideFace1.at0.a3t);
    setOwnLayup(5, 0);
    j->setupConnection();
    EXPECT_DOUBLE_EQ(j->screws45.crossingDistance, r.sideFace1.at0.a4t);
    EXPECT_GT(r.rtuk, 0.0);
    EXPECT_GT(r.faxkT1, 0.0);
    EXPECT_LE(r.faxkT2, r.rtuk);
    const double lc = j->screws45.screwLength;
    const double buckling = screwBucklingCapacity(meba95_data.wall.aufbau(), VM_ASSY_VG_ZYL, 0,
                                                  8, 5, lc / 2, (2 * 280 - 300) / 2.0, 45.0);
    EXPECT_DOUBLE_EQ(r.faxkC, std::min(r.rtuk, buckling));
    EXPECT_GT(r.capacity, 0.0);
    // Both members are the panel, in its narrow face at 45 degrees.
    EXPECT_EQ(j->fastener.material1, MAT_BRETTSPERRHOLZ);
    EXPECT_EQ(j->fastener.grade1, 0);
    EXPECT_EQ(j->fastener.grade2, 0);
}

TEST_F(JointConnection, OneSidedEndToEnd)
{
    // The wall of a catalogue layup, a 6 mm wood screw under an annex.
    meba95_data.wall = KOLP_WAND();
    const KOLP_AUFBAU *layup = meba95_data.wall.aufbau();
    ASSERT_NE(layup, nullptr);
    const double h = layup->d_gesamt;
    const double length = std::min(100.0, h - 5);
    auto j = boardJoint(length);
    RuleSet annex(true);
    annex.params().nationalRules = 1;
    const int code = j->setupConnection();
    ASSERT_LT(code, 1) << code;
    const FugeOneSideData &o = j->oneSide;
    const FastenerCapacityResult &r = o.capacity;
    const double t = 24, d = 6;

    // Spacings: the board after the member rules, the side face after the CLT rules.
    FastenerSpacings board{}, side{};
    fastenerSpacings(MAT_SPERRHOLZ, 2, t, VM_SCHRAUBE_1A, d, 90.0, 0, 0, 0, 0, 0, &board);
    cltFastenerSpacings(layup, VM_SCHRAUBE_1A, d, 0, &side);
    EXPECT_EQ(std::memcmp(&r.board, &board, sizeof board), 0);
    EXPECT_EQ(std::memcmp(&r.sideFace1, &side, sizeof side), 0);
    EXPECT_GT(board.at0.a1, 0.0);

    // Geometry of the board.
    EXPECT_DOUBLE_EQ(o.edgeDistanceCopy, 30.0);
    EXPECT_DOUBLE_EQ(o.leverBoard, 30 + (80 - 30) * 2.0 / 3);
    EXPECT_DOUBLE_EQ(o.leverPanel, (h - t) * 2 / 3);

    // R_tu,k = f_u / 1.25 pi d^2 / 4; the axial values are limited by it.
    const double rtu = 400 / 1.25 * M_PI * 36 / 4;
    EXPECT_NEAR(r.rtuk, rtu, 1e-9);
    EXPECT_LE(r.faxkT1, rtu);
    EXPECT_DOUBLE_EQ(r.faxkT1, r.faxkT2);
    EXPECT_GT(r.faxkT1, 0.0);
    EXPECT_DOUBLE_EQ(r.fheadRk, o.headCapacity);
    EXPECT_DOUBLE_EQ(o.axialCapacity,
                     std::min({std::max(o.headCapacity, o.withdrawalBoard), r.faxkT1, r.faxkT2}));
    // Threaded part in the board: t1 - (L - l_ef).
    EXPECT_DOUBLE_EQ(o.threadInBoard, t - (length - 0.6 * length));

    // F_v,Rk by hand: f_h,1 of plywood (8.20) 0.11 rho d^-0.3 (a screw d <= 6 as a nail),
    // f_h,2 of the panel, M_y of the screw, t1 = 24, t2 = min(L - t, H - t).
    double rho = 0;
    ASSERT_TRUE(materialDensity(MAT_SPERRHOLZ, 2, t, &rho, nullptr));
    EXPECT_NEAR(r.fh1, 0.11 * rho * std::pow(d, -0.3), 1e-9);
    const double t2 = std::min(length - t, h - t);
    const double fh2 = cltEmbedmentStrength(layup, VM_SCHRAUBE_1A, d, t, length, 0,
                                            90 * M_PI / 180, M_PI / 2, 0);
    EXPECT_NEAR(r.fh2, fh2, 1e-9);
    EXPECT_GT(fh2, 0.0);
    EXPECT_DOUBLE_EQ(r.myk, woodScrewYieldMoment(d, 400));
    const double expected =
        johansenSingleShear(r.fh1, fh2, t, t2, d, r.myk, o.axialCapacity, 1.0);
    EXPECT_NEAR(r.capacity, expected, 1e-6 * expected);
    EXPECT_GE(r.mode, 1);
    EXPECT_LE(r.mode, 6);
    EXPECT_DOUBLE_EQ(r.fh2Copy, r.fh2);

    // Without the rope effect F_v,Rk is the plain Johansen value.
    j->fastener.ropeEffect = 0;
    j->setupConnection();
    EXPECT_NEAR(r.capacity, johansenSingleShear(r.fh1, fh2, t, t2, d, r.myk, 0.0, 1.0), 1e-6);

    // With a washer of 20 mm the head bears on the plywood under it: 3 f_c,90,k A.
    j->fastener.washerUsed = 1;
    j->fastener.washerDiameter = 20;
    j->setupConnection();
    const double fc90 = materialFc90k(MAT_SPERRHOLZ, 2, meba95_data.wall.serviceClass, 1) / 1000;
    EXPECT_GT(fc90, 0.0);
    EXPECT_NEAR(o.headCapacity, std::min(3 * fc90 * M_PI / 4 * (400 - 49), rtu), 1e-9);
    j->fastener.washerUsed = 0;

    // A weak steel of the free grade: every axial value stops at R_tu,k.
    j->fastener.ropeEffect = 1;
    j->fastener.steelGrade = -99;
    j->fastener.fuk = 20;
    j->setupConnection();
    const double weak = 20 / 1.25 * M_PI * 36 / 4;
    EXPECT_NEAR(r.faxkT1, weak, 1e-9);
    EXPECT_NEAR(o.headCapacity, weak, 1e-9);
    EXPECT_NEAR(o.axialCapacity, weak, 1e-9);
}

// The print list names the steel grade of a wood screw or dowel; M_y,k and R_tu,k take that
// grade's f_u,k, whatever f_u,k the record holds beside it (the default 800 beside FK 4.8); the
// free grade (-99) takes the record's own.
TEST_F(JointConnection, SteelGradeGivesTheTensileStrength)
{
    meba95_data.wall = KOLP_WAND();
    struct Case {
        int type;
        int grade;
        double myk;   // N mm
        double rtuk;  // N
    } const cases[] = {
        // FK 4.8, f_u,k 400: M_y,k = 0.15 x 400 x 5^2.6 (thread), R_tu,k = 400 / 1.25 x pi 5^2 / 4.
        {VM_SCHRAUBE_1A, 24, 0.15 * 400 * std::pow(5.0, 2.6), 400 / 1.25 * M_PI * 25 / 4},
        // Free grade: the record's 800.
        {VM_SCHRAUBE_1A, -99, 0.15 * 800 * std::pow(5.0, 2.6), 800 / 1.25 * M_PI * 25 / 4},
        // Dowel of S235 (1052), f_u,k 360: M_y,k = 0.3 x 360 x 5^2.6.
        {VM_STABDUEBEL, 29, 0.3 * 360 * std::pow(5.0, 2.6), 360 / 1.25 * M_PI * 25 / 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.grade);
        auto j = boardJoint(80, c.type);
        j->fastener.d = 5;
        j->fastener.lef = 50;
        j->fastener.steelGrade = c.grade;
        j->fastener.fuk = 800;
        ASSERT_LT(j->setupConnection(), 1);
        const FastenerCapacityResult &r = j->oneSide.capacity;
        EXPECT_NEAR(r.myk, c.myk, 1e-6 * c.myk);
        EXPECT_NEAR(r.rtuk, c.rtuk, 1e-6 * c.rtuk);
    }
}

TEST_F(JointConnection, TwoSidedStaggeredAndErrors)
{
    setOwnLayup(5);
    auto j = boardJoint(120);
    j->connectionType = FUGE_STOSSBRETT_BEIDSEITIG;
    j->spacing = 150;
    j->twoSides.staggered = 1;
    j->setupConnection();
    EXPECT_DOUBLE_EQ(j->twoSides.effectiveSpacing, 300.0);
    EXPECT_DOUBLE_EQ(j->twoSides.restThickness, 200 - 48.0);
    EXPECT_EQ(j->fastener.grade2, 0);
    EXPECT_DOUBLE_EQ(j->fastener.thickness2, 200 - 48.0);

    // A staple with f_u 5 fails the rules (87) before any capacity: earlier values stay, the
    // board spacings of the preparation are current.
    auto s = boardJoint(100, VM_KLAMMER);
    s->fastener.fuk = 5;
    s->fastener.d = 1.5;
    s->oneSide.capacity.capacity = 123.0;
    s->oneSide.capacity.rtuk = 7.0;
    s->oneSide.headCapacity = 8.0;
    EXPECT_EQ(s->setupConnection(), 87);
    EXPECT_DOUBLE_EQ(s->oneSide.capacity.capacity, 123.0);
    EXPECT_DOUBLE_EQ(s->oneSide.capacity.rtuk, 7.0);
    EXPECT_DOUBLE_EQ(s->oneSide.headCapacity, 8.0);
    EXPECT_GT(s->oneSide.capacity.board.at0.a1, 0.0);
}

TEST_F(JointConnection, BadInput)
{
    setOwnLayup(3);
    // Connection type above 6: nothing computed.
    auto j = boardJoint(100);
    j->connectionType = 9;
    j->oneSide.capacity.capacity = 5.0;
    EXPECT_EQ(j->setupConnection(), 0);
    EXPECT_DOUBLE_EQ(j->oneSide.capacity.capacity, 5.0);
    EXPECT_DOUBLE_EQ(j->fastener.t2, 0.0);

    // An unknown fastener type gives no capacity and no crash.
    auto u = boardJoint(100, 99);
    u->setupConnection();
    EXPECT_DOUBLE_EQ(u->oneSide.capacity.capacity, 0.0);

    // A wall without layup: 168 ("Fv,Rk nicht ermittelbar "), nothing computed.
    meba95_data.wall.userLayup = 0;
    meba95_data.wall.productType = 9999;
    ASSERT_EQ(meba95_data.wall.aufbau(), nullptr);
    for (int type : {0, 2, 6}) {
        auto w = boardJoint(100);
        w->connectionType = type;
        w->oneSide.capacity.capacity = 5.0;
        EXPECT_EQ(w->setupConnection(), 168) << type;
        EXPECT_DOUBLE_EQ(w->oneSide.capacity.capacity, 5.0);
        EXPECT_EQ(w->autoCpl() >= 0.0, true);
    }
}

TEST_F(JointConnection, ThreadInMember1)
{
    FugeFastenerData f(VM_SCHRAUBE_1A);
    f.t1 = 24;
    f.length = 100;
    f.lef = 60;
    EXPECT_DOUBLE_EQ(KOLP_FUGE::threadInMember1(f), 24 - 40.0);
    f.fastenerType = VM_KLAMMER;
    EXPECT_DOUBLE_EQ(KOLP_FUGE::threadInMember1(f), 0.0);
    f.fastenerType = VM_ASSY_USER;
    f.userAssy.length = 200;
    f.userAssy.lef = 190;
    f.userAssy.lefHead = 30;
    const struct {
        int type;
        int thread;
        double value;
    } cases[] = {{VM_ASSY_USER, 2, 14},  {VM_ASSY_USER, 3, 24}, {VM_ASSY_USER, 5, 0},
                 {VM_SPAX_USER, 0, 14},  {VM_SPAX_USER, 1, 24}, {VM_SPAX_USER, 3, 0}};
    f.userSpax = f.userAssy;
    f.userAssy.lefHead = f.userSpax.lefHead = 30;
    for (const auto &c : cases) {
        f.fastenerType = c.type;
        f.userAssy.threadType = f.userSpax.threadType = c.thread;
        EXPECT_DOUBLE_EQ(KOLP_FUGE::threadInMember1(f), c.value) << c.type << " " << c.thread;
    }
}

TEST_F(JointConnection, CheckInputPerConnectionType)
{
    // The rules without an annex (the torsion shape factor follows the annex in force).
    RuleSet noAnnex(false);
    setOwnLayup(3);
    meba95_data.wall.productLine = 4;
    meba95_data.wall.productType = 7;
    meba95_data.wall.serviceClass = 2;
    auto j = boardJoint(100);
    j->rowCount = 2;
    j->reservedFlag = 3;
    j->autoA2 = 1;
    j->autoBoard = 1;
    j->reservedLength = 2400;
    j->minEdgeDistance = 25;
    j->setupConnection();

    FugeNachweisInput in;
    std::memset(&in, 0x5a, sizeof in);
    j->fastenerInput(&in);
    // The common part.
    EXPECT_EQ(at<int>(in, 0), 4);
    EXPECT_EQ(at<int>(in, 4), 7);
    EXPECT_EQ(at<int>(in, 8), 1);
    EXPECT_EQ(at<int>(in, 12), 1);
    EXPECT_EQ(at<int>(in, 16), 2);
    EXPECT_EQ(at<const KOLP_AUFBAU *>(in, 24), &meba95_data.wall.layup);
    const int ints[8] = {FUGE_STOSSBRETT_OBEN, 2, MAT_SPERRHOLZ, 2, 3, 0, 1, 1};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(at<int>(in, 32 + 4 * i), ints[i]) << i;
    const double doubles[8] = {2400, 100, 0, 160, 24, 0, 0, 25};
    for (int i = 0; i < 8; ++i)
        EXPECT_DOUBLE_EQ(at<double>(in, 64 + 8 * i), doubles[i]) << i;
    // Type 0.
    const FugeOneSideData &o = j->oneSide;
    EXPECT_DOUBLE_EQ(at<double>(in, 128), o.withdrawalBoard);
    EXPECT_EQ(at<int>(in, 136), VM_SCHRAUBE_1A);
    const double after[7] = {o.headCapacity, o.leverBoard,    o.edgeDistanceCopy, 0.0,
                             o.threadInBoard, o.axialCapacity, o.leverPanel};
    for (int i = 0; i < 7; ++i)
        EXPECT_DOUBLE_EQ(at<double>(in, 144 + 8 * i), after[i]) << i;
    const FugeBoardSection1 &b = j->boardOneSide;
    const double section[22] = {b.lever,      b.halfWidth,   b.halfNetArea, b.halfModulus,
                                b.halfInertia, b.netLength,  b.netArea,     b.netModulus,
                                b.netInertia, b.strengthL1,  b.strengthL2,  b.strengthL3,
                                b.strengthL4, b.strengthL4b, b.strengthL5,  b.ft90L,
                                b.factorL,    b.strengthM1,  b.strengthM2,  b.strengthM3,
                                b.strengthM5, b.ft90M};
    for (int i = 0; i < 22; ++i)
        EXPECT_DOUBLE_EQ(at<double>(in, 200 + 8 * i), section[i]) << i;
    EXPECT_GT(b.netLength, 0.0);
    // Torsion shape factor of 160 x 24: 1 + 0.15 x 160 / 24, at most 2.
    EXPECT_DOUBLE_EQ(at<double>(in, 1152 - 728 - 8), 2.0);
    EXPECT_EQ(std::memcmp(reinterpret_cast<const unsigned char *>(&in) + 1152 - 728,
                          &o.capacity, 728),
              0);
    for (size_t k = 376; k < 416; ++k)
        EXPECT_EQ(reinterpret_cast<const unsigned char *>(&in)[k], 0) << k;

    // Type 2: rest thickness in the sixth place, the section without lever.
    j->connectionType = FUGE_STOSSBRETT_BEIDSEITIG;
    j->boardWidth = 100;
    j->fastener.length = 60;
    j->setupConnection();
    j->fastenerInput(&in);
    const FugeTwoSidesData &tw = j->twoSides;
    EXPECT_DOUBLE_EQ(at<double>(in, 128), tw.withdrawalBoard);
    EXPECT_DOUBLE_EQ(at<double>(in, 168), tw.restThickness);
    EXPECT_DOUBLE_EQ(at<double>(in, 168), 120 - 48.0);
    EXPECT_DOUBLE_EQ(at<double>(in, 192), 0.0);
    EXPECT_DOUBLE_EQ(at<double>(in, 200), j->boardTwoSides.halfWidth);
    EXPECT_DOUBLE_EQ(at<double>(in, 200 + 15 * 8), j->boardTwoSides.factorL);
    EXPECT_DOUBLE_EQ(at<double>(in, 200 + 20 * 8), j->boardTwoSides.ft90M);
    EXPECT_DOUBLE_EQ(at<double>(in, 200 + 21 * 8), 0.0);
    EXPECT_DOUBLE_EQ(at<double>(in, 1152 - 728 - 8), 1 + 0.15 * 100 / 24);
    EXPECT_EQ(std::memcmp(reinterpret_cast<const unsigned char *>(&in) + 1152 - 728,
                          &tw.capacity, 728),
              0);

    // Types 3, 4/5, 6 and 7.
    j->connectionType = FUGE_SLOT;
    j->setupConnection();
    j->fastenerInput(&in);
    EXPECT_DOUBLE_EQ(at<double>(in, 128), j->slot.fxRk);
    EXPECT_DOUBLE_EQ(at<double>(in, 136), 0.0);
    j->connectionType = FUGE_XFIX_C45;
    j->setupConnection();
    j->fastenerInput(&in);
    EXPECT_DOUBLE_EQ(at<double>(in, 128), 14000.0);
    EXPECT_DOUBLE_EQ(at<double>(in, 136), 14000.0);
    EXPECT_DOUBLE_EQ(at<double>(in, 1152 - 728 - 8), 0.0);
    j->connectionType = FUGE_VG_SCHRAUBEN_45;
    j->screws45.capacity.capacity = 4321.0;
    j->fastenerInput(&in);
    EXPECT_DOUBLE_EQ(at<double>(in, 128), 0.0);
    EXPECT_EQ(std::memcmp(reinterpret_cast<const unsigned char *>(&in) + 1152 - 728,
                          &j->screws45.capacity, 728),
              0);
    j->connectionType = 7;
    j->fastenerInput(&in);
    EXPECT_EQ(at<int>(in, 32), 7);
    for (size_t k = 128; k < 1152; ++k)
        ASSERT_EQ(reinterpret_cast<const unsigned char *>(&in)[k], 0) << k;
}

TEST_F(JointConnection, AutomaticSpringsOfFastenerConnections)
{
    setOwnLayup(3);
    auto j = boardJoint(100);
    j->rowCount = 2;
    j->spacing = 80;
    j->modeCpl = j->modeCpm = j->modeCpn = j->modeCml = j->modeCmn = j->modeCmm =
        FUGE_FEDER_AUTO;
    // The getters work on a copy: read the working members after a computation of our own.
    // The formulas give N/mm2 and Nmm/mm; the getters return kN/m2 (x 1000) and kNm/m (/ 1000).
    const double cpl = j->federCpl();
    j->setupConnection();
    const FugeFastenerData &f = j->fastener;
    const double k = slipModulusOf(f);
    EXPECT_GT(k, 0.0);
    EXPECT_DOUBLE_EQ(cpl, 2 * k * 0.5 / 80 * 1000);
    EXPECT_DOUBLE_EQ(j->federCpm(), cpl);
    // c_p,n: K_ax(min(L - t, l_ef)) n / s with K_ax = 25 d l.
    ASSERT_GE(j->oneSide.capacity.faxkT2, 0.01);
    EXPECT_DOUBLE_EQ(j->federCpn(), 25 * 6 * std::min(100 - 24.0, 60.0) * 2 / 80 * 1000);
    const FugeBoardSection1 &b = j->boardOneSide;
    EXPECT_DOUBLE_EQ(j->federCml(), b.eiL * 0.5 / (30 * 2) / 1000);
    EXPECT_DOUBLE_EQ(j->federCmm(), b.eiM * 0.5 / 80 * 0.5 / 1000);
    EXPECT_GT(b.eiM, 0.0);
    // No edge distance: no lever, 0.0 instead of a division by zero.
    j->edgeDistance = 0;
    EXPECT_DOUBLE_EQ(j->federCml(), 0.0);

    // Two sides: K n / s; the rotation about the axis with K of the panel's first layer.
    j->connectionType = FUGE_STOSSBRETT_BEIDSEITIG;
    j->fastener.length = 60;
    j->fastener.lef = 40;
    const double cpl2 = j->federCpl();
    j->setupConnection();
    const double k2 = slipModulusOf(f);
    EXPECT_DOUBLE_EQ(cpl2, k2 * 2 / 80 * 1000);
    const double kLayer = fastenerSlipModulus(f.fastenerType, f.predrilled, f.d, f.material1,
                                              f.grade1, f.thickness1, MAT_NADELHOLZ, 5,
                                              f.thickness2, nullptr);
    EXPECT_DOUBLE_EQ(j->federCml(), 72.0 * 72.0 * (kLayer / 80) * 0.25 / 1000);
    const double e = j->boardTwoSides.eL;
    // Two boards at the lever c / 2: (t^3 / 6 + t c^2 / 2) E 2 / s in Nmm/mm, / 1000 in kNm/m.
    EXPECT_DOUBLE_EQ(j->autoCm(), (24.0 * 24 * 24 / 6 + 24 * 72.0 * 72 * 0.5) * e * 2 / 80);
    EXPECT_DOUBLE_EQ(j->federCmm(),
                     (24.0 * 24 * 24 / 6 + 24 * 72.0 * 72 * 0.5) * e * 2 / 80 / 1000);

    // Crossed screws: 2 K / s along, (K_ax(min(L/2, l_ef)) + K) / sqrt 2 / s across.
    setOwnLayup(5);
    auto x = crossedJoint();
    x->spacing = 100;
    x->modeCpl = x->modeCpm = x->modeCml = FUGE_FEDER_AUTO;
    x->setupConnection();
    const FugeFastenerData &g = x->fastener;
    const double k3 = slipModulusOf(g);
    EXPECT_DOUBLE_EQ(x->federCpl(), 2 * k3 / 100 * 1000);
    const double across = (25 * 8 * 150.0 + k3) / std::sqrt(2.0) / 100;
    EXPECT_DOUBLE_EQ(x->federCpm(), across * 1000);
    EXPECT_DOUBLE_EQ(x->federCml(), 300.0 * 300 * across * 0.25 / 1000);
}

// c_m,n "auto" is the fasteners' own stiffness about the panel normal: each fastener's K_ser
// times the square of its distance r from the joint line, per unit length, with the shares the
// springs along the joint take (one board: the two sides in series, 0.5; two boards: twice
// that). The boards' bending stiffness stays c_m,m's. Connectors and crossed screws stand on the
// joint line: no lever, 0.
TEST_F(JointConnection, AutomaticSpringAboutTheNormalIsTheFastenersOwn)
{
    setOwnLayup(3);  // 120 mm
    auto j = boardJoint(100);
    j->rowCount = 2;
    j->rowSpacing = 40;
    j->spacing = 80;
    j->modeCmn = j->modeCmm = FUGE_FEDER_AUTO;
    ASSERT_DOUBLE_EQ(j->edgeDistance, 30.0);  // rows at r = 30 and 70 mm
    const KOLP_FUGE one = [&] {
        KOLP_FUGE w(*j);
        w.setupConnection();
        return w;
    }();
    const FugeFastenerData &f = one.fastener;
    const double k = slipModulusOf(f);
    ASSERT_GT(k, 0.0);
    // K (30^2 + 70^2) 0.5 / 80 Nmm/mm, / 1000 in kNm/m
    EXPECT_NEAR(j->federCmn(), k * 5800 * 0.5 / 80 / 1000, 1e-12);
    EXPECT_NEAR(j->federCmm(), one.boardOneSide.eiM * 0.5 / 80 * 0.5 / 1000, 1e-12);

    // Two boards, one row at 30 mm: K 30^2 / 80.
    j->connectionType = FUGE_STOSSBRETT_BEIDSEITIG;
    j->rowCount = 1;
    j->fastener.length = 60;
    j->fastener.lef = 40;
    KOLP_FUGE two(*j);
    two.setupConnection();
    const FugeFastenerData &g = two.fastener;
    const double k2 = slipModulusOf(g);
    EXPECT_NEAR(j->federCmn(), k2 * 900 / 80 / 1000, 1e-12);
    // against the boards' bending stiffness, which c_m,m keeps: E (t^3 / 6 + t c^2 / 2) 2 / s
    const double boards = (24.0 * 24 * 24 / 6 + 24 * 72.0 * 72 * 0.5) * two.boardTwoSides.eL * 2 / 80 / 1000;
    EXPECT_NEAR(j->federCmm(), boards, 1e-9 * boards);
    EXPECT_LT(j->federCmn(), boards / 100);
    // Rows far from the joint line make even "auto" nearly rigid: named, without advice.
    j->bemessen = 1;
    EXPECT_EQ(j->rigidCmnNotice(), "");
    j->edgeDistance = 3000;
    ASSERT_GE(j->federCmn(), 13000.0);
    const std::string notice = j->rigidCmnNotice();
    EXPECT_EQ(notice.rfind("Drehfeder um n-Richtung nahezu starr (" + j->springText(FUGE_AXIS_MN) + "): ", 0), 0u)
        << notice;
    EXPECT_EQ(notice.find("\"auto\" nimmt"), std::string::npos) << notice;

    for (int type : {FUGE_SLOT, FUGE_XFIX_C45, FUGE_XFIX_C90, FUGE_VG_SCHRAUBEN_45}) {
        auto c = type == FUGE_VG_SCHRAUBEN_45 ? crossedJoint() : boardJoint(100);
        c->connectionType = type;
        c->modeCmn = FUGE_FEDER_AUTO;
        EXPECT_EQ(c->federCmn(), 0.0) << type;
    }
}

// The notice of a nearly rigid c_m,n follows the connection, not the fixed 13000 kNm/m: a spring
// 100 times the fasteners' own stiffness about the normal (K_ser r^2 per metre by hand) is named
// whatever its mode, with how many times the connection's it is and that the check's result
// follows the net; 99 times is not. "auto" below 13000 is never named; connectors and crossed
// screws have no own stiffness about the normal: only the fixed limit names them, and their check,
// which does not take the moment, is not said to follow it.
TEST_F(JointConnection, ASpringManyTimesTheConnectionsOwnIsNearlyRigid)
{
    setOwnLayup(3);  // 120 mm
    auto j = boardJoint(100);
    j->rowCount = 1;
    j->spacing = 100;
    j->bemessen = 1;
    ASSERT_DOUBLE_EQ(j->edgeDistance, 30.0);  // one row at r = 30 mm
    KOLP_FUGE work(*j);
    work.setupConnection();
    const FugeFastenerData &f = work.fastener;
    const double k = slipModulusOf(f);
    // K r^2 / s with the two sides in series (0.5), Nmm/mm; / 1000 in kNm/m.
    const double own = k * 900 * 0.5 / 100 / 1000;
    ASSERT_GT(own, 0.0);
    ASSERT_LT(100 * own, 13000.0);  // below the fixed limit: only the connection's own names it
    EXPECT_NEAR(j->automaticSpring(FUGE_AXIS_MN), own, 1e-12);

    j->modeCmn = FUGE_FEDER_AUTO;
    EXPECT_EQ(j->rigidCmnNotice(), "");
    j->modeCmn = FUGE_FEDER_FREI;
    const struct {
        double times;
        bool named;
        const char *over;
    } cases[] = {{99.0, false, ""}, {100.0, true, "das 100fache"}, {441.0, true, "das 441fache"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.times);
        j->userCmn = c.times * own;
        EXPECT_NEAR(j->cmnOverConnection(), c.times, 1e-9);
        EXPECT_EQ(j->nearlyRigidCmn(), c.named);
        const std::string notice = j->rigidCmnNotice();
        if (!c.named) {
            EXPECT_EQ(notice, "");
            continue;
        }
        EXPECT_EQ(notice, "Drehfeder um n-Richtung nahezu starr (" + j->springText(FUGE_AXIS_MN) + "; " +
                              c.over + " der Steifigkeit der Verbindung): das Moment um die "
                              "Plattennormale an den Fugenenden folgt dann dem FE-Netz, nicht der "
                              "Verbindung, und mit ihm das Ergebnis des Nachweises; \"auto\" nimmt "
                              "die Steifigkeit der Verbindung (" + springValueDigits(own) + " kNm/m).");
        j->bemessen = 0;
        EXPECT_EQ(j->rigidCmnNotice(), "");  // a joint not designed is not checked
        j->bemessen = 1;
    }
    // "starr" keeps its own words.
    j->modeCmn = FUGE_FEDER_STARR;
    EXPECT_EQ(j->rigidCmnNotice().rfind("Drehfeder um n-Richtung \"starr\": ", 0), 0u) << j->rigidCmnNotice();

    for (int type : {FUGE_SLOT, FUGE_XFIX_C45, FUGE_XFIX_C90, FUGE_VG_SCHRAUBEN_45}) {
        auto c = type == FUGE_VG_SCHRAUBEN_45 ? crossedJoint() : boardJoint(100);
        c->connectionType = type;
        c->bemessen = 1;
        c->modeCmn = FUGE_FEDER_FREI;
        c->userCmn = 50.0;
        EXPECT_EQ(c->cmnOverConnection(), 0.0) << type;
        EXPECT_EQ(c->rigidCmnNotice(), "") << type;
        c->userCmn = 13000.0;
        const std::string notice = c->rigidCmnNotice();
        EXPECT_NE(notice, "") << type;
        // rated without the moment about the normal: their result does not follow it
        EXPECT_EQ(notice.find("Ergebnis des Nachweises"), std::string::npos) << notice;
    }
}

TEST_F(JointConnection, FastenerRecord)
{
    setOwnLayup(3);
    meba95_data.wall.serviceClass = 2;
    auto j = boardJoint(100);
    j->fastener.fibreSaturated = 1;
    j->fastener.washerUsed = 1;
    j->fastener.washerDiameter = 20;
    j->fastener.screwAngle = 60;
    j->setupConnection();
    appendFastenerMessage(1, 5);
    FastenerCapacityInput in;
    std::memset(&in, 0x33, sizeof in);
    j->fastenerRecord(&in);
    EXPECT_EQ(fastenerMessageCount1, 0);
    EXPECT_EQ(in.fastenerType, VM_SCHRAUBE_1A);
    EXPECT_DOUBLE_EQ(in.fibreSaturated, 30.0);
    EXPECT_DOUBLE_EQ(in.washerDiameter, 20.0);
    EXPECT_EQ(in.serviceClass1, 2);
    EXPECT_EQ(in.serviceClass2, 2);
    EXPECT_EQ(in.material1, MAT_SPERRHOLZ);
    EXPECT_EQ(in.material2, MAT_BRETTSPERRHOLZ);
    EXPECT_DOUBLE_EQ(in.t1, 24.0);
    EXPECT_DOUBLE_EQ(in.t2, 96.0);
    EXPECT_DOUBLE_EQ(in.d, 6.0);
    EXPECT_DOUBLE_EQ(in.threadLength, 60.0);
    EXPECT_DOUBLE_EQ(in.fu, 400.0);          // a wood screw keeps its own f_u,k
    EXPECT_DOUBLE_EQ(in.screwAngle, 90.0);   // reset for all but SPAX and ASSY
    EXPECT_DOUBLE_EQ(j->fastener.screwAngle, 90.0);
    EXPECT_DOUBLE_EQ(in.reserved3, 0.0);
    EXPECT_EQ(in.fastenerCount, 1);

    // A dowel takes 600; type 12 never has a washer; the user ASSY screw brings its own values.
    j->fastener.fastenerType = VM_STABDUEBEL;
    j->fastenerRecord(&in);
    EXPECT_DOUBLE_EQ(in.fu, 600.0);
    j->fastener.fastenerType = VM_SPAX_TELLER_TG;
    j->fastener.screwAngle = 60;
    j->fastenerRecord(&in);
    EXPECT_DOUBLE_EQ(in.washerDiameter, -1.0);
    EXPECT_DOUBLE_EQ(in.screwAngle, 60.0);
    j->fastener.fastenerType = VM_ASSY_USER;
    j->fastener.userAssy.angle = 45;
    j->fastener.userAssy.d = 10;
    j->fastenerRecord(&in);
    EXPECT_DOUBLE_EQ(in.d, 10.0);
    EXPECT_DOUBLE_EQ(in.screwAngle, 45.0);
    EXPECT_DOUBLE_EQ(j->fastener.screwAngle, 45.0);
}

TEST(RotateTensor, ClosedForm)
{
    // Uniaxial stress 10 turned by 30 degrees: 10 cos^2, 10 sin^2, -10 sin cos; pure shear 5
    // turned by 45 degrees gives the principal stresses +5 / -5 and no shear.
    double x = 0, y = 0, tau = 0;
    rotateTensor(10, 0, 0, 30, &x, &y, &tau);
    EXPECT_NEAR(x, 7.5, 1e-12);
    EXPECT_NEAR(y, 2.5, 1e-12);
    EXPECT_NEAR(tau, -10 * std::sqrt(3.0) / 4, 1e-12);
    rotateTensor(0, 0, 5, 45, &x, &y, &tau);
    EXPECT_NEAR(x, 5, 1e-12);
    EXPECT_NEAR(y, -5, 1e-12);
    EXPECT_NEAR(tau, 0, 1e-12);
    // The invariants stay: sigma_x + sigma_y and the determinant.
    rotateTensor(3, -2, 1.5, 73, &x, &y, &tau);
    EXPECT_NEAR(x + y, 1.0, 1e-12);
    EXPECT_NEAR(x * y - tau * tau, 3 * -2 - 1.5 * 1.5, 1e-12);
    rotateTensor(1, 2, 3, 10, nullptr, nullptr, nullptr);
}

// A 5 x 80 wood screw through a 24 mm board into a panel of C24 (rho_k 350): the withdrawal in
// the panel takes the threaded part below the board, l = 80 - max(24, 80 - l_ef), at most the
// penetration 80 - 24 = 56 mm; EN 1995-1-1 (8.38) with alpha = 90 degrees and d < 6 (no k_d):
// F_ax,k = 0.52 d^-0.5 l^-0.1 rho^0.8 d l. A thread length of 0 withdraws nothing, whatever the
// penetration.
TEST_F(JointConnection, WoodScrewWithdrawalTakesTheThreadBelowTheBoard)
{
    setOwnLayup(3);
    auto j = boardJoint(80);
    j->fastener.d = 5;
    j->fastener.d1 = 0;
    j->fastener.dk = 10;
    const double rtu = 400 / 1.25 * M_PI * 25 / 4;  // 6283 N, above every value below
    auto byHand = [](double l) { return 0.52 * std::pow(5.0, -0.5) * std::pow(l, -0.1) * std::pow(350.0, 0.8) * 5 * l; };
    struct Case {
        double lef, l;
    } const cases[] = {{0, 0}, {30, 30}, {50, 50}, {70, 56}, {80, 56}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lef);
        j->fastener.lef = c.lef;
        ASSERT_LT(j->setupConnection(), 1);
        const FastenerCapacityResult &r = j->oneSide.capacity;
        EXPECT_NEAR(r.faxkT1, c.l > 0 ? byHand(c.l) : 0.0, 1e-6);
        EXPECT_LT(r.faxkT1, rtu);
        EXPECT_DOUBLE_EQ(r.faxkT2, r.faxkT1);
    }
    EXPECT_NEAR(byHand(56), 4720, 5);
}
