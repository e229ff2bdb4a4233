// Ready-made drawings of the print-list blocks: dimensions and chains, axis and level symbols,
// arrows and loads, supports and fasteners, leader labels. Expected bytes and coordinates are
// worked out by hand from the block format and the drawings' geometry.
#include "mutools/mupvldraw.h"

#include "kvtlib/ptrarr.h"
#include "mutools/mupvlplot.h"
#include "mutools/tests/pvlbytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;

class PvlDraw : public ::testing::Test {
protected:
    // No block, no plot file, fill patterns on, dimension style 0, stagger on; RGB mode off in
    // the tests (rgb 0), back on afterwards (rgb 1).
    static void reset(int rgb)
    {
        Grafic_File = nullptr;
        Plot_File = nullptr;
        Set_Grafic_RGB_Mode(rgb);
        Set_Grafic_Fill_Patterns(1);
        Set_Dimension_Style(0);
        Dimension_Stagger_On();
        Open_Pvl_Grafic(nullptr, 0, 0, 100, 100, 1, 0, nullptr);
    }
    void SetUp() override { reset(0); }
    void TearDown() override { reset(1); }
};

// The code lines a drawing writes into a block (x1, y1)-(x2, y2) with scales xs, ys; the
// block header is left out.
template <typename Draw>
std::string drawn(Draw draw, double x1 = 0, double y1 = 0, double x2 = 100, double y2 = 100,
                  double xs = 1, double ys = 1)
{
    std::string bytes = bytesOf([&](FILE *fp) {
        Open_Pvl_Grafic_XY(fp, x1, y1, x2, y2, xs, ys, 0, nullptr);
        draw();
        Grafic_File = nullptr;
    });
    const size_t header = bytes.find("\n-1\n");
    return bytes.substr(bytes.find('\n', header + 4) + 1);
}

// The texts between the bytes 0xAE and 0xAF, in order.
std::vector<std::string> texts(const std::string &bytes)
{
    std::vector<std::string> out;
    for (size_t at = bytes.find('\256'); at != std::string::npos; at = bytes.find('\256', at + 1))
        out.push_back(bytes.substr(at + 1, bytes.find('\257', at) - at - 1));
    return out;
}

bool hasLine(const std::vector<std::vector<double>> &lines, double x1, double y1, double x2,
             double y2)
{
    for (const auto &l : lines)
        if (l.size() == 4 && std::fabs(l[0] - x1) < 1e-5 && std::fabs(l[1] - y1) < 1e-5 &&
            std::fabs(l[2] - x2) < 1e-5 && std::fabs(l[3] - y2) < 1e-5)
            return true;
    return false;
}

using Texts = std::vector<std::string>;

} // namespace

// ---- Dimensions -----------------------------------------------------------------------------------

TEST_F(PvlDraw, DimensionWritesItsCodesAndGeometry)
{
    // d = 0.1 at scale 1: line extended by 0.1, marks from 0.4 left to 0.2 right, ticks of half
    // length 0.4 sqrt2 d 1.5 cos 45 = 0.06, text 2.1 d high, centred 1.6 d above the middle.
    EXPECT_EQ(drawn([] { EXPECT_EQ(Grafic_Dimension(0, 0, 2, 0, 0.1, "200", "", 0, 0), 0.0); }),
              " 30\n 4 1\n 38 0   0\n"
              " 1  -0.100000 0.000000 2.100000 0.000000\n"
              " 1  0.000000 0.400000 0.000000 -0.200000\n"
              " 1  2.000000 0.400000 2.000000 -0.200000\n"
              " 1  -0.060000 -0.060000 0.060000 0.060000\n"
              " 1  1.940000 -0.060000 2.060000 0.060000\n"
              " 13 0.210000\n 8 6\n 14 0.000000 0\n"
              " 10 1.000000 0.160000 1.000000 0.160000 210 \256200\257\n 31\n");
    // A raised text starts 0.4 n h along and 0.25 h across from the main text's centre, 0.75 h
    // high: h = 0.21, n = 4 -> (0.6225 + 0.336, 0.16 + 0.0525).
    const std::string raised = drawn([] { Grafic_Dimension_Cm(0, 0, 1.245, 0, 0.1); });
    EXPECT_NE(raised.find(" 10 0.622500 0.160000 0.622500 0.160000 210 \2561.24\257\n"
                          " 13 0.157500\n 14 0.000000 0\n 3 0.958500 0.212500 \2565\257\n 31\n"),
              std::string::npos);
    // Too short after rounding: nothing at all.
    EXPECT_EQ(drawn([] { EXPECT_EQ(Grafic_Dimension(0, 0, 0.004, 0, 0.1, "x", "", 0, 0), 0.0); }),
              "");
}

TEST_F(PvlDraw, NumberForms)
{
    struct Case {
        const char *what;
        int style;
        double length;
        Texts expected;
    };
    const Case cm[] = {
        {"half centimetre", 0, 0.245, {"24", "5"}},
        {"rounded up", 0, 0.248, {"25"}},
        {"metres with half", 0, 1.245, {"1.24", "5"}},
        {"metres rounded up", 0, 1.2475, {"1.25"}},
        {"style 16 keeps metres below 1 m", 16, 0.245, {"0.24", "5"}},
    };
    for (const Case &c : cm) {
        Set_Dimension_Style(c.style);
        EXPECT_EQ(texts(drawn([&] { Grafic_Dimension_Cm(0, 0, c.length, 0, 0.1); })), c.expected)
            << c.what;
    }
    Set_Dimension_Style(0);
    EXPECT_EQ(drawn([] { EXPECT_EQ(Grafic_Dimension_Cm(0, 0, 0.005, 0, 0.1), 0.0); }), "");

    EXPECT_EQ(texts(drawn([] { Grafic_Dimension_Value(0, 0, 0, 2.45, 0, 0.1, 0.01); })),
              Texts({"2.45"}));
    EXPECT_EQ(texts(drawn([] { Grafic_Dimension_Value(0, 0, 0, 0.125, 0, 0.1, 0.01); })),
              Texts({"12", "5"}));
    EXPECT_EQ(texts(drawn([] { Grafic_Dimension_Value_If(0, 0, 2.45, 0, 0.1, 0.0, 0); })), Texts());
    Set_Dimension_Style(16);
    EXPECT_EQ(texts(drawn([] { Grafic_Dimension_Value(0, 0, 0, 2.45, 0, 0.1, 0.01); })),
              Texts({"245"}));
    Set_Dimension_Style(0);
    EXPECT_EQ(texts(drawn([] { Grafic_Dimension_Decimal(0, 0, 3.04, 0, 0.1, 0); })),
              Texts({"3", " "}));
    EXPECT_EQ(texts(drawn([] { Grafic_Dimension_Decimal(0, 0, 3.26, 0, 0.1, 0); })),
              Texts({"3", "3"}));
}

