/*
 * Records which sources make up each entry of a result table. An entry heads a singly linked chain
 * of items that live in one pool per table and are linked by index, because the pool may move when
 * it grows. Appending takes items from the table's free list and grows the pool once that is
 * empty; clearing an entry hands its items back. A table must be initialised or created before
 * entries are looked up in it, and rows left out by a row map have no entries. Chains can be
 * copied between tables, scaled, saved, reloaded and formatted as readable sums.
 */
#include "orvoextr/extrem/extrinfo.h"

#include "kvtlib/kvtexport.h"
#include "kvtlib/kvtmem.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/einwirkung/lastobjekt.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <cstdint>
#include <cstring>

namespace {

const char *const kTag = "extrinfo";

bool validIndex(const ExtrInfo *t, int i) { return i >= 0 && i < t->capacity; }

// Entries of the kept rows and the free list behind them.
size_t entryCount(const ExtrInfo *t) { return size_t(t->keptRows) * size_t(t->stride) + 1; }

// The first entry of row, null for a row outside the table or not kept.
ExtrInfo_Entry *rowEntries(ExtrInfo *t, int row)
{
    if (!t || !t->entries || row < 0 || row >= t->rows)
        return nullptr;
    // Without a map a row is its own slot; in a map, -1 marks a row that was not kept.
    const int slot = t->rowSlot ? t->rowSlot[row] : row;
    if (slot < 0)
        return nullptr;
    return &t->entries[size_t(slot) * size_t(t->stride)];
}

// The chain of an entry is usable: empty, or first and last inside the pool.
bool chainValid(const ExtrInfo_Entry *e)
{
    const ExtrInfo *t = e->table;
    if (!t)
        return false;
    // Only the two ends are tested here, so code that walks a chain still checks the index at each
    // step.
    if (e->count <= 0)
        return true;
    return validIndex(t, e->first) && validIndex(t, e->last);
}

// The table pointer is left alone, so an emptied entry can be appended to again at once.
void emptyEntry(ExtrInfo_Entry *e)
{
    e->count = 0;
    e->first = -1;
    e->last = -1;
}

// Links items from..to-1 behind the free list (the free list must end in a valid item or be
// empty).
void linkFree(ExtrInfo *t, int from, int to)
{
    if (from >= to)
        return;
    for (int i = from; i < to; ++i)
        t->items[i].next = i + 1 < to ? i + 1 : -1;
    ExtrInfo_Entry *fl = t->freeList;
    if (fl->count > 0 && validIndex(t, fl->last))
        t->items[fl->last].next = from;
    else {
        emptyEntry(fl);
        fl->first = from;
    }
    fl->last = to - 1;
    fl->count += to - from;
}

// The pool doubles at least, so that filling a table of many rows moves the items
// a few times, not once for every few rows.
int growPool(ExtrInfo *t)
{
    // With 10 kept rows the pool goes from 0 to 120 items, then to 240 and 480.
    const long add = std::max<long>(2L * t->keptRows + 100, t->capacity);
    if (t->capacity + add > long(std::numeric_limits<int>::max()))
        return 0;
    int cap = int(t->capacity + add);
    void *p = KVTRealloc(kTag, __LINE__, "null", t->items, sizeof(ExtrInfo_Item) * size_t(cap));
    // The result is tested before it replaces items, so a failed growth leaves the table's pointer
    // and capacity as they were.
    if (!p)
        return 0;
    t->items = static_cast<ExtrInfo_Item *>(p);
    int old = t->capacity;
    t->capacity = cap;
    linkFree(t, old, cap);
    return 1;
}

// Moves the first free item to the end of the entry's chain. Entries sit in an array of their own,
// so e stays valid when the pool grows. On failure the chain is unchanged.
int appendItem(ExtrInfo_Entry *e, int kind, float factor, float coefficient, void *reference)
{
    ExtrInfo *t = e->table;
    if (!t || !chainValid(e))
        return 0;
    ExtrInfo_Entry *fl = t->freeList;
    if (fl->count <= 0 || fl->first < 0) {
        emptyEntry(fl);
        if (!growPool(t))
            return 0;
    }
    int idx = fl->first;
    if (!validIndex(t, idx))
        return 0;
    // The reference is taken only after a possible growth, since growing may move the items.
    ExtrInfo_Item &it = t->items[idx];
    // Taking the last free item must reset the whole free list, or its last would still name an
    // item that now belongs to a chain.
    if (fl->count <= 1 || it.next < 0)
        emptyEntry(fl);
    else {
        if (!validIndex(t, it.next))
            return 0;
        fl->first = it.next;
        fl->count--;
    }
    it.kind = kind;
    it.factor = factor;
    it.coefficient = coefficient;
    it.reference = reference;
    it.next = -1;
    if (e->count > 0)
        t->items[e->last].next = idx;
    else
        e->first = idx;
    e->last = idx;
    e->count++;
    // A high-water mark: clearing an entry does not lower it, only resetting, clearing or
    // reloading the table does.
    if (e->count > t->longestChain)
        t->longestChain = e->count;
    return 1;
}

// The record must begin with a KVTExportHead, as the pointer is simply cast to one.
int headNumber(const void *record)
{
    return static_cast<const KVTExportHead *>(record)->number;
}

}  // namespace

