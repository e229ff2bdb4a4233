// Advancing-front generation of one area.
//
// The front is the set of PLYNOD rings of the start polygon (plus the hexagons around inner
// points). Each step takes a front edge A to B (B = A's ply_next), chooses the third corner K
// (a neighbour on the ring, an existing front node near the ideal point, or a new node at the
// ideal point), makes the counter-clockwise triangle (A, B, K) and updates the rings, until no
// ring is left. Sizes come from the area's density matrix, neighbours from the Planquadrate grid.
//
// The values of one front step are single-precision floats, as in the step record below.
#include "solvex/netgen/netmodel.h"

#include <cmath>

namespace netgen {

namespace {

const int MAX_CONFLICT = 200;

// One front step.
struct STEP {
    PLYNOD *A, *B, *P, *D;
    float xA, yA, xB, yB;
    float length;
    float tx, ty, nx, ny;          // unit A->B and its left normal
    float tBDx, tBDy, nBDx, nBDy;  // unit B->D and its left normal
    float nPAx, nPAy;              // left normal of unit P->A
    float h;                       // evaluated size at A
    float XNEW, YNEW;              // ideal point
    float XCON, YCON;              // control point (the corner K tested for conflicts)
    PLYNOD *KNOPT;
    int KNOPT_NR;
    bool turnA, turnB;
    PLYNOD *CONFLICT[MAX_CONFLICT];
    int nconflict;
};

STEP S;

// Twice |signed area| over the sum of the squared edge lengths: 0 for a degenerate triangle.
double quality(double ax, double ay, double bx, double by, double qx, double qy)
{
    const double area2 = std::fabs((bx - ax) * (qy - ay) - (qx - ax) * (by - ay));
    const double den = (bx - ax) * (bx - ax) + (by - ay) * (by - ay) + (qx - ax) * (qx - ax) +
                       (qy - ay) * (qy - ay) + (qx - bx) * (qx - bx) + (qy - by) * (qy - by);
    return den > 0.0 ? area2 / den : 0.0;
}

double quality_ABQ(const PLYNOD *q)
{
    return quality(S.xA, S.yA, S.xB, S.yB, (float)q->x, (float)q->y);
}

void unit(float x, float y, float *ux, float *uy)
{
    const float len = std::sqrt(x * x + y * y);
    if (len > 0.0f) {
        *ux = x / len;
        *uy = y / len;
    } else {
        *ux = 0.0f;
        *uy = 0.0f;
    }
}

// True when q lies left of AB by more than rounding noise: cross(AB, AQ) > 1e-6 |AB|^2.
bool strictly_left(const PLYNOD *q)
{
    const double ex = (double)S.xB - S.xA, ey = (double)S.yB - S.yA;
    const double c = ex * ((float)q->y - (double)S.yA) - ey * ((float)q->x - (double)S.xA);
    return c > 1e-6 * (ex * ex + ey * ey);
}

void set_knopt(PLYNOD *k)
{
    S.KNOPT = k;
    S.KNOPT_NR = k->node_number;
    S.XNEW = S.XCON = (float)k->x;
    S.YNEW = S.YCON = (float)k->y;
}

bool near_cell(const PLYNOD *q, int column, int row)
{
    return q->column >= column - 1 && q->column <= column + 1 && q->row >= row - 1 &&
           q->row <= row + 1;
}

void leave_front(PLYNOD *p)
{
    p->ply_next = nullptr;
    p->ply_prev = nullptr;
}

}  // namespace

ELEMENT *Make_Element(PLYNOD *a, PLYNOD *b, PLYNOD *k, AREA *area)
{
    ELEMENT *e = New_Element();
    e->number = NG.next_element_number++;
    e->node[0] = a->node;
    e->node[1] = b->node;
    e->node[2] = k->node;
    e->area = area;
    for (int i = 0; i < 3; i++) Add_Element_to_NodePatch(e->node[i], e);
    if (area && !area->first_element) area->first_element = e;
    const double x1 = e->node[0]->x, y1 = e->node[0]->y;
    const double x2 = e->node[1]->x, y2 = e->node[1]->y;
    const double x3 = e->node[2]->x, y3 = e->node[2]->y;
    const double signed_area = ((x2 - x1) * (y3 - y1) + (x3 - x1) * (y1 - y2)) / 2.0;
    NG.generated_area += signed_area;
    // Every triangle of a sound front is counter-clockwise; a flat or folded one means that the
    // front has folded over (for instance where the size field, extrapolated outside its grid,
    // is no longer positive), and such a front may go on making triangles without area for ever.
    if (!(signed_area > 0.0)) NG.failure = NET_FOLDED;
    Report_Progress(NG.total_area > 0.0 ? NG.generated_area / NG.total_area : 0.0);
    return e;
}

static NODE *new_area_node(AREA *area, double x, double y)
{
    NODE *n = New_Node();
    n->number = NG.next_node_number++;
    n->x = x;
    n->y = y;
    n->area = area;
    if (!area->first_node) area->first_node = n;
    return n;
}

void Make_Free_Node_Patches(AREA *area)
{
    for (int i = 0; i < area->inner_point_count; i++) {
        POINT *pt = area->in_point[i];
        PLYNOD *centre = New_PlyNode();
        centre->node_number = pt->node_number;
        centre->x = pt->x;
        centre->y = pt->y;
        Grid_Cell(centre->x, centre->y, &centre->column, &centre->row);
        centre->point = pt;
        centre->node = pt->node;
        centre->area = area;

        const double h = DMat_Value(area->dmat, pt->x, pt->y);
        PLYNOD *first = nullptr, *previous = nullptr;
        for (int k = 0; k <= 5; k++) {
            const double a = k * 1.047197551;
            PLYNOD *p = New_PlyNode();
            p->x = pt->x + h * std::cos(a);
            p->y = pt->y - h * std::sin(a);
            p->node = new_area_node(area, p->x, p->y);
            p->node_number = p->node->number;
            Grid_Cell(p->x, p->y, &p->column, &p->row);
            p->area = area;
            if (k == 0) {
                first = p;
            } else {
                previous->ply_next = p;
                p->ply_prev = previous;
                Make_Element(p, previous, centre, area);
            }
            previous = p;
        }
        previous->ply_next = first;
        first->ply_prev = previous;
        Make_Element(first, previous, centre, area);
    }
}

static void Prepare_Front_Edge(PLYNOD *A)
{
    S.A = A;
    S.B = A->ply_next;
    S.P = A->ply_prev;
    S.D = S.B->ply_next;
    S.xA = (float)A->x;
    S.yA = (float)A->y;
    S.xB = (float)S.B->x;
    S.yB = (float)S.B->y;
    const float ex = S.xB - S.xA, ey = S.yB - S.yA;
    S.length = std::sqrt(ex * ex + ey * ey);
    unit(ex, ey, &S.tx, &S.ty);
    S.nx = -S.ty;
    S.ny = S.tx;
    S.h = (float)DMat_Value(NG.current_area->dmat, S.xA, S.yA);

    const float half = S.length / 2.0f;
    S.XNEW = S.xA + half * S.tx + 0.866f * S.h * S.nx;
    S.YNEW = S.yA + half * S.ty + 0.866f * S.h * S.ny;
    S.XCON = S.xA + half * S.tx + 0.866f * S.h * (1.2f * S.nx);
    S.YCON = S.yA + half * S.ty + 0.866f * S.h * (1.2f * S.ny);

    unit((float)S.D->x - S.xB, (float)S.D->y - S.yB, &S.tBDx, &S.tBDy);
    S.nBDx = -S.tBDy;
    S.nBDy = S.tBDx;
    float tPAx, tPAy;
    unit(S.xA - (float)S.P->x, S.yA - (float)S.P->y, &tPAx, &tPAy);
    S.nPAx = -tPAy;
    S.nPAy = tPAx;
    S.turnA = S.nPAx * S.tx + S.nPAy * S.ty > 0.0f;
    S.turnB = S.nx * S.tBDx + S.ny * S.tBDy > 0.0f;

    S.KNOPT = nullptr;
    S.KNOPT_NR = -1;
    S.nconflict = 0;
}

// Closes sharp angles at A or B with the neighbour on the ring.
static void Control_Near_Nodes()
{
    const float r = S.h > 0.0f ? S.length / S.h : 2.0f;
    float limit;
    if (r < 0.5f) limit = 0.5f;
    else if (r > 1.5f) limit = -0.5f;
    else limit = 1.0f - r;
    const float cA = S.nx * S.nPAx + S.ny * S.nPAy;
    const float cB = S.nx * S.nBDx + S.ny * S.nBDy;
    const float wB = S.nx * S.tBDx + S.ny * S.tBDy;
    const float wA = S.nPAx * S.tx + S.nPAy * S.ty;

    if (limit > cB && wB > 0.01f) S.KNOPT = S.D;
    if (limit > cA && wA > 0.01f && !(S.KNOPT == S.D && cA >= cB)) S.KNOPT = S.P;
    if (!S.KNOPT) {
        if (S.D->ply_next != S.P) return;  // a ring of more than four
        PLYNOD *K = quality_ABQ(S.P) > quality_ABQ(S.D) ? S.P : S.D;
        // A ring of four without area (both sides of a short inner line) is not closed by a
        // flat triangle: the edge goes on as on a larger ring.
        if (!strictly_left(K)) return;
        S.KNOPT = K;
    }
    if (S.KNOPT == S.P && wB > 0.0f &&
        ((float)S.P->x - S.xB) * S.nBDx + ((float)S.P->y - S.yB) * S.nBDy <= 0.0f) {
        S.KNOPT = S.D;
    } else if (S.KNOPT == S.D && wA > 0.0f &&
               ((float)S.D->x - S.xA) * S.nPAx + ((float)S.D->y - S.yA) * S.nPAy <= 0.0f) {
        S.KNOPT = S.P;
    }
    set_knopt(S.KNOPT);
}

// Marks the PLYNODs of A's ring with stamp: those reached by walking ply_next from B before A.
static void mark_ring_of_A(int stamp)
{
    for (PLYNOD *p = S.B; p && p != S.A; p = p->ply_next) p->stamp = stamp;
}

static void Find_Conflict_Nodes()
{
    int column, row;
    Grid_Cell(S.XNEW, S.YNEW, &column, &row);
    const int numA = S.A->node_number, numB = S.B->node_number;
    const int numD = S.D->node_number, numP = S.P->node_number;
    const float reach = 2.5f * S.h;
    S.nconflict = 0;
    for (PLYNOD *q = NG.ply_head; q && S.nconflict < MAX_CONFLICT; q = q->next) {
        if (!q->ply_next) continue;
        if (!near_cell(q, column, row)) continue;
        const int num = q->node_number;
        if (num == numA || num == numB || num == numD || num == numP) continue;
        const float qx = (float)q->x, qy = (float)q->y;
        if (!((qx - S.xA) * S.nx + (qy - S.yA) * S.ny > 0.0f)) continue;
        if (S.turnA && !((qx - S.xA) * S.nPAx + (qy - S.yA) * S.nPAy > 0.0f)) continue;
        if (S.turnB && !((qx - S.xB) * S.nBDx + (qy - S.yB) * S.nBDy > 0.0f)) continue;
        const float dx = qx - S.XNEW, dy = qy - S.YNEW;
        if (!(std::sqrt(dx * dx + dy * dy) <= reach)) continue;
        S.CONFLICT[S.nconflict++] = q;
    }

    // Thinning of entries with equal node numbers: the one on A's own ring is kept.
    static int stamp_counter = 0;
    const int stamp = ++stamp_counter;
    mark_ring_of_A(stamp);
    bool dropped[MAX_CONFLICT] = {};
    for (int i = 0; i < S.nconflict; i++) {
        for (int j = i + 1; j < S.nconflict; j++) {
            if (dropped[i]) break;
            if (dropped[j]) continue;
            if (S.CONFLICT[i]->node_number != S.CONFLICT[j]->node_number) continue;
            if (S.CONFLICT[i]->stamp == stamp) dropped[j] = true;
            else if (S.CONFLICT[j]->stamp == stamp) dropped[i] = true;
        }
    }
    int n = 0;
    for (int i = 0; i < S.nconflict; i++)
        if (!dropped[i]) S.CONFLICT[n++] = S.CONFLICT[i];
    S.nconflict = n;
}

static void Search_Optimal_Node()
{
    const EDGE *e = NG.current_area->outer;
    double best = (e->xmax + e->ymax) - (e->xmin + e->ymin);
    PLYNOD *found = nullptr;
    for (int i = 0; i < S.nconflict; i++) {
        const double dx = (float)S.CONFLICT[i]->x - S.XNEW, dy = (float)S.CONFLICT[i]->y - S.YNEW;
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d < best) {
            best = d;
            found = S.CONFLICT[i];
        }
    }
    if (found && best < 0.3 * S.h) set_knopt(found);
}

