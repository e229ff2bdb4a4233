// The set-up receivers of the libraries of actions and design checks: the options of the
// action and check editing and the switches and modes of the action library. kolpsapp hands its
// fixed values over once at start (MainWindow::setupCheckLibraries); the check flags, the
// definition file and the limits of the load-combination generation go straight to the check
// editor's own receivers.
//
// The receivers of the actions library hand the values to the actions editor (its assistant's
// offered templates, the standard and imperfection flags, the KLED option) and to its editing
// entry (option word, view pair, folder types and load-case kinds); every receiver here
// also keeps its values and one line per call in checkLibraryCalls(), in call order.
#pragma once

// The check editor's own receivers (the definition file, dropping its tree, the check flag word
// and the limits of the load-collective generation).
#include "nachweise/nchweinst.h"
#include "nachweise/nchwhooks.h"
#include "nachweise/nchwlkom.h"
#include "nachweise/nchwtree.h"
#include "nachweise/nchwzustand.h"

#include <QString>
#include <QStringList>

struct EinwirkungEditOptions {
    int flags = 0;              // the editing entries OR 0xa40 into it
    int selection[2] = {0, 0};  // the first when bit 0x20 of flags is set, else the second
    int table1[3] = {0, 0, 0};
    int count1 = 0;
    int table2[3] = {0, 0, 0};
    int count2 = 0;
};

struct NachweisEditOptions {
    int optionWord = 0;
    int blockValue = 0;
    int flags = 0;
    QString defFile;
};

extern EinwirkungEditOptions einwirkungEditOptions;
extern NachweisEditOptions nachweisEditOptions;

// The calls made so far ("Set_Nachweis_Flags(25)", ...).
QStringList &checkLibraryCalls();

void Set_Einwirkung_Edit_Flags(int flags);
void Set_Einwirkung_Edit_Selection(int first, int second);
void Set_Einwirkung_Edit_Tables(const int *table1, int count1, const int *table2, int count2);
// Stores up to nine switch values and derives the selected index from the selector.
int Set_Einwirkung_Switches(const int *list, int selector, int count);
void Set_Einwirkung_Type_Flags(int type, int flags);
int Set_Einwirkung_Mode(int value);
void Set_Nachweis_Edit_Options(int optionWord, int blockValue, const char *defFile, int flags);
