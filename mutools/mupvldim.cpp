// Dimensions, dimension chains, axis and level symbols of the drawing blocks (mupvldraw.h).
#include "mutools/mupvldraw.h"

#include "kvtlib/kvtmem.h"
#include "kvtlib/kvtpvl.h"
#include "kvtlib/ptrarr.h"
#include "mutools/mupoly.h"
#include "mutools/mupvlplot.h"
#include "mutools/mupvlplotstate.h"
#include "mutools/mutra.h"
#include "mutools/ttgeom.h"
#include "mutools/ttool.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace pvlplot;

namespace {

const double kPi = 3.14159265358979323846;

int dimensionStyle = 0;
int staggerOn = 1;

// A world point.
struct Point {
    double x, y;
};

// The point turned by the block rotation.
Point turned(double x, double y)
{
    turn(x, y);
    return {x, y};
}

void textHeight(double h) { Fprintf_If_Open(Grafic_File, " 13 %lf\n", h); }
void textCode8(int n) { Fprintf_If_Open(Grafic_File, " 8 %d\n", n); }
void penCode(int n) { Fprintf_If_Open(Grafic_File, " 4 %d\n", n); }

// Side and text width of a number text of width u (units of the number) for value k.
void placeText(int mode, double u, double k, double f, int &side, double &width)
{
    if ((mode == -2 || mode == 2) && u > k) {
        side = mode > 0 ? 1 : -1;
        width = 0.0;
    } else if (mode == -1 || mode == 1) {
        side = mode;
        width = f * u;
    } else if (mode == -2 || mode == 2) {
        side = 0;
        width = 0.0;
    } else {
        side = 0;
        width = f * u;
    }
}

double lengthOf(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

// One dimension of the chains by unit; negative means nothing drawn.
double unitDimension(const char *unit, double x1, double y1, double x2, double y2, double d,
                     double f, int mode)
{
    if (unit && std::strcmp(unit, "cm") == 0)
        return std::fabs(f) < 0.00001 ? 0.0 : Grafic_Dimension_Value(mode, x1, y1, x2, y2, d, f);
    if (unit && std::strcmp(unit, "mm") == 0)
        return Grafic_Dimension_Decimal(x1, y1, x2, y2, d, mode);
    return Grafic_Dimension_Cm(x1, y1, x2, y2, d);
}

double *pointOf(const PTRARR *array, int i) { return static_cast<double *>(Get_PtrArr_Item(array, i)); }

void freePoints(PTRARR *array)
{
    for (int i = 0; i < array->count; ++i)
        if (array->items[i])
            KVTFree(__FILE__, __LINE__, "dimension point", array->items[i]);
    Clear_PtrArr(array);
}

// The chain's points with a coordinate into values (missing points count as 0).
std::vector<double> coordinates(const PTRARR *array, int axis)
{
    std::vector<double> v(array->count, 0.0);
    for (int i = 0; i < array->count; ++i)
        if (const double *p = pointOf(array, i))
            v[i] = p[axis];
    return v;
}

std::vector<int> sortedOrder(const PTRARR *array, int axis, int ascending)
{
    std::vector<double> v = coordinates(array, axis);
    std::vector<int> index(v.size());
    Sort_Index_Doubles(static_cast<int>(v.size()), v.data(), index.data(), ascending);
    return index;
}

double chainAlong(PTRARR *array, const char *unit, double x0, double y0, double angle, double d,
                  double f, int mode, int order)
{
    if (!array || array->count < 2)
        return 0.0;
    double rx = x0, ry = y0;
    Transform_Points(&rx, &ry, 1, 0.0, 0.0, angle, 1.0);
    for (int i = 0; i < array->count; ++i)
        if (double *p = pointOf(array, i)) {
            Transform_Points(&p[0], &p[1], 1, 0.0, 0.0, angle, 1.0);
            p[1] = ry;
            Untransform_Points(&p[0], &p[1], 1, 0.0, 0.0, angle, 1.0);
        }
    std::vector<int> index(array->count);
    if (order >= 1 && order <= 4)
        index = sortedOrder(array, order <= 2 ? 0 : 1, order == 2 || order == 4);
    else
        for (int i = 0; i < array->count; ++i)
            index[i] = i;
    double level = 0.0;
    for (int i = 0; i + 1 < array->count; ++i) {
        const double *a = pointOf(array, index[i]);
        const double *b = pointOf(array, index[i + 1]);
        if (a && b)
            level = std::fmax(level, unitDimension(unit, a[0], a[1], b[0], b[1], d, f, mode));
    }
    freePoints(array);
    return level;
}

} // namespace

// ---- Dimensions -----------------------------------------------------------------------------------

void Set_Dimension_Style(int flags) { dimensionStyle = flags; }
void Dimension_Stagger_On(void) { staggerOn = 1; }
void Dimension_Stagger_Off(void) { staggerOn = 0; }

double Grafic_Dimension(double x1, double y1, double x2, double y2, double d, const char *text,
                        const char *raised, double textWidth, int side)
{
    if (!text)
        text = "";
    const Point p1 = turned(x1, y1), p2 = turned(x2, y2);
    const double t = Round_Decimals(std::hypot(p2.x - p1.x, p2.y - p1.y), 2);
    if (t < 0.01)
        return 0.0;
    const double xs = writer.xScale, ys = writer.yScale;
    Grafic_Push_State();
    writer.rotation = 0.0;
    penCode(1);
    if (Plot_File)
        Set_Plot_Pen(1);
    Grafic_Dash_Style(0);
    if (Plot_File)
        Set_Plot_Linetype(0);

    const double th = Line_Angle(p1.x, p1.y, p2.x, p2.y);
    const double c = std::cos(th), s = std::sin(th);
    Grafic_Line(p1.x - d * c / xs, p1.y - d * s / ys, p2.x + d * c / xs, p2.y + d * s / ys);
    const bool first = !(dimensionStyle & 1), second = !(dimensionStyle & 2);
    const Point ends[2] = {p1, p2};
    const bool marked[2] = {first, second};
    for (int e = 0; e < 2; ++e)
        if (marked[e])
            Grafic_Line(ends[e].x - 4.0 * d * s / xs, ends[e].y + 4.0 * d * c / ys,
                        ends[e].x + 2.0 * d * s / xs, ends[e].y - 2.0 * d * c / ys);
    if (dimensionStyle & 8) {
        Grafic_Fill_Pattern(0);
        for (int e = 0; e < 2; ++e)
            if (marked[e]) {
                Grafic_Fill_Circle(ends[e].x, ends[e].y, 0.075 / xs);
                Grafic_Arc(ends[e].x, ends[e].y, 0.075 / xs, 0.0, 360.0);
            }
    } else {
        const double phi = th + kPi / 4.0;
        const double hx = std::cos(phi) * 0.4 * std::sqrt(2.0) * d / xs * 1.5;
        double hy = std::sin(phi) * 0.4 * std::sqrt(2.0) * d / ys * 1.5;
        if (writer.yDown)
            hy = -hy;
        for (int e = 0; e < 2; ++e)
            if (marked[e])
                Grafic_Line(ends[e].x - hx, ends[e].y - hy, ends[e].x + hx, ends[e].y + hy);
    }

    Set_Grafic_Text_Angle(th + (writer.yDown ? kPi : 0.0));
    if (Plot_File)
        Set_Plot_Font(2);
    textHeight(2.1 * d);
    textCode8(6);

    const double n = static_cast<double>(std::strlen(text));
    const Point mid = {(p1.x + p2.x) / 2.0, (p1.y + p2.y) / 2.0};
    Point centre;
    double level = 0.0;
    if (textWidth <= t || side != 0) {
        Grafic_Dimension_Stagger = 0;
        double dist = 1.6 * d / ys;
        centre = mid;
        if (side < 0)
            centre = {p1.x - n * d / ys * c, p1.y - n * d / ys * s};
        else if (side > 0)
            centre = {p2.x + n * d / ys * c, p2.y + n * d / ys * s};
        centre.x -= dist * s;
        centre.y += dist * c;
    } else {
        double dist;
        if (staggerOn && Grafic_Dimension_Stagger) {
            level = 3.2;
            dist = 4.0 * 2.0 * d;
            Grafic_Dimension_Stagger = 0;
        } else {
            level = 2.0;
            dist = 2.8 * 2.0 * d;
            Grafic_Dimension_Stagger = staggerOn ? 1 : 0;
        }
        centre = {mid.x - dist / ys * s, mid.y + dist / ys * c};
    }
    Grafic_Text_Rotated(centre.x, centre.y, text);
    if (raised && *raised) {
        const double h = 2.1 * d;
        const double along = 0.4 * n * h / xs * writer.orientation;
        const double across = 0.25 * h / ys;
        textHeight(0.75 * h);
        Grafic_Text_Turned(centre.x + along * c - across * s, centre.y + along * s + across * c,
                           raised);
    }
    Grafic_Pop_State();
    return level;
}

double Grafic_Dimension_Value(int mode, double x1, double y1, double x2, double y2, double d,
                              double f)
{
    if (f == 0.0)
        return 0.0;
    const double v = Round_Decimals(lengthOf(x1, y1, x2, y2) / f, 1);
    double k = std::trunc(v + 0.0001);
    char raised[32] = "";
    if (f <= 0.0) {
        std::snprintf(raised, sizeof raised, "%.0lf", (v - k) * 10.0);
        f = std::fabs(f);
    } else if (v - k >= 0.74999) {
        k = Round_Decimals(v, 0);
    } else if (v - k >= 0.25) {
        std::snprintf(raised, sizeof raised, "5");
    }
    char text[64];
    if (k < 100.0 || (dimensionStyle & 16))
        std::snprintf(text, sizeof text, "%.0f", k);
    else
        std::snprintf(text, sizeof text, "%.2f", k * 0.01);
    const double u = std::strlen(text) * 2.0 * d / (f * writer.largerScale);
    int side;
    double width;
    placeText(mode, u, k, f, side, width);
    return Grafic_Dimension(x1, y1, x2, y2, d, text, raised, width, side);
}

double Grafic_Dimension_Value_If(double x1, double y1, double x2, double y2, double d,
                                 double divisor, int mode)
{
    if (std::fabs(divisor) < 0.00001)
        return 0.0;
    return Grafic_Dimension_Value(mode, x1, y1, x2, y2, d, divisor);
}

double Grafic_Dimension_Cm(double x1, double y1, double x2, double y2, double d)
{
    const double g = Round_Decimals(lengthOf(x1, y1, x2, y2), 3);
    if (g < 0.01)
        return 0.0;
    const double c = 100.0 * g;
    double k = std::trunc(c + 0.0001);
    const double r = Round_Decimals(c - k, 2);
    const bool half = r >= 0.25 && r < 0.74999;
    char text[64];
    if (g < 1.0 && !(dimensionStyle & 16)) {
        if (half)
            std::snprintf(text, sizeof text, "%d", static_cast<int>(k));
        else
            std::snprintf(text, sizeof text, "%.0f", c);
    } else {
        // Style bit 4 keeps the metre form below 1 m as well ("0.24" with a raised 5).
        if (Round_Decimals(c - 0.75 - k, 2) >= 0.0)
            k += 1.0;
        std::snprintf(text, sizeof text, "%.2f", k * 0.01);
    }
    return Grafic_Dimension(x1, y1, x2, y2, d, text, half ? "5" : "",
                            std::strlen(text) * 1.68 * d / writer.xScale, 0);
}

double Grafic_Dimension_Decimal(double x1, double y1, double x2, double y2, double d, int mode)
{
    const double v = Round_Decimals(lengthOf(x1, y1, x2, y2), 1);
    const double k = std::trunc(v + 0.0001);
    char raised[32] = " ";
    if (v - k >= 0.05)
        std::snprintf(raised, sizeof raised, "%.0lf", (v - k) * 10.0);
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", k);
    const double u = std::strlen(text) * 2.0 * d / writer.largerScale;
    int side;
    double width;
    placeText(mode, u, k, 1.0, side, width);
    return Grafic_Dimension(x1, y1, x2, y2, d, text, raised, width, side);
}

double Grafic_Dimension_Offset(double x1, double y1, double x2, double y2, double offset,
                               double d, int mode)
{
    const double th = Line_Angle(x1, y1, x2, y2);
    const double ox = -offset * std::sin(th), oy = offset * std::cos(th);
    return Grafic_Dimension_Decimal(x1 + ox, y1 + oy, x2 + ox, y2 + oy, d, mode);
}

void Grafic_Dimension_Points(int n, const double *x, const double *y, double x1, double y1,
                             double x2, double y2, double d)
{
    if (n < 2 || !x || !y)
        return;
    double *bx = nullptr, *by = nullptr;
    Safe_Copy_Doubles(n, &bx, x);
    Safe_Copy_Doubles(n, &by, y);
    Project_Points_On_Line(n, bx, by, x1, y1, x2, y2);
    std::vector<int> index(n);
    if (Round_Decimals(std::fabs(x2 - x1), 5) != 0.0)
        Sort_Index_Doubles(n, bx, index.data(), x1 < x2);
    else
        Sort_Index_Doubles(n, by, index.data(), y1 < y2);
    for (int i = 0; i + 1 < n; ++i)
        Grafic_Dimension_Cm(bx[index[i]], by[index[i]], bx[index[i + 1]], by[index[i + 1]], d);
    Safe_Free(&bx);
    Safe_Free(&by);
}

int Add_Dimension_Point(PTRARR *array, double x, double y)
{
    if (!array)
        return 0;
    double *p = static_cast<double *>(std::malloc(2 * sizeof(double)));
    if (!p)
        return 0;
    p[0] = x;
    p[1] = y;
    if (!Insert_PtrArr_Item(array, array->count, p)) {
        std::free(p);
        return 0;
    }
    return 1;
}

double Grafic_Dimension_Chain(PTRARR *array, const char *unit, int kind, double position,
                              double d, double f, int mode)
{
    if (!array || array->count < 2 || kind < 0 || kind > 3)
        return 0.0;
    const int axis = kind == 0 || kind == 2 ? 0 : 1;
    for (int i = 0; i < array->count; ++i)
        if (double *p = pointOf(array, i))
            p[1 - axis] = position;
    const std::vector<int> index = sortedOrder(array, axis, kind >= 2);
    double level = 0.0;
    for (int i = 0; i + 1 < array->count; ++i) {
        const double *a = pointOf(array, index[i]);
        const double *b = pointOf(array, index[i + 1]);
        if (a && b && std::fabs(b[axis] - a[axis]) >= 0.00001)
            level = std::fmax(level, unitDimension(unit, a[0], a[1], b[0], b[1], d, f, mode));
    }
    freePoints(array);
    return level;
}

double Grafic_Dimension_Chain_Along(PTRARR *array, const char *unit, double x0, double y0,
                                    double angle, double d, double divisor, int mode)
{
    return chainAlong(array, unit, x0, y0, angle, d, divisor, mode, 2);
}

double Grafic_Dimension_Chain_Sorted(PTRARR *array, const char *unit, double x0, double y0,
                                     double angle, double d, double divisor, int mode, int order)
{
    return chainAlong(array, unit, x0, y0, angle, d, divisor, mode, order);
}
