/*
 * Shares the internal forces of one check point over the walls of a section and measures how well
 * the shares add up to them again. Make_TSG_Table counts the parts, sizes one block for header and
 * rows, then fetches each part by its position and has Calc_TSG_Shear_Stress fill its row. In leaf
 * mode a part is a piece at the bottom of nested sub-lists, so counting and lookup must agree on
 * what a leaf is: both take a sub-list with at most one entry as a single leaf. The rows hold
 * copied numbers, not pointers into the list.
 */
#include "orvoextr/stab/tsg.h"

#include "kvtlib/kvtmem.h"
#include "orvoextr/querschnitt/dwqb.h"
#include "orvoextr/stab/stmember.h"

#include <algorithm>
#include <cmath>

namespace {
const char *const kTag = "tsg";

int itemLeaves(const DWQB_Line_Values &item) { return Count_TSG_Leaves(item.sub); }
} // namespace

int Calc_TSG_Shear_Stress(const double *forces, const DWQB_Line_Values *point, double fyd,
                          double *result)
{
    if (!forces || !point || !result)
        return 0;
    // Clearing all nine values first leaves the utilisation at 0 when fyd is 0.
    std::fill(result, result + 9, 0.0);
    const double Vy = forces[1], Vz = forces[2], Tt = forces[3], Tw = forces[6];
    result[0] = point->nummer;
    result[1] = point->ys_w;
    result[2] = point->zs_w;
    result[3] = point->omega_w;
    // The two shear flows of the part from both shear forces and both torsion moments, and the
    // part's share of the primary torsion moment.
    const double *c = point->shear;  // q_y dy, q_z dy, q_y dz, q_z dz, warping 1 and 2
    const double s1 = c[0] * Vy + c[1] * Vz + c[4] * Tw + point->qc_y * Tt;
    const double s2 = c[2] * Vy + c[3] * Vz + c[5] * Tw + point->qc_z * Tt;
    const double s3 = point->it_share * Tt;
    const double tauT = 0.5 * point->k_t * std::fabs(s3);
    const double a = s1 * point->inv_A1, b = s2 * point->inv_A2;
    // This is the positive root of tau * tau - 2 * tauT * tau = a * a + b * b. With a = 3, b = 4
    // and no torsion it gives 5; with torsion alone it gives 2 * tauT, which offsets the factor
    // 0.5 above.
    const double tau = tauT + std::sqrt(a * a + b * b + tauT * tauT);
    result[4] = s1;
    result[5] = s2;
    result[6] = s3;
    result[7] = tau;
    if (fyd != 0.0)
        result[8] = tau * 1.7320508075688772 / fyd;
    return 1;
}

int Count_TSG_Leaves(const DWQB_Line_Value_Subs *subs)
{
    if (!subs || subs->count <= 1)
        return 1;
    int n = 0;
    // Three entries, one of them with two pieces of its own, count as 1 + 1 + 2 = 4.
    for (int i = 0; i < subs->count; ++i)
        n += itemLeaves(subs->first[i]);
    return n;
}

int Count_TSG_Parts(const DWQB_Line_Value_List *list, int leafMode)
{
    if (!list)
        return 0;
    if (!leafMode)
        return list->count;
    int n = 0;
    for (int i = 0; i < list->count; ++i)
        n += itemLeaves(list->items[i]);
    return n;
}

const DWQB_Line_Values *Find_TSG_Leaf(const DWQB_Line_Values *item, int k, int *before)
{
    if (before)
        *before = 0;
    if (!item || !item->sub || item->sub->count <= 1)
        return item;
    int total = 0;
    for (int i = 0; i < item->sub->count; ++i) {
        const DWQB_Line_Values *entry = &item->sub->first[i];
        const int n = itemLeaves(*entry);
        // The entry holding leaf k is the first whose running total exceeds k. With entries of 2
        // and 3 leaves and k = 2, the first is passed over and the second is searched for its leaf
        // 0, so before becomes 2 + 0.
        if (total + n > k) {
            int inner = 0;
            const DWQB_Line_Values *leaf = Find_TSG_Leaf(entry, k - total, &inner);
            if (before)
                *before = total + inner;
            return leaf;
        }
        total += n;
    }
    return item;
}

