#include "Meba76qt/fastener/spacingrules.h"

#include "Meba76qt/fastener/fastenermath.h"

#include <algorithm>
#include <cmath>

namespace spacingrules {

using fastenermath::kPi;

Angle angleFromRadians(double alpha)
{
    Angle a{};
    a.deg = alpha * 180.0 / kPi;
    a.sinRaw = std::sin(alpha);
    double r = alpha;
    if (std::isfinite(r)) {
        r = std::fmod(r, kPi);   // the same as subtracting or adding pi step by step
        while (r > 1.570796326795)
            r -= kPi;
        while (r < 0)
            r += kPi;
    }
    double reduced = std::asin(std::sin(r));
    a.c = std::cos(reduced);
    a.s = std::sin(reduced);
    return a;
}

bool inBoltEndRange(double deg)
{
    return (deg > 30 && deg < 60) || (deg >= 90 && deg < 150) || (deg >= 210 && deg < 270);
}

Six predrilledNailRow(double d, Angle a, bool annex)
{
    Six r{};
    r.a1 = annex ? (4 + a.c) * d : (3 + 2 * a.c) * d;
    r.a2 = annex ? (3 + a.s) * d : 3 * d;
    r.a3t = (7 + 5 * a.c) * d;
    r.a3c = 7 * d;
    r.a4t = d < 5 ? (3 + 2 * a.s) * d : (3 + 4 * a.s) * d;
    r.a4c = 3 * d;
    return r;
}

Six nailRow(double d, Angle a, bool annex, double rho, bool spacingRule, bool gypsum,
            bool osbAsThin)
{
    Six r{};
    if (rho > 420) {
        r.a1 = gypsum ? 10 * d : (7 + 8 * a.c) * d;
        r.a2 = 7 * d;
        r.a3t = (15 + 5 * a.c) * d;
        r.a3c = 15 * d;
        r.a4t = d < 5 ? (7 + 2 * a.s) * d : (7 + 5 * a.s) * d;
        r.a4c = osbAsThin ? 3 * d : 7 * d;
    } else if (d < 5) {
        r.a1 = (5 + 5 * a.c) * d;
        r.a2 = 5 * d;
        r.a3t = annex ? (10 + 5 * a.c) * d : (7 + 5 * a.c) * d;
        r.a3c = annex ? 10 * d : 7 * d;
        r.a4t = (5 + 2 * a.s) * d;
        r.a4c = 5 * d;
    } else {
        r.a1 = (5 + 7 * a.c) * d;
        r.a2 = 5 * d;
        r.a3t = (10 + 5 * a.c) * d;
        r.a3c = 10 * d;
        r.a4t = (5 + 5 * a.s) * d;
        r.a4c = 5 * d;
    }
    if (spacingRule)
        r.a4t = r.a4c = (rho > 420 ? 14 : 10) * d;
    return r;
}

Six stapleRow(double d, Angle a, bool annex, double thetaDeg)
{
    Six r{};
    double sinTheta = std::sin(thetaDeg * fastenermath::kDegree);
    r.a1 = thetaDeg < 30 ? (15 + 5 * a.c) * d : (10 + 5 * a.c) * d;
    r.a3t = (15 + 5 * a.c) * d;
    r.a3c = 15 * d;
    if (annex) {
        r.a2 = 15 * d;
        r.a4t = (15 + 5 * a.s) * d;
        r.a4c = 10 * d;
    } else {
        r.a2 = thetaDeg < 30 ? 10 * d : (5 + 10 * sinTheta) * d;
        r.a4t = (10 + 5 * a.s) * d;
        r.a4c = (5 + 5 * sinTheta) * d;
    }
    return r;
}

// The annex a4,t of bolts and dowels: max((2 + 2 sin alpha) d, 3 d) with the signed sine.
static double loadedEdgeBolt(double d, Angle a)
{
    return std::max((2 + 2 * a.sinRaw) * d, 3 * d);
}

Six boltRow(double d, Angle a, bool annex)
{
    Six r{};
    r.a2 = 4 * d;
    r.a3t = std::max(7 * d, 80.0);
    r.a4c = 3 * d;
    if (annex) {
        r.a1 = (4 + a.c) * d;
        r.a3c = inBoltEndRange(a.deg) ? (1 + 6 * a.s) * d : 4 * d;
        r.a4t = loadedEdgeBolt(d, a);
    } else {
        r.a1 = std::max((3 + 2 * a.c) * d, 4 * d);
        r.a3c = std::max(7 * d * a.s, 4 * d);
        r.a4t = 3 * d;
    }
    return r;
}

Six dowelRow(double d, Angle a, bool annex)
{
    Six r{};
    r.a1 = (3 + 2 * a.c) * d;
    r.a2 = 3 * d;
    r.a3t = std::max(7 * d, 80.0);
    r.a4c = 3 * d;
    if (annex) {
        r.a4t = loadedEdgeBolt(d, a);
        double beta = a.deg < 90 ? a.deg + 180 : a.deg;
        if ((beta >= 90 && beta < 150) || (beta >= 210 && beta < 270))
            r.a3c = r.a3t * a.s;
        else if (beta >= 150 && beta < 210)
            r.a3c = std::max(3.5 * d, 40.0);
        else
            r.a3c = 3.5 * d;
    } else {
        r.a3c = std::max(7 * d * a.s, 3 * d);
        r.a4t = 3 * d;
    }
    return r;
}

Six connectorRow(double dc, Angle a, bool firstKind)
{
    Six r{};
    r.a1 = (1.2 + (firstKind ? 0.8 : 0.3) * a.c) * dc;
    r.a2 = 1.2 * dc;
    r.a3t = (firstKind ? 2.0 : 1.5) * dc;
    if (a.deg <= 30)
        r.a3c = 1.2 * dc;
    else
        r.a3c = firstKind ? (0.4 + 1.6 * a.s) * dc : (0.9 + 0.6 * a.s) * dc;
    r.a4t = (0.6 + 0.2 * a.s) * dc;
    r.a4c = 0.6 * dc;
    return r;
}

Six kertoNailRow(double d, Angle a, bool qType)
{
    Six r{};
    if (qType) {
        r.a1 = (5 + 2 * a.c) * d;
        r.a2 = 5 * d;
        r.a3t = (4 + 3 * a.c) * d;
        r.a3c = 5 * d;
        r.a4t = (3 + 4 * a.s) * d;
        r.a4c = 3 * d;
    } else {
        r.a1 = d < 5 ? (5 + 5 * a.c) * d : (5 + 7 * a.c) * d;
        r.a2 = 5 * d;
        r.a3t = (10 + 5 * a.c) * d;
        r.a3c = 10 * d;
        r.a4t = d < 5 ? (5 + 2 * a.s) * d : (5 + 5 * a.s) * d;
        r.a4c = 5 * d;
    }
    return r;
}

Six kertoBoltRow(double d, Angle a, bool qType)
{
    Six r{};
    r.a1 = qType ? 4 * d : (4 + 3 * a.c) * d;
    r.a2 = 4 * d;
    r.a3t = qType ? std::max(4 * d, 60.0) : std::max(7 * d, 105.0);
    r.a3c = qType ? 4 * d : boltRow(d, a, true).a3c;
    r.a4t = loadedEdgeBolt(d, a);
    r.a4c = 3 * d;
    return r;
}

Six kertoDowelRow(double d, Angle a, bool qType)
{
    Six r = kertoBoltRow(d, a, qType);
    if (qType) {
        r.a1 = (3 + a.c) * d;
        r.a2 = 3 * d;
        r.a3c = (3 + a.s) * d;
    } else {
        r.a3c = inBoltEndRange(a.deg) ? std::max(r.a3t * a.s, 3 * d) : 3 * d;
    }
    return r;
}

} // namespace spacingrules
