// Point maxima, member groups, coordinate maps and two helpers of a check run.
#include "orvoextr/extrem/nwmaxima.h"

#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/extrem/nwlfres.h"
#include "orvoextr/extrem/nwpktsys.h"
#include "orvoextr/extrem/nwsection.h"

#include <algorithm>
#include <new>

namespace {

// One table for the process, stored row by row. A row is the absolute point number, that is block
// start plus the index in the block, so values of different blocks do not mix.
struct MaximaTable {
    int state = 0;  // 0 not initialised, 1 initialised, -1 allocation failed
    int rows = 0;
    int columns = 0;
    std::vector<int> group;
    std::vector<double> values;  // rows x columns, allocated on first use
} T;

// The value table, allocated zeroed on first use; null when it cannot be (state -1).
double *table()
{
    if (T.state != 1)
        return nullptr;
    // The table starts at 0.0 and is merged by maximum, so a stored value does not fall below 0:
    // merging -4 into a fresh slot leaves 0.
    if (T.values.empty() && T.rows > 0 && T.columns > 0) {
        try {
            T.values.assign(size_t(T.rows) * size_t(T.columns), 0.0);
        } catch (const std::bad_alloc &) {
            // State -1 makes later calls give up at once, until Init_Point_Group_Index runs again
            // and sets the state back to 1.
            T.state = -1;
            return nullptr;
        }
    }
    return T.values.empty() ? nullptr : T.values.data();
}

// Raises a row to the larger value per column: stored 3, 7 merged with 5, 2 gives 5, 7. Rows
// outside the table are dropped silently, and a NaN leaves the stored value because the comparison
// with it is false.
void mergeRow(int r, const double *values, int n)
{
    double *t = table();
    if (!t || !values || r < 0 || r >= T.rows)
        return;
    for (int c = 0; c < std::min(T.columns, n); ++c)
        t[size_t(r) * T.columns + c] = std::max(t[size_t(r) * T.columns + c], values[c]);
}

} // namespace

int Init_Point_Group_Index(int n, int columns)
{
    // While the table is initialised, a further call ignores its arguments. Different sizes take
    // effect after Reset_Point_Group_Index.
    if (T.state == 1)
        return 1;
    T.rows = std::max(n, 0);
    T.columns = std::max(columns, 0);
    T.values.clear();
    try {
        T.group.assign(size_t(T.rows), -1);
        const int known = std::min(T.rows, Get_Point_Block_Count());
        bool inside = false;
        int current = -1, next = 0;
        for (int i = 0; i < known; ++i) {
            // A negative number opens a group, and the next one closes it and still belongs to it.
            // The numbers 5, -1, 2, -3, 4, -6 give the groups -1, 0, 0, 0, 0, 1: a point after a
            // closing one keeps the last group. So the group numbers of the known points do not
            // decrease, which Get_Group_Maxima relies on.
            if (Get_Point_Signed_Number(i) < 0) {
                if (!inside)
                    current = next++;
                inside = !inside;
            }
            T.group[size_t(i)] = current;
        }
    } catch (const std::bad_alloc &) {
        // Without the index the table still works: the state becomes 1 all the same, and
        // Get_Point_Group answers -1 for every row.
        T.group.clear();
    }
    T.state = 1;
    return 1;
}

// The group index stays readable through Get_Point_Group until the next initialisation, while the
// state 0 blocks access to the values.
void Reset_Point_Group_Index()
{
    std::vector<double>().swap(T.values);
    T.state = 0;
}

// Leaves state and group index alone, so the next access allocates a new table of zeros and the
// collected maxima are gone.
void Free_Point_Maxima() { std::vector<double>().swap(T.values); }

int Get_Point_Group(int r) { return r >= 0 && r < int(T.group.size()) ? T.group[size_t(r)] : -1; }

int Get_Point_Maxima(int i, double *out, int n)
{
    double *t = table();
    if (!t || !out)
        return 0;
    // The row depends on the current point block, so the block must be the one that i was counted
    // in.
    const int r = Get_Point_Block_Start() + i;
    for (int c = 0; c < n; ++c)
        out[c] = r >= 0 && r < T.rows && c < T.columns ? t[size_t(r) * T.columns + c] : 0.0;
    return 1;
}

int Get_Point_Maxima_Ref(const int *i, double *out, const int *n)
{
    return i && n ? Get_Point_Maxima(*i, out, *n) : 0;
}

// A row outside the table is ignored by mergeRow and still gives 1. The result 0 means that there
// is no table or that values is null.
int Update_Point_Maxima(int i, const double *values, int n)
{
    if (!table() || !values)
        return 0;
    mergeRow(Get_Point_Block_Start() + i, values, n);
    return 1;
}

