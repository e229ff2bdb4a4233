// Permissible-stress check of steel plates: stresses on both faces and over the thickness from
// the plate forces, their utilisation against the permissible stresses of the load-case class
// H or HZ, and the material and limit lines of the check.
#include "orvoextr/stab/stmember.h"

#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/extrem/nwhooks.h"
#include "orvoextr/extrem/nwsection.h"
#include "orvoextr/querschnitt/stguete.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Layout of the stress array. Each face has a block of seven: σ_x, σ_y, τ_xy, σ_1, σ_2, radius,
// direction. Entries 21 to 25 have no names here and hold the place of the extreme five slots
// earlier, so 21 belongs to S1MAX and 25 to SABS; 1 is the lower face, -1 the upper, 0 the
// mid-plane.
enum { UPPER = 0, LOWER = 7, TXZ = 14, TYZ = 15, S1MAX = 16, S2MIN = 17, TMAX = 18, SV = 19, SABS = 20 };

// σ_1, σ_2, radius and direction of one face from σ_x, σ_y, τ_xy.
void principal(double *face)
{
    double sx = face[0], sy = face[1], txy = face[2];
    double R = 0.0, dir = 0.0;
    // With equal normal stresses and no shear every direction is principal, so radius and
    // direction stay 0.
    if (sx - sy != 0.0 || txy != 0.0) {
        R = 0.5 * std::sqrt((sx - sy) * (sx - sy) + 4.0 * txy * txy);
        // The factor is 90/π: half the angle, in degrees. For σ_x = 100, σ_y = 20 and τ_xy = 30
        // the radius is 50, the principal stresses are 110 and 10, and the direction is 18.4°.
        dir = 28.64788975654116 * std::atan2(2.0 * txy, sx - sy);
    }
    face[3] = (sx + sy) / 2.0 + R;
    face[4] = (sx + sy) / 2.0 - R;
    face[5] = R;
    face[6] = dir;
}

}  // namespace

