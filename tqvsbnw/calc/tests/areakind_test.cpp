// The area kind (detail kind 1): its point settings, the shear resultant after the
// extremization and the run's kind-operations filler.
#include "tqvsbnw/calc/areakind.h"
#include "tqvsbnw/areatables.h"
#include "tqvsbnw/calc/areaoutput.h"
#include "tqvsbnw/calc/panelcheck.h"
#include "tqvsbnw/calc/resultsources.h"
#include "tqvsbnw/designrun.h"
#include "tqvsbnw/kindframe.h"
#include "tqvsbnw/resulthooks.h"

#include "kvtlib/kvtfile.h"
#include "kvtlib/kvtparam.h"
#include "model/kolpdata.h"
#include "model/kolppoints.h"
#include "orvoextr/extrem/extrinfo.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/einwirkung/lkomliste.h"
#include "orvoextr/extrem/nwchannel.h"
#include "orvoextr/extrem/nwdetail.h"
#include "orvoextr/extrem/nwpktsys.h"
#include "orvoextr/extrem/nwreport.h"
#include "orvoextr/extrem/nwsection.h"
#include "orvoextr/extrem/tests/checkfixture.h"
#include "testdata/support/tempdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>
#include <tuple>

// The engine's node record has a member named like the Qt keyword macro.
#undef slots

namespace {

// Makes rec the area points' default record (the record of every point without a detail
// point): a points file without the kind's section leaves the lists empty.
void useDefaultRecord(const APP_DetailPoint &rec)
{
    FILE *f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Read_DetailPoints(f, "1DETAILPOINTS", &rec, nullptr), 1);
    std::fclose(f);
}

APP_DetailPoint withSettings(std::initializer_list<std::pair<int, int>> settings)
{
    APP_DetailPoint p;
    for (const auto &s : settings)
        p.values[s.first - 1] = s.second;
    return p;
}

class AreaKind : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset_DetailPoints();
        resetAreaSettingCaches();
        resetKindFrame();
    }
    void TearDown() override
    {
        Reset_DetailPoints();
        resetAreaSettingCaches();
        resetKindFrame();
    }
};

// Three net nodes at (0, 0), (1, 0) and (0, 2) m, nodes 0 and 2 printed (output numbers 4 and
// 6), a check list, one check 221 and the calculation mode of the test.
class AreaKindRun : public AreaKind {
protected:
    void SetUp() override
    {
        AreaKind::SetUp();
        KVTSetComponentPath((dir.path() + "/").c_str());
        Reset_NW_Report_State();
        Reset_Channel_State();
        APP_PointSystem_Description d;
        d.memberTableSize = 1;
        d.memberCount = 3;
        d.pointStride = 2;
        d.pointCoordinates = 2;
        d.memberPrintCount = 2;
        d.memberPoint = [](int i, int *number, int *flags, float *values, void *) {
            const float xy[3][2] = {{0, 0}, {1, 0}, {0, 2}};
            *number = 1;
            *flags = 1;
            values[0] = xy[i][0];
            values[1] = xy[i][1];
            return 1;
        };
        d.memberPrint = [](int k, int *output, int *point, void *) {
            *point = 2 * k;
            *output = 4 + 2 * k;
            return 1;
        };
        ASSERT_EQ(Build_Point_System(&d), 1);
        Set_Point_Block(0, 3);
        checks = Create_NachweisGruppe_Empty();
        check = New_NachweisGruppe_Nachweis(checks, 0, 1, 1, "Tragf\204higkeit", 221,
                                            Create_NachweisData(221, 10, 10, nullptr));
        checkMaterialClassHook = [](int, int) { return 1; };
        DesignRunEnvironment e;
        e.calcMode = [] { return mode; };
        setDesignRunEnvironment(e);
    }
    void TearDown() override
    {
        setDesignRunEnvironment(DesignRunEnvironment{});
        checkMaterialClassHook = nullptr;
        kindOpsTable[1] = DetailKindOps{};
        Free_NachweisGruppe(checks);
        Reset_NW_Report_State();
        Reset_Channel_State();
        Free_Point_System();
        KVTSetComponentPath(nullptr);
        AreaKind::TearDown();
    }
    // Every point takes the default record with these settings.
    void settings(std::initializer_list<std::pair<int, int>> values)
    {
        useDefaultRecord(withSettings(values));
        resetAreaSettingCaches();
        setAreaTableCallbacks(nullptr);  // forgets the table format of the last point
    }
    // The check list written since the last call.
    std::string written()
    {
        FILE *f = Get_NWDP_File();
        const std::string all = contentsOf(f);
        std::fseek(f, 0, SEEK_END);
        const std::string fresh = all.substr(seen);
        seen = all.size();
        return fresh;
    }
    NachweisData *data() { return static_cast<NachweisData *>(check->data); }

    static inline int mode = 0;
    TempDir dir;
    NachweisGruppe *checks = nullptr;
    Nachweis *check = nullptr;
    size_t seen = 0;
};

}  // namespace

