// Thin-walled section model: per-wall values of the outline mode. The Saint-Venant torsion term
// of a wall with the extra material of the fillets at its joined ends; the compact value record of
// every wall and the sorted list of them with its totals that the plastic analysis searches.
#include "orvoextr/querschnitt/dwqbintern.h"

#include "kvtlib/kvtmem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {
// Length of an outline piece: its chord, or the sum of the chords of an arc piece's samples.
double Piece_Length(const DWQB_Outline_Segment &sg)
{
    if (!(sg.flags & DWQB_SEG_ARC))
        return std::hypot(sg.y2 - sg.y1, sg.z2 - sg.z1);
    // The callback adds up chords and returns 1, since 0 would stop the walk. At least one piece
    // is asked for, so a segment with n = 0 counts with its chord.
    double len = 0.0;
    Walk_DWQB_Segment_Pieces(
        &sg, std::max(2 * sg.n, 1),
        [](double y1, double z1, double y2, double z2, double, double, void *u) {
            *static_cast<double *>(u) += std::hypot(y2 - y1, z2 - z1);
            return 1;
        },
        &len);
    return len;
}

// Fillet term of one face piece next to a node. inner/node: the piece's end points away from
// and at the node, g the along-parameter of the inner end, other: the node-side end point of the
// other face piece at that node, at_start: the node is the wall's start.
double Fillet_Term(const DWQB_Line *w, const DWQB_Outline_Segment &sg, double g, double iy,
                   double iz, double ny, double nz, double oy, double oz, bool at_start,
                   bool slot6)
{
    const double a = Piece_Length(sg);
    if (a <= 0.0)
        return 0.0; // an empty piece: the corner has no fillet
    // Length of axis between the piece's inner end and the node. With length 200 and g = -0.9 at
    // the start it is 200 * 0.1 / 2 = 10.
    const double f = w->length * std::fabs(at_start ? g + 1.0 : g - 1.0) / 2.0;
    const DWQB_Node *A = w->anf, *E = w->end;
    const double b = (g + 1.0) / 2.0;
    const double cy = A->y + b * (E->y - A->y), cz = A->z + b * (E->z - A->z);
    // Thickness at the inner end, as twice the distance from the face to the chord point at the
    // same parameter.
    const double H = 2.0 * std::hypot(iy - cy, iz - cz);
    const DWQB_Node *N = at_start ? A : E;
    // Thickness at the node, likewise doubled from one face, but no more than the distance between
    // the two faces' end points.
    const double I = std::min(2.0 * std::hypot(ny - N->y, nz - N->z), std::hypot(ny - oy, nz - oz));
    const double K = (H + I) / 2.0;
    // K^3 + K * (H - I)^2 / 4 is the exact mean of the cubed thickness when it varies linearly: H
    // = 10 and I = 14 give 1728 + 48 = 1776. The mean of a and f serves as length, and one face
    // carries half of the usual third, hence 12.
    double term = (a + f) / 12.0 * (K * K * K + K * (H - I) * (H - I) / 4.0);
    if (slot6) {
        const double te = 2.0 * (w->arc.t_half + w->arc.t_slope), Kp = (te + H) / 2.0;
        term -= f / 6.0 * Kp * (Kp * Kp + (H - te) * (H - te) / 4.0);
    }
    return term;
}
} // namespace

