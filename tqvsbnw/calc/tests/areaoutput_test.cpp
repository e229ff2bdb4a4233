// The check-list output of the area and beam points: the extreme-value lines of an area check,
// the check heading, the extremization report, the lookups of the deflection check points and
// the beam-point switches, and the element reader of the result sources.
#include "tqvsbnw/calc/areaoutput.h"

#include "tqvsbnw/calc/areakind.h"
#include "tqvsbnw/calc/resultsources.h"
#include "tqvsbnw/kindframe.h"
#include "tqvsbnw/memberlookups.h"

#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/HolzGueten/materialnamen.h"
#include "fe/idgroup.h"
#include "fe/kolpnet.h"
#include "kvtlib/kvtfile.h"
#include "Meba76qt/clt/cltcatalog.h"
#include "Meba76qt/clt/cltsection.h"
#include "model/kolpdata.h"
#include "model/kolppoints.h"
#include "model/kolprecords.h"
#include "orvoextr/extrem/extrinfo.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/extrem/nwdetail.h"
#include "orvoextr/extrem/nwreport.h"
#include "orvoextr/extrem/tests/checkfixture.h"
#include "testdata/support/tempdir.h"

#include "tqvsbnw/tests/detailsettings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string contents(FILE *f)
{
    const std::string s = contentsOf(f);
    std::fseek(f, 0, SEEK_END);  // the next write appends
    return s;
}

class AreaOutput : public ::testing::Test {
protected:
    // A beam along a 1000 mm line of the analysis model (line 1, nodes 1 and 2) with its result
    // row; the test adds it to the project's beams and frees it.
    static KOLP_BEAM *beamOnALineWithResults()
    {
        MEBA95_DATA &d = meba95_data;
        d.feModel.clear();
        d.feModel.points = {{0, 0}, {1000, 0}};
        d.feModel.lines << new IdGroup(0, 1, 0, 0.0);
        FeBeamResult r;
        r.lineNumber = 1;
        r.nodeNumbers = {1, 2};
        d.kolp.beamResultList << r;
        return new KOLP_BEAM(0, 0, 1000, 0, 1, -99, d.feModel.lines[0]);
    }
    void SetUp() override
    {
        KVTSetComponentPath((dir.path() + "/").c_str());
        Reset_DetailPoints();
        Reset_NW_Report_State();
        resetMemberLookups();
        resetAreaSettingCaches();
        checks = Create_NachweisGruppe_Empty();
        check221 = New_NachweisGruppe_Nachweis(checks, 0, 4, 4, "Tragf\204higkeit", 221,
                                               Create_NachweisData(221, 10, 10, nullptr));
        check211 = New_NachweisGruppe_Nachweis(checks, 0, 5, 5, "Stahl", 211,
                                               Create_NachweisData(211, 10, 10, nullptr));
        // Each with a collective of one row, so that it has something to rate.
        for (Nachweis *n : {check221, check211})
            Add_Lastkollektiv_Zeile(New_Nachweis_Lastkollektiv(n, 0, 1, 1, "LK1"), 2, &loadCase, 1.35, 1.0);
        checkMaterialClassHook = [](int, int) { return 1; };
    }
    void TearDown() override
    {
        checkMaterialClassHook = nullptr;
        kindOpsTable[1] = DetailKindOps{};
        Free_NachweisGruppe(checks);
        Reset_NW_Report_State();
        Reset_DetailPoints();
        meba95_data.wall.scheibePoints.clear();
        meba95_data.wall.plattePoints.clear();
        KVTSetComponentPath(nullptr);
    }
    void settings(std::initializer_list<std::pair<int, int>> values)
    {
        setDefaultDetailSettings(values);
        resetAreaSettingCaches();  // the setting readers cache the last point's answer
    }

    TempDir dir;
    NachweisGruppe *checks = nullptr;
    Nachweis *check221 = nullptr;
    Lastfall loadCase{};  // the target of the collectives' rows (not read here)
    Nachweis *check211 = nullptr;
};

}  // namespace

