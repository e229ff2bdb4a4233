// Temporary backups with a scripted program (a writer and a reader of one text), the start-up
// question answered by script, failed writes that keep the old backup, and disabled backups.
#include "mutools/mubackup.h"

#include "kvtlib/kvtfile.h"
#include "mutools/mumessage.h"
#include "platform/orvowin/script.h"
#include "platform/orvowin/message.h"
#include "mutools/tests/testfiles.h"
#include "testdata/support/tempdir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStdout;

// The program's data: what the writer writes, and what the reader last read.
std::string currentData;
// Emptied by the fixture and at the start of each read, so an empty text after a test step means
// that nothing was read.
std::string readData;
bool writerFails = false;
bool readerFails = false;

int writer(FILE *fp)
{
    std::fputs(currentData.c_str(), fp);
    // The text is written before the failure is reported, so a failing writer leaves a file with
    // content behind, the hard case for keeping the old backup.
    return writerFails ? 1 : 0;
}

int reader(FILE *fp)
{
    readData.clear();
    // An int, because a char could not tell the byte 0xFF from EOF.
    int c;
    while ((c = std::fgetc(fp)) != EOF)
        readData.push_back(static_cast<char>(c));
    return readerFails ? 1 : 0;
}

class Backups : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(dir.path().empty());
        kvt::setMessagesOnConsole(true);  // the question goes to standard output
        currentData = "Wand 1\n";
        readData.clear();
        writerFails = readerFails = false;
        // Answers are queued globally; one left over from another test would answer the wrong
        // question.
        KVTScriptClear();
        // The last two names are the data file and the calculation file that the difference checks
        // look at; neither exists until a test writes it.
        Init_Backup_In_Folder(reader, writer, dir.path().c_str(), "B001", "B001.daten",
                              "B001.ergebnis");
    }
    void TearDown() override
    {
        KVTScriptClear();
        kvt::setMessagesOnConsole(false);
    }
    std::string bak() const { return dir.file("B001.bak"); }
    std::string clcbak() const { return dir.file("B001.clcbak"); }
    std::string cmp() const { return dir.file("B001.cmp"); }
    TempDir dir;
};

TEST_F(Backups, WriteReadCompareRemove)
{
    EXPECT_EQ(Backup_Exists(), 0);
    EXPECT_EQ(Write_Backup(), 0);
    EXPECT_EQ(Backup_Exists(), 1);
    EXPECT_EQ(readAll(bak()), "Wand 1\n");
    // The comparison is with what the writer produces now, so changing currentData alone is enough
    // to turn the result to 1.
    EXPECT_EQ(Backup_Differs(), 0);
    currentData = "Wand 2\n";
    EXPECT_EQ(Backup_Differs(), 1);
    EXPECT_EQ(Read_Backup(reader), 0);
    EXPECT_EQ(readData, "Wand 1\n");

    // Calculation backup: differs while the calculation file is missing.
    EXPECT_EQ(Write_Calc_Backup(), 0);
    EXPECT_EQ(Calc_Backup_Differs(), 1);
    writeAll(dir.file("B001.ergebnis"), "x");
    // The calculation file holds just "x", unlike the backup, and still counts as no difference;
    // the backup itself matches the current data.
    EXPECT_EQ(Calc_Backup_Differs(), 0);
    EXPECT_EQ(Read_Calc_Backup(reader), 0);
    // The calculation backup was written after the change, so it holds "Wand 2" while the plain
    // backup still holds "Wand 1".
    EXPECT_EQ(readData, "Wand 2\n");

    writeAll(dir.file("B001.daten"), "Wand 2\n");
    EXPECT_EQ(Data_File_Differs(), 0);
    // A file that cannot be found counts as different.
    EXPECT_EQ(Data_Differs_From(dir.file("fehlt").c_str()), 1);

    const std::string other = dir.file("anders.bak");
    EXPECT_EQ(Write_Backup_To(other.c_str()), 0);
    // The callback returns 0 only if it gets both the opened file and its path: "anders.bak" alone
    // has 10 characters, so the path is longer than 9. A callback result of 5 would show up as a
    // failure.
    EXPECT_EQ(Read_File_With(
                  [](FILE *fp, const char *path) {
                      return std::fgetc(fp) == 'W' && std::string(path).size() > 9 ? 0 : 5;
                  },
                  other.c_str()),
              0);
    // The null callback is harmless here, as the file does not exist and the result is 1 before
    // anything can be read.
    EXPECT_EQ(Read_File_With(nullptr, dir.file("fehlt").c_str()), 1);

    EXPECT_EQ(Remove_Backups(), 0);
    EXPECT_FALSE(std::filesystem::exists(bak()));
    EXPECT_FALSE(std::filesystem::exists(clcbak()));
    EXPECT_FALSE(std::filesystem::exists(cmp()));
    EXPECT_EQ(Read_Backup(reader), 1);
    EXPECT_EQ(Open_Backup(), nullptr);
}

