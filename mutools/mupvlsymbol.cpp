// Axis and level symbols of the drawing blocks (mupvldraw.h).
#include "mutools/mupvldraw.h"

#include "kvtlib/kvtpvl.h"
#include "mutools/mupvlplot.h"
#include "mutools/mupvlplotstate.h"
#include "mutools/ttgeom.h"
#include "mutools/ttool.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>

using namespace pvlplot;

namespace {

// Grafic_Axes and Grafic_Axis_Arrow take their angles in radians; Grafic_Support_Symbol and
// Grafic_Ground_Hatch take degrees and convert them with kPi / 180.
const double kPi = 3.14159265358979323846;

// Turns n local points by angle about (x, y).
void place(double *px, double *py, int n, double x, double y, double angle)
{
    // The arrays are overwritten: offsets from (x, y) go in, drawing coordinates come out, so
    // callers go on with the same px and py for the lines and triangles that follow.
    Untransform_Points(px, py, n, x, y, angle, 1.0);
}

// Push, pen 4, solid line, fill pattern 55, text height and code 8 with 6: the start of the
// axis symbols.
void axisStart(double height)
{
    // The push stays open on return. A caller has to end with Grafic_Pop_State, or the pen, dash
    // and text codes set here would stay in force for the next symbol.
    Grafic_Push_State();
    Fprintf_If_Open(Grafic_File, " 4 %d\n", 4);
    Grafic_Dash_Style(0);
    Grafic_Fill_Pattern(55);
    Fprintf_If_Open(Grafic_File, " 13 %lf\n", height);
    Fprintf_If_Open(Grafic_File, " 8 %d\n", 6);
}

// Shaft and head of an arrow whose points are placed already.
void shaftAndHead(const double *sx, const double *sy, const double *hx, const double *hy)
{
    Grafic_Line(sx[0], sy[0], sx[1], sy[1]);
    // The shaft is drawn in either case, the head only while fill patterns are on.
    if (Get_Grafic_Fill_Patterns())
        Write_Grafic_Triangle(hx, hy);
}

// The level triangle standing on its tip at (x, y) (u, w: size signed by the block's axes).
struct Level {
    // u and w carry a sign but are not yet divided by the axis scales, so code that uses them
    // divides by the x or y scale itself. Point 0 of tx and ty is the tip, points 1 and 2 are the
    // base corners.
    double u, w, tx[3], ty[3];
};

Level levelTriangle(double x, double y, double size)
{
    Level l;
    l.u = Get_Grafic_X_Direction() == 1 ? size : -size;
    // Any mirror mode other than 0 turns the triangle to the other side of its tip, and the text
    // follows because levelText works from the same w.
    l.w = Get_Grafic_Mirror_Mode() != 0 ? -size : size;
    const double xs = Get_Grafic_X_Scale(), ys = Get_Grafic_Y_Scale();
    l.tx[0] = x;
    l.ty[0] = y;
    // With size 1, both scales 1 and positive signs the corners lie at (x + 0.16, y + 0.22) and (x
    // - 0.16, y + 0.22).
    l.tx[1] = x + 0.16 * l.u / xs;
    l.ty[1] = y + 0.22 * l.w / ys;
    l.tx[2] = x - 0.16 * l.u / xs;
    l.ty[2] = y + 0.22 * l.w / ys;
    return l;
}

void levelText(double x, double y, const Level &l, double size, const char *text)
{
    Fprintf_If_Open(Grafic_File, " 13 %lf\n", 0.24 * size);
    Set_Grafic_Text_Angle(0.0);
    // The base lies at 0.22 w and the text at 0.33 w, which leaves a gap of 0.11 times the size
    // between them, on whichever side the triangle stands.
    Grafic_Text_Turned(x - 0.14 * l.u / Get_Grafic_X_Scale(), y + 0.33 * l.w / Get_Grafic_Y_Scale(),
                       text);
}

} // namespace

