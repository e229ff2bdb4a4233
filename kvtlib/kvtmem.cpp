// Allocation wrappers: thin forwarding to the C runtime (see kvtmem.h).
#include "kvtlib/kvtmem.h"

#include <cstdlib>
#include <cstring>

namespace {

// Test support: the allocation that fails next (counted down, 0 = none) and the live blocks.
int failCountdown = 0;
long liveBlocks = 0;

bool injectedFailure()
{
    return failCountdown > 0 && --failCountdown == 0;
}

void *counted(void *block)
{
    if (block)
        ++liveBlocks;
    return block;
}

}  // namespace

void *KVTMalloc(const char *, int, const char *, size_t size)
{
    return injectedFailure() ? nullptr : counted(std::malloc(size));
}

void *KVTCalloc(const char *, int, const char *, size_t count, size_t size)
{
    return injectedFailure() ? nullptr : counted(std::calloc(count, size));
}

void *KVTRealloc(const char *, int, const char *, void *block, size_t size)
{
    if (injectedFailure())
        return nullptr;
    return block ? std::realloc(block, size) : counted(std::realloc(block, size));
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