TEST_F(Backups, FailedWriteKeepsThePreviousBackup)
{
    ASSERT_EQ(Write_Backup(), 0);
    // The writer puts "halb" out and then reports failure; the backup must still hold the earlier
    // text.
    currentData = "halb";
    writerFails = true;
    EXPECT_EQ(Write_Backup(), 1);
    EXPECT_EQ(readAll(bak()), "Wand 1\n");
    // No temporary file is left behind.
    int files = 0;
    for (const auto &entry : std::filesystem::directory_iterator(dir.path()))
        files += entry.is_regular_file();
    // Just the earlier backup remains, so the failed attempt has cleaned up after itself.
    EXPECT_EQ(files, 1);
    EXPECT_EQ(Write_Backup_To(dir.file("fehlt/x.bak").c_str()), 1); // folder missing
    Init_Backup(reader, nullptr, dir.path().c_str(), "B001", nullptr, nullptr);
    EXPECT_EQ(Write_Backup(), 1); // no writer
}

TEST_F(Backups, CompareFiles)
{
    writeAll(dir.file("a"), "abc");
    writeAll(dir.file("b"), "abc");
    // Begins with all of "abc", so a comparison that stops at the end of the shorter file would
    // call them equal; both orders are tried for that reason.
    writeAll(dir.file("c"), "abcd");
    // Same length as "abc", different in the last byte.
    writeAll(dir.file("d"), "abd");
    EXPECT_EQ(Compare_Files(dir.file("a").c_str(), dir.file("b").c_str()), 0);
    EXPECT_EQ(Compare_Files(dir.file("a").c_str(), dir.file("c").c_str()), 1); // length only
    EXPECT_EQ(Compare_Files(dir.file("c").c_str(), dir.file("a").c_str()), 1);
    EXPECT_EQ(Compare_Files(dir.file("a").c_str(), dir.file("d").c_str()), 1);
    EXPECT_EQ(Compare_Files(dir.file("a").c_str(), dir.file("fehlt").c_str()), 1);
}

TEST_F(Backups, RestoreQuestion)
{
    // No backup: no question.
    KVTScriptAnswer(1);
    EXPECT_EQ(Offer_Backup_Restore(), 0);
    // The answer is still in the queue, which proves that no question was asked.
    EXPECT_EQ(KVTScriptPending(), 1);
    KVTScriptClear();

    // A backup equal to the current data goes without a question.
    Write_Backup();
    KVTScriptAnswer(1);
    EXPECT_EQ(Offer_Backup_Restore(), 0);
    EXPECT_EQ(KVTScriptPending(), 1);
    // The files are removed even though nothing was asked.
    EXPECT_FALSE(std::filesystem::exists(bak()));
    KVTScriptClear();

    // A different backup: asked with the six lines; "no" reads nothing and removes the files.
    Write_Backup();
    Write_Calc_Backup();
    currentData = "Wand 2\n";
    KVTScriptAnswer(0);
    CaptureStdout();
    EXPECT_EQ(Offer_Backup_Restore(), 0);
    // In the expected text "en" stands apart because e is a hex digit and would be drawn into the
    // \x9F escape before it.
    EXPECT_EQ(GetCapturedStdout(),
              "[Meldung]\n"
              "Es existiert noch eine tempor\xC3\xA4re Sicherung, die w\xC3\xA4hrend\n"
              "der letzten Bearbeitung der Position angelegt wurde.\n"
              "Dies l\xC3\xA4\xC3\x9Ft auf einen irregul\xC3\xA4ren Abbruch schlie\xC3\x9F"
              "en.\n"
              "\n"
              "Soll die tempor\xC3\xA4re Sicherung anstelle der\n"
              "\xC3\xA4lteren regul\xC3\xA4ren Sicherung geladen werden?\n"
              "(Ja/Nein: Ja)\n"); // the default answer; the script said no
    EXPECT_EQ(readData, "");
    EXPECT_FALSE(std::filesystem::exists(bak()));
    EXPECT_FALSE(std::filesystem::exists(clcbak()));
    EXPECT_FALSE(std::filesystem::exists(cmp()));

    // "Yes" reads the backup.
    currentData = "Wand 1\n";
    Write_Backup();
    // The data must differ from the backup, or the question would be skipped and the answer never
    // used.
    currentData = "Wand 2\n";
    KVTScriptAnswer(1);
    CaptureStdout();
    EXPECT_EQ(Offer_Backup_Restore(), 0);
    GetCapturedStdout();
    EXPECT_EQ(readData, "Wand 1\n");
    EXPECT_FALSE(std::filesystem::exists(bak()));

    // An unreadable backup: the error and 1.
    Write_Backup();
    currentData = "Wand 3\n";
    readerFails = true;
    KVTScriptAnswer(1);
    // The error goes through the message mode, unlike the question box, so the mode is set for the
    // capture and restored before the checks.
    const int mode = Get_Message_Mode();
    Set_Message_Mode(MESSAGE_STDOUT);
    CaptureStdout();
    EXPECT_EQ(Offer_Backup_Restore(), 1);
    const std::string out = GetCapturedStdout();
    Set_Message_Mode(mode);
    // Standard output gets the 8-bit text as it is.
    EXPECT_NE(out.find("FEHLER: Datensatz der tempor\xC3\xA4ren Sicherung nicht lesbar!\n"),
              std::string::npos)
        << out;
    // The text must end in a single exclamation mark.
    EXPECT_EQ(out.find("!!"), std::string::npos);
}

