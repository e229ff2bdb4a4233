// What the libraries report through the message line reaches the window: the status line and one
// warning box once the event loop runs; the fatal path of the guarded allocation ends the program
// with its message in a box and a failing code.
#include "windowfixture.h"

#include "mutools/mumessage.h"
#include "mutools/mupvlplot.h"
#include "mutools/mutra.h"
#include "testdata/support/keptpictures.h"
#include "platform/orvowin/message.h"

#include <QElapsedTimer>
#include <QLabel>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

TEST_F(WindowTest, LibraryMessagesReachTheStatusLineAndOneWarningBox)
{
    writeProject();
    auto w = open();
    installMessageLine(w->statusLabel);
    // Each box answered with OK, its title and text kept.
    QStringList boxes;
    const auto answer = [&boxes](QWidget *box) {
        boxes << box->windowTitle() + QStringLiteral("|") + kvt::messageText(box);
        keepPicture(box->grab(), QStringLiteral("messageline_%1.png").arg(boxes.size()));
        return 1;
    };
    kvt::scriptAction(answer);
    // A warning of the load writer (message-line mode, as the libraries run), the print list's
    // scale that does not fit (no scale given), and the warning again: once in the box.
    Set_Message_Mode(MESSAGE_LINE);
    Put_Warning("Teilfl\x84" "chenlast %s: die Bezugspunkte legen keine Ebene fest, "
                "die Last wirkt konstant", "TL 1");
    EXPECT_EQ(w->statusLabel->text(),
              QStringLiteral("WARNUNG: Teilflächenlast TL 1: die Bezugspunkte legen keine Ebene "
                             "fest, die Last wirkt konstant!"));
    EXPECT_EQ(Choose_Grafic_Scale(100.0, 100.0, 1000.0, 1000.0, 0, nullptr), -1);
    Put_Warning("Teilfl\x84" "chenlast %s: die Bezugspunkte legen keine Ebene fest, "
                "die Last wirkt konstant", "TL 1");
    EXPECT_TRUE(boxes.isEmpty()); // shown once the event loop runs
    QCoreApplication::processEvents();
    removeMessageLine();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], QStringLiteral("Warnung|WARNUNG: Teilflächenlast TL 1: die Bezugspunkte "
                                       "legen keine Ebene fest, die Last wirkt konstant!\n"
                                       "Benötigter Maßstab für Darstellung in der Druckliste zu "
                                       "klein!\n-> Geometriedaten überprüfen und korrigieren."));
    // An error among the texts makes it an error box.
    kvt::scriptAction(answer);
    installMessageLine(w->statusLabel);
    Put_Warning("erst eine Warnung");
    Put_Error_Mode(MESSAGE_LINE, "dann ein Fehler");
    QCoreApplication::processEvents();
    removeMessageLine();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[1], QStringLiteral("Fehler|WARNUNG: erst eine Warnung!\nFEHLER: dann ein Fehler!"));
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("FEHLER: dann ein Fehler!"));
    // Removed: standard output again, no box.
    testing::internal::CaptureStdout();
    PrintMessage("%s", "nach dem Fenster");
    QCoreApplication::processEvents();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "nach dem Fenster\n");
    EXPECT_EQ(boxes.size(), 2);
}

// A text reported while a box or a wait box is up comes in a box of its own after it, from the
// window's event loop: never a second box inside the first one's wait, nor a box in the middle
// of a computation that only lets its wait box paint.
TEST_F(WindowTest, MessageBoxesComeOneAfterTheOtherFromTheTopEventLoop)
{
    writeProject();
    auto w = open();
    installMessageLine(w->statusLabel);
    Set_Message_Mode(MESSAGE_LINE);
    QStringList boxes;
    int inside = 0;  // boxes that came up while another one waited
    int open = 0;
    const auto answer = [&](QWidget *box) {
        inside += open > 0 ? 1 : 0;
        ++open;
        boxes << kvt::messageText(box);
        if (boxes.size() == 1) {
            // the first box's nested loop delivers what is reported meanwhile
            Put_Warning("zweite Meldung");
            for (int k = 0; k < 5; ++k)
                QCoreApplication::processEvents();
        }
        --open;
        return 1;
    };
    kvt::scriptAction(answer);
    kvt::scriptAction(answer);
    Put_Warning("erste Meldung");
    const auto settle = [] {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    settle();
    EXPECT_EQ(inside, 0);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0], QStringLiteral("WARNUNG: erste Meldung!"));
    EXPECT_EQ(boxes[1], QStringLiteral("WARNUNG: zweite Meldung!"));

    // A computation with its wait box: the text waits on the status line until the wait box is
    // gone.
    Init_Message();
    Fill_Message("Berechnung l\x84uft");
    kvt::scriptAction(answer);
    Show_Message();
    Put_Warning("w\x84hrend der Rechnung");
    Show_Message();  // the wait box painted again: events processed inside the computation
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.size(), 2);
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("WARNUNG: während der Rechnung!"));
    Quit_Message();
    settle();
    removeMessageLine();
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(boxes[2], QStringLiteral("WARNUNG: während der Rechnung!"));
    KVTScriptClear();
}

// Out of memory in the window: the message in an error box, then the end with a failing code
// (the process that reported it as a success is gone).
TEST(MessageLineDeathTest, FailedGuardedAllocationEndsWithItsMessageAndAFailingCode)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            installMessageLine(nullptr);
            kvt::scriptAction([](QWidget *box) {
                std::fprintf(stderr, "%s|%s\n", box->windowTitle().toUtf8().constData(),
                             kvt::messageText(box).toUtf8().constData());
                return 1;
            });
            Set_Message_Mode(MESSAGE_LINE);
            Safe_Realloc(nullptr, SIZE_MAX / 2, 0);
        },
        ::testing::ExitedWithCode(EXIT_FAILURE),
        "Fehler\\|Speicher nicht ausreichend!\nDas Programm wird beendet.");
}
