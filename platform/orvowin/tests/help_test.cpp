// Help viewer: Helpview("haupt") opens a non-modal window on the topic's page; an unknown topic
// shows the German notice; F1 in a dialog opens the dialog's topic in front of it.
#include "platform/orvowin/helpview.h"

#include "testdata/support/tempdir.h"

#include <QDir>
#include <QFile>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

TEST(Helpview, OpensTheTopicPage)
{
    ASSERT_EQ(Init_Helpview(KVT_TEST_HELP_DIR, "7Q_KOLPS.HLP"), 1);
    EXPECT_EQ(kvt::helpFolder(), QStringLiteral(KVT_TEST_HELP_DIR "/7Q_KOLPS"));
    EXPECT_EQ(Helpview("haupt"), 1);
    auto *w = qobject_cast<QTextBrowser *>(kvt::helpWindow());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), QStringLiteral("kvtHelpView"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("haupt")));
    EXPECT_TRUE(w->toPlainText().contains(QStringLiteral("Hauptseite der Hilfe")));
    EXPECT_TRUE(w->source().toLocalFile().endsWith(QStringLiteral("/7Q_KOLPS/haupt.html")));
}

TEST(Helpview, TopicsIgnoreCase)
{
    ASSERT_EQ(Init_Helpview(KVT_TEST_HELP_DIR, "7Q_KOLPS.HLP"), 1);
    EXPECT_EQ(Helpview("HAUPT"), 1);
}

TEST(Helpview, UnknownTopicShowsTheNotice)
{
    ASSERT_EQ(Init_Helpview(KVT_TEST_HELP_DIR, "7Q_KOLPS.HLP"), 1);
    EXPECT_EQ(Helpview("fugen"), 0);
    auto *w = qobject_cast<QTextBrowser *>(kvt::helpWindow());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->toPlainText().contains(QString::fromUtf8("Zum Thema „fugen“ ist keine Hilfeseite vorhanden.")));
    // The same window is reused, and a good topic afterwards shows its page again.
    EXPECT_EQ(Helpview("haupt"), 1);
    EXPECT_EQ(kvt::helpWindow(), w);
    EXPECT_TRUE(w->toPlainText().contains(QStringLiteral("Hauptseite der Hilfe")));
}

TEST(Helpview, NoPathEscapesAndNoCrash)
{
    ASSERT_EQ(Init_Helpview(KVT_TEST_HELP_DIR, "7Q_KOLPS.HLP"), 1);
    EXPECT_EQ(Helpview("../7Q_KOLPS/haupt"), 0);
    EXPECT_EQ(Helpview(""), 0);
    EXPECT_EQ(Helpview(nullptr), 0);
    EXPECT_EQ(Helpview("<b>x</b>"), 0);
    EXPECT_TRUE(qobject_cast<QTextBrowser *>(kvt::helpWindow())->toPlainText().contains(QStringLiteral("<b>x</b>")));
}

TEST(Helpview, MissingHelpFolder)
{
    EXPECT_EQ(Init_Helpview("/no/such/folder", "7Q_KOLPS.HLP"), 0);
    EXPECT_EQ(Helpview("haupt"), 0);
    auto *w = qobject_cast<QTextBrowser *>(kvt::helpWindow());
    EXPECT_TRUE(w->toPlainText().contains(QStringLiteral("keine Hilfeseite")));
}

TEST(Helpview, AppendedHelpFilesAreSearchedAfterTheMainHelp)
{
    TempDir dir("helpfile");
    ASSERT_EQ(Init_Helpview(KVT_TEST_HELP_DIR, "7Q_KOLPS.HLP"), 1);
    const std::string file = dir.path() + "/NACHWEIS.HLP";
    EXPECT_EQ(Append_Helpfile(file.c_str()), 0);  // its folder does not exist yet
    QDir().mkpath(QString::fromStdString(dir.path() + "/NACHWEIS"));
    QFile page(QString::fromStdString(dir.path() + "/NACHWEIS/NCHW_221.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<p>Holz: Tragf&auml;higkeit</p>");
    page.close();
    EXPECT_EQ(Append_Helpfile(file.c_str()), 1);  // registered once
    EXPECT_EQ(Helpview("NCHW_221"), 1);
    EXPECT_TRUE(qobject_cast<QTextBrowser *>(kvt::helpWindow())
                    ->source()
                    .toLocalFile()
                    .endsWith(QStringLiteral("/NACHWEIS/NCHW_221.html")));
    EXPECT_EQ(Helpview("haupt"), 1);  // the main help still comes first
    EXPECT_EQ(Append_Helpfile(nullptr), 0);
    EXPECT_EQ(Append_Helpfile(""), 0);
}

// F1 in a modal dialog: a dialog naming its topic opens that topic, one with a Help button in
// its button box presses that button (the dialog's own topic); the help window then belongs to
// the dialog (a transient window of it), so that it is in front of the dialog and is not blocked
// while the dialog runs. After the dialog it stands on its own again.
TEST(Helpview, F1InAModalDialogShowsItsTopicInFrontOfIt)
{
    ASSERT_EQ(Init_Helpview(KVT_TEST_HELP_DIR, "7Q_KOLPS.HLP"), 1);
    struct Case {
        const char *name;
        bool helpButton;  // else the dialog names its topic
    };
    for (const Case &c : {Case{"topic", false}, Case{"Help button", true}}) {
        SCOPED_TRACE(c.name);
        if (QWidget *w = kvt::helpWindow())
            w->hide();
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        auto *field = new QLineEdit(&dialog);
        layout->addWidget(field);
        if (c.helpButton) {
            auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Help, &dialog);
            layout->addWidget(box);
            QObject::connect(box, &QDialogButtonBox::helpRequested, [] { Helpview("haupt"); });
        } else {
            kvt::setHelpTopic(&dialog, "haupt");
        }
        bool shown = false, transient = false;
        QString title;
        QTimer::singleShot(0, &dialog, [&] {
            field->setFocus();
            QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
            QApplication::sendEvent(field, &f1);
            QWidget *help = kvt::helpWindow();
            shown = help && help->isVisible();
            title = help ? help->windowTitle() : QString();
            // Qt blocks every window under a modal dialog except the dialog's own (transient).
            transient = help && help->windowHandle() &&
                        dialog.windowHandle()->isAncestorOf(help->windowHandle(),
                                                            QWindow::IncludeTransients);
            if (help && !qEnvironmentVariableIsEmpty("KOLPS_KEEP_PICTURES"))
                help->grab().save(qEnvironmentVariable("KOLPS_KEEP_PICTURES") + "/help_over_dialog.png");
            dialog.accept();
        });
        dialog.exec();
        EXPECT_TRUE(shown);
        EXPECT_TRUE(title.contains(QStringLiteral("haupt"))) << title.toStdString();
        EXPECT_TRUE(transient);
    }
    // Without a modal dialog the window is its own again.
    EXPECT_EQ(Helpview("haupt"), 1);
    EXPECT_EQ(kvt::helpWindow()->windowHandle()->transientParent(), nullptr);
    kvt::helpWindow()->hide();
}
