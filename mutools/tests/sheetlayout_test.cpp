// Sheet layout helpers: no-area behaviour, widths of labels, marks and symbols, alignment codes,
// the layout transform, world shapes and line mode, filled polygons and the value raster.
#include "sheettestsupport.h"

#include "kvtlib/kvtwin.h"
#include "mutools/viewprivate.h"
#include "testdata/support/keptpictures.h"

#include <QColor>

#include <cmath>

using namespace sheettest;

namespace {

// Adds nothing to SheetTest. The current area, font, colours, transform and line mode used below
// are shared state of the layout helpers, not arguments, so each test sets what it depends on.
class LayoutTest : public SheetTest
{
};

TEST_F(LayoutTest, WithoutAreaNothingIsAddedAndOnlyTextVariantsMeasure)
{
    // Key -1 selects no area. It has to be selected before the calls, because the helpers take
    // their target from this selection and not from an argument.
    Layout_Select_Area(-1);
    int on = 1;
    intptr_t target = 0;
    // The lambdas have different types, so std::function is what lets one vector hold them. They
    // capture on and target by reference and must not outlive this test.
    const std::vector<std::function<int()>> calls = {
        [&] { return Layout_Label(10, 20, "Wand", &on); },
        [&] { return Layout_Label_Format(10, 20, "%d", 3); },
        [&] { return Layout_Aligned_Label(10, 20, "Wand", 0, 4, &on); },
        [&] { return Layout_Centred_Text(10, 20, "Wand", &on); },
        [&] { return Layout_Area_Centred_Label(20, "Wand", &on); },
        [&] { return Layout_Column_Heading(10, 20, "Wand", &on); },
        [&] { return Layout_Note(10, 20, "Wand", &on); },
        [&] { return Layout_Bold_Note(10, 20, "Wand", &on); },
        [&] { return Layout_Link(10, 20, "Wand", 5, &target, &on); },
        [&] { return Layout_Symbol(10, 20, "M", "Ed", &on); },
        [&] { return Layout_Bold_Symbol(10, 20, "M", "Ed", &on); },
        [&] { return Layout_Symbol_Exponent(10, 20, "M", "Ed", "2", &on); },
        [&] { return Layout_Aligned_Symbol(10, 20, "M", "Ed", 0, 1, &on); },
        [&] { return Layout_Group_Heading(10, 20, "Wand", &on); },
        [&] { return Layout_Title(10, 20, "Wand", &on); },
        [&] { return Layout_Boxed_Heading(10, 20, "Wand", &on); },
        [&] { return Layout_Rect(0, 0, 10, 10); },
        [&] { return Layout_Disc(20, 20, 5); },
    };
    // The index printed on failure, 0 to 17, is the position in the list and tells which helper
    // returned something other than 0.
    for (size_t i = 0; i < calls.size(); ++i)
        EXPECT_EQ(calls[i](), 0) << i;
    // The variants ending in _Text have a width to report even without an area.
    EXPECT_GT(Layout_Text(10, 20, "Wand", 1), 0);
    EXPECT_GT(Layout_Symbol_Text(10, 20, "M", "Ed", &on), 0);
    EXPECT_GT(Layout_Aligned_Symbol_Text(10, 20, "M", "Ed", 0, 1, &on), 0);
    EXPECT_GT(Layout_Link_Text(10, 20, "Wand", 5, &target, &on), 0);
    // Covers both groups: neither the helpers that returned 0 nor those that returned a width may
    // have put an item into the fixture's area.
    EXPECT_TRUE(items(area).empty());
}

TEST_F(LayoutTest, LabelAndMarkedTextWidths)
{
    // Expected widths are built from measured ones, not written as pixel numbers, so the test
    // holds for whatever font metrics the machine has.
    const int a = Text_Width_Font("A", 0x1000), xy = Text_Width_Font("XY", 0x1000);
    // Marked_Text_Width takes no font, so the calls that use it stand between Pop_RFont, which is
    // given 0x1000, and Push_RFont.
    Pop_RFont(0x1000);
    // The literals are split after \xCE because a hex escape takes in every hex digit that
    // follows: written together, \xCEb would be one escape. The marks themselves add no width.
    EXPECT_EQ(Marked_Text_Width("A\xCE" "bXY\xCE" "r"), a + xy);
    // Text between the H mark and the r mark counts as nothing, so only the A is measured.
    EXPECT_EQ(Marked_Text_Width("A\xCE" "Hxyz\xCE" "r"), a);
    // The digits and the one blank after them belong to the colour mark; only XY adds to the
    // width.
    EXPECT_EQ(Marked_Text_Width("A\xCE" "c12 XY\xCE" "r"), a + xy);
    EXPECT_EQ(Marked_Text_Width("A\xCE" "c12\xCE" "r"), a) << "a colour mark without blank";
    EXPECT_EQ(Marked_Text_Width("A\xCE" "bXY\xCE" "rXY"), a + xy + xy);
    Push_RFont();

    // Empty text has width 0, or 2 with bit 0x10000. Other text gets 3 extra pixels, and bit
    // 0x20000 adds 2 more: if A is 10 wide, the results are 13 and 15.
    EXPECT_EQ(Label_Width("", 0x1000), 0);
    EXPECT_EQ(Label_Width("", 0x11000), 2);
    EXPECT_EQ(Label_Width("A", 0x1000), a + 3);
    EXPECT_EQ(Label_Width("A", 0x21000), a + 5) << "measured without the emphasis";
    int on = 1;
    EXPECT_EQ(Layout_Column_Heading(10, 20, "", &on), 2);
    EXPECT_EQ(Layout_Column_Heading(10, 20, "A", &on), a + 5);
    EXPECT_EQ(Layout_Label(10, 40, "", &on), 0);
    // Notes are measured in font 0x1002, not 0x1000, so their expected width needs a measurement
    // of its own.
    EXPECT_EQ(Layout_Note(10, 60, "A", &on), Text_Width_Font("A", 0x1002) + 3);
    EXPECT_EQ(Layout_Bold_Note(10, 60, "A", &on), Text_Width_Font("A", 0x1002) + 5);
    // A group heading returns its label width plus 4 and a title plus 6: with A 10 wide, 17 and
    // 19.
    EXPECT_EQ(Layout_Group_Heading(10, 80, "A", &on), a + 3 + 4);
    EXPECT_EQ(Layout_Title(10, 100, "A", &on), a + 3 + 6);
    // the heading's label carries the emphasis bit
    EXPECT_EQ(labelWithText(area, "A")->x2, 2) << "the style of bit 0x20000";
}

TEST_F(LayoutTest, SelectingAnUnregisteredKeyResetsTheState)
{
    // Font and colours are first moved away from their defaults; otherwise the getters below could
    // not tell a reset from values that were never changed.
    Layout_Set_Font(0x11002);
    Layout_Set_Text_Color(RED_CI);
    Layout_Set_Back_Color(RED_CI);
    // Nothing is registered under 7 yet. The key still becomes the current one, while font and
    // colours fall back and the origin becomes -1000, -1000.
    Layout_Select_Area(7);
    EXPECT_EQ(Layout_Get_Area(), 7);
    EXPECT_EQ(Layout_Get_Font(), 0x1000);
    EXPECT_EQ(Layout_Get_Text_Color(), Nearest_Color_Index(0, 0, 0));
    EXPECT_EQ(Layout_Get_Back_Color(), Nearest_Color_Index(255, 255, 255));
    int x = 0, y = 0;
    Layout_Area_Origin(&x, &y);
    EXPECT_EQ(x, -1000);
    EXPECT_EQ(y, -1000);
    // a registered key brings its origin and owner
    Register_Layout_Area(33, 7, 120, 140, 400, 500, nullptr, nullptr);
    // Key 7 is already current, but it is selected again after the registration, and origin and
    // owner are read only after that.
    Layout_Select_Area(7);
    Layout_Area_Origin(&x, &y);
    EXPECT_EQ(x, 120);
    EXPECT_EQ(y, 140);
    EXPECT_EQ(Layout_Area_Owner(), 33);
}

TEST_F(LayoutTest, AlignmentCodesOfLabels)
{
    const int w = Label_Width("Wand", 0x1000);
    // Rounded, not cut off: a width of 41 gives 21, so the centred label starts at 79 and not at
    // 80.
    const int half = static_cast<int>(std::lround(w / 2.0));
    struct Case {
        int vertical, horizontal, x, y;
    };
    // Vertical codes 0, 4 and 2 move y by 9, 5 and 0. Horizontal 1 ends the label at x, 4 centres
    // it, and 0 and 7 both start it at x. With a width of 40 the starts are 60, 80, 100 and 100.
    const Case cases[] = {
        {0, 1, 100 - w, 59}, {4, 4, 100 - half, 55}, {2, 0, 100, 50}, {0, 7, 100, 59},
    };
    int on = 1;
    for (const Case &c : cases) {
        // Each round needs an empty area, or labelWithText could find the label of the round
        // before. The returned width is the same for every alignment.
        Clear_View_Area(area);
        EXPECT_EQ(Layout_Aligned_Label(100, 50, "Wand", c.vertical, c.horizontal, &on), w);
        const View_Area_Item *label = labelWithText(area, "Wand");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->x1, c.x) << c.vertical << " " << c.horizontal;
        EXPECT_EQ(label->y1, c.y) << c.vertical << " " << c.horizontal;
    }
    // inactive labels are grey
    int off = 0;
    Clear_View_Area(area);
    Layout_Label(10, 20, "Wand", &off);
    EXPECT_EQ(labelWithText(area, "Wand")->color, Nearest_RGB_Color(198, 195, 198));
}