void Calc_DWQB_Fillet_Torsion(DWQB_Line *w, double *out)
{
    if (!out)
        return;
    *out = 0.0;
    if (!w)
        return;
    // Mean thickness and the difference between the two ends, t2 - t1. The wall's own term is a
    // third of its length times the mean cubed thickness, again exact for a linear change.
    const double tm = 2.0 * w->arc.t_half, dt = 4.0 * w->arc.t_slope;
    double T = w->arc.length / 3.0 * (tm * tm * tm + tm * dt * dt / 4.0);
    const DWQB_Outline_Segment *S = w->seg;
    auto valid = [S](int i) { return DWQB_Segment_Valid(&S[i]); };
    // A corner has fillets when another wall joins at that node; a free end adds no term.
    if (w->next_anf || w->prev_anf) {
        // Slot 1 runs from the node along the right face, slot 8 towards the node on the left.
        if (valid(1))
            T += Fillet_Term(w, S[1], S[1].s2, S[1].y2, S[1].z2, S[1].y1, S[1].z1, S[8].y2,
                             S[8].z2, true, false);
        if (valid(8))
            T += Fillet_Term(w, S[8], S[8].s1, S[8].y1, S[8].z1, S[8].y2, S[8].z2, S[1].y1,
                             S[1].z1, true, false);
    }
    if (w->prev_end || w->next_end) {
        if (valid(3))
            T += Fillet_Term(w, S[3], S[3].s1, S[3].y1, S[3].z1, S[3].y2, S[3].z2, S[6].y1,
                             S[6].z1, false, false);
        if (valid(6))
            T += Fillet_Term(w, S[6], S[6].s2, S[6].y2, S[6].z2, S[6].y1, S[6].z1, S[3].y2,
                             S[3].z2, false, true);
    }
    *out = T;
}

// Per-wall value records and the sorted list --------------------------------------------------

namespace {
const char *const kTag = "dwqb";

// The outline run's element of a wall, or null for a null wall or one without a result.
DWQB_Element *El(DWQB_Line *w) { return w ? static_cast<DWQB_Element *>(w->result) : nullptr; }

// Sub-records of an arc wall: count pieces of equal length.
void Fill_Subs(DWQB_Line *w, const DWQB_Element *el, DWQB_Line_Values *rec)
{
    const DWQB_Arc &a = w->arc;
    if (a.n_pieces <= 1)
        return;
    // The factor is 16 / pi, so a piece spans about 22.5 degrees: a semicircle has phi = pi/2 and
    // gets 8 pieces, a quarter circle 4. Arcs that round to one piece keep the wall record alone.
    const int count = static_cast<int>(std::fabs(a.phi) * 5.092958178940651 + 0.5);
    if (count <= 1)
        return;
    // Header and records share one block, so a single free releases both.
    void *p = KVTMalloc(kTag, __LINE__, "DWQB_Line_Value_Subs",
                        sizeof(DWQB_Line_Value_Subs) + count * sizeof(DWQB_Line_Values));
    if (!p)
        return; // the record stays without sub-records
    DWQB_Line_Value_Subs *h = static_cast<DWQB_Line_Value_Subs *>(p);
    h->first = reinterpret_cast<DWQB_Line_Values *>(h + 1);
    h->count = h->capacity = count;
    const double m = 1.0 / count;
    for (int i = 0; i < count; ++i) {
        DWQB_Line_Values &r = h->first[i];
        std::memset(&r, 0, sizeof r);
        // Start, middle and end parameter of the piece. For count = 4 the first piece has -1,
        // -0.75 and -0.5.
        const double sa = -1.0 + 2.0 * i * m, sm = sa + m, sb = sa + 2.0 * m;
        double A0, y0, z0, A1, y1, z1;
        Calc_DWQB_Piece_Moments(&a, sa, &A0, &y0, &z0, nullptr, nullptr, nullptr);
        Calc_DWQB_Piece_Moments(&a, sb, &A1, &y1, &z1, nullptr, nullptr, nullptr);
        r.nummer = rec->nummer, r.kenn = rec->kenn;
        // The moments are taken at both ends of the piece and subtracted; their quotient is its
        // centroid. Without area the centroid stays at the zeros set above.
        if (A1 - A0 != 0.0)
            r.ys_w = (y1 - y0) / (A1 - A0), r.zs_w = (z1 - z0) / (A1 - A0);
        // Tangent direction of the arc at the middle of the piece, used for the whole piece.
        r.dir = a.dir - sm * a.phi;
        for (int k = 0; k < 6; ++k)
            r.shear[k] = m * rec->shear[k];
        r.qc_y = std::cos(r.dir) * m * a.length * el->qt_anf;
        r.qc_z = std::sin(r.dir) * m * a.length * el->qt_anf;
        r.A_w = m * rec->A_w;
        // Forces and area are split by m = 1 / count, while these reciprocal values grow by count:
        // a quarter of the area has four times the inverse.
        r.inv_A1 = count * rec->inv_A1, r.inv_A2 = count * rec->inv_A2, r.k_t = count * rec->k_t;
        double out[5] = {0, 0, 0, 0, 0};
        Get_DWQB_Outline_Stress_Point(w, 2, out, sm, 0.0, 0.0, 0);
        r.omega_w = out[0];
        r.t_w = rec->t_w;
        r.L = m * a.length;
    }
    rec->sub = h;
}

void Release_Records(DWQB_Line_Value_List *list)
{
    // Runs over the capacity, not the count, so that records left from a longer fill are released
    // too. Slots never filled were zeroed at allocation and are skipped.
    for (int i = 0; i < list->capacity; ++i)
        Free_DWQB_Line_Value_Subs(&list->items[i]);
}
} // namespace

