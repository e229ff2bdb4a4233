// KVTParam: lists of integers, doubles and strings with a text form (see kvtparam.h).
#include "kvtlib/kvtparam.h"

#include "kvtlib/kvtmem.h"
#include "kvtlib/kvtowned.h"
#include "kvtlib/kvtread.h"
#include "kvtlib/kvttext.h"
#include "platform/os/readrule.h"

#include <cstring>
#include <string>

namespace {

const char kSource[] = "kvtparam";
const char kEmpty[] = "";

// Reallocates an array of count elements of elementSize bytes to newCount, zero-filling the new
// tail; frees it for newCount 0. Returns 0 (array unchanged) when the allocation fails.
int resizeArray(void **array, int count, int newCount, size_t elementSize)
{
    if (newCount == count)
        return 1;
    if (newCount == 0) {
        KVTFree(kSource, __LINE__, "null", *array);
        *array = nullptr;
        return 1;
    }
    char *grown = static_cast<char *>(
        KVTRealloc(kSource, __LINE__, "null", *array, elementSize * static_cast<size_t>(newCount)));
    if (grown == nullptr)
        return 0;
    if (newCount > count)
        std::memset(grown + elementSize * static_cast<size_t>(count), 0,
                    elementSize * static_cast<size_t>(newCount - count));
    *array = grown;
    return 1;
}

int sizeOf(int count, const void *array)
{
    return array != nullptr && count > 0 ? count : 0;
}

// Reads one count with " %d" for a kind whose count stands in the stream (wanted >= 0). Every
// value takes at least two bytes of text, so a count beyond the rest of the file marks a damaged
// file: it fails here instead of sizing the list for values that cannot follow.
int readCount(FILE *fp, int wanted, int *count)
{
    *count = 0;
    if (wanted < 0)
        return 1;
    return readScanInt(fp, count) && readCountFits(fp, *count, 2);
}

} // namespace

int Init_KVTParam(KVTParam *list)
{
    if (list == nullptr)
        return 0;
    std::memset(list, 0, sizeof *list);
    return 1;
}

int Resize_KVTParam(KVTParam *list, int nInts, int nDoubles, int nStrings)
{
    if (list == nullptr)
        return 0;
    nInts = nInts < 0 ? 0 : nInts;
    nDoubles = nDoubles < 0 ? 0 : nDoubles;
    nStrings = nStrings < 0 ? 0 : nStrings;
    void *array = list->ints;
    if (!resizeArray(&array, sizeOf(list->nInts, list->ints), nInts, sizeof(int)))
        return 0;
    list->ints = static_cast<int *>(array);
    list->nInts = nInts;
    array = list->doubles;
    if (!resizeArray(&array, sizeOf(list->nDoubles, list->doubles), nDoubles, sizeof(double)))
        return 0;
    list->doubles = static_cast<double *>(array);
    list->nDoubles = nDoubles;
    int oldStrings = sizeOf(list->nStrings, list->strings);
    for (int i = nStrings; i < oldStrings; ++i)
        Free_Owned_Text(kSource, list->strings[i]);
    if (nStrings < oldStrings)
        list->nStrings = nStrings;
    array = list->strings;
    if (!resizeArray(&array, oldStrings, nStrings, sizeof(char *)))
        return 0; // dropped strings are freed already; the array keeps its old length

    list->strings = static_cast<char **>(array);
    list->nStrings = nStrings;
    return 1;
}

void Free_KVTParam(KVTParam *list)
{
    if (list == nullptr)
        return;
    Resize_KVTParam(list, 0, 0, 0);
    Init_KVTParam(list);
}

void Clear_KVTParam(KVTParam *list)
{
    if (list == nullptr)
        return;
    for (int i = 0; i < sizeOf(list->nInts, list->ints); ++i)
        list->ints[i] = 0;
    for (int i = 0; i < sizeOf(list->nDoubles, list->doubles); ++i)
        list->doubles[i] = 0.0;
    for (int i = 0; i < sizeOf(list->nStrings, list->strings); ++i)
        Free_Owned_Text(kSource, list->strings[i]);
}