TEST_F(LayoutTest, SymbolWidthsFollowTheirFormulas)
{
    int on = 1;
    const int w = Text_Width_Font("M", 0x1000), h = Text_Width_Font("Ed", 0x1002),
              m = Text_Width_Font("2", 0x1002);
    // The symbol's own label is its text plus 3. An index follows after a gap of 1 and is itself h
    // + 3 wide, which makes the h + 4 in the sums below.
    const int r = w + 3;
    EXPECT_EQ(Layout_Symbol(10, 20, "M", "", &on), r);
    EXPECT_EQ(Layout_Symbol(10, 20, "M", "Ed", &on), r + h + 4);
    // bold: b = 2 in both places
    EXPECT_EQ(Layout_Bold_Symbol(10, 20, "M", "Ed", &on), (w + 5) + 2 + h + 4);
    // The earlier calls left labels M and Ed at the same place; they have to go before positions
    // are looked up by text.
    Clear_View_Area(area);
    // With w = 12, h = 14 and m = 6: r is 15, r2 is 33 and the whole symbol 33 + 6 + 3 - 1 = 41.
    // The index starts at 26 and the exponent at 42.
    const int r2 = r + h + 4;
    EXPECT_EQ(Layout_Symbol_Exponent(10, 20, "M", "Ed", "2", &on), r2 + m + 3 - 1);
    const View_Area_Item *exponent = labelWithText(area, "2");
    ASSERT_NE(exponent, nullptr);
    EXPECT_EQ(exponent->x1, 10 + r2 - 1);
    EXPECT_EQ(exponent->y1, 15);
    EXPECT_EQ(labelWithText(area, "Ed")->x1, 10 + r + 1);
    // Without an index the exponent is not pulled back by 1, so the width is simply the sum of the
    // two labels.
    EXPECT_EQ(Layout_Symbol_Exponent(10, 20, "M", "", "2", &on), r + m + 3);
    // aligned symbol: d = w + 3, with index d + f + 6 - 2 (no emphasis)
    Clear_View_Area(area);
    // With w = 12 and h = 14 the total is 33. Horizontal code 1 ends the pair at 100, so M starts
    // at 67 and Ed at 67 + 15 + 1 = 83.
    const int total = (w + 3) + h + 6 - 2;
    EXPECT_EQ(Layout_Aligned_Symbol(100, 50, "M", "Ed", 0, 1, &on), total);
    EXPECT_EQ(labelWithText(area, "M")->x1, 100 - total);
    EXPECT_EQ(labelWithText(area, "M")->y1, 59);
    EXPECT_EQ(labelWithText(area, "Ed")->x1, 100 - total + w + 3 + 1);
}