TEST_F(AreaKind, OutputMaskOfSettings11To13)
{
    // (setting 11, 12, 13) -> mask; without setting 11 nothing is written.
    const std::tuple<int, int, int, int> cases[] = {
        {1, 0, 0, 1}, {1, 1, 0, 3}, {1, 0, 1, 5}, {1, 1, 1, 7}, {0, 1, 1, 0}};
    for (const auto &c : cases) {
        resetAreaSettingCaches();
        useDefaultRecord(withSettings({{11, std::get<0>(c)}, {12, std::get<1>(c)},
                                       {13, std::get<2>(c)}, {18, 1}}));
        EXPECT_EQ(areaPointOutputMask(4), std::get<3>(c));
        EXPECT_EQ(areaOutputMask(4).sourceLabels, 0x10000);
    }
    // The answer is kept for the last point index until the caches are reset, as every kind run
    // does first: a changed record is then read anew.
    useDefaultRecord(withSettings({}));
    EXPECT_EQ(areaPointOutputMask(4), 0);
    useDefaultRecord(withSettings({{11, 1}}));
    EXPECT_EQ(areaPointOutputMask(4), 0);
    resetAreaSettingCaches();
    EXPECT_EQ(areaPointOutputMask(4), 1);
}

TEST_F(AreaKind, SwitchReadersAndCheckTableRecord)
{
    useDefaultRecord(withSettings({{1, 1}, {15, 1}, {6, 1}, {7, 1}, {8, 1}, {10, 2}}));
    AreaSwitchCache section{-1, 0}, summary{-1, 0};
    EXPECT_EQ(areaSectionSwitch(2, &section), 1);
    EXPECT_EQ(section.value, 1);
    EXPECT_EQ(areaSummarySwitch(2, &summary), 1);
    EXPECT_EQ(summary.value, 1);
    EXPECT_EQ(areaSectionSwitch(2, nullptr), 0);
    // The check-table record is the area tables' format of the point's settings 6 to 10.
    AreaTableFormat t;
    EXPECT_EQ(areaCheckTableFormat(2, &t), 1);
    EXPECT_EQ(t.flags, AREA_TABLE_DISPLACEMENTS | AREA_TABLE_FORCES);
    EXPECT_EQ(t.tableMode, 2);
    // A second run reads the settings anew for the same point.
    useDefaultRecord(withSettings({{6, 1}, {8, 1}}));
    areaCheckTableFormat(2, &t);
    EXPECT_EQ(t.flags, AREA_TABLE_DISPLACEMENTS | AREA_TABLE_FORCES);
    resetAreaSettingCaches();
    areaCheckTableFormat(2, &t);
    EXPECT_EQ(t.flags, AREA_TABLE_FORCES);
    EXPECT_EQ(t.tableMode, 0);
}

TEST_F(AreaKind, ShearResultantKeepsTheFirstOfEqualRows)
{
    // One extremization: two result rows with q_1 = 5 (3, 4 and 4, 3) and the two targets of
    // q_1 (max and min side); then a load collective, which ends the group.
    double rows[5][18] = {};
    int marks[5] = {11, 22, 0, 0, 33};
    const double q[5][2] = {{3, 4}, {4, 3}, {0, 5}, {5, 0}, {6, 8}};
    for (int k = 0; k < 5; ++k) {
        rows[k][6] = marks[k];
        rows[k][12] = q[k][0];
        rows[k][13] = q[k][1];
    }
    int extremization = 0, collective = 0;
    Nachweis_Node_Slot slots[5] = {};
    const int components[5] = {12, 13, 15, 15, -1};
    const int sides[5] = {1, 1, 1, 0, -1};
    for (int k = 0; k < 5; ++k) {
        slots[k].component = components[k];
        slots[k].side = sides[k];
        slots[k].values = rows[k];
        slots[k].object = k < 4 ? static_cast<void *>(&extremization) : &collective;
    }
    Nachweis_Node_Data node{};
    node.slots = 5;
    node.slot = slots;
    areaShearResultant(&node);
    // Every row of the group got q_1; both targets hold the first row.
    EXPECT_DOUBLE_EQ(rows[1][15], 5.0);
    for (int k : {2, 3}) {
        EXPECT_EQ(rows[k][6], 11.0) << k;
        EXPECT_EQ(rows[k][12], 3.0) << k;
        EXPECT_DOUBLE_EQ(rows[k][15], 5.0) << k;
    }
    EXPECT_EQ(rows[1][6], 22.0);
    // The load collective is not part of a group and keeps its values.
    EXPECT_EQ(rows[4][15], 0.0);
    EXPECT_EQ(rows[4][6], 33.0);
}

