// The support and joint result kinds: their report writers against hand-written print-list text,
// the component filter, the tab positions, the collective rows and combination extremes, the
// result mapping, the descriptors, the load-case class of the support rule, and a whole run of
// kind 3 through the design-check run.
#include "tqvsbnw/tests/writerfixture.h"

#include "tqvsbnw/kindentries.h"
#include "tqvsbnw/supportkinds.h"

#include "orvoextr/extrem/appresult.h"
#include "orvoextr/extrem/appstore.h"
#include "orvoextr/extrem/nwdump.h"
#include "orvoextr/extrem/nwintern.h"
#include "orvoextr/extrem/nwlfres.h"
#include "orvoextr/extrem/nwpktsys.h"

#include <array>
#include <cstdio>
#include <vector>

namespace {

class SupportWriters : public KindWriterTest {};

Row lineRow(float s, float c0, float c1, float c2, float c3, float c4, float c5)
{
    return Row{s, c0, c1, c2, c3, c4, c5, 0.0f, 0.0f};
}

APP_DetailPoint detailWith(std::initializer_list<std::pair<int, int>> settings)
{
    APP_DetailPoint d = supportDefaultPoint();
    for (const auto &s : settings)
        d.values[s.first - 1] = s.second;
    return d;
}

}  // namespace

TEST_F(SupportWriters, BearingBlocksByKindAndMode)
{
    struct Case {
        int kind, mode;
        Row row;
        const char *expected;
    };
    const Case cases[] = {
        {3, 1, lineRow(1000, -1, 0, 5000, 1, 2, 2000),
         "\n#SHOWTABLE\n1 0 0\n Lagerangaben\n0 0 -1 -1\n   e-Verschiebung: fest,  f-Verschiebung: ----,  "
         "g-Verdrehung: C\316\\v,g\316r = 2.00 MNm/m\n#END_OF_TEXT\n"},
        // A joint's springs are per unit length of the joint; a soft one keeps two digits.
        {7, 1, lineRow(1000, -1, 3.5f, 5000, 1, 2, 2000),
         "\n#SHOWTABLE\n1 0 0\n Federangaben\n0 0 -1 -1\n   e-Verschiebung: fest,  f-Verschiebung: "
         "C\316\\u,f\316r = 0.0035 MN/m\316/2\316r,  g-Verdrehung: C\316\\v,g\316r = 2.00 MNm/m\n"
         "#END_OF_TEXT\n"},
        // A point support of a wall: its rows hold x, y, normal; the wall's y is t, its normal s.
        {4, 1, Row{0, 0, 0, 3000, -1, 0, 0, 0, 1500},
         "\n#SHOWTABLE\n1 0 0\n Lagerangaben\n0 0 -1 -1\n   r-Verschiebung: C\316\\u,r\316r = 3.00 MN/m,  "
         "t-Verschiebung: fest,  s-Verdrehung: C\316\\v,s\316r = 1.50 MNm\n#END_OF_TEXT\n"},
        {6, 0, lineRow(0, 0, 0, 7000, -1, 0, 0),
         "\n#SHOWTABLE\n1 0 0\n Federangaben\n0 0 -1 -1\n   g-Verschiebung: C\316\\u,g\316r = 7.00 "
         "MN/m\316/2\316r,  e-Verdrehung: fest,  f-Verdrehung: ----\n#END_OF_TEXT\n"},
        {6, 2, lineRow(0, 1000, 0, -1, 0, 0, 4000),
         "\n#SHOWTABLE\n1 0 0\n Lagerangaben\n0 0 -1 -1\n   e-Verschiebung: C\316\\u,e\316r = 1.00 "
         "MN/m\316/2\316r,  f-Verschiebung: ----,  g-Verschiebung: fest\n   e-Verdrehung: ----,  "
         "f-Verdrehung: ----,  g-Verdrehung: C\316\\v,g\316r = 4.00 MNm/m\n#END_OF_TEXT\n"},
        {7, 2, lineRow(0, 1000, 0, 0, -1, 0, 2000),
         "\n#SHOWTABLE\n1 0 0\n Lagerangaben\n0 0 -1 -1\n   e-Verschiebung: C\316\\u,e\316r = 1.00 "
         "MN/m\316/2\316r,  f-Verschiebung: ----,  g-Verschiebung: ----\n   e-Verdrehung: fest,  "
         "f-Verdrehung: ----,  g-Verdrehung: C\316\\v,g\316r = 2.00 MNm/m\n#END_OF_TEXT\n"},
        // Six free directions: no block at all.
        {3, 2, lineRow(0, 0, 0, 0, 0, 0, 0), ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " mode " << c.mode);
        setUpPoints(c.kind, c.mode, PointSetup{{c.row}, {5}});
        const size_t before = report().size();
        supportBearingBlock(0);
        EXPECT_EQ(report().substr(before), c.expected);
        Free_Point_System();
    }
}

