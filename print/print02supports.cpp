// The support blocks of the result print list: the load and reaction sums of every load case,
// the point-support reactions of every load case, and the smallest and largest point-support
// reactions of a design check.
#include "print/print01private.h"
#include "print/print02private.h"

#include "fe/kolpnet.h"
#include "kvtlib/kvtpvl.h"
#include "model/kolpdata.h"
#include "model/kolprecords.h"
#include "mutools/mupvlwrt.h"
#include "orvoextr/extrem/appresult.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "platform/orvogrft/pvllayout.h"
#include "tqvsbnw/resultindex.h"

#include <algorithm>
#include <vector>

using print01::Columns;
using print01::setColumn;

namespace {

constexpr int kNameCell = 20;   // 19 characters and the terminating zero
constexpr int kDirectionCell = 10;

// The sums of load case position n in kN: loads x, y, z, then the support reactions x, y, z.
// A folded plate's analysis has a plate pass and an in-plane pass, each with its sums of every
// load case; their sums add up. The analysis in N and mm gives N. False without an entry.
bool loadSums(int position, double sums[6])
{
    const MEBA95_KOLP &k = meba95_data.kolp;
    const int cases = k.loadCaseNumbers.size();
    if (position < 0 || position >= k.summaries.size())
        return false;
    const double toKN = meba95_data.unitsKNm ? 1.0 : 0.001;
    for (int i = 0; i < 6; ++i)
        sums[i] = k.summaries[position].values[i] * toKN;
    if (calc_mode == CALC_FALTWERK && cases > 0 && k.summaries.size() >= 2 * cases)
        for (int i = 0; i < 6; ++i)
            sums[i] += k.summaries[position + cases].values[i] * toKN;
    return true;
}

// The rows of a point-support table: per point result of the analysis (model order) the name,
// the position, the turn of the support's axes and the value vector of (row, point) in the
// buffer, whose forces and moments are along the panel's x and y.
struct SupportRows {
    std::vector<char> names;
    std::vector<double> x, y, turn;
    std::vector<const double *> v;
    int count() const { return static_cast<int>(x.size()); }
};

// False when a support's vector is missing or shorter than needed (no table is written then).
bool collectSupportRows(APP_Result_Buffer *b, int row, int neededComponents, SupportRows &out)
{
    const MEBA95_DATA &d = meba95_data;
    const QList<FePointResult> &points = d.kolp.pointResultList;
    for (int j = 0; j < points.size(); ++j) {
        const int s = points[j].supportIndex;
        if (s < 0 || s >= d.pointSupports.size() || !d.pointSupports[s])
            continue;
        int components = 0;
        const double *v = print02::resultVector(b, row, j, &components);
        if (!v || components < neededComponents)
            return false;
        const KOLP_POINTSUPPORT *p = d.pointSupports[s];
        char cell[kNameCell];
        print01::cellText(cell, kNameCell, p->name);
        out.names.insert(out.names.end(), cell, cell + kNameCell);
        out.x.push_back(p->x);
        out.y.push_back(p->y);
        out.turn.push_back(pointSupportTurn(p->alpha));
        out.v.push_back(v);
    }
    return out.count() > 0;
}

// A table of Name, x, y and the components given (heading, unit, component), one row per support.
struct ValueColumn {
    const char *heading;
    const char *unit;
    int component;
};

void writeSupportTable(FILE *fp, const SupportRows &rows, const std::vector<ValueColumn> &valueColumns)
{
    const int n = rows.count();
    Columns columns(static_cast<int>(valueColumns.size()) + 3);
    setColumn(columns.c[0], "Name", "TXT", kNameCell, rows.names.data());
    setColumn(columns.c[1], "x", "[mm]", 6, rows.x.data());
    setColumn(columns.c[2], "y", "[mm]", 6, rows.y.data());
    std::vector<std::vector<double>> values(valueColumns.size());
    for (size_t c = 0; c < valueColumns.size(); ++c) {
        for (int r = 0; r < n; ++r)
            values[c].push_back(rows.v[static_cast<size_t>(r)][valueColumns[c].component]);
        setColumn(columns.c[c + 3], valueColumns[c].heading, valueColumns[c].unit, 9, values[c].data(), 3);
    }
    print01::writeTable(fp, columns, static_cast<int>(valueColumns.size()) + 3, n);
}

// The supports turned against the panel's axes: name and turn, and with ownAxes their reactions
// along their own axes, by calculation mode Fx' and Fy' (components 6, 7 turned back) and Mx' and
// My' (components 9, 10); without, a line says that the values above are along the panel's axes
// (the extremes of a check cannot be turned). Nothing when no support is turned.
void writeTurnedSupportTable(FILE *fp, const SupportRows &rows, bool ownAxes)
{
    std::vector<char> names;
    std::vector<double> turns, along[4];
    for (int r = 0; r < rows.count(); ++r) {
        const double turn = rows.turn[static_cast<size_t>(r)];
        if (turn == 0.0)
            continue;
        names.insert(names.end(), rows.names.begin() + r * kNameCell, rows.names.begin() + (r + 1) * kNameCell);
        turns.push_back(turn);
        if (!ownAxes)
            continue;
        const double *v = rows.v[static_cast<size_t>(r)];
        double fx = v[6], fy = v[7], mx = v[9], my = v[10];
        turnSupportPair(-turn, &fx, &fy);
        turnSupportPair(-turn, &mx, &my);
        along[0].push_back(fx);
        along[1].push_back(fy);
        along[2].push_back(mx);
        along[3].push_back(my);
    }
    if (turns.empty())
        return;
    Print_Pvl_Text(fp, "%s",
                   ownAxes ? "Gedrehte Lager: Reaktionen in Richtung der Lagerachsen x', y', um \272 von x "
                             "gegen y gedreht"
                           : "Gedrehte Lager, um \272 von x gegen y; die Werte oben gelten in Richtung x, y "
                             "des Bauteils");
    Columns columns(6);
    int k = 0;
    setColumn(columns.c[k++], "Name", "TXT", kNameCell, names.data());
    setColumn(columns.c[k++], "\272", "[\370]", 6, turns.data(), 1);
    if (ownAxes && print01::inPlaneMode()) {
        setColumn(columns.c[k++], "Fx'", "[kN]", 9, along[0].data(), 3);
        setColumn(columns.c[k++], "Fy'", "[kN]", 9, along[1].data(), 3);
    }
    if (ownAxes && print01::plateMode()) {
        setColumn(columns.c[k++], "Mx'", "[kNm]", 9, along[2].data(), 3);
        setColumn(columns.c[k++], "My'", "[kNm]", 9, along[3].data(), 3);
    }
    print01::writeTable(fp, columns, k, static_cast<int>(turns.size()));
}

int largestComponent(const std::vector<ValueColumn> &columns)
{
    int m = -1;
    for (const ValueColumn &c : columns)
        m = std::max(m, c.component);
    return m;
}

} // namespace

