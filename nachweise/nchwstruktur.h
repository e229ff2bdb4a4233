// The sections "#COLORS" and "#STRUCTURE" of nachweis.def: a colour table and the folder tree in
// which the check types are offered, and the sheet "einen neuen Nachweis hinzufügen" that picks a
// check type from that tree and describes it. readCheckDefinitions (nchwtree.h) reads them.
#pragma once

#include "nachweise/nchwtree.h"

#include <string>
#include <vector>

enum { NCHW_FARBEN = 33 };

// One entry of the tree: a folder (id 0) or a check type (its NACHWEISTYP number).
struct NchwStrukturKnoten {
    int id;
    int expanded;            // children shown
    int style;               // 0x11000 bold, else 0x1000
    int labelColour, markColour, background, selectedBackground;
    char name[NCHW_NAME_LEN + 1];
    NchwStrukturKnoten *next, *firstChild, *parent;
};

// The root ("ROOT", expanded) of the tree last read; NULL before the first reading.
NchwStrukturKnoten *Nchw_Struktur_Root(void);
// Colour of the table entry 0..32 (colour index 0 for entries the file does not set, and
// outside the table).
int Nchw_Struktur_Farbe(int index);
// The selected entry of the tree (NULL: none).
NchwStrukturKnoten *Nchw_Struktur_Auswahl(void);
void Set_Nchw_Struktur_Auswahl(NchwStrukturKnoten *node);

// The description of a check type as the sheet shows it: captions ("BEZEICHNUNG:", ...) with a
// leading '#', the other lines as they are. The type's material, kind and combination are set to
// 63, 0 and 7 when they have no text of their own (as shown: "alle Materialien", nothing,
// "frei wählbar").
std::vector<std::string> Nchw_Typ_Beschreibung(NchwTypDef *typ);

// The sheet "einen neuen Nachweis hinzufügen" (589 x 385) with the tree and the description of the
// selected check type: the chosen check type on OK, NULL on cancel. Its position is remembered.
NchwTypDef *Select_Nachweistyp(void);
// While the sheet is open: its tree area and the row layout of the tree (for tests): rows of
// NCHW_BAUM_ZEILE pixels from NCHW_BAUM_KOPF below the area's top, in the order shown.
enum { NCHW_BAUM_KOPF = 28, NCHW_BAUM_ZEILE = 14 };
int Nchw_Typ_Baum_Area(void);
int Nchw_Typ_Auswahl_OK_Button(void);
