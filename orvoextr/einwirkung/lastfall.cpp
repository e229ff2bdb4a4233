// Actions, load-case folders, load cases and attachments: construction, release, iterators,
// lookups, per-list families, compaction, the permanent-load sum and the deep copy.
#include "orvoextr/einwirkung/lastfall.h"

#include "kvtlib/kvtmem.h"

#include <climits>
#include <cstring>

namespace {

const char SRC[] = "lastfall.cpp";

// Returns a zeroed record, or NULL. The zeros matter: pointers not yet set are null, so the Free_
// functions can also release a record whose construction stopped halfway. No C++ constructor runs,
// so the record types must stay plain data.
template <class T>
T *allocRecord()
{
    return static_cast<T *>(KVTCalloc(SRC, __LINE__, "null", 1, sizeof(T)));
}

// Releases the record's own memory only; whatever it owns must be freed before.
void freeRecord(void *record)
{
    KVTFree(SRC, __LINE__, "null", record);
}

// Type data can be released only by the operations that belong to it. Without operations, or
// without a free function among them, the data is left untouched.
void freeTypeData(const Type_Ops *ops, void *data)
{
    if (ops && ops->free && data)
        ops->free(data, ops);
}

// Type operations from the reading table, and the type data: the caller's, else what the
// operations create for the record.
int bareConstruction = 0;

// Each constructor calls this as its last step, so that create() sees a record whose head and
// owner are already filled in. With bare construction on, the operations stay null and the data is
// just what the caller passed.
void attachType(int slot, int typeIndex, void *typeData, void *record, const Type_Ops **ops,
                void **data)
{
    *ops = bareConstruction ? nullptr : Loadcase_Factory_Ops(slot, typeIndex);
    *data = typeData;
    // Data from the caller takes precedence: create() runs only when none was given.
    if (*data == nullptr && *ops && (*ops)->create)
        *data = (*ops)->create(record);
}

// Free_KVTParam() releases the contents of the list, the second call the list record itself.
void freeParam(KVTParam *param)
{
    if (param) {
        Free_KVTParam(param);
        KVTFree(SRC, __LINE__, "null", param);
    }
}

// Visits the attachments of every load case of one action, as ForEach_LastfallAnhang does.
int visitAttachments(Einwirkung *action, LastfallAnhang_Callback callback, void *user, int flags,
                     int *answer, bool *any);

// Walks the attachments of one load case, then on request those of its derived action. The
// callback's answer steers the walk: 0 stops it, -1 takes the attachment out and frees it,
// anything else moves on. The return value is 0 when stopped and 1 otherwise; answer keeps the
// last reply.
int visitLoadCaseAttachments(Lastfall *lc, LastfallAnhang_Callback callback, void *user,
                             int flags, int *answer, bool *any)
{
    if (flags & ANHANG_EIGENE) {
        int pos = 0;
        // The count is read anew at each pass because the callback may change the list, and it may
        // also move pos.
        while (pos >= 0 && pos < Count_Lastfall_Anhaenge(lc)) {
            LastfallAnhang *a = Get_Lastfall_Anhang(lc, pos);
            if (a == nullptr) {
                ++pos;
                continue;
            }
            *any = true;
            *answer = callback(a, &pos, user);
            if (*answer == 0)
                return 0;
            if (*answer == -1) {
                // The callback may have taken the attachment out itself or moved pos, so the slot
                // is removed only if it still holds this attachment. The attachment is freed in
                // either case, so a callback answering -1 must not free it.
                if (Get_Lastfall_Anhang(lc, pos) == a)
                    Remove_Lastfall_Anhang(lc, pos);
                Free_LastfallAnhang(a);
            } else {
                // Only a kept attachment advances the position. After a removal the next one has
                // moved into the same slot: with A, B, C and B removed at 1, C is now at 1.
                ++pos;
            }
        }
    }
    // ANHANG_EIGENE is added for the derived action because its attachments are the own ones of
    // its load cases. With ANHANG_ABGELEITET alone, this load case's own attachments are skipped
    // but the derived ones are still visited. The flag is passed on, so derived actions further
    // down are followed too.
    if ((flags & ANHANG_ABGELEITET) && lc->derived)
        return visitAttachments(lc->derived, callback, user, flags | ANHANG_EIGENE, answer, any);
    return 1;
}

// Calls itself indirectly through the derived actions. A 0 from any depth is passed straight up,
// so that one stop ends the whole walk.
int visitAttachments(Einwirkung *action, LastfallAnhang_Callback callback, void *user, int flags,
                     int *answer, bool *any)
{
    for (int i = 0; i < Count_Einwirkung_Lastfaelle(action); ++i) {
        Lastfall *lc = Get_Einwirkung_Lastfall(action, i);
        if (lc && !visitLoadCaseAttachments(lc, callback, user, flags, answer, any))
            return 0;
    }
    return 1;
}

// Highest id or number among the load cases, leaving out imperfections. The search starts at 0, so
// an empty or null action gives 0. Numbers 3 and 7 with an imperfection numbered 9 give 7.
int maxOverLoadCases(const Einwirkung *action, bool byId)
{
    int best = 0;
    for (int i = 0; i < Count_Einwirkung_Lastfaelle(action); ++i) {
        const Lastfall *lc = Get_Einwirkung_Lastfall(action, i);
        if (lc == nullptr || Is_Imperfektion(lc))
            continue;
        const int v = byId ? lc->head.ID : lc->head.number;
        if (v > best)
            best = v;
    }
    return best;
}

// The same search over the actions of a group, without those flagged as imperfections. The
// permanent-load sum is not in the list and does not count.
int maxOverActions(const EinwirkungsGruppe *group, bool byId)
{
    int best = 0;
    for (int i = 0; i < Count_EinwirkungsGruppe_Einwirkungen(group); ++i) {
        const Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(group, i);
        if (a == nullptr || (a->flags & EINWIRKUNG_IMPERFEKTION))
            continue;
        const int v = byId ? a->head.ID : a->head.number;
        if (v > best)
            best = v;
    }
    return best;
}

// Takes the empty slots out of a list.
void dropEmptySlots(PTRARR *list)
{
    // Runs from the end so that a removal shifts only slots that have already been checked.
    for (int i = Count_List_Objs(list) - 1; i >= 0; --i)
        if (Get_List_Obj(list, i) == nullptr)
            Remove_List_Obj(list, i);
}

}  // namespace

// ---- Construction and release -----------------------------------------------------------------

int Set_Loadcase_Bare_Construction(int bare)
{
    // The setting applies to every constructor in this module until it is changed again. The
    // previous value is returned so that the caller can restore it, as Copy_EinwirkungsGruppe()
    // does.
    const int previous = bareConstruction;
    bareConstruction = bare;
    return previous;
}

