// The joint sketches of the joints section: plan and section of a standard piece of a joint (a
// few fastener spacings long), each a graphic block with its own scale, title and chains.
//
// The plan sketch has x along the joint and y across it (y = 0 on the joint line); the section
// sketch has x across the joint (x = 0 on the joint line) and y through the panel (y = 0 on its
// middle plane, the top face at +D/2). Both are drawn with y up on paper, the chains above and
// right of the drawing.
#include "print/print01.h"

#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/fastenertype.h"
#include "kvtlib/kvtpvl.h"
#include "kvtlib/ptrarr.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "mutools/mupvldraw.h"
#include "mutools/mupvlplot.h"
#include "mutools/mupvlwrt.h"
#include "mutools/ttool.h"
#include "platform/orvogrft/pvllayout.h"
#include "print/print01private.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace print01;

namespace {

const double kPi = 3.14159265358979323846;
const double kSqrt2 = 1.4142135623730951;

// The chains of a sketch (overall: the length of a joint drawn whole); freed with the sketch.
struct Chains {
    PTRARR *first = Create_PtrArr(10);
    PTRARR *second = Create_PtrArr(10);
    PTRARR *across = Create_PtrArr(10);
    PTRARR *overall = Create_PtrArr(10);
    ~Chains()
    {
        for (PTRARR *c : {first, second, across, overall}) {
            emptyChain(c);
            Free_PtrArr(c);
        }
    }
};

void addPoint(PTRARR *chain, double x, double y)
{
    Add_Dimension_Point(chain, x, y);
}

// The fibre rule of the panels: the angle between the joint and the fibres of the wall's cover
// layers (x or y as stored with the wall), folded into [0, pi/2] whatever way the joint was
// drawn; above pi/4 the cover layers run across the joint (the darker tone), else
// along it (the cross hatch).
void panelStyle(const KOLP_FUGE *j)
{
    const double joint = std::atan2(j->y2 - j->y1, j->x2 - j->x1);
    const double fibres = meba95_data.wall.outerLayerAxis == 1 ? kPi / 2 : 0.0;
    double p = std::fmod(std::fabs(joint - fibres), kPi);
    if (p > kPi / 2)
        p = kPi - p;
    if (p > kPi / 4) {
        Grafic_Pen_RGB(0, 0, 0);
        Grafic_Fill_RGB(205, 133, 63);
        Grafic_Fill_Pattern(42);
    } else {
        Grafic_Pen_RGB(100, 62, 15);
        Grafic_Fill_RGB(218, 165, 32);
        Grafic_Fill_Pattern(32);
    }
}

void boardStyle(const KOLP_FUGE *j)
{
    if (isMetalPlate(j->boardMaterial)) {
        Grafic_Pen_RGB(14, 117, 176);
        Grafic_Fill_RGB(100, 201, 255);
        Grafic_Fill_Pattern(0);
    } else {
        Grafic_Pen_RGB(0, 0, 0);
        Grafic_Fill_RGB(125, 57, 5);
        Grafic_Fill_Pattern(33);
    }
}

void xfixStyle()
{
    Grafic_Pen_RGB(0, 0, 0);
    Grafic_Fill_RGB(235, 137, 52);
    Grafic_Fill_Pattern(0);
}

void fillRect(double x1, double y1, double x2, double y2)
{
    const double xs[4] = {x1, x2, x2, x1};
    const double ys[4] = {y1, y1, y2, y2};
    Grafic_Fill_Polygon(4, xs, ys);
}

void fillAndOutlineRect(double x1, double y1, double x2, double y2)
{
    const double xs[4] = {x1, x2, x2, x1};
    const double ys[4] = {y1, y1, y2, y2};
    Grafic_Fill_Polygon(4, xs, ys);
    Grafic_Polyline(4, xs, ys);
}

// The start of the thin dashed break lines at the ends of the drawn piece (closed by a pop).
void dashedEdges()
{
    Grafic_Push_State();
    Fprintf_If_Open(Grafic_File, " 6 %lf\n", 0.018);
    Grafic_Fill_RGB(255, 255, 255);
    Grafic_Pen_RGB(0, 0, 0);
    Fprintf_If_Open(Grafic_File, " 38 %d %s %d\n", 2, "0.15 0.15", 0);
}

void fastenerCircle(double x, double y, double diameter)
{
    Grafic_Fill_Circle(x, y, diameter);
    Grafic_Arc(x, y, diameter, 0, 360);
}

// The scale of a sketch with half extents xh, yh in a box of W x H cm, from the list; 0 (with the
// message, and its note in the list under the sketch's name) when the box leaves no room, 0
// without message when there is nothing to draw.
double sketchScale(FILE *fp, const char *name, double xh, double yh, double W, double H)
{
    if (!(xh > 0) || !(yh > 0) || !std::isfinite(xh) || !std::isfinite(yh))
        return 0.0;
    const double s = std::min(W / (2 * xh), (H - 1.2) / (2 * yh));
    if (!(s > 0)) {
        reportScaleTooSmall();
        printScaleTooSmall(fp, name, W, H);
        return 0.0;
    }
    return listScale(s);
}

// The paper height of a sketch at scale s (cm): the drawing, its chains and a margin.
double sketchHeight(double yh, double s)
{
    return (2 * yh + 1.2 / s) * s + 1.0;
}

// The caption of a sketch, kept on one page with its drawing: the room of both is reserved
// before the caption, so that a drawing that goes to the next page takes its caption along.
void sketchCaption(FILE *fp, double yh, double s, const char *caption)
{
    PVL_reserveSpaceCM(fp, sketchHeight(yh, s) + 0.6);
    Print_Pvl_Text(fp, "\316_%s Ma\341stab 1:%.0lf", caption, scaleRatio(s));
}

// Reserve, block and line width of a sketch at scale s.
void openSketch(FILE *fp, double xh, double yh, double s)
{
    PVL_reserveSpaceCM(fp, sketchHeight(yh, s));
    Open_Pvl_Grafic(fp, -xh, -yh, xh + 1.2 / s, yh + 1.2 / s, s, 0.0, nullptr);
    Fprintf_If_Open(Grafic_File, " 6 %lf\n", 0.04);
    Set_Dimension_Style(8);
}

void closeSketch(FILE *fp)
{
    Fprintf_If_Open(fp, " -1\n");
}

double layupThickness(const KOLP_AUFBAU *layup)
{
    return layup ? layup->d_gesamt : 0.0;
}

double washerOf(const KOLP_FUGE *j)
{
    return j->fastener.washerUsed ? j->fastener.washerDiameter : 0.0;
}

// The plan half extents (xh, yh), the drawn half length P and depth Q of a connection type;
// false for a type without sketch.
bool planSizes(const KOLP_FUGE *j, double *xh, double *yh, double *P, double *Q)
{
    const double b = j->boardWidth, e = j->spacing, d = j->fastener.d;
    const double h = 0.5 * j->fastener.length / kSqrt2;
    switch (j->connectionType) {
    case FUGE_STOSSBRETT_OBEN:
    case FUGE_STOSSBRETT_UNTEN:
    case FUGE_STOSSBRETT_BEIDSEITIG:
        *xh = 1.1 * std::max(1.5 * b, 3 * e);
        *yh = 1.1 * b;
        *P = std::max(1.5 * b, e) + d;
        *Q = 2 * b;
        return true;
    case FUGE_SLOT:
        *xh = 1.5 * e < 360 ? 396 : 1.65 * e;
        *yh = 264;
        *P = e;
        *Q = 480;
        return true;
    case FUGE_XFIX_C45:
    case FUGE_XFIX_C90:
        *xh = 1.1 * e;
        *yh = 158.4;
        *P = e;
        *Q = 288;
        return true;
    case FUGE_VG_SCHRAUBEN_45:
        *xh = 3.3 * e;
        *yh = 1.65 * h;
        *P = 3 * e + d;
        *Q = 3 * h;
        return true;
    default:
        return false;
    }
}

// The places of the fasteners as the check places them (one spacing apart, centred on the
// joint), measured from the joint's middle, the sketch's x = 0, inside -limit < x < limit.
std::vector<double> placesInSketch(const KOLP_FUGE *j, double limit)
{
    std::vector<double> places;
    for (double s : j->fastenerStations()) {
        const double x = s - j->length() / 2;
        if (x > -limit && x < limit)
            places.push_back(x);
    }
    return places;
}

void planScrews45(const KOLP_FUGE *j, double P, Chains &c)
{
    const double e = j->spacing, d = j->fastener.d;
    const double h = 0.5 * j->fastener.length / kSqrt2;
    const double df = isNailOrScrew(j->fastener.fastenerType) ? j->fastener.dk : d;
    // Each pair of crossed screws centred on its place along the joint.
    if (e > 0)
        for (double x : placesInSketch(j, P + d / 2)) {
            fastenerCircle(x + d / 2, h, df);
            fastenerCircle(x - d / 2, -h, df);
            addPoint(c.across, x + d / 2, h);
        }
    addPoint(c.first, P, h);
    addPoint(c.first, P, 0);
    addPoint(c.first, P, -h);
}

void planBoards(const KOLP_FUGE *j, double P, Chains &c)
{
    const double b = j->boardWidth, e = j->spacing, d = j->fastener.d;
    const double a = j->edgeDistance, r = j->rowSpacing;
    const int n = std::max(1, j->rowCount);
    const double df = isNailOrScrew(j->fastener.fastenerType) ? j->fastener.dk : d;
    boardStyle(j);
    fillRect(-P, b / 2, P, -b / 2);
    Grafic_Line(-P, -b / 2, P, -b / 2);
    Grafic_Line(-P, b / 2, P, b / 2);
    Grafic_Fill_RGB(47, 80, 132);
    Grafic_Fill_Pattern(10);
    // Staggered two-sided boards alternate: a column with the fastener below the joint, then one
    // with the fastener above it. All other boards have both in every column.
    const bool staggered = j->connectionType == FUGE_STOSSBRETT_BEIDSEITIG && j->twoSides.staggered;
    const double outer = a + (n - 1) * r;
    if (e > 0) {
        bool flag = true;
        for (double x : placesInSketch(j, P)) {
            for (int k = 0; k < n; ++k) {
                const double yLow = -outer + k * r, yUp = outer - k * r;
                if (flag || !staggered)
                    fastenerCircle(x, yLow, df);
                if (!flag || !staggered)
                    fastenerCircle(x - d, yUp, df);
            }
            addPoint(c.across, x, -outer);
            flag = !flag;
        }
    }
    for (int k = 0; k < n; ++k) {
        const double yLow = -outer + k * r;
        addPoint(c.first, P, -yLow);
        addPoint(c.first, P, yLow);
    }
    addPoint(c.first, P, b / 2);
    addPoint(c.first, P, 0);
    addPoint(c.first, P, -b / 2);
    addPoint(c.second, P, -b / 2);
    addPoint(c.second, P, b / 2);
}

void planSlot(const KOLP_FUGE *j, double P, double g, Chains &c)
{
    const double x0 = -j->spacing / 2;
    for (double x : {x0, -x0}) {
        Grafic_Pen_RGB(0, 0, 0);
        Grafic_Fill_RGB(255, 255, 255);
        Grafic_Fill_Pattern(0);
        Grafic_Fill_Slot(x, 0, 40, 120);
        Grafic_Slot(x, 0, 40, 120);
        Grafic_Fill_RGB(182, 182, 182);
        fillAndOutlineRect(x - 20, 60, x + 20, -60);
    }
    addPoint(c.across, x0, 0);
    addPoint(c.across, -x0, 0);
    for (double y : {-60.0, 60.0, -80.0, 80.0})
        addPoint(c.first, P, y);
    if (g > 0) {
        addPoint(c.first, P, g);
        addPoint(c.first, P, -g);
    }
    addPoint(c.second, P, -80);
    addPoint(c.second, P, 80);
}

void planXfix(const KOLP_FUGE *j, Chains &c)
{
    static const double ox[10] = {-65, 65, 65, 19.5, 65, 65, -65, -65, -19.5, -65};
    static const double oy[10] = {48, 48, 40.32, 0, -40.32, -48, -48, -40.32, 0, 40.32};
    const double e = j->spacing;
    xfixStyle();
    for (double x0 : {-e / 2, e / 2}) {
        double xs[10], ys[10];
        for (int i = 0; i < 10; ++i) {
            xs[i] = x0 + ox[i];
            ys[i] = oy[i];
        }
        Grafic_Fill_Polygon(10, xs, ys);
        Grafic_Polyline(10, xs, ys);
    }
    addPoint(c.across, -e / 2, 0);
    addPoint(c.across, e / 2, 0);
}

// The lengths of a chain's dimensions along one axis (0 x, 1 y), in order; points closer than
// 0.00001 mm make none.
std::vector<double> chainLengths(const PTRARR *chain, int axis)
{
    const int n = Get_PtrArr_Count(chain);
    std::vector<double> v;
    for (int i = 0; i < n; ++i)
        if (const auto *p = static_cast<const double *>(Get_PtrArr_Item(chain, i)))
            v.push_back(p[axis]);
    std::sort(v.begin(), v.end());
    std::vector<double> lengths;
    for (size_t i = 0; i + 1 < v.size(); ++i)
        if (v[i + 1] - v[i] >= 0.00001)
            lengths.push_back(v[i + 1] - v[i]);
    return lengths;
}

// A dimension's number as the chain writes it.
std::string dimensionNumber(double length)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", std::trunc(Round_Decimals(length, 1) + 0.0001));
    return text;
}

