// Result records of the extremization engine: one per load collective, extremization,
// load-collective group and check, and the result table of a check group for one block. Each
// record holds its values in one zeroed allocation followed by one status word per point; the
// blocks inside are the views and envelopes of extrkern.h. The four Extr operations fold an
// object's record into a check's envelope as one more alternative.
#include "orvoextr/extrem/nwintern.h"

#include "kvtlib/kvtmem.h"
#include "orvoextr/extrem/nwreport.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

const char *const kTag = "nwresult";

// Read when a record is created, so switching it affects only records made afterwards; existing
// ones keep or lack their source tables.
int recording = 0;
Source_Row_Filter rowFilter = nullptr;
Nachweis *currentCheck = nullptr;

// One allocation of rows x stride doubles (at least one) and rows ints, zeroed; null when the
// size does not fit or memory is short.
double *allocValues(int rows, long long stride, int **status)
{
    // A stride above INT_MAX is refused because the views store it as int; callers may therefore
    // narrow it once this function has succeeded.
    if (rows < 0 || stride < 0 || stride > INT_MAX)
        return nullptr;
    // At least one double is requested, so a record without rows still gets a pointer and null
    // always means failure. For 3 rows of stride 4 this is 12 doubles and 3 ints, 96 + 12 = 108
    // bytes.
    const unsigned long long doubles = std::max(1ULL, (unsigned long long)rows * (unsigned long long)stride);
    const unsigned long long bytes = doubles * sizeof(double) + (unsigned long long)rows * sizeof(int);
    // The first test keeps the doubles small enough that the byte sum above cannot have wrapped,
    // which makes the second test meaningful.
    if (doubles > (unsigned long long)SIZE_MAX / sizeof(double) / 2 || bytes > (unsigned long long)SIZE_MAX / 2)
        return nullptr;
    double *v = static_cast<double *>(KVTCalloc(kTag, __LINE__, "null", 1, size_t(bytes)));
    // The status words follow the doubles, so they are aligned and are released together with the
    // values. They must not be freed on their own.
    if (v)
        *status = reinterpret_cast<int *>(v + doubles);
    return v;
}

// Source tables of a record of source index source when recording is on, holding the rows the
// row filter keeps; false when one could not be made.
bool makeSources(int source, ExtrInfo **a, int rows, int components, int extra, ExtrInfo **b = nullptr,
                 int bComponents = 0)
{
    // With recording off the tables stay null and this counts as success, so later code tests the
    // pointers before recording sources.
    if (!recording)
        return true;
    std::vector<unsigned char> keep;
    if (rowFilter && rows > 0) {
        keep.resize(size_t(rows));
        // The filter is asked once per row at creation. A filter set later does not change which
        // rows an existing table holds.
        for (int i = 0; i < rows; ++i)
            keep[size_t(i)] = rowFilter(source, i) ? 1 : 0;
    }
    const unsigned char *kept = keep.empty() ? nullptr : keep.data();
    *a = Create_ExtrInfo_Rows(rows, components, extra, kept);
    // On failure a table already made stays in the caller's record; the caller frees the whole
    // record and so releases it.
    if (!*a)
        return false;
    if (b) {
        *b = Create_ExtrInfo_Rows(rows, bComponents, 0, kept);
        if (!*b)
            return false;
    }
    return true;
}

// An envelope of width w whose first l components lead a group each.
Result_MinMax envelopeOf(double *values, int rows, int w, int stride, int l)
{
    // The l groups of minima come first, then the l groups of maxima, each group w values wide.
    // With w = 3 and l = 2 the minima take doubles 0 to 5 and the maxima begin at offset 6. The
    // last value is l only when fewer than all components lead, else 0.
    return Result_MinMax{values, rows, w, stride, 0, l * w, l < w ? l : 0};
}

