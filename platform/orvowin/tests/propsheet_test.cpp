// Property sheets: definition, title band, the codes Edit_Prop_Sheet returns for scripted clicks
// and keys, moving, frames, nesting and the periodic callback.
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"
#include "testdata/support/sheetsteps.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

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

// A window manager keeps a dialog above the window it is transient for, also when the user
// clicks that window. Each sheet window is such a dialog over the sheet below it, and the first
// one over the window it was opened from: a click on the waiting sheet below (or on the main
// window) no longer raises it over the current sheet, whose controls it then covered.
TEST_F(PropSheetTest, EachSheetStaysAboveTheWindowBelowIt)
{
    QWidget main;
    main.show();
    QApplication::setActiveWindow(&main);
    ASSERT_EQ(QApplication::activeWindow(), &main);
    Define_Prop_Sheet(100, 100, 500, 500, 1, 0, "außen", 40, 1);
    Activate_Prop_Sheet();
    PxScreenWindow *outer = Prop_Sheet_Window();
    Define_Prop_Sheet(300, 150, 480, 300, 1, 0, "innen", 40, 1);
    Activate_Prop_Sheet();
    PxScreenWindow *inner = Prop_Sheet_Window();
    ASSERT_TRUE(outer && inner && outer->windowHandle() && inner->windowHandle());
    // Qt's X11 platform marks a window transient for another only when it is a dialog.
    for (PxScreenWindow *w : {outer, inner}) {
        EXPECT_EQ(w->windowType(), Qt::Dialog);
        EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    }
    EXPECT_EQ(inner->windowHandle()->transientParent(), outer->windowHandle());
    EXPECT_EQ(outer->windowHandle()->transientParent(), main.windowHandle());
    EXPECT_EQ(inner->screenRect(), QRect(QPoint(300, 150), QPoint(480, 300)));
    Undefine_Prop_Sheet();
    Undefine_Prop_Sheet();
    QApplication::setActiveWindow(nullptr);
}

// Edit_Prop_Sheet with one step run at each turn of its wait (the next waits get Esc).
int editWithSteps(const std::vector<std::function<void()>> &steps)
{
    int code = -1;
    runDialog(steps, [&code] { code = Edit_Prop_Sheet(); });
    return code;
}

// While sheets wait, the window they were opened from takes neither clicks nor keys through the
// window system: its commands would run inside the wait and change or free what the sheets hold.
// A click on the sheet below the current one still reaches the current sheet (a popup closes on
// it), and the window takes input again once the sheets are gone.
TEST_F(PropSheetTest, WhileSheetsWaitTheWindowBelowTakesNoInput)
{
    QWidget main;
    main.setGeometry(600, 600, 300, 120);
    auto *command = new QPushButton(QStringLiteral("Befehl"), &main);
    command->setGeometry(10, 10, 100, 30);
    command->setFocusPolicy(Qt::NoFocus);
    auto *field = new QLineEdit(&main);
    field->setGeometry(10, 50, 100, 30);
    int ran = 0;
    QObject::connect(command, &QPushButton::clicked, [&ran] { ++ran; });
    main.show();
    QApplication::setActiveWindow(&main);
    field->setFocus();
    const auto clickCommand = [&] {
        QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, command->geometry().center());
    };
    const auto type = [&] { QTest::keyClick(main.windowHandle(), Qt::Key_X); };
    clickCommand();
    type();
    ASSERT_EQ(ran, 1);
    ASSERT_EQ(field->text(), QStringLiteral("x"));

    Define_Prop_Sheet(100, 100, 500, 500, 1, 0, "Verwaltung", 40, 1);
    Set_KeyboardBreakEvent_to_PS(100);
    Activate_Prop_Sheet();
    PxScreenWindow *below = Prop_Sheet_Window();
    ASSERT_TRUE(below && below->windowHandle());
    Define_Prop_Sheet(300, 150, 480, 300, 0, 0, "", 10, 1);
    Set_ClickOutsideEvent_to_PS(99);
    Set_KeyboardBreakEvent_to_PS(98);
    Activate_Prop_Sheet();
    const auto clickBelow = [&] {
        // screen (120, 400): on the sheet below, outside the popup
        QTest::mouseClick(below->windowHandle(), Qt::LeftButton, {}, QPoint(20, 300));
    };
    EXPECT_EQ(editWithSteps({clickCommand, type, clickBelow}), 99);
    Undefine_Prop_Sheet();
    EXPECT_EQ(editWithSteps({clickCommand, type}), 100);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(field->text(), QStringLiteral("x"));
    Undefine_Prop_Sheet();
    clickCommand();
    type();
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(field->text(), QStringLiteral("xx"));
    QApplication::setActiveWindow(nullptr);
}

