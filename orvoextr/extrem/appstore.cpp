// Fillers of the application result buffers.
#include "orvoextr/extrem/appstore.h"

#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/extrem/nwdump.h"
#include "orvoextr/extrem/nwlfres.h"

#include <algorithm>
#include <cmath>

// Limits a value to the range -1e30 to 1e30 and turns tiny magnitudes into an exact zero: 1e-31
// becomes 0, -5e40 becomes -1e30. A NaN fails the comparisons and comes out as 1e30.
double Clamp_Result_Value(double v)
{
    if (std::fabs(v) < 1e-30)
        return 0.0;
    return std::max(-1e30, std::min(1e30, v));
}

// Picks one number out of four blocks. Kinds 2 to 5 and kinds 9 to 12 both select blocks 0 to 3,
// but they read the index differently. A missing block or another kind gives 0. The index must not
// be negative; Pick_Result_Values_Strided filters that out.
double Pick_Strided_Value(const APP_DumpItem &item, const int strides[4], const double *const blocks[4],
                          bool unitDirect)
{
    if (item.kind >= 2 && item.kind <= 5) {
        const int k = item.kind - 2;
        // The callers pass component count + 1 as stride, which walks the diagonal of a square
        // block: with 6 components, index 2 reads element 14, row 2 and column 2.
        return blocks[k] ? blocks[k][(long)item.index * strides[k]] : 0.0;
    }
    if (item.kind >= 9 && item.kind <= 12) {
        const int k = item.kind - 9;
        if (!blocks[k])
            return 0.0;
        // With all strides 1 the step used below would be 0, so the packed form could not address
        // anything by its low half; the index is then taken as a plain offset if the caller allows
        // it.
        const bool unit = strides[0] == 1 && strides[1] == 1 && strides[2] == 1 && strides[3] == 1;
        if (unitDirect && unit)
            return blocks[k][item.index];
        // The index holds two 16-bit halves: the upper one is an offset, the lower one a number of
        // steps of stride - 1. Index 0x20003 with stride 7 reads element 2 + 3 * 6 = 20.
        return blocks[k][(long)(item.index >> 16) + (long)(item.index & 0xFFFF) * (strides[k] - 1)];
    }
    return 0.0;
}

// Fills one target row from two plain source rows: kind 0 reads the first, kind 1 the second.
// Other kinds and missing sources give 0.
void Pick_Result_Values(double *target, const APP_DumpItem *items, int count, const double *first,
                        const double *second)
{
    for (int k = 0; target && items && k < count; ++k) {
        const APP_DumpItem &it = items[k];
        // A negative index leaves the target element as it is, rather than setting it to 0.
        if (it.index < 0)
            continue;
        const double *src = it.kind == 0 ? first : it.kind == 1 ? second : nullptr;
        target[k] = src ? Clamp_Result_Value(src[it.index]) : 0.0;
    }
}

// The strided counterpart of Pick_Result_Values; it also clamps each value and leaves elements
// with a negative index untouched.
void Pick_Result_Values_Strided(double *target, const APP_DumpItem *items, int count, int stride1,
                                const double *block1, int stride2, const double *block2, int stride3,
                                const double *block3, int stride4, const double *block4)
{
    const int strides[4] = {stride1, stride2, stride3, stride4};
    const double *const blocks[4] = {block1, block2, block3, block4};
    for (int k = 0; target && items && k < count; ++k)
        if (items[k].index >= 0)
            target[k] = Clamp_Result_Value(Pick_Strided_Value(items[k], strides, blocks, true));
}

// Packs two numbers into one negative id: b in bits 0 to 17, a in bits 18 to 30, and the sign bit
// as the mark. Make_Source_Id(2, 5) gives 0x80080005. Larger numbers lose their upper bits, so a
// must stay below 8192 and b below 262144.
int Make_Source_Id(int a, int b)
{
    return int(unsigned(b & 0x3FFFF) | (unsigned(a & 0x1FFF) << 18) | 0x80000000u);
}

