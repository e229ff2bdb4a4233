// Detail kind 1, the area points of the panel; see areakind.h.
#include "tqvsbnw/calc/areakind.h"

#include "tqvsbnw/areatables.h"
#include "tqvsbnw/calc/areaoutput.h"
#include "tqvsbnw/calc/checkdescriptors.h"
#include "tqvsbnw/calc/panelcheck.h"
#include "tqvsbnw/calc/singularregions.h"
#include "tqvsbnw/defaulthooks.h"
#include "tqvsbnw/designrun.h"
#include "tqvsbnw/kindentries.h"
#include "tqvsbnw/kindframe.h"
#include "tqvsbnw/resulthooks.h"

#include "nad/nadset.h"
#include "nad/nadec5.h"
#include "orvoextr/einwirkung/chkinput.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/extrem/appresult.h"
#include "orvoextr/extrem/extrinfo.h"
#include "orvoextr/extrem/nwcaption.h"
#include "orvoextr/extrem/nwdetail.h"
#include "orvoextr/extrem/nwdump.h"
#include "orvoextr/extrem/nwengine.h"
#include "orvoextr/extrem/nwpktsys.h"
#include "orvoextr/extrem/nwreport.h"
#include "orvoextr/extrem/nwrun.h"
#include "orvoextr/extrem/nwsection.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

const int kComponents = AREA_COMPONENTS;

// ---- Caches of the setting readers (reset at every kind run) ---------------------------------

AreaOutputMask maskCache{-1, 0, 0, 0};
AreaTableFormat tableCache;
// The last written (collective or extremization, point) pair.
const void *lastWritten = nullptr;
int lastWrittenPoint = -1;

int setting(int point, int k)
{
    const APP_DetailPoint *p = Get_DetailPoint_Data(point);
    return p ? p->value(k) : 0;
}

// Setting k of the point into the cache unless it holds that point already; 0 without cache.
int cachedSetting(int point, AreaSwitchCache *cache, int k)
{
    if (!cache)
        return 0;
    if (cache->index != point) {
        cache->index = point;
        cache->value = setting(point, k);
    }
    return 1;
}

// ---- Owner of a result ------------------------------------------------------------------------

// The check a result belongs to: the owner of the load collective (or of its generating group),
// of the extremization (or of its parent); else the check of the running total step. The point
// routines run before that step, so the owner is the one that counts there.
const Nachweis *collectiveCheck(const Lastkollektiv *lk)
{
    if (lk && lk->owner)
        return lk->owner;
    if (lk && lk->gruppe && lk->gruppe->owner)
        return lk->gruppe->owner;
    return Get_Current_Nachweis();
}

const Nachweis *extremizationCheck(const Extremierung *e)
{
    for (; e; e = e->parent)
        if (e->owner)
            return e->owner;
    return Get_Current_Nachweis();
}

// Whether the check a result belongs to applies to the point: the rows of a steel check are no
// rows of a panel point (its table heading is not written there either).
bool checkOfResultApplies(int point, const Nachweis *check)
{
    return !check || checkAppliesToPoint(point, 1, Get_Nachweis_Data(check));
}

// A check written only with at most one load collective and extremization in total (table mode
// 2) or always (1). The collectives a load-collective group generates count as the check's.
bool tableModeAdmits(const AreaTableFormat &t, const Nachweis *check)
{
    if (t.tableMode == 1)
        return true;
    if (t.tableMode != 2 || !check)
        return false;
    int results = Count_Nachweis_Lastkollektive(check) + Count_Nachweis_Extremierungen(check);
    for (int i = 0; i < Count_Nachweis_LastkollektivGruppen(check) && results <= 1; ++i)
        results += Count_LastkollektivGruppe_Lastkollektive(Get_Nachweis_LastkollektivGruppe(check, i));
    return results <= 1;
}

