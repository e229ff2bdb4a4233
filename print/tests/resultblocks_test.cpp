// The tabular blocks of the result print list: load sums, point-support reactions of load cases
// and checks, check points, and the chapter of the selected graphics.
#include "print/tests/resultfixture.h"

#include "model/kolptreeitem.h"
#include "model/kolpviews.h"
#include "print/print02.h"
#include "print/tests/writtentables.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <sstream>

namespace {

std::string formatted(const char *format, double a, double b, double c)
{
    char text[128];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

// A row of the load-sum table: the text cell (10 bytes, 9 characters shown), then x, y, z, each
// column one blank apart.
std::string sumRow(const char *name, double x, double y, double z)
{
    char text[128];
    std::snprintf(text, sizeof text, "  %-9s%11.4f%11.4f%11.4f", name, x, y, z);
    return text;
}

// ---- Load sums -------------------------------------------------------------------------------

class LoadSums : public ResultListFixture {
protected:
    static FeSummary sums(double lx, double ly, double lz, double rx, double ry, double rz)
    {
        FeSummary s;
        const double v[6] = {lx, ly, lz, rx, ry, rz};
        std::copy(v, v + 6, s.values);
        return s;
    }
    static std::string written() { return bytesOf([](FILE *fp) { meba95_data.printLoadSumTables(fp); }); }
};

TEST_F(LoadSums, EachLoadCaseWithItsOwnSums)
{
    MEBA95_DATA &d = meba95_data;
    // The example wall's load cases: 20 kN/m on the 4 m top edge (80 kN down), 5 kN/m wind on
    // the 2.8 m left edge (14 kN in x); the supports carry them back.
    Lastfall *top = loadCase(1, "Auflast");
    Lastfall *wind = loadCase(2, "Wind");
    LastfallGruppe *group = New_LastfallGruppe(action, 30, 0, 7, 7, "Gruppe", 0, nullptr, nullptr);
    d.kolp.summaries << sums(0, -80, 0, 0, 80, 0) << sums(14, 0, 0, -14, 0, 0);
    // The buffer lists a group first and the load cases in the other order; a second node buffer
    // holds the wind again, a point-support buffer the first load case.
    buffer(1, 2, {group, wind, top}, 1, 12);
    buffer(1, 2, {wind}, 1, 12);
    buffer(4, 2, {top}, 1, 12);
    const std::string b = written();
    EXPECT_NE(inOrder(b, {"2 : Wind", "#SHOWTABLE", "1 : Auflast", "#SHOWTABLE", "#SETFLAGS\n 2\n"}), std::string::npos);
    EXPECT_FALSE(has(b, "Gruppe"));
    const std::vector<WrittenTable> tables = writtenTables(b);
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].headings, (Strings{"Richtung", "x", "y", "z"}));
    EXPECT_EQ(tables[0].units, (Strings{"", "[kN]", "[kN]", "[kN]"}));
    ASSERT_EQ(tables[0].rows.size(), 3u);
    EXPECT_EQ(tables[0].rows[0], sumRow("Lasten", 14, 0, 0));
    EXPECT_EQ(tables[0].rows[1], sumRow("Auflager", -14, 0, 0));
    EXPECT_EQ(tables[1].rows[0], sumRow("Lasten", 0, -80, 0));
    // The sum line: loads and reactions in equilibrium.
    EXPECT_TRUE(has(tables[1].rows[2], formatted("%11.4f%11.4f%11.4f", 0, 0, 0))) << tables[1].rows[2];
}

TEST_F(LoadSums, UnitsAndPassesOfTheAnalysis)
{
    MEBA95_DATA &d = meba95_data;
    Lastfall *top = loadCase(1, "Auflast");
    buffer(1, 2, {top}, 1, 12);
    struct Case {
        int unitsKNm;
        CALCULATION_MODES mode;
        std::vector<FeSummary> entries;
        double x, y, z;
    };
    // In N and mm the sums are N (80000 N = 80 kN); a folded plate adds its plate pass (z) and
    // its in-plane pass (x, y) of the same load case.
    const Case cases[] = {
        {1, CALC_SCHEIBE, {sums(0, -80, 0, 0, 80, 0)}, 0, -80, 0},
        {0, CALC_SCHEIBE, {sums(0, -80000, 0, 0, 80000, 0)}, 0, -80, 0},
        {1, CALC_FALTWERK, {sums(0, 0, -24, 0, 0, 24), sums(3, -80, 0, -3, 80, 0)}, 3, -80, -24},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.unitsKNm);
        d.unitsKNm = c.unitsKNm;
        calc_mode = c.mode;
        d.kolp.summaries = QList<FeSummary>(c.entries.begin(), c.entries.end());
        const std::vector<WrittenTable> tables = writtenTables(written());
        ASSERT_EQ(tables.size(), 1u);
        EXPECT_EQ(tables[0].rows[0], sumRow("Lasten", c.x, c.y, c.z));
    }
}

