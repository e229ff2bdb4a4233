// The load structure of a position: actions (Einwirkung) with their load cases (Lastfall, also
// imperfections), load-case folders (LastfallGruppe) and typed attachments (LastfallAnhang), held
// by one EinwirkungsGruppe.
//
// Ownership: a group owns its actions and its sum action; an action owns its load cases and its
// folders; a load case owns its attachments, its derived action and its parameter list; every
// record owns its name, note and type data. Owner, parent and folder fields are plain references.
// Constructors return null and leave nothing allocated when anything fails.
#pragma once

#include "orvoextr/einwirkung/lastobjekt.h"

// Flag bits of Einwirkung::flags.
enum {
    EINWIRKUNG_MIT_GRUPPEN = 1,           // the persistent form carries the folders
    EINWIRKUNG_IMPERFEKTION = 2,          // the imperfection action
    EINWIRKUNG_SCHWINGUNG = 1 << 16,      // "Schwingungserzeugend nach EC2"
};
// Duration word: bits 0..3 the class of load duration (0 "ständig" .. 4 "sehr kurz"), bit 24
// chosen automatically.
enum { KLED_MASK = 0xF, KLED_AUTO = 1 << 24 };

struct Einwirkung {
    KVTExportHead head;  // type 0 permanent, 1 variable
    int flags;
    int actionType;  // 1 permanent, 2 variable, 3 liquid pressure/machine, 4 constraint, ...
    int category;
    int duration;
    PTRARR *lastfaelle;
    const Type_Ops *ops;
    void *typeData;
    PTRARR *gruppen;  // top folders and sub-folders alike
};

struct LastfallGruppe {
    KVTExportHead head;  // type: 0 split, 1 additive, 30 alternative, 1000 bridge-specific
    int bridgeSubtype;
    Einwirkung *owner;
    LastfallGruppe *parent;  // null for a top folder
    const Type_Ops *ops;
    void *typeData;
};

struct Lastfall {
    KVTExportHead head;  // type 0 split, 1 additive, 30..55 group A..Z; number > 50000: imperfection
    Einwirkung *owner;
    LastfallGruppe *gruppe;
    Einwirkung *derived;  // owned
    PTRARR *anhaenge;
    const Type_Ops *ops;
    void *typeData;
    int imperfType;   // 0 ordinary, 1 "manuell", 2 "Eigenwert"
    KVTParam *param;  // owned; present for imperfection type 2
    // Run-time slot of the main window's actions tree: its node for this load case. Never
    // stored, never copied.
    void *treeItem;
};

struct LastfallAnhang {
    KVTExportHead head;
    Lastfall *owner;
    const Type_Ops *ops;
    void *typeData;
};

struct EinwirkungsGruppe {
    PTRARR *einwirkungen;
    Einwirkung *summe;  // "Summe ständige Lasten", null unless built
};

// ---- Construction and release -----------------------------------------------------------------

EinwirkungsGruppe *Create_EinwirkungsGruppe(void);
// While nonzero, the constructors ask no factory and create no type data (the persistent readers
// build records bare and take the type operations from the file). Returns the previous setting.
int Set_Loadcase_Bare_Construction(int bare);
void Free_EinwirkungsGruppe(EinwirkungsGruppe *group);
Einwirkung *Create_Einwirkung(unsigned int type, int actionType, int category, int number, int id,
                              const char *name, int typeIndex, void *typeData);
void Free_Einwirkung(Einwirkung *action);
LastfallGruppe *Create_LastfallGruppe(unsigned int type, int bridgeSubtype, int number, int id,
                                      const char *name, int typeIndex, void *typeData,
                                      Einwirkung *owner, LastfallGruppe *parent);
void Free_LastfallGruppe(LastfallGruppe *folder);
Lastfall *Create_Lastfall(unsigned int type, int number, int id, const char *name, int typeIndex,
                          void *typeData, Einwirkung *owner, LastfallGruppe *folder);
