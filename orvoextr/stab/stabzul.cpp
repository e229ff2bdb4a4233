// Timber member check by allowable stresses (grades of the allowable-stress design, omega method
// for buckling, shear-torsion interaction).
#include "orvoextr/stab/stabholz.h"

#include "orvoextr/extrem/nwsection.h"
#include "orvoextr/stab/stabintern.h"

#include <algorithm>
#include <cmath>

namespace {

// zul sigma_D, zul sigma_Z, zul sigma_B, zul tau_Q, zul tau_T, m (moisture class 0, MN/m2).
const ZulSpannungen zulTable[15] = {
    {6, 0.001, 7, 0.9, 0.001, 2},  {8.5, 7, 10, 0.9, 1, 2},      {11, 9, 13, 0.9, 1, 2},
    {6, 4, 7, 0.9, 0.001, 2},      {8.5, 7, 10, 0.9, 1, 2},      {11, 10, 15, 1, 1, 2},
    {12, 12, 17, 1, 1, 2},         {8.5, 8.5, 11, 1.2, 1.6, 2},  {11, 10.5, 14, 1.2, 1.6, 2},
    {11.5, 11, 16, 1.3, 1.6, 2},   {13, 13, 18, 1.3, 1.6, 2},    {10, 10, 11, 1, 1.6, 1},
    {13, 10, 17, 1.4, 1.6, 1},     {20, 15, 25, 2, 2, 1},        {20, 15, 25, 2, 2, 1}};

// 1000 / |W| in MN/m2 per kNm, 0 for a zero modulus.
double inverse(double w) { return w != 0 ? 1.0 / std::fabs(w) : 0.0; }

}  // namespace

// Fills out with the table row of the grade, scaled for moisture; out may be null when just the
// return value is wanted. A grade above 14 returns 0 but still yields tiny positive stresses of
// 0.001 and m = 1, so a caller that ignores the return value divides by no zero and gets very
// large ratios instead.
int Get_Zul_Spannungen(unsigned grade, unsigned moistureClass, ZulSpannungen *out)
{
    const bool known = grade <= 14;
    ZulSpannungen z = known ? zulTable[grade] : ZulSpannungen{0.001, 0.001, 0.001, 0.001, 0.001, 1};
    double f = 1.0;
    // Grade 13 keeps its table values in every moisture class, and a class other than 1 or 2
    // leaves the factor at 1. Grade 1 in class 2, for instance, drops from 10 to 6.67 MN/m2 for
    // bending. The exponent m is not a stress and stays unscaled.
    if (grade != 13 && moistureClass == 1)
        f = 5.0 / 6.0;
    else if (grade != 13 && moistureClass == 2)
        f = 2.0 / 3.0;
    z.sigmaD *= f;
    z.sigmaZ *= f;
    z.sigmaB *= f;
    z.tauQ *= f;
    z.tauT *= f;
    if (out)
        *out = z;
    return known ? 1 : 0;
}