TEST_F(AreaKind, ShearResultantTargetsTakeTheLargestAndSmallest)
{
    double rows[4][18] = {};
    const double q[4][2] = {{3, 4}, {6, 8}, {0, 1}, {0, 0}};
    Nachweis_Node_Slot slots[4] = {};
    int extremization = 0;
    const int components[4] = {12, 13, 15, 15};
    const int sides[4] = {1, 0, 1, 0};
    for (int k = 0; k < 4; ++k) {
        rows[k][12] = q[k][0];
        rows[k][13] = q[k][1];
        rows[k][0] = k + 1;
        slots[k].component = components[k];
        slots[k].side = sides[k];
        slots[k].values = rows[k];
        slots[k].object = &extremization;
    }
    Nachweis_Node_Data node{};
    node.slots = 4;
    node.slot = slots;
    areaShearResultant(&node);
    // Maximum q_1 = 10 (row 2) into the max target, minimum 0 (the min target itself) stays.
    EXPECT_EQ(rows[2][0], 2.0);
    EXPECT_DOUBLE_EQ(rows[2][15], 10.0);
    EXPECT_EQ(rows[3][0], 4.0);
    EXPECT_DOUBLE_EQ(rows[3][15], 0.0);
}

TEST_F(AreaKind, FillerReplacesFiveSlotsOfAreaAndMemberKinds)
{
    installAreaKindOps();
    DetailKindOps ops{};
    kindOpsFiller(&ops, 1);
    EXPECT_EQ(ops.pointOutputMask, areaPointOutputMask);
    EXPECT_EQ(ops.writePointHeader, areaSectionDescription);
    EXPECT_EQ(ops.beginCheckOutput, areaCheckHeading);
    EXPECT_EQ(ops.writeExtremizationReport, areaExtremizationReport);
    EXPECT_EQ(ops.writeExtremeValues, areaCheckSummary);
    EXPECT_EQ(ops.writePointSummary, areaSummaryOfChecks);
    EXPECT_NE(ops.componentName, nullptr);
    EXPECT_STREQ(ops.componentName(8, 1, nullptr), "n\316\\xy\316r");
    EXPECT_STREQ(ops.componentName(15, 0, nullptr), "q\316\\1\316r");
    EXPECT_EQ(ops.componentName(16, 0, nullptr), nullptr);
    kindOpsFiller(&ops, 2);
    EXPECT_EQ(ops.writePointHeader, memberSectionHeader);
    EXPECT_EQ(ops.writePointSummary, memberSummaryOfChecks);
    // Other kinds keep their static tables.
    DetailKindOps statics{};
    fillKindOps(&statics, 3);
    kindOpsFiller(&ops, 3);
    EXPECT_EQ(ops.writePointHeader, statics.writePointHeader);
    EXPECT_EQ(ops.writePointSummary, nullptr);
}

TEST_F(AreaKindRun, ExtremizationsAreCheckedOnlyInTheComponentsOfTheMode)
{
    Extremierung *e = New_Nachweis_Extremierung(check, 0, 1, 1, "E");
    double values[18] = {};
    values[6] = -100.0;
    values[9] = 5.0;
    // (mode, component) -> checked; Scheibe checks the membrane forces only, so an extremization
    // of m_xx (9) leaves the row alone; the plate check of the other modes is not built yet.
    const std::tuple<int, int, bool> cases[] = {
        {0, 6, true}, {0, 7, true}, {0, 8, true}, {0, 9, false}, {0, 10, false}, {0, 13, false},
        {0, 2, false}, {0, 5, false}, {0, 15, false}, {1, 6, false}, {1, 8, false}};
    for (const auto &c : cases) {
        mode = std::get<0>(c);
        double out[20];
        for (double &v : out)
            v = -7.0;
        const int flags = areaExtremizationPoint(data(), 0, std::get<1>(c), 1, values, out, e, nullptr);
        const bool checked = std::get<2>(c);
        EXPECT_EQ(flags, checked ? 0x700000 : 0) << mode << " " << std::get<1>(c);
        EXPECT_EQ(out[0] != -7.0, checked) << mode << " " << std::get<1>(c);
    }
    // A steel point is not checked even in its components.
    mode = 0;
    checkMaterialClassHook = [](int, int) { return 2; };
    double out[20] = {};
    EXPECT_EQ(areaExtremizationPoint(data(), 0, 6, 1, values, out, e, nullptr), 0);
}

TEST_F(AreaKindRun, CheckTablesOfTableModeTwoOnlyForASingleResult)
{
    ASSERT_NE(Open_NWDP_File("w+"), nullptr);
    written();
    mode = 2;
    Lastkollektiv *lk1 = New_Nachweis_Lastkollektiv(check, 0, 1, 1, "LK1");
    double row[18] = {};
    row[6] = 12.5;
    // Table mode 1 writes for every result, 2 only while the check has one result, else none.
    settings({{6, 1}, {8, 1}, {10, 2}});
    areaCollectiveTable(0, row, lk1, nullptr);
    const std::string single = written();
    EXPECT_NE(single.find("Lastkollektiv 1: LK1"), std::string::npos) << single;
    // Point 1 has no output number: nothing.
    areaCollectiveTable(1, row, lk1, nullptr);
    EXPECT_EQ(written(), "");

    Lastkollektiv *lk2 = New_Nachweis_Lastkollektiv(check, 0, 2, 2, "LK2");
    for (Lastkollektiv *lk : {lk1, lk2}) {
        areaCollectiveTable(0, row, lk, nullptr);
        EXPECT_EQ(written(), "") << lk->head.number;
    }
    Extremierung *e = New_Nachweis_Extremierung(check, 0, 3, 3, "E");
    areaExtremizationTable(0, 6, 1, row, e, nullptr);
    EXPECT_EQ(written(), "");
    settings({{6, 1}, {8, 1}, {10, 1}});
    areaCollectiveTable(0, row, lk2, nullptr);
    EXPECT_NE(written().find("Lastkollektiv 2: LK2"), std::string::npos);
    areaExtremizationTable(0, 6, 1, row, e, nullptr);
    EXPECT_NE(written().find("Extremierung 3: E"), std::string::npos);
    settings({{6, 1}, {8, 1}, {10, 3}});
    areaCollectiveTable(0, row, lk2, nullptr);
    EXPECT_EQ(written(), "");
}

