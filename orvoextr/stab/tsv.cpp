// Plastic analysis of the plate model of a member section for one set of internal forces, and the
// utilisation as the inverse of the plastic limit load factor found by a load-factor search.
#include "orvoextr/stab/tsv.h"

#include "orvoextr/querschnitt/brentstep.h"
#include "orvoextr/stab/stmember.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

const double SQRT3 = 1.7320508075688772;
const double PI = 3.14159265358979323846;

// Zero would read as a check that passed without load, so the partial ratios start at -1, meaning
// not calculated. TSV_Effective_Utilisation drops them by taking the maximum with 0.
void resultTemplate(TSV_RESULT *r)
{
    std::memset(r, 0, sizeof *r);
    double *minus[10] = {&r->rho_s, &r->U_tau, &r->U_tau_o, &r->U_tau_u, &r->U_tau_s,
                         &r->U_MS,  &r->U_MS_o, &r->U_MS_u, &r->U_N,   &r->U_My};
    for (double *p : minus)
        *p = -1.0;
}

// Forces turned into the model axes and referred to the reference point.
struct ModelForces {
    double N, Vy, Vz, Mxp, My, Mz, Mxs, B;  // My, Mz turned into the model axes
    double MyR, MzR;                        // about the reference point
};

// N, Mxp, Mxs and B are unaffected by the rotation. With alpha at a quarter turn and only Vz = 10
// given, the model gets Vy = -10 and Vz = 0.
ModelForces modelForces(const double *f, const TSV_GEOMETRY &g)
{
    ModelForces m{f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], 0.0, 0.0};
    if (g.alpha != 0.0) {
        const double c = std::cos(g.alpha), s = std::sin(g.alpha);
        m.Vy = c * f[1] - s * f[2];
        m.Vz = c * f[2] + s * f[1];
        m.My = c * f[4] - s * f[5];
        m.Mz = c * f[5] + s * f[4];
    }
    // N acts at (ys, zs), so moving the moments to the reference point adds N times the offset: N
    // = 100 with zs - zR = 2 raises My by 200.
    m.MyR = m.My + m.N * (g.zs - g.zR);
    m.MzR = m.Mz - m.N * (g.ys - g.yR);
    return m;
}

// Shear stress of a rectangular plate from its shear force and its share of primary torsion.
double plateShear(double b, double t, double V, double T)
{
    const double A = b * t;
    const double tauV = A != 0.0 ? V / A : 0.0;
    const double d = (2.0 * b - t) * t * t;
    const double tauT = d != 0.0 ? 2.0 * std::fabs(T) / d : 0.0;
    return tauT + std::sqrt(tauT * tauT + tauV * tauV);
}

// Normal-force range of a flange under its own bending moment M at eccentricity a of the web.
void flangeRange(bool present, double b, double Npl, double a, double M, double *U, double *Nmin,
                 double *Nmax)
{
    *U = 0.0, *Nmin = 0.0, *Nmax = 0.0;
    if (!present)
        return;
    // With n = N / Npl and m = M / Mpl, the limits solve m + 2 * e * n = 1 - n * n and its mirror
    // image with the right side negated. The largest |m| either curve allows is k, hence the ratio
    // |m| / k. For a centred flange (e = 0) with m = 0.75 the range is -0.5 Npl to 0.5 Npl.
    const double Mpl = b * Npl / 4.0;
    const double e = b != 0.0 ? 2.0 * a / b : 0.0;
    const double k = e * e + 1.0;
    if (Mpl == 0.0)
        return;
    const double m = M / Mpl;
    *U = std::fabs(m) / k;
    // Beyond this limit the roots below could become negative; the range then stays 0 to 0.
    if (*U > 1.0)
        return;
    *Nmin = m < 2.0 * e ? (e - std::sqrt(k + m)) * Npl : -(e + std::sqrt(k - m)) * Npl;
    *Nmax = -m < 2.0 * e ? (std::sqrt(k - m) - e) * Npl : (e + std::sqrt(k + m)) * Npl;
}

