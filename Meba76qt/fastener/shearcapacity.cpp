#include "Meba76qt/fastener/shearcapacity.h"

#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/clt/cltcatalog.h"
#include "Meba76qt/fastener/cltspacings.h"
#include "Meba76qt/fastener/connectorhelpers.h"
#include "Meba76qt/fastener/embedment.h"
#include "Meba76qt/fastener/fastenermath.h"
#include "Meba76qt/fastener/minimumspacings.h"
#include "Meba76qt/fastener/yieldmoment.h"
#include "Meba76qt/fastenertype.h"
#include "orvoextr/querschnitt/alguete.h"
#include "orvoextr/querschnitt/stguete.h"

#include <algorithm>
#include <cmath>

using fastenermath::kDegree;

namespace {

const double kSqrt2 = std::sqrt(2.0);

bool isCltMember(const KOLP_AUFBAU *layup, int material)
{
    return layup && material == MAT_BRETTSPERRHOLZ;
}

bool isDowelOrBolt(int type)
{
    return type == VM_STABDUEBEL || type == VM_BOLZEN;
}

bool hasShearCapacity(const FastenerConnection &c)
{
    return (isNailScrewOrStaple(c.fastenerType) || isDowelOrBolt(c.fastenerType)) && c.d > 0;
}

// Embedment strength of member 1 or 2 with its notice code.
double memberEmbedment(const FastenerConnection &c, int member, bool doubleShear, int *status)
{
    *status = 0;
    const KOLP_AUFBAU *layup = member == 1 ? c.layup1 : c.layup2;
    const int material = member == 1 ? c.material1 : c.material2;
    const int grade = member == 1 ? c.grade1 : c.grade2;
    const double t = member == 1 ? c.t1 : c.t2;
    const double alphaDeg = member == 1 ? c.alpha1 : c.alpha2;
    double d = doubleShear ? std::floor(c.d) : c.d;
    if (c.fastenerType == VM_BOLZEN && !c.fittedBolt)
        d += 1;
    if (isCltMember(layup, material))
        return cltEmbedmentStrength(layup, c.fastenerType, d,
                                    member == 1 ? c.depthFrom1 : c.depthFrom2,
                                    member == 1 ? c.depthTo1 : c.depthTo2, c.predrilled,
                                    alphaDeg * kDegree, c.axisGrainAngle * kDegree, c.narrowFace);
    if (isMetalPlate(material))
        return 0;
    const FREE_MATERIAL *free = member == 1 ? c.freeMaterial1 : c.freeMaterial2;
    const double rho = fastenermath::memberDensity(material, grade, t, free);
    if (doubleShear && material == MAT_BAUBUCHE_PLATTE)
        return beechLvlEmbedmentStrength(c.fastenerType, material, grade, rho, d, c.predrilled,
                                         alphaDeg * kDegree,
                                         member == 1 ? c.boardAngleA1 : c.boardAngleA2,
                                         member == 1 ? c.boardAngleB1 : c.boardAngleB2, nullptr,
                                         nullptr);
    double fh = 0;
    *status = fastenerEmbedmentStrength(&fh, d, c.fastenerType, c.predrilled, alphaDeg * kDegree,
                                        t, rho, material, grade, nullptr);
    return fh;
}

// f_u,k of the yield moment: a dowel, and a bolt of a given steel grade, take their steel grade's
// value when they join a steel plate to timber.
double usedTensileStrength(const FastenerConnection &c)
{
    double fu = c.fuk;
    const bool steelTimber = isMetalPlate(c.material1) || isMetalPlate(c.material2);
    if (steelTimber && (c.fastenerType == VM_STABDUEBEL
                        || (c.fastenerType == VM_BOLZEN && c.steelGrade >= 0))) {
        if (const StGuete *grade = Get_StGuete_Data(c.steelGrade))
            fu = grade->fu;
    }
    return fu;
}

// M_y,Rk by fastener family; shankMoment receives the smooth-shank moment of a wood screw (else
// the same value).
double yieldMomentOf(const FastenerConnection &c, double fu, double *shankMoment)
{
    const int type = c.fastenerType;
    const double d = c.d;
    double m;
    if (isSpaxScrew(type))
        m = c.stainless ? spaxStainlessYieldMoment(d) : spaxYieldMoment(d);
    else if (isAssyScrew(type))
        m = c.stainless ? assyStainlessYieldMoment(d) : assyYieldMoment(d);
    else if (isTopixScrew(type))
        m = c.stainless ? topixYieldMoment(type, d) : topixCarbonYieldMoment(d);
    else if (type == VM_BOLZEN && c.threadedRod)
        m = roundNailYieldMoment(threadedRodEffectiveDiameter(d), fu);
    else if (isWoodScrew(type))
        m = woodScrewYieldMoment(d, fu);
    else if (type == VM_SIMPSON_CSA)
        m = connectorScrewYieldMoment(d, 1);
    else
        m = roundNailYieldMoment(d, fu);   // staples: 0.3 f_u d^2.6 with f_u >= 800, (8.29)
    if (shankMoment)
        *shankMoment = isWoodScrew(type) ? roundNailYieldMoment(d, fu) : m;
    return m;
}

// The smallest of values (codes in the same order); on equal values the earlier code wins.
double smallest(const double *values, const int *codes, int n, int *code)
{
    int best = 0;
    for (int i = 1; i < n; ++i)
        if (values[i] < values[best])
            best = i;
    *code = codes[best];
    return values[best];
}

// Staple factors of both shear cases.
double stapleRules(const FastenerConnection &c, double value)
{
    if (c.fastenerType != VM_KLAMMER)
        return value;
    value *= 2;
    if ((c.material1 == MAT_FERMACELL || c.material2 == MAT_FERMACELL) && c.d > 1.5)
        value *= 1.5 / c.d;
    if (c.crownAngle < 30)
        value *= 0.7;
    return value;
}

// Bearing limit of an aluminium plate member of thickness t.
double aluminiumLimit(const FastenerConnection &c, int grade, double t, double value,
                      FastenerCapacityResult *result)
{
    const double fu = Get_AlGuete_fu(grade);
    double k1 = 0, alphaD = 0;
    const double bearing =
        steelPlateBearingResistance(c.d, fu, c.fittedBolt, t, nullptr, nullptr, &k1, &alphaD);
    if (result) {
        result->fuAluminium = fu;
        result->aluminiumCapacity = bearing;
        result->aluminiumValue1 = k1;
        result->aluminiumValue2 = alphaD;
    }
    return std::min(value, bearing);
}

// The capacity of a steel plate by its class: thin, thick, or k thick + (1 - k) thin with the
// thick code moved by betweenOffset; an unknown class gives 0 with otherCode.
double plateClassValue(int cls, double k, double thinValue, int thinCode, double thickValue,
                       int thickCode, int betweenOffset, int otherCode, int *code,
                       FastenerCapacityResult *result)
{
    if (result)
        result->plateClass = cls;
    switch (cls) {
    case 0:
        *code = thinCode;
        return thinValue;
    case 2:
        *code = thickCode;
        return thickValue;
    case 1:
        *code = thickCode + betweenOffset;
        return k * thickValue + (1 - k) * thinValue;
    default:
        *code = otherCode;
        return 0;
    }
}

// Embedment strengths and yield moments of one computation, stored in the result record.
struct Basis {
    double fh1, fh2;
    double m;    // M_y,Rk
    double ms;   // smooth-shank moment of a wood screw (else m)
};

Basis computeBasis(const FastenerConnection &c, bool doubleShear,
                   FastenerCapacityResult *result)
{
    Basis b{};
    int s1 = 0, s2 = 0;
    b.fh1 = memberEmbedment(c, 1, doubleShear, &s1);
    b.fh2 = memberEmbedment(c, 2, doubleShear, &s2);
    const double fu = usedTensileStrength(c);
    b.m = yieldMomentOf(c, fu, &b.ms);
    if (result) {
        result->embedmentStatus1 = s1;
        result->embedmentStatus2 = s2;
        result->fh1 = b.fh1;
        result->fh2 = b.fh2;
        result->myk = b.m;
        result->fuUsed = fu;
    }
    return b;
}

} // namespace

