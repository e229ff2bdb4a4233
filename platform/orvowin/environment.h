// Environment services of liborvowin: KVTGetEnv, SetKVTDllDirectory and the table of the
// program's stdio functions (KVTSetStdioFctPtr, KVT_STDIO_FCT). The start-up glue that calls
// them (initPlatformGlue, KVTCheckCWD) belongs to the runtime core (kvtlib).
#pragma once

#include "platform/os/stdiotable.h"

#include <cstdio>

// Value of an environment variable (EXEC, DATA, DRAM, TEMP, _KVT_CWD_, ...); null when it is not
// set or empty. Valid until the variable changes.
const char *KVTGetEnv(const char *name);

// On Windows the folder the library loaded its DLLs from. Linux loads nothing at run time: the
// folder is only kept (null resets it) and returned by KVTDllDirectory. Returns 1.
int SetKVTDllDirectory(const char *folder);
// The folder last set, or null.
const char *KVTDllDirectory(void);

// The program's stream functions are handed to the library so that streams the program opened
// can be read and written inside the library; the table's layout and the one table of the
// program are in platform/os/stdiotable.h.

// The table in force: the program's own after KVTSetStdioFctPtr, else the default.
extern const KVT_STDIO_TABLE *KVT_STDIO_FCT;

// Keeps the program's table (the caller keeps it alive for the rest of the process); null, or a
// table whose count is not 18, goes back to the default. Returns 1 when the given
// table was taken, 0 when the default is in force.
int KVTSetStdioFctPtr(const KVT_STDIO_TABLE *table);

// The default: the one table of platform/os (osStdioTable).
const KVT_STDIO_TABLE *KVTDefaultStdioTable(void);