TEST_F(LayoutTest, TransformMapsWorldPointsAndBack)
{
    // Offset and angle are zero, so only the scale of 2 acts: the line from (1, 1) to (2, 1)
    // arrives as (2, 2) to (4, 2).
    Layout_Set_Transform(0, 0, 0, 2);
    EXPECT_DOUBLE_EQ(Layout_Scale(), 2);
    Layout_Line(1, 1, 2, 1);
    auto lines = items(area, VA_LINE);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->x1, 2);
    EXPECT_EQ(lines[0]->y1, 2);
    EXPECT_EQ(lines[0]->x2, 4);
    EXPECT_EQ(lines[0]->y2, 2);
    // a quarter turn with an offset: u = x - 10, v = y; x' = v, y' = -u
    Layout_Set_Transform(10, 0, M_PI / 2, 1);
    // The conversions work in place. For (0, 0), u is -10 and v is 0, which gives (0, 10) on the
    // screen.
    double x = 0, y = 0;
    Layout_To_Screen(&x, &y);
    // Compared with a tolerance, since the cosine of M_PI / 2 is not exactly zero in a double.
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, 10, 1e-12);
    Layout_From_Screen(&x, &y);
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
    // Offset, turn and scale act together here, so the way back only fits if it undoes all three
    // in the right order.
    Layout_Set_Transform(3, -4, 0.3, 1.5);
    x = 12.5;
    y = -7.25;
    Layout_To_Screen(&x, &y);
    Layout_From_Screen(&x, &y);
    EXPECT_NEAR(x, 12.5, 1e-12);
    EXPECT_NEAR(y, -7.25, 1e-12);
    // A distance depends on the scale alone: the world length of (3, 4) is 5, times 1.5 is 7.5.
    EXPECT_NEAR(Layout_Screen_Distance(0, 0, 3, 4), 7.5, 1e-12);
}

