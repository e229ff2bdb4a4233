// Input records of the design checks (hand-checked against EN 1995-1-1 3.2(3), 3.3(3) and the
// section formulas) and the lookups from FE result lines to beams and joints.
#include "model/kolpchecks.h"

#include "Meba76qt/HolzGueten/holzdichte.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/clt/cltcatalog.h"
#include "Meba76qt/clt/cltsection.h"
#include "fe/femodel.h"
#include "fe/idgroup.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/kolppoints.h"
#include "model/kolprecords.h"
#include "model/kolpviews.h"
#include "nad/nadset.h"
#include "nad/nadshipped.h"
#include "orvoextr/querschnitt/alguete.h"
#include "orvoextr/querschnitt/stguete.h"
#include "orvoextr/stab/stprofil.h"
#include "tqvsbnw/nachweisinput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

TEST(CheckInput, PointsWithAndWithoutPoint)
{
    DeflectionPointInput in;
    in.alpha = 9.0;
    fillScheibePointInput(0x1000 | 0x4000, &in, nullptr);
    EXPECT_DOUBLE_EQ(in.l, -1.0);
    EXPECT_EQ(in.cantilever, 0);
    EXPECT_DOUBLE_EQ(in.alpha, 0.0);
    EXPECT_EQ(in.deflectionCheck, 0);
    const double limits[6] = {300, 150, 200, 100, 300, 150};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(in.limits[i], limits[i]);

    const struct {
        int flags, check;
    } cases[] = {{0, -1}, {0x2000, 1}, {0x4000, 2}, {0x2000 | 0x4000, 1}, {0x8000, -1}};
    for (const auto &c : cases) {
        DeflectionPointInput p;
        fillPlattePointInput(c.flags, &p, nullptr);
        EXPECT_EQ(p.deflectionCheck, c.check) << c.flags;
    }

    KOLP_WAND_NW_VERF_SCHEIBE_POINT s;
    s.l = 4200.0;
    s.alpha = 30.0;
    s.cantilever = 2;
    fillScheibePointInput(0x2000, &in, &s);
    EXPECT_DOUBLE_EQ(in.l, 4200.0);
    EXPECT_DOUBLE_EQ(in.alpha, 30.0);
    EXPECT_EQ(in.cantilever, 2);
    KOLP_WAND_NW_VERF_PLATTE_POINT p;
    p.l = 5100.0;
    p.cantilever = 2;
    in.alpha = 7.0;
    fillPlattePointInput(0x4000, &in, &p);
    EXPECT_DOUBLE_EQ(in.l, 5100.0);
    EXPECT_EQ(in.cantilever, 2);
    EXPECT_DOUBLE_EQ(in.alpha, 7.0);  // the plate filler does not write it
}

TEST(CheckInput, WallTakesTheActiveLayup)
{
    KOLP_WAND &w = meba95_data.wall;
    w = KOLP_WAND();
    w.brettBreite = 150;
    w.schubZiziva = 0;
    WandNachweisInput in;
    fillWandNachweisInput(&in);
    const KOLP_AUFBAU *catalogue = cltTypeRecord(w.productLine, w.productType);
    ASSERT_NE(catalogue, nullptr);
    double tm = 0.0;
    const double tStar = cltEffectiveThickness(catalogue, &tm);
    EXPECT_GT(tStar, 0.0);
    EXPECT_DOUBLE_EQ(in.tStar, tStar);
    EXPECT_DOUBLE_EQ(in.tM, tm);
    EXPECT_EQ(in.layup, &w.layup);
    EXPECT_EQ(in.fireLayup, &w.checkLayup);
    EXPECT_DOUBLE_EQ(in.boardWidth, 150.0);
    EXPECT_EQ(in.shearMethod, 0);
    EXPECT_EQ(in.layupType, 11);
    EXPECT_EQ(in.decklagenRichtung, 1);
    EXPECT_EQ(in.serviceClass, 1);
    w = KOLP_WAND();
}

