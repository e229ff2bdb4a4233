// One side of a depth diagram: the cut to the window, arrows of sections without values, areas
// split at zero crossings, labels of both schemes, marks and colours.
#include "geo/depthdiagram.h"
#include "geo/tests/depthtestsupport.h"

#include "mutools/mupvlplot.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The style of most cases: a window 0-4 at 1 cm per depth unit (one unit along the depth is
// 1 cm: w = 1, t = 0.2, delta = 1/15).
DEPTH_DIAGRAM_STYLE unitStyle(double top = 0.0, double bottom = 4.0)
{
    DEPTH_DIAGRAM_STYLE s = styleTo(bottom);
    s.depthTop = top;
    s.depthScale = 1.0;
    return s;
}

std::string row(const DEPTH_DIAGRAM &d, const DEPTH_DIAGRAM_STYLE &s, int *result = nullptr)
{
    return captured([&](FILE *f) {
        const int r = depthDiagram(f, s, nullptr, 1, &d);
        if (result != nullptr)
            *result = r;
    });
}

// The value labels (turned texts of code 204 or 228) in order: the text with its paper y.
struct Label {
    std::string text;
    double y;
    int code;
};
std::vector<Label> labels(const std::string &text)
{
    std::vector<Label> out;
    for (const std::string &l : linesOf(text)) {
        if (l.compare(0, 4, " 10 ") != 0)
            continue;
        double x, y, x2, y2;
        int code;
        if (std::sscanf(l.c_str(), " 10 %lf %lf %lf %lf %d", &x, &y, &x2, &y2, &code) != 5)
            continue;
        const size_t open = l.find('\256');
        out.push_back({l.substr(open + 1, l.size() - open - 2), y, code});
    }
    return out;
}

std::vector<std::string> labelTexts(const std::string &text)
{
    std::vector<std::string> out;
    for (const Label &l : labels(text))
        out.push_back(l.text);
    return out;
}

TEST(DepthSide, FactorNotAboveZeroDrawsNothing)
{
    Diagram one({{0.0, 2.0, 0.0, 10.0}});
    const DEPTH_DIAGRAM_STYLE s = unitStyle();
    for (double factor : {0.0, -1.0, 0.0004}) {
        const std::string text = captured([&](FILE *f) {
            Open_Pvl_Grafic_XY(f, 0.0, 4.0, 10.0, 0.0, 1.0, 1.0, 0.0, nullptr);
            const long before = std::ftell(f);
            EXPECT_EQ(drawDepthDiagramSide(&one.d, 1, one.d.rightSections, factor, 1, -1, -1, 0,
                                           -1.0e100, 0, 0, 1, 0.0, 10.0, 1.0, 0.2, 1.0, 1.0, &s),
                      0);
            EXPECT_EQ(std::ftell(f), before) << factor;
        });
    }
}

// A section outside the window draws nothing; one crossing it is cut, its values interpolated:
// 0-4 m with 0 -> 20 in the window 1-3 m shows 5.0 and 15.0.
TEST(DepthSide, CutToTheWindow)
{
    Diagram crossing({{0.0, 4.0, 0.0, 20.0}});
    std::string text = row(crossing.d, unitStyle(1.0, 3.0));
    EXPECT_EQ(labelTexts(text), (std::vector<std::string>{"5.0", "15.0"}));
    // A section above and one below the window: nothing but the axis.
    Diagram outside({{0.0, 0.5, 1.0, 2.0}, {3.5, 4.0, 1.0, 2.0}});
    text = row(outside.d, unitStyle(1.0, 3.0));
    EXPECT_EQ(countLines(text, " 18 "), 0);
    EXPECT_TRUE(labels(text).empty());
}

// A section without values (a value equal to missingValue) draws direction arrows only: about
// three per centimetre and one at its bottom; 0.0 is a value like any other.
TEST(DepthSide, ArrowsOfSectionsWithoutValues)
{
    struct Case {
        double length, top;
        int arrows;
    } cases[] = {{1.0, -1.0e100, 4}, {0.1, -1.0e100, 2}, {1.0, 0.0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.length);
        Diagram one({{0.0, c.length, c.top, 0.0}});
        const std::string text = row(one.d, unitStyle());
        EXPECT_EQ(countLines(text, " 18 7 "), c.arrows);
        // Filled with pattern 0 and outlined: seven lines each.
        EXPECT_EQ(countLines(text, " 20  0"), c.arrows);
        if (c.arrows > 0) {
            EXPECT_TRUE(labels(text).empty());
        }
    }
    // The arrow of the right side points at the axis: its tip on the axis, its tail to the right.
    Diagram one({{0.0, 0.1, -1.0e100, 0.0}});
    const std::string text = row(one.d, unitStyle());
    EXPECT_TRUE(holdsInOrder(text, {" 18 7 0.000000 0.000000 0.230000 -0.200000 0.230000 "
                                    "-0.100000 0.400000 -0.220000 0.400000 -0.100000 0.180000 "
                                    "0.000000 0.180000 -0.080000 "}));
}

