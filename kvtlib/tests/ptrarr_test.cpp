// Pointer arrays: growth, set/insert/remove, sort with null items, linear and binary search.
#include "kvtlib/ptrarr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

struct ArrDeleter {
    void operator()(PTRARR *a) const { Free_PtrArr(a); }
};
using Arr = std::unique_ptr<PTRARR, ArrDeleter>;

char A[] = "A", B[] = "B", C[] = "C", D[] = "D";

int compareNames(const void *a, const void *b)
{
    return std::strcmp(static_cast<const char *>(a), static_cast<const char *>(b));
}

// Slot compare for ints stored by address: *(int*)item against *(int*)key.
int compareIntSlots(const void *itemSlot, const void *keySlot)
{
    int item = **static_cast<int *const *>(itemSlot);
    int key = **static_cast<const int *const *>(keySlot);
    return item < key ? -1 : item > key ? 1 : 0;
}

std::vector<void *> contents(const PTRARR *a)
{
    std::vector<void *> out;
    for (int i = 0; i < Get_PtrArr_Count(a); ++i)
        out.push_back(Get_PtrArr_Item(a, i));
    return out;
}

TEST(PtrArr, SetGrowsAndCountsGapSlots)
{
    Arr a(Create_PtrArr(0));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->items, nullptr);
    EXPECT_EQ(Set_PtrArr_Item(a.get(), 0, A), nullptr);
    EXPECT_EQ(Get_PtrArr_Size(a.get()), 10);
    EXPECT_EQ(Get_PtrArr_Count(a.get()), 1);

    EXPECT_EQ(Set_PtrArr_Item(a.get(), 25, B), nullptr);
    EXPECT_EQ(Get_PtrArr_Size(a.get()), 26);
    EXPECT_EQ(Get_PtrArr_Count(a.get()), 26);
    for (int i = 1; i < 25; ++i)
        EXPECT_EQ(Get_PtrArr_Item(a.get(), i), nullptr) << i;
    EXPECT_EQ(Get_PtrArr_Item(a.get(), 25), B);

    // Replacing below count returns the old item; a negative index changes nothing.
    EXPECT_EQ(Set_PtrArr_Item(a.get(), 25, C), B);
    EXPECT_EQ(Set_PtrArr_Item(a.get(), -1, D), nullptr);
    EXPECT_EQ(Get_PtrArr_Count(a.get()), 26);
    EXPECT_EQ(Get_PtrArr_Item(a.get(), -1), nullptr);
    EXPECT_EQ(Get_PtrArr_Item(a.get(), 26), nullptr);
}

TEST(PtrArr, InsertAndRemoveShiftItems)
{
    Arr a(Create_PtrArr(10));
    for (int i = 0; i < 10; ++i)
        Set_PtrArr_Item(a.get(), i, i % 2 ? A : B);
    ASSERT_EQ(Get_PtrArr_Size(a.get()), 10);
    // Inserting into a full array of size 10 grows it to 20.
    EXPECT_EQ(Insert_PtrArr_Item(a.get(), 0, C), C);
    EXPECT_EQ(Get_PtrArr_Size(a.get()), 20);
    EXPECT_EQ(Get_PtrArr_Count(a.get()), 11);
    EXPECT_EQ(Get_PtrArr_Item(a.get(), 0), C);
    EXPECT_EQ(Get_PtrArr_Item(a.get(), 1), B);
    EXPECT_EQ(Get_PtrArr_Item(a.get(), 10), A);

    // Insert at or beyond count is a set there.
    EXPECT_EQ(Insert_PtrArr_Item(a.get(), 13, D), D);
    EXPECT_EQ(Get_PtrArr_Count(a.get()), 14);
    EXPECT_EQ(Insert_PtrArr_Item(a.get(), -1, D), nullptr);

    // Removing the last item returns it and leaves its slot null.
    EXPECT_EQ(Remove_PtrArr_Item(a.get(), 13), D);
    EXPECT_EQ(Get_PtrArr_Count(a.get()), 13);
    EXPECT_EQ(a->items[13], nullptr);
    EXPECT_EQ(Remove_PtrArr_Item(a.get(), 13), nullptr); // index = count
    EXPECT_EQ(Remove_PtrArr_Item(a.get(), 0), C);
    EXPECT_EQ(Get_PtrArr_Item(a.get(), 0), B);
    EXPECT_EQ(a->items[12], nullptr);
}

