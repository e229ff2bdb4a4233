// The load plots: partial, line and single loads on the wall, the plot of all loads, their
// scales, value texts and chains, and how the viewer lays them out.
#include "print/tests/printfixture.h"

#include "kvtlib/ptrarr.h"
#include "mutools/mupvlplot.h"

#include <QRectF>

#include <algorithm>
#include <cmath>

namespace {

// Prints load plots into a byte string and checks the drawing codes in it: markers, circles,
// arrows, value texts and chains. The fixture switches the plots on and sets their size, and each
// test picks a calculation mode, fills a load record and passes it to plot(). A null for all three
// loads asks for the plot of all loads in the project. Expected positions are model millimetres
// times the project's graphic scale, which gives paper centimetres, so the scale has to be read
// after the plot it belongs to. The last test reads the bytes back through the viewer's document
// and layout and compares places on the laid out page.
const double kPi = 3.14159265358979323846;

// Widths (paper cm) of the 32-point circles.
std::vector<double> circleWidths(const std::string &bytes)
{
    // The x values stand at the odd indices 1 to 63 of a record, so every line found must carry at
    // least 64 numbers; the y values are skipped. The widths come back in drawing order, which
    // lets the tests match them to corners by index.
    std::vector<double> out;
    for (const std::vector<double> &v : codeLines(bytes, " 18 32")) {
        double x0 = 1e9, x1 = -1e9;
        for (int k = 0; k < 32; ++k) {
            x0 = std::min(x0, v[static_cast<size_t>(1 + 2 * k)]);
            x1 = std::max(x1, v[static_cast<size_t>(1 + 2 * k)]);
        }
        out.push_back(x1 - x0);
    }
    return out;
}

// A single load without values (the record starts with 5 kN in x, y and z).
void clearValues(KOLP_SINGLELOAD &f)
{
    // A test then sets just the components it wants, so a label or arrow in the plot can come from
    // no other value.
    f.fx = f.fy = f.mz = f.fz = f.mx = f.my = 0.0;
}

class LoadPlot : public PrintFixture {
protected:
    // Runs after the base fixture so that these settings are the ones that stand. CALC_FALTWERK is
    // the starting mode; tests that depend on in-plane or plate parts set their own before
    // plotting.
    void SetUp() override
    {
        PrintFixture::SetUp();
        DRUCKEIN_DATA &p = meba95_data.druckEinData;
        p.singleLoadPlotFlags = p.totalLoadPlotFlags = 1;
        p.totalLoadPlotWidth = 17;
        p.totalLoadPlotHeight = 12;
        calc_mode = CALC_FALTWERK;
    }
    // At most one pointer is given per call in these tests, and that load is drawn alone.
    std::string plot(KOLP_PARTLOAD *a, KOLP_LINELOAD *q, KOLP_SINGLELOAD *f)
    {
        return bytesOf([&](FILE *fp) { meba95_data.printLoadPlot(fp, a, q, f); });
    }
};

} // namespace

