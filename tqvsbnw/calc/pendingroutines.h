// The point routines of the member check (kind 2) and the joint check (kind 7) that their
// check-type descriptors point to. Until those checks exist each answers 0 (pendingroutines.cpp);
// the module that builds a check takes its declaration and removes its definition there. The
// readers and default items of both kinds come from their kind modules.
#pragma once

#include "orvoextr/nwengine.h"
#include "tqvsbnw/memberkind.h"
#include "tqvsbnw/supportkinds.h"

// ---- Point routines of the member and joint checks (answer 0 until those checks exist) --------

int jointExtremizationPoint(NachweisData *check, int point, int component, int side, double *row,
                            double *out, void *extremization, ExtrInfo_Entry *sources);
int jointLoadCollectivePoint(NachweisData *check, int point, double *row, double *out,
                             void *collective, ExtrInfo_Entry *sources);
