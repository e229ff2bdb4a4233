// The actions editor ("Verwaltung der Einwirkungen"): its own copy of the load structure in four
// doubly linked lists of node records (actions, load-case folders, load cases, imperfections),
// the editor state (one per process), the tree window that shows the lists and the small services
// of the editor. The model's records never enter these lists: they reach the editor and return
// from it only through the exchange block.
//
// Names are blank-padded: 24 characters for actions, load cases and imperfections, 31 for folders,
// 41 for the names of the alternative groups A..J. Texts are the program's 8-bit texts.
#pragma once

#include "platform/orvogrft/treeview.h"

struct PS_STRINGLIST;

// ---- node records ------------------------------------------------------------------------------

// Kinds of an action.
enum {
  EINW_ART_STAENDIG = 1, EINW_ART_VERAENDERLICH = 2, EINW_ART_FLUESSIGKEIT = 3, EINW_ART_ZWANG = 4,
  EINW_ART_VORSPANNUNG = 5, EINW_ART_SONDERLAST = 6, EINW_ART_ERDBEBEN = 7
};
// Folder types and load-case types.
enum { EINW_ORDNER_ADDITIV = 0, EINW_ORDNER_ALTERNATIV = 1, EINW_ORDNER_BRUECKE = 2,
       EINW_AUFTEILEN = 999 };
enum { EINW_LF_ADDITIV = 1, EINW_LF_ALTERNATIV = 2 };

struct EinwTreeEinwirkung {
  char name[28];           // 24 edited, blank-padded
  char *notes;             // heap text of the user's notes, or NULL
  int id;
  int nummer;
  int art;                 // EINW_ART_*
  int kategorie;           // category of a variable action, 1..11
  int schwingung;          // "Schwingungserzeugend nach EC2" (0/1)
  int kledAuto;            // load-duration class chosen automatically (0/1)
  int kled;                // 0 ständig, 1 lang, 2 mittel, 3 kurz, 4 sehr kurz
  int open;                // 0 closed, 2 open in the tree
  TREEVIEW_ELEMENT element;
  EinwTreeEinwirkung *prev, *next;
};

struct EinwTreeLastfallGruppe {
  char name[32];           // 31 edited
  char *notes;
  int typ;                 // EINW_ORDNER_* or EINW_AUFTEILEN
  int brueckenTyp;         // 0..26
  int row;                 // 1-based position in the folder list (or in a page's choice list)
  int open;                // 0/2
  EinwTreeLastfallGruppe *parent;
  EinwTreeEinwirkung *einwirkung;
  TREEVIEW_ELEMENT element;
  EinwTreeLastfallGruppe *prev, *next;
};

struct EinwTreeLastfall {
  char name[28];           // 24 edited
  char *notes;
  char work[36];           // work text used when the node is listed
  int id;
  int nummer;
  int typ;                 // EINW_LF_* or EINW_AUFTEILEN
  int altGruppe;           // 1..10 = A..J, used with EINW_LF_ALTERNATIV
  int bilder;              // number of load pictures
  int marker;              // 1 for a load case brought in by import
  void *nchwData;          // check data of the check module
  EinwTreeLastfallGruppe *gruppe;
  EinwTreeEinwirkung *einwirkung;
  TREEVIEW_ELEMENT element;
  EinwTreeLastfall *prev, *next;
};

// One row of an imperfection's load collective.
struct EinwImperfektionRow {
  int lastfall;            // load-case number
  double faktor;
};

struct EinwTreeImperfektion {
  char name[28];
  char *notes;
  char work[36];
  int id;
  int nummer;
  int typ;                 // 1 manuell, 2 Eigenwert
  int rowCount;            // rows of its load collective
  int exchangeInt;         // kept for the exchange block
  int eigenform;           // selected eigenform
  double exzentrizitaet;   // additional eccentricity of the buckling figure in m
  double kriechzahl;       // creep coefficient of the permanent load
  void *nchwData;
  EinwImperfektionRow *rows;
  TREEVIEW_ELEMENT element;
  EinwTreeImperfektion *prev, *next;
};