// Takes forces per metre in the order membrane (0 to 2), transverse shear (3, 4), moments (5 to
// 7), with d in cm, and fills all PLATE_STRESS_COUNT entries of r. The steps build on each other:
// face stresses, principal values, then the extremes with their places.
void Calc_Plate_Stresses(const double *f, double *r, double d)
{
    std::memset(r, 0, PLATE_STRESS_COUNT * sizeof(double));
    double fn = 0.0, fm = 0.0, fq = 0.0;
    // A thickness of 0 leaves the three factors 0, which gives zero stresses instead of a division
    // by 0. For d = 2 cm, k is 50 per metre, so 100 kN/m of membrane force gives 5 MN/m² and a
    // moment of 1 kNm/m gives 15 MN/m² at the faces.
    if (d * 0.01 != 0.0) {
        double k = 100.0 / d;
        fn = 0.001 * k;
        fm = 0.006 * k * k;
        fq = 0.0015 * k;
    }
    const double sx0 = fn * f[0], sy0 = fn * f[1], t0 = fn * f[2];
    const double sx1 = fm * f[5], sy1 = fm * f[6], t1 = fm * f[7];
    const double txz = fq * f[3], tyz = fq * f[4];
    // A positive moment relieves the upper face and adds tension to the lower one.
    r[UPPER + 0] = sx0 - sx1;
    r[UPPER + 1] = sy0 - sy1;
    r[UPPER + 2] = t0 - t1;
    r[LOWER + 0] = sx0 + sx1;
    r[LOWER + 1] = sy0 + sy1;
    r[LOWER + 2] = t0 + t1;
    principal(r + UPPER);
    principal(r + LOWER);
    r[TXZ] = txz;
    r[TYZ] = tyz;

    // Largest shear: transverse shear of the mid-plane, then the radius of either face.
    r[TMAX] = std::sqrt(txz * txz + tyz * tyz);
    r[21 + 2] = 0.0;
    // Strict comparisons keep the earlier candidate on a tie: the mid-plane before the lower face,
    // the lower before the upper. The radii read here were filled in by principal().
    if (r[LOWER + 5] > r[TMAX]) {
        r[TMAX] = r[LOWER + 5];
        r[23] = 1.0;
    }
    if (r[UPPER + 5] > r[TMAX]) {
        r[TMAX] = r[UPPER + 5];
        r[23] = -1.0;
    }
    // On a tie the lower face is reported, for σ_1 here and for σ_2 below.
    if (r[LOWER + 3] >= r[UPPER + 3]) {
        r[S1MAX] = r[LOWER + 3];
        r[21] = 1.0;
    } else {
        r[S1MAX] = r[UPPER + 3];
        r[21] = -1.0;
    }
    if (r[LOWER + 4] <= r[UPPER + 4]) {
        r[S2MIN] = r[LOWER + 4];
        r[22] = 1.0;
    } else {
        r[S2MIN] = r[UPPER + 4];
        r[22] = -1.0;
    }
    // Largest normal stress by magnitude. With σ_1 = 80 and σ_2 = -120 it is 120, and the place is
    // taken from σ_2.
    if (std::fabs(r[S2MIN]) >= std::fabs(r[S1MAX])) {
        r[SABS] = std::fabs(r[S2MIN]);
        r[25] = r[22];
    } else {
        r[SABS] = std::fabs(r[S1MAX]);
        r[25] = r[21];
    }

    // Equivalent stress over the thickness.
    auto S = [&](double z) {
        // Square of the von Mises stress at height z, from -1 at the upper to 1 at the lower face.
        // Membrane and bending parts vary linearly and transverse shear as the parabola 1 - z²,
        // vanishing at the faces. Squares are enough for comparing, so the root is taken once at
        // the end.
        double sx = sx0 + z * sx1, sy = sy0 + z * sy1, t = t0 + z * t1;
        double q = 1.0 - z * z;
        return sx * sx + sy * sy - sx * sy + 3.0 * (t * t + txz * q * txz * q + tyz * q * tyz * q);
    };
    double best = S(1.0), pos = 1.0;
    if (S(-1.0) > best) {
        best = S(-1.0);
        pos = -1.0;
    }
    // Setting the derivative of S to zero gives a·z³ - P·z + q = 0. The shear part supplies a,
    // bending lowers P, and q couples membrane with bending stresses.
    const double a = 6.0 * (txz * txz + tyz * tyz);
    const double P = a - 3.0 * t1 * t1 - sx1 * sx1 - sy1 * sy1 + sx1 * sy1;
    const double q = sx0 * sx1 + sy0 * sy1 + 3.0 * t0 * t1 - 0.5 * (sx1 * sy0 + sy1 * sx0);
    double roots[3];
    int n = 0;
    // For P of 0 or less S has no inner maximum, since its second derivative is proportional to
    // 3·a·z² - P, so the faces already decide.
    if (P > 0.0) {
        if (a > 1e-6 * P || a > 1e-6 * std::fabs(q)) {
            // Trigonometric solution of the cubic: |c| up to 1 means three real roots, otherwise
            // one, found with cosh. For τ_xz = 10 alone, a = P = 600 and q = 0, so the roots are
            // 1, 0 and -1.
            double p = P / (3.0 * a), s = q / (2.0 * a), rr = std::sqrt(p);
            double c = -s / (p * rr);
            if (std::fabs(c) <= 1.0) {
                double th = std::acos(c);
                roots[n++] = 2.0 * rr * std::cos(th / 3.0);
                roots[n++] = rr * (std::sqrt(3.0) * std::sin(th / 3.0) - std::cos(th / 3.0));
                roots[n++] = -rr * (std::sqrt(3.0) * std::sin(th / 3.0) + std::cos(th / 3.0));
            } else {
                double r1 = s > 0.0 ? -rr : rr;
                roots[n++] = 2.0 * r1 * std::cosh(std::acosh(std::fabs(c)) / 3.0);
            }
        } else if (P > 1e-6 * std::fabs(q)) {
            roots[n++] = q / P;
        }
    }
    for (int i = 0; i < n; ++i) {
        double z = roots[i];
        // Accepts only roots inside the plate that are maxima, the second test being a negative
        // second derivative, and only if they beat the faces. In the pure shear example z = 0
        // gives S = 300, hence a von Mises stress of 17.3 at the mid-plane.
        if (std::fabs(z) < 1.0 && 3.0 * a * z * z < P && S(z) > best) {
            best = S(z);
            pos = z;
        }
    }
    // Clamped because rounding could push a sum that should be 0 slightly below it.
    r[SV] = std::sqrt(std::max(best, 0.0));
    r[24] = pos;
}

