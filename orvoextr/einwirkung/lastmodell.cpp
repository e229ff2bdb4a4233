// The design-check model: records, lists, rows, iteration, counts, reference removal and the
// small callbacks of the exchange readers. See lastmodell.h.
#include "orvoextr/einwirkung/lastmodell.h"

#include "orvoextr/einwirkung/chkexchange.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lkomliste.h"
#include "orvoextr/einwirkung/lkomregel.h"

#include "kvtlib/kvtmem.h"
#include "nad/nadhooks.h"
#include "platform/orvowin/px/pxgraf.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace {

// Passed with __LINE__ to the KVT memory calls below as the place of the allocation or release.
const char SRC[] = "lastmodell.cpp";

// Every record starts as all zero bytes. The Free_ functions depend on this: a constructor that
// fails halfway hands its record to them, and the pointers not yet set are then null instead of
// garbage.
template <class T>
T *allocZeroed()
{
    return static_cast<T *>(KVTCalloc(SRC, __LINE__, "null", 1, sizeof(T)));
}

void release(void *block)
{
    KVTFree(SRC, __LINE__, "null", block);
}

// ---- Factories --------------------------------------------------------------------------------

const Type_Ops nachweisGruppeOps = {
    100, Create_NachweisGruppeData_Ops, Free_NachweisGruppeData_Ops,
    Read_NachweisGruppeData_Ops, Write_NachweisGruppeData_Ops, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

// Type operations of a check's data. Only the first four functions are set; the callers in this
// module test each pointer before the call, so an absent one means "nothing to do". The read and
// write entries must stay a pair for the same layout that Create_NachweisData_Ops builds.
const Type_Ops nachweisOps = {
    0, Create_NachweisData_Ops, Free_NachweisData_Ops, Read_NachweisData, Write_NachweisData,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

// The entries follow the order of the FACTORY_ slot numbers that the constructors pass to
// Nachweis_Factory_Ops; moving one would give a record the operations of another kind.
const Factory_Table defaultCheckFactories = {{Default_NachweisGruppe_Factory,
                                              Default_Nachweis_Factory,
                                              Default_LastkollektivGruppe_Factory, nullptr}};

// The one shared state behind the reading table, the writing map and the settable factories. All
// accessors below work on it, so a change made through one of them affects every check, check
// group and collective group created afterwards, until it is set back or
// Reset_Nachweis_Module_State runs.
Factory_Side checkSide = {&defaultCheckFactories, CHECK_FACTORIES, &defaultCheckFactories,
                          nullptr, defaultCheckFactories};

// The module's check-type lookup hook: none is installed in this system.
Nachweistyp_Lookup typeLookupHook = nullptr;

// Own copy of the name given to Init_Nachweis_Def_Name; null until the first successful call.
const char *defName = nullptr;

// ---- Shared pieces of the records -------------------------------------------------------------

// Head, parameters and rows sit at the same place in Extremierung and Lastkollektiv.
struct RowRecord {
    // These three members must keep the order and types of the beginnings of Extremierung and
    // Lastkollektiv. Records of both types are reached through reinterpret_cast and from const
    // void *, so the compiler reports no mismatch when one of them changes.
    KVTExportHead head;
    KVTParam param;
    PTRARR *zeilen;
};

const RowRecord *rowsOf(const void *record)
{
    return static_cast<const RowRecord *>(record);
}

// Sets up head, parameters (10, 10, 0) and the row list of a new extremization or collective.
bool initRowRecord(RowRecord *r, unsigned int flags, int number, int id, const char *name)
{
    // Head and parameters are initialised before anything that can fail, since the caller answers
    // false by running the record's Free_ function, which goes through both. This function itself
    // releases nothing on failure.
    Loadcase_Init_KVTExportHead(&r->head);
    Loadcase_Init_KVTParam(&r->param);
    r->zeilen = Create_PtrArr(0);
    return r->zeilen && Loadcase_Resize_KVTParam(&r->param, 10, 10, 0)
           && Loadcase_Set_KVTExportHead(flags, number, id, name, &r->head);
}

void freeRows(PTRARR *rows)
{
    // The rows are only read out, not taken out, because the list itself goes right after. No
    // other code may use the list between the two steps.
    for (int i = Get_PtrArr_Count(rows) - 1; i >= 0; --i)
        release(Get_PtrArr_Item(rows, i));
    Free_PtrArr(rows);
}

// Releases what initRowRecord set up, but not the record itself; the caller still has to release
// that block, and an extremization's sub-list before it.
void freeRowRecord(RowRecord *r)
{
    freeRows(r->zeilen);
    Loadcase_Free_KVTParam(&r->param);
    Loadcase_Free_KVTExportHead(&r->head);
}

// Removes and frees every row naming target, from the last to the first.
int deleteRowsOf(PTRARR *rows, const void *target)
{
    // Rows of collectives come through here too, read as ExtremierungsZeile. That works because
    // both row types begin with kind and target; a new member before target in only one of them
    // would break the comparison.
    int removed = 0;
    // Going backwards keeps the indices still to be visited valid when a removal closes the gap.
    // With rows naming A, B, A and target A, index 2 goes first, then index 0, and the answer is
    // 2.
    for (int i = Get_PtrArr_Count(rows) - 1; i >= 0; --i) {
        const ExtremierungsZeile *row =
            static_cast<const ExtremierungsZeile *>(Get_PtrArr_Item(rows, i));
        if (row && row->target == target) {
            release(Remove_PtrArr_Item(rows, i));
            ++removed;
        }
    }
    return removed;
}

// Appends and confirms by reading the slot back.
bool append(PTRARR *list, void *item)
{
    return list && Add_List_Obj(list, item);
}

// Removes and frees the first occurrence of item in the list.
int deleteFirst(PTRARR *list, void *item, void (*freeItem)(void *))
{
    // Compares addresses, not contents. When the item is not in the list nothing is freed and the
    // answer is 0, so the caller still has a valid record; after 1 the pointer is dead.
    for (int i = 0; i < Get_PtrArr_Count(list); ++i)
        if (Get_PtrArr_Item(list, i) == item) {
            freeItem(Remove_PtrArr_Item(list, i));
            return 1;
        }
    return 0;
}

// This and the next three functions adapt the typed release functions to the void (*)(void *) that
// deleteFirst takes. Casting the function pointers instead would be undefined behaviour when they
// are called.
void freeExtremierungVoid(void *e)
{
    Free_Extremierung(static_cast<Extremierung *>(e));
}

void freeLastkollektivVoid(void *k)
{
    Free_Lastkollektiv(static_cast<Lastkollektiv *>(k));
}

void freeGruppeVoid(void *g)
{
    Free_LastkollektivGruppe(static_cast<LastkollektivGruppe *>(g));
}

void freeRowVoid(void *row)
{
    release(row);
}

// Rows of an extremization and all its sub-extremizations at every depth. Nested
// sub-extremizations are read from files to any depth, so every level can name the target.
void deleteRowsEverywhere(Extremierung *e, const void *target)
{
    // A null e counts no sub-extremizations, so the recursion needs its null test only before the
    // access to e->zeilen. The sub-extremizations themselves stay, even when they lose their last
    // row.
    for (int i = 0; i < Count_Extremierung_Unterextremierungen(e); ++i)
        deleteRowsEverywhere(Get_Extremierung_Unterextremierung(e, i), target);
    if (e)
        deleteRowsOf(e->zeilen, target);
}

}  // namespace

// ---- Factories --------------------------------------------------------------------------------

const Type_Ops *Default_NachweisGruppe_Factory(int)
{
    // The type index is ignored: check groups of every type share one set of operations, and the
    // same holds for checks below. Only collective groups choose their operations by index.
    return Get_NachweisGruppe_Ops();
}

const Type_Ops *Default_Nachweis_Factory(int)
{
    return Get_Nachweis_Ops();
}

const Type_Ops *Default_LastkollektivGruppe_Factory(int typeIndex)
{
    return Get_LastkollektivGruppe_Ops(typeIndex);
}

const Factory_Table *Default_Nachweis_Factories(void)
{
    return &defaultCheckFactories;
}

const Factory_Table *Get_Nachweis_Reading_Table(void)
{
    return checkSide.reading;
}

const Factory_Table *Set_Nachweis_Reading_Table(const Factory_Table *table)
{
    // The answer lets a caller install a table for one reading pass and put the old one back. Only
    // the pointer is kept, so the table must live as long as it is installed. The writing map
    // below works in the same way.
    const Factory_Table *previous = checkSide.reading;
    checkSide.reading = table;
    return previous;
}

const Type_Ops *Nachweis_Factory_Ops(int slot, int typeIndex)
{
    return Factory_Side_Ops(&checkSide, slot, typeIndex);
}

const Factory_Table *Get_Nachweis_Writing_Map(void)
{
    return checkSide.writing;
}

const Factory_Table *Set_Nachweis_Writing_Map(const Factory_Table *map)
{
    const Factory_Table *previous = checkSide.writing;
    checkSide.writing = map;
    return previous;
}

const Type_Ops *Nachweis_Write_Ops(int slot, const Type_Ops *own)
{
    return Factory_Side_Write_Ops(&checkSide, slot, own);
}

void Get_Nachweis_Factories(Factory_Table *out)
{
    if (out)
        *out = checkSide.settable;
}

void Set_Nachweis_Factories(const Factory_Table *table)
{
    // Copies the table, unlike the reading table and writing map, so the caller's may go out of
    // scope. Null brings back the defaults. Records that already exist keep the operations they
    // were created with.
    checkSide.settable = table ? *table : defaultCheckFactories;
}

void Reset_Nachweis_Module_State(void)
{
    Reset_Factory_Side(&checkSide);
}

const Type_Ops *Get_NachweisGruppe_Ops(void)
{
    return &nachweisGruppeOps;
}

const Type_Ops *Get_Nachweis_Ops(void)
{
    return &nachweisOps;
}

// ---- Creation and release ---------------------------------------------------------------------

NachweisGruppe *Create_NachweisGruppe(unsigned int flags, int number, int id, const char *name,
                                      int typ, void *data)
{
    NachweisGruppe *g = allocZeroed<NachweisGruppe>();
    if (g == nullptr)
        return nullptr;
    Loadcase_Init_KVTExportHead(&g->head);
    // Type, operations and data are in place before the first step that can fail.
    // Free_NachweisGruppe can then release a data block given by the caller through the right
    // operations, so after such a failure the caller must not free it again.
    g->typ = typ;
    g->ops = Nachweis_Factory_Ops(FACTORY_NACHWEISGRUPPE, typ);
    g->data = data;
    g->nachweise = Create_PtrArr(0);
    if (g->nachweise == nullptr || !Loadcase_Set_KVTExportHead(flags, number, id, name, &g->head)) {
        Free_NachweisGruppe(g);
        return nullptr;
    }
    // Data given by the caller wins; otherwise the operations build it, and a null answer from
    // them fails the whole construction. Operations without a create function leave data null,
    // which is a valid group.
    if (g->data == nullptr && g->ops && g->ops->create) {
        g->data = g->ops->create(g);
        if (g->data == nullptr) {
            Free_NachweisGruppe(g);
            return nullptr;
        }
    }
    return g;
}

NachweisGruppe *Create_NachweisGruppe_Empty(void)
{
    return Create_NachweisGruppe(0, 0, 0, nullptr, 0, nullptr);
}

void Free_NachweisGruppe(NachweisGruppe *g)
{
    if (g == nullptr)
        return;
    // The checks are owned by the group and go first, each with its extremizations, collectives
    // and collective groups.
    for (int i = Get_PtrArr_Count(g->nachweise) - 1; i >= 0; --i)
        Free_Nachweis(static_cast<Nachweis *>(Remove_PtrArr_Item(g->nachweise, i)));
    Free_PtrArr(g->nachweise);
    // The data must be freed by the same operations that made it, so ops may not be exchanged on a
    // group that still holds data.
    if (g->data && g->ops && g->ops->free)
        g->ops->free(g->data, g->ops);
    Loadcase_Free_KVTExportHead(&g->head);
    release(g);
}

Nachweis *Create_Nachweis(unsigned int flags, int number, int id, const char *name, int typ,
                          void *data)
{
    Nachweis *n = allocZeroed<Nachweis>();
    if (n == nullptr)
        return nullptr;
    Loadcase_Init_KVTExportHead(&n->head);
    // The type must be set before ops->create runs further down: Create_NachweisData_Ops reads
    // n->typ from the half-built check to choose the descriptor.
    n->typ = typ;
    n->data = data;
    n->extremierungen = Create_PtrArr(0);
    n->lastkollektive = Create_PtrArr(0);
    n->gruppen = Create_PtrArr(0);
    n->ops = Nachweis_Factory_Ops(FACTORY_NACHWEIS, typ);
    // NACHWEIS_IM_SPEICHER is added to whatever flags the caller passes, so head.type of a new
    // check can differ from the argument. The three lists are tested first, and one failure sends
    // everything to Free_Nachweis.
    bool ok = n->extremierungen && n->lastkollektive && n->gruppen
              && Loadcase_Set_KVTExportHead(flags | NACHWEIS_IM_SPEICHER, number, id, name,
                                            &n->head);
    if (ok && n->data == nullptr && n->ops && n->ops->create) {
        n->data = n->ops->create(n);
        ok = n->data != nullptr;
    }
    if (!ok) {
        Free_Nachweis(n);
        return nullptr;
    }
    return n;
}

void Clear_Nachweis(Nachweis *n)
{
    // Empties the three lists but keeps the lists themselves, the head and the type data, so the
    // check can be filled again afterwards. Pointers to its extremizations, collectives and groups
    // held elsewhere are dead after this call.
    if (n == nullptr)
        return;
    for (int i = Get_PtrArr_Count(n->extremierungen) - 1; i >= 0; --i)
        Free_Extremierung(static_cast<Extremierung *>(Remove_PtrArr_Item(n->extremierungen, i)));
    for (int i = Get_PtrArr_Count(n->lastkollektive) - 1; i >= 0; --i)
        Free_Lastkollektiv(static_cast<Lastkollektiv *>(Remove_PtrArr_Item(n->lastkollektive, i)));
    for (int i = Get_PtrArr_Count(n->gruppen) - 1; i >= 0; --i)
        Free_LastkollektivGruppe(
            static_cast<LastkollektivGruppe *>(Remove_PtrArr_Item(n->gruppen, i)));
}

void Free_Nachweis(Nachweis *n)
{
    if (n == nullptr)
        return;
    // Contents before containers: Clear_Nachweis still reads the three lists, so they can only be
    // freed after it.
    Clear_Nachweis(n);
    Free_PtrArr(n->extremierungen);
    Free_PtrArr(n->lastkollektive);
    Free_PtrArr(n->gruppen);
    if (n->data && n->ops && n->ops->free)
        n->ops->free(n->data, n->ops);
    Loadcase_Free_KVTExportHead(&n->head);
    release(n);
}

Extremierung *Create_Extremierung(unsigned int flags, int number, int id, const char *name)
{
    Extremierung *e = allocZeroed<Extremierung>();
    if (e == nullptr)
        return nullptr;
    // The sub-list is created first but tested last. initRowRecord must run in every case, even
    // when this allocation failed, because Free_Extremierung relies on an initialised head and
    // parameter block.
    e->unter = Create_PtrArr(0);
    if (!initRowRecord(reinterpret_cast<RowRecord *>(e), flags, number, id, name)
        || e->unter == nullptr) {
        Free_Extremierung(e);
        return nullptr;
    }
    return e;
}

void Free_Extremierung(Extremierung *e)
{
    if (e == nullptr)
        return;
    // Recursion releases the whole tree below e. It does not take e out of its parent's or check's
    // list, so a listed extremization has to go through the Delete_ functions, which remove it
    // first.
    for (int i = Get_PtrArr_Count(e->unter) - 1; i >= 0; --i)
        Free_Extremierung(static_cast<Extremierung *>(Get_PtrArr_Item(e->unter, i)));
    Free_PtrArr(e->unter);
    freeRowRecord(reinterpret_cast<RowRecord *>(e));
    release(e);
}

Lastkollektiv *Create_Lastkollektiv(unsigned int flags, int number, int id, const char *name)
{
    Lastkollektiv *k = allocZeroed<Lastkollektiv>();
    if (k == nullptr)
        return nullptr;
    if (!initRowRecord(reinterpret_cast<RowRecord *>(k), flags, number, id, name)) {
        Free_Lastkollektiv(k);
        return nullptr;
    }
    return k;
}

void Free_Lastkollektiv(Lastkollektiv *k)
{
    if (k == nullptr)
        return;
    freeRowRecord(reinterpret_cast<RowRecord *>(k));
    release(k);
}

Lastkollektiv *Copy_Lastkollektiv(const Lastkollektiv *k)
{
    if (k == nullptr)
        return nullptr;
    Lastkollektiv *c = Create_Lastkollektiv(k->head.type, k->head.number, k->head.ID, k->head.name);
    if (c == nullptr)
        return nullptr;
    // The copy gets its own parameters and rows, but the rows name the same targets as the
    // original. A missing row or a row without target makes the copy fail as a whole, and what was
    // built so far is freed.
    bool ok = Loadcase_Copy_KVTParam(&c->param, &k->param);
    for (int i = 0; ok && i < Count_Lastkollektiv_Zeilen(k); ++i) {
        const LastkollektivZeile *row = Get_Lastkollektiv_Zeile(k, i);
        ok = row && row->target
             && Add_Lastkollektiv_Zeile(c, row->kind, row->target, row->f1, row->f2);
    }
    if (!ok) {
        Free_Lastkollektiv(c);
        return nullptr;
    }
    // Check and group are taken over as plain references only. The copy is in neither one's list,
    // so the caller owns it and must add it or free it.
    c->owner = k->owner;
    c->gruppe = k->gruppe;
    return c;
}

LastkollektivGruppe *Create_LastkollektivGruppe(unsigned int flags, int number, int id,
                                                const char *name, int genTyp, void *data)
{
    LastkollektivGruppe *g = allocZeroed<LastkollektivGruppe>();
    if (g == nullptr)
        return nullptr;
    Loadcase_Init_KVTExportHead(&g->head);
    g->genTyp = genTyp;
    g->data = data;
    g->ops = Nachweis_Factory_Ops(FACTORY_LASTKOLLEKTIVGRUPPE, genTyp);
    bool ok = Loadcase_Set_KVTExportHead(flags, number, id, name, &g->head);
    // Each group owns one extremization that carries the same number, id and name and is marked
    // with EXTR_GRUPPE. It exists before ops->create is called, so a create function may already
    // use it. Later changes to the group's head do not reach it by themselves.
    if (ok) {
        g->extremierung = Create_Extremierung(EXTR_GRUPPE, number, id, name);
        ok = g->extremierung != nullptr;
    }
    if (ok && g->data == nullptr && g->ops && g->ops->create) {
        g->data = g->ops->create(g);
        ok = g->data != nullptr;
    }
    if (!ok) {
        Free_LastkollektivGruppe(g);
        return nullptr;
    }
    return g;
}

void Set_LastkollektivGruppe_Owner(LastkollektivGruppe *g, Nachweis *check)
{
    if (g == nullptr)
        return;
    // The built-in extremization must point to the same check as its group, as
    // Get_Extremierung_LastkollektivGruppe finds the way back over e->owner. Setting g->owner
    // directly would leave that lookup without a result.
    g->owner = check;
    if (g->extremierung)
        g->extremierung->owner = check;
}

LastkollektivGruppe *Get_Extremierung_LastkollektivGruppe(const Extremierung *e)
{
    // The flag test spares ordinary extremizations the search. The extremization holds no pointer
    // to its group, so the groups of its check are compared by address; without an owner there is
    // nothing to search and the answer is null.
    if (e == nullptr || (e->head.type & EXTR_GRUPPE) == 0)
        return nullptr;
    for (int i = 0; i < Count_Nachweis_LastkollektivGruppen(e->owner); ++i) {
        LastkollektivGruppe *g = Get_Nachweis_LastkollektivGruppe(e->owner, i);
        if (g && g->extremierung == e)
            return g;
    }
    return nullptr;
}

void Free_LastkollektivGruppe(LastkollektivGruppe *g)
{
    if (g == nullptr)
        return;
    // The type data goes first, while the group's head and extremization still exist.
    if (g->data && g->ops && g->ops->free)
        g->ops->free(g->data, g->ops);
    Free_Extremierung(g->extremierung);
    Loadcase_Free_KVTExportHead(&g->head);
    // The rule text is released with std::free, not with the KVT call used for the other blocks,
    // so whoever sets it must allocate it with malloc or a function that matches it.
    std::free(g->ruleText);
    release(g);
}

void Replace_LastkollektivGruppe_Ops(LastkollektivGruppe *g, const Type_Ops *ops)
{
    if (g == nullptr)
        return;
    // The old data is freed with the old operations before the new ones are set; the other order
    // would hand the block to a function that does not know its layout. The group is left without
    // data, and the new create function is not called here.
    if (g->data && g->ops && g->ops->free)
        g->ops->free(g->data, g->ops);
    g->data = nullptr;
    g->ops = ops;
}

NachweisData *Create_NachweisData(int typ, int nDoubles, int nInts, Nachweistyp_Lookup lookup)
{
    NachweisData *d = allocZeroed<NachweisData>();
    if (d == nullptr)
        return nullptr;
    int objects = 0;
    d->typ = typ;
    // Without a lookup, or when it does not know the type, there is no descriptor and the object
    // count is forced to 0. The same happens to a negative count, so nAuswahl is never below 0.
    d->descriptor = lookup ? lookup(typ, &objects) : nullptr;
    if (d->descriptor == nullptr || objects < 0)
        objects = 0;
    d->nDoubles = nDoubles > 0 ? nDoubles : 0;
    d->nInts = nInts > 0 ? nInts : 0;
    d->nAuswahl = objects;
    // One block holds all three arrays. With 10 doubles, 10 integers and 3 objects, and the usual
    // sizes of 8 and 4 bytes, that is 80 + 52 = 132 bytes: integers start at byte 80, the
    // selection at byte 120. The doubles come first so that they are aligned without padding.
    const size_t bytes = size_t(d->nDoubles) * sizeof(double)
                         + size_t(d->nInts + d->nAuswahl) * sizeof(int);
    if (bytes > 0) {
        char *block = static_cast<char *>(KVTCalloc(SRC, __LINE__, "null", 1, bytes));
        if (block == nullptr) {
            release(d);
            return nullptr;
        }
        d->doubles = reinterpret_cast<double *>(block);
        d->ints = reinterpret_cast<int *>(block + size_t(d->nDoubles) * sizeof(double));
        // The selection directly follows the integers and has no allocation of its own; it must
        // never be freed or resized separately. When all counts are 0 there is no block and the
        // three pointers stay null.
        d->auswahl = d->ints + d->nInts;
    }
    return d;
}

void Free_NachweisData(NachweisData *d)
{
    if (d == nullptr)
        return;
    // The doubles begin the block whenever there is one; otherwise the integers do.
    void *block = d->nDoubles > 0 ? static_cast<void *>(d->doubles)
                                  : static_cast<void *>(d->ints);
    release(block);
    release(d);
}

void *Create_NachweisData_Ops(void *check)
{
    const Nachweis *n = static_cast<const Nachweis *>(check);
    // With no lookup hook installed the selection is empty, so the data holds 10 doubles, 10
    // integers and the parameter tables added below.
    NachweisData *d = Create_NachweisData(n ? n->typ : 0, 10, 10, typeLookupHook);
    if (d == nullptr)
        return nullptr;
    d->tables = Create_Parameter_Tables();
    if (d->tables == nullptr) {
        Free_NachweisData(d);
        return nullptr;
    }
    return d;
}

void Free_NachweisData_Ops(void *data, const Type_Ops *)
{
    NachweisData *d = static_cast<NachweisData *>(data);
    if (d == nullptr)
        return;
    // The tables are allocated apart from the number block, and Free_NachweisData does not know
    // them, so they must be released before the record that points to them is gone.
    Free_Parameter_Tables(d->tables);
    Free_NachweisData(d);
}

// ---- Rows and sub-extremizations --------------------------------------------------------------

ExtremierungsZeile *Create_Extremierung_Zeile(Extremierung *e, int kind, void *target, double f1,
                                              double f2, double f3, double f4)
{
    // A row without a target is refused, as the target is what the removal functions search for.
    // The new row knows its extremization through the last member but is not in its list yet;
    // until it is added, the caller owns it.
    if (e == nullptr || target == nullptr)
        return nullptr;
    ExtremierungsZeile *row = allocZeroed<ExtremierungsZeile>();
    if (row)
        *row = {kind, target, f1, f2, f3, f4, e};
    return row;
}

LastkollektivZeile *Create_Lastkollektiv_Zeile(Lastkollektiv *k, int kind, void *target,
                                               double f1, double f2)
{
    if (k == nullptr || target == nullptr)
        return nullptr;
    LastkollektivZeile *row = allocZeroed<LastkollektivZeile>();
    if (row)
        *row = {kind, target, f1, f2, k};
    return row;
}

void Free_Extremierung_Zeile(ExtremierungsZeile *row)
{
    release(row);
}

void Free_Lastkollektiv_Zeile(LastkollektivZeile *row)
{
    release(row);
}

int Add_Extremierung_Zeile(Extremierung *e, int kind, void *target, double f1, double f2,
                           double f3, double f4)
{
    ExtremierungsZeile *row = Create_Extremierung_Zeile(e, kind, target, f1, f2, f3, f4);
    if (row == nullptr)
        return 0;
    // When the list does not take the row, it is released at once, so 0 means that nothing was
    // added and nothing is left over.
    if (!append(e->zeilen, row)) {
        release(row);
        return 0;
    }
    return 1;
}

int Add_Lastkollektiv_Zeile(Lastkollektiv *k, int kind, void *target, double f1, double f2)
{
    LastkollektivZeile *row = Create_Lastkollektiv_Zeile(k, kind, target, f1, f2);
    if (row == nullptr)
        return 0;
    if (!append(k->zeilen, row)) {
        release(row);
        return 0;
    }
    return 1;
}

int Count_Extremierung_Zeilen(const void *record)
{
    // Takes extremizations and collectives alike, as rows sit at the same place in both. The
    // untyped pointer is not checked, so any other record passed here would be misread.
    return record ? Get_PtrArr_Count(rowsOf(record)->zeilen) : 0;
}

ExtremierungsZeile *Get_Extremierung_Zeile(const void *record, int index)
{
    return record ? static_cast<ExtremierungsZeile *>(
                        Get_PtrArr_Item(rowsOf(record)->zeilen, index))
                  : nullptr;
}

int Count_Lastkollektiv_Zeilen(const void *record)
{
    return Count_Extremierung_Zeilen(record);
}

LastkollektivZeile *Get_Lastkollektiv_Zeile(const void *record, int index)
{
    return record ? static_cast<LastkollektivZeile *>(
                        Get_PtrArr_Item(rowsOf(record)->zeilen, index))
                  : nullptr;
}

int Delete_Extremierung_Zeilen_Of(Extremierung *e, const void *target)
{
    return e ? deleteRowsOf(e->zeilen, target) : 0;
}

int Delete_Extremierung_Zeile(Extremierung *e, ExtremierungsZeile *row)
{
    return e ? deleteFirst(e->zeilen, row, freeRowVoid) : 0;
}

int Delete_Lastkollektiv_Zeilen_Of(Lastkollektiv *k, const void *target)
{
    return k ? deleteRowsOf(k->zeilen, target) : 0;
}

int Delete_Lastkollektiv_Zeile(Lastkollektiv *k, LastkollektivZeile *row)
{
    return k ? deleteFirst(k->zeilen, row, freeRowVoid) : 0;
}

int Add_Extremierung_Unterextremierung(Extremierung *e, Extremierung *sub)
{
    // Takes over sub in every case: on failure it is freed, also when e is null, so the caller may
    // not touch it after an answer of 0. This differs from the list functions, which leave a
    // refused record to the caller.
    if (e == nullptr || sub == nullptr || !append(e->unter, sub)) {
        Free_Extremierung(sub);
        return 0;
    }
    // Only the parent is set. The label and name functions follow this link upwards; sub->owner
    // stays what it was.
    sub->parent = e;
    return 1;
}

int Count_Extremierung_Unterextremierungen(const Extremierung *e)
{
    return e ? Get_PtrArr_Count(e->unter) : 0;
}

Extremierung *Get_Extremierung_Unterextremierung(const Extremierung *e, int index)
{
    return e ? static_cast<Extremierung *>(Get_PtrArr_Item(e->unter, index)) : nullptr;
}

int Delete_Extremierung_Unterextremierung(Extremierung *e, Extremierung *sub)
{
    // Looks among the direct sub-extremizations only; one that sits deeper has to be deleted
    // through its own parent.
    return e ? deleteFirst(e->unter, sub, freeExtremierungVoid) : 0;
}

char *Get_Extremierung_Label(char *buffer, int size, const Extremierung *e)
{
    if (buffer == nullptr || size < 1)
        return buffer;
    buffer[0] = '\0';
    if (e == nullptr)
        return buffer;
    // Ancestors from the outermost down: collect the chain first (bounded by the buffer, since
    // every level needs at least two characters).
    const Extremierung *chain[128];
    int depth = 0;
    // The chain runs from e outwards, so on nesting deeper than 128 levels the outermost numbers
    // are the ones left out.
    for (const Extremierung *x = e; x && depth < 128; x = x->parent)
        chain[depth++] = x;
    size_t used = 0;
    // Writes the chain backwards: for an extremization 1 inside 2 inside 3 the label becomes
    // "3/2/1". Stopping at size - 1 means that a buffer of size 1 just gets the empty string.
    for (int i = depth - 1; i >= 0 && used < size_t(size) - 1; --i) {
        int n = std::snprintf(buffer + used, size_t(size) - used, i > 0 ? "%d/" : "%d",
                              chain[i]->head.number);
        if (n < 0)
            break;
        // snprintf answers the length it would have needed, so used can pass the buffer size when
        // the text is cut. The loop condition then ends the loop before size - used could wrap
        // around. Number 1234 with size 4 leaves "123" and used at 4 or more.
        used += size_t(n);
    }
    return buffer;
}

char *Get_Extremierung_Name(char *buffer, int size, const Extremierung *e)
{
    if (buffer == nullptr || size < 1)
        return buffer;
    buffer[0] = '\0';
    if (e == nullptr)
        return buffer;
    const Extremierung *root = e;
    while (root->parent)
        root = root->parent;
    // An absent and an empty name are treated alike. The results are, for root number 3:
    // "Extremierung 3: Name" or "Extremierung 3" for the root itself, "Extremierung 3, Name" for a
    // named sub-extremization, and "Extremierung 3/2" for an unnamed one with number 2.
    const bool named = e->head.name && *e->head.name;
    if (e == root) {
        // The name is passed in both cases; the format without %s ignores the surplus argument,
        // which the language allows.
        std::snprintf(buffer, size_t(size), named ? "Extremierung %d: %s" : "Extremierung %d", e->head.number,
                      e->head.name);
    } else if (named) {
        std::snprintf(buffer, size_t(size), "Extremierung %d, %s", root->head.number, e->head.name);
    } else {
        char label[128];
        std::snprintf(buffer, size_t(size), "Extremierung %s", Get_Extremierung_Label(label, sizeof label, e));
    }
    return buffer;
}

char *Get_Kmod_Gruppe_Name(char *buffer, int size, int group, double kmod)
{
    // Group 2 with 0.8 gives "Gruppe 2 (kmod = 0.80)"; two values that agree to two decimals look
    // the same in this text.
    if (buffer != nullptr && size > 0)
        std::snprintf(buffer, size_t(size), "Gruppe %d (kmod = %.2f)", group, kmod);
    return buffer;
}

// ---- Lists ------------------------------------------------------------------------------------

#define CHECK_LIST_FAMILY(Owner, OwnerT, Rec, RecT, Plural, field)                               \
    int Add_##Owner##_##Rec(OwnerT *o, RecT *r)                                                  \
    {                                                                                            \
        return o ? Add_List_Obj(o->field, r) : 0;                                                \
    }                                                                                            \
    RecT *Remove_##Owner##_##Rec(OwnerT *o, int index)                                           \
    {                                                                                            \
        return o ? static_cast<RecT *>(Remove_List_Obj(o->field, index)) : nullptr;              \
    }                                                                                            \
    int Count_##Owner##_##Plural(const OwnerT *o)                                                \
    {                                                                                            \
        return o ? Count_List_Objs(o->field) : 0;                                                \
    }                                                                                            \
    int IndexOf_##Owner##_##Rec(const OwnerT *o, const RecT *r)                                  \
    {                                                                                            \
        return o ? IndexOf_List_Obj(o->field, r) : -1;                                           \
    }                                                                                            \
    RecT *Get_##Owner##_##Rec(const OwnerT *o, int index)                                        \
    {                                                                                            \
        return o ? static_cast<RecT *>(Get_List_Obj(o->field, index)) : nullptr;                 \
    }                                                                                            \
    int Insert_##Owner##_##Rec(OwnerT *o, int index, RecT *r)                                    \
    {                                                                                            \
        return o ? Insert_List_Obj(o->field, index, r) : 0;                                      \
    }                                                                                            \
    int Swap_##Owner##_##Plural(OwnerT *o, int i, int j)                                         \
    {                                                                                            \
        return o ? Swap_List_Objs(o->field, i, j) : 0;                                           \
    }                                                                                            \
    RecT *Find_##Owner##_##Rec##_ByNummer(const OwnerT *o, int number)                           \
    {                                                                                            \
        return o ? static_cast<RecT *>(Find_List_Obj_ByNummer(o->field, number)) : nullptr;      \
    }                                                                                            \
    RecT *Find_##Owner##_##Rec##_ById(const OwnerT *o, int id)                                   \
    {                                                                                            \
        return o ? static_cast<RecT *>(Find_List_Obj_ById(o->field, id)) : nullptr;              \
    }                                                                                            \
    RecT *Find_##Owner##_##Rec##_ByName(const OwnerT *o, const char *name)                       \
    {                                                                                            \
        return o ? static_cast<RecT *>(Find_List_Obj_ByName(o->field, name)) : nullptr;          \
    }                                                                                            \
    void Sort_##Owner##_##Plural(OwnerT *o)                                                      \
    {                                                                                            \
        Sort_List_Objs_ByNummer(o->field);                                                       \
    }

// The four families differ only in list and record type. The generated Remove hands the record out
// without freeing it, so the caller becomes its owner, while the Delete_ functions further down
// free it. For a null owner, apart from sorting, they answer 0, null or, for IndexOf, -1.
CHECK_LIST_FAMILY(NachweisGruppe, NachweisGruppe, Nachweis, Nachweis, Nachweise, nachweise)
CHECK_LIST_FAMILY(Nachweis, Nachweis, Extremierung, Extremierung, Extremierungen, extremierungen)
CHECK_LIST_FAMILY(Nachweis, Nachweis, Lastkollektiv, Lastkollektiv, Lastkollektive, lastkollektive)
CHECK_LIST_FAMILY(Nachweis, Nachweis, LastkollektivGruppe, LastkollektivGruppe,
                  LastkollektivGruppen, gruppen)

#undef CHECK_LIST_FAMILY

void Sort_NachweisGruppe_Nachweise_ById(NachweisGruppe *g)
{
    Sort_List_Objs_ById(g->nachweise);
}

Nachweis *New_NachweisGruppe_Nachweis(NachweisGruppe *g, unsigned int flags, int number, int id,
                                      const char *name, int typ, void *data)
{
    if (g == nullptr)
        return nullptr;
    // Either the check is in the group's list or it has been freed and the answer is null; the
    // caller never has to clean up.
    Nachweis *n = Create_Nachweis(flags, number, id, name, typ, data);
    if (n && !Add_NachweisGruppe_Nachweis(g, n)) {
        Free_Nachweis(n);
        return nullptr;
    }
    return n;
}

namespace {

// Appends a new record to a check's list and sets its owner; frees it when the append fails.
template <class R>
R *appendOwned(Nachweis *n, R *r, int (*add)(Nachweis *, R *), void (*freeRecord)(R *))
{
    // r is null when the constructor failed; that null passes through to the caller without a call
    // to add or freeRecord.
    if (r && !add(n, r)) {
        freeRecord(r);
        return nullptr;
    }
    if (r)
        r->owner = n;
    // A collective group must also pass its check on to its built-in extremization. The
    // compile-time test is needed, not just faster: for the other record types this call would not
    // compile.
    if constexpr (std::is_same_v<R, LastkollektivGruppe>)
        Set_LastkollektivGruppe_Owner(r, n);
    return r;
}

}  // namespace

Extremierung *New_Nachweis_Extremierung(Nachweis *n, unsigned int flags, int number, int id,
                                        const char *name)
{
    // The null test comes before the record is built, so a missing check costs no allocation. The
    // same pattern holds for collectives and groups below.
    return n ? appendOwned(n, Create_Extremierung(flags, number, id, name),
                           Add_Nachweis_Extremierung, Free_Extremierung)
             : nullptr;
}

Lastkollektiv *New_Nachweis_Lastkollektiv(Nachweis *n, unsigned int flags, int number, int id,
                                          const char *name)
{
    return n ? appendOwned(n, Create_Lastkollektiv(flags, number, id, name),
                           Add_Nachweis_Lastkollektiv, Free_Lastkollektiv)
             : nullptr;
}

LastkollektivGruppe *New_Nachweis_LastkollektivGruppe(Nachweis *n, unsigned int flags, int number,
                                                      int id, const char *name, int genTyp,
                                                      void *data)
{
    return n ? appendOwned(n, Create_LastkollektivGruppe(flags, number, id, name, genTyp, data),
                           Add_Nachweis_LastkollektivGruppe, Free_LastkollektivGruppe)
             : nullptr;
}

int Delete_Nachweis_Extremierung(Nachweis *n, Extremierung *e)
{
    return n ? deleteFirst(n->extremierungen, e, freeExtremierungVoid) : 0;
}

int Delete_Nachweis_Lastkollektiv(Nachweis *n, Lastkollektiv *k)
{
    return n ? deleteFirst(n->lastkollektive, k, freeLastkollektivVoid) : 0;
}

int Delete_Nachweis_LastkollektivGruppe(Nachweis *n, LastkollektivGruppe *g)
{
    return n ? deleteFirst(n->gruppen, g, freeGruppeVoid) : 0;
}

// ---- Generated collectives --------------------------------------------------------------------

int Count_LastkollektivGruppe_Lastkollektive(LastkollektivGruppe *g)
{
    // Generated collectives are not kept in a list of this module; count and access go through the
    // group's operations each time. A group without operations, or without this one, counts as
    // having none.
    return g && g->ops && g->ops->count ? g->ops->count(g, g->ops) : 0;
}

Lastkollektiv *Get_LastkollektivGruppe_Lastkollektiv(LastkollektivGruppe *g, int index)
{
    // Only negative indices are stopped here; an index at or above the count reaches the operation
    // as it is.
    return g && index >= 0 && g->ops && g->ops->get ? g->ops->get(g, index, g->ops) : nullptr;
}

Lastkollektiv *Find_LastkollektivGruppe_Lastkollektiv_ByNummer(LastkollektivGruppe *g,
                                                               int number)
{
    if (g == nullptr || g->ops == nullptr || g->ops->get == nullptr)
        return nullptr;
    // The count is taken once before the loop, and the first collective with the number wins. The
    // get function was tested above, so the loop can call it directly.
    const int n = Count_LastkollektivGruppe_Lastkollektive(g);
    for (int i = 0; i < n; ++i) {
        Lastkollektiv *k = g->ops->get(g, i, g->ops);
        if (k && k->head.number == number)
            return k;
    }
    return nullptr;
}

int Get_LastkollektivGruppe_Flags(LastkollektivGruppe *g)
{
    return g && g->ops && g->ops->flags ? g->ops->flags(g, g->ops) : 0;
}

void Remove_LastkollektivGruppe_Referenzen(LastkollektivGruppe *g, void *target)
{
    if (g && g->ops && g->ops->removeReferences)
        g->ops->removeReferences(g, target, g->ops);
}

// ---- Iteration, counts and state --------------------------------------------------------------

int ForEach_Nachweis(NachweisGruppe *g, Nachweis_Callback callback, void *user)
{
    if (g == nullptr || callback == nullptr)
        return 0;
    // The end is fixed at the start, so checks a callback appends are not visited in this run.
    int end = Count_NachweisGruppe_Nachweise(g);
    int answer = 0;
    int i = 0;
    while (i < end) {
        Nachweis *n = Get_NachweisGruppe_Nachweis(g, i);
        if (n == nullptr) {
            ++i;
            continue;
        }
        // The callback gets the address of i and may move it; both the removal and the next step
        // use the changed value.
        answer = callback(n, &i, user);
        if (answer == 0)
            return 0;
        // After a removal the next check moves into the same slot, so i stays and only the end
        // shrinks. With three checks and -1 at index 1, the former index 2 is visited next at
        // index 1. A callback should leave the removal to this place and not take the check out
        // itself, or end would be too high.
        if (answer == -1) {
            Free_Nachweis(Remove_NachweisGruppe_Nachweis(g, i));
            --end;
        } else {
            ++i;
        }
    }
    // The last callback's answer, which can also be -1. It is 0 for an empty group, the same as
    // for a stopped run.
    return answer;
}

int Count_Nachweis_Unterextremierungen(const Nachweis *n)
{
    int extra = 0;
    for (int i = 0; i < Count_Nachweis_Extremierungen(n); ++i) {
        const int k = Count_Extremierung_Unterextremierungen(Get_Nachweis_Extremierung(n, i));
        // The first sub-extremization is not counted, since its extremization is already counted
        // itself. Extremizations with 0, 1 and 3 subs give 0 + 0 + 2 = 2; together with the three
        // of them that makes 5 = 1 + 1 + 3. Deeper levels do not count.
        if (k >= 2)
            extra += k - 1;
    }
    return extra;
}

int Count_Nachweis_Objekte(const Nachweis *n, int selection)
{
    if (n == nullptr)
        return 0;
    int count = 0;
    // The selection bits can be combined, and each adds its own count. The extremizations built
    // into collective groups are not in the check's list, so they are in none of these sums.
    if (selection & OBJ_EXTREMIERUNGEN)
        count += Count_Nachweis_Extremierungen(n);
    if (selection & OBJ_LASTKOLLEKTIVE)
        count += Count_Nachweis_Lastkollektive(n);
    if (selection & OBJ_GRUPPEN)
        count += Count_Nachweis_LastkollektivGruppen(n);
    if (selection & OBJ_UNTEREXTREMIERUNGEN)
        count += Count_Nachweis_Unterextremierungen(n);
    return count;
}

int Count_NachweisGruppe_Objekte(const NachweisGruppe *g, int selection)
{
    int count = 0;
    for (int i = 0; i < Count_NachweisGruppe_Nachweise(g); ++i)
        count += Count_Nachweis_Objekte(Get_NachweisGruppe_Nachweis(g, i), selection);
    return count;
}

int Count_Nachweis_Generierte_Lastkollektive(const Nachweis *n)
{
    int count = 0;
    // Asks the operations of each group for its count, so the cost depends on how these work; the
    // stored collectives of the check are not included.
    for (int i = 0; i < Count_Nachweis_LastkollektivGruppen(n); ++i)
        count += Count_LastkollektivGruppe_Lastkollektive(Get_Nachweis_LastkollektivGruppe(n, i));
    return count;
}

int Count_NachweisGruppe_Generierte_Lastkollektive(const NachweisGruppe *g)
{
    int count = 0;
    for (int i = 0; i < Count_NachweisGruppe_Nachweise(g); ++i)
        count += Count_Nachweis_Generierte_Lastkollektive(Get_NachweisGruppe_Nachweis(g, i));
    return count;
}

int Is_Nachweis_Aktiv(const Nachweis *n)
{
    // The flag marks the inactive state, so a check created without flags is active. A null check
    // answers 0, like an inactive one.
    return n && (n->head.type & NACHWEIS_INAKTIV) == 0 ? 1 : 0;
}

int Set_Nachweis_Aktiv(Nachweis *n, int active)
{
    if (n == nullptr)
        return 0;
    // The state before the change is returned, so that a caller can switch a check for a while and
    // restore it with a second call.
    const int previous = Is_Nachweis_Aktiv(n);
    if (active)
        n->head.type &= ~unsigned(NACHWEIS_INAKTIV);
    else
        n->head.type |= NACHWEIS_INAKTIV;
    return previous;
}

int Is_Extremierung_Flag100000(const void *record)
{
    return record && (rowsOf(record)->head.type & EXTR_AUSSERGEWOEHNLICH) ? 1 : 0;
}

int Is_Extremierung_Flag200000(const void *record)
{
    return record && (rowsOf(record)->head.type & EXTR_ERDBEBEN) ? 1 : 0;
}

NachweisData *Get_Nachweis_Data(const Nachweis *n)
{
    // The cast is not checked. Data given to Create_Nachweis, or built by operations from another
    // factory table, must therefore have the layout of a NachweisData.
    return n ? static_cast<NachweisData *>(n->data) : nullptr;
}

const NchwTypDef *Get_Nachweis_TypDescriptor(const Nachweis *n)
{
    const NachweisData *d = Get_Nachweis_Data(n);
    return d ? d->descriptor : nullptr;
}

int Get_Nachweis_Typ(const Nachweis *n)
{
    // Reads the type from the data, not from n->typ, so a check without data answers 0 whatever
    // its own type is.
    const NachweisData *d = Get_Nachweis_Data(n);
    return d ? d->typ : 0;
}

NachweisGruppe *Copy_NachweisGruppe(NachweisGruppe *checks, EinwirkungsGruppe *actions)
{
    return Sync_Model_Copy(checks, actions);
}

void Remove_Nachweis_Referenzen(Nachweis *n, void *target)
{
    // All places that can name a target are covered: rows at every depth of the extremizations,
    // rows of the stored collectives, the built-in extremizations of the groups, and the groups'
    // own data. A new kind of reference must be added here, or it would keep a dangling pointer.
    for (int i = 0; i < Count_Nachweis_Extremierungen(n); ++i)
        deleteRowsEverywhere(Get_Nachweis_Extremierung(n, i), target);
    for (int i = 0; i < Count_Nachweis_Lastkollektive(n); ++i)
        Delete_Lastkollektiv_Zeilen_Of(Get_Nachweis_Lastkollektiv(n, i), target);
    for (int i = 0; i < Count_Nachweis_LastkollektivGruppen(n); ++i) {
        LastkollektivGruppe *g = Get_Nachweis_LastkollektivGruppe(n, i);
        if (g)
            deleteRowsEverywhere(g->extremierung, target);
        // Rules may name the target inside data that only the group's operations understand, so
        // they are asked to remove it themselves. A null g is accepted by this call, unlike by the
        // line above.
        Remove_LastkollektivGruppe_Referenzen(g, target);
    }
}

void Remove_NachweisGruppe_Referenzen(NachweisGruppe *g, void *target)
{
    for (int i = 0; i < Count_NachweisGruppe_Nachweise(g); ++i)
        Remove_Nachweis_Referenzen(Get_NachweisGruppe_Nachweis(g, i), target);
}

// ---- Callbacks --------------------------------------------------------------------------------

int Mark_Einwirkung(Einwirkung *a, int *, void *)
{
    // The mark is a bit in head.type beside the record's type value. Code that compares the type
    // as a whole will not recognise a marked record until the bit is cleared.
    if (a)
        a->head.type |= MODELL_MARKE;
    return 1;
}

int Mark_Lastfall(Lastfall *lc, int *, void *)
{
    if (lc)
        lc->head.type |= MODELL_MARKE;
    return 1;
}

int Mark_LastfallGruppe(LastfallGruppe *f, int *, void *)
{
    if (f)
        f->head.type |= MODELL_MARKE;
    return 1;
}

int Delete_If_Marked(void *record, int *, void *)
{
    // Works for any record because the head is its first member, so the record's address is also
    // that of its head. The iterators answer -1 by taking the record out and freeing it;
    // references in the checks are left as they are, which is the difference to Purge_If_Marked.
    return record && (static_cast<KVTExportHead *>(record)->type & MODELL_MARKE) ? -1 : 1;
}

int Purge_If_Marked(void *record, int *, void *)
{
    if (record == nullptr || (static_cast<KVTExportHead *>(record)->type & MODELL_MARKE) == 0)
        return 1;
    // The references must go before -1 is returned, as the iterator frees the record right after;
    // the rows would otherwise point to freed memory.
    if (Global_NachweisGruppe)
        Remove_NachweisGruppe_Referenzen(Global_NachweisGruppe, record);
    return -1;
}

int Link_LastfallGruppe_Parent(LastfallGruppe *f, int *, void *user)
{
    const Link_Parent_Table *table = static_cast<const Link_Parent_Table *>(user);
    if (f == nullptr || f->owner == nullptr || table == nullptr || table->parentIds == nullptr)
        return 1;
    // The table is indexed by folder id less one, so ids must run from 1 to count. For a folder
    // with ID 3 and parentIds[2] = 1, the parent becomes the folder with id 1 of the same action.
    // Ids outside the table are skipped.
    const int index = f->head.ID - 1;
    if (index < 0 || index >= table->count)
        return 1;
    const int parent = table->parentIds[index];
    // A value of 0 or less means a top folder and leaves the parent untouched. The lookup searches
    // the folders the action has now, so linking can only start once all of them have been read.
    if (parent > 0)
        f->parent = Find_LastfallGruppe_ById(f->owner, parent);
    return 1;
}

namespace {

int matchFound(Nachweis_Match *m, int *position, void *object, Einwirkung *action)
{
    m->found = 1;
    // For load cases the position is two integers, the index of the action and the index in its
    // list, and both are kept. A null position gives -1 for each.
    m->index = position ? *position : -1;
    m->index2 = position ? position[1] : -1;
    m->extra1 = -1;
    m->extra2 = -1;
    m->object = object;
    m->action = action;
    // The answer 0 stops the iterator, so the first match is the one that stays in m.
    return 0;
}

int matchOne(void *record, int *position, void *user, int value)
{
    Nachweis_Match *m = static_cast<Nachweis_Match *>(user);
    // On a miss nothing in m is written, not even found, so the caller must clear it before the
    // search. The callers pass 0 as value for a null record, but that is never compared, as the
    // null test comes first.
    if (record == nullptr || m == nullptr || value != m->key)
        return 1;
    m->found = 1;
    m->index = position ? *position : -1;
    // Actions and checks lie in a single list, so there is only one index to report. The action
    // field stays null here even when the match is an action; it is then in object.
    m->index2 = -1;
    m->extra1 = -1;
    m->extra2 = -1;
    m->object = record;
    m->action = nullptr;
    return 0;
}

}  // namespace

int Match_Einwirkung_ByNummer(Einwirkung *a, int *position, void *user)
{
    return matchOne(a, position, user, a ? a->head.number : 0);
}

int Match_Einwirkung_ById(Einwirkung *a, int *position, void *user)
{
    return matchOne(a, position, user, a ? a->head.ID : 0);
}

int Match_Nachweis_ById(Nachweis *n, int *position, void *user)
{
    return matchOne(n, position, user, n ? n->head.ID : 0);
}

int Match_Lastfall_ByNummer(Lastfall *lc, int *position, void *user)
{
    Nachweis_Match *m = static_cast<Nachweis_Match *>(user);
    if (lc == nullptr || m == nullptr)
        return 1;
    // A negative key asks for an imperfection by its plain number: key -3 searches for the
    // load-case number that To_Imperfektion_Nummer makes from 3. Positive keys are compared as
    // they are.
    const int key = m->key < 0 ? To_Imperfektion_Nummer(-m->key) : m->key;
    if (lc->head.number != key)
        return 1;
    return matchFound(m, position, lc, lc->owner);
}

int Match_Lastfall_ById(Lastfall *lc, int *position, void *user)
{
    Nachweis_Match *m = static_cast<Nachweis_Match *>(user);
    if (lc == nullptr || m == nullptr || lc->head.ID != m->key)
        return 1;
    return matchFound(m, position, lc, lc->owner);
}

int Match_Imperfektion_Einwirkung(Einwirkung *a, int *position, void *user)
{
    // The key plays no part here: the first action with the imperfection flag matches and is
    // stored both as object and as action.
    if (a == nullptr || (a->flags & EINWIRKUNG_IMPERFEKTION) == 0 || user == nullptr)
        return 1;
    return matchFound(static_cast<Nachweis_Match *>(user), position, a, a);
}

int Edit_Detailpunkte_Button(void)
{
    return 0;  // no detail-point hook is installed in this system
}

int Edit_Annex_Button(void)
{
    // The selection must be prepared before the dialog call, whose answer is handed on unchanged.
    Prepare_NAD_Selection();
    return openNadSelection();
}

// Indices from Nearest_Color_Index, not RGB values: two sets of six. They are all 0 until
// Init_Sheet_Colors has run, so that call must come before the first use.
int Nachweis_Sheet_Colors[2][6];

void Init_Sheet_Colors(void)
{
    static const int first[6][3] = {{0, 0, 0},     {128, 128, 128}, {128, 128, 0},
                                    {192, 192, 96}, {0, 0, 255},     {255, 255, 255}};
    static const int second[6][3] = {{0, 0, 0},       {0, 128, 0},   {128, 128, 128},
                                     {255, 251, 240}, {255, 0, 0},   {0, 255, 0}};
    for (int i = 0; i < 6; ++i) {
        Nachweis_Sheet_Colors[0][i] = Nearest_Color_Index(first[i][0], first[i][1], first[i][2]);
        Nachweis_Sheet_Colors[1][i] =
            Nearest_Color_Index(second[i][0], second[i][1], second[i][2]);
    }
}

void Init_Nachweis_Def_Name(const char *name)
{
    // The first name wins and later calls change nothing. It is duplicated, so the caller's buffer
    // may go away. If the copy fails, defName stays null and a later call can try again.
    if (defName == nullptr && name)
        defName = KVTStrdup(SRC, __LINE__, "null", name);
}

const char *Get_Nachweis_Def_Name(void)
{
    return defName;
}

int Is_Nachweistyp_Allowed(int)
{
    return 1;  // no admission hook in this system
}

int Is_Nachweis_Allowed(const Nachweis *n)
{
    // A check without data is refused before its type is looked at, since its type would only read
    // as 0.
    return Get_Nachweis_Data(n) ? Is_Nachweistyp_Allowed(Get_Nachweis_Typ(n)) : 0;
}

int Write_Global_NachweisGruppe(FILE *file)
{
    // Without a global group nothing is written to the file and the answer is 1.
    return Global_NachweisGruppe ? Write_NachweisGruppe(file, Global_NachweisGruppe) : 1;
}

Einwirkung *Create_Einwirkung_Hooked(unsigned int type, int actionType, int category, int number,
                                     int id, const char *name, int typeIndex, void *typeData)
{
    // Passes all arguments on unchanged, as do the two functions below for folders and load cases,
    // so the ownership rules and the null answer on failure are those of the plain constructors.
    return Create_Einwirkung(type, actionType, category, number, id, name, typeIndex, typeData);
}

LastfallGruppe *Create_LastfallGruppe_Hooked(unsigned int type, int bridgeSubtype, int number,
                                             int id, const char *name, int typeIndex,
                                             void *typeData, Einwirkung *owner,
                                             LastfallGruppe *parent)
{
    return Create_LastfallGruppe(type, bridgeSubtype, number, id, name, typeIndex, typeData, owner,
                                 parent);
}

Lastfall *Create_Lastfall_Hooked(unsigned int type, int number, int id, const char *name,
                                 int typeIndex, void *typeData, Einwirkung *owner,
                                 LastfallGruppe *folder)
{
    return Create_Lastfall(type, number, id, name, typeIndex, typeData, owner, folder);
}