TEST_F(LayoutTest, LineModeZeroKeepsOnlyRectanglesAndDiscs)
{
    // The line mode is shared state and holds for every call until it is set to 1 below.
    Layout_Set_Line_Mode(0);
    const double px[] = {0, 50, 50}, py[] = {0, 0, 40};
    int on = 1;
    Layout_Line(0, 0, 10, 10);
    Layout_Rect_Outline(0, 0, 10, 10);
    Layout_Circle(50, 50, 20);
    Layout_Arc(50, 50, 20, 0, 1);
    Layout_Polygon(3, px, py);
    Layout_Dimension_Line(3, 0, 0, 100, 0, 20);
    Layout_Group_Heading(10, 100, "Wand", &on);
    EXPECT_TRUE(items(area, VA_LINE).empty());
    EXPECT_EQ(Layout_Rect(0, 0, 10, 10), 1);
    EXPECT_EQ(Layout_Disc(50, 50, 5), 1);
    // A disc is put together from rectangles, 16 or 17 at this radius, so together with the plain
    // rectangle the count is well above 10.
    EXPECT_GT(items(area, VA_RECT).size(), 10u);

    Layout_Set_Line_Mode(1);
    Clear_View_Area(area);
    Layout_Circle(50, 50, 20);
    // One line for every 5 degrees: 360 / 5 = 72.
    EXPECT_EQ(items(area, VA_LINE).size(), 72u);
    Clear_View_Area(area);
    Layout_Arc(50, 50, 20, 0, M_PI / 2); // points at 0, 5, ..., 85 degrees
    // 18 points are joined by 17 lines; the end angle of 90 degrees itself is not reached.
    EXPECT_EQ(items(area, VA_LINE).size(), 17u);
    Clear_View_Area(area);
    // Equal start and end angles draw nothing. As the area stays empty, the next count needs no
    // clearing first.
    Layout_Arc(50, 50, 20, 1, 1);
    EXPECT_TRUE(items(area, VA_LINE).empty());
    Layout_Arc(50, 50, 20, 0, 3 * M_PI); // at most a full turn, closed
    EXPECT_EQ(items(area, VA_LINE).size(), 72u);
    Clear_View_Area(area);
    Layout_Polygon(3, px, py);
    // Three points give three lines, the last one leading back to the first point.
    EXPECT_EQ(items(area, VA_LINE).size(), 3u);
}

