// Small services of the actions editor (einwtree.h) that other parts use: the automatic
// load-duration class, the quote replacement of names, the counts of folders and load cases by
// folder type code that the check module's factor rules ask, the editor lookups kept for other
// programs, and the editor state as the external actions editor receives it: the record
// `Einw_State` and its text block "EINWIRK-STATE".
//
// Block "EINWIRK-STATE" (before the load structure in the exchange file):
//   "\nEINWIRK-STATE 0\n", "%d %d\n" view standard and imperfection flag word, "%d %d\n" selected
//   template and number of template slots, one "%d\n" per slot (its offered flag), "%d %d %d %d\n"
//   the comment switches, "%d\n" EC2 switch, "%d\n" KLED switch, the help key between the bytes
//   0xAE and 0xAF, "%d\n" load-case limit, the program name between 0xAE and 0xAF.
#pragma once

#include <cstdio>

struct EinwTreeLastfallGruppe;

enum { EINW_STATE_FLAGS = 20, EINW_STATE_TEXT = 50 };

struct Einw_State {
  int norm;                        // view standard 0..5
  int imperfektionFlags;           // 1 "manuell", 2 "Eigenwert"
  int slotCount;                     // template slots of the load-structuring assistant
  int selected;                    // selected template
  int flags[EINW_STATE_FLAGS];     // offered flags of the first 20 slots
  int comments[4];                 // notes switches: actions, folders, load cases, imperfections
  int ec2;                         // EC2 fatigue field shown
  int kled;                        // load-duration class field shown
  char helpKey[EINW_STATE_TEXT];   // at most 49 characters
  int limit;                       // load-case limit, -1 none
  char program[EINW_STATE_TEXT];   // program name of the limit warning, at most 49 characters
};

// Fills the record from the editor state (the template part from the assistant); 0 without one.
int Get_Einwirkungen_State(Einw_State *state);
// Sets the editor state from the record (the program name keeps at most 43 characters).
int Set_Einwirkungen_State(const Einw_State *state);
// 1 when the stream shows no error afterwards; 0 on error or without file or record.
int Write_Einwirkungen_State(FILE *file, const Einw_State *state);
// Finds the line "EINWIRK-STATE" and reads the block into the record: 1, or 0 at the first
// value that cannot be read (the record is then left as it was). Flags beyond the twentieth are
// read and dropped; help key and program name keep at most 49 characters.
int Read_Einwirkungen_State(FILE *file, Einw_State *state);

// The load-duration class an action of the kind and category gets automatically: 0 ständig,
// 1 lang, 2 mittel, 3 kurz, 4 sehr kurz. Snow (kind 2, category 7) is "mittel" when the site
// lies above NN + 1000 m (snow not 0) and "kurz" otherwise.
int Auto_KLED_Class_Snow(int art, int kategorie, int snow);
// The same with the snow switch of the check editor's settings, asked through the service table.
int Auto_KLED_Class(int art, int kategorie);
// Gives every action of the actions editor whose "auto" switch is on its automatic class.
void Set_Auto_KLED(void);
// Gives every action of the model's load structure whose "auto" switch is on its automatic class
// for the snow switch (positive: above NN + 1000 m): the check run takes the class stored in the
// model, so it must follow the setting wherever the model takes it (project file, check editor).
struct EinwirkungsGruppe;
void Apply_Auto_KLED(EinwirkungsGruppe *actions, int snow);
// Hands the snow switch of the model's check settings to the check editor (service table), so
// that the actions the model passes to an editor get their automatic class from the setting the
// model holds, not from one the editor kept from an earlier pass or position.
void Take_Model_Snow(void);
// Replaces every single quote of the text by a backquote, in place.
void Strip_Quotes(char *text);

// Type code of a folder: its type for 0 and 1, else 101 + its bridge type.
int Einw_Ordner_Typ_Code(const EinwTreeLastfallGruppe *folder);
// Number of folders with the type code, and of load cases lying directly in such a folder.
int Count_Nchw_LastfallGruppen_Of_Typ(int code);
int Count_Nchw_Lastfaelle_Of_Typ(int code);

// ---- lookups for other programs --------------------------------------------------------------
// Load cases (kind 1) or imperfections (kind 2); 0 for other kinds.
int Count_Einw_Objects(int kind);
// With a load-picture counter registered (Set_Lastfall_Picture_Counter), every load case's count.
void Update_Lastbild_Counts(void);
int Get_Ordner_Row(const EinwTreeLastfallGruppe *folder);
EinwTreeLastfallGruppe *Find_Ordner_By_Row(int row);
// Number, label "%d: %s" (written into the load case's work text from its sixth character),
// type and group (in a folder: the folder type and, for type 2, the bridge type, else 0).
// 1 when found; the outputs stay unchanged otherwise.
int Get_Lastfall_Info_ById(int id, const char **label, int *nummer, int *typ, int *gruppe);
// As above for an imperfection: label " ??? ", number 0 and type 0 unless found.
int Get_Imperfektion_Info_ById(int id, const char **label, int *nummer, int *typ);
// A new imported load case of the action at the position (none beyond the list): the next
// identifier, number = highest + 1, marked, the picture count, the name padded to 24, type 1,
// group 1. Its identifier, or -1 when it cannot be made.
int Import_Lastfall(int einwPosition, const char *name, int bilder);
// Mode 1 clears the import mark; any other mode deletes the load case.
void Remove_Imported_Lastfall(int id, int mode);
void Mark_Imported_Lastfall(int id);
// The load-case limit (-1 none) and the program name of the limit warning (49 characters kept).
void Set_Lastfall_Limit(int limit, const char *program);
const char *Get_Einwirkung_Notes(int id);
const char *Get_Lastfall_Notes(int id);
const char *Get_Imperfektion_Notes(int id);
// Identifier of the load case's action, 0 when it has none or the load case does not exist.
int Get_Lastfall_Einwirkung_Id(int id);
// 1 when the action exists (outputs set), else 0.
int Get_Einwirkung_Info(int id, int *nummer, int *art, int *kategorie);
struct TREEVIEW_PICTURE;
// The pictures of an action and of a load case, mapped on first use.
const TREEVIEW_PICTURE *Get_Einw_Picture(void);
const TREEVIEW_PICTURE *Get_Einw_Picture_2(void);
