// Application result buffers: the list, the accessors and the stores from the engine's records.
#include "orvoextr/extrem/appresult.h"

#include "orvoextr/extrem/appresultfile.h"
#include "orvoextr/extrem/appstore.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/extrem/nwcaption.h"
#include "orvoextr/extrem/nwdump.h"
#include "orvoextr/extrem/nwengine.h"
#include "orvoextr/extrem/nwpktsys.h"
#include "orvoextr/extrem/nwrun.h"

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>

namespace {

// Raised only after a buffer is complete and linked, so a failed creation uses up no number.
int idCounter = 0;

void clampCounts(std::initializer_list<int *> counts)
{
    for (int *c : counts)
        *c = std::max(*c, 0);
}

std::vector<APP_Result_Buffer *>::iterator findIn(std::vector<APP_Result_Buffer *> &list,
                                                  APP_Result_Buffer *b)
{
    return std::find(list.begin(), list.end(), b);
}

// Returns 0 so that an accessor can clear the view and report failure in one statement; a null
// view is accepted.
template <class View> int clearView(View *view)
{
    if (view)
        *view = View{};
    return 0;
}

} // namespace

int Get_Result_LType(int code)
{
    // Code 112 has the remainder 12 and gives 11; 118 gives 18, which lies in none of the ranges
    // and is returned as it is.
    int f = code % 100;
    if (f >= 6 && f <= 9)
        return 7;
    if (f >= 10 && f <= 13)
        return 11;
    if (f >= 14 && f <= 17)
        return 15;
    if (f >= 20 && f <= 23)
        return 21;
    return f;
}

namespace {

// Counts both refusals by size and failed allocations; it is not reset here, so callers have to
// compare two readings.
long buffersNotMade = 0;

} // namespace

long APP_Result_Buffers_Not_Made()
{
    return buffersNotMade;
}

APP_Result_Buffer *Create_APP_Result_Buffer(int objtype, int ltype, int npoint, int nflag, int npos,
                                            int ncomp, int nlayer)
{
    clampCounts({&npoint, &nflag, &npos, &ncomp, &nlayer});
    // Strides and offsets are ints: every array must have fewer than 2^31 elements.
    const long long limit = std::numeric_limits<int>::max();
    // The larger of ncomp and nflag bounds the value array and the flag array at once. With 100000
    // points, 30 components and 1000 layers, a layer has 3000000 elements and the whole
    // 3000000000, above 2147483647, so no buffer is made. The products are formed in long long,
    // and layer is tested before it is multiplied by nlayer, so the test itself cannot overflow.
    const long long layer = (long long)std::max(npoint, 1) * std::max(std::max(ncomp, nflag), 1);
    if ((long long)npoint * npos > limit || layer > limit || (long long)nlayer * layer > limit) {
        ++buffersNotMade;
        return nullptr;
    }
    APP_Result_Buffer *b = nullptr;
    try {
        b = new APP_Result_Buffer;
        b->owner = objtype;
        b->resultType = ltype;
        b->nflag = nflag;
        b->npos = npos;
        b->ncomp = ncomp;
        b->npoint = npoint;
        b->pointStride = ncomp;
        b->layerStride = ncomp * npoint;
        b->positions.assign(size_t(npoint) * size_t(npos), 0.0);
        b->values.assign(size_t(nlayer) * size_t(npoint) * size_t(ncomp), 0.0);
        b->pointFlags.assign(size_t(nlayer) * size_t(npoint) * size_t(nflag), 0);
        b->layerFlags.assign(size_t(nlayer) * size_t(nflag), 0);
        b->layerIds.resize(size_t(nlayer));
        for (int j = 0; j < nlayer; ++j)
            b->layerIds[size_t(j)] = j + 1;
        b->layerNumbers.assign(size_t(nlayer), 0);
        b->rows.assign(size_t(nlayer), nullptr);
        // Linking is the last step that can throw. If it fails, the list does not hold the
        // pointer, and the handlers can delete the buffer without unlinking it.
        appResultList.push_back(b);
    } catch (const std::bad_alloc &) {
        // b is still null when the new itself failed, and deleting null does nothing.
        delete b;
        ++buffersNotMade;
        return nullptr;
    } catch (const std::length_error &) {
        delete b;
        ++buffersNotMade;
        return nullptr;
    }
    b->id = ++idCounter;
    return b;
}

