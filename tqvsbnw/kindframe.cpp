// The frame of the detail kinds; see kindframe.h.
#include "tqvsbnw/kindframe.h"

#include "tqvsbnw/kindentries.h"
#include "tqvsbnw/runguard.h"

#include "kvtlib/kvtfile.h"
#include "orvoextr/extrem/appresult.h"
#include "orvoextr/extrem/appstore.h"
#include "orvoextr/einwirkung/chkinput.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "orvoextr/einwirkung/lastobjekt.h"
#include "orvoextr/extrem/nwdetail.h"
#include "orvoextr/extrem/nwhooks.h"
#include "orvoextr/extrem/nwmaxima.h"
#include "platform/os/readrule.h"
#include "orvoextr/einwirkung/nwmessage.h"
#include "orvoextr/extrem/nwpktsys.h"
#include "orvoextr/extrem/nwreport.h"
#include "orvoextr/extrem/nwrun.h"

#include <algorithm>
#include <cstdio>

const char *checkActionsInputName = "XXAL.EIN";
const char *checkPointsInputName = "XXPV.EIN";
int checkRunMode = 1;
int checkRunOptions = 0;
int checkRunFlags = 0;
int checkExtendedOutputPoints = 0;
int kindBlockPoints = kDefaultKindBlockPoints;

ResultHookFiller checkResultHookFiller = nullptr;
SummaryHookSupplier checkSummaryHookSupplier = nullptr;
MaterialClassHook checkMaterialClassHook = nullptr;
KindOpsFiller checkKindOpsFiller = nullptr;
DescriptorMaker checkDescriptorMaker = nullptr;
DescriptorSelector checkDescriptorSelector = nullptr;
DescriptorBlockSetter checkDescriptorBlock = nullptr;
DetailPointNamer checkDetailPointName = nullptr;
DetailKindOps checkKindOps{};
Nachweis_Hook_Table checkKindResultHooks{};
KindSummaryHooks checkKindSummary{};
DetailKindOps kindOpsTable[8]{};

namespace {

APP_Result_Buffer *kindBuffer = nullptr;
APP_Result_Buffer *kindSecond = nullptr;
Lastfall_Result_Set sources[2];
bool pointRoutineInitialised = false;

DetailKindEntries entries[8] = {
    {},
    // Kind 1 checks the panel with the checks of the data layer, which installs its entries
    // (installDesignRunSources); until then it runs nothing.
    {},
    {memberPlateEntry, memberWallEntry, memberWallEntry2, memberFoldedEntry},
    {supportKindPlate3, supportKindWall3, supportKindWall3, supportKindFolded3},
    {supportKindPlate4, supportKindWall4, supportKindWall4, supportKindFolded4},
    {},
    {supportKindPlate6, supportKindWall6, supportKindWall6, supportKindFolded6},
    {supportKindPlate7, supportKindWall7, supportKindWall7, supportKindFolded7},
};

// The labelled-output test of the library: under run flag 0x100 no separately labelled result
// file (and no section heading of one) is written.
int labelledOutputSkip(const void *, int, int)
{
    return (checkRunFlags & 0x100) ? 1 : 0;
}

// The sources of the extremes are read only where a point's section is printed or exported (the
// combinations of its check tables, the governing combination of its summary): the source tables
// of the kind's member points keep those rows only. Other sources keep every row.
int printedOrExportedPoint(int source, int row)
{
    if (source != -1)
        return 1;
    return Get_Point_Output_Index(row) >= 0 || Get_Point_Export_Index(row) >= 0;
}

// The row filter of the source tables while a kind's block runs, back to the previous one also
// when the run aborts.
class SourceRowScope {
public:
    SourceRowScope() : previous_(Set_Nachweis_Source_Row_Filter(printedOrExportedPoint)) {}
    ~SourceRowScope() { Set_Nachweis_Source_Row_Filter(previous_); }
    SourceRowScope(const SourceRowScope &) = delete;
    SourceRowScope &operator=(const SourceRowScope &) = delete;

private:
    Source_Row_Filter previous_;
};

// The stores of the engine's results fill layers over all points of the kind while its blocks
// run, and every store makes its own layer again afterwards, also when the run aborts.
class StoreBlockScope {
public:
    StoreBlockScope() = default;
    ~StoreBlockScope() { Set_APP_Result_Block(0, 0); }
    StoreBlockScope(const StoreBlockScope &) = delete;
    StoreBlockScope &operator=(const StoreBlockScope &) = delete;
};

// The summary slots of the library call the running kind's pair.
void summaryBegin(NachweisGruppe_Result *result)
{
    if (checkKindSummary.begin)
        checkKindSummary.begin(result);
}

void summaryEnd(NachweisGruppe_Result *result)
{
    if (checkKindSummary.end)
        checkKindSummary.end(result);
}

// The point's section of the library runs the heading block, then the load-case block.
void pointSection(int point)
{
    if (checkKindOps.writePointHeader)
        checkKindOps.writePointHeader(point);
    if (checkKindOps.writePointLoadCases)
        checkKindOps.writePointLoadCases(point);
}

}  // namespace

