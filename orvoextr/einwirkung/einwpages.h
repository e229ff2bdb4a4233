// The property pages of the actions editor: beside the tree the user edits the chosen node on its
// page (action, load-case folder, load case, imperfection) or reads one of two information pages.
// The controls of all pages are created once per dialog, hidden (Build_Einw_Pages); showing a page
// hides the controls of the page shown before, clears the page area, draws the page's frame and
// texts, copies the node's values into the controls' variables and sets each control's activity.
// The dialog hands each code 19..47 of its sheet to Edit_Einw_Page, which calls the handler of
// that code with the shown node and the control's new value.
//
// The logic lives in plain functions usable without a sheet: the labels per standard, the
// activity of the controls, the folder choices and one handler per code. Without built pages
// Show_Einw_Page only sets the current objects and the shown node.
//
// Also here: the sheet "Bezeichnungen der alternativen Gruppen" and the list texts of the editor.
#pragma once

struct EinwTreeEinwirkung;
struct EinwTreeLastfallGruppe;
struct EinwTreeLastfall;
struct EinwTreeImperfektion;
struct PS_STRINGLIST;

// ---- texts ---------------------------------------------------------------------------------------
enum { EINW_BRUECKEN_TYPEN = 27 };
// Bridge type 0..26 of a folder ("" outside).
const char *Einw_Brueckentyp_Text(int brueckenTyp);
// Load-duration class 0..4: "ständig" ... "sehr kurz" ("" outside).
const char *Einw_KLED_Text(int kled);
// Standard 0..5 ("?????" otherwise).
const char *Einw_Norm_Text(int norm);
// List entries of folder types (0, 1, 2, 999) and load-case types (1, 2, 999); "?????" otherwise.
const char *Einw_Ordner_Typ_Name(int typ);
const char *Einw_Lastfall_Typ_Name(int typ);
// The label of a kind (1..7) and of a category (1..11) under a standard; "" where the standard
// has none.
const char *Einw_Art_Label(int norm, int art);
const char *Einw_Kategorie_Label(int norm, int kategorie);
// The labels the action page draws, rebuilt for the editor's standard (whenever it changes).
void Update_Einw_Labels(void);
const char *Einw_Shown_Art_Label(int art);
const char *Einw_Shown_Kategorie_Label(int kategorie);

// ---- activity of the controls (1 active, -1 greyed, 0 hidden) ------------------------------------
int Einw_Art_Activity(int norm, int art);
int Einw_Kategorie_Activity(int norm, int art, int kategorie);
// The KLED list: greyed while "auto" is on.
int Einw_KLED_List_Activity(int kledAuto);
struct EinwOrdnerActivity {
  int typList;       // greyed under standard 5
  int brueckenList;  // active only for type 2
};
EinwOrdnerActivity Einw_Ordner_Activity(int norm, int typ);
struct EinwLastfallActivity {
  int keine;         // with dialog flag bit 7 only while it is on
  int einwirkung;    // greyed while "keine" is on
  int ordner;        // greyed while "keine" is on or the dialog forbids new folders (bit 10)
  int typ;           // hidden in a folder and under standard 5, greyed while "keine" is on
  int gruppen;       // active with action, without folder, of type 2 under standards 0..4
};
EinwLastfallActivity Einw_Lastfall_Activity(const EinwTreeLastfall *l, int norm, int dialogFlags);
struct EinwImperfektionActivity {
  int manuell;       // imperfection flag word bit value 1
  int eigenwert;     // bit value 2
  int werte;         // eigenform, eccentricity, creep coefficient, table: only for type 2
};
EinwImperfektionActivity Einw_Imperfektion_Activity(int typ, int flagWord);

// The folders offered as parent "in Lastfallordner": every folder of the action except the folder
// exclude and those below it. Each offered folder's row becomes its position in the list (1, 2,
// ...; 0 is "kein Lastfallordner"), every other folder's row 0. With a list the entries are
// filled in ("kein Lastfallordner" in (0, 170, 0) first). Returns the number of offered folders.
int Einw_Ordner_Choices(PS_STRINGLIST *list, const EinwTreeEinwirkung *e,
                        const EinwTreeLastfallGruppe *exclude);

