// The beam points of the design-check run (detail kind 2); see memberkind.h.
#include "tqvsbnw/memberkind.h"

#include "tqvsbnw/designrun.h"
#include "tqvsbnw/kindentries.h"
#include "tqvsbnw/kindframe.h"
#include "tqvsbnw/memberlookups.h"
#include "tqvsbnw/resulthooks.h"
#include "tqvsbnw/runguard.h"
#include "tqvsbnw/supportkinds.h"

#include "orvoextr/einwirkung/chkinput.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/extrem/extrinfo.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/extrem/nwcaption.h"
#include "orvoextr/extrem/nwdetail.h"
#include "orvoextr/extrem/nwdump.h"
#include "orvoextr/extrem/nwintern.h"
#include "orvoextr/extrem/nwlfres.h"
#include "orvoextr/extrem/nwpktsys.h"
#include "orvoextr/extrem/nwreport.h"
#include "orvoextr/extrem/nwrun.h"
#include "orvoextr/extrem/nwsection.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Runs the design checks at the beam points and writes their results as column tables into the
// detail output. A mode entry selects the columns, fills column 2 of the operations table and
// starts the shared kind-run skeleton, which calls back into the functions here to read the
// checks, set the descriptors' block and print rows. What these callbacks share sits in M: the
// mode, the last point's settings, and the header and heading last written. So selectMemberMode
// has to precede a run, and memberBeginExtremization the rows of a check.
const char *const names[12] = {"u\316\\x\316r", "u\316\\y\316r", "u\316\\z\316r",
                               "v\316\\x\316r", "v\316\\y\316r", "v\316\\z\316r",
                               "N",             "V\316\\y\316r", "V\316\\z\316r",
                               "M\316\\t\316r", "M\316\\y\316r", "M\316\\z\316r"};