TEST_F(LoadSums, LoadCasesWithoutSumsGetNoTable)
{
    MEBA95_DATA &d = meba95_data;
    Lastfall *a = loadCase(1, "Eins");
    Lastfall *b = loadCase(2, "Zwei");
    d.kolp.summaries << sums(1, 2, 3, -1, -2, -3);
    buffer(1, 2, {a, b}, 1, 12);
    // A check's buffer (layout family 15) is no load-case buffer.
    buffer(1, 15, {check(221, "Tragf\204higkeit")}, 1, 12);
    const std::string out = written();
    EXPECT_TRUE(has(out, "1 : Eins"));
    EXPECT_FALSE(has(out, "Zwei"));
    EXPECT_EQ(writtenTables(out).size(), 1u);
    // Nothing to print: only the return to the normal layout.
    clearResults();
    EXPECT_TRUE(has(written(), "#SETFLAGS\n 2\n"));
    EXPECT_FALSE(has(written(), "#SHOWTABLE"));
}

// ---- Point supports --------------------------------------------------------------------------

class PointSupports : public ResultListFixture {
protected:
    // Two point supports and their results in model order: the second support first.
    void SetUp() override
    {
        ResultListFixture::SetUp();
        MEBA95_DATA &d = meba95_data;
        d.pointSupports << new KOLP_POINTSUPPORT(-2000, -1400, 1) << new KOLP_POINTSUPPORT(2000, -1400, 2);
        std::snprintf(d.pointSupports[0]->name, KOLP_NAME_SIZE, "%s", "Links");
        std::snprintf(d.pointSupports[1]->name, KOLP_NAME_SIZE, "%s", "Rechts");
        FePointResult p;
        p.supportIndex = 1;
        d.kolp.pointResultList << p;
        p.supportIndex = 0;
        d.kolp.pointResultList << p;
    }
    // Component k of point j holds 10 j + k / 100.
    static void fill(APP_Result_Buffer *b, int row)
    {
        for (int j = 0; j < b->npoint; ++j)
            for (int k = 0; k < b->ncomp; ++k)
                value(b, row, j, k) = 10.0 * j + k / 100.0;
    }
    static std::string loadCaseBlock()
    {
        return bytesOf([](FILE *fp) { meba95_data.printPointSupportLoadCaseResults(fp); });
    }
};

