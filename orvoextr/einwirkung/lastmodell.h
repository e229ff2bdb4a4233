// The design-check model of a position: the group of checks (NachweisGruppe), each check
// (Nachweis) with its extremizations (Extremierung, nested into sub-extremizations to any depth),
// its explicit load collectives (Lastkollektiv) and its load-collective groups
// (LastkollektivGruppe) whose collectives are generated through their generation operations.
//
// Ownership: a record owns its lists, the records in them and its type data; references to the
// load structure (row targets), to owners and to parents are not owned. Every record except the
// rows begins with the object head. Nothing here reports anything: functions answer 1/0, a count,
// -1 or null; null arguments give the neutral answer; constructors free what they allocated
// before answering null. Iterator callbacks answer 0 to stop, -1 to have the current record
// taken out and freed, anything else to continue.
#pragma once

#include "orvoextr/einwirkung/lastfall.h"

struct LastkollektivGruppe;
struct Nchw_Parameter_Tables;
struct NchwTypDef;  // check-type descriptor of the check editor; only its object count is read

// Head flags of the check records.
enum {
    NACHWEIS_IM_SPEICHER = 0x10000000,  // Nachweis: always set in memory; announces the groups
    NACHWEIS_INAKTIV = 0x1000,          // Nachweis: check inactive
    EXTR_ZEILEN_MASKE = 0xFFFF,         // low bits: 1 rows name actions, 2 rows name load cases
    EXTR_OHNE_LEITEINWIRKUNG = 0x10000,  // also the variant without leading action
    EXTR_GRUPPE = 0x40000,              // the own extremization of a load-collective group
    EXTR_MODUSZEILE = 0x80000,          // persistent form: a mode line follows the head
    EXTR_AUSSERGEWOEHNLICH = 0x100000,  // accidental design situation
    EXTR_ERDBEBEN = 0x200000,           // earthquake design situation
    MODELL_MARKE = 0x10000000,          // exchange readers: load record not matched yet
};

// Selection bits of Count_Nachweis_Objekte.
enum {
    OBJ_EXTREMIERUNGEN = 1,
    OBJ_LASTKOLLEKTIVE = 2,
    OBJ_GRUPPEN = 4,
    OBJ_UNTEREXTREMIERUNGEN = 0x1000,
};

// Factory slots of the check side (the Factory_Table of lastobjekt.h; the fourth slot is unused).
enum { FACTORY_NACHWEISGRUPPE, FACTORY_NACHWEIS, FACTORY_LASTKOLLEKTIVGRUPPE, CHECK_FACTORIES };

struct NachweisGruppe {
    KVTExportHead head;  // flags 0 in this system
    PTRARR *nachweise;
    int typ;  // group type handed to the factory
    const Type_Ops *ops;
    void *data;  // NachweisGruppeData, owned through ops
};

struct Nachweis {
    KVTExportHead head;
    PTRARR *extremierungen;
    PTRARR *lastkollektive;
    PTRARR *gruppen;  // LastkollektivGruppe
    int typ;          // Nachweistyp
    const Type_Ops *ops;
    void *data;  // NachweisData, owned through ops
};

// Extremierung and Lastkollektiv keep head, parameters and rows at the same place, so the row
// functions of either serve both.
struct Extremierung {
    KVTExportHead head;
    KVTParam param;
    PTRARR *zeilen;  // ExtremierungsZeile
    Nachweis *owner;
    PTRARR *unter;  // sub-extremizations
    Extremierung *parent;
};

// A row names an action (kind 1) or a load case (kind 2).
struct ExtremierungsZeile {
    int kind;
    void *target;
    double f1, f2;  // partial factors
    double f3;      // combination factor while the action is not leading
    double f4;      // combination factor while the action is leading
    Extremierung *owner;
};

struct Lastkollektiv {
    KVTExportHead head;
    KVTParam param;
    PTRARR *zeilen;  // LastkollektivZeile
    Nachweis *owner;
    LastkollektivGruppe *gruppe;  // the generating group; null for a check's own collective
};

