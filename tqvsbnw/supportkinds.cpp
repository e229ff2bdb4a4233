// The run, hooks and descriptors of the support and joint result kinds; see supportkinds.h.
#include "tqvsbnw/supportkinds.h"

#include "tqvsbnw/kindentries.h"
#include "tqvsbnw/kindframe.h"
#include "tqvsbnw/runguard.h"

#include "orvoextr/einwirkung/chkinput.h"
#include "orvoextr/extrem/appresult.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/extrem/nwcaption.h"
#include "orvoextr/extrem/nwdetail.h"
#include "orvoextr/extrem/nwdump.h"
#include "orvoextr/extrem/nwlfres.h"
#include "orvoextr/einwirkung/nwmessage.h"
#include "orvoextr/extrem/nwpktsys.h"
#include "orvoextr/extrem/nwrun.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// ---- Descriptors ---------------------------------------------------------------------------------

// The two descriptors of a kind with their component-access tables and the default check item.
struct KindDescriptors {
    GetResult_Table tableA{};
    GetResult_Table tableB{};
    NachweisTypDescriptor variantA{};
    NachweisTypDescriptor variantB{};
};
KindDescriptors descriptors[8];

// The components of a load-case row of the running kind: the twelve of the tables, and for the
// joints (kind 7) what their load-case buffer carries behind them for the joint check.
int rowComponents()
{
    const APP_Result_Buffer *b = currentKindBuffer();
    return supportRunningKind() == 7 && b && b->ncomp > 12 ? b->ncomp : 12;
}

int trackNothing(int, NachweisData *, int, double *, double *, ExtrInfo_Entry *, ExtrInfo *)
{
    return 0;
}

Point_Callback_Table defaultItem{0, nullptr, supportExtremizationRow, supportCollectiveRow,
                                 trackNothing, nullptr, nullptr};

// Whether the second result source holds results of its own (not the load-case buffer).
bool ownCollectiveSource()
{
    const Lastfall_Result_Set &cases = kindResultSource(0);
    const Lastfall_Result_Set &collectives = kindResultSource(1);
    return collectives.memory == nullptr || collectives.memory != cases.memory;
}

// The load-case row of point `point` as a one-point answer.
int pointRow(int number, int id, int point, void *user, Result_Values *out)
{
    if (!supportResultRow(number, id, user, out))
        return 0;
    if (point < 0 || point >= out->rows)
        return 0;
    out->values += size_t(point) * size_t(out->stride);
    out->rows = 1;
    return 1;
}

// Fills the kind's tables and descriptors for the point set just read (no points in the block
// yet).
void prepareDescriptors()
{
    KindDescriptors &k = descriptors[supportRunningKind() & 7];
    fillComponentTables(&k.tableA, &k.tableB);
    if (supportRunningKind() == 7 && checkDescriptorMaker)
        checkDescriptorMaker(7);
    for (NachweisTypDescriptor *d : {&k.variantA, &k.variantB}) {
        *d = NachweisTypDescriptor{};
        d->getResult = d == &k.variantA ? &k.tableA : &k.tableB;
        d->callbacks = &defaultItem;
        d->hooks = &checkKindResultHooks;
    }
}

bool variantBType(int t)
{
    static const int types[] = {9, 12, 24, 25, 39, 49, 69, 99, 125, 212, 225, 903, 904, 998};
    return std::find(std::begin(types), std::end(types), t) != std::end(types);
}

const NchwTypDef *lookupDescriptor(int type, int *objects)
{
    if (objects)
        *objects = 0;
    return reinterpret_cast<const NchwTypDef *>(supportCheckTypeDescriptor(type));
}

const Nachweistyp_Factory checkFactory{lookupDescriptor, nullptr};

int readChecks(FILE *file)
{
    const SupportFamily *f = supportFamily(supportRunningKind());
    if (!f)
        return 0;
    const Nachweis_Input_Args args{file, Global_EinwirkungsGruppe, &Global_NachweisGruppe,
                                   &checkFactory, nullptr, f->objectType, READ_ALLE_OBJEKTE};
    return Read_Nachweis_Input_Args(&args);
}

void setDescriptorBlock(int, int count)
{
    KindDescriptors &k = descriptors[supportRunningKind() & 7];
    k.variantA.points = k.variantB.points = count;
    if (supportRunningKind() == 7 && checkDescriptorBlock) {
        // The joint check is told the length of the rows it will be handed.
        const int rowLength = rowComponents();
        checkDescriptorBlock(7, count, &rowLength);
    }
    if (count <= 0)
        return;
    // The label switch: points that ask for source labels, or points of the export list.
    checkExtendedOutputPoints = Get_DetailPoint_Output_Flag() || Count_Exported_Points() > 0;
    setSupportLabelSwitch(checkExtendedOutputPoints);
    Set_Nachweis_Source_Recording(checkExtendedOutputPoints);
}