int Get_Group_Maxima(int group, double *out, int n, int maxRows, int *rows)
{
    double *t = table();
    if (rows)
        *rows = 0;
    if (!t)
        return 0;
    int inGroup = 0, copied = 0;
    for (int r = 0; r < T.rows && r < int(T.group.size()); ++r) {
        // Ends the scan early, which is right because group numbers rise with the row. Rows beyond
        // the known points hold -1 and do not trigger it.
        if (T.group[size_t(r)] > group)
            break;
        if (T.group[size_t(r)] != group)
            continue;
        // Without out the rows are just counted, so a caller can ask for the size first. For a
        // group of 5 rows and maxRows 3 the function returns 5, sets *rows to 3 and fills 3 * n
        // values.
        if (out && copied < maxRows) {
            for (int c = 0; c < n; ++c)
                out[size_t(copied) * n + c] = c < T.columns ? t[size_t(r) * T.columns + c] : 0.0;
            ++copied;
        }
        ++inGroup;
    }
    if (rows)
        *rows = copied;
    return inGroup;
}

int Get_Group_Maxima_Ref(const int *group, double *out, const int *n, const int *maxRows, int *rows)
{
    return group && n && maxRows ? Get_Group_Maxima(*group, out, *n, *maxRows, rows) : 0;
}

// The caller owns the snapshot and releases it with Free_Snapshot. If the table is initialised but
// not yet allocated, taking the snapshot allocates it. Before initialisation the snapshot has
// state 0 and no values, and Merge_Point_Maxima refuses it.
Point_Maxima_Snapshot *Copy_Point_Maxima()
{
    auto *s = new (std::nothrow) Point_Maxima_Snapshot;
    if (!s)
        return nullptr;
    s->columns = T.columns;
    s->rows = T.rows;
    s->state = T.state;
    if (double *t = table()) {
        s->count = T.rows * T.columns;
        s->values.assign(t, t + s->count);
    }
    return s;
}

int Merge_Point_Maxima(const Point_Maxima_Snapshot *s)
{
    if (!s || s->state <= 0 || !table())
        return 0;
    // Tables of different size merge in the part they share. The size test skips rows that the
    // snapshot has no values for, as when its count is 0.
    for (int r = 0; r < std::min(s->rows, T.rows); ++r)
        if ((size_t(r) + 1) * size_t(s->columns) <= s->values.size())
            mergeRow(r, s->values.data() + size_t(r) * s->columns, s->columns);
    return 1;
}

void Free_Snapshot(Point_Maxima_Snapshot *s) { delete s; }

// Without a table the header line is still written, with a count of 0, which Read_Point_Maxima
// accepts as nothing to merge. Six decimals round the values, so maxima read back can differ
// slightly from those written.
int Write_Point_Maxima(FILE *stream)
{
    if (!stream)
        return 0;
    double *t = table();
    const int count = t ? T.rows * T.columns : 0;
    fprintf(stream, "%d %d %d %d\n", T.columns, T.rows, T.state, count);
    for (int r = 0; count > 0 && r < T.rows; ++r) {
        for (int c = 0; c < T.columns; ++c)
            fprintf(stream, " %.6e", t[size_t(r) * T.columns + c]);
        fputc('\n', stream);
    }
    return ferror(stream) ? 0 : 1;
}

int Read_Point_Maxima(FILE *stream)
{
    int columns = 0, rows = 0, state = 0, count = 0;
    if (!stream || fscanf(stream, " %d%d%d%d", &columns, &rows, &state, &count) != 4)
        return 0;
    if (state < 1)
        return 0;
    if (count < 1)
        return 1;
    if (columns < 0 || rows < 0)
        return 0;
    // Only the table's columns are kept; further values of a row are read and dropped.
    std::vector<double> row(static_cast<size_t>(T.columns), 0.0);
    // Rows beyond the table are not read and stay in the stream, so whatever follows them cannot
    // be read directly afterwards.
    for (int r = 0; r < std::min(rows, T.rows); ++r) {
        for (int c = 0; c < columns; ++c) {
            double v = 0.0;
            // Rows merged before a short read stay merged; the failure does not undo them.
            if (fscanf(stream, " %lf", &v) != 1)
                return 0;
            if (c < T.columns)
                row[size_t(c)] = v;
        }
        mergeRow(r, row.data(), std::min(columns, T.columns));
    }
    return 1;
}

// ---- Coordinate maps ----------------------------------------------------------------------------

