// Guarded allocation of the tools libraries.
//
// Unlike the plain KVTMalloc wrappers, which pass a failed allocation on to the caller, these
// treat running out of memory as the end of the program: they show "Speicher nicht
// ausreichend!" through the message log in the current message mode and end the process with
// a failing exit code (EXIT_FAILURE). They keep a count of live blocks (informative only) and
// can add a fixed number of extra bytes to every request.
#pragma once

#include <cstddef>

// Reallocates block (null: allocates anew) to size + extra bytes; zero_fill clears the whole
// block, also after a reallocation. A total of 0 gives null and allocates nothing (a block
// passed in is left untouched). A null block counts one live block, also for a total of 0.
void *Safe_Realloc(void *block, size_t size, int zero_fill);
// A new zero-filled block of size + extra bytes; counts one block; total 0 gives null.
void *Safe_Calloc(size_t size);
// An n x m matrix of doubles in one block: n row pointers, then the n rows (rows aligned for
// doubles). Null when n or m is below 1. A new matrix counts two blocks. Released with one
// Safe_Free.
double **Safe_Matrix(void *block, int n, int m);
// Counts one block and returns KVTStrdup of text; a failed copy (null) passes to the caller.
char *Safe_Strdup(const char *text);
// Makes *destination a block of n doubles (plus the extra bytes) holding the n doubles of
// source. A new block counts two; n = 0 without extra bytes releases the old block and leaves
// *destination null.
void Safe_Copy_Doubles(int n, double **destination, const double *source);
// pointer_to_block is the address of a pointer variable of any type: a non-null block is
// released, the count decremented and the variable set to null.
void Safe_Free(void *pointer_to_block);
// The end of the fatal path: ends the process with exit code EXIT_FAILURE. Callers give their message
// first. When a fatal hook is set, it is called first with the message text (or null): a check
// run installs one that throws its recoverable abort; a hook that returns ends the process.
[[noreturn]] void Safe_Fatal_Exit(void);
[[noreturn]] void Safe_Fatal_Exit_Text(const char *text);
typedef void (*Safe_Fatal_Hook)(const char *text);
// Sets the hook (null: none) and returns the previous one.
Safe_Fatal_Hook Set_Safe_Fatal_Hook(Safe_Fatal_Hook hook);
// Takes the fatal path for a null block; nothing otherwise.
void Check_Alloc(const void *block);
// Extra bytes added to every request; a negative n stores 0. Returns the value stored.
int Set_Alloc_Extra(int n);
void Reset_Alloc_Count(void);
int Get_Alloc_Count(void);