// Splits the forces over two flanges and a web, then checks shear, flange bending, normal force
// and moment in that order. Each check uses the strength left by the earlier ones and the method
// returns as soon as a ratio exceeds 1, so later ratios keep their -1 and the flags record how far
// it got.
void plates(const ModelForces &F, const TSV_GEOMETRY &g, double fy, TSV_RESULT *r)
{
    const double a_o = g.y_o - g.yR, a_u = g.y_u - g.yR;
    const double e_o = g.z_o - g.zR, e_u = g.z_u - g.zR;
    const double A_o = g.b_o * g.t_o, A_u = g.b_u * g.t_u, A_s = g.h_s * g.t_s;
    const bool up = g.b_o > 0.0 && g.t_o > 0.0;
    const bool lo = g.b_u > 0.0 && g.t_u > 0.0;
    const bool web = g.h_s > 0.0 && g.t_s > 0.0;
    if (up) r->flags |= TSV_UPPER;
    if (lo) r->flags |= TSV_LOWER;
    if (web) r->flags |= TSV_WEB;

    const double Ao = up ? A_o : 0.0, Au = lo ? A_u : 0.0, As = web ? A_s : 0.0;
    const double A = Ao + Au + As;
    // This area-weighted mean brings the share of N into the bimoment BR below.
    const double Cw = A > 0.0 ? -(Ao * a_o * e_o + Au * a_u * e_u) / A : 0.0;
    double yb = 0.0, zb = 0.0;
    if (A > 0.0) {
        yb = (Ao * a_o + Au * a_u + As * (g.y_s - g.yR)) / A;
        zb = (Ao * e_o + Au * e_u + As * (g.z_s - g.zR)) / A;
    }
    // Primary torsion shared by the torsion constants of the plates.
    const double IT_o = A_o * g.t_o * g.t_o / 3.0, IT_u = A_u * g.t_u * g.t_u / 3.0,
                 IT_s = A_s * g.t_s * g.t_s / 3.0;
    const double IT = IT_o + IT_u + IT_s;
    // Flanges of 10 x 1 and a web of 20 x 0.5 have constants 3.33, 3.33 and 0.83, so each flange
    // takes 44 % of Mxp and the web 11 %.
    if (IT != 0.0) {
        r->Mxp_o = F.Mxp * IT_o / IT;
        r->Mxp_u = F.Mxp * IT_u / IT;
        r->Mxp_s = F.Mxp * IT_s / IT;
    }
    // The force split needs a web and at least one flange; otherwise only the plate flags and
    // torsion shares are set.
    if (!web || !(up || lo))
        return;
    r->flags |= TSV_APPLIED;

    const double Mc = F.My + zb * F.N, Mzc = F.Mz - yb * F.N;
    // A single flange takes all of Vy and Mzc. Mxs and B are not distributed in this case, since
    // they need a pair of flanges.
    if (up && !lo) {
        r->V_o = F.Vy, r->M_o = Mzc;
    } else if (lo && !up) {
        r->V_u = F.Vy, r->M_u = Mzc;
    } else {
        const double D = g.z_u - g.z_o;
        if (D != 0.0) {
            // Mxs and B are first moved from (yM, zM) to the reference point. The flange forces
            // then form a pair at distance D whose sum is Vy: with e_o = -10, e_u = 10, Vy = 20
            // and MxsR = 100 they are 15 and 5. M_o and M_u add up to Mzc in the same way.
            const double MxsR = F.Mxs + F.Vz * (g.yM - g.yR) - F.Vy * (g.zM - g.zR);
            const double BR = F.B + Cw * F.N + F.My * (g.yM - g.yR) + F.Mz * (g.zM - g.zR);
            r->V_o = (e_u * F.Vy + MxsR) / D;
            r->V_u = (-e_o * F.Vy - MxsR) / D;
            r->M_o = (e_u * Mzc - BR) / D;
            r->M_u = (BR - e_o * Mzc) / D;
        }
    }
    r->V_s = F.Vz;
    r->N = F.N;
    r->M_c = Mc;
    r->M_ys = F.My;

    // Shear and primary torsion of the plates.
    const double tau_o = up ? plateShear(g.b_o, g.t_o, r->V_o, r->Mxp_o) : 0.0;
    const double tau_u = lo ? plateShear(g.b_u, g.t_u, r->V_u, r->Mxp_u) : 0.0;
    const double tau_s = plateShear(g.h_s, g.t_s, r->V_s, r->Mxp_s);
    // Without yield strength the shear ratios are set to 0 to avoid dividing by fy. All plastic
    // forces are then 0, and the normal-force check below reports 1000.
    if (r->tau_R == 0.0) {
        r->U_tau_o = r->U_tau_u = r->U_tau_s = r->U_tau = 0.0;
        r->rho_o = r->rho_u = r->rho_s = 1.0;
    } else {
        r->U_tau_o = tau_o * SQRT3 / fy;
        r->U_tau_u = tau_u * SQRT3 / fy;
        r->U_tau_s = tau_s * SQRT3 / fy;
        r->U_tau = std::max({r->U_tau_o, r->U_tau_u, r->U_tau_s});
        // Stopping here also keeps the arguments of the square roots from going negative. A ratio
        // of 0.6 leaves rho = 0.8 of the strength for normal stresses.
        if (r->U_tau > 1.0)
            return;
        r->rho_o = std::sqrt(1.0 - r->U_tau_o * r->U_tau_o);
        r->rho_u = std::sqrt(1.0 - r->U_tau_u * r->U_tau_u);
        r->rho_s = std::sqrt(1.0 - r->U_tau_s * r->U_tau_s);
    }
    r->flags |= TSV_SHEAR_OK;

    const double Npl_o = A_o * fy * r->rho_o, Npl_u = A_u * fy * r->rho_u, ns = A_s * fy * r->rho_s;
    flangeRange(up, g.b_o, Npl_o, a_o, r->M_o, &r->U_MS_o, &r->N_o_min, &r->N_o_max);
    flangeRange(lo, g.b_u, Npl_u, a_u, r->M_u, &r->U_MS_u, &r->N_u_min, &r->N_u_max);
    r->U_MS = std::max(r->U_MS_o, r->U_MS_u);
    if (r->U_MS > 1.0)
        return;

    r->N_s_min = -ns, r->N_s_max = ns;
    r->N_min = r->N_o_min + r->N_u_min - ns;
    r->N_max = r->N_o_max + r->N_u_max + ns;
    r->flags |= TSV_N_RANGE;
    const double N = F.N;
    {
        // The range need not be symmetric, so the ratio is the distance from its middle over half
        // its width: for -100 to 300, N = 200 gives 100 / 200 = 0.5. A range without width counts
        // as 1000.
        const double mid = (r->N_min + r->N_max) / 2.0, half = (r->N_max - r->N_min) / 2.0;
        r->U_N = half > 0.0 ? std::fabs(N - mid) / half : 1000.0;
        if (r->U_N > 1.0)
            return;
    }

    // Moment range about the reference point. The web term is 0 for a web without plastic normal
    // force (shear utilisation exactly 1).
    auto W = [&](double x) { return ns != 0.0 ? g.h_s / 4.0 * (x * x - ns * ns) / ns : 0.0; };
    const double No0 = r->N_o_min, No1 = r->N_o_max, Nu0 = r->N_u_min, Nu1 = r->N_u_max;
    double Mmin, Mmax;
    // For the smallest moment the upper flange sits at its maximum and the lower at its minimum,
    // and the web balances N while it can. Outside that span the web is fully used and one flange
    // gives way: with flanges of +-100 and ns = 50, N = 80 leaves the lower flange at 80 - 50 -
    // 100 = -70.
    const double N1 = No1 + Nu0;
    if (N < N1 - ns)
        Mmin = (N + ns - Nu0) * e_o + Nu0 * e_u;
    else if (N >= N1 + ns)
        Mmin = (N - ns - No1) * e_u + No1 * e_o;
    else
        Mmin = W(N - N1) + Nu0 * e_u + No1 * e_o;
    // The mirrored case for the largest moment, with the upper flange at its minimum and the lower
    // at its maximum.
    const double N2 = No0 + Nu1;
    if (N < N2 - ns)
        Mmax = (N + ns - No0) * e_u + No0 * e_o;
    else if (N >= N2 + ns)
        Mmax = (N - ns - Nu1) * e_o + Nu1 * e_u;
    else
        Mmax = -W(N - N2) + No0 * e_o + Nu1 * e_u;

    // With a flange inside the web's height, the states above may miss the extreme, so further
    // candidates are tried. The factor just below 1 keeps a flange at the web's edge from counting
    // as inside through rounding.
    const bool upIn = std::fabs(2.0 * e_o) < 0.99999 * g.h_s;
    const bool loIn = std::fabs(2.0 * e_u) < 0.99999 * g.h_s;
    if (upIn || loIn) {
        // Candidates can only widen the range found so far.
        auto minCand = [&](double v) { Mmin = std::min(Mmin, v); };
        auto maxCand = [&](double v) { Mmax = std::max(Mmax, v); };
        // A flange inside the web's height (lever e, force range n0..n1) with the other flange (lever
        // eOther) at either end of its range: the web's neutral axis at the flange.
        auto flangeInWeb = [&](double e, double n0, double n1, double eOther, double other0, double other1) {
            // Web force with the neutral axis at lever e: for e = 5, h_s = 20 and ns = 100 it is
            // 50. W is even in x, so the same value serves both signs.
            const double x = 2.0 * e * ns / g.h_s;
            for (double o : {other0, other1}) {
                // Force the flange must take so that all parts sum to N; the state counts only if
                // that lies within the flange's range.
                const double a = N - x - o, b = N + x - o;
                if (n0 <= a && a <= n1)
                    minCand(a * e + o * eOther + W(x));
                if (n0 <= b && b <= n1)
                    maxCand(b * e + o * eOther - W(x));
            }
        };
        if (upIn)
            flangeInWeb(e_o, No0, No1, e_u, Nu0, Nu1);
        if (loIn)
            flangeInWeb(e_u, Nu0, Nu1, e_o, No0, No1);
        // States with both flanges at an end of their ranges, possible only if the web can carry
        // the remainder.
        for (double No : {No0, No1})
            for (double Nu : {Nu0, Nu1}) {
                const double Ns = N - No - Nu;
                if (std::fabs(Ns) <= ns) {
                    const double base = No * e_o + Nu * e_u;
                    minCand(base + W(Ns));
                    maxCand(base - W(Ns));
                }
            }
    }
    r->M_min = Mmin, r->M_max = Mmax;
    // Subtracting zb * N moves the limits from the reference point to the centroid of the plates,
    // which makes them comparable with F.My.
    r->M_min_s = Mmin - zb * N, r->M_max_s = Mmax - zb * N;
    r->flags |= TSV_M_RANGE;
    {
        const double mid = (r->M_min_s + r->M_max_s) / 2.0, half = (r->M_max_s - r->M_min_s) / 2.0;
        r->U_My = half > 0.0 ? std::fabs(F.My - mid) / half : 1000.0;
    }
    r->U = std::max({r->U_N, r->U_My, r->U_MS, r->U_tau});
    r->flags |= TSV_U_FOUND | TSV_U_VALID;
}

