// Keyword-line readers: keyword search, number lines, text lines, bracketed names and the
// fixed-width helpers, each on LF and CR LF files.
#include "kvtlib/kvtread.h"
#include "kvtlib/tests/streams.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every file-reading test runs once with LF and once with CR LF line ends.
class LineEnds : public ::testing::TestWithParam<bool> {
protected:
    std::string file(const std::string &lf) const { return GetParam() ? crlf(lf) : lf; }
};

INSTANTIATE_TEST_SUITE_P(Readers, LineEnds, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? "CRLF" : "LF";
                         });

std::string nextLine(FILE *fp)
{
    char line[256];
    return Read_Line_NoNL(line, sizeof line, fp) ? line : "<eof>";
}

TEST_P(LineEnds, FindKeywordLineMatchesPrefixAndPositionsAfterLine)
{
    TempStream s(file("HEAD\nNODES 3\nafter nodes\nNODESET 1\nafter set\n"));
    ASSERT_EQ(Find_Keyword_Line(s, "NODES", 1), 1);
    EXPECT_EQ(nextLine(s), "after nodes");
    // Prefix match: a line with further letters after the keyword matches too.
    ASSERT_EQ(Find_Keyword_Line(s, "NODES", 0), 1);
    EXPECT_EQ(nextLine(s), "after set");
    EXPECT_EQ(Find_Keyword_Line(s, "NODES", 0), 0);
    // With the rewind flag the first one is found again.
    ASSERT_EQ(Find_Keyword_Line(s, "NODES", 1), 1);
    EXPECT_EQ(nextLine(s), "after nodes");
}

TEST_P(LineEnds, FindKeywordLineAfterShortAndLongLines)
{
    // A line one character shorter than the keyword, an empty line and a long line right before
    // keyword lines: each line is examined exactly once, so all keyword lines are found.
    const std::string longLine(300, 'x');
    TempStream s(file("NODE\nELEMS 1\n\nELEMS 2\n" + longLine + "\nELEMS 3\nELEM"));
    int found = 0;
    while (Find_Keyword_Line(s, "ELEMS", 0)) {
        ++found;
    }
    EXPECT_EQ(found, 3);
}

TEST(FindKeywordLine, WithoutRewindSearchesOnlyForward)
{
    TempStream s("KEY 1\nother\nmore\n");
    Skip_Line(s);
    EXPECT_EQ(Find_Keyword_Line(s, "KEY", 0), 0);
}

TEST(FindKeywordLine, LastLineWithoutLineEndAndBadArguments)
{
    TempStream s("a\nKEY");
    EXPECT_EQ(Find_Keyword_Line(s, "KEY", 1), 1);
    EXPECT_EQ(Find_Keyword_Line(nullptr, "KEY", 1), 0);
    EXPECT_EQ(Find_Keyword_Line(s, nullptr, 1), 0);
    EXPECT_EQ(Find_Keyword_Line(s, "", 1), 0);
}

TEST(FindKeywordLine, OnlyFirstHundredCharactersOfAKeywordCount)
{
    const std::string key100(100, 'k');
    TempStream s("x\n" + key100 + " rest\n");
    EXPECT_EQ(Find_Keyword_Line(s, (key100 + "DIFFERENT").c_str(), 1), 1);
}

TEST_P(LineEnds, FindKeywordValueStoresNumberBehindKeyword)
{
    TempStream s(file("HEAD\nNODES 120\nELEMS x\n"));
    int value = -1;
    EXPECT_EQ(Find_Keyword_Value("NODES", s, &value), 1);
    EXPECT_EQ(value, 120);
    EXPECT_EQ(nextLine(s), "ELEMS x");
    // No number behind the keyword: found, value unchanged.
    value = 7;
    EXPECT_EQ(Find_Keyword_Value("ELEMS", s, &value), 1);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(Find_Keyword_Value("NODES", s, nullptr), 1);
    EXPECT_EQ(Find_Keyword_Value("MISSING", s, &value), 0);
    EXPECT_EQ(Find_Keyword_Value(nullptr, s, &value), 0);
}

