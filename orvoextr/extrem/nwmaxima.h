// Data that a check run keeps across the blocks and check kinds: the table of the largest value
// of each quantity per member point with the member group of every point, the coordinate maps
// that translate point coordinates of one numbering into another and call the application back,
// and two helpers over load-case result sets and checks. All state is process-wide.
#pragma once

#include <cstdio>
#include <vector>

struct Lastfall;
struct Lastfall_Result_Set;
struct Lastfall_Result_Row;
struct Nachweis;

// ---- Point maxima -----------------------------------------------------------------------------

// Once per initialisation: rows n, columns, the member group of the first min(n, block count)
// points (groups open and close at negative signed member numbers; -1 before the first). 1.
int Init_Point_Group_Index(int n, int columns);
// Frees the values; the next Init_Point_Group_Index builds the index anew.
void Reset_Point_Group_Index();
void Free_Point_Maxima();
// The member group of absolute row r (-1 outside or beyond the points known at initialisation).
int Get_Point_Group(int r);
// Row (block start + i): the first min(columns, n) values into out, the rest 0 (n zeros for a
// row outside the table). 0 when not initialised or out is null.
int Get_Point_Maxima(int i, double *out, int n);
int Get_Point_Maxima_Ref(const int *i, double *out, const int *n);
// The stored values of row (block start + i) become the given ones where those are larger.
int Update_Point_Maxima(int i, const double *values, int n);
// The first n values of every row of the group (rows in order, the scan stops at a higher group)
// into consecutive slots of out, at most maxRows rows; the number of rows of the group, rows
// copied in *rows.
int Get_Group_Maxima(int group, double *out, int n, int maxRows, int *rows);
int Get_Group_Maxima_Ref(const int *group, double *out, const int *n, const int *maxRows, int *rows);

// Snapshot of the table: columns, rows, state, value count and the values.
struct Point_Maxima_Snapshot {
    int columns = 0, rows = 0, state = 0, count = 0;
    std::vector<double> values;
};
Point_Maxima_Snapshot *Copy_Point_Maxima();
// Merges row by row by maximum; 0 for null or a snapshot whose state is not positive.
int Merge_Point_Maxima(const Point_Maxima_Snapshot *snapshot);
void Free_Snapshot(Point_Maxima_Snapshot *snapshot);
// "%d %d %d %d\n" (columns, rows, state, rows x columns or 0), then " %.6e" per value and a line
// end per row. 0 on a write error.
int Write_Point_Maxima(FILE *stream);
// Reads the counts and merges the file's rows by maximum; 0 for a state below 1 or a short read,
// 1 for a count below 1.
int Read_Point_Maxima(FILE *stream);

// ---- Coordinate maps ----------------------------------------------------------------------------

// fn(mode, target, coordinates, a, b, c, tag or value): mode 0 a plain call, 1 a mapped entry, 2 a
// mapped point.
typedef int (*Coordinate_Map_Callback)(int mode, int target, const float *coordinates, void *a, void *b,
                                       void *c, int tag);
struct Coordinate_Map_Definition {
    int key;
    int dimension;  // 1..3
    int reserved;
    Coordinate_Map_Callback callback;
    int user;
};
// Frees all maps and makes count maps from the definitions; 0 for null definitions.
int Set_Coordinate_Maps(int count, const Coordinate_Map_Definition *definitions);
void Free_Coordinate_Maps();
// Whether a map with that key exists.
int Find_Coordinate_Map(int key);
// callback(0, a, b, c, d, e, user); 0 without map or callback.
int Call_Coordinate_Map(int key, int a, const float *b, void *c, void *d, void *e);
// Entry index of the map: target, offset and scale of the first dimension coordinates, tag. 0
// for a negative index or target, a missing map or a failed growth.
int Set_Map_Entry(int key, int index, int target, const float *offset, const float *scale, int tag);
// For a used entry: target, out = in x scale + offset, tag; 1. 0 otherwise.
int Map_Point(int key, int index, const float *in, int *target, float *out, int *tag);
int Map_Point_Call(int key, int index, const float *in, void *a, void *b, void *c);
// Mapped point number point of the used entry: its target, input, mapped coordinates and value.
int Set_Mapped_Point(int key, int entry, int point, const float *in, int value);
int Get_Mapped_Point(int key, int point, int *target, float *out, int *value);
int Call_Mapped_Point(int key, int point, void *a, void *b, void *c);
// The same with the current map key (-1 at start).
void Set_Current_Coordinate_Map(int key);
int Call_Mapped_Point_Current(int point, void *a, void *b, void *c);

// ---- Helpers ------------------------------------------------------------------------------------

typedef int (*Lastfall_Walk_Callback)(void *a, void *c, int column, Lastfall *lc, const Lastfall_Result_Row *row);
typedef int (*Lastfall_Id_Getter)(int id, int position, int column, int zero, Lastfall_Result_Row *row);
// The load cases of the set grouped by action: the getter (id, 1-based position, column, 0,
// &row) and, when it succeeds, fn(a, c, column, load case, row); a 0 from fn ends the walk. 1; 0
// without a, set or fn.
int ForEach_Lastfall_Of_Einwirkung(void *a, int column, const Lastfall_Result_Set *set, Lastfall_Walk_Callback fn,
                                   Lastfall_Id_Getter getter, void *c);
// 1 for kind 1; otherwise 1 when the check has more than one object (extremizations, load
// collectives, groups, sub-extremizations) or more than one generated load collective.
int Has_Several_Results(int kind, int mode, const Nachweis *check);

// Table and maps back to the start (tests).
void Reset_Point_Maxima_State();
