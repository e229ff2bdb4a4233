// The load listing of the input print list, in the shape of the main window's load tree:
// actions, group folders and load cases by name, under each load case one table per kind of
// load with the plots of its loads, then the corner tables of the polygonal partial loads.
#include "model/kolpdata.h"

#include "model/kolploads.h"
#include "model/kolptreeitem.h"
#include "mutools/mupvlwrt.h"
#include "mutools/usercomment.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "platform/text/dostext.h"
#include "print/print01private.h"

#include <QStandardItemModel>
#include <QVector>

#include <cstdio>
#include <cstdlib>

using print01::allocateCells;
using print01::cellText;
using print01::Columns;
using print01::freeCells;
using print01::inPlaneMode;
using print01::kNoValue;
using print01::plateMode;
using print01::setColumn;
using print01::writeTable;

// The loads collected for the tables of one walk, in row order; a table's rows are empty
// between two prints of it.
struct PrintLoadWalk {
    // Held const, unlike the three lists below, because printAreaLoadTable draws no plot of its
    // loads.
    QVector<const KOLP_AREALOAD *> areaLoads;
    // Not const: printLoadPlot takes these records as changeable, and drawPartLoad stores the
    // outline's bounding box in r1 to r4 of the load it draws.
    QVector<KOLP_PARTLOAD *> partLoads;
    QVector<KOLP_LINELOAD *> lineLoads;
    QVector<KOLP_SINGLELOAD *> singleLoads;
};

namespace {

// The states of one table: idle, gathering rows, and asked to print. The table methods move from
// idle to collecting by themselves; kPrintNow is set by the flush lambdas of printLoadTreeLevel,
// and the table method then returns the state to idle.
enum { kState0 = 0, kCollecting = 1, kPrintNow = 2 };
// Cell widths in characters, with the terminating zero counted: kPoints = 8 leaves room for 7
// visible characters. The same number has to go to TextCells and to setColumn, since it is also
// the distance from one row's text to the next.
enum { kAreaName = 30, kName = 20, kForm = 8, kPoints = 8, kLineType = 3, kDirection = 16 };

// n number arrays of rows values each, released together.
struct NumberCells {
    // n must not exceed the 16 slots of v, as the loop does not check it. The partial load table
    // uses all 16.
    NumberCells(int n, int rows) : count(n)
    {
        for (int k = 0; k < n; ++k)
            v[k] = allocateCells<double>(nullptr, static_cast<size_t>(rows));
    }
    ~NumberCells()
    {
        for (int k = 0; k < count; ++k)
            freeCells(v[k]);
    }
    // Not copyable: a copy would hold the same pointers, and both destructors would free them.
    NumberCells(const NumberCells &) = delete;
    NumberCells &operator=(const NumberCells &) = delete;
    double *v[16] = {};
    int count;
};

// A text column's cells, released with it.
struct TextCells {
    TextCells(int width, int rows) : width(width)
    {
        cells = allocateCells<char>(nullptr, static_cast<size_t>(rows) * static_cast<size_t>(width));
    }
    ~TextCells() { freeCells(cells); }
    TextCells(const TextCells &) = delete;
    TextCells &operator=(const TextCells &) = delete;
    // The rows lie one after another in a single block without separators: with width 8, row 3
    // starts at character 24. The index is not checked, so i has to stay below the rows given to
    // the constructor.
    char *row(int i) { return cells + static_cast<size_t>(i) * static_cast<size_t>(width); }
    void set(int i, const char *text) { cellText(row(i), width, text); }
    char *cells = nullptr;
    int width;
};

// Shape 1 is the polygon, as in the form column of printPartLoadTable.
bool anyPolygonalPartLoad(const QVector<KOLP_PARTLOAD *> &loads)
{
    for (const KOLP_PARTLOAD *p : loads)
        if (p->shape == 1)
            return true;
    return false;
}

void printBoldName(FILE *fp, const QString &text)
{
    // The converted text belongs to this function and is released with std::free after printing; a
    // null result prints as an empty bold line.
    char *dos = toDosText(text);
    Print_Pvl_Text(fp, "\316b%s", dos ? dos : "");
    std::free(dos);
}

// The user's comment on an action or load case (the model record of its node), under its name.
void printNote(FILE *fp, int type, const void *record)
{
    if (!record)
        return;
    // The record arrives untyped, so type alone decides the cast. Anything other than
    // EinwirkungsType is read as a Lastfall; a caller must therefore pass one of these two kinds
    // with its matching record.
    const KVTExportHead &head = type == EinwirkungsType ? static_cast<const Einwirkung *>(record)->head
                                                        : static_cast<const Lastfall *>(record)->head;
    Print_User_Comment(fp, head.text);
}

} // namespace

