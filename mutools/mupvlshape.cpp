// The shapes of drawing blocks: lines, arrows, rectangles, arcs, circles, rings, sectors, slots,
// polygons with and without holes, polylines and bars (see mupvlplot.h).
#include "kvtlib/kvtpvl.h"
#include "mutools/mupoly.h"
#include "mutools/mupvlplot.h"
#include "mutools/mupvlplotstate.h"
#include "mutools/ttgeom.h"
#include "mutools/ttool.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using namespace pvlplot;

namespace {

// Turns shapes given in world coordinates into numbered records of the block file, and into line
// and area records of the plot file when that is open. The usual path grows the shared box by the
// world points, turns the points by the block rotation, then scales them for the block file and
// mirrors them for the plot file. Outlines are broken down into single lines through Grafic_Line,
// while fills write one polygon or rectangle record. An area in the plot file starts with a head
// holding the number of holes and the filling, followed by each ring with its own count, so these
// counts must be known before the first ring is written. Scales, rotation and filling are read
// from the shared writer and plot state at the time of the call.
const double kPi = 3.14159265358979323846;

// The box grows by the smallest and largest x and y of the points.
void extendBoxByPoints(int n, const double *x, const double *y)
{
    // The two corners passed on may belong to no single point, as x and y extremes are sought
    // separately. An element is read for each, so n must be at least 1; the callers check this.
    extendBox(x[Index_Of_Extreme(n, x, 0)], y[Index_Of_Extreme(n, y, 0)]);
    extendBox(x[Index_Of_Extreme(n, x, 1)], y[Index_Of_Extreme(n, y, 1)]);
}

// Copies of the points turned by the block rotation (the caller's arrays stay as they are).
void turnedCopy(int n, const double *x, const double *y, std::vector<double> &tx,
                std::vector<double> &ty)
{
    tx.assign(x, x + n);
    ty.assign(y, y + n);
    Transform_Points(tx.data(), ty.data(), n, 0.0, 0.0, writer.rotation, 1.0);
}

// " 18 n" and the paper points of turned points, then the line end given.
void writePaperPolygon(int n, const double *tx, const double *ty, const char *end)
{
    Fprintf_If_Open(Grafic_File, " 18 %d", n);
    for (int k = 0; k < n; ++k)
        Fprintf_If_Open(Grafic_File, " %lf %lf", paperX(tx[k]), paperY(ty[k]));
    Fprintf_If_Open(Grafic_File, "%s", end);
}

// A ring of turned points in the plot file, mirrored.
void plotTurnedRing(SegmentForm form, int n, const double *tx, const double *ty,
                    SegmentForm closingForm)
{
    // The mirroring works on a copy, because plotRing expects plot points while the caller's ty
    // holds turned but unmirrored values.
    std::vector<double> my(ty, ty + n);
    for (double &v : my)
        v = plotY(v);
    plotRing(form, n, tx, my.data(), closingForm);
}

// The 32 points of a circle about a turned centre; the y radius on paper is r times the x scale
// for the uniform form.
void writeCirclePolygon(double xc, double yc, double r, bool uniform)
{
    Fprintf_If_Open(Grafic_File, " 18 %d", 32);
    for (int k = 0; k < 32; ++k) {
        const double t = k * kPi / 16.0;
        const double px = (xc + r * std::cos(t)) * writer.xScale;
        // The uniform form scales only the centre with the y scale, so the circle stays round on
        // paper. With x scale 2, y scale 1 and r = 3 it measures 6 in both directions, where the
        // other form gives 6 across and 3 up.
        const double py = uniform ? yc * writer.yScale + r * std::sin(t) * writer.xScale
                                  : (yc + r * std::sin(t)) * writer.yScale;
        Fprintf_If_Open(Grafic_File, " %lf %lf", px, py);
    }
    Fprintf_If_Open(Grafic_File, "\n");
}

// Start and end angle of an arc (radians): the end from the start as passed, the start raised
// above 0, the end above the start.
void arcAngles(double start, double sweep, double &a1, double &a2)
{
    a1 = start * kPi / 180.0;
    // The end is taken before the start is raised, so the last loop may have to lift it too. Start
    // -90 and sweep 180 give -90 and 90 degrees; the start becomes 270, and the end, now below it,
    // becomes 450.
    a2 = a1 + sweep * kPi / 180.0;
    if (a1 < 0.0) {
        double before;
        do {
            before = a1;
            a1 += 2.0 * kPi;
        } while (before < -2.0 * kPi);
    }
    while (a1 > a2)
        a2 += 2.0 * kPi;
}

// The arc's chords on the fixed grid of angles; each chord goes to draw(from, to) in radians.
template <typename Draw>
void arcChords(double start, double sweep, Draw draw)
{
    double a1, a2;
    arcAngles(start, sweep, a1, a2);
    // Arcs of up to 180 degrees use steps of 5.625 degrees, longer ones 11.25. The grid is counted
    // from angle 0 and not from the start, so the first and last chords are usually shorter. Start
    // 10 and sweep 20 give chords ending at 11.25, 16.875, 22.5, 28.125 and 30 degrees.
    const double step = sweep <= 180.0 ? kPi / 32.0 : kPi / 16.0;
    double current = a1;
    // Two full turns are enough for a start and a sweep of up to 360 degrees each.
    for (double t = 0.0; t < 4.0 * kPi; t += step) {
        if (t > a1 && t <= a2) {
            draw(current, t);
            current = t;
        }
        // The rounding lets a summed t that falls a hair short of the end count as having reached
        // it.
        if (Round_Decimals(t - a2, 5) >= 0.0)
            break;
    }
    // Closes the gap from the last grid angle to the exact end. It is also needed when the end
    // lies on the grid, since the summed t may come out just above a2 and be passed over;
    // otherwise this chord has no length, or almost none.
    draw(current, a2);
}

// Writes the rectangle record and hands back the turned corners in the order used, so that the
// plot ring matches the record. The coordinates are taken by value, so the turning and swapping
// never reach the caller.
void fillRectangle(double x1, double y1, double x2, double y2, double &tx1, double &ty1,
                   double &tx2, double &ty2)
{
    extendBox(x1, y1);
    extendBox(x2, y2);
    turn(x1, y1);
    turn(x2, y2);
    // x direction 1 wants x rising from the first corner to the second, direction 3 wants it
    // falling; likewise y rises in mirror mode 0 and falls in mode 2. Unturned at scale 1, with
    // direction 1 and mode 0, the corners (5, 1) and (2, 4) become (2, 1) and (5, 4), and the
    // record reads 2 4 5 1.
    if ((x1 > x2 && writer.xDirection == 1) || (x1 < x2 && writer.xDirection == 3))
        std::swap(x1, x2);
    if ((y1 > y2 && writer.mirrorMode == 0) || (y1 < y2 && writer.mirrorMode == 2))
        std::swap(y1, y2);
    Fprintf_If_Open(Grafic_File, " 24  %lf %lf %lf %lf\n", paperX(x1), paperY(y2), paperX(x2),
                    paperY(y1));
    tx1 = x1;
    ty1 = y1;
    tx2 = x2;
    ty2 = y2;
}

// The outer ring of a filled rectangle in the plot file (the area head written before).
void plotRectRing(double x1, double y1, double x2, double y2)
{
    const double x[4] = {x1, x1, x2, x2};
    const double y[4] = {y1, y2, y2, y1};
    plotTurnedRing(kRectSegment, 4, x, y, kRectClosing);
}

} // namespace