// Returns a group with an empty action list, or NULL with nothing left allocated. The
// permanent-load sum stays null until Add_Summe_Staendige_Lasten() builds it.
EinwirkungsGruppe *Create_EinwirkungsGruppe(void)
{
    auto *g = allocRecord<EinwirkungsGruppe>();
    if (g == nullptr)
        return nullptr;
    g->einwirkungen = Create_PtrArr(0);
    if (g->einwirkungen == nullptr) {
        freeRecord(g);
        return nullptr;
    }
    return g;
}

// Frees the group with everything below it. The sum is an action outside the list and needs its
// own call. Empty slots do no harm, because Free_Einwirkung() accepts null.
void Free_EinwirkungsGruppe(EinwirkungsGruppe *group)
{
    if (group == nullptr)
        return;
    for (int i = 0; i < Count_EinwirkungsGruppe_Einwirkungen(group); ++i)
        Free_Einwirkung(Get_EinwirkungsGruppe_Einwirkung(group, i));
    Free_PtrArr(group->einwirkungen);
    Free_Einwirkung(group->summe);
    freeRecord(group);
}

// Makes an action that belongs to no group yet; New_Einwirkung() makes and adds in one step. If
// NULL comes back, typeData was not taken over and is still the caller's, because it is attached
// only after everything that can fail.
Einwirkung *Create_Einwirkung(unsigned int type, int actionType, int category, int number, int id,
                              const char *name, int typeIndex, void *typeData)
{
    auto *a = allocRecord<Einwirkung>();
    if (a == nullptr)
        return nullptr;
    a->flags = EINWIRKUNG_MIT_GRUPPEN;
    a->actionType = actionType;
    a->category = category;
    a->lastfaelle = Create_PtrArr(0);
    a->gruppen = Create_PtrArr(0);
    // No type operations are attached at this point, so freeing the half-built action does not
    // touch any type data.
    if (a->lastfaelle == nullptr || a->gruppen == nullptr
        || !Set_KVTExportHead(type, number, id, name, &a->head)) {
        Free_Einwirkung(a);
        return nullptr;
    }
    attachType(FACTORY_EINWIRKUNG, typeIndex, typeData, a, &a->ops, &a->typeData);
    return a;
}

// Frees the action with its load cases, folders, type data and head. It does not look for the
// action in a group, so one that is in a list must be taken out first, as Delete_Einwirkung()
// does.
void Free_Einwirkung(Einwirkung *action)
{
    if (action == nullptr)
        return;
    for (int i = 0; i < Count_Einwirkung_Lastfaelle(action); ++i)
        Free_Lastfall(Get_Einwirkung_Lastfall(action, i));
    for (int i = 0; i < Count_Einwirkung_LastfallGruppen(action); ++i)
        Free_LastfallGruppe(Get_Einwirkung_LastfallGruppe(action, i));
    Free_PtrArr(action->lastfaelle);
    Free_PtrArr(action->gruppen);
    freeTypeData(action->ops, action->typeData);
    Free_KVTExportHead(&action->head);
    freeRecord(action);
}

// Stores owner and parent as plain back pointers. It does not enter the folder into the action's
// list; New_LastfallGruppe() does that.
LastfallGruppe *Create_LastfallGruppe(unsigned int type, int bridgeSubtype, int number, int id,
                                      const char *name, int typeIndex, void *typeData,
                                      Einwirkung *owner, LastfallGruppe *parent)
{
    auto *f = allocRecord<LastfallGruppe>();
    if (f == nullptr)
        return nullptr;
    if (!Set_KVTExportHead(type, number, id, name, &f->head)) {
        Free_LastfallGruppe(f);
        return nullptr;
    }
    f->bridgeSubtype = bridgeSubtype;
    f->owner = owner;
    f->parent = parent;
    attachType(FACTORY_LASTFALLGRUPPE, typeIndex, typeData, f, &f->ops, &f->typeData);
    return f;
}

// Frees the folder alone. Load cases and subfolders point to it but are not owned by it, so they
// remain, and their pointers are for the caller to settle.
void Free_LastfallGruppe(LastfallGruppe *folder)
{
    if (folder == nullptr)
        return;
    Free_KVTExportHead(&folder->head);
    freeTypeData(folder->ops, folder->typeData);
    freeRecord(folder);
}

// Makes a load case with an empty attachment list. Owner and folder are only noted in the record;
// until it is added to an action's list, the caller has to free it.
Lastfall *Create_Lastfall(unsigned int type, int number, int id, const char *name, int typeIndex,
                          void *typeData, Einwirkung *owner, LastfallGruppe *folder)
{
    auto *lc = allocRecord<Lastfall>();
    if (lc == nullptr)
        return nullptr;
    lc->anhaenge = Create_PtrArr(0);
    if (lc->anhaenge == nullptr || !Set_KVTExportHead(type, number, id, name, &lc->head)) {
        Free_Lastfall(lc);
        return nullptr;
    }
    lc->owner = owner;
    lc->gruppe = folder;
    attachType(FACTORY_LASTFALL, typeIndex, typeData, lc, &lc->ops, &lc->typeData);
    return lc;
}

// Frees the load case and all it owns: the derived action, the attachments, the head, the
// parameters and the type data. Through the derived action this can call itself again, and it ends
// at load cases without one. Owner and folder are only referred to and stay.
void Free_Lastfall(Lastfall *lc)
{
    if (lc == nullptr)
        return;
    Free_Einwirkung(lc->derived);
    for (int i = 0; i < Count_Lastfall_Anhaenge(lc); ++i)
        Free_LastfallAnhang(Get_Lastfall_Anhang(lc, i));
    Free_KVTExportHead(&lc->head);
    Free_PtrArr(lc->anhaenge);
    freeParam(lc->param);
    freeTypeData(lc->ops, lc->typeData);
    freeRecord(lc);
}

// Unlike the other records an attachment gets no number or name here: its head stays zeroed unless
// the type's own code fills it.
LastfallAnhang *Create_LastfallAnhang(int typeIndex, void *typeData, Lastfall *owner)
{
    auto *a = allocRecord<LastfallAnhang>();
    if (a == nullptr)
        return nullptr;
    a->owner = owner;
    attachType(FACTORY_LASTFALLANHANG, typeIndex, typeData, a, &a->ops, &a->typeData);
    return a;
}

void Free_LastfallAnhang(LastfallAnhang *attachment)
{
    if (attachment == nullptr)
        return;
    freeTypeData(attachment->ops, attachment->typeData);
    Free_KVTExportHead(&attachment->head);
    freeRecord(attachment);
}

// Makes an action and hands it over to the group, which frees it from then on. If it cannot be
// added it is freed again, so NULL leaves the group as it was. Numbers and ids are taken as given,
// without a check for duplicates.
Einwirkung *New_Einwirkung(EinwirkungsGruppe *group, unsigned int type, int actionType,
                           int category, int number, int id, const char *name, int typeIndex,
                           void *typeData)
{
    if (group == nullptr)
        return nullptr;
    Einwirkung *a =
        Create_Einwirkung(type, actionType, category, number, id, name, typeIndex, typeData);
    if (a && !Add_EinwirkungsGruppe_Einwirkung(group, a)) {
        Free_Einwirkung(a);
        return nullptr;
    }
    return a;
}