TEST_F(PvlDraw, TextsThatDoNotFitAlternate)
{
    auto tooWide = [] { return Grafic_Dimension(0, 0, 1, 0, 0.1, "A", "", 5, 0); };
    std::string bytes = drawn([&] {
        EXPECT_EQ(tooWide(), 2.0);
        EXPECT_EQ(tooWide(), 3.2);
        EXPECT_EQ(tooWide(), 2.0);
        EXPECT_EQ(Grafic_Dimension(0, 0, 1, 0, 0.1, "A", "", 0, 0), 0.0);
        EXPECT_EQ(tooWide(), 2.0);
    });
    // Level 2 lies 5.6 d from the line, level 3.2 8 d.
    const auto t = codeLines(bytes, " 10 ");
    ASSERT_EQ(t.size(), 5u);
    EXPECT_NEAR(t[0][1], 0.56, 1e-6);
    EXPECT_NEAR(t[1][1], 0.8, 1e-6);
    EXPECT_NEAR(t[3][1], 0.16, 1e-6);
    // A new block starts the alternation afresh; with the switch off always the near level.
    drawn([&] { EXPECT_EQ(tooWide(), 2.0); });
    drawn([&] { EXPECT_EQ(tooWide(), 2.0); });
    Dimension_Stagger_Off();
    drawn([&] {
        EXPECT_EQ(tooWide(), 2.0);
        EXPECT_EQ(tooWide(), 2.0);
    });
}

TEST_F(PvlDraw, DimensionStyles)
{
    // Style 3: the dimension line alone.
    Set_Dimension_Style(3);
    EXPECT_EQ(codeLines(drawn([] { Grafic_Dimension(0, 0, 2, 0, 0.1, "2", "", 0, 0); }), " 1  ")
                  .size(),
              1u);
    // Style 8 at x scale 2: blank circles of diameter 0.075 / 2 at both ends (paper radius
    // 0.01875 * 2), after fill pattern 0; no ticks.
    Set_Dimension_Style(8);
    const std::string bytes =
        drawn([] { Grafic_Dimension(0, 0, 2, 0, 0.1, "2", "", 0, 0); }, 0, 0, 10, 10, 2, 1);
    EXPECT_NE(bytes.find(" 20  0\n 18 32 0.037500 0.000000"), std::string::npos);
    EXPECT_EQ(countOf(bytes, " 18 32 "), 2u);
    EXPECT_NE(bytes.find(" 18 32 4.037500 0.000000"), std::string::npos);
    EXPECT_FALSE(hasLine(codeLines(bytes, " 1  "), -0.12, -0.06, 0.12, 0.06));
}

TEST_F(PvlDraw, ChainsSortDrawAndFreeTheirPoints)
{
    PTRARR points = {};
    // Kind 2: ascending x on y = 5; dimension lines extended by d = 0.1.
    for (double x : {3.0, 1.0, 2.0})
        ASSERT_EQ(Add_Dimension_Point(&points, x, 7.0 * x), 1);
    std::string bytes = drawn([&] { Grafic_Dimension_Chain(&points, "", 2, 5, 0.1, 0, 0); });
    EXPECT_EQ(points.count, 0);
    EXPECT_EQ(points.items, nullptr);
    auto lines = codeLines(bytes, " 1  ");
    EXPECT_TRUE(hasLine(lines, 0.9, 5, 2.1, 5));
    EXPECT_TRUE(hasLine(lines, 1.9, 5, 3.1, 5));
    EXPECT_EQ(countOf(bytes, " 4 1\n"), 2u);
    EXPECT_EQ(texts(bytes), Texts({"1.00", "1.00"}));

    // Kind 0 with two equal x: the pair is skipped, all three points are freed.
    for (double x : {1.0, 2.0, 2.0})
        Add_Dimension_Point(&points, x, 0);
    bytes = drawn([&] { Grafic_Dimension_Chain(&points, nullptr, 0, 0, 0.1, 0, 0); });
    EXPECT_EQ(countOf(bytes, " 4 1\n"), 1u);
    EXPECT_EQ(points.count, 0);

    // Kind 3, vertical on x = 4, in "mm": the decimal form.
    Add_Dimension_Point(&points, 9, 3.26);
    Add_Dimension_Point(&points, 9, 0);
    bytes = drawn([&] { Grafic_Dimension_Chain(&points, "mm", 3, 4, 0.1, 0, 0); });
    EXPECT_EQ(texts(bytes), Texts({"3", "3"}));
    EXPECT_TRUE(hasLine(codeLines(bytes, " 1  "), 4, -0.1, 4, 3.36));

    // "cm" with divisor 0 draws nothing but still frees; an unknown kind leaves the points.
    Add_Dimension_Point(&points, 0, 0);
    Add_Dimension_Point(&points, 1, 0);
    EXPECT_EQ(drawn([&] { EXPECT_EQ(Grafic_Dimension_Chain(&points, "cm", 2, 0, 0.1, 0, 0), 0.0); }),
              "");
    EXPECT_EQ(points.count, 0);
    Add_Dimension_Point(&points, 0, 0);
    Add_Dimension_Point(&points, 1, 0);
    EXPECT_EQ(Grafic_Dimension_Chain(&points, "", 7, 0, 0.1, 0, 0), 0.0);
    EXPECT_EQ(points.count, 2);
    // Along a line at 90 degrees through (2, 0): the points move onto x = 2, sorted by x
    // ascending (all equal), every pair drawn, the array emptied.
    bytes = drawn([&] { Grafic_Dimension_Chain_Sorted(&points, "", 2, 0, kPi / 2, 0.1, 0, 0, 4); });
    EXPECT_EQ(points.count, 0);
    EXPECT_EQ(countOf(bytes, " 4 1\n"), 0u); // both points land on (2, 0): no length
    Add_Dimension_Point(&points, 5, 3);
    Add_Dimension_Point(&points, 0, 1);
    bytes = drawn([&] { Grafic_Dimension_Chain_Sorted(&points, "", 2, 0, kPi / 2, 0.1, 0, 0, 4); });
    EXPECT_TRUE(hasLine(codeLines(bytes, " 1  "), 2, 0.9, 2, 3.1));
    Clear_PtrArr(&points);
    // Fewer than two points or no array: 0.
    EXPECT_EQ(Grafic_Dimension_Chain(nullptr, "", 2, 0, 0.1, 0, 0), 0.0);
    EXPECT_EQ(Add_Dimension_Point(nullptr, 0, 0), 0);
}

TEST_F(PvlDraw, DimensionPointsProjectAndSortAlongTheLine)
{
    const double x[3] = {0, 3, 1}, y[3] = {1, -1, 0.5};
    for (int reversed = 0; reversed < 2; ++reversed) {
        const std::string bytes = drawn([&] {
            if (reversed)
                Grafic_Dimension_Points(3, x, y, 4, 0, 0, 0, 0.1);
            else
                Grafic_Dimension_Points(3, x, y, 0, 0, 4, 0, 0.1);
        });
        const auto lines = codeLines(bytes, " 1  ");
        if (reversed) {
            EXPECT_TRUE(hasLine(lines, 3.1, 0, 0.9, 0));
            EXPECT_TRUE(hasLine(lines, 1.1, 0, -0.1, 0));
        } else {
            EXPECT_TRUE(hasLine(lines, -0.1, 0, 1.1, 0));
            EXPECT_TRUE(hasLine(lines, 0.9, 0, 3.1, 0));
        }
        EXPECT_EQ(countOf(bytes, " 4 1\n"), 2u);
    }
    EXPECT_EQ(x[1], 3.0); // the caller's arrays stay
    EXPECT_EQ(drawn([] { Grafic_Dimension_Points(3, nullptr, nullptr, 0, 0, 1, 0, 0.1); }), "");
}

// ---- Axis and level symbols -------------------------------------------------------------------------