TEST_F(PointSupports, ReactionsOfTheLoadCasesByMode)
{
    Lastfall *lc = loadCase(1, "Auflast");
    APP_Result_Buffer *b = buffer(4, 2, {lc}, 2, 12);
    fill(b, 0);
    buffer(4, 2, {lc}, 2, 12);  // the same load case again: printed once
    struct Case {
        CALCULATION_MODES mode;
        Strings headings;
        int components[6];
    };
    const Case cases[] = {
        {CALC_SCHEIBE, {"Name", "x", "y", "Fx", "Fy", "Mz"}, {6, 7, 11, -1}},
        {CALC_PLATTE, {"Name", "x", "y", "Fz", "Mx", "My"}, {8, 9, 10, -1}},
        {CALC_FALTWERK, {"Name", "x", "y", "Fx", "Fy", "Mz", "Fz", "Mx", "My"}, {6, 7, 11, 8, 9, 10}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        calc_mode = c.mode;
        const std::string out = loadCaseBlock();
        EXPECT_EQ(countOf(out, "1 : Auflast"), 1u);
        const std::vector<WrittenTable> tables = writtenTables(out);
        ASSERT_EQ(tables.size(), 1u);
        EXPECT_EQ(tables[0].headings, c.headings);
        ASSERT_EQ(tables[0].rows.size(), 2u);
        // Model order: "Rechts" is point 0 of the results.
        // The name cell shows 19 characters; each column one blank apart.
        std::string first = "  Rechts" + std::string(13, ' ') + "   2000  -1400";
        std::string second = "  Links" + std::string(14, ' ') + "  -2000  -1400";
        for (int k = 0; k < 6 && c.components[k] >= 0; ++k) {
            char cell[32];
            std::snprintf(cell, sizeof cell, "%10.3f", c.components[k] / 100.0);
            first += cell;
            std::snprintf(cell, sizeof cell, "%10.3f", 10 + c.components[k] / 100.0);
            second += cell;
        }
        EXPECT_EQ(tables[0].rows[0], first);
        EXPECT_EQ(tables[0].rows[1], second);
    }
}

TEST_F(PointSupports, MissingValuesWriteNoTable)
{
    // A buffer of fewer points than the analysis has, or of too few components: nothing read
    // outside it, no table and no heading.
    Lastfall *lc = loadCase(1, "Auflast");
    buffer(4, 2, {lc}, 1, 12);
    Lastfall *other = loadCase(2, "Schnee");
    buffer(4, 2, {other}, 2, 8);
    const std::string out = loadCaseBlock();
    EXPECT_FALSE(has(out, "#SHOWTABLE"));
    EXPECT_FALSE(has(out, "Auflast"));
    EXPECT_TRUE(has(out, "#SETFLAGS\n 2\n"));
}

TEST_F(PointSupports, SmallestAndLargestReactionsOfACheck)
{
    MEBA95_DATA &d = meba95_data;
    d.calc_state = 0x10;
    DRUCKEIN_DATA &o = d.druckEinData;
    o.printUlsResults = o.printFireResults = o.printDeflectionResults = o.printForceResults = 1;
    o.ulsPointSupportFlags = o.firePointSupportFlags = o.deflectionPointSupportFlags = o.forcePointSupportFlags = 1;
    calc_mode = CALC_FALTWERK;
    auto block = [](APP_Result_Buffer *b) {
        return bytesOf([b](FILE *fp) { meba95_data.printPointSupportCheckResults(fp, b, 0); });
    };
    for (int type : {221, 224, 222, 999}) {
        SCOPED_TRACE(type);
        APP_Result_Buffer *b = buffer(4, 15, {check(type, "N")}, 2, 24);
        fill(b, 0);
        const std::vector<WrittenTable> tables = writtenTables(block(b));
        ASSERT_EQ(tables.size(), 2u);
        EXPECT_EQ(tables[0].headings,
                  (Strings{"Name", "x", "y", "minFx", "maxFx", "minFy", "maxFy", "minMz", "maxMz"}));
        EXPECT_EQ(tables[1].headings,
                  (Strings{"Name", "x", "y", "minFz", "maxFz", "minMx", "maxMx", "minMy", "maxMy"}));
        EXPECT_EQ(tables[0].units[3], "[kN]");
        EXPECT_EQ(tables[0].units[7], "[kNm]");
        EXPECT_TRUE(has(tables[0].rows[0], formatted("%10.3f%10.3f%10.3f", 0.12, 0.18, 0.13)));
        EXPECT_TRUE(has(tables[1].rows[1], formatted("%10.3f%10.3f%10.3f", 10.14, 10.20, 10.15)));
    }
    // A turned support: its angle follows the tables, which stay along the panel's x and y.
    d.pointSupports[1]->alpha = -30.0;
    {
        APP_Result_Buffer *b = buffer(4, 15, {check(221, "N")}, 2, 24);
        fill(b, 0);
        const std::string out = block(b);
        const std::vector<WrittenTable> tables = writtenTables(out);
        ASSERT_EQ(tables.size(), 3u);
        EXPECT_TRUE(has(out, "Gedrehte Lager, um \272 von x gegen y; die Werte oben gelten in Richtung x, y des "
                             "Bauteils"));
        EXPECT_EQ(tables[2].headings, (Strings{"Name", "\272"}));
        EXPECT_EQ(tables[2].units, (Strings{"", "[\370]"}));
        ASSERT_EQ(tables[2].rows.size(), 1u);
        EXPECT_EQ(words(tables[2].rows[0]), (Strings{"Rechts", "330.0"}));
        EXPECT_TRUE(has(tables[0].rows[0], formatted("%10.3f%10.3f%10.3f", 0.12, 0.18, 0.13)));
    }
    d.pointSupports[1]->alpha = 0.0;
    // The in-plane table alone for a wall; each switch that is off, another check type or a
    // buffer that is no check's (family 7) writes nothing; without check results only the
    // return to the normal layout.
    calc_mode = CALC_SCHEIBE;
    APP_Result_Buffer *uls = buffer(4, 15, {check(221, "T")}, 2, 24);
    EXPECT_EQ(writtenTables(block(uls)).size(), 1u);
    EXPECT_EQ(countOf(block(uls), "Punktlagerergebnisse"), 1u);
    o.ulsPointSupportFlags = 0x2;
    EXPECT_FALSE(has(block(uls), "#SHOWTABLE"));
    o.ulsPointSupportFlags = 1;
    o.printUlsResults = 0;
    EXPECT_FALSE(has(block(uls), "#SHOWTABLE"));
    o.printUlsResults = 1;
    EXPECT_FALSE(has(block(buffer(4, 15, {check(211, "Metall")}, 2, 24)), "#SHOWTABLE"));
    EXPECT_FALSE(has(block(buffer(4, 7, {check(221, "E")}, 2, 24)), "Punktlagerergebnisse"));
    EXPECT_FALSE(has(block(nullptr), "#SHOWTABLE"));
    d.calc_state = 0x08;
    EXPECT_EQ(block(uls), "#SETFLAGS\n 2\n\n");
}

TEST_F(PointSupports, NamesAreCutToTheirCells)
{
    MEBA95_DATA &d = meba95_data;
    std::snprintf(d.pointSupports[1]->name, KOLP_NAME_SIZE, "%s", "Neunzehn-Zeichen-19");
    std::snprintf(d.pointSupports[0]->name, KOLP_NAME_SIZE, "%s", "Fuenfundzwanzig-Zeichen-2");
    Lastfall *lc = loadCase(1, "Auflast");
    buffer(4, 2, {lc}, 2, 12);
    const std::vector<WrittenTable> tables = writtenTables(loadCaseBlock());
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0].rows[0].substr(0, 22), "  Neunzehn-Zeichen-19 ");
    EXPECT_EQ(tables[0].rows[1].substr(0, 22), "  Fuenfundzwanzig-Zei ");
}