TEST_F(Backups, DisabledBackupsStayOff)
{
    // Disabling is for the rest of the process: check it in a child process.
    Write_Backup();
    // The child reports through its exit code alone: ok gathers the results, and after the first
    // failure the later steps are skipped. Even a file compared with itself gives 1 there, because
    // comparing is switched off as well.
    EXPECT_EXIT(
        {
            Disable_Backups();
            currentData = "neu";
            bool ok = Write_Backup() == 1 && readAll(bak()) == "Wand 1\n";
            ok = ok && Remove_Backups() == 0 && std::filesystem::exists(bak());
            ok = ok && Compare_Files(bak().c_str(), bak().c_str()) == 1;
            ok = ok && Backup_Differs() == 1 && Calc_Backup_Differs() == 1;
            ok = ok && Open_Backup() == nullptr;
            // Asked all the same (the comparison is off); "yes" cannot read: error and 1; the
            // backup stays.
            KVTScriptAnswer(1);
            Set_Message_Mode(MESSAGE_SILENT);
            ok = ok && Offer_Backup_Restore() == 1 && std::filesystem::exists(bak());
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(Backups, FileCopies)
{
    writeAll(dir.file("quelle.txt"), "Zeile 1\nZeile 2\n");
    EXPECT_EQ(File_Exists(dir.file("quelle.txt").c_str()), 1);
    EXPECT_EQ(File_Exists(dir.file("fehlt").c_str()), 0);
    // The destination comes first, the source second.
    EXPECT_EQ(Copy_Text_File(dir.file("ziel.txt").c_str(), dir.file("quelle.txt").c_str()), 0);
    EXPECT_EQ(readAll(dir.file("ziel.txt")), "Zeile 1\nZeile 2\n");
    EXPECT_EQ(Copy_Text_File(dir.file("ziel.txt").c_str(), dir.file("fehlt").c_str()), 1);
    // A source that cannot be found must leave the existing destination as it was.
    EXPECT_EQ(readAll(dir.file("ziel.txt")), "Zeile 1\nZeile 2\n");

    // The component path is a plain prefix: "B001" and "XXAL.EIN" join to B001XXAL.EIN in the test
    // folder.
    KVTSetComponentPath(dir.file("B001").c_str());
    writeAll(dir.file("B001XXAL.EIN"), "Eingabe\n");
    EXPECT_EQ(Copy_Component_Text_File("XXAL.SIC", "XXAL.EIN"), 0);
    EXPECT_EQ(readAll(dir.file("B001XXAL.SIC")), "Eingabe\n");
    const char *destination = nullptr, *source = nullptr;
    // Gives the full names of the preceding component copy, destination first.
    Get_Component_Copy_Names(&destination, &source);
    EXPECT_EQ(std::string(destination), dir.file("B001XXAL.SIC"));
    EXPECT_EQ(std::string(source), dir.file("B001XXAL.EIN"));
    EXPECT_EQ(Copy_Component_Text_File("XXAL.NEU", "FEHLT"), 1);
    // The path is global and would otherwise still name this test's folder in later tests.
    KVTSetComponentPath(nullptr);
}

} // namespace
