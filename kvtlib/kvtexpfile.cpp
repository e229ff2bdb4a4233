// Export file: parameter blocks, their keys, the reader of a whole file into its record, the
// binding of blocks to objects and load-combination elements, and the order of blocks.
#include "kvtlib/kvtexpkind.h"
#include "kvtlib/kvtexport.h"

#include "kvtlib/kvtmem.h"
#include "kvtlib/kvtread.h"
#include "platform/os/paths.h"
#include "platform/os/readrule.h"

#include <cstring>

namespace {

const char kSource[] = "kvtexpfile";
const char kEmpty[] = "";
// Shared by Write_KVTExport_Block_Tag and Find_KVTExport_Block_Tag. Changing it makes blocks in
// files already written impossible to find.
const char kBlockTag[] = "<KXP";

// The position of a row is its kind: Get_KVTExport_Kind indexes with the number, and the rows do
// not store it. Rows must therefore keep their places; kind 5, for example, is the "Nachweis" /
// "Lastkollektiv" row. A further kind needs the array size, the limit in Get_KVTExport_Kind, and
// the kind ranges in category and elementNumber changed together.
const KVTExportKind kKinds[11] = {
    {"System", "", 3, 3, 1},
    {"Einwirkung", "Lastfall", 0, 0, 2},
    {"Einwirkung", "Imperfektion", 0, 0, 103},
    {"Einwirkung", "Einwirkung", 0, 6, 4},
    {"Nachweis", "Extremierung", 0, 4, 1002},
    {"Nachweis", "Lastkollektiv", 0, 0, 1003},
    {"Nachweis", "Generierung", 0, 4, 1011},
    {"Nachweis", "Generierung", 0, 6, 1012},
    {"Nachweis", "Zusammenfassung Nachweis", 0, 6, 2001},
    {"Zusammenfassung", "", 3, 7, 3001},
    {"Nachweis", "Extremierung", 0, 4, 1001},
};

const Export_Ext17_Services &services()
{
    return *Get_Export_Ext17_Services();
}

// Reads a record known only by a void pointer through its leading KVTExportHead. This holds just
// for records that begin with that head, so do not pass other pointers.
const KVTExportHead *headOf(const void *record)
{
    return static_cast<const KVTExportHead *>(record);
}

// A load case: its head, then the action it belongs to.
struct LoadCaseRecord {
    KVTExportHead head;
    // Find_KVTExportParam_Loadcomb reads this through a cast from an untyped record, so it has to
    // stay directly behind the head.
    void *action;
};

} // namespace

const KVTExportKind *Get_KVTExport_Kind(int kind)
{
    return kind >= 0 && kind <= 10 ? &kKinds[kind] : nullptr;
}

// Searches by address, not by ID: the result is the first extremization of the check whose list
// contains this very record. Null comes back for a null check, for a missing service function and
// when no list holds the record.
void *Find_KVTExport_Extremization_Of(void *check, const void *record)
{
    const Export_Ext17_Services &s = services();
    if (check == nullptr || s.Count_Nachweis_Extremierungen == nullptr
        || s.Get_Nachweis_Extremierung == nullptr || s.Get_Extremierung_Liste == nullptr)
        return nullptr;
    int n = s.Count_Nachweis_Extremierungen(check);
    for (int i = 0; i < n; ++i) {
        void *extremization = s.Get_Nachweis_Extremierung(check, i);
        PTRARR *list = extremization != nullptr ? s.Get_Extremierung_Liste(extremization) : nullptr;
        for (int k = 0; k < Get_PtrArr_Count(list); ++k)
            if (Get_PtrArr_Item(list, k) == record)
                return extremization;
    }
    return nullptr;
}

void *Get_KVTExport_Collective_Group(void *collective)
{
    const Export_Ext17_Services &s = services();
    return collective != nullptr && s.Get_Lastkollektiv_Gruppe != nullptr
               ? s.Get_Lastkollektiv_Gruppe(collective)
               : nullptr;
}

// ---- Blocks -----------------------------------------------------------------------------------

KVTExportBlock *Create_KVTExportBlock(void)
{
    KVTExportBlock *block =
        static_cast<KVTExportBlock *>(KVTMalloc(kSource, __LINE__, "null", sizeof(KVTExportBlock)));
    if (block != nullptr)
        Init_KVTExportBlock(block);
    return block;
}

// Overwrites the whole block without releasing anything, so use it on raw memory or on a block
// whose parameters are already freed. Clearing first also sets the object, parent, element and
// table pointers to null, which Init_KVTExportBlock_Data does not touch.
int Init_KVTExportBlock(KVTExportBlock *block)
{
    if (block == nullptr)
        return 0;
    std::memset(block, 0, sizeof *block);
    return Init_KVTExportBlock_Data(block);
}

int Init_KVTExportBlock_Data(KVTExportBlock *block)
{
    if (block == nullptr)
        return 0;
    // -1 marks a key position as unset, because 0 is an ordinary key value. Read_KVTExport_Key
    // uses the same mark for positions a line does not supply.
    for (int &k : block->key)
        k = -1;
    return Init_KVTParam(&block->param);
}

