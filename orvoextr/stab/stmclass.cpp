// Width-to-thickness limits of plate elements for the classes 1, 2 and 3 (DIN 18800, EN 1993-1-1
// Table 5.2 with the buckling factors of EN 1993-1-5, EN 1999-1-1 Table 6.2) and the largest
// ratios c/t over limit of the plate elements of a section.
#include "orvoextr/stab/stmember.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// β1, β2, β3 of EN 1999-1-1 Table 6.2: [internal][class B][welded].
const double ALU_BETA[2][2][2][3] = {
    {{{3, 4.5, 6}, {2.5, 4, 5}}, {{3.5, 4.5, 5}, {3, 3.5, 4}}},
    {{{11, 16, 22}, {9, 13, 18}}, {{13, 16.5, 18}, {10, 13.5, 15}}},
};

// Bit 0x1000 picks the second index and 0x2000 the third, so an internal part with only 0x2000 set
// gets {9, 13, 18}. The pointer addresses three static values, in the order of classes 1 to 3.
const double *aluBeta(int flags, bool internal)
{
    return ALU_BETA[internal ? 1 : 0][(flags & 0x1000) ? 1 : 0][(flags & 0x2000) ? 1 : 0];
}

}  // namespace

// Returns 0 only for a null element. A limit left at 0 means that no limit applies, and
// Calc_Section_Class_Ratios skips such entries.
int Calc_Plate_Class_Limits(const PLATE_CLASS_ELEMENT *e, PLATE_CLASS_LIMITS *out)
{
    if (!e)
        return 0;
    PLATE_CLASS_LIMITS L = {1.0, 1.0, 1.0, 1.0, 0.0, {0.0, 0.0, 0.0}};
    int standard = e->standard & 0xffff;
    int kind = e->kind;
    if (kind == -2) {
        L.k_sigma = 1.0;
        if (out)
            *out = L;
        return 1;
    }
    // Compression positive; s1 the larger compression, the outstand kinds follow the exchange.
    double s1 = -e->sigma_a, s2 = -e->sigma_b;
    // Exchanging the edges also exchanges kinds 0 and 1, because the kind says which edge comes
    // first. With sigma_a = -50 and sigma_b = -100, s1 becomes 100, s2 becomes 50 and kind 0
    // becomes 1.
    if (e->sigma_b < e->sigma_a) {
        std::swap(s1, s2);
        if (kind == 0 || kind == 1)
            kind = 1 - kind;
    }
    // No noticeable compression: the limits stay 0 and psi = -1000 marks the case. For fy not
    // below 0 this exit also keeps s1 above 0 for the divisions below.
    if (s1 <= e->fy * 1e-5) {
        L.alpha = 0.0;
        L.psi = -1000.0;
        L.k_sigma = 1.0;
        if (out)
            *out = L;
        return 1;
    }
    double eps = (e->flags & 4) ? e->eps_factor : 1.0;
    if (e->fy > 0.0)
        eps *= std::sqrt((standard == 0 ? 240.0 : standard == 2 ? 250.0 : 235.0) / e->fy);
    if (e->E > 0.0)
        eps *= std::sqrt(e->E / (standard == 2 ? 70000.0 : 210000.0));
    double eps3 = eps;
    bool raise = standard == 0 || (standard == 1 && (e->flags & 1));
    // Only the class 3 limits use eps3. A plate stressed below fyd gets a wider limit: s1 = 100
    // with fyd = 235 raises eps by sqrt(2.35) = 1.53.
    if (raise && e->fyd > 0.0 && s1 < e->fyd)
        eps3 = eps * std::sqrt(e->fyd / s1);
    // Clamping psi at -1 keeps alpha at 0.5 or above and the divisors 0.67 + 0.33 psi and 0.7 +
    // 0.3 psi positive. Without flag 2, alpha is the compressed share of the width: psi = -0.5
    // gives 1/1.5 = 0.667.
    double psi = std::max(s2 / s1, -1.0);
    double alpha = (psi >= 0.0 || (e->flags & 2)) ? 1.0 : 1.0 / (1.0 - psi);
    double k = 1.0;
    double *lim = L.limit;

    switch (kind) {
    case 0:
    case 1: {
        // Outstand: kind 0 with the free edge, kind 1 with the supported edge most compressed.
        double eta = 1.0, a = alpha;
        if (kind == 0) {
            k = 0.57 - 0.21 * psi + 0.07 * psi * psi;
        } else {
            if (psi >= 0.0) {
                k = 0.578 / (psi + 0.34);
                alpha = a = 1.0;
            } else {
                k = 1.7 - 5.0 * psi + 17.1 * psi * psi;
                // a is kept apart from alpha because only the limits need the power 1.5, while
                // alpha itself is reported. At psi = -1, a is 0.354 and the class 1 limit grows
                // from 9 eps to about 25.5 eps.
                a = alpha * std::sqrt(alpha);
            }
            eta = 0.7 + 0.3 * psi;
        }
        if (standard == 1) {
            lim[0] = 9.0 * eps / a;
            lim[1] = 10.0 * eps / a;
            lim[2] = 21.0 * eps3 * std::sqrt(k);
        } else if (standard == 0) {
            alpha = 1.0;
            lim[0] = 9.0 * eps;
            lim[1] = 11.0 * eps;
            lim[2] = 19.6876 * eps3 * std::sqrt(k);
        } else {
            const double *b = aluBeta(e->flags, false);
            for (int i = 0; i < 3; ++i)
                lim[i] = b[i] * eps / eta;
        }
        break;
    }
    case 2:
        k = psi > 0.0 ? 8.2 / (psi + 1.05) : 7.81 - 6.29 * psi + 9.78 * psi * psi;
        if (standard == 1) {
            // Uniform compression (alpha = 1) gives 396/12 = 33 eps and 456/12 = 38 eps. At alpha
            // = 0.5 the formulas yield 72 and 82.9, so the fixed values of the other branch join
            // on almost without a step.
            if (alpha > 0.5) {
                lim[0] = 396.0 * eps / (13.0 * alpha - 1.0);
                lim[1] = 456.0 * eps / (13.0 * alpha - 1.0);
            } else {
                alpha = 0.5;
                lim[0] = 72.0 * eps;
                lim[1] = 83.0 * eps;
            }
            lim[2] = 42.0 * eps3 / (0.67 + 0.33 * psi);
        } else if (standard == 0) {
            if (psi > 0.0) {
                lim[0] = 32.0 * eps;
                lim[1] = 37.0 * eps;
                // The bracket is 1 at psi = 0, so this meets the branch below; at psi = 1 it is
                // 0.697 and k is 4, which gives about 37.8 eps3.
                lim[2] = (1.0 - 0.278 * psi - 0.025 * psi * psi) * 27.1367 * eps3 * std::sqrt(k);
            } else {
                lim[0] = 32.0 * eps / alpha;
                lim[1] = 37.0 * eps / alpha;
                lim[2] = 27.1367 * eps3 * std::sqrt(k);
            }
        } else {
            const double *b = aluBeta(e->flags, true);
            double eta = 0.7 + 0.3 * psi;
            for (int i = 0; i < 3; ++i)
                lim[i] = b[i] * eps / eta;
        }
        break;
    case -1:
        k = 1.0;
        if (standard == 1) {
            lim[0] = 50.0 * eps * eps;
            lim[1] = 70.0 * eps * eps;
            lim[2] = 90.0 * eps3 * eps3;
        } else if (standard == 0) {
            lim[0] = 50.0 * eps * eps;
            lim[1] = 70.0 * eps * eps;
            lim[2] = (90.0 - 10.0 * (psi + 1.0)) * eps3 * eps3;
        } else {
            const double *b = aluBeta(e->flags, true);
            // For a tube beta is 3 sqrt(D/t), so squaring and dividing by 9 turns the table value
            // into a limit for D/t itself. The row's ct must therefore hold D/t for kind -1.
            lim[0] = (b[0] * eps) * (b[0] * eps) / 9.0;
            lim[1] = (b[1] * eps) * (b[1] * eps) / 9.0;
            lim[2] = (b[2] * eps3) * (b[2] * eps3) / 9.0;
        }
        break;
    default:
        k = 1.0;
        break;
    }
    L.eps = eps;
    L.eps3 = eps3;
    L.alpha = alpha;
    L.psi = psi;
    L.k_sigma = k;
    if (out)
        *out = L;
    return 1;
}