// ---- handlers of the codes (each takes the shown node and the new value) ------------------------
// Numbers (19, 29, 39): 0 or less puts the old number back into *value; a new number is stored,
// the list sorted and the tree rebuilt.
void Einw_Handle_Einwirkung_Nummer(EinwTreeEinwirkung *e, double *value);
void Einw_Handle_Lastfall_Nummer(EinwTreeLastfall *l, double *value);
void Einw_Handle_Imperfektion_Nummer(EinwTreeImperfektion *m, double *value);
// Names (20, 24, 30, 40): a changed text is stored with its quotes as backquotes (blank-padded
// to width) and the tree rebuilt.
void Einw_Handle_Name(void *node, char *nodeName, int width, char *text);
void Einw_Handle_Art(EinwTreeEinwirkung *e, int art);            // 21
void Einw_Handle_Kategorie(EinwTreeEinwirkung *e, int kategorie);  // 22
void Einw_Handle_Schwingung(EinwTreeEinwirkung *e, int on);      // 23
void Einw_Handle_KLED_Auto(EinwTreeEinwirkung *e, int on);       // 42
void Einw_Handle_KLED(EinwTreeEinwirkung *e, int kled);          // 37
void Einw_Show_EC2_Info(void);                                   // 33
void Einw_Show_KLED_Info(void);                                  // 38
void Einw_Handle_Ordner_Einwirkung(EinwTreeLastfallGruppe *g, int position);  // 25
void Einw_Handle_Ordner_Typ(EinwTreeLastfallGruppe *g, int position);         // 26
void Einw_Handle_Ordner_Parent(EinwTreeLastfallGruppe *g, int position);      // 27
void Einw_Handle_Brueckentyp(EinwTreeLastfallGruppe *g, int position);        // 28
void Einw_Handle_Lastfall_Einwirkung(EinwTreeLastfall *l, int position);      // 31
// "keine" (32): on takes action and folder away (with the warning), off gives the action at the
// list position.
void Einw_Handle_Keine(EinwTreeLastfall *l, int on, int position);
void Einw_Handle_Lastfall_Typ(EinwTreeLastfall *l, int position);             // 34
void Einw_Handle_Gruppe(EinwTreeLastfall *l, int gruppe);                     // 35
void Einw_Handle_Lastfall_Ordner(EinwTreeLastfall *l, int position);          // 36
void Einw_Handle_Imperfektion_Typ(EinwTreeImperfektion *m, int typ);          // 41
void Einw_Handle_Eigenform(EinwTreeImperfektion *m, double value);            // 44
void Einw_Handle_Exzentrizitaet(EinwTreeImperfektion *m, double value);       // 45
void Einw_Handle_Kriechzahl(EinwTreeImperfektion *m, double value);           // 46
// Table (47): the rows anew from the n table lines {load case, factor}; n 0 leaves no rows.
void Einw_Handle_Lastkollektiv(EinwTreeImperfektion *m, int n, const double *lastfall,
                               const double *faktor);

// ---- pages on a sheet ----------------------------------------------------------------------------
enum { EINW_PAGE_WIDTH = 286, EINW_PAGE_HEIGHT = 449 };
// Creates the controls of the four pages hidden in the current sheet, the page area's top-left
// corner at (x, y). Once per dialog.
void Build_Einw_Pages(int x, int y);
// Hides the controls of every page (nothing is shown afterwards).
void Hide_Einw_Pages(void);
// Forgets the page controls (their sheet is gone).
void Forget_Einw_Pages(void);
// Runs the handler of a code 19..47 with the shown node and the control's value: 1, else 0.
int Edit_Einw_Page(int code);
// The control of a code on the pages (0 when the pages are not built), and the kind of the page
// shown (-1 none).
int Einw_Page_Control(int code);
int Einw_Shown_Page(void);
// The radio buttons of a kind (1..7) and a category (1..11) of the action page and of a group
// (1..10) of the load-case page.
int Einw_Page_Art_Button(int art);
int Einw_Page_Kategorie_Button(int kategorie);
int Einw_Page_Group_Button(int gruppe);
// The text fields of the pages (for the dialog and tests): the name buffer of a name code.
char *Einw_Page_Name_Buffer(int code);

// ---- "Bezeichnungen der alternativen Gruppen" ---------------------------------------------------
// The sheet; 1 when the user confirmed it.
int Edit_Alt_Group_Names(void);
// What OK stores: each name without leading and trailing blanks behind its prefix, at most 41
// characters, shortened from its end until prefix and name are at most 250 pixels wide.
void Store_Alt_Group_Names(const char *const names[10]);
