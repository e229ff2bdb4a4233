// The row layout of the depth diagram: scales, shrinking and rows, the graphic block with its
// headers, sides and axes, the depth labels of a soil record, and rows printed one by one.
#include "geo/depthdiagram.h"
#include "geo/erddruck.h"
#include "geo/tests/depthtestsupport.h"

#include "mutools/mutra.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const std::string TRIANGLE_FILL = " 18 3 0.000000 0.000000 3.500000 4.300000 0.000000 4.300000 ";

// One diagram, right side only, one section 0-2 m with eh 0 -> 10, kind 0, colour mode 0:
// horizontal scale 3.5 cm free width / 10 = 0.35 cm per kN/m2, depth scale (5.0 - 0.7) / 2 m =
// 2.15 cm per m; the value 10 lies 3.5 cm right of the axis, the depth 2 m 4.3 cm below the top.
TEST(DepthRow, OneTriangleFitsAtOnce)
{
    Diagram one({{0.0, 2.0, 0.0, 10.0}});
    std::strcpy(one.d.rightSymbol, "e");
    std::strcpy(one.d.rightSubscript, "h");
    int result = 99;
    const std::string text =
        captured([&](FILE *f) { result = depthDiagram(f, styleTo(2.0), nullptr, 1, &one.d); });
    EXPECT_EQ(result, 0);
    EXPECT_DOUBLE_EQ(getDepthDiagramScale(), 0.35);
    // With the automatic scale the row is exactly as wide as the style's width.
    EXPECT_NEAR(getDepthDiagramWidth(), 5.0, 1e-12);
    EXPECT_TRUE(holdsInOrder(text, {
        "#SHOWGRAFIC", " 0 0 0", " 0 0 0", "-1", "-0.250000 4.750000 5.000000 -0.500000",
        " 13 0.200000", " 8 6", " 38 0   0",
        // header: the subscript ends at the label column, the symbol before it and raised
        " 7 3", " 9 4.500000 0.000000 4.500000 0.000000 228 \256h\257",
        " 7 4", " 9 4.355000 -0.060000 4.355000 -0.060000 228 \256e\257",
        " 4 1", " 7 4",
        // the area filled twice, area pattern first, each with its value line
        " 30", " 20  19", TRIANGLE_FILL, " 1  0.000000 0.000000 3.500000 4.300000",
        " 20  11", TRIANGLE_FILL, " 1  0.000000 0.000000 3.500000 4.300000", " 31",
        // section line at the top, the labels at top and bottom, the closing line
        " 1  0.000000 0.000000 4.500000 0.000000",
        " 14 0.000000 0", " 10 4.500000 0.066667 4.500000 0.066667 204 \2560.0\257",
        " 14 0.000000 0", " 10 4.500000 4.233333 4.500000 4.233333 228 \25610.0\257",
        " 1  0.000000 4.300000 4.500000 4.300000",
        " 4 3", " 1  0.000000 0.000000 0.000000 4.300000",
        " -1", "#SETYPOSCM", " 1 -0.5"}));
    // No extreme label: the extreme 10 lies at the end label at 2 m.
    EXPECT_EQ(countLines(text, " 10 "), 2);
}

// Two diagrams of 10 each in 6 cm with 1.6 cm per right side: the free width 6 - (0.5 + 2 + 0.5)
// = 3.0 cm is short of 3.2; one shrink step (0.9) gives 6 - 0.9 (0.5 + 2 + 0.5) = 3.3.
struct TwoInSix {
    Diagram a{{{0.0, 2.0, 0.0, 10.0}}}, b{{{0.0, 2.0, 0.0, 10.0}}};
    DEPTH_DIAGRAM two[2] = {a.d, b.d};
    DEPTH_DIAGRAM_STYLE style = [] {
        DEPTH_DIAGRAM_STYLE s = styleTo(2.0);
        s.width = 6.0;
        s.minSideWidth = 1.6;
        return s;
    }();
};