// ---- Check points ----------------------------------------------------------------------------

class CheckPoints : public ResultListFixture {
protected:
    void SetUp() override
    {
        ResultListFixture::SetUp();
        MEBA95_DATA &d = meba95_data;
        for (int n = 0; n < 4; ++n) {
            FeNetNode node;
            node.number = n + 1;
            d.kolp.netNodes << node;
        }
        DRUCKEIN_DATA &o = d.druckEinData;
        o.deflectionAreaFlags = 0x41;
        o.printDeflectionResults = 1;
        d.hasDeflectionCheck = 1;
        d.wall.verfNchw = 1;
        calc_mode = CALC_SCHEIBE;
        deflection = check(222, "Verformung", 1, 1);
        New_Nachweis_Lastkollektiv(deflection, 0, 1, 1, "LK");  // checked as w_fin
        nodes = buffer(1, 15, {deflection}, 4, 53);
        // Component k of node n holds 10 n + k / 10.
        for (int n = 0; n < 4; ++n)
            for (int k = 0; k < 53; ++k)
                value(nodes, 0, n, k) = 10.0 * n + k / 10.0;
    }
    template <typename Point>
    static void addPoint(QList<Point> &points, int node, double x, double y)
    {
        Point p;
        p.nodeIndex = node;
        p.x = x;
        p.y = y;
        p.l = 3000.0;
        points << p;
    }
    static void inPlanePoint(int node, double x, double y) { addPoint(meba95_data.wall.scheibePoints, node, x, y); }
    static void platePoint(int node, double x, double y) { addPoint(meba95_data.wall.plattePoints, node, x, y); }
    std::string block(Nachweis *n = nullptr)
    {
        return bytesOf([this, n](FILE *fp) { meba95_data.printCheckPointResults(fp, n ? n : deflection); });
    }
    Nachweis *deflection = nullptr;
    APP_Result_Buffer *nodes = nullptr;
};

TEST_F(CheckPoints, InPlaneTableOrderedByNode)
{
    // Listed at node 2 first, then node 0 twice: the rows follow the nodes, one per node.
    inPlanePoint(2, 100, 200);
    inPlanePoint(0, -300, 400);
    inPlanePoint(0, 999, 999);
    platePoint(1, 5, 5);  // a wall: the plate points do not appear
    const std::string out = block();
    EXPECT_NE(inOrder(out, {"Verformung Punktergebnisse ", "Nachweispunkte Scheibenebene\n", "#SHOWTABLE"}),
              std::string::npos);
    EXPECT_FALSE(has(out, "Nachweispunkte Platte"));
    const std::vector<WrittenTable> tables = writtenTables(out);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0].headings,
              (Strings{"Nr", "x", "y", "l", "w\316\\xy,inst\316r", "w\316\\xy,instReq\316r", "w\316\\xy,fin\316r",
                       "w\316\\xy,finReq\316r", "U\316\\xy\316r"}));
    ASSERT_EQ(tables[0].rows.size(), 2u);
    // Node 0: x, y and the span of the first point there, then components 37, 38, 41, 42 and 51.
    EXPECT_EQ(words(tables[0].rows[0]), (Strings{"1", "-300", "400", "3000", "3.7", "3.8", "4.1", "4.2", "5.100"}));
    EXPECT_EQ(words(tables[0].rows[1]), (Strings{"2", "100", "200", "3000", "23.7", "23.8", "24.1", "24.2", "25.100"}));
}

