// Tests of solvex's runtime: keyword finder, blank masking and trimming, tagged allocation.
#include "solvex/runtime/keyword.h"
#include "solvex/runtime/kvtmem.h"
#include "solvex/runtime/textblanks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

using solvexrt::Find_Keyword_Value;
using solvexrt::KVTFree;
using solvexrt::KVTMalloc;
using solvexrt::Mask_Blanks;
using solvexrt::Trim_Blanks;
using solvexrt::Unmask_Blanks;

// An in-memory file with the given bytes.
FILE *file_with(const std::string &text)
{
    FILE *fp = tmpfile();
    fwrite(text.data(), 1, text.size(), fp);
    rewind(fp);
    return fp;
}

TEST(FindKeywordValue, FindsSectionsInAnyOrderAndLeavesFileAfterTheLine)
{
    for (const char *eol : {"\n", "\r\n"}) {
        std::string e = eol;
        FILE *fp = file_with("LINES 2" + e + " 1 1 2 0.0" + e + "LINESUPPORT 1" + e + " 7 0 1 2 3 4 5 6" + e +
                             "SYSTEM 2" + e);
        int count = -5;
        ASSERT_EQ(Find_Keyword_Value("SYSTEM", fp, &count), 1);
        EXPECT_EQ(count, 2);
        // Rewound: an earlier section is still found; the prefix match takes the first line.
        ASSERT_EQ(Find_Keyword_Value("LINES", fp, &count), 1);
        EXPECT_EQ(count, 2);
        int id = 0, a = 0, b = 0;
        ASSERT_EQ(fscanf(fp, "%d%d%d", &id, &a, &b), 3);
        EXPECT_EQ(id, 1);
        EXPECT_EQ(b, 2);
        ASSERT_EQ(Find_Keyword_Value("LINESUPPORT", fp, &count), 1);
        EXPECT_EQ(count, 1);
        ASSERT_EQ(fscanf(fp, "%d", &id), 1);
        EXPECT_EQ(id, 7);
        fclose(fp);
    }
}

TEST(FindKeywordValue, CountKeepsItsValueWithoutANumberAndMissingKeywordGivesZero)
{
    FILE *fp = file_with("DENSITY\n 2.5\nLOADCASES\n3\n");
    int count = 42;
    EXPECT_EQ(Find_Keyword_Value("DENSITY", fp, &count), 1);
    EXPECT_EQ(count, 42);
    double d = 0;
    ASSERT_EQ(fscanf(fp, "%lf", &d), 1);
    EXPECT_DOUBLE_EQ(d, 2.5);
    EXPECT_EQ(Find_Keyword_Value("LOADCASES", fp), 1);  // no count pointer
    EXPECT_EQ(Find_Keyword_Value("MAXELE", fp, &count), 0);
    EXPECT_EQ(count, 42);
    EXPECT_TRUE(feof(fp));
    // A keyword must stand at the start of its line.
    EXPECT_EQ(Find_Keyword_Value("ENSITY", fp, &count), 0);
    fclose(fp);
}

TEST(FindKeywordValue, AKeywordMatchesOnlyAsAWholeWord)
{
    // The support sections stand before the sections whose names begin their own.
    FILE *fp = file_with("POINTSUPPORT 1\n 3 0 0 1 0 0 0\nLINESUPPORT\t2\n"
                         "POINTS 4\n1 0 0\nLINES4\n1 1 2 0\nSYSTEM\r\nMAXELE");
    int count = 0;
    ASSERT_EQ(Find_Keyword_Value("POINTS", fp, &count), 1);
    EXPECT_EQ(count, 4);
    int id = 0;
    ASSERT_EQ(fscanf(fp, "%d", &id), 1);
    EXPECT_EQ(id, 1);
    ASSERT_EQ(Find_Keyword_Value("LINES", fp, &count), 1);  // a digit right behind the keyword
    EXPECT_EQ(count, 4);
    ASSERT_EQ(Find_Keyword_Value("LINESUPPORT", fp, &count), 1);  // a tab behind the keyword
    EXPECT_EQ(count, 2);
    EXPECT_EQ(Find_Keyword_Value("SYSTEM", fp, &count), 1);  // CRLF line end
    EXPECT_EQ(Find_Keyword_Value("MAXELE", fp, &count), 1);  // end of the file without a line end
    for (const char *part : {"POINT", "LINE", "SYST", "MAXEL"})
        EXPECT_EQ(Find_Keyword_Value(part, fp, &count), 0) << part;
    fclose(fp);
}

TEST(FindKeywordValue, RestOfALongLineIsNeverTakenForALine)
{
    // 511 characters fill one fgets piece; the keyword right behind them belongs to the same line.
    std::string text = std::string(511, 'x') + "SYSTEM 2\nSYSTEM 1\n";
    FILE *fp = file_with(text);
    int count = 0;
    ASSERT_EQ(Find_Keyword_Value("SYSTEM", fp, &count), 1);
    EXPECT_EQ(count, 1);
    fclose(fp);
    // A long matching line: the file is left at the start of the next line.
    fp = file_with("POINTS 3" + std::string(600, ' ') + "9\n17\n");
    ASSERT_EQ(Find_Keyword_Value("POINTS", fp, &count), 1);
    EXPECT_EQ(count, 3);
    int next = 0;
    ASSERT_EQ(fscanf(fp, "%d", &next), 1);
    EXPECT_EQ(next, 17);
    fclose(fp);
}

TEST(TextBlanks, MaskAndUnmaskRoundTrip)
{
    char text[] = "a b\nc\rd";
    EXPECT_EQ(Mask_Blanks(text), 7);
    EXPECT_EQ(std::string(text), "a\xFE" "b\xFD" "c\xFC" "d");
    EXPECT_EQ(strchr(text, ' '), nullptr);
    EXPECT_EQ(Unmask_Blanks(text), 7);
    EXPECT_STREQ(text, "a b\nc\rd");
}

TEST(TextBlanks, TrimBlanks)
{
    struct Case { std::string in, out; };
    for (const Case &c : {Case{"  ab c  ", "ab c"}, Case{"   ", ""}, Case{"", ""}, Case{"x", "x"}})
        EXPECT_EQ(std::string(Trim_Blanks(c.in.c_str())), c.out) << "'" << c.in << "'";
    EXPECT_STREQ(Trim_Blanks(nullptr), "");
    // At most 511 characters are taken; a longer text cannot overflow the buffer.
    std::string longText = " " + std::string(700, 'y');
    EXPECT_EQ(strlen(Trim_Blanks(longText.c_str())), 510u);
}

TEST(KvtMemory, AFailedRequestReturnsNullToTheCaller)
{
    // The callers decide what a failed allocation means (the analysis ends with its message and
    // the failing code of Fatal_Exit), so the allocator itself must hand the failure back instead
    // of ending the process.
    EXPECT_EQ(KVTMalloc(__FILE__, __LINE__, "test", SIZE_MAX / 2), nullptr);
    auto *p = static_cast<double *>(KVTMalloc(__FILE__, __LINE__, "test", 8 * sizeof(double)));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % alignof(double), 0u);
    KVTFree(__FILE__, __LINE__, "test", p);
    KVTFree(__FILE__, __LINE__, "test", nullptr);  // nothing to release
}

}  // namespace
