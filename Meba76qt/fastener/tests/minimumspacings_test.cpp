// Minimum spacings of the capacity driver, checked against EN 1995-1-1 Tables 8.2 to 8.5, the
// DIN 1052 values, the Kerto rules and EN 1993-1-8 Table 3.3 by hand.
#include "Meba76qt/fastener/minimumspacings.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/HolzGueten/tests/annexfixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

constexpr double kDeg = 3.14159265359 / 180.0;

struct Call {
    int type = 0;
    int predrilled = 0;
    int fitted = 0;
    int douglas = 0;
    int spacingRule = 0;
    int material = MAT_NADELHOLZ;
    double rho = 350;
    double d = 4;
    double listDiameter = 0;
    double alphaDeg = 0;
    double theta = 0;
};

struct Out {
    int table;
    std::array<double, 6> a;   // a1, a2, a3t, a3c, a4t, a4c
};

Out run(const Call &c)
{
    Out o{};
    o.a.fill(-1);
    o.table = minimumSpacings(c.type, c.predrilled, c.fitted, c.douglas, c.spacingRule,
                              c.material, c.rho, c.d, c.listDiameter, c.alphaDeg * kDeg,
                              c.theta, 40, 40, &o.a[0], &o.a[1], &o.a[2], &o.a[3], &o.a[4],
                              &o.a[5]);
    return o;
}

void expectSix(const Out &o, std::array<double, 6> want, double tol, const char *what)
{
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(o.a[i], want[i], tol) << what << " value " << i;
}

} // namespace

TEST(MinimumSpacings, NailsByHand)
{
    struct Case {
        const char *what;
        bool annex;
        Call call;
        int table;
        std::array<double, 6> want;
    };
    const Case cases[] = {
        // (5 + 5 cos) d, 5 d, (10 + 5 cos) d, 10 d, (5 + 2 sin) d, 5 d with d = 4
        {"annex 0", true, {}, 2, {40, 20, 60, 40, 20, 20}},
        {"din 0", false, {}, 10, {40, 20, 48, 28, 20, 20}},
        {"predrilled", true, {0, 1}, 2, {20, 12, 48, 28, 12, 12}},
        {"180", true, [] { Call c; c.alphaDeg = 180; return c; }(), 2, {40, 20, 60, 40, 20, 20}},
        {"90", true, [] { Call c; c.alphaDeg = 90; return c; }(), 2, {20, 20, 40, 40, 28, 20}},
        {"270", true, [] { Call c; c.alphaDeg = 270; return c; }(), 2, {20, 20, 40, 40, 28, 20}},
        // rho_k > 420: (7 + 8 cos) d, 7 d, (15 + 5 cos) d, 15 d, 7 d, 7 d
        {"450", true, [] { Call c; c.rho = 450; return c; }(), 2, {60, 28, 80, 60, 28, 28}},
        {"520", true, [] { Call c; c.rho = 520; return c; }(), 2, {60, 28, 80, 60, 28, 28}},
        {"rule 350", true, [] { Call c; c.spacingRule = 1; return c; }(), 2,
         {40, 20, 60, 40, 40, 40}},
        {"rule 450", true, [] { Call c; c.spacingRule = 1; c.rho = 450; return c; }(), 2,
         {60, 28, 80, 60, 56, 56}},
        // Simpson CSA d 5 is spaced as d 4; d 5.1 with its own d: (5 + 7) 5.1
        {"csa 5", true, [] { Call c; c.type = 46; c.d = 5; return c; }(), 2,
         {40, 20, 60, 40, 20, 20}},
        {"csa 5.1", true, [] { Call c; c.type = 46; c.d = 5.1; return c; }(), 2,
         {61.2, 25.5, 76.5, 51, 25.5, 25.5}},
        // user SPAX d 8: (5 + 7) 8, 5 d, 15 d, 15 d, 5 d, 5 d; Douglas fir x 1.5
        {"spax", true, [] { Call c; c.type = 44; c.d = 8; return c; }(), 2,
         {96, 40, 120, 120, 40, 40}},
        {"spax douglas", true, [] { Call c; c.type = 44; c.d = 8; c.douglas = 1; return c; }(),
         2, {144, 40, 180, 180, 40, 40}},
        // steel plate: annex a1, a2 x 0.7; DIN a1 = max(5 d, a1 / 2)
        {"plate annex", true, [] { Call c; c.material = MAT_STAHLBLECH; return c; }(), 2,
         {28, 14, 60, 40, 20, 20}},
        {"plate din", false, [] { Call c; c.material = MAT_STAHLBLECH; return c; }(), 10,
         {20, 20, 48, 28, 20, 20}},
        {"plate din 450", false,
         [] { Call c; c.material = MAT_STAHLBLECH; c.rho = 450; return c; }(), 10,
         {30, 28, 80, 60, 28, 28}},
    };
    for (const Case &c : cases) {
        RuleSet rules(c.annex);
        Out o = run(c.call);
        EXPECT_EQ(o.table, c.table) << c.what;
        expectSix(o, c.want, 1e-9, c.what);
    }
}

