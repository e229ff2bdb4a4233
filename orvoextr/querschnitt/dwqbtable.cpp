// Thin-walled section model: the member stress-point table that the steel and aluminium member
// checks evaluate, and its plate rows for the cross-section classification.
#include "orvoextr/querschnitt/dwqbintern.h"

#include <algorithm>
#include <cmath>

// Fills one global table with stress coefficients at fixed stations along each saved wall. Every
// wall yields 11 stations of three points, one on the axis and one on each face, hence 33 values a
// row. Fill_DWQB_Stress_Table sets the shared head values and then runs either the centre-line or
// the outline variant, which use the same index scheme. Fill_DWQB_Plate_Rows adds classification
// data that refers to table points by that scheme.
DWQB_Stress_Table DWQB_Current_Stress_Table;

namespace {
// Zero maps to zero, so a missing section property yields zero coefficients instead of infinities.
double Rec(double x) { return x != 0.0 ? 1.0 / x : x; }

// Point on the face pieces (slots in walk order) at the mapped along-parameter u; backwards: the
// face runs from each piece's s2 to its s1.
void Face_Point(const DWQB_Line *w, const int slots[3], bool backwards, double u, double *y,
                double *z)
{
    // Takes the first valid piece whose end reaches u. If u lies beyond all of them, the last
    // valid piece stays picked and the limit below puts the point on its end.
    const DWQB_Outline_Segment *pick = nullptr;
    for (int i = 0; i < 3; ++i) {
        const DWQB_Outline_Segment *sg = &w->seg[slots[i]];
        if (!DWQB_Segment_Valid(sg))
            continue;
        pick = sg;
        const double reach = backwards ? sg->s1 : sg->s2;
        if (u <= reach)
            break;
    }
    if (!pick) {
        *y = *z = 0.0;
        return;
    }
    // A backward piece has s1 above s2, so the bounds are sorted before limiting. With s1 = 0.5,
    // s2 = -0.5 and u = 0.25 the result is t = -1 + 2 * 0.25 = -0.5; a piece of no length uses its
    // middle.
    const double lo = std::min(pick->s1, pick->s2), hi = std::max(pick->s1, pick->s2);
    const double v = std::min(hi, std::max(lo, u));
    const double t = pick->s1 == pick->s2 ? 0.0 : -1.0 + 2.0 * (v - pick->s1) / (pick->s2 - pick->s1);
    Get_DWQB_Line_Point(t, pick, y, z);
}

// Range of a face: from the first valid piece's start to the last valid piece's end.
void Face_Range(const DWQB_Line *w, const int slots[3], bool backwards, double *a, double *b)
{
    *a = -1.0, *b = 1.0;
    // Searches from both ends separately, because single pieces may be invalid. If none is valid,
    // the range stays -1 to 1.
    for (int i = 0; i < 3; ++i)
        if (DWQB_Segment_Valid(&w->seg[slots[i]])) {
            *a = backwards ? w->seg[slots[i]].s2 : w->seg[slots[i]].s1;
            break;
        }
    for (int i = 2; i >= 0; --i)
        if (DWQB_Segment_Valid(&w->seg[slots[i]])) {
            *b = backwards ? w->seg[slots[i]].s1 : w->seg[slots[i]].s2;
            break;
        }
}

// Without area all three coefficients are zero; Outline_Table asks for this on walls whose element
// has kind 2.
void Normal(DWQB_Stress_Table &T, int k, double y, double z, bool area)
{
    double c[3] = {0, 0, 0};
    if (area)
        Get_DWQB_Normal_Coeffs(y, z, c);
    T.s_N[k] = c[0], T.s_M1[k] = c[1], T.s_M2[k] = c[2];
}

// Computes the table from nodes, thicknesses and the flows stored on the walls, treating each wall
// as straight with constant thickness. An unknown wall number stops it with 10, and the rows
// before it stay filled.
int Centre_Line_Table(DWQB_Stress_Table &T)
{
    const DWQB_Section &S = DWQB_Current_Section;
    const double *v = S.values;
    const double A = v[DWQB_VAL_A], I1 = v[DWQB_VAL_I1], I2 = v[DWQB_VAL_I2], It = v[DWQB_VAL_IT];
    const double Iw = v[DWQB_VAL_IOMEGA];
    const double ca = T.cos_alpha, sa = T.sin_alpha;
    for (int r = 0; r < T.n_rows; ++r) {
        DWQB_Line *w = Find_DWQB_Line(S.line_nr[r]);
        if (!w)
            return 10;
        const int ia = S.line_anf[r], ie = S.line_end[r];
        const double ya = ia >= 0 ? S.node_y[ia] : 0.0, za = ia >= 0 ? S.node_z[ia] : 0.0;
        const double ye = ie >= 0 ? S.node_y[ie] : 0.0, ze = ie >= 0 ? S.node_z[ie] : 0.0;
        const double t = S.line_t[r], it = t > 0.0 ? 1.0 / t : 0.0;
        const double dy = ye - ya, dz = ze - za, l = std::hypot(dy, dz);
        // Offset of half the thickness at right angles to the axis: dy = 100, dz = 0 and t = 8
        // give (0, 4). A wall of no length has no direction and gets no offset.
        const double oy = l > 0.0 ? t / 2.0 * -dz / l : 0.0, oz = l > 0.0 ? t / 2.0 * dy / l : 0.0;
        T.row_tq[r] = w->q_cell;
        T.row_omega_anf[r] = w->omega_anf, T.row_omega_end[r] = w->omega_end;
        for (int j = 0; j <= 10; ++j) {
            const int f = r * 11 + j;
            const double q0 = -w->f_y[j], q1 = -w->f_z[j];
            T.q_flow[0][f] = q0, T.q_flow[1][f] = q1, T.q_flow[2][f] = -w->f_omega[j];
            const double ay = ya + 0.1 * j * dy, az = za + 0.1 * j * dz;
            const double om = w->omega_anf + 0.1 * j * (w->omega_end - w->omega_anf);
            const double py[3] = {ay, ay + oy, ay - oy}, pz[3] = {az, az + oz, az - oz};
            // Torsion adds nothing on the axis and opposite amounts t / It on the two faces, in
            // the same order as the points in py and pz.
            const double tt[3] = {0.0, -t * Rec(It), t * Rec(It)};
            for (int p = 0; p < 3; ++p) {
                // Row, station and point make one index: r = 2, j = 4, p = 1 gives 66 + 12 + 1 =
                // 79.
                const int k = r * 33 + j * 3 + p;
                T.py[k] = py[p], T.pz[k] = pz[p];
                T.p_omega[k] = om, T.p_t[k] = t;
                const double ey = py[p] - T.ys, ez = pz[p] - T.zs;
                const double eta = ca * ey + sa * ez, zeta = -sa * ey + ca * ez;
                T.s_N[k] = Rec(A);
                T.s_M1[k] = zeta * Rec(I1);
                T.s_M2[k] = -eta * Rec(I2);
                // A warping constant within 1e-10 of zero counts as none, which avoids dividing by
                // rounding noise.
                T.s_B[k] = std::fabs(Iw) <= 1e-10 ? 0.0 : om / Iw;
                // Turns the two stored flows into the principal directions and divides by the
                // thickness to get stresses.
                T.t_V1[k] = (ca * q0 + sa * q1) * it;
                T.t_V2[k] = (ca * q1 - sa * q0) * it;
                T.t_W[k] = T.q_flow[2][f] * it;
                T.t_T[k] = w->q_cell * it + tt[p];
            }
        }
    }
    return 0;
}

// Same table taken from the real outline, with coefficients fetched at each station. It also
// writes omega at both wall ends back into the wall, so the fill changes the model and not only
// the table.
int Outline_Table(DWQB_Stress_Table &T)
{
    const DWQB_Section &S = DWQB_Current_Section;
    const DWQB_Run_State &run = dwqb_run;
    const bool user_It = (run.flags & DWQB_GIVEN_IT) && run.user[DWQB_VAL_IT] > 0.0;
    const bool user_Iw = (run.flags & DWQB_GIVEN_IOMEGA) && run.user[DWQB_VAL_IOMEGA] > 0.0;
    // Outline slots in order of rising parameter. The left side is listed from 8 down to 6 and
    // read backwards, so that both faces run from the wall's start to its end.
    static const int right[3] = {1, 2, 3}, left[3] = {8, 7, 6};
    for (int r = 0; r < T.n_rows; ++r) {
        DWQB_Line *w = Find_DWQB_Line(S.line_nr[r]);
        if (!w)
            return 10;
        const DWQB_Element *el = static_cast<DWQB_Element *>(w->result);
        const bool area = !(el && el->kind == 2);
        double ra, rb, la, lb;
        Face_Range(w, right, false, &ra, &rb);
        Face_Range(w, left, true, &la, &lb);
        const double a0 = w->seg[0].s1, a1 = w->seg[4].s2;
        for (int j = 0; j <= 10; ++j) {
            const double s = 0.2 * j - 1.0, f = (s + 1.0) / 2.0;
            // Axis stations cover the real extent of the outline, which need not be -1 to 1: from
            // -1.2 to 1, station 5 lies at -0.1.
            const double sp = a0 + f * (a1 - a0);
            double py[3], pz[3];
            Get_DWQB_Arc_Axis_Point(&w->arc, &py[0], &pz[0], sp);
            Face_Point(w, left, true, la + f * (lb - la), &py[1], &pz[1]);
            Face_Point(w, right, false, ra + f * (rb - ra), &py[2], &pz[2]);
            double flow[5] = {0, 0, 0, 0, 0}, stress[5] = {0, 0, 0, 0, 0};
            // Kind 1 with angle 0 asks for the principal directions. The first call gives flows,
            // the second the same values per thickness.
            Get_DWQB_Shear_Coeffs(w, 1, sp, 0.0, 0, flow);
            Get_DWQB_Shear_Coeffs(w, 1, sp, 0.0, 1, stress);
            const double t = ((1.0 - sp) * w->t_anf + (1.0 + sp) * w->t_end) / 2.0;
            const double d = user_It ? t / run.user[DWQB_VAL_IT] : stress[3];
            double wp[5] = {0, 0, 0, 0, 0}, wn[5] = {0, 0, 0, 0, 0};
            // Type 2 with a zero offset places the warping reference in the shear centre.
            Get_DWQB_Outline_Stress_Point(w, 2, wp, sp, 0.0, 0.0, 0);
            Get_DWQB_Outline_Stress_Point(w, 2, wn, sp, 0.0, 0.0, 1);
            const int fi = r * 11 + j;
            T.q_flow[0][fi] = flow[0], T.q_flow[1][fi] = flow[1], T.q_flow[2][fi] = wp[3];
            // The torsion flow is taken once per wall, at its first station.
            if (j == 0) {
                T.row_tq[r] = flow[2];
                w->omega_anf = T.row_omega_anf[r] = wp[0];
            } else if (j == 10) {
                w->omega_end = T.row_omega_end[r] = wp[0];
            }
            const double sB = user_Iw ? wp[0] / run.user[DWQB_VAL_IOMEGA] : wn[0];
            const double tt[3] = {0.0, -d, d};
            for (int p = 0; p < 3; ++p) {
                const int k = r * 33 + j * 3 + p;
                T.py[k] = py[p], T.pz[k] = pz[p];
                Normal(T, k, py[p], pz[p], area);
                T.t_V1[k] = stress[0], T.t_V2[k] = stress[1];
                T.t_T[k] = stress[2] + tt[p];
                T.p_omega[k] = wp[0], T.p_t[k] = t;
                T.s_B[k] = sB, T.t_W[k] = wn[3];
            }
        }
    }
    return 0;
}
} // namespace