int Free_APP_Result_Buffer(APP_Result_Buffer *buffer)
{
    if (!buffer)
        return 0;
    // A buffer that is not in the current list, such as an extracted one, is deleted as well. One
    // that still belongs to an APP_Result_List should go through Remove_APP_Result_Buffer, or that
    // list keeps a dangling pointer.
    auto it = findIn(appResultList, buffer);
    if (it != appResultList.end())
        appResultList.erase(it);
    delete buffer;
    return 1;
}

// With several buffers of the same object and result type, the first in list order is returned.
APP_Result_Buffer *Find_APP_Result_Buffer(int objtype, int ltype)
{
    for (APP_Result_Buffer *b : appResultList)
        if (b->owner == objtype && b->resultType == ltype)
            return b;
    return nullptr;
}

int Count_APP_Result_Buffers() { return int(appResultList.size()); }

int Count_APP_Result_Layers()
{
    int n = 0;
    for (APP_Result_Buffer *b : appResultList)
        n += b->rowCount();
    return n;
}

int Walk_APP_Result_List(APP_Result_Buffer *first, APP_Result_Walker callback, void *user)
{
    if (!callback || appResultList.empty())
        return 1;
    auto it = first ? findIn(appResultList, first) : appResultList.begin();
    int result = 1;
    // The walk runs over a copy of the pointers, because freeing a buffer erases it from
    // appResultList and would invalidate iterators into it. Buffers created by the callback are
    // therefore not visited, and the callback must not free buffers that are still to come. When
    // first is not in the list, the copy is empty and the answer is 1.
    std::vector<APP_Result_Buffer *> walk(it, appResultList.end());
    for (APP_Result_Buffer *b : walk) {
        result = callback(b, user);
        if (result == 0)
            return 0;
        if (result < 0)
            Free_APP_Result_Buffer(b);
    }
    // Only the last answer counts: after 2 and then -3 the second buffer has been freed and 3 is
    // returned.
    return result < 0 ? -result : result;
}

int Walk_APP_Result_Buffers(APP_Result_Walker callback, void *user)
{
    return Walk_APP_Result_List(nullptr, callback, user);
}

APP_Result_List Extract_APP_Result_Buffers(APP_Result_Buffer *first, APP_Result_Walker callback,
                                           void *user)
{
    APP_Result_List out;
    if (!callback)
        return out;
    auto it = first ? findIn(appResultList, first) : appResultList.begin();
    std::vector<APP_Result_Buffer *> walk(it, appResultList.end());
    for (APP_Result_Buffer *b : walk) {
        int answer = callback(b, user);
        if (answer > 0) {
            // Unlinked without deleting: ownership passes to the returned list, whose buffers keep
            // their relative order. The list must later be freed, inserted or restored, since
            // APP_Result_List has no destructor that deletes them.
            appResultList.erase(findIn(appResultList, b));
            out.buffers.push_back(b);
        } else if (answer < 0) {
            Free_APP_Result_Buffer(b);
        }
    }
    return out;
}

int Save_APP_Result_List(APP_Result_List *list)
{
    if (!list)
        return 0;
    // The record should be empty on entry, because the assignment replaces its old pointers
    // without deleting their buffers.
    list->buffers = std::move(appResultList);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    appResultList.clear();
    return 1;
}

int Restore_APP_Result_List(APP_Result_List *list)
{
    // The current buffers must be freed first, since the assignment below overwrites the last
    // pointers to them. This also happens for a null list.
    Free_APP_Result_Buffers();
    if (list) {
        appResultList = std::move(list->buffers);
        list->buffers.clear();
    }
    return 1;
}

int Remove_APP_Result_Buffer(APP_Result_List *list, APP_Result_Buffer *buffer)
{
    if (!list || !buffer)
        return 0;
    auto it = findIn(list->buffers, buffer);
    // A buffer that the list does not hold is left alone and not deleted.
    if (it == list->buffers.end())
        return 0;
    list->buffers.erase(it);
    delete buffer;
    return 1;
}

int Free_APP_Result_List(APP_Result_List *list)
{
    if (!list)
        return 0;
    for (APP_Result_Buffer *b : list->buffers)
        delete b;
    list->buffers.clear();
    return 1;
}

namespace {

// Splices other into list and leaves other empty, so each buffer still has one owner. With A B in
// list and X Y in other, inserting after A gives A X Y B, before A gives X Y A B. When the buffer
// is not found, both lists stay unchanged.
int insertList(APP_Result_List *list, APP_Result_List *other, APP_Result_Buffer *buffer, bool after)
{
    if (!list || !other)
        return 0;
    auto at = after ? list->buffers.end() : list->buffers.begin();
    if (buffer) {
        at = findIn(list->buffers, buffer);
        if (at == list->buffers.end())
            return 0;
        if (after)
            ++at;
    }
    list->buffers.insert(at, other->buffers.begin(), other->buffers.end());
    other->buffers.clear();
    return 1;
}

} // namespace

