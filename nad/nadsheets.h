// Annex sheets of the procedural part: the selection sheet "Nationale Anwendungsdokumente", the
// warning sheet "Warnung" for an annex that was not found, the display options sheet
// "Darstellungsoptionen", and the flag pictures of the annexes from DATA/NAD/EuroFlags.bmp.
#pragma once

// Picture buttons and pictures of DATA/NAD/Buttons.bmp: each button has its inactive face at
// column 0 and its active face at column NAD_BUTTON_WIDTH, from its row down.
enum {
  NAD_BUTTON_WIDTH = 100,
  NAD_BUTTON_TALL = 46,        // the three-line buttons
  NAD_BUTTON_LOW = 24,         // "abbrechen", "ok"
  NAD_ROW_EDIT = 0,            // "Anwendungs-" "dokumente" "bearbeiten"
  NAD_ROW_CHOOSE = 46,         // "Anwendungs-" "dokument" "auswählen"
  NAD_ROW_CANCEL = 92,         // "abbrechen"
  NAD_ROW_OK = 116,            // "ok"
  NAD_ROW_SELECT_PICTURE = 140, // the picture beside "Auswahl:" (32 x 32)
  NAD_BUTTONS_HEIGHT = 172
};

// The flag strip: flag k in the rows 19k .. 19k + 18, columns 0 .. 25.
enum { NAD_FLAG_WIDTH = 26, NAD_FLAG_HEIGHT = 19, NAD_FLAG_COUNT = 20 };

// Draws the current annex's flag with its top-left corner at (x, y); nothing when DATA is unset.
void drawNadFlag(int x, int y);
// Draws flag `flag` into the rectangle (numbers above 19 show the strip's row 323).
void drawFlagByNumber(int x1, int y1, int x2, int y2, int mode, int flag);

// The modal selection sheet: the user's choice becomes the current annex and is loaded. Cancel
// restores the annex current at entry and loads it again. 1 after OK, 0 after cancel.
int nadSelectionSheet(void);

// The display options sheet: all rules, or the display optimised for one application. 1 after
// OK, 0 after cancel.
int nadDisplayOptionsSheet(void);

// "Anwendungsdokumente bearbeiten", in this program: the pages of the current annex (EC0
// factors of buildings and bridges, EC2, EC3, EC5, EC6, EC9), one at a time by radio button, on a
// working copy. OK writes a user annex over its file; a shipped
// annex is never changed: its edited copy becomes the next user annex, named
// "<annex> (bearbeitet)". 1 when an annex file was written, 0 after cancel or a failed write
// (with its message).
int annexDocumentsSheet(void);
// The radio button of page k of the open annex documents sheet (0 EC0, 1 EC2, 2 EC3, 3 EC5,
// 4 EC6, 5 EC9); -1 for another k.
int annexDocumentPageButton(int page);

// A name shortened from its end, with "..." appended, until it is at most width pixels wide in
// the font (8-bit texts).
void shortenToWidth(const char *name, int width, int font, char *out, int size);
