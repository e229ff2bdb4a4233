// The program's table of stdio functions, handed to the window library (KVTSetStdioFctPtr) so
// that streams the program opened can be read and written inside the library: the print-list
// writer writes every byte through KVT_STDIO_FCT->fprintf. On Linux the program and the library
// share one C library, so one table serves the program (kvtlib's start-up glue, solvex) and the
// library's default alike.
#pragma once

#include <cstddef>
#include <cstdio>

// count is the number of function entries that follow: 18, in this order.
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

// The sprintf entry has no size argument, so it is bounded: it stores at most KVT_SPRINTF_MAX - 1
// characters and a terminator, never more. A caller hands a buffer of at least KVT_SPRINTF_MAX
// bytes or formats only texts known to fit its buffer. The result is the number of characters
// stored (a longer text is cut), negative on an encoding error. 512 is the size of the runtime's
// fixed text buffers.
enum { KVT_SPRINTF_MAX = 512 };

// The one table: each entry is the C library's function of that name, the variadic ones as
// forwarders to their va_list forms. A constant object, so that a pointer to it is valid before
// any code of the program runs.
extern const KVT_STDIO_TABLE osStdioFunctions;

inline const KVT_STDIO_TABLE *osStdioTable(void)
{
    return &osStdioFunctions;
}
