// The joint diagrams of the result print list: the series along a joint's spring lines, the
// blocks of the design checks and of the load cases, and their selection by options and mode.
#include "tqvsbnw/calc/jointcheck.h"

#include "print/print02.h"
#include "print/print02private.h"
#include "print/tests/resultfixture.h"

#include "Meba76qt/HolzGueten/holzguete.h"
#include "fe/femodel.h"
#include "fe/idgroup.h"
#include "model/kolpchecks.h"
#include "model/kolpfuge.h"
#include "model/programfolders.h"
#include "testdata/support/jointrecord.h"
#include "testdata/support/keptpictures.h"

#include <algorithm>
#include <QImage>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>
#include <vector>

namespace {

// A vertical joint from (0, 0) to (0, 2000) mm in two FE lines (0: 0 to 1000, 1: 1000 to 2000)
// with net nodes 1..3 every 1000 mm. The first spring line is stored against the chain (nodes 2,
// 1; its points at 0.45 and 0.15 of the joint, columns 0 and 1), the second with it (nodes 2, 3;
// points at 0.55 and 0.85, columns 2 and 3). Fastener spacing 100 mm.
// The x of each diamond mark in a print-list text: a stroke from its left corner up to its top
// (dx = dy = 0.08 cm) begins each one.
std::vector<double> diamondCentres(const std::string &out)
{
    std::vector<double> centres;
    for (size_t at = out.find(" 1  "); at != std::string::npos; at = out.find(" 1  ", at + 1)) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (std::sscanf(out.c_str() + at, " 1  %lf %lf %lf %lf", &x1, &y1, &x2, &y2) == 4 &&
            std::fabs(x2 - x1 - 0.08) < 1e-6 && std::fabs(y2 - y1 - 0.08) < 1e-6)
            centres.push_back(x2);
    }
    return centres;
}

class JointDiagrams : public ResultListFixture {
protected:
    void SetUp() override
    {
        ResultListFixture::SetUp();
        // Every test prints as the first of a chapter, whichever test ran before it: the sign
        // notes stand in its output.
        print02::beginSignChapter();
        MEBA95_DATA &d = meba95_data;
        FeModel &m = d.feModel;
        m.points = {{0, 0}, {0, 1000}, {0, 2000}};
        m.lines = {new IdGroup(0, 1, 0, 0.0), new IdGroup(1, 2, 1, 0.0)};
        group = new IdGroup(0, 2, 0, 0.0);  // the joint's line, split into the two pieces
        group->ids = {0, 1};
        group->children = {m.lines[0], m.lines[1]};
        for (int n = 1; n <= 3; ++n) {
            FeNetNode node;
            node.number = n;
            node.y = 1000.0 * (n - 1);
            d.kolp.netNodes << node;
        }
        addSpring(1, {2, 1}, 0, {0.45, 0.15});
        addSpring(2, {2, 3}, 2, {0.55, 0.85});
        d.joints << new KOLP_FUGE(0, 0, 0, 2000, 1, group);
        joint()->spacing = 100.0;
        joint()->edgeDistance = 30.0;  // the rows' lever z = 60 mm: a joint the check rates
        std::snprintf(joint()->name, KOLP_NAME_SIZE, "%s", "Sto\341");
        DRUCKEIN_DATA &o = d.druckEinData;
        o.printUlsResults = o.printForceResults = 1;
        o.ulsLineResults = o.forceLineResults = 1;
        calc_mode = CALC_SCHEIBE;
    }
    void TearDown() override
    {
        ResultListFixture::TearDown();
        delete group;
    }
    static void addSpring(int line, QList<int> nodes, int first, QList<double> positions)
    {
        FeSpringResult r;
        r.lineNumber = line;
        r.nodeNumbers = nodes;
        r.firstResultPoint = first;
        r.positions = positions;
        r.jointIndex = 0;
        meba95_data.kolp.springResultList << r;
    }
    static KOLP_FUGE *joint() { return meba95_data.joints[0]; }
    static ObjectResultSeries &series(ObjectResultSeries &s, APP_Result_Buffer *b, int a, int second = -1)
    {
        const QList<FeSpringResult *> r = meba95_data.kolp.springResults(jointFeLines(joint()), meba95_data.feModel);
        s.springResults.assign(r.begin(), r.end());
        s.buffer = b;
        s.componentA = a;
        s.componentB = second;
        return s;
    }
    static size_t blocks(const std::string &out) { return countOf(out, "#SHOWGRAFIC"); }
    static std::string text(const std::string &line) { return "\256" + line + "\257"; }
    // A check buffer (owner kind 7) of one check with every component of column j = 0.1 (j + 1).
    APP_Result_Buffer *checkBuffer(int type)
    {
        APP_Result_Buffer *b = buffer(7, 15, {check(type, "N")}, 4, 56);
        for (int j = 0; j < 4; ++j)
            for (int c = 0; c < 56; ++c)
                value(b, 0, j, c) = 0.1 * (j + 1);
        return b;
    }

    IdGroup *group = nullptr;
};

TEST_F(JointDiagrams, SeriesReadsSpringLinesAlongTheJoint)
{
    APP_Result_Buffer *b = buffer(7, 2, {loadCase(1, "G")}, 4, 24);
    for (int j = 0; j < 4; ++j) {
        value(b, 0, j, 6) = 1.0 + j;
        value(b, 0, j, 18) = 0.5;
    }
    ObjectResultSeries s;
    float yMin, yMax, smallest, largest;
    collectJointSeries(joint(), series(s, b, 6), yMin, yMax, smallest, largest, true);
    ASSERT_EQ(s.segmentCount, 3);
    // The first line walked backwards (its last node 1 is not the next line's first node 2):
    // x = 2000 mm x relative position.
    const double x[4] = {300, 900, 1100, 1700};
    const double a[4] = {2, 1, 3, 4};
    for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(s.x[k], x[k]) << k;
        EXPECT_DOUBLE_EQ(s.a[k], a[k]) << k;
    }
    // All values positive: the range reaches below 0 by a tenth of the span 0 .. 4; the label
    // quotes the values' extremes.
    EXPECT_FLOAT_EQ(smallest, 1.0f);
    EXPECT_FLOAT_EQ(largest, 4.0f);
    EXPECT_FLOAT_EQ(yMin, -0.4f);
    EXPECT_FLOAT_EQ(yMax, 4.4f);

    // Two components: the range covers both curves.
    collectJointSeries(joint(), series(s, b, 18, 6), yMin, yMax, smallest, largest, true);
    EXPECT_FLOAT_EQ(smallest, 0.5f);
    EXPECT_DOUBLE_EQ(s.b[0], 2.0);

    // The last line is never walked backwards, whatever its nodes.
    meba95_data.kolp.springResultList[1].nodeNumbers = {3, 2};
    collectJointSeries(joint(), series(s, b, 6), yMin, yMax, smallest, largest, true);
    EXPECT_DOUBLE_EQ(s.x[2], 1100.0);
    EXPECT_DOUBLE_EQ(s.a[3], 4.0);
    EXPECT_DOUBLE_EQ(s.x[0], 300.0);  // the first still backwards: 1 is not 3

    // A small span: 0 .. 0.01 becomes 0.12 around its middle 0.005; the label keeps 0.01.
    for (int j = 0; j < 4; ++j)
        value(b, 0, j, 6) = 0.01;
    collectJointSeries(joint(), series(s, b, 6), yMin, yMax, smallest, largest, false);
    EXPECT_NEAR(yMin, -0.055f, 1e-6);
    EXPECT_NEAR(yMax, 0.065f, 1e-6);
    EXPECT_FLOAT_EQ(largest, 0.01f);
}

// The points of a joint stand at its fastener places only, where its results were computed: a
// spring line without places adds nothing (no zero that no check wrote).
TEST_F(JointDiagrams, SeriesHoldsOnlyTheFastenerPlaces)
{
    APP_Result_Buffer *b = buffer(7, 2, {loadCase(1, "G")}, 4, 24);
    for (int j = 0; j < 4; ++j)
        value(b, 0, j, 6) = 1.0 + j;
    ObjectResultSeries s;
    float yMin, yMax, smallest, largest;
    // Second line without record: the first line's two places alone.
    meba95_data.kolp.springResultList.removeLast();
    collectJointSeries(joint(), series(s, b, 6), yMin, yMax, smallest, largest, true);
    ASSERT_EQ(s.segmentCount, 1);
    EXPECT_DOUBLE_EQ(s.x[0], 300.0);
    EXPECT_DOUBLE_EQ(s.x[1], 900.0);
    EXPECT_DOUBLE_EQ(s.a[0], 2.0);
    EXPECT_DOUBLE_EQ(s.a[1], 1.0);
    EXPECT_FLOAT_EQ(smallest, 1.0f);

    // A line without points first: the diagram begins at the first place, s = 1100, not at 0.
    meba95_data.kolp.springResultList.clear();
    addSpring(1, {2, 1}, 0, {});
    addSpring(2, {2, 3}, 2, {0.55, 0.85});
    collectJointSeries(joint(), series(s, b, 6), yMin, yMax, smallest, largest, true);
    ASSERT_EQ(s.segmentCount, 1);
    EXPECT_DOUBLE_EQ(s.x[0], 1100.0);
    EXPECT_DOUBLE_EQ(s.a[0], 3.0);
    EXPECT_DOUBLE_EQ(s.x[1], 1700.0);

    // No row for the source: nothing filled, nothing read past the buffer; no block printed.
    s.row = 5;
    collectJointSeries(joint(), s, yMin, yMax, smallest, largest, true);
    meba95_data.kolp.springResultList.clear();
    meba95_data.druckEinData.jointLoadCaseFlags = 0x0A;
    const std::string out = bytesOf([](FILE *fp) { meba95_data.printJointLoadCaseResults(fp); });
    EXPECT_EQ(blocks(out), 0u);  // a joint without any result point prints no block
}

// The check's results of a joint at a spacing of 500 mm (four fasteners at 250, 750, 1250 and
// 1750 mm): each value holds over its fastener's share (0-500, 500-1000, 1000-1500, 1500-2000),
// the way the check takes it; no point at s = 0 rises from a zero no check wrote.
TEST_F(JointDiagrams, DesignResultsAreStepsOverTheFastenersShares)
{
    meba95_data.kolp.springResultList.clear();
    addSpring(1, {2, 1}, 0, {0.375, 0.125});
    addSpring(2, {2, 3}, 2, {0.625, 0.875});
    joint()->spacing = 500.0;
    APP_Result_Buffer *b = checkBuffer(221);  // column j: 0.1 (j + 1)
    ObjectResultSeries s;
    float yMin, yMax, smallest, largest;
    collectJointSeries(joint(), series(s, b, 24), yMin, yMax, smallest, largest, true);
    ASSERT_EQ(s.segmentCount, 7);
    const double x[8] = {0, 500, 500, 1000, 1000, 1500, 1500, 2000};
    const double u[8] = {0.2, 0.2, 0.1, 0.1, 0.3, 0.3, 0.4, 0.4};
    for (int k = 0; k < 8; ++k) {
        EXPECT_DOUBLE_EQ(s.x[k], x[k]) << k;
        EXPECT_DOUBLE_EQ(s.a[k], u[k]) << k;
    }
    EXPECT_FLOAT_EQ(smallest, 0.1f);

    // A first line without places (as one too short to hold a fastener) lies in the share of the
    // first fastener there is (1250 mm: half way to 1750 is 1500): the diagram begins at s = 0
    // with its value, never with a zero that no check wrote.
    meba95_data.kolp.springResultList[0].positions.clear();
    collectJointSeries(joint(), series(s, b, 24), yMin, yMax, smallest, largest, true);
    ASSERT_EQ(s.segmentCount, 3);
    const double shortX[4] = {0, 1500, 1500, 2000};
    const double shortU[4] = {0.3, 0.3, 0.4, 0.4};
    for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(s.x[k], shortX[k]) << k;
        EXPECT_DOUBLE_EQ(s.a[k], shortU[k]) << k;
    }
    EXPECT_FLOAT_EQ(smallest, 0.3f);

    // On the list: both curves of the stress diagram (min and max) carry a diamond at each of
    // the four places.
    meba95_data.kolp.springResultList[0].positions = {0.375, 0.125};
    joint()->bemessen = 1;
    joint()->connectionType = 0;
    meba95_data.druckEinData.ulsJointFlags = 0x20;
    const std::string out = bytesOf([b](FILE *fp) { meba95_data.printJointCheckResults(fp, b, 0); });
    const size_t sigma = out.rfind("#SHOWGRAFIC", out.find(text("\314\316\\t/c,d\316r \361 \314\316\\m,d\316r [N/mm\375]")));
    ASSERT_NE(sigma, std::string::npos);
    const std::string frame = out.substr(sigma, out.find(" -1\n", sigma) - sigma);
    EXPECT_EQ(diamondCentres(frame).size(), 2 * 4u);
}

