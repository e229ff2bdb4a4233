// The load plots of the input print list: one load (partial, line or single load) or all loads
// drawn on the wall with its elements, with value texts, optional chains and the axis symbol.
//
// Drawing coordinates as in the overview graphics (x, y' = maxY - y, y' up on paper). A load
// value v is drawn v x factor / 500 cm long on paper; the factor is the load scale of the plot.
#include "model/kolpdata.h"

#include "kvtlib/kvtpvl.h"
#include "kvtlib/ptrarr.h"
#include "model/kolpgeometry.h"
#include "model/kolploads.h"
#include "mutools/mupvldraw.h"
#include "mutools/mupvlplot.h"
#include "mutools/mupvlwrt.h"
#include "platform/orvogrft/pvllayout.h"
#include "print/print01.h"
#include "print/print01private.h"

#include <QPolygonF>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

using namespace print01;

namespace {

const double kPi = 3.14159265358979323846;

bool inPlane()
{
    return calc_mode == CALC_SCHEIBE || calc_mode == CALC_FALTWERK;
}

bool plate()
{
    return calc_mode == CALC_PLATTE || calc_mode == CALC_FALTWERK;
}

bool drawn(double v)
{
    return v <= -0.00001 || v >= 0.00001;
}

bool pairCounts(double a, double b)
{
    return std::fabs(a) > 0.0001 || std::fabs(b) > 0.0001;
}

void addToChains(MEBA95_DATA &d, double x, double y)
{
    Add_Dimension_Point(d.dimChainX, x, y);
    Add_Dimension_Point(d.dimChainY, x, y);
}

// A value text of 0.18 cm, centred at the drawing point, turned by angle (radians).
void valueText(double x, double y, const char *text, double angle = 0.0)
{
    Grafic_Push_State();
    Fprintf_If_Open(Grafic_File, " 13 %lf\n", 0.18);
    Fprintf_If_Open(Grafic_File, " 8 %d\n", 6);
    Set_Grafic_Text_Angle(angle);
    Grafic_Text_Rotated(x, y, text);
    Grafic_Pop_State();
}

// The value texts of a line load stand beyond the tails of its arrows, away from the line, so
// that they cover neither the arrows nor the chains: beside an upright line turned along it, left
// of it (right when the arrows point right), above any other line (below when the arrows point
// down). (ox, oy) is the direction in which the ordinates of the diagram are drawn and reach
// their longest positive length (drawing units); the k-th text goes one text row further out.
struct LoadTextPlace {
    double x, y, angle;
};
LoadTextPlace loadTextPlace(double x1, double y1, double x2, double y2, double ox, double oy,
                            double reach, double s, int k)
{
    const double xm = (x1 + x2) / 2, ym = (y1 + y2) / 2;
    const double out = 0.25 / s + k * 0.35 / s;
    if (std::fabs(y2 - y1) > std::fabs(x2 - x1)) {
        const double side = ox > 1e-9 && reach > 0 ? 1.0 : -1.0;
        return {xm + side * (reach * std::fabs(ox) + out), ym, kPi / 2};
    }
    const double side = oy < -1e-9 && reach > 0 ? -1.0 : 1.0;
    return {xm, ym + side * (reach * std::fabs(oy) + out), 0.0};
}

// A force arrow with its tip at the point, pointing along angle for a positive value and the
// opposite way for a negative one (the shaft always behind the head), with the value text at
// its tail.
void forceArrow(double x, double y, double angle, double value, double loadScale, double s,
                const char *text)
{
    const double length = loadScale * value * 0.002 / s;
    if (length < 0)
        angle += kPi;
    Grafic_Arrow_Label(x, y, angle, std::fabs(length), 0.12 / s, 1.1 * 0.12 / s, 2, 0.18, text);
}

void drawPartLoad(MEBA95_DATA &d, KOLP_PARTLOAD *q, bool dims)
{
    const double maxY = d.wall.maxY(), s = d.graphicScale;
    Grafic_Fill_Pattern(0);
    Grafic_Fill_RGB(3, 194, 252);
    const QPolygonF outline = partLoadOutlinePolygon(q, false);
    // The bounding box of the outline in model coordinates.
    q->r1 = q->r2 = DBL_MAX;
    q->r3 = q->r4 = -DBL_MAX;
    std::vector<double> xs, ys;
    for (const QPointF &pt : outline) {
        q->r1 = std::min(q->r1, pt.x());
        q->r2 = std::min(q->r2, pt.y());
        q->r3 = std::max(q->r3, pt.x());
        q->r4 = std::max(q->r4, pt.y());
        xs.push_back(pt.x());
        ys.push_back(maxY - pt.y());
        if (dims)
            addToChains(d, pt.x(), maxY - pt.y());
    }
    const int n = static_cast<int>(xs.size());
    if (n == 0)
        return;
    Grafic_Fill_Polygon(n, xs.data(), ys.data());
    Grafic_Polyline(n, xs.data(), ys.data());
    for (int k = 1; k <= n; ++k)
        drawPointNumberMarker(k, xs[static_cast<size_t>(k - 1)], ys[static_cast<size_t>(k - 1)], s);
}

void drawLineLoad(MEBA95_DATA &d, const KOLP_LINELOAD *q, double inPlaneScale, bool dims)
{
    const double maxY = d.wall.maxY(), s = d.graphicScale;
    const double Y1 = maxY - q->y1, Y2 = maxY - q->y2;
    const double xm = (q->x1 + q->x2) / 2, ym = (Y1 + Y2) / 2;
    const char *unit = print01::lineLoadUnit(d.unitsKNm);
    char text[128];
    if (inPlane() && q->loadType >= 0 && q->loadType <= 2) {
        double f1 = 1.0, f2 = 1.0;
        if (q->loadType == 1) {
            const double a = std::atan2(q->y1 - q->y2, q->x2 - q->x1);
            f1 = std::fabs(std::cos(a));
            f2 = std::fabs(std::sin(a));
        }
        const double k = inPlaneScale / 500.0 / s;
        const bool along = q->loadType == 2;
        const bool across = pairCounts(q->qmStart, q->qmEnd), inLine = pairCounts(q->qlStart, q->qlEnd);
        // The ordinates: across the line (along) or upwards for qm, leftwards for qx (along the
        // line's own arrows for ql); the texts go beyond the longer of both diagrams.
        const double th = std::atan2(Y2 - Y1, q->x2 - q->x1);
        const double mx = along ? -std::sin(th) : 0.0, my = along ? std::cos(th) : 1.0;
        const double reachM = across ? std::max({q->qmStart * f1 * k, q->qmEnd * f1 * k, 0.0}) : 0.0;
        const double reachL = inLine && !along ? std::max({q->qlStart * f2 * k, q->qlEnd * f2 * k, 0.0}) : 0.0;
        const bool mFurther = reachM * std::max(std::fabs(mx), std::fabs(my)) >= reachL;
        const double ox = mFurther ? mx : -1.0, oy = mFurther ? my : 0.0;
        const double reach = std::max(reachM, reachL);
        int texts = 0;
        auto placeText = [&](const char *t) {
            const LoadTextPlace at = loadTextPlace(q->x1, Y1, q->x2, Y2, ox, oy, reach, s, texts++);
            valueText(at.x, at.y, t, at.angle);
        };
        if (across) {
            const double e = q->qmStart * f1 * k, f = q->qmEnd * f1 * k;
            if (along)
                Grafic_Load_Diagram_Normal(q->x1, Y1, q->x2, Y2, e, f);
            else
                Grafic_Load_Diagram_Vertical(q->x1, Y1, q->x2, Y2, e, f);
            std::snprintf(text, sizeof text, "%s (%.3lf / %.3lf) %s", along ? "qm" : "qy",
                          q->qmStart * f1, q->qmEnd * f1, unit);
            placeText(text);
        }
        if (inLine) {
            const double e = q->qlStart * f2 * k, f = q->qlEnd * f2 * k;
            if (along)
                Grafic_Arrows_Along_Line(q->x1, Y1, q->x2, Y2, e, f);
            else
                Grafic_Load_Diagram_Horizontal(q->x1, Y1, q->x2, Y2, e, f);
            std::snprintf(text, sizeof text, "%s (%.3lf / %.3lf) %s", along ? "ql" : "qx",
                          q->qlStart * f2, q->qlEnd * f2, unit);
            placeText(text);
        }
    }
    if (plate() && pairCounts(q->qzStart, q->qzEnd)) {
        const double ls = d.druckEinData.singleLoadPlotScale;
        Grafic_Fill_RGB(0, 0, 255);
        const double length = q->length();
        const int n = static_cast<int>(length / 100);
        // The circles grow with the value relative to the start value (the end value when the
        // start is 0); the value steps from start to end over n steps of the line.
        const double reference = std::fabs(q->qzStart) > 0.0001 ? q->qzStart : q->qzEnd;
        double x = q->x1, y = Y1, v = q->qzStart;
        for (int i = 0; i <= n; ++i) {
            if (std::fabs(v) <= 1e-6 && std::fabs(q->qzEnd) <= 1e-6)
                break;
            Grafic_Arc(x, y, std::fabs(ls * 5 * v / reference), 0, 360);
            Grafic_Fill_Circle(x, y, ls);
            if (n == 0)
                break;
            x += (q->x2 - q->x1) / n;
            y += (Y2 - Y1) / n;
            v -= (q->qzStart - q->qzEnd) / n;
        }
        std::snprintf(text, sizeof text, "qz (%.3lf / %.3lf) %s", q->qzStart, q->qzEnd, unit);
        valueText(xm, ym - 0.25 / s, text);
        Grafic_Fill_RGB(0, 0, 0);
    }
    if (dims) {
        addToChains(d, q->x1, Y1);
        addToChains(d, q->x2, Y2);
    }
}

void drawSingleLoad(MEBA95_DATA &d, const KOLP_SINGLELOAD *f, bool one, bool dims)
{
    const double maxY = d.wall.maxY(), s = d.graphicScale;
    const double ls = d.druckEinData.singleLoadPlotScale;
    const double x = f->x, Y = maxY - f->y;
    char text[64];
    if (one)
        Grafic_Fill_RGB(255, 0, 0);
    if (inPlane()) {
        if (drawn(f->fx)) {
            std::snprintf(text, sizeof text, "%.2lf kN", f->fx);
            forceArrow(x, Y, 0.0, f->fx, ls, s, text);
        }
        if (drawn(f->fy)) {
            std::snprintf(text, sizeof text, "%.2lf kN", f->fy);
            forceArrow(x, Y, -kPi / 2, f->fy, ls, s, text);
        }
        if (drawn(f->mz)) {
            std::snprintf(text, sizeof text, "%.2lf kNm", f->mz);
            Grafic_Push_State();
            Fprintf_If_Open(Grafic_File, " 13 %lf\n", 0.18);
            Fprintf_If_Open(Grafic_File, " 8 %d\n", 6);
            Set_Grafic_Text_Angle(0.0);
            Grafic_Text_Rotated(x, Y - 0.25 / s, text);
            // The moment symbol at the load point's place on paper.
            double px = 0, py = 0;
            Grafic_Paper_Point(x, Y, &px, &py);
            Fprintf_If_Open(Grafic_File, "34 %f %f MomPf-\n", px, py);
            Grafic_Pop_State();
        }
    }
    if (plate()) {
        if (drawn(f->fz)) {
            std::snprintf(text, sizeof text, "%.2lf kN", f->fz);
            Grafic_Arc(x, Y, ls * 15, 0, 360);
            Grafic_Fill_Circle(x, Y, ls * 3);
            valueText(x, Y - 0.3 / s, text);
        }
        if (drawn(f->mx)) {
            std::snprintf(text, sizeof text, "%.2lf kNm", f->mx);
            forceArrow(x, Y, 0.0, f->mx, ls, s, text);
            forceArrow(x - 230, Y, 0.0, f->mx, ls, s, "");
        }
        if (drawn(f->my)) {
            std::snprintf(text, sizeof text, "%.2lf kNm", f->my);
            forceArrow(x, Y, -kPi / 2, f->my, ls, s, text);
            forceArrow(x, Y + 230, -kPi / 2, f->my, ls, s, "");
        }
    }
    if (one)
        Grafic_Fill_RGB(255, 255, 255);
    if (dims)
        addToChains(d, x, Y);
}

// The wall's extremes into the chains: its width in x along its bottom edge (y' = 0), its height
// in y' (bottom edge 0, top edge maxY - minY).
void addWallPoints(MEBA95_DATA &d)
{
    const double minX = d.wall.minX(), maxX = d.wall.maxX();
    const double minY = d.wall.minY(), maxY = d.wall.maxY();
    Add_Dimension_Point(d.dimChainX, minX, 0.0);
    Add_Dimension_Point(d.dimChainX, maxX, 0.0);
    Add_Dimension_Point(d.dimChainY, minX, 0.0);
    Add_Dimension_Point(d.dimChainY, minX, maxY - minY);
}

} // namespace

