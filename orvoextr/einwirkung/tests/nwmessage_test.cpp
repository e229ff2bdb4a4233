// Message channel of a check run, its recoverable abort, and the export sections of NWEP.TMP.
#include "orvoextr/einwirkung/nwmessage.h"
#include "orvoextr/extrem/tests/checkrunfixture.h"

#include "mutools/mutra.h"

namespace {

using NwMessage = CheckRunTest;

// Severities 1 and 2 return to the caller, 3 throws inside a scope. A warning's number is written
// negative and a fatal one's positive: 12 becomes -12, 14 stays 14. Three messages leave two
// status lines.
TEST_F(NwMessage, WarningsThenFatalWriteStatusAndRecordsAndAbortInsideAScope)
{
    Print_NW_Message(12, 1, "erste %d", 1);
    Print_NW_Message(13, 2, "zweite");
    {
        CheckRunScope scope;
        try {
            // The message is written before the exception leaves the call, so both files already
            // hold the abort when they are compared after the scope.
            Print_NW_Message(14, 3, "Abbruch %s", "jetzt");
            FAIL() << "no abort";
        } catch (const CheckRunAbort &abort) {
            EXPECT_EQ(14, abort.number());
            EXPECT_EQ("Abbruch jetzt", abort.text());
        }
    }
    EXPECT_EQ("STAT 2\nSTAT 3\n", file("nw.rti"));
    EXPECT_EQ("\n#NO -12  erste 1\n\n#NO -13  zweite\n\n#NO 14  Abbruch jetzt\n", file("nw.erf"));
    EXPECT_TRUE(messages.isEmpty());
}

// Without a scope nobody is there to catch, so severity 3 returns like a warning. Number 0 selects
// the form "#TX" with the text on a line of its own.
TEST_F(NwMessage, FatalOutsideAScopeReturnsAfterWriting)
{
    Print_NW_Message(0, 3, "Fehler beim Lesen der Einwirkungen !!!");
    EXPECT_EQ("\n#TX\nFehler beim Lesen der Einwirkungen !!!\n", file("nw.erf"));
    EXPECT_EQ("STAT 3\n", file("nw.rti"));
}

TEST_F(NwMessage, NumberIsTakenModulo65536AndNameIsCutTo49)
{
    Set_NW_Message_Name(std::string(60, 'x').c_str());
    // 70000 - 65536 = 4464, negative because this is a warning. The name stands between number and
    // text; passing null removes it, so the second message has none.
    Print_NW_Message(70000, 1, "w");
    EXPECT_EQ(nullptr, Set_NW_Message_Name(nullptr));
    Print_NW_Message(70000, 3, "f");
    EXPECT_EQ("\n#NO -4464 " + std::string(49, 'x') + " w\n\n#NO 4464  f\n", file("nw.erf"));
}

TEST_F(NwMessage, SeverityZeroCreatesNoFile)
{
    Print_NW_Message(5, 0, "nichts");
    EXPECT_FALSE(exists("nw.erf"));
    EXPECT_FALSE(exists("nw.rti"));
}

TEST_F(NwMessage, UnwritableChannelShowsOneNoticeAndDropsTheRestButStillAborts)
{
    std::filesystem::create_directory(dir.path() + "/nw.erf");  // a folder cannot be opened
    // The first failed write shows the notice, naming message 7; the later ones stay silent, and
    // no status file appears either. The abort must not depend on the channel, so message 9 still
    // throws.
    Print_NW_Message(7, 1, "a");
    Print_NW_Message(8, 2, "b");
    ASSERT_EQ(1, messages.size());
    EXPECT_TRUE(messages[0].startsWith("Fehler beim Schreiben der Fehlermeldung 7 !!!\n"));
    CheckRunScope scope;
    EXPECT_THROW(Print_NW_Message(9, 3, "c"), CheckRunAbort);
    EXPECT_EQ(1, messages.size());
    EXPECT_FALSE(exists("nw.rti"));
}

TEST_F(NwMessage, OutOfMemoryInsideAScopeThrowsAfterItsMessage)
{
    CheckRunScope outer;
    {
        CheckRunScope inner;  // scopes nest
    }
    // Leaving the inner scope must not end the outer one, or the failed allocation below would end
    // the process instead of throwing.
    EXPECT_EQ(1, Is_CheckRun_Active());
    try {
        Check_Alloc(nullptr);
        FAIL() << "no abort";
    } catch (const CheckRunAbort &abort) {
        EXPECT_EQ("Speicher nicht ausreichend!", abort.text());
    }
}

TEST(CheckRunScopeDeathTest, OutOfMemoryOutsideAScopeStillEndsTheProcess)
{
    { CheckRunScope closed; }
    // A scope was opened and closed just before, so this also shows that nothing of it lingers.
    // EXPECT_EXIT runs the call in a child process, which keeps the test program itself alive.
    EXPECT_EQ(0, Is_CheckRun_Active());
    // A failed allocation ends the process with a failing code, never with success.
    EXPECT_EXIT(Check_Alloc(nullptr), ::testing::ExitedWithCode(EXIT_FAILURE), "");
}

TEST_F(NwMessage, SectionKeysAndMarkers)
{
    // A key has a marker, six digits, two digits and four digits. The last argument picks the
    // marker: 1 opens, 2 closes, an unknown value gives "#?", and 0 returns the first field alone.
    // A negative number becomes six asterisks.
    EXPECT_STREQ("#{000012-00-0100", Format_Export_Section_Key(12, 0, 100, 1));
    EXPECT_STREQ("#}000012-00-0100", Format_Export_Section_Key(12, 0, 100, 2));
    EXPECT_STREQ("#{******-03-0100", Format_Export_Section_Key(-3, 3, 100, 1));
    EXPECT_STREQ("******", Format_Export_Section_Key(-1, 3, 100, 0));
    EXPECT_STREQ("#?000001-02-0003", Format_Export_Section_Key(1, 2, 3, 7));
}

TEST_F(NwMessage, SectionsOpenCloseAndCopyInFileOrder)
{
    // The test writes its lines to the same stream that the section calls use, so lines and
    // markers land in the order of the calls.
    FILE *f = Open_NWEP_File(nullptr);
    ASSERT_NE(nullptr, f);
    EXPECT_EQ(1, Begin_NWEP_Section(12, 0, 100));
    std::fputs("a\n", f);
    EXPECT_EQ(1, Begin_NWEP_Section(12, 0, 100));  // the same key writes nothing
    std::fputs("b\n", f);
    EXPECT_EQ(1, Begin_NWEP_Section(12, 0, 101));  // new line: close and reopen
    std::fputs("c\n", f);
    EXPECT_EQ(1, Begin_NWEP_Section(-3, 0, 100));
    std::fputs("d\n", f);
    EXPECT_EQ(1, Begin_NWEP_Section(12, 0, 100));
    std::fputs("e\n", f);
    EXPECT_EQ(1, Begin_NWEP_Section(-3, 0, 100));
    std::fputs("f\n", f);
    EXPECT_EQ(1, End_NWEP_Section());
    EXPECT_EQ(1, End_NWEP_Section());  // nothing open
    EXPECT_EQ(0, Begin_NWEP_Section(1, -1, 100));  // a negative check opens nothing
    // The file is compared by name, so buffered text must reach it first.
    Flush_NWEP_File();
    EXPECT_EQ("#{000012-00-0100\na\nb\n#}000012-00-0100\n#{000012-00-0101\nc\n#}000012-00-0101\n"
              "#{******-00-0100\nd\n#}******-00-0100\n#{000012-00-0100\ne\n#}000012-00-0100\n"
              "#{******-00-0100\nf\n#}******-00-0100\n",
              file("NWEP.TMP"));

    FILE *target = std::tmpfile();
    // One key may have several sections, and copying collects all of them without their markers: d
    // and f for -3, then a, b and e for 12. The c stays out because its last key part is 101.
    EXPECT_EQ(1, Copy_NWEP_Section(target, -3, 0, 100));
    EXPECT_EQ(1, Copy_NWEP_Section(target, 12, 0, 100));
    EXPECT_EQ(0, Copy_Export_Section_From(nullptr, target, 12, 0, 100));
    std::rewind(target);
    char buf[64] = {};
    std::fread(buf, 1, sizeof buf - 1, target);
    std::fclose(target);
    EXPECT_STREQ("d\nf\na\nb\ne\n", buf);

    EXPECT_EQ(0, Close_NWEP_File());
    EXPECT_FALSE(exists("NWEP.TMP"));
    EXPECT_EQ(0, Close_NWEP_File());
}

TEST_F(NwMessage, CloseEndsTheOpenSectionAndAppendPrefixesLines)
{
    FILE *f = Open_NWEP_File(nullptr);
    FILE *extra = std::tmpfile();
    std::fputs("x\ny\n", extra);
    EXPECT_EQ(1, Append_To_NWEP_File(extra, "> "));
    std::fclose(extra);
    Begin_NWEP_Section(1, 2, 3);
    // Opening again while the file is open must return the same stream and keep its content,
    // including the section just begun.
    EXPECT_EQ(f, Open_NWEP_File(nullptr));  // the open file, at its end
    Flush_NWEP_File();
    EXPECT_EQ("> x\n> y\n#{000001-02-0003\n", file("NWEP.TMP"));
    EXPECT_EQ(0, Drop_NWEP_File());
    EXPECT_FALSE(exists("NWEP.TMP"));
}

} // namespace
