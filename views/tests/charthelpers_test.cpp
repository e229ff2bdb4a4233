// The chart helpers: the range rule on doubles and floats, the fixed and inverted value axis, the
// zero line, the look of charts and axes, the segment integral, and the picture writers chosen
// by file extension.
#include "views/charthelpers.h"

#include "testdata/support/tempdir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <vtkAxis.h>
#include <vtkBMPWriter.h>
#include <vtkChartXY.h>
#include <vtkImageWriter.h>
#include <vtkJPEGWriter.h>
#include <vtkPNGWriter.h>
#include <vtkPen.h>
#include <vtkPlot.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkTable.h>
#include <vtkVariant.h>
#include <vtkTextProperty.h>

#include <fstream>

namespace {

// Checks the chart helpers against results worked out by hand. Ranges, integrals and their texts
// are compared as plain values, while the settings of charts and axes are read back from VTK
// objects without drawing anything. The picture writers are tested twice: first by the writer
// chosen for a name, then by the opening bytes of files written from a small off-screen window.
// Most tests walk a table of cases and print the inputs on failure, so a new case usually needs
// just one more row.
struct RangeCase {
    double lo, hi, outLo, outHi;
};

// The string is cut to the number of bytes really read, so a missing or short file gives a shorter
// string and fails the comparison instead of passing on padding.
std::string firstBytes(const std::string &path, size_t n)
{
    std::ifstream in(path, std::ios::binary);
    std::string s(n, '\0');
    in.read(&s[0], std::streamsize(n));
    s.resize(size_t(in.gcount()));
    return s;
}

} // namespace

TEST(ChartHelpers, RangeRuleOnDoublesAndFloats)
{
    // The expected range takes in zero and adds a tenth of the width at both ends: 2 to 5 becomes
    // 0 to 5, then -0.5 to 5.5. The last two rows are too narrow for that and come out 0.12 wide,
    // centred on 0.025 and on 0.
    const RangeCase cases[] = {
        {2, 5, -0.5, 5.5},
        {-3, -1, -3.3, 0.3},
        {0.02, 0.05, -0.035, 0.085},
        {0, 0, -0.06, 0.06},
    };
    for (const RangeCase &c : cases) {
        double r[2] = {c.lo, c.hi};
        setFixedAxisRange(nullptr, r, true);  // a null axis only computes, in ascending order
        EXPECT_NEAR(r[0], c.outLo, 1e-12) << c.lo << " " << c.hi;
        EXPECT_NEAR(r[1], c.outHi, 1e-12) << c.lo << " " << c.hi;
        float lo = float(c.lo), hi = float(c.hi);
        // The float variant changes both ends in place and returns the pointer to the lower one,
        // so the addresses are compared here, not the values.
        EXPECT_EQ(includeZeroInRange(&lo, &hi), &lo);
        // A float carries only about seven digits, hence the wider tolerance than for the doubles.
        EXPECT_NEAR(lo, c.outLo, 1e-6);
        EXPECT_NEAR(hi, c.outHi, 1e-6);
    }
}

