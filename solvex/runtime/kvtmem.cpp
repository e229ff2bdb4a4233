// Tagged allocation of solvex's runtime. See kvtmem.h.
#include "solvex/runtime/kvtmem.h"

#include <cstdlib>

namespace solvexrt {

void *KVTMalloc(const char *, int, const char *, size_t size)
{
    return malloc(size);
}

void KVTFree(const char *, int, const char *, void *block)
{
    free(block);
}

}  // namespace solvexrt
