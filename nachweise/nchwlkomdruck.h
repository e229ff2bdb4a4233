// Load collectives of a check in the print list and in the calculation input: the print-list
// table of the load collectives of a check (or of those one generation rule yields), the
// calc-input lines of the load collectives of a generation rule and the calc-input entries of
// an extremization, a load collective and a rule head.
#pragma once

#include "nachweise/nchwtree.h"

#include <cstdio>

// Design situation of a load collective: "A " with a load case of an accidental action (kind 99),
// else "E " with one of a seismic action (kind 100), else "SV".
const char *Get_Lkom_Situation_Text(const NchwTreeLastkollektiv *lkom);
// The flag word of a load collective's entry: 256 with a load case of an accidental action, +512
// with one of a seismic action.
int Get_Lkom_Flags(const NchwTreeLastkollektiv *lkom);

// The two caption lines of the load collectives of the EN 1995 deflection check (type 222): the
// check run takes them as the part w_fin, with the factor (1 + k_def) * gamma for a permanent
// action and (psi + psi2 * k_def) * gamma for any other load case (Ec5_Wfin_Lkom_Faktor).
void Print_Wfin_Lkom_Hinweis(FILE *file, double kdef);

// The table of the load collectives of the check (rule NULL), or of the generation container
// holding the collectives of the rule (the container's number holds the check's number): one
// line per load collective, or one block per load collective when there are many columns. Each
// cell shows the factor the check run takes (for type 222 that of the part w_fin).
// 1 (0 for a NULL check or file).
int Print_Lkom_Tabelle(NchwTreeNachweis *check, const NchwTreeLkomRegel *rule, FILE *file);

// Applies the rule to the tables, restores its factor tables and generates its collectives into
// the generation container, whose number becomes the check's number; the container.
NchwTreeNachweis *Generate_Regel_Lkoms(NchwTreeNachweis *check, NchwTreeLkomRegel *rule);

// Generates the collectives of the rule afresh and writes them in the form Read_LkomListe reads:
// " %d /" with their count and one entry per collective (the timber types through their own
// writers). Nothing is written when the rule's stored count is 0 or less, or when the fresh
// generation stopped at its limit (the rule then stores the negative count); otherwise the rule
// stores the fresh count, which is announced and written. Result: the count written; 0 when
// nothing was written; -1 when the file shows an error afterwards.
int Write_Regel_Lkoms(NchwTreeNachweis *check, NchwTreeLkomRegel *rule, FILE *file);

// One load collective in calc-input form with the flag word (256 accidental, 512 seismic).
int Write_Lkom_Eintrag(FILE *file, NchwTreeNachweis *check, NchwTreeLastkollektiv *lkom,
                       int flags);
// The rule's head line "    %d %d %d '%s' /" (number, value, 0, name) and its collectives.
int Write_Regel_Kopf(FILE *file, NchwTreeNachweis *check, NchwTreeLkomRegel *rule, int value);
// One extremization in calc-input form (the timber types through their own writers).
int Write_Extremierung_Eintrag(FILE *file, NchwTreeNachweis *check, NchwTreeExtremierung *extr,
                               int value);

// The table " generierte Lastkollektive (zeilenweise)" of all load collectives of the owner of
// the load collective shown in the check manager's object pane; 0 when none is shown.
int Print_Generated_Lkoms_Zeilenweise(FILE *file);