// The numbers index both names and the 12-component result row. The first half of a set holds
// displacement components (below 6), the second half forces (6 and above), because groupSet cuts
// the set in the middle: {2, 3, 4} and {8, 9, 10} for the plate.
const int plateSet[6] = {2, 3, 4, 8, 9, 10};
const int wallSet[6] = {0, 1, 5, 6, 7, 11};
const int firstWallSet[6] = {0, 2, 4, 6, 8, 10};
const int foldedSet[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

// Column heads and units of the modes (plate, in-plane, folded plate, first in-plane entry).
struct ModeHeads {
    const char *displacements, *displacementUnits, *forces, *forceUnits;
};
// Indexed by M.mode, so entry 3 belongs to the first in-plane entry and is no run mode. The column
// order must match the column set of the same mode, since writeValues prints its numbers without
// looking at these texts.
const ModeHeads heads[4] = {
    {"    u\316\\z\316r      v\316\\x\316r      v\316\\y\316r  ", "    mm      \211       \211   ",
     "     V\316\\z\316r       M\316\\t\316r       M\316\\y\316r  ", "     kN       kNm      kNm "},
    {"    u\316\\x\316r      u\316\\y\316r      v\316\\z\316r  ", "    mm      mm       \211   ",
     "      N       V\316\\y\316r       M\316\\z\316r  ", "     kN      kN       kNm "},
    {"    u\316\\x\316r      u\316\\y\316r      u\316\\z\316r      v\316\\x\316r      v\316\\y\316r      "
     "v\316\\z\316r  ",
     "    mm      mm      mm      \211       \211       \211   ",
     "      N       V\316\\y\316r       V\316\\z\316r       M\316\\t\316r       M\316\\y\316r       "
     "M\316\\z\316r  ",
     "     kN       kN       kN       kNm      kNm      kNm "},
    {"    u\316\\x\316r      u\316\\z\316r      v\316\\y\316r  ", "    mm      mm       \211   ",
     "      N       V\316\\z\316r        M\316\\y\316r  ", "     kN      kN       kNm "},
};

struct MemberState {
    int mode = 2;
    // Caches of the last point asked.
    int maskPoint = -1, mask = 0;
    int flagsPoint = -1;
    MemberExtremizationFlags flags;
    // The header of the extremization rows, written once per point and check.
    int headerPoint = -1;
    // The heading memory: object and point of the last heading.
    const void *headingObject = nullptr;
    int headingPoint = -1;
    // Copy of checkExtendedOutputPoints taken in setDescriptorBlock; while it is 0 the
    // extremization rows carry no source labels.
    int labelSwitch = 0;
    double factor = 1.0;
};
MemberState M;

// The word 0 of the kind's result hooks that the factor hook replaced.
int (*replacedInit)(NachweisData *, Nachweis *, void *, int) = nullptr;

GetResult_Table tableA{}, tableB{};
NachweisTypDescriptor variantA{}, variantB{};

int trackNothing(int, NachweisData *, int, double *, double *, ExtrInfo_Entry *, ExtrInfo *)
{
    return 0;
}
Point_Callback_Table defaultItem{0, nullptr, memberTableExtremization, memberTableCollective,
                                 trackNothing, nullptr, nullptr};

int groupColumns()
{
    return M.mode == 2 ? 6 : 3;
}

const int *groupSet(int g, int *n)
{
    int count = 0;
    const int *set = memberColumnSet(M.mode, &count);
    *n = count / 2;
    return set + (g == 0 ? 0 : count / 2);
}

int placeInGroup(int i)
{
    int count = 0;
    const int *set = memberColumnSet(M.mode, &count);
    return columnPlace(set, count, i);
}

const ModeHeads &modeHeads()
{
    return heads[M.mode >= 0 && M.mode <= 3 ? M.mode : 2];
}

void writeValues(FILE *file, int flags, const double *row)
{
    for (int g = 0; g < 2; ++g) {
        if (!(flags & (g == 0 ? 1 : 2)))
            continue;
        int n = 0;
        const int *set = groupSet(g, &n);
        // Displacements take 8 characters and forces 9, the widths that the tab stops, table
        // widths and underline positions count with, so a change here has to be made there too. N
        // (index 6) has one decimal instead of two.
        for (int k = 0; k < n; ++k)
            std::fprintf(file, g == 0 ? "%8.2f" : set[k] == 6 ? "%9.1f" : "%9.2f", row[set[k]]);
    }
}

void writeHeadsAndUnits(FILE *file, int flags, const char *extra, const char *unitLead)
{
    const ModeHeads &h = modeHeads();
    if (flags & 1)
        std::fputs(h.displacements, file);
    if (flags & 2)
        std::fputs(h.forces, file);
    if ((flags & 4) && extra)
        std::fputs(extra, file);
    std::fputs(unitLead, file);
    if (flags & 1)
        std::fputs(h.displacementUnits, file);
    if (flags & 2)
        std::fputs(h.forceUnits, file);
    std::fputs("\n", file);
}

void writeTabStops(FILE *file, const SupportTabStops &t)
{
    std::fprintf(file, "1 1 -1 -1 %d 0 0 0 0 0 0 0 %d\n", t.count, t.widthFlag);
    for (int k = 0; k < t.count; ++k)
        std::fprintf(file, " %.2f", t.position[k]);
}

// The header of the extremization rows of the point (once per point and check).
void ensureHeader(FILE *file, int point, int flags)
{
    // memberBeginExtremization forgets headerPoint, so the next check at the same point gets a
    // header of its own.
    if (M.headerPoint == point)
        return;
    M.headerPoint = point;
    std::fprintf(file, "\n#SHOWTABLE\n0 1 1\n \316b\316_Ergebnisse der Lastkombinationen\316r\n %s\n",
                 kExtremeRowLegend);
    writeTabStops(file, tableTabStops(8.0, 8.5, 106.0, flags, 8 * groupColumns(), 9 * groupColumns(), 130.0));
    std::fputs("\n   \316bTyp\316r   ", file);
    writeHeadsAndUnits(file, flags, "  Faktorisierung", "\n         ");
}

// The point's file and flags when it writes rows: the detail file with the point's section open.
FILE *rowFile(int point, int *flags)
{
    // A null result means that nothing may be written: no detail file, a point without output
    // index, or settings that switch off both column groups.
    FILE *file = Get_NWDP_File();
    const int output = Get_Point_Output_Index(point);
    *flags = memberExtremizationFlags(point).flags;
    if (!file || output < 0 || !*flags)
        return nullptr;
    Begin_NWDP_Section(output, 0, 100);
    return file;
}

void writeLabels(FILE *file, int flags, const ExtrInfo_Entry *labels)
{
    if ((flags & 4) && labels && M.labelSwitch)
        Print_ExtrInfo_Text(file, labels, 0, "  ", 117, " \316{\316R0 8.5}         ...", 46, '.', nullptr);
}

// Whether setting 10 of the point lets rows of that check be written.
bool tableModeAllows(int point, const Nachweis *check)
{
    // A check that does not apply at the point (a timber check at a steel beam) has no rows there.
    if (check && !checkAppliesToPoint(point, 2, static_cast<const NachweisData *>(check->data)))
        return false;
    const APP_DetailPoint *d = Get_DetailPoint_Data(point);
    // Setting 10 = 1 admits the rows of any check that applies. With 2 they are admitted only for
    // a check of at most one alternative, for which memberExtremizationTable writes nothing; a
    // check with three alternatives then has just its table at the check end.
    const int mode = d ? d->value(10) : 0;
    return mode == 1 || (mode == 2 && checkAlternatives(check) <= 1);
}

// ---- Descriptors and run ---------------------------------------------------------------------

void prepareDescriptors()
{
    fillComponentTables(&tableA, &tableB);
    if (checkDescriptorMaker)
        checkDescriptorMaker(2);
    // The factor hook in word 0 of the kind's result hooks, which every descriptor of the kind
    // points to.
    if (checkKindResultHooks.Init_Nachweis != memberFactorHook) {
        // Kept so that memberFactorHook can pass the call on. The comparison above stops the hook
        // from being saved as its own predecessor, which would make it call itself without end.
        // setupKindRun reloads the default hooks first, so a new run saves afresh.
        replacedInit = checkKindResultHooks.Init_Nachweis;
        checkKindResultHooks.Init_Nachweis = memberFactorHook;
    }
    for (NachweisTypDescriptor *d : {&variantA, &variantB}) {
        *d = NachweisTypDescriptor{};
        d->getResult = d == &variantA ? &tableA : &tableB;
        d->callbacks = &defaultItem;
        d->hooks = &checkKindResultHooks;
    }
}

const NchwTypDef *lookupDescriptor(int type, int *objects)
{
    if (objects)
        *objects = 0;
    return reinterpret_cast<const NchwTypDef *>(memberCheckTypeDescriptor(type));
}
const Nachweistyp_Factory checkFactory{lookupDescriptor, nullptr};

int readChecks(FILE *file)
{
    const Nachweis_Input_Args args{file, Global_EinwirkungsGruppe, &Global_NachweisGruppe,
                                   &checkFactory, nullptr, 2, READ_ALLE_OBJEKTE};
    return Read_Nachweis_Input_Args(&args);
}

void setDescriptorBlock(int, int count)
{
    variantA.points = variantB.points = count;
    if (checkDescriptorBlock)
        checkDescriptorBlock(2, count, nullptr);
    if (count <= 0)
        return;
    // This runs before the block is calculated, so the label switch and the source recording are
    // in force when the first rows are written. The library's output flag or a single exported
    // point turns them on.
    checkExtendedOutputPoints = Get_DetailPoint_Output_Flag() || Count_Exported_Points() > 0;
    M.labelSwitch = checkExtendedOutputPoints;
    Set_Nachweis_Source_Recording(checkExtendedOutputPoints);
}

void installHooks()
{
    APP_Callbacks &c = Get_APP_Callbacks();
    c.memberLabel = memberPointLabel;
    c.nodeData = memberNodeData;
    c.dumpColumns = memberResultDescriptor;
    Set_Point_Message_Callback(memberPointMessage);
    Set_Result_Components(12);
    Set_Point_Shape(1, 1);
}

APP_DetailPoint initialDefaultPoint()
{
    APP_DetailPoint d;
    d.index = -1;
    const int settings[15] = {1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 2, 1};
    std::copy(std::begin(settings), std::end(settings), d.values);
    return d;
}
// Passed by address to the detail-point reader. It lives as long as the process, so a record set
// with setMemberDefaultPoint also serves later runs, until it is replaced or resetMemberKind
// restores the settings above.
APP_DetailPoint defaultPoint = initialDefaultPoint();

void memberLoadCaseOperation(int point)
{
    memberLoadCaseTable(point);
}

// Whether a check writes its check end at a beam point: only a check of the beam's material (a
// timber check at a timber beam, the steel check at a steel beam); one that does not apply there
// writes no rows at the point, and so neither its closing records nor the layout flags.
int memberCheckApplies(int point, const NachweisData *data)
{
    return checkAppliesToPoint(point, 2, data);
}

void memberEntry(int mode)
{
    // Every cache of the kind starts afresh with the run: a second run must not take the first
    // run's settings for the same point index.
    selectMemberMode(mode);
    // Filled before runMemberKind, because installKindOps copies this column into the running
    // operations when no filler is installed. Slots not named here stay null, and pointSection
    // then skips the heading block.
    DetailKindOps &ops = kindOpsTable[2];
    ops = DetailKindOps{};
    ops.pointOutputMask = memberOutputMask;
    ops.writePointLoadCases = memberLoadCaseOperation;
    ops.writePointResult = memberExtremizationTable;
    ops.beginExtremizationOutput = memberBeginExtremization;
    ops.componentName = memberComponentName;
    ops.checkApplies = memberCheckApplies;
    {
        RestoreOnExit<int> dump(Get_Dump_Flags(), [](int flags) { Set_Dump_Flags(flags); });
        beginPointRoutine();
        Set_Dump_Flags(7);
        initPointRoutineOnce();
        runMemberKind();
    }
    // An abort passes over these two steps; the next run performs both again at its start.
    beginPointRoutine();
    selectMemberMode(2);
}

struct LoadCaseUser {
    int flags;
};

int loadCaseHeader(FILE *file, void *user)
{
    const int flags = static_cast<LoadCaseUser *>(user)->flags;
    SupportTabStops t = tableTabStops(5.0, 5.5, 107.0, flags, 8 * groupColumns(), 9 * groupColumns(), -1.0);
    if (flags == 4)
        t.position[0] = 5.5;  // the designation column alone
    std::fputs("\n#SHOWTABLE\n1 0 0\n Lastfallergebnisse\n", file);
    writeTabStops(file, t);
    std::fputs("\n   Nr ", file);
    writeHeadsAndUnits(file, flags, "  Bezeichnung", "\n      ");
    return 1;
}

int loadCaseRow(FILE *file, void *user, int number, const char *name, const Lastfall_Result_Row *row)
{
    const int flags = static_cast<LoadCaseUser *>(user)->flags;
    std::fprintf(file, " %4d ", number);
    if (row && row->values)
        writeValues(file, flags, row->values);
    if ((flags & 4) && name && *name)
        std::fprintf(file, "  %s", name);
    std::fputs("\n", file);
    return 1;
}

}  // namespace