TEST_F(LayoutTest, DiscStepDependsOnTheRadius)
{
    // the angle runs from 0 below a quarter turn: 16, 32 and 64 steps (one more when the sum of
    // the steps stays just below the quarter turn)
    struct Case {
        double r;
        size_t steps;
    };
    for (const Case &c : {Case{5, 16}, Case{50, 32}, Case{200, 64}}) {
        Clear_View_Area(area);
        Layout_Disc(100, 100, c.r);
        const size_t n = items(area, VA_RECT).size();
        // The step angles are added up in floating point, so the sum may fall just short of the
        // quarter turn and allow one more rectangle; both counts are right.
        EXPECT_TRUE(n == c.steps || n == c.steps + 1) << c.r << ": " << n;
    }
    // the first rectangle spans the vertical diameter
    Clear_View_Area(area);
    Layout_Disc(100, 100, 50);
    // At angle 0 the rectangle runs from y 50 to y 150: the sum is 200 and the difference 100. The
    // absolute value leaves open which end is stored first.
    const View_Area_Item *first = items(area, VA_RECT).front();
    EXPECT_EQ(first->y1 + first->y2, 200);
    EXPECT_EQ(std::abs(first->y2 - first->y1), 100);
}

TEST_F(LayoutTest, DimensionLineBuildsItsThreeLines)
{
    Layout_Set_Transform(0, 0, 0, 2);
    // kind 3: all four values are pixels: the world line runs from (0, 0) to (100, 0)
    Layout_Dimension_Line(3, 0, 0, 200, 0, 20);
    auto lines = items(area, VA_LINE);
    ASSERT_EQ(lines.size(), 3u);
    // Compares the ends in their stored order, so a line drawn the other way round would fail.
    auto same = [](const View_Area_Item *l, int x1, int y1, int x2, int y2) {
        return l->x1 == x1 && l->y1 == y1 && l->x2 == x2 && l->y2 == y2;
    };
    EXPECT_TRUE(same(lines[0], 205, 0, -5, 0));  // dimension line, 5 pixels beyond each end
    EXPECT_TRUE(same(lines[1], 0, 20, 0, -5));   // extension lines
    EXPECT_TRUE(same(lines[2], 200, 20, 200, -5));
    // kind 1 under a turned transform: the x values are pixels, the y values world ones
    Clear_View_Area(area);
    // Once turned, a pixel x depends on world x and world y together, so a mixed pair can only be
    // resolved as a pair. World (40, 10) lies near pixel (41.23, -0.21), and the extension line
    // has to start at (41, 0).
    Layout_Set_Transform(0, 0, 0.25, 1);
    double wx = 40, wy = 10;
    Layout_To_Screen(&wx, &wy);
    Layout_Dimension_Line(1, wx, 10, wx, 10, 0);
    lines = items(area, VA_LINE);
    ASSERT_EQ(lines.size(), 3u);
    double cx = 40, cy = 10; // the extension line of the first point starts on it
    Layout_To_Screen(&cx, &cy);
    EXPECT_EQ(lines[1]->x1, static_cast<int>(std::lround(cx)));
    EXPECT_EQ(lines[1]->y1, static_cast<int>(std::lround(cy)));
}

