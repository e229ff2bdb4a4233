// Strain-limit hull of a mask: convex chains of the lower and upper strain limits over the
// fibres, their diagonal, and the admissible-boundary plane for a parameter t from 0 to 33.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "kvtlib/kvtmem.h"
#include "orvoextr/querschnitt/xmlimit.h"
#include "orvoextr/querschnitt/xmstrain.h"

// Builds, for the current axis angle, the chains that bound the admissible strain lines, and picks
// a limit strain from them. Convex_Hull collects one point per fibre with its strain limits,
// reduces the points to chains, stores segment slopes and finds the diagonal between both chains.
// Get_Masque_Limit_Strain turns t into a slope and looks up the vertex that a line of this slope
// touches. The hull is kept in the mask and reused while its valid flag is set and the angle
// matches.
static const double no_limit = XMASQUE_NO_LIMIT;

// One block: the record, then the two point arrays and the two slope arrays.
static XMasque_Hull *alloc_hull(int capacity) {
    size_t pts = (size_t)capacity * sizeof(XMasque_Hull_Point);
    // One slope more than points, because each chain has a sentinel before its first and after its
    // last segment. As everything lies in one block, a single KVTFree releases it.
    size_t slopes = (size_t)(capacity + 1) * sizeof(double);
    char *b = static_cast<char *>(
        KVTCalloc(__FILE__, __LINE__, "null", 1, sizeof(XMasque_Hull) + 2 * pts + 2 * slopes));
    if (!b) return nullptr;
    XMasque_Hull *h = reinterpret_cast<XMasque_Hull *>(b);
    char *p = b + sizeof(XMasque_Hull);
    h->low = reinterpret_cast<XMasque_Hull_Point *>(p);
    h->up = reinterpret_cast<XMasque_Hull_Point *>(p + pts);
    h->low_slope = reinterpret_cast<double *>(p + 2 * pts);
    h->up_slope = reinterpret_cast<double *>(p + 2 * pts + slopes);
    h->capacity = capacity;
    return h;
}

namespace {

// Working state of the collection. Convex_Hull sets group, kind, pre, the limits and first anew
// for each group, while the extents and maxima run over all groups.
struct Collect {
    XMasque_Hull *h;
    double xmin = no_limit, xmax = -no_limit; // extent of the compression-kind lower points
    double max_u = -no_limit, max_d = -no_limit;
    bool seen = false;
    XMasque_Group *group = nullptr;
    int kind = 0;
    XMasque_Strain_Vector pre = {0, 0, 0, 0};
    double lower = 0.0, upper = 0.0;
    int first = 0;

