// Allocation wrappers: thin forwarding to the C runtime (see kvtmem.h).
#include "kvtlib/kvtmem.h"

#include <cstdlib>
#include <cstring>

void *KVTMalloc(const char *, int, const char *, size_t size)
{
    return std::malloc(size);
}

void *KVTCalloc(const char *, int, const char *, size_t count, size_t size)
{
    return std::calloc(count, size);
}

void *KVTRealloc(const char *, int, const char *, void *block, size_t size)
{
    return std::realloc(block, size);
}

void KVTFree(const char *, int, const char *, void *block)
{
    std::free(block);
}

char *KVTStrdup(const char *, int, const char *, const char *text)
{
    if (text == nullptr)
        return nullptr;
    return strdup(text);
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
