// Section and fire values prepared at the start of a design-check run. Charring by hand with
// beta = 0.65 mm/min, d_0 = 7 mm and k_0 = 1 at 30 minutes.
#include "tqvsbnw/calc/checkdescriptors.h"
#include "tqvsbnw/calc/checksections.h"
#include "tqvsbnw/calc/panelcheck.h"
#include "model/kolpchecks.h"
#include "tqvsbnw/nachweisinput.h"
#include "tqvsbnw/kindframe.h"

#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/clt/cltfire.h"
#include "Meba76qt/clt/cltsection.h"
#include "Meba76qt/clt/tests/cltfixture.h"
#include "model/tests/projectreset.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace {

class CheckSections : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetProject();
        resetKindFrame();
        KOLP_WAND &w = wall();
        // Own layup 40/20/40 (outer layers in x), 30 minutes, the user's rate 0.65 mm/min.
        w.userLayup = 1;
        w.outerLayerAxis = 0;
        w.layup = makeLayup({{40, 0}, {20, 1}, {40, 0}});
        w.brndTime = 30;
        w.brndBetaBenutzer = 1;
        w.brndBetaNVorgabe = 0.65;
        w.brndSeiteV = w.brndSeiteH = 0;
        w.brndTiefeV = w.brndTiefeH = 99.0;
    }
    void TearDown() override
    {
        resetProject();
        resetKindFrame();
    }
    static KOLP_WAND &wall() { return meba95_data.wall; }
    static std::vector<double> residual()
    {
        const KOLP_AUFBAU &r = wall().checkLayup;
        std::vector<double> d;
        for (int i = 0; i < r.anz_schichten; ++i)
            d.push_back(r.schicht[i].d);
        return d;
    }
    KOLP_BEAM *addBeam(int materialType)
    {
        KOLP_BEAM *b = new KOLP_BEAM(0, 0, 1000, 0, 1, -99, nullptr);
        b->materialType = materialType;
        b->grade = 0;
        for (KOLP_FIRE_SIDE &s : b->checkSettings.fireSides) {
            s.exposed = s.boarded = 0;
            s.k2 = 1.0;
            s.dEf = 55.0;
        }
        meba95_data.beams.append(b);
        return b;
    }
};

}  // namespace

TEST_F(CheckSections, RunStartValuesAndHooks)
{
    meba95_data.checkValue = 3.5;
    wall().brndResult = 0.0;
    prepareCheckSections();
    EXPECT_EQ(meba95_data.checkValue, 0.0);
    // k_fi of plywood.
    EXPECT_DOUBLE_EQ(wall().brndResult, 1.15);
    EXPECT_EQ(checkDescriptorMaker, makeCheckTypeDescriptors);
    EXPECT_EQ(checkDescriptorSelector, selectCheckTypeDescriptor);
    EXPECT_EQ(checkDescriptorBlock, setDescriptorBlock);
    // No exposed face: the residual layup is the full layup; the faces' d_ef stay.
    EXPECT_EQ(residual(), (std::vector<double>{40, 20, 40}));
    EXPECT_EQ(wall().brndTiefeV, 99.0);
    EXPECT_EQ(checkFireDepthTop(), 0.0);  // not the file's field
    EXPECT_EQ(checkFireDepthBottom(), 0.0);
    // The wall's own layup got its section values: d_x = 80, d_y = 20.
    EXPECT_DOUBLE_EQ(wall().layup.d_x, 80.0);
    EXPECT_DOUBLE_EQ(wall().layup.d_y, 20.0);
}

// The residual layup is cut from the own layup after its layers got the strengths of their
// grade under the rules in force: C24 boards rate f_t,0,k 14.5 and f_c,0,k 21 N/mm2 (EN 338) in
// fire as in the load-bearing check, also where the stored layup still carries the values of
// another rule set (DIN 1052: f_t,0,k 14.0), which a residual cut before would keep.
TEST_F(CheckSections, FireLayupRatesTheStrengthsOfTheOwnLayup)
{
    KOLP_WAND &w = wall();
    {
        AnnexScope din(false);
        cltSectionValues(&w.layup);
        ASSERT_NEAR(w.layup.schicht[0].f_t0, 14000.0, 1e-9);
    }
    AnnexScope annex(true);
    w.serviceClass = 1;
    w.brndSeiteV = 1;
    w.brndProtectedV = 0;
    w.brndTfFreeV = 1;
    w.brndK2V = 1.0;
    prepareCheckSections();
    ASSERT_EQ(residual().size(), 3u);
    for (int k : {0, 1}) {
        SCOPED_TRACE(k);
        const double cold = cltMeanTensionStrength(&w.layup, k, w.serviceClass) / 1000.0;
        const double fire = cltMeanTensionStrength(&w.checkLayup, k, w.serviceClass) / 1000.0;
        EXPECT_NEAR(cold, 14.5, 1e-9);
        EXPECT_NEAR(fire, 14.5, 1e-9);
        EXPECT_NEAR(cltMeanCompressionStrength(&w.checkLayup, k, w.serviceClass) / 1000.0, 21.0,
                    1e-9);
    }
}

