// Table interpolation against straight lines, the text copies, the German list texts and
// number words, and the VERSION file with its service-release patches and stamps.
#include "mutools/mutext.h"

#include "mutools/progversion.h"
#include "platform/os/osenv.h"
#include "testdata/support/tempdir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

TEST(InterpolateTable, UnsortedPointsAndEnds)
{
    const double x[] = {3, 1, 2}, y[] = {30, 10, 20};
    EXPECT_DOUBLE_EQ(Interpolate_Table(3, x, y, 0), 0);   // along the first segment
    EXPECT_DOUBLE_EQ(Interpolate_Table(3, x, y, 4), 40);  // along the last segment
    EXPECT_DOUBLE_EQ(Interpolate_Table(3, x, y, 1.5), 15);
    EXPECT_DOUBLE_EQ(Interpolate_Table(3, x, y, 3), 30);

    const double vx[] = {1, 1}, vy[] = {5, 7};
    EXPECT_EQ(Interpolate_Table(2, vx, vy, -2), -1e100);
    EXPECT_EQ(Interpolate_Table(2, vx, vy, 2), 1e100);
    const double ey[] = {5, 5};
    EXPECT_EQ(Interpolate_Table(2, vx, ey, 2), 5);

    // A jump: points 0 and 1 share x = 1; below it the segment from point 2 to point 0, above
    // it the one from point 1 to point 3 (the tie keeps the point numbers' order).
    const double jx[] = {1, 1, 0, 2}, jy[] = {10, 20, 0, 40};
    EXPECT_DOUBLE_EQ(Interpolate_Table(4, jx, jy, 0.5), 5);
    EXPECT_DOUBLE_EQ(Interpolate_Table(4, jx, jy, 1.5), 30);

    EXPECT_EQ(Interpolate_Table(0, x, y, 1), 0);
    EXPECT_EQ(Interpolate_Table(1, x, y, 99), 30);
    EXPECT_EQ(Interpolate_Table(3, nullptr, y, 1), 0);
}

TEST(TextCopies, TrimBoundedPadded)
{
    char a[] = "abc \n";
    EXPECT_EQ(Trim_Trailing(a), 2);
    EXPECT_STREQ(a, "abc");
    char b[] = "abc\n";
    EXPECT_EQ(Trim_Trailing(b), 2);
    EXPECT_STREQ(b, "abc\n");
    char c[] = "  ";
    EXPECT_EQ(Trim_Trailing(c), -1);
    EXPECT_STREQ(c, "");
    char d[] = "x \r\n";
    EXPECT_EQ(Trim_Trailing(d), 0);
    EXPECT_EQ(Trim_Trailing(nullptr), -1);

    char buffer[6];
    std::memset(buffer, 'X', sizeof buffer);
    EXPECT_EQ(Copy_Bounded(buffer, "abcdefgh", 0), buffer);
    EXPECT_EQ(buffer[0], 'X');
    Copy_Bounded(buffer, "abcdefgh", sizeof buffer);
    EXPECT_STREQ(buffer, "abcde");
    Copy_Bounded(buffer, "ab", sizeof buffer);
    EXPECT_EQ(std::string(buffer, sizeof buffer), std::string("ab\0\0\0\0", 6));

    char padded[8];
    EXPECT_STREQ(Copy_Padded(padded, "abc", 5), "abc  ");
    EXPECT_STREQ(Copy_Padded(padded, "abc", 2), "ab");
    EXPECT_STREQ(Copy_Padded(padded, nullptr, 3), "   ");
}

TEST(ListText, RunsAndJoins)
{
    struct Case {
        std::vector<int> values;
        const char *text;
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 7}, "1 bis 4 und 7"}, {{1, 2, 3}, "1 bis 2 und 3"},
        {{5, 9}, "5 und 9"},                {{3, 8, 12}, "3, 8 und 12"},
        {{5}, "5"},                         {{-2, -1, 0, 9, 10, 11, 20}, "-2 bis 0, 9 bis 11 und 20"},
    };
    for (const Case &c : cases)
        EXPECT_STREQ(Int_List_Text(static_cast<int>(c.values.size()), c.values.data()), c.text);
    EXPECT_STREQ(Int_List_Text(0, nullptr), "");
    const int one = 1;
    EXPECT_STREQ(Int_List_Text(-1, &one), "");
}

TEST(NumberWords, GermanWords)
{
    struct Case {
        unsigned n;
        const char *words;
    };
    const Case cases[] = {
        {0, "Null"},
        {1, "Eins"},
        {21, "Einundzwanzig"},
        {1001, "Eintausendeins"},
        {1000000, "Einemillion"},
        {2000000, "Zweimillionen"},
        {112, "Einhundertzw\x94lf"},
        {3050, "Dreitausendf\x81nfzig"},
        {1000000001, "Einemilliardeeins"},
        {2001002003, "Zweimilliardeneinemillionzweitausenddrei"},
        {4294967285u, "Viermilliardenzweihundertvierundneunzigmillionen"
                      "neunhundertsiebenundsechzigtausendzweihundertf\x81nfundachtzig"},
        {4294967286u, "Zahl zu gross"},
    };
    for (const Case &c : cases)
        EXPECT_STREQ(Number_To_Words(c.n), c.words) << c.n;

    EXPECT_STREQ(Number_Word_99(20, 0), "zwanzig");
    EXPECT_STREQ(Number_Word_99(21, 0), "einundzwanzig");
    EXPECT_STREQ(Number_Word_99(1, 1), "eins");
    EXPECT_STREQ(Number_Word_99(1, 0), "ein");
    EXPECT_STREQ(Number_Word_99(55, 0), "f\x81nfundf\x81nfzig");
    EXPECT_STREQ(Number_Word(12, 0), "zw\x94lf");
    EXPECT_STREQ(Number_Word(0, 0), "-Fehler-");
    EXPECT_STREQ(Number_Word(20, 0), "-Fehler-");
    EXPECT_STREQ(Tens_Word(100), "-Fehler-");
    EXPECT_STREQ(Number_Word_999(112, 1), "einhundertzw\x94lf");
    EXPECT_STREQ(Number_Word_999(101, 1), "einhunderteins");
    EXPECT_STREQ(Number_Word_Thousands(0), "");

    const char *expected[] = {"keiner", "einer", "zwei", "drei", "vier"};
    for (int n = 0; n < 5; ++n)
        EXPECT_STREQ(Number_Word_Case(n), expected[n]);
    EXPECT_STREQ(Number_Word_Case(12), "12");
}