// ---- Hooks ------------------------------------------------------------------------------------

// The three data records of the node-data hook.
int nodeRecords[3][4];

int supportNodeData(int, void **r1, void **r2, void **r3)
{
    void **out[3] = {r1, r2, r3};
    for (int k = 0; k < 3; ++k)
        if (out[k])
            *out[k] = nodeRecords[k];
    return 1;
}

void installHooks()
{
    const SupportFamily *f = supportFamily(supportRunningKind());
    APP_Callbacks &c = Get_APP_Callbacks();
    c.memberLabel = supportPointLabel;
    c.nodeData = supportNodeData;
    c.dumpColumns = supportResultMapping;
    Set_Point_Message_Callback(supportPointMessage);
    Set_Result_Components(rowComponents());
    if (f)
        Set_Point_Shape(f->rowValues, f->coordinates);
}

// ---- Result mapping ---------------------------------------------------------------------------

std::vector<APP_DumpItem> pairs(int kind, int from, int to)
{
    std::vector<APP_DumpItem> v;
    for (int i = from; i <= to; ++i)
        v.push_back({kind, i});
    return v;
}

std::vector<APP_DumpItem> joined(std::initializer_list<std::vector<APP_DumpItem>> parts)
{
    std::vector<APP_DumpItem> v;
    for (const std::vector<APP_DumpItem> &p : parts)
        v.insert(v.end(), p.begin(), p.end());
    return v;
}

bool inList(int t, std::initializer_list<int> list)
{
    return std::find(list.begin(), list.end(), t) != list.end();
}

}  // namespace

// ---- Interfaces -------------------------------------------------------------------------------

const APP_DetailPoint &supportDefaultPoint()
{
    static const APP_DetailPoint record = [] {
        APP_DetailPoint d;
        d.index = -1;
        const int settings[15] = {1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 2, 1};
        std::copy(std::begin(settings), std::end(settings), d.values);
        return d;
    }();
    return record;
}

void fillComponentTables(GetResult_Table *variantA, GetResult_Table *variantB)
{
    // The twelve components of the tables lead the envelopes; what a joint row carries behind
    // them rides along in their groups (the joint check's own tables lead with more of them).
    const int n = rowComponents();
    *variantA = GetResult_Table{n, kindLoadCaseRows, nullptr, nullptr, kindLoadCaseValues, nullptr, nullptr, nullptr,
                                n > 12 ? 12 : 0};
    *variantB = *variantA;
    // Variant B reads stored load-collective results from the second source. While that source
    // is the load-case buffer itself (the design-check run's flags) it holds no collective, and
    // the collectives are superposed from their load cases as in variant A.
    if (ownCollectiveSource()) {
        variantB->lastkollektiv = kindCollectiveRows;
        variantB->pointLastkollektiv = kindCollectiveValues;
    }
}

int kindLoadCaseRows(int number, int id, void *, Result_Values *out)
{
    return supportResultRow(number, id, &kindResultSource(0), out);
}

int kindCollectiveRows(int number, int id, void *, Result_Values *out)
{
    return ownCollectiveSource() ? supportResultRow(number, id, &kindResultSource(1), out) : 0;
}

int kindLoadCaseValues(int number, int id, int point, void *, Result_Values *out)
{
    return pointRow(number, id, point, &kindResultSource(0), out);
}

int kindCollectiveValues(int number, int id, int point, void *, Result_Values *out)
{
    return ownCollectiveSource() ? pointRow(number, id, point, &kindResultSource(1), out) : 0;
}

int jointLoadCaseRows(int number, int id, void *user, Result_Values *out)
{
    return kindLoadCaseRows(number, id, user, out);
}

int jointCollectiveRows(int number, int id, void *user, Result_Values *out)
{
    return kindCollectiveRows(number, id, user, out);
}

int jointLoadCaseValues(int number, int id, int point, void *user, Result_Values *out)
{
    return kindLoadCaseValues(number, id, point, user, out);
}

int jointCollectiveValues(int number, int id, int point, void *user, Result_Values *out)
{
    return kindCollectiveValues(number, id, point, user, out);
}

Point_Callback_Table *jointDefaultItem()
{
    return &defaultItem;
}

Point_Callback_Table *supportDefaultItem()
{
    return &defaultItem;
}