const char *xtrFileName(const char *prefix, int kind)
{
    static char name[64];
    std::snprintf(name, sizeof name, "%.40s%d.xtr", prefix ? prefix : "", kind);
    return name;
}

int openCheckRun(int mode, int options, int flags)
{
    checkRunMode = mode;
    checkRunOptions = options;
    checkRunFlags = flags;
    Close_NWER_File();
    FILE *file = KVTOpenComponentFile(checkActionsInputName, "r");
    const int ok = file && Read_Einwirkungen(file, &Global_EinwirkungsGruppe);
    if (file)
        readClose(file);
    if (!ok) {
        Print_NW_Message(0, 3, "Fehler beim Lesen der Einwirkungen !!!");
        return 0;
    }
    return 1;
}

void closeCheckRun()
{
    Include_NWER_Table();
}

DetailKindEntries *detailKindEntries(int kind)
{
    static DetailKindEntries none{};
    if (kind < 1 || kind > 7) {
        none = DetailKindEntries{};
        return &none;
    }
    return &entries[kind];
}

APP_Result_Buffer *currentKindBuffer()
{
    return kindBuffer;
}

APP_Result_Buffer *currentKindSecondBuffer()
{
    return kindSecond;
}

void dispatchDetailKinds(const DetailKindSelection *selection)
{
    // The kind hook is the run's only while the kind runs; a passing abort puts it back too.
    RestoreOnExit<Lastfall_Kind_Hook> hook(Set_Lastfall_Kind_Hook(loadCaseKindHook),
                                           [](Lastfall_Kind_Hook h) { Set_Lastfall_Kind_Hook(h); });
    if (!selection) {
        kindBuffer = kindSecond = nullptr;
        return;
    }
    kindBuffer = selection->buffer;
    kindSecond = selection->second;
    if (selection->kind < 1 || selection->kind > 7)
        return;
    const DetailKindEntries &e = entries[selection->kind];
    void (*entry)() = nullptr;
    if (checkRunMode == 0)
        entry = e.plate;
    else if (checkRunMode == 1)
        entry = (selection->kind == 2 && (checkRunFlags & 0x10000)) ? e.inPlane2 : e.inPlane;
    else if (checkRunMode == 2)
        entry = e.folded;
    if (entry)
        entry();
}

int loadCaseKindHook(const LastfallGruppe *folder, const Nachweis *check)
{
    if (!folder)
        return 1;
    if (folder->head.type == 1000)
        return loadCaseClass(folder, check);
    return folder->head.type == 30 ? 30 : 1;
}

void fillKindOps(DetailKindOps *out, int kind)
{
    if (!out)
        return;
    *out = kind >= 1 && kind <= 7 ? kindOpsTable[kind] : DetailKindOps{};
}