void Free_Lastfall(Lastfall *lc);
LastfallAnhang *Create_LastfallAnhang(int typeIndex, void *typeData, Lastfall *owner);
void Free_LastfallAnhang(LastfallAnhang *attachment);

Einwirkung *New_Einwirkung(EinwirkungsGruppe *group, unsigned int type, int actionType,
                           int category, int number, int id, const char *name, int typeIndex,
                           void *typeData);
LastfallGruppe *New_LastfallGruppe(Einwirkung *action, unsigned int type, int bridgeSubtype,
                                   int number, int id, const char *name, int typeIndex,
                                   void *typeData, LastfallGruppe *parent);
Lastfall *New_Lastfall(Einwirkung *action, unsigned int type, int number, int id,
                       const char *name, int typeIndex, void *typeData, LastfallGruppe *folder);
LastfallAnhang *New_LastfallAnhang(Lastfall *lc, int typeIndex, void *typeData);

int Delete_Einwirkung(EinwirkungsGruppe *group, Einwirkung *action);
int Delete_LastfallGruppe(EinwirkungsGruppe *group, LastfallGruppe *folder);
int Delete_Lastfall(EinwirkungsGruppe *group, Lastfall *lc);
void Remove_LastfallAnhang(LastfallAnhang *attachment);

// Sets the imperfection type; with a list the load case gets its own copy in place of the old
// one, null frees the old one. 0 when the copy cannot be made (the load case then has none).
int Set_Lastfall_Param(Lastfall *lc, int imperfType, const KVTParam *list);

// The parameter list of an imperfection of type 2: integers n, 1, selected mode 1, 5, 2, then
// n load-case numbers; doubles eccentricity 0.1 m, creep coefficient 2.5, then n factors.
int Init_Imperfektion_Param(KVTParam *list);
int Init_Imperfektion_Param_N(KVTParam *list, int n);
void Free_Imperfektion_Param(KVTParam *list);
int Set_Imperfektion_Param(Lastfall *lc, const KVTParam *list);

// ---- Iterators --------------------------------------------------------------------------------

// Callback answers: 0 stop, -1 take the record out and free it, else continue. The position
// (int, or two ints: action index and index in its list) is read back after each call.
typedef int (*Einwirkung_Callback)(Einwirkung *action, int *position, void *user);
typedef int (*Lastfall_Callback)(Lastfall *lc, int *position, void *user);
typedef int (*LastfallGruppe_Callback)(LastfallGruppe *folder, int *position, void *user);
typedef int (*LastfallAnhang_Callback)(LastfallAnhang *attachment, int *position, void *user);

// Bits of ForEach_LastfallAnhang and the Remove_*Anhaenge* functions.
enum {
    ANHANG_EIGENE = 1,      // the load cases' own attachments
    ANHANG_ABGELEITET = 2,  // those of the load cases inside derived actions
    ANHANG_SUMME = 4,       // those of the sum action's load cases
};

int ForEach_Einwirkung(EinwirkungsGruppe *group, Einwirkung_Callback callback, void *user);
int ForEach_Lastfall(EinwirkungsGruppe *group, Lastfall_Callback callback, void *user);
int ForEach_LastfallGruppe(EinwirkungsGruppe *group, LastfallGruppe_Callback callback,
                           void *user);
int ForEach_LastfallAnhang(EinwirkungsGruppe *group, LastfallAnhang_Callback callback,
                           void *user, int flags);
// Callbacks that delete the first record equal to *(void **)user and stop at the next call.
int Delete_Einwirkung_Callback(Einwirkung *action, int *position, void *user);
int Delete_Lastfall_Callback(Lastfall *lc, int *position, void *user);
int Delete_LastfallAnhang_Callback(LastfallAnhang *attachment, int *position, void *user);
int Remove_Anhaenge_Of_Lastfall(EinwirkungsGruppe *group, Lastfall *lc, int flags);
int Remove_Anhaenge_Of_Einwirkung(EinwirkungsGruppe *group, Einwirkung *action, int flags);
int Remove_All_Anhaenge(EinwirkungsGruppe *group, int flags);

