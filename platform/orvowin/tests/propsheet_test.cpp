// Property sheets: definition, title band, the codes Edit_Prop_Sheet returns for scripted clicks
// and keys, moving, frames, nesting and the periodic callback.
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class PropSheetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Init_Prop_Sheets();
        pxResetState();
        KVTClearInput();
        KVTSetIdleScript({});
    }
    void TearDown() override
    {
        KVTSetIdleScript({});
        while (Count_Prop_Sheets() > 0)
            Undefine_Prop_Sheet();
        Set_CallSometimesFunc_to_PS(nullptr);
        KVTClearInput();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void click(int x, int y)
    {
        KVTPostMouse(KVT_LEFT_DOWN, x, y);
        KVTPostMouse(KVT_LEFT_UP, x, y);
    }
    static int visibleSheetWindows()
    {
        int n = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<PxScreenWindow *>(w) && w->isVisible())
                ++n;
        return n;
    }
    static QRgb pixel(int x, int y) { return pxScreenImage().pixel(x, y); }
};

TEST_F(PropSheetTest, MinimalSheetLeavesNoWindow)
{
    const int before = visibleSheetWindows();
    ASSERT_GT(Define_Prop_Sheet(0, 0, 1, 1, 0, 0, nullptr, 20, -2), 0);
    EXPECT_EQ(Activate_Prop_Sheet(), 1);
    EXPECT_EQ(Undefine_Prop_Sheet(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(visibleSheetWindows(), before);
    EXPECT_EQ(Count_Prop_Sheets(), 0);
    // without a sheet every call fails quietly
    EXPECT_EQ(Undefine_Prop_Sheet(), 0);
    EXPECT_EQ(Activate_Prop_Sheet(), 0);
    EXPECT_EQ(Edit_Prop_Sheet(), 0);
    EXPECT_EQ(Add_Single_Button_to_PS(10, 10, 1, 5, "x", nullptr, 0), 0);
}

TEST_F(PropSheetTest, OpensAtItsRectangleWithTitleBand)
{
    const QRgb white = pixel(300, 200);
    ASSERT_GT(Define_Prop_Sheet(100, 100, 420, 400, 1, 0, "Titel", 40, 1), 0);
    ASSERT_EQ(Activate_Prop_Sheet(), 1);
    PxScreenWindow *w = Prop_Sheet_Window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->screenRect(), QRect(QPoint(100, 100), QPoint(420, 400)));
    const QRgb band = pixel(200, 110);
    EXPECT_EQ(pixel(200, 132), band);                // last line of the band
    EXPECT_NE(pixel(200, 133), band);                // the sheet below it
    EXPECT_EQ(pixel(200, 133), QRgb(0xFFF0F0F0));    // sheet colour
    Undefine_Prop_Sheet();
    EXPECT_EQ(pixel(200, 110), white); // the screen under the sheet is back
}

struct CodeCase {
    const char *what;
    int x, y;   // click point (-1: key instead)
    int key;
    int expected;
};

TEST_F(PropSheetTest, ElementEventsReturnTheCallersCodes)
{
    const CodeCase cases[] = {
        {"OK button", 365, 355, 0, 200},
        {"escape area", 150, 300, 0, 2003},
        {"register member", 230, 150, 0, 1001},
        {"click outside", 600, 600, 0, 99},
        {"close box", 403, 116, 0, 100},
        {"Esc", -1, -1, 27, 100},
        {"Enter", -1, -1, 13, 200},
    };
    for (const CodeCase &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GT(Define_Prop_Sheet(100, 100, 420, 400, 1, 0, "Codes", 40, 1), 0);
        const int ok = Add_Single_Button_to_PS(360, 350, 1, 200, nullptr, SYMBOLIC_OK_RASTER, 0);
        ASSERT_GT(ok, 0);
        Add_Escape_Area_to_PS(110, 280, 300, 320, 1, 2003);
        const int reg = Add_Register_to_PS(110, 140, 410, 270, 165);
        Add_Member_to_Register(reg, 111, 200, 1, 1000);
        Add_Member_to_Register(reg, 201, 290, 1, 1001);
        Set_ClickOutsideEvent_to_PS(99);
        Set_Windows_Break_Button(100);
        Set_KeyboardBreakEvent_to_PS(100);
        Set_Windows_OK_Button(200);
        Activate_Prop_Sheet();
        if (c.key)
            KVTPostKey(c.key);
        else
            click(c.x, c.y);
        EXPECT_EQ(Edit_Prop_Sheet(), c.expected);
        Undefine_Prop_Sheet();
    }
}

TEST_F(PropSheetTest, EmptyQueueEndsWithBreakCode)
{
    Define_Prop_Sheet(100, 100, 420, 400, 1, 0, "leer", 40, 1);
    Set_Windows_Break_Button(100);
    Activate_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 100);
}