// A dimension in a line of text: the number of the drawing with its first decimal, which the
// drawing raises ("56" with a raised "5" is 56.5), written out where it is not 0, so that the
// parts of a line add up to the widths drawn ("56.5 / 48 / 48 / 56.5 mm" across a board of 209).
std::string dimensionText(double length)
{
    const double v = Round_Decimals(length, 1);
    const double k = std::trunc(v + 0.0001);
    char text[32];
    if (v - k >= 0.05)
        std::snprintf(text, sizeof text, "%.1f", v);
    else
        std::snprintf(text, sizeof text, "%.0f", k);
    return text;
}

// Whether each number of a chain of several dimensions finds room on its own dimension at the
// sketch's scale s: a whole number of n digits takes n 2 d = 0.2 n cm of paper (d = 0.1, as
// Grafic_Dimension_Decimal sizes it). Numbers that do not fit are set off the line at two
// alternating distances only, so that on short neighbouring dimensions (the rows of a board of
// 100 mm at 1:75 are 0.3 mm apart) they would stand on each other and on the next chain. A
// single dimension always keeps its number.
bool numbersFit(const PTRARR *chain, int axis, double s)
{
    const std::vector<double> lengths = chainLengths(chain, axis);
    bool fit = true;
    for (double length : lengths)
        if (length * s < 0.2 * dimensionNumber(length).size() - 1e-9)
            fit = false;
    return fit || lengths.size() <= 1;
}