template <class T>
struct EinwList {
  T *first = nullptr;
  T *last = nullptr;
  int count = 0;
};

// ---- editor state ------------------------------------------------------------------------------

// Pictures of the tree (picture set of an item).
enum {
  EINW_PIC_EINWIRKUNG = 0, EINW_PIC_LASTFALL = 1, EINW_PIC_IMPERFEKTION = 2, EINW_PIC_ROOT = 3,
  EINW_PIC_LASTFALL_OHNE = 4, EINW_PIC_ORDNER = 5, EINW_PIC_RESERVE = 6,
  EINW_PIC_IMPERFEKTIONEN = 7, EINW_PIC_OHNE_NACHWEIS = 8, EINW_PIC_MARKIERT = 9,
  EINW_PIC_COUNT = 10
};

struct EinwEditorState {
  EinwList<EinwTreeEinwirkung> einwirkungen;
  EinwList<EinwTreeLastfallGruppe> gruppen;
  EinwList<EinwTreeLastfall> lastfaelle;
  EinwList<EinwTreeImperfektion> imperfektionen;
  int einwirkungIds = 0;       // identifier counters
  int lastfallIds = 0;
  int imperfektionIds = 0;
  int norm = 0;                // 0..5
  int imperfektionFlags = 3;   // 1 "manuell" allowed, 2 "Eigenwert" allowed
  int kledOption = 0;
  int ec2Option = 0;
  int dialogOptions = 0;       // option flags the actions dialog was opened with
  // what the actions dialog offers: view standards, load-case types, folder types
  int normList[6] = {0, 1, 2, 3, 4, 5};
  int normCount = 6;
  int lfTypList[3] = {1, 2, 0};
  int lfTypCount = 2;
  int ordnerTypList[4] = {0, 1, 2, 0};
  int ordnerTypCount = 3;
  int embeddedBlocks = 0;      // 1: the exchange blocks travel without their keyword line
  int currentEinwirkungId = -1;
  int currentLastfallId = -1;
  int currentImperfektionId = -1;
  EinwTreeEinwirkung *pageEinwirkung = nullptr;   // nodes whose page is shown
  EinwTreeLastfallGruppe *pageGruppe = nullptr;
  EinwTreeLastfall *pageLastfall = nullptr;
  EinwTreeImperfektion *pageImperfektion = nullptr;
  char altGroupNames[10][46];  // "A: " + up to 41 characters
  int commentFlags[4] = {0, 0, 0, 0};
  char helpKey[50];
  int lastfallLimit = -1;
  char limitProgram[64];
  int lastKategorie = 11;      // category last chosen on an action page
  int lastLastfallTyp = 1;     // load-case type, alternative group and folder type last chosen
  int lastGruppe = 1;
  int lastOrdnerTyp = 0;
  int eigenwertHintShown = 0;  // the "Eigenwert" hint is shown once per run
  int (*pictureCounter)(int lastfallId) = nullptr;
  int (*importHook)(void) = nullptr;
  // the tree window
  TREEVIEW *tree = nullptr;
  TREEVIEW_FRAME frame{};
  TREEVIEW_ELEMENT root = nullptr;
  TREEVIEW_ELEMENT imperfektionenFolder = nullptr;
  TREEVIEW_ELEMENT ohneNachweisFolder = nullptr;
  EinwEditorState();
};

EinwEditorState &Einw_Editor();
// Test support: the editor and the assistant back at their start (lists freed, counters, state,
// template table, inputs and remembered sheet centre).
void Reset_Einw_Editor_For_Tests();

