#include "Meba76qt/fastener/minimumspacings.h"

#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/fastener/fastenermath.h"
#include "Meba76qt/fastener/fastenerspacings.h"
#include "Meba76qt/fastener/spacingrules.h"
#include "Meba76qt/fastenertype.h"
#include "nad/nadec5.h"
#include "nad/nadset.h"

#include <algorithm>
#include <cmath>

using namespace spacingrules;

namespace {

enum Rule {
    RULE_NONE,
    RULE_NAIL,
    RULE_PREDRILLED_NAIL,
    RULE_STAPLE,
    RULE_BOLT,
    RULE_DOWEL,
    RULE_CONNECTOR_FIRST,   // A1, B1, C10, C11
    RULE_CONNECTOR_SECOND,  // C1, C5, C2
    RULE_KERTO_NAIL,
    RULE_KERTO_BOLT,
    RULE_KERTO_DOWEL
};

bool isConnectorFirstKind(int type)
{
    return type == 25 || type == 31 || type == 28 || type == 33;
}

bool isConnectorSecondKind(int type)
{
    return type == 26 || type == 27 || type == 32;
}

Rule ruleOf(int type, int predrilled, int fittedBolt, int material, double d)
{
    if (isConnectorFirstKind(type))
        return RULE_CONNECTOR_FIRST;
    if (isConnectorSecondKind(type))
        return RULE_CONNECTOR_SECOND;
    if (type == 1)
        return RULE_STAPLE;
    if (material == MAT_KERTO_S || material == MAT_KERTO_Q) {
        if (isNail(type))
            return RULE_KERTO_NAIL;
        if (isWoodScrew(type))
            return d <= 6.01 ? RULE_KERTO_NAIL : RULE_KERTO_BOLT;
        if (isSpaxScrew(type) || isAssyScrew(type) || isTopixScrew(type))
            return d <= 6.1 ? RULE_KERTO_NAIL : RULE_KERTO_BOLT;
        if (type == 29)
            return RULE_KERTO_DOWEL;
        if (type == 30)
            return RULE_KERTO_BOLT;
        return RULE_NONE;
    }
    if (isNail(type) || type == 44)
        return predrilled ? RULE_PREDRILLED_NAIL : RULE_NAIL;
    if (isWoodScrew(type)) {
        if (d <= 6.01)
            return RULE_PREDRILLED_NAIL;
        return fittedBolt ? RULE_DOWEL : RULE_BOLT;
    }
    if (isSpaxScrew(type) || isAssyScrew(type) || isTopixScrew(type))
        return RULE_PREDRILLED_NAIL;
    if (type == 29)
        return RULE_DOWEL;
    if (type == 30)
        return fittedBolt ? RULE_DOWEL : RULE_BOLT;
    return RULE_NONE;
}

int tableOf(Rule rule, int type, bool annex)
{
    switch (rule) {
    case RULE_NAIL:
    case RULE_PREDRILLED_NAIL:
    case RULE_KERTO_NAIL:
        return annex ? 2 : 10;
    case RULE_STAPLE:
        return annex ? 3 : 13;
    case RULE_BOLT:
    case RULE_KERTO_BOLT:
    case RULE_KERTO_DOWEL:
        return annex ? 4 : 9;
    case RULE_DOWEL:
        return annex ? 5 : 8;
    case RULE_CONNECTOR_FIRST:
        if (type == 25 || type == 31)
            return annex ? 7 : 18;
        return annex ? 9 : 21;
    case RULE_CONNECTOR_SECOND:
        return annex ? 8 : 20;
    case RULE_NONE:
        break;
    }
    return 0;
}

// Boards scaled by 0.85 under an annex (Kerto only for staples).
bool isScaledBoard(int material, bool withKerto)
{
    if (material == MAT_KERTO_S || material == MAT_KERTO_Q)
        return withKerto;
    return isBoardMaterial(material) && material != MAT_POLLMEIER_LVL_S;
}

void write(const Six &six, double *a1, double *a2, double *a3t, double *a3c, double *a4t,
           double *a4c)
{
    fastenermath::store(a1, six.a1);
    fastenermath::store(a2, six.a2);
    fastenermath::store(a3t, six.a3t);
    fastenermath::store(a3c, six.a3c);
    fastenermath::store(a4t, six.a4t);
    fastenermath::store(a4c, six.a4c);
}

double toFloat(double v)
{
    return static_cast<double>(static_cast<float>(v));
}

} // namespace