// 0-2 m with 10 -> -10 in colour mode 1: a blue positive triangle down to the crossing at 1 m and
// a red negative one below it; two areas with a sign mark each. A change of sign between two
// sections opens no area.
TEST(DepthSide, SignChanges)
{
    Diagram inside({{0.0, 2.0, 10.0, -10.0}}, 0, 1);
    const DEPTH_DIAGRAM_STYLE s = unitStyle(0.0, 2.0);
    std::string text = row(inside.d, s);
    const double scale = getDepthDiagramScale();  // 3.5 cm / 20
    char positive[120], negative[120];
    std::snprintf(positive, sizeof positive, " 18 3 %f 0.000000 %f 1.000000 %f 0.000000 ",
                  10.0 * scale + 10.0 * scale, 10.0 * scale, 10.0 * scale);
    std::snprintf(negative, sizeof negative, " 18 3 %f 1.000000 %f 2.000000 %f 2.000000 ",
                  10.0 * scale, 0.0, 10.0 * scale);
    // The axis lies 10 units right of the box origin (the left extreme is -10).
    EXPECT_TRUE(holdsInOrder(text, {" 20  19", "50 255 0 0", negative, " 20  11",
                                    "50 255 100 100", negative, " 20  19", "50 0 0 255", positive,
                                    " 20  11", "50 100 100 255", positive}));
    EXPECT_EQ(countLines(text, "61"), 2);
    EXPECT_EQ(countLines(text, "60"), 2);

    Diagram between({{0.0, 1.0, 10.0, 5.0}, {1.0, 2.0, -5.0, -10.0}}, 0, 1);
    text = row(between.d, s);
    EXPECT_EQ(countLines(text, "61"), 1);
}

// The joint scheme of kind 0: labels at the side's start and end, at jumps and at each area's
// extreme; a kink gets one only among enough candidates.
TEST(DepthSide, JointSchemeLabels)
{
    const DEPTH_DIAGRAM_STYLE s = unitStyle();
    // 0-2 m 0 -> 10, 2-4 m 10 -> 0: 0.0 at the top, 0.0 at the bottom, the extreme 10.0 at 2 m
    // (above its depth, code 2) with its leader; the kink at 2 m is the only candidate.
    Diagram peak({{0.0, 2.0, 0.0, 10.0}, {2.0, 4.0, 10.0, 0.0}});
    std::string text = row(peak.d, s);
    std::vector<Label> l = labels(text);
    ASSERT_EQ(l.size(), 3u) << text;
    EXPECT_EQ(l[0].text, "0.0");
    EXPECT_NEAR(l[0].y, 1.0 / 15.0, 1e-6);
    EXPECT_EQ(l[1].text, "0.0");
    EXPECT_NEAR(l[1].y, 4.0 - 1.0 / 15.0, 1e-6);
    EXPECT_EQ(l[2].text, "10.0");
    EXPECT_NEAR(l[2].y, 2.0 - 1.0 / 15.0, 1e-6);
    EXPECT_EQ(l[2].code, 228);
    const double scale = getDepthDiagramScale();
    char leader[80];
    std::snprintf(leader, sizeof leader, " 1  %f 2.000000 %f 2.000000", 10.0 * scale,
                  10.0 * scale + 1.0);
    EXPECT_TRUE(holdsInOrder(text, {leader}));

    // A jump 10 -> 20 at 2 m (sideMax 20): 10.0 just above the joint, 20.0 just below it.
    Diagram jump({{0.0, 2.0, 0.0, 10.0}, {2.0, 4.0, 20.0, 20.0}});
    l = labels(row(jump.d, s));
    ASSERT_GE(l.size(), 3u);
    EXPECT_EQ(l[1].text, "10.0");
    EXPECT_NEAR(l[1].y, 2.0 - 1.0 / 15.0, 1e-6);
    EXPECT_EQ(l[1].code, 228);
    EXPECT_EQ(l[2].text, "20.0");
    EXPECT_NEAR(l[2].y, 2.0 + 1.0 / 15.0, 1e-6);
    EXPECT_EQ(l[2].code, 204);
    // A jump of 0.5 (2.5 % of 20): no jump labels.
    Diagram small({{0.0, 2.0, 0.0, 19.5}, {2.0, 4.0, 20.0, 20.0}});
    EXPECT_EQ(labelTexts(row(small.d, s)), (std::vector<std::string>{"0.0", "20.0"}));

    // An extreme 0.03 above the end label has no label of its own; 0.3 above it has.
    struct Case {
        double at;
        size_t count;
    } cases[] = {{3.97, 2u}, {3.7, 3u}};
    for (const Case &c : cases) {
        Diagram near({{0.0, c.at, 0.0, 10.0}, {c.at, 4.0, 10.0, 5.0}});
        EXPECT_EQ(labels(row(near.d, s)).size(), c.count) << c.at;
    }

    // No top label when section 0 lies outside the window or has no values.
    Diagram above({{-1.0, -0.5, 5.0, 5.0}, {0.0, 4.0, 5.0, 10.0}});
    EXPECT_EQ(labelTexts(row(above.d, s)), (std::vector<std::string>{"10.0"}));
    Diagram missing({{0.0, 1.0, -1.0e100, -1.0e100}, {1.0, 4.0, 5.0, 10.0}});
    EXPECT_EQ(labelTexts(row(missing.d, s)), (std::vector<std::string>{"10.0"}));
}

