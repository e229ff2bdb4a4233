// Inputs that no attempt can mesh, refused before meshing with one console line each.
//
// - Coordinates beyond NET_COORDINATE_LIMIT in the input's unit: the sizes and the front's
//   coordinates are floats; far beyond it their squares overflow (nodes at inf), and a corner far
//   away asks for boundary nodes or blocks without limit.
// - Outer edges and holes whose polygon crosses or touches itself: the front can never close
//   them, so every attempt would run until it fails.
// - Nets of more nodes than can be made in reasonable time (NET_NODE_LIMIT: very small MAXELE or
//   CLUSTER values): estimated from the size field before any node is made. A front that grows
//   far beyond that estimate (arcs whose sag is far beyond their chord) is ended by a budget
//   derived from it.
#include "solvex/netgen/netmodel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace netgen {

namespace {

const char TOO_LARGE[] = "Das Netz w\xC3\xA4re zu gro\xC3\x9F: ";

bool beyond_limit(double x, double y)
{
    // In the input's unit, as the console line names the limit.
    return !(std::fabs(Output_Length(x)) <= NET_COORDINATE_LIMIT &&
             std::fabs(Output_Length(y)) <= NET_COORDINATE_LIMIT);
}

// A point of the polygon of an edge with the line whose segment ends at it.
struct VERTEX {
    double x, y;
    const LINE *line;
};

// The closed polygon of an edge as Make_Edge_Polygon builds it, each vertex with its line.
std::vector<VERTEX> edge_vertices(const EDGE *edge)
{
    std::vector<VERTEX> out;
    for (int i = 0; i < edge->line_count; i++) {
        const LINE *l = edge->line[i];
        const int before = (int)out.size();
        const int contributed = l->circle ? l->circle->point_count - 1 : 1;
        for (int k = 0; k < contributed && before + k < edge->poly_count; k++)
            out.push_back({edge->xpoly[before + k], edge->ypoly[before + k], l});
    }
    return out;
}

double orientation(const VERTEX &a, const VERTEX &b, double x, double y)
{
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

// Distance of (x, y) from the segment a-b.
double segment_distance(const VERTEX &a, const VERTEX &b, double x, double y)
{
    const double ex = b.x - a.x, ey = b.y - a.y;
    const double len2 = ex * ex + ey * ey;
    double u = len2 > 0.0 ? ((x - a.x) * ex + (y - a.y) * ey) / len2 : 0.0;
    if (u < 0.0) u = 0.0;
    if (u > 1.0) u = 1.0;
    const double dx = a.x + u * ex - x, dy = a.y + u * ey - y;
    return std::sqrt(dx * dx + dy * dy);
}

// True when the segments a-b and c-d cross or come within the point tolerance of each other.
bool segments_meet(const VERTEX &a, const VERTEX &b, const VERTEX &c, const VERTEX &d)
{
    const double o1 = orientation(a, b, c.x, c.y), o2 = orientation(a, b, d.x, d.y);
    const double o3 = orientation(c, d, a.x, a.y), o4 = orientation(c, d, b.x, b.y);
    if (((o1 < 0.0 && o2 > 0.0) || (o1 > 0.0 && o2 < 0.0)) &&
        ((o3 < 0.0 && o4 > 0.0) || (o3 > 0.0 && o4 < 0.0)))
        return true;
    return segment_distance(a, b, c.x, c.y) < NET_POINT_TOLERANCE ||
           segment_distance(a, b, d.x, d.y) < NET_POINT_TOLERANCE ||
           segment_distance(c, d, a.x, a.y) < NET_POINT_TOLERANCE ||
           segment_distance(c, d, b.x, b.y) < NET_POINT_TOLERANCE;
}

// Two lines of the polygon that cross or touch, or false. Segment i runs from vertex i - 1 to
// vertex i. Neighbouring segments share their common vertex and meet only when one folds back
// onto the other; all other pairs must keep apart. The segments are swept in the order of their
// left ends, so only pairs whose x ranges overlap are compared.
bool crossing_lines(const std::vector<VERTEX> &v, const LINE **first, const LINE **second)
{
    const int n = (int)v.size();
    if (n < 2) return false;
    auto from = [&](int i) -> const VERTEX & { return v[(i + n - 1) % n]; };
    std::vector<int> order(n);
    for (int i = 0; i < n; i++) order[i] = i;
    auto left = [&](int i) { return std::min(from(i).x, v[i].x); };
    auto right = [&](int i) { return std::max(from(i).x, v[i].x); };
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return left(a) < left(b) || (left(a) == left(b) && a < b);
    });
    for (int oi = 0; oi < n; oi++) {
        const int i = order[oi];
        const double reach = right(i) + NET_POINT_TOLERANCE;
        for (int oj = oi + 1; oj < n && left(order[oj]) <= reach; oj++) {
            const int j = order[oj];
            if (std::max(std::min(from(i).y, v[i].y), std::min(from(j).y, v[j].y)) >
                std::min(std::max(from(i).y, v[i].y), std::max(from(j).y, v[j].y)) +
                    NET_POINT_TOLERANCE)
                continue;
            bool meet;
            if ((i + 1) % n == j || (j + 1) % n == i) {
                // Neighbours: the far end of one lying on the other folds the edge back.
                const int a = (i + 1) % n == j ? i : j, b = a == i ? j : i;  // a ends where b starts
                meet = n == 2 || segment_distance(from(a), v[a], v[b].x, v[b].y) < NET_POINT_TOLERANCE ||
                       segment_distance(from(b), v[b], from(a).x, from(a).y) < NET_POINT_TOLERANCE;
            } else {
                meet = segments_meet(from(i), v[i], from(j), v[j]);
            }
            if (meet) {
                *first = v[i].line;
                *second = v[j].line;
                if ((*second)->id < (*first)->id) std::swap(*first, *second);
                return true;
            }
        }
    }
    return false;
}

