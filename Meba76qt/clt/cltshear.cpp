// Shear deformation and torsion of CLT layups: the shear correction factors, the shear stiffness
// of the layered section, the gamma-method bending stiffness, the twisting stiffness and the shear
// factor of the natural frequency.
//
// The shear correction factor of direction k is kappa = EI^2 / (GA J) with J the integral over
// the depth of S(z)^2 / G(z), S the first moment of the bending layers beyond z about their own
// centroid (that of the layers of direction k), each bending layer with its own modulus (the same moduli as EI, so that a homogeneous
// rectangle gives 5/6 whatever its E). S is quadratic inside a layer, so J is summed layer by
// layer in closed form: from the top face down to the centroid and from the bottom face up to
// it. A pass stops at the centroid; when the centroid lies on a layer boundary the pass stops
// there, and the layer beyond adds nothing to that side.
#include "Meba76qt/clt/cltsection.h"

#include <cmath>
#include <limits>

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kPi = 3.14159265359;

int layerCount(const KOLP_AUFBAU *a)
{
    if (a->anz_schichten < 0)
        return 0;
    return a->anz_schichten > KOLP_MAX_SCHICHTEN ? KOLP_MAX_SCHICHTEN : a->anz_schichten;
}

// Shear modulus [kN/m2] of a layer for direction k: its own for a bending layer, the rolling
// shear modulus for a cross layer.
double shearModulus(const KOLP_AUFBAU *a, const KOLP_SCHICHT &s, int k)
{
    if (s.richtung == k)
        return s.G;
    return a->G_R > 0.01 ? a->G_R : s.G / 10.0;
}

// Modulus [N/mm2] of a layer in the static moment of direction k: its own for a bending layer,
// 0 for a cross layer.
double staticMomentModulus(const KOLP_SCHICHT &s, int k)
{
    return s.richtung == k ? s.E / 1000.0 : 0.0;
}

// The integral J of the shear correction (E in N/mm2, z in mm, G in N/mm2).
double shearIntegralJ(const KOLP_AUFBAU *a, int k)
{
    const int n = layerCount(a);
    double J = 0.0;

    double S = 0.0;
    for (int i = 0; i < n; ++i) {
        const KOLP_SCHICHT &s = a->schicht[i];
        const double top = s.z + s.d / 2.0, bot = s.z - s.d / 2.0;
        if (top <= 0.0)  // the layer starts at the centroid
            break;
        const double E = staticMomentModulus(s, k);
        const double G = shearModulus(a, s, k) / 1000.0;
        if (bot < 0.0) {  // the layer holds the centroid: from its top face down to it
            J += std::fabs(layerShearIntegral(E, S, 0.0, top) / G / 1000.0);
            break;
        }
        const double I = i == 0 ? layerShearIntegral0(E, bot, top)
                                : layerShearIntegral(E, S, bot, top);
        J += std::fabs(I / G / 1000.0);
        S -= 1000.0 * E * std::fabs(bot * bot - top * top) / 2.0;
    }

    S = 0.0;
    for (int j = n - 1; j >= 0; --j) {
        const KOLP_SCHICHT &s = a->schicht[j];
        const double top = s.z + s.d / 2.0, bot = s.z - s.d / 2.0;
        if (bot >= 0.0)  // the layer ends at the centroid
            break;
        const double E = staticMomentModulus(s, k);
        const double G = shearModulus(a, s, k) / 1000.0;
        if (top > 0.0) {  // from its bottom face up to the centroid
            const double I = j == n - 1 ? layerShearIntegral0(E, 0.0, bot)
                                        : layerShearIntegral(E, S, 0.0, bot);
            J += std::fabs(I / G / 1000.0);
            break;
        }
        const double I = j == n - 1 ? layerShearIntegral0(E, top, bot)
                                    : layerShearIntegral(E, S, top, bot);
        J += std::fabs(I / G / 1000.0);
        S -= 1000.0 * E * std::fabs(bot * bot - top * top) / 2.0;
    }
    return J;
}

