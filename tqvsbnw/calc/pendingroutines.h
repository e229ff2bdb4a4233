// The point routines of the member and joint checks that the check items of kinds 2 and 7 point
// to, declared here while their checks are being written. Each is defined in pendingroutines.cpp
// in its least form (it answers 0); the module that builds a routine takes its declaration and
// removes its definition from pendingroutines.cpp.
#pragma once

#include "orvoextr/nwengine.h"

// ---- Point routines of the member and joint checks (answer 0 until those checks exist) --------

int memberExtremizationPoint(NachweisData *check, int point, int component, int side, double *row,
                             double *out, void *extremization, ExtrInfo_Entry *sources);
int memberLoadCollectivePoint(NachweisData *check, int point, double *row, double *out,
                              void *collective, ExtrInfo_Entry *sources);
int jointExtremizationPoint(NachweisData *check, int point, int component, int side, double *row,
                            double *out, void *extremization, ExtrInfo_Entry *sources);
int jointLoadCollectivePoint(NachweisData *check, int point, double *row, double *out,
                             void *collective, ExtrInfo_Entry *sources);