TEST(ChartHelpers, FixedAxisInvertedAndZeroLine)
{
    auto chart = vtkSmartPointer<vtkChartXY>::New();
    vtkAxis *left = chart->GetAxis(vtkAxis::LEFT);
    double r[2] = {-1, 4};
    setFixedAxisRange(left, r, true);
    // Zero already lies inside -1 to 4, so only the margin of 0.5 is added. Inverting then swaps
    // the ends, in the caller's array as well as on the axis.
    EXPECT_DOUBLE_EQ(r[0], 4.5);
    EXPECT_DOUBLE_EQ(r[1], -1.5);
    EXPECT_EQ(left->GetBehavior(), vtkAxis::FIXED);
    EXPECT_DOUBLE_EQ(left->GetMinimum(), 4.5);
    EXPECT_DOUBLE_EQ(left->GetMaximum(), -1.5);

    addZeroLine(nullptr, 0, 1);  // nothing for a null chart
    addZeroLine(chart, 0, 1500);
    addZeroLine(chart, 10, 20);
    // An assertion that ends the test, because the plots fetched below are used without a null
    // test.
    ASSERT_EQ(chart->GetNumberOfPlots(), 2);
    vtkPlot *line = chart->GetPlot(0);
    vtkTable *t = line->GetInput();
    ASSERT_EQ(t->GetNumberOfRows(), 2);
    EXPECT_STREQ(t->GetColumnName(0), "X Axis");
    EXPECT_STREQ(t->GetColumnName(1), "Y Axis");
    // Rows are points, column 0 is x and column 1 is y: the line runs from (0, 0) to (1500, 0).
    EXPECT_DOUBLE_EQ(t->GetValue(0, 0).ToDouble(), 0.0);
    EXPECT_DOUBLE_EQ(t->GetValue(1, 0).ToDouble(), 1500.0);
    EXPECT_DOUBLE_EQ(t->GetValue(0, 1).ToDouble(), 0.0);
    EXPECT_DOUBLE_EQ(t->GetValue(1, 1).ToDouble(), 0.0);
    unsigned char rgba[4];
    line->GetColor(rgba);
    // Converted to int so that a failure prints numbers instead of characters.
    EXPECT_EQ(int(rgba[0]), 100);
    EXPECT_EQ(int(rgba[1]), 0);
    EXPECT_EQ(int(rgba[2]), 0);
    EXPECT_FLOAT_EQ(line->GetWidth(), 1.0f);
    // The second line must have a table of its own, ending at its own x of 20.
    EXPECT_DOUBLE_EQ(chart->GetPlot(1)->GetInput()->GetValue(1, 0).ToDouble(), 20.0);
}

TEST(ChartHelpers, ChartAndAxisLook)
{
    auto chart = vtkSmartPointer<vtkChartXY>::New();
    prepareChart(nullptr, nullptr);
    // Set to bold beforehand, so that the check below proves that prepareChart clears it and does
    // not merely find a default.
    chart->GetTitleProperties()->SetBold(true);
    prepareChart(chart, "/fonts/tahoma.ttf");
    EXPECT_FALSE(chart->GetZoomWithMouseWheel());
    // VTK uses the font file only when the family is set to VTK_FONT_FILE, so both are checked.
    // Nothing is drawn in this test; only the stored path matters.
    EXPECT_EQ(chart->GetTitleProperties()->GetFontFamily(), VTK_FONT_FILE);
    EXPECT_STREQ(chart->GetTitleProperties()->GetFontFile(), "/fonts/tahoma.ttf");
    EXPECT_EQ(chart->GetTitleProperties()->GetFontSize(), 14);
    EXPECT_FALSE(chart->GetTitleProperties()->GetBold());

    vtkAxis *bottom = chart->GetAxis(vtkAxis::BOTTOM), *left = chart->GetAxis(vtkAxis::LEFT);
    styleChartAxes(bottom, left, "/fonts/tahoma.ttf");
    for (vtkAxis *a : {bottom, left}) {
        vtkTextProperty *t = a->GetTitleProperties();
        EXPECT_EQ(t->GetFontFamily(), VTK_FONT_FILE);
        EXPECT_STREQ(t->GetFontFile(), "/fonts/tahoma.ttf");
        EXPECT_EQ(t->GetFontSize(), 14);
        EXPECT_TRUE(t->GetBold());
        EXPECT_EQ(a->GetGridPen()->GetLineType(), int(vtkPen::SOLID_LINE));
        unsigned char c[4];
        a->GetGridPen()->GetColor(c);
        EXPECT_EQ(int(c[0]), 255);
        EXPECT_EQ(int(c[1]), 0);
        EXPECT_EQ(int(c[2]), 0);
        // The pen's opacity runs from 0 to 255, so 100 is about 39 %, not fully opaque.
        EXPECT_EQ(int(a->GetGridPen()->GetOpacity()), 100);
        EXPECT_TRUE(a->GetGridVisible());
    }
}

