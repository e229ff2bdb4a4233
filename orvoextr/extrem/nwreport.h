// The check run's error table ORVONWER.TMP and its keyed report file NWDP.TMP.
//
// The error table collects the engine's failures of one check run and is shown at the end of
// the run under "Fehlermeldungen und Warnungen". Notes that ask for no answer (how a region was
// rated) go into the same table but do not show it: a table of notes alone stays in its file
// until the next run, for the user to open. NWDP.TMP holds the detail-check output in
// sections, each between an open marker "#{pppppp-cc-llll" and a close marker "#}pppppp-cc-llll"
// (point section, check, line), so that the closing writers can copy the sections of one key in
// their own order. Both are component files; all state is process-wide.
#pragma once

#include <cstdio>

// Flag word of the NWDP channel.
enum { NWDP_KEEP_FILE = 0x10, NWDP_APPEND = 0x20 };

int Close_NWER_File(void);
// A warning or an error of the run: the table is shown at the run's end (Include_NWER_Table).
int Print_NWER_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));
// A note that asks for no answer: written to the table, which it alone does not show.
int Print_NWER_Note(const char *format, ...) __attribute__((format(printf, 1, 2)));
int Is_NWER_Enabled(void);
// Ends the table; shows it when it holds a warning or an error (1), else 0.
int Include_NWER_Table(void);
// The notes of the last run, and its table's file while it holds a line (else null), with the
// table's title.
int NWER_Notes_Count(void);
const char *NWER_Table_Path(void);
const char *NWER_Table_Title(void);

void Set_NWDP_Flags(int flags);
int Get_NWDP_Flags(void);
FILE *Open_NWDP_File(const char *mode);
FILE *Get_NWDP_File(void);
void Flush_NWDP_File(void);
int Close_NWDP_File(void);
int Drop_NWDP_File(void);
int Begin_NWDP_Section(int point, int check, int line);
int Begin_Report_Section(FILE *file, int point, int check, int line);
int End_NWDP_Section(void);
int End_Report_Section(FILE *file);
int Append_To_NWDP_File(FILE *file, const char *prefix);
int Copy_Report_Section(FILE *sections, FILE *target, int point, int check, int line);
int Copy_Report_Section_From(FILE *sections, FILE *target, int point, int check, int line);
int Copy_NWDP_Section(FILE *target, int point, int check, int line);
// form 0 the point only, 1 the open marker, 2 the close marker, other "#?..."; a shared buffer.
const char *Format_Section_Key(int point, int check, int line, int form);
int Compare_Int(const void *a, const void *b);

// Entries of the lists that Set_Entry_Values works on begin with this flag pair.
struct Entry_Flag_Pair {
    int active;  // nonzero: the entry takes part
    int value;   // what Set_Entry_Values sets
};
typedef int (*Entry_Value_Callback)(double a, double b, void *entry, int defaultValue, void *user);
typedef int (*Entry_Filter_Callback)(void *entry, void *user);
struct PTRARR;
// For every entry (PTRARR of records beginning with Entry_Flag_Pair) with a nonzero first word
// that the filter (if any) accepts: the second word becomes the value callback's answer, or
// the default without callback. 1, or 0 without list.
int Set_Entry_Values(double a, double b, PTRARR *list, Entry_Value_Callback value,
                     Entry_Filter_Callback filter, int defaultValue, void *user);

// Test support: the viewer of the error table (null: the print-list table sheet) and a reset of
// both channels to their start state (closes open files without removing them).
typedef void (*NWER_Table_Viewer)(const char *path, const char *title);
void Set_NWER_Table_Viewer(NWER_Table_Viewer viewer);
// The viewer of a table of notes alone at the run's end (null: none, the table is not shown).
void Set_NWER_Notes_Viewer(NWER_Table_Viewer viewer);
void Reset_NW_Report_State(void);
