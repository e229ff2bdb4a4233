// Closed-form plastic N-V-M interaction of standard section types: doubly symmetric I-section
// after DIN 18800-1 Table 16 (1), mono-symmetric I-section (2), doubly symmetric I-section with a
// reduced web (3), I-section about its minor axis (4) and circular tube (5).
#include "orvoextr/stab/stmember.h"

#include <algorithm>
#include <cmath>

namespace {

// The factor √3 turns a shear force into an equivalent normal force (von Mises yield in pure
// shear), so v compares √3·|V| with area times fy.
const double SQRT3 = 1.7320508075688772;
const double PI = 3.14159265358979323846;

// An error code with its failing ratio and limit.
int fail(int code, double ratio, double limit, double *U, double *pair)
{
    *U = ratio;
    // Only the failing paths write pair. After a return of 0 or -1 it still holds whatever the
    // caller put there.
    if (pair) {
        pair[0] = ratio;
        pair[1] = limit;
    }
    return code;
}

}  // namespace

// Returns 0 when a limit moment was found, -1 when the type or a divisor is unusable, and a
// positive code when one force alone exceeds its resistance: 1 or 3 axial, 2 shear, 4 moment. For
// positive codes U is the failing ratio, M_gr is still M and flag is still 0, so callers must look
// at the return value before the flag.
int Calc_Plastic_Interaction(const void *, double N, double M, double V, const double *S,
                             int type, double *M_gr, int *flag, double *U, double *pair)
{
    double dummyM, dummyU;
    int dummyF;
    if (!M_gr)
        M_gr = &dummyM;
    if (!flag)
        flag = &dummyF;
    if (!U)
        U = &dummyU;
    // This exit comes before M_gr and flag are set, so for an unknown type or null S only U is
    // written.
    if (type < 1 || type > 5 || !S) {
        *U = 0.0;
        return -1;
    }
    *U = -1.0;
    *flag = 0;
    *M_gr = M;
    const double fy = S[4];
    double n = 0.0, v = 0.0, limit = 0.0;

    // A divisor of 0 gives no result (-1, U = 0) instead of an infinite ratio.
    auto zero = [&](double d) { return !(std::fabs(d) > 0.0); };

    switch (type) {
    case 1: {
        if (zero(S[0] * fy) || zero(S[1] * S[2] * fy)) {
            *U = 0.0;
            return -1;
        }
        double Mpl = S[3] * fy;
        n = std::fabs(N) / (S[0] * fy);
        v = SQRT3 * std::fabs(V) / (S[1] * S[2] * fy);
        // Up to n = 0.1 the axial force is ignored. With n = 0.05 and v = 0.5 the limit is Mpl·(1
        // - 0.185)·1.13636 = 0.926 Mpl.
        if (n <= 0.1) {
            if (v > 1.0)
                return fail(2, v / 0.9, 0.9, U, pair);
            limit = v <= 0.33 ? Mpl : Mpl * (1.0 - 0.37 * v) * 1.1363636363636365;
        } else {
            if (n > 1.0)
                return fail(1, n, 1.0, U, pair);
            if (v > 1.0)
                return fail(2, v / 0.9, 0.9, U, pair);
            // The factor 1/0.9 makes this branch start at exactly Mpl for n = 0.1, joining the one
            // above. With n = 0.4 it gives 0.667 Mpl at v = 0.2 and 1.25·(1 - 0.356 - 0.165) =
            // 0.599 Mpl at v = 0.5.
            limit = v <= 0.33 ? Mpl * (1.0 - n) * 1.1111111111111112
                              : Mpl * 1.25 * (1.0 - 0.89 * n - 0.33 * v);
        }
        break;
    }
    case 2: {
        // The sign of M decides which flange counts as the first, so one set of formulas serves
        // both bending directions.
        double A1 = M >= 0.0 ? S[0] : S[1];
        double A2 = M >= 0.0 ? S[1] : S[0];
        if (zero(S[2] * fy)) {
            *U = 0.0;
            return -1;
        }
        v = SQRT3 * std::fabs(V) / (S[2] * fy);
        if (v > 1.0)
            return fail(2, v, 1.0, U, pair);
        double Aw = v > 0.33333 ? S[2] * std::sqrt(1.0 - v * v) : S[2];
        double A = A1 + A2 + Aw;
        double Npl = fy * A;
        if (zero(Npl)) {
            *U = 0.0;
            return -1;
        }
        // n keeps a sign here, unlike in the other types, because unequal flanges make the limit
        // depend on the direction of N.
        n = -N / Npl;
        if (std::fabs(n) > 1.0)
            return fail(3, std::fabs(n), 1.0, U, pair);
        // The shares a1, a2 and aw add up to 1, and the three ranges of n meet without a jump at 1
        // - 2·a2 and 2·a1 - 1. With a1 = a2 = 0.3, aw = 0.4 and n = 0 the middle range gives
        // -0.16/1.6 + 0.5 = 0.4·M0; n = 0.6 falls in the first and gives 0.4·0.5 = 0.2·M0.
        double a1 = A1 / A, a2 = A2 / A, aw = Aw / A, M0 = S[3] * Npl;
        if (n >= 1.0 - 2.0 * a2)
            limit = M0 * (1.0 - n) * (aw / 2.0 + a1);
        else if (n > 2.0 * a1 - 1.0)
            limit = M0 * ((1.0 - 2.0 * a2 - n) * (n - 1.0 + 2.0 * a2) / (4.0 * aw) +
                          (aw / 2.0 + a1) * (1.0 - n));
        else
            limit = M0 * (a2 + aw / 2.0) * (1.0 + n);
        break;
    }
    case 3: {
        if (zero(S[1] * fy)) {
            *U = 0.0;
            return -1;
        }
        v = SQRT3 * std::fabs(V) / (S[1] * fy);
        double Aw = S[1], A = S[0];
        if (v > 0.33333) {
            if (v > 1.0)
                return fail(2, v, 1.0, U, pair);
            double rho = std::sqrt(1.0 - v * v);
            Aw = S[1] * rho;
            // Shear weakens only the web, so the total area loses just the web's lost part. At v =
            // 0.6, rho is 0.8 and a fifth of S[1] is dropped.
            A = S[0] + (rho - 1.0) * S[1];
        }
        double Npl = fy * A;
        if (zero(Npl)) {
            *U = 0.0;
            return -1;
        }
        n = std::fabs(N) / Npl;
        if (n > 1.0)
            return fail(1, n, 1.0, U, pair);
        double aw = Aw / A;
        // Both forms agree at n = aw. For aw = 0.4, n = 0.2 gives 0.9375, n = 0.4 gives 0.75
        // either way and n = 0.6 gives 0.5.
        double k = n > aw ? (1.0 - n) / (1.0 - aw / 2.0) : 1.0 - n * n / (aw * (2.0 - aw));
        limit = k * 0.25 * S[2] * (2.0 - aw) * Npl;
        break;
    }
    case 4: {
        if (zero(S[0] * fy)) {
            *U = 0.0;
            return -1;
        }
        v = 0.8660254037844385 * std::fabs(V) / (S[0] * fy);
        if (v > 1.0)
            return fail(2, v, 1.0, U, pair);
        double rho = v > 0.25 ? std::sqrt(1.0 - v * v) : 1.0;
        double A = 2.0 * S[0] * rho + S[1];
        double Npl = fy * A;
        if (zero(Npl)) {
            *U = 0.0;
            return -1;
        }
        n = std::fabs(N) / Npl;
        if (n > 0.999)
            return fail(1, n, 1.0, U, pair);
        double af = S[1] / A;
        double M0 = 0.25 * S[2] * (1.0 - af) * Npl;
        if (n <= af) {
            limit = M0;
        } else {
            // Reached only for n above af, and n is at most 0.999, so 1 - af cannot be 0. With af
            // = 0.2 and n = 0.6, r is 0.5 and the limit 0.75·M0.
            double r = (n - af) / (1.0 - af);
            limit = M0 * (1.0 - r * r);
        }
        limit = std::min(limit, 1.25 * S[5] * fy * 1e-6);
        break;
    }
    case 5: {
        double A = S[0] * S[1];
        if (zero(A * fy)) {
            *U = 0.0;
            return -1;
        }
        v = 0.8660254037844385 * std::fabs(V) / (A * fy);
        if (v > 1.0)
            return fail(2, v, 1.0, U, pair);
        double rho = v > 0.25 ? std::sqrt(1.0 - v * v) : 1.0;
        double Npl = PI * fy * rho * A;
        n = std::fabs(N) / Npl;
        if (n > 1.0)
            return fail(1, n, 1.0, U, pair);
        double Mpl = S[0] * Npl / PI;
        if (std::fabs(M) / Mpl > 1.0)
            return fail(4, std::fabs(M) / Mpl, 1.0, U, pair);
        // The cosine lowers the moment from Mpl at n = 0 to 0.707·Mpl at n = 0.5; the second term
        // caps the result independently of n and v.
        limit = std::min(Mpl * std::cos(PI / 2.0 * n), 1.25 * S[5] * fy * 1e-6);
        break;
    }
    }

    // The negated comparison in zero() is also true for NaN, so an undefined limit ends here as
    // well.
    if (zero(limit)) {
        *U = 0.0;
        return -1;
    }
    *M_gr = M < 0.0 ? -limit : limit;
    *flag = std::fabs(M) > limit ? 1 : 0;
    *U = std::max({std::fabs(v), std::fabs(n), std::fabs(M / limit)});
    // Covers what the strict |M| > limit above misses: M exactly at the limit, and n or v reaching
    // 1 while the moment still fits.
    if (*U >= 1.0)
        *flag = 1;
    return 0;
}
