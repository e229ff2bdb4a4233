// Object head, generic lists, type factories, load-case kinds and imperfection numbering.
#include "orvoextr/einwirkung/lastobjekt.h"

#include "orvoextr/einwirkung/lastfall.h"
#include "orvoextr/einwirkung/lastmodell.h"

#include <cstring>

namespace {

// Serves the records of the load model through one view: a KVTExportHead at the start of each
// record, which the list searches, sorts and type code read without knowing the record's full
// type. Type operations come from factory tables, where reading falls back to the defaults while
// writing follows an optional map. Load-case kinds are worked out from folder types unless a hook
// is installed, in which case its answer replaces them. The tables in use and the hook are
// file-wide state, so a setting stays in force for later calls until it is set again or the module
// state is reset.
const Factory_Table defaultFactories = {{Default_Einwirkung_Factory,
                                         Default_LastfallGruppe_Factory, Default_Lastfall_Factory,
                                         Default_LastfallAnhang_Factory}};

Factory_Side loadSide = {&defaultFactories, LOADCASE_FACTORIES, &defaultFactories, nullptr,
                         defaultFactories};
Lastfall_Kind_Hook kindHook = nullptr;

// Valid only for records whose first member is the head, because the cast applies no offset.
const KVTExportHead *headOf(const void *record)
{
    return static_cast<const KVTExportHead *>(record);
}

// Three-way comparisons: the difference of two ints can overflow and reverse the order.
int compareInts(int a, int b)
{
    return (a > b) - (a < b);
}

// Reads both heads without a null check, so empty slots must be kept away from it by the sort.
int compareNumbers(const void *a, const void *b)
{
    return compareInts(headOf(a)->number, headOf(b)->number);
}

int compareIds(const void *a, const void *b)
{
    return compareInts(headOf(a)->ID, headOf(b)->ID);
}

// The kind a folder gives its load cases from a hook answer.
int kindFromAnswer(int answer)
{
    // An answer of 30 becomes 56, and every other answer, 0 included, becomes 1. A caller that
    // needs to keep 0 has to test for it before calling.
    return answer == 30 ? 56 : 1;
}

// Climbs two owner links from the row; a missing row or first owner gives null, which the hook
// receives as "no check".
const Nachweis *checkOfRow(const ExtremierungsZeile *row)
{
    return row && row->owner ? row->owner->owner : nullptr;
}

}  // namespace

// ---- Factories --------------------------------------------------------------------------------

const Type_Ops *Default_Einwirkung_Factory(int)
{
    return nullptr;
}

const Type_Ops *Default_LastfallGruppe_Factory(int)
{
    return nullptr;
}

const Type_Ops *Default_Lastfall_Factory(int)
{
    return nullptr;
}

const Type_Ops *Default_LastfallAnhang_Factory(int)
{
    return nullptr;
}

const Factory_Table *Default_Loadcase_Factories(void)
{
    return &defaultFactories;
}

const Type_Ops *Factory_Side_Ops(const Factory_Side *side, int slot, int typeIndex)
{
    // The slot is bounded by the side's own count before it indexes either table.
    if (side == nullptr || slot < 0 || slot >= side->slotCount)
        return nullptr;
    // The fallback works per slot, so a partly filled reading table overrides only the slots it
    // sets.
    Type_Factory f = side->reading ? side->reading->factory[slot] : nullptr;
    if (f == nullptr)
        f = side->defaults->factory[slot];
    return f ? f(typeIndex) : nullptr;
}

const Type_Ops *Factory_Side_Write_Ops(const Factory_Side *side, int slot, const Type_Ops *own)
{
    // Tested before the slot range: without a map the record's own operations come back even for a
    // slot that is out of range.
    if (side == nullptr || side->writing == nullptr)
        return own;
    // Unlike reading, an empty slot in the map does not fall back to the defaults or to the
    // record's own operations; the answer is null.
    if (slot < 0 || slot >= side->slotCount || side->writing->factory[slot] == nullptr)
        return nullptr;
    // A record without operations is looked up under type index 0.
    return side->writing->factory[slot](own ? own->typeIndex : 0);
}