int Calc_Section_Class_Ratios(const SECTION_CLASS_SETTINGS *settings, double *ratio)
{
    double local[15];
    if (!ratio)
        ratio = local;
    // Cleared before the settings are tested, so the caller's array is defined on every return.
    std::memset(ratio, 0, 15 * sizeof(double));
    if (!settings)
        return 0;
    // Without a table of its own the check has no plate elements to compare: no section model
    // publishes one in this program, so the ratios stay 0.
    if (!settings->rows || settings->n_rows <= 0)
        return 1;
    for (int j = 0; j < settings->n_rows; ++j) {
        const SECTION_CLASS_ROW &row = settings->rows[j];
        if (row.kind == -2)
            continue;
        int group;
        // The group is the offset of the first of three class slots; tubes share the slots of the
        // internal parts.
        if (row.kind == 0 || row.kind == 1)
            group = 0;
        else if (row.kind == 2 || row.kind == -1)
            group = 3;
        else
            continue;
        PLATE_CLASS_ELEMENT e = {1, 0, row.kind, 235.0, 210000.0, 235.0, 0.0, 0.0, 1.0, 1.0};
        e.standard = settings->standard;
        e.flags = settings->flags;
        e.fy = settings->fy;
        e.E = settings->E;
        e.fyd = settings->fyd;
        e.eps_factor = settings->eps_factor;
        e.sigma_a = row.sigma_a;
        e.sigma_b = row.sigma_b;
        PLATE_CLASS_LIMITS L;
        Calc_Plate_Class_Limits(&e, &L);
        double ct = std::max(row.ct, 0.0);
        for (int i = 0; i < 3; ++i) {
            // Elements without compression come back with limits of 0 and add nothing; the negated
            // test also skips a NaN.
            if (!(L.limit[i] > 0.0))
                continue;
            double r = ct / L.limit[i];
            if (r > ratio[group + i]) {
                ratio[group + i] = r;
                // The overall slot is the larger of both groups, so it can only rise when a group
                // maximum rises, and the nested test misses nothing. With 0.6 outstand and 0.9
                // internal, a new outstand ratio of 0.7 changes its group alone. The eps stored
                // belongs to the governing element.
                if (r > ratio[6 + i]) {
                    ratio[6 + i] = r;
                    ratio[12 + i] = i < 2 ? L.eps : L.eps3;
                }
            }
        }
        if ((settings->flags & 1) && L.eps3 > 0.0 && ratio[group + 2] * L.eps / L.eps3 > 1.0)
            ratio[11] = std::max(ratio[11], ratio[group + 2] * ratio[group + 2]);
    }
    return 1;
}

int Angle_Section_Class(double h, double b, double t, double fy)
{
    if (!(h > 0.0) || !(b > 0.0) || !(t > 0.0) || !(fy > 0.0))
        return 0;
    const double eps = std::sqrt(235.0 / fy);
    const double longer = std::max(h, b);
    // For equal legs the second condition is the stricter one. With fy = 235, legs of 100 and t =
    // 10 give 10 and 10, class 3; t = 8 gives 12.5 for both, which passes 15 but not 11.5, so
    // class 4.
    return longer / t <= 15.0 * eps && (h + b) / (2.0 * t) <= 11.5 * eps ? 3
                                                                         : MEMBER_INTERACTION_CLASS4;
}
