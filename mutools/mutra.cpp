// Guarded allocation (see mutra.h). Blocks come from the KVTMalloc family with the source tag
// of this file; the fatal path reports through the message log and ends the process.
#include "mutools/mutra.h"

#include "kvtlib/kvtmem.h"
#include "mutools/mumessage.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

const char kSource[] = "mutra";
// Call-site lines of the source tag: allocation, string copy, release.
const int kLineAlloc = 74;
const int kLineStrdup = 120;
const int kLineFree = 148;

size_t allocExtra = 0;
int allocCount = 0;

[[noreturn]] void outOfMemory()
{
    // Showing the message may itself need memory (a message channel that grows); a failure
    // there ends the process without a second attempt.
    static bool reporting = false;
    if (!reporting) {
        reporting = true;
        Put_Message("Speicher nicht ausreichend!");
        reporting = false;
    }
    Safe_Fatal_Exit_Text("Speicher nicht ausreichend!");
}

// size + extra bytes, or the fatal path when the sum overflows.
size_t withExtra(size_t size)
{
    if (size > SIZE_MAX - allocExtra)
        outOfMemory();
    return size + allocExtra;
}

} // namespace

namespace {
Safe_Fatal_Hook fatalHook = nullptr;
}

Safe_Fatal_Hook Set_Safe_Fatal_Hook(Safe_Fatal_Hook hook)
{
    Safe_Fatal_Hook previous = fatalHook;
    fatalHook = hook;
    return previous;
}

void Safe_Fatal_Exit_Text(const char *text)
{
    if (fatalHook)
        fatalHook(text);
    // A failure: the code says so to whoever started the program.
    std::exit(EXIT_FAILURE);
}

void Safe_Fatal_Exit(void)
{
    Safe_Fatal_Exit_Text(nullptr);
}

void *Safe_Realloc(void *block, size_t size, int zero_fill)
{
    const size_t total = withExtra(size);
    if (block == nullptr)
        ++allocCount;
    if (total == 0)
        return nullptr;
    void *grown = KVTRealloc(kSource, kLineAlloc, "null", block, total);
    if (grown == nullptr)
        outOfMemory();
    if (zero_fill)
        std::memset(grown, 0, total);
    return grown;
}

void *Safe_Calloc(size_t size)
{
    return Safe_Realloc(nullptr, size, 1);
}

double **Safe_Matrix(void *block, int n, int m)
{
    if (n < 1 || m < 1)
        return nullptr;
    const size_t rows = static_cast<size_t>(n);
    const size_t columns = static_cast<size_t>(m);
    // Row pointers first, padded so that the rows of doubles that follow are aligned.
    size_t head = rows * sizeof(double *);
    head = (head + alignof(double) - 1) / alignof(double) * alignof(double);
    if (columns > (SIZE_MAX - head) / sizeof(double) / rows)
        outOfMemory();
    const size_t total = withExtra(head + rows * columns * sizeof(double));
    void *matrix = KVTRealloc(kSource, kLineAlloc, "null", block, total);
    if (matrix == nullptr)
        outOfMemory();
    if (block == nullptr)
        allocCount += 2;
    double **rowPointers = static_cast<double **>(matrix);
    char *base = static_cast<char *>(matrix);
    for (size_t i = 0; i < rows; ++i)
        rowPointers[i] = reinterpret_cast<double *>(base + head + i * columns * sizeof(double));
    return rowPointers;
}

char *Safe_Strdup(const char *text)
{
    ++allocCount;
    return KVTStrdup(kSource, kLineStrdup, "null", text);
}

void Safe_Copy_Doubles(int n, double **destination, const double *source)
{
    if (destination == nullptr)
        return;
    const size_t count = n > 0 ? static_cast<size_t>(n) : 0;
    if (count > SIZE_MAX / sizeof(double))
        outOfMemory();
    const size_t total = withExtra(count * sizeof(double));
    if (total == 0) {
        // Nothing to hold: the old block is released rather than lost.
        Safe_Free(destination);
        return;
    }
    if (*destination == nullptr && count > 0)
        ++allocCount; // a new block of doubles counts two, the second one in Safe_Realloc
    *destination = static_cast<double *>(Safe_Realloc(*destination, count * sizeof(double), 0));
    if (count > 0 && source != nullptr)
        std::memcpy(*destination, source, count * sizeof(double));
}

void Safe_Free(void *pointer_to_block)
{
    if (pointer_to_block == nullptr)
        return;
    void *block;
    std::memcpy(&block, pointer_to_block, sizeof block);
    if (block == nullptr)
        return;
    KVTFree(kSource, kLineFree, "null", block);
    --allocCount;
    block = nullptr;
    std::memcpy(pointer_to_block, &block, sizeof block);
}

void Check_Alloc(const void *block)
{
    if (block == nullptr)
        outOfMemory();
}

int Set_Alloc_Extra(int n)
{
    allocExtra = n > 0 ? static_cast<size_t>(n) : 0;
    return static_cast<int>(allocExtra);
}

void Reset_Alloc_Count(void)
{
    allocCount = 0;
}

int Get_Alloc_Count(void)
{
    return allocCount;
}
