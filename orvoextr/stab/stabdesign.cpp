// Timber member check against design strengths k_mod f_k / gamma_M with buckling, lateral-torsional
// buckling, shear and torsion, and the fire check (reduced properties or reduced cross section).
#include "orvoextr/stab/stabholz.h"

#include "orvoextr/querschnitt/holzmat.h"
#include "orvoextr/stab/stabintern.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// 1/x, or 1e6 for a zero denominator (large utilisations instead of a division by zero).
double inv(double x) { return x != 0 ? 1.0 / x : 1e6; }
// Squares the size and keeps the sign, so -0.5 becomes -0.25. A plain square would turn a
// compressive share into a tensile one in the signed sums of the check.
double signedSquare(double x) { return x * std::fabs(x); }

// Length of the section outline exposed to fire. With b = 10 and d = 20, exposure 0 gives 60, 1 or
// 3 gives 50, and 2 or 4 gives 40. Exposure 1000 adds up single sides from the bit mask: 1 and 4
// are b sides, 2 and 8 are d sides, so mask 7 gives 40. An unknown exposure counts as unheated.
double heatedPerimeter(int exposure, int sides, double d, double b)
{
    switch (exposure) {
    case 0: return 2 * (b + d);
    case 1:
    case 3: return b + 2 * d;
    case 2:
    case 4: return 2 * b + d;
    case 1000:
        return ((sides & 1) ? b : 0) + ((sides & 2) ? d : 0) + ((sides & 4) ? b : 0) +
               ((sides & 8) ? d : 0);
    default: return 0;
    }
}

// Common part of both fire standards, which differ in the divisors and the class factor. Method 1
// lowers the strengths by the ratio of heated perimeter to area; any other method applies kfi
// alone. Returns 0 on success and 2 otherwise; the three outputs are written in both cases.
int fireStrengths(double kfi, double divM, double divC, double divT, int method, int exposure,
                  int sides, double d, double b, double fm, double fc, double ft, double *fmFi,
                  double *fcFi, double *ftFi)
{
    double km = 1, kc = 1, kt = 1;
    bool ok = b > 0 && d > 0;
    // Testing ok first keeps a zero width or depth out of the division below.
    if (ok && method == 1) {
        // With lengths in cm the ratio is in 1/cm, and the factor 100 below makes it 1/m. For 10 x
        // 20 cm heated on four sides it is 60 / 200 = 0.3, so with the divisors 200, 125 and 330
        // the factors are 0.85 for bending, 0.76 for compression and 0.909 for tension.
        const double r = std::min(heatedPerimeter(exposure, sides, d, b) / (b * d), 9999.0);
        km = 1 - 100 * r / divM;
        kc = 1 - 100 * r / divC;
        kt = 1 - 100 * r / divT;
    }
    const double m = kfi * fm * km, c = kfi * fc * kc, t = kfi * ft * kt;
    // A slender section can drive a factor below zero: 2 x 2 cm heated all round has the ratio 2,
    // and 1 - 200 / 125 = -0.6. Such a result, or an input strength of zero, counts as failure,
    // and the outputs become a ten-thousandth of the input strengths.
    ok = ok && m > 0 && c > 0 && t > 0;
    *fmFi = ok ? m : 0.0001 * fm;
    *fcFi = ok ? c : 0.0001 * fc;
    *ftFi = ok ? t : 0.0001 * ft;
    return ok ? 0 : 2;
}

}  // namespace

// Fire strengths with the divisors 200, 125 and 330 for bending, compression and tension. The
// strengths passed in are characteristic ones; kfi raises them before the reduction by heating.
int Calc_Fire_Strengths_EN(int method, int kfiClass, int exposure, int sides, double d, double b,
                           double fm, double fc, double ft, double *fmFi, double *fcFi, double *ftFi)
{
    // Indexed by the result of Get_Kfi_Class. A class outside 0 to 4 gets the factor 1.0.
    static const double kfi[5] = {1.25, 1.25, 1.15, 1.0, 1.1};
    const double k = kfiClass >= 0 && kfiClass <= 4 ? kfi[kfiClass] : 1.0;
    return fireStrengths(k, 200, 125, 330, method, exposure, sides, d, b, fm, fc, ft, fmFi, fcFi,
                         ftFi);
}