// Contributes f1 * f2 times its target.
struct LastkollektivZeile {
    int kind;
    void *target;
    double f1, f2;
    Lastkollektiv *owner;
};

struct LastkollektivGruppe {
    KVTExportHead head;
    Nachweis *owner;
    int genTyp;  // 0 explicit list, 100 generation rule
    const Type_Ops *ops;
    void *data;  // LkomListe or LkomRegel, owned through ops
    Extremierung *extremierung;  // own, flags EXTR_GRUPPE
    // A rule the reader could not take in (data null), kept as its lines were read so that a
    // save writes it back unchanged; owned (std::malloc), null for every other group.
    char *ruleText;
};

// Per-check parameters: 10 doubles and 10 integers in this system; one zero-filled block holds
// the doubles, the integers and the selection entries.
struct NachweisData {
    int typ;
    int nDoubles;
    double *doubles;
    int nInts;
    int *ints;
    int nAuswahl;
    int *auswahl;  // one per object of the descriptor; bit 0 = selected
    const NchwTypDef *descriptor;
    Nchw_Parameter_Tables *tables;  // owned
};

// The check-type lookup of Create_NachweisData: the descriptor of a type and its object count.
typedef const NchwTypDef *(*Nachweistyp_Lookup)(int typ, int *objectCount);

// ---- Factories of the check side --------------------------------------------------------------

const Type_Ops *Default_NachweisGruppe_Factory(int typeIndex);
const Type_Ops *Default_Nachweis_Factory(int typeIndex);
const Type_Ops *Default_LastkollektivGruppe_Factory(int typeIndex);
const Factory_Table *Default_Nachweis_Factories(void);
const Factory_Table *Get_Nachweis_Reading_Table(void);
const Factory_Table *Set_Nachweis_Reading_Table(const Factory_Table *table);
const Type_Ops *Nachweis_Factory_Ops(int slot, int typeIndex);
const Factory_Table *Get_Nachweis_Writing_Map(void);
const Factory_Table *Set_Nachweis_Writing_Map(const Factory_Table *map);
// What a writer uses for a record of the slot's kind with its own operations (null: no data).
const Type_Ops *Nachweis_Write_Ops(int slot, const Type_Ops *own);
void Get_Nachweis_Factories(Factory_Table *out);
void Set_Nachweis_Factories(const Factory_Table *table);
void Reset_Nachweis_Module_State(void);

const Type_Ops *Get_NachweisGruppe_Ops(void);
const Type_Ops *Get_Nachweis_Ops(void);

// ---- Creation and release ---------------------------------------------------------------------

NachweisGruppe *Create_NachweisGruppe(unsigned int flags, int number, int id, const char *name,
                                      int typ, void *data);
NachweisGruppe *Create_NachweisGruppe_Empty(void);
void Free_NachweisGruppe(NachweisGruppe *group);
// The check takes data over: freed with it, and at once when the check cannot be made (null).
Nachweis *Create_Nachweis(unsigned int flags, int number, int id, const char *name, int typ,
                          void *data);
void Free_Nachweis(Nachweis *check);
void Clear_Nachweis(Nachweis *check);
Extremierung *Create_Extremierung(unsigned int flags, int number, int id, const char *name);
void Free_Extremierung(Extremierung *e);
Lastkollektiv *Create_Lastkollektiv(unsigned int flags, int number, int id, const char *name);
void Free_Lastkollektiv(Lastkollektiv *k);
Lastkollektiv *Copy_Lastkollektiv(const Lastkollektiv *k);
LastkollektivGruppe *Create_LastkollektivGruppe(unsigned int flags, int number, int id,
                                                const char *name, int genTyp, void *data);
