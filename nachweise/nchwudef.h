// User-defined load collectives: the rows (load case, unfavourable flag, psi, gamma, product) that
// the program fills in for a chosen combination rule, leading action, check kind, combination
// type and the selected load cases (and, in nonlinear checks, imperfections) of the check
// editor's tables, and the tests for accidental and seismic load cases in a load collective.
//
// Rule bits: 1 DIN 1055-100, 2 Eurocode, 4 DIN 18800, 8 charakteristisch, 16 DIN 1072, 32
// Brückenbau. Check-kind bits: 1 Tragfähigkeit, 2 Gebrauchstauglichkeit. Type bits: 1 selten,
// 2 häufig, 4 quasiständig. The leading value is the action-table index of the leading action,
// or for DIN 18800 and charakteristisch 0 main and 1 secondary combination.
#pragma once

#include "nachweise/nchwtree.h"

// The check whose bridge folders give the factors of DIN 1072 and Brückenbau (NULL: none).
void Set_Udef_Lkom_Check(NchwTreeNachweis *check);
NchwTreeNachweis *Get_Udef_Lkom_Check(void);

// The rows for the current selection; *count 0 first, then the number of rows. NULL without
// rows (type without load collectives in the current calculation mode, a combination outside
// the factor tables, nothing selected). The array is the caller's (KVTFree). Warns about
// accidental and seismic load cases and about products 0 unless the warnings are suppressed.
NchwTreeLastkollektivZeile *Calc_Udef_Lkom_Zeilen(const NchwTypDef *typ, int *count, int regel,
                                                  int leading, int grenz, int kombi,
                                                  int variante);
// The rows from the four tables (gamma favourable / unfavourable: six values by kind; psi of the
// leading / an accompanying action: eleven values by category index) with the gammas times the
// scale. Imperfection rows only for a nonlinear check type (the type of the running
// Calc_Udef_Lkom_Zeilen, or nonlinear).
NchwTreeLastkollektivZeile *Build_Lkom_Zeilen(int regel, int leading, const double *gammaFav,
                                              const double *gammaUnf, const double *psiLead,
                                              const double *psiAcc, int *count, double scale);
// One row per selected load case from the combination factors of its bridge folder; options
// are the check's option values (null: all 0).
NchwTreeLastkollektivZeile *Build_Lkom_Zeilen_Kombifaktoren(const NchwTypDef *typ, int *count,
                                                            int leading, const int *options);
// The same when a check is set with Set_Udef_Lkom_Check, else NULL.
NchwTreeLastkollektivZeile *Calc_Lkom_Zeilen_Kombifaktoren(const NchwTypDef *typ, int *count,
                                                           int leading);

// 1 when a row of the load collective carries the number of a load case whose action has kind
// 99 (Sonderlast) or 100 (Erdbeben); 0 for NULL and without rows.
int Lkom_Has_Sonderlast(const NchwTreeLastkollektiv *lkom);
int Lkom_Has_Erdbeben(const NchwTreeLastkollektiv *lkom);

// ---- the dialog "Programmgestütze Erzeugung von Lastkollektiv-Tabellen" ------------------------

// Lets the user choose rule, leading action, check kind, combination type (or partial-factor
// variant, or main / secondary combination) and the load cases; "erzeugen" replaces the load
// collective's settings and rows (computed with its owner as the check of the bridge factors),
// cancel changes nothing.
void Edit_Udef_Lkom(const NchwTypDef *typ, NchwTreeLastkollektiv *lkom);
// The lists of the dialog while it is open (their handles, 0 otherwise), for tests.
enum {
    UDEF_LISTE_REGEL, UDEF_LISTE_FUEHREND, UDEF_LISTE_GRENZ, UDEF_LISTE_KOMBI,
    UDEF_LISTE_VARIANTE, UDEF_LISTE_HAUPTNEBEN, UDEF_LKOM_LISTEN
};
int Udef_Lkom_Control(int list);
// Columns of the selection area: the larger of the load-case and action counts in columns of
// 14, plus the imperfections' columns in nonlinear checks.
int Udef_Lkom_Spalten(const NchwTypDef *typ);
