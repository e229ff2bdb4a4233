// Tagged allocation of solvex's runtime. See kvtmem.h.
#include "solvex/runtime/kvtmem.h"

#include <cstdio>
#include <cstdlib>

namespace solvexrt {

const char *const OUT_OF_MEMORY_TEXT = "Speicher nicht ausreichend!";

void *KVTMalloc(const char *, int, const char *, size_t size)
{
    return malloc(size);
}

void KVTFree(const char *, int, const char *, void *block)
{
    free(block);
}

void Fatal_Exit(const char *message)
{
    if (message)
        std::printf("%s\n", message);
    std::fflush(stdout);
    std::exit(EXIT_RUN_FAILED);
}

}  // namespace solvexrt