template <class R> R *newRecord()
{
    // Zeroed memory leaves every pointer null and hasData at 0, so the Free functions can also
    // take a half-built record. No constructor runs, so R must be a plain structure.
    R *r = static_cast<R *>(KVTCalloc(kTag, __LINE__, "null", 1, sizeof(R)));
    return r;
}

template <class R> void freeRecord(R *r, double *values, ExtrInfo *a, ExtrInfo *b)
{
    if (!r)
        return;
    // values must be the start of the allocation, not a view further inside; the status words go
    // with it.
    KVTFree(kTag, __LINE__, "null", values);
    Free_ExtrInfo(a);
    Free_ExtrInfo(b);
    KVTFree(kTag, __LINE__, "null", r);
}

// The sizes of a check's records; false when the check has no data with a descriptor.
bool sizesOf(Nachweis *check, int source, Engine_Sizes *s)
{
    const NachweisTypDescriptor *d = Get_NachweisData_Descriptor(Get_Nachweis_Data(check));
    if (!d)
        return false;
    *s = Get_Engine_Sizes(d, source);
    return true;
}

// Rows both records hold (they are the same for one check and source).
int commonRows(int a, int b) { return std::min(a, b); }

// Folds a min/max source (components and check values with their status words) into a check.
void foldEnvelope(Result_MinMax sv, ExtrInfo *ss, Result_MinMax sc, ExtrInfo *scs,
                  const int *sstatus, Nachweis_Result *t)
{
    // sv and sc are copies of the views, so cutting them to the common row count does not change
    // the source record.
    const int rows = commonRows(sv.rows, t->values.rows);
    sv.rows = sc.rows = rows;
    const int n = std::min(sv.components, t->values.components);
    const int m = std::min(sc.components, t->checkValues.components);
    // Sources are carried over only when both records have a table; otherwise the values alone are
    // folded.
    const bool src = ss && t->sources;
    // The first contribution initializes the envelope, since its zeroed values would otherwise
    // count as results. Values of 5 and 8 would give a minimum of 0 instead of 5.
    if (t->hasData) {
        if (src)
            Extr_MinMax_To_MinMax_Src(&sv, 0, n, &t->values, 0, 0, 1.0, 1.0, ss, t->sources);
        else
            Extr_MinMax_To_MinMax(&sv, 0, n, &t->values, 0, 0, 1.0, 1.0);
    } else if (src)
        Init_MinMax_From_MinMax_Src(&sv, 0, n, &t->values, 0, 0, 1.0, 1.0, ss, t->sources);
    else
        Init_MinMax_From_MinMax(&sv, 0, n, &t->values, 0, 0, 1.0, 1.0);
    const bool csrc = scs && t->checkSources;
    // The masked kernels get the status words of both sides. The target's must still be those from
    // before this contribution, so they are ORed only after this call.
    if (t->hasData) {
        if (csrc)
            Extr_MinMax_To_MinMax_Masked_Src(&sc, 0, m, &t->checkValues, 0, 0, sstatus, t->status, scs, t->checkSources);
        else
            Extr_MinMax_To_MinMax_Masked(&sc, 0, m, &t->checkValues, 0, 0, sstatus, t->status);
    } else if (csrc)
        Init_MinMax_From_MinMax_Masked_Src(&sc, 0, m, &t->checkValues, 0, 0, sstatus, t->status, scs, t->checkSources);
    else
        Init_MinMax_From_MinMax_Masked(&sc, 0, m, &t->checkValues, 0, 0, sstatus, t->status);
    // The kernels do nothing for width 0; the status words are ORed all the same.
    for (int i = 0; i < rows; ++i)
        t->status[i] |= sstatus[i];
    // Set last, because both the value step and the check-value step above choose between
    // initializing and folding by it.
    t->hasData = 1;
}

}  // namespace

// ---- Sizes and state -------------------------------------------------------------------------

