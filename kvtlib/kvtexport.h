// The export file ".EX2" of a component: the head of every exported record, export objects with
// their class data, the four sections of the file and their writers, the service table through
// which the file reaches the records of actions, load cases and checks, the parameter blocks of
// the last section with the reader of a whole file, and the result tables and labels that give
// a block's values their meaning.
//
// File layout: section 1 "#KXP_HEADER" (the header object), section 2 "#KXP_EINWNCHW" (the
// groups of actions and checks), section 3 "#KXP_OBJECTS" (export objects: cut points on bars,
// type 3, and nodes, type 4), each ended by an end-marker object of type 1; section 4
// "#KXP_PARAM" (parameter blocks "<KXP") up to the end of the file.
#pragma once

#include "kvtlib/kvtparam.h"
#include "kvtlib/ptrarr.h"

#include <cstdio>

// ---- Heads ------------------------------------------------------------------------------------

// The head every exported record begins with (the records of actions, load cases and checks
// begin with it too). Text form: "0x%x %d \256%s\257 %d %d\n" (type, number, name, ID, 1 when a
// text follows), then, with a text, its TXB block and the line "#EOC".
typedef struct KVTExportHead {
    unsigned int type; // 1 end marker, 2 header, 3 cut point on a bar, 4 node, others by owner
    int number;        // number as the user sees it (section number of an end marker)
    int ID;            // unique within the type; -1 for an end marker
    char *name;        // owned
    char *text;        // owned or null
} KVTExportHead;

enum {
    KVTEXPORT_END = 1,
    KVTEXPORT_HEADER = 2,
    KVTEXPORT_CUT = 3,
    KVTEXPORT_NODE = 4,
};

int Init_KVTExportHead(KVTExportHead *head);
// Sets the numbers and a copy of name (null stays null); 1, 0 when the copy fails or no head.
int Set_KVTExportHead(unsigned int type, int number, int ID, const char *name,
                      KVTExportHead *head);
// Takes over text (allocated with the KVTMalloc family or malloc-compatible) without copying.
int Set_KVTExportHead_Text(char *text, KVTExportHead *head);
void Free_KVTExportHead(KVTExportHead *head);
int Write_KVTExportHead(FILE *fp, const KVTExportHead *head);
// Reads into an empty head; names are kept to 199 characters (the rest is skipped). 1 or 0.
int Read_KVTExportHead(FILE *fp, KVTExportHead *head);

// ---- Export objects ---------------------------------------------------------------------------

struct KVTExportObject;
typedef struct KVTExportClass {
    int kind; // 0: the object carries no class data section
    void *(*create)(struct KVTExportObject *object);
    void (*free)(void *data, const struct KVTExportClass *cls);
    void *(*read)(FILE *fp, struct KVTExportObject *object);
    int (*write)(FILE *fp, const void *data, const struct KVTExportClass *cls);
} KVTExportClass;

typedef struct KVTExportObject {
    KVTExportHead head;
    KVTParam param;
    const KVTExportClass *cls; // null without class
    void *data;                // class data, owned through cls->free (not owned without class)
    char *text;                // object text, owned or null
} KVTExportObject;

// Class data of the library's class (kind 1): flags and, with flag bit 0, a second list.
typedef struct KVTExportClassData {
    unsigned int flags;
    KVTParam param;
} KVTExportClassData;

void *Create_KVTExportClassData(KVTExportObject *object);
void Free_KVTExportClassData(void *data, const KVTExportClass *cls);
void *Read_KVTExportClassData(FILE *fp, KVTExportObject *object);
int Write_KVTExportClassData(FILE *fp, const void *data, const KVTExportClass *cls);

// A new object with an empty list and no texts. Selector 1 gives the class of kind 1 with data
// (new data from its create when data is null); any other selector gives no class and keeps the
// data pointer without owning it. Null when out of memory.
KVTExportObject *Create_KVTExportObject(unsigned int type, int number, int ID, const char *name,
                                        int selector, void *data);
