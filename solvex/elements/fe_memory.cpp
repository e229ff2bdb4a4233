// Guarded heap memory of the element library (see fe_memory.h).
#include "solvex/elements/fe_memory.h"

#include "solvex/runtime/kvtmem.h"

#include <cstdio>
#include <cstdlib>

void *FE_Alloc(size_t bytes)
{
    void *block = solvexrt::KVTMalloc("fe_memory", __LINE__, "null", bytes == 0 ? 1 : bytes);
    if (block == nullptr) {
        std::fputs("Speicher nicht aussreichend!\n", stdout);
        std::fflush(stdout);
        std::exit(0);
    }
    return block;
}

void FE_Free(void *block)
{
    if (block != nullptr)
        solvexrt::KVTFree("fe_memory", __LINE__, "null", block);
}

FE_WorkArray::FE_WorkArray(size_t count)
    : data_(count <= kLocal ? local_ : static_cast<double *>(FE_Alloc(count * sizeof(double))))
{
}

FE_WorkArray::~FE_WorkArray()
{
    if (data_ != local_)
        FE_Free(data_);
}
