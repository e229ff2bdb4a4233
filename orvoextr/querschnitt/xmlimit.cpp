// Limit strain planes over the strain domains, fibre-strain states and the strain utilisation.
#include "orvoextr/querschnitt/xmlimit.h"

#include <cmath>
#include <cstring>

#include "orvoextr/querschnitt/xmeval.h"

// Relates strain planes of a mask to its strain limits. Get_Limit_Plane_Strain turns a direction
// and a parameter t into a strain state, on which the functions for its extremes, resultants and
// gradient build. A second path solves for the state through two given fibre strains, and a third
// rates a given state against the limits. Extremes taken under unit strain states supply the fibre
// positions. Get_Strain_Utilisation turns the mask's axis while it works and sets it back at the
// end.
int Get_Masque_Strain_Extremes(XMasque *mask, const XMasque_Strain *strain, XMasque_Extremes *out) {
    if (!mask || !strain || !out) return 0;
    return Calc_Masque_Strain_Extremes(mask, strain, out);
}

int Get_Limit_Plane_Strain(XMasque *mask, const double *plane, XMasque_Strain *out) {
    if (!mask || !plane || !out) return 0;
    if (mask->flags & XMASQUE_LIMIT_SWITCH) return Get_Masque_Limit_Strain(mask, plane, out);
    double phi = plane[0], t = plane[1];
    // With eps0 0 and kappa 1 the extremes serve as positions along phi: strain e will be set at
    // o, strain f at g.
    XMasque_Strain unit = {phi, 0.0, 1.0, 0.0};
    XMasque_Extremes X;
    if (!Calc_Masque_Strain_Extremes(mask, &unit, &X)) return 0;
    const XMasque_Limits &l = mask->limits;
    double cu = l.comp_lo, c2 = l.comp_hi, su = l.sym_hi;
    double o = X.min1, m1 = X.max1, m2 = X.max2;
    double e, f, g;
    if (t <= 5.0) { // from uniform c2 to cu at the edge and 0 at the opposite concrete edge
        if (t < 0.0) t = 0.0;
        // With c2 -2, cu -3.5 and t 2.5 this gives e = -2.75 and f = -1. At t 5 the pair is cu and
        // 0, just where the next range begins, so the ranges join without a jump.
        e = c2 + (cu - c2) * t * 0.2;
        f = (5.0 - t) * c2 * 0.2;
        g = m1;
    } else if (t <= 6.0) { // the zero point moves to the outermost steel
        e = cu;
        f = 0.0;
        g = (6.0 - t) * m1 + (t - 5.0) * m2;
    } else if (t <= 16.0) { // the steel strain grows to su
        e = cu;
        f = su * (t - 6.0) * 0.1;
        g = m2;
    } else { // the edge strain rises to su: uniform tension at 33
        if (t > 33.0) t = 33.0;
        // The factor is 1/17 for the range from 16 to 33. Halfway, at t 24.5, cu -3.5 and su 25
        // give e = 10.75.
        e = cu + (t - 16.0) * 0.058823529411764705 * (su - cu);
        f = su;
        g = m2;
    }
    out->phi = phi;
    out->scale = 0.0;
    // Solves eps0 + kappa·o = e and eps0 + kappa·g = f. Unless g lies beyond o there is no depth
    // to divide by; the state is then zero and the call still returns 1.
    if (g > o) {
        out->kappa = (e - f) / (o - g);
        out->eps0 = (f * o - g * e) / (o - g);
    } else {
        out->kappa = 0.0;
        out->eps0 = 0.0;
    }
    return 1;
}

int Get_Limit_Plane_Extremes(XMasque *mask, const double *plane, XMasque_Extremes *out) {
    if (!out) return 0;
    XMasque_Strain s;
    if (!Get_Limit_Plane_Strain(mask, plane, &s)) return 0;
    return Calc_Masque_Strain_Extremes(mask, &s, out);
}

int Eval_Limit_Plane_Resultants(XMasque *mask, const double *plane, double x, double *out) {
    if (!out) return 0;
    XMasque_Strain s;
    if (!Get_Limit_Plane_Strain(mask, plane, &s)) return 0;
    return Eval_Masque_Resultants(mask, &s, x, out);
}

int Get_Limit_Parameter_Gradient(XMasque *mask, const double *plane, double d, double *out) {
    if (!mask || !plane || !out) return 0;
    double dphi;
    // d is a share of the full range of both parameters, one turn and 33. The fallback of 0.0001
    // makes dt 0.0033.
    if (d <= 0.0) {
        dphi = 0.0006283185307179586;
        d = 0.0001;
    } else {
        dphi = 6.283185307179586 * d;
    }
    double dt = 33.0 * d;
    double phi = plane[0], t = plane[1];
    const double at[4][2] = {{phi - dphi, t}, {phi + dphi, t}, {phi, t - dt}, {phi, t + dt}};
    XMasque_Strain s[4];
    for (int i = 0; i < 4; i++)
        if (!Get_Limit_Plane_Strain(mask, at[i], &s[i])) return 0;
    // Central differences: A holds the derivatives by phi, B those by t, with 1 for eps0 and 2 for
    // kappa.
    double A1 = (s[1].eps0 - s[0].eps0) / (2.0 * dphi), A2 = (s[1].kappa - s[0].kappa) / (2.0 * dphi);
    double B1 = (s[3].eps0 - s[2].eps0) / (2.0 * dt), B2 = (s[3].kappa - s[2].kappa) / (2.0 * dt);
    for (int i = 0; i < 4; i++) out[i] = 0.0;
    double det = A2 * B1 - A1 * B2;
    if (det != 0.0) {
        // These are the t entries of the inverted 2×2 matrix of A and B: how t moves with eps0 and
        // kappa while phi is free to follow.
        out[1] = A2 / det;
        out[2] = -A1 / det;
    } else {
        // If the angle has no effect on a component, its derivative by t is inverted alone: A1 and
        // A2 0 with B1 0.5 give out[1] = 2. Otherwise the entry stays 0.
        if (A1 == 0.0 && B1 != 0.0) out[1] = 1.0 / B1;
        if (B2 != 0.0 && A2 == 0.0) out[2] = 1.0 / B2;
    }
    return 1;
}