// Nodes inside an area by its size field: the area of every sample of a grid of 4 x 4 samples per
// matrix cell that lies inside the outer edge and outside the holes, over the area (sqrt(3)/2) h^2
// that one node of an equilateral net of the local size h takes. Stops above limit.
double area_node_estimate(const AREA *area, double limit)
{
    const DMATRIX *m = area->dmat;
    const int sub = 4;
    const int cols = (m->nx - 1) * sub, rows = (m->ny - 1) * sub;
    const double sx = m->dx / sub, sy = m->dy / sub;
    if (cols <= 0 || rows <= 0 || !(sx > 0.0) || !(sy > 0.0)) return 0.0;
    std::vector<const EDGE *> edges = {area->outer};
    for (int h = 0; h < area->hole_count; h++) edges.push_back(&area->holes[h]);
    double nodes = 0.0;
    std::vector<double> crossings;
    for (int r = 0; r < rows; r++) {
        const double y = m->y0 + (r + 0.5) * sy;
        // Where the row crosses the edges; between the first and second crossing, the third and
        // fourth and so on it lies inside the area.
        crossings.clear();
        for (const EDGE *e : edges) {
            for (int i = 0; i < e->poly_count; i++) {
                const int j = (i + 1) % e->poly_count;
                const double y1 = e->ypoly[i], y2 = e->ypoly[j];
                if ((y1 <= y) == (y2 <= y)) continue;
                crossings.push_back(e->xpoly[i] + (y - y1) * (e->xpoly[j] - e->xpoly[i]) / (y2 - y1));
            }
        }
        std::sort(crossings.begin(), crossings.end());
        size_t passed = 0;
        for (int c = 0; c < cols; c++) {
            const double x = m->x0 + (c + 0.5) * sx;
            while (passed < crossings.size() && crossings[passed] < x) passed++;
            if (passed % 2 == 0) continue;
            const double h = DMat_Value(m, x, y);
            if (!(h > 0.0) || !std::isfinite(h)) return limit + 1.0;
            nodes += sx * sy / (0.8660254037844386 * h * h);
            if (!(nodes <= limit)) return limit + 1.0;
        }
    }
    return nodes;
}

}  // namespace

