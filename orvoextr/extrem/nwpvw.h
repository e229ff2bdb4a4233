// Post-view result files of a check run: the counters of the five file series ("A" index, "X"
// extremization, "N" load collective, "G" load-collective group, "T" check summary), the row
// numbering of the member points, the index file of a check and the copy of a load collective's
// text into its file. The files lie in the component's folder; nothing in the system reads them
// back.
#pragma once

#include "kvtlib/kvtexport.h"

#include <cstdio>
#include <functional>
#include <vector>

struct APP_DumpItem;
struct NachweisData;

enum PostView_Series { PVW_INDEX = 0, PVW_EXTREMIERUNG, PVW_LASTKOLLEKTIV, PVW_GRUPPE, PVW_SUMMARY, PVW_SERIES };

// Kinds of the levels of an index file.
enum PostView_Level { PVW_LEVEL_EXTREMIERUNG = 0, PVW_LEVEL_LASTKOLLEKTIV, PVW_LEVEL_GRUPPE };

// Name of the next file of a series ("X011.PVW"): takes the current number, advances it and the
// highest-used value. Returns buffer.
char *Next_PVW_Name(int series, char *buffer, size_t size);
int Get_PVW_Counter(int series);
// Saves the current numbers as the start of every block / resets them to it before a block.
void Save_PostView_Block_Start();
void Reset_PostView_To_Block_Start();
// Presets from a record of five numbers (index, extremization, load collective, group, summary);
// the first n are taken (n above 5 as 5, below 1 nothing).
void Set_PostView_Start(const int *record, int n);
// Current and block-start numbers become the presets, the highest-used values are raised to them;
// the append flag is set for flag 0 (cleared otherwise). 1 for flag 0, else 0.
int Restart_PostView_Counters(int flag);
// The highest numbers used into the first n fields; n (5 for a larger n, 0 below 1).
int Get_PostView_Max(int *record, int n);
int Get_PostView_Append();
// Counters, presets and the append flag back to 0 (tests).
void Reset_PostView_Counters();

// Rows of absolute member point p in a post-view data file: its first row number (1-based;
// points before it count 1 as an end point, 2 as an inner point: positive signed member number)
// and the number of its rows (1 or 2).
int Get_PostView_Rows(int point, int *first);

// Calls write(row number, i) for every row of the first count member points i of the block.
void For_PostView_Rows(int count, const std::function<void(int row, int i)> &write);

// Index file of a check (at most one open). Head "POSTVIEW 200", "0", the number and the
// bracketed title and subtitle: from the post-view head callback for kind 5 or its default;
// when the callback answers 0, the check number, caption and the check's name.
int Open_PostView_Index(const char *name, const KVTExportHead *check, const char *caption);
// Lists a data file in the level of its kind (opening the level, closing another open one).
void Add_PostView_Index_Entry(int level, int levelNumber, const char *fileName);
// Closes the open level, writes the summary level (with its level number) and the summary
// file, and the closing "-1".
void Close_PostView_Index(const char *summaryName, int levelNumber);
int Is_PostView_Index_Open();

// Copies the lines between "#{%10.10d" and "#}%10.10d" (key) of the text file into out (the
// marker lines not copied; lines read up to 200 characters). 1 when the block was found.
int Copy_Lastkollektiv_Text(FILE *text, int key, FILE *out);

// ---- Data files ---------------------------------------------------------------------------------

// The first block of a run: both point sets start at 0 and the append flag is off.
int Is_First_PostView_Block();
// Opens the next data file of the series (or the fixed name when given) for the object unless
// the post-view skip filter answers bit 0 for (object, kind): "w" with the head on the first
// block, "a" otherwise. The name goes into name. Null when skipped or not opened.
FILE *Open_PostView_File(int series, const char *fixedName, const KVTExportHead *object, int kind,
                         char *name, size_t size);
// Closes the file and lists it in the index level of its kind (level -1: no entry) unless a
// write failed.
void Close_PostView_File(FILE *fp, const char *name, int level, int kind, NachweisData *data);
// The number of an index level line from the level-number callback (0 without it).
int Get_PostView_Level_Number(int kind, NachweisData *data);
// The columns of a post-view file of the dump kind from the (node) dump column selector, or the
// defaults when none is installed or it did not answer.
std::vector<APP_DumpItem> Get_Dump_Columns(int kind, int checkType, bool node,
                                           const std::vector<APP_DumpItem> &defaults);