// ---- The four tables -----------------------------------------------------------------------------

void MEBA95_DATA::printAreaLoadTable(int &state, FILE *fp, const KOLP_AREALOAD *load,
                                     PrintLoadWalk &walk)
{
    // One method serves for gathering and for printing. The first load after an idle state empties
    // the list and falls through to the append below, so it is not lost; later loads are appended
    // and return at once. With state set to kPrintNow and a null load, the gathered rows are
    // printed. The other three load tables follow the same pattern.
    if (state == kState0) {
        walk.areaLoads.clear();
        state = kCollecting;
    }
    if (state == kCollecting && load) {
        walk.areaLoads.append(load);
        return;
    }
    if (state != kPrintNow)
        return;
    const int n = walk.areaLoads.size();
    if (n > 0) {
        TextCells names(kAreaName, n), directions(kDirection, n);
        NumberCells v(4, n);
        for (int i = 0; i < n; ++i) {
            const KOLP_AREALOAD *a = walk.areaLoads[i];
            names.set(i, a->name);
            v.v[0][i] = a->qx;
            v.v[1][i] = a->qy;
            v.v[2][i] = a->qz;
            // Direction 1 z (across the panel), else y (in the plane).
            const bool acrossZ = a->weightDirection == 1;
            // The self-weight counts when its direction belongs to the analysis: CALC_FALTWERK
            // takes both directions, CALC_SCHEIBE takes y and CALC_PLATTE takes z. Otherwise the
            // row shows 0 and dashes. For example, a load with gamma 5 and weightDirection 1
            // prints 5 under CALC_PLATTE but 0 under CALC_SCHEIBE.
            const bool counts = calc_mode == CALC_FALTWERK ||
                                (calc_mode == CALC_SCHEIBE && !acrossZ) ||
                                (calc_mode == CALC_PLATTE && acrossZ);
            v.v[3][i] = counts ? a->gamma : 0.0;
            const char *text = "----------";
            if (calc_mode == CALC_FALTWERK)
                text = acrossZ ? "z (Platte)" : "y (Scheibe)";
            else if (calc_mode == CALC_SCHEIBE)
                text = acrossZ ? "----------" : "y (Scheibe)";
            else if (calc_mode == CALC_PLATTE)
                text = acrossZ ? "z (Platte)" : "----------";
            directions.set(i, text);
        }
        // Room for the widest case: name, three load values, gamma and direction. k counts the
        // columns really set, and that count goes to writeTable, so the unused rest is not
        // printed.
        Columns columns(6);
        int k = 0;
        setColumn(columns.c[k++], "Name", "TXT Fl\204chenlast", kAreaName, names.cells);
        if (inPlaneMode()) {
            setColumn(columns.c[k++], "q\316\\x\316r", "[kN/m\375]", 9, v.v[0], 4);
            setColumn(columns.c[k++], "q\316\\y\316r", "[kN/m\375]", 9, v.v[1], 4);
        }
        if (plateMode())
            setColumn(columns.c[k++], "q\316\\z\316r", "[kN/m\375]", 9, v.v[2], 4);
        setColumn(columns.c[k++], "\313", "[kN/m\372]", 8, v.v[3], 4);
        setColumn(columns.c[k++], "Schwerkraft-", "TXT richtung", kDirection, directions.cells);
        writeTable(fp, columns, k, n);
    }
    // Done even when no rows were gathered, so that the next load starts a new table instead of
    // repeating these rows.
    walk.areaLoads.clear();
    state = kState0;
}