double ropeEffectContribution(int fastenerType, double johansenPart, double axialCapacity)
{
    if (fastenerType == VM_SIMPSON_CNA)
        return 0.6 * axialCapacity;
    double k = 1.0;
    if (fastenerType == VM_NAGEL || fastenerType == VM_KLAMMER)
        k = 0.15;
    else if (fastenerType == VM_SIMPSON_CSA)
        k = 0.4;
    else if (isSpecialNail(fastenerType))
        k = 0.5;
    else if (fastenerType == VM_BOLZEN)
        k = 0.25;
    return std::min(axialCapacity / 4, k * johansenPart);
}

double ropeEffect(int fastenerType, double johansenPart, double axialCapacity)
{
    // A staple's two legs share the axial capacity of the joint.
    if (fastenerType == VM_KLAMMER)
        axialCapacity /= 2;
    return ropeEffectContribution(fastenerType, johansenPart, axialCapacity);
}

double cltEmbedmentStrength(const KOLP_AUFBAU *layup, int fastenerType, double d,
                            double depthFrom, double depthTo, int predrilled, double alpha,
                            double epsilon, int narrowFace)
{
    using fastenermath::cos2;
    using fastenermath::sin2;
    if (!layup)
        return 0;
    const int kind = layup->hersteller;
    const bool kindSimple = kind == 0 || kind == 3 || kind == 4 || kind == 5;
    const bool nailLike = isNail(fastenerType) || fastenerType == VM_KLAMMER;
    const bool screw = isNailOrScrew(fastenerType) && !isNail(fastenerType);
    if (narrowFace) {
        if (isWoodScrew(fastenerType) || isSpaxScrew(fastenerType) || isAssyScrew(fastenerType))
            return 20 / std::sqrt(d);
        if (isTopixScrew(fastenerType))
            return d >= 4 && kind >= 0 && kind <= 7 ? 20 / std::sqrt(d) : 0;
        if (isDowelOrBolt(fastenerType))
            return 9 * (1 - 0.017 * d);
        return 0;
    }
    const double k90 = kindSimple ? 1.1 : embedmentK90(d, MAT_BRETTSPERRHOLZ);
    // An own layup has no product line behind it: its fasteners bear on the characteristic
    // density of its layers' grade (the lowest where they differ); the density rules of a
    // product line apply to its catalogue layups only.
    const bool ownLayup = !cltIsCatalogueLayup(layup);
    double rho = ownLayup ? cltLowestDensity(layup) : cltMeanDensity(layup, depthFrom, depthTo);
    double f = 0;
    if (nailLike) {
        const double minimum = kind >= 3 && kind <= 5 ? 2.8 : 2.79;
        f = isNail(fastenerType) && d < minimum ? 0 : embedmentStrengthTimber(d, rho, predrilled);
    } else if (screw) {
        if (kind == 0 && !ownLayup) {
            double firstThree = 0;
            for (int i = 0; i < std::min(3, layup->anz_schichten); ++i)
                firstThree += layup->schicht[i].d;
            if (firstThree < depthTo - depthFrom + 1)
                rho = 400;
        }
        f = d < 4 ? 0
                  : embedmentStrengthTimber(d, rho, predrilled)
                        / (sin2(epsilon) + 2.5 * cos2(epsilon));
    } else if (isDowelOrBolt(fastenerType)) {
        if (kindSimple)
            f = 32 * (1 - 0.015 * d) / (1.1 * sin2(alpha) + cos2(alpha));
        else if (kind == 6 || kind == 7)
            f = 32 * (1 - 0.015 * d) / (k90 * sin2(alpha) + cos2(alpha));
        else
            f = 0.082 * (1 - 0.01 * d) * rho / (k90 * sin2(alpha) + cos2(alpha));
    }
    if ((nailLike || screw) && depthTo - depthFrom < 4 * d)
        f = 0;
    return f;
}