void Grafic_Line(double x1, double y1, double x2, double y2)
{
    // The box takes world points, so it must grow before turn overwrites the coordinates in place.
    extendBox(x1, y1);
    extendBox(x2, y2);
    turn(x1, y1);
    turn(x2, y2);
    Fprintf_If_Open(Grafic_File, " 1  %lf %lf %lf %lf\n", paperX(x1), paperY(y1), paperX(x2),
                    paperY(y2));
    plotLine(x1, y1, x2, y2);
}

// The ends are offsets from a centre. Offsets and centre are turned separately and added
// afterwards, so that the y offsets can take the x scale while the centre's y keeps the y scale;
// this keeps an arc round on paper when the two scales differ.
void Grafic_Line_Relative(double dx1, double dy1, double dx2, double dy2, double xc, double yc)
{
    extendBox(xc + dx1, yc + dy1);
    extendBox(xc + dx2, yc + dy2);
    turn(dx1, dy1);
    turn(dx2, dy2);
    turn(xc, yc);
    Fprintf_If_Open(Grafic_File, " 1  %lf %lf %lf %lf\n", (dx1 + xc) * writer.xScale,
                    yc * writer.yScale + dy1 * writer.xScale, (dx2 + xc) * writer.xScale,
                    yc * writer.yScale + dy2 * writer.xScale);
}