// ---- Lookups over all actions (first match wins; the sum action is not searched) --------------

Lastfall *Find_Lastfall_ByNummer(const EinwirkungsGruppe *group, int number);
Lastfall *Find_Lastfall_ById(const EinwirkungsGruppe *group, int id);
int Count_Lastfaelle(const EinwirkungsGruppe *group);
Lastfall *Get_Lastfall(const EinwirkungsGruppe *group, int index);
int IndexOf_Lastfall(const EinwirkungsGruppe *group, const Lastfall *lc);

// ---- Per-list families ------------------------------------------------------------------------

int Add_EinwirkungsGruppe_Einwirkung(EinwirkungsGruppe *group, Einwirkung *action);
Einwirkung *Remove_EinwirkungsGruppe_Einwirkung(EinwirkungsGruppe *group, int index);
int Count_EinwirkungsGruppe_Einwirkungen(const EinwirkungsGruppe *group);
int IndexOf_EinwirkungsGruppe_Einwirkung(const EinwirkungsGruppe *group, const Einwirkung *action);
Einwirkung *Get_EinwirkungsGruppe_Einwirkung(const EinwirkungsGruppe *group, int index);
int Insert_EinwirkungsGruppe_Einwirkung(EinwirkungsGruppe *group, int index, Einwirkung *action);
int Swap_EinwirkungsGruppe_Einwirkungen(EinwirkungsGruppe *group, int i, int j);
Einwirkung *Find_EinwirkungsGruppe_Einwirkung_ByNummer(const EinwirkungsGruppe *group, int number);
Einwirkung *Find_EinwirkungsGruppe_Einwirkung_ById(const EinwirkungsGruppe *group, int id);
Einwirkung *Find_EinwirkungsGruppe_Einwirkung_ByName(const EinwirkungsGruppe *group,
                                                     const char *name);
void Sort_EinwirkungsGruppe_Einwirkungen(EinwirkungsGruppe *group);

int Add_Einwirkung_Lastfall(Einwirkung *action, Lastfall *lc);
Lastfall *Remove_Einwirkung_Lastfall(Einwirkung *action, int index);
int Count_Einwirkung_Lastfaelle(const Einwirkung *action);
int IndexOf_Einwirkung_Lastfall(const Einwirkung *action, const Lastfall *lc);
Lastfall *Get_Einwirkung_Lastfall(const Einwirkung *action, int index);
int Insert_Einwirkung_Lastfall(Einwirkung *action, int index, Lastfall *lc);
int Swap_Einwirkung_Lastfaelle(Einwirkung *action, int i, int j);
Lastfall *Find_Einwirkung_Lastfall_ByNummer(const Einwirkung *action, int number);
Lastfall *Find_Einwirkung_Lastfall_ById(const Einwirkung *action, int id);
Lastfall *Find_Einwirkung_Lastfall_ByName(const Einwirkung *action, const char *name);
void Sort_Einwirkung_Lastfaelle(Einwirkung *action);