// Draws two arrows at right angles from (x, y), each with its label at the head. A null label is
// drawn as an empty text.
void Grafic_Axes(double x, double y, const char *first, const char *second, double size,
                 double angle)
{
    // The text height is a quarter of the size but not below 0.1875: size 2 gives 0.5, size 0.5
    // still gives 0.1875.
    axisStart(size > 0.75 ? size / 4.0 : 0.1875);
    // One scale serves both arms because they are turned together. For size 1 and scale 1, e is 1,
    // the head is f = 0.2 long and g = 0.1 wide to each side, and the shaft ends at 0.9, inside
    // the head.
    const double e = size / writer.largerScale, f = 0.2 * e, g = f / 2.0;
    const char *labels[2] = {first ? first : "", second ? second : ""};
    for (int axis = 0; axis < 2; ++axis) {
        // Local points of the first axis; the second is the same turned by 90 degrees.
        double a[6] = {0.0, e - g, e, e - f, e - f, e};
        double b[6] = {0.0, 0.0, 0.0, g, -g, -1.5 * f};
        double px[6], py[6];
        for (int i = 0; i < 6; ++i) {
            // A quarter turn maps (a, b) to (-b, a). It is done before place, so the angle of the
            // call then turns both axes alike.
            px[i] = axis == 0 ? a[i] : -b[i];
            py[i] = axis == 0 ? b[i] : a[i];
        }
        // The quarter turn alone would put this label at (1.5 f, e), between the two axes, so it
        // is moved to the outer side.
        if (axis == 1) {
            // Label of the second axis at (-1.5 f, e); its head corners (-g, e - f), (g, e - f).
            px[5] = -1.5 * f;
            py[5] = e;
        }
        place(px, py, 6, x, y, angle);
        // Points 0 and 1 are the shaft, 2 to 4 the head with its tip first, and 5 the label; a new
        // point has to keep this order.
        shaftAndHead(px, py, px + 2, py + 2);
        Grafic_Text(px[5], py[5], labels[axis]);
    }
    Grafic_Pop_State();
}

// Draws a single axis from (x, y) with a short cross stroke at its origin and the text just beyond
// the tip.
void Grafic_Axis_Arrow(double x, double y, double size, double angle, const char *text)
{
    axisStart(size / 4.0);
    const double xs = writer.xScale, ys = writer.yScale;
    const double hl = 0.2 * size / xs, hw = 0.2 * size / ys;
    double l;
    const double rounded = Round_Decimals(angle, 4);
    // The length is divided by the scale of the direction the arrow runs in. The vertical angles
    // are compared after rounding to 4 decimals, so 1.5708 counts as kPi / 2. With size 2, x scale
    // 1 and y scale 2 a horizontal arrow is 2 long and a vertical one 1; slanting arrows use the
    // larger scale.
    if (angle == 0.0 || angle == kPi)
        l = size / xs;
    else if (rounded == Round_Decimals(kPi / 2.0, 4) || rounded == Round_Decimals(1.5 * kPi, 4))
        l = size / ys;
    else
        l = size / writer.largerScale;
    // Same point order as in Grafic_Axes: shaft, head with the tip first, text. The text point
    // lies one head length beyond the tip.
    double px[6] = {0.0, l - hl / 2.0, l, l - hl, l - hl, l + hl};
    double py[6] = {0.0, 0.0, 0.0, hw / 2.0, -hw / 2.0, 0.0};
    place(px, py, 6, x, y, angle);
    shaftAndHead(px, py, px + 2, py + 2);
    Grafic_Text_Rotated(px[5], py[5], text ? text : "");
    // The cross stroke is hl long and centred on the origin; the extra kPi / 2 sets it square to
    // the shaft.
    double sx[2] = {-hl / 2.0, hl / 2.0}, sy[2] = {0.0, 0.0};
    place(sx, sy, 2, x, y, angle + kPi / 2.0);
    Grafic_Line(sx[0], sy[0], sx[1], sy[1]);
    Grafic_Pop_State();
}

// The filling is written before the outline, so the outline lies on top of it. The outline and the
// text are drawn even when fill patterns are off.
void Grafic_Level_Triangle(double x, double y, const char *text, int filled, double size)
{
    Grafic_Push_State();
    Level l = levelTriangle(x, y, size);
    Grafic_Fill_Pattern(filled ? 64 : 0);
    if (Get_Grafic_Fill_Patterns())
        Write_Grafic_Triangle(l.tx, l.ty);
    Grafic_Polyline(3, l.tx, l.ty);
    levelText(x, y, l, size, text ? text : "");
    Grafic_Pop_State();
}