TEST_F(LoadPlot, PartialLoadCornersGetNumberedMarkers)
{
    KOLP_PARTLOAD a(-500, -500, 0, 0, 0, 0, 1);
    a.shape = 1;
    a.points = QPolygonF({{0, 0}, {1000, 0}, {1000, 500}, {500, 800}, {0, 500}});
    std::snprintf(a.name, sizeof a.name, "%s", "Teilfl\204chenlast");
    std::string b = plot(&a, nullptr, nullptr);
    EXPECT_NE(b.find(" \316bTeilfl\204chenlast Ma\341stab 1:"), std::string::npos);
    // bounding box of the outline in model coordinates
    EXPECT_DOUBLE_EQ(a.r1, -500);
    // The corners are relative to the load's position: x runs from 0 to 1000 and y from 0 to 800,
    // and adding -500 to both gives -500 to 500 and -500 to 300.
    EXPECT_DOUBLE_EQ(a.r2, -500);
    EXPECT_DOUBLE_EQ(a.r3, 500);
    EXPECT_DOUBLE_EQ(a.r4, 300);
    std::vector<double> widths = circleWidths(b);
    ASSERT_EQ(widths.size(), 5u);
    for (double w : widths)
        EXPECT_NEAR(w, 0.34, 1e-6);
    for (int k = 1; k <= 5; ++k)
        EXPECT_NE(b.find("\256" + std::to_string(k) + "\257"), std::string::npos) << k;

    // The same record is used again, so the five old corners have to go first; otherwise 17
    // markers would be drawn. The new outline has a corner every 30 degrees.
    a.points.clear();
    for (int k = 0; k < 12; ++k)
        a.points.append(QPointF(400 * std::cos(k * kPi / 6), 400 * std::sin(k * kPi / 6)));
    widths = circleWidths(plot(&a, nullptr, nullptr));
    ASSERT_EQ(widths.size(), 12u);
    // Index k is the marker numbered k + 1: indices 0 to 8 carry one digit, while 10, 11 and 12
    // need the wider circle for two.
    for (size_t k = 0; k < 12; ++k)
        EXPECT_NEAR(widths[k], k < 9 ? 0.34 : 0.42, 1e-6) << k;
}

TEST_F(LoadPlot, QzCirclesFollowTheValueAlongTheLine)
{
    calc_mode = CALC_PLATTE;
    KOLP_LINELOAD q(0, 0, 250, 0, 1, 0, nullptr);
    q.qmStart = q.qmEnd = 0;
    q.qzStart = 2.0;
    q.qzEnd = 1.0;
    const std::string b = plot(nullptr, &q, nullptr);
    const double s = meba95_data.graphicScale;
    // n = 2: three dots of diameter 50 and circles of 250 x 1.0, 0.75, 0.5 around them
    const std::vector<double> dots = circleWidths(b);
    // Only the dots are 32-point records. The circles around them are drawn as single line
    // segments, so they do not add to this count and are looked for separately below.
    ASSERT_EQ(dots.size(), 3u);
    for (double w : dots)
        EXPECT_NEAR(w, 50 * s, 1e-6);
    // Paper y runs upwards from the wall's lower edge, which lies at model y = 1400, so the line
    // at y = 0 comes out at 1400 times the scale.
    const double Y = 1400 * s;
    // Half of the diameters 250, 187.5 and 125. The middle value is 1.5, which is 0.75 of the
    // start value 2.0.
    const double radii[3] = {125, 93.75, 62.5};
    for (int i = 0; i < 3; ++i) {
        const double cx = 125.0 * i * s;
        int on = 0;
        // Counts segments whose start point lies on the expected circle. The check is for at least
        // 32, as other lines may start there too.
        for (const std::vector<double> &l : codeLines(b, " 1  "))
            on += std::fabs(std::hypot(l[0] - cx, l[1] - Y) - radii[i] * s) < 1e-5;
        EXPECT_GE(on, 32) << i;
    }
    EXPECT_NE(b.find("qz (2.000 / 1.000) kN/m"), std::string::npos);
    // the unit as the analysis units say (1 kN/m = 1 N/mm)
    meba95_data.unitsKNm = 0;
    EXPECT_NE(plot(nullptr, &q, nullptr).find("qz (2.000 / 1.000) N/mm"), std::string::npos);
    // shorter than 100 mm: one circle; a start value of 0 takes the end value as reference
    q.x2 = 80;
    EXPECT_EQ(circleWidths(plot(nullptr, &q, nullptr)).size(), 1u);
    q.x2 = 250;
    q.qzStart = 0.0;
    const std::string z = plot(nullptr, &q, nullptr);
    EXPECT_EQ(circleWidths(z).size(), 3u);
    // With a start value of 0, a ratio to the start would divide by zero and show up as one of
    // these words.
    EXPECT_EQ(z.find("nan"), std::string::npos);
    EXPECT_EQ(z.find("inf"), std::string::npos);
}