namespace {

// The header of a table of rows keeping the rows that slots maps (taken over; null: all rows).
int initTable(int rows, int components, int extra, int *slots, int kept, ExtrInfo *h)
{
    // Fields are overwritten without freeing anything, so a header that still owns buffers has to
    // be cleared first.
    std::memset(h, 0, sizeof *h);
    h->rows = rows < 0 ? 0 : rows;
    h->components = components < 0 ? 0 : components;
    h->extra = extra < 0 ? 0 : extra;
    // A kept row holds one entry per component for the first side, then as many for side 1, then
    // the extra columns. With 3 components and 1 extra column the stride is 7, and slot 2 starts
    // at entry 14.
    h->stride = h->extra + 2 * h->components;
    h->rowSlot = slots;
    h->keptRows = slots ? kept : h->rows;
    size_t n = entryCount(h);
    h->entries = static_cast<ExtrInfo_Entry *>(
        KVTMalloc(kTag, __LINE__, "null", n * sizeof(ExtrInfo_Entry)));
    if (!h->entries) {
        // The map was taken over, so it is released here on failure too; callers must not free it
        // again.
        KVTFree(kTag, __LINE__, "null", h->rowSlot);
        h->rowSlot = nullptr;
        return 0;
    }
    for (size_t i = 0; i < n; ++i) {
        emptyEntry(&h->entries[i]);
        // Each entry points back to its header, so the header must stay at its address for as long
        // as the entries are used.
        h->entries[i].table = h;
    }
    // The last entry serves as the free list. It exists even when no row is kept, because the
    // entry count is at least 1, and row lookups do not reach it.
    h->freeList = &h->entries[n - 1];
    return 1;
}

// The row map of the rows flagged in keep (null: all rows, no map); false when memory is short.
bool rowMap(int rows, const unsigned char *keep, int **slots, int *kept)
{
    *slots = nullptr;
    *kept = 0;
    if (!keep || rows <= 0)
        return true;
    *slots = static_cast<int *>(KVTMalloc(kTag, __LINE__, "null", sizeof(int) * size_t(rows)));
    if (!*slots)
        return false;
    // Kept rows are numbered without gaps in row order: the flags 1, 0, 1 give the slots 0, -1, 1
    // and a kept count of 2.
    for (int i = 0; i < rows; ++i)
        (*slots)[i] = keep[i] ? (*kept)++ : -1;
    return true;
}

ExtrInfo *createTable(int rows, int components, int extra, int *slots, int kept)
{
    ExtrInfo *h = static_cast<ExtrInfo *>(KVTMalloc(kTag, __LINE__, "null", sizeof(ExtrInfo)));
    if (!h) {
        KVTFree(kTag, __LINE__, "null", slots);
        return nullptr;
    }
    // Only the header is left to free here, as a failed initialisation has already released the
    // map.
    if (!initTable(rows, components, extra, slots, kept, h)) {
        KVTFree(kTag, __LINE__, "null", h);
        return nullptr;
    }
    return h;
}

}  // namespace

// Sets up a header in the caller's storage, with entries for all rows. Clear_ExtrInfo releases its
// buffers; Free_ExtrInfo would also free the header and is meant for created tables.
int Init_ExtrInfo(int rows, int components, int extra, ExtrInfo *h)
{
    return h ? initTable(rows, components, extra, nullptr, 0, h) : 0;
}

ExtrInfo *Create_ExtrInfo(int rows, int components, int extra)
{
    return createTable(rows, components, extra, nullptr, 0);
}

// A null keep gives a table of all rows without a map. The flags are read only during the call,
// one per row.
ExtrInfo *Create_ExtrInfo_Rows(int rows, int components, int extra, const unsigned char *keep)
{
    int *slots = nullptr;
    int kept = 0;
    if (!rowMap(rows, keep, &slots, &kept))
        return nullptr;
    return createTable(rows, components, extra, slots, kept);
}

