// The earth-pressure problem file and the compaction and redistribution blocks; see
// erddruckfile.h.
#include "geo/erddruckfile.h"

#include "geo/datafields.h"
#include "geo/erddruck.h"
#include "mutools/datafile.h"
#include "mutools/mutra.h"

#include <cmath>
#include <cstddef>

namespace {

using Field = DataField;

// Writes the earth-pressure record with its spatial record to a data file and reads them back, and
// does the same for two small blocks of plain values. Field tables name the members in file order,
// and the same table serves writing and reading, so both directions stay in step. Begin_Data_Write
// or Begin_Data_Read must come first: the later value calls name no stream, and neither do the
// block functions. Arrays are stored as a count followed by the entries. User ints are in no
// table; the write and read slots of the callback table handle the application's data.
#define D DATA_D
#define I DATA_I
#define DS DATA_DS
#define IS DATA_IS

// Row order is file order: moving a row changes the layout, and files written before would be read
// into the wrong members. The user int is absent on purpose of the slots, which store whatever
// belongs to it.
const Field LOAD_FIELDS[] = {
    D(ERDDRUCK_LAST, auxDouble1), D(ERDDRUCK_LAST, auxDouble2), D(ERDDRUCK_LAST, auxDouble3),
    D(ERDDRUCK_LAST, auxDouble4), I(ERDDRUCK_LAST, auxInt1),
    D(ERDDRUCK_LAST, auxDouble5), D(ERDDRUCK_LAST, auxDouble6), D(ERDDRUCK_LAST, auxDouble7),
    D(ERDDRUCK_LAST, auxDouble8), D(ERDDRUCK_LAST, auxDouble9), D(ERDDRUCK_LAST, auxDouble10),
    IS(ERDDRUCK_LAST, auxInt2, 1.18, 0), I(ERDDRUCK_LAST, auxInt3), I(ERDDRUCK_LAST, auxInt4),
    DS(ERDDRUCK_LAST, auxDouble11, 1.22, 0.0), DS(ERDDRUCK_LAST, auxDouble12, 1.22, 0.0),
    IS(ERDDRUCK_LAST, auxInt5, 1.12, -1),
};

const Field ENTRY_FIELDS[] = {
    D(ERDDRUCK_EINTRAG, auxDouble1), D(ERDDRUCK_EINTRAG, auxDouble2),
    D(ERDDRUCK_EINTRAG, auxDouble3), D(ERDDRUCK_EINTRAG, auxDouble4),
    D(ERDDRUCK_EINTRAG, auxDouble5),
};

// The struct order is followed, but only the row order counts for the file, as each row names its
// member.
const Field LAYER_FIELDS[] = {
    D(ERDDRUCK_SCHICHT, thickness), D(ERDDRUCK_SCHICHT, auxDouble1),
    D(ERDDRUCK_SCHICHT, auxDouble2), D(ERDDRUCK_SCHICHT, auxDouble3),
    D(ERDDRUCK_SCHICHT, auxDouble4), D(ERDDRUCK_SCHICHT, auxDouble5),
    D(ERDDRUCK_SCHICHT, auxDouble6), D(ERDDRUCK_SCHICHT, auxDouble7),
    DS(ERDDRUCK_SCHICHT, auxDouble8, 1.25, 99.0), DS(ERDDRUCK_SCHICHT, auxDouble9, 1.25, 0.0),
    IS(ERDDRUCK_SCHICHT, auxInt1, 1.16, 0), D(ERDDRUCK_SCHICHT, auxDouble10),
    D(ERDDRUCK_SCHICHT, auxDouble11), DS(ERDDRUCK_SCHICHT, auxDouble12, 1.19, -1.0),
    D(ERDDRUCK_SCHICHT, auxDouble13), IS(ERDDRUCK_SCHICHT, auxInt2, 1.17, 1),
};

// The record's values between auxInt2 and entryCount.
const Field RECORD_HEAD_FIELDS[] = {
    IS(ERDDRUCK, auxInt2, 1.23, 0), DS(ERDDRUCK, auxDouble1, 1.23, 0.0),
    DS(ERDDRUCK, auxDouble2, 1.23, 19.0),
};

// The record's values after the layers; a line break follows the first two.
const Field RECORD_TAIL_FIELDS[] = {
    D(ERDDRUCK, topLevel), D(ERDDRUCK, auxDouble3),
    D(ERDDRUCK, waterLevel), I(ERDDRUCK, auxInt3), D(ERDDRUCK, activeShare),
    IS(ERDDRUCK, auxInt4, 1.26, 1), DS(ERDDRUCK, auxDouble4, 1.15, 1.0),
    DS(ERDDRUCK, auxDouble5, 1.15, 1.0), D(ERDDRUCK, auxDouble6), D(ERDDRUCK, auxDouble7),
    D(ERDDRUCK, auxDouble9), DS(ERDDRUCK, auxDouble10, 1.11, 1.0), D(ERDDRUCK, auxDouble11),
    I(ERDDRUCK, auxInt5), IS(ERDDRUCK, auxInt6, 1.14, 0), IS(ERDDRUCK, auxInt7, 1.13, 1),
    IS(ERDDRUCK, auxInt8, 1.17, 1),
};

// These values close the problem file, after the record and the output of its write slot.
const Field RAUM_FIELDS[] = {
    DS(ERDDRUCK_RAUM, auxDouble1, 1.1, 0.0), D(ERDDRUCK_RAUM, auxDouble2),
    DS(ERDDRUCK_RAUM, auxDouble3, 1.21, 0.0), DS(ERDDRUCK_RAUM, auxDouble4, 1.21, -1.0),
    DS(ERDDRUCK_RAUM, perElementSwitch, 1.24, -1.0), DS(ERDDRUCK_RAUM, spacingPart1, 1.13, -1.0),
    DS(ERDDRUCK_RAUM, spacingPart2, 1.17, -1.0),
};

#undef D
#undef I
#undef DS
#undef IS

// Group and slot are used as indices without a check, so they must stay within 0 to 4.
ERDDRUCK_CALLBACK slotOf(const ERDDRUCK_CALLBACKS *table, int group, int slot)
{
    return table != nullptr ? table->slot[group][slot] : nullptr;
}

// Writes each entry of an array: its values, a line break and its write slot (load entries: a
// line break after the slot's output too). A failed value ends the entry; the result is then 1
// while the other entries are still written.
template <class T>
int writeEntries(const T *entries, int count, const Field *fields, int fieldCount,
                 ERDDRUCK_CALLBACK write, bool breakAfterSlot)
{
    int result = 0;
    for (int i = 0; entries != nullptr && i < count; ++i) {
        if (Write_Data_Fields(&entries[i], fields, 0, fieldCount) != 0) {
            result = 1;
            continue;
        }
        Write_Data_Newline();
        if (write != nullptr) {
            // Callbacks take a non-const object, hence the cast; a write slot should still leave
            // the entry unchanged, since callers pass the record as const.
            write(const_cast<T *>(&entries[i]), nullptr);
            if (breakAfterSlot)
                Write_Data_Newline();
        }
    }
    return result;
}

// Reads a count and that many entries (defaults, init slot, values, read slot). 1 when the count
// cannot be read or is out of range: the array then stays empty and its count 0.
template <class T>
int readEntries(int *count, T **entries, const Field *fields, int fieldCount,
                void (*defaults)(T *, ERDDRUCK_CALLBACKS *), ERDDRUCK_CALLBACKS *table, int group)
{
    *count = 0;
    *entries = nullptr;
    // Count and array have just been emptied without a release, so a caller must not pass an array
    // that is still owned. Read_Erddruck makes sure of this by releasing the record first.
    int n = 0;
    // The range is checked before the count is used as an allocation size and loop limit. A count
    // of 0 is valid: the array stays null and the answer is 0.
    if (Read_Data_Value(&n, 'i', 0.0, 0.0) != 0 || n < 0 || n > ERDDRUCK_MAX_FILE_COUNT)
        return 1;
    if (n > 0)
        *entries = static_cast<T *>(Safe_Realloc(nullptr, sizeof(T) * static_cast<size_t>(n), 1));
    *count = n;
    const ERDDRUCK_CALLBACK read = slotOf(table, group, ERDDRUCK_SLOT_READ);
    for (int i = 0; i < n; ++i) {
        T *entry = &(*entries)[i];
        // Every entry gets its defaults and init slot before its values are read, because the
        // allocated memory is not assumed to hold anything usable.
        defaults(entry, table);
        if (Read_Data_Fields(entry, fields, fieldCount) != 0)
            continue;
        // The else branch also discards a user int set by the init slot: without a read slot an
        // entry that was read ends with 0.
        if (read != nullptr)
            read(entry, nullptr);
        else
            entry->user = 0;
    }
    return 0;
}

// Fits the initialiser to the signature that readEntries expects and drops its answer.
void loadDefaults(ERDDRUCK_LAST *e, ERDDRUCK_CALLBACKS *table)
{
    Init_Erddruck_Load(e, table);
}

void entryDefaults(ERDDRUCK_EINTRAG *e, ERDDRUCK_CALLBACKS *table)
{
    Init_Erddruck_Entry(e, table);
}

// The pointer answered by the layer's init slot is dropped here; reading goes on with the entry in
// the array.
void layerDefaults(ERDDRUCK_SCHICHT *l, ERDDRUCK_CALLBACKS *table)
{
    Init_Erddruck_Layer(l, table);
}

}  // namespace

