// The overview graphics of the input print list: the fit of the wall into a drawing box, the
// element symbols, the system graphic (headed with the component's name) and the graphic of all
// joints ("Alle Fugen").
//
// Drawing coordinates are model millimetres with x' = x and y' = maxY - y (maxY the wall's
// largest y as an integer): the blocks are opened with y' growing upwards on paper, so model y
// points down the page as it points down the screen. The scale is paper cm per model mm.
#include "model/kolpdata.h"

#include "Meba76qt/HolzGueten/holzguete.h"
#include "kvtlib/kvtpvl.h"
#include "kvtlib/ptrarr.h"
#include "model/kolpfuge.h"
#include "model/kolpgeometry.h"
#include "model/kolploads.h"
#include "model/kolprecords.h"
#include "mutools/mupvldraw.h"
#include "mutools/mupvlplot.h"
#include "mutools/mupvlwrt.h"
#include "platform/orvogrft/pvllayout.h"
#include "print/druckeindialog2.h"
#include "print/print01private.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace print01;

namespace {

const double kEmpty = 999999999.0;
// The fill of the element symbols: solid, with a black outline, so that they stand out from the
// wall's wood-grain hatch (a hatch of their own colour would vanish in it).
const int kSymbolFill = 64;

struct Extent {
    double xmin = kEmpty, ymin = kEmpty, xmax = -kEmpty, ymax = -kEmpty;
    void add(double x, double y)
    {
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
    }
    bool empty() const { return !(xmax > xmin && ymax > ymin); }
};

// Paper cm per model mm that fit the extent into the usable box; 0 when nothing fits.
double fitExtent(const Extent &e, double usableWidth, double usableHeight)
{
    if (e.empty() || !(usableWidth > 0) || !(usableHeight > 0))
        return 0.0;
    const double s = std::min(usableWidth / (e.xmax - e.xmin), usableHeight / (e.ymax - e.ymin));
    return std::isfinite(s) && s > 0 ? s : 0.0;
}

// An arrow of length e (model mm) at the load point (x, y' of the point) widens the extent:
// in x by e on the side it passes the extent, in y' by factor e on both sides of the point.
// Negative lengths do not widen.
void widenByArrow(Extent &ext, double x, double yDrawing, double ex, double ey, double yFactor)
{
    if (ex > 0) {
        if (x - ex < ext.xmin)
            ext.xmin -= ex;
        if (x + ex > ext.xmax)
            ext.xmax += ex;
    }
    if (ey > 0) {
        ext.ymin = std::min(ext.ymin, yDrawing - yFactor * ey);
        ext.ymax = std::max(ext.ymax, yDrawing + yFactor * ey);
    }
}

bool counts(double a, double b)
{
    return std::fabs(a) > 0.0001 || std::fabs(b) > 0.0001;
}

void widenByLineLoad(Extent &ext, const KOLP_LINELOAD *q, double maxY, double factor, double s)
{
    double f1 = 1.0, f2 = 1.0;
    if (q->loadType == 1) {
        const double a = std::atan2(q->y1 - q->y2, q->x2 - q->x1);
        f1 = std::fabs(std::cos(a));
        f2 = std::fabs(std::sin(a));
    } else if (q->loadType > 2) {
        return;
    }
    double e = 0.0;
    if (counts(q->qlStart, q->qlEnd))
        e = std::max(q->qlStart, q->qlEnd) * f2 * factor / 500.0 / s;
    else if (counts(q->qmStart, q->qmEnd))
        e = std::max(q->qmStart, q->qmEnd) * f1 * factor / 500.0 / s;
    // and by the value texts beyond the arrows' tails (two rows of 0.35 cm)
    if (counts(q->qlStart, q->qlEnd) || counts(q->qmStart, q->qmEnd))
        e = std::max(e, 0.0) + 0.6 / s;
    widenByArrow(ext, q->x1, maxY - q->y1, e, e, 1.2);
}

void widenBySingleLoad(Extent &ext, const KOLP_SINGLELOAD *p, double maxY, double factor, double s)
{
    const double ex = std::fabs(p->fx) >= 0.00001 ? p->fx * factor / 500.0 / s : 0.0;
    const double ey = std::fabs(p->fy) >= 0.00001 ? p->fy * factor / 500.0 / s : 0.0;
    widenByArrow(ext, p->x, maxY - p->y, ex, ey, 1.0);
}

void addToChains(MEBA95_DATA &d, double x, double y)
{
    Add_Dimension_Point(d.dimChainX, x, y);
    Add_Dimension_Point(d.dimChainY, x, y);
}

// The axis of a bar element in drawing coordinates as a bar of the given width; both ends into
// the chains when the kind's switch is set.
void barSymbol(MEBA95_DATA &d, double x1, double y1, double x2, double y2, double width,
               int dimSwitch)
{
    const double maxY = d.wall.maxY();
    Grafic_Pen_RGB(0, 0, 0);
    Grafic_Bar(x1, maxY - y1, x2, maxY - y2, width, 1);
    if (dimSwitch) {
        addToChains(d, x1, maxY - y1);
        addToChains(d, x2, maxY - y2);
    }
}

// The axis of an element in its colour (the pen black again afterwards).
void axisLine(const MEBA95_DATA &d, double x1, double y1, double x2, double y2, int r, int g, int b)
{
    const double maxY = d.wall.maxY();
    Grafic_Pen_RGB(r, g, b);
    Grafic_Line(x1, maxY - y1, x2, maxY - y2);
    Grafic_Pen_RGB(0, 0, 0);
}

// The pins of the chains at the wall's extent (x chain along its lower edge, y chain its height).
void addWallRefPoints(MEBA95_DATA &d)
{
    const double *r = d.wallRefPoints;
    Add_Dimension_Point(d.dimChainX, r[0], r[1]);
    Add_Dimension_Point(d.dimChainX, r[2], r[3]);
    Add_Dimension_Point(d.dimChainY, r[4], r[5]);
    Add_Dimension_Point(d.dimChainY, r[6], r[7]);
}

enum class Overview { System, Joints };

void overviewGraphic(MEBA95_DATA &d, FILE *fp, int level, Overview kind)
{
    const DRUCKEIN_DATA &p = d.druckEinData;
    const bool system = kind == Overview::System;
    if (system) {
        const int flags = p.systemPlotFlags;
        d.dimOpenings = (flags & 0x02) && !d.openings.isEmpty();
        d.dimBeams = (flags & 0x10) && !d.beams.isEmpty();
        d.dimLineSupports = (flags & 0x04) && !d.lineSupports.isEmpty();
        d.dimPointSupports = (flags & 0x08) && !d.pointSupports.isEmpty();
        d.dimJoints = 0;
    } else {
        // Only the joints are dimensioned here; nothing is left from an earlier graphic.
        d.dimOpenings = d.dimBeams = d.dimLineSupports = d.dimPointSupports = 0;
        d.dimJoints = p.jointPlotDimensions && !d.joints.isEmpty();
    }
    // The wall's overall dimensions in row 2: in the system graphic as "Verma\341ung Gesamt" says.
    d.dimOverallRow = !system || (p.systemPlotFlags & 0x20) ? 2 : 0;
    Set_Dimension_Style(8);
    emptyChain(d.dimChainX);
    emptyChain(d.dimChainY);

    // A size never set (below the field's minimum) is the standard size, not a stamp.
    const double width = usableGraphicSize(p, system ? &DRUCKEIN_DATA::systemPlotWidth : &DRUCKEIN_DATA::jointPlotWidth);
    const double height =
        usableGraphicSize(p, system ? &DRUCKEIN_DATA::systemPlotHeight : &DRUCKEIN_DATA::jointPlotHeight);
    double xmin, ymin, xmax, ymax;
    // Three rows of dimensions left and below the wall, one row above it: the ends of the
    // dimension and extension lines reach a little beyond the wall and keep clear of the title
    // line over the graphic.
    const double s = d.fitGraphicScale(width, height, &xmin, &ymin, &xmax, &ymax, 3, 0, 3, 1, nullptr, nullptr, 0,
                                       system ? (p.systemPlotFlags & 0x80) != 0 : p.jointPlotOptimalScale != 0);
    if (!(s > 0)) {
        printScaleTooSmall(fp, system ? "Wandscheibe" : "Alle Fugen", width, height);
        return;
    }
    d.graphicScale = s;
    const bool turned = system ? (p.systemPlotFlags & 0x40) != 0 : p.jointPlotRotate90 != 0;
    const double rotation = turned ? kQuarterTurns3 : 0.0;

    // The graphic with its heading and scale line (about 2 cm) on one page.
    PVL_reserveSpaceCM(fp, s * (ymax - ymin) + 2);
    Print_Pvl_Heading(fp, level, "%s", system ? print01::componentName() : "Alle Fugen");
    PlotViewFile plot;
    plot.start(xmin, ymin, xmax, ymax, s, rotation);   // without it the list only
    Print_Pvl_Text(fp, "\n \316bAnsicht Ma\341stab 1:%.0lf\316r", scaleRatio(s));
    Open_Pvl_Grafic(fp, xmin, ymin, xmax, ymax, s, rotation, nullptr);
    Fprintf_If_Open(Grafic_File, " 6 %lf\n", 0.04);
    Fprintf_If_Open(Grafic_File, " 6 %lf\n", 0.01);
    Grafic_Pen_RGB(0, 0, 0);

    d.drawWall();
    for (int i = 0; i < d.openings.size(); ++i)
        d.drawOpening(i);
    if (d.dimOpenings)
        addWallRefPoints(d);
    for (int i = 0; i < d.beams.size(); ++i)
        d.drawBeam(i);
    if (d.dimBeams)
        addWallRefPoints(d);
    for (int i = 0; i < d.lineSupports.size(); ++i)
        d.drawLineSupport(i);
    if (d.dimLineSupports)
        addWallRefPoints(d);
    // The joints in both graphics (dimensioned in the joints' graphic only).
    for (int i = 0; i < d.joints.size(); ++i)
        d.drawJoint(i);
    if (!system && d.dimJoints)
        addWallRefPoints(d);
    for (int i = 0; i < d.pointSupports.size(); ++i)
        d.drawPointSupport(i);
    if (system && d.dimPointSupports)
        addWallRefPoints(d);

    const double *r = d.wallRefPoints;
    Grafic_Dimension_Chain(d.dimChainX, "mm", 2, r[1] - 0.9 / s, 0.1, -1.0, 0);
    Grafic_Dimension_Chain(d.dimChainY, "mm", 1, r[0] - 0.9 / s, 0.1, -1.0, 0);
    emptyChain(d.dimChainX);
    emptyChain(d.dimChainY);

    Grafic_Pen_RGB(0, 100, 20);
    Grafic_Fill_RGB(255, 255, 255);
    // the axis names on a white ground, readable over the wall's hatch
    Fprintf_If_Open(Grafic_File, " 23 %d %d\n", 1, 0);
    Grafic_Axes(0.0, d.wall.maxY(), "y", "x", 0.9, kQuarterTurns3);
    Fprintf_If_Open(Grafic_File, " 23 %d %d\n", 0, 0);
    Grafic_Pen_RGB(0, 0, 0);
    Fprintf_If_Open(fp, " -1\n");
    plot.finish();
}

} // namespace

