// The object pane of the check manager "Verwaltung der Nachweise": the shown objects and page
// state, clearing the pages, the empty pane with its hints, the overview sheet "Faktoren" of all
// load collectives of a check, the sorts of the check editor's lists by number, the shared
// allocation messages and the palettes of the check editor's tree pictures.
#pragma once

#include "nachweise/nchwtree.h"

// The page state: shown objects (NULL when their page is not shown), the manager's current
// object, the table mode of the load-collective page (0 not editable, 1 psi and gamma, 2 the
// factor column changing psi, 3 the factor column changing gamma), the "delete forbidden" mark,
// the sheet origin of the pages and the control handles of the four pages (0: none yet).
enum { NCHW_PAGE_CONTROLS = 16 };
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
};
NchwPageState &Nchw_Page_State(void);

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