// The action becomes both the owner noted in the folder and the list that holds it. parent only
// records the nesting: nested folders too stand directly in the action's list.
LastfallGruppe *New_LastfallGruppe(Einwirkung *action, unsigned int type, int bridgeSubtype,
                                   int number, int id, const char *name, int typeIndex,
                                   void *typeData, LastfallGruppe *parent)
{
    if (action == nullptr)
        return nullptr;
    LastfallGruppe *f = Create_LastfallGruppe(type, bridgeSubtype, number, id, name, typeIndex,
                                              typeData, action, parent);
    if (f && !Add_Einwirkung_LastfallGruppe(action, f)) {
        Free_LastfallGruppe(f);
        return nullptr;
    }
    return f;
}

// Makes a load case with this action as owner and adds it to the action's list. The folder is just
// a reference in the load case; folders keep no list of their contents.
Lastfall *New_Lastfall(Einwirkung *action, unsigned int type, int number, int id,
                       const char *name, int typeIndex, void *typeData, LastfallGruppe *folder)
{
    if (action == nullptr)
        return nullptr;
    Lastfall *lc = Create_Lastfall(type, number, id, name, typeIndex, typeData, action, folder);
    if (lc && !Add_Einwirkung_Lastfall(action, lc)) {
        Free_Lastfall(lc);
        return nullptr;
    }
    return lc;
}

// Sets the owner while adding, so that the attachment can later be removed without a search, see
// Remove_LastfallAnhang().
LastfallAnhang *New_LastfallAnhang(Lastfall *lc, int typeIndex, void *typeData)
{
    if (lc == nullptr)
        return nullptr;
    LastfallAnhang *a = Create_LastfallAnhang(typeIndex, typeData, lc);
    if (a && !Add_Lastfall_Anhang(lc, a)) {
        Free_LastfallAnhang(a);
        return nullptr;
    }
    return a;
}

// Takes the action out of the list before freeing it, so that the group does not keep a pointer to
// freed memory. Returns 0, and frees nothing, when the action is not in this group.
int Delete_Einwirkung(EinwirkungsGruppe *group, Einwirkung *action)
{
    const int i = IndexOf_EinwirkungsGruppe_Einwirkung(group, action);
    if (i < 0)
        return 0;
    Free_Einwirkung(Remove_EinwirkungsGruppe_Einwirkung(group, i));
    return 1;
}

// Searches the folder lists of all actions and does not rely on the folder's owner field. The
// first list that holds the folder gives it up, and the search ends.
int Delete_LastfallGruppe(EinwirkungsGruppe *group, LastfallGruppe *folder)
{
    for (int k = 0; k < Count_EinwirkungsGruppe_Einwirkungen(group); ++k) {
        Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(group, k);
        const int i = IndexOf_Einwirkung_LastfallGruppe(a, folder);
        if (i >= 0) {
            Free_LastfallGruppe(Remove_Einwirkung_LastfallGruppe(a, i));
            return 1;
        }
    }
    return 0;
}

// Only the actions in the group's list are searched. A load case of the permanent-load sum or of a
// derived action is not found, and the result is 0.
int Delete_Lastfall(EinwirkungsGruppe *group, Lastfall *lc)
{
    for (int k = 0; k < Count_EinwirkungsGruppe_Einwirkungen(group); ++k) {
        Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(group, k);
        const int i = IndexOf_Einwirkung_Lastfall(a, lc);
        if (i >= 0) {
            Free_Lastfall(Remove_Einwirkung_Lastfall(a, i));
            return 1;
        }
    }
    return 0;
}

// Uses the attachment's owner field to find the list it stands in, so that field must be right;
// Compact_Lastfall_Anhaenge() renews it. An attachment without an owner, or not in the owner's
// list, is simply freed.
void Remove_LastfallAnhang(LastfallAnhang *attachment)
{
    if (attachment == nullptr)
        return;
    if (attachment->owner) {
        const int i = IndexOf_Lastfall_Anhang(attachment->owner, attachment);
        if (i >= 0)
            Remove_Lastfall_Anhang(attachment->owner, i);
    }
    Free_LastfallAnhang(attachment);
}

// Replaces the parameters by a deep copy of list, which stays the caller's. A null list just
// removes the old ones and counts as success. list must not be the load case's own parameter list,
// because that one is freed before the copy is made.
int Set_Lastfall_Param(Lastfall *lc, int imperfType, const KVTParam *list)
{
    if (lc == nullptr)
        return 0;
    lc->imperfType = imperfType;
    freeParam(lc->param);
    lc->param = nullptr;
    if (list == nullptr)
        return 1;
    auto *copy = allocRecord<KVTParam>();
    // On failure the load case is left without parameters, but imperfType already has its new
    // value.
    if (copy == nullptr)
        return 0;
    if (!Copy_KVTParam(copy, list)) {
        freeParam(copy);
        return 0;
    }
    lc->param = copy;
    return 1;
}

int Init_Imperfektion_Param(KVTParam *list)
{
    return Init_Imperfektion_Param_N(list, 0);
}

// Prepares a list with default values and room for n further integers and n further doubles: n = 3
// gives 8 integers and 5 doubles, of which the first 5 and 2 are set here. A negative n counts as
// 0. On failure the list is emptied and 0 returned.
int Init_Imperfektion_Param_N(KVTParam *list, int n)
{
    if (list == nullptr)
        return 0;
    if (n < 0)
        n = 0;
    // The old contents are released first, so the list must be zeroed or properly filled before
    // this call, not raw memory.
    Free_KVTParam(list);
    if (!Resize_KVTParam(list, 5 + n, 2 + n, 0)) {
        Free_KVTParam(list);
        return 0;
    }
    list->ints[0] = n;
    list->ints[1] = 1;
    list->ints[2] = 1;
    list->ints[3] = 5;
    list->ints[4] = 2;
    list->doubles[0] = 0.1;
    list->doubles[1] = 2.5;
    return 1;
}

// Releases only the contents; the list record itself stays with the caller, who may have it on the
// stack.
void Free_Imperfektion_Param(KVTParam *list)
{
    Free_KVTParam(list);
}

int Set_Imperfektion_Param(Lastfall *lc, const KVTParam *list)
{
    return Set_Lastfall_Param(lc, 2, list);
}

// ---- Iterators --------------------------------------------------------------------------------

