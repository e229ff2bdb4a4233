// Ultimate load factor of a mask along a load: the direct solve for the ultimate strain state, the
// solve in limit-strain coordinates and the bracketing iteration on the load factor, and the
// strain solve with its fallback through the load factor.
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "orvoextr/querschnitt/hybrjex.h"
#include "orvoextr/querschnitt/xmeval.h"
#include "orvoextr/querschnitt/xmlaw.h"
#include "orvoextr/querschnitt/xmlimit.h"
#include "orvoextr/querschnitt/xmmodule.h"
#include "orvoextr/querschnitt/xmsolve.h"
#include "orvoextr/querschnitt/xmstrain.h"

namespace {

// One full turn in radians; Solve_Masque_Limit_State uses it to bring phi into the range from 0 up
// to, but not including, 2π.
const double two_pi = 6.283185307179586;
// Process-wide counter. Solve_Masque_Limit_State raises it before checking its arguments, so
// rejected calls count too.
long limit_solve_entries = 0;

double dot(const double *a, const double *b, int n) {
    double s = 0.0;
    for (int i = 0; i < n; i++) s += a[i] * b[i];
    return s;
}

// Greatest strain utilisation of a state; 0 when it cannot be computed.
int utilisation(XMasque *mask, const XMasque_Strain *s, double *u) {
    // Of the three values returned, the second is the one used as utilisation.
    double out[3];
    if (!Get_Strain_Utilisation(mask, s, out)) return 0;
    *u = out[1];
    // *u has already been written when a non-finite value is rejected, so a caller must go by the
    // return value and not by *u.
    return std::isfinite(*u);
}

// Scales a state in proportion. phi is the direction of the curvature and stays as it is; a
// negative f therefore reverses the bending through the sign of kappa.
void scale_strain(XMasque_Strain *s, double f) {
    s->eps0 *= f;
    s->kappa *= f;
    s->scale *= f;
}

// Resultants with moments about the reference point.
void moved(const XMasque_Solve_Context *c, const double *r, double *out) {
    // Shifts the moments by the lever arm of N. With N = 100, zr = 0.2 and My = 50 the moved
    // moment is 50 - 20 = 30. The shift is linear, so it serves for columns of the tangent as well
    // as for resultants.
    out[0] = r[0];
    out[1] = r[1] - r[0] * c->zr;
    out[2] = r[2] + r[0] * c->yr;
    out[3] = r[3];
}

// Context of the direction solves: moments about (yr, zr), scales 1.
XMasque_Solve_Context direction_context(XMasque *mask, double x, double yr, double zr) {
    XMasque_Solve_Context ctx;
    // Clearing the whole context also clears basis_valid, so the first residual call builds the
    // basis. The caller must therefore have filled target before the solver starts.
    memset(&ctx, 0, sizeof ctx);
    ctx.mask = mask;
    ctx.element_factor = x;
    ctx.yr = yr;
    ctx.zr = zr;
    ctx.sN = ctx.sM = ctx.sB = 1.0;
    ctx.w1 = ctx.w2 = 1.0;
    return ctx;
}

// Residual and Jacobian for n strain variables. The first n - 1 equations ask that the unit vector
// of the resultants has no part along the basis vectors, the last that the utilisation equals the
// target. Only the direction is fixed, so resultants pointing exactly against the load can solve
// the system too; callers have to look at the sign of the load factor.
int capacity_residual(void *p, int n, const double *x, double *f, double *fj, int ld, int iflag) {
    XMasque_Solve_Context *c = (XMasque_Solve_Context *)p;
    if (iflag != 1 && iflag != 2) return iflag;
    Count_Solve_Call(iflag);
    if (!c->basis_valid) Build_Target_Basis(c, nullptr);
    // The target comes from the module state and not from the context, so it has to stay set for
    // the whole run of the solver.
    const double target_u = Get_Masque_Utilisation_Target();
    const int nd = n == 4 ? 4 : 3; // components of the direction
    XMasque_Strain s;
    Strain_From_Solve_Variables(x, n, &s);
    double R[4] = {0, 0, 0, 0}, rr[4];
    // A state that cannot be evaluated counts as zero resultants and takes the substitute
    // direction below.
    if (!Eval_Masque_Resultants(c->mask, &s, c->element_factor, R)) memset(R, 0, sizeof R);
    moved(c, R, rr);
    // With three unknowns the fourth component has no equation. It must go before the length is
    // taken, or r would not be a unit vector in the remaining three.
    if (n == 3) rr[3] = 0.0;
    double len = sqrt(dot(rr, rr, 4));
    double r[4];
    // Zero resultants have no direction. A unit axial force with the sign of eps0 stands in, which
    // avoids the division by zero.
    if (len > 0.0)
        for (int i = 0; i < 4; i++) r[i] = rr[i] / len;
    else
        r[0] = s.eps0 >= 0.0 ? 1.0 : -1.0, r[1] = r[2] = r[3] = 0.0;
    const double *b[3] = {c->b3, c->b2, c->b1};
    if (iflag == 1) {
        double u;
        if (!utilisation(c->mask, &s, &u)) u = target_u;
        for (int i = 0; i < n - 1; i++) f[i] = dot(r, b[i], nd);
        f[n - 1] = target_u - u;
        // Convergence is judged here on the squared norm of all residuals, and the solver is
        // stopped through the return value.
        if (c->tol2 >= dot(f, f, n)) return Stop_Masque_Solver(c, n, x, f);
        return iflag;
    }
    // The matrix is stored by columns with leading dimension ld. Zeros are set first, so each
    // entry that cannot be computed below still has a defined value.
    for (int j = 0; j < n; j++)
        for (int i = 0; i < n; i++) fj[i + j * ld] = 0.0;
    XMasque_Result T;
    if (!Eval_Masque_Tangent(c->mask, &s, c->element_factor, &T)) return iflag;
    for (int j = 0; j < n; j++) {
        double d[4];
        moved(c, T.tangent + 4 * j, d);
        // The first solve variable runs against the first column of the tangent, so this column
        // changes sign.
        if (j == 0)
            for (double &v : d) v = -v;
        if (n == 3) d[3] = 0.0;
        // Derivative of a normalised vector: for r = R/|R| it is (d - r (r·d))/|R|, here projected
        // on each basis vector. With zero length the direction rows stay zero.
        if (len > 0.0)
            for (int i = 0; i < n - 1; i++)
                fj[i + j * ld] = (dot(b[i], d, nd) - dot(r, d, nd) * dot(r, b[i], nd)) / len;
        // utilisation row: central difference of target − u
        const double h = 0.001;
        double xm[4], xp[4];
        memcpy(xm, x, n * sizeof(double));
        memcpy(xp, x, n * sizeof(double));
        xm[j] -= h;
        xp[j] += h;
        XMasque_Strain sm, sp;
        Strain_From_Solve_Variables(xm, n, &sm);
        Strain_From_Solve_Variables(xp, n, &sp);
        double um, up;
        // 500 is 1/(2·0.001). The difference is um - up because the residual is the target minus
        // u. If either neighbour has no utilisation, the entry stays zero.
        if (utilisation(c->mask, &sm, &um) && utilisation(c->mask, &sp, &up))
            fj[n - 1 + j * ld] = (um - up) * 500.0;
    }
    return iflag;
}

} // namespace

