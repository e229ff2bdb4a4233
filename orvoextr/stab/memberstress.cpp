// Member stresses on the stress-point table of the converted section: evaluation for one set of
// internal forces with the extremes, the plate ends for the width-to-thickness check and the
// transformations of internal forces between the reference point and the section's axes.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "membersection.h"

// Shared state: Evaluate_Member_Stresses fills it, and Get_Plate_Row_Stresses and the member
// check's service read it. Each evaluation replaces the one before.
DWQB_Stress_Results DWQB_Current_Stress_Results;

namespace {

// Components of a vector in axes turned by the angle with cosine c and sine s: (10, 0) at 90
// degrees becomes (0, -10). Both results are computed before either is stored, because each needs
// both old values.
void turn(double &a1, double &a2, double c, double s)
{
    const double x = a1 * c + a2 * s, y = a2 * c - a1 * s;
    a1 = x, a2 = y;
}

// Minimum and maximum of values[0..n-1] with their indices; ties keep the earlier point.
void extremes(const double *values, int n, double &mn, double &mx, int32_t &imn, int32_t &imx,
              double &abs, int32_t &iabs)
{
    // Reads the first value unconditionally, so n must be at least 1; the caller returns early for
    // an empty table.
    mn = mx = values[0];
    imn = imx = 0;
    for (int i = 1; i < n; ++i) {
        if (values[i] < mn)
            mn = values[i], imn = i;
        else if (values[i] > mx)
            mx = values[i], imx = i;
    }
    // The largest magnitude keeps the index of its point: -12 and 8 give 12 at the minimum's
    // index. On equal magnitudes the maximum's index is taken.
    const bool minLarger = std::fabs(mn) > std::fabs(mx);
    abs = minLarger ? std::fabs(mn) : std::fabs(mx);
    iabs = minLarger ? imn : imx;
}

} // namespace

int Evaluate_Member_Stresses(double N, double V1, double V2, double T, double M1, double M2,
                             double Tw, double B)
{
    DWQB_Stress_Results &R = DWQB_Current_Stress_Results;
    const DWQB_Stress_Table &S = DWQB_Current_Stress_Table;
    R.sigma_min = R.sigma_max = R.tau_min = R.tau_max = R.sv_min = R.sv_max = 0.0;
    R.i_sigma_min = R.i_sigma_max = R.i_tau_min = R.i_tau_max = R.i_sv_min = R.i_sv_max = 0;
    R.i_sigma_abs = R.i_tau_abs = R.i_sv_abs = 0;
    const int n = std::min<int>(S.n_values, MEMBER_STRESS_POINTS);
    if (n <= 0) {
        // Only the extremes are reset here; the arrays per point keep their earlier values. Check
        // n_values before using them, as the service does.
        R.sigma_abs = R.tau_abs = R.sv_abs = 0.0;
        return 0;
    }
    const double c = S.cos_alpha, s = S.sin_alpha;
    // Kind 4 uses only M1 and V2 of the bending forces and replaces M2 and V1. The result equals
    // turning (M1, g M1) and (-g V2, V2) by alpha, where g = -Iyz / Iy, or 0 when Iy is 0. With
    // Iyz = 0 and 30 degrees, M1 = 100 becomes 86.6 and M2 becomes -50. Up to 0.001 the forces
    // pass unchanged.
    if (S.kind == 4) {
        if (std::fabs(S.alpha) > 0.001) {
            const double *v = DWQB_Current_Section.values;
            const double g = v[DWQB_VAL_IY] != 0.0 ? -v[DWQB_VAL_IYZ] / v[DWQB_VAL_IY] : 0.0;
            const double m = M1, vz = V2;
            M1 = m * (c + g * s), M2 = m * (g * c - s);
            V1 = vz * (s - g * c), V2 = vz * (c + g * s);
        }
    } else {
        // The forces are by-value parameters, so the caller's numbers stay untouched. A kind
        // outside 1 to 7 sets them all to zero, and with them every stress.
        Transform_Section_Forces(&N, &V1, &V2, &T, &M1, &M2, &Tw, &B, std::atan2(s, c), S.kind);
    }
    // The table holds each point's stress per unit of force, so the contributions simply add up.
    // The last line is the von Mises stress: sigma 10 and tau 5 give the root of 175, about 13.2.
    for (int i = 0; i < n; ++i) {
        R.sigma[i] = N * S.s_N[i] + M1 * S.s_M1[i] + M2 * S.s_M2[i] + B * S.s_B[i];
        R.tau[i] = V1 * S.t_V1[i] + V2 * S.t_V2[i] + T * S.t_T[i] + Tw * S.t_W[i];
        R.sigma_v[i] = std::sqrt(R.sigma[i] * R.sigma[i] + 3.0 * R.tau[i] * R.tau[i]);
    }
    extremes(R.sigma, n, R.sigma_min, R.sigma_max, R.i_sigma_min, R.i_sigma_max, R.sigma_abs,
             R.i_sigma_abs);
    extremes(R.tau, n, R.tau_min, R.tau_max, R.i_tau_min, R.i_tau_max, R.tau_abs, R.i_tau_abs);
    extremes(R.sigma_v, n, R.sv_min, R.sv_max, R.i_sv_min, R.i_sv_max, R.sv_abs, R.i_sv_abs);
    return 0;
}

int Evaluate_Member_Stresses_Plain(double N, double V1, double V2, double T, double M1,
                                   double M2, double B)
{
    return Evaluate_Member_Stresses(N, V1, V2, T, M1, M2, 0.0, B);
}

