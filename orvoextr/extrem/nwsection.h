// Report sections of the points of a check run: the headings and lines that the detail modules
// write per point, the per-check spools NWND.TMP (print side) and EXND.TMP (export side), the
// check-start and check-end output of the points, the "Max. Ausnutzung" line and the two report
// tables (actions of the load cases, factored results with their sources).
//
// Member points write into sections (output number, 0, 100), node points into (output number,
// 0, 101). All texts use the print-list markup: 0xCE followed by "b" bold, "r" regular, "_"
// underlined.
#pragma once

#include "orvoextr/extrem/nwengine.h"

#include <cstdio>
#include <vector>

struct Lastfall;
struct Einwirkung;
struct Lastfall_Result_Set;
struct Lastfall_Result_Row;

// ---- Spools -----------------------------------------------------------------------------------

// Creates NWND.TMP ("w+", after closing and removing a left-over one) when NWDP.TMP is open and
// points are printed; the same for EXND.TMP, NWEP.TMP and the exported points. 1 when created.
int Open_NWND_Spool();
int Open_EXND_Spool();
FILE *Get_NWND_File();
FILE *Get_EXND_File();
// Ends the spool's open section, appends its lines to NWDP.TMP (NWEP.TMP), closes and removes it.
void Close_NWND_Spool();
void Close_EXND_Spool();

// The stream into which a detail module writes the lines of the point it works on (null when
// the point is not printed / exported or filtered out).
FILE *Get_Point_Print_Stream();
FILE *Get_Point_Export_Stream();
// The print-list file of the check descriptions of the timber member checks (process-wide, null
// by default; nothing here opens it): with null the checks describe nothing.
extern FILE *Check_Description_Stream;

// ---- Headings of a point during a check ---------------------------------------------------------

void Print_Lastkollektiv_Header(int i, Lastkollektiv *lk);
void Print_Extremierung_Header(int i, int component, int max, Extremierung *obj);
void Print_Point_Heading(int i, const char *text);
// Opens the point's section when mask AND the filter's answer is nonzero; that value (0 else).
int Select_Point_Section(int i, int mask);
// The filter's answer, 0xFFFF without a filter, 0 when the point is not printed.
int Get_Point_Print_Flags(int i);
// The Max. Ausnutzung line with the standard check-line indent into the section open in NWND.TMP.
void Print_Point_Max_Ausnutzung(int i, double U);

void Print_Lastkollektiv_Header_Export(int i, Lastkollektiv *lk);
void Print_Extremierung_Header_Export(int i, int component, int max, Extremierung *obj);
void Print_Point_Heading_Export(int i, const char *text);
int Select_Point_Section_Export(int i, int mask);
int Get_Point_Export_Flags(int i);

// "%sMax. Ausnutzung:  U = %.3f  <relation>  1   <arrow>   Nachweis [nicht ]erfüllt" in the
// print-list character set: below 1.0005 the less-or-equal byte 0xF3 (satisfied), else ">".
void Print_Max_Ausnutzung(FILE *stream, const char *prefix, double U);
// The verdict of a utilisation: satisfied below 1.0005 (a value that is not a number is not).
bool utilisationSatisfied(double U);
// The standard indents of check lines: three blanks, and two blanks for the detail modules.
const char *Get_Check_Line_Indent();
const char *Get_Check_Line_Indent2();

// ---- Check start and end ------------------------------------------------------------------------

// Check-start output of the block's points (the print and export start callbacks).
void Write_Check_Start_Output(NachweisData *data, Nachweis *check, void *user, int source);
// Check-end output of the block's points from the check's result and, when it exists, the
// node-point result.
void Write_Check_End_Output(NachweisData *data, Nachweis *check, Nachweis_Result *result,
                            Nachweis_Result *nodeResult, void *user, int source);

// ---- Load cases and report tables ---------------------------------------------------------------

// The load case of that number in the global action group (null when there is none).
Lastfall *Find_Lastfall(int number);
// The number of the load case's action as "%3d", " --" when the load case or its action is
// missing; one static buffer that the next call overwrites.
const char *Format_Einwirkung_Number(int number);

// The positions (0-based) of the set's load cases grouped by their action in set order: each
// group starts with the first load case of an action not listed yet, followed by the later load
// cases of that action; a load case without a record or action stands alone.
struct Lastfall_Gruppe_Positions {
    Lastfall *first;
    Einwirkung *action;
    std::vector<int> positions;
};
std::vector<Lastfall_Gruppe_Positions> Group_Lastfaelle_By_Einwirkung(const Lastfall_Result_Set *set);

typedef int (*Einwirkung_Head_Writer)(FILE *stream, void *user);
typedef int (*Lastfall_Row_Writer)(FILE *stream, void *user, int number, const char *name,
                                   const Lastfall_Result_Row *row);
typedef int (*Lastfall_Row_Getter)(int number, int position, int column, int zero,
                                   Lastfall_Result_Row *row);
// Lists the load cases of the set grouped by their action ("Einwirkung %d: name" or
// "Imperfektionen" headings), a row per load case. 1, 0 on missing arguments or a failed head.
int Print_Lastfall_Einwirkungen(FILE *stream, int column, const Lastfall_Result_Set *set,
                                Einwirkung_Head_Writer head, Lastfall_Row_Writer writer,
                                Lastfall_Row_Getter getter, void *user);

// Items of a factored-result table: kind 1 a single value, 4 a minimum, 5 a maximum.
struct Extr_Result_Item {
    int kind;
    int index;
};
enum {
    EXTR_TABLE_NO_FRAME = 0x01,   // no table head and end
    EXTR_TABLE_INDENT = 0x02,     // indent by the table's indent
    EXTR_TABLE_NONZERO_SRC = 0x04 // sources only of values other than 0
};
struct Extr_Result_Table {
    int flags = 0;
    int labelWidth = 0;
    const double *minValues = nullptr;
    const double *maxValues = nullptr;
    int stride = 1;
    const double *single = nullptr;
    ExtrInfo *sources = nullptr;
    const Extr_Result_Item *items = nullptr;
    const char *const *formats = nullptr;  // one per item; null: the item is skipped
    int count = 0;
    int valueWidth = 0;                    // below 1: the widest formatted value
    int minLineWidth = 0;
    int labelOptions = 0;
    int indent = 0;
};
// Factored result values of a point with the source label of each. 1, 0 on missing arguments.
int Print_Extr_Result_Table(FILE *stream, int point, const Extr_Result_Table *table);

// Spools closed without copying, streams null (tests).
void Reset_Point_Sections();