// Reverses Make_Source_Id. An id without the sign bit is a plain number: it is returned in b, with
// a set to 0 and the result 0. Either output pointer may be null.
int Split_Source_Id(int id, int *a, int *b)
{
    const bool packed = id < 0;
    if (a)
        *a = packed ? int((unsigned(id) >> 18) & 0x1FFF) : 0;
    if (b)
        *b = packed ? int(unsigned(id) & 0x3FFFF) : id;
    return packed ? 1 : 0;
}

// Finds the owners of layers that have none, using the layer number as check number and the layer
// id as number within that check. Returns 1 in every case; a layer whose owner is not found simply
// stays empty.
int Resolve_APP_Result_Owners(NachweisGruppe *group, APP_Result_Buffer *b)
{
    if (!group || !b)
        return 1;
    const int family = b->resultType % 100;
    for (int j = 0; j < b->rowCount(); ++j) {
        if (b->rows[size_t(j)])
            continue;
        // For family 5 the group itself is the owner, so no numbers are needed.
        if (family == 5) {
            b->rows[size_t(j)] = group;
            continue;
        }
        if (family != 7 && family != 11 && family != 15 && family != 21)
            continue;
        Nachweis *check = Find_NachweisGruppe_Nachweis_ByNummer(group, b->layerNumbers[size_t(j)]);
        if (!check)
            continue;
        const int id = b->layerIds[size_t(j)];
        // The owner is kept as a pointer to the head of the object found, whichever type it has.
        const KVTExportHead *found = nullptr;
        if (family == 15) {
            found = &check->head;
        } else if (family == 7) {
            if (Extremierung *e = Find_Nachweis_Extremierung_ByNummer(check, id))
                found = &e->head;
        } else if (family == 21) {
            if (LastkollektivGruppe *g = Find_Nachweis_LastkollektivGruppe_ByNummer(check, id))
                found = &g->head;
        } else {
            // Family 11 means a load collective. A packed id names a collective group and the
            // number within it; a plain id names a collective directly under the check.
            int a = 0, n = 0;
            Lastkollektiv *lk = nullptr;
            if (Split_Source_Id(id, &a, &n)) {
                if (LastkollektivGruppe *g = Find_Nachweis_LastkollektivGruppe_ByNummer(check, a))
                    lk = Find_LastkollektivGruppe_Lastkollektiv_ByNummer(g, n);
            } else {
                lk = Find_Nachweis_Lastkollektiv_ByNummer(check, n);
            }
            if (lk)
                found = &lk->head;
        }
        if (found) {
            b->rows[size_t(j)] = const_cast<KVTExportHead *>(found);
            // Replaces the id by the owner's own number. A packed id thereby loses its group part,
            // which is no longer needed once the pointer is set.
            b->layerIds[size_t(j)] = found->number;
        }
    }
    return 1;
}

// Adapter for Walk_APP_Result_Buffers, which passes the buffer first and the context as void
// pointer. That context must be a NachweisGruppe.
int Resolve_APP_Result_Targets(APP_Result_Buffer *buffer, void *group)
{
    return Resolve_APP_Result_Owners(static_cast<NachweisGruppe *>(group), buffer);
}

int Resolve_All_APP_Result_Owners(NachweisGruppe *group)
{
    return group ? Walk_APP_Result_Buffers(Resolve_APP_Result_Targets, group) : 1;
}

// ---- Buffers from rows, blocks and layouts ------------------------------------------------------

