// Section evaluation for a strain state: every group with its own law, pre-strain and initial
// plane, the turn back into the mask's axis system, the result scales and the force centres.
#include "orvoextr/querschnitt/xmeval.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "orvoextr/querschnitt/xmlaw.h"
#include "orvoextr/querschnitt/xmstrain.h"

// Sums the stresses of a mask's groups into N, My, Mz, B and, on request, their tangent.
// Eval_Masque_Strain turns the axis into the strain's direction, hands each group with its factor
// to Eval_Masque_Group, turns the sum back and applies the result scales. Eval_Masque_Group turns
// the axis once more when the group's own strain points elsewhere. Axis and node coordinates are
// shared through the mask, so a turn is followed by Prepare_Masque and undone before returning.
// Tangent, resultants and force centres start from a zeroed record and go through
// Eval_Masque_Strain.
static const double two_pi = 6.283185307179586;

int Add_Masque_Results(const XMasque_Result *a, const XMasque_Result *b, XMasque_Result *out) {
    if (!out) return 0;
    // Summing into a local record lets out be the same object as a or b, which add_into relies on.
    // A null operand counts as zero.
    XMasque_Result r;
    memset(&r, 0, sizeof r);
    double *d = &r.N;
    for (const XMasque_Result *x : {a, b}) {
        if (!x) continue;
        const double *s = &x->N;
        // Runs over the record as 20 consecutive doubles, 4 resultants and 16 tangent entries, so
        // a new field in XMasque_Result needs a new count here.
        for (int i = 0; i < 20; i++) d[i] += s[i];
    }
    *out = r;
    return 1;
}

// Turns a record integrated in a system turned by φ back: the moment pair in every block, the
// ky/kz block pair for every resultant; the B row and the scale block only with planes.
static void turn_back(XMasque_Result *r, double phi, bool planes) {
    double c = cos(phi), s = sin(phi);
    double my = r->My, mz = r->Mz;
    r->My = c * my - s * mz;
    r->Mz = c * mz + s * my;
    double *t = r->tangent;
    for (int p = 0; p < 4; p++) {
        if (p == 3 && !planes) break;
        double a = t[4 * p + 1], b = t[4 * p + 2];
        t[4 * p + 1] = c * a - s * b;
        t[4 * p + 2] = c * b + s * a;
    }
    // The columns were turned above and the rows follow here, because both the moments and the
    // curvatures change with the axis. With φ = 90° the new My is −Mz and the new Mz is My.
    for (int q = 0; q < 4; q++) {
        if (q == 3 && !planes) break;
        double ky = t[4 + q], kz = t[8 + q];
        t[4 + q] = c * ky - s * kz;
        t[8 + q] = c * kz + s * ky;
    }
}

static void add_into(XMasque_Result *r, const XMasque_Result *local) { Add_Masque_Results(r, local, r); }

