// The check run over blocks of points: the point callbacks of the check run's detail modules,
// the point labels, and the three steps around each block (Init_NachweisGruppe_Files before the
// first block, Calc_NachweisGruppe_Result per block, Exit_NachweisGruppe_Files after the last).
#pragma once

#include "kvtlib/kvtexport.h"
#include "orvoextr/extrem/nwengine.h"

#include <string>

struct APP_DumpItem;
typedef void (*Check_Start_Callback)(int i, NachweisData *data, Nachweis *check, void *user,
                                     int source);
typedef void (*Check_End_Callback)(int i, NachweisData *data, Nachweis *check, void *user,
                                   int source, int status, int components, const double *min,
                                   const double *max, int checkValues, const double *checkMin,
                                   const double *checkMax, ExtrInfo *checkSources);
typedef void (*Check_End2_Callback)(int i, const Result_MinMax *envelope, Nachweis *check,
                                    ExtrInfo *sources);
typedef int (*Dump_Column_Callback)(int kind, int checkType, int *count,
                                    const APP_DumpItem **items);
typedef int (*Node_Value_Callback)(int node, int component, int side, double *value,
                                   void *object, ExtrInfo_Entry *source);
typedef int (*Node_Lastkollektiv_Callback)(int node, double *row, Lastkollektiv *lk,
                                           ExtrInfo_Entry *source);

// Point callbacks (process-wide, all null by default; i is a block-relative point index).
struct APP_Callbacks {
    // (text, size, i, output number, member or node number, value row); fills text.
    void (*memberLabel)(char *text, int size, int i, int output, int member, const float *row);
    void (*nodeLabel)(char *text, int size, int i, int output, int node, const float *row);
    void (*blockStart)(NachweisGruppe_Result *result);
    void (*blockEnd)(NachweisGruppe_Result *result);
    void (*memberPrintSection)(int i);
    void (*memberPrintDone)(int i);
    void (*nodePrintSection)(int i);
    void (*nodePrintDone)(int i);
    void (*memberExport)(int i);
    void (*memberExportSection)(int i);
    void (*memberExportDone)(int i);
    void (*nodeExportSection)(int i);
    void (*nodeExportDone)(int i);
    // (check, filter user word) -> nonzero: compute the check.
    int (*checkFilter)(Nachweis *check, void *user);
    // Per-point summaries (kept by Clear_APP_Callbacks).
    void (*printPointSummary)(int i, int status, const double *row, const void *sources);
    void (*exportPointSummary)(int i, int status, const double *row, const void *sources);
    // (object, kind, 0) -> flags; bit 0: no post-view file for the object (kind 0 check-group
    // summary, 1 extremization, 2 load collective, 3 check summary, 4 group, 5 check index).
    int (*postViewSkip)(const void *object, int kind, int zero);