int Strain_From_Fibre_Strains(XMasque *mask, const double *record, int flags, XMasque_Strain *out) {
    if (!mask || !record || !out) return 0;
    double phi = record[0], ea = record[1], eb = record[2];
    *out = {phi, 0.0, 0.0, 0.0};
    // The two unit states give each fibre's coefficients for eps0 and kappa, which makes a 2×2
    // linear system for the two wanted strains.
    XMasque_Strain s1 = {phi, 1.0, 0.0, 0.0}, s2 = {phi, 0.0, 1.0, 0.0};
    XMasque_Extremes X1, X2;
    if (!Calc_Masque_Strain_Extremes(mask, &s1, &X1) || !Calc_Masque_Strain_Extremes(mask, &s2, &X2))
        return 0;
    bool a_sym = (flags & 0x2) != 0, b_comp = (flags & 0x10) != 0;
    double a1 = a_sym ? X1.min2 : X1.min1, a2 = a_sym ? X2.min2 : X2.min1;
    double b1 = b_comp ? X1.max1 : X1.max2, b2 = b_comp ? X2.max1 : X2.max2;
    double det = b2 * a1 - a2 * b1;
    if (det == 0.0) return 0;
    // With a1 = b1 = 1, a2 -0.3, b2 0.2, ea -3.5 and eb 1.5, det is 0.5, eps0 -0.5 and kappa 10;
    // fibre A then gets -0.5 - 3 = -3.5.
    out->eps0 = (b2 * ea - a2 * eb) / det;
    out->kappa = (a1 * eb - b1 * ea) / det;
    return 1;
}

namespace {
// Ratios of strains to limits: the least negative and the greatest positive one.
struct Ratios {
    // Borrowed result array; its first two entries must be 0 before the first add.
    double *U;
    void add(double s, double limit) {
        double r = s / limit;
        if (r < 0.0 && r < U[0]) U[0] = r;
        if (r > 0.0 && r > U[1]) U[1] = r;
    }
};
} // namespace

int Get_Strain_Utilisation(XMasque *mask, const XMasque_Strain *strain, double *out) {
    if (!mask || !strain || !out) return 0;
    XMasque_Extremes X;
    if (!Calc_Masque_Strain_Extremes(mask, strain, &X)) return 0;
    out[0] = out[1] = out[2] = 0.0;
    // From here to the restore at the end there must be no early return, or the mask would keep
    // the turned axis. The extremes above are taken first because strain->phi counts from the
    // original axis.
    XMasque_Axis saved = mask->axis;
    if (strain->phi != 0.0) Set_Masque_Axis(mask, saved.y0, saved.z0, saved.angle + strain->phi, 0);
    Prepare_Masque(mask, 0);
    XMasque_Strain along = *strain;
    along.phi = 0.0;
    const XMasque_Limits &l = mask->limits;
    double cu = l.comp_lo, c2 = l.comp_hi, sl = l.sym_lo, su = l.sym_hi;
    Ratios R{out};
    for (int i = 0; i < Get_Masque_Group_Count(mask); i++) {
        const XMasque_Group *g = Get_Masque_Group(mask, i);
        int typ = g && g->line ? (int)(g->line->flags & XMASQUE_LINE_TYP_MASK) : 0;
        if (typ != 1 && typ != 2) continue;
        XMasque_Strain T;
        Get_Masque_Group_Strain(mask, &along, g, &T);
        double smin, smax, at_lo, at_hi;
        if (!Get_Masque_Group_Strain_Bounds(mask, &T, g, &smin, &smax, &at_lo, &at_hi)) continue;
        if (typ == 1) {
            // X.max1 covers the whole mask, smax just this group. Requiring c2 below 0 also keeps
            // the divisions by c2 defined.
            if (c2 < 0.0 && X.max1 <= 0.0 && smax <= 0.0) {
                // all of the compression-kind material in compression: the ratio that scales
                // the state onto the limit line between c2 (uniform) and cu (at the edge)
                double r0 = (cu - c2) * X.max1 / c2, r;
                if (r0 < 0.0) {
                    double D = cu * cu - 4.0 * r0 * smin;
                    if (D < 0.0) {
                        r = smin / c2;
                    } else {
                        r = (sqrt(D) + cu) * 0.5 / r0;
                        if (c2 * r < smin) r = smin / c2;
                        if (smin < r * cu) r = smin / cu;
                    }
                } else {
                    r = smin / cu;
                }
                if (r > out[1]) out[1] = r;
            } else {
                if (c2 > 0.0) R.add(smin, c2), R.add(smax, c2);
                if (cu < 0.0) R.add(smin, cu), R.add(smax, cu);
            }
        } else {
            // Both bounds meet both limits, and the sign of the ratio sorts them: -1 and 5 against
            // su 25 and sl -25 give -0.2 as least and 0.2 as greatest ratio.
            if (su > 0.0) R.add(smin, su), R.add(smax, su);
            if (sl < 0.0) R.add(smin, sl), R.add(smax, sl);
        }
        out[2] = out[1];
    }
    if (strain->phi != 0.0) {
        Set_Masque_Axis_Record(mask, &saved, 0);
        Prepare_Masque(mask, 0);
    }
    return 1;
}
