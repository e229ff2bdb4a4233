// The viewer window of print lists: outline, pages, zoom, page keys, PDF export with the scripted
// file dialog, its error box, and several windows side by side.
#include "platform/orvowin/message.h"
#include "platform/orvowin/pvlview.h"
#include "platform/orvowin/pvlviewwindow.h"
#include "platform/orvowin/script.h"
#include "platform/orvowin/tests/pdftestsupport.h"

#include "testdata/support/tempdir.h"
#include "testdata/support/keptpictures.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>

namespace {

const char *const kKapitel = KOLPS_SOURCE_DIR "/platform/pvlview/tests/data/Kapitel.pvl";

class PvlViewWindowTest : public ::testing::Test {
protected:
    void SetUp() override { KVTScriptClear(); }
    void TearDown() override
    {
        KVTScriptClear();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<PvlViewWindow *>(w))
                w->close();
        QApplication::processEvents();
    }
    // Opens the list (a copy in the temporary folder) and returns its window.
    PvlViewWindow *open(const std::string &source = kKapitel)
    {
        const std::string copy = dir.path() + "/liste" + std::to_string(++opened) + ".pvl";
        QFile::copy(QString::fromStdString(source), QString::fromStdString(copy));
        EXPECT_EQ(Quick_PVL_View(dir.path().c_str(), copy.c_str()), 1);
        QFile::remove(QString::fromStdString(copy));  // the window keeps what it read
        auto *w = qobject_cast<PvlViewWindow *>(Last_PVL_View_Window());
        if (w)
            QApplication::processEvents();
        return w;
    }
    QString status(PvlViewWindow *w) const
    {
        const QList<QLabel *> labels = w->statusBar()->findChildren<QLabel *>();
        return labels.isEmpty() ? QString() : labels.front()->text();
    }
    TempDir dir;
    int opened = 0;
};

TEST_F(PvlViewWindowTest, OutlinePagesAndZoom)
{
    PvlViewWindow *w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Druckliste - Drei Kapitel"));
    ASSERT_EQ(w->layout().pages().size(), 3u);
    // three chapters with two sections each
    QTreeWidget *outline = w->outline();
    ASSERT_EQ(outline->topLevelItemCount(), 3);
    EXPECT_EQ(outline->topLevelItem(1)->text(0), QStringLiteral("2. Lasten"));  // without markup
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(outline->topLevelItem(i)->childCount(), 2);
    EXPECT_EQ(outline->topLevelItem(1)->child(1)->text(0), QString::fromUtf8("2.2 Lastfälle"));
    EXPECT_EQ(status(w), QStringLiteral("Seite 1 von 3"));
    // activating the second chapter shows page 2
    emit outline->itemActivated(outline->topLevelItem(1), 0);
    EXPECT_EQ(w->currentPage(), 1);
    EXPECT_EQ(status(w), QStringLiteral("Seite 2 von 3"));
    // page keys
    w->action(QStringLiteral("Nächste Seite"))->trigger();
    EXPECT_EQ(w->currentPage(), 2);
    w->action(QStringLiteral("Nächste Seite"))->trigger();  // stays on the last page
    EXPECT_EQ(w->currentPage(), 2);
    w->action(QStringLiteral("Erste Seite"))->trigger();
    EXPECT_EQ(w->currentPage(), 0);
    w->action(QStringLiteral("Letzte Seite"))->trigger();
    EXPECT_EQ(w->currentPage(), 2);
    w->action(QStringLiteral("Vorige Seite"))->trigger();
    EXPECT_EQ(w->currentPage(), 1);
    EXPECT_EQ(w->action(QStringLiteral("Vorige Seite"))->shortcut(), QKeySequence(Qt::Key_PageUp));
    EXPECT_EQ(w->action(QStringLiteral("Letzte Seite"))->shortcut(), QKeySequence(Qt::Key_End));
    // zoom: 100 % is the screen's size, + and - by a quarter, fit width fills the view; the page
    // stays in view
    w->action(QStringLiteral("100 %"))->trigger();
    EXPECT_NEAR(w->zoom(), w->logicalDpiX() / 2.54, 1e-9);
    const double z = w->zoom();
    w->action(QStringLiteral("Vergrößern"))->trigger();
    EXPECT_NEAR(w->zoom(), z * 1.25, 1e-9);
    w->action(QStringLiteral("Verkleinern"))->trigger();
    EXPECT_NEAR(w->zoom(), z, 1e-9);
    EXPECT_EQ(w->currentPage(), 1);
    w->action(QStringLiteral("Seitenbreite"))->trigger();
    const double fit = w->zoom();
    w->resize(w->width() + 200, w->height());
    QApplication::processEvents();
    EXPECT_GT(w->zoom(), fit);
    ASSERT_NE(w->action(QStringLiteral("Drucken…")), nullptr);
    ASSERT_NE(w->action(QStringLiteral("Schließen")), nullptr);

    w->showPage(0);
    keepPicture(w->grab(), "pvlview-window.png");
}