void installKindOps(int kind)
{
    DetailKindOps ops{};
    if (checkKindOpsFiller)
        checkKindOpsFiller(&ops, kind);
    else
        fillKindOps(&ops, kind);
    checkKindOps = ops;
    APP_Callbacks &c = Get_APP_Callbacks();
    c.printFilter = ops.pointOutputMask;
    c.memberPrintSection = ops.writePointHeader || ops.writePointLoadCases ? pointSection : nullptr;
    c.printCheckStart1 = ops.beginCheckOutput;
    c.printCheckStart2 = ops.beginExtremizationOutput;
    c.printCheckStart3 = ops.writeExtremizationReport;
    c.printCheckEnd = ops.writeExtremeValues;
    c.printCheckEnd2 = ops.writePointResult;
    c.printPointSummary = ops.writePointSummary;
    c.printExtrText = ops.componentName;
    c.printCheckApplies = ops.checkApplies;
}

void setupKindRun(int kind)
{
    Reset_Check_Run_State();
    APP_Callbacks &c = Get_APP_Callbacks();
    c.postViewSkip = labelledOutputSkip;
    checkKindSummary = checkSummaryHookSupplier ? checkSummaryHookSupplier(kind) : KindSummaryHooks{};
    c.blockStart = summaryBegin;
    c.blockEnd = summaryEnd;
    checkKindResultHooks = Get_Default_Nachweis_Hooks();
    if (checkResultHookFiller)
        checkResultHookFiller(&checkKindResultHooks, kind);
}

int materialClassOf(int kind, int id)
{
    if (checkMaterialClassHook)
        return checkMaterialClassHook(kind, id);
    if (kind == 1 || kind == 2) {
        const APP_DetailPoint *p = Get_DetailPoint_Data(id);
        return p ? p->value(1) : 0;
    }
    return kind >= 3 && kind <= 7 ? 999 : 0;
}

void fatalCheckExit(int status)
{
    // The kind run ends, never the program: the design-check run catches the abort where it
    // opened its check-run scope and restores what the run changed.
    throw CheckRunAbort(status, "Fehler beim Lesen der Nachweisinformationen !!!");
}

int openResultSource(const char *, Lastfall_Result_Set *source)
{
    return Open_Lastfall_Result_Set_Memory(kindBuffer, source);
}

int readResultBlock(int components, int first, int count, Lastfall_Result_Set *source)
{
    return Read_Lastfall_Result_Block_Memory(components, first, count, source);
}

void closeResultSource(Lastfall_Result_Set *source)
{
    Free_Lastfall_Result_Set_Memory(source);
}

Lastfall_Result_Set &kindResultSource(int which)
{
    return sources[which == 1 ? 1 : 0];
}

int readKindPointSet(FILE *file)
{
    return Read_Point_System(file);
}

int pointSubNumber(int number, int index)
{
    const Lastfall_Result_Set &s = sources[1];
    if (s.count <= 0 || index < 1 || index > s.count)
        return 0;
    const size_t i = size_t(index - 1);
    if (i >= s.kinds.size())
        return 0;
    if (s.numbers.size() <= i)
        return s.kinds[i];
    return s.numbers[i] == number ? s.kinds[i] : 0;
}

void beginPointRoutine()
{
    Free_Point_Maxima();
}

void initPointRoutineOnce()
{
    if (pointRoutineInitialised)
        return;
    pointRoutineInitialised = true;
    Reset_Point_Group_Index();
}