TEST(FindKeywordValue, KeywordInsideALongLineIsNoLine)
{
    // The keyword stands at column 511 of a 600-character line: it is part of that line.
    const std::string longLine = std::string(510, 'x') + "#EC5 7" + std::string(84, 'y') + "\n";
    TempStream s(longLine + "#EC2 3\nnext\n");
    int value = -1;
    EXPECT_EQ(Find_Keyword_Value("#EC5", s, &value), 0);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(Find_Keyword_Value("#EC2", s, &value), 1);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(nextLine(s), "next");

    // A keyword line longer than one piece: found, and the stream is after the whole line.
    TempStream t("ACTIV_NADNAME " + std::string(700, 'n') + "\nafter\n");
    EXPECT_EQ(Find_Keyword_Value("ACTIV_NADNAME", t, nullptr), 1);
    EXPECT_EQ(nextLine(t), "after");
}

// A NUL byte is damage of its own line only: the keyword line of the annex-choice file with a NUL
// behind the keyword is still found and the name on the next line is read; a line with a NUL
// inside its keyword is not the keyword's, and the line after it is still searched. (A search
// that measured the line by its text length dropped the next line, the annex's name with it.)
TEST(FindKeywordValue, ANulByteIsADamageOfItsLineOnly)
{
    TempStream s(std::string("ACTIV_NADNAME\0junk\n\256EC-Standardparameter\257\n", 42));
    EXPECT_EQ(Find_Keyword_Value("ACTIV_NADNAME", s, nullptr), 1);
    EXPECT_EQ(nextLine(s), "\256EC-Standardparameter\257");

    TempStream t(std::string("NO\0DES 5\nNODES 120\nafter\n", 25));
    int value = -1;
    EXPECT_EQ(Find_Keyword_Value("NODES", t, &value), 1);
    EXPECT_EQ(value, 120);
    EXPECT_EQ(nextLine(t), "after");
}

TEST_P(LineEnds, ReadLineNumbers)
{
    TempStream s(file("1.5 2 word 4\n010 0x10 -3\n" + std::string("7 8\n")));
    double d[4] = {9, 9, 9, 9};
    EXPECT_EQ(Read_Line_Doubles(s, d, 4), 1);
    EXPECT_DOUBLE_EQ(d[0], 1.5);
    EXPECT_DOUBLE_EQ(d[1], 2.0);
    EXPECT_EQ(d[2], 0.0);
    EXPECT_EQ(d[3], 0.0);

    int i[4] = {9, 9, 9, 9};
    EXPECT_EQ(Read_Line_Ints(s, i, 4), 1);
    EXPECT_EQ(i[0], 8); // octal
    EXPECT_EQ(i[1], 16); // hexadecimal
    EXPECT_EQ(i[2], -3);
    EXPECT_EQ(i[3], 0);

    // n = 0 still consumes the line.
    EXPECT_EQ(Read_Line_Ints(s, i, 0), 1);
    // At the end of the file: 0 and a zeroed array.
    i[0] = i[1] = 5;
    EXPECT_EQ(Read_Line_Ints(s, i, 2), 0);
    EXPECT_EQ(i[0], 0);
    EXPECT_EQ(i[1], 0);
}

TEST(ReadLineNumbers, LongLineIsConsumedWhole)
{
    // 600 characters: the numbers after column 199 belong to the same line, and the next call
    // reads the next line, not the tail of this one.
    const std::string line = std::string(300, ' ') + "1 2" + std::string(294, ' ') + "3\n";
    TempStream s(line + "4 5\n");
    double d[3] = {9, 9, 9};
    EXPECT_EQ(Read_Line_Doubles(s, d, 3), 1);
    EXPECT_DOUBLE_EQ(d[0], 1.0);
    EXPECT_DOUBLE_EQ(d[1], 2.0);
    EXPECT_DOUBLE_EQ(d[2], 3.0);
    int i[2] = {9, 9};
    EXPECT_EQ(Read_Line_Ints(s, i, 2), 1);
    EXPECT_EQ(i[0], 4);
    EXPECT_EQ(i[1], 5);
    EXPECT_EQ(Read_Line_Ints(s, i, 2), 0);

    // Fewer numbers wanted than the long line holds: the rest of it is dropped all the same.
    TempStream t(std::string(250, '7') + " " + std::string(400, '8') + "\n6\n");
    EXPECT_EQ(Read_Line_Doubles(t, d, 1), 1);
    EXPECT_EQ(Read_Line_Ints(t, i, 1), 1);
    EXPECT_EQ(i[0], 6);

    // A token of more than 511 characters is no number: parsing stops there.
    TempStream u(std::string(600, '1') + " 5\n9\n");
    d[0] = d[1] = 4;
    EXPECT_EQ(Read_Line_Doubles(u, d, 2), 1);
    EXPECT_EQ(d[0], 0.0);
    EXPECT_EQ(d[1], 0.0);
    EXPECT_EQ(Read_Line_Ints(u, i, 1), 1);
    EXPECT_EQ(i[0], 9);
}