// Same course as Calc_Fire_Strengths_EN with the divisors 225, 125 and 333. Class 4 gets 1.0 here,
// but 1.1 there.
int Calc_Fire_Strengths_ENV(int method, int kfiClass, int exposure, int sides, double d, double b,
                            double fm, double fc, double ft, double *fmFi, double *fcFi, double *ftFi)
{
    // The negative test has to come first, because the next one would give an invalid class the
    // factor 1.25.
    const double k = kfiClass < 0 ? 1.0 : kfiClass <= 1 ? 1.25 : kfiClass == 2 ? 1.15 : 1.0;
    return fireStrengths(k, 225, 125, 333, method, exposure, sides, d, b, fm, fc, ft, fmFi, fcFi,
                         ftFi);
}

// Reduces the material family to the class index that both fire strength functions expect.
// Families not listed fall into class 3, which means factor 1.0 in both.
int Get_Kfi_Class(int code)
{
    switch (Get_Material_Family(code)) {
    case 0: case 4: return 0;
    case 1: case 5: return 1;
    case 2: case 6: case 7: return 2;
    case 8: case 9: return 4;
    default: return 3;
    }
}

// Carries out the whole check in sequence: geometry, section values, stresses, strengths, then the
// utilisations. Forces are in kN and kNm, section sizes in cm, stresses in MN/m2. The return value
// does not say whether the member passes; that is read from u. It is 0 without an output, and 1
// with an untouched default result when the input or the forces are missing.
int Check_Stab_Design(const double F[6], const StabDesignInput *in, const StabFireValues *fire,
                      int sectionType, const float *dims, StabDesignResult *out)
{
    if (!out)
        return 0;
    *out = StabDesignResult();
    if (!in || !F)
        return 1;
    // These bits are set by Check_Stab_Node and differ from the STAB_ flags that function
    // receives, so the two sets must not be mixed.
    const bool en = (in->flags & 0x4000000) != 0;
    const bool inFire = (in->flags & 0x800) != 0;
    const bool bucklingEta = (in->flags & 1) != 0, bucklingZeta = (in->flags & 2) != 0;
    const bool ltb = (in->flags & 4) != 0, centre = (in->flags & 0x400) != 0;
    const double N = F[0], Veta = F[1], Vzeta = F[2], T = F[3], Meta = F[4], Mzeta = F[5];

    // Geometry.
    float d[12] = {0};
    // Twelve floats are copied, so the caller's array must have at least that length. Without
    // dimensions the section stays zero and inv() yields very large stresses.
    if (dims)
        std::copy(dims, dims + 12, d);
    int type = sectionType;
    double eEta = 0, eZeta = 0;
    int sides = 0;
    double kcEta = in->kcEta, kcZeta = in->kcZeta, kcritEta = in->kcritEta, kcritZeta = in->kcritZeta;
    // A fire record replaces the dimensions, the eccentricities and all four stability factors.
    // Notch and charring are not applied again, since the record describes the remaining section.
    if (fire) {
        std::fill(d, d + 12, 0.0f);
        for (int i = 0; i < 6; ++i)
            d[i] = static_cast<float>(fire->dims[i]);
        type = fire->sectionType;
        eEta = fire->eEta;
        eZeta = fire->eZeta;
        sides = fire->sides;
        kcEta = fire->kcEta;
        kcZeta = fire->kcZeta;
        kcritEta = fire->kcritEta;
        kcritZeta = fire->kcritZeta;
    } else {
        double db, dd;
        // Outside fire the exposure is -1 and the charring 0, which leaves the notch as the one
        // input that can change the section. The changes db and dd are added, and they are read
        // only if the call reports success.
        if (Calc_Notch_Fire_Reduction(type, in->notchPosition, in->notchDepth,
                                      inFire ? in->exposure : -1, in->fireMethod,
                                      inFire ? in->charring : 0, in->charTop, in->charLeft,
                                      in->charBottom, in->charRight, &db, &dd, &eEta, &eZeta,
                                      &sides)) {
            d[0] = static_cast<float>(d[0] + db);
            d[1] = static_cast<float>(d[1] + dd);
        }
    }
    // Converts the eccentricities from cm to m, so that kN times eccentricity gives kNm like the
    // moments.
    eEta *= 0.01;
    eZeta *= 0.01;

    // Section values; both shear areas two thirds of A.
    double v[10];
    Calc_Stab_Section_Values(type, d, v);
    v[6] = v[7] = 2.0 * v[0] / 3.0;
    // Replaces single section values, with bit i standing for v[i]. This has to follow the shear
    // areas above, or the bits 6 and 7 would have no effect.
    if (in->replacement)
        for (int i = 0; i < 10 && i < in->replacementCount; ++i)
            if (in->replacementMask & (1 << i))
                v[i] = in->replacement[i];
    // The k_cr factors below therefore act on replaced shear areas as well. Values that are not
    // positive are ignored.
    double aqZeta = v[6], aqEta = v[7];
    if (en) {
        // Effective shear width k_cr b: the shear area times k_cr.
        if (in->kcrZeta > 0)
            aqZeta *= in->kcrZeta;
        if (in->kcrEta > 0)
            aqEta *= in->kcrEta;
    }

    // Stresses.
    StabDesignResult &r = *out;
    // The normal force at its offset adds bending: N = -100 kN with eZeta = 0.02 m changes Meta by
    // -2 kNm. The two axes take the offset with opposite signs.
    const double MetaE = Meta + N * eZeta, MzetaE = Mzeta - N * eEta;
    // The factor 10 turns kN/cm2 into MN/m2, so 100 kN on 200 cm2 gives 5. For kNm and cm3 the
    // factor is 1000.
    r.sigmaN = 10.0 * N * inv(v[0]);
    // Top and bottom use the same formula, so any difference in sign between them has to come from
    // the section values v[3] and v[2].
    r.sigmaEtaTop = 1000.0 * MetaE * inv(v[3]);
    r.sigmaEtaBottom = 1000.0 * MetaE * inv(v[2]);
    r.sigmaZetaLeft = -1000.0 * MzetaE * inv(v[4]) + 0.0;  // no negative zero
    r.sigmaZetaRight = -1000.0 * MzetaE * inv(v[5]) + 0.0;
    r.tauTor = 1000.0 * std::fabs(T) * inv(std::fabs(v[1]));
    // The shear stresses of both directions act at right angles and are combined as a resultant:
    // 0.3 and 0.4 give 0.5.
    r.tau = std::hypot(10.0 * Veta * inv(aqEta), 10.0 * Vzeta * inv(aqZeta));
    // The corner sums serve the reported extreme stresses. The utilisations are formed separately
    // below, because each share there is divided by its own strength.
    const double corners[4] = {r.sigmaN + r.sigmaEtaTop + r.sigmaZetaLeft,
                               r.sigmaN + r.sigmaEtaTop + r.sigmaZetaRight,
                               r.sigmaN + r.sigmaEtaBottom + r.sigmaZetaLeft,
                               r.sigmaN + r.sigmaEtaBottom + r.sigmaZetaRight};
    r.sigmaMin = *std::min_element(corners, corners + 4);
    r.sigmaMax = *std::max_element(corners, corners + 4);

    // Design strengths.
    const double f = in->kmod / in->gammaM;
    r.fmEta = f * in->fmEta;
    r.fmZeta = f * in->fmZeta;
    r.ft0 = f * in->ft0;
    r.fc0 = f * in->fc0;
    r.fv = f * in->fv;
    // Torsion starts with the plain shear strength; the shape factor is applied further down for
    // DIN EN 1995 without a fire record.
    r.ftor = r.fv;
    // Strengths from a record are final and replace those scaled with k_mod / gamma_M.
    // Check_Stab_Node sets the fire bit whenever it passes a record, so that this branch is taken.
    if (inFire && fire) {
        r.fmEta = fire->fmEta;
        r.fmZeta = fire->fmZeta;
        r.fc0 = fire->fc0;
        r.ft0 = fire->ft0;
        r.fv = r.ftor = fire->fv;
    } else if (inFire) {
        double fm, fc, ft;
        const int failed =
            en ? Calc_Fire_Strengths_EN(in->fireMethod, in->kfiClass, in->exposure, sides, d[1],
                                        d[0], in->fmZeta, in->fc0, in->ft0, &fm, &fc, &ft)
               : Calc_Fire_Strengths_ENV(in->fireMethod, in->kfiClass, in->exposure, sides, d[1],
                                         d[0], in->fmZeta, in->fc0, in->ft0, &fm, &fc, &ft);
        if (!failed) {
            r.fmEta = r.fmZeta = fm;
            r.fc0 = fc;
            r.ft0 = ft;
        }
    }
    // The record's strengths are taken as they are, so the k_h and shape factors are left out when
    // there is one.
    if (en && !fire) {
        r.fmEta *= in->khEta;
        r.fmZeta *= in->khZeta;
        r.ft0 *= in->khT;
        r.ftor = in->kShape * r.fv;
    }

    // Normal stresses with bending: pass 0 (DIN EN 1995) and pass 1 (lateral-torsional buckling).
    bool first = true;
    double uNormal = 0;
    const double k = in->kRed;
    // DIN runs pass 1 alone. DIN EN 1995 runs pass 0 and adds pass 1 when lateral-torsional
    // buckling is active; the larger utilisation of the two stays.
    for (int pass = en ? 0 : 1; pass <= 1; ++pass) {
        if (en && pass == 1 && !ltb)
            break;
        double aEta, aZeta, bEta, bZeta;
        unsigned kind;
        // N = 0 belongs to this branch, so pure bending is reported as bending with tension. No
        // buckling factor enters here.
        if (N >= 0) {
            aEta = aZeta = bEta = bZeta = inv(r.ft0);
            // With the centre option the corner terms relate the normal stress to the bending
            // strength. bEta and bZeta keep the tension strength for the two separate centre
            // terms.
            if (centre) {
                aEta = inv(r.fmEta);
                aZeta = inv(r.fmZeta);
            }
            kind = 0x20;
        } else {
            const double fcE = centre ? r.fmEta : r.fc0, fcZ = centre ? r.fmEta : r.fc0;
            // The buckling factor lowers the compressive strength: k_c = 0.5 and fc0 = 15 leave
            // 7.5, so a stress of -3 gives the share -0.4.
            aEta = bEta = inv(kcEta * fcE);
            aZeta = bZeta = inv(kcZeta * fcZ);
            kind = 0x10;
        }
        double AEta = aEta * r.sigmaN, AZeta = aZeta * r.sigmaN;
        // Without any stability effect the compressive share enters squared, so -0.4 becomes
        // -0.16. One active buckling axis or lateral-torsional buckling is enough to keep it
        // linear.
        if (N < 0 && !bucklingEta && !bucklingZeta && !ltb && !centre) {
            AEta = signedSquare(AEta);
            AZeta = signedSquare(AZeta);
        }
        // Pass 0 checks the cross section, pass 1 the stability with k_crit.
        const double kcE = pass == 1 ? kcritEta : 1.0, kcZ = pass == 1 ? kcritZeta : 1.0;
        const double cEta = inv(kcE * r.fmEta), cZeta = inv(kcZ * r.fmZeta);
        // For DIN EN 1995 the bit is set in pass 1 only, so the stored code also tells which pass
        // governed.
        if ((!en && ltb) || (en && pass == 1))
            kind |= 0x4000;
        // Shares of the secondary bending axis, reduced by k. In the terms below each one is
        // paired with the full share of the other axis.
        double t1 = k * cZeta * r.sigmaZetaLeft, t2 = k * cEta * r.sigmaEtaTop,
               t3 = k * cZeta * r.sigmaZetaRight, t4 = k * cEta * r.sigmaEtaBottom;
        // When both axes bend, the reduced shares enter the stability pass squared, for example
        // 0.4 as 0.16. Stresses below a thousandth of the bending strength count as no bending, so
        // a tiny remainder in one moment does not change the formula.
        if (en && pass == 1) {
            const bool etaBends = std::max(std::fabs(r.sigmaEtaTop), std::fabs(r.sigmaEtaBottom)) >=
                                  0.001 * r.fmEta;
            const bool zetaBends = std::max(std::fabs(r.sigmaZetaLeft),
                                            std::fabs(r.sigmaZetaRight)) >= 0.001 * r.fmZeta;
            if (etaBends && zetaBends) {
                t1 = signedSquare(t1);
                t2 = signedSquare(t2);
                t3 = signedSquare(t3);
                t4 = signedSquare(t4);
            }
        }
        const unsigned axisEta = 1 | (bucklingEta ? 0x2000 : 0);
        const unsigned axisZeta = 2 | (bucklingZeta ? 0x2000 : 0);
        // Two terms per corner: first full eta bending with reduced zeta bending, then the
        // reverse. The bits name the corner: 0x100 top, 0x200 bottom, 0x400 left, 0x800 right. The
        // signed shares are added before the absolute value is taken, so opposite stresses relieve
        // each other: 0.5 + 0.2 - 0.21 gives 0.49. The last two terms are the normal force alone.
        struct {
            double value;
            unsigned bits;
        } terms[10] = {
            {std::fabs(cEta * r.sigmaEtaTop + AEta + t1), axisEta | 0x500},
            {std::fabs(cZeta * r.sigmaZetaLeft + t2 + AZeta), axisZeta | 0x500},
            {std::fabs(cEta * r.sigmaEtaTop + AEta + t3), axisEta | 0x900},
            {std::fabs(t2 + AZeta + cZeta * r.sigmaZetaRight), axisZeta | 0x900},
            {std::fabs(t1 + AEta + cEta * r.sigmaEtaBottom), axisEta | 0x600},
            {std::fabs(cZeta * r.sigmaZetaLeft + AZeta + t4), axisZeta | 0x600},
            {std::fabs(AEta + cEta * r.sigmaEtaBottom + t3), axisEta | 0xa00},
            {std::fabs(AZeta + t4 + cZeta * r.sigmaZetaRight), axisZeta | 0xa00},
            {std::fabs(bEta * r.sigmaN), 0x1001},
            {std::fabs(bZeta * r.sigmaN), 0x1002},
        };
        // The two centre terms take part only with the centre option. Because of the strict
        // comparison the earlier of two equal terms keeps its code.
        for (int i = 0; i < (centre ? 10 : 8); ++i) {
            if (first || terms[i].value > uNormal) {
                first = false;
                uNormal = terms[i].value;
                r.code = kind | terms[i].bits;
            }
        }
    }
    // The sign of N is the same in both passes, so the compression bit of the governing term
    // decides where the utilisation goes.
    if (r.code & 0x10)
        r.uCompression = uNormal;
    else
        r.uTension = uNormal;

    // A shear strength of zero means no shear check. Bit 0x40 then stays off, and Check_Stab_Node
    // prints no shear lines.
    if (r.fv != 0) {
        r.code |= 0x40;
        // Without a torsion strength both stresses are combined first and then related to the
        // shear strength, which avoids dividing by zero.
        if (r.ftor == 0) {
            r.uShear = (r.tauTor + std::sqrt(r.tauTor * r.tauTor + 4 * r.tau * r.tau)) / 2 / r.fv;
        } else {
            // Solves a / U + (b / U)^2 = 1 for U. With a = 0.3 and b = 0.4 the root is 0.854 and U
            // = 0.577; check: 0.52 + 0.48 = 1. Without torsion U is simply b.
            const double a = r.tauTor / r.ftor, b = r.tau / r.fv;
            r.uShear = (a + std::sqrt(a * a + 4 * b * b)) / 2;
        }
    }
    r.u = std::max(uNormal, r.uShear);
    return 1;
}

