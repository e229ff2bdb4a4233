// Section values of a CLT layup: positions, static moments, sums, moduli, effective thicknesses,
// the preparation of a free layup, and the layer design strengths.
#include "Meba76qt/clt/cltsection.h"

#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/clt/cltcatalog.h"
#include "Meba76qt/HolzGueten/holzbeiwerte.h"
#include "Meba76qt/HolzGueten/holzfestigkeit.h"
#include "nad/nadec5.h"
#include "nad/nadset.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

int layerCount(const KOLP_AUFBAU *a)
{
    if (a->anz_schichten < 0)
        return 0;
    return a->anz_schichten > KOLP_MAX_SCHICHTEN ? KOLP_MAX_SCHICHTEN : a->anz_schichten;
}

double glueFactor(const KOLP_AUFBAU *a)
{
    return a->schmal_verleimt == 1 ? 1.0 : 0.25;
}

// Shear modulus of a cross layer [kN/m2].
double crossLayerModulus(const KOLP_AUFBAU *a, const KOLP_SCHICHT &s)
{
    return a->G_R > 0.01 ? a->G_R : s.G / 10.0;
}

double thicknessSum(const KOLP_AUFBAU *a)
{
    double sum = 0.0;
    for (int i = 0; i < layerCount(a); ++i)
        sum += a->schicht[i].d;
    return sum;
}

double youngsModulus(const KOLP_SCHICHT &s, int actionCode)
{
    double E = 0.0;
    materialValues(s.material, s.guete, actionCode, s.d, &E, nullptr, nullptr, nullptr);
    return E;
}

// Thickness-weighted mean over the layers of direction k of f_c,0,k or f_t,0,k [kN/m2]. A layer
// takes its stored value, which carries a product line's declared strength; a layer without one
// (not a positive finite number) takes the material table's value.
double meanStrength(const KOLP_AUFBAU *a, int k, int strengthOption, bool compression)
{
    if (!a)
        return 0.0;
    double sumT = 0.0, sumTf = 0.0;
    for (int i = 0; i < layerCount(a); ++i) {
        const KOLP_SCHICHT &s = a->schicht[i];
        if (s.richtung != k)
            continue;
        double f = compression ? s.f_c0 : s.f_t0;
        if (!(f > 0.0 && std::isfinite(f))) {
            f = 0.0;
            // Parallel to the grain, without size factor.
            materialValues2(s.material, s.guete, strengthOption, MAT_ACTION_FLATWISE, 1.0, 1.0,
                            nullptr, compression ? nullptr : &f, compression ? &f : nullptr,
                            nullptr, nullptr, nullptr);
        }
        sumT += s.d;
        sumTf += s.d * f;
    }
    return sumTf / sumT;  // 0/0 = NaN without a layer of direction k
}

// kmod of a layer. Furnierschichtholz is valued as softwood throughout, and so is its kmod: the
// material table has none of its own, which would leave the layer without design strengths.
void layerKmod(const KOLP_SCHICHT &s, int serviceClass, int loadDurationClass, double *kmod)
{
    if (!materialKmod(s.material, s.guete, serviceClass, loadDurationClass, kmod, nullptr) &&
        s.material == MAT_FURNIERSCHICHTHOLZ)
        materialKmod(MAT_NADELHOLZ, s.guete, serviceClass, loadDurationClass, kmod, nullptr);
}

// Sum of f(layer) over the layers whose direction is k, in layer order; 0 for a null layup.
template <class F>
double sumOverDirection(const KOLP_AUFBAU *a, int k, F f)
{
    if (!a)
        return 0.0;
    double sum = 0.0;
    for (int i = 0; i < layerCount(a); ++i)
        if (a->schicht[i].richtung == k)
            sum += f(a->schicht[i]);
    return sum;
}

// Second moment of a layer of thickness d whose centre lies z from the axis (Steiner).
double layerSecondMoment(double d, double z) { return d * d * d / 12.0 + d * z * z; }

// Two axes closer than this [mm] are one: the stored positions serve unchanged.
const double kSameAxis = 1e-6;

