// Dialog sketches: the transform, line widths and styles, points, arrows, dimension texts, fill
// patterns and bit sets, drawn into the screen image.

#include "mutools/mutra.h"
#include "mutools/sketch.h"

#include "platform/orvowin/px/pxgraf.h"
#include "platform/orvowin/tests/lazyapp.h"
#include "testdata/support/keptpictures.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

bool ink(int x, int y)
{
    return qGray(pxScreenImage().pixel(x, y)) < 128;
}

int inkIn(const QRect &r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += ink(x, y);
    return n;
}

class SketchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureTestApplication();
        pxResetState();
        Init_RFont();
        pxFgc(BLACK_CI);
        Set_Sketch_Transform(0, 0, 0, 1, 1);
        Set_Sketch_Line_Width(1);
        Set_Sketch_Line_Style(0);
    }
    void TearDown() override
    {
        Set_Sketch_Transform(0, 0, 0, 1, 1);
        Set_Sketch_Line_Width(1);
        Set_Sketch_Line_Style(0);
        pxResetState();
    }
};

TEST_F(SketchTest, Transform)
{
    double x = 123.4, y = -56.7;
    World_To_Pixel(&x, &y);
    EXPECT_DOUBLE_EQ(x, 123.4);
    EXPECT_DOUBLE_EQ(y, -56.7);
    // 100 pixels a metre, y up, origin at (-2, 3)
    Set_Sketch_Transform(-2, 3, 0, 100, -100);
    x = 0;
    y = 0;
    World_To_Pixel(&x, &y);
    EXPECT_DOUBLE_EQ(x, 200);
    EXPECT_DOUBLE_EQ(y, 300);
    x = 0;
    y = 1;
    World_To_Pixel(&x, &y);
    EXPECT_DOUBLE_EQ(y, 200);  // one metre higher is 100 pixels further up
    // turned by 90 degrees: the world's x axis runs down the screen's -y ... and back again
    Set_Sketch_Transform(1, 2, M_PI / 2, 10, 20);
    x = 1;
    y = 3;
    World_To_Pixel(&x, &y);
    EXPECT_NEAR(x, 10 * 1, 1e-12);   // sx (cos a dx + sin a dy) = 10 (0 + 1)
    EXPECT_NEAR(y, 0, 1e-12);        // sy (-sin a dx + cos a dy) = 20 (0 + 0)
    Pixel_To_World(&x, &y);
    EXPECT_NEAR(x, 1, 1e-12);
    EXPECT_NEAR(y, 3, 1e-12);
    EXPECT_NEAR(Sketch_Pixel_Distance(1, 2, 1, 3), 10, 1e-12);
    double len = 2;
    World_To_Pixel_Opt(&len, nullptr);
    EXPECT_DOUBLE_EQ(len, 20);
    len = 2;
    World_To_Pixel_Opt(nullptr, &len);
    EXPECT_DOUBLE_EQ(len, 40);
}

TEST_F(SketchTest, LineWidthsAndPoints)
{
    Set_Sketch_Line_Width(0);
    Sketch_Line(100, 100, 200, 100);
    EXPECT_EQ(inkIn(QRect(90, 90, 120, 20)), 0);
    Sketch_Point(150, 150);  // a point still draws its dot
    EXPECT_TRUE(ink(150, 150));
    EXPECT_EQ(inkIn(QRect(140, 140, 20, 20)), 1);

    Set_Sketch_Line_Width(1);
    Sketch_Line(100, 200, 200, 200);
    EXPECT_EQ(inkIn(QRect(100, 199, 101, 3)), 101);

    // width 3 with a dotted style: three parallel one-pixel strokes at y - 1 .. y + 1
    Set_Sketch_Line_Width(3);
    Set_Sketch_Line_Style(1);
    Sketch_Line(100, 300, 200, 300);
    for (int y : {299, 300, 301}) {
        const int n = inkIn(QRect(100, y, 101, 1));
        EXPECT_GT(n, 20) << y;
        EXPECT_LT(n, 90) << y;  // dotted
        // every stroke starts its pattern anew: the same pixels in each row
        for (int x = 100; x <= 200; ++x)
            EXPECT_EQ(ink(x, y), ink(x, 300)) << x;
    }
    EXPECT_EQ(inkIn(QRect(100, 302, 101, 1)), 0);
    EXPECT_EQ(inkIn(QRect(100, 298, 101, 1)), 0);
    // a steep line shifts its strokes sideways
    Set_Sketch_Line_Width(2);
    Sketch_Line(400, 100, 400, 200);
    EXPECT_GT(inkIn(QRect(401, 100, 1, 101)), 20);
    EXPECT_EQ(inkIn(QRect(399, 100, 1, 101)), 0);

    // wide points: a filled disc of radius 3
    Set_Sketch_Line_Style(0);
    Set_Sketch_Line_Width(6);
    Sketch_Point(500, 500);
    EXPECT_TRUE(ink(502, 500));
    EXPECT_TRUE(ink(500, 498));
    EXPECT_FALSE(ink(505, 500));
}