TEST_F(LoadPlot, SingleLoadPartsByCalculationMode)
{
    KOLP_SINGLELOAD f(1000, 0, 1);
    clearValues(f);
    f.fx = 10;
    f.fz = 5;
    // The two loads differ in value, so 10.00 stands for the in-plane part and 5.00 for the plate
    // part.
    const struct {
        CALCULATION_MODES mode;
        bool inPlane, plate;
    } cases[] = {{CALC_SCHEIBE, true, false}, {CALC_PLATTE, false, true}, {CALC_FALTWERK, true, true}};
    for (const auto &c : cases) {
        calc_mode = c.mode;
        const std::string b = plot(nullptr, nullptr, &f);
        // An octal escape ends after three digits, so the byte 256 is followed by the text 10.00.
        // The mark in front also keeps a longer number from matching.
        EXPECT_EQ(b.find("\25610.00 kN\257") != std::string::npos, c.inPlane) << c.mode;
        EXPECT_EQ(b.find("\2565.00 kN\257") != std::string::npos, c.plate) << c.mode;
    }
    // Fx 10 kN: the shaft 50 x 10 x 0.002 / scale mm is 1 cm on paper, the head 0.12 cm
    calc_mode = CALC_SCHEIBE;
    f.fz = 0;
    const std::string b = plot(nullptr, nullptr, &f);
    const double s = meba95_data.graphicScale;
    bool shaft = false;
    // The shaft is expected as a horizontal segment from the back of the head to the tail, 1 cm
    // left of the load point, since the force acts towards +x.
    for (const std::vector<double> &l : codeLines(b, " 1  "))
        shaft = shaft || (std::fabs(l[1] - l[3]) < 1e-9 && std::fabs(l[0] - (1000 * s - 0.12)) < 1e-6 &&
                          std::fabs(l[2] - (1000 * s - 1.0)) < 1e-6);
    EXPECT_TRUE(shaft) << b;
}

TEST_F(LoadPlot, LoadWithoutValuesStillEntersTheChains)
{
    meba95_data.druckEinData.singleLoadPlotFlags = 1 | 8;
    KOLP_SINGLELOAD f(1000, 0, 1);
    clearValues(f);
    const std::string b = plot(nullptr, nullptr, &f);
    EXPECT_EQ(b.find(" kN"), std::string::npos);
    // x chain -2500, 1000, 2500; y chain 0, 1400, 2800
    EXPECT_NE(b.find(codeText("3500")), std::string::npos);
    // The load at x = 1000 splits the wall's width of 5000 into 3500 and 1500.
    EXPECT_NE(b.find(codeText("1500")), std::string::npos);
    EXPECT_NE(b.find(codeText("1400")), std::string::npos);
    // The chain's points must be gone once the plot is done, or they would turn up in the next
    // one.
    EXPECT_EQ(Get_PtrArr_Count(meba95_data.dimChainX), 0);
}

TEST_F(LoadPlot, AllLoadsOfAComponentWithoutLoads)
{
    meba95_data.pointSupports.append(new KOLP_POINTSUPPORT(0, 1400, 1));
    const std::string b = plot(nullptr, nullptr, nullptr);
    EXPECT_NE(b.find(" \316bAlle Lasten Ma\341stab 1:"), std::string::npos);
    EXPECT_NE(b.find("51 216 168 110\n"), std::string::npos);   // wall
    EXPECT_NE(b.find("51 115 79 10\n"), std::string::npos);     // point support
    EXPECT_NE(b.find("50 0 100 20\n"), std::string::npos);      // axis symbol
    EXPECT_EQ(b.substr(b.size() - 5), "\n -1\n");
    EXPECT_NE(fileBytes(spf()).find("*EOI"), std::string::npos);
}