TEST_F(AreaOutput, ExtremeValueLinesOfTheNormalStressGroupOnly)
{
    settings({{18, 1}});
    // The envelope areas as the library hands them over with the 20 check values of the panel
    // (count 21): for each value j the record of its extreme combination, 20 values from j * 20.
    // The extreme of j is value j of that record (at j * 21); the records' other values belong to
    // other combinations and must not be printed (a governing-U record with sigma_xx 7, say).
    std::vector<double> minArea(20 * 20, 0.0), maxArea(20 * 20, 0.0);
    for (int j = 0; j < 20; ++j)
        for (int k = 0; k < 20; ++k)
            minArea[size_t(j * 20 + k)] = maxArea[size_t(j * 20 + k)] = 7.0;
    auto setMin = [&](int j, double v) { minArea[size_t(j * 21)] = v; };
    auto setMax = [&](int j, double v) { maxArea[size_t(j * 21)] = v; };
    for (int j = 0; j < 20; ++j) {
        setMin(j, 0.0);
        setMax(j, 0.0);
    }
    setMin(2, -1.5);
    setMin(3, 2.25);
    setMax(4, 3.0);
    setMax(5, -0.5);
    setMax(8, 0.4);
    setMax(10, 0.75);
    setMax(11, 9.0);  // shear and torsion lines are not asked for
    const double *minRow = minArea.data(), *maxRow = maxArea.data();
    ExtrInfo *labels = Create_ExtrInfo(1, 20, 0);
    FILE *f = std::tmpfile();
    EXPECT_EQ(writeAreaExtremeValues(f, 0, check221, 0x100000, 21, minRow, maxRow, labels), 1);
    // Each value under the label of its column (AreaCheckRow): sigma in N/mm2 with the three
    // decimals of the formula lines, U_sigma (column 8) and U (column 10) without a unit. The
    // widest line has 23 visible characters; the others are padded to it.
    EXPECT_EQ(contents(f),
              "   \314\316\\xx,min\316r = -1.500 N/mm\375\n"
              "   \314\316\\yy,min\316r = +2.250 N/mm\375\n"
              "   \314\316\\xx,max\316r = +3.000 N/mm\375\n"
              "   \314\316\\yy,max\316r = -0.500 N/mm\375\n"
              "   U\316\\\314\316r = 0.400            \n"
              "   U = 0.750             \n");
    std::fclose(f);

    // All three groups: eleven lines in the listed order; tau_xy and tau_yx of columns 11 and 12,
    // tau_tor of 7, U_tau of 9, U_tor of 19.
    setMax(7, 0.125);
    setMax(9, 0.55);
    setMax(12, 8.0);
    setMax(19, 0.05);
    f = std::tmpfile();
    writeAreaExtremeValues(f, 0, check221, 0x700000, 21, minRow, maxRow, labels);
    const std::string all = contents(f);
    std::fclose(f);
    size_t lines = 0, at = 0;
    for (const char *label : {"xx,min\316r = -1.500", "yy,min\316r = +2.250", "xx,max\316r = +3.000",
                              "yy,max\316r = -0.500", "\326\316\\xy\316r = 9.000 N/mm\375",
                              "\326\316\\yx\316r = 8.000 N/mm\375", "\326\316\\tor\316r = 0.125 N/mm\375",
                              "U\316\\\314\316r = 0.400 ", "U\316\\\326\316r = 0.550 ",
                              "U\316\\tor\316r = 0.050 ", "   U = 0.750 "}) {
        const size_t next = all.find(label, at);
        ASSERT_NE(next, std::string::npos) << label << "\n" << all;
        at = next;
        ++lines;
    }
    EXPECT_EQ(lines, 11u);
    // No utilisation carries a unit; no byte of another code page (CP437 sigma and tau).
    EXPECT_EQ(all.find("U = 0.750 N/mm"), std::string::npos);
    EXPECT_EQ(all.find('\345'), std::string::npos);
    EXPECT_EQ(all.find('\347'), std::string::npos);
    // The fire check names its torsion utilisation as its formula lines do.
    Nachweis *fire = New_NachweisGruppe_Nachweis(checks, 0, 6, 6, "Brand", 224, Create_NachweisData(224, 10, 10, nullptr));
    f = std::tmpfile();
    writeAreaExtremeValues(f, 0, fire, 0x700000, 21, minRow, maxRow, labels);
    EXPECT_NE(contents(f).find("U\316\\\326,tor\316r = 0.050"), std::string::npos) << contents(f);
    std::fclose(f);

    // Missing pieces give 0; the switch off writes nothing and gives 1.
    f = std::tmpfile();
    EXPECT_EQ(writeAreaExtremeValues(f, 0, check221, 0x100000, 21, minRow, maxRow, nullptr), 0);
    EXPECT_EQ(writeAreaExtremeValues(f, 0, nullptr, 0x100000, 21, minRow, maxRow, labels), 0);
    EXPECT_EQ(writeAreaExtremeValues(nullptr, 0, check221, 0x100000, 21, minRow, maxRow, labels), 0);
    settings({});
    EXPECT_EQ(writeAreaExtremeValues(f, 0, check221, 0x100000, 21, minRow, maxRow, labels), 1);
    EXPECT_EQ(contents(f), "");
    std::fclose(f);
    Free_ExtrInfo(labels);
}