int supportResultRow(int number, int, void *user, Result_Values *out)
{
    Lastfall_Result_Set *set = static_cast<Lastfall_Result_Set *>(user);
    if (!set || !out)
        return 0;
    int position = 0;
    for (int k = 0; k < set->count && k < int(set->numbers.size()); ++k)
        if (set->numbers[size_t(k)] == number) {
            position = k + 1;
            break;
        }
    Lastfall_Result_Row row;
    const int n = rowComponents();
    if (!Get_Lastfall_Result_Row(number, position, set, set->blockCount, n, &row))
        return 0;
    *out = Result_Values{const_cast<double *>(row.values), row.count, n, row.stride};
    return row.values != nullptr;
}

int supportLoadCaseRow(int number, int position, int point, int, Lastfall_Result_Row *out)
{
    return Get_Lastfall_Result_Value(number, position, point, &kindResultSource(0), 12, 12, out);
}

void supportPointLabel(char *text, int size, int, int, int key, const float *row)
{
    if (!text || size <= 0)
        return;
    const float zero[3] = {0.0f, 0.0f, 0.0f};
    const float *v = row ? row : zero;
    if (supportRunningKind() != 4) {
        // The station along the line comes in millimetres.
        std::snprintf(text, size_t(size), "Lagerlinie %d bei s = %.2f m", key, v[0] * 0.001);
        return;
    }
    if (supportRunningMode() == 0)
        std::snprintf(text, size_t(size), "Punkt %d bei X = %.2f m, Y = %.2f m", key, v[0], v[1]);
    else if (supportRunningMode() == 1)
        std::snprintf(text, size_t(size), "Punkt %d bei X = %.2f m, Z = %.2f m", key, v[0], v[2]);
    else
        std::snprintf(text, size_t(size), "Punkt %d bei X = %.2f m, Y = %.2f m, Z = %.2f m", key,
                      v[0], v[1], v[2]);
}

int supportPointMessage(int key, const float *row, int flags, int check, const char *kind,
                        int object)
{
    Print_NW_Message(6998, 1, "%d %s %d %d %.2f %d", check, kind ? kind : "", object, key,
                     row ? double(row[0]) : 0.0, (flags >> 24) & 0xF);
    return 1;
}

int supportResultMapping(int dumpKind, int checkType, int *count, const APP_DumpItem **items)
{
    static const std::vector<APP_DumpItem> single = pairs(0, 0, 11);
    static const std::vector<APP_DumpItem> envelope = joined({pairs(2, 0, 11), pairs(3, 0, 11)});
    static const std::vector<APP_DumpItem> envelope4 =
        joined({pairs(2, 0, 5), pairs(3, 0, 5), pairs(2, 6, 11), pairs(3, 6, 11)});
    static const std::vector<APP_DumpItem> single7 = joined({pairs(0, 0, 11), pairs(1, 0, 24)});
    static const std::vector<APP_DumpItem> envelope7 =
        joined({pairs(2, 0, 11), pairs(3, 0, 11), {{5, 0}, {12, 65536}, {5, 2}, {5, 3}, {4, 4}},
                pairs(5, 5, 31)});
    const std::vector<APP_DumpItem> *list = nullptr;
    const int kind = supportRunningKind();
    const bool extreme = dumpKind == 7 || dumpKind == 14 || dumpKind == 15;
    if (kind == 7) {
        if (dumpKind == 6 && !inList(checkType, {1, 2, 9, 31, 32, 34, 35, 39, 41, 42, 44, 45, 49, 51,
                                                 52, 61, 62, 64, 69, 91, 92, 94, 99}))
            list = &single7;
        else if (extreme)
            list = (checkType >= 21 && checkType <= 25) || (checkType >= 121 && checkType <= 125) ||
                           inList(checkType, {221, 222, 224, 225})
                       ? &envelope7
                       : &envelope;
    } else if (supportFamily(kind)) {
        if (dumpKind == 6)
            list = &single;
        else if (extreme)
            list = kind == 4 ? &envelope4 : &envelope;
    }
    if (count)
        *count = list ? int(list->size()) : 0;
    if (items)
        *items = list ? list->data() : nullptr;
    return list ? 1 : 0;
}

const NachweisTypDescriptor *supportCheckTypeDescriptor(int checkType)
{
    const int kind = supportRunningKind();
    if (!supportFamily(kind))
        return nullptr;
    if (kind == 7) {
        // The joint checks: the installed descriptor set of the joint kind (its item for 221,
        // this kind's default item for the others), made by the run's preparation.
        if (checkDescriptorSelector)
            return checkDescriptorSelector(7, checkType, (checkRunOptions & 1) ? 0 : 1);
    }
    KindDescriptors &k = descriptors[kind];
    return variantBType(checkType) || (checkRunOptions & 1) ? &k.variantB : &k.variantA;
}