Engine_Sizes Get_Engine_Sizes(const NachweisTypDescriptor *d, int source)
{
    Engine_Sizes s;
    if (!d)
        return s;
    // Source -1 is the check itself with its points and check values; 0 and above select an entry
    // of the descriptor's sources. An index outside that range leaves the sizes at their defaults.
    if (source == -1) {
        s.rows = std::max(0, d->points);
        s.n = d->getResult ? std::max(0, d->getResult->components) : 0;
        s.m = d->callbacks ? std::max(0, d->callbacks->checkValues) : 0;
        // The calculation point by point lays out a group for every component.
        if (d->getResult && !(d->callbacks && d->callbacks->node))
            s.l = MinMax_Groups(s.n, d->getResult->leading);
    } else if (source >= 0 && source < d->nSources && d->sources) {
        const Result_Source &r = d->sources[source];
        // Rows and components come from the source's own entry. No check values are set for it;
        // only the check itself has them.
        s.rows = std::max(0, r.rows);
        s.n = r.getResult ? std::max(0, r.getResult->components) : 0;
        if (r.getResult)
            s.l = MinMax_Groups(s.n, r.getResult->leading);
    }
    // Without a smaller number of groups every component leads one. This drives the memory need:
    // with n = 6, an envelope takes 2 * 2 * 6 = 24 doubles per row for l = 2, but 72 for l = 6.
    if (s.l <= 0)
        s.l = s.n;
    return s;
}

GetResult_Table *Get_Engine_Getter(const NachweisTypDescriptor *d, int source)
{
    if (!d)
        return nullptr;
    // Chooses by the same source rule as Get_Engine_Sizes, so the getter and the sizes belong
    // together.
    if (source == -1)
        return d->getResult;
    if (source >= 0 && source < d->nSources && d->sources)
        return d->sources[source].getResult;
    return nullptr;
}

const NachweisTypDescriptor *Get_NachweisData_Descriptor(const NachweisData *data)
{
    // The data links the application's descriptor record, which begins with the engine's part.
    return data ? reinterpret_cast<const NachweisTypDescriptor *>(data->descriptor) : nullptr;
}

int Set_Nachweis_Source_Recording(int on)
{
    // The former setting is returned so that a caller can put it back after a temporary change.
    int previous = recording;
    recording = on ? 1 : 0;
    return previous;
}

int Get_Nachweis_Source_Recording(void) { return recording; }

Source_Row_Filter Set_Nachweis_Source_Row_Filter(Source_Row_Filter filter)
{
    Source_Row_Filter previous = rowFilter;
    rowFilter = filter;
    return previous;
}

Nachweis *Get_Current_Nachweis(void) { return currentCheck; }

void Reset_Nachweis_Engine_State(void)
{
    recording = 0;
    rowFilter = nullptr;
    // Only the pointer is cleared; the check itself is not released.
    currentCheck = nullptr;
}

Current_Nachweis_Scope::Current_Nachweis_Scope(Nachweis *check) : previous_(currentCheck)
{
    // previous_ was read in the initializer list, before this assignment. Nested scopes thus
    // restore the outer check, provided they end in reverse order, as local objects do.
    currentCheck = check;
}

Current_Nachweis_Scope::~Current_Nachweis_Scope() { currentCheck = previous_; }

// ---- Constructors and destructors ------------------------------------------------------------

Lastkollektiv_Result *Create_Lastkollektiv_Result(Nachweis *check, int source)
{
    Engine_Sizes s;
    if (!sizesOf(check, source, &s))
        return nullptr;
    Lastkollektiv_Result *r = newRecord<Lastkollektiv_Result>();
    if (!r)
        return nullptr;
    // A row holds the n values followed directly by the m check values; both views share the
    // stride and differ only in their start.
    const int stride = s.n + s.m;
    double *v = allocValues(s.rows, stride, &r->status);
    r->values = {v, s.rows, s.n, stride};
    // The views are filled before the failure test, so the guard avoids an offset on a null
    // pointer, and Free_Lastkollektiv_Result finds the allocation if only the source table fails.
    r->checkValues = {v ? v + s.n : nullptr, s.rows, s.m, stride};
    // A single load collective has no minimum or maximum side, so it asks for no components and
    // one extra entry, unlike the envelopes, which ask for one component per group.
    if (!v || !makeSources(source, &r->sources, s.rows, 0, 1)) {
        Free_Lastkollektiv_Result(r);
        return nullptr;
    }
    return r;
}