TEST_F(PropSheetTest, DraggingTheBandMovesTheSheet)
{
    Define_Prop_Sheet(100, 100, 420, 400, 1, 0, "Ziehen", 40, 1);
    Set_Windows_Break_Button(100);
    Set_MoveButton_ReturnCode(77);
    const int esc = Add_Escape_Area_to_PS(150, 300, 200, 350, 1, 5);
    Activate_Prop_Sheet();
    int dx = -1, dy = -1;
    Prop_Sheet_Displacement(&dx, &dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
    const QRgb band = pixel(200, 110);
    KVTPostMouse(KVT_LEFT_DOWN, 200, 115);
    KVTPostMouse(KVT_MOVE, 208, 110);
    KVTPostMouse(KVT_MOVE, 215, 108);
    KVTPostMouse(KVT_LEFT_UP, 215, 108);
    EXPECT_EQ(Edit_Prop_Sheet(), 77);
    EXPECT_EQ(dx, 15); // the bound ints follow
    EXPECT_EQ(dy, -7);
    int ix = 0, iy = 0;
    Inquire_Prop_Sheet_Displacement(&ix, &iy);
    EXPECT_EQ(ix, 15);
    EXPECT_EQ(iy, -7);
    EXPECT_EQ(Prop_Sheet_Window()->screenRect().topLeft(), QPoint(115, 93));
    EXPECT_EQ(pixel(200 + 15, 110 - 7), band);
    // the elements move along: the escape area is now 15 to the right and 7 up
    click(152 + 15, 302 - 7);
    EXPECT_EQ(Edit_Prop_Sheet(), 5);
    click(152, 347);
    KVTPostKey(27);
    EXPECT_EQ(Edit_Prop_Sheet(), 100); // (152, 347) lies outside the moved area
    EXPECT_EQ(ActivState_of_Button_PS(esc), 1);
}

TEST_F(PropSheetTest, CheckFramesKeepsSizeOnScreen)
{
    struct Case {
        int x1, y1, x2, y2;
        int ex1, ey1;
    } cases[] = {
        {-50, 10, 149, 110, 0, 10},
        {NPIXEL_X - 100, 20, NPIXEL_X + 99, 120, NPIXEL_X - 200, 20},
        {30, NPIXEL_Y - 10, 80, NPIXEL_Y + 40, 30, NPIXEL_Y - 51},
        {10, 10, 60, 60, 10, 10},
    };
    for (const Case &c : cases) {
        int x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
        EXPECT_EQ(x1, c.ex1);
        EXPECT_EQ(y1, c.ey1);
        EXPECT_EQ(x2 - x1, c.x2 - c.x1);
        EXPECT_EQ(y2 - y1, c.y2 - c.y1);
    }
}

TEST_F(PropSheetTest, NestedSheetsTakeInputInTurn)
{
    Define_Prop_Sheet(100, 100, 500, 500, 1, 0, "außen", 40, 1);
    Add_Escape_Area_to_PS(110, 450, 200, 490, 1, 1);
    Activate_Prop_Sheet();
    Define_Prop_Sheet(300, 150, 480, 300, 1, 0, "innen", 40, 1);
    Add_Escape_Area_to_PS(310, 250, 400, 290, 1, 2);
    Set_KeyboardBreakEvent_to_PS(27);
    Activate_Prop_Sheet();
    click(150, 470); // on the outer sheet: not for the inner one
    KVTPostKey(27);
    EXPECT_EQ(Edit_Prop_Sheet(), 27);
    click(320, 260);
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    Undefine_Prop_Sheet();
    EXPECT_EQ(Count_Prop_Sheets(), 1);
    click(150, 470);
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
}

int g_ticks = 0;
void tick() { ++g_ticks; }

TEST_F(PropSheetTest, PeriodicCallbackRunsWhileWaiting)
{
    for (const bool installed : {true, false}) {
        g_ticks = 0;
        Set_CallSometimesFunc_to_PS(installed ? tick : nullptr);
        Define_Prop_Sheet(100, 100, 420, 400, 1, 0, "Warten", 40, 1);
        Add_Escape_Area_to_PS(110, 300, 200, 350, 1, 8);
        Activate_Prop_Sheet();
        QElapsedTimer t;
        t.start();
        KVTSetIdleScript([&t] {
            if (t.elapsed() >= 200) {
                KVTSetIdleScript({});
                click(150, 320);
            }
        });
        EXPECT_EQ(Edit_Prop_Sheet(), 8);
        EXPECT_GE(t.elapsed(), 200);
        if (installed)
            EXPECT_GE(g_ticks, 1);
        else
            EXPECT_EQ(g_ticks, 0);
        Undefine_Prop_Sheet();
    }
}

} // namespace