TEST_F(AreaOutput, CheckHeadingOnlyWithOutputOrTables)
{
    ASSERT_NE(Open_NWDP_File("w+"), nullptr);
    settings({});
    areaCheckHeading(0, nullptr, check221, nullptr, 0);
    EXPECT_EQ(contents(Get_NWDP_File()), "");

    settings({{11, 1}});
    areaCheckHeading(0, nullptr, check221, nullptr, 0);
    const std::string heading =
        "\n#SHOWTABLE\n1 0 0\n Nachweis 4:  Tragf\204higkeit\n0 0 -1 -1\n#END_OF_TEXT\n";
    EXPECT_EQ(contents(Get_NWDP_File()), heading);

    // The check tables alone ask for the heading too.
    settings({{6, 1}, {8, 1}});
    areaCheckHeading(1, nullptr, check221, nullptr, 0);
    EXPECT_EQ(contents(Get_NWDP_File()), heading + heading);

    // The beam points read their own settings: none, no heading; check output, the heading.
    settings({});
    resetMemberLookups();
    memberCheckHeading(0, nullptr, check221, nullptr, 0);
    EXPECT_EQ(contents(Get_NWDP_File()), heading + heading);
    settings({{11, 1}});
    resetMemberLookups();
    memberCheckHeading(2, nullptr, check221, nullptr, 0);  // another point: no kept answer
    EXPECT_EQ(contents(Get_NWDP_File()), heading + heading + heading);
    // Only the checks of the point's material: the steel check at a timber point, the timber
    // check at a steel point print no heading; the steel check at a steel point does.
    memberCheckHeading(2, nullptr, check211, nullptr, 0);
    EXPECT_EQ(contents(Get_NWDP_File()), heading + heading + heading);
    checkMaterialClassHook = [](int, int) { return 2; };
    memberCheckHeading(2, nullptr, check221, nullptr, 0);
    EXPECT_EQ(contents(Get_NWDP_File()), heading + heading + heading);
    memberCheckHeading(2, nullptr, check211, nullptr, 0);
    const std::string written =
        heading + heading + heading + "\n#SHOWTABLE\n1 0 0\n Nachweis 5:  Stahl\n0 0 -1 -1\n#END_OF_TEXT\n";
    EXPECT_EQ(contents(Get_NWDP_File()), written);
    // A check without a combination to rate (its collective empty) writes no heading at either
    // kind of point.
    Nachweis *bare = New_NachweisGruppe_Nachweis(checks, 0, 7, 7, "Leer", 221, Create_NachweisData(221, 10, 10, nullptr));
    New_Nachweis_Lastkollektiv(bare, 0, 1, 1, "LK1");
    settings({{11, 1}});
    checkMaterialClassHook = [](int, int) { return 1; };
    areaCheckHeading(3, nullptr, bare, nullptr, 0);
    resetMemberLookups();
    memberCheckHeading(3, nullptr, bare, nullptr, 0);
    EXPECT_EQ(contents(Get_NWDP_File()), written);
}