void Free_Lastkollektiv_Result(Lastkollektiv_Result *r)
{
    if (r)
        freeRecord(r, r->values.values, r->sources, nullptr);
}

Extremierung_Result *Create_Extremierung_Result(Nachweis *check, int source)
{
    Engine_Sizes s;
    if (!sizesOf(check, source, &s))
        return nullptr;
    Extremierung_Result *r = newRecord<Extremierung_Result>();
    if (!r)
        return nullptr;
    const long long n = s.n, m = s.m, l = s.l;
    // A row holds the value envelope, m check values for each of the 2 * l groups, and the
    // check-value envelope. With l = 2, n = 6, m = 3 that is 24 + 12 + 18 = 54 doubles. long long
    // keeps the products from overflowing int before allocValues tests the size.
    const long long stride = 2 * (l * n + l * m + m * m);
    double *v = allocValues(s.rows, stride, &r->status);
    if (!v) {
        Free_Extremierung_Result(r);
        return nullptr;
    }
    const int st = int(stride);
    r->values = envelopeOf(v, s.rows, s.n, st, s.l);
    // This view spans one set of m check values; the sets of the other groups follow it in the
    // same row. In the example above it starts at 24 and the envelope behind it at 36.
    r->groupCheckValues = {v + 2 * l * n, s.rows, s.m, st};
    // Every check value leads a group of its own, so this envelope takes 2 * m * m doubles.
    r->checkValues = envelopeOf(v + 2 * l * n + 2 * l * m, s.rows, s.m, st, s.m);
    if (!makeSources(source, &r->sources, s.rows, s.l, 0, &r->checkSources, s.m)) {
        Free_Extremierung_Result(r);
        return nullptr;
    }
    return r;
}

void Free_Extremierung_Result(Extremierung_Result *r)
{
    if (r)
        freeRecord(r, r->values.values, r->sources, r->checkSources);
}

