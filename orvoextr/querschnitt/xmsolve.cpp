// Shared machinery of the section solvers and the strain state for given resultants.
#include "orvoextr/querschnitt/xmsolve.h"

#include <cmath>
#include <cstring>

#include "orvoextr/querschnitt/hybrjex.h"
#include "orvoextr/querschnitt/xmeval.h"
#include "orvoextr/querschnitt/xmlimit.h"
#include "orvoextr/querschnitt/xmmodule.h"
#include "orvoextr/querschnitt/xmsecval.h"

namespace {

const double two_pi = 6.283185307179586;
// 0x1, 0x2, 0x4 and 0x10000 together select every group that has a line.
const uint32_t all_groups = 0x10007;

double norm(const double *v, int n) {
    double s = 0.0;
    for (int i = 0; i < n; i++) s += v[i] * v[i];
    return sqrt(s);
}

double dot(const double *a, const double *b, int n = 4) {
    double s = 0.0;
    for (int i = 0; i < n; i++) s += a[i] * b[i];
    return s;
}

// e minus its projections on the given unit vectors, normalised (left as is when nothing remains).
void orthonormal(int axis, const double *const *against, int count, double *out) {
    for (int i = 0; i < 4; i++) out[i] = i == axis ? 1.0 : 0.0;
    for (int k = 0; k < count; k++) {
        // Each projection is measured on the vector already reduced by the earlier ones, which
        // limits rounding errors. The vectors in against must have unit length and be finished
        // before the call.
        double d = dot(out, against[k]);
        for (int i = 0; i < 4; i++) out[i] -= d * against[k][i];
    }
    double l = norm(out, 4);
    if (l > 0.0)
        for (int i = 0; i < 4; i++) out[i] /= l;
}

} // namespace

void Count_Solve_Call(int iflag) {
    // Counts only while counting is switched on; other values of iflag are ignored.
    XMasque_Module &m = Masque_Module();
    if (!m.solve_counting) return;
    if (iflag == 1) m.solve_residuals++;
    if (iflag == 2) m.solve_jacobians++;
}

int Stop_Masque_Solver(XMasque_Solve_Context *c, int n, const double *x, const double *f) {
    // Keeps the point that met the tolerance, because the solver's own x may still be the last
    // accepted one. The -1 comes back as the solver's info, and Run_Masque_Solver tests it
    // together with stopped.
    c->stopped = 1;
    memcpy(c->x_stop, x, n * sizeof(double));
    memcpy(c->f_stop, f, n * sizeof(double));
    return -1;
}

void Reset_Solve_Counters(void) {
    Masque_Module().solve_residuals = 0;
    Masque_Module().solve_jacobians = 0;
}

void Get_Solve_Counters(long *residuals, long *jacobians) {
    if (residuals) *residuals = Masque_Module().solve_residuals;
    if (jacobians) *jacobians = Masque_Module().solve_jacobians;
}

// Returns the former setting so that a caller can restore it.
int Set_Solve_Counting(int on) {
    int previous = Masque_Module().solve_counting;
    Masque_Module().solve_counting = on;
    return previous;
}

// Makes the unit vector u of the target and three vectors at right angles to it. A zero target is
// replaced by the first axis. The answer is the pivot's index plus 1, so that 0 remains free for a
// null context.
int Build_Target_Basis(XMasque_Solve_Context *ctx, const double *target) {
    if (!ctx) return 0;
    const double *t = target ? target : ctx->target;
    double l = norm(t, 4);
    for (int i = 0; i < 4; i++) ctx->u[i] = l > 0.0 ? t[i] / l : (i == 0 ? 1.0 : 0.0);
    int pivot = 0;
    // The axis with the largest share in u is left out, since the other three are sure to be
    // independent of u. For the target (0, 3, 4, 0), u is (0, 0.6, 0.8, 0), the pivot is 2, b3 is
    // axis 0, b2 is (0, 0.8, -0.6, 0), b1 is axis 3 and the answer is 3.
    for (int i = 1; i < 4; i++)
        if (fabs(ctx->u[i]) >= fabs(ctx->u[pivot])) pivot = i;
    int other[3], k = 0;
    for (int i = 0; i < 4; i++)
        if (i != pivot) other[k++] = i;
    const double *against[3] = {ctx->u, ctx->b3, ctx->b2};
    // The order matters: each vector is projected on those finished before it.
    orthonormal(other[0], against, 1, ctx->b3);
    orthonormal(other[1], against, 2, ctx->b2);
    orthonormal(other[2], against, 3, ctx->b1);
    ctx->basis_valid = 1;
    return pivot + 1;
}