int ForEach_Einwirkung(EinwirkungsGruppe *group, Einwirkung_Callback callback, void *user)
{
    // Uses the same answers as the attachment walk: 0 stops, -1 removes and frees the action,
    // anything else goes on. The result is the last answer, so 0 means stopped, nothing visited,
    // or a missing group or callback.
    if (group == nullptr || callback == nullptr)
        return 0;
    int answer = 0;
    int pos = 0;
    while (pos >= 0 && pos < Count_EinwirkungsGruppe_Einwirkungen(group)) {
        Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(group, pos);
        if (a == nullptr) {
            ++pos;
            continue;
        }
        answer = callback(a, &pos, user);
        if (answer == 0)
            return 0;
        if (answer == -1) {
            // Guards against a callback that has moved pos or already taken the action out of the
            // list: then another action may stand in this slot and must stay.
            if (Get_EinwirkungsGruppe_Einwirkung(group, pos) == a)
                Remove_EinwirkungsGruppe_Einwirkung(group, pos);
            Free_Einwirkung(a);
        } else {
            ++pos;
        }
    }
    return answer;
}

namespace {

// The walk of ForEach_Lastfall and ForEach_LastfallGruppe over one list of every action.
template <class Record, class Callback>
int forEachInActions(EinwirkungsGruppe *group, Callback callback, void *user,
                     PTRARR *Einwirkung::*list, void (*release)(Record *))
{
    if (group == nullptr || callback == nullptr)
        return 0;
    int answer = 0;
    // pos[0] is the action and pos[1] the place in its list; the callback gets both and may change
    // them.
    int pos[2] = {0, 0};
    while (pos[0] >= 0 && pos[0] < Count_EinwirkungsGruppe_Einwirkungen(group)) {
        Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(group, pos[0]);
        // The end of a list leads to the next action and back to place 0. With two records in
        // action 0 and one in action 1 the visits are (0,0), (0,1), (1,0). Empty slots and actions
        // without records are stepped over.
        if (a == nullptr || pos[1] < 0 || pos[1] >= Count_List_Objs(a->*list)) {
            ++pos[0];
            pos[1] = 0;
            continue;
        }
        auto *r = static_cast<Record *>(Get_List_Obj(a->*list, pos[1]));
        if (r == nullptr) {
            ++pos[1];
            continue;
        }
        // Remembered because the callback can change pos[0]: the slot is cleared only if the
        // position still lies in the action the record came from.
        const int action = pos[0];
        answer = callback(r, pos, user);
        if (answer == 0)
            return 0;
        if (answer == -1) {
            if (pos[0] == action && Get_List_Obj(a->*list, pos[1]) == r)
                Remove_List_Obj(a->*list, pos[1]);
            // The record is released whether or not it was still in the list, so the callback must
            // leave the freeing to this walk.
            release(r);
        } else {
            ++pos[1];
        }
    }
    return answer;
}

}  // namespace

int ForEach_Lastfall(EinwirkungsGruppe *group, Lastfall_Callback callback, void *user)
{
    // Free_Lastfall serves as the release function, so an answer of -1 also frees the attachments
    // and the derived action of the load case.
    return forEachInActions<Lastfall>(group, callback, user, &Einwirkung::lastfaelle,
                                      Free_Lastfall);
}

int ForEach_LastfallGruppe(EinwirkungsGruppe *group, LastfallGruppe_Callback callback,
                           void *user)
{
    return forEachInActions<LastfallGruppe>(group, callback, user, &Einwirkung::gruppen,
                                            Free_LastfallGruppe);
}

int ForEach_LastfallAnhang(EinwirkungsGruppe *group, LastfallAnhang_Callback callback,
                           void *user, int flags)
{
    if (group == nullptr || callback == nullptr)
        return 0;
    int answer = 0;
    bool any = false;
    // The actions are walked only if own or derived attachments are asked for. ANHANG_SUMME is
    // masked out because the sum is handled separately afterwards.
    const int own = flags & (ANHANG_EIGENE | ANHANG_ABGELEITET);
    if (own) {
        for (int i = 0; i < Count_EinwirkungsGruppe_Einwirkungen(group); ++i) {
            Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(group, i);
            if (a && !visitAttachments(a, callback, user, own, &answer, &any))
                return 0;
        }
    }
    // The sum comes last, and only the own attachments of its load cases are visited, whatever the
    // other flags say.
    if ((flags & ANHANG_SUMME) && group->summe
        && !visitAttachments(group->summe, callback, user, ANHANG_EIGENE, &answer, &any))
        return 0;
    return any ? answer : 0;
}

namespace {

// Shared body of the delete callbacks. user is the address of a pointer variable that holds the
// record to delete; it is set to null when the record is met. With records A, B, C and B wanted,
// the answers are 1, -1 and 0, so the walk returns 0. If C is wanted it returns -1, as nothing
// follows. To learn whether the record was deleted, check the variable for null.
template <class Record>
int deleteFirstEqual(Record *record, void *user)
{
    auto **key = static_cast<void **>(user);
    if (key == nullptr || *key == nullptr)
        return 0;  // the record was deleted at the call before: stop
    if (record == *key) {
        *key = nullptr;
        return -1;
    }
    return 1;
}

// A null field sets no condition, so a filter with both fields null matches every attachment.
struct AttachmentFilter {
    const Lastfall *lc;
    const Einwirkung *action;
};

// Goes by the owner fields of the attachment and its load case, not by the list it is found in. An
// attachment without an owner matches only when the filter is empty. A match answers -1 and leaves
// removing and freeing to the walk.
int removeMatching(LastfallAnhang *a, int *, void *user)
{
    const auto *f = static_cast<const AttachmentFilter *>(user);
    const Lastfall *owner = a->owner;
    if (f->lc && owner != f->lc)
        return 1;
    if (f->action && (owner == nullptr || owner->owner != f->action))
        return 1;
    return -1;
}

// removeMatching() does not answer 0, so the walk runs to its end. The result tells only about the
// last attachment visited: -1 if removed, 1 if kept, and 0 if there was none.
int removeAttachments(EinwirkungsGruppe *group, const Lastfall *lc, const Einwirkung *action,
                      int flags)
{
    AttachmentFilter f = {lc, action};
    return ForEach_LastfallAnhang(group, removeMatching, &f, flags);
}

}  // namespace

// For use with ForEach_Einwirkung(): pass the address of a pointer to the action as user, not the
// action itself.
int Delete_Einwirkung_Callback(Einwirkung *action, int *, void *user)
{
    return deleteFirstEqual(action, user);
}

int Delete_Lastfall_Callback(Lastfall *lc, int *, void *user)
{
    return deleteFirstEqual(lc, user);
}

int Delete_LastfallAnhang_Callback(LastfallAnhang *attachment, int *, void *user)
{
    return deleteFirstEqual(attachment, user);
}

int Remove_Anhaenge_Of_Lastfall(EinwirkungsGruppe *group, Lastfall *lc, int flags)
{
    // The test for null is essential: a null load case would mean no condition in the filter, and
    // every attachment in the group would be removed.
    return lc ? removeAttachments(group, lc, nullptr, flags) : 0;
}