int Resize_KVTExportBlock(KVTExportBlock *block, int nInts, int nDoubles, int nStrings)
{
    return block != nullptr ? Resize_KVTParam(&block->param, nInts, nDoubles, nStrings) : 0;
}

void Free_KVTExportBlock_Param(KVTExportBlock *block)
{
    if (block != nullptr)
        Free_KVTParam(&block->param);
}

// Releases the parameters and the block itself. The object, parent, element and table pointers are
// only references into data held elsewhere, so they are left alone here.
void Free_KVTExportBlock(KVTExportBlock *block)
{
    if (block == nullptr)
        return;
    Free_KVTParam(&block->param);
    KVTFree(kSource, __LINE__, "null", block);
}

// A null block or an index outside the key gives 0, while a position that was never filled gives
// -1; a caller cannot tell the 0 of a bad index from a stored 0.
int Get_KVTExport_Key(const KVTExportBlock *block, int i)
{
    return block != nullptr && i >= 0 && i < KVTEXPORT_KEYS ? block->key[i] : 0;
}

int Get_KVTExportBlock_Int(const KVTExportBlock *block, int i)
{
    return block != nullptr ? Get_KVTParam_Int(&block->param, i) : 0;
}

double Get_KVTExportBlock_Double(const KVTExportBlock *block, int i)
{
    return block != nullptr ? Get_KVTParam_Double(&block->param, i) : 0.0;
}

const char *Get_KVTExportBlock_String(const KVTExportBlock *block, int i)
{
    return block != nullptr ? Get_KVTParam_String(&block->param, i) : kEmpty;
}

// -1 in the pattern accepts whatever the block has in that position, and a null pattern accepts
// every block. With -1 everywhere except 3 in position 1, all blocks whose key[1] is 3 match,
// whatever their other numbers are.
int Match_KVTExport_Key(const KVTExportBlock *block, const int *pattern)
{
    if (block == nullptr)
        return 0;
    if (pattern == nullptr)
        return 1;
    for (int i = 0; i < KVTEXPORT_KEYS; ++i)
        if (pattern[i] != -1 && pattern[i] != block->key[i])
            return 0;
    return 1;
}

int Write_KVTExport_Block_Tag(FILE *fp)
{
    // The leading line break puts the tag at the start of a line of its own even when the text
    // before it did not end with one. The ferror test also reports an earlier failed write on the
    // same stream.
    return fp != nullptr && std::fprintf(fp, "\n%s\n", kBlockTag) >= 0 && !std::ferror(fp);
}

int Write_KVTExport_Key(FILE *fp, const int *key)
{
    if (fp == nullptr || key == nullptr)
        return 0;
    // A "|" follows each number but the last, which gets the line break instead, giving a line
    // such as 12|3|7|4|0|0|2. Read_KVTExport_Key depends on exactly these separators.
    for (int i = 0; i < KVTEXPORT_KEYS; ++i)
        if (std::fprintf(fp, i + 1 < KVTEXPORT_KEYS ? "%d|" : "%d\n", key[i]) < 0)
            return 0;
    return !std::ferror(fp);
}

// Reads numbers until the line ends, so a short line is valid: "12|3" and a line break give 12, 3
// and -1 in the remaining positions. A number must be followed by some character, so one that ends
// the file directly makes the read fail. On failure the numbers read so far stay in the key.
int Read_KVTExport_Key(FILE *fp, int *key)
{
    if (key == nullptr)
        return 0;
    // Done before the stream is checked, so that even a failed call leaves no old numbers from a
    // previous block in the key.
    for (int i = 0; i < KVTEXPORT_KEYS; ++i)
        key[i] = -1;
    if (fp == nullptr)
        return 0;
    for (int i = 0; i < KVTEXPORT_KEYS; ++i) {
        int value;
        char after;
        if (std::fscanf(fp, "%d%c", &value, &after) != 2)
            return 0;
        key[i] = value;
        // Read_KVTExportFile opens in binary mode, so a carriage return can reach this point. The
        // line feed after it is consumed as part of the same line end; a different character
        // belongs to the next line and is pushed back.
        if (after == '\r') {
            int c = std::getc(fp);
            if (c != '\n' && c != EOF)
                std::ungetc(c, fp);
            return 1;
        }
        if (after == '\n')
            return 1;
        if (after != '|')
            return 0;
    }
    Skip_Line(fp); // seven numbers and a "|": the rest of the line is dropped
    return 1;
}

int Write_KVTExport_Block(FILE *fp, const KVTExportBlock *block)
{
    return block != nullptr && Write_KVTExport_Block_Tag(fp) && Write_KVTExport_Key(fp, block->key)
           && Write_KVTParam(fp, &block->param);
}

int Find_KVTExport_Block_Tag(FILE *fp, int rewind_first)
{
    return Find_Keyword_Line(fp, kBlockTag, rewind_first);
}

