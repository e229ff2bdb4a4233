// Small output services of the check application layer: the text rows in which point results are
// dumped into post-view files, the head of a post-view file with its default titles, and the
// names of the post-view files.
#pragma once

#include "kvtlib/kvtexport.h"

#include <cstdio>

// Bits of the dump flag word.
enum {
    DUMP_VALUE_COUNT = 0x01,   // write the value count
    DUMP_ROW_NUMBER = 0x02,    // write the row number
    DUMP_FLAG_WORD = 0x04,     // write the row's flag word
    DUMP_NO_BREAKS = 0x100000, // no line end after the leading numbers, no breaks inside a row
};

// One column of a dump row: which array (kind) and which value (index; negative: no value).
struct APP_DumpItem {
    int kind;
    int index;
};

// Dump flag word (initially DUMP_ROW_NUMBER | DUMP_FLAG_WORD).
void Set_Dump_Flags(int flags);
int Get_Dump_Flags();
// Text written for an item without a value (" 0") and the format of one value (" %.5le"). The
// layer may replace both; null restores the initial text. The format must take one double.
void Set_Dump_Texts(const char *emptyValue, const char *valueFormat);
// Back to the initial dump settings and no head callback (tests).
void Reset_Dump_Settings();

// One row of single values: every item reads values[index]; always ends with a line end.
void Write_Dump_Row(FILE *fp, int row, int flags, const APP_DumpItem *items, int count,
                    const double *values);
// Kind 0 reads A[index], kind 1 B[index], others write 0; a line end after every 10th value
// unless DUMP_NO_BREAKS.
void Write_Dump_Row_Pair(FILE *fp, int row, int flags, const APP_DumpItem *items, int count,
                         const double *a, const double *b);
// Kinds 2..5 read array 1..4 at index * stride; kinds 9..12 read array 1..4 at
// (index >> 16) + (index & 0xFFFF) * (stride - 1); others write 0.
void Write_Dump_Row_Multi(FILE *fp, int row, int flags, const APP_DumpItem *items, int count,
                          int stride1, const double *v1, int stride2, const double *v2,
                          int stride3, const double *v3, int stride4, const double *v4);
// Values only: kind 2 reads A[strideA * index], kind 3 B[strideB * index]; a line end after
// every 10th value whatever the flags.
void Write_Dump_Values(FILE *fp, const APP_DumpItem *items, int count, int strideA,
                       const double *a, int strideB, const double *b);

// Post-view head callback: (object, kind, out number, out title, out subtitle); nonzero when it
// answered. Kinds: 0 check-group summary, 1 extremization, 2 load collective, 3 check summary,
// 4 load-collective group, 5 check (index file). The object of every kind is a record of the
// load and check model, which begins with its KVTExportHead. The texts stay the callee's.
typedef int (*PostView_Title_Callback)(const KVTExportHead *object, int kind, int *number,
                                       const char **title, const char **subtitle);
void Set_PostView_Title_Callback(PostView_Title_Callback callback);
PostView_Title_Callback Get_PostView_Title_Callback();
// The default answer. Title and subtitle point into a buffer of this module (or the object),
// valid until the next call.
int Get_PostView_Title_Default(const KVTExportHead *object, int kind, int *number,
                               const char **title, const char **subtitle);
// "POSTVIEW 200", the number and the bracketed title (and subtitle) of a post-view data file.
void Write_Dump_Head(FILE *fp, const KVTExportHead *object, int kind);

// prefix + three base-36 digits of n + ".PVW"; prefix + "_%d.PVW" for n >= 46656 and for a
// negative n. The name is cut to the buffer size. Returns buffer.
char *Make_PVW_Name(char *buffer, size_t size, const char *prefix, int n);
