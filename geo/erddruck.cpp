// The earth-pressure problem record; see erddruck.h.
#include "geo/erddruck.h"

#include "mutools/mutra.h"

#include <cstring>

namespace {

// Sets up, copies and releases the earth-pressure record and its three arrays, running the
// caller's optional callbacks at each stage. Init_Erddruck allocates the arrays through newEntries
// and stores the callback table in the record, from which Free_Erddruck_Count later takes the
// release slots. Copy_Erddruck joins both: it releases the target, initialises it with the
// source's counts and table, then copies entry by entry. A record must therefore be initialised or
// zeroed before it is released or copied onto. In slotOf a null table and an empty slot both mean
// no callback; group and slot index the table unchecked, so they must come from the enums.
ERDDRUCK_CALLBACK slotOf(const ERDDRUCK_CALLBACKS *table, int group, int slot)
{
    return table != nullptr ? table->slot[group][slot] : nullptr;
}

// Zeroing first gives every field not named below its default of 0, the user int included, so it
// has to precede the assignments.
void loadDefaults(ERDDRUCK_LAST *e)
{
    std::memset(e, 0, sizeof *e);
    e->auxDouble1 = e->auxDouble2 = e->auxDouble3 = -1.0;
    e->auxDouble4 = 45.0;
    e->auxInt4 = 1;
    e->auxInt5 = -1;
}

void entryDefaults(ERDDRUCK_EINTRAG *e)
{
    std::memset(e, 0, sizeof *e);
    e->auxDouble4 = 25.0;
}

void layerDefaults(ERDDRUCK_SCHICHT *l)
{
    std::memset(l, 0, sizeof *l);
    l->auxDouble1 = 30.0;
    l->auxDouble2 = 20.0;
    l->auxDouble3 = 10.0;
    l->auxDouble5 = -1.0;
    // The division is done in double and gives 0.666...; written as 2 / 3 it would be an integer
    // division and give 0.
    l->auxDouble6 = l->auxDouble7 = 2.0 / 3.0;
    l->auxDouble8 = 99.0;
    l->auxDouble11 = -1.0;
    l->auxDouble12 = 0.5;
    l->auxDouble13 = -1.0;
    l->auxInt2 = 1;
}

// Count entries of T, each with its defaults and the group's init slot. When the table is given
// but the slot is empty, every entry keeps the plain defaults (user int 0).
template <class T>
T *newEntries(int count, void (*defaults)(T *), ERDDRUCK_CALLBACK init)
{
    if (count <= 0)
        return nullptr;
    // The new memory is treated as raw: no entry may be used before its defaults have run.
    auto *entries = static_cast<T *>(Safe_Realloc(nullptr, sizeof(T) * count, 1));
    for (int i = 0; i < count; ++i) {
        // Defaults come before the slot, so the callback finds a complete entry and may change any
        // value. Its answer is ignored here, as the entry's place in the array is fixed.
        defaults(&entries[i]);
        if (init != nullptr)
            init(&entries[i], nullptr);
    }
    return entries;
}

template <class T>
void releaseEntries(T **entries, int count, ERDDRUCK_CALLBACK release)
{
    // The slots run while the entries still exist. A record released earlier keeps its count with
    // a null array, so the array is tested and not the count.
    if (*entries != nullptr && release != nullptr)
        for (int i = 0; i < count; ++i)
            release(&(*entries)[i], nullptr);
    Safe_Free(entries);
}

}  // namespace

ERDDRUCK_CALLBACKS *Clear_Erddruck_Callbacks(ERDDRUCK_CALLBACKS *table)
{
    // A fresh table needs this before single slots are set, because slotOf takes any non-null slot
    // as a function to call.
    for (auto &group : table->slot)
        for (ERDDRUCK_CALLBACK &slot : group)
            slot = nullptr;
    return table;
}

int Init_Erddruck_Load(ERDDRUCK_LAST *entry, ERDDRUCK_CALLBACKS *callbacks)
{
    loadDefaults(entry);
    if (ERDDRUCK_CALLBACK init = slotOf(callbacks, ERDDRUCK_GROUP_LOAD, ERDDRUCK_SLOT_INIT))
        init(entry, nullptr);
    return 0;
}

int Init_Erddruck_Entry(ERDDRUCK_EINTRAG *entry, ERDDRUCK_CALLBACKS *callbacks)
{
    entryDefaults(entry);
    if (ERDDRUCK_CALLBACK init = slotOf(callbacks, ERDDRUCK_GROUP_ENTRY, ERDDRUCK_SLOT_INIT))
        init(entry, nullptr);
    return 0;
}

ERDDRUCK_SCHICHT *Init_Erddruck_Layer(ERDDRUCK_SCHICHT *layer, ERDDRUCK_CALLBACKS *callbacks)
{
    layerDefaults(layer);
    // The slot's answer is handed on unchecked, so an init slot for layers has to answer a usable
    // layer pointer, normally the one it was given.
    if (ERDDRUCK_CALLBACK init = slotOf(callbacks, ERDDRUCK_GROUP_LAYER, ERDDRUCK_SLOT_INIT))
        return static_cast<ERDDRUCK_SCHICHT *>(init(layer, nullptr));
    return layer;
}