// A round tube has no preferred direction, so shear forces and moments enter as resultants. Shear
// reduces the strength first, then normal force and bending are checked together.
void tube(const ModelForces &F, const TSV_GEOMETRY &g, double fy, TSV_RESULT *r)
{
    const double D = g.h_s, t = g.t_s;
    if (!(t > 0.0 && D > 0.0 && (D - t) / 2.0 > 0.0))
        return;
    r->flags |= TSV_TUBE | TSV_WEB | TSV_APPLIED;
    r->V_s = std::sqrt(F.Vy * F.Vy + F.Vz * F.Vz);
    r->Mxp_s = F.Mxp;
    r->N = F.N;
    r->M_c = r->M_ys = std::sqrt(F.MyR * F.MyR + F.MzR * F.MzR);
    const double ro = D / 2.0, ri = ro - t;
    // Both differences leave out pi; the area is PI * a2. For D = 20 and t = 1 they are 100 - 81 =
    // 19 and 1000 - 729 = 271.
    const double a2 = ro * ro - ri * ri, a3 = ro * ro * ro - ri * ri * ri;
    const double tau = (a2 != 0.0 ? 0.5 * r->V_s / a2 : 0.0) +
                       (a3 != 0.0 ? std::fabs(F.Mxp) * (3.0 / (2.0 * PI)) / a3 : 0.0);
    double rho = 1.0;
    if (r->tau_R == 0.0) {
        r->U_tau = r->U_tau_s = 0.0;
    } else {
        r->U_tau = r->U_tau_s = tau * SQRT3 / fy;
        if (r->U_tau > 1.0)
            return;
        rho = std::sqrt(1.0 - r->U_tau * r->U_tau);
    }
    r->rho_s = rho;
    r->flags |= TSV_SHEAR_OK;
    const double Npl = PI * fy * a2 * rho;
    r->N_s_min = r->N_min = -Npl;
    r->N_s_max = r->N_max = Npl;
    // A section without plastic normal force (no yield strength, or shear utilisation exactly 1)
    // takes no normal force at all.
    r->U_N = Npl > 0.0 ? std::fabs(F.N) / Npl : 1000.0;
    if (r->U_N > 1.0)
        return;
    const double Mpl = 4.0 / 3.0 * fy * rho * a3;
    // The moment capacity falls from Mpl without normal force to 0 at U_N = 1; at U_N = 1/3 it is
    // sin(60 degrees) = 0.866 of Mpl.
    const double MplN = Mpl * std::sin((1.0 - r->U_N) * PI / 2.0);
    r->M_min = r->M_min_s = -MplN;
    r->M_max = r->M_max_s = MplN;
    const double m = Mpl > 0.0 ? r->M_c / Mpl : 1000.0;
    // Inverse of the sine relation above, so that U_N + term is 1 exactly on the limit curve: U_N
    // = 0.5 and m = 0.707 give 0.5 + 0.5. Above 1 the arcsine is undefined and m itself is used.
    const double term = m <= 1.0 ? 2.0 / PI * std::asin(m) : m;
    // For small normal force the sum can fall below the plain moment ratio: U_N = 0 and m = 0.5
    // give only 0.33, so m governs.
    r->U_My = std::max(r->U_N + term, m);
    r->U = std::max({r->U_My, r->U_tau, r->U_N});
    r->flags |= 0x1c0001f;
}