int minimumSpacings(int fastenerType, int predrilled, int fittedBolt, int douglasFir,
                    int spacingRule, int material, double rho, double d, double listDiameter,
                    double alpha, double theta, double t1, double /*t2*/, double *a1, double *a2,
                    double *a3t, double *a3c, double *a4t, double *a4c)
{
    const bool annex = activeEc5Nad != nullptr;
    if (material == MAT_POLLMEIER_LVL_S) {
        const double deg = alpha * 180.0 / fastenermath::kPi;
        if (a1)
            *a1 = lvlSpacingA1(material, t1, fastenerType, d, theta, predrilled, deg);
        if (a2)
            *a2 = lvlSpacingA2(material, t1, fastenerType, d, theta, predrilled, deg);
        if (a3t)
            *a3t = lvlEndDistanceA3t(material, t1, fastenerType, d, theta, predrilled, deg);
        if (a3c)
            *a3c = lvlEndDistanceA3c(material, t1, fastenerType, d, theta, predrilled, deg);
        if (a4t)
            *a4t = lvlEdgeDistanceA4t(material, t1, fastenerType, d, theta, predrilled, deg);
        if (a4c)
            *a4c = lvlEdgeDistanceA4c(material, t1, fastenerType, d, theta, predrilled, deg);
        return annex ? 4 : 9;
    }

    const Rule rule = ruleOf(fastenerType, predrilled, fittedBolt, material, d);
    if (rule == RULE_NONE)
        return 0;
    const double D = simpsonSpacingDiameter(fastenerType, d);
    const Angle a = angleFromRadians(alpha);
    const bool qType = material == MAT_KERTO_Q;
    const bool germanRules = annex && activeEc5Nad->nationalRules != 0;

    Six six{};
    switch (rule) {
    case RULE_NAIL:
        six = nailRow(D, a, annex, rho, spacingRule != 0, material == MAT_GIPSKARTON,
                      germanRules && (material == MAT_OSB || material == MAT_SPANPLATTE));
        if (fastenerType == 44 && D >= 8)
            six.a3t = six.a3c = 15 * D;
        if (fastenerType == 44 && douglasFir) {
            six.a1 = toFloat(six.a1 * 1.5);
            six.a3t = toFloat(six.a3t * 1.5);
            six.a3c = toFloat(six.a3c * 1.5);
        }
        break;
    case RULE_PREDRILLED_NAIL:
        six = predrilledNailRow(D, a, annex);
        break;
    case RULE_STAPLE:
        six = stapleRow(d, a, annex, theta);
        break;
    case RULE_BOLT:
        six = boltRow(d, a, annex);
        break;
    case RULE_DOWEL:
        six = dowelRow(d, a, annex);
        break;
    case RULE_CONNECTOR_FIRST:
    case RULE_CONNECTOR_SECOND: {
        six = connectorRow(d, a, rule == RULE_CONNECTOR_FIRST);
        const Six bolt = boltRow(listDiameter, a, annex);
        six.a1 = std::max(six.a1, bolt.a1);
        six.a2 = std::max(six.a2, bolt.a2);
        six.a3t = std::max(six.a3t, bolt.a3t);
        six.a3c = std::max(six.a3c, bolt.a3c);
        six.a4t = std::max(six.a4t, bolt.a4t);
        six.a4c = std::max(six.a4c, bolt.a4c);
        break;
    }
    case RULE_KERTO_NAIL:
        six = kertoNailRow(D, a, qType);
        break;
    case RULE_KERTO_BOLT:
        six = kertoBoltRow(d, a, qType);
        break;
    case RULE_KERTO_DOWEL:
        six = kertoDowelRow(d, a, qType);
        break;
    case RULE_NONE:
        break;
    }

    // Member factors.
    const bool nailRule = rule == RULE_NAIL || rule == RULE_PREDRILLED_NAIL;
    if (annex && nailRule) {
        if (isMetalPlate(material)) {
            if (!(isWoodScrew(fastenerType) && d > 6.0))
                scaleA1A2(six, 0.7);
        } else if (isScaledBoard(material, false)) {
            scaleA1A2(six, 0.85);
        }
    } else if (annex && rule == RULE_STAPLE && isScaledBoard(material, true)) {
        scaleA1A2(six, 0.85);
    } else if (!annex && isNail(fastenerType) && !predrilled && isMetalPlate(material)) {
        six.a1 = toFloat(std::max(5 * D, six.a1 / 2));
    }

    write(six, a1, a2, a3t, a3c, a4t, a4c);
    return tableOf(rule, fastenerType, annex);
}