TEST_F(LayoutTest, EachFilledPolygonPaintsItsOwnPoints)
{
    // Two squares far apart. If the second call overwrote points that the first one still used,
    // the red square would be missing from its place.
    const double ax[] = {10, 60, 60, 10}, ay[] = {10, 10, 60, 60};
    const double bx[] = {200, 260, 260, 200}, by[] = {100, 100, 160, 160};
    // The fill takes the back colour current at the call, so each polygon keeps its own although
    // the setting changes before painting.
    Layout_Set_Back_Color(Nearest_RGB_Color(255, 0, 0));
    Layout_Fill_Polygon(4, ax, ay);
    Layout_Set_Back_Color(Nearest_RGB_Color(0, 0, 255));
    Layout_Fill_Polygon(4, bx, by);
    ASSERT_EQ(items(area, VA_DRAWING).size(), 2u);
    paint();
    const QImage img = grabArea();
    // The first two probes are the middles of the squares; the third lies in the gap between them.
    EXPECT_EQ(QColor(img.pixel(35, 35)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(img.pixel(230, 130)), QColor(0, 0, 255));
    EXPECT_NE(QColor(img.pixel(120, 80)), QColor(255, 0, 0));
    keepPicture(img, "layout_fill.png");
    Clear_View_Area(area); // the points go with the items (checked under ASan)
}

TEST_F(LayoutTest, ValueRasterAndLevelColours)
{
    Value_Raster_Default();
    EXPECT_EQ(Value_Raster_Point(3), 70);
    Set_Value_Raster_Offset(2.5);
    Set_Value_Raster_Step(1.5);
    // Offset plus index times step: 2.5 + 3 * 1.5 = 7, and with -3 it is 2.5 - 4.5 = -2.
    EXPECT_EQ(Value_Raster_Point(3), 7);
    EXPECT_EQ(Value_Raster_Point(-3), -2); // trunc(-2.0)
    // Offset and step are shared state, so the defaults are put back after use.
    Value_Raster_Default();
    Init_Level_Colors();
    // The limit belongs to the upper level: 29.9 is still black, 30 already has the next colour.
    EXPECT_EQ(Level_Color_A(29.9), BLACK_CI);
    EXPECT_EQ(Level_Color_A(30), Nearest_Color_Index(132, 97, 66));
    EXPECT_EQ(Level_Color_A(50), Nearest_Color_Index(64, 128, 192));
    EXPECT_EQ(Level_Color_B(35), Nearest_Color_Index(100, 72, 49));
    // Entry 1 is the one that value 30 reads. This setter returns 1 here, the one for the B
    // colours returns the colour it was given.
    EXPECT_EQ(Set_Level_Color_A(1, RED_CI), 1);
    EXPECT_EQ(Level_Color_A(30), RED_CI);
    EXPECT_EQ(Set_Level_Color_B(5, WHITE_CI), WHITE_CI);
    EXPECT_EQ(Level_Color_B(100), WHITE_CI);
}

TEST_F(LayoutTest, LinkAddsAHotspotOnlyWhileActive)
{
    intptr_t target = 0;
    int on = 1, off = 0;
    // The hotspot covers the label's full width and the ten pixels above its y, here 30 to 40.
    const int w = Layout_Link(20, 40, "Details", 77, &target, &on);
    auto spots = items(area, VA_HOTSPOT);
    ASSERT_EQ(spots.size(), 1u);
    EXPECT_EQ(spots[0]->x1, 20);
    EXPECT_EQ(spots[0]->y1, 30);
    EXPECT_EQ(spots[0]->x2, 20 + w);
    EXPECT_EQ(spots[0]->y2, 40);
    Layout_Link(20, 80, "Details", 78, &target, &off);
    EXPECT_EQ(items(area, VA_HOTSPOT).size(), 1u);
    Update_View_Area(area);
    // Content point (25, 35) lies inside the hotspot; AX1 and AY1 turn it into window coordinates.
    // The pass then writes the link's number 77 to target.
    click(AX1 + 25, AY1 + 35);
    EXPECT_EQ(Edit_View_Area(area), 1);
    EXPECT_EQ(target, 77);
}

TEST_F(LayoutTest, PictureOfALayout)
{
    int on = 1, off = 0;
    int x = 20;
    Layout_Set_Font(0x1000);
    // The returned width moves x on, so the title follows the heading with a gap of 20 whatever
    // the font measures.
    x += Layout_Group_Heading(x, 30, "Bodenschicht", &on) + 20;
    Layout_Title(x, 30, "Titel", &on);
    Layout_Symbol_Exponent(20, 70, "\xC0", "G", "2", &on);
    Layout_Aligned_Symbol(200, 70, "\xBA", "k", 4, 4, &on);
    Layout_Note(20, 100, "Hinweis in kleiner Schrift", &on);
    Layout_Label(20, 130, "inaktiv", &off);
    // The offset is subtracted, so world (0, 0) lands on screen (250, 150), the centre of circle
    // and disc.
    Layout_Set_Transform(-250, -150, 0, 1);
    Layout_Circle(0, 0, 40);
    Layout_Set_Back_Color(Nearest_RGB_Color(0, 160, 192));
    Layout_Disc(0, 0, 20);
    Layout_Dimension_Line(0, -40, 60, 40, 60, 10);
    Update_View_Area(area);
    paint();
    const QImage img = grabArea();
    // Only the keeping of the picture is checked here; positions and colours are not compared.
    EXPECT_TRUE(keepPicture(img, "layout_helpers.png"));
}

} // namespace
