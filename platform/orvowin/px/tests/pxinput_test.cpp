// Input of the pixel layer: scripted and Qt key and mouse events through the key buffer and
// GetKVTMessage, the maker's key codes, time-outs, the wheel, the mouse helpers; the graphics
// window showing the screen image and calling the close function.
#include "platform/orvowin/px/pxgraf.h"
#include "testdata/support/tempdir.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

class PxInput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Exit_Grafik_Mode();
        QCoreApplication::processEvents(); // deferred deletes of earlier windows
        pxResetState();
        KVTClearInput();
        KVTSetIdleScript({});
        KVTSetCloseFct(nullptr);
        Set_MouseWheel_Activity(1);
    }
    void TearDown() override
    {
        KVTSetIdleScript({});
        Exit_Grafik_Mode();
        QCoreApplication::processEvents();
    }
};

TEST_F(PxInput, ScriptedEscArrivesThroughGetkey)
{
    EXPECT_EQ(hitkey(), -1);
    KVTPostKey(27);
    EXPECT_EQ(hitkey(), 27);
    EXPECT_EQ(hitkey(), 27); // not taken
    EXPECT_EQ(getkey(), 27);
    EXPECT_EQ(hitkey(), -1);
    // Nothing can arrive without a window or a script: getkey gives up.
    EXPECT_EQ(getkey(), -1);
}

TEST_F(PxInput, ScriptedClickArrivesInGetKVTMessage)
{
    KVTPostMouse(KVT_MOVE, 50, 60);
    KVTPostMouse(KVT_LEFT_DOWN, 120, 130);
    KVTPostMouse(KVT_LEFT_UP, 121, 131);
    KVTMESSAGE m;
    InitKVTMessage(&m);
    EXPECT_EQ(GetKVTMessage(KVT_LEFT_DOWN, &m), KVT_LEFT_DOWN); // the move is taken on the way
    EXPECT_EQ(M_XPOS, 120);
    EXPECT_EQ(M_YPOS, 130);
    EXPECT_EQ(M_LEFT, 1);
    EXPECT_EQ(m.x, 120);
    EXPECT_EQ(m.y, 130);
    EXPECT_EQ(m.left, 1);
    EXPECT_EQ(GetKVTMessage(KVT_LEFT_UP | KVT_MOVE, &m), KVT_LEFT_UP);
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(M_XPOS, 121);
    // A wait for a release while the button is up returns at once.
    EXPECT_EQ(GetKVTMessage(KVT_LEFT_UP, nullptr), 0);
}

TEST_F(PxInput, KeysWakeOnlyWhenAskedFor)
{
    KVTPostKey('a');
    KVTPostMouse(KVT_RIGHT_DOWN, 5, 6);
    KVTMESSAGE m;
    InitKVTMessage(&m);
    EXPECT_EQ(GetKVTMessage(KVT_RIGHT_DOWN, &m), KVT_RIGHT_DOWN);
    EXPECT_EQ(M_RIGHT, 1);
    EXPECT_EQ(hitkey(), 'a'); // still in the key buffer
    KVTPostKey(13);
    EXPECT_EQ(GetKVTMessage(KVT_KEY | KVT_LEFT_DOWN, &m), KVT_KEY);
    EXPECT_EQ(m.key, 'a');
    EXPECT_EQ(getkey(), 'a');
    EXPECT_EQ(getkey(), 13);
}

TEST_F(PxInput, TimeOutEndsTheWait)
{
    KVTMESSAGE m;
    InitKVTMessage(&m);
    m.timeout = 40;
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(GetKVTMessage(KVT_TIMEOUT | KVT_MOVE, &m), KVT_TIMEOUT);
    EXPECT_GE(t.elapsed(), 35);
}

TEST_F(PxInput, IdleScriptFeedsWaits)
{
    int calls = 0;
    KVTSetIdleScript([&calls] {
        ++calls;
        if (calls == 1)
            KVTPostMouse(KVT_MOVE, 10, 10);
        else if (calls == 2)
            KVTPostKey(315);
    });
    EXPECT_EQ(getkey(), 315);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Get_Mouse_Event(), KVT_MOVE);
    EXPECT_EQ(M_XPOS, 10);
    EXPECT_EQ(Get_Mouse_Event(), 0); // nothing waits, no button held
}

TEST_F(PxInput, WheelCountsWhileActive)
{
    KVTPostWheel(-1, 3, 4);
    EXPECT_EQ(GetKVTMessage(KVT_WHEEL, nullptr), KVT_WHEEL);
    EXPECT_EQ(M_SCROLL, -1);
    M_SCROLL = 0;
    Set_MouseWheel_Activity(0);
    KVTPostWheel(2, 3, 4);
    KVTMESSAGE m;
    InitKVTMessage(&m);
    m.timeout = 10;
    EXPECT_EQ(GetKVTMessage(KVT_WHEEL | KVT_TIMEOUT, &m), KVT_TIMEOUT);
    EXPECT_EQ(M_SCROLL, 0);
}

