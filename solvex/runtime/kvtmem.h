// Tagged allocation of solvex's runtime.
//
// The tags (source file, line, name) identify the caller; they are carried for diagnostics only.
// Neither function checks anything: a failed allocation returns null to the caller, who decides.
#pragma once

#include <cstddef>

// In the namespace solvexrt, apart from kolpsapp's runtime base and its functions of the same names.
namespace solvexrt {

void *KVTMalloc(const char *file, int line, const char *name, size_t size);
void KVTFree(const char *file, int line, const char *name, void *block);

}  // namespace solvexrt
