// The least forms of the routines declared in pendingroutines.h; see there.
#include "tqvsbnw/calc/pendingroutines.h"

int jointExtremizationPoint(NachweisData *, int, int, int, double *, double *, void *,
                            ExtrInfo_Entry *)
{
    return 0;
}

int jointLoadCollectivePoint(NachweisData *, int, double *, double *, void *, ExtrInfo_Entry *)
{
    return 0;
}
