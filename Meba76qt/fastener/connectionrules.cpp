#include "Meba76qt/fastener/connectionrules.h"

#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/fastener/catalogaccess.h"
#include "Meba76qt/fastener/fastenermath.h"
#include "Meba76qt/fastenertype.h"
#include "nad/nadec5.h"
#include "nad/nadset.h"

#include <algorithm>

namespace {

// What the rules read besides the input.
struct Context {
    const FastenerCapacityInput &in;
    double rho1;
    double rho2;
    bool annex;
    bool german;
};

bool eitherIs(const FastenerCapacityInput &in, int material)
{
    return in.material1 == material || in.material2 == material;
}

bool eitherSolid(const FastenerCapacityInput &in)
{
    return isSolidTimber(in.material1) || isSolidTimber(in.material2);
}

// t_req against splitting after eq. (8.18) or, with the wider edge distances, eq. (8.19).
double splitThickness(double d, double rho, bool spacingRule)
{
    if (spacingRule)
        return std::max(7 * d, (13 * d - 30) * rho / 400);
    return std::max(14 * d, (13 * d - 30) * rho / 200);
}

int nailRules(const Context &c)
{
    const FastenerCapacityInput &in = c.in;
    if (in.predrilled)
        return 0;
    const bool rule = in.spacingRule != 0;
    if (isSolidTimber(in.material2) && in.t2 < splitThickness(in.d, c.rho2, rule)) {
        if (in.shearPlanes == 1)
            return rule ? 19 : 15;
        return rule ? 20 : 16;
    }
    if (isSolidTimber(in.material1) && in.t1 < splitThickness(in.d, c.rho1, rule))
        return rule ? 18 : 14;
    return 0;
}

int toothedPlateThickness(const FastenerCapacityInput &in)
{
    const double he = connectorValue(in.fastenerType, in.catalogueIndex, "he");
    const bool doubleShear = in.shearPlanes == 2;
    if (isMetalPlate(in.material1) || isMetalPlate(in.material2)) {
        const double t = isMetalPlate(in.material1) ? in.t2 : in.t1;
        if (!doubleShear)
            return t < 2.25 * he ? 29 : 0;
        return t < 3.75 * he ? 30 : 0;
    }
    if (doubleShear) {
        if (in.t1 < 3 * he)
            return 29;
        return in.t2 < 3.75 * he ? 30 : 0;
    }
    return (in.t1 < 3 * he || in.t2 < 2.25 * he) ? 29 : 0;
}

int connectorRules(const Context &c)
{
    const FastenerCapacityInput &in = c.in;
    const int type = in.fastenerType;
    const bool ringOrShearPlate = type == 25 || type == 31;
    const bool classThree = in.serviceClass1 == 3 || in.serviceClass2 == 3;
    if (!c.annex) {
        if ((type == 26 || type == 27 || type == 28) && eitherIs(in, MAT_LAUBHOLZ))
            return 102;
        // The density limit concerns the timber members: a metal plate on either side is
        // left out (its 78500 kg/m3 would forbid every connector on a plate).
        if ((c.rho2 >= 500 && !isMetalPlate(in.material2)) ||
            (c.rho1 >= 500 && !isMetalPlate(in.material1)))
            return 48;
        if (!eitherSolid(in))
            return 49;
        if (ringOrShearPlate)
            return classThree ? 86 : 0;
        return toothedPlateThickness(in);
    }
    if (ringOrShearPlate)
        return (c.german && classThree) ? 86 : 0;
    return toothedPlateThickness(in);
}

int fullThreadRules(const FastenerCapacityInput &in)
{
    const double d = in.d;
    const bool plate2 = isMetalPlate(in.material2);
    if (isBoardMaterial(in.material1)) {
        if (d >= 12) {
            if (in.t1 < 80)
                return 42;
            if (!plate2 && in.t2 < 80)
                return 45;
        }
        return 0;
    }
    const bool test1 = !isMetalPlate(in.material1);   // solid or other
    if (test1 && in.t1 < 30)
        return 40;
    if (!plate2 && in.t2 < 30)
        return 43;
    double limit = 0;
    int code1 = 0, code2 = 0;
    if (d >= 12) {
        limit = 80;
        code1 = 42;
        code2 = 45;
    } else if (d >= 10) {
        limit = 40;
        code1 = 41;
        code2 = 44;
    }
    if (limit > 0) {
        if (test1 && in.t1 < limit)
            return code1;
        if (!plate2 && in.t2 < limit)
            return code2;
    }
    return 0;
}

int spaxRules(const Context &c)
{
    const FastenerCapacityInput &in = c.in;
    const double d = in.d;
    const int m1 = in.material1;
    const int washer = (d > 11.9 && in.washerDiameter < in.headDiameter) ? 38 : 0;
    if (isNonVeneerPanel(in.material2))
        return 69;
    switch (m1) {
    case MAT_OSB:
    case MAT_SPANPLATTE:
        if (in.t1 < std::max(1.2 * d, 8.0))
            return 70;
        if (washer)
            return washer;
        break;
    case MAT_GIPSKARTON:
        return in.t1 < 1.2 * d ? 70 : 31;
    case MAT_SPERRHOLZ:
        if (in.t1 < 6)
            return 70;
        if (washer)
            return washer;
        if (in.t1 < 1.2 * d)
            return 37;
        break;
    case MAT_FASERPLATTE:
        if (in.t1 < std::max(1.2 * d, 6.0))
            return 70;
        if (washer)
            return washer;
        break;
    case MAT_FERMACELL:
        return in.t1 < std::max(1.2 * d, 6.0) ? 70 : 32;
    default:
        if (isBoardMaterial(m1)) {
            if (washer)
                return washer;
            if (in.t1 < 1.2 * d)
                return 37;
        } else if (!isMetalPlate(m1) && in.t1 < 12) {
            return 70;
        }
        break;
    }
    if (isBoardMaterial(in.material2) && !isNonVeneerPanel(in.material2) && in.t2 < 1.2 * d)
        return 37;
    if (in.fastenerType == 13 && !in.predrilled) {
        if (int code = fullThreadRules(in))
            return code;
    }
    if (!in.predrilled) {
        if (eitherIs(in, MAT_LAUBHOLZ))
            return 68;
        if (d >= 8 && in.softwoodOnly == 0 && eitherSolid(in))
            return 62;
    }
    if (isMetalPlate(m1) && in.shearPlanes == 2)
        return 10;
    if (d < 3)
        return 4;
    if (in.length < 10)
        return 5;
    return 0;
}

// The minimum member thickness of an ASSY screw by its diameter; bound is the diameter above
// which 30 mm hold (7.99 for member 1, 7.9 for member 2).
int assyThicknessCode(double d, double t, double bound, const int codes[4])
{
    if (d >= 12)
        return t < 80 ? codes[3] : 0;
    if (d >= 10)
        return t < 40 ? codes[2] : 0;
    if (d > bound)
        return t < 30 ? codes[1] : 0;
    return t < 24 ? codes[0] : 0;
}

bool isOsbParticleOrFibre(int material)
{
    return material == MAT_OSB || material == MAT_SPANPLATTE || material == MAT_FASERPLATTE;
}

int assyRules(const Context &c)
{
    const FastenerCapacityInput &in = c.in;
    const double d = in.d;
    if (eitherIs(in, MAT_GIPSKARTON))
        return 33;
    if (eitherIs(in, MAT_FERMACELL))
        return 35;
    if (in.fastenerType == 14 && isMetalPlate(in.material1))
        return 36;
    if (!isMetalPlate(in.material1)) {
        if (isBoardMaterial(in.material1) && in.t1 < 1.2 * d)
            return 39;
        static const int codes1[4] = {51, 53, 54, 55};
        if (!isOsbParticleOrFibre(in.material1)) {
            if (int code = assyThicknessCode(d, in.t1, 7.99, codes1))
                return code;
        }
    }
    static const int codes2[4] = {52, 57, 58, 59};
    if (!isMetalPlate(in.material2) && !isOsbParticleOrFibre(in.material2)) {
        if (int code = assyThicknessCode(d, in.t2, 7.9, codes2))
            return code;
    }
    if (d >= 8 && !in.predrilled && in.softwoodOnly == 0 && eitherSolid(in))
        return 61;
    if (c.annex && in.material2 == MAT_FASERPLATTE)
        return 34;
    if (!in.stainless) {
        if (d > 4 && (in.serviceClass1 == 3 || in.serviceClass2 == 3))
            return 64;
        if (d < 4.001 && !(in.serviceClass1 == 1 && in.serviceClass2 == 1))
            return 65;
    }
    if (isMetalPlate(in.material1) && in.shearPlanes == 2)
        return 10;
    if (d < 3)
        return 4;
    if (in.length < 20)
        return 5;
    return 0;
}

} // namespace

