// The result-buffer file as the main window reads it back, and the index of the check results
// rebuilt from the buffers read.
#include "orvoextr/appresult.h"
#include "orvoextr/appresultfile.h"
#include "tqvsbnw/resultindex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// A scratch file holding the ints.
std::FILE *fileOf(const std::vector<int32_t> &ints)
{
    std::FILE *f = std::tmpfile();
    if (f && !ints.empty())
        std::fwrite(ints.data(), sizeof(int32_t), ints.size(), f);
    if (f)
        std::rewind(f);
    return f;
}

} // namespace

TEST(ResultBufferFile, BuffersAreReadAndIndexedByRow)
{
    std::FILE *f = fileOf({2, 4, 7, 3, 0, 0, 0, 0, 1, 15, 1, 0, 0, 0, 0});
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Read_APP_Result_Buffers(f, nullptr, nullptr), 1);
    std::fclose(f);
    ASSERT_EQ(appResultList.size(), 2u);
    EXPECT_EQ(appResultList[0]->owner, 4);
    EXPECT_EQ(appResultList[0]->resultType, 7);
    EXPECT_EQ(appResultList[1]->rowCount(), 1);
    resultItemCount = 99;
    rebuildResultItems();
    ASSERT_EQ(resultItemCount, 4);
    EXPECT_EQ(resultItemTable[2].buffer, appResultList[0]);
    EXPECT_EQ(resultItemTable[2].row, 2);
    EXPECT_EQ(resultItemTable[3].buffer, appResultList[1]);
    Free_APP_Result_Buffers();
    rebuildResultItems();
    EXPECT_EQ(resultItemCount, 0);
}

TEST(ResultBufferFile, DamagedFilesReadAsNothing)
{
    const std::vector<std::vector<int32_t>> damaged = {
        {},                          // empty
        {-1},                        // negative count
        {1, 4, 7},                   // header cut short
        {1, 4, 7, -5, 0, 0, 0, 0},   // negative row count
        {2, 4, 7, 1, 0, 0, 0, 0},    // second buffer missing
    };
    for (const auto &ints : damaged) {
        std::FILE *f = fileOf(ints);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Read_APP_Result_Buffers(f, nullptr, nullptr), 0) << ints.size();
        std::fclose(f);
        EXPECT_TRUE(appResultList.empty());
    }
    EXPECT_EQ(Read_APP_Result_Buffers(nullptr, nullptr, nullptr), 0);
}