int Add_Einwirkung_LastfallGruppe(Einwirkung *action, LastfallGruppe *folder);
LastfallGruppe *Remove_Einwirkung_LastfallGruppe(Einwirkung *action, int index);
int Count_Einwirkung_LastfallGruppen(const Einwirkung *action);
int IndexOf_Einwirkung_LastfallGruppe(const Einwirkung *action, const LastfallGruppe *folder);
LastfallGruppe *Get_Einwirkung_LastfallGruppe(const Einwirkung *action, int index);
int Insert_Einwirkung_LastfallGruppe(Einwirkung *action, int index, LastfallGruppe *folder);
int Swap_Einwirkung_LastfallGruppen(Einwirkung *action, int i, int j);
LastfallGruppe *Find_Einwirkung_LastfallGruppe_ByNummer(const Einwirkung *action, int number);
LastfallGruppe *Find_Einwirkung_LastfallGruppe_ById(const Einwirkung *action, int id);
LastfallGruppe *Find_Einwirkung_LastfallGruppe_ByName(const Einwirkung *action, const char *name);
void Sort_Einwirkung_LastfallGruppen(Einwirkung *action);
// The same folder list through its second set of entry points.
LastfallGruppe *Find_LastfallGruppe_ByNummer(const Einwirkung *action, int number);
LastfallGruppe *Find_LastfallGruppe_ById(const Einwirkung *action, int id);
LastfallGruppe *Get_LastfallGruppe(const Einwirkung *action, int index);
int IndexOf_LastfallGruppe(const Einwirkung *action, const LastfallGruppe *folder);

int Add_Lastfall_Anhang(Lastfall *lc, LastfallAnhang *attachment);
LastfallAnhang *Remove_Lastfall_Anhang(Lastfall *lc, int index);
int Count_Lastfall_Anhaenge(const Lastfall *lc);
int IndexOf_Lastfall_Anhang(const Lastfall *lc, const LastfallAnhang *attachment);
LastfallAnhang *Get_Lastfall_Anhang(const Lastfall *lc, int index);
int Insert_Lastfall_Anhang(Lastfall *lc, int index, LastfallAnhang *attachment);
int Swap_Lastfall_Anhaenge(Lastfall *lc, int i, int j);

// ---- Highest numbers (imperfections left out; 0 when there is nothing) ------------------------

int Max_Lastfall_Nummer(const Einwirkung *action);
int Max_Lastfall_Id(const Einwirkung *action);
int Max_EinwirkungsGruppe_Lastfall_Nummer(const EinwirkungsGruppe *group);
int Max_EinwirkungsGruppe_Lastfall_Id(const EinwirkungsGruppe *group);  // without imperfection action
int Max_Einwirkung_Nummer(const EinwirkungsGruppe *group);
int Max_Einwirkung_Id(const EinwirkungsGruppe *group);
// 1 for a nonzero id, -1 for id 0 or null.
int Check_Id(const void *record);

// ---- Compaction -------------------------------------------------------------------------------

int Compact_Lastfall_Anhaenge(Lastfall *lc, int flags);
int Compact_Einwirkung(Einwirkung *action, int flags);  // bit 1: drop load cases left bare
int Compact_EinwirkungsGruppe(EinwirkungsGruppe *group, int flags);  // bit 0: drop bare actions

// ---- Permanent-load sum, derived actions, copy ------------------------------------------------

int Add_Summe_Staendige_Lasten(EinwirkungsGruppe *group);
void Free_Summe_Staendige_Lasten(EinwirkungsGruppe *group);
int Rebuild_Lastfall_Einwirkung(Lastfall *lc);

// Copy callbacks: the type data of the copy of a record (null: none).
struct Loadcase_Copy_Callbacks {
    void *(*einwirkung)(const Einwirkung *source, Einwirkung *copy);
    void *(*lastfallGruppe)(const LastfallGruppe *source, LastfallGruppe *copy);
    void *(*lastfall)(const Lastfall *source, Lastfall *copy);
    void *(*lastfallAnhang)(const LastfallAnhang *source, LastfallAnhang *copy);
};
// Flag bits of Copy_EinwirkungsGruppe.
enum {
    COPY_OHNE_GRUPPEN = 1,
    COPY_OHNE_LASTFAELLE = 2,
    COPY_OHNE_ANHAENGE = 4,
    COPY_OHNE_IMPERFEKTIONEN = 8,
    COPY_MIT_SUMME = 16,
};
EinwirkungsGruppe *Copy_EinwirkungsGruppe(const EinwirkungsGruppe *group,
                                          const Factory_Table *factories,
                                          const Loadcase_Copy_Callbacks *callbacks, int flags);
