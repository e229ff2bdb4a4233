// What the check manager adds to and removes from a check: the dialogs "eine neue Extremierung
// hinzufügen" and "ein neues Lastkollektiv hinzufügen", the deletion of the shown object, and
// small look-ups of the check tree.
#pragma once

#include "nachweise/nchwtree.h"

// The dialogs (nothing after the message when no check can take the object in the current
// calculation mode). OK appends the object to the chosen check with the type's standard rows
// (extremization) or settings (load collective, whose rows the dialog "Programmgestütze
// Erzeugung von Lastkollektiv-Tabellen" then computes), rebuilds the tree and shows its page.
void New_Nchw_Extremierung_Dialog(void);
void New_Nchw_Lastkollektiv_Dialog(void);
// The number and name fields and the check list while a dialog is open (0 otherwise), for
// tests.
enum { NEU_OBJEKT_NUMMER, NEU_OBJEKT_NAME, NEU_OBJEKT_LISTE, NEU_OBJEKT_CONTROLS };
int Nchw_Neu_Objekt_Control(int control);

// Deletes the shown check, extremization rule, load collective or generation rule (in this
// order of precedence) after asking: the next node of the same list, else the previous one, is
// shown; without one the owning check (for a check: the empty pane).
void Delete_Nchw_Selected(void);

// Highest generation-rule number of the check, 0 without rules.
int Max_Nchw_LkomRegel_Nummer(const NchwTreeNachweis *check);
// Position of the check in the check list from 0; 0 when it is not there.
int Find_Nchw_Nachweis_Index(const NchwTreeNachweis *check);