// Answers 0 when everything was written, else 1. A failure in a scalar, a count or the spatial
// record stops at once, since what follows would stand in the wrong place. A failed entry is only
// noted in result, and writing goes on.
int Write_Erddruck(FILE *file, const ERDDRUCK *r, const ERDDRUCK_RAUM *spatial)
{
    if (file == nullptr || r == nullptr || spatial == nullptr)
        return 1;
    if (Begin_Data_Write(file, ERDDRUCK_DATA_VERSION) != 0)
        return 1;
    // Writing takes the callbacks from the record, also for the spatial record, while reading gets
    // them as an argument.
    const ERDDRUCK_CALLBACKS *table = r->callbacks;
    int result = 0;

    if (Write_Data_Value(&r->auxInt1, 'i') != 0)
        return 1;
    Write_Data_Newline();
    // A released array (count kept, no entries) is written as an empty one, so that the file
    // stays readable.
    const int loadCount = r->loads != nullptr ? r->loadCount : 0;
    // Local counts are written instead of the record's own. With entryCount 3 and a released array
    // the file gets 0, so a reader does not look for three entries that are not there.
    const int entryCount = r->entries != nullptr ? r->entryCount : 0;
    const int layerCount = r->layers != nullptr ? r->layerCount : 0;
    if (Write_Data_Value(&loadCount, 'i') != 0)
        return 1;
    result |= writeEntries(r->loads, loadCount, LOAD_FIELDS, Data_Field_Count(LOAD_FIELDS),
                           slotOf(table, ERDDRUCK_GROUP_LOAD, ERDDRUCK_SLOT_WRITE), true);
    Write_Data_Newline();

    // The entry count follows the head fields directly, and Read_Erddruck relies on that order.
    if (Write_Data_Fields(r, RECORD_HEAD_FIELDS, 0, Data_Field_Count(RECORD_HEAD_FIELDS)) != 0 ||
        Write_Data_Value(&entryCount, 'i') != 0)
        return 1;
    result |= writeEntries(r->entries, entryCount, ENTRY_FIELDS, Data_Field_Count(ENTRY_FIELDS),
                           slotOf(table, ERDDRUCK_GROUP_ENTRY, ERDDRUCK_SLOT_WRITE), false);
    Write_Data_Newline();

    if (Write_Data_Value(&layerCount, 'i') != 0)
        return 1;
    result |= writeEntries(r->layers, layerCount, LAYER_FIELDS, Data_Field_Count(LAYER_FIELDS),
                           slotOf(table, ERDDRUCK_GROUP_LAYER, ERDDRUCK_SLOT_WRITE), false);
    Write_Data_Newline();

    // The table is written in two ranges, rows 0 and 1, then row 2 to the end, only to place a
    // line break between them. The upper index is exclusive. Reading takes the whole table in one
    // call.
    if (Write_Data_Fields(r, RECORD_TAIL_FIELDS, 0, 2) != 0)
        return 1;
    Write_Data_Newline();
    if (Write_Data_Fields(r, RECORD_TAIL_FIELDS, 2, Data_Field_Count(RECORD_TAIL_FIELDS)) != 0)
        return 1;
    Write_Data_Newline();
    // The slot's output stands between the record's last values and the spatial record, so the
    // matching read slot has to take in exactly what was written here.
    if (ERDDRUCK_CALLBACK write = slotOf(table, ERDDRUCK_GROUP_RECORD, ERDDRUCK_SLOT_WRITE))
        write(const_cast<ERDDRUCK *>(r), nullptr);

    if (Write_Data_Fields(spatial, RAUM_FIELDS, 0, Data_Field_Count(RAUM_FIELDS)) != 0)
        return 1;
    Write_Data_Newline();
    if (ERDDRUCK_CALLBACK write = slotOf(table, ERDDRUCK_GROUP_RAUM, ERDDRUCK_SLOT_WRITE))
        write(const_cast<ERDDRUCK_RAUM *>(spatial), nullptr);
    // What the stream could not take shows when it is flushed.
    if (std::fflush(file) != 0 || std::ferror(file))
        return 1;
    // Still 1 when an entry failed, even though the rest of the file was written.
    return result;
}