class BeamInput : public ::testing::Test {
protected:
    void SetUp() override { savedNad = activeEc5Nad; }
    void TearDown() override { activeEc5Nad = savedNad; }
    // A timber beam b x h of material and grade, no fire side exposed.
    static KOLP_BEAM timber(int material, int grade, double b, double h)
    {
        KOLP_BEAM beam(0, 0, 1000, 0, -1, -99, nullptr);
        beam.materialType = material;
        beam.grade = grade;
        beam.b = b;
        beam.h = h;
        beam.calcSectionValues();
        beam.b = b;
        beam.h = h;
        for (KOLP_FIRE_SIDE &s : beam.checkSettings.fireSides)
            s.exposed = 0;
        return beam;
    }
    NadEc5Params *savedNad = nullptr;
};

TEST_F(BeamInput, SizeFactorsOfSolidTimber)
{
    const double k150over100 = std::pow(1.5, 0.2);  // 1.0845
    const struct {
        double b, h;
        int raise;
        double khz, khy, kht;
    } cases[] = {{100, 200, 1, k150over100, 1.0, 1.0},
                 {100, 100, 1, k150over100, k150over100, k150over100},
                 {100, 100, 0, 1.0, 1.0, 1.0},
                 {160, 200, 1, 1.0, 1.0, 1.0}};
    for (const auto &c : cases) {
        KOLP_BEAM beam = timber(0, 5, c.b, c.h);
        beam.raiseByKh = c.raise;
        BeamNachweisInput in;
        beam.fillNachweisInput(&in, false);
        EXPECT_NEAR(in.khz, c.khz, 1e-12) << c.b << "x" << c.h;
        EXPECT_NEAR(in.khy, c.khy, 1e-12);
        EXPECT_NEAR(in.kht, c.kht, 1e-12);
        EXPECT_NEAR(in.fmk2, in.fvk > 0 ? in.fmk / c.khy * c.khz : 0.0, 1e-9);
        EXPECT_LT(in.rhok, 701.0);
        EXPECT_DOUBLE_EQ(in.A, c.b * c.h);
        EXPECT_DOUBLE_EQ(in.Wb, c.b * c.b * c.h / 6.0);
        EXPECT_DOUBLE_EQ(in.Wh, c.h * c.h * c.b / 6.0);
        EXPECT_DOUBLE_EQ(in.km, 0.7);
        EXPECT_DOUBLE_EQ(in.fvk2, in.fvk);
    }
    // A dense hardwood (rho_k 701 or more) is not raised.
    for (int grade = 0; grade < 40; ++grade) {
        double rho = 0.0;
        if (!materialDensity(1, grade, 100, &rho, nullptr) || rho < 701.0)
            continue;
        KOLP_BEAM beam = timber(1, grade, 100, 100);
        beam.raiseByKh = 1;
        BeamNachweisInput in;
        beam.fillNachweisInput(&in, false);
        EXPECT_DOUBLE_EQ(in.khz, 1.0) << grade;
        EXPECT_DOUBLE_EQ(in.khy, 1.0);
        EXPECT_DOUBLE_EQ(in.kht, 1.0);
        return;
    }
    ADD_FAILURE() << "no hardwood grade with rho_k >= 701";
}

TEST_F(BeamInput, SizeFactorsOfGlulam)
{
    KOLP_BEAM beam = timber(2, 3, 200, 800);
    beam.raiseByKh = 1;
    BeamNachweisInput in;
    beam.fillNachweisInput(&in, false);
    EXPECT_DOUBLE_EQ(in.khz, 1.2);
    EXPECT_DOUBLE_EQ(in.khy, 1.1);  // 3^0.1 = 1.116, capped
    EXPECT_DOUBLE_EQ(in.kht, 1.0);  // m = 800
    beam.glueLinesInPlane = 1;
    beam.fillNachweisInput(&in, false);
    EXPECT_DOUBLE_EQ(in.khz, 1.1);
    EXPECT_DOUBLE_EQ(in.khy, 1.2);
    EXPECT_DOUBLE_EQ(in.fmk2, in.fmk / 1.2 * 1.1);
}

