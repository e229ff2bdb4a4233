// The report writers of the support and joint result kinds; see supportkinds.h.
#include "tqvsbnw/supportkinds.h"

#include "orvoextr/extrem/extrinfo.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/extrem/nwdetail.h"
#include "orvoextr/extrem/nwintern.h"
#include "orvoextr/extrem/nwlfres.h"
#include "orvoextr/extrem/nwpktsys.h"
#include "orvoextr/extrem/nwreport.h"
#include "orvoextr/extrem/nwsection.h"
#include "tqvsbnw/kindframe.h"

#include <string>

namespace {

const SupportFamily families[4] = {
    {3, "3DETAILPOINTS", 3, 7, 1, 1, 0, {'e', 'f', 'g'}, "ap", "am", "kN/m", "kNm/m",
     "Lagerangaben", "Lagerangaben"},
    {4, "4DETAILPOINTS", 4, 9, 3, 3, 0, {'r', 's', 't'}, "AP", "AM", "kN", "kNm", "Lagerangaben",
     "Lagerangaben"},
    {6, "6DETAILPOINTS", 11, 7, 1, 1, 0, {'e', 'f', 'g'}, "ap", "am", "kN/m", "kNm/m",
     "Federangaben", "Lagerangaben"},
    {7, "6DETAILPOINTS", 12, 7, 1, 1, 5, {'e', 'f', 'g'}, "Ap", "Am", "kN/m", "kNm/m",
     "Federangaben", "Lagerangaben"},
};

int familyIndex(int kind)
{
    switch (kind) {
    case 3: return 0;
    case 4: return 1;
    case 6: return 2;
    case 7: return 3;
    default: return -1;
    }
}

// Unit lines of the tables by unit family and mode: the values per length of line supports,
// spring lines and joints (kinds 3, 6 and 7; a joint's spring forces are per unit length of the
// joint), and the forces of point supports (kind 4).
int unitFamily(int kind)
{
    return kind == 4 ? 1 : 0;
}
const char *const displacementUnits[2][3] = {
    {"    mm      \211       \211   ", "    mm      mm      \211   ",
     "    mm      mm      mm      \211       \211       \211   "},
    {"    mm      \211       \211   ", "    mm      mm       \211   ",
     "    mm      mm      mm      \211       \211       \211   "},
};
const char *const forceUnits[2][3] = {
    {"    kN/m     kNm/m    kNm/m", "    kN/m     kN/m     kNm/m",
     "    kN/m     kN/m     kN/m     kNm/m    kNm/m    kNm/m"},
    {"     kN       kNm      kNm ", "     kN       kN      kNm ",
     "     kN       kN       kN       kNm      kNm      kNm "},
};

const int plateSet[6] = {2, 3, 4, 8, 9, 10};
const int wallSet[6] = {0, 1, 5, 6, 7, 11};
const int foldedSet[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

const char *const markerByte = "\316";

struct KindState {
    SupportTableLayout layout;
    // The heading memory: the object and point of the last heading written.
    const void *headingObject = nullptr;
    int headingPoint = -1;
};

KindState states[4];
int runningKind = 0;
int runningMode = 2;
int labelSwitch = 0;

KindState *state()
{
    const int f = familyIndex(runningKind);
    return f >= 0 ? &states[f] : nullptr;
}

// Columns per group of the running mode.
int groupColumns()
{
    return runningMode == 2 ? 6 : 3;
}

// The axis of component i (0-11) of the kind in the running mode. The rows of every kind hold
// the panel's own components (x, y, normal; rotations about them); a point support names them
// by the axes r, s, t of the structure, in which a wall stands upright: its y is t and its
// normal s.
char componentAxis(const SupportFamily *f, int i)
{
    if (f->kind == 4 && runningMode == 1)
        return "rts"[i % 3];
    return f->axes[i % 3];
}

std::string componentText(int kind, int i)
{
    const SupportFamily *f = supportFamily(kind);
    if (!f || i < 0 || i > 11)
        return std::string();
    const char axis = componentAxis(f, i);
    const char *stem = i < 3 ? "u" : i < 6 ? "v" : i < 9 ? f->forceName : f->momentName;
    return std::string(stem) + markerByte + "\\" + axis + markerByte + "r";
}

// The support condition of component i at the point (point-row value of the family); 0 without
// row.
double condition(int point, int i)
{
    const SupportFamily *f = supportFamily(runningKind);
    const float *row = Get_Point_Values(point);
    if (!f || !row)
        return 0.0;
    return row[f->firstCondition + (i % 6)];
}

bool anyCondition(int point)
{
    for (int i = 0; i < 6; ++i)
        if (condition(point, i) != 0.0)
            return true;
    return false;
}

// The listed columns of group g (0 displacements, 1 forces) of the running mode.
const int *groupSet(int g, int *n)
{
    int count = 0;
    const int *set = supportColumnSet(runningMode, &count);
    *n = count / 2;
    return set + (g == 0 ? 0 : count / 2);
}

// Place of component i among the listed columns of its group; -1 when not listed.
int placeInGroup(int i)
{
    int count = 0;
    const int *set = supportColumnSet(runningMode, &count);
    return columnPlace(set, count, i);
}

void writeHeads(FILE *file, int flags)
{
    for (int g = 0; g < 2; ++g) {
        if (!(flags & (g == 0 ? 1 : 2)))
            continue;
        int n = 0;
        const int *set = groupSet(g, &n);
        for (int k = 0; k < n; ++k)
            std::fprintf(file, g == 0 ? "    %s  " : "     %s ", componentText(runningKind, set[k]).c_str());
    }
}

void writeUnits(FILE *file, int flags)
{
    const int u = unitFamily(runningKind);
    const int m = runningMode >= 0 && runningMode <= 2 ? runningMode : 2;
    if (flags & 1)
        std::fputs(displacementUnits[u][m], file);
    if (flags & 2)
        std::fputs(forceUnits[u][m], file);
}

void writeTabStops(FILE *file, bool check, int flags)
{
    const SupportTabStops t = supportTabStops(check, flags, 8 * groupColumns(), 9 * groupColumns());
    std::fprintf(file, "1 1 -1 -1 %d 0 0 0 0 0 0 0 %d\n", t.count, t.widthFlag);
    for (int k = 0; k < t.count; ++k)
        std::fprintf(file, " %.2f", t.position[k]);
}

// The listed values of the row in the table formats.
void writeValues(FILE *file, int flags, const double *row, bool single)
{
    for (int g = 0; g < 2; ++g) {
        if (!(flags & (g == 0 ? 1 : 2)))
            continue;
        int n = 0;
        const int *set = groupSet(g, &n);
        for (int k = 0; k < n; ++k) {
            const double v = single ? double(float(row[set[k]])) : row[set[k]];
            std::fprintf(file, g == 0 ? "%8.2f" : "%9.2f", v);
        }
    }
}

// Whether the collective mode of the point's layout lets rows of that check be written.
bool collectiveModeAllows(const SupportTableLayout &l, const Nachweis *check)
{
    if (l.collectiveMode == 1)
        return true;
    return l.collectiveMode == 2 && checkAlternatives(check) <= 1;
}

void writeHeading(FILE *file, const char *text)
{
    std::fprintf(file, " \316{\316R0xf00} \316b%s\316r\n", text);
}

}  // namespace

const SupportFamily *supportFamily(int kind)
{
    const int f = familyIndex(kind);
    return f >= 0 ? &families[f] : nullptr;
}

void selectSupportKind(int kind, int mode)
{
    const int f = familyIndex(kind);
    if (f < 0)
        return;
    runningKind = kind;
    runningMode = mode >= 0 && mode <= 2 ? mode : 2;
    states[f] = KindState();
}

int supportRunningKind()
{
    return runningKind;
}

int supportRunningMode()
{
    return runningMode;
}

const int *supportColumnSet(int mode, int *n)
{
    if (mode == 0) {
        *n = 6;
        return plateSet;
    }
    if (mode == 1) {
        *n = 6;
        return wallSet;
    }
    *n = 12;
    return foldedSet;
}

int columnPlace(const int *set, int count, int i)
{
    const int half = count / 2;
    const int *group = set + (i < 6 ? 0 : half);
    for (int k = 0; k < half; ++k)
        if (group[k] == i)
            return k;
    return -1;
}

const char *supportComponentName(int kind, int i)
{
    static std::string names[4][3][12];
    const int f = familyIndex(kind);
    if (f < 0 || i < 0 || i > 11)
        return "";
    std::string &name = names[f][runningMode][i];
    if (name.empty())
        name = componentText(kind, i);
    return name.c_str();
}

void setSupportLabelSwitch(int on)
{
    labelSwitch = on;
}

SupportTabStops tableTabStops(double first, double start, double limit, int flags,
                              int displacementWidth, int forceWidth, double labelEdge)
{
    // Each rule stands in the middle of the blank before its column (the blank after the first
    // column, the leading blank of the force group, the first of the two blanks before the
    // labels), half a character right of the edges, so that it touches no character.
    SupportTabStops t{};
    t.position[t.count++] = first + 0.5;
    double last = start;
    if (flags & 1) {
        last += displacementWidth;
        if (flags & 2)
            t.position[t.count++] = last + 1.0;
    }
    if (flags & 2)
        last += forceWidth;
    double edge = last;
    if (flags & 4) {
        if (flags & 3)
            t.position[t.count++] = last + 1.0;
        edge = labelEdge >= 0.0 ? labelEdge : last + 20.0;
    }
    t.widthFlag = edge >= limit ? 2 : 1;
    return t;
}

SupportTabStops supportTabStops(bool check, int flags, int displacementWidth, int forceWidth)
{
    return check ? tableTabStops(9.0, 9.5, 106.0, flags, displacementWidth, forceWidth, 131.0)
                 : tableTabStops(5.0, 5.5, 107.0, flags, displacementWidth, forceWidth, -1.0);
}

int checkAlternatives(const Nachweis *check)
{
    if (!check)
        return 0;
    return Count_Nachweis_Lastkollektive(check) + Count_Nachweis_Extremierungen(check) +
           Count_Nachweis_LastkollektivGruppen(check);
}

const SupportTableLayout &supportLayoutForPoint(int point)
{
    static const SupportTableLayout none;
    KindState *s = state();
    if (!s)
        return none;
    SupportTableLayout &l = s->layout;
    if (l.point == point && point >= 0)
        return l;
    l = SupportTableLayout();
    l.point = point;
    const APP_DetailPoint *d = Get_DetailPoint_Data(point);
    if (!d)
        return l;
    l.collectiveMode = d->value(10);
    if (!d->value(6))
        return l;
    if (d->value(7)) {
        l.flags |= 1;
        l.rightEdge += 8 * groupColumns();
    }
    if (d->value(8) && anyCondition(point)) {
        l.flags |= 2;
        l.rightEdge += 9 * groupColumns();
    }
    if (labelSwitch && d->value(9)) {
        l.flags |= 4;
        l.firstLabelWidth = 129 - l.rightEdge;
        l.rightEdge = 131;
        l.continuationLabelWidth = 127 - l.leftWidth;
    }
    return l;
}

bool supportComponentPasses(int point, int i)
{
    if (i > 11)
        return true;
    if (i < 0 || placeInGroup(i) < 0)
        return false;
    const SupportTableLayout &l = supportLayoutForPoint(point);
    // A support holds a fixed direction still; a joint's nodes move with the panel however
    // rigid the joint is, so its displacement rows stay.
    const bool joint = runningKind == 6 || runningKind == 7;
    if (i < 6)
        return (l.flags & 1) && (joint || condition(point, i) >= 0.0);
    return (l.flags & 2) && condition(point, i - 6) != 0.0;
}

namespace {

// A spring constant with two decimals; one that would read 0.00 with two significant digits,
// so that a soft spring never prints as none.
std::string springNumber(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, value < 0.005 ? "%.2g" : "%.2f", value);
    return text;
}

}  // namespace

