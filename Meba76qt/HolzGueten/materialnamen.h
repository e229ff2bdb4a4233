// Names, texts and choice lists of the timber and board materials.
//
// The family names, grade names and combined material texts of the print lists and dialogs, the
// grade choice lists of the dialogs, the composite connection list of the joint dialog and the
// compact connection codes. The tables are built once per process by ensureMaterialTables (every
// operation here runs it first) and never freed. Texts are 8-bit in code page 850 and returned in
// static buffers owned by each operation, valid until its next call.
#pragma once

#include "Meba76qt/HolzGueten/holzguete.h"
#include "platform/orvowin/stringlist.h"

#include <cstdint>

// Builds, in this order, the ASSY and SPAX choice lists, the Steico product tables and the name
// tables of this module, each unless it has been built before.
void ensureMaterialTables(void);
// Builds the name tables and sets the built flag.
void materialNamesInit(void);

// The 25 entries {colour, name}: the family names of the codes 0..21, then " 1", " 2", " 3".
extern PS_LIST_ITEM materialNameTable[25];

// Grade name of a material ("C24", "OSB 3", "SJ LVL,HB 90/300"). A grade outside the type's list
// gives the family name ("Nadelholz"); types without grade names give "nicht definiertes
// Material".
const char *materialGradeName(int type, int grade);
// Material text of the print lists: family word and grade name ("Nadelvollholz C24"); a negative
// grade, or one outside the list, gives the family part alone.
const char *materialGradeText(int type, int grade);
// materialGradeText for a catalogue material. For the user-defined types (-999, 14) or the grade
// -999: null without a record name, else the record's name without trailing blanks followed by
// " (benutzerdefiniert)" (a long name is shortened so that the whole text fits).
const char *materialUserText(int type, int grade, const char *recordName);

// Choice list of a grade selector (a material type, or -1..-5 for the family and direction
// lists); every entry's colour word is set to colour. Null for selectors without a list.
PS_LIST_ITEM *materialGradeList(int selector, int *width, int *count, int colour);

// A material choice record: colour word, name and the material code it stands for.
struct MATERIAL_LIST_RECORD {
    int32_t color;
    const char *name;
    int32_t code;
};

// The board families OSB, Gipskarton, Sperrholz, Spanplatte, Faserplatte, Fermacell and
// "Pollm. Fichte GLVL"; width 11, count 7.
MATERIAL_LIST_RECORD *boardFamilyList(int *width, int *count, int colour);
// The families 4..11, "Aluminiumblech" and "Baubuche GL75" with fresh name copies on each call;
// width 11, count 10.
MATERIAL_LIST_RECORD *plateMaterialList(int *width, int *count, int colour);

// Composite connection kinds 0..19 offered by the flag groups 0x20 (0), 0x10 (1),
// 0x01 (2..10), 0x02 (15, 16), 0x04 (11..14), 0x08 (17..19), appended in this group order: the
// kinds go to codes (at least 20 ints, may be null), their texts to the list; count receives
// the number appended.
PS_LIST_ITEM *compositeConnectionList(int flags, int colour, int *count, int *codes);
// Compact connection code -2..42 of the kind at codes[listIndex] (listIndex 0..19) with its two
// sub-choices; -1 when the combination has none.
int encodeConnectionCode(int listIndex, int a, int b, const int *codes);
// Connection kind of a compact code, with its sub-choices for the codes 2..10, 16..24 and
// 34..42; -1 outside -2..42.
int decodeConnectionCode(int code, int *a, int *b);

// The three sets of 50 text buffers of 50 bytes that the fastener catalogue lists fill; null
// outside set 0..2, index 0..49.
enum { MATERIAL_TEXT_BUFFER_SIZE = 50 };
char *materialCatalogueTextBuffer(int set, int index);
