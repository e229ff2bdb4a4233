// Result value blocks and the kernels that superpose and select them.
//
// A single-valued block (Result_Values) holds one group of values per row (point); a min/max
// block (Result_MinMax) holds per row a min area and a max area of n groups of n doubles each:
// group j is the state of all n components when component j reached its minimum (maximum), its
// element j the leading value. A block may lead with its first components only (`leading`):
// its areas then hold a group for each of them, still n doubles wide, so that the components
// behind them ride along in every group without a group of their own. Both are views on memory of the caller; the kernels never
// allocate or free, trust their arguments and report nothing. Every kernel has a twin that also
// records in an ExtrInfo table where each extreme value came from.
#pragma once

#include "orvoextr/extrem/extrinfo.h"

struct Result_Values {
    double *values;  // first value of row 0
    int rows;
    int components;  // informational; the kernels take the group width as an argument
    int stride;      // doubles from one row to the next
};

struct Result_MinMax {
    double *values;
    int rows;
    int components;
    int stride;
    int minOffset;  // doubles from the start of a row to its min area
    int maxOffset;  // ... to its max area
    int leading;    // components with a group of their own: the first ones; 0 (or any count
                    // outside 1 .. components - 1) for every component
};

// The groups of each area of a min/max block: its leading components.
int Get_MinMax_Groups(const Result_MinMax *b);
// The same for a group width n and a leading count (0: every component).
int MinMax_Groups(int n, int leading);

double *Get_Single_Row(const Result_Values *b, int i);
double *Get_MinMax_Row_Min(const Result_MinMax *b, int i);
double *Get_MinMax_Row_Max(const Result_MinMax *b, int i);

// Factor and source side chosen for one side of a min/max target from a min/max source.
struct MinMax_Choice {
    double factor;
    int side;   // source group: 1 max, 0 min
    int which;  // 1: factor 1, 2: factor 2
};
// Rule for a min/max source with leading values mn (min group) and mx (max group).
void Select_MinMax_Factors(double mn, double mx, double f1, double f2, MinMax_Choice *minSide,
                           MinMax_Choice *maxSide);

void Copy_Single_Scaled(const Result_Values *s, int c, int n, Result_Values *t, int r0, int d,
                        double f);
void Add_Single_Scaled(const Result_Values *s, int c, int n, Result_Values *t, int r0, int d,
                       double f);
void Init_MinMax_From_Single(const Result_Values *s, int c, int n, Result_MinMax *t, int r0, int d,
                             double f1, double f2);
void Add_Single_To_MinMax(const Result_Values *s, int c, int n, Result_MinMax *t, int r0, int d,
                          double f1, double f2);
void Extr_Single_To_MinMax(const Result_Values *s, int c, int n, Result_MinMax *t, int r0, int d,
                           double f1, double f2);
void Init_MinMax_From_MinMax(const Result_MinMax *s, int c, int n, Result_MinMax *t, int r0,
                             int d, double f1, double f2);
void Add_MinMax_To_MinMax(const Result_MinMax *s, int c, int n, Result_MinMax *t, int r0, int d,
                          double f1, double f2);
void Extr_MinMax_To_MinMax(const Result_MinMax *s, int c, int n, Result_MinMax *t, int r0, int d,
                           double f1, double f2);
void Init_MinMax_From_Single_Masked(const Result_Values *s, int c, int n, Result_MinMax *t, int r0,
                                    int d, const int *flags, int *targetFlags);
void Extr_Single_To_MinMax_Masked(const Result_Values *s, int c, int n, Result_MinMax *t, int r0,
                                  int d, const int *flags, int *targetFlags);
void Init_MinMax_From_MinMax_Masked(const Result_MinMax *s, int c, int n, Result_MinMax *t, int r0,
                                    int d, const int *flags, int *targetFlags);
void Extr_MinMax_To_MinMax_Masked(const Result_MinMax *s, int c, int n, Result_MinMax *t, int r0,
                                  int d, const int *flags, int *targetFlags);

// Source-recording twins.
void Copy_Single_Scaled_Src(const Result_Values *s, int c, int n, Result_Values *t, int r0, int d,
                            double f, const ExtrInfo_Source *src, ExtrInfo *ti);
void Add_Single_Scaled_Src(const Result_Values *s, int c, int n, Result_Values *t, int r0, int d,
                           double f, const ExtrInfo_Source *src, ExtrInfo *ti);
void Init_MinMax_From_Single_Src(const Result_Values *s, int c, int n, Result_MinMax *t, int r0,
                                 int d, double f1, double f2, const ExtrInfo_Source *src1,
                                 const ExtrInfo_Source *src2, ExtrInfo *ti);
void Add_Single_To_MinMax_Src(const Result_Values *s, int c, int n, Result_MinMax *t, int r0,
                              int d, double f1, double f2, const ExtrInfo_Source *src1,
                              const ExtrInfo_Source *src2, ExtrInfo *ti);
void Extr_Single_To_MinMax_Src(const Result_Values *s, int c, int n, Result_MinMax *t, int r0,
                               int d, double f1, double f2, const ExtrInfo_Source *src1,
                               const ExtrInfo_Source *src2, ExtrInfo *ti);
void Init_MinMax_From_Single_RowSrc(const Result_Values *s, int c, int n, Result_MinMax *t, int r0,
                                    int d, double f1, double f2, ExtrInfo *si, ExtrInfo *ti);
void Extr_Single_To_MinMax_RowSrc(const Result_Values *s, int c, int n, Result_MinMax *t, int r0,
                                  int d, double f1, double f2, ExtrInfo *si, ExtrInfo *ti);
void Init_MinMax_From_MinMax_Src(const Result_MinMax *s, int c, int n, Result_MinMax *t, int r0,
                                 int d, double f1, double f2, ExtrInfo *si, ExtrInfo *ti);
void Add_MinMax_To_MinMax_Src(const Result_MinMax *s, int c, int n, Result_MinMax *t, int r0,
                              int d, double f1, double f2, ExtrInfo *si, ExtrInfo *ti);
void Extr_MinMax_To_MinMax_Src(const Result_MinMax *s, int c, int n, Result_MinMax *t, int r0,
                               int d, double f1, double f2, ExtrInfo *si, ExtrInfo *ti);
void Init_MinMax_From_Single_Masked_Src(const Result_Values *s, int c, int n, Result_MinMax *t,
                                        int r0, int d, const int *flags, int *targetFlags,
                                        ExtrInfo *si, ExtrInfo *ti);
void Extr_Single_To_MinMax_Masked_Src(const Result_Values *s, int c, int n, Result_MinMax *t,
                                      int r0, int d, const int *flags, int *targetFlags,
                                      ExtrInfo *si, ExtrInfo *ti);
void Init_MinMax_From_MinMax_Masked_Src(const Result_MinMax *s, int c, int n, Result_MinMax *t,
                                        int r0, int d, const int *flags, int *targetFlags,
                                        ExtrInfo *si, ExtrInfo *ti);
void Extr_MinMax_To_MinMax_Masked_Src(const Result_MinMax *s, int c, int n, Result_MinMax *t,
                                      int r0, int d, const int *flags, int *targetFlags,
                                      ExtrInfo *si, ExtrInfo *ti);
