#include "orvoextr/extrem/extrkern.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace {

// How a kernel records sources: not at all, from one or two descriptors, from the row chain
// (extra entry (i, 0)) of a source table, or from the component chains of a source table.
enum RecMode { REC_NONE, REC_DESC, REC_ROW, REC_COMP };

struct Rec {
    RecMode mode = REC_NONE;
    const ExtrInfo_Source *d1 = nullptr;
    const ExtrInfo_Source *d2 = nullptr;
    ExtrInfo *si = nullptr;
    ExtrInfo *ti = nullptr;
};

Rec descRec(const ExtrInfo_Source *d1, const ExtrInfo_Source *d2, ExtrInfo *ti)
{
    Rec r;
    if (ti) {
        r.mode = REC_DESC;
        r.d1 = d1;
        r.d2 = d2;
        r.ti = ti;
    }
    return r;
}

Rec tableRec(RecMode mode, ExtrInfo *si, ExtrInfo *ti)
{
    Rec r;
    if (si && ti) {
        r.mode = mode;
        r.si = si;
        r.ti = ti;
    }
    return r;
}

// Records the source of one side of target entry (row, comp): for descriptors the one of the
// factor used (which 1 or 2), else the source chain scaled by factor. append adds to the chain
// instead of replacing it.
void record(const Rec &r, int row, int comp, int side, int which, double factor, int srow,
            int scomp, int sside, bool append)
{
    if (r.mode == REC_NONE)
        return;
    ExtrInfo_Entry *e = Get_ExtrInfo_Entry(r.ti, row, comp, side);
    if (!e)
        return;
    if (r.mode == REC_DESC) {
        const ExtrInfo_Source *d = which == 1 ? r.d1 : r.d2;
        if (append)
            Append_ExtrInfo_Source(d, e);
        else
            Set_ExtrInfo_Source(d, e);
        return;
    }
    const ExtrInfo_Entry *src = r.mode == REC_ROW ? Get_ExtrInfo_Extra_Entry(r.si, srow, 0)
                                                  : Get_ExtrInfo_Entry(r.si, srow, scomp, sside);
    if (append)
        Append_ExtrInfo_Chain(src, e, factor);
    else
        Set_ExtrInfo_Chain(src, e, factor);
}

inline void copyScaled(double *t, const double *s, int n, double f)
{
    if (f == 1.0)
        std::memcpy(t, s, sizeof(double) * size_t(n));
    else
        for (int k = 0; k < n; ++k)
            t[k] = f * s[k];
}

inline void addScaled(double *t, const double *s, int n, double f)
{
    for (int k = 0; k < n; ++k)
        t[k] += f * s[k];
}

inline const double *singleRow(const Result_Values *s, int i, int c)
{
    return s->values + size_t(i) * s->stride + c;
}
inline double *areaOf(const Result_MinMax *b, int row, int col, int side)
{
    assert(row >= 0 && row < b->rows);
    return b->values + size_t(row) * b->stride + (side ? b->maxOffset : b->minOffset) + col;
}

// Factor choice for a single-valued source: which factor (1 or 2) each side takes.
inline void chooseSingle(double v, double f1, double f2, int *minWhich, int *maxWhich)
{
    if (f2 * v > f1 * v) {
        *minWhich = 1;
        *maxWhich = 2;
    } else {
        *minWhich = 2;
        *maxWhich = 1;
    }
}

enum Op { OP_INIT, OP_ADD, OP_EXTR };