double Get_Masque_Utilisation_Target(void) { return Masque_Module().utilisation_target; }
void Set_Masque_Utilisation_Target(double target) { Masque_Module().utilisation_target = target; }

long Get_Limit_Solve_Entries(void) { return limit_solve_entries; }

// Returns the factor q that brings q·L closest to R in the least-squares sense. For L = (2, 0, 0)
// and R = (6, 1, 0) this is 12/4 = 3. A zero load fails the comparison and gives 1e10 instead of a
// division by zero.
double Masque_Load_Factor(const double *L, const double *R, int n) {
    double ll = dot(L, L, n), lr = dot(L, R, n);
    return ll * 1e10 > fabs(lr) ? lr / ll : 1e10;
}

// The same code serves both entry points; the size n passed by the solver selects three or four
// unknowns.
int Capacity_Residual_4(void *p, int n, const double *x, double *f, double *fj, int ld, int iflag) {
    return capacity_residual(p, n, x, f, fj, ld, iflag);
}

int Capacity_Residual_3(void *p, int n, const double *x, double *f, double *fj, int ld, int iflag) {
    return capacity_residual(p, n, x, f, fj, ld, iflag);
}

// ---------------------------------------------------------------- direct solve

int Solve_Masque_Capacity(XMasque *mask, const double *L, const XMasque_Solve_Control *control,
                          double x, double yr, double zr, XMasque_Capacity *Q, int mode,
                          double c) {
    if (!Q) return 0;
    // Set before the arguments are checked, so that a rejected call does not leave a status of 0,
    // which means success.
    Q->status = 1;
    if (!mask || !L) return 0;
    // The fourth unknown, warping, takes part only if the mask has initial planes.
    int n = Masque_Has_Initial_Planes(mask) ? 4 : 3;
    // The residual reads the target from the module, so it is replaced for this solve and put back
    // at the end. A new return between these two points would have to restore it as well.
    double saved = Get_Masque_Utilisation_Target();
    Set_Masque_Utilisation_Target(c);
    XMasque_Solve_Context ctx = direction_context(mask, x, yr, zr);
    // Bit 1 of mode keeps Q->strain as the start. Without it Q is cleared and a start is
    // estimated.
    if (!(mode & 1)) {
        memset(Q, 0, sizeof *Q);
        Q->status = 1;
        double plane[2];
        Estimate_Limit_State(mask, L, plane, x, yr, zr);
        // If the plane yields no strain, the start stays at the zero state left by the memset.
        if (Get_Limit_Plane_Strain(mask, plane, &Q->strain)) Q->strain.scale = 0.0;
        if (n == 4 && L[3] != 0.0) {
            // refine the start: the best combination of a pure warping state and the start
            XMasque_Strain P0 = {0, 0, 0, L[3] > 0.0 ? -10.0 : 10.0}, P1;
            double u, R0[4], R1[4];
            // Brings the warping state to the target utilisation as if utilisation were
            // proportional to strain: c = 1 and u = 4 give a factor of 0.25. The size 10 chosen
            // above thus matters little; its sign is opposite to that of L[3].
            if (utilisation(mask, &P0, &u) && u > 0.0) scale_strain(&P0, c / u);
            if (Eval_Masque_Resultants(mask, &P0, x, R0)) {
                // Each pass scales the current state to the target utilisation, finds the mix of
                // the last two states whose resultants come closest to L, and takes that mix as
                // the new state. Resultants are treated as linear in strain, which is good enough
                // for a start value.
                for (int k = 0; k < 10; k++) {
                    if (!utilisation(mask, &Q->strain, &u) || u <= 0.0) break;
                    P1 = Q->strain;
                    scale_strain(&P1, c / u);
                    if (!Eval_Masque_Resultants(mask, &P1, x, R1)) break;
                    double a11 = dot(R0, R0, 4), a12 = dot(R0, R1, 4), a22 = dot(R1, R1, 4);
                    double det = a11 * a22 - a12 * a12;
                    // Parallel resultants cannot be separated into two shares; the state reached
                    // so far is kept.
                    if (det == 0.0) break;
                    double r0 = dot(R0, L, 4), r1 = dot(R1, L, 4);
                    // Cramer's rule on the 2 by 2 normal equations for a·R0 + b·R1 ≈ L.
                    double a = (r0 * a22 - r1 * a12) / det, b = (a11 * r1 - a12 * r0) / det;
                    XMasque_Strain A0 = P0, A1 = P1;
                    scale_strain(&A0, a);
                    scale_strain(&A1, b);
                    Add_Strains(&A0, &A1, &Q->strain);
                    // The pair moves on: the scaled state of this pass becomes the partner in the
                    // next one.
                    P0 = P1;
                    memcpy(R0, R1, sizeof R0);
                }
            }
        }
    }
    // Has to precede the solver, whose residual derives its basis from the target.
    moved(&ctx, L, ctx.target);
    int info = Run_Masque_Solver(&ctx, n == 4 ? Capacity_Residual_4 : Capacity_Residual_3, n,
                                 control, &Q->strain, &Q->residual, &Q->iterations);
    // A solver result of -1 becomes status 0, the only value counted as success.
    Q->status = info + 1;
    // Evaluated again without the shift to (yr, zr), so that forces and moments refer to the same
    // origin as L in the load factor.
    double R[4] = {0, 0, 0, 0};
    if (!Eval_Masque_Resultants(mask, &Q->strain, x, R)) memset(R, 0, sizeof R);
    Q->N = R[0];
    Q->My = R[1];
    Q->Mz = R[2];
    Q->B = R[3];
    Q->load_factor = Masque_Load_Factor(L, R, 4);
    Q->utilisation = c;
    Set_Masque_Utilisation_Target(saved);
    // Success says only that the equations are met. The load factor can still be negative, and
    // Calc_Masque_Capacity tests for that.
    return Q->status == 0;
}

