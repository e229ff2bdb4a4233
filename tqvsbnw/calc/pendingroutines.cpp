// The least forms of the routines declared in pendingroutines.h; see there.
#include "tqvsbnw/calc/pendingroutines.h"

int memberLoadCaseRows(int, int, void *, Result_Values *) { return 0; }
int memberCollectiveRows(int, int, void *, Result_Values *) { return 0; }
int memberLoadCaseValues(int, int, int, void *, Result_Values *) { return 0; }
int memberCollectiveValues(int, int, int, void *, Result_Values *) { return 0; }
int jointLoadCaseRows(int, int, void *, Result_Values *) { return 0; }
int jointCollectiveRows(int, int, void *, Result_Values *) { return 0; }
int jointLoadCaseValues(int, int, int, void *, Result_Values *) { return 0; }
int jointCollectiveValues(int, int, int, void *, Result_Values *) { return 0; }

int memberExtremizationPoint(NachweisData *, int, int, int, double *, double *, void *,
                             ExtrInfo_Entry *)
{
    return 0;
}

int memberLoadCollectivePoint(NachweisData *, int, double *, double *, void *, ExtrInfo_Entry *)
{
    return 0;
}

int jointExtremizationPoint(NachweisData *, int, int, int, double *, double *, void *,
                            ExtrInfo_Entry *)
{
    return 0;
}

int jointLoadCollectivePoint(NachweisData *, int, double *, double *, void *, ExtrInfo_Entry *)
{
    return 0;
}

Point_Callback_Table *memberDefaultItem()
{
    static Point_Callback_Table item{};
    return &item;
}

Point_Callback_Table *jointDefaultItem()
{
    static Point_Callback_Table item{};
    return &item;
}
