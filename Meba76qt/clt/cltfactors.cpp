// Strength and system factors of CLT layups.
#include "Meba76qt/clt/cltfactors.h"

#include "Meba76qt/clt/cltsection.h"

#include <cmath>
#include <limits>

namespace {

// Computes shear strengths and factors of a layup from closed formulas. The functions taking a
// layup gather its layer count, thickness sums and group count and pass them to functions working
// on plain numbers; cltProductShearStrength picks among them by hersteller. The layer count is
// clamped here so that loops stay inside the layer array. Only cltSetDefaultBoardWidths writes to
// the layup, and the board widths it sets feed the crossing rule.
int layerCount(const KOLP_AUFBAU *a)
{
    if (a->anz_schichten < 0)
        return 0;
    return a->anz_schichten > KOLP_MAX_SCHICHTEN ? KOLP_MAX_SCHICHTEN : a->anz_schichten;
}

struct Sums {
    double d, dNet;
};

Sums thicknessSums(const KOLP_AUFBAU *a)
{
    double d = 0.0, dx = 0.0, dy = 0.0;
    for (int i = 0; i < layerCount(a); ++i) {
        const KOLP_SCHICHT &s = a->schicht[i];
        d += s.d;
        if (s.richtung == KOLP_RICHTUNG_X)
            dx += s.d;
        else if (s.richtung == KOLP_RICHTUNG_Y)
            dy += s.d;
    }
    // A layer of another orientation counts in d but not in the net value. 20x 30y 20x gives d =
    // 70, dx = 40, dy = 30 and so dNet = 30.
    return {d, std::fmin(dx, dy)};
}

double layerCap(double dNet, double d, double cap)
{
    // With layers in one direction only, dNet is 0 and the strength drops to 0.
    return std::fmin(8.0 * dNet / d, cap);
}

}  // namespace

// ---- In-plane shear strength ------------------------------------------------------------------

double cltShearStrengthCrossing(double n, double dNet, double d, double a1, double a2)
{
    const double aMax = std::fmax(a1, a2), aMin = std::fmin(a1, a2);
    // Ordering the widths makes a1 and a2 interchangeable. For n = 3, d = 70, dNet = 30 and both
    // widths 150, T is 225000 / 63000 = 3.57, so the cap 8 * 30 / 70 = 3.43 governs.
    const double T = (n - 1.0) * 2.5 * (aMin * aMin + aMax * aMax) / (6.0 * d * aMax);
    return std::fmin(T, layerCap(dNet, d, 3.5));
}

double cltShearStrengthCrossing2(double n, double dNet, double d, double a1, double a2)
{
    return cltShearStrengthCrossing(n, dNet, d, a1, a2);
}

double cltLayupShearStrengthCrossing(const KOLP_AUFBAU *a)
{
    if (!a)
        return 0.0;
    const Sums s = thicknessSums(a);
    return cltShearStrengthCrossing(layerCount(a), s.dNet, s.d, a->b_x, a->b_y);
}

double cltLayupShearStrengthCrossing2(const KOLP_AUFBAU *a)
{
    return cltLayupShearStrengthCrossing(a);
}

double cltShearStrengthGroups(double dNet, double d, double c)
{
    return std::fmin(c / (3.0 * d), layerCap(dNet, d, 3.5));
}

double cltLayupShearStrengthGroups(const KOLP_AUFBAU *a, double w)
{
    if (!a)
        return 0.0;
    const int n = layerCount(a);
    if (n == 0)
        return std::numeric_limits<double>::quiet_NaN();
    if (n < 3)
        return 0.0;
    const Sums s = thicknessSums(a);
    return cltShearStrengthGroups(s.dNet, s.d, 2.0 * w * cltLayerGroupCount(a));
}

double cltShearStrengthCapped4(double dNet, double d, double c, int flag)
{
    const double e = layerCap(dNet, d, 4.0);
    return flag ? e : std::fmin(e, 5.0 / 12.0 * c / d);
}

