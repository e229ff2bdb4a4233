// The beam points of the design-check run (detail kind 2, "Stab"): the kind run, the static
// output operations (output mask, load-case table, extremes of the load combinations, start of a
// check's extremization output, component names), the per-point rows of load collectives and
// extremizations that the member and joint point routines write, and the hooks the engine asks
// while it evaluates the member checks.
//
// Result components (12 per point and load case): the node's displacements u_x, u_y, u_z (mm)
// and rotations v_x, v_y, v_z (per mille) in the wall's axes, as the beam diagrams and the
// area points' tables name them, and the beam's N, V_y, V_z (kN), M_t, M_y, M_z (kNm). The run
// modes list: plate 2, 3, 4 and 8, 9, 10; in-plane 0, 1, 5 and 6, 7, 11 (the first in-plane
// entry 0, 2, 4 and 6, 8, 10); folded plate all twelve.
//
// The settings of a point are cached for the last point asked; the caches start afresh at every
// kind run. All state is process-wide and lives on the GUI thread.
#pragma once

#include "orvoextr/extrem/nwengine.h"

#include <cstdio>

struct APP_DumpItem;
struct NachweisTypDescriptor;

// Run mode of the member writers: 0 plate, 1 in-plane (second entry), 2 folded plate, 3 the
// first in-plane entry. Also forgets every cache of the kind.
void selectMemberMode(int mode);
int memberRunningMode();
// The components of the mode (displacement group, then force group); count through *n.
const int *memberColumnSet(int mode, int *n);

// ---- Output operations ----------------------------------------------------------------------

// Slot 0: 0 when setting 11 is off, else 1 + 2 (setting 12) + 4 (setting 13).
int memberOutputMask(int point);
// Slot 2: the load-case table of the point.
void memberLoadCaseTable(int point);
// Slot 3: the extremes of the load combinations of a check at the point.
void memberExtremizationTable(int point, const Result_MinMax *extremes, Nachweis *check,
                              ExtrInfo *sources);
// Slot 5: forgets the last heading pair and the header of the point, prepares its flags.
void memberBeginExtremization(int point, NachweisData *data, Nachweis *check, void *user,
                              int source);
// Slot 9: the name of component i (0..11), null above.
const char *memberComponentName(int i, int side, Extremierung *extremization);

// The extremization flags of a point: 1 displacements, 2 forces, 4 source labels; the table
// width and the start of the source column.
struct MemberExtremizationFlags {
    int flags = 0;
    double tableWidth = 9.0;
    double sourceStart = 0.0;
};
MemberExtremizationFlags memberExtremizationFlags(int point);
// The same without the source-label part (not cached).
MemberExtremizationFlags memberGroupFlags(int point);

// ---- Rows of the point routines ------------------------------------------------------------------

// An extreme row of component i (side 0 min, 1 max); a heading text written before it when given
// and not empty. Nothing when the point's flags lack the component's group or the mode does not
// list it. An index above 11 writes the row under "   ----  " (the form of a load collective's
// row). The header of the rows comes first, once per point and check.
void memberExtremizationRow(int point, int i, int side, const double *row, const char *heading,
                            const ExtrInfo_Entry *labels);
// A load collective's row, with its heading when collective or point changed.
void memberCollectiveRow(int point, const double *row, const Lastkollektiv *collective,
                         const ExtrInfo_Entry *labels);
// The table-only point routines of check types without a point check of this kind: both write
// their row and answer 0.
int memberTableExtremization(NachweisData *data, int point, int component, int side,
                             double *row, double *checkValues, void *extremization,
                             ExtrInfo_Entry *source);
int memberTableCollective(NachweisData *data, int point, double *row, double *checkValues,
                          void *collective, ExtrInfo_Entry *source);
// The readers of the member kind's check-type descriptors (those of the running kind's sources).
int memberLoadCaseRows(int number, int id, void *user, Result_Values *out);
int memberCollectiveRows(int number, int id, void *user, Result_Values *out);
int memberLoadCaseValues(int number, int id, int point, void *user, Result_Values *out);
int memberCollectiveValues(int number, int id, int point, void *user, Result_Values *out);
// The member default item: no result values, the two table-only routines, a tracker that
// answers 0.
Point_Callback_Table *memberDefaultItem();

// ---- Hooks ---------------------------------------------------------------------------------------

// The factor of a check type: 22 1.25; 23, 24 2.0; 25 2.5; 121, 125, 221, 225 1.3; the
// library's own value for the types it knows (1, 2, 3, 9, 31-35, 39, 41-45, 49, 51, 52, 61-64,
// 69, 91-94, 99); 1.0 for every other type.
double memberTypeFactor(int checkType, double libraryValue);
// The factor of the running check (set by memberFactorHook), 1.0 outside a check.
double memberCheckFactor();
// Word 0 of the kind's result hooks: sets the running check's factor and passes on to the hook
// it replaced.
int memberFactorHook(NachweisData *data, Nachweis *check, void *user, int source);
// Result mapping of the stores (dump kind, check type) -> {block, index} pairs; the count also
// for types without a list. 1 with a list.
int memberResultDescriptor(int dumpKind, int checkType, int *count, const APP_DumpItem **items);
// Point message 6998 (severity 1); 1.
int memberPointMessage(int key, const float *row, int flags, int check, const char *kind,
                       int object);
// The parameter record of a point (the record a check-parameter file gives it). A design-check
// run opens no such file, so every point reads the kind's empty record: 16 zero words.
const int *memberParameterRecord(int point);
// The engine's node-data slot of the kind: r1 the point's parameter record, r2 and r3 null (a
// beam point has no further records); 1.
int memberNodeData(int point, void **r1, void **r2, void **r3);
// "Stab %d bei s = %.2f m" with the number of the point's beam and the position along it that
// the run's memberPointPlace gives (without it the key and the first value of the point's row),
// led by "Detailpunkt <Name>: " at a user's detail point; a detail point entered elsewhere than
// its node adds " (nächster Netzknoten zu s = %.2f m)" with the entered position.
void memberPointLabel(char *text, int size, int point, int output, int key, const float *row);
// The check-type descriptor of kind 2 for check type t.
const NachweisTypDescriptor *memberCheckTypeDescriptor(int checkType);

// The kind run.
void runMemberKind();

// Test support: the kind's state back to its start.
void resetMemberKind();