TEST(MinimumSpacings, BoardsAndGermanAnnex)
{
    {
        RuleSet rules(false);
        for (double alpha : {0.0, 30.0, 90.0}) {
            Call c;
            c.material = MAT_GIPSKARTON;
            c.rho = 450;
            c.alphaDeg = alpha;
            EXPECT_DOUBLE_EQ(run(c).a[0], 40) << alpha;
        }
    }
    for (int german : {1, 0}) {
        RuleSet rules(true);
        rules.params().nationalRules = german;
        Call c;
        c.material = MAT_OSB;
        c.rho = 450;
        Out o = run(c);
        EXPECT_DOUBLE_EQ(o.a[0], 51);   // 60 x 0.85
        EXPECT_DOUBLE_EQ(o.a[5], german ? 12 : 28);
    }
}

TEST(MinimumSpacings, ScrewsDowelsAndBolts)
{
    struct Case {
        const char *what;
        bool annex;
        int type, fitted;
        double d, alphaDeg;
        int index;   // 0 a1 ... 5 a4c; -1 only the table
        double want;
        int table;
    };
    const Case cases[] = {
        {"screw 6.01", true, 2, 0, 6.01, 0, 0, 5 * 6.01, 2},
        {"screw 6.0101", true, 2, 0, 6.0101, 0, 0, 5 * 6.0101, 4},
        {"screw 6.0101 din", false, 2, 0, 6.0101, 0, 0, 5 * 6.0101, 9},
        // bolt d 12, annex a3,c: 4 d outside the ranges, (1 + 6 |sin|) d inside
        {"bolt 20", true, 30, 0, 12, 20, 3, 48, 4},
        {"bolt 70", true, 30, 0, 12, 70, 3, 48, 4},
        {"bolt 180", true, 30, 0, 12, 180, 3, 48, 4},
        {"bolt 300", true, 30, 0, 12, 300, 3, 48, 4},
        {"bolt 45", true, 30, 0, 12, 45, 3, 62.91, 4},
        {"bolt 100", true, 30, 0, 12, 100, 3, 82.91, 4},
        {"bolt 240", true, 30, 0, 12, 240, 3, 74.35, 4},
        {"bolt din 60", false, 30, 0, 12, 60, 3, 72.75, 9},
        {"bolt d8 din 26", false, 30, 0, 8, 26, 3, 32, 9},
        {"bolt d8 din 40", false, 30, 0, 8, 40, 3, 36.0, 9},
        // dowel d 12, annex: 3.5 d, max(3.5 d, 40), a3,t |sin|
        {"dowel 0", true, 29, 0, 12, 0, 3, 42, 5},
        {"dowel 300", true, 29, 0, 12, 300, 3, 42, 5},
        {"dowel 45", true, 29, 0, 12, 45, 3, 59.40, 5},
        {"dowel din 300", false, 29, 0, 12, 300, 3, 72.75, 8},
        {"fitted bolt", true, 30, 1, 12, 0, 0, 60, 5},
    };
    for (const Case &c : cases) {
        RuleSet rules(c.annex);
        Call call;
        call.type = c.type;
        call.fitted = c.fitted;
        call.d = c.d;
        call.alphaDeg = c.alphaDeg;
        Out o = run(call);
        EXPECT_EQ(o.table, c.table) << c.what;
        EXPECT_NEAR(o.a[c.index], c.want, 0.006) << c.what;
    }
}

