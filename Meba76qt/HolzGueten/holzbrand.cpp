// Fire design values of the materials.
#include "Meba76qt/HolzGueten/holzbrand.h"

#include "Meba76qt/HolzGueten/freimaterial.h"
#include "Meba76qt/HolzGueten/holzguete.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

double charringRateBetaN(int type, int grade)
{
    const bool beechOrPollmeier = type == MAT_BAUBUCHE_GL75 || type == MAT_BAUBUCHE_PLATTE ||
                                  type == MAT_POLLMEIER_LVL_S || type == MAT_POLLMEIER_GLVL;
    if (isFreeMaterial(type, grade) || beechOrPollmeier)
        return beechOrPollmeier ? 0.7 : 0.8;
    if (type == MAT_LAUBHOLZ || type == MAT_BSH_EC || type == MAT_BSH_DIN) {
        const HolzGuete *g = timberGradeRecord(type, grade);
        if (!g)
            return 0.8;
        if (type == MAT_LAUBHOLZ && g->rhok >= 450)
            return 0.55;
        return g->rhok >= 290 ? 0.7 : 0.8;
    }
    return 0.8;
}

double materialKfi(int type)
{
    // Codes -13 .. 20 in order.
    static const double kKfi[34] = {
        1.1, 1.1, 1.1,                                      // -13, -12, -11 Steico products
        1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0,   // -10 .. -1
        1.25, 1.25,                                         // 0, 1 solid timber
        1.15, 1.15, 1.15, 1.15, 1.15, 1.15, 1.15, 1.15, 1.15, 1.15,  // 2 .. 11
        1.0, 1.0, 1.0, 1.0, 1.0,                            // 12 .. 16
        1.1, 1.1, 1.1,                                      // 17, 18, 19
        1.15,                                               // 20
    };
    if (type < -13 || type > 20)
        return 1.0;
    return kKfi[type + 13];
}

double zeroStrengthFactorK0(int protectedSurface, double t, double t_ch)
{
    if (t < 20 && (!protectedSurface || t_ch < 20))
        return t / 20;
    if (protectedSurface && t_ch >= 20 && t < t_ch)
        return t / t_ch;
    return 1.0;
}

double effectiveCharDepth(double beta_n, double t, double t_f, double t_ch, double k2, double k3)
{
    const double d0 = 7.0;
    double k0;
    if (t_ch > 0.01)
        k0 = (t_ch >= 20 && t < t_ch) ? t / t_ch : t < 20 ? t / 20 : 1.0;
    else
        k0 = t < 20 ? t / 20 : 1.0;

    if (t_ch <= 0.01)  // unprotected
        return beta_n * t + k0 * d0;

    // Protected: k2 beta from t_ch while the protection holds (until t_f), k3 beta after its
    // failure until t_a, where the char depth reaches 25 mm, and beta from then on; every phase
    // ends with the fire duration t at the latest.
    const bool equalTimes = t_f <= t_ch + 0.001;
    if (equalTimes)
        t_f = t_ch;
    const double t_a = std::max(charringTimeTa(equalTimes, t_f, t_ch, 25, beta_n, k2, k3), t_f);
    auto phase = [t](double from, double to) { return std::max(std::min(t, to) - from, 0.0); };
    const double dChar = k2 * beta_n * phase(t_ch, t_f) + k3 * beta_n * phase(t_f, t_a) +
                         beta_n * std::max(t - t_a, 0.0);
    return dChar + k0 * d0;
}

double charringTimeTa(int equalTimes, double t_f, double t_ch, double depth, double beta_n,
                      double k2, double k3)
{
    if (equalTimes)
        return std::min(2 * t_f, t_f + depth / (k3 * beta_n));
    return t_f + (depth - k2 * beta_n * (t_f - t_ch)) / (k3 * beta_n);
}

double fireResidualReduction(int exposure, double d, double b, double h)
{
    double rb, rh, p;  // residual sides and heated perimeter
    switch (exposure) {
    case 0:
        rb = b - 2 * d;
        rh = h - 2 * d;
        p = 2 * (rb + rh);
        break;
    case 1:
    case 3:
        rb = b - 2 * d;
        rh = h - d;
        p = rb + 2 * rh;
        break;
    case 2:
    case 4:
        rb = b - d;
        rh = h - 2 * d;
        p = rh + 2 * rb;
        break;
    default:  // not charred: the whole section remains
        return (b > 0 && h > 0) ? 1.0 : 0.001;
    }
    // Both residual sides must remain: two negative sides would give a positive "area".
    if (!(rb > 0) || !(rh > 0))
        return 0.001;
    return 1.0 - p / (225.0 * (rb * rh));
}

bool enteredCharDepthBelowComputed(double entered, double computed)
{
    // Both as printed with one decimal, so that a depth named smaller never reads the same.
    char a[32], b[32];
    std::snprintf(a, sizeof a, "%.1f", entered);
    std::snprintf(b, sizeof b, "%.1f", computed);
    return std::strtod(a, nullptr) < std::strtod(b, nullptr);
}
