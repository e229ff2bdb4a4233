// The record callbacks and the print-list tables of the area points: result maps, point label,
// component filters, table formats, the load-case table and the extreme-value rows.
#include "tqvsbnw/areatables.h"
#include "tqvsbnw/kindframe.h"
#include "tqvsbnw/tests/runfixture.h"

#include "orvoextr/extrem/appresult.h"
#include "orvoextr/extrem/appstore.h"
#include "orvoextr/extrem/nwdetail.h"
#include "orvoextr/extrem/nwlfres.h"
#include "orvoextr/extrem/nwpktsys.h"
#include "orvoextr/extrem/nwreport.h"
#include "orvoextr/extrem/tests/checkfixture.h"
#include "orvoextr/extrem/tests/checkrunfixture.h"

#include "tqvsbnw/tests/detailsettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// What a writer puts into a file.
template <class Write>
std::string written(Write write)
{
    // The stream is private to the call and disappears when it is closed, so the text has to be
    // copied out before fclose.
    FILE *f = std::tmpfile();
    write(f);
    const std::string s = contentsOf(f);
    std::fclose(f);
    return s;
}

// Copies the mapping into a vector, so the caller holds its own columns whatever is requested
// later. The expectation does not stop the test: a refused request that leaves count at 0 gives an
// empty vector, and the size checks then fail as well.
std::vector<APP_DumpItem> mapOf(int hookKind, int type)
{
    int count = 0;
    const APP_DumpItem *items = nullptr;
    EXPECT_EQ(areaResultMapping(hookKind, type, &count, &items), 1);
    return std::vector<APP_DumpItem>(items, items + count);
}

// Compares kind and index only; together they name the source of a column.
bool same(const APP_DumpItem &a, int kind, int index) { return a.kind == kind && a.index == index; }

// The stop line of a table header: the text between the "-1 -1" line and the column line.
std::string stopLine(const std::string &header)
{
    // The marker " -1 -1 " occurs in the layout line, and the line after it holds the stops. If
    // the marker is missing, find returns npos, the + 1 wraps to 0 and the first line comes back,
    // which is empty for a header starting with a newline. The comparison then fails instead of
    // reading out of range.
    const size_t head = header.find(" -1 -1 ");
    const size_t start = header.find('\n', head) + 1;
    return header.substr(start, header.find('\n', start) - start);
}

// Searches backwards from the marker to the line's start, because the layout line may begin with
// "1 1" or "2 2". With no newline before it, npos + 1 wraps to 0, the beginning of the text.
std::string headLine(const std::string &header)
{
    const size_t head = header.find(" -1 -1 ");
    const size_t start = header.rfind('\n', head) + 1;
    return header.substr(start, header.find('\n', start) - start);
}

// Builds a format record by hand, without the settings. The flag bits add up: 1 displacements, 2
// forces, 4 the label column, so 7 is the full table. The default width of 10 is the left column
// alone.
AreaTableFormat formatWith(int flags, double width = 10.0)
{
    AreaTableFormat f;
    f.point = 0;
    f.flags = flags;
    f.tableWidth = width;
    return f;
}

}  // namespace

TEST(AreaResultMapping, CountsByHookKindAndCheckType)
{
    // loadCollective is the number of columns expected for hook kind 6, envelope the number for
    // kinds 7, 14 and 15.
    struct Case {
        int type, loadCollective, envelope;
    };
    // A load collective has 18 component columns, an envelope 36 (minimum and maximum), and the
    // columns of the check type follow: 221 gives 18 + 20 = 38 and 36 + 20 = 56. Type 777 has
    // none, so 18 and 36 remain. Type 94 is the exception, with 18 behind the components in one
    // map and 23 in the other.
    const Case cases[] = {{221, 38, 56}, {224, 38, 56}, {121, 38, 56}, {222, 35, 53},
                          {211, 25, 43}, {12, 25, 43},  {225, 26, 44}, {901, 26, 44},
                          {1, 45, 63},   {2, 35, 53},   {99, 51, 69},  {92, 39, 57},
                          {94, 36, 59},  {45, 32, 50},  {777, 18, 36}};
    for (const Case &c : cases) {
        EXPECT_EQ(mapOf(6, c.type).size(), size_t(c.loadCollective)) << c.type;
        for (int hook : {7, 14, 15})
            EXPECT_EQ(mapOf(hook, c.type).size(), size_t(c.envelope)) << c.type << " " << hook;
    }
    // Types 3 and 63 depend on the hook kind too: kind 15 gives type 3 another 17 columns behind
    // the 36, kind 7 none.
    EXPECT_EQ(mapOf(15, 3).size(), 53u);
    EXPECT_EQ(mapOf(15, 63).size(), 68u);
    EXPECT_EQ(mapOf(7, 3).size(), 36u);  // only the summaries have their own maps
    EXPECT_EQ(mapOf(8, 222).size(), 21u);
    int count = -1;
    const APP_DumpItem *items = nullptr;
    // A hook kind without a map is refused with 0; the caller must look at the return value before
    // using items.
    EXPECT_EQ(areaResultMapping(9, 221, &count, &items), 0);
}