TEST(MinimumSpacings, ConnectorsKertoAndStaples)
{
    {
        // C1, d_c 65 with a 12 mm bolt: 1.5 d_c, 1.2 d_c, 1.5 d_c, 1.2 d_c, 0.6 d_c, 0.6 d_c
        // above the bolt's 60, 48, 84, 48, 36, 36.
        RuleSet rules(true);
        Call c;
        c.type = 26;
        c.d = 65;
        c.listDiameter = 12;
        Out o = run(c);
        EXPECT_EQ(o.table, 8);
        expectSix(o, {97.5, 78, 97.5, 78, 39, 39}, 1e-9, "C1");
        c.type = 25;
        c.alphaDeg = 45;
        o = run(c);
        EXPECT_EQ(o.table, 7);
        EXPECT_NEAR(o.a[3], 99.54, 0.005);   // (0.4 + 1.6 sin 45) 65
        // the bolt governs a connector too small for its bolt: a3,t max(7 x 12, 80) = 84
        c.type = 26;
        c.d = 40;
        c.alphaDeg = 0;
        EXPECT_DOUBLE_EQ(run(c).a[2], 84);
    }
    {
        RuleSet rules(false);
        Call c;
        c.type = 26;
        c.d = 65;
        c.listDiameter = 12;
        EXPECT_EQ(run(c).table, 20);
    }
    for (bool annex : {true, false}) {
        RuleSet rules(annex);
        Call c;
        c.type = 30;
        c.d = 16;
        c.material = MAT_KERTO_Q;
        Out o = run(c);
        EXPECT_EQ(o.table, annex ? 4 : 9);
        expectSix(o, {64, 64, 64, 64, 48, 48}, 1e-9, "Kerto-Q bolt");
        c.d = 12;
        EXPECT_DOUBLE_EQ(run(c).a[2], 60);
        c.type = 29;
        c.material = MAT_KERTO_S;
        c.alphaDeg = 100;
        EXPECT_NEAR(run(c).a[3], 103.40, 0.005);   // 105 sin 100
        c.type = 50;   // TOPIX d 8
        c.d = 8;
        c.alphaDeg = 0;
        o = run(c);
        EXPECT_EQ(o.table, annex ? 4 : 9);
        expectSix(o, {56, 32, 105, 32, 24, 24}, 1e-9, "TOPIX Kerto-S");
    }
    {
        RuleSet rules(false);
        Call c;
        c.type = 1;
        c.d = 1.5;
        c.theta = 40;
        Out o = run(c);
        EXPECT_EQ(o.table, 13);
        EXPECT_NEAR(o.a[1], 17.14, 0.005);   // (5 + 10 sin 40) 1.5
        EXPECT_NEAR(o.a[5], 12.32, 0.005);   // (5 + 5 sin 40) 1.5
    }
    {
        RuleSet rules(true);
        Call c;
        c.type = 1;
        c.d = 1.5;
        c.theta = 40;
        c.material = MAT_OSB;
        Out o = run(c);
        EXPECT_EQ(o.table, 3);
        EXPECT_DOUBLE_EQ(o.a[0], 19.125);   // (10 + 5) 1.5 x 0.85
        EXPECT_DOUBLE_EQ(o.a[1], 19.125);   // 15 x 1.5 x 0.85
    }
}

TEST(MinimumSpacings, UnknownTypeAndNullOutputs)
{
    RuleSet rules(true);
    double a[6] = {-7, -7, -7, -7, -7, -7};
    EXPECT_EQ(minimumSpacings(61, 0, 0, 0, 0, 0, 350, 4, 0, 0, 0, 40, 40, &a[0], &a[1], &a[2],
                              &a[3], &a[4], &a[5]),
              0);
    for (double v : a)
        EXPECT_EQ(v, -7);
    double a1 = 0;
    EXPECT_EQ(minimumSpacings(0, 0, 0, 0, 0, 0, 350, 4, 0, 0, 0, 40, 40, &a1, nullptr, nullptr,
                              nullptr, nullptr, nullptr),
              2);
    EXPECT_DOUBLE_EQ(a1, 40);
}

TEST(SteelPlate, HoleValuesByHand)
{
    EXPECT_NEAR(steelPlateAlphaD(12, 0), 0.4, 1e-12);
    EXPECT_NEAR(steelPlateK1(12, 0), 1.66, 1e-12);
    double k1 = 0, ad = 0;
    EXPECT_NEAR(steelPlateBearingResistance(12, 220, 0, 5, nullptr, nullptr, &k1, &ad), 8764.8,
                1e-6);
    EXPECT_NEAR(k1, 1.66, 1e-12);
    EXPECT_NEAR(ad, 0.4, 1e-12);
    double p1, e1, e2, p2;
    steelPlateHoleSpacings(12, 0, &p1, &e1, &e2, &p2);
    EXPECT_NEAR(p1, 28.6, 1e-9);
    EXPECT_NEAR(e1, 15.6, 1e-9);
    EXPECT_NEAR(e2, 15.6, 1e-9);
    EXPECT_NEAR(p2, 31.2, 1e-9);
    steelPlateHoleSpacings(12, 1, &p1, nullptr, nullptr, nullptr);
    EXPECT_NEAR(p1, 26.4, 1e-9);
}

TEST(UserSpax, ApprovalSpacings)
{
    FugeUserScrew screw{};
    screw.d = 8;
    screw.tipType = 1;
    double a[6] = {};
    ASSERT_EQ(userSpaxSpacingsA(screw, 0, MAT_NADELHOLZ, 90 * kDeg, &a[0], &a[1], &a[2], &a[3],
                                &a[4], &a[5]),
              1);
    const double want[6] = {40, 32, 96, 96, 56, 24};   // 5 d, 4 d, 12 d, 12 d, 7 d, 3 d
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(a[i], want[i], 1e-9) << i;
    EXPECT_EQ(userSpaxSpacingsB(screw, 0, MAT_NADELHOLZ, 0, &a[0], &a[1], &a[2], &a[3], &a[4],
                                &a[5]),
              0);
    EXPECT_EQ(userSpaxSpacingsA(screw, 0, MAT_OSB, 0, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]),
              0);
    screw.tipType = 3;
    ASSERT_EQ(userSpaxSpacingsB(screw, 0, MAT_BSH_EC, 0, &a[0], &a[1], &a[2], &a[3], &a[4],
                                &a[5]),
              1);
    EXPECT_DOUBLE_EQ(a[1], 20);
    EXPECT_DOUBLE_EQ(a[3], 40);
}
