// Check-type descriptors and extremum trackers; see checkdescriptors.h.
#include "tqvsbnw/calc/checkdescriptors.h"

#include "tqvsbnw/calc/areakind.h"
#include "tqvsbnw/calc/jointcheck.h"
#include "tqvsbnw/calc/resultsources.h"
#include "tqvsbnw/calc/membercheck.h"
#include "tqvsbnw/calc/panelcheck.h"
#include "tqvsbnw/memberkind.h"
#include "tqvsbnw/supportkinds.h"
#include "tqvsbnw/areatables.h"
#include "tqvsbnw/kindframe.h"
#include "tqvsbnw/resulthooks.h"

#include "model/kolpchecks.h"
#include "orvoextr/einwirkung/lastmodell.h"

#include <algorithm>
#include <iterator>

namespace {

// ---- Items --------------------------------------------------------------------------------------

// Type 211 at an area point: only the load-case table of the result is written.
int areaSteelExtremization(NachweisData *, int point, int component, int side, double *row,
                           double *, void *extremization, ExtrInfo_Entry *sources)
{
    areaExtremizationTable(point, component, side, row, extremization, sources);
    return 0;
}

int areaSteelCollective(NachweisData *, int point, double *row, double *, void *collective,
                        ExtrInfo_Entry *sources)
{
    areaCollectiveTable(point, row, collective, sources);
    return 0;
}

int noTracking(int, NachweisData *, int, double *, double *, ExtrInfo_Entry *, ExtrInfo *)
{
    return 0;
}

Point_Callback_Table areaItem221{20, nullptr, areaExtremizationPoint, areaLoadCollectivePoint,
                                 areaExtremumTracker, nullptr, nullptr};
Point_Callback_Table areaItem222{17, nullptr, areaExtremizationPoint, areaLoadCollectivePoint,
                                 areaExtremumTracker, nullptr, nullptr};
Point_Callback_Table areaItem211{0, nullptr, areaSteelExtremization, areaSteelCollective,
                                 noTracking, nullptr, nullptr};
Point_Callback_Table memberItem222{11, nullptr, memberExtremizationPoint,
                                   memberLoadCollectivePoint, memberExtremumTracker, nullptr,
                                   nullptr};
Point_Callback_Table memberItem221{9, nullptr, memberExtremizationPoint,
                                   memberLoadCollectivePoint, memberExtremumTracker, nullptr,
                                   nullptr};
Point_Callback_Table jointItem221{32, nullptr, jointExtremizationPoint, jointLoadCollectivePoint,
                                  jointExtremumTracker, nullptr, nullptr};

// ---- Component-access tables: variant A reads load cases, variant B also load collectives ------

GetResult_Table areaAccessA{18, areaLoadCaseRows, nullptr, nullptr, areaLoadCaseValues,
                            nullptr, nullptr, nullptr, 0};
GetResult_Table areaAccessB{18, areaLoadCaseRows, areaCollectiveRows, nullptr,
                            areaLoadCaseValues, areaCollectiveValues, nullptr, nullptr, 0};
GetResult_Table memberAccessA{12, memberLoadCaseRows, nullptr, nullptr, memberLoadCaseValues,
                              nullptr, nullptr, nullptr, 0};
GetResult_Table memberAccessB{12, memberLoadCaseRows, memberCollectiveRows, nullptr,
                              memberLoadCaseValues, memberCollectiveValues, nullptr, nullptr, 0};
// The joint rows as the engine combines them: the stored rows widened by the load cases'
// factors; a stored load collective's rows by the factors of the collective the calculating
// check holds (unknown, not a number, when it cannot be formed from the run's load cases). The
// engine takes each answer before it asks again: one storage serves every getter.
JointRowStorage jointRows;

int jointCaseRows(int number, int id, void *user, Result_Values *out)
{
    if (!jointLoadCaseRows(number, id, user, out))
        return 0;
    widenJointRows(jointLoadCaseIndex(number), out, &jointRows);
    return 1;
}
int jointCaseValues(int number, int id, int point, void *user, Result_Values *out)
{
    if (!jointLoadCaseValues(number, id, point, user, out))
        return 0;
    widenJointRows(jointLoadCaseIndex(number), out, &jointRows);
    return 1;
}
int jointStoredCollectiveRows(int number, int id, void *user, Result_Values *out)
{
    if (!jointCollectiveRows(number, id, user, out))
        return 0;
    widenJointCollectiveRows(jointCheckCollective(Get_Calculating_Nachweis(), number, id), out, &jointRows);
    return 1;
}
int jointStoredCollectiveValues(int number, int id, int point, void *user, Result_Values *out)
{
    if (!jointCollectiveValues(number, id, point, user, out))
        return 0;
    widenJointCollectiveRows(jointCheckCollective(Get_Calculating_Nachweis(), number, id), out, &jointRows);
    return 1;
}

// A joint row's forces and share means lead the envelopes; the load cases' factors behind them
// ride along in every group, so that a governing row still holds the factors that formed it
// while the envelope grows with the load cases only linearly.
GetResult_Table jointAccessA{12, jointCaseRows, nullptr, nullptr, jointCaseValues,
                             nullptr, nullptr, nullptr, JOINT_ROW_FACTORS};
GetResult_Table jointAccessB{12, jointCaseRows, jointStoredCollectiveRows, nullptr,
                             jointCaseValues, jointStoredCollectiveValues, nullptr, nullptr, JOINT_ROW_FACTORS};

// ---- Sets -----------------------------------------------------------------------------------------

// One item of a set: the check type it serves (0 for the default item) and the item.
struct ItemOf {
    int type;
    Point_Callback_Table *(*item)();
};

Point_Callback_Table *item221() { return &areaItem221; }
Point_Callback_Table *item222() { return &areaItem222; }
Point_Callback_Table *item211() { return &areaItem211; }
Point_Callback_Table *memberItemOf222() { return &memberItem222; }
Point_Callback_Table *memberItemOf221() { return &memberItem221; }
Point_Callback_Table *jointItemOf221() { return &jointItem221; }

const ItemOf areaItems[5] = {
    {211, item211}, {221, item221}, {222, item222}, {224, item221}, {0, areaDefaultItem}};
const ItemOf memberItems[5] = {{211, memberItemOf221},
                               {221, memberItemOf221},
                               {222, memberItemOf222},
                               {224, memberItemOf221},
                               {0, memberDefaultItem}};
const ItemOf jointItems[2] = {{221, jointItemOf221}, {0, jointDefaultItem}};

// A kind's set: per item the descriptors of variant A and B.
struct DescriptorSet {
    const ItemOf *items;
    int count;
    GetResult_Table *accessA;
    GetResult_Table *accessB;
    NachweisTypDescriptor a[5];
    NachweisTypDescriptor b[5];
    bool made;
};

DescriptorSet sets[3] = {
    {areaItems, 5, &areaAccessA, &areaAccessB, {}, {}, false},
    {memberItems, 5, &memberAccessA, &memberAccessB, {}, {}, false},
    {jointItems, 2, &jointAccessA, &jointAccessB, {}, {}, false},
};

DescriptorSet *setOf(int kind)
{
    switch (kind) {
    case 1: return &sets[0];
    case 2: return &sets[1];
    case 7: return &sets[2];
    default: return nullptr;
    }
}

// The governing-value rule of every tracker.
int track(int notFirst, double value, double *summaryRow, int column, ExtrInfo_Entry *entry,
          ExtrInfo *table, int point, int flag)
{
    if (!notFirst || value > summaryRow[column]) {
        summaryRow[column] = value;
        if (table)
            Copy_ExtrInfo_Entry(entry, table, point, column);
    }
    return flag;
}

}  // namespace