// ---------------------------------------------------------------- driver

namespace {

// Load scaling of the capacity drivers: a load far below the section's resistance is scaled up.
double load_scale(const double *norms, const double *L) {
    // Lifts a small load to a thousandth of the norm, by a factor of 1e6 at most. With a norm of
    // 5000 and a load of length 0.5, w is 5 and the factor 10. A zero load takes the 1e6 branch
    // and never reaches the division.
    double w = 0.001 * sqrt(dot(norms, norms, 4)), o = sqrt(dot(L, L, 4));
    if (w <= o) return 1.0;
    return o * 1e6 <= w ? 1e6 : w / o;
}

struct Bracket {
    // A negative factor marks an end that has not been found yet.
    double factor = -1.0, util = -1.0;
    XMasque_Strain strain{};
    double residual = 0.0;
    bool known() const { return factor >= 0.0; }
};

} // namespace

// Tries the direct solve, then the limit-strain solve, then bracketing, and returns at the first
// result accepted. In mode, bit 1 starts from Q->strain, bit 2 ends after the direct solve and bit
// 4 leaves out the limit-strain solve. The work is done on F·load, so each load factor has to be
// multiplied by F once before it is returned.
int Calc_Masque_Capacity(XMasque *mask, const double *load, double x,
                         const XMasque_Solve_Control *control, XMasque_Capacity *Q, int mode,
                         double c) {
    if (!mask || !load || !Q) return 0;
    Q->load_factor = -1.0;
    double L[4] = {load[0], load[1], load[2], load[3]};
    double norms[4], yr = 0.0, zr = 0.0;
    Calc_Capacity_Norms(mask, L, norms, x, &yr, &zr);
    double F = load_scale(norms, L);
    for (double &v : L) v *= F;

    int r = Solve_Masque_Capacity(mask, L, control, x, yr, zr, Q, mode, c);
    long n = Q->iterations;
    // A negative factor means that the resultants point against the load; such a solution is
    // passed over and the next method tried.
    if (r && Q->load_factor >= 0.0) {
        Q->load_factor *= F;
        return 1;
    }
    double I = 1.0, h = 0.1;
    if (Q->load_factor > 0.0 && Q->residual < 0.1) {
        I = Q->load_factor / 2;
        h = Q->residual;
    }
    if (mode & 2) {
        Q->iterations = (int32_t)n;
        Q->load_factor *= F;
        return r;
    }
    if (!(mode & 4)) {
        XMasque_Limit_Solution S;
        memset(&S, 0, sizeof S);
        S.status = 1;
        double saved = Get_Masque_Utilisation_Target();
        Set_Masque_Utilisation_Target(c);
        // The start bit is removed because S is empty here; the limit solve has to make its own
        // estimate.
        int ok = Solve_Masque_Limit_State(mask, L, control, x, yr, zr, &S, mode & ~1);
        Set_Masque_Utilisation_Target(saved);
        n += S.iterations;
        if (ok && S.load_factor >= 0.0) {
            double plane[2] = {S.phi, S.t}, z;
            XMasque_Strain s;
            // A converged direction is not enough. The strain state must also exist and have a
            // utilisation within 0.001 of 1; otherwise the bracketing below takes over.
            if (Get_Limit_Plane_Strain(mask, plane, &s) && utilisation(mask, &s, &z) &&
                fabs(z - 1.0) <= 0.001) {
                Q->strain = s;
                Q->N = S.N;
                Q->My = S.My;
                Q->Mz = S.Mz;
                Q->B = S.B;
                Q->residual = S.residual;
                Q->iterations = (int32_t)n;
                Q->load_factor = F * S.load_factor;
                Q->utilisation = z;
                Q->status = S.status;
                return 1;
            }
        } else if (!ok && S.load_factor > 0.0 && h > S.residual) {
            // Even a failed limit solve gives a better start if its residual is smaller than that
            // of the estimate held so far.
            I = S.load_factor / 2;
        }
    }

    // bracketing iteration on the load factor over strain solves for given resultants
    Bracket lo, up;
    // Once set it stays set, so every later pass with a solved strain state tries the direct solve
    // again from that state.
    bool retry = false;
    XMasque_Strain_Solution P;
    memset(&P, 0, sizeof P);
    for (int pass = 0; pass < 100; pass++) {
        double T[4];
        for (int i = 0; i < 4; i++) T[i] = I * L[i];
        // With smode 1 the strain solve starts from P.strain, which the branches below fill;
        // without a usable end it is set to 0.
        int smode = 1;
        if (lo.known() && up.known() && up.factor != lo.factor) {
            double w = (I - lo.factor) / (up.factor - lo.factor);
            const XMasque_Strain &a = lo.strain, &b = up.strain;
            // Curvature is interpolated by components, not by angle: halfway between directions of
            // 350° and 10° the mean angle would be 180°, the opposite bending.
            double ky = (1 - w) * a.kappa * cos(a.phi) + w * b.kappa * cos(b.phi);
            double kz = (1 - w) * a.kappa * sin(a.phi) + w * b.kappa * sin(b.phi);
            P.strain.eps0 = (1 - w) * a.eps0 + w * b.eps0;
            P.strain.scale = (1 - w) * a.scale + w * b.scale;
            P.strain.kappa = sqrt(ky * ky + kz * kz);
            P.strain.phi = ky == 0.0 && kz == 0.0 ? 0.0 : atan2(kz, ky);
        } else if (lo.known() && !up.known() && lo.factor > 0.0) {
            P.strain = lo.strain;
            // With only one end known, its strain is scaled in the ratio of the load factors.
            scale_strain(&P.strain, I / lo.factor);
        } else if (up.known() && !lo.known() && up.factor > 0.0) {
            P.strain = up.strain;
            scale_strain(&P.strain, I / up.factor);
        } else {
            smode = 0;
        }
        P.status = 1;
        int ok = Solve_Masque_Strain(mask, T, control, x, &P, smode);
        n += P.iterations;
        if (!ok) {
            // No equilibrium is taken as too much load. The factor goes three quarters of the way
            // back to the lower end, for example from 2 to 1.25 with the end at 1, or to a quarter
            // if there is no such end.
            I = lo.known() ? 0.25 * I + 0.75 * lo.factor : 0.25 * I;
            continue;
        }
        double z;
        if (utilisation(mask, &P.strain, &z)) {
            // For c = 1 this holds up to a utilisation of 4; from there the state is considered
            // near enough to start the direct solve.
            if (fabs(c - z) <= 3 * c) retry = true;
            // The lower end holds states with a utilisation up to and including c, the upper end
            // those above it.
            Bracket &b = z <= c ? lo : up;
            b.factor = I;
            b.util = z;
            b.strain = P.strain;
            b.residual = P.residual;
        }
        if (retry) {
            Q->strain = P.strain;
            // Bit 1 is added so that the solve starts from the strain just copied into Q.
            if (Solve_Masque_Capacity(mask, L, control, x, yr, zr, Q, mode | 1, c) &&
                Q->load_factor >= 0.0) {
                // The direct solve has overwritten Q->iterations with its own count, so the
                // earlier ones are added to it.
                Q->iterations += (int32_t)n;
                Q->load_factor *= F;
                return 1;
            }
        }
        if (lo.known() && up.known()) {
            // Ends when the bracket is narrower than 1 % of its lower factor or the lower
            // utilisation is within 1 % of c.
            if (0.01 * lo.factor > up.factor - lo.factor || 0.01 * c > c - lo.util) break;
            // Linear interpolation to utilisation c: ends (1, 0.8) and (2, 1.3) with c = 1 give 1
            // + 0.2/0.5 = 1.4.
            I = lo.factor + (up.factor - lo.factor) * (c - lo.util) / (up.util - lo.util);
        } else if (up.known()) {
            // With only an upper end, utilisation is assumed proportional to load. If that does
            // not lower I, it is cut by a quarter, so the search keeps moving down.
            double Ip = c * up.factor / up.util;
            I = I > Ip ? Ip : 0.75 * I;
        } else if (lo.known()) {
            // The mirror case: a proportional step up, or at least 25 %. A utilisation of zero
            // allows no ratio and doubles the factor.
            double Ip = lo.util > 0.0 ? c * lo.factor / lo.util : 2 * I;
            I = I < Ip ? Ip : 1.25 * I;
        } else {
            // The strain solve succeeded but no utilisation has been obtained so far, so the load
            // is doubled.
            I = 2 * I;
        }
    }
    // The result is the lower end, whose utilisation does not exceed c. This also applies when the
    // passes run out before the bracket is narrow.
    if (lo.known()) {
        double R[4] = {0, 0, 0, 0};
        Q->strain = lo.strain;
        if (!Eval_Masque_Resultants(mask, &lo.strain, x, R)) memset(R, 0, sizeof R);
        Q->N = R[0];
        Q->My = R[1];
        Q->Mz = R[2];
        Q->B = R[3];
        Q->load_factor = F * Masque_Load_Factor(L, R, 4);
        Q->residual = lo.residual;
        Q->utilisation = lo.util;
        Q->status = 0;
        Q->iterations = (int32_t)n;
        return 1;
    }
    // No state at or below c was found. Q keeps what the last direct solve left, with a positive
    // load factor converted back to the given load.
    Q->iterations = (int32_t)n;
    if (Q->load_factor > 0.0) Q->load_factor *= F;
    return 0;
}