TEST(AreaResultMapping, BufferColumnsAreMinimaMaximaAndTheGoverningUtilisation)
{
    const std::vector<APP_DumpItem> lk = mapOf(6, 221);
    // Kind 0 columns carry the 18 components; the check columns behind them are kind 1 and count
    // from 0 again, so column 18 is index 0 and column 37 is index 19.
    for (int i = 0; i < 18; ++i)
        EXPECT_TRUE(same(lk[size_t(i)], 0, i)) << i;
    for (int j = 0; j < 20; ++j)
        EXPECT_TRUE(same(lk[size_t(18 + j)], 1, j)) << j;

    // Column k the minimum, k + 16 the maximum of component k; 36 the utilisation at its maximum.
    const std::vector<APP_DumpItem> m = mapOf(15, 221);
    for (int k = 0; k < 16; ++k) {
        EXPECT_TRUE(same(m[size_t(k)], 2, k)) << k;
        EXPECT_TRUE(same(m[size_t(k + 16)], 3, k)) << k;
    }
    // Components 16 and 17 do not continue the two blocks of 16 but follow them as a group of
    // their own: both minima in 32 and 33, then both maxima in 34 and 35. The formula k + 16
    // therefore holds only for k below 16.
    EXPECT_TRUE(same(m[32], 2, 16));
    EXPECT_TRUE(same(m[33], 2, 17));
    EXPECT_TRUE(same(m[34], 3, 16));
    EXPECT_TRUE(same(m[35], 3, 17));
    EXPECT_TRUE(same(m[36], 5, 0));
    EXPECT_TRUE(same(m[37], 12, 65536));
    // Columns 38 and 39 differ in kind from their neighbours but keep the running index, 2 and 3.
    // The index is the column minus 36 here, so the loop below ends with column 55, index 19.
    EXPECT_TRUE(same(m[38], 4, 2));
    EXPECT_TRUE(same(m[39], 4, 3));
    for (int j = 4; j < 20; ++j)
        EXPECT_TRUE(same(m[size_t(36 + j)], 5, j)) << j;

    // Type 222 has no columns of kind 4: index 2 and 3 are kind 5 like the rest, up to column 52,
    // the last of 53.
    const std::vector<APP_DumpItem> w = mapOf(7, 222);
    EXPECT_TRUE(same(w[36], 5, 0));
    EXPECT_TRUE(same(w[37], 12, 65536));
    for (int j = 2; j < 17; ++j)
        EXPECT_TRUE(same(w[size_t(36 + j)], 5, j)) << j;

    const std::vector<APP_DumpItem> s = mapOf(8, 221);
    for (int j = 0; j < 21; ++j)
        EXPECT_TRUE(same(s[size_t(j)], 0, j)) << j;

    // A map stays valid after further requests.
    int count = 0;
    // The raw pointer is kept on purpose instead of a copy by mapOf. If the function refilled one
    // common buffer for each request, first[36] would show a column of the type 221 or 222 map
    // requested last.
    const APP_DumpItem *first = nullptr;
    areaResultMapping(15, 221, &count, &first);
    mapOf(15, 222);
    mapOf(6, 221);
    EXPECT_TRUE(same(first[36], 5, 0));
}

TEST(AreaPointLabel, PositionNodeAndCoordinates)
{
    // Start without a point system, so that the label depends on the arguments alone. The node is
    // passed as an index from 0 and printed from 1: 4 becomes "Knoten 5". The position number 7 is
    // printed as it is.
    Free_Point_System();
    char text[80];
    const float xy[2] = {1.5f, -0.25f};
    areaPointLabel(text, sizeof text, 4, 0, 7, xy);
    EXPECT_STREQ(text, "Position 7, Knoten 5 bei x = 1.50 m, y = -0.25 m");
    // Twelve bytes hold the eleven characters of "Position 7," and the terminating zero.
    char small[12];
    areaPointLabel(small, sizeof small, 4, 0, 7, xy);
    EXPECT_STREQ(small, "Position 7,");  // cut, never beyond the buffer
}

