// The check-type descriptors of the detail kinds with design checks of their own: kind 1 (area
// points of the panel), kind 2 (points on beams) and kind 7 (joints at their result points).
//
// A descriptor tells the check engine how many points the current block has (word 0), how it
// reads the load-case values of a point (the component-access table, word 5), which point
// routines compute the check (the check item, word 6) and which result hooks receive the results
// (the running kind's hook table, word 7). Each kind keeps one descriptor per check type with an
// item of its own and one for the default item, each in variant A (load cases only) and variant
// B (load cases and load collectives). The sets are made once per program run; only their block
// words change.
//
// Also here: the extremum trackers, which keep the governing utilisation of every point in the
// summary row of the check group.
#pragma once

#include "orvoextr/extrem/nwengine.h"

struct NchwTypDef;

// Builds the descriptor set of kind 1, 2 or 7 (any other kind: nothing).
void makeCheckTypeDescriptors(int kind);
// The descriptor of (kind, check type, variant): kinds 1 and 2 give the item of type 211, 221,
// 222 or 224 and the default item for any other type; kind 7 the item of 221 and the default
// otherwise; variantA nonzero selects variant A. Null for any other kind. The set must have been
// made.
NachweisTypDescriptor *selectCheckTypeDescriptor(int kind, int checkType, int variantA);
// Sets word 0 of every descriptor of the set of kind 1, 2 or 7 to count and word 1 to 0. For
// kind 7 with count above 0, rows points at the int length of the kind's stored rows (null:
// jointStoredRowComponents), told to setJointRowLength; the kind's component tables take
// jointRowComponents (the stored rows widened by the load cases' factors), or that length when
// the rows do not fit.
void setDescriptorBlock(int kind, int count, const void *rows);
// Whether kind 1, 2 or 7 made its set.
bool checkTypeDescriptorsMade(int kind);

// The kind-1 descriptor callback of the checks reader: makes the kind-1 set on first use, then
// the descriptor of the type in variant A unless bit 0 of the run options is set.
NachweisTypDescriptor *areaCheckTypeDescriptor(int checkType);
// The same in the form of the reader's type lookup (no object selection: count 0).
const NchwTypDef *areaCheckTypeLookup(int checkType, int *objectCount);

// The extremum trackers (word 4 of an item): the first result of a point (notFirst 0) sets the
// tracked column of the summary row, later ones only when strictly greater; with a source table
// the source chain of the entry goes into the same column. 0 when the check does not apply to the
// point, else the flag word.
// Area: the check's U into column 10, flag 0x100000: values[0] (AREA_U), of the deflection check
// (222) the larger U of its two parts (AREA_U_DEFLECTION + part).
int areaExtremumTracker(int notFirst, NachweisData *type, int point, double *values,
                        double *summaryRow, ExtrInfo_Entry *entry, ExtrInfo *table);
// Member: type 211 values[8] (flag 0x100), types 221, 222, 224 values[0] (flag 0x100000), into
// column 8; other types 0.
int memberExtremumTracker(int notFirst, NachweisData *type, int point, double *values,
                          double *summaryRow, ExtrInfo_Entry *entry, ExtrInfo *table);
// Joint: type 221 only, values[0] into column 4, flag 0x100000.
int jointExtremumTracker(int notFirst, NachweisData *type, int point, double *values,
                         double *summaryRow, ExtrInfo_Entry *entry, ExtrInfo *table);

// Installs makeCheckTypeDescriptors, selectCheckTypeDescriptor and setDescriptorBlock into the
// library's descriptor slots.
void installCheckTypeDescriptorHooks();

// Test support: every set unmade.
void resetCheckTypeDescriptors();
