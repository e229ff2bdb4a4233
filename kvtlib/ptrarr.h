// PTRARR: the growable array of untyped pointers on which every list of the procedural
// libraries rests.
//
// An array never owns its items: removing, clearing or freeing it leaves the items alone; their
// owners free them. Slots from count up to size-1 always hold null; slots below count may hold
// null too. The buffer grows by at least 10 slots at a time and never shrinks by itself. All
// allocation goes through the KVTMalloc family.
#pragma once

typedef struct PTRARR {
    void **items; // slot buffer; null while the array has no slots
    int count;    // slots in use, from position 0 on
    int size;     // allocated slots
} PTRARR;

// Compare callback of Sort_PtrArr: receives the items themselves.
typedef int (*PTRARR_COMPARE)(const void *a, const void *b);
// Predicate of Find_PtrArr_Item: nonzero for the item looked for.
typedef int (*PTRARR_PREDICATE)(const void *item, const void *key);
// Slot callbacks of Find_PtrArr_Item_Va (0 means match) and Search_PtrArr (<0, 0, >0): they
// receive the address of the item's slot and the address of the key argument, so a compare
// written for qsort over an array of pointers serves here too.
typedef int (*PTRARR_SLOT_COMPARE)(const void *item_slot, const void *key_slot);

// A new array with count 0 and the given number of null slots (none for a size below 1); null
// when the record or its slots cannot be allocated (nothing is left allocated then).
PTRARR *Create_PtrArr(int size);
// Sets up an array held inside another record; 1 on success, 0 when the slots cannot be
// allocated (the record is then empty) or for a null record.
int Init_PtrArr(PTRARR *arr, int size);
// Frees the slot buffer and empties the record, which stays usable.
void Clear_PtrArr(PTRARR *arr);
// Clear_PtrArr, then frees the record itself. A null array is allowed.
void Free_PtrArr(PTRARR *arr);
// A size below 1 frees the buffer and empties the array; otherwise the buffer gets exactly that
// many slots (new ones null) and count is cut to it. 1 on success, 0 when the buffer cannot be
// allocated (array unchanged) or for a null array.
int Resize_PtrArr(PTRARR *arr, int size);

int Get_PtrArr_Count(const PTRARR *arr);
int Get_PtrArr_Size(const PTRARR *arr);
// The item at index; null outside 0..count-1.
void *Get_PtrArr_Item(const PTRARR *arr, int index);
// Stores item at index, growing the array when needed (to max(index+1, size+10) slots); at or
// beyond count, count becomes index+1 and the slots between stay null. Returns the replaced
// item (null when index was at or beyond count); null for a negative index or a failed growth,
// which leave the array unchanged.
void *Set_PtrArr_Item(PTRARR *arr, int index, void *item);
// Inserts item before the item at index, moving it and all later ones up by one; at or beyond
// count the same as Set_PtrArr_Item. Returns item on success, null on failure.
void *Insert_PtrArr_Item(PTRARR *arr, int index, void *item);
// Takes the item at index out, moving all later items down by one; returns it; null outside
// 0..count-1.
void *Remove_PtrArr_Item(PTRARR *arr, int index);
// Sorts the items in place with compare(a, b) on the items; null items sort after all others.
void Sort_PtrArr(PTRARR *arr, PTRARR_COMPARE compare);
// Linear search: the first item for which predicate(item, key) is nonzero; its position goes
// to *position. When none matches, *position is count and the result null.
void *Find_PtrArr_Item(const PTRARR *arr, const void *key, PTRARR_PREDICATE predicate,
                       int *position);
// Linear search with a slot callback: the first item for which match(&item, &key) is 0.
void *Find_PtrArr_Item_Va(const PTRARR *arr, const void *key, PTRARR_SLOT_COMPARE match,
                          int *position);
// Binary search in an array sorted ascending by compare(&item, &key). Returns the matching item
// and its position; when absent, null and the position where key would be inserted.
void *Search_PtrArr(const PTRARR *arr, const void *key, PTRARR_SLOT_COMPARE compare,
                    int *position);
