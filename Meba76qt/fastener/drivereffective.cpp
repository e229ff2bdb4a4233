/*
 * Reduces a row of fasteners to the number that counts in the design. fastenerEffectiveNumber
 * sorts the type code into a family and hands over to the bolt, connector or nail routine. Rules
 * that depend on the load direction compute a value for force along the grain and blend it
 * linearly towards the full n at 90 degrees. The global activeEc5Nad selects the annex or the DIN
 * form of the bolt and connector rules.
 */
#include "Meba76qt/fastener/drivereffective.h"

#include "Meba76qt/fastener/driverthickness.h"
#include "Meba76qt/fastenertype.h"
#include "nad/nadset.h"

#include <algorithm>
#include <cmath>

namespace {

// n at 90 degrees, nef0 at 0 degrees, linear between.
double towardsRightAngle(int n, double nef0, double r)
{
    return n * r / 90 + nef0 * (90 - r) / 90;
}

} // namespace

double effectiveFastenerNumber(double d, int n, double a1, double alpha)
{
    double a = std::fabs(alpha);
    // Two folds give the acute angle to the grain: 200 becomes 160, then 20.
    if (a > 180)
        a = 360 - a;
    const double r = a <= 90 ? a : 180 - a;
    if (n < 2)
        return n;
    // With an annex, n = 5, d = 12 and a1 = 60 give k = 60 / 156 = 0.385 and nef0 = 4.26 * 0.788 =
    // 3.35.
    const double k = activeEc5Nad ? a1 / (13 * d) : a1 / (10 * d);
    const double nef0 = std::min(double(n), std::pow(n, 0.9) * std::pow(k, 0.25));
    return towardsRightAngle(n, nef0, r);
}

double connectorEffectiveNumber(int n, double alpha)
{
    if (n <= 1)
        return activeEc5Nad ? n : std::min(double(n), 10.0);
    // (8.71): rows of more than 20 connectors count as 10.
    const double m = n > 20 ? 10.0 : 2 + (1 - n / 20.0) * (n - 2);
    if (activeEc5Nad)
        return m;
    return std::min(towardsRightAngle(n, m, alpha), 10.0);
}

double nailEffectiveNumber(double d, int predrilled, int n, double a1)
{
    if (n <= 1)
        return n;
    return std::pow(n, nailEffectiveExponent(d, a1, predrilled));
}

double fastenerEffectiveNumber(int type, double d, int predrilled, int n, double a1,
                               double alpha)
{
    const bool screw = (type >= 2 && type <= 15) || type == 43 || type == 44
                       || isTopixScrew(type);
    // The margin above 6 keeps a nominal 6 mm screw on the nail rule despite rounding.
    if (screw)
        return d > 6.001 ? effectiveFastenerNumber(d, n, a1, alpha)
                         : nailEffectiveNumber(d, predrilled, n, a1);
    if (type == VM_STABDUEBEL || type == VM_BOLZEN)
        return effectiveFastenerNumber(d, n, a1, alpha);
    if (isRingDiscConnector(type))
        return connectorEffectiveNumber(n, alpha);
    if (type == VM_NAGEL || type == VM_KLAMMER || isSpecialNail(type))
        return nailEffectiveNumber(d, predrilled, n, a1);
    return n;
}

double effectiveFastenerNumberByArea(double d, int n, double x, double y, double alpha)
{
    if (n < 2)
        return n;
    const double nef0 =
        std::min(double(n), std::pow(n, 0.9) * std::pow(x * y / (50 * d * d), 0.25));
    return towardsRightAngle(n, nef0, alpha);
}

double fastenerNumberExp09(int n)
{
    return n < 2 ? n : std::pow(n, 0.9);
}
