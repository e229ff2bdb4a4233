// Direction section values and layer stresses of the CLT plate check.
#include "Meba76qt/clt/cltcheck.h"

#include "Meba76qt/HolzGueten/holzguete.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

const double kFailed = 99.9;
const double kMinLayer = 0.001;  // thinner layers are skipped [mm]

// What one member of the family computes.
struct Scope {
    bool normal;          // normal stresses from M
    bool normalForce;     // ... and from N
    bool shear;           // shear stresses from V
    bool torsion;         // twisting term and twisting stiffness, meanG
    bool shearStiffness;  // the strip's shear stiffness
};

int layerCount(const KOLP_AUFBAU *a)
{
    if (a->anz_schichten < 0)
        return 0;
    return a->anz_schichten > KOLP_MAX_SCHICHTEN ? KOLP_MAX_SCHICHTEN : a->anz_schichten;
}

double directionThickness(const KOLP_AUFBAU *a, int k)
{
    if (k == KOLP_RICHTUNG_X)
        return a->d_x;
    if (k == KOLP_RICHTUNG_Y)
        return a->d_y;
    return cltDirectionThickness(a, k);
}

int fail(KOLP_DIRECTION_VALUES *r, bool allMaxima)
{
    r->etaSigma = kFailed;
    r->etaTau = kFailed;
    if (allMaxima) {
        r->etaMax = kFailed;
        r->meanE = -1.0;
    }
    return 0;
}

int directionValues(const KOLP_AUFBAU *a, double boardWidth, double b, int k, int serviceClass,
                    int loadDurationClass, double strengthFactor, double kmodGiven, double gammaM,
                    double M, double N, double V, double mxy, KOLP_DIRECTION_VALUES *r,
                    const Scope &scope)
{
    if (!r)
        return 0;
    std::memset(r, 0, sizeof *r);
    r->moment = M;
    r->normalForce = N;
    r->shearForce = V;
    r->twistingMoment = mxy;
    r->gammaM = gammaM;
    r->loadDurationClass = loadDurationClass;
    r->serviceClass = serviceClass;
    r->direction = k;
    r->tauLayer = -1;
    r->sigmaLayer = -1;
    r->meanE = -1.0;
    const bool allMaxima = scope.shearStiffness;
    if (!a)
        return fail(r, allMaxima);
    const int n = layerCount(a);
    r->layerCount = n;

    if (scope.torsion) {
        double sumT = 0.0, sumTG = 0.0;
        for (int i = 0; i < n; ++i) {
            sumT += a->schicht[i].d;
            sumTG += a->schicht[i].d * a->schicht[i].G;
        }
        r->meanG = n > 0 ? sumTG / sumT : std::numeric_limits<double>::quiet_NaN();
        r->torsionalStiffness =
            cltTorsionalStiffness(a, boardWidth, &r->torsionCoefficient, &r->torsionExponent);
    }
    if (n == 0)
        return fail(r, allMaxima);

    // The layers of direction k bend about their own centroid: EI, the stresses at the layer
    // faces (the coordinates of cltLayerDesignValues) and the static moments are all measured
    // from it.
    double z[KOLP_MAX_SCHICHTEN];
    cltDirectionPositions(a, k, z);
    double sumT = 0.0, sumTE = 0.0;
    bool any = false;
    for (int i = 0; i < n; ++i) {
        const KOLP_SCHICHT &s = a->schicht[i];
        if (s.richtung != k)
            continue;
        const double T = s.d / 1000.0, Z = z[i] / 1000.0;
        r->bendingStiffness += s.E * (T * T * T / 12.0 + T * Z * Z);
        double E = 0.0;
        materialValues(s.material, s.guete, MAT_ACTION_FLATWISE, s.d, &E, nullptr, nullptr,
                       nullptr);
        sumT += s.d;
        sumTE += s.d * E;
        any = true;
    }
    r->bendingStiffness *= b / 1000.0;
    r->meanE = any ? sumTE / sumT : -1.0;
    if (!(r->meanE >= 0.0))
        return fail(r, allMaxima);
    if (scope.shearStiffness)
        r->shearStiffness = b * cltShearStiffness(a, k) / 1000.0;

    cltLayerDesignValues(a, r->layerChecks, k, serviceClass, loadDurationClass, strengthFactor,
                         kmodGiven, gammaM);
    const double EI = r->bendingStiffness;
    if (scope.normalForce) {
        const double dk = directionThickness(a, k);
        r->sigmaN = dk > 0.0 ? N / dk : 0.0;
    }

    if (scope.normal) {
        for (int i = 0; i < n; ++i) {
            const KOLP_SCHICHT &s = a->schicht[i];
            if (s.richtung != k || s.d <= kMinLayer)
                continue;
            KOLP_LAYER_CHECK &c = r->layerChecks[i];
            const double g = (s.E / 1000.0) * M / EI;
            for (int p = 0; p < 3; ++p) {
                c.sigma[p] = r->sigmaN + c.zPoint[p] * g / 1000.0;
                c.etaSigma[p] = std::fabs(c.sigma[p]) / c.fmd;
                if (c.etaSigma[p] > r->etaSigma) {
                    r->etaSigma = c.etaSigma[p];
                    if (p != 1)
                        r->sigmaLayer = i;
                }
                r->sigmaMax = std::fmax(r->sigmaMax, c.sigma[p]);
                r->sigmaMin = std::fmin(r->sigmaMin, c.sigma[p]);
            }
        }
    }

    if (scope.shear && (k == KOLP_RICHTUNG_X || k == KOLP_RICHTUNG_Y)) {
        for (int i = 0; i < n; ++i) {
            const KOLP_SCHICHT &s = a->schicht[i];
            if (s.d <= kMinLayer)
                continue;
            KOLP_LAYER_CHECK &c = r->layerChecks[i];
            const double S[3] = {k == 0 ? s.S_x_unten : s.S_y_unten,
                                 k == 0 ? s.S_x_mitte : s.S_y_mitte,
                                 k == 0 ? s.S_x_oben : s.S_y_oben};
            // Twisting share, linear across the depth from the stored reference positions (the
            // twist does not turn about the centroid of one direction); none without a twisting
            // moment.
            const double I =
                (scope.torsion && mxy != 0.0) ? mxy * s.G / r->torsionalStiffness : 0.0;
            const double zTwist[3] = {s.z - s.d / 2.0, s.z, s.z + s.d / 2.0};
            const double before = r->etaTau;
            for (int p = 0; p < 3; ++p) {
                c.tau[p] = std::fabs(V * S[p] / EI) + I * zTwist[p];
                c.etaTau[p] = std::fabs(c.tau[p]) / c.fvd;
                c.eta[p] = std::fmax(c.etaTau[p], c.etaSigma[p]);
                r->etaTau = std::fmax(r->etaTau, c.etaTau[p]);
                r->tauMax = std::fmax(r->tauMax, std::fabs(c.tau[p]));
            }
            // The static moment peaks at the centroid (z = 0). Where that lies inside a layer of
            // the direction, between its faces and its middle (a residual or asymmetric layup),
            // the peak is sampled there too: from the upper face down to the centroid the layer
            // adds E' u^2 / 2 with u its distance from the face; the twisting share is 0 there.
            if (s.richtung == k && c.zPoint[0] < 0.0 && c.zPoint[2] > 0.0) {
                const double u = c.zPoint[2] / 1000.0;
                const double peak = S[2] - (s.E / 1000.0) * u * u / 2.0;
                const double tau = std::fabs(V * peak / EI);
                r->etaTau = std::fmax(r->etaTau, tau / c.fvd);
                r->tauMax = std::fmax(r->tauMax, tau);
            }
            if (r->etaTau > before)
                r->tauLayer = i;
        }
    }
    r->etaMax = std::fmax(r->etaSigma, r->etaTau);
    return 1;
}

}  // namespace

