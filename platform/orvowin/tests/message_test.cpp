// Message boxes in the offscreen run: scripted answers of Answer_is_Yes and Draw_Message, the
// text of the box, the non-modal wait box and PrintMessage.
#include "platform/orvowin/message.h"
#include "platform/orvowin/script.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

class MessageTest : public ::testing::Test {
protected:
    void SetUp() override { KVTScriptClear(); }
    void TearDown() override
    {
        KVTScriptClear();
        Quit_Message();
        kvt::setPrintMessageSink({});
    }
};

} // namespace

TEST_F(MessageTest, AnswerIsYesReturnsTheScriptedAnswer)
{
    Init_Message();
    Fill_Message("Soll die tempor\x84re Sicherung geladen werden?");
    KVTScriptAnswer(1);
    KVTScriptAnswer(0);
    EXPECT_EQ(Answer_is_Yes(0), 1);
    EXPECT_EQ(Answer_is_Yes(1), 0);
    EXPECT_EQ(KVTScriptPending(), 0);
}

TEST_F(MessageTest, DrawMessageShowsTheFilledLines)
{
    Init_Message();
    Set_Message_Title("Installationsproblem");
    Fill_Message("Das KVT-Werkzeug");
    Fill_Message("- Pixmira -");
    Fill_Message("ist nicht installiert!");
    Fill_Message("verf\x81gbar: \xE1 \xA0\xBA");  // CP850 ü and ß, Greek Α and α
    QString seenText, seenTitle;
    bool visible = false, modal = false;
    kvt::scriptAction([&](QWidget *box) {
        seenText = kvt::messageText(box);
        seenTitle = box->windowTitle();
        visible = box->isVisible();
        modal = box->isModal();
        return 1;
    });
    EXPECT_EQ(Draw_Message(), 1);
    EXPECT_TRUE(visible);
    EXPECT_TRUE(modal);
    EXPECT_EQ(seenTitle, QStringLiteral("Installationsproblem"));
    EXPECT_EQ(seenText, QString::fromUtf8("Das KVT-Werkzeug\n- Pixmira -\nist nicht installiert!\n"
                                          "verfügbar: ß Αα"));
}

TEST_F(MessageTest, QuestionBoxHasJaAndNein)
{
    Init_Message();
    Fill_Message("Gleiches Bauteil");
    bool ok = false;
    kvt::scriptAction([&](QWidget *box) {
        auto *yes = box->findChild<QPushButton *>(QStringLiteral("kvtMessageYes"));
        auto *no = box->findChild<QPushButton *>(QStringLiteral("kvtMessageNo"));
        ok = yes && no && yes->text() == QStringLiteral("Ja") &&
             no->text() == QStringLiteral("Nein") && no->isDefault() && !yes->isDefault();
        return 0;
    });
    EXPECT_EQ(Answer_is_Yes(0), 0);
    EXPECT_TRUE(ok);
}

TEST_F(MessageTest, UnscriptedBoxTakesItsDefaultWithoutUser)
{
    Init_Message();
    Fill_Message("ohne Skript");
    EXPECT_EQ(Answer_is_Yes(1), 1);
    EXPECT_EQ(Answer_is_Yes(0), 0);
    EXPECT_EQ(Draw_Message(), 1);
}

TEST_F(MessageTest, InitMessageStartsAnEmptyBox)
{
    Init_Message();
    Fill_Message("alt");
    Init_Message();
    Fill_Message("neu");
    Fill_Message(nullptr);
    QString seen, title;
    kvt::scriptAction([&](QWidget *box) {
        seen = kvt::messageText(box);
        title = box->windowTitle();
        return 1;
    });
    Draw_Message();
    EXPECT_EQ(seen, QStringLiteral("neu\n"));
    EXPECT_EQ(title, QStringLiteral("Meldung"));
}

