// The global action and check groups, the persistent text form of the load structure and the
// load side of the export file's service table.
#include "orvoextr/einwirkung/einwgruppe.h"

#include "orvoextr/einwirkung/chkinput.h"
#include "orvoextr/einwirkung/einwstate.h"

#include "kvtlib/kvtmem.h"
#include "kvtlib/kvtread.h"
#include "platform/os/readrule.h"

#include <algorithm>
#include <string>

// Writes and reads the load structure as text, recursively: a group holds actions, an action its
// folders and then its load cases, a load case its attachments. Writers stop at the first failure
// with 0. Readers create a record bare, fill it from the stream in the order the writers used,
// hand it to its owner and free it when a step fails. Which type operations apply is decided by a
// process-wide reading table and writing map, which the _Ops variants swap for one call. Folders
// have to precede load cases, because folder references are stored as ids and looked up among the
// folders already read.
EinwirkungsGruppe *Global_EinwirkungsGruppe = nullptr;
NachweisGruppe *Global_NachweisGruppe = nullptr;

namespace {

const char SRC[] = "einwgruppe.cpp";

// Records are built bare while reading: the file decides their type operations and data.
struct BareConstruction {
    // The setter hands back the former state, which the destructor restores, so every way out of
    // the scope leaves the process-wide switch as it was.
    BareConstruction() : previous(Set_Loadcase_Bare_Construction(1)) {}
    ~BareConstruction() { Set_Loadcase_Bare_Construction(previous); }
    int previous;
};

// Type operations of the reading table for the slot and index, and their type data from the file.
void readType(FILE *file, int slot, int typeIndex, void *record, const Type_Ops **ops,
              void **data)
{
    *ops = Loadcase_Factory_Ops(slot, typeIndex);
    // Without operations or without a read function nothing is taken from the stream. That mirrors
    // writeTypeData, so a file has to be read with a table that matches the operations it was
    // written with, or the next count would be looked for inside type data.
    if (*ops && (*ops)->read)
        *data = (*ops)->read(file, record);
}

// Writes the type index line's start (the index) and keeps the operations for the type data.
const Type_Ops *writeOps(int slot, const Type_Ops *own)
{
    return Loadcase_Write_Ops(slot, own);
}

// A record without operations or without a write function counts as written, since it has no type
// data to store; only a write function that returns 0 is a failure.
int writeTypeData(FILE *file, const Type_Ops *ops, void *data)
{
    return ops == nullptr || ops->write == nullptr || ops->write(file, data, ops) != 0;
}

// A record without operations is stored with index 0, so on reading the table is asked for its
// entry 0.
int indexOf(const Type_Ops *ops)
{
    return ops ? ops->typeIndex : 0;
}

// One integer; a number beyond the int range fails the record instead of wrapping.
int readInt(FILE *file, int *value)
{
    return readScanInt(file, value);
}

// A count of records that each take at least two bytes: a count the rest of the file cannot
// hold fails before anything is sized from it. The writer puts every count on a line of its own;
// a further number on that line ("1 1" where "0" stood) makes it no count: read on, that number
// would be taken for the first record's type and the lines after it for the record's data, which
// the next save would write as records the file never held. Such a line fails the group, named.
int readCount(FILE *file, int *count)
{
    // A negative count is tested as 0, and the callers' loops then make no turn. A count of 1000
    // needs at least 2000 bytes left in the file.
    if (!readInt(file, count) || !readCountFits(file, std::max(*count, 0), 2))
        return 0;
    std::string rest;
    if (readTokenOnLine(file, &rest))
        return readRefuseText(readStreamName(file), readLineAt(file), "Anzahl der Eintr\u00e4ge",
                              std::to_string(*count) + " und weitere Angabe \"" + readTokenShown(rest) +
                                  "\" in einer Zeile",
                              readStops);
    return 1;
}

// One folder entry: head, parent id, type index and bridge subtype, type data. The parent id
// is left for the caller to resolve.
LastfallGruppe *readFolder(FILE *file, Einwirkung *owner, int *parentId)
{
    LastfallGruppe *f = nullptr;
    {
        // The inner block ends the bare state before anything is read, so the type's own read
        // function runs with the switch as the caller had it.
        BareConstruction bare;
        f = Create_LastfallGruppe(0, 0, 0, 0, nullptr, 0, nullptr, owner, nullptr);
    }
    if (f == nullptr)
        return nullptr;
    int typeIndex = 0;
    // All three numbers are required. The stream then stands right behind the bridge subtype,
    // where the type data begins.
    if (!Read_KVTExportHead(file, &f->head) || !readInt(file, parentId)
        || std::fscanf(file, " %d%d", &typeIndex, &f->bridgeSubtype) != 2) {
        Free_LastfallGruppe(f);
        return nullptr;
    }
    readType(file, FACTORY_LASTFALLGRUPPE, typeIndex, f, &f->ops, &f->typeData);
    return f;
}

// The folder block of an action: parents may stand before or after their children.
int readFolders(FILE *file, Einwirkung *a)
{
    int n = 0;
    if (!readCount(file, &n))
        return 0;
    // Parent ids are collected first and resolved once all folders exist. Should the allocation
    // fail, reading goes on without the table, but then only parents that stand before their
    // children are found.
    int *parents =
        n > 0 ? static_cast<int *>(KVTCalloc(SRC, __LINE__, "null", size_t(n), sizeof(int)))
              : nullptr;
    int ok = 1;
    for (int i = 0; ok && i < n; ++i) {
        int parentId = -1;
        LastfallGruppe *f = readFolder(file, a, &parentId);
        // Until it has been added, the folder belongs to this function and is freed here. Folders
        // added earlier stay with the action, which the caller frees on failure.
        if (f == nullptr || !Add_Einwirkung_LastfallGruppe(a, f)) {
            Free_LastfallGruppe(f);
            ok = 0;
        } else if (parents) {
            parents[i] = parentId;
        } else if (parentId >= 0) {
            // Without the table each parent must already have been read.
            f->parent = Find_Einwirkung_LastfallGruppe_ById(a, parentId);
            ok = f->parent != nullptr;
        }
    }
    // Second pass, relying on folder i of the action being the i-th one read. Example: folder 5
    // with parent 8 stands before folder 8 with parent -1, so the table holds 8, -1; the first
    // turn links 5 to 8, the second is skipped.
    for (int i = 0; ok && parents && i < n; ++i) {
        if (parents[i] < 0)
            continue;
        LastfallGruppe *f = Get_Einwirkung_LastfallGruppe(a, i);
        // An id that no folder of this action carries fails the whole block rather than turning
        // the folder into a top-level one.
        f->parent = Find_Einwirkung_LastfallGruppe_ById(a, parents[i]);
        ok = f->parent != nullptr;
    }
    KVTFree(SRC, __LINE__, "null", parents);
    return ok;
}

// Serves both as the default table's writer and directly for Write_EinwirkungsGruppe_Ops. On
// failure the lines already written remain in the file, so the caller has to discard it.
int writeGroup(FILE *file, EinwirkungsGruppe *group)
{
    if (file == nullptr || group == nullptr)
        return 0;
    const int n = Count_EinwirkungsGruppe_Einwirkungen(group);
    if (std::fprintf(file, "%d\n", n) < 0)
        return 0;
    for (int i = 0; i < n; ++i)
        if (!Write_Einwirkung(file, Get_EinwirkungsGruppe_Einwirkung(group, i)))
            return 0;
    return 1;
}

EinwirkungsGruppe *readGroup(FILE *file)
{
    if (file == nullptr)
        return nullptr;
    EinwirkungsGruppe *g = Create_EinwirkungsGruppe();
    if (g == nullptr)
        return nullptr;
    int n = 0;
    if (!readCount(file, &n)) {
        Free_EinwirkungsGruppe(g);
        return nullptr;
    }
    for (int i = 0; i < n; ++i) {
        Einwirkung *a = Read_Einwirkung(file);
        // An action that was not added is not yet the group's, so it is freed on its own before
        // the group with the earlier ones.
        if (a == nullptr || !Add_EinwirkungsGruppe_Einwirkung(g, a)) {
            Free_Einwirkung(a);
            Free_EinwirkungsGruppe(g);
            return nullptr;
        }
    }
    return g;
}

const GroupPersistence defaultTable = {writeGroup, readGroup, Write_NachweisGruppe_Default,
                                       Read_NachweisGruppe_Default};
GroupPersistence table = defaultTable;

}  // namespace