void Reset_Factory_Side(Factory_Side *side)
{
    side->reading = side->defaults;
    side->writing = nullptr;
    // The settable set is a copy by value, so later changes to it leave the constant defaults
    // untouched.
    side->settable = *side->defaults;
}

const Factory_Table *Get_Loadcase_Reading_Table(void)
{
    return loadSide.reading;
}

const Factory_Table *Set_Loadcase_Reading_Table(const Factory_Table *table)
{
    const Factory_Table *previous = loadSide.reading;
    // Only the pointer is kept, so the table must outlive its use here. A caller that swaps one in
    // temporarily should hand the returned pointer back afterwards.
    loadSide.reading = table;
    return previous;
}

const Type_Ops *Loadcase_Factory_Ops(int slot, int typeIndex)
{
    return Factory_Side_Ops(&loadSide, slot, typeIndex);
}

const Factory_Table *Get_Loadcase_Writing_Map(void)
{
    return loadSide.writing;
}

const Factory_Table *Set_Loadcase_Writing_Map(const Factory_Table *map)
{
    const Factory_Table *previous = loadSide.writing;
    loadSide.writing = map;
    return previous;
}

const Type_Ops *Loadcase_Write_Ops(int slot, const Type_Ops *own)
{
    return Factory_Side_Write_Ops(&loadSide, slot, own);
}

void Get_Loadcase_Factories(Factory_Table *out)
{
    if (out)
        *out = loadSide.settable;
}

void Set_Loadcase_Factories(const Factory_Table *table)
{
    // Copied, so the caller's table may go away after the call; the reading table is not affected.
    loadSide.settable = table ? *table : defaultFactories;
}

void Reset_Loadcase_Module_State(void)
{
    Reset_Factory_Side(&loadSide);
    kindHook = nullptr;
    Set_Loadcase_Bare_Construction(0);
}

int Get_Type_Code(const void *record)
{
    // The mask cuts off larger types: 30 gives 14. The kind functions therefore compare the full
    // type word instead.
    return record ? static_cast<int>(headOf(record)->type & 0xF) : 0;
}

// ---- Generic list family ----------------------------------------------------------------------

int Add_List_Obj(PTRARR *list, void *record)
{
    if (list == nullptr || record == nullptr)
        return 0;
    // The count is taken before the write, since storing at that index is what extends the list.
    // Reading the slot back then shows whether the record was really stored.
    const int at = list->count;
    Set_PtrArr_Item(list, at, record);
    return Get_PtrArr_Item(list, at) == record;
}

void *Remove_List_Obj(PTRARR *list, int index)
{
    return list ? Remove_PtrArr_Item(list, index) : nullptr;
}

int Count_List_Objs(const PTRARR *list)
{
    return list ? Get_PtrArr_Count(list) : 0;
}

int IndexOf_List_Obj(const PTRARR *list, const void *record)
{
    // A null record is refused, so this cannot be used to find an empty slot.
    if (list == nullptr || record == nullptr)
        return -1;
    for (int i = 0; i < list->count; ++i)
        if (list->items[i] == record)
            return i;
    return -1;
}

void *Get_List_Obj(const PTRARR *list, int index)
{
    return list ? Get_PtrArr_Item(list, index) : nullptr;
}

int Insert_List_Obj(PTRARR *list, int index, void *record)
{
    if (list == nullptr || record == nullptr || index < 0 || index > list->count)
        return 0;
    return Insert_PtrArr_Item(list, index, record) != nullptr;
}

int Swap_List_Objs(PTRARR *list, int i, int j)
{
    if (list == nullptr || i < 0 || j < 0 || i >= list->count || j >= list->count)
        return 0;
    void *t = list->items[i];
    list->items[i] = list->items[j];
    list->items[j] = t;
    return 1;
}