namespace {

// Common part of the one-layer buffers: creates the buffer, copies flags and positions, and lets
// fill write the values of each point.
template <class Fill>
APP_Result_Buffer *oneLayer(const APP_Layer_Setup &s, int sourceRows, Fill fill)
{
    // Takes the smaller row count, so fill never asks for a row the source lacks: 10 rows set up
    // and 8 in the source give 8 points.
    const int rows = std::max(0, std::min(s.rows, sourceRows));
    APP_Result_Buffer *b = Create_APP_Result_Buffer(s.objtype, s.ltype, rows, s.nflag, s.npos, s.count, 1);
    if (!b)
        return nullptr;
    // The length comes from the buffer, so the caller's array must hold at least as many flags;
    // the same goes for the positions below.
    if (s.flags)
        std::copy(s.flags, s.flags + b->pointFlags.size(), b->pointFlags.begin());
    if (s.positions)
        std::copy(s.positions, s.positions + b->positions.size(), b->positions.begin());
    for (int i = 0; i < rows; ++i)
        fill(i, b->values.data() + size_t(i) * b->pointStride);
    b->layerNumbers[0] = s.layerNumber;
    b->layerIds[0] = s.layerId;
    b->rows[0] = s.owner;
    Update_APP_Result_Layer_Flags(b);
    return b;
}

} // namespace

APP_Result_Buffer *Create_APP_Result_From_Rows(const APP_Layer_Setup &s, const APP_Row_Source &src)
{
    return oneLayer(s, src.rows, [&](int i, double *target) {
        // Each source advances by its own stride per point; a source that is null stays null and
        // yields zeros.
        Pick_Result_Values(target, s.items, s.count, src.first ? src.first + size_t(i) * src.firstStride : nullptr,
                           src.second ? src.second + size_t(i) * src.secondStride : nullptr);
    });
}

// Offers the minimum and maximum rows of the values as blocks 0 and 1, and those of the checks as
// blocks 2 and 3. Without check components the last two are null, so items that refer to them get
// 0.
APP_Result_Buffer *Create_APP_Result_From_Blocks(const APP_Layer_Setup &s, const APP_Block_Source &src)
{
    if (!src.values)
        return nullptr;
    const Result_MinMax &v = *src.values;
    const int m = src.checks ? src.checks->components : 0;
    return oneLayer(s, v.rows, [&](int i, double *target) {
        Pick_Result_Values_Strided(target, s.items, s.count, v.components + 1, Get_MinMax_Row_Min(&v, i),
                                   v.components + 1, Get_MinMax_Row_Max(&v, i), m + 1,
                                   m ? Get_MinMax_Row_Min(src.checks, i) : nullptr, m + 1,
                                   m ? Get_MinMax_Row_Max(src.checks, i) : nullptr);
    });
}

APP_Result_Buffer *Create_APP_Result_From_Rows(int objtype, int ltype, const APP_Point_Rows &p,
                                               const APP_Layer_Layout &layout)
{
    // Limited to APP_ROW_VALUES because the callback fills a fixed local array of that size.
    const int npos = std::min(std::max(p.values, 0), APP_ROW_VALUES);
    APP_Result_Buffer *b =
        Create_APP_Result_Buffer(objtype, ltype, layout.points, 0, npos, layout.components, layout.layers);
    if (!b)
        return nullptr;
    // Points beyond p.points, or for which the callback returns 0, keep the positions the new
    // buffer came with.
    for (int i = 0; i < b->npoint && p.point && i < p.points; ++i) {
        int member = 0;
        double row[APP_ROW_VALUES] = {};
        if (p.point(i, &member, row, p.user))
            std::copy(row, row + npos, b->positions.begin() + size_t(i) * size_t(npos));
    }
    for (int j = 0; j < b->rowCount(); ++j) {
        if (layout.id)
            b->layerIds[size_t(j)] = layout.id(j, layout.user);
        if (layout.owner)
            b->rows[size_t(j)] = layout.owner(j, layout.user);
    }
    return b;
}

