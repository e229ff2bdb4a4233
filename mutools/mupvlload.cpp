// Arrows, single loads, line loads and load diagrams of the drawing blocks (mupvldraw.h).
#include "mutools/mupvldraw.h"

#include "kvtlib/kvtpvl.h"
#include "mutools/mupvlplot.h"
#include "mutools/mupvlplotstate.h"
#include "mutools/ttgeom.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace pvlplot;

namespace {

const double kPi = 3.14159265358979323846;

// The arrow shape placed at the tip: 0 tip, 1 and 2 head corners, 3 tail, 4 head base, 5 the
// label point (w behind the tail).
struct Arrow {
    // The first three points must remain the head triangle, because the polyline and triangle
    // calls read just these from the start of the arrays.
    double x[6], y[6];
};

// Builds the arrow with its tip at the origin, pointing along positive x, then turns it by
// direction and moves it to (x, y). With L = 10, a = 2 and w = 1 the head corners lie at (-2,
// -0.5) and (-2, 0.5), the tail at (-10, 0) and the label at (-11, 0). A negative L puts the tail
// on the other side.
Arrow arrowShape(double x, double y, double direction, double L, double a, double w)
{
    Arrow r = {{0.0, -a, -a, -L, -a, -(L + w)}, {0.0, -w / 2.0, w / 2.0, 0.0, 0.0, 0.0}};
    Untransform_Points(r.x, r.y, 6, x, y, direction, 1.0);
    return r;
}

// The arrow in its style, without push and pop.
void drawArrow(const Arrow &r, int style)
{
    // Style 0 runs the shaft to the tip; styles 1 and 2 end it at the head base. Other styles draw
    // nothing. Style 2 changes the fill pattern, which is why callers push the state beforehand.
    switch (style) {
    case 0:
        Grafic_Line(r.x[0], r.y[0], r.x[3], r.y[3]);
        Grafic_Line(r.x[0], r.y[0], r.x[1], r.y[1]);
        Grafic_Line(r.x[0], r.y[0], r.x[2], r.y[2]);
        break;
    case 1:
        Grafic_Line(r.x[4], r.y[4], r.x[3], r.y[3]);
        Grafic_Polyline(3, r.x, r.y);
        break;
    case 2:
        Grafic_Fill_Pattern(55);
        Grafic_Line(r.x[4], r.y[4], r.x[3], r.y[3]);
        if (Get_Grafic_Fill_Patterns())
            Write_Grafic_Triangle(r.x, r.y);
        break;
    default:
        break;
    }
}

// Pen 2, solid, pattern 55: the start of the load sketches.
void loadCodes()
{
    Fprintf_If_Open(Grafic_File, " 4 %d\n", 2);
    Grafic_Dash_Style(0);
    Grafic_Fill_Pattern(55);
}

void textCodes(double height)
{
    Fprintf_If_Open(Grafic_File, " 13 %lf\n", height);
    Fprintf_If_Open(Grafic_File, " 8 %d\n", 6);
}

// A single-load arrow: shaft from the head base to the tail, the head filled while fill
// patterns are on, the label centred (type) at the label point.
void singleLoad(const Arrow &r, int type, const char *label)
{
    Grafic_Push_State();
    loadCodes();
    Grafic_Line(r.x[4], r.y[4], r.x[3], r.y[3]);
    if (Get_Grafic_Fill_Patterns())
        Write_Grafic_Triangle(r.x, r.y);
    textCodes(0.22);
    Grafic_Text_Printf_Rotated(r.x[5], r.y[5], type, 4, "%s", label ? label : "");
    Grafic_Pop_State();
}

// The blank box and the label centred at (x, y).
void loadLabel(double x, double y, double height, const char *label)
{
    const double smax = writer.largerScale;
    Grafic_Fill_Pattern(0);
    // The text height is a size on paper, so it is divided by the scale to get drawing units. At
    // scale 1, 8 characters of height 0.22 get a box of 1.32 by 0.286. The box must come before
    // the text, or it would cover it. label must not be null here; both callers replace null by an
    // empty string.
    Grafic_Fill_Rect_Centered(x, y, 0.75 * height * std::strlen(label) / smax,
                              1.3 * height / smax);
    Set_Grafic_Text_Angle(0.0);
    Grafic_Text_Rotated(x, y, label);
}

enum DiagramForm { kHorizontal, kVertical, kNormal };

void loadDiagram(DiagramForm form, double x1, double y1, double x2, double y2, double e, double f)
{
    const double L = std::hypot(x2 - x1, y2 - y1);
    // One interval per 200 units of length, but at least one: a line of 1000 gets 5 intervals and
    // so 6 arrows.
    const int n = std::max(1, static_cast<int>(L * 0.005));
    const double th = Line_Angle(x1, y1, x2, y2);
    // Direction of the ordinates.
    double ox = 0.0, oy = 0.0;
    switch (form) {
    // Positive ordinates point to negative x, to positive y, or to the left of the line seen from
    // its start; negative ones go to the other side.
    case kHorizontal: ox = -1.0; break;
    case kVertical: oy = 1.0; break;
    case kNormal: ox = -std::sin(th); oy = std::cos(th); break;
    }
    const double width = form == kNormal ? std::fabs(0.22 * L / n) : 0.2 * L / n;
    Grafic_Line(x1, y1, x2, y2);
    Grafic_Line(x1 + e * ox, y1 + e * oy, x2 + f * ox, y2 + f * oy);
    for (int i = 0; i <= n; ++i) {
        const double x = x1 + i * (x2 - x1) / n, y = y1 + i * (y2 - y1) / n;
        // Runs evenly from e at the start to f at the end: e = 10, f = 4 and n = 3 give 10, 8, 6,
        // 4.
        const double h = e - i * (e - f) / n;
        Grafic_Line_Arrow(x, y, x + h * ox, y + h * oy, 0.35 * std::fabs(h), width);
    }
}

} // namespace

