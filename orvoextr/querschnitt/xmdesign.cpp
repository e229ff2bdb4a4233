// Reinforcement design: the factor ρ on the designable reinforcement of a mask for which the
// ultimate resistance along a load reaches γ times the load.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "orvoextr/querschnitt/hybrjex.h"
#include "orvoextr/querschnitt/xmeval.h"
#include "orvoextr/querschnitt/xmlimit.h"
#include "orvoextr/querschnitt/xmsecval.h"
#include "orvoextr/querschnitt/xmsolve.h"

namespace {

// Process-wide items of the design: the bounds of ρ, their logarithms and the fixed factor.
struct Design_State {
    // Design_Masque_Reinforcement sets these values on every call, and the residual reads them
    // from here, so two designs must not run at the same time. The floor of 1e-10 keeps the
    // logarithm finite for a bound of zero.
    double lo = 0.0, hi = 0.0, ln_lo = log(1e-10), ln_hi = log(1e-10);
    // A positive value is used as γ directly; zero or less makes γ depend on the strain state.
    double fixed = 1.0;
} design;

const uint32_t all_groups = 0x10007;

// The unknown is ln ρ. Limiting it before exp keeps ρ positive and within the bounds whatever step
// the solver takes.
double rho_of(double x3) { return exp(std::min(std::max(x3, design.ln_lo), design.ln_hi)); }

double gamma_of(XMasque *mask, const XMasque_Strain *s) {
    double g = design.fixed;
    if (g <= 0.0) Get_Safety_Factor(mask, s, 0.0, &g, nullptr);
    return g;
}

int utilisation(XMasque *mask, const XMasque_Strain *s, double *u) {
    // Here *u stays untouched on failure.
    double out[3];
    if (!Get_Strain_Utilisation(mask, s, out) || !std::isfinite(out[1])) return 0;
    *u = out[1];
    return 1;
}

// Scaled resultants (moments about the reference point) of a state with factor ρ.
int scaled(XMasque_Solve_Context *c, const XMasque_Strain *s, double rho, double *out) {
    double r[4];
    if (!Eval_Masque_Resultants(c->mask, s, rho, r)) return 0;
    // The moments are moved first and scaled afterwards; B is left out, as the design has no
    // equation for it.
    out[0] = c->sN * r[0];
    out[1] = c->sM * (r[1] - r[0] * c->zr);
    out[2] = c->sM * (r[2] + r[0] * c->yr);
    return 1;
}

void strain_of(const double *x, XMasque_Strain *s) {
    // Only the first three of the four unknowns describe strain; the fourth is ln ρ.
    double v[3] = {x[0], x[1], x[2]};
    Strain_From_Solve_Variables(v, 3, s);
}

} // namespace

// A positive g0 is returned unchanged. Otherwise γ falls linearly with the strain value max2 from
// 2.1 at 0 to 1.75 at 3, so 1.5 gives 1.925. If the extremes cannot be computed, the strain counts
// as 0 and γ is 2.1, with a return value of 0.
int Get_Safety_Factor(XMasque *mask, const XMasque_Strain *S, double g0, double *g,
                      XMasque_Extremes *E) {
    if (!mask || !S) {
        if (g) *g = g0;
        return 0;
    }
    XMasque_Extremes local;
    XMasque_Extremes *e = E ? E : &local;
    if (g0 > 0.0) {
        if (g) *g = g0;
        return E ? Get_Masque_Strain_Extremes(mask, S, E) : 1;
    }
    int r = Get_Masque_Strain_Extremes(mask, S, e);
    double es = r ? e->max2 : 0.0;
    double v = es > 3.000000000000001 ? 1.75 : es < 0.0 ? 2.1 : 2.1 - es * 0.11666666666666665;
    if (g) *g = v;
    return r;
}