void Free_KVTExportObject(KVTExportObject *object);
int Write_KVTExportObject(FILE *fp, const KVTExportObject *object);
// Reads one object; null at the end of the stream or on a read failure.
KVTExportObject *Read_KVTExportObject(FILE *fp);
// Copies text (a null or empty text leaves none); 1, 0 when the copy fails.
int Set_KVTExportObject_Text(KVTExportObject *object, const char *text);
const char *Get_KVTExportObject_Text(const KVTExportObject *object);

// ---- Sections ---------------------------------------------------------------------------------

const char *KVTExport_Tag_Name(int section);
int Write_KVTExport_Tag(FILE *fp, int section);
int Find_KVTExport_Tag(FILE *fp, int section, int rewind_first);
// The end marker of a section: type 1, number = section, ID -1, "End_Of_KVTExportBlock".
int Write_KVTExport_End(FILE *fp, int section);
// A new header object from the current object (type 2, number 1, ID 0); null when out of memory.
KVTExportObject *Create_KVTExport_Header(void);
int Write_KVTExport_Header(FILE *fp, const KVTExportObject *header);
// An object of type 2 with its list sized to 3 integers, 0 doubles, 6 strings; else null.
KVTExportObject *Read_KVTExport_Header(FILE *fp);

// ---- Services of actions, load cases and checks -----------------------------------------------

// The library lies below the records of actions, load cases and checks; it reaches them through
// this table, which their library installs at start-up. Every member may be null. With nothing
// installed the walks visit nothing and give 0, counts are 0, getters null and the group writers
// and readers fail.
typedef int (*KVTExport_Walk)(void *record, int *index, void *data);
typedef struct Export_Ext17_Services {
    int (*ForEach_Einwirkung)(void *actions, KVTExport_Walk callback, void *data);
    int (*ForEach_Lastfall)(void *actions, KVTExport_Walk callback, void *data);
    int (*ForEach_Nachweis)(void *checks, KVTExport_Walk callback, void *data);
    int (*Count_Nachweis_Extremierungen)(void *check);
    void *(*Get_Nachweis_Extremierung)(void *check, int index);
    int (*Count_Nachweis_Lastkollektive)(void *check);
    void *(*Get_Nachweis_Lastkollektiv)(void *check, int index);
    int (*Count_Nachweis_LastkollektivGruppen)(void *check);
    void *(*Get_Nachweis_LastkollektivGruppe)(void *check, int index);
    int (*Count_LastkollektivGruppe_Lastkollektive)(void *group);
    void *(*Get_LastkollektivGruppe_Lastkollektiv)(void *group, int index);
    // The sub-list (PTRARR of records beginning with a head) of an extremization.
    PTRARR *(*Get_Extremierung_Liste)(void *extremization);
    // The load-collective group that generated a load collective (null for an explicit one).
    void *(*Get_Lastkollektiv_Gruppe)(void *collective);
    int (*Write_EinwirkungsGruppe_Ops)(FILE *fp, void *actions, const void *ops);
    void *(*Read_EinwirkungsGruppe_Ops)(FILE *fp, const void *ops);
    int (*Write_NachweisGruppe_Ops)(FILE *fp, void *checks, const void *ops);
    void *(*Read_NachweisGruppe_Ops)(FILE *fp, void *actions, const void *ops);
    void (*Free_EinwirkungsGruppe)(void *actions);
    void (*Free_NachweisGruppe)(void *checks);
    int (*Write_LkomListe)(FILE *fp, void *group);
    const void *load_export_ops;  // the load side's table of type operations for the export
    const void *check_export_ops; // the check side's table of type operations for the export
    // The program's generation operations of load-collective groups: a table of slots, of which
    // slot generation_write_slot is the write operation, called as
    // int (*)(FILE *, void *group, const void *ops).
    void *const *generation_ops;
    int generation_ops_count;
    int generation_write_slot;
    // The process-wide group of actions (used when checks are read without their actions).
    void *(*Get_Global_EinwirkungsGruppe)(void);
} Export_Ext17_Services;

// Installs the table (copied); null uninstalls. Installing resets the export generation table.
void Install_Export_Ext17_Services(const Export_Ext17_Services *services);
const Export_Ext17_Services *Get_Export_Ext17_Services(void);