TEST_F(LoadPlot, InPlaneLineLoadsOfThePlotOfAllLoadsTakeItsScale)
{
    calc_mode = CALC_SCHEIBE;
    DRUCKEIN_DATA &p = meba95_data.druckEinData;
    // Two different scales show which one was used: 20 x 100 / 500 gives 4 cm in the plot of all
    // loads, 20 x 50 / 500 gives 2 cm for the load alone.
    p.singleLoadPlotScale = 50;
    p.totalLoadPlotScale = 100;
    KOLP_LINELOAD *q = new KOLP_LINELOAD(-2000, -1400, 2000, -1400, 1, 0, nullptr);
    q->qmStart = q->qmEnd = 20;
    q->qlStart = q->qlEnd = 0;
    meba95_data.lineLoads.append(q);
    // the line through the arrows' tails lies 20 x factor / 500 cm above the top edge
    auto tailLine = [](const std::string &b, double cm) {
        // Reads the scale at the time of the call, so each plot has to be checked before the next
        // one is made.
        const double top = 2800 * meba95_data.graphicScale;
        for (const std::vector<double> &l : codeLines(b, " 1  "))
            if (std::fabs(l[1] - (top + cm)) < 1e-6 && std::fabs(l[3] - (top + cm)) < 1e-6)
                return true;
        return false;
    };
    const std::string all = plot(nullptr, nullptr, nullptr);
    EXPECT_TRUE(tailLine(all, 4.0)) << all;
    EXPECT_NE(all.find("qy (20.000 / 20.000) kN/m"), std::string::npos);
    const std::string one = plot(nullptr, q, nullptr);
    EXPECT_TRUE(tailLine(one, 2.0));
}

TEST_F(LoadPlot, MomentSymbolStandsAtItsLoad)
{
    calc_mode = CALC_SCHEIBE;
    KOLP_SINGLELOAD f(1000, 700, 1);
    clearValues(f);
    f.mz = 3;
    for (int flags : {1, 1 | 4}) {
        meba95_data.druckEinData.singleLoadPlotFlags = flags;
        const std::string b = plot(nullptr, nullptr, &f);
        double px = 0, py = 0;
        // Asked after the plot, so that the point is converted with that plot's mapping. The y is
        // turned to count upwards from the lower edge: 1400 - 700 = 700.
        Grafic_Paper_Point(1000, 1400 - 700, &px, &py);
        char line[80];
        std::snprintf(line, sizeof line, "34 %f %f MomPf-\n", px, py);
        EXPECT_NE(b.find(line), std::string::npos) << line;
        EXPECT_NE(b.find("3.00 kNm"), std::string::npos);
    }
}

TEST_F(LoadPlot, ForceArrowsPointAsOnTheScreen)
{
    // fy < 0 points up on the screen (towards -y) and on paper; fy > 0 down
    calc_mode = CALC_SCHEIBE;
    for (double fy : {-10.0, 10.0}) {
        KOLP_SINGLELOAD f(0, -1400, 1);
        clearValues(f);
        f.fy = fy;
        const std::string b = plot(nullptr, nullptr, &f);
        PvlDocument doc;
        doc.readText(b);
        const PvlLayout layout(doc);
        const std::vector<LaidOutGraphic> g = laidOutGraphics(layout);
        ASSERT_EQ(g.size(), 1u);
        QPointF head, wall;
        QRectF wallBox;
        ASSERT_TRUE(fillCentre(g[0], QColor(255, 0, 0), &head));
        ASSERT_TRUE(fillCentre(g[0], QColor(216, 168, 110), &wall, &wallBox, true));
        QPointF label;
        for (const PvlShape &s : g[0].shapes)
            if (s.kind == PvlShape::Text && s.text.endsWith("kN"))
                label = s.box.translated(s.anchor).center();
        // the head at the upper edge, the label at the tail: below the head when pointing up
        EXPECT_NEAR(head.y(), wallBox.top(), 0.15);
        // Page y grows downwards here, so a larger y means the label stands below the head.
        if (fy < 0)
            EXPECT_GT(label.y(), head.y() + 0.5);
        else
            EXPECT_LT(label.y(), head.y() - 0.5);
    }
}