void drawPointNumberMarker(int number, double x, double y, double scale)
{
    if (!(scale > 0))
        return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", number);
    const double diameter = (number > 9 ? 0.42 : 0.34) / scale;
    Grafic_Push_State();
    Grafic_Fill_RGB(255, 255, 255);
    Fprintf_If_Open(Grafic_File, " 6 %lf\n", 0.01);
    Grafic_Fill_Circle(x, y, diameter);
    Grafic_Arc(x, y, diameter, 0, 360);
    Grafic_Text(x, y, text);
    Grafic_Pop_State();
}

void MEBA95_DATA::printLoadPlot(FILE *fp, KOLP_PARTLOAD *partLoad, KOLP_LINELOAD *lineLoadRec,
                                KOLP_SINGLELOAD *singleLoadRec)
{
    const bool all = !partLoad && !lineLoadRec && !singleLoadRec;
    const DRUCKEIN_DATA &p = druckEinData;
    const int flags = all ? p.totalLoadPlotFlags : p.singleLoadPlotFlags;
    dimOpenings = dimBeams = dimLineSupports = dimPointSupports = dimJoints = 0;
    dimOverallRow = 0;
    Set_Dimension_Style(8);
    emptyChain(dimChainX);
    emptyChain(dimChainY);

    double xmin, ymin, xmax, ymax;
    const double s = fitGraphicScale(all ? p.totalLoadPlotWidth : p.singleLoadPlotWidth,
                                     all ? p.totalLoadPlotHeight : p.singleLoadPlotHeight, &xmin,
                                     &ymin, &xmax, &ymax, 2, 0, 2, 1, lineLoadRec, singleLoadRec, 1,
                                     (flags & 0x02) != 0);
    const char *name = all ? "Alle Lasten"
                     : partLoad ? partLoad->name
                     : lineLoadRec ? lineLoadRec->name
                                   : singleLoadRec->name;
    if (!(s > 0)) {
        printScaleTooSmall(fp, name, all ? p.totalLoadPlotWidth : p.singleLoadPlotWidth,
                           all ? p.totalLoadPlotHeight : p.singleLoadPlotHeight);
        return;
    }
    graphicScale = s;
    const double rotation = (flags & 0x04) ? kQuarterTurns3 : 0.0;
    const bool dims = (flags & 0x08) != 0;

    PVL_reserveSpaceCM(fp, s * (ymax - ymin) + 1);
    PlotViewFile plot;
    plot.start(xmin, ymin, xmax, ymax, s, rotation);   // without it the list only
    Print_Pvl_Text(fp, "\n \316b%s Ma\341stab 1:%.0lf\316r", name, scaleRatio(s));
    Open_Pvl_Grafic(fp, xmin, ymin, xmax, ymax, s, rotation, nullptr);
    Fprintf_If_Open(Grafic_File, " 6 %lf\n", 0.04);
    Fprintf_If_Open(Grafic_File, " 6 %lf\n", 0.01);
    Grafic_Pen_RGB(0, 0, 0);

    drawWall();
    for (int i = 0; i < openings.size(); ++i)
        drawOpening(i);
    for (int i = 0; i < beams.size(); ++i)
        drawBeam(i);
    for (int i = 0; i < lineSupports.size(); ++i)
        drawLineSupport(i);
    for (int i = 0; i < pointSupports.size(); ++i)
        drawPointSupport(i);

    if (all) {
        if (dims)
            addWallPoints(*this);
        for (KOLP_PARTLOAD *q : partLoads)
            drawPartLoad(*this, q, dims);
        Grafic_Pen_RGB(0, 0, 255);
        for (const KOLP_LINELOAD *q : lineLoads)
            drawLineLoad(*this, q, p.totalLoadPlotScale, dims);
        Grafic_Pen_RGB(255, 0, 0);
        for (const KOLP_SINGLELOAD *f : singleLoads)
            drawSingleLoad(*this, f, false, dims);
    } else {
        if (partLoad) {
            drawPartLoad(*this, partLoad, dims);
        } else if (lineLoadRec) {
            Grafic_Pen_RGB(0, 0, 255);
            drawLineLoad(*this, lineLoadRec, p.singleLoadPlotScale, dims);
        } else {
            Grafic_Pen_RGB(255, 0, 0);
            drawSingleLoad(*this, singleLoadRec, true, dims);
        }
        if (dims)
            addWallPoints(*this);
    }
    if (dims) {
        // The chains stand outside the loads with their texts: 0.9 cm beyond the wall or the
        // farthest load, whichever reaches further (the box leaves 1.2 cm below and left of it).
        const double chainX = std::min(wallRefPoints[1], ymin + 2 * 0.6 / s) - 0.9 / s;
        const double chainY = std::min(wallRefPoints[0], xmin + 2 * 0.6 / s) - 0.9 / s;
        Grafic_Pen_RGB(0, 0, 0);
        Grafic_Dimension_Chain(dimChainX, "mm", 2, chainX, 0.1, -1.0, 0);
        Grafic_Dimension_Chain(dimChainY, "mm", 1, chainY, 0.1, -1.0, 0);
    }
    emptyChain(dimChainX);
    emptyChain(dimChainY);

    Grafic_Pen_RGB(0, 100, 20);
    Grafic_Fill_RGB(255, 255, 255);
    // the axis names on a white ground, readable over the wall's hatch
    Fprintf_If_Open(Grafic_File, " 23 %d %d\n", 1, 0);
    Grafic_Axes(0.0, wall.maxY(), "y", "x", 0.9, kQuarterTurns3);
    Fprintf_If_Open(Grafic_File, " 23 %d %d\n", 0, 0);
    Grafic_Pen_RGB(0, 0, 0);
    Fprintf_If_Open(fp, " -1\n");
    plot.finish();
}