TEST_F(BeamInput, SettingsConversionsAndTimberRotation)
{
    KOLP_BEAM beam = timber(0, 5, 100, 200);
    beam.notRotated = 1;
    beam.checkSettings.fireCheck = 1;
    beam.checkSettings.userCharringRate = 1;
    for (double rate : {2.9, -2.9}) {
        beam.checkSettings.charringRate = rate;
        BeamNachweisInput in;
        beam.fillNachweisInput(&in, false);
        EXPECT_EQ(in.checkSettings.lastDouble, rate > 0 ? 2 : -2);
        EXPECT_DOUBLE_EQ(in.checkSettings.lastInt, 1.0);
        EXPECT_EQ(in.fireCheck, 1);
        EXPECT_EQ(in.checkSettings.fire[0], 1);
        EXPECT_EQ(in.checkSettings.fire[1], 30);
        EXPECT_EQ(in.rotated, 1);
        EXPECT_DOUBLE_EQ(in.checkSettings.lengths[2], 1500.0);
        EXPECT_DOUBLE_EQ(in.checkSettings.sides[1].reals[0], 0.9);
    }
}

// k_shape and k_cr of a timber member come from the annex in force at the check, whatever annex
// stood when the section was computed. Glulam 100 x 300 mm, h/b = 3: EN 1995-1-1 6.1.8 gives
// k_shape = 1 + 0.15 * 3 = 1.45, the German annex 1 + 0.05 * 3 = 1.15 (cap 1.3 not reached); an
// annex with k_cr edited to 0.80 for solid timber and glulam (rule 1) gives 0.80.
TEST_F(BeamInput, ShapeAndCrackFactorsOfTheAnnexInForce)
{
    activeEc5Nad = nullptr;
    KOLP_BEAM beam = timber(MAT_BSH_EC, 0, 100.0, 300.0);
    EXPECT_NEAR(beam.kShape, 1.45, 1e-12);
    NadParameterSet german;
    buildShippedNadSet(1, &german);
    activeEc5Nad = &german.ec5;
    BeamNachweisInput in;
    beam.fillNachweisInput(&in, false);
    EXPECT_NEAR(in.kShape, 1.15, 1e-12);
    NadParameterSet recommended;
    buildShippedNadSet(0, &recommended);
    recommended.ec5.kcrSolid = 0.8;
    activeEc5Nad = &recommended.ec5;
    beam.fillNachweisInput(&in, false);
    EXPECT_NEAR(in.kShape, 1.45, 1e-12);
    EXPECT_DOUBLE_EQ(in.kcr, 0.8);
}

TEST_F(BeamInput, SteelAndAluminium)
{
    // A grade whose EN and DIN yield strengths differ shows which table was used.
    int grade = -1;
    for (int g = 0; g < STGUETE_ROWS && grade < 0; ++g)
        if (Get_StGuete_Data(g)->fy != Get_StGuete_Data(g + 0x10000)->fy)
            grade = g;
    ASSERT_GE(grade, 0);
    KOLP_BEAM steel(0, 0, 1000, 0, -1, -99, nullptr);
    steel.materialType = 12;
    steel.grade = grade;
    steel.setProfile(QStringLiteral("HE100B"));
    steel.notRotated = 0;
    BeamNachweisInput in;
    activeEc5Nad = getEc5Nad();
    steel.fillNachweisInput(&in, false);
    EXPECT_DOUBLE_EQ(in.fyk, Get_StGuete_Data(grade + 0x10000)->fy);
    activeEc5Nad = nullptr;
    steel.fillNachweisInput(&in, false);
    EXPECT_DOUBLE_EQ(in.fyk, Get_StGuete_Data(grade)->fy);
    EXPECT_EQ(in.rotated, 1);
    const float *v = steel.profile.values;
    ASSERT_GT(v[STEEL_PROFILE_B], 0.0f);
    EXPECT_DOUBLE_EQ(in.Aqz, 2.0 * v[STEEL_PROFILE_TF] * v[STEEL_PROFILE_B] * 100.0);
    EXPECT_DOUBLE_EQ(in.A, v[STEEL_PROFILE_A] * 100.0);
    // W_y of HE100B: I_y / (h / 2) = 450 / 5 = 90 cm3.
    EXPECT_NEAR(in.Wb, double(v[STEEL_PROFILE_IY]) / (v[STEEL_PROFILE_H] / 2.0) * 1000.0, 1e-6);
    EXPECT_EQ(in.f0k, 0.0);
    steel.notRotated = 1;
    steel.fillNachweisInput(&in, false);
    EXPECT_EQ(in.rotated, 0);
    EXPECT_DOUBLE_EQ(in.Aqz, v[STEEL_PROFILE_H] * v[STEEL_PROFILE_TW] * 100.0);

    KOLP_BEAM alu = steel;
    alu.materialType = 16;
    alu.grade = 5;
    BeamNachweisInput a;
    alu.fillNachweisInput(&a, false);
    EXPECT_EQ(a.fyk, 0.0);
    EXPECT_DOUBLE_EQ(a.f0k, Get_AlGuete_Data(5)->f0);
    EXPECT_GT(a.f0k, 0.0);
}

