// The least forms of the routines declared in pendingroutines.h; see there.
#include "tqvsbnw/calc/pendingroutines.h"

int memberExtremizationPoint(NachweisData *, int, int, int, double *, double *, void *,
                             ExtrInfo_Entry *)
{
    return 0;
}

int memberLoadCollectivePoint(NachweisData *, int, double *, double *, void *, ExtrInfo_Entry *)
{
    return 0;
}