// A wall's point support lists the wall's own components (x, y, rotation about the normal and
// their forces) under the names of the axes r, t and s; a plate's normal is t.
TEST_F(SupportWriters, PointSupportOfAWallListsItsInPlaneComponents)
{
    int n = 0;
    const int *set = supportColumnSet(1, &n);
    ASSERT_EQ(n, 6);
    EXPECT_EQ(std::vector<int>(set, set + 6), (std::vector<int>{0, 1, 5, 6, 7, 11}));
    selectSupportKind(4, 1);
    const char *const names[6] = {"u\316\\r\316r",  "u\316\\t\316r",  "v\316\\s\316r",
                                  "AP\316\\r\316r", "AP\316\\t\316r", "AM\316\\s\316r"};
    for (int k = 0; k < 6; ++k)
        EXPECT_STREQ(supportComponentName(4, set[k]), names[k]) << k;
    selectSupportKind(4, 0);
    EXPECT_STREQ(supportComponentName(4, 2), "u\316\\t\316r");
    EXPECT_STREQ(supportComponentName(4, 1), "u\316\\s\316r");
    resetSupportKinds();
}

TEST_F(SupportWriters, TabPositions)
{
    struct Case {
        bool check;
        int flags, dWidth, fWidth;
        std::vector<double> positions;
        int widthFlag;
    };
    const Case cases[] = {
        // the rules in the middle of the blanks between the columns
        {true, 3, 48, 54, {9.5, 58.5}, 2},          // folded, both groups: edge 111.5
        {false, 7, 24, 27, {5.5, 30.5, 57.5}, 1},   // three components with names: end 76.5
        {true, 7, 24, 27, {9.5, 34.5, 61.5}, 2},    // source labels reach 131
        {true, 1, 48, 54, {9.5}, 1},                // displacements only: 57.5
        {false, 6, 48, 54, {5.5, 60.5}, 1},         // forces and names: 59.5 + 20
        {false, 3, 48, 54, {5.5, 54.5}, 2},         // 107.5
    };
    for (const Case &c : cases) {
        const SupportTabStops t = supportTabStops(c.check, c.flags, c.dWidth, c.fWidth);
        ASSERT_EQ(t.count, int(c.positions.size())) << c.flags;
        for (int k = 0; k < t.count; ++k)
            EXPECT_DOUBLE_EQ(t.position[k], c.positions[size_t(k)]);
        EXPECT_EQ(t.widthFlag, c.widthFlag) << c.flags;
    }
}

TEST_F(SupportWriters, LoadCaseTableOfAWallPoint)
{
    setUpPoints(3, 1, PointSetup{{lineRow(0, -1, -1, 0, 0, 0, 0), lineRow(500, -1, -1, 0, 0, 0, 0)}, {7, 8}});
    setUpLoadCases();
    EXPECT_EQ(supportLoadCaseTable(1), 1);
    EXPECT_EQ(report(),
              "\n#SHOWTABLE\n1 0 0\n Lastfallergebnisse\n1 1 -1 -1 3 0 0 0 0 0 0 0 1\n 5.50 30.50 57.50\n"
              "   Nr     u\316\\e\316r      u\316\\f\316r      v\316\\g\316r       ap\316\\e\316r      "
              "ap\316\\f\316r      am\316\\g\316r   Bezeichnung\n"
              "          mm      mm      \211       kN/m     kN/m     kNm/m\n"
              " \316{\316R0xf00} \316bEinwirkung 1: G\316r\n"
              "    1   110.00  111.00  115.00   116.00   117.00   121.00  LF1\n"
              "    2   210.00  211.00  215.00   216.00   217.00   221.00  LF2\n"
              "#END_OF_TEXT\n");
}

