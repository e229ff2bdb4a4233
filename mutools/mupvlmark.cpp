// Dimension arrows, section lines and bar-layout marks of the drawing blocks (mupvldraw.h).
#include "mutools/mupvldraw.h"

#include "kvtlib/kvtpvl.h"
#include "mutools/mupvlplot.h"
#include "mutools/mupvlplotstate.h"
#include "mutools/ttgeom.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

using namespace pvlplot;

namespace {

const double kPi = 3.14159265358979323846;
const double kDegree = kPi / 180.0;

// Indexed by grade, 0 to 2; the range check in Grafic_Bar_Layout_Mark has to follow the length of
// this table and of the next.
const char *const kGrades[3] = {"BSt 220/340", "BSt 420S", "BSt 500S"};
const int kDiameters[10] = {6, 8, 12, 14, 16, 18, 20, 22, 25, 28};

// The equilateral arrowhead at a stroke end S pointing along the stroke.
void strokeArrow(double sx, double sy, double th, double a)
{
    // The outer corners lie at 60 and 120 degrees from th, so the triangle's axis is the
    // perpendicular th + 90 and S is its tip. A negative a puts the body on the opposite side:
    // with th = 0 and a = -0.26 the outer corners are at (0.13, -0.225) and (-0.13, -0.225) from
    // S.
    const double x[3] = {sx, sx + a * std::cos(th + 120.0 * kDegree),
                         sx + a * std::cos(th + 60.0 * kDegree)};
    const double y[3] = {sy, sy + a * std::sin(th + 120.0 * kDegree),
                         sy + a * std::sin(th + 60.0 * kDegree)};
    Write_Grafic_Triangle(x, y);
}

} // namespace

void Grafic_Dimension_Arrow(double x1, double y1, double x2, double y2, const char *upper,
                            const char *inner)
{
    if (!upper)
        upper = "";
    if (!inner)
        inner = "";
    const double smax = writer.largerScale, sy = writer.yScale;
    const double th = Line_Angle(x1, y1, x2, y2);
    const double c = std::cos(th), s = std::sin(th);
    Grafic_Push_State();
    Fprintf_If_Open(Grafic_File, " 6 %lf\n", 0.017);
    // Without an upper text the inner one sits on the line itself, which is then broken around the
    // middle. Each character adds 0.0625 cm of paper to either half of the gap, so eight
    // characters open 1 cm. With an upper text g is 0 and the two strokes meet.
    const double g = *upper ? 0.0 : std::strlen(inner) * 0.0625 / smax;
    const double mx = (x1 + x2) / 2.0, my = (y1 + y2) / 2.0;
    Grafic_Line(x1, y1, mx - g * c, my - g * s);
    Grafic_Line(mx + g * c, my + g * s, x2, y2);
    // Each head is two strokes 18 degrees (q) off the line. Subtracting at the second end mirrors
    // the head, so both tips lie on the end points.
    const double v = 0.35 / smax, q = 0.3141592653589793;
    for (double side : {q, -q}) {
        Grafic_Line(x1 + v * std::cos(th + side), y1 + v * std::sin(th + side), x1, y1);
        Grafic_Line(x2 - v * std::cos(th + side), y2 - v * std::sin(th + side), x2, y2);
    }
    Set_Grafic_Text_Angle(th);
    Fprintf_If_Open(Grafic_File, " 13 %lf\n", 0.25);
    const double nx = -s * 0.2 / sy, ny = c * 0.2 / sy;
    Grafic_Text_Rotated(mx + nx, my + ny, upper);
    if (*upper)
        Grafic_Text_Rotated(mx - nx, my - ny, inner);
    else
        Grafic_Text_Rotated(mx, my, inner);
    Grafic_Pop_State();
}