// Returns the U that solves (a/U)^m + t/U = 1, with t the torsion ratio and a the shear ratio. U
// is thus the factor by which both stresses exceed or undercut the interaction limit, and U = 1
// lies exactly on it.
double Calc_Shear_Torsion_Interaction(double t, double a, double m)
{
    // With one ratio practically zero the sum is simply the other ratio, and with m = 1 the
    // equation is linear and its solution is the sum itself.
    if (t < 0.0001 || a < 0.0001 || m < 1.0001)
        return t + a;
    // For m = 2 the equation becomes U^2 - t*U - a^2 = 0, whose positive root is taken directly.
    // With t = 0.3 and a = 0.4 that is (0.3 + sqrt(0.09 + 0.64)) / 2 = 0.577.
    if (std::fabs(2.0 - m) < 0.0001)
        return (t + std::sqrt(t * t + 4.0 * a * a)) / 2.0;
    const double am = std::pow(a, m);
    // The sum t + a is an upper bound of the root for every m above 1. When a^m + t <= 1, U = 1
    // already fulfils the condition, so the root cannot exceed 1 either.
    double bound = am + t <= 1.0 ? std::min(t + a, 1.0) : t + a;
    // The root is not below the larger ratio, because there one of the two terms alone already
    // reaches 1; this makes it a close starting value for the Newton steps.
    double U = std::max(t, a);
    for (int step = 0; step < 50; ++step) {
        // An iterate that fulfils the inequality lies at or above the root. The smallest such
        // value is kept as the result on the safe side if the iteration ends without converging.
        if (U > 0 && std::pow(a / U, m) + t / U <= 1.0)
            bound = std::min(bound, U);
        // The equation multiplied by U^m, which removes the divisions by U; df is its derivative.
        // The iteration stops once the next step f/df would be smaller than 0.0001, tested as a
        // product so that a zero df does no harm.
        const double f = std::pow(U, m - 1) * (U - t) - am;
        const double df = std::pow(U, m - 2) * (m * U + (1 - m) * t);
        if (std::fabs(f) < 0.0001 * std::fabs(df))
            return U;
        if (df == 0)
            break;
        U -= f / df;
    }
    return bound;
}

