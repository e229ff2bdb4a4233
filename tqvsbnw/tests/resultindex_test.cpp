// The result-buffer file as the main window reads it back, the index of the check results
// rebuilt from the buffers read, and the lookup of a result object's buffer.
#include "orvoextr/extrem/appresult.h"
#include "orvoextr/extrem/appresultfile.h"
#include "tqvsbnw/resultindex.h"
#include "orvoextr/einwirkung/lastmodell.h"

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
    // Two buffers without points: object type 4, result type 7 with three layers (ids 1, 2, 3,
    // numbers 0), object type 1, result type 15 with one layer (id 1, number 0).
    std::FILE *f = fileOf({2, 4, 7, 0, 0, 0, 3, 0, 1, 2, 3, 0, 0, 0, 1, 15, 0, 0, 0, 1, 0, 1, 0});
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Read_APP_Result_Buffers(f, nullptr, nullptr), 1);
    std::fclose(f);
    ASSERT_EQ(appResultList.size(), 2u);
    EXPECT_EQ(appResultList[0]->owner, 4);
    EXPECT_EQ(appResultList[0]->resultType, 7);
    EXPECT_EQ(appResultList[1]->rowCount(), 1);
    // Without a check group no layer is resolved, so nothing is listed.
    resultItemCount = 99;
    rebuildResultItems();
    EXPECT_EQ(resultItemCount, 0);
    // Resolved layers with a short label are listed in buffer and row order.
    Nachweis *check = Create_Nachweis(0, 3, 3, "N", 0, nullptr);
    Extremierung *e = Create_Extremierung(2, 8, 8, "E");
    appResultList[0]->rows[2] = e;
    appResultList[1]->rows[0] = check;
    rebuildResultItems();
    ASSERT_EQ(resultItemCount, 2);
    EXPECT_EQ(resultItemTable[0].buffer, appResultList[0]);
    EXPECT_EQ(resultItemTable[0].row, 2);
    EXPECT_EQ(resultItemTable[1].buffer, appResultList[1]);
    EXPECT_EQ(resultItemTable[1].row, 0);
    Free_APP_Result_Buffers();
    rebuildResultItems();
    EXPECT_EQ(resultItemCount, 0);
    Free_Extremierung(e);
    Free_Nachweis(check);
}

TEST(ResultBufferFile, DamagedFilesReadAsNothing)
{
    const std::vector<std::vector<int32_t>> damaged = {
        {},                                  // empty
        {-1},                                // negative count
        {1, 4, 7},                           // header cut short
        {1, 4, 7, 0, 0, 0, -5, 0},           // negative layer count
        {1, 4, 7, 0, 0, 0, 2, 0, 1, 2, 0},   // layer numbers cut short
    };
    for (const auto &ints : damaged) {
        std::FILE *f = fileOf(ints);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Read_APP_Result_Buffers(f, nullptr, nullptr), 0) << ints.size();
        std::fclose(f);
        EXPECT_TRUE(appResultList.empty());
    }
    // A second buffer missing: the first one read stays.
    std::FILE *f = fileOf({2, 4, 7, 0, 0, 0, 1, 0, 1, 0});
    EXPECT_EQ(Read_APP_Result_Buffers(f, nullptr, nullptr), 0);
    std::fclose(f);
    EXPECT_EQ(appResultList.size(), 1u);
    Free_APP_Result_Buffers();
    EXPECT_EQ(Read_APP_Result_Buffers(nullptr, nullptr, nullptr), 0);
}

TEST(ResultLookup, FirstBufferOfTheKindWhoseLayerOwnersHoldTheObject)
{
    int loadCaseA = 0, loadCaseB = 0, check = 0;
    APP_Result_Buffer *lines = Create_APP_Result_Buffer(3, 2, 4, 1, 7, 12, 2);
    APP_Result_Buffer *area = Create_APP_Result_Buffer(1, 102, 5, 1, 2, 18, 2);
    APP_Result_Buffer *areaAgain = Create_APP_Result_Buffer(1, 2, 5, 1, 2, 18, 1);
    APP_Result_Buffer *envelope = Create_APP_Result_Buffer(1, 108, 5, 1, 2, 36, 1);
    ASSERT_TRUE(lines && area && areaAgain && envelope);
    lines->rows[1] = &loadCaseB;
    area->rows[0] = &loadCaseA;
    area->rows[1] = &loadCaseB;
    areaAgain->rows[0] = &loadCaseB;
    envelope->rows[0] = &check;

    int family = -5, row = -5;
    EXPECT_EQ(findResultNode(1, &loadCaseB, &family, &row), area);
    EXPECT_EQ(family, 2);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(findResultNode(3, &loadCaseB, &family, &row), lines);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(findResultNode(1, &check, &family, nullptr), envelope);
    EXPECT_EQ(family, 7);
    EXPECT_EQ(findResultNode(1, &check, nullptr, nullptr), envelope);

    // None: null, the outputs untouched; a null object matches no unresolved layer.
    family = row = -5;
    EXPECT_EQ(findResultNode(2, &loadCaseA, &family, &row), nullptr);
    EXPECT_EQ(findResultNode(3, &loadCaseA, &family, &row), nullptr);
    EXPECT_EQ(findResultNode(1, nullptr, &family, &row), nullptr);
    EXPECT_EQ(family, -5);
    EXPECT_EQ(row, -5);
    Free_APP_Result_Buffers();
    EXPECT_EQ(findResultNode(1, &loadCaseB, &family, &row), nullptr);
}