void singleToMinMax(Op op, const Result_Values *s, int c, int n, Result_MinMax *t, int r0, int d,
                    double f1, double f2, const Rec &rec)
{
    if (n <= 0 || !s || s->rows <= 0)
        return;
    bool ones = f1 == 1.0 && f2 == 1.0;
    const int groups = std::min(n, Get_MinMax_Groups(t));
    for (int i = 0; i < s->rows; ++i) {
        const double *g = singleRow(s, i, c);
        assert(r0 + i < t->rows);
        double *mnA = areaOf(t, r0 + i, d, 0);
        double *mxA = areaOf(t, r0 + i, d, 1);
        for (int j = 0; j < groups; ++j) {
            double v = g[j];
            double *mn = mnA + j * n;
            double *mx = mxA + j * n;
            int row = r0 + i, comp = d + j;
            if (op == OP_ADD && f2 == 0.0) {
                int side = f1 * v < 0 ? 0 : 1;
                addScaled(side ? mx : mn, g, n, f1);
                record(rec, row, comp, side, 1, f1, i, 0, 0, true);
                continue;
            }
            int wMin, wMax;
            chooseSingle(v, f1, f2, &wMin, &wMax);
            double fMin = wMin == 1 ? f1 : f2, fMax = wMax == 1 ? f1 : f2;
            if (op == OP_INIT) {
                copyScaled(mn, g, n, fMin);
                copyScaled(mx, g, n, fMax);
                record(rec, row, comp, 0, wMin, fMin, i, 0, 0, false);
                record(rec, row, comp, 1, wMax, fMax, i, 0, 0, false);
            } else if (op == OP_ADD) {
                addScaled(mn, g, n, fMin);
                addScaled(mx, g, n, fMax);
                record(rec, row, comp, 0, wMin, fMin, i, 0, 0, true);
                record(rec, row, comp, 1, wMax, fMax, i, 0, 0, true);
            } else {
                if (ones) {
                    fMin = fMax = 1.0;
                    wMin = 2;
                    wMax = 1;
                }
                if (fMax * v > mx[j]) {
                    copyScaled(mx, g, n, fMax);
                    record(rec, row, comp, 1, wMax, fMax, i, 0, 0, false);
                }
                if (fMin * v < mn[j]) {
                    copyScaled(mn, g, n, fMin);
                    record(rec, row, comp, 0, wMin, fMin, i, 0, 0, false);
                }
            }
        }
    }
}

void mmToMinMax(Op op, const Result_MinMax *s, int c, int n, Result_MinMax *t, int r0, int d,
                double f1, double f2, const Rec &rec)
{
    if (n <= 0 || !s || s->rows <= 0)
        return;
    bool ones = f1 == 1.0 && f2 == 1.0;
    // Groups both blocks hold: a block that leads with fewer components has no further groups.
    const int groups = std::min({n, Get_MinMax_Groups(s), Get_MinMax_Groups(t)});
    for (int i = 0; i < s->rows; ++i) {
        const double *sMin = areaOf(s, i, c, 0);
        const double *sMax = areaOf(s, i, c, 1);
        double *mnA = areaOf(t, r0 + i, d, 0);
        double *mxA = areaOf(t, r0 + i, d, 1);
        int row = r0 + i;
        if (op == OP_INIT && ones) {
            std::memcpy(mnA, sMin, sizeof(double) * size_t(groups) * size_t(n));
            std::memcpy(mxA, sMax, sizeof(double) * size_t(groups) * size_t(n));
            for (int j = 0; j < groups; ++j) {
                record(rec, row, d + j, 0, 0, 1.0, i, c + j, 0, false);
                record(rec, row, d + j, 1, 0, 1.0, i, c + j, 1, false);
            }
            continue;
        }
        for (int j = 0; j < groups; ++j) {
            const double *gMin = sMin + j * n, *gMax = sMax + j * n;
            double *mn = mnA + j * n, *mx = mxA + j * n;
            int comp = d + j;
            if (op == OP_EXTR && ones) {
                if (mn[j] > gMin[j]) {
                    std::memcpy(mn, gMin, sizeof(double) * size_t(n));
                    record(rec, row, comp, 0, 0, 1.0, i, c + j, 0, false);
                }
                if (gMax[j] > mx[j]) {
                    std::memcpy(mx, gMax, sizeof(double) * size_t(n));
                    record(rec, row, comp, 1, 0, 1.0, i, c + j, 1, false);
                }
                continue;
            }
            MinMax_Choice lo, hi;
            Select_MinMax_Factors(gMin[j], gMax[j], f1, f2, &lo, &hi);
            const double *gLo = lo.side ? gMax : gMin;
            const double *gHi = hi.side ? gMax : gMin;
            if (op == OP_INIT) {
                copyScaled(mn, gLo, n, lo.factor);
                copyScaled(mx, gHi, n, hi.factor);
                record(rec, row, comp, 0, 0, lo.factor, i, c + j, lo.side, false);
                record(rec, row, comp, 1, 0, hi.factor, i, c + j, hi.side, false);
            } else if (op == OP_ADD) {
                addScaled(mn, gLo, n, lo.factor);
                addScaled(mx, gHi, n, hi.factor);
                record(rec, row, comp, 0, 0, lo.factor, i, c + j, lo.side, true);
                record(rec, row, comp, 1, 0, hi.factor, i, c + j, hi.side, true);
            } else {
                if (mn[j] > lo.factor * gLo[j]) {
                    copyScaled(mn, gLo, n, lo.factor);
                    record(rec, row, comp, 0, 0, lo.factor, i, c + j, lo.side, false);
                }
                if (hi.factor * gHi[j] > mx[j]) {
                    copyScaled(mx, gHi, n, hi.factor);
                    record(rec, row, comp, 1, 0, hi.factor, i, c + j, hi.side, false);
                }
            }
        }
    }
}