// Computes the stresses, rates them against the allowables scaled by k, and prints each step to
// the point stream. Flag bits 1, 2 and 4 switch off the normal, shear and torsion ratings, 8 the
// omega factor, and 0x100000 selects the separate check of normal force and combined stress. In
// the result, 0x200000 and 0x400000 report an available shear or torsion stress, 0x100000 that at
// least one ratio was formed. k divides indirectly and must not be zero.
int Check_Stab_Zul(double N, double Qeta, double Qzeta, double T, double Meta, double Mzeta,
                   const StabNodeHead *head, const StabCheckData *data, double k,
                   double *sigmaMaxOut, double *sigmaMinOut, double *tauQOut, double *sigmaDOut,
                   double *sigmaZOut, double *tauTOut, double *UOut, int biaxial, int flags)
{
    // Cleared before the null check, so that a caller also finds defined values after the early
    // return. Each output pointer may be null.
    double *outs[7] = {sigmaMaxOut, sigmaMinOut, tauQOut, sigmaDOut, sigmaZOut, tauTOut, UOut};
    for (double *o : outs)
        if (o)
            *o = 0;
    if (!head || !data)
        return 0;
    const StabAxisNames &ax = Get_Stab_Axis_Names();
    const char *R = Stab_Result_Prefix();
    bool normalOn = Stab_Switch(data, 2) != 0 && !(flags & 1);
    bool shearOn = Stab_Switch(data, 3) != 0 && !(flags & 2);
    bool torsionOn = Stab_Switch(data, 3) != 0 && !(flags & 4);
    bool omegaOn = Stab_Switch(data, 4) != 0;
    // A stored factor below 1 would reduce the compression force, so it is raised to 1.
    const double omega = std::max<double>(Stab_Item(data, 1), 1.0);
    // Nw carries the buckling factor and enters the ratios only, while N stays untouched for the
    // reported edge stresses. N = -50 kN with omega = 1.5 gives Nw = -75 kN; a tensile force is
    // never increased, and omegaOn is then cleared so that the output does not mention the factor.
    double Nw = N;
    if (!(flags & 8) && N <= 0 && omegaOn)
        Nw = omega * N;
    else
        omegaOn = false;

    if (biaxial) {
        Stab_Point("%sSchnittkr\204fte:  N = %.2f kN,  Q\316\\%s\316r = %.2f kN,  Q\316\\%s\316r = %.2f kN",
                   R, N, ax.eta, Qeta, ax.zeta, Qzeta);
        if (omegaOn)
            Stab_Point(",  N * %s = %.2f kN", "\320", Nw);
        Stab_Point("\n");
        Stab_Point("%sMomente:  T = %.2f kNm,  M\316\\%s\316r = %.2f kNm,  M\316\\%s\316r = %.2f kNm\n",
                   R, T, ax.eta, Meta, ax.zeta, Mzeta);
    } else {
        Stab_Point("%sSchnittgr\224\341en:  N = %.2f kN,  Q = %.2f kN,  M = %.2f kNm", R, N, Qzeta,
                   Meta);
        if (omegaOn)
            Stab_Point(",  N * %s = %.2f kN", "\320", Nw);
        Stab_Point("\n");
    }

    double v[10];
    Calc_Stab_Section_Values(head->sectionType, Stab_Dimensions(data), v);
    const double A = v[0];
    // The factor 10 converts kN/cm2 to MN/m2: 100 kN on 200 cm2 gives 5 MN/m2. A zero area yields
    // zero stress instead of a division by zero.
    const double sN = A != 0 ? 10.0 * N / A : 0.0, sNw = A != 0 ? 10.0 * Nw / A : 0.0;
    ZulSpannungen z;
    Get_Zul_Spannungen(head->gradeIndex, head->moistureClass, &z);
    z.sigmaD *= k;
    z.sigmaZ *= k;
    z.sigmaB *= k;
    z.tauQ *= k;
    z.tauT *= k;

    int result = 0;
    double smax = 0, smin = 0, tauQ = 0, tauT = 0;
    if (biaxial) {
        tauT = v[1] != 0 ? 1000.0 * std::fabs(T) / std::fabs(v[1]) : 0.0;
        const double i1 = inverse(v[2]), i2 = inverse(v[3]), i3 = inverse(v[4]), i4 = inverse(v[5]);
        // For this section type the two moments are combined into one resultant, since adding the
        // edge stresses of both axes would overrate it. Only the moduli of the first axis are
        // used.
        if (head->sectionType == 4) {
            const double M = std::hypot(Meta, Mzeta);
            smax = 1000.0 * M * i1;
            smin = -1000.0 * M * i2;
        } else {
            // Bending stresses at the four corners; the signs are set here because inverse drops
            // the sign of the moduli, and 1000 converts kNm/cm3 to MN/m2. Meta = 2 and Mzeta = 1
            // kNm with all moduli 1000 cm3 give -3, 1, 3 and -1, hence smax = 3 and smin = -3.
            const double c[4] = {1000.0 * (-Meta * i2 - Mzeta * i3), 1000.0 * (Meta * i1 - Mzeta * i3),
                                 1000.0 * (Meta * i1 + Mzeta * i4), 1000.0 * (-Meta * i2 + Mzeta * i4)};
            smax = *std::max_element(c, c + 4);
            smin = *std::min_element(c, c + 4);
        }
        if (A > 0) {
            // The peak of a parabolic shear distribution, 1.5 * Q / A, times 10 for the units: a
            // resultant of 20 kN on 200 cm2 gives 1.5 MN/m2.
            tauQ = 15.0 * std::hypot(Qeta, Qzeta) / A;
            result |= 0x200000;
        } else {
            shearOn = false;
        }
        if (v[1] != 0)
            result |= 0x400000;
        else
            torsionOn = false;
    } else {
        // T, Qeta and Mzeta do not enter the uniaxial case. Here smax and smin stand for the upper
        // and lower edge, not for the larger and smaller value: a positive Meta makes smax
        // negative.
        const double su = 1000.0 * Meta * inverse(v[2]), so = -1000.0 * Meta * inverse(v[3]);
        const double aq = v[6];
        if (aq != 0)
            tauQ = 10.0 * std::fabs(Qzeta) / aq;
        if (aq > 0)
            result |= 0x200000;
        else
            shearOn = false;
        torsionOn = false;
        smax = so;
        smin = su;
    }

    const bool separate = (flags & 0x100000) != 0;
    // The two ranges overlap around zero on purpose of the rating: in pure bending both the
    // tension and the compression ratio are formed, and the less favourable one governs.
    const bool tension = Nw > -1e-6, compression = Nw < 1e-6;
    double sZc = 0, sDc = 0;
    if (tension) {
        // Scaling the bending stress by zul sigma_Z / zul sigma_B lets one division by zul sigma_Z
        // cover both parts. With allowables 7 and 10, a normal stress of 1.4 and a bending stress
        // of 5, (0.7 * 5 + 1.4) / 7 = 0.7, the same as 1.4/7 + 5/10. The separate check adds the
        // stresses unscaled.
        const double r = separate ? 1.0 : z.sigmaZ / z.sigmaB;
        sZc = std::max(std::fabs(r * smax + sNw), std::fabs(r * smin + sNw));
    }
    if (compression) {
        const double r = separate ? 1.0 : z.sigmaD / z.sigmaB;
        sDc = std::max(std::fabs(r * smax + sNw), std::fabs(r * smin + sNw));
    }
    // Must follow the two blocks above, which need the pure bending stresses. From here on smax
    // and smin are the combined stresses, without the omega factor.
    smax += sN;
    smin += sN;

    bool haveZ = false, haveD = false, haveQ = false, haveT = false;
    double uZ = 0, uD = 0, a = 0, t = 0;
    if (normalOn && tension) {
        // In the separate check the normal stress alone is held against its own allowable and the
        // combined stress against zul sigma_B; the larger ratio counts.
        uZ = separate ? std::max(std::fabs(sNw) / z.sigmaZ, sZc / z.sigmaB) : sZc / z.sigmaZ;
        haveZ = true;
    }
    if (normalOn && compression) {
        uD = separate ? std::max(std::fabs(sNw) / z.sigmaD, sDc / z.sigmaB) : sDc / z.sigmaD;
        haveD = true;
    }
    if (shearOn) {
        a = tauQ / z.tauQ;
        haveQ = true;
    }
    if (torsionOn) {
        t = tauT / z.tauT;
        haveT = true;
    }
    double uTau = 0;
    if (haveT && haveQ)
        uTau = Calc_Shear_Torsion_Interaction(t, a, z.m);
    else if (haveT)
        uTau = t;
    else if (haveQ)
        uTau = a;
    const double U = std::max({uZ, uD, uTau});
    // Lets the caller tell a utilization of zero from a check in which nothing was rated.
    if (haveZ || haveD || haveQ || haveT)
        result |= 0x100000;

    // The order must match that of outs above, since the values are copied by index.
    const double vals[7] = {smax, smin, tauQ, sDc, sZc, tauT, U};
    for (int i = 0; i < 7; ++i)
        if (outs[i])
            *outs[i] = vals[i];

    if (separate)
        Stab_Point("%sSpannung aus Normalkraft:  %s\316\\N\316r = %.2f MN/m\316/2\316r\n", R, "\314", sNw);
    if (biaxial) {
        Stab_Point("%sNormalspannungen:  %s\316\\max\316r = %.2f MN/m\316/2\316r,  %s\316\\min\316r = %.2f MN/m\316/2\316r\n",
                   R, "\314", smax, "\314", smin);
        if ((result & 0x200000) && (result & 0x400000))
            Stab_Point("%sSchubspannungen:  %s\316\\Q\316r = %.2f MN/m\316/2\316r,  %s\316\\T\316r = %.2f MN/m\316/2\316r\n",
                       R, "\326", tauQ, "\326", tauT);
        else if (result & 0x200000)
            Stab_Point("%sSchubspannung:  %s\316\\Q\316r = %.2f MN/m\316/2\316r\n", R, "\326", tauQ);
        else if (result & 0x400000)
            Stab_Point("%sSchubspannung:  %s\316\\T\316r = %.2f MN/m\316/2\316r\n", R, "\326", tauT);
    } else {
        Stab_Point("%sSpannungen:  %s\316\\o\316r = %.2f MN/m\316/2\316r,  %s\316\\u\316r = %.2f MN/m\316/2\316r",
                   R, "\314", smax, "\314", smin);
        if (result & 0x200000)
            Stab_Point(",  %s\316\\Q\316r = %.2f MN/m\316/2\316r", "\326", tauQ);
        Stab_Point("\n");
    }
    if (haveZ || haveD || haveQ || haveT) {
        const char *S = "\314", *TAU = "\326";
        Stab_Point("%s", R);
        const char *sep = "";
        // Tension (Z) or compression (D): in the separate check the normal force against the
        // allowable stress first, then the combined stress against zul sigma_B.
        auto normalRatio = [&](char letter, double combined, double allowable) {
            if (separate) {
                Stab_Point("%s%s\316\\N\316r/zul %s\316\\%c\316r = %.2f/%.2f = %.3f", sep, S, S,
                           letter, std::fabs(sNw), allowable, std::fabs(sNw) / allowable);
                sep = ",  ";
            }
            const double allow = separate ? z.sigmaB : allowable;
            Stab_Point("%s%s\316\\%c\316r/zul %s\316\\%c\316r = %.2f/%.2f = %.3f", sep, S, letter, S,
                       letter, combined, allow, combined / allow);
            sep = ",  ";
        };
        if (haveZ)
            normalRatio('Z', sZc, z.sigmaZ);
        if (haveD)
            normalRatio('D', sDc, z.sigmaD);
        // With both shear ratios present they get a line of their own, followed by the interaction
        // equation and its solution; a single one is appended to the line of the normal ratios.
        if (haveT && haveQ) {
            if (haveZ || haveD)
                Stab_Point("\n%s", R);
            Stab_Point("%s\316\\T\316r/zul %s\316\\T\316r = %.2f/%.2f = %.3f%s%s\316\\Q\316r/zul %s\316\\Q\316r = %.2f/%.2f = %.3f",
                       TAU, TAU, tauT, z.tauT, t, ",  ", TAU, TAU, tauQ, z.tauQ, a);
            Stab_Point("\n%s", R);
            Stab_Point("(%s\316\\T\316r/U\316\\%s\316r)/zul %s\316\\T\316r + ((%s\316\\Q\316r/U\316\\%s\316r)/zul %s\316\\Q\316r)\316/m\316r = 1  %s  U\316\\%s\316r = %.3f",
                       TAU, TAU, TAU, TAU, TAU, TAU, "\210", TAU, uTau);
        } else if (haveT) {
            Stab_Point("%s%s\316\\T\316r/zul %s\316\\T\316r = %.2f/%.2f = %.3f", sep, TAU, TAU, tauT,
                       z.tauT, t);
        } else if (haveQ) {
            Stab_Point("%s%s\316\\Q\316r/zul %s\316\\Q\316r = %.2f/%.2f = %.3f", sep, TAU, TAU, tauQ,
                       z.tauQ, a);
        }
        Stab_Point("\n");
    }
    return result;
}

