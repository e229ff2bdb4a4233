// Progress bars, sand clock, zoom settings, waiting symbol and picture box.
#include "mutools/progressbar.h"

#include "mutools/tests/sheettestsupport.h"

#include "platform/orvowin/process.h"
#include "testdata/support/keptpictures.h"

using namespace sheettest;

namespace {

QRgb rgbOf(int colour)
{
    int r, g, b;
    pxQCR(colour, &r, &g, &b);
    return qRgb(r, g, b);
}

QRgb screenAt(int x, int y)
{
    return pxScreenImage().pixel(x, y) & 0xFFFFFF;
}

QRgb rgb(int r, int g, int b)
{
    return rgbOf(Nearest_Color_Index(r, g, b)) & 0xFFFFFF;
}

class ProgressTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureTestApplication();
        pxResetState();
        KVTClearInput();
        KVTScriptClear();
        Set_Picture_Path(KOLPS_SOURCE_DIR "/data");
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxFgc(Nearest_Color_Index(200, 10, 10));
        pxRect(0, 0, 600, 400);
    }
    void TearDown() override
    {
        for (int k = 0; k < PROGRESS_BAR_SLOTS; ++k)
            Close_Progress_Bar(k);
        Stop_Wait_Animation();
        KVTSetIdleScript({});
    }
};

TEST_F(ProgressTest, SlotsAndLimits)
{
    for (int k = 0; k < PROGRESS_BAR_SLOTS; ++k)
        EXPECT_EQ(Open_Progress_Bar(20, 20 + 20 * k, 100, 0), k);
    EXPECT_EQ(Open_Progress_Bar(20, 200, 100, 0), -1);
    Set_Progress_Bar(0, 1.5);
    EXPECT_EQ(Progress_Bar_Length(0), 100);
    Set_Progress_Bar(0, -0.2);
    EXPECT_EQ(Progress_Bar_Length(0), 0);
    Set_Progress_Bar(7, 0.5);   // ignored
    Set_Progress_Bar(-1, 0.5);  // ignored
    Close_Progress_Bar(2);
    EXPECT_EQ(Progress_Bar_Length(2), -1);
    Set_Progress_Bar(2, 0.5);   // a free slot: ignored
    EXPECT_EQ(Open_Progress_Bar(20, 200, 100, 0), 2);
}

TEST_F(ProgressTest, GrowingAndShrinkingDrawsRowsEmptyPartAndEndLine)
{
    const int x = 40, y = 50;
    const int slot = Open_Progress_Bar(x, y, 100, 0);
    // the empty bar and its borders
    EXPECT_EQ(screenAt(x + 50, y + 3), rgb(235, 245, 225));
    EXPECT_EQ(screenAt(x + 50, y - 1), rgb(0, 0, 0));
    EXPECT_EQ(screenAt(x - 1, y + 3), rgb(0, 0, 0));
    EXPECT_EQ(screenAt(x + 50, y + 8), rgb(255, 251, 240));
    EXPECT_EQ(screenAt(x + 101, y + 3), rgb(255, 251, 240));

    Set_Progress_Bar(slot, 0.8);
    EXPECT_EQ(Progress_Bar_Length(slot), 80);
    EXPECT_EQ(screenAt(x + 50, y + 0), rgb(32, 96, 192));
    EXPECT_EQ(screenAt(x + 50, y + 3), rgb(166, 202, 240));
    EXPECT_EQ(screenAt(x + 50, y + 7), rgb(32, 64, 128));
    EXPECT_EQ(screenAt(x + 80, y + 3), rgb(0, 0, 0));
    EXPECT_EQ(screenAt(x + 81, y + 3), rgb(235, 245, 225));

    Set_Progress_Bar(slot, 0.3);
    EXPECT_EQ(Progress_Bar_Length(slot), 30);
    EXPECT_EQ(screenAt(x + 30, y + 3), rgb(0, 0, 0));      // the end line at 30 %
    for (int px : {31, 50, 79, 80})
        EXPECT_EQ(screenAt(x + px, y + 3), rgb(235, 245, 225)) << px;
    EXPECT_EQ(screenAt(x + 29, y + 3), rgb(166, 202, 240));

    Close_Progress_Bar(slot);
    EXPECT_EQ(screenAt(x + 50, y + 3), rgbOf(GetKVTColor(-1)) & 0xFFFFFF);
}