int checkConnectionRules(FastenerCapacityInput input)
{
    const FastenerCapacityInput &in = input;
    const Context c{in,
                    fastenermath::memberDensity(in.material1, in.grade1, in.t1,
                                                &in.freeMaterial),
                    fastenermath::memberDensity(in.material2, in.grade2, in.t2,
                                                &in.freeMaterial),
                    activeEc5Nad != nullptr,
                    activeEc5Nad != nullptr && activeEc5Nad->nationalRules != 0};
    const int type = in.fastenerType;
    if (type == -2 || type == -1)
        return 0;
    if (in.fu < 10 && ((type >= 1 && type <= 10) || isSpecialNail(type)))
        return 87;
    if (!c.annex && isSolidTimber(in.material1) && in.t1 < 24)
        return 21;
    if (isMetalPlate(in.material1) && isMetalPlate(in.material2))
        return 12;

    int code = 0;
    if (type == 0 || type == 1 || isSpecialNail(type)) {
        if (c.annex && isSpecialNail(type) && !c.german)
            return 94;
        code = nailRules(c);
    } else {
        if (isSpaxScrew(type))
            code = spaxRules(c);
        else if (isAssyScrew(type))
            code = assyRules(c);
        else if (isRingDiscConnector(type))
            code = connectorRules(c);
        if (code)
            return code;
    }
    if (!c.annex && isSolidTimber(in.material2) && in.t2 < 24)
        return 26;
    return code;
}