// Goes forward from the current position to the next block whose key fits the pattern, then loads
// its parameters. Repeated calls therefore walk through the file. The block must be initialised,
// because its old parameters are freed before new ones are read. Its key is overwritten by each
// candidate, so after a 0 it may hold the key of a block that did not match.
int Find_KVTExport_Block(FILE *fp, const int *pattern, KVTExportBlock *block)
{
    if (fp == nullptr || block == nullptr)
        return 0;
    // Parameters of a block that does not match are not parsed; the search for the next tag simply
    // runs past them.
    while (Find_KVTExport_Block_Tag(fp, 0)) {
        if (!Read_KVTExport_Key(fp, block->key))
            return 0;
        if (Match_KVTExport_Key(block, pattern)) {
            Free_KVTParam(&block->param);
            return Read_KVTParam(fp, 0, 0, 0, &block->param, KVTPARAM_STREAM_COUNTS);
        }
    }
    return 0;
}

// ---- List families of the file record ---------------------------------------------------------

namespace {

int addItem(PTRARR *list, void *item)
{
    if (list == nullptr || item == nullptr)
        return 0;
    int count = Get_PtrArr_Count(list);
    // Reads the entry back from the old end of the list, so success means that the item really
    // stands there. On 0 the item still belongs to the caller, as readSections and readBlocks
    // assume when they free it.
    return Insert_PtrArr_Item(list, count, item) != nullptr && Get_PtrArr_Item(list, count) == item;
}

int insertItem(PTRARR *list, int index, void *item)
{
    // An index equal to the count is allowed and appends the item; a larger one would leave a gap
    // and is refused.
    if (list == nullptr || item == nullptr || index < 0 || index > Get_PtrArr_Count(list))
        return 0;
    return Insert_PtrArr_Item(list, index, item) != nullptr;
}

// Compares addresses, so a different record with equal contents is not found. -1 means absent,
// also for a null list or item.
int indexOfItem(const PTRARR *list, const void *item)
{
    if (list == nullptr || item == nullptr)
        return -1;
    for (int i = 0; i < Get_PtrArr_Count(list); ++i)
        if (Get_PtrArr_Item(list, i) == item)
            return i;
    return -1;
}

int swapItems(PTRARR *list, int a, int b)
{
    int count = Get_PtrArr_Count(list);
    if (list == nullptr || a < 0 || b < 0 || a >= count || b >= count)
        return 0;
    void *first = Get_PtrArr_Item(list, a);
    Set_PtrArr_Item(list, a, Get_PtrArr_Item(list, b));
    Set_PtrArr_Item(list, b, first);
    return 1;
}

// Returns the first entry that match accepts, so with duplicates the list order decides. Null
// entries are skipped here, which lets the match functions dereference their argument without a
// test.
template <typename Match>
void *findItem(const PTRARR *list, Match match)
{
    for (int i = 0; i < Get_PtrArr_Count(list); ++i) {
        void *item = Get_PtrArr_Item(list, i);
        if (item != nullptr && match(item))
            return item;
    }
    return nullptr;
}

// Null entries sort last; the others by the given number, ascending.
template <typename Number>
void sortItems(PTRARR *list, Number number)
{
    if (list == nullptr)
        return;
    // Stable insertion sort: lists are short and equal numbers keep their order.
    for (int i = 1; i < Get_PtrArr_Count(list); ++i) {
        void *item = Get_PtrArr_Item(list, i);
        int j = i;
        while (j > 0) {
            void *before = Get_PtrArr_Item(list, j - 1);
            // The strict comparison is what keeps equal numbers in order: an item stops behind an
            // equal one. For 5, null, 3 the null stays in place, then 3 moves past the null and
            // past 5, giving 3, 5, null.
            bool after = item != nullptr
                         && (before == nullptr || number(item) < number(before));
            if (!after)
                break;
            Set_PtrArr_Item(list, j, before);
            --j;
        }
        Set_PtrArr_Item(list, j, item);
    }
}

PTRARR *objectsOf(const KVTExportFile *file)
{
    return file != nullptr ? file->objects : nullptr;
}

PTRARR *blocksOf(const KVTExportFile *file)
{
    return file != nullptr ? file->blocks : nullptr;
}

int objectNumber(const void *item)
{
    return static_cast<const KVTExportObject *>(item)->head.number;
}

int blockType(const void *item)
{
    return static_cast<const KVTExportBlock *>(item)->key[1];
}

} // namespace