// Every layer's centre measured from the axis at the given depth below the top face [mm, +
// towards the top face]. Where that axis is no number, or is the one the stored positions z are
// measured from (the top layer's centre lies half its thickness below it), the stored positions
// are copied: a symmetric layup, whose centroids all lie at mid-depth, keeps its values
// to the last bit.
void positionsAbout(const KOLP_AUFBAU *a, double axis, double *z)
{
    const int n = layerCount(a);
    if (n == 0)
        return;
    const double stored = a->schicht[0].z + a->schicht[0].d / 2.0;
    if (std::isnan(axis) || std::fabs(axis - stored) <= kSameAxis) {
        for (int i = 0; i < n; ++i)
            z[i] = a->schicht[i].z;
        return;
    }
    // Walk down from the axis as cltCentroids does.
    double c = axis;
    for (int i = 0; i < n; ++i) {
        c -= a->schicht[i].d / 2.0;
        z[i] = c;
        c -= a->schicht[i].d / 2.0;
    }
}

// Depth of the stiffness centroid of the layers of direction k below the top face: sum E t c /
// sum E t with c the depth of the layer's centre [mm]; NaN without such a layer.
double centroidDepth(const KOLP_AUFBAU *a, int k)
{
    double depth = 0.0, w = 0.0, wc = 0.0;
    for (int i = 0; i < layerCount(a); ++i) {
        const KOLP_SCHICHT &s = a->schicht[i];
        if (s.richtung == k) {
            w += s.E * s.d;
            wc += s.E * s.d * (depth + s.d / 2.0);
        }
        depth += s.d;
    }
    return wc / w;  // 0/0 = NaN
}

// Sum of f(layer, z) over the layers of direction k, z the layer's position from the direction's
// own centroid; 0 for a null layup.
template <class F>
double sumAboutCentroid(const KOLP_AUFBAU *a, int k, F f)
{
    if (!a)
        return 0.0;
    double z[KOLP_MAX_SCHICHTEN];
    cltDirectionPositions(a, k, z);
    double sum = 0.0;
    for (int i = 0; i < layerCount(a); ++i)
        if (a->schicht[i].richtung == k)
            sum += f(a->schicht[i], z[i]);
    return sum;
}

}  // namespace

// ---- Positions and static moments ---------------------------------------------------------

void cltCentroids(KOLP_AUFBAU *a, int referenceY)
{
    if (!a)
        return;
    const int n = layerCount(a);
    if (std::fabs(a->d_gesamt) < 1.0)
        a->d_gesamt = thicknessSum(a);
    if (n == 0) {
        a->z_s_x = kNaN;
        a->z_s_y = kNaN;
        return;
    }
    double depth = 0.0;
    double wx = 0.0, wxa = 0.0, wy = 0.0, wya = 0.0;
    for (int i = 0; i < n; ++i) {
        const KOLP_SCHICHT &s = a->schicht[i];
        const double centre = depth + s.d / 2.0;
        const double w = s.E * s.d;
        if (s.richtung == KOLP_RICHTUNG_X) {
            wx += w;
            wxa += w * centre;
        } else if (s.richtung == KOLP_RICHTUNG_Y) {
            wy += w;
            wya += w * centre;
        }
        depth += s.d;
    }
    a->z_s_x = wxa / wx;  // 0/0 = NaN for a direction without layers
    a->z_s_y = wya / wy;
    // Walk down from the reference centroid: each layer's centre lies half its thickness below
    // the bottom of the layer above.
    double c = referenceY ? a->z_s_y : a->z_s_x;
    for (int i = 0; i < n; ++i) {
        c -= a->schicht[i].d / 2.0;
        a->schicht[i].z = c;
        c -= a->schicht[i].d / 2.0;
    }
}

void cltLayerPositions(KOLP_AUFBAU *a)
{
    cltCentroids(a, 0);
}

void cltDirectionPositions(const KOLP_AUFBAU *a, int k, double *z)
{
    if (a && z)
        positionsAbout(a, centroidDepth(a, k), z);
}