TEST(DepthRow, ShrinkOrRowsFirst)
{
    TwoInSix row;
    DEPTH_DIAGRAM *two = row.two;
    DEPTH_DIAGRAM_STYLE s = row.style;
    int result = 99;
    std::string text = captured([&](FILE *f) { result = depthDiagram(f, s, nullptr, 2, two); });
    EXPECT_EQ(result, -1);
    EXPECT_NEAR(getDepthDiagramScale(), 3.3 / 20.0, 1e-12);
    EXPECT_NE(text.find(" 13 0.180000\n"), std::string::npos);
    EXPECT_NEAR(getDepthDiagramWidth(), 6.0, 1e-12);

    s.rowsFirst = 1;
    text = captured([&](FILE *f) { result = depthDiagram(f, s, nullptr, 2, two); });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(getDepthDiagramRows(), 2);
    EXPECT_NEAR(getDepthDiagramScale(), (2 * 6.0 - 3.0) / 20.0, 1e-12);
    EXPECT_EQ(text, "");
}

// One diagram of 10 in 5 cm, needing more than the margins and gaps can give up. Each shrink
// step multiplies margins, gaps and text height (0.9, 0.72, 0.504, 0.3024, 0.1512); below 0.15
// the text height is set to 0.15 and the axis gap grows by the same ratio, which holds it at
// 0.75 from the second step on. Free widths: 3.65, 3.89, 3.998, 4.0988, 4.1744 cm; after five
// steps a second row: 2 * 5 - (0.0756 + 0.75) = 9.1744 cm.
TEST(DepthRow, ShrinkStepsKeepTheTextHeightAndEndInRows)
{
    Diagram one({{0.0, 2.0, 0.0, 10.0}});
    DEPTH_DIAGRAM_STYLE s = styleTo(2.0);
    struct Case {
        double needed;
        int result;
        double scale;
        const char *textHeight;
    } cases[] = {
        {3.6, -1, 0.365, " 13 0.180000"},
        {3.95, -1, 0.3998, " 13 0.150000"},
        {6.0, 1, 0.91744, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.needed);
        s.minSideWidth = c.needed;
        int result = 99;
        const std::string text =
            captured([&](FILE *f) { result = depthDiagram(f, s, nullptr, 1, &one.d); });
        EXPECT_EQ(result, c.result);
        EXPECT_NEAR(getDepthDiagramScale(), c.scale, 1e-9);
        if (c.textHeight != nullptr)
            EXPECT_TRUE(holdsInOrder(text, {c.textHeight}));
        else
            EXPECT_EQ(text, "");
    }
    EXPECT_EQ(getDepthDiagramRows(), 2);
}

// A width of 0 or below never gains room from another row: the row is refused, not looped on.
TEST(DepthRow, NoWidthIsRefused)
{
    Diagram one({{0.0, 2.0, 0.0, 10.0}});
    for (double width : {0.0, -3.0}) {
        DEPTH_DIAGRAM_STYLE s = styleTo(2.0);
        s.width = width;
        int result = 99;
        const std::string text =
            captured([&](FILE *f) { result = depthDiagram(f, s, nullptr, 1, &one.d); });
        EXPECT_EQ(result, 1) << width;
        EXPECT_EQ(text, "") << width;
        s.rowsFirst = 1;
        EXPECT_EQ(depthDiagram(nullptr, s, nullptr, 1, &one.d), 1);
        EXPECT_EQ(captured([&](FILE *f) { result = Print_Erddruck_Diagram(f, s, nullptr, 1, &one.d); }),
                  "");
        EXPECT_EQ(result, 1);
    }
}