// Adds the values to a buffer made by Create_APP_Result_From_Rows. One missing block discards the
// whole buffer, so the caller gets either a complete one or null.
APP_Result_Buffer *Create_APP_Result_With_Blocks(int objtype, int ltype, const APP_Point_Rows &p,
                                                 const APP_Layer_Layout &layout)
{
    APP_Result_Buffer *b = Create_APP_Result_From_Rows(objtype, ltype, p, layout);
    if (!b)
        return nullptr;
    for (int j = 0; j < b->rowCount(); ++j)
        for (int i = 0; i < b->npoint; ++i) {
            const double *block = layout.block ? layout.block(j, i, layout.user) : nullptr;
            if (!block) {
                Free_APP_Result_Buffer(b);
                return nullptr;
            }
            // Layer offset plus point offset: with layerStride 40 and pointStride 4, point 2 of
            // layer 1 starts at 40 + 8 = 48.
            std::copy(block, block + b->ncomp,
                      b->values.begin() + size_t(j) * b->layerStride + size_t(i) * b->pointStride);
        }
    return b;
}

// Overwrites layer a of the buffer with layer entry of the source. The block callback must deliver
// b->ncomp doubles for each point.
int Set_APP_Result_Entry(APP_Result_Buffer *b, int a, int id, void *owner, const APP_Layer_Layout &source,
                         int entry)
{
    if (!b || a < 0 || a >= b->rowCount() || entry < 0 || entry >= source.layers || !source.block)
        return 0;
    for (int i = 0; i < b->npoint; ++i) {
        const double *block = source.block(entry, i, source.user);
        if (!block)
            return 0;
        std::copy(block, block + b->ncomp, b->values.begin() + size_t(a) * b->layerStride + size_t(i) * b->pointStride);
    }
    // Id and owner are replaced after all points were copied, so an early return leaves both as
    // they were.
    b->layerIds[size_t(a)] = id;
    b->rows[size_t(a)] = owner;
    return 1;
}

// ---- Load-case result set over a buffer ---------------------------------------------------------

int Open_Lastfall_Result_Set_Memory(APP_Result_Buffer *b, Lastfall_Result_Set *set)
{
    if (!set)
        return 0;
    // Closes whatever the set held before. With a null buffer that is all, and the set stays
    // closed.
    Free_Lastfall_Result_Set_Memory(set);
    if (!b)
        return 1;
    // The points of a layer must fit within its stride; the product is formed in 64 bit so that it
    // cannot wrap.
    if ((long long)b->layerStride < (long long)b->npoint * b->pointStride)
        return 0;
    set->pointCount = b->npoint;
    set->componentCount = b->ncomp;
    set->fileCount = b->rowCount();
    set->stride = b->layerStride;
    Set_Lastfall_Result_Ids(set, b->layerIds.data(), b->rowCount());
    // Points into the buffer's own values, so the buffer must outlive the set and its values must
    // not be reallocated meanwhile.
    set->memory = b->values.empty() ? nullptr : b->values.data();
    return 1;
}

// Copies nothing: the values are already in memory, so it just checks the requested point range
// and records it as the current window.
int Read_Lastfall_Result_Block_Memory(int components, int start, int count, Lastfall_Result_Set *set)
{
    if (!set)
        return 0;
    Reset_Result_Window(set);
    // A set without memory is not an error; the window stays empty.
    if (!set->memory)
        return 1;
    if (start < 0 || count < 0 || (long long)start + count > set->pointCount || components > set->componentCount)
        return 0;
    set->kept = set->componentCount;
    set->blockStart = start;
    set->blockCount = count;
    set->perLoadCase = set->stride;
    // Counts whole layers whatever range was asked for: stride 40 and count 3 give 120 values.
    set->loaded = set->stride * set->count;
    return 1;
}

void Reset_Result_Window(Lastfall_Result_Set *set)
{
    if (!set)
        return;
    set->kept = set->blockStart = set->blockCount = 0;
    set->perLoadCase = set->loaded = 0;
}

void Free_Lastfall_Result_Set_Memory(Lastfall_Result_Set *set)
{
    if (!set)
        return;
    // The doubles belong to the result buffer, so the pointer is dropped here and not freed.
    set->memory = nullptr;
    Close_Lastfall_Result_Set(set);
}