// ---- Mode and settings --------------------------------------------------------------------------

void selectMemberMode(int mode)
{
    resetMemberLookups();
    // The label switch is carried over the reset, and setDescriptorBlock gives it the new run's
    // value. A mode outside 0..3 becomes 2, so the heads and column sets can rely on M.mode.
    const int labels = M.labelSwitch;
    M = MemberState();
    M.mode = mode >= 0 && mode <= 3 ? mode : 2;
    M.labelSwitch = labels;
}

int memberRunningMode()
{
    return M.mode;
}

const int *memberColumnSet(int mode, int *n)
{
    *n = mode == 2 ? 12 : 6;
    switch (mode) {
    case 0: return plateSet;
    case 1: return wallSet;
    case 3: return firstWallSet;
    default: return foldedSet;
    }
}

int memberOutputMask(int point)
{
    // maskPoint starts at -1, so without the second condition a point of -1 would match the empty
    // cache.
    if (M.maskPoint == point && point >= 0)
        return M.mask;
    const APP_DetailPoint *d = Get_DetailPoint_Data(point);
    M.maskPoint = point;
    M.mask = 0;
    // Setting 11 is the main switch; 12 adds 2 and 13 adds 4. With 11 and 13 set and 12 zero the
    // mask is 1 + 0 + 4 = 5; with 11 zero it stays 0 whatever the others hold.
    if (d && d->value(11))
        M.mask = 1 + (d->value(12) ? 2 : 0) + (d->value(13) ? 4 : 0);
    return M.mask;
}

