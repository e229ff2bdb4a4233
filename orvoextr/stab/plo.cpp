/*
 * Finds the load factor at which a thin-walled section reaches its plastic limit when shear stress
 * lowers the yield strength of its walls. Calc_DWQB_PLO_Result moves the forces into the mask's
 * system and units, builds the shear table and searches for the fixed point through step, brent
 * and bisect. Each step rewrites the wall laws of the one section mask for its trial factor, so
 * the laws are rebuilt for the accepted factor before results are read. SolverState puts back the
 * switches, options and scales on every exit, but not the wall laws, which the node evaluation
 * reads afterwards.
 */
#include "orvoextr/stab/plo.h"

#include "kvtlib/kvtmem.h"
#include "orvoextr/querschnitt/dwqb.h"
#include "orvoextr/querschnitt/dwqbintern.h"
#include "orvoextr/stab/profil.h"
#include "orvoextr/querschnitt/brentstep.h"
#include "orvoextr/stab/stmember.h"
#include "orvoextr/querschnitt/xmasque.h"
#include "orvoextr/querschnitt/xmeval.h"
#include "orvoextr/querschnitt/xmlaw.h"
#include "orvoextr/querschnitt/xmsolve.h"
#include "orvoextr/querschnitt/xmstrain.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
const char *const kTag = "plo";

// One evaluation: the solver's result and the flag word of that evaluation.
struct Eval {
    // Serves as result and, when step is called with mode bit 0, as the starting strain state.
    XMasque_Capacity r;
    uint32_t flags;
};

// Everything one computation needs besides its inputs.
struct Run {
    const double *mat; // the five strength values (fy, E, eps_u, hardening, mask value)
    double solver;     // strain utilisation target
    // Null until the shear table has been built; step must not run before that, or the walls would
    // keep their unreduced strength.
    const TSG_Table *table;
    double load[4];    // normal-stress load in mask units
    int W;             // warping equilibrium
    int mode;          // solver mode
};

// Marks the record as unsolved: the non-zero status fails the check in step unless a solve
// replaces it, and the factor -1 cannot pass for a real one.
void clearCapacity(XMasque_Capacity *r)
{
    std::memset(r, 0, sizeof *r);
    r->load_factor = -1.0;
    r->status = 1;
}

// One evaluation at the load factor lambda of the shear reduction; mode bit 0 starts from the
// strain state in e->r.
int step(const Run &run, double lambda, Eval *e, int modeBits)
{
    // The laws are set for this lambda before the load is looked at, so the mask is left changed
    // even when the solve is skipped or fails.
    e->flags = 0;
    XMasque *mask = Get_DWQB_PLO_TSG_Querschnitt(run.mat, run.table, lambda);
    if (!mask)
        return 0;
    const double *L = run.load;
    // Below a load norm of 1e-6 there is nothing to scale. The factor 1e6 stands for "no limit
    // from normal stress", and the extra flag lets callers tell it from a solved factor.
    if (L[0] * L[0] + L[1] * L[1] + L[2] * L[2] + L[3] * L[3] < 1e-12) {
        std::memset(&e->r, 0, sizeof e->r);
        e->r.N = L[0], e->r.My = L[1], e->r.Mz = L[2], e->r.B = L[3];
        e->r.load_factor = 1e6;
        e->r.utilisation = 1.0;
        e->flags = PLO_SOLVED | PLO_NO_NORMAL_LOAD;
        return 1;
    }
    const XMasque_Solve_Control control = {1e-4, 100};
    // Solving on a copy keeps the caller's last good result intact on failure; only the flags in
    // *e are cleared then.
    XMasque_Capacity r = e->r;
    if (!(modeBits & 1))
        clearCapacity(&r);
    // Both the return value and the status must report success before the result is taken over.
    if (!Calc_Masque_Capacity(mask, L, 1.0, &control, &r, run.mode | modeBits, run.solver) || r.status != 0)
        return 0;
    e->r = r;
    e->flags = PLO_SOLVED;
    return 1;
}