// Mirrors Write_Erddruck step by step; a change of order in one needs the same change in the
// other. The record must be initialised or zeroed beforehand, because its old arrays are released.
// After a failure it may be partly filled, but its arrays and counts match, so Free_Erddruck can
// release it.
int Read_Erddruck(FILE *file, ERDDRUCK *r, ERDDRUCK_RAUM *spatial, ERDDRUCK_CALLBACKS *table)
{
    if (file == nullptr || r == nullptr || spatial == nullptr)
        return 1;
    // Comes before the release, so a file that cannot be begun leaves the old record as it was.
    if (Begin_Data_Read(file, ERDDRUCK_DATA_VERSION) != 0)
        return 1;

    // The scalar defaults with empty arrays, the record init slot and the table.
    Free_Erddruck_Count(r, r->layerCount);
    // Empty arrays suffice, as readEntries allocates each one once its count is known. The table
    // is stored now so that a later release finds its slots even if reading stops midway.
    Init_Erddruck(r, 0, 0, 0, table);

    // auxInt1 stands before the load count and belongs to no table, so its field row is built in
    // place.
    if (Read_Data_Field(r, {offsetof(ERDDRUCK, auxInt1), 'i', 1.27, 0.0}) != 0)
        return 1;
    if (readEntries(&r->loadCount, &r->loads, LOAD_FIELDS, Data_Field_Count(LOAD_FIELDS), loadDefaults,
                    table, ERDDRUCK_GROUP_LOAD) != 0)
        return 1;
    if (Read_Data_Fields(r, RECORD_HEAD_FIELDS, Data_Field_Count(RECORD_HEAD_FIELDS)) != 0)
        return 1;
    if (readEntries(&r->entryCount, &r->entries, ENTRY_FIELDS, Data_Field_Count(ENTRY_FIELDS),
                    entryDefaults, table, ERDDRUCK_GROUP_ENTRY) != 0)
        return 1;
    if (readEntries(&r->layerCount, &r->layers, LAYER_FIELDS, Data_Field_Count(LAYER_FIELDS),
                    layerDefaults, table, ERDDRUCK_GROUP_LAYER) != 0)
        return 1;
    // auxDouble8 has no row in this table and keeps the 0 from Init_Erddruck; a value set before
    // writing does not come back from the file.
    if (Read_Data_Fields(r, RECORD_TAIL_FIELDS, Data_Field_Count(RECORD_TAIL_FIELDS)) != 0)
        return 1;
    if (ERDDRUCK_CALLBACK read = slotOf(table, ERDDRUCK_GROUP_RECORD, ERDDRUCK_SLOT_READ))
        read(r, nullptr);
    else
        r->user = 0;

    // The spatial record is not reset to defaults here: if reading stopped earlier, it still holds
    // the caller's values.
    if (Read_Data_Fields(spatial, RAUM_FIELDS, Data_Field_Count(RAUM_FIELDS)) != 0)
        return 1;
    if (ERDDRUCK_CALLBACK read = slotOf(table, ERDDRUCK_GROUP_RAUM, ERDDRUCK_SLOT_READ))
        read(spatial, nullptr);
    else
        spatial->user = 0;
    return 0;
}

