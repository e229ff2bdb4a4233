// Spacings of the joint engine in timber, boards, Kerto, LVL and plates, and in the side face of
// CLT, checked against EN 1995-1-1 Tables 8.2 to 8.5, DIN 1052, the product rules and EN 1993-1-8
// Table 3.3 by hand; the layer helpers against hand sums.
#include "Meba76qt/fastener/cltspacings.h"
#include "Meba76qt/fastener/fastenerspacings.h"
#include "Meba76qt/HolzGueten/holzdichte.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/HolzGueten/tests/annexfixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

// a1, a2, a3c, a3t, a4t, a4c of one block.
using Six = std::array<double, 6>;

Six six(const FastenerSpacingBlock &b)
{
    return Six{b.a1, b.a2, b.a3c, b.a3t, b.a4t, b.a4c};
}

void expectSix(const FastenerSpacingBlock &b, const Six &want, const char *what)
{
    const Six got = six(b);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(got[i], want[i], 1e-9) << what << " value " << i;
}

struct Member {
    int material = MAT_NADELHOLZ;
    int grade = 5;   // C24
    double thickness = 40;
    int type = 0;
    double d = 4;
    double theta = 0;
    int predrilled = 0;
    int fitted = 0;
    int douglas = 0;
    int increased = 0;
    int assyAsPredrilled = 0;
};

FastenerSpacings spacings(const Member &m)
{
    FastenerSpacings s{};
    fastenerSpacings(m.material, m.grade, m.thickness, m.type, m.d, m.theta, m.predrilled,
                     m.fitted, m.douglas, m.increased, m.assyAsPredrilled, &s);
    return s;
}

} // namespace

TEST(FastenerSpacings, BlocksByHand)
{
    struct Case {
        const char *what;
        bool annex;
        Member m;
        Six at0, at90;
    };
    const Case cases[] = {
        // EN 1993-1-8: d0 = 13: 2.2 d0, 2.4 d0, 1.2 d0
        {"plate bolt", true,
         [] { Member m; m.material = MAT_STAHLBLECH; m.type = 30; m.d = 12; return m; }(),
         {28.6, 31.2, 15.6, 15.6, 15.6, 15.6}, {28.6, 31.2, 15.6, 15.6, 15.6, 15.6}},
        // nail d 4 in C24 (350): (5 + 5 cos) d, 5 d, 10 d, (10 + 5 cos) d, (5 + 2 sin) d, 5 d
        {"nail annex", true, {}, {40, 20, 40, 60, 20, 20}, {20, 20, 40, 40, 28, 20}},
        {"nail din", false, {}, {40, 20, 28, 48, 20, 20}, {20, 20, 28, 28, 28, 20}},
        {"nail wider edges", true, [] { Member m; m.increased = 1; return m; }(),
         {40, 20, 40, 60, 40, 40}, {20, 20, 40, 40, 40, 40}},
        // plywood (350) with an annex: a1, a2 x 0.85 only
        {"plywood", true, [] { Member m; m.material = MAT_SPERRHOLZ; m.grade = 0; return m; }(),
         {34, 17, 40, 60, 20, 20}, {17, 17, 40, 40, 28, 20}},
        // predrilled with annex: (4 + cos) d, (3 + sin) d, 7 d, (7 + 5 cos) d, (3 + 2 sin) d, 3 d
        {"predrilled", true, [] { Member m; m.predrilled = 1; return m; }(),
         {20, 12, 28, 48, 12, 12}, {16, 16, 28, 28, 20, 12}},
        // Kerto-S nail d 4: (5 + 5 cos) d, 5 d, 10 d, (10 + 5 cos) d, (5 + 2 sin) d, 5 d
        {"kerto-s nail", true,
         [] { Member m; m.material = MAT_KERTO_S; m.grade = 0; return m; }(),
         {40, 20, 40, 60, 20, 20}, {20, 20, 40, 40, 28, 20}},
        // Kerto-Q nail d 4: (5 + 2 cos) d, 5 d, 5 d, (4 + 3 cos) d, (3 + 4 sin) d, 3 d
        {"kerto-q nail", false,
         [] { Member m; m.material = MAT_KERTO_Q; m.grade = 0; return m; }(),
         {28, 20, 20, 28, 12, 12}, {20, 20, 20, 16, 28, 12}},
        // LVL S bolt d 12: (4 + 3 |cos|) d, 4 d, 4 d / (1 + 6 sin) d, max(7 d, 105),
        // max((2 + 2 sin) d, 3 d), 3 d
        {"lvl bolt", true,
         [] { Member m; m.material = MAT_POLLMEIER_LVL_S; m.grade = 0; m.type = 30; m.d = 12;
              return m; }(),
         {84, 48, 48, 105, 36, 36}, {48, 48, 84, 105, 48, 36}},
        // LVL S nail d 4 not predrilled: (5 + 5 |cos|) d, 5 d, 10 d, (10 + 5 cos) d,
        // (5 + 2 sin) d, 5 d
        {"lvl nail", false,
         [] { Member m; m.material = MAT_POLLMEIER_LVL_S; m.grade = 0; return m; }(),
         {40, 20, 40, 60, 20, 20}, {20, 20, 40, 40, 28, 20}},
        // LVL S: the user SPAX screw d 6 and the connectors are others, 6 d throughout
        {"lvl others", true,
         [] { Member m; m.material = MAT_POLLMEIER_LVL_S; m.grade = 0; m.type = 44; m.d = 6;
              return m; }(),
         {36, 36, 36, 36, 36, 36}, {36, 36, 36, 36, 36, 36}},
        // others (ring connector) 6 d, 4 d, 6 d, 10 d, 7 d, 3 d
        {"others", true, [] { Member m; m.type = 25; m.d = 10; return m; }(),
         {60, 40, 60, 100, 70, 30}, {60, 40, 60, 100, 70, 30}},
        // DIN bolt d 12: max((3 + 2 cos) d, 4 d), 4 d, max(7 d sin, 4 d), max(7 d, 80), 3 d, 3 d
        {"bolt din", false, [] { Member m; m.type = 30; m.d = 12; return m; }(),
         {60, 48, 48, 84, 36, 36}, {48, 48, 84, 84, 36, 36}},
    };
    for (const Case &c : cases) {
        RuleSet rules(c.annex);
        const FastenerSpacings s = spacings(c.m);
        expectSix(s.at0, c.at0, c.what);
        expectSix(s.at90, c.at90, c.what);
    }
}