// The fire check of a C24 wall 30y/20x/30y/20x/30y exposed on one face for 30 minutes, through
// the run's preparation: 0.65 * 30 + 7 = 26.5 mm off the first y layer leave 3.5 + 30 + 30 =
// 63.5 mm of y layers; n_yy = 210 kN/m in compression gives 3.307 N/mm2 against k_fi f_c,0,k /
// gamma_M,fi = 1.15 * 21 / 1.0: U 0.137 (0.157 without k_fi).
TEST_F(CheckSections, FireCheckOfACharredWallCarriesKfi)
{
    AnnexScope annex(true);
    annex.rec().gammaMFire = 1.0;
    KOLP_WAND &w = wall();
    w.layup = makeLayup({{30, 1}, {20, 0}, {30, 1}, {20, 0}, {30, 1}});
    w.serviceClass = 1;
    w.brndSeiteV = 1;
    w.brndProtectedV = 0;
    w.brndTfFreeV = 1;
    w.brndK2V = 1.0;
    prepareCheckSections();
    EXPECT_EQ(residual(), (std::vector<double>{3.5, 20, 30, 20, 30}));
    // The depth the print list's fire table gives as d_ef: the 26.5 mm taken off face "+z".
    EXPECT_NEAR(checkFireDepthTop(), 26.5, 1e-9);
    EXPECT_EQ(checkFireDepthBottom(), 0.0);
    WandNachweisInput in;
    fillWandNachweisInput(&in);
    PanelForces forces;
    forces.nyy = -210.0;
    PanelDesignResult r;
    ASSERT_EQ(panelFireDesignValues(&in, &forces, &r), 1);
    EXPECT_NEAR(r.normal.y.fc0d, 1.15 * 21.0, 1e-9);
    EXPECT_NEAR(r.normal.sigmaYY, -210.0 / 63.5, 1e-9);
    EXPECT_NEAR(r.normal.U, 0.137, 0.0005);
}

TEST_F(CheckSections, ProtectionTimeOfAFaceWithoutItsOwn)
{
    KOLP_WAND &w = wall();
    w.brndTfFreeV = 0;
    w.brndTchV = 20;
    w.brndTfV = 5;
    w.brndTfFreeH = 1;
    w.brndTchH = 20;
    w.brndTfH = 35;
    prepareCheckSections();
    EXPECT_EQ(w.brndTfV, 20);
    EXPECT_EQ(w.brndTfH, 35);
}

TEST_F(CheckSections, ExposedFacesCharFromTheirOwnSide)
{
    KOLP_WAND &w = wall();
    // Asymmetric 40/20/20, face "+z" exposed without boarding: layer 0 chars 0.65 * 30 = 19.5 mm
    // and holds, d_ef = 26.5 mm, taken from layer 0 (not from the 20 mm layer at the other face).
    w.layup = makeLayup({{40, 0}, {20, 1}, {20, 0}});
    w.brndSeiteV = 1;
    w.brndProtectedV = 0;
    w.brndTchV = w.brndTfV = 10;  // not used without boarding
    w.brndTfFreeV = 1;
    w.brndK2V = 1.0;
    prepareCheckSections();
    const std::vector<double> r = residual();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_NEAR(r[0], 13.5, 1e-9);
    EXPECT_EQ(r[1], 20.0);
    EXPECT_EQ(r[2], 20.0);
    EXPECT_EQ(w.brndTiefeV, 99.0);
    // Face "-z" exposed as well: the 20 mm layer at the last face burns away (20 mm at 0.65 in
    // 30.77 min is more than 30 min: 19.5 mm charred, d_ef 26.5 > 20): the rest 6.5 mm comes off
    // layer 1.
    w.brndSeiteH = 1;
    w.brndProtectedH = 0;
    w.brndTfFreeH = 1;
    w.brndK2H = 1.0;
    prepareCheckSections();
    const std::vector<double> both = residual();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_NEAR(both[0], 13.5, 1e-9);
    EXPECT_NEAR(both[1], 13.5, 1e-9);
}