TEST_F(AreaKindRun, ExtremizationReportSkipsTheTypes998And999)
{
    ASSERT_NE(Open_NWDP_File("w+"), nullptr);
    ASSERT_EQ(Open_Print_Channel(), 1);
    ASSERT_EQ(Open_NWND_Spool(), 1);
    Lastkollektiv *lk = New_Nachweis_Lastkollektiv(check, 0, 1, 1, "LK1");
    // One row, so that the collective has something to rate (its target is not read here).
    Lastfall lc{};
    Add_Lastkollektiv_Zeile(lk, 2, &lc, 1.35, 1.0);
    Print_Lastkollektiv_Header(0, lk);
    FILE *detail = Get_Point_Print_Stream();
    ASSERT_NE(detail, nullptr);
    installAreaKindOps();
    const Check_Start_Callback report = kindOpsTable[1].writeExtremizationReport;
    ASSERT_NE(report, nullptr);
    const std::string table =
        "\n#SHOWTABLE\n0 1 1\n \316b\316_Nachweis der Lastkombinationen\316r\n \n0 0 -1 -1\n";
    // (check type, check output at the point) -> table written.
    const std::tuple<int, bool, bool> cases[] = {
        {221, true, true}, {222, true, true}, {998, true, false}, {999, true, false},
        {221, false, false}};
    for (const auto &c : cases) {
        settings({{11, std::get<1>(c) ? 1 : 0}});
        NachweisData typed = *data();
        typed.typ = std::get<0>(c);
        std::fflush(detail);
        const size_t before = contentsOf(Get_NWND_File()).size();
        std::fseek(Get_NWND_File(), 0, SEEK_END);
        report(0, &typed, check, nullptr, 0);
        std::fflush(detail);
        const std::string text = contentsOf(Get_NWND_File()).substr(before);
        std::fseek(Get_NWND_File(), 0, SEEK_END);
        EXPECT_EQ(text, std::get<2>(c) ? table : "") << std::get<0>(c) << " " << std::get<1>(c);
    }
    // A deflection check without combinations writes no formula line at the point, and so no
    // heading over none.
    settings({{11, 1}});
    NachweisData deflectionData = *data();
    deflectionData.typ = 222;
    Nachweis *bare = New_NachweisGruppe_Nachweis(checks, 0, 7, 7, "Verformung", 222,
                                                 Create_NachweisData(222, 10, 10, nullptr));
    ASSERT_NE(bare, nullptr);
    std::fflush(detail);
    const size_t before = contentsOf(Get_NWND_File()).size();
    std::fseek(Get_NWND_File(), 0, SEEK_END);
    report(0, &deflectionData, bare, nullptr, 0);
    std::fflush(detail);
    EXPECT_EQ(contentsOf(Get_NWND_File()).substr(before), "");
    std::fseek(Get_NWND_File(), 0, SEEK_END);
    // Nor the table of the combinations' extremes (tables of displacements and forces switched
    // on at the point): its heading stands only over a check that has combinations.
    settings({{6, 1}, {7, 1}, {8, 1}, {11, 1}});
    const Check_Start_Callback begin = kindOpsTable[1].beginExtremizationOutput;
    ASSERT_NE(begin, nullptr);
    const std::string heading = "Ergebnisse der Lastkombinationen";
    // Nor over a steel check at a panel point, which rates no panel point: its collective has a
    // row, but nothing stands under the heading.
    Nachweis *steel = New_NachweisGruppe_Nachweis(checks, 0, 8, 8, "Stahl", 211,
                                                  Create_NachweisData(211, 10, 10, nullptr));
    Add_Lastkollektiv_Zeile(New_Nachweis_Lastkollektiv(steel, 0, 1, 1, "LKS"), 2, &lc, 1.35, 1.0);
    NachweisData steelData = *data();
    steelData.typ = 211;
    for (Nachweis *c : {bare, check, steel}) {
        std::fflush(Get_NWDP_File());
        const size_t start = contentsOf(Get_NWDP_File()).size();
        std::fseek(Get_NWDP_File(), 0, SEEK_END);
        begin(0, c == steel ? &steelData : &deflectionData, c, nullptr, 0);
        std::fflush(Get_NWDP_File());
        const std::string written = contentsOf(Get_NWDP_File()).substr(start);
        std::fseek(Get_NWDP_File(), 0, SEEK_END);
        EXPECT_EQ(written.find(heading) != std::string::npos, c == check) << written;
    }
}