int cltDirectionSectionValues(const KOLP_AUFBAU *a, double boardWidth, double stripWidth, int k,
                              int serviceClass, int loadDurationClass, double strengthFactor,
                              double kmodGiven, double gammaM, double M, double N, double V,
                              double mxy, KOLP_DIRECTION_VALUES *r)
{
    return directionValues(a, boardWidth, stripWidth, k, serviceClass, loadDurationClass,
                           strengthFactor, kmodGiven, gammaM, M, N, V, mxy, r,
                           {true, true, true, true, false});
}

int cltDirectionBendingValues(const KOLP_AUFBAU *a, double stripWidth, int k, int serviceClass,
                              int loadDurationClass, double strengthFactor, double kmodGiven,
                              double gammaM, double M, double secondLoad,
                              KOLP_DIRECTION_VALUES *r)
{
    return directionValues(a, 0.0, stripWidth, k, serviceClass, loadDurationClass,
                           strengthFactor, kmodGiven, gammaM, M, secondLoad, 0.0, 0.0, r,
                           {true, false, false, false, false});
}

int cltDirectionShearValues(const KOLP_AUFBAU *a, double boardWidth, double stripWidth, int k,
                            int serviceClass, int loadDurationClass, double strengthFactor,
                            double kmodGiven, double gammaM, double V, double mxy,
                            KOLP_DIRECTION_VALUES *r)
{
    return directionValues(a, boardWidth, stripWidth, k, serviceClass, loadDurationClass,
                           strengthFactor, kmodGiven, gammaM, 0.0, 0.0, V, mxy, r,
                           {false, false, true, true, false});
}

int cltDirectionBendingShearValues(const KOLP_AUFBAU *a, double stripWidth, int k,
                                   int serviceClass, int loadDurationClass, double strengthFactor,
                                   double kmodGiven, double gammaM, double M, double secondLoad,
                                   double V, KOLP_DIRECTION_VALUES *r)
{
    return directionValues(a, 0.0, stripWidth, k, serviceClass, loadDurationClass,
                           strengthFactor, kmodGiven, gammaM, M, secondLoad, V, 0.0, r,
                           {true, false, true, false, true});
}