// A rigid joint's motions are noise far below what the list prints: labelled 0.000 / 0.000, they
// are drawn on the zero line, not at the frame's full height.
TEST_F(JointDiagrams, MotionsThatPrintAsZeroAreDrawnFlat)
{
    Lastfall *lc = loadCase(1, "G");
    buffer(7, 2, {lc}, 4, 24);
    APP_Result_Buffer *nodes = buffer(6, 2, {lc}, 4, 24);
    const double du[4] = {-0.0004, 0.0003, -0.0001, 0.0004};
    for (int j = 0; j < 4; ++j)
        value(nodes, 0, j, 0) = du[j];
    meba95_data.druckEinData.jointLoadCaseFlags = 0x08;
    const std::string out = bytesOf([](FILE *fp) { meba95_data.printJointLoadCaseResults(fp); });
    const size_t label = out.find(text("\243ux [mm]"));
    ASSERT_NE(label, std::string::npos);
    EXPECT_TRUE(has(out, text("-0.000 / 0.000")) || has(out, text("0.000 / 0.000")));
    const size_t at = out.rfind("#SHOWGRAFIC", label);
    const std::string frame = out.substr(at, out.find(" -1\n", at) - at);
    const size_t curves = frame.find("50 0 0 180");
    const std::vector<std::vector<double>> segments =
        codeLines(frame.substr(curves, frame.find(" 38 0 ", curves) - curves), " 1 ");
    ASSERT_EQ(segments.size(), 3u);
    // The zero line is the frame's fifth stroke (after the four sides).
    const std::vector<std::vector<double>> strokes = codeLines(frame, " 1 ");
    for (const std::vector<double> &g : segments) {
        EXPECT_DOUBLE_EQ(g[1], strokes[4][1]);
        EXPECT_DOUBLE_EQ(g[3], strokes[4][1]);
    }
    // The value axis names its one value once, without a sign.
    EXPECT_EQ(countOf(frame, text("0.000")), 1u);
    EXPECT_EQ(countOf(frame, text("-0.000")), 0u);
}

TEST_F(JointDiagrams, CheckBlocksByTypeFlagsModeAndConnection)
{
    struct Case {
        int type;
        int uls, force;
        CALCULATION_MODES mode;
        int connection;
        int designed;
        size_t frames;  // diagrams after one header; 0: no block
    };
    const Case cases[] = {
        {221, 0x08, 0, CALC_SCHEIBE, 0, 1, 3},
        {221, 0x08, 0, CALC_PLATTE, 0, 1, 3},
        {221, 0x08, 0, CALC_FALTWERK, 0, 1, 6},
        {221, 0x02, 0, CALC_SCHEIBE, 0, 1, 2},
        {221, 0x02, 0, CALC_PLATTE, 0, 1, 1},
        {221, 0x02, 0, CALC_FALTWERK, 0, 1, 3},
        {221, 0x20, 0, CALC_SCHEIBE, 6, 1, 4},
        {221, 0x20, 0, CALC_FALTWERK, 6, 1, 4},
        {221, 0x20, 0, CALC_PLATTE, 6, 1, 3},
        {221, 0x20, 0, CALC_SCHEIBE, 3, 1, 2},
        {221, 0x20, 0, CALC_SCHEIBE, 4, 1, 6},
        {221, 0x20, 0, CALC_PLATTE, 5, 1, 6},
        {221, 0x20, 0, CALC_SCHEIBE, 0, 1, 10},
        {221, 0x20, 0, CALC_PLATTE, 1, 1, 10},
        {221, 0x20, 0, CALC_FALTWERK, 2, 1, 12},
        {221, 0x20, 0, CALC_FALTWERK, 7, 1, 0},   // unknown connection type: no block
        {221, 0x20, 0, CALC_SCHEIBE, 0, 0, 0},    // joint not designed
        {221, 0, 0x0A, CALC_SCHEIBE, 0, 1, 0},    // only the other chapter's flags
        {999, 0x0A, 0, CALC_SCHEIBE, 0, 1, 0},
        {999, 0, 0x08, CALC_SCHEIBE, 0, 1, 3},
        {999, 0, 0x08, CALC_PLATTE, 0, 1, 2},
        {999, 0, 0x08, CALC_FALTWERK, 0, 1, 5},
        {999, 0, 0x02, CALC_SCHEIBE, 0, 1, 2},
        {999, 0, 0x02, CALC_PLATTE, 0, 1, 1},
        {999, 0, 0x02, CALC_FALTWERK, 0, 1, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " uls " << c.uls << " force " << c.force << " mode "
                                        << c.mode << " type " << c.connection);
        clearResults();
        addSpring(1, {2, 1}, 0, {0.45, 0.15});
        addSpring(2, {2, 3}, 2, {0.55, 0.85});
        APP_Result_Buffer *b = checkBuffer(c.type);
        calc_mode = c.mode;
        meba95_data.druckEinData.ulsJointFlags = c.uls;
        meba95_data.druckEinData.forceJointFlags = c.force;
        joint()->connectionType = c.connection;
        joint()->bemessen = c.designed;
        const std::string out = bytesOf([b](FILE *fp) { meba95_data.printJointCheckResults(fp, b, 0); });
        EXPECT_EQ(blocks(out), c.frames ? c.frames + 1 : 0u);
        const bool heading = (c.type == 221 && c.uls) || (c.type == 999 && c.force);
        EXPECT_EQ(has(out, c.type == 221 ? "Tragf\204higkeit Fugenergebnisse"
                                         : "Schnittgr\224\341enermittlung Fugenergebnisse"),
                  heading);
        if (c.connection == 6 && c.mode == CALC_PLATTE) {
            EXPECT_FALSE(has(out, "Fv"));
        }
    }
}

// A stored splice-board joint whose one row stands on the joint line (e = 0 mm: no lever z) was
// not rated: in place of its design diagrams and blocks (a U of 99.9 beside forces of 0, "/ 0.0000
// m = inf kN/m") the list names it as not checked, with the reason; with a lever it prints them.
TEST_F(JointDiagrams, AJointWithoutALeverIsNamedInPlaceOfItsResults)
{
    APP_Result_Buffer *b = checkBuffer(221);
    meba95_data.druckEinData.ulsJointFlags = 0x20 | 0x40;
    joint()->bemessen = 1;
    joint()->connectionType = FUGE_STOSSBRETT_OBEN;
    joint()->edgeDistance = 0.0;
    std::string out = bytesOf([b](FILE *fp) { meba95_data.printJointCheckResults(fp, b, 0); });
    EXPECT_TRUE(has(out, "Fuge Sto\341 nicht nachgewiesen")) << out;
    EXPECT_TRUE(has(out, "Nicht nachgewiesen: kein Hebelarm der Verbindungsmittelreihen")) << out;
    EXPECT_TRUE(has(out, "z = 2 e + (n - 1) a = 0 mm")) << out;
    EXPECT_EQ(blocks(out), 0u);
    for (const char *never : {" inf", " nan", "-nan", "Bemessungsergebnisse", "99.9"})
        EXPECT_FALSE(has(out, never)) << never;
    joint()->edgeDistance = 30.0;
    out = bytesOf([b](FILE *fp) { meba95_data.printJointCheckResults(fp, b, 0); });
    EXPECT_FALSE(has(out, "nicht nachgewiesen")) << out;
    EXPECT_GT(blocks(out), 0u);
}

// A designed top splice board of OSB 2 in service class 2 has no k_mod (EN 1995-1-1 Table 3.1):
// where its design results would stand the list names the joint as not checked, with the
// reason, and draws no design diagram of zeros; in service class 1 the diagrams stand.
TEST_F(JointDiagrams, BoardWithoutKmodIsNamedInPlaceOfItsResults)
{
    APP_Result_Buffer *b = checkBuffer(221);
    value(b, 0, 3, 24) = 0.0;
    joint()->bemessen = 1;
    joint()->connectionType = FUGE_STOSSBRETT_OBEN;
    joint()->boardMaterial = MAT_OSB;
    joint()->boardGrade = 0;
    const int savedClass = meba95_data.wall.serviceClass;
    meba95_data.wall.serviceClass = 2;
    meba95_data.druckEinData.ulsJointFlags = 0x68;
    std::string out = bytesOf([b](FILE *fp) { meba95_data.printJointCheckResults(fp, b, 0); });
    EXPECT_TRUE(has(out, "nicht nachgewiesen: OSB 2 hat in Nutzungsklasse 2 keinen")) << out;
    EXPECT_FALSE(has(out, text("Bemessungsergebnisse Sto\341")));
    meba95_data.wall.serviceClass = 1;
    out = bytesOf([b](FILE *fp) { meba95_data.printJointCheckResults(fp, b, 0); });
    EXPECT_FALSE(has(out, "nicht nachgewiesen"));
    EXPECT_TRUE(has(out, text("Bemessungsergebnisse Sto\341")));
    meba95_data.wall.serviceClass = savedClass;
}

TEST_F(JointDiagrams, CheckLabelsCarryTheBufferUnits)
{
    APP_Result_Buffer *b = checkBuffer(221);
    value(b, 0, 2, 18) = 7.25;   // pl max
    value(b, 0, 1, 6) = -3.5;    // pl min
    value(b, 0, 3, 24) = 0.95;   // U
    joint()->bemessen = 1;
    joint()->connectionType = 3;
    meba95_data.druckEinData.ulsJointFlags = 0x28;
    std::string out = bytesOf([b](FILE *fp) { meba95_data.printJointCheckResults(fp, b, 0); });
    EXPECT_NE(inOrder(out, {text("Bemessungsschnittgr\224\341en min/max Sto\341"), text("pl [kN/m]"),
                            text("-3.500 / 7.250"), text("pm [kN/m]"), text("mn [kNm/m]"), text("Bemessungsergebnisse Sto\341"),
                            text("U [-]"), text("0.950")}),
              std::string::npos);
    EXPECT_FALSE(has(out, "[[")) << "one bracket around each unit";
    // The design diagrams name the fastener places (20 at a spacing of 100 mm on 2000 mm, from
    // 50 mm on) and the chapter says once how each fastener is checked.
    EXPECT_TRUE(has(out, text("Verbindungsmittel alle 100 mm von s = 50 bis 1950 mm"))) << out;
    const char *const rule = "jedes Verbindungsmittel wird mit dem Integral der Kraft je m";
    EXPECT_EQ(out.find(rule), out.rfind(rule));
    EXPECT_TRUE(has(out, rule));
    EXPECT_TRUE(has(out, "\204u\341eren bis zum Fugenende), der Resultierenden, die es tr\204gt; die Kraft je m wird"));
    EXPECT_TRUE(has(out, "je Lastfall mit den Faktoren der Kombination \201berlagert;"));
    EXPECT_FALSE(has(out, "betragsgr\224\341ere"));
    EXPECT_TRUE(has(out, "das Sto\341brett wird an jedem Knoten der Fuge"));
    joint()->spacing = 1000.0;  // two fasteners, each in the middle of its 1000 mm
    out = bytesOf([b](FILE *fp) { meba95_data.printJointCheckResults(fp, b, 0); });
    EXPECT_TRUE(has(out, text("Verbindungsmittel bei s = 500, 1500 mm")));
    // Each design diagram marks the two places with a diamond (four strokes of 0.08 cm each way)
    // at 1/4 and 3/4 of its frame, as the three force diagrams of the designed joint do on both
    // their curves (min and max). The chapter names the mark once.
    const size_t design = out.find(text("Bemessungsergebnisse Sto\341"));
    ASSERT_NE(design, std::string::npos);
    const size_t frameEnd = out.find(" -1\n", out.find("#SHOWGRAFIC", design + 1));
    EXPECT_EQ(diamondCentres(out.substr(0, design)).size(), 3 * 2 * 2u);
    const size_t frameStart = out.find("#SHOWGRAFIC", design + 1);
    const std::string firstDesignFrame = out.substr(frameStart, frameEnd - frameStart);
    const std::vector<double> centres = diamondCentres(firstDesignFrame);
    ASSERT_EQ(centres.size(), 2u);
    double left = 0, y0 = 0, right = 0, y1 = 0;
    ASSERT_EQ(std::sscanf(firstDesignFrame.c_str() + firstDesignFrame.find(" 1  "), " 1  %lf %lf %lf %lf", &left,
                          &y0, &right, &y1),
              4);
    EXPECT_NEAR((centres[0] - left) / (right - left), 0.25, 1e-6);
    EXPECT_NEAR((centres[1] - left) / (right - left), 0.75, 1e-6);
    EXPECT_EQ(countOf(out, "die Diagramme zeigen jeden Wert \201ber diesem Anteil (Rauten an den Stellen);"), 1u);
    joint()->spacing = 100.0;

    // Determination of internal forces: the same buffers per metre of joint (not N, not kNm).
    APP_Result_Buffer *f = checkBuffer(999);
    value(f, 0, 2, 18) = 7.25;
    meba95_data.druckEinData.forceJointFlags = 0x08;
    calc_mode = CALC_FALTWERK;
    out = bytesOf([f](FILE *fp) { meba95_data.printJointCheckResults(fp, f, 0); });
    EXPECT_NE(inOrder(out, {text("N [kN/m]"), text("0.100 / 7.250"), text("Vy [kN/m]"), text("Mz [kNm/m]"),
                            text("Vz [kN/m]"), text("My [kNm/m]")}),
              std::string::npos);
    EXPECT_FALSE(has(out, "[N]"));
}

// The frame (from its "#SHOWGRAFIC" to its end) of the diagram whose label holds name.
std::string frameOf(const std::string &out, const std::string &name)
{
    const size_t label = out.find(name);
    if (label == std::string::npos)
        return std::string();
    const size_t start = out.rfind("#SHOWGRAFIC", label);
    const size_t end = out.find(" -1\n", label);
    return start == std::string::npos || end == std::string::npos ? std::string() : out.substr(start, end - start);
}

