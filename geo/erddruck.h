// The earth-pressure problem record: three counted arrays (load entries, five-value entries and
// soil layers), a set of scalar values and a table of optional callbacks through which an
// application attaches its own data to the record and its entries (the user ints).
//
// Depths and lengths in m. The aux fields are initialised, stored and copied; nothing is computed
// from them. The arrays are owned by the record and come from the guarded allocation of mutools.
#pragma once

struct ERDDRUCK_LAST {
    double auxDouble1, auxDouble2, auxDouble3;
    double auxDouble4;
    int auxInt1;
    double auxDouble5, auxDouble6, auxDouble7, auxDouble8, auxDouble9, auxDouble10;
    int auxInt2, auxInt3;
    int auxInt4;
    double auxDouble11, auxDouble12;
    int auxInt5;
    int user;
};

struct ERDDRUCK_EINTRAG {
    double auxDouble1, auxDouble2, auxDouble3;
    double auxDouble4;
    double auxDouble5;
    int user;
};

struct ERDDRUCK_SCHICHT {
    double thickness;  // read by the depth diagram
    double auxDouble1, auxDouble2, auxDouble3, auxDouble4, auxDouble5;
    double auxDouble6, auxDouble7, auxDouble8, auxDouble9;
    int auxInt1;
    double auxDouble10, auxDouble11, auxDouble12, auxDouble13;
    int auxInt2;
    int user;
};

// 25 optional callbacks in five groups (load entries, five-value entries, soil layers, the
// problem record, the spatial record), each with the slots init, copy, read, write, release.
// The slots take the object (copy: target, source; the others get none as source) and answer a
// pointer (the layer init and copy slots answer the layer that the operation hands back).
typedef void *(*ERDDRUCK_CALLBACK)(void *object, const void *source);
struct ERDDRUCK_CALLBACKS {
    ERDDRUCK_CALLBACK slot[5][5];
};
enum { ERDDRUCK_GROUP_LOAD, ERDDRUCK_GROUP_ENTRY, ERDDRUCK_GROUP_LAYER, ERDDRUCK_GROUP_RECORD,
       ERDDRUCK_GROUP_RAUM };
enum { ERDDRUCK_SLOT_INIT, ERDDRUCK_SLOT_COPY, ERDDRUCK_SLOT_READ, ERDDRUCK_SLOT_WRITE,
       ERDDRUCK_SLOT_RELEASE };

struct ERDDRUCK {
    int auxInt1;
    int loadCount;
    ERDDRUCK_LAST *loads;
    int auxInt2;
    double auxDouble1;
    double auxDouble2;
    int entryCount;
    ERDDRUCK_EINTRAG *entries;
    int layerCount;
    ERDDRUCK_SCHICHT *layers;
    double topLevel;    // depth of the top of the first layer
    double auxDouble3;
    double waterLevel;  // depth of the ground-water level
    int auxInt3;
    double activeShare;
    int auxInt4;
    double auxDouble4, auxDouble5, auxDouble6, auxDouble7;
    double auxDouble8;  // kept in memory and copied, not stored in the data file
    double auxDouble9, auxDouble10, auxDouble11;
    int auxInt5, auxInt6, auxInt7, auxInt8;
    int user;
    ERDDRUCK_CALLBACKS *callbacks;  // not owned
};

// Sets all slots to none and returns the table.
ERDDRUCK_CALLBACKS *Clear_Erddruck_Callbacks(ERDDRUCK_CALLBACKS *table);
// The defaults of one entry; with a table whose init slot of the group is set that slot is called
// with the entry, else the user int becomes 0. Load and five-value entries answer 0, a layer
// answers itself (or what its init slot answers).
int Init_Erddruck_Load(ERDDRUCK_LAST *entry, ERDDRUCK_CALLBACKS *callbacks);
int Init_Erddruck_Entry(ERDDRUCK_EINTRAG *entry, ERDDRUCK_CALLBACKS *callbacks);
ERDDRUCK_SCHICHT *Init_Erddruck_Layer(ERDDRUCK_SCHICHT *layer, ERDDRUCK_CALLBACKS *callbacks);
// Initialises the whole record with loadCount load entries, entryCount five-value entries and
// layerCount layers (none for a count of 0 or less); the init slots run for all load entries,
// then the five-value entries, the layers and the record.
void Init_Erddruck(ERDDRUCK *record, int loadCount, int entryCount, int layerCount,
                   ERDDRUCK_CALLBACKS *callbacks);
// Releases the record's three arrays (release slots first; the user ints of the first
// layerCount layers and of the record become 0 without them). The counts stay; a null record
// does nothing.
void Free_Erddruck_Count(ERDDRUCK *record, int layerCount);
void Free_Erddruck(ERDDRUCK *record);