// A sheet left between definition and removal (a return, an exception) holds the window below
// no longer: the scope removes it, and a sheet whose window no longer shows blocks nothing. A
// close request of the blocked window brings the waiting sheet to the front.
TEST_F(PropSheetTest, SheetsLeftByReturnOrExceptionLeaveTheWindowBelowFree)
{
    QWidget main;
    main.setGeometry(600, 600, 300, 120);
    auto *command = new QPushButton(QStringLiteral("Befehl"), &main);
    command->setGeometry(10, 10, 100, 30);
    int ran = 0;
    QObject::connect(command, &QPushButton::clicked, [&ran] { ++ran; });
    main.show();
    QApplication::setActiveWindow(&main);
    const auto clickCommand = [&] {
        QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, command->geometry().center());
        QCoreApplication::processEvents();
    };
    const auto openSheet = [] {
        ScopedPropSheet sheet(100, 100, 500, 500, 1, 0, "Verwaltung", 40, 1);
        Activate_Prop_Sheet();
        return sheet.sheetNumber();
    };
    // An early return: the sheet goes with its scope.
    EXPECT_EQ(openSheet(), 1);
    EXPECT_EQ(Count_Prop_Sheets(), 0);
    clickCommand();
    EXPECT_EQ(ran, 1);
    // An exception: the sheet and a popup left above it go.
    try {
        ScopedPropSheet sheet(100, 100, 500, 500, 1, 0, "Verwaltung", 40, 1);
        Activate_Prop_Sheet();
        Define_Prop_Sheet(300, 150, 480, 300, 0, 0, "", 10, 1);
        Activate_Prop_Sheet();
        clickCommand();
        EXPECT_EQ(ran, 1); // blocked while the sheets wait
        throw std::runtime_error("abgebrochen");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(Count_Prop_Sheets(), 0);
    EXPECT_EQ(visibleSheetWindows(), 0);
    clickCommand();
    EXPECT_EQ(ran, 2);
    // A sheet removed by hand inside the scope is not removed twice: the one below stays.
    Define_Prop_Sheet(100, 100, 500, 500, 1, 0, "Unten", 40, 1);
    {
        ScopedPropSheet sheet(300, 150, 480, 300, 0, 0, "", 10, 1);
        Undefine_Prop_Sheet();
        sheet.undefine();
    }
    EXPECT_EQ(Count_Prop_Sheets(), 1);
    Undefine_Prop_Sheet();

    // A sheet left on the stack: while its window shows, the close request of the window below
    // is refused and the sheet comes forward; once its window no longer shows, nothing is
    // blocked.
    Define_Prop_Sheet(100, 100, 500, 500, 1, 0, "Verwaltung", 40, 1);
    Activate_Prop_Sheet();
    PxScreenWindow *sheet = Prop_Sheet_Window();
    ASSERT_TRUE(sheet);
    QApplication::setActiveWindow(&main);
    main.windowHandle()->close(); // the window system's close box
    QCoreApplication::processEvents();
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(QApplication::activeWindow(), sheet);
    clickCommand();
    EXPECT_EQ(ran, 2);
    sheet->hide();
    clickCommand();
    EXPECT_EQ(ran, 3);
    main.windowHandle()->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(main.isVisible());
    QApplication::setActiveWindow(nullptr);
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

int g_always = 0;
void always() { ++g_always; }

TEST_F(PropSheetTest, MoveOverEscapeAreaAndCallAlwaysFunction)
{
    Define_Call_Allways_Function(always);
    for (const int on : {1, 0}) {
        SCOPED_TRACE(on);
        g_always = 0;
        Activate_Call_Allways_Function(on);
        Define_Prop_Sheet(100, 100, 420, 400, 1, 0, "Bewegung", 40, 1);
        const int quiet = Add_Escape_Area_to_PS(110, 150, 200, 200, 1, 2000);
        const int moving = Add_Escape_Area_to_PS(110, 250, 200, 300, 1, 2001);
        EXPECT_EQ(Set_Escape_Area_to_MouseMoveEvent(moving, 1), 1);
        EXPECT_EQ(Set_Escape_Area_to_MouseMoveEvent(-5, 1), 0);
        Activate_Prop_Sheet();
        KVTPostMouse(KVT_MOVE, 150, 170); // over the quiet area: no event
        KVTPostMouse(KVT_LEFT_DOWN, 300, 350);
        KVTPostMouse(KVT_MOVE, 150, 270);
        EXPECT_EQ(Edit_Prop_Sheet(), 2001);
        if (on)
            EXPECT_GE(g_always, 1);
        else
            EXPECT_EQ(g_always, 0);
        EXPECT_GT(quiet, 0);
        Undefine_Prop_Sheet();
    }
    Define_Call_Allways_Function(nullptr);
    Activate_Call_Allways_Function(0);
}

TEST_F(PropSheetTest, WindowCloseGivesBreakCode)
{
    Define_Prop_Sheet(100, 100, 420, 400, 1, 0, "Schließen", 40, 1);
    Set_Windows_Break_Button(100);
    Activate_Prop_Sheet();
    PxScreenWindow *w = Prop_Sheet_Window();
    w->close(); // the window system's close box
    EXPECT_TRUE(w->isVisible()); // the sheet decides
    KVTSetIdleScript([] {}); // a user could still act: the close request must end the wait
    EXPECT_EQ(Edit_Prop_Sheet(), 100);
}

TEST_F(PropSheetTest, TabMovesFocusAndSpaceOrEnterPress)
{
    Define_Prop_Sheet(100, 100, 420, 400, 1, 0, "Tasten", 40, 1);
    const int b1 = Add_Single_Button_to_PS(120, 300, 1, 1, "eins", nullptr, 0);
    Add_Single_Button_to_PS(200, 300, -1, 2, "grau", nullptr, 0); // greyed: no focus
    const int b3 = Add_Single_Button_to_PS(280, 300, 1, 3, "drei", nullptr, 0);
    Activate_Prop_Sheet();
    KVTPostKey(9);
    KVTPostKey(' ');
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    KVTPostKey(9);
    KVTPostKey(13); // no OK code: Enter presses the focused button
    EXPECT_EQ(Edit_Prop_Sheet(), 3);
    KVTPostKey(271); // Shift+Tab goes back
    KVTPostKey(13);
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    EXPECT_GT(b1 + b3, 0);
    // Tab into a number field, Space opens its editor
    double v = 1;
    Add_Float_to_PS(120, 200, 6, "%.1f", 1, 9, &v);
    for (int key : {9, 9, int(' '), int('5'), 13})
        KVTPostKey(key);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
    EXPECT_DOUBLE_EQ(v, 5);
    // a key left in the key buffer by a caller's wait is the sheet's next event
    KVTPostKey(27);
    KVTPostMouse(KVT_LEFT_DOWN, 10, 10);
    GetKVTMessage(KVT_LEFT_DOWN, nullptr); // passes over the Esc event, the key stays waiting
    Set_KeyboardBreakEvent_to_PS(27);
    EXPECT_EQ(Edit_Prop_Sheet(), 27);
}

TEST_F(PropSheetTest, ButtonHelpersAndNoFrameSheet)
{
    pxBgc(RED_CI);
    pxCls();
    Set_NoFrameFlag_to_Next_PropSheet();
    ASSERT_GT(Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 100, 1), 0);
    const int b = Add_Single_Button_to_PS(400, 400, 1, 5, nullptr, nullptr, 0);
    ASSERT_GT(b, 0);
    Activate_Prop_Sheet();
    EXPECT_EQ(pixel(5, 5), QColor(255, 0, 0).rgb()); // no band, no border: the screen stays
    EXPECT_EQ(pixel(NPIXEL_X / 2, 10), QColor(255, 0, 0).rgb());
    pxFgc(BLACK_CI);
    pxRect(400, 400, 403, 403);
    EXPECT_EQ(Reset_Button_Frame(b), 1);
    EXPECT_EQ(Change_Action_State_PS(b, 0), 1);
    EXPECT_EQ(Snap_Colored_Layout_of_Single_Button(b), 1);
    auto *button = qobject_cast<QAbstractButton *>(Prop_Sheet_Control_Widget(b));
    ASSERT_NE(button, nullptr);
    const QImage face = button->icon().pixmap(button->iconSize()).toImage();
    EXPECT_EQ(face.pixel(1, 1), QColor(0, 0, 0).rgb());
    EXPECT_EQ(face.pixel(5, 5), QColor(255, 0, 0).rgb());
    EXPECT_EQ(Move_Mouse_Cursor_to_Button_of_PS(b), 1);
    EXPECT_EQ(QPoint(M_XPOS, M_YPOS), button->geometry().center()); // the sheet lies at (0, 0)
    EXPECT_EQ(Change_Activity_PS(b, -3), 1); // -3 hides
    EXPECT_FALSE(button->isVisible());
}