void cltPositionsAboutDirection(KOLP_AUFBAU *a, int k)
{
    if (!a)
        return;
    double z[KOLP_MAX_SCHICHTEN];
    cltDirectionPositions(a, k, z);
    for (int i = 0; i < layerCount(a); ++i)
        a->schicht[i].z = z[i];
}

void cltLayerStaticMoments(KOLP_AUFBAU *a, int mode)
{
    if (!a || (mode != 0 && mode != 1))
        return;
    // The bending layers of the direction turn about their own centroid.
    double z[KOLP_MAX_SCHICHTEN];
    cltDirectionPositions(a, mode, z);
    double S = 0.0;
    for (int i = 0; i < layerCount(a); ++i) {
        KOLP_SCHICHT &s = a->schicht[i];
        const double e = s.richtung == mode ? s.E / 1000.0 : 0.0;
        const double T = s.d / 1000.0;
        const double Z = z[i] / 1000.0;
        const double top = S;
        const double middle = S - e * (T / 2.0) * (Z + T / 4.0);
        S -= e * T * Z;
        if (mode == 0) {
            s.S_x_oben = top;
            s.S_x_mitte = middle;
            s.S_x_unten = S;
        } else {
            s.S_y_oben = top;
            s.S_y_mitte = middle;
            s.S_y_unten = S;
        }
    }
}

void cltStaticMomentsY(KOLP_AUFBAU *a)
{
    cltLayerStaticMoments(a, 1);
}

// ---- Preparation of a free layup -------------------------------------------------------------

void cltThicknessSums(KOLP_AUFBAU *a)
{
    if (!a)
        return;
    double ga = 0.0, dx = 0.0, dy = 0.0;
    for (int i = 0; i < layerCount(a); ++i) {
        const KOLP_SCHICHT &s = a->schicht[i];
        ga += s.G / 1000.0 * s.d;
        if (s.richtung == KOLP_RICHTUNG_X)
            dx += s.d;
        else if (s.richtung == KOLP_RICHTUNG_Y)
            dy += s.d;
    }
    a->GA = glueFactor(a) * ga;
    a->d_x = dx;
    a->d_y = dy;
    a->d_gesamt = dx + dy;
}

bool cltOwnLayupDefaults(KOLP_AUFBAU *a)
{
    bool strength = false;
    auto fill = [](double &value, double standard) {
        if (value > 0.0)
            return false;
        value = standard;
        return true;
    };
    strength = fill(a->f_v, 2.5) || strength;
    strength = fill(a->f_r, 1.0) || strength;
    strength = fill(a->f_tor, 2.5) || strength;
    fill(a->beta_n, 0.7);
    return strength;
}

void cltSectionValues(KOLP_AUFBAU *a)
{
    if (!a)
        return;
    const int n = layerCount(a);
    for (int i = 0; i < n; ++i) {
        KOLP_SCHICHT &s = a->schicht[i];
        materialValues(s.material, s.guete, 0, s.d, &s.E, &s.G, nullptr, nullptr);
        materialValues2(s.material, s.guete, 1, MAT_ACTION_FLATWISE, s.d, s.d, &s.f_m, &s.f_t0,
                        &s.f_c0, &s.f_v, &s.f_c90, nullptr);
    }
    cltThicknessSums(a);
    cltLayerPositions(a);
    cltLayerStaticMoments(a, 0);
    cltStaticMomentsY(a);
    a->kappa_x = cltShearCorrectionX(a);
    a->kappa_y = cltShearCorrectionY(a);
}

// ---- Sums and moduli -------------------------------------------------------------------------

double cltInPlaneShearStiffness(const KOLP_AUFBAU *a)
{
    if (!a)
        return 0.0;
    double sum = 0.0;
    for (int i = 0; i < layerCount(a); ++i)
        sum += a->schicht[i].G * a->schicht[i].d;
    return glueFactor(a) * sum / 1000.0;
}

double cltDirectionThickness(const KOLP_AUFBAU *a, int k)
{
    return sumOverDirection(a, k, [](const KOLP_SCHICHT &s) { return s.d; });
}

double cltAxialStiffness(const KOLP_AUFBAU *a, int k)
{
    return sumOverDirection(a, k, [](const KOLP_SCHICHT &s) { return s.E * s.d; });
}