int Remove_Anhaenge_Of_Einwirkung(EinwirkungsGruppe *group, Einwirkung *action, int flags)
{
    // As above, a null action must not reach the filter, where it would match everything.
    return action ? removeAttachments(group, nullptr, action, flags) : 0;
}

int Remove_All_Anhaenge(EinwirkungsGruppe *group, int flags)
{
    return removeAttachments(group, nullptr, nullptr, flags);
}

// ---- Lookups over all actions -----------------------------------------------------------------

Lastfall *Find_Lastfall_ByNummer(const EinwirkungsGruppe *group, int number)
{
    // Returns the first match in the order of the actions. Load cases of the sum and of derived
    // actions are not searched.
    for (int i = 0; i < Count_EinwirkungsGruppe_Einwirkungen(group); ++i)
        if (Lastfall *lc = Find_Einwirkung_Lastfall_ByNummer(Get_EinwirkungsGruppe_Einwirkung(group, i), number))
            return lc;
    return nullptr;
}

Lastfall *Find_Lastfall_ById(const EinwirkungsGruppe *group, int id)
{
    for (int i = 0; i < Count_EinwirkungsGruppe_Einwirkungen(group); ++i)
        if (Lastfall *lc = Find_Einwirkung_Lastfall_ById(Get_EinwirkungsGruppe_Einwirkung(group, i), id))
            return lc;
    return nullptr;
}

// Counts list slots, empty ones included, which keeps the total in step with the indices of
// Get_Lastfall() and IndexOf_Lastfall().
int Count_Lastfaelle(const EinwirkungsGruppe *group)
{
    int n = 0;
    for (int i = 0; i < Count_EinwirkungsGruppe_Einwirkungen(group); ++i)
        n += Count_Einwirkung_Lastfaelle(Get_EinwirkungsGruppe_Einwirkung(group, i));
    return n;
}

// Treats the load cases of all actions as one running list. With 2 and 3 load cases in two
// actions, index 3 passes the first action, becomes 3 - 2 = 1, and gives the second load case of
// the second action. NULL means out of range or an empty slot.
Lastfall *Get_Lastfall(const EinwirkungsGruppe *group, int index)
{
    if (index < 0)
        return nullptr;
    for (int i = 0; i < Count_EinwirkungsGruppe_Einwirkungen(group); ++i) {
        const Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(group, i);
        const int n = Count_Einwirkung_Lastfaelle(a);
        if (index < n)
            return Get_Einwirkung_Lastfall(a, index);
        index -= n;
    }
    return nullptr;
}

// The reverse of Get_Lastfall(): base sums up the slots of the actions already passed. In the same
// example, place 1 of the second action gives 2 + 1 = 3. The index holds only until a list is
// changed, sorted or compacted.
int IndexOf_Lastfall(const EinwirkungsGruppe *group, const Lastfall *lc)
{
    // Null is turned away here so that it cannot be taken for an empty slot.
    if (lc == nullptr)
        return -1;
    int base = 0;
    for (int i = 0; i < Count_EinwirkungsGruppe_Einwirkungen(group); ++i) {
        const Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(group, i);
        const int k = IndexOf_Einwirkung_Lastfall(a, lc);
        if (k >= 0)
            return base + k;
        base += Count_Einwirkung_Lastfaelle(a);
    }
    return -1;
}

// ---- Per-list families ------------------------------------------------------------------------

#define LIST_FAMILY(Owner, Rec, list, Add, Remove, Count, IndexOf, Get, Insert, Swap)           \
    int Add(Owner *o, Rec *r) { return o ? Add_List_Obj(o->list, r) : 0; }                      \
    Rec *Remove(Owner *o, int i)                                                                \
    {                                                                                           \
        return o ? static_cast<Rec *>(Remove_List_Obj(o->list, i)) : nullptr;                   \
    }                                                                                           \
    int Count(const Owner *o) { return o ? Count_List_Objs(o->list) : 0; }                      \
    int IndexOf(const Owner *o, const Rec *r) { return o ? IndexOf_List_Obj(o->list, r) : -1; } \
    Rec *Get(const Owner *o, int i)                                                             \
    {                                                                                           \
        return o ? static_cast<Rec *>(Get_List_Obj(o->list, i)) : nullptr;                      \
    }                                                                                           \
    int Insert(Owner *o, int i, Rec *r) { return o ? Insert_List_Obj(o->list, i, r) : 0; }      \
    int Swap(Owner *o, int i, int j) { return o ? Swap_List_Objs(o->list, i, j) : 0; }

// Lookups by number, id and name plus sorting by number, for lists whose records carry a number
// and a name. A null owner finds nothing, and sorting it does nothing.
#define FIND_FAMILY(Owner, Rec, list, ByNummer, ById, ByName, Sort)                             \
    Rec *ByNummer(const Owner *o, int n)                                                        \
    {                                                                                           \
        return o ? static_cast<Rec *>(Find_List_Obj_ByNummer(o->list, n)) : nullptr;            \
    }                                                                                           \
    Rec *ById(const Owner *o, int id)                                                           \
    {                                                                                           \
        return o ? static_cast<Rec *>(Find_List_Obj_ById(o->list, id)) : nullptr;               \
    }                                                                                           \
    Rec *ByName(const Owner *o, const char *name)                                               \
    {                                                                                           \
        return o ? static_cast<Rec *>(Find_List_Obj_ByName(o->list, name)) : nullptr;           \
    }                                                                                           \
    void Sort(Owner *o)                                                                         \
    {                                                                                           \
        if (o)                                                                                  \
            Sort_List_Objs_ByNummer(o->list);                                                   \
    }

// These expansions define the list functions used throughout the module. All accept a null owner
// and then give 0, -1 or NULL. Adding or inserting stores the pointer and leaves the record's
// owner field alone, so the caller sets that. Removing returns the record without freeing it,
// which makes the caller responsible for it. The attachments get no lookups and no sorting.
LIST_FAMILY(EinwirkungsGruppe, Einwirkung, einwirkungen, Add_EinwirkungsGruppe_Einwirkung,
            Remove_EinwirkungsGruppe_Einwirkung, Count_EinwirkungsGruppe_Einwirkungen,
            IndexOf_EinwirkungsGruppe_Einwirkung, Get_EinwirkungsGruppe_Einwirkung,
            Insert_EinwirkungsGruppe_Einwirkung, Swap_EinwirkungsGruppe_Einwirkungen)
FIND_FAMILY(EinwirkungsGruppe, Einwirkung, einwirkungen,
            Find_EinwirkungsGruppe_Einwirkung_ByNummer, Find_EinwirkungsGruppe_Einwirkung_ById,
            Find_EinwirkungsGruppe_Einwirkung_ByName, Sort_EinwirkungsGruppe_Einwirkungen)
