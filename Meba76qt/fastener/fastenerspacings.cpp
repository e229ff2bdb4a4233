#include "Meba76qt/fastener/fastenerspacings.h"

#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/fastener/fastenermath.h"
#include "Meba76qt/fastener/spacingrules.h"
#include "Meba76qt/fastenertype.h"
#include "nad/nadec5.h"
#include "nad/nadset.h"

#include <algorithm>
#include <cmath>

using namespace spacingrules;

namespace {

// One member and one fastener as the spacing functions take them.
struct Member {
    int material;
    int grade;
    double thickness;
    int type;
    double d;
    double crownAngle;
    int predrilled;
    int fittedBolt;
    int douglas;
    int increasedEdgeDistance;
    int assyAsPredrilled;
};

bool isScrew(int type)
{
    return isWoodScrew(type) || isSpaxScrew(type) || isAssyScrew(type) || isTopixScrew(type);
}

// Predrilled, or an ASSY screw that counts as predrilled without an annex (thickness >= 5 d).
bool countsPredrilled(const Member &m, bool annex)
{
    return m.predrilled || (!annex && isAssyScrew(m.type) && m.thickness >= 5 * m.d);
}

Six othersRow(double d, double a3t, double a4t)
{
    return Six{6 * d, 4 * d, a3t, 6 * d, a4t, 3 * d};
}

// The row of nails and screws in the Kerto and LVL rules (the user screws 43, 44 are others).
bool inProductNailRow(int type)
{
    return isNailOrScrew(type) && type != 43 && type != 44;
}

Six plateSpacings(const Member &m)
{
    const double d0 = m.fittedBolt ? m.d : m.d + 1;
    const double e = 1.2 * d0;
    return Six{2.2 * d0, 2.4 * d0, e, e, e, e};
}

Six kertoSpacings(const Member &m, double d, Angle a, bool annex)
{
    const bool q = m.material == MAT_KERTO_Q;
    if ((isScrew(m.type) && d > 6.1) || m.type == 30)
        return kertoBoltRow(d, a, q);
    if (m.type == 29)
        return kertoDowelRow(d, a, q);
    if (inProductNailRow(m.type))
        return kertoNailRow(d, a, q);
    if (m.type == 1) {
        Six six = stapleRow(d, a, annex, m.crownAngle);
        if (annex)
            scaleA1A2(six, 0.85);
        return six;
    }
    return othersRow(d, 10 * d, 7 * d);
}

Six generalSpacings(const Member &m, double d, Angle a, bool annex)
{
    const bool board = annex && isBoardMaterial(m.material);
    if (isNailOrScrew(m.type)) {
        const bool assy = isAssyScrew(m.type);
        const bool screwLike = isWoodScrew(m.type) || isSpaxScrew(m.type) ||
                               isTopixScrew(m.type) || (assy && m.assyAsPredrilled) ||
                               countsPredrilled(m, annex);
        Six six{};
        if (screwLike) {
            six = predrilledNailRow(d, a, annex);
        } else {
            const double rho = fastenermath::memberDensity(m.material, m.grade, m.thickness);
            const bool german = annex && activeEc5Nad->nationalRules != 0;
            six = nailRow(d, a, annex, rho,
                          m.increasedEdgeDistance && (isNail(m.type) || assy),
                          m.material == MAT_GIPSKARTON,
                          german && (m.material == MAT_OSB || m.material == MAT_SPANPLATTE));
            if (assy) {
                if (d >= 8)
                    six.a3c = six.a3t = 15 * d;
                if (m.douglas) {
                    six.a1 *= 1.5;
                    six.a3c *= 1.5;
                    six.a3t *= 1.5;
                }
            }
        }
        if (board)
            scaleA1A2(six, 0.85);
        return six;
    }
    if (m.type == 1) {
        Six six = stapleRow(d, a, annex, m.crownAngle);
        if (board)
            scaleA1A2(six, 0.85);
        return six;
    }
    if (m.type == 29 || (m.type == 30 && m.fittedBolt))
        return dowelRow(d, a, annex);
    if (m.type == 30)
        return boltRow(d, a, annex);
    return othersRow(d, 10 * d, 7 * d);
}

// The Pollmeier LVL S rules at alpha in degrees.
Six lvlSpacings(const Member &m, double d, double alphaDeg, bool annex)
{
    const double rad = alphaDeg * fastenermath::kDegree;
    const Angle a = angleFromRadians(rad);
    const double cosA = std::cos(rad);
    const double sinA = a.sinRaw;
    const double theta = m.crownAngle;
    const double sinTheta = std::sin(theta * fastenermath::kDegree);
    const bool predrilled = countsPredrilled(m, annex);
    const bool endRange = inBoltEndRange(alphaDeg);
    const double loadedEdge = std::max((2 + 2 * sinA) * d, 3 * d);

    const bool screwRow = isScrew(m.type) && d > 6.1;
    if (screwRow || m.type == 30 || m.type == 29) {
        Six six{(4 + 3 * a.c) * d, 4 * d, std::max(7 * d, 105.0), 4 * d, loadedEdge, 3 * d};
        if (m.type == 29 && !screwRow)
            six.a3c = endRange ? std::max(std::max(7 * d, 105.0) * a.s, 3 * d) : 3 * d;
        else if (endRange)
            six.a3c = (1 + 6 * a.s) * d;
        return six;
    }
    if (inProductNailRow(m.type)) {
        if (predrilled)
            return Six{(4 + a.c) * d, (3 + a.s) * d, (7 + 5 * cosA) * d, 7 * d,
                       (d >= 5 ? 3 + 4 * sinA : 3 + 2 * sinA) * d, 3 * d};
        return Six{(d < 5 ? 5 + 5 * a.c : 5 + 7 * a.c) * d, 5 * d, (10 + 5 * cosA) * d, 10 * d,
                   (d >= 5 ? 5 + 5 * sinA : 5 + 2 * sinA) * d, 5 * d};
    }
    if (m.type == 1) {
        Six six{(theta >= 30 ? 10 + 5 * cosA : 15 + 5 * cosA) * d,
                (theta < 30 ? 10 : 5 + 10 * sinTheta) * d,
                (15 + 5 * cosA) * d,
                15 * d,
                (10 + 5 * sinA) * d,
                (5 + 5 * sinTheta) * d};
        if (annex)
            scaleA1A2(six, 0.85);
        return six;
    }
    const double six = 6 * d;   // every other fastener: 6 d throughout
    return Six{six, six, six, six, six, six};
}

Six spacingsAt(const Member &m, double alphaDeg)
{
    const bool annex = activeEc5Nad != nullptr;
    const double d = simpsonSpacingDiameter(m.type, m.d);
    if (m.material == MAT_POLLMEIER_LVL_S)
        return lvlSpacings(m, d, alphaDeg, annex);
    if (isMetalPlate(m.material))
        return plateSpacings(m);
    const Angle a = angleFromRadians(alphaDeg * fastenermath::kDegree);
    if (m.material == MAT_KERTO_S || m.material == MAT_KERTO_Q)
        return kertoSpacings(m, d, a, annex);
    return generalSpacings(m, d, a, annex);
}

FastenerSpacingBlock blockOf(const Six &six)
{
    return FastenerSpacingBlock{six.a1, six.a2, six.a3c, six.a3t, six.a4t, six.a4c};
}

Member lvlMember(double thickness, int type, double d, double crownAngle, int predrilled)
{
    return Member{MAT_POLLMEIER_LVL_S, 0, thickness, type, d, crownAngle, predrilled, 0, 0, 0, 0};
}

Six lvlAt(double thickness, int type, double d, double crownAngle, int predrilled,
          double alpha)
{
    const Member m = lvlMember(thickness, type, d, crownAngle, predrilled);
    return lvlSpacings(m, simpsonSpacingDiameter(type, d), alpha, activeEc5Nad != nullptr);
}

} // namespace

