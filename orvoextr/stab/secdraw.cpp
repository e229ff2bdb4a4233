/*
 * Turns steel profiles, section models and stored outlines into filled polygons with edges, as
 * numeric records in a graphic file (the Grafic functions) or as pixel calls (the Draw functions).
 * The entry points taking a profile name look it up, build a temporary section model, draw it and
 * free it, or fall back to the direct bar drawing. Models are first converted to get their
 * outlines and extent; one scale factor then serves both directions, so proportions are kept.
 * Colours, graphic style and the ruler transform are module-wide state: a new screen drawing
 * replaces the transform, and the Lineal conversions refer to the latest one.
 */
#include "secdraw.h"

#include "cfixed.h"

#include "secmodel.h"
#include "secoutline.h"
#include "stprofil.h"

#include "platform/orvowin/px/pxgraf.h"
#include "platform/orvowin/px/pxlineal.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// While set is false the colour numbers are not valid yet; Colors() fills them in before a drawing
// reads them.
struct Draw_Colors {
    bool set = false;
    int fill = 0, edge = 0, ruler_1 = 0, ruler_2 = 0;
    int ruler_on = 1;
};
Draw_Colors g_colors;

struct Grafic_Style {
    int fill[3] = {79, 133, 162};
    int edge[3] = {0, 0, 0};
    int line_width = 2;
    int pattern = 0;
};
Grafic_Style g_style;

// y is mirrored: y_ref is the world y drawn at pixel x0, z_ref the world z drawn at pixel y0. The
// start factor of 1 lets the conversions divide by s before anything has been drawn.
struct Lineal_Transform {
    // Held as float, so drawing code that has to line up with the ruler takes the factor from here
    // and not from its own double.
    float s = 1.0f;
    double y_ref = 0.0, z_ref = 0.0;
    int x0 = 0, y0 = 0;
};
Lineal_Transform g_lineal;

// Looks the default colours up at the first use instead of at program start. The setter raises the
// set flag, so own colours given earlier are not overwritten.
const Draw_Colors &Colors()
{
    if (!g_colors.set)
        Set_Profile_Draw_Colors(PROFILE_DEFAULT_COLOR, PROFILE_DEFAULT_COLOR, 1,
                                PROFILE_DEFAULT_COLOR, PROFILE_DEFAULT_COLOR);
    return g_colors;
}

// " %f" in the "C" numeric format.
void Put_Real(FILE *f, double v)
{
    Put_C_Fixed(f, " ", v, 6);
}

// The record opens with the point count and one line per point follows. x and y must be equally
// long, because the loop runs over x alone.
void Put_Points(FILE *f, const std::vector<double> &x, const std::vector<double> &y)
{
    std::fprintf(f, " 18 %d\n", static_cast<int>(x.size()));
    for (size_t k = 0; k < x.size(); ++k) {
        Put_Real(f, x[k]);
        Put_Real(f, y[k]);
        std::fputc('\n', f);
    }
}

void Put_Edge(FILE *f, double xa, double ya, double xb, double yb)
{
    std::fputc('1', f);
    Put_Real(f, xa);
    Put_Real(f, ya);
    Put_Real(f, xb);
    Put_Real(f, yb);
    std::fputc('\n', f);
}

// An edge is left out when one of its ends is exactly a node of the wall shared with other walls.
bool Inner_Joint_Edge(const SECTION_MODEL *model, const SECTION_LINE *l, double ya, double za,
                      double yb, double zb)
{
    const SECTION_NODE *ends[2] = {model->nodes[l->start], model->nodes[l->end]};
    for (const SECTION_NODE *n : ends) {
        if (n->line_count <= 1)
            continue;
        if ((ya == n->y && za == n->z) || (yb == n->y && zb == n->z))
            return true;
    }
    return false;
}

// Has to run before an outline or the extent is read, since the conversion supplies both. The
// false result for a model without width or height also keeps the callers from dividing by zero.
bool Model_Extent(SECTION_MODEL *model)
{
    Section_Model_To_DWQB(model);
    return model->y_max - model->y_min > 0.0 && model->z_max - model->z_min > 0.0;
}