// Whether an extremized component gets a check table under the table flags: displacements 0-5,
// forces 6-14 and the maximum of q_1; the two unnamed components never.
bool componentAdmitted(int flags, int component, int side)
{
    if (component >= 0 && component <= 5)
        return (flags & AREA_TABLE_DISPLACEMENTS) != 0;
    if (component >= 6 && component <= 14)
        return (flags & AREA_TABLE_FORCES) != 0;
    return component == 15 && side == 1 && (flags & AREA_TABLE_FORCES);
}

// ---- Static operations -----------------------------------------------------------------------

// The load-case row of a point of the block (the row getter of the load-case table).
int loadCaseRowOf(int number, int position, int point, int, Lastfall_Result_Row *out)
{
    return Get_Lastfall_Result_Value(number, position, point, &kindResultSource(0), 1,
                                     kComponents, out);
}

void areaLoadCases(int point)
{
    FILE *list = Get_NWDP_File();
    const Lastfall_Result_Set &source = kindResultSource(0);
    if (!list || source.count <= 0 || Get_Point_Output_Index(point) < 0 || !setting(point, 2))
        return;
    const int columns = (setting(point, 3) ? 1 : 0) | (setting(point, 4) ? 2 : 0) |
                        (setting(point, 5) ? 4 : 0);
    if (!columns)
        return;
    Begin_NWDP_Section(Get_Point_Output_Index(point), 0, 100);
    AreaTableFormat format;
    format.point = point;
    format.flags = columns;
    Print_Lastfall_Einwirkungen(list, point, &source, areaLoadCaseHeader, areaLoadCaseRow,
                                loadCaseRowOf, &format);
}

void areaExtremes(int point, const Result_MinMax *extremes, Nachweis *check, ExtrInfo *sources)
{
    AreaTableFormat t;
    areaCheckTableFormat(point, &t);
    if (!extremes || !check || !t.flags)
        return;
    if (Count_Nachweis_Lastkollektive(check) + Count_Nachweis_Extremierungen(check) <= 1)
        return;
    FILE *list = Get_NWDP_File();
    if (!list || Get_Point_Output_Index(point) < 0 || point >= extremes->rows)
        return;
    Begin_NWDP_Section(Get_Point_Output_Index(point), 0, 100);
    std::fputs(" \316{\316R0xf00} \316bExtremierung der Lastkombinationen\316r\n", list);
    // Group c of a side holds the whole row when component c reached its extreme.
    const int n = extremes->components;
    const double *mins = Get_MinMax_Row_Min(extremes, point);
    const double *maxs = Get_MinMax_Row_Max(extremes, point);
    for (int c = 0; c < AREA_NAMED_COMPONENTS && c < n; ++c)
        for (int side = 0; side < 2; ++side)
            writeAreaExtremeRow(point, c, side, (side ? maxs : mins) + size_t(c) * size_t(n),
                                nullptr, sources ? Get_ExtrInfo_Entry(sources, point, c, side)
                                                 : nullptr);
}

void areaBeginExtremization(int point, NachweisData *data, Nachweis *check, void *, int)
{
    lastWritten = nullptr;
    lastWrittenPoint = -1;
    // A check without combinations has no rows, and a check of another material (the steel
    // check at a panel point) writes none here: no table heading over none.
    if (!checkHasCombinations(check) ||
        !checkAppliesToPoint(point, 1, data ? data : check ? Get_Nachweis_Data(check) : nullptr))
        return;
    AreaTableFormat t;
    areaCheckTableFormat(point, &t);
    if (t.flags && t.header && Get_NWDP_File())
        t.header(Get_NWDP_File(), 0, &t);
}

void areaStaticExtremizationReport(int point, NachweisData *data, Nachweis *check, void *, int)
{
    const int checkType = data ? data->typ : 0;
    FILE *detail = Get_Point_Print_Stream();
    if (!detail || !areaPointOutputMask(point) || checkType == 998 || checkType == 999)
        return;
    // A check without combinations writes no formula line at the point: no heading for none.
    if (!checkHasCombinations(check))
        return;
    std::fputs("\n#SHOWTABLE\n0 1 1\n \316b\316_Nachweis der Lastkombinationen\316r\n \n0 0 -1 -1\n",
               detail);
}