int Calc_Plate_Point_Stresses(const PLATE_POINT *point, const double *forces, double *result)
{
    if (!point || !forces || !result)
        return 0;
    Calc_Plate_Stresses(forces, result, point->d);
    return 1;
}

// Writes compression, tension, shear and equivalent utilisation to U[0] to U[3], the governing one
// to U[4], the larger normal one to U[5] and the governing place to U[6]. A check that is off or
// has no positive limit counts as 0. U is untouched when 0 is returned.
int Calc_Plate_Stress_Utilisation(const int *flagWord, const double *limits, const double *s, double *U)
{
    if (!flagWord || !limits || !s || !U)
        return 0;
    const int fl = *flagWord;
    double UD = 0.0, UZ = 0.0, Ut = 0.0, UV = 0.0, Umax = 0.0, pos = 0.0;
    // Bit 0x4 switches on the compression and the tension check together, 0x100 and 0x200 each one
    // alone. Only a negative σ_2 counts as compression: -120 against a limit of 160 gives 0.75.
    if ((fl & 0x104) && limits[0] > 0.0 && s[S2MIN] < 0.0) {
        UD = -s[S2MIN] / limits[0];
        // Each later check must be strictly larger to take over the place, so on a tie the earlier
        // check stays governing.
        if (UD > Umax) {
            Umax = UD;
            pos = s[22];
        }
    }
    if ((fl & 0x204) && limits[1] > 0.0 && s[S1MAX] > 0.0) {
        UZ = s[S1MAX] / limits[1];
        if (UZ > Umax) {
            Umax = UZ;
            pos = s[21];
        }
    }
    if ((fl & 0x8) && limits[2] > 0.0 && s[TMAX] > 0.0) {
        Ut = s[TMAX] / limits[2];
        if (Ut > Umax) {
            Umax = Ut;
            pos = s[23];
        }
    }
    if ((fl & 0x10) && limits[3] > 0.0 && s[SV] > 0.0) {
        UV = s[SV] / limits[3];
        if (UV > Umax) {
            Umax = UV;
            pos = s[24];
        }
    }
    U[0] = UD;
    U[1] = UZ;
    U[2] = Ut;
    U[3] = UV;
    U[4] = Umax;
    U[5] = std::max(UD, UZ);
    U[6] = pos;
    return 1;
}

int Check_Plate_Point_Stresses(const PLATE_POINT *point, const double *forces, double *stresses,
                               double *U)
{
    if (!point || !forces || !stresses || !U)
        return 0;
    // Done before the grade lookup, so the stresses are filled even when the lookup fails and 0 is
    // returned; U is then not written.
    Calc_Plate_Stresses(forces, stresses, point->d);
    double fd[4];
    // The lookup takes the thickness in mm while the point holds cm.
    if (!Get_StGuete_Design_Strength(point->grade, point->d * 10.0, point->gamma, fd))
        return 0;
    double limits[4] = {fd[0], fd[1], fd[2], fd[3]};
    return Calc_Plate_Stress_Utilisation(&point->flags, limits, stresses, U);
}

