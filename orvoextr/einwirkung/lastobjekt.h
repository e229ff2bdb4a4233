// What every record of the load and check model shares: the object head (KVTExportHead), the
// generic operations on PTRARR lists of such records, the type operations (Type_Ops) that type
// factories hand out, the kind of a load case inside the combination logic with the check run's
// hook, the numbering of imperfections and the module's entry points for the head and
// parameter-list services.
//
// Conventions: nothing here reports anything; a null argument gives the neutral answer (0, -1,
// null), an index out of range changes nothing. Lists never own their records.
#pragma once

#include "kvtlib/kvtexport.h"
#include "kvtlib/kvtparam.h"
#include "kvtlib/ptrarr.h"

#include <cstdio>

struct Einwirkung;
struct LastfallGruppe;
struct Lastfall;
struct LastfallAnhang;
struct Nachweis;
struct ExtremierungsZeile;
struct LastkollektivGruppe;
struct Lastkollektiv;
struct EinwirkungsGruppe;

// ---- Type operations and factories ------------------------------------------------------------

// The operations of one kind of type data. Every pointer may be null: nothing is created, read,
// written or freed then.
struct Type_Ops {
    int typeIndex;  // written to the persistent form and handed back to the factory on reading
    void *(*create)(void *record);
    void (*free)(void *data, const Type_Ops *ops);
    void *(*read)(FILE *file, void *record);
    int (*write)(FILE *file, void *data, const Type_Ops *ops);  // nonzero on success
    // Sixth slot, two meanings: in an action's table the merge of an attachment into a load case
    // of the permanent-load sum (0 on failure); in a load case's table the builder of its
    // derived action.
    int (*merge)(LastfallAnhang *attachment, Lastfall *target);
    int (*rebuild)(Lastfall *lc);
    // The further slots of a load-collective group's generation operations (the check side):
    // reading and writing the generation data with the group, dropping references to an action
    // or load case that goes away, the number of generated collectives, one of them, and the
    // flag word (bit 0: the generated collectives exist as a list).
    void *(*readGeneration)(FILE *file, LastkollektivGruppe *group, EinwirkungsGruppe *actions);
    int (*writeGeneration)(FILE *file, LastkollektivGruppe *group, void *data,
                           const Type_Ops *ops);
    void (*removeReferences)(LastkollektivGruppe *group, void *target, const Type_Ops *ops);
    int (*count)(LastkollektivGruppe *group, const Type_Ops *ops);
    Lastkollektiv *(*get)(LastkollektivGruppe *group, int index, const Type_Ops *ops);
    int (*flags)(LastkollektivGruppe *group, const Type_Ops *ops);
};

typedef const Type_Ops *(*Type_Factory)(int typeIndex);

// The factory slots of the load side.
enum { FACTORY_EINWIRKUNG, FACTORY_LASTFALLGRUPPE, FACTORY_LASTFALL, FACTORY_LASTFALLANHANG,
       LOADCASE_FACTORIES };

struct Factory_Table {
    Type_Factory factory[LOADCASE_FACTORIES];
};

const Type_Ops *Default_Einwirkung_Factory(int typeIndex);
const Type_Ops *Default_LastfallGruppe_Factory(int typeIndex);
const Type_Ops *Default_Lastfall_Factory(int typeIndex);
const Type_Ops *Default_LastfallAnhang_Factory(int typeIndex);
// The constant table of the four defaults (every slot answers null).
const Factory_Table *Default_Loadcase_Factories(void);

// The factory state of one side (load side, check side): the constant defaults, the reading
// table, the writing map and the settable set, over the first slotCount slots.
struct Factory_Side {
    const Factory_Table *defaults;
    int slotCount;
    const Factory_Table *reading;  // null or a null slot: the default factory
    const Factory_Table *writing;  // null: the records' own operations
    Factory_Table settable;
};
// The operations the side's reading table gives for a slot and type index.
const Type_Ops *Factory_Side_Ops(const Factory_Side *side, int slot, int typeIndex);
// What a writer of the side uses for a record of the slot's kind with its own operations.
const Type_Ops *Factory_Side_Write_Ops(const Factory_Side *side, int slot, const Type_Ops *own);
// Puts reading table, writing map and settable set back to the defaults.
void Reset_Factory_Side(Factory_Side *side);

// The reading table asked by every constructor and reader (the defaults unless swapped in by a
// reader that takes a table); a null table or slot falls back to the default factory.
const Factory_Table *Get_Loadcase_Reading_Table(void);
const Factory_Table *Set_Loadcase_Reading_Table(const Factory_Table *table);  // returns previous
// The operations the reading table gives for a slot and type index.
const Type_Ops *Loadcase_Factory_Ops(int slot, int typeIndex);