double cltInPlaneSecondMoment(const KOLP_AUFBAU *a, int k, double h)
{
    return sumOverDirection(a, k, [h](const KOLP_SCHICHT &s) { return s.d * h * h * h / 12.0; });
}

double cltSecondMoment(const KOLP_AUFBAU *a, int k)
{
    return sumAboutCentroid(
        a, k, [](const KOLP_SCHICHT &s, double z) { return layerSecondMoment(s.d, z); });
}

double cltBendingStiffness(const KOLP_AUFBAU *a, int k)
{
    return sumAboutCentroid(a, k, [](const KOLP_SCHICHT &s, double z) {
        return s.E * layerSecondMoment(s.d / 1000.0, z / 1000.0);
    });
}

double cltTransformedSecondMoment(const KOLP_AUFBAU *a, int k)
{
    if (!a)
        return 0.0;
    double z[KOLP_MAX_SCHICHTEN];
    cltDirectionPositions(a, k, z);
    double sum = 0.0, Eref = 0.0;
    bool haveRef = false;
    for (int i = 0; i < layerCount(a); ++i) {
        const KOLP_SCHICHT &s = a->schicht[i];
        if (s.richtung != k)
            continue;
        if (!haveRef) {
            Eref = s.E;
            haveRef = true;
        }
        sum += s.E / Eref * layerSecondMoment(s.d / 1000.0, z[i] / 1000.0);
    }
    return sum;
}

double cltTorsionStiffnessSum(const KOLP_AUFBAU *a)
{
    if (!a)
        return 0.0;
    double sum = 0.0;
    for (int i = 0; i < layerCount(a); ++i) {
        const KOLP_SCHICHT &s = a->schicht[i];
        sum += s.G * (s.d * s.d * s.d / 6.0 + 2.0 * s.d * s.z * s.z);
    }
    return sum;
}

double cltShearStiffnessR(const KOLP_AUFBAU *a, int k)
{
    if (!a)
        return 0.0;
    double sum = 0.0;
    for (int i = 0; i < layerCount(a); ++i) {
        const KOLP_SCHICHT &s = a->schicht[i];
        sum += (s.richtung == k ? s.G : crossLayerModulus(a, s)) * s.d;
    }
    return sum;
}

double cltMembraneModulus(const KOLP_AUFBAU *a, int k)
{
    if (!a)
        return 0.0;
    // The stiffness of the layers taken, spread over the whole thickness: unglued cross layers
    // carry nothing in direction k, glued ones their modulus across the grain.
    double sumT = 0.0, sumTE = 0.0;
    bool any = false;
    for (int i = 0; i < layerCount(a); ++i) {
        const KOLP_SCHICHT &s = a->schicht[i];
        sumT += s.d;
        double E;
        if (s.richtung == k) {
            E = youngsModulus(s, MAT_ACTION_FLATWISE);
        } else if (a->schmal_verleimt == 1) {
            // Solid timber and glulam have no own value for this action: their E_90,mean.
            double e90 = 0.0;
            if (materialE90(s.material, s.guete, &e90) == 1)
                E = e90;
            else
                E = youngsModulus(s, MAT_ACTION_NONE);
        } else {
            continue;
        }
        any = true;
        sumTE += s.d * E;
    }
    return any && sumT > 0.0 ? sumTE / sumT : kNaN;
}

double cltPlateModulus(const KOLP_AUFBAU *a, int k)
{
    if (!a)
        return 0.0;
    const int n = layerCount(a);
    if (n == 0)
        return -1.0;
    // The layers of direction k bend about their own centroid; the modulus spreads their
    // stiffness over the whole depth, whose second moment the analysis takes about mid-depth
    // (d^3/12).
    double zk[KOLP_MAX_SCHICHTEN], zm[KOLP_MAX_SCHICHTEN];
    cltDirectionPositions(a, k, zk);
    positionsAbout(a, thicknessSum(a) / 2.0, zm);
    double I = 0.0, weighted = 0.0;
    bool any = false;
    for (int i = 0; i < n; ++i) {
        const KOLP_SCHICHT &s = a->schicht[i];
        const double t = std::fabs(s.d);
        I += t * s.d * s.d / 12.0 + t * zm[i] * zm[i];
        if (s.richtung == k) {
            weighted +=
                youngsModulus(s, MAT_ACTION_FLATWISE) * (t * s.d * s.d / 12.0 + t * zk[i] * zk[i]);
            any = true;
        }
    }
    if (!any)
        return -1.0;
    return I > 0.00001 ? weighted / I : 0.0;
}