TEST(AreaComponentFilters, ModesShowTheirComponents)
{
    // The two lists share no component and together cover 0 to 15, so each component belongs to
    // exactly one of the two modes. When a component is moved, both lists have to change.
    const std::vector<int> plate = {2, 3, 4, 9, 10, 11, 12, 13, 14, 15};
    const std::vector<int> wall = {0, 1, 5, 6, 7, 8};
    for (int c = 0; c < 16; ++c) {
        EXPECT_EQ(areaPlateFilter(c), std::count(plate.begin(), plate.end(), c) ? 1 : 0) << c;
        EXPECT_EQ(areaWallFilter(c), std::count(wall.begin(), wall.end(), c) ? 1 : 0) << c;
    }
    // From 16 on both filters let everything tested pass; those rows belong to no single component
    // block.
    for (int c : {16, 17, 40}) {
        EXPECT_EQ(areaPlateFilter(c), 1);
        EXPECT_EQ(areaWallFilter(c), 1);
    }
    // Without a callback set no filter applies, so component 0 is shown; the plate set then hides
    // it.
    setAreaTableCallbacks(nullptr);
    EXPECT_EQ(areaComponentShown(0), 1);
    const AreaTableCallbacks plateSet = areaTableCallbacksOfMode(0);
    setAreaTableCallbacks(&plateSet);
    EXPECT_EQ(areaComponentShown(0), 0);
    EXPECT_EQ(areaComponentShown(16), 1);
    // The callback set is shared by the tests, and plateSet ends with this function, so it is
    // taken out again here.
    setAreaTableCallbacks(nullptr);
}

TEST(AreaLoadCaseTable, TabStopsAndLayoutCode)
{
    // One header writer with its flags, and the two lines expected from it: the layout code and
    // the tab stops.
    struct Case {
        int (*header)(FILE *, void *);
        int flags;
        const char *head;
        const char *stops;
    };
    // Each stop stands half a character before a column group, and the last group gets none behind
    // it. The plate with labels: 5.50, then 24 + 1 for the displacements gives 30.50, + 54 gives
    // 84.50, + 9 gives 93.50. The number after "-1 -1" is the count of stops. The two leading
    // numbers are 2 when a folded row takes two lines, and the last number is 2 in the cases with
    // four stops.
    const Case cases[] = {
        {areaPlateLoadCaseHeader, 7, "1 1 -1 -1 4 0 0 0 0 0 0 0 2", " 5.50 30.50 84.50 93.50"},
        {areaPlateLoadCaseHeader, 3, "1 1 -1 -1 3 0 0 0 0 0 0 0 1", " 5.50 30.50 84.50"},
        {areaPlateLoadCaseHeader, 1, "1 1 -1 -1 1 0 0 0 0 0 0 0 1", " 5.50"},
        {areaPlateLoadCaseHeader, 5, "1 1 -1 -1 2 0 0 0 0 0 0 0 1", " 5.50 30.50"},
        {areaWallLoadCaseHeader, 3, "1 1 -1 -1 2 0 0 0 0 0 0 0 1", " 5.50 30.50"},
        // Folded plate: forces only are three groups (27, 54, 9), both blocks two lines.
        {areaFoldedLoadCaseHeader, 6, "1 1 -1 -1 4 0 0 0 0 0 0 0 2", " 5.50 33.50 87.50 96.50"},
        {areaFoldedLoadCaseHeader, 3, "2 2 -1 -1 3 0 0 0 0 0 0 0 1", " 5.50 30.50 57.50"},
        {areaFoldedLoadCaseHeader, 1, "1 1 -1 -1 1 0 0 0 0 0 0 0 1", " 5.50"},
    };
    for (const Case &c : cases) {
        AreaTableFormat f = formatWith(c.flags);
        const std::string h = written([&](FILE *file) { EXPECT_EQ(c.header(file, &f), 1); });
        EXPECT_EQ(headLine(h), c.head) << c.flags;
        EXPECT_EQ(stopLine(h), c.stops) << c.flags;
    }
}