int runKindSkeleton(const KindRunSetup &setup)
{
    auto readFailure = [] {
        Print_NW_Message(0, 3, "Fehler beim Lesen der Nachweisinformationen !!!");
        fatalCheckExit(0);
    };
    // 1. Set-up, record callbacks and operations.
    setupKindRun(setup.kind);
    if (setup.installRecordCallbacks)
        setup.installRecordCallbacks();
    installKindOps(setup.kind);
    // 2. The kind's point file.
    FILE *points = KVTOpenComponentFile(xtrFileName("sys", setup.kind), "rb");
    const int pointsRead = points && readKindPointSet(points);
    if (points)
        std::fclose(points);
    if (!pointsRead)
        readFailure();
    // 3., 4. Descriptors and hook table of the kind.
    if (setup.prepareDescriptors)
        setup.prepareDescriptors();
    // 5. The checks.
    FILE *actions = KVTOpenComponentFile(checkActionsInputName, "r");
    const int checksRead = actions && (!setup.readChecks || setup.readChecks(actions));
    if (actions)
        readClose(actions);
    if (!checksRead)
        readFailure();
    // 6. The kind's detail points.
    FILE *detail = KVTOpenComponentFile(checkPointsInputName, "r");
    const int detailRead = detail && Read_DetailPoints(detail, setup.pointsSection, setup.defaultPoint, nullptr);
    if (detail)
        readClose(detail);
    if (!detailRead)
        readFailure();
    // 7. Point-group index and both sources.
    const int n = Get_Point_Count();
    Reset_Point_Group_Index();
    Init_Point_Group_Index(n, setup.groupIndexColumns);
    if (!openResultSource(xtrFileName("lfr", setup.kind), &sources[0]) ||
        !openResultSource(xtrFileName("lkr", setup.kind), &sources[1])) {
        Lastfall_Result_Error(0);
        fatalCheckExit(0);
    }
    // 8., 9. The points in blocks of at most blockPoints: the engine's tables are sized by
    // the block, and each block's results go into the stored layers, the print list, the export
    // file and the post-view files before the next block starts. The node points run with the
    // first block.
    const int block = setup.blockPoints > 0 ? setup.blockPoints : std::max(n, 1);
    const int nodes = Get_Knoten_Count();
    Init_NachweisGruppe_Files(n > 0 ? (n + block - 1) / block : 0);
    int calculated = 1;
    {
        const StoreBlockScope stores;
        for (int start = 0; start < n && calculated; start += block) {
            const int count = std::min(block, n - start);
            Set_Point_Block(start, count);
            Set_Knoten_Block(start == 0 ? 0 : nodes, start == 0 ? nodes : 0);
            Set_APP_Result_Block(start, n);
            if (setup.setDescriptorBlock)
                setup.setDescriptorBlock(start, count);
            if (!readResultBlock(setup.components1, start, count, &sources[0]) ||
                !readResultBlock(setup.components2, start, count, &sources[1])) {
                Lastfall_Result_Error(0);
                fatalCheckExit(0);
            }
            const SourceRowScope printedRows;
            // A check that fails ends the run inside its scope (CheckRunAbort); outside one the
            // kind run closes and says so.
            calculated = Calc_NachweisGruppe_Result();
        }
    }
    // 10. Closing.
    Set_Point_Block(n, 0);
    if (setup.setDescriptorBlock)
        setup.setDescriptorBlock(0, 0);
    closeResultSource(&sources[0]);
    closeResultSource(&sources[1]);
    Exit_NachweisGruppe_Files();
    Reset_Point_Group_Index();
    Free_Point_System();
    return calculated;
}

void resetKindFrame()
{
    checkActionsInputName = "XXAL.EIN";
    checkPointsInputName = "XXPV.EIN";
    checkRunMode = 1;
    checkRunOptions = checkRunFlags = checkExtendedOutputPoints = 0;
    kindBlockPoints = kDefaultKindBlockPoints;
    checkResultHookFiller = nullptr;
    checkSummaryHookSupplier = nullptr;
    checkMaterialClassHook = nullptr;
    checkKindOpsFiller = nullptr;
    checkDescriptorMaker = nullptr;
    checkDescriptorSelector = nullptr;
    checkDescriptorBlock = nullptr;
    checkDetailPointName = nullptr;
    checkKindOps = DetailKindOps{};
    checkKindSummary = KindSummaryHooks{};
    kindBuffer = kindSecond = nullptr;
    closeResultSource(&sources[0]);
    closeResultSource(&sources[1]);
}

int writeDetailPointLead(char *text, int size, int kind, int point)
{
    if (!text || size <= 0 || !checkDetailPointName)
        return 0;
    const std::string name = checkDetailPointName(kind, point);
    if (name.empty())
        return 0;
    const int n = std::snprintf(text, size_t(size), "Detailpunkt %s: ", name.c_str());
    return n < 0 ? 0 : std::min(n, size - 1);
}