// Residual of the fixed point: negative while the reduced section can carry more than lambda,
// positive once it can't. At lambda 1.2 with a capacity factor of 1.5 it is -0.3, so the search
// moves up.
double f(double lambda, const Eval &e) { return lambda - e.r.load_factor; }

// Strain plane between two results in the Cartesian form: (1 - w)·a + w·b.
XMasque_Strain blend(const XMasque_Strain &a, const XMasque_Strain &b, double w)
{
    // The polar form holds a direction angle that can't be averaged: 0.1 and 6.2 rad point almost
    // the same way, yet their mean of 3.15 points opposite. Cartesian components blend linearly.
    XMasque_Strain_Vector va{}, vb{}, v{};
    Strain_To_Cartesian(&a, &va);
    Strain_To_Cartesian(&b, &vb);
    v.eps0 = (1 - w) * va.eps0 + w * vb.eps0;
    v.ky = (1 - w) * va.ky + w * vb.ky;
    v.kz = (1 - w) * va.kz + w * vb.kz;
    v.scale = (1 - w) * va.scale + w * vb.scale;
    XMasque_Strain s{};
    Strain_To_Polar(&v, &s);
    return s;
}

// Bisection on [lo, hi] (f(lo) <= 0 with Rb, f(hi) > 0 with Rc); the accepted factor is always
// on the safe side. 0 when an evaluation fails.
int bisect(const Run &run, double lo, double hi, double tol, Eval *Rb, Eval *Rc, double *lambda)
{
    // Each pass halves the bracket while Rb stays the result at lo and Rc the one at hi. A width
    // of 1 with tolerance 0.001 takes at most ten passes.
    while (hi - lo > tol) {
        const double m = 0.5 * (lo + hi);
        Eval e = *Rb;
        if (!step(run, m, &e, 0))
            return 0;
        const double fm = f(m, e);
        // A midpoint within the tolerance is accepted whichever sign its residual has.
        if (std::fabs(fm) <= tol) {
            *Rb = e;
            *lambda = m;
            return 1;
        }
        if (fm > 0.0)
            hi = m, *Rc = e;
        else
            lo = m, *Rb = e;
    }
    *lambda = lo;
    return 1;
}