int Insert_APP_Result_List_After(APP_Result_List *list, APP_Result_List *other, APP_Result_Buffer *buffer)
{
    return insertList(list, other, buffer, true);
}

int Insert_APP_Result_List_Before(APP_Result_List *list, APP_Result_List *other, APP_Result_Buffer *buffer)
{
    return insertList(list, other, buffer, false);
}

int Update_APP_Result_Layer_Flags(APP_Result_Buffer *b)
{
    if (!b)
        return 0;
    for (int j = 0; j < b->rowCount(); ++j)
        for (int f = 0; f < b->nflag; ++f) {
            // Starts from 0 for each word, so old layer flags are replaced, not added to; a buffer
            // without points gets 0.
            int bits = 0;
            for (int i = 0; i < b->npoint; ++i)
                bits |= b->pointFlags[(size_t(j) * b->npoint + size_t(i)) * b->nflag + size_t(f)];
            b->layerFlags[size_t(j) * b->nflag + size_t(f)] = bits;
        }
    return 1;
}

// The view points into the buffer's own array, so writing through it changes the buffer, and it
// must not be used after the buffer is freed. A buffer without any values counts as out of range.
int Get_APP_Result_Row(APP_Result_Buffer *b, int layer, Result_Values *view)
{
    if (!view || !b || layer < 0 || layer >= b->rowCount() || b->values.empty())
        return clearView(view);
    *view = {b->values.data() + size_t(layer) * b->layerStride, b->npoint, b->ncomp, b->pointStride};
    return 1;
}

// Treats the components of a point as two halves of equal size: with ncomp 6 the view has 3
// components, and the second half starts 3 values after the first.
int Get_APP_Result_MinMax_Row(APP_Result_Buffer *b, int layer, Result_MinMax *view)
{
    if (!view || !b || layer < 0 || layer >= b->rowCount() || b->values.empty())
        return clearView(view);
    *view = {b->values.data() + size_t(layer) * b->layerStride, b->npoint, b->ncomp / 2, b->pointStride, 0,
             b->ncomp / 2, 0};
    return 1;
}

int Get_APP_Result_Value(APP_Result_Buffer *b, int layer, int point, Result_Values *view)
{
    // The row accessor fills the view as the last part of this test; the lines below then move it
    // to the point and narrow it to one row.
    if (!view || !b || point < 0 || point >= b->npoint || !Get_APP_Result_Row(b, layer, view))
        return clearView(view);
    view->values += size_t(point) * b->pointStride;
    view->rows = 1;
    return 1;
}

int Get_APP_Result_MinMax_Value(APP_Result_Buffer *b, int layer, int point, Result_MinMax *view)
{
    if (!view || !b || point < 0 || point >= b->npoint || !Get_APP_Result_MinMax_Row(b, layer, view))
        return clearView(view);
    view->values += size_t(point) * b->pointStride;
    view->rows = 1;
    return 1;
}

// ---- Stores -------------------------------------------------------------------------------------

