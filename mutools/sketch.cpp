// Dialog sketches; see sketch.h.

#include "mutools/sketch.h"

#include "mutools/mutra.h"
#include "mutools/ttgeom.h"
#include "mutools/ttool.h"

#include "platform/orvowin/px/pxgraf.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

const double PI = 3.14159265358979323846;

// The transform, line width and line style shared by the drawing calls. World points reach the
// screen through toPixel, which applies the transform and rounds, then go to pixelLine for strokes
// or to a px fill call. A change affects later drawing and leaves what is already on the sheet, so
// a caller sets the transform first. The starting values map world units one to one to pixels.
struct Sketch {
    double x0 = 0, y0 = 0, angle = 0, sx = 1, sy = 1;
    int lineWidth = 1;
    int lineStyle = 0;
};
Sketch g;

// Static storage matters here: Sketch_Fill_Pattern hands out the address of these tables, so they
// must outlive the call.
const unsigned short PATTERN_1[16] = {0x5555, 0, 0x5555, 0, 0x5555, 0, 0x5555, 0,
                                      0x5555, 0, 0x5555, 0, 0x5555, 0, 0x5555, 0};
const unsigned short PATTERN_2[16] = {0x0810, 0x0660, 0x9189, 0x6006, 0x0810, 0x0660,
                                      0x9189, 0x6006, 0x0810, 0x0660, 0x9189, 0x6006,
                                      0x0810, 0x0660, 0x9189, 0x6006};
const unsigned short PATTERN_3[16] = {0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111,
                                      0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111,
                                      0x1111, 0x1111, 0x1111, 0x1111};

// The cast alone truncates towards zero, so half is added with the sign of the value: 2.5 gives 3
// and -2.5 gives -3. Shapes on both sides of pixel 0 therefore round symmetrically.
int roundAway(double v)
{
    return static_cast<int>(v >= 0 ? v + 0.5 : v - 0.5);
}

// x and y are copies, so the transform in place does not touch the caller's values. The same world
// point gives the same pixel on each call, which lets separately drawn edges meet.
void toPixel(double x, double y, int *px, int *py)
{
    World_To_Pixel(&x, &y);
    *px = roundAway(x);
    *py = roundAway(y);
}

// Pixel lines of a segment with the line width and style.
void pixelLine(int X1, int Y1, int X2, int Y2)
{
    const int w = g.lineWidth;
    // A width of zero or less draws nothing; Sketch_Point differs and still sets a dot.
    if (w <= 0)
        return;
    // Sends no style of its own, so the line uses the one last given to pxSLn.
    if (w == 1) {
        pxLine(X1, Y1, X2, Y2);
        return;
    }
    // Dashes are built by hand for widths 2 and 3. Wider lines go to pxTkLn whatever the
    // remembered style is, as solid ones do.
    if (w > 3 || g.lineStyle == 0) {
        pxTkLn(X1, Y1, X2, Y2, w);
        return;
    }
    // parallel one-pixel strokes, each starting the dash pattern anew
    const bool flat = X2 - X1 > Y2 - Y1;
    // Runs w times: offsets 1 and 0 for width 2, and 1, 0 and -1 for width 3.
    for (int k = 1; k >= 2 - w; --k) {
        pxSLn(g.lineStyle);
        if (flat)
            pxLine(X1, Y1 + k, X2, Y2 + k);
        else
            pxLine(X1 + k, Y1, X2 + k, Y2);
    }
}

// n world points filled (pxFill) after the transform.
void fillWorld(int n, const double *xs, const double *ys)
{
    // Fewer than three points enclose no area.
    if (n < 3 || !xs || !ys)
        return;
    // The point count comes from the caller, so the pixel arrays live on the heap. Both are filled
    // completely before pxFill reads them and are released right after it.
    int *px = static_cast<int *>(Safe_Realloc(nullptr, sizeof(int) * n, 0));
    int *py = static_cast<int *>(Safe_Realloc(nullptr, sizeof(int) * n, 0));
    for (int i = 0; i < n; ++i)
        toPixel(xs[i], ys[i], &px[i], &py[i]);
    pxFill(n, px, py);
    Safe_Free(&px);
    Safe_Free(&py);
}