TEST(ChartHelpers, SegmentIntegralSplitsAtTheZeroCrossing)
{
    // A segment runs from value p to value v over the length d; pos and neg are the areas above
    // and below zero. The fourth row is (-2 - 4) / 2 x 1 = -3. In the last row p equals v at zero,
    // where a crossing found by dividing by p - v would give no number.
    struct Case {
        double p, v, d, pos, neg;
    } cases[] = {
        {2, -1, 3, 2.0, -0.5},    // crossing at 2: 2 x 2 / 2 and -1 x 1 / 2
        {-1, 1, 2, 0.5, -0.5},    // crossing in the middle
        {1, 3, 2, 4.0, 0.0},      // trapezoid
        {-2, -4, 1, 0.0, -3.0},
        {0, 0, 5, 0.0, 0.0},
    };
    for (const Case &c : cases) {
        // Zeroed for each row, so that no area carries over from the row before.
        double pos = 0, neg = 0;
        integrateSegment(c.p, c.v, c.d, &pos, &neg);
        EXPECT_DOUBLE_EQ(pos, c.pos) << c.p << " " << c.v;
        EXPECT_DOUBLE_EQ(neg, c.neg) << c.p << " " << c.v;
    }
    // The negative part comes first, then the positive one, then their sum, each with three
    // decimals. When the negative part is zero, only one number is shown.
    EXPECT_EQ(integralText(2.0, -0.5, QStringLiteral("[kN]")),
              QStringLiteral("\u222B = -0.500  + 2.000  = 1.500 [kN]"));
    EXPECT_EQ(integralText(2.0, 0.0, QStringLiteral("[kN]")), QStringLiteral("\u222B = 2.000 [kN]"));
}

TEST(ChartHelpers, PictureWriterByExtension)
{
    // A name without an extension gets ".png" added. Upper case is accepted, but ".jpeg" and
    // ".tif" select the PNG writer and keep their name. In "x.y/a.bmp" the dot of the folder must
    // not be taken for the start of the extension.
    struct Case {
        const char *name, *writer, *output;
        bool rgba;
    } cases[] = {
        {"plot", "vtkPNGWriter", "plot.png", true},
        {"a.JPG", "vtkJPEGWriter", "a.JPG", true},
        {"a.jpeg", "vtkPNGWriter", "a.jpeg", true},
        {"a.tif", "vtkPNGWriter", "a.tif", true},
        {"a.TIFF", "vtkTIFFWriter", "a.TIFF", true},
        {"x.y/a.bmp", "vtkBMPWriter", "x.y/a.bmp", true},
        {"a.pnm", "vtkPNMWriter", "a.pnm", true},
        {"a.ps", "vtkPostScriptWriter", "a.ps", false},
    };
    for (const Case &c : cases) {
        std::string out;
        // Starts as true, so the false expected for "a.ps" can only come from the call.
        bool rgba = true;
        vtkSmartPointer<vtkImageWriter> w = imageWriterForName(c.name, &out, &rgba);
        EXPECT_STREQ(w->GetClassName(), c.writer) << c.name;
        EXPECT_EQ(out, c.output);
        EXPECT_EQ(rgba, c.rgba) << c.name;
    }

    // Written from a render window: the file formats by their signatures.
    TempDir dir("kolps-chart");
    auto window = vtkSmartPointer<vtkRenderWindow>::New();
    // Has to be set before the first Render, so that no window opens on the screen.
    window->SetOffScreenRendering(1);
    window->SetSize(64, 48);
    auto ren = vtkSmartPointer<vtkRenderer>::New();
    ren->SetBackground(1, 0, 0);
    window->AddRenderer(ren);
    window->Render();
    writeRenderWindowImage(dir.path() + "/plot", window, true);
    writeRenderWindowImage(dir.path() + "/a.JPG", window, false);
    writeRenderWindowImage(dir.path() + "/a.jpeg", window, false);
    writeRenderWindowImage(dir.path() + "/a.tif", window, false);
    // The number of bytes read must equal the length of the literal, since whole strings are
    // compared.
    EXPECT_EQ(firstBytes(dir.path() + "/plot.png", 4), "\x89PNG");
    EXPECT_EQ(firstBytes(dir.path() + "/a.JPG", 2), "\xFF\xD8");
    // The content follows the chosen writer, not the name: this file holds a PNG picture.
    EXPECT_EQ(firstBytes(dir.path() + "/a.jpeg", 4), "\x89PNG");
    EXPECT_EQ(firstBytes(dir.path() + "/a.tif", 4), "\x89PNG");

    // Capturing starts just before the call, and the whole text is compared, so any further output
    // to stderr would fail the test.
    testing::internal::CaptureStderr();
    writeRenderWindowImage("", window, false);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "No filename provided.\n");
    window->Finalize();
}