void MEBA95_DATA::printLoadSumTables(FILE *fp)
{
    print02::walkLoadCases(fp, 1, [fp](const void *owner, APP_Result_Buffer *, int, const char *caption) {
        // The sums belong to the load case's own place in the analysis, not to the count of
        // tables printed so far (a group or another order would shift them).
        double s[6];
        if (!loadSums(print02::analysisLoadCasePosition(print02::modelLoadCase(owner)), s))
            return false;
        Print_Pvl_Heading(fp, 2, "%s", caption);
        char directions[2][kDirectionCell];
        print01::cellText(directions[0], kDirectionCell, "Lasten");
        print01::cellText(directions[1], kDirectionCell, "Auflager");
        const double x[2] = {s[0], s[3]}, y[2] = {s[1], s[4]}, z[2] = {s[2], s[5]};
        Columns columns(4);
        setColumn(columns.c[0], "Richtung", "TXT", kDirectionCell, directions);
        setColumn(columns.c[1], "x", "[kN]", 10, x, 4);
        setColumn(columns.c[2], "y", "[kN]", 10, y, 4);
        setColumn(columns.c[3], "z", "[kN]", 10, z, 4);
        for (int c = 1; c < 4; ++c)
            columns.c[c].totals = 1;
        print01::writeTable(fp, columns, 4, 2);
        return true;
    });
}