int Read_KVTParam(FILE *fp, int nInts, int nDoubles, int nStrings, KVTParam *list, int flags)
{
    if (list == nullptr)
        return 0;
    Init_KVTParam(list);
    if (fp == nullptr)
        return 0;
    int inStream[3];
    if (!readCount(fp, nInts, &inStream[0]) || !readCount(fp, nDoubles, &inStream[1])
        || !readCount(fp, nStrings, &inStream[2]))
        return 0;
    int sizes[3] = {nInts, nDoubles, nStrings};
    if (flags & KVTPARAM_STREAM_COUNTS)
        for (int k = 0; k < 3; ++k)
            sizes[k] = inStream[k];
    if (!Resize_KVTParam(list, sizes[0], sizes[1], sizes[2]))
        return 0;
    for (int i = 0; i < inStream[0]; ++i) {
        int value;
        if (std::fscanf(fp, " %d", &value) != 1)
            return 0;
        if (i < list->nInts)
            list->ints[i] = value;
    }
    for (int i = 0; i < inStream[1]; ++i) {
        double value;
        if (std::fscanf(fp, " %lf", &value) != 1)
            return 0;
        // A value that is not finite or beyond any real one keeps the default 0.
        if (i >= list->nDoubles)
            continue;
        if (readAccepts(value, readAnyValue))
            list->doubles[i] = value;
        else
            readRefuse("Exportdatei", readLineAt(fp), "Parameter " + std::to_string(i + 1), value,
                       readKeepsDefault);
    }
    for (int i = 0; i < inStream[2]; ++i) {
        // Bounded to 99 characters; the rest of a longer string is skipped up to its closing
        // byte, so the strings and records after it are read from their own start. A missing
        // opening byte gives an empty string.
        char name[KVT_NAME_SIZE];
        if (Read_Delimited_String(fp, name, KVT_NAME_SIZE, KVT_NAME_OPEN, KVT_NAME_CLOSE) < 0)
            return 0;
        if (i < list->nStrings) {
            list->strings[i] = Copy_Owned_Text(kSource, name);
            if (list->strings[i] == nullptr)
                return 0;
        }
    }
    return 1;
}

int Write_KVTParam(FILE *fp, const KVTParam *list)
{
    if (fp == nullptr || list == nullptr)
        return 0;
    int nInts = sizeOf(list->nInts, list->ints);
    int nDoubles = sizeOf(list->nDoubles, list->doubles);
    int nStrings = sizeOf(list->nStrings, list->strings);
    if (std::fprintf(fp, "%d %d %d\n", nInts, nDoubles, nStrings) < 0)
        return 0;
    if (nInts > 0) {
        for (int i = 0; i < nInts; ++i)
            if (std::fprintf(fp, " %d", list->ints[i]) < 0)
                return 0;
        if (std::fputc('\n', fp) == EOF)
            return 0;
    }
    if (nDoubles > 0) {
        for (int i = 0; i < nDoubles; ++i)
            if (std::fprintf(fp, " %.6e", list->doubles[i]) < 0)
                return 0;
        if (std::fputc('\n', fp) == EOF)
            return 0;
    }
    for (int i = 0; i < nStrings; ++i)
        if (Write_Bracketed_String(fp, list->strings[i]) != 0 || std::fputc('\n', fp) == EOF)
            return 0;
    return std::ferror(fp) ? 0 : 1;
}

int Has_KVTParam_Values(const KVTParam *list)
{
    if (list == nullptr)
        return 0;
    for (int i = 0; i < sizeOf(list->nInts, list->ints); ++i)
        if (list->ints[i] != 0)
            return 1;
    for (int i = 0; i < sizeOf(list->nDoubles, list->doubles); ++i)
        if (list->doubles[i] != 0.0)
            return 1;
    for (int i = 0; i < sizeOf(list->nStrings, list->strings); ++i)
        if (list->strings[i] != nullptr)
            return 1;
    return 0;
}

int Copy_KVTParam(KVTParam *dest, const KVTParam *source)
{
    if (dest == nullptr)
        return 0;
    if (source == dest)
        return 1;
    if (source == nullptr) {
        Free_KVTParam(dest);
        return 1;
    }
    Clear_KVTParam(dest);
    int nInts = sizeOf(source->nInts, source->ints);
    int nDoubles = sizeOf(source->nDoubles, source->doubles);
    int nStrings = sizeOf(source->nStrings, source->strings);
    if (!Resize_KVTParam(dest, nInts, nDoubles, nStrings))
        return 0;
    if (nInts > 0)
        std::memcpy(dest->ints, source->ints, sizeof(int) * static_cast<size_t>(nInts));
    if (nDoubles > 0)
        std::memcpy(dest->doubles, source->doubles, sizeof(double) * static_cast<size_t>(nDoubles));
    for (int i = 0; i < nStrings; ++i) {
        if (source->strings[i] == nullptr)
            continue;
        dest->strings[i] = Copy_Owned_Text(kSource, source->strings[i]);
        if (dest->strings[i] == nullptr)
            return 0;
    }
    return 1;
}