// Points of a flat or round bar and the references of its drawing; false for other types or an
// empty extent.
bool Bar_Points(const STEEL_PROFILE *p, std::vector<double> &y, std::vector<double> &z,
                double *width, double *height, double *y_ref, double *z_min)
{
    if (!p)
        return false;
    const double h = p->values[STEEL_PROFILE_H], b = p->values[STEEL_PROFILE_B];
    if (p->type == 'F') {
        if (!(b > 0.0 && h > 0.0))
            return false;
        y = {0.0, 0.0, b, b};
        z = {0.0, h, h, 0.0};
        *width = b;
        *height = h;
        *y_ref = b;
        *z_min = 0.0;
        return true;
    }
    if (p->type == 'O') {
        if (!(h > 0.0))
            return false;
        const double R = h / 2.0;
        y.clear();
        z.clear();
        // The step is 2π/60, or 6 degrees, so k = 0, 15, 30 and 45 fall on the axes and the
        // polygon reaches the full diameter both ways. With h = 10 it spans -5 to 5, y_ref is 5
        // and z_min is -5.
        for (int k = 0; k < 60; ++k) {
            y.push_back(R * std::cos(k * 0.10471975511965977));
            z.push_back(R * std::sin(k * 0.10471975511965977));
        }
        *width = *height = h;
        *y_ref = R;
        *z_min = -R;
        return true;
    }
    return false;
}

// Screen transform of the drawing and the ruler around it.
void Begin_Screen_Drawing(int x1, int y1, int x2, int y2, double y_min, double y_max,
                          double z_min, double z_max)
{
    // The tighter direction decides. A section 10 wide and 20 high in 200 by 100 pixels gives
    // min(20, 5) = 5 and fills 50 by 100 pixels, starting at the left edge.
    const double s = std::min((x2 - x1) / (y_max - y_min), (y2 - y1) / (z_max - z_min));
    g_lineal.s = static_cast<float>(s);
    g_lineal.y_ref = y_max;
    g_lineal.z_ref = z_min;
    g_lineal.x0 = x1;
    g_lineal.y0 = y1;
    const Draw_Colors &c = Colors();
    // The transform is already stored here, so the conversions work for this drawing even when the
    // ruler is off.
    if (!c.ruler_on)
        return;
    Set_Lineal_Type(15);
    Set_Lineal_Color(c.ruler_1, c.ruler_2, 4);
    // The viewport is computed through the new transform, so g_lineal must be complete by now. It
    // leaves 20 pixels on each side; as y runs to the left, y_min gives the right edge and z_max
    // the lower one.
    Set_Lineal_Viewport(17, x1 - 20, y1 - 20, Lineal_World_To_Screen_X(y_min) + 20,
                        Lineal_World_To_Screen_Y(z_max) + 20);
    Set_Lineal_Transform(Lineal_World_To_Screen_X, Lineal_World_To_Screen_Y,
                         Lineal_Screen_To_World_X, Lineal_Screen_To_World_Y);
    Draw_Lineal();
}

}  // namespace

// The style stays in force for later calls of Grafic_Section_Model; bars and stored outlines write
// their own fixed values instead.
void Set_Profile_Grafic_Style(int fill_r, int fill_g, int fill_b, int edge_r, int edge_g,
                              int edge_b, int line_width, int fill_pattern)
{
    g_style = Grafic_Style{{fill_r, fill_g, fill_b}, {edge_r, edge_g, edge_b}, line_width,
                           fill_pattern};
}

void Grafic_Section_Model(FILE *file, SECTION_MODEL *model, double x1, double y1, double x2,
                          double y2)
{
    if (!file || !model || !Model_Extent(model))
        return;
    std::fprintf(file, "  4 %d\n", g_style.line_width);
    std::fprintf(file, " 20 %d\n", g_style.pattern);
    const double s = std::min((x2 - x1) / (model->y_max - model->y_min),
                              (y2 - y1) / (model->z_max - model->z_min));
    // The largest y lands on x1 and the largest z on y1, so the smallest z gets the largest
    // graphic Y. The screen code counts z the other way round, from z_min.
    auto X = [&](double y) { return x1 + s * (model->y_max - y); };
    auto Y = [&](double z) { return y1 + s * (model->z_max - z); };
    for (int j = 0; j < model->line_count; ++j) {
        const SECTION_LINE *l = model->lines[j];
        const int n = l->outline_count;
        if (n < 2)
            continue;
        std::vector<double> xs, ys;
        for (int k = 0; k < n; ++k) {
            xs.push_back(X(l->outline_y[k]));
            ys.push_back(Y(l->outline_z[k]));
        }
        std::fprintf(file, " 61\n 50 %d %d %d\n 59\n 20 33\n 60\n", g_style.fill[0],
                     g_style.fill[1], g_style.fill[2]);
        Put_Points(file, xs, ys);
        std::fprintf(file, " 61\n 50 %d %d %d\n 60\n", g_style.edge[0], g_style.edge[1],
                     g_style.edge[2]);
        // The joint test gets model coordinates, because scaled ones would no longer equal those
        // of the node. The modulo joins the last point to the first.
        for (int k = 0; k < n; ++k) {
            const int m = (k + 1) % n;
            if (!Inner_Joint_Edge(model, l, l->outline_y[k], l->outline_z[k], l->outline_y[m],
                                  l->outline_z[m]))
                Put_Edge(file, xs[k], ys[k], xs[m], ys[m]);
        }
    }
}