// ---- hooks of the check module (filled by the check module at start-up) ------------------------
// The check module lies above the actions editor's view of it: the editor reaches the check
// editor's tables of the load structure and its settings only through this table, which the
// check module fills at start-up (Install_Einw_Nchw_Services of nachweise/nchwdienste.h).
struct EinwNchwServices {
  void *(*Create_Lastfall_NchwData)(void);
  void *(*Create_Imperfektion_NchwData)(void);
  void (*Free_Lastfall_NchwData)(void *data);
  void (*Free_Imperfektion_NchwData)(void *data);
  // the check editor's tables of the load structure (Build_Nchw_Tabellen fills them)
  void (*Init_Nchw_Einwirkungen)(int n);
  void (*Add_Nchw_Einwirkung)(int nummer, void *node, const char *name, int kind, int kategorie,
                              int schwingung, int kled, int kledAuto);
  void (*Init_Nchw_LastfallGruppen)(int n);
  void (*Add_Nchw_LastfallGruppe)(void *node, const char *name, int einwIndex, int parentIndex,
                                  int typ, int ownIndex);
  void (*Init_Nchw_Lastfaelle)(int n);
  void (*Add_Nchw_Lastfall)(int nummer, void *node, const char *name, int einwIndex, int set);
  void (*Init_Nchw_Imperfektionen)(int n);
  void (*Add_Nchw_Imperfektion)(int nummer, void *node, const char *name);
  int (*Link_Nchw_Tabellen)(void);   // 1 when the tables are linked
  // the snow switch of the general check settings (1: site above NN + 1000 m)
  int (*Get_Nachweis_Snow)(void);
  // the number of checks the check editor holds (the actions dialog's hint), and the reaction to
  // an exchange file without actions block
  int (*Count_Nchw_Nachweise)(void);
  void (*On_Einwirk_Block_Missing)(void);
  // sets the snow switch of the check editor's settings (Take_Model_Snow of einwstate.h)
  void (*Set_Nachweis_Snow)(int snow);
};
// Defaults: the creators give NULL, the destructors free a non-NULL datum; the table slots are
// empty (NULL), which the editor takes as "no check editor": Build_Nchw_Tabellen answers 0 and
// the snow switch reads 0, the editor holds no check and a missing block calls nothing.
extern EinwNchwServices Einw_Nchw_Services;

// ---- nodes -------------------------------------------------------------------------------------
// Allocate a node with its defaults, give it the next identifier (actions, load cases,
// imperfections), append it to its list and return it; NULL (after the message
// "Speicherallokierungsfehler") when memory is short.
EinwTreeEinwirkung *New_EinwTree_Einwirkung(void);
EinwTreeLastfallGruppe *New_EinwTree_LastfallGruppe(void);
EinwTreeLastfall *New_EinwTree_Lastfall(void);
EinwTreeImperfektion *New_EinwTree_Imperfektion(void);
// Frees every node, empties the lists and sets counts, counters and current nodes to zero.
void Free_Einw_Tree(void);
// Deletes every sub-folder (depth first) and every load case in them and in the folder itself;
// the folder stays.
void Delete_LastfallGruppe_Content(EinwTreeLastfallGruppe *folder);
// Unlinks and frees one load case with its notes and check data (the shown page forgets it).
void Delete_EinwTree_Lastfall(EinwTreeLastfall *lastfall);
// Unlinks and frees one folder with its sub-folders and every load case in them
// (Delete_LastfallGruppe_Content) and its notes.
void Delete_EinwTree_LastfallGruppe(EinwTreeLastfallGruppe *folder);
// Unlinks and frees one action node with its notes (its load cases and folders are the caller's).
void Delete_EinwTree_Einwirkung(EinwTreeEinwirkung *einwirkung);
// Unlinks and frees one imperfection with its rows, check data and notes.
void Delete_EinwTree_Imperfektion(EinwTreeImperfektion *imperfektion);
// Gives every sub-folder and load case below the folder the folder's action.
void Propagate_LastfallGruppe_Einwirkung(EinwTreeLastfallGruppe *folder);
// Numbers the load cases of the folder subtree in tree order (sub-folders first) from *counter.
void Number_LastfallGruppe_Lastfaelle(EinwTreeLastfallGruppe *folder, int *counter);

// ---- tree --------------------------------------------------------------------------------------
// Builds the tree from the lists: 1 makes a new tree view, 0 adds to the existing (emptied) one.
void Build_Einw_Tree(int recreate);
void Clear_Einw_Tree(void);
// Empties the tree window and builds it anew from the lists (nothing without a tree window).
void Refresh_Einw_Tree(void);
void Remove_Einw_Tree_Elements(int redraw);
int Einw_Tree_Event(TREEVIEW *tree, TREEVIEW_ELEMENT element, int events, int extra);
// The palette pictures of the tree (registered by Build_Einw_Tree).
const TREEVIEW_PICTURE *Einw_Tree_Pictures(void);