TEST_F(AreaKindRun, DetailPointLevelsReachTheirNearestNodes)
{
    // Setting numbers of each level: every level 1, 11, 13, 15, 18; standard adds 2, 3, 4, 12;
    // maximal adds 5 to 10.
    const std::vector<int> minimal = {1, 11, 13, 15, 18};
    std::vector<int> standard = minimal;
    standard.insert(standard.end(), {2, 3, 4, 12});
    std::vector<int> maximal = standard;
    maximal.insert(maximal.end(), {5, 6, 7, 8, 9, 10});
    const std::vector<int> *levels[3] = {&minimal, &standard, &maximal};
    for (int level = 0; level < 3; ++level) {
        int s[18];
        areaDetailSettings(level, s);
        for (int k = 1; k <= 18; ++k) {
            const bool on = std::find(levels[level]->begin(), levels[level]->end(), k) !=
                            levels[level]->end();
            EXPECT_EQ(s[k - 1], on ? 1 : 0) << "level " << level << " setting " << k;
        }
    }

    // The section read back binds each point (mm) to its nearest node: "maximal" near node 0,
    // "minimal" near node 2; node 1 keeps the default record.
    QVector<DetailPunkt *> &points = meba95_data.detailPoints;
    points << new DetailPunkt(nullptr, QStringLiteral("A"), 1, 2, 100.0, -50.0, 0.0)
           << new DetailPunkt(nullptr, QStringLiteral("B"), 1, 0, 200.0, 1900.0, 0.0);
    FILE *f = std::tmpfile();
    ASSERT_EQ(writeAreaDetailPoints(f), 1);
    const std::string text = contentsOf(f);
    EXPECT_EQ(text.rfind("1DETAILPOINTS\n 0\n 2\n 1 0.100000 -0.050000 18 1 1 1 1 1 1 1 1 1 1 1 1 1 0 1 0 0 1\n", 0), 0u)
        << text;
    std::rewind(f);
    APP_DetailPoint none;
    ASSERT_EQ(Read_DetailPoints(f, "1DETAILPOINTS", &none, nullptr), 1);
    std::fclose(f);
    qDeleteAll(points);
    points.clear();
    ASSERT_EQ(Count_DetailPoints(), 2);
    for (int k = 1; k <= 18; ++k) {
        const bool max = std::find(maximal.begin(), maximal.end(), k) != maximal.end();
        const bool min = std::find(minimal.begin(), minimal.end(), k) != minimal.end();
        EXPECT_EQ(Get_DetailPoint_Data(0)->value(k), max ? 1 : 0) << k;
        EXPECT_EQ(Get_DetailPoint_Data(2)->value(k), min ? 1 : 0) << k;
        EXPECT_EQ(Get_DetailPoint_Data(1)->value(k), 0) << k;
    }
    EXPECT_EQ(writeAreaDetailPoints(nullptr), 0);
}

namespace {

// A deflection check point with a span on net node 0 while it lives: the deflection check is
// made only where a span is given.
struct SpanAtNode0 {
    SpanAtNode0()
    {
        KOLP_WAND_NW_VERF_SCHEIBE_POINT p;
        p.l = 3000.0;
        p.nodeIndex = 0;
        meba95_data.wall.scheibePoints.append(p);
    }
    ~SpanAtNode0() { meba95_data.wall.scheibePoints.removeLast(); }
};

}  // namespace

TEST_F(AreaKindRun, DeflectionKindComesFromTheResultsOwnCheck)
{
    // Check 222 asks for w_inst; an extremization of combination kind 1 selects it and fills the
    // w_inst columns and the utilisation, a collective of kind 0 selects no deflection: the check
    // is not made there (no result flags, the row untouched).
    Nachweis *deflection = New_NachweisGruppe_Nachweis(checks, 0, 2, 2, "Verformung", 222,
                                                       Create_NachweisData(222, 10, 10, nullptr));
    NachweisData *d = static_cast<NachweisData *>(deflection->data);
    d->ints[0] = 1;
    Extremierung *e = New_Nachweis_Extremierung(deflection, 0, 1, 1, "E");
    const int kind = 1;
    ASSERT_EQ(Set_KVTParam_Arrays(&e->param, &kind, nullptr, 1, nullptr, nullptr, nullptr, 0,
                                  nullptr, nullptr, nullptr, 0, nullptr),
              1);
    Lastkollektiv *lk = New_Nachweis_Lastkollektiv(deflection, 0, 2, 2, "LK");
    const int saved = meba95_data.wall.verfNchw;
    meba95_data.wall.verfNchw = 1;
    SpanAtNode0 span;
    mode = 0;
    double values[18] = {};
    values[0] = 2.0;
    double out[20];
    for (double &v : out)
        v = -7.0;
    EXPECT_EQ(areaExtremizationPoint(d, 0, 6, 1, values, out, e, nullptr), 0x100000);
    EXPECT_NE(out[AREA_U_DEFLECTION], -7.0);
    for (double &v : out)
        v = -7.0;
    EXPECT_EQ(areaLoadCollectivePoint(d, 0, values, out, lk, nullptr), 0);
    EXPECT_EQ(out[AREA_U_DEFLECTION], -7.0);
    meba95_data.wall.verfNchw = saved;
}

