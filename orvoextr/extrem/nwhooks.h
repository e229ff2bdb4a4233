// The application's default hook table of a check run: the entries that the engine calls at the
// steps of a check (captions, the post-view result files of the objects and of the check, the
// node-point part over the node points, the per-check report spools and the check-start and
// check-end output of the points), and the small services around the point callbacks.
//
// The check run copies the default table into one table per check kind and replaces single
// entries. The defaults work on the main source only (source index -1); the node points are
// evaluated inside them as the descriptor's first further source.
#pragma once

#include "orvoextr/extrem/nwengine.h"

#include <cstdio>

// The default table (slot 10, the user word, is null).
const Nachweis_Hook_Table &Get_Default_Nachweis_Hooks();

int Default_Init_Nachweis(NachweisData *data, Nachweis *check, void *user, int source);
int Default_Exit_Extremierung(NachweisData *data, Nachweis *check, Extremierung *e,
                              Extremierung_Result *r, void *user, int source);
int Default_Exit_Lastkollektiv(NachweisData *data, Nachweis *check, Lastkollektiv *lk,
                               Lastkollektiv_Result *r, void *user, int source);
int Default_Exit_LastkollektivGruppenLastkollektiv(NachweisData *data, Nachweis *check,
                                                   LastkollektivGruppe *g, Lastkollektiv *lk,
                                                   Lastkollektiv_Result *r, void *user,
                                                   int source);
int Default_Exit_LastkollektivGruppe(NachweisData *data, Nachweis *check, LastkollektivGruppe *g,
                                     LastkollektivGruppe_Result *r, void *user, int source);
int Default_Exit_Nachweis(NachweisData *data, Nachweis *check, Nachweis_Result *r, void *user,
                          int source);
int Default_Exit_ExtremierungTotal(NachweisData *data, Nachweis *check, Extremierung *e,
                                   Nachweis_Result *r, void *user, int source);

// The progress total that Default_Init_Nachweis set last: 2 x (extremizations + load
// collectives + groups) + 1, one more for a check type calculated point by point.
int Get_Nachweis_Progress_Total();

// The node-point result of the running check (null without node points or further sources).
Nachweis_Result *Get_Knoten_Nachweis_Result();

// The keyed text file of the load-collective texts (kept open by the check run; not owned).
void Set_Lastkollektiv_Text_File(FILE *text);

// The node-data callback's answer for (index, r1, r2, r3); 0 without one.
int Get_Nachweis_Node_Data(int index, void **r1, void **r2, void **r3);

// A point selector: a function and its user word.
struct APP_Point_Selector {
    int (*function)(int first, int second, void *user, int value);
    void *user;
};
// The selector's function with (descriptor's first word, its second word, the selector's user
// word, value); 0 without descriptor, selector or function.
int Call_Point_Selector(const int *descriptor, const APP_Point_Selector *selector, int value);

// Frees the node-point result, forgets the text file and the progress total (tests).
void Reset_Nachweis_Hooks_State();