void makeCheckTypeDescriptors(int kind)
{
    DescriptorSet *s = setOf(kind);
    if (!s)
        return;
    for (int i = 0; i < s->count; ++i) {
        // The template of each variant: all words 0 but the access table and the hook table.
        s->a[i] = NachweisTypDescriptor{};
        s->a[i].getResult = s->accessA;
        s->a[i].hooks = &checkKindResultHooks;
        s->b[i] = s->a[i];
        s->b[i].getResult = s->accessB;
        s->a[i].callbacks = s->b[i].callbacks = s->items[i].item();
    }
    s->made = true;
}

NachweisTypDescriptor *selectCheckTypeDescriptor(int kind, int checkType, int variantA)
{
    DescriptorSet *s = setOf(kind);
    if (!s)
        return nullptr;
    int index = s->count - 1;  // the default item
    for (int i = 0; i + 1 < s->count; ++i)
        if (s->items[i].type == checkType)
            index = i;
    return variantA ? &s->a[index] : &s->b[index];
}

void setDescriptorBlock(int kind, int count, const void *rows)
{
    DescriptorSet *s = setOf(kind);
    if (!s)
        return;
    // A stored joint row carries the share means behind its twelve, a combined one the load
    // cases' factors behind those. The stored length is checked once per run (rows: the length
    // of the kind's stored rows, an int): rows that fit are widened to the combined length, the
    // engine takes others at the length they have, and the joint check reads behind their
    // twelve only rows that fit (jointRowsFit).
    if (kind == 7) {
        if (count > 0)
            setJointRowLength(rows ? *static_cast<const int *>(rows) : jointStoredRowComponents());
        jointAccessA.components = jointAccessB.components =
            jointRowsFit() ? jointRowComponents() : std::max(12, jointRowLength());
    }
    for (int i = 0; i < s->count; ++i) {
        s->a[i].points = s->b[i].points = count;
        s->a[i].pointObjects = s->b[i].pointObjects = nullptr;
    }
}