namespace {

// The columns of the dump kind for the check type; false without selector or answer.
bool storeColumns(int dumpKind, int checkType, std::vector<APP_DumpItem> &items)
{
    Dump_Column_Callback selector = Get_APP_Callbacks().dumpColumns;
    int count = 0;
    const APP_DumpItem *list = nullptr;
    if (!selector || !selector(dumpKind, checkType, &count, &list) || !list || count <= 0)
        return false;
    // Copied, so that the columns no longer depend on the selector's own array while the layer is
    // filled.
    items.assign(list, list + count);
    return true;
}

// The block the stores fill (Set_APP_Result_Block) and the layers its first block made.
struct StoreBlock {
    int start = 0;
    int total = 0;
    std::vector<APP_Result_Buffer *> made;
    size_t next = 0;
} storeBlock;

bool sameLayer(const APP_Result_Buffer *b, int objtype, int ltype, int columns, int layerNumber, int layerId)
{
    return b->owner == objtype && b->resultType == ltype && b->ncomp == columns && b->rowCount() == 1 &&
           b->layerNumbers[0] == layerNumber && b->layerIds[0] == layerId;
}

// The layer a store of rows rows fills: a new one of the rows, or in a run over blocks the one
// the store made in an earlier block (a new one of all points when it made none); the row of its
// first block point into *offset. Null when none can be made.
APP_Result_Buffer *layerOf(const std::vector<APP_DumpItem> &items, int ltype, int objtype, int rows,
                           int layerNumber, int layerId, int *offset)
{
    const int columns = int(items.size());
    *offset = 0;
    const StoreBlock &k = storeBlock;
    // Without a running block, or when the rows would not fit, the store gets a layer of its own
    // at offset 0. With total 100 and start 80, for example, 30 rows would reach 110.
    if (k.total <= 0 || k.start < 0 || (long long)k.start + rows > k.total)
        return Create_APP_Result_Buffer(objtype, ltype, rows, 1, 1, columns, 1);
    *offset = k.start;
    if (k.start > 0)
        for (size_t j = k.next; j < k.made.size(); ++j) {
            APP_Result_Buffer *b = k.made[j];
            // Membership in the current list is tested before sameLayer reads the buffer, because
            // a layer freed since the earlier block must not be dereferenced. The point count is
            // compared too, so that offset + rows stays inside the layer.
            if (b && findIn(appResultList, b) != appResultList.end() && sameLayer(b, objtype, ltype, columns, layerNumber, layerId) && b->npoint == k.total) {
                // The search for the next store begins behind this layer. Two stores with
                // identical type, number and id in one block thus find the first and the second
                // layer instead of both writing into the same one.
                storeBlock.next = j + 1;
                return b;
            }
        }
    // Reached in the first block, and in a later one when no earlier layer matches; the points of
    // the blocks already passed then keep the zeros from creation.
    APP_Result_Buffer *b = Create_APP_Result_Buffer(objtype, ltype, k.total, 1, 1, columns, 1);
    if (b)
        storeBlock.made.push_back(b);
    return b;
}

// A one-layer buffer (or its rows of the running block) with the block's positions and the
// status words; values by fill(i, target).
template <class Fill>
int storeLayer(const std::vector<APP_DumpItem> &items, int ltype, int objtype, int rows, const int *status,
               int layerNumber, int layerId, void *owner, Fill fill)
{
    int offset = 0;
    APP_Result_Buffer *b = layerOf(items, ltype, objtype, rows, layerNumber, layerId, &offset);
    if (!b)
        return 0;
    for (int i = 0; i < rows; ++i) {
        // i counts within the block and at within the layer: row 5 of a block that starts at 200
        // goes to point 205. Point values, status and fill take i, the buffer takes at. Using at
        // directly for positions and flags relies on layerOf creating one position and one flag
        // word per point.
        const size_t at = size_t(offset) + size_t(i);
        if (const float *row = Get_Point_Values(i))
            b->positions[at] = row[0];
        b->pointFlags[at] = status ? status[i] : 0;
        fill(i, b->values.data() + at * size_t(b->pointStride));
        // Added by OR, not assigned, so the flags of earlier blocks stay in the layer's word.
        b->layerFlags[0] |= b->pointFlags[at];
    }
    b->layerNumbers[0] = layerNumber;
    b->layerIds[0] = layerId;
    b->rows[0] = owner;
    return 1;
}

// Reads the record as a KVTExportHead, so the types passed here must begin with their head; null
// gives 0.
int number(const void *record) { return record ? static_cast<const KVTExportHead *>(record)->number : 0; }

} // namespace

int Store_APP_Result_MinMax(int checkType, int dumpKind, int ltype, int objtype, int layerNumber, int layerId,
                            const Result_MinMax &values, const Result_MinMax &checks, const int *status,
                            int hasData)
{
    // The selector is not asked when there is no data, and no buffer is made before the columns
    // are known, so an early 0 leaves the list unchanged.
    std::vector<APP_DumpItem> items;
    if (!hasData || !storeColumns(dumpKind, checkType, items))
        return 0;
    const int n = values.components, m = checks.components;
    return storeLayer(items, ltype, objtype, values.rows, status, layerNumber, layerId, nullptr,
                      [&](int i, double *target) {
                          // Minimum and maximum rows go in as separate pointers. Without check
                          // components (m = 0) both check pointers are null, so the row functions
                          // are not called on an empty view.
                          Pick_Result_Values_Strided(target, items.data(), int(items.size()), n + 1,
                                                     Get_MinMax_Row_Min(&values, i), n + 1,
                                                     Get_MinMax_Row_Max(&values, i), m + 1,
                                                     m ? Get_MinMax_Row_Min(&checks, i) : nullptr, m + 1,
                                                     m ? Get_MinMax_Row_Max(&checks, i) : nullptr);
                      });
}

