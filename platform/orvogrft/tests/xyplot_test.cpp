// The XY diagrams of the print lists: the title block, the frames with their curves, the value
// axis direction by axis code, and the label lines.
#include "platform/orvogrft/xyplot.h"
#include "platform/orvogrft/tests/xyplotseries.h"

#include "testdata/support/captured.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::vector<double>> codes(const std::string &block, int code)
{
    std::vector<std::vector<double>> out;
    std::istringstream in(block);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream l(line);
        int c = 0;
        if (!(l >> c) || c != code || line.find('\256') != std::string::npos)
            continue;
        std::vector<double> v;
        double x;
        while (l >> x)
            v.push_back(x);
        out.push_back(v);
    }
    return out;
}

} // namespace

TEST(XYPlot, TitleFramesCurvesAndLabels)
{
    XYSeries s{{0, 1000, 3000}, {10, -20, 30}, {40, 0, 5}};
    XYPlotDescriptor d = xyDescriptor(s, -20, 40);

    const std::string title = captured([&](FILE *f) {
        printXYPlotSimpleHeader(f, &d, 0, 0.5f, 16.0f, 5.0f, "0 1 0\n Schnitt 1\n", 1);
    });
    // The title reserves its own height (1 cm) and the diagram's (5 cm) before it, so that it
    // never stands alone at the foot of a page.
    EXPECT_EQ(title.rfind("#RESERVESPACE\n 6\n#SHOWGRAFIC\n", 0), 0u) << title;
    EXPECT_NE(title.find("\256Schnitt 1\257"), std::string::npos);
    EXPECT_EQ(title.substr(title.size() - 4), " -1\n");

    const std::string frame = captured([&](FILE *f) {
        printXYPlotSimpleFrame(f, &d, "0 1 2\n N [kN]\n min/max\n-20.000 / 40.000");
    });
    EXPECT_EQ(frame.rfind("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n", 0), 0u);
    EXPECT_NE(frame.find("\256N [kN]\257"), std::string::npos);
    EXPECT_NE(frame.find("\256-20.000 / 40.000\257"), std::string::npos);
    // Frame (4), zero line, two curves of two segments, the two strokes of the min/max legend.
    const auto lines = codes(frame, 1);
    ASSERT_EQ(lines.size(), 4u + 1u + 4u + 2u);
    // The station axis ends at the length with its unit; the legend names both curves.
    EXPECT_NE(frame.find("\2563000 mm\257"), std::string::npos);
    EXPECT_NE(frame.find("\256min\257"), std::string::npos);
    EXPECT_NE(frame.find("\256max\257"), std::string::npos);
    // Drawn downward: the larger value of a segment lies lower on the paper; x runs 0 ... 3000
    // over the diagram's width.
    const std::vector<double> &first = lines[5];   // 10 -> -20
    EXPECT_LT(first[1], first[3]);
    EXPECT_GT(first[2] - first[0], 0.0);
    EXPECT_NEAR((lines[6][2] - lines[6][0]) / (first[2] - first[0]), 2.0, 1e-6);

    d.axisCode = XYPLOT_AXIS_UPRIGHT;
    const auto upright = codes(captured([&](FILE *f) { printXYPlotSimpleFrame(f, &d, "0 1 0\n x\n"); }), 1);
    EXPECT_GT(upright[5][1], upright[5][3]);

    // No file or no descriptor: nothing; a descriptor without callback draws the empty diagram.
    EXPECT_EQ(printXYPlotSimpleFrame(nullptr, &d, "x"), 0);
    EXPECT_EQ(captured([&](FILE *f) { printXYPlotSimpleFrame(f, nullptr, "x"); }), "");
    d.values = nullptr;
    EXPECT_EQ(codes(captured([&](FILE *f) { printXYPlotSimpleFrame(f, &d, nullptr); }), 1).size(), 5u);
    // One curve: no legend.
    d.values = xySeriesCallback;
    d.curveCount = 1;
    const std::string single = captured([&](FILE *f) { printXYPlotSimpleFrame(f, &d, "0 1 0\n x\n"); });
    EXPECT_EQ(codes(single, 1).size(), 4u + 1u + 2u);
    EXPECT_EQ(single.find("\256max\257"), std::string::npos);
}