// Solves the rectangle in closed form, adding one action after another, so its utilisation needs
// no load-factor search. Shear does not reduce the strength here; it is combined at the end.
void flatBar(const ModelForces &F, const TSV_GEOMETRY &g, double fy, TSV_RESULT *r)
{
    if (!(g.h_s > 0.0 && g.t_s > 0.0))
        return;
    // b is always the longer side and t the shorter, and M1 is the moment bending the bar over b.
    // The torsion formula relies on this order.
    const bool upright = g.t_s <= g.h_s;
    const double b = upright ? g.h_s : g.t_s, t = upright ? g.t_s : g.h_s;
    const double V = std::sqrt(F.Vy * F.Vy + F.Vz * F.Vz);
    r->V_s = V;
    r->Mxp_s = F.Mxp;
    r->N = F.N;
    r->M_o = r->M_u = F.MzR;
    r->M_c = r->M_ys = F.MyR;
    const double M1 = upright ? F.MyR : F.MzR, M2 = upright ? F.MzR : F.MyR;
    const double tauV = V / (b * t), tauT = 2.0 * std::fabs(F.Mxp) / (t * t * (2.0 * b - t));
    r->U_tau = r->U_tau_s =
        r->tau_R != 0.0 ? SQRT3 / fy * (tauT + std::sqrt(tauT * tauT + tauV * tauV)) : 0.0;
    const double Npl = fy * b * t;
    r->N_s_min = r->N_min = -Npl;
    r->N_s_max = r->N_max = Npl;
    r->rho_s = 1.0;
    r->flags |= TSV_FLAT_BAR | TSV_WEB | TSV_APPLIED;
    if (!(Npl > 0.0)) {
        // No yield strength: the bar takes nothing.
        r->U_N = 1000.0;
        return;
    }
    r->U_N = std::fabs(F.N) / Npl;
    const double x1 = 2.0 * std::fabs(M1) / (b * Npl);
    // U1 is the root of U * U = 2 * x1 * U + U_N * U_N, the factor by which the loads exceed the
    // curve m + n * n = 1. For U_N = 0.6 and x1 = 0.32 it is 0.32 + 0.68 = 1.
    const double U1 = x1 + std::sqrt(r->U_N * r->U_N + x1 * x1);
    const double x2 = 2.0 * std::fabs(M2) / (t * Npl);
    // The same step for the other axis, with U1 in the place of the normal-force ratio.
    const double U2 = x2 + std::sqrt(U1 * U1 + x2 * x2);
    r->U = std::sqrt(U2 * U2 + r->U_tau * r->U_tau);
    r->U_My = upright ? U1 : U2;
    r->U_MS = upright ? U2 : U1;
    r->flags |= 0x148001f;
}

} // namespace