namespace {

// Entries created by growing the list keep target -1 and count as unused until Set_Map_Entry fills
// them.
struct MapEntry {
    int target = -1;  // -1: free
    float offset[3] = {0, 0, 0};
    float scale[3] = {1, 1, 1};
    int tag = 0;
};
// Holds its own copy of the target and the mapped coordinates. Changing the entry later does not
// move the point; Set_Mapped_Point has to be called again.
struct MappedPoint {
    int entry = -1;
    int target = -1;  // -1: free
    float in[3] = {0, 0, 0};
    float mapped[3] = {0, 0, 0};
    int value = 0;
};
struct CoordinateMap {
    Coordinate_Map_Definition def{};
    std::vector<MapEntry> entries;
    std::vector<MappedPoint> points;
};

// Pointers from findMap point into this vector and are valid until Set_Coordinate_Maps or
// Free_Coordinate_Maps changes it.
std::vector<CoordinateMap> maps;
int cachedKey = -1;
size_t cachedIndex = 0;
int currentKey = -1;

CoordinateMap *findMap(int key)
{
    // The remembered index is checked against the size and the key before use, so an outdated one
    // just leads to the search below. Of several maps with the same key, the search finds the
    // first.
    if (cachedKey == key && cachedIndex < maps.size() && maps[cachedIndex].def.key == key)
        return &maps[cachedIndex];
    for (size_t k = 0; k < maps.size(); ++k)
        if (maps[k].def.key == key) {
            cachedKey = key;
            cachedIndex = k;
            return &maps[k];
        }
    return nullptr;
}

// Clamps to 1..3 because the coordinate arrays hold three floats: 0 becomes 1 and 7 becomes 3.
int dimension(const CoordinateMap &m) { return std::max(1, std::min(m.def.dimension, 3)); }

// Accepts a null map, so callers can pass on the result of findMap unchecked.
const MapEntry *usedEntry(const CoordinateMap *m, int index)
{
    if (!m || index < 0 || index >= int(m->entries.size()) || m->entries[size_t(index)].target < 0)
        return nullptr;
    return &m->entries[size_t(index)];
}

// With input 2, scale 3 and offset 1 the result is 7. Components of out beyond the map's dimension
// are not written.
void mapCoordinates(const CoordinateMap &m, const MapEntry &e, const float *in, float *out)
{
    for (int d = 0; d < dimension(m); ++d)
        out[d] = in[d] * e.scale[d] + e.offset[d];
}

// Does not shrink a list. When the memory is missing, the list keeps its old size and content.
template <class T> bool growTo(std::vector<T> &v, size_t n)
{
    if (v.size() >= n)
        return true;
    try {
        v.resize(n);
    } catch (const std::bad_alloc &) {
        return false;
    }
    return true;
}

} // namespace

int Set_Coordinate_Maps(int count, const Coordinate_Map_Definition *definitions)
{
    // Runs before the check, so null definitions still remove the existing maps.
    Free_Coordinate_Maps();
    if (!definitions)
        return 0;
    for (int k = 0; k < count; ++k) {
        CoordinateMap m;
        m.def = definitions[k];
        maps.push_back(m);
    }
    return 1;
}

// The current key survives, so Call_Mapped_Point_Current works again once a map with that key is
// defined.
void Free_Coordinate_Maps()
{
    std::vector<CoordinateMap>().swap(maps);
    cachedKey = -1;
    cachedIndex = 0;
}

int Find_Coordinate_Map(int key) { return findMap(key) ? 1 : 0; }

int Call_Coordinate_Map(int key, int a, const float *b, void *c, void *d, void *e)
{
    CoordinateMap *m = findMap(key);
    return m && m->def.callback ? m->def.callback(0, a, b, c, d, e, m->def.user) : 0;
}

int Set_Map_Entry(int key, int index, int target, const float *offset, const float *scale, int tag)
{
    CoordinateMap *m = findMap(key);
    // Growth leaves room beyond the index to avoid a reallocation for each new entry: index 0 in
    // an empty list makes 500 entries, of which 499 stay free.
    if (!m || index < 0 || target < 0 || (index >= int(m->entries.size()) && !growTo(m->entries, size_t(index) + 500)))
        return 0;
    MapEntry &e = m->entries[size_t(index)];
    e.target = target;
    // A null offset counts as 0 and a null scale as 1, so with both null the entry passes
    // coordinates through unchanged.
    for (int d = 0; d < dimension(*m); ++d) {
        e.offset[d] = offset ? offset[d] : 0.0f;
        e.scale[d] = scale ? scale[d] : 1.0f;
    }
    e.tag = tag;
    return 1;
}

int Map_Point(int key, int index, const float *in, int *target, float *out, int *tag)
{
    CoordinateMap *m = findMap(key);
    const MapEntry *e = usedEntry(m, index);
    if (!e || !in)
        return 0;
    if (target)
        *target = e->target;
    if (out)
        mapCoordinates(*m, *e, in, out);
    if (tag)
        *tag = e->tag;
    return 1;
}