void Grafic_Arrow(double x, double y, double direction, double L, double a, double w, int style)
{
    Grafic_Push_State();
    drawArrow(arrowShape(x, y, direction, L, a, w), style);
    Grafic_Pop_State();
}

void Grafic_Arrow_Label(double x, double y, double direction, double L, double a, double w,
                        int style, double textHeight, const char *label)
{
    // The quadrant tests below expect a positive angle, so -90 degrees becomes 270.
    while (direction < 0.0)
        direction += 2.0 * kPi;
    Grafic_Push_State();
    const Arrow r = arrowShape(x, y, direction, L, a, w);
    drawArrow(r, style);
    textCodes(textHeight);
    Set_Grafic_Text_Angle(0.0);
    // The label stays horizontal, so its alignment has to follow the direction for it to lie clear
    // of the tail. The start values serve an arrow pointing right; the branches take up, left and
    // down, each 45 degrees to either side.
    int type = 4, kind = 1;
    if (direction >= kPi / 4.0 && direction < 0.75 * kPi) {
        type = 2;
        kind = 4;
    } else if (direction >= 0.75 * kPi && direction < 1.25 * kPi) {
        kind = 3;
    } else if (direction >= 1.25 * kPi && direction < 1.75 * kPi) {
        type = 0;
        kind = 4;
    }
    Grafic_Text_Printf_Rotated(r.x[5], r.y[5], type, kind, "%s", label ? label : "");
    Grafic_Pop_State();
}

void Grafic_Arrow_To(double tipX, double tipY, double tailX, double tailY, double a, double w,
                     int style)
{
    // The angle from tip to tail is turned by half a circle, because direction is where the arrow
    // points. A tip at (0, 0) with the tail at (0, 5) gives 90 + 180 = 270 degrees, straight down.
    Grafic_Arrow(tipX, tipY, std::atan2(tailY - tipY, tailX - tipX) + kPi,
                 std::hypot(tailX - tipX, tailY - tipY), a, w, style);
}

void Grafic_Moment_Arrow(double xc, double yc, double r, double start, double end, double a,
                         double w, int style, double textHeight, const char *label)
{
    const double degrees = 180.0 / kPi;
    Grafic_Push_State();
    // start and end come in radians while the arc takes degrees, and it is given the diameter, not
    // the radius.
    Grafic_Arc(xc, yc, 2.0 * std::fabs(r), start * degrees, (end - start) * degrees);
    const double ex = xc + r * std::cos(end), ey = yc + r * std::sin(end);
    // The head follows the tangent at the end of the arc. Its tip is moved forward by a and its
    // length is also a, so the head base meets the arc end and no shaft shows.
    const double t = end + kPi / 2.0;
    Grafic_Arrow_Label(ex + a * std::cos(t), ey + a * std::sin(t), t, a, a, w, style, textHeight,
                       label);
    Grafic_Pop_State();
}

void Grafic_Point_Load_Vertical(double x, double y, double d, const char *label)
{
    if (writer.mirrorMode == 2)
        d = -d;
    // Head and label distance grow with d, and a negative d turns the whole shape over. With d = 2
    // the head is 0.3 long, the tail lies at y + 2 and the label at y + 2.45.
    const double l = 0.15 * d;
    const Arrow r = {{x, x + l / 2.0, x - l / 2.0, x, x, x},
                     {y, y + l, y + l, y + d, y + l, y + d + 1.5 * l}};
    singleLoad(r, 4, label);
}

void Grafic_Point_Load_Horizontal(double x, double y, double d, const char *label)
{
    if (writer.mirrorMode == 2)
        d = -d;
    // The same proportions as the vertical load, laid along x: a positive d puts tail and label to
    // the right of the point.
    const double l = 0.15 * d;
    const Arrow r = {{x, x + l, x + l, x + d, x + l, x + d + 1.5 * l},
                     {y, y + l / 2.0, y - l / 2.0, y, y, y}};
    singleLoad(r, 2, label);
}