// Returns 0 only without a result structure. Missing inputs or an unsupported kind return 1 with
// the blank template, so the return value alone does not show that a check ran. iterate is set to
// 0 only for the flat bar.
int Calc_TSV_Plate_Model(const double *forces, const double *fy, const TSV_GEOMETRY *g,
                         TSV_RESULT *r, int *iterate)
{
    if (!r) {
        if (iterate)
            *iterate = 1;
        return 0;
    }
    resultTemplate(r);
    if (iterate)
        *iterate = 1;
    if (!fy || !g || !forces)
        return 1;
    const int kind = g->kind;
    if (kind != 1 && kind != 2 && kind != 3 && kind != 14 && kind != 15)
        return 1;
    // The second entry of fy is the yield strength used throughout the model.
    const double f = fy[1];
    r->fy = f;
    r->tau_R = f / SQRT3;
    const ModelForces F = modelForces(forces, *g);
    if (kind == 2 || kind == 3) {
        plates(F, *g, f, r);
    } else if (kind == 15) {
        flatBar(F, *g, f, r);
        if (iterate)
            *iterate = 0;
    } else {
        tube(F, *g, f, r);
    }
    return 1;
}

double TSV_Effective_Utilisation(const TSV_RESULT *r)
{
    if (!r)
        return 0.0;
    // A complete analysis has a final U. After an early stop, the largest partial ratio reached
    // stands in for it.
    if (r->U >= 0.0 && (r->flags & TSV_COMPLETE) == TSV_COMPLETE)
        return r->U;
    return std::max({r->U_tau, r->U_MS, r->U_N, r->U_My, 0.0});
}