TEST_F(BeamInput, FireCaseReducesTheSection)
{
    // A beam 100 x 240 mm charred 20 mm on +m only: +m lies across the depth h (the dimension in
    // the panel plane), so the residual section is 100 x 220 mm: A = 22000 mm2,
    // W_b = 100^2 * 220 / 6 = 366667 mm3, W_h = 220^2 * 100 / 6 = 806667 mm3.
    KOLP_BEAM beam = timber(0, 5, 100, 240);
    beam.checkSettings.fireSides[0].exposed = 1;
    beam.checkSettings.fireSides[0].dEf = 20.0;
    BeamNachweisInput in;
    beam.fillNachweisInput(&in, true);
    EXPECT_DOUBLE_EQ(in.b, 100.0);
    EXPECT_DOUBLE_EQ(in.h, 220.0);
    EXPECT_DOUBLE_EQ(in.A, 22000.0);
    EXPECT_NEAR(in.Wb, 366666.667, 1e-3);
    EXPECT_NEAR(in.Wh, 806666.667, 1e-3);
    // The torsion values are those of the residual 100 x 220 section too, by hand with
    // n = 2.2: k1 = (1 - 0.63/2.2 + 0.052/2.2^5)/3 = 0.238215, I_t = k1 * 220 * 100^3 =
    // 52.407e6 mm4; k2 = k1 / (1 - 0.65/(1 + 2.2^3)) = 0.252294, W_t = k2 * 220 * 100^2 =
    // 555047 mm3 (Timoshenko's table between h/b 2.0 and 2.5: beta 0.229..0.249).
    EXPECT_NEAR(in.It, 52.407326e6, 1.0);
    EXPECT_NEAR(in.Wt, 555046.86, 0.1);

    // +n (index 2) burns the width, -m (index 1) the depth as well; a depth beyond the dimension
    // leaves 0, not less: b = 100 - 30 = 70, h = 240 - 20 - 230 -> 0.
    beam.checkSettings.fireSides[2].exposed = 1;
    beam.checkSettings.fireSides[2].dEf = 30.0;
    beam.checkSettings.fireSides[1].exposed = 1;
    beam.checkSettings.fireSides[1].dEf = 230.0;
    beam.fillNachweisInput(&in, true);
    EXPECT_DOUBLE_EQ(in.b, 70.0);
    EXPECT_DOUBLE_EQ(in.h, 0.0);
    EXPECT_DOUBLE_EQ(in.A, 0.0);
    beam.fillNachweisInput(&in, false);
    EXPECT_DOUBLE_EQ(in.b, 100.0);
    EXPECT_DOUBLE_EQ(in.h, 240.0);

    // The rule the dialog and the print share.
    for (int side = 0; side < 4; ++side)
        EXPECT_EQ(fireSideReducesDepth(side), side < 2) << side;
}

