// Integration of stresses over point groups, areas, circles and strips, cut at every boundary of
// the piecewise law.
#include <cmath>

#include "orvoextr/querschnitt/xmeval.h"
#include "orvoextr/querschnitt/xmlaw.h"

namespace {

// The initial plane as seen by a kernel: ω(u, v) = e0 + ky·u + kz·v, or none.
struct Omega {
    bool on = false;
    double e0 = 0.0, ky = 0.0, kz = 0.0;
};

Omega omega_of(const XMasque_Plane *plane) {
    Omega o;
    if (Is_Masque_Plane_Active(plane)) {
        o.on = true;
        o.e0 = plane->e0;
        o.ky = plane->ky;
        o.kz = plane->kz;
    }
    return o;
}

// Adds the contribution of material with the weighted moments M[0] = ∫dA, M[1] = ∫u dA,
// M[2] = ∫v dA, M[3] = ∫u² dA, M[4] = ∫u·v dA, M[5] = ∫v² dA under stress sigma and tangent et.
void add_moments(XMasque_Result *r, const Omega &o, const double *M, double sigma, double et,
                 bool tangent) {
    r->N += sigma * M[0];
    r->My += sigma * M[2];
    r->Mz -= sigma * M[1];
    // ∫ω, ∫ω·u, ∫ω·v, ∫ω² with ω = e0 + ky·u + kz·v
    double w0 = o.e0 * M[0] + o.ky * M[1] + o.kz * M[2];
    double wu = o.e0 * M[1] + o.ky * M[3] + o.kz * M[4];
    double wv = o.e0 * M[2] + o.ky * M[4] + o.kz * M[5];
    if (o.on) r->B += sigma * w0;
    if (!tangent || et == 0.0) return;
    double *t = r->tangent;
    t[0] += et * M[0]; // eps0
    t[1] += et * M[2];
    t[2] -= et * M[1];
    t[4] += et * M[1]; // ky
    t[5] += et * M[4];
    t[6] -= et * M[3];
    t[8] += et * M[2]; // kz
    t[9] += et * M[5];
    t[10] -= et * M[4];
    if (!o.on) return;
    double ww = o.e0 * w0 + o.ky * wu + o.kz * wv;
    t[3] += et * w0;
    t[7] += et * wu;
    t[11] += et * wv;
    t[12] -= et * w0; // scale
    t[13] -= et * wv;
    t[14] += et * wu;
    t[15] -= et * ww;
}

// Material at abscissa u whose cross extent has the moments m0 = ∫dt, m1 = ∫t dt, m2 = ∫t² dt
// (t the v coordinate), weight included.
void add_column(XMasque_Result *r, const Omega &o, double u, double m0, double m1, double m2,
                double sigma, double et, bool tangent) {
    const double M[6] = {m0, u * m0, m1, u * u * m0, u * m1, m2};
    add_moments(r, o, M, sigma, et, tangent);
}

const double gauss3_x[3] = {0.11270166537925831, 0.5, 0.8872983346207417}; // (1 ∓ √0.6)/2
const double gauss3_w[3] = {5.0 / 18.0, 4.0 / 9.0, 5.0 / 18.0};
const double gauss5_x[5] = {0.04691007703066802, 0.2307653449471585, 0.5, 0.7692346550528415,
                            0.9530899229693319};
const double gauss5_w[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445,
                            0.239314335249683, 0.1184634425280945};

double factored(double strain) { return strain * Get_Strain_Factors(strain, nullptr, nullptr); }

// Stress of a constant piece: sigma0 with the stress factor of the side of its eps_hi.
double constant_stress(const XMasque_Segment *g) {
    double sigma = 0.0;
    Eval_Law_Segment(g, 1.0, g->eps_hi, &sigma, nullptr);
    return sigma;
}

// Walks the law's pieces over a range of strain growing from ea to eb (factored strains) and
// hands each sub-range [t0, t1] (fractions of the range) with its piece to the sink; pieces of
// kind -1 are handed on too (they add nothing, but a sink may track where they end).
template <class Sink> void walk_pieces(const XMasque_Law *law, double ea, double eb, Sink sink) {
    int n = law->n_segments < XMASQUE_MAX_SEGMENTS ? law->n_segments : XMASQUE_MAX_SEGMENTS;
    double t0 = 0.0, cur = ea;
    for (int i = 0; i < n; i++) {
        const XMasque_Segment *g = &law->segments[i];
        if (g->eps_hi <= cur) continue;
        if (g->eps_hi < eb) {
            double t1 = (g->eps_hi - ea) / (eb - ea);
            sink(g, t0, t1, g->eps_hi);
            t0 = t1;
            cur = g->eps_hi;
        } else {
            sink(g, t0, 1.0, XMASQUE_NO_LIMIT);
            return;
        }
    }
}

// A straight piece from (u1, v1) to (u2, v2), u1 ≤ u2. Area edges (strip = false) integrate
// the strip between the piece and v = 0; line strips (strip = true) the piece itself, whose
// weight w already holds the thickness.
void integrate_piece(const Omega &o, const XMasque_Law *law, double u1, double v1, double u2,
                     double v2, double w, XMasque_Result *r, bool tangent, bool strip) {
    const XMasque_Strain &s = law->work_strain;
    double ea = factored(s.eps0 + s.kappa * u1), eb = factored(s.eps0 + s.kappa * u2);
    walk_pieces(law, ea, eb, [&](const XMasque_Segment *g, double t0, double t1, double) {
        if (g->kind < 0) return;
        double ua = u1 + (u2 - u1) * t0, va = v1 + (v2 - v1) * t0;
        double ub = u1 + (u2 - u1) * t1, vb = v1 + (v2 - v1) * t1;
        double du = ub - ua, dv = vb - va;
        double len = strip ? sqrt(du * du + dv * dv) : du;
        if (len == 0.0) return;
        bool constant = g->kind == 0;
        double sigma_c = constant ? constant_stress(g) : 0.0;
        for (int k = 0; k < 3; k++) {
            double u = ua + du * gauss3_x[k], v = va + dv * gauss3_x[k];
            double sigma = sigma_c, et = 0.0;
            if (!constant) Eval_Law_Segment(g, 1.0, s.eps0 + s.kappa * u, &sigma, &et);
            double f = w * len * gauss3_w[k];
            if (strip)
                add_column(r, o, u, f, f * v, f * v * v, sigma, et, tangent);
            else
                add_column(r, o, u, f * v, f * v * v / 2.0, f * v * v * v / 3.0, sigma, et,
                           tangent);
        }
    });
}

} // namespace