int Get_Masque_Capacity(XMasque *mask, const double *load, double x,
                        const XMasque_Solve_Control *control, XMasque_Capacity *result, int mode) {
    return Calc_Masque_Capacity(mask, load, x, control, result, mode, 1.0);
}

// ---------------------------------------------------------------- strain solve with fallback

int Find_Masque_Strain(XMasque *mask, const double *T, double x,
                       const XMasque_Solve_Control *control, XMasque_Strain_Solution *S, int mode) {
    if (!S) return 0;
    S->status = 1;
    if (!mask || !T) return 0;
    int r = Solve_Masque_Strain(mask, T, control, x, S, mode);
    // Bit 2 of mode turns the fallback off.
    if (r || (mode & 2)) return r;
    long n = S->iterations;
    XMasque_Capacity V;
    memset(&V, 0, sizeof V);
    V.status = 1;
    int ok = Calc_Masque_Capacity(mask, T, x, control, &V, 0, 1.0);
    n += V.iterations;
    if (ok && V.load_factor != 0.0) {
        // The ultimate state belongs to V.load_factor times T, so dividing by that factor gives a
        // start for T itself. The tries go from small to large: a load factor of 2 gives 1/16,
        // 1/8, 1/4 and 1/2 of the ultimate strain.
        for (double k : {8.0, 4.0, 2.0, 1.0}) {
            double f = 1.0 / (V.load_factor * k);
            S->status = 1;
            S->strain = V.strain;
            scale_strain(&S->strain, f);
            // This factor is kept outside the arguments. It has to return to 1 straight after the
            // solve and before the loop can be left, or later evaluations would use it.
            Set_Masque_Prestrain_Factor(f);
            r = Solve_Masque_Strain(mask, T, control, x, S, 1);
            Set_Masque_Prestrain_Factor(1.0);
            n += S->iterations;
            if (r) break;
        }
    }
    // Total over the first solve, the capacity calculation and all the tries.
    S->iterations = (int32_t)n;
    return r;
}