// Takes over the dimensions and the row map but none of the chains: the new table starts empty,
// with a pool that grows on first use. The map is copied because each table frees its own.
ExtrInfo *Create_ExtrInfo_Like(const ExtrInfo *model)
{
    if (!model)
        return nullptr;
    int *slots = nullptr;
    if (model->rowSlot && model->rows > 0) {
        slots = static_cast<int *>(KVTMalloc(kTag, __LINE__, "null", sizeof(int) * size_t(model->rows)));
        if (!slots)
            return nullptr;
        std::memcpy(slots, model->rowSlot, sizeof(int) * size_t(model->rows));
    }
    return createTable(model->rows, model->components, model->extra, slots, model->keptRows);
}

// The cast only lets the lookup be shared; nothing is modified. The answer is also 0 for a null
// table and for one whose entries were cleared.
int Is_ExtrInfo_Row_Kept(const ExtrInfo *t, int row)
{
    return rowEntries(const_cast<ExtrInfo *>(t), row) ? 1 : 0;
}

// Frees the buffers but not the header. With entries set to null, later lookups return null and
// Reset_ExtrInfo returns 0, so the header has to be initialised again before reuse.
void Clear_ExtrInfo(ExtrInfo *h)
{
    if (!h)
        return;
    KVTFree(kTag, __LINE__, "null", h->items);
    KVTFree(kTag, __LINE__, "null", h->entries);
    KVTFree(kTag, __LINE__, "null", h->rowSlot);
    h->items = nullptr;
    h->entries = nullptr;
    h->rowSlot = nullptr;
    h->keptRows = 0;
    h->freeList = nullptr;
    h->capacity = 0;
    h->longestChain = 0;
}

void Free_ExtrInfo(ExtrInfo *t)
{
    if (!t)
        return;
    Clear_ExtrInfo(t);
    KVTFree(kTag, __LINE__, "null", t);
}

// Empties all chains but keeps the pool at its size, so refilling the table needs no new memory
// until the old capacity is used up.
int Reset_ExtrInfo(ExtrInfo *t)
{
    if (!t || !t->entries)
        return 0;
    size_t n = entryCount(t);
    // The loop covers the free list as well; it must be empty before all items are linked into it
    // again.
    for (size_t i = 0; i < n; ++i) {
        emptyEntry(&t->entries[i]);
        t->entries[i].table = t;
    }
    t->longestChain = 0;
    linkFree(t, 0, t->capacity);
    return 1;
}

// Side 1 selects the second block of the row, any other value the first. With 3 components and a
// stride of 7, slot 2, component 1 and side 1 give entry 14 + 3 + 1 = 18.
ExtrInfo_Entry *Get_ExtrInfo_Entry(ExtrInfo *t, int row, int component, int side)
{
    if (!t || component < 0 || component >= t->components)
        return nullptr;
    ExtrInfo_Entry *e = rowEntries(t, row);
    return e ? e + (side == 1 ? t->components : 0) + component : nullptr;
}

ExtrInfo_Entry *Get_ExtrInfo_Extra_Entry(ExtrInfo *t, int row, int column)
{
    if (!t || column < 0 || column >= t->extra)
        return nullptr;
    ExtrInfo_Entry *e = rowEntries(t, row);
    return e ? e + 2 * t->components + column : nullptr;
}

// Copies the items one by one, so source and target may belong to different tables. Only the
// factor is scaled; coefficient and reference are carried over. If an append fails midway, the
// items already copied stay in the target.
int Append_ExtrInfo_Chain(const ExtrInfo_Entry *source, ExtrInfo_Entry *target, double factor)
{
    if (!source || !target || !source->table || !target->table || !chainValid(source))
        return 0;
    const ExtrInfo *st = source->table;
    // The count is fixed first: appending an entry's chain to itself copies it once.
    int n = source->count;
    int idx = source->first;
    for (int k = 0; k < n; ++k) {
        if (!validIndex(st, idx))
            return 0;
        ExtrInfo_Item it = st->items[idx];  // copy: the pool may move while appending
        if (!appendItem(target, it.kind, float(it.factor * factor), it.coefficient, it.reference))
            return 0;
        idx = it.next;
    }
    return 1;
}