// The chains of a sketch at scale s. A chain whose numbers do not fit is not drawn; its
// dimensions (the end and edge distances among them) are named in a line under the sketch
// instead, returned as "quer zur Fuge: 20 / 30 / 30 / 20 mm" (along the joint "l\204ngs der
// Fuge").
std::vector<std::string> drawChains(Chains &c, double s, double firstX, double secondX, double acrossY)
{
    std::vector<std::string> leftOut;
    auto leaveOut = [&leftOut](PTRARR *chain, int axis, const char *direction) {
        std::string text = direction;
        const std::vector<double> lengths = chainLengths(chain, axis);
        for (size_t i = 0; i < lengths.size(); ++i)
            text += (i ? " / " : " ") + dimensionText(lengths[i]);
        leftOut.push_back(text + " mm");
        emptyChain(chain);
    };
    for (PTRARR *chain : {c.first, c.second})
        if (!numbersFit(chain, 1, s))
            leaveOut(chain, 1, "quer zur Fuge:");
    if (!numbersFit(c.across, 0, s))
        leaveOut(c.across, 0, "l\204ngs der Fuge:");
    Grafic_Dimension_Chain(c.second, "mm", 3, secondX, 0.1, -1.0, 0);
    Grafic_Dimension_Chain(c.first, "mm", 3, firstX, 0.1, -1.0, 0);
    Grafic_Dimension_Chain(c.across, "mm", 2, acrossY, 0.1, -1.0, 0);
    return leftOut;
}