// The x of the frame's left and right edges (its first line).
bool frameEdges(const std::string &frame, double *left, double *right)
{
    double y0 = 0, y1 = 0;
    const size_t at = frame.find(" 1  ");
    return at != std::string::npos && std::sscanf(frame.c_str() + at, " 1  %lf %lf %lf %lf", left, &y0, right, &y1) == 4;
}

// The splice board is continuous along the joint and the check rates it at every node: its
// diagrams (edge stresses, shear, U_sigma, U_tau, U_Deckbrett) draw its values at the nodes the
// check kept for the check (by its number), their extremes those of the nodes, one diamond at the
// board's governing place. The fasteners' columns of the buffer hold 0.1 .. 0.4 (the state of each
// fastener's governing node); two fasteners at s = 500 and 1500 mm of the 2000 mm joint.
// Results of a file written before the node values draw the fasteners' columns as before and the
// title says so.
TEST_F(JointDiagrams, BoardDiagramsDrawTheBoardAtEveryNode)
{
    APP_Result_Buffer *b = checkBuffer(221);
    const Nachweis *check = static_cast<const Nachweis *>(b->rows[0]);
    ASSERT_NE(check, nullptr);
    meba95_data.druckEinData.ulsJointFlags = 0x20;
    joint()->bemessen = 1;
    joint()->connectionType = FUGE_STOSSBRETT_OBEN;
    joint()->spacing = 1000.0;
    const std::string ub = text("U\316\\Deckbrett\316r [-]"), usigma = text("U\316\\\314\316r [-]");
    const std::string sigma = text("\314\316\\t/c,d\316r \361 \314\316\\m,d\316r [N/mm\375]");

    std::string out = bytesOf([b](FILE *fp) { meba95_data.printJointCheckResults(fp, b, 0); });
    EXPECT_TRUE(has(out, "Sto\341brett je Verbindungsmittel (Ergebnisse ohne Knotenwerte)")) << out;
    EXPECT_NE(inOrder(out, {ub, text("max"), text("0.400")}), std::string::npos) << out;
    EXPECT_EQ(diamondCentres(frameOf(out, ub)).size(), 2u);  // the fastener places

    // The check's node values: s = 0, 400, 1000, 2000 mm; U_b largest (1.209) at s = 400 mm, the
    // edge stresses from -3.000 to 5.599 N/mm2 (the largest at s = 1000 mm), U_sigma largest 0.449.
    // Another check's values (number + 1) are not drawn here.
    joint()->boardNodes = {
        {check->head.number + 1, {{0.0, -9, 9, 9, 9, 9, 9, 9, 9}}},
        {check->head.number,
         {{0.0, -1.0, 1.0, 0.0, 0.1, 0.10, 0.0, 0.05, 0.20},
          {400.0, -3.0, 2.0, 0.0, 2.5, 0.20, 0.0, 1.209, 1.209},
          {1000.0, 0.0, 5.599, 0.0, 0.3, 0.449, 0.0, 0.10, 0.449},
          {2000.0, 0.0, 0.5, 0.0, 0.0, 0.05, 0.0, 0.0, 0.05}}}};
    JointDesignResult &governing = joint()->boardResult;
    governing.governingPoint = 0;
    governing.stationSet = FUGE_STATION_NODE;
    governing.station = 400.0;
    governing.boardUtilisation = 1.209;
    out = bytesOf([b](FILE *fp) { meba95_data.printJointCheckResults(fp, b, 0); });
    EXPECT_FALSE(has(out, "Ergebnisse ohne Knotenwerte")) << out;
    EXPECT_TRUE(has(out, "Sto\341brett an jedem Knoten, ma\341gebend bei s = 400 mm")) << out;
    EXPECT_NE(inOrder(out, {ub, text("max"), text("1.209")}), std::string::npos) << out;
    EXPECT_NE(inOrder(out, {usigma, text("max"), text("0.449")}), std::string::npos) << out;
    EXPECT_NE(inOrder(out, {sigma, text("min/max"), text("-3.000 / 5.599")}), std::string::npos) << out;
    // One diamond, at the governing place: 400 / 2000 of the frame's width.
    const std::string frame = frameOf(out, ub);
    const std::vector<double> centres = diamondCentres(frame);
    ASSERT_EQ(centres.size(), 1u) << frame;
    double left = 0, right = 0;
    ASSERT_TRUE(frameEdges(frame, &left, &right));
    EXPECT_NEAR((centres[0] - left) / (right - left), 0.2, 1e-6);
    // The fasteners' own diagrams keep their places.
    EXPECT_EQ(diamondCentres(frameOf(out, text("U\316\\VM\316r [-]"))).size(), 2u);

    // The series itself: x the nodes' stations, a and b the lower and upper edge stresses.
    ObjectResultSeries s;
    s.componentA = 24 + 4;  // the check row's lower and upper edge stresses
    s.componentB = 24 + 5;
    float yMin = 0, yMax = 0, smallest = 0, largest = 0;
    collectBoardNodeSeries(joint()->boardNodes[1].nodes, s, yMin, yMax, smallest, largest);
    ASSERT_EQ(s.segmentCount, 3);
    EXPECT_DOUBLE_EQ(s.x[2], 1000.0);
    EXPECT_DOUBLE_EQ(s.a[1], -3.0);
    EXPECT_DOUBLE_EQ(s.b[2], 5.599);
    EXPECT_FLOAT_EQ(smallest, -3.0f);
    EXPECT_FLOAT_EQ(largest, 5.599f);
    EXPECT_FALSE(isBoardNodeComponent(24 + 11));    // U_f, the fasteners'
    EXPECT_TRUE(isBoardNodeComponent(24 + 22 + 2));  // U_Deckbrett
}

// The sign of the joint diagrams is stated in words once per chapter, before the first block,
// with the lines of the mode's quantities: across the joint (pm) negative is tension, as the
// joint check reads it; a negative moment about the joint line opens the upper face.
TEST_F(JointDiagrams, SignConventionOncePerChapterByMode)
{
    APP_Result_Buffer *b = checkBuffer(221);
    joint()->bemessen = 1;
    meba95_data.druckEinData.ulsJointFlags = 0x08;
    const std::string note = "Vorzeichen der Fugendiagramme";
    const std::string pm = "pm < 0 Zug (die Fuge wird auseinandergezogen), pm > 0 Druck";
    const std::string ml = "ml < 0 \224ffnet die Fuge an der Oberseite, ml > 0 an der Unterseite";
    // Along the joint: the force on the panel left of it (looking from its start to its end),
    // positive toward the end; the same whichever way the analysis's line runs.
    const std::string pl = "pl: Kraft auf das Bauteil links der Fuge (Blick von Anfang nach Ende), pl > 0 zum "
                           "Endpunkt hin";
    struct Case {
        CALCULATION_MODES mode;
        bool inPlane, plate;
    };
    for (const Case &c : {Case{CALC_SCHEIBE, true, false}, Case{CALC_PLATTE, false, true},
                          Case{CALC_FALTWERK, true, true}}) {
        SCOPED_TRACE(c.mode);
        calc_mode = c.mode;
        // Two checks in one chapter: one note, before the first block.
        const std::string out = bytesOf([b](FILE *fp) {
            print02::beginSignChapter();
            meba95_data.printJointCheckResults(fp, b, 0);
            meba95_data.printJointCheckResults(fp, b, 0);
        });
        EXPECT_EQ(countOf(out, note), 1u);
        EXPECT_LT(out.find(note), out.find("#SHOWGRAFIC"));
        EXPECT_EQ(has(out, pm), c.inPlane);
        EXPECT_EQ(has(out, pl), c.inPlane);
        EXPECT_EQ(has(out, ml), c.plate);
        // m_n stated on the same part; the wall-mode note ends with it, no dangling ";".
        EXPECT_EQ(has(out, "mn (Mz): Moment um n auf dasselbe Bauteil, mn > 0 gegen den Uhrzeigersinn"), c.inPlane);
        if (c.mode == CALC_SCHEIBE) {
            EXPECT_TRUE(has(out, "(Ansicht wie am Bildschirm).")) << out;
        }
        EXPECT_FALSE(has(out, "pl (N) l\204ngs;")) << "the along force has its sign";
    }

    // The load-case chapter states it under its heading "Fugenergebnisse", again after the check
    // chapter had it; without joints neither heading nor note.
    Lastfall *lc = loadCase(1, "Wind");
    buffer(7, 2, {lc}, 4, 24);
    DRUCKEIN_DATA &o = meba95_data.druckEinData;
    o.lineLoadCaseFlags = 0x01;
    o.jointLoadCaseFlags = 0x02;
    calc_mode = CALC_SCHEIBE;
    const std::string chapter = bytesOf([](FILE *fp) { meba95_data.printLoadCaseChapter(fp); });
    EXPECT_EQ(countOf(chapter, note), 1u);
    EXPECT_NE(inOrder(chapter, {"Fugenergebnisse", note, pm, "#SHOWGRAFIC"}), std::string::npos);
    KOLP_FUGE *kept = meba95_data.joints.takeFirst();
    EXPECT_FALSE(has(bytesOf([](FILE *fp) { meba95_data.printLoadCaseChapter(fp); }), note));
    meba95_data.joints << kept;
}

TEST_F(JointDiagrams, LoadCaseBlocksByFlagsAndMode)
{
    Lastfall *lc = loadCase(1, "Wind");
    APP_Result_Buffer *b = buffer(7, 2, {lc}, 4, 24);
    value(b, 0, 0, 6) = -2.0;
    buffer(7, 2, {lc}, 4, 24);   // the same load case in a second joint buffer: one heading
    buffer(2, 2, {loadCase(2, "Schnee")}, 4, 24);  // a beam buffer: nothing here
    struct Case {
        CALCULATION_MODES mode;
        int flags;
        size_t frames;
    };
    const Case cases[] = {{CALC_SCHEIBE, 0x0A, 5}, {CALC_SCHEIBE, 0x02, 3}, {CALC_PLATTE, 0x0A, 4},
                          {CALC_PLATTE, 0x08, 1}, {CALC_FALTWERK, 0x0A, 9}, {CALC_FALTWERK, 0x00, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " flags " << c.flags);
        calc_mode = c.mode;
        meba95_data.druckEinData.jointLoadCaseFlags = c.flags;
        const std::string out = bytesOf([](FILE *fp) { meba95_data.printJointLoadCaseResults(fp); });
        EXPECT_EQ(countOf(out, "Wind"), 1u);
        EXPECT_FALSE(has(out, "Schnee"));
        EXPECT_EQ(blocks(out), c.frames ? c.frames + 1 : 0u);
        if (c.frames) {
            EXPECT_EQ(countOf(out, text("Schnittgr\224\341en Sto\341")), 1u);
        }
        if (c.mode == CALC_SCHEIBE && (c.flags & 0x02)) {
            EXPECT_NE(inOrder(out, {text("N [kN/m]"), text("-2.000 / 0.000")}), std::string::npos);
        }
        EXPECT_TRUE(has(out, "#SETFLAGS\n 2\n"));
    }
}

// The forces and motions of a joint run along the whole joint, node by node from its spring
// lines (the buffers of kind 6, one column per node of the spring result list: line 1 over nodes
// 2, 1 columns 0 and 1, line 2 over nodes 2, 3 columns 2 and 3), whatever the fastener spacing:
// the points of kind 7 (all 0.5 here) would give a flat line from s = 300 to 1700 mm.
TEST_F(JointDiagrams, ForcesRunAlongTheWholeJointNodeByNode)
{
    Lastfall *lc = loadCase(1, "G");
    APP_Result_Buffer *points = buffer(7, 2, {lc}, 4, 24);
    APP_Result_Buffer *nodes = buffer(6, 2, {lc}, 4, 24);
    const double N[4] = {-2.0, 5.0, -2.0, 7.0};  // nodes 2 (s 1000), 1 (0), 2 (1000), 3 (2000)
    for (int j = 0; j < 4; ++j) {
        value(points, 0, j, 6) = 0.5;
        value(nodes, 0, j, 6) = N[j];
    }
    ObjectResultSeries s;
    float yMin, yMax, smallest, largest;
    collectJointNodeSeries(joint(), series(s, nodes, 6), yMin, yMax, smallest, largest, true);
    ASSERT_EQ(s.segmentCount, 3);
    const double x[4] = {0, 1000, 1000, 2000};
    const double a[4] = {5, -2, -2, 7};
    for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(s.x[k], x[k]) << k;
        EXPECT_DOUBLE_EQ(s.a[k], a[k]) << k;
    }
    EXPECT_FLOAT_EQ(smallest, -2.0f);
    EXPECT_FLOAT_EQ(largest, 7.0f);

    // The load-case block of a designed joint: the same line at a spacing of 100 mm (20
    // fasteners) and of 1000 mm (two, at 500 and 1500 mm), the fastener places marked on each of
    // its three force diagrams.
    joint()->bemessen = 1;
    meba95_data.druckEinData.jointLoadCaseFlags = 0x02;
    for (const double e : {100.0, 1000.0}) {
        SCOPED_TRACE(e);
        joint()->spacing = e;
        const std::string out = bytesOf([](FILE *fp) { meba95_data.printJointLoadCaseResults(fp); });
        EXPECT_NE(inOrder(out, {text("N [kN/m]"), text("-2.000 / 7.000")}), std::string::npos);
        EXPECT_EQ(diamondCentres(out).size(), 3 * joint()->fastenerStations().size());
    }
}