void supportBearingBlock(int point)
{
    const SupportFamily *f = supportFamily(runningKind);
    FILE *file = Get_NWDP_File();
    const int output = Get_Point_Output_Index(point);
    if (!f || !file || point < 0 || output < 0 || !Get_Point_Values(point) || !anyCondition(point))
        return;
    Begin_NWDP_Section(output, 0, 100);
    const bool folded = runningMode == 2;
    std::fprintf(file, "\n#SHOWTABLE\n1 0 0\n %s\n0 0 -1 -1\n%s",
                 folded ? f->headingFolded : f->headingPlateWall, Get_Check_Line_Indent());
    // The entries of the mode in the order of the axes; the folded block in two lines.
    static const int plateEntries[3] = {2, 3, 4};
    static const int wallEntries[3] = {0, 1, 5};
    const int *entries = runningMode == 0 ? plateEntries
                         : runningMode == 1 ? wallEntries
                                            : foldedSet;
    const int count = folded ? 6 : 3;
    // Spring units: displacement springs, rotation springs. Line supports, spring lines and
    // joints are springs per unit length (the joint's at its result points too), a point
    // support is one spring.
    const char *uUnit = "MN/m\316/2\316r";
    const char *vUnit = "MNm/m";
    if (runningKind == 4) {
        uUnit = "MN/m";
        vUnit = "MNm";
    }
    for (int k = 0; k < count; ++k) {
        const int i = entries[k];
        if (folded && k == 3)
            std::fprintf(file, "\n%s", Get_Check_Line_Indent());
        const bool firstInLine = k == 0 || (folded && k == 3);
        const char axis = componentAxis(f, i);
        std::fprintf(file, "%s%c-%s: ", firstInLine ? "" : ",  ", axis,
                     i < 3 ? "Verschiebung" : "Verdrehung");
        const double c = condition(point, i);
        if (c < 0.0)
            std::fputs("fest", file);
        else if (c == 0.0)
            std::fputs("----", file);
        else
            std::fprintf(file, "C\316\\%c,%c\316r = %s %s", i < 3 ? 'u' : 'v', axis,
                         springNumber(c * 0.001).c_str(), i < 3 ? uUnit : vUnit);
    }
    std::fputs("\n#END_OF_TEXT\n", file);
}