void Grafic_Line_Arrow(double x1, double y1, double x2, double y2, double headLength,
                       double headWidth)
{
    Grafic_Push_State();
    const double length = std::hypot(x2 - x1, y2 - y1);
    // The half turn added here lets the arrow be laid out along negative x from its tip at the
    // origin, which lands on the first point. From (0, 0) to (10, 0) with a head of 2 by 1, the
    // shaft ends at (10, 0) and the head lines run from (0, 0) to (2, 0.5) and (2, -0.5).
    const double angle = std::atan2(y2 - y1, x2 - x1) + kPi;
    double x[4] = {0.0, -length, -headLength, -headLength};
    double y[4] = {0.0, 0.0, -headWidth / 2.0, headWidth / 2.0};
    Untransform_Points(x, y, 4, 0.0, 0.0, angle, 1.0);
    for (int k = 0; k < 4; ++k) {
        x[k] += x1;
        y[k] += y1;
    }
    Grafic_Line(x[0], y[0], x[1], y[1]);
    Grafic_Line(x[0], y[0], x[2], y[2]);
    Grafic_Line(x[0], y[0], x[3], y[3]);
    Grafic_Pop_State();
}

void Grafic_Rect(double x1, double y1, double x2, double y2)
{
    Grafic_Line(x1, y1, x1, y2);
    Grafic_Line(x1, y2, x2, y2);
    Grafic_Line(x2, y2, x2, y1);
    Grafic_Line(x2, y1, x1, y1);
}

void Grafic_Rect_Centered(double x, double y, double width, double height)
{
    Grafic_Rect(x - width / 2.0, y - height / 2.0, x + width / 2.0, y + height / 2.0);
}

void Grafic_Fill_Rect(double x1, double y1, double x2, double y2)
{
    double tx1, ty1, tx2, ty2;
    fillRectangle(x1, y1, x2, y2, tx1, ty1, tx2, ty2);
    if (!plotAreas())
        return;
    std::fprintf(Plot_File, "-area / 0 %d\n %d", plot.filling, 4);
    plotRectRing(tx1, ty1, tx2, ty2);
}

void Grafic_Fill_Rect_Centered(double x, double y, double width, double height)
{
    Grafic_Fill_Rect(x - width / 2.0, y - height / 2.0, x + width / 2.0, y + height / 2.0);
}