// Gives a reference size for each of the four resultants: the larger of the load and the resultant
// of a limit state. A limit state that cannot be evaluated is passed over, and the size then rests
// on what is already known.
int Calc_Capacity_Norms(XMasque *mask, const double *load, double *out, double element_factor,
                        double *yr_out, double *zr_out) {
    if (!mask || !load || !out) return 0;
    double yr = 0.0, zr = 0.0;
    double nN = fabs(load[0]), nB = fabs(load[3]);
    double r[4];
    double plane[2] = {0.0, load[0] > 0.0 ? 33.0 : 0.0};
    if (Eval_Limit_Plane_Resultants(mask, plane, element_factor, r)) {
        // The point at which the axial force alone replaces the moments. For N = -1000, My = -50
        // and Mz = 20 it is yr = 0.02, zr = 0.05. With a negligible N the origin is kept, as the
        // quotients would be meaningless.
        if (fabs(r[0]) > 1e-6 * sqrt(r[1] * r[1] + r[2] * r[2])) {
            yr = -r[2] / r[0];
            zr = r[1] / r[0];
        }
        nN = fmax(nN, fabs(r[0]));
        nB = fmax(nB, fabs(r[3]));
    }
    if (Masque_Has_Initial_Planes(mask)) {
        XMasque_Strain probe = {0.0, 0.0, 0.0, load[3] >= 0.0 ? -10.0 : 10.0};
        double u[3];
        // The probe is divided by its utilisation, so its size follows the section and not the
        // starting value of 10.
        if (Get_Strain_Utilisation(mask, &probe, u) && u[1] > 0.0) probe.scale /= u[1];
        if (Eval_Masque_Resultants(mask, &probe, element_factor, r)) nB = fmax(nB, fabs(r[3]));
    }
    double my = load[1] - load[0] * zr, mz = load[2] + load[0] * yr;
    double nMy = fabs(my), nMz = fabs(mz);
    // The sign of the moment about (yr, zr) selects the bending direction, so the limit state is
    // taken on the side on which the load acts. A negative Mz needs strain growing along +y, hence
    // the angle 0 below.
    double py[2] = {my < 0.0 ? -M_PI / 2 : M_PI / 2, 12.0};
    if (Eval_Limit_Plane_Resultants(mask, py, element_factor, r))
        nMy = fmax(nMy, fabs(r[1] - r[0] * zr));
    double pz[2] = {mz < 0.0 ? 0.0 : M_PI, 12.0};
    if (Eval_Limit_Plane_Resultants(mask, pz, element_factor, r))
        nMz = fmax(nMz, fabs(r[2] + r[0] * yr));
    out[0] = nN;
    out[1] = nMy;
    out[2] = nMz;
    out[3] = nB;
    if (yr_out) *yr_out = yr;
    if (zr_out) *zr_out = zr;
    return 1;
}

// The solver works with the two components of the curvature, because the direction phi is
// undefined at zero curvature and would jump at a full turn.
void Strain_To_Solve_Variables(const XMasque_Strain *s, int n, double *x) {
    x[0] = -s->eps0;
    x[1] = s->kappa * cos(s->phi);
    x[2] = s->kappa * sin(s->phi);
    if (n > 3) x[3] = s->scale;
}

void Strain_From_Solve_Variables(const double *x, int n, XMasque_Strain *out) {
    // The inverse yields kappa of at least 0 and phi from 0 up to 2π: the components (0, -2) give
    // phi = 3π/2 and kappa = 2. Without a fourth variable the scale is 0.
    out->phi = x[1] == 0.0 && x[2] == 0.0 ? 0.0 : atan2(x[2], x[1]);
    if (out->phi < 0.0) out->phi += two_pi;
    out->eps0 = -x[0];
    out->kappa = sqrt(x[1] * x[1] + x[2] * x[2]);
    out->scale = n > 3 ? x[3] : 0.0;
}

// ---------------------------------------------------------------- strain for given resultants

int Calc_Solve_Scales(XMasque_Solve_Context *ctx, const double *t) {
    if (!ctx) return 0;
    // Factors of 1 stay in force without a load, or when the load is zero.
    ctx->sN = ctx->sM = ctx->sB = 1.0;
    XMasque_Section_Values sv;
    memset(&sv, 0, sizeof sv);
    int r = Calc_Masque_Section_Values(ctx->mask, all_groups, 3, &sv);
    if (!t) return r;
    double hN = sv.A > 0.0 ? 1.0 / sv.A : 1.0;
    double im = sqrt(sv.I1 * sv.I1 + sv.I2 * sv.I2);
    double hM = im > 0.0 ? 1.0 / im : 1.0;
    double hB = sv.Jww > 0.0 ? 1.0 / sv.Jww : 1.0;
    double my = t[1] - t[0] * sv.zs, mz = t[2] + t[0] * sv.ys;
    // Dividing by v gives the scaled load the length 1, so the solver tolerance is relative to the
    // load. For A = 0.5 and a centric N = -100, hN is 2, v is 20000 and sN is 0.01, which makes
    // the scaled force -1.
    double v = hN * t[0] * t[0] + hM * (my * my + mz * mz) + hB * t[3] * t[3];
    if (v > 0.0) {
        ctx->sN = sqrt(hN / v);
        ctx->sM = sqrt(hM / v);
        ctx->sB = sqrt(hB / v);
    }
    return r;
}

