// Guarded heap memory of the element library.
//
// The element operators allocate only where a work array can outgrow its local buffer. Such an
// allocation must not fail silently: an element matrix that silently lacks a contribution gives a
// wrong analysis. FE_Alloc therefore takes the program's allocation-failure path (the message
// "Speicher nicht ausreichend!" on the console and the end of the process with the failing code
// solvexrt::EXIT_RUN_FAILED). The blocks come from the analysis program's tagged allocation
// (KVTMalloc, KVTFree).
#pragma once

#include <cstddef>

// Returns a block of at least `bytes` bytes (never null); ends the process when none is left.
void *FE_Alloc(size_t bytes);
// Frees a block of FE_Alloc; null is allowed.
void FE_Free(void *block);

// A work array of doubles: a local buffer for the sizes the element records need, a guarded
// heap block beyond it. Not copyable; freed when it goes out of scope.
class FE_WorkArray
{
public:
    explicit FE_WorkArray(size_t count);
    ~FE_WorkArray();
    FE_WorkArray(const FE_WorkArray &) = delete;
    FE_WorkArray &operator=(const FE_WorkArray &) = delete;
    double *data() { return data_; }

private:
    static constexpr size_t kLocal = 512;
    double local_[kLocal];
    double *data_;
};