// The masked kernels: no factors, rows with flag 0 skipped; an unflagged target row of an
// extremization is initialised instead of compared with stale values.
void masked(bool extr, bool mmSource, const void *src, int c, int n, Result_MinMax *t, int r0,
            int d, const int *flags, int *tflags, const Rec &rec)
{
    int rows = mmSource ? static_cast<const Result_MinMax *>(src)->rows
                        : static_cast<const Result_Values *>(src)->rows;
    if (n <= 0 || rows <= 0)
        return;
    int groups = std::min(n, Get_MinMax_Groups(t));
    if (mmSource)
        groups = std::min(groups, Get_MinMax_Groups(static_cast<const Result_MinMax *>(src)));
    for (int i = 0; i < rows; ++i) {
        if (!flags[i])
            continue;
        const double *sMin, *sMax;
        size_t step;  // a single-valued source offers the same group for every j
        if (mmSource) {
            sMin = areaOf(static_cast<const Result_MinMax *>(src), i, c, 0);
            sMax = areaOf(static_cast<const Result_MinMax *>(src), i, c, 1);
            step = size_t(n);
        } else {
            sMin = sMax = singleRow(static_cast<const Result_Values *>(src), i, c);
            step = 0;
        }
        double *mnA = areaOf(t, r0 + i, d, 0);
        double *mxA = areaOf(t, r0 + i, d, 1);
        bool init = !extr || (tflags && tflags[i] == 0);
        RecMode m = mmSource ? REC_COMP : REC_ROW;
        Rec r = rec;
        if (r.mode != REC_NONE)
            r.mode = m;
        for (int j = 0; j < groups; ++j) {
            const double *gMin = sMin + j * step, *gMax = sMax + j * step;
            double *mn = mnA + j * n, *mx = mxA + j * n;
            bool wMin = init || mn[j] > gMin[j];
            bool wMax = init || gMax[j] > mx[j];
            if (wMin) {
                std::memcpy(mn, gMin, sizeof(double) * size_t(n));
                record(r, r0 + i, d + j, 0, 0, 1.0, i, c + j, 0, false);
            }
            if (wMax) {
                std::memcpy(mx, gMax, sizeof(double) * size_t(n));
                record(r, r0 + i, d + j, 1, 0, 1.0, i, c + j, 1, false);
            }
        }
        if (tflags)
            tflags[i] = extr ? (tflags[i] | flags[i]) : flags[i];
    }
}

void singleScaled(bool add, const Result_Values *s, int c, int n, Result_Values *t, int r0, int d,
                  double f, const ExtrInfo_Source *src, ExtrInfo *ti)
{
    if (n <= 0 || !s || s->rows <= 0)
        return;
    for (int i = 0; i < s->rows; ++i) {
        assert(r0 + i < t->rows);
        double *tr = t->values + size_t(r0 + i) * t->stride + d;
        if (add)
            addScaled(tr, singleRow(s, i, c), n, f);
        else
            copyScaled(tr, singleRow(s, i, c), n, f);
        if (src && ti) {
            ExtrInfo_Entry *e = Get_ExtrInfo_Extra_Entry(ti, r0 + i, 0);
            if (add)
                Append_ExtrInfo_Source(src, e);
            else
                Set_ExtrInfo_Source(src, e);
        }
    }
}

}  // namespace

int MinMax_Groups(int n, int leading)
{
    return leading > 0 && leading < n ? leading : n;
}

int Get_MinMax_Groups(const Result_MinMax *b)
{
    return b ? MinMax_Groups(b->components, b->leading) : 0;
}

double *Get_Single_Row(const Result_Values *b, int i)
{
    if (!b || !b->values || i < 0 || i >= b->rows)
        return nullptr;
    return b->values + size_t(i) * b->stride;
}

double *Get_MinMax_Row_Min(const Result_MinMax *b, int i)
{
    if (!b || !b->values || i < 0 || i >= b->rows)
        return nullptr;
    return areaOf(b, i, 0, 0);
}

double *Get_MinMax_Row_Max(const Result_MinMax *b, int i)
{
    if (!b || !b->values || i < 0 || i >= b->rows)
        return nullptr;
    return areaOf(b, i, 0, 1);
}

