// The record callbacks and the print-list tables of the area points (detail kind 1): the readers
// through which the check descriptors get a point's load-case values, the point label, message,
// node-data and result-mapping callbacks of the kind run, the component filters of the run
// modes, and the writers of the two per-point tables of the check list: the load-case table
// "Lastfallergebnisse" and the rows of the table "Ergebnisse der Lastkombinationen".
//
// The tables come in three variants, one per run mode: plate, in-plane (wall) and folded plate.
// A mode entry of the kind installs the plate or the wall callbacks (setAreaTableCallbacks) for
// the time of its run; without them the folded-plate tables apply.
//
// All output is print-list text: "#SHOWTABLE" blocks, tab stops in millimetres and the markup
// byte 0xCE followed by a backslash (subscript), a slash (superscript), r (reset), b (bold), an
// underscore (underline) or "{U" with two positions and "}" (an underline between them).
#pragma once

#include "orvoextr/extrem/nwdump.h"
#include "orvoextr/extrem/nwengine.h"

#include <cstdio>

struct APP_DetailPoint;
struct Lastfall_Result_Row;

// Number of result components of an area point and of them the ones with a name.
const int AREA_COMPONENTS = 18;
const int AREA_NAMED_COMPONENTS = 16;

// The print-list name of area component 0..15 ("u\316\\x\316r", ..., "q\316\\1\316r"); null
// for any other index. The table of all 16 names (for the source labels of the library).
const char *areaComponentName(int component);
const char *const *areaComponentNames();

// ---- Table format of a point ---------------------------------------------------------------------

struct AreaTableFormat;
// Header of the extreme-value table (file, ignored word, format) and one of its rows (file,
// format, component, max flag, values of the row, source entry of the extreme or null). 1 when
// written, 0 without file or format.
typedef int (*AreaExtremeHeaderWriter)(FILE *file, int ignored, const AreaTableFormat *format);
typedef int (*AreaExtremeRowWriter)(FILE *file, const AreaTableFormat *format, int component,
                                    int maxFlag, const double *values,
                                    const ExtrInfo_Entry *source);

enum {
    AREA_TABLE_DISPLACEMENTS = 1,  // the displacement columns
    AREA_TABLE_FORCES = 2,         // the internal-force columns
    AREA_TABLE_LABELS = 4,         // the label column (designation, source of the extreme)
};

// How a point's tables look. The load-case table uses point and flags only.
struct AreaTableFormat {
    int point = -1;            // the point the record was filled for (-1: none)
    int flags = 0;             // AREA_TABLE_* bits; 0 writes no table
    double leftWidth = 10.0;   // width of the "Typ" column
    double tableWidth = 10.0;  // right edge of the table
    AreaExtremeHeaderWriter header = nullptr;
    AreaExtremeRowWriter row = nullptr;
    double labelStart = 0.0;   // the source-label column of the extended table
    double labelWidth = 0.0;
    int tableMode = 0;         // 1 tables for every result, 2 only for a single result, else none
};

// Layout callback of a run mode: sets flags, widths and writers from the point's settings.
typedef void (*AreaTableLayout)(int point, const APP_DetailPoint *settings,
                                AreaTableFormat *format);

// The four callbacks a mode entry installs. Null members are the folded-plate defaults.
struct AreaTableCallbacks {
    int (*filter)(int component) = nullptr;
    int (*loadCaseHeader)(FILE *file, void *format) = nullptr;  // format: AreaTableFormat
    int (*loadCaseRow)(FILE *file, void *format, int number, const char *label,
                       const Lastfall_Result_Row *row) = nullptr;
    AreaTableLayout layout = nullptr;
};
// The callbacks of run mode 0 (plate), 1 (in-plane); any other mode gives the empty set.
AreaTableCallbacks areaTableCallbacksOfMode(int mode);
// Installs the set (null: the empty set) and forgets the cached format of the last point.
void setAreaTableCallbacks(const AreaTableCallbacks *callbacks);
const AreaTableCallbacks &areaTableCallbacks();
// The same by run mode: 0 plate, 1 in-plane, any other the folded-plate defaults.
void setAreaTableVariant(int mode);

// Fills the format of the point's check tables from its detail-point settings 6 to 10 (6 the
// tables at all; 7 displacements, 8 forces; 9 the extended table with the source labels when
// the run has points with extended output; 10 the table mode), then lets the installed layout
// callback adapt it. No action when the record already belongs to the point.
void readAreaTableFormat(int point, AreaTableFormat *format);

// ---- Component filters and layouts -----------------------------------------------------------------

// 1 when the component is shown in the mode (and for any index above 15), else 0.
int areaPlateFilter(int component);   // 2, 3, 4, 9..15
int areaWallFilter(int component);    // 0, 1, 5, 6, 7, 8
// The installed filter's answer; 1 without one (folded plate: all components).
int areaComponentShown(int component);