TEST_F(PvlDraw, AxisSymbols)
{
    std::string bytes = drawn([] { Grafic_Axes(0, 0, "x", "y", 0.5, 0); });
    EXPECT_EQ(bytes.find(" 30\n 4 4\n 38 0   0\n 20  55\n 13 0.187500\n 8 6\n"), 0u);
    EXPECT_EQ(texts(bytes), Texts({"x", "y"}));
    // e = 0.5, f = 0.1, g = 0.05: head of the first axis (0.5, 0), (0.4, 0.05), (0.4, -0.05).
    EXPECT_NE(bytes.find(" 18 3 0.500000 0.000000 0.400000 0.050000 0.400000 -0.050000"),
              std::string::npos);
    EXPECT_NE(drawn([] { Grafic_Axes(0, 0, "x", "y", 1, 0); }).find(" 13 0.250000\n"),
              std::string::npos);

    // x scale 2, y scale 1: along pi/2 the length is size / ys = 1, the shaft ends at
    // l - hl / 2 = 1 - 0.05; at 0.5 the length is size / smax = 0.5, the shaft 0.45.
    auto shaft = [](double angle) {
        const auto l = codeLines(
            drawn([&] { Grafic_Axis_Arrow(0, 0, 1, angle, "N"); }, 0, 0, 10, 10, 2, 1), " 1  ")[0];
        return std::hypot(l[2] / 2.0, l[3]);
    };
    EXPECT_NEAR(shaft(kPi / 2), 0.95, 1e-5);
    EXPECT_NEAR(shaft(0.5), 0.45, 1e-5);

    Set_Grafic_Fill_Patterns(0);
    bytes = drawn([] { Grafic_Axes(0, 0, "x", "y", 1, 0); });
    EXPECT_EQ(countOf(bytes, " 18 "), 0u);
    EXPECT_EQ(countOf(bytes, " 1  "), 2u);
    EXPECT_NE(bytes.find(" 20  0\n"), std::string::npos);
    EXPECT_EQ(texts(bytes), Texts({"x", "y"}));
}

TEST_F(PvlDraw, LevelSymbols)
{
    // Upwards block: the base lies 0.22 above the tip.
    std::string bytes = drawn([] { Grafic_Level_Triangle(5, 5, "+0.00", 1, 1); });
    EXPECT_NE(bytes.find(" 20  64\n 18 3 5.000000 5.000000 5.160000 5.220000 4.840000 5.220000"),
              std::string::npos);
    EXPECT_NE(bytes.find(" 13 0.240000\n 14 0.000000 0\n 3 4.860000 5.330000 \256+0.00\257\n"),
              std::string::npos);
    // y-down block: w is negated, the base lies below the tip in world values (above on paper).
    bytes = drawn([] { Grafic_Level_Triangle(5, 5, "", 0, 1); }, 0, 10, 10, 0);
    EXPECT_NE(bytes.find(" 20  0\n 18 3 5.000000 5.000000 5.160000 4.780000 4.840000 4.780000"),
              std::string::npos);
    // Fill switch off: outline and text only.
    Set_Grafic_Fill_Patterns(0);
    bytes = drawn([] { Grafic_Level_Triangle_Bars(5, 5, "GW", 1); });
    EXPECT_EQ(countOf(bytes, " 18 "), 0u);
    EXPECT_EQ(countOf(bytes, " 1  "), 5u);
    EXPECT_TRUE(hasLine(codeLines(bytes, " 1  "), 4.9, 4.84, 5.1, 4.84));
    EXPECT_EQ(texts(bytes), Texts({"GW"}));
    Set_Grafic_Fill_Patterns(1);
    bytes = drawn([] { Grafic_Level_Mark(0, 0, 2, "a", "b", 11, 1); });
    EXPECT_TRUE(hasLine(codeLines(bytes, " 1  "), -0.17, 0, 2, 0));
    EXPECT_NE(bytes.find(" 13 0.200000\n 8 0\n 6 0.020000\n 16 0.050000\n 14 0.000000 0\n"
                         " 3 0.250000 0.100000 \256b\257\n"),
              std::string::npos);
}

// ---- Arrows and loads -------------------------------------------------------------------------------

TEST_F(PvlDraw, Arrows)
{
    EXPECT_EQ(drawn([] { Grafic_Arrow(0, 0, 0, 1, 0.2, 0.1, 3); }), " 30\n 31\n");
    // Direction -pi/2 counts as 3 pi / 2: the tail lies above the tip, the label w above the tail,
    // bottom-centred (code 202); a "%" in the label prints as it is.
    std::string bytes =
        drawn([] { Grafic_Arrow_Label(0, 0, -kPi / 2, 1, 0.2, 0.1, 0, 0.3, "50% P"); });
    EXPECT_TRUE(hasLine(codeLines(bytes, " 1  "), 0, 0, 0, 1));
    EXPECT_NE(bytes.find(" 13 0.300000\n 8 6\n 14 0.000000 0\n"
                         " 10 0.000000 1.100000 0.000000 1.100000 202 \25650% P\257\n 31\n"),
              std::string::npos);
    // Alignment by direction: right of the tail for 0, top for pi/2, left for pi.
    const struct { double direction; int code; } aligned[] = {{0, 212}, {kPi / 2, 226}, {kPi, 209},
                                                              {7 * kPi / 4 + 0.01, 212}};
    for (const auto &a : aligned) {
        bytes = drawn([&] { Grafic_Arrow_Label(0, 0, a.direction, 1, 0.2, 0.1, 0, 0.3, "P"); });
        EXPECT_NE(bytes.find(" " + std::to_string(a.code) + " \256P\257"), std::string::npos)
            << a.direction;
    }
    // Outlined head: shaft from the head base, closed triangle.
    bytes = drawn([] { Grafic_Arrow_To(0, 0, 2, 0, 0.5, 0.2, 1); });
    auto lines = codeLines(bytes, " 1  ");
    EXPECT_EQ(lines.size(), 4u);
    EXPECT_TRUE(hasLine(lines, 0.5, 0, 2, 0));
    // A negative radius puts the head at the opposite point: end pi/2 on the circle of radius
    // 1 is (0, -1), the tip a = 0.2 further along the tangent direction pi; with L = a the shaft
    // has no length.
    bytes = drawn([] { Grafic_Moment_Arrow(0, 0, -1, 0, kPi / 2, 0.2, 0.1, 2, 0.3, "M"); });
    const auto head = codeLines(bytes, " 18 3 ");
    ASSERT_EQ(head.size(), 1u);
    const std::vector<double> expected = {-0.2, -1, 0, -0.95, 0, -1.05};
    for (size_t k = 0; k < expected.size(); ++k)
        EXPECT_NEAR(head[0][k], expected[k], 1e-6);
    // Fill patterns off: shafts only.
    Set_Grafic_Fill_Patterns(0);
    bytes = drawn([] {
        Grafic_Arrow(0, 0, 0, 1, 0.2, 0.1, 2);
        Grafic_Point_Load_Vertical(2, 3, 1, "F");
        Grafic_Point_Load_Horizontal(2, 3, 1, "H");
    });
    EXPECT_EQ(countOf(bytes, " 18 "), 0u);
    EXPECT_EQ(countOf(bytes, " 1  "), 3u);
}

TEST_F(PvlDraw, SingleLoads)
{
    // d = 1, l = 0.15: tip (2, 3), head base 0.15 above, tail 1 above, label 1.225 above.
    EXPECT_EQ(drawn([] { Grafic_Point_Load_Vertical(2, 3, 1, "F"); }),
              " 30\n 4 2\n 38 0   0\n 20  55\n 1  2.000000 3.150000 2.000000 4.000000\n"
              " 18 3 2.000000 3.000000 2.075000 3.150000 1.925000 3.150000 \n"
              " 13 0.220000\n 8 6\n 14 0.000000 0\n"
              " 10 2.000000 4.225000 2.000000 4.225000 210 \256F\257\n 31\n");
    // In a y-down block the length turns: the tail lies below the tip in world values.
    EXPECT_TRUE(hasLine(codeLines(drawn([] { Grafic_Point_Load_Vertical(2, 3, 1, "F"); }, 0, 10,
                                        10, 0),
                                  " 1  "),
                        2, 2.85, 2, 2));
    const std::string bytes = drawn([] { Grafic_Point_Load_Horizontal(2, 3, 1, "H"); });
    EXPECT_TRUE(hasLine(codeLines(bytes, " 1  "), 2.15, 3, 3, 3));
    EXPECT_NE(bytes.find(" 10 3.225000 3.000000 3.225000 3.000000 226 \256H\257"),
              std::string::npos);
}

