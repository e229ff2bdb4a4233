// The support and joint result kinds of the design-check run: kind 3 the line supports node by
// node, kind 4 the point supports, kind 6 the joint spring lines node by node, kind 7 the joints
// at their result points. Each kind lists a row of twelve result components per point and load
// case (three displacements, three rotations, three support or spring forces, three moments),
// lets the engine extremize the rows over the checks, and writes for every point with output its
// bearing or spring data, its load-case table and per check the table of its extreme results
// into the check-result list.
//
// The four kinds are one family: the same functions with the differences of the family table.
// The writers work on the running kind (the kind whose mode entry runs, or the one a test
// selects with selectSupportKind) and on its run mode: plate and wall list three components per
// group, the folded plate all six.
//
// All state is process-wide and lives on the GUI thread; the writers are not reentrant.
#pragma once

#include "orvoextr/extrem/nwengine.h"

#include <cstdio>

struct APP_DetailPoint;
struct APP_DumpItem;
struct Extremierung;
struct Lastkollektiv;
struct Lastfall_Result_Row;
struct NachweisTypDescriptor;

// ---- Family table ---------------------------------------------------------------------------

struct SupportFamily {
    int kind;
    const char *pointsSection;    // "3DETAILPOINTS" ...
    int objectType;               // check object type read with the checks
    int rowValues;                // values per point row
    int coordinates;              // matching coordinates at the start of the row
    int firstCondition;           // point-row value of the first support condition
    int extraColumns;             // extra result columns per point
    char axes[3];                 // local axes of the components
    const char *forceName;        // "ap", "AP", "Ap"
    const char *momentName;       // "am", "AM", "Am"
    const char *forceUnit;        // units of the tables
    const char *momentUnit;
    const char *headingPlateWall; // heading of the bearing block
    const char *headingFolded;
};
// The family entry of kind 3, 4, 6 or 7; null for any other kind.
const SupportFamily *supportFamily(int kind);

// ---- Running kind and mode --------------------------------------------------------------------

// Makes kind (3, 4, 6, 7) and run mode (0 plate, 1 wall, 2 folded plate) the writers' kind and
// mode; the layout and heading memory of that kind are forgotten. Any other kind: nothing.
void selectSupportKind(int kind, int mode);
int supportRunningKind();
int supportRunningMode();

// The components a mode lists, the same for every kind: the displacement group then the force
// group (three each in plate and wall mode, six in folded-plate mode). Count through *n.
const int *supportColumnSet(int mode, int *n);
// Place of component i among the listed columns of its group in a column set of count
// components (the displacement half, then the force half); -1 when not listed.
int columnPlace(const int *set, int count, int i);
// The name of component i (0..11) of the kind as the tables write it; "" outside.
const char *supportComponentName(int kind, int i);

// ---- Table layout of a point ----------------------------------------------------------------

struct SupportTableLayout {
    int point = -1;            // the point it was built for; -1 none
    int flags = 0;             // 1 displacement group, 2 force group, 4 source-label column
    int collectiveMode = 0;    // setting 10
    int leftWidth = 10;        // the "Typ" column
    int rightEdge = 10;
    int firstLabelWidth = 0;
    int continuationLabelWidth = 0;
};
// The layout of the running kind for point (rebuilt when the point differs from the layout's).
const SupportTableLayout &supportLayoutForPoint(int point);

// Whether an extreme row of component i passes the column set of the mode and the point's
// support conditions (layout of the point); an index above 11 always passes.
bool supportComponentPasses(int point, int i);

// The label switch of the run (points ask for source labels); the run sets it per block walk.
void setSupportLabelSwitch(int on);

// ---- Writers (the kind's output operations and check item) -------------------------------------

// Slot 1: the "Lagerangaben" / "Federangaben" block of the point.
void supportBearingBlock(int point);
// Slot 2: the load-case table of the point; 1 when written.
int supportLoadCaseTable(int point);
// Slot 5: the head of the point's check table (check-start call of the engine).
void supportCheckTableHeader(int point, NachweisData *data, Nachweis *check, void *user,
                             int source);
// Slot 3: the extremes of the load combinations of a check at the point (check end).
void supportCombinationExtremes(int point, const Result_MinMax *extremes, Nachweis *check,
                                ExtrInfo *sources);