void *Find_List_Obj_ByNummer(const PTRARR *list, int number)
{
    // The count helper answers 0 for a null list, which ends the loop at once. With duplicate
    // numbers the first in list order wins.
    for (int i = 0; i < Count_List_Objs(list); ++i) {
        void *r = list->items[i];
        if (r && headOf(r)->number == number)
            return r;
    }
    return nullptr;
}

void *Find_List_Obj_ById(const PTRARR *list, int id)
{
    for (int i = 0; i < Count_List_Objs(list); ++i) {
        void *r = list->items[i];
        if (r && headOf(r)->ID == id)
            return r;
    }
    return nullptr;
}

void *Find_List_Obj_ByName(const PTRARR *list, const char *name)
{
    if (name == nullptr)
        return nullptr;
    for (int i = 0; i < Count_List_Objs(list); ++i) {
        void *r = list->items[i];
        // Records without a name are passed over before the comparison, which is exact and
        // case-sensitive.
        if (r && headOf(r)->name && std::strcmp(headOf(r)->name, name) == 0)
            return r;
    }
    return nullptr;
}

void Sort_List_Objs_ByNummer(PTRARR *list)
{
    if (list)
        Sort_PtrArr(list, compareNumbers);
}

void Sort_List_Objs_ById(PTRARR *list)
{
    if (list)
        Sort_PtrArr(list, compareIds);
}

// ---- Kinds ------------------------------------------------------------------------------------

Lastfall_Kind_Hook Set_Lastfall_Kind_Hook(Lastfall_Kind_Hook hook)
{
    Lastfall_Kind_Hook previous = kindHook;
    kindHook = hook;
    return previous;
}

Lastfall_Kind_Hook Get_Lastfall_Kind_Hook(void)
{
    return kindHook;
}

int Get_Lastfall_Kind(const Lastfall *lc, const ExtremierungsZeile *row)
{
    if (lc == nullptr)
        return 1;
    // Without a folder the load case's own type is its kind, unmasked: type 34 gives 34. The hook
    // is not asked.
    if (lc->gruppe == nullptr)
        return static_cast<int>(lc->head.type);
    // The hook's answer replaces the folder's type entirely, and this is the only place where the
    // row matters.
    if (kindHook)
        return kindFromAnswer(kindHook(lc->gruppe, checkOfRow(row)));
    return Get_Lastfall_Base_Kind(lc);
}

int Get_Lastfall_Base_Kind(const Lastfall *lc)
{
    if (lc == nullptr)
        return 1;
    if (lc->gruppe == nullptr)
        return static_cast<int>(lc->head.type);
    const unsigned int t = lc->gruppe->head.type;
    // Folder type 0 gives 0, 30 gives 56, and anything else, such as 31, gives 1.
    return t == 0 ? 0 : t == 30 ? 56 : 1;
}

int Get_Lastfall_Gruppe_Kind(const LastfallGruppe *folder)
{
    if (folder == nullptr || folder->parent == nullptr)
        return 1;
    // The question is about the parent, because a folder's kind here is its role as a member of
    // the folder above; no check is passed on.
    if (kindHook) {
        const int answer = kindHook(folder->parent, nullptr);
        // A hook answer of 0 is kept here, whereas for a load case it turns into 1.
        return answer == 0 ? 0 : kindFromAnswer(answer);
    }
    return folder->parent->head.type == 30 ? 56 : 1;
}

int Get_LastfallGruppe_Kind(const LastfallGruppe *folder, const Nachweis *check)
{
    if (folder == nullptr)
        return 1;
    // The raw answer is returned without mapping: this describes the folder itself, so an
    // alternative folder stays 30 while its members get 56.
    if (kindHook)
        return kindHook(folder, check);
    return folder->head.type == 30 ? 30 : 1;
}

// ---- Imperfections ----------------------------------------------------------------------------

