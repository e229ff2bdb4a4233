// The least forms of the routines declared in pendingroutines.h; see there.
#include "tqvsbnw/calc/pendingroutines.h"

int areaLoadCaseRows(int, int, void *, Result_Values *) { return 0; }
int areaCollectiveRows(int, int, void *, Result_Values *) { return 0; }
int areaLoadCaseValues(int, int, int, void *, Result_Values *) { return 0; }
int areaCollectiveValues(int, int, int, void *, Result_Values *) { return 0; }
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

int checkPanelPoint(int, int, const double *, double *, int, int) { return 0; }
int checkPlatePoint(int, int, const double *, double *, int, int) { return 0; }
int checkFoldedPlatePoint(int, int, const double *, double *, int, int) { return 0; }

void areaSectionDescription(int) {}
void areaCheckHeading(int, int, void *, int, int) {}
void areaExtremizationReport(int, int, void *, int, int) {}
void areaCheckSummary(int, int, void *, int, int, int, const double *, const double *, int,
                      const double *, const double *)
{
}
void areaSummaryOfChecks(int, int, const double *, const void *) {}
void memberSectionHeader(int) {}
void memberCheckHeading(int, int, void *, int, int) {}
void memberExtremizationReport(int, int, void *, int, int) {}
void memberCheckSummary(int, int, void *, int, int, int, const double *, const double *, int,
                        const double *, const double *)
{
}
void memberSummaryOfChecks(int, int, const double *, const void *) {}

int areaResultMapping(int, int, int *, const APP_DumpItem **) { return 0; }
void areaPointLabel(char *text, int size, int, int, int, const float *)
{
    if (text && size > 0)
        text[0] = '\0';
}
void setAreaTableVariant(int) {}
int areaComponentShown(int) { return 1; }
int writeAreaLoadCaseTable(FILE *, int, int) { return 0; }
int writeAreaExtremeTableHeader(FILE *, int) { return 0; }
int writeAreaExtremeRow(int, int, int, const double *, const char *, ExtrInfo_Entry *) { return 0; }