// ---------------------------------------------------------------- limit-strain coordinates

int Direction_Residual_2(XMasque_Solve_Context *c, double *R, double *out, double t) {
    if (!c || !R || !out) return 0;
    // Works in place: afterwards R holds the unit direction about the reference point, no longer
    // the resultants. Both moments need R[0] before it is normalised.
    R[1] -= R[0] * c->zr;
    R[2] += R[0] * c->yr;
    double len = sqrt(dot(R, R, 3));
    if (len > 0.0) {
        for (int i = 0; i < 3; i++) R[i] /= len;
    } else {
        // Without resultants the direction is a pure axial force, positive from t = 16 upwards and
        // negative below.
        R[0] = t >= 16.0 ? 1.0 : -1.0;
        R[1] = R[2] = 0.0;
    }
    out[0] = dot(R, c->b3, 3);
    out[1] = dot(R, c->b2, 3);
    return 1;
}

namespace {

// The two direction residuals at (t, phi); 0 when the limit plane cannot be evaluated.
int limit_direction(XMasque_Solve_Context *c, double t, double phi, double *f) {
    // The plane is stored as (phi, t), while the solver variables are (t, phi); mind the swap when
    // changing either.
    double plane[2] = {phi, t}, R[4];
    if (!Eval_Limit_Plane_Resultants(c->mask, plane, c->element_factor, R)) return 0;
    return Direction_Residual_2(c, R, f, t);
}

} // namespace

