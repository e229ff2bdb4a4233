// Help viewer: Helpview("haupt") opens a non-modal window on the topic's page; an unknown topic
// shows the German notice; F1 in a dialog opens the dialog's topic in front of it.
#include "platform/orvowin/helpview.h"

#include "testdata/support/tempdir.h"
#include "testdata/support/keptpictures.h"

#include <QDir>
#include <QFile>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>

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
    // Titled by the page's topic, not by its key.
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Hilfe – KOLPS Hilfe"));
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
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Hilfe – Keine Hilfeseite"));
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
        EXPECT_EQ(title, QString::fromUtf8("Hilfe – KOLPS Hilfe"));
        EXPECT_TRUE(transient);
    }
    // Without a modal dialog the window is its own again.
    EXPECT_EQ(Helpview("haupt"), 1);
    EXPECT_EQ(kvt::helpWindow()->windowHandle()->transientParent(), nullptr);
    kvt::helpWindow()->hide();
}

// The place of the help window on a screen of 1600 x 1000 pixels (frame rectangles): beside the
// dialog, right where it fits, else left, else on the wider side narrowed; never past the
// screen's bottom or edges.
TEST(Helpview, PlaceBesideTheDialogOnTheScreen)
{
    const QRect screen(0, 0, 1600, 1000);
    const QSize wanted(728, 674);
    struct Case {
        const char *name;
        QRect dialog;
        QRect place;
    };
    const Case cases[] = {
        // room on the right: level with the dialog's top, 4 pixels apart
        {"right", QRect(100, 100, 500, 400), QRect(604, 100, 728, 674)},
        // no room on the right, room on the left
        {"left", QRect(900, 50, 600, 500), QRect(168, 50, 728, 674)},
        // a low dialog: moved up so that its bottom stays on the screen (1000 - 674 = 326)
        {"low", QRect(100, 600, 400, 300), QRect(504, 326, 728, 674)},
        // a wide dialog: the wider side (right: 1600 - 1350 - 4 = 246, below 300: 300 wide),
        // over the dialog's edge but below its title bar
        {"wide", QRect(150, 100, 1200, 600), QRect(1300, 124, 300, 674)},
        // the main window at its first size, 960 x 600 in the middle: 1600 - 1280 - 4 = 316 on
        // the right, 320 - 4 = 316 on the left, enough to read: beside it, not over it
        {"main window", QRect(320, 200, 960, 600), QRect(1284, 200, 316, 674)},
        // a dialog with 500 pixels free on its left: narrowed to them
        {"narrowed", QRect(504, 0, 1000, 800), QRect(0, 0, 500, 674)},
        // the main window maximised (its title bar 24 pixels high): over it on the right, but
        // below its title bar, clear of its buttons
        {"maximised", QRect(0, 0, 1600, 1000), QRect(1300, 24, 300, 674)},
        // no dialog: the middle of the screen
        {"none", QRect(), QRect(436, 163, 728, 674)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QRect r = kvt::helpWindowPlace(screen, c.dialog, wanted, 24);
        EXPECT_EQ(r, c.place);
        EXPECT_TRUE(screen.contains(r));
        if (c.dialog.isValid() && r.width() == wanted.width()) {
            EXPECT_FALSE(r.intersects(c.dialog));
        }
    }
    // A title wider than the least width (the main window's help, maximised main window): the
    // help is as wide as its title needs, so the window manager does not cut the title.
    EXPECT_EQ(kvt::helpWindowPlace(screen, QRect(0, 0, 1600, 1000), wanted, 24, 420),
              QRect(1180, 24, 420, 674));
    EXPECT_EQ(kvt::helpWindowPlace(screen, QRect(0, 0, 1600, 1000), wanted, 24, 200),
              QRect(1300, 24, 300, 674));
    // A screen lower than the window: the window is as high as the screen.
    const QRect small(0, 0, 800, 600);
    const QRect r = kvt::helpWindowPlace(small, QRect(10, 10, 100, 100), wanted);
    EXPECT_TRUE(small.contains(r));
    EXPECT_EQ(r.height(), 600);
    EXPECT_EQ(r.width(), 800 - 114);
}

// The help of a dialog closes with the dialog (accepted, rejected, closed): it does not stay on
// the screen after it, nor does the next dialog's help stand beside an old one. A help opened
// from no window stays.
TEST(Helpview, HelpClosesWithItsDialog)
{
    ASSERT_EQ(Init_Helpview(KVT_TEST_HELP_DIR, "7Q_KOLPS.HLP"), 1);
    for (const char *end : {"accept", "reject", "close"}) {
        SCOPED_TRACE(end);
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Help, &dialog);
        layout->addWidget(box);
        QObject::connect(box, &QDialogButtonBox::helpRequested, [] { Helpview("haupt"); });
        bool shown = false;
        QTimer::singleShot(0, &dialog, [&] {
            box->button(QDialogButtonBox::Help)->click();
            shown = kvt::helpWindow() && kvt::helpWindow()->isVisible();
            if (std::string(end) == "accept")
                dialog.accept();
            else if (std::string(end) == "reject")
                dialog.reject();
            else
                dialog.close();
        });
        dialog.exec();
        EXPECT_TRUE(shown);
        EXPECT_FALSE(kvt::helpWindow()->isVisible());
    }
    EXPECT_EQ(Helpview("haupt"), 1);
    QDialog later;
    later.show();
    later.hide();
    EXPECT_TRUE(kvt::helpWindow()->isVisible()) << "a help of no dialog stays";
    kvt::helpWindow()->hide();
}