// One extreme row of component i (side 0 min, 1 max) of the row of twelve values; heading text
// written once before it when given and not empty. Nothing without layout flags or when the
// component filter rejects i.
void supportExtremeRow(FILE *file, int point, int i, int side, const double *row,
                       const char *heading, const ExtrInfo_Entry *source);
// The check item's routines: an extremization row and a load-collective row at the point;
// both answer 0 (the kinds check nothing).
int supportExtremizationRow(NachweisData *data, int point, int component, int side,
                            double *row, double *checkValues, void *extremization,
                            ExtrInfo_Entry *source);
int supportCollectiveRow(NachweisData *data, int point, double *row, double *checkValues,
                         void *collective, ExtrInfo_Entry *source);

// The tab positions of a table after its "1 1 -1 -1" line: positions (at most 4) and count, the
// width flag (1 or 2). check: the check table (start 9, limit 106, label column to 131), else
// the load-case table (start 5, limit 107, name column of 20).
struct SupportTabStops {
    double position[4];
    int count;
    int widthFlag;
};
SupportTabStops supportTabStops(bool check, int flags, int displacementWidth, int forceWidth);
// The general form: the edge of the first column, the start x of the groups, the width limit,
// and the edge of the label column; a negative edge stands for a name column of 20 characters
// after the groups. The rules are written half a character right of the first edge and one
// right of the group edges, in the blanks between the columns.
SupportTabStops tableTabStops(double first, double start, double limit, int flags,
                              int displacementWidth, int forceWidth, double labelEdge);

// ---- Hooks and readers of the kind run ----------------------------------------------------------

// Point label "Lagerlinie %d bei s = %.2f m" (kind 4: "Punkt %d bei X = ..., Y = ..., Z = ..."
// with the mode's two-coordinate forms) into text.
void supportPointLabel(char *text, int size, int point, int output, int key, const float *row);
// The engine's point message: message 6998 with severity 1; 1.
int supportPointMessage(int key, const float *row, int flags, int check, const char *kind,
                        int object);
// Result mapping of the stores (dump kind, check type) -> the {block, index} pairs; 1 with a
// list, 0 without.
int supportResultMapping(int dumpKind, int checkType, int *count, const APP_DumpItem **items);
// The check-type descriptor of the running kind for check type t (the checks' factory lookup).
const NachweisTypDescriptor *supportCheckTypeDescriptor(int checkType);
// Whether the descriptor is variant B (load cases and load collectives) of the running kind.
bool supportDescriptorIsVariantB(const NachweisTypDescriptor *descriptor);
// Row readers of the component-access tables: the block's rows of a load case (load-collective)
// and the load-case row getter of the load-case table.
int supportResultRow(int number, int id, void *user, Result_Values *out);
int supportLoadCaseRow(int number, int position, int point, int zero, Lastfall_Result_Row *out);
// The readers of the running kind's two result sources in the forms of the component-access
// tables: the rows of all points of the block, or of one point, of a load case (load
// collective; a stored collective is read only from a second source of its own, else 0).
int kindLoadCaseRows(int number, int id, void *user, Result_Values *out);
int kindCollectiveRows(int number, int id, void *user, Result_Values *out);
int kindLoadCaseValues(int number, int id, int point, void *user, Result_Values *out);
int kindCollectiveValues(int number, int id, int point, void *user, Result_Values *out);
// The same for the joint kind's check-type descriptors.
int jointLoadCaseRows(int number, int id, void *user, Result_Values *out);
int jointCollectiveRows(int number, int id, void *user, Result_Values *out);
int jointLoadCaseValues(int number, int id, int point, void *user, Result_Values *out);
int jointCollectiveValues(int number, int id, int point, void *user, Result_Values *out);
// The joint kind's default check item: the support kinds' item.
Point_Callback_Table *jointDefaultItem();
// The component-access tables of variant A (load cases) and B (also stored load collectives,
// read only from a second source of their own) over the kind's two result sources.
void fillComponentTables(GetResult_Table *variantA, GetResult_Table *variantB);

// The default detail-point record (settings 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 2, 1).
const APP_DetailPoint &supportDefaultPoint();
// The default check item of the kinds (no result values; the table routines above and an
// extremum tracker that answers 0); kind 7 takes it for every check type without a joint item.
Point_Callback_Table *supportDefaultItem();
// The check's alternatives: its load collectives, extremizations and load-collective groups.
int checkAlternatives(const Nachweis *check);

// The run of the running kind.
void runSupportKind();

// Test support: every kind's state back to its start (no running kind).
void resetSupportKinds();