void setGroupPersistence(const GroupPersistence *t)
{
    // The table is copied, so the caller's structure need not outlive the call; null brings the
    // default functions back.
    table = t ? *t : defaultTable;
}

int Write_EinwirkungsGruppe(FILE *file, EinwirkungsGruppe *group)
{
    // Null arguments are passed on, so an installed writer has to deal with them itself, as the
    // default one does by returning 0.
    return table.writeActions(file, group);
}

EinwirkungsGruppe *Read_EinwirkungsGruppe(FILE *file)
{
    // A null file is answered here and never reaches an installed reader.
    return file ? table.readActions(file) : nullptr;
}

int Write_NachweisGruppe(FILE *file, NachweisGruppe *group)
{
    return table.writeChecks(file, group);
}

NachweisGruppe *Read_NachweisGruppe(FILE *file, EinwirkungsGruppe *actions)
{
    // The actions have to be read before the checks, since the reader of the checks receives them
    // and the step below works on them too.
    NachweisGruppe *group = file ? table.readChecks(file, actions) : nullptr;
    // the automatic load-duration classes follow the snow switch the file holds
    if (group)
        Apply_Auto_KLED(actions, Get_NachweisGruppe_Snow(group));
    return group;
}

int Write_EinwirkungsGruppe_Ops(FILE *file, EinwirkungsGruppe *group, const Factory_Table *map)
{
    // Calls writeGroup directly, so a table set with setGroupPersistence has no effect here. A
    // null map leaves the current writing map in force. The saved map is put back after a failed
    // write as well.
    const Factory_Table *saved = Get_Loadcase_Writing_Map();
    if (map)
        Set_Loadcase_Writing_Map(map);
    const int ok = writeGroup(file, group);
    Set_Loadcase_Writing_Map(saved);
    return ok;
}