TEST_F(CheckPoints, ColumnsAndTablesByCheckAndMode)
{
    inPlanePoint(3, 0, 0);
    // Neither deflection asked: the check is not made, its reason stands in place of a table
    // of zeros.
    Nachweis *plain = check(222, "Verformung 2");
    New_Nachweis_Lastkollektiv(plain, 0, 1, 1, "LK");
    buffer(1, 15, {plain}, 4, 53);
    const std::string notMade = block(plain);
    std::vector<WrittenTable> tables = writtenTables(notMade);
    EXPECT_TRUE(tables.empty());
    EXPECT_TRUE(has(notMade, "Verformung Scheibe: nicht gef\201hrt: keine Durchbiegungsart")) << notMade;
    // A plate with in-plane points only: nothing at all.
    calc_mode = CALC_PLATTE;
    EXPECT_EQ(block(), "");
    // A folded plate with in-plane points only: the heading and the in-plane table; the plate
    // part without a span is not made, its reason in place of its table.
    calc_mode = CALC_FALTWERK;
    std::string out = block();
    EXPECT_TRUE(has(out, "Nachweispunkte Scheibenebene"));
    EXPECT_EQ(writtenTables(out).size(), 1u);
    EXPECT_TRUE(has(out, "Verformung Platte: nicht gef\201hrt: keine St\201tzweite")) << out;
    // With a plate point both tables; the plate's components 39, 40, 43, 44 and 52.
    platePoint(1, 7, 8);
    out = block();
    tables = writtenTables(out);
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[1].headings,
              (Strings{"Nr", "x", "y", "l", "w\316\\z,inst\316r", "w\316\\z,instReq\316r", "w\316\\z,fin\316r",
                       "w\316\\z,finReq\316r", "U\316\\z\316r"}));
    EXPECT_EQ(words(tables[1].rows[0]), (Strings{"1", "7", "8", "3000", "13.9", "14.0", "14.3", "14.4", "15.200"}));
}

// The run makes and rates the w_net,fin part when its switch is on: the table shows its pair
// (components 47, 48 of the plate), and above each table the limits l/n of every deflection
// asked and the rule of its combination, so that each w_req and U of the rows follows from the
// span column and printed numbers. The limits are those the check took: the wall's own with
// "Empfohlene Grenzwerte ... einhalten" off, the recommended ones of EN 1995-1-1 Table 7.2
// with it on.
TEST_F(CheckPoints, NetFinalDeflectionAndTheLimitsOfEveryKind)
{
    MEBA95_DATA &d = meba95_data;
    d.wall.durchbEc5Standard = 0;
    d.wall.durchbGrenzInstN = 300;
    d.wall.durchbGrenzInstK = 150;
    d.wall.durchbGrenzNetfinN = 250;
    d.wall.durchbGrenzNetfinK = 125;
    calc_mode = CALC_PLATTE;
    platePoint(1, 7, 8);
    Nachweis *all = check(222, "Verformung 3", 1, 0, 1);
    // An extremization not split into parts yet: checked with every kind the check asks for.
    New_Nachweis_Extremierung(all, 0, 1, 1, "E");
    APP_Result_Buffer *b = buffer(1, 15, {all}, 4, 53);
    for (int n = 0; n < 4; ++n)
        for (int k = 0; k < 53; ++k)
            value(b, 0, n, k) = 10.0 * n + k / 10.0;
    const std::string out = block(all);
    const std::vector<WrittenTable> tables = writtenTables(out);
    ASSERT_EQ(tables.size(), 1u) << out;
    EXPECT_EQ(tables[0].headings,
              (Strings{"Nr", "x", "y", "l", "w\316\\z,inst\316r", "w\316\\z,instReq\316r",
                       "w\316\\z,netfin\316r", "w\316\\z,netfinReq\316r", "U\316\\z\316r"}));
    EXPECT_EQ(words(tables[0].rows[0]), (Strings{"1", "7", "8", "3000", "13.9", "14.0", "14.7", "14.8", "15.200"}));
    EXPECT_NE(inOrder(out, {"Nachweispunkte Platte", "w\316\\z,inst,req\316r = l/300, am Kragarm l/150",
                            "Kriecheinfluss)",
                            "w\316\\z,net,fin,req\316r = l/250, am Kragarm l/125", "k\316\\def\316r = ",
                            "#SHOWTABLE"}),
              std::string::npos)
        << out;
    EXPECT_FALSE(has(out, "w\316\\z,fin,req\316r"));

    d.wall.durchbEc5Standard = 1;
    const std::string recommended = block(all);
    EXPECT_NE(inOrder(recommended, {"w\316\\z,inst,req\316r = l/300, am Kragarm l/150",
                                    "w\316\\z,net,fin,req\316r = l/300, am Kragarm l/150"}),
              std::string::npos)
        << recommended;
    EXPECT_FALSE(has(recommended, "l/250"));
}