int Get_KVTParam_Arrays(const KVTParam *list, int *ints, const int *intDefaults, int nInts,
                        double *doubles, const double *doubleDefaults, int nDoubles,
                        const char **strings, const char *const *stringDefaults, int nStrings)
{
    if (list == nullptr)
        return 0;
    if (ints != nullptr)
        for (int i = 0; i < nInts; ++i)
            ints[i] = i < sizeOf(list->nInts, list->ints) ? list->ints[i]
                      : intDefaults != nullptr           ? intDefaults[i]
                                                         : 0;
    if (doubles != nullptr)
        for (int i = 0; i < nDoubles; ++i)
            doubles[i] = i < sizeOf(list->nDoubles, list->doubles) ? list->doubles[i]
                         : doubleDefaults != nullptr                ? doubleDefaults[i]
                                                                    : 0.0;
    if (strings != nullptr)
        for (int i = 0; i < nStrings; ++i)
            strings[i] = i < sizeOf(list->nStrings, list->strings) ? list->strings[i]
                         : stringDefaults != nullptr                ? stringDefaults[i]
                                                                    : kEmpty;
    return 1;
}

namespace {

// Size the list needs for n scattered values: 1 + the largest destination, or n without map.
int neededSize(int n, const int *destMap)
{
    if (destMap == nullptr)
        return n;
    int largest = -1;
    for (int i = 0; i < n; ++i)
        if (destMap[i] > largest)
            largest = destMap[i];
    return largest + 1;
}

int growTo(KVTParam *list, int kind, int size)
{
    int sizes[3] = {list->nInts, list->nDoubles, list->nStrings};
    if (size <= sizes[kind])
        return 1;
    sizes[kind] = size;
    return Resize_KVTParam(list, sizes[0], sizes[1], sizes[2]);
}

// Scatters n numbers of one kind (0 integers, 1 doubles) whose array in the list is array.
template <typename T>
int scatterNumbers(KVTParam *list, int kind, T *const &array, const T *values,
                   const int *sourceMap, int n, const int *destMap)
{
    if (values == nullptr || n <= 0)
        return 1;
    if (!growTo(list, kind, neededSize(n, destMap)))
        return 0;
    for (int i = 0; i < n; ++i) {
        int to = destMap != nullptr ? destMap[i] : i;
        int from = sourceMap != nullptr ? sourceMap[i] : i;
        if (to >= 0 && from >= 0)
            array[to] = values[from];
    }
    return 1;
}

} // namespace

int Set_KVTParam_Arrays(KVTParam *list,
                        const int *ints, const int *intSourceMap, int nInts,
                        const int *intDestMap,
                        const double *doubles, const int *doubleSourceMap, int nDoubles,
                        const int *doubleDestMap,
                        const char *const *strings, const int *stringSourceMap, int nStrings,
                        const int *stringDestMap)
{
    if (list == nullptr)
        return 0;
    if (!scatterNumbers(list, 0, list->ints, ints, intSourceMap, nInts, intDestMap)
        || !scatterNumbers(list, 1, list->doubles, doubles, doubleSourceMap, nDoubles,
                           doubleDestMap))
        return 0;
    if (strings != nullptr && nStrings > 0) {
        if (!growTo(list, 2, neededSize(nStrings, stringDestMap)))
            return 0;
        for (int i = 0; i < nStrings; ++i) {
            int to = stringDestMap != nullptr ? stringDestMap[i] : i;
            if (to < 0)
                continue;
            int from = stringSourceMap != nullptr ? stringSourceMap[i] : i;
            Free_Owned_Text(kSource, list->strings[to]);
            if (from >= 0 && strings[from] != nullptr) {
                list->strings[to] = Copy_Owned_Text(kSource, strings[from]);
                if (list->strings[to] == nullptr)
                    return 0;
            }
        }
    }
    return 1;
}

int Get_KVTParam_Int(const KVTParam *list, int index)
{
    if (list == nullptr || index < 0 || index >= sizeOf(list->nInts, list->ints))
        return 0;
    return list->ints[index];
}

double Get_KVTParam_Double(const KVTParam *list, int index)
{
    if (list == nullptr || index < 0 || index >= sizeOf(list->nDoubles, list->doubles))
        return 0.0;
    return list->doubles[index];
}

const char *Get_KVTParam_String(const KVTParam *list, int index)
{
    if (list == nullptr || index < 0 || index >= sizeOf(list->nStrings, list->strings))
        return kEmpty;
    return list->strings[index];
}