TEST(AreaLoadCaseTable, WallHeaderAndRowsByteExact)
{
    AreaTableFormat f = formatWith(AREA_TABLE_DISPLACEMENTS | AREA_TABLE_LABELS);
    EXPECT_EQ(written([&](FILE *file) { areaWallLoadCaseHeader(file, &f); }),
              "\n#SHOWTABLE\n1 0 0\n Lastfallergebnisse\n1 1 -1 -1 2 0 0 0 0 0 0 0 1\n 5.50 30.50\n"
              "   Nr     u\316\\x\316r      u\316\\y\316r      v\316\\z\316r    Bezeichnung\n"
              "          mm      mm       \211  \n");

    // The wall takes components 0, 1 and 5 as displacements and 6 to 8 as forces. The nines stand
    // in the components it must skip, so a wrong index shows up in the text.
    double values[18] = {1.5, -2.25, 9, 9, 9, 0.5, 10, 20, 30};
    Lastfall_Result_Row row;
    row.values = values;
    row.count = 1;
    EXPECT_EQ(written([&](FILE *file) { areaWallLoadCaseRow(file, &f, 3, "Eigengewicht", &row); }),
              "    3     1.50   -2.25    0.50  Eigengewicht\n");
    // With an empty label the line ends right after the last value, without trailing blanks.
    EXPECT_EQ(written([&](FILE *file) { areaWallLoadCaseRow(file, &f, 12, "", &row); }),
              "   12     1.50   -2.25    0.50\n");
    // Without the label flag the text passed in is ignored. The force columns are 9 characters
    // wide, the displacement columns 8.
    f.flags = AREA_TABLE_FORCES;
    EXPECT_EQ(written([&](FILE *file) { areaWallLoadCaseRow(file, &f, 3, "Eigengewicht", &row); }),
              "    3     10.00    20.00    30.00\n");

    // The two-line folded row continues below the number column.
    f.flags = AREA_TABLE_DISPLACEMENTS | AREA_TABLE_FORCES;
    // Each value equals its component number, so the printed line shows the order directly.
    // Component 15 comes before 14, below 12 and 13, and 16 and 17 are not printed.
    double all[18];
    for (int i = 0; i < 18; ++i)
        all[i] = i;
    row.values = all;
    EXPECT_EQ(written([&](FILE *file) { areaFoldedLoadCaseRow(file, &f, 1, nullptr, &row); }),
              "    1     0.00    1.00    2.00     6.00     7.00     8.00    12.00    13.00\n"
              "          3.00    4.00    5.00     9.00    10.00    11.00    15.00    14.00\n");

    // The plate's bearing stress is sigma_bz (0xCC of the print font), in kN/m2.
    f.flags = AREA_TABLE_FORCES;
    const std::string plate = written([&](FILE *file) { areaPlateLoadCaseHeader(file, &f); });
    EXPECT_NE(plate.find("  \314\316\\bz\316r  "), std::string::npos) << plate;
    EXPECT_NE(plate.find("kN/m\316/2\316r"), std::string::npos) << plate;

    // No flags: nothing; no file or format: 0.
    f.flags = 0;
    // Flags of 0 count as success with empty output, whereas a missing file or format returns 0.
    EXPECT_EQ(written([&](FILE *file) { EXPECT_EQ(areaWallLoadCaseRow(file, &f, 1, "x", &row), 1); }), "");
    EXPECT_EQ(areaWallLoadCaseHeader(nullptr, &f), 0);
    EXPECT_EQ(written([&](FILE *file) { EXPECT_EQ(areaPlateLoadCaseHeader(file, nullptr), 0); }), "");
}

