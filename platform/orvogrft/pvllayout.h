// Print-list layout services of liborvogrft: records that place the tables of a print list.
//
// The callers write their tables ("#SHOWTABLE" ... "#END_OF_TEXT") into an open print-list file
// themselves; these calls add the layout records between them. Each record is a keyword line and
// one line of values (numbers in the "C" notation), and the print-list viewer honours them:
//
//   #SETFLAGS\n %d\n\n                    PVL_setFlags: layout flags of what follows
//   #RESERVESPACE\n %.6g\n                PVL_reserveSpaceCM: keep that many cm on one page
//   #SETYPOSCM\n %d %.6g\n                PVL_setYPositionCM: mode 1 moves the write position by
//                                         cm; mode 4 goes below the lowest of the tables written
//                                         side by side
//   #STOREYPOS\n %d\n / #RESTOREYPOS\n %d\n   remember / return to the y position of a slot
//   #SETMARGINSCM\n %d %.6g %.6g\n        PVL_setMarginsCM: flags, left and right margin in cm
//   #RESETMAXMARGIN\n                     PVL_resetMaxMargin: ends a run of side-by-side tables
//   #PUSHMARGINS\n / #POPMARGINS\n %d\n    keep the margins on a stack / take them back (flags)
//   #SETLAYOUT\n %d\n                     PVL_setLayout: layout number of what follows
//   #CONVFLAGS\n %d\n                     PVL_setConvertionFlags: text conversion of the viewer
//   #BOOKMARK\n %d\n %s\n                 PVL_setBookmark: an entry of the contents (kind 16
//                                         opens a folder, 17 closes one, 0 a plain entry)
//
// Two tables side by side: PVL_storeYPosition(f, 4), left table, PVL_restoreYPosition(f, 4),
// PVL_setMarginsCM(f, 65537, 9.5, 0), right table; then PVL_setMarginsCM(f, 1, 0, 0) and
// PVL_resetMaxMargin(f). A null file writes nothing.
#pragma once

#include <cstdio>

// The picture factor of graphics blocks that give their size on the kind line: a kind number above
// 3 is a size number, the picture's paper area in cm² times this factor (the frame then only gives
// the aspect ratio and the axis directions). The writers of such blocks and the viewer share it.
constexpr int PVL_PICTURE_FACTOR = 1710;

void PVL_setFlags(FILE *fp, int flags);
void PVL_reserveSpaceCM(FILE *fp, double cm);
void PVL_setYPositionCM(FILE *fp, int mode, double cm);
void PVL_storeYPosition(FILE *fp, int slot);
void PVL_restoreYPosition(FILE *fp, int slot);
void PVL_setMarginsCM(FILE *fp, int flags, double left, double right);
void PVL_resetMaxMargin(FILE *fp);
void PVL_pushMargins(FILE *fp);
void PVL_popMargins(FILE *fp, int flags);
void PVL_setLayout(FILE *fp, int layout);
void PVL_setConvertionFlags(FILE *fp, int flags);
// A null text is written as the empty text.
void PVL_setBookmark(FILE *fp, int kind, const char *text);

// The number of characters a print-list text shows: the markup (byte 0xCE with its code byte,
// and an embedded command 0xCE '{' ... '}' as a whole) is not counted. A column of width w is
// padded with strlen(text) + w - MT_String_Length(text) blanks. 0 for a null text.
int MT_String_Length(const char *text);
