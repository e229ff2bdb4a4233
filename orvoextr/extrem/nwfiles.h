// Binary files that the design-check run hands to the check application layer: the point-system
// file of a check kind (read by Read_Point_System), the load-case and load-collective result
// files (read as load-case result sets, nwlfres.h), the enumeration of the load collectives that
// those files follow, the placeholders of the keyed load-collective text file, and small record
// and selection helpers. Every word is written little-endian.
#pragma once

#include "orvoextr/extrem/appstore.h"

#include <cstdio>

// Point system with extra blocks and two assignment lists.
struct APP_Point_Rows_Ext {
    int extraFlag = 0;  // > 0: every point carries an extra block
    APP_Point_Rows rows;
    int assignments2 = 0;
    // (i, &byte count, &bytes, user) -> nonzero when filled.
    int (*block)(int i, int *count, const unsigned char **bytes, void *user) = nullptr;
    int (*pair2)(int i, int *point, int *output, void *user) = nullptr;
};

// Writes the component file ("wb"): head (member table size, points, 0, 0), each point's member
// number and values (float32), the assignment count and pairs (no pairs without points: the
// reader takes no assignment list then). 1 written; 0 (file closed) when a callback fails or a
// write fails.
int Write_Point_System_File(const char *name, const APP_Point_Rows &points);
int Write_Point_System_File_Ext(const char *name, const APP_Point_Rows_Ext &points);

// count records of size bytes from the callback ("wb"). 1 written.
int Write_Record_File(const char *name, int count, int size, const void *(*record)(int i, void *user),
                      void *user);

// Load-case result file: n entries of points x components doubles.
struct APP_Result_File {
    int entries = 0;
    int points = 0;
    int components = 0;
    void *user = nullptr;
    int (*id)(int entry, void *user) = nullptr;  // kind x 100000 + number
    const double *(*block)(int entry, int point, void *user) = nullptr;
};
int Write_Matrix_Result_File(const char *name, const APP_Result_File &file);
// The open stream ("w+b") with the header (0, 0, points, components, points x components,
// 24 + 4n) and n index words -1; null on failure.
FILE *Create_Matrix_Result_File(const char *name, const APP_Result_File &file);
// Entry k into a stream of Create_Matrix_Result_File: its id into index slot k, header word 0
// raised to k + 1, its values at data offset + 8 k x stride. 0 on any mismatch or failed write.
int Write_Matrix_Result_Entry(FILE *fp, int k, const APP_Result_File &file);
int Put_Matrix_Result_Entry(FILE *fp, int k, const APP_Result_File &file);
int Close_Result_File(FILE *fp);

// The load collectives of the active checks that the filter (check type -> nonzero) accepts: per
// check its explicit ones, then the generated ones of each group; positions from 0.
typedef int (*Check_Type_Filter)(int checkType);
int Count_Active_Lastkollektive(NachweisGruppe *group, Check_Type_Filter filter);
// The position of the load collective (compared by ID), -1 when absent.
int IndexOf_Active_Lastkollektiv(NachweisGruppe *group, Check_Type_Filter filter, const Lastkollektiv *lk);

// Channels of the load-collective result files (at most 10).
struct APP_Result_Channels {
    int count = 0;
    const APP_Result_File *files[10] = {};
    // (load collective, user) -> nonzero: the entries are written (the descriptors' callbacks
    // then answer for it).
    int (*collective)(Lastkollektiv *lk, void *user) = nullptr;
    void *user = nullptr;
};
// One file per channel with a descriptor and a name; entry k of every file for the load
// collective at position k. 1 when the whole enumeration was written.
int Write_Lastkollektiv_Result_Files(const char *const names[], const APP_Result_Channels &channels,
                                     NachweisGruppe *group, Check_Type_Filter filter);
// "#{%10.10d", "0 0 0 0 0 0 0 0 0", "0", "#}%10.10d" per load collective with the key of the
// load-collective text-key callback (0 without one). 1 when the file shows no error.
int Write_Lastkollektiv_Text_Placeholders(FILE *fp, NachweisGruppe *group);

// Records of 100 + 130 int32 and 20 text bytes (A), 10 + 230 int32 and 40 bytes (B): each part
// the first entries of its source, zero-filled after them. 1, 0 without record.
struct APP_Point_Record_A {
    int values[100];
    int ints[130];
    char text[20];
};
struct APP_Point_Record_B {
    int values[10];
    int ints[230];
    char text[40];
};
int Fill_Point_Record_A(APP_Point_Record_A *record, const int *values, int nValues, const int *ints,
                        int nInts, const char *text, int length);
int Fill_Point_Record_B(APP_Point_Record_B *record, const int *values, int nValues, const int *ints,
                        int nInts, const char *text, int length);

// The fill callback's view (user, a, c) narrowed to row b; 0 and a cleared view when there is no
// callback, b is negative or past the rows, or the callback fails.
typedef int (*Result_Values_Fill)(void *user, int a, int c, Result_Values *view);
typedef int (*Result_MinMax_Fill)(void *user, int a, int c, Result_MinMax *view);
int Select_Result_Values_Row(Result_Values_Fill fill, void *user, int a, int b, int c, Result_Values *view);
int Select_Result_MinMax_Row(Result_MinMax_Fill fill, void *user, int a, int b, int c, Result_MinMax *view);

// {count, numbers 1..count}.
struct APP_Number_List {
    int count = 0;
    int *numbers = nullptr;
};
int Init_Number_List(int count, APP_Number_List *list);
void Free_Number_List(APP_Number_List *list);
// m zeroed flags, n numbers 1..n and n indexes 0..n-1.
struct APP_Result_Selection {
    int m = 0, n = 0;
    int *flags = nullptr;
    int *numbers = nullptr;
    int *indexes = nullptr;
};
int Init_Result_Selection(int m, int n, APP_Result_Selection *selection);
void Free_Result_Selection(APP_Result_Selection *selection);