// Gathers and prints like printAreaLoadTable, but the print step may write two tables and
// afterwards the plot of each load.
void MEBA95_DATA::printPartLoadTable(int &state, FILE *fp, KOLP_PARTLOAD *load, PrintLoadWalk &walk)
{
    if (state == kState0) {
        walk.partLoads.clear();
        state = kCollecting;
    }
    if (state == kCollecting && load) {
        walk.partLoads.append(load);
        return;
    }
    if (state != kPrintNow)
        return;
    const int n = walk.partLoads.size();
    if (n > 0) {
        TextCells names(kName, n), forms(kForm, n), points(kPoints, n);
        // x, y, width, height, then qx1..3, Σqx, qy1..3, Σqy, qz1..3, Σqz.
        NumberCells v(16, n);
        for (int i = 0; i < n; ++i) {
            const KOLP_PARTLOAD *p = walk.partLoads[i];
            names.set(i, p->name);
            forms.set(i, p->shape == 0 ? "Recht." : p->shape == 1 ? "Polygon"
                         : p->shape == 2 ? "Kreis" : "");
            v.v[0][i] = p->x;
            v.v[1][i] = p->y;
            // A circle fills the width cell alone. A polygon gets kNoValue in both cells, because
            // its shape is given by the corner table of printPartLoadPolygons.
            v.v[2][i] = p->shape == 0 || p->shape == 2 ? p->b : kNoValue;
            v.v[3][i] = p->shape == 0 ? p->h : kNoValue;
            char text[64];
            // A constant load names the points 1/2/3 whatever p1 to p3 hold.
            if (p->constant)
                std::snprintf(text, sizeof text, "1/2/3");
            else
                std::snprintf(text, sizeof text, "%d/%d/%d", p->p1, p->p2, p->p3);
            points.set(i, text);  // cut to the cell's 7 characters
            const double q[3][3] = {{p->qx1, p->qx2, p->qx3}, {p->qy1, p->qy2, p->qy3},
                                    {p->qz1, p->qz2, p->qz3}};
            // Each direction d takes four arrays after the four of the place: three point values,
            // then the resultant. For y (d = 1), qy3 goes to 4 + 4 + 2 = 10 and the sum to 11.
            // addValues below reads with the same formula, so both must change together.
            for (int d = 0; d < 3; ++d) {
                for (int j = 0; j < 3; ++j)
                    v.v[4 + 4 * d + j][i] = q[d][j];
                v.v[4 + 4 * d + 3][i] = p->resultant[d];
            }
        }
        const char *const qTitles[3][3] = {
            {"q\316\\x1\316r", "q\316\\x2\316r", "q\316\\x3\316r"},
            {"q\316\\y1\316r", "q\316\\y2\316r", "q\316\\y3\316r"},
            {"q\316\\z1\316r", "q\316\\z2\316r", "q\316\\z3\316r"}};
        const char *const sumTitles[3] = {"\262\316\\qx\316r", "\262\316\\qy\316r", "\262\316\\qz\316r"};
        // Appends four columns for direction d at position k and moves k on, so calls can follow
        // one another within a table.
        auto addValues = [&](Columns &columns, int &k, int d) {
            for (int j = 0; j < 3; ++j)
                setColumn(columns.c[k++], qTitles[d][j], "[kN/m\375]", 5, v.v[4 + 4 * d + j], 2);
            setColumn(columns.c[k++], sumTitles[d], "[kN]", 6, v.v[4 + 4 * d + 3], 1);
        };
        auto addPlace = [&](Columns &columns, int &k) {
            setColumn(columns.c[k++], "Name", "TXT Teillast", kName, names.cells);
            setColumn(columns.c[k++], "Form", "TXT [-]", kForm, forms.cells);
            setColumn(columns.c[k++], "x", "[mm]", 6, v.v[0]);
            setColumn(columns.c[k++], "y", "[mm]", 6, v.v[1]);
            setColumn(columns.c[k++], "Breite", "[mm]", 6, v.v[2]);
            setColumn(columns.c[k++], "H\224he", "[mm]", 6, v.v[3]);
            setColumn(columns.c[k++], "Punkt", "TXT [-]", kPoints, points.cells);
        };
        // CALC_PLATTE needs one direction, so place and values fit in one table of 7 + 4 = 11
        // columns. Otherwise the place table comes first and the values follow in a second one.
        if (calc_mode == CALC_PLATTE) {
            Columns columns(11);
            int k = 0;
            addPlace(columns, k);
            addValues(columns, k, 2);
            writeTable(fp, columns, k, n);
        } else {
            Columns place(7);
            int k = 0;
            addPlace(place, k);
            writeTable(fp, place, k, n);
            if (inPlaneMode()) {
                // Three directions of four columns each; CALC_SCHEIBE fills 8 of the 12. This
                // table has no name column, so a row is matched to its load by its order alone,
                // which must stay the same as in the place table.
                Columns values(12);
                int m = 0;
                addValues(values, m, 0);
                addValues(values, m, 1);
                if (calc_mode == CALC_FALTWERK)
                    addValues(values, m, 2);
                writeTable(fp, values, m, n);
            }
        }
        Print_Pvl_Text(fp, "Lasten \201ber L\224chern oder au\341erhalb der Platte/Scheibe bleiben "
                           "unber\201cksichtigt");
        // The plots read walk.partLoads and so have to come before the list is cleared. The
        // entries are never null, which matters here: printLoadPlot with three null pointers draws
        // all loads instead of one.
        if (druckEinData.singleLoadPlotFlags & 0x01)
            for (KOLP_PARTLOAD *p : walk.partLoads)
                printLoadPlot(fp, p, nullptr, nullptr);
    }
    walk.partLoads.clear();
    state = kState0;
}