// Writes 73 points at steps of 5 degrees, so both arrays need room for 73. The last point repeats
// the first at 360 degrees, which lets an outline loop go from k to k + 1 without wrapping around.
void circlePoints(double xc, double yc, double r, double *xs, double *ys)
{
    for (int k = 0; k <= 72; ++k) {
        const double a = 5.0 * k * PI / 180;
        xs[k] = xc + r * std::cos(a);
        ys[k] = yc + r * std::sin(a);
    }
}

} // namespace

// ---- transform and state -------------------------------------------------------------------------

void Set_Sketch_Transform(double x0, double y0, double angle, double sx, double sy)
{
    // The angle is in radians. A zero scale is accepted here; Pixel_To_World and Sketch_Dimension,
    // which divide by the scales, return early on it.
    g.x0 = x0;
    g.y0 = y0;
    g.angle = angle;
    g.sx = sx;
    g.sy = sy;
}

// Moves the origin, turns, then scales, in place and without rounding. With origin 0, angle 0 and
// scales 50 and -50, the point (2, 3) becomes (100, -150). If either pointer is null, nothing
// changes.
void World_To_Pixel(double *x, double *y)
{
    if (!x || !y)
        return;
    const double c = std::cos(g.angle), s = std::sin(g.angle);
    // Both differences are taken before *x is overwritten, because the formula for *y needs the
    // old x as well.
    const double dx = *x - g.x0, dy = *y - g.y0;
    *x = g.sx * (c * dx + s * dy);
    *y = g.sy * (-s * dx + c * dy);
}

// A single value is treated as a length, so origin and rotation do not enter. The sign of the
// scale does: a y length of 2 with sy -50 becomes -100.
void World_To_Pixel_Opt(double *x, double *y)
{
    if (x && y)
        World_To_Pixel(x, y);
    else if (x)
        *x *= g.sx;
    else if (y)
        *y *= g.sy;
}

// The inverse in reverse order: divides by the scales, turns back, then adds the origin. With a
// zero scale the values stay as they were, still in pixels.
void Pixel_To_World(double *x, double *y)
{
    if (!x || !y || g.sx == 0 || g.sy == 0)
        return;
    const double c = std::cos(g.angle), s = std::sin(g.angle);
    // Copies, since *x is replaced before *y is computed from both.
    const double X = *x, Y = *y;
    *x = g.x0 + c * X / g.sx - s * Y / g.sy;
    *y = g.y0 + s * X / g.sx + c * Y / g.sy;
}

// Returned with its sign; take the absolute value before converting a pixel size into a world
// length.
double Sketch_Scale_X(void)
{
    return g.sx;
}

double Sketch_Scale_Y(void)
{
    return g.sy;
}

// Measures between unrounded pixel positions. With scales 50 and -50, (0, 0) to (3, 4) gives the
// hypotenuse of 150 and 200, which is 250. With unequal scales the result also depends on the
// direction.
double Sketch_Pixel_Distance(double x1, double y1, double x2, double y2)
{
    World_To_Pixel(&x1, &y1);
    World_To_Pixel(&x2, &y2);
    return std::hypot(x2 - x1, y2 - y1);
}

void Set_Sketch_Line_Width(int pixels)
{
    g.lineWidth = pixels;
}

int Sketch_Line_Width(void)
{
    return g.lineWidth;
}

// The style is stored as well as passed on, because pixelLine sends it again before each stroke of
// a wider dashed line.
void Set_Sketch_Line_Style(int style)
{
    g.lineStyle = style;
    pxSLn(style);
}

int Sketch_Line_Style(void)
{
    return g.lineStyle;
}

const unsigned short *Sketch_Fill_Pattern(int n)
{
    return n == 1 ? PATTERN_1 : n == 2 ? PATTERN_2 : n == 3 ? PATTERN_3 : nullptr;
}

// The pattern stays in force after the call; a caller who wants solid fills again has to select
// them, as Sketch_Band does with pxSFA(0).
void Set_Fill_Pattern_1(void)
{
    pxSUFA(PATTERN_1);
}

void Set_Fill_Pattern_2(void)
{
    pxSUFA(PATTERN_2);
}