// EI of the bending layers [kN/m2 mm^3] and GA of all layers [kN/m2 mm] of direction k.
void stiffnessSums(const KOLP_AUFBAU *a, int k, double *EI, double *GA)
{
    *EI = 0.0;
    *GA = 0.0;
    for (int i = 0; i < layerCount(a); ++i) {
        const KOLP_SCHICHT &s = a->schicht[i];
        if (s.richtung == k)
            *EI += s.E * (s.d * s.d * s.d / 12.0 + s.d * s.z * s.z);
        *GA += shearModulus(a, s, k) * s.d;
    }
}

struct TorsionConstants {
    double p, c, q;
};

TorsionConstants torsionConstants(const KOLP_AUFBAU *a)
{
    const int m = layerCount(a) < 2 ? 0 : cltLayerGroupCount(a);
    if (m == 3)
        return {5.34, 0.89, 1.33};
    if (m == 5)
        return {4.02, 0.67, 1.26};
    return {3.3, 0.55, 1.23};
}

}  // namespace

// ---- Shear correction ------------------------------------------------------------------------

double layerShearIntegral(double E, double S, double b, double c)
{
    const double b3 = b * b * b, c2 = c * c;
    return (E * E * 1000000.0 / 60.0) *
               (3.0 * b3 * b * b - 10.0 * b3 * c2 + 15.0 * b * c2 * c2 - 8.0 * c2 * c2 * c) +
           (E * S * 1000.0 / 60.0) * (20.0 * b3 - 60.0 * b * c2 + 40.0 * c2 * c) +
           S * S * (b - c);
}

double layerShearIntegral0(double E, double b, double c)
{
    const double b3 = b * b * b, c2 = c * c;
    return (E * E * 1000000.0 / 60.0) *
           (3.0 * b3 * b * b - 10.0 * b3 * c2 + 15.0 * b * c2 * c2 - 8.0 * c2 * c2 * c);
}

double cltDerivedShearCorrection(const KOLP_AUFBAU *a, int k)
{
    return cltShearCorrectionFactor(a, k);
}

double cltShearCorrectionFactor(const KOLP_AUFBAU *a, int k)
{
    if (!a)
        return 0.0;
    // The bending layers of direction k turn about their own centroid.
    KOLP_AUFBAU about = *a;
    cltPositionsAboutDirection(&about, k);
    const double J = shearIntegralJ(&about, k);
    double EI, GA;
    stiffnessSums(&about, k, &EI, &GA);
    return EI * EI / (GA * J);
}

double cltShearCorrectionX(const KOLP_AUFBAU *a)
{
    return cltShearCorrectionFactor(a, KOLP_RICHTUNG_X);
}

double cltShearCorrectionY(const KOLP_AUFBAU *a)
{
    return cltShearCorrectionFactor(a, KOLP_RICHTUNG_Y);
}

// ---- Shear stiffness and gamma method --------------------------------------------------------

double cltShearStiffness(const KOLP_AUFBAU *a, int k)
{
    if (!a)
        return 0.0;
    const int n = layerCount(a);
    if (n == 0)
        return kNaN;
    double lever = (a->schicht[0].d + a->schicht[n - 1].d) / 2.0;
    double R = 0.0;
    for (int i = 0; i < n; ++i) {
        const KOLP_SCHICHT &s = a->schicht[i];
        const bool outer = i == 0 || i == n - 1;
        if (!outer)
            lever += s.d;
        const double t = (outer ? s.d / 2.0 : s.d) / 1000.0;
        R += t / shearModulus(a, s, k);
    }
    lever /= 1000.0;
    return lever * lever / R;
}