bool supportDescriptorIsVariantB(const NachweisTypDescriptor *descriptor)
{
    for (const KindDescriptors &k : descriptors)
        if (descriptor == &k.variantB)
            return true;
    return false;
}

void runSupportKind()
{
    const SupportFamily *f = supportFamily(supportRunningKind());
    if (!f)
        return;
    // What the run changes of the library comes back on every path, an abort included.
    SavedValue<int> labels(checkExtendedOutputPoints);
    RestoreOnExit<int> recording(Get_Nachweis_Source_Recording(),
                                 [](int on) { Set_Nachweis_Source_Recording(on); });
    RestoreOnExit<int> message(0, [](int) { Set_Point_Message_Callback(nullptr); });
    RestoreOnExit<int> labelSwitch(0, [](int) { setSupportLabelSwitch(0); });
    KindRunSetup setup;
    setup.kind = f->kind;
    setup.pointsSection = f->pointsSection;
    setup.components1 = setup.components2 = rowComponents();
    setup.groupIndexColumns = 0;
    setup.defaultPoint = &supportDefaultPoint();
    setup.installRecordCallbacks = installHooks;
    setup.prepareDescriptors = prepareDescriptors;
    setup.readChecks = readChecks;
    setup.setDescriptorBlock = setDescriptorBlock;
    runKindSkeleton(setup);
}

namespace {

void loadCaseTableOperation(int point)
{
    supportLoadCaseTable(point);
}

// A mode entry: the mode's writers, the kind run between the library's point-routine resets,
// the folded-plate writers afterwards.
void supportKindEntry(int kind, int mode)
{
    if (!supportFamily(kind))
        return;
    // Layout and heading memory start afresh with every kind run: a second run must not take
    // the first run's layout for the same point index.
    selectSupportKind(kind, mode);
    // The kind's column of the static operations: heading block, load-case table, check end and
    // check-table head.
    DetailKindOps &ops = kindOpsTable[kind];
    ops = DetailKindOps{};
    ops.writePointHeader = supportBearingBlock;
    ops.writePointLoadCases = loadCaseTableOperation;
    ops.writePointResult = supportCombinationExtremes;
    ops.beginExtremizationOutput = supportCheckTableHeader;
    {
        RestoreOnExit<int> dump(Get_Dump_Flags(), [](int flags) { Set_Dump_Flags(flags); });
        beginPointRoutine();
        Set_Dump_Flags(7);
        initPointRoutineOnce();
        runSupportKind();
    }
    beginPointRoutine();
    selectSupportKind(kind, 2);
}

}  // namespace

void supportKindPlate(int kind)
{
    supportKindEntry(kind, 0);
}

void supportKindWall(int kind)
{
    supportKindEntry(kind, 1);
}

void supportKindFolded(int kind)
{
    supportKindEntry(kind, 2);
}

void supportKindPlate3() { supportKindPlate(3); }
void supportKindWall3() { supportKindWall(3); }
void supportKindFolded3() { supportKindFolded(3); }
void supportKindPlate4() { supportKindPlate(4); }
void supportKindWall4() { supportKindWall(4); }
void supportKindFolded4() { supportKindFolded(4); }
void supportKindPlate6() { supportKindPlate(6); }
void supportKindWall6() { supportKindWall(6); }
void supportKindFolded6() { supportKindFolded(6); }
void supportKindPlate7() { supportKindPlate(7); }
void supportKindWall7() { supportKindWall(7); }
void supportKindFolded7() { supportKindFolded(7); }

int loadCaseClass(const LastfallGruppe *folder, const Nachweis *check)
{
    if (!folder || !check || folder->head.type != 1000)
        return 1;
    const int a = folder->bridgeSubtype;
    // A check without data refers to no action.
    const bool action = Get_Nachweis_Data(check) != nullptr;
    const int b = Get_Nachweis_Typ(check);
    if (a <= 8)
        return 1;
    if (a <= 24) {
        if (a == 12 || a == 13 || a == 15 || a == 16)
            return 1;
        if (!action)
            return 30;
        if (a == 9 || a == 10)
            return inList(b, {342, 343, 33, 63, 93}) ? 1 : 30;
        if (a == 17)
            return b == 399 ? 1 : 30;
        return 30;
    }
    if (a == 100000)
        return action && inList(b, {343, 33, 63, 93}) ? 1 : 30;
    if ((a >= 100001 && a <= 100003) || a == 109)
        return 30;
    return 1;
}
