#include "Meba76qt/fastener/cltspacings.h"

#include "Meba76qt/fastener/fastenermath.h"
#include "Meba76qt/fastenertype.h"

#include <algorithm>
#include <cmath>

namespace {

enum Family { SCREW, NAIL, DOWEL, BOLT, OTHER };

Family familyOf(int type, int fittedBolt)
{
    if (isWoodScrew(type) || isSpaxScrew(type) || isTopixScrew(type) || isAssyScrew(type))
        return SCREW;
    if (isNail(type) || type == 1)
        return NAIL;
    if (type == 29 || (type == 30 && fittedBolt))
        return DOWEL;
    if (type == 30)
        return BOLT;
    return OTHER;
}

struct Trig {
    double c;
    double s;
};

Trig trig(double alphaDeg)
{
    const double r = alphaDeg * fastenermath::kDegree;
    return Trig{std::cos(r), std::sin(r)};
}

int layerCount(const KOLP_AUFBAU *layup)
{
    return std::clamp<int>(layup->anz_schichten, 0, KOLP_MAX_SCHICHTEN);
}

} // namespace

double cltMinSpacingA1(const KOLP_AUFBAU *, int fastenerType, double d, int fittedBolt,
                       double alpha)
{
    const Trig t = trig(alpha);
    switch (familyOf(fastenerType, fittedBolt)) {
    case SCREW:
        return 4 * d;
    case NAIL:
        return (3 + 3 * t.c) * d;
    case DOWEL:
        return (3 + 2 * t.c) * d;
    case BOLT:
        return std::min((3 + 2 * t.c) * d, 4 * d);
    case OTHER:
        break;
    }
    return 6 * d;
}

double cltMinSpacingA2(const KOLP_AUFBAU *, int fastenerType, double d, int fittedBolt)
{
    switch (familyOf(fastenerType, fittedBolt)) {
    case SCREW:
        return 2.5 * d;
    case NAIL:
    case DOWEL:
        return 3 * d;
    case BOLT:
    case OTHER:
        break;
    }
    return 4 * d;
}

double cltMinEndDistanceA3t(const KOLP_AUFBAU *, int fastenerType, double d, int fittedBolt,
                            double alpha)
{
    switch (familyOf(fastenerType, fittedBolt)) {
    case SCREW:
        return 6 * d;
    case NAIL:
        return (7 + 3 * trig(alpha).c) * d;
    case DOWEL:
    case BOLT:
        return 5 * d;
    case OTHER:
        break;
    }
    return 10 * d;
}

double cltMinEndDistanceA3c(const KOLP_AUFBAU *, int fastenerType, double d, int fittedBolt,
                            double alpha)
{
    switch (familyOf(fastenerType, fittedBolt)) {
    case DOWEL:
    case BOLT:
        return std::min(4 * d, 4 * d * trig(alpha).s);
    case SCREW:
    case NAIL:
    case OTHER:
        break;
    }
    return 6 * d;
}

double cltMinEdgeDistanceA4t(const KOLP_AUFBAU *, int fastenerType, double d, int fittedBolt,
                             double alpha)
{
    switch (familyOf(fastenerType, fittedBolt)) {
    case SCREW:
        return 6 * d;
    case NAIL:
        return (3 + 4 * trig(alpha).s) * d;
    case DOWEL:
    case BOLT:
        return 3 * d;
    case OTHER:
        break;
    }
    return 7 * d;
}

double cltMinEdgeDistanceA4c(const KOLP_AUFBAU *, int fastenerType, double d)
{
    return familyOf(fastenerType, 0) == SCREW ? 2.5 * d : 3 * d;
}

void cltFastenerSpacings(const KOLP_AUFBAU *layup, int fastenerType, double d, int fittedBolt,
                         FastenerSpacings *out)
{
    if (!out)
        return;
    for (int i = 0; i < 2; ++i) {
        const double alpha = i == 0 ? 0 : 90;
        FastenerSpacingBlock &b = i == 0 ? out->at0 : out->at90;
        b.a1 = cltMinSpacingA1(layup, fastenerType, d, fittedBolt, alpha);
        b.a2 = cltMinSpacingA2(layup, fastenerType, d, fittedBolt);
        b.a3c = cltMinEndDistanceA3c(layup, fastenerType, d, fittedBolt, alpha);
        b.a3t = cltMinEndDistanceA3t(layup, fastenerType, d, fittedBolt, alpha);
        b.a4t = cltMinEdgeDistanceA4t(layup, fastenerType, d, fittedBolt, alpha);
        b.a4c = cltMinEdgeDistanceA4c(layup, fastenerType, d);
    }
}

double cltLengthInLayers(const KOLP_AUFBAU *layup, double from, double to, int orientation)
{
    if (!layup || !(to > from))
        return 0;
    const int n = layerCount(layup);
    int i = 0;
    double s = 0;
    for (; i < n; ++i) {
        s += layup->schicht[i].d;
        if (s >= from)
            break;
    }
    if (i >= n)
        return 0;
    double length = layup->schicht[i].richtung == orientation ? std::min(s, to) - from : 0;
    for (++i; i < n && s < to; ++i) {
        const KOLP_SCHICHT &layer = layup->schicht[i];
        if (layer.richtung == orientation)
            length += std::min(layer.d, to - s);
        s += layer.d;
    }
    return length;
}

double cltLowestDensity(const KOLP_AUFBAU *layup)
{
    const int n = layup ? layerCount(layup) : 0;
    double lowest = 0;
    for (int i = 0; i < n; ++i) {
        const KOLP_SCHICHT &s = layup->schicht[i];
        const double rho = fastenermath::memberDensity(s.material, s.guete, s.d);
        if (i == 0 || rho < lowest)
            lowest = rho;
    }
    return lowest;
}

double cltMeanDensity(const KOLP_AUFBAU *layup, double from, double to)
{
    if (!layup)
        return 0;
    if (to < from || from < 0 || to < 0) {
        from = 0;
        to = layup->d_gesamt;
    }
    const int n = layerCount(layup);
    double weighted = 0;
    double counted = 0;
    auto add = [&](const KOLP_SCHICHT &layer, double length) {
        if (length <= 0)
            return;
        weighted += length * fastenermath::memberDensity(layer.material, layer.guete, layer.d);
        counted += length;
    };
    int i = 0;
    double s = 0;
    for (; i < n; ++i) {
        s += layup->schicht[i].d;
        if (s >= from)
            break;
    }
    if (i < n && s > from)
        add(layup->schicht[i], std::min(s, to) - from);
    for (++i; i < n && s < to; ++i) {
        add(layup->schicht[i], std::min(layup->schicht[i].d, to - s));
        s += layup->schicht[i].d;
    }
    return counted > 0 ? weighted / counted : 0;
}
