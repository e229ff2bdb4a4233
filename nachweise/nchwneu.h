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

// A generation rule "Standardgenerierungsvorschrift" at the end of the check's rules with the
// type's default rule, kind and combination type, the generation defaults and one item per
// action, load case and imperfection; NULL (and no rule) when memory runs out.
NchwTreeLkomRegel *Create_Standard_LkomRegel(NchwTreeNachweis *check);