void Init_Erddruck(ERDDRUCK *r, int loadCount, int entryCount, int layerCount,
                   ERDDRUCK_CALLBACKS *callbacks)
{
    // Array pointers already in the record are overwritten and not released; a record in use must
    // go through Free_Erddruck first.
    std::memset(r, 0, sizeof *r);
    // Counts are kept as given. With -2 the record holds -2 and a null array, and loops up to the
    // count simply do not run.
    r->loadCount = loadCount;
    r->entryCount = entryCount;
    r->layerCount = layerCount;
    r->loads = newEntries(loadCount, loadDefaults,
                          slotOf(callbacks, ERDDRUCK_GROUP_LOAD, ERDDRUCK_SLOT_INIT));
    r->entries = newEntries(entryCount, entryDefaults,
                            slotOf(callbacks, ERDDRUCK_GROUP_ENTRY, ERDDRUCK_SLOT_INIT));
    r->layers = newEntries(layerCount, layerDefaults,
                           slotOf(callbacks, ERDDRUCK_GROUP_LAYER, ERDDRUCK_SLOT_INIT));
    r->auxDouble2 = 19.0;
    r->topLevel = 0.0;
    // A depth, like topLevel: with the defaults the water lies 100 m below the top of the first
    // layer.
    r->waterLevel = 100.0;
    r->activeShare = 1.0;
    r->auxInt4 = 1;
    r->auxDouble4 = r->auxDouble5 = 1.0;
    r->auxDouble6 = -1.0;
    r->auxDouble10 = 1.0;
    r->auxDouble11 = 30.0;
    r->auxInt7 = 2;
    r->auxInt8 = 1;
    r->user = 0;
    // The record slot runs after all entries are ready, but before the table is stored:
    // r->callbacks is still null during this call, and whatever the slot puts there is
    // overwritten.
    if (ERDDRUCK_CALLBACK init = slotOf(callbacks, ERDDRUCK_GROUP_RECORD, ERDDRUCK_SLOT_INIT))
        init(r, nullptr);
    r->callbacks = callbacks;
}

void Free_Erddruck_Count(ERDDRUCK *r, int layerCount)
{
    if (r == nullptr)
        return;
    const ERDDRUCK_CALLBACKS *table = r->callbacks;
    releaseEntries(&r->loads, r->loadCount,
                   slotOf(table, ERDDRUCK_GROUP_LOAD, ERDDRUCK_SLOT_RELEASE));
    releaseEntries(&r->entries, r->entryCount,
                   slotOf(table, ERDDRUCK_GROUP_ENTRY, ERDDRUCK_SLOT_RELEASE));
    if (r->layers != nullptr) {
        const ERDDRUCK_CALLBACK release =
            slotOf(table, ERDDRUCK_GROUP_LAYER, ERDDRUCK_SLOT_RELEASE);
        // The smaller count wins: 5 asked for with 3 layers held gives 3. With 2 of 3, the third
        // layer's memory is freed below without its release slot being called.
        const int n = layerCount < r->layerCount ? layerCount : r->layerCount;
        for (int i = 0; i < n; ++i) {
            if (release != nullptr)
                release(&r->layers[i], nullptr);
            r->layers[i].user = 0;
        }
    }
    Safe_Free(&r->layers);
    // Runs last, when the arrays are already gone, so this slot must not reach for entries. With a
    // slot set, the record's user int is left to it.
    if (ERDDRUCK_CALLBACK release = slotOf(table, ERDDRUCK_GROUP_RECORD, ERDDRUCK_SLOT_RELEASE))
        release(r, nullptr);
    else
        r->user = 0;
}

void Free_Erddruck(ERDDRUCK *r)
{
    // The null test is needed here as well, since r->layerCount is read before the call.
    if (r != nullptr)
        Free_Erddruck_Count(r, r->layerCount);
}

namespace {

// The copy of one entry: every field but the user int, then the group's copy slot or user 0.
template <class T>
void *copyEntry(T *target, const T *source, ERDDRUCK_CALLBACK copy)
{
    // The assignment would overwrite the target's own user int, so it is saved and put back. With
    // target 7 and source 3 the copy slot still finds 7 in the target and can read 3 from the
    // source; without a slot the target ends with 0.
    const int user = target->user;
    *target = *source;
    target->user = user;
    if (copy != nullptr)
        return copy(target, source);
    target->user = 0;
    return target;
}

}  // namespace

ERDDRUCK_SCHICHT *Copy_Erddruck_Layer(ERDDRUCK_SCHICHT *target, const ERDDRUCK_SCHICHT *source,
                                      ERDDRUCK_CALLBACKS *callbacks)
{
    return static_cast<ERDDRUCK_SCHICHT *>(
        copyEntry(target, source, slotOf(callbacks, ERDDRUCK_GROUP_LAYER, ERDDRUCK_SLOT_COPY)));
}