int Add_KVTExportFile_Object(KVTExportFile *file, KVTExportObject *object)
{
    return addItem(objectsOf(file), object);
}
// Takes the object out of the list without freeing it; the caller then has to release it, as
// Clear_KVTExportFile_Lists does.
KVTExportObject *Remove_KVTExportFile_Object(KVTExportFile *file, int index)
{
    return static_cast<KVTExportObject *>(Remove_PtrArr_Item(objectsOf(file), index));
}
int Count_KVTExportFile_Objects(const KVTExportFile *file)
{
    return Get_PtrArr_Count(objectsOf(file));
}
int IndexOf_KVTExportFile_Object(const KVTExportFile *file, const KVTExportObject *object)
{
    return indexOfItem(objectsOf(file), object);
}
KVTExportObject *Get_KVTExportFile_Object(const KVTExportFile *file, int index)
{
    return static_cast<KVTExportObject *>(Get_PtrArr_Item(objectsOf(file), index));
}
int Insert_KVTExportFile_Object(KVTExportFile *file, int index, KVTExportObject *object)
{
    return insertItem(objectsOf(file), index, object);
}
int Swap_KVTExportFile_Objects(KVTExportFile *file, int a, int b)
{
    return swapItems(objectsOf(file), a, b);
}
KVTExportObject *Find_KVTExportFile_Object_ByNummer(const KVTExportFile *file, int number)
{
    return static_cast<KVTExportObject *>(
        findItem(objectsOf(file), [&](void *item) { return objectNumber(item) == number; }));
}
// Looks at the ID alone. Objects of different types may share an ID, in which case the first in
// the list wins; Find_KVTExport_Object also compares the type.
KVTExportObject *Find_KVTExportFile_Object_ById(const KVTExportFile *file, int ID)
{
    return static_cast<KVTExportObject *>(findItem(objectsOf(file), [&](void *item) {
        return static_cast<KVTExportObject *>(item)->head.ID == ID;
    }));
}
KVTExportObject *Find_KVTExportFile_Object_ByName(const KVTExportFile *file, const char *name)
{
    if (name == nullptr)
        return nullptr;
    return static_cast<KVTExportObject *>(findItem(objectsOf(file), [&](void *item) {
        const char *own = static_cast<KVTExportObject *>(item)->head.name;
        return own != nullptr && std::strcmp(own, name) == 0;
    }));
}
// Orders by number across all types and so replaces the order by type, number and ID that the list
// has after reading.
void Sort_KVTExportFile_Objects(KVTExportFile *file)
{
    sortItems(objectsOf(file), objectNumber);
}

int Add_KVTExportFile_Block(KVTExportFile *file, KVTExportBlock *block)
{
    return addItem(blocksOf(file), block);
}
KVTExportBlock *Remove_KVTExportFile_Block(KVTExportFile *file, int index)
{
    return static_cast<KVTExportBlock *>(Remove_PtrArr_Item(blocksOf(file), index));
}
int Count_KVTExportFile_Blocks(const KVTExportFile *file)
{
    return Get_PtrArr_Count(blocksOf(file));
}
int IndexOf_KVTExportFile_Block(const KVTExportFile *file, const KVTExportBlock *block)
{
    return indexOfItem(blocksOf(file), block);
}
KVTExportBlock *Get_KVTExportFile_Block(const KVTExportFile *file, int index)
{
    return static_cast<KVTExportBlock *>(Get_PtrArr_Item(blocksOf(file), index));
}
int Insert_KVTExportFile_Block(KVTExportFile *file, int index, KVTExportBlock *block)
{
    return insertItem(blocksOf(file), index, block);
}
int Swap_KVTExportFile_Blocks(KVTExportFile *file, int a, int b)
{
    return swapItems(blocksOf(file), a, b);
}
KVTExportBlock *Find_KVTExportFile_Block_ByType(const KVTExportFile *file, int type)
{
    return static_cast<KVTExportBlock *>(
        findItem(blocksOf(file), [&](void *item) { return blockType(item) == type; }));
}
// Compares key[2] without the kind in key[3], so blocks for elements of different kinds with the
// same ID are not told apart and the first is returned.
KVTExportBlock *Find_KVTExportFile_Block_ByElement(const KVTExportFile *file, int ID)
{
    return static_cast<KVTExportBlock *>(findItem(blocksOf(file), [&](void *item) {
        return static_cast<KVTExportBlock *>(item)->key[2] == ID;
    }));
}
// Orders by key[1] alone. Because sortItems is stable, blocks of one type keep the finer order
// that Compare_KVTExportBlocks gave them on reading.
void Sort_KVTExportFile_Blocks(KVTExportFile *file)
{
    sortItems(blocksOf(file), blockType);
}

// ---- Binding ----------------------------------------------------------------------------------

KVTExportObject *Find_KVTExport_Object(unsigned int type, int ID, const KVTExportFile *file)
{
    return static_cast<KVTExportObject *>(findItem(objectsOf(file), [&](void *item) {
        const KVTExportObject *object = static_cast<KVTExportObject *>(item);
        return object->head.type == type && object->head.ID == ID;
    }));
}

// key[0] is the object's ID and key[1] its type. The type is unsigned in the object, so the key
// value is converted before the comparison; an unset -1 becomes the largest unsigned value.
int Match_KVTExportObject_Key(const KVTExportObject *object, const KVTExportBlock *block)
{
    return object != nullptr && block != nullptr && object->head.ID == block->key[0]
           && object->head.type == static_cast<unsigned int>(block->key[1]);
}

