// The error table and the keyed report file of a check run, on component files in a scratch
// folder.
#include "orvoextr/extrem/nwreport.h"

#include "kvtlib/kvtfile.h"
#include "kvtlib/ptrarr.h"
#include "orvoextr/extrem/tests/checkfixture.h"
#include "platform/orvowin/message.h"

#include <QString>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdlib.h>
#include <string>
#include <vector>

namespace {

std::vector<std::pair<std::string, std::string>> shown;
std::string shownContents;

// Reads the file during the call, while it still exists: the next Close_NWER_File removes it.
void fakeViewer(const char *path, const char *title)
{
    shown.emplace_back(path, title);
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    shownContents = s.str();
}

class NwReport : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override
    {
        // mkdtemp overwrites the X's in place, so the template must be a writable array and not a
        // string literal.
        char tmpl[] = "/tmp/nwreportXXXXXX";
        dir = mkdtemp(tmpl);
        KVTSetComponentPath((dir + "/POS").c_str());
        Reset_NW_Report_State();
        Set_NWER_Table_Viewer(fakeViewer);
        shown.clear();
        shownContents.clear();
    }
    void TearDown() override
    {
        Reset_NW_Report_State();
        // The order matters: the removal needs the component path still set to this folder, and
        // std::remove deletes a folder only when it is empty.
        KVTRemoveComponentFiles("*");
        std::remove(dir.c_str());
        KVTSetComponentPath("");
    }
};

TEST_F(NwReport, ErrorTableOnlyWithMessages)
{
    Print_NWER_Message("vor dem Lauf %d", 1);  // channel off: dropped
    EXPECT_EQ(Is_NWER_Enabled(), 0);
    Close_NWER_File();
    EXPECT_EQ(Is_NWER_Enabled(), 1);
    // A run without messages returns 0 and leaves no file behind, so the table file appears with
    // the first message and not at the start of the run.
    EXPECT_EQ(Include_NWER_Table(), 0);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(KVTComponentFileExists("ORVONWER.TMP"), 0);

    Close_NWER_File();
    Print_NWER_Message("msg%d", 1);
    Print_NWER_Message("%s", "msg2");
    EXPECT_EQ(Include_NWER_Table(), 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].second, "Fehlermeldungen und Warnungen");
    EXPECT_EQ(shown[0].first, std::string(KVTComponentFile("ORVONWER.TMP")));
    // Each message gets a leading blank and its own line. The end mark is already there when the
    // viewer reads, so the table is finished before it is shown.
    EXPECT_EQ(shownContents, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n msg1\n msg2\n#END_OF_TEXT\n");
    // The next run starts without the old table.
    Close_NWER_File();
    EXPECT_EQ(KVTComponentFileExists("ORVONWER.TMP"), 0);
}