// Runs the check without a fire record. The fire bit in the input still counts, in which case the
// strengths come from exposure and charring.
int Check_Stab_Design_Cold(const double F[6], const StabDesignInput *in, int sectionType,
                           const float *dims, StabDesignResult *out)
{
    return Check_Stab_Design(F, in, nullptr, sectionType, dims, out);
}

// Works out the remaining rectangle and its fire strengths in advance, in the form
// Check_Stab_Design accepts as its fire argument. Returns 1 when a record was written. If apply is
// not 1, a pointer is missing or the strengths cannot be formed, it returns 0 and leaves out
// untouched.
int Build_Fire_Record(const StabDesignInput *in, int apply, const float *dims, StabFireValues *out)
{
    if (apply != 1 || !in || !dims || !out)
        return 0;
    StabFireValues f;
    double db, dd;
    Calc_Notch_Fire_Reduction(1, in->notchPosition, in->notchDepth, in->exposure, in->fireMethod,
                              in->charring, in->charTop, in->charLeft, in->charBottom,
                              in->charRight, &db, &dd, &f.eEta, &f.eZeta, &f.sides);
    // The changes are added to the original size, as in Check_Stab_Design. The eccentricities stay
    // in cm, because that function converts them.
    const double b = dims[0] + db, d = dims[1] + dd;
    double fm, fc, ft;
    const int failed =
        (in->flags & 0x4000000)
            ? Calc_Fire_Strengths_EN(in->fireMethod, in->kfiClass, in->exposure, f.sides, d, b,
                                     in->fmZeta, in->fc0, in->ft0, &fm, &fc, &ft)
            : Calc_Fire_Strengths_ENV(in->fireMethod, in->kfiClass, in->exposure, f.sides, d, b,
                                      in->fmZeta, in->fc0, in->ft0, &fm, &fc, &ft);
    if (failed)
        return 0;
    f.fmEta = f.fmZeta = fm;
    f.fc0 = fc;
    f.ft0 = ft;
    // The stability factors are copied unchanged, so the caller has to put those meant for the
    // fire case into the input beforehand.
    f.kcEta = in->kcEta;
    f.kcZeta = in->kcZeta;
    f.kcritEta = in->kcritEta;
    f.kcritZeta = in->kcritZeta;
    f.sectionType = 1;
    f.dims[0] = b;
    f.dims[1] = d;
    *out = f;
    return 1;
}