// The elastic section moduli of steel profiles against the tables (EN 10365, the T section
// EN 10055), cm3 in the row, mm3 in the check input (x 1000); the profile not turned: W_b takes
// W_y, W_h takes W_z.
TEST_F(BeamInput, SectionModuliOfSteelProfiles)
{
    struct Case {
        const char *name;
        double wy, wz, tolerance;
    } cases[] = {
        {"HE100B", 89.91, 33.45, 0.05},
        {"IPE200", 194.3, 28.47, 0.05},
        // A channel: W_z = I_z / (b - e_y) = 29.3 / (5.0 - 1.55) = 8.49, not I_z / (b / 2) = 11.7;
        // the catalogue's values come from the outline, within 0.5 % of the tables.
        {"UPN100", 41.2, 8.49, 0.2},
        // A T: W_y = I_y / (h - e_z) = 179 / (10 - 2.74) = 24.6, not I_y / (h / 2).
        {"T100", 24.6, 17.7, 0.1},  // the tables round to three figures
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        KOLP_BEAM steel(0, 0, 1000, 0, -1, -99, nullptr);
        steel.materialType = 12;
        steel.setProfile(QString::fromLatin1(c.name));
        steel.notRotated = 0;
        BeamNachweisInput in;
        steel.fillNachweisInput(&in, false);
        EXPECT_NEAR(in.Wb / 1000.0, c.wy, c.tolerance);
        EXPECT_NEAR(in.Wh / 1000.0, c.wz, c.tolerance);
        steel.notRotated = 1;
        steel.fillNachweisInput(&in, false);
        EXPECT_NEAR(in.Wb / 1000.0, c.wz, c.tolerance);
        EXPECT_NEAR(in.Wh / 1000.0, c.wy, c.tolerance);
    }
    // A row that holds its moduli gives the smaller of its two faces: UPN 100 about z
    // I_z / (b − e_y) to the flange tips, not I_z / e_y to the back.
    STEEL_PROFILE row = *Find_Steel_Profile("UPN100");
    const float *v = row.values;
    EXPECT_NEAR(Steel_Profile_Elastic_Modulus(v, false),
                v[STEEL_PROFILE_IZ] / (v[STEEL_PROFILE_B] - v[STEEL_PROFILE_YS]), 1e-4);
    EXPECT_NEAR(Steel_Profile_Elastic_Modulus(v, true), v[STEEL_PROFILE_IY] / 5.0, 1e-4);
    row.values[STEEL_PROFILE_WY] = 41.0f;
    row.values[STEEL_PROFILE_WY2] = 0.0f;
    row.values[STEEL_PROFILE_WZ] = 0.0f;
    row.values[STEEL_PROFILE_WZ2] = 8.5f;
    EXPECT_DOUBLE_EQ(Steel_Profile_Elastic_Modulus(row.values, true), 41.0);
    EXPECT_DOUBLE_EQ(Steel_Profile_Elastic_Modulus(row.values, false), 8.5);
    // A row without depth gives 0.
    STEEL_PROFILE empty{};
    EXPECT_EQ(Steel_Profile_Elastic_Modulus(empty.values, true), 0.0);
}

class FeLookups : public ::testing::Test {
protected:
    void TearDown() override
    {
        qDeleteAll(meba95_data.beams);
        meba95_data.beams.clear();
        qDeleteAll(meba95_data.joints);
        meba95_data.joints.clear();
        qDeleteAll(meba95_data.lineSupports);
        meba95_data.lineSupports.clear();
        qDeleteAll(meba95_data.pointSupports);
        meba95_data.pointSupports.clear();
        qDeleteAll(meba95_data.cutLines);
        meba95_data.cutLines.clear();
        qDeleteAll(meba95_data.detailPoints);
        meba95_data.detailPoints.clear();
        meba95_data.kolp.clearResults();
        meba95_data.kolp.netNodes.clear();
        meba95_data.feModel.clear();
    }
};