int Estimate_Masque_Strain(XMasque *mask, const double *t, XMasque_Strain_Solution *out) {
    if (!out) return 0;
    // A defined state is stored before the other arguments are tested, so even a refused call
    // leaves a starting point.
    out->strain = {0.0, -1e-4, 0.0, 0.0};
    if (!mask || !t) return 0;
    XMasque_Section_Values sv;
    memset(&sv, 0, sizeof sv);
    Calc_Masque_Section_Values(mask, all_groups, 2, &sv);
    // mean of the least and greatest pre-strain of the compression- and symmetric-kind lines
    double lo = 0.0, hi = 0.0;
    bool any = false;
    for (int i = 0; i < Get_PtrArr_Count(mask->groups); i++) {
        const XMasque_Group *g = (const XMasque_Group *)Get_PtrArr_Item(mask->groups, i);
        if (!g || !g->line) continue;
        uint32_t typ = g->line->flags & XMASQUE_LINE_TYP_MASK;
        if (typ != 1 && typ != 2) continue;
        double e = g->line->params.epsV;
        if (!any || e < lo) lo = e;
        if (!any || e > hi) hi = e;
        any = true;
    }
    double b = any ? 0.5 * (lo + hi) : 0.0;
    XMasque_Strain &s = out->strain;
    s.eps0 = -1e-4 - b;
    // Moves the moments to the centroid; the next lines turn them into the principal axes, where
    // each curvature depends on one moment only.
    double my = t[1] - t[0] * sv.zs, mz = t[2] + t[0] * sv.ys;
    double ca = cos(sv.alpha), sa = sin(sv.alpha);
    double c1 = (my * ca + mz * sa) * (sv.I1 > 0.0 ? 1.0 / sv.I1 : 1.0);
    double c2 = (-my * sa + mz * ca) * (sv.I2 > 0.0 ? 1.0 / sv.I2 : 1.0);
    if (c1 != 0.0 || c2 != 0.0) {
        // c1 = My'/I1 is the curvature along z', c2 = Mz'/I2 the negated curvature along y'
        // (My = ∫σ·z, Mz = −∫σ·y): the strain grows in the direction (−c2, c1).
        s.phi = atan2(c1, -c2) + sv.alpha;
        // Only the direction comes from the load; the size follows the radius of gyration. With i2
        // = 0.04 kappa is 0.01 / 0.2 = 0.05, and very small sections take 1 instead of a quotient
        // that grows without bound.
        double i2 = sqrt(sv.I1 * sv.I1 + sv.I2 * sv.I2) * (sv.A > 0.0 ? 1.0 / sv.A : 1.0);
        s.kappa = i2 < 1e-4 ? 1.0 : 0.01 / sqrt(i2);
    }
    // eps0 belongs to the origin, so the share of the curvature at the centroid is taken off. The
    // centroid then has the strain -1e-4 - b.
    s.eps0 -= s.kappa * (cos(s.phi) * sv.ys + sin(s.phi) * sv.zs);
    return 1;
}

static int strain_residual(void *p, int n, const double *x, double *f, double *fj, int ld,
                           int iflag) {
    XMasque_Solve_Context *c = (XMasque_Solve_Context *)p;
    Count_Solve_Call(iflag);
    XMasque_Strain s;
    Strain_From_Solve_Variables(x, n, &s);
    if (iflag == 1) {
        double r[4];
        for (int i = 0; i < n; i++) f[i] = 0.0;
        if (!Eval_Masque_Resultants(c->mask, &s, c->element_factor, r)) return iflag;
        // The resultants get the same shift to the centroid and the same factors as the target in
        // Solve_Masque_Strain; a change to one needs the same change to the other.
        double rs[4] = {c->sN * r[0], c->sM * (r[1] - r[0] * c->zr),
                        c->sM * (r[2] + r[0] * c->yr), c->sB * r[3]};
        for (int i = 0; i < n; i++) f[i] = rs[i] - c->target[i];
        // Ends the run as soon as the squared residual is within the tolerance, without waiting
        // for the solver's own criterion.
        if (c->tol2 >= dot(f, f, n)) return Stop_Masque_Solver(c, n, x, f);
        return iflag;
    }
    if (iflag == 2) {
        for (int j = 0; j < n; j++)
            for (int i = 0; i < n; i++) fj[i + j * ld] = 0.0;
        XMasque_Result r;
        if (!Eval_Masque_Tangent(c->mask, &s, c->element_factor, &r)) return iflag;
        for (int j = 0; j < n; j++) {
            const double *col = r.tangent + 4 * j;
            // The first variable is -eps0, so the derivative by eps0 changes its sign. The tangent
            // has four rows per column whatever n is, while fj uses ld.
            double sign = j == 0 ? -1.0 : 1.0;
            double m[4] = {c->sN * col[0], c->sM * (col[1] - c->zr * col[0]),
                           c->sM * (col[2] + c->yr * col[0]), c->sB * col[3]};
            for (int i = 0; i < n; i++) fj[i + j * ld] = sign * m[i];
        }
    }
    return iflag;
}

