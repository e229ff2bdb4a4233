// The beam points (kind 2): output mask and its cache across runs, the load-case table, the rows
// of extremizations and load collectives with their header and headings, the table of the
// combination extremes, the factor and result-mapping hooks, the point message and label, and
// the point-setting lookups of the output operations.
#include "tqvsbnw/tests/writerfixture.h"

#include "tqvsbnw/designrun.h"
#include "tqvsbnw/kindentries.h"
#include "tqvsbnw/memberkind.h"
#include "tqvsbnw/memberlookups.h"

#include "orvoextr/extrem/nwdump.h"
#include "orvoextr/extrem/nwintern.h"

namespace {

class MemberKind : public KindWriterTest {
protected:
    void SetUp() override
    {
        KindWriterTest::SetUp();
        resetMemberKind();
    }
    void TearDown() override
    {
        resetMemberKind();
        KindWriterTest::TearDown();
    }
    // Two beam points at s = 0.5 m and 1.5 m (key 10, 11), point 0 with output number 3; every
    // point takes the detail record.
    void setUpBeam(int mode, const APP_DetailPoint &detail)
    {
        setUpPointSystem(1, 1, "2DETAILPOINTS", PointSetup{{Row{0.5f}, Row{1.5f}}, {3, -1}}, detail);
        selectMemberMode(mode);
    }
    static APP_DetailPoint detailWith(std::initializer_list<std::pair<int, int>> settings)
    {
        APP_DetailPoint d;
        getMemberDefaultPoint(&d);
        for (const auto &s : settings)
            d.values[s.first - 1] = s.second;
        return d;
    }
    double row[12] = {0.0, 1.25, 2.5, 3.75, 5.0, 6.25, 7.5, 8.75, 10.0, 11.25, 12.5, 13.75};
};

}  // namespace

TEST_F(MemberKind, OutputMaskFromSettingsAndFreshPerRun)
{
    const std::pair<APP_DetailPoint, int> cases[] = {
        {detailWith({{11, 0}}), 0},
        {detailWith({{11, 1}, {12, 0}, {13, 0}}), 1},
        {detailWith({{11, 1}, {12, 1}, {13, 0}}), 3},
        {detailWith({{11, 1}, {12, 0}, {13, 1}}), 5},
        {detailWith({{11, 1}, {12, 1}, {13, 1}}), 7},
    };
    for (const auto &c : cases) {
        // Every case is a new run over the same point index: the answer follows the new record.
        setUpBeam(1, c.first);
        EXPECT_EQ(memberOutputMask(0), c.second);
        Free_Point_System();
    }
}

TEST_F(MemberKind, LoadCaseTables)
{
    // Plate mode with number, both groups and names.
    setUpBeam(0, detailWith({}));
    setUpLoadCases();
    memberLoadCaseTable(0);
    EXPECT_EQ(report(),
              "\n#SHOWTABLE\n1 0 0\n Lastfallergebnisse\n1 1 -1 -1 3 0 0 0 0 0 0 0 1\n 5.50 30.50 57.50\n"
              "   Nr     u\316\\z\316r      v\316\\x\316r      v\316\\y\316r       V\316\\z\316r       M\316\\t\316r       "
              "M\316\\y\316r    Bezeichnung\n"
              "          mm      \211       \211        kN       kNm      kNm \n"
              " \316{\316R0xf00} \316bEinwirkung 1: G\316r\n"
              "    1   102.00  103.00  104.00   108.00   109.00   110.00  LF1\n"
              "    2   202.00  203.00  204.00   208.00   209.00   210.00  LF2\n"
              "#END_OF_TEXT\n");
    // In-plane: N in one decimal; the designation column alone: the one stop 5.5.
    Free_Point_System();
    setUpBeam(1, detailWith({{3, 0}, {4, 1}, {5, 0}}));
    size_t before = report().size();
    memberLoadCaseTable(0);
    EXPECT_NE(report().find("1 1 -1 -1 1 0 0 0 0 0 0 0 1\n 5.50\n   Nr       N       V\316\\y\316r       "
                            "M\316\\z\316r  \n           kN      kN       kNm \n",
                            before),
              std::string::npos)
        << report();
    EXPECT_NE(report().find("    1     106.0   107.00   111.00\n", before), std::string::npos);
    Free_Point_System();
    setUpBeam(1, detailWith({{3, 0}, {4, 0}, {5, 1}}));
    before = report().size();
    memberLoadCaseTable(0);
    const std::string alone = "\n#SHOWTABLE\n1 0 0\n Lastfallergebnisse\n1 1 -1 -1 1 0 0 0 0 0 0 0 1\n "
                              "5.50\n   Nr   Bezeichnung\n      \n";
    EXPECT_EQ(report().substr(before, alone.size()), alone);
    EXPECT_NE(report().find("    1   LF1\n", before), std::string::npos);
    // Setting 2 on, settings 3, 4 and 5 off: no table.
    Free_Point_System();
    setUpBeam(1, detailWith({{3, 0}, {4, 0}, {5, 0}}));
    before = report().size();
    memberLoadCaseTable(0);
    EXPECT_EQ(report().size(), before);
}