LIST_FAMILY(Einwirkung, Lastfall, lastfaelle, Add_Einwirkung_Lastfall, Remove_Einwirkung_Lastfall,
            Count_Einwirkung_Lastfaelle, IndexOf_Einwirkung_Lastfall, Get_Einwirkung_Lastfall,
            Insert_Einwirkung_Lastfall, Swap_Einwirkung_Lastfaelle)
FIND_FAMILY(Einwirkung, Lastfall, lastfaelle, Find_Einwirkung_Lastfall_ByNummer,
            Find_Einwirkung_Lastfall_ById, Find_Einwirkung_Lastfall_ByName,
            Sort_Einwirkung_Lastfaelle)
LIST_FAMILY(Einwirkung, LastfallGruppe, gruppen, Add_Einwirkung_LastfallGruppe,
            Remove_Einwirkung_LastfallGruppe, Count_Einwirkung_LastfallGruppen,
            IndexOf_Einwirkung_LastfallGruppe, Get_Einwirkung_LastfallGruppe,
            Insert_Einwirkung_LastfallGruppe, Swap_Einwirkung_LastfallGruppen)
FIND_FAMILY(Einwirkung, LastfallGruppe, gruppen, Find_Einwirkung_LastfallGruppe_ByNummer,
            Find_Einwirkung_LastfallGruppe_ById, Find_Einwirkung_LastfallGruppe_ByName,
            Sort_Einwirkung_LastfallGruppen)
LIST_FAMILY(Lastfall, LastfallAnhang, anhaenge, Add_Lastfall_Anhang, Remove_Lastfall_Anhang,
            Count_Lastfall_Anhaenge, IndexOf_Lastfall_Anhang, Get_Lastfall_Anhang,
            Insert_Lastfall_Anhang, Swap_Lastfall_Anhaenge)

#undef LIST_FAMILY
#undef FIND_FAMILY

LastfallGruppe *Find_LastfallGruppe_ByNummer(const Einwirkung *action, int number)
{
    return Find_Einwirkung_LastfallGruppe_ByNummer(action, number);
}

LastfallGruppe *Find_LastfallGruppe_ById(const Einwirkung *action, int id)
{
    return Find_Einwirkung_LastfallGruppe_ById(action, id);
}

LastfallGruppe *Get_LastfallGruppe(const Einwirkung *action, int index)
{
    return Get_Einwirkung_LastfallGruppe(action, index);
}

int IndexOf_LastfallGruppe(const Einwirkung *action, const LastfallGruppe *folder)
{
    return IndexOf_Einwirkung_LastfallGruppe(action, folder);
}

// ---- Highest numbers --------------------------------------------------------------------------

int Max_Lastfall_Nummer(const Einwirkung *action)
{
    return maxOverLoadCases(action, false);
}

int Max_Lastfall_Id(const Einwirkung *action)
{
    return maxOverLoadCases(action, true);
}

// Load cases from all actions count, even from actions flagged EINWIRKUNG_IMPERFEKTION; what is
// left out are the imperfection load cases themselves. A group without load cases gives 0.
int Max_EinwirkungsGruppe_Lastfall_Nummer(const EinwirkungsGruppe *group)
{
    int best = 0;
    for (int i = 0; i < Count_EinwirkungsGruppe_Einwirkungen(group); ++i) {
        const int v = Max_Lastfall_Nummer(Get_EinwirkungsGruppe_Einwirkung(group, i));
        if (v > best)
            best = v;
    }
    return best;
}

int Max_EinwirkungsGruppe_Lastfall_Id(const EinwirkungsGruppe *group)
{
    int best = 0;
    for (int i = 0; i < Count_EinwirkungsGruppe_Einwirkungen(group); ++i) {
        const Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(group, i);
        // Here, other than for the numbers, an action flagged as imperfection is skipped with all
        // its load cases.
        if (a == nullptr || (a->flags & EINWIRKUNG_IMPERFEKTION))
            continue;
        const int v = Max_Lastfall_Id(a);
        if (v > best)
            best = v;
    }
    return best;
}

int Max_Einwirkung_Nummer(const EinwirkungsGruppe *group)
{
    return maxOverActions(group, false);
}

int Max_Einwirkung_Id(const EinwirkungsGruppe *group)
{
    return maxOverActions(group, true);
}

// Returns 1 for an id other than 0 and -1 otherwise, also for null; it does not return 0, so the
// result must not be tested as a truth value. The cast requires that the record begins with its
// KVTExportHead.
int Check_Id(const void *record)
{
    return record && static_cast<const KVTExportHead *>(record)->ID != 0 ? 1 : -1;
}

// ---- Compaction -------------------------------------------------------------------------------

int Compact_Lastfall_Anhaenge(Lastfall *lc, int)
{
    // Drops empty slots and attachments without type data and gives the rest this load case as
    // owner. Returns the number left, so 0 means nothing remains, while -1 marks a null load case.
    if (lc == nullptr)
        return -1;
    // Counts down because a removal shifts the later slots, which have been dealt with already.
    for (int i = Count_Lastfall_Anhaenge(lc) - 1; i >= 0; --i) {
        LastfallAnhang *a = Get_Lastfall_Anhang(lc, i);
        if (a == nullptr || a->typeData == nullptr) {
            Remove_Lastfall_Anhang(lc, i);
            Free_LastfallAnhang(a);
        } else {
            a->owner = lc;
        }
    }
    return Count_Lastfall_Anhaenge(lc);
}

// Compacts every load case, renews its owner, then sorts by number and returns how many are left.
// With flag 2, load cases without attachments are freed. The folders are not touched.
int Compact_Einwirkung(Einwirkung *action, int flags)
{
    if (action == nullptr)
        return 0;
    for (int i = Count_Einwirkung_Lastfaelle(action) - 1; i >= 0; --i) {
        Lastfall *lc = Get_Einwirkung_Lastfall(action, i);
        if (lc == nullptr) {
            Remove_Einwirkung_Lastfall(action, i);
            continue;
        }
        // The compaction stands first in the condition so that it runs whatever the flags are. It
        // also has to come before the test: a load case whose attachments all lack type data
        // counts as empty only after it.
        if (Compact_Lastfall_Anhaenge(lc, flags) == 0 && (flags & 2)) {
            Remove_Einwirkung_Lastfall(action, i);
            Free_Lastfall(lc);
            continue;
        }
        lc->owner = action;
    }
    Sort_Einwirkung_Lastfaelle(action);
    return Count_Einwirkung_Lastfaelle(action);
}