// Solves for x = (t, phi). Two direction equations suffice, as the utilisation needs no equation
// of its own in these coordinates. For iflag 3, f carries the proposed step and is shortened in
// place.
int Limit_Residual(void *p, int n, const double *x, double *f, double *fj, int ld, int iflag) {
    XMasque_Solve_Context *c = (XMasque_Solve_Context *)p;
    if (iflag == 3) {
        // step limit: the step in t shrinks near both ends of its range, the step in phi stays
        // within 0.35
        double t = x[0], d = 2.0;
        // The range of t is 0 to 33. At t = 2 the limit is 1, at t = 32.5 it is 0.5, and away from
        // the ends it is 2.
        if (t <= 3.0 || t >= 30.0) {
            double a = fabs(t <= 3.0 ? t : 33.0 - t);
            d = a < 1.0 ? 0.5 : a < 4.0 ? a / 2.0 : 2.0;
        }
        double e = (f[0] / d) * (f[0] / d) + (f[1] / 0.35) * (f[1] / 0.35);
        // Both parts of the step are divided by the same number, so its direction is kept: with d
        // = 2 a step of (4, 0) becomes (2, 0).
        if (e > 1.0000000000000002) {
            double s = sqrt(e);
            f[0] /= s;
            f[1] /= s;
        }
        return iflag;
    }
    if (iflag != 1 && iflag != 2) return iflag;
    (void)n;
    Count_Solve_Call(iflag);
    if (!c->basis_valid) Build_Target_Basis(c, nullptr);
    if (iflag == 1) {
        f[0] = f[1] = 0.0;
        // The return comes before the tolerance test, so the zeros set here do not trigger
        // Stop_Masque_Solver.
        if (!limit_direction(c, x[0], x[1], f)) {
            f[0] = f[1] = 0.0;
            return iflag;
        }
        if (c->tol2 >= f[0] * f[0] + f[1] * f[1]) return Stop_Masque_Solver(c, 2, x, f);
        return iflag;
    }
    fj[0] = fj[1] = fj[ld] = fj[ld + 1] = 0.0;
    double f0[2], fm[2], pp[2], pm[2];
    if (!limit_direction(c, x[0], x[1], f0)) return iflag;
    // Backward difference in t, with 1000 = 1/0.001; the phi column below is central, with 500 =
    // 1/0.002. A column whose neighbours fail stays zero.
    if (limit_direction(c, x[0] - 0.001, x[1], fm))
        for (int i = 0; i < 2; i++) fj[i] = (f0[i] - fm[i]) * 1000.0;
    if (limit_direction(c, x[0], x[1] + 0.001, pp) && limit_direction(c, x[0], x[1] - 0.001, pm))
        for (int i = 0; i < 2; i++) fj[i + ld] = (pp[i] - pm[i]) * 500.0;
    return iflag;
}

// Measures the deviation from the load as two signed angles, one between axial force and moment,
// one between the moment directions. With N = m = 1 against a pure moment the first is atan2(1, 1)
// = π/4. R is overwritten with the moved and scaled values, and a null out asks for just that.
// target and target_moment have to be set beforehand.
int Angle_Residual_2(XMasque_Solve_Context *c, double *R, double *out) {
    if (!c || !R) return 0;
    double N = c->sN * R[0], My = c->sM * (R[1] - R[0] * c->zr), Mz = c->sM * (R[2] + R[0] * c->yr);
    R[0] = N;
    R[1] = My;
    R[2] = Mz;
    R[3] *= c->sB;
    if (!out) return 1;
    double m = sqrt(My * My + Mz * Mz), mT = c->target_moment;
    const double *T = c->target;
    out[0] = c->w1 * atan2(N * mT - m * T[0], N * T[0] + m * mT);
    out[1] = c->w2 * atan2(T[1] * Mz - My * T[2], My * T[1] + Mz * T[2]);
    return 1;
}