int Write_KVTExport_EinwNchw(FILE *fp, void *actions, void *checks);
int Read_KVTExport_EinwNchw(FILE *fp, void **actions, void **checks);
void Free_KVTExport_EinwNchw(void *actions, void *checks);
// A copy of the program's generation operations whose write slot writes the generated load
// collectives with Write_LkomListe; made on first use. Null without installed operations.
void *const *Get_KVTExport_Generation_Ops(void);

// ---- Parameter blocks and the export file record ----------------------------------------------

enum { KVTEXPORT_KEYS = 7 };

struct KVTExportTableEntry;
typedef struct KVTExportBlock {
    // key[0] object ID, key[1] object type, key[2] element ID, key[3] element kind, key[4],
    // key[5] ordering numbers, key[6] result table selector (2, 3: extended blocks)
    int key[KVTEXPORT_KEYS];
    KVTParam param;
    KVTExportObject *object;
    void *parent;
    void *element;
    const struct KVTExportTableEntry *table;
} KVTExportBlock;

typedef struct KVTExportFile {
    char path[261];
    KVTExportObject *header;
    void *actions;
    void *checks;
    PTRARR *objects;
    PTRARR *blocks;
} KVTExportFile;

typedef int (*KVTExportBlock_Filter)(KVTExportBlock *block, void *data);

KVTExportBlock *Create_KVTExportBlock(void);
int Init_KVTExportBlock(KVTExportBlock *block);
int Init_KVTExportBlock_Data(KVTExportBlock *block);
int Resize_KVTExportBlock(KVTExportBlock *block, int nInts, int nDoubles, int nStrings);
void Free_KVTExportBlock_Param(KVTExportBlock *block);
void Free_KVTExportBlock(KVTExportBlock *block);
int Get_KVTExport_Key(const KVTExportBlock *block, int i);
int Get_KVTExportBlock_Int(const KVTExportBlock *block, int i);
double Get_KVTExportBlock_Double(const KVTExportBlock *block, int i);
const char *Get_KVTExportBlock_String(const KVTExportBlock *block, int i);
int Match_KVTExport_Key(const KVTExportBlock *block, const int *pattern);
int Write_KVTExport_Block_Tag(FILE *fp);
int Write_KVTExport_Key(FILE *fp, const int *key);
int Read_KVTExport_Key(FILE *fp, int *key);
int Write_KVTExport_Block(FILE *fp, const KVTExportBlock *block);
int Find_KVTExport_Block_Tag(FILE *fp, int rewind_first);
int Find_KVTExport_Block(FILE *fp, const int *pattern, KVTExportBlock *block);

int Init_KVTExportFile(KVTExportFile *file);
int Read_KVTExportFile(const char *path, const int *pattern, KVTExportFile *file,
                       KVTExportBlock_Filter filter, void *filterData);
void Clear_KVTExportFile_Lists(KVTExportFile *file);
void Free_KVTExportFile(KVTExportFile *file);
KVTExportObject *Find_KVTExportParam_Obj(const KVTExportBlock *block, const KVTExportFile *file);
int Find_KVTExportParam_Loadcomb(const KVTExportBlock *block, const KVTExportFile *file,
                                 void **parent, void **element);
KVTExportObject *Find_KVTExport_Object(unsigned int type, int ID, const KVTExportFile *file);
int Match_KVTExportObject_Key(const KVTExportObject *object, const KVTExportBlock *block);
int Compare_KVTExportObjects(const KVTExportObject *a, const KVTExportObject *b);
int Compare_KVTExportBlocks(const KVTExportBlock *a, const KVTExportBlock *b);

