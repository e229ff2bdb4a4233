// The object pane of the check manager "Verwaltung der Nachweise": the shown objects and page
// state, clearing the pages, the empty pane with its hints, the overview sheet "Faktoren" of all
// load collectives of a check, the sorts of the check editor's lists by number, the shared
// allocation messages and the palettes of the check editor's tree pictures.
#pragma once

#include "nachweise/nchwtree.h"

#include <cstddef>
#include <string>
#include <vector>

// The page state: shown objects (NULL when their page is not shown), the manager's current
// object, the table mode of the load-collective page (0 not editable, 1 psi and gamma, 2 the
// factor column changing psi, 3 the factor column changing gamma), the "delete forbidden" mark,
// the sheet origin of the pages and the control handles of the four pages (0: none yet).
enum { NCHW_PAGE_CONTROLS = 16 };
// The controls of the extremization page (codes 25 to 30) and of the load-collective page (codes
// 31 to 42) in their page's handle array.
enum {
    EXTR_SEITE_NUMMER, EXTR_SEITE_NAME, EXTR_SEITE_STANDARD, EXTR_SEITE_UDEF, EXTR_SEITE_MEHR,
    EXTR_SEITE_TABELLE, EXTR_SEITE_CONTROLS
};
enum {
    LKOM_SEITE_NUMMER, LKOM_SEITE_NAME, LKOM_SEITE_TABELLE,
    LKOM_SEITE_NAECHSTES,     // 33
    LKOM_SEITE_VORHERIGES,    // 34
    LKOM_SEITE_DUPLIZIEREN,   // 35
    LKOM_SEITE_UEBERSICHT,    // 36
    LKOM_SEITE_ERZEUGEN,      // 38
    LKOM_SEITE_MODUS0,        // 37: table not editable
    LKOM_SEITE_MODUS1,        // 39: psi and gamma columns
    LKOM_SEITE_MODUS2,        // 40: factor column changing psi
    LKOM_SEITE_MODUS3,        // 41: factor column changing gamma
    LKOM_SEITE_CONTROLS
};
// The controls of the check page (codes 13 to 24) and of the generation-rule page (codes 43 to
// 46) in their page's handle array; the check manager adds them.
enum {
    NACHWEIS_SEITE_NUMMER,      // 13
    NACHWEIS_SEITE_NAME,        // 15
    NACHWEIS_SEITE_AKTIV,       // 16 "aktiviert"
    NACHWEIS_SEITE_HILFE,       // 17
    NACHWEIS_SEITE_OPTIONEN,    // 18
    NACHWEIS_SEITE_AUSWAHL1,    // 19, 20, 21: the choice lists
    NACHWEIS_SEITE_AUSWAHL2,
    NACHWEIS_SEITE_AUSWAHL3,
    NACHWEIS_SEITE_OBJEKTE1,    // 22, 23, 24: their object selections
    NACHWEIS_SEITE_OBJEKTE2,
    NACHWEIS_SEITE_OBJEKTE3,
    NACHWEIS_SEITE_CONTROLS
};
enum {
    REGEL_SEITE_NUMMER,       // 43
    REGEL_SEITE_NAME,         // 44
    REGEL_SEITE_AUFLISTEN,    // 45 "Lastkollektive auflisten"
    REGEL_SEITE_BEARBEITEN,   // 46 "Generierungsvorschrift bearbeiten"
    REGEL_SEITE_CONTROLS
};
// Kinds of the manager's current object.
enum { NCHW_OBJ_NACHWEIS = 1, NCHW_OBJ_EXTREMIERUNG = 2, NCHW_OBJ_LKOM = 3, NCHW_OBJ_REGEL = 4 };
struct NchwPageState {
    NchwTreeNachweis *nachweis;
    NchwTreeExtremierung *extremierung;
    NchwTreeLastkollektiv *lkom;
    NchwTreeLkomRegel *regel;
    int currentKind;   // the manager's current object: kind and index, -1 none
    int currentIndex;
    int emptyShown;    // the empty pane is shown
    int tableMode;
    int deleteForbidden;
    int originX, originY;
    int nachweisControls[NCHW_PAGE_CONTROLS];
    int nachweisArea;  // view area of the check page, -1 none
    int extremierungControls[NCHW_PAGE_CONTROLS];
    int lkomControls[NCHW_PAGE_CONTROLS];
    int regelControls[NCHW_PAGE_CONTROLS];
    // the values the page fields are bound to
    double extrNummer;
    char extrName[NCHW_KNOTEN_NAME_LEN + 1];
    int extrTyp;
    double lkomNummer;
    char lkomName[NCHW_KNOTEN_NAME_LEN + 1];
    double nachweisNummer;
    char nachweisName[NCHW_NAME_LEN + 1];
    int nachweisAktiv;
    int nachweisAuswahl[3];  // the lines chosen in the three choice lists
    double regelNummer;
    char regelName[NCHW_KNOTEN_NAME_LEN + 1];
};
NchwPageState &Nchw_Page_State(void);