const char *areaComponentSlot(int component, int, Extremierung *)
{
    return areaComponentName(component);
}

// The engine's row of 20 check values as the point checks' record of them.
AreaCheckRow *rowOf(double *out)
{
    static_assert(sizeof(AreaCheckRow) == 20 * sizeof(double), "a row of 20 doubles");
    return reinterpret_cast<AreaCheckRow *>(out);
}

// Point-wise item of the check types without an item of their own; its total word is the
// kind's extreme-value hook.
Point_Callback_Table defaultItem{0, areaAfterExtremization, nullptr, nullptr, areaExtremeValueHook,
                                 nullptr, nullptr};

// ---- Mode entries ------------------------------------------------------------------------------

// The kind's record callbacks: the point label, the result columns, the summary width; the
// points carry their x and y.
void installAreaRecordCallbacks()
{
    Set_Point_Shape(2, 2);
    APP_Callbacks &c = Get_APP_Callbacks();
    c.memberLabel = areaDetailPointLabel;
    c.dumpColumns = areaResultMapping;
    c.nodeData = areaNodeData;
    Set_Point_Message_Callback(areaPointMessage);
    Set_Result_Components(21);
}

void prepareAreaDescriptors()
{
    if (checkDescriptorMaker)
        checkDescriptorMaker(1);
    else
        makeCheckTypeDescriptors(1);
}

int readAreaChecks(FILE *actions)
{
    const Nachweistyp_Factory factory{areaCheckTypeLookup, nullptr};
    return Read_Nachweis_Input(actions, Global_EinwirkungsGruppe, &Global_NachweisGruppe, &factory,
                               nullptr, nullptr, 0, READ_ALLE_OBJEKTE);
}

void areaDescriptorBlock(int, int count)
{
    if (checkDescriptorBlock)
        checkDescriptorBlock(1, count, nullptr);
    else
        setDescriptorBlock(1, count, nullptr);
    // The sources of the extremes are recorded for printed or exported points, so that the
    // column "Faktorisierung" of their check tables names the factored load cases of each row
    // (as the beam and support kinds do).
    if (count > 0)
        Set_Nachweis_Source_Recording(Get_DetailPoint_Output_Flag() || Count_Exported_Points() > 0);
}

void runEntry(int mode)
{
    const AreaTableCallbacks callbacks = areaTableCallbacksOfMode(mode);
    setAreaTableCallbacks(&callbacks);
    const int dump = Get_Dump_Flags();
    beginPointRoutine();
    Set_Dump_Flags(7);
    initPointRoutineOnce();
    // The flags, the source recording and the table variant come back also when the run aborts.
    struct Restore {
        int dump;
        int recording;
        ~Restore()
        {
            Set_Nachweis_Source_Recording(recording);
            Set_Dump_Flags(dump);
            Set_Point_Shape(1, 1);
            beginPointRoutine();
            setAreaTableCallbacks(nullptr);
        }
    } restore{dump, Get_Nachweis_Source_Recording()};
    runDetailKind();
}

}  // namespace

// ---- Settings -------------------------------------------------------------------------------------

int areaPointOutputMask(int point)
{
    return areaOutputMask(point).mask;
}

const AreaOutputMask &areaOutputMask(int point)
{
    if (maskCache.index != point) {
        maskCache.index = point;
        maskCache.mask = setting(point, 11)
                             ? 1 | (setting(point, 12) ? 2 : 0) | (setting(point, 13) ? 4 : 0)
                             : 0;
        maskCache.sourceLabels = setting(point, 18) ? 0x10000 : 0;
        maskCache.setting14 = setting(point, 14);
    }
    return maskCache;
}

int areaSectionSwitch(int point, AreaSwitchCache *cache)
{
    return cachedSetting(point, cache, 1);
}