TEST_F(PvlDraw, LineLoads)
{
    // 1 unit at smax 1: n = 5, six arrows; x2 < x1: n = 2, three arrows; vertical: nothing.
    std::string bytes = drawn([] { Grafic_Line_Load(0, 0, 1, 0, 0.5, 0.2, "q = 5"); });
    EXPECT_EQ(countOf(bytes, " 18 3 "), 6u);
    auto lines = codeLines(bytes, " 1  ");
    EXPECT_TRUE(hasLine(lines, 0, 0, 1, 0));
    EXPECT_TRUE(hasLine(lines, 0, 0.5, 1, 0.5));
    // Box 0.75 * 0.2 * 5 wide and 0.26 high about (0.5, 0.25), then the label.
    EXPECT_NE(bytes.find(" 20  0\n 24  0.125000 0.380000 0.875000 0.120000\n 14 0.000000 0\n"
                         " 10 0.500000 0.250000 0.500000 0.250000 210 \256q = 5\257\n 31\n"),
              std::string::npos);
    EXPECT_EQ(countOf(drawn([] { Grafic_Line_Load(1, 0, 0, 0, 0.5, 0.2, "q"); }), " 18 3 "), 3u);
    EXPECT_EQ(drawn([] { Grafic_Line_Load(1, 0, 1, 5, 0.5, 0.2, "q"); }), "");
    EXPECT_EQ(drawn([] { Grafic_Line_Load_Depth(1, 0, 1, 5, 0.5, 1, 0.2, "q"); }), "");

    // Depth form over 4 units at smax 1: n = 2, arrows 1, 1.5, 2 long on the line from
    // (0, -1) to (4, -3); top line (0, 0) -> (4, -1); label box about (2, (-4 + 2.5) / 2).
    bytes = drawn([] { Grafic_Line_Load_Depth(0, 1, 4, 3, 1, 2, 0.2, "e"); });
    lines = codeLines(bytes, " 1  ");
    EXPECT_TRUE(hasLine(lines, 0, -0.85, 0, 0));
    EXPECT_TRUE(hasLine(lines, 2, -1.775, 2, -0.5));
    EXPECT_TRUE(hasLine(lines, 4, -2.7, 4, -1));
    EXPECT_TRUE(hasLine(lines, 0, 0, 4, -1));
    EXPECT_NE(bytes.find(" 10 2.000000 -0.750000"), std::string::npos);
    // Mirrored block: both lengths turn, arrows and top line hang below the load line.
    lines = codeLines(drawn([] { Grafic_Line_Load_Depth(0, 1, 4, 3, 1, 2, 0.2, "e"); }, 0, 10, 10,
                            -10),
                      " 1  ");
    EXPECT_TRUE(hasLine(lines, 0, -2, 4, -5));
    EXPECT_TRUE(hasLine(lines, 4, -3.3, 4, -5));
}

TEST_F(PvlDraw, ArrowsAlongALine)
{
    // 1200 units: n = 4, steps of 300. The tip of an open arrow is the first point of its lines.
    auto tips = [](double e, double f) {
        std::vector<double> out;
        const std::string bytes = drawn([&] { Grafic_Arrows_Along_Line(0, 0, 1200, 0, e, f); }, 0,
                                        0, 2000, 100);
        const auto lines = codeLines(bytes, " 1  ");
        for (size_t k = 1; k + 2 < lines.size(); k += 3)
            out.push_back(lines[k][0]);
        return out;
    };
    EXPECT_EQ(tips(4, -4), std::vector<double>({300, 600, 600, 900, 1200}));
    EXPECT_EQ(tips(4, 0), std::vector<double>({300, 600, 900, 1200}));
    EXPECT_EQ(drawn([] { Grafic_Arrows_Along_Line(0, 0, 1200, 0, 0, 0); }, 0, 0, 2000, 100),
              " 1  0.000000 0.000000 1200.000000 0.000000\n");
    // Forward arrows: head length 0.35 s = 105, width 0.22 s = 66.
    EXPECT_TRUE(hasLine(codeLines(drawn([] { Grafic_Arrows_Along_Line(0, 0, 1200, 0, 4, 0); }, 0,
                                        0, 2000, 100),
                                  " 1  "),
                        300, 0, 195, -33));
}

TEST_F(PvlDraw, LoadDiagrams)
{
    // 400 units: n = 2, ordinates 2, 0, -2; heads 0.35 |h| long and 0.2 L / n = 40 wide.
    std::string bytes = drawn([] { Grafic_Load_Diagram_Vertical(0, 0, 400, 0, 2, -2); }, 0, -10,
                              500, 10);
    auto lines = codeLines(bytes, " 1  ");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_TRUE(hasLine({lines[0]}, 0, 0, 400, 0));
    EXPECT_TRUE(hasLine({lines[1]}, 0, 2, 400, -2));
    EXPECT_TRUE(hasLine(lines, 0, 0, 20, 0.7));
    EXPECT_TRUE(hasLine(lines, 400, 0, 420, -0.7));
    EXPECT_TRUE(hasLine(lines, 200, 0, 200, 0));
    // Horizontal: tails at x - h; normal on a line along x: tails at y + h.
    lines = codeLines(drawn([] { Grafic_Load_Diagram_Horizontal(0, 0, 0, 400, 2, 1); }, -10, 0, 10,
                            500),
                      " 1  ");
    EXPECT_TRUE(hasLine({lines[1]}, -2, 0, -1, 400));
    lines = codeLines(drawn([] { Grafic_Load_Diagram_Normal(0, 0, 400, 0, 2, 1); }, 0, -10, 500, 10),
                      " 1  ");
    EXPECT_TRUE(hasLine({lines[1]}, 0, 2, 400, 1));
}

// ---- Supports and fasteners -----------------------------------------------------------------------

TEST_F(PvlDraw, SupportSymbols)
{
    // s = 1 at scale 1: half base 0.08, height 0.15, ground line 0.04 beyond the base.
    std::string bytes = drawn([] { Grafic_Support_Symbol(5, 5, 0, 11, 0, 1, 1); });
    EXPECT_NE(bytes.find(" 20  11\n 18 3 5.000000 5.000000 5.080000 4.850000 4.920000 4.850000 \n"
                         " 6 0.015000\n"),
              std::string::npos);
    EXPECT_TRUE(hasLine(codeLines(bytes, " 1  "), 5.08, 4.81, 4.92, 4.81));
    // Mirror mode 2: the triangle opens upwards and the ground line stays outside it.
    bytes = drawn([] { Grafic_Support_Symbol(5, 5, 0, 11, 0, 1, 1); }, 0, 10, 10, 0);
    EXPECT_TRUE(hasLine(codeLines(bytes, " 1  "), 5.08, 5.19, 4.92, 5.19));
    // Turned by 90 degrees clockwise: the base lies to the left of the apex.
    bytes = drawn([] { Grafic_Support_Symbol(5, 5, 90, 11, 0, 0, 1); });
    EXPECT_NE(bytes.find(" 18 3 5.000000 5.000000 4.850000 4.920000 4.850000 5.080000"),
              std::string::npos);
    // Fill off: outline only, while the hinge keeps its filled circle.
    Set_Grafic_Fill_Patterns(0);
    bytes = drawn([] { Grafic_Support_Symbol(5, 5, 0, 11, 1, 0, 1); });
    EXPECT_EQ(countOf(bytes, " 18 3 "), 0u);
    EXPECT_EQ(countOf(bytes, " 18 32 "), 1u);
    Set_Grafic_Fill_Patterns(1);
    // Ground hatch: base line and six strokes.
    bytes = drawn([] { Grafic_Ground_Hatch(0, 0, 0, 1); });
    auto lines = codeLines(bytes, " 1  ");
    EXPECT_EQ(lines.size(), 7u);
    EXPECT_TRUE(hasLine(lines, 0.15, 0, -0.15, 0));
    EXPECT_TRUE(hasLine(lines, -0.1, 0, -0.15, 0.1));
}