EinwirkungsGruppe *Read_EinwirkungsGruppe_Ops(FILE *file, const Factory_Table *factories)
{
    // The counterpart for reading: it also goes past the replaceable table, and the former reading
    // table returns whether or not a group was read.
    const Factory_Table *saved = Get_Loadcase_Reading_Table();
    if (factories)
        Set_Loadcase_Reading_Table(factories);
    EinwirkungsGruppe *g = readGroup(file);
    Set_Loadcase_Reading_Table(saved);
    return g;
}

// ---- Records ----------------------------------------------------------------------------------

int Write_Einwirkung(FILE *file, Einwirkung *a)
{
    if (file == nullptr || a == nullptr || !Write_KVTExportHead(file, &a->head))
        return 0;
    // The operations are fetched once, so that the index on the line and the type data behind it
    // come from the same entry.
    const Type_Ops *ops = writeOps(FACTORY_EINWIRKUNG, a->ops);
    // The folder count and each load case's folder line are written whatever the flags say, while
    // the reader expects them only with EINWIRKUNG_MIT_GRUPPEN set. An action must therefore carry
    // that bit when it is written.
    if (std::fprintf(file, "%d %d %d %d %d\n", indexOf(ops), a->actionType, a->category,
                     a->flags, a->duration) < 0
        || !writeTypeData(file, ops, a->typeData))
        return 0;
    const int nf = Count_Einwirkung_LastfallGruppen(a);
    if (std::fprintf(file, "%d\n", nf) < 0)
        return 0;
    for (int i = 0; i < nf; ++i)
        if (!Write_LastfallGruppe(file, Get_Einwirkung_LastfallGruppe(a, i)))
            return 0;
    const int nl = Count_Einwirkung_Lastfaelle(a);
    if (std::fprintf(file, "%d\n", nl) < 0)
        return 0;
    for (int i = 0; i < nl; ++i)
        if (!Write_Lastfall(file, Get_Einwirkung_Lastfall(a, i)))
            return 0;
    return 1;
}