void Grafic_Fill_Rect_Hole(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4)
{
    double tx1, ty1, tx2, ty2;
    fillRectangle(x1, y1, x2, y2, tx1, ty1, tx2, ty2);
    // Set only after the outer rectangle is written, so that one keeps the current pattern and the
    // hole is drawn over it with pattern 0. The earlier pattern is not put back here.
    Grafic_Fill_Pattern(0);
    turn(x3, y3);
    turn(x4, y4);
    const double ixMin = std::min(x3, x4), ixMax = std::max(x3, x4);
    const double iyMin = std::min(y3, y4), iyMax = std::max(y3, y4);
    // Compared after turning, with min and max because fillRectangle may have ordered the corners
    // downwards. A hole that merely touches an outer edge does not count: in an outer range of 0
    // to 10, a hole from 2 to 4 passes and one from 0 to 4 is left out.
    const bool inside = ixMin > std::min(tx1, tx2) && ixMax < std::max(tx1, tx2) &&
                        iyMin > std::min(ty1, ty2) && iyMax < std::max(ty1, ty2);
    if (inside)
        Fprintf_If_Open(Grafic_File, " 24  %lf %lf %lf %lf\n", paperX(ixMin), paperY(iyMax),
                        paperX(ixMax), paperY(iyMin));
    if (!plotAreas())
        return;
    // The hole count in the head must agree with the rings that follow, so the same flag decides
    // both.
    std::fprintf(Plot_File, "-area / %d %d\n %d", inside ? 1 : 0, plot.filling, 4);
    plotRectRing(tx1, ty1, tx2, ty2);
    if (inside) {
        std::fprintf(Plot_File, " %d", 4);
        const double x[4] = {ixMin, ixMin, ixMax, ixMax};
        const double y[4] = {iyMin, iyMax, iyMax, iyMin};
        plotTurnedRing(kRectSegment, 4, x, y, kRectSegment);
    }
}

void Grafic_Arc(double xc, double yc, double diameter, double start, double sweep)
{
    const double r = diameter / 2.0;
    if (Plot_File)
        std::fprintf(Plot_File, "-opengroup\n");
    // The chords are passed on in world coordinates; Grafic_Line does the box, the turning and
    // both files for each.
    arcChords(start, sweep, [&](double from, double to) {
        Grafic_Line(xc + r * std::cos(from), yc + r * std::sin(from), xc + r * std::cos(to),
                    yc + r * std::sin(to));
    });
    if (Plot_File)
        std::fprintf(Plot_File, "-closegroup\n");
}

void Grafic_Arc_Uniform(double xc, double yc, double diameter, double start, double sweep)
{
    const double r = diameter / 2.0;
    if (Plot_File)
        std::fprintf(Plot_File, "-opengroup\n");
    arcChords(start, sweep, [&](double from, double to) {
        Grafic_Line_Relative(r * std::cos(from), r * std::sin(from), r * std::cos(to),
                             r * std::sin(to), xc, yc);
    });
    if (Plot_File)
        std::fprintf(Plot_File, "-closegroup\n");
}

void Grafic_Fill_Sector(double xc, double yc, double diameter, double start, double sweep)
{
    extendBox(xc - diameter, yc - diameter);
    extendBox(xc + diameter, yc + diameter);
    const double r = diameter / 2.0;
    double a1, a2;
    arcAngles(start, sweep, a1, a2);
    // The angles are collected first because the record states its number of points ahead of the
    // points.
    std::vector<double> grid;
    double t = 0.0;
    // 64 steps of 11.25 degrees cover two turns. Angle 0 need not be tried, since arcAngles never
    // leaves a start below 0 and only angles above the start are kept.
    for (int k = 1; k <= 64; ++k) {
        t += kPi / 16.0;
        if (t > a1 && t <= a2)
            grid.push_back(t);
    }
    if (Plot_File)
        std::fprintf(Plot_File, "-opengroup\n");
    auto point = [&](double angle) {
        Fprintf_If_Open(Grafic_File, " %lf %lf", (xc + r * std::cos(angle)) * writer.xScale,
                        (yc + r * std::sin(angle)) * writer.yScale);
    };
    // The 3 stands for the centre, the start and the end. Start 0 and sweep 50 keep 11.25, 22.5,
    // 33.75 and 45 degrees, which makes 7 points.
    Fprintf_If_Open(Grafic_File, " 18 %d", 3 + static_cast<int>(grid.size()));
    Fprintf_If_Open(Grafic_File, " %lf %lf", xc * writer.xScale, yc * writer.yScale);
    point(a1);
    for (double g : grid)
        point(g);
    point(a2);
    Fprintf_If_Open(Grafic_File, "\n");
    if (Plot_File)
        std::fprintf(Plot_File, "-closegroup\n");
}