void fastenerSpacings(int material, int grade, double thickness, int fastenerType, double d,
                      double crownAngle, int predrilled, int fittedBolt, int douglas,
                      int increasedEdgeDistance, int assyAsPredrilled, FastenerSpacings *out)
{
    if (!out)
        return;
    const Member m{material, grade, thickness, fastenerType, d, crownAngle, predrilled,
                   fittedBolt, douglas, increasedEdgeDistance, assyAsPredrilled};
    out->at0 = blockOf(spacingsAt(m, 0));
    out->at90 = blockOf(spacingsAt(m, 90));
}

void fastenerSpacingsAtAngle(int material, int grade, double thickness, int fastenerType,
                             double d, double crownAngle, int predrilled, int fittedBolt,
                             int douglas, int increasedEdgeDistance, int assyAsPredrilled,
                             double alpha, FastenerSpacingsExtended *out)
{
    if (!out)
        return;
    const Member m{material, grade, thickness, fastenerType, d, crownAngle, predrilled,
                   fittedBolt, douglas, increasedEdgeDistance, assyAsPredrilled};
    out->atAngle = blockOf(spacingsAt(m, alpha));
}

double minSpacingA1(int material, int grade, double thickness, int fastenerType, double d,
                    double crownAngle, int predrilled, int fittedBolt, int douglas,
                    int assyAsPredrilled, double alpha)
{
    const Member m{material, grade, thickness, fastenerType, d, crownAngle, predrilled,
                   fittedBolt, douglas, 0, assyAsPredrilled};
    return spacingsAt(m, alpha).a1;
}

