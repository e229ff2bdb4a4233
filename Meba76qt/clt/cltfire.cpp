// Fire design of a CLT layup: layer-wise charring depth and residual layup.
#include "Meba76qt/clt/cltfire.h"

#include "Meba76qt/HolzGueten/holzbrand.h"
#include "Meba76qt/clt/cltsection.h"

#include <cmath>
#include <cstring>

namespace {

const double kZeroStrengthLayer = 7.0;  // d_0 [mm]
const double kCharLayer = 25.0;         // char layer that protects the next layer [mm]

// The layers in the order the fire reaches them.
class LayerOrder {
public:
    LayerOrder(const KOLP_AUFBAU *a, int mode) : a_(a), reverse_(mode == CLT_FIRE_FACE_BOTTOM)
    {
        n_ = 0;
        if (a && a->anz_schichten > 0)
            n_ = a->anz_schichten > KOLP_MAX_SCHICHTEN ? KOLP_MAX_SCHICHTEN : a->anz_schichten;
    }
    bool left() const { return next_ < n_; }
    double take() { return a_->schicht[reverse_ ? n_ - 1 - next_++ : next_++].d; }

private:
    const KOLP_AUFBAU *a_;
    bool reverse_;
    int n_;
    int next_ = 0;
};

double charUnprotected(const KOLP_AUFBAU *a, int mode, double t, double beta)
{
    LayerOrder layers(a, mode);
    const bool keepsLayers = a && a->klebstoff_temp;
    double r = t, x = 0.0;
    bool first = true;
    while (layers.left() && r > 0.01) {
        const double tl = layers.take();
        const double A = (first || keepsLayers) ? beta : 2.0 * beta;
        first = false;
        const double B = A * r;
        if (tl >= B && B <= kCharLayer) {
            x += B;
            r = 0.0;
            continue;
        }
        if (tl < B && (B <= kCharLayer || tl <= kCharLayer)) {
            x += tl;
            r -= tl / A;
            continue;
        }
        // 25 mm at the rate A, then the normal rate.
        r -= kCharLayer / A;
        const double J = tl - kCharLayer;
        if (J >= beta * r) {
            x += kCharLayer + beta * r;
            r = 0.0;
        } else {
            x += kCharLayer + J;
            r -= J / beta;
        }
    }
    return x;
}

// A fast phase after a protection failure runs at the given rate until tEnd, but never past the
// fire duration t: when the fire ends first, the phase's depth *depth shrinks to what chars
// until t. Returns the end of the phase.
double endOfPhase(double tEnd, double t, double rate, double tau, double *depth)
{
    if (t >= tEnd)
        return tEnd;
    *depth = std::fmin(*depth, rate * (t - tau));
    return t;
}

// The rest of a layer after a fast phase that ended at tEnd with w mm charred in it: up to 25 mm
// at the rate R, then the normal rate.
void charAfterFastPhase(double tl, double w, double t, double beta, double tEnd, double *tau,
                        double *x)
{
    const double R = w + 0.1 < kCharLayer ? 2.0 * beta : beta;
    double A = R * (t - tEnd);
    if (w + A > kCharLayer)
        A = kCharLayer - w;
    if (A > tl - w) {
        *tau = tEnd + (tl - w) / R;
        *x += tl - w;
        return;
    }
    *tau = tEnd + A / R;
    const double normal = beta * (t - *tau);
    const double rest = tl - w - A;
    if (normal > rest) {
        *tau += rest / beta;
        *x += A + rest;
    } else {
        *tau += normal / beta;
        *x += A + normal;
    }
}

double charFailingAtStart(const KOLP_AUFBAU *a, int mode, double t, double tch, double beta)
{
    LayerOrder layers(a, mode);
    double tau = tch, x = 0.0;
    double tEnd = charringTimeTa(1, tch, tch, kCharLayer, beta, 1.0, 2.0);
    while (layers.left() && t > tau) {
        const double tl = layers.take();
        if (tau < tEnd && x < kCharLayer) {
            double v = 2.0 * beta * (tEnd - tau);
            if (x + v > kCharLayer) {
                v = kCharLayer - x;
                tEnd = tau + v / (2.0 * beta);
            }
            const double phaseEnd = endOfPhase(tEnd, t, 2.0 * beta, tau, &v);
            if (v > tl) {  // burnt through in the fast phase
                tau += tl / (2.0 * beta);
                x += tl;
                continue;
            }
            x += v;
            charAfterFastPhase(tl, v, t, beta, phaseEnd, &tau, &x);
            continue;
        }
        const double u = (tau < tEnd || x + 0.1 >= kCharLayer) ? beta : 2.0 * beta;
        const double v = std::fmin(u * (t - tau), kCharLayer);
        if (tl < v) {
            tau += tl / u;
            x += tl;
            continue;
        }
        tau += v / u;
        const double A = beta * (t - tau);
        const double rest = tl - v;
        if (A > rest) {
            tau += rest / beta;
            x += v + rest;
        } else {
            tau += A / beta;
            x += v + A;
        }
    }
    return x;
}

double charBehindProtection(const KOLP_AUFBAU *a, int mode, double t, double tf, double tch,
                            double k2, double k3, double beta)
{
    LayerOrder layers(a, mode);
    double tau = tch, x = 0.0;
    double tEnd = charringTimeTa(0, tf, tch, kCharLayer, beta, k2, k3);
    const double u = k3 * beta;
    while (layers.left() && t > tau) {
        const double tl = layers.take();
        if (tau < tf) {  // protection still in place, at most until the fire ends
            const double protectedEnd = std::fmin(tf, t);
            const double B = k2 * beta * (protectedEnd - tau);
            if (tl < B) {
                x += tl;
                tau += tl / (k2 * beta);
                continue;
            }
            x += B;
            tau = protectedEnd;
            if (tau >= t)
                break;
            double v = u * (tEnd - tau);
            if (x + v > kCharLayer) {
                v = kCharLayer - x;
                tEnd = tau + v / u;
            }
            const double phaseEnd = endOfPhase(tEnd, t, u, tau, &v);
            if (v > tl - B) {
                x += tl - B;
                tau += (tl - B) / u;
                continue;
            }
            x += v;
            charAfterFastPhase(tl, B + v, t, beta, phaseEnd, &tau, &x);
            continue;
        }
        if (tau < tEnd) {  // fast phase after the protection failed
            double w = u * (tEnd - tau);
            if (x + w > kCharLayer) {
                w = kCharLayer - x;
                tEnd = tau + w / u;
            }
            const double phaseEnd = endOfPhase(tEnd, t, u, tau, &w);
            if (w > tl) {
                x += tl;
                tau += tl / u;
                continue;
            }
            x += w;
            charAfterFastPhase(tl, w, t, beta, phaseEnd, &tau, &x);
            continue;
        }
        // After the fast phase: a fallen-off layer exposes the next at twice the rate.
        const double J = std::fmin(2.0 * beta * (t - tau), kCharLayer);
        if (tl < J) {
            x += tl;
            tau += tl / (2.0 * beta);
            continue;
        }
        tau += J / (2.0 * beta);
        const double w = beta * (t - tau);
        if (w > tl - J) {
            x += tl;
            tau += (tl - J) / beta;
        } else {
            x += J + w;
            tau += w / beta;
        }
    }
    return x;
}

bool isSolid(int mode)
{
    return mode == 2 || mode == 3;
}

// Takes the depth still to char off a layer: a thinner layer goes whole and the depth shrinks by
// its thickness; otherwise the layer loses the rest of the depth.
void charOff(KOLP_SCHICHT *s, double *rest)
{
    if (s->d < *rest) {
        *rest -= s->d;
        s->d = 0.0;
    } else {
        s->d -= *rest;
        *rest = 0.0;
    }
}

}  // namespace

