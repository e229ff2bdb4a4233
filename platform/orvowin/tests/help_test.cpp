// Help viewer: Helpview("haupt") opens a non-modal window on the topic's page; an unknown topic
// shows the German notice.
#include "platform/orvowin/helpview.h"

#include "testdata/support/tempdir.h"

#include <QDir>
#include <QFile>

#include <QTextBrowser>
#include <QWidget>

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
