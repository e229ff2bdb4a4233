// Guarded heap memory of the element library (see fe_memory.h).
#include "solvex/elements/fe_memory.h"

#include "solvex/runtime/kvtmem.h"


// Wraps the tagged heap calls so that running out of memory ends the program, and keeps work
// arrays of up to 512 doubles in a local buffer. Zero-byte requests are raised to one byte.
void *FE_Alloc(size_t bytes)
{
    void *block = solvexrt::KVTMalloc("fe_memory", __LINE__, "null", bytes == 0 ? 1 : bytes);
    if (block == nullptr)
        solvexrt::Fatal_Exit(solvexrt::OUT_OF_MEMORY_TEXT);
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