void Set_Fill_Pattern_3(void)
{
    pxSUFA(PATTERN_3);
}

// ---- primitives ----------------------------------------------------------------------------------

void Sketch_Line(double x1, double y1, double x2, double y2)
{
    int X1, Y1, X2, Y2;
    toPixel(x1, y1, &X1, &Y1);
    toPixel(x2, y2, &X2, &Y2);
    pixelLine(X1, Y1, X2, Y2);
}

void Sketch_Point(double x, double y)
{
    int X, Y;
    toPixel(x, y, &X, &Y);
    // The width serves as diameter: widths 1 and 2 give radius 1 and end as a single dot, width 3
    // gives radius 2 and a filled disc.
    const int r = roundAway(g.lineWidth * 0.5);
    if (r <= 1) {
        pxDot(X, Y);
        return;
    }
    // The disc is built around the rounded centre in pixels, so it stays round and keeps its size
    // whatever the world scales are.
    int px[72], py[72];
    for (int k = 0; k < 72; ++k) {
        const double a = 5.0 * k * PI / 180;
        px[k] = roundAway(X + r * std::cos(a));
        py[k] = roundAway(Y + r * std::sin(a));
    }
    pxFill(72, px, py);
}

// The corners are transformed one by one, so the outline turns with the sketch angle.
void Sketch_Rect(double x1, double y1, double x2, double y2)
{
    Sketch_Line(x1, y1, x2, y1);
    Sketch_Line(x2, y1, x2, y2);
    Sketch_Line(x2, y2, x1, y2);
    Sketch_Line(x1, y2, x1, y1);
}

void Sketch_Centered_Rect(double xc, double yc, double w, double h)
{
    Sketch_Rect(xc - w / 2, yc - h / 2, xc - w / 2 + w, yc - h / 2 + h);
}

// Just two opposite corners are transformed and the rectangle lies parallel to the pixel axes. For
// a turned one pass four corners to Sketch_Filled_Polygon.
void Sketch_Filled_Rect(double x1, double y1, double x2, double y2)
{
    int X1, Y1, X2, Y2;
    toPixel(x1, y1, &X1, &Y1);
    toPixel(x2, y2, &X2, &Y2);
    pxRect(X1, Y1, X2, Y2);
}

void Sketch_Filled_Centered_Rect(double xc, double yc, double w, double h)
{
    Sketch_Filled_Rect(xc - w / 2, yc - h / 2, xc - w / 2 + w, yc - h / 2 + h);
}

void Sketch_Clear_Rect(double x1, double y1, double x2, double y2)
{
    // The drawing colour is shared by everything drawn afterwards, so it is read first and put
    // back at the end.
    const int colour = pxQFgc();
    pxFgc(-1);
    Sketch_Filled_Rect(x1, y1, x2, y2);
    pxFgc(colour);
}

void Sketch_Circle(double xc, double yc, double r)
{
    double xs[73], ys[73];
    circlePoints(xc, yc, r, xs, ys);
    for (int k = 0; k < 72; ++k)
        Sketch_Line(xs[k], ys[k], xs[k + 1], ys[k + 1]);
}

void Sketch_Filled_Circle(double xc, double yc, double r)
{
    double xs[73], ys[73];
    circlePoints(xc, yc, r, xs, ys);
    // Passes 72 of the 73 points, leaving out the repeated start.
    fillWorld(72, xs, ys);
}

void Sketch_Polygon(int n, const double *xs, const double *ys)
{
    if (n < 2 || !xs || !ys)
        return;
    for (int i = 0; i < n; ++i) {
        // The remainder joins the last point to the first, so callers need not repeat the start
        // point. Two points give the same segment drawn there and back.
        const int j = (i + 1) % n;
        Sketch_Line(xs[i], ys[i], xs[j], ys[j]);
    }
}

void Sketch_Filled_Polygon(int n, const double *xs, const double *ys)
{
    fillWorld(n, xs, ys);
}