int Is_HZ_Check_Type(int type) { return type == 902 || type == 904; }

void Get_Plate_Stress_Limits(const SectionDescription *head, const PLATE_RECORD *plate, double factor,
                             int hz, int *flags, double *limits)
{
    static const int BITS[4] = {0x100, 0x200, 0x8, 0x10};
    if (!(factor > 0.0))
        factor = 1.0;
    for (int i = 0; i < 4; ++i) {
        flags[i] = head && (head->word2 & BITS[i]) ? 1 : 0;
        // The record stores the limits in pairs, H before HZ: tension (i = 1) is entry 2 for H and
        // entry 3 for HZ.
        limits[i] = plate ? plate->limits[2 * i + (hz ? 1 : 0)] / factor : 0.0;
        // A check without a positive limit is switched off, so a set flag guarantees a limit that
        // can be printed or divided by.
        if (!(limits[i] > 0.0))
            flags[i] = 0;
    }
}

void Print_Stress_Check_Limits(FILE *fp, const int *flags, const double *limits, int hz, double factor)
{
    if (!fp)
        return;
    const char *indent = Get_Check_Line_Indent2();
    static const char *names[4] = {"Druck", "Zug", "Schub", "Vergleichs"};
    std::fprintf(fp, " %sNachweis der ", indent);
    // The names of active checks are joined by slashes and share one ending: with all but shear
    // active the line reads "Druck/Zug/Vergleichsspannung".
    bool any = false;
    for (int i = 0; i < 4; ++i)
        if (flags[i]) {
            std::fprintf(fp, "%s%s", any ? "/" : "", names[i]);
            any = true;
        }
    std::fprintf(fp, "%s:  \300\316\\M\316r = %.2f\n", any ? "spannung" : "", factor);
    std::fprintf(fp, " %sZul\204ssige Spannungen LF %s:  ", indent, hz ? "HZ" : "H");
    // Used as format strings below, so each entry must take exactly a string (the separator) and a
    // double.
    static const char *items[4] = {"%szul \314\316\\D\316r = %.1f", "%szul \314\316\\Z\316r = %.1f",
                                   "%szul \326 = %.1f", "%szul \314\316\\V\316r = %.1f"};
    const char *prefix = "";
    for (int i = 0; i < 4; ++i)
        if (flags[i]) {
            std::fprintf(fp, items[i], prefix, limits[i]);
            prefix = ", ";
        }
    std::fputs(" MN/m\316/2\316r\n", fp);
}

void Print_Plate_Stress_Material(int node) { Print_Plate_Stress_Material_To(Get_Point_Print_Stream(), node); }

void Print_Plate_Stress_Material_To(FILE *fp, int node)
{
    void *head = nullptr, *plate = nullptr, *name = nullptr;
    // A missing stream, unknown node or node without a record prints nothing; the name is fetched
    // only because the lookup fills it.
    if (!fp || !Get_Nachweis_Node_Data(node, &head, &plate, &name) || !plate)
        return;
    std::fprintf(fp, " %sMaterial: Platte mit Spannungsnachweis:  d = %.1f mm\n", Get_Check_Line_Indent2(),
                 static_cast<const PLATE_RECORD *>(plate)->d * 10.0);
}