// Same gathering and printing steps as printAreaLoadTable; the column set depends on the analysis
// mode, while all ten values of a row are filled in regardless.
void MEBA95_DATA::printLineLoadTable(int &state, FILE *fp, KOLP_LINELOAD *load, PrintLoadWalk &walk)
{
    if (state == kState0) {
        walk.lineLoads.clear();
        state = kCollecting;
    }
    if (state == kCollecting && load) {
        walk.lineLoads.append(load);
        return;
    }
    if (state != kPrintNow)
        return;
    const int n = walk.lineLoads.size();
    if (n > 0) {
        TextCells names(kName, n), types(kLineType, n);
        NumberCells v(10, n);
        for (int i = 0; i < n; ++i) {
            const KOLP_LINELOAD *l = walk.lineLoads[i];
            names.set(i, l->name);
            types.set(i, l->loadType == 0 ? "G" : l->loadType == 1 ? "S"
                         : l->loadType == 2 ? "W" : "");
            // These are the stored values. For loadType 1, drawLineLoad scales qm by |cos| and ql
            // by |sin| of the line's angle, so a load of 2.00 on a line at 45 degrees reads 2.00
            // here and 1.414 in its plot. The order of this list fixes the indices 0 to 9 used for
            // the columns below.
            const double values[10] = {l->x1,      l->y1,    l->x2,      l->y2,    l->qlStart,
                                       l->qlEnd,   l->qmStart, l->qmEnd, l->qzStart, l->qzEnd};
            for (int c = 0; c < 10; ++c)
                v.v[c][i] = values[c];
        }
        // The values are kN/m; by the analysis units the same numbers read N/mm.
        char unit[16];
        std::snprintf(unit, sizeof unit, "[%s]", print01::lineLoadUnit(unitsKNm));
        // Two text columns, four coordinates, four in-plane values and two plate values: 12 when
        // both mode checks hold.
        Columns columns(12);
        int k = 0;
        setColumn(columns.c[k++], "Name", "TXT Linienlast", kName, names.cells);
        setColumn(columns.c[k++], "Typ", "TXT [-]", kLineType, types.cells);
        const char *const place[4] = {"x\316\\a\316r", "y\316\\a\316r", "x\316\\e\316r", "y\316\\e\316r"};
        for (int c = 0; c < 4; ++c)
            setColumn(columns.c[k++], place[c], "[mm]", 6, v.v[c]);
        if (inPlaneMode()) {
            setColumn(columns.c[k++], "qx(l)\316\\a\316r", unit, 6, v.v[4], 2);
            setColumn(columns.c[k++], "qx(l)\316\\e\316r", unit, 6, v.v[5], 2);
            setColumn(columns.c[k++], "qy(m)\316\\a\316r", unit, 6, v.v[6], 2);
            setColumn(columns.c[k++], "qy(m)\316\\e\316r", unit, 6, v.v[7], 2);
        }
        if (plateMode()) {
            setColumn(columns.c[k++], "qz\316\\a\316r", unit, 6, v.v[8], 2);
            setColumn(columns.c[k++], "qz\316\\e\316r", unit, 6, v.v[9], 2);
        }
        writeTable(fp, columns, k, n);
        if (druckEinData.singleLoadPlotFlags & 0x01)
            for (KOLP_LINELOAD *l : walk.lineLoads)
                printLoadPlot(fp, nullptr, l, nullptr);
    }
    walk.lineLoads.clear();
    state = kState0;
}