LastkollektivGruppe_Result *Create_LastkollektivGruppe_Result(LastkollektivGruppe *g, int source)
{
    Nachweis *check = g ? g->owner : nullptr;
    Engine_Sizes s;
    if (!check || !sizesOf(check, source, &s))
        return nullptr;
    const int flags = Get_LastkollektivGruppe_Flags(g);
    const long long n = s.n, m = s.m, l = s.l;
    // k is the number of member slots per row: one per load collective when the flag is set, else
    // one for the minimum and one for the maximum of each group.
    const long long k = (flags & GRUPPE_MIT_LASTKOLLEKTIVEN)
                            ? std::max(0, Count_LastkollektivGruppe_Lastkollektive(g))
                            : 2 * l;
    // Computed in double so that a very large group cannot overflow before it is compared with the
    // limit.
    const double stride = double(k) * double(n + m) + 2.0 * double(l * n) + 2.0 * double(m * m);
    // Each row needs 8 bytes per double and 4 for its status word; at stride 78 and 1000 rows this
    // is 628000 bytes. A larger demand than the limit is reported in the error table, not tried.
    if ((8.0 * stride + 4.0) * double(s.rows) > 2147483640.0) {
        Print_NWER_Message("Create_LastkollektivGruppe_Result: Nachweis %d, LastkollektivGruppe %d: "
                           "KVTMalloc: n_pnt = %d, n = %.0f",
                           check->head.number, g->head.number, s.rows, double(s.rows) * stride);
        Print_NWER_Message("Create_LastkollektivGruppe_Result: n_lk = %d, n_lf = %d, n_nw = %d",
                           int(k), s.n, s.m);
        return nullptr;
    }
    const int st = int(stride);
    LastkollektivGruppe_Result *r = newRecord<LastkollektivGruppe_Result>();
    // A failed record and failed values take the same path below, which works because the Free
    // function accepts null.
    double *v = r ? allocValues(s.rows, st, &r->status) : nullptr;
    if (!v) {
        Print_NWER_Message("Create_LastkollektivGruppe_Result: Nachweis %d, LastkollektivGruppe %d: "
                           "KVTMalloc: n_pnt = %d, n = %d",
                           check->head.number, g->head.number, s.rows, s.rows * st);
        Print_NWER_Message("Create_LastkollektivGruppe_Result: n_lk = %d, n_lf = %d, n_nw = %d",
                           int(k), s.n, s.m);
        Free_LastkollektivGruppe_Result(r);
        return nullptr;
    }
    r->flags = flags;
    // The slot count is stored with the record because the blocks behind the members depend on it,
    // and it reflects the group as it was at creation.
    r->slots = int(k);
    r->members = {v, s.rows, s.n, st};
    // The blocks follow each other as members, value envelope, member check values and check
    // envelope. With k = 4, n = 6, m = 3, l = 2 they start at 0, 24, 48 and 60, and the row ends
    // at 78. These offsets must agree with the stride formula above.
    r->values = envelopeOf(v + k * n, s.rows, s.n, st, s.l);
    r->memberCheckValues = {v + k * n + 2 * l * n, s.rows, s.m, st};
    r->checkValues = envelopeOf(v + k * n + 2 * l * n + k * m, s.rows, s.m, st, s.m);
    if (!makeSources(source, &r->sources, s.rows, s.l, 0, &r->checkSources, s.m)) {
        Free_LastkollektivGruppe_Result(r);
        return nullptr;
    }
    return r;
}

void Free_LastkollektivGruppe_Result(LastkollektivGruppe_Result *r)
{
    // members comes first in this record, so its pointer is the start of the allocation;
    // values.values points inside it and must not be freed.
    if (r)
        freeRecord(r, r->members.values, r->sources, r->checkSources);
}

Nachweis_Result *Create_Nachweis_Result(Nachweis *check, int source)
{
    Engine_Sizes s;
    if (!sizesOf(check, source, &s))
        return nullptr;
    Nachweis_Result *r = newRecord<Nachweis_Result>();
    if (!r)
        return nullptr;
    const long long n = s.n, m = s.m, l = s.l;
    // Only the two envelopes are kept. With l = 2, n = 6, m = 3 the stride is 24 + 18 = 42 and the
    // check envelope starts at 24.
    const long long stride = 2 * l * n + 2 * m * m;
    double *v = allocValues(s.rows, stride, &r->status);
    if (!v) {
        Free_Nachweis_Result(r);
        return nullptr;
    }
    r->values = envelopeOf(v, s.rows, s.n, int(stride), s.l);
    r->checkValues = envelopeOf(v + 2 * l * n, s.rows, s.m, int(stride), s.m);
    if (!makeSources(source, &r->sources, s.rows, s.l, 0, &r->checkSources, s.m)) {
        Free_Nachweis_Result(r);
        return nullptr;
    }
    return r;
}

void Free_Nachweis_Result(Nachweis_Result *r)
{
    if (r)
        freeRecord(r, r->values.values, r->sources, r->checkSources);
}

NachweisGruppe_Result *Create_NachweisGruppe_Result(int rows, int columns)
{
    // Negative sizes count as 0, which still gives a valid, empty table.
    rows = std::max(0, rows);
    columns = std::max(0, columns);
    NachweisGruppe_Result *r = newRecord<NachweisGruppe_Result>();
    if (!r)
        return nullptr;
    r->values = allocValues(rows, columns, &r->status);
    r->rows = rows;
    r->columns = columns;
    r->stride = columns;
    // The table has one value per column and no minimum or maximum, so it asks for one extra entry
    // per column. A row filter is asked with source -1.
    if (!r->values || !makeSources(-1, &r->sources, rows, 0, columns)) {
        Free_NachweisGruppe_Result(r);
        return nullptr;
    }
    return r;
}