// Brent's method on the bracket [lo, hi]; falls back to bisection where it cannot go on.
int brent(const Run &run, double lo, double hi, double tol, double t1, Eval *Rb, Eval *Rc, double *lambda)
{
    double a = lo, b = hi, fa = f(lo, *Rb), fb = f(hi, *Rc);
    // Two positive residuals enclose no sign change, so interpolation would have no root to aim
    // at.
    if (fa > 0.0 && fb > 0.0)
        return bisect(run, lo, hi, tol, Rb, Rc, lambda);
    double c = a, fc = fa, d = b - a, e = d;
    for (int it = 0; it < 30; ++it) {
        // c must lie on the other side of the root from b. When both residuals have the same sign,
        // the previous point a takes over as c and the step history restarts from the full width.
        if ((fb > 0.0 && fc > 0.0) || (fb < 0.0 && fc < 0.0))
            c = a, fc = fa, d = e = b - a;
        // Keeps b as the point with the smallest residual, since b is the estimate that is tested
        // and moved.
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b, b = c, c = a;
            fa = fb, fb = fc, fc = fa;
        }
        const double tol1 = 2e-12 * std::fabs(b) + 0.5 * t1;
        const double xm = 0.5 * (c - b);
        // b alone is not enough to finish, because the caller needs the evaluation that belongs to
        // the returned factor. Those are kept just for lo and hi, so b must lie within t1 of one
        // of them; otherwise bisection closes the remaining bracket.
        if (std::fabs(fb) <= tol || std::fabs(xm) <= tol1) {
            if (std::fabs(lo - b) <= t1) {
                *lambda = lo;
                return 1;
            }
            if (std::fabs(hi - b) <= t1) {
                *Rb = *Rc;
                *lambda = hi;
                return 1;
            }
            return bisect(run, lo, hi, tol, Rb, Rc, lambda);
        }
        Brent_Step(a, b, c, fa, fb, fc, xm, tol1, d, e);
        // The old b has to be saved as a before b moves, as the next interpolation uses both.
        a = b, fa = fb;
        // A step shorter than tol1 is stretched to tol1 towards c, so the iteration can't stall on
        // tiny moves.
        b += std::fabs(d) > tol1 ? d : (xm > 0.0 ? tol1 : -tol1);
        // Warm start between the two bracketing results.
        const double width = hi - lo;
        // Position of b in the bracket: lo 1, hi 3 and b 1.5 give w 0.25, so the starting plane is
        // three parts Rb and one part Rc.
        const double w = width > 0.0 ? (b - lo) / width : 0.5;
        Eval ev = *Rb;
        ev.r.strain = blend(Rb->r.strain, Rc->r.strain, w);
        // If the solve from the blended plane fails, the same factor is tried once more from a
        // cleared state before the method gives way to bisection.
        if (!step(run, b, &ev, 1)) {
            ev = *Rb;
            if (!step(run, b, &ev, 0))
                return bisect(run, lo, hi, tol, Rb, Rc, lambda);
        }
        fb = f(b, ev);
        // lo and hi shrink only for points strictly inside, which keeps the bracket valid for a
        // later bisection even if b steps outside it.
        if (b > lo && b < hi) {
            if (fb <= 0.0)
                lo = b, *Rb = ev;
            else
                hi = b, *Rc = ev;
        }
    }
    return bisect(run, lo, hi, tol, Rb, Rc, lambda);
}

// The solver state a computation changes, restored on every exit.
struct SolverState {
    XMasque *mask = nullptr;
    bool saved = false, weights = false;
    uint32_t switches = 0;
    XMasque_Options options{};
    bool haveOptions = false;
    double scales[4] = {0, 0, 0, 0};
    bool haveScales = false;

    // Must run before the first change to switches or options, since the destructor writes back
    // what is read here.
    void save(XMasque *m)
    {
        mask = m;
        switches = Get_Masque_Switches();
        haveOptions = Get_Masque_Options(m, &options) != 0;
        saved = true;
    }
    // Called only when the scales are about to be replaced. A null answer is remembered as well,
    // so that restoring passes null again instead of the zero-filled array.
    void saveWeights() { haveScales = Get_Result_Scales(scales) != nullptr, weights = true; }
    void restoreWeights() const { Set_Result_Scales(haveScales ? scales : nullptr); }
    ~SolverState()
    {
        // Nothing is written back on exits that come before save().
        if (!saved)
            return;
        Set_Masque_Switches(switches);
        if (haveOptions)
            Set_Masque_Options(mask, &options);
        if (weights)
            restoreWeights();
    }
};

// The lists a computation holds, freed on every exit.
struct Lists {
    DWQB_Line_Value_List *values = nullptr;
    TSG_Table *table = nullptr;
    PLO_Line_List *lines = nullptr;
    ~Lists()
    {
        Free_DWQB_Line_Value_List(values);
        Free_TSG_Table(table);
        Free_PLO_Line_Results(lines);
    }
};

