// Member diagrams, diagram frames with value axes and depth diagrams of the drawing blocks
// (mupvldraw.h).
#include "mutools/mupvldraw.h"

#include "kvtlib/kvtpvl.h"
#include "mutools/mupoly.h"
#include "mutools/mupvlplot.h"
#include "mutools/mupvlplotstate.h"
#include "mutools/mutra.h"
#include "mutools/ttgeom.h"
#include "mutools/ttool.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using namespace pvlplot;

namespace {

const double kPi = 3.14159265358979323846;

void code(const char *format, int n) { Fprintf_If_Open(Grafic_File, format, n); }
void codeValue(const char *format, double v) { Fprintf_If_Open(Grafic_File, format, v); }

bool rising(double slope) { return slope >= 0.0; }

// A caption field of at most 100 bytes, also when its last byte is not 0.
std::string caption(const char *field)
{
    size_t n = 0;
    while (n < PVL_DIAGRAM_CAPTION_SIZE && field[n])
        ++n;
    return std::string(field, n);
}

// Decimals of tick labels by the tick step.
int tickDecimals(double t)
{
    if (Round_Decimals(t - 0.1, 2) < 0.0)
        return 2;
    if (Round_Decimals(t - 1.0, 1) < 0.0)
        return 1;
    return 0;
}

// The multiples of t (never 0) from -t down while above lo, then from t up while below hi.
std::vector<double> ticks(double t, double lo, double hi)
{
    std::vector<double> out;
    for (int k = 1; -k * t > lo; ++k)
        out.push_back(-k * t);
    for (int k = 1; k * t < hi; ++k)
        out.push_back(k * t);
    return out;
}

int diagramOpen = 1;

} // namespace

// ---- Member diagrams ------------------------------------------------------------------------------

void Init_Member_Diagram(Pvl_Member_Diagram *d, int count)
{
    if (!d)
        return;
    d->name[0] = '\0';
    d->fillPattern = 11;
    d->startX = d->startY = d->endX = d->endY = 0.0;
    d->dashedFibre = 1;
    d->reserved = 2;
    d->count = count;
    d->positions = d->values = nullptr;
    if (count > 0) {
        const size_t bytes = static_cast<size_t>(count) * sizeof(double);
        d->positions = static_cast<double *>(Safe_Realloc(nullptr, bytes, 1));
        d->values = static_cast<double *>(Safe_Realloc(nullptr, bytes, 1));
    }
    d->valueScale = 1.0;
    d->labelOffset = 0.3;
    d->decimals = 2;
    d->flip = 1;
}

void Copy_Member_Diagram(Pvl_Member_Diagram *target, const Pvl_Member_Diagram *source)
{
    if (!target || !source || target == source)
        return;
    double *positions = target->positions, *values = target->values;
    std::memcpy(target, source, sizeof *target);
    std::memcpy(target->name, source->name, sizeof target->name);
    target->name[sizeof target->name - 1] = '\0';
    if (source->count <= 0 || !source->positions || !source->values) {
        Safe_Free(&positions);
        Safe_Free(&values);
        target->positions = target->values = nullptr;
        return;
    }
    const size_t bytes = static_cast<size_t>(source->count) * sizeof(double);
    target->positions = static_cast<double *>(Safe_Realloc(positions, bytes, 0));
    target->values = static_cast<double *>(Safe_Realloc(values, bytes, 0));
    std::memcpy(target->positions, source->positions, bytes);
    std::memcpy(target->values, source->values, bytes);
}

void Free_Member_Diagram(Pvl_Member_Diagram *d)
{
    if (!d)
        return;
    Safe_Free(&d->positions);
    Safe_Free(&d->values);
}

