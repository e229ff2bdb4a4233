// The check-point block of the result print list: the deflections that a deflection check found
// at the wall's in-plane and plate check points, with their limits and the utilisation.
// areaoutput.h first: its records use a name that Qt defines as a macro.
#include "tqvsbnw/calc/areaoutput.h"

#include "print/print01private.h"
#include "print/print02private.h"

#include "model/kolpchecks.h"
#include "model/kolpdata.h"
#include "mutools/mupvlwrt.h"
#include "orvoextr/extrem/appresult.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "tqvsbnw/calc/panelcheck.h"
#include "tqvsbnw/resultindex.h"

#include <functional>
#include <vector>

using print01::Columns;
using print01::setColumn;

namespace {

// The rows of one table: per node position that carries a point its position, its span l (the
// length the limits l/n divide) and its value vector.
struct PointRows {
    std::vector<double> x, y, l;
    std::vector<const double *> v;
    int count() const { return static_cast<int>(x.size()); }
};

// Walks the net's node positions in order; find answers the point standing on a position.
// Nodes without a value vector long enough for the table give no row.
template <typename Find>
PointRows collectPoints(Find find, APP_Result_Buffer *buffer, int row, int neededComponents)
{
    PointRows out;
    const int nodes = meba95_data.kolp.netNodes.size();
    for (int n = 0; n < nodes; ++n) {
        const auto *p = find(n);
        if (!p)
            continue;
        int components = 0;
        const double *v = print02::resultVector(buffer, row, n, &components);
        if (!v || components < neededComponents)
            continue;
        out.x.push_back(p->x);
        out.y.push_back(p->y);
        out.l.push_back(p->l);
        out.v.push_back(v);
    }
    return out;
}

struct TableKind {
    const char *title;
    const char *axis;        // "xy" or "z" in the headings
    int components[7];       // inst, instReq, fin, finReq, netfin, netfinReq, U
};

const TableKind kInPlane = {"Nachweispunkte Scheibenebene\n", "xy", {37, 38, 41, 42, 45, 46, 51}};
const TableKind kPlate = {"Nachweispunkte Platte\n", "z", {39, 40, 43, 44, 47, 48, 52}};

// Per deflection asked, its limits l/n at a span and at a cantilever and the rule by which its
// combination factors the actions: with the span column each limit and each U of the table can
// be recomputed.
void writeLimitLines(FILE *fp, const TableKind &kind, const bool asked[3])
{
    static const char *const names[3] = {"inst", "fin", "net,fin"};
    // The limits the check took: those of the annex in force while the settings' switch is on.
    double limits[6];
    meba95_data.wall.deflectionLimits(limits);
    for (int d = 0; d < 3; ++d) {
        if (!asked[d])
            continue;
        char text[96];
        std::snprintf(text, sizeof text, "w\316\\%s,%s,req\316r = l/%g, am Kragarm l/%g ", kind.axis,
                      names[d], limits[2 * d], limits[2 * d + 1]);
        print02::wrappedText(fp, text + deflectionCombinationRule(d), "", "   ");
    }
    Print_Pvl_Text(fp, "U\316\\%s\316r = max w/w\316\\req\316r der Durchbiegungsarten\n", kind.axis);
}

void writePointTable(FILE *fp, const TableKind &kind, const PointRows &rows, const bool asked[3])
{
    static const char *const names[3] = {"inst", "fin", "netfin"};
    const int n = rows.count();
    Columns columns(15);
    int c = 0;
    setColumn(columns.c[c++], "Nr", "ZZ", 3, nullptr);
    setColumn(columns.c[c++], "x", "[mm]", 4, rows.x.data());
    setColumn(columns.c[c++], "y", "[mm]", 4, rows.y.data());
    setColumn(columns.c[c++], "l", "[mm]", 5, rows.l.data());
    std::vector<std::vector<double>> values(7);
    auto valuesOf = [&](int k) {
        for (int r = 0; r < n; ++r)
            values[static_cast<size_t>(k)].push_back(rows.v[static_cast<size_t>(r)][kind.components[k]]);
        return values[static_cast<size_t>(k)].data();
    };
    char heading[64];
    for (int d = 0; d < 3; ++d) {
        if (!asked[d])
            continue;
        std::snprintf(heading, sizeof heading, "w\316\\%s,%s\316r", kind.axis, names[d]);
        setColumn(columns.c[c++], heading, "[mm]", 5, valuesOf(2 * d), 1);
        std::snprintf(heading, sizeof heading, "w\316\\%s,%sReq\316r", kind.axis, names[d]);
        setColumn(columns.c[c++], heading, "[mm]", 5, valuesOf(2 * d + 1), 1);
    }
    std::snprintf(heading, sizeof heading, "U\316\\%s\316r", kind.axis);
    setColumn(columns.c[c++], heading, "[-]", 6, valuesOf(6), 3);
    Print_Pvl_Text(fp, "%s", kind.title);
    writeLimitLines(fp, kind, asked);
    print01::writeTable(fp, columns, c, n);
}

} // namespace

void MEBA95_DATA::printCheckPointResults(FILE *fp, Nachweis *check)
{
    const DRUCKEIN_DATA &o = druckEinData;
    const int inPlanePoints = wall.scheibePoints.size();
    const int platePoints = wall.plattePoints.size();
    int needed = 1;
    if (calc_mode == CALC_SCHEIBE)
        needed = inPlanePoints;
    else if (calc_mode == CALC_PLATTE)
        needed = platePoints;
    else if (calc_mode == CALC_FALTWERK)
        needed = inPlanePoints + platePoints;
    if (!(o.deflectionAreaFlags & 0x40) || Get_Nachweis_Typ(check) != 222 || !o.printDeflectionResults ||
        !(o.deflectionAreaFlags & 0x1) || needed < 1 || !hasDeflectionCheck || !wall.verfNchw ||
        inPlanePoints + platePoints == 0)
        return;
    // Without the check's node results there is nothing to show: not even the heading.
    int layout = 0, row = 0;
    APP_Result_Buffer *buffer = findResultNode(1, check, &layout, &row);
    if (!buffer)
        return;
    const auto *data = static_cast<const NachweisData *>(check->data);
    const bool asked[3] = {hasInstDeflectionCheck(data) != 0, hasFinDeflectionCheck(data) != 0,
                           hasNetFinDeflectionCheck(data) != 0};
    Print_Pvl_Heading(fp, 3, "%s", "Verformung Punktergebnisse ");
    // A part that is not made has no values at its points: its reason stands in place of a table
    // of zeros.
    auto part = [&](int which, auto find, const TableKind &kind) {
        const std::string reason = deflectionPartNotMadeReason(check, which, nullptr);
        if (!reason.empty()) {
            print02::wrappedText(fp, reason, "", "   ");
            return;
        }
        const PointRows rows = collectPoints(find, buffer, row, kind.components[6] + 1);
        if (rows.count() > 0)
            writePointTable(fp, kind, rows, asked);
    };
    if (print01::inPlaneMode())
        part(DEFLECTION_IN_PLANE, findScheibeCheckPoint, kInPlane);
    if (print01::plateMode())
        part(DEFLECTION_PLATE, findPlatteCheckPoint, kPlate);
}