void Select_MinMax_Factors(double mn, double mx, double f1, double f2, MinMax_Choice *lo,
                           MinMax_Choice *hi)
{
    auto maxCand = [&](double f, int which) {
        return f >= 0 ? MinMax_Choice{f, 1, which} : MinMax_Choice{f, 0, which};
    };
    auto minCand = [&](double f, int which) {
        return f >= 0 ? MinMax_Choice{f, 0, which} : MinMax_Choice{f, 1, which};
    };
    auto product = [&](const MinMax_Choice &ch) { return ch.factor * (ch.side ? mx : mn); };
    MinMax_Choice h1 = maxCand(f1, 1), h2 = maxCand(f2, 2);
    MinMax_Choice l1 = minCand(f1, 1), l2 = minCand(f2, 2);
    *hi = product(h1) >= product(h2) ? h1 : h2;
    *lo = product(l2) <= product(l1) ? l2 : l1;
}

void Copy_Single_Scaled(const Result_Values *s, int c, int n, Result_Values *t, int r0, int d,
                        double f)
{
    singleScaled(false, s, c, n, t, r0, d, f, nullptr, nullptr);
}
void Add_Single_Scaled(const Result_Values *s, int c, int n, Result_Values *t, int r0, int d,
                       double f)
{
    singleScaled(true, s, c, n, t, r0, d, f, nullptr, nullptr);
}
void Copy_Single_Scaled_Src(const Result_Values *s, int c, int n, Result_Values *t, int r0, int d,
                            double f, const ExtrInfo_Source *src, ExtrInfo *ti)
{
    singleScaled(false, s, c, n, t, r0, d, f, src, ti);
}
void Add_Single_Scaled_Src(const Result_Values *s, int c, int n, Result_Values *t, int r0, int d,
                           double f, const ExtrInfo_Source *src, ExtrInfo *ti)
{
    singleScaled(true, s, c, n, t, r0, d, f, src, ti);
}

void Init_MinMax_From_Single(const Result_Values *s, int c, int n, Result_MinMax *t, int r0, int d,
                             double f1, double f2)
{
    singleToMinMax(OP_INIT, s, c, n, t, r0, d, f1, f2, Rec());
}
void Add_Single_To_MinMax(const Result_Values *s, int c, int n, Result_MinMax *t, int r0, int d,
                          double f1, double f2)
{
    singleToMinMax(OP_ADD, s, c, n, t, r0, d, f1, f2, Rec());
}
void Extr_Single_To_MinMax(const Result_Values *s, int c, int n, Result_MinMax *t, int r0, int d,
                           double f1, double f2)
{
    singleToMinMax(OP_EXTR, s, c, n, t, r0, d, f1, f2, Rec());
}
void Init_MinMax_From_MinMax(const Result_MinMax *s, int c, int n, Result_MinMax *t, int r0,
                             int d, double f1, double f2)
{
    mmToMinMax(OP_INIT, s, c, n, t, r0, d, f1, f2, Rec());
}
void Add_MinMax_To_MinMax(const Result_MinMax *s, int c, int n, Result_MinMax *t, int r0, int d,
                          double f1, double f2)
{
    mmToMinMax(OP_ADD, s, c, n, t, r0, d, f1, f2, Rec());
}
void Extr_MinMax_To_MinMax(const Result_MinMax *s, int c, int n, Result_MinMax *t, int r0, int d,
                           double f1, double f2)
{
    mmToMinMax(OP_EXTR, s, c, n, t, r0, d, f1, f2, Rec());
}
void Init_MinMax_From_Single_Masked(const Result_Values *s, int c, int n, Result_MinMax *t, int r0,
                                    int d, const int *flags, int *tflags)
{
    masked(false, false, s, c, n, t, r0, d, flags, tflags, Rec());
}
void Extr_Single_To_MinMax_Masked(const Result_Values *s, int c, int n, Result_MinMax *t, int r0,
                                  int d, const int *flags, int *tflags)
{
    masked(true, false, s, c, n, t, r0, d, flags, tflags, Rec());
}
void Init_MinMax_From_MinMax_Masked(const Result_MinMax *s, int c, int n, Result_MinMax *t, int r0,
                                    int d, const int *flags, int *tflags)
{
    masked(false, true, s, c, n, t, r0, d, flags, tflags, Rec());
}
void Extr_MinMax_To_MinMax_Masked(const Result_MinMax *s, int c, int n, Result_MinMax *t, int r0,
                                  int d, const int *flags, int *tflags)
{
    masked(true, true, s, c, n, t, r0, d, flags, tflags, Rec());
}