TEST(FastenerSpacings, SingleValueRules)
{
    RuleSet annex(true);
    // Simpson CSA: d 5.0 spaced as 4.0, d 5.1 with its own d ((5 + 7) 5.1)
    EXPECT_DOUBLE_EQ(minSpacingA1(MAT_NADELHOLZ, 5, 40, 46, 5.0, 0, 0, 0, 0, 0, 0), 40);
    EXPECT_DOUBLE_EQ(minSpacingA1(MAT_NADELHOLZ, 5, 40, 46, 5.1, 0, 0, 0, 0, 0, 0), 61.2);
    // staple d 1.5 at 0 degrees: theta 30 (10 + 5) d, theta 29.9 (15 + 5) d
    EXPECT_DOUBLE_EQ(minSpacingA1(MAT_NADELHOLZ, 5, 40, 1, 1.5, 30, 0, 0, 0, 0, 0), 22.5);
    EXPECT_DOUBLE_EQ(minSpacingA1(MAT_NADELHOLZ, 5, 40, 1, 1.5, 29.9, 0, 0, 0, 0, 0), 30);
    // ASSY d 8 not screw-like: (5 + 7) 8, 15 d; Douglas fir x 1.5
    EXPECT_DOUBLE_EQ(minSpacingA1(MAT_NADELHOLZ, 5, 30, 15, 8, 0, 0, 0, 0, 0, 0), 96);
    EXPECT_DOUBLE_EQ(minSpacingA1(MAT_NADELHOLZ, 5, 30, 15, 8, 0, 0, 0, 1, 0, 0), 144);
    EXPECT_DOUBLE_EQ(minEndDistanceA3c(MAT_NADELHOLZ, 5, 30, 15, 8, 0, 0, 0, 0, 0), 120);
    EXPECT_DOUBLE_EQ(minEndDistanceA3t(MAT_NADELHOLZ, 5, 30, 15, 8, 0, 0, 1, 0, 0), 180);
    // ... spaced like a predrilled fastener: (4 + cos) d
    EXPECT_DOUBLE_EQ(minSpacingA1(MAT_NADELHOLZ, 5, 30, 15, 8, 0, 0, 0, 1, 1, 0), 40);
    // a board at 60 degrees: (3 + |sin 60|) d x 0.85 for a predrilled nail d 4
    EXPECT_NEAR(minSpacingA2(MAT_OSB, 0, 15, 0, 4, 0, 1, 0, 0, 60), (3 + std::sqrt(3.0) / 2) * 4 *
                                                                       0.85,
                1e-9);
    // OSB (550) under an annex that is not German: a4,c 7 d; the German annex 3 d
    EXPECT_DOUBLE_EQ(minEdgeDistanceA4c(MAT_OSB, 0, 15, 0, 4, 0, 0, 0, 0, 0, 0), 28);
    annex.params().nationalRules = 1;
    EXPECT_DOUBLE_EQ(minEdgeDistanceA4c(MAT_OSB, 0, 15, 0, 4, 0, 0, 0, 0, 0, 0), 12);
    EXPECT_DOUBLE_EQ(minEdgeDistanceA4c(MAT_SPANPLATTE, 0, 15, 0, 4, 0, 0, 0, 0, 0, 0), 12);
    EXPECT_DOUBLE_EQ(minEdgeDistanceA4t(MAT_SPANPLATTE, 0, 15, 0, 4, 0, 0, 0, 0, 0), 28);
}