// Setting 6 is the main switch; 7 chooses the displacements (flag 1) and 8 the forces (flag 2).
// Both groups together widen the table by 6 * 8 + 6 * 9 = 102 in the folded mode and by 24 + 27 =
// 51 in the others. With 6 set but 7 and 8 zero, neither flag is added and no row is written.
MemberExtremizationFlags memberGroupFlags(int point)
{
    MemberExtremizationFlags f;
    const APP_DetailPoint *d = Get_DetailPoint_Data(point);
    if (d && d->value(6)) {
        if (d->value(7)) {
            f.flags |= 1;
            f.tableWidth += 8 * groupColumns();
        }
        if (d->value(8)) {
            f.flags |= 2;
            f.tableWidth += 9 * groupColumns();
        }
    }
    return f;
}

MemberExtremizationFlags memberExtremizationFlags(int point)
{
    if (M.flagsPoint == point && point >= 0)
        return M.flags;
    M.flagsPoint = point;
    MemberExtremizationFlags f = memberGroupFlags(point);
    const APP_DetailPoint *d = Get_DetailPoint_Data(point);
    if (f.flags && d && d->value(9) && M.labelSwitch) {
        f.flags |= 4;
        // Needs the width of the value columns, so it has to come before the next line overwrites
        // tableWidth: a width of 51 gives 128 - 51 = 77.
        f.sourceStart = 128 - f.tableWidth;
        f.tableWidth = 130;
    }
    M.flags = f;
    return f;
}

