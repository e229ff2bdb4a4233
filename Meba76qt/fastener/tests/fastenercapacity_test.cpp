// Capacity records and the two message lists.
#include "Meba76qt/fastener/fastenercapacity.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(FastenerCapacityRecords, ClearedResultCarriesNothing)
{
    FastenerDriverResult r;
    std::memset(&r, 0x5a, sizeof r);
    clearDriverResult(&r);
    FastenerDriverResult zero;
    std::memset(&zero, 0, sizeof zero);
    EXPECT_EQ(std::memcmp(&r, &zero, sizeof r), 0);
    EXPECT_EQ(r.compressionBlock[18], 0.0);
    EXPECT_EQ(r.status, 0);
    clearDriverResult(nullptr);
}

TEST(FastenerCapacityRecords, MessageListsStopAt500)
{
    clearFastenerMessages();
    for (int i = 0; i < FASTENER_MESSAGE_LIST_SIZE; ++i)
        ASSERT_EQ(appendFastenerMessage(1, 1000 + i), 1);
    EXPECT_EQ(appendFastenerMessage(1, 7), 0);
    EXPECT_EQ(fastenerMessageCount1, 500);
    EXPECT_EQ(fastenerMessageList1[499], 1499);
    EXPECT_EQ(fastenerMessageCount2, 0);
    EXPECT_EQ(appendFastenerMessage(2, 12), 1);
    EXPECT_EQ(fastenerMessageList2[0], 12);
    EXPECT_EQ(appendFastenerMessage(3, 12), 0);
    clearFastenerMessages();
    EXPECT_EQ(fastenerMessageCount1, 0);
    EXPECT_EQ(fastenerMessageCount2, 0);
}