// Returns the object the block's key points to. A failed search is reported on standard output as
// well as by the null result, so a file with many unmatched blocks prints one line for each.
KVTExportObject *Find_KVTExportParam_Obj(const KVTExportBlock *block, const KVTExportFile *file)
{
    if (block == nullptr)
        return nullptr;
    KVTExportObject *object = static_cast<KVTExportObject *>(findItem(
        objectsOf(file), [&](void *item) {
            return Match_KVTExportObject_Key(static_cast<KVTExportObject *>(item), block);
        }));
    if (object == nullptr)
        std::printf("Find_KVTExportParam_Obj: (type=%d, ID=%d) nicht gefunden\n", block->key[1],
                    block->key[0]);
    return object;
}

namespace {

struct WalkMatch {
    int ID;
    void *found;
};

// Callback for a ForEach service: stores the record with the wanted ID and returns 0, and returns
// 1 for records that do not match. Null records count as no match.
int matchById(void *record, int *, void *data)
{
    WalkMatch *match = static_cast<WalkMatch *>(data);
    if (record != nullptr && headOf(record)->ID == match->ID) {
        match->found = record;
        return 0;
    }
    return 1;
}

void *walkFind(int (*forEach)(void *, KVTExport_Walk, void *), void *group, int ID)
{
    WalkMatch match = {ID, nullptr};
    if (forEach != nullptr && group != nullptr)
        forEach(group, matchById, &match);
    return match.found;
}

// Finds, in the checks of the group, the record with the ID among the records that members
// lists for each check; the check holding it goes to parent.
template <typename Members>
void *findInChecks(void *checks, int ID, void **parent, Members members)
{
    // The service takes a plain function pointer, and a lambda that captures something cannot
    // become one. The ID, the member search and both results therefore travel through the data
    // pointer in this record, which lives until the walk has returned.
    struct State {
        int ID;
        Members *members;
        void *found;
        void *check;
    } state = {ID, &members, nullptr, nullptr};
    const Export_Ext17_Services &s = services();
    if (s.ForEach_Nachweis == nullptr || checks == nullptr)
        return nullptr;
    s.ForEach_Nachweis(
        checks,
        [](void *check, int *, void *data) -> int {
            State *st = static_cast<State *>(data);
            void *hit = (*st->members)(check, st->ID);
            if (hit == nullptr)
                return 1;
            st->found = hit;
            st->check = check;
            return 0;
        },
        &state);
    *parent = state.check;
    return state.found;
}

// Linear search among n records fetched by index; the first with the ID wins. Pair it with
// countOf, which yields 0 for a missing count function or owner, so that get is then not called at
// all.
void *byIdAmong(int n, void *(*get)(void *, int), void *owner, int ID)
{
    if (get == nullptr)
        return nullptr;
    for (int i = 0; i < n; ++i) {
        void *record = get(owner, i);
        if (record != nullptr && headOf(record)->ID == ID)
            return record;
    }
    return nullptr;
}

int countOf(int (*count)(void *), void *owner)
{
    return count != nullptr && owner != nullptr ? count(owner) : 0;
}

} // namespace