double cltLayupShearStrengthCapped4(const KOLP_AUFBAU *a, double w, int flag)
{
    if (!a)
        return 0.0;
    const Sums s = thicknessSums(a);
    // Tested before the layer count, so a two-layer layup gets the cap with flag set and 0 without
    // it.
    if (flag)
        return layerCap(s.dNet, s.d, 4.0);
    if (layerCount(a) < 3)
        return 0.0;
    return cltShearStrengthCapped4(s.dNet, s.d, 2.0 * w * cltLayerGroupCount(a), 0);
}

double cltProductShearStrength(const KOLP_AUFBAU *a, double w, int flag)
{
    if (!a)
        return 0.0;
    switch (a->hersteller) {
    case 0:
    case 3:
        return cltLayupShearStrengthCrossing(a);
    case 1:
    case 21:
        return cltLayupShearStrengthGroups(a, w);
    case 8:
        return cltLayupShearStrengthCapped4(a, w, flag);
    default:
        return a->f_v;
    }
}

// ---- Rolling shear and factor curves ---------------------------------------------------------

double cltRollingShearStrengthByThickness(double t)
{
    if (t < 20.0)
        return 1.1;
    if (t > 40.0)
        return 1.0;
    // Meets both constant branches without a jump; 30 mm gives 1.05.
    return 1.1 - (t - 20.0) * 0.1 / 20.0;
}

double cltRollingShearStrengthStepped(double t)
{
    return t <= 115.01 ? 0.85 : 0.7;
}

double cltRollingShearStrengthByCrossLayers(const KOLP_AUFBAU *a, int k)
{
    if (!a)
        return 1.25;
    // The start value makes the formula exceed 1.25 when no layer qualifies, so the cap is
    // returned. A thickest cross layer of 30 mm gives 1.15; up to 20 mm the cap governs.
    double tMax = -99999.0;
    for (int i = 0; i < layerCount(a); ++i)
        if (a->schicht[i].richtung != k && a->schicht[i].d > tMax)
            tMax = a->schicht[i].d;
    return std::fmin(1.45 - tMax / 100.0, 1.25);
}

double cltBendingSystemFactor(int n)
{
    // Reaches the cap at n = 8.
    return std::fmin(1.0 + 0.025 * n, 1.2);
}

double cltBendingSystemFactorShifted(int n)
{
    // One layer behind cltBendingSystemFactor: n = 1 gives 1.0, and the cap is reached at n = 9.
    return std::fmin(0.975 + 0.025 * n, 1.2);
}

double cltDecreasingLayerFactor(int n)
{
    // n = 3 gives 1.025; from n = 4 on the result is 1.0.
    return std::fmax(1.1 - 0.025 * n, 1.0);
}

double cltDecreasingLayerFactor2(int n)
{
    return cltDecreasingLayerFactor(n);
}

double cltDecreasingLayerFactor3(int n)
{
    return cltDecreasingLayerFactor(n);
}

double cltThicknessFactor(double x, int flag)
{
    if (flag == 0)
        return 1.1;
    if (x < 30.0)
        return 1.3;
    // Falls from 1.3 at x = 30 to the floor 1.2 at x = 40; 35 gives 1.25.
    return std::fmax(1.3 - (x - 30.0) * 0.1 / 10.0, 1.2);
}

double cltDirectionFactor(double ignored, int k)
{
    (void)ignored;
    return k == 1 ? 0.6 : 0.8;
}

void cltSetDefaultBoardWidths(KOLP_AUFBAU *a)
{
    if (!a)
        return;
    double tMin = 9999999.0;
    for (int i = 0; i < layerCount(a); ++i)
        if (a->schicht[i].d < tMin)
            tMin = a->schicht[i].d;
    // Overwrites widths already stored; 20x 30y 20x gives 80 mm for all four.
    a->b_x = a->b_y = a->e_x = a->e_y = 4.0 * tMin;
}
