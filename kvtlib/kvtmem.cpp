// Allocation wrappers: thin forwarding to the C runtime (see kvtmem.h).
#include "kvtlib/kvtmem.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <sys/mman.h>

namespace {

// Test support: the allocation that fails next (counted down, 0 = none) and the live blocks.
int failCountdown = 0;
long liveBlocks = 0;
long failedAllocations = 0;

bool injectedFailure()
{
    if (failCountdown > 0 && --failCountdown == 0) {
        ++failedAllocations;
        return true;
    }
    return false;
}

void *counted(void *block)
{
    if (block)
        ++liveBlocks;
    else
        ++failedAllocations;
    return block;
}

// Result tables of fine nets take hundreds of megabytes, and each of their small pages is
// faulted in on first use; blocks of many megabytes ask the kernel for huge pages instead (only
// an advice: where the kernel has none, the block stays as it is).
void *large(void *block, size_t size)
{
    const size_t huge = size_t(2) << 20;
    if (block == nullptr || size < 4 * huge)
        return block;
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(block) + huge - 1) & ~(huge - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(block) + size) & ~(huge - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
    return block;
}

}  // namespace

void *KVTMalloc(const char *, int, const char *, size_t size)
{
    return injectedFailure() ? nullptr : counted(large(std::malloc(size), size));
}

void *KVTCalloc(const char *, int, const char *, size_t count, size_t size)
{
    return injectedFailure() ? nullptr : counted(large(std::calloc(count, size), count * size));
}

void *KVTRealloc(const char *, int, const char *, void *block, size_t size)
{
    if (injectedFailure())
        return nullptr;
    if (!block)
        return large(counted(std::realloc(block, size)), size);
    void *grown = std::realloc(block, size);
    if (!grown && size > 0)
        ++failedAllocations;
    return large(grown, size);
}

void KVTFree(const char *, int, const char *, void *block)
{
    if (block)
        --liveBlocks;
    std::free(block);
}

char *KVTStrdup(const char *, int, const char *, const char *text)
{
    if (text == nullptr || injectedFailure())
        return nullptr;
    return static_cast<char *>(counted(strdup(text)));
}

void KVTMemFailAt(int n)
{
    failCountdown = n > 0 ? n : 0;
}

long KVTMemLiveBlocks(void)
{
    return liveBlocks;
}

long KVTMemFailedAllocations(void)
{
    return failedAllocations;
}

int KVTMemCheck(void)
{
    return 1;
}

void KVTMemInit(void) {}
void KVTMemExit(void) {}
void KVTMemDump(void) {}
void KVTMemMark(void) {}
int KVTMemStatistics(void)
{
    return 0;
}
int KVTMemBlockCount(void)
{
    return 0;
}
int KVTMemLeakCount(void)
{
    return 0;
}