TEST_F(AreaOutput, ExtremizationReportOnlyForApplicableChecks)
{
    static int reports;
    reports = 0;
    kindOpsTable[1].writeExtremizationReport = [](int, NachweisData *, Nachweis *, void *, int) { ++reports; };
    areaExtremizationReport(0, nullptr, check221, nullptr, 0);
    EXPECT_EQ(reports, 1);
    areaExtremizationReport(0, nullptr, check211, nullptr, 0);  // steel at a timber point
    areaExtremizationReport(0, nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(reports, 1);
    checkMaterialClassHook = [](int, int) { return 2; };
    areaExtremizationReport(0, nullptr, check221, nullptr, 0);  // timber check at a steel point
    EXPECT_EQ(reports, 1);
}

TEST_F(AreaOutput, DeflectionCheckPointsByNumberFirstMatch)
{
    for (int node : {3, 5, 3}) {
        KOLP_WAND_NW_VERF_SCHEIBE_POINT &p = appendCheckPoint(meba95_data.wall.scheibePoints);
        p.nodeIndex = node;
        KOLP_WAND_NW_VERF_PLATTE_POINT &q = appendCheckPoint(meba95_data.wall.plattePoints);
        q.nodeIndex = node;
    }
    EXPECT_EQ(findScheibeCheckPoint(3), &meba95_data.wall.scheibePoints.at(0));
    EXPECT_EQ(findScheibeCheckPoint(5), &meba95_data.wall.scheibePoints.at(1));
    EXPECT_EQ(findScheibeCheckPoint(4), nullptr);
    EXPECT_EQ(findPlatteCheckPoint(3), &meba95_data.wall.plattePoints.at(0));
    EXPECT_EQ(findPlatteCheckPoint(-1), nullptr);
}

TEST(MemberLookups, OffWithoutSettings)
{
    // No detail points read, and nothing remembered of a point asked before.
    Reset_DetailPoints();
    resetMemberLookups();
    MemberPointSwitch s;
    EXPECT_EQ(memberSectionSwitch(6, &s), 1);
    EXPECT_EQ(s.point, 6);
    EXPECT_EQ(s.on, 0);
    EXPECT_EQ(memberSummarySwitch(7, &s), 1);
    EXPECT_EQ(s.on, 0);
    const MemberCheckOutput *o = memberCheckOutputFlags(8);
    EXPECT_EQ(o->point, 8);
    EXPECT_EQ(o->mask, 0);
    MemberHeadingFlags h;
    EXPECT_EQ(memberHeadingFlags(9, &h), 1);
    EXPECT_EQ(h.flags, 0);
}

TEST(ElementReader, TrivialPairs)
{
    int a = -1, b = -1;
    EXPECT_EQ(trivialElement(0, &a, &b, nullptr), 1);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(trivialElement(41, &a, &b, nullptr), 1);
    EXPECT_EQ(b, 42);
}

namespace {

// The wall's own layup 40/20/40 of C24 with the outer layers in x (d_x 80, d_y 20), boards 150
// wide at 160, f_v,k 3.5 and f_tor,k 2.5; one detail point on net node 0.
class SectionDescription : public AreaOutput {
protected:
    void SetUp() override
    {
        AreaOutput::SetUp();
        saved = meba95_data.wall;
        KOLP_WAND &w = meba95_data.wall;
        w.userLayup = 1;
        w.outerLayerAxis = 0;
        w.brettBreite = 150;
        w.brettAchs = 160;
        w.layup = KOLP_AUFBAU{};
        std::snprintf(w.layup.name, sizeof w.layup.name, "%s", "Eigen 100");
        w.layup.anz_schichten = 3;
        const double d[3] = {40.0, 20.0, 40.0};
        for (int k = 0; k < 3; ++k) {
            w.layup.schicht[k].material = 0;
            w.layup.schicht[k].guete = k == 1 ? 7 : 5;  // C24 in x, C30 in y
            w.layup.schicht[k].richtung = k == 1 ? 1 : 0;
            w.layup.schicht[k].d = d[k];
        }
        cltSectionValues(&w.layup);
        w.layup.f_v = 3.5;
        w.layup.f_tor = 2.5;
        point = new DetailPunkt(nullptr, "P1", 0, 0, 0.0, 0.0, 0.0);
        point->linkId = 0;
        meba95_data.detailPoints.append(point);
        settings({{1, 1}});
        ASSERT_NE(Open_NWDP_File("w+"), nullptr);
    }
    void TearDown() override
    {
        meba95_data.detailPoints.removeAll(point);
        delete point;
        meba95_data.wall = saved;
        AreaOutput::TearDown();
    }
    std::string description(int level, int shearMethod)
    {
        point->level = level;
        meba95_data.wall.schubZiziva = shearMethod;
        const long start = std::ftell(Get_NWDP_File());
        areaSectionDescription(0);
        return contents(Get_NWDP_File()).substr(size_t(start));
    }

    KOLP_WAND saved;
    DetailPunkt *point = nullptr;
};

}  // namespace

TEST_F(SectionDescription, LinesByLevelAndShearMethod)
{
    const std::string head = "\n#SHOWTABLE\n1 0 0\n Querschnittsbeschreibung\n0 0 -1 -1\n";
    const std::string layupLine =
        std::string("  Eigen 100 (benutzerdefiniert), Aufbau ") + cltLayupText(&meba95_data.wall.layup, 0, 1) + "\n";
    // Level 0: the layup line only.
    EXPECT_EQ(description(0, 0), head + layupLine + "#END_OF_TEXT\n");

    // Level 1, method 0: the thicknesses with t* and t_m.
    double tm = 0.0;
    const double tStar = cltEffectiveThickness(&meba95_data.wall.layup, &tm);
    char line[300];
    std::snprintf(line, sizeof line,
                  "  d\316\\x\316r = 80.0 mm, d\316\\y\316r = 20.0 mm, b = 150 mm, e = 160 mm (Achsabst. d. "
                  "Bretter), t\316\\*\316r = %.1f mm, t\316\\m\316r = %.1f mm\n",
                  tStar, tm);
    EXPECT_EQ(description(1, 0), head + layupLine + line + "#END_OF_TEXT\n");

    // Level 1, method 1: I_p = 2 b^4 / 12 = 2 * 150^4 / 12 = 84375000.
    EXPECT_EQ(description(1, 1),
              head + layupLine +
                  "  d\316\\x\316r = 80.0 mm, d\316\\y\316r = 20.0 mm, b = 150 mm (Brettbr.), e = 160 mm "
                  "(Achsabst.), I\316\\p\316r = 84375000 mm\316/4\316r\n#END_OF_TEXT\n");

    // Method 2: no thickness line, level 2 still the strengths, each direction the means over
    // its own layers (material table without annex): C24 in x (f_c,0,k 21, f_t,0,k 14 N/mm2),
    // C30 in y (23, 18 N/mm2).
    const std::string level2 = description(2, 2);
    EXPECT_EQ(level2.find("d\316\\x"), std::string::npos);
    EXPECT_EQ(level2, head + layupLine +
                          "  f\316\\c0,k,x\316r = 21.00 N/mm\375, f\316\\t0,k,x\316r = 14.00 N/mm\375, "
                          "f\316\\c0,k,y\316r = 23.00 N/mm\375, f\316\\t0,k,y\316r = 18.00 N/mm\375, "
                          "f\316\\v,k\316r = 3.50 N/mm\375, f\316\\tor,k\316r = 2.50 N/mm\375\n"
                          "#END_OF_TEXT\n");

    // A point without a detail point counts as level 0; setting 1 off writes nothing.
    point->linkId = 7;
    EXPECT_EQ(description(2, 0), head + layupLine + "#END_OF_TEXT\n");
    settings({});
    EXPECT_EQ(description(2, 0), "");
}

TEST_F(SectionDescription, OtherMaterialClassAndCatalogueLayup)
{
    checkMaterialClassHook = [](int, int) { return 2; };
    EXPECT_EQ(description(2, 0),
              "\n#SHOWTABLE\n1 0 0\n Querschnittsbeschreibung\n0 0 -1 -1\n   Material: ?????\n#END_OF_TEXT\n");
    checkMaterialClassHook = [](int, int) { return 1; };
    meba95_data.wall.userLayup = 0;
    const std::string text = description(0, 0);
    const std::string expected = std::string("  ") + cltProductName(meba95_data.wall.productLine) + " " +
                                 cltTypeName(meba95_data.wall.productLine, meba95_data.wall.productType) +
                                 ", Aufbau ";
    EXPECT_NE(text.find(expected), std::string::npos);
}

TEST_F(AreaOutput, BeamSectionWithoutBeamWritesHeadingAndEnd)
{
    ASSERT_NE(Open_NWDP_File("w+"), nullptr);
    checkMaterialClassHook = [](int, int) { return 1; };
    printSectionDescription(0);
    const std::string section = "\n#SHOWTABLE\n1 0 0\n Querschnittsbeschreibung \n0 0 -1 -1\n#END_OF_TEXT\n";
    EXPECT_EQ(contents(Get_NWDP_File()), section);
    // The beam points' section switch is off without settings: nothing more.
    memberSectionHeader(0);
    memberSummaryOfChecks(0, 1, nullptr, nullptr);
    EXPECT_EQ(contents(Get_NWDP_File()), section);
}

TEST_F(AreaOutput, BeamSectionOfATimberBeam)
{
    MEBA95_DATA &d = meba95_data;
    KOLP_BEAM *beam = beamOnALineWithResults();
    std::snprintf(beam->name, sizeof beam->name, "%s", "Pfette");
    beam->materialType = 0;  // softwood, C24
    beam->grade = 5;
    beam->b = 100.0;
    beam->h = 200.0;
    beam->raiseByKh = 0;
    d.beams << beam;
    ASSERT_EQ(beamOfMemberPoint(1), beam);
    EXPECT_EQ(beamOfMemberPoint(2), nullptr);  // beyond the records

    ASSERT_NE(Open_NWDP_File("w+"), nullptr);
    checkMaterialClassHook = [](int, int) { return 1; };
    printSectionDescription(1);
    const std::string text = contents(Get_NWDP_File());
    // A = b h = 20000 mm2; the in-plane moment M_z bends about the depth h: W_z = b h^2 / 6 =
    // 666667 mm3, the moment M_y across the panel about the width b: W_y = h b^2 / 6 = 333333 mm3.
    const std::string first = std::string("\n#SHOWTABLE\n1 0 0\n Querschnittsbeschreibung Pfette\n0 0 -1 -1\n   ") +
                              materialGradeText(0, 5) + ", b/h = 100/200, A\316\\n\316r = 20000 mm\316/2\316r, " +
                              "W\316\\z\316r = b\236h\375/6 = 666667 mm\316/3\316r, W\316\\y\316r = h\236b\375/6 = " +
                              "333333 mm\316/3\316r, W\316\\t\316r = ";
    EXPECT_EQ(text.find(first), 0u) << text;
    EXPECT_NE(text.find("\n   k\316\\cr\316r = "), std::string::npos);
    EXPECT_EQ(text.find("Erh. gem."), std::string::npos);  // no size factors asked for
    EXPECT_NE(text.find("\n   f\316\\c0,k\316r= 21.00 N/mm\375, "), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 13), "#END_OF_TEXT\n");

    qDeleteAll(d.beams);
    d.beams.clear();
    d.kolp.beamResultList.clear();
    d.feModel.clear();
}