void Grafic_Member_Diagram(const Pvl_Member_Diagram *d)
{
    if (!d || d->count <= 0 || !d->positions || !d->values)
        return;
    const double L = std::hypot(d->endX - d->startX, d->endY - d->startY);
    const double sy = writer.yScale;
    if (L * sy < 0.1)
        return;
    const int n = d->count;
    const double th = Line_Angle(d->startX, d->startY, d->endX, d->endY);
    // Start and end in the member's own frame.
    double sx[2] = {d->startX, d->endX}, sY[2] = {d->startY, d->endY};
    Transform_Points(sx, sY, 2, 0.0, 0.0, th, 1.0);
    const double xS = sx[0], yS = sY[0];
    const double s = d->flip ? -1.0 : 1.0;
    const double off = d->labelOffset / sy;

    std::vector<double> ox(n + 2), oy(n + 2), fx(n), fy(n), lx(n), ly(n);
    for (int i = 0; i < n; ++i) {
        fx[i] = xS + std::min(d->positions[i], L);
        fy[i] = yS;
        ox[i] = fx[i];
        oy[i] = yS + s * d->valueScale * d->values[i];
        lx[i] = fx[i];
        ly[i] = oy[i] + s * (d->values[i] > 0.0 ? off : -off);
    }
    ox[n] = sx[1];
    oy[n] = sY[1];
    ox[n + 1] = sx[0];
    oy[n + 1] = sY[0];
    Transform_Points(ox.data(), oy.data(), n + 2, 0.0, 0.0, -th, 1.0);
    Transform_Points(fx.data(), fy.data(), n, 0.0, 0.0, -th, 1.0);
    Transform_Points(lx.data(), ly.data(), n, 0.0, 0.0, -th, 1.0);

    Grafic_Dash_Style(0);
    code(" 4 %d\n", 1);
    if (d->fillPattern >= 0)
        Grafic_Fill_Pattern(d->fillPattern);
    if (writer.fillPatterns)
        Grafic_Fill_Polygon(n + 2, ox.data(), oy.data());
    Grafic_Polyline(n + 2, ox.data(), oy.data());

    double before = 0.0;
    for (int i = 0; i < n; ++i) {
        const double after = i < n - 1 ? d->values[i + 1] - d->values[i] : before;
        const bool turning = rising(before) != rising(after);
        Grafic_Line(fx[i], fy[i], ox[i], oy[i]);
        if (i == 0 || i == n - 1 || turning)
            Grafic_Text_Printf(lx[i], ly[i], 4, 4, "%.*f", d->decimals, d->values[i]);
        if (turning) {
            const double mx = (fx[i] + ox[i]) / 2.0, my = (fy[i] + oy[i]) / 2.0;
            Grafic_Fill_Pattern(0);
            Grafic_Fill_Circle(mx, my, 0.25 / sy);
            code(" 4 %d\n", 1);
            Grafic_Arc(mx, my, 0.25 / sy, 0.0, 360.0);
            Grafic_Text_Printf(mx, my, 4, 4, "%c", d->values[i] < 0.0 ? '-' : '+');
        }
        before = after;
    }

    Grafic_Dash_Style(0);
    code(" 4 %d\n", 3);
    Grafic_Line(d->startX, d->startY, d->endX, d->endY);
    if (d->dashedFibre) {
        double bx[2] = {sx[0], sx[1]}, by[2] = {sY[0] - 0.1 / sy, sY[1] - 0.1 / sy};
        Transform_Points(bx, by, 2, 0.0, 0.0, -th, 1.0);
        code(" 4 %d\n", 1);
        Grafic_Dash_Style(1);
        Grafic_Line(bx[0], by[0], bx[1], by[1]);
    }
}

// ---- Diagram frames with value axes ---------------------------------------------------------------

Pvl_Diagram_Frame *Init_Diagram_Frame(Pvl_Diagram_Frame *f)
{
    if (!f)
        return f;
    f->width = f->height = 5.0;
    f->topMargin = f->rightMargin = f->bottomMargin = f->leftMargin = 0.5;
    f->xMin = 0.0;
    f->xMax = 100.0;
    f->yMin = 0.0;
    f->yMax = 100.0;
    f->xDirection = 1;
    f->yDirection = 0;
    f->xTickStep = f->yTickStep = -1.0;
    f->grid = 0;
    f->xCaption[0] = '\0';
    f->yCaption[0] = '\0';
    return f;
}

