// The earth-pressure ordinate table: rows and joints, the columns of the kinds and switches, units,
// keys and footnotes, legend and literature, extra columns, and the forces below the table.
#include "geo/erdordinates.h"

#include "geo/depthdiagram.h"
#include "geo/erddruck.h"
#include "geo/tests/depthtestsupport.h"
#include "mutools/mupvlwrt.h"
#include "mutools/mutra.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

namespace {

// Sections of the ordinates, owned.
struct Sections {
    std::vector<DEPTH_SECTION> s;
    explicit Sections(int n) : s(static_cast<size_t>(n)) { initDepthSections(n, s.data()); }
    ~Sections()
    {
        for (DEPTH_SECTION &x : s)
            freeDepthSection(&x);
    }
    DEPTH_SECTION &operator[](int i) { return s[static_cast<size_t>(i)]; }
    int count() const { return static_cast<int>(s.size()); }
};

// Two sections 0-2 m and 2-4 m: eh 0 -> 10 -> 20, ev 0 -> 5 -> 10, soil value (with and without
// slope) 0 -> 38 -> 76, kghCal = kgh = 0.263, no cohesion.
struct TwoSections : Sections {
    TwoSections() : Sections(2)
    {
        const double z[3] = {0, 2, 4}, eh[3] = {0, 10, 20}, ev[3] = {0, 5, 10}, soil[3] = {0, 38, 76};
        for (int i = 0; i < 2; ++i) {
            DEPTH_SECTION &x = (*this)[i];
            x.zTop = z[i];
            x.zBottom = z[i + 1];
            x.ehTop = eh[i];
            x.ehBottom = eh[i + 1];
            x.evTop = ev[i];
            x.evBottom = ev[i + 1];
            x.soilValueTop = x.soilValueSlopeTop = soil[i];
            x.soilValueBottom = x.soilValueSlopeBottom = soil[i + 1];
            x.kghCal = x.kgh = 0.263;
            x.cohesion = 0.0;
        }
    }
};

struct Problem {
    ERDDRUCK r;
    Problem() { Init_Erddruck(&r, 0, 0, 0, nullptr); }
    ~Problem() { Free_Erddruck(&r); }
};

std::string print(Sections &s, int kind, unsigned low = 0, unsigned high = 0, char side = 'a',
                  const ERDDRUCK_RAUM *spatial = nullptr, double referenceDepth = 0.0,
                  int extraCount = 0, const PvlTabellenSpalte *extra = nullptr,
                  double activeShare = 1.0)
{
    Problem p;
    p.r.activeShare = activeShare;
    return captured([&](FILE *f) {
        Print_Erddruck_Ordinates_Ex(f, side, &p.r, spatial, s.count(), s.s.data(), referenceDepth,
                                    extraCount, extra, kind, low, high);
    });
}

// The first table with its rows split into cells.
struct Table : PrintedTable {
    std::vector<std::vector<std::string>> rows;
};

Table tableOf(const std::string &text)
{
    Table t;
    static_cast<PrintedTable &>(t) = firstTable(text);
    for (const std::string &line : t.PrintedTable::rows) {
        std::istringstream cells(line);
        std::vector<std::string> row;
        for (std::string cell; cells >> cell;)
            row.push_back(cell);
        t.rows.push_back(row);
    }
    return t;
}

// Whether the headings line holds the headings in this order.
::testing::AssertionResult headingsInOrder(const Table &t, const std::vector<std::string> &expected)
{
    size_t at = 0;
    for (const std::string &h : expected) {
        const size_t found = t.headings.find(h, at);
        if (found == std::string::npos)
            return ::testing::AssertionFailure() << "heading \"" << h << "\" missing in \""
                                                 << t.headings << "\"";
        at = found + h.size();
    }
    return ::testing::AssertionSuccess();
}

std::vector<std::string> column(const Table &t, size_t c)
{
    std::vector<std::string> values;
    for (const auto &row : t.rows)
        values.push_back(c < row.size() ? row[c] : "");
    return values;
}

using Cells = std::vector<std::string>;

// Whether the text holds the pieces in this order.
::testing::AssertionResult containsInOrder(const std::string &text,
                                           const std::vector<std::string> &pieces)
{
    size_t at = 0;
    for (const std::string &piece : pieces) {
        const size_t found = text.find(piece, at);
        if (found == std::string::npos)
            return ::testing::AssertionFailure() << "missing: \"" << piece << "\"\n" << text;
        at = found + piece.size();
    }
    return ::testing::AssertionSuccess();
}

const std::string EH = "e\316\\ah\316r", EV = "e\316\\av\316r", ERES = "e\316\\ares\316r";
const std::string SOIL = "\262(\300\316/.\316rh)", KAGH = "K\316\\agh\316r";

// The example by hand: H = 2 (0 + 10) / 2 + 2 (10 + 20) / 2 = 40 kN/m, V = 20 kN/m,
// E = sqrt(40^2 + 20^2) = 44.72 kN/m; zH = (10 * 4/3 + 30 * (2 + 2 * 50 / 90)) / 40 = 2.67 m;
// e res at 2 m = sqrt(10^2 + 5^2) = 11.18, at 4 m 22.36.
TEST(ErdOrdinates, ColumnsRowsAndForcesOfTheExample)
{
    TwoSections s;
    const std::string text = print(s, 0);
    const Table t = tableOf(text);
    ASSERT_EQ(t.columns, 6);
    EXPECT_TRUE(headingsInOrder(t, {"z", SOIL, KAGH, EH, EV, ERES}));
    EXPECT_EQ(t.units.find("\316r    m   \316r  kN/m\375 \316r   -   \316r  kN/m\375  "), 1u) << t.units;
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.rows[0], (Cells{"0.00", "0.00", "0.263", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(t.rows[1], (Cells{"2.00", "38.00", "0.263", "10.00", "5.00", "11.18"}));
    EXPECT_EQ(t.rows[2], (Cells{"4.00", "76.00", "0.263", "20.00", "10.00", "22.36"}));
    EXPECT_EQ(t.headings.find("c\316\\cal"), std::string::npos);
    EXPECT_EQ(t.headings.find("min"), std::string::npos);
    EXPECT_TRUE(holdsInOrder(text, {
        "#END_OF_TEXT", "#SHOWPARA", "0x40", "3", "0x0 3", "2 4", "2 32", "2 34", "-1",
        " \316tHorizontaler Anteil der Erddruckkraft\316tE\316\\h\316r\316t= 40.00 kN/m",
        " \316tVertikaler Anteil der Erddruckkraft\316tE\316\\v\316r\316t= 20.00 kN/m",
        " \316tErddruckkraft\316tE\316t= 44.72 kN/m",
        " \316tAngriffspunkt der Erddruckkraft\316tz\316\\E\316r\316t= 2.67 m"}));

    // A jump of the horizontal ordinate at 2 m: the joint gets two rows.
    s[1].ehTop = 12.0;
    EXPECT_EQ(column(tableOf(print(s, 0)), 0), (Cells{"0.00", "2.00", "2.00", "4.00"}));
    s[1].ehTop = 10.0;

    // e res off: plain force texts, narrower tabs, no resultant line.
    const std::string plain = print(s, 0, ERDORD_ERES_OFF);
    EXPECT_TRUE(holdsInOrder(plain, {"2 4", "2 28", "2 30", "-1",
                                     " \316tHorizontale Erddruckkraft\316tE\316\\h\316r\316t= 40.00 kN/m",
                                     " \316tVertikale Erddruckkraft\316tE\316\\v\316r\316t= 20.00 kN/m",
                                     " \316tAngriffspunkt der Erddruckkraft*"}));
    EXPECT_EQ(plain.find("\316tErddruckkraft"), std::string::npos);
    EXPECT_EQ(tableOf(plain).columns, 5);

    // Forces off: the table alone.
    EXPECT_EQ(print(s, 0, ERDORD_FORCES_OFF).find("Erddruckkraft"), std::string::npos);
}

// Water over 0-2 m, 0 -> 10 kN/m2: W = 10 kN/m at 2/3 of the depth, 1.33 m.
TEST(ErdOrdinates, WaterPressure)
{
    Sections s(1);
    s[0].zBottom = 2.0;
    s[0].ewBottom = 10.0;
    s[0].soilValueBottom = s[0].soilValueSlopeBottom = 20.0;
    const std::string text = print(s, 3);
    const Table t = tableOf(text);
    ASSERT_EQ(t.columns, 2);
    EXPECT_TRUE(headingsInOrder(t, {"z", "e\316\\aw\316r"}));
    EXPECT_EQ(t.rows[1], (Cells{"2.00", "10.00"}));
    EXPECT_TRUE(holdsInOrder(text, {"2 4", "2 28", "2 30",
                                    " \316tHorizontale Wasserdruckkraft\316tE\316\\h\316r\316t= 10.00 kN/m",
                                    " \316tAngriffspunkt der Wasserdruckkraft\316tz\316\\E\316r\316t= 1.33 m"}));
    const Table withSoil = tableOf(print(s, 3, ERDORD_SOIL_ON));
    EXPECT_TRUE(headingsInOrder(withSoil, {"z", "\262(\300\316\\w\316r\316/.\316rh)", "e\316\\aw\316r"}));
}

TEST(ErdOrdinates, SwitchesKindsAndSides)
{
    TwoSections s;
    // 0x100000 alone: every other kind-0 default stays (soil value, coefficient, e v, e res, z).
    const Table one = tableOf(print(s, 0, ERDORD_EH_ON));
    EXPECT_EQ(one.columns, 6);
    EXPECT_TRUE(headingsInOrder(one, {"z", SOIL, KAGH, EH, EV, ERES}));

    // Kind 7: the ordinates are differences.
    EXPECT_TRUE(headingsInOrder(tableOf(print(s, 7)),
                                {"\243" + EH, "\243" + EV, "\243" + ERES}));

    // No cohesion anywhere: neither c cal nor K ch, whatever the switches.
    const Table noCohesion = tableOf(print(s, 5, ERDORD_CCAL_ON | ERDORD_KCH_ON));
    EXPECT_EQ(noCohesion.headings.find("c\316\\cal"), std::string::npos);
    EXPECT_EQ(noCohesion.headings.find("ch\316r"), std::string::npos);
    // With a cohesion in the second section: c cal (no value in the first) and K ch.
    s[1].cohesion = 5.0;
    s[1].kch = 1.1;
    const Table cohesion = tableOf(print(s, 0));
    EXPECT_TRUE(headingsInOrder(cohesion, {KAGH, "c\316\\cal\316r", "K\316\\ach\316r", EH}));
        // (the joint row at 2 m is the bottom of the first section)
    EXPECT_EQ(column(cohesion, 3), (Cells{"---", "---", "5.00"}));
    EXPECT_EQ(column(cohesion, 4), (Cells{"---", "---", "1.100"}));
    s[1].cohesion = 0.0;

    // Passive side with the delta column: -|delta|; delta0 only below a share of 1.
    s[0].delta = s[1].delta = 20.0;
    s[0].delta0 = s[1].delta0 = 5.0;
    const Table passive = tableOf(print(s, 0, 0, ERDORD_DELTA | ERDORD_DELTA0_ON, 'p'));
    EXPECT_TRUE(headingsInOrder(passive, {"e\316\\ph\316r", "\275\316\\p\316r", "e\316\\pv\316r"}));
    EXPECT_EQ(passive.headings.find("\275\316\\0"), std::string::npos);
    EXPECT_EQ(column(passive, 4), (Cells{"-20.00", "-20.00", "-20.00"}));
    const Table mixed = tableOf(print(s, 0, 0, ERDORD_DELTA | ERDORD_DELTA0_ON, 'a', nullptr, 0.0,
                                      0, nullptr, 0.5));
    EXPECT_TRUE(headingsInOrder(mixed, {EH, "\275\316\\a\316r", "\275\316\\0\316r", EV}));
    EXPECT_EQ(column(mixed, 4), (Cells{"20.00", "20.00", "20.00"}));
    // Without e v neither angle.
    EXPECT_EQ(tableOf(print(s, 0, ERDORD_EV_OFF, ERDORD_DELTA)).headings.find("\275"), std::string::npos);

    // The reference depth shifts the z column, not the depth of the force.
    const std::string shifted = print(s, 0, 0, 0, 'a', nullptr, 1.0);
    EXPECT_EQ(column(tableOf(shifted), 0), (Cells{"-1.00", "1.00", "3.00"}));
    EXPECT_NE(shifted.find("z\316\\E\316r\316t= 2.67 m"), std::string::npos);

    // A section 0.0004 m thick prints no row; nothing at all without rows or sections.
    Sections thin(1);
    thin[0].zTop = 1.0;
    thin[0].zBottom = 1.0004;
    EXPECT_EQ(print(thin, 0), "");
    EXPECT_EQ(captured([](FILE *f) {
                  Print_Erddruck_Ordinates_Ex(f, 'a', nullptr, nullptr, 2, nullptr, 0, 0, nullptr, 0, 0, 0);
              }),
              "");
    EXPECT_EQ(captured([&](FILE *f) {
                  Print_Erddruck_Ordinates_Ex(f, 'a', nullptr, nullptr, 0, s.s.data(), 0, 0, nullptr, 0, 0, 0);
              }),
              "");
}

// Spacing a = 0.6 + 1.4 = 2.0: rows whose l g is 2.00 are the plane case.
TEST(ErdOrdinates, SpatialCaseKeysFootnotesAndUnits)
{
    TwoSections s;
    s[0].lgTop = 1.5;
    s[0].lgBottom = s[1].lgTop = s[1].lgBottom = 2.0;
    ERDDRUCK_RAUM spatial;
    Init_Erddruck_Raum(&spatial, nullptr);
    spatial.spacingPart1 = 0.6;
    spatial.spacingPart2 = 1.4;
    const std::string text = print(s, 5, 0, 0, 'a', &spatial);
    const Table t = tableOf(text);
    EXPECT_TRUE(headingsInOrder(t, {"z", SOIL, KAGH, "l\316\\g\316r", "l\316\\c\316r", EH}));
    EXPECT_EQ(column(t, 2), (Cells{"0.263", "0.263\316/(1\316r", "0.263\316/(1\316r"}));
    EXPECT_EQ(column(t, 3), (Cells{"1.50", "2.00\316/(2\316r", "2.00\316/(2\316r"}));
    EXPECT_NE(t.units.find("kN/m "), std::string::npos);
    EXPECT_EQ(t.units.find("kN/m\375"), std::string::npos);
    EXPECT_TRUE(containsInOrder(text, {
        "#END_OF_TEXT", "\316/(1\316r Beiwert gemittelt: K\316\\cal\316r = ( K\316\\Boden\316r\316/.\316r(a-b) + "
                        "K\316\\Wand\316r\316/.\316rb ) / a",
        "\316/(2\316r ebener Fall ma\341gebend (l = a)", "= 40.00 kN"}));
    EXPECT_EQ(text.find("= 40.00 kN/m"), std::string::npos);
    EXPECT_EQ(Count_Pvl_Footnotes(), 0);

    // Without the second part: no plane case, the plain units.
    spatial.spacingPart2 = -1.0;
    const std::string plane = print(s, 5, 0, 0, 'a', &spatial);
    EXPECT_EQ(plane.find("(2"), std::string::npos);
    EXPECT_NE(plane.find("= 40.00 kN/m"), std::string::npos);
}

TEST(ErdOrdinates, MinimumFootnoteLegendAndLiterature)
{
    Clear_Pvl_Literature();
    TwoSections s;
    s[1].minimumGoverns = 1;
    s[1].kghMin = 0.2;
    s[1].descriptions[0] = Safe_Strdup("nach Coulomb");
    s[1].references[0] = Safe_Strdup("Weissenbach, Baugruben");
    s[0].descriptions[0] = Safe_Strdup("ohne Quelle");
    const std::string text = print(s, 0, ERDORD_FULL_LEGEND);
    // The legend comes before the table, entries in column order, the reference numbered.
    EXPECT_TRUE(containsInOrder(text, {
        SOIL + "\316tSumme Bodengewicht in der betrachteten Tiefe",
        KAGH + "\316tErddruckbeiwert entspr. [1] nach Coulomb",
        "K\316\\agh,min\316r\316tErddruckbeiwert zur Ber\201cksichtigung des Mindesterddruckes "
        "nach [2] Abschn. 6.2.5",
        EH + "/e\316\\av\316r\316thoriz. und vertikale Erddruckordinate",
        ERES + "\316tres. Erddruckordinate aus horizontal und vertikal Anteil",
        "#SHOWTABLE", "#END_OF_TEXT", "\316/*\316r Mindesterddruck ma\341gebend", "Erddruckkraft"}));
    EXPECT_EQ(Count_Pvl_Literature(), 2);
    const Table t = tableOf(text);
    EXPECT_TRUE(headingsInOrder(t, {KAGH, "K\316\\agh,min\316r", EH}));
    EXPECT_EQ(column(t, 3), (Cells{"---", "---", "0.200"}));
    // The minimum rows carry "*" in e h, e v and e res.
    EXPECT_EQ(t.rows[2][4], "20.00\316/*\316r");
    EXPECT_EQ(t.rows[2][6], "22.36\316/*\316r");
    EXPECT_EQ(t.rows[0][4], "0.00");

    // Legend below the table (high 0x1); the plain legend (0x80000000) without the column texts.
    const std::string below = print(s, 0, ERDORD_LEGEND, ERDORD_LEGEND_BELOW);
    EXPECT_TRUE(containsInOrder(below, {"#END_OF_TEXT", KAGH + "\316tErddruckbeiwert", "Erddruckkraft"}));
    EXPECT_EQ(below.find("Summe Bodengewicht"), std::string::npos);
    // No legend switch: no legend printed.
    EXPECT_EQ(print(s, 0).find("Erddruckbeiwert entspr."), std::string::npos);
    Clear_Pvl_Literature();
}

// The caller's top/bottom values per section; a text column is left out.
TEST(ErdOrdinates, ExtraColumns)
{
    TwoSections s;
    PvlTabellenSpalte *extra = nullptr;
    Alloc_Pvl_Columns(3, &extra);
    double values[4] = {1.0, 2.0, 2.0, 3.0};
    std::strcpy(extra[0].heading, "TXT-Spalte");
    std::strcpy(extra[0].unit, "TXT");
    std::strcpy(extra[1].heading, "q");
    std::strcpy(extra[1].unit, "kN");
    extra[1].width = 6;
    extra[1].decimals = 1;
    extra[1].data = values;
    std::strcpy(extra[2].heading, "leer");
    std::strcpy(extra[2].unit, "kN");  // numeric without data: left out
    const Table t = tableOf(print(s, 0, 0, 0, 'a', nullptr, 0.0, 3, extra));
    ASSERT_EQ(t.columns, 7);
    EXPECT_TRUE(headingsInOrder(t, {ERES, "q"}));
    EXPECT_EQ(t.headings.find("TXT-Spalte"), std::string::npos);
    EXPECT_EQ(column(t, 6), (Cells{"1.0", "2.0", "3.0"}));
    // Different values at the joint split the row.
    values[2] = 2.5;
    const Table split = tableOf(print(s, 0, 0, 0, 'a', nullptr, 0.0, 3, extra));
    EXPECT_EQ(column(split, 6), (Cells{"1.0", "2.0", "2.5", "3.0"}));
    EXPECT_EQ(column(split, 0), (Cells{"0.00", "2.00", "2.00", "4.00"}));
    Alloc_Pvl_Columns(0, &extra);
}

// Every column condition met: 27 built-in columns in one table.
TEST(ErdOrdinates, AllBuiltInColumns)
{
    TwoSections s;
    for (int i = 0; i < 2; ++i) {
        DEPTH_SECTION &x = s[i];
        x.cohesion = 5.0;
        x.kch = 1.0;
        x.kghMin = 0.2;
        x.horizontalLoadTop = x.horizontalLoadBottom = 3.0;
        x.soilValueSlopeBottom += 1.0;
        x.kghCal = x.kphCal = x.kHhCal = 0.4;  // raised above the side value and mixed
        x.kgh = x.kph = x.kHh = 0.3;
        x.k0gh = x.k0ph = x.k0Hh = 0.5;
        x.delta = 10.0;
        x.delta0 = 5.0;
        x.ewBottom = 4.0;
        x.slipAngle = 55.0;
    }
    const unsigned low = 0x1 | 0x4 | 0x10 | 0x40 | 0x100 | 0x400 | 0x1000 | 0x4000 | 0x10000 |
                         0x40000 | 0x100000 | 0x400000 | 0x1000000 | 0x4000000 | 0x40000000;
    const Table t = tableOf(print(s, 6, low, 0x2 | 0x8 | 0x20, 'a', nullptr, 0.0, 0, nullptr, 0.5));
    EXPECT_EQ(t.columns, 27);
    EXPECT_TRUE(headingsInOrder(t, {"Nr.", "z", "p(z)", "p(z)\316\\cal\316r", "h(z)", "\251\316\\a\316r",
                                    "K\316\\agh\316r", "K\316\\0gh\316r", "K\316\\gh,cal\316r",
                                    "l\316\\g\316r", "c\316\\cal\316r", "K\316\\ach\316r", "l\316\\c\316r",
                                    "K\316\\agh,min\316r", "K\316\\aph\316r", "K\316\\0ph\316r",
                                    "K\316\\ph,cal\316r", "K\316\\aHh\316r", "K\316\\0Hh\316r",
                                    "K\316\\Hh,cal\316r", "l\316\\p\316r", EH, "\275\316\\a\316r",
                                    "\275\316\\0\316r", EV, ERES, "e\316\\aw\316r"}));
    ASSERT_EQ(t.rows.size(), 4u);  // the slope values differ at the joint
    EXPECT_EQ(t.rows[3].size(), 27u);
}

}  // namespace