int Strain_Residual_4(void *p, int n, const double *x, double *f, double *fj, int ld, int iflag) {
    return strain_residual(p, n, x, f, fj, ld, iflag);
}

int Strain_Residual_3(void *p, int n, const double *x, double *f, double *fj, int ld, int iflag) {
    return strain_residual(p, n, x, f, fj, ld, iflag);
}

// Runs the solver from the strain state and stores the final state, residual and count; returns
// the solver's info. The state where a residual function met the tolerance wins over the
// solver's last accepted point.
int Run_Masque_Solver(XMasque_Solve_Context *ctx, cminpack_funcder_nn fcn, int n,
                      const XMasque_Solve_Control *control, XMasque_Strain *strain,
                      double *residual, int32_t *iterations) {
    double tol = control ? control->tol : 1e-4;
    int max_iter = control ? control->max_iter : 100;
    ctx->tol2 = tol * tol;
    ctx->stopped = 0;
    ctx->basis_valid = 0;
    // The arrays are sized for the largest case: n = 4 needs 4 · 17 / 2 = 34 work values.
    double x[4], f[4], fjac[16], wa[34];
    Strain_To_Solve_Variables(strain, n, x);
    int count = 0;
    // The solver's own tolerance is a thousandth of tol, which leaves it to the residual test to
    // end the run.
    int info = Hybrj1_Ex(fcn, ctx, n, x, f, fjac, n, tol * 0.001, max_iter, &count, wa,
                         n * (n + 13) / 2);
    if (info == -1 && ctx->stopped) {
        memcpy(x, ctx->x_stop, n * sizeof(double));
        memcpy(f, ctx->f_stop, n * sizeof(double));
    }
    Strain_From_Solve_Variables(x, n, strain);
    double r = norm(f, n);
    *residual = std::isfinite(r) ? r : 0.0;
    *iterations = count;
    return info;
}

int Solve_Masque_Strain(XMasque *mask, const double *t, const XMasque_Solve_Control *control,
                        double element_factor, XMasque_Strain_Solution *S, int mode) {
    if (!mask || !S || !t) return 0;
    // The scale becomes a fourth unknown only if the mask has initial planes. Otherwise it stays 0
    // and t[3] is not matched.
    int n = Masque_Has_Initial_Planes(mask) ? 4 : 3;
    XMasque_Solve_Context ctx;
    memset(&ctx, 0, sizeof ctx);
    ctx.mask = mask;
    ctx.element_factor = element_factor;
    XMasque_Section_Values sv;
    memset(&sv, 0, sizeof sv);
    Calc_Masque_Section_Values(mask, all_groups, 1, &sv);
    ctx.yr = sv.ys;
    ctx.zr = sv.zs;
    Calc_Solve_Scales(&ctx, t);
    ctx.target[0] = ctx.sN * t[0];
    ctx.target[1] = ctx.sM * (t[1] - t[0] * ctx.zr);
    ctx.target[2] = ctx.sM * (t[2] + t[0] * ctx.yr);
    ctx.target[3] = ctx.sB * t[3];
    // Bit 1 of mode keeps the strain already in S as the starting point, which the caller must
    // then have set.
    if (!(mode & 1)) Estimate_Masque_Strain(mask, t, S);
    int info = Run_Masque_Solver(&ctx, n == 4 ? Strain_Residual_4 : Strain_Residual_3, n, control,
                                 &S->strain, &S->residual, &S->iterations);
    // A stop by the residual test gives info -1 and so status 0, the only outcome reported as
    // success. Convergence by the solver's own criterion alone still answers 0.
    S->status = info + 1;
    return S->status == 0;
}

int Get_Masque_Strain(XMasque *mask, const double *t, XMasque_Strain *out) {
    if (!out) return 0;
    XMasque_Solve_Control control = {1e-6, 100};
    XMasque_Strain_Solution S;
    memset(&S, 0, sizeof S);
    S.status = 1;
    // Starts from the estimate with a tolerance of 1e-6; on failure out is left untouched.
    if (!Solve_Masque_Strain(mask, t, &control, 1.0, &S, 0)) return 0;
    *out = S.strain;
    return 1;
}