TEST_F(MessageTest, SymbolsShowAnIcon)
{
    Init_Message();
    Set_Message_Symbol(3, 1, 0, 0);
    Fill_Message("mit Symbol");
    bool hasIcon = false;
    kvt::scriptAction([&](QWidget *box) {
        auto *l = box->findChild<QLabel *>(QStringLiteral("kvtMessageSymbol"));
        hasIcon = l && l->isVisible() && !l->pixmap(Qt::ReturnByValue).isNull();
        return 1;
    });
    Draw_Message();
    EXPECT_TRUE(hasIcon);

    Init_Message();
    Fill_Message("ohne Symbol");
    bool noIcon = false;
    kvt::scriptAction([&](QWidget *box) {
        auto *l = box->findChild<QLabel *>(QStringLiteral("kvtMessageSymbol"));
        noIcon = l && !l->isVisible();
        return 1;
    });
    Draw_Message();
    EXPECT_TRUE(noIcon);
}

TEST_F(MessageTest, ShowMessageStaysUntilQuit)
{
    Init_Message();
    for (int i = 0; i < 6; ++i)
        Fill_Message(" ");
    Fill_Message("................... Bitte etwas Geduld ...................");
    EXPECT_EQ(Show_Message(), 1);  // returns at once: no nested loop, no answer taken
    QWidget *box = kvt::shownMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(box->isModal());
    EXPECT_TRUE(kvt::messageText(box).contains(QStringLiteral("Bitte etwas Geduld")));
    EXPECT_TRUE(box->findChildren<QPushButton *>().isEmpty());

    // A second Show_Message replaces the content in the same window.
    Init_Message();
    Fill_Message("    Warte auf");
    Fill_Message("    7Q-QELM");
    Set_Message_Symbol(4, 1, 10, 10);
    EXPECT_EQ(Show_Message(), 1);
    EXPECT_EQ(kvt::shownMessageBox(), box);
    EXPECT_EQ(kvt::messageText(box), QStringLiteral("    Warte auf\n    7Q-QELM"));

    Quit_Message();
    EXPECT_EQ(kvt::shownMessageBox(), nullptr);
    Quit_Message();  // twice is harmless
}

TEST_F(MessageTest, PrintMessageGoesToTheSink)
{
    QStringList seen;
    kvt::setPrintMessageSink([&](const QString &t) { seen << t; });
    PrintMessage("Lastfall %d von %d", 3, 10);
    PrintMessage("%s", "100% \x84");  // outside text through "%s"; CP850 ä
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Lastfall 3 von 10"), QString::fromUtf8("100% ä")}));
}

TEST_F(MessageTest, PrintMessageWithoutSinkWritesStandardOutput)
{
    testing::internal::CaptureStdout();
    PrintMessage("Zeile %s", "eins");
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Zeile eins\n");
}

// A short message under a long title: the box is wide enough for the whole title in a bold
// title bar with the window's icon and its three buttons beside it (at least 100 pixels for
// them), the refusal of a number field as well as any other box.
TEST_F(MessageTest, NarrowBoxKeepsItsWholeTitle)
{
    for (const char *title : {"Eingabe nicht \xc3\xbc" "bernommen", "Werte unter dem Mindestwert"}) {
        QMessageBox box(QMessageBox::Warning, QString::fromUtf8(title), QStringLiteral("x"),
                        QMessageBox::Ok);
        int shown = 0;
        kvt::scriptAction([&](QWidget *w) {
            shown = w->width();
            if (!qEnvironmentVariableIsEmpty("KOLPS_KEEP_PICTURES")) {
                // The box in its window manager's frame (a run under xvfb with a window manager).
                QElapsedTimer drawn;
                drawn.start();
                while (drawn.elapsed() < 800)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
                QGuiApplication::primaryScreen()->grabWindow(0).copy(w->frameGeometry().adjusted(-20, -20, 20, 20)).save(
                    qEnvironmentVariable("KOLPS_KEEP_PICTURES") + "/narrow_box_" +
                    QString::number(int(title[0])) + ".png");
            }
            return QMessageBox::Ok;
        });
        kvt::execModal(&box, QMessageBox::Ok, "Titel");
        QFont bold = box.font();
        bold.setBold(true);
        EXPECT_GE(shown, QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + 100) << title;
        // Shown again, the box keeps one spacer: its width does not grow.
        kvt::scriptAction([&](QWidget *w) {
            EXPECT_EQ(w->width(), shown);
            return QMessageBox::Ok;
        });
        kvt::execModal(&box, QMessageBox::Ok, "Titel");
    }
    // A box without a title needs no room for one.
    EXPECT_EQ(kvt::titleBarWidth(nullptr), 0);
}