// F1 in a dialog on the screen: the help window opens on the screen beside it, not over its
// fields, also when the dialog stands low on the screen.
TEST(Helpview, HelpWindowOpensBesideTheDialog)
{
    ASSERT_EQ(Init_Helpview(KVT_TEST_HELP_DIR, "7Q_KOLPS.HLP"), 1);
    if (QWidget *w = kvt::helpWindow())
        w->hide();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *field = new QLineEdit(&dialog);
    layout->addWidget(field);
    kvt::setHelpTopic(&dialog, "haupt");
    dialog.setGeometry(screen.left() + 10, screen.bottom() - 220, 250, 200);
    QRect help, owner;
    QTimer::singleShot(0, &dialog, [&] {
        field->setFocus();
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(field, &f1);
        help = kvt::helpWindow()->frameGeometry();
        owner = dialog.frameGeometry();
        if (!qEnvironmentVariableIsEmpty("KOLPS_KEEP_PICTURES")) {
            // both windows drawn first
            QElapsedTimer drawn;
            drawn.start();
            while (drawn.elapsed() < 500)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                qEnvironmentVariable("KOLPS_KEEP_PICTURES") + "/help_beside_dialog.png");
        }
        dialog.accept();
    });
    dialog.exec();
    EXPECT_TRUE(screen.contains(help)) << help.top() << " " << help.bottom();
    EXPECT_FALSE(help.intersects(owner));
    EXPECT_GE(help.left(), owner.right());
    kvt::helpWindow()->hide();
}

// Over a maximised window (the main window) the help stands below the window's title bar, so
// that the title bar's buttons stay free.
TEST(Helpview, HelpOverAMaximisedWindowLeavesItsTitleBar)
{
    ASSERT_EQ(Init_Helpview(KVT_TEST_HELP_DIR, "7Q_KOLPS.HLP"), 1);
    if (QWidget *w = kvt::helpWindow())
        w->hide();
    QWidget main;
    main.setWindowTitle(QStringLiteral("KOLPS"));
    main.showMaximized();
    main.activateWindow();
    QElapsedTimer shown;
    shown.start();
    while (shown.elapsed() < 400)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(Helpview("haupt"), 1);
    while (shown.elapsed() < 1800)  // placed again once the frame is known
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const QRect help = kvt::helpWindow()->frameGeometry();
    EXPECT_GE(help.top(), main.geometry().top()) << "below the title bar of the main window";
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(help));
    keepPicture(QGuiApplication::primaryScreen()->grabWindow(0), "help_over_maximised.png");
    kvt::helpWindow()->hide();
}