void Grafic_Slot(double xc, double yc, double width, double height)
{
    // A half circle of 16 chords about (cx, cy) from angle a.
    auto halfCircle = [](double cx, double cy, double r, double a) {
        for (int k = 0; k < 16; ++k) {
            const double t1 = a + k * kPi / 16.0;
            const double t2 = a + (k + 1) * kPi / 16.0;
            Grafic_Line(cx + r * std::cos(t1), cy + r * std::sin(t1), cx + r * std::cos(t2),
                        cy + r * std::sin(t2));
        }
    };
    if (width > height) {
        const double r = height / 2.0;
        // The cap centres lie half a height inside the ends. Width 10 and height 4 about x = 0
        // give r = 2 and centres at -3 and 3. The outline runs counterclockwise: left cap, lower
        // side, right cap, upper side.
        const double cl = xc - (width / 2.0 - r);
        const double cr = xc + (width / 2.0 - r);
        halfCircle(cl, yc, r, kPi / 2.0);
        Grafic_Line(cl, yc - r, cr, yc - r);
        halfCircle(cr, yc, r, 3.0 * kPi / 2.0);
        Grafic_Line(cr, yc + r, cl, yc + r);
    } else {
        const double r = width / 2.0;
        const double top = yc + height / 2.0;
        const double bottom = yc - height / 2.0;
        halfCircle(xc, top, r, 0.0);
        Grafic_Line(xc - r, top, xc - r, bottom);
        halfCircle(xc, bottom, r, kPi);
        Grafic_Line(xc + r, bottom, xc + r, top);
    }
}

void Grafic_Fill_Slot(double xc, double yc, double width, double height)
{
    extendBox(xc - (width - height) / 2.0, yc - height / 2.0);
    extendBox(xc + (width - height) / 2.0, yc + height / 2.0);
    // Either branch must write exactly this many points: 16 for each half circle and one after
    // each.
    Fprintf_If_Open(Grafic_File, " 18 %d", 34);
    auto point = [](double x, double y) {
        Fprintf_If_Open(Grafic_File, " %lf %lf", x * writer.xScale, y * writer.yScale);
    };
    auto halfCircle = [&](double cx, double cy, double r, double a) {
        for (int k = 0; k < 16; ++k) {
            const double t = a + k * kPi / 16.0;
            point(cx + r * std::cos(t), cy + r * std::sin(t));
        }
    };
    if (width > height) {
        const double r = height / 2.0;
        const double cl = xc - width / 2.0 + r;
        const double cr = xc + width / 2.0 - r;
        halfCircle(cl, yc, r, kPi / 2.0);
        point(cr, yc - r);
        halfCircle(cr, yc, r, 3.0 * kPi / 2.0);
        point(cl, yc + r);
    } else {
        const double r = width / 2.0;
        // A half circle stops one step short of its end, and the single point after it supplies
        // that end.
        halfCircle(xc, yc + height / 2.0, r, 0.0);
        point(xc - r, yc + height / 2.0);
        halfCircle(xc, yc - height / 2.0, r, kPi);
        point(xc + r, yc - height / 2.0);
    }
    Fprintf_If_Open(Grafic_File, "\n");
}