TEST_F(FeLookups, BeamsAndJointsByLine)
{
    // Model lines along y = 0: line 3 from x 0 to 100 (input end 300) with its pieces 7 (100 to
    // 200) and 5 (200 to 300), line 4 from 0 to 100 unsplit, line 11 from 300 to 400; the
    // other indices are lines far away.
    FeModel &model = meba95_data.feModel;
    model.clear();
    model.points = {{0, 0}, {100, 0}, {200, 0}, {300, 0}, {400, 0}, {5000, 5000}};
    for (int i = 0; i < 12; ++i)
        model.lines.append(new IdGroup(5, 5, i, 0.0));
    auto setLine = [&](int i, int start, int end) {
        *model.lines[i] = IdGroup(start, end, i, 0.0);
        return model.lines[i];
    };
    IdGroup &plain = *setLine(4, 0, 1);
    IdGroup &split = *setLine(3, 0, 3);
    split.end = 1;
    IdGroup *piece7 = setLine(7, 1, 2), *piece5 = setLine(5, 2, 3);
    split.ids = {7, 5};
    split.children = {piece7, piece5};
    setLine(11, 3, 4);
    EXPECT_EQ(split.count(), 2);
    EXPECT_EQ(split.allIds(), (QList<int>{3, 5, 7, 7, 5}));
    EXPECT_EQ(uniqueIds({3, 1, 3, 2, 1}), (QList<int>{3, 1, 2}));

    auto *b0 = new KOLP_BEAM(0, 0, 1, 0, 1, -99, &plain);
    auto *b1 = new KOLP_BEAM(0, 0, 1, 0, 2, -99, &split);
    b1->materialType = 2;
    meba95_data.beams << b0 << b1;
    EXPECT_EQ(b0->feLines(), (QList<int>{4}));  // never split: its own line
    EXPECT_EQ(b1->feLines(), (QList<int>{3, 7, 5}));  // chain order from the input start
    EXPECT_EQ(beamIndexByFeLine(5), 1);
    EXPECT_EQ(beamIndexByFeLine(4), 0);
    EXPECT_EQ(beamIndexByFeLine(9), -1);

    FeBeamResult r;
    r.lineNumber = 8;  // line 7 counted from 1
    meba95_data.kolp.beamResultList << r;
    r.lineNumber = 42;
    meba95_data.kolp.beamResultList << r;
    BeamNachweisInput in;
    EXPECT_TRUE(fillBeamNachweisInput(0, &in, false));
    EXPECT_EQ(in.materialType, 2);
    EXPECT_FALSE(fillBeamNachweisInput(1, &in, false));
    EXPECT_FALSE(fillBeamNachweisInput(5, &in, false));

    auto *j0 = new KOLP_FUGE(0, 0, 1, 0, 1, &split);
    auto *j1 = new KOLP_FUGE(0, 0, 1, 0, 2, model.lines[11]);
    meba95_data.joints << j0 << j1;
    EXPECT_EQ(jointFeLines(j1), (QList<int>{11}));
    EXPECT_EQ(jointIndexByFeLine(11), 1);
    EXPECT_EQ(jointIndexByFeLine(7), 0);
    FeSpringResult s;
    s.lineNumber = 12;
    meba95_data.kolp.springResultList << s;
    FugeNachweisInput fi;
    testing::internal::CaptureStdout();
    fillFugeNachweisInput(0, 1, &fi);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    testing::internal::CaptureStdout();
    fillFugeNachweisInput(0, 0, &fi);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Fault: iResFuge=0, line=11, iFu=1, iFuge=0\n");
}

TEST_F(FeLookups, PrintScreenObjectName)
{
    auto *beam = new KOLP_BEAM(0, 0, 1, 0, 1, -99, nullptr);
    std::strcpy(beam->name, "Tr\x84ger");
    meba95_data.beams << beam;
    DRUCKSCREEN_DATA screen(false);
    screen.kind = 3;
    screen.linePlot->elementId = beam->id;
    EXPECT_EQ(screen.objectName(), QStringLiteral("Tr\u00e4ger"));
    screen.kind = 0;
    EXPECT_EQ(screen.objectName(), QStringLiteral("Wand"));
    screen.kind = 6;
    EXPECT_EQ(screen.objectName(), QString());
    screen.kind = 3;
    screen.linePlot->elementId = beam->id + 100;
    EXPECT_EQ(screen.objectName(), QString());
}

}  // namespace