void MEBA95_DATA::printSingleLoadTable(int &state, FILE *fp, KOLP_SINGLELOAD *load,
                                       PrintLoadWalk &walk)
{
    if (state == kState0) {
        walk.singleLoads.clear();
        state = kCollecting;
    }
    if (state == kCollecting && load) {
        walk.singleLoads.append(load);
        return;
    }
    if (state != kPrintNow)
        return;
    const int n = walk.singleLoads.size();
    if (n > 0) {
        TextCells names(kName, n);
        NumberCells v(8, n);
        for (int i = 0; i < n; ++i) {
            const KOLP_SINGLELOAD *s = walk.singleLoads[i];
            names.set(i, s->name);
            // The order groups the values by mode: 2 to 4 are the in-plane forces and moment, 5 to
            // 7 those of the plate. The column indices below rely on it.
            const double values[8] = {s->x, s->y, s->fx, s->fy, s->mz, s->fz, s->mx, s->my};
            for (int c = 0; c < 8; ++c)
                v.v[c][i] = values[c];
        }
        Columns columns(9);
        int k = 0;
        setColumn(columns.c[k++], "Name", "TXT Einzellast", kName, names.cells);
        setColumn(columns.c[k++], "x", "[mm]", 6, v.v[0]);
        setColumn(columns.c[k++], "y", "[mm]", 6, v.v[1]);
        if (inPlaneMode()) {
            setColumn(columns.c[k++], "F\316\\x\316r", "[kN]", 6, v.v[2], 2);
            setColumn(columns.c[k++], "F\316\\y\316r", "[kN]", 6, v.v[3], 2);
            setColumn(columns.c[k++], "M\316\\z\316r", "[kNm]", 6, v.v[4], 2);
        }
        if (plateMode()) {
            setColumn(columns.c[k++], "F\316\\z\316r", "[kN]", 6, v.v[5], 2);
            setColumn(columns.c[k++], "M\316\\x\316r", "[kNm]", 6, v.v[6], 2);
            setColumn(columns.c[k++], "M\316\\y\316r", "[kNm]", 6, v.v[7], 2);
        }
        writeTable(fp, columns, k, n);
        if (druckEinData.singleLoadPlotFlags & 0x01)
            for (KOLP_SINGLELOAD *s : walk.singleLoads)
                printLoadPlot(fp, nullptr, nullptr, s);
    }
    walk.singleLoads.clear();
    state = kState0;
}

// Unlike the load tables, this one gathers nothing: a polygonal load is printed at once with a
// table of its own. The state merely remembers whether the title is already out, and kPrintNow
// just resets it.
void MEBA95_DATA::printPartLoadPolygons(int &state, FILE *fp, const KOLP_PARTLOAD *load)
{
    if (state == kPrintNow) {
        state = kState0;
        return;
    }
    if (state == kState0) {
        if (anyPolygonalPartLoad(partLoads))
            Print_Pvl_Title(fp, "%s", "Polygonale begrenzte Lastfl\204chen");
        state = kCollecting;
    }
    // Comes after the state change, so a load of another shape also moves the state to collecting.
    if (!load || load->shape != 1)
        return;
    Print_Pvl_Text(fp, "\316b%s", load->name);
    const int n = load->points.size();
    NumberCells v(2, n);
    for (int i = 0; i < n; ++i) {
        // The corners are stored relative to the load's own position and printed as wall
        // coordinates: with x = 1000, a corner at 250 reads 1250.
        v.v[0][i] = load->x + load->points[i].x();
        v.v[1][i] = load->y + load->points[i].y();
    }
    Columns columns(2);
    setColumn(columns.c[0], "x\316\\i\316r", "[mm]", 6, v.v[0]);
    setColumn(columns.c[1], "y\316\\i\316r", "[mm]", 6, v.v[1]);
    writeTable(fp, columns, 2, n);
}

// ---- The walk --------------------------------------------------------------------------------