// Adds one item per row of the collective. Rows whose kind is neither 1 nor 2 are skipped without
// an error.
int Append_ExtrInfo_Lastkollektiv(const Lastkollektiv *k, ExtrInfo_Entry *entry, double factor)
{
    if (!k || !entry)
        return 0;
    int n = Count_Lastkollektiv_Zeilen(k);
    for (int i = 0; i < n; ++i) {
        const LastkollektivZeile *z = Get_Lastkollektiv_Zeile(k, i);
        if (!z)
            return 0;
        int kind = z->kind == 1 ? EXTR_SRC_EINWIRKUNG : z->kind == 2 ? EXTR_SRC_LASTFALL : 0;
        // With factor 2, f1 = 1.35 and f2 = 0.7 the item gets factor 1.4 and coefficient 1.35.
        if (!kind)
            continue;
        // A row contributes f1 * f2: f1 is the partial factor, shown as the coefficient.
        if (!appendItem(entry, kind, float(factor * z->f2), float(z->f1), z->target))
            return 0;
    }
    return 1;
}

// Resolves a source by its kind bits. The chain bit is tested before the context bit, and a kind
// with neither becomes a single item. A context expands to its prefixes first, then the
// collective's rows, then the context's own chain, which is the order the label formatter prints
// them in.
int Append_ExtrInfo_Source(const ExtrInfo_Source *s, ExtrInfo_Entry *entry)
{
    if (!s || !entry || !entry->table)
        return 0;
    if (s->kind & EXTR_SRC_CHAIN)
        return Append_ExtrInfo_Chain(static_cast<const ExtrInfo_Entry *>(s->reference), entry,
                                     s->factor);
    if (s->kind & EXTR_SRC_CONTEXT) {
        const ExtrInfo_Context *c = static_cast<const ExtrInfo_Context *>(s->reference);
        if (!c)
            return 0;
        bool noLk = (s->kind & EXTR_SRC_OHNE_LK_PREFIX) != 0;
        // Prefix items have no load factor, so component and side travel in factor and
        // coefficient; the formatter reads them back from there.
        float comp = float(c->component), side = float(c->side);
        if (c->nachweis && !appendItem(entry, EXTR_SRC_NACHWEIS, 1.0f, 1.0f, c->nachweis))
            return 0;
        if (c->extremierung &&
            !appendItem(entry, EXTR_SRC_EXTREMIERUNG, comp, side, c->extremierung))
            return 0;
        // When the collective's prefix is suppressed, the group's prefix goes with it; a group
        // without a collective is still named.
        if (c->gruppe && !(c->lastkollektiv && noLk) &&
            !appendItem(entry, EXTR_SRC_GRUPPE, comp, side, c->gruppe))
            return 0;
        if (c->lastkollektiv && !noLk &&
            !appendItem(entry, EXTR_SRC_LK_PREFIX, 1.0f, 1.0f, c->lastkollektiv))
            return 0;
        // The rows are added with factor 1; the factor of the source scales only the context's
        // chain.
        if ((s->kind & EXTR_SRC_LK_ZEILEN) && c->lastkollektiv &&
            !Append_ExtrInfo_Lastkollektiv(c->lastkollektiv, entry, 1.0))
            return 0;
        if (c->source && !Append_ExtrInfo_Chain(c->source, entry, s->factor))
            return 0;
        return 1;
    }
    return appendItem(entry, s->kind, s->factor, s->coefficient, s->reference);
}

// Builds the new items as a chain of their own and then hangs the old chain behind it. The old
// items are not on the free list meanwhile, so the append cannot take them.
int Prepend_ExtrInfo_Source(const ExtrInfo_Source *s, ExtrInfo_Entry *entry)
{
    if (!entry || !chainValid(entry))
        return 0;
    ExtrInfo_Entry old = *entry;
    emptyEntry(entry);
    int ok = Append_ExtrInfo_Source(s, entry);
    // Nothing was added, so the saved head is put back and the entry is as before.
    if (entry->count == 0) {
        *entry = old;
        return ok;
    }
    // This also runs when the append failed midway, so the old chain is not lost even then.
    if (old.count > 0) {
        ExtrInfo *t = entry->table;
        t->items[entry->last].next = old.first;
        entry->count += old.count;
        entry->last = old.last;
        if (entry->count > t->longestChain)
            t->longestChain = entry->count;
    }
    return ok;
}

// Returns the whole chain to the front of the free list in one step, without walking it, so those
// items are the next to be reused.
void Clear_ExtrInfo_Entry(ExtrInfo_Entry *e)
{
    if (!e)
        return;
    ExtrInfo *t = e->table;
    if (t && e->count > 0 && chainValid(e)) {
        ExtrInfo_Entry *fl = t->freeList;
        if (fl->count > 0 && validIndex(t, fl->first)) {
            t->items[e->last].next = fl->first;
            fl->first = e->first;
            fl->count += e->count;
        } else {
            t->items[e->last].next = -1;
            fl->first = e->first;
            fl->last = e->last;
            fl->count = e->count;
        }
    }
    emptyEntry(e);
}