TEST_F(FeLookups, IndexLookupsGiveTheFirstMatch)
{
    MEBA95_DATA &d = meba95_data;
    auto *j0 = new KOLP_FUGE(0, 0, 1, 0, 1, nullptr);
    auto *j1 = new KOLP_FUGE(0, 0, 1, 0, 2, nullptr);
    d.joints << j0 << j1;
    EXPECT_EQ(d.jointIndex(j1->number), 1);
    EXPECT_EQ(d.jointIndex(-5), -1);
    auto *c = new KOLP_CUTLINE(1);
    d.cutLines << c;
    EXPECT_EQ(d.cutLineIndex(c->id), 0);
    auto *l0 = new KOLP_LINESUPPORT(0, 0, 1, 0, 1, nullptr);
    auto *l1 = new KOLP_LINESUPPORT(0, 0, 1, 0, 2, nullptr);
    l1->id = l0->id;  // a repeated id: the first wins
    d.lineSupports << l0 << l1;
    EXPECT_EQ(d.lineSupportIndex(l0->id), 0);
    auto *b = new KOLP_BEAM(0, 0, 1, 0, 1, -99, nullptr);
    d.beams << b;
    EXPECT_EQ(d.beamIndex(b->id), 0);
    EXPECT_EQ(d.beamIndex(b->id + 1000), -1);
    // Point supports are matched by the FE point number the geometry writer gave them.
    auto *p0 = new KOLP_POINTSUPPORT(0, 0, 1);
    auto *p1 = new KOLP_POINTSUPPORT(0, 0, 2);
    p0->id = 3;
    p0->opt1 = 7;
    p1->id = 7;
    p1->opt1 = 3;
    d.pointSupports << p0 << p1;
    EXPECT_EQ(d.pointSupportIndex(7), 0);
    EXPECT_EQ(d.pointSupportIndex(3), 1);
    EXPECT_EQ(d.pointSupportIndex(-1), -1);
}

TEST_F(FeLookups, DetailPointsOfBeams)
{
    MEBA95_DATA &d = meba95_data;
    int index = 99;
    EXPECT_EQ(d.beamOfDetailPoint(0, &index), nullptr);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(d.hasDetailPoints(), 0);
    const int counts[3] = {2, 0, 3};
    for (int count : counts) {
        auto *b = new KOLP_BEAM(0, 0, 1, 0, 1, -99, nullptr);
        for (int i = 0; i < count; ++i)
            b->detailPoints << new DetailPunkt(nullptr, "D", 1, 1, 0, 0, 0);
        d.beams << b;
    }
    EXPECT_EQ(d.hasDetailPoints(), 1);
    const int expected[5] = {0, 0, 2, 2, 2};
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(d.beamOfDetailPoint(n, &index), d.beams[expected[n]]);
        EXPECT_EQ(index, expected[n]);
    }
    EXPECT_EQ(d.beamOfDetailPoint(1, nullptr), d.beams[0]);
    for (KOLP_BEAM *b : d.beams) {
        qDeleteAll(b->detailPoints);
        b->detailPoints.clear();
    }
    EXPECT_EQ(d.hasDetailPoints(), 0);
    d.detailPoints << new DetailPunkt(nullptr, "D", 1, 1, 0, 0, 0);
    EXPECT_EQ(d.hasDetailPoints(), 1);
}

TEST_F(FeLookups, JointResultPointsAndOrientation)
{
    MEBA95_DATA &d = meba95_data;
    FeModel &model = d.feModel;
    model.clear();
    model.points = {{0, 0}, {100, 0}, {200, 0}};
    model.lines << new IdGroup(0, 1, 0, 0.0) << new IdGroup(1, 2, 1, 0.0);
    IdGroup &joint = *model.lines[0];
    joint.end = 1;
    joint.ids = {1};
    joint.children = {model.lines[1]};
    auto *j = new KOLP_FUGE(0, 0, 200, 0, 1, &joint);
    d.joints << j;
    EXPECT_EQ(jointFeLines(j), (QList<int>{0, 1}));
    FeSpringResult r;
    r.lineNumber = 1;
    r.positions = {0.25, 0.5};
    d.kolp.springResultList << r;
    r.lineNumber = 2;
    r.positions = {0.75};
    r.valid = false;  // positions of a record without results do not count
    d.kolp.springResultList << r;
    EXPECT_EQ(jointResultPointCount(j), 2);
    d.kolp.springResultList[1].valid = true;
    EXPECT_EQ(jointResultPointCount(j), 3);

    FeNetNode n;
    n.number = 1;
    n.x = 0.09;
    n.y = -0.09;
    d.kolp.netNodes << n;
    n.number = 2;
    n.x = 0.2;
    n.y = 0.0;
    d.kolp.netNodes << n;
    FeSpringResult s;
    s.nodeNumbers = {1, 2};
    EXPECT_EQ(jointOrientation(j, s), -1);
    s.nodeNumbers = {2, 1};
    EXPECT_EQ(jointOrientation(j, s), 1);
    s.nodeNumbers = {};
    EXPECT_EQ(jointOrientation(j, s), 1);
}
