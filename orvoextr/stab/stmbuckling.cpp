// Flexural buckling of compressed steel and aluminium members: reduction factor χ with the
// buckling curves a0 to d, in the plane of bending and out of it.
#include "orvoextr/stab/stmember.h"

#include "orvoextr/querschnitt/alguete.h"
#include "orvoextr/extrem/nwsection.h"
#include "orvoextr/querschnitt/stguete.h"

#include <algorithm>
#include <cmath>

namespace {

const double PI = 3.14159265358979323846;

// Curves for a rolled I-section: a0 0, a 1, b 2, c 3, d 4.
int rolledICurve(int turned, int row, double hb, double tf)
{
    // These two grade rows get a more favourable curve than the others within the same limits.
    bool s460 = row == 12 || row == 13;
    // The limits 1.2 for h/b and 40 and 100 mm for the flange carry a small tolerance, so that a
    // value exactly on the limit does not slip into the next case through rounding.
    if (hb > 1.201 && tf <= 40.001)
        return turned ? (s460 ? 0 : 2) : (s460 ? 0 : 1);
    if ((hb > 1.201 && tf <= 100.001) || (hb <= 1.201 && tf <= 100.001))
        return turned ? (s460 ? 1 : 3) : (s460 ? 1 : 2);
    if (hb <= 1.201)
        return s460 ? 3 : 4;
    // Reached for h/b above 1.2 with flanges over 100 mm, where no curve is assigned;
    // Buckling_Imperfection then falls back to its largest value.
    return -1;
}

}  // namespace

// A positive profileCount selects the curves for rolled profiles, otherwise those depending on
// type and flange thickness alone apply. The result is the index used by Buckling_Imperfection and
// Buckling_Curve_Name, or -1 without an assigned curve.
int Get_Buckling_Curve(int turned, int grade, int type, double hb, double tf, int profileCount)
{
    if (profileCount > 0) {
        switch (type) {
        case 1:
            return rolledICurve(turned, grade & 0xffff, hb, tf);
        case 5:
            return 2;
        case 2: case 3: case 4: case 6: case 7: case 11: case 12:
            return 3;
        default:
            return -1;
        }
    }
    switch (type) {
    case 1:
    case 2:
        // Starts at curve b and drops one curve for the turned axis and one for flanges over 40
        // mm: turned with 50 mm gives 4, curve d.
        return 2 + (turned ? 1 : 0) + (tf > 40.001 ? 1 : 0);
    case 5:
        return 2;
    case 3: case 4: case 7: case 11: case 12:
        return 3;
    default:
        return -1;
    }
}

double Buckling_Imperfection(int curve)
{
    static const double alpha[4] = {0.13, 0.21, 0.34, 0.49};
    // Curve d and every invalid index, including -1, get 0.76, so a section without an assigned
    // curve is rated with the largest imperfection.
    return curve >= 0 && curve < 4 ? alpha[curve] : 0.76;
}

const char *Buckling_Curve_Name(int curve)
{
    static const char *names[5] = {"a0", "a", "b", "c", "d"};
    return curve >= 0 && curve < 5 ? names[curve] : "?";
}

// For lambda = 1 and alpha = 0.34, Phi = 0.5 * (1 + 0.272 + 1) = 1.136 and the result is 1 /
// (1.136 + 0.539) = 0.597. Up to lambda = 0.2 the formula reaches 1 or more and is capped.
double Buckling_Reduction(double lambda, double alpha, double *PhiOut)
{
    double Phi = 0.5 * (1.0 + alpha * (lambda - 0.2) + lambda * lambda);
    if (PhiOut)
        *PhiOut = Phi;
    if (Phi < lambda)
        return 1.0;
    return std::min(1.0, 1.0 / (Phi + std::sqrt(Phi * Phi - lambda * lambda)));
}