// The entry is emptied before the source is read, so the source must not refer to this entry's own
// chain. A null source still empties the entry and gives 0.
int Set_ExtrInfo_Source(const ExtrInfo_Source *s, ExtrInfo_Entry *entry)
{
    Clear_ExtrInfo_Entry(entry);
    if (!s)
        return 0;
    return Append_ExtrInfo_Source(s, entry);
}

int Set_ExtrInfo_Chain(const ExtrInfo_Entry *source, ExtrInfo_Entry *target, double factor)
{
    if (source && source == target) {
        // Replacing a chain by itself scaled: scale in place (clearing first would lose it).
        if (!chainValid(target))
            return 0;
        // No items are added here, so the pool cannot move during the loop.
        ExtrInfo *t = target->table;
        int idx = target->first;
        for (int k = 0; k < target->count; ++k) {
            if (!validIndex(t, idx))
                return 0;
            t->items[idx].factor = float(t->items[idx].factor * factor);
            idx = t->items[idx].next;
        }
        return 1;
    }
    Clear_ExtrInfo_Entry(target);
    return Append_ExtrInfo_Chain(source, target, factor);
}

int Append_ExtrInfo_Context(int component, int side, Lastkollektiv *k, Extremierung *e,
                            LastkollektivGruppe *g, Nachweis *n, int kind, double factor,
                            double coefficient, ExtrInfo_Entry *entry)
{
    // The context may live on the stack, because expanding it stores only the pointers it holds,
    // not its own address.
    ExtrInfo_Context c{nullptr, component, side, k, e, g, n};
    // The chain bit is removed because it is tested first, and the reference would then be read as
    // an entry instead of a context.
    ExtrInfo_Source s{(kind & ~EXTR_SRC_CHAIN) | EXTR_SRC_CONTEXT, float(factor),
                      float(coefficient), &c};
    return Append_ExtrInfo_Source(&s, entry);
}

// ---- File forms -------------------------------------------------------------------------------