TEST_F(PvlViewWindowTest, PdfWithTheScriptedFileNameAndItsErrorBox)
{
    PvlViewWindow *w = open();
    ASSERT_NE(w, nullptr);
    const std::string pdf = dir.path() + "/kapitel.pdf";
    QString suggested;
    kvt::scriptAction([&](QWidget *box) {
        auto *dialog = qobject_cast<QFileDialog *>(box);
        if (!dialog)
            return static_cast<int>(QDialog::Rejected);
        suggested = dialog->selectedFiles().value(0);
        dialog->selectFile(QString::fromStdString(pdf));
        return static_cast<int>(QDialog::Accepted);
    });
    w->action(QStringLiteral("Als PDF speichern…"))->trigger();
    EXPECT_TRUE(suggested.endsWith(QStringLiteral("liste1.pdf"))) << suggested.toStdString();
    EXPECT_EQ(pageObjects(contents(pdf)), 3);

    // cancelled: nothing written; the print dialog cancelled: nothing printed
    KVTScriptAnswer(QDialog::Rejected);
    EXPECT_FALSE(w->savePdf());
    KVTScriptAnswer(QDialog::Rejected);
    EXPECT_FALSE(w->print());

    // a folder that does not exist: the box, the existing file kept
    const std::string bad = dir.path() + "/fehlt/neu.pdf";
    kvt::scriptAction([&](QWidget *box) {
        qobject_cast<QFileDialog *>(box)->selectFile(QString::fromStdString(bad));
        return static_cast<int>(QDialog::Accepted);
    });
    QString message;
    kvt::scriptAction([&](QWidget *box) {
        message = kvt::messageText(box);
        return 1;
    });
    EXPECT_FALSE(w->savePdf());
    EXPECT_EQ(message.toStdString(), "Die PDF-Datei " + bad + " konnte nicht geschrieben werden.");
    EXPECT_EQ(pageObjects(contents(pdf)), 3);
}

// The program's working folder "arbeit" stands in for the saved component's folder
// "gespeichert" (the file names installed as the program does). Every name the viewer offers or
// shows is the saved one: the title, the PDF's default folder and name, the box of a list that
// cannot be read. A PDF target in the working folder, also through a link to it, is refused with
// its reason, and the dialog asks again.
QString workFolderForTest;
QString savedFolderForTest;

TEST_F(PvlViewWindowTest, TheViewerNamesTheSavedFilesAndKeepsPdfsOutOfTheWorkingFolder)
{
    workFolderForTest = QString::fromStdString(dir.path() + "/arbeit");
    savedFolderForTest = QString::fromStdString(dir.path() + "/gespeichert");
    ASSERT_TRUE(QDir().mkpath(workFolderForTest));
    ASSERT_TRUE(QDir().mkpath(savedFolderForTest));
    ASSERT_TRUE(QFile::link(workFolderForTest, QString::fromStdString(dir.path() + "/verweis")));
    Set_PVL_File_Names(
        [](const QString &name) {
            return name.startsWith(workFolderForTest + QLatin1Char('/'))
                       ? savedFolderForTest + name.mid(workFolderForTest.size())
                       : name;
        },
        [] { return workFolderForTest; });
    const QString list = workFolderForTest + QStringLiteral("/P95_00.pvl");
    ASSERT_TRUE(QFile::copy(QString::fromLatin1(kKapitel), list));
    ASSERT_EQ(Quick_PVL_View(dir.path().c_str(), QFile::encodeName(list).constData()), 1);
    auto *w = qobject_cast<PvlViewWindow *>(Last_PVL_View_Window());
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->windowTitle().contains(QLatin1String("arbeit")));

    QStringList offered;
    QStringList boxes;
    auto choose = [&](const QString &target) {
        kvt::scriptAction([&offered, target](QWidget *box) {
            auto *dialog = qobject_cast<QFileDialog *>(box);
            if (!dialog)
                return static_cast<int>(QDialog::Rejected);
            offered << dialog->selectedFiles().value(0);
            dialog->selectFile(target);
            return static_cast<int>(QDialog::Accepted);
        });
    };
    auto keepBox = [&](const char *picture) {
        kvt::scriptAction([&boxes, picture](QWidget *box) {
            boxes << kvt::messageText(box);
            keepPicture(box->grab(), picture);
            return 1;
        });
    };
    const struct {
        QString target;
        bool refused;
    } cases[] = {
        {workFolderForTest + QStringLiteral("/P95_00.pdf"), true},
        {QString::fromStdString(dir.path() + "/verweis/P95_00.pdf"), true},
        {savedFolderForTest + QStringLiteral("/P95_00.pdf"), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        offered.clear();
        boxes.clear();
        choose(c.target);
        if (c.refused) {
            keepBox("pvlview-pdf-refused.png");
            KVTScriptAnswer(QDialog::Rejected);  // asked again: cancelled
        }
        EXPECT_EQ(w->savePdf(), !c.refused);
        EXPECT_EQ(offered.value(0), savedFolderForTest + QStringLiteral("/P95_00.pdf"));
        EXPECT_EQ(boxes, c.refused ? QStringList{QStringLiteral("Die PDF-Datei ") + c.target +
                                                 QStringLiteral(" wird dort nicht gespeichert: Der Ordner ist der "
                                                                "Arbeitsordner des Programms, den es am Ende "
                                                                "entfernt. Bitte einen anderen Ordner w\u00e4hlen.")}
                                   : QStringList());
        EXPECT_EQ(KVTScriptPending(), 0);
    }
    EXPECT_EQ(QDir(workFolderForTest).entryList({QStringLiteral("*.pdf")}, QDir::Files), QStringList());
    EXPECT_EQ(pageObjects(contents(dir.path() + "/gespeichert/P95_00.pdf")), 3);

    keepBox("pvlview-saved-name-unreadable.png");
    EXPECT_EQ(Quick_PVL_View(dir.path().c_str(), QFile::encodeName(workFolderForTest + "/fehlt.pvl").constData()), 0);
    EXPECT_EQ(boxes.value(0),
              QStringLiteral("Die Druckliste ") + savedFolderForTest + QStringLiteral("/fehlt.pvl kann nicht gelesen werden."));
    Set_PVL_File_Names(nullptr, nullptr);
}