void Grafic_Section_Line(double x1, double y1, double x2, double y2, double e, const char *start,
                         const char *end)
{
    const double sx = writer.xScale, sy = writer.yScale, smax = writer.largerScale;
    const double th = Line_Angle(x1, y1, x2, y2);
    // The end strokes run 2e cm of paper along the perpendicular; a negative e sends them to the
    // other side. With th = 0, e = 0.5 and a y scale of 2, oy is 0.5 world units, which is 1 cm on
    // paper.
    const double ox = 2.0 * e * -std::sin(th) / sx, oy = 2.0 * e * std::cos(th) / sy;
    const double s1x = x1 + ox, s1y = y1 + oy, s2x = x2 + ox, s2y = y2 + oy;
    Grafic_Push_State();
    Fprintf_If_Open(Grafic_File, " 6 %lf\n", 0.025);
    Fprintf_If_Open(Grafic_File, " 38 %d %s %d\n", 4, "0.2 0.07 0.008 0.07", 0);
    // A null start or end leaves out its stroke, arrowhead and letter; an empty text loses the
    // letter only.
    if (start)
        Grafic_Line(s1x, s1y, x1, y1);
    Grafic_Line(x1, y1, x2, y2);
    if (end)
        Grafic_Line(x2, y2, s2x, s2y);
    Grafic_Fill_Pattern(64);
    Grafic_Dash_Style(0);
    // The sign is opposite to e so that the triangle's body lies between the stroke's end and the
    // section line, with its tip pointing away from the line.
    const double a = e > 0.0 ? -0.26 / smax : 0.26 / smax;
    if (writer.fillPatterns) {
        if (start)
            strokeArrow(s1x, s1y, th, a);
        if (end)
            strokeArrow(s2x, s2y, th, a);
    }
    Fprintf_If_Open(Grafic_File, " 13 %lf\n", 0.25);
    Fprintf_If_Open(Grafic_File, " 8 %d\n", 6);
    const char *letters[2] = {start, end};
    const double ends[2][2] = {{s1x, s1y}, {s2x, s2y}};
    for (int k = 0; k < 2; ++k) {
        if (!letters[k] || !*letters[k])
            continue;
        // Moves the letter past the stroke's end, further for longer texts: one character gives
        // 1.5 * 0.0926 = 0.139 cm. The sign follows e.
        double t = (std::strlen(letters[k]) + 0.5) * 0.0925925925925926 / sx;
        if (e < 0.0)
            t = -t;
        Grafic_Text_Rotated(ends[k][0] - t * std::sin(th), ends[k][1] + t * std::cos(th),
                            letters[k]);
    }
    Grafic_Pop_State();
}

int Grafic_Bar_Layout_Mark(double x1, double y1, double x2, double y2, double s, int grade,
                           int diameter, double spacing, double area, double cover, double V,
                           int number)
{
    // The squared length is compared in world units, with a limit a hair below 25 so that a line
    // of exactly 5, such as (0, 0) to (3, 4), still counts as long enough. Both refusals come
    // before the push and leave the block untouched.
    if ((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) < 24.999999999999996)
        return 0;
    // An index outside its table has no name or diameter to write.
    if (grade < 0 || grade > 2 || diameter < 0 || diameter > 9)
        return 0;
    const double sx = writer.xScale, sy = writer.yScale;
    const double th = Line_Angle(x1, y1, x2, y2);
    const double c = std::cos(th), sn = std::sin(th);
    const double nx = -sn, ny = c;
    Grafic_Push_State();
    Fprintf_If_Open(Grafic_File, " 4 %d\n", 1);
    Grafic_Dash_Style(0);
    Grafic_Line(x1 - s * c / sx, y1 - s * sn / sy, x2 + s * c / sx, y2 + s * sn / sy);
    // Half length of the 45-degree strokes: 0.8485 s, which reaches 0.6 s along the line and 0.6 s
    // across it.
    const double hl = 1.5 * 0.5656854249492381 * s;
    const double px[2] = {x1, x2}, py[2] = {y1, y2};
    for (int k = 0; k < 2; ++k)
        Grafic_Line(px[k] + 6.0 * s * nx / sx, py[k] + 6.0 * s * ny / sy,
                    px[k] - 4.4 * s * nx / sx, py[k] - 4.4 * s * ny / sy);
    const double fc = std::cos(th + kPi / 4.0), fs = std::sin(th + kPi / 4.0);
    for (int k = 0; k < 2; ++k)
        Grafic_Line(px[k] - hl * fc / sx, py[k] - hl * fs / sy, px[k] + hl * fc / sx,
                    py[k] + hl * fs / sy);
    Set_Grafic_Text_Angle(th);
    Fprintf_If_Open(Grafic_File, " 13 %lf\n", 2.1 * s);
    Fprintf_If_Open(Grafic_File, " 8 %d\n", 6);
    const double mx = (x1 + x2) / 2.0, my = (y1 + y2) / 2.0;
    auto at = [&](double o, const char *text) {
        Grafic_Text_Rotated(mx + o * s * nx / sy, my + o * s * ny / sy, text);
    };
    char text[128];
    std::snprintf(text, sizeof text, "%5.2f cm\375", area);
    at(1.6, text);
    const double ax = mx + 4.8 * s * nx / sy, ay = my + 4.8 * s * ny / sy;
    Fprintf_If_Open(Grafic_File, " 27 %.1f %.1f %%FONT%%\\%s\n", sx * ax - 8.48 * s,
                    sy * ay + 1.3 * s, "DURCHM.OCM");
    std::snprintf(text, sizeof text, "   %d/%4.1f", kDiameters[diameter], spacing);
    at(4.8, text);
    Fprintf_If_Open(Grafic_File, " 13 %lf\n", 1.8 * s);
    // The cover is multiplied up for printing, so 0.03 appears as C=3cm.
    std::snprintf(text, sizeof text, "C=%.0fcm V=%.0f", cover * 100.0, V);
    at(-1.6, text);
    if (number < 1)
        std::snprintf(text, sizeof text, "%s", kGrades[grade]);
    else
        std::snprintf(text, sizeof text, "%s Nr. %i", kGrades[grade], number);
    at(-4.0, text);
    Grafic_Pop_State();
    return 1;
}