// Adds two bars on the far side of the tip, away from the triangle. The inner call pushes and pops
// its own state, so the bars are drawn with the settings that were in force on entry.
void Grafic_Level_Triangle_Bars(double x, double y, const char *text, double size)
{
    Grafic_Push_State();
    Grafic_Level_Triangle(x, y, text, 1, size);
    // Grafic_Level_Triangle hands nothing back, so the signed sizes are worked out again. The bars
    // lie 0.08 and 0.16 of the size from the tip, with half widths 0.16 and 0.1.
    const Level l = levelTriangle(x, y, size);
    const double xs = writer.xScale, ys = writer.yScale;
    Grafic_Line(x - 0.16 * l.u / xs, y - 0.08 * l.w / ys, x + 0.16 * l.u / xs, y - 0.08 * l.w / ys);
    Grafic_Line(x - 0.1 * l.u / xs, y - 0.16 * l.w / ys, x + 0.1 * l.u / xs, y - 0.16 * l.w / ys);
    Grafic_Pop_State();
}

// Draws a level triangle on a line, with the first text beyond the triangle's base and the second
// beside the triangle, close to the line.
void Grafic_Level_Mark(double x, double y, double length, const char *first, const char *second,
                       int pattern, double size)
{
    Grafic_Push_State();
    Level l = levelTriangle(x, y, size);
    const double xs = writer.xScale, ys = writer.yScale;
    Fprintf_If_Open(Grafic_File, " 6 %lf\n", 0.035 * size);
    Grafic_Fill_Pattern(pattern);
    Grafic_Polyline(3, l.tx, l.ty);
    if (Get_Grafic_Fill_Patterns())
        Write_Grafic_Triangle(l.tx, l.ty);
    // length counts in multiples of size: with size 1, x scale 1 and length 2 the line runs from x
    // - 0.17 to x + 2, or the other way round when u is negative.
    Grafic_Line(x - 0.17 * l.u / xs, y, x + length * l.u / xs, y);
    levelText(x, y, l, size, first ? first : "");
    // levelText has left a text height of 0.24 times the size in force, so the smaller height has
    // to be written before the second text.
    Fprintf_If_Open(Grafic_File, " 13 %lf\n", 0.2 * size);
    Fprintf_If_Open(Grafic_File, " 8 %d\n", 0);
    Fprintf_If_Open(Grafic_File, " 6 %lf\n", 0.02 * size);
    Fprintf_If_Open(Grafic_File, " 16 %lf\n", 0.05 * size / xs);
    Grafic_Text_Turned(x + 0.25 * l.u / xs, y + 0.1 * l.w / ys, second ? second : "");
    Grafic_Pop_State();
}

// ---- Supports, strips and fasteners ---------------------------------------------------------------

void Grafic_Support_Symbol(double x, double y, double angle, int pattern, int hinge, int ground,
                           double s)
{
    const double xs = writer.xScale, ys = writer.yScale;
    // kx and ky only change signs. hy and gy take the same sign from ky, so the ground line stays
    // farther from the tip than the base, at 0.19 against 0.15 times s.
    const double kx = writer.xDirection == 1 ? 1.0 : -1.0;
    const double ky = writer.mirrorMode == 2 ? -1.0 : 1.0;
    const double hx = kx * 0.08 * s / xs, hy = -ky * 0.15 * s / ys;
    const double gy = hy - ky * 0.04 * s / ys;
    double px[5] = {0.0, hx, -hx, hx, -hx};
    double py[5] = {0.0, hy, hy, gy, gy};
    // The angle is in degrees and is negated, so it turns the opposite way to the angle of the
    // axis functions. Points 0 to 2 are the triangle with its tip on (x, y), points 3 and 4 the
    // ground line.
    place(px, py, 5, x, y, -angle * kPi / 180.0);
    Grafic_Push_State();
    Grafic_Fill_Pattern(pattern);
    if (writer.fillPatterns)
        Write_Grafic_Triangle(px, py);
    Fprintf_If_Open(Grafic_File, " 6 %lf\n", 0.015 * s);
    Grafic_Polyline(3, px, py);
    if (ground)
        Grafic_Line(px[3], py[3], px[4], py[4]);
    // The circle comes after the triangle so that it lies over the tip. Its radius is divided by
    // the x scale alone.
    if (hinge) {
        Grafic_Fill_Pattern(0);
        Grafic_Arc(x, y, 0.065 * s / xs, 0.0, 360.0);
        Grafic_Fill_Circle(x, y, 0.065 * s / xs);
    }
    Grafic_Pop_State();
}