// The controls of the extremization and load-collective pages on the current sheet, whose origin
// is (x, y); all start switched off (activity 0).
void Build_Extremierung_Page(int x, int y);
void Build_Lkom_Page(int x, int y);
// The page of the extremization rule: the other pages cleared, its texts, type buttons and factor
// table; the rule becomes the shown and current object (an automatic kind is cleared or shown by
// the rest setting; the automatic checks make the rule user-defined). 1.
int Show_Extremierung_Seite(NchwTreeExtremierung *rule);
// Shows the type buttons again after the rule's type changed.
void Refresh_Extremierung_Typ_Buttons(void);
// The page of the load collective: the other pages cleared, its texts and table, the activities
// by the table mode; the load collective becomes the shown and current object.
void Show_Lkom_Page(NchwTreeLastkollektiv *lkom);
// Table mode 0..3 of the load-collective page (buttons 37, 39, 40, 41): the column activities and
// colours of the shown load collective follow.
void Set_Lkom_Table_Mode(int mode);
// Tests: the texts the pages draw are also appended to the list (null: not recorded).
void Set_Nchw_Page_Text_Recorder(std::vector<std::string> *texts);
// The check page's "?" button (its left edge, page coordinates) and the check type's name right of
// "Typ:" on the same line. The name is drawn in the page's font, or in the small one where the
// page's font would reach under the button.
enum { NCHW_HILFE_X = 545, NCHW_TYP_NAME_X = 305 };
int Nchw_Typ_Name_Font(const char *name);

// The check page and the generation-rule page of the manager: while the check management dialog
// is open the other pages are cleared, the page's texts drawn on the framed pane and the object
// becomes the shown one; nothing otherwise. A check whose type has object classes gets, while the
// dialog's choice lists are not locked, one choice list per class ("für alle %s", "nicht für %s",
// "für ausgewählte %s") preset with the class's selection mode under a shortened options area.
void Show_Nchw_Nachweis_Page(NchwTreeNachweis *check);
// Layout of the check page (relative to the sheet origin): the options area's left, top, right
// (slider included) and full bottom edge, the height each object class takes off it, and the
// top of the first of the three choice lists (each list one class height below the one before);
// the area's vertical slider, NCHW_SLIDER pixels wide, lies inside its rectangle.
enum {
    NCHW_OPTIONEN_X1 = 275, NCHW_OPTIONEN_Y1 = 195, NCHW_OPTIONEN_X2 = 570,
    NCHW_OPTIONEN_Y2 = 410, NCHW_KLASSE_HOEHE = 26, NCHW_AUSWAHL_Y = 348, NCHW_SLIDER = 17
};
// The object class (0..2) that choice list 0..2 of the check page stands for: a type with k
// classes uses the last k lists, in order; -1 for an unused list or a check without type.
int Nchw_Auswahl_Klasse(const NchwTreeNachweis *check, int list);
// The number of object classes the check page shows choice lists for: 0 while the dialog's
// choice lists are locked, else the type's class count (0..3).
int Nchw_Seite_Klassen(const NchwTreeNachweis *check);
void Show_Nchw_LkomRegel_Page(NchwTreeLkomRegel *rule);
// The number of load collectives the rule page shows for a rule's generated count (negative:
// the generation stopped at the limit): "%d Lastkollektive", "über %d Lastkollektive" (0 or
// below), or "zu viele Lastkollektive" with the answer 1 (a red box) beyond the maximum.
int Nchw_Regel_Anzahl_Text(int generiert, int maximum, char *text, size_t size);

// The pane (263, 73)-(599, 424) relative to the sheet origin is filled with the sheet colour and
// the page's controls are switched off; its shown object becomes NULL.
void Clear_Nachweis_Page(void);
void Clear_Extremierung_Page(void);
void Clear_Lkom_Page(void);
void Clear_LkomRegel_Page(void);
// Clears every page and shows the hints to create a check (and, when checks exist, to choose
// one in the tree); the manager's current object becomes -1.
void Show_Empty_Page(void);

// The sheet "Faktoren" for the owner of the shown load collective (nothing without one); waits
// until it is closed with its close box.
void Show_Lkom_Uebersicht(void);
// Width and height of that sheet for the owner (before fitting to the screen).
void Lkom_Uebersicht_Groesse(const NchwTreeNachweis *owner, int *width, int *height);

// Sorts ascending by number; head and tail follow (the checks: Sort_Nachweise_By_Nummer,
// nchwtree.h).
void Sort_Extremierungen_By_Nummer(NchwTreeNachweis *check);
void Sort_Lastkollektive_By_Nummer(NchwTreeNachweis *check);

// "Speicherallokierungsfehler" with "Extremierung kann nicht erzeugt werden!" or "Lastkollektiv
// kann nicht erzeugt werden!".
void Report_Extremierung_Alloc_Error(void);
void Report_Lkom_Alloc_Error(void);

// The palettes of the tree pictures of extremizations (blue), load collectives (red) and
// generation rules (yellow): colour indices, -1 transparent; filled on the first call.
enum { NCHW_PALETTE_SIZE = 7 };
const int *Init_Blue_Picture_Palette(void);
const int *Init_Red_Picture_Palette(void);
const int *Init_Yellow_Picture_Palette(void);
// Tests that reset the pixel layer's palette: the palettes are looked up again on their next use.
void Reset_Nchw_Picture_Palettes(void);