namespace {

// Byte sinks and sources shared by the binary and the hexadecimal text form.
struct Out {
    FILE *f;
    bool text;
    int col = 0;
    bool ok = true;
    void bytes(const void *p, size_t n)
    {
        const unsigned char *b = static_cast<const unsigned char *>(p);
        if (!text) {
            if (std::fwrite(b, 1, n, f) != n)
                ok = false;
            return;
        }
        for (size_t i = 0; i < n; ++i) {
            if (std::fprintf(f, " %2.2x", b[i]) < 0)
                ok = false;
            // The column is not reset here, so a record is broken only once, after its tenth byte:
            // the 24 bytes of an item become lines of 10 and 14.
            if (++col == 10 && std::fputc('\n', f) == EOF)
                ok = false;
        }
    }
    void endRecord()
    {
        // A record of exactly 10 bytes has already ended its line.
        if (text && col != 10 && std::fputc('\n', f) == EOF)
            ok = false;
        col = 0;
    }
    // Values are written as they lie in memory, so the byte order is that of the machine.
    template <class T> void put(T v) { bytes(&v, sizeof v); }
};

struct In {
    FILE *f;
    bool text;
    bool ok = true;
    void bytes(void *p, size_t n)
    {
        unsigned char *b = static_cast<unsigned char *>(p);
        if (!text) {
            if (std::fread(b, 1, n, f) != n)
                ok = false;
            return;
        }
        for (size_t i = 0; i < n && ok; ++i) {
            unsigned int v;
            // Leading white space is skipped, line ends included, so the reader does not depend on
            // where a record was broken.
            if (std::fscanf(f, " %x", &v) != 1 || v > 0xff)
                ok = false;
            b[i] = static_cast<unsigned char>(v);
        }
    }
    void skipLine()
    {
        if (!text || !ok)
            return;
        if (std::fscanf(f, "%*[^\n]") == EOF || std::fgetc(f) == EOF)
            ok = false;
    }
    template <class T> T get()
    {
        T v{};
        bytes(&v, sizeof v);
        return v;
    }
};

// Writes the entry count, the entries with the free list last, the capacity and then all items,
// free ones included, because chains refer to items by position. With 2 kept rows, a stride of 2
// and 104 items, the binary form has 4 + 5 * 20 + 4 + 104 * 24 = 2604 bytes.
int writeForm(FILE *file, const ExtrInfo *t, bool text)
{
    if (!file || !t || !t->entries)
        return 0;
    Out o{file, text};
    int32_t n = int32_t(entryCount(t));
    o.put(n);
    o.endRecord();
    for (int i = 0; i < n; ++i) {
        const ExtrInfo_Entry &e = t->entries[i];
        o.put<int32_t>(e.count);
        o.put<int32_t>(e.first);
        o.put<int32_t>(e.last);
        // Pointers are written as 64-bit values, so a record has the same length whatever the
        // pointer size.
        o.put<uint64_t>(reinterpret_cast<uintptr_t>(e.table));
        o.endRecord();
    }
    o.put<int32_t>(t->capacity);
    o.endRecord();
    for (int i = 0; i < t->capacity; ++i) {
        const ExtrInfo_Item &it = t->items[i];
        o.put<int32_t>(it.kind);
        o.put<float>(it.factor);
        o.put<float>(it.coefficient);
        o.put<uint64_t>(reinterpret_cast<uintptr_t>(it.reference));
        o.put<int32_t>(it.next);
        o.endRecord();
    }
    return o.ok ? 1 : 0;
}

bool chainFieldsValid(int count, int first, int last, int m)
{
    if (count < 0)
        return false;
    if (count == 0)
        return true;
    return first >= 0 && first < m && last >= 0 && last < m;
}

// Reads into a table that already has the right layout; its old chains are dropped at the start,
// and on failure it is left empty. Only the number of entries is compared: 2 rows of stride 6 and
// 3 rows of stride 4 both give 13, so the caller must supply matching dimensions and row map.
int readForm(FILE *file, ExtrInfo *t, bool text)
{
    if (!file || !Reset_ExtrInfo(t))
        return 0;
    In in{file, text};
    int32_t n = in.get<int32_t>();
    in.skipLine();
    // A negative count becomes a huge unsigned value and is rejected by the same comparison.
    if (!in.ok || size_t(n) != entryCount(t)) {
        Reset_ExtrInfo(t);
        return 0;
    }
    // Entries go to a scratch copy first: the item count is known only after them.
    ExtrInfo_Entry *tmp =
        static_cast<ExtrInfo_Entry *>(KVTMalloc(kTag, __LINE__, "null", sizeof(ExtrInfo_Entry) * size_t(n)));
    if (!tmp) {
        Reset_ExtrInfo(t);
        return 0;
    }
    for (int i = 0; i < n && in.ok; ++i) {
        tmp[i].count = in.get<int32_t>();
        tmp[i].first = in.get<int32_t>();
        tmp[i].last = in.get<int32_t>();
        in.get<uint64_t>();  // the table is this one
        tmp[i].table = t;
        in.skipLine();
    }
    int32_t m = in.get<int32_t>();
    in.skipLine();
    bool ok = in.ok && m >= 0;
    // The heads, including that of the free list, must point inside the m items of the file before
    // they may replace the table's own.
    for (int i = 0; ok && i < n; ++i)
        ok = chainFieldsValid(tmp[i].count, tmp[i].first, tmp[i].last, m);
    while (ok && m > t->capacity)
        ok = growPool(t) != 0;
    for (int i = 0; ok && i < m; ++i) {
        ExtrInfo_Item &it = t->items[i];
        it.kind = in.get<int32_t>();
        it.factor = in.get<float>();
        it.coefficient = in.get<float>();
        it.reference = reinterpret_cast<void *>(uintptr_t(in.get<uint64_t>()));
        it.next = in.get<int32_t>();
        in.skipLine();
        ok = in.ok && it.next >= -1 && it.next < m;
    }
    if (!ok) {
        KVTFree(kTag, __LINE__, "null", tmp);
        Reset_ExtrInfo(t);
        return 0;
    }
    // This also replaces the free list head, which until now described the pool after the reset.
    std::memcpy(t->entries, tmp, sizeof(ExtrInfo_Entry) * size_t(n));
    KVTFree(kTag, __LINE__, "null", tmp);
    t->longestChain = 0;
    // The last entry is the free list, and its length must not count as a chain.
    for (int i = 0; i + 1 < n; ++i)
        if (t->entries[i].count > t->longestChain)
            t->longestChain = t->entries[i].count;
    // The pool may be larger than the file's; the items from m on are not in the file's free list
    // and would be lost without this.
    linkFree(t, m, t->capacity);
    return 1;
}

}  // namespace

int Write_ExtrInfo(FILE *file, const ExtrInfo *t) { return writeForm(file, t, false); }
int Read_ExtrInfo(FILE *file, ExtrInfo *t) { return readForm(file, t, false); }
int Write_ExtrInfo_Text(FILE *file, const ExtrInfo *t) { return writeForm(file, t, true); }
int Read_ExtrInfo_Text(FILE *file, ExtrInfo *t) { return readForm(file, t, true); }

// ---- Labels -----------------------------------------------------------------------------------

