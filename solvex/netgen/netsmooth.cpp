// Net check and smoothing of one area.
//
// Check_Net verifies that every free node of the area (a node without point or line owner) is
// surrounded by a closed fan of triangles; an open fan fails the attempt. Smooth_Net improves the
// net topologically (edge swaps by node valence, removal of nodes with three triangles, splitting
// of nodes with eight) and geometrically (area-weighted relaxation and equilateral smoothing,
// three passes each). Only free nodes are moved, removed or split.
//
// The nodes of an area are the node-list run from its first node while the node's area is the
// area; its elements likewise from its first element.
#include "solvex/netgen/netmodel.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace netgen {

static bool is_free(const NODE *n)
{
    return n && !n->point && !n->line;
}

void Corners_Seen_From(const ELEMENT *e, const NODE *x, NODE **a, NODE **b)
{
    for (int i = 0; i < 3; i++) {
        if (e->node[i] == x) {
            *a = e->node[(i + 1) % 3];
            *b = e->node[(i + 2) % 3];
            return;
        }
    }
    *a = *b = nullptr;
}

int Closed_Fan(const NODE *n)
{
    for (int i = 0; i < n->patch_count; i++) {
        NODE *a, *b;
        Corners_Seen_From(n->patch[i], n, &a, &b);
        bool found = false;
        for (int j = 0; j < n->patch_count && !found; j++) {
            NODE *a2, *b2;
            Corners_Seen_From(n->patch[j], n, &a2, &b2);
            found = b2 == a;
        }
        if (!found) return 0;
    }
    return 1;
}

// The fan walk of the net check: closed when the walk from the first element returns to its
// start after visiting every element.
static bool fan_closed(const NODE *n)
{
    const int valence = n->patch_count;
    if (valence == 0) return false;
    std::vector<char> used(valence, 0);
    NODE *first, *cur;
    Corners_Seen_From(n->patch[0], n, &first, &cur);
    used[0] = 1;
    int visited = 1;
    for (int t = 1; t < valence; t++) {
        if (cur == first) break;
        int k = -1;
        for (int j = 1; j < valence; j++) {
            if (used[j]) continue;
            NODE *a, *b;
            Corners_Seen_From(n->patch[j], n, &a, &b);
            if (a == cur) {
                k = j;
                cur = b;
                break;
            }
        }
        if (k < 0) break;
        used[k] = 1;
        visited++;
    }
    return cur == first && visited == valence;
}

void Check_Net(AREA *area)
{
    int errors = 0;
    for (NODE *n = area->first_node; n && n->area == area; n = n->next) {
        if (!is_free(n) || n->patch_count >= 100) continue;
        if (!fan_closed(n)) errors++;
    }
    if (errors) NG.failure = NET_OPEN_FAN;
}

// ---- topological improvement ----

static void set_element(ELEMENT *e, NODE *a, NODE *b, NODE *c)
{
    e->node[0] = a;
    e->node[1] = b;
    e->node[2] = c;
}

// Twice the signed area of the triangle p, q, r (positive when counter-clockwise).
static double orient(const NODE *p, const NODE *q, const NODE *r)
{
    return (q->x - p->x) * (r->y - p->y) - (r->x - p->x) * (q->y - p->y);
}

// The corner of e opposite the directed edge from->to when e holds that edge in its cyclic order.
static NODE *opposite_of_edge(const ELEMENT *e, const NODE *from, const NODE *to)
{
    for (int i = 0; i < 3; i++)
        if (e->node[i] == from && e->node[(i + 1) % 3] == to) return e->node[(i + 2) % 3];
    return nullptr;
}