// Thin layers with a jump at every joint give more labels than their depth holds (t = 0.2 units,
// layers of 0.25): with clear labels a label is set only where it stands clear of the labels
// before it, inside its section (a top label hangs below its point, code 228), and the symbol
// stands above the window (code 204 at a depth above the top).
TEST(DepthSide, ClearLabelsOfThinLayers)
{
    DEPTH_DIAGRAM_STYLE s = unitStyle(0.0, 1.0);
    Diagram thin({{0.0, 0.25, 0.0, 1.0}, {0.25, 0.5, 6.0, 7.0}, {0.5, 0.75, 0.0, 1.0}, {0.75, 1.0, 6.0, 7.0}});
    std::snprintf(thin.d.rightSymbol, sizeof thin.d.rightSymbol, "s");
    std::snprintf(thin.d.rightSubscript, sizeof thin.d.rightSubscript, "mx");
    // the text band of a label on the paper: code 228 hangs below its point, 204 stands above
    auto band = [](const Label &l) {
        return l.code == 228 ? std::make_pair(l.y, l.y + 0.2) : std::make_pair(l.y - 0.2, l.y);
    };
    auto overlaps = [&](const std::vector<Label> &l) {
        int n = 0;
        for (size_t i = 0; i < l.size(); ++i)
            for (size_t k = i + 1; k < l.size(); ++k)
                n += band(l[i]).first < band(l[k]).second && band(l[k]).first < band(l[i]).second;
        return n;
    };
    EXPECT_GT(overlaps(labels(row(thin.d, s))), 0);  // every label set: they stand on each other
    s.clearLabels = 1;
    const std::string text = row(thin.d, s);
    const std::vector<Label> l = labels(text);
    ASSERT_GE(l.size(), 2u) << text;
    EXPECT_EQ(overlaps(l), 0) << text;
    EXPECT_EQ(l[0].text, "0.0");
    EXPECT_EQ(l[0].code, 228);
    EXPECT_NEAR(l[0].y, 1.0 / 15.0, 1e-6);
    for (const Label &k : l) {
        EXPECT_GE(band(k).first, -1e-9) << k.text;
        EXPECT_LE(band(k).second, 1.0 + 0.1) << k.text;  // the foot space of the window
    }
    double x, y;
    const size_t at = text.find("204 \256mx\257");
    ASSERT_NE(at, std::string::npos) << text;
    ASSERT_EQ(std::sscanf(text.c_str() + text.rfind("\n 9 ", at), "\n 9 %lf %lf", &x, &y), 2);
    EXPECT_LT(y, 0.0);
}