Einwirkung *Read_Einwirkung(FILE *file)
{
    if (file == nullptr)
        return nullptr;
    Einwirkung *a = nullptr;
    {
        BareConstruction bare;
        a = Create_Einwirkung(0, 0, 0, 0, 0, nullptr, 0, nullptr);
    }
    if (a == nullptr)
        return nullptr;
    // Drops whatever flags the creation set. If the line below does not yield its four numbers,
    // the flags stay 0 and the action is read in the older layout without folders.
    a->flags = 0;
    int typeIndex = 0;
    if (!Read_KVTExportHead(file, &a->head) || !readInt(file, &typeIndex)) {
        Free_Einwirkung(a);
        return nullptr;
    }
    int v[4] = {0, 0, 0, 0};
    if (Read_Line_Ints(file, v, 4)) {
        a->actionType = v[0];
        a->category = v[1];
        a->flags = v[2];
        a->duration = v[3];
    } else {
        // Fallback when the numbers cannot be read: the action type comes from the head, where
        // type 0 gives 1 and every other type gives 2.
        a->actionType = a->head.type == 0 ? 1 : 2;
        a->category = 1;
    }
    readType(file, FACTORY_EINWIRKUNG, typeIndex, a, &a->ops, &a->typeData);
    int n = 0;
    // The flags still hold the file's value here and must keep it until the last load case is
    // read, because Read_Lastfall tests the same bit to decide whether a folder line follows the
    // head.
    if (((a->flags & EINWIRKUNG_MIT_GRUPPEN) && !readFolders(file, a)) || !readCount(file, &n)) {
        Free_Einwirkung(a);
        return nullptr;
    }
    for (int i = 0; i < n; ++i) {
        Lastfall *lc = Read_Lastfall(file, a);
        if (lc == nullptr || !Add_Einwirkung_Lastfall(a, lc)) {
            Free_Lastfall(lc);
            Free_Einwirkung(a);
            return nullptr;
        }
    }
    // Set only now that the load cases are read. From here on the action counts as one with
    // folders, so the next save and reload use the newer layout even if it came from the older
    // one.
    a->flags |= EINWIRKUNG_MIT_GRUPPEN;
    return a;
}

int Write_LastfallGruppe(FILE *file, LastfallGruppe *f)
{
    if (file == nullptr || f == nullptr || !Write_KVTExportHead(file, &f->head))
        return 0;
    const Type_Ops *ops = writeOps(FACTORY_LASTFALLGRUPPE, f->ops);
    // The parent is stored by its id, with -1 for a top-level folder, so ids have to be unique
    // within the action for the reader to find the right one.
    return std::fprintf(file, "%d\n%d %d\n", f->parent ? f->parent->head.ID : -1, indexOf(ops),
                        f->bridgeSubtype) >= 0
        && writeTypeData(file, ops, f->typeData);
}

LastfallGruppe *Read_LastfallGruppe(FILE *file, Einwirkung *owner)
{
    if (file == nullptr)
        return nullptr;
    // Stays -1 if no parent is given. The folder returned is not yet in the owner's list; adding
    // it is up to the caller.
    int parentId = -1;
    LastfallGruppe *f = readFolder(file, owner, &parentId);
    if (f && parentId >= 0) {
        f->parent = Find_Einwirkung_LastfallGruppe_ById(owner, parentId);
        if (f->parent == nullptr) {
            Free_LastfallGruppe(f);
            return nullptr;
        }
    }
    return f;
}