TEST_F(SketchTest, ShortArrowsGetAHeadAsLongAsThemselves)
{
    // 10 pixels long, head length 20 and width 8: the head spans the whole arrow
    Sketch_Arrow(100, 100, 110, 100, 20, 8, 1);
    EXPECT_TRUE(ink(102, 102));
    EXPECT_TRUE(ink(102, 98));
    EXPECT_FALSE(ink(102, 106));
    // head length 5: the head starts halfway
    Sketch_Arrow(100, 200, 110, 200, 5, 8, 1);
    EXPECT_FALSE(ink(102, 202));
    EXPECT_TRUE(ink(102, 200));  // the shaft
    EXPECT_TRUE(ink(107, 201));
    // the head is at most as wide as it is long: 5 wide, corners (105, 297.5) and (105, 302.5)
    EXPECT_TRUE(ink(105, 198));
    EXPECT_TRUE(ink(106, 201));
    // an open head: two lines from the tip to the corners, nothing between them
    Sketch_Arrow(100, 300, 110, 300, 5, 8, 0);
    EXPECT_TRUE(ink(105, 298));
    EXPECT_TRUE(ink(105, 303));
    EXPECT_FALSE(ink(106, 301));
}

TEST_F(SketchTest, DimensionTexts)
{
    struct Case {
        double length;
        const char *text, *raised;
    } cases[] = {
        {0.625, "62", "5"}, {2.004, "2.00", "5"}, {2.008, "2.01", ""}, {0.628, "63", ""},
        {0.62, "62", ""},   {0.5, "50", ""},      {1.0, "1.00", ""},   {0.0094, "", ""}, {0.0099, "1", ""},
        {0.0125, "1", "5"}, {3.9976, "4.00", ""},
    };
    for (const Case &c : cases) {
        char text[32], raised[8];
        const int drawn = Sketch_Dimension_Texts(c.length, text, raised);
        EXPECT_EQ(drawn, c.text[0] ? 1 : 0) << c.length;
        EXPECT_STREQ(text, c.text) << c.length;
        EXPECT_STREQ(raised, c.raised) << c.length;
    }
    // below 0.01 nothing is drawn
    const QImage before = pxScreenImage().copy(0, 0, 400, 400);
    Set_Sketch_Transform(0, 0, 0, 100, -100);
    Sketch_Dimension_Value(2, 1, -1, 1.009, -1, 10);
    EXPECT_EQ(pxScreenImage().copy(0, 0, 400, 400), before);
    Sketch_Dimension_Value(2, 1, -1, 1.625, -1, 10);
    EXPECT_NE(pxScreenImage().copy(0, 0, 400, 400), before);
}

TEST_F(SketchTest, PatternsAndBitSets)
{
    const unsigned short *p1 = Sketch_Fill_Pattern(1), *p2 = Sketch_Fill_Pattern(2),
                         *p3 = Sketch_Fill_Pattern(3);
    const unsigned short four[4] = {0x0810, 0x0660, 0x9189, 0x6006};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(p1[i], i % 2 == 0 ? 0x5555 : 0);
        EXPECT_EQ(p2[i], four[i % 4]);
        EXPECT_EQ(p3[i], 0x1111);
    }
    EXPECT_EQ(Sketch_Fill_Pattern(4), nullptr);

    BIT_SET set;
    Init_Bit_Set(&set, 17, 42);
    EXPECT_EQ(set.bits, 17);
    EXPECT_EQ(set.tag, 42);
    EXPECT_EQ(set.used, 0);
    ASSERT_NE(set.bytes, nullptr);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(set.bytes[i], 0);
    Safe_Free(&set.bytes);
}

TEST_F(SketchTest, APictureOfASketch)
{
    // a wall 2.625 m long and 0.3 m thick at 100 pixels a metre, y up
    pxFgc(WHITE_CI);
    pxRect(100, 100, 500, 400);
    pxFgc(BLACK_CI);
    Set_Sketch_Transform(-1.5, 3.5, 0, 100, -100);
    Set_Sketch_Line_Width(2);
    Sketch_Rect(0, 0, 2.625, 0.3);
    Set_Fill_Pattern_2();
    Sketch_Band(0, 0.15, 2.625, 0.15, 0.3, Sketch_Fill_Pattern(1));
    Set_Sketch_Line_Width(1);
    Sketch_Dimension_Value(2, 0, -0.4, 2.625, -0.4, 20);
    Sketch_Dimension_Value(2, -0.4, 0.3, -0.4, 0, 20);
    Sketch_Arrow(1, 1.5, 1, 0.35, 0.2, 0.1, 1);
    Sketch_Text_Plain(1.05, 1.3, "q", 0x1000);
    Sketch_Circle(2, 1.2, 0.3);
    Sketch_Filled_Circle(2, 1.2, 0.05);
    Sketch_Axes(0.2, 1.0, "x", "y", 40, 40, 0, 100);
    keepPicture(pxScreenImage().copy(100, 100, 400, 300), "sketch.png");
    // the sheet background clears a part
    Sketch_Clear_Rect(1.7, 0.9, 2.3, 1.5);
    EXPECT_EQ(inkIn(QRect(330, 130, 20, 20)), 0);
    EXPECT_EQ(pxQFgc(), BLACK_CI);
}

} // namespace