// Layer labels: each layer (its sections share a number) gets one label, its value largest in
// size, with a leader at the depth of that value and the text inside the layer: below a fibre at
// the layer's upper face (code 228), above one at its lower face (204), centred on one inside.
// Four layers of 0.5 units: L1 0.1 -> 0.3 (largest at its lower face 0.5, where L2 begins with
// 1.2), L2 1.2 -> 0.4, L3 0.1 -> 0.6 (middle) -> 0.1, L4 -0.5 -> -0.9. Joint and area labels
// would give L2 the 0.4 of its lower face and the window's top the 0.1 of L1.
TEST(DepthSide, LayerLabelsTakeEachLayersLargestValueAtItsFibre)
{
    DEPTH_DIAGRAM_STYLE s = unitStyle(0.0, 2.0);
    s.clearLabels = 1;
    s.layerLabels = 1;
    auto layers = [](double k) {
        Diagram d({{0, k, 0.1, 0.2}, {k, 2 * k, 0.2, 0.3},
                   {2 * k, 3 * k, 1.2, 0.8}, {3 * k, 4 * k, 0.8, 0.4},
                   {4 * k, 5 * k, 0.1, 0.6}, {5 * k, 6 * k, 0.6, 0.1},
                   {6 * k, 7 * k, -0.5, -0.7}, {7 * k, 8 * k, -0.7, -0.9}});
        for (int i = 0; i < 8; ++i)
            d.d.rightSections[i].number = 1 + i / 2;
        return d;
    };
    Diagram wide = layers(0.25);
    std::string text = row(wide.d, s);
    std::vector<Label> l = labels(text);
    const double delta = 1.0 / 15.0;
    const struct {
        const char *text;
        double y;
        int code;
        double fibre;
    } expected[] = {{"1.2", 0.5 + delta, 228, 0.5},
                    {"-0.9", 2.0 - delta, 204, 2.0},
                    {"0.6", 1.25 - 0.1, 228, 1.25},
                    {"0.3", 0.5 - delta, 204, 0.5}};
    ASSERT_EQ(l.size(), 4u) << text;
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(l[i].text, expected[i].text);
        EXPECT_NEAR(l[i].y, expected[i].y, 1e-6);
        EXPECT_EQ(l[i].code, expected[i].code);
    }
    // The leader of L3 runs at its middle fibre from the value to the diagram's outer edge, short
    // of the label gap where its centred text stands (to the gap's end it ran through the text);
    // the leaders of the labels beside their fibres reach the label column.
    double leaderEnd = 0.0, faceLeaderEnd = 0.0, labelColumn = 0.0;
    for (const std::string &line : linesOf(text)) {
        double x1, y1, x2, y2;
        if (std::sscanf(line.c_str(), " 1 %lf %lf %lf %lf", &x1, &y1, &x2, &y2) == 4 && x2 > x1) {
            if (std::fabs(y1 - 1.25) < 1e-6 && std::fabs(y2 - 1.25) < 1e-6)
                leaderEnd = x2;
            if (std::fabs(y1 - 0.5) < 1e-6 && std::fabs(y2 - 0.5) < 1e-6)
                faceLeaderEnd = std::max(faceLeaderEnd, x2);
        }
        double x, y;
        if (std::sscanf(line.c_str(), " 10 %lf %lf", &x, &y) == 2 && std::fabs(y - (1.25 - 0.1)) < 1e-6)
            labelColumn = x;
    }
    EXPECT_GT(leaderEnd, 0.0) << text;
    EXPECT_GT(labelColumn, leaderEnd) << text;
    EXPECT_DOUBLE_EQ(faceLeaderEnd, labelColumn) << text;

    // Layers of 0.125 units hold fewer labels than layers: those set stand clear of each other,
    // the largest first, and each is the largest value of its own layer.
    s.depthBottom = 0.5;
    Diagram thin = layers(0.0625);
    l = labels(row(thin.d, s));
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l[0].text, "1.2");
    for (size_t i = 0; i < l.size(); ++i) {
        EXPECT_TRUE(l[i].text == "1.2" || l[i].text == "-0.9" || l[i].text == "0.6" || l[i].text == "0.3")
            << l[i].text;
        const auto band = [](const Label &a) {
            return a.code == 228 ? std::make_pair(a.y, a.y + 0.2) : std::make_pair(a.y - 0.2, a.y);
        };
        for (size_t k = i + 1; k < l.size(); ++k)
            EXPECT_FALSE(band(l[i]).first < band(l[k]).second && band(l[k]).first < band(l[i]).second)
                << l[i].text << " " << l[k].text;
    }
}