int areaSummarySwitch(int point, AreaSwitchCache *cache)
{
    return cachedSetting(point, cache, 15);
}

int areaCheckTableFormat(int point, AreaTableFormat *record)
{
    readAreaTableFormat(point, &tableCache);
    if (record)
        *record = tableCache;
    return 1;
}

void resetAreaSettingCaches()
{
    maskCache = AreaOutputMask{-1, 0, 0, 0};
    tableCache = AreaTableFormat{};
    lastWritten = nullptr;
    lastWrittenPoint = -1;
}

// ---- Run and entries ------------------------------------------------------------------------------

void runDetailKind()
{
    // A second run whose detail points changed must not read the first run's answers.
    resetAreaSettingCaches();
    KindRunSetup setup;
    setup.kind = 1;
    setup.pointsSection = "1DETAILPOINTS";
    setup.components1 = 18;
    setup.components2 = 12;
    setup.groupIndexColumns = 14;
    setup.defaultPoint = areaDefaultPoint();
    setup.installRecordCallbacks = installAreaRecordCallbacks;
    setup.prepareDescriptors = prepareAreaDescriptors;
    setup.readChecks = readAreaChecks;
    setup.setDescriptorBlock = areaDescriptorBlock;
    setup.blockPoints = kindBlockPoints;
    runKindSkeleton(setup);
    resetAreaSettingCaches();
}

void areaPlateEntry()
{
    runEntry(0);
}

void areaWallEntry()
{
    runEntry(1);
}

void areaFoldedEntry()
{
    runEntry(2);
}

// ---- Point routines -------------------------------------------------------------------------------

int areaExtremizationPoint(NachweisData *check, int point, int component, int side, double *row,
                           double *out, void *extremization, ExtrInfo_Entry *sources)
{
    // At a node near a singular point the combination is rated on the region's circle; the
    // row is replaced where it lies, so that the stored envelope shows it as rated.
    rateSingularRegionEnvelope(point, component, side, extremization, row);
    // A check that does not apply to the point (a steel check at a panel point) prints no
    // combination rows there either.
    if (!checkAppliesToPoint(point, 1, check))
        return 0;
    areaExtremizationTable(point, component, side, row, extremization, sources);
    int (*pointCheck)(int, int, const double *, AreaCheckRow *, int, int) = nullptr;
    switch (designRunCalculationMode()) {
    case 0:
        if (component >= 6 && component <= 8)
            pointCheck = checkPanelPoint;
        break;
    case 1:
        if (component >= 9 && component <= 13)
            pointCheck = checkPlatePoint;
        break;
    case 2:
        if (component >= 6 && component <= 13)
            pointCheck = checkFoldedPlatePoint;
        break;
    default: break;
    }
    if (!pointCheck)
        return 0;
    Extremierung *e = static_cast<Extremierung *>(extremization);
    Print_Extremierung_Header(point, component, side, e);
    const int loadClass = e ? Get_Extremierung_KLED(e, mergedLoadDurationClasses()) : 0;
    const int deflection = e ? deflectionKindFlag(extremizationCheck(e), e) : 0;
    return pointCheck(check->typ, point, row, rowOf(out), loadClass, deflection);
}