    bool add(XMasque_Node *n) {
        if (!n || h->n_low >= h->capacity) return false;
        // Duplicates are looked up only from first on, so a node shared by edges of one group
        // enters once, but a node shared by two groups enters with the limits of both.
        for (int i = first; i < h->n_low; i++)
            if (h->low[i].node == n) return true;
        // The pre-strain at the fibre uses up part of the limit, so it is subtracted: a lower
        // limit of −0.0035 with a pre-strain of 0.002 gives −0.0055.
        double p = pre.eps0 + pre.ky * n->yr + pre.kz * n->zr;
        h->low[h->n_low++] = {n->yr, lower - p, n, group};
        if (kind == 2) {
            if (h->n_up >= h->capacity) return false;
            h->up[h->n_up++] = {n->yr, upper - p, n, group};
        } else {
            xmin = std::min(xmin, n->yr);
            xmax = std::max(xmax, n->yr);
        }
        return true;
    }
};

bool by_x_then_y(const XMasque_Hull_Point &a, const XMasque_Hull_Point &b) {
    return a.x < b.x || (a.x == b.x && a.y < b.y);
}

// Positive when the path o, a, b turns left, negative when it turns right, zero when the three
// points are collinear.
double cross(const XMasque_Hull_Point &o, const XMasque_Hull_Point &a, const XMasque_Hull_Point &b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Sorts the points and reduces them in place to the upper (upper = true) or lower convex chain;
// returns the number of vertices.
int make_chain(XMasque_Hull_Point *pts, int n, bool upper) {
    std::sort(pts, pts + n, by_x_then_y);
    int start = 0;
    if (upper) // of the points with the least x only the highest starts the chain
        while (start + 1 < n && pts[start + 1].x == pts[0].x) start++;
    int m = 0;
    for (int i = start; i < n; i++) {
        while (m >= 2) {
            double c = cross(pts[m - 2], pts[m - 1], pts[i]);
            // Drops the middle point when it lies on or behind the line between its neighbours.
            // For the upper chain (0,0), (1,−1), (2,0) gives 2 and drops the middle one; (0,0),
            // (1,1), (2,0) gives −2 and keeps it.
            if (upper ? c >= 0.0 : c <= 0.0)
                m--;
            else
                break;
        }
        pts[m++] = pts[i];
    }
    return m;
}

// Needs a.x ≠ b.x; the diagonal search checks this before calling.
double line_at(const XMasque_Hull_Point &a, const XMasque_Hull_Point &b, double x) {
    return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

} // namespace

int Convex_Hull(XMasque *mask) {
    if (!mask) return 0;
    Prepare_Masque(mask, 0);
    // Cleared first, so that a failure further down leaves the hull marked as out of date.
    mask->flags &= ~(uint32_t)XMASQUE_HULL_VALID;
    int capacity = 1;
    for (int i = 0; i < Get_Masque_Node_Count(mask); i++) {
        const XMasque_Node *n = Get_Masque_Node(mask, i);
        // The reference counts bound the number of points, and the extra 1 is room for the pivot:
        // three nodes with two references each give 7.
        if (n) capacity += n->hdr.refs;
    }
    XMasque_Hull *h = static_cast<XMasque_Hull *>(mask->hull);
    if (!h || h->capacity < capacity) {
        if (h) KVTFree(__FILE__, __LINE__, "null", h);
        mask->hull = h = alloc_hull(capacity);
        if (!h) return 0;
    }
    h->angle = mask->axis.angle;
    h->n_low = h->n_up = 0;
    // An index of −1 means that no such vertex exists; Get_Masque_Limit_Strain tests for it.
    h->i_low_top = h->i_low_diag = h->i_up_diag = h->i_up_top = -1;
    h->k_start = h->k_diag = h->k_end = 0.0;
    Collect c;
    c.h = h;

    for (int gi = 0; gi < Get_Masque_Group_Count(mask); gi++) {
        XMasque_Group *g = Get_Masque_Group(mask, gi);
        if (!g || !g->line) continue;
        c.group = g;
        c.pre = {0, 0, 0, 0};
        if (mask->flags & XMASQUE_HULL_PRESTRAIN) {
            XMasque_Strain pre = g->line->law.prestrain;
            // The nodes are given in turned axes, so the direction of the pre-strain is taken
            // relative to the hull's angle.
            pre.phi -= h->angle;
            Strain_To_Cartesian(&pre, &c.pre);
        }
        double lo, hi;
        c.kind = Get_Masque_Line_Limits(g->line, &lo, &hi);
        c.lower = lo;
        c.upper = hi;
        if (c.kind == 1) {
            double epsD = g->line->params.epsD;
            if (lo < epsD) {
                c.seen = true;
                c.max_d = std::max(c.max_d, epsD);
            }
            c.max_u = std::max(c.max_u, lo);
        }
        c.first = h->n_low;
        bool ok = true;
        int n = Get_PtrArr_Count(g->items);
        for (int i = 0; i < n; i++) {
            if (g->gtype == XMASQUE_AREA) {
                XMasque_Edge *e = Get_Masque_Area_Edge(g, i);
                ok = ok && e && c.add(e->anf) && c.add(e->end);
            } else if (g->gtype == XMASQUE_LINES) {
                XMasque_Strip *s = Get_Masque_Strip(g, i);
                ok = ok && s && s->edge && c.add(s->edge->anf) && c.add(s->edge->end);
            } else if (g->gtype == XMASQUE_POINTS) {
                XMasque_Point *p = Get_Masque_Group_Point(g, i);
                ok = ok && p && c.add(p->node);
            }
        }
        if (!ok) return 0;
    }
    if (Get_Masque_Group_Count(mask) == 0) {
        mask->flags |= XMASQUE_HULL_VALID;
        return 1;
    }

    // pivot: the point of the compression-kind material where the plateau strain governs
    double U = c.max_u, D = c.max_d;
    if (c.seen && c.xmin <= c.xmax && D > U && U < 0.0 && h->n_low < h->capacity) {
        // A line with strain U at xmin and 0 at xmax takes the value D at this fraction of the
        // width. U = −3.5 and D = −2 give 0.4286, so for a width of 0.7 the pivot lies 0.3 from
        // xmin. U < 0 also rules out a division by zero. The point carries no node and no group.
        double r = (U - D) / U;
        h->low[h->n_low++] = {c.xmin + (c.xmax - c.xmin) * r, D, nullptr, nullptr};
    }

    // A strain line must stay above every lower point, so only their upper chain matters; for the
    // upper limits it is the lower chain.
    h->n_low = make_chain(h->low, h->n_low, true);
    h->low_slope[0] = no_limit;
    for (int k = 1; k < h->n_low; k++) {
        double dx = h->low[k].x - h->low[k - 1].x;
        // Entry k is the slope of the segment ending at vertex k. Along this chain the slopes
        // fall, which the vertex search depends on.
        h->low_slope[k] = dx > 0.0 ? (h->low[k].y - h->low[k - 1].y) / dx : h->low_slope[k - 1];
    }
    h->low_slope[h->n_low] = -no_limit;
    for (int k = 0; k < h->n_low; k++)
        if (h->i_low_top < 0 || h->low[k].y > h->low[h->i_low_top].y) h->i_low_top = k;

    h->n_up = make_chain(h->up, h->n_up, false);
    h->up_slope[0] = -no_limit;
    h->up_slope[h->n_up] = no_limit;
    // Runs backwards because a vertical segment takes over the slope of its right neighbour, which
    // must be set already.
    for (int k = h->n_up - 1; k >= 1; k--) {
        double dx = h->up[k].x - h->up[k - 1].x;
        h->up_slope[k] = dx > 0.0 ? (h->up[k].y - h->up[k - 1].y) / dx : h->up_slope[k + 1];
    }
    for (int k = 0; k < h->n_up; k++)
        if (h->i_up_top < 0 || h->up[k].y >= h->up[h->i_up_top].y) h->i_up_top = k;

    // With one chain empty there is no diagonal. The hull is still valid, with k_diag 0 and the
    // diagonal indices at −1.
    if (h->n_up == 0 || h->n_low == 0) {
        mask->flags |= XMASQUE_HULL_VALID;
        return 1;
    }
    if (h->low[h->i_low_top].y > h->up[h->i_up_top].y) printf("Convex_Hull: Druck > Zug !!!\n");

    // diagonal: advance the lower vertex while a lower vertex lies above the candidate line, the
    // upper vertex (from the last one backwards) while an upper vertex lies below it
    int i = 0, j = h->n_up - 1;
    bool found = false;
    // Each pass moves one index by one step, i upwards or j downwards, so the bound is never the
    // limiting factor: 3 lower and 2 upper vertices allow at most 3 moves.
    for (int guard = 0; guard <= h->n_low + h->n_up; guard++) {
        const XMasque_Hull_Point &a = h->low[i], &b = h->up[j];
        bool low_above = false, up_below = false;
        if (b.x != a.x) {
            // The tolerance grows with the strains, so that rounding does not make the two end
            // points violate their own line.
            double tol = 1e-12 * (fabs(a.y) + fabs(b.y) + 1.0);
            for (int k = 0; k < h->n_low && !low_above; k++)
                low_above = h->low[k].y > line_at(a, b, h->low[k].x) + tol;
            for (int k = 0; k < h->n_up && !up_below; k++)
                up_below = h->up[k].y < line_at(a, b, h->up[k].x) - tol;
        } else {
            // A vertical candidate has no slope to test, so it counts as violating both chains and
            // the search moves on.
            low_above = up_below = true;
        }
        if (!low_above && !up_below) {
            found = true;
            break;
        }
        bool moved = false;
        if (low_above && i + 1 < h->n_low) {
            i++;
            moved = true;
        } else if (up_below && j > 0) {
            j--;
            moved = true;
        } else if (i + 1 < h->n_low) {
            i++;
            moved = true;
        } else if (j > 0) {
            j--;
            moved = true;
        }
        if (!moved) break;
    }
    // A missing diagonal is reported but is no failure: the indices are adjusted against the top
    // vertices and the hull still becomes valid.
    if (!found) {
        printf("Convex_Hull: Keine Diagonale gefunden !!!\n");
        j = std::max(j, h->i_up_top);
        i = std::min(i, h->i_low_top);
    }
    h->i_low_diag = i;
    h->i_up_diag = j;
    double dx = h->up[j].x - h->low[i].x;
    h->k_diag = dx != 0.0 ? (h->up[j].y - h->low[i].y) / dx : 1.0;
    mask->flags |= XMASQUE_HULL_VALID;
    return 1;
}

// Sees only the flag, the block and the exact angle. A change of nodes, laws or limits is not
// noticed here unless the flag has been cleared.
static bool hull_current(const XMasque *mask) {
    const XMasque_Hull *h = static_cast<const XMasque_Hull *>(mask->hull);
    return (mask->flags & XMASQUE_HULL_VALID) && h && h->angle == mask->axis.angle;
}

int Update_Masque_Hull(XMasque *mask) {
    if (!mask) return 0;
    if (hull_current(mask)) return 1;
    return Convex_Hull(mask);
}

// input holds a turn relative to the mask's axis and the parameter t. When no hull can be built,
// out stays untouched; the axis is restored in either case.
int Get_Masque_Limit_Strain(XMasque *mask, const double *input, XMasque_Strain *out) {
    if (!mask || !input || !out) return 0;
    double dphi = input[0], t = input[1];
    XMasque_Axis saved = mask->axis;
    if (dphi != 0.0) Set_Masque_Axis(mask, saved.y0, saved.z0, saved.angle + dphi, 0);
    Prepare_Masque(mask, 0);
    int ok = hull_current(mask) || Convex_Hull(mask);
    const XMasque_Hull *h = static_cast<const XMasque_Hull *>(mask->hull);
    if (ok && h) {
        double k, x = 0.0, y = 0.0;
        bool have = false;
        if (t <= 16.0) {
            // 0.0625 is 1/16, so t from 0 to 16 runs linearly from k_start to k_diag: with k_diag
            // = 40, t = 4 gives 10. Negative t counts as 0.
            k = h->k_start + std::max(t, 0.0) * 0.0625 * (h->k_diag - h->k_start);
            // without upper limits there is no diagonal: the whole lower chain up to its top
            int i = h->i_low_diag >= 0 ? h->i_low_diag : (h->n_low > 0 ? 0 : -1);
            int j = h->i_low_top, v = -1;
            // Narrows the range from both ends until the slope k lies between the segments before
            // and after a vertex. With segment slopes 30 and 10 and k = 20 both ends move inwards
            // and meet at the middle vertex.
            while (i >= 0 && j >= i) {
                if (i == j) v = i;
                else if (k <= h->low_slope[j]) v = j;
                else if (k >= h->low_slope[i + 1]) v = i;
                else if (i + 1 < j) {
                    i++;
                    j--;
                    continue;
                } else v = i;
                break;
            }
            if (v >= 0) x = h->low[v].x, y = h->low[v].y, have = true;
        } else {
            // The factor is 1/17, so t from 16 to 33 runs from k_diag to k_end: with k_diag = 40
            // and k_end = 0, t = 24.5 gives 20. Larger t is capped at 33.
            k = h->k_diag + (std::min(t, 33.0) - 16.0) * 0.058823529411764705 * (h->k_end - h->k_diag);
            int i = h->i_up_diag, j = h->i_up_top, v = -1;
            while (i >= 0 && j >= i) {
                if (i == j || k <= h->up_slope[i + 1]) v = i;
                else if (k >= h->up_slope[j]) v = j;
                else if (i + 1 < j) {
                    i++;
                    j--;
                    continue;
                } else v = j;
                break;
            }
            if (v >= 0) x = h->up[v].x, y = h->up[v].y, have = true;
        }
        out->phi = dphi;
        // Moves the line through the touched vertex back to the axis origin: y = −2 at x = 0.3
        // with k = 20 gives −8.
        out->eps0 = have ? y - k * x : 0.0;
        out->kappa = k;
        out->scale = 0.0;
    }
    if (dphi != 0.0) {
        // The hull keeps the turned angle, so the next request for the mask's own angle builds it
        // again.
        Set_Masque_Axis_Record(mask, &saved, 0);
        Prepare_Masque(mask, 0);
    }
    return ok && h ? 1 : 0;
}
