// Allocation wrappers of the procedural libraries.
//
// Every record of the procedural libraries is allocated and freed through the KVTMalloc family.
// Each wrapper takes the calling source file's tag, the line of the call and a name tag ("null"
// at all call sites); they identify the call site and are not otherwise evaluated. None of the
// wrappers checks or reports anything: a null result reaches the caller, which decides.
#pragma once

#include <cstddef>

void *KVTMalloc(const char *source, int line, const char *name, size_t size);
void *KVTCalloc(const char *source, int line, const char *name, size_t count, size_t size);
void *KVTRealloc(const char *source, int line, const char *name, void *block, size_t size);
void KVTFree(const char *source, int line, const char *name, void *block);
char *KVTStrdup(const char *source, int line, const char *name, const char *text);
// Test support: the n-th allocation from now (1 = the next one) fails; 0 or less: none fails.
void KVTMemFailAt(int n);
// Blocks allocated through the family less the blocks released through KVTFree (a block from
// malloc released through KVTFree counts too, so compare two readings around family use only).
long KVTMemLiveBlocks(void);
// Allocations of the family that gave null since the program started (an injected failure
// counts too): a caller whose step failed compares two readings to tell running out of memory
// from its other failures.
long KVTMemFailedAllocations(void);

// Always 1: the wrappers keep no bookkeeping that could be inconsistent.
int KVTMemCheck(void);

// Entry points of the memory layer kept for callers of the runtime library; they take no
// action (the allocation goes straight to the C runtime).
void KVTMemInit(void);
void KVTMemExit(void);
void KVTMemDump(void);
void KVTMemMark(void);
int KVTMemStatistics(void);
int KVTMemBlockCount(void);
int KVTMemLeakCount(void);