double cltDirectionMeanModulus(const KOLP_AUFBAU *a, int k)
{
    if (!a)
        return 0.0;
    double sumT = 0.0, sumTE = 0.0;
    bool any = false;
    for (int i = 0; i < layerCount(a); ++i) {
        const KOLP_SCHICHT &s = a->schicht[i];
        if (s.richtung != k)
            continue;
        any = true;
        sumT += s.d;
        sumTE += s.d * youngsModulus(s, MAT_ACTION_FLATWISE);
    }
    return any ? sumTE / sumT : -1.0;
}

double cltMeanShearModulus(const KOLP_AUFBAU *a)
{
    if (!a)
        return 0.0;
    const int n = layerCount(a);
    if (n == 0)
        return kNaN;
    double sumT = 0.0, sumTG = 0.0;
    for (int i = 0; i < n; ++i) {
        sumT += a->schicht[i].d;
        sumTG += a->schicht[i].d * a->schicht[i].G;
    }
    return sumTG / sumT;
}

double cltPlaneShearModulus(const KOLP_AUFBAU *a)
{
    if (!a)
        return 0.0;
    return glueFactor(a) * cltMeanShearModulus(a);
}

double cltTransverseShearModulus(const KOLP_AUFBAU *a, int k)
{
    if (!a)
        return 0.0;
    const int n = layerCount(a);
    if (n == 0)
        return kNaN;
    double sumT = 0.0, sumTG = 0.0;
    for (int i = 0; i < n; ++i) {
        const KOLP_SCHICHT &s = a->schicht[i];
        sumT += s.d;
        sumTG += s.d * (s.richtung == k ? s.G : s.G / 10.0);
    }
    return sumTG / sumT;
}

double cltTransverseShearModulusRNet(const KOLP_AUFBAU *a, int k)
{
    if (!a)
        return 0.0;
    const int n = layerCount(a);
    if (n == 0)
        return kNaN;
    return cltShearStiffnessR(a, k) / thicknessSum(a);
}

double cltTransverseShearModulusR(const KOLP_AUFBAU *a, int k)
{
    if (!a)
        return 0.0;
    return glueFactor(a) * cltTransverseShearModulusRNet(a, k);
}

double cltMeanCompressionStrength(const KOLP_AUFBAU *a, int k, int strengthOption)
{
    return meanStrength(a, k, strengthOption, true);
}

double cltMeanTensionStrength(const KOLP_AUFBAU *a, int k, int strengthOption)
{
    return meanStrength(a, k, strengthOption, false);
}

double cltEffectiveThickness(const KOLP_AUFBAU *a, double *tm)
{
    double tStar = 0.0, tMax = 0.0;
    const int n = a ? layerCount(a) : 0;
    if (n >= 2) {
        // Adjacent layers of one orientation act as one group.
        double group[KOLP_MAX_SCHICHTEN];
        int m = 0;
        for (int i = 0; i < n; ++i) {
            if (i > 0 && a->schicht[i].richtung == a->schicht[i - 1].richtung)
                group[m - 1] += a->schicht[i].d;
            else
                group[m++] = a->schicht[i].d;
        }
        if (m >= 2) {
            for (int j = 0; j <= m - 2; ++j) {
                double T;
                if (j == 0)
                    T = std::fmin(2.0 * group[0], group[1]);
                else if (j == m - 2)
                    T = std::fmin(group[j], 2.0 * group[j + 1]);
                else
                    T = std::fmin(group[j], group[j + 1]);
                tStar += T;
                if (j == 0 || T > tMax)
                    tMax = T;
            }
        }
    }
    if (tm)
        *tm = tMax;
    return tStar;
}

