// Progress window drawn into the platform's screen image; pixels probed at the rows the layout
// gives.
#include "fixture.h"

#include "platform/orvowin/px/pxgraf.h"
#include "solvex/analysis/progbar.h"
#include "solvex/analysis/progress.h"

#include <QImage>

#include <chrono>

namespace {

QRgb rgb(int r, int g, int b)
{
    return qRgb(r, g, b);
}

QRgb pixel(int x, int y)
{
    return pxScreenImage().pixel(x, y) | 0xff000000u;
}

const QRgb BLACK = qRgb(0, 0, 0);
const QRgb GREY = qRgb(150, 150, 150);
const QRgb BACKGROUND = qRgb(230, 230, 230);

// Some text pixel: dark in all channels (text is drawn antialiased).
bool region_has_dark(int x1, int y1, int x2, int y2)
{
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            const QRgb p = pixel(x, y);
            if (qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100) return true;
        }
    return false;
}

class ProgressTest : public FemTest
{
protected:
    void SetUp() override
    {
        FemTest::SetUp();
        pxResetState();
        Draw_Solver_Window();
    }
};

TEST_F(ProgressTest, CaptionsFramesAndSeparator)
{
    struct P { int x, y; QRgb c; };
    for (const P &p : {P{102, 22, GREY}, P{483, 31, GREY}, P{300, 43, GREY}, P{300, 76, GREY}, P{185, 60, GREY},
                       P{285, 60, GREY}, P{371, 60, GREY}, P{300, 88, GREY}, P{300, 117, GREY}, P{22, 132, BLACK},
                       P{483, 132, BLACK}, P{300, 60, BACKGROUND}, P{300, 133, BACKGROUND}})
        EXPECT_EQ(pixel(p.x, p.y), p.c) << p.x << "," << p.y;

    // Captions: grey shadow at x 22 and black text at x 23, base line at the given row. The window
    // is compared with the two texts drawn there alone.
    struct Caption { int y; const char *text; };
    const Caption captions[] = {{31, "Netzgener."}, {55, "System"}, {97, "Gls.-System"}, {117, "Ergebnisse"},
                                {164, "Speicher"}};
    const QImage window = pxScreenImage().copy(0, 0, 101, 190);
    pxFgc(Nearest_RGB_Color(230, 230, 230));
    pxRect(0, 0, 100, 189);
    Pop_RFont(3);
    for (const Caption &c : captions) {
        pxFgc(Nearest_RGB_Color(150, 150, 150));
        pxText(22, c.y, c.text, -1);
        pxFgc(Nearest_RGB_Color(0, 0, 0));
        pxText(23, c.y, c.text, -1);
        EXPECT_TRUE(region_has_dark(23, c.y - 8, 100, c.y)) << c.text;
    }
    Push_RFont();
    pxLine(22, 132, 100, 132);  // the separator's part in the compared area
    EXPECT_EQ(window, pxScreenImage().copy(0, 0, 101, 190));
}

TEST_F(ProgressTest, StageBarFillsInItsShadesWithTheEndMarker)
{
    Set_Solver_Stage(1);
    Set_Stage_Progress(0.5);  // 380 x 0.5 = 190 pixels from x 103
    const QRgb shade[8] = {rgb(32, 96, 192), rgb(0, 127, 207), rgb(113, 175, 229), rgb(166, 202, 240),
                           rgb(113, 175, 229), rgb(0, 127, 207), rgb(32, 96, 192), rgb(32, 64, 128)};
    for (int row = 0; row < 8; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(pixel(103, 23 + row), shade[row]);
        EXPECT_EQ(pixel(292, 23 + row), shade[row]);
        EXPECT_EQ(pixel(293, 23 + row), BLACK);               // end marker
        EXPECT_EQ(pixel(294, 23 + row), rgb(235, 245, 225));  // empty track
    }
    EXPECT_EQ(pixel(200, 22), BLACK);                 // dark frame above
    EXPECT_EQ(pixel(200, 31), rgb(255, 251, 240));    // light frame below
    // Shrinking gives the track back.
    Set_Stage_Progress(0.25);
    EXPECT_EQ(pixel(200, 23), rgb(235, 245, 225));
    EXPECT_EQ(pixel(198, 23), BLACK);  // 380 x 0.25 = 95
}

TEST_F(ProgressTest, StageSwitchPacesTheBar)
{
    using clock = std::chrono::steady_clock;
    const auto t0 = clock::now();
    Set_Solver_Stage(1);
    Set_Stage_Progress(0.25);
    const double quarter = std::chrono::duration<double, std::milli>(clock::now() - t0).count();
    Set_Stage_Progress(1.0);
    const double full = std::chrono::duration<double, std::milli>(clock::now() - t0).count();
    EXPECT_GE(quarter, 100.0);
    EXPECT_GE(full, 400.0);
    EXPECT_EQ(Solver_Stage(), 1);
    EXPECT_EQ(Solver_Stage_Fraction(), 1.0);
}