double MEBA95_DATA::fitGraphicScale(double width, double height, double *xmin, double *ymin,
                                    double *xmax, double *ymax, int left, int right, int top,
                                    int bottom, const KOLP_LINELOAD *lineLoad,
                                    const KOLP_SINGLELOAD *singleLoad, int withLoads, int exactFit)
{
    const double maxY = wall.maxY();
    Extent ext;
    for (const QPointF &pt : wallOutlinePolygon(*this))
        ext.add(pt.x(), maxY - pt.y());
    *xmin = ext.xmin;
    *ymin = ext.ymin;
    *xmax = ext.xmax;
    *ymax = ext.ymax;
    const double usableWidth = width - (left + right) * 0.6;
    const double usableHeight = height - (top + bottom) * 0.6;
    double s = fitExtent(ext, usableWidth, usableHeight);
    if (s > 0 && withLoads) {
        const bool all = !lineLoad && !singleLoad;
        const double factor = all ? druckEinData.totalLoadPlotScale : druckEinData.singleLoadPlotScale;
        if (all) {
            for (const KOLP_LINELOAD *q : lineLoads)
                widenByLineLoad(ext, q, maxY, factor, s);
            for (const KOLP_SINGLELOAD *f : singleLoads)
                widenBySingleLoad(ext, f, maxY, factor, s);
        } else {
            if (lineLoad)
                widenByLineLoad(ext, lineLoad, maxY, factor, s);
            if (singleLoad)
                widenBySingleLoad(ext, singleLoad, maxY, factor, s);
        }
        s = fitExtent(ext, usableWidth, usableHeight);
    }
    if (!(s > 0)) {
        reportScaleTooSmall();
        return 0.0;
    }
    if (!exactFit)
        s = listScale(s);
    *xmin = ext.xmin - left * 0.6 / s;
    *xmax = ext.xmax + right * 0.6 / s;
    *ymin = ext.ymin - top * 0.6 / s;
    *ymax = ext.ymax + bottom * 0.6 / s;
    return s;
}

