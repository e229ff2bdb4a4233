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

// The spatial case (an element of finite width); only values above 0 count as given.
struct ERDDRUCK_RAUM {
    double auxDouble1, auxDouble2, auxDouble3, auxDouble4;
    double perElementSwitch;  // above 0: ordinates per element width (kN/m), forces in kN
    double spacingPart1;      // with spacingPart2 both above 0: their sum is the spacing a
    double spacingPart2;
    int user;
};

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
// Copies every field of the layer but the user int, then calls the layer copy slot with
// (target, source), else sets the target's user int to 0. Answers the target (or the slot's
// answer).
ERDDRUCK_SCHICHT *Copy_Erddruck_Layer(ERDDRUCK_SCHICHT *target, const ERDDRUCK_SCHICHT *source,
                                      ERDDRUCK_CALLBACKS *callbacks);
// Calls the layer release slot when set, then sets the user int to 0. Answers 0.
int Free_Erddruck_Layer(ERDDRUCK_SCHICHT *layer, ERDDRUCK_CALLBACKS *callbacks);
// The spatial record: defaults with the init slot of the spatial group (else user int 0), a copy
// of every field but the user int with its copy slot (else user int 0), and the release slot,
// which leaves the user int as it is. Init and copy answer the record (or the slot's answer),
// the release answers 0.
ERDDRUCK_RAUM *Init_Erddruck_Raum(ERDDRUCK_RAUM *record, ERDDRUCK_CALLBACKS *callbacks);
ERDDRUCK_RAUM *Copy_Erddruck_Raum(ERDDRUCK_RAUM *target, const ERDDRUCK_RAUM *source,
                                  ERDDRUCK_CALLBACKS *callbacks);
int Free_Erddruck_Raum(ERDDRUCK_RAUM *record, ERDDRUCK_CALLBACKS *callbacks);
// Releases the record's three arrays (release slots first; the user ints of the first
// layerCount layers and of the record become 0 without them; layerCount is bounded by the
// record's own layer count). The counts stay, the arrays become none; a null record does
// nothing, and neither does a second release.
void Free_Erddruck_Count(ERDDRUCK *record, int layerCount);
void Free_Erddruck(ERDDRUCK *record);
// Deep copy with the source's callback table: the target is released, initialised with the
// source's counts (its init slots run) and gets every field of the source and its entries but
// the user ints; the copy slots run per entry and for the record (else the user ints become 0).
// An array that the source no longer holds (released) is copied as an empty array. A copy onto
// itself changes nothing.
void Copy_Erddruck(ERDDRUCK *target, const ERDDRUCK *source);