void Grafic_Ground_Hatch(double x, double y, double angle, double s)
{
    const double c = 0.15 * s / writer.xScale, b = 0.1 * s / writer.yScale;
    double px[5] = {0.0, c, c, -c, -c};
    double py[5] = {0.0, 0.0, b, b, 0.0};
    place(px, py, 5, x, y, -angle * kPi / 180.0);
    // a and d are the ends of the base line; b is the corner above d, from which the far ends of
    // the strokes are counted.
    const double ax = px[1], ay = py[1], bx = px[3], by = py[3], dx = px[4], dy = py[4];
    Grafic_Push_State();
    Fprintf_If_Open(Grafic_File, " 6 %lf\n", 0.015 * s);
    Grafic_Line(ax, ay, dx, dy);
    Fprintf_If_Open(Grafic_File, " 4 %d\n", 1);
    // Each stroke leans back by one sixth of the base. With s and both scales 1 and no turning,
    // the base runs from -0.15 to 0.15 and the first stroke from (-0.10, 0) to (-0.15, 0.1), the
    // sixth from (0.15, 0) to (0.10, 0.1).
    for (int k = 1; k <= 6; ++k)
        Grafic_Line(dx + k * (ax - dx) / 6.0, dy + k * (ay - dy) / 6.0,
                    bx + (k - 1) * (ax - dx) / 6.0, by + (k - 1) * (ay - dy) / 6.0);
    Grafic_Pop_State();
}

// Fills a strip of width w along the line from (x1, y1) to (x2, y2). side chooses where the strip
// lies; for a value outside 0 to 3 the offsets stay 0 and no hatch segments are drawn.
void Grafic_Hatched_Strip(double x1, double y1, double x2, double y2, double w, int side)
{
    const double th = Line_Angle(x1, y1, x2, y2);
    const double sn = std::sin(th), cs = std::cos(th);
    double ox = 0.0, oy = 0.0, vx = 0.0, vy = 0.0;
    const double q = 45.0 * kPi / 180.0;
    switch (side) {
    case 0:
        ox = -w * sn;
        oy = -w * cs;
        vx = 1.41 * w * std::sin(th - q);
        vy = -1.41 * w * std::cos(th - q);
        break;
    // For th = 0 this gives the offset (0, w) and a hatch vector of about (-w, w). The factor 1.41
    // is just under the square root of 2, so each part comes to 0.997 w and the segment ends just
    // inside the strip.
    case 1:
        ox = w * sn;
        oy = w * cs;
        vx = 1.41 * w * std::sin(th - q);
        vy = 1.41 * w * std::cos(th - q);
        break;
    case 2:
        ox = w * sn;
        oy = -w * cs;
        vx = 1.41 * w * std::sin(th + q);
        vy = 1.41 * w * std::cos(th + q);
        break;
    case 3:
        ox = -w * sn;
        oy = w * cs;
        vx = 1.41 * w * std::sin(th - q);
        vy = 1.41 * w * std::cos(th - q);
        break;
    default:
        break;
    }
    // The strip's corners in order around it: along the given line, then back along the offset
    // side.
    double qx[4] = {x1, x2, x2 + ox, x1 + ox};
    double qy[4] = {y1, y2, y2 + oy, y1 + oy};
    Grafic_Push_State();
    Fprintf_If_Open(Grafic_File, " 6 %lf\n", 0.0);
    Fprintf_If_Open(Grafic_File, " 38 %d %s %d\n", 2, "0.01 0.55", 0);
    Grafic_Fill_Pattern(45);
    if (Plot_File) {
        Set_Plot_Linetype(0);
        Set_Plot_Pen(0);
        // Hatch segments from the extent's lower-left corner, stepping along the strip; a
        // segment is kept when its end stays inside the extent.
        const double minX = *std::min_element(qx, qx + 4), maxX = *std::max_element(qx, qx + 4);
        const double minY = *std::min_element(qy, qy + 4), maxY = *std::max_element(qy, qy + 4);
        const double stepX = std::fabs(w * cs), stepY = std::fabs(w * sn);
        const double eps = 1e-9;
        // Without a step in x or y the loop below would never end, for example with w = 0.
        if ((stepX > eps || stepY > eps) && (vx != 0.0 || vy != 0.0)) {
            for (double sx = minX, sy = minY; sx <= maxX + eps && sy <= maxY + eps;
                 sx += stepX, sy += stepY) {
                const double ex = sx + vx, ey = sy + vy;
                if (ex < minX - eps || ex > maxX + eps || ey < minY - eps || ey > maxY + eps)
                    continue;
                double ax = sx, ay = sy, bx = ex, by = ey;
                // Only the copies are turned. The extent test above and the stepping work in
                // unturned coordinates.
                turn(ax, ay);
                turn(bx, by);
                plotLine(ax, ay, bx, by);
            }
        }
    }
    if (writer.fillPatterns) {
        // Plot_File is taken away while the quad is written, so the plot keeps the hatch lines
        // from above and does not get the quad as well. It has to be put back before anything else
        // is drawn.
        FILE *plotFile = Plot_File;
        Plot_File = nullptr;
        Write_Grafic_Quad(qx, qy);
        Plot_File = plotFile;
    }
    Grafic_Pop_State();
}