namespace {

struct LoadCaseTableUser {
    int point;
    int flags;
};

int loadCaseHeader(FILE *file, void *user)
{
    const LoadCaseTableUser *u = static_cast<const LoadCaseTableUser *>(user);
    if (!file || !u)
        return 0;
    if (!u->flags)
        return 1;
    std::fputs("\n#SHOWTABLE\n1 0 0\n Lastfallergebnisse\n", file);
    writeTabStops(file, false, u->flags);
    std::fputs("\n   Nr ", file);
    writeHeads(file, u->flags);
    if (u->flags & 4)
        std::fputs("  Bezeichnung", file);
    std::fputs("\n      ", file);
    writeUnits(file, u->flags);
    std::fputs("\n", file);
    return 1;
}

int loadCaseRowWriter(FILE *file, void *user, int number, const char *name,
                      const Lastfall_Result_Row *row)
{
    const LoadCaseTableUser *u = static_cast<const LoadCaseTableUser *>(user);
    std::fprintf(file, " %4d ", number);
    if (row && row->values)
        writeValues(file, u->flags, row->values, true);
    if ((u->flags & 4) && name && *name)
        std::fprintf(file, "  %s", name);
    std::fputs("\n", file);
    return 1;
}

}  // namespace

int supportLoadCaseTable(int point)
{
    const Lastfall_Result_Set &set = kindResultSource(0);
    FILE *file = Get_NWDP_File();
    const int output = Get_Point_Output_Index(point);
    if (set.count <= 0 || !file || point < 0 || point >= Get_Point_Block_Count() || output < 0)
        return 0;
    const APP_DetailPoint *d = Get_DetailPoint_Data(point);
    if (!d || !d->value(2))
        return 0;
    LoadCaseTableUser user{point, 0};
    if (d->value(3))
        user.flags |= 1;
    if (d->value(4) && anyCondition(point))
        user.flags |= 2;
    if (d->value(5))
        user.flags |= 4;
    if (!user.flags)
        return 0;
    Begin_NWDP_Section(output, 0, 100);
    return Print_Lastfall_Einwirkungen(file, point, &set, loadCaseHeader, loadCaseRowWriter,
                                       supportLoadCaseRow, &user);
}