TEST_F(PxInput, MakersKeyCodes)
{
    const int none = Qt::NoModifier, ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
    EXPECT_EQ(KVTKeyCode(Qt::Key_Escape, none, QStringLiteral("\x1b")), 27);
    EXPECT_EQ(KVTKeyCode(Qt::Key_Return, none, QStringLiteral("\r")), 13);
    EXPECT_EQ(KVTKeyCode(Qt::Key_Enter, none, QString()), 13);
    EXPECT_EQ(KVTKeyCode(Qt::Key_F1, none, QString()), 315);
    EXPECT_EQ(KVTKeyCode(Qt::Key_F10, none, QString()), 324);
    EXPECT_EQ(KVTKeyCode(Qt::Key_Home, none, QString()), 327);
    EXPECT_EQ(KVTKeyCode(Qt::Key_Up, none, QString()), 328);
    EXPECT_EQ(KVTKeyCode(Qt::Key_PageUp, none, QString()), 329);
    EXPECT_EQ(KVTKeyCode(Qt::Key_Left, none, QString()), 331);
    EXPECT_EQ(KVTKeyCode(Qt::Key_Right, none, QString()), 333);
    EXPECT_EQ(KVTKeyCode(Qt::Key_End, none, QString()), 335);
    EXPECT_EQ(KVTKeyCode(Qt::Key_Down, none, QString()), 336);
    EXPECT_EQ(KVTKeyCode(Qt::Key_PageDown, none, QString()), 337);
    EXPECT_EQ(KVTKeyCode(Qt::Key_Delete, none, QString()), 339);
    EXPECT_EQ(KVTKeyCode(Qt::Key_Home, ctrl, QString()), 375);
    EXPECT_EQ(KVTKeyCode(Qt::Key_End, ctrl, QString()), 373);
    EXPECT_EQ(KVTKeyCode(Qt::Key_Backspace, none, QStringLiteral("\b")), 8);
    EXPECT_EQ(KVTKeyCode(Qt::Key_A, ctrl, QStringLiteral("\x01")), 1);
    EXPECT_EQ(KVTKeyCode(Qt::Key_C, ctrl, QString()), 3);
    EXPECT_EQ(KVTKeyCode(Qt::Key_V, ctrl, QString()), 22);
    EXPECT_EQ(KVTKeyCode(Qt::Key_X, ctrl, QString()), 24);
    EXPECT_EQ(KVTKeyCode(Qt::Key_A, shift, QStringLiteral("A")), 'A');
    EXPECT_EQ(KVTKeyCode(Qt::Key_Adiaeresis, none, QString::fromUtf8("ä")), 0x84);
    EXPECT_EQ(KVTKeyCode(Qt::Key_ssharp, none, QString::fromUtf8("ß")), 0xE1);
    EXPECT_EQ(KVTKeyCode(Qt::Key_Shift, shift, QString()), -1);
}

TEST_F(PxInput, MouseHelpers)
{
    msStCu(40, 50);
    EXPECT_EQ(M_XPOS, 40);
    EXPECT_EQ(M_YPOS, 50);
    Save_Mouse_Position();
    Pop_Mouse_Move_Restriction(100, 100, 200, 200);
    KVTPostMouse(KVT_MOVE, 10, 500);
    EXPECT_EQ(Get_Mouse_Event(), KVT_MOVE);
    EXPECT_EQ(M_XPOS, 100); // kept inside the restriction
    EXPECT_EQ(M_YPOS, 200);
    Push_Mouse_Move_Restriction();
    Restore_Mouse_Position();
    int x, y;
    EXPECT_EQ(msStat(&x, &y), 0);
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 50);
    setMouseCursor(6);
    EXPECT_EQ(currentMouseCursor(), 6);
    setMouseCursor(99);
    EXPECT_EQ(currentMouseCursor(), 0);
    msVisi(-1);
    msVisi(0);
    EXPECT_EQ(getkeymask(), 0);
    KVTSetKeyMask(1);
    EXPECT_EQ(getkeymask(), 1);
    KVTSetKeyMask(0);
}

// ---- the graphics window ---------------------------------------------------------------------

int g_closeCalls = 0;
int g_closeAnswer = KVT_CLOSE_OK;
int closeFct()
{
    ++g_closeCalls;
    return g_closeAnswer;
}

