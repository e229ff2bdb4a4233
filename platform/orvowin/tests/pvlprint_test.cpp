// Printing of print lists: PDF files of the laid-out pages, their safe replacement, and the print
// call with its dialog and error box.
#include "platform/orvowin/message.h"
#include "platform/orvowin/pvlview.h"
#include "platform/orvowin/script.h"
#include "platform/orvowin/tests/pdftestsupport.h"

#include "testdata/support/tempdir.h"
#include "testdata/support/keptpictures.h"

#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *const kMuster = KOLPS_SOURCE_DIR "/platform/pvlview/tests/data/Muster.pvl";

QString pdfText(const std::string &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdf), QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class PvlPrint : public ::testing::Test {
protected:
    void SetUp() override { KVTScriptClear(); }
    void TearDown() override { KVTScriptClear(); }
    TempDir dir;
};

TEST_F(PvlPrint, PdfOfTwoPages)
{
    const std::string pdf = dir.path() + "/muster.pdf";
    ASSERT_EQ(Pvl_Write_Pdf("", kMuster, pdf.c_str()), 1);
    const std::string bytes = contents(pdf);
    EXPECT_EQ(bytes.compare(0, 5, "%PDF-"), 0);
    EXPECT_EQ(pageObjects(bytes), 2);
    // a copy to look at
    if (!keptPicturePath(QStringLiteral("pvlview-muster.pdf")).isEmpty()) {
        QFile::remove(keptPicturePath(QStringLiteral("pvlview-muster.pdf")));
        QFile::copy(QString::fromStdString(pdf), keptPicturePath(QStringLiteral("pvlview-muster.pdf")));
    }
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Eingabedaten Wandscheibe"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Seite 2 von 2")));
    EXPECT_TRUE(text.contains(QString::fromUtf8("erfüllt")));
}

TEST_F(PvlPrint, FailedWritesKeepThePreviousPdf)
{
    const std::string pdf = dir.path() + "/alt.pdf";
    {
        FILE *f = std::fopen(pdf.c_str(), "w");
        std::fputs("%PDF-alt", f);
        std::fclose(f);
    }
    // an unreadable print list, a missing folder, an empty name
    EXPECT_EQ(Pvl_Write_Pdf("", (dir.path() + "/fehlt.pvl").c_str(), pdf.c_str()), 0);
    EXPECT_EQ(Pvl_Write_Pdf("", kMuster, (dir.path() + "/fehlt/neu.pdf").c_str()), 0);
    EXPECT_EQ(Pvl_Write_Pdf("", kMuster, ""), 0);
    EXPECT_EQ(contents(pdf), "%PDF-alt");
    // a read-only folder (root writes anyway, so only for other users)
    if (geteuid() != 0) {
        ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
        EXPECT_EQ(Pvl_Write_Pdf("", kMuster, pdf.c_str()), 0);
        chmod(dir.path().c_str(), 0755);
        EXPECT_EQ(contents(pdf), "%PDF-alt");
    }
    // nothing else is left in the folder (no temporary file)
    EXPECT_EQ(QDir(QString::fromStdString(dir.path())).entryList(QDir::Files | QDir::Hidden).size(), 1);
    // a successful write replaces it
    EXPECT_EQ(Pvl_Write_Pdf("", kMuster, pdf.c_str()), 1);
    EXPECT_EQ(pageObjects(contents(pdf)), 2);
}

// A list the viewer window shows goes to the PDF from the window's pages, without reading it
// again: a part it included and that is gone since is still in the PDF. A list replaced since,
// and a list whose window is closed, are read anew.
TEST_F(PvlPrint, PdfOfAShownListComesFromTheWindowsPages)
{
    const std::string part = dir.path() + "/teil.pvl", list = dir.path() + "/liste.pvl",
                      pdf = dir.path() + "/liste.pdf";
    auto write = [](const std::string &name, const std::string &bytes) {
        const std::string temp = name + ".neu";
        FILE *f = std::fopen(temp.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        ASSERT_EQ(std::rename(temp.c_str(), name.c_str()), 0);  // a new file, as the list writer makes
    };
    write(part, contents(kMuster));
    write(list, "#INCLUDE\nteil.pvl\n");
    ASSERT_EQ(Quick_PVL_View(dir.path().c_str(), list.c_str()), 1);
    QWidget *window = Last_PVL_View_Window();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(std::remove(part.c_str()), 0);
    ASSERT_EQ(Pvl_Write_Pdf(dir.path().c_str(), list.c_str(), pdf.c_str()), 1);
    EXPECT_EQ(pageObjects(contents(pdf)), 2);
    // Another project path names other files: read anew, without the part.
    ASSERT_EQ(Pvl_Write_Pdf("", list.c_str(), pdf.c_str()), 1);
    EXPECT_EQ(pageObjects(contents(pdf)), 1);
    write(part, contents(kMuster));
    write(list, "#INCLUDE\nteil.pvl\n");
    ASSERT_EQ(std::remove(part.c_str()), 0);
    ASSERT_EQ(Pvl_Write_Pdf(dir.path().c_str(), list.c_str(), pdf.c_str()), 1);
    EXPECT_EQ(pageObjects(contents(pdf)), 1);
    write(part, contents(kMuster));
    ASSERT_EQ(Quick_PVL_View(dir.path().c_str(), list.c_str()), 1);
    delete Last_PVL_View_Window();
    delete window;
    ASSERT_EQ(std::remove(part.c_str()), 0);
    ASSERT_EQ(Pvl_Write_Pdf(dir.path().c_str(), list.c_str(), pdf.c_str()), 1);
    EXPECT_EQ(pageObjects(contents(pdf)), 1);
}

TEST_F(PvlPrint, PrintAsksWithTheDialog)
{
    // an unreadable list: the German box, nothing printed
    const std::string missing = dir.path() + "/fehlt.pvl";
    QString box;
    kvt::scriptAction([&](QWidget *w) {
        box = kvt::messageText(w);
        return 1;
    });
    EXPECT_EQ(Quick_PVL_Print("", missing.c_str()), 0);
    EXPECT_EQ(box.toStdString(), "Die Druckliste " + missing + " kann nicht gelesen werden.");
    // cancelled
    KVTScriptAnswer(QDialog::Rejected);
    EXPECT_EQ(Quick_PVL_Print("", kMuster), 0);
    // the dialog's printer set to a PDF file and accepted
    const std::string pdf = dir.path() + "/druck.pdf";
    kvt::scriptAction([&](QWidget *w) {
        auto *dialog = qobject_cast<QPrintDialog *>(w);
        if (!dialog)
            return static_cast<int>(QDialog::Rejected);
        dialog->printer()->setOutputFileName(QString::fromStdString(pdf));
        return static_cast<int>(QDialog::Accepted);
    });
    EXPECT_EQ(Quick_PVL_Print("", kMuster), 1);
    EXPECT_EQ(pageObjects(contents(pdf)), 2);
}

} // namespace
