// Standard factor rows of the selected Einwirkungen or Lastfälle of the check editor's tables,
// the factor rows of a Lastfall selection under the check's combination rule, and the
// selectable list of entries drawn with pixel graphics (clicks and rubber bands toggle entries).
#pragma once

#include "nachweise/nchwtree.h"

// Rows for the selected entries from the given tables: gamma tables of six values (position by
// the kind class), psi tables of eleven values (position = category index). lastfaelle 1: the
// selected Lastfälle (factors through their Einwirkung), 0: the selected Einwirkungen. all 0
// drops the rows that cannot act (see the source). NULL without selection (count untouched);
// the array is the caller's (KVTFree).
NchwFaktorzeile *Calc_Standard_Extremierung_Faktoren(int lastfaelle, const double *gammaFav,
                                                     const double *gammaUnf,
                                                     const double *psiLead, const double *psiAcc,
                                                     int *count, int all);
// Rows for the selected Lastfälle from the combination factors of their bridge folders; reports
// and stores the design situation the selection implies. NULL when nothing is selected.
NchwFaktorzeile *Get_Nchw_Lastfall_Auswahl(NchwTreeNachweis *check, int *count, int all);

// Display state of the selection list.
enum { NCHW_LISTE_EINWIRKUNGEN = 0, NCHW_LISTE_LASTFAELLE = 1 };
// kind: NCHW_LISTE_*; lastfallMode above 0 offers the favourability symbol, 2 also lists the
// imperfections; genMode 3 and 4 suppress the symbol; rows per column; column width in pixels.
void Set_Nchw_Auswahl_Modus(int kind, int lastfallMode, int genMode, int rowsPerColumn,
                            int columnWidth);
// When on, only Einwirkungen with the kind codes 2, 3 and 4 are listed.
void Set_Nchw_Einwirkung_Filter(int on);
int Get_Nchw_Einwirkung_Filter(void);
// Horizontal and vertical scroll offsets the area callback drew with last.
int Get_Nchw_Auswahl_Scroll(void);
int Get_Nchw_Auswahl_Scroll_Y(void);

// Draws the list with its first text at (x + 30, y + 21) and toggles every entry whose row the
// rectangle (x0, y0)-(x1, y1) meets; -1 for all four only draws.
void Draw_Nchw_Lastfall_Auswahl(int x, int y, int x0, int y0, int x1, int y1);
// Paint callback of the scrollable area that shows the list (PS_AREA_PAINT).
void Draw_Nchw_Lastfall_Auswahl_Callback(int value, int scrollX, int scrollY, int x1, int y1,
                                         int x2, int y2, void *data);

// ---- combination factors of bridge folders ---------------------------------------------------

// The four factors psiDom, psiSub, gammaSup, gammaInf of a load case of the folder kind code
// under the bridge rules of the check type (nchwbruecke.h); options are the check's option
// values (null: all 0). A check type without bridge rules gives 1, 1, 1, 0; check types 571
// and 572 with an option 1 that names no rule leave the outputs as they are.
void Get_Kombinationsfaktoren(int nachweistyp, int kind, const int *options, double *f1,
                              double *f2, double *f3, double *f4);
// Tests: a function that answers in place of the rules (NULL: the rules).
typedef void (*KombinationsfaktorenHook)(int nachweistyp, int kind, const int *options,
                                         double *f1, double *f2, double *f3, double *f4);
void Set_Kombinationsfaktoren_Hook(KombinationsfaktorenHook hook);
// Stores the design situation (0 ordinary, 1 accidental, 2 seismic) for the factor rules; only
// for the applications 114 and 115 (CurOb_Application_Number), else nothing happens. It starts
// at -1 (unset: neither accidental nor seismic).
void Set_Bemessungssituation(int situation);
int Get_Bemessungssituation(void);
