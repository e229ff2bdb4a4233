// Triangulation of the section outline: per wall a start strip, an end strip and a middle strip
// between the right face (slots 1-3) and the left face (slots 8-6), each node a stress point.
#include "orvoextr/querschnitt/dwqbtri.h"

#include "orvoextr/querschnitt/dwqbintern.h"

#include "kvtlib/kvtmem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

// Builds a triangle mesh over the outlines of the saved walls and evaluates stresses at its nodes.
// Get_DWQB_OUTLINE_TRIANGULATION walks the saved rows, Wall picks the corners of one wall, Strip
// steps along it, Triangle sub-divides and Store appends. A Builder carries the current wall and
// the growing mesh through these steps, and nodes are handed on as indices because the node array
// can move. The stress coefficients are fixed when a node is made, so the range functions can run
// later with other forces on the same mesh.
static const char *const kTag = "dwqbtri";

namespace {
struct Builder {
    DWQB_OUTLINE_TRIANGULATION *tri;
    int row, line;
    DWQB_Line *wall;
    int axes_type, angle_kind, warp_type;
    double ref_y, ref_z, angle, warp_y, warp_z;
    DWQB_TRI_Options opt;
    bool failed; // a node could not be stored
};

// Corner on the right face, middle, corner on the left face (node indices, -1 missing).
struct Triple {
    int A = -1, M = -1, B = -1;
};

// Makes room for element n in steps of 20. On failure the pointer and capacity stay as they were,
// so the old array can still be released; on success the array may have moved.
template <class T> bool Grow(T **arr, int32_t *cap, int32_t n)
{
    if (n < *cap)
        return true;
    void *p = KVTRealloc(kTag, __LINE__, "triangulation", *arr, (*cap + 20) * sizeof(T));
    if (!p)
        return false;
    *arr = static_cast<T *>(p);
    *cap += 20;
    return true;
}

// New node at the point (y, z) with its stress point; -1 when it cannot be stored.
int Node_At(Builder &b, double y, double z)
{
    DWQB_OUTLINE_TRIANGULATION *t = b.tri;
    if (!Grow(&t->nodes, &t->node_capacity, t->n_nodes)) {
        b.failed = true;
        return -1;
    }
    DWQB_Stress_Point sp;
    Calc_DWQB_Stress_Point(b.line, y, z, 0, b.axes_type, b.ref_y, b.ref_z, b.angle_kind, b.angle,
                           b.warp_type, b.warp_y, b.warp_z, &sp);
    // Taken only after Grow, which may move the array. The count rises at the return, so index
    // equals position.
    DWQB_OUTLINE_TRIANGULATION_NODE &n = t->nodes[t->n_nodes];
    std::memset(&n, 0, sizeof n);
    n.index = t->n_nodes, n.row = b.row, n.line = b.line;
    n.y = y, n.z = z;
    n.omega = sp.sp_omega, n.s = sp.sp_s, n.q = sp.sp_q;
    n.cN = sp.sp_cN, n.cM1 = sp.sp_cM1, n.cM2 = sp.sp_cM2;
    n.cV1 = sp.sp_cV1, n.cV2 = sp.sp_cV2, n.cMt = sp.sp_cMt;
    n.cB = sp.sp_cB, n.cMw = sp.sp_cMw;
    return t->n_nodes++;
}

int Node_On_Segment(Builder &b, const DWQB_Outline_Segment *sg, double t)
{
    double y, z;
    Get_DWQB_Line_Point(t, sg, &y, &z);
    return Node_At(b, y, z);
}

// Takes the wall coordinates s and q that nodes carry. Needs b.wall, which Wall sets before its
// first strip.
int Node_On_Wall(Builder &b, double s, double q)
{
    double y, z;
    Get_DWQB_Arc_Point(s, q, &b.wall->arc, &y, &z);
    return Node_At(b, y, z);
}

// The reference holds only until the next Node_At, which may reallocate the array.
const DWQB_OUTLINE_TRIANGULATION_NODE &N(Builder &b, int i) { return b.tri->nodes[i]; }

bool Store(Builder &b, int n0, int n1, int n2)
{
    DWQB_OUTLINE_TRIANGULATION *t = b.tri;
    if (!Grow(&t->triangles, &t->triangle_capacity, t->n_triangles))
        return false;
    DWQB_OUTLINE_TRIANGLE &tr = t->triangles[t->n_triangles];
    tr.index = t->n_triangles, tr.row = b.row, tr.line = b.line;
    tr.node[0] = n0, tr.node[1] = n1, tr.node[2] = n2;
    ++t->n_triangles;
    return true;
}

// Stores the triangle (a, b, c), sub-divided by the options' level.
bool Triangle(Builder &b, int a, int bb, int c)
{
    // Weights of corners a and bb for each new node; c gets the rest. Node 1 of l3 has (2/3, 1/3),
    // a third of the way from a to bb, and node 5 is the centroid. The index tables keep the
    // winding of (a, bb, c).
    static const double l3[10][2] = {{1, 0}, {2 / 3.0, 1 / 3.0}, {1 / 3.0, 2 / 3.0}, {0, 1},
                                     {2 / 3.0, 0}, {1 / 3.0, 1 / 3.0}, {0, 2 / 3.0}, {1 / 3.0, 0},
                                     {0, 1 / 3.0}, {0, 0}};
    static const int t3[9][3] = {{0, 1, 4}, {1, 2, 5}, {2, 3, 6}, {1, 5, 4}, {2, 6, 5},
                                 {4, 5, 7}, {5, 6, 8}, {5, 8, 7}, {7, 8, 9}};
    static const double l2[6][2] = {{1, 0}, {0.5, 0.5}, {0, 1}, {0.5, 0}, {0, 0.5}, {0, 0}};
    static const int t2[4][3] = {{0, 1, 3}, {1, 2, 4}, {1, 4, 3}, {3, 4, 5}};
    const int level = b.opt.refine;
    if (level <= 1)
        return Store(b, a, bb, c);
    const bool nine = level == 3;
    const int np = nine ? 10 : 6, nt = nine ? 9 : 4;
    const double(*lam)[2] = nine ? l3 : l2;
    const int(*tris)[3] = nine ? t3 : t2;
    // Copied as values because Node_At below can move the node array.
    const double ya = N(b, a).y, za = N(b, a).z, yb = N(b, bb).y, zb = N(b, bb).z;
    const double yc = N(b, c).y, zc = N(b, c).z;
    int id[10];
    const bool failed = b.failed;
    // The corners are made anew too, so neighbouring triangles share positions but not node
    // indices.
    for (int i = 0; i < np; ++i) {
        const double l1 = lam[i][0], l2v = lam[i][1], l0 = 1.0 - l1 - l2v;
        id[i] = Node_At(b, l1 * ya + l2v * yb + l0 * yc, l1 * za + l2v * zb + l0 * zc);
        if (id[i] < 0) {
            // Nodes already made for this attempt stay in the list, though no triangle uses them.
            b.failed = failed; // no room for the sub-division: the whole triangle instead
            return Store(b, a, bb, c);
        }
    }
    for (int i = 0; i < nt; ++i)
        if (!Store(b, id[tris[i][0]], id[tris[i][1]], id[tris[i][2]]))
            return false;
    return true;
}

bool Arc_Piece(const DWQB_Outline_Segment *p)
{
    return p && (p->flags & DWQB_SEG_ARC) && p->n >= 2;
}

// One strip between the triples s0 and sn with the right piece P and the left piece Q.
bool Strip(Builder &b, Triple &s0, Triple &sn, const DWQB_Outline_Segment *P,
           const DWQB_Outline_Segment *Q, int o, int x)
{
    // Fills a slot only while it is -1, so a corner shared with a cap or another strip stays one
    // node.
    auto make = [&b](int *slot, const DWQB_Outline_Segment *sg, double t) {
        if (*slot < 0 && sg)
            *slot = Node_On_Segment(b, sg, t);
    };
    // The outline goes round the wall: P leads from s0 to sn, Q back from sn to s0. On a side
    // without a piece the caller must have set both corners, or the strip fails.
    make(&s0.A, P, -1.0), make(&sn.A, P, 1.0);
    make(&s0.B, Q, 1.0), make(&sn.B, Q, -1.0);
    if (s0.A < 0 || sn.A < 0 || s0.B < 0 || sn.B < 0)
        return false;
    // A missing middle goes at the mean s and q of its corners. It lands in the caller's triple,
    // so the middle strip reuses the middles made by the end strips.
    auto middle = [&b](int *m, int a, int c) {
        if (*m < 0)
            *m = Node_On_Wall(b, (N(b, a).s + N(b, c).s) / 2.0, (N(b, a).q + N(b, c).q) / 2.0);
        return *m >= 0;
    };
    if (!middle(&s0.M, s0.A, s0.B) || !middle(&sn.M, sn.A, sn.B))
        return false;
    // o is the least number of steps and x caps the count taken from an arc. With o = 10 and x =
    // 20, an arc with n = 14 gives 14 steps, one with 30 gives 20, and straight pieces give 10.
    int n = o;
    for (const DWQB_Outline_Segment *p : {P, Q})
        if (Arc_Piece(p))
            n = std::max(n, std::min(x, static_cast<int>(p->n)));
    // Without any step so far, a straight piece still gets one; with arcs alone the strip stays
    // empty and counts as done.
    if (n < 1) {
        if ((P && !Arc_Piece(P)) || (Q && !Arc_Piece(Q)))
            n = 1;
        else
            return true;
    }
    Triple prev = s0;
    const double sM0 = N(b, s0.M).s, sMn = N(b, sn.M).s;
    for (int k = 1; k <= n; ++k) {
        Triple cur = sn;
        // Both faces are cut at the same fraction: n = 4 and k = 1 takes P at -0.5 and Q at 0.5.
        // The last step uses sn itself, so adjoining strips share its nodes.
        if (k < n) {
            cur.A = P ? Node_On_Segment(b, P, 2.0 * k / n - 1.0) : sn.A;
            cur.B = Q ? Node_On_Segment(b, Q, 1.0 - 2.0 * k / n) : sn.B;
            if (cur.A < 0 || cur.B < 0)
                return false;
            cur.M = Node_On_Wall(b, sM0 + k * (sMn - sM0) / n, (N(b, cur.A).q + N(b, cur.B).q) / 2.0);
            if (cur.M < 0)
                return false;
        }
        const int A = prev.A, M = prev.M, B = prev.B, A1 = cur.A, M1 = cur.M, B1 = cur.B;
        // Odd steps draw their diagonals from the old middle M, even steps from the new middle M1.
        // All cases keep one winding sense.
        const bool odd = k % 2 == 1;
        bool ok;
        // Equal indices mean this face does not advance, so its half of the step is one triangle
        // instead of two.
        if (A1 == A)
            ok = odd ? Triangle(b, A, M1, M) && Triangle(b, M1, B1, M) && Triangle(b, B1, B, M)
                     : Triangle(b, A, M1, M) && Triangle(b, M1, B1, B) && Triangle(b, B, M, M1);
        else if (B1 == B)
            ok = odd ? Triangle(b, A, A1, M) && Triangle(b, A1, M1, M) && Triangle(b, M1, B, M)
                     : Triangle(b, A, M1, M) && Triangle(b, A, A1, M1) && Triangle(b, B, M, M1);
        else
            ok = odd ? Triangle(b, A, A1, M) && Triangle(b, A1, M1, M) && Triangle(b, M1, B1, M) &&
                           Triangle(b, B1, B, M)
                     : Triangle(b, A, M1, M) && Triangle(b, A, A1, M1) && Triangle(b, M1, B1, B) &&
                           Triangle(b, B, M, M1);
        if (!ok)
            return false;
        prev = cur;
    }
    return true;
}

bool Wall(Builder &b)
{
    DWQB_Line *w = Find_DWQB_Line(b.line);
    if (!w)
        return false;
    if (w->kenn == 1 && !(b.opt.flags & 1))
        return true;
    DWQB_Outline_Segment *sg = Get_DWQB_Line_Segments(b.line);
    if (!sg)
        return false;
    b.wall = w;
    auto seg = [sg](int i) -> const DWQB_Outline_Segment * {
        return DWQB_Segment_Valid(&sg[i]) ? &sg[i] : nullptr;
    };
    // The outline passes the start from the left corner over the middle to the right one (slot 9,
    // then 0) and the end from right to left (4, then 5), hence the signs of t.
    Triple start, face_end;
    if (seg(0))
        start.A = Node_On_Segment(b, seg(0), 1.0), start.M = Node_On_Segment(b, seg(0), -1.0);
    if (seg(9)) {
        start.B = Node_On_Segment(b, seg(9), -1.0);
        if (start.M < 0)
            start.M = Node_On_Segment(b, seg(9), 1.0);
    }
    // A side without its own piece keeps the start corner, which Strip recognises by the equal
    // index. With neither piece the middle strip begins directly at the cap.
    Triple end1 = start;
    if (seg(1) || seg(8)) {
        end1.M = -1;
        if (seg(1))
            end1.A = Node_On_Segment(b, seg(1), 1.0);
        if (seg(8))
            end1.B = Node_On_Segment(b, seg(8), -1.0);
        if (!Strip(b, start, end1, seg(1), seg(8), b.opt.end_min, b.opt.end_max))
            return false;
    }
    if (seg(4))
        face_end.A = Node_On_Segment(b, seg(4), -1.0), face_end.M = Node_On_Segment(b, seg(4), 1.0);
    if (seg(5)) {
        face_end.B = Node_On_Segment(b, seg(5), 1.0);
        if (face_end.M < 0)
            face_end.M = Node_On_Segment(b, seg(5), -1.0);
    }
    Triple start3 = face_end;
    if (seg(3) || seg(6)) {
        start3.M = -1;
        if (seg(3))
            start3.A = Node_On_Segment(b, seg(3), -1.0);
        if (seg(6))
            start3.B = Node_On_Segment(b, seg(6), 1.0);
        if (!Strip(b, start3, face_end, seg(3), seg(6), b.opt.end_min, b.opt.end_max))
            return false;
    }
    // Runs last because it joins end1 and start3, whose middles the end strips fill in.
    if ((seg(2) || seg(7)) &&
        !Strip(b, end1, start3, seg(2), seg(7), b.opt.mid_min, b.opt.mid_max))
        return false;
    // An index of -1 can mean a missing segment or a node that could not be stored; the flag tells
    // them apart.
    return !b.failed;
}

// Smallest and largest sigma, tau, sigma_v over the nodes that pass the filter.
template <class Filter>
int Range(const DWQB_OUTLINE_TRIANGULATION *t, const double *f, double *mn, double *mx,
          Filter take)
{
    // When no node passes the filter these zeros are the result, and the return is still 1.
    double lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
    auto put = [&]() {
        if (mn)
            std::copy(lo, lo + 3, mn);
        if (mx)
            std::copy(hi, hi + 3, mx);
    };
    if (!t || !f) {
        put();
        return 0;
    }
    if (t->n_nodes > 0 && !t->nodes) {
        std::fputs("Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses\n", stdout);
        put();
        return 0;
    }
    bool first = true;
    for (int i = 0; i < t->n_nodes; ++i) {
        if (!take(t->nodes[i]))
            continue;
        double v[3];
        Get_DWQB_Node_Stresses(&t->nodes[i], f, v);
        // The three quantities are tracked separately, so their extremes can come from different
        // nodes. The first node sets both bounds: sigma of 40 and 70 gives 40 to 70, not 0 to 70.
        for (int k = 0; k < 3; ++k) {
            if (first || v[k] < lo[k])
                lo[k] = v[k];
            else if (v[k] > hi[k])
                hi[k] = v[k];
            if (first)
                hi[k] = v[k];
        }
        first = false;
    }
    put();
    return 1;
}
} // namespace