// Resolves key[3], the kind, and key[2], the ID, to an element and the action, check or check
// group it belongs to. Both results are set together or not at all: a load case without an action
// gives 0 and two nulls. Kind 0 and numbers above 10 have no search here and also end as not
// found. Either output pointer may be null.
int Find_KVTExportParam_Loadcomb(const KVTExportBlock *block, const KVTExportFile *file,
                                 void **parent, void **element)
{
    void *foundParent = nullptr;
    void *foundElement = nullptr;
    if (block != nullptr && file != nullptr) {
        const Export_Ext17_Services &s = services();
        int ID = block->key[2];
        switch (block->key[3]) {
        case 1:
        case 2:
            // Kinds 1 and 2 share one search, because both are load cases; the parent comes from
            // the record found, not from the walk.
            foundElement = walkFind(s.ForEach_Lastfall, file->actions, ID);
            if (foundElement != nullptr)
                foundParent = static_cast<LoadCaseRecord *>(foundElement)->action;
            break;
        case 3:
            // An action is its own parent, so that callers can rely on a parent for every bound
            // block. Kind 8 does the same with a check.
            foundElement = foundParent = walkFind(s.ForEach_Einwirkung, file->actions, ID);
            break;
        case 4:
            foundElement = findInChecks(file->checks, ID, &foundParent, [](void *check, int id) {
                const Export_Ext17_Services &sv = services();
                return byIdAmong(countOf(sv.Count_Nachweis_Extremierungen, check),
                                 sv.Get_Nachweis_Extremierung, check, id);
            });
            break;
        case 5:
            foundElement = findInChecks(file->checks, ID, &foundParent, [](void *check, int id) {
                const Export_Ext17_Services &sv = services();
                return byIdAmong(countOf(sv.Count_Nachweis_Lastkollektive, check),
                                 sv.Get_Nachweis_Lastkollektiv, check, id);
            });
            break;
        case 6:
            // One level deeper than kind 5: the element is searched in the collective groups of a
            // check, yet the parent is the check and not the group. Compare_KVTExportBlocks gets
            // the group later through Get_KVTExport_Collective_Group.
            foundElement = findInChecks(file->checks, ID, &foundParent, [](void *check, int id) {
                const Export_Ext17_Services &sv = services();
                int groups = countOf(sv.Count_Nachweis_LastkollektivGruppen, check);
                for (int g = 0; g < groups && sv.Get_Nachweis_LastkollektivGruppe != nullptr;
                     ++g) {
                    void *group = sv.Get_Nachweis_LastkollektivGruppe(check, g);
                    void *hit = byIdAmong(countOf(sv.Count_LastkollektivGruppe_Lastkollektive,
                                                  group),
                                          sv.Get_LastkollektivGruppe_Lastkollektiv, group, id);
                    if (hit != nullptr)
                        return hit;
                }
                // The cast gives both return statements the type void *; a bare nullptr would have
                // a different type and the lambda's return type could not be deduced.
                return static_cast<void *>(nullptr);
            });
            break;
        case 7:
            foundElement = findInChecks(file->checks, ID, &foundParent, [](void *check, int id) {
                const Export_Ext17_Services &sv = services();
                return byIdAmong(countOf(sv.Count_Nachweis_LastkollektivGruppen, check),
                                 sv.Get_Nachweis_LastkollektivGruppe, check, id);
            });
            break;
        case 8:
            foundElement = foundParent = walkFind(s.ForEach_Nachweis, file->checks, ID);
            break;
        case 9:
            // Kind 9 stands for the checks as a whole, so the ID in the key plays no part and the
            // group is both parent and element.
            foundElement = foundParent = file->checks;
            break;
        case 10:
            // The element is a record in the list of an extremization, and the parent is the
            // check. The extremization between them is not stored in the block;
            // Find_KVTExport_Extremization_Of searches for it again when blocks are sorted.
            foundElement = findInChecks(file->checks, ID, &foundParent, [](void *check, int id) {
                const Export_Ext17_Services &sv = services();
                int n = countOf(sv.Count_Nachweis_Extremierungen, check);
                for (int e = 0; e < n && sv.Get_Extremierung_Liste != nullptr; ++e) {
                    void *extremization = sv.Get_Nachweis_Extremierung(check, e);
                    PTRARR *list = extremization != nullptr
                                       ? sv.Get_Extremierung_Liste(extremization)
                                       : nullptr;
                    for (int k = 0; k < Get_PtrArr_Count(list); ++k) {
                        void *record = Get_PtrArr_Item(list, k);
                        if (record != nullptr && headOf(record)->ID == id)
                            return record;
                    }
                }
                return static_cast<void *>(nullptr);
            });
            break;
        default:
            break;
        }
    }
    // Each output depends on the other half as well, so a half-found pair reaches the caller as
    // two nulls.
    if (parent != nullptr)
        *parent = foundElement != nullptr ? foundParent : nullptr;
    if (element != nullptr)
        *element = foundParent != nullptr ? foundElement : nullptr;
    if (foundParent != nullptr && foundElement != nullptr)
        return 1;
    if (block != nullptr)
        std::printf("Find_KVTExportParam_Loadcomb: (type=%d, ID=%d) nicht gefunden\n",
                    block->key[3], block->key[2]);
    return 0;
}

// ---- Order ------------------------------------------------------------------------------------

int Compare_KVTExportObjects(const KVTExportObject *a, const KVTExportObject *b)
{
    // Yields 1 when only a is null, -1 when only b is and 0 for both, which puts null entries
    // last. Compare_KVTExportBlocks uses the same expression for missing parents, elements and
    // containers.
    if (a == nullptr || b == nullptr)
        return (a == nullptr) - (b == nullptr);
    if (a->head.type != b->head.type)
        return a->head.type < b->head.type ? -1 : 1;
    if (a->head.number != b->head.number)
        return a->head.number < b->head.number ? -1 : 1;
    // IDs are compared rather than subtracted, so values far apart cannot overflow. The ID settles
    // the order of objects with equal type and number.
    return a->head.ID < b->head.ID ? -1 : a->head.ID > b->head.ID;
}