// Notes ask for no answer: a table of notes alone is not shown at the run's end (only to a
// notes viewer, which the example program sets to print it), it stays in its file for the user
// to open until the next run; a warning among the notes shows the table with both.
TEST_F(NwReport, NotesAloneDoNotShowTheTable)
{
    // Static so that the viewer lambda can reach it without a capture; a capturing lambda would
    // not convert to a plain function pointer.
    static std::vector<std::string> notesShown;
    notesShown.clear();
    struct Case {
        const char *what;
        bool warning;
        bool notesViewer;
        int shownAtEnd;         // Include_NWER_Table
        size_t notesViewerCalls;
        const char *contents;
    };
    const Case cases[] = {
        {"notes alone", false, false, 0, 0, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Ecke 1\n Ecke 2\n#END_OF_TEXT\n"},
        {"notes alone, printed", false, true, 0, 1, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Ecke 1\n Ecke 2\n#END_OF_TEXT\n"},
        {"a warning and notes", true, true, 1, 0,
         "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Warnung\n Ecke 1\n Ecke 2\n#END_OF_TEXT\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        notesShown.clear();
        const NWER_Table_Viewer printer = [](const char *path, const char *) { notesShown.push_back(path); };
        Set_NWER_Notes_Viewer(c.notesViewer ? printer : nullptr);
        // Starts each case afresh. Without it the note count would run on from case to case (2, 4,
        // 6) instead of being 2 each time.
        Close_NWER_File();
        EXPECT_EQ(NWER_Table_Path(), nullptr);
        if (c.warning)
            Print_NWER_Message("%s", "Warnung");
        Print_NWER_Note("Ecke %d", 1);
        Print_NWER_Note("Ecke %d", 2);
        EXPECT_EQ(Include_NWER_Table(), c.shownAtEnd);
        EXPECT_EQ(shown.size(), size_t(c.shownAtEnd));
        EXPECT_EQ(notesShown.size(), c.notesViewerCalls);
        EXPECT_EQ(NWER_Notes_Count(), 2);
        // Asserted, because the stream below is opened with this pointer.
        ASSERT_NE(NWER_Table_Path(), nullptr);
        std::ifstream in(NWER_Table_Path(), std::ios::binary);
        std::stringstream contents;
        contents << in.rdbuf();
        EXPECT_EQ(contents.str(), c.contents);
        EXPECT_STREQ(NWER_Table_Title(), "Fehlermeldungen und Warnungen");
    }
    // The next run starts without the old table or its notes.
    Close_NWER_File();
    EXPECT_EQ(NWER_Table_Path(), nullptr);
    EXPECT_EQ(NWER_Notes_Count(), 0);
    Set_NWER_Notes_Viewer(nullptr);
}

TEST_F(NwReport, UnwritableTableSilencesTheChannel)
{
    std::vector<std::string> messages;
    kvt::setPrintMessageSink([&](const QString &t) { messages.push_back(t.toStdString()); });
    // The folder does not exist, so the first message cannot create the table.
    KVTSetComponentPath("/gibt/es/nicht/POS");
    Close_NWER_File();
    // Both calls return the failure code 2, but the sink below receives a single message: the
    // first failure is announced and the second stays quiet.
    EXPECT_EQ(Print_NWER_Message("eins"), 2);
    EXPECT_EQ(Print_NWER_Message("zwei"), 2);
    // The sink refers to the local vector, so it is taken out before an assertion can leave the
    // test.
    kvt::setPrintMessageSink({});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("Fehler beim Schreiben der Fehlermeldung !!!\n", 0), 0u);
    // The text must be longer than its fixed first line, so some detail has to follow it.
    EXPECT_GT(messages[0].size(), std::strlen("Fehler beim Schreiben der Fehlermeldung !!!\n"));
    EXPECT_EQ(Include_NWER_Table(), 0);
    EXPECT_TRUE(shown.empty());
}

TEST_F(NwReport, SectionsAreWrittenAndCopiedByKey)
{
    EXPECT_EQ(Begin_NWDP_Section(1, 0, 100), 0);  // not open
    FILE *f = Open_NWDP_File(nullptr);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Begin_NWDP_Section(12, 0, 100), 1);
    EXPECT_EQ(Begin_NWDP_Section(12, 0, 100), 1);  // same key: one marker
    std::fputs("a\n", f);
    EXPECT_EQ(Begin_NWDP_Section(12, 0, 101), 1);  // new line of the same point and check
    std::fputs("b\n", f);
    // Starting another key ends the open section first, which puts the end mark of 000012-00-0101
    // before the start mark of 000013-02-0100.
    EXPECT_EQ(Begin_NWDP_Section(13, 2, 100), 1);
    std::fputs("c\n", f);
    EXPECT_EQ(Begin_NWDP_Section(12, 0, 100), 1);
    std::fputs("d\n", f);
    EXPECT_EQ(End_NWDP_Section(), 1);
    EXPECT_EQ(End_NWDP_Section(), 1);  // nothing open
    // A negative second number is refused and writes no marker.
    EXPECT_EQ(Begin_NWDP_Section(14, -1, 100), 0);
    EXPECT_EQ(Begin_NWDP_Section(1234567, 123, 12345), 1);  // wider than the fields
    std::fputs("e\n", f);
    End_NWDP_Section();
    EXPECT_EQ(contentsOf(f), "#{000012-00-0100\na\n#}000012-00-0100\n#{000012-00-0101\nb\n"
                             "#}000012-00-0101\n#{000013-02-0100\nc\n#}000013-02-0100\n"
                             "#{000012-00-0100\nd\n#}000012-00-0100\n"
                             "#{1234567-123-12345\ne\n#}1234567-123-12345\n");
    FILE *out = std::tmpfile();
    // Collects all sections with this key, not just the first: "a" and "d" come from two separate
    // sections, while "b" under 0101 and the marker lines are left out.
    EXPECT_EQ(Copy_NWDP_Section(out, 12, 0, 100), 1);
    EXPECT_EQ(Copy_NWDP_Section(out, 1234567, 123, 12345), 1);
    EXPECT_EQ(contentsOf(out), "a\nd\ne\n");
    std::fclose(out);
    EXPECT_EQ(Copy_Report_Section_From(nullptr, f, 1, 0, 100), 0);
    // The last argument picks the form of the key: 0 gives the padded point number alone, 7 gives
    // all three numbers behind "#?".
    EXPECT_STREQ(Format_Section_Key(5, 1, 2, 0), "000005");
    EXPECT_STREQ(Format_Section_Key(5, 1, 2, 7), "#?000005-01-0002");

    Begin_NWDP_Section(20, 0, 100);
    EXPECT_EQ(Close_NWDP_File(), 0);  // ends the section and removes the file
    EXPECT_EQ(KVTComponentFileExists("NWDP.TMP"), 0);
    EXPECT_EQ(Close_NWDP_File(), 0);
    Set_NWDP_Flags(NWDP_KEEP_FILE);
    ASSERT_NE(Open_NWDP_File(nullptr), nullptr);
    Begin_NWDP_Section(20, 0, 100);
    // With the keep flag the file survives closing. The section still open gets its end mark here,
    // as the comparison at the end of the test shows.
    EXPECT_EQ(Close_NWDP_File(), 1);
    // Append makes the second opening write behind the kept section, so "x" follows its end mark.
    Set_NWDP_Flags(NWDP_KEEP_FILE | NWDP_APPEND);
    Open_NWDP_File(nullptr);
    std::fputs("x\n", Get_NWDP_File());
    EXPECT_EQ(Drop_NWDP_File(), 1);
    std::ifstream in(KVTComponentFile("NWDP.TMP"));
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_EQ(s.str(), "#{000020-00-0100\n#}000020-00-0100\nx\n");
}

TEST_F(NwReport, AppendWithPrefixAndCompareInt)
{
    ASSERT_NE(Open_NWDP_File(nullptr), nullptr);
    FILE *src = streamOf("eins\nzwei\n");
    // The prefix is put before each line of the source, not once before the whole text.
    EXPECT_EQ(Append_To_NWDP_File(src, "> "), 1);
    EXPECT_EQ(Append_To_NWDP_File(nullptr, "> "), 0);
    EXPECT_EQ(contentsOf(Get_NWDP_File()), "> eins\n> zwei\n");
    std::fclose(src);
    // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
    // Computing 5 minus this value would overflow.
    int a = -2147483647 - 1, b = 5;
    EXPECT_LT(Compare_Int(&a, &b), 0);  // no overflow of the difference
    EXPECT_GT(Compare_Int(&b, &a), 0);
    EXPECT_EQ(Compare_Int(&b, &b), 0);
}

TEST_F(NwReport, CheckGroupSettingsForm)
{
    // The built-in default record in its version-2 form: version line, then the lines of the
    // record's ints and doubles.
    FILE *f = std::tmpfile();
    ASSERT_EQ(Write_NachweisGruppeData(f, nullptr), 1);
    std::string s = contentsOf(f);
    std::fclose(f);
    EXPECT_EQ(s.rfind(" 2\n", 0), 0u);
    int lines = 0;
    for (char c : s)
        lines += c == '\n';
    // The version line counts too, which leaves four lines for the record.
    EXPECT_EQ(lines, 5);
}

}  // namespace