// Every diagram of a joint check puts its larger values upwards, forces and stresses as the
// utilisations do: in each frame the label of the larger extreme stands above the smaller's.
TEST_F(JointDiagrams, CheckDiagramsReadInOneDirection)
{
    Nachweis *c = check(221, "N");
    APP_Result_Buffer *points = buffer(7, 15, {c}, 4, 56);
    APP_Result_Buffer *nodes = buffer(6, 15, {c}, 4, 24);
    for (int j = 0; j < 4; ++j) {
        for (int k = 0; k < 56; ++k)
            value(points, 0, j, k) = 0.1 * (j + 1);
        for (int k = 0; k < 24; ++k)
            value(nodes, 0, j, k) = j % 2 ? -0.3 * (j + 1) : 0.2 * (j + 1);
    }
    joint()->bemessen = 1;
    joint()->connectionType = 0;
    meba95_data.druckEinData.ulsJointFlags = 0x2A;
    const std::string out = bytesOf([points](FILE *fp) { meba95_data.printJointCheckResults(fp, points, 0); });
    size_t frames = 0;
    for (size_t at = out.find("#SHOWGRAFIC"); at != std::string::npos; at = out.find("#SHOWGRAFIC", at + 1)) {
        const size_t end = out.find("#SHOWGRAFIC", at + 1);
        const std::string frame = out.substr(at, end == std::string::npos ? end : end - at);
        // The value-axis labels: right-aligned numbers (the station axis's ends carry "mm").
        std::vector<std::pair<double, double>> labels;  // value, height
        for (size_t t = frame.find(" 9 "); t != std::string::npos; t = frame.find(" 9 ", t + 1)) {
            double x = 0, y = 0, x2 = 0, y2 = 0, v = 0;
            int align = 0;
            const size_t open = frame.find('\256', t), close = frame.find('\257', t);
            const std::string word = open < close ? frame.substr(open + 1, close - open - 1) : std::string();
            if (std::sscanf(frame.c_str() + t, " 9 %lf %lf %lf %lf %d", &x, &y, &x2, &y2, &align) == 5 &&
                align == 212 && word.find("mm") == std::string::npos && std::sscanf(word.c_str(), "%lf", &v) == 1)
                labels.push_back({v, y});
        }
        if (labels.size() != 2)
            continue;
        ++frames;
        const auto &hi = labels[0].first > labels[1].first ? labels[0] : labels[1];
        const auto &lo = labels[0].first > labels[1].first ? labels[1] : labels[0];
        EXPECT_GT(hi.second, lo.second) << frame;
    }
    EXPECT_GE(frames, 10u);  // forces, motions and the design results of the splice board
}

} // namespace