int Fill_DWQB_Stress_Table(void)
{
    DWQB_Stress_Table &T = DWQB_Current_Stress_Table;
    const DWQB_Section &S = DWQB_Current_Section;
    const double *v = S.values;
    // Keeps the row count between 0 and the table size, so walls beyond the capacity are left out.
    // Three rows mean 33 stations and 99 values.
    T.n_rows = std::min(std::max(S.n_lines_saved, 0), static_cast<int>(DWQB_TABLE_ROWS));
    T.n_points = 11 * T.n_rows, T.n_values = 33 * T.n_rows;
    T.alpha = v[DWQB_VAL_ALPHA], T.ys = v[DWQB_VAL_YS], T.zs = v[DWQB_VAL_ZS];
    T.yM = v[DWQB_VAL_YM], T.zM = v[DWQB_VAL_ZM];
    T.cos_alpha = std::cos(T.alpha), T.sin_alpha = std::sin(T.alpha);
    if (T.n_rows == 0)
        return 0;
    if (!DWQB_Outline_Mode())
        return Centre_Line_Table(T);
    // The coefficients read the properties with the caller's given values while the table fills.
    void *saved = dwqb.properties;
    DWQB_Properties given = Get_DWQB_Given_Properties();
    // A missing property set stays missing, so the coefficient routines still see null and return
    // zeros for it.
    if (saved)
        dwqb.properties = &given;
    const int r = Outline_Table(T);
    // Must happen before the return whatever the result, since given is a local and the global
    // pointer would otherwise dangle.
    dwqb.properties = saved;
    return r;
}