namespace {

void fillCircle(double xc, double yc, double diameter, bool uniform)
{
    extendBox(xc - diameter, yc - diameter);
    extendBox(xc + diameter, yc + diameter);
    const double r = diameter / 2.0;
    // Only the centre is turned, as turning leaves a circle's own shape unchanged.
    turn(xc, yc);
    writeCirclePolygon(xc, yc, r, uniform);
    if (!Plot_File)
        return;
    std::fprintf(Plot_File, "-opengroup\n");
    // The group is written whenever the plot file is open, the area inside it only when areas are
    // wanted. The 2 in the head is the number of half-circle segments plotCircleRing writes; the
    // uniform flag affects the block file alone.
    if (plotAreas()) {
        std::fprintf(Plot_File, "-area / 0 %d\n %d", plot.filling, 2);
        plotCircleRing(xc, plotY(yc), r);
    }
    std::fprintf(Plot_File, "-closegroup\n");
}

} // namespace

void Grafic_Fill_Circle(double xc, double yc, double diameter)
{
    fillCircle(xc, yc, diameter, false);
}

void Grafic_Fill_Circle_Uniform(double xc, double yc, double diameter)
{
    fillCircle(xc, yc, diameter, true);
}

void Grafic_Fill_Ring(double xc, double yc, double outerDiameter, double innerDiameter)
{
    extendBox(xc - outerDiameter, yc - outerDiameter);
    extendBox(xc + outerDiameter, yc + outerDiameter);
    const double ro = outerDiameter / 2.0;
    const double ri = innerDiameter / 2.0;
    turn(xc, yc);
    // Both circles form one polygon of 2 times 33 points. Each repeats its first point at k = 32,
    // so the step from the outer to the inner circle and the closing line back both lie at angle
    // 0.
    Fprintf_If_Open(Grafic_File, " 18 %d", 66);
    for (double r : {ro, ri}) {
        for (int k = 0; k <= 32; ++k) {
            const double t = k * kPi / 16.0;
            Fprintf_If_Open(Grafic_File, " %lf %lf", paperX(xc + r * std::cos(t)),
                            paperY(yc + r * std::sin(t)));
        }
    }
    Fprintf_If_Open(Grafic_File, "\n");
    if (!Plot_File)
        return;
    std::fprintf(Plot_File, "-opengroup\n");
    if (plotAreas()) {
        // Here the hole is a ring of its own: the head announces one hole, then the outer circle
        // comes first and the inner one second.
        std::fprintf(Plot_File, "-area / 1 %d\n", plot.filling);
        std::fprintf(Plot_File, " %d", 2);
        plotCircleRing(xc, plotY(yc), ro);
        std::fprintf(Plot_File, " %d", 2);
        plotCircleRing(xc, plotY(yc), ri);
    }
    std::fprintf(Plot_File, "-closegroup\n");
}

void Write_Grafic_Polygon(int n, const double *x, const double *y)
{
    // An empty polygon must stop here, because the box search reads at least one point.
    if (n < 1 || !x || !y)
        return;
    extendBoxByPoints(n, x, y);
    std::vector<double> tx, ty;
    turnedCopy(n, x, y, tx, ty);
    writePaperPolygon(n, tx.data(), ty.data(), " \n");
    if (!plotAreas())
        return;
    std::fprintf(Plot_File, "-area / 0 %d\n %d", plot.filling, n);
    plotTurnedRing(kPolygonSegment, n, tx.data(), ty.data(), kPolygonSegment);
}

// Like Write_Grafic_Polygon, these two write whatever fillPatterns says; callers that should obey
// it test it themselves, as Grafic_Bar does.
void Write_Grafic_Triangle(const double *x, const double *y) { Write_Grafic_Polygon(3, x, y); }
void Write_Grafic_Quad(const double *x, const double *y) { Write_Grafic_Polygon(4, x, y); }

void Grafic_Fill_Polygon(int n, const double *x, const double *y)
{
    if (writer.fillPatterns)
        Write_Grafic_Polygon(n, x, y);
}

