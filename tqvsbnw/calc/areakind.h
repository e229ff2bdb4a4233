// Detail kind 1, the area points of the panel: every node of the finite-element net is a check
// point; the user's detail points, bound to their nearest node, decide what a node writes into
// the check list. This module is the kind's run with its three mode entries (declared in
// tqvsbnw/kindentries.h), its point settings, its static output operations, the post-processing
// of the shear resultant, the point routines through which the check engine reaches the panel
// checks, and the run's kind-operations filler.
#pragma once

#include "orvoextr/extrem/nwengine.h"

#include <cstdio>
#include <string>

struct AreaTableFormat;
struct DetailKindOps;

// The kind run over all net nodes (18 components per point and load case).
void runDetailKind();

// The settings of a detail point of the panel by its level (0 "minimal", 1 "standard", 2
// "maximal"): every level writes its cross-section block, the check output with the summary of
// each check and of all checks and the governing combination; standard adds the headings and
// the load-case table, maximal the label column and the check tables of every result.
void areaDetailSettings(int level, int settings[18]);
// Whether the check has a combination to evaluate: an extremization with a row (its own or a
// sub-extremization's), a load collective with a row or a group that generates one. An empty
// combination (its rows dropped as damaged, or never given) rates nothing; a check without a
// combination to evaluate writes no formula line at a detail point and is not made.
bool checkHasCombinations(const Nachweis *check);
// The section "1DETAILPOINTS" of the check input file: the panel's detail points at their
// coordinates (m) with the settings of their level. 1 when the stream shows no error.
int writeAreaDetailPoints(FILE *file);

// ---- Point settings -------------------------------------------------------------------------------
// Each reader caches its answer for the last point index; the caches are reset at every kind run.

// Output mask of a point: settings 11, 12, 13 -> bits 0, 1, 2 (0 when setting 11 is off).
int areaPointOutputMask(int point);
// The mask record: {point index, mask, 0x10000 when setting 18 is set, setting 14}.
struct AreaOutputMask {
    int index;
    int mask;
    int sourceLabels;
    int setting14;
};
const AreaOutputMask &areaOutputMask(int point);
// The section-description switch (setting 1) into cache (none: 0); 1.
struct AreaSwitchCache {
    int index;
    int value;
};
int areaSectionSwitch(int point, AreaSwitchCache *cache);
// The summary-of-all-checks switch (setting 15) into cache; 1.
int areaSummarySwitch(int point, AreaSwitchCache *cache);
// The check-table record of a point (settings 6-10, the table formats of the area tables). 1.
int areaCheckTableFormat(int point, AreaTableFormat *record);
// Forgets every cached answer and the last written (collective or extremization, point) pair.
void resetAreaSettingCaches();

// ---- Point routines (the kind-1 check items) --------------------------------------------------------

int areaExtremizationPoint(NachweisData *check, int point, int component, int side, double *row,
                           double *out, void *extremization, ExtrInfo_Entry *sources);
int areaLoadCollectivePoint(NachweisData *check, int point, double *row, double *out,
                            void *collective, ExtrInfo_Entry *sources);
// The load-case tables of one result at a point (extremization with component and side, or load
// collective).
void areaExtremizationTable(int point, int component, int side, const double *row,
                            void *extremization, ExtrInfo_Entry *sources);
void areaCollectiveTable(int point, const double *row, void *collective, ExtrInfo_Entry *sources);
// The post-extremization routine of the kind's default item: the shear resultant, then the
// load-case tables of the results of the point. 1.
int areaAfterExtremization(NachweisData *ignored, int point, Nachweis_Node_Data *results);
void areaShearResultant(Nachweis_Node_Data *results);
void areaResultTables(int point, Nachweis_Node_Data *results);
// The default item of kind 1 (every check type without an item of its own).
Point_Callback_Table *areaDefaultItem();

// The check and the combination of a governing value's source chain (the summary row's extra
// entry): "Nachweis 2: Holz: Durchbiegung: Lastkollektiv 1: Quasi"; the check with the factored
// load cases of the chain when it names no combination record ("Nachweis 1: Tragfähigkeit:
// 1.35*Lf1"); empty without a check or combination.
std::string governingCheckLabel(const ExtrInfo_Entry *entry);
// The utilisation lines of the summary of all checks at a point ("Maßgebend:" with the governing
// check and combination, the source line of the governing combination with the point's
// source-label switch, "Max. Ausnutzung"), and the forward through which the summary reaches them
// (passes its arguments unchanged).
int areaUtilisationSummary(int point, int count, const double *row, const void *sources);
int forwardAreaUtilisationSummary(int point, int count, const double *row, const void *sources);
// Slot 8 of the run: "Zusammenfassung aller Nachweise" with the utilisation lines, when the
// point's summary switch (setting 15) is set and the point has results (status nonzero).
void areaSummaryOfChecks(int point, int status, const double *row, const void *sources);

// ---- Operations -------------------------------------------------------------------------------------

// The static operations of kind 1 into kindOpsTable[1].
void installAreaKindOps();
// The run's filler: the static tables of the kind, then for kinds 1 and 2 the slots 1, 4, 6, 7
// and 8 replaced by the output operations of area and beam points.
void kindOpsFiller(DetailKindOps *out, int kind);