namespace {

// Items of the DIN 1052:2008 set and of the DIN EN 1995 set.
struct SetItems {
    // These are item numbers, not values. Except for charring, which is read as a number, they are
    // read as switches.
    int uls, fire, buckEta, buckZeta, ltb, code, exposure, charring;
    // Both arrays hold the numbers for k_c eta, k_c zeta, k_crit eta and k_crit zeta, in that
    // order.
    int kc[4], kcFire[4];
};
const SetItems dinItems = {8, 11, 12, 13, 14, 16, 17, 39, {25, 26, 27, 28}, {40, 41, 42, 43}};
const SetItems enItems = {44, 46, 47, 48, 49, 52, 53, 80, {66, 67, 68, 69}, {81, 82, 83, 84}};

// Treats zero and negative items as not entered and returns the fallback instead.
double positiveItem(const StabCheckData *data, int item, double fallback)
{
    const double v = Stab_Item(data, item);
    return v > 0 ? v : fallback;
}

}  // namespace

// Turns the stored node data into a StabDesignInput, runs Check_Stab_Design and prints the result.
// Returns 0 when the records are missing or the check is switched off, otherwise 0x100001. out may
// be null; if given, it is cleared first, so it holds zeros after an early return.
int Check_Stab_Node(const StabNodeHead *head, const StabCheckData *data, double N, double Veta,
                    double Vzeta, double T, double Meta, double Mzeta, double gammaM, double kmod,
                    double out[8], int biaxial, int flags, int precomputed)
{
    if (out)
        std::fill(out, out + 8, 0.0);
    if (!head || !data)
        return 0;
    const bool en = (flags & STAB_EN_SET) != 0;
    const bool fire = (flags & STAB_FIRE) != 0;
    const SetItems &it = en ? enItems : dinItems;
    if (!Stab_Switch(data, it.uls) || (fire && !Stab_Switch(data, it.fire)))
        return 0;

    // The initial values of this structure matter: several of them serve as fallbacks for empty
    // items below or stay in force for inactive options.
    StabDesignInput in;
    const bool bEta = Stab_Switch(data, it.buckEta) && !(flags & STAB_NO_BUCKLING_ETA);
    const bool bZeta = Stab_Switch(data, it.buckZeta) && !(flags & STAB_NO_BUCKLING_ZETA);
    const bool ltb = Stab_Switch(data, it.ltb) && !(flags & STAB_LTB);
    in.flags = (biaxial ? 0 : 0x2000000) | (bEta ? 1 : 0) | (bZeta ? 2 : 0) | (ltb ? 4 : 0) |
               ((flags & STAB_CENTRE) ? 0x400 : 0) | (en ? 0x4000000 : 0);
    const int exposure = Stab_Switch(data, it.exposure);
    const double charring = Stab_Item(data, it.charring);
    // Charring is taken over for the exposures 0 to 4 with a positive depth. The bit 0x800 set
    // here also selects the fire stability factors further down, so this block must come before
    // them.
    if (fire && exposure >= 0 && exposure <= 4 && charring > 0) {
        in.exposure = exposure;
        in.charring = charring;
        in.fireMethod = (flags & STAB_FIRE_REDUCED_SECTION) ? 2 : 1;
        in.flags |= 0x800;
    }
    const int notch = Stab_Switch(data, 7);
    if (notch >= 1 && notch <= 4 && Stab_Item(data, 24) > 0) {
        in.notchPosition = notch;
        in.notchDepth = Stab_Item(data, 24);
    }
    in.kfiClass = Get_Kfi_Class(Stab_Switch(data, it.code));
    // A factor that is not positive becomes 1, which also keeps gamma_M from being a zero divisor.
    in.gammaM = gammaM > 0 ? gammaM : 1.0;
    in.kmod = kmod > 0 ? kmod : 1.0;
    const int s = en ? 54 : 18;  // k_m or k_red, then the five characteristic strengths
    in.kRed = positiveItem(data, s, in.kRed);
    in.fmEta = positiveItem(data, s + 1, in.fmEta);
    in.fmZeta = positiveItem(data, s + 2, in.fmZeta);
    in.ft0 = positiveItem(data, s + 3, in.ft0);
    in.fc0 = positiveItem(data, s + 4, in.fc0);
    in.fv = positiveItem(data, s + 5, in.fv);
    const int *kItems = (in.flags & 0x800) ? it.kcFire : it.kc;
    // An inactive axis keeps the initial factor of the input structure, even if the node holds a
    // value for it.
    if (bEta)
        in.kcEta = positiveItem(data, kItems[0], 1.0);
    if (bZeta)
        in.kcZeta = positiveItem(data, kItems[1], 1.0);
    if (ltb) {
        in.kcritEta = positiveItem(data, kItems[2], 1.0);
        in.kcritZeta = positiveItem(data, kItems[3], 1.0);
    }
    if (en) {
        // Positive values replace the factors 1 (an empty item must not zero a strength).
        in.khEta = positiveItem(data, 60, 1.0);
        in.khZeta = positiveItem(data, 61, 1.0);
        in.khT = positiveItem(data, 62, 1.0);
        in.kcrEta = positiveItem(data, 63, 1.0);
        in.kcrZeta = positiveItem(data, 64, 1.0);
        in.kShape = positiveItem(data, 65, 1.0);
    }

    StabFireValues fv;
    bool useFireValues = false;
    // Stored fire values are used for DIN EN 1995 with section type 1 or 4, the two types that
    // Print_Fire_Section_Data can describe.
    if (en && fire && precomputed >= 1 && (head->sectionType == 1 || head->sectionType == 4)) {
        useFireValues = true;
        const int base = (flags & STAB_FIRE_REDUCED_SECTION) ? 98 : 86;
        const int kBase = (flags & STAB_FIRE_REDUCED_SECTION) ? 94 : 81;
        fv.sectionType = head->sectionType;
        // The first stored size is d. A rectangle needs b in dims[0], a circle its diameter, hence
        // the exchange for type 1.
        const double dd = Stab_Item(data, base), bb = Stab_Item(data, base + 1);
        fv.dims[0] = head->sectionType == 1 ? bb : dd;
        fv.dims[1] = head->sectionType == 1 ? dd : bb;
        fv.eEta = Stab_Item(data, base + 2);
        fv.eZeta = Stab_Item(data, base + 3);
        fv.fmEta = Stab_Item(data, base + 4);
        fv.fmZeta = Stab_Item(data, base + 5);
        fv.ft0 = Stab_Item(data, base + 6);
        fv.fc0 = Stab_Item(data, base + 7);
        if (bEta) fv.kcEta = positiveItem(data, kBase, 1.0);
        if (bZeta) fv.kcZeta = positiveItem(data, kBase + 1, 1.0);
        if (ltb) {
            fv.kcritEta = positiveItem(data, kBase + 2, 1.0);
            fv.kcritZeta = positiveItem(data, kBase + 3, 1.0);
        }
        // Needed even if the block above did not set it, since Check_Stab_Design uses the record's
        // strengths only together with this bit.
        in.flags |= 0x800;
    }

    const StabAxisNames &ax = Get_Stab_Axis_Names();
    const char *R = Stab_Result_Prefix();
    // The short form prints Vzeta and Meta alone, but the check below receives all six internal
    // forces in either case.
    if (biaxial) {
        Stab_Point("%sSchnittkr\204fte in kN:  N = %.2f,  V\316\\%s\316r = %.2f,  V\316\\%s\316r = %.2f\n",
                   R, N, ax.eta, Veta, ax.zeta, Vzeta);
        Stab_Point("%sMomente in kNm:  T = %.2f,  M\316\\%s\316r = %.2f,  M\316\\%s\316r = %.2f\n", R,
                   T, ax.eta, Meta, ax.zeta, Mzeta);
    } else {
        Stab_Point("%sSchnittgr\224\341en:  N = %.2f kN,  V = %.2f kN,  M = %.2f kNm\n", R, N, Vzeta,
                   Meta);
    }
    if (!fire)
        Stab_Point("%sMaterialsicherheits-, Modifikationsbeiwert:  %s\316\\M\316r = %.2f,  k\316\\mod\316r = %.2f\n",
                   R, "\300", in.gammaM, in.kmod);

    const double F[6] = {N, Veta, Vzeta, T, Meta, Mzeta};
    StabDesignResult r;
    const int ok = Check_Stab_Design(F, &in, useFireValues ? &fv : nullptr, head->sectionType,
                                     Stab_Dimensions(data), &r);
    if (ok) {
        if (out) {
            // The order of these eight values is fixed for the caller: largest and smallest normal
            // stress, shear, torsion, then the utilisations for compression, tension, shear and
            // the maximum.
            const double o[8] = {r.sigmaMax, r.sigmaMin, r.tau, r.tauTor,
                                 r.uCompression, r.uTension, r.uShear, r.u};
            std::copy(o, o + 8, out);
        }
        const char *S = "\314", *LE = "\363";
        Stab_Point("%sFestigkeitskennwerte (Biegung) in MN/m\316/2\316r:  %s\n", R,
                   Stab_Strength_Text("d", r.fmEta, r.fmZeta, r.ft0, r.fc0).c_str());
        Stab_Point("%sNormalspannungen in MN/m\316/2\316r:  %s\316\\0,d\316r = %.2f", R, S, r.sigmaN);
        // Which edge has the smaller stress depends on the sign of the moment, so the pair is
        // sorted before it is printed as a range.
        Stab_Point(",  %.2f %s %s\316\\m,%s,d\316r %s %.2f",
                   std::min(r.sigmaEtaTop, r.sigmaEtaBottom), LE, S, ax.eta, LE,
                   std::max(r.sigmaEtaTop, r.sigmaEtaBottom));
        Stab_Point(",  %.2f %s %s\316\\m,%s,d\316r %s %.2f\n",
                   std::min(r.sigmaZetaLeft, r.sigmaZetaRight), LE, S, ax.zeta, LE,
                   std::max(r.sigmaZetaLeft, r.sigmaZetaRight));
        Stab_Point("%sExtr. Normalspannungen in MN/m\316/2\316r:  %.2f %s %s\316\\d\316r %s %.2f\n", R,
                   r.sigmaMin, LE, S, LE, r.sigmaMax);
        // The code of the governing term decides the wording, so the printed location belongs to
        // the printed utilisation.
        if (r.code & 0x30) {
            const bool compression = (r.code & 0x10) != 0;
            Stab_Point(compression ? "%sBiegung und Druck (" : "%sBiegung und Zug (", R);
            const char *sep = "";
            if (r.code & 1) { Stab_Point("um %s-Achse", ax.eta); sep = ", "; }
            if (r.code & 2) { Stab_Point("%sum %s-Achse", sep, ax.zeta); }
            // The array order is the order in the text. The code 0x2511 gives bending and
            // compression about the eta axis with ", Knicken, oben, links".
            static const struct { unsigned bit; const char *text; } marks[] = {
                {0x2000, ", Knicken"}, {0x4000, ", Kippen"}, {0x100, ", oben"}, {0x200, ", unten"},
                {0x400, ", links"},    {0x800, ", rechts"},  {0x1000, ", Mitte"}};
            for (const auto &m : marks)
                if (r.code & m.bit)
                    Stab_Point("%s", m.text);
            Stab_Point("):  U\316\\%s\316r = %.3f\n", S,
                       compression ? r.uCompression : r.uTension);
        }
        if (r.code & 0x40) {
            const char *TAU = "\326";
            Stab_Point("%sFestigkeitskennwerte (Schub) in MN/m\316/2\316r:  ", R);
            // The strengths differ when the shape factor is not 1; equal values are printed as
            // one.
            if (r.fv == r.ftor)
                Stab_Point("f\316\\v,d\316r = f\316\\tor,d\316r = %.2f", r.fv);
            else
                Stab_Point("f\316\\v,d\316r = %.2f, f\316\\tor,d\316r = %.2f", r.fv, r.ftor);
            Stab_Point("\n");
            Stab_Point("%sMax. Schubspannungen in MN/m\316/2\316r:  %s\316\\d\316r = %.2f,  %s\316\\tor,d\316r = %.2f\n",
                       R, TAU, r.tau, TAU, r.tauTor);
            // This is the equation whose solution Check_Stab_Design stores as uShear, written out
            // with the utilisation as the unknown.
            Stab_Point("%sQuerkraft und Torsion:  (%s\316\\tor,d\316r/U\316\\%s\316r)/f\316\\tor,d\316r + ((%s\316\\d\316r/U\316\\%s\316r)/f\316\\v,d\316r)\316/2\316r = 1  %s  U\316\\%s\316r = %.3f\n",
                       R, TAU, TAU, TAU, TAU, "\210", TAU, r.uShear);
        }
    }
    Set_Stab_Axis_Names();
    // The high bit marks a check that was carried out and keeps the result apart from the 0 of the
    // early returns.
    return ok ? (0x100000 | ok) : 0;
}

// Entry with the forces first; it finds out from the node data whether stored fire values exist
// and passes that on.
int Check_Stab_Node_Entry(double N, double Veta, double Vzeta, double T, double Meta, double Mzeta,
                          const StabNodeHead *head, const StabCheckData *data, double gammaM,
                          double kmod, double out[8], int biaxial, int flags)
{
    // Same rounding as in Print_Stab_Check_Description, so 0.99999 counts as 1. Null data give 0
    // here and are then turned away by Check_Stab_Node.
    const int precomputed = data ? static_cast<int>(Stab_Item(data, 85) + 0.1) : 0;
    return Check_Stab_Node(head, data, N, Veta, Vzeta, T, Meta, Mzeta, gammaM, kmod, out, biaxial,
                           flags, precomputed);
}