// Runs the uniaxial branch with flag 8, so compression is rated without the omega factor even when
// the set has it switched on. The sigmaMax and sigmaMin outputs are then the upper and lower edge
// stresses.
int Check_Stab_Zul_Uniaxial(double N, double Qeta, double Qzeta, double T, double Meta,
                            double Mzeta, const StabNodeHead *head, const StabCheckData *data,
                            double k, double *sigmaMax, double *sigmaMin, double *tauQ,
                            double *sigmaD, double *sigmaZ, double *tauT, double *U)
{
    return Check_Stab_Zul(N, Qeta, Qzeta, T, Meta, Mzeta, head, data, k, sigmaMax, sigmaMin, tauQ,
                          sigmaD, sigmaZ, tauT, U, 0, 8);
}

namespace {

void zulDescription(int point, const StabCheck *check, int torsionAllowed, int flags, bool old)
{
    StabNodeHead *head;
    StabCheckData *data;
    // The order of the conditions matters: head and data are uninitialized until the record lookup
    // succeeds, so the switch may be read only after it.
    if (!check || !Get_Stab_Node_Records(point, &head, &data) || Stab_Switch(data, 6) != 0)
        return;
    double v[10];
    Calc_Stab_Section_Values(head->sectionType, Stab_Dimensions(data), v);
    // The same switches and flag bits as in Check_Stab_Zul, so that the heading names the ratings
    // carried out at the points; torsion additionally needs the caller's consent.
    const bool normal = Stab_Switch(data, 2) != 0 && !(flags & 1);
    const bool shear = Stab_Switch(data, 3) != 0 && !(flags & 2) && v[6] > 0;
    const bool torsion = Stab_Switch(data, 3) != 0 && !(flags & 4) && torsionAllowed && v[1] > 0;
    const bool omegaOn = !old && Stab_Switch(data, 4) != 0 && !(flags & 8);
    const double omega = std::max<double>(Stab_Item(data, 1), 1.0);
    const double k = check->k;
    ZulSpannungen z;
    Get_Zul_Spannungen(head->gradeIndex, head->moistureClass, &z);
    const char *P = Stab_Description_Prefix();
    Stab_Desc(" %sBemessung f\201r ", P);
    if (normal)
        Stab_Desc("Zug/Druck/Biegung%s", shear || torsion ? "/" : "");
    if (shear)
        Stab_Desc("Querkraft%s", torsion ? "/" : "");
    if (torsion)
        Stab_Desc("Torsion (m=%.0f)", z.m);
    Stab_Desc(":  %s\316\\M\316r = %.2f\n", "\300", k);
    if (omegaOn)
        Stab_Desc(" %sFaktor f\201r die Drucknormalkr\204fte nach dem %s-Verfahren:  %s = %.2f\n", P,
                  "\320", "\320", omega);
    Stab_Desc(" %sZul\204ssige Spannungen:  ", P);
    // Printed already multiplied by k, as the check uses them: 7 MN/m2 with k = 1.2 appears as
    // 8.4.
    if (normal)
        Stab_Desc("zul %s\316\\Z\316r = %.1f, zul %s\316\\D\316r = %.1f, zul %s\316\\B\316r = %.1f%s",
                  "\314", k * z.sigmaZ, "\314", k * z.sigmaD, "\314", k * z.sigmaB,
                  shear || torsion ? ", " : "");
    if (shear)
        Stab_Desc("zul %s\316\\Q\316r = %.1f%s", "\326", k * z.tauQ, torsion ? ", " : "");
    if (torsion)
        Stab_Desc("zul %s\316\\T\316r = %.1f", "\326", k * z.tauT);
    Stab_Desc(" MN/m\316/2\316r\n");
}

}  // namespace