double minSpacingA2(int material, int grade, double thickness, int fastenerType, double d,
                    double crownAngle, int predrilled, int fittedBolt, int assyAsPredrilled,
                    double alpha)
{
    const Member m{material, grade, thickness, fastenerType, d, crownAngle, predrilled,
                   fittedBolt, 0, 0, assyAsPredrilled};
    return spacingsAt(m, alpha).a2;
}

double minEndDistanceA3c(int material, int grade, double thickness, int fastenerType, double d,
                         int predrilled, int fittedBolt, int douglas, int assyAsPredrilled,
                         double alpha)
{
    const Member m{material, grade, thickness, fastenerType, d, 0, predrilled,
                   fittedBolt, douglas, 0, assyAsPredrilled};
    return spacingsAt(m, alpha).a3c;
}

double minEndDistanceA3t(int material, int grade, double thickness, int fastenerType, double d,
                         int predrilled, int fittedBolt, int douglas, int assyAsPredrilled,
                         double alpha)
{
    const Member m{material, grade, thickness, fastenerType, d, 0, predrilled,
                   fittedBolt, douglas, 0, assyAsPredrilled};
    return spacingsAt(m, alpha).a3t;
}

double minEdgeDistanceA4c(int material, int grade, double thickness, int fastenerType, double d,
                          double crownAngle, int predrilled, int fittedBolt,
                          int increasedEdgeDistance, int assyAsPredrilled, double alpha)
{
    const Member m{material, grade, thickness, fastenerType, d, crownAngle, predrilled,
                   fittedBolt, 0, increasedEdgeDistance, assyAsPredrilled};
    return spacingsAt(m, alpha).a4c;
}

double minEdgeDistanceA4t(int material, int grade, double thickness, int fastenerType, double d,
                          int predrilled, int fittedBolt, int increasedEdgeDistance,
                          int assyAsPredrilled, double alpha)
{
    const Member m{material, grade, thickness, fastenerType, d, 0, predrilled,
                   fittedBolt, 0, increasedEdgeDistance, assyAsPredrilled};
    return spacingsAt(m, alpha).a4t;
}

double lvlSpacingA1(int, double thickness, int fastenerType, double d, double crownAngle,
                    int predrilled, double alpha)
{
    return lvlAt(thickness, fastenerType, d, crownAngle, predrilled, alpha).a1;
}

double lvlSpacingA2(int, double thickness, int fastenerType, double d, double crownAngle,
                    int predrilled, double alpha)
{
    return lvlAt(thickness, fastenerType, d, crownAngle, predrilled, alpha).a2;
}

double lvlEndDistanceA3c(int, double thickness, int fastenerType, double d, double crownAngle,
                         int predrilled, double alpha)
{
    return lvlAt(thickness, fastenerType, d, crownAngle, predrilled, alpha).a3c;
}

double lvlEndDistanceA3t(int, double thickness, int fastenerType, double d, double crownAngle,
                         int predrilled, double alpha)
{
    return lvlAt(thickness, fastenerType, d, crownAngle, predrilled, alpha).a3t;
}

double lvlEdgeDistanceA4c(int, double thickness, int fastenerType, double d, double crownAngle,
                          int predrilled, double alpha)
{
    return lvlAt(thickness, fastenerType, d, crownAngle, predrilled, alpha).a4c;
}

double lvlEdgeDistanceA4t(int, double thickness, int fastenerType, double d, double crownAngle,
                          int predrilled, double alpha)
{
    return lvlAt(thickness, fastenerType, d, crownAngle, predrilled, alpha).a4t;
}
