// The dialog "Verwaltung der Einwirkungen": the tree of the actions editor on the left, the page of
// the chosen node on the right (einwpages.h), a row of picture buttons on top that make new
// actions, load-case folders, load cases and imperfections, delete, renumber, check, give an
// overview, edit the names of the alternative groups and reach the definitions store
// (einwstore.h). The dialog edits the editor's node lists in place; its caller takes them back
// only when it ends with 1.
//
// The dialog's record (Einw_Dialog_Options, einwcheck.h) gives the flags (bit 0 no store, bit 1 no
// new or deleted actions, bit 2 the same for load cases, bit 3 for imperfections, bits 5, 6, 11
// the lists of standards, load-case types and folder types given, bit 7 a new load case needs a
// selected action, folder or load case, bit 9 the protected identifiers given, bit 10 no new or
// deleted folders, bit 12 the sheet fills the screen), the identifiers to select and the lists.
#pragma once

#include "orvoextr/einwirkung/einwcheck.h"

struct EinwTreeEinwirkung;
struct EinwTreeLastfallGruppe;
struct EinwTreeLastfall;
struct EinwTreeImperfektion;

// Codes of the dialog's buttons.
enum {
  EINW_BTN_STORE = 1, EINW_BTN_EINWIRKUNG = 2, EINW_BTN_LASTFALL = 3, EINW_BTN_IMPERFEKTION = 4,
  EINW_BTN_DELETE = 5, EINW_BTN_RENUMBER = 6, EINW_BTN_ORDNER = 7, EINW_BTN_OVERVIEW = 8,
  EINW_BTN_CHECK = 9, EINW_BTN_CANCEL = 10, EINW_BTN_HELP = 11, EINW_BTN_FINISH = 12,
  EINW_BTN_GROUPS = 14, EINW_BTN_MOVED = 15, EINW_BTN_KEY = 16, EINW_BTN_VIEW = 17,
  EINW_BTN_NOTES = 18
};
enum { EINW_DIALOG_WIDTH = 630, EINW_DIALOG_HEIGHT = 530 };

// Runs the dialog on the editor's node lists: 1 when the user ends with "Bearbeitung beenden"
// (or Enter), 0 with "Bearbeitung abbrechen" or the window's close box. On 1 with a record its
// selected identifiers (fields 2 to 4) receive the last selection. Without a record the defaults
// apply (flags 0, no identifiers, every standard, load-case types 1, 2, folder types 0, 1, 2).
int actionsDialog(Einw_Dialog_Options *options);

// New objects (buttons 2, 3, 7, 4), appended to their lists with the next identifier and number
// = highest + 1; each becomes the selection and, in the open dialog, shows its page. NULL when
// it cannot be made (a folder also without any action: "Erzeugen Sie bitte zunächst eine
// Einwirkung").
EinwTreeEinwirkung *Einw_New_Einwirkung(void);
EinwTreeLastfall *Einw_New_Lastfall(void);
EinwTreeLastfallGruppe *Einw_New_Ordner(void);
EinwTreeImperfektion *Einw_New_Imperfektion(void);

// Deletes the selected object after its question (button 5, Delete key); with the page of
// "Lastfälle ohne Nachweis" shown every load case without action at once.
void Delete_Selected_Object(void);
// "aktuellen Lastfall löschen?": 1 when the user agrees.
int Ask_Delete_Lastfall(void);

// The handle of a button of the open dialog (0 when none is open), for tests.
int Einw_Dialog_Button(int code);