void Sketch_Band(double x1, double y1, double x2, double y2, double width,
                 const unsigned short *pattern)
{
    // A nearly vertical segment would divide by zero or almost zero, so it takes a right angle
    // directly.
    const double a = std::fabs(x2 - x1) < 0.00001 ? PI / 2 : std::atan((y2 - y1) / (x2 - x1));
    // Half the width, split into components across the segment. A horizontal segment of width 0.2
    // gives g2 = 0 and f = 0.1, so the corners lie 0.1 above and below it. Their order runs around
    // the outline, so the sides do not cross.
    const double g2 = std::sin(a) * width / 2, f = std::cos(a) * width / 2;
    const double xs[4] = {x1 - g2, x2 - g2, x2 + g2, x1 + g2};
    const double ys[4] = {y1 + f, y2 + f, y2 - f, y1 - f};
    // Without a pattern the fill style in force is used and left alone.
    if (pattern)
        pxSUFA(pattern);
    fillWorld(4, xs, ys);
    if (pattern)
        pxSFA(0);
}

void Sketch_Arrow(double x1, double y1, double x2, double y2, double headLength, double headWidth,
                  int filled)
{
    const double length = std::hypot(x2 - x1, y2 - y1);
    // The limits work in sequence: an arrow of length 0.5 with a head of 1 by 0.8 gets L = 0.5 and
    // then W = 0.5, so a short arrow shrinks its head and does not overshoot its start.
    const double L = length < headLength ? length : headLength;
    const double W = L < headWidth ? L : headWidth;
    const double phi = Line_Angle(x1, y1, x2, y2);
    // the head in the segment's frame about the tip, turned back into the world
    double hx[2] = {-L, -L}, hy[2] = {W / 2, -W / 2};
    Untransform_Points(hx, hy, 2, x2, y2, phi, 1);
    Sketch_Line(x1, y1, x2, y2);
    if (filled == 1) {
        const double xs[3] = {x2, hx[0], hx[1]}, ys[3] = {y2, hy[0], hy[1]};
        fillWorld(3, xs, ys);
    } else {
        Sketch_Line(x2, y2, hx[0], hy[0]);
        Sketch_Line(hx[1], hy[1], x2, y2);
    }
}

void Sketch_Axes(double X0, double Y0, const char *xLabel, const char *yLabel, double xLength,
                 double yLength, double angle, double scale)
{
    if (scale == 0)
        return;
    // Dividing by the scale turns pixel sizes into world lengths: at scale 50 the 10 pixel head is
    // 0.2 long and an axis of 40 pixels is 0.8.
    const double h = 10 / scale;
    double xs[3] = {xLength / scale, 0, xLength / scale};
    double ys[3] = {0, yLength / scale, yLength / scale};
    Untransform_Points(xs, ys, 3, X0, Y0, angle, 1);
    const double xe = xs[2], ye = ys[2];
    Sketch_Arrow(X0, Y0, xe, Y0, h, 0.8 * h, 1);
    Sketch_Arrow(X0, Y0, X0, ye, h, 0.8 * h, 1);
    if (yLabel)
        Sketch_Text_Plain(X0 + 0.6 * h, ye, yLabel, 4096);
    if (xLabel)
        Sketch_Text_Plain(xe, Y0 - 0.6 * h, xLabel, 4096);
}

void Sketch_Axes_2(double X0, double Y0, const char *xLabel, const char *yLabel, double ignored,
                   double xLength, double yLength, double angle, double scale)
{
    (void)ignored;
    Sketch_Axes(X0, Y0, xLabel, yLabel, xLength, yLength, angle, scale);
}