double fastenerCapacityPerPlane(const FastenerConnection *connection,
                                FastenerCapacityResult *result)
{
    if (!connection || !hasShearCapacity(*connection))
        return 0;
    const FastenerConnection &c = *connection;
    const Basis basis = computeBasis(c, false, result);
    const double fh1 = basis.fh1, fh2 = basis.fh2, m = basis.m, ms = basis.ms;
    const int type = c.fastenerType;
    const double d = c.d, t1 = c.t1, t2 = c.t2;
    auto rope = [&](double part) { return part + ropeEffect(type, part, c.ropeAxialCapacity); };

    double value = 0;
    int code = 0;
    if (!isMetalPlate(c.material1)) {
        if (fh1 < 1e-6 || fh2 < 1e-6)
            return 0;
        const double b = fh2 / fh1;
        const double r = t2 / t1;
        const double v[6] = {
            fh1 * t1 * d,
            fh2 * t2 * d,
            rope(fh1 * t1 * d / (1 + b)
                 * (std::sqrt(b + 2 * b * b * (1 + r + r * r) + b * b * b * r * r)
                    - b * (1 + r))),
            rope(1.05 * fh1 * t1 * d / (2 + b)
                 * (std::sqrt(2 * b * (1 + b) + 4 * b * (2 + b) * m / (fh1 * d * t1 * t1)) - b)),
            rope(1.05 * fh1 * t2 * d / (1 + 2 * b)
                 * (std::sqrt(2 * b * b * (1 + b) + 4 * b * (1 + 2 * b) * m / (fh1 * d * t2 * t2))
                    - b)),
            rope(1.15 * std::sqrt(2 * b / (1 + b)) * std::sqrt(2 * m * fh1 * d))};
        static const int codes[6] = {1, 2, 3, 4, 5, 6};
        value = smallest(v, codes, 6, &code);
    } else {
        if (fh2 < 1e-6)
            return 0;
        double k = 0;
        const int cls = plateThicknessClass(type, c.material1, d, t1, &k);
        // Wood screws: threaded-part moment m in code 12, shank moment ms in code 14.
        const double thin[2] = {(kSqrt2 - 1) * fh2 * t2 * d,
                                rope(1.15 * std::sqrt(2 * m * fh2 * d))};
        double v15;
        if (isWoodScrew(type)) {
            const double a = kSqrt2 * std::sqrt(2 * ms * fh2 * d);
            const double bb = kSqrt2 * std::sqrt((ms + m) * fh2 * d);
            const double shank = c.length - t1 - c.threadLength;
            const double s = shank > bb / (fh2 * d) ? a : bb;
            const double dd = shank * fh2 * d + kSqrt2 * std::sqrt(2 * m * fh2 * d);
            v15 = rope(1.15 * std::min({a, s, dd}));
        } else {
            v15 = rope(2.3 * std::sqrt(m * fh2 * d));
        }
        const double thick[3] = {
            fh2 * t2 * d,
            rope(fh2 * t2 * d * (std::sqrt(2 + 4 * ms / (fh2 * d * t2 * t2)) - 1)), v15};
        int thinCode = thin[1] <= thin[0] ? 12 : 11;
        const double thinValue = std::min(thin[0], thin[1]);
        int thickCode = thick[1] <= thick[0] ? 14 : 13;
        double thickValue = std::min(thick[0], thick[1]);
        if (thick[2] < thickValue) {
            thickValue = thick[2];
            thickCode = 15;
        }
        value = plateClassValue(cls, k, thinValue, thinCode, thickValue, thickCode, 14, 11,
                                &code, result);
    }
    value = stapleRules(c, value);
    if (c.material1 == MAT_ALUBLECH)
        value = aluminiumLimit(c, c.grade1, t1, value, result);
    if (result)
        result->mode = code;
    return value;
}