int Fill_DWQB_Line_Values(DWQB_Line *w, DWQB_Line_Values *rec)
{
    DWQB_Element *el = El(w);
    DWQB_Part *root = Get_DWQB_Root_Part();
    const DWQB_Shear_Centre *sc = Get_DWQB_Shear_Centre();
    // Needs the results of an outline run. The record is not cleared here and several fields are
    // set under conditions, so the caller must zero it first, as Init_DWQB_Line_Values and
    // Add_DWQB_Line_Values do.
    if (!w || !rec || !el || !root || !sc)
        return 0;
    const double *E = el->sums, *R = root->sums;
    const DWQB_Arc &a = w->arc;
    rec->nummer = w->nummer, rec->kenn = w->kenn;
    DWQB_Properties p;
    Calc_DWQB_Properties(nullptr, E, &p);
    rec->ys_w = p.ys, rec->zs_w = p.zs;
    rec->dir = a.dir;
    for (int k = 0; k < 6; ++k)
        rec->shear[k] = E[DWQB_SUM_SHEAR + k];
    const double It = R[DWQB_SUM_IT_AXIS] + R[DWQB_SUM_IT_CELL];
    if (It > 0.0)
        rec->it_share = E[DWQB_SUM_IT_AXIS] / It;
    rec->qc_y = el->qt_anf * a.length * a.cos_dir;
    rec->qc_z = el->qt_anf * a.length * a.sin_dir;
    const double Aw = E[DWQB_SUM_AREA];
    rec->A_w = Aw;
    if (Aw > 0.0)
        rec->inv_A1 = rec->inv_A2 = 1.0 / Aw;
    const double tm = 2.0 * a.t_half;
    if (tm != 0.0) {
        // l is the smaller of the mean thickness and the area divided by it, so a stubby wall uses
        // its short side. With tm = 10 and Aw = 1000, l = 10, prod = 10 * (2000 - 100) = 19000 and
        // k_t = 4 / 19000. It stays 0 when the product is not positive.
        const double l = tm > Aw / tm ? Aw / tm : tm, prod = l * (2.0 * Aw - l * l);
        if (prod > 0.0)
            rec->k_t = 4.0 / prod;
    }
    if (E[18] > 0.0 && R[18] != 0.0) {
        const double ys = R[19] / R[18], zs = R[20] / R[18];
        const double yw = E[19] / E[18], zw = E[20] / E[18];
        // The wall's mean value is moved by the offset of its centre from the section's centre,
        // combined with the shear centre's coordinates. A wall centred on the section's centre
        // gets no correction.
        rec->omega_w = E[28] / E[18] + (zs - zw) * sc->yM + (yw - ys) * sc->zM;
    }
    rec->L = a.length;
    rec->t_w = a.length != 0.0 ? Aw / a.length : 0.0;
    // Has to come last: the sub-records are scaled from the fields of rec filled above.
    Fill_Subs(w, el, rec);
    return 1;
}