TEST(AreaExtremeTable, HeaderStopsAndLayoutCode)
{
    // Plate with both blocks: left width 10, groups 24, 54, 9; table width 97.
    AreaTableFormat f = formatWith(3, 97.0);
    // Stops as in the load-case table but from a left column of 10: 9.50, + 25 = 34.50, + 54 =
    // 88.50. The find result of 0 means that the text begins with this heading.
    std::string h = written([&](FILE *file) { areaPlateExtremeHeader(file, 0, &f); });
    EXPECT_EQ(h.find("\n#SHOWTABLE\n0 1 1\n \316b\316_Ergebnisse der Lastkombinationen\316r\n Unterstrichen: der Wert, dessen min/max die Zeile angibt\n1 1 -1 -1"), 0u);
    EXPECT_EQ(headLine(h), "1 1 -1 -1 3 0 0 0 0 0 0 0 1");
    EXPECT_EQ(stopLine(h), " 9.50 34.50 88.50");
    EXPECT_NE(h.find("\n   \316bTyp\316r        u\316\\z\316r  "), std::string::npos);
    EXPECT_EQ(h.find("Faktorisierung"), std::string::npos);

    // Extended: the label column, the record's width decides the code.
    f = formatWith(7, 130.0);
    // The label column opens one more stop behind the last 9 characters, 88.50 + 9 = 97.50.
    h = written([&](FILE *file) { areaPlateExtremeHeader(file, 0, &f); });
    EXPECT_EQ(headLine(h), "1 1 -1 -1 4 0 0 0 0 0 0 0 2");
    EXPECT_EQ(stopLine(h), " 9.50 34.50 88.50 97.50");
    EXPECT_NE(h.find("  Faktorisierung\n          "), std::string::npos);

    // Folded one line, forces only: the last edge 9.5 + 90 = 99.5 stays below 106.
    f = formatWith(2, 100.0);
    h = written([&](FILE *file) { areaFoldedExtremeHeader(file, 0, &f); });
    EXPECT_EQ(headLine(h), "1 1 -1 -1 3 0 0 0 0 0 0 0 1");
    EXPECT_EQ(stopLine(h), " 9.50 37.50 91.50");
    // Folded two lines.
    f = formatWith(3, 79.0);
    // On two lines the groups are 24, 27 and 18 wide: 10 + 24 + 27 + 18 = 79. The stops follow as
    // 9.50, 34.50 and 61.50, and the last group again has none behind it.
    h = written([&](FILE *file) { areaFolded2ExtremeHeader(file, 0, &f); });
    EXPECT_EQ(headLine(h), "2 2 -1 -1 3 0 0 0 0 0 0 0 1");
    EXPECT_EQ(stopLine(h), " 9.50 34.50 61.50");
}

TEST(AreaExtremeTable, UnderlineMarksAtTheirColumns)
{
    // The two integers are the component the row belongs to and the side, 1 for its maximum and 0
    // for its minimum.
    typedef int (*Row)(FILE *, const AreaTableFormat *, int, int, const double *, const ExtrInfo_Entry *);
    struct Case {
        Row row;
        int flags, component;
        const char *mark;
    };
    // A mark runs from half a character inside the column to its right edge. Plate with both
    // blocks, component 15: 10 + 24 + 5 * 9 = 79, so 79.5 to 88.0. Component 14 is the column
    // after it, 88.5 to 97.0. Without displacements both move left by 24, to 55.5 and 64.5.
    const Case cases[] = {
        {areaPlateExtremeRow, 3, 15, "\316{U79.5 88.0}"},
        {areaPlateExtremeRow, 3, 14, "\316{U88.5 97.0}"},
        {areaPlateExtremeRow, 2, 15, "\316{U55.5 64.0}"},
        {areaPlateExtremeRow, 2, 14, "\316{U64.5 73.0}"},
        {areaWallExtremeRow, 3, 5, "\316{U26.5 34.0}"},
        {areaFoldedExtremeRow, 3, 15, "\316{U130.5 139.0}"},
        {areaFoldedExtremeRow, 3, 14, "\316{U139.5 148.0}"},
        {areaFoldedExtremeRow, 2, 15, "\316{U82.5 91.0}"},
        {areaFoldedExtremeRow, 2, 14, "\316{U91.5 100.0}"},
        {areaFolded2ExtremeRow, 3, 13, "\316{U70.5 79.0}"},  // first line, q_y
        {areaPlateExtremeRow, 3, 0, ""},                     // not shown: no mark
        {areaWallExtremeRow, 1, 6, ""},                      // block off: no mark
    };
    double values[18] = {};
    for (const Case &c : cases) {
        AreaTableFormat f = formatWith(c.flags);
        const std::string row = written([&](FILE *file) { c.row(file, &f, c.component, 1, values, nullptr); });
        // The compared length covers the two blanks, the mark and "max". With an empty mark the
        // prefix is "  max", so an unexpected mark fails here too.
        EXPECT_EQ(row.substr(0, 2 + std::string(c.mark).size() + 3), std::string("  ") + c.mark + "max")
            << c.component;
    }
}