// Four equations for three strain variables and ln ρ: the scaled N, My and Mz equal γ times the
// target, and the utilisation equals 1.
int Design_Residual(void *p, int n, const double *x, double *f, double *fj, int ld, int iflag) {
    if (iflag != 1 && iflag != 2) return iflag;
    XMasque_Solve_Context *c = (XMasque_Solve_Context *)p;
    Count_Solve_Call(iflag);
    XMasque_Strain s;
    strain_of(x, &s);
    double rho = rho_of(x[3]);
    double g = gamma_of(c->mask, &s);
    double u;
    if (!utilisation(c->mask, &s, &u)) u = 1.0;
    if (iflag == 1) {
        double R[3];
        for (int i = 0; i < 4; i++) f[i] = 0.0;
        if (!scaled(c, &s, rho, R)) return iflag;
        // The target is already moved and scaled by direct_design, so only γ is applied here.
        for (int i = 0; i < 3; i++) f[i] = R[i] - g * c->target[i];
        f[3] = 1.0 - u;
        if (c->tol2 >= f[0] * f[0] + f[1] * f[1] + f[2] * f[2] + f[3] * f[3])
            return Stop_Masque_Solver(c, n, x, f);
        return iflag;
    }
    for (int j = 0; j < 4; j++)
        for (int i = 0; i < 4; i++) fj[i + j * ld] = 0.0;
    XMasque_Result T;
    if (!Eval_Masque_Tangent(c->mask, &s, rho, &T)) return iflag;
    for (int j = 0; j < 3; j++) {
        const double *col = T.tangent + 4 * j;
        // As in the capacity solve, the first strain variable runs against the first tangent
        // column. The change of γ with strain is not part of these derivatives.
        double sign = j == 0 ? -1.0 : 1.0;
        fj[0 + j * ld] = sign * c->sN * col[0];
        fj[1 + j * ld] = sign * c->sM * (col[1] - c->zr * col[0]);
        fj[2 + j * ld] = sign * c->sM * (col[2] + c->yr * col[0]);
        double xm[4], xp[4], um, up;
        memcpy(xm, x, sizeof xm);
        memcpy(xp, x, sizeof xp);
        xm[j] -= 0.001;
        xp[j] += 0.001;
        XMasque_Strain sm, sp;
        strain_of(xm, &sm);
        strain_of(xp, &sp);
        if (utilisation(c->mask, &sm, &um) && utilisation(c->mask, &sp, &up))
            fj[3 + j * ld] = (um - up) * 500.0;
    }
    // ∂R/∂ln ρ = ρ·∂R/∂ρ by a forward difference over 0.1·ρ
    double R0[3], R1[3];
    // Dividing by 0.1·ρ and multiplying by ρ leaves the factor 10. The utilisation row stays zero
    // in this column because utilisation is computed from the strain alone.
    if (scaled(c, &s, rho, R0) && scaled(c, &s, 1.1 * rho, R1))
        for (int i = 0; i < 3; i++) fj[i + 3 * ld] = (R1[i] - R0[i]) * 10.0;
    return iflag;
}