TEST(PtrArr, ResizeClearAndEmbeddedRecord)
{
    PTRARR arr;
    ASSERT_EQ(Init_PtrArr(&arr, 5), 1);
    for (int i = 0; i < 5; ++i)
        Set_PtrArr_Item(&arr, i, A);
    EXPECT_EQ(Resize_PtrArr(&arr, 3), 1);
    EXPECT_EQ(Get_PtrArr_Count(&arr), 3);
    EXPECT_EQ(Get_PtrArr_Size(&arr), 3);
    EXPECT_EQ(Resize_PtrArr(&arr, 8), 1);
    EXPECT_EQ(Get_PtrArr_Count(&arr), 3);
    EXPECT_EQ(arr.items[7], nullptr);
    EXPECT_EQ(Resize_PtrArr(&arr, 0), 1);
    EXPECT_EQ(arr.items, nullptr);
    EXPECT_EQ(Get_PtrArr_Count(&arr), 0);
    EXPECT_EQ(Get_PtrArr_Size(&arr), 0);
    // The record stays usable after clearing.
    Set_PtrArr_Item(&arr, 2, B);
    Clear_PtrArr(&arr);
    EXPECT_EQ(arr.items, nullptr);
    EXPECT_EQ(Set_PtrArr_Item(&arr, 0, C), nullptr);
    EXPECT_EQ(Get_PtrArr_Item(&arr, 0), C);
    Clear_PtrArr(&arr);
}

TEST(PtrArr, ArrayNeverFreesItsItems)
{
    // Items are heap blocks owned by the test; freeing the array must leave them intact.
    std::vector<std::unique_ptr<int>> owned;
    Arr a(Create_PtrArr(2));
    for (int i = 0; i < 3; ++i) {
        owned.emplace_back(new int(i));
        Set_PtrArr_Item(a.get(), i, owned.back().get());
    }
    EXPECT_EQ(Remove_PtrArr_Item(a.get(), 1), owned[1].get());
    a.reset();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(*owned[i], i);
}

TEST(PtrArr, SortPutsNullItemsLast)
{
    Arr a(Create_PtrArr(4));
    Set_PtrArr_Item(a.get(), 0, B);
    Set_PtrArr_Item(a.get(), 3, A);
    Sort_PtrArr(a.get(), compareNames);
    EXPECT_EQ(contents(a.get()), (std::vector<void *>{A, B, nullptr, nullptr}));
}

TEST(PtrArr, LinearSearch)
{
    Arr a(Create_PtrArr(0));
    int pos = -1;
    EXPECT_EQ(Find_PtrArr_Item(a.get(), "A", [](const void *item, const void *key) {
                  return int(item && !std::strcmp((const char *)item, (const char *)key));
              }, &pos), nullptr);
    EXPECT_EQ(pos, 0);

    Set_PtrArr_Item(a.get(), 0, B);
    Set_PtrArr_Item(a.get(), 2, C);
    auto sameName = [](const void *item, const void *key) {
        return int(item && !std::strcmp((const char *)item, (const char *)key));
    };
    EXPECT_EQ(Find_PtrArr_Item(a.get(), "C", sameName, &pos), C);
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(Find_PtrArr_Item(a.get(), "X", sameName, &pos), nullptr);
    EXPECT_EQ(pos, 3);

    auto slotName = [](const void *itemSlot, const void *keySlot) {
        const char *item = *(char *const *)itemSlot;
        const char *key = *(const char *const *)keySlot;
        return item ? std::strcmp(item, key) : 1;
    };
    EXPECT_EQ(Find_PtrArr_Item_Va(a.get(), "B", slotName, &pos), B);
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(Find_PtrArr_Item_Va(a.get(), "Z", slotName, &pos), nullptr);
    EXPECT_EQ(pos, 3);
}

TEST(PtrArr, BinarySearchReportsInsertionPositions)
{
    static int values[] = {10, 20, 30, 40, 50};
    Arr a(Create_PtrArr(0));
    int pos = -1;
    int key = 10;
    EXPECT_EQ(Search_PtrArr(a.get(), &key, compareIntSlots, &pos), nullptr);
    EXPECT_EQ(pos, 0);
    for (int i = 0; i < 5; ++i)
        Set_PtrArr_Item(a.get(), i, &values[i]);

    struct Case {
        int key;
        bool found;
        int position;
    };
    const Case cases[] = {
        {5, false, 0},  {10, true, 0},  {15, false, 1}, {20, true, 1}, {25, false, 2},
        {30, true, 2},  {35, false, 3}, {45, false, 4}, {50, true, 4}, {55, false, 5},
    };
    for (const Case &c : cases) {
        pos = -1;
        void *item = Search_PtrArr(a.get(), &c.key, compareIntSlots, &pos);
        EXPECT_EQ(pos, c.position) << c.key;
        EXPECT_EQ(item, c.found ? &values[c.position] : nullptr) << c.key;
    }
}

} // namespace
