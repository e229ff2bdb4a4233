// The line diagrams of the result print list: the series along beams and line supports, the
// blocks of the load cases and of the design checks, and their selection by options and mode.
#include "print/print02.h"
#include "print/print02private.h"
#include "print/tests/resultfixture.h"

#include "fe/femodel.h"
#include "fe/idgroup.h"
#include "platform/orvogrft/xyplot.h"

#include <cmath>

namespace {

// A wall line from x 0 to 3000 mm along y = 0, in two FE lines (0: 0 to 1500, 1: 1500 to 3000)
// with net nodes 1..5 every 750 mm. The first FE line's results are stored against the chain
// (nodes 3, 2, 1), the second with it (3, 4, 5): buffer columns 0..2 and 3..5.
class LineDiagrams : public ResultListFixture {
protected:
    void SetUp() override
    {
        ResultListFixture::SetUp();
        MEBA95_DATA &d = meba95_data;
        FeModel &m = d.feModel;
        m.points = {{0, 0}, {1500, 0}, {3000, 0}};
        m.lines = {new IdGroup(0, 1, 0, 0.0), new IdGroup(1, 2, 1, 0.0)};
        group = new IdGroup(0, 2, 7, 0.0);
        group->ids = {0, 1};
        for (int n = 1; n <= 5; ++n) {
            FeNetNode node;
            node.number = n;
            node.x = 750.0 * (n - 1);
            d.kolp.netNodes << node;
        }
        FeBeamResult b;
        b.lineNumber = 1;
        b.nodeNumbers = {3, 2, 1};
        b.firstResultIndex = 0;
        d.kolp.beamResultList << b;
        b.lineNumber = 2;
        b.nodeNumbers = {3, 4, 5};
        b.firstResultIndex = 3;
        d.kolp.beamResultList << b;
        FeLineResult l;
        l.lineNumber = 1;
        l.nodeNumbers = {3, 2, 1};
        l.firstResultIndex = 0;
        d.kolp.lineResultList << l;
        l.lineNumber = 2;
        l.nodeNumbers = {3, 4, 5};
        l.firstResultIndex = 3;
        d.kolp.lineResultList << l;
        d.beams << new KOLP_BEAM(0, 0, 3000, 0, 1, -99, group);
        std::snprintf(d.beams[0]->name, KOLP_NAME_SIZE, "%s", "Riegel");
        d.lineSupports << new KOLP_LINESUPPORT(0, 0, 3000, 0, 1, group);
        std::snprintf(d.lineSupports[0]->name, KOLP_NAME_SIZE, "%s", "Fu\341");
        DRUCKEIN_DATA &o = d.druckEinData;
        o.printUlsResults = o.printFireResults = o.printDeflectionResults = o.printForceResults = 1;
        o.ulsLineResults = o.fireLineResults = o.deflectionLineResults = o.forceLineResults = 1;
        d.calc_state = 0x10;
        calc_mode = CALC_SCHEIBE;
    }
    void TearDown() override
    {
        ResultListFixture::TearDown();
        delete group;
    }
    // Column j of the wall line sits at this x (the walk of the fixture's records).
    static double columnX(int j) { return j < 3 ? 750.0 * (2 - j) : 750.0 * (j - 1); }

    static ObjectResultSeries &beamSeries(ObjectResultSeries &s, APP_Result_Buffer *b, int a, int second)
    {
        const QList<FeBeamResult *> r = meba95_data.kolp.beamResults(meba95_data.beams[0]->feLines());
        s.beamResults.assign(r.begin(), r.end());
        s.buffer = b;
        s.componentA = a;
        s.componentB = second;
        return s;
    }
    static ObjectResultSeries &supportSeries(ObjectResultSeries &s, APP_Result_Buffer *b, int a)
    {
        const QList<FeLineResult *> r =
            meba95_data.kolp.lineSupportResults(meba95_data.lineSupports[0]->feLines());
        s.lineResults.assign(r.begin(), r.end());
        s.buffer = b;
        s.componentA = a;
        return s;
    }
    // The number of drawing blocks (header and frames) written.
    static size_t blocks(const std::string &out) { return countOf(out, "#SHOWGRAFIC"); }
    // The label line as the diagram writes it (a text record).
    static std::string text(const std::string &line) { return "\256" + line + "\257"; }