void MEBA95_DATA::printLoadTreeLevel(FILE *fp, const QModelIndex &parent, PrintLoadWalk &walk)
{
    const QAbstractItemModel *model = printModel;
    // The states are local to this level of the tree, while the lists in walk are shared by all
    // levels of the recursion.
    int area = kState0, part = kState0, line = kState0, single = kState0;
    // Prints what has been gathered, in the fixed order area, partial, line and single loads,
    // whatever their order in the tree. Kinds without a load since the last flush are still idle
    // and are skipped; afterwards all four are idle again.
    auto flush = [&]() {
        if (area != kState0) {
            area = kPrintNow;
            printAreaLoadTable(area, fp, nullptr, walk);
        }
        if (part != kState0) {
            part = kPrintNow;
            printPartLoadTable(part, fp, nullptr, walk);
        }
        if (line != kState0) {
            line = kPrintNow;
            printLineLoadTable(line, fp, nullptr, walk);
        }
        if (single != kState0) {
            single = kPrintNow;
            printSingleLoadTable(single, fp, nullptr, walk);
        }
    };
    const int rows = model->rowCount(parent);
    for (int r = 0; r < rows; ++r) {
        const QModelIndex child = model->index(r, 0, parent);
        const int type = child.data(TypeRole).toInt();
        // Used in the load branches only. For a group folder the same role is read as a number,
        // and for an action or load case the comment's record comes from ModelRecordRole.
        void *record = variantPointer(child.data(RecordRole));
        switch (type) {
        case EinwirkungsType:
        case LastfallType:
            printBoldName(fp, child.data(Qt::DisplayRole).toString());
            printNote(fp, type, variantPointer(child.data(ModelRecordRole)));
            break;
        case GruppenordnerType:
            printBoldName(fp, child.data(Qt::DisplayRole).toString());
            Print_Pvl_Text(fp, "%s", child.data(RecordRole).toInt() == 1 ? "additive Gruppe"
                                                                        : "alternative Gruppe");
            break;
        case AreaLoadItemType:
            if (record)
                printAreaLoadTable(area, fp, static_cast<const KOLP_AREALOAD *>(record), walk);
            break;
        case PartLoadItemType:
            if (record)
                printPartLoadTable(part, fp, static_cast<KOLP_PARTLOAD *>(record), walk);
            break;
        case LineLoadItemType:
            if (record)
                printLineLoadTable(line, fp, static_cast<KOLP_LINELOAD *>(record), walk);
            break;
        case SingleLoadItemType:
            if (record)
                printSingleLoadTable(single, fp, static_cast<KOLP_SINGLELOAD *>(record), walk);
            break;
        default:
            break;
        }
        if (model->hasChildren(child)) {
            // Must come before the descent: the child level starts with idle states, so its first
            // load of a kind would clear the shared list and drop rows still waiting here.
            flush();
            printLoadTreeLevel(fp, child, walk);
        }
    }
    // Prints the loads after the last child with children, or all of them when the level has no
    // such child.
    flush();

    // The corner tables of the polygonal partial loads of this level.
    int polygons = kState0;
    // Prints nothing; it returns the state to idle so that the next partial load can bring the
    // title again.
    auto flushPolygons = [&]() {
        if (polygons != kState0) {
            polygons = kPrintNow;
            printPartLoadPolygons(polygons, fp, nullptr);
        }
    };
    // A second pass over the same rows, run after the first has finished with all child levels, so
    // the corner tables of this level stand below everything printed for its children.
    for (int r = 0; r < rows; ++r) {
        const QModelIndex child = model->index(r, 0, parent);
        if (model->hasChildren(child))
            flushPolygons();
        if (child.data(TypeRole).toInt() == PartLoadItemType) {
            if (const void *record = variantPointer(child.data(RecordRole)))
                printPartLoadPolygons(polygons, fp, static_cast<const KOLP_PARTLOAD *>(record));
        }
    }
    flushPolygons();
}

// Without a model or an output file nothing is printed, the plot of all loads included.
void MEBA95_DATA::printLoadTree(FILE *fp)
{
    if (!printModel || !fp)
        return;
    // One walk for the whole recursion; each level leaves its lists empty on return.
    PrintLoadWalk walk;
    // The invalid index stands for the root of a Qt model, so the walk starts at the top-level
    // rows.
    printLoadTreeLevel(fp, QModelIndex(), walk);
    // Three null pointers ask printLoadPlot for all loads in one drawing, with the total plot's
    // own size, scale and flags. This switch is independent of the one for the single plots in
    // singleLoadPlotFlags.
    if (druckEinData.totalLoadPlotFlags & 0x01)
        printLoadPlot(fp, nullptr, nullptr, nullptr);
}