void Free_LastkollektivGruppe(LastkollektivGruppe *group);
// Gives the group other generation operations: the data its present operations made is freed
// through them first, and the group is left without data for the new ones.
void Replace_LastkollektivGruppe_Ops(LastkollektivGruppe *group, const Type_Ops *ops);
// Makes check the owner of the group and of the group's own extremization, so that a result of
// the group's envelope finds its check like the result of any other extremization of the check.
void Set_LastkollektivGruppe_Owner(LastkollektivGruppe *group, Nachweis *check);
// The group whose own extremization e is (through e's owner check); null for any other
// extremization or when e has no owner.
LastkollektivGruppe *Get_Extremierung_LastkollektivGruppe(const Extremierung *e);
NachweisData *Create_NachweisData(int typ, int nDoubles, int nInts, Nachweistyp_Lookup lookup);
void Free_NachweisData(NachweisData *data);
// With empty parameter tables (10 doubles, 10 integers, no descriptor); the check's type.
void *Create_NachweisData_Ops(void *check);
void Free_NachweisData_Ops(void *data, const Type_Ops *ops);

// ---- Rows and sub-extremizations --------------------------------------------------------------

int Add_Extremierung_Zeile(Extremierung *e, int kind, void *target, double f1, double f2,
                           double f3, double f4);
int Add_Lastkollektiv_Zeile(Lastkollektiv *k, int kind, void *target, double f1, double f2);
ExtremierungsZeile *Create_Extremierung_Zeile(Extremierung *e, int kind, void *target, double f1,
                                              double f2, double f3, double f4);
LastkollektivZeile *Create_Lastkollektiv_Zeile(Lastkollektiv *k, int kind, void *target,
                                               double f1, double f2);
void Free_Extremierung_Zeile(ExtremierungsZeile *row);
void Free_Lastkollektiv_Zeile(LastkollektivZeile *row);
// Either pair works on an Extremierung or a Lastkollektiv.
int Count_Extremierung_Zeilen(const void *record);
ExtremierungsZeile *Get_Extremierung_Zeile(const void *record, int index);
int Count_Lastkollektiv_Zeilen(const void *record);
LastkollektivZeile *Get_Lastkollektiv_Zeile(const void *record, int index);
int Delete_Extremierung_Zeilen_Of(Extremierung *e, const void *target);
int Delete_Extremierung_Zeile(Extremierung *e, ExtremierungsZeile *row);
int Delete_Lastkollektiv_Zeilen_Of(Lastkollektiv *k, const void *target);
int Delete_Lastkollektiv_Zeile(Lastkollektiv *k, LastkollektivZeile *row);

int Add_Extremierung_Unterextremierung(Extremierung *e, Extremierung *sub);
int Count_Extremierung_Unterextremierungen(const Extremierung *e);
Extremierung *Get_Extremierung_Unterextremierung(const Extremierung *e, int index);
int Delete_Extremierung_Unterextremierung(Extremierung *e, Extremierung *sub);
// The numbers of all ancestors from the outermost down, each followed by '/', then the own
// number ("3/1/2"); cut to size - 1 characters; "" for a null extremization.
char *Get_Extremierung_Label(char *buffer, int size, const Extremierung *e);
// The extremization as the lists name it: "Extremierung 3" with ": <name>" when it has one; a
// sub-extremization (the k_mod groups "Gruppe 2 (kmod = 0.90)" of a timber check) by its
// outermost extremization and its own name, "Extremierung 3, Gruppe 2 (kmod = 0.90)" (without a
// name by its label, "Extremierung 3/2"), never by its own number as if it were an extremization
// of the check. Cut to size - 1 characters; "" for a null extremization.
char *Get_Extremierung_Name(char *buffer, int size, const Extremierung *e);
// The name of the k_mod group `group` (from 1) of a timber check with its k_mod, as the check
// input lists it and every list names it: "Gruppe 2 (kmod = 0.90)".
char *Get_Kmod_Gruppe_Name(char *buffer, int size, int group, double kmod);

// ---- Lists of the group and of a check --------------------------------------------------------