int areaLoadCollectivePoint(NachweisData *check, int point, double *row, double *out,
                            void *collective, ExtrInfo_Entry *sources)
{
    Lastkollektiv *lk = static_cast<Lastkollektiv *>(collective);
    rateSingularRegionCollective(point, collective, row);
    const int mode = designRunCalculationMode();
    const int type = check ? check->typ : 0;
    if (!lk) {
        if (mode == 1)
            return checkPlatePoint(type, point, row, rowOf(out), 0, 0);
        if (mode != 0 && mode != 2)
            return 0;
        return checkAppliesToPoint(point, 1, check)
                   ? checkPanelPoint(type, point, row, rowOf(out), 0, 0)
                   : 0;
    }
    if (mode == 1 || checkAppliesToPoint(point, 1, check))
        areaCollectiveTable(point, row, lk, sources);
    if (mode != 0 && mode != 1 && mode != 2)
        return 0;
    // The plate check of a collective runs without the applicability test.
    if (mode != 1 && !checkAppliesToPoint(point, 1, check))
        return 0;
    Print_Lastkollektiv_Header(point, lk);
    const int loadClass = Get_Lastkollektiv_KLED(lk, mergedLoadDurationClasses());
    const int deflection = deflectionKindFlag(collectiveCheck(lk), lk);
    // A folded plate is checked as a folded plate also under a load collective: its plate
    // bending would otherwise go unchecked.
    int (*pointCheck)(int, int, const double *, AreaCheckRow *, int, int) =
        mode == 1 ? checkPlatePoint : mode == 2 ? checkFoldedPlatePoint : checkPanelPoint;
    return pointCheck(type, point, row, rowOf(out), loadClass, deflection);
}

void areaExtremizationTable(int point, int component, int side, const double *row,
                            void *extremization, ExtrInfo_Entry *sources)
{
    const int output = Get_Point_Output_Index(point);
    if (!Get_NWDP_File() || !extremization || output < 0)
        return;
    AreaTableFormat t;
    areaCheckTableFormat(point, &t);
    const Extremierung *e = static_cast<const Extremierung *>(extremization);
    if (!t.flags || !componentAdmitted(t.flags, component, side) ||
        !tableModeAdmits(t, extremizationCheck(e)) || !checkOfResultApplies(point, extremizationCheck(e)))
        return;
    Begin_NWDP_Section(output, 0, 100);
    char heading[160] = "";
    if (lastWritten != extremization || lastWrittenPoint != point)
        Get_Extremierung_Name(heading, sizeof heading, e);
    if (writeAreaExtremeRow(point, component, side, row, heading, sources)) {
        lastWritten = extremization;
        lastWrittenPoint = point;
    }
}

void areaCollectiveTable(int point, const double *row, void *collective, ExtrInfo_Entry *sources)
{
    const int output = Get_Point_Output_Index(point);
    if (!Get_NWDP_File() || !collective || output < 0)
        return;
    AreaTableFormat t;
    areaCheckTableFormat(point, &t);
    const Lastkollektiv *lk = static_cast<const Lastkollektiv *>(collective);
    if (!t.flags || !tableModeAdmits(t, collectiveCheck(lk)) ||
        (designRunCalculationMode() != 1 && !checkOfResultApplies(point, collectiveCheck(lk))))
        return;
    Begin_NWDP_Section(output, 0, 100);
    char heading[160] = "";
    if (lastWritten != collective || lastWrittenPoint != point) {
        if (lk->head.name && *lk->head.name)
            std::snprintf(heading, sizeof heading, "Lastkollektiv %d: %s", lk->head.number,
                          lk->head.name);
        else
            std::snprintf(heading, sizeof heading, "Lastkollektiv %d", lk->head.number);
    }
    if (writeAreaExtremeRow(point, 16, 1, row, heading, sources)) {
        lastWritten = collective;
        lastWrittenPoint = point;
    }
}

// ---- After the extremization ------------------------------------------------------------------------

int areaAfterExtremization(NachweisData *, int point, Nachweis_Node_Data *results)
{
    areaShearResultant(results);
    areaResultTables(point, results);
    return 1;
}