double fastenerCapacityDoubleShear(const FastenerConnection *connection,
                                   FastenerCapacityResult *result)
{
    if (!connection || !hasShearCapacity(*connection))
        return 0;
    const FastenerConnection &c = *connection;
    const Basis basis = computeBasis(c, true, result);
    const double fh1 = basis.fh1, fh2 = basis.fh2, m = basis.m;
    const int type = c.fastenerType;
    const double d = c.d, t1 = c.t1, t2 = c.t2;
    auto rope = [&](double part) { return part + ropeEffect(type, part, c.ropeAxialCapacity); };

    double value = 0;
    int code = 0;
    if (isMetalPlate(c.material2)) {
        // Middle steel plate: the outer timber members carry (EN 1995-1-1 (8.11) f-h).
        if (fh1 < 1e-6)
            return 0;
        value = std::min({fh1 * t1 * d,
                          rope(fh1 * t1 * d * (std::sqrt(2 + 4 * m / (fh1 * d * t1 * t1)) - 1)),
                          rope(2.3 * std::sqrt(m * fh1 * d))});
    } else if (isMetalPlate(c.material1)) {
        if (fh2 < 1e-6)
            return 0;
        double k = 0;
        const int cls = plateThicknessClass(type, c.material1, d, t1, &k);
        const double half = 0.5 * fh2 * t2 * d;
        const double thinOther = rope(1.15 * std::sqrt(2 * m * fh2 * d));
        const double thickOther = rope(2.3 * std::sqrt(m * fh2 * d));
        const double thinValue = std::min(half, thinOther);
        const int thinCode = thinOther <= half ? 20 : 19;
        const double thickValue = std::min(half, thickOther);
        const int thickCode = thickOther <= half ? 22 : 21;
        value = plateClassValue(cls, k, thinValue, thinCode, thickValue, thickCode, 2, 19,
                                &code, result);
    } else {
        if (fh1 < 1e-6 || fh2 < 1e-6)
            return 0;
        const double b = fh2 / fh1;
        const double v[4] = {
            fh1 * t1 * d, 0.5 * fh2 * t2 * d,
            rope(1.05 * fh1 * t1 * d / (2 + b)
                 * (std::sqrt(2 * b * (1 + b) + 4 * b * (2 + b) * m / (fh1 * d * t1 * t1)) - b)),
            rope(1.15 * std::sqrt(2 * b / (1 + b)) * std::sqrt(2 * m * fh1 * d))};
        static const int codes[4] = {7, 8, 9, 10};
        value = smallest(v, codes, 4, &code);
    }
    value = stapleRules(c, value);
    if (c.material2 == MAT_ALUBLECH)
        value = aluminiumLimit(c, c.grade2, t2, value, result);
    if (c.material1 == MAT_ALUBLECH)
        value = aluminiumLimit(c, c.grade1, t1, value, result);
    if (result)
        result->mode = code;
    return value;
}