// An angle's section description names its principal axes beside its own, the values the stress
// check resolves the moments with (L100X10, EN 10056-1: A 19.15 cm2, e 28.2 mm, I_y = I_z =
// 176.68 cm4, I_yz = -(280.35 - 73.01) / 2 = -103.67 cm4, I_u 280.35, I_v 73.01 cm4, 45 degrees),
// and no modulus about an axis it does not bend about alone; the wall's analysis took I_y.
TEST_F(AreaOutput, BeamSectionOfAnAngleNamesItsPrincipalAxes)
{
    MEBA95_DATA &d = meba95_data;
    KOLP_BEAM *beam = beamOnALineWithResults();
    std::snprintf(beam->name, sizeof beam->name, "%s", "Winkel");
    beam->materialType = MAT_STAHLBLECH;
    beam->grade = 5;
    beam->notRotated = 1;
    beam->setProfile(QStringLiteral("L100X10"));
    beam->calcSectionValues();
    d.beams << beam;
    ASSERT_NE(Open_NWDP_File("w+"), nullptr);
    checkMaterialClassHook = [](int, int) { return 2; };
    printSectionDescription(1);
    const std::string text = contents(Get_NWDP_File());
    EXPECT_NE(text.find("\n   A = 1915 mm\316/2\316r\n   e\316\\y\316r = 28.2 mm, e\316\\z\316r = 28.2 mm, I\316\\y\316r = 17667"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("I\316\\yz\316r = -10366"), std::string::npos) << text;
    EXPECT_NE(text.find("\n   Hauptachsen: I\316\\u\316r = 28034"), std::string::npos) << text;
    EXPECT_NE(text.find("Winkel zur y-Achse \272 = 45.00\370\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Lage in der Wand: stehend (Steg in der Wandebene)"), std::string::npos) << text;
    EXPECT_EQ(text.find("W\316\\y"), std::string::npos) << text;
    // the second moment the wall's analysis took: about the leg, 176.68 cm4
    EXPECT_NE(text.find("\n   Steifigkeit der Berechnung: I\316\\y\316r = 17667"), std::string::npos) << text;
    EXPECT_NE(text.find(" in der Wandebene (Profilachsen)\n   Der Stab ist l\204ngs mit der Wand verbunden"),
              std::string::npos)
        << text;

    qDeleteAll(d.beams);
    d.beams.clear();
    d.kolp.beamResultList.clear();
    d.feModel.clear();
}