// The lines under a sketch that name the dimensions of its chains left out.
void leftOutDimensions(FILE *fp, const std::vector<std::string> &leftOut)
{
    for (const std::string &line : leftOut)
        Print_Pvl_Text(fp, "Ma\341e %s", line.c_str());
}

// Whether the plan draws the whole joint: a splice board's joint no longer than the standard
// piece, drawn then to its ends, with the end distances and its length in the chains.
bool planShowsWholeJoint(const KOLP_FUGE *j, double P)
{
    const double L = j->length();
    return (j->connectionType == FUGE_STOSSBRETT_OBEN || j->connectionType == FUGE_STOSSBRETT_UNTEN ||
            j->connectionType == FUGE_STOSSBRETT_BEIDSEITIG) &&
           L > 0.0 && L / 2 <= P;
}

// The line under a plan that shows a piece of a longer joint: the joint's length and where its
// fasteners stand along it, so that every place follows from the printed numbers.
void alongJointLine(FILE *fp, const KOLP_FUGE *j)
{
    const std::vector<double> x = j->fastenerStations();
    const double L = j->length();
    if (x.empty() || !(L > 0.0))
        return;
    if (x.size() == 1)
        Print_Pvl_Text(fp, "Fugenl\204nge %s mm: 1 Verbindungsmittelstelle bei %s mm, Randabst\204nde %s / %s mm",
                       dimensionText(L).c_str(), dimensionText(x[0]).c_str(), dimensionText(x[0]).c_str(),
                       dimensionText(L - x[0]).c_str());
    else
        Print_Pvl_Text(fp, "Fugenl\204nge %s mm: %d Verbindungsmittelstellen im Abstand von %s mm, Randabst\204nde %s / "
                           "%s mm",
                       dimensionText(L).c_str(), int(x.size()), dimensionText(x[1] - x[0]).c_str(),
                       dimensionText(x.front()).c_str(), dimensionText(L - x.back()).c_str());
}

} // namespace