// ---- Output operations --------------------------------------------------------------------------

void memberLoadCaseTable(int point)
{
    const Lastfall_Result_Set &set = kindResultSource(0);
    FILE *file = Get_NWDP_File();
    const int output = Get_Point_Output_Index(point);
    const APP_DetailPoint *d = Get_DetailPoint_Data(point);
    if (set.count <= 0 || !file || output < 0 || !d || !d->value(2))
        return;
    // Settings 3, 4 and 5 become the bits 1, 2 and 4, so 3 and 5 alone give flags 5, displacements
    // and designations. Without any bit the function leaves before a section is opened.
    LoadCaseUser user{(d->value(3) ? 1 : 0) | (d->value(4) ? 2 : 0) | (d->value(5) ? 4 : 0)};
    if (!user.flags)
        return;
    Begin_NWDP_Section(output, 0, 100);
    Print_Lastfall_Einwirkungen(file, point, &set, loadCaseHeader, loadCaseRow, supportLoadCaseRow, &user);
}

void memberBeginExtremization(int point, NachweisData *, Nachweis *, void *, int)
{
    // Forgetting these makes the coming check write its header and headings again even at the same
    // point, and has the flags worked out anew with the present label switch.
    M.headingObject = nullptr;
    M.headingPoint = -1;
    M.headerPoint = -1;
    M.flagsPoint = -1;
    if (point >= 0)
        memberExtremizationFlags(point);
}

void memberExtremizationTable(int point, const Result_MinMax *extremes, Nachweis *check,
                              ExtrInfo *sources)
{
    int flags = 0;
    if (!extremes || point >= extremes->rows || checkAlternatives(check) < 2)
        return;
    FILE *file = rowFile(point, &flags);
    if (!file)
        return;
    ensureHeader(file, point, flags);
    std::fputs(" \316{\316R0xf00} \316bExtremierung der Lastkombinationen\316r\n", file);
    // The rows go component by component, minimum before maximum. memberExtremizationRow drops
    // what the mode or the settings exclude, so a plate run with both groups on writes at most 6 *
    // 2 = 12 of the 24 rows asked for here.
    const int n = std::min(extremes->components, 12);
    for (int i = 0; i < n; ++i)
        for (int side = 0; side < 2; ++side)
            memberExtremizationRow(point, i, side, Envelope_Group(extremes, point, i, side), nullptr,
                                   sources ? Get_ExtrInfo_Entry(sources, point, i, side) : nullptr);
}

const char *memberComponentName(int i, int, Extremierung *)
{
    return i >= 0 && i <= 11 ? names[i] : nullptr;
}

// ---- Rows -----------------------------------------------------------------------------------------