int Write_Lastfall(FILE *file, Lastfall *lc)
{
    if (file == nullptr || lc == nullptr)
        return 0;
    // Tested before the first byte goes out, so a refused load case leaves no partial record. The
    // range 0 to 2 is the one Read_Lastfall accepts, and type 2 needs its parameter list because
    // that list is written below.
    if (lc->imperfType < 0 || lc->imperfType > 2 || (lc->imperfType == 2 && lc->param == nullptr))
        return 0;
    if (!Write_KVTExportHead(file, &lc->head))
        return 0;
    const Type_Ops *ops = writeOps(FACTORY_LASTFALL, lc->ops);
    // The imperfection type is left out when it is 0. Folder 7 and type index 3 give the lines "7"
    // and "3"; with imperfection type 2 the second line becomes "3 2".
    if (std::fprintf(file, "%d\n%d", lc->gruppe ? lc->gruppe->head.ID : -1, indexOf(ops)) < 0
        || (lc->imperfType != 0 && std::fprintf(file, " %d", lc->imperfType) < 0)
        || std::fprintf(file, "\n") < 0 || !writeTypeData(file, ops, lc->typeData))
        return 0;
    if (lc->imperfType == 2 && !Write_KVTParam(file, lc->param))
        return 0;
    const int n = Count_Lastfall_Anhaenge(lc);
    if (std::fprintf(file, "%d\n", n) < 0)
        return 0;
    for (int i = 0; i < n; ++i)
        if (!Write_LastfallAnhang(file, Get_Lastfall_Anhang(lc, i)))
            return 0;
    return 1;
}

Lastfall *Read_Lastfall(FILE *file, Einwirkung *owner)
{
    if (file == nullptr)
        return nullptr;
    Lastfall *lc = nullptr;
    {
        BareConstruction bare;
        lc = Create_Lastfall(0, 0, 0, nullptr, 0, nullptr, owner, nullptr);
    }
    if (lc == nullptr)
        return nullptr;
    // From here on ok carries the result: after a failed step the later ones are skipped, and the
    // single exit at the end frees the load case.
    bool ok = Read_KVTExportHead(file, &lc->head) != 0;
    // Without an owner, or with an owner in the older layout, no folder line is expected.
    // Otherwise the owner's folders must already be in its list, as an id that is not found fails
    // the load case.
    if (ok && owner && (owner->flags & EINWIRKUNG_MIT_GRUPPEN)) {
        int folderId = -1;
        ok = readInt(file, &folderId);
        if (ok && folderId >= 0) {
            lc->gruppe = Find_Einwirkung_LastfallGruppe_ById(owner, folderId);
            ok = lc->gruppe != nullptr;
        }
    }
    int typeIndex = 0;
    ok = ok && readInt(file, &typeIndex) && Read_Line_Ints(file, &lc->imperfType, 1);
    // Checked before the type data is read, because the value decides whether a parameter list
    // stands between the type data and the attachment count.
    ok = ok && lc->imperfType >= 0 && lc->imperfType <= 2;
    if (ok)
        readType(file, FACTORY_LASTFALL, typeIndex, lc, &lc->ops, &lc->typeData);
    if (ok && lc->imperfType == 2) {
        // Attached to the load case before it is filled, so that a failed read leaves it to the
        // common cleanup.
        lc->param = static_cast<KVTParam *>(KVTCalloc(SRC, __LINE__, "null", 1, sizeof(KVTParam)));
        ok = lc->param && Read_KVTParam(file, 0, 0, 0, lc->param, KVTPARAM_STREAM_COUNTS);
    }
    int n = 0;
    ok = ok && readCount(file, &n);
    for (int i = 0; ok && i < n; ++i) {
        LastfallAnhang *an = Read_LastfallAnhang(file, lc);
        // On success the load case owns the attachment; if adding fails it is still loose and is
        // freed here.
        ok = an && Add_Lastfall_Anhang(lc, an);
        if (!ok)
            Free_LastfallAnhang(an);
    }
    if (!ok) {
        Free_Lastfall(lc);
        return nullptr;
    }
    return lc;
}

int Write_LastfallAnhang(FILE *file, LastfallAnhang *an)
{
    if (file == nullptr || an == nullptr)
        return 0;
    // An attachment has no head line; its type index opens the record.
    const Type_Ops *ops = writeOps(FACTORY_LASTFALLANHANG, an->ops);
    return std::fprintf(file, "%d\n", indexOf(ops)) >= 0 && writeTypeData(file, ops, an->typeData);
}