// "Als PDF speichern": a new PDF gets 0666 less the umask (as any file the user creates), a PDF
// written over an existing one keeps that file's permission bits; no temporary is left behind.
TEST_F(PvlViewWindowTest, PdfGetsThePermissionsOfAFileTheUserCreates)
{
    PvlViewWindow *w = open();
    ASSERT_NE(w, nullptr);
    auto saveAs = [&](const std::string &pdf) {
        kvt::scriptAction([pdf](QWidget *box) {
            qobject_cast<QFileDialog *>(box)->selectFile(QString::fromStdString(pdf));
            return static_cast<int>(QDialog::Accepted);
        });
        return w->savePdf();
    };
    auto mode = [](const std::string &path) {
        struct stat st {};
        EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
        return st.st_mode & 07777;
    };
    const mode_t old = umask(022);
    const std::string fresh = dir.path() + "/neu.pdf";
    EXPECT_TRUE(saveAs(fresh));
    EXPECT_EQ(mode(fresh), 0644u);
    umask(027);
    const std::string other = dir.path() + "/gruppe.pdf";
    EXPECT_TRUE(saveAs(other));
    EXPECT_EQ(mode(other), 0640u);
    // Written over: the bits of the file it replaces, the whole new content.
    ASSERT_EQ(chmod(fresh.c_str(), 0604), 0);
    EXPECT_TRUE(saveAs(fresh));
    EXPECT_EQ(mode(fresh), 0604u);
    EXPECT_EQ(pageObjects(contents(fresh)), 3);
    umask(old);
    const QStringList left = QDir(QString::fromStdString(dir.path()))
                                .entryList({QStringLiteral("*.pdf*"), QStringLiteral(".*")},
                                           QDir::Files | QDir::Hidden);
    EXPECT_EQ(left, QStringList({QStringLiteral("gruppe.pdf"), QStringLiteral("neu.pdf")}));
}

TEST_F(PvlViewWindowTest, SeveralWindowsAndAnUnreadableList)
{
    PvlViewWindow *first = open();
    PvlViewWindow *second = open(KOLPS_SOURCE_DIR "/platform/pvlview/tests/data/Muster.pvl");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, second);
    QPointer<PvlViewWindow> keep(second), gone(first);
    first->action(QStringLiteral("Schließen"))->trigger();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    ASSERT_FALSE(keep.isNull());
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->layout().pages().size(), 2u);

    // an unreadable list: the box, no window
    const std::string missing = dir.path() + "/fehlt.pvl";
    QString message;
    kvt::scriptAction([&](QWidget *box) {
        message = kvt::messageText(box);
        return 1;
    });
    const int calls = Count_PVL_View_Calls();
    EXPECT_EQ(Quick_PVL_View("", missing.c_str()), 0);
    EXPECT_EQ(Count_PVL_View_Calls(), calls + 1);
    EXPECT_EQ(message.toStdString(), "Die Druckliste " + missing + " kann nicht gelesen werden.");
    EXPECT_EQ(Last_PVL_View_Window(), second);
}

} // namespace