namespace {

// Writes into a caller's buffer, counting what would not fit.
struct Label {
    char *buf;
    int size;
    int len = 0;
    // The length goes on counting past the end of the buffer, which is how the formatter detects a
    // cut text. The closing zero is left to the formatter.
    void put(const char *s)
    {
        for (; *s; ++s, ++len)
            if (len < size - 1)
                buf[len] = *s;
    }
    void number(double v)
    {
        char t[64];
        // Three decimals are written and trailing zeros removed: 1.35 gives 1.35 and 2 gives 2.
        // The point stops the loop, so 100 keeps its own zeros.
        std::snprintf(t, sizeof t, "%.3f", v);
        char *end = t + std::strlen(t);
        while (end > t && end[-1] == '0')
            *--end = 0;
        if (end > t && end[-1] == '.')
            *--end = 0;
        put(t);
    }
    void fmt(const char *f, int v)
    {
        char t[32];
        std::snprintf(t, sizeof t, f, v);
        put(t);
    }
};

// Reads the coefficient as the side and the factor as an index into names, which needs an entry
// for each component that can occur. Component 2 on side 1 gives "[max ", names[2] and "]".
void sideText(Label &l, const ExtrInfo_Item &it, const char *const *names)
{
    l.put("[");
    l.put(std::lround(it.coefficient) != 0 ? "max" : "min");
    l.put(" ");
    l.put(names[std::lround(it.factor)]);
    l.put("]");
}

void summandName(Label &l, const ExtrInfo_Item &it)
{
    if (!it.reference) {
        l.put("??");
        return;
    }
    // Kinds are bit words: the low bits may carry the caller's tags (leading action, ...).
    if (it.kind & EXTR_SRC_LASTKOLLEKTIV)
        l.fmt("Lk%d", headNumber(it.reference));
    else if (it.kind & EXTR_SRC_LASTFALL) {
        const Lastfall *lc = static_cast<const Lastfall *>(it.reference);
        if (Is_Imperfektion(lc))
            l.fmt("Ip%d", Get_Imperfektion_Nummer(lc));
        else
            l.fmt("Lf%d", lc->head.number);
    } else if (it.kind & EXTR_SRC_EINWIRKUNG)
        l.fmt("Ew%d", headNumber(it.reference));
    else
        l.put("??");
}

}  // namespace

// Returns the length of the text in the buffer, or -1 with an empty text when the buffer, the
// entry or its chain is unusable.
int Format_ExtrInfo_Text(char *buffer, int size, const ExtrInfo_Entry *entry, int options,
                         const char *const *names)
{
    if (buffer && size > 0)
        buffer[0] = 0;
    if (!buffer || size <= 0)
        return -1;
    if (!entry || !entry->table || !chainValid(entry))
        return -1;
    const ExtrInfo *t = entry->table;
    bool withSide = (options & EXTR_TEXT_SEITE) && names;
    Label l{buffer, size};
    int written = 0;
    bool inBracket = false;
    int idx = entry->first;
    for (int k = 0; k < entry->count; ++k) {
        if (!validIndex(t, idx)) {
            buffer[0] = 0;
            return -1;
        }
        const ExtrInfo_Item &it = t->items[idx];
        const ExtrInfo_Item *next =
            k + 1 < entry->count && validIndex(t, it.next) ? &t->items[it.next] : nullptr;
        // Several bits may be set in one kind, so the prefix classes are tested in a fixed order;
        // an item with none of them is a summand.
        int cls = it.kind & EXTR_SRC_NACHWEIS       ? EXTR_SRC_NACHWEIS
                  : it.kind & EXTR_SRC_EXTREMIERUNG ? EXTR_SRC_EXTREMIERUNG
                  : it.kind & EXTR_SRC_LK_PREFIX    ? EXTR_SRC_LK_PREFIX
                  : it.kind & EXTR_SRC_GRUPPE       ? EXTR_SRC_GRUPPE
                                                    : 0;
        switch (cls) {
        case EXTR_SRC_NACHWEIS:
            if (!(options & EXTR_TEXT_OHNE_NACHWEIS) && it.reference)
                l.fmt("Nw%d:", headNumber(it.reference));
            break;
        case EXTR_SRC_EXTREMIERUNG:
            if (!(options & EXTR_TEXT_OHNE_EXTREMIERUNG) && it.reference) {
                const Extremierung *e = static_cast<const Extremierung *>(it.reference);
                if (e->parent) {
                    char lab[200];
                    Get_Extremierung_Label(lab, sizeof lab, e);
                    l.put("Ex");
                    l.put(lab);
                } else
                    l.fmt("Ex%d", e->head.number);
                if (withSide && it.factor >= 0)
                    sideText(l, it, names);
                l.put(":");
            }
            break;
        case EXTR_SRC_LK_PREFIX:
            if (!(options & EXTR_TEXT_OHNE_LK_PREFIX) && it.reference)
                l.fmt("Lk%d:", headNumber(it.reference));
            break;
        case EXTR_SRC_GRUPPE:
            if (!(options & EXTR_TEXT_OHNE_GRUPPE) && it.reference) {
                l.fmt("Gr%d", headNumber(it.reference));
                // A negative side marks a member of the group, with its index from 0 in the
                // factor: factor 4 is shown as [5].
                if (it.coefficient < 0)
                    l.fmt("[%d]", int(std::lround(it.factor)) + 1);
                else if (withSide && it.factor >= 0)
                    sideText(l, it, names);
                l.put(":");
            }
            break;
        default: {
            // Summands without effect are dropped before the plus sign is counted. The product is
            // formed in double, so two tiny floats do not round to zero.
            if (double(it.factor) * double(it.coefficient) == 0.0)
                break;
            if (written++)
                l.put("+");
            if (!inBracket) {
                bool any = false;
                if (it.coefficient != 1.0f) {
                    l.number(it.coefficient);
                    any = true;
                }
                if (it.factor != 1.0f) {
                    if (any)
                        l.put("*");
                    l.number(it.factor);
                    any = true;
                }
                if (any) {
                    // Neighbours with equal numbers share one bracket: Lf1 and Lf2 with
                    // coefficient 1.35 and Ew3 with 1.5, all with factor 1, give
                    // 1.35*(Lf1+Lf2)+1.5*Ew3.
                    if (next && next->factor == it.factor && next->coefficient == it.coefficient) {
                        l.put("*(");
                        inBracket = true;
                    } else
                        l.put("*");
                }
            }
            summandName(l, it);
            if (inBracket &&
                (!next || next->factor != it.factor || next->coefficient != it.coefficient)) {
                l.put(")");
                inBracket = false;
            }
        }
        }
        idx = it.next;
    }
    if (l.len <= size - 1) {
        buffer[l.len] = 0;
        return l.len;
    }
    // The text did not fit, so its last three places become dots: a buffer of 10 holds 6
    // characters and "...". The returned length is then that of the cut text.
    int n = size - 1;
    buffer[n] = 0;
    for (int i = n - 1; i >= 0 && i >= n - 3; --i)
        buffer[i] = '.';
    return n;
}