// Needs a preceding Evaluate_Member_Stresses for the current table, whose point stresses it reads.
// A row out of range or of class -2 returns -2 with zeros. Each output pointer may be null.
int Get_Plate_Row_Stresses(int row, double *ct, double *sigmaStart, double *sigmaEnd)
{
    const DWQB_Stress_Table &S = DWQB_Current_Stress_Table;
    const DWQB_Stress_Results &R = DWQB_Current_Stress_Results;
    int kind = -2;
    double c = 0.0, a = 0.0, e = 0.0;
    if (row >= 0 && row < DWQB_TABLE_ROWS && S.row_class[row] != -2) {
        kind = S.row_class[row];
        // Ratios below 1 are reported as 1.
        c = std::max(S.ct[row], 1.0);
        const int p0 = S.row_points[row][0], p1 = S.row_points[row][1];
        // A point index outside the result array counts as zero stress.
        const double sa = p0 >= 0 && p0 < MEMBER_STRESS_POINTS ? R.sigma[p0] : 0.0;
        const double se = p1 >= 0 && p1 < MEMBER_STRESS_POINTS ? R.sigma[p1] : 0.0;
        a = sa, e = se;
        // The fractions move each end towards the other along the straight stress line. Stresses
        // 10 and 20 with both fractions 0.1 give 11 and 19. Both ends use the original sa and se,
        // so the order does not matter.
        const double fa = S.frac[row][0], fe = S.frac[row][1];
        if (fa != 0.0 || fe != 0.0) {
            a = sa * (1.0 - fa) + se * fa;
            e = se * (1.0 - fe) + sa * fe;
        }
        // Only the returned end stresses are scaled by ten, so they are not directly comparable
        // with R.sigma.
        a *= 10.0, e *= 10.0;
    }
    if (ct)
        *ct = c;
    if (sigmaStart)
        *sigmaStart = a;
    if (sigmaEnd)
        *sigmaEnd = e;
    return kind;
}

// Changes the forces in place. Modes 1, 3 and 4 leave them alone and ignore the angle; mode 2
// turns moments and shears together.
int Transform_Section_Forces(double *N, double *V1, double *V2, double *T, double *M1,
                             double *M2, double *Tw, double *B, double angle, int mode)
{
    const double c = std::cos(angle), s = std::sin(angle);
    switch (mode) {
    case 1: case 3: case 4: break;
    case 2:
        turn(*M1, *M2, c, s);
        turn(*V1, *V2, c, s);
        break;
    // These modes put the shear resultant into V2 and drop the signs: V1 = 3, V2 = -4 gives V1 =
    // 0, V2 = 5. T loses its sign too. Moments stay in mode 5, are turned in mode 6 and combined
    // into M1 in mode 7.
    case 5: case 6: case 7:
        *V2 = std::hypot(*V1, *V2), *V1 = 0.0, *T = std::fabs(*T);
        if (mode == 6)
            turn(*M1, *M2, c, s);
        if (mode == 7)
            *M1 = std::hypot(*M1, *M2), *M2 = 0.0;
        break;
    // An unknown mode clears the forces, yet the return value is still 1.
    default:
        *N = *V1 = *V2 = *T = *M1 = *M2 = *Tw = *B = 0.0;
        break;
    }
    return 1;
}

int Shift_Section_Forces(double a, double b, double c, double angle, double d, double e,
                         double f, double g, double *N, double *V1, double *V2, double *W,
                         double *M1, double *M2, double *T, double *B)
{
    (void)W;
    // The T and B terms below need moments and shears from before the shift and the turn, so they
    // are saved first.
    const double m1 = *M1, m2 = *M2, v1 = *V1, v2 = *V2;
    // N acting at an offset changes the moments: e - b = 2 and N = 100 lower M1 by 200. This comes
    // before the turn, since the offsets are measured in the unturned axes.
    if (e - b != 0.0)
        *M1 -= (e - b) * *N;
    if (d - a != 0.0)
        *M2 += (d - a) * *N;
    if (angle != 0.0) {
        const double cs = std::cos(angle), sn = std::sin(angle);
        turn(*M1, *M2, cs, sn);
        turn(*V1, *V2, cs, sn);
    }
    if (f - a != 0.0)
        *T -= v2 * (f - a);
    if (g - b != 0.0)
        *T += v1 * (g - b);
    if (f - a != 0.0)
        *B -= (f - a) * m1;
    if (g - b != 0.0)
        *B -= (g - b) * m2;
    if (c != 0.0)
        *B += c * *N;
    return 0;
}

// Undoes Shift_Section_Forces when given the same offsets and angle. The order is reversed: the
// turn first, then the moments from N. After that M1, M2, V1 and V2 have their original values,
// which the T and B corrections must use; moving those corrections up would break the round trip.
int Unshift_Section_Forces(double a, double b, double c, double angle, double d, double e,
                           double f, double g, double *N, double *V1, double *V2, double *W,
                           double *M1, double *M2, double *T, double *B)
{
    (void)W;
    if (angle != 0.0) {
        const double cs = std::cos(-angle), sn = std::sin(-angle);
        turn(*V1, *V2, cs, sn);
        turn(*M1, *M2, cs, sn);
    }
    if (e - b != 0.0)
        *M1 += (e - b) * *N;
    if (d - a != 0.0)
        *M2 -= (d - a) * *N;
    if (g - b != 0.0)
        *T -= *V1 * (g - b);
    if (f - a != 0.0)
        *T += (f - a) * *V2;
    if (c != 0.0)
        *B -= c * *N;
    if (g - b != 0.0)
        *B += (g - b) * *M2;
    if (f - a != 0.0)
        *B += (f - a) * *M1;
    return 0;
}

void Reset_Member_Stress_Results_For_Tests(void)
{
    std::memset(&DWQB_Current_Stress_Results, 0, sizeof DWQB_Current_Stress_Results);
}