TEST(XYPlot, SecondCurveDashedAndEmptyDiagrams)
{
    XYSeries s{{0, 1000, 3000}, {10, -20, 30}, {40, 0, 5}};
    XYPlotDescriptor d = xyDescriptor(s, -20, 40);
    printXYPlotSimpleHeader(nullptr, &d, 0, 0.6f, 16.0f, 3.0f, "0 1 0\n x\n", 1);
    const std::string frame = captured([&](FILE *f) { printXYPlotSimpleFrame(f, &d, "0 1 0\n x\n"); });
    // The dash pattern sits between the first curve's lines and the second's, and is reset
    // before the texts.
    const size_t dash = frame.find(" 38 2 0.1 0.1 0\n");
    ASSERT_NE(dash, std::string::npos);
    EXPECT_EQ(codes(frame.substr(0, dash), 1).size(), 4u + 1u + 2u);
    // the second curve's two lines, then the legend: a solid and a dashed stroke
    EXPECT_EQ(codes(frame.substr(dash), 1).size(), 2u + 2u);
    EXPECT_NE(frame.find(" 38 2 0.1 0.1 0\n", frame.find("\256min\257")), std::string::npos);
    EXPECT_NE(frame.find(" 38 0   0\n", dash), std::string::npos);
    // Utilisations stand upright like code 28732: the larger value higher.
    d.axisCode = XYPLOT_AXIS_UTILISATION;
    const auto upright = codes(captured([&](FILE *f) { printXYPlotSimpleFrame(f, &d, "0 1 0\n x\n"); }), 1);
    EXPECT_GT(upright[5][1], upright[5][3]);
    // No segment: the frame and the zero line alone.
    d.segmentCount = 0;
    const std::string empty = captured([&](FILE *f) { printXYPlotSimpleFrame(f, &d, "0 1 0\n x\n"); });
    EXPECT_EQ(codes(empty, 1).size(), 5u);
}

TEST(XYPlot, MarksSitOnTheFirstCurveAtTheirStations)
{
    // One curve 0 -> 30 over 0 ... 3000 (x from 2 to 12 cm, values drawn upward): the mark at
    // 1500 sits at the curve's value 15, the one past the end is left out.
    XYSeries s{{0, 3000}, {0, 30}, {}};
    XYPlotDescriptor d = xyDescriptor(s, 0, 30);
    d.curveCount = 1;
    d.axisCode = XYPLOT_AXIS_UPRIGHT;
    const double marks[2] = {1500.0, 4000.0};
    d.marks = marks;
    d.markCount = 2;
    printXYPlotSimpleHeader(nullptr, &d, 0, 0.6f, 16.0f, 3.0f, "0 1 0\n x\n", 1);
    const std::string frame = captured([&](FILE *f) { printXYPlotSimpleFrame(f, &d, "0 1 0\n x\n"); });
    const auto lines = codes(frame, 1);
    // Frame (4), zero line, the curve, one diamond of four strokes.
    ASSERT_EQ(lines.size(), 4u + 1u + 1u + 4u);
    const std::vector<double> &curve = lines[5];
    const double cx = (curve[0] + curve[2]) / 2.0, cy = (curve[1] + curve[3]) / 2.0;
    // The diamond's strokes meet around (cx, cy): left, top, right, bottom corner.
    EXPECT_NEAR(lines[6][0], cx - 0.08, 1e-6);
    EXPECT_NEAR(lines[6][1], cy, 1e-6);
    EXPECT_NEAR(lines[7][1], cy + 0.08, 1e-6);
    EXPECT_NEAR(lines[8][0], cx + 0.08, 1e-6);
    EXPECT_NEAR(lines[9][1], cy - 0.08, 1e-6);
    // Without marks: no diamond.
    d.markCount = 0;
    EXPECT_EQ(codes(captured([&](FILE *f) { printXYPlotSimpleFrame(f, &d, "0 1 0\n x\n"); }), 1).size(), 6u);
}