int Add_KVTExportFile_Object(KVTExportFile *file, KVTExportObject *object);
KVTExportObject *Remove_KVTExportFile_Object(KVTExportFile *file, int index);
int Count_KVTExportFile_Objects(const KVTExportFile *file);
int IndexOf_KVTExportFile_Object(const KVTExportFile *file, const KVTExportObject *object);
KVTExportObject *Get_KVTExportFile_Object(const KVTExportFile *file, int index);
int Insert_KVTExportFile_Object(KVTExportFile *file, int index, KVTExportObject *object);
int Swap_KVTExportFile_Objects(KVTExportFile *file, int a, int b);
KVTExportObject *Find_KVTExportFile_Object_ByNummer(const KVTExportFile *file, int number);
KVTExportObject *Find_KVTExportFile_Object_ById(const KVTExportFile *file, int ID);
KVTExportObject *Find_KVTExportFile_Object_ByName(const KVTExportFile *file, const char *name);
void Sort_KVTExportFile_Objects(KVTExportFile *file);

int Add_KVTExportFile_Block(KVTExportFile *file, KVTExportBlock *block);
KVTExportBlock *Remove_KVTExportFile_Block(KVTExportFile *file, int index);
int Count_KVTExportFile_Blocks(const KVTExportFile *file);
int IndexOf_KVTExportFile_Block(const KVTExportFile *file, const KVTExportBlock *block);
KVTExportBlock *Get_KVTExportFile_Block(const KVTExportFile *file, int index);
int Insert_KVTExportFile_Block(KVTExportFile *file, int index, KVTExportBlock *block);
int Swap_KVTExportFile_Blocks(KVTExportFile *file, int a, int b);
KVTExportBlock *Find_KVTExportFile_Block_ByType(const KVTExportFile *file, int type);
KVTExportBlock *Find_KVTExportFile_Block_ByElement(const KVTExportFile *file, int ID);
void Sort_KVTExportFile_Blocks(KVTExportFile *file);

// ---- Result tables, values and labels ---------------------------------------------------------

enum { KVTEXPORT_QUANTITIES = 13 };
typedef struct KVTExportTableEntry {
    const char *name; // 8-bit text
    const char *unit;
    int code;
} KVTExportTableEntry;

// The node table for 0 and 2, the member table for 1 and 3 (13 entries each); null otherwise.
const KVTExportTableEntry *Get_KVTExport_Table(int selector);
const KVTExportTableEntry *Get_KVTExportBlock_Table(const KVTExportBlock *block);
int Find_KVTExport_Table_Index(const KVTExportTableEntry *table, int code);
const KVTExportTableEntry *Find_KVTExport_Table_Entry(const KVTExportTableEntry *table, int code);
int Get_KVTExportBlock_Values(const KVTExportBlock *block, const int *codes, int n, double *out);
double Get_KVTExportBlock_Kmod(const KVTExportBlock *block);
int Get_KVTExportBlock_Ext_Int(const KVTExportBlock *block);
const char *Get_KVTExportBlock_Name(const KVTExportBlock *block);
const char *Get_KVTExportBlock_Title(const KVTExportBlock *block);

int Get_KVTExportObject_Int(const KVTExportObject *object, unsigned int type, int i);
double Get_KVTExportObject_Double(const KVTExportObject *object, unsigned int type, int i);
const char *Get_KVTExportObject_String(const KVTExportObject *object, unsigned int type, int i);
int Get_KVTExportObject_Int2(const KVTExportObject *object);
int Get_KVTExportObject_Frame(const KVTExportObject *object, double *frame, int mode,
                              int transpose);

typedef struct KVTExportBarData {
    int ints[5];
    double doubles[8];
    char text[100];
} KVTExportBarData;
int Get_KVTExportObject_BarData(const KVTExportObject *object, KVTExportBarData *bar);
int Set_KVTExportObject_BarData(KVTExportObject *object, const KVTExportBarData *bar);

// Labels go into buffer (size bytes) or, for a null buffer, into a shared 100-byte buffer that
// the next label call overwrites; every label is cut to the buffer.
const char *Format_KVTExportObject_Label(const KVTExportBlock *block, char *buffer, int size);
const char *Format_KVTExportObject_Place(const KVTExportBlock *block, char *buffer, int size);
const char *Format_KVTExportBlock_Parent(const KVTExportBlock *block, char *buffer, int size,
                                         int flags);
const char *Format_KVTExportBlock_Element(const KVTExportBlock *block, char *buffer, int size,
                                          int flags);
