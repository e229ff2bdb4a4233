// Guarded allocation: extra bytes, live-block count, matrix layout, copies, and the fatal path
// that reports "Speicher nicht ausreichend!" and ends the process with exit code 0.
#include "mutools/mutra.h"

#include "mutools/mumessage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

class GuardedAlloc : public ::testing::Test {
protected:
    void SetUp() override
    {
        Set_Alloc_Extra(0);
        Reset_Alloc_Count();
    }
    void TearDown() override { Set_Alloc_Extra(0); }
};

TEST_F(GuardedAlloc, ZeroTotalGivesNullButCountsTheBlock)
{
    EXPECT_EQ(Safe_Realloc(nullptr, 0, 1), nullptr);
    EXPECT_EQ(Get_Alloc_Count(), 1);
    EXPECT_EQ(Safe_Calloc(0), nullptr);
    EXPECT_EQ(Get_Alloc_Count(), 2);
}

TEST_F(GuardedAlloc, ExtraBytesAreAddedAndZeroed)
{
    EXPECT_EQ(Set_Alloc_Extra(-5), 0);
    EXPECT_EQ(Set_Alloc_Extra(16), 16);
    unsigned char *block = static_cast<unsigned char *>(Safe_Realloc(nullptr, 10, 1));
    ASSERT_NE(block, nullptr);
    for (int i = 0; i < 26; ++i)
        EXPECT_EQ(block[i], 0) << i;
    std::memset(block, 0xAB, 26);
    // A reallocation with zero fill clears the whole block again.
    block = static_cast<unsigned char *>(Safe_Realloc(block, 20, 1));
    for (int i = 0; i < 36; ++i)
        ASSERT_EQ(block[i], 0) << i;
    EXPECT_EQ(Get_Alloc_Count(), 1);
    Safe_Free(&block);
    EXPECT_EQ(block, nullptr);
    EXPECT_EQ(Get_Alloc_Count(), 0);
    // Freeing a variable that holds null changes nothing.
    Safe_Free(&block);
    EXPECT_EQ(Get_Alloc_Count(), 0);
}

TEST_F(GuardedAlloc, MatrixIsOneBlockOfRowPointersAndRows)
{
    double **m = Safe_Matrix(nullptr, 3, 2);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Get_Alloc_Count(), 2);
    const char *base = reinterpret_cast<const char *>(m);
    // Rows follow the three pointers, each two doubles long.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(reinterpret_cast<const char *>(m[i]),
                  base + 3 * sizeof(double *) + 16 * static_cast<size_t>(i)) << i;
    EXPECT_EQ(reinterpret_cast<uintptr_t>(m[1]) % alignof(double), 0u);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            m[i][j] = 10 * i + j;
    EXPECT_EQ(m[2][1], 21.0);
    // Reallocating to a larger matrix counts nothing more.
    m = Safe_Matrix(m, 5, 4);
    EXPECT_EQ(Get_Alloc_Count(), 2);
    m[4][3] = 1.0;
    EXPECT_EQ(Safe_Matrix(nullptr, 0, 4), nullptr);
    EXPECT_EQ(Safe_Matrix(nullptr, 4, 0), nullptr);
    Safe_Free(&m);
    EXPECT_EQ(Get_Alloc_Count(), 1);
}

TEST_F(GuardedAlloc, CopiesOfDoublesAndStrings)
{
    const double source[] = {1.5, -2.0, 3.25};
    double *copy = nullptr;
    Safe_Copy_Doubles(3, &copy, source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Get_Alloc_Count(), 2);
    EXPECT_EQ(std::memcmp(copy, source, sizeof source), 0);
    Safe_Copy_Doubles(2, &copy, source + 1);
    EXPECT_EQ(copy[0], -2.0);
    EXPECT_EQ(copy[1], 3.25);
    EXPECT_EQ(Get_Alloc_Count(), 2);
    // Nothing to hold: the old block is released, not lost.
    Safe_Copy_Doubles(0, &copy, source);
    EXPECT_EQ(copy, nullptr);
    EXPECT_EQ(Get_Alloc_Count(), 1);

    char *text = Safe_Strdup("Brettsperrholz");
    EXPECT_STREQ(text, "Brettsperrholz");
    EXPECT_EQ(Get_Alloc_Count(), 2);
    Safe_Free(&text);
    EXPECT_EQ(Safe_Strdup(nullptr), nullptr);
}

// Under AddressSanitizer (scripts/setup.sh sanitize, allocator_may_return_null=1) a huge request
// returns null after one warning line of the sanitizer on standard error; the death statements
// accept that line before their own output.
#if defined(__SANITIZE_ADDRESS__)
#define ALLOC_WARNING "(==[0-9]+==WARNING: AddressSanitizer failed to allocate 0x[0-9a-f]+ bytes\n)?"
#else
#define ALLOC_WARNING ""
#endif

// The fatal path writes through the message log; the death statements send standard output
// to standard error, where the death test looks for the text.
void failInMode(int mode, int console)
{
    dup2(2, 1);
    Set_Message_Mode(mode);
    Set_Message_Console(console);
    Safe_Realloc(nullptr, SIZE_MAX / 2, 0);
}

TEST(GuardedAllocDeathTest, FailedAllocationReportsAndExitsWithAFailure)
{
    EXPECT_EXIT(failInMode(MESSAGE_STDOUT, 0), ::testing::ExitedWithCode(EXIT_FAILURE),
                "Speicher nicht ausreichend!");
    // With the console flag the message-line mode prints to standard output too.
    EXPECT_EXIT(failInMode(MESSAGE_LINE, 1), ::testing::ExitedWithCode(EXIT_FAILURE),
                "^" ALLOC_WARNING "Speicher nicht ausreichend!\n$");
    // Silent mode: the process still ends, without a word.
    EXPECT_EXIT(failInMode(MESSAGE_SILENT, 0), ::testing::ExitedWithCode(EXIT_FAILURE), "^" ALLOC_WARNING "$");
    // Collect mode: the message goes into an open channel, and the process ends.
    EXPECT_EXIT(
        {
            Open_Message_Channel();
            failInMode(MESSAGE_COLLECT, 0);
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "^" ALLOC_WARNING "$");
    EXPECT_EXIT(
        {
            dup2(2, 1);
            Set_Message_Mode(MESSAGE_STDOUT);
            Check_Alloc(nullptr);
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "Speicher nicht ausreichend!");
}

TEST(GuardedAllocDeathTest, OverflowingExtraBytesTakeTheFatalPath)
{
    EXPECT_EXIT(
        {
            dup2(2, 1);
            Set_Message_Mode(MESSAGE_STDOUT);
            Set_Alloc_Extra(16);
            Safe_Realloc(nullptr, SIZE_MAX - 8, 0);
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "Speicher nicht ausreichend!");
    EXPECT_EXIT(
        {
            dup2(2, 1);
            Set_Message_Mode(MESSAGE_STDOUT);
            Safe_Matrix(nullptr, 1 << 30, 1 << 30);
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "Speicher nicht ausreichend!");
}

} // namespace