void Grafic_Fill_Polygon_Holes(int n, const double *x, const double *y, int m, const int *counts,
                               const double *hx, const double *hy, int c, const double *cx,
                               const double *cy, const double *areas)
{
    if (n < 1 || !x || !y)
        return;
    // Holes with missing arrays are dropped by zeroing their count, and negative counts are raised
    // to 0, so that m + c in the area head equals the number of hole rings written.
    if (!counts || !hx || !hy)
        m = 0;
    if (!cx || !cy || !areas)
        c = 0;
    m = std::max(m, 0);
    c = std::max(c, 0);
    extendBoxByPoints(n, x, y);
    std::vector<double> tx, ty;
    turnedCopy(n, x, y, tx, ty);
    writePaperPolygon(n, tx.data(), ty.data(), " \n");
    // Asked once and kept, so that the outer ring and its holes are either all written to the plot
    // file or all left out.
    const bool area = plotAreas();
    if (area) {
        std::fprintf(Plot_File, "-area / %d %d\n %d", m + c, plot.filling, n);
        plotTurnedRing(kRectSegment, n, tx.data(), ty.data(), kRectSegment);
    }
    Grafic_Fill_Pattern(0);
    int offset = 0;
    for (int k = 0; k < m; ++k) {
        const int count = std::max(counts[k], 0);
        // The holes' points lie one after another in hx and hy. Counts of 4 and 3 mean that the
        // first hole takes indices 0 to 3 and the second 4 to 6; a negative count is taken as 0
        // and does not move the offset.
        turnedCopy(count, hx + offset, hy + offset, tx, ty);
        writePaperPolygon(count, tx.data(), ty.data(), " \n");
        if (area) {
            std::fprintf(Plot_File, " %d", count);
            plotTurnedRing(kRectSegment, count, tx.data(), ty.data(), kRectSegment);
        }
        offset += count;
    }
    for (int k = 0; k < c; ++k) {
        // Round holes are given by area, not diameter: an area of about 12.566 gives a radius of
        // 2.
        const double r = std::sqrt(areas[k] / kPi);
        double xc = cx[k], yc = cy[k];
        turn(xc, yc);
        writeCirclePolygon(xc, yc, r, false);
        if (area) {
            std::fprintf(Plot_File, " 2");
            plotCircleRing(xc, plotY(yc), r);
        }
    }
}

void Grafic_Polyline(int n, const double *x, const double *y)
{
    // The sign of n chooses the form: 4 points with n = 4 give four lines including the closing
    // one, with n = -4 only the three between neighbours.
    const int count = std::abs(n);
    if (count < 2 || !x || !y)
        return;
    for (int k = 0; k + 1 < count; ++k)
        Grafic_Line(x[k], y[k], x[k + 1], y[k + 1]);
    if (n >= 0)
        Grafic_Line(x[0], y[0], x[count - 1], y[count - 1]);
}

void Grafic_Bar(double x1, double y1, double x2, double y2, double width, int outline)
{
    const double angle = Line_Angle_2Pi(x1, y1, x2, y2);
    double x[4] = {x1, x2, x2, x1};
    double y[4] = {y1, y2, y2, y1};
    // Turning about the first point lays the bar along the x axis, so half the width can simply be
    // taken from or added to y before turning back. From (0, 0) to (10, 0) with width 2 the
    // corners become (0, -1), (10, -1), (10, 1) and (0, 1).
    Transform_Points(x, y, 4, x1, y1, angle, 1.0);
    y[0] -= width / 2.0;
    y[1] -= width / 2.0;
    y[2] += width / 2.0;
    y[3] += width / 2.0;
    Untransform_Points(x, y, 4, x1, y1, angle, 1.0);
    if (writer.fillPatterns)
        Write_Grafic_Quad(x, y);
    // The positive 4 makes the outline close; it is drawn even when fill patterns are off.
    if (outline)
        Grafic_Polyline(4, x, y);
}