// A two-line row of the folded plate: the second line's values stand below the first line's,
// from the end of the 10 characters of the "Typ" column as the header's lines (they began 4
// characters further right, through the column rules), and a component of the second line (v_y,
// its second column: 10 + 8 = 18) is underlined on that line, not under u_y above it.
TEST(AreaExtremeTable, TwoLineRowKeepsItsColumnsAndUnderlinesItsOwnLine)
{
    AreaTableFormat f = formatWith(3);
    double values[18];
    for (int i = 0; i < 18; ++i)
        values[i] = i;
    // The mark takes no print columns: 12 blanks follow it where an unmarked second line has 14 in
    // all, and the values stay aligned.
    EXPECT_EQ(written([&](FILE *file) { areaFolded2ExtremeRow(file, &f, 4, 1, values, nullptr); }),
              "  max v\316\\y\316r      0.00    1.00    2.00     6.00     7.00     8.00    12.00    13.00\n"
              "  \316{U18.5 26.0}            3.00    4.00    5.00     9.00    10.00    11.00    15.00    14.00\n");
    // Component 13 is the last column of the first line, so its mark stands before "min" and the
    // second line carries none.
    EXPECT_EQ(written([&](FILE *file) { areaFolded2ExtremeRow(file, &f, 13, 0, values, nullptr); }),
              "  \316{U70.5 79.0}min q\316\\y\316r      0.00    1.00    2.00     6.00     7.00     8.00    12.00    13.00\n"
              "              3.00    4.00    5.00     9.00    10.00    11.00    15.00    14.00\n");
}

TEST(AreaExtremeTable, RowByteExact)
{
    AreaTableFormat f = formatWith(3);
    double values[18] = {};
    values[0] = 0.5;    // u_x
    values[1] = -1.25;  // u_y
    values[5] = 2.0;    // v_z
    values[6] = -100.0;
    values[7] = 12.5;
    values[8] = 3.0;
    // Component 7 is the second force column: 10 + 24 + 9 = 43, so the mark runs from 43.5 to
    // 52.0, under the 12.50.
    EXPECT_EQ(written([&](FILE *file) { areaWallExtremeRow(file, &f, 7, 0, values, nullptr); }),
              "  \316{U43.5 52.0}min n\316\\yy\316r     0.50   -1.25    2.00  -100.00    12.50     3.00\n");
    // Component 16 has no column in the row: "----" replaces min or max and the name, and nothing
    // is underlined although the side is passed as 1.
    EXPECT_EQ(written([&](FILE *file) { areaWallExtremeRow(file, &f, 16, 1, values, nullptr); }),
              "   ----       0.50   -1.25    2.00  -100.00    12.50     3.00\n");
}

// Fixture for tests that go through the settings and the detail file. Detail points, report state,
// callback set and the extended-output count outlive a test, so they are reset both before and
// after it.
class AreaTablePoint : public CheckRunTest {
protected:
    void SetUp() override
    {
        CheckRunTest::SetUp();
        Reset_DetailPoints();
        Reset_NW_Report_State();
        setAreaTableCallbacks(nullptr);
        checkExtendedOutputPoints = 0;
    }
    void TearDown() override
    {
        // The own state is reset before the base class tears down its run, the reverse of SetUp.
        setAreaTableCallbacks(nullptr);
        checkExtendedOutputPoints = 0;
        Reset_NW_Report_State();
        Reset_DetailPoints();
        CheckRunTest::TearDown();
    }
    // Pairs of setting number and value. A setting left out counts as off; the tests below switch
    // 6 or 8 off in this way.
    void settings(std::initializer_list<std::pair<int, int>> values)
    {
        setDefaultDetailSettings(values);
    }
};

TEST_F(AreaTablePoint, FormatFromSettingsByMode)
{
    struct Case {
        int mode;  // 0 plate, 1 in-plane, 2 folded
        bool displacements, forces;
        int flags;
        double width;
        AreaExtremeRowWriter row;
    };
    // Widths are the left 10 plus the groups: folded displacements 10 + 48 = 58, forces 10 + 90 =
    // 100. Both blocks together switch to the two-line writer with 79 instead of a line of 148.
    // With no block there is no row writer, only the 10 of the left column.
    const Case cases[] = {
        {2, true, false, 1, 58.0, areaFoldedExtremeRow},
        {2, false, true, 2, 100.0, areaFoldedExtremeRow},
        {2, true, true, 3, 79.0, areaFolded2ExtremeRow},
        {0, true, true, 3, 97.0, areaPlateExtremeRow},
        {0, false, true, 2, 73.0, areaPlateExtremeRow},
        {1, true, true, 3, 61.0, areaWallExtremeRow},
        {1, true, false, 1, 34.0, areaWallExtremeRow},
        {2, false, false, 0, 10.0, nullptr},
    };
    for (const Case &c : cases) {
        settings({{6, 1}, {7, c.displacements}, {8, c.forces}, {10, 2}});
        const AreaTableCallbacks set = areaTableCallbacksOfMode(c.mode);
        setAreaTableCallbacks(&set);
        // A new record for each case: one already filled for point 0 would be kept, and the
        // settings of this case would not be read.
        AreaTableFormat f;
        readAreaTableFormat(0, &f);
        EXPECT_EQ(f.flags, c.flags) << c.mode << c.displacements << c.forces;
        EXPECT_DOUBLE_EQ(f.tableWidth, c.width) << c.mode << c.displacements << c.forces;
        EXPECT_EQ(f.row, c.row) << c.mode << c.displacements << c.forces;
        EXPECT_EQ(f.tableMode, 2);
    }

    // Setting 6 off: no tables.
    settings({{7, 1}, {8, 1}});
    AreaTableFormat f;
    readAreaTableFormat(0, &f);
    EXPECT_EQ(f.flags, 0);

    // The extended table only when the run has points with extended output.
    setAreaTableCallbacks(nullptr);
    settings({{6, 1}, {7, 1}, {9, 1}});
    // Emptied before each further read for the same reason; otherwise the flags of the previous
    // read would still stand there.
    f = AreaTableFormat{};
    readAreaTableFormat(0, &f);
    EXPECT_EQ(f.flags, 1);
    checkExtendedOutputPoints = 1;
    f = AreaTableFormat{};
    readAreaTableFormat(0, &f);
    EXPECT_EQ(f.flags, 5);
    EXPECT_DOUBLE_EQ(f.tableWidth, 130.0);
    EXPECT_DOUBLE_EQ(f.labelStart, 70.0);
    EXPECT_DOUBLE_EQ(f.labelWidth, 116.0);

    // A record of the same point is kept as it is.
    f.flags = 99;
    readAreaTableFormat(0, &f);
    EXPECT_EQ(f.flags, 99);
}

