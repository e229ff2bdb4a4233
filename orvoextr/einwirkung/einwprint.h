// The print of the load structure held in the actions editor (einwtree.h): a table of the names
// of the alternative load-case groups, then a stripe graphic of the print list that draws the
// tree of actions, load-case folders, load cases and imperfections, one symbol picture per
// object, and beside each object how it is superposed inside its container.
//
// Rows of the graphic: an action at x = 0, an object at depth d at x = 45 d with its text at
// x + 90; its connector is a vertical line at p = x - 20 (its parent's line) and a horizontal one
// from p to x at height 30; the line of its own children lies at x + 25. The vertical lines that
// continue past a row are kept on a stack of at most 29 entries (0 marks a level whose last child
// was reached).
#pragma once

#include <cstdio>

struct EinwTreeLastfallGruppe;

// Writes the group-name table and the stripe graphic into the open print list (a stream error
// is the caller's to see).
void Print_Belastungsstruktur(FILE *file);
// One folder at picture position x and, recursively, its sub-folders and load cases; last: it is
// its parent's last child.
void Print_Ordner_Stripe(FILE *file, EinwTreeLastfallGruppe *folder, int x, int last);
// How the objects of the folder are superposed ("additiv" for none). The text lives in one
// static buffer that the next call overwrites.
const char *Get_Ordner_Typ_Text(const EinwTreeLastfallGruppe *folder);
// Writes the print of the load structure into the component's print-list file "_EINW.PVL" and
// shows it in the print-list viewer. 1 when the list was written, else 0.
int Show_Belastungsstruktur(void);