int Smooth_Net_by_Node_Connectivity(AREA *area)
{
    int swaps = 0;
    for (ELEMENT *E = area->first_element; E && E->area == area; E = E->next) {
        for (int k = 0; k < 3; k++) {
            NODE *c = E->node[k], *b = E->node[(k + 1) % 3], *e = E->node[(k + 2) % 3];
            if (!is_free(c) || !is_free(b) || !is_free(e)) continue;
            ELEMENT *F = nullptr;
            NODE *f = nullptr;
            for (int i = 0; i < c->patch_count; i++) {
                ELEMENT *cand = c->patch[i];
                if (cand == E) continue;
                if (NODE *o = opposite_of_edge(cand, b, c)) {
                    F = cand;
                    f = o;
                    break;
                }
            }
            if (!F || !is_free(f)) continue;
            const int vc = c->patch_count, vb = b->patch_count;
            const int ve = e->patch_count, vf = f->patch_count;
            bool swap = vc >= 9 || vb >= 9;
            if (!swap)
                swap = std::abs(vc - 6) >= std::abs(vc - 7) && std::abs(vb - 6) >= std::abs(vb - 7) &&
                       std::abs(ve - 6) >= std::abs(ve - 5) && std::abs(vf - 6) >= std::abs(vf - 5);
            if (!swap) continue;
            // Only a convex quadrilateral may be swapped: both new triangles must keep a
            // positive area, or the net would fold over.
            if (!(orient(f, e, c) > 0.0 && orient(e, f, b) > 0.0)) continue;
            set_element(E, f, e, c);
            set_element(F, e, f, b);
            Add_Element_to_NodePatch(e, F);
            Add_Element_to_NodePatch(f, E);
            Erase_Element_from_NodePatch(c, F);
            Erase_Element_from_NodePatch(b, E);
            swaps++;
            break;
        }
    }
    return swaps;
}

static void renumber_nodes()
{
    int number = 0;
    for (NODE *n = NG.node_head; n; n = n->next) n->number = ++number;
    NG.next_node_number = NG.node_count + 1;
}

int Smooth_Net_by_Improve_3Patches(AREA *area)
{
    int removed = 0;
    for (NODE *X = area->first_node; X && X->area == area;) {
        NODE *following = X->next;
        if (is_free(X) && X->patch_count == 3 && X != area->first_node &&
            X->patch[0] != area->first_element && X->patch[1] != area->first_element &&
            X->patch[2] != area->first_element) {
            ELEMENT *E0 = X->patch[0], *E1 = X->patch[1], *E2 = X->patch[2];
            NODE *a, *b;
            Corners_Seen_From(E0, X, &a, &b);
            NODE *c = nullptr;
            for (int i = 0; i < 3; i++) {
                NODE *n = E1->node[i];
                if (n != X && n != a && n != b) c = n;
            }
            if (a && b && c) {
                Erase_Element_from_NodePatch(a, E0);
                Erase_Element_from_NodePatch(b, E0);
                for (ELEMENT *E : {E1, E2}) {
                    for (int i = 0; i < 3; i++)
                        if (E->node[i] != X) Erase_Element_from_NodePatch(E->node[i], E);
                    Unlink_Element(E);
                }
                set_element(E0, a, b, c);
                Add_Element_to_NodePatch(a, E0);
                Add_Element_to_NodePatch(b, E0);
                Add_Element_to_NodePatch(c, E0);
                Unlink_Node(X);
                removed++;
            }
        }
        X = following;
    }
    renumber_nodes();
    return removed;
}