void memberExtremizationRow(int point, int i, int side, const double *row, const char *heading,
                            const ExtrInfo_Entry *labels)
{
    int flags = 0;
    // An index above the components writes its row under "   ----  " (a load collective's row).
    const bool component = i >= 0 && i <= 11;
    if (!row || i < 0 || (component && placeInGroup(i) < 0))
        return;
    if (component && !(memberExtremizationFlags(point).flags & (i < 6 ? 1 : 2)))
        return;
    FILE *file = rowFile(point, &flags);
    if (!file)
        return;
    ensureHeader(file, point, flags);
    if (heading && *heading)
        std::fprintf(file, " \316{\316R0xf00} \316b%s\316r\n", heading);
    if (component) {
        // The values begin at 9, after "min"/"max" and the name; the underline runs from the
        // middle of the column's leading blank to its right edge.
        const int k = placeInGroup(i);
        // Forces stand behind the displacements when those are shown: from 9 + 6 * 8 = 57 in the
        // folded mode and 9 + 3 * 8 = 33 in the others. In the folded mode with both groups, place
        // 1 among the forces starts at 57 + 9 = 66 and ends at 75, underlined from 66.5.
        double start;
        if (i < 6)
            start = 9 + 8 * k;
        else
            start = ((flags & 1) ? (M.mode == 2 ? 57 : 33) : 9) + 9 * k;
        const double end = start + (i < 6 ? 8 : 9);
        char markup[48];
        // A name takes six bytes with its markup but shows two characters, while plain N has no
        // markup and is padded to two. Two blanks, min or max, a blank, the name and a blank make
        // 2 + 3 + 1 + 2 + 1 = 9 visible columns before the values.
        std::snprintf(markup, sizeof markup, "\316{U%.1f %.1f}", start + 0.5, end);
        std::fprintf(file, "  %s%3s %*s ", markup, side ? "max" : "min", (i == 6 || i == 9) ? -2 : -6,
                     names[i]);
    } else {
        std::fputs("   ----  ", file);
    }
    writeValues(file, flags, row);
    writeLabels(file, flags, labels);
    std::fputs("\n", file);
}

void memberCollectiveRow(int point, const double *row, const Lastkollektiv *collective,
                         const ExtrInfo_Entry *labels)
{
    int flags = 0;
    if (!row || !collective)
        return;
    FILE *file = rowFile(point, &flags);
    if (!file)
        return;
    ensureHeader(file, point, flags);
    // The heading memory is shared with memberTableExtremization and compares addresses. Further
    // rows of the same collective at the point need no heading, but an extremization row written
    // in between brings it back.
    if (M.headingObject != collective || M.headingPoint != point) {
        std::fprintf(file, " \316{\316R0xf00} \316bLastkollektiv %d", collective->head.number);
        if (collective->head.name && *collective->head.name)
            std::fprintf(file, ": %s", collective->head.name);
        std::fputs("\316r\n", file);
        M.headingObject = collective;
        M.headingPoint = point;
    }
    memberExtremizationRow(point, 12, 0, row, nullptr, labels);
}

int memberTableExtremization(NachweisData *, int point, int component, int side, double *row,
                             double *, void *extremization, ExtrInfo_Entry *source)
{
    const Extremierung *e = static_cast<const Extremierung *>(extremization);
    if (!e || !tableModeAllows(point, e->owner))
        return 0;
    char heading[160] = "";
    if (M.headingObject != e || M.headingPoint != point)
        Get_Extremierung_Name(heading, sizeof heading, e);
    // The row may be dropped inside the call, so the file position tells whether anything was
    // written, and only then is the heading remembered. In a plate run component 0 has no column
    // and writes nothing; component 2 can still bring the heading along.
    const long before = Get_NWDP_File() ? std::ftell(Get_NWDP_File()) : -1;
    memberExtremizationRow(point, component, side, row, heading, source);
    if (Get_NWDP_File() && std::ftell(Get_NWDP_File()) != before) {
        M.headingObject = e;
        M.headingPoint = point;
    }
    return 0;
}

int memberTableCollective(NachweisData *, int point, double *row, double *, void *collective,
                          ExtrInfo_Entry *source)
{
    const Lastkollektiv *lk = static_cast<const Lastkollektiv *>(collective);
    if (!lk)
        return 0;
    // The check comes from the collective itself or else from its group; with neither it is null,
    // and tableModeAllows skips the material test.
    const Nachweis *check = lk->owner ? lk->owner : lk->gruppe ? lk->gruppe->owner : nullptr;
    if (tableModeAllows(point, check))
        memberCollectiveRow(point, row, lk, source);
    return 0;
}

int memberLoadCaseRows(int number, int id, void *user, Result_Values *out)
{
    return kindLoadCaseRows(number, id, user, out);
}