// ---- compaction and redistribution blocks ------------------------------------------------------

namespace {

// auxInt1 is missing from this table and the next because writeBlock and readBlock handle it
// separately, ahead of the table's fields.
const Field VERDICHTUNG_FIELDS[] = {
    {offsetof(ERDDR_VERDICHTUNG, auxDouble1), 'd', 0.0, 0.0},
    {offsetof(ERDDR_VERDICHTUNG, auxInt2), 'i', 0.0, 0.0},
    {offsetof(ERDDR_VERDICHTUNG, auxDouble2), 'd', 0.0, 0.0},
    {offsetof(ERDDR_VERDICHTUNG, auxDouble3), 'd', 0.0, 0.0},
    {offsetof(ERDDR_VERDICHTUNG, auxDouble4), 'd', 0.0, 0.0},
};
const Field UMLAGERUNG_FIELDS[] = {
    {offsetof(ERDDR_UMLAGERUNG, auxDouble1), 'd', 0.0, 0.0},
};

// Name line, structure version 1.0, auxInt1 and the further fields.
int writeBlock(const char *name, const void *record, const int *auxInt1, const Field *fields,
               int count)
{
    // The name goes out as a comment only; readBlock is given no name and compares none.
    Write_Data_Comment(name);
    Begin_Struct_Write(1.0);
    if (Write_Data_Value(auxInt1, 'i') != 0 || Write_Data_Fields(record, fields, 0, count) != 0)
        return 1;
    End_Struct_Write();
    return 0;
}

int readBlock(void *record, int *auxInt1, const Field *fields, int count)
{
    // Version, auxInt1 and fields are taken in the order in which writeBlock puts them out; both
    // sides pass the same version number.
    Begin_Struct_Read(1.0);
    *auxInt1 = Read_Data_Int();
    if (Read_Data_Fields(record, fields, count) != 0)
        return 1;
    End_Struct_Read();
    return 0;
}

}  // namespace