int Is_Imperfektion(const Lastfall *lc)
{
    // The comparison is strict: 50000 is still an ordinary load case, and 50001 is imperfection 1.
    return lc && lc->head.number > IMPERFEKTION_OFFSET;
}

int Get_Imperfektion_Nummer(const Lastfall *lc)
{
    return Is_Imperfektion(lc) ? lc->head.number - IMPERFEKTION_OFFSET : -1;
}

int Get_Imperfektion_Id(const Lastfall *lc)
{
    // The number decides whether this is an imperfection, not the ID. Number 50003 with ID 50007
    // gives 7; number 12 gives -1 whatever the ID.
    return Is_Imperfektion(lc) ? lc->head.ID - IMPERFEKTION_OFFSET : -1;
}

int To_Imperfektion_Nummer(int n)
{
    // No range check is made. Only n of 1 or more gives a number that Is_Imperfektion accepts, as
    // 0 lands on 50000.
    return n + IMPERFEKTION_OFFSET;
}

int To_Imperfektion_Id(int n)
{
    return n + IMPERFEKTION_OFFSET;
}

int Loadcase_Answer_0(void *)
{
    return 0;
}

int Loadcase_Answer_1(void *)
{
    return 1;
}

double Copy_Sign(double a, double b)
{
    const double m = a < 0 ? -a : a;
    // With a = -3 and b = 2 the result is 3. A b of negative zero counts as not negative, which
    // differs from std::copysign.
    return b < 0 ? -m : m;
}

// ---- Forwarders -------------------------------------------------------------------------------

int Loadcase_Init_KVTExportHead(KVTExportHead *head)
{
    return Init_KVTExportHead(head);
}

int Loadcase_Set_KVTExportHead(unsigned int type, int number, int id, const char *name,
                               KVTExportHead *head)
{
    return Set_KVTExportHead(type, number, id, name, head);
}

void Loadcase_Free_KVTExportHead(KVTExportHead *head)
{
    Free_KVTExportHead(head);
}

int Loadcase_Read_KVTExportHead(FILE *file, KVTExportHead *head)
{
    return Read_KVTExportHead(file, head);
}

int Loadcase_Write_KVTExportHead(FILE *file, const KVTExportHead *head)
{
    return Write_KVTExportHead(file, head);
}

int Loadcase_Set_KVTExportHead_Text(char *text, KVTExportHead *head)
{
    return Set_KVTExportHead_Text(text, head);
}

int Loadcase_Init_KVTParam(KVTParam *list)
{
    return Init_KVTParam(list);
}

int Loadcase_Resize_KVTParam(KVTParam *list, int nInts, int nDoubles, int nStrings)
{
    return Resize_KVTParam(list, nInts, nDoubles, nStrings);
}

void Loadcase_Free_KVTParam(KVTParam *list)
{
    Free_KVTParam(list);
}

int Loadcase_Read_KVTParam(FILE *file, int nInts, int nDoubles, int nStrings, KVTParam *list)
{
    // The one forwarder here that adds an argument of its own; the others pass theirs through
    // unchanged.
    return Read_KVTParam(file, nInts, nDoubles, nStrings, list, 0);
}

int Loadcase_Write_KVTParam(FILE *file, const KVTParam *list)
{
    return Write_KVTParam(file, list);
}

int Loadcase_Has_KVTParam_Values(const KVTParam *list)
{
    return Has_KVTParam_Values(list);
}

int Loadcase_Copy_KVTParam(KVTParam *list, const KVTParam *source)
{
    return Copy_KVTParam(list, source);
}

int Loadcase_Get_KVTParam_Arrays(const KVTParam *list, int *ints, const int *intDefaults,
                                 int nInts, double *doubles, const double *doubleDefaults,
                                 int nDoubles, const char **strings,
                                 const char *const *stringDefaults, int nStrings)
{
    return Get_KVTParam_Arrays(list, ints, intDefaults, nInts, doubles, doubleDefaults, nDoubles,
                               strings, stringDefaults, nStrings);
}
