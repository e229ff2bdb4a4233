// Fastener names, the vocabulary of the user-defined ASSY and SPAX screws and the fastener
// sketches of the joint dialog.
//
// Texts are 8-bit. fastenerTypeName and the vocabulary give the program's DOS text (code page
// 850: ä 0x84, ü 0x81; shown through fromDosText); fastenerTypeNameBase gives Latin-1 for direct
// use in Qt widgets. Names are rebuilt into static buffers on every call; a text stays valid until
// the next call for a code that shares its buffer (14, 43, 44; 19, 34, 37, 40; 20, 35, 38, 41;
// 21, 36, 39, 42 share one each).
#pragma once

#include "Meba76qt/fastenertype.h"
#include "mutools/viewarea.h"

#include <cstdint>

// Individual name (familyFlag 0) or family name (any other flag): "Holzschraube" for 2..10,
// "Sondernagel" for the special nails, the connectors with their partner ("Ringdübel A1/B1").
// "nicht definiert" for codes outside -2..60.
const char *fastenerTypeName(int type, int familyFlag);
// The same in Latin-1 for -2..46; "nicht definiert" for the TOPIX codes and every other code.
const char *fastenerTypeNameBase(int type, int familyFlag);

// Vocabulary of the user-defined screws: constant text of the list position, null outside.
const char *assyHeadName(int kind);    // 0..10
const char *assyThreadName(int kind);  // 0..3
const char *assyTipName(int kind);     // 0..3
const char *spaxHeadName(int kind);    // 0..6
const char *spaxThreadName(int kind);  // 0..2
const char *spaxTipName(int kind);     // 0..2

// Choice lists of the user-defined screws ({colour word, text}; the diameters carry BLACK_CI,
// the others 0). Each getter builds its family's four lists on first use; count is optional.
void buildAssyChoiceLists(void);
void buildSpaxChoiceLists(void);
int assyChoiceListsBuilt(void);
int spaxChoiceListsBuilt(void);
PS_LIST_ITEM *assyHeadList(int *count);      // 11
PS_LIST_ITEM *assyThreadList(int *count);    // 4
PS_LIST_ITEM *assyTipList(int *count);       // 4
PS_LIST_ITEM *assyDiameterList(int *count);  // 10
PS_LIST_ITEM *spaxHeadList(int *count);      // 7
PS_LIST_ITEM *spaxThreadList(int *count);    // 3
PS_LIST_ITEM *spaxTipList(int *count);       // 3
PS_LIST_ITEM *spaxDiameterList(int *count);  // 12

// Head diameter (mm) of an ASSY screw of 3.0 or 3.5 mm (d within 0.1 of either): by head kind
// 0..10; -1.0 for heads not made in these sizes, -20.0 for another d (tested first), -10.0 for a
// head kind outside 0..10.
double assySmallHeadDiameter(int headKind, double d);

// Sketch file of a fastener type ("Nagel.bmp", ...), or null for a type without one.
const char *fastenerBitmapFile(int type);
// Draws the sketch into the box (x, y)-(x + 153, y + 100) of the view area; nothing for a type
// without a sketch.
void fastenerBitmap(int type, int area, int x, int y, int flags);

// A record of a value list: its text, a word not read here, and the value it stands for.
struct VALUE_LIST_RECORD {
    const char *text;
    int32_t reserved;
    int32_t value;
};

// Puts the texts of count records into the list buffer, adds the list as an always-active choice
// field (its change callback, when given, is called with the new index) and returns the value of the record at the selected index. -1 and nothing added for count above 99
// or below 1, a missing records array, list buffer or index variable, or a selected index outside
// 0..count-1.
int addValueListField(int area, int x, int y, const VALUE_LIST_RECORD *records,
                      PS_LIST_ITEM *listBuffer, int flags, int width, int count, int *selected,
                      VIEW_AREA_LIST_CALLBACK changed);
