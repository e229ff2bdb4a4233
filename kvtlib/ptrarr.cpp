// PTRARR: growable array of untyped pointers (see ptrarr.h).
#include "kvtlib/ptrarr.h"

#include "kvtlib/kvtmem.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

const char kSource[] = "ptrarr";
const int kGrowStep = 10;

// Reallocates the slot buffer to exactly newSize slots (newSize >= 1) and nulls the new ones.
// Returns 0 and leaves the array unchanged when the allocation fails.
int setCapacity(PTRARR *arr, int newSize)
{
    void **items = static_cast<void **>(KVTRealloc(kSource, __LINE__, "null", arr->items,
                                                   sizeof(void *) * static_cast<size_t>(newSize)));
    if (items == nullptr)
        return 0;
    for (int i = arr->size; i < newSize; ++i)
        items[i] = nullptr;
    arr->items = items;
    arr->size = newSize;
    if (arr->count > newSize)
        arr->count = newSize;
    return 1;
}

// Grows the buffer to at least minimum slots, by at least kGrowStep.
int grow(PTRARR *arr, int minimum)
{
    int step = arr->size <= INT_MAX - kGrowStep ? arr->size + kGrowStep : INT_MAX;
    return setCapacity(arr, minimum > step ? minimum : step);
}

// The caller's compare of the sort in progress; see Sort_PtrArr.
PTRARR_COMPARE sortCompare = nullptr;

int compareSlots(const void *a, const void *b)
{
    const void *itemA = *static_cast<void *const *>(a);
    const void *itemB = *static_cast<void *const *>(b);
    if (itemA == nullptr)
        return itemB == nullptr ? 0 : 1;
    if (itemB == nullptr)
        return -1;
    return sortCompare(itemA, itemB);
}

} // namespace

PTRARR *Create_PtrArr(int size)
{
    PTRARR *arr = static_cast<PTRARR *>(KVTMalloc(kSource, __LINE__, "null", sizeof(PTRARR)));
    if (arr == nullptr)
        return nullptr;
    if (!Init_PtrArr(arr, size)) {
        KVTFree(kSource, __LINE__, "null", arr);
        return nullptr;
    }
    return arr;
}

int Init_PtrArr(PTRARR *arr, int size)
{
    if (arr == nullptr)
        return 0;
    arr->items = nullptr;
    arr->count = 0;
    arr->size = 0;
    if (size < 1)
        return 1;
    return setCapacity(arr, size);
}

void Clear_PtrArr(PTRARR *arr)
{
    if (arr == nullptr)
        return;
    KVTFree(kSource, __LINE__, "null", arr->items);
    arr->items = nullptr;
    arr->count = 0;
    arr->size = 0;
}

void Free_PtrArr(PTRARR *arr)
{
    if (arr == nullptr)
        return;
    Clear_PtrArr(arr);
    KVTFree(kSource, __LINE__, "null", arr);
}

int Resize_PtrArr(PTRARR *arr, int size)
{
    if (arr == nullptr)
        return 0;
    if (size < 1) {
        Clear_PtrArr(arr);
        return 1;
    }
    if (size < arr->size) {
        // Shrinking: the slots that disappear leave the array first, so that a failed
        // reallocation (which keeps the larger buffer) still leaves a consistent array.
        void **items = static_cast<void **>(KVTRealloc(kSource, __LINE__, "null", arr->items,
                                                       sizeof(void *) * static_cast<size_t>(size)));
        if (items == nullptr)
            return 0;
        arr->items = items;
        arr->size = size;
        if (arr->count > size)
            arr->count = size;
        return 1;
    }
    return size == arr->size ? 1 : setCapacity(arr, size);
}

int Get_PtrArr_Count(const PTRARR *arr)
{
    return arr != nullptr ? arr->count : 0;
}

int Get_PtrArr_Size(const PTRARR *arr)
{
    return arr != nullptr ? arr->size : 0;
}

void *Get_PtrArr_Item(const PTRARR *arr, int index)
{
    if (arr == nullptr || index < 0 || index >= arr->count)
        return nullptr;
    return arr->items[index];
}