TEST_F(MemberKind, ExtremizationRowsHeaderAndHeadings)
{
    setUpBeam(1, detailWith({}));
    Extremierung *e = New_Nachweis_Extremierung(check, 0, 2, 2, "");
    memberBeginExtremization(0, nullptr, check, nullptr, -1);
    memberTableExtremization(nullptr, 0, 7, 1, row, nullptr, e, nullptr);
    memberTableExtremization(nullptr, 0, 6, 0, row, nullptr, e, nullptr);
    // Scheibe: V_z (8) is not listed.
    memberTableExtremization(nullptr, 0, 8, 0, row, nullptr, e, nullptr);
    // A point without output number writes nothing.
    memberTableExtremization(nullptr, 1, 7, 1, row, nullptr, e, nullptr);
    const std::string values = "    0.00    1.25    6.25      7.5     8.75    13.75\n";
    EXPECT_EQ(report(),
              "\n#SHOWTABLE\n0 1 1\n \316b\316_Ergebnisse der Lastkombinationen\316r\n"
              " Unterstrichen: der Wert, dessen min/max die Zeile angibt\n"
              "1 1 -1 -1 2 0 0 0 0 0 0 0 1\n 8.50 33.50\n   \316bTyp\316r   "
              "    u\316\\x\316r      u\316\\y\316r      v\316\\z\316r        N       V\316\\y\316r       "
              "M\316\\z\316r  \n             mm      mm       \211        kN      kN       kNm \n"
              " \316{\316R0xf00} \316bExtremierung 2\316r\n"
              "  \316{U42.5 51.0}max V\316\\y\316r " + values +
              "  \316{U33.5 42.0}min N  " + values);
    // Platte: N (6) is not listed; component 12 and above stand under "   ----  ".
    selectMemberMode(0);
    memberBeginExtremization(0, nullptr, check, nullptr, -1);
    const size_t before = report().size();
    memberExtremizationRow(0, 6, 1, row, "Extremierung 2", nullptr);
    EXPECT_EQ(report().size(), before);
    memberExtremizationRow(0, 12, 0, row, nullptr, nullptr);
    EXPECT_NE(report().find("\n   ----      2.50    3.75    5.00    10.00    11.25    12.50\n", before),
              std::string::npos)
        << report();
    EXPECT_STREQ(memberComponentName(12, 0, nullptr), nullptr);
    EXPECT_STREQ(memberComponentName(7, 0, nullptr), "V\316\\y\316r");
}

TEST_F(MemberKind, CollectiveRowsAndCombinationTable)
{
    setUpBeam(0, detailWith({}));
    memberBeginExtremization(0, nullptr, check, nullptr, -1);
    memberTableCollective(nullptr, 0, row, nullptr, collective, nullptr);
    memberTableCollective(nullptr, 0, row, nullptr, collective, nullptr);
    const std::string text = report();
    const std::string line = "   ----      2.50    3.75    5.00    10.00    11.25    12.50\n";
    EXPECT_NE(text.find(" \316{\316R0xf00} \316bLastkollektiv 1: LK1\316r\n" + line + line), std::string::npos)
        << text;
    // One collective and no group: no table of the combination extremes.
    PointEnvelope point(1.0);
    Result_MinMax &env = point.env;
    size_t before = report().size();
    memberExtremizationTable(0, &env, check, nullptr);
    EXPECT_EQ(report().size(), before);
    // Two collectives: min and max rows of the plate's components.
    New_Nachweis_Lastkollektiv(check, 0, 2, 2, "LK2");
    memberExtremizationTable(0, &env, check, nullptr);
    const std::string table = report().substr(before);
    EXPECT_EQ(table.rfind(" \316{\316R0xf00} \316bExtremierung der Lastkombinationen\316r\n", 0), 0u) << table;
    int rows = 0;
    for (size_t at = table.find("\316{U"); at != std::string::npos; at = table.find("\316{U", at + 1))
        ++rows;
    EXPECT_EQ(rows, 12);
    EXPECT_NE(table.find("  \316{U9.5 17.0}min u\316\\z\316r    -3.00    0.00    0.00     0.00     0.00     0.00\n"),
              std::string::npos)
        << table;
    // Setting 10 = 2 and two collectives: no collective rows.
    Free_Point_System();
    setUpBeam(0, detailWith({{10, 2}}));
    before = report().size();
    memberTableCollective(nullptr, 0, row, nullptr, collective, nullptr);
    EXPECT_EQ(report().size(), before);
}