namespace {

double holeDiameter(double d, int fitted)
{
    return fitted ? d : d + 1;
}

} // namespace

void steelPlateHoleSpacings(double d, int fitted, double *p1, double *e1, double *e2,
                            double *p2)
{
    const double d0 = holeDiameter(d, fitted);
    fastenermath::store(p1, 2.2 * d0);
    fastenermath::store(e1, 1.2 * d0);
    fastenermath::store(e2, 1.2 * d0);
    fastenermath::store(p2, 2.4 * d0);
}

double steelPlateAlphaD(double d, int fitted)
{
    const double d0 = holeDiameter(d, fitted);
    return std::min(2.2 * d0 / (3 * d0) - 0.25, 1.2 * d0 / (3 * d0));
}

double steelPlateK1(double d, int fitted)
{
    const double d0 = holeDiameter(d, fitted);
    return std::min({2.4 * d0 * 1.4 / d0 - 1.7, 1.2 * d0 * 2.8 / d0 - 1.7, 2.5});
}

double steelPlateBearingFactor(double d, int fitted, double x, double *k1, double *alphaD)
{
    const double k = steelPlateK1(d, fitted);
    const double ad = steelPlateAlphaD(d, fitted);
    fastenermath::store(k1, k);
    fastenermath::store(alphaD, ad);
    return x * k * ad;
}

double steelPlateBearingResistance(double d, double fu, int fitted, double t, double *,
                                   double *, double *k1, double *alphaD)
{
    return steelPlateBearingFactor(d, fitted, fu * d * t, k1, alphaD);
}

namespace {

// The approval's loaded edge distance: (3 + 2 sin alpha) d up to d = 4, (3 + 4 sin alpha) d
// above (the sine with its sign).
double userSpaxLoadedEdge(double d, double alpha)
{
    return (d < 4.01 ? 3 + 2 * std::sin(alpha) : 3 + 4 * std::sin(alpha)) * d;
}

bool userSpaxApplies(int flag, int material)
{
    return flag == 0 && material >= 0 && material <= 3;
}

} // namespace

int userSpaxSpacingsA(FugeUserScrew screw, int flag, int material, double alpha, double *a1,
                      double *a2, double *a3t, double *a3c, double *a4t, double *a4c)
{
    if (!userSpaxApplies(flag, material) || (screw.tipType != 1 && screw.tipType != 2))
        return 0;
    const double d = screw.d;
    write(Six{5 * d, (3 + std::fabs(std::sin(alpha))) * d, 12 * d, 12 * d,
              userSpaxLoadedEdge(d, alpha), 3 * d},
          a1, a2, a3t, a3c, a4t, a4c);
    return 1;
}

int userSpaxSpacingsB(FugeUserScrew screw, int flag, int material, double alpha, double *a1,
                      double *a2, double *a3t, double *a3c, double *a4t, double *a4c)
{
    if (!userSpaxApplies(flag, material) || (screw.tipType != 2 && screw.tipType != 3))
        return 0;
    const double d = screw.d;
    write(Six{5 * d, 2.5 * d, 12 * d, 5 * d, userSpaxLoadedEdge(d, alpha), 3 * d}, a1, a2, a3t,
          a3c, a4t, a4c);
    return 1;
}