// Compacts all actions, and with flag 1 frees those left without load cases. Flags 3 therefore
// also remove an action whose load cases were all empty, while with flag 1 alone such an action
// keeps them and stays. The permanent-load sum is not compacted.
int Compact_EinwirkungsGruppe(EinwirkungsGruppe *group, int flags)
{
    if (group == nullptr)
        return 0;
    for (int i = Count_EinwirkungsGruppe_Einwirkungen(group) - 1; i >= 0; --i) {
        Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(group, i);
        if (a == nullptr)
            continue;
        if (Compact_Einwirkung(a, flags) == 0 && (flags & 1)) {
            Remove_EinwirkungsGruppe_Einwirkung(group, i);
            Free_Einwirkung(a);
        }
    }
    // The empty slots skipped above are removed before sorting, so that the sort deals with actual
    // records only.
    dropEmptySlots(group->einwirkungen);
    Sort_EinwirkungsGruppe_Einwirkungen(group);
    return Count_EinwirkungsGruppe_Einwirkungen(group);
}

// ---- Permanent-load sum -----------------------------------------------------------------------

void Free_Summe_Staendige_Lasten(EinwirkungsGruppe *group)
{
    if (group == nullptr)
        return;
    Free_Einwirkung(group->summe);
    // Cleared so that a later release does not free the sum a second time and the attachment walk
    // no longer enters it.
    group->summe = nullptr;
}

// Builds the sum anew by merging the attachments of all load cases whose action has head type 0.
// They go into one common load case "S", except for alternatives, which each get their own.
// Returns 0 if a step fails or the group has no load case, and then the group has no sum at all.
int Add_Summe_Staendige_Lasten(EinwirkungsGruppe *group)
{
    if (group == nullptr)
        return 0;
    // The old sum goes first, so it is lost even if building the new one fails.
    Free_Summe_Staendige_Lasten(group);
    Einwirkung *sum = Create_Einwirkung(0, 1, 1, 0, 0, "Summe st\x84ndige Lasten", 0, nullptr);
    if (sum == nullptr)
        return 0;
    // Merging is the job of the type operations. Without them, for instance during bare
    // construction, no sum can be built. The new action is not yet in the group and is freed
    // directly.
    if (sum->ops == nullptr || sum->ops->merge == nullptr) {
        Free_Einwirkung(sum);
        return 0;
    }
    // Stored in the group at once, so that each later failure can be handled by
    // Free_Summe_Staendige_Lasten().
    group->summe = sum;
    Lastfall *s = New_Lastfall(sum, 98, 0, 0, "S", 0, nullptr, nullptr);
    if (s == nullptr) {
        Free_Summe_Staendige_Lasten(group);
        return 0;
    }
    bool any = false;
    for (int i = 0; i < Count_EinwirkungsGruppe_Einwirkungen(group); ++i) {
        Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(group, i);
        for (int k = 0; k < Count_Einwirkung_Lastfaelle(a); ++k) {
            Lastfall *lc = Get_Einwirkung_Lastfall(a, k);
            if (lc == nullptr)
                continue;
            // Set before the type is checked: a group that has load cases but none of permanent
            // type still succeeds, with an empty "S".
            any = true;
            if (lc->owner == nullptr || lc->owner->head.type != 0)
                continue;
            // A load case counts as an alternative if its folder has type 30, or if it has no
            // folder and its own type is 30 to 56. Type 35 without a folder gets its own target of
            // type 35; in a folder of type 30 the target has type 56; in a folder of any other
            // type it goes into "S".
            const bool inAlternativeFolder = lc->gruppe && lc->gruppe->head.type == 30;
            const bool alternative =
                lc->gruppe == nullptr && lc->head.type >= 30 && lc->head.type <= 56;
            Lastfall *target = s;
            if (inAlternativeFolder || alternative) {
                // Number, id, name and type index are taken over, so the attachments are merged
                // into a load case of the same kind as their source.
                target = Create_Lastfall(inAlternativeFolder ? 56 : lc->head.type, lc->head.number,
                                         lc->head.ID, lc->head.name,
                                         lc->ops ? lc->ops->typeIndex : 0, nullptr, nullptr,
                                         nullptr);
                if (target == nullptr) {
                    Free_Summe_Staendige_Lasten(group);
                    return 0;
                }
                if (!Add_Einwirkung_Lastfall(sum, target)) {
                    Free_Lastfall(target);
                    Free_Summe_Staendige_Lasten(group);
                    return 0;
                }
                // Adding to the list does not set the owner, and the constructor was given none.
                target->owner = sum;
            }
            for (int m = 0; m < Count_Lastfall_Anhaenge(lc); ++m) {
                // One failed merge discards the whole sum, so callers do not get to see a partial
                // one.
                if (!sum->ops->merge(Get_Lastfall_Anhang(lc, m), target)) {
                    Free_Summe_Staendige_Lasten(group);
                    return 0;
                }
            }
        }
    }
    if (!any) {
        Free_Summe_Staendige_Lasten(group);
        return 0;
    }
    return 1;
}

// Throws away the derived action and has the type operations make a new one where the load case
// calls for it. If a folder exists, its type alone decides, otherwise the load case's own: type 0
// means rebuild. When none is called for, or there is no rebuild function, the result is 1 and
// derived stays null.
int Rebuild_Lastfall_Einwirkung(Lastfall *lc)
{
    if (lc == nullptr)
        return 0;
    Free_Einwirkung(lc->derived);
    // Cleared before rebuild() runs, so that it does not meet the freed action.
    lc->derived = nullptr;
    const bool split = lc->gruppe ? lc->gruppe->head.type == 0 : lc->head.type == 0;
    if (split && lc->ops && lc->ops->rebuild)
        return lc->ops->rebuild(lc);
    return 1;
}

// ---- Copy -------------------------------------------------------------------------------------

