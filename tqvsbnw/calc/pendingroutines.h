// Routines of the detail kinds that the descriptors, the area kind and the kind-operations filler
// point to, declared here while their own modules are being written. Each is defined in
// pendingroutines.cpp in its least form (readers that read nothing, point routines and checks
// that answer 0, output operations that write nothing, empty default items); the module that
// builds a routine takes its declaration and removes its definition from pendingroutines.cpp.
#pragma once

#include "orvoextr/nwengine.h"

#include <cstdio>

struct Nachweis;

// ---- Readers of the component-access tables -----------------------------------------------------
// Row readers (load case or load collective number and ID -> the rows of all points of the block)
// and value readers (the same for one point of the block), each 1 when it filled out.

// Kind 1 (18 components).
int areaLoadCaseRows(int number, int id, void *user, Result_Values *out);
int areaCollectiveRows(int number, int id, void *user, Result_Values *out);
int areaLoadCaseValues(int number, int id, int point, void *user, Result_Values *out);
int areaCollectiveValues(int number, int id, int point, void *user, Result_Values *out);
// Kind 2 (12 components).
int memberLoadCaseRows(int number, int id, void *user, Result_Values *out);
int memberCollectiveRows(int number, int id, void *user, Result_Values *out);
int memberLoadCaseValues(int number, int id, int point, void *user, Result_Values *out);
int memberCollectiveValues(int number, int id, int point, void *user, Result_Values *out);
// Kind 7 (12 components).
int jointLoadCaseRows(int number, int id, void *user, Result_Values *out);
int jointCollectiveRows(int number, int id, void *user, Result_Values *out);
int jointLoadCaseValues(int number, int id, int point, void *user, Result_Values *out);
int jointCollectiveValues(int number, int id, int point, void *user, Result_Values *out);

// ---- Point routines of the member and joint checks (answer 0 until those checks exist) --------

int memberExtremizationPoint(NachweisData *check, int point, int component, int side, double *row,
                             double *out, void *extremization, ExtrInfo_Entry *sources);
int memberLoadCollectivePoint(NachweisData *check, int point, double *row, double *out,
                              void *collective, ExtrInfo_Entry *sources);
int jointExtremizationPoint(NachweisData *check, int point, int component, int side, double *row,
                            double *out, void *extremization, ExtrInfo_Entry *sources);
int jointLoadCollectivePoint(NachweisData *check, int point, double *row, double *out,
                             void *collective, ExtrInfo_Entry *sources);

// The default check items of the member kind and the joint kind (every check type without an
// item of its own).
Point_Callback_Table *memberDefaultItem();
Point_Callback_Table *jointDefaultItem();

// ---- Panel checks -------------------------------------------------------------------------------
// (check type, point index, point result row of 18 components, out row of 20 doubles,
// load-duration class, deflection flags) -> result flags.
int checkPanelPoint(int checkType, int point, const double *row, double *out, int loadClass,
                    int deflectionFlags);
int checkPlatePoint(int checkType, int point, const double *row, double *out, int loadClass,
                    int deflectionFlags);
int checkFoldedPlatePoint(int checkType, int point, const double *row, double *out,
                          int loadClass, int deflectionFlags);

// ---- Output operations of area and beam points that the run's filler installs ------------------

void areaSectionDescription(int point);
void areaCheckHeading(int point, int checkType, void *source, int word1, int word2);
void areaExtremizationReport(int point, int checkType, void *source, int word1, int word2);
void areaCheckSummary(int point, int checkType, void *source, int word1, int word2, int count1,
                      const double *max1, const double *min1, int count2, const double *max2,
                      const double *min2);
void areaSummaryOfChecks(int point, int count, const double *row, const void *sources);
void memberSectionHeader(int point);
void memberCheckHeading(int point, int checkType, void *source, int word1, int word2);
void memberExtremizationReport(int point, int checkType, void *source, int word1, int word2);
void memberCheckSummary(int point, int checkType, void *source, int word1, int word2,
                        int count1, const double *max1, const double *min1, int count2,
                        const double *max2, const double *min2);
void memberSummaryOfChecks(int point, int count, const double *row, const void *sources);

// ---- Record callbacks and table writers of the area points -------------------------------------

struct APP_DumpItem;

// The result mapping of kind 1 (the library's result-column callback): (hook kind, check type)
// -> count and pairs; nonzero when it answered.
int areaResultMapping(int hookKind, int checkType, int *count, const APP_DumpItem **map);
// The label of an area point: "Position %d, Knoten %d bei x = %.2f m, y = %.2f m".
void areaPointLabel(char *text, int size, int point, int output, int node, const float *xy);
// The table variant of the running mode: 0 plate, 1 in-plane, 2 folded plate (the defaults).
void setAreaTableVariant(int variant);
// The component filter of the variant: 1 when the component is shown.
int areaComponentShown(int component);
// The load-case table of a point with the column groups of columnFlags (bit 0 displacements,
// bit 1 forces, bit 2 labels). 1 when written.
int writeAreaLoadCaseTable(FILE *file, int point, int columnFlags);
// The header of the extreme-value table of a point (its table-format record). 1 when written.
int writeAreaExtremeTableHeader(FILE *file, int point);
// One extreme-value row of a point (component above 15: a row without component, "----"); a
// non-empty heading is written first. 1 when a row was written.
int writeAreaExtremeRow(int point, int component, int maxFlag, const double *values,
                        const char *heading, ExtrInfo_Entry *sources);