// Measures the texts, brings the ends into world coordinates, and turns the segment so that it
// lies level. Lines and text points are laid out in that frame with pixel distances divided by the
// scales, then turned back and drawn.
void Sketch_Dimension(int mode, double x1, double y1, double x2, double y2, const char *text,
                      const char *raised, double offset)
{
    if (g.sx == 0 || g.sy == 0)
        return;
    // The texts must be measured with the settings they are drawn with, or the raised text lands
    // in the wrong place. Setting the orientation to 0 also undoes the turned one left by an
    // earlier call.
    pxExpF(0.7);
    pxSpac(0.1);
    pxOrnt(0);
    double wText = 0, wRaised = 0;
    pxChH(12);
    if (text && *text)
        pxQGTX(text, -1, &wText, nullptr);
    pxChH(8.4);
    if (raised && *raised)
        pxQGTX(raised, -1, &wRaised, nullptr);
    // The partner coordinate is a dummy of pixel 0 and its result is dropped. With angle 0 it has
    // no influence: y0 = 0 and sy = -50 turn pixel 100 into -2.
    if (mode == 0) {
        double px1 = 0, px2 = 0;
        Pixel_To_World(&px1, &y1);
        Pixel_To_World(&px2, &y2);
    } else if (mode == 1) {
        double py1 = 0, py2 = 0;
        Pixel_To_World(&x1, &py1);
        Pixel_To_World(&x2, &py2);
    }
    const double phi = Line_Angle(x1, y1, x2, y2);
    double u[2] = {x1, x2}, v[2] = {y1, y2};
    Transform_Points(u, v, 2, 0, 0, phi, 1);
    // In the turned frame both ends have the same height, so one y serves the whole dimension
    // line.
    const double u1 = u[0], u2 = u[1], y = v[0];
    // The sign keeps the overshoot pointing outwards whichever end has the larger coordinate.
    const double s = u2 >= u1 ? 1 : -1;
    const double p = 5 / std::fabs(g.sx), ay = std::fabs(g.sy), ax = std::fabs(g.sx);
    // lines in the segment's frame: the dimension line and the two extension lines
    double lx[6] = {u1 - s * p, u2 + s * p, u1, u1, u2, u2};
    double ly[6] = {y, y, y - p, y + offset / ay, y - p, y + offset / ay};
    Untransform_Points(lx, ly, 6, 0, 0, phi, 1);
    for (int i = 0; i < 6; i += 2) {
        int X1, Y1, X2, Y2;
        toPixel(lx[i], ly[i], &X1, &Y1);
        toPixel(lx[i + 1], ly[i + 1], &X2, &Y2);
        // Drawn directly with pxLine, so the sketch line width does not thicken dimension lines.
        pxLine(X1, Y1, X2, Y2);
    }
    // the text above the middle; the raised text behind it in reading direction (the text reads
    // along the segment, orientation pi - phi)
    const double mid = (u1 + u2) / 2;
    // Shifting by half of both widths sets two centred texts side by side. With widths 40 and 6
    // the shift is 23 pixels: the main text ends at 20 and the raised one begins at 23 - 3 = 20.
    double tx[2] = {mid, mid + s * (wText + wRaised) / 2 / ax};
    double ty[2] = {y + 10 / ay, y + 10 / ay + s * offset / (2 * ay)};
    Untransform_Points(tx, ty, 2, 0, 0, phi, 1);
    pxOrnt(PI - phi);
    if (text && *text) {
        int X, Y;
        toPixel(tx[0], ty[0], &X, &Y);
        pxChH(12);
        pxGBTt(X, Y, text, -1, 210);
    }
    if (raised && *raised) {
        int X, Y;
        toPixel(tx[1], ty[1], &X, &Y);
        pxChH(8.4);
        pxGBTt(X, Y, raised, -1, 210);
    }
}

int Sketch_Dimension_Texts(double length, char *text, char *raised)
{
    const double l = Round_Decimals(length, 3);
    // Both texts are emptied first, so they are valid strings even when 0 is returned.
    text[0] = raised[0] = 0;
    if (l < 0.01)
        return 0;
    const double c = 100 * l;
    // The small addition guards the truncation: 0.29 times 100 is slightly below 29 in binary and
    // would otherwise give 28.
    int m = static_cast<int>(c + 0.0001);
    const double f = Round_Decimals(c - m, 2);
    // From a quarter up to just under three quarters of a centimetre counts as a half: 0.123 gives
    // 12.3, hence "12" with a raised "5".
    const bool half = f >= 0.25 && f < 0.74999;
    if (l < 1) {
        if (half) {
            std::snprintf(text, 32, "%d", m);
            std::snprintf(raised, 8, "5");
        } else {
            // Outside the half range rounding does the rest: 12.2 gives "12" and 12.8 gives "13".
            std::snprintf(text, 32, "%.0f", c);
        }
        return 1;
    }
    // Three quarters and more go up to the next centimetre: 1.238 gives 123.8 and the text "1.24",
    // while 1.234 stays at "1.23" with the raised "5".
    if (Round_Decimals(c - 0.75 - m, 2) >= 0)
        ++m;
    std::snprintf(text, 32, "%.2f", m * 0.01);
    if (half)
        std::snprintf(raised, 8, "5");
    return 1;
}

