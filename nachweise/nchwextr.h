// Extremization rules of a check: the switch between "Standard" and "benutzerdefiniert", the
// message about list entries a check type does not allow, the selection area of the rule
// dialogs (select all, none, invert, mouse selection) and the searches for accidental and seismic
// actions in a rule's rows.
#pragma once

#include "nachweise/nchwtabellen.h"
#include "nachweise/nchwtree.h"

#include <initializer_list>

// "Rot dargestellte Listenelemente" / "sind im aktuellen Nachweis" / the type's name without
// surrounding blanks / "nicht erlaubt!".
void Show_Nicht_Erlaubt_Message(const NchwTypDef *typ);
// Fills the sheet's string list with the texts: an entry whose bit (1 << position) the mask lacks
// is red, the others black (mask -1: all black).
void Fill_Nchw_Erlaubt_Liste(int handle, std::initializer_list<const char *> texts,
                             int allowedMask);
// 0 when line index of such a list is red (not allowed), else 1.
int Nchw_Liste_Erlaubt(int handle, int index);

// The rule whose page is shown (NULL: none); Set_Extremierung_Typ works on it.
void Set_Nchw_Current_Extremierung(NchwTreeExtremierung *rule);
NchwTreeExtremierung *Get_Nchw_Current_Extremierung(void);
// "Standard" (1) or "benutzerdefiniert" (2) for the current rule. Switching to 1 takes the
// standard table of the rule's check; when it differs from the rule's rows the user is asked
// first, and "no" keeps the rule user-defined (result 0). Otherwise 1 after the page is shown
// again (nothing changes without a current rule or for its own type).
int Set_Extremierung_Typ(int typ);

// The Einwirkung a row refers to: the number names an Einwirkung (basis 0) or a Lastfall (basis
// 1, its Einwirkung); NULL when the table holds none.
const NchwEinwirkung *Get_Extr_Zeile_Einwirkung(int basis, int nummer);

// 1 when a row of the rule refers (directly for basis 0, through its Lastfall for basis 1) to an
// Einwirkung of kind 99 (Sonderlast) or 100 (Erdbeben); that Einwirkung is kept and the kmod of
// the accidental or seismic situation set to the kmod of its load-duration class.
int Find_Extr_Sonderlast(const NchwTreeExtremierung *rule);
int Find_Extr_Erdbeben(const NchwTreeExtremierung *rule);
const NchwEinwirkung *Get_Extr_Sonderlast_Einwirkung(void);
const NchwEinwirkung *Get_Extr_Erdbeben_Einwirkung(void);
double Get_Extr_Sonderlast_Kmod(void);
double Get_Extr_Erdbeben_Kmod(void);

// The selection area of a rule dialog: its scrolled sheet area (-1 none) and the kind shown
// (basis 0 Einwirkungen, 1 Lastfälle and imperfections).
void Set_Extr_Auswahl(int area, int basis);
// Clears the rectangle and draws the selection list into it.
void Draw_Extr_Auswahl(int x0, int y0, int x1, int y1);
// Set, clear or invert the selection flags of the shown kind and redraw the area.
void Select_All_Extr_Auswahl(void);
void Clear_Extr_Auswahl(void);
void Invert_Extr_Auswahl(void);
// Mouse selection inside the area (x0, y0)-(x1, y1), called with the left button pressed: a
// click toggles the entry under the press point; a drag of more than 8 pixels draws a rubber
// band and toggles every entry it meets. The area is drawn again.
void Drag_Extr_Auswahl(int x0, int y0, int x1, int y1);
// Follows the mouse pressed at (px, py) while the left button is held: once it moved more than 8
// pixels, a rubber band from the press point inside (x0, y0)-(x1, y1) up to the release point
// (ex, ey); without such a move (ex, ey) is the press point.
void Nchw_Drag_Auswahl_Rect(int x0, int y0, int x1, int y1, int *px, int *py, int *ex, int *ey);

// The dialog "Generierung benutzerdefinierter Extremierungsvorschriften": rule, basis, check kind,
// combination type (or the pair of gamma_G) and the selection of Einwirkungen or Lastfälle;
// "erzeugen" replaces the rule's current settings and rows (Calc_Faktorzeilen), cancel changes
// nothing. 0 in every case.
int Edit_Udef_Extremierung(NchwTreeNachweis *check, NchwTreeExtremierung *rule);
// Its lists while it is open (handles, 0 otherwise), for tests.
enum {
    UDEF_EXTR_REGEL, UDEF_EXTR_BASIS, UDEF_EXTR_GRENZ, UDEF_EXTR_KOMBI, UDEF_EXTR_PAAR,
    UDEF_EXTR_LISTEN
};
int Udef_Extr_Control(int list);