int Eval_Masque_Group(XMasque *mask, XMasque_Line *line, const XMasque_Strain *strain,
                      const XMasque_Group *group, double w, XMasque_Result *r, int flags) {
    if (!mask || !line || !group || !r) return 0;
    if (group->gtype < XMASQUE_POINTS || group->gtype > XMASQUE_LINES) return 0;
    // A zero weight succeeds without touching r, the axis or the law record.
    if (w == 0.0) return 1;
    XMasque_Axis saved = mask->axis;
    // the axis already follows the strain's direction: the state enters with direction 0
    XMasque_Strain S = strain ? *strain : XMasque_Strain{0, 0, 0, 0};
    S.phi = 0.0;
    const XMasque_Strain &pre = line->law.prestrain;
    bool P = pre.eps0 != 0.0 || pre.kappa != 0.0;
    bool O = (mask->options.flags & XMASQUE_OPT_PLANES) && Is_Masque_Plane_Active(&group->plane);
    XMasque_Plane omega;
    memset(&omega, 0, sizeof omega);
    if (O) Transform_Masque_Plane(&group->plane, saved.y0, saved.z0, saved.angle, &omega);

    XMasque_Strain work = S;
    if (P || (O && S.scale != 0.0)) {
        XMasque_Strain extra = {0, 0, 0, 0};
        if (P) {
            extra = pre;
            double f = Get_Masque_Prestrain_Factor();
            if (f != 1.0) {
                extra.eps0 *= f;
                extra.kappa *= f;
            }
        }
        if (O && S.scale != 0.0) {
            XMasque_Strain ps;
            // The plane acts as a strain of −scale·ω, so its three coefficients enter negated,
            // with ky and kz recombined into a curvature and a direction.
            ps.eps0 = -S.scale * omega.e0;
            ps.phi = Masque_Direction(-S.scale * omega.ky, -S.scale * omega.kz, &ps.kappa);
            ps.scale = 0.0;
            Sum_Masque_Strains(&extra, &ps, &extra);
        }
        XMasque_Strain base = S;
        base.phi = 0.0;
        base.scale = 0.0;
        Sum_Masque_Strains(&base, &extra, &work);
    }
    // the kernels need a strain that grows along u
    if (work.kappa < 0.0) {
        work.kappa = -work.kappa;
        work.phi += 3.141592653589793;
    }
    bool turned = false;
    double turn = 0.0;
    // Without curvature the strain has no direction, so the costly turn and the new node
    // coordinates are skipped, as they are for a negligible angle.
    if (work.kappa != 0.0 && fabs(work.phi) > 1e-10) {
        turn = work.phi;
        turned = true;
        Set_Masque_Axis(mask, saved.y0, saved.z0, saved.angle + turn, 0);
        Prepare_Masque(mask, 0);
        // ω must be expressed in the same turned axes as the moments it is combined with below.
        if (O) Transform_Masque_Plane(&omega, 0.0, 0.0, turn, &omega);
    }
    work.phi = 0.0;
    work.scale = 0.0;
    // The kernels read the strain from the law record, so it has to be written before each
    // integration; a law shared by several groups holds the strain of the last one.
    line->law.work_strain = work;

    XMasque_Result local;
    memset(&local, 0, sizeof local);
    // A separate record is needed whenever the contribution still has to be turned or completed
    // with B, since r already holds the other groups.
    XMasque_Result *into = turned || O ? &local : r;
    int ok = Integrate_Masque_Group(nullptr, &line->law, group, w, into, flags);

    if (O) {
        double e0 = omega.e0, ky = omega.ky, kz = omega.kz;
        double *t = local.tangent;
        // ω is linear in u and v, so B follows from the finished resultants: ∫σ·(e0 + ky·u + kz·v)
        // dA, where ∫σ·u dA is −Mz.
        local.B = e0 * local.N + kz * local.My - ky * local.Mz;
        if (flags & XMASQUE_EVAL_TANGENT) {
            for (int p = 0; p < 3; p++)
                t[4 * p + 3] = e0 * t[4 * p] + kz * t[4 * p + 1] - ky * t[4 * p + 2];
            // The scale row follows from the B column by symmetry of the integrals. The strain
            // contains −scale·ω, which gives the minus signs; for Mz, itself defined with a minus,
            // the two cancel.
            t[12] = -t[3];
            t[13] = -t[11];
            t[14] = t[7];
            t[15] = e0 * t[12] + kz * t[13] - ky * t[14];
        }
    }
    if (turned) {
        turn_back(&local, turn, O);
        add_into(r, &local);
        Set_Masque_Axis_Record(mask, &saved, 0);
        Prepare_Masque(mask, 0);
    } else if (O) {
        add_into(r, &local);
    }
    return ok;
}