int Smooth_Net_by_Improve_8Patches(AREA *area)
{
    int split = 0;
    for (NODE *X = area->first_node; X && X->area == area; X = X->next) {
        if (!is_free(X) || X->patch_count != 8) continue;
        // The ring of neighbours, counter-clockwise around X.
        NODE *r[8];
        Corners_Seen_From(X->patch[0], X, &r[0], &r[1]);
        bool ok = r[0] && r[1];
        for (int k = 1; k <= 6 && ok; k++) {
            r[k + 1] = nullptr;
            for (int i = 0; i < 8; i++) {
                NODE *a, *b;
                Corners_Seen_From(X->patch[i], X, &a, &b);
                if (a == r[k]) {
                    r[k + 1] = b;
                    break;
                }
            }
            ok = r[k + 1] != nullptr;
        }
        if (!ok) continue;

        int s[4], m[4];
        for (int k = 0; k < 4; k++) {
            const int v1 = r[k]->patch_count, v2 = r[k + 4]->patch_count;
            s[k] = v1 + v2;
            m[k] = v1 > v2 ? v1 : v2;
        }
        int c = (s[1] < s[0] && m[1] < 7) ? 1 : 0;
        int chosen;
        if (m[2] < 7 && s[2] < s[c]) chosen = (m[3] < 7 && s[3] < s[2]) ? 3 : 2;
        else if (m[3] < 7 && s[3] < s[c]) chosen = 3;
        else if (m[c] > 6) continue;
        else chosen = c;
        NODE *q[8];
        for (int k = 0; k < 8; k++) q[k] = r[(k + chosen) % 8];

        ELEMENT *E[8];
        bool found_all = true;
        for (int k = 0; k < 8; k++) {
            E[k] = nullptr;
            for (int i = 0; i < X->patch_count; i++) {
                NODE *a, *b;
                Corners_Seen_From(X->patch[i], X, &a, &b);
                if (a == q[k]) {
                    E[k] = X->patch[i];
                    break;
                }
            }
            found_all = found_all && E[k];
        }
        if (!found_all) continue;

        NODE *Y = New_Node();
        Y->number = NG.next_node_number++;
        Y->x = X->x;
        Y->y = X->y;
        Y->area = area;
        ELEMENT *F1 = New_Element();
        F1->number = NG.next_element_number++;
        F1->area = area;
        set_element(F1, q[0], X, Y);
        ELEMENT *F2 = New_Element();
        F2->number = NG.next_element_number++;
        F2->area = area;
        set_element(F2, q[4], Y, X);
        for (int k = 4; k < 8; k++) Erase_Element_from_NodePatch(X, E[k]);
        Add_Element_to_NodePatch(X, F1);
        Add_Element_to_NodePatch(X, F2);
        Add_Element_to_NodePatch(Y, F1);
        Add_Element_to_NodePatch(Y, F2);
        for (int k = 4; k < 8; k++) Add_Element_to_NodePatch(Y, E[k]);
        Add_Element_to_NodePatch(q[0], F1);
        Add_Element_to_NodePatch(q[4], F2);
        for (int k = 4; k < 8; k++)
            for (int i = 0; i < 3; i++)
                if (E[k]->node[i] == X) E[k]->node[i] = Y;
        split++;
    }
    return split;
}

// ---- geometric smoothing ----

static double signed_area(const ELEMENT *e)
{
    const double x1 = e->node[0]->x, y1 = e->node[0]->y;
    const double x2 = e->node[1]->x, y2 = e->node[1]->y;
    const double x3 = e->node[2]->x, y3 = e->node[2]->y;
    return ((x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1)) / 2.0;
}

// The value rounded to single precision. Written through a volatile float: GCC 12's SLP
// vectorizer drops the rounding of a pair (double)(float)x, (double)(float)y as a no-op.
static double float_round(double v)
{
    volatile float f = (float)v;
    return f;
}

// |area| over the sum of the squared edge lengths; a folded (clockwise) triangle counts with a
// negative quality, so that a move that folds a triangle is never taken for an improvement.
static double relax_quality(const ELEMENT *e)
{
    double sq = 0.0;
    for (int i = 0; i < 3; i++) {
        const NODE *p = e->node[i], *q = e->node[(i + 1) % 3];
        sq += (q->x - p->x) * (q->x - p->x) + (q->y - p->y) * (q->y - p->y);
    }
    const double a = signed_area(e);
    if (!(sq > 0.0)) return 0.0;
    return a < 0.0 ? a / sq : std::fabs(a) / sq;
}

void Relax_Nodes(AREA *area)
{
    for (NODE *n = area->first_node; n && n->area == area; n = n->next) {
        // A node without triangles has no centroid to move to: it stays where it is.
        if (!is_free(n) || n->patch_count == 0) continue;
        double qmin = 1.0;
        for (int i = 0; i < n->patch_count; i++) {
            const double q = relax_quality(n->patch[i]);
            if (q < qmin) qmin = q;
        }
        float sa = 0.0f, sx = 0.0f, sy = 0.0f;
        for (int i = 0; i < n->patch_count; i++) {
            const ELEMENT *e = n->patch[i];
            const float x1 = (float)e->node[0]->x, y1 = (float)e->node[0]->y;
            const float x2 = (float)e->node[1]->x, y2 = (float)e->node[1]->y;
            const float x3 = (float)e->node[2]->x, y3 = (float)e->node[2]->y;
            const float a = std::fabs(((x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1)) / 2.0f);
            sx += a * (x1 + x2 + x3) / 3.0f;
            sy += a * (y1 + y2 + y3) / 3.0f;
            sa += a;
        }
        if (!(sa > 0.0f)) continue;
        const double oldx = n->x, oldy = n->y;
        n->x = sx / sa;
        n->y = sy / sa;
        for (int i = 0; i < n->patch_count; i++) {
            if (relax_quality(n->patch[i]) < qmin) {
                n->x = float_round(oldx);
                n->y = float_round(oldy);
                break;
            }
        }
    }
}