int Add_NachweisGruppe_Nachweis(NachweisGruppe *g, Nachweis *n);
Nachweis *Remove_NachweisGruppe_Nachweis(NachweisGruppe *g, int index);
int Count_NachweisGruppe_Nachweise(const NachweisGruppe *g);
int IndexOf_NachweisGruppe_Nachweis(const NachweisGruppe *g, const Nachweis *n);
Nachweis *Get_NachweisGruppe_Nachweis(const NachweisGruppe *g, int index);
int Insert_NachweisGruppe_Nachweis(NachweisGruppe *g, int index, Nachweis *n);
int Swap_NachweisGruppe_Nachweise(NachweisGruppe *g, int i, int j);
Nachweis *Find_NachweisGruppe_Nachweis_ByNummer(const NachweisGruppe *g, int number);
Nachweis *Find_NachweisGruppe_Nachweis_ById(const NachweisGruppe *g, int id);
Nachweis *Find_NachweisGruppe_Nachweis_ByName(const NachweisGruppe *g, const char *name);
void Sort_NachweisGruppe_Nachweise(NachweisGruppe *g);
void Sort_NachweisGruppe_Nachweise_ById(NachweisGruppe *g);
Nachweis *New_NachweisGruppe_Nachweis(NachweisGruppe *g, unsigned int flags, int number, int id,
                                      const char *name, int typ, void *data);

int Add_Nachweis_Extremierung(Nachweis *n, Extremierung *e);
Extremierung *Remove_Nachweis_Extremierung(Nachweis *n, int index);
int Count_Nachweis_Extremierungen(const Nachweis *n);
int IndexOf_Nachweis_Extremierung(const Nachweis *n, const Extremierung *e);
Extremierung *Get_Nachweis_Extremierung(const Nachweis *n, int index);
int Insert_Nachweis_Extremierung(Nachweis *n, int index, Extremierung *e);
int Swap_Nachweis_Extremierungen(Nachweis *n, int i, int j);
Extremierung *Find_Nachweis_Extremierung_ByNummer(const Nachweis *n, int number);
Extremierung *Find_Nachweis_Extremierung_ById(const Nachweis *n, int id);
Extremierung *Find_Nachweis_Extremierung_ByName(const Nachweis *n, const char *name);
void Sort_Nachweis_Extremierungen(Nachweis *n);
Extremierung *New_Nachweis_Extremierung(Nachweis *n, unsigned int flags, int number, int id,
                                        const char *name);
int Delete_Nachweis_Extremierung(Nachweis *n, Extremierung *e);

int Add_Nachweis_Lastkollektiv(Nachweis *n, Lastkollektiv *k);
Lastkollektiv *Remove_Nachweis_Lastkollektiv(Nachweis *n, int index);
int Count_Nachweis_Lastkollektive(const Nachweis *n);
int IndexOf_Nachweis_Lastkollektiv(const Nachweis *n, const Lastkollektiv *k);
Lastkollektiv *Get_Nachweis_Lastkollektiv(const Nachweis *n, int index);
int Insert_Nachweis_Lastkollektiv(Nachweis *n, int index, Lastkollektiv *k);
int Swap_Nachweis_Lastkollektive(Nachweis *n, int i, int j);
Lastkollektiv *Find_Nachweis_Lastkollektiv_ByNummer(const Nachweis *n, int number);
Lastkollektiv *Find_Nachweis_Lastkollektiv_ById(const Nachweis *n, int id);
Lastkollektiv *Find_Nachweis_Lastkollektiv_ByName(const Nachweis *n, const char *name);
void Sort_Nachweis_Lastkollektive(Nachweis *n);
Lastkollektiv *New_Nachweis_Lastkollektiv(Nachweis *n, unsigned int flags, int number, int id,
                                          const char *name);
int Delete_Nachweis_Lastkollektiv(Nachweis *n, Lastkollektiv *k);