TEST_F(CheckPoints, EachConditionOffWritesNothing)
{
    inPlanePoint(0, 0, 0);
    ASSERT_NE(block(), "");
    MEBA95_DATA &d = meba95_data;
    DRUCKEIN_DATA &o = d.druckEinData;
    const std::vector<std::pair<const char *, std::function<void(bool)>>> conditions = {
        {"table bit", [&](bool on) { o.deflectionAreaFlags = on ? 0x41 : 0x01; }},
        {"area bit", [&](bool on) { o.deflectionAreaFlags = on ? 0x41 : 0x40; }},
        {"print switch", [&](bool on) { o.printDeflectionResults = on; }},
        {"check group", [&](bool on) { d.hasDeflectionCheck = on; }},
        {"wall switch", [&](bool on) { d.wall.verfNchw = on; }},
        {"points", [&](bool on) { on ? inPlanePoint(0, 0, 0) : d.wall.scheibePoints.clear(); }},
    };
    for (const auto &c : conditions) {
        SCOPED_TRACE(c.first);
        c.second(false);
        EXPECT_EQ(block(), "");
        c.second(true);
    }
    // Another check type, and a check without node results.
    EXPECT_EQ(block(check(221, "Tragf\204higkeit")), "");
    EXPECT_EQ(block(check(222, "ohne Ergebnisse")), "");
    // A buffer too short for the components: the heading, no row read outside it.
    Nachweis *shortOne = check(222, "kurz", 1, 1);
    New_Nachweis_Lastkollektiv(shortOne, 0, 1, 1, "LK");
    buffer(1, 15, {shortOne}, 4, 40);
    EXPECT_FALSE(has(block(shortOne), "#SHOWTABLE"));
}

// ---- Selected graphics -----------------------------------------------------------------------

class SelectedGraphics : public ResultListFixture {
protected:
    DRUCKSCREEN_DATA *screen(int kind)
    {
        auto *s = new DRUCKSCREEN_DATA(QString::fromUtf8("Gro\303\237"), QStringLiteral("Mittel"), QStringLiteral("Klein"),
                                       QString::fromUtf8("Unter gro\303\237"), QStringLiteral("Unter mittel"),
                                       QStringLiteral("Unter klein"), 0, 0);
        s->kind = kind;
        meba95_data.printScreens << s;
        meba95_data.druckEinData.printScreens = 1;
        return s;
    }
    static std::string chapter() { return bytesOf([](FILE *fp) { meba95_data.printSelectedGraphics(fp); }); }
};

TEST_F(SelectedGraphics, NothingWithoutMarkedScreens)
{
    DRUCKSCREEN_DATA *s = screen(0);
    s->screenActive = 0;
    EXPECT_EQ(chapter(), "");
    s->screenActive = 2;
    meba95_data.druckEinData.printScreens = 0;
    EXPECT_EQ(chapter(), "");
}

TEST_F(SelectedGraphics, PictureTurnedWithFrameAndCaptions)
{
    DRUCKSCREEN_DATA *s = screen(0);
    s->rotate90 = 1;
    std::snprintf(s->pictureFile, sizeof s->pictureFile, "%s", "/tmp/W1_dru95_screen0_3_4.png");
    s->captionMedium = QStringLiteral("100 % Last");
    const std::string out = chapter();
    EXPECT_NE(inOrder(out, {"\316tAusgew\204hlte Grafiken", "\316tGro\341\316r", "\316\010100 % Last\316\015", "Klein",
                            "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 5.000000 0.000000 12.000000\n",
                            "75 8 0 12 5 12 \256/tmp/W1_dru95_screen0_3_4.png\257\n"}),
              std::string::npos);
    EXPECT_TRUE(out.size() > 4 && out.compare(out.size() - 4, 4, " -1\n") == 0);
    // The frame covers the whole box, 5 x 12 cm: four lines around it.
    const std::vector<std::vector<double>> lines = codeLines(out, " 1  ");
    ASSERT_EQ(lines.size(), 4u);
    QRectF frame;
    for (const std::vector<double> &l : lines)
        frame = frame.united(QRectF(QPointF(l[0], l[1]), QPointF(l[2], l[3])).normalized());
    EXPECT_EQ(frame, QRectF(0, 0, 5, 12));
    EXPECT_FALSE(has(out, "Unter"));
    s->frameOn = 0;
    s->rotate90 = 0;
    const std::string plain = chapter();
    EXPECT_TRUE(codeLines(plain, " 1  ").empty());
    EXPECT_TRUE(has(plain, "0.000000 12.000000 0.000000 5.000000\n"));
}