DWQB_OUTLINE_TRIANGULATION *Get_DWQB_OUTLINE_TRIANGULATION(int axes_type, double ref_y,
                                                           double ref_z, int angle_kind,
                                                           double angle, int warp_type,
                                                           double warp_y, double warp_z,
                                                           const DWQB_TRI_Options *options)
{
    if (!DWQB_Outline_Mode())
        return nullptr;
    void *p = KVTMalloc(kTag, __LINE__, "DWQB_OUTLINE_TRIANGULATION", sizeof(DWQB_OUTLINE_TRIANGULATION));
    if (!p)
        return nullptr;
    DWQB_OUTLINE_TRIANGULATION *t = static_cast<DWQB_OUTLINE_TRIANGULATION *>(p);
    // Null arrays with no capacity let Grow start from nothing and let a failed wall release a
    // partly built mesh.
    std::memset(t, 0, sizeof *t);
    Builder b{};
    b.tri = t;
    b.axes_type = axes_type, b.angle_kind = angle_kind, b.warp_type = warp_type;
    b.ref_y = ref_y, b.ref_z = ref_z, b.angle = angle, b.warp_y = warp_y, b.warp_z = warp_z;
    b.opt = options ? *options : DWQB_TRI_Options{10, 20, 1, 10, 1, 0};
    const DWQB_Section &S = DWQB_Current_Section;
    const int rows = std::min(S.n_lines_saved, static_cast<int>(DWQB_SAVED_MAX));
    for (int r = 0; r < rows; ++r) {
        b.row = r, b.line = S.line_nr[r];
        if (!Wall(b)) {
            Free_DWQB_OUTLINE_TRIANGULATION(t);
            return nullptr;
        }
    }
    return t;
}