void Grafic_Line_Load(double x1, double y1, double x2, double y2, double e, double textHeight,
                      const char *label)
{
    if (std::fabs(x2 - x1) < 0.00001)
        return;
    if (!label)
        label = "";
    // Five intervals per scaled unit of width, at least two. The small addend keeps a product just
    // below a whole number from being cut down: a width of 1.2 at scale 1 gives 6 intervals and 7
    // arrows.
    const int n = std::max(2, static_cast<int>((x2 - x1) * writer.largerScale * 5.0 + 0.0001));
    Grafic_Push_State();
    loadCodes();
    textCodes(textHeight);
    // The arrows point down with their tips on the line and tails e above it. They get empty
    // labels because the one label is set afterwards in the middle of the load.
    for (int i = 0; i <= n; ++i)
        Grafic_Arrow_Label(x1 + i * (x2 - x1) / n, y1 + i * (y2 - y1) / n, -kPi / 2.0, e,
                           0.15 * e, 0.15 * e, 2, textHeight, "");
    Grafic_Line(x1, y1, x2, y2);
    Grafic_Line(x1, y1 + e, x2, y2 + e);
    loadLabel((x1 + x2) / 2.0, (y1 + y2 + e) / 2.0, textHeight, label);
    Grafic_Pop_State();
}

void Grafic_Line_Load_Depth(double x1, double depth1, double x2, double depth2, double e,
                            double f, double textHeight, const char *label)
{
    if (std::fabs(x2 - x1) < 0.00001)
        return;
    if (!label)
        label = "";
    const int n = std::max(2, static_cast<int>((x2 - x1) * writer.largerScale * 0.5 + 0.0001));
    if (writer.mirrorMode == 2) {
        // The whole sketch is mirrored: both lengths turn, and with them growth, top line and label.
        e = -e;
        f = -f;
    }
    Grafic_Push_State();
    double L = e;
    loadCodes();
    textCodes(textHeight);
    for (int i = 0; i <= n; ++i) {
        Grafic_Push_State();
        // Depths count downwards, so they enter as negative y. The head is a fixed share of the
        // current length, so it shrinks and grows with the load.
        const Arrow r = arrowShape(x1 + i * (x2 - x1) / n, -depth1 + i * (depth1 - depth2) / n,
                                   -kPi / 2.0, L, 0.15 * L, 0.15 * L);
        drawArrow(r, 2);
        Grafic_Pop_State();
        // Carries the length in even steps from e to f: e = 2, f = 5 and n = 3 draw 2, 3, 4 and 5.
        L += (f - e) / n;
    }
    Grafic_Line(x1, -depth1, x2, -depth2);
    Grafic_Line(x1, e - depth1, x2, f - depth2);
    loadLabel((x1 + x2) / 2.0, (-depth1 - depth2 + L) / 2.0, textHeight, label);
    Grafic_Pop_State();
}

void Grafic_Arrows_Along_Line(double x1, double y1, double x2, double y2, double e, double f)
{
    Grafic_Line(x1, y1, x2, y2);
    const double L = std::hypot(x2 - x1, y2 - y1);
    // The line itself is still drawn, but a length of zero must stop here, before the divisions by
    // L.
    if (L <= 0.0)
        return;
    // One interval per 300 units, at least one: 1000 gives 3.
    const int n = std::max(1, static_cast<int>(L * 0.0033333333333333335));
    const double s = L / n, ux = (x2 - x1) / L, uy = (y2 - y1) / L;
    for (int i = 0; i <= n; ++i) {
        // Only the sign of t matters: it decides which way the arrow runs, while its length is the
        // step s. With e = 3 and f = -3 the arrows change direction halfway.
        const double t = e - i * (e - f) / n;
        // A load that runs out to zero at the end gets no arrow there.
        if (std::fabs(t) <= 0.000001 && f == 0.0)
            break;
        const double ax = x1 + i * s * ux, ay = y1 + i * s * uy;
        const double bx = ax + s * ux, by = ay + s * uy;
        if (t > 0.0)
            Grafic_Line_Arrow(bx, by, ax, ay, std::fabs(0.35 * s), std::fabs(0.22 * s));
        else
            Grafic_Line_Arrow(ax, ay, bx, by, std::fabs(0.35 * s), std::fabs(0.22 * s));
    }
}

void Grafic_Load_Diagram_Horizontal(double x1, double y1, double x2, double y2, double e, double f)
{
    loadDiagram(kHorizontal, x1, y1, x2, y2, e, f);
}

void Grafic_Load_Diagram_Vertical(double x1, double y1, double x2, double y2, double e, double f)
{
    loadDiagram(kVertical, x1, y1, x2, y2, e, f);
}

// For a line drawn from left to right along x, this gives the same ordinate direction as the
// vertical form; swapping the end points turns it to the other side.
void Grafic_Load_Diagram_Normal(double x1, double y1, double x2, double y2, double e, double f)
{
    loadDiagram(kNormal, x1, y1, x2, y2, e, f);
}