void *Set_PtrArr_Item(PTRARR *arr, int index, void *item)
{
    if (arr == nullptr || index < 0 || index == INT_MAX)
        return nullptr;
    if (index >= arr->size && !grow(arr, index + 1))
        return nullptr;
    void *old = nullptr;
    if (index < arr->count)
        old = arr->items[index];
    else
        arr->count = index + 1;
    arr->items[index] = item;
    return old;
}

void *Insert_PtrArr_Item(PTRARR *arr, int index, void *item)
{
    if (arr == nullptr || index < 0)
        return nullptr;
    if (index >= arr->count) {
        if (index == INT_MAX || (index >= arr->size && !grow(arr, index + 1)))
            return nullptr;
        Set_PtrArr_Item(arr, index, item);
        return item;
    }
    if (arr->count == arr->size && !grow(arr, arr->count + 1))
        return nullptr;
    std::memmove(arr->items + index + 1, arr->items + index,
                 sizeof(void *) * static_cast<size_t>(arr->count - index));
    arr->items[index] = item;
    ++arr->count;
    return item;
}

void *Remove_PtrArr_Item(PTRARR *arr, int index)
{
    if (arr == nullptr || index < 0 || index >= arr->count)
        return nullptr;
    void *item = arr->items[index];
    std::memmove(arr->items + index, arr->items + index + 1,
                 sizeof(void *) * static_cast<size_t>(arr->count - index - 1));
    arr->items[--arr->count] = nullptr;
    return item;
}

void Sort_PtrArr(PTRARR *arr, PTRARR_COMPARE compare)
{
    if (arr == nullptr || compare == nullptr || arr->count < 2)
        return;
    // qsort takes no user argument: the caller's compare is reached through a module variable.
    // Keeping the previous value lets a compare callback sort another array of its own.
    PTRARR_COMPARE previous = sortCompare;
    sortCompare = compare;
    std::qsort(arr->items, static_cast<size_t>(arr->count), sizeof(void *), compareSlots);
    sortCompare = previous;
}

void *Find_PtrArr_Item(const PTRARR *arr, const void *key, PTRARR_PREDICATE predicate,
                       int *position)
{
    int count = Get_PtrArr_Count(arr);
    if (predicate != nullptr) {
        for (int i = 0; i < count; ++i) {
            if (predicate(arr->items[i], key)) {
                if (position != nullptr)
                    *position = i;
                return arr->items[i];
            }
        }
    }
    if (position != nullptr)
        *position = count;
    return nullptr;
}

void *Find_PtrArr_Item_Va(const PTRARR *arr, const void *key, PTRARR_SLOT_COMPARE match,
                          int *position)
{
    int count = Get_PtrArr_Count(arr);
    if (match != nullptr) {
        for (int i = 0; i < count; ++i) {
            if (match(&arr->items[i], &key) == 0) {
                if (position != nullptr)
                    *position = i;
                return arr->items[i];
            }
        }
    }
    if (position != nullptr)
        *position = count;
    return nullptr;
}

void *Search_PtrArr(const PTRARR *arr, const void *key, PTRARR_SLOT_COMPARE compare,
                    int *position)
{
    int dummy;
    if (position == nullptr)
        position = &dummy;
    int count = Get_PtrArr_Count(arr);
    if (count < 1 || compare == nullptr) {
        *position = 0;
        return nullptr;
    }
    // Fast answers at both ends: keys are often appended in order.
    int c = compare(&arr->items[count - 1], &key);
    if (c == 0) {
        *position = count - 1;
        return arr->items[count - 1];
    }
    if (c < 0) {
        *position = count;
        return nullptr;
    }
    int d = compare(&arr->items[0], &key);
    if (d == 0) {
        *position = 0;
        return arr->items[0];
    }
    if (d > 0) {
        *position = 0;
        return nullptr;
    }
    int lo = 0;
    int hi = count;
    for (;;) {
        int mid = lo + (hi - lo) / 2;
        int e = compare(&arr->items[mid], &key);
        if (e == 0) {
            *position = mid;
            return arr->items[mid];
        }
        if (e < 0) {
            lo = mid + 1;
            if (lo >= hi)
                break;
        } else {
            if (lo >= mid)
                break;
            hi = mid;
        }
    }
    *position = lo;
    return nullptr;
}