TEST_F(CheckSections, BoardedFaceHandsOnItsProtectionTimes)
{
    KOLP_WAND &w = wall();
    w.brndSeiteV = 1;
    w.brndProtectedV = 1;
    w.brndTfFreeV = 1;
    w.brndTchV = 10;
    w.brndTfV = 25;
    w.brndK2V = 0.8;
    w.brndValueV = 2.0;
    prepareCheckSections();
    const double expected =
        cltEffectiveCharDepth(&w.layup, CLT_FIRE_FACE_TOP, 30, 25, 10, 0.8, 2.0, 0.65);
    // The protection delays the charring: less than the 26.5 mm of the bare face.
    EXPECT_LT(expected, 26.5);
    EXPECT_NEAR(residual()[0], 40.0 - expected, 1e-9);
}

TEST_F(CheckSections, BeamsGetTheirRateAndTheDepthsOfExposedSides)
{
    // Glulam chars at 0.7 mm/min: 0.7 * 30 + 7 = 28 mm on the exposed, unboarded side "+m".
    KOLP_BEAM *b = addBeam(MAT_BSH_EC);
    b->checkSettings.userCharringRate = 0;
    b->checkSettings.charringRate = 0.0;
    b->checkSettings.fireSides[0].exposed = 1;
    b->checkSettings.fireSides[0].tCh = b->checkSettings.fireSides[0].tF = 20;  // no boarding
    // A beam with its own rate and no exposed side keeps both.
    KOLP_BEAM *own = addBeam(MAT_NADELHOLZ);
    own->checkSettings.userCharringRate = 1;
    own->checkSettings.charringRate = 0.9;
    prepareCheckSections();
    EXPECT_DOUBLE_EQ(b->checkSettings.charringRate, 0.7);
    EXPECT_NEAR(b->checkSettings.fireSides[0].dEf, 28.0, 1e-9);
    for (int s = 1; s < 4; ++s)
        EXPECT_EQ(b->checkSettings.fireSides[s].dEf, 55.0) << s;
    EXPECT_EQ(own->checkSettings.charringRate, 0.9);
    for (const KOLP_FIRE_SIDE &s : own->checkSettings.fireSides)
        EXPECT_EQ(s.dEf, 55.0);
}

// A depth the user entered is the one the run takes off (the settings dialog shows it and the
// print list names it): 40/20/40 at 30 min, face "+z" entered 33.3 mm leaves 40 - 33.3 = 6.7 mm
// of layer 0; face "-z" computed, 0.65 x 30 + 7 = 26.5, leaves 13.5 mm of layer 2.
TEST_F(CheckSections, EnteredDepthIsTheOneTakenOff)
{
    KOLP_WAND &w = wall();
    w.brndSeiteV = w.brndSeiteH = 1;
    w.brndAutoV = 1;
    w.brndTiefeV = 33.3;
    w.brndAutoH = 0;
    w.brndTiefeH = 5.0;  // not entered: not used
    prepareCheckSections();
    EXPECT_DOUBLE_EQ(checkFireDepthTop(), 33.3);
    EXPECT_NEAR(checkFireDepthBottom(), 26.5, 1e-9);
    const std::vector<double> r = residual();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_NEAR(r[0], 6.7, 1e-9);
    EXPECT_EQ(r[1], 20.0);
    EXPECT_NEAR(r[2], 13.5, 1e-9);
}

