// The check-list output of the area points (detail kind 1) and the beam points (kind 2) that the
// design-check run puts into the kinds' operations (slots 1, 4, 6, 7 and 8): the cross-section
// block at the head of a point, the heading of a check, the extremization report of a check
// that applies to the point, the summary of a check with its extreme values, and the summary of
// all checks. Also the lookups of the wall's deflection check points by number and the
// formatted writers of the check output.
//
// Output goes to the library's files: the check list "NWLB.PVL" through the open detail file
// (NWDP.TMP) of the run, and the point's current detail section.
#pragma once

#include "tqvsbnw/kindframe.h"

#include <cstddef>
#include <cstdio>

struct KOLP_WAND_NW_VERF_PLATTE_POINT;
struct KOLP_WAND_NW_VERF_SCHEIBE_POINT;
struct Nachweis;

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
void areaCheckHeading(int point, Nachweis *check, void *source, int word1, int word2);
void memberCheckHeading(int point, Nachweis *check, void *source, int word1, int word2);

// ---- Slot 6: extremization report ------------------------------------------------------------

// 0 unless the check applies to the point; else the kind's static slot-6 operation's answer
// (0 without one).
int areaExtremizationReport(int point, Nachweis *check, void *source, int word1, int word2);
int memberExtremizationReport(int point, Nachweis *check, void *source, int word1, int word2);

// ---- Slot 7: summary of a check --------------------------------------------------------------

// "Zusammenfassung:" and the summary of the check when it applies and the point asks for the
// summary of each check (output mask bit 2).
void areaCheckSummary(int point, Nachweis *check, void *source, int word1, int word2,
                      int resultFlags, int count1, const double *min1, const double *max1,
                      int count2, const double *min2, const double *max2, ExtrInfo *labels);
void memberCheckSummary(int point, Nachweis *check, void *source, int word1, int word2,
                        int resultFlags, int count1, const double *min1, const double *max1,
                        int count2, const double *min2, const double *max2, ExtrInfo *labels);
// The extreme values (with the point's source-label switch) and "Max. Ausnutzung" with value 10
// of the last of the count2 maximum rows. Only with an open detail file.
void writeAreaCheckSummary(int point, Nachweis *check, void *source, int word1, int word2,
                           int resultFlags, int count1, const double *min1, const double *max1,
                           int count2, const double *min2, const double *max2, ExtrInfo *labels);
// The lines of the check's stresses and utilisations selected by the result flags, each with the
// source label of its extreme. 0 when file, check, source, a row or the labels are missing; 1
// without writing when the point's source-label switch is off; else the table writer's answer.
int writeAreaExtremeValues(FILE *file, int point, Nachweis *check, void *source,
                           int resultFlags, int count, const double *minRow,
                           const double *maxRow, ExtrInfo *labels);

// ---- Slot 8: summary of all checks -----------------------------------------------------------

void areaSummaryOfChecks(int point, int count, const double *row, const void *sources);
void memberSummaryOfChecks(int point, int count, const double *row, const void *sources);

// ---- Lookups and writers ---------------------------------------------------------------------

// The wall's in-plane (plate) deflection check point standing on net node number, the first in
// list order; null when none does.
const KOLP_WAND_NW_VERF_SCHEIBE_POINT *findScheibeCheckPoint(int number);
const KOLP_WAND_NW_VERF_PLATTE_POINT *findPlatteCheckPoint(int number);

// Formatted writing into a list file (nothing without one) and into a buffer of size bytes
// (always terminated, cut when too long). The character count written or wanted.
int writeListText(FILE *file, const char *format, ...) __attribute__((format(printf, 2, 3)));
int formatText(char *buffer, size_t size, const char *format, ...)
    __attribute__((format(printf, 3, 4)));