namespace {

// Direct solve for the strain state and ρ together; fills Q and *rho.
int direct_design(XMasque *mask, const double *L, const XMasque_Solve_Control *control,
                  const XMasque_Strain &start, double rho0, XMasque_Capacity *Q, double *rho) {
    XMasque_Solve_Context ctx;
    memset(&ctx, 0, sizeof ctx);
    ctx.mask = mask;
    ctx.element_factor = 1.0;
    XMasque_Section_Values sv;
    memset(&sv, 0, sizeof sv);
    Calc_Masque_Section_Values(mask, all_groups, 1, &sv);
    ctx.yr = sv.ys;
    ctx.zr = sv.zs;
    double T[4] = {L[0], L[1], L[2], 0.0};
    // The scales have to be known before the targets below are formed with them.
    Calc_Solve_Scales(&ctx, T);
    ctx.target[0] = ctx.sN * L[0];
    ctx.target[1] = ctx.sM * (L[1] - L[0] * ctx.zr);
    ctx.target[2] = ctx.sM * (L[2] + L[0] * ctx.yr);
    double tol = control ? control->tol : 1e-4;
    ctx.tol2 = control ? tol * tol : 1e-8;
    double xtol = control ? tol * 0.001 : 1e-7;
    int max_iter = control ? control->max_iter : 100;
    double x[4], f[4] = {0, 0, 0, 0}, fjac[16], wa[34];
    Strain_To_Solve_Variables(&start, 3, x);
    // The start is brought within the bounds before the logarithm, so a bound or start of zero
    // does no harm.
    x[3] = log(std::min(std::max(rho0, std::max(design.lo, 1e-10)), std::max(design.hi, 1e-10)));
    int count = 0;
    // The work array has 4·(4 + 13)/2 = 34 values, as hybrj1 requires.
    int info = Hybrj1_Ex(Design_Residual, &ctx, 4, x, f, fjac, 4, xtol, max_iter, &count, wa, 34);
    if (info == -1 && ctx.stopped) {
        memcpy(x, ctx.x_stop, sizeof x);
        memcpy(f, ctx.f_stop, sizeof f);
    }
    *rho = rho_of(x[3]);
    strain_of(x, &Q->strain);
    Q->status = info + 1;
    double res = sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2] + f[3] * f[3]);
    Q->residual = std::isfinite(res) ? res : 0.0;
    Q->iterations = count;
    double R[4] = {0, 0, 0, 0};
    if (!Eval_Masque_Resultants(mask, &Q->strain, *rho, R)) memset(R, 0, sizeof R);
    Q->N = R[0];
    Q->My = R[1];
    Q->Mz = R[2];
    Q->B = R[3];
    double ll = L[0] * L[0] + L[1] * L[1] + L[2] * L[2];
    // Not divided by γ: at a solution the resultants are γ·L, so a γ of 1.75 appears here as a
    // load factor of 1.75.
    Q->load_factor = ll > 0.0 ? (L[0] * R[0] + L[1] * R[1] + L[2] * R[2]) / ll : 0.0;
    return Q->status == 0;
}

struct End {
    // f is the load factor divided by γ, minus 1; it is zero at the factor sought.
    double rho, f;
    XMasque_Capacity state;
};

} // namespace

