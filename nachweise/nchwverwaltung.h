// The check management dialog "Verwaltung der Nachweise": the check editor's tree of checks with
// their extremization rules, load collectives and generation rules on the left (nchwbaum.h), the
// page of the selected object on the right (nchwseiten.h), a row of picture buttons on top for
// new objects, the generation, the general settings, the consistency report, deletion, help and
// the two endings, and up to four registered extra buttons at its right end.
#pragma once

#include "nachweise/nchweinst.h"

// Codes of the dialog's buttons and keys.
enum {
    NCHW_BTN_NACHWEIS = 1, NCHW_BTN_EXTREMIERUNG = 2, NCHW_BTN_LKOM = 3, NCHW_BTN_GLOBAL = 4,
    NCHW_BTN_GENERIEREN = 5, NCHW_BTN_LOESCHEN = 6, NCHW_BTN_ZUSTAND = 7, NCHW_BTN_ABBRECHEN = 8,
    NCHW_BTN_TASTE = 9, NCHW_BTN_HILFE = 10, NCHW_BTN_ENDE = 11, NCHW_BTN_VERSCHOBEN = 12,
    NCHW_BTN_ANMERKUNGEN = 14, NCHW_BTN_EXTRA = 47
};
enum { NCHW_DIALOG_WIDTH = 692, NCHW_DIALOG_HEIGHT = 439 };

// Flag bits of the argument record (Nachweise_Args word 1).
enum {
    NCHW_ARG_KEIN_NACHWEIS = 1 << 1, NCHW_ARG_KEINE_EXTREMIERUNG = 1 << 2,
    NCHW_ARG_KEIN_LKOM = 1 << 3, NCHW_ARG_KEINE_GENERIERUNG = 1 << 5, NCHW_ARG_OHNE_SCHNEE = 1 << 6,
    NCHW_ARG_AUSWAHL_FEST = 1 << 7, NCHW_ARG_UEBERNAHME = 1 << 11, NCHW_ARG_VOLLBILD = 1 << 12
};

// Runs the dialog on the check editor tree: 1 after "Ende Nachweise" (or Enter), 0 after
// "Nachweisbearbeitung abbrechen", the close box, without check-type definitions, or when the
// editor's tables hold no Einwirkung or no Lastfall (with the message "Es sind aktuell" /
// "(noch) keine" / "Einwirkungen" or "Lastfälle" / "definiert!"). On 1 with a record, words 2 to
// 4 receive the identifiers (numbers) of the current check, extremization rule and load
// collective (-1 none). Without a record the defaults apply and nothing is written back.
int checksDialog(Nachweise_Args *args);

// While the dialog is open: the handle of a button (0 otherwise), for tests; the flags of the
// record.
int Nchw_Dialog_Button(int code);
int Nchw_Dialog_Flags(void);