// Sets class, c/t ratio and end points per row. An unknown wall returns 11 and leaves the later
// rows untouched.
int Fill_DWQB_Plate_Rows(void)
{
    DWQB_Stress_Table &T = DWQB_Current_Stress_Table;
    const DWQB_Section &S = DWQB_Current_Section;
    const int n = std::min(S.n_lines_saved, static_cast<int>(DWQB_TABLE_ROWS));
    if (n <= 0)
        return 0;
    for (int r = 0; r < n; ++r) {
        // -2 marks a row without a class; it stays for chain codes other than 1 to 3, whose end
        // points and fractions are not written.
        T.row_class[r] = -2;
        T.ct[r] = 0.0;
        DWQB_Line *w = Find_DWQB_Line(S.line_nr[r]);
        if (!w)
            return 11;
        int cls;
        switch (w->chain_code) {
        case 1: cls = 1; break;
        case 2: cls = 0; break;
        case 3: cls = 2; break;
        default: continue;
        }
        T.row_class[r] = cls;
        // The ratio is absolute: c = 200 and t = 10 give 20. A zero thickness leaves 0.
        if (w->t_chain != 0.0)
            T.ct[r] = std::fabs(w->c_chain / w->t_chain);
        // Index of the axis point at the first station of the chain's end wall, or at its last
        // station, 10 * 3 = 30 further on, when that wall is reversed: wall 4 reversed gives 132 +
        // 30 = 162.
        T.row_points[r][0] = 33 * w->chain_first + (w->chain_rev_anf == 1 ? 30 : 0);
        T.row_points[r][1] = 33 * w->chain_last + (w->chain_rev_end == 1 ? 30 : 0);
        T.frac[r][0] = w->frac_anf, T.frac[r][1] = w->frac_end;
    }
    return 0;
}