TEST_F(ProgressTest, FramedBarRestoresTheScreen)
{
    const QImage before = pxScreenImage().copy(0, 0, 300, 120);
    const int slot = Open_Progress_Bar(50, 40, 150, 1);
    Set_Progress_Bar(slot, 0.5);
    pxFlsh();
    keepPicture(pxScreenImage().copy(30, 20, 200, 60), "progressbar.png");
    EXPECT_NE(pxScreenImage().copy(0, 0, 300, 120), before);
    Close_Progress_Bar(slot);
    EXPECT_EQ(pxScreenImage().copy(0, 0, 300, 120), before);
}

TEST_F(ProgressTest, SandClockTimeoutAndZoomSettings)
{
    Init_Sand_Clock(100, 100, Nearest_Color_Index(255, 255, 255));
    EXPECT_EQ(Step_Sand_Clock(), 1);
    EXPECT_EQ(Step_Sand_Clock(), 0);  // within 50 ms: nothing drawn
    KVTSleep(60);
    EXPECT_EQ(Step_Sand_Clock(), 1);

    Set_Timeout(0.05);
    EXPECT_EQ(Timeout_Reached(), 0);
    KVTSleep(60);
    EXPECT_EQ(Timeout_Reached(), 1);

    Set_Zoom_Animation(3, 1);
    int steps, delay;
    Zoom_Animation_Settings(&steps, &delay);
    EXPECT_EQ(steps, 3);
    Set_Zoom_Animation(-1, 0);
    Zoom_Animation_Settings(&steps, &delay);
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(delay, 15);
    // exclusive-or drawing: every rectangle drawn is erased again
    const QImage before = pxScreenImage().copy(0, 0, 400, 300);
    Set_Zoom_Animation(4, 1);
    Animate_Zoom_Rectangle(10, 10, 20, 20, 100, 100, 300, 250);
    EXPECT_EQ(pxScreenImage().copy(0, 0, 400, 300), before);
    Set_Zoom_Animation(-1, 0);
}

TEST_F(ProgressTest, WaitingSymbolRunsOnTheTimerAndRestoresTheScreen)
{
    const int cx = NPIXEL_X / 2 - 41, cy = NPIXEL_Y / 2 - 41;
    const QImage before = pxScreenImage().copy(cx, cy, 84, 84);
    Start_Wait_Animation(-1, 100);
    int x, y, frame;
    Wait_Animation_State(&x, &y, &frame);
    EXPECT_EQ(x, cx);
    EXPECT_EQ(y, cy);
    EXPECT_EQ(frame, 0);
    EXPECT_NE(pxScreenImage().copy(cx, cy, 84, 84), before);
    KVTSleep(350);
    Wait_Animation_State(&x, &y, &frame);
    EXPECT_GE(frame, 2);
    keepPicture(pxScreenImage().copy(cx - 10, cy - 10, 104, 104), "waitsymbol.png");
    Stop_Wait_Animation();
    EXPECT_EQ(Wait_Animation_Running(), 0);
    EXPECT_EQ(pxScreenImage().copy(cx, cy, 84, 84), before);
    KVTSleep(150);  // the timer is stopped: nothing is drawn any more
    EXPECT_EQ(pxScreenImage().copy(cx, cy, 84, 84), before);
}

TEST_F(ProgressTest, PictureBoxClosesOnOk)
{
    const int w = 61, h = 65;
    const int y1 = NPIXEL_Y / 2 - (h + 66) / 2;
    int step = 0;
    KVTSetIdleScript([&step, y1, h] {
        if (step++ == 0) {
            const int x1 = NPIXEL_X / 2 - (61 + 4) / 2;
            keepPicture(pxScreenImage().copy(x1, y1, 65, h + 66), "picturebox.png");
            click(NPIXEL_X / 2 - 18 + 10, y1 + h + 37 + 5);
        }
    });
    Show_Picture_Box("Bild", "UComment.bmp", w, h);
    EXPECT_EQ(Count_Prop_Sheets(), 0);
    EXPECT_GE(step, 1);
}

} // namespace