// Signed distance of q from the directed line u->v, positive on the left, at least -0.01 h.
static bool Left_Hand_Node(float ux, float uy, float vx, float vy, const PLYNOD *q)
{
    const float ex = vx - ux, ey = vy - uy;
    const float len = std::sqrt(ex * ex + ey * ey);
    const float c = ex * ((float)q->y - uy) - ey * ((float)q->x - ux);
    if (!(len > 0.0f)) return c >= -0.01f * S.h;
    return c / len >= -0.01f * S.h;
}

// True when the segments u-v and s1-s2 cross, with a tolerance of 0.01 on both parameters.
static bool Segments_Cross(float ux, float uy, float vx, float vy, const PLYNOD *s1,
                           const PLYNOD *s2)
{
    if (!s1->ply_next) return false;
    const float ax = vx - ux, ay = vy - uy;
    const float bx = (float)s2->x - (float)s1->x, by = (float)s2->y - (float)s1->y;
    const float den = ax * by - ay * bx;
    if (den == 0.0f) return false;
    const float wx = (float)s1->x - ux, wy = (float)s1->y - uy;
    const float t = (wx * by - wy * bx) / den;
    const float u = (wx * ay - wy * ax) / den;
    return t >= -0.01f && t <= 1.01f && u >= -0.01f && u <= 1.01f;
}