    // Point filters of the headings: (i) -> flag word; bit 1 (0x02) writes the point's headings.
    // Without a filter every point answers 0xFFFF.
    int (*printFilter)(int i);
    int (*exportFilter)(int i);
    // Check-start output of a member (node) point: (i, hook arguments of the running hook).
    Check_Start_Callback printCheckStart1, printCheckStart2, printCheckStart3;
    Check_Start_Callback exportCheckStart1, exportCheckStart2, exportCheckStart3;
    Check_Start_Callback nodePrintCheckStart, nodeExportCheckStart;
    // Check-end output of a member point into the spool, then into the report file, and of a
    // node point.
    Check_End_Callback printCheckEnd, exportCheckEnd;
    Check_End2_Callback printCheckEnd2, exportCheckEnd2;
    Check_End2_Callback printCheckEndNode, exportCheckEndNode;
    // (i, check data) -> nonzero: the check applies at member point i and writes its check end
    // into the print list there; null: every check applies. A check that does not apply (a
    // steel check at a panel point) writes nothing there, not even the closing records.
    int (*printCheckApplies)(int i, const NachweisData *data);
    // (component, max flag, extremization or group's extremization) -> text behind the
    // "Extremierung" heading, or null for no heading.
    const char *(*printExtrText)(int component, int max, Extremierung *object);
    const char *(*exportExtrText)(int component, int max, Extremierung *object);
    // (dump kind, check type, &count, &items) -> nonzero when it chose the columns of a post-view
    // file (kinds: 6 load collective, 7 extremization, 8 check-group summary, 14 group, 15 check
    // summary).
    Dump_Column_Callback dumpColumns;
    Dump_Column_Callback nodeDumpColumns;
    // (kind, data) -> the number on a post-view index level line.
    int (*postViewLevel)(int kind, NachweisData *data);
    // (load collective) -> key of its text in the keyed text file; negative: no text.
    int (*textKey)(Lastkollektiv *lk);
    // (index, &r1, &r2, &r3) -> result (Get_Nachweis_Node_Data).
    int (*nodeData)(int index, void **r1, void **r2, void **r3);
    // Node-point values while a post-view file is written: groups and extremizations (node,
    // component, side 0 min / 1 max, address of the value, object, source), load collectives
    // (node, value row, load collective, source).
    Node_Value_Callback printGroup, printObject, exportGroup, exportObject;
    Node_Lastkollektiv_Callback printLastkollektiv, exportLastkollektiv;
    // Last change of a point's export object before it is written.
    void (*memberExportObject)(int i, KVTExportObject *object);
    void (*nodeExportObject)(int i, KVTExportObject *object);
};
APP_Callbacks &Get_APP_Callbacks();
// Every callback null except the two point-summary callbacks.
void Clear_APP_Callbacks();

// Number of result components of the running kind (columns of the block's result).
void Set_Result_Components(int n);

// The check filter handed to the engine: the installed per-check filter, 1 without one.
int Call_Check_Filter(Nachweis *check, void *user);

// Label section of a printed member / node point of the block (nothing when NWDP.TMP is not
// open, the point lies outside the block or has no print output number).
void Write_Point_Label(int i);
void Write_Knoten_Label(int i);

// Export object of exported block point i into its NWEP.TMP section (-3, 0, 100 / 101): a member
// point (type 3: member number, 0, word 22 of its detail record; s), a node point (type 4: node
// number, coordinate count, word 22; x, y, z) or a member point with its coordinates (type 4).
// Nothing when NWEP.TMP is not open or i lies outside the block.
void Write_Point_Export_Object(int i);
void Write_Knoten_Export_Object(int i);
void Write_Point_Export_Object_Xyz(int i);

// Summary of the block: BEMS.PVW ("w" with its head on the first block, "a" after; one row per
// member point, two for a point inside a member) and the per-point summary callbacks of the
// printed and exported points with a status word. Called by Calc_NachweisGruppe_Result when the
// block's result has data and no block-end callback is installed.
void Write_BEMS_Summary(NachweisGruppe_Result *summary);

void Init_NachweisGruppe_Files(int blocks);
// The checks of the block's points. A check that fails (memory that cannot be had, results of
// the load cases that are missing, a hook of the check that fails) ends the run: the engine's line and the text
// of Check_Failure_Text go to the table of warnings, and inside a check run the run aborts with
// that text (CheckRunAbort); outside one the call gives 0. No summary is written for a failed
// block. 1 after the block's checks.
int Calc_NachweisGruppe_Result();
void Exit_NachweisGruppe_Files();
// Which check failed and why (8-bit text, two lines): "Fehler beim Berechnen der
// Nachweisergebnisse im Nachweis "<name>": Speicher nicht ausreichend." or a pointer to the
// table of warnings, then that no check results exist.
std::string Check_Failure_Text(const Nachweis *check, bool memory);
// Progress spans around several runs.
void Begin_Progress_Span(int p);
void Begin_Progress_Span_Empty();
void End_Progress_Span();
// Back to the start state (tests).
void Reset_Check_Run_State();