bool checkTypeDescriptorsMade(int kind)
{
    const DescriptorSet *s = setOf(kind);
    return s && s->made;
}

NachweisTypDescriptor *areaCheckTypeDescriptor(int checkType)
{
    if (!checkTypeDescriptorsMade(1))
        makeCheckTypeDescriptors(1);
    return selectCheckTypeDescriptor(1, checkType, (checkRunOptions & 1) ? 0 : 1);
}

const NchwTypDef *areaCheckTypeLookup(int checkType, int *objectCount)
{
    if (objectCount)
        *objectCount = 0;
    // The engine reads its descriptor through the record the check data links.
    return reinterpret_cast<const NchwTypDef *>(areaCheckTypeDescriptor(checkType));
}

int areaExtremumTracker(int notFirst, NachweisData *type, int point, double *values,
                        double *summaryRow, ExtrInfo_Entry *entry, ExtrInfo *table)
{
    if (!checkAppliesToPoint(point, 1, type))
        return 0;
    // Each check type holds its U in a column of its own: the deflection check one per part.
    const double U = type->typ == PANEL_CHECK_DEFLECTION
                         ? std::max(values[AREA_U_DEFLECTION + DEFLECTION_IN_PLANE],
                                    values[AREA_U_DEFLECTION + DEFLECTION_PLATE])
                         : values[AREA_U];
    return track(notFirst, U, summaryRow, 10, entry, table, point, 0x100000);
}

int memberExtremumTracker(int notFirst, NachweisData *type, int point, double *values,
                          double *summaryRow, ExtrInfo_Entry *entry, ExtrInfo *table)
{
    if (!checkAppliesToPoint(point, 2, type))
        return 0;
    switch (type->typ) {
    case 211: return track(notFirst, values[8], summaryRow, 8, entry, table, point, 0x100);
    case 221:
    case 222:
    case 224: return track(notFirst, values[0], summaryRow, 8, entry, table, point, 0x100000);
    default: return 0;
    }
}

int jointExtremumTracker(int notFirst, NachweisData *type, int point, double *values,
                         double *summaryRow, ExtrInfo_Entry *entry, ExtrInfo *table)
{
    if (!checkAppliesToPoint(point, 7, type) || type->typ != 221)
        return 0;
    // The check's combinations are through: the joints' files take their board values at the
    // nodes (the first point writes them, the others find nothing changed).
    writeChangedJointResultFiles();
    return track(notFirst, values[0], summaryRow, 4, entry, table, point, 0x100000);
}

void installCheckTypeDescriptorHooks()
{
    checkDescriptorMaker = makeCheckTypeDescriptors;
    checkDescriptorSelector = selectCheckTypeDescriptor;
    checkDescriptorBlock = setDescriptorBlock;
}

void resetCheckTypeDescriptors()
{
    std::vector<double>().swap(jointRows.values);
    for (DescriptorSet &s : sets) {
        s.made = false;
        for (int i = 0; i < s.count; ++i)
            s.a[i] = s.b[i] = NachweisTypDescriptor{};
    }
}
