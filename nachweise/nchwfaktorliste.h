// Factor lists of the check editor's load cases and their editor: each load case gets a
// combination factor psi and a partial factor gammaF whose product is its factor. A list is
// of the standard type (computed from the user factors, Build_Faktor_Tabelle in
// nchwbruecke.h) or user-defined (edited by hand).
//
// The editor works on a working table with one entry per load case of the check editor's
// load-case table (same order); whether a load case takes part is the table entry's flag
// `selected`. Lists are allocated through the KVTMalloc family; a function that takes an old
// list frees it.
#pragma once

#include <cstdio>

enum { FAKTORLISTE_BENUTZER = 0, FAKTORLISTE_STANDARD = 1 };

struct FaktorEintrag {
    int nummer;     // load-case number
    double psi;
    double gammaF;
    double faktor;  // psi * gammaF
};

struct Faktorliste {
    int count;
    int typ;  // FAKTORLISTE_*
    FaktorEintrag *eintraege;
};

// The dialog "kus_fb" with the title; returns a new list on OK, the prepared list on cancel.
// The list passed in is taken over (freed or returned).
Faktorliste *Edit_Faktoren(const char *title, Faktorliste *list);
// Rebuilds the check editor's tables; a user-defined list is loaded into the working table and
// returned as a fresh copy, a standard list is replaced by the standard table (null without
// user factors); without a list the standard table when user factors are loaded, else null.
// The list passed in is freed.
Faktorliste *Prepare_Faktorliste(Faktorliste *list);
// (Re)creates the working table: every load case with zeros and inactive; those in the list
// take psi and gammaF from it, factor psi * gammaF, and become active.
void Init_Faktoren_Tabelle(const Faktorliste *list);
// Frees old; a list of the active working entries with the current type (null when it cannot
// be allocated).
Faktorliste *New_Faktorliste(Faktorliste *old);
// Frees the list; type 1 returns the standard table (and makes standard the current type),
// any other type makes user-defined the current type and returns null.
Faktorliste *Reset_Faktorliste(Faktorliste *list, int typ);
// Recomputes the active working entries by the edit mode: mode 1 splits the factor (0 becomes
// 1; below 1 psi = factor, gammaF 1; else psi 1, gammaF = factor); mode 0 makes psi 0 into 1
// and the factor psi * gammaF (gammaF 0: factor = psi, gammaF 1).
void Update_Faktoren(void);
// Text form: " %d %d\n" (count, type), then per entry " %d %.2f %.2f\n" (number, psi, gammaF).
void Write_Faktorliste(FILE *file, const Faktorliste *list);
// Reads the text form; the factors read as 0 until Init_Faktoren_Tabelle loads the list. On a
// header or entry that cannot be read, or a count the rest of the file cannot hold: null, and
// old stays the caller's; else old is freed. An entry whose psi or gammaF is not finite or no
// factor (0 to 1000) is left out with a message naming fileName (default "Faktorliste") and
// its line; the list keeps the other entries.
Faktorliste *Read_Faktorliste(FILE *file, Faktorliste *old, const char *fileName = nullptr);
void Free_Faktorliste(Faktorliste *list);
// The note on main lanes (Print_Hauptspur_Hinweis) for the standard type only; the new y.
int Print_Hauptspur_Hinweis_Standard(int area, int y);

// The working table and the editor state (process-wide).
int Count_Faktoren_Tabelle(void);
FaktorEintrag *Get_Faktoren_Eintrag(int i);
void Set_Faktoren_Typ(int typ);
int Get_Faktoren_Typ(void);
void Set_Faktoren_Modus(int modus);  // 0 edit psi and gammaF, 1 edit the factor
int Get_Faktoren_Modus(void);
void Set_Faktoren_Filter(int filter);  // 1 only active load cases shown
int Get_Faktoren_Filter(void);
// The editor's view area while the dialog runs (-1 otherwise).
int Faktoren_View_Area(void);
// Tests: the editor state at program start and an empty working table.
void Reset_Faktoren_Editor(void);