namespace {

// The governing fastener blocks: a 1000 mm joint at spacing 100 whose fastener check governs at
// point 3 (relative position (3 + 0.5) / 10, s = 350 mm).
class FastenerBlocks : public JointDiagrams {
protected:
    void SetUp() override
    {
        JointDiagrams::SetUp();
        joint()->y2 = 1000.0;
        joint()->bemessen = 1;
        joint()->fastenerResult.governingPoint = 3;
        sibling_data_folder = "/inst/7q-tqv90/data/";
    }
    void TearDown() override
    {
        sibling_data_folder.clear();
        JointDiagrams::TearDown();
    }
    template <typename Block>
    static std::string print(Block block)
    {
        return bytesOf([block](FILE *fp) { (meba95_data.*block)(fp, joint()); });
    }
    // The input of the joint check for a joint of the type in a C24 panel, service class 1.
    FugeNachweisInput checkInput(int type, double spacing)
    {
        std::memset(&layup, 0, sizeof layup);
        layup.anz_schichten = 1;
        layup.schicht[0].material = MAT_NADELHOLZ;
        layup.schicht[0].guete = 5;  // C24
        FugeNachweisInput in;
        std::memset(&in, 0, sizeof in);
        in.layup = &layup;
        in.serviceClass = 1;
        in.spacing = spacing;
        in.rowCount = 1;
        in.connectionType = type;
        return in;
    }
    KOLP_AUFBAU layup;
    // The values of the last table's row (fromEnd tables before it) by their column headings
    // (markup of the headings and the marks of the values aside; the last column "U").
    static std::map<std::string, double> lastRow(const std::string &out, size_t fromEnd = 0)
    {
        const std::vector<PvlBlock> all = tablesOf(out);
        std::map<std::string, double> row;
        if (all.size() <= fromEnd)
            return row;
        const std::vector<PvlBlock> t(all.begin(), all.end() - long(fromEnd));
        if (t.back().headings.empty() || t.back().lines.empty())
            return row;
        auto words = [](std::string line) {
            for (const char *mark : {"\316u", "\316r "})
                for (size_t at; (at = line.find(mark)) != std::string::npos;)
                    line.replace(at, std::strlen(mark), " ");
            std::istringstream in(line);
            std::vector<std::string> out;
            for (std::string w; in >> w;)
                if (w != "\316r")
                    out.push_back(w);
            return out;
        };
        const std::vector<std::string> headings = words(t.back().headings[0] + " ");
        const std::vector<std::string> values = words(t.back().lines[0] + " ");
        EXPECT_EQ(headings.size(), values.size()) << t.back().lines[0];
        for (size_t i = 0; i < std::min(headings.size(), values.size()); ++i)
            row[i + 1 == headings.size() ? std::string("U") : headings[i] + "\316r"] = std::stod(values[i]);
        return row;
    }
    static size_t columnsOfLastTable(const std::string &out)
    {
        const std::vector<PvlBlock> t = tablesOf(out);
        return t.empty() ? 0 : t.back().tabs.size() + 1;  // the tab stops stand between the columns
    }
};

TEST_F(FastenerBlocks, OneFaceBlockTextsPictureAndVerdict)
{
    JointDesignResult &r = joint()->fastenerResult;
    FugeNachweisBoardInput &in = joint()->governingInput.values.board;
    in.leverBoard = 120;
    in.edgeDistanceCopy = 30;
    in.leverPanel = 75;
    r.axialCapacity = 0.0001;
    r.fastenerUtilisation = 1.005;
    joint()->governingForces.ml = -2e-5;  // opens the upper board: a couple
    std::string out = print(&MEBA95_DATA::printFastenerCheckBoardOneSide);
    EXPECT_NE(inOrder(out, {"Verbindungsmittel mit maximaler Ausnutzung bei s = 350 mm",
                            "Negative Momente werden in ein Kr\204ftepaar",
                            "von 100 mm ergeben sich 10.000 Verbindungsmittel pro Meter",
                            "e\316\\D\316r = 120 mm, e\316\\Z\316r = 30 mm", "e\316\\M\316r = 75 mm",
                            "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 6.310000 0 2.200000\n"
                            "27 0 2.200000 /inst/7q-tqv90/data/trsv_ubertragg_fugenquerkraefte.ocm\n-1\n",
                            "Bemessungsschnittgr\224\341en (Vorzeichen wie in den Fugendiagrammen)",
                            "Maximale Ausnutzung der Verbindungsmittel U\316\\max\316r = 1.00 \363 1 \210 "
                            "\316bNachweis erf\201llt"}),
              std::string::npos);
    EXPECT_FALSE(has(out, "!!"));
    EXPECT_FALSE(has(out, "Axialkr\204fte"));
    EXPECT_EQ(columnsOfLastTable(out), 11u);

    r.fastenerUtilisation = 1.0051;
    r.axialCapacity = 0.00009;
    joint()->governingForces.ml = 0.0;
    out = print(&MEBA95_DATA::printFastenerCheckBoardOneSide);
    EXPECT_NE(inOrder(out, {"= 1.01 > 1 \210 \316bNachweis nicht erf\201llt", "!!",
                            "\316bVerbindungsmittel kann keine Axialkr\204fte aufnehmen!"}),
              std::string::npos);
    EXPECT_FALSE(has(out, "Momente werden"));
    EXPECT_FALSE(has(out, "wird erh\224ht"));

    // Spacing 0: no count (no division by 0).
    joint()->spacing = 0.0;
    out = print(&MEBA95_DATA::printFastenerCheckBoardOneSide);
    EXPECT_FALSE(has(out, "Verbindungsmittelabstand"));
}

TEST_F(FastenerBlocks, BlocksByConnectionType)
{
    JointDesignResult &r = joint()->fastenerResult;
    // Crossed screws: the yield-moment columns only when |U_My| > 1e-6.
    for (double uMy : {0.0, 1e-6, -2e-6}) {
        r.momentUtilisation = uMy;
        const std::string out = print(&MEBA95_DATA::printFastenerCheckScrewCross);
        EXPECT_EQ(columnsOfLastTable(out), uMy < -1e-6 ? 13u : 10u) << uMy;
        EXPECT_TRUE(has(out, "10.000 Verbindungsmittelpaare pro Meter"));
        EXPECT_TRUE(has(out, "27 0 2.850000 /inst/7q-tqv90/data/trsv_wirkg_fgkr.ocm\n"));
        EXPECT_TRUE(has(out, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 5.750000 0 2.850000\n"));
    }
    // X-fix: the type in the title, no 1-m text and no count.
    for (int type : {4, 5}) {
        joint()->connectionType = type;
        const std::string out = print(&MEBA95_DATA::printFastenerCheckXfix);
        EXPECT_TRUE(has(out, type == 4 ? "X-fix C45 - Verbinder" : "X-fix C90 - Verbinder"));
        EXPECT_FALSE(has(out, "1 m L\204nge"));
        EXPECT_FALSE(has(out, "pro Meter"));
        EXPECT_EQ(columnsOfLastTable(out), 9u);
    }
    // SLOT: no table of design internal forces, four columns.
    std::string out = print(&MEBA95_DATA::printFastenerCheckSlot);
    EXPECT_FALSE(has(out, "Bemessungsschnittgr"));
    EXPECT_EQ(tablesOf(out).size(), 1u);
    EXPECT_EQ(columnsOfLastTable(out), 4u);
    // Both faces: the count from the input's spacing, not the joint's.
    joint()->governingInput.spacing = 150.0;
    out = print(&MEBA95_DATA::printFastenerCheckBoardsBothSides);
    EXPECT_TRUE(has(out, "von 150 mm ergeben sich 6.667 Verbindungsmittel pro Meter"));
    EXPECT_FALSE(has(out, "Axialkr\204fte"));
}

// The crossed-screw block recomputed from what it prints: the check run on forces that give
// F_y,d + F_z,d = |3.0| 100 + |-1.2| 100 = 420 N and F_xy,d = 8.0 x 100 = 800 N against
// F_ax,Rd = 2388 N (the listed case where the line with sqrt(2) gave 0.124 beside a printed
// U_Fax of 0.39). The factor line names k_ax = max(1 / (2 cos 45), sqrt 5) = max(0.707; 2.236)
// and its origin; U_Fax and U_kom both take it, and every U of the table follows from the
// printed forces and capacities by the printed formulas (within the printed digits): U_Fax =
// 2.236 x 420 / 2388 = 0.39 by hand.
TEST_F(FastenerBlocks, CrossedScrewBlockGivesEachUFromItsPrintedNumbers)
{
    FugeNachweisInput in = checkInput(FUGE_VG_SCHRAUBEN_45, 100.0);
    in.capacity.rtuk = 20000.0;
    in.capacity.faxkT1 = in.capacity.faxkT2 = in.capacity.faxkC = 15000.0;
    in.capacity.capacity = 3000.0;
    in.capacity.myk = 20000.0;
    JointForces f{};
    f.loadDurationClass = 2;
    f.pm = 3.0;
    f.pn = -1.2;
    f.pl = 8.0;
    calc_mode = CALC_FALTWERK;  // the design forces of both the plate and the wall
    joint()->connectionType = FUGE_VG_SCHRAUBEN_45;
    joint()->governingForces = f;
    joint()->governingInput = in;
    JointDesignResult &r = joint()->fastenerResult;
    // F_ax,Rd = 2388 N from the withdrawal capacity with the run's k_mod and gamma_M.
    ASSERT_EQ(jointDesignValues(&in, &f, &r), 0);
    in.capacity.faxkT1 = 2388.0 / r.axialCapacity * 15000.0;
    ASSERT_EQ(jointDesignValues(&in, &f, &r), 0);
    ASSERT_NEAR(r.axialCapacity, 2388.0, 1e-9);
    r.governingPoint = 3;

    for (double ml : {0.0, 0.4}) {
        SCOPED_TRACE(ml);
        f.ml = ml;  // M_y,d = 0.4 x 100 = 40 Nm: U_My printed with its formula
        joint()->governingForces = f;
        ASSERT_EQ(jointDesignValues(&in, &f, &r), 0);
        r.governingPoint = 3;
        const std::string out = print(&MEBA95_DATA::printFastenerCheckScrewCross);
        EXPECT_NE(inOrder(out, {"k\316\\ax\316r = max(1 / (2 cos 45\370); sqrt(5)) = max(0.707; 2.236) = 2.236",
                                "angesetzt sqrt(5) statt 1 / (2 cos 45\370) der Schraubenachse (auf der sicheren Seite)",
                                "U\316\\Fax\316r = k\316\\ax\316r (F\316\\y,d\316r + F\316\\z,d\316r) / F\316\\ax,Rd\316r",
                                "(k\316\\ax\316r (F\316\\y,d\316r + F\316\\z,d\316r) / F\316\\ax,Rd\316r)"}),
                  std::string::npos)
            << out;
        EXPECT_FALSE(has(out, "sqrt(2) F"));
        // The factor as printed.
        const size_t at = out.find("= max(0");
        ASSERT_NE(at, std::string::npos);
        double axis = 0, safe = 0, k = 0;
        ASSERT_EQ(std::sscanf(out.c_str() + at, "= max(%lf; %lf) = %lf", &axis, &safe, &k), 3);
        EXPECT_NEAR(axis, 1 / std::sqrt(2.0), 5e-4);
        EXPECT_NEAR(k, std::sqrt(5.0), 5e-4);
        // The table's row by its headings.
        const std::map<std::string, double> row = lastRow(out);
        auto cell = [&](const std::string &heading) {
            const auto at = row.find(heading);
            EXPECT_NE(at, row.end()) << "no column " << heading;
            return at == row.end() ? 0.0 : at->second;
        };
        const double Fxy = cell("F\316\\xy,d\316r"), Fy = cell("F\316\\y,d\316r"), Fz = cell("F\316\\z,d\316r");
        const double FvRd = cell("F\316\\v,Rd\316r"), FaxRd = cell("F\316\\ax,Rd\316r");
        EXPECT_EQ(Fxy, 800.0);
        EXPECT_EQ(Fy + Fz, 420.0);
        EXPECT_EQ(FaxRd, 2388.0);
        const double uFv = Fxy / (2 * FvRd), uFax = k * (Fy + Fz) / FaxRd;
        EXPECT_NEAR(uFax, 0.393, 5e-4);  // not 420 / (sqrt 2 x 2388) = 0.124
        EXPECT_NEAR(cell("U\316\\Fv\316r"), uFv, 0.006);
        EXPECT_NEAR(cell("U\316\\Fax\316r"), uFax, 0.006);
        EXPECT_NEAR(cell("U\316\\kom\316r"), uFv * uFv + uFax * uFax, 0.006);
        double U = std::max(std::max(uFv, uFax), uFv * uFv + uFax * uFax);
        if (ml > 0) {
            EXPECT_TRUE(has(out, "U\316\\My\316r = M\316\\y,d\316r / M\316\\yR,d\316r mit M\316\\y,d\316r = "
                                 "|M\316\\l,d\316r| e\316\\x\316r"));
            EXPECT_EQ(cell("M\316\\y,d\316r"), 40.0);
            const double uMy = cell("M\316\\y,d\316r") / cell("M\316\\yR,d\316r");
            EXPECT_NEAR(cell("U\316\\My\316r"), uMy, 0.006);
            U = std::max(U, uMy);
        }
        EXPECT_NEAR(cell("U"), U, 0.006);
    }
    // The block as the viewer lays it out, with its drawing, kept for a look.
    sibling_data_folder = QString(KOLPS_SOURCE_DIR) + "/data/fugen/";
    PvlDocument doc;
    doc.readText(print(&MEBA95_DATA::printFastenerCheckScrewCross));
    const PvlLayout layout(doc);
    ASSERT_FALSE(layout.pages().empty());
    EXPECT_TRUE(layout.log().empty()) << layout.log().front();
    EXPECT_TRUE(keepPicture(PvlPainter(layout).render(0, 100), "crossedscrewblock.png"));
}

// The connector blocks recomputed from what they print, the forces at e_x = 400 mm: SLOT rated by
// the force across the joint, F_x,d = V_m,d e_x = -2.5 x 400 = -1000 N (its line with the
// numbers), U = |F_x,d| / F_x,Rd; X-fix by F_x,d = N_l,d e_x = 4 x 400 = 1600 N and F_y,d =
// -1000 N, U_x, U_y, U_kom = U_x^2 + U_y^2 and U the largest, each from the printed columns.
TEST_F(FastenerBlocks, ConnectorBlocksGiveEachUFromTheirPrintedNumbers)
{
    JointForces f{};
    f.loadDurationClass = 2;
    f.pm = -2.5;
    f.pl = 4.0;
    joint()->governingForces = f;
    JointDesignResult &r = joint()->fastenerResult;

    FugeNachweisInput in = checkInput(FUGE_SLOT, 400.0);
    in.values.slotFxRk = 10000.0;
    joint()->connectionType = FUGE_SLOT;
    joint()->governingInput = in;
    ASSERT_EQ(jointDesignValues(&in, &f, &r), 0);
    r.governingPoint = 3;
    std::string out = print(&MEBA95_DATA::printFastenerCheckSlot);
    EXPECT_NE(inOrder(out, {"Verbindungsmittelabstand von 400 mm", // the check's, not the joint's 100 mm
                            "F\316\\x,d\316r = V\316\\m,d\316r e\316\\x\316r = -2.500 kN/m \236 400 mm = -1000 N",
                            "U  = |F\316\\x,d\316r| / F\316\\x,Rd\316r"}),
              std::string::npos)
        << out;
    std::map<std::string, double> row = lastRow(out);
    EXPECT_EQ(row["F\316\\x,d\316r"], -1000.0);
    EXPECT_NEAR(row["U"], 1000.0 / row["F\316\\x,Rd\316r"], 0.006);
    {
        PvlDocument doc;
        doc.readText(out);
        const PvlLayout layout(doc);
        ASSERT_FALSE(layout.pages().empty());
        EXPECT_TRUE(keepPicture(PvlPainter(layout).render(0, 100), "slotblock.png"));
    }

    in = checkInput(FUGE_XFIX_C45, 400.0);
    in.values.connectorFxFy[0] = in.values.connectorFxFy[1] = 14000.0;
    joint()->connectionType = FUGE_XFIX_C45;
    joint()->governingInput = in;
    ASSERT_EQ(jointDesignValues(&in, &f, &r), 0);
    r.governingPoint = 3;
    out = print(&MEBA95_DATA::printFastenerCheckXfix);
    EXPECT_NE(inOrder(out, {"F\316\\x,d\316r = N\316\\l,d\316r e\316\\x\316r, F\316\\y,d\316r = V\316\\m,d\316r "
                            "e\316\\x\316r mit e\316\\x\316r = 400 mm",
                            "U\316\\x\316r  = |F\316\\x,d\316r| / F\316\\x,Rd\316r",
                            "U = max(U\316\\x\316r; U\316\\y\316r; U\316\\kom\316r)"}),
              std::string::npos)
        << out;
    row = lastRow(out);
    EXPECT_EQ(row["F\316\\x,d\316r"], 1600.0);
    EXPECT_EQ(row["F\316\\y,d\316r"], -1000.0);
    const double ux = 1600.0 / row["F\316\\x,Rd\316r"], uy = 1000.0 / row["F\316\\y,Rd\316r"];
    EXPECT_NEAR(row["U\316\\x\316r"], ux, 0.006);
    EXPECT_NEAR(row["U\316\\y\316r"], uy, 0.006);
    EXPECT_NEAR(row["U\316\\kom\316r"], ux * ux + uy * uy, 0.006);
    EXPECT_NEAR(row["U"], std::max(std::max(ux, uy), ux * ux + uy * uy), 0.006);
}

// The splice-board blocks recomputed from what they print (one board and boards on both faces,
// e_x = 100 mm, one row 20 mm from the joint: z = 40 mm; the net section along the joint A_n =
// 20000 mm2/m, W_n = 80000 mm3/m, the half board's 1000 mm2/m). Fasteners: F_v,d =
// sqrt(n_m,d^2 + n_l,d^2) e_x, n_l,d = |N_l,d| + |M_n,d| / z = 2 + 0.1 / 0.04 = 4.5 kN/m, Z_d =
// |V_n,d| (both faces: / 2) e_x e_D / (e_D - e_Z), and U_Fv, U_Fax, U_kom, U_VM from the printed
// columns by the printed formulas. A timber board: sigma = 1000 N_b,d / A_n, sigma_m = 10^6
// |M_b,d| / W_n, U_sigma by its printed interaction, U_tau the larger shear ratio, across the
// joint sigma_t = 1000 |N_l,d| / A_n, U_Deckbrett the largest. A steel board: sigma_y = 1000
// N_b,d / A_n + 10^6 M_b,d / W_n, sigma_sv = sqrt(sigma^2 + 3 tau^2), each U over f_y,d or f_v,d.
TEST_F(FastenerBlocks, SpliceBoardBlocksGiveEachUFromTheirPrintedNumbers)
{
    // A printed U against a / b of printed values with two decimals: within the printed U's
    // rounding and that of a and b.
    auto ratioNear = [](double U, double a, double b) {
        const double tolerance = 0.005 + 0.005 / std::fabs(b) * (1.0 + std::fabs(a / b));
        return std::fabs(U - a / b) <= tolerance;
    };
    calc_mode = CALC_FALTWERK;
    JointForces f{};
    f.loadDurationClass = 2;
    f.pl = 2.0;
    f.pm = -6.0;
    f.pn = 5.0;
    f.mn = 0.1;
    joint()->governingForces = f;
    JointDesignResult &r = joint()->fastenerResult;
    for (int material : {MAT_SPERRHOLZ, MAT_STAHLBLECH})
        for (int type : {FUGE_STOSSBRETT_OBEN, FUGE_STOSSBRETT_BEIDSEITIG}) {
            SCOPED_TRACE(type);
            SCOPED_TRACE(material);
            FugeNachweisInput in = checkInput(type, 100.0);
            in.boardMaterial = material;
            in.boardGrade = material == MAT_SPERRHOLZ ? 2 : 0;
            in.boardThickness = 24.0;
            spliceBoardCheckInput(in, type);
            joint()->connectionType = type;
            joint()->boardMaterial = in.boardMaterial;
            joint()->boardGrade = in.boardGrade;
            joint()->governingInput = in;
            ASSERT_EQ(jointDesignValues(&in, &f, &r), 0);
            r.governingPoint = 3;
            const bool both = type == FUGE_STOSSBRETT_BEIDSEITIG;
            std::string out = print(both ? &MEBA95_DATA::printFastenerCheckBoardsBothSides
                                         : &MEBA95_DATA::printFastenerCheckBoardOneSide);
            EXPECT_NE(inOrder(out, {"Verbindungsmittelabstand von 100 mm", "e\316\\D\316r = 40 mm, e\316\\Z\316r = 20 mm",
                                    "z = 40 mm",
                                    "F\316\\v,d\316r  = sqrt (n\316\\m,d\316r\316/2\316r + n\316\\l,d\316r\316/2\316r) e\316\\x\316r",
                                    both ? "Z\316\\d\316r  = |V\316\\n,d\316r|/2 e\316\\x\316r e\316\\D\316r / (e\316\\D\316r - e\316\\Z\316r)"
                                         : "Z\316\\d\316r  = |V\316\\n,d\316r| e\316\\x\316r e\316\\D\316r / (e\316\\D\316r - e\316\\Z\316r)",
                                    "U\316\\Fv\316r = F\316\\v,d\316r / F\316\\vR,d\316r, U\316\\Fax\316r = Z\316\\d\316r / "
                                    "F\316\\axR,d\316r, U\316\\kom\316r = U\316\\Fv\316r\316/2\316r + U\316\\Fax\316r\316/2\316r"}),
                      std::string::npos)
                << out;
            std::map<std::string, double> row = lastRow(out);
            const double nm = row["n\316\\m,d\316r"], nl = row["n\316\\l,d\316r"];
            EXPECT_NEAR(nl, 2.0 + 0.1 / 0.040, 5e-5);
            EXPECT_NEAR(std::fabs(nm), both ? 3.0 : 6.0, 5e-5);  // both faces: half of |V_m,d| each
            const double Fv = std::hypot(nm, nl) * 100.0, Z = (both ? 2.5 : 5.0) * 100.0 * 40.0 / (40.0 - 20.0);
            EXPECT_NEAR(row["F\316\\v,d\316r"], Fv, 0.5);
            EXPECT_NEAR(row["Z\316\\d\316r"], Z, 0.5);
            const double uFv = row["F\316\\v,d\316r"] / row["F\316\\vR,d\316r"];
            const double uFax = row["Z\316\\d\316r"] / row["F\316\\axR,d\316r"];
            EXPECT_NEAR(row["U\316\\Fv\316r"], uFv, 0.006);
            EXPECT_NEAR(row["U\316\\Fax\316r"], uFax, 0.006);
            const double kom = uFv * uFv + uFax * uFax;
            EXPECT_NEAR(row["U\316\\kom\316r"], kom > 1 ? std::sqrt(kom) : kom, 0.006);
            EXPECT_NEAR(row["U"], std::max(std::max(uFv, uFax), kom > 1 ? std::sqrt(kom) : kom), 0.006);

            // The board's block from the same state.
            joint()->boardResult = r;
            joint()->boardResult.forces = f;
            out = print(both ? &MEBA95_DATA::printSpliceBoardsCheck : &MEBA95_DATA::printSpliceBoardCheck);
            {
                PvlDocument doc;
                doc.readText(out);
                const PvlLayout layout(doc);
                ASSERT_FALSE(layout.pages().empty());
                EXPECT_TRUE(layout.log().empty()) << layout.log().front();
                const std::string name = std::string(material == MAT_STAHLBLECH ? "steel" : "timber") +
                                         (both ? "boards" : "board") + "block.png";
                EXPECT_TRUE(keepPicture(PvlPainter(layout).render(0, 100), name.c_str()));
            }
            if (material == MAT_STAHLBLECH) {
                const char *l = both ? "" : "l-";
                EXPECT_NE(inOrder(out, {std::string("\314\316\\") + l + "y,d\316r = 1000 N\316\\b,d\316r / A\316\\n\316r \361 "
                                        "10\316/6\316r |M\316\\b,d\316r| / W\316\\n\316r, am Rand, an dem sich beide addieren"}),
                          std::string::npos)
                    << out;
                row = lastRow(out);
                auto cell = [&](const char *name) { return row[std::string(name)]; };
                const std::string y = std::string("\314\316\\") + l + "y,d\316r", v = std::string("\326\316\\") + l + "v,d\316r";
                const std::string sv = std::string("\314\316\\") + l + "sv,d\316r";
                const double sigmaN = 1000.0 * row["N\316\\b,d\316r"] / 20000.0;
                const double sigma = sigmaN + std::copysign(1e6 * std::fabs(row["M\316\\b,d\316r"]) / 80000.0, sigmaN);
                EXPECT_NEAR(row[y], sigma, 0.006);
                EXPECT_NEAR(row[sv], std::sqrt(row[y] * row[y] + 3 * row[v] * row[v]), 0.006);
                EXPECT_NEAR(cell("f\316\\v,d\316r"), cell("f\316\\y,d\316r") / std::sqrt(3.0), 0.006);
                EXPECT_TRUE(ratioNear(row[both ? "U\316\\\314sv\316r" : "U\316\\l-\314sv\316r"], row[sv], cell("f\316\\y,d\316r")));
                EXPECT_TRUE(ratioNear(cell("U\316\\\314\316r"), std::fabs(row[y]), cell("f\316\\y,d\316r")));
                const double tau = both ? row[v] : std::max(row[v], cell("\326\316\\m-v,d\316r"));
                EXPECT_TRUE(ratioNear(row["U"], tau, cell("f\316\\v,d\316r")));  // U_tau, the last column
                continue;
            }
            // Timber: the l table, then the m table.
            EXPECT_NE(inOrder(out, {"\314\316\\t,d\316r = 1000 N\316\\b,d\316r / A\316\\n\316r, \314\316\\m,d\316r = "
                                    "10\316/6\316r |M\316\\b,d\316r| / W\316\\n\316r",
                                    "U\316\\\314\316r = \314\316\\t,d\316r / f\316\\t,d\316r + \314\316\\m,d\316r / f\316\\m,d\316r",
                                    "U\316\\Deckbrett\316r = max("}),
                      std::string::npos)
                << out;
            std::map<std::string, double> along = lastRow(out, 1);
            const double nb = along["N\316\\b,d\316r"], mb = along["M\316\\b,d\316r"];
            ASSERT_GT(nb, 0.0);  // tension: sigma_t
            const double st = 1000.0 * nb / 20000.0, sm = 1e6 * std::fabs(mb) / 80000.0;
            EXPECT_NEAR(along["\314\316\\t,d\316r"], st, 0.006);
            EXPECT_NEAR(along["\314\316\\m,d\316r"], sm, 0.006);
            const double uSigma = along["\314\316\\t,d\316r"] / along["f\316\\t,d\316r"] +
                                  along["\314\316\\m,d\316r"] / along["f\316\\m,d\316r"];
            EXPECT_NEAR(along["U\316\\\314\316r"], uSigma, 0.01);
            // the last column U_tau: the larger shear ratio
            const double t1 = along["\326\316\\\207,d\316r"], f1 = along["f\316\\v\207,d\316r"];
            const double t2 = along["\326\316\\\206,d\316r"], f2 = along["f\316\\v\206,d\316r"];
            EXPECT_TRUE(ratioNear(along["U"], t1 / f1 > t2 / f2 ? t1 : t2, t1 / f1 > t2 / f2 ? f1 : f2))
                << along["U"] << " " << t1 << "/" << f1 << " " << t2 << "/" << f2;
            const double uTau = along["U"];
            std::map<std::string, double> across = lastRow(out);
            const double sigma2 = 1000.0 * (both ? 1.0 : 2.0) / 1000.0;  // |N_l,d| (/2) / A_n
            EXPECT_NEAR(across["\314\316\\t,d\316r"], sigma2, 0.006);
            EXPECT_TRUE(ratioNear(across["U\316\\\314\316r"], across["\314\316\\t,d\316r"], across["f\316\\t,d\316r"]));
            const double uAcross = across["U\316\\\314\316r"];
            EXPECT_NEAR(across["U"], std::max(std::max(along["U\316\\\314\316r"], uTau), uAcross), 0.006);
        }
}

// The fastener block names a spring about the normal far below "starr" but 200 times the
// connection's own stiffness as nearly rigid, with how many times and that the check's result
// then follows the net (the one notice the dialog and the run's messages show).
TEST_F(FastenerBlocks, NearlyRigidSpringOverTheConnectionsOwnIsNamed)
{
    joint()->connectionType = FUGE_STOSSBRETT_OBEN;
    const double own = joint()->automaticSpring(FUGE_AXIS_MN);
    ASSERT_GT(own, 0.0);
    ASSERT_LT(200 * own, 13000.0);
    joint()->modeCmn = FUGE_FEDER_FREI;
    joint()->userCmn = 200 * own;
    const std::string notice = joint()->rigidCmnNotice();
    EXPECT_NE(notice.find("nahezu starr (frei, " + springValueDigits(200 * own) + " kNm/m; das 200fache der Steifigkeit"),
              std::string::npos)
        << notice;
    // The list wraps it at the text width: its words in order.
    const std::string out = print(&MEBA95_DATA::printFastenerCheckBoardOneSide);
    EXPECT_NE(inOrder(out, {"Hinweis: Drehfeder", "nahezu", "200fache", "FE-Netz", "Ergebnis", "Nachweises"}),
              std::string::npos)
        << out;
    joint()->userCmn = 99 * own;
    EXPECT_EQ(joint()->rigidCmnNotice(), "");
    EXPECT_FALSE(has(print(&MEBA95_DATA::printFastenerCheckBoardOneSide), "Hinweis: Drehfeder"));
}

TEST_F(FastenerBlocks, DesignForcesByModeWithUnits)
{
    FugeForceBlock f{};
    f.pl = 12.5;   // N_l,d
    f.pm = -3.25;  // V_m,d
    f.pn = 1.5;    // V_n,d
    f.ml = 0.75;   // M_l,d
    f.mm = -0.5;   // M_m,d
    f.mn = 2.125;  // M_n,d
    struct Case {
        CALCULATION_MODES mode;
        std::vector<std::string> headings;
        std::vector<std::string> values;
    };
    const Case cases[] = {
        {CALC_SCHEIBE, {"N", "V", "M"}, {"12.500", "-3.250", "2.125"}},
        {CALC_PLATTE, {"V", "M", "M"}, {"1.500", "0.750", "-0.500"}},
        {CALC_FALTWERK, {"V", "M", "M", "N", "V", "M"}, {"1.500", "0.750", "-0.500", "12.500", "-3.250", "2.125"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        calc_mode = c.mode;
        const std::string out = bytesOf([&f](FILE *fp) { printJointDesignForces(fp, f); });
        const std::vector<PvlBlock> t = tablesOf(out);
        ASSERT_EQ(t.size(), 1u);
        ASSERT_EQ(t[0].tabs.size() + 1, c.values.size());
        EXPECT_LT(out.find("Bemessungsschnittgr\224\341en"), out.find(c.values[0]));
        size_t at = 0;
        for (const std::string &v : c.values) {
            at = out.find(v, at);
            ASSERT_NE(at, std::string::npos) << v;
        }
        // Forces per metre of joint in kN/m, moments in kNm/m: never "kNm" over a force.
        EXPECT_EQ(countOf(out, "kNm/m"), c.mode == CALC_FALTWERK ? 3u : (c.mode == CALC_SCHEIBE ? 1u : 2u));
        EXPECT_EQ(countOf(out, "kN/m"), c.values.size() - countOf(out, "kNm/m"));
    }
}

TEST_F(FastenerBlocks, BlockStandsAtThePointWithTheStamp)
{
    joint()->y2 = 2000.0;
    joint()->connectionType = 6;
    joint()->fastenerResult.sequenceNumber = 41;
    joint()->fastenerResult.governingPoint = 2;
    APP_Result_Buffer *b = checkBuffer(221);
    for (int j = 0; j < 4; ++j)
        value(b, 0, j, 26) = -1.0;
    value(b, 0, 2, 26) = 41.0;
    struct Case {
        int flags;
        int designed;
        size_t fastenerBlocks;
        bool checkDiagrams;
    };
    for (const Case &c : {Case{0x40, 1, 1, false}, Case{0x60, 1, 1, true}, Case{0x60, 0, 0, false}}) {
        meba95_data.druckEinData.ulsJointFlags = c.flags;
        joint()->bemessen = c.designed;
        const std::string out = bytesOf([b](FILE *fp) { meba95_data.printJointCheckResults(fp, b, 0); });
        EXPECT_EQ(countOf(out, "Verbindungsmittel mit maximaler Ausnutzung"), c.fastenerBlocks) << c.flags;
        EXPECT_EQ(has(out, "Bemessungsergebnisse"), c.checkDiagrams) << c.flags;
    }
    // A joint stamp of -1 never matches the rows' -1.
    joint()->fastenerResult.sequenceNumber = -1;
    joint()->bemessen = 1;
    const std::string out = bytesOf([b](FILE *fp) { meba95_data.printJointCheckResults(fp, b, 0); });
    EXPECT_FALSE(has(out, "Verbindungsmittel mit maximaler Ausnutzung"));
}

} // namespace

namespace {

// A page of a designed joint as the viewer lays it out: the force diagrams along the joint and
// the governing fastener block with its drawing, saved for a look.
// The design diagrams of a 2000 mm joint with two fasteners (s = 500 and 1500 mm) on a page:
// the utilisation's diamonds lie inside the diagram's frame, at a quarter and three quarters of
// its width.
TEST_F(FastenerBlocks, DesignDiagramsMarkTheFastenerPlacesOnThePage)
{
    joint()->y2 = 2000.0;
    joint()->connectionType = 0;
    joint()->spacing = 1000.0;
    APP_Result_Buffer *b = checkBuffer(221);
    const double U[4] = {0.3, 0.8, 0.7, 0.2};
    for (int j = 0; j < 4; ++j)
        value(b, 0, j, 24) = U[j];
    meba95_data.druckEinData.ulsJointFlags = 0x20;
    meba95_data.druckEinData.extremePlotWidth = 16;
    meba95_data.druckEinData.extremePlotHeight = 3;
    const std::string out = bytesOf([b](FILE *fp) { meba95_data.printJointCheckResults(fp, b, 0); });
    PvlDocument doc;
    doc.readText(out);
    EXPECT_TRUE(doc.log().empty()) << doc.log().front();
    const PvlLayout layout(doc);
    ASSERT_FALSE(layout.pages().empty());
    EXPECT_TRUE(layout.log().empty()) << layout.log().front();
    EXPECT_FALSE(diamondCentres(out).empty());
    // Every item of the page within the text area (the chapter's note included).
    const PvlPageGeometry &g = layout.geometry();
    for (const PvlItem &item : layout.pages()[0].items)
        EXPECT_LE(item.x + item.w, g.left + g.width + 1e-9) << item.text.toStdString() << " at x = " << item.x << " cm, " << item.w << " cm wide";
    const QImage image = PvlPainter(layout).render(0, 100);
    EXPECT_TRUE(keepPicture(image, "jointdesignmarks.png"));
}

TEST_F(FastenerBlocks, PageOfAJointRendersWithItsDrawing)
{
    joint()->y2 = 2000.0;
    joint()->connectionType = 0;
    joint()->fastenerResult.sequenceNumber = 7;
    joint()->fastenerResult.governingPoint = 2;
    joint()->fastenerResult.fastenerUtilisation = 0.62;
    joint()->governingForces.pl = 4.2;
    APP_Result_Buffer *b = checkBuffer(221);
    const double pl[4] = {-3.0, 1.5, 4.2, 2.0};
    for (int j = 0; j < 4; ++j) {
        value(b, 0, j, 6) = pl[j];
        value(b, 0, j, 18) = pl[j] + 1.0;
        value(b, 0, j, 26) = j == 2 ? 7.0 : -1.0;
    }
    meba95_data.druckEinData.ulsJointFlags = 0x48;
    meba95_data.druckEinData.extremePlotWidth = 16;
    meba95_data.druckEinData.extremePlotHeight = 3;
    sibling_data_folder = QString(KOLPS_SOURCE_DIR) + "/data/fugen/";
    const std::string out = bytesOf([b](FILE *fp) { meba95_data.printJointCheckResults(fp, b, 0); });
    PvlDocument doc;
    doc.readText(out);
    EXPECT_TRUE(doc.log().empty()) << doc.log().front();
    const PvlLayout layout(doc);
    ASSERT_FALSE(layout.pages().empty());
    const QImage image = PvlPainter(layout).render(0, 100);
    ASSERT_EQ(image.size(), QSize(827, 1169));  // A4 at 100 dpi
    // The fastener's drawing, read from its file of data/fugen, stands on the first page as a
    // picture (not the frame of a missing one), and its box on the page is not blank.
    const PvlItem *drawing = nullptr;
    for (const PvlItem &item : layout.pages()[0].items)
        if (item.kind == PvlItem::Graphic && item.block >= 0) {
            const PvlBlock &block = doc.blocks()[size_t(item.block)];
            for (const std::string &code : block.codes)
                if (code.find("trsv_ubertragg_fugenquerkraefte.ocm") != std::string::npos)
                    drawing = &item;
        }
    ASSERT_NE(drawing, nullptr) << layout.dump().toStdString();
    EXPECT_TRUE(layout.log().empty()) << layout.log().front();  // a missing one is logged
    ASSERT_EQ(drawing->shapeEnd - drawing->shapeBegin, 1);
    const PvlShape &picture = layout.pages()[0].shapes[size_t(drawing->shapeBegin)];
    EXPECT_EQ(picture.kind, PvlShape::Picture);
    EXPECT_TRUE(picture.svg || picture.image);
    const double px = 100 / 2.54;
    const QRect box = QRectF(drawing->x * px, drawing->y * px, drawing->w * px, drawing->h * px)
                          .toAlignedRect()
                          .intersected(image.rect());
    int dark = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(dark, 200) << "the drawing's box is blank";
    EXPECT_TRUE(image.save(QString::fromStdString(dir.file("print99-joint.png"))));
}

} // namespace

namespace {

// The governing splice board: governs at point 5 (s = 550 mm) while the fastener governs at 3.
TEST_F(FastenerBlocks, SpliceBoardBlocks)
{
    JointDesignResult &r = joint()->boardResult;
    r.governingPoint = 5;
    r.boardNormalForce = -8.0;  // compression
    r.sigmaC = 3.25;
    r.sigmaT = 9.99;
    r.sigmaM = 1.75;
    r.boardUtilisation = 1.005;
    FugeNachweisBoardInput &in = joint()->governingInput.values.board;
    in.edgeDistanceCopy = 40;
    joint()->boardResult.forces.pn = 2.0;  // eccentric: m_l,d raised by q_z e_z
    std::string out = print(&MEBA95_DATA::printSpliceBoardCheck);
    EXPECT_TRUE(has(out, "Sto\341bretts mit maximaler Ausnutzung bei s = 550 mm"));
    EXPECT_TRUE(has(out, "e\316\\z\316r = 40 mm"));
    EXPECT_FALSE(has(out, "Momente werden"));
    // n_l < 0: sigma t shows sigma c, sigma m keeps sigma m; no m section without n_m.
    std::vector<PvlBlock> t = tablesOf(out);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NE(inOrder(t[0].lines[0], {"3.25", "1.75"}), std::string::npos);
    EXPECT_EQ(t[0].lines[0].find("9.99"), std::string::npos);
    EXPECT_TRUE(has(out, "= 1.00 \363 1 \210 \316bNachweis erf\201llt"));
    EXPECT_FALSE(has(out, "!!"));

    // The m section by the across force: p_l of the point's forces.
    for (double pl : {0.0, -1e-7}) {
        joint()->boardResult.forces.pl = pl;
        out = print(&MEBA95_DATA::printSpliceBoardCheck);
        EXPECT_EQ(has(out, "m-Richtung"), pl != 0.0) << pl;
        EXPECT_EQ(tablesOf(out).size(), pl != 0.0 ? 2u : 1u) << pl;
    }
    // A compressive across force: the check rates its magnitude as a tension stress (sigma_t,2
    // = 2.04 beside U 0.33); the stress column shows that stress, not the empty sigma_c,2.
    joint()->boardResult.forces.pl = -6.0;
    r.sigmaT2 = 2.04;
    r.sigmaUtilisation2 = 0.33;
    t = tablesOf(print(&MEBA95_DATA::printSpliceBoardCheck));
    ASSERT_EQ(t.size(), 2u);
    EXPECT_NE(inOrder(t[1].lines[0], {"-6.000", "2.04", "0.33"}), std::string::npos) << t[1].lines[0];

    // Both faces: the values line twice, sigma m kept, verdict not fulfilled.
    joint()->connectionType = 2;
    r.boardUtilisation = 1.0051;
    out = print(&MEBA95_DATA::printSpliceBoardsCheck);
    EXPECT_NE(inOrder(out, {"(Nachweis f\201r ein Sto\341brett)", "l-Richtung", "mm\316/4\316r/m",
                            "= 1.01 > 1 \210 \316bNachweis nicht erf\201llt", "!!"}),
              std::string::npos);
    t = tablesOf(out);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_NE(inOrder(t[0].lines[0], {"3.25", "1.75"}), std::string::npos);

    // Metal board: one table, no section headings (14 columns one face, 10 both faces).
    joint()->boardMaterial = 12;
    out = print(&MEBA95_DATA::printSpliceBoardsCheck);
    // (The joint's net notice, printed in the wall modes, names the n direction: not a heading.)
    EXPECT_FALSE(has(out, "Beanspruchung in"));
    EXPECT_EQ(tablesOf(out).size(), 1u);
    EXPECT_EQ(columnsOfLastTable(out), 10u);
    joint()->connectionType = 0;
    out = print(&MEBA95_DATA::printSpliceBoardCheck);
    EXPECT_EQ(tablesOf(out).size(), 1u);
    EXPECT_EQ(columnsOfLastTable(out), 14u);
}

// The m stresses of a steel board on one face come from the force along the joint p_l (here
// 17.25 kN/m on half the net half board of 736 mm2: 1000 * 17.25 / 368 = 46.88 N/mm2) while
// the board's own N_b,d and M_b,d of the l check are 0: the block names N_l,d and the area, so
// that the printed stress follows from printed values, and states the board force's sign.
TEST_F(FastenerBlocks, SteelBoardPrintsTheForceOfItsAlongStresses)
{
    joint()->connectionType = 0;
    joint()->boardMaterial = 12;
    JointDesignResult &r = joint()->boardResult;
    r.boardNormalForce = 0.0;
    r.boardMoment = 0.0;
    r.forces.pl = 17.25;
    joint()->governingInput.values.board.section[2] = 736.0;  // A_n of the net half board
    r.sigma2 = r.sigma3 = 1000.0 * 17.25 / 368.0;
    r.sigmaV2 = r.sigma2;
    r.equivalentUtilisation2 = r.sigma2 / 235.0;
    const std::string out = print(&MEBA95_DATA::printSpliceBoardCheck);
    const std::vector<PvlBlock> t = tablesOf(out);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NE(inOrder(out, {"N\316\\l,d\316r = 17.250 kN/m auf A\316\\n\316r/2 = 368 mm",
                            "N\316\\b,d\316r, M\316\\b,d\316r: Kraft und Moment im Brett, Zug positiv", "46.88",
                            "46.88", "0.20"}),
              std::string::npos)
        << out;
    // The page of the block renders within its width: every text inside the text area; a table's
    // frame stands half a character cell outside its text, no further.
    PvlDocument doc;
    doc.readText(out);
    const PvlLayout layout(doc);
    ASSERT_FALSE(layout.pages().empty());
    const PvlPageGeometry &g = layout.geometry();
    double halfCell = 0.0;
    for (const PvlItem &item : layout.pages()[0].items)
        if (item.kind == PvlItem::Text)
            halfCell = std::max(halfCell, item.cell / 2.0);
    ASSERT_GT(halfCell, 0.0);
    for (const PvlItem &item : layout.pages()[0].items) {
        const double slack = item.kind == PvlItem::Text ? 1e-9 : halfCell + 1e-9;
        const double right = item.kind == PvlItem::Line ? std::max(item.x, item.x2) : item.x + item.w;
        const double left = item.kind == PvlItem::Line ? std::min(item.x, item.x2) : item.x;
        EXPECT_GE(left, g.left - slack) << item.kind << " " << item.text.toStdString();
        EXPECT_LE(right, g.left + g.width + slack) << item.kind << " " << item.text.toStdString();
    }
    const QImage image = PvlPainter(layout).render(0, 100);
    ASSERT_EQ(image.size(), QSize(827, 1169));
    EXPECT_TRUE(image.save(QString::fromStdString(dir.file("print99-steelboard.png"))));
}

// "Maximale Ausnutzung der Fuge" is the largest utilisation the joint's blocks print: the
// screws' U_VM 0.0785 where they govern over the board's own 0.07, and the board where it is
// larger. The board's state also holds the U of screws rated with the forces at the board's node
// (0.95 here), where no screw stands: it takes no part in the verdict.
TEST_F(FastenerBlocks, JointMaximumIsTheLargestUtilisationItsBlocksPrint)
{
    joint()->connectionType = 0;
    joint()->fastenerResult.fastenerUtilisation = 0.0785;
    joint()->fastenerResult.connectorUtilisation = 0.0785;
    joint()->boardResult.boardUtilisation = 0.07;
    joint()->boardResult.fastenerUtilisation = 0.95;
    joint()->boardResult.connectorUtilisation = 0.95;
    EXPECT_TRUE(has(print(&MEBA95_DATA::printSpliceBoardCheck),
                    "Maximale Ausnutzung der Fuge U\316\\max\316r = 0.08 \363 1"));
    joint()->connectionType = 2;
    joint()->boardResult.boardUtilisation = 1.2;
    joint()->boardResult.connectorUtilisation = 1.2;
    EXPECT_TRUE(has(print(&MEBA95_DATA::printSpliceBoardsCheck),
                    "Maximale Ausnutzung der Fuge U\316\\max\316r = 1.20 > 1"));
}

TEST_F(FastenerBlocks, BoardBlockStandsAtTheBoardStamp)
{
    joint()->y2 = 2000.0;
    joint()->connectionType = 2;
    joint()->fastenerResult.sequenceNumber = 41;
    joint()->boardResult.sequenceNumber = 42;
    joint()->boardResult.governingPoint = 1;
    APP_Result_Buffer *b = checkBuffer(221);
    for (int j = 0; j < 4; ++j) {
        value(b, 0, j, 26) = j == 3 ? 41.0 : -1.0;
        value(b, 0, j, 27) = j == 0 ? 42.0 : 0.0;
    }
    meba95_data.druckEinData.ulsJointFlags = 0x40;
    const std::string out = bytesOf([b](FILE *fp) { meba95_data.printJointCheckResults(fp, b, 0); });
    EXPECT_EQ(countOf(out, "Verbindungsmittel mit maximaler Ausnutzung"), 1u);
    EXPECT_EQ(countOf(out, "Nachweis der eingelassenen Sto\341bretter"), 1u);
    // Column 0 (the board's) comes after column 1 in the walk of the reversed first line.
    EXPECT_NE(inOrder(out, {"Sto\341bretter", "Verbindungsmittel mit"}), std::string::npos);
}

} // namespace

namespace {

// One sign convention from table to table: the fastener table's n_m,d keeps the sign of the
// design force V_m,d above it (the check takes its size); a moment that opens the board's face
// adds tension (negative). The board's normal stress is named by the strength it was rated
// against: sigma_c,d for a negative board force, sigma_t,d else; the stress from the force
// along the joint is tension at every fastener whatever its direction, and the block says so.
TEST_F(FastenerBlocks, OneSignConventionFromTableToTable)
{
    JointDesignResult &r = joint()->fastenerResult;
    FugeForceBlock &f = joint()->governingForces;
    struct Case {
        double pm, ml, across;
        const char *designForce, *fastenerForce;
    } const cases[] = {
        {-0.6347, 0.0, 0.6347, "-0.635", "-0.6347"},
        {0.5, 0.0, 0.5, "0.500", "0.5000"},
        {0.2, -1.0, 13.5333, "0.200", "-13.5333"},  // |m_l| / e_M 1000 + |p_m| (e_M = 75)
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fastenerForce);
        f.pm = c.pm;
        f.ml = c.ml;
        r.acrossForce = c.across;
        const std::vector<PvlBlock> t = tablesOf(print(&MEBA95_DATA::printFastenerCheckBoardOneSide));
        ASSERT_GE(t.size(), 2u);
        EXPECT_NE(t[t.size() - 2].lines[0].find(c.designForce), std::string::npos) << t[t.size() - 2].lines[0];
        EXPECT_NE(inOrder(t.back().lines[0], {"0.00", c.fastenerForce}), std::string::npos) << t.back().lines[0];
    }

    JointDesignResult &b = joint()->boardResult;
    b.forces.pl = -5.674;
    b.sigmaT2 = 5.25;
    auto headings = [](const PvlBlock &block) {
        std::string all;
        for (const std::string &h : block.headings)
            all += h + "|";
        return all;
    };
    for (double force : {-8.0, 8.0}) {
        SCOPED_TRACE(force);
        b.boardNormalForce = force;
        (force < 0 ? b.sigmaC : b.sigmaT) = force < 0 ? -3.25 : 3.25;
        const std::string out = print(&MEBA95_DATA::printSpliceBoardCheck);
        const std::vector<PvlBlock> t = tablesOf(out);
        ASSERT_EQ(t.size(), 2u);
        const std::string along = headings(t[0]);
        EXPECT_EQ(along.find("\314\316\\c,d\316r") != std::string::npos, force < 0) << along;
        EXPECT_EQ(along.find("\314\316\\t,d\316r") != std::string::npos, force > 0) << along;
        EXPECT_NE(t[0].lines[0].find(force < 0 ? "-3.25" : "3.25"), std::string::npos) << t[0].lines[0];
        // across: the force along the joint keeps its sign, the tension stress is its size / A_n
        EXPECT_NE(inOrder(t[1].lines[0], {"-5.674", "5.25"}), std::string::npos) << t[1].lines[0];
        EXPECT_NE(headings(t[1]).find("\314\316\\t,d\316r"), std::string::npos);
        EXPECT_TRUE(has(out, "\314\316\\t,d\316r = 1000 |N\316\\l,d\316r| / A\316\\n\316r: Zug im Brett bei jeder Richtung"));
        // the board's own force named apart from the force across the joint, its sign stated
        EXPECT_TRUE(has(out, "N\316\\b,d\316r, M\316\\b,d\316r: Kraft und Moment im Brett, Zug positiv"));
        EXPECT_NE(headings(t[0]).find("N\316\\b,d\316r"), std::string::npos);
        EXPECT_EQ(headings(t[0]).find("n\316\\m,d\316r"), std::string::npos);
    }
}

} // namespace

namespace {

// The fastener block writes out how the moment about the panel normal reaches the fasteners:
// the rows' lever z = 2 * 40 = 80 mm (40 mm either side of the joint), n_l,d = |N_l,d| +
// |M_n,d| / z = 6 + 0.5 / 0.080 = 12.25 kN/m, and F_v,d from n_m,d and n_l,d, the column n_l,d
// holding that value; two rows a side share each force (" / n").
TEST_F(FastenerBlocks, FastenerBlockTakesTheMomentAboutTheNormalThroughTheRows)
{
    calc_mode = CALC_SCHEIBE;
    FugeForceBlock &f = joint()->governingForces;
    f.pl = -6.0;
    f.pm = -2.0;
    f.mn = 0.5;
    joint()->governingInput.boardWidth = 160.0;
    joint()->governingInput.values.board.edgeDistanceCopy = 40.0;
    joint()->governingInput.rowCount = 1;
    for (auto block : {&MEBA95_DATA::printFastenerCheckBoardOneSide, &MEBA95_DATA::printFastenerCheckBoardsBothSides}) {
        const std::string out = print(block);
        EXPECT_NE(inOrder(out, {"z = 80 mm, Abstand der Verbindungsmittelreihen",
                                "n\316\\l,d\316r = |N\316\\l,d\316r| + |M\316\\n,d\316r| / z = 6.000 kN/m + 0.500 "
                                "kNm/m / 0.0800 m = 12.250 kN/m",
                                "F\316\\v,d\316r  = sqrt (n\316\\m,d\316r\316/2\316r + n\316\\l,d\316r\316/2\316r) e\316\\x\316r\n"}),
                  std::string::npos)
            << out;
        EXPECT_FALSE(has(out, "N\316\\l,d\316r\316/2\316r")) << out;
        const std::vector<PvlBlock> t = tablesOf(out);
        ASSERT_FALSE(t.empty());
        EXPECT_NE(t.back().lines[0].find("12.2500"), std::string::npos) << t.back().lines[0];
    }
    joint()->governingInput.rowCount = 2;
    joint()->governingInput.rowSpacing = 20.0;
    // rows at 40 and 60 mm either side: their centres 2 * 40 + 20 = 100 mm apart
    EXPECT_TRUE(has(print(&MEBA95_DATA::printFastenerCheckBoardOneSide),
                    "z = 100 mm, Abstand der Verbindungsmittelreihen"));
    EXPECT_TRUE(has(print(&MEBA95_DATA::printFastenerCheckBoardOneSide),
                    "n\316\\l,d\316r\316/2\316r) e\316\\x\316r / n mit n = 2 Reihen"));
}

// A steel board writes out the shear forces of its section along the joint line, the moments
// as the forces of their couples: V_2 = |N_l,d| + |M_n,d| / z = 6 + 0.5 / 0.080 = 12.25 kN/m (both
// faces half of it per board), and the shear of the half boards from both couples.
TEST_F(FastenerBlocks, MetalBoardWritesOutItsShearForces)
{
    calc_mode = CALC_SCHEIBE;
    joint()->boardMaterial = MAT_STAHLBLECH;
    JointDesignResult &r = joint()->boardResult;
    r.forces.pl = -6.0;
    r.forces.mn = 0.5;
    FugeNachweisInput &in = joint()->governingInput;
    in.boardWidth = 160.0;
    in.values.board.edgeDistanceCopy = 40.0;
    in.values.board.section[0] = 60.0;  // e_M of the one-sided board
    in.values.board.restThickness = 52.0;
    in.boardThickness = 24.0;
    joint()->connectionType = in.connectionType = FUGE_STOSSBRETT_OBEN;
    r.boardShear2 = 12.25;
    std::string out = print(&MEBA95_DATA::printSpliceBoardCheck);
    EXPECT_NE(inOrder(out, {"z = 80 mm, Abstand der Verbindungsmittelreihen; e\316\\M\316r = 60 mm",
                            "V\316\\2\316r = |N\316\\l,d\316r| + |M\316\\n,d\316r| / z = 6.000 kN/m + 0.500 kNm/m / "
                            "0.0800 m = 12.250 kN/m",
                            "\326\316\\l-v,d\316r = 1500 sqrt(V\316\\1\316r\316/2\316r + V\316\\2\316r\316/2\316r) / A\316\\n\316r",
                            "\326\316\\m-v,d\316r = 1500 max(|M\316\\m,d\316r| / e\316\\M\316r; |M\316\\n,d\316r| / z)"}),
              std::string::npos)
        << out;
    joint()->connectionType = in.connectionType = FUGE_STOSSBRETT_BEIDSEITIG;
    r.boardShear2 = 6.125;
    out = print(&MEBA95_DATA::printSpliceBoardsCheck);
    EXPECT_NE(inOrder(out, {"z = 80 mm, Abstand der Verbindungsmittelreihen; e\316\\M\316r = 76 mm",
                            "V\316\\2\316r = (|N\316\\l,d\316r| + |M\316\\n,d\316r| / z)/2 = (6.000 kN/m + 0.500 kNm/m / "
                            "0.0800 m)/2 = 6.125 kN/m"}),
              std::string::npos)
        << out;
}

// A timber board's block names the strengths each section takes: the section along the joint line
// is stressed across the joint, the half board along it; across the fibres f_t,90,d / f_c,90,d,
// along them f_t,0,d / f_c,0,d, as the board lies.
TEST_F(FastenerBlocks, TimberBoardNamesTheStrengthsOfEachSection)
{
    joint()->connectionType = FUGE_STOSSBRETT_OBEN;
    joint()->boardMaterial = MAT_NADELHOLZ;
    joint()->boardResult.forces.pl = 4.0;  // the half board's section is printed
    const char *const across = "Spannung quer zur Fuge, quer zu den Fasern: f\316\\t,d\316r = f\316\\t,90,d\316r, "
                               "f\316\\c,d\316r = f\316\\c,90,d\316r";
    const char *const along = "Spannung l\204ngs der Fuge, l\204ngs der Fasern: f\316\\t,d\316r = f\316\\t,0,d\316r, "
                              "f\316\\c,d\316r = f\316\\c,0,d\316r";
    joint()->boardCrosswise = 0;
    std::string out = print(&MEBA95_DATA::printSpliceBoardCheck);
    EXPECT_NE(inOrder(out, {"l-Richtung", across, "m-Richtung", along}), std::string::npos) << out;
    joint()->boardCrosswise = 1;
    out = print(&MEBA95_DATA::printSpliceBoardCheck);
    EXPECT_NE(inOrder(out, {"l-Richtung", "Spannung quer zur Fuge, l\204ngs der Fasern: f\316\\t,d\316r = f\316\\t,0,d",
                            "m-Richtung", "Spannung l\204ngs der Fuge, quer zu den Fasern: f\316\\t,d\316r = f\316\\t,90,d"}),
              std::string::npos)
        << out;
    // plywood names its face grain
    joint()->boardMaterial = 6;
    EXPECT_TRUE(has(print(&MEBA95_DATA::printSpliceBoardCheck), "l\204ngs der Decklagenfasern"));
}

// The board block of a state rated at a node of the joint: its heading names that node's place
// (not the fastener's), the combination of its forces is named, and the shear stress along the
// joint follows from the printed formula and inputs: V_2 = |N_l,d| + |M_n,d| / z (wall mode), the
// moment as the couple of the fastener rows z = 2 * 40 = 80 mm apart, tau = 1500 (6.000 +
// 0.500 / 0.080) / 24000 = 0.77 N/mm2 (both faces: half per board, 750: 0.38).
TEST_F(FastenerBlocks, BoardBlockNamesItsPlaceCombinationAndShearFormula)
{
    calc_mode = CALC_SCHEIBE;
    JointDesignResult &r = joint()->boardResult;
    r.stationSet = 1;
    r.station = 1850.0;
    std::snprintf(r.combination, sizeof r.combination, "%s", "Lastkollektiv 1: LK1");
    r.forces.pl = -6.0;
    r.forces.mn = 0.5;
    r.tau2 = 1500.0 * 12.25 / 24000.0;
    r.tauUtilisation2 = 0.5;  // governs the board; of V_2 the couple 0.500 / 0.080 = 6.25 > 6.000 kN/m
    r.sigmaUtilisation1 = 0.2;
    joint()->governingInput.boardWidth = 160.0;
    joint()->governingInput.values.board.edgeDistanceCopy = 40.0;
    joint()->governingInput.values.board.section[6] = 24000.0;  // A_n per metre (one face: after the lever)
    std::string out = print(&MEBA95_DATA::printSpliceBoardCheck);
    EXPECT_NE(inOrder(out, {"Sto\341bretts mit maximaler Ausnutzung bei s = 1850 mm",
                            "Ma\341gebende Kombination: Lastkollektiv 1: LK1, ma\341gebend aus M\316\\n,d\316r",
                            "\326\316\\\206,d\316r = 1500 (|N\316\\l,d\316r| + |M\316\\n,d\316r| / z) / A\316\\n\316r mit "
                            "z = 80 mm, Abstand der Verbindungsmittelreihen",
                            "\326\316\\\206,d\316r = 1500 (6.000 kN/m + 0.500 kNm/m / 0.0800 m) / 24000 mm\316/2\316r/m = "
                            "0.77 N/mm\316/2\316r"}),
              std::string::npos)
        << out;
    joint()->connectionType = FUGE_STOSSBRETT_BEIDSEITIG;
    joint()->governingInput.values.board.section[5] = 24000.0;  // both faces: no lever in front
    r.tau2 = 750.0 * 12.25 / 24000.0;
    out = print(&MEBA95_DATA::printSpliceBoardsCheck);
    EXPECT_TRUE(has(out, "= 750 (6.000 kN/m + 0.500 kNm/m / 0.0800 m) / 24000 mm\316/2\316r/m = 0.38 N/mm\316/2\316r")) << out;
    // The fastener block names its own state's combination before its design forces, its row by
    // what governs it: F_v,d of the lateral force, there n_l,d's couple |M_n,d| / z = 6.25 kN/m
    // above |N_l,d| = 6.000 kN/m and n_m,d = 2 kN/m (the extremization's row "min pl" named p_l).
    JointDesignResult &f = joint()->fastenerResult;
    std::snprintf(f.combination, sizeof r.combination, "%s", "Extremierung 2: Wind, min pl");
    f.forces = r.forces;
    f.lateralUtilisation = 0.8;
    f.axialUtilisation = 0.1;
    f.acrossForce = 2.0;
    std::string block = print(&MEBA95_DATA::printFastenerCheckBoardsBothSides);
    EXPECT_NE(inOrder(block, {"Ma\341gebende Kombination: Extremierung 2: Wind, ma\341gebend aus M\316\\n,d\316r",
                              "Bemessungsschnittgr\224\341en"}),
              std::string::npos)
        << block;
    EXPECT_FALSE(has(block, "min pl")) << block;
    // V_m,d governs where n_m,d is the largest part, V_n,d where the axial force governs.
    f.acrossForce = 7.0;
    EXPECT_TRUE(has(print(&MEBA95_DATA::printFastenerCheckBoardsBothSides),
                    "Wind, ma\341gebend aus V\316\\m,d\316r / M\316\\l,d\316r"));
    f.axialUtilisation = 0.9;
    EXPECT_TRUE(has(print(&MEBA95_DATA::printFastenerCheckBoardsBothSides), "Wind, ma\341gebend aus V\316\\n,d\316r"));
    // Without a stored place (an older result file) the heading keeps the fastener point's.
    r.stationSet = 0;
    out = print(&MEBA95_DATA::printSpliceBoardsCheck);
    EXPECT_EQ(out.find("bei s = 1850 mm"), std::string::npos);
    EXPECT_EQ(out.find("nur an der Stelle des Verbindungsmittels"), std::string::npos);
    // A board rated at the fastener's place only (a combination whose forces at the nodes are
    // not known) says so under its combination, on either face.
    r.stationSet = FUGE_STATION_PLACE_ONLY;
    r.station = 1400.0;
    for (auto block : {&MEBA95_DATA::printSpliceBoardsCheck, &MEBA95_DATA::printSpliceBoardCheck}) {
        out = print(block);
        EXPECT_NE(inOrder(out, {"bei s = 1400 mm", "Ma\341gebende Kombination: Lastkollektiv 1: LK1",
                                "Das Sto\341brett ist in dieser Kombination nur an der Stelle"}),
                  std::string::npos)
            << out;
    }
}

} // namespace