namespace {

TEST(EntryValues, ActiveEntriesFilteredAndValued)
{
    Entry_Flag_Pair e[3] = {{1, 0}, {0, 0}, {1, 0}};
    PTRARR *list = Create_PtrArr(0);
    // The list refers to the array elements themselves, so values set through it show up in e,
    // which must outlive the list.
    for (Entry_Flag_Pair &x : e)
        Insert_PtrArr_Item(list, Get_PtrArr_Count(list), &x);
    EXPECT_EQ(Set_Entry_Values(0, 0, nullptr, nullptr, nullptr, 5, nullptr), 0);
    // Without a value function the number passed in, 5, is stored directly; without a filter no
    // active entry is left out.
    EXPECT_EQ(Set_Entry_Values(0, 0, list, nullptr, nullptr, 5, nullptr), 1);
    EXPECT_EQ(e[0].value, 5);
    EXPECT_EQ(e[1].value, 0);  // inactive
    auto value = [](double a, double b, void *, int d, void *) { return int(a + b) + d; };
    auto onlyFirst = [](void *entry, void *user) { return entry == user ? 1 : 0; };
    // The user pointer is the first entry, so the filter passes that one alone: (2 + 3) + 1 = 6.
    // The third keeps the 5 from the call before.
    EXPECT_EQ(Set_Entry_Values(2, 3, list, value, onlyFirst, 1, &e[0]), 1);
    EXPECT_EQ(e[0].value, 6);
    EXPECT_EQ(e[2].value, 5);  // filtered out: left alone
    Free_PtrArr(list);
}

}  // namespace