TEST_F(PropSheetTest, ScreenBaseLimitsFrames)
{
    Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
    int x1 = NPIXEL_X - 50, y1 = 0, x2 = NPIXEL_X + 49, y2 = 99;
    EXPECT_EQ(Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2), 1);
    EXPECT_EQ(x2, NPIXEL_X - 10);
    EXPECT_EQ(y1, 2);
    EXPECT_EQ(x2 - x1, 99);
    Set_Prop_Sheet_Screen_Base(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    // the size of the next sheet only
    KVTSetMinMaxSize(200, 100, 300, 150);
    Define_Prop_Sheet(10, 10, 509, 59, 1, 0, "klein", 20, 1);
    EXPECT_EQ(Prop_Sheet_Window()->screenRect(), QRect(10, 10, 300, 100));
    Define_Prop_Sheet(10, 10, 509, 59, 1, 0, "wie gegeben", 20, 1);
    EXPECT_EQ(Prop_Sheet_Window()->screenRect(), QRect(10, 10, 500, 50));
}

TEST_F(PropSheetTest, BadHandlesAndNoSheetAreRefused)
{
    int ix = 5, iy = 5;
    Inquire_Prop_Sheet_Displacement(&ix, &iy);
    EXPECT_EQ(ix, 0);
    Draw_Funny_Text_to_PS(10, 10, "nichts", 4096, 2); // no sheet: nothing drawn
    Draw_Funny_Area_to_PS(3, 10, 10, 50, 50, 1);
    EXPECT_EQ(pixel(10, 10), QColor(255, 255, 255).rgb());
    EXPECT_EQ(Add_Escape_Area_to_PS(0, 0, 10, 10, 1, 1), 0);
    Define_Prop_Sheet(100, 100, 420, 400, 1, 0, "Fehler", 40, 1);
    for (int h : {-1, 0, 123456}) {
        SCOPED_TRACE(h);
        EXPECT_EQ(Change_Activity_PS(h, 1), 0);
        EXPECT_EQ(ActivState_of_Button_PS(h), 0);
        EXPECT_EQ(Set_Comment_to_Button_PS(h, "x"), 0);
        EXPECT_EQ(Add_Member_to_Register(h, 0, 10, 1, 1000), 0);
        EXPECT_EQ(Add_VSlider_to_Scrollable_Area(h, 5, 10, -1, 0), 0);
        EXPECT_EQ(Inquire_Scrollable_Area_PS(h, &ix, &iy), 0);
        EXPECT_EQ(Resize_Origin_of_Scrollable_Area_PS(h, 10, 10), 0);
        EXPECT_EQ(Add_SingleStep_to_Float(h, 1, 0, 1), 0);
        EXPECT_EQ(Stringlist_of_PS(h), nullptr);
        EXPECT_EQ(Move_Mouse_Cursor_to_Button_of_PS(h), 0);
    }
    // drawing beyond the sheet is cut at its edge
    Draw_Funny_Area_to_PS(3, 300, 300, 600, 600, 1);
    EXPECT_EQ(pixel(420, 350), QRgb(0xFFF0F0F0)); // filled up to the sheet's last column
    EXPECT_EQ(pixel(500, 500), QColor(255, 255, 255).rgb());
    EXPECT_EQ(pixel(421, 350), QColor(255, 255, 255).rgb());
    const int reg = Add_Register_to_PS(110, 140, 410, 300, 170);
    const int other = Add_Register_to_PS(110, 310, 410, 390, 330);
    const int m = Add_Member_to_Register(other, 111, 200, 1, 1000);
    EXPECT_EQ(Set_Selected_Register_Member(reg, m), 0); // a member of another register
    EXPECT_EQ(Add_Float_to_PS(110, 110, 5, "%f", 1, 1, nullptr), 0);
    EXPECT_EQ(Add_Text_to_PS(110, 110, 5, 1, 1, nullptr), 0);
    EXPECT_EQ(Short_Edit_Float(10, 10, "%f", nullptr), 0);
    EXPECT_EQ(Short_Edit_Text(10, 10, nullptr, 5, 0), 0);
}

} // namespace