TEST(FastenerSpacings, AssyCountsPredrilledWithoutAnnex)
{
    RuleSet din(false);
    // 120 >= 5 x 8: predrilled, DIN (3 + 2 cos) d = 40; in 30 mm (5 + 7 cos) d = 96
    EXPECT_DOUBLE_EQ(minSpacingA1(MAT_NADELHOLZ, 5, 120, 15, 8, 0, 0, 0, 0, 0, 0), 40);
    EXPECT_DOUBLE_EQ(minSpacingA1(MAT_NADELHOLZ, 5, 30, 15, 8, 0, 0, 0, 0, 0, 0), 96);
    // LVL S takes the same rule: predrilled a1 (4 + cos) d ... for a nail row screw d <= 6.1
    EXPECT_DOUBLE_EQ(lvlSpacingA1(MAT_POLLMEIER_LVL_S, 120, 15, 6, 0, 0, 0), 30);
    EXPECT_DOUBLE_EQ(lvlSpacingA1(MAT_POLLMEIER_LVL_S, 20, 15, 6, 0, 0, 0), 72);
}

TEST(FastenerSpacings, AtAngleAndNullOutput)
{
    RuleSet annex(true);
    FastenerSpacingsExtended ext{};
    fastenerSpacingsAtAngle(MAT_NADELHOLZ, 5, 40, 0, 4, 0, 0, 0, 0, 0, 0, 45, &ext);
    EXPECT_NEAR(ext.atAngle.a1, (5 + 5 * std::sqrt(0.5)) * 4, 1e-9);
    EXPECT_EQ(ext.at0.a1, 0);
    fastenerSpacings(0, 5, 40, 0, 4, 0, 0, 0, 0, 0, 0, nullptr);
    fastenerSpacingsAtAngle(0, 5, 40, 0, 4, 0, 0, 0, 0, 0, 0, 0, nullptr);
}