namespace {

// Appends a generated collective of combination kind `kind` to a group of explicit collectives.
Lastkollektiv *addMember(LastkollektivGruppe *g, int number, int kind)
{
    Lastkollektiv *k = Create_Lastkollektiv(2, number, 100 + number, "GK");
    if (Set_KVTParam_Arrays(&k->param, &kind, nullptr, 1, nullptr, nullptr, nullptr, 0, nullptr,
                            nullptr, nullptr, 0, nullptr) != 1 ||
        Add_LkomListe_Lastkollektiv(g, k) != 1) {
        Free_Lastkollektiv(k);
        return nullptr;
    }
    return k;
}

}  // namespace

TEST_F(AreaKindRun, LoadCollectiveGroupEnvelopeBelongsToItsCheck)
{
    // The check's only result is a group with one generated collective: table mode 2 writes the
    // tables of the group's envelope. A second collective of the group makes two results: none.
    ASSERT_NE(Open_NWDP_File("w+"), nullptr);
    written();
    mode = 2;
    LastkollektivGruppe *g = New_Nachweis_LastkollektivGruppe(check, 0, 4, 4, "G", 0, nullptr);
    ASSERT_NE(g, nullptr);
    ASSERT_NE(g->data, nullptr);
    ASSERT_NE(addMember(g, 1, 0), nullptr);
    double row[18] = {};
    row[6] = 12.5;
    settings({{6, 1}, {8, 1}, {10, 2}});
    areaExtremizationTable(0, 6, 1, row, g->extremierung, nullptr);
    EXPECT_NE(written().find("Extremierung 4: G"), std::string::npos);
    ASSERT_NE(addMember(g, 2, 0), nullptr);
    areaExtremizationTable(2, 6, 1, row, g->extremierung, nullptr);
    EXPECT_EQ(written(), "");
    // An extremization beside a group of one collective: two results, no tables either.
    Nachweis *other = New_NachweisGruppe_Nachweis(checks, 0, 3, 3, "Andere", 221,
                                                  Create_NachweisData(221, 10, 10, nullptr));
    LastkollektivGruppe *single = New_Nachweis_LastkollektivGruppe(other, 0, 5, 5, "H", 0, nullptr);
    ASSERT_NE(addMember(single, 1, 0), nullptr);
    New_Nachweis_Extremierung(other, 0, 1, 1, "E");
    areaExtremizationTable(0, 6, 1, row, single->extremierung, nullptr);
    EXPECT_EQ(written(), "");
}

TEST_F(AreaKindRun, DeflectionKindOfALoadCollectiveGroup)
{
    // Check 222 asks for w_inst; its group's envelope takes the combination kind its collectives
    // share (1: checked), none when they differ (not made).
    Nachweis *deflection = New_NachweisGruppe_Nachweis(checks, 0, 2, 2, "Verformung", 222,
                                                       Create_NachweisData(222, 10, 10, nullptr));
    NachweisData *d = static_cast<NachweisData *>(deflection->data);
    d->ints[0] = 1;
    LastkollektivGruppe *g = New_Nachweis_LastkollektivGruppe(deflection, 0, 3, 3, "G", 0, nullptr);
    ASSERT_NE(g, nullptr);
    ASSERT_NE(addMember(g, 1, 1), nullptr);
    ASSERT_NE(addMember(g, 2, 1), nullptr);
    EXPECT_EQ(deflectionKindFlag(deflection, g->extremierung), 0x1000);
    const int saved = meba95_data.wall.verfNchw;
    meba95_data.wall.verfNchw = 1;
    SpanAtNode0 span;
    mode = 0;
    double values[18] = {};
    values[0] = 2.0;
    double out[20];
    for (double &v : out)
        v = -7.0;
    EXPECT_EQ(areaExtremizationPoint(d, 0, 6, 1, values, out, g->extremierung, nullptr), 0x100000);
    EXPECT_NE(out[AREA_U_DEFLECTION], -7.0);
    ASSERT_NE(addMember(g, 3, 2), nullptr);
    EXPECT_EQ(deflectionKindFlag(deflection, g->extremierung), 0);
    for (double &v : out)
        v = -7.0;
    EXPECT_EQ(areaExtremizationPoint(d, 0, 6, 1, values, out, g->extremierung, nullptr), 0);
    EXPECT_EQ(out[AREA_U_DEFLECTION], -7.0);
    meba95_data.wall.verfNchw = saved;
}