// Adds the groups into r, but the turn and the scales at the end act on the whole record, so r
// must come in zeroed. A failing group sets the result to 0 while the remaining groups are still
// summed.
int Eval_Masque_Strain(XMasque *mask, const XMasque_Strain *strain, XMasque_Result *r,
                       double x, int flags) {
    if (!mask || !strain || !r) return 0;
    XMasque_Strain S = *strain;
    // a negative curvature is the same state in the opposite direction
    if (S.kappa < 0.0) {
        S.kappa = -S.kappa;
        S.phi += 3.141592653589793;
        // Keeps the angle below a full turn: kappa −0.002 at 4.0 becomes 0.002 at 7.1416 and then
        // 0.8584.
        if (S.phi >= two_pi) S.phi -= two_pi;
    }
    XMasque_Axis saved = mask->axis;
    if (S.phi != 0.0) Set_Masque_Axis(mask, saved.y0, saved.z0, saved.angle + S.phi, 0);
    Prepare_Masque(mask, 0);
    int ok = 1;
    for (int i = 0; i < Get_Masque_Group_Count(mask); i++) {
        XMasque_Group *g = Get_Masque_Group(mask, i);
        if (!g) continue;
        XMasque_Line *L = g->line;
        if (!L) { // a group without material carries nothing
            if (g->gtype < XMASQUE_POINTS || g->gtype > XMASQUE_LINES) ok = 0;
            continue;
        }
        double factor = g->options.value;
        if ((L->flags & XMASQUE_LINE_TYP_MASK) == 2 && g->options.flags != 0) factor *= x;
        if (!Eval_Masque_Group(mask, L, &S, g, factor, r, flags)) {
            ok = 0;
            continue;
        }
        // The second law sees the same strain with the product of both factors, for example 2 ·
        // 0.5 = 1. Only one step is followed; a ref of the second law is not evaluated.
        if (L->ref && L->ref != L && L->ref_factor != 0.0) {
            XMasque_Result second;
            memset(&second, 0, sizeof second);
            if (!Eval_Masque_Group(mask, L->ref, &S, g, factor * L->ref_factor, &second, flags))
                ok = 0;
            add_into(r, &second);
        }
    }
    if (S.phi != 0.0) {
        turn_back(r, S.phi, (mask->options.flags & XMASQUE_OPT_PLANES) != 0);
        Set_Masque_Axis_Record(mask, &saved, 0);
        Prepare_Masque(mask, 0); // node coordinates back in the mask's own axis system
    }
    double scales[4];
    if (Get_Result_Scales(scales)) {
        double *res = &r->N;
        for (int k = 0; k < 4; k++) res[k] *= scales[k];
        if (flags & XMASQUE_EVAL_TANGENT) {
            static const int paired[4] = {0, 2, 1, 3}; // eps0-N, ky-Mz, kz-My, scale-B
            for (int p = 0; p < 4; p++) {
                // Each strain is scaled like the resultant it is paired with, so a paired entry
                // takes the square of the scale. A scale of 0 clears that resultant's row and
                // column, and the 1e-6 keeps the paired entry from becoming zero.
                double sq = scales[paired[p]];
                for (int k = 0; k < 4; k++) {
                    double &t = r->tangent[4 * p + k];
                    if (k == paired[p])
                        t = sq * sq != 0.0 ? t * sq * sq : 1e-6;
                    else
                        t *= scales[k] * sq;
                }
            }
        }
    }
    return ok;
}

int Eval_Masque_Tangent(XMasque *mask, const XMasque_Strain *strain, double x, XMasque_Result *r) {
    if (!mask || !strain || !r) return 0;
    memset(r, 0, sizeof *r);
    return Eval_Masque_Strain(mask, strain, r, x, 255);
}

int Eval_Masque_Resultants(XMasque *mask, const XMasque_Strain *strain, double x, double *out) {
    if (!mask || !strain || !out) return 0;
    XMasque_Result r;
    memset(&r, 0, sizeof r);
    // Flag value 1 leaves the tangent bit 0x2 unset, while the 255 used by Eval_Masque_Tangent
    // includes it.
    int ok = Eval_Masque_Strain(mask, strain, &r, x, 1);
    out[0] = r.N;
    out[1] = r.My;
    out[2] = r.Mz;
    out[3] = r.B;
    return ok;
}

// Resultant of one part of every law with its point of action.
static int force_centre(XMasque *mask, const XMasque_Strain *strain, double x, double *out) {
    XMasque_Result r;
    memset(&r, 0, sizeof r);
    int ok = Eval_Masque_Strain(mask, strain, &r, x, 1);
    out[0] = r.N;
    // Mz is −∫σ·u dA, hence the minus: N = 100 and Mz = −20 give 0.2. With N = 0 no point of
    // action exists and both coordinates are 0.
    out[1] = r.N != 0.0 ? -r.Mz / r.N : 0.0;
    out[2] = r.N != 0.0 ? r.My / r.N : 0.0;
    return ok;
}

int Get_Masque_Force_Centres(XMasque *mask, const XMasque_Strain *strain, double x, double *out) {
    if (!mask || !strain || !out) return 0;
    // Mode 1 fills the tension triple and mode 2 the compression triple; mode 0 comes last so that
    // neither stays set for later evaluations.
    Trim_Masque_Segments(mask, 1);
    force_centre(mask, strain, x, out);
    Trim_Masque_Segments(mask, 2);
    force_centre(mask, strain, x, out + 3);
    Trim_Masque_Segments(mask, 0);
    return 1;
}