int Map_Point_Call(int key, int index, const float *in, void *a, void *b, void *c)
{
    int target = -1, tag = 0;
    float out[3] = {0, 0, 0};
    CoordinateMap *m = findMap(key);
    // Map_Point fails for a missing map, so m is known to be non-null when its callback is tested.
    // The order of the two conditions matters.
    if (!Map_Point(key, index, in, &target, out, &tag) || !m->def.callback)
        return 0;
    return m->def.callback(1, target, out, a, b, c, tag);
}

int Set_Mapped_Point(int key, int entry, int point, const float *in, int value)
{
    CoordinateMap *m = findMap(key);
    const MapEntry *e = usedEntry(m, entry);
    // The entry is checked before the point list grows, so a call with an unused entry leaves the
    // list as it is.
    if (!e || point < 0 || !in || (point >= int(m->points.size()) && !growTo(m->points, size_t(point) + 1000)))
        return 0;
    e = usedEntry(m, entry);  // the entry list is unchanged; the pointer stays valid
    MappedPoint &p = m->points[size_t(point)];
    p.entry = entry;
    p.target = e->target;
    for (int d = 0; d < dimension(*m); ++d)
        p.in[d] = in[d];
    mapCoordinates(*m, *e, in, p.mapped);
    p.value = value;
    return 1;
}

int Get_Mapped_Point(int key, int point, int *target, float *out, int *value)
{
    CoordinateMap *m = findMap(key);
    // Slots that were created by growth but not set have target -1 and are reported as missing.
    if (!m || point < 0 || point >= int(m->points.size()) || m->points[size_t(point)].target < 0)
        return 0;
    const MappedPoint &p = m->points[size_t(point)];
    if (target)
        *target = p.target;
    if (out)
        std::copy(p.mapped, p.mapped + dimension(*m), out);
    if (value)
        *value = p.value;
    return 1;
}

int Call_Mapped_Point(int key, int point, void *a, void *b, void *c)
{
    int target = -1, value = 0;
    float out[3] = {0, 0, 0};
    CoordinateMap *m = findMap(key);
    if (!Get_Mapped_Point(key, point, &target, out, &value) || !m->def.callback)
        return 0;
    return m->def.callback(2, target, out, a, b, c, value);
}

void Set_Current_Coordinate_Map(int key) { currentKey = key; }

// With the initial key -1 this gives 0 unless a map was defined with the key -1.
int Call_Mapped_Point_Current(int point, void *a, void *b, void *c) { return Call_Mapped_Point(currentKey, point, a, b, c); }

// ---- Helpers ------------------------------------------------------------------------------------

int ForEach_Lastfall_Of_Einwirkung(void *a, int column, const Lastfall_Result_Set *set, Lastfall_Walk_Callback fn,
                                   Lastfall_Id_Getter getter, void *c)
{
    if (!a || !set || !fn)
        return 0;
    for (const Lastfall_Gruppe_Positions &g : Group_Lastfaelle_By_Einwirkung(set))
        for (int j : g.positions) {
            Lastfall_Result_Row row;
            // Rebuilds the id from its two parts: kind 2 and number 17 give 200017. The positions
            // in a group count from 0, hence the j + 1 for the getter.
            const int id = set->kinds[size_t(j)] * 100000 + set->numbers[size_t(j)];
            // A failing getter skips this one load case and the walk goes on. Without a getter, fn
            // receives an empty row.
            if (getter && !getter(id, j + 1, column, 0, &row))
                continue;
            // An early end also returns 1, so a caller that must know about it has to record it in
            // fn.
            if (!fn(a, c, column, Find_Lastfall(set->numbers[size_t(j)]), &row))
                return 1;
        }
    return 1;
}

int Has_Several_Results(int kind, int, const Nachweis *check)
{
    if (kind == 1)
        return 1;
    if (!check)
        return 0;
    const int objects =
        Count_Nachweis_Objekte(check, OBJ_EXTREMIERUNGEN | OBJ_LASTKOLLEKTIVE | OBJ_GRUPPEN | OBJ_UNTEREXTREMIERUNGEN);
    // The two counts are compared separately and not added: one object and one generated load
    // collective together still give 0.
    return objects > 1 || Count_Nachweis_Generierte_Lastkollektive(check) > 1 ? 1 : 0;
}

void Reset_Point_Maxima_State()
{
    // Replacing the whole table also drops the group index, which Reset_Point_Group_Index keeps.
    T = MaximaTable();
    Free_Coordinate_Maps();
    currentKey = -1;
}