int fastenerShearCapacity(FastenerConnection *connection, int shearKind,
                          FastenerCapacityResult *result)
{
    if (!connection)
        return 0;
    if (connection->fastenerType == VM_KLAMMER)
        connection->fuk = std::max(connection->fuk, 800.0);
    double value = 0;
    if (shearKind == 1)
        value = fastenerCapacityPerPlane(connection, result);
    else if (shearKind == 2)
        value = fastenerCapacityDoubleShear(connection, result);
    else
        return 0;
    if (result && hasShearCapacity(*connection))
        result->capacity = value;
    return 0;
}

void steelTimberEmbedmentLengths(const FastenerConnection *connection, double *out)
{
    if (!connection || !out)
        return;
    const FastenerConnection &c = *connection;
    const int plate = isMetalPlate(c.material1) ? 1 : 2;
    const int timber = plate == 1 ? 2 : 1;
    int status = 0;
    const double fh = memberEmbedment(c, timber, false, &status);
    double t = timber == 1 ? c.t1 : c.t2;
    const double plateT = plate == 1 ? c.t1 : c.t2;
    if (isNailScrewOrStaple(c.fastenerType))
        t = std::min(t / 2, c.length - plateT);
    const double m = yieldMomentOf(c, usedTensileStrength(c), nullptr);
    out[0] = plateThicknessClass(c.fastenerType, plate == 1 ? c.material1 : c.material2, c.d,
                                 plateT, nullptr);
    out[1] = m;
    out[2] = fh;
    out[3] = t;
    const double root = fh > 0 && c.d > 0 ? std::sqrt(m / (fh * c.d)) : 0;
    out[4] = std::min(0.4 * t, t);
    out[5] = std::min(1.4 * root, t);
    out[6] = std::min(2 * root, t);
    out[7] = fh > 0 && c.d > 0 && t > 0
                 ? std::min((std::sqrt(2 + 4 * m / (fh * c.d * t * t)) - 1) * t, t)
                 : 0;
}