void MEBA95_DATA::printPointSupportLoadCaseResults(FILE *fp)
{
    std::vector<ValueColumn> valueColumns;
    if (print01::inPlaneMode())
        valueColumns.insert(valueColumns.end(), {{"Fx", "[kN]", 6}, {"Fy", "[kN]", 7}, {"Mz", "[kNm]", 11}});
    if (print01::plateMode())
        valueColumns.insert(valueColumns.end(), {{"Fz", "[kN]", 8}, {"Mx", "[kNm]", 9}, {"My", "[kNm]", 10}});
    print02::walkLoadCases(fp, 4, [&](const void *, APP_Result_Buffer *b, int k, const char *caption) {
        SupportRows rows;
        // The turned supports' table reads the forces and moments 6 to 10 in every mode.
        const int needed = std::max(largestComponent(valueColumns) + 1, 11);
        if (valueColumns.empty() || !collectSupportRows(b, k, needed, rows))
            return false;
        Print_Pvl_Heading(fp, 3, "%s", caption);
        writeSupportTable(fp, rows, valueColumns);
        writeTurnedSupportTable(fp, rows, true);
        return true;
    });
}

void MEBA95_DATA::printPointSupportCheckResults(FILE *fp, APP_Result_Buffer *buffer, int row)
{
    if (!(calc_state & 0x10)) {
        PVL_setFlags(fp, 2);
        return;
    }
    PVL_endText(fp);
    if (!buffer || !fp || row < 0 || row >= buffer->rowCount())
        return;
    const auto *check = static_cast<const Nachweis *>(buffer->rows[static_cast<size_t>(row)]);
    const DRUCKEIN_DATA &o = druckEinData;
    bool wanted = false;
    switch (Get_Nachweis_Typ(check)) {
    case 221:
        wanted = o.printUlsResults && (o.ulsPointSupportFlags & 0x1);
        break;
    case 224:
        wanted = o.printFireResults && (o.firePointSupportFlags & 0x1);
        break;
    case 222:
        wanted = o.printDeflectionResults && (o.deflectionPointSupportFlags & 0x1);
        break;
    case 999:
        wanted = o.printForceResults && (o.forcePointSupportFlags & 0x1);
        break;
    default:
        break;
    }
    if (!wanted)
        return;
    if (Get_Result_LType(buffer->resultType) != 15) {
        PVL_setFlags(fp, 2);
        return;
    }
    const std::vector<ValueColumn> inPlane = {{"minFx", "[kN]", 12},  {"maxFx", "[kN]", 18},
                                              {"minFy", "[kN]", 13},  {"maxFy", "[kN]", 19},
                                              {"minMz", "[kNm]", 17}, {"maxMz", "[kNm]", 23}};
    const std::vector<ValueColumn> plate = {{"minFz", "[kN]", 14},  {"maxFz", "[kN]", 20},
                                            {"minMx", "[kNm]", 15}, {"maxMx", "[kNm]", 21},
                                            {"minMy", "[kNm]", 16}, {"maxMy", "[kNm]", 22}};
    SupportRows rows;
    if (collectSupportRows(buffer, row, 24, rows)) {
        Print_Pvl_Heading(fp, 3, "%s", "Punktlagerergebnisse");
        if (print01::inPlaneMode())
            writeSupportTable(fp, rows, inPlane);
        if (print01::plateMode())
            writeSupportTable(fp, rows, plate);
        writeTurnedSupportTable(fp, rows, false);
    }
    PVL_setFlags(fp, 2);
}