// Fills one item per table row, reusing the list in *held if there is one. A new list is stored
// there before its items are allocated, so a failure further on still leaves it with an owner that
// frees it.
int fillLines(const DWQB_Line_Value_List *values, const TSG_Table *table, PLO_Line_List **held)
{
    PLO_Line_List *l = *held;
    if (!l) {
        l = static_cast<PLO_Line_List *>(KVTCalloc(kTag, __LINE__, "PLO_Line_List", 1, sizeof(PLO_Line_List)));
        if (!l)
            return 0;
        *held = l;
    }
    // The array only grows; a smaller table keeps the larger capacity and lowers count alone.
    if (l->capacity < table->count) {
        void *p = KVTRealloc(kTag, __LINE__, "PLO_Line_Item", l->items, table->count * sizeof(PLO_Line_Item));
        if (!p)
            return 0;
        l->items = static_cast<PLO_Line_Item *>(p);
        l->capacity = table->count;
    }
    l->count = table->count;
    for (int i = 0; i < table->count; ++i) {
        // Table row and part are matched by the same index i, so the value list must keep the
        // order it had when the table was made.
        const DWQB_Line_Values *part = Get_TSG_Part(values, i, 0, nullptr, nullptr);
        PLO_Line_Item &it = l->items[i];
        it.nummer = part ? part->nummer : 0;
        it.kenn = part ? part->kenn : 0;
        std::memcpy(it.row, TSG_Row(table, i), sizeof it.row);
        it.t_w = part ? part->t_w : 0.0;
    }
    return 1;
}
} // namespace

XMasque *Get_DWQB_PLO_TSG_Querschnitt(const double *v, const TSG_Table *table, double lambda)
{
    // No strengths means no mask, while a null table yields the mask with its unreduced bilinear
    // law.
    if (!v)
        return nullptr;
    XMasque *mask = Get_Bilinear_Masque(v);
    if (!mask || !table)
        return mask;
    const double fy = v[0], E = v[1], hardening = v[3];
    const double eu = v[2] > 0.0 ? v[2] : 150.0;
    for (int i = 0; i < table->count; ++i) {
        const double *row = TSG_Row(table, i);
        const int nummer = static_cast<int>(row[TSG_ROW_LINE]);
        XMasque_Group *g = Find_Masque_Element(mask, nummer);
        if (!g) {
            std::fprintf(stderr, "*** Get_DWQB_PLO_TSG_Querschnitt: Linie %d nicht gefunden !!!\n", nummer);
            continue;
        }
        // Shear utilisation of the wall at this factor. For lambda 2 and a table value of 0.3, u
        // is 0.6 and the strength falls to sqrt(1 - 0.36) = 0.8 of fy. The upper bound keeps about
        // 0.1 % of fy, so the root stays real and the strength above zero.
        const double u = std::clamp(lambda * row[TSG_ROW_UTIL], 0.0, 0.9999995);
        XMasque_Params law;
        // Only the strength is reduced; the hardening slope keeps the unreduced f_y.
        if (!Make_Bilinear_Line_Params(E * 10.0, fy * 10.0 * std::sqrt(1.0 - u * u), eu,
                                       hardening * fy * 10.0 * 1000.0 / eu, &law) ||
            !Set_Masque_Line_Params(mask, g->line, &law))
            return mask;
    }
    XMasque_Options o;
    if (Get_Masque_Options(mask, &o)) {
        o.value = v[4];
        // The option value and its enabling bit are set together, so a value of 0 or less also
        // clears a bit left from an earlier call.
        o.flags = v[4] > 0.0 ? (o.flags | 1) : (o.flags & ~1);
        Set_Masque_Options(mask, &o);
    }
    return mask;
}

// Frees the items before the list that points to them; null is accepted.
void Free_PLO_Line_Results(PLO_Line_List *list)
{
    if (!list)
        return;
    if (list->items)
        KVTFree(kTag, __LINE__, "PLO_Line_Item", list->items);
    KVTFree(kTag, __LINE__, "PLO_Line_List", list);
}

// Linear search returning the first match. The pointer leads into the list's own array and is
// invalid once the list is freed or handed to another computation.
PLO_Line_Item *Find_PLO_Line_Result(PLO_Line_List *list, int nummer)
{
    if (!list)
        return nullptr;
    for (int i = 0; i < list->count; ++i)
        if (list->items[i].nummer == nummer)
            return &list->items[i];
    return nullptr;
}