void areaShearResultant(Nachweis_Node_Data *results)
{
    if (!results || !results->slot)
        return;
    // The group being walked: its slots of the largest and smallest q_1 and its two targets.
    const Nachweis_Node_Slot *maxSlot = nullptr, *minSlot = nullptr;
    Nachweis_Node_Slot *maxTarget = nullptr, *minTarget = nullptr;
    const void *group = nullptr;
    auto finish = [&] {
        // Copies of the kept records: a target may itself be the kept record.
        double maxValues[kComponents], minValues[kComponents];
        if (maxSlot)
            std::memcpy(maxValues, maxSlot->values, sizeof maxValues);
        if (minSlot)
            std::memcpy(minValues, minSlot->values, sizeof minValues);
        if (maxSlot && maxTarget && maxTarget != maxSlot) {
            std::memcpy(maxTarget->values, maxValues, sizeof maxValues);
            if (maxSlot->source && maxTarget->source)
                Set_ExtrInfo_Chain(maxSlot->source, maxTarget->source, 1.0);
        }
        if (minSlot && minTarget && minTarget != minSlot) {
            std::memcpy(minTarget->values, minValues, sizeof minValues);
            if (minSlot->source && minTarget->source)
                Set_ExtrInfo_Chain(minSlot->source, minTarget->source, 1.0);
        }
        maxSlot = minSlot = nullptr;
        maxTarget = minTarget = nullptr;
        group = nullptr;
    };
    for (int k = 0; k < results->slots; ++k) {
        Nachweis_Node_Slot &s = results->slot[k];
        if (s.component < 0 || s.object != group)
            finish();
        if (s.component < 0 || !s.values)
            continue;
        group = s.object;
        double *v = s.values;
        v[15] = std::sqrt(v[12] * v[12] + v[13] * v[13]);
        if (!maxSlot) {
            maxSlot = minSlot = &s;
        } else if (v[15] > maxSlot->values[15]) {
            maxSlot = &s;
        } else if (v[15] < minSlot->values[15]) {
            minSlot = &s;
        }
        if (s.component == 15) {
            if (s.side == 1)
                maxTarget = &s;
            else
                minTarget = &s;
        }
    }
    finish();
}

void areaResultTables(int point, Nachweis_Node_Data *results)
{
    if (!Get_NWDP_File() || !results || !results->slot)
        return;
    for (int k = 0; k < results->slots; ++k) {
        const Nachweis_Node_Slot &s = results->slot[k];
        if (!s.values || !s.object)
            continue;
        if (s.component >= 0)
            areaExtremizationTable(point, s.component, s.side, s.values, s.object, s.source);
        else
            areaCollectiveTable(point, s.values, s.object, s.source);
    }
}

Point_Callback_Table *areaDefaultItem()
{
    return &defaultItem;
}

// ---- Summary of all checks --------------------------------------------------------------------------