// Property pages shown by the tree's event function.
enum {
  EINW_PAGE_START = 0, EINW_PAGE_EINWIRKUNG = 1, EINW_PAGE_LASTFALL = 2,
  EINW_PAGE_IMPERFEKTION = 3, EINW_PAGE_ORDNER = 4, EINW_PAGE_OHNE_NACHWEIS = 5
};
// Shows the page of the kind for the node (NULL for the start page and the page of the folder
// "Lastfälle ohne Nachweis").
void Show_Einw_Page(int kind, void *node);
// Test support: a function that sees every Show_Einw_Page call (NULL: none).
void Set_Einw_Page_Recorder(void (*recorder)(int kind, void *node));

// ---- entry points of the main window and small services ----------------------------------------
void Set_Einw_Norm(int norm, int imperfektionFlags);
int Set_Einw_KLED_Option(int on);
int Set_Einw_EC2_Option(int on);
void Set_Einw_Help_Key(const char *key);
void Set_Lastfall_Import_Hook(int (*hook)(void));
void Set_Lastfall_Picture_Counter(int (*counter)(int lastfallId));
void Set_Einw_Comment_Flags(int einwirkungen, int ordner, int lastfaelle, int imperfektionen);
const char *Get_Alt_Group_Name(int n);
void Set_Alt_Group_Name(int n, const char *text);
int Set_Current_Einwirkung_Id(int id);
int Set_Current_Lastfall_Id(int id);
int Set_Current_Imperfektion_Id(int id);
int Get_Current_Einwirkung_Id(void);
int Get_Current_Lastfall_Id(void);
int Get_Current_Imperfektion_Id(void);
// The n-th action (from 0), NULL outside.
EinwTreeEinwirkung *Get_Nth_Einwirkung(int n);
void Get_Einw_Counts(int *einwirkungen, int *gruppen, int *lastfaelle, int *imperfektionen);
// Kinds of Fill_*_List and Find_Einw_Object.
enum { EINW_KIND_LASTFALL = 1, EINW_KIND_IMPERFEKTION = 2 };
// Fills the list with "%3d" numbers (withNew: plus a red "neu") or "%d: %s" names.
void Fill_Einw_Number_List(PS_STRINGLIST *list, int kind, int withNew);
void Fill_Einw_Name_List(PS_STRINGLIST *list, int kind);
// Questions of Find_Einw_Object.
enum {
  EINW_FIND_POSITION_OF_ID = 0, EINW_FIND_ID_AT_POSITION = 1, EINW_FIND_ID_OF_NUMBER = 2,
  EINW_FIND_NUMBER_OF_ID = 3, EINW_FIND_NODE_OF_ID = 4
};
// Answers the question for load cases or imperfections: a position, identifier or number, or -1
// when absent; with EINW_FIND_NODE_OF_ID *node gets the node (NULL when absent) and the answer is
// the identifier.
int Find_Einw_Object(int kind, int question, int value, void **node);
// A load case's number, type and group (or, in a folder, the folder's row + 1 and 99), name and
// its action's number, name and description (0, "keine Zuordnung", "wird bei den Nachweisen
// nicht berücksichtigt" without one). 0 and everything empty when no load case has the id.
// Text buffers: name 28, action name 28, description 80 bytes.
int Get_Einw_Lastfall_Info(int id, int *nummer, int *typ, int *gruppe, char *name,
                           int *einwNummer, char *einwName, char *beschreibung);
// Fills the list with every action ("%d: %s", black), optionally a last entry
// "(keine Zuordnung)" in (200, 0, 0). The number of entries.
int Get_Einwirkung_Choice_List(PS_STRINGLIST *list, int withNone);
void *Get_Lastfall_NchwData(int id);
void *Get_Imperfektion_NchwData(int id);
// The description of an action of the kind and category under the editor's standard.
const char *Describe_Einwirkung(int art, int kategorie);