// The limit lines of a plate node (plate record) or a member node (section data record): only
// for node kinds 5 and 6; HZ for check types 902 and 904; the check's factor, 1 when not above 0.
static void printNodeLimits(FILE *fp, int node, const NachweisData *check, bool member)
{
    void *head = nullptr, *record = nullptr, *name = nullptr;
    if (!fp || !check || !Get_Nachweis_Node_Data(node, &head, &record, &name) || !head || !record)
        return;
    const SectionDescription *h = static_cast<const SectionDescription *>(head);
    if (h->family != 5 && h->family != 6)
        return;
    int hz = Is_HZ_Check_Type(check->typ);
    double factor = check->nDoubles > 0 && check->doubles && check->doubles[0] > 0.0 ? check->doubles[0] : 1.0;
    int flags[4];
    double limits[4];
    // The lookup returns an untyped record, so the member argument alone decides how it is read.
    // Passing the wrong value would interpret one record type as the other.
    if (member)
        Get_Node_Stress_Limits(static_cast<const MEMBER_SECTION_DATA *>(record), factor, hz, flags, limits);
    else
        Get_Plate_Stress_Limits(h, static_cast<const PLATE_RECORD *>(record), factor, hz, flags, limits);
    Print_Stress_Check_Limits(fp, flags, limits, hz, factor);
}

void Print_Plate_Stress_Limits(int node, const NachweisData *check)
{
    Print_Plate_Stress_Limits_To(Get_Point_Print_Stream(), node, check);
}

void Print_Plate_Stress_Limits_To(FILE *fp, int node, const NachweisData *check)
{
    printNodeLimits(fp, node, check, false);
}

// Same contract as Get_Plate_Stress_Limits, but the flags come from the record itself and H and HZ
// have separate arrays. Check_Member_Stresses_Report divides by these limits and relies on a set
// flag meaning a limit above 0.
void Get_Node_Stress_Limits(const MEMBER_SECTION_DATA *data, double factor, int hz, int *flags, double *limits)
{
    if (!(factor > 0.0))
        factor = 1.0;
    for (int i = 0; i < 4; ++i) {
        flags[i] = data ? (int)data->stress_flags[i] : 0;
        limits[i] = data ? (hz ? data->limits_HZ[i] : data->limits_H[i]) / factor : 0.0;
        if (!(limits[i] > 0.0))
            flags[i] = 0;
    }
}

void Print_Node_Stress_Limits(int node, const NachweisData *check)
{
    Print_Node_Stress_Limits_To(Get_Point_Print_Stream(), node, check);
}

void Print_Node_Stress_Limits_To(FILE *fp, int node, const NachweisData *check)
{
    printNodeLimits(fp, node, check, true);
}

int Check_Member_Stresses(double N, double Vy, double Vz, double T, double My, double Mz,
                          const SectionDescription *head, const char *name, const MEMBER_SECTION_DATA *data,
                          double factor, int hz, double *out, void *, int biaxial)
{
    // The report goes to the current point print stream; a null stream runs the same check
    // silently.
    return Check_Member_Stresses_Report(N, Vy, Vz, T, My, Mz, head, name, data, factor, hz, out, biaxial,
                                        Get_Point_Print_Stream());
}