namespace {

int compareInts(int a, int b)
{
    return a < b ? -1 : a > b;
}

// -1 stands for a missing record and puts it before records numbered 0 or higher.
int numberOf(const void *record)
{
    return record != nullptr ? headOf(record)->number : -1;
}

// 0 other kinds, 1 action kinds, 2 check kinds, 3 kind 9.
int category(int kind)
{
    if (kind >= 1 && kind <= 3)
        return 1;
    if ((kind >= 4 && kind <= 8) || kind == 10)
        return 2;
    return kind == 9 ? 3 : 0;
}

// Ranks follow the kind table and not the kind numbers, so kinds may sort in another order than
// they are numbered. A kind outside the table ranks by its own number.
int rankOf(int kind)
{
    const KVTExportKind *k = Get_KVTExport_Kind(kind);
    return k != nullptr ? k->rank : kind;
}

// The group or extremization that rule 7 compares: the group of a kind-6 element or a kind-7
// element itself, the extremization holding a kind-10 element or a kind-4 element itself.
const void *containerOf(const KVTExportBlock *block)
{
    switch (block->key[3]) {
    case 6:
        return Get_KVTExport_Collective_Group(block->element);
    case 10:
        return Find_KVTExport_Extremization_Of(block->parent, block->element);
    default:
        return block->element;
    }
}

// For kinds 5 and 6 the number of the collective group takes precedence; the element's own number
// counts only if there is no group. Two kind-6 elements of one group therefore tie here, and
// key[4] and then key[5] decide between them.
int elementNumber(const KVTExportBlock *block)
{
    int kind = block->key[3];
    if (kind <= 0 || kind > 10)
        return -1;
    if (kind == 5 || kind == 6) {
        const void *group = Get_KVTExport_Collective_Group(block->element);
        if (group != nullptr)
            return numberOf(group);
    }
    return numberOf(block->element);
}

} // namespace

// Compares in steps, the first difference deciding: type, object number, category, parent number,
// container, rank, element number, key[4], key[5]. It reads the object, parent and element
// pointers, so blocks must be bound before sorting, as readBlocks does. A result of 0 means equal
// in these points, not the same block.
int Compare_KVTExportBlocks(const KVTExportBlock *a, const KVTExportBlock *b)
{
    if (a == nullptr || b == nullptr)
        return (a == nullptr) - (b == nullptr);
    int c = compareInts(a->key[1], b->key[1]);
    if (c == 0)
        c = compareInts(a->object != nullptr ? a->object->head.number : -1,
                        b->object != nullptr ? b->object->head.number : -1);
    if (c != 0)
        return c;
    if (a->parent == nullptr || b->parent == nullptr)
        return (a->parent == nullptr) - (b->parent == nullptr);
    int kindA = a->key[3], kindB = b->key[3];
    int categoryA = category(kindA);
    c = compareInts(categoryA, category(kindB));
    // Parents are compared only within one category, since the number of an action says nothing
    // against that of a check. Category 0 skips the step.
    if (c == 0 && categoryA != 0)
        c = compareInts(numberOf(a->parent), numberOf(b->parent));
    if (c != 0)
        return c;
    if (a->element == nullptr || b->element == nullptr)
        return (a->element == nullptr) - (b->element == nullptr);
    bool skipRank = false;
    bool groupKinds = (kindA == 6 || kindA == 7) && (kindB == 6 || kindB == 7);
    bool extremizationKinds = (kindA == 4 || kindA == 10) && (kindB == 4 || kindB == 10);
    // Keeps members next to the container they belong to, instead of separating them by kind. A
    // kind-6 element in group 1 sorts before the kind-7 block of group 2, because 1 < 2. If both
    // concern group 2, the containers tie and the rank of the kinds decides. For kinds 4 and 10
    // the extremization plays the part of the group.
    if (groupKinds || extremizationKinds) {
        const void *containerA = containerOf(a);
        const void *containerB = containerOf(b);
        if (containerA != nullptr && containerB != nullptr)
            c = compareInts(numberOf(containerA), numberOf(containerB));
        else if (containerA != nullptr || containerB != nullptr)
            return (containerA == nullptr) - (containerB == nullptr);
        else
            skipRank = true; // neither has one: go on with the element's number
        if (c != 0)
            return c;
    }
    if (!skipRank) {
        c = compareInts(rankOf(kindA), rankOf(kindB));
        if (c != 0)
            return c;
    }
    c = compareInts(elementNumber(a), elementNumber(b));
    if (c == 0)
        c = compareInts(a->key[4], b->key[4]);
    if (c == 0)
        c = compareInts(a->key[5], b->key[5]);
    return c;
}

// ---- The file record --------------------------------------------------------------------------

int Init_KVTExportFile(KVTExportFile *file)
{
    if (file == nullptr)
        return 0;
    std::memset(file, 0, sizeof *file);
    file->objects = Create_PtrArr(0);
    file->blocks = Create_PtrArr(0);
    return file->objects != nullptr && file->blocks != nullptr;
}

void Clear_KVTExportFile_Lists(KVTExportFile *file)
{
    if (file == nullptr)
        return;
    // Runs from the end so that a removal does not shift the entries still to come. The lists own
    // their contents; blocks refer to objects, but freeing a block does not follow that pointer,
    // so objects may go first. The header, actions and checks stay.
    for (int i = Count_KVTExportFile_Objects(file) - 1; i >= 0; --i)
        Free_KVTExportObject(Remove_KVTExportFile_Object(file, i));
    for (int i = Count_KVTExportFile_Blocks(file) - 1; i >= 0; --i)
        Free_KVTExportBlock(Remove_KVTExportFile_Block(file, i));
}