void Grafic_Bar_Profile(FILE *file, const STEEL_PROFILE *profile, double x1, double y1, double x2,
                        double y2)
{
    std::vector<double> y, z;
    double w, h, y_ref, z_min;
    if (!file || !Bar_Points(profile, y, z, &w, &h, &y_ref, &z_min))
        return;
    const double s = std::min((x2 - x1) / w, (y2 - y1) / h);
    // The largest z of the bar: h for a flat bar, R for a round one.
    const double z_top = z_min + h;
    std::vector<double> xs, ys;
    for (size_t k = 0; k < y.size(); ++k) {
        xs.push_back(x1 + s * (y_ref - y[k]));
        ys.push_back(y1 + s * (z_top - z[k]));
    }
    std::fputs(" 4 2\n 61\n 50 79 133 162\n 59\n 20 33\n 60\n", file);
    Put_Points(file, xs, ys);
    std::fputs(" 61\n 50 0 0 0\n 60\n", file);
    for (size_t k = 0; k < xs.size(); ++k) {
        const size_t m = (k + 1) % xs.size();
        Put_Edge(file, xs[k], ys[k], xs[m], ys[m]);
    }
}

void Grafic_Section_Outlines(FILE *file, double x1, double y1, double x2, double y2)
{
    double y_min, y_max, z_min, z_max;
    if (!file || Get_Outline_Count() <= 0 || !Get_Outlines_Extent(&y_min, &y_max, &z_min, &z_max))
        return;
    std::fputs(" 4 2\n", file);
    const double dy = y_max - y_min, dz = z_max - z_min;
    // With no width or no height the factor is 0 instead of a division by zero, and the points all
    // fall on (x1, y1).
    const double s = dy > 0.0 && dz > 0.0 ? std::min((x2 - x1) / dy, (y2 - y1) / dz) : 0.0;
    for (int a = 0; a < Get_Outline_Count(); ++a) {
        // Ring 0 is the outer border and the rings from 1 up to the hole count are holes, hence
        // the <=. Holes are painted white over the fill just drawn, so the border has to come
        // first.
        for (int n = 0; n <= Get_Outline_Hole_Count(a); ++n) {
            const int count = Get_Outline_Point_Count(a, n);
            std::vector<double> xs, ys;
            for (int k = 0; k < count; ++k) {
                double y, z, u;
                Get_Outline_Point(a, n, k, &y, &z, &u);
                xs.push_back(x1 + s * (y_max - y));
                ys.push_back(y1 + s * (z_max - z));
            }
            if (count > 0) {
                std::fputs(n == 0 ? " 61\n 50 104 156 104\n 59\n 20 33\n 60\n"
                                  : " 61\n 50 255 255 255\n 59\n 20  0\n 60\n",
                           file);
            }
            Put_Points(file, xs, ys);
            std::fputs(" 61\n 50 0 0 0\n 60\n", file);
            for (int k = 0; k < count; ++k) {
                const int m = (k + 1) % count;
                Put_Edge(file, xs[k], ys[k], xs[m], ys[m]);
            }
        }
    }
}

void Grafic_Steel_Profile(FILE *file, const char *name, double x1, double y1, double x2, double y2)
{
    const STEEL_PROFILE *p = name ? Find_Steel_Profile(name) : nullptr;
    if (!file || !p)
        return;
    // Flat bars have a model too and are drawn here; the other branch serves round bars. It needs
    // no type check, as Bar_Points rejects types it does not know.
    if (SECTION_MODEL *m = Make_Profile_Section_Model(p)) {
        Grafic_Section_Model(file, m, x1, y1, x2, y2);
        Free_Section_Model(m);
    } else {
        Grafic_Bar_Profile(file, p, x1, y1, x2, y2);
    }
}

// Each default is resolved by itself, so own and default colours can be mixed. The numbers are
// stored and used by the screen drawings that follow; note that ruler_on comes before the two
// ruler colours.
void Set_Profile_Draw_Colors(int fill, int edge, int ruler_on, int ruler_1, int ruler_2)
{
    g_colors.set = true;
    g_colors.fill = fill == PROFILE_DEFAULT_COLOR ? Nearest_RGB_Color(129, 157, 186) : fill;
    g_colors.edge = edge == PROFILE_DEFAULT_COLOR ? Nearest_RGB_Color(0, 0, 0) : edge;
    g_colors.ruler_on = ruler_on;
    g_colors.ruler_1 = ruler_1 == PROFILE_DEFAULT_COLOR ? Nearest_RGB_Color(237, 228, 203) : ruler_1;
    g_colors.ruler_2 = ruler_2 == PROFILE_DEFAULT_COLOR ? Nearest_RGB_Color(168, 137, 57) : ruler_2;
}