    IdGroup *group = nullptr;
};

TEST_F(LineDiagrams, BeamSeriesWalksTheChainFromItsStart)
{
    // Values 2..5 of component 6 and -1 .. of component 18 over the six columns.
    APP_Result_Buffer *b = buffer(2, 2, {loadCase(1, "G")}, 6, 24);
    for (int j = 0; j < 6; ++j) {
        value(b, 0, j, 6) = 2.0 + 0.6 * j;
        value(b, 0, j, 18) = -1.0 + j;
    }
    ObjectResultSeries s;
    float yMin, yMax, smallest, largest;
    collectBeamSeries(beamSeries(s, b, 6, -1), yMin, yMax, smallest, largest, true);
    ASSERT_EQ(s.segmentCount, 5);
    // The first record walked backwards: x 0 at node 1, one shared x 1500 at node 3, 3000 at node 5.
    const double x[6] = {0, 750, 1500, 1500, 2250, 3000};
    const int columns[6] = {2, 1, 0, 3, 4, 5};
    for (int k = 0; k < 6; ++k) {
        EXPECT_DOUBLE_EQ(s.x[k], x[k]) << k;
        EXPECT_DOUBLE_EQ(s.a[k], 2.0 + 0.6 * columns[k]) << k;
    }
    // 2 .. 5: 0 taken in, a tenth of the span added at both ends.
    EXPECT_FLOAT_EQ(smallest, 2.0f);
    EXPECT_FLOAT_EQ(largest, 5.0f);
    EXPECT_FLOAT_EQ(yMin, -0.5f);
    EXPECT_FLOAT_EQ(yMax, 5.5f);

    // Two components: both curves span the range; the arrays hand out the segments.
    collectBeamSeries(beamSeries(s, b, 6, 18), yMin, yMax, smallest, largest, true);
    EXPECT_FLOAT_EQ(smallest, -1.0f);
    EXPECT_FLOAT_EQ(largest, 5.0f);
    double first = 0, second = 0;
    plotSegmentValues(2, 2, &s, &first, &second);
    EXPECT_DOUBLE_EQ(first, -1.0);   // column 0 at node 3 ...
    EXPECT_DOUBLE_EQ(second, 2.0);   // ... and column 3 at the same x

    // A line without a record is left out of count, range and walk.
    s.beamResults.insert(s.beamResults.begin() + 1, nullptr);
    collectBeamSeries(s, yMin, yMax, smallest, largest, true);
    EXPECT_EQ(s.segmentCount, 5);
    EXPECT_DOUBLE_EQ(s.x[5], 3000.0);
    EXPECT_DOUBLE_EQ(s.x[0], 0.0);  // the absent entry is skipped in the reversal test
}

TEST_F(LineDiagrams, BeamLoadCaseDiagramsByMode)
{
    // A simply supported beam of 3000 mm under q = 4 kN/m: My(x) = q x (L - x) / 2, largest
    // q L^2 / 8 = 4.5 kNm at midspan (columns at node 3 hold it).
    Lastfall *lc = loadCase(1, "Schnee");
    APP_Result_Buffer *b = buffer(2, 2, {lc}, 6, 12);
    for (int j = 0; j < 6; ++j) {
        const double x = columnX(j) / 1000.0;
        value(b, 0, j, 10) = 4.0 * x * (3.0 - x) / 2.0;
        value(b, 0, j, 6) = -12.5;
    }
    buffer(2, 2, {lc}, 6, 12);  // the same load case in a second beam buffer: printed once
    buffer(3, 2, {loadCase(2, "Wind")}, 6, 12);  // a support buffer: no beam block
    struct Case {
        CALCULATION_MODES mode;
        size_t frames;
    };
    for (const Case &c : {Case{CALC_SCHEIBE, 5}, Case{CALC_PLATTE, 3}, Case{CALC_FALTWERK, 8}}) {
        SCOPED_TRACE(c.mode);
        calc_mode = c.mode;
        const std::string out = bytesOf([](FILE *fp) { meba95_data.printBeamLoadCaseResults(fp); });
        EXPECT_EQ(countOf(out, "Schnee"), 1u);
        EXPECT_FALSE(has(out, "Wind"));
        EXPECT_EQ(blocks(out), 1 + c.frames);  // one header, then the diagrams
        EXPECT_EQ(countOf(out, text("Schnittgr\224\341en Riegel")), 1u);
        if (c.mode != CALC_PLATTE) {
            EXPECT_TRUE(has(out, text("-12.500 / -12.500")));
        }
        if (c.mode != CALC_SCHEIBE) {
            EXPECT_TRUE(has(out, text("My [kNm]")));
            EXPECT_TRUE(has(out, text("0.000 / 4.500")));
        }
        EXPECT_TRUE(has(out, "#SETFLAGS\n 2\n"));
    }
}

TEST_F(LineDiagrams, BeamCheckBlocksBySwitchesTypeAndMaterial)
{
    DRUCKEIN_DATA &o = meba95_data.druckEinData;
    meba95_data.beams << new KOLP_BEAM(0, 0, 3000, 0, 2, -99, group);
    meba95_data.beams[1]->materialType = 12;  // steel
    std::snprintf(meba95_data.beams[1]->name, KOLP_NAME_SIZE, "%s", "Stahl");
    struct Case {
        int type;
        int uls, fire, force, deflection;
        CALCULATION_MODES mode;
        const char *heading;      // null: nothing at all
        size_t frames;            // diagrams of the check
        bool metalOnly;
        size_t headers = 1;       // blocks
    };
    const Case cases[] = {
        {221, 0x08, 0x2A, 0, 0, CALC_SCHEIBE, "Tragf\204higkeit Stabergebnisse", 3, false},
        {221, 0x08, 0, 0, 0, CALC_PLATTE, "Tragf\204higkeit Stabergebnisse", 2, false},
        {221, 0x08, 0, 0, 0, CALC_FALTWERK, "Tragf\204higkeit Stabergebnisse", 5, false},
        {221, 0x02, 0, 0, 0, CALC_FALTWERK, "Tragf\204higkeit Stabergebnisse", 3, false},
        {221, 0x20, 0, 0, 0, CALC_SCHEIBE, "Tragf\204higkeit Stabergebnisse", 5, false},
        {221, 0x20, 0, 0, 0, CALC_PLATTE, "Tragf\204higkeit Stabergebnisse", 6, false},
        {224, 0, 0x2A, 0, 0, CALC_FALTWERK, "Brandschutz Stabergebnisse", 5 + 3 + 6, false, 3},
        {211, 0x08, 0, 0, 0, CALC_FALTWERK, "Tragf\204higkeit Stabergebnisse", 6, true},
        // no U_c/t diagram: the run rates no c/t, a zero curve would read as a check met
        {211, 0x20, 0, 0, 0, CALC_SCHEIBE, "Tragf\204higkeit Stabergebnisse", 4, true},
        {999, 0, 0, 0x08, 0, CALC_SCHEIBE, "Schnittgr\224\341enermittlung Stabergebnisse", 3, false},
        {999, 0, 0, 0x20, 0, CALC_SCHEIBE, nullptr, 0, false},
        {222, 0, 0, 0, 0x0A, CALC_PLATTE, "Verformung Stabergebnisse", 2 + 1, false, 2},
        {221, 0, 0x2A, 0, 0, CALC_SCHEIBE, nullptr, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        SCOPED_TRACE(c.mode);
        o.ulsBeamFlags = c.uls;
        o.fireBeamFlags = c.fire;
        o.forceBeamFlags = c.force;
        o.deflectionBeamFlags = c.deflection;
        calc_mode = c.mode;
        APP_Result_Buffer *b = buffer(2, 15, {check(c.type, "N")}, 6, 33);
        for (int j = 0; j < 6; ++j)
            for (int k = 0; k < 33; ++k)
                value(b, 0, j, k) = 0.1 * k;
        const std::string out = bytesOf([b](FILE *fp) { meba95_data.printBeamCheckResults(fp, b, 0); });
        if (!c.heading) {
            EXPECT_FALSE(has(out, "Stabergebnisse"));
            EXPECT_EQ(blocks(out), 0u);
            continue;
        }
        // The type heading alone heads the beams' blocks: no second heading without content.
        EXPECT_EQ(countOf(out, "Stabergebnisse"), 1u);
        EXPECT_TRUE(has(out, c.heading));
        EXPECT_EQ(has(out, "Stahl"), c.metalOnly);
        EXPECT_EQ(has(out, "Riegel"), !c.metalOnly);
        // One header per block before its diagrams.
        EXPECT_EQ(blocks(out), c.headers + c.frames);
        const bool metalDesign = c.type == 211 && (c.uls & 0x20);
        EXPECT_EQ(has(out, "c/t\316r (Grenzwerte c/t): nicht gef\201hrt"), metalDesign);
        EXPECT_FALSE(has(out, "c/t\316r [-]"));
    }
    // A model without metal beams: a metal-beam check has nothing to print, not even a heading;
    // nor has a timber check without timber beams (a steel beam only), in fire neither.
    o.ulsBeamFlags = 0x2A;
    o.fireBeamFlags = 0x2A;
    calc_mode = CALC_SCHEIBE;
    delete meba95_data.beams.takeLast();
    APP_Result_Buffer *b = buffer(2, 15, {check(211, "M")}, 6, 33);
    const std::string out = bytesOf([b](FILE *fp) { meba95_data.printBeamCheckResults(fp, b, 0); });
    EXPECT_FALSE(has(out, "Stabergebnisse")) << out;
    EXPECT_EQ(blocks(out), 0u);
    meba95_data.beams[0]->materialType = 12;
    for (int type : {221, 224}) {
        APP_Result_Buffer *t = buffer(2, 15, {check(type, "T")}, 6, 33);
        const std::string timber = bytesOf([t](FILE *fp) { meba95_data.printBeamCheckResults(fp, t, 0); });
        EXPECT_FALSE(has(timber, "Stabergebnisse")) << type << timber;
        EXPECT_EQ(blocks(timber), 0u);
    }
    EXPECT_EQ(bytesOf([](FILE *fp) { meba95_data.printBeamCheckResults(fp, nullptr, 0); }), "");
}

TEST_F(LineDiagrams, BeamCheckLabelsCurvesAndAxes)
{
    // Timber beam, load-bearing capacity in mode 0 with every block: forces in kN (the buffers
    // hold kN), two curves of min and max, utilisations on the upright axis.
    DRUCKEIN_DATA &o = meba95_data.druckEinData;
    o.ulsBeamFlags = 0x2A;
    APP_Result_Buffer *b = buffer(2, 15, {check(221, "T")}, 6, 33);
    for (int j = 0; j < 6; ++j) {
        value(b, 0, j, 6) = -3.0 - j;   // N min
        value(b, 0, j, 18) = 1.0 + j;   // N max
        value(b, 0, j, 24) = 0.1 * j;   // U
    }
    const std::string out = bytesOf([b](FILE *fp) { meba95_data.printBeamCheckResults(fp, b, 0); });
    EXPECT_TRUE(has(out, text("N [kN]")));
    EXPECT_FALSE(has(out, "[N]"));
    EXPECT_TRUE(has(out, text("-8.000 / 6.000")));
    // The value axis is labelled at its ends with the minimum and the maximum, not with the
    // range padded by a tenth for the screen's chart (-9.4 and 7.4).
    EXPECT_TRUE(has(out, text("-8.000")));
    EXPECT_TRUE(has(out, text("6.000")));
    EXPECT_FALSE(has(out, text("-9.400")));
    EXPECT_FALSE(has(out, text("7.400")));
    EXPECT_TRUE(has(out, text("U [-]")));
    EXPECT_TRUE(has(out, text("0.500")));
    // The utilisation stands upright: its last segment (0.4 -> 0.5) rises on the page, and so
    // does N: every line diagram puts its larger values up.
    auto lastSegment = [&out](const std::string &label) {
        const size_t at = out.rfind("#SHOWGRAFIC", out.find(text(label)));
        const std::string frame = out.substr(at, out.find(" -1\n", at) - at);
        // the curves end where the dash is reset before the texts (the min/max legend follows)
        const size_t curves = frame.find("50 0 0 180");
        return codeLines(frame.substr(curves, frame.find(" 38 0 ", curves) - curves), " 1 ").back();
    };
    const std::vector<double> u = lastSegment("U [-]");
    EXPECT_GT(u[3], u[1]);
    const std::vector<double> n = lastSegment("N [kN]");
    EXPECT_GT(n[3], n[1]);  // the maximum curve (drawn last) 5 -> 6 goes up the page
    EXPECT_TRUE(has(out, text("Bemessungsschnittgr\224\341en min/max Riegel")));
    EXPECT_TRUE(has(out, text("Bemessungsergebnisse Riegel")));
}

TEST_F(LineDiagrams, BeamWithoutResultsPrintsNoDiagram)
{
    meba95_data.kolp.beamResultList.clear();
    APP_Result_Buffer *b = buffer(2, 2, {loadCase(1, "G")}, 6, 12);
    (void)b;
    const std::string out = bytesOf([](FILE *fp) { meba95_data.printBeamLoadCaseResults(fp); });
    EXPECT_TRUE(has(out, "G"));  // the heading stays
    EXPECT_EQ(blocks(out), 0u);
    EXPECT_FALSE(has(out, "e+21"));
    EXPECT_FALSE(has(out, "1000000000000000"));
}

TEST_F(LineDiagrams, SupportIntegralFollowsThePlottedCurve)
{
    // pl = 2 kN/m (the buffers hold kN/m) over 3000 mm: 6 kN, 6000 in kN/m x mm.
    APP_Result_Buffer *b = buffer(3, 2, {loadCase(1, "G")}, 6, 12);
    for (int j = 0; j < 6; ++j)
        value(b, 0, j, 7) = 2.0;
    ObjectResultSeries s;
    float yMin, yMax, integral = 0;
    collectLineSupportSeries(supportSeries(s, b, 7), yMin, yMax, &integral, true);
    EXPECT_FLOAT_EQ(integral, 6000.0f);
    EXPECT_FLOAT_EQ(yMin, 2.0f);
    EXPECT_FLOAT_EQ(yMax, 2.0f);

    // A linear force 0 .. 3 kN/m along x: 4.5 kN whichever way the records are stored.
    for (int j = 0; j < 6; ++j)
        value(b, 0, j, 7) = columnX(j) / 1000.0;
    collectLineSupportSeries(s, yMin, yMax, &integral, true);
    EXPECT_NEAR(integral, 4500.0f, 0.01);
    EXPECT_DOUBLE_EQ(s.a[0], 0.0);
    EXPECT_DOUBLE_EQ(s.a[5], 3.0);

    // The first line without results: a flat zero over its 1500 mm in the curve and the
    // integral (the second half alone: (1.5 + 3) / 2 x 1.5 = 3.375 kN).
    meba95_data.kolp.lineResultList.removeFirst();
    collectLineSupportSeries(supportSeries(s, b, 7), yMin, yMax, &integral, true);
    ASSERT_EQ(s.segmentCount, 4);
    const double x[5] = {0, 1500, 1500, 2250, 3000};
    const double a[5] = {0, 0, 1.5, 2.25, 3.0};
    for (int k = 0; k < 5; ++k) {
        EXPECT_DOUBLE_EQ(s.x[k], x[k]) << k;
        EXPECT_NEAR(s.a[k], a[k], 1e-12) << k;
    }
    EXPECT_NEAR(integral, 3375.0f, 0.01);
}

// The shipped example's support: entered from x = -2000 to 2000 at y = 1400, its analysis lines
// running the other way (from x = 2000), wind from the left: uplift -21.35 kN/m at the windward
// end x = -2000, pressure 18.67 kN/m at the leeward end x = 2000. The diagram runs from the
// entered start, so the uplift stands at s = 0, the pressure at s = 4000, and the step where a
// joint at x = 1400 splits the support stands at s = 3400, on the print and on the beam alike.
TEST_F(LineDiagrams, SupportAndBeamRunFromTheEnteredStartWhateverTheAnalysisLine)
{
    MEBA95_DATA &d = meba95_data;
    d.kolp.netNodes.clear();
    d.kolp.lineResultList.clear();
    d.kolp.beamResultList.clear();
    const double xs[5] = {2000, 1400, 1400, 0, -2000};  // nodes 1 .. 5 in analysis order
    for (int n = 1; n <= 5; ++n) {
        FeNetNode node;
        node.number = n;
        node.x = xs[n - 1];
        node.y = 1400;
        d.kolp.netNodes << node;
    }
    FeLineResult l;
    l.lineNumber = 1;
    l.nodeNumbers = {1, 2};
    l.firstResultIndex = 0;
    d.kolp.lineResultList << l;
    l.lineNumber = 2;
    l.nodeNumbers = {3, 4, 5};
    l.firstResultIndex = 2;
    d.kolp.lineResultList << l;
    FeBeamResult br;
    br.lineNumber = 1;
    br.nodeNumbers = {1, 2};
    br.firstResultIndex = 0;
    d.kolp.beamResultList << br;
    br.lineNumber = 2;
    br.nodeNumbers = {3, 4, 5};
    br.firstResultIndex = 2;
    d.kolp.beamResultList << br;
    for (KOLP_LINESUPPORT *s : {d.lineSupports[0]}) {
        s->x1 = -2000;
        s->x2 = 2000;
        s->y1 = s->y2 = 1400;
    }
    KOLP_BEAM &beam = *d.beams[0];
    beam.x1 = -2000;
    beam.x2 = 2000;
    beam.y1 = beam.y2 = 1400;
    // pm (7) at the columns of nodes 1 .. 5; the first node is no start point: printed as stored.
    const double pm[5] = {18.67, 10.0, 12.0, 0.0, -21.35};
    APP_Result_Buffer *b = buffer(3, 2, {loadCase(1, "Wind von links")}, 5, 12);
    APP_Result_Buffer *beamBuffer = buffer(2, 2, {loadCase(1, "Wind von links")}, 5, 12);
    for (int j = 0; j < 5; ++j)
        value(b, 0, j, 7) = value(beamBuffer, 0, j, 7) = pm[j];

    const double x[5] = {0, 2000, 3400, 3400, 4000};
    const double a[5] = {-21.35, 0.0, 12.0, 10.0, 18.67};
    ObjectResultSeries s;
    float yMin, yMax, integral = 0;
    supportSeries(s, b, 7);
    s.startX = -2000;
    s.startY = s.endY = 1400;
    s.endX = 2000;
    collectLineSupportSeries(s, yMin, yMax, &integral, true);
    ASSERT_EQ(s.segmentCount, 4);
    for (int k = 0; k < 5; ++k) {
        EXPECT_DOUBLE_EQ(s.x[k], x[k]) << k;
        EXPECT_DOUBLE_EQ(s.a[k], a[k]) << k;
    }
    // The integral does not depend on the direction: trapezoids over 2 m, 1.4 m and 0.6 m.
    EXPECT_NEAR(integral, (-21.35 / 2 * 2000 + 12.0 / 2 * 1400 + (10.0 + 18.67) / 2 * 600), 0.01);

    ObjectResultSeries beamS;
    float smallest, largest;
    beamSeries(beamS, beamBuffer, 7, -1);
    beamS.startX = -2000;
    beamS.startY = beamS.endY = 1400;
    beamS.endX = 2000;
    collectBeamSeries(beamS, yMin, yMax, smallest, largest, true);
    for (int k = 0; k < 5; ++k) {
        EXPECT_DOUBLE_EQ(beamS.x[k], x[k]) << k;
        EXPECT_DOUBLE_EQ(beamS.a[k], a[k]) << k;
    }

    // The block of the list takes the support's entered line: its first segment starts at the
    // uplift, its last ends at the pressure (the axis puts larger values up).
    d.lineSupports[0]->modeAcross = 1;
    d.lineSupports[0]->modeAlong = d.lineSupports[0]->modeRotZ = 0;
    const std::string out = bytesOf([](FILE *fp) { meba95_data.printLineSupportLoadCaseResults(fp); });
    const size_t at = out.rfind("#SHOWGRAFIC", out.find(text("pm [kN/m]")));
    const std::string frame = out.substr(at, out.find(" -1\n", at) - at);
    const size_t curves = frame.find("50 0 0 180");
    const std::vector<std::vector<double>> segments =
        codeLines(frame.substr(curves, frame.find(" 38 0 ", curves) - curves), " 1 ");
    ASSERT_EQ(segments.size(), 4u);
    // x0 y0 x1 y1 in cm: the first point at the frame's left edge and lowest, the last the
    // highest at the right edge; the step at s = 3400 goes down from 12 to 10.
    EXPECT_LT(segments.front()[0], segments.back()[2]);
    EXPECT_LT(segments.front()[1], segments.back()[3]);
    EXPECT_GT(segments[2][1], segments[2][3]);
    EXPECT_DOUBLE_EQ(segments[2][0], segments[2][2]);
    EXPECT_TRUE(has(out, text("-21.350 / 18.670")));
}

// A support and a beam entered from x = -500 to 3000 whose first 500 mm the wall's outline cuts
// off, with a gap from 750 to 2250 (an opening): the analysis leaves two pieces, 750 to 0 (nodes
// 2, 1, stored against the line) and 2250 to 3000 (nodes 4, 5). Each point stands at its
// projection on the entered line (s = x + 500), not at the running length of the pieces
// (0, 750, 750, 1500); the support's integral takes the pieces alone, not the gap between them:
// (1 + 2)/2 x 750 + (4 + 6)/2 x 750 = 4875 kN/m x mm.
TEST_F(LineDiagrams, PointsStandAtTheirPlaceAlongTheEnteredLineAcrossAGapAndAClippedStart)
{
    MEBA95_DATA &d = meba95_data;
    d.kolp.lineResultList.clear();
    d.kolp.beamResultList.clear();
    const std::vector<std::pair<QList<int>, int>> pieces{{{2, 1}, 0}, {{4, 5}, 2}};
    for (size_t i = 0; i < pieces.size(); ++i) {
        FeLineResult l;
        l.lineNumber = int(i) + 1;
        l.nodeNumbers = pieces[i].first;
        l.firstResultIndex = pieces[i].second;
        d.kolp.lineResultList << l;
        FeBeamResult b;
        b.lineNumber = int(i) + 1;
        b.nodeNumbers = pieces[i].first;
        b.firstResultIndex = pieces[i].second;
        d.kolp.beamResultList << b;
    }
    const double pm[4] = {2.0, 1.0, 4.0, 6.0};  // columns 0 .. 3: nodes 2, 1, 4, 5
    APP_Result_Buffer *lines = buffer(3, 2, {loadCase(1, "G")}, 4, 12);
    APP_Result_Buffer *beams = buffer(2, 2, {loadCase(1, "G")}, 4, 12);
    for (int j = 0; j < 4; ++j)
        value(lines, 0, j, 7) = value(beams, 0, j, 7) = pm[j];
    const double x[4] = {500, 1250, 2750, 3500};
    const double a[4] = {1.0, 2.0, 4.0, 6.0};
    auto enter = [](ObjectResultSeries &s) {
        s.startX = -500;
        s.endX = 3000;
        s.startY = s.endY = 0;
    };
    ObjectResultSeries support, beam;
    float yMin, yMax, integral = 0, smallest, largest;
    supportSeries(support, lines, 7);
    enter(support);
    collectLineSupportSeries(support, yMin, yMax, &integral, true);
    beamSeries(beam, beams, 7, -1);
    enter(beam);
    collectBeamSeries(beam, yMin, yMax, smallest, largest, true);
    ASSERT_EQ(support.segmentCount, 3);
    ASSERT_EQ(beam.segmentCount, 3);
    for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(support.x[k], x[k]) << k;
        EXPECT_DOUBLE_EQ(support.a[k], a[k]) << k;
        EXPECT_DOUBLE_EQ(beam.x[k], x[k]) << k;
        EXPECT_DOUBLE_EQ(beam.a[k], a[k]) << k;
    }
    EXPECT_NEAR(integral, 4875.0f, 0.01);
}

// A beam across a rigid joint as the analysis leaves it: split at the joint into two lines, the
// first ending on node 4 at x = 2000, the second beginning on node 5, the copy of node 4 across
// the split line at the same place (the net numbers the copies after the area's nodes). The
// beam runs on through the joint: drawn from its start, N falls steadily from 4 to 0 kN with no
// step at the joint, and the block says how the analysis joins the two parts.
TEST_F(LineDiagrams, BeamAcrossAJointRunsOnAndSaysHowItIsJoined)
{
    MEBA95_DATA &d = meba95_data;
    d.kolp.netNodes.clear();
    d.kolp.beamResultList.clear();
    const double xs[6] = {0, 1000, 3000, 2000, 2000, 4000};  // node 5 doubles node 4
    for (int n = 1; n <= 6; ++n) {
        FeNetNode node;
        node.number = n;
        node.x = xs[n - 1];
        d.kolp.netNodes << node;
    }
    FeBeamResult br;
    br.lineNumber = 1;
    br.nodeNumbers = {1, 2, 4};
    br.firstResultIndex = 0;
    d.kolp.beamResultList << br;
    br.lineNumber = 2;
    br.nodeNumbers = {5, 3, 6};
    br.firstResultIndex = 3;
    d.kolp.beamResultList << br;
    KOLP_BEAM &beam = *d.beams[0];
    beam.x2 = 4000;
    APP_Result_Buffer *b = buffer(2, 2, {loadCase(1, "G")}, 6, 12);
    const double N[6] = {4, 3, 2, 2, 1, 0};  // N = 4 - x / 1000 kN at nodes 1, 2, 4, 5, 3, 6
    for (int j = 0; j < 6; ++j)
        value(b, 0, j, 6) = N[j];
    auto *joint = new KOLP_FUGE(2000, -500, 2000, 500, 1, nullptr);
    std::snprintf(joint->name, KOLP_NAME_SIZE, "%s", "Fuge 1");
    joint->modeCpl = joint->modeCpm = joint->modeCmn = FUGE_FEDER_STARR;
    d.joints << joint;

    const std::string out = bytesOf([](FILE *fp) { meba95_data.printBeamLoadCaseResults(fp); });
    const size_t at = out.rfind("#SHOWGRAFIC", out.find(text("N [kN]")));
    const std::string frame = out.substr(at, out.find(" -1\n", at) - at);
    const size_t curves = frame.find("50 0 0 180");
    const std::vector<std::vector<double>> segments =
        codeLines(frame.substr(curves, frame.find(" 38 0 ", curves) - curves), " 1 ");
    ASSERT_EQ(segments.size(), 5u);
    // The line runs on in one direction (mirrored, the first part would climb back up at the
    // joint), along s and down the page (larger values up).
    for (size_t k = 0; k < segments.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_LE(segments[k][0], segments[k][2]);
        EXPECT_LE(segments[k][3], segments[k][1]);
    }
    EXPECT_GT(segments.front()[1], segments.back()[3]);
    EXPECT_TRUE(has(out, text("Fuge 1 bei s = 2000 mm: Stab \201ber die Fugenfedern verbunden (starr: durchlaufend)")))
        << out.substr(0, 400);

    // A joint with a spring of its own across: the parts move against each other by its motion.
    joint->modeCpm = FUGE_FEDER_FREI;
    joint->userCpm = 5000.0;
    const std::string soft = bytesOf([](FILE *fp) { meba95_data.printBeamLoadCaseResults(fp); });
    EXPECT_TRUE(has(soft, text("Fuge 1 bei s = 2000 mm: Stab \201ber die Fugenfedern verbunden (nachgiebig)")));
    // A joint that ends short of the beam, or runs along it, is not crossed.
    joint->y2 = -100;
    EXPECT_FALSE(has(bytesOf([](FILE *fp) { meba95_data.printBeamLoadCaseResults(fp); }), "Fugenfedern"));
}

TEST_F(LineDiagrams, SupportLoadCaseBlockByBearings)
{
    APP_Result_Buffer *b = buffer(3, 2, {loadCase(1, "Auflast")}, 6, 12);
    for (int j = 0; j < 6; ++j) {
        value(b, 0, j, 6) = 2.0;     // pl 2 kN/m
        value(b, 0, j, 8) = -20.0;   // pn -20 kN/m
    }
    KOLP_LINESUPPORT &s = *meba95_data.lineSupports[0];
    auto block = [] { return bytesOf([](FILE *fp) { meba95_data.printLineSupportLoadCaseResults(fp); }); };

    // Every bearing free in mode 0: title and header of group size 0, no diagram.
    s.modeAlong = s.modeAcross = s.modeZ = s.modeRotAlong = s.modeRotAcross = s.modeRotZ = 0;
    std::string out = block();
    EXPECT_EQ(countOf(out, "Auflast"), 1u);
    EXPECT_TRUE(has(out, text("Auflagergr\224\341en Fu\341")));
    EXPECT_EQ(blocks(out), 1u);

    // Fixed along the line and in z, mode 2: one header, pl then pn with the integrals of their
    // lines (2 kN/m x 3 m = 6 kN, -20 kN/m x 3 m = -60 kN), named as what they are and never as
    // a reaction "R" (the reactions are those of the load-sum table); the chapter states the
    // convention once.
    calc_mode = CALC_FALTWERK;
    s.modeAlong = s.modeZ = 1;
    out = block();
    EXPECT_EQ(blocks(out), 3u);
    EXPECT_LT(inOrder(out, {text("pl [kN/m]"), text("2.000 / 2.000"), text("Integral der Linie"), text("6.000 kN"),
                            text("pn [kN/m]"), text("-20.000 / -20.000"), text("Integral der Linie"), text("-60.000 kN")}),
              std::string::npos);
    EXPECT_FALSE(has(out, "R = "));
    EXPECT_FALSE(has(out, "Int = "));
    const std::string chapter = bytesOf([](FILE *fp) {
        print02::beginSignChapter();
        print02::supportSignConvention(fp);
        print02::supportSignConvention(fp);
    });
    EXPECT_EQ(countOf(chapter, "Vorzeichen der Lagerdiagramme"), 1u);
    EXPECT_EQ(countOf(chapter, "Integral der Linie: Integral der gezeichneten Werte"), 1u);
    EXPECT_TRUE(has(chapter, "keine Auflagerkraft"));
    EXPECT_FALSE(has(chapter, "R = -Int"));
    EXPECT_FALSE(has(out, "pm ["));

    // The buffers hold kN/m whatever the unit system of the analysis: the same print.
    meba95_data.unitsKNm = 0;
    const std::string diagrams = out.substr(out.find("#SHOWGRAFIC"));
    EXPECT_EQ(block().substr(block().find("#SHOWGRAFIC")), diagrams);

    // The header spans the load-case diagram width of the options.
    meba95_data.druckEinData.linePlotWidth = 12.0;
    EXPECT_TRUE(has(block(), "-1\n0.000000 12.000000 0.000000 3.000000\n"));

    // A support whose start point is the first node of its results (as the result view reads
    // it, factor -1): the quantities along and across the line change sign, pn does not.
    s.x1 = 1500;
    out = block();
    EXPECT_LT(inOrder(out, {text("-2.000 / -2.000"), text("Integral der Linie"), text("-6.000 kN"), text("-20.000 / -20.000")}),
              std::string::npos);
    s.x1 = 0;

    // Moments about the line's axis are mt (component 9), the other my (10).
    calc_mode = CALC_PLATTE;
    s.modeAlong = s.modeZ = 0;
    s.modeRotAlong = 1;
    value(b, 0, 0, 9) = 1.0;
    out = block();
    EXPECT_TRUE(has(out, text("mt [kNm/m]")));
    EXPECT_TRUE(has(out, text("0.000 / 1.000")));
    EXPECT_FALSE(has(out, "my ["));
}

TEST_F(LineDiagrams, SupportCheckBlocksByTypeAndSwitches)
{
    DRUCKEIN_DATA &o = meba95_data.druckEinData;
    o.ulsLineSupportFlags = o.fireLineSupportFlags = o.deflectionLineSupportFlags = o.forceLineSupportFlags = 0x08;
    auto block = [](APP_Result_Buffer *b) {
        return bytesOf([b](FILE *fp) { meba95_data.printLineSupportCheckResults(fp, b, 0); });
    };
    struct Case {
        int type;
        const char *heading;
    };
    for (const Case &c : {Case{221, "Tragf\204higkeit Linienlagerergebnisse"},
                          Case{224, "Brandschutz Linienlagerergebnisse"},
                          Case{222, "Verformung Linienlagerergebnisse"},
                          Case{999, "Schnittgr\224\341enermittlung Linienlagerergebnisse"}}) {
        SCOPED_TRACE(c.type);
        APP_Result_Buffer *b = buffer(3, 15, {check(c.type, "N")}, 6, 24);
        for (int j = 0; j < 6; ++j) {
            value(b, 0, j, 7) = -1.0 * j;
            value(b, 0, j, 19) = 2.0 * j;
        }
        const std::string out = block(b);
        EXPECT_TRUE(has(out, c.heading));
        EXPECT_TRUE(has(out, text("Bemessungslagergr\224\341en min/max Fu\341")));
        // A new support is fixed in x and y: pl and pm, two curves each, no integral.
        EXPECT_EQ(blocks(out), 3u);
        EXPECT_TRUE(has(out, text("-5.000 / 10.000")));
        EXPECT_FALSE(has(out, "Int ="));
    }
    // The fire check with the load-bearing switch off prints; the load-bearing check does not.
    o.ulsLineResults = 0;
    EXPECT_TRUE(has(block(buffer(3, 15, {check(224, "F")}, 6, 24)), "Brandschutz"));
    EXPECT_EQ(block(buffer(3, 15, {check(221, "U")}, 6, 24)), "");
    o.ulsLineResults = 1;
    // Without check results nothing; a buffer of another family: the end of the text alone.
    APP_Result_Buffer *uls = buffer(3, 15, {check(221, "U")}, 6, 24);
    meba95_data.calc_state = 0x08;
    EXPECT_EQ(block(uls), "");
    meba95_data.calc_state = 0x10;
    EXPECT_FALSE(has(block(buffer(3, 7, {check(221, "E")}, 6, 24)), "Linienlagerergebnisse"));
    EXPECT_EQ(block(nullptr), "");
}

} // namespace