namespace {

// Finds the operations for a copied record: the same type index as the source, index 0 if the
// source has none, looked up in the given table. A slot left empty there falls back to the default
// factories.
const Type_Ops *copyOps(const Factory_Table *factories, int slot, const Type_Ops *own)
{
    const int index = own ? own->typeIndex : 0;
    Type_Factory f = factories ? factories->factory[slot] : nullptr;
    if (f == nullptr)
        f = Default_Loadcase_Factories()->factory[slot];
    return f(index);
}

int copyHeadText(const KVTExportHead *from, KVTExportHead *to)
{
    // Having no text is not an error: the copy then simply has none either.
    if (from->text == nullptr)
        return 1;
    char *text = KVTStrdup(SRC, __LINE__, "null", from->text);
    return text && Set_KVTExportHead_Text(text, to);
}

// Copies one action with as much below it as the flags allow. It expects bare construction to be
// on, so that the constructors add no type data; a record's data then comes from its callback and
// stays null without one. Derived actions are not copied, so derived is null in the new load
// cases.
Einwirkung *copyAction(const Einwirkung *src, const Factory_Table *factories,
                       const Loadcase_Copy_Callbacks *cb, int flags)
{
    Einwirkung *a = Create_Einwirkung(src->head.type, src->actionType, src->category,
                                      src->head.number, src->head.ID, src->head.name, 0, nullptr);
    if (a == nullptr)
        return nullptr;
    // Replaces the starting flags set by the constructor.
    a->flags = src->flags;
    a->duration = src->duration;
    // The operations are in place before the callback adds data, so the callback can use them, and
    // a later failure can free the data through them.
    a->ops = copyOps(factories, FACTORY_EINWIRKUNG, src->ops);
    if (!copyHeadText(&src->head, &a->head))
        goto fail;
    if (cb && cb->einwirkung)
        a->typeData = cb->einwirkung(src, a);
    // Folders are copied before load cases, because each load case looks up its folder in the
    // copy.
    if (!(flags & COPY_OHNE_GRUPPEN)) {
        for (int i = 0; i < Count_Einwirkung_LastfallGruppen(src); ++i) {
            const LastfallGruppe *sf = Get_Einwirkung_LastfallGruppe(src, i);
            if (sf == nullptr)
                continue;
            // Created without a parent for now, since the parent may stand later in the list and
            // not be copied yet.
            LastfallGruppe *f =
                New_LastfallGruppe(a, sf->head.type, sf->bridgeSubtype, sf->head.number,
                                   sf->head.ID, sf->head.name, 0, nullptr, nullptr);
            if (f == nullptr || !copyHeadText(&sf->head, &f->head))
                goto fail;
            f->ops = copyOps(factories, FACTORY_LASTFALLGRUPPE, sf->ops);
            if (cb && cb->lastfallGruppe)
                f->typeData = cb->lastfallGruppe(sf, f);
        }
        // Parent links by id among the copied folders.
        for (int i = 0; i < Count_Einwirkung_LastfallGruppen(a); ++i) {
            LastfallGruppe *f = Get_Einwirkung_LastfallGruppe(a, i);
            // All folders exist by now, so the order in the list does not matter. The ids link
            // copy and source, which requires them to be unique within the action.
            const LastfallGruppe *sf = Find_Einwirkung_LastfallGruppe_ById(src, f->head.ID);
            if (sf && sf->parent)
                f->parent = Find_Einwirkung_LastfallGruppe_ById(a, sf->parent->head.ID);
        }
    }
    if (!(flags & COPY_OHNE_LASTFAELLE)) {
        for (int i = 0; i < Count_Einwirkung_Lastfaelle(src); ++i) {
            const Lastfall *sl = Get_Einwirkung_Lastfall(src, i);
            if (sl == nullptr || ((flags & COPY_OHNE_IMPERFEKTIONEN) && Is_Imperfektion(sl)))
                continue;
            // The folder must be the one in the copy, not the source's. If folders were left out,
            // nothing is found and the load case becomes a loose one.
            LastfallGruppe *folder =
                sl->gruppe ? Find_Einwirkung_LastfallGruppe_ById(a, sl->gruppe->head.ID) : nullptr;
            Lastfall *lc = New_Lastfall(a, sl->head.type, sl->head.number, sl->head.ID,
                                        sl->head.name, 0, nullptr, folder);
            // A source without parameters passes null here, which only takes over imperfType and
            // counts as success.
            if (lc == nullptr || !copyHeadText(&sl->head, &lc->head)
                || !Set_Lastfall_Param(lc, sl->imperfType, sl->param))
                goto fail;
            lc->ops = copyOps(factories, FACTORY_LASTFALL, sl->ops);
            if (cb && cb->lastfall)
                lc->typeData = cb->lastfall(sl, lc);
            if (flags & COPY_OHNE_ANHAENGE)
                continue;
            for (int k = 0; k < Count_Lastfall_Anhaenge(sl); ++k) {
                const LastfallAnhang *sa = Get_Lastfall_Anhang(sl, k);
                if (sa == nullptr)
                    continue;
                // Only the empty record is made here; operations and data follow from the source,
                // in the same order as for the other records.
                LastfallAnhang *an = New_LastfallAnhang(lc, 0, nullptr);
                if (an == nullptr)
                    goto fail;
                an->ops = copyOps(factories, FACTORY_LASTFALLANHANG, sa->ops);
                if (cb && cb->lastfallAnhang)
                    an->typeData = cb->lastfallAnhang(sa, an);
            }
        }
    }
    return a;
fail:
    // All records made so far already hang in the lists of a, so freeing it releases them too. The
    // jumps here cross no initialised variable of the function's outer scope; one declared there
    // between the first goto and the label would not compile.
    Free_Einwirkung(a);
    return nullptr;
}

// Copies the actions in order, leaving out empty slots, so indices in the copy can differ from
// those in the source. If one action fails, the whole copy is dropped.
EinwirkungsGruppe *copyGroup(const EinwirkungsGruppe *group, const Factory_Table *factories,
                             const Loadcase_Copy_Callbacks *callbacks, int flags)
{
    EinwirkungsGruppe *copy = Create_EinwirkungsGruppe();
    if (copy == nullptr)
        return nullptr;
    for (int i = 0; i < Count_EinwirkungsGruppe_Einwirkungen(group); ++i) {
        const Einwirkung *src = Get_EinwirkungsGruppe_Einwirkung(group, i);
        if (src == nullptr)
            continue;
        Einwirkung *a = copyAction(src, factories, callbacks, flags);
        if (a == nullptr || !Add_EinwirkungsGruppe_Einwirkung(copy, a)) {
            // An action that could not be added is not yet owned by the copy and needs its own
            // call; if the copying itself failed, a is null and nothing happens.
            Free_Einwirkung(a);
            Free_EinwirkungsGruppe(copy);
            return nullptr;
        }
    }
    // The sum is copied only on request, and the same flags limit what is taken from it.
    if ((flags & COPY_MIT_SUMME) && group->summe) {
        copy->summe = copyAction(group->summe, factories, callbacks, flags);
        if (copy->summe == nullptr) {
            Free_EinwirkungsGruppe(copy);
            return nullptr;
        }
    }
    return copy;
}

}  // namespace

// Returns a separate group that the caller frees, or NULL for a null source or a failure. Bare
// construction also stays on while the callbacks run, so records they make with the constructors
// of this module get no operations or data by themselves.
EinwirkungsGruppe *Copy_EinwirkungsGruppe(const EinwirkungsGruppe *group,
                                          const Factory_Table *factories,
                                          const Loadcase_Copy_Callbacks *callbacks, int flags)
{
    if (group == nullptr)
        return nullptr;
    // The copies take their type operations from the given table and their data from the
    // callbacks only: the constructors must create none.
    const int bare = Set_Loadcase_Bare_Construction(1);
    EinwirkungsGruppe *copy = copyGroup(group, factories, callbacks, flags);
    // Restores the earlier value, not 0, so that a caller who had bare construction on keeps it.
    // copyGroup() is a function of its own so that its early returns all pass through here.
    Set_Loadcase_Bare_Construction(bare);
    return copy;
}