TEST_F(AreaTablePoint, ExtremeRowsOfAPoint)
{
    settings({{6, 1}, {7, 1}, {8, 1}});
    const AreaTableCallbacks plate = areaTableCallbacksOfMode(0);
    setAreaTableCallbacks(&plate);
    double values[18] = {};
    // Without the detail file nothing is written.
    EXPECT_EQ(writeAreaExtremeRow(0, 9, 1, values, nullptr, nullptr), 0);

    // Opened for reading too, because the rows are read back through the same stream.
    ASSERT_NE(Open_NWDP_File("w+"), nullptr);
    EXPECT_EQ(writeAreaExtremeRow(0, 15, 1, values, "Extremierung 2: Schnee", nullptr), 1);
    EXPECT_EQ(writeAreaExtremeRow(0, 15, 0, values, nullptr, nullptr), 0);  // never the minimum of q_1
    EXPECT_EQ(writeAreaExtremeRow(0, 0, 1, values, nullptr, nullptr), 0);   // u_x hidden in plate
    EXPECT_EQ(writeAreaExtremeRow(0, 2, 0, values, "", nullptr), 1);
    FILE *file = Get_NWDP_File();
    const std::string s = contentsOf(file);
    // After reading, a stream opened for update needs a positioning call before the next write;
    // the end is chosen so that later rows are appended.
    std::fseek(file, 0, SEEK_END);
    // The heading precedes its first row. The mark 79.5 to 88.0 shows that the format came from
    // the settings, with both blocks on.
    EXPECT_EQ(s.find(" \316{\316R0xf00} \316bExtremierung 2: Schnee\316r\n  \316{U79.5 88.0}max q\316\\1\316r "), 0u);
    EXPECT_NE(s.find("\n  \316{U10.5 18.0}min u\316\\z\316r "), std::string::npos);
    EXPECT_EQ(s.find("Extremierung", s.find("Extremierung") + 1), std::string::npos);  // an empty heading writes nothing

    // Forces off: the force components and q_1 write nothing.
    settings({{6, 1}, {7, 1}});
    setAreaTableCallbacks(&plate);
    EXPECT_EQ(writeAreaExtremeRow(0, 9, 1, values, nullptr, nullptr), 0);
    EXPECT_EQ(writeAreaExtremeRow(0, 15, 1, values, nullptr, nullptr), 0);
    // Component 3 is a displacement and stays on with setting 7.
    EXPECT_EQ(writeAreaExtremeRow(0, 3, 1, values, nullptr, nullptr), 1);
}

TEST_F(AreaTablePoint, NodeDataAndMessage)
{
    // The call returns 0 and still fills the addresses, so its return value is no sign of missing
    // data here.
    void *r[3] = {};
    EXPECT_EQ(areaNodeData(3, &r[0], &r[1], &r[2]), 0);
    EXPECT_NE(r[0], nullptr);
    EXPECT_NE(r[0], r[1]);
    const float xy[2] = {2.0f, 3.5f};
    // The message prints the node as passed, 4, not raised by one as in the point label. It stands
    // behind the caller's number, text and second number, followed by the coordinates with two
    // decimals.
    EXPECT_EQ(areaPointMessage(4, xy, 0x03000080, 11, "Knoten frei", 12), 1);
    EXPECT_NE(file("nw.erf").find("6997"), std::string::npos);
    EXPECT_NE(file("nw.erf").find("11 Knoten frei 12 4 2.00 3.50 3"), std::string::npos);
}