int Open_Pvl_Diagram(FILE *fp, const Pvl_Diagram_Frame *f)
{
    diagramOpen = 1;
    if (!f || Round_Decimals(f->xMax - f->xMin, 3) <= 0.0 ||
        Round_Decimals(f->yMax - f->yMin, 3) <= 0.0) {
        diagramOpen = 0;
        return 1;
    }
    const double sx = (f->width - (f->leftMargin + f->rightMargin)) / (f->xMax - f->xMin);
    const double sy = (f->height - (f->topMargin + f->bottomMargin)) / (f->yMax - f->yMin);
    double bx1, bx2, by1, by2;
    if (f->xDirection == 1) {
        bx1 = f->xMin - f->leftMargin / sx;
        bx2 = f->xMax + f->rightMargin / sx;
    } else {
        bx1 = f->xMax + f->leftMargin / sx;
        bx2 = f->xMin - f->rightMargin / sx;
    }
    if (f->yDirection == 0) {
        by1 = f->yMin - f->bottomMargin / sy;
        by2 = f->yMax + f->topMargin / sy;
    } else {
        by1 = f->yMax + f->bottomMargin / sy;
        by2 = f->yMin - f->topMargin / sy;
    }
    Open_Pvl_Grafic_XY(fp, bx1, by1, bx2, by2, sx, sy, 0.0, nullptr);
    const double dx = 0.1 / sx, dy = 0.1 / sy;
    const bool fill = writer.fillPatterns != 0;

    // x axis with its arrowhead, caption and ticks.
    codeValue(" 13 %lf\n", 0.25);
    codeValue(" 16 %lf\n", 2.0);
    Grafic_Dash_Style(0);
    Grafic_Line(f->xMin, 0.0, f->xMax, 0.0);
    if (fill) {
        const double hx[3] = {f->xMax + 2.0 * dx, f->xMax, f->xMax};
        const double hy[3] = {0.0, -dy, dy};
        Write_Grafic_Triangle(hx, hy);
    }
    Grafic_Text_Printf_Rotated(f->xMax + 3.0 * dx, 0.0, 4, f->xDirection == 3 ? 1 : 3, "%s",
                               caption(f->xCaption).c_str());
    if (f->xTickStep > 0.0) {
        const int k = tickDecimals(f->xTickStep);
        codeValue(" 13 %lf\n", 0.2);
        for (double v : ticks(f->xTickStep, f->xMin, f->xMax)) {
            double ly;
            int type;
            if (f->yDirection == 0) {
                ly = -2.0 * dy;
                type = v < 0.0 ? 2 : 0;
            } else {
                ly = v < 0.0 ? 1.5 * dy : -1.5 * dy;
                type = v < 0.0 ? 0 : 2;
            }
            Grafic_Text_Printf_Rotated(v, ly, type, 4, "%.*f", k, v);
            code(" 4 %d\n", 2);
            Grafic_Dash_Style(0);
            Grafic_Line(v, -dy, v, dy);
            if (f->grid) {
                code(" 4 %d\n", 1);
                Grafic_Dash_Style(2);
                Grafic_Line(v, f->yMin, v, f->yMax);
            }
        }
    }

    // y axis.
    code(" 4 %d\n", 2);
    codeValue(" 13 %lf\n", 0.25);
    Grafic_Dash_Style(0);
    Grafic_Line(0.0, f->yMin, 0.0, f->yMax);
    if (fill) {
        const double hx[3] = {0.0, -dx, dx};
        const double hy[3] = {f->yMax + 2.0 * dy, f->yMax, f->yMax};
        Write_Grafic_Triangle(hx, hy);
    }
    Grafic_Text_Printf_Rotated(0.0, f->yMax + 2.5 * dy, f->yDirection == 2 ? 0 : 2, 4, "%s",
                               caption(f->yCaption).c_str());
    if (f->yTickStep > 0.0) {
        const int k = tickDecimals(f->yTickStep);
        codeValue(" 13 %lf\n", 0.2);
        for (double v : ticks(f->yTickStep, f->yMin, f->yMax)) {
            if (f->xDirection == 1)
                Grafic_Text_Printf_Rotated(-1.5 * dx, v, 4, 1, "%.*f", k, v);
            else
                Grafic_Text_Printf_Rotated(1.5 * dx, v, 4, 3, "%.*f", k, v);
            code(" 4 %d\n", 2);
            Grafic_Dash_Style(0);
            Grafic_Line(-dx, v, dx, v);
            if (f->grid) {
                code(" 4 %d\n", 1);
                Grafic_Dash_Style(2);
                Grafic_Line(f->xMin, v, f->xMax, v);
            }
        }
    }
    return 0;
}

void Close_Pvl_Diagram(void)
{
    if (diagramOpen)
        Fprintf_If_Open(Grafic_File, " -1\n");
}