void Free_NachweisGruppe_Result(NachweisGruppe_Result *r)
{
    if (r)
        freeRecord(r, r->values, r->sources, nullptr);
}

// ---- Folding into a check --------------------------------------------------------------------

int Extr_Lastkollektiv_Result(Lastkollektiv_Result *s, Nachweis_Result *t)
{
    if (!s || !t)
        return 0;
    // An empty source is success and leaves the target as it was; 0 is returned only for a null
    // record.
    if (!s->hasData)
        return 1;
    // Working on copies of the views lets the row count be cut to what both records hold without
    // touching the source.
    Result_Values sv = s->values, sc = s->checkValues;
    sv.rows = sc.rows = commonRows(sv.rows, t->values.rows);
    const int n = std::min(sv.components, t->values.components);
    const int m = std::min(sc.components, t->checkValues.components);
    const bool src = s->sources && t->sources;
    // A single value serves as both minimum and maximum at the first contribution; later ones only
    // widen the envelope.
    if (t->hasData) {
        if (src)
            Extr_Single_To_MinMax_RowSrc(&sv, 0, n, &t->values, 0, 0, 1.0, 1.0, s->sources, t->sources);
        else
            Extr_Single_To_MinMax(&sv, 0, n, &t->values, 0, 0, 1.0, 1.0);
    } else if (src)
        Init_MinMax_From_Single_RowSrc(&sv, 0, n, &t->values, 0, 0, 1.0, 1.0, s->sources, t->sources);
    else
        Init_MinMax_From_Single(&sv, 0, n, &t->values, 0, 0, 1.0, 1.0);
    // The check values draw on the same source table as the values, since this record has just
    // one.
    const bool csrc = s->sources && t->checkSources;
    if (t->hasData) {
        if (csrc)
            Extr_Single_To_MinMax_Masked_Src(&sc, 0, m, &t->checkValues, 0, 0, s->status, t->status, s->sources, t->checkSources);
        else
            Extr_Single_To_MinMax_Masked(&sc, 0, m, &t->checkValues, 0, 0, s->status, t->status);
    } else if (csrc)
        Init_MinMax_From_Single_Masked_Src(&sc, 0, m, &t->checkValues, 0, 0, s->status, t->status, s->sources, t->checkSources);
    else
        Init_MinMax_From_Single_Masked(&sc, 0, m, &t->checkValues, 0, 0, s->status, t->status);
    // Follows the masked kernels, which still need the target's status from before this load
    // collective.
    for (int i = 0; i < sv.rows; ++i)
        t->status[i] |= s->status[i];
    t->hasData = 1;
    return 1;
}

int Extr_Extremierung_Result(Extremierung_Result *s, Nachweis_Result *t)
{
    if (!s || !t)
        return 0;
    // Only the two envelopes go into the check; the check values per group stay in the
    // extremization's record.
    if (s->hasData)
        foldEnvelope(s->values, s->sources, s->checkValues, s->checkSources, s->status, t);
    return 1;
}

int Extr_LastkollektivGruppe_Result(LastkollektivGruppe_Result *s, Nachweis_Result *t)
{
    if (!s || !t)
        return 0;
    // The member slots are not folded themselves, only the envelopes already formed from the
    // group.
    if (s->hasData)
        foldEnvelope(s->values, s->sources, s->checkValues, s->checkSources, s->status, t);
    return 1;
}