TEST_F(PvlDraw, HatchedStripsAndFasteners)
{
    // Side 7: no offset, the quadrilateral collapses onto the line.
    EXPECT_EQ(drawn([] { Grafic_Hatched_Strip(0, 0, 1, 0, 0.2, 7); }),
              " 30\n 6 0.000000\n 38 2 0.01 0.55 0\n 20  45\n"
              " 18 4 0.000000 0.000000 1.000000 0.000000 1.000000 0.000000 0.000000 0.000000 \n"
              " 31\n");
    EXPECT_NE(drawn([] { Grafic_Hatched_Strip(0, 0, 1, 0, 0.2, 0); })
                  .find(" 18 4 0.000000 0.000000 1.000000 0.000000 1.000000 -0.200000 0.000000 "
                        "-0.200000 \n"),
              std::string::npos);

    // The plot file gets hatch segments only: from (0, 0) in steps of w along the strip, the
    // vector (1.41 w sin -45, 1.41 w cos -45) = (-0.1994, 0.1994); the first ends outside.
    const std::string plotted = bytesOf([](FILE *plot) {
        Plot_File = plot;
        drawn([] { Grafic_Hatched_Strip(0, 0, 1, 0, 0.2, 1); });
        Plot_File = nullptr;
    });
    EXPECT_EQ(countOf(plotted, "-line "), 5u);
    EXPECT_EQ(countOf(plotted, "-area "), 0u);
    EXPECT_NE(plotted.find(" 0.200000 0.000000 ) #"), std::string::npos);
    EXPECT_NE(plotted.find(" 0.000596 0.199404\n"), std::string::npos);

    EXPECT_EQ(drawn([] { Grafic_Fastener_Symbol(8, 20, 100, 0, 0); }), " 30\n 6 0.020000\n 31\n");
    std::string bytes = drawn([] { Grafic_Fastener_Symbol(0, 20, 100, 0, 0); }, 0, -50, 200, 50);
    const auto boxes = codeLines(bytes, " 24  ");
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0], std::vector<double>({96, 14, 100, -14}));
    EXPECT_EQ(boxes[1], std::vector<double>({86, -5, 96, -10}));
    EXPECT_EQ(boxes[2], std::vector<double>({86, 5, 96, -5}));
    EXPECT_EQ(boxes[3], std::vector<double>({86, 10, 96, 5}));
    EXPECT_NE(bytes.find(" 20  1\n 24 "), std::string::npos);
    EXPECT_NE(bytes.find(" 20  19\n 24  86"), std::string::npos);
    EXPECT_NE(bytes.find(" 6 0.015000\n 38 4 0.28 0.05 0.04 0.05 0\n"
                         " 1  66.000000 0.000000 116.000000 0.000000\n"),
              std::string::npos);
    // Plan hexagon with its inner hexagon and the axis cross.
    bytes = drawn([] { Grafic_Fastener_Symbol(3, 10, 0, 0, 0); }, -20, -20, 20, 20);
    EXPECT_NE(bytes.find(" 20  43\n 18 6 4.330000 -2.500000 0.000000 -5.000000"), std::string::npos);
    EXPECT_NE(bytes.find(" 20  1\n 18 6 2.165000 -1.250000"), std::string::npos);
    EXPECT_TRUE(hasLine(codeLines(bytes, " 1  "), 0, -8, 0, 8));
    // Pin with barb, mirrored: the barb turns downwards.
    auto lines = codeLines(drawn([] { Grafic_Fastener_Symbol(4, 4, 0, 0, 2); }, 0, 10, 10, -10),
                           " 1  ");
    EXPECT_TRUE(hasLine(lines, -2, 0, 4, 0));
    EXPECT_TRUE(hasLine(lines, 3, -1, 4, -2));
    // Fill off: the pattern codes stay, the filled shapes go.
    Set_Grafic_Fill_Patterns(0);
    bytes = drawn([] { Grafic_Fastener_Symbol(6, 10, 0, 0, 0); }, -20, -20, 20, 20);
    EXPECT_NE(bytes.find(" 20  0\n"), std::string::npos);
    EXPECT_EQ(countOf(bytes, " 18 "), 0u);
    EXPECT_EQ(countOf(bytes, " 1  "), 4u);
}

// ---- Leader labels ------------------------------------------------------------------------------------

TEST_F(PvlDraw, LeaderLabels)
{
    // Six characters and three blanks: n = 6, underline 7 h = 2.1 long; the point on the right
    // takes the leader to E and the text ends 0.6 h before E (kind right, type top: 228).
    std::string bytes = drawn([] { Grafic_Leader_Label(20, 0, 10, 5, 0.3, "%s", "abcdef   "); });
    EXPECT_EQ(bytes, " 30\n 4 1\n 38 0   0\n 1  20.000000 0.000000 12.100000 5.000000\n"
                     " 1  10.000000 5.000000 12.100000 5.000000\n 14 0.000000 0\n"
                     " 10 11.920000 5.060000 11.920000 5.060000 228 \256abcdef\257\n 31\n");
    bytes = drawn([] { Grafic_Leader_Label(0, 0, 10, 5, 0.3, "%d%%", 50); });
    EXPECT_NE(bytes.find(" 1  0.000000 0.000000 10.000000 5.000000\n"), std::string::npos);
    EXPECT_NE(bytes.find(" 10 10.180000 5.060000 10.180000 5.060000 225 \25650%\257\n"),
              std::string::npos);
    // Empty label: underline h long; y-down block: text below the knee line in world values.
    bytes = drawn([] { Grafic_Leader_Label(0, 0, 10, 5, 0.3, "%s", ""); }, 0, 10, 20, 0);
    EXPECT_TRUE(hasLine(codeLines(bytes, " 1  "), 10, 5, 10.3, 5));
    EXPECT_NE(bytes.find(" 10.180000 4.940000 225 "), std::string::npos);

    // With the marker: underline (n + 2) 0.82 h, the triangle after 0.96 n h.
    bytes = drawn([] { Grafic_Leader_Label_Marker(0, 0, 10, 5, 0, 1, "%s", "ab"); });
    EXPECT_TRUE(hasLine(codeLines(bytes, " 1  "), 10, 5, 13.28, 5));
    EXPECT_NE(bytes.find(" 13 1.000000\n"), std::string::npos);
    EXPECT_NE(bytes.find(" 10 10.100000 5.200000 10.100000 5.200000 225 \256ab\257\n 20  1\n"
                         " 18 3 11.920000 5.200000 12.920000 5.200000 11.920000 6.200000 \n 4 2\n"),
              std::string::npos);
    bytes = drawn([] { Grafic_Leader_Label_Marker(0, 0, 10, 5, 1, 1, "%s", "ab"); });
    EXPECT_NE(bytes.find(" 20  1\n 31\n"), std::string::npos);
    EXPECT_EQ(countOf(bytes, " 18 "), 0u);
}