int Integrate_Point_Group(const XMasque_Plane *plane, const XMasque_Law *law, const PTRARR *points,
                          double w, XMasque_Result *r, int flags) {
    if (!law || !r) return 0;
    Omega o = omega_of(plane);
    const XMasque_Strain &s = law->work_strain;
    for (int i = 0; i < Get_PtrArr_Count(points); i++) {
        const XMasque_Point *p = static_cast<const XMasque_Point *>(Get_PtrArr_Item(points, i));
        if (!p || !p->node) continue;
        double u = p->node->yr, v = p->node->zr;
        double eps = s.eps0 + s.kappa * u;
        const XMasque_Segment *g = Find_Law_Segment(law, factored(eps));
        if (!g || g->kind < 0) continue;
        double sigma = 0.0, et = 0.0;
        Eval_Law_Segment(g, 1.0, eps, &sigma, &et);
        double a = w * p->area;
        add_column(r, o, u, a, a * v, a * v * v, sigma, et, (flags & XMASQUE_EVAL_TANGENT) != 0);
    }
    return 1;
}

int Integrate_Area_Edge(const XMasque_Plane *plane, const XMasque_Law *law,
                        const XMasque_Node *anf, const XMasque_Node *end, double w,
                        XMasque_Result *r, int flags) {
    if (!law || !r || !anf || !end) return 0;
    if (anf->yr == end->yr) return 1;
    const XMasque_Node *a = anf, *b = end;
    double ww = w;
    if (anf->yr > end->yr) {
        a = end;
        b = anf;
        ww = -w;
    }
    integrate_piece(omega_of(plane), law, a->yr, a->zr, b->yr, b->zr, ww, r,
                    (flags & XMASQUE_EVAL_TANGENT) != 0, false);
    return 1;
}

int Integrate_Line_Group(const XMasque_Law *law, const PTRARR *strips, XMasque_Result *r, double w,
                         int flags) {
    if (!law || !r) return 0;
    Omega none;
    for (int i = 0; i < Get_PtrArr_Count(strips); i++) {
        const XMasque_Strip *st = static_cast<const XMasque_Strip *>(Get_PtrArr_Item(strips, i));
        if (!st || !st->edge || !st->edge->anf || !st->edge->end) continue;
        const XMasque_Node *a = st->edge->anf, *b = st->edge->end;
        if (a->yr > b->yr) {
            const XMasque_Node *t = a;
            a = b;
            b = t;
        }
        integrate_piece(none, law, a->yr, a->zr, b->yr, b->zr, w * st->thickness, r,
                        (flags & XMASQUE_EVAL_TANGENT) != 0, true);
    }
    return 1;
}