int Free_Erddruck_Layer(ERDDRUCK_SCHICHT *layer, ERDDRUCK_CALLBACKS *callbacks)
{
    if (ERDDRUCK_CALLBACK release = slotOf(callbacks, ERDDRUCK_GROUP_LAYER, ERDDRUCK_SLOT_RELEASE))
        release(layer, nullptr);
    layer->user = 0;
    return 0;
}

ERDDRUCK_RAUM *Init_Erddruck_Raum(ERDDRUCK_RAUM *r, ERDDRUCK_CALLBACKS *callbacks)
{
    std::memset(r, 0, sizeof *r);
    r->auxDouble2 = 10.0;
    r->auxDouble4 = -1.0;
    r->perElementSwitch = -1.0;
    r->spacingPart1 = -1.0;
    r->spacingPart2 = -1.0;
    if (ERDDRUCK_CALLBACK init = slotOf(callbacks, ERDDRUCK_GROUP_RAUM, ERDDRUCK_SLOT_INIT))
        return static_cast<ERDDRUCK_RAUM *>(init(r, nullptr));
    return r;
}

ERDDRUCK_RAUM *Copy_Erddruck_Raum(ERDDRUCK_RAUM *target, const ERDDRUCK_RAUM *source,
                                  ERDDRUCK_CALLBACKS *callbacks)
{
    return static_cast<ERDDRUCK_RAUM *>(
        copyEntry(target, source, slotOf(callbacks, ERDDRUCK_GROUP_RAUM, ERDDRUCK_SLOT_COPY)));
}

int Free_Erddruck_Raum(ERDDRUCK_RAUM *r, ERDDRUCK_CALLBACKS *callbacks)
{
    if (ERDDRUCK_CALLBACK release = slotOf(callbacks, ERDDRUCK_GROUP_RAUM, ERDDRUCK_SLOT_RELEASE))
        release(r, nullptr);
    return 0;
}

void Copy_Erddruck(ERDDRUCK *target, const ERDDRUCK *source)
{
    // Without the identity test, a copy onto itself would release the arrays it is about to read.
    if (target == nullptr || source == nullptr || target == source)
        return;
    ERDDRUCK_CALLBACKS *table = source->callbacks;
    // A released source keeps its counts without arrays: those arrays are copied as empty.
    const int loadCount = source->loads != nullptr ? source->loadCount : 0;
    const int entryCount = source->entries != nullptr ? source->entryCount : 0;
    const int layerCount = source->layers != nullptr ? source->layerCount : 0;
    // Uses the target's old table for the release slots; the next call replaces it with the
    // source's table.
    Free_Erddruck_Count(target, target->layerCount);
    Init_Erddruck(target, loadCount, entryCount, layerCount, table);

    // Scalars are copied one by one because assigning the whole struct would replace the target's
    // new array pointers with the source's. A field added to ERDDRUCK needs its own line here.
    target->auxInt1 = source->auxInt1;
    for (int i = 0; i < loadCount; ++i)
        copyEntry(&target->loads[i], &source->loads[i],
                  slotOf(table, ERDDRUCK_GROUP_LOAD, ERDDRUCK_SLOT_COPY));
    target->auxInt2 = source->auxInt2;
    target->auxDouble1 = source->auxDouble1;
    target->auxDouble2 = source->auxDouble2;
    for (int i = 0; i < entryCount; ++i)
        copyEntry(&target->entries[i], &source->entries[i],
                  slotOf(table, ERDDRUCK_GROUP_ENTRY, ERDDRUCK_SLOT_COPY));
    for (int i = 0; i < layerCount; ++i)
        Copy_Erddruck_Layer(&target->layers[i], &source->layers[i], table);

    target->topLevel = source->topLevel;
    target->auxDouble3 = source->auxDouble3;
    target->waterLevel = source->waterLevel;
    target->auxInt3 = source->auxInt3;
    target->activeShare = source->activeShare;
    target->auxInt4 = source->auxInt4;
    target->auxDouble4 = source->auxDouble4;
    target->auxDouble5 = source->auxDouble5;
    target->auxDouble6 = source->auxDouble6;
    target->auxDouble7 = source->auxDouble7;
    target->auxDouble8 = source->auxDouble8;
    target->auxDouble9 = source->auxDouble9;
    target->auxDouble10 = source->auxDouble10;
    target->auxDouble11 = source->auxDouble11;
    target->auxInt5 = source->auxInt5;
    target->auxInt6 = source->auxInt6;
    target->auxInt7 = source->auxInt7;
    target->auxInt8 = source->auxInt8;

    target->callbacks = table;
    // The record's copy slot comes last and sees a fully copied target, whose user int is still
    // what the init slot left.
    if (ERDDRUCK_CALLBACK copy = slotOf(table, ERDDRUCK_GROUP_RECORD, ERDDRUCK_SLOT_COPY))
        copy(target, source);
    else
        target->user = 0;
}
