// Thin-walled section model: plastic section values (equal-area axes and plastic moduli of the
// centre lines) and the plate chains (collinear walls grouped into plates with their flat width,
// thickness and end conditions for the classification of the section).
#include "orvoextr/querschnitt/dwqbintern.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {
// Coordinate of a node across the axis: y for the vertical axis, z for the horizontal one.
inline double Coord(const DWQB_Node *n, bool y) { return y ? n->y : n->z; }

// Area of the walls on the side above a minus that below it.
double Area_Difference(double a, bool y)
{
    double plus = 0.0, minus = 0.0;
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next) {
        const double ca = Coord(l->anf, y), ce = Coord(l->end, y), L = l->length;
        const double t = l->t_mittel, h = t / 2.0;
        if (std::fabs(ca - a) < h && std::fabs(ce - a) < h) {
            // The wall lies along the axis within its half thickness.
            const double cm = (ca + ce) / 2.0;
            plus += L * (cm + h - a);
            minus += L * (a + h - cm);
        } else if (ca >= a && ce >= a) {
            plus += L * t;
        } else if (ca <= a && ce <= a) {
            minus += L * t;
        } else {
            const double f = (std::max(ca, ce) - a) / std::fabs(ce - ca);
            plus += f * L * t;
            minus += (1.0 - f) * L * t;
        }
    }
    return plus - minus;
}

// Equal-area axis by a safeguarded secant search from a0 in [lo, hi].
double Equal_Area_Axis(double a0, double lo, double hi, double A, bool y)
{
    const double e = 0.0001 * A;
    double dlo = A, dhi = -A, a = a0;
    for (int it = 0; it < 50; ++it) {
        const double d = Area_Difference(a, y);
        if (std::fabs(d) < e)
            break;
        const double width = hi - lo;
        if (d > 0.0)
            lo = a, dlo = d;
        else
            hi = a, dhi = d;
        if (width < 0.001)
            break;
        a = lo + (0.5 * dlo / (dlo - dhi) + 0.25) * (hi - lo);
    }
    return a;
}

// First moment of the wall areas about the axis, both sides taken positive.
double Plastic_Modulus(double a, bool y)
{
    double W = 0.0;
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next) {
        const double ca = Coord(l->anf, y), ce = Coord(l->end, y);
        const double wt = l->length * l->t_mittel;
        if (ca == ce) {
            W += wt * std::fabs(ca - a);
            continue;
        }
        // Fraction of the chord on each side and the mean coordinate of that part.
        const double lo = std::min(ca, ce), hi = std::max(ca, ce), span = hi - lo;
        if (a > lo) {
            const double top = std::min(a, hi);
            W += wt * (top - lo) / span * (a - (lo + top) / 2.0);
        }
        if (a < hi) {
            const double bot = std::max(a, lo);
            W += wt * (hi - bot) / span * ((bot + hi) / 2.0 - a);
        }
    }
    return W;
}

// Direction angle of a wall's chord in (0, pi].
double Chord_Angle(const DWQB_Line *l)
{
    double a = std::atan2(l->end->y - l->anf->y, l->end->z - l->anf->z);
    return a <= 0.0 ? a + M_PI : a;
}

bool Same_Nodes(const DWQB_Line *a, const DWQB_Line *b)
{
    return (a->anf == b->anf && a->end == b->end) || (a->anf == b->end && a->end == b->anf);
}

int List_Position(const DWQB_Line *x)
{
    int i = 0;
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next, ++i)
        if (l == x)
            return i;
    return -1;
}

// Fillet fraction of a chain's end wall at a connected end: from the wall's anf side or not.
double Fillet_Fraction(const DWQB_Line *w, bool from_anf, bool wide)
{
    double f = 0.0;
    bool any = false;
    auto take = [&](double x) {
        if (!any)
            f = x;
        else
            f = wide ? std::min(f, x) : std::max(f, x);
        any = true;
    };
    const DWQB_Outline_Segment *s2 = &w->seg[2], *s7 = &w->seg[7];
    if (DWQB_Segment_Valid(s2))
        take(from_anf ? (s2->s1 + 1.0) / 2.0 : (1.0 - s2->s2) / 2.0);
    if (DWQB_Segment_Valid(s7))
        take(from_anf ? (s7->s2 + 1.0) / 2.0 : (1.0 - s7->s1) / 2.0);
    return wide ? std::min(0.0, f) : std::max(0.0, f);
}
} // namespace