namespace {

// A filled rectangle of a fastener: pattern, plot filling, the box while fill patterns are on.
void fastenerRect(int pattern, int filling, double x1, double y1, double x2, double y2)
{
    Grafic_Fill_Pattern(pattern);
    if (Plot_File) {
        Set_Plot_Linetype(0);
        Set_Plot_Pen(1);
        Set_Plot_Filling(filling);
    }
    if (writer.fillPatterns)
        Grafic_Fill_Rect(x1, y1, x2, y2);
}

// The three bands of a hexagon head or nut between x1 and x2.
void headBands(bool m, double x1, double x2, double y, double s)
{
    // The bands take a quarter, a half and a quarter of s. When mirrored, the outer two swap
    // pattern and filling so that the shading turns with the drawing; the middle band stays.
    fastenerRect(m ? 1 : 19, m ? 4 : 1, x1, y - s / 2.0, x2, y - s / 4.0);
    fastenerRect(11, 3, x1, y - s / 4.0, x2, y + s / 4.0);
    fastenerRect(m ? 19 : 1, m ? 1 : 4, x1, y + s / 4.0, x2, y + s / 2.0);
}

void dashDotAxis(double x1, double x2, double y)
{
    // The line width and dash style stay changed on return, so this comes last in a symbol, just
    // before the state is popped.
    Fprintf_If_Open(Grafic_File, " 6 %lf\n", 0.015);
    Grafic_Dash_Style(3);
    if (Plot_File)
        Set_Plot_Linetype(2);
    Grafic_Line(x1, y, x2, y);
}

void hexagon(int pattern, int filling, double x, double y, double s)
{
    Grafic_Fill_Pattern(pattern);
    if (Plot_File) {
        Set_Plot_Linetype(0);
        Set_Plot_Pen(1);
        Set_Plot_Filling(filling);
    }
    // The corners lie on a circle of radius s / 2, one above and one below the centre. With s = 20
    // these are 10 away, and the upright sides are 8.66 to the left and right.
    const double a = 0.433 * s, b = 0.25 * s, c = 0.5 * s;
    const double hx[6] = {x + a, x, x - a, x - a, x, x + a};
    const double hy[6] = {y - b, y - c, y - b, y + b, y + c, y + b};
    if (writer.fillPatterns)
        Write_Grafic_Polygon(6, hx, hy);
}

// Heavy solid lines of the pins and dots.
void pinCodes()
{
    // Changes the current codes without a push of its own; it relies on the one made by
    // Grafic_Fastener_Symbol.
    Fprintf_If_Open(Grafic_File, " 6 %lf\n", 0.035);
    Grafic_Dash_Style(0);
    if (Plot_File) {
        Set_Plot_Pen(3);
        Set_Plot_Linetype(0);
    }
}

void polyline3(double x1, double y1, double x2, double y2, double x3, double y3)
{
    Grafic_Line(x1, y1, x2, y2);
    Grafic_Line(x2, y2, x3, y3);
}

} // namespace