// ---- Load-factor search -------------------------------------------------------------------------

namespace {

// The target is the middle of the accepted band, which extends 0.0025 to either side.
const double BAND_LO = 0.995, BAND_HI = 1.0, TARGET = 0.9975;
const int MAX_TRIES = 100;

bool inBand(double U) { return U >= BAND_LO && U <= BAND_HI; }

// The search over λ for the forces of the caller; every evaluation overwrites the caller's result.
class LoadFactorSearch {
public:
    LoadFactorSearch(const double *forces, const double *fy, const TSV_GEOMETRY *g, TSV_RESULT *r)
        : forces_(forces), fy_(fy), g_(g), r_(r)
    {
    }

    int run()
    {
        int iterate = 1;
        last_ = Calc_TSV_Plate_Model(forces_, fy_, g_, r_, &iterate);
        const double U0 = TSV_Effective_Utilisation(r_);
        // No search if the analysis failed, the result is already exact, the load is nearly nil or
        // the utilisation is already in the band.
        if (last_ != 1 || iterate == 0 || U0 <= 0.005 || inBand(U0))
            return end();
        if (U0 > 1.0)
            return downward(U0);
        return upward(1.0, U0);
    }

private:
    // Analysis at λ: false when it failed; U the effective utilisation, complete when all four
    // partial checks ran.
    bool eval(double lam, double *U, bool *complete)
    {
        // All eight forces grow by the same factor, so λ scales the load case without changing its
        // proportions.
        double f[8];
        for (int i = 0; i < 8; ++i)
            f[i] = forces_[i] * lam;
        last_ = Calc_TSV_Plate_Model(f, fy_, g_, r_, nullptr);
        *U = TSV_Effective_Utilisation(r_);
        *complete = (r_->flags & TSV_COMPLETE) == TSV_COMPLETE;
        return last_ == 1;
    }

    // Evaluations at λ overwrite the result, so the analysis of the given forces must be repeated
    // before U is replaced or the search ends.
    bool unscaled()
    {
        last_ = Calc_TSV_Plate_Model(forces_, fy_, g_, r_, nullptr);
        return last_ == 1;
    }

    int end()
    {
        if (r_->U > 990000.0)
            TSV_Trace_Overflow();
        return last_;
    }

    // U* = 1/λ* into the result of the unscaled forces.
    void store(double Ustar)
    {
        // A valid U up to 1 is only ever raised: 0.8 becomes 0.909 for λ = 1.1, but 0.95 stays. If
        // both values exceed 1, the searched one replaces it even when smaller. A U not yet valid
        // is overwritten, and marked valid only above 1.
        if (r_->flags & TSV_U_VALID) {
            if ((r_->U <= 1.0 && Ustar > r_->U) || (r_->U > 1.0 && Ustar > 1.0))
                r_->U = Ustar;
        } else {
            r_->U = Ustar;
            if (Ustar > 1.0)
                r_->flags |= TSV_U_VALID;
        }
    }