// A picture screen whose picture the print start did not draw (no name, or no file of that
// name) is named at its place in the list; a picture on disk is not.
TEST_F(SelectedGraphics, MissingPictureIsNamed)
{
    QTemporaryDir folder;
    const QByteArray drawn = QFile::encodeName(folder.path() + QStringLiteral("/W1_dru95_screen0_3_4.png"));
    QFile picture(QFile::decodeName(drawn));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.write("png");
    picture.close();
    const struct {
        const char *picture;
        bool named;
    } cases[] = {{"", true}, {"/nirgends/W1_dru95_screen0_3_4.png", true}, {drawn.constData(), false}};
    for (int kind : {0, 1}) {
        DRUCKSCREEN_DATA *s = screen(kind);
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.picture) + " kind " + std::to_string(kind));
            std::snprintf(s->pictureFile, sizeof s->pictureFile, "%s", c.picture);
            const std::string out = chapter();
            EXPECT_EQ(has(out, "Das Bild dieser Grafik fehlt: es konnte nicht erzeugt werden."), c.named);
            // The caption before it, the frame of the picture's place after it.
            EXPECT_NE(inOrder(out, {"Klein", "#SHOWGRAFIC"}), std::string::npos);
        }
        meba95_data.printScreens.removeAll(s);
        delete s;
    }
}

