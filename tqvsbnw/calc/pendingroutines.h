// Routines of the member kind (2) and the joint kind (7) that their check-type descriptors point
// to, declared here while their own modules are being written. Each is defined in
// pendingroutines.cpp in its least form (readers that read nothing, point routines that answer 0,
// empty default items); the module that builds a routine takes its declaration and removes its
// definition from pendingroutines.cpp.
#pragma once

#include "orvoextr/nwengine.h"

// ---- Readers of the component-access tables -----------------------------------------------------
// Row readers (load case or load collective number and ID -> the rows of all points of the block)
// and value readers (the same for one point of the block), each 1 when it filled out; 12
// components.

int memberLoadCaseRows(int number, int id, void *user, Result_Values *out);
int memberCollectiveRows(int number, int id, void *user, Result_Values *out);
int memberLoadCaseValues(int number, int id, int point, void *user, Result_Values *out);
int memberCollectiveValues(int number, int id, int point, void *user, Result_Values *out);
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
