// Tagged allocation of solvex's runtime.
//
// The tags (source file, line, name) identify the caller; they are carried for diagnostics only.
// Neither allocation function checks anything: a failed allocation returns null to the caller,
// who decides. A caller that cannot go on without the block ends the run with Fatal_Exit.
#pragma once

#include <cstddef>

// In the namespace solvexrt, apart from kolpsapp's runtime base and its functions of the same names.
namespace solvexrt {

void *KVTMalloc(const char *file, int line, const char *name, size_t size);
void KVTFree(const char *file, int line, const char *name, void *block);

// The exit code of a run that the program itself could not carry on (memory exhausted, the swap
// file of the solver not writable or readable, a broken band store). It is neither 1, with which
// solvex says that the analysis reached its end, nor 0, with which the analysis programs stop
// early on their input or environment: a failure never reads as success, whichever of the two
// conventions a caller keeps.
constexpr int EXIT_RUN_FAILED = 2;

// The message text of an exhausted memory.
extern const char *const OUT_OF_MEMORY_TEXT;

// Writes message (when not null) as one line to the console, flushes it and ends the process
// with EXIT_RUN_FAILED. The functions registered with atexit run (the solver's removes its swap
// file).
[[noreturn]] void Fatal_Exit(const char *message);

}  // namespace solvexrt