namespace {

int limit_angles(XMasque_Solve_Context *c, double t, double phi, double *f) {
    double plane[2] = {phi, t}, R[4];
    if (!Eval_Limit_Plane_Resultants(c->mask, plane, c->element_factor, R)) return 0;
    return Angle_Residual_2(c, R, f);
}

} // namespace

int Limit_Residual_Angles(void *p, int n, const double *x, double *f, double *fj, int ld,
                          int iflag) {
    XMasque_Solve_Context *c = (XMasque_Solve_Context *)p;
    // The variables are the same, so the step limit of the other residual applies unchanged.
    if (iflag == 3) return Limit_Residual(p, n, x, f, fj, ld, iflag);
    if (iflag != 1 && iflag != 2) return iflag;
    Count_Solve_Call(iflag);
    if (iflag == 1) {
        if (!limit_angles(c, x[0], x[1], f)) {
            f[0] = f[1] = 0.0;
            return iflag;
        }
        if (c->tol2 >= f[0] * f[0] + f[1] * f[1]) return Stop_Masque_Solver(c, 2, x, f);
        return iflag;
    }
    fj[0] = fj[1] = fj[ld] = fj[ld + 1] = 0.0;
    double f0[2], fm[2], fp[2];
    if (!limit_angles(c, x[0], x[1], f0)) return iflag;
    // Both columns use one-sided differences over 1e-4 and share f0: backward in t, forward in
    // phi.
    if (limit_angles(c, x[0] - 1e-4, x[1], fm))
        for (int i = 0; i < 2; i++) fj[i] = (f0[i] - fm[i]) * 10000.0;
    if (limit_angles(c, x[0], x[1] + 1e-4, fp))
        for (int i = 0; i < 2; i++) fj[i + ld] = (fp[i] - f0[i]) * 10000.0;
    return iflag;
}

// Finds a start plane in three steps: t from the ratio of axial force to moment, phi from two
// probe planes, then a walk in t if the direction is still far off. The default (0, 16) is written
// first, so out is usable even without a mask or load.
int Estimate_Limit_State(XMasque *mask, const double *L, double *out, double x, double yr,
                         double zr) {
    if (!out) return 0;
    out[0] = 0.0;
    out[1] = 16.0;
    if (!mask || !L) return 0;
    double myr = L[1] - L[0] * zr, mzr = L[2] + L[0] * yr, m = sqrt(myr * myr + mzr * mzr);
    double t0 = 16.0;
    if (L[0] != 0.0 || m != 0.0) {
        double th = atan2(L[0], m);
        // The two branches meet at 24°: 16 + 24/6 = 20. Pure negative axial force gives th = -π/2
        // and t0 = 1.
        t0 = th > 0.41887902047863906 ? 20.0 : 16.0 + th * 30.0 / M_PI;
    }
    // two probes give the moments per unit curvature about y and z at t0
    double b[2][2] = {{1, 0}, {0, 1}};
    // The first probe bends only in the cosine component of the curvature, the second only in the
    // sine component; the signs of the load moments pick the side.
    const double probe_phi[2] = {mzr < 0.0 ? 0.0 : M_PI, myr < 0.0 ? -M_PI / 2 : M_PI / 2};
    for (int k = 0; k < 2; k++) {
        double plane[2] = {probe_phi[k], t0}, R[4];
        XMasque_Strain s;
        // A failed probe leaves its column of the unit matrix in place, so the system below can
        // still be solved.
        if (!Eval_Limit_Plane_Resultants(mask, plane, x, R) || !Get_Limit_Plane_Strain(mask, plane, &s) ||
            s.kappa == 0.0)
            continue;
        double k_dir = s.kappa * (k == 0 ? cos(probe_phi[k]) : sin(probe_phi[k]));
        if (k_dir == 0.0) continue;
        double my1 = R[1] - R[0] * zr, mz1 = R[2] + R[0] * yr;
        // A plane on which every fibre has yielded answers no moment, only rounding: its column
        // is zero, so that the direction falls back on the moment of the load.
        if (sqrt(my1 * my1 + mz1 * mz1) <= 1e-9 * fabs(R[0])) my1 = mz1 = 0.0;
        b[0][k] = my1 / k_dir;
        b[1][k] = mz1 / k_dir;
    }
    double w = b[0][0] * b[1][1] - b[0][1] * b[1][0], phi = 0.0;
    if (w != 0.0) {
        // Cramer's rule for the curvature components that would produce the moments of the load;
        // their angle is phi.
        double k1 = (myr * b[1][1] - b[0][1] * mzr) / w, k2 = (b[0][0] * mzr - b[1][0] * myr) / w;
        phi = k1 == 0.0 && k2 == 0.0 ? 0.0 : atan2(k2, k1);
    } else if (m != 0.0) {
        // The probe matrix is singular, so the direction is taken a quarter turn from the moment
        // of the load.
        phi = atan2(mzr, myr) + M_PI / 2;
    }
    // move t while the resultants turn towards the load
    auto cosine = [&](double t, double *cs) {
        double plane[2] = {phi, t}, R[4];
        if (!Eval_Limit_Plane_Resultants(mask, plane, x, R)) return false;
        double ll = sqrt(dot(L, L, 3)), rl = sqrt(dot(R, R, 3));
        *cs = ll > 0.0 && rl > 0.0 ? dot(L, R, 3) / (ll * rl) : 0.0;
        return true;
    };
    double t = t0, c0;
    // The walk starts only if the resultants are more than 60° away from the load.
    if (cosine(t0, &c0) && c0 < 0.5) {
        // -2 lies below any cosine, so a side that was not evaluated cannot win.
        double v = L[0] > 0.0 ? 0.5 : -0.5, cp = -2.0, cm = -2.0;
        bool has_p = t0 + v >= 0.0 && t0 + v <= 33.0 && cosine(t0 + v, &cp);
        bool has_m = t0 - v >= 0.0 && t0 - v <= 33.0 && cosine(t0 - v, &cm);
        double better = has_p ? cp : c0;
        if (has_m && cm > better) {
            v = -v;
            better = cm;
        }
        if (better > c0) {
            double best = c0, ct;
            // Steps of 0.5 continue while the cosine rises and t stays within 0 to 33. The walk
            // ends at the first plane that is no better, which may be a local maximum.
            for (double tt = t0 + v; tt >= 0.0 && tt <= 33.0 && cosine(tt, &ct) && ct > best;
                 tt += v) {
                best = ct;
                t = tt;
            }
        }
    }
    out[0] = phi;
    out[1] = t;
    return 1;
}