// A fixed scale of 0.3 cm per unit and 5 cm: the second diagram's right side (6 cm with the
// first) exceeds 5 - (0.5 + 2 + 0.5) = 2 cm; a left side of 100 is not compared.
TEST(DepthRow, FixedScaleBreak)
{
    Diagram a({{0.0, 2.0, 0.0, 10.0}}), b({{0.0, 2.0, 0.0, 10.0}}), c({{0.0, 2.0, 0.0, 10.0}});
    freeDepthDiagram(&a.d);
    initDepthDiagram(&a.d, 1, 0);  // a left side only
    a.d.leftSections[0] = b.d.rightSections[0];
    a.d.leftSections[0].ehBottom = 100.0;
    DEPTH_DIAGRAM row[3] = {c.d, b.d, c.d};
    DEPTH_DIAGRAM_STYLE s = styleTo(2.0);
    s.valueScale = 0.3;
    EXPECT_EQ(depthDiagram(nullptr, s, nullptr, 3, row), 1);
    EXPECT_EQ(getDepthDiagramBreakIndex(), 0);
    EXPECT_DOUBLE_EQ(getDepthDiagramScale(), 0.3);
    // With a left side of 100 in front, only the right widths count: the same break.
    row[0] = a.d;
    row[1] = c.d;
    s.valueScale = 0.4;  // the left diagram has no right side: 0.4 * 10 > 5 - (0.5 + 2 + 0.5)
    EXPECT_EQ(depthDiagram(nullptr, s, nullptr, 3, row), 1);
    EXPECT_EQ(getDepthDiagramBreakIndex(), 0);
    // The first diagram overflows: -1.
    s.valueScale = 1.0;
    EXPECT_EQ(depthDiagram(nullptr, s, nullptr, 2, row + 1), 1);
    EXPECT_EQ(getDepthDiagramBreakIndex(), -1);
    // No break: the entry reset to -1, unless the caller preset -100.
    s.valueScale = 0.01;
    EXPECT_EQ(depthDiagram(nullptr, s, nullptr, 2, row + 1), 0);
    EXPECT_EQ(getDepthDiagramBreakIndex(), -1);
    presetDepthDiagramBreakIndex(-100);
    EXPECT_EQ(depthDiagram(nullptr, s, nullptr, 2, row + 1), 0);
    EXPECT_EQ(getDepthDiagramBreakIndex(), -100);
    presetDepthDiagramBreakIndex(-1);
}

TEST(DepthRow, WithoutFileOrDiagrams)
{
    TwoInSix row;
    DEPTH_DIAGRAM *two = row.two;
    DEPTH_DIAGRAM_STYLE s = row.style;
    s.rowsFirst = 1;
    const double widthBefore = getDepthDiagramWidth();
    EXPECT_EQ(depthDiagram(nullptr, s, nullptr, 2, two), 1);
    EXPECT_EQ(getDepthDiagramRows(), 2);
    EXPECT_NEAR(getDepthDiagramScale(), 0.45, 1e-12);
    EXPECT_EQ(getDepthDiagramWidth(), widthBefore);  // nothing printed
    // Measuring with both outputs none only sets the row results.
    s.rowsFirst = 0;
    EXPECT_EQ(Measure_Erddruck_Diagram(s, nullptr, 2, two, nullptr, nullptr), -1);
    EXPECT_EQ(getDepthDiagramRows(), 1);
    EXPECT_NEAR(getDepthDiagramScale(), 0.165, 1e-12);
    int result = 99;
    EXPECT_EQ(captured([&](FILE *f) { result = depthDiagram(f, s, nullptr, 0, two); }), "");
    EXPECT_EQ(result, 0);
    EXPECT_EQ(depthDiagram(nullptr, s, nullptr, 2, nullptr), 0);
}

// Texts of the level marks ("%.2f %s" of the depth and the unit); the water mark is the filled
// triangle with its bars.
std::vector<std::string> levelTexts(const std::string &text)
{
    std::vector<std::string> texts;
    const std::vector<std::string> lines = linesOf(text);
    for (size_t i = 0; i + 2 < lines.size(); ++i)
        if (lines[i] == " 13 0.144000" && lines[i + 2].compare(0, 3, " 3 ") == 0) {
            const std::string &l = lines[i + 2];
            const size_t open = l.find('\256');
            texts.push_back(l.substr(open + 1, l.size() - open - 2));
        }
    return texts;
}