int Calc_DWQB_PLO_Result(const double *forces, const PLO_Material *material, const PLO_Options *options,
                         PLO_Result *result, PLO_Line_List **slot)
{
    Lists held;
    // The old list is taken over before any check, so every failing return frees it and leaves the
    // slot null. Callers must not keep pointers into it across this call.
    if (slot) {
        held.lines = *slot;
        *slot = nullptr;
    }
    if (!result)
        return 0;
    std::memset(result, 0, sizeof *result);
    result->U = -1.0;
    if (!forces || !material)
        return 0;
    const double mat[5] = {material->fy, material->E, material->eps_u, material->hardening, material->mask_value};
    XMasque *mask = Get_Bilinear_Masque(mat);
    if (!mask)
        return 0;

    // Declared after the lists and therefore destroyed first: the solver state is restored before
    // the lists are freed.
    SolverState state;
    double F[8];
    std::memcpy(F, forces, sizeof F);
    if (!Build_DWQB_Line_Value_List(&held.values, 0))
        return 0;
    // Sorting has to precede Make_TSG_Table, because rows and parts are later matched by index.
    Sort_DWQB_Line_Value_List(held.values);
    state.save(mask);
    if (!state.haveOptions)
        return 0;
    result->flags = PLO_STARTED;

    const double *sv = DWQB_Current_Section.values;
    PLO_Options o = options ? *options
                            : PLO_Options{0, sv[DWQB_VAL_ALPHA], sv[DWQB_VAL_YS], sv[DWQB_VAL_ZS],
                                          sv[DWQB_VAL_YM], sv[DWQB_VAL_ZM], 0.001, 100.0, 0.0};
    // The lower bound guards the divisions by the tolerance and also covers a stored tolerance of
    // 0. With 0.001, t1 is 1e-5 and the largest factor lambdaMax is 100000.
    const double tol0 = std::max(o.tol, 1e-6), t1 = 0.01 * tol0;

    // Warping equilibrium only where the warping stiffness matters against the St. Venant one.
    Run run{mat, material->solver, nullptr, {0, 0, 0, 0}, 0, 0};
    const double It = sv[DWQB_VAL_IT], Iw = sv[DWQB_VAL_IOMEGA];
    XMasque_Options mo = state.options;
    const bool noWarping =
        (o.flags & PLO_OPT_NO_WARPING) || (!(o.flags & PLO_OPT_WARPING) && Iw <= It * o.L * o.L * 4.1666666666666667e-07);
    if (noWarping) {
        mo.flags &= ~XMASQUE_OPT_PLANES;
        Set_Masque_Switches(state.switches & ~XMASQUE_SWITCH_PLANES);
        // The current scales must be saved before the own ones are set. The zero weight on the
        // fourth component goes with the zero fourth load on this path.
        state.saveWeights();
        const double weights[4] = {1.0, 1.0, 1.0, 0.0};
        Set_Result_Scales(weights);
        run.mode = 0, run.W = 0;
    } else {
        mo.flags |= XMASQUE_OPT_PLANES;
        Set_Masque_Switches(state.switches | XMASQUE_SWITCH_PLANES);
        run.mode = 4, run.W = 1;
    }
    Set_Masque_Options(mask, &mo);

    // Forces into the section system, N moved to the origin.
    const double alpha = o.alpha;
    // Both force pairs are rotated from saved copies, as each new component needs both old ones.
    if (alpha != 0.0) {
        const double c = std::cos(alpha), s = std::sin(alpha);
        const double Vy = F[1], Vz = F[2], My = F[4], Mz = F[5];
        F[1] = Vy * c - Vz * s;
        F[2] = Vz * c + Vy * s;
        F[4] = My * c - Mz * s;
        F[5] = My * s + Mz * c;
    }
    // With alpha 0, N = 100, My = 500 and ez = 2 the moment becomes 700 kNcm, that is 7 kNm for
    // the mask. The result section undoes this shift and the rotation in reverse order.
    F[4] += o.ez * F[0];
    F[5] -= o.ey * F[0];
    run.load[0] = F[0], run.load[1] = F[4] * 0.01, run.load[2] = F[5] * 0.01;
    run.load[3] = run.W ? F[7] * 0.0001 : 0.0;

    if (!Make_TSG_Table(F, held.values, material->fy, &held.table, 0, 0))
        return 0;
    run.table = held.table;
    const double umax = held.table->umax;
    const double lambdaMax = 100.0 / tol0;

    Eval Rb{}, Rc{};
    clearCapacity(&Rb.r);
    uint32_t marks = 0;
    bool quick = false, assembled = false;
    double lambda = 0.0;

    // The shortcut makes one evaluation in place of the search. If it is not accepted, the full
    // search below starts afresh.
    if (o.flags & PLO_OPT_QUICK) {
        if (t1 > umax) {
            if (step(run, 0.0, &Rb, 0)) {
                lambda = lambdaMax;
                marks |= PLO_NO_SHEAR_LOAD;
                quick = assembled = true;
            }
        } else {
            const double inv = 1.0 / umax;
            // Tries a point between 1 and the pure shear limit: umax 0.25 gives inv 4 and x = 1 +
            // (2 - 1) / 2 = 1.5. A limit of 1 or less is used directly.
            const double x = inv > 1.0 ? 1.0 + (std::sqrt(inv) - 1.0) / 2.0 : inv;
            Eval e = Rb;
            if (step(run, x, &e, 0) && e.r.load_factor >= 1.0) {
                Rb = e;
                // Without normal stress nothing competes with shear, so the full shear limit holds
                // instead of the trial point.
                lambda = (e.flags & PLO_NO_NORMAL_LOAD) ? inv : x;
                quick = assembled = true;
            }
        }
    }
    if (!assembled) {
        clearCapacity(&Rb.r);
        // The capacity without shear reduction shows whether normal stress matters at all and
        // gives an upper start for the search.
        if (!step(run, 0.0, &Rb, 0))
            return 0;
        const double ls0 = Rb.r.load_factor;
        // A capacity beyond lambdaMax counts as no normal load; the factor then comes from shear
        // alone, or is lambdaMax when shear is negligible too.
        if ((Rb.flags & PLO_NO_NORMAL_LOAD) || ls0 > lambdaMax) {
            if (t1 <= umax)
                lambda = 1.0 / umax, marks |= PLO_NO_NORMAL_LOAD;
            else
                lambda = lambdaMax, marks |= PLO_NO_NORMAL_LOAD | PLO_NO_SHEAR_LOAD;
        } else if (t1 > umax) {
            lambda = lambdaMax, marks |= PLO_NO_SHEAR_LOAD;
        } else {
            // Search for lambda = lambda_sigma(lambda) between no shear and the pure shear limit.
            double la = 0.0;
            const double ls = 1.0 / umax;
            // Starts just under the shear limit or at the unreduced capacity, whichever is lower.
            // At the latter the residual is usually positive already, which gives the bracket at
            // once.
            const double x0 = std::min(0.9 * ls, ls0);
            // The tolerance becomes relative for factors above 1: a start at 1.8 turns 0.001 into
            // 0.0018.
            const double tol = x0 > 1.0 ? tol0 * x0 : tol0;
            double x = x0, d = 0.0;
            bool done = false;
            for (int trial = 0; trial < 30 && !done; ++trial) {
                Eval e = Rb;
                if (!step(run, x, &e, 0))
                    return 0;
                const double fx = f(x, e);
                if (std::fabs(fx) <= tol) {
                    Rb = e, lambda = x, done = true;
                } else if (fx >= 0.0) {
                    // The sign has changed between la and x. Rb still belongs to la and Rc now to
                    // x, which is the pairing brent expects.
                    Rc = e;
                    if (!brent(run, la, x, tol, t1, &Rb, &Rc, &lambda))
                        return 0;
                    done = true;
                } else {
                    Rb = e;
                    // Within the tolerance of the pure shear limit there is no room left to
                    // search, so x is accepted.
                    if (ls - x <= tol) {
                        lambda = x, done = true;
                    } else {
                        la = x;
                        // Each step covers nine tenths of the remaining gap. With a limit of 2 the
                        // trials run 1.8, 1.98, 1.998, 1.9998 and stay below the limit, where a
                        // wall would have no strength left.
                        d = 0.9 * (ls - x);
                        x += d;
                    }
                }
            }
            if (!done) {
                Rc = Rb;
                if (!bisect(run, la, la + d, tol, &Rb, &Rc, &lambda))
                    return 0;
            }
        }
    }

    // Assembly with the laws of the accepted state.
    const uint32_t flags = Rb.flags | marks;
    const bool shear = !(flags & PLO_NO_SHEAR_LOAD);
    // The last trial need not be the accepted one, so the laws are set again for the accepted
    // factor. The neutral axis, the resultants and later node results depend on this.
    mask = Get_DWQB_PLO_TSG_Querschnitt(mat, held.table, shear ? lambda : 0.0);
    if (!mask)
        return 0;
    std::memset(result, 0, sizeof *result);
    result->flags = static_cast<int32_t>(flags | PLO_STARTED | (run.W ? 0 : PLO_NO_WARPING));
    result->lambda = lambda;
    result->lambda_sigma = Rb.r.load_factor;
    result->lambda_min = std::min(lambda, result->lambda_sigma);
    result->U = result->lambda_min > 0.0 ? 1.0 / result->lambda_min : 1e6;
    if (quick) {
        result->flags |= PLO_QUICK;
        const double l = lambda, ls = result->lambda_sigma;
        // If either factor is not positive, the utilisation is at least 1e6.
        if (l <= 0.0)
            result->U = ls > 0.0 ? std::max(1.0 / ls, 1e6) : 1e6;
        else if (ls <= 0.0)
            result->U = std::max(1.0 / l, 1e6);
        else {
            const double u1 = 1.0 / l;
            double u2 = 1.0 / ls;
            // Combines both utilisations when each is below 1: u1 0.8 and u2 0.5 give sqrt(0.64 +
            // 0.36 * 0.25) = 0.854, more than either alone.
            if (u1 < 1.0 && u2 < 1.0)
                u2 = std::sqrt(u1 * u1 + (1.0 - u1 * u1) * u2 * u2);
            result->U = std::max(u1, u2);
        }
    }
    // Without normal load the strain plane, neutral axis and the N, M and B limits keep the zeros
    // from the memset.
    if (!(flags & PLO_NO_NORMAL_LOAD)) {
        const XMasque_Strain &s = Rb.r.strain;
        result->strain[0] = s.phi, result->strain[1] = s.eps0, result->strain[2] = s.kappa;
        result->strain[3] = s.scale;
        XMasque_Neutral_Axis na;
        if (Get_Neutral_Axis(mask, &s, &na)) {
            result->axis_angle = na.direction;
            result->y0 = na.y * 100.0, result->z0 = na.z * 100.0;
        }
        double R[4] = {Rb.r.N, Rb.r.My, Rb.r.Mz, Rb.r.B};
        if (!run.W) {
            // The bimoment of the limit state with warping, for the report of the imbalance.
            XMasque_Options w = mo;
            w.flags |= XMASQUE_OPT_PLANES;
            Set_Masque_Options(mask, &w);
            Set_Result_Scales(nullptr);
            Set_Masque_Switches(state.switches | XMASQUE_SWITCH_PLANES);
            double r[4] = {0, 0, 0, 0};
            if (Eval_Masque_Resultants(mask, &s, 1.0, r))
                std::memcpy(R, r, sizeof R);
            // Options, switches and scales go back to the path without warping; the solver's own
            // resultants remain in R if the evaluation failed.
            Set_Masque_Options(mask, &mo);
            Set_Masque_Switches(state.switches & ~XMASQUE_SWITCH_PLANES);
            const double weights[4] = {1.0, 1.0, 1.0, 0.0};
            Set_Result_Scales(weights);
        }
        result->N_pl = R[0];
        result->B_pl = R[3] * 10000.0;
        const double Myc = 100.0 * R[1] - o.ez * result->N_pl, Mzc = 100.0 * R[2] + o.ey * result->N_pl;
        if (alpha != 0.0) {
            const double c = std::cos(alpha), s2 = std::sin(alpha);
            result->My_pl = Myc * c + Mzc * s2;
            result->Mz_pl = Mzc * c - Myc * s2;
        } else {
            result->My_pl = Myc, result->Mz_pl = Mzc;
        }
    }
    // Taken from the caller's forces and not from F, so these need no rotation back.
    if (shear) {
        result->Vy_pl = lambda * forces[1];
        result->Vz_pl = lambda * forces[2];
        result->Mxp_pl = lambda * forces[3];
        result->Mxs_pl = lambda * forces[6];
    }
    if (slot) {
        if (!fillLines(held.values, held.table, &held.lines))
            return 0;
        *slot = held.lines;
        // Ownership has passed to the caller; without this reset the destructor of held would free
        // the list just handed out.
        held.lines = nullptr;
    }
    return 1;
}