// A screen whose load case, extremization or quantity is gone is named at its place, by the
// name its source had, and printed neither with its old caption nor as a frame, a picture or a
// cut-line list; the screens around it print as ever.
TEST_F(SelectedGraphics, GoneResultsAreNamedNotPrinted)
{
    const struct {
        int kind, tree, state;
        const char *text;
    } cases[] = {
        {0, LastfallType, ScreenSourceGone,
         "Diese Grafik wird nicht gedruckt: ihr Lastfall \"LF 2\" ist nicht mehr vorhanden."},
        {5, NachweisType, ScreenSourceGone,
         "Diese Grafik wird nicht gedruckt: ihre Extremierung \"LF 2\" ist nicht mehr vorhanden."},
        {1, LastfallType, ScreenQuantityGone, "Diese Grafik wird nicht gedruckt: ihre Ergebnisgr\224\341e"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        DRUCKSCREEN_DATA *before = screen(0);
        std::snprintf(before->pictureFile, sizeof before->pictureFile, "%s", "/tmp/W1_dru95_screen0_1_4.png");
        DRUCKSCREEN_DATA *s = screen(c.kind);
        s->treeType = c.tree;
        s->view->text = QStringLiteral("LF 2");
        s->sourceState = c.state;
        s->captionLarge = QStringLiteral("Alte Zeile");
        s->linePlot->values1 << 1;
        s->linePlot->values2 << 1;
        std::snprintf(s->pictureFile, sizeof s->pictureFile, "%s", "/tmp/W1_dru95_screen1_2_4.png");
        const std::string out = chapter();
        EXPECT_NE(inOrder(out, {"\316tAusgew\204hlte Grafiken", "W1_dru95_screen0_1_4.png", c.text}), std::string::npos)
            << out;
        EXPECT_FALSE(has(out, "Alte Zeile"));
        EXPECT_FALSE(has(out, "W1_dru95_screen1_2_4.png"));
        EXPECT_FALSE(has(out, "#INCLUDE"));
        size_t graphics = 0;
        for (size_t at = out.find("#SHOWGRAFIC"); at != std::string::npos; at = out.find("#SHOWGRAFIC", at + 1))
            ++graphics;
        EXPECT_EQ(graphics, 1u) << out;  // the picture of the screen before it only
        for (DRUCKSCREEN_DATA *r : {before, s}) {
            meba95_data.printScreens.removeAll(r);
            delete r;
        }
    }
}

// Screens without results (the component opened without them, or a change discarded them) stay
// and are named at their place by their captions, with when their pictures come; an unmarked one
// is not named; none is printed as a frame. The chapter is not printed when it is switched off.
TEST_F(SelectedGraphics, ScreensWithoutResultsAreNamedWithWhenTheyArePrinted)
{
    screen(0);  // marked, its captions "Groß", "Mittel", "Klein"
    DRUCKSCREEN_DATA *unmarked = screen(1);
    unmarked->screenActive = 0;
    unmarked->captionLarge = QStringLiteral("Nicht markiert");
    DRUCKSCREEN_DATA *unnamed = screen(1);
    unnamed->captionLarge = unnamed->captionMedium = unnamed->captionSmall = QString();
    unbindPrintScreens();
    ASSERT_EQ(meba95_data.printScreens.size(), 3);

    const std::string out = chapter();
    const std::string when = ": es liegen keine Ergebnisse vor; ihr Bild wird beim n\204chsten Druck nach einer "
                             "Berechnung gezeichnet.";
    EXPECT_NE(inOrder(out, {"\316tAusgew\204hlte Grafiken",
                            "Nicht gedruckt: Druckgrafik \"Gro\341 / Mittel / Klein\"" + when,
                            "Nicht gedruckt: Druckgrafik \"Druckgrafik 3\"" + when}),
              std::string::npos)
        << out;
    EXPECT_FALSE(has(out, "Nicht markiert"));
    EXPECT_FALSE(has(out, "#SHOWGRAFIC"));
    meba95_data.druckEinData.printScreens = 0;
    EXPECT_EQ(chapter(), "");
}

TEST_F(SelectedGraphics, SubCaptionAfterThePicture)
{
    DRUCKSCREEN_DATA *s = screen(1);
    s->captionOn = 0;
    s->subCaptionOn = 1;
    const std::string out = chapter();
    EXPECT_FALSE(has(out, "Mittel"));
    EXPECT_NE(inOrder(out, {"#SHOWGRAFIC", "Unter gro\341", "\316\010Unter mittel\316\015", "Unter klein"}),
              std::string::npos);
}

TEST_F(SelectedGraphics, CutLineIncludesItsListAndCoordinates)
{
    MEBA95_DATA &d = meba95_data;
    auto *line = new KOLP_CUTLINE(1);
    line->points = {QPointF(-1000, 0), QPointF(0, 250.36), QPointF(1000, 0)};
    d.cutLines << line;
    DRUCKSCREEN_DATA *s = screen(5);
    s->linePlot->elementId = line->id;
    s->linePlot->values2 = {0, 0};
    s->treeType = 65638;
    s->view->viewOpt2 = 1;
    s->resultType = 4;
    // No printed row: neither table nor include.
    EXPECT_FALSE(has(chapter(), "#INCLUDE"));
    s->linePlot->values2 = {0, 1};
    const std::string include = "\n#INCLUDE\n%PROJ%_cut_" + std::to_string(s->id) + "_65638_1_4.pvl\n";
    EXPECT_TRUE(has(chapter(), include));
    EXPECT_FALSE(has(chapter(), "#SHOWTABLE"));
    s->printCutCoordinates = 1;
    const std::string out = chapter();
    EXPECT_NE(inOrder(out, {"\316tKoordinaten der Schnittlinie (Ursprung im Knotenpunkt, x nach rechts, y nach oben)",
                            "#SETFLAGS\n 640\n", "#SHOWTABLE", include}),
              std::string::npos);
    const std::vector<WrittenTable> tables = writtenTables(out);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0].headings, (Strings{"Nr", "x\316\\k\316r", "y\316\\k\316r"}));
    EXPECT_EQ(tables[0].units, (Strings{"", "mm", "mm"}));
    ASSERT_EQ(tables[0].rows.size(), 3u);
    EXPECT_EQ(words(tables[0].rows[1]), (Strings{"2", "0.0", "250.4"}));
    // The cut line is gone: no table, the include all the same.
    d.cutLines.clear();
    delete line;
    const std::string gone = chapter();
    EXPECT_FALSE(has(gone, "#SHOWTABLE"));
    EXPECT_TRUE(has(gone, include));
}

TEST_F(SelectedGraphics, DiagramScreensShowTheirCaptionsOnly)
{
    screen(3);
    screen(4);
    const std::string out = chapter();
    EXPECT_EQ(countOf(out, "#SHOWGRAFIC"), 0u);
    EXPECT_EQ(countOf(out, "\316\010Mittel\316\015"), 2u);
}

} // namespace