double cltGammaBendingStiffness(const KOLP_AUFBAU *a, int k, double l)
{
    if (!a || layerCount(a) <= 2)
        return 0.0;
    const int n = layerCount(a);
    double z[KOLP_MAX_SCHICHTEN];
    cltDirectionPositions(a, k, z);
    double I0 = 0.0, A = 0.0;
    for (int i = 0; i < n; ++i) {
        const KOLP_SCHICHT &s = a->schicht[i];
        if (s.richtung != k)
            continue;
        const double T = s.d / 1000.0, Z = z[i] / 1000.0;
        I0 += s.E * T * T * T / 12.0;
        A += s.E * T * Z * Z;
    }
    // R: shear flexibility of the layers between the outer bending layers' centres; e: their
    // distance.
    const int first = a->schicht[0].richtung == k ? 0 : 1;
    const int last = n - 1 - first;
    double R = 0.0;
    for (int i = first; i <= last; ++i) {
        const KOLP_SCHICHT &s = a->schicht[i];
        const double T = s.d / 1000.0;
        R += ((i == first || i == last) ? T / 2.0 : T) / shearModulus(a, s, k);
    }
    const double T0 = a->schicht[0].d / 1000.0, Tn = a->schicht[n - 1].d / 1000.0;
    double e;
    if (first == 0)
        e = a->d_gesamt / 1000.0 - T0 / 2.0 - Tn / 2.0;
    else
        e = a->d_gesamt / 1000.0 - T0 - a->schicht[1].d / 2000.0 - a->schicht[n - 2].d / 2000.0 -
            Tn;
    if (e < 0.00001)
        return I0;
    return I0 + A / (1.0 + 10.0 * kPi * kPi * A * R / (e * e * l * l));
}

// ---- Torsion ---------------------------------------------------------------------------------

double cltTorsionCoefficient(const KOLP_AUFBAU *a)
{
    return a ? torsionConstants(a).c : 0.0;
}

double cltTorsionExponent(const KOLP_AUFBAU *a)
{
    return a ? torsionConstants(a).q : 0.0;
}

double cltTorsionReduction(const KOLP_AUFBAU *a, double t, double boardWidth, double *c,
                           double *q)
{
    if (!a)
        return 0.0;
    const TorsionConstants tc = torsionConstants(a);
    if (c)
        *c = tc.c;
    if (q)
        *q = tc.q;
    return 1.0 / (1.0 + tc.p * std::pow(t / boardWidth, tc.q));
}

double cltTorsionalStiffness(const KOLP_AUFBAU *a, double boardWidth, double *c, double *q)
{
    if (!a)
        return 0.0;
    const int n = layerCount(a);
    double Gm = kNaN, tMax = 0.0;
    if (n > 0) {
        double sumT = 0.0, sumTG = 0.0;
        for (int i = 0; i < n; ++i) {
            const KOLP_SCHICHT &s = a->schicht[i];
            sumT += s.d;
            sumTG += s.d * s.G;
            if (s.d > tMax)
                tMax = s.d;
        }
        Gm = sumTG / sumT;
    }
    const TorsionConstants tc = torsionConstants(a);
    if (c)
        *c = tc.c;
    if (q)
        *q = tc.q;
    // d in mm and G_m in kN/m2 (G_m / 1000 in N/mm2): D in N mm per mm of width. A twisting
    // moment in kNm/m is 1000 N mm/mm, so mxy G_i / D (G_i in kN/m2) gives N/mm3, and times z
    // the layer shear stress in N/mm2.
    const double d = a->d_gesamt;
    return d * d * d / 12.0 * Gm / 1000.0 / (1.0 + tc.p * std::pow(tMax / boardWidth, tc.q));
}

double cltShearFrequencyFactor(const KOLP_AUFBAU *a, int k, double l)
{
    if (!a)
        return 0.0;
    KOLP_AUFBAU about = *a;
    cltPositionsAboutDirection(&about, k);
    double EI, GA;
    stiffnessSums(&about, k, &EI, &GA);
    const double kappa = k == 0 ? a->kappa_x : a->kappa_y;
    return std::sqrt(1.0 + kPi * kPi * EI / (l * l * kappa * GA));
}