int Store_APP_Result_LT7(int checkType, Nachweis *check, const Extremierung *e, Extremierung_Result *r,
                         int objtype)
{
    // The layer number is that of the check and the layer id that of the extremization, which
    // tells apart the extremizations of one check when blocks are matched.
    return r ? Store_APP_Result_MinMax(checkType, 7, 7, objtype, number(check), number(e), r->values,
                                       r->checkValues, r->status, r->hasData)
             : 0;
}

int Store_APP_Result_LT7b(int checkType, Nachweis *check, const Extremierung *e, Nachweis_Result *r,
                          int objtype)
{
    // Stores the same layer type and key as Store_APP_Result_LT7, but takes the envelope from a
    // check's result record.
    return r ? Store_APP_Result_MinMax(checkType, 7, 7, objtype, number(check), number(e), r->values,
                                       r->checkValues, r->status, r->hasData)
             : 0;
}

int Store_APP_Result_LT21(int checkType, Nachweis *check, const LastkollektivGruppe *g,
                          LastkollektivGruppe_Result *r, int objtype)
{
    // Here the dump kind (14) differs from the layer type (21): the first selects the columns, the
    // second is stored in the buffer.
    return r ? Store_APP_Result_MinMax(checkType, 14, 21, objtype, number(check), number(g), r->values,
                                       r->checkValues, r->status, r->hasData)
             : 0;
}

int Store_APP_Result_LT15(int checkType, Nachweis *check, Nachweis_Result *r, int objtype)
{
    // The check supplies both the layer number and the layer id.
    return r ? Store_APP_Result_MinMax(checkType, 15, 15, objtype, number(check), number(check), r->values,
                                       r->checkValues, r->status, r->hasData)
             : 0;
}

int Store_APP_Result_LT11(int checkType, Nachweis *check, const Lastkollektiv *lk, Lastkollektiv_Result *r,
                          int objtype)
{
    std::vector<APP_DumpItem> items;
    if (!r || !r->hasData || !storeColumns(6, checkType, items))
        return 0;
    // A collective has single values instead of an envelope, so one row per point is picked;
    // without check components its second block is null.
    const bool checks = r->checkValues.components > 0;
    return storeLayer(items, 11, objtype, r->values.rows, r->status, number(check), number(lk), nullptr,
                      [&](int i, double *target) {
                          Pick_Result_Values(target, items.data(), int(items.size()), Get_Single_Row(&r->values, i),
                                             checks ? Get_Single_Row(&r->checkValues, i) : nullptr);
                      });
}

int Store_APP_Result_LT5(NachweisGruppe_Result *r, int objtype)
{
    std::vector<APP_DumpItem> items;
    if (!r || !r->hasData || !storeColumns(8, 0, items))
        return 0;
    // The summary has one row per point: a column map may name it as the first block (as the
    // summary dump reads it) or as the second; both read the same row.
    return storeLayer(items, 5, objtype, r->rows, r->status, 0, 1, Global_NachweisGruppe,
                      [&](int i, double *target) {
                          const double *row = r->values + size_t(i) * size_t(r->stride);
                          Pick_Result_Values(target, items.data(), int(items.size()), row, row);
                      });
}

void Set_APP_Result_Block(int start, int total)
{
    // The remembered layers are dropped at the first block and when the run ends; a later block
    // keeps them, because its stores have to find them again.
    if (total <= 0 || start <= 0)
        storeBlock.made.clear();
    // Each block searches from the beginning, so its stores must come in the same order as in the
    // first block.
    storeBlock.next = 0;
    storeBlock.start = total > 0 ? std::max(start, 0) : 0;
    storeBlock.total = std::max(total, 0);
}

void Report_APP_Result_Flags(APP_Result_Buffer *b, NachweisData *data, Nachweis *check, const char *kind,
                             int object)
{
    if (!b)
        return;
    // The layers are combined before the test, so a point flagged in several layers is reported
    // once, with the bits of all of them. The index i passed on counts from 0 within the buffer.
    for (int i = 0; i < b->npoint; ++i) {
        int bits = 0;
        for (int j = 0; j < b->rowCount(); ++j)
            for (int f = 0; f < b->nflag; ++f)
                bits |= b->pointFlags[(size_t(j) * b->npoint + size_t(i)) * b->nflag + size_t(f)];
        if (bits & 0x10000000)
            Report_Point_Flag(data, check, i, bits, kind, object);
    }
}