TEST(MemberHooks, FactorsMappingMessageAndLabel)
{
    const std::pair<int, double> factors[] = {{22, 1.25}, {23, 2.0}, {24, 2.0}, {25, 2.5}, {121, 1.3},
                                              {125, 1.3}, {221, 1.3}, {225, 1.3}, {1, 1.7}, {99, 1.7},
                                              {7, 1.0},   {224, 1.0}};
    for (const auto &f : factors)
        EXPECT_DOUBLE_EQ(memberTypeFactor(f.first, 1.7), f.second) << f.first;

    const std::pair<int, int> counts[] = {{222, 29}, {211, 21}, {221, 21}, {122, 23}, {23, 19}, {150, 12}, {999, 12}};
    for (const auto &c : counts) {
        int count = 0;
        const APP_DumpItem *items = nullptr;
        memberResultDescriptor(6, c.first, &count, &items);
        EXPECT_EQ(count, c.second) << c.first;
    }
    int count = 0;
    const APP_DumpItem *items = nullptr;
    ASSERT_EQ(memberResultDescriptor(6, 222, &count, &items), 1);
    EXPECT_EQ(items[12 + 10].index, 10);
    EXPECT_EQ(items[12 + 11].index, -1);
    ASSERT_EQ(memberResultDescriptor(15, 211, &count, &items), 1);
    ASSERT_EQ(count, 33);
    EXPECT_EQ(items[24].kind, 4);
    EXPECT_EQ(items[25].kind, 5);
    ASSERT_EQ(memberResultDescriptor(7, 221, &count, &items), 1);
    EXPECT_EQ(items[24].kind, 5);
    EXPECT_EQ(items[24].index, 0);
    ASSERT_EQ(memberResultDescriptor(14, 222, &count, &items), 1);
    EXPECT_EQ(count, 35);
    EXPECT_EQ(memberResultDescriptor(8, 221, &count, &items), 0);

    char text[100];
    const float s[1] = {2.5f};
    memberPointLabel(text, sizeof text, 0, 1, 7, s);
    EXPECT_STREQ(text, "Stab 7 bei s = 2.50 m");

    // A point entered at s = 2000 mm and checked at the nearest node (2040 mm) says where it was
    // entered; one entered on its node (within half a millimetre) or not entered by the user
    // (-1) does not.
    const DesignRunEnvironment saved = designRunEnvironment();
    static double entered = 0.0;
    DesignRunEnvironment e = saved;
    e.memberPointPlace = [](int, int *beam, double *at, double *typed) {
        *beam = 1;
        *at = 2.04;
        *typed = entered;
        return 1;
    };
    setDesignRunEnvironment(e);
    const struct {
        double entered;
        const char *label;
    } places[] = {{2.0, "Stab 1 bei s = 2.04 m (n\204chster Netzknoten zu s = 2.00 m)"},
                  {2.0396, "Stab 1 bei s = 2.04 m"},
                  {-1.0, "Stab 1 bei s = 2.04 m"}};
    for (const auto &p : places) {
        entered = p.entered;
        memberPointLabel(text, sizeof text, 0, 1, 7, s);
        EXPECT_STREQ(text, p.label) << p.entered;
    }
    setDesignRunEnvironment(saved);
}

// The point's parameter record through the engine's node-data slot: without a parameter file
// every point reads the same empty record.
TEST(MemberHooks, ParameterRecordThroughNodeData)
{
    void *r[3] = {nullptr, &r, &r};
    EXPECT_EQ(memberNodeData(4, &r[0], &r[1], &r[2]), 1);
    ASSERT_EQ(r[0], memberParameterRecord(4));
    EXPECT_EQ(r[1], nullptr);
    EXPECT_EQ(r[2], nullptr);
    EXPECT_EQ(memberParameterRecord(0), memberParameterRecord(9));
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(memberParameterRecord(4)[k], 0) << k;
    EXPECT_EQ(memberNodeData(0, nullptr, nullptr, nullptr), 1);
}

TEST_F(MemberKind, PointMessage6998)
{
    const float s[1] = {2.5f};
    EXPECT_EQ(memberPointMessage(7, s, 0x3000000 | 0x10000000, 1, "Extremierung", 4), 1);
    EXPECT_NE(file("nw.erf").find("1 Extremierung 4 7 2.50 3"), std::string::npos) << file("nw.erf");
}

TEST_F(MemberKind, PointSettingLookups)
{
    setUpBeam(1, detailWith({{1, 1}, {15, 0}, {11, 1}, {12, 1}, {13, 0}, {18, 1}, {14, 2}, {8, 0}, {10, 2}}));
    MemberPointSwitch sw;
    EXPECT_EQ(memberSectionSwitch(0, &sw), 1);
    EXPECT_EQ(sw.point, 0);
    EXPECT_EQ(sw.on, 1);
    memberSummarySwitch(0, &sw);
    EXPECT_EQ(sw.on, 0);
    const MemberCheckOutput *out = memberCheckOutputFlags(0);
    EXPECT_EQ(out->mask, 3);
    EXPECT_EQ(out->sourceLabels, 0x10000);
    EXPECT_EQ(out->setting14, 2);
    MemberHeadingFlags h;
    memberHeadingFlags(0, &h);
    EXPECT_EQ(h.flags, 1);
    EXPECT_DOUBLE_EQ(h.tableWidth, 33.0);
    EXPECT_EQ(h.tableMode, 2);
    // A new run over a changed record answers anew for the same point.
    Free_Point_System();
    setUpBeam(1, detailWith({{1, 0}}));
    memberSectionSwitch(0, &sw);
    EXPECT_EQ(sw.on, 0);
}
