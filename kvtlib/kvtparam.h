// KVTParam: a self-describing list of integers, doubles and strings with a text form. Records
// that other programs of the family read (export objects, parameter blocks, the records of
// actions, load cases and checks) carry their variable data in such lists. A list owns its
// arrays and its strings; a zeroed record is an empty list. Allocation goes through the
// KVTMalloc family.
//
// Text form:
//   "%d %d %d\n"        the three counts (a count whose array is null is written as 0)
//   " %d" ... "\n"       the integers, only when there are any
//   " %.6e" ... "\n"     the doubles (seven significant digits), only when there are any
//   0xAE text 0xAF "\n"  one line per string (a null string is written as empty)
// Strings come back cut to their first 99 characters.
#pragma once

#include <cstdio>

typedef struct KVTParam {
    int nInts;
    int nDoubles;
    int nStrings;
    int *ints;        // null when nInts is 0
    double *doubles;  // null when nDoubles is 0
    char **strings;   // each owned or null; the array is null when nStrings is 0
} KVTParam;

// Flag bit 0 of Read_KVTParam: the stream's counts become the list's sizes.
enum { KVTPARAM_STREAM_COUNTS = 1 };

// Zeroes the record; 1, 0 for a null list.
int Init_KVTParam(KVTParam *list);
// Sets the three counts (negative counts count as 0). A kind whose count changes has its array
// reallocated; new entries are 0, 0.0 or null; strings dropped by a smaller count are freed; a
// count of 0 frees the array. 1, or 0 when an allocation fails (kinds handled before keep their
// new size).
int Resize_KVTParam(KVTParam *list, int nInts, int nDoubles, int nStrings);
// Frees the arrays and every string and zeroes the record.
void Free_KVTParam(KVTParam *list);
// Sets every integer to 0, every double to 0.0 and frees every string (null afterwards); the
// counts stay.
void Clear_KVTParam(KVTParam *list);
// Reads the text form into list, which must be empty (it is zeroed, nothing freed). A count
// argument of 0 or more means its count stands in the stream; a negative one means the kind
// has no count in the stream. Without KVTPARAM_STREAM_COUNTS the caller's counts are the list's
// sizes and the stream's counts only say how many values follow (values beyond the size are
// read and dropped). A string longer than 99 characters is cut to 99 and the rest of it is
// skipped up to its closing byte. 1 on success, 0 on failure (the list keeps what was read;
// the caller frees it).
int Read_KVTParam(FILE *fp, int nInts, int nDoubles, int nStrings, KVTParam *list, int flags);
// Writes the text form; 1 on success, 0 on a failed write or a null stream or list.
int Write_KVTParam(FILE *fp, const KVTParam *list);
// 1 when any integer is nonzero, any double unequal to 0.0 or any string pointer set.
int Has_KVTParam_Values(const KVTParam *list);
// Makes dest a deep copy of source (a null source empties dest); 1, 0 when allocation fails.
int Copy_KVTParam(KVTParam *dest, const KVTParam *source);
// Fills each given output array of length n > 0: position i takes the list's value while i is
// below the list's count, else defaults[i] when defaults are given, else 0, 0.0 or "". Strings
// are the list's own pointers. 1, 0 for a null list.
int Get_KVTParam_Arrays(const KVTParam *list, int *ints, const int *intDefaults, int nInts,
                        double *doubles, const double *doubleDefaults, int nDoubles,
                        const char **strings, const char *const *stringDefaults, int nStrings);
// Scatters n values of each kind into the list: value sourceMap[i] (or i) goes to position
// destMap[i] (or i); a negative destination skips the entry, a negative source leaves integers
// and doubles unchanged and clears a string. The list grows to 1 + the largest destination (or
// n) and never shrinks. 1, 0 when an allocation fails.
int Set_KVTParam_Arrays(KVTParam *list,
                        const int *ints, const int *intSourceMap, int nInts,
                        const int *intDestMap,
                        const double *doubles, const int *doubleSourceMap, int nDoubles,
                        const int *doubleDestMap,
                        const char *const *strings, const int *stringSourceMap, int nStrings,
                        const int *stringDestMap);
// Value at index; 0, 0.0 when the list is null or the index out of range.
int Get_KVTParam_Int(const KVTParam *list, int index);
double Get_KVTParam_Double(const KVTParam *list, int index);
// The string at index (null when none is stored there); "" when the list is null or the index
// is out of range.
const char *Get_KVTParam_String(const KVTParam *list, int index);