int Add_Nachweis_LastkollektivGruppe(Nachweis *n, LastkollektivGruppe *g);
LastkollektivGruppe *Remove_Nachweis_LastkollektivGruppe(Nachweis *n, int index);
int Count_Nachweis_LastkollektivGruppen(const Nachweis *n);
int IndexOf_Nachweis_LastkollektivGruppe(const Nachweis *n, const LastkollektivGruppe *g);
LastkollektivGruppe *Get_Nachweis_LastkollektivGruppe(const Nachweis *n, int index);
int Insert_Nachweis_LastkollektivGruppe(Nachweis *n, int index, LastkollektivGruppe *g);
int Swap_Nachweis_LastkollektivGruppen(Nachweis *n, int i, int j);
LastkollektivGruppe *Find_Nachweis_LastkollektivGruppe_ByNummer(const Nachweis *n, int number);
LastkollektivGruppe *Find_Nachweis_LastkollektivGruppe_ById(const Nachweis *n, int id);
LastkollektivGruppe *Find_Nachweis_LastkollektivGruppe_ByName(const Nachweis *n,
                                                              const char *name);
void Sort_Nachweis_LastkollektivGruppen(Nachweis *n);
LastkollektivGruppe *New_Nachweis_LastkollektivGruppe(Nachweis *n, unsigned int flags, int number,
                                                      int id, const char *name, int genTyp,
                                                      void *data);
int Delete_Nachweis_LastkollektivGruppe(Nachweis *n, LastkollektivGruppe *g);

// ---- Generated collectives of a group (through its generation operations) ---------------------

int Count_LastkollektivGruppe_Lastkollektive(LastkollektivGruppe *g);
Lastkollektiv *Get_LastkollektivGruppe_Lastkollektiv(LastkollektivGruppe *g, int index);
Lastkollektiv *Find_LastkollektivGruppe_Lastkollektiv_ByNummer(LastkollektivGruppe *g,
                                                               int number);
int Get_LastkollektivGruppe_Flags(LastkollektivGruppe *g);
void Remove_LastkollektivGruppe_Referenzen(LastkollektivGruppe *g, void *target);

// ---- Iteration, counts and state --------------------------------------------------------------

typedef int (*Nachweis_Callback)(Nachweis *check, int *position, void *user);
int ForEach_Nachweis(NachweisGruppe *g, Nachweis_Callback callback, void *user);

int Count_Nachweis_Objekte(const Nachweis *n, int selection);
int Count_NachweisGruppe_Objekte(const NachweisGruppe *g, int selection);
int Count_Nachweis_Unterextremierungen(const Nachweis *n);
int Count_Nachweis_Generierte_Lastkollektive(const Nachweis *n);
int Count_NachweisGruppe_Generierte_Lastkollektive(const NachweisGruppe *g);
int Is_Nachweis_Aktiv(const Nachweis *n);
int Set_Nachweis_Aktiv(Nachweis *n, int active);  // the previous state
int Is_Extremierung_Flag100000(const void *record);
int Is_Extremierung_Flag200000(const void *record);
NachweisData *Get_Nachweis_Data(const Nachweis *n);
const NchwTypDef *Get_Nachweis_TypDescriptor(const Nachweis *n);
// The check type id stored in the check's data; 0 without check or data.
int Get_Nachweis_Typ(const Nachweis *n);

// A new check group passed through the editors; nothing in this system calls it.
NachweisGruppe *Copy_NachweisGruppe(NachweisGruppe *checks, EinwirkungsGruppe *actions);

// Removes and frees every row naming the target (an action or a load case) in every
// extremization of the check at every depth of sub-extremizations, in every collective and in
// the own extremization of every group, then asks every group's generation operations to drop
// their references.
void Remove_Nachweis_Referenzen(Nachweis *n, void *target);
void Remove_NachweisGruppe_Referenzen(NachweisGruppe *g, void *target);

// ---- Callbacks of the exchange readers and the check management -------------------------------