TEST(CltSpacings, SideFaceByHand)
{
    struct Case {
        const char *what;
        int type, fitted;
        double d;
        Six at0, at90;
    };
    const Case cases[] = {
        // nail: (3 + 3 cos) d, 3 d, 6 d, (7 + 3 cos) d, (3 + 4 sin) d, 3 d
        {"nail", 0, 0, 4, {24, 12, 24, 40, 12, 12}, {12, 12, 24, 28, 28, 12}},
        {"staple", 1, 0, 4, {24, 12, 24, 40, 12, 12}, {12, 12, 24, 28, 28, 12}},
        // screw: 4 d, 2.5 d, 6 d, 6 d, 6 d, 2.5 d
        {"screw", 11, 0, 8, {32, 20, 48, 48, 48, 20}, {32, 20, 48, 48, 48, 20}},
        // dowel: (3 + 2 cos) d, 3 d, min(4 d, 4 d sin), 5 d, 3 d, 3 d
        {"dowel", 29, 0, 12, {60, 36, 0, 60, 36, 36}, {36, 36, 48, 60, 36, 36}},
        {"fitted bolt", 30, 1, 12, {60, 36, 0, 60, 36, 36}, {36, 36, 48, 60, 36, 36}},
        // bolt: min((3 + 2 cos) d, 4 d), 4 d
        {"bolt", 30, 0, 16, {64, 64, 0, 80, 48, 48}, {48, 64, 64, 80, 48, 48}},
        // others: 6 d, 4 d, 6 d, 10 d, 7 d, 3 d
        {"others", 25, 0, 10, {60, 40, 60, 100, 70, 30}, {60, 40, 60, 100, 70, 30}},
    };
    for (const Case &c : cases) {
        FastenerSpacings s{};
        cltFastenerSpacings(nullptr, c.type, c.d, c.fitted, &s);
        expectSix(s.at0, c.at0, c.what);
        expectSix(s.at90, c.at90, c.what);
    }
    // the angle is used with its sign (kept as the rule is written): 4 d sin(-90) = -4 d
    EXPECT_DOUBLE_EQ(cltMinEndDistanceA3c(nullptr, 29, 12, 0, -90), -48);
}

namespace {

KOLP_AUFBAU fiveLayers()
{
    KOLP_AUFBAU layup{};
    layup.anz_schichten = 5;
    layup.d_gesamt = 150;
    for (int i = 0; i < 5; ++i) {
        layup.schicht[i].material = MAT_NADELHOLZ;
        layup.schicht[i].guete = 5;   // C24
        layup.schicht[i].richtung = i % 2;
        layup.schicht[i].d = 30;
    }
    return layup;
}

double rhoOf(int grade)
{
    double rho = 0;
    materialDensity(MAT_NADELHOLZ, grade, 30, &rho, nullptr);
    return rho;
}

} // namespace

TEST(CltLayers, LengthInLayers)
{
    const KOLP_AUFBAU layup = fiveLayers();
    struct Case {
        double from, to;
        int orientation;
        double want;
    };
    const Case cases[] = {
        {10, 100, 0, 50},   // 20 in layer 1, 30 in layer 3; 90..100 lies in layer 4 (y)
        {10, 100, 1, 40},   // 30 in layer 2, 10 in layer 4
        {0, 150, 0, 90},
        {30, 60, 0, 0},     // from on the boundary of layer 1: layer 2 only
        {40, 50, 1, 10},    // inside one layer
        {150, 160, 0, 0},   // at the back face
        {200, 210, 0, 0},   // beyond the panel
        {100, 10, 0, 0},    // empty stretch
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(cltLengthInLayers(&layup, c.from, c.to, c.orientation), c.want)
            << c.from << ".." << c.to << " " << c.orientation;
    EXPECT_EQ(cltLengthInLayers(nullptr, 0, 10, 0), 0);
}

TEST(CltLayers, MeanDensity)
{
    RuleSet annex(true);
    KOLP_AUFBAU layup = fiveLayers();
    layup.schicht[1].guete = 1;   // C16 in layer 2
    const double r24 = rhoOf(5), r16 = rhoOf(1);
    ASSERT_GT(r24, r16);
    const double whole = (4 * 30 * r24 + 30 * r16) / 150;
    EXPECT_NEAR(cltMeanDensity(&layup, -1, -1), whole, 1e-9);
    EXPECT_NEAR(cltMeanDensity(&layup, 100, 10), whole, 1e-9);   // to < from: whole panel
    EXPECT_NEAR(cltMeanDensity(&layup, 10, 50), (20 * r24 + 20 * r16) / 40, 1e-9);
    EXPECT_NEAR(cltMeanDensity(&layup, 30, 90), (30 * r16 + 30 * r24) / 60, 1e-9);
    EXPECT_NEAR(cltMeanDensity(&layup, 40, 50), r16, 1e-9);
    // nothing counted: 0, never NaN
    EXPECT_EQ(cltMeanDensity(&layup, 150, 160), 0);
    KOLP_AUFBAU empty{};
    EXPECT_EQ(cltMeanDensity(&empty, -1, -1), 0);
    EXPECT_EQ(cltMeanDensity(nullptr, 0, 10), 0);
}