// Draws one of eight symbols at (x, y). Sizes go straight into coordinates, not divided by the
// axis scales, and e matters for kinds 4 and 5 only. An unknown kind draws nothing, but push and
// pop still match.
void Grafic_Fastener_Symbol(int kind, double s, double x, double y, double e)
{
    const bool m = writer.mirrorMode == 2;
    const double u = m ? -1.0 : 1.0;
    Grafic_Push_State();
    Fprintf_If_Open(Grafic_File, " 6 %lf\n", 0.02);
    switch (kind) {
    case 0:
        // With s = 20 and x = 0 the plate runs from -4 to 0, the head from -14 to -4 and the axis
        // from -34 to 16.
        fastenerRect(1, 4, x - 4.0, y - s / 2.0 - 4.0, x, y + s / 2.0 + 4.0);
        headBands(m, x - 4.0 - s / 2.0, x - 4.0, y, s);
        dashDotAxis(x - 4.0 - 1.5 * s, x - 4.0 + s, y);
        break;
    case 1:
        fastenerRect(1, 4, x, y - s / 2.0 - 4.0, x + 4.0, y + s / 2.0 + 4.0);
        headBands(m, x + 4.0, x + 4.0 + s / 2.0, y, s);
        // The shank sticks out 5 beyond the nut, with a height of 0.68 s.
        fastenerRect(20, 3, x + 4.0 + s / 2.0, y - 0.34 * s, x + 9.0 + s / 2.0, y + 0.34 * s);
        dashDotAxis(x + 4.0 - s, x + 4.0 + 1.5 * s, y);
        break;
    case 2:
    case 3:
        // The hexagon is filled first, so the centre cross drawn below stays visible on it; kind 3
        // adds one of half the size inside.
        hexagon(43, 3, x, y, s);
        if (kind == 3)
            hexagon(1, 4, x, y, s / 2.0);
        Fprintf_If_Open(Grafic_File, " 6 %lf\n", 0.015);
        Grafic_Dash_Style(0);
        Grafic_Line(x - 0.8 * s, y, x + 0.8 * s, y);
        Grafic_Line(x, y - 0.8 * s, x, y + 0.8 * s);
        break;
    case 4:
    case 5:
        pinCodes();
        // e stretches the pin to the right: with s = 20 and e = 5 it runs from x - 10 to x + 15,
        // and the cross strokes stand at x - 5 and x + 10.
        Grafic_Line(x - s / 2.0, y, x + s / 2.0 + e, y);
        Grafic_Line(x - s / 4.0, y - s / 4.0, x - s / 4.0, y + s / 4.0);
        Grafic_Line(x + s / 4.0 + e, y - s / 4.0, x + s / 4.0 + e, y + s / 4.0);
        // Kind 4 differs from 5 by a hook that starts at one end of the right stroke; u picks the
        // end that suits the mirroring.
        if (kind == 4)
            polyline3(x + s / 4.0 + e, y + u * s / 4.0, x + s / 2.0 + e, y + u * s / 2.0,
                      x + 0.62 * s + e, y + u * 0.38 * s);
        break;
    case 6:
    case 7:
        pinCodes();
        Grafic_Line(x, y - 0.6 * s, x, y + 0.6 * s);
        Grafic_Line(x - 0.6 * s, y, x + 0.6 * s, y);
        Grafic_Fill_Pattern(64);
        if (Plot_File)
            Set_Plot_Filling(0);
        if (writer.fillPatterns)
            Grafic_Fill_Circle(x, y, 0.2 * s);
        // The hook of kind 6 starts at the centre of the dot; kind 7 goes without it.
        if (kind == 6)
            polyline3(x, y, x + 0.426 * s, y + u * 0.426 * s, x + 0.546 * s, y + u * 0.246 * s);
        break;
    default:
        break;
    }
    Grafic_Pop_State();
}

// ---- Leader labels and bold text ------------------------------------------------------------------