TEST_F(PvlDraw, BoldText)
{
    const std::string bytes = drawn([] { Grafic_Text_Bold(1, 1, "T"); }, 0, 0, 10, 10, 2, 1);
    EXPECT_EQ(bytes, " 2 2.000000 1.000000 \256T\257\n 2 2.010000 1.000000 \256T\257\n"
                     " 2 2.000000 1.010000 \256T\257\n 2 2.010000 1.010000 \256T\257\n");
    FILE *plot = std::tmpfile();
    const std::string plotted = bytesOf([&](FILE *fp) {
        Plot_File = fp;
        Grafic_Text_Bold(1, 1, "T");
        Plot_File = nullptr;
    });
    std::fclose(plot);
    EXPECT_EQ(plotted.find("-opengroup\n"), 0u);
    EXPECT_EQ(countOf(plotted, "-text "), 4u);
    EXPECT_EQ(plotted.substr(plotted.size() - 12), "-closegroup\n");
}

// ---- Marks --------------------------------------------------------------------------------------------

TEST_F(PvlDraw, DimensionArrowsAndSectionLines)
{
    // Empty upper text: a gap of 2 * 0.0625 each side of the middle for "12".
    std::string bytes = drawn([] { Grafic_Dimension_Arrow(0, 0, 10, 0, "", "12"); });
    auto lines = codeLines(bytes, " 1  ");
    EXPECT_TRUE(hasLine(lines, 0, 0, 4.875, 0));
    EXPECT_TRUE(hasLine(lines, 5.125, 0, 10, 0));
    EXPECT_EQ(texts(bytes), Texts({"", "12"}));
    EXPECT_NE(bytes.find(" 10 5.000000 0.000000 5.000000 0.000000 210 \25612\257"),
              std::string::npos);
    // Open heads 0.35 long at 18 degrees, pointing outwards.
    EXPECT_TRUE(hasLine(lines, 0.35 * std::cos(0.3141592653589793),
                        0.35 * std::sin(0.3141592653589793), 0, 0));
    bytes = drawn([] { Grafic_Dimension_Arrow(0, 0, 10, 0, "b", "12"); });
    EXPECT_TRUE(hasLine(codeLines(bytes, " 1  "), 0, 0, 5, 0));
    EXPECT_NE(bytes.find(" 10 5.000000 0.200000 5.000000 0.200000 210 \256b\257"),
              std::string::npos);
    EXPECT_NE(bytes.find(" 10 5.000000 -0.200000 5.000000 -0.200000 210 \25612\257"),
              std::string::npos);

    // Section line: a null end letter has neither stroke nor arrow, "" has both without letter.
    bytes = drawn([] { Grafic_Section_Line(0, 0, 10, 0, 1, "A", nullptr); });
    EXPECT_EQ(countOf(bytes, " 18 3 "), 1u);
    EXPECT_EQ(codeLines(bytes, " 1  ").size(), 2u);
    EXPECT_NE(bytes.find(" 38 4 0.2 0.07 0.008 0.07 0\n 1  0.000000 2.000000 0.000000 0.000000\n"),
              std::string::npos);
    bytes = drawn([] { Grafic_Section_Line(0, 0, 10, 0, 1, "", ""); });
    EXPECT_EQ(countOf(bytes, " 18 3 "), 2u);
    EXPECT_EQ(countOf(bytes, " 10 "), 0u);
    // Negative stroke: strokes to the right; arrow tip at the stroke end.
    bytes = drawn([] { Grafic_Section_Line(0, 0, 10, 0, -1, "A", "A"); });
    EXPECT_TRUE(hasLine(codeLines(bytes, " 1  "), 0, -2, 0, 0));
    EXPECT_NE(bytes.find(" 18 3 0.000000 -2.000000 -0.130000 -1.774833"), std::string::npos);
    // Fill off: no arrows; the letter still stands (1 + 0.5) * 0.0925926 beyond the stroke end.
    Set_Grafic_Fill_Patterns(0);
    bytes = drawn([] { Grafic_Section_Line(0, 0, 10, 0, 1, "A", nullptr); });
    EXPECT_EQ(countOf(bytes, " 18 "), 0u);
    EXPECT_NE(bytes.find(" 10 0.000000 2.138889 "), std::string::npos);
}

TEST_F(PvlDraw, BarLayoutMarks)
{
    EXPECT_EQ(drawn([] { EXPECT_EQ(Grafic_Bar_Layout_Mark(0, 0, 4.9, 0, 0.1, 2, 2, 15, 7.54, 0.03, 1, 0), 0); }),
              "");
    // Indexes outside their tables write nothing.
    for (int bad : {-1, 3})
        EXPECT_EQ(drawn([&] { EXPECT_EQ(Grafic_Bar_Layout_Mark(0, 0, 10, 0, 0.1, bad, 2, 15, 1, 0.03, 1, 0), 0); }),
                  "");
    EXPECT_EQ(drawn([] { EXPECT_EQ(Grafic_Bar_Layout_Mark(0, 0, 10, 0, 0.1, 2, 10, 15, 1, 0.03, 1, 0), 0); }),
              "");
    std::string bytes =
        drawn([] { EXPECT_EQ(Grafic_Bar_Layout_Mark(0, 0, 10, 0, 0.1, 2, 2, 15, 7.54, 0.03, 40, 0), 1); });
    EXPECT_EQ(texts(bytes), Texts({" 7.54 cm\375", "   12/15.0", "C=3cm V=40", "BSt 500S"}));
    // The picture 8.48 s left of and 1.3 s above A = M + 4.8 s n: (5 - 0.848, 0.48 + 0.13).
    EXPECT_NE(bytes.find(" 27 4.2 0.6 %FONT%\\DURCHM.OCM\n"), std::string::npos);
    auto lines = codeLines(bytes, " 1  ");
    EXPECT_TRUE(hasLine(lines, -0.1, 0, 10.1, 0));
    EXPECT_TRUE(hasLine(lines, 0, 0.6, 0, -0.44));
    bytes = drawn([] { Grafic_Bar_Layout_Mark(0, 0, 10, 0, 0.1, 2, 2, 15, 7.54, 0.03, 40, 3); });
    EXPECT_EQ(texts(bytes).back(), "BSt 500S Nr. 3");
}

// ---- Member diagrams ------------------------------------------------------------------------------------

namespace {

// A member along x from (0, 0) to (10, 0) with the stations and values given.
struct Member {
    Pvl_Member_Diagram d;
    Member(std::vector<double> positions, std::vector<double> values)
    {
        Init_Member_Diagram(&d, static_cast<int>(values.size()));
        d.endX = 10;
        for (size_t i = 0; i < values.size(); ++i) {
            d.positions[i] = positions[i];
            d.values[i] = values[i];
        }
    }
    ~Member() { Free_Member_Diagram(&d); }
};

} // namespace