int Init_DWQB_Line_Values(DWQB_Line *w, DWQB_Line_Values *rec)
{
    if (rec)
        std::memset(rec, 0, sizeof *rec);
    return w ? Fill_DWQB_Line_Values(w, rec) : 0;
}

int Add_DWQB_Line_Values(DWQB_Shear_Line *e, void *user)
{
    DWQB_Line_Value_Fill *f = static_cast<DWQB_Line_Value_Fill *>(user);
    // A full array returns 0. An entry without a wall takes no slot, which matches the count made
    // in Build_DWQB_Line_Value_List.
    if (!f || !f->records || f->next >= f->capacity)
        return 0;
    if (!e || !e->line)
        return 1;
    DWQB_Line_Values *r = &f->records[f->next];
    std::memset(r, 0, sizeof *r);
    // next moves on after a successful fill, so it equals the number of complete records even when
    // the walk breaks off.
    if (!Fill_DWQB_Line_Values(e->line, r))
        return 0;
    ++f->next;
    return 1;
}

void Sum_DWQB_Line_Values(DWQB_Line_Value_List *list, double *weight, const DWQB_Line_Values *r,
                          double yP, double zP)
{
    if (!list || !r)
        return;
    // An arc is summed through its pieces and not by its own record as well, which would count it
    // twice.
    if (r->sub) {
        for (int i = 0; i < r->sub->count; ++i)
            Sum_DWQB_Line_Values(list, weight, &r->sub->first[i], yP, zP);
        return;
    }
    double *t = list->totals;
    const double *q = r->shear;
    const double dy = r->ys_w - yP, dz = r->zs_w - zP;
    for (int k = 0; k < 4; ++k)
        t[k] += q[k];
    // Moment of the force about (yP, zP). Entries 0 and 2 of shear are the y and z components of
    // one load case, 1 and 3 of the second, 4 and 5 of the third.
    t[DWQB_TOT_M_Y] += dy * q[2] - dz * q[0];
    t[DWQB_TOT_M_Z] += dy * q[3] - dz * q[1];
    t[DWQB_TOT_W_Y] += q[4];
    t[DWQB_TOT_W_Z] += q[5];
    t[DWQB_TOT_M_W] += dy * q[5] - dz * q[4];
    t[DWQB_TOT_QC_Y] += r->qc_y;
    t[DWQB_TOT_QC_Z] += r->qc_z;
    t[DWQB_TOT_M_T] += r->it_share + dy * r->qc_z - dz * r->qc_y;
    if (weight)
        *weight += r->A_w;
}

void Shift_DWQB_Line_Values(DWQB_Line_Values *r, double a, double b, double c, double d)
{
    if (!r)
        return;
    // The correction is spread by area. The pieces of an arc are shifted too because the totals
    // are summed from them; their areas add up to the wall's, so both levels change by the same
    // amount.
    r->shear[0] += a * r->A_w, r->shear[1] += b * r->A_w;
    r->shear[2] += c * r->A_w, r->shear[3] += d * r->A_w;
    if (r->sub)
        for (int i = 0; i < r->sub->count; ++i)
            Shift_DWQB_Line_Values(&r->sub->first[i], a, b, c, d);
}

void Free_DWQB_Line_Value_Subs(DWQB_Line_Values *rec)
{
    if (!rec || !rec->sub)
        return;
    KVTFree(kTag, __LINE__, "DWQB_Line_Value_Subs", rec->sub);
    rec->sub = nullptr;
}

namespace {
double Sum_List(DWQB_Line_Value_List *l)
{
    std::fill(l->totals, l->totals + DWQB_N_TOTALS, 0.0);
    double W = 0.0;
    for (int i = 0; i < l->count; ++i)
        Sum_DWQB_Line_Values(l, &W, &l->items[i], l->yP, l->zP);
    return W;
}
} // namespace