static void unit_times(float r, float x, float y, float *ox, float *oy)
{
    const float len = std::sqrt(x * x + y * y);
    if (len > 0.0f) {
        *ox = r * (x / len);
        *oy = r * (y / len);
    } else {
        *ox = 0.0f;
        *oy = 0.0f;
    }
}

void Equilateral_Smoothing(AREA *area)
{
    for (NODE *n = area->first_node; n && n->area == area; n = n->next) n->move_x = n->move_y = 0.0;
    for (ELEMENT *e = area->first_element; e && e->area == area; e = e->next) {
        float px[3], py[3];
        for (int i = 0; i < 3; i++) {
            px[i] = (float)e->node[i]->x;
            py[i] = (float)e->node[i]->y;
        }
        const float gx = (px[0] + px[1] + px[2]) / 3.0f;
        const float gy = (py[0] + py[1] + py[2]) / 3.0f;
        const float a = std::fabs(((px[1] - px[0]) * (py[2] - py[0]) - (px[2] - px[0]) * (py[1] - py[0])) / 2.0f);
        const float R = std::sqrt(a * 0.57735f) * 1.1547f;
        float wx[3], wy[3];
        for (int i = 0; i < 3; i++) unit_times(R, px[i] - gx, py[i] - gy, &wx[i], &wy[i]);
        float u12x, u12y, u13x, u13y, u23x, u23y;
        unit_times(R, wx[0] + wx[1], wy[0] + wy[1], &u12x, &u12y);
        unit_times(R, wx[0] + wx[2], wy[0] + wy[2], &u13x, &u13y);
        unit_times(R, wx[1] + wx[2], wy[1] + wy[2], &u23x, &u23y);
        float tx[3], ty[3];
        unit_times(R, u12x + u13x, u12y + u13y, &tx[0], &ty[0]);
        unit_times(R, u12x + u23x, u12y + u23y, &tx[1], &ty[1]);
        unit_times(R, u13x + u23x, u13y + u23y, &tx[2], &ty[2]);
        for (int i = 0; i < 3; i++) {
            e->node[i]->move_x += (gx + tx[i]) - px[i];
            e->node[i]->move_y += (gy + ty[i]) - py[i];
        }
    }
    std::vector<char> was_positive;
    for (NODE *n = area->first_node; n && n->area == area; n = n->next) {
        if (!is_free(n) || n->patch_count == 0) continue;
        // A move that folds one of the node's triangles is not made.
        was_positive.assign(n->patch_count, 0);
        for (int i = 0; i < n->patch_count; i++) was_positive[i] = signed_area(n->patch[i]) > 0.0;
        const double oldx = n->x, oldy = n->y;
        n->x += n->move_x / n->patch_count;
        n->y += n->move_y / n->patch_count;
        for (int i = 0; i < n->patch_count; i++) {
            if (was_positive[i] && !(signed_area(n->patch[i]) > 0.0)) {
                n->x = oldx;
                n->y = oldy;
                break;
            }
        }
    }
}

void Smooth_Net(AREA *area)
{
    Smooth_Net_by_Node_Connectivity(area);
    Smooth_Net_by_Improve_3Patches(area);
    Smooth_Net_by_Improve_8Patches(area);
    for (int i = 0; i < 3; i++) Relax_Nodes(area);
    for (int i = 0; i < 3; i++) Equilateral_Smoothing(area);
}

}  // namespace netgen