void MEBA95_DATA::drawWall()
{
    const double maxY = wall.maxY();
    const QPolygonF outline = wallOutlinePolygon(*this);
    // The hatch runs with the fibres of the cover layers: pattern 1 draws lines across the paper,
    // pattern 3 up the paper. A graphic turned by a quarter shows the wall's x up the paper.
    const bool coverInY = wall.outerLayerAxis != 0;
    const bool turned = std::fabs(std::sin(Get_Grafic_Rotation())) > 0.5;
    Grafic_Fill_Pattern(coverInY != turned ? 3 : 1);
    Grafic_Fill_RGB(216, 168, 110);
    if (outline.isEmpty())
        return;
    std::vector<double> xs, ys;
    Extent ext;
    for (const QPointF &pt : outline) {
        xs.push_back(pt.x());
        ys.push_back(maxY - pt.y());
        ext.add(pt.x(), maxY - pt.y());
    }
    const int n = static_cast<int>(xs.size());
    Grafic_Fill_Polygon(n, xs.data(), ys.data());
    Grafic_Polyline(n, xs.data(), ys.data());
    const double refs[8] = {ext.xmin, ext.ymin, ext.xmax, ext.ymin,
                            ext.xmin, ext.ymax, ext.xmax, ext.ymin};
    std::copy(refs, refs + 8, wallRefPoints);
    if (dimOverallRow != 0 && graphicScale > 0) {
        const double offset = (dimOverallRow + 0.5) * -0.6 / graphicScale;
        Grafic_Dimension_Offset(ext.xmin, ext.ymin, ext.xmax, ext.ymin, offset, 0.1, 0);
        Grafic_Dimension_Offset(ext.xmin, ext.ymax, ext.xmin, ext.ymin, offset, 0.1, 0);
    }
}