// The simple scheme (kind 1) labels each section by its length against t + 2 delta = 1/3 and
// 2 t + 2 delta = 8/15 depth units; its top strokes need a value above u / 10 and a length above
// w / 10.
TEST(DepthSide, SimpleSchemeLabelsAndStrokes)
{
    const DEPTH_DIAGRAM_STYLE s = unitStyle();
    struct Case {
        double length, top, bottom;
        std::vector<std::string> texts;
    } cases[] = {
        {0.3, 5.0, 10.0, {}},
        {0.4, 5.0, 10.0, {"10.0"}},
        {0.4, 10.0, 5.0, {"10.0"}},
        {0.4, 5.0, 5.0, {}},
        {1.0, 5.0, 10.0, {"5.0", "10.0"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.length);
        Diagram one({{0.0, c.length, c.top, c.bottom}}, 1);
        EXPECT_EQ(labelTexts(row(one.d, s)), c.texts);
    }
    // Two strokes at the top (and, for kind 1, at the closing line).
    Diagram one({{0.0, 1.0, 5.0, 10.0}}, 1);
    std::string text = row(one.d, s);
    EXPECT_TRUE(holdsInOrder(text, {" 1  0.000000 0.000000 0.100000 0.050000",
                                    " 1  0.000000 0.000000 0.100000 -0.050000",
                                    " 1  0.000000 1.000000 0.100000 1.050000",
                                    " 1  0.000000 1.000000 0.100000 0.950000"}));
    // Kind 4 has no closing strokes, and none at the top for a value of 0.
    Diagram zero({{0.0, 1.0, 0.0, 10.0}}, 4);
    text = row(zero.d, s);
    EXPECT_EQ(countLines(text, " 1  0.000000 0.000000 0.100000"), 0);
    EXPECT_EQ(countLines(text, " 1  0.000000 1.000000 0.100000"), 0);
}

// Colours and patterns by kind and colour mode.
TEST(DepthSide, ColoursAndPatterns)
{
    const DEPTH_DIAGRAM_STYLE s = unitStyle();
    struct Case {
        int kind, colourMode, patternA;
        const char *colour;  // the colour of the positive area
        const char *areaPattern, *secondPattern;
        bool signMark;
    } cases[] = {
        {0, 0, -1, "50 0 0 0", " 20  19", " 20  11", false},
        {0, 1, -1, "50 0 0 255", " 20  19", " 20  11", true},
        {2, 0, -1, "50 200 80 40", " 20  12", " 20  11", false},
        {2, 1, -1, "50 200 80 40", " 20  12", " 20  11", false},
        {3, 1, 5, "50 0 0 255", " 20  5", " 20  29", true},
        {4, 0, -1, "50 0 0 0", " 20  32", " 20  11", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind * 10 + c.colourMode);
        Diagram one({{0.0, 4.0, 10.0, 10.0}}, c.kind, c.colourMode);
        one.d.patternA = c.patternA;
        DEPTH_SECTION &v = one.d.rightSections[0];
        v.evTop = v.evBottom = v.ewTop = v.ewBottom = 10.0;
        const std::string text = row(one.d, s);
        EXPECT_TRUE(holdsInOrder(text, {c.areaPattern, c.colour, " 18 4 *", c.secondPattern}));
        EXPECT_EQ(text.find("\256+\257") != std::string::npos, c.signMark);
        EXPECT_EQ(countLines(text, "61"), c.signMark ? 1 : 0);
        if (c.colourMode == 0 && c.kind == 0)
            for (const std::string &l : linesOf(text))
                if (l.compare(0, 3, "50 ") == 0) {
                    EXPECT_EQ(l, "50 0 0 0");
                }
    }
    // The sign mark: the groups, a blank disc and its circle, the sign after the state is back.
    Diagram one({{0.0, 4.0, 10.0, 10.0}}, 0, 1);
    EXPECT_TRUE(holdsInOrder(row(one.d, s), {"61", "59", " 30", " 20  0", " 31", "60"}));
}

// Every section changes sign: each opens one area, far from the limit of 3 x 1000 areas.
TEST(DepthSide, ManySignChangesStayBelowTheAreaLimit)
{
    std::vector<std::vector<double>> sections;
    for (int i = 0; i < 1000; ++i)
        sections.push_back({i * 0.004, (i + 1) * 0.004, i % 2 ? -1.0 : 1.0, i % 2 ? 1.0 : -1.0});
    Diagram many(sections, 0, 1);
    int result = 99;
    const std::string text = row(many.d, unitStyle(), &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(countLines(text, "61"), 1001);
    EXPECT_TRUE(holdsInOrder(text, {" 4 3", " -1"}));  // the row was closed after its axis
}

}  // namespace
