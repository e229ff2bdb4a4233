// The point routines of the member check (kind 2) that its check-type descriptors point to.
// Until that check exists each answers 0 (pendingroutines.cpp); the module that builds it takes
// the declarations and removes the definitions there. The readers and default items of the kind
// come from its kind module.
#pragma once

#include "orvoextr/nwengine.h"
#include "tqvsbnw/memberkind.h"
#include "tqvsbnw/supportkinds.h"

// ---- Point routines of the member check (answer 0 until that check exists) --------------------

int memberExtremizationPoint(NachweisData *check, int point, int component, int side, double *row,
                             double *out, void *extremization, ExtrInfo_Entry *sources);
int memberLoadCollectivePoint(NachweisData *check, int point, double *row, double *out,
                              void *collective, ExtrInfo_Entry *sources);