TEST_F(ProgressTest, FieldTexts)
{
    struct Case { int field, value, font; int x, y; std::string text; bool number; int right; };
    const Case cases[] = {
        {1, 0, 3, 111, 56, "Platte", false, 0},
        {1, 1, 3, 111, 56, "Platte", false, 0},
        {1, 2, 3, 111, 56, "Scheibe", false, 0},
        {3, 4, 3, 221, 70, "Lastf\x84lle", true, 213},
        {6, 1234, 3, 426, 56, "Knoten", true, 418},
        {8, 17, 6, 101, 149, "Bandbreite: 17 Knoten", false, 0},
        {9, 3, 6, 241, 149, "3 Freiwerte/Knoten", false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const QRect area(95, 40, 390, 112);
        pxFgc(Nearest_RGB_Color(230, 230, 230));
        pxRect(area.left(), area.top(), area.right(), area.bottom());
        Show_Solver_Field(c.field, c.value);
        const QImage shown = pxScreenImage().copy(area);

        pxFgc(Nearest_RGB_Color(230, 230, 230));
        pxRect(area.left(), area.top(), area.right(), area.bottom());
        Pop_RFont(c.font);
        pxFgc(Nearest_RGB_Color(0, 0, 0));
        pxText(c.x, c.y, c.text.c_str(), -1);
        if (c.number) {
            const std::string n = std::to_string(c.value);
            pxText(c.right - Text_Width(n.c_str()), c.y, n.c_str(), -1);
        }
        Push_RFont();
        EXPECT_EQ(shown, pxScreenImage().copy(area));
        EXPECT_TRUE(region_has_dark(c.x, c.y - 10, c.x + 60, c.y));
    }
    // Out of range: nothing drawn.
    const QImage before = pxScreenImage().copy(0, 0, 490, 200);
    Show_Solver_Field(1, 3);
    Show_Solver_Field(10, 5);
    EXPECT_EQ(before, pxScreenImage().copy(0, 0, 490, 200));
}

TEST_F(ProgressTest, MemoryScaleStepsOncePerUpdate)
{
    fem_model.booked = 12 * 1048576LL;
    Set_Solver_Stage(1);
    Set_Solver_Stage(2);
    EXPECT_EQ(Memory_Scale_Megabytes(), 5);
    EXPECT_EQ(pixel(102, 26), rgb(0, 120, 0));  // done mark on the net-generation row
    Update_Memory_Bar();
    EXPECT_EQ(Memory_Scale_Megabytes(), 10);
    EXPECT_EQ(pixel(450, 156), rgb(226, 96, 96));  // 12 MB on 10 MB: full
    EXPECT_EQ(pixel(451, 159), BLACK);
    // The labels of the 10 MB scale, 0 2 4 6 8 10, centred under the major ticks 101 + 70 i.
    const QRect strip(95, 178, 366, 13);
    const QImage labels = pxScreenImage().copy(strip);
    pxFgc(Nearest_RGB_Color(230, 230, 230));
    pxRect(95, 178, 460, 190);
    Pop_RFont(6);
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    for (const char *text : {"0", "2", "4", "6", "8", "10"}) {
        const int i = atoi(text) / 2;
        pxText(101 + 70 * i - Text_Width(text) / 2, 188, text, -1);
    }
    Push_RFont();
    EXPECT_EQ(labels, pxScreenImage().copy(strip));
    EXPECT_TRUE(region_has_dark(95, 178, 460, 190));
    Update_Memory_Bar();
    EXPECT_EQ(Memory_Scale_Megabytes(), 20);
    // 0.6 x 348 = 208.8 -> 208 pixels: end marker at 103 + 208.
    EXPECT_EQ(pixel(310, 156), rgb(226, 96, 96));
    EXPECT_EQ(pixel(311, 156), BLACK);
    EXPECT_EQ(pixel(312, 156), rgb(235, 245, 225));
    EXPECT_EQ(pixel(312, 163), rgb(235, 245, 225));
    Update_Memory_Bar();  // below the scale now: no further step
    EXPECT_EQ(Memory_Scale_Megabytes(), 20);
    // Scale ticks: major at 101 + 35 i down to y 177, minor every 7 pixels down to 171.
    EXPECT_EQ(pixel(136, 177), BLACK);
    EXPECT_EQ(pixel(108, 171), GREY);
    EXPECT_EQ(pixel(108, 172), BACKGROUND);
}

TEST_F(ProgressTest, StageFourMarksTheResultsAndDrainsTheMemoryBar)
{
    fem_model.booked = 2 * 1048576LL;
    Set_Solver_Stage(1);
    Set_Solver_Stage(2);
    Set_Stage_Progress(0.1);  // memory bar at 2/5
    EXPECT_EQ(pixel(104, 156), rgb(226, 96, 96));
    Set_Solver_Stage(3);
    EXPECT_EQ(pixel(102, 92), rgb(0, 120, 0));
    Set_Solver_Stage(4);
    // Tick, row 4 (bytes 83 80): x 102, 108, 109, 110.
    EXPECT_EQ(pixel(102, 112), rgb(0, 120, 0));
    EXPECT_EQ(pixel(103, 112), BACKGROUND);
    EXPECT_EQ(pixel(110, 112), rgb(0, 120, 0));
    EXPECT_EQ(pixel(300, 112), BACKGROUND);  // the results bar is gone
    EXPECT_EQ(pixel(104, 156), rgb(235, 245, 225));  // drained
    EXPECT_EQ(pixel(103, 156), BLACK);
}

}  // namespace