int Calc_DWQB_PLO_Result_Member(const double *forces, const PLO_Material *material, SectionDescription *head,
                                MEMBER_SECTION_DATA *data, const void *, PLO_Result *result,
                                PLO_Line_List **lines)
{
    // block[2] is where Init_Member_PLO_Settings stores the tolerance. In a block it only cleared,
    // the 0 is raised to 1e-6 by the calculation.
    const float *block = Get_Section_Method_Params(head, data);
    const double *sv = DWQB_Current_Section.values;
    PLO_Options o{static_cast<int32_t>(Get_Section_Method(head, data)), sv[DWQB_VAL_ALPHA], sv[DWQB_VAL_YS],
                  sv[DWQB_VAL_ZS], sv[DWQB_VAL_YM], sv[DWQB_VAL_ZM], block ? block[2] : 0.001, 100.0, 0.0};
    return Calc_DWQB_PLO_Result(forces, material, &o, result, lines);
}

int Is_PLO_Applicable(const SectionDescription *head, const MEMBER_SECTION_DATA *data, const char *name)
{
    if (!DWQB_Outline_Mode() || !head || !data || !name)
        return 0;
    if (head->kind == MEMBER_SECTION_IMPORTED)
        return 1;
    // A catalogue profile is classed by its name, anything else by the section kind; both are
    // compared with the same two codes.
    const int type = head->profileNumber > 0 ? Profile_Family(name) : head->kind;
    return type != 11 && type != 12;
}

int Init_Member_PLO_Settings(const PLO_Settings *settings, SectionDescription *head, MEMBER_SECTION_DATA *data,
                             const char *name)
{
    float *block = Get_Section_Method_Params(head, data);
    // Cleared before the applicability test, so a member that doesn't qualify keeps no old
    // parameters. Its method word is left alone in that case.
    if (block)
        std::fill(block, block + 6, 0.0f);
    if (!block || !Is_PLO_Applicable(head, data, name))
        return 2;
    const PLO_Settings s = settings ? *settings : PLO_Settings{0, 0.001, 150.0, 0.001, 1.0};
    const double values[6] = {1.0, 1.0, s.tol, s.eps_u, s.hardening, s.last};
    for (int i = 0; i < 6; ++i)
        block[i] = static_cast<float>(values[i]);
    // The mask keeps the low 20 bits of the caller's flags clear of the method bit: flags 0x2 give
    // the word 0x1000002.
    Set_Section_Method(head, data, (static_cast<uint32_t>(s.flags) & 0xfffff) | 0x1000000u);
    return 4;
}