int Extr_Nachweis_Result(Nachweis_Result *s, Nachweis_Result *t)
{
    if (!s || !t)
        return 0;
    // Lets one check's envelope count as an alternative in another; both are read and written in
    // the same layout.
    if (s->hasData)
        foldEnvelope(s->values, s->sources, s->checkValues, s->checkSources, s->status, t);
    return 1;
}

// ---- Row helpers -----------------------------------------------------------------------------

double *Envelope_Group(const Result_MinMax *b, int row, int j, int side)
{
    // Steps to the row, then the side, then group j. With stride 42, 6 components and maxima at
    // 12, row 1, group 1, side 1 gives 42 + 12 + 6 = 60. size_t keeps the row product from
    // overflowing int.
    return b->values + size_t(row) * b->stride + (side ? b->maxOffset : b->minOffset) +
           size_t(j) * b->components;
}

// Folds one point's check values into a single row of the envelope, for calculations that go point
// by point. The row's status word takes the part that hasData plays for whole records: 0 means the
// row is still empty. bits must therefore be nonzero, otherwise the next call would initialize the
// row again and lose this one.
void Fold_Check_Row(Result_MinMax *env, ExtrInfo *envSources, int row, int *status,
                    double *values, ExtrInfo_Entry *src, int bits)
{
    const int m = env->components;
    // Presents the bare array as a one-row view so that the same kernels can be used.
    Result_Values one{values, 1, m, m};
    ExtrInfo_Source chain{EXTR_SRC_CHAIN, 1.0f, 1.0f, src};
    // Sources are recorded only when the envelope has a table and the caller gives an entry; the
    // one chain then serves both minimum and maximum.
    ExtrInfo *ti = envSources && src ? envSources : nullptr;
    if (*status == 0) {
        if (ti)
            Init_MinMax_From_Single_Src(&one, 0, m, env, row, 0, 1.0, 1.0, &chain, &chain, ti);
        else
            Init_MinMax_From_Single(&one, 0, m, env, row, 0, 1.0, 1.0);
    } else if (ti)
        Extr_Single_To_MinMax_Src(&one, 0, m, env, row, 0, 1.0, 1.0, &chain, &chain, ti);
    else
        Extr_Single_To_MinMax(&one, 0, m, env, row, 0, 1.0, 1.0);
    *status |= bits;
}

void Prefix_Check_Sources(ExtrInfo *t, Extremierung *e, LastkollektivGruppe *g)
{
    if (!t || (!e && !g))
        return;
    // When both are given, the extremization wins and the group is not recorded.
    const ExtrInfo_Source d{e ? EXTR_SRC_EXTREMIERUNG : EXTR_SRC_GRUPPE, -1.0f, 0.0f,
                            e ? static_cast<void *>(e) : static_cast<void *>(g)};
    for (int i = 0; i < t->rows; ++i)
        for (int j = 0; j < t->components; ++j)
            for (int side = 0; side < 2; ++side) {
                ExtrInfo_Entry *entry = Get_ExtrInfo_Entry(t, i, j, side);
                // Entries without a source so far are left empty, so a lone extremization or group
                // does not appear where no value contributed.
                if (entry && entry->count > 0)
                    Prepend_ExtrInfo_Source(&d, entry);
            }
}

void Prefix_Envelope_Sources(ExtrInfo *t, Extremierung *e, LastkollektivGruppe *g)
{
    if (!t)
        return;
    for (int i = 0; i < t->rows; ++i)
        for (int j = 0; j < t->components; ++j)
            for (int side = 0; side < 2; ++side) {
                // Built anew for each entry because the context carries the component and the
                // side. Unlike Prefix_Check_Sources, this does not look at the entry's count, and
                // both e and g are passed on.
                ExtrInfo_Context c{nullptr, j, side, nullptr, e, g, nullptr};
                ExtrInfo_Source d{EXTR_SRC_CONTEXT, 1.0f, 1.0f, &c};
                Prepend_ExtrInfo_Source(&d, Get_ExtrInfo_Entry(t, i, j, side));
            }
}