// Writes the text in lines of limited width, with contText at the start of each continuation line
// and no line end after the last. An empty text writes nothing, not even the lead, and counts as
// success. Text that does not fit the local buffer arrives here already cut.
int Print_ExtrInfo_Text(FILE *file, const ExtrInfo_Entry *entry, int options, const char *lead,
                        int firstWidth, const char *contText, int contWidth, char fill,
                        const char *const *names)
{
    char buf[1000];
    int len = Format_ExtrInfo_Text(buf, sizeof buf, entry, options, names);
    if (len < 0 || !file)
        return 0;
    if (len == 0)
        return 1;
    bool ok = true;
    auto write = [&](const char *s, size_t n) {
        if (n && std::fwrite(s, 1, n, file) != n)
            ok = false;
    };
    auto newLine = [&]() {
        write("\n", 1);
        if (contText)
            write(contText, std::strlen(contText));
    };
    if (lead)
        write(lead, std::strlen(lead));
    int width = firstWidth;
    // A first width of 0 or less means that the lead fills its line and the text starts on the
    // next.
    if (width <= 0) {
        if (contWidth <= 0)
            return ok ? 1 : 0;
        newLine();
        width = contWidth;
    }
    const char *rest = buf;
    while (int(std::strlen(rest)) > width) {
        int cut = -1;
        // The line breaks before a plus sign, which then opens the next line. With width 10,
        // 1.35*Lf1+1.5*Lf2 is cut at 8, and two fill characters pad the first line. Position 0 is
        // left out, since cutting there would never shorten the rest.
        for (int i = width - 1; i > 0; --i)
            if (rest[i] == '+') {
                cut = i;
                break;
            }
        if (cut > 0) {
            write(rest, size_t(cut));
            if (fill)
                for (int i = cut; i < width; ++i)
                    write(&fill, 1);
            rest += cut;
        } else {
            // Without a plus sign to break at, the text is cut hard at the width.
            write(rest, size_t(width));
            rest += width;
        }
        // Without a continuation width only one line is wanted, and the rest is dropped.
        if (contWidth <= 0)
            return ok ? 1 : 0;
        newLine();
        width = contWidth;
    }
    write(rest, std::strlen(rest));
    return ok ? 1 : 0;
}