// The load-case table of a point from the kind's first result source: two load cases of the
// action G at two points, value 100 l + 10 p + c for load case l, point p, component c.
class AreaLoadCaseTableOfPoint : public DesignRunTest {
protected:
    void TearDown() override
    {
        // The table variant is shared state and the test leaves it at 0, so 2 is put back here.
        setAreaTableVariant(2);
        DesignRunTest::TearDown();
    }
};

TEST_F(AreaLoadCaseTableOfPoint, GroupedByActionFromTheKindSource)
{
    APP_Result_Buffer *b = Create_APP_Result_Buffer(1, 2, 2, 0, 0, 18, 2);
    ASSERT_NE(b, nullptr);
    b->layerIds = {1, 2};
    for (int l = 0; l < 2; ++l)
        for (int p = 0; p < 2; ++p)
            for (int c = 0; c < 18; ++c)
                b->values[size_t(l * b->layerStride + p * b->pointStride + c)] = 100 * l + 10 * p + c;
    // A reference, not a copy: the table writer looks up the source of the kind itself and must
    // find the set opened here.
    Lastfall_Result_Set &set = kindResultSource(0);
    ASSERT_EQ(Open_Lastfall_Result_Set_Memory(b, &set), 1);
    ASSERT_EQ(Read_Lastfall_Result_Block_Memory(18, 0, 2, &set), 1);

    setAreaTableVariant(1);
    // Point 1 in the wall variant shows components 0, 1 and 5, hence 10, 11 and 15 for the first
    // load case and 100 more for the second. Both belong to one action, so its heading appears
    // once.
    EXPECT_EQ(written([](FILE *f) { EXPECT_EQ(writeAreaLoadCaseTable(f, 1, AREA_TABLE_DISPLACEMENTS | AREA_TABLE_LABELS), 1); }),
              "\n#SHOWTABLE\n1 0 0\n Lastfallergebnisse\n1 1 -1 -1 2 0 0 0 0 0 0 0 1\n 5.50 30.50\n"
              "   Nr     u\316\\x\316r      u\316\\y\316r      v\316\\z\316r    Bezeichnung\n"
              "          mm      mm       \211  \n"
              " \316{\316R0xf00} \316bEinwirkung 1: G\316r\n"
              "    1    10.00   11.00   15.00  LF1\n"
              "    2   110.00  111.00  115.00  LF2\n"
              "#END_OF_TEXT\n");

    // The plate variant shows u_z, v_x, v_y of the same rows.
    setAreaTableVariant(0);
    const std::string plate = written([](FILE *f) { writeAreaLoadCaseTable(f, 0, AREA_TABLE_DISPLACEMENTS); });
    EXPECT_NE(plate.find("\n    1     2.00    3.00    4.00\n    2   102.00  103.00  104.00\n"), std::string::npos);

    // Unlike the single row writers, the whole table returns 0 when no block is chosen, and it
    // writes no header either.
    EXPECT_EQ(written([](FILE *f) { EXPECT_EQ(writeAreaLoadCaseTable(f, 0, 0), 0); }), "");

    // The value readers of the descriptors find a load case by its number.
    Result_Values v{};
    // The 2 is the load case number from layerIds, stored as layer 1; the point is 1. So the
    // values run from 100 + 10 + 0 = 110 to 100 + 10 + 17 = 127.
    ASSERT_EQ(areaLoadCaseValues(2, 0, 1, nullptr, &v), 1);
    EXPECT_EQ(v.rows, 1);
    EXPECT_EQ(v.components, 18);
    EXPECT_DOUBLE_EQ(v.values[0], 110.0);
    EXPECT_DOUBLE_EQ(v.values[17], 127.0);
    EXPECT_EQ(areaLoadCaseValues(7, 0, 1, nullptr, &v), 0);  // no such load case
    // Once the source is closed the table has no rows to take, and it returns 0 before writing
    // anything.
    closeResultSource(&set);
    EXPECT_EQ(written([](FILE *f) { EXPECT_EQ(writeAreaLoadCaseTable(f, 0, 1), 0); }), "");
}