// With y_ref = 10, s = 5 and x0 = 100, y = 4 gives 6 · 5 + 100 = 130. The fraction of a pixel is
// cut off.
int Lineal_World_To_Screen_X(double y)
{
    return static_cast<int>((g_lineal.y_ref - y) * g_lineal.s + g_lineal.x0);
}

int Lineal_World_To_Screen_Y(double z)
{
    return static_cast<int>((z - g_lineal.z_ref) * g_lineal.s + g_lineal.y0);
}

// Inverse of the conversion above: x = 130 gives 10 - 30 / 5 = 4. Because pixels are cut to whole
// numbers, a round trip can miss by up to one pixel's worth of world length.
double Lineal_Screen_To_World_X(int x)
{
    return g_lineal.y_ref - (x - g_lineal.x0) / static_cast<double>(g_lineal.s);
}

double Lineal_Screen_To_World_Y(int y)
{
    return (y - g_lineal.y0) / static_cast<double>(g_lineal.s) + g_lineal.z_ref;
}

void Draw_Section_Model(SECTION_MODEL *model, int x1, int y1, int x2, int y2)
{
    if (!model || !Model_Extent(model))
        return;
    // Sets g_lineal, from which the next line takes the factor; swapping the two would scale the
    // walls by the previous drawing.
    Begin_Screen_Drawing(x1, y1, x2, y2, model->y_min, model->y_max, model->z_min, model->z_max);
    const double s = g_lineal.s;
    const Draw_Colors &c = Colors();
    for (int j = 0; j < model->line_count; ++j) {
        const SECTION_LINE *l = model->lines[j];
        const int n = l->outline_count;
        if (n < 2)
            continue;
        std::vector<int> xs(n), ys(n);
        for (int k = 0; k < n; ++k) {
            xs[k] = static_cast<int>(x1 + s * (model->y_max - l->outline_y[k]));
            ys[k] = static_cast<int>(y1 + s * (l->outline_z[k] - model->z_min));
        }
        pxFgc(c.fill);
        pxFill(n, xs.data(), ys.data());
        pxFgc(c.edge);
        for (int k = 0; k < n; ++k) {
            const int m = (k + 1) % n;
            if (!Inner_Joint_Edge(model, l, l->outline_y[k], l->outline_z[k], l->outline_y[m],
                                  l->outline_z[m]))
                pxLine(xs[k], ys[k], xs[m], ys[m]);
        }
    }
}

void Draw_Section(SECTION_MODEL *model, int x1, int y1, int x2, int y2)
{
    if (model)
        Draw_Section_Model(model, x1, y1, x2, y2);
}

void Draw_Bar_Profile(const STEEL_PROFILE *profile, int x1, int y1, int x2, int y2)
{
    std::vector<double> y, z;
    double w, h, y_ref, z_min;
    if (!Bar_Points(profile, y, z, &w, &h, &y_ref, &z_min))
        return;
    // Must come before the points are converted, since the conversion uses the transform set here.
    // The smallest y is y_ref - w: 0 for a flat bar, -R for a round one.
    Begin_Screen_Drawing(x1, y1, x2, y2, y_ref - w, y_ref, z_min, z_min + h);
    std::vector<int> xs, ys;
    for (size_t k = 0; k < y.size(); ++k) {
        xs.push_back(Lineal_World_To_Screen_X(y[k]));
        ys.push_back(Lineal_World_To_Screen_Y(z[k]));
    }
    const Draw_Colors &c = Colors();
    pxFgc(c.fill);
    pxFill(static_cast<int>(xs.size()), xs.data(), ys.data());
    pxFgc(c.edge);
    for (size_t k = 0; k < xs.size(); ++k) {
        const size_t m = (k + 1) % xs.size();
        pxLine(xs[k], ys[k], xs[m], ys[m]);
    }
}

void Draw_Steel_Profile(const char *name, int x1, int y1, int x2, int y2)
{
    const STEEL_PROFILE *p = name ? Find_Steel_Profile(name) : nullptr;
    if (!p)
        return;
    // Unlike the print version, only a round bar falls back to the direct drawing when there is no
    // model.
    if (SECTION_MODEL *m = Make_Profile_Section_Model(p)) {
        Draw_Section_Model(m, x1, y1, x2, y2);
        Free_Section_Model(m);
    } else if (p->type == 'O') {
        Draw_Bar_Profile(p, x1, y1, x2, y2);
    }
}
