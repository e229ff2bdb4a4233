// The check-list output of the area points (detail kind 1) and the beam points (kind 2) that the
// design-check run puts into the kinds' operations (slots 1, 4, 6, 7 and 8): the cross-section
// block at the head of a point, the heading of a check, the extremization report of a check
// that applies to the point, the summary of a check with its extreme values, and the summary of
// all checks. Also the lookups of the wall's deflection check points by number.
//
// Output goes to the library's files: the check list "NWLB.PVL" through the open detail file
// (NWDP.TMP) of the run, and the point's current detail section.
#pragma once

#include "tqvsbnw/kindframe.h"

#include <cstdio>
#include <string>

struct DetailPunkt;
struct KOLP_WAND_NW_VERF_PLATTE_POINT;
struct KOLP_WAND_NW_VERF_SCHEIBE_POINT;
struct Nachweis;
struct NachweisData;

// ---- Slot 1: cross-section block -------------------------------------------------------------

// "Querschnittsbeschreibung" of an area point: the layup line, by the point's detail level the
// thickness line (shear method 0 or 1) and the strength line. Nothing when the point's setting
// 1 is off or no list file is open.
void areaSectionDescription(int point);
// The cross-section block of a beam point when its section-description switch is on.
void memberSectionHeader(int point);
// "Querschnittsbeschreibung <beam>" of a beam point: timber or metal section values.
void printSectionDescription(int point);

// ---- Slot 4: heading of a check --------------------------------------------------------------

// "Nachweis %d:  %s" when the point writes check output or check tables.
void areaCheckHeading(int point, NachweisData *data, Nachweis *check, void *user, int source);
void memberCheckHeading(int point, NachweisData *data, Nachweis *check, void *user, int source);

// ---- Slot 6: extremization report ------------------------------------------------------------

// Hands on to the kind's static slot-6 operation only when the check applies to the point.
void areaExtremizationReport(int point, NachweisData *data, Nachweis *check, void *user,
                             int source);
void memberExtremizationReport(int point, NachweisData *data, Nachweis *check, void *user,
                               int source);

// ---- Slot 7: summary of a check --------------------------------------------------------------

// "Zusammenfassung:" and the summary of the check when it applies and the point asks for the
// summary of each check (output mask bit 2). status holds the result flags of the point's
// check (0x100000 normal stresses, 0x200000 shear, 0x400000 torsion); the check values are the
// point's minimum and maximum rows of the check's result values (AreaCheckRow columns) with
// their sources.
void areaCheckSummary(int point, NachweisData *data, Nachweis *check, void *user, int source,
                      int status, int components, const double *min, const double *max,
                      int checkValues, const double *checkMin, const double *checkMax,
                      ExtrInfo *checkSources);
void memberCheckSummary(int point, NachweisData *data, Nachweis *check, void *user, int source,
                        int status, int components, const double *min, const double *max,
                        int checkValues, const double *checkMin, const double *checkMax,
                        ExtrInfo *checkSources);
// The extreme values (with the point's source-label switch) and "Max. Ausnutzung" with value 10
// of the maximum row. Only with an open detail file.
void writeAreaCheckSummary(int point, NachweisData *data, Nachweis *check, void *user,
                           int source, int status, int components, const double *min,
                           const double *max, int checkValues, const double *checkMin,
                           const double *checkMax, ExtrInfo *checkSources);
// The lines of the check's stresses and utilisations selected by the result flags, each with the
// source label of its extreme. 0 when file, check, a row or the labels are missing; 1 without
// writing when the point's source-label switch is off; else the table writer's answer.
int writeAreaExtremeValues(FILE *file, int point, Nachweis *check, int resultFlags, int count,
                           const double *minRow, const double *maxRow, ExtrInfo *labels);

// ---- Slot 8: summary of all checks -----------------------------------------------------------

// "Zusammenfassung aller Nachweise" of a beam point with results (status nonzero) whose summary
// switch is on (the area points' one is areaSummaryOfChecks of the area kind).
void memberSummaryOfChecks(int point, int status, const double *row, const void *sources);
// The heading of that summary, shared by the area (kind 1) and the beam (kind 2) points: at a
// user's detail point "Zusammenfassung aller Nachweise am Detailpunkt <Name>", so that the
// point's own summary never reads like the summary of the whole component.
void writeSummaryHeading(FILE *file, int kind, int point);
// The name of the user's detail point at an area (kind 1) or beam (kind 2) check point, in the
// 8-bit code page; empty when no detail point stands there.
std::string detailPointName(int kind, int point);
// The name of a detail point in the 8-bit code page; empty for none.
std::string detailPointText(const DetailPunkt *point);
// The label of an area check point (areaPointLabel), led by "Detailpunkt <Name>: " at a user's
// detail point, followed at a node near a singular point by how its region was rated
// (singularRegionPlace).
void areaDetailPointLabel(char *text, int size, int point, int output, int position, const float *xy);

// ---- Deflection lines ------------------------------------------------------------------------

// The limit of a deflection kind (0 w_inst, 1 w_fin, 2 w_net,fin) of the part (DeflectionPart)
// at the check point of net node point: "l/200 = 4000 mm/200", with " (Kragarm)" at a
// cantilever point; "l/200" alone where the node has no check point with a span.
std::string deflectionLimitText(int part, int point, int kind);
// The rule by which the combination of that kind factors the actions, in brackets, with the k_def
// the check input of the run takes (service class of the check group, active annex).
std::string deflectionCombinationRule(int kind);

// ---- Lookups and writers ---------------------------------------------------------------------

// The wall's in-plane (plate) deflection check point standing on the net node of block point
// point (the node number is point + Get_Point_Block_Start()), the first in list order; null when
// none does.
const KOLP_WAND_NW_VERF_SCHEIBE_POINT *findScheibeCheckPoint(int point);
const KOLP_WAND_NW_VERF_PLATTE_POINT *findPlatteCheckPoint(int point);