void Check_Net_Coordinates()
{
    // The points and lines that the areas use, checked in file order.
    std::vector<char> point_used(NG.point_count, 0), line_used(NG.line_count, 0);
    for (int a = 0; a < NG.area_count; a++) {
        const AREA *area = &NG.areas[a];
        for (const AREA_LINE &al : Area_Lines(area)) {
            line_used[al.line - NG.lines] = 1;
            point_used[al.line->start - NG.points] = 1;
            point_used[al.line->end - NG.points] = 1;
        }
        for (int i = 0; i < area->inner_point_count; i++) point_used[area->in_point[i] - NG.points] = 1;
    }
    for (int i = 0; i < NG.point_count; i++) {
        const POINT *p = &NG.points[i];
        if (!point_used[i] || !beyond_limit(p->x, p->y)) continue;
        printf("%sPunkt %d liegt zu weit au\xC3\x9F" "en (Koordinate \xC3\xBC" "ber %.0f).\n", TOO_LARGE,
               p->id, NET_COORDINATE_LIMIT);
        fflush(stdout);
        NG.failure = NET_TOO_LARGE;
        return;
    }
    for (int i = 0; i < NG.line_count; i++) {
        const CIRCLE *c = NG.lines[i].circle;
        if (!line_used[i] || !c) continue;
        for (int k = 0; k < c->point_count; k++) {
            if (!beyond_limit(c->x[k], c->y[k])) continue;
            printf("%sDer Bogen der Linie %d reicht zu weit hinaus (Koordinate \xC3\xBC"
                   "ber %.0f).\n",
                   TOO_LARGE, NG.lines[i].id, NET_COORDINATE_LIMIT);
            fflush(stdout);
            NG.failure = NET_TOO_LARGE;
            return;
        }
    }
}

void Check_Net_Outlines()
{
    for (int a = 0; a < NG.area_count; a++) {
        AREA *area = &NG.areas[a];
        for (int h = -1; h < area->hole_count; h++) {
            EDGE *edge = h < 0 ? area->outer : &area->holes[h];
            if (!edge->closed) continue;  // an open edge fails its attempts as before
            Make_Edge_Polygon(edge);
            const LINE *first, *second;
            if (!crossing_lines(edge_vertices(edge), &first, &second)) continue;
            if (h < 0)
                printf("Kein Netz: Die Linien %d und %d des Au\xC3\x9F" "enrandes von Fl\xC3\xA4"
                       "che %d kreuzen oder ber\xC3\xBChren sich.\n",
                       first->id, second->id, area->id);
            else
                printf("Kein Netz: Die Linien %d und %d des Lochs %d von Fl\xC3\xA4"
                       "che %d kreuzen oder ber\xC3\xBChren sich.\n",
                       first->id, second->id, h + 1, area->id);
            fflush(stdout);
            NG.failure = NET_CROSSING;
            return;
        }
    }
}

long long Estimate_Net_Nodes(long long limit)
{
    long long nodes = 0;
    for (int i = 0; i < NG.point_count; i++)
        if (NG.points[i].use_count > 0) nodes++;
    for (int i = 0; i < NG.line_count && nodes <= limit; i++) {
        const LINE *l = &NG.lines[i];
        if (l->use_count == 0) continue;
        double end;
        nodes += Count_Line_FixNodes(l, limit - nodes + 2, &end) - 2;
    }
    for (int i = 0; i < NG.area_count && nodes <= limit; i++)
        nodes += (long long)area_node_estimate(&NG.areas[i], (double)(limit - nodes));
    return nodes > limit ? limit + 1 : nodes;
}

static void refuse_size(long long budget)
{
    printf("%smehr als %lld Knoten.\n", TOO_LARGE, budget);
    fflush(stdout);
    NG.failure = NET_TOO_LARGE;
}

void Set_Net_Node_Budget()
{
    const long long estimate = Estimate_Net_Nodes(NET_NODE_LIMIT);
    if (estimate > NET_NODE_LIMIT) {
        printf("%smehr als %lld Knoten; es lie\xC3\x9F" "e sich nicht in angemessener Zeit erzeugen. "
               "Gr\xC3\xB6\xC3\x9F" "ere Elemente w\xC3\xA4hlen (MAXELE, CLUSTER).\n",
               TOO_LARGE, NET_NODE_LIMIT);
        fflush(stdout);
        NG.failure = NET_TOO_LARGE;
        return;
    }
    NG.node_budget = std::min(NET_NODE_BUDGET, 4 * estimate + 1000);
}

void Check_Net_Size()
{
    const long long budget = NG.node_budget > 0 ? NG.node_budget : NET_NODE_BUDGET;
    if (NG.node_count > budget) refuse_size(budget);
}

}  // namespace netgen