    int accept(double lam)
    {
        if (!unscaled() || lam <= 0.0)
            return end();
        store(1.0 / lam);
        return end();
    }

    // lamLo is a load level with utilisation at most 1, so 1 / lamLo serves as the estimate when
    // no λ in the band was found. Outside the band it may only raise a valid U.
    int giveUp(double lamLo, double ULo)
    {
        if (unscaled() && lamLo > 0.0) {
            const double Ustar = 1.0 / lamLo;
            if (inBand(ULo))
                store(Ustar);
            else if ((r_->flags & TSV_U_VALID) && Ustar > r_->U)
                r_->U = Ustar;
        }
        return end();
    }

    int downward(double U0)
    {
        bool complete0 = (r_->flags & TSV_COMPLETE) == TSV_COMPLETE;
        // Only a complete analysis can serve as the upper end of the bracket; -1 marks that there
        // is none, and the search then continues upward from the first λ that holds.
        double lamB = complete0 ? 1.0 : -1.0, UB = complete0 ? U0 : -1.0;
        double lam = 1.0, U = U0;
        for (int i = 0; i < MAX_TRIES; ++i) {
            // With U = 2 at λ = 1 the next try is 0.9 / 2 = 0.45; if 1 / U is no smaller than λ, λ
            // is halved.
            lam = 1.0 / U < lam ? 0.9 / U : lam / 2.0;
            bool complete;
            if (!eval(lam, &U, &complete))
                break;
            if (U <= 1.0) {
                if (U >= BAND_LO)
                    return accept(lam);
                if (UB < 0.0)
                    return upward(lam, U);
                return rootSearch(lam, U, lamB, UB);
            }
            if (complete && U < UB)
                lamB = lam, UB = U;
        }
        unscaled();
        return end();
    }

    int upward(double lamLo, double ULo)
    {
        double lam = lamLo, U = ULo, lamUp = -1.0;
        for (int i = 0; i < MAX_TRIES; ++i) {
            // Until an upper limit is known, λ jumps past the expected limit: U = 0.5 at λ = 1
            // leads to 1.1 / 0.5 = 2.2. Afterwards the interval is halved.
            if (lamUp < 0.0)
                lam = (U > 0.0 && 1.0 / U > lam) ? 1.1 / U : 2.0 * lam;
            else
                lam = (lamLo + lamUp) / 2.0;
            bool complete;
            if (!eval(lam, &U, &complete))
                return giveUp(lamLo, ULo);
            if (complete && U > 1.0)
                return rootSearch(lamLo, ULo, lam, U);
            // An incomplete analysis above 1 has only partial ratios, so it limits λ but cannot be
            // an end point for the root search.
            if (!complete && U > 1.0) {
                lamUp = lam;
            } else if (U <= 1.0 && U > ULo) {
                lamLo = lam, ULo = U;
                if (U >= BAND_LO)
                    return accept(lam);
            }
        }
        return giveUp(lamLo, ULo);
    }

    // Brent's method on g(λ) = U(λ) - target over [lamLo, lamHi] (U(lamLo) <= 1 < U(lamHi)).
    int rootSearch(double lamLo, double ULo, double lamHi, double UHi)
    {
        const double EPS = 1e-12, TOL = 1e-12;
        double a = lamLo, b = lamHi, c = lamHi;
        double fa = ULo - TARGET, fb = UHi - TARGET, fc = fb;
        double d = 0.0, e = 0.0;
        for (int iter = 0; iter < MAX_TRIES; ++iter) {
            // b is the current best estimate and c must lie on the other side of the root; when
            // both have the same sign, the previous point a takes over as c.
            if ((fb > 0.0 && fc > 0.0) || (fb < 0.0 && fc < 0.0)) {
                c = a, fc = fa;
                e = d = b - a;
            }
            if (std::fabs(fc) < std::fabs(fb)) {
                a = b, b = c, c = a;
                fa = fb, fb = fc, fc = fa;
            }
            if (std::fabs(fb) <= 0.0025) {
                // Rounding can put a value at the edge of this tolerance just outside the band,
                // hence the second test.
                if (inBand(fb + TARGET))
                    return accept(b);
                break;
            }
            const double tol1 = 2.0 * EPS * std::fabs(b) + 0.5 * TOL;
            const double xm = 0.5 * (c - b);
            // The interval has shrunk to nothing without reaching the band, as happens where U
            // jumps; the secant search then restarts from the original bracket.
            if (std::fabs(xm) <= tol1)
                break;
            Brent_Step(a, b, c, fa, fb, fc, xm, tol1, d, e);
            a = b, fa = fb;
            // A step of at least tol1 towards c keeps the iteration from stalling.
            b += std::fabs(d) > tol1 ? d : (xm >= 0.0 ? tol1 : -tol1);
            double U;
            bool complete;
            if (!eval(b, &U, &complete) || !complete)
                break;
            fb = U - TARGET;
        }
        return secant(lamLo, ULo, lamHi, UHi);
    }

