// Environment services of liborvowin: KVTGetEnv, SetKVTDllDirectory and the table of the
// program's stdio functions (KVTSetStdioFctPtr, KVT_STDIO_FCT). The start-up glue that calls
// them (initPlatformGlue, KVTCheckCWD) belongs to the runtime core (kvtlib).
#pragma once

#include <cstdio>

// Value of an environment variable (EXEC, DATA, DRAM, TEMP, _KVT_CWD_, ...); null when it is not
// set or empty. Valid until the variable changes.
const char *KVTGetEnv(const char *name);

// On Windows the folder the library loaded its DLLs from. Linux loads nothing at run time: the
// folder is only kept (null resets it) and returned by KVTDllDirectory. Returns 1.
int SetKVTDllDirectory(const char *folder);
// The folder last set, or null.
const char *KVTDllDirectory(void);

// The program's stream functions, handed to the library so that streams the program opened can
// be read and written inside the library (the print-list writer writes every byte through
// KVT_STDIO_FCT->fprintf). count is the number of function entries that follow: 18.
struct KVT_STDIO_TABLE {
    int count;
    FILE *(*fopen)(const char *name, const char *mode);
    int (*fclose)(FILE *fp);
    size_t (*fread)(void *data, size_t size, size_t n, FILE *fp);
    size_t (*fwrite)(const void *data, size_t size, size_t n, FILE *fp);
    int (*ferror)(FILE *fp);
    int (*fscanf)(FILE *fp, const char *format, ...);
    int (*fprintf)(FILE *fp, const char *format, ...);
    int (*fseek)(FILE *fp, long offset, int origin);
    long (*ftell)(FILE *fp);
    int (*fsetpos)(FILE *fp, const fpos_t *pos);
    int (*fgetpos)(FILE *fp, fpos_t *pos);
    char *(*fgets)(char *buffer, int size, FILE *fp);
    int (*fgetc)(FILE *fp);
    int (*fputs)(const char *text, FILE *fp);
    int (*fputc)(int c, FILE *fp);
    int (*ungetc)(int c, FILE *fp);
    int (*sscanf)(const char *text, const char *format, ...);
    int (*sprintf)(char *buffer, const char *format, ...);
};

enum { KVT_STDIO_COUNT = 18 };

// The table in force: the program's own after KVTSetStdioFctPtr, else the C library's.
extern const KVT_STDIO_TABLE *KVT_STDIO_FCT;

// Keeps the program's table (the caller keeps it alive for the rest of the process); null, or a
// table whose count is not 18, goes back to the C library's table. Returns 1 when the given
// table was taken, 0 when the default is in force.
int KVTSetStdioFctPtr(const KVT_STDIO_TABLE *table);

// The C library's table (the default).
const KVT_STDIO_TABLE *KVTDefaultStdioTable(void);