LastfallAnhang *Read_LastfallAnhang(FILE *file, Lastfall *owner)
{
    // The index is read before anything is created, so a failure at this point has nothing to
    // free.
    int typeIndex = 0;
    if (file == nullptr || !readInt(file, &typeIndex))
        return nullptr;
    LastfallAnhang *an = nullptr;
    {
        BareConstruction bare;
        an = Create_LastfallAnhang(0, nullptr, owner);
    }
    if (an == nullptr)
        return nullptr;
    readType(file, FACTORY_LASTFALLANHANG, typeIndex, an, &an->ops, &an->typeData);
    return an;
}

// ---- Export services --------------------------------------------------------------------------

namespace {

const Type_Ops *noOps(int)
{
    return nullptr;
}

// Installed as the writing map, it makes each record go out with index 0 and no type data; as the
// reading table, it makes the readers expect none.
const Factory_Table exportFactories = {{noOps, noOps, noOps, noOps}};

struct Walk {
    KVTExport_Walk callback;
    void *data;
};

// Adapter between the typed walks and the export's untyped callback. The Walk lies on the stack of
// the calling function and is valid only during the walk; the callback's result goes back to the
// walk unchanged.
template <class Record>
int walkRecord(Record *record, int *position, void *user)
{
    const Walk *w = static_cast<const Walk *>(user);
    return w->callback(record, position, w->data);
}

int exportForEachEinwirkung(void *actions, KVTExport_Walk callback, void *data)
{
    // A null callback gives 0 without starting the walk, as walkRecord would call it unchecked.
    Walk w = {callback, data};
    return callback ? ForEach_Einwirkung(static_cast<EinwirkungsGruppe *>(actions),
                                         walkRecord<Einwirkung>, &w)
                    : 0;
}

int exportForEachLastfall(void *actions, KVTExport_Walk callback, void *data)
{
    Walk w = {callback, data};
    return callback ? ForEach_Lastfall(static_cast<EinwirkungsGruppe *>(actions),
                                       walkRecord<Lastfall>, &w)
                    : 0;
}

int exportWrite(FILE *file, void *actions, const void *map)
{
    // The export side passes the map as an untyped pointer, so it has to point to a Factory_Table,
    // or be null to keep the current map.
    return Write_EinwirkungsGruppe_Ops(file, static_cast<EinwirkungsGruppe *>(actions),
                                       static_cast<const Factory_Table *>(map));
}

void *exportRead(FILE *file, const void *factories)
{
    return Read_EinwirkungsGruppe_Ops(file, static_cast<const Factory_Table *>(factories));
}

void exportFree(void *actions)
{
    Free_EinwirkungsGruppe(static_cast<EinwirkungsGruppe *>(actions));
}

void *globalActions()
{
    // Looked up at each call, so a group assigned after the services were installed is found too.
    return Global_EinwirkungsGruppe;
}

}  // namespace

const Factory_Table *Loadcase_Export_Factories(void)
{
    // The table has static lifetime, so the caller must not free it.
    return &exportFactories;
}

void Install_Loadcase_Export_Services(void)
{
    Export_Ext17_Services s = {};
    // Starts from the services already installed, so that members not set below keep their
    // functions; with none installed they stay null.
    if (const Export_Ext17_Services *current = Get_Export_Ext17_Services())
        s = *current;
    s.ForEach_Einwirkung = exportForEachEinwirkung;
    s.ForEach_Lastfall = exportForEachLastfall;
    s.Write_EinwirkungsGruppe_Ops = exportWrite;
    s.Read_EinwirkungsGruppe_Ops = exportRead;
    s.Free_EinwirkungsGruppe = exportFree;
    s.load_export_ops = &exportFactories;
    s.Get_Global_EinwirkungsGruppe = globalActions;
    Install_Export_Ext17_Services(&s);
}