void Sketch_Dimension_Value(int mode, double x1, double y1, double x2, double y2, double offset)
{
    char text[32], raised[8];
    // The length comes from the coordinates as passed, before any conversion. In modes 0 and 1 the
    // two pixel coordinates therefore have to be equal, so that their difference drops out.
    if (Sketch_Dimension_Texts(std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1)), text,
                               raised))
        Sketch_Dimension(mode, x1, y1, x2, y2, text, raised, offset);
}

// ---- texts -----------------------------------------------------------------------------------------

void Sketch_Text(double x, double y, const char *text, int fontFlags, int bold)
{
    // Returns before the font is selected, so Pop_RFont and Push_RFont stay paired.
    if (!text)
        return;
    int X, Y;
    toPixel(x, y, &X, &Y);
    Pop_RFont(fontFlags);
    pxText(X, Y, text, -1);
    // Bold is made by drawing the text again one pixel to the right.
    if (bold)
        pxText(X + 1, Y, text, -1);
    Push_RFont();
}

void Sketch_Text_Plain(double x, double y, const char *text, int fontFlags)
{
    Sketch_Text(x, y, text, fontFlags, 0);
}

void Sketch_Text_Bold(double x, double y, const char *text, int fontFlags)
{
    Sketch_Text(x, y, text, fontFlags, 1);
}

namespace {
int plainWidth(const char *text, int fontFlags)
{
    int extent[4];
    // Measures without the bold bit; the callers add their own allowance for it.
    Pop_RFont(fontFlags & ~0x10000);
    pxQTxX(text, -1, 0, 0, extent);
    Push_RFont();
    return extent[1] - extent[0];
}
} // namespace

void Sketch_Text_Right(double x, double y, const char *text, int fontFlags)
{
    if (!text)
        return;
    int X, Y;
    toPixel(x, y, &X, &Y);
    const int w = plainWidth(text, fontFlags);
    const int b = (fontFlags & 0x10000) ? 1 : 0;
    Pop_RFont(fontFlags);
    // With a measured width of 40 and X = 200 the text starts at 162, or at 160 when the bold bit
    // is set.
    pxText(X - (w - 2) - 2 * b, Y, text, -1);
    Push_RFont();
}

void Sketch_Text_Aligned(double x, double y, const char *text, int fontFlags, int vertical,
                         int horizontal)
{
    if (!text)
        return;
    int X, Y;
    toPixel(x, y, &X, &Y);
    // Translates the caller's codes into the summands of the pxBTxt format: 4 and 4, centred and
    // middle, give 200 + 2 + 8 = 210.
    const int h = horizontal == 1 ? 4 : horizontal == 4 ? 2 : 1;
    const int v = vertical == 0 ? 0 : vertical == 4 ? 8 : 24;
    Pop_RFont(fontFlags);
    pxBTxt(X - 5, Y - 5, X + 5, Y + 5, text, -1, 200 + h + v);
    Push_RFont();
}

int Text_Width_Flags(const char *text, int fontFlags)
{
    if (!text)
        return 0;
    return plainWidth(text, fontFlags) + ((fontFlags & 0x10000) ? 5 : 3);
}

// ---- bit sets -------------------------------------------------------------------------------------

void Init_Bit_Set(BIT_SET *set, int bits, int tag)
{
    // The old bytes pointer is neither read nor freed, so an uninitialised set may be passed, but
    // a set in use must have its bytes released first.
    if (!set)
        return;
    set->bits = bits > 0 ? bits : 0;
    set->tag = tag;
    set->used = 0;
    // Rounds up to whole bytes: 9 bits need 2. Zero or negative counts become an empty set with a
    // null pointer.
    const size_t bytes = static_cast<size_t>((set->bits + 7) / 8);
    set->bytes = bytes ? static_cast<unsigned char *>(Safe_Realloc(nullptr, bytes, 1)) : nullptr;
}
