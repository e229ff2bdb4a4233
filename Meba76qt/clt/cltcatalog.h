// The CLT product catalogue: 24 product lines of outside makers with 507 layup types, filled
// once per process on first use, and its access layer.
//
// The fill writes every line's stored data (names, layers, product values) and completes each
// type: material values of every layer with the line's layer rule, thickness sums, in-plane shear
// stiffness, the line's derived product values, centroids, static moments and shear correction
// factors. The layer values come from the material tables of the national annex active at the
// first lookup and are not refreshed when the annex changes. Every lookup fills the catalogue
// first; afterwards the records are read only and stay valid until the process ends.
//
// Texts are 8-bit (code page 850) in static buffers owned by each operation, valid until its
// next call. Indices are unsigned: a negative index counts as out of range.
#pragma once

#include "Meba76qt/clt/kolpaufbau.h"
#include "platform/orvowin/stringlist.h"

#include <cstdint>

// ---- Fill ------------------------------------------------------------------------------------

extern int32_t cltCatalogueFilled;  // 1 once the fill has completed
extern int32_t cltNameListsBuilt;   // 1 once the name lists are built
// Display names of the product lines ("Derix X-LAM"), heap copies; built by cltProductLineNames.
extern PS_LIST_ITEM cltLineNameList[KOLP_HERSTELLER_ANZAHL];
// Type names of every product line in type order, heap copies; built by cltProductLineNames.
extern PS_LIST_ITEM cltTypeNameLists[KOLP_HERSTELLER_ANZAHL][KOLP_MAX_TYPEN];

// Fills all 24 product lines in index order and sets cltCatalogueFilled. Callers test the flag
// first (ensureCltProductCatalogue does).
void fillCltProductCatalogue(void);
void ensureCltProductCatalogue(void);
// Fills the catalogue when needed, then builds cltLineNameList and cltTypeNameLists and sets
// cltNameListsBuilt.
void cltProductLineNames(void);

// The fills of the product lines 1 to 23, in index order; line 0 is filled by
// fillCltProductCatalogue itself. Each writes its line record and completes its types.
void fillCltLineDerixXLam(void);            // 1
void fillCltLineMerkleXLam(void);           // 2
void fillCltLineDeckerBsp(void);            // 3
void fillCltLineBinderholzBbs125(void);     // 4
void fillCltLineBinderholzBbsXl(void);      // 5
void fillCltLineKlhDl(void);                // 6
void fillCltLineKlhDq(void);                // 7
void fillCltLineBestWood(void);             // 8
void fillCltLineLeno2(void);                // 9
void fillCltLineStoraEnsoTypC(void);        // 10
void fillCltLineStoraEnsoTypL(void);        // 11
void fillCltLineMmCrosslam(void);           // 12
void fillCltLineHasslacherCl26Gross(void);  // 13
void fillCltLineHasslacherCl26Std(void);    // 14
void fillCltLineHasslacherCl36Gross(void);  // 15
void fillCltLineHasslacherCl36Std(void);    // 16
void fillCltLinePfeifer(void);              // 17
void fillCltLineZiegler(void);              // 18
void fillCltLineTheurlWand(void);           // 19
void fillCltLineTheurlDecke(void);          // 20
void fillCltLineDerixXLamL(void);           // 21
void fillCltLineBinderholzBbs2_125(void);   // 22
void fillCltLineBinderholzBbs2Xl(void);     // 23

// 1 when the layup is a catalogue type or a copy of one: its product-line and type index name
// a catalogue type of the same name. The product-line rules of the checks apply to such layups
// only; the wall's own layup is none.
int cltIsCatalogueLayup(const KOLP_AUFBAU *a);

// ---- Lookups ---------------------------------------------------------------------------------

// The line's record name; "nicht definierter Hersteller" for an index outside 0..23.
const char *cltProductName(int line);
// The type's name; "nicht definierter Typ" for a line outside 0..23 or a type outside the line.
const char *cltTypeName(int line, int type);
// The type's record; null for a line outside 0..23 or a type outside 0..anz_typen-1.
const KOLP_AUFBAU *cltTypeRecord(int line, int type);
// The line's record; null for an index outside 0..23.
const KOLP_HERSTELLER *cltProductLineRecord(int line);
// The line's type count; 0 for an index outside 0..23.
int cltProductLineTypeCount(int line);
// dicke_min and dicke_max of the line; -1.0 for an index outside 0..23.
double cltProductLineRangeLower(int line);
double cltProductLineRangeUpper(int line);
// Length in characters of the longest line name.
int cltLongestProductNameLength(void);

// 1 when the layup has fewer than two layers or every layer has the material (and grade) of
// layer 0; else 0.
int cltLayersUniformGrade(const KOLP_AUFBAU *a);
int cltLayersUniformMaterial(const KOLP_AUFBAU *a);

// ---- Layup texts -----------------------------------------------------------------------------

// Print-list markup: bold on and off.
#define CLT_BOLD_ON "\xce" "b"
#define CLT_BOLD_OFF "\xce" "r"

// Layer thicknesses joined by dashes ("30.0-20.0-30.0"), followed when materialFlag is 1 by the
// material: " Nadelvollholz C24" for one grade, else a line break, the text of layer 0 and "-"
// and the grade name (one material) or the text (mixed materials) of every further layer.
// cltLayupText sets the thicknesses of the layers of orientation key in bold. A null layup
// gives "nicht definierter Typ".
const char *cltLayupText(const KOLP_AUFBAU *a, int key, int materialFlag);
const char *cltLayupTextPlain(const KOLP_AUFBAU *a, int ignored, int materialFlag);
// "<material>, <t> mm, x-Richtung" in bold for a layer of orientation key, else
// "<material>, <t> mm, y-Richtung"; "nicht definierter Typ" for a null layup or a layer index
// outside 0..n-1.
const char *cltLayerText(const KOLP_AUFBAU *a, int key, int layer);

// ---- Choice lists ----------------------------------------------------------------------------

// One entry of the product-line choice list: state word, display name, line index.
struct CLT_LINE_CHOICE {
    int32_t color;
    const char *text;
    int32_t index;
};

// The 24 product lines with every state word set to state; width 18, count 24.
CLT_LINE_CHOICE *cltProductLineChoiceList(int *width, int *count, int state);
// cltLineNameList with every state word set to state; width 18, count 24.
PS_LIST_ITEM *cltProductLineNameList(int *width, int *count, int state);
// The type names of a line with every state word set to state; width 13, count = the line's type
// count. For an index outside 0..23: count 0 and null.
PS_LIST_ITEM *cltTypeChoiceList(int line, int *width, int *count, int state);