void Plot_Pvl_Curve(FILE *fp, int count, const double *x, const double *y, int xDirection,
                    int yMirrored, double width, double height)
{
    if (!diagramOpen || count < 1 || !x || !y)
        return;
    const double xlo = std::min(0.0, x[Index_Of_Extreme(count, x, 0)]);
    const double xhi = std::max(0.0, x[Index_Of_Extreme(count, x, 1)]);
    const double ylo = std::min(0.0, y[Index_Of_Extreme(count, y, 0)]);
    const double yhi = std::max(0.0, y[Index_Of_Extreme(count, y, 1)]);
    // A zero range has no scale: nothing is written.
    if (xhi - xlo <= 0.0 || yhi - ylo <= 0.0)
        return;
    const double sx = width / (xhi - xlo), sy = height / (yhi - ylo);
    // The opener's state without its directions, which stay as they were.
    startBlock(fp, sx, sy, 0.0);
    writer.orientation = 1.0;
    Fprintf_If_Open(fp, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Fprintf_If_Open(fp, "%d\n", -1);
    const double ex1 = xDirection == 1 ? xlo * sx - 1.0 : xhi * sx + 1.0;
    const double ex2 = xDirection == 1 ? xhi * sx + 1.0 : xlo * sx - 1.0;
    const double ey1 = yMirrored == 0 ? ylo * sy - 1.0 : yhi * sy + 1.0;
    const double ey2 = yMirrored == 0 ? yhi * sy + 1.0 : ylo * sy - 1.0;
    Fprintf_If_Open(fp, "%lf %lf %lf %lf\n", ex1, ex2, ey1, ey2);
    Grafic_Line(xlo, 0.0, xhi, 0.0);
    Grafic_Line(0.0, ylo, 0.0, yhi);
    for (int i = 0; i + 1 < count; ++i)
        Grafic_Line(x[i], y[i], x[i + 1], y[i + 1]);
    Fprintf_If_Open(fp, " -1\n");
}

// ---- Depth diagrams ---------------------------------------------------------------------------------

namespace {

// Step and label decimals of the value scale of a range R.
void scaleStep(double R, double &step, int &decimals)
{
    const double c = R / 2.0;
    decimals = 0;
    if (R > 0.0000002 && R < 2.0) {
        int i = 1;
        while (i < 999 && c * std::pow(10.0, i - 1) < 0.1)
            ++i;
        const double p = std::pow(10.0, i);
        step = std::trunc(c * p + 0.0001) / p;
        decimals = i;
    } else if (R <= 20.0) {
        step = std::trunc(c + 0.0001);
    } else {
        int k = 1;
        while (k < 9999 && c / std::pow(10.0, k - 1) > 100.0)
            ++k;
        const double p = std::pow(10.0, k);
        step = p * std::trunc(c / p + 0.0001);
    }
}

int depthDiagram(double x1, double y1, double x2, double y2, const double *depths, bool even,
                 double z0, double z1, double *values, int count, const char *name,
                 const char *caption, double h)
{
    if (count <= 0 || !values || (!even && !depths))
        return 0;
    if (!name)
        name = "";
    const bool captioned = caption && *caption;
    double dmin = z0, dmax = z1;
    if (!even) {
        dmin = depths[Index_Of_Extreme(count, depths, 0)];
        dmax = depths[Index_Of_Extreme(count, depths, 1)];
    }
    if (captioned)
        y1 += 1.3 * h;
    const double W = (x2 + 0.04) - (x1 + h);
    if (dmax - dmin < 0.1 || W < 0.1 || y2 - y1 < 0.1 || count < 2 || count > 100)
        return 0;

    Grafic_Push_State();
    std::vector<double> heights(count);
    const double fy = (y2 - y1) / (dmax - dmin);
    for (int i = 0; i < count; ++i)
        heights[i] = even ? y1 + i * (y2 - y1) / (count - 1) : y1 + depths[i] * fy;

    double vmin = values[Index_Of_Extreme(count, values, 0)];
    double vmax = values[Index_Of_Extreme(count, values, 1)];
    double R = vmax - vmin;
    if (std::fabs(R) < 0.00001) {
        values[0] = 0.0;
        values[count - 1] = 0.0;
        if (vmax > 0.0) {
            vmin = 0.0;
            R = vmax;
        } else if (vmin < 0.0) {
            vmax = 0.0;
            R = -vmin;
        }
    }
    const bool negative = vmax <= 0.0 && vmin < 0.0;
    const bool mixed = vmin < 0.0 && vmax > 0.0;
    const double fx = R >= 0.00001 ? W / R : 1.0;
    const double Wd = R * fx;
    const double x0 = x1 + h - 0.04;
    auto xOf = [&](double v) { return x0 + (v - vmin) * fx; };

    Grafic_Fill_Pattern(11);
    codeValue(" 6 %lf\n", 0.015);
    const double zx = vmin >= 0.0 && vmax > 0.0 ? x0 : mixed ? xOf(0.0) : x2;
    std::vector<double> ox(count + 2), oy(count + 2);
    ox[0] = zx;
    oy[0] = heights[0];
    for (int i = 0; i < count; ++i) {
        ox[i + 1] = xOf(values[i]);
        oy[i + 1] = heights[i];
    }
    ox[count + 1] = zx;
    oy[count + 1] = heights[count - 1];
    if (R > 0.00001) {
        if (writer.fillPatterns)
            Grafic_Fill_Polygon(count + 2, ox.data(), oy.data());
        Grafic_Polyline(count + 2, ox.data(), oy.data());
    }
    const double left = *std::min_element(ox.begin(), ox.end());
    const double right = *std::max_element(ox.begin(), ox.end());
    const double low = *std::min_element(oy.begin(), oy.end());
    const double high = *std::max_element(oy.begin(), oy.end());
    const double top = even ? y2 : high;

    codeValue(" 6 %lf\n", 0.04);
    const double zeroX = vmin >= 0.0 ? left : mixed ? xOf(0.0) : right;
    Grafic_Line(zeroX, even ? y1 : low, zeroX, even ? y2 : high);
    Grafic_Line(left, top, left + Wd, top);

    codeValue(" 6 %lf\n", 0.01);
    double step;
    int decimals;
    scaleStep(R, step, decimals);
    Set_Grafic_Text_Angle(0.0);
    code(" 8 %d\n", 6);
    codeValue(" 13 %lf\n", 0.8 * h);
    if (R > 0.00001 && step > 0.0) {
        auto label = [&](double v, const char *text) {
            Grafic_Text_Rotated(xOf(v), top + 0.08 + 0.4 * h, text);
        };
        auto tick = [&](double v) {
            Grafic_Line(xOf(v), top - 0.06, xOf(v), top + 0.06);
            char text[64];
            std::snprintf(text, sizeof text, "%.*lf", decimals, v);
            label(v, text);
        };
        const double eps = 1e-9 * std::max(1.0, R);
        if (mixed)
            label(0.0, "0");
        if (negative || mixed)
            for (int k = 1; -k * step >= vmin - eps; ++k)
                tick(-k * step);
        if (!negative)
            for (int k = 1; k * step <= vmax + eps; ++k)
                if (mixed || k * step > vmin)
                    tick(k * step);
    }

    code(" 7 %d\n", 7);
    Grafic_Fill_Pattern(0);
    Fprintf_If_Open(Grafic_File, " 23 %d %d\n", 1, 0);
    const double nameX = vmin >= 0.0  ? left - 0.04 - 0.8 * h
                         : negative ? right + 0.04 + 0.8 * h
                                    : xOf(0.0) - 0.04 - 0.8 * h;
    Set_Grafic_Text_Angle(kPi / 2.0);
    if (even) {
        Grafic_Text_Vertical(nameX, (y1 + y2) / 2.0, name);
    } else {
        codeValue(" 13 %lf\n", h);
        Grafic_Text_Rotated(nameX, (low + high) / 2.0, name);
    }
    Set_Grafic_Text_Angle(0.0);
    if (captioned) {
        if (even)
            Grafic_Text((x0 + x2) / 2.0, y1 - 0.95 * h, caption);
        else
            Grafic_Text_Rotated((left + right) / 2.0, low - 0.95 * h, caption);
    }
    Grafic_Pop_State();
    return 1;
}

} // namespace

int Grafic_Depth_Diagram(double x1, double y1, double x2, double y2, const double *depths,
                         double *values, int count, const char *name, const char *caption,
                         double h)
{
    return depthDiagram(x1, y1, x2, y2, depths, false, 0.0, 0.0, values, count, name, caption, h);
}

int Grafic_Depth_Diagram_Even(double x1, double y1, double x2, double y2, double z0, double z1,
                              double *values, int count, const char *name, const char *caption,
                              double h)
{
    return depthDiagram(x1, y1, x2, y2, nullptr, true, z0, z1, values, count, name, caption, h);
}