std::string governingCheckLabel(const ExtrInfo_Entry *entry)
{
    if (!entry || !entry->table || entry->count <= 0)
        return std::string();
    const ExtrInfo *t = entry->table;
    const Nachweis *check = nullptr;
    const void *combination = nullptr;
    const void *summand = nullptr;
    int family = 0;
    int index = entry->first;
    for (int k = 0; k < entry->count && index >= 0 && index < t->capacity; ++k) {
        const ExtrInfo_Item &item = t->items[index];
        if ((item.kind & EXTR_SRC_NACHWEIS) && !check)
            check = static_cast<const Nachweis *>(item.reference);
        else if (!combination && item.reference &&
                 (item.kind & (EXTR_SRC_EXTREMIERUNG | EXTR_SRC_LK_PREFIX | EXTR_SRC_GRUPPE))) {
            combination = item.reference;
            family = (item.kind & EXTR_SRC_EXTREMIERUNG) ? 6 : (item.kind & EXTR_SRC_LK_PREFIX) ? 10 : 20;
        } else if (!summand && (item.kind & EXTR_SRC_LASTKOLLEKTIV))
            summand = item.reference;
        index = item.next;
    }
    // A point-wise collective enters the chain as its summand only.
    if (!combination && summand) {
        combination = summand;
        family = 10;
    }
    char text[240] = "";
    if (combination)
        Format_Result_Long_Label(text, sizeof text,
                                 LABEL_CHECK_NUMBER | LABEL_CHECK_NAME | LABEL_OBJECT_TEXT | LABEL_OBJECT_NAME,
                                 family, combination);
    // A collective generated by a group (a k_mod group of the check) is named with its group:
    // two groups may hold the same collective.
    if (family == 10 && text[0]) {
        const Lastkollektiv *lk = static_cast<const Lastkollektiv *>(combination);
        const Nachweis *owner = lk->owner ? lk->owner : check;
        for (int i = 0; i < Count_Nachweis_LastkollektivGruppen(owner); ++i) {
            LastkollektivGruppe *g = Get_Nachweis_LastkollektivGruppe(owner, i);
            bool member = false;
            for (int k = 0; k < Count_LastkollektivGruppe_Lastkollektive(g) && !member; ++k)
                member = Get_LastkollektivGruppe_Lastkollektiv(g, k) == lk;
            if (!member)
                continue;
            char prefix[160] = "", group[160] = "", own[160] = "";
            Format_Result_Long_Label(prefix, sizeof prefix, LABEL_CHECK_NUMBER | LABEL_CHECK_NAME, 10, lk);
            Format_Result_Long_Label(group, sizeof group, LABEL_OBJECT_TEXT | LABEL_OBJECT_NAME, 20, g);
            Format_Result_Long_Label(own, sizeof own, LABEL_OBJECT_TEXT | LABEL_OBJECT_NAME, 10, lk);
            // Without the check options the object texts begin with the separator ": ".
            auto bare = [](const char *s) { return std::strncmp(s, ": ", 2) == 0 ? s + 2 : s; };
            return std::string(prefix) + (prefix[0] ? ": " : "") + bare(group) + ": " + bare(own);
        }
    }
    // An extremization or a group (a k_mod case of the rule) is named with the factored load
    // cases that governed in it.
    if ((family == 6 || family == 20) && text[0]) {
        char factored[160] = "";
        Format_ExtrInfo_Text(factored, sizeof factored, entry,
                             EXTR_TEXT_OHNE_NACHWEIS | EXTR_TEXT_OHNE_EXTREMIERUNG | EXTR_TEXT_OHNE_GRUPPE |
                                 EXTR_TEXT_OHNE_LK_PREFIX,
                             nullptr);
        // A case of a rule has no check of its own: the check of the chain heads it.
        std::string label = text;
        if (check && label.compare(0, 9, "Nachweis ") != 0)
            label = "Nachweis " + std::to_string(check->head.number) + ": " +
                    (check->head.name ? check->head.name : "") + ": " + label;
        return factored[0] ? label + ": " + factored : label;
    }
    if (!text[0] && check) {
        // A point-wise extremization names no record in the chain: its factored load cases are
        // the governing combination.
        char factored[160] = "";
        Format_ExtrInfo_Text(factored, sizeof factored, entry, EXTR_TEXT_OHNE_NACHWEIS, nullptr);
        std::snprintf(text, sizeof text, "Nachweis %d: %s%s%s", check->head.number,
                      check->head.name ? check->head.name : "", factored[0] ? ": " : "", factored);
    }
    return text;
}

int areaUtilisationSummary(int point, int, const double *row, const void *sources)
{
    FILE *list = Get_NWDP_File();
    if (!list || !row)
        return 0;
    const ExtrInfo *table = static_cast<const ExtrInfo *>(sources);
    // The check and the combination whose U governs at the point.
    const std::string governing =
        table ? governingCheckLabel(Get_ExtrInfo_Extra_Entry(const_cast<ExtrInfo *>(table), point, 10))
              : std::string();
    if (!governing.empty())
        std::fprintf(list, "%sMa\341gebend: %s\n", Get_Check_Line_Indent2(), governing.c_str());
    if (table && areaOutputMask(point).sourceLabels) {
        std::fprintf(list, "%sLastkombination Ausnutzung: ", Get_Check_Line_Indent2());
        // The summary table keeps the source of each governing value in its extra entries.
        Print_ExtrInfo_Text(list, Get_ExtrInfo_Extra_Entry(const_cast<ExtrInfo *>(table), point, 10), 8,
                            nullptr, 80, Get_Check_Line_Indent2(), 80, 0, areaComponentNames());
        std::fputs("\n", list);
    }
    Print_Max_Ausnutzung(list, Get_Check_Line_Indent2(), row[10]);
    return 1;
}