TEST_F(PvlDraw, MemberDiagrams)
{
    // One station: area P0, E, S (positive values to the right: below the member), one
    // ordinate, one label 0.3 beyond its end, no marker.
    Member one({2}, {1});
    std::string bytes = drawn([&] { Grafic_Member_Diagram(&one.d); });
    EXPECT_EQ(bytes.find(" 38 0   0\n 4 1\n 20  11\n"
                         " 18 3 2.000000 -1.000000 10.000000 0.000000 0.000000 0.000000 \n"),
              0u);
    auto lines = codeLines(bytes, " 1  ");
    EXPECT_TRUE(hasLine(lines, 2, 0, 2, -1));
    EXPECT_NE(bytes.find(" 9 2.000000 -1.300000 2.000000 -1.300000 210 \2561.00\257"),
              std::string::npos);
    EXPECT_EQ(countOf(bytes, " 18 32 "), 0u);
    // Member line heavy, fibre dashed 0.1 right of the direction.
    EXPECT_NE(bytes.find(" 38 0   0\n 4 3\n 1  0.000000 0.000000 10.000000 0.000000\n"
                         " 4 1\n 38 2 0.1 0.1 0\n 1  0.000000 -0.100000 10.000000 -0.100000\n"),
              std::string::npos);

    Member rising({0, 5, 10}, {2, 5, 3});
    bytes = drawn([&] { Grafic_Member_Diagram(&rising.d); });
    EXPECT_EQ(texts(bytes), Texts({"2.00", "5.00", "+", "3.00"}));
    Member falling({0, 5, 10}, {5, 2, 4});
    bytes = drawn([&] { Grafic_Member_Diagram(&falling.d); });
    EXPECT_EQ(texts(bytes), Texts({"5.00", "+", "2.00", "+", "4.00"}));
    EXPECT_EQ(countOf(bytes, " 18 32 "), 2u);

    // Beyond L drawn at E; a zero value labelled on the negative side; flip 0 puts positive
    // values to the left (above) while the fibre stays right.
    Member clamp({0, 20}, {0, -1});
    clamp.d.flip = 0;
    clamp.d.decimals = 1;
    clamp.d.fillPattern = -1;
    bytes = drawn([&] { Grafic_Member_Diagram(&clamp.d); });
    lines = codeLines(bytes, " 1  ");
    EXPECT_TRUE(hasLine(lines, 10, 0, 10, -1));
    EXPECT_NE(bytes.find(" 9 0.000000 -0.300000 0.000000 -0.300000 210 \2560.0\257"),
              std::string::npos);
    EXPECT_TRUE(hasLine(lines, 0, -0.1, 10, -0.1));
    EXPECT_EQ(bytes.find(" 20  11"), std::string::npos);
    // Fill pattern -1 and no marker: no pattern code at all.
    one.d.fillPattern = -1;
    EXPECT_EQ(countOf(drawn([&] { Grafic_Member_Diagram(&one.d); }), " 20 "), 0u);

    // 0.09 cm on paper: nothing.
    Member tiny({0}, {1});
    tiny.d.endX = 0.09;
    EXPECT_EQ(drawn([&] { Grafic_Member_Diagram(&tiny.d); }), "");

    // A copy owns arrays of its own; freeing empties the pointers.
    Pvl_Member_Diagram copy;
    Init_Member_Diagram(&copy, 0);
    EXPECT_EQ(copy.positions, nullptr);
    Copy_Member_Diagram(&copy, &rising.d);
    EXPECT_NE(copy.values, rising.d.values);
    EXPECT_EQ(copy.values[1], 5.0);
    EXPECT_EQ(copy.count, 3);
    Copy_Member_Diagram(&copy, &tiny.d);
    EXPECT_EQ(copy.values[0], 1.0);
    Free_Member_Diagram(&copy);
    EXPECT_EQ(copy.values, nullptr);
}

// ---- Diagram frames --------------------------------------------------------------------------------

namespace {

std::vector<std::string> tickLabels(double lo, double hi, double step)
{
    Pvl_Diagram_Frame f;
    Init_Diagram_Frame(&f);
    f.xMin = lo;
    f.xMax = hi;
    f.xTickStep = step;
    std::vector<std::string> t = texts(bytesOf([&](FILE *fp) {
        EXPECT_EQ(Open_Pvl_Diagram(fp, &f), 0);
        Grafic_File = nullptr;
    }));
    // Without the two (empty) captions.
    return std::vector<std::string>(t.begin() + 1, t.end() - 1);
}

} // namespace

TEST_F(PvlDraw, DiagramFrames)
{
    Pvl_Diagram_Frame f;
    Init_Diagram_Frame(&f);
    std::strcpy(f.xCaption, "50%");
    // 4 cm for 100 units: scale 0.04, box from -12.5 to 112.5; arrowhead 0.1 cm deep.
    const std::string bytes = bytesOf([&](FILE *fp) {
        EXPECT_EQ(Open_Pvl_Diagram(fp, &f), 0);
        Close_Pvl_Diagram();
        Grafic_File = nullptr;
    });
    EXPECT_EQ(bytes.find("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-0.500000 4.500000 -0.500000 4.500000\n"
                         " 13 0.250000\n 16 2.000000\n 38 0   0\n"
                         " 1  0.000000 0.000000 4.000000 0.000000\n"
                         " 18 3 4.200000 0.000000 4.000000 -0.100000 4.000000 0.100000 \n"
                         " 14 0.000000 0\n 10 4.300000 0.000000 4.300000 0.000000 209 \25650%\257\n"
                         " 4 2\n 13 0.250000\n 38 0   0\n"),
              0u);
    EXPECT_EQ(bytes.substr(bytes.size() - 4), " -1\n");

    EXPECT_EQ(tickLabels(0, 100, 25), Texts({"25", "50", "75"}));
    EXPECT_EQ(tickLabels(0, 0.2, 0.05), Texts({"0.05", "0.10", "0.15"}));
    EXPECT_EQ(tickLabels(0, 2, 0.5), Texts({"0.5", "1.0", "1.5"}));
    EXPECT_EQ(tickLabels(0, 6, 2), Texts({"2", "4"}));
    EXPECT_EQ(tickLabels(-2, 2, 1), Texts({"-1", "1"}));

    // Invalid range: 1, nothing written, the closing line left out.
    f.xMax = f.xMin + 0.0004;
    EXPECT_EQ(bytesOf([&](FILE *fp) {
                  EXPECT_EQ(Open_Pvl_Diagram(fp, &f), 1);
                  Grafic_File = fp;
                  Close_Pvl_Diagram();
                  const double x[2] = {1, 3}, y[2] = {2, 4};
                  Plot_Pvl_Curve(fp, 2, x, y, 1, 0, 6, 8);
                  Grafic_File = nullptr;
              }),
              "");
}

TEST_F(PvlDraw, DiagramFramesWithoutFillAndCurves)
{
    Set_Grafic_Fill_Patterns(0);
    Pvl_Diagram_Frame f;
    Init_Diagram_Frame(&f);
    f.xTickStep = f.yTickStep = 50;
    f.grid = 1;
    std::string bytes = bytesOf([&](FILE *fp) {
        Open_Pvl_Diagram(fp, &f);
        Grafic_File = nullptr;
    });
    EXPECT_EQ(countOf(bytes, " 18 "), 0u);
    // Axes, a tick and a grid line each way.
    EXPECT_EQ(codeLines(bytes, " 1  ").size(), 6u);
    EXPECT_EQ(countOf(bytes, " 38 2 0.03 0.05 0\n"), 2u);
    Set_Grafic_Fill_Patterns(1);

    // All x and y above 0: the axes still start at 0; scales 6 / 3 and 8 / 4.
    const double x[2] = {1, 3}, y[2] = {2, 4};
    EXPECT_EQ(bytesOf([&](FILE *fp) {
                  Plot_Pvl_Curve(fp, 2, x, y, 1, 0, 6, 8);
                  Grafic_File = nullptr;
              }),
              "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-1.000000 7.000000 -1.000000 9.000000\n"
              " 1  0.000000 0.000000 6.000000 0.000000\n 1  0.000000 0.000000 0.000000 8.000000\n"
              " 1  2.000000 4.000000 6.000000 8.000000\n -1\n");
    const double flat[2] = {0, 0};
    EXPECT_EQ(bytesOf([&](FILE *fp) {
                  Plot_Pvl_Curve(fp, 2, x, flat, 3, 1, 6, 8);
                  Grafic_File = nullptr;
              }),
              "");
}