TEST_F(AreaKindRun, CheckSummaryInTheOpenDetailSection)
{
    // The library opens node 0's section for a collective and calls slot 7 of the kind's
    // operations with the check's minimum and maximum rows.
    ASSERT_NE(Open_NWDP_File("w+"), nullptr);
    ASSERT_EQ(Open_Print_Channel(), 1);
    ASSERT_EQ(Open_NWND_Spool(), 1);
    Lastkollektiv *lk = New_Nachweis_Lastkollektiv(check, 0, 1, 1, "LK1");
    Print_Lastkollektiv_Header(0, lk);
    ASSERT_NE(Get_Point_Print_Stream(), nullptr);
    DetailKindOps ops{};
    kindOpsFiller(&ops, 1);
    ASSERT_EQ(ops.writeExtremeValues, areaCheckSummary);
    // The envelope areas of the 20 check values (count 21): the extreme of value j at j * 21.
    double checkMin[400] = {}, checkMax[400] = {};
    checkMin[2 * 21] = -1.5;
    checkMax[4 * 21] = 3.0;
    checkMax[8 * 21] = 0.25;
    ExtrInfo *sources = Create_ExtrInfo(1, 20, 0);
    auto summary = [&](double U, ExtrInfo *labels, NachweisData *type = nullptr) {
        checkMax[10 * 21] = U;
        std::fflush(Get_Point_Print_Stream());
        const size_t before = contentsOf(Get_NWND_File()).size();
        std::fseek(Get_NWND_File(), 0, SEEK_END);
        ops.writeExtremeValues(0, type ? type : data(), check, nullptr, 0, 0x100000, 18, nullptr,
                               nullptr, 21, checkMin, checkMax, labels);
        std::fflush(Get_Point_Print_Stream());
        const std::string text = contentsOf(Get_NWND_File()).substr(before);
        std::fseek(Get_NWND_File(), 0, SEEK_END);
        return text;
    };
    const std::string heading = "  \316bZusammenfassung:\316r\n";
    // Setting 13 asks for the summary of each check: the largest utilisation (column 10) against 1.
    settings({{11, 1}, {13, 1}});
    EXPECT_EQ(summary(0.4567, sources),
              heading + "   Max. Ausnutzung:  U = 0.457  \363  1   \210   \316bNachweis erf\201llt\316r\n");
    EXPECT_EQ(summary(1.2, nullptr),
              heading + "   Max. Ausnutzung:  U = 1.200  >  1   \210   \316bNachweis nicht erf\201llt\316r\n");
    // With the source labels (setting 18) the extreme values of the normal stresses come first.
    settings({{11, 1}, {13, 1}, {18, 1}});
    const std::string labelled = summary(0.5, sources);
    ASSERT_EQ(labelled.rfind(heading, 0), 0u) << labelled;
    const size_t sigma = labelled.find("\314\316\\xx,min\316r = -1.500 N/mm\375");
    const size_t utilisation = labelled.find("U\316\\\314\316r = 0.250");
    const size_t last = labelled.find("Max. Ausnutzung:  U = 0.500");
    EXPECT_LT(sigma, utilisation);
    EXPECT_LT(utilisation, last);
    EXPECT_NE(last, std::string::npos) << labelled;
    // Without setting 13, on a steel point or for a check that does not apply: nothing.
    settings({{11, 1}});
    EXPECT_EQ(summary(0.5, sources), "");
    settings({{11, 1}, {13, 1}});
    checkMaterialClassHook = [](int, int) { return 2; };
    EXPECT_EQ(summary(0.5, sources), "");
    checkMaterialClassHook = [](int, int) { return 1; };
    NachweisData steel = *data();
    steel.typ = 211;
    EXPECT_EQ(summary(0.5, sources, &steel), "");
    Free_ExtrInfo(sources);
}

// A check counts as made only with a combination that has a row: a collective or an
// extremization without rows (nested or not) and a group that generates nothing rate nothing.
TEST(CheckCombinations, ACombinationCountsWithARow)
{
    EinwirkungsGruppe *actions = Create_EinwirkungsGruppe();
    Einwirkung *G = New_Einwirkung(actions, 0, 1, 0, 1, 1, "G", 0, nullptr);
    Nachweis *n = Create_Nachweis(0, 1, 1, "Tragf\204higkeit", 221, Create_NachweisData(221, 10, 10, nullptr));
    EXPECT_FALSE(checkHasCombinations(n));
    EXPECT_FALSE(checkHasCombinations(nullptr));
    Lastkollektiv *lk = New_Nachweis_Lastkollektiv(n, 0, 1, 1, "LK1");
    Extremierung *e = New_Nachweis_Extremierung(n, 0, 1, 1, "E1");
    Extremierung *sub = Create_Extremierung(0, 2, 2, "E1.1");
    ASSERT_EQ(Add_Extremierung_Unterextremierung(e, sub), 1);
    New_Nachweis_LastkollektivGruppe(n, 0, 1, 1, "G1", 0, nullptr);
    EXPECT_FALSE(checkHasCombinations(n));
    EXPECT_FALSE(checkMadeInRun(n));
    // A row of the sub-extremization makes the extremization rate something.
    Add_Extremierung_Zeile(sub, 1, G, 1.35, 1.5, 1.0, 1.0);
    EXPECT_TRUE(checkHasCombinations(n));
    EXPECT_TRUE(checkMadeInRun(n));
    ASSERT_EQ(Delete_Extremierung_Zeile(sub, Get_Extremierung_Zeile(sub, 0)), 1);
    EXPECT_FALSE(checkHasCombinations(n));
    Add_Lastkollektiv_Zeile(lk, 1, G, 1.35, 1.0);
    EXPECT_TRUE(checkHasCombinations(n));
    // An inactive check is not made, whatever it holds.
    Set_Nachweis_Aktiv(n, 0);
    EXPECT_FALSE(checkMadeInRun(n));
    Free_Nachweis(n);
    Free_EinwirkungsGruppe(actions);
}