int Build_DWQB_Line_Value_List(DWQB_Line_Value_List **pl, int min_capacity)
{
    if (!pl)
        return 0;
    // A first walk counts the walls to size the block, a second one fills it.
    int walls = 0;
    DWQB_Walk_Table t{};
    t.entry = [](DWQB_Shear_Line *e, void *u) {
        if (e && e->line)
            ++*static_cast<int *>(u);
        return 1;
    };
    t.entry_user = &walls;
    Walk_DWQB_Part_Tree(&t);
    const int c = std::max(walls, min_capacity);
    DWQB_Line_Value_List *l = *pl;
    if (l && l->capacity >= c) {
        Release_Records(l); // the records are filled anew: their old sub-records go
    } else {
        // The old list goes and the caller's pointer is cleared before the allocation, so a
        // failure leaves null and not a freed block.
        if (l)
            Free_DWQB_Line_Value_List(l);
        *pl = nullptr;
        void *p = KVTMalloc(kTag, __LINE__, "DWQB_Line_Value_List",
                            sizeof(DWQB_Line_Value_List) + std::max(c, 1) * sizeof(DWQB_Line_Values));
        if (!p)
            return 0;
        l = static_cast<DWQB_Line_Value_List *>(p);
        std::memset(l, 0, sizeof *l);
        l->items = reinterpret_cast<DWQB_Line_Values *>(l + 1);
        std::memset(l->items, 0, std::max(c, 1) * sizeof(DWQB_Line_Values));
        l->capacity = c;
        *pl = l;
    }
    l->count = 0;
    DWQB_Line_Value_Fill fill{l->items, 0, l->capacity};
    t = DWQB_Walk_Table{};
    t.entry = Add_DWQB_Line_Values;
    t.entry_user = &fill;
    if (!Walk_DWQB_Part_Tree(&t)) {
        // The complete records stay in the list, but the totals have not been formed for them; 0
        // tells the caller so.
        l->count = fill.next;
        return 0;
    }
    l->count = fill.next;
    const DWQB_Shear_Centre *sc = Get_DWQB_Shear_Centre();
    // The moments refer to the shear centre, or to the origin when there is none.
    l->yP = sc ? sc->yM : 0.0, l->zP = sc ? sc->zM : 0.0;
    l->n_cells = DWQB_Current_Section.n_cells;
    const double W = Sum_List(l);
    if (W > 0.0) {
        const double *T = l->totals;
        // The two load cases are unit forces along y and z, so T[0] and T[3] should be 1 and T[1]
        // and T[2] 0. With T[0] = 0.98 and W = 2000, a wall of area 500 gets 0.02 * 500 / 2000 =
        // 0.005 more.
        const double d1 = 1.0 - T[0], d2 = -T[1], d3 = -T[2], d4 = 1.0 - T[3];
        if (std::fabs(d1) > 1e-5 || std::fabs(d2) > 1e-5 || std::fabs(d3) > 1e-5 ||
            std::fabs(d4) > 1e-5) {
            for (int i = 0; i < l->count; ++i)
                Shift_DWQB_Line_Values(&l->items[i], d1 / W, d2 / W, d3 / W, d4 / W);
            // Summed again because the shift changes the moments as well as the forces.
            Sum_List(l);
        }
    }
    return 1;
}

int Sort_DWQB_Line_Value_List(DWQB_Line_Value_List *l)
{
    Set_DWQB_Compare_Node(nullptr);
    if (!l)
        return 0;
    // Whole records are moved, so each keeps its own sub-record pointer. Records with equal
    // numbers end up in no defined order.
    if (l->count > 1)
        std::qsort(l->items, l->count, sizeof(DWQB_Line_Values), [](const void *a, const void *b) {
            const int x = static_cast<const DWQB_Line_Values *>(a)->nummer;
            const int y = static_cast<const DWQB_Line_Values *>(b)->nummer;
            return (x > y) - (x < y);
        });
    return l->count;
}

void Free_DWQB_Line_Value_List(DWQB_Line_Value_List *l)
{
    if (!l)
        return;
    // The sub-records are separate blocks reachable through the items, so they must go before the
    // list itself.
    Release_Records(l);
    KVTFree(kTag, __LINE__, "DWQB_Line_Value_List", l);
}