void MEBA95_DATA::drawOpening(int index)
{
    if (index < 0 || index >= openings.size())
        return;
    const KOLP_LOCH *o = openings[index];
    const double maxY = wall.maxY();
    Grafic_Fill_Pattern(0);
    Grafic_Fill_RGB(255, 255, 255);
    std::vector<double> xs, ys;
    for (const QPointF &pt : openingOutlinePolygon(o, false)) {
        xs.push_back(pt.x());
        ys.push_back(maxY - pt.y());
        if (dimOpenings)
            addToChains(*this, pt.x(), maxY - pt.y());
    }
    if (o->onEdge || xs.empty())
        return;
    const int n = static_cast<int>(xs.size());
    Grafic_Fill_Polygon(n, xs.data(), ys.data());
    Grafic_Polyline(n, xs.data(), ys.data());
}

void MEBA95_DATA::drawBeam(int index)
{
    if (index < 0 || index >= beams.size())
        return;
    const KOLP_BEAM *b = beams[index];
    double width;
    Grafic_Fill_Pattern(kSymbolFill);
    if (isMetalPlate(b->materialType)) {
        Grafic_Fill_RGB(32, 126, 214);
        const float cm = b->notRotated ? b->profile.values[STEEL_PROFILE_B]
                                       : b->profile.values[STEEL_PROFILE_H];
        width = static_cast<int>(10.0 * cm);
    } else {
        Grafic_Fill_RGB(194, 95, 25);
        width = static_cast<int>(b->h / 2);
    }
    barSymbol(*this, b->x1, b->y1, b->x2, b->y2, width, dimBeams);
}

void MEBA95_DATA::drawLineSupport(int index)
{
    if (index < 0 || index >= lineSupports.size())
        return;
    const KOLP_LINESUPPORT *l = lineSupports[index];
    Grafic_Fill_Pattern(kSymbolFill);
    Grafic_Fill_RGB(184, 159, 11);
    barSymbol(*this, l->x1, l->y1, l->x2, l->y2, 60, dimLineSupports);
    axisLine(*this, l->x1, l->y1, l->x2, l->y2, 0, 128, 0);
}

void MEBA95_DATA::drawJoint(int index)
{
    if (index < 0 || index >= joints.size())
        return;
    const KOLP_FUGE *j = joints[index];
    double width = 60;
    switch (j->connectionType) {
    case FUGE_STOSSBRETT_OBEN:
    case FUGE_STOSSBRETT_UNTEN:
    case FUGE_STOSSBRETT_BEIDSEITIG: width = j->boardWidth; break;
    case FUGE_SLOT: width = 240; break;
    case FUGE_XFIX_C45:
    case FUGE_XFIX_C90: width = 150; break;
    case FUGE_VG_SCHRAUBEN_45: width = j->screws45.screwLength / 1.4142; break;
    default: break;
    }
    Grafic_Fill_Pattern(kSymbolFill);
    Grafic_Fill_RGB(160, 160, 250);
    barSymbol(*this, j->x1, j->y1, j->x2, j->y2, width, dimJoints);
    axisLine(*this, j->x1, j->y1, j->x2, j->y2, 0, 0, 255);
}

void MEBA95_DATA::drawPointSupport(int index)
{
    if (index < 0 || index >= pointSupports.size())
        return;
    const KOLP_POINTSUPPORT *p = pointSupports[index];
    const double y = wall.maxY() - p->y;
    Grafic_Fill_Pattern(kSymbolFill);
    Grafic_Fill_RGB(115, 79, 10);
    Grafic_Fill_Circle(p->x, y, 30);
    if (dimPointSupports)
        addToChains(*this, p->x, y);
}

void MEBA95_DATA::printSystemGraphic(FILE *fp, int level)
{
    overviewGraphic(*this, fp, level, Overview::System);
}

void MEBA95_DATA::printAllJointsGraphic(FILE *fp, int level)
{
    if (joints.isEmpty())
        return;
    overviewGraphic(*this, fp, level, Overview::Joints);
}