void areaPlateLayout(int point, const APP_DetailPoint *settings, AreaTableFormat *format);
void areaWallLayout(int point, const APP_DetailPoint *settings, AreaTableFormat *format);

// ---- Load-case table -----------------------------------------------------------------------------------

// Header and row of the table "Lastfallergebnisse" in the three variants; the user word is an
// AreaTableFormat (its flags). The row writes the number, the values of the variant's columns
// and, with the label flag, the load case's name. 1 when written; 0 without file or format.
int areaPlateLoadCaseHeader(FILE *file, void *format);
int areaWallLoadCaseHeader(FILE *file, void *format);
int areaFoldedLoadCaseHeader(FILE *file, void *format);
int areaPlateLoadCaseRow(FILE *file, void *format, int number, const char *label,
                         const Lastfall_Result_Row *row);
int areaWallLoadCaseRow(FILE *file, void *format, int number, const char *label,
                        const Lastfall_Result_Row *row);
int areaFoldedLoadCaseRow(FILE *file, void *format, int number, const char *label,
                          const Lastfall_Result_Row *row);
// The installed header and row writers, the folded ones without.
int areaLoadCaseHeader(FILE *file, void *format);
int areaLoadCaseRow(FILE *file, void *format, int number, const char *label,
                    const Lastfall_Result_Row *row);

// The table "Lastfallergebnisse" of the point from the kind's first result source with the
// column groups of columnFlags (AREA_TABLE_* bits), grouped by action, through the installed
// writers. 1 when written; 0 without file, flags or load cases.
int writeAreaLoadCaseTable(FILE *file, int point, int columnFlags);

// ---- Extreme-value table ---------------------------------------------------------------------------

int areaFoldedExtremeHeader(FILE *file, int ignored, const AreaTableFormat *format);
int areaFolded2ExtremeHeader(FILE *file, int ignored, const AreaTableFormat *format);
int areaPlateExtremeHeader(FILE *file, int ignored, const AreaTableFormat *format);
int areaWallExtremeHeader(FILE *file, int ignored, const AreaTableFormat *format);
int areaFoldedExtremeRow(FILE *file, const AreaTableFormat *format, int component, int maxFlag,
                         const double *values, const ExtrInfo_Entry *source);
int areaFolded2ExtremeRow(FILE *file, const AreaTableFormat *format, int component, int maxFlag,
                          const double *values, const ExtrInfo_Entry *source);
int areaPlateExtremeRow(FILE *file, const AreaTableFormat *format, int component, int maxFlag,
                        const double *values, const ExtrInfo_Entry *source);
int areaWallExtremeRow(FILE *file, const AreaTableFormat *format, int component, int maxFlag,
                       const double *values, const ExtrInfo_Entry *source);

// The header of the point's extreme-value table (its format's header writer). 1 when written.
int writeAreaExtremeTableHeader(FILE *file, int point);
// One extreme-value row of the point into the open detail file (NWDP.TMP) with the point's
// format: nothing when its flags are 0, when the component's block is off (0..5 displacements,
// 6..14 forces, 15 forces and only its maximum), or when the mode hides the component; a
// non-empty heading goes first as its own bold line. 1 when a row was written, else 0.
int writeAreaExtremeRow(int point, int component, int maxFlag, const double *values,
                        const char *heading, const ExtrInfo_Entry *source);

// ---- Record callbacks of the kind run --------------------------------------------------------------

// The component-access readers: all 18 components of the current block's points (row readers)
// or of one point (value readers) for a load case of result source 1 or a load collective of
// result source 2, found by the object's number. 1 / 0.
int areaLoadCaseRows(int number, int id, void *user, Result_Values *out);
int areaCollectiveRows(int number, int id, void *user, Result_Values *out);
int areaLoadCaseValues(int number, int id, int point, void *user, Result_Values *out);
int areaCollectiveValues(int number, int id, int point, void *user, Result_Values *out);

// "Position %d, Knoten %d bei x = %.2f m, y = %.2f m" (position, point + first point of the
// block + 1, x, y) into text (size bytes with the terminator); the library's label slot.
void areaPointLabel(char *text, int size, int point, int output, int position,
                    const float *xy);
// Writes "%d %s %d %d %.2f %.2f %d" (a, text, b, point, x, y, (flags >> 24) & 15) as check
// message 6997 with severity 1. 1.
int areaPointMessage(int point, const float *xy, int flags, int a, const char *text, int b);
// The point's three parameter records: the empty static records (the run opens no parameter
// file). 0.
int areaNodeData(int point, void **r1, void **r2, void **r3);
// The result mapping of kind 1: for the hook kind (6 load collectives; 7, 14, 15 min/max
// results; 8 point summaries) and the check type the {block, index} pairs of the stored values.
// 1 with count and map; 0 for another hook kind.
int areaResultMapping(int hookKind, int checkType, int *count, const APP_DumpItem **map);