// Rates each requested axis on its own, puts the larger utilization into U_b and returns the bits
// of the axes handled. An axis that could not be rated lacks its bit. axesOut, if given, must hold
// two entries.
int Check_Member_Buckling(const int *kind, double N, const SectionDescription *head,
                          const char *name, const MEMBER_SECTION_DATA *data, double gammaM,
                          int flags, int biaxial, const double *v, int family, double *U_b,
                          FILE *report, MEMBER_BUCKLING_AXIS *axesOut)
{
    if (axesOut)
        axesOut[0] = axesOut[1] = MEMBER_BUCKLING_AXIS{};
    const char *indent = Get_Check_Line_Indent2();
    int axes = flags & (CHK_BUCKLING_IN | CHK_BUCKLING_OUT);
    double Ub = 0.0;
    if (U_b)
        *U_b = 0.0;
    // Comes before the null check, so a member without compression needs no section data; all
    // requested axes count as done with zero utilization.
    if (N >= 0.0) {
        if (report)
            std::fprintf(report, "%sKnicken:  N = %.2f kN > 0,  Nachweis nicht erforderlich !!!\n",
                         indent, N);
        return axes;
    }
    if (!head || !data || !v)
        return 0;
    int standard = Member_Standard(kind);
    int grade = standard == 2 ? (head->grade & 0xffff) : Get_Member_Grade_Code(kind, head->grade);
    if (standard == 0)
        grade = head->grade & 0xffff;
    int profileCount = head->profileNumber;
    int type = head->kind;
    int turned = 0;
    if (head->kind == MEMBER_SECTION_IMPORTED) {
        // Clearing the number sends an imported section to the curves for non-rolled sections,
        // whatever number its head carries.
        profileCount = 0;
    } else if (profileCount > 0) {
        turned = name && name[0] == '-' ? 1 : 0;
        type = family;
    }

    // The section value is in cm, while the yield strength lookup and the curve limits work in mm.
    double tf = v[SV_TMAX] * 10.0;
    double G = 81000.0;
    double fy, E;
    if (standard == 2) {
        fy = Get_AlGuete_f0(grade);
        E = Get_AlGuete_E_G(grade, &G);
    } else {
        fy = Get_StGuete_fy(grade, tf);
        E = Get_StGuete_E_G(grade, &G);
    }
    // Must precede Npld and lambda1, so that the reduced values affect both resistance and
    // slenderness.
    if (flags & CHK_FIRE) {
        fy *= data->k_y;
        E *= data->k_E;
    }
    double A = v[SV_A];
    // The factor 0.1 turns cm2 times N/mm2 into kN: 50 cm2 at 235 N/mm2 with gammaM = 1 gives 1175
    // kN.
    double Npld = A * 0.1 * fy / gammaM;
    double lambda1 = fy > 0.0 ? PI * std::sqrt(E / fy) : 0.0;
    double dy = v[SV_YMAX] - v[SV_YMIN], dz = v[SV_ZMAX] - v[SV_ZMIN];
    double hb = turned ? (dz != 0.0 ? dy / dz : 0.0) : (dy != 0.0 ? dz / dy : 0.0);

    double I[2];
    if (!biaxial && std::fabs(v[SV_ALPHA]) <= 0.001) {
        I[0] = v[SV_IM];
        I[1] = v[SV_IN];
    } else if (!biaxial) {
        // With turned principal axes neither bending plane matches a principal axis, so both
        // directions take the smaller principal moment of inertia.
        I[0] = I[1] = std::min(v[SV_I1], v[SV_I2]);
    } else {
        I[0] = v[SV_I1];
        I[1] = v[SV_I2];
    }

    int computed = 0;
    for (int axis = 0; axis < 2; ++axis) {
        int bit = axis == 0 ? CHK_BUCKLING_IN : CHK_BUCKLING_OUT;
        if (!(axes & bit) || I[axis] <= 1e-8 || A <= 0.0 || lambda1 <= 0.0 || !(gammaM > 0.0))
            continue;
        double beta = axis == 0 ? data->beta_in : data->beta_out;
        // Lengths are stored in m and used in cm to match the radius of gyration. An Lcr of 400 cm
        // with i = 5 cm and lambda1 = 93.9 gives a relative slenderness of 0.85.
        double L = (axis == 0 ? data->L_in : data->L_out) * 100.0;
        double Lcr = beta * L;
        double i = std::sqrt(I[axis] / A);
        double lambda = Lcr / (i * lambda1);
        // The second axis is perpendicular to the first, so it takes the curve of the opposite
        // orientation.
        int curve = Get_Buckling_Curve(axis == 0 ? turned : !turned, grade, type, hb, tf,
                                       profileCount);
        double alpha = Buckling_Imperfection(curve);
        double Phi;
        double chi = Buckling_Reduction(lambda, alpha, &Phi);
        double Nb = chi * Npld;
        double U = Nb > 0.0 ? std::max(0.0, -N / Nb) : 0.0;
        Ub = std::max(Ub, U);
        computed |= bit;
        if (axesOut)
            axesOut[axis] = MEMBER_BUCKLING_AXIS{1,    curve,  beta,    L,     Lcr,  A,   I[axis], i,
                                                 fy,   E,      lambda1, lambda, alpha, Phi, chi,
                                                 Npld, Nb,     U};
        if (report) {
            if (!biaxial)
                std::fprintf(report, axis == 0 ? "%sKnicken in der Ebene" : "%sKnicken aus der Ebene heraus",
                             indent);
            else
                std::fprintf(report, "%sKnicken um die %s-Achse", indent, axis == 0 ? "\301" : "\323");
            std::fprintf(report,
                         ":  L\316\\cr\316r = %s * L = %.2f * %.0f cm = %.0f cm,  %s\316\\quer\316r = %.3f, "
                         "%s[%s] = %.2f\n",
                         "\273", beta, L, Lcr, "\305", lambda, "\272", Buckling_Curve_Name(curve), alpha);
            std::fprintf(report,
                         "%s    %s = %.3f,  N\316\\b,Rd\316r = %s * N\316\\pl,d\316r = %.3f * %.2f kN = "
                         "%.2f kN  %s  U\316\\b,Rd\316r = %.3f\n",
                         indent, "\277", Phi, "\274", chi, Npld, Nb, "\210", U);
        }
    }
    if (U_b)
        *U_b = Ub;
    return computed;
}