void Calc_DWQB_Plastic(double A, double y0, double z0)
{
    double *v = DWQB_Current_Section.values;
    if (!Get_DWQB_First_Line()) {
        v[DWQB_VAL_WPL_Y] = v[DWQB_VAL_WPL_Z] = 0.0;
        return;
    }
    DWQB_Range yr, zr;
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next)
        for (const DWQB_Node *n : {l->anf, l->end})
            yr.Add(n->y), zr.Add(n->z);
    const double a = Equal_Area_Axis(y0, yr.lo, yr.hi, A, true);
    const double b = Equal_Area_Axis(z0, zr.lo, zr.hi, A, false);
    v[DWQB_VAL_Y_PL] = a;
    v[DWQB_VAL_Z_PL] = b;
    v[DWQB_VAL_WPL_Z] = Plastic_Modulus(a, true);
    v[DWQB_VAL_WPL_Y] = Plastic_Modulus(b, false);
}

DWQB_Line *Find_DWQB_Continuation(DWQB_Line *first, DWQB_Line *added, DWQB_Node *node)
{
    const double aq = Chord_Angle(first);
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next) {
        if (l == added || l->chain != 0 || (l->anf != node && l->end != node) ||
            Same_Nodes(l, first))
            continue;
        const double d = Chord_Angle(l) - aq;
        if (std::fabs(d) < 0.1 || std::fabs(d) > M_PI - 0.1)
            return l;
    }
    return nullptr;
}

int Calc_DWQB_Plate_Chains(int outline, int wide)
{
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next)
        l->chain = 0;
    int chains = 0;
    for (DWQB_Line *q = Get_DWQB_First_Line(); q; q = q->next) {
        if (q->chain != 0)
            continue;
        if (outline) {
            const DWQB_Element *el = static_cast<const DWQB_Element *>(q->result);
            if (el ? el->kind == 2 : q->kenn == 1) {
                q->chain_code = -2;
                q->chain = -1;
                continue;
            }
        }
        const int id = ++chains;
        q->chain = id;
        double Lc = q->length, Ac = q->length * q->t_mittel;
        // Extends the chain from node n beyond wall w; returns the last wall and the far node.
        auto extend = [&](DWQB_Node *n, DWQB_Line **last, bool *connected) {
            DWQB_Line *w = q;
            while (n->n_lines == 2) {
                DWQB_Line *c = Find_DWQB_Continuation(q, w, n);
                if (!c)
                    break;
                c->chain = id;
                Lc += c->length;
                Ac += c->length * c->t_mittel;
                w = c;
                n = c->anf == n ? c->end : c->anf;
            }
            *last = w;
            *connected = n->n_lines >= 2;
            return n;
        };
        DWQB_Line *first, *last;
        bool con_anf, con_end;
        DWQB_Node *n_start = extend(q->anf, &first, &con_anf);
        DWQB_Node *n_end = extend(q->end, &last, &con_end);
        const int code = (con_anf ? 1 : 0) + (con_end ? 2 : 0);
        const int rev_anf = n_start == first->anf ? 0 : 1;
        const int rev_end = n_end == last->anf ? 0 : 1;
        double c = Lc, area = Ac, fa = 0.0, fe = 0.0;
        if (outline && Lc > 0.0) {
            auto take_off = [&](bool connected, const DWQB_Line *w, bool from_anf, double *frac) {
                if (!connected)
                    return;
                const double f = Fillet_Fraction(w, from_anf, wide);
                if (f == 0.0)
                    return;
                const double t1 = from_anf ? q->t_anf : q->t_end;
                const double t2 = from_anf ? q->t_end : q->t_anf;
                *frac = f * q->length / Lc;
                c -= f * q->length;
                area -= f * q->length * (t1 * (2.0 - f) + f * t2) / 2.0;
            };
            take_off(con_anf, first, rev_anf == 0, &fa);
            take_off(con_end, last, rev_end == 0, &fe);
        }
        double t = c > 0.0 ? area / c : 1e-6;
        if (c <= 0.0)
            c = 0.0;
        if (t < 1e-6)
            t = 1e-6;
        const int p_first = List_Position(first), p_last = List_Position(last);
        bool lead = true;
        for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next) {
            if (l->chain != id)
                continue;
            l->chain_code = lead ? code : -code;
            lead = false;
            l->chain_rev_anf = rev_anf;
            l->chain_rev_end = rev_end;
            l->chain_first = p_first;
            l->chain_last = p_last;
            l->frac_anf = fa;
            l->frac_end = fe;
            l->c_chain = c;
            l->t_chain = t;
        }
    }
    // Walls outside the chains carry no chain number.
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next)
        if (l->chain < 0)
            l->chain = 0;
    return chains;
}
