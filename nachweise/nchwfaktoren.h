// Standard factor selection of the check editor: which four factor tables (psi of the leading
// action, psi of an accompanying action, gamma unfavourable, gamma favourable) serve a
// combination rule, limit state and combination type, and the factor rows built from them.
//
// Rule bits: 1 DIN 1055-100, 2 Eurocode, 4 DIN 18800, 8 charakteristisch (16 DIN 1072 and 32
// Brückenbau take the bridge folders' factors). Limit-state bits: 1 Tragfähigkeit,
// 2 Gebrauchstauglichkeit. Type bits: 1 selten, 2 häufig, 4 quasiständig.
#pragma once

#include "nachweise/nchwtree.h"
#include "nachweise/nchwtabellen.h"

// Tables that NACHWEIS.VAL does not override; the active national annex writes its building
// factors into them (Apply_NAD_Factors).
extern double Eurocode_gamma_sup_gebrauch[6];
extern double Eurocode_gamma_inf_gebrauch[6];
extern double Eurocode_psi_erdbeben[11];
extern double Eurocode_gamma_sup_erdbeben[6];
extern double Eurocode_gamma_inf_erdbeben[6];

// Rows for the selected entries of the tables (perLastfall 1: Lastfälle, 0: Einwirkungen) under
// the rule R, limit state L, type K and the DIN 1055-100 pair index G (0..2). Warns about
// accidental and seismic actions. NULL with *count 0 when the settings name no tables.
NchwFaktorzeile *Calc_Faktorzeilen(NchwTreeNachweis *check, int *count, int regel,
                                   int perLastfall, int grenz, int kombi, int paar);
// The standard rows of the check's extremization with the settings they stand for (basis 0
// Einwirkungen, 1 Lastfälle); selects the entries itself. NULL with *count 0 when the type allows
// no extremization in the current calculation mode or names no tables.
NchwFaktorzeile *Calc_Standard_Extremierung(NchwTreeNachweis *check, int *count, int *regel,
                                            int *basis, int *grenz, int *kombi);
// The national annex's rule for the leading psi: with the EC1 record's switch of the category
// at 2, psi_lead := psi_acc for the rows of actions of kind 2 and 4.
void Adjust_Faktorzeilen_Nad(int perLastfall, NchwFaktorzeile *rows, int count);

// psi2 of an action: DIN 1055-100 (with the snow setting's table) or Eurocode; 1.0 for NULL, for
// kinds other than 2 and 4, for kind 4 with a category up to 8 and for categories above 11.
double Get_Einwirkung_Psi2_DIN(const NchwEinwirkung *e);
double Get_Einwirkung_Psi2_EC(const NchwEinwirkung *e);
double Get_Einwirkung_Psi1_EC(const NchwEinwirkung *e);