    int secant(double lamLo, double ULo, double lamHi, double UHi)
    {
        for (int i = 0; i < MAX_TRIES; ++i) {
            // Linear interpolation to U = 1: for 0.9 and 1.3 the weight is 0.1 / 0.4 = 0.25. The
            // clamp keeps λ away from the ends so that the bracket shrinks noticeably each time.
            const double w = std::clamp((1.0 - ULo) / (UHi - ULo), 0.02, 0.98);
            double lam = lamLo + w * (lamHi - lamLo);
            if (!(lam > lamLo && lam < lamHi))
                lam = (lamLo + lamHi) / 2.0;
            double U;
            bool complete;
            // The method relies on U rising between the ends; a value outside them ends the search
            // with the lower bound.
            if (!eval(lam, &U, &complete) || !complete || !(U > ULo && U < UHi))
                return giveUp(lamLo, ULo);
            if (U <= 1.0)
                lamLo = lam, ULo = U;
            else
                lamHi = lam, UHi = U;
            if (inBand(ULo))
                return accept(lamLo);
        }
        if (unscaled() && lamLo > 0.0) {
            const double Ustar = 1.0 / lamLo;
            if ((r_->flags & TSV_U_VALID) && Ustar > r_->U)
                r_->U = Ustar;
        }
        return end();
    }

    const double *forces_;
    const double *fy_;
    const TSV_GEOMETRY *g_;
    TSV_RESULT *r_;
    int last_ = 0;
};

} // namespace

int Iterate_TSV_Load_Factor(const double *forces, const double *fy, const TSV_GEOMETRY *geometry,
                            TSV_RESULT *result)
{
    // The search scales the forces and reads the result, so without either the plain analysis
    // deals with the missing argument.
    if (!result || !forces)
        return Calc_TSV_Plate_Model(forces, fy, geometry, result, nullptr);
    return LoadFactorSearch(forces, fy, geometry, result).run();
}

void TSV_Trace_Overflow(void) { std::fputs("tsv: result->U > 0.99e6\n", stdout); }

int Calc_TSV_Utilisation(const double *forces, const double *fy, const SectionDescription *head,
                         const MEMBER_SECTION_DATA *data, const char *, TSV_RESULT *result)
{
    TSV_GEOMETRY g{};
    const uint32_t word = Get_Section_Method(head, data);
    // The low four bits hold the kind and the next twenty the index: 0x123 gives kind 3 and index
    // 18.
    g.index = int32_t(word >> 4 & 0xfffff);
    g.kind = int32_t(word & 0xf);
    const MEMBER_SECTION_SERVICE *svc = Get_Member_Section_Service();
    const double *v = svc && svc->values ? svc->values() : nullptr;
    // Without section values the angle and both points stay 0, so the forces are not rotated.
    if (v) {
        g.alpha = v[SV_ALPHA];
        g.ys = v[SV_YS], g.zs = v[SV_ZS];
        g.yM = v[SV_YM], g.zM = v[SV_ZM];
    }
    const float *p = data ? data->method_params : nullptr;
    if (p) {
        double *to[14] = {&g.yR,  &g.zR,  &g.y_o, &g.z_o, &g.b_o, &g.t_o, &g.y_u,
                          &g.z_u, &g.b_u, &g.t_u, &g.y_s, &g.z_s, &g.h_s, &g.t_s};
        // The parameters list the positions of reference point, upper flange, web and lower flange
        // first, then the sizes of upper flange, web and lower flange. At least 14 values must be
        // present.
        const int from[14] = {0, 1, 2, 3, 8, 9, 6, 7, 12, 13, 4, 5, 10, 11};
        for (int i = 0; i < 14; ++i)
            *to[i] = p[from[i]];
    }
    return Iterate_TSV_Load_Factor(forces, fy, &g, result);
}