void Init_MinMax_From_Single_Src(const Result_Values *s, int c, int n, Result_MinMax *t, int r0,
                                 int d, double f1, double f2, const ExtrInfo_Source *d1,
                                 const ExtrInfo_Source *d2, ExtrInfo *ti)
{
    singleToMinMax(OP_INIT, s, c, n, t, r0, d, f1, f2, descRec(d1, d2, ti));
}
void Add_Single_To_MinMax_Src(const Result_Values *s, int c, int n, Result_MinMax *t, int r0,
                              int d, double f1, double f2, const ExtrInfo_Source *d1,
                              const ExtrInfo_Source *d2, ExtrInfo *ti)
{
    singleToMinMax(OP_ADD, s, c, n, t, r0, d, f1, f2, descRec(d1, d2, ti));
}
void Extr_Single_To_MinMax_Src(const Result_Values *s, int c, int n, Result_MinMax *t, int r0,
                               int d, double f1, double f2, const ExtrInfo_Source *d1,
                               const ExtrInfo_Source *d2, ExtrInfo *ti)
{
    singleToMinMax(OP_EXTR, s, c, n, t, r0, d, f1, f2, descRec(d1, d2, ti));
}
void Init_MinMax_From_Single_RowSrc(const Result_Values *s, int c, int n, Result_MinMax *t, int r0,
                                    int d, double f1, double f2, ExtrInfo *si, ExtrInfo *ti)
{
    singleToMinMax(OP_INIT, s, c, n, t, r0, d, f1, f2, tableRec(REC_ROW, si, ti));
}
void Extr_Single_To_MinMax_RowSrc(const Result_Values *s, int c, int n, Result_MinMax *t, int r0,
                                  int d, double f1, double f2, ExtrInfo *si, ExtrInfo *ti)
{
    singleToMinMax(OP_EXTR, s, c, n, t, r0, d, f1, f2, tableRec(REC_ROW, si, ti));
}
void Init_MinMax_From_MinMax_Src(const Result_MinMax *s, int c, int n, Result_MinMax *t, int r0,
                                 int d, double f1, double f2, ExtrInfo *si, ExtrInfo *ti)
{
    mmToMinMax(OP_INIT, s, c, n, t, r0, d, f1, f2, tableRec(REC_COMP, si, ti));
}
void Add_MinMax_To_MinMax_Src(const Result_MinMax *s, int c, int n, Result_MinMax *t, int r0,
                              int d, double f1, double f2, ExtrInfo *si, ExtrInfo *ti)
{
    mmToMinMax(OP_ADD, s, c, n, t, r0, d, f1, f2, tableRec(REC_COMP, si, ti));
}
void Extr_MinMax_To_MinMax_Src(const Result_MinMax *s, int c, int n, Result_MinMax *t, int r0,
                               int d, double f1, double f2, ExtrInfo *si, ExtrInfo *ti)
{
    mmToMinMax(OP_EXTR, s, c, n, t, r0, d, f1, f2, tableRec(REC_COMP, si, ti));
}
void Init_MinMax_From_Single_Masked_Src(const Result_Values *s, int c, int n, Result_MinMax *t,
                                        int r0, int d, const int *flags, int *tflags,
                                        ExtrInfo *si, ExtrInfo *ti)
{
    masked(false, false, s, c, n, t, r0, d, flags, tflags, tableRec(REC_ROW, si, ti));
}
void Extr_Single_To_MinMax_Masked_Src(const Result_Values *s, int c, int n, Result_MinMax *t,
                                      int r0, int d, const int *flags, int *tflags, ExtrInfo *si,
                                      ExtrInfo *ti)
{
    masked(true, false, s, c, n, t, r0, d, flags, tflags, tableRec(REC_ROW, si, ti));
}
void Init_MinMax_From_MinMax_Masked_Src(const Result_MinMax *s, int c, int n, Result_MinMax *t,
                                        int r0, int d, const int *flags, int *tflags,
                                        ExtrInfo *si, ExtrInfo *ti)
{
    masked(false, true, s, c, n, t, r0, d, flags, tflags, tableRec(REC_COMP, si, ti));
}
void Extr_MinMax_To_MinMax_Masked_Src(const Result_MinMax *s, int c, int n, Result_MinMax *t,
                                      int r0, int d, const int *flags, int *tflags, ExtrInfo *si,
                                      ExtrInfo *ti)
{
    masked(true, true, s, c, n, t, r0, d, flags, tflags, tableRec(REC_COMP, si, ti));
}
