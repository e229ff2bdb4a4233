// A new check: the dialog "einen neuen Nachweis hinzufügen" with its first evaluation object, the
// automatic extremization rules of a check and the standard generation rule of a check.
#pragma once

#include "nachweise/nchwtree.h"

// The dialog: number, name and check type of a new check (from the tree of nachweis.def when it
// has one, else from the list sheet); the new check is sorted in by number and gets a standard
// extremization, the automatic ones, or the standard generation rule. Cancel creates nothing.
void New_Nachweis_Dialog(void);
// The list sheet's controls while it is open (tests): type list, number and name fields.
enum { NEU_LISTE, NEU_NUMMER, NEU_NAME, NEU_KOPIE, NEU_CONTROLS };
int Nchw_Neu_Control(int control);

// Replaces the check's standard extremization rules by the automatic ones of the switched-on kinds
// (rest setting bits 1, 2, 4, 8) and numbers all its rules from 1; no warnings while it runs.
void Create_Auto_Extremierungen(NchwTreeNachweis *check);

// The generation settings a check type proposes: rule index (default rule 1, 2, 4, 8 -> 0..3),
// check kind (1, 2 -> 0, 1) and combination type (1, 2, 4 -> 0..2; with DIN 1055-100 and
// Tragfähigkeit the gamma_G variant - 1); a default of none of the listed values gives 0.
void Nchw_Lkom_Typ_Vorgaben(const NchwTypDef *typ, int *regel, int *grenz, int *kombi);

// A generation rule "Standardgenerierungsvorschrift" at the end of the check's rules with the
// type's default rule, kind and combination type, the generation defaults and one item per
// action, load case and imperfection; NULL (and no rule) when memory runs out.
NchwTreeLkomRegel *Create_Standard_LkomRegel(NchwTreeNachweis *check);