// A beam side's switch for its own t_f off: the board fails at t_ch, as on the wall. Glulam
// 0.7 mm/min, 60 min, t_ch 10, the greyed t_f 60 and k2 0.9 not used:
// t_f = t_ch = 10, t_a = min(2 x 10, 10 + 25 / (2 x 0.7)) = 20; d_char = 1.4 x 10 + 0.7 x 40 =
// 42, k_0 = 1: d_ef = 49.0 on +n and -n, b_fi = 120 - 2 x 49 = 22 mm.
// (With the switch on: 0.9 x 0.7 x 50 = 31.5 behind the board until 60 min, d_ef 38.5 and
// b_fi 43 mm.) A side whose depth the user entered keeps it: +m 30 mm, h_fi = 240 - 30 = 210.
TEST_F(CheckSections, BeamSideWithoutItsOwnTfFailsAtTch)
{
    wall().brndTime = 60;
    KOLP_BEAM *b = addBeam(MAT_BSH_EC);
    KOLP_NW_SETTINGS &s = b->checkSettings;
    s.userCharringRate = 0;
    for (int k : {2, 3}) {
        KOLP_FIRE_SIDE &side = s.fireSides[k];
        side.exposed = side.boarded = 1;
        side.tCh = 10;
        side.tF = 60;
        side.separateTf = 0;
        side.k2 = 0.9;
    }
    KOLP_FIRE_SIDE &entered = s.fireSides[0];
    entered.exposed = 1;
    entered.depthEditable = 1;
    entered.dEf = 30.0;
    prepareCheckSections();
    EXPECT_NEAR(s.fireSides[2].dEf, 49.0, 1e-9);
    EXPECT_NEAR(s.fireSides[3].dEf, 49.0, 1e-9);
    EXPECT_EQ(s.fireSides[0].dEf, 30.0);
    double bFi = 0, hFi = 0;
    fireResidualSection(s, 120, 240, &bFi, &hFi);
    EXPECT_NEAR(bFi, 22.0, 1e-9);
    EXPECT_NEAR(hFi, 210.0, 1e-9);
    // The own t_f switched on: 38.5 mm.
    s.fireSides[2].separateTf = 1;
    prepareCheckSections();
    EXPECT_NEAR(s.fireSides[2].dEf, 38.5, 1e-9);
}

// A depth the user entered below the one computed for the same face or side is named in the
// run's notices with the computed depth; the check still takes the entered one. By hand at
// 30 min: face "+z" of 40/20/40 at 0.65 mm/min, not boarded: 0.65 x 30 = 19.5 mm in layer 0,
// d_ef = 19.5 + 7 = 26.5 mm; glulam side "+m" at 0.7 mm/min: 0.7 x 30 + 7 = 28.0 mm.
// - wall "+z" entered 20 mm, beam "+m" entered 20 mm: both named;
// - entered 30 mm (above), or the depth switch off: nothing;
// - the wall's fire check off, the beam's fire check off, a steel beam: not named.
TEST_F(CheckSections, EnteredDepthBelowTheComputedIsNoticed)
{
    KOLP_WAND &w = wall();
    std::snprintf(w.name, sizeof w.name, "%s", "Wand");
    KOLP_BEAM *b = addBeam(MAT_BSH_EC);
    std::snprintf(b->name, sizeof b->name, "%s", "Riegel");
    KOLP_NW_SETTINGS &s = b->checkSettings;
    KOLP_FIRE_SIDE &side = s.fireSides[0];
    // Face "+z" and side "+m" exposed with 20 mm entered, both fire checks on.
    auto entered20 = [&] {
        w.brndNchw = 1;
        w.brndSeiteV = 1;
        w.brndAutoV = 1;
        w.brndTiefeV = 20.0;
        b->materialType = MAT_BSH_EC;
        s.fireCheck = 1;
        s.userCharringRate = 0;
        side.exposed = 1;
        side.depthEditable = 1;
        side.dEf = 20.0;
    };
    entered20();
    prepareCheckSections();
    EXPECT_DOUBLE_EQ(checkFireDepthTop(), 20.0);  // taken as entered
    EXPECT_NEAR(checkFireComputedDepthTop(), 26.5, 1e-9);
    EXPECT_EQ(checkFireComputedDepthBottom(), 0.0);  // not exposed
    EXPECT_EQ(side.dEf, 20.0);
    const std::vector<std::string> both{
        "Bauteil \"Wand\", Seite +z: Nachweis mit benutzerdefinierter Abbrandtiefe d_ef = 20.0 mm, "
        "kleiner als berechnet (26.5 mm)",
        "Stab \"Riegel\", Seite +m: Nachweis mit benutzerdefinierter Abbrandtiefe d_ef = 20.0 mm, "
        "kleiner als berechnet (28.0 mm)"};
    EXPECT_EQ(fireDepthNotices(), both);

    struct Case {
        const char *what;
        std::function<void()> change;
        std::vector<std::string> notices;
    };
    const Case cases[] = {
        {"entered above", [&] { w.brndTiefeV = side.dEf = 30.0; }, {}},
        {"computed", [&] { w.brndAutoV = side.depthEditable = 0; }, {}},
        {"wall's fire check off", [&] { w.brndNchw = 0; }, {both[1]}},
        {"beam's fire check off", [&] { s.fireCheck = 0; }, {both[0]}},
        {"steel beam", [&] { b->materialType = MAT_STAHLBLECH; }, {both[0]}},
    };
    for (const Case &c : cases) {
        entered20();
        c.change();
        prepareCheckSections();
        EXPECT_EQ(fireDepthNotices(), c.notices) << c.what;
    }
}