// Returns a bit word, with 0 for a missing record or a family other than 5 and 6, and 0x1f100000
// when the section service cannot deliver stresses. out receives largest and smallest normal
// stress, shear, compression, tension, equivalent stress and the governing utilisation, in MN/m².
int Check_Member_Stresses_Report(double N, double Vy, double Vz, double T, double My, double Mz,
                                 const SectionDescription *head, const char *name,
                                 const MEMBER_SECTION_DATA *data, double factor, int hz, double *out,
                                 int biaxial, FILE *report)
{
    const char *indent = Get_Check_Line_Indent2();
    double local[7];
    if (!out)
        out = local;
    // Zeroed at the start and filled only at the end, so both early returns leave seven zeros. The
    // forces are printed before either of them.
    std::fill(out, out + 7, 0.0);
    if (report) {
        if (biaxial)
            std::fprintf(report,
                         "%sSchnittkr\204fte:  N = %.2f kN,  Q\316\\\301\316r = %.2f kN,  Q\316\\\323\316r = %.2f kN\n"
                         "%sMomente:  T = %.2f kNm,  M\316\\\301\316r = %.2f kNm,  M\316\\\323\316r = %.2f kNm\n",
                         indent, N, Vy, Vz, indent, T, My, Mz);
        else
            std::fprintf(report, "%sSchnittgr\224\341en:  N = %.2f kN,  Q = %.2f kN,  M = %.2f kNm\n", indent, N,
                         Vz, My);
    }
    if (!head || !data || (head->family != 5 && head->family != 6))
        return 0;

    double smax = 0.0, smin = 0.0, tau = 0.0, sigv = 0.0;
    int flags;
    bool shear = true;
    const MEMBER_SECTION_SERVICE *svc = Get_Member_Section_Service();
    // A negative kind has only an area and two section moduli, so just normal stresses result and
    // the shear and equivalent checks are dropped. The factor 0.001 turns kN/m² into MN/m².
    if (head->family == 5 && head->kind < 0) {
        double sa = data->A_gen != 0.0 ? N / data->A_gen : 0.0;
        smax = (sa - (data->W_o != 0.0 ? My / std::fabs(data->W_o) : 0.0)) * 0.001;
        smin = (sa + (data->W_u != 0.0 ? My / std::fabs(data->W_u) : 0.0)) * 0.001;
        flags = 0x100000;
        shear = false;
    } else if (head->family == 5) {
        MEMBER_ELASTIC_STRESSES st = {};
        // Moments go in as kNcm, and the stresses come back in kN/cm², hence the factors 100 and
        // 10.
        const double f[8] = {N, Vy, Vz, T * 100.0, My * 100.0, Mz * 100.0, 0.0, 0.0};
        // The order matters: the section is built first and the stresses are then asked for
        // without naming it. A failed build skips the second call.
        if (!svc || !svc->build || !svc->stresses ||
            svc->build(head, name, data, Get_Section_Mode(head->kind, biaxial)) != 1 || svc->stresses(f, &st) != 1)
            return 0x1f100000;
        smax = st.sigma_max * 10.0;
        smin = st.sigma_min * 10.0;
        tau = st.tau_abs * 10.0;
        sigv = st.sigma_v * 10.0;
        flags = 0x300000;
    } else {
        // Preset to 0 so that without the service, terms with a missing area or modulus count as 0
        // instead of dividing by it.
        double v[7] = {0, 0, 0, 0, 0, 0, 0};
        if (svc && svc->parametricValues)
            svc->parametricValues(head->kind, data->dims.d, v, 7);
        const double A = v[0], WT = v[1], As = v[6];
        const double W1 = std::fabs(v[2]), W2 = std::fabs(v[3]), W3 = std::fabs(v[4]), W4 = std::fabs(v[5]);
        auto term = [](double x, double W) { return W != 0.0 ? x / W : 0.0; };
        // Area in cm² and moduli in cm³ explain the factors 10 and 1000: 100 kN on 50 cm² give 20
        // MN/m².
        const double sN = A != 0.0 ? 10.0 * N / A : 0.0;
        if (!biaxial) {
            smax = sN + 1000.0 * term(My, W1);
            smin = sN - 1000.0 * term(My, W2);
            tau = As != 0.0 ? 10.0 * std::fabs(Vz) / As : 0.0;
        } else {
            // The four corners of the section under both moments; the axial stress is added to the
            // largest and smallest of them.
            const double e[4] = {1000.0 * (term(My, W1) + term(Mz, W4)), 1000.0 * (-term(My, W2) - term(Mz, W3)),
                                 1000.0 * (term(My, W1) - term(Mz, W3)), 1000.0 * (term(Mz, W4) - term(My, W2))};
            smax = sN + *std::max_element(e, e + 4);
            smin = sN + *std::min_element(e, e + 4);
            // Peak shear of 1.5 times the average for the resultant of both shear forces, plus
            // torsion. 30 kN on 100 cm² give 4500 kN/m², or 4.5 MN/m².
            tau = ((A != 0.0 ? 1.5 * std::sqrt(Vy * Vy + Vz * Vz) * 10000.0 / A : 0.0) +
                   term(std::fabs(T) * 1000000.0, WT)) *
                  0.001;
        }
        // Combines the normal stress of larger magnitude with the largest shear, although the two
        // need not occur at the same point.
        sigv = std::sqrt(3.0 * tau * tau + std::max(std::fabs(smax), std::fabs(smin)) *
                                               std::max(std::fabs(smax), std::fabs(smin)));
        flags = 0x300000;
    }
    // Needed because My enters by sign. For the kind without shear, N/A = 10 and My/W = 20 MN/m²
    // on both sides give -10 and 30; the compression and tension tests below expect them as 30 and
    // -10.
    if (smax < smin)
        std::swap(smax, smin);
    if (!shear)
        sigv = 0.0;
    const double sD = smin <= 0.0 ? -smin : 0.0, sZ = smax >= 0.0 ? smax : 0.0;

    int pf[4];
    double zul[4];
    Get_Node_Stress_Limits(data, factor, hz, pf, zul);
    // A normal stress of exactly 0 passes both sign tests, so such a check counts as carried out
    // with a ratio of 0.
    const bool run[4] = {pf[0] && smin <= 0.0, pf[1] && smax >= 0.0, pf[2] && shear, pf[3] && shear};
    const double num[4] = {-smin, smax, tau, sigv};
    double ratio[4] = {0, 0, 0, 0}, U = 0.0;
    for (int i = 0; i < 4; ++i)
        if (run[i]) {
            ratio[i] = num[i] / zul[i];
            U = std::max(U, ratio[i]);
        }
    // Bit 0x800 tells that some check was carried out; 0xc00 contains it and adds 0x400 for the
    // equivalent stress.
    if (run[0] || run[1] || run[2])
        flags |= 0x800;
    if (run[3])
        flags |= 0xc00;
    out[0] = smax;
    out[1] = smin;
    out[2] = tau;
    out[3] = sD;
    out[4] = sZ;
    out[5] = sigv;
    out[6] = U;

    if (report) {
        std::fprintf(report,
                     "%sNormalspannungen:  %s\316\\max\316r = %.2f MN/m\316/2\316r,  %s\316\\min\316r = %.2f "
                     "MN/m\316/2\316r\n",
                     indent, "\314", smax, "\314", smin);
        if (shear) {
            std::fprintf(report, "%sSchub%sspannung:  %s = %.2f MN/m\316/2\316r", indent, run[3] ? "/Vergleichs" : "",
                         "\326", tau);
            if (run[3])
                std::fprintf(report, ",  %s\316\\V\316r = %.2f MN/m\316/2\316r", "\314", sigv);
            std::fputs("\n", report);
        }
        if (run[0] || run[1] || run[2] || run[3]) {
            static const char *items[4] = {"%s\314\316\\D\316r/zul \314\316\\D\316r = %.2f/%.2f = %.3f",
                                           "%s\314\316\\Z\316r/zul \314\316\\Z\316r = %.2f/%.2f = %.3f",
                                           "%s\326/zul \326 = %.2f/%.2f = %.3f",
                                           "%s\314\316\\V\316r/zul \314\316\\V\316r = %.2f/%.2f = %.3f"};
            // With all four checks active the output is split after the second, so the third
            // starts a new indented line without a separator.
            const bool all = run[0] && run[1] && run[2] && run[3];
            std::fputs(indent, report);
            bool first = true;
            for (int i = 0; i < 4; ++i) {
                if (!run[i])
                    continue;
                if (all && i == 2) {
                    std::fprintf(report, "\n%s", indent);
                    std::fprintf(report, items[i], "", num[i], zul[i], ratio[i]);
                } else {
                    std::fprintf(report, items[i], first ? "" : ",  ", num[i], zul[i], ratio[i]);
                }
                first = false;
            }
            std::fputs("\n", report);
        }
    }
    return flags;
}