TEST(VersionStamps, ParseAndCompare)
{
    EXPECT_EQ(Compare_Version_Stamps("Version 05.2021", "Version 12.2020"), 1);
    EXPECT_EQ(Compare_Version_Stamps("Version 12.2020", "Version 05.2021"), -1);
    EXPECT_EQ(Compare_Version_Stamps("Version 04.2021", "Version 05.2021"), -1);
    EXPECT_LT(Compare_Version_Stamps("Version 05.2021.a", "Version 05.2021.b"), 0);
    EXPECT_EQ(Compare_Version_Stamps("Version 05.2021", "Release 05.2021"), 0);

    int first = -1, second = -1;
    char code[4];
    Parse_Version_Stamp("KOLPS Version 07.2024-rc", &first, &second, code);
    EXPECT_EQ(first, 7);
    EXPECT_EQ(second, 2024);
    EXPECT_STREQ(code, "rc");
    // A long code from the file is cut to 3 characters, never past the 4-byte field.
    char guarded[8];
    std::memset(guarded, 'Z', sizeof guarded);
    Parse_Version_Stamp("Version 07.2024.abcdefgh", &first, &second, guarded);
    EXPECT_STREQ(guarded, "abc");
    EXPECT_EQ(guarded[4], 'Z');
    Parse_Version_Stamp("Version", &first, &second, code);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    EXPECT_STREQ(code, "???");
    Parse_Version_Stamp(nullptr, nullptr, nullptr, nullptr);
}

// A program folder below a scratch EXEC.
class VersionFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(dir.path().empty());
        std::filesystem::create_directories(dir.file("7q-kolps"));
        osSetEnv("EXEC", dir.path().c_str());
    }
    void TearDown() override { osSetEnv("EXEC", nullptr); }
    void write(const std::string &content)
    {
        FILE *fp = std::fopen(dir.file("7q-kolps/VERSION").c_str(), "wb");
        ASSERT_NE(fp, nullptr);
        std::fwrite(content.data(), 1, content.size(), fp);
        std::fclose(fp);
    }
    TempDir dir;
};

TEST_F(VersionFile, ServiceReleasePatches)
{
    write("2.4.00\nfix <03 Statik\nfix <05 Druck\n");
    EXPECT_STREQ(readProgramVersion("7q-kolps"), "2.4.05");
    write("2.4.00\r\nx<07\r\n"); // CRLF reads alike
    EXPECT_STREQ(readProgramVersion("7q-kolps"), "2.4.07");
    write("2.4.00"); // no line end: the last character stays
    EXPECT_STREQ(readProgramVersion("7q-kolps"), "2.4.00");
    write("");
    EXPECT_STREQ(readProgramVersion("7q-kolps"), "");
    write("2\n<99\n"); // nothing to replace
    EXPECT_STREQ(readProgramVersion("7q-kolps"), "2");
    write("2.4.00\n<9\n"); // "<" without two characters behind it
    EXPECT_STREQ(readProgramVersion("7q-kolps"), "2.4.00");
    write(std::string(300, 'v') + "\n<12\n");
    const char *longText = readProgramVersion("7q-kolps");
    EXPECT_EQ(std::strlen(longText), 255u);
    EXPECT_EQ(longText[254], '2');

    EXPECT_EQ(readProgramVersion("elsewhere"), nullptr);
    osSetEnv("EXEC", nullptr);
    EXPECT_EQ(readProgramVersion("7q-kolps"), nullptr);
}

TEST_F(VersionFile, ProgramVersionNumberKeepsTheLastOne)
{
    write("KOLPS 05.2021\n");
    EXPECT_EQ(Program_Version_Number("7q-kolps"), 2021);
    EXPECT_EQ(Program_Version_Number("missing"), 2021);
    write("KOLPS\n");
    EXPECT_EQ(Program_Version_Number("7q-kolps"), 0);
}

TEST_F(VersionFile, QelmInstalledIsTestedOnce)
{
    std::filesystem::create_directories(dir.file("7Q-QELM"));
    FILE *fp = std::fopen(dir.file("7Q-QELM/Q").c_str(), "w");
    ASSERT_NE(fp, nullptr);
    std::fclose(fp);
    EXPECT_EQ(QELM_Installed(), 1);
    std::filesystem::remove(dir.file("7Q-QELM/Q"));
    EXPECT_EQ(QELM_Installed(), 1); // the stored answer
}

} // namespace