int memberCollectiveRows(int number, int id, void *user, Result_Values *out)
{
    return kindCollectiveRows(number, id, user, out);
}

int memberLoadCaseValues(int number, int id, int point, void *user, Result_Values *out)
{
    return kindLoadCaseValues(number, id, point, user, out);
}

int memberCollectiveValues(int number, int id, int point, void *user, Result_Values *out)
{
    return kindCollectiveValues(number, id, point, user, out);
}

Point_Callback_Table *memberDefaultItem()
{
    return &defaultItem;
}

// ---- Hooks ----------------------------------------------------------------------------------------

double memberTypeFactor(int t, double libraryValue)
{
    if (t == 22)
        return 1.25;
    if (t == 23 || t == 24)
        return 2.0;
    if (t == 25)
        return 2.5;
    if (t == 121 || t == 125 || t == 221 || t == 225)
        return 1.3;
    // Known types pass libraryValue through, the rest give 1.0. Called with 1.5, type 31 gives
    // 1.5, type 23 gives 2.0 and type 211 gives 1.0. memberFactorHook passes 1.0, so there only
    // the fixed factors above differ from 1.
    const bool known = t == 1 || t == 2 || t == 3 || t == 9 || (t >= 31 && t <= 35) || t == 39 ||
                       (t >= 41 && t <= 45) || t == 49 || t == 51 || t == 52 ||
                       (t >= 61 && t <= 64) || t == 69 || (t >= 91 && t <= 94) || t == 99;
    return known ? libraryValue : 1.0;
}

double memberCheckFactor()
{
    return M.factor;
}

int memberFactorHook(NachweisData *data, Nachweis *check, void *user, int source)
{
    // Stored before the replaced hook runs, so memberCheckFactor already answers for this check
    // inside it. Without data the type is asked of the check; without a replaced hook the result
    // is 1.
    M.factor = memberTypeFactor(data ? data->typ : Get_Nachweis_Typ(check), 1.0);
    return replacedInit ? replacedInit(data, check, user, source) : 1;
}

int memberResultDescriptor(int dumpKind, int t, int *count, const APP_DumpItem **items)
{
    // Result values of a check type's point row behind its 12 components.
    auto valueCount = [](int type) {
        if (type == 211 || type == 212 || type == 221 || type == 224 || type == 225 ||
            type == 121 || type == 123 || type == 124 || type == 125 || type == 11 || type == 12)
            return 9;
        if (type == 122)
            return 11;
        if (type == 222)
            return 17;
        if (type >= 21 && type <= 25)
            return 7;
        return 0;
    };
    // Static so that the pointer in items outlives the return. The next call rebuilds the list, so
    // a caller must be done with it by then.
    static std::vector<APP_DumpItem> list;
    list.clear();
    if (dumpKind == 6) {
        for (int i = 0; i < 12; ++i)
            list.push_back({0, i});
        // The values the check item computes; those beyond them (222) stay empty.
        const int computed = t == 222 ? 11 : valueCount(t);
        // Index -1 marks a column without a value. Type 222 gets 12 + 17 = 29 columns, the last 17
        // - 11 = 6 of them empty; type 211 gets 12 + 9 = 21, none empty.
        for (int j = 0; j < valueCount(t); ++j)
            list.push_back({1, j < computed ? j : -1});
    } else if (dumpKind == 7 || dumpKind == 14 || dumpKind == 15) {
        for (int i = 0; i < 12; ++i)
            list.push_back({2, i});
        for (int i = 0; i < 12; ++i)
            list.push_back({3, i});
        // Behind the 24 component columns, types 211, 221 and 224 add 9 and type 222 adds 11,
        // which makes 33 and 35 columns; other types end at 24.
        if (t == 211 || t == 221 || t == 224) {
            list.push_back({t == 211 ? 4 : 5, 0});
            for (int j = 1; j < 9; ++j)
                list.push_back({5, j});
        } else if (t == 222) {
            for (int j = 0; j < 11; ++j)
                list.push_back({5, j});
        }
    }
    if (count)
        *count = int(list.size());
    if (items)
        *items = list.empty() ? nullptr : list.data();
    return list.empty() ? 0 : 1;
}

int memberPointMessage(int key, const float *row, int flags, int check, const char *kind,
                       int object)
{
    return supportPointMessage(key, row, flags, check, kind, object);
}