// Releases everything the record owns but not the record, which belongs to the caller. The
// contents go before the lists that hold them, and the final clearing leaves no stale pointers and
// also erases the path.
void Free_KVTExportFile(KVTExportFile *file)
{
    if (file == nullptr)
        return;
    Clear_KVTExportFile_Lists(file);
    Free_KVTExportObject(file->header);
    Free_KVTExport_EinwNchw(file->actions, file->checks);
    Free_PtrArr(file->objects);
    Free_PtrArr(file->blocks);
    std::memset(file, 0, sizeof *file);
}

namespace {

// Reads sections 1 to 3 in file order: header, actions with checks, then objects. On failure the
// parts already read stay in the record, and Read_KVTExportFile frees them.
int readSections(FILE *fp, KVTExportFile *file)
{
    if (!Find_KVTExport_Tag(fp, 1, 1))
        return 0;
    file->header = Read_KVTExport_Header(fp);
    if (file->header == nullptr || !Find_KVTExport_Tag(fp, 2, 0)
        || !Read_KVTExport_EinwNchw(fp, &file->actions, &file->checks)
        || !Find_KVTExport_Tag(fp, 3, 0))
        return 0;
    for (;;) {
        KVTExportObject *object = Read_KVTExportObject(fp);
        if (object == nullptr)
            return 0;
        // The end marker is read like an object but not stored. It is the only successful way out,
        // so an object list that stops without it makes the whole read fail.
        if (object->head.type == KVTEXPORT_END) {
            Free_KVTExportObject(object);
            // Sorted once after the last object rather than on each insertion. Binding does not
            // depend on this order except where two objects share type and ID.
            Sort_PtrArr(file->objects, [](const void *a, const void *b) {
                return Compare_KVTExportObjects(static_cast<const KVTExportObject *>(a),
                                                static_cast<const KVTExportObject *>(b));
            });
            return 1;
        }
        if (!Add_KVTExportFile_Object(file, object)) {
            Free_KVTExportObject(object);
            return 0;
        }
    }
}

// Reads section 4 and keeps the blocks that can be bound fully and pass the filter. It needs the
// objects, actions and checks from readSections, because binding searches them. A failed filter or
// binding drops just that block, while a failed allocation or insertion ends the read with 0.
int readBlocks(FILE *fp, const int *pattern, KVTExportFile *file, KVTExportBlock_Filter filter,
               void *filterData)
{
    if (!Find_KVTExport_Tag(fp, 4, 0))
        return 0;
    for (;;) {
        KVTExportBlock *block = Create_KVTExportBlock();
        if (block == nullptr)
            return 0;
        // A fresh block is created before each search, so when the search returns 0 one unused
        // block is left and has to be freed before the list is sorted.
        if (!Find_KVTExport_Block(fp, pattern, block)) {
            Free_KVTExportBlock(block);
            Sort_PtrArr(file->blocks, [](const void *a, const void *b) {
                return Compare_KVTExportBlocks(static_cast<const KVTExportBlock *>(a),
                                               static_cast<const KVTExportBlock *>(b));
            });
            return 1;
        }
        block->object = Find_KVTExportParam_Obj(block, file);
        // Skipped without an object, since such a block is dropped anyway; this also avoids a
        // second message for it.
        if (block->object != nullptr)
            Find_KVTExportParam_Loadcomb(block, file, &block->parent, &block->element);
        block->table = Get_KVTExport_Table(block->key[6]);
        bool bound = block->object != nullptr && block->parent != nullptr
                     && block->element != nullptr && block->table != nullptr;
        // The order matters: the filter is called only for a bound block and may use its object,
        // parent, element and table without testing them.
        if (!bound || (filter != nullptr && !filter(block, filterData))) {
            Free_KVTExportBlock(block);
            continue;
        }
        if (!Add_KVTExportFile_Block(file, block)) {
            Free_KVTExportBlock(block);
            return 0;
        }
    }
}

} // namespace

// Fills the record from a file and returns 1, or returns 0 and leaves a non-null record cleared.
// Earlier contents are overwritten without being freed, so pass a new or already freed record.
// Pattern and filter may both be null, which keeps every block that can be bound.
int Read_KVTExportFile(const char *path, const int *pattern, KVTExportFile *file,
                       KVTExportBlock_Filter filter, void *filterData)
{
    if (file == nullptr)
        return 0;
    if (!Init_KVTExportFile(file) || path == nullptr
        || osFullPath(file->path, sizeof file->path, path) == nullptr) {
        Free_KVTExportFile(file);
        return 0;
    }
    FILE *fp = std::fopen(file->path, "rb");
    if (fp == nullptr) {
        Free_KVTExportFile(file);
        return 0;
    }
    // Blocks are read only if the sections succeeded. The stream is closed before the result is
    // examined, so success and failure share one close.
    int ok = readSections(fp, file) && readBlocks(fp, pattern, file, filter, filterData);
    readClose(fp);
    if (!ok)
        Free_KVTExportFile(file);
    return ok;
}