TEST(DepthRow, DepthLabelsOfTheSoilRecord)
{
    ERDDRUCK soil;
    Init_Erddruck(&soil, 0, 0, 2, nullptr);
    soil.topLevel = 0.5;
    soil.layers[0].thickness = 1.0;
    soil.layers[1].thickness = 2.0;
    soil.waterLevel = 1.2;
    Diagram one({{0.0, 4.0, 0.0, 10.0}}, 1);
    const DEPTH_DIAGRAM_STYLE s = styleTo(4.0);
    std::string text = captured([&](FILE *f) { depthDiagram(f, s, &soil, 1, &one.d); });
    EXPECT_EQ(levelTexts(text), (std::vector<std::string>{"0.00 m", "0.50 m", "1.50 m", "3.50 m",
                                                          "4.00 m", "1.20 m"}));
    // The box begins one axis gap further left: -0.25 - 1.0 cm.
    EXPECT_TRUE(holdsInOrder(text, {"-1.250000 4.750000 5.000000 -0.500000"}));
    EXPECT_EQ(countLines(text, " 20  64"), 1);  // only the water mark is filled

    // The water level only for kinds 1, 2 and 4 of the first diagram.
    for (int kind : {0, 2, 3, 4, 5, 6, 7}) {
        one.d.kind = kind;
        text = captured([&](FILE *f) { depthDiagram(f, s, &soil, 1, &one.d); });
        const bool water = kind == 2 || kind == 4;
        EXPECT_EQ(levelTexts(text).size(), water ? 6u : 5u) << kind;
    }
    // A boundary below the window gets no label; the top level below the window gets one.
    one.d.kind = 1;
    soil.layers[1].thickness = 5.0;
    soil.topLevel = 4.5;
    soil.waterLevel = 100.0;
    text = captured([&](FILE *f) { depthDiagram(f, s, &soil, 1, &one.d); });
    EXPECT_EQ(levelTexts(text), (std::vector<std::string>{"0.00 m", "4.50 m", "4.00 m"}));
    // Decimals outside 0..15 are clamped; the unit is the style's.
    DEPTH_DIAGRAM_STYLE mm = s;
    mm.depthDecimals = -4;
    std::strcpy(mm.depthUnit, "mm");
    soil.topLevel = 0.0;
    text = captured([&](FILE *f) { depthDiagram(f, mm, &soil, 1, &one.d); });
    EXPECT_EQ(levelTexts(text), (std::vector<std::string>{"0 mm", "0 mm", "1 mm", "4 mm"}));
    Free_Erddruck(&soil);
}

// Texts a caller left unterminated are read within their fields; decimals are clamped to 0..15
// and a value label is cut at 50 characters.
TEST(DepthRow, CallerTextsAndDecimalsAreBounded)
{
    ERDDRUCK soil;
    Init_Erddruck(&soil, 0, 0, 0, nullptr);
    Diagram one({{0.0, 2.0, 1.0e60, 1.0e60}});
    std::memset(one.d.rightSymbol, 'S', sizeof one.d.rightSymbol);
    std::memset(one.d.rightSubscript, 's', sizeof one.d.rightSubscript);
    one.d.rightDecimals = 40;
    DEPTH_DIAGRAM_STYLE s = styleTo(2.0);
    std::memset(s.depthUnit, 'u', sizeof s.depthUnit);
    const std::string text = captured([&](FILE *f) { depthDiagram(f, s, &soil, 1, &one.d); });
    EXPECT_NE(text.find("\256" + std::string(20, 's') + "\257"), std::string::npos);
    EXPECT_NE(text.find("\256" + std::string(20, 'S') + "\257"), std::string::npos);
    EXPECT_NE(text.find("\2560.00 " + std::string(19, 'u') + "\257"), std::string::npos);
    // 1e60 with 15 decimals has 77 characters: the label keeps the first 50.
    int values = 0;
    for (const std::string &line : linesOf(text))
        if (line.compare(0, 4, " 10 ") == 0) {
            const size_t open = line.find('\256');
            EXPECT_EQ(line.size() - open - 2, 50u) << line;
            ++values;
        }
    EXPECT_EQ(values, 2);
    Free_Erddruck(&soil);
}