static PLYNOD *Choose_Conflict_End(const PLYNOD *q, const PLYNOD *r)
{
    PLYNOD *qe = nullptr, *re = nullptr;
    for (int i = 0; i < S.nconflict; i++) {
        if (!qe && S.CONFLICT[i]->node_number == q->node_number) qe = S.CONFLICT[i];
        if (!re && S.CONFLICT[i]->node_number == r->node_number) re = S.CONFLICT[i];
    }
    if (!re) return qe;
    if (!qe) return re;
    return quality_ABQ(qe) > quality_ABQ(re) ? qe : re;
}

// One test of the candidate triangle (A, B, K) with K = (XCON, YCON); returns true when it
// changed KNOPT.
static bool Test_Conflicts()
{
    for (int i = 0; i < S.nconflict; i++) {
        PLYNOD *q = S.CONFLICT[i];
        if (q->node_number == S.KNOPT_NR) continue;
        if (Left_Hand_Node(S.xB, S.yB, S.XCON, S.YCON, q) &&
            Left_Hand_Node(S.XCON, S.YCON, S.xA, S.yA, q)) {
            set_knopt(q);
            return true;
        }
    }
    // The ring neighbours D and P are no conflict entries; one that lies in the triangle would
    // leave its front edge inside it (an overlap, or a flat sliver when it lies on B-K): the
    // triangle is closed at that neighbour instead.
    for (PLYNOD *q : {S.D, S.P}) {
        if (q->node_number == S.KNOPT_NR || !strictly_left(q)) continue;
        if (Left_Hand_Node(S.xB, S.yB, S.XCON, S.YCON, q) &&
            Left_Hand_Node(S.XCON, S.YCON, S.xA, S.yA, q)) {
            set_knopt(q);
            return true;
        }
    }
    for (int i = 0; i < S.nconflict; i++) {
        PLYNOD *q = S.CONFLICT[i];
        if (q->node_number == S.KNOPT_NR) continue;
        PLYNOD *r = q->ply_next;
        if (r && r->node_number != S.KNOPT_NR && Segments_Cross(S.xB, S.yB, S.XCON, S.YCON, q, r)) {
            if (PLYNOD *k = Choose_Conflict_End(q, r)) {
                set_knopt(k);
                return true;
            }
        }
        PLYNOD *s = q->ply_prev;
        if (s && s->node_number != S.KNOPT_NR && Segments_Cross(S.xB, S.yB, S.XCON, S.YCON, s, q)) {
            if (PLYNOD *k = Choose_Conflict_End(q, s)) {
                set_knopt(k);
                return true;
            }
        }
    }
    return false;
}