// The writing map: null by default. While set, the writers write each record with what the
// map's slot answers for the type index of the record's own operations.
const Factory_Table *Get_Loadcase_Writing_Map(void);
const Factory_Table *Set_Loadcase_Writing_Map(const Factory_Table *map);  // returns previous
// The operations a writer uses for a record of the slot's kind with its own operations.
const Type_Ops *Loadcase_Write_Ops(int slot, const Type_Ops *own);

// The settable set of slots: get copies them out, set copies a table in (null: the defaults).
// Constructors and readers never ask it.
void Get_Loadcase_Factories(Factory_Table *out);
void Set_Loadcase_Factories(const Factory_Table *table);

// Puts the reading table, writing map, settable set and kind hook back to their start state
// (for tests).
void Reset_Loadcase_Module_State(void);

// The low four bits of the record's type word; 0 for null.
int Get_Type_Code(const void *record);

// ---- Generic list family over records that begin with a KVTExportHead -------------------------

int Add_List_Obj(PTRARR *list, void *record);
void *Remove_List_Obj(PTRARR *list, int index);  // not freed
int Count_List_Objs(const PTRARR *list);
int IndexOf_List_Obj(const PTRARR *list, const void *record);
void *Get_List_Obj(const PTRARR *list, int index);
int Insert_List_Obj(PTRARR *list, int index, void *record);  // 0 <= index <= count
int Swap_List_Objs(PTRARR *list, int i, int j);
void *Find_List_Obj_ByNummer(const PTRARR *list, int number);
void *Find_List_Obj_ById(const PTRARR *list, int id);
void *Find_List_Obj_ByName(const PTRARR *list, const char *name);
// Ascending; empty slots go to the end.
void Sort_List_Objs_ByNummer(PTRARR *list);
void Sort_List_Objs_ById(PTRARR *list);

// ---- Kind of a load case ----------------------------------------------------------------------

// Asked with a folder and the check on whose behalf the question is asked (or null); 30 means
// the folder's load cases are alternatives.
typedef int (*Lastfall_Kind_Hook)(const LastfallGruppe *folder, const Nachweis *check);
Lastfall_Kind_Hook Set_Lastfall_Kind_Hook(Lastfall_Kind_Hook hook);  // returns the previous one
Lastfall_Kind_Hook Get_Lastfall_Kind_Hook(void);

// 0 split, 1 additive, 30..55 alternative group A..Z, 56 member of an alternative folder.
int Get_Lastfall_Kind(const Lastfall *lc, const ExtremierungsZeile *row);
int Get_Lastfall_Base_Kind(const Lastfall *lc);
int Get_Lastfall_Gruppe_Kind(const LastfallGruppe *folder);
int Get_LastfallGruppe_Kind(const LastfallGruppe *folder, const Nachweis *check);

// ---- Imperfections: load cases numbered above 50000 -------------------------------------------

enum { IMPERFEKTION_OFFSET = 50000 };
int Is_Imperfektion(const Lastfall *lc);
int Get_Imperfektion_Nummer(const Lastfall *lc);
int Get_Imperfektion_Id(const Lastfall *lc);
int To_Imperfektion_Nummer(int n);
int To_Imperfektion_Id(int n);

// Constant callbacks for tables and iterators.
int Loadcase_Answer_0(void *record);
int Loadcase_Answer_1(void *record);
// The magnitude of a with the sign of b (negative exactly when b < 0).
double Copy_Sign(double a, double b);

// ---- Entry points of the module for the head and parameter-list services ----------------------

int Loadcase_Init_KVTExportHead(KVTExportHead *head);
int Loadcase_Set_KVTExportHead(unsigned int type, int number, int id, const char *name,
                               KVTExportHead *head);
void Loadcase_Free_KVTExportHead(KVTExportHead *head);
int Loadcase_Read_KVTExportHead(FILE *file, KVTExportHead *head);
int Loadcase_Write_KVTExportHead(FILE *file, const KVTExportHead *head);
int Loadcase_Set_KVTExportHead_Text(char *text, KVTExportHead *head);
int Loadcase_Init_KVTParam(KVTParam *list);
int Loadcase_Resize_KVTParam(KVTParam *list, int nInts, int nDoubles, int nStrings);
void Loadcase_Free_KVTParam(KVTParam *list);
// Always with the flag word 0: the caller's counts are the sizes.
int Loadcase_Read_KVTParam(FILE *file, int nInts, int nDoubles, int nStrings, KVTParam *list);
int Loadcase_Write_KVTParam(FILE *file, const KVTParam *list);
int Loadcase_Has_KVTParam_Values(const KVTParam *list);
int Loadcase_Copy_KVTParam(KVTParam *list, const KVTParam *source);
int Loadcase_Get_KVTParam_Arrays(const KVTParam *list, int *ints, const int *intDefaults,
                                 int nInts, double *doubles, const double *doubleDefaults,
                                 int nDoubles, const char **strings,
                                 const char *const *stringDefaults, int nStrings);