TEST_F(PxInput, GraphicsWindowShowsWhatWasDrawn)
{
    Set_Grafik_Window(0, 0, 490, 200, "solvex");
    ASSERT_EQ(Init_Grafik_Mode(), 1);
    ASSERT_EQ(Init_RFont(), 1);
    ASSERT_EQ(Init_Prop_Sheets(), 1);
    PxScreenWindow *w = pxGraphicsWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->size(), QSize(490, 200));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("solvex"));

    // Part of the analysis program's window: background, a frame, a caption, a done mark.
    pxBgc(Nearest_RGB_Color(230, 230, 230));
    pxCls();
    pxFgc(Nearest_RGB_Color(150, 150, 150));
    pxLine(102, 22, 483, 22);
    pxLine(102, 31, 483, 31);
    Pop_RFont(3);
    pxFgc(BLACK_CI);
    pxText(23, 31, "Netzgener.", -1);
    Push_RFont();
    const unsigned char mark[20] = {0x00, 0x20, 0x00, 0x60, 0x00, 0xE0, 0x01, 0xC0, 0x83, 0x80,
                                    0xC7, 0x00, 0xEE, 0x00, 0x7C, 0x00, 0x38, 0x00, 0x10, 0x00};
    pxFgc(Nearest_RGB_Color(0, 120, 0));
    pxMask(102, 88, 112, 97, mark, 2);
    pxFlsh();
    // The view port is the window; nothing outside it was cleared.
    EXPECT_EQ(pxScreenImage().pixel(495, 100) & 0xFFFFFF, 0xFFFFFFu);

    TempDir dir;
    const QString png = QString::fromStdString(dir.file("solvex.png"));
    ASSERT_TRUE(w->grab().save(png));
    const QImage shot = QImage(png).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.size(), QSize(490, 200));
    EXPECT_EQ(shot.pixel(5, 5) & 0xFFFFFF, 0xE6E6E6u);
    EXPECT_EQ(shot.pixel(300, 22) & 0xFFFFFF, 0x969696u);
    EXPECT_EQ(shot.pixel(112, 88) & 0xFFFFFF, 0x007800u); // done mark, first row, column 10
    EXPECT_EQ(shot.pixel(111, 88) & 0xFFFFFF, 0xE6E6E6u);
    EXPECT_EQ(shot.copy(0, 0, 490, 200), pxScreenImage().copy(0, 0, 490, 200));
    int ink = 0;
    for (int y = 15; y < 35; ++y)
        for (int x = 20; x < 100; ++x)
            ink += qGray(shot.pixel(x, y)) < 100;
    EXPECT_GT(ink, 20); // the caption

    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    QCoreApplication::processEvents();
    EXPECT_EQ(pxGraphicsWindow(), nullptr);
    int x1, y1, x2, y2;
    pxQVwp(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x2, NPIXEL_X - 1);
}

TEST_F(PxInput, ClosingTheWindowCallsTheCloseFunction)
{
    g_closeCalls = 0;
    g_closeAnswer = 0; // refuse
    KVTSetCloseFct(closeFct);
    ASSERT_EQ(Init_Grafik_Mode(), 1);
    PxScreenWindow *w = pxGraphicsWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->close());
    EXPECT_EQ(g_closeCalls, 1);
    EXPECT_TRUE(w->isVisible());
    g_closeAnswer = KVT_CLOSE_OK;
    EXPECT_TRUE(w->close());
    EXPECT_EQ(g_closeCalls, 2);
    EXPECT_FALSE(w->isVisible());
    // Exit_Grafik_Mode does not ask.
    Exit_Grafik_Mode();
    QCoreApplication::processEvents();
    ASSERT_EQ(Init_Grafik_Mode(), 1);
    Exit_Grafik_Mode();
    EXPECT_EQ(g_closeCalls, 2);
}

TEST_F(PxInput, QtEventsOfTheWindowReachTheQueue)
{
    Set_Grafik_Window(100, 50, 300, 200, "events");
    ASSERT_EQ(Init_Grafik_Mode(), 1);
    PxScreenWindow *w = pxGraphicsWindow();
    ASSERT_NE(w, nullptr);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QApplication::sendEvent(w, &esc);
    EXPECT_EQ(getkey(), 27);

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 20), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    KVTMESSAGE m;
    InitKVTMessage(&m);
    EXPECT_EQ(GetKVTMessage(KVT_LEFT_DOWN | KVT_KEY, &m), KVT_LEFT_DOWN);
    EXPECT_EQ(M_XPOS, 110); // window point plus the window's screen position
    EXPECT_EQ(M_YPOS, 70);
    EXPECT_EQ(M_LEFT, 1);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(12, 22), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
    EXPECT_EQ(Get_Mouse_Event(), KVT_LEFT_UP);
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(M_XPOS, 112);

    QWheelEvent wheel(QPointF(5, 5), w->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &wheel);
    EXPECT_EQ(GetKVTMessage(KVT_WHEEL, &m), KVT_WHEEL);
    EXPECT_EQ(M_SCROLL, -1);
    Set_Grafik_Window(0, 0, 490, 200, nullptr);
}

} // namespace