static bool New_Node_Conflict()
{
    int column, row;
    Grid_Cell(S.XNEW, S.YNEW, &column, &row);
    const int numA = S.A->node_number, numB = S.B->node_number, numP = S.P->node_number;
    for (PLYNOD *q = NG.ply_head; q; q = q->next) {
        if (!q->ply_next || !near_cell(q, column, row)) continue;
        const int num = q->node_number;
        if (num == numA || num == numP || num == numB) continue;
        if (Segments_Cross(S.xA, S.yA, S.XNEW, S.YNEW, q, q->ply_next)) return true;
    }
    return false;
}

// Of the PLYNODs of K's node on K's ring, the first other one whose outgoing edge points against
// AB replaces K (a pinch point of the front is entered from the right side).
static PLYNOD *Switch_Pinch_Knopt(PLYNOD *k)
{
    for (PLYNOD *p = k->ply_next; p && p != k; p = p->ply_next) {
        if (p->node_number != k->node_number) continue;
        const double ox = p->ply_next->x - p->x, oy = p->ply_next->y - p->y;
        if ((S.xB - S.xA) * ox + (S.yB - S.yA) * oy < 0.0) return p;
        break;
    }
    return k;
}

static void Make_Front_Triangle()
{
    PLYNOD *A = S.A, *B = S.B;
    AREA *area = NG.current_area;
    if (S.KNOPT == S.D) {
        PLYNOD *D = S.D;
        Make_Element(A, B, D, area);
        A->ply_next = D;
        D->ply_prev = A;
        leave_front(B);
        return;
    }
    if (S.KNOPT == S.P) {
        PLYNOD *P = S.P;
        Make_Element(A, B, P, area);
        P->ply_next = B;
        B->ply_prev = P;
        leave_front(A);
        return;
    }
    if (S.KNOPT) {
        PLYNOD *K = S.KNOPT;
        PLYNOD *K2 = New_PlyNode();
        K2->node_number = K->node_number;
        K2->x = S.XNEW;
        K2->y = S.YNEW;
        K2->node = K->node;
        K2->point = K->point;
        K2->line = K->line;
        K2->area = K->area;
        Grid_Cell(K2->x, K2->y, &K2->column, &K2->row);
        K = Switch_Pinch_Knopt(K);
        PLYNOD *kn = K->ply_next;
        A->ply_next = K2;
        K2->ply_prev = A;
        K2->ply_next = kn;
        kn->ply_prev = K2;
        K->ply_next = B;
        B->ply_prev = K;
        Make_Element(A, B, K, area);
        return;
    }
    PLYNOD *N = New_PlyNode();
    N->x = S.XNEW;
    N->y = S.YNEW;
    N->node = new_area_node(area, N->x, N->y);
    N->node_number = N->node->number;
    Grid_Cell(N->x, N->y, &N->column, &N->row);
    N->area = A->area;
    A->ply_next = N;
    N->ply_prev = A;
    N->ply_next = B;
    B->ply_prev = N;
    Make_Element(A, B, N, area);
}