// ---- Depth diagrams ------------------------------------------------------------------------------------

namespace {

// Texts of a depth diagram of the values at depths 0, 1, 2 ... in the box (0, 0)-(10, 10).
std::vector<std::string> depthTexts(std::vector<double> values)
{
    std::vector<double> depths(values.size());
    for (size_t i = 0; i < depths.size(); ++i)
        depths[i] = static_cast<double>(i);
    return texts(drawn([&] {
        EXPECT_EQ(Grafic_Depth_Diagram(0, 0, 10, 10, depths.data(), values.data(),
                                       static_cast<int>(values.size()), "e", "", 0.5),
                  1);
    }));
}

} // namespace

TEST_F(PvlDraw, DepthDiagramScales)
{
    EXPECT_EQ(depthTexts({0, 2, 5, 3}), Texts({"2", "4", "e"}));
    EXPECT_EQ(depthTexts({0, 0.3}), Texts({"0.1", "0.2", "0.3", "e"}));
    EXPECT_EQ(depthTexts({0, 0.05}), Texts({"0.02", "0.04", "e"}));
    EXPECT_EQ(depthTexts({0, 50}), Texts({"20", "40", "e"}));
    EXPECT_EQ(depthTexts({0, 1000}), Texts({"500", "1000", "e"}));
    // Mixed: "0" at x(0) first, then the negative and the positive ticks.
    EXPECT_EQ(depthTexts({-3, 2}), Texts({"0", "-2", "2", "e"}));
    // All positive: ticks at their true values, only above the smallest value.
    EXPECT_EQ(depthTexts({3, 7}), Texts({"4", "6", "e"}));
}

TEST_F(PvlDraw, DepthDiagramGeometryAndLimits)
{
    // W = 10.04 - 0.5 = 9.54 for R = 5: fx = 1.908, x0 = 0.46; heights y = depth * 10 / 3.
    double values[4] = {0, 2, 5, 3};
    const double depths[4] = {0, 1, 2, 3};
    std::string bytes = drawn([&] {
        Grafic_Depth_Diagram(0, 0, 10, 10, depths, values, 4, "e", "Erddruck", 0.5);
    });
    // The caption moves the bottom up by 1.3 h = 0.65: fy = 9.35 / 3.
    const auto polygon = codeLines(bytes, " 18 6 ");
    ASSERT_EQ(polygon.size(), 1u);
    const double expected[12] = {0.46, 0.65, 0.46, 0.65, 0.46 + 2 * 1.908, 0.65 + 9.35 / 3,
                                 0.46 + 5 * 1.908, 0.65 + 2 * 9.35 / 3, 0.46 + 3 * 1.908, 10,
                                 0.46, 10};
    for (int k = 0; k < 12; ++k)
        EXPECT_NEAR(polygon[0][k], expected[k], 1e-6) << k;
    auto lines = codeLines(bytes, " 1  ");
    EXPECT_TRUE(hasLine(lines, 0.46, 0.65, 0.46, 10));      // zero line
    EXPECT_TRUE(hasLine(lines, 0.46, 10, 10.0, 10));        // scale line over Wd = 9.54
    EXPECT_TRUE(hasLine(lines, 0.46 + 2 * 1.908, 9.94, 0.46 + 2 * 1.908, 10.06));
    // Name upright at mid-height, left of the zero line; caption 0.95 h under the outline.
    EXPECT_NE(bytes.find(" 7 7\n 20  0\n 23 1 0\n 13 0.500000\n 14 90.000000 0\n"
                         " 10 0.020000 5.325000 0.020000 5.325000 210 \256e\257\n 14 0.000000 0\n"
                         " 10 5.230000 0.175000 5.230000 0.175000 210 \256Erddruck\257\n 31\n"),
              std::string::npos);

    // All -2: the caller's first and last value become 0, ticks -1 and -2, the outline closes
    // on x2 and the name stands right of it.
    double negative[3] = {-2, -2, -2};
    bytes = drawn([&] { Grafic_Depth_Diagram(0, 0, 10, 10, depths, negative, 3, "e", "", 0.5); });
    EXPECT_EQ(negative[0], 0.0);
    EXPECT_EQ(negative[1], -2.0);
    EXPECT_EQ(negative[2], 0.0);
    EXPECT_EQ(texts(bytes), Texts({"-1", "-2", "e"}));
    EXPECT_TRUE(hasLine(codeLines(bytes, " 1  "), 10, 0, 10, 10));
    EXPECT_NE(bytes.find(" 10 10.440000 5.000000"), std::string::npos);

    // All 0: no area, no outline, no ticks; zero and scale line only.
    double zeros[3] = {0, 0, 0};
    bytes = drawn([&] { Grafic_Depth_Diagram(0, 0, 10, 10, depths, zeros, 3, "e", "", 0.5); });
    EXPECT_EQ(countOf(bytes, " 18 "), 0u);
    EXPECT_EQ(codeLines(bytes, " 1  ").size(), 2u);
    EXPECT_EQ(texts(bytes), Texts({"e"}));

    // Limits: counts 1 and 101, a box narrower than h + 0.06.
    std::vector<double> many(101, 1.0), manyDepths(101);
    for (int i = 0; i < 101; ++i)
        manyDepths[i] = i;
    EXPECT_EQ(drawn([&] {
                  EXPECT_EQ(Grafic_Depth_Diagram(0, 0, 10, 10, depths, values, 1, "e", "", 0.5), 0);
                  EXPECT_EQ(Grafic_Depth_Diagram(0, 0, 10, 10, manyDepths.data(), many.data(), 101,
                                                 "e", "", 0.5),
                            0);
                  EXPECT_EQ(Grafic_Depth_Diagram_Even(0, 0, 10, 10, 0, 5, many.data(), 101, "e",
                                                      "", 0.5),
                            0);
                  EXPECT_EQ(Grafic_Depth_Diagram(0, 0, 0.55, 10, depths, values, 4, "e", "", 0.5),
                            0);
              }),
              "");
    EXPECT_EQ(many[0], 1.0);

    // Even heights from the bottom to the top edge; the name with code 466, the caption plain.
    double even[3] = {1, 3, 2};
    bytes = drawn([&] {
        EXPECT_EQ(Grafic_Depth_Diagram_Even(0, 0, 10, 10, 0, 5, even, 3, "e", "c", 0.5), 1);
    });
    const auto area = codeLines(bytes, " 18 5 ");
    ASSERT_EQ(area.size(), 1u);
    EXPECT_NEAR(area[0][3], 0.65, 1e-9);
    EXPECT_NEAR(area[0][5], 0.65 + 9.35 / 2, 1e-9);
    EXPECT_NEAR(area[0][7], 10, 1e-9);
    EXPECT_NE(bytes.find(" 466 \256e\257\n"), std::string::npos);
    EXPECT_NE(bytes.find(" 9 5.230000 0.175000 5.230000 0.175000 210 \256c\257\n"), std::string::npos);
}