void supportCheckTableHeader(int point, NachweisData *, Nachweis *check, void *, int)
{
    KindState *s = state();
    if (!s)
        return;
    s->headingObject = nullptr;
    s->headingPoint = -1;
    s->layout = SupportTableLayout();
    if (point < 0)
        return;
    const SupportTableLayout &l = supportLayoutForPoint(point);
    FILE *file = Get_NWDP_File();
    if (!l.flags || !file || !check)
        return;
    std::fprintf(file, "\n#SHOWTABLE\n1 2 1\n Nachweis %d:  %s", check->head.number,
                 check->head.name ? check->head.name : "");
    std::fprintf(file, "\n \n \316b\316_Ergebnisse der Lastkombinationen\316r\n %s\n", kExtremeRowLegend);
    writeTabStops(file, true, l.flags);
    std::fputs("\n   \316bTyp\316r    ", file);
    writeHeads(file, l.flags);
    if (l.flags & 4)
        std::fputs("  Faktorisierung", file);
    std::fputs("\n          ", file);
    writeUnits(file, l.flags);
    std::fputs("\n", file);
}

namespace {

// The row after its "Typ" column: the listed values and the source label.
void rowValues(FILE *file, const SupportTableLayout &l, const double *row,
               const ExtrInfo_Entry *source)
{
    writeValues(file, l.flags, row, false);
    if ((l.flags & 4) && source)
        Print_ExtrInfo_Text(file, source, 0, "  ", l.firstLabelWidth,
                            " \316{\316R0 9.5}          ...", l.continuationLabelWidth, '.',
                            nullptr);
    std::fputs("\n", file);
}

}  // namespace