double cltEffectiveCharDepth(const KOLP_AUFBAU *a, int mode, double t, double tf, double tch,
                             double k2, double k3, double beta)
{
    const bool unprotected = !(tch > 0.01);
    const bool failingAtStart = !unprotected && tch >= tf - 0.001;
    const double k0 = zeroStrengthFactorK0(unprotected ? 0 : 1, t, tch);
    if (beta < 0.0)
        beta = a ? a->beta_n : 0.0;
    // A solid member chars in the phases of the timber members, bounded by the fire duration; a
    // protection failing at the start of charring doubles the rate until 25 mm, as in the layers.
    if (isSolid(mode))
        return effectiveCharDepth(beta, t, tf, tch, failingAtStart ? 1.0 : k2,
                                  failingAtStart ? 2.0 : k3);
    double dChar;
    if (unprotected) {
        dChar = charUnprotected(a, mode, t, beta);
    } else if (failingAtStart) {
        dChar = charFailingAtStart(a, mode, t, tch, beta);
    } else {
        dChar = charBehindProtection(a, mode, t, tf, tch, k2, k3, beta);
    }
    return dChar + kZeroStrengthLayer * k0;
}

double cltFaceCharDepth(const KOLP_AUFBAU *a, int face, double t, const CltFireFace &f,
                        double beta)
{
    if (f.exposed && f.depthEntered)
        return f.enteredDepth;
    return cltFaceComputedCharDepth(a, face, t, f, beta);
}