int Integrate_Circle(const XMasque_Law *law, const XMasque_Group *group, XMasque_Result *r,
                     double w, int flags) {
    if (!law || !group || !r) return 0;
    if (!group->centre || group->radius == 0.0) return 1;
    double rad = fabs(group->radius), ww = group->radius < 0.0 ? -w : w;
    double u0 = group->centre->yr, v0 = group->centre->zr;
    const XMasque_Strain &s = law->work_strain;
    double ea = factored(s.eps0 + s.kappa * (u0 - rad)), eb = factored(s.eps0 + s.kappa * (u0 + rad));
    bool tangent = (flags & XMASQUE_EVAL_TANGENT) != 0;
    const double pi = 3.141592653589793;
    double theta0 = 0.0;
    Omega none;
    // the cut angle lies where the unscaled strain reaches the piece's upper bound
    auto cut = [&](double eps_hi) {
        if (eps_hi >= XMASQUE_NO_LIMIT || s.kappa == 0.0) return pi;
        double d = u0 - (eps_hi - s.eps0) / s.kappa;
        double q = rad * rad - d * d;
        return atan2(q > 0.0 ? sqrt(q) : 0.0, d);
    };
    walk_pieces(law, ea, eb, [&](const XMasque_Segment *g, double, double t1, double eps_hi) {
        double ta = theta0, tb = t1 >= 1.0 ? pi : cut(eps_hi);
        theta0 = tb;
        double dt = tb - ta;
        if (g->kind < 0 || dt == 0.0) return;
        if (g->kind == 0) {
            double sigma = constant_stress(g) * ww;
            double area = rad * rad * (dt - sin(dt) * cos(ta + tb));
            double first = rad * rad * (u0 * (dt - sin(dt) * cos(ta + tb))) -
                           rad * rad * (2.0 * rad / 3.0) *
                               (pow(sin(tb), 3.0) - pow(sin(ta), 3.0));
            r->N += sigma * area;
            r->My += sigma * v0 * area;
            r->Mz -= sigma * first;
            return;
        }
        // the five-point rule on panels of at most π/8: the integrand is not a polynomial in θ
        int panels = (int)ceil(dt / (pi / 8.0) - 1e-9);
        if (panels < 1) panels = 1;
        double dp = dt / panels;
        for (int q = 0; q < panels; q++)
            for (int k = 0; k < 5; k++) {
                double th = ta + dp * (q + gauss5_x[k]);
                double u = u0 - rad * cos(th), h = rad * sin(th);
                double sigma = 0.0, et = 0.0;
                Eval_Law_Segment(g, 1.0, s.eps0 + s.kappa * u, &sigma, &et);
                double f = ww * dp * gauss5_w[k] * rad * sin(th); // du = r·sin θ dθ
                double m0 = 2.0 * h * f;
                add_column(r, none, u, m0, m0 * v0,
                           (2.0 * h * v0 * v0 + 2.0 / 3.0 * h * h * h) * f, sigma, et, tangent);
            }
    });
    return 1;
}

int Integrate_Masque_Group(const XMasque_Plane *plane, const XMasque_Law *law,
                           const XMasque_Group *group, double w, XMasque_Result *r, int flags) {
    if (!law || !group || !r) return 0;
    switch (group->gtype) {
    case XMASQUE_POINTS:
        return Integrate_Point_Group(plane, law, group->items, w, r, flags);
    case XMASQUE_AREA: {
        int ok = 1;
        for (int i = 0; i < Get_Masque_Area_Edge_Count(group); i++) {
            const XMasque_Edge *e = Get_Masque_Area_Edge(group, i);
            if (!e || !Integrate_Area_Edge(plane, law, e->anf, e->end, w, r, flags)) ok = 0;
        }
        return ok;
    }
    case XMASQUE_CIRCLE:
        return Integrate_Circle(law, group, r, w, flags);
    case XMASQUE_LINES:
        return Integrate_Line_Group(law, group->items, r, w, flags);
    default:
        return 0;
    }
}