// One front step at A. Returns 1 when it made a triangle or closed a ring, 0 when the edge is
// left for a later sweep.
int Front_Step(PLYNOD *A)
{
    PLYNOD *B = A->ply_next;
    // A ring of one or two PLYNODs encloses no area: it leaves the front without a triangle.
    if (B == A || B->ply_next == A) {
        leave_front(B);
        leave_front(A);
        return 1;
    }
    PLYNOD *P = A->ply_prev;
    if (P == B->ply_next) {
        leave_front(A);
        leave_front(B);
        leave_front(P);
        Make_Element(A, B, P, NG.current_area);
        return 1;
    }
    Prepare_Front_Edge(A);
    Control_Near_Nodes();
    Find_Conflict_Nodes();
    if (!S.KNOPT) Search_Optimal_Node();
    for (int call = 0; call < 5; call++) {
        if (Test_Conflicts()) continue;
        if (!S.KNOPT && New_Node_Conflict()) return 0;
        Make_Front_Triangle();
        return 1;
    }
    return 0;
}

void Generate_Front()
{
    // Written as !(a <= b) so that a size or area that is not a number fails the attempt too.
    const double overflow = 1.05 * NG.total_area;
    for (;;) {
        if (!(NG.generated_area <= overflow)) {
            NG.failure = NET_OVERFLOW;
            return;
        }
        bool met = false;
        int progress = 0;
        for (PLYNOD *a = NG.ply_head; a; a = a->next) {
            if (!a->ply_next) continue;
            met = true;
            progress += Front_Step(a);
            // A front that keeps making nodes beyond the budget ends here, whatever its cause.
            Check_Net_Size();
            if (NG.failure) return;
            // A front that has overlapped itself can grow without end within one sweep.
            if (!(NG.generated_area <= overflow)) {
                NG.failure = NET_OVERFLOW;
                return;
            }
        }
        for (PLYNOD *p = NG.ply_head; p;) {
            PLYNOD *next = p->next;
            if (!p->ply_next) Delete_PlyNode(p);
            p = next;
        }
        if (!met) return;
        // A sweep that changes nothing would be repeated without end: the attempt fails.
        if (!progress) {
            NG.failure = NET_STANDSTILL;
            return;
        }
    }
}

}  // namespace netgen
