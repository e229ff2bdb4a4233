// Size field of the net generator: density matrices of the areas, size vectors of the lines, the
// proximity, cluster, MAXELE and gradation rules that lower them, and the division of every used
// line into its fix nodes.
//
// Two scales: a DMATRIX holds raw values (sizes x DENSITY, floats); DMat_Value and the DVECTOR
// samples are evaluated sizes. Values pushed from a size vector into a matrix are multiplied by
// DENSITY; distances and refinement factors go into the matrix as they are. Matrix and vector
// values are single-precision; distances are computed in double and stored as float.
#include "solvex/netgen/netmodel.h"

#include <cmath>
#include <vector>

namespace netgen {

void Circle_Point(const LINE *line, double s, double *x, double *y)
{
    const CIRCLE *c = line->circle;
    double angle = s / c->radius;
    if (c->bulge != 0.0) angle = -angle;
    const double dx = c->x[0] - c->centre_x, dy = c->y[0] - c->centre_y;
    const double cs = std::cos(angle), sn = std::sin(angle);
    *x = c->centre_x + dx * cs - dy * sn;
    *y = c->centre_y + dx * sn + dy * cs;
}

void Line_Point(const LINE *line, double s, double *x, double *y)
{
    if (s < 0.0) s = 0.0;
    if (s > line->length) s = line->length;
    if (line->circle) {
        Circle_Point(line, s, x, y);
        return;
    }
    const POINT *a = line->start, *b = line->end;
    *x = a->x + s * (b->x - a->x) / line->length;
    *y = a->y + s * (b->y - a->y) / line->length;
}

// The finest positive CLUSTER size of the lines (evaluated, metres); 0 without one.
static double finest_line_cluster()
{
    double finest = 0.0;
    for (int i = 0; i < NG.line_count; i++) {
        const double c = NG.lines[i].cluster;
        if (c > 0.0 && (finest == 0.0 || c < finest)) finest = c;
    }
    return finest;
}

// Cells of a matrix under GRADING at most: 16 MB of floats.
static constexpr double GRADING_MATRIX_CELLS = 4.0e6;

void Create_DMat(AREA *area)
{
    const EDGE *e = area->outer;
    const double wx = e->xmax - e->xmin, wy = e->ymax - e->ymin;
    const double a = 0.05 * std::sqrt(wx * wx + wy * wy);
    int nx = 3, ny = 3;
    if (a > 0.0) {
        nx = (int)(3.0 * wx / a);
        ny = (int)(3.0 * wy / a);
        if (nx < 3) nx = 3;
        if (ny < 3) ny = 3;
    }
    // Under GRADING the cells are as fine as the finest line size, so that a fine line holds its
    // size in a band of about one size and the sizes grow at the gradient from there (with cells
    // of a twentieth of the diagonal the band is a cell wide whatever the line's size).
    const double finest = NG.grading > 0.0 ? finest_line_cluster() : 0.0;
    if (finest > 0.0 && finest < a / 3.0) {
        double cell = finest;
        while ((wx / cell + 2.0) * (wy / cell + 2.0) > GRADING_MATRIX_CELLS) cell *= 1.25;
        nx = (int)(wx / cell) + 2;
        ny = (int)(wy / cell) + 2;
        if (nx < 3) nx = 3;
        if (ny < 3) ny = 3;
    }
    DMATRIX *m = (DMATRIX *)Net_Malloc("DMATRIX", sizeof(DMATRIX));
    m->nx = nx;
    m->ny = ny;
    m->x0 = e->xmin;
    m->dx = wx / (nx - 1);
    m->y0 = e->ymin;
    m->dy = wy / (ny - 1);
    m->matrix = (float *)Net_Malloc("DMATRIX->matrix", (long long)nx * ny * (long long)sizeof(float));
    double v = 3.0 * a;
    if (area->cluster > 0.0 && area->cluster * NG.density < v) v = area->cluster * NG.density;
    for (int i = 0; i < nx * ny; i++) m->matrix[i] = (float)v;
    area->dmat = m;
}

void Create_DVector(LINE *line)
{
    DVECTOR *v = (DVECTOR *)Net_Malloc("DVECTOR", sizeof(DVECTOR));
    v->count = 20;
    v->spacing = line->length * 0.05263157894736842;
    v->vector = (float *)Net_Malloc("DVECTOR->vector", 20 * (long long)sizeof(float));
    double s = line->length / 2.0;
    if (line->cluster > 0.0 && line->cluster < s) s = line->cluster;
    for (int k = 0; k < 20; k++) v->vector[k] = (float)s;
    line->size = v;
}

// Cell index and fraction along one axis; a grid without extent has a single cell position.
static int axis_index(double x, double x0, double d, int lo, int hi)
{
    if (!(d > 0.0)) return lo;
    const double u = (x - x0) / d;
    if (u != u) return lo;
    int i;
    if (u <= (double)lo) i = lo;
    else if (u >= (double)hi) i = hi;
    else i = (int)u;
    if (i < lo) i = lo;
    if (i > hi) i = hi;
    return i;
}

double DMat_Value(const DMATRIX *m, double x, double y)
{
    const int i = axis_index(x, m->x0, m->dx, 0, m->nx - 2);
    const int j = axis_index(y, m->y0, m->dy, 0, m->ny - 2);
    const double p = m->dx > 0.0 ? (x - m->x0 - m->dx * (i + 0.5)) / m->dx : 0.0;
    const double q = m->dy > 0.0 ? (y - m->y0 - m->dy * (j + 0.5)) / m->dy : 0.0;
    const float *v = m->matrix;
    const int nx = m->nx;
    const double value = v[i + nx * j] * (0.5 - p) * (0.5 - q) +
                         v[i + 1 + nx * j] * (0.5 + p) * (0.5 - q) +
                         v[i + nx * (j + 1)] * (0.5 - p) * (0.5 + q) +
                         v[i + 1 + nx * (j + 1)] * (0.5 + p) * (0.5 + q);
    return value / NG.density;
}

// The cells that Set_DMat_Value and Scale_DMat_Value touch around (x, y): calls op on each.
template <class OP>
static void around_point(DMATRIX *m, double x, double y, OP op)
{
    const int i = axis_index(x, m->x0, m->dx, 0, m->nx - 1);
    const int j = axis_index(y, m->y0, m->dy, 0, m->ny - 1);
    const double fx = m->dx > 0.0 ? (x - m->x0 - i * m->dx) / m->dx : 0.0;
    const double fy = m->dy > 0.0 ? (y - m->y0 - j * m->dy) / m->dy : 0.0;
    const int nx = m->nx;
    float *v = m->matrix;
    if (fx < 0.8 && fy < 0.8) op(v[i + nx * j]);
    if (fx > 0.2 && fy < 0.8 && i < m->nx - 1) op(v[i + 1 + nx * j]);
    if (fx < 0.8 && fy > 0.2 && j < m->ny - 1) op(v[i + nx * (j + 1)]);
    if (fx > 0.2 && fy > 0.2 && i < m->nx - 1 && j < m->ny - 1) op(v[i + 1 + nx * (j + 1)]);
}

void Set_DMat_Value(DMATRIX *m, double x, double y, double v)
{
    const float w = (float)(v > 0.01 ? v : 0.01);
    around_point(m, x, y, [w](float &cell) {
        if (w < cell) cell = w;
    });
}

void Scale_DMat_Value(DMATRIX *m, double x, double y, double f)
{
    around_point(m, x, y, [f](float &cell) { cell = (float)(cell / f); });
}

// ---- the lines and points of an area ----

std::vector<AREA_LINE> Area_Lines(const AREA *area)
{
    std::vector<AREA_LINE> out;
    for (int i = 0; i < area->outer->line_count; i++)
        out.push_back({area->outer->line[i], area->outer->swit[i]});
    for (int h = 0; h < area->hole_count; h++)
        for (int i = 0; i < area->holes[h].line_count; i++)
            out.push_back({area->holes[h].line[i], area->holes[h].swit[i]});
    for (int i = 0; i < area->inner_line_count; i++) out.push_back({area->in_line[i], -1});
    return out;
}

// End points of every area line (start, end, with repetitions) and then the inner points.
static std::vector<POINT *> area_points(const AREA *area)
{
    std::vector<POINT *> out;
    for (const AREA_LINE &al : Area_Lines(area)) {
        out.push_back(al.line->start);
        out.push_back(al.line->end);
    }
    for (int i = 0; i < area->inner_point_count; i++) out.push_back(area->in_point[i]);
    return out;
}

static double size_at(const DVECTOR *v, double s);

// Under GRADING the line's sizes go into the matrix at every half cell along it (the sizes
// between the 20 samples interpolated), else at its 20 samples.
static void push_dvector(DMATRIX *m, const LINE *line)
{
    const DVECTOR *v = line->size;
    const double cell = m->dx < m->dy ? m->dx : m->dy;
    if (NG.grading > 0.0 && cell > 0.0 && line->length > 10.0 * cell) {
        const long long steps = (long long)(2.0 * line->length / cell) + 1;
        for (long long k = 0; k <= steps; k++) {
            const double s = line->length * (double)k / (double)steps;
            double x, y;
            Line_Point(line, s, &x, &y);
            Set_DMat_Value(m, x, y, NG.density * size_at(v, s));
        }
        return;
    }
    for (int k = 0; k < 20; k++) {
        double x, y;
        Line_Point(line, k * v->spacing, &x, &y);
        Set_DMat_Value(m, x, y, NG.density * v->vector[k]);
    }
}

static void dvector_from_dmat(LINE *line, const DMATRIX *m)
{
    DVECTOR *v = line->size;
    for (int k = 0; k < 20; k++) {
        double x, y;
        Line_Point(line, k * v->spacing, &x, &y);
        const double d = DMat_Value(m, x, y);
        if (d < v->vector[k]) v->vector[k] = (float)d;
    }
}

void Check_DMat_of_Area(AREA *area)
{
    for (const AREA_LINE &al : Area_Lines(area)) push_dvector(area->dmat, al.line);
}

// Distance along the ray (sx, sy) + t (dx, dy) to the segment a-b; returns 0 without a hit at a
// segment parameter in 0..1 and a distance t > 0.
static int ray_hit(double sx, double sy, double dx, double dy, double ax, double ay, double bx,
                   double by, double *t)
{
    const double ex = bx - ax, ey = by - ay;
    const double den = dx * ey - dy * ex;
    if (den == 0.0) return 0;
    const double wx = ax - sx, wy = ay - sy;
    const double tt = (wx * ey - wy * ex) / den;
    const double u = (wx * dy - wy * dx) / den;
    if (u < 0.0 || u > 1.0 || !(tt > 0.0)) return 0;
    *t = tt;
    return 1;
}

void Check_AreaLines_Normals(AREA *area)
{
    const std::vector<AREA_LINE> lines = Area_Lines(area);
    for (const AREA_LINE &al : lines) {
        const LINE *l = al.line;
        const int rays = al.swit < 0 ? 2 : 1;
        for (int k = 2; k <= l->size->count - 4; k++) {
            const double s = k * l->size->spacing;
            double px, py;
            Line_Point(l, s, &px, &py);
            double nx, ny;
            if (!l->circle) {
                nx = -(l->end->y - l->start->y) / l->length;
                ny = (l->end->x - l->start->x) / l->length;
            } else {
                const double cx = px - l->circle->centre_x, cy = py - l->circle->centre_y;
                const double r = std::sqrt(cx * cx + cy * cy);
                nx = r > 0.0 ? cx / r : 0.0;
                ny = r > 0.0 ? cy / r : 0.0;
                if (l->circle->bulge == 0.0) {
                    nx = -nx;
                    ny = -ny;
                }
            }
            if (al.swit == 1) {
                nx = -nx;
                ny = -ny;
            }
            for (int ray = 0; ray < rays; ray++) {
                const double dx = ray ? -nx : nx, dy = ray ? -ny : ny;
                for (const AREA_LINE &other : lines) {
                    const LINE *o = other.line;
                    if (o == l) continue;
                    double t;
                    if (!o->circle) {
                        if (ray_hit(px, py, dx, dy, o->start->x, o->start->y, o->end->x,
                                    o->end->y, &t))
                            Set_DMat_Value(area->dmat, px, py, t / 2.0);
                    } else {
                        const CIRCLE *c = o->circle;
                        for (int i = 0; i + 1 < c->point_count; i++)
                            if (ray_hit(px, py, dx, dy, c->x[i], c->y[i], c->x[i + 1], c->y[i + 1],
                                        &t))
                                Set_DMat_Value(area->dmat, px, py, t / 2.0);
                    }
                }
            }
        }
    }
}

void Check_AreaPoints_Lots(AREA *area)
{
    const std::vector<AREA_LINE> lines = Area_Lines(area);
    DMATRIX *m = area->dmat;
    for (const POINT *p : area_points(area)) {
        for (const AREA_LINE &al : lines) {
            const LINE *l = al.line;
            if (l->start == p || l->end == p) continue;
            if (!l->circle) {
                const double ex = l->end->x - l->start->x, ey = l->end->y - l->start->y;
                const double u =
                    ((p->x - l->start->x) * ex + (p->y - l->start->y) * ey) / (l->length * l->length);
                if (u < 0.0 || u > 1.0) continue;
                const double fx = l->start->x + u * ex, fy = l->start->y + u * ey;
                const double d = std::sqrt((p->x - fx) * (p->x - fx) + (p->y - fy) * (p->y - fy));
                Set_DMat_Value(m, p->x, p->y, d / 2.0);
                Set_DMat_Value(m, fx, fy, d / 2.0);
                continue;
            }
            const CIRCLE *c = l->circle;
            for (int i = 0; i + 1 < c->point_count; i++) {
                const double ex = c->x[i + 1] - c->x[i], ey = c->y[i + 1] - c->y[i];
                const double len2 = ex * ex + ey * ey;
                const double u =
                    len2 > 0.0 ? ((p->x - c->x[i]) * ex + (p->y - c->y[i]) * ey) / len2 : -1.0;
                double fx, fy;
                if (u >= 0.0 && u <= 1.0) {
                    fx = c->x[i] + u * ex;
                    fy = c->y[i] + u * ey;
                } else if (i > 0) {
                    fx = c->x[i];
                    fy = c->y[i];
                } else {
                    continue;
                }
                const double d = std::sqrt((p->x - fx) * (p->x - fx) + (p->y - fy) * (p->y - fy));
                Set_DMat_Value(m, p->x, p->y, d / 2.0);
                Set_DMat_Value(m, fx, fy, d / 2.0);
            }
        }
    }
}

void Check_AreaPoints_Distance(AREA *area)
{
    const std::vector<POINT *> pts = area_points(area);
    DMATRIX *m = area->dmat;
    for (const POINT *p : pts) {
        for (const POINT *q : pts) {
            if (q == p) continue;
            const double d = std::sqrt((p->x - q->x) * (p->x - q->x) + (p->y - q->y) * (p->y - q->y));
            Set_DMat_Value(m, p->x, p->y, d / 2.0);
            Set_DMat_Value(m, q->x, q->y, d / 2.0);
        }
    }
}

void Check_UserDefined_PointCluster(AREA *area)
{
    for (const POINT *p : area_points(area))
        if (p->cluster > 0.0) Set_DMat_Value(area->dmat, p->x, p->y, p->cluster * NG.density);
}

void Apply_Size_Places(AREA *area)
{
    DMATRIX *m = area->dmat;
    for (int k = 0; k < NG.place_count; k++) {
        const SIZEPLACE *p = &NG.places[k];
        const double raw = NG.density * p->size;
        Set_DMat_Value(m, p->x, p->y, raw);
        const float w = (float)(raw > 0.01 ? raw : 0.01);
        for (int j = 0; j < m->ny; j++) {
            const double dy = m->y0 + j * m->dy - p->y;
            if (dy > p->radius || dy < -p->radius) continue;
            for (int i = 0; i < m->nx; i++) {
                const double dx = m->x0 + i * m->dx - p->x;
                if (dx * dx + dy * dy <= p->radius * p->radius && w < m->matrix[i + m->nx * j])
                    m->matrix[i + m->nx * j] = w;
            }
        }
    }
}

void Limit_DMat_Gradient(AREA *area)
{
    DMATRIX *m = area->dmat;
    const int nx = m->nx, ny = m->ny;
    float *v = m->matrix;
    const double rate = NG.grading > 0.0 ? NG.grading : 0.2;
    const double gx = rate * m->dx, gy = rate * m->dy;
    auto lower = [](float &cell, double limit) {
        if (limit < cell) cell = (float)limit;
    };
    for (int j = 0; j < ny; j++)
        for (int i = 1; i < nx; i++) lower(v[i + nx * j], v[i - 1 + nx * j] + gx);
    for (int j = 0; j < ny; j++)
        for (int i = nx - 1; i >= 1; i--) lower(v[i - 1 + nx * j], v[i + nx * j] + gx);
    for (int i = 0; i < nx; i++)
        for (int j = 1; j < ny; j++) lower(v[i + nx * j], v[i + nx * (j - 1)] + gy);
    for (int i = 0; i < nx; i++)
        for (int j = ny - 1; j >= 1; j--) lower(v[i + nx * (j - 1)], v[i + nx * j] + gy);
}

void Update_Area_DVectors(AREA *area)
{
    for (const AREA_LINE &al : Area_Lines(area)) dvector_from_dmat(al.line, area->dmat);
}

// Lowers the matrix along a line to its own sizes divided by f. The matrix cells are k sample
// spacings apart, so every k-th sample is enough: sample i0 + j k is set at its own position.
static void refine_line(DMATRIX *m, const LINE *line, double f)
{
    const DVECTOR *v = line->size;
    int k = (int)((m->dx / line->length) * 20.0 + 1.0);
    if (k < 1) k = 1;
    const int i0 = k / 2;
    for (int j = 0; i0 + j * k < 20; j++) {
        const int idx = i0 + j * k;
        double x, y;
        Line_Point(line, idx * v->spacing, &x, &y);
        Set_DMat_Value(m, x, y, v->vector[idx] / f);
    }
}

static void apply_point_factor(DMATRIX *m, POINT *p)
{
    if (p->cluster < -1.0) {
        Scale_DMat_Value(m, p->x, p->y, -p->cluster);
        p->cluster = 0.0;
    }
}

void Apply_Cluster_Factors(AREA *area)
{
    DMATRIX *m = area->dmat;
    if (area->cluster < -1.0) {
        const double f = -area->cluster;
        for (int i = 0; i < m->nx * m->ny; i++) m->matrix[i] = (float)(m->matrix[i] / f);
    }
    for (const AREA_LINE &al : Area_Lines(area)) {
        LINE *l = al.line;
        if (l->cluster < -1.0) refine_line(m, l, -l->cluster);
        apply_point_factor(m, l->start);
        apply_point_factor(m, l->end);
    }
}

void Exchange_Area_DVectors(AREA *area)
{
    for (int i = 0; i < area->outer->line_count; i++) push_dvector(area->dmat, area->outer->line[i]);
}

float DMat_Max(const DMATRIX *m)
{
    float mx = m->matrix[0];
    for (int i = 1; i < m->nx * m->ny; i++)
        if (m->matrix[i] > mx) mx = m->matrix[i];
    return mx;
}

// ---- fix nodes ----

static double size_at(const DVECTOR *v, double s)
{
    if (!(v->spacing > 0.0)) return v->vector[0];
    const double u = s / v->spacing;
    int m;
    if (!(u > 0.0)) m = 0;
    else if (u >= 18.0) m = 18;
    else m = (int)u;
    double g = (s - m * v->spacing) / v->spacing;
    if (g < 0.0) g = 0.0;
    if (g > 1.0) g = 1.0;
    return (1.0 - g) * v->vector[m] + g * v->vector[m + 1];
}

// One step of the walk along a line: from e to the next fix-node position.
static double walk_step(const DVECTOR *v, double e)
{
    const double mid = e + size_at(v, e) / 2.0;
    return e + size_at(v, mid);
}

long long Count_Line_FixNodes(const LINE *line, long long limit, double *end)
{
    const DVECTOR *v = line->size;
    const double length = line->length;
    // The walk: positions while they stay below the length, then the end by the nearer choice.
    double e = 0.0, next = 0.0;
    long long count = 1;
    for (;;) {
        next = walk_step(v, e);
        // A step that does not advance (no positive size) ends the walk at the line's end.
        if (!(next > e)) next = length;
        if (!(next < length)) break;
        e = next;
        if (++count > limit) {
            *end = e;
            return count;
        }
    }
    if (length - e > next - length) {
        *end = next;
        count++;
    } else {
        *end = e;
    }
    return count;
}

void Make_Line_FixNodes(LINE *line)
{
    const DVECTOR *v = line->size;
    const double length = line->length;
    double end;
    const int count = (int)Count_Line_FixNodes(line, NET_NODE_BUDGET, &end);
    const double scale = end > 0.0 ? length / end : 1.0;

    line->fix_count = count;
    line->fixnode = (FIXNODE *)Net_Malloc("LINE->fixnode", count * (long long)sizeof(FIXNODE));
    line->fixnode[0].node_number = line->start->node_number;
    line->fixnode[0].position = 0.0;
    line->fixnode[0].node = line->start->node;
    double w = 0.0;
    for (int k = 1; k < count; k++) {
        const double step = walk_step(v, w);
        w = step > w ? step : length;
        FIXNODE *f = &line->fixnode[k];
        f->position = scale * w;
        if (k == count - 1) {
            f->position = length;
            f->node_number = line->end->node_number;
            f->node = line->end->node;
            break;
        }
        NODE *n = New_Node();
        n->number = NG.next_node_number++;
        n->line = line;
        n->line_param = f->position / length;
        f->node = n;
        f->node_number = n->number;
    }
}

}  // namespace netgen