void printJointPlanSketch(FILE *fp, const KOLP_FUGE *j)
{
    double xh, yh, P, Q;
    if (!j || !planSizes(j, &xh, &yh, &P, &Q))
        return;
    const DRUCKEIN_DATA &p = meba95_data.druckEinData;
    const char *view = j->connectionType == FUGE_STOSSBRETT_UNTEN ? "Untersicht" : "Draufsicht";
    const double s = sketchScale(fp, view, xh, yh, p.jointSketchPlanWidth, p.jointSketchPlanHeight);
    if (!(s > 0))
        return;
    Chains c;
    sketchCaption(fp, yh, s, view);
    openSketch(fp, xh, yh, s);

    // A joint within the standard piece is drawn to its ends, which are the panels' edges.
    const bool whole = planShowsWholeJoint(j, P);
    if (whole)
        P = j->length() / 2;
    const double g = j->connectionType == FUGE_SLOT ? j->slotGap / 2 : 0.0;
    panelStyle(j);
    fillRect(-P, Q / 2, P, g);
    fillRect(-P, -Q / 2, P, -g);
    Grafic_Pen_RGB(0, 0, 0);
    Grafic_Line(-P, g, P, g);
    if (g > 0)
        Grafic_Line(-P, -g, P, -g);
    if (whole) {
        Grafic_Line(-P, -Q / 2, -P, Q / 2);
        Grafic_Line(P, -Q / 2, P, Q / 2);
    }
    dashedEdges();
    if (!whole) {
        Grafic_Line(-P, -Q / 2, -P, Q / 2);
        Grafic_Line(P, -Q / 2, P, Q / 2);
    }
    Grafic_Line(-P, -Q / 2, P, -Q / 2);
    Grafic_Line(-P, Q / 2, P, Q / 2);
    Grafic_Pop_State();
    Grafic_Fill_RGB(47, 80, 132);
    Grafic_Fill_Pattern(10);

    switch (j->connectionType) {
    case FUGE_VG_SCHRAUBEN_45: planScrews45(j, P, c); break;
    case FUGE_SLOT: planSlot(j, P, g, c); break;
    case FUGE_XFIX_C45:
    case FUGE_XFIX_C90: planXfix(j, c); break;
    default: planBoards(j, P, c); break;
    }
    if (whole) {
        // The end distances in the chain of the fastener places, the length in one above it.
        for (double x : {-P, P}) {
            addPoint(c.across, x, Q / 2);
            addPoint(c.overall, x, Q / 2);
        }
    }
    Grafic_Pen_RGB(0, 0, 0);
    const std::vector<std::string> leftOut =
        drawChains(c, s, P + 1.5 * 0.6 / s, P + 2.5 * 0.6 / s, Q / 2 + 0.5 * 0.6 / s);
    if (whole)
        Grafic_Dimension_Chain(c.overall, "mm", 2, Q / 2 + 1.5 * 0.6 / s, 0.1, -1.0, 0);
    closeSketch(fp);
    leftOutDimensions(fp, leftOut);
    if (!whole)
        alongJointLine(fp, j);
}