// The "Maßgebend:" line of a collective that two groups of the check generate alike (number 1
// "GK" in each) names the group it came from, so that the two are told apart.
TEST_F(AreaKindRun, GoverningCollectiveIsNamedWithItsGroup)
{
    LastkollektivGruppe *first = New_Nachweis_LastkollektivGruppe(check, 0, 4, 4, "kmod mittel", 0, nullptr);
    LastkollektivGruppe *second = New_Nachweis_LastkollektivGruppe(check, 0, 5, 5, "kmod kurz", 0, nullptr);
    Lastkollektiv *a = addMember(first, 1, 0);
    Lastkollektiv *b = addMember(second, 1, 0);
    ASSERT_TRUE(a && b);
    ExtrInfo *table = Create_ExtrInfo(2, 1, 11);
    ASSERT_NE(table, nullptr);
    auto label = [&](int row, Lastkollektiv *lk) {
        ExtrInfo_Entry *entry = Get_ExtrInfo_Extra_Entry(table, row, 10);
        const ExtrInfo_Source checkItem{EXTR_SRC_NACHWEIS, 1.0f, 1.0f, check};
        const ExtrInfo_Source collective{EXTR_SRC_LASTKOLLEKTIV, 1.0f, 1.0f, lk};
        EXPECT_EQ(Set_ExtrInfo_Source(&checkItem, entry), 1);
        EXPECT_EQ(Set_ExtrInfo_Source(&collective, entry), 1);
        return governingCheckLabel(entry);
    };
    const std::string name = std::string("Nachweis ") + std::to_string(check->head.number) + ": " + check->head.name;
    EXPECT_EQ(label(0, a), name + ": Lastkollektiv-Generierung 4: kmod mittel: Lastkollektiv 1: GK");
    EXPECT_EQ(label(1, b), name + ": Lastkollektiv-Generierung 5: kmod kurz: Lastkollektiv 1: GK");
    Free_ExtrInfo(table);
}

// The "Ma\341gebend:" line of a combination of the check's rule that two of its k_mod groups hold
// alike (1.35 G in "Gruppe 1 (kmod = 0.60)" and in "Gruppe 2 (kmod = 0.90)") names the group it
// came from by its extremization and its name (the check has no extremization 2), then the
// combination.
TEST_F(AreaKindRun, GoverningExtremizationIsNamedWithItsKmodCase)
{
    EinwirkungsGruppe *actions = Create_EinwirkungsGruppe();
    Einwirkung *G = New_Einwirkung(actions, 0, 1, 0, 1, 1, "G", 0, nullptr);
    Lastfall *lc = New_Lastfall(G, 0, 1, 1, "Eigengewicht", 0, nullptr, nullptr);
    Extremierung *rule = New_Nachweis_Extremierung(check, 0, 1, 1, "Standardkombination");
    Extremierung *cases[2] = {Create_Extremierung(0, 1, 1, "Gruppe 1 (kmod = 0.60)"),
                              Create_Extremierung(0, 2, 2, "Gruppe 2 (kmod = 0.90)")};
    for (Extremierung *c : cases)
        ASSERT_EQ(Add_Extremierung_Unterextremierung(rule, c), 1);
    ExtrInfo *table = Create_ExtrInfo(2, 1, 11);
    ASSERT_NE(table, nullptr);
    const std::string name = std::string("Nachweis ") + std::to_string(check->head.number) + ": " + check->head.name;
    for (int k = 0; k < 2; ++k) {
        // the chain of a check value of the case as the run leaves it: the check, the case (of
        // no component), the factored load case
        ExtrInfo_Entry *entry = Get_ExtrInfo_Extra_Entry(table, k, 10);
        const ExtrInfo_Source items[] = {{EXTR_SRC_NACHWEIS, 1.0f, 1.0f, check},
                                         {EXTR_SRC_EXTREMIERUNG, -1.0f, 0.0f, cases[k]},
                                         {EXTR_SRC_LASTFALL, 1.35f, 1.0f, lc}};
        ASSERT_EQ(Set_ExtrInfo_Source(&items[0], entry), 1);
        for (int i = 1; i < 3; ++i)
            ASSERT_EQ(Append_ExtrInfo_Source(&items[i], entry), 1);
        EXPECT_EQ(governingCheckLabel(entry), name + ": Extremierung 1, Gruppe " + std::to_string(k + 1) +
                                                  (k ? " (kmod = 0.90)" : " (kmod = 0.60)") + ": 1.35*Lf1");
    }
    Free_ExtrInfo(table);
    Free_EinwirkungsGruppe(actions);
}