int32_t cltLayerGroupCount(const KOLP_AUFBAU *a)
{
    int32_t m = 1;
    if (!a)
        return m;
    for (int i = 1; i < layerCount(a); ++i)
        if (a->schicht[i].richtung != a->schicht[i - 1].richtung)
            ++m;
    return m;
}

double cltScaledThicknessSum(const KOLP_AUFBAU *a)
{
    return a ? 500.0 * thicknessSum(a) : 0.0;
}

// ---- Layer design strengths ------------------------------------------------------------------

double cltRollingShearStrength(const KOLP_AUFBAU *a, int layer, int k)
{
    if (!a || layer < 0 || layer >= layerCount(a))
        return 0.0;
    const KOLP_SCHICHT &s = a->schicht[layer];
    switch (cltIsCatalogueLayup(a) ? a->hersteller : -1) {
    case 2:
        if (s.d < 20.0)
            return 1.1;
        if (s.d > 40.0)
            return 1.0;
        return 1.1 - (s.d - 20.0) * 0.1 / 20.0;
    case 0:
        return s.d <= 115.01 ? 0.85 : 0.7;
    case 10:
    case 11: {
        // Thickest layer across the checked direction.
        double crossMax = -99999.0;
        for (int i = 0; i < layerCount(a); ++i)
            if (a->schicht[i].richtung != k && a->schicht[i].d > crossMax)
                crossMax = a->schicht[i].d;
        return std::fmin(1.45 - crossMax / 100.0, 1.25);
    }
    default:
        return a->f_r;
    }
}

void cltLayerDesignValues(const KOLP_AUFBAU *a, KOLP_LAYER_CHECK *checks, int k, int serviceClass,
                          int loadDurationClass, double strengthFactor, double kmodGiven,
                          double gammaM)
{
    if (!a || !checks)
        return;
    const int n = layerCount(a);
    // The coordinates from the centroid of the layers of direction k.
    double z[KOLP_MAX_SCHICHTEN];
    cltDirectionPositions(a, k, z);
    for (int i = 0; i < n; ++i) {
        const KOLP_SCHICHT &s = a->schicht[i];
        KOLP_LAYER_CHECK &c = checks[i];
        c.zPoint[0] = z[i] - s.d / 2.0;
        c.zPoint[1] = z[i];
        c.zPoint[2] = z[i] + s.d / 2.0;
        if (loadDurationClass == 8)
            c.kmod = kmodGiven;
        else
            layerKmod(s, serviceClass, loadDurationClass, &c.kmod);
        const double f = strengthFactor * c.kmod / gammaM;
        c.fmd = s.f_m / 1000.0 * f;
        c.ft0d = s.f_t0 / 1000.0 * f;
        c.fc0d = s.f_c0 / 1000.0 * f;
        c.fvd = (s.richtung == k ? s.f_v / 1000.0 : cltRollingShearStrength(a, i, k)) * f;
    }
}

// ---- Helpers of the material code ------------------------------------------------------------

double crackFactorKcr(int material, int grade, double h, double b)
{
    const NadEc5Params *nad = activeEc5Nad;
    if (!nad)
        return 1.0;
    if (nad->kcrRule != 2)
        return (isGlulam(material) || isSolidTimber(material)) ? nad->kcrSolid : nad->kcrOther;
    if (material == MAT_LAUBHOLZ)
        return nad->kcrSolid;
    if (!isGlulam(material) && !isSolidTimber(material))
        return nad->kcrOther;
    double fv = 0.0;
    materialValues2(material, grade, 2, MAT_ACTION_FLATWISE, h, b, nullptr, nullptr, nullptr, &fv,
                    nullptr, nullptr);
    fv /= 1000.0;
    if (fv <= 0.0)  // unknown grade: no shear strength to divide by
        return nad->kcrSolid;
    return (isGlulam(material) ? 2.5 : 2.0) / fv;
}

int incrementAboveOne(int *value)
{
    if (!value)
        return 0;
    if (*value > 1)
        ++*value;
    return *value;
}