void printJointSectionSketch(FILE *fp, const KOLP_FUGE *j)
{
    if (!j)
        return;
    const KOLP_AUFBAU *layup = meba95_data.wall.aufbau();
    const double D = layupThickness(layup);
    const double b = j->boardWidth;
    double xw = 0, xh = 0;
    switch (j->connectionType) {
    case FUGE_VG_SCHRAUBEN_45: xw = 2 * D; xh = 2.2 * D; break;
    case FUGE_SLOT: xw = 240; xh = 264; break;
    case FUGE_XFIX_C45:
    case FUGE_XFIX_C90: xw = 150; xh = 165; break;
    case FUGE_STOSSBRETT_OBEN:
    case FUGE_STOSSBRETT_UNTEN:
    case FUGE_STOSSBRETT_BEIDSEITIG: xw = b; xh = 1.1 * b; break;
    default: return;
    }
    const double yh = 1.1 * D;
    const DRUCKEIN_DATA &p = meba95_data.druckEinData;
    const double s = sketchScale(fp, "Schnitt", xh, yh, p.jointSketchSectionWidth, p.jointSketchSectionHeight);
    if (!(s > 0))
        return;
    Chains c;  // first: inner right chain, second: outer right chain
    sketchCaption(fp, yh, s, "Schnitt");
    openSketch(fp, xh, yh, s);

    const double g = j->connectionType == FUGE_SLOT ? j->slotGap / 2 : 0.0;
    for (int side : {-1, 1}) {
        const double inner = side * g, outer = side * xw;
        const double x1 = std::min(inner, outer), x2 = std::max(inner, outer);
        panelStyle(j);
        fillRect(x1, -D / 2, x2, D / 2);
        if (layup) {
            // Layer i's centre lies D/2 - (thickness above it) - t_i/2 above the middle plane.
            double above = 0;
            for (int i = 0; i < layup->anz_schichten; ++i) {
                const double t = layup->schicht[i].d;
                if (i % 2 == 1 && i < layup->anz_schichten - 1) {
                    const double z = D / 2 - above - t / 2;
                    fillRect(x1, z - t / 2, x2, z + t / 2);
                }
                above += t;
            }
        }
        Grafic_Pen_RGB(0, 0, 0);
        Grafic_Line(x1, D / 2, x2, D / 2);
        Grafic_Line(x1, -D / 2, x2, -D / 2);
        Grafic_Line(inner, -D / 2, inner, D / 2);
        if (side == 1) {
            addPoint(c.first, xw, -D / 2);
            addPoint(c.first, xw, D / 2);
            addPoint(c.second, xw, -D / 2);
            addPoint(c.second, xw, D / 2);
        }
        dashedEdges();
        if (side == 1)
            Grafic_Fill_RGB(0, 0, 0);
        Grafic_Line(outer, -1.3 * D / 2, outer, 1.3 * D / 2);
        Grafic_Pop_State();
    }

    const FugeFastenerData &f = j->fastener;
    switch (j->connectionType) {
    case FUGE_VG_SCHRAUBEN_45: {
        const double h = 0.5 * f.length / kSqrt2;
        Grafic_Pen_RGB(0, 0, 0);
        Grafic_Fill_RGB(0, 0, 0);
        drawScrewSection(-h, h, h, -h, f.d, f.dk, washerOf(j));
        drawScrewSection(h, h, -h, -h, f.d, f.dk, washerOf(j));
        addPoint(c.across, -h, h);
        addPoint(c.across, 0, h);
        addPoint(c.across, h, h);
        break;
    }
    case FUGE_STOSSBRETT_OBEN:
    case FUGE_STOSSBRETT_UNTEN:
    case FUGE_STOSSBRETT_BEIDSEITIG: {
        const int type = j->connectionType;
        const double t = j->boardThickness;
        boardStyle(j);
        if (type != FUGE_STOSSBRETT_UNTEN) {
            fillAndOutlineRect(-b / 2, D / 2 - t, b / 2, D / 2);
            addPoint(c.first, b / 2, D / 2 - t);
        }
        if (type != FUGE_STOSSBRETT_OBEN) {
            fillAndOutlineRect(-b / 2, -D / 2, b / 2, -D / 2 + t);
            addPoint(c.first, b / 2, -D / 2 + t);
        }
        Grafic_Fill_RGB(0, 0, 0);
        Grafic_Pen_RGB(0, 0, 0);
        const double w = isNail(f.fastenerType) ? 0.0 : washerOf(j);
        const bool bolt = f.fastenerType == VM_BOLZEN;
        // A fastener from the top face (top = true) or from the bottom face at x; a bolt goes
        // through the panel with washers and nuts at both faces.
        auto fastener = [&](double x, bool top) {
            const double from = top ? D / 2 : -D / 2, dir = top ? -1.0 : 1.0;
            if (bolt)
                drawBoltSection(x, from, x, from + dir * D, f.d, 2 * f.d, w);
            else
                drawScrewSection(x, from, x, from + dir * f.length, f.d, f.dk, w);
        };
        const int n = std::max(1, j->rowCount);
        const double outerRow = j->edgeDistance + (n - 1) * j->rowSpacing;
        const bool staggered = type == FUGE_STOSSBRETT_BEIDSEITIG && j->twoSides.staggered;
        for (int k = 0; k < n; ++k) {
            const double xl = -outerRow + k * j->rowSpacing, xr = outerRow - k * j->rowSpacing;
            if (type == FUGE_STOSSBRETT_OBEN || type == FUGE_STOSSBRETT_BEIDSEITIG)
                fastener(xl, true);
            if (type == FUGE_STOSSBRETT_OBEN || (type == FUGE_STOSSBRETT_BEIDSEITIG && !staggered))
                fastener(xr, true);
            if (type == FUGE_STOSSBRETT_UNTEN || (type == FUGE_STOSSBRETT_BEIDSEITIG && !staggered))
                fastener(xl, false);
            if (type == FUGE_STOSSBRETT_UNTEN || type == FUGE_STOSSBRETT_BEIDSEITIG)
                fastener(xr, false);
            addPoint(c.across, xl, D / 2);
            addPoint(c.across, xr, D / 2);
        }
        addPoint(c.across, -b / 2, D / 2);
        addPoint(c.across, 0, D / 2);
        addPoint(c.across, b / 2, D / 2);
        break;
    }
    case FUGE_SLOT: {
        const double cset = j->slotDepth;
        Grafic_Pen_RGB(0, 0, 0);
        Grafic_Fill_RGB(255, 255, 255);
        Grafic_Fill_Pattern(0);
        fillAndOutlineRect(-80, D / 2 - (cset + 89), 80, D / 2);
        if (g <= 0) {
            Grafic_Line(0, D / 2 - (cset + 89), 0, D / 2);
        } else {
            Grafic_Line(-g, D / 2 - (cset + 89), -g, D / 2);
            Grafic_Line(g, D / 2 - (cset + 89), g, D / 2);
            addPoint(c.across, -g, D / 2);
            addPoint(c.across, g, D / 2);
        }
        addPoint(c.across, -80, D / 2);
        addPoint(c.across, 80, D / 2);
        Grafic_Fill_RGB(182, 182, 182);
        fillAndOutlineRect(-60, D / 2 - cset - 89, 60, D / 2 - cset);
        addPoint(c.across, -60, D / 2);
        addPoint(c.across, 60, D / 2);
        addPoint(c.first, 60, D / 2 - cset);
        addPoint(c.first, 60, D / 2 - cset - 89);
        break;
    }
    case FUGE_XFIX_C45:
    case FUGE_XFIX_C90: {
        const double k = j->connectionType == FUGE_XFIX_C45 ? 45 : 90;
        xfixStyle();
        fillAndOutlineRect(-48, D / 2 - k, 48, D / 2);
        addPoint(c.across, -48, D / 2);
        addPoint(c.across, 48, D / 2);
        addPoint(c.first, 48, D / 2);
        addPoint(c.first, 48, D / 2 - k);
        break;
    }
    default:
        break;
    }
    Grafic_Fill_RGB(0, 0, 0);
    Grafic_Pen_RGB(0, 0, 0);
    const std::vector<std::string> leftOut = drawChains(c, s, xw + 0.6 / s, xw + 1.2 / s, D / 2 + 0.6 / s);
    closeSketch(fp);
    leftOutDimensions(fp, leftOut);
}