const DWQB_Line_Values *Get_TSG_Part(const DWQB_Line_Value_List *list, int position, int leafMode,
                                     int *itemIndex, int *leafOffset)
{
    // Both outputs are preset, so they are defined even when NULL is returned.
    if (itemIndex)
        *itemIndex = position;
    if (leafOffset)
        *leafOffset = -1;
    if (!list)
        return nullptr;
    if (!leafMode)
        return position >= 0 && position < list->count ? &list->items[position] : nullptr;
    int total = 0;
    for (int i = 0; i < list->count; ++i) {
        const DWQB_Line_Values &item = list->items[i];
        const int n = itemLeaves(item);
        if (total + n > position) {
            int before = 0;
            const DWQB_Line_Values *part = Find_TSG_Leaf(&item, position - total, &before);
            if (itemIndex)
                *itemIndex = i;
            // An item with a sub-list of a single entry reports 0 here, not -1.
            if (leafOffset)
                *leafOffset = (!item.sub && before == 0) ? -1 : before;
            return part;
        }
        total += n;
    }
    return nullptr;
}

const DWQB_Line_Values *Get_TSG_Part_Alias(const DWQB_Line_Value_List *list, int position, int leafMode,
                                           int *itemIndex, int *leafOffset)
{
    return Get_TSG_Part(list, position, leafMode, itemIndex, leafOffset);
}

int Calc_TSG_Part_Stress(const double *forces, const DWQB_Line_Values *part, double fy, double *row)
{
    return Calc_TSG_Shear_Stress(forces, part, fy, row);
}

void Free_TSG_Table(TSG_Table *table)
{
    if (table)
        KVTFree(kTag, __LINE__, "TSG_Table", table);
}

int Make_TSG_Table(const double *forces, const DWQB_Line_Value_List *list, double fy, TSG_Table **slot,
                   int minCapacity, int leafMode)
{
    if (!slot)
        return 0;
    if (!forces || !list)
        return 0;
    const int rows = Count_TSG_Parts(list, leafMode);
    const int needed = std::max(rows, minCapacity);
    TSG_Table *t = *slot;
    if (!t || t->capacity < needed) {
        // The old block is released before the new one is requested, so row pointers kept from an
        // earlier call become invalid whenever the table has to grow.
        Free_TSG_Table(t);
        *slot = nullptr;
        const size_t n = static_cast<size_t>(std::max(needed, 0));
        t = static_cast<TSG_Table *>(
            KVTMalloc(kTag, __LINE__, "TSG_Table", sizeof(TSG_Table) + n * TSG_ROW_VALUES * sizeof(double)));
        if (!t)
            return 0;
        // Header and rows share one allocation, so Free_TSG_Table releases both with a single
        // call.
        t->rows = reinterpret_cast<double *>(t + 1);
        t->capacity = needed;
        *slot = t;
    }
    t->count = rows;
    t->list_value = list->n_cells;
    t->umax = 0.0;
    t->reserved = 0.0;
    const double Vy = forces[1], Vz = forces[2];
    double sy = 0.0, sz = 0.0, sx = 0.0;
    for (int e = 0; e < rows; ++e) {
        const DWQB_Line_Values *part = Get_TSG_Part(list, e, leafMode, nullptr, nullptr);
        if (!part)
            return 0;
        double *r = TSG_Row(t, e);
        Calc_TSG_Shear_Stress(forces, part, fy, r);
        t->umax = std::max(t->umax, r[TSG_ROW_UTIL]);
        sy += r[TSG_ROW_VY];
        sz += r[TSG_ROW_VZ];
        // Moment of the part's shear forces about the pole: a Vz of 10 at 2 cm from yP adds 20
        // kNcm.
        sx += r[TSG_ROW_VZ] * (r[TSG_ROW_Y] - list->yP) - r[TSG_ROW_VY] * (r[TSG_ROW_Z] - list->zP) +
              r[TSG_ROW_TORSION];
    }
    // The residuals are sum minus applied force, so they approach 0 when the parts carry the whole
    // load.
    t->vy_residual = -Vy + sy;
    t->vz_residual = -Vz + sz;
    t->mx_residual = -(forces[3] + forces[6]) + sx;
    return 1;
}