TEST(ReadLineNumbers, NullArguments)
{
    double d[2] = {4, 4};
    EXPECT_EQ(Read_Line_Doubles(nullptr, d, 2), 0);
    EXPECT_EQ(d[0], 0.0);
    EXPECT_EQ(d[1], 0.0);
    TempStream s("1 2\n");
    EXPECT_EQ(Read_Line_Doubles(s, nullptr, 2), 0);
}

TEST_P(LineEnds, ReadNumbersAcrossLines)
{
    TempStream s(file("1 2\n 3\n0x1F end 9\n"));
    int i[6] = {9, 9, 9, 9, 9, 9};
    EXPECT_EQ(Read_Ints(s, i, 6), 4);
    EXPECT_EQ(i[2], 3);
    EXPECT_EQ(i[3], 31);
    EXPECT_EQ(i[4], 0);
    EXPECT_EQ(i[5], 0);

    TempStream t(file("0.5\n-2e3 x"));
    double d[3];
    EXPECT_EQ(Read_Doubles(t, d, 3), 2);
    EXPECT_DOUBLE_EQ(d[1], -2000.0);
    EXPECT_EQ(d[2], 0.0);
    EXPECT_EQ(Read_Doubles(nullptr, d, 3), 0);
    EXPECT_EQ(Read_Doubles(t, d, 0), 0);
}

TEST_P(LineEnds, ReadTextLineCutsAndMovesToNextLine)
{
    TempStream s(file("abcdefg\n\nxy\nlast"));
    char buf[5];
    EXPECT_EQ(Read_Text_Line(s, buf, 5), 5);
    EXPECT_STREQ(buf, "abcd");
    EXPECT_EQ(Read_Text_Line(s, buf, 5), 1); // empty line
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(Read_Text_Line(s, buf, 5), 3);
    EXPECT_STREQ(buf, "xy");
    EXPECT_EQ(Read_Text_Line(s, buf, 5), 5);
    EXPECT_STREQ(buf, "last");
    EXPECT_EQ(Read_Text_Line(s, buf, 5), 1); // end of file
    EXPECT_STREQ(buf, "");
}

TEST(ReadTextLine, BadArguments)
{
    char buf[4] = "zz";
    EXPECT_EQ(Read_Text_Line(nullptr, buf, 4), 1);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(Read_Text_Line(nullptr, nullptr, 4), -1);
    EXPECT_EQ(Read_Text_Line(nullptr, buf, 0), -1);
    // Size 1 stores nothing but still moves past the line.
    TempStream s("abc\nd\n");
    EXPECT_EQ(Read_Text_Line(s, buf, 1), 1);
    EXPECT_EQ(nextLine(s), "d");
}

TEST(ReadLineNoNL, StripsLineEndAndReportsEnd)
{
    TempStream s("one\r\ntwo\nthree");
    char buf[16];
    EXPECT_STREQ(Read_Line_NoNL(buf, sizeof buf, s), "one");
    EXPECT_STREQ(Read_Line_NoNL(buf, sizeof buf, s), "two");
    EXPECT_STREQ(Read_Line_NoNL(buf, sizeof buf, s), "three");
    EXPECT_EQ(Read_Line_NoNL(buf, sizeof buf, s), nullptr);
    EXPECT_EQ(Read_Line_NoNL(nullptr, 4, s), nullptr);
    EXPECT_EQ(Read_Line_NoNL(buf, 0, s), nullptr);
    EXPECT_EQ(Read_Line_NoNL(buf, 4, nullptr), nullptr);
}