namespace {

// A filled and outlined quadrilateral across the axis: from the base point b, half the size
// either side along n, length along the outward direction o.
void acrossRect(double bx, double by, double nx, double ny, double ox, double oy, double size,
                double length)
{
    const double hx = nx * size / 2, hy = ny * size / 2;
    const double xs[4] = {bx + hx, bx + hx + ox * length, bx - hx + ox * length, bx - hx};
    const double ys[4] = {by + hy, by + hy + oy * length, by - hy + oy * length, by - hy};
    Grafic_Fill_Polygon(4, xs, ys);
    Grafic_Polyline(4, xs, ys);
}

// A washer (when wider than the head or nut) and the head or nut on it at the end point p,
// outward along o.
void washerAndHead(double px, double py, double nx, double ny, double ox, double oy,
                   double head, double length, double washer)
{
    if (washer > head) {
        acrossRect(px, py, nx, ny, ox, oy, washer, washer / 10);
        px += ox * washer / 10;
        py += oy * washer / 10;
    }
    acrossRect(px, py, nx, ny, ox, oy, head, length);
}

} // namespace

void drawScrewSection(double x1, double y1, double x2, double y2, double d, double dk, double w)
{
    const double L = std::hypot(x2 - x1, y2 - y1);
    if (!(L > 0) || !(d > 0))
        return;
    const double ux = (x2 - x1) / L, uy = (y2 - y1) / L;   // from the head to the tip
    const double nx = -uy, ny = ux;
    // The shank with a point of length d.
    const double tx = x2 - d * ux, ty = y2 - d * uy;
    const double xs[5] = {x1 + nx * d / 2, tx + nx * d / 2, x2, tx - nx * d / 2, x1 - nx * d / 2};
    const double ys[5] = {y1 + ny * d / 2, ty + ny * d / 2, y2, ty - ny * d / 2, y1 - ny * d / 2};
    Grafic_Fill_Polygon(5, xs, ys);
    Grafic_Polyline(5, xs, ys);
    const double head = dk / d >= 2 ? dk / 3 : dk;
    washerAndHead(x1, y1, nx, ny, -ux, -uy, dk, head, w);
}

void drawBoltSection(double x1, double y1, double x2, double y2, double d, double q, double w)
{
    const double L = std::hypot(x2 - x1, y2 - y1);
    if (!(L > 0) || !(d > 0))
        return;
    const double ux = (x2 - x1) / L, uy = (y2 - y1) / L;
    const double nx = -uy, ny = ux;
    const double xs[5] = {x1 + nx * d / 2, x2 + nx * d / 2, x2, x2 - nx * d / 2, x1 - nx * d / 2};
    const double ys[5] = {y1 + ny * d / 2, y2 + ny * d / 2, y2, y2 - ny * d / 2, y1 - ny * d / 2};
    Grafic_Fill_Polygon(5, xs, ys);
    Grafic_Polyline(5, xs, ys);
    const double nut = q / d >= 2 ? q / 1.3 : q;
    washerAndHead(x1, y1, nx, ny, -ux, -uy, q, nut, w);
    washerAndHead(x2, y2, nx, ny, ux, uy, q, nut, w);
}