// Sets auxInt1 and each field of VERDICHTUNG_FIELDS singly, without zeroing the struct first, so a
// new member needs its own line here.
ERDDR_VERDICHTUNG *Init_Erddr_Verdichtung(ERDDR_VERDICHTUNG *r)
{
    r->auxInt1 = 0;
    r->auxDouble1 = 1.0;
    r->auxInt2 = 1;
    r->auxDouble2 = 25.0;
    r->auxDouble3 = 2.0;
    r->auxDouble4 = 40.0;
    return r;
}

ERDDR_UMLAGERUNG *Init_Erddr_Umlagerung(ERDDR_UMLAGERUNG *r)
{
    r->auxInt1 = 0;
    r->auxDouble1 = 0.5;
    return r;
}

// Plain assignment copies the user-visible values in full and runs no callbacks, unlike the copies
// of the main record. A pointer member, if one were added, would end up shared by both.
ERDDR_VERDICHTUNG *Copy_Erddr_Verdichtung(ERDDR_VERDICHTUNG *target, const ERDDR_VERDICHTUNG *source)
{
    *target = *source;
    return target;
}

ERDDR_UMLAGERUNG *Copy_Erddr_Umlagerung(ERDDR_UMLAGERUNG *target, const ERDDR_UMLAGERUNG *source)
{
    *target = *source;
    return target;
}

int Write_Erddr_Verdichtung(const ERDDR_VERDICHTUNG *r)
{
    return writeBlock("ERDDR_VERDICHTUNG", r, &r->auxInt1, VERDICHTUNG_FIELDS,
                      Data_Field_Count(VERDICHTUNG_FIELDS));
}

int Write_Erddr_Umlagerung(const ERDDR_UMLAGERUNG *r)
{
    return writeBlock("ERDDR_UMLAGERUNG", r, &r->auxInt1, UMLAGERUNG_FIELDS,
                      Data_Field_Count(UMLAGERUNG_FIELDS));
}

// Values go straight into the given block without defaults being set first, so after an answer of
// 1 it can hold a mix of new and former values.
int Read_Erddr_Verdichtung(ERDDR_VERDICHTUNG *r)
{
    return readBlock(r, &r->auxInt1, VERDICHTUNG_FIELDS, Data_Field_Count(VERDICHTUNG_FIELDS));
}

int Read_Erddr_Umlagerung(ERDDR_UMLAGERUNG *r)
{
    return readBlock(r, &r->auxInt1, UMLAGERUNG_FIELDS, Data_Field_Count(UMLAGERUNG_FIELDS));
}

// Takes no record and answers 0: the init, copy and read functions of this block allocate nothing
// that would have to be released.
int Free_Erddr_Verdichtung(void)
{
    return 0;
}

int Free_Erddr_Umlagerung(void)
{
    return 0;
}