// The value labels at the minimum and maximum: far apart each stands at its value; close together
// (0.286 / 0.290 mm of a beam's ux, a U of 0.0 beside one of 0.001) they keep a clear gap of half
// their size (the digits 0.16 cm high) and stay within the frame's height, the larger higher.
TEST(XYPlot, ValueLabelsOfCloseValuesStandApartWithinTheFrame)
{
    struct Case {
        double min, max;
        int axis;
        bool apart;  // far enough apart to stand at their own values
    };
    const Case cases[] = {{-20.0, 40.0, XYPLOT_AXIS_UPRIGHT, true},
                          {0.286, 0.290, XYPLOT_AXIS_UPRIGHT, false},
                          {0.0, 0.001, XYPLOT_AXIS_UTILISATION, false},
                          {-0.9, -0.85, XYPLOT_AXIS_UPRIGHT, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.max);
        XYSeries s{{0, 1000, 3000}, {c.min, c.max, c.min}, {c.max, c.min, c.max}};
        XYPlotDescriptor d = xyDescriptor(s, float(c.min), float(c.max));
        d.axisCode = c.axis;
        printXYPlotSimpleHeader(nullptr, &d, 0, 0.5f, 16.0f, 3.0f, "0 1 0\n x\n", 1);
        const std::string frame = captured([&](FILE *f) { printXYPlotSimpleFrame(f, &d, "0 1 0\n x\n"); });
        const auto lines = codes(frame, 1);
        ASSERT_GE(lines.size(), 5u);
        const double bottom = lines[0][1], top = lines[1][3], zero = lines[4][1];
        // the labels right-aligned at the value axis (code 212): y of the max and of the min
        std::vector<std::pair<std::string, double>> labels;
        std::istringstream in(frame);
        std::string line;
        while (std::getline(in, line)) {
            double x0, y0, x1, y1;
            int align = 0;
            char text[64] = "";
            if (std::sscanf(line.c_str(), " 9 %lf %lf %lf %lf %d \256%63[^\257]", &x0, &y0, &x1, &y1, &align, text) == 6 &&
                align == 212 && std::string(text).find("mm") == std::string::npos)
                labels.push_back({text, y0});
        }
        ASSERT_EQ(labels.size(), 2u) << frame;
        char maxText[32], minText[32];
        std::snprintf(maxText, sizeof maxText, "%.3f", c.max);
        std::snprintf(minText, sizeof minText, "%.3f", c.min);
        EXPECT_EQ(labels[0].first, maxText);
        EXPECT_EQ(labels[1].first, minText);
        const double yMax = labels[0].second, yMin = labels[1].second;
        EXPECT_GE(yMax - yMin, 1.5 * 0.16);
        for (double y : {yMax, yMin}) {
            EXPECT_GE(y, bottom);
            EXPECT_LE(y, top);
        }
        if (c.apart) {
            // each at its value: (v - lo) / (hi - lo) of the frame's height, lo and hi the range
            // with 0, widened by 5 % on each side
            const double lo = std::min(c.min, 0.0), hi = std::max(c.max, 0.0), pad = 0.05 * (hi - lo);
            const double at = (top - bottom) / (hi - lo + 2 * pad);
            EXPECT_NEAR(yMax, bottom + (c.max - lo + pad) * at, 1e-6);
            EXPECT_NEAR(yMin, bottom + (c.min - lo + pad) * at, 1e-6);
            EXPECT_NEAR(zero, bottom + (pad - lo) * at, 1e-6);
        }
    }
}