TEST_F(SupportWriters, LoadCaseTableColumnsFollowSettingsAndConditions)
{
    // Six free directions: no force group, the displacements stay.
    setUpPoints(3, 0, PointSetup{{lineRow(0, 0, 0, 0, 0, 0, 0)}, {7}}, detailWith({{5, 0}}));
    setUpLoadCases();
    EXPECT_EQ(supportLoadCaseTable(0), 1);
    const std::string text = report();
    EXPECT_NE(text.find("1 1 -1 -1 1 0 0 0 0 0 0 0 1\n 5.50\n   Nr     u\316\\g\316r      v\316\\e\316r      "
                        "v\316\\f\316r  \n          mm      \211       \211   \n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("    1   102.00  103.00  104.00\n"), std::string::npos) << text;
    // Setting 2 off, or no column at all: nothing.
    for (const APP_DetailPoint &d : {detailWith({{2, 0}}), detailWith({{3, 0}, {4, 0}, {5, 0}})}) {
        setUpPoints(3, 0, PointSetup{{lineRow(0, -1, 0, 0, 0, 0, 0)}, {7}}, d);
        const size_t before = report().size();
        EXPECT_EQ(supportLoadCaseTable(0), 0);
        EXPECT_EQ(report().size(), before);
    }
}

TEST_F(SupportWriters, CheckTableHeaderOfAFoldedPlatePoint)
{
    setUpPoints(6, 2, PointSetup{{lineRow(0, -1, 0, 0, 0, 0, 1)}, {7}});
    supportCheckTableHeader(0, nullptr, check, nullptr, -1);
    EXPECT_EQ(report(),
              "\n#SHOWTABLE\n1 2 1\n Nachweis 1:  Tragfaehigkeit\n \n \316b\316_Ergebnisse der "
              "Lastkombinationen\316r\n Unterstrichen: der Wert, dessen min/max die Zeile angibt\n"
              "1 1 -1 -1 2 0 0 0 0 0 0 0 2\n 9.50 58.50\n   \316bTyp\316r    "
              "    u\316\\e\316r      u\316\\f\316r      u\316\\g\316r      v\316\\e\316r      "
              "v\316\\f\316r      v\316\\g\316r       ap\316\\e\316r      ap\316\\f\316r      "
              "ap\316\\g\316r      am\316\\e\316r      am\316\\f\316r      am\316\\g\316r \n          "
              "    mm      mm      mm      \211       \211       \211       kN/m     kN/m     kN/m     "
              "kNm/m    kNm/m    kNm/m\n");
    // Setting 6 off: no layout, no header.
    setUpPoints(6, 2, PointSetup{{lineRow(0, -1, 0, 0, 0, 0, 1)}, {7}}, detailWith({{6, 0}}));
    const size_t before = report().size();
    supportCheckTableHeader(0, nullptr, check, nullptr, -1);
    EXPECT_EQ(report().size(), before);
    EXPECT_EQ(supportLayoutForPoint(0).flags, 0);
}

TEST_F(SupportWriters, ComponentFilterByCondition)
{
    // Wall mode of kind 3 (components 0, 1, 5 and 6, 7, 11): u_e fixed, u_f free, v_g a spring.
    setUpPoints(3, 1, PointSetup{{lineRow(0, -1, 0, 3, 0, 0, 2000)}, {7}});
    const std::pair<int, bool> expected[] = {{0, false}, {1, true},  {5, true}, {6, true},
                                             {7, false}, {11, true}, {2, false}, {8, false},
                                             {12, true}, {40, true}};
    for (const auto &e : expected)
        EXPECT_EQ(supportComponentPasses(0, e.first), e.second) << e.first;
    // The same conditions at a joint (kinds 6 and 7): a rigid joint does not hold its nodes
    // still, so u_e is listed; the hinged direction f carries no force.
    for (int kind : {6, 7}) {
        Free_Point_System();
        setUpPoints(kind, 1, PointSetup{{lineRow(0, -1, 0, 3, 0, 0, 2000)}, {7}});
        for (const auto &e : expected)
            EXPECT_EQ(supportComponentPasses(0, e.first), e.second || e.first == 0)
                << kind << " " << e.first;
    }
}

TEST_F(SupportWriters, ExtremeRowsHeadingsAndCollectiveRows)
{
    setUpPoints(3, 1, PointSetup{{lineRow(0, -1, -1, 0, 0, 0, 2000)}, {7}});
    double row[12];
    for (int c = 0; c < 12; ++c)
        row[c] = 1.25 * c;
    Extremierung *e = New_Nachweis_Extremierung(check, 0, 4, 4, "Grund");
    // Two rows of one extremization at one point: one heading.
    supportExtremizationRow(nullptr, 0, 6, 1, row, nullptr, e, nullptr);
    supportExtremizationRow(nullptr, 0, 11, 0, row, nullptr, e, nullptr);
    // A fixed direction (no displacement row) and a component the wall does not list: nothing.
    supportExtremizationRow(nullptr, 0, 1, 1, row, nullptr, e, nullptr);
    supportExtremizationRow(nullptr, 0, 2, 1, row, nullptr, e, nullptr);
    const std::string values = "    0.00    1.25    6.25     7.50     8.75    13.75\n";
    EXPECT_EQ(report(), " \316{\316R0xf00} \316bExtremierung 4: Grund\316r\n"
                        "  \316{U34.5 43.0}max ap\316\\e\316r " + values +
                        "  \316{U52.5 61.0}min am\316\\g\316r " + values);
    // A new check table starts with fresh headings; a load collective gets its own heading once.
    supportCheckTableHeader(-1, nullptr, check, nullptr, -1);
    const size_t before = report().size();
    supportCollectiveRow(nullptr, 0, row, nullptr, collective, nullptr);
    supportCollectiveRow(nullptr, 0, row, nullptr, collective, nullptr);
    supportExtremizationRow(nullptr, 0, 5, 0, row, nullptr, e, nullptr);
    EXPECT_EQ(report().substr(before), " \316{\316R0xf00} \316bLastkollektiv 1: LK1\316r\n"
                                       "   ----   " + values + "   ----   " + values +
                                       " \316{\316R0xf00} \316bExtremierung 4: Grund\316r\n"
                                       "  \316{U26.5 34.0}min v\316\\g\316r  " + values);
}

TEST_F(SupportWriters, CollectiveModeTwoAndCombinationExtremes)
{
    setUpPoints(3, 1, PointSetup{{lineRow(0, -1, -1, 0, 0, 0, 2000)}, {7}}, detailWith({{10, 2}}));
    double row[12] = {};
    // One load collective and no extremization: its rows are listed, no combination extremes.
    supportCollectiveRow(nullptr, 0, row, nullptr, collective, nullptr);
    EXPECT_NE(report().find("Lastkollektiv 1: LK1"), std::string::npos);
    // The envelope of the point: per component the row at its minimum and at its maximum.
    PointEnvelope point(10.0);
    Result_MinMax &env = point.env;
    size_t before = report().size();
    supportCombinationExtremes(0, &env, check, nullptr);
    EXPECT_EQ(report().size(), before);
    // A second collective: neither collective nor extremization rows, but the combination
    // extremes, min then max, of the components that pass the filter (1, 5, 6, 7, 11).
    Lastkollektiv *second = New_Nachweis_Lastkollektiv(check, 0, 2, 2, "LK2");
    before = report().size();
    supportCollectiveRow(nullptr, 0, row, nullptr, second, nullptr);
    Extremierung *e = New_Nachweis_Extremierung(check, 0, 1, 1, "");
    supportExtremizationRow(nullptr, 0, 6, 1, row, nullptr, e, nullptr);
    EXPECT_EQ(report().size(), before);
    supportCombinationExtremes(0, &env, check, nullptr);
    const std::string text = report().substr(before);
    EXPECT_EQ(text.rfind(" \316{\316R0xf00} \316bExtremierung der Lastkombinationen\316r\n", 0), 0u) << text;
    std::vector<std::string> kinds;
    for (size_t at = text.find("  \316{U"); at != std::string::npos; at = text.find("  \316{U", at + 1)) {
        const size_t from = text.find('}', at) + 1;
        kinds.push_back(text.substr(from, text.find("  ", from) - from));
    }
    // u_e and u_f are fixed (no displacement rows); v_g is a spring.
    EXPECT_EQ(kinds, (std::vector<std::string>{"min v\316\\g\316r", "max v\316\\g\316r",
                                               "min ap\316\\e\316r", "max ap\316\\e\316r",
                                               "min ap\316\\f\316r", "max ap\316\\f\316r",
                                               "min am\316\\g\316r", "max am\316\\g\316r"}));
    // The minimum row of v_g: its own value -15 in the third displacement column.
    EXPECT_NE(text.find("min v\316\\g\316r      0.00    0.00  -15.00     0.00     0.00     0.00\n"),
              std::string::npos)
        << text;
}

TEST(SupportRule, LoadCaseClassOfBridgeFolders)
{
    EinwirkungsGruppe *group = Create_EinwirkungsGruppe();
    Einwirkung *action = New_Einwirkung(group, 0, 1, 0, 1, 1, "Q", 0, nullptr);
    NachweisGruppe *checks = Create_NachweisGruppe_Empty();
    auto typed = [&](int type) {
        return New_NachweisGruppe_Nachweis(checks, 0, type, type, "N", type,
                                           Create_NachweisData(type, 10, 10, nullptr));
    };
    Nachweis *untyped = New_NachweisGruppe_Nachweis(checks, 0, 1, 1, "ohne", 0, nullptr);
    struct Case {
        int folderType, subtype;
        Nachweis *check;
        int expected;
    };
    const Case cases[] = {
        {1000, 5, typed(221), 1},        {1000, 9, typed(342), 1},        {1000, 9, typed(221), 30},
        {1000, 10, typed(93), 1},        {1000, 17, typed(399), 1},       {1000, 17, typed(343), 30},
        {1000, 100000, typed(343), 1},   {1000, 100000, untyped, 30},     {1000, 100000, typed(342), 30},
        {1000, 100002, typed(343), 30},  {1000, 109, typed(221), 30},     {1000, 30, typed(221), 1},
        {1000, 12, untyped, 1},          {1000, 11, untyped, 30},         {1000, 14, typed(342), 30},
        {1000, 11, nullptr, 1},          {30, 11, typed(221), 1},
    };
    for (const Case &c : cases) {
        LastfallGruppe *folder = New_LastfallGruppe(action, c.folderType, c.subtype, 1, 1, "F", 0, nullptr, nullptr);
        EXPECT_EQ(loadCaseClass(folder, c.check), c.expected) << c.folderType << " " << c.subtype;
    }
    // The load-case kind hook: a folder of type 30 is 30, any other type 1.
    LastfallGruppe *alternative = New_LastfallGruppe(action, 30, 0, 2, 2, "A", 0, nullptr, nullptr);
    LastfallGruppe *additive = New_LastfallGruppe(action, 1, 11, 3, 3, "B", 0, nullptr, nullptr);
    EXPECT_EQ(loadCaseKindHook(alternative, untyped), 30);
    EXPECT_EQ(loadCaseKindHook(additive, untyped), 1);
    Free_NachweisGruppe(checks);
    Free_EinwirkungsGruppe(group);
}

TEST(SupportKinds, FamilyMappingDescriptorsAndDefaultRecord)
{
    resetSupportKinds();
    const APP_DetailPoint &d = supportDefaultPoint();
    EXPECT_EQ(d.index, -1);
    const int settings[18] = {1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 2, 1, 0, 0, 0};
    for (int k = 0; k < 18; ++k)
        EXPECT_EQ(d.values[k], settings[k]) << k + 1;

    struct Case {
        int kind, dumpKind, checkType, count;
        std::vector<std::pair<int, APP_DumpItem>> probes;  // (position, expected pair)
    };
    const Case cases[] = {
        {3, 6, 221, 12, {{0, {0, 0}}, {11, {0, 11}}}},
        {6, 15, 221, 24, {{11, {2, 11}}, {12, {3, 0}}}},
        {4, 7, 221, 24, {{5, {2, 5}}, {6, {3, 0}}, {12, {2, 6}}, {23, {3, 11}}}},
        {3, 8, 221, 0, {}},
        {7, 6, 9, 0, {}},
        {7, 6, 221, 37, {{12, {1, 0}}, {36, {1, 24}}}},
        {7, 14, 221, 56, {{24, {5, 0}}, {25, {12, 65536}}, {26, {5, 2}}, {27, {5, 3}}, {28, {4, 4}}, {29, {5, 5}}, {55, {5, 31}}}},
        {7, 15, 211, 24, {{23, {3, 11}}}},
    };
    for (const Case &c : cases) {
        selectSupportKind(c.kind, 2);
        int count = -1;
        const APP_DumpItem *items = nullptr;
        EXPECT_EQ(supportResultMapping(c.dumpKind, c.checkType, &count, &items), c.count ? 1 : 0);
        ASSERT_EQ(count, c.count) << c.kind << " " << c.dumpKind << " " << c.checkType;
        for (const auto &p : c.probes) {
            EXPECT_EQ(items[p.first].kind, p.second.kind) << p.first;
            EXPECT_EQ(items[p.first].index, p.second.index) << p.first;
        }
    }

    // Variant B for the listed types only (run options 0), for every type with option bit 0.
    selectSupportKind(3, 1);
    for (int t : {9, 12, 24, 25, 39, 49, 69, 99, 125, 212, 225, 903, 904, 998})
        EXPECT_TRUE(supportDescriptorIsVariantB(supportCheckTypeDescriptor(t))) << t;
    for (int t : {221, 222, 224, 211, 1, 126})
        EXPECT_FALSE(supportDescriptorIsVariantB(supportCheckTypeDescriptor(t))) << t;
    checkRunOptions = 1;
    EXPECT_TRUE(supportDescriptorIsVariantB(supportCheckTypeDescriptor(221)));
    checkRunOptions = 0;
    selectSupportKind(2, 1);

    // Point labels.
    char text[100];
    const float row[9] = {2500.0f, 1, 2, 3, 4, 5, 6, 0, 0};
    supportPointLabel(text, sizeof text, 0, 1, 7, row);
    EXPECT_STREQ(text, "Lagerlinie 7 bei s = 2.50 m");
    const float xyz[3] = {1.5f, 2.25f, 3.0f};
    const std::pair<int, const char *> labels[] = {
        {0, "Punkt 3 bei X = 1.50 m, Y = 2.25 m"},
        {1, "Punkt 3 bei X = 1.50 m, Z = 3.00 m"},
        {2, "Punkt 3 bei X = 1.50 m, Y = 2.25 m, Z = 3.00 m"}};
    for (const auto &l : labels) {
        selectSupportKind(4, l.first);
        supportPointLabel(text, sizeof text, 0, 1, 3, xyz);
        EXPECT_STREQ(text, l.second);
    }
    resetSupportKinds();
}

// ---- A whole run of kind 3 ------------------------------------------------------------------------

namespace {

// Two line-support points; point 1 has output number 5. Component c of load case lc at point p
// is 3000 + lc * 100 + p * 10 + c; the rows hold the station (i mm) and a spring of 10 i along e.
int linePoint(int i, int *key, double *values, void *)
{
    *key = 1;
    values[0] = i;
    values[1] = 10 * i;
    for (int c = 2; c < 7; ++c)
        values[c] = 0.0;
    return 1;
}
int linePair(int, int *point, int *output, void *)
{
    *point = 1;
    *output = 5;
    return 1;
}
void lineDescribe(APP_Point_Rows *out)
{
    *out = APP_Point_Rows{};
    out->memberTableSize = 1;
    out->points = 2;
    out->values = 7;
    out->assignments = 1;
    out->point = linePoint;
    out->pair = linePair;
}
const double *lineValues(int lc, int p)
{
    static double row[12];
    for (int c = 0; c < 12; ++c)
        row[c] = 3000 + (lc + 1) * 100 + p * 10 + c;
    return row;
}
int scheibe() { return 0; }

}  // namespace

TEST_F(DesignRunTest, LineSupportKindInARun)
{
    DesignRunEnvironment e;
    e.calcMode = scheibe;
    e.sources[3] = {lineDescribe, lineValues};
    setDesignRunEnvironment(e);
    startDesignRun();
    ASSERT_FALSE(designRunAborted());

    // The load collective 1.35 LF1 + 1.5 LF2 of kind 3 as a family-11 buffer (the engine keeps
    // the factors in single precision).
    APP_Result_Buffer *lk = nullptr;
    for (APP_Result_Buffer *b : appResultList)
        if (b->owner == 3 && Get_Result_LType(b->resultType) == 11)
            lk = b;
    ASSERT_NE(lk, nullptr);
    ASSERT_EQ(lk->npoint, 2);
    ASSERT_EQ(lk->ncomp, 12);
    for (int p = 0; p < 2; ++p)
        for (int c = 0; c < 12; ++c)
            EXPECT_NEAR(lk->values[size_t(p * lk->pointStride + c)],
                        1.35 * (3100 + p * 10 + c) + 1.5 * (3200 + p * 10 + c), 1e-3);

    // The check list: the point's label, bearing block, load-case table and check table with the
    // collective's row (wall mode: u_e, u_f, v_g and the force along e only).
    const std::string list = file("NWLB.PVL");
    EXPECT_NE(list.find("Lagerlinie 1 bei s = 0.00 m"), std::string::npos) << list;
    EXPECT_NE(list.find("\n#SHOWTABLE\n1 0 0\n Lagerangaben\n0 0 -1 -1\n   e-Verschiebung: "
                        "C\316\\u,e\316r = 0.01 MN/m\316/2\316r,  f-Verschiebung: ----,  "
                        "g-Verdrehung: ----\n#END_OF_TEXT\n"),
              std::string::npos)
        << list;
    EXPECT_NE(list.find("    1  3110.00 3111.00 3115.00  3116.00  3117.00  3121.00  LF1\n"), std::string::npos)
        << list;
    EXPECT_NE(list.find("\n#SHOWTABLE\n1 2 1\n Nachweis 1:  Tragfaehigkeit\n"), std::string::npos) << list;
    EXPECT_NE(list.find(" \316{\316R0xf00} \316bLastkollektiv 1: LK1\316r\n   ----    9013.50 9016.35 9027.75  9030.60  9033.45  9044.85\n"),
              std::string::npos)
        << list;
    EXPECT_EQ(list.find("Lagerlinie 0"), std::string::npos);
}

namespace {

// A point file whose rows are shorter than the kind reads them.
void shortRows(APP_Point_Rows *out)
{
    lineDescribe(out);
    out->values = 2;
}

}  // namespace

TEST_F(DesignRunTest, AnUnreadablePointFileOfTheKindAbortsTheRun)
{
    DesignRunEnvironment e;
    e.calcMode = scheibe;
    e.sources[3] = {shortRows, lineValues};
    setDesignRunEnvironment(e);
    answerBox();
    startDesignRun();
    EXPECT_TRUE(designRunAborted());
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Fehler: Fehler beim Lesen der Nachweisinformationen !!!")});
    EXPECT_EQ(Global_NachweisGruppe, checks);
    EXPECT_EQ(Get_Point_Count(), 0);
}