double cltFaceComputedCharDepth(const KOLP_AUFBAU *a, int face, double t, const CltFireFace &f,
                                double beta)
{
    if (!f.exposed)
        return 0.0;
    const double tch = f.boarded ? f.tCh : 0.0;
    const double tf = f.boarded ? (f.separateTf ? f.tF : f.tCh) : 0.0;
    return cltEffectiveCharDepth(a, face, t, tf, tch, f.k2, f.k3, beta);
}

double cltEffectiveCharDepthSimple(const KOLP_AUFBAU *a, int mode, double t, double tf,
                                   double tch, double k2, double k3)
{
    if (isSolid(mode))
        return effectiveCharDepth(a ? a->beta_n : 0.0, t, tf, tch, k2, k3);
    return cltEffectiveCharDepth(a, mode, t, tf, tch, k2, k3, -1.0);
}

KOLP_AUFBAU *cltFireResidualLayup(KOLP_AUFBAU *result, const KOLP_AUFBAU *a, int key,
                                  double depthTop, double depthBottom)
{
    if (!result || !a)
        return result;
    KOLP_AUFBAU copy = *a;
    int n = copy.anz_schichten;
    n = n < 0 ? 0 : (n > KOLP_MAX_SCHICHTEN ? KOLP_MAX_SCHICHTEN : n);
    // Char off the two faces.
    double rest = depthTop;
    for (int i = 0; i < n && rest > 0.0; ++i)
        charOff(&copy.schicht[i], &rest);
    rest = depthBottom;
    for (int i = n - 1; i >= 0 && rest > 0.0; --i)
        charOff(&copy.schicht[i], &rest);
    // Keep the layers that are left.
    KOLP_AUFBAU res = copy;
    std::memset(res.schicht, 0, sizeof res.schicht);
    int m = 0;
    double total = 0.0;
    for (int i = 0; i < n; ++i) {
        if (copy.schicht[i].d > 0.0) {
            res.schicht[m++] = copy.schicht[i];
            total += copy.schicht[i].d;
        }
    }
    res.anz_schichten = m;
    res.d_gesamt = total;
    cltCentroids(&res, key);
    if (m > 0)
        cltLayerStaticMoments(&res, 0);
    cltStaticMomentsY(&res);
    cltThicknessSums(&res);
    res.kappa_x = cltShearCorrectionX(&res);
    res.kappa_y = cltShearCorrectionY(&res);
    *result = res;
    return result;
}