const int *memberParameterRecord(int)
{
    static const int empty[16] = {};
    return empty;
}

int memberNodeData(int point, void **r1, void **r2, void **r3)
{
    if (r1)
        *r1 = const_cast<int *>(memberParameterRecord(point));
    if (r2)
        *r2 = nullptr;
    if (r3)
        *r3 = nullptr;
    return 1;
}

void memberPointLabel(char *text, int size, int point, int, int key, const float *row)
{
    if (!text || size <= 0)
        return;
    // The point file keys a point by its analysis line and its station on that line; the user
    // knows the beam and the position along it.
    int number = key;
    // Without a place function the label falls back on the key and the row's first value. entered
    // stays -1 unless place sets it, and a negative value selects the short label.
    double s = row ? double(row[0]) : 0.0, entered = -1.0;
    if (int (*place)(int, int *, double *, double *) = designRunEnvironment().memberPointPlace)
        place(point, &number, &s, &entered);
    // lead lies between 0 and size - 1, so at least one byte is left below for the terminator.
    // With s = 2.00 and entered = 2.03 the long form is written; a difference under half a
    // millimetre gives the short one.
    const int lead = writeDetailPointLead(text, size, 2, point);
    // A point entered off the net is checked at the nearest node: the label says where it was
    // entered.
    if (entered >= 0.0 && std::fabs(entered - s) >= 0.0005)
        std::snprintf(text + lead, size_t(size - lead),
                      "Stab %d bei s = %.2f m (n\204chster Netzknoten zu s = %.2f m)", number, s,
                      entered);
    else
        std::snprintf(text + lead, size_t(size - lead), "Stab %d bei s = %.2f m", number, s);
}

const NachweisTypDescriptor *memberCheckTypeDescriptor(int checkType)
{
    // Option bit 1 asks for variant B. An installed selector decides by check type; the two
    // fallback descriptors serve whatever type is asked.
    const int variantAWanted = (checkRunOptions & 1) ? 0 : 1;
    // The installed descriptor set of the kind (the member check items).
    if (checkDescriptorSelector)
        return checkDescriptorSelector(2, checkType, variantAWanted);
    return variantAWanted ? &variantA : &variantB;
}

void runMemberKind()
{
    // The guards undo, on an abort too, what setDescriptorBlock and installHooks set, so they must
    // stand before runKindSkeleton, which can throw. The message callback is not saved but
    // cleared.
    SavedValue<int> labels(checkExtendedOutputPoints);
    RestoreOnExit<int> recording(Get_Nachweis_Source_Recording(),
                                 [](int on) { Set_Nachweis_Source_Recording(on); });
    RestoreOnExit<int> message(0, [](int) { Set_Point_Message_Callback(nullptr); });
    KindRunSetup setup;
    setup.kind = 2;
    setup.pointsSection = "2DETAILPOINTS";
    setup.components1 = setup.components2 = 12;
    setup.groupIndexColumns = 12;
    setup.defaultPoint = &defaultPoint;
    setup.installRecordCallbacks = installHooks;
    setup.prepareDescriptors = prepareDescriptors;
    setup.readChecks = readChecks;
    setup.setDescriptorBlock = setDescriptorBlock;
    // blockPoints stays 0, so the points form one block and a point index means the same point
    // throughout the run. The caches in M rely on this: with block-relative indexes a kept mask
    // could answer for a point of another block.
    runKindSkeleton(setup);
}

void memberPlateEntry()
{
    memberEntry(0);
}

// The in-plane entry without run flag 0x10000. Mode 3 shows u x, u z and the rotation about y with
// N, V z and M y.
void memberWallEntry()
{
    memberEntry(3);
}

// The in-plane entry under run flag 0x10000. Mode 1 shows u x, u y and the rotation about z with
// N, V y and M z.
void memberWallEntry2()
{
    memberEntry(1);
}

void memberFoldedEntry()
{
    memberEntry(2);
}

void getMemberDefaultPoint(APP_DetailPoint *out)
{
    if (out)
        *out = defaultPoint;
}

void setMemberDefaultPoint(const APP_DetailPoint *in)
{
    if (in)
        defaultPoint = *in;
}

void resetMemberKind()
{
    // Unlike selectMemberMode, this clears the label switch as well.
    M = MemberState();
    defaultPoint = initialDefaultPoint();
}