namespace {

// The label formatted into at most 255 characters, trailing blanks removed.
std::string leaderText(const char *format, va_list ap)
{
    // The buffer starts empty, so a null format yields an empty label. Trailing blanks have to go
    // because the callers work out the underline from the number of characters.
    char buffer[256] = "";
    if (format)
        std::vsnprintf(buffer, sizeof buffer, format, ap);
    std::string text(buffer);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// Push, pen 1, solid line.
void leaderStart()
{
    // As in axisStart, the push is left for the caller to pop.
    Grafic_Push_State();
    Fprintf_If_Open(Grafic_File, " 4 %d\n", 1);
    Grafic_Dash_Style(0);
}

// The leader from (x, y) to the nearer end of the underline K -> (ex, ky), then the underline;
// true when the leader ends at the far end.
bool leaderLines(double x, double y, double kx, double ky, double ex)
{
    // On a tie the leader goes to K. From (20, 0) with K at (10, 5) and ex = 16 the distances are
    // 11.18 and 6.40, so it ends at the far end and the result is true.
    const bool toEnd = std::hypot(x - kx, y - ky) > std::hypot(x - ex, y - ky);
    Grafic_Line(x, y, toEnd ? ex : kx, ky);
    Grafic_Line(kx, ky, ex, ky);
    return toEnd;
}

} // namespace

void Grafic_Leader_Label(double x, double y, double kx, double ky, double h, const char *format,
                         ...)
{
    va_list ap;
    va_start(ap, format);
    const std::string text = leaderText(format, ap);
    va_end(ap);
    const double ys = writer.yScale;
    leaderStart();
    // The underline is one character height longer than the text: 4 characters of height 0.25 at
    // scale 1 give 1.25.
    const double ex = kx + (text.size() + 1) * h / ys;
    if (Plot_File) {
        Set_Plot_Linetype(0);
        Set_Plot_Pen(0);
        Set_Plot_Filling(5);
        Set_Plot_Font(4);
    }
    const bool toEnd = leaderLines(x, y, kx, ky, ex);
    // Keeps the text 0.2 h clear of the underline; the sign follows the direction of y so that it
    // stays on the same side to the eye.
    const double ty = ky + (writer.yDown ? -0.2 : 0.2) * h / ys;
    // The text is attached at the end the leader reaches, 0.6 h inside it. It goes through "%s" so
    // that a percent sign in the finished label is not read as a format again.
    if (toEnd)
        Grafic_Text_Printf_Rotated(ex - 0.6 * h / ys, ty, 2, 1, "%s", text.c_str());
    else
        Grafic_Text_Printf_Rotated(kx + 0.6 * h / ys, ty, 2, 3, "%s", text.c_str());
    Grafic_Pop_State();
}

void Grafic_Leader_Label_Marker(double x, double y, double kx, double ky, int noMarker, double h,
                                const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    const std::string text = leaderText(format, ap);
    va_end(ap);
    const double ys = writer.yScale;
    const double n = static_cast<double>(text.size());
    leaderStart();
    Fprintf_If_Open(Grafic_File, " 13 %lf\n", h);
    // The result is not needed, as the text begins at K whichever end the leader takes. With 4
    // characters, h = 0.25 and scale 1 the underline is 1.23 long and the marker stands between
    // 0.96 and 1.21.
    leaderLines(x, y, kx, ky, kx + (n + 2.0) * 0.82 * h / ys);
    const double p = writer.yDown ? -h : h;
    const double t = ky + 0.2 * p / ys;
    Grafic_Text_Printf_Rotated(kx + 0.1 * h / ys, t, 2, 3, "%s", text.c_str());
    Grafic_Fill_Pattern(1);
    if (Plot_File)
        Set_Plot_Filling(0);
    if (!noMarker) {
        const double g = kx + 0.96 * n * h / ys;
        // A right-angled triangle on the text's base line, with its upright edge next to the text;
        // it is filled first and then outlined with pen 2.
        const double tx[3] = {g, g + h / ys, g};
        const double ty[3] = {t, t, t + p / ys};
        if (writer.fillPatterns)
            Write_Grafic_Triangle(tx, ty);
        Fprintf_If_Open(Grafic_File, " 4 %d\n", 2);
        Grafic_Polyline(3, tx, ty);
    }
    Grafic_Pop_State();
}

// Thickens the strokes by writing the text four times, shifted by 0.01 in x, in y and in both. The
// group lines keep the four copies together in the plot file.
void Grafic_Text_Bold(double x, double y, const char *text)
{
    if (Plot_File)
        std::fprintf(Plot_File, "-opengroup\n");
    const double dx = 0.01 / writer.xScale, dy = 0.01 / writer.yScale;
    Grafic_Text_At(x, y, text);
    Grafic_Text_At(x + dx, y, text);
    Grafic_Text_At(x, y + dy, text);
    Grafic_Text_At(x + dx, y + dy, text);
    if (Plot_File)
        std::fprintf(Plot_File, "-closegroup\n");
}