int forwardAreaUtilisationSummary(int point, int count, const double *row, const void *sources)
{
    return areaUtilisationSummary(point, count, row, sources);
}

void areaSummaryOfChecks(int point, int status, const double *row, const void *sources)
{
    AreaSwitchCache summary{-1, 0};
    areaSummarySwitch(point, &summary);
    FILE *list = Get_NWDP_File();
    if (!summary.value || status == 0 || !list)
        return;
    writeSummaryHeading(list, 1, point);
    if (materialClassOf(1, point) == 1)
        forwardAreaUtilisationSummary(point, status, row, sources);
    std::fputs("#END_OF_TEXT\n", list);
}

// Whether a check writes its check end at a panel point: not a check that does not apply there
// (a steel check), whose rows the point routines leave out; the plate run writes its
// collectives' rows without the test, and so their closing records too.
namespace {
int areaCheckApplies(int point, const NachweisData *data)
{
    return designRunCalculationMode() == 1 || checkAppliesToPoint(point, 1, data);
}
}  // namespace

// ---- Operations ---------------------------------------------------------------------------------------

void installAreaKindOps()
{
    DetailKindOps &ops = kindOpsTable[1];
    ops.pointOutputMask = areaPointOutputMask;
    ops.writePointLoadCases = areaLoadCases;
    ops.writePointResult = areaExtremes;
    ops.beginExtremizationOutput = areaBeginExtremization;
    ops.writeExtremizationReport = areaStaticExtremizationReport;
    ops.componentName = areaComponentSlot;
    ops.checkApplies = areaCheckApplies;
}

void kindOpsFiller(DetailKindOps *out, int kind)
{
    if (!out)
        return;
    fillKindOps(out, kind);
    if (kind == 1) {
        out->writePointHeader = areaSectionDescription;
        out->beginCheckOutput = areaCheckHeading;
        out->writeExtremizationReport = areaExtremizationReport;
        out->writeExtremeValues = areaCheckSummary;
        out->writePointSummary = areaSummaryOfChecks;
    } else if (kind == 2) {
        out->writePointHeader = memberSectionHeader;
        out->beginCheckOutput = memberCheckHeading;
        out->writeExtremizationReport = memberExtremizationReport;
        out->writeExtremeValues = memberCheckSummary;
        out->writePointSummary = memberSummaryOfChecks;
    }
}

namespace {

// An extremization rates something when it or one of its sub-extremizations has a row.
bool extremizationHasRows(const Extremierung *e)
{
    if (!e)
        return false;
    if (Count_Extremierung_Zeilen(e) > 0)
        return true;
    for (int i = 0; i < Count_Extremierung_Unterextremierungen(e); ++i)
        if (extremizationHasRows(Get_Extremierung_Unterextremierung(e, i)))
            return true;
    return false;
}

}  // namespace

bool checkHasCombinations(const Nachweis *check)
{
    if (!check)
        return false;
    for (int i = 0; i < Count_Nachweis_Extremierungen(check); ++i)
        if (extremizationHasRows(Get_Nachweis_Extremierung(check, i)))
            return true;
    for (int i = 0; i < Count_Nachweis_Lastkollektive(check); ++i)
        if (Count_Lastkollektiv_Zeilen(Get_Nachweis_Lastkollektiv(check, i)) > 0)
            return true;
    // A group counts with a generated collective that has a row.
    for (int i = 0; i < Count_Nachweis_LastkollektivGruppen(check); ++i) {
        LastkollektivGruppe *g = Get_Nachweis_LastkollektivGruppe(check, i);
        for (int k = 0; k < Count_LastkollektivGruppe_Lastkollektive(g); ++k)
            if (Count_Lastkollektiv_Zeilen(Get_LastkollektivGruppe_Lastkollektiv(g, k)) > 0)
                return true;
    }
    return false;
}
