// Planquadrate grid and start polygon of one area.
//
// The Planquadrate grid is a coarse grid of cells over the area through which the advancing front
// finds nearby front nodes. The start polygon is a set of closed rings of PLYNODs along the outer
// edge, every hole and both sides of every inner line; the region to be meshed lies on the left
// of a ring's direction (ply_next). Rings that share a point are joined, rings that touch
// themselves are split where both parts enclose area.
#include "solvex/netgen/netmodel.h"

#include <vector>

namespace netgen {

static int truncate_index(double u)
{
    if (u != u) return 0;
    if (u > 1e9) return 1000000000;
    if (u < -1e9) return -1000000000;
    return (int)u;
}

void Grid_Cell(double x, double y, int *column, int *row)
{
    int c = NG.grid_dx > 0.0f ? truncate_index((x - NG.grid_x0) / NG.grid_dx + 1.0) : 1;
    int r = NG.grid_dy > 0.0f ? truncate_index((y - NG.grid_y0) / NG.grid_dy + 1.0) : 1;
    if (c > NG.grid_nx) c = NG.grid_nx;
    if (r > NG.grid_ny) r = NG.grid_ny;
    *column = c;
    *row = r;
}

void Make_Planquadrate(AREA *area)
{
    const EDGE *e = area->outer;
    const double width = e->xmax - e->xmin, height = e->ymax - e->ymin;
    const double m = DMat_Max(area->dmat);
    int nx = m > 0.0 ? truncate_index(0.7 * width / m) : 1;
    int ny = m > 0.0 ? truncate_index(0.7 * height / m) : 1;
    if (nx < 1) nx = 1;
    if (ny < 1) ny = 1;
    NG.grid_nx = nx;
    NG.grid_ny = ny;
    NG.grid_dx = (float)(width / nx);
    NG.grid_dy = (float)(height / ny);
}

void Prepare_Generation(AREA *area)
{
    NG.current_area = area;
    NG.grid_x0 = area->outer->xmin;
    NG.grid_y0 = area->outer->ymin;
    area->first_node = nullptr;
    area->first_element = nullptr;
    Make_Planquadrate(area);
}

namespace {

// The ring being built: its first and its last PLYNOD.
struct RING {
    PLYNOD *first = nullptr;
    PLYNOD *last = nullptr;
};

void append_fix_plynod(RING &ring, LINE *line, int entry, POINT *corner)
{
    const FIXNODE *f = &line->fixnode[entry];
    PLYNOD *p = New_PlyNode();
    p->node_number = f->node_number;
    Line_Point(line, f->position, &p->x, &p->y);
    Grid_Cell(p->x, p->y, &p->column, &p->row);
    p->area = NG.current_area;
    p->line = line;
    p->node = f->node;
    if (p->node) {
        p->node->x = p->x;
        p->node->y = p->y;
    }
    p->point = corner;
    if (ring.last) {
        ring.last->ply_next = p;
        p->ply_prev = ring.last;
    } else {
        ring.first = p;
    }
    ring.last = p;
}

void Line_to_PlyNodes(RING &ring, LINE *line, int swit)
{
    const int n = line->fix_count;
    if (n <= 1) return;
    if (!swit) {
        for (int k = 0; k <= n - 2; k++) append_fix_plynod(ring, line, k, k == 0 ? line->start : nullptr);
    } else {
        for (int k = n - 1; k >= 1; k--)
            append_fix_plynod(ring, line, k, k == n - 1 ? line->end : nullptr);
    }
}

PLYNOD *close_ring(RING &ring)
{
    if (!ring.first) return nullptr;
    ring.last->ply_next = ring.first;
    ring.first->ply_prev = ring.last;
    return ring.first;
}

double cross(double ax, double ay, double bx, double by)
{
    return ax * by - ay * bx;
}

void exchange_next(PLYNOD *p, PLYNOD *q)
{
    PLYNOD *pn = p->ply_next, *qn = q->ply_next;
    p->ply_next = qn;
    qn->ply_prev = p;
    q->ply_next = pn;
    pn->ply_prev = q;
}

// Doubled signed area of the loop that starts at x, walked until its node number recurs.
double loop_area(const PLYNOD *x)
{
    double sum = 0.0;
    const PLYNOD *cur = x;
    for (long guard = 0; guard < 100000000L; guard++) {
        const PLYNOD *nx = cur->ply_next;
        if (!nx) break;
        sum += cur->x * nx->y - cur->y * nx->x;
        cur = nx;
        if (cur->node_number == x->node_number) break;
    }
    return sum;
}

// True when target lies on the cycle that starts at from.
bool on_cycle(const PLYNOD *from, const PLYNOD *target)
{
    const PLYNOD *p = from;
    do {
        if (p == target) return true;
        p = p->ply_next;
    } while (p && p != from);
    return false;
}

// Enters a split-off loop into the first empty slot; without an empty slot the loop stays
// without one (its PLYNODs are still meshed by the front).
void enter_loop(std::vector<PLYNOD *> &slots, PLYNOD *loop)
{
    for (PLYNOD *&s : slots) {
        if (!s) {
            s = loop;
            return;
        }
    }
}

}  // namespace

// True when q's outgoing edge points into the open angle that the ring leaves at p.
bool Inside_PlyAngle(const PLYNOD *p, const PLYNOD *q)
{
    const PLYNOD *p2 = p->ply_next, *p3 = p->ply_prev;
    if (p2->node_number == p3->node_number) return true;
    const double ux = p3->x - p->x, uy = p3->y - p->y;
    const double vx = p2->x - p->x, vy = p2->y - p->y;
    const double wx = q->ply_next->x - p->x, wy = q->ply_next->y - p->y;
    const bool a = cross(vx, vy, wx, wy) > 0.0;
    const bool b = cross(wx, wy, ux, uy) > 0.0;
    if (cross(vx, vy, ux, uy) >= 0.0) return a && b;
    return a || b;
}

static void Join_StartPolygons(std::vector<PLYNOD *> &slots)
{
    const int S = (int)slots.size();

    // 1. Rings that share a point are joined where the other ring's edge leaves into the open
    //    angle at that point.
    for (int i = 0; i < S; i++) {
        bool again = true;
        while (again && slots[i]) {
            again = false;
            PLYNOD *p = slots[i];
            do {
                if (p->point) {
                    for (int j = i + 1; j < S && !again; j++) {
                        if (!slots[j]) continue;
                        PLYNOD *q = slots[j];
                        do {
                            if (q->point && q->node_number == p->node_number && Inside_PlyAngle(p, q)) {
                                exchange_next(p, q);
                                slots[j] = nullptr;
                                again = true;
                                break;
                            }
                            q = q->ply_next;
                        } while (q != slots[j]);
                    }
                }
                if (again) break;
                p = p->ply_next;
            } while (p != slots[i]);
        }
    }

    // 2. Spikes (the free end of an inner line) that meet another occurrence of their node.
    for (int i = 0; i < S; i++) {
        bool again = true;
        while (again && slots[i]) {
            again = false;
            PLYNOD *c = slots[i];
            do {
                if (c->point && c->ply_prev->node_number == c->ply_next->node_number) {
                    for (PLYNOD *d = c->ply_next; d != c; d = d->ply_next) {
                        if (d->node_number != c->node_number) continue;
                        const PLYNOD *f = d->ply_prev, *n = d->ply_next, *g = c->ply_prev;
                        if ((f->y - n->y) * (c->x - g->x) + (n->x - f->x) * (c->y - g->y) > 0.0)
                            continue;
                        exchange_next(c, d);
                        if (loop_area(c) > 1e-6 || loop_area(d) > 1e-6) {
                            enter_loop(slots, on_cycle(c, slots[i]) ? d : c);
                            again = true;
                            break;
                        }
                        exchange_next(c, d);
                    }
                }
                if (again) break;
                c = c->ply_next;
            } while (c != slots[i]);
        }
    }

    // 3. Rings that touch themselves are split where both loops enclose area.
    for (int i = 0; i < S; i++) {
        bool again = true;
        while (again && slots[i]) {
            again = false;
            PLYNOD *n = slots[i];
            do {
                if (n->point) {
                    PLYNOD *m = n->ply_next;
                    while (m != n && m->node_number != n->node_number) m = m->ply_next;
                    if (m != n) {
                        exchange_next(n, m);
                        if (loop_area(n) > 1e-6 && loop_area(m) > 1e-6) {
                            // The loop without the ring's start gets a slot of its own (m's
                            // loop unless the search passed the start).
                            enter_loop(slots, on_cycle(m, slots[i]) ? n : m);
                            again = true;
                            break;
                        }
                        exchange_next(n, m);
                    }
                }
                n = n->ply_next;
            } while (n != slots[i]);
        }
    }
}

void Create_StartPolygon(AREA *area)
{
    std::vector<PLYNOD *> slots(1 + area->hole_count + area->inner_line_count, nullptr);
    RING outer;
    for (int i = 0; i < area->outer->line_count; i++)
        Line_to_PlyNodes(outer, area->outer->line[i], area->outer->swit[i]);
    slots[0] = close_ring(outer);
    for (int h = 0; h < area->hole_count; h++) {
        RING ring;
        for (int i = 0; i < area->holes[h].line_count; i++)
            Line_to_PlyNodes(ring, area->holes[h].line[i], area->holes[h].swit[i]);
        slots[1 + h] = close_ring(ring);
    }
    for (int k = 0; k < area->inner_line_count; k++) {
        LINE *l = area->in_line[k];
        const int n = l->fix_count;
        if (n <= 1) continue;
        RING ring;
        for (int e = 0; e <= n - 2; e++) append_fix_plynod(ring, l, e, e == 0 ? l->start : nullptr);
        for (int e = n - 1; e >= 1; e--) append_fix_plynod(ring, l, e, e == n - 1 ? l->end : nullptr);
        slots[1 + area->hole_count + k] = close_ring(ring);
    }
    Join_StartPolygons(slots);
}

}  // namespace netgen