void supportExtremeRow(FILE *file, int point, int i, int side, const double *row,
                       const char *heading, const ExtrInfo_Entry *source)
{
    const SupportTableLayout &l = supportLayoutForPoint(point);
    if (!file || !row || !l.flags || i > 11 || !supportComponentPasses(point, i))
        return;
    if (heading && *heading)
        writeHeading(file, heading);
    // The underline of the value's column.
    const int k = placeInGroup(i);
    int nDisplacements = 0;
    groupSet(0, &nDisplacements);
    // The values begin at 10, after the "Typ" column; the underline runs from the middle of the
    // column's leading blank to its right edge.
    double start, end;
    if (i < 6) {
        start = 10 + 8 * k;
        end = start + 8;
    } else {
        const int s = 10 + 8 * ((l.flags & 1) ? nDisplacements : 0);
        start = s + 9 * k;
        end = start + 9;
    }
    char markup[48];
    std::snprintf(markup, sizeof markup, "\316{U%.1f %.1f}", start + 0.5, end);
    std::fprintf(file, "  %s%3s %*s ", markup, side ? "max" : "min", -7,
                 supportComponentName(runningKind, i));
    rowValues(file, l, row, source);
}

int supportExtremizationRow(NachweisData *, int point, int component, int side, double *row,
                            double *, void *extremization, ExtrInfo_Entry *source)
{
    KindState *s = state();
    FILE *file = Get_NWDP_File();
    const Extremierung *e = static_cast<const Extremierung *>(extremization);
    const int output = Get_Point_Output_Index(point);
    // The table shows the twelve components; what a joint row carries behind them is the joint
    // check's (share means, load-case factors).
    if (!s || !file || !e || output < 0 || component > 11)
        return 0;
    const SupportTableLayout &l = supportLayoutForPoint(point);
    if (!l.flags || !supportComponentPasses(point, component) || !collectiveModeAllows(l, e->owner))
        return 0;
    Begin_NWDP_Section(output, 0, 100);
    char heading[160] = "";
    const bool fresh = s->headingObject != e || s->headingPoint != point;
    if (fresh)
        Get_Extremierung_Name(heading, sizeof heading, e);
    supportExtremeRow(file, point, component, side, row, heading, source);
    s->headingObject = e;
    s->headingPoint = point;
    return 0;
}

int supportCollectiveRow(NachweisData *, int point, double *row, double *, void *collective,
                         ExtrInfo_Entry *source)
{
    KindState *s = state();
    FILE *file = Get_NWDP_File();
    const Lastkollektiv *lk = static_cast<const Lastkollektiv *>(collective);
    const int output = Get_Point_Output_Index(point);
    if (!s || !file || !lk || !row || output < 0)
        return 0;
    const SupportTableLayout &l = supportLayoutForPoint(point);
    const Nachweis *check = lk->owner ? lk->owner : lk->gruppe ? lk->gruppe->owner : nullptr;
    if (!l.flags || !collectiveModeAllows(l, check))
        return 0;
    Begin_NWDP_Section(output, 0, 100);
    if (s->headingObject != lk || s->headingPoint != point) {
        std::fprintf(file, " \316{\316R0xf00} \316bLastkollektiv %d", lk->head.number);
        if (lk->head.name && *lk->head.name)
            std::fprintf(file, ": %s", lk->head.name);
        std::fputs("\316r\n", file);
        s->headingObject = lk;
        s->headingPoint = point;
    }
    std::fputs("   ----   ", file);
    rowValues(file, l, row, source);
    return 0;
}

void supportCombinationExtremes(int point, const Result_MinMax *extremes, Nachweis *check,
                                ExtrInfo *sources)
{
    FILE *file = Get_NWDP_File();
    const int output = Get_Point_Output_Index(point);
    if (!file || !extremes || output < 0 || point >= extremes->rows || checkAlternatives(check) < 2)
        return;
    const SupportTableLayout &l = supportLayoutForPoint(point);
    if (!l.flags)
        return;
    Begin_NWDP_Section(output, 0, 100);
    writeHeading(file, "Extremierung der Lastkombinationen");
    const int n = extremes->components < 12 ? extremes->components : 12;
    for (int i = 0; i < n; ++i)
        for (int side = 0; side < 2; ++side) {
            const ExtrInfo_Entry *source = sources ? Get_ExtrInfo_Entry(sources, point, i, side) : nullptr;
            supportExtremeRow(file, point, i, side, Envelope_Group(extremes, point, i, side), nullptr,
                              source);
        }
}

void resetSupportKinds()
{
    for (KindState &s : states)
        s = KindState();
    runningKind = 0;
    runningMode = 2;
    labelSwitch = 0;
}