int Solve_Masque_Limit_State(XMasque *mask, const double *L, const XMasque_Solve_Control *control,
                             double x, double yr, double zr, XMasque_Limit_Solution *S, int mode) {
    limit_solve_entries++;
    if (!mask || !L || !S) return 0;
    XMasque_Solve_Context ctx = direction_context(mask, x, yr, zr);
    double tol = control ? control->tol : 1e-4;
    int max_iter = control ? control->max_iter : 100;
    ctx.tol2 = tol * tol;
    // With bit 1 of mode set, S->t and S->phi are inputs and must hold a start.
    double v[2] = {S->t, S->phi};
    if (!(mode & 1)) {
        double e[2];
        Estimate_Limit_State(mask, L, e, x, yr, zr);
        // The estimate delivers (phi, t); the solver expects (t, phi).
        v[0] = e[1];
        v[1] = e[0];
    }
    moved(&ctx, L, ctx.target);
    ctx.target_moment = sqrt(ctx.target[1] * ctx.target[1] + ctx.target[2] * ctx.target[2]);
    // MINPACK's hybrj1 needs a work array of n(n + 13)/2 values, which is 15 for n = 2.
    double f[2], fjac[4], wa[15];
    int count = 0;
    int info = Hybrj1_Ex(Limit_Residual, &ctx, 2, v, f, fjac, 2, tol * 0.001, max_iter, &count, wa, 15);
    // When the residual stopped the solver, the accepted point and its residuals are taken from
    // the context.
    if (info == -1 && ctx.stopped) {
        memcpy(v, ctx.x_stop, sizeof v);
        memcpy(f, ctx.f_stop, sizeof f);
    }
    S->status = info + 1;
    double res = sqrt(f[0] * f[0] + f[1] * f[1]);
    S->residual = std::isfinite(res) ? res : 0.0;
    S->t = v[0];
    // fmod keeps the sign, so -0.5 becomes 5.783 after adding a turn. A tiny negative angle can
    // round up to a full turn, which the last test sets to 0.
    S->phi = fmod(v[1], two_pi);
    if (S->phi < 0.0) S->phi += two_pi;
    if (S->phi >= two_pi) S->phi = 0.0;
    double plane[2] = {S->phi, S->t}, R[4] = {0, 0, 0, 0};
    if (!Eval_Limit_Plane_Resultants(mask, plane, x, R)) memset(R, 0, sizeof R);
    S->N = R[0];
    S->My = R[1];
    S->Mz = R[2];
    S->B = R[3];
    // Only N, My and Mz enter the factor, as B has no equation in this solve.
    S->load_factor = Masque_Load_Factor(L, R, 3);
    S->iterations = count;
    return S->status == 0;
}

int Calc_Limit_Capacity(XMasque *mask, const double *load, double x,
                        const XMasque_Solve_Control *control, XMasque_Limit_Solution *S, int mode) {
    if (!mask || !load || !S) return 0;
    double norms[4], yr = 0.0, zr = 0.0;
    Calc_Capacity_Norms(mask, load, norms, x, &yr, &zr);
    double F = load_scale(norms, load), L[4];
    for (int i = 0; i < 4; i++) L[i] = F * load[i];
    S->status = 1;
    int r = Solve_Masque_Limit_State(mask, L, control, x, yr, zr, S, mode);
    // Converts the factor found for F·load back to the load as given.
    S->load_factor *= F;
    return r;
}