void Print_Zul_Check_Description(int point, const StabCheck *check, int torsionAllowed, int flags)
{
    zulDescription(point, check, torsionAllowed, flags, false);
}

// Passes no flags, so only the switches of the set and torsionAllowed decide what is listed, and
// the omega line is left out.
void Print_Zul_Check_Description_Old(int point, const StabCheck *check, int torsionAllowed)
{
    zulDescription(point, check, torsionAllowed, 0, true);
}

// Edge stresses from the plain normal force, without omega or any allowable. Unlike Check_Stab_Zul
// it uses the moduli with their signs, so these alone decide which edge is in tension. The four
// values are cleared first and remain zero when 0 is returned; out itself must not be null.
int Calc_Stab_Edge_Stresses(double N, double Meta, double Mzeta, const StabNodeHead *head,
                            const StabCheckData *data, double out[4])
{
    std::fill(out, out + 4, 0.0);
    if (!head || !data || head->materialFamily != 1)
        return 0;
    double v[10];
    Calc_Stab_Section_Values(head->sectionType, Stab_Dimensions(data), v);
    const double sN = v[0] != 0 ? 10.0 * N / v[0] : 0.0;
    auto term = [](double M, double W) { return W != 0 ? 1000.0 * M / W : 0.0; };
    // The first two values share the modulus v[2], the last two v[3], while v[4] and v[5]
    // alternate. A zero modulus contributes nothing.
    out[0] = sN + term(Meta, v[2]) + term(Mzeta, v[4]);
    out[1] = sN + term(Meta, v[2]) + term(Mzeta, v[5]);
    out[2] = sN + term(Meta, v[3]) + term(Mzeta, v[4]);
    out[3] = sN + term(Meta, v[3]) + term(Mzeta, v[5]);
    return 1;
}
