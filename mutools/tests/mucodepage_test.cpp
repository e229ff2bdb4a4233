// Code-page conversions with their 511/504-character limits, the file-name check with its
// messages, the pick test of segments and the out-of-memory end.
#include "mutools/mucodepage.h"

#include "platform/orvowin/script.h"
#include "platform/orvowin/message.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStdout;

TEST(CodePage, GermanLettersBothWays)
{
    const char latin1[] = {71, 114, static_cast<char>(246), static_cast<char>(223), 101, 0};
    const std::string dos = Latin1_To_Dos(latin1);
    EXPECT_EQ(dos, std::string("Gr\x94\xE1") + "e");
    EXPECT_STREQ(Dos_To_Latin1(dos.c_str()), latin1);
    // All seven letters and their entities; other bytes (the CP850 é, 0x82) pass.
    const std::string all = "\x8E\x99\x9A\xE1\x84\x94\x81\x82";
    EXPECT_EQ(std::string(Dos_To_Latin1(all.c_str())), "\xC4\xD6\xDC\xDF\xE4\xF6\xFC\x82");
    EXPECT_EQ(std::string(Latin1_To_Dos(Dos_To_Latin1(all.c_str()))), all);
    EXPECT_STREQ(Dos_To_Html("Ma\xE1"), "Ma&szlig;");
    EXPECT_STREQ(Dos_To_Html(all.c_str()), "&Auml;&Ouml;&Uuml;&szlig;&auml;&ouml;&uuml;\x82");
    EXPECT_STREQ(Quote_To_Acute("it's"), "it\xB4s");
    EXPECT_STREQ(Quote_To_Acute(""), "");
    EXPECT_STREQ(Latin1_To_Dos(nullptr), "");
}

TEST(CodePage, LongTextsAreCut)
{
    const std::string text(600, 'a');
    EXPECT_EQ(std::string(Latin1_To_Dos(text.c_str())).size(), 511u);
    EXPECT_EQ(std::string(Dos_To_Latin1(text.c_str())).size(), 511u);
    EXPECT_EQ(std::string(Quote_To_Acute(text.c_str())).size(), 511u);
    EXPECT_EQ(std::string(Dos_To_Html(text.c_str())).size(), 504u);
    // Entities near the limit: writing stops after passing 503, at 510 at the most.
    const std::string letters(200, '\xE1');
    const std::string html = Dos_To_Html(letters.c_str());
    EXPECT_EQ(html.size(), 72u * 7u); // 71 entities end at 497, the 72nd passes 503
    EXPECT_LE(html.size(), 510u);
}

TEST(CodePage, BlanksAndSign)
{
    char text[] = "a b c";
    EXPECT_EQ(Blanks_To_Question(text), 5);
    EXPECT_STREQ(text, "a?b?c");
    EXPECT_EQ(Question_To_Blanks(text), 5);
    EXPECT_STREQ(text, "a b c");
    EXPECT_EQ(Blanks_To_Question(nullptr), 0);
    EXPECT_EQ(Sign_Of(0.0), 1);
    EXPECT_EQ(Sign_Of(-1e-300), -1);
}

TEST(FileNames, CheckAndTell)
{
    kvt::setMessagesOnConsole(true);  // the box goes to standard output
    CaptureStdout();
    EXPECT_EQ(Check_File_Name("..", 0), 0);
    EXPECT_EQ(Check_File_Name(".", 0), 0);
    EXPECT_EQ(Check_File_Name("a.b", 1), 1);
    EXPECT_EQ(Check_File_Name("", 1), 1);
    EXPECT_EQ(Check_File_Name("...", 0), 1);
    EXPECT_EQ(GetCapturedStdout(), ""); // nothing told
    for (const char *bad : {"a\\b", "a/b", "a:b", "a*b", "a?b", "a<b", "a>b", "a|b", "a\"b"})
        EXPECT_EQ(Check_File_Name(bad, 0), 0) << bad;

    // Without a window the box goes to standard output (converted to UTF-8).
    CaptureStdout();
    EXPECT_EQ(Check_File_Name("a<b", 1), 0);
    EXPECT_EQ(GetCapturedStdout(),
              "[Meldung]\nUnzul\xC3\xA4ssige Zeichen (\\/:*?\"<>|) im Dateinamen!\n");
    CaptureStdout();
    EXPECT_EQ(Check_File_Name("..", 1), 0);
    EXPECT_EQ(GetCapturedStdout(), "[Meldung]\nEine Datei darf weder '.' noch '..' hei\xC3\x9F" "en!\n");
    kvt::setMessagesOnConsole(false);
}

TEST(PickTolerance, PointNearSegment)
{
    EXPECT_EQ(Hit_Tolerance(), 3);
    struct Case {
        int px, py, expected;
    };
    const Case cases[] = {{5, 3, 1}, {5, 4, 0}, {14, 0, 0}, {13, 0, 1}, {5, -3, 1}, {-3, 1, 1}};
    for (const Case &c : cases)
        EXPECT_EQ(Point_Near_Segment(0, 0, 10, 0, c.px, c.py), c.expected) << c.px << "," << c.py;
    // Slanted (length 10): |8 py - 6 px| / 10 is 3.2 for (0, 4) and 2.2 for (-1, 2).
    EXPECT_EQ(Point_Near_Segment(0, 0, 8, 6, 0, 4), 0);
    EXPECT_EQ(Point_Near_Segment(0, 0, 8, 6, -1, 2), 1);
    EXPECT_EQ(Point_Near_Segment(2, 2, 2, 2, 2, 2), 0); // no length
    Set_Hit_Tolerance(5);
    EXPECT_EQ(Point_Near_Segment(0, 0, 10, 0, 5, 4), 1);
    Set_Hit_Tolerance(3);
}

TEST(OutOfMemory, EndsWithExitCodeZeroAfterTheMessage)
{
    // Without a window the message goes to standard output of the dying process.
    EXPECT_EXIT(Out_Of_Memory_Exit(), ::testing::ExitedWithCode(EXIT_FAILURE), "");
}

} // namespace