// The minimum marker at the centroid of the section's last polygon, the triangle (0, 0), (3.5,
// 4.3), (0, 4.3) cm: (1.166667, 2.866667); the note under the row and a move of -0.2 cm.
TEST(DepthRow, MinimumMarkAndNote)
{
    Diagram one({{0.0, 2.0, 0.0, 10.0}});
    one.d.rightSections[0].minimumGoverns = 1;
    const std::string text =
        captured([&](FILE *f) { depthDiagram(f, styleTo(2.0), nullptr, 1, &one.d); });
    EXPECT_TRUE(holdsInOrder(text, {
        " 7 3", " 9 1.166667 2.866667 1.166667 2.866667 210 \256M\257", " 31",
        " 7 3", " 9 0.000000 4.600000 0.000000 4.600000 225 \256M - Mindesterddruck ma\341gebend\257",
        " -1", "#SETYPOSCM", " 1 -0.2"}));
    // A section of zero thickness: its polygon has no area; the marker lies at its points' mean.
    Diagram flat({{0.0, 2.0, 0.0, 10.0}, {2.0, 2.0, 10.0, 20.0}});
    flat.d.rightSections[1].minimumGoverns = 1;
    const std::string flatText =
        captured([&](FILE *f) { depthDiagram(f, styleTo(2.0), nullptr, 1, &flat.d); });
    EXPECT_NE(flatText.find("210 \256M\257"), std::string::npos);
    EXPECT_EQ(flatText.find("nan"), std::string::npos);
}

// Five diagrams of 10 in 8 cm with 1.6 cm per right side: 8 cm needed, 8 - (0.5 + 5 + 2) = 0.5
// free; two rows give 16 - 7.5 = 8.5 cm, 8.5 / 50 = 0.17 cm per unit. At that scale two diagrams
// fit in a row (3.4 cm <= 8 - 3; three need 5.1 > 8 - 4.5): rows of 2, 2 and 1. In each row the
// first diagram's subscript ends at 1.0 + 1.7 = 2.7 cm, the second's at 2.7 + 0.5 + 2.7 = 5.9.
TEST(DepthRow, EarthPressureRowsPrintedRowByRow)
{
    std::vector<Diagram> five(5, Diagram({{0.0, 1.0, 0.0, 10.0}}));
    std::vector<DEPTH_DIAGRAM> row;
    for (int k = 0; k < 5; ++k) {
        std::snprintf(five[k].d.rightSubscript, sizeof five[k].d.rightSubscript, "%d", k + 1);
        row.push_back(five[k].d);
    }
    DEPTH_DIAGRAM_STYLE s = styleTo(1.0);
    s.width = 8.0;
    s.minSideWidth = 1.6;
    s.rowsFirst = 1;
    int rows = 0;
    double scale = 0.0;
    EXPECT_EQ(Measure_Erddruck_Diagram(s, nullptr, 5, row.data(), &rows, &scale), 1);
    EXPECT_EQ(rows, 2);
    EXPECT_NEAR(scale, 0.17, 1e-12);

    int result = 99;
    const std::string text =
        captured([&](FILE *f) { result = Print_Erddruck_Diagram(f, s, nullptr, 5, row.data()); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(countLines(text, "#SHOWGRAFIC"), 3);
    auto subscript = [](double x, int k) {
        char line[80];
        std::snprintf(line, sizeof line, " 9 %f 0.000000 %f 0.000000 228 \256%d\257", x, x, k);
        return std::string(line);
    };
    const std::string nextRow = "#SETYPOSCM\n 4 0\n";
    EXPECT_TRUE(holdsInOrder(text, {subscript(2.7, 1), subscript(5.9, 2), " -1", "#SETYPOSCM",
                                    " 4 0", subscript(2.7, 3), subscript(5.9, 4), " -1",
                                    "#SETYPOSCM", " 4 0", subscript(2.7, 5), " -1", "#SETYPOSCM",
                                    " 4 0"}));
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(countLines(text, subscript(k % 2 ? 2.7 : 5.9, k)), 1) << k;
    EXPECT_EQ(countLines(text, " 4 0"), 3);
    // The caller's style is unchanged by the printing.
    EXPECT_EQ(s.valueScale, -1.0);

    // A row that fits is printed by the first call, without a row position after it.
    const std::string single =
        captured([&](FILE *f) { result = Print_Erddruck_Diagram(f, s, nullptr, 1, row.data()); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(countLines(single, "#SHOWGRAFIC"), 1);
    EXPECT_EQ(single.find(nextRow), std::string::npos);
}

}  // namespace
