// Import of cut-force sets from another component of the program family: the user picks a
// component (Partpick), its export file ".EX2" goes to Forcepik, the user selects cut forces
// there, and Forcepik's result file TEMP/Forcepik.res is read into one process-wide result store.
// Every import replaces the previous results and export objects.
//
// Result file, multi-object format: a line "MULTICUT", the number of export objects (equal to
// the number of object texts passed), the export objects, a line "RESULTS", the number of results
// of each object, then per result 6 values per object, "%d %f" (number, value) and texts 1, 2.
// Single format: "V:%d", result count and values per result, per result its values, number,
// value and texts 1, 2; optionally "%d Info" with texts 3 to 7 of each result. Texts stand
// between the bytes 0xAE and 0xAF (an empty one is no text).
#pragma once

#include "mutools/mulaunch.h"

struct KVTExportObject;

// Multi-object import: numbers and the n object texts go to Forcepik unchanged. The number of
// results when all were read, else 0. At most 10 objects.
int Import_BeamCutMultiResults0(const Picked_Component *component, int number1, int number2,
                                int number3, int number4, int n, const char *const *texts);
int Import_BeamCutMultiResults(int number1, int number2, int number3, int number4, int n,
                               const char *const *texts);
// Single-format import; the number of results, else 0.
int Import_BeamCutResults0(const Picked_Component *component, int number1, int number2,
                           int number3, int number4);
int Import_BeamCutResults(int number1, int number2, int number3, int number4);

// Accessors for 0 <= i < result count of a loaded store; otherwise 0, 0.0 or null.
int Cut_Result_Values(int i, float *out);
int Cut_Result_Number(int i);
double Cut_Result_Value(int i);
const char *Cut_Result_Text1(int i);
const char *Cut_Result_Text2(int i);
const char *Cut_Result_Text3(int i);
const char *Cut_Result_Text4(int i);
const char *Cut_Result_Text5(int i);
const char *Cut_Result_Text6(int i);
const char *Cut_Result_Text7(int i);
// For 0 <= i < object count of a loaded store.
KVTExportObject *Cut_Export_Object(int i);
int Cut_Object_Result_Count(int i);

// Path prefix of the component of the last import, null before the first.
const char *Cut_Component_Path(void);
// Frees results, texts and export objects; the store is empty and not loaded.
void Free_Cut_Import(void);