// Searches ρ between P[0] and P[1], with P[3] as the fixed γ or, if not positive, a γ from the
// strain. design_state tells the outcome: 0 found, 1 lower bound governs, 2 upper bound not
// sufficient, 4096 capacity calculation failed. The return value reflects only the status of the
// capacity, so it can be 1 with state 2.
int Design_Masque_Reinforcement(XMasque *mask, const double *L, const double *P,
                                const XMasque_Solve_Control *control, XMasque_Design_Result *D) {
    if (!D) return 0;
    XMasque_Capacity *Q = &D->capacity;
    Q->status = 1;
    if (!L || !P || !mask) return 0;
    double g0 = P[3];
    double lo = std::max(P[0], 0.0), hi = std::max(P[1], lo);
    design.lo = lo;
    design.hi = hi;
    design.ln_lo = log(std::max(lo, 1e-10));
    design.ln_hi = log(std::max(hi, 1e-10));
    design.fixed = g0;
    const XMasque_Solve_Control *cap_control = control;

    auto finish = [&](int state, double rho, long n) {
        D->design_state = state;
        D->rebar_factor = rho;
        Q->iterations = (int32_t)n;
        return Q->status == 0 ? 1 : 0;
    };

    // The upper bound comes first: if it is not sufficient, no search is needed.
    if (!Calc_Masque_Capacity(mask, L, hi, cap_control, Q, 0, 1.0)) return finish(4096, hi, 0);
    long n = Q->iterations;
    double g = g0;
    if (g0 <= 0.0) Get_Safety_Factor(mask, &Q->strain, 0.0, &g, nullptr);
    double q = Q->load_factor / g;
    if (q < 0.999) return finish(2, hi, n);
    if (q <= 1.001) return finish(0, hi, n);

    // Dn is an assumed end and not a calculated one: ρ = 0 with no resistance gives f = -1. Its
    // state is a copy of that at the upper bound, to have a strain for the interpolation.
    End K = {hi, q - 1.0, *Q}, Dn = {0.0, -1.0, *Q};
    // w decides when the direct solve is worth a try and is halved after each failure; p is the f
    // of the former end on the other side.
    double w = 3.0, p = -1.0;
    for (int pass = 0; pass < 200; pass++) {
        double rhi = std::max(K.rho, Dn.rho), rlo = std::min(K.rho, Dn.rho);
        double delta = 0.001 * (rlo + 1.0);
        if (rhi - rlo <= delta) {
            // Of two ends this close, the one with more reinforcement is returned.
            const End &E = K.rho >= Dn.rho ? K : Dn;
            *Q = E.state;
            return finish(0, E.rho, n);
        }
        if (rhi <= lo + delta) {
            const End &E = K.rho >= Dn.rho ? K : Dn;
            if (rhi >= lo - delta) {
                *Q = E.state;
                return finish(1, rhi, n);
            }
            XMasque_Capacity C = E.state;
            // The larger end lies below the lower bound, so the state is computed anew at lo,
            // first from the known strain and then from a fresh estimate.
            if (Calc_Masque_Capacity(mask, L, lo, cap_control, &C, 1, 1.0) ||
                Calc_Masque_Capacity(mask, L, lo, cap_control, &C, 0, 1.0)) {
                n += C.iterations;
                *Q = C;
                return finish(1, lo, n);
            }
            *Q = E.state;
            return finish(1, rhi, n);
        }
        // Zero of the straight line through both ends. With K at ρ = 3 and f = 0.5 and Dn at ρ = 0
        // and f = -1, h is 1/3 and the next ρ is 2. The ends have opposite signs, so the
        // denominator is not zero.
        double h = K.f / (K.f - Dn.f);
        double rp = h * Dn.rho + (1.0 - h) * K.rho;
        const XMasque_Strain &a = K.state.strain, &b = Dn.state.strain;
        // Components are interpolated instead of angles, which jump at a full turn.
        double ky = (1 - h) * a.kappa * cos(a.phi) + h * b.kappa * cos(b.phi);
        double kz = (1 - h) * a.kappa * sin(a.phi) + h * b.kappa * sin(b.phi);
        XMasque_Strain start;
        start.eps0 = (1 - h) * a.eps0 + h * b.eps0;
        start.kappa = sqrt(ky * ky + kz * kz);
        start.phi = ky == 0.0 && kz == 0.0 ? 0.0 : atan2(kz, ky);
        start.scale = 0.0;
        if (w > fabs(K.f - p)) {
            // A copy, so that a failed direct solve leaves Q as it was.
            XMasque_Capacity T = *Q;
            double rho;
            if (direct_design(mask, L, control, start, rp, &T, &rho)) {
                *Q = T;
                return finish(0, rho, n + T.iterations);
            }
            n += T.iterations;
            w /= 2.0;
        }
        XMasque_Capacity C;
        memset(&C, 0, sizeof C);
        C.strain = start;
        // The interpolated strain serves as the start; if that fails, the calculation is repeated
        // with its own estimate.
        int ok = Calc_Masque_Capacity(mask, L, rp, cap_control, &C, 1, 1.0);
        n += C.iterations;
        if (!ok) {
            ok = Calc_Masque_Capacity(mask, L, rp, cap_control, &C, 0, 1.0);
            n += C.iterations;
        }
        *Q = C;
        if (!ok) return finish(4096, rp, n);
        g = g0;
        // γ can depend on strain, so it is determined again for each new state.
        if (g0 <= 0.0) Get_Safety_Factor(mask, &Q->strain, 0.0, &g, nullptr);
        double fv = Q->load_factor / g - 1.0;
        if (fabs(fv) <= 0.001) return finish(0, rp, n);
        // On a change of sign the old K becomes the opposite end.
        if (fv * K.f < 0.0) {
            Dn = K;
            p = K.f;
        } else {
            // Without a change of sign Dn stays, but its f is reduced so that the next ρ moves
            // towards it and this end does not get stuck. K.f = 0.4 and fv = 0.1 give a factor of
            // 0.75; if f did not shrink, it is halved.
            Dn.f *= fv / K.f >= 1.0 ? 0.5 : 1.0 - fv / K.f;
        }
        // Comes last because both branches above still need the old K.
        K = {rp, fv, *Q};
    }
    // The passes are used up; the end with the larger factor is returned.
    const End &E = K.rho >= Dn.rho ? K : Dn;
    *Q = E.state;
    return finish(0, E.rho, n);
}
