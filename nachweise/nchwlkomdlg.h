// The dialog "Generierung von Lastkollektiven" of the check editor: the restrictions of an
// automatic generation of load collectives for one check (rule, check kind, combination type,
// imperfection switches, the actions that may lead, groupings and favourability of the load
// cases, factors), the generation run and the sheet "Übernahmemodus" that takes the result over
// into the check or stores the settings as a generation rule.
#pragma once

#include "nachweise/nchwtree.h"

// For a new generation (rule NULL) or to edit the generation rule. When something was taken
// over the check editor's tree is rebuilt and the check manager shows the check (new
// generation) or the rule (still there after an edit; else its check). Cancel leaves the check,
// its load collectives and rules as they were.
void Edit_Lkom_Generierung(NchwTreeLkomRegel *rule);

// The controls while the dialog is open (0 otherwise), for tests.
enum {
    LKOM_GEN_REGISTER,
    LKOM_GEN_SEITE_ALLGEMEIN,     // the four tabs: 1001
    LKOM_GEN_SEITE_FAKTOREN,      // 1004
    LKOM_GEN_SEITE_GRUPPEN,       // 1002
    LKOM_GEN_SEITE_WIRKUNG,       // 1003
    LKOM_GEN_NACHWEIS,            // list 101
    LKOM_GEN_REGEL,               // list 102
    LKOM_GEN_GRENZ,               // list 103
    LKOM_GEN_KOMBI,               // list 104
    LKOM_GEN_AUCH_OHNE,           // the check boxes
    LKOM_GEN_PLUS_MINUS,
    LKOM_GEN_UNTERSCHIEDLICHE,
    LKOM_GEN_LEADING,
    LKOM_GEN_HAUPT,
    LKOM_GEN_AKTIONEN,            // area 120 of the actions that may lead
    LKOM_GEN_FENSTER_21,          // the drag windows 201..203
    LKOM_GEN_FENSTER_22,
    LKOM_GEN_FENSTER_23,
    LKOM_GEN_FENSTER_31,          // 301..303
    LKOM_GEN_FENSTER_32,
    LKOM_GEN_FENSTER_33,
    LKOM_GEN_SCHIEBER,            // the grouping slider
    LKOM_GEN_ABBRUCH,
    LKOM_GEN_HILFE,
    LKOM_GEN_OK,
    LKOM_GEN_CONTROLS
};
int Lkom_Gen_Control(int control);
// The view area of the page "Faktorisierung" (-1 while closed) and the page shown (1001..1004).
int Lkom_Gen_Faktor_Area(void);
int Lkom_Gen_Seite(void);
// The panel title above the action list ("" when the list is switched off).
const char *Lkom_Gen_Panel_Titel(void);
// Tests: called right before the generation run of OK, with the settings handed over.
void Set_Lkom_Gen_Run_Spy(void (*spy)(void));