int Mark_Einwirkung(Einwirkung *a, int *position, void *user);
int Mark_Lastfall(Lastfall *lc, int *position, void *user);
int Mark_LastfallGruppe(LastfallGruppe *f, int *position, void *user);
int Delete_If_Marked(void *record, int *position, void *user);
int Purge_If_Marked(void *record, int *position, void *user);
// user: the table of parent ids indexed by folder id - 1 (a Link_Parent_Table).
struct Link_Parent_Table {
    const int *parentIds;
    int count;
};
int Link_LastfallGruppe_Parent(LastfallGruppe *f, int *position, void *user);

// The match record of the Match_* callbacks.
struct Nachweis_Match {
    int key;
    int found;
    int index;
    int index2;
    int extra1, extra2;
    void *object;
    Einwirkung *action;
};
int Match_Einwirkung_ByNummer(Einwirkung *a, int *position, void *user);
int Match_Einwirkung_ById(Einwirkung *a, int *position, void *user);
int Match_Nachweis_ById(Nachweis *n, int *position, void *user);
int Match_Lastfall_ByNummer(Lastfall *lc, int *position, void *user);
int Match_Lastfall_ById(Lastfall *lc, int *position, void *user);
int Match_Imperfektion_Einwirkung(Einwirkung *a, int *position, void *user);

int Edit_Detailpunkte_Button(void);
int Edit_Annex_Button(void);
// The two palettes of the check sheets (six colour indexes each).
extern int Nachweis_Sheet_Colors[2][6];
void Init_Sheet_Colors(void);
void Init_Nachweis_Def_Name(const char *name);
const char *Get_Nachweis_Def_Name(void);
int Is_Nachweistyp_Allowed(int typ);
int Is_Nachweis_Allowed(const Nachweis *n);
int Write_Global_NachweisGruppe(FILE *file);
Einwirkung *Create_Einwirkung_Hooked(unsigned int type, int actionType, int category, int number,
                                     int id, const char *name, int typeIndex, void *typeData);
LastfallGruppe *Create_LastfallGruppe_Hooked(unsigned int type, int bridgeSubtype, int number,
                                             int id, const char *name, int typeIndex,
                                             void *typeData, Einwirkung *owner,
                                             LastfallGruppe *parent);
Lastfall *Create_Lastfall_Hooked(unsigned int type, int number, int id, const char *name,
                                 int typeIndex, void *typeData, Einwirkung *owner,
                                 LastfallGruppe *folder);

// ---- Persistent text form (nachweisio.cpp) ----------------------------------------------------

int Write_Nachweis(FILE *file, Nachweis *n);
int Write_Extremierung(FILE *file, Extremierung *e);
int Write_Lastkollektiv(FILE *file, Lastkollektiv *k);
int Write_LastkollektivGruppe(FILE *file, LastkollektivGruppe *g);
int Write_NachweisGruppe_Ops(FILE *file, NachweisGruppe *g, const Factory_Table *map);
Nachweis *Read_Nachweis(FILE *file, EinwirkungsGruppe *actions);
Extremierung *Read_Extremierung(FILE *file, EinwirkungsGruppe *actions);
Lastkollektiv *Read_Lastkollektiv(FILE *file, EinwirkungsGruppe *actions);
LastkollektivGruppe *Read_LastkollektivGruppe(FILE *file, EinwirkungsGruppe *actions);
NachweisGruppe *Read_NachweisGruppe_Ops(FILE *file, EinwirkungsGruppe *actions,
                                        const Factory_Table *table);
NachweisGruppe *Merge_NachweisGruppe(FILE *file, EinwirkungsGruppe *actions, NachweisGruppe *g);
// Slot 4 and 5 of the Nachweis operations.
void *Read_NachweisData(FILE *file, void *check);
int Write_NachweisData(FILE *file, void *data, const Type_Ops *ops);

// The check-side export table (its NachweisGruppe and Nachweis slots answer null, its
// LastkollektivGruppe slot a copy of the explicit-list operations whose writer is the export's).
const Factory_Table *Nachweis_Export_Factories(void);
// Installs the check-side members of the export file's service table, keeping the others.
void Install_Nachweis_Export_Services(void);