void Free_DWQB_OUTLINE_TRIANGULATION(DWQB_OUTLINE_TRIANGULATION *t)
{
    if (!t)
        return;
    KVTFree(kTag, __LINE__, "nodes", t->nodes);
    KVTFree(kTag, __LINE__, "triangles", t->triangles);
    KVTFree(kTag, __LINE__, "DWQB_OUTLINE_TRIANGULATION", t);
}

int Get_DWQB_Node_Stresses(const DWQB_OUTLINE_TRIANGULATION_NODE *n, const double *f, double *out)
{
    if (!n || !f || !out)
        return 0;
    // The last two forces split up: B adds to sigma, Mw to tau. The third result is the von Mises
    // stress: sigma 100 and tau 50 give sqrt(10000 + 7500), about 132.3.
    const double sigma = f[0] * n->cN + f[1] * n->cM1 + f[2] * n->cM2 + f[6] * n->cB;
    const double tau = f[3] * n->cV1 + f[4] * n->cV2 + f[5] * n->cMt + f[7] * n->cMw;
    out[0] = sigma, out[1] = tau, out[2] = std::sqrt(sigma * sigma + 3.0 * tau * tau);
    return 1;
}

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(const DWQB_OUTLINE_TRIANGULATION *t,
                                                  const double *f, double *mn, double *mx)
{
    return Range(t, f, mn, mx, [](const DWQB_OUTLINE_TRIANGULATION_NODE &) { return true; });
}

int Calc_DWQB_Row_Stress_Range(const DWQB_OUTLINE_TRIANGULATION *t, int row, const double *f,
                               double *mn, double *mx)
{
    return Range(t, f, mn, mx,
                 [row](const DWQB_OUTLINE_TRIANGULATION_NODE &n) { return n.row == row; });
}

int Calc_DWQB_Line_Stress_Range(const DWQB_OUTLINE_TRIANGULATION *t, int line, const double *f,
                                double *mn, double *mx)
{
    return Range(t, f, mn, mx,
                 [line](const DWQB_OUTLINE_TRIANGULATION_NODE &n) { return n.line == line; });
}