TEST_P(LineEnds, BracketedNames)
{
    TempStream s(file(" \t\n\xAEHolz C24\xAF \xAE\xAF\n\xAE" "Stahl"));
    char name[KVT_NAME_SIZE];
    EXPECT_EQ(Read_Bracketed_Name(s, name), 8);
    EXPECT_STREQ(name, "Holz C24");
    EXPECT_EQ(Read_Bracketed_Name(s, name), 0); // empty name
    EXPECT_STREQ(name, "");
    EXPECT_EQ(Read_Bracketed_Name(s, name), 5); // ended by the end of the file
    EXPECT_STREQ(name, "Stahl");
}

TEST(BracketedName, LongNameKeeps99Bytes)
{
    std::string longName;
    for (int i = 0; i < 150; ++i)
        longName.push_back(static_cast<char>('a' + i % 26));
    TempStream s("\xAE" + longName + "\xAF");
    char name[KVT_NAME_SIZE];
    EXPECT_EQ(Read_Bracketed_Name(s, name), 99);
    EXPECT_EQ(std::string(name), longName.substr(0, 99));
    // The hundredth byte is dropped, the rest stays in the stream.
    EXPECT_EQ(s.rest(), longName.substr(100) + "\xAF");

    // A name of exactly 99 bytes is complete and its closing byte is consumed.
    TempStream t("\xAE" + longName.substr(0, 99) + "\xAF" + "next");
    EXPECT_EQ(Read_Bracketed_Name(t, name), 99);
    EXPECT_EQ(t.rest(), "next");
}

TEST(BracketedName, MissingOpeningByteIsConsumed)
{
    TempStream s("  Xname\xAF");
    char name[KVT_NAME_SIZE] = "old";
    EXPECT_EQ(Read_Bracketed_Name(s, name), 0);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(s.rest(), "name\xAF");
    EXPECT_EQ(Read_Bracketed_Name(nullptr, name), 0);
    EXPECT_EQ(Read_Bracketed_Name(s, nullptr), 0);
}

TEST(BracketedText, StoresAtMost255BytesAndReportsMissingOpening)
{
    const std::string text(300, 't');
    TempStream s("\n\xAE" + text + "\xAF");
    char buf[KVT_TEXT_SIZE];
    EXPECT_EQ(Read_Bracketed_Text(s, buf), 255);
    EXPECT_EQ(std::string(buf), text.substr(0, 255));

    TempStream t("x\xAEok\xAF");
    EXPECT_EQ(Read_Bracketed_Text(t, buf), -1);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(t.rest(), "\xAEok\xAF");
    EXPECT_EQ(Read_Bracketed_Text(nullptr, buf), -1);
}

TEST_P(LineEnds, SkipBlanksAndSkipLine)
{
    TempStream s(file("first line\n \t \n  x rest\n"));
    Skip_Line(s);
    EXPECT_EQ(Skip_Blanks(s), 'x');
    EXPECT_EQ(Skip_Blanks(s), 'r');
    Skip_Line(s);
    EXPECT_EQ(Skip_Blanks(s), EOF);
    EXPECT_EQ(Skip_Blanks(nullptr), EOF);
}

TEST(FixedWidth, PadTrimAndLength)
{
    struct Case {
        const char *text;
        int width;
        const char *padded;
    };
    const Case cases[] = {
        {"ab", 4, "ab  "},  {"abcdef", 4, "abcd"}, {"", 3, "   "},
        {nullptr, 2, "  "}, {"abc", 0, ""},        {"abc", -1, ""},
    };
    for (const Case &c : cases)
        EXPECT_STREQ(Pad_Blanks(c.text, c.width), c.padded) << (c.text ? c.text : "null");
    EXPECT_EQ(std::string(Pad_Blanks("x", 1000)).size(), 511u);

    EXPECT_STREQ(Trim_Blanks("  a b\t  "), "a b\t");
    EXPECT_STREQ(Trim_Blanks("    "), "");
    EXPECT_STREQ(Trim_Blanks(nullptr), "");
    EXPECT_EQ(std::string(Trim_Blanks(std::string(600, 'y').c_str())).size(), 511u);

    EXPECT_EQ(Length_Without_Blanks("ab  "), 2);
    EXPECT_EQ(Length_Without_Blanks("   "), 0);
    EXPECT_EQ(Length_Without_Blanks(" a"), 2);
    EXPECT_EQ(Length_Without_Blanks(nullptr), 0);
}

} // namespace
