#include "Meba76qt/fastener/fastenerrules.h"

#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/fastener/cltspacings.h"
#include "Meba76qt/fastener/fastenermath.h"
#include "Meba76qt/fastenertype.h"
#include "nad/nadec5.h"
#include "nad/nadset.h"

#include <algorithm>
#include <cmath>

namespace {

bool eitherIs(const FastenerConnection &c, int material)
{
    return c.material1 == material || c.material2 == material;
}

bool eitherSolid(const FastenerConnection &c)
{
    return isSolidTimber(c.material1) || isSolidTimber(c.material2);
}

bool isBoard(int material)
{
    return isBoardMaterial(material);
}

bool isHardwood(int material)
{
    return material == MAT_LAUBHOLZ || material == MAT_BAUBUCHE_GL75 ||
           material == MAT_BAUBUCHE_PLATTE;
}

double memberRho(int material, int grade, double t, const KOLP_AUFBAU *layup,
                 const FREE_MATERIAL *freeMaterial)
{
    if (material == MAT_BRETTSPERRHOLZ)
        return cltMeanDensity(layup, -1, -1);
    if (isMetalPlate(material))
        return 0;
    return fastenermath::memberDensity(material, grade, t, freeMaterial);
}

// The board notes of the screw approvals: a plywood member thinner than 6 mm gives plywoodCode,
// else a board member thinner than 8 mm boardCode; then a member thinner than 1.2 d 157 or 158.
int screwBoardNote(const FastenerConnection &c, int plywoodCode, int boardCode)
{
    int note = 0;
    if ((c.material1 == MAT_SPERRHOLZ && c.t1 < 6) || (c.material2 == MAT_SPERRHOLZ && c.t2 < 6))
        note = plywoodCode;
    else if ((isBoard(c.material1) && c.t1 < 8) || (isBoard(c.material2) && c.t2 < 8))
        note = boardCode;
    if (!isMetalPlate(c.material1) && c.t1 < 1.2 * c.d)
        note = 157;
    if (!isMetalPlate(c.material2) && c.t2 < 1.2 * c.d)
        note = 158;
    return note;
}

void spaxRules(const FastenerConnection &c, int &err, int &note)
{
    const double d = c.d, t1 = c.t1, t2 = c.t2, l = c.length;
    const int m1 = c.material1, m2 = c.material2;
    note = screwBoardNote(c, 152, 153);
    if (c.axisGrainAngle < 15 && eitherSolid(c))
        note = 1014;
    else if (c.axisGrainAngle < 30)
        err = 1013;
    if (l - t1 < 4 * d && !isBoard(m2))
        err = 146;
    if (isNonVeneerPanel(m2))
        err = 69;
    if (isNonVeneerPanel(m1) && t1 < 1.2 * d)
        err = 70;
    if (((m1 == MAT_SPERRHOLZ || m1 == MAT_FASERPLATTE || m1 == MAT_FERMACELL) && t1 < 6) ||
        ((m1 == MAT_OSB || m1 == MAT_SPANPLATTE) && t1 < 8) ||
        (!isMetalPlate(m1) && !isBoard(m1) && t1 < 12))
        err = 70;
    if (eitherIs(c, MAT_GIPSKARTON))
        err = 31;
    if (eitherIs(c, MAT_FERMACELL))
        err = 32;
    if (isBoard(m1) && d > 11.9 && c.washerDiameter < c.headDiameter)
        err = 38;
    if ((isBoard(m1) && t1 < 1.2 * d) || (isBoard(m2) && t2 < 1.2 * d))
        err = 37;
    if (c.fastenerType == 13 && !c.predrilled) {
        const bool timber1 = !isMetalPlate(m1) && !isBoard(m1);
        if (timber1 && t1 < 30)
            err = 40;
        if (!isMetalPlate(m2) && !isBoard(m1) && t2 < 30)
            err = 43;
        if (!isMetalPlate(m1) && d >= 12 && t1 < 80)
            err = 42;
        else if (timber1 && d >= 10 && t1 < 40)
            err = 41;
        if (!isMetalPlate(m2) && d >= 12 && t2 < 80)
            err = 45;
        else if (!isBoard(m1) && !isMetalPlate(m2) && d >= 10 && t2 < 40)
            err = 44;
    }
    if (!c.predrilled) {
        if (eitherIs(c, MAT_LAUBHOLZ))
            err = 68;
        if (d >= 8 && eitherSolid(c) && c.speciesPermitted == 0)
            err = 62;
    }
    if (d < 3)
        err = 4;
    if (l < 10)
        err = 5;
}

// The minimum thickness of an ASSY screw's member by its diameter; bound is the diameter above
// which 30 mm hold (7.99 for member 1, 7.9 for member 2).
int assyThickness(double d, double t, double bound, const int codes[4])
{
    if (d >= 12 && t < 80)
        return codes[3];
    if (d >= 10 && t < 40)
        return codes[2];
    if (d > bound && t < 30)
        return codes[1];
    if (t < 24)
        return codes[0];
    return 0;
}

void assyRules(const FastenerConnection &c, bool annex, int &err, int &note)
{
    const double d = c.d, t1 = c.t1, t2 = c.t2;
    const int m1 = c.material1, m2 = c.material2;
    if (eitherIs(c, MAT_GIPSKARTON))
        err = 33;
    if (eitherIs(c, MAT_FERMACELL))
        err = 35;
    if (c.fastenerType == 14 && isMetalPlate(m1))
        err = 36;
    if (isBoard(m1) && t1 < 1.2 * d)
        err = 39;
    const bool osb1 = m1 == MAT_OSB && (c.grade1 == 1 || c.grade1 == 2);
    const bool osb2 = m2 == MAT_OSB && (c.grade2 == 1 || c.grade2 == 2);
    if ((osb1 && t1 < 12) || (osb2 && t2 < 12))
        err = 66;
    static const int codes1[4] = {51, 53, 54, 55};
    static const int codes2[4] = {52, 57, 58, 59};
    if (!isMetalPlate(m1) && !isNonVeneerPanel(m1)) {
        if (int code = assyThickness(d, t1, 7.99, codes1))
            err = code;
    }
    if (!isMetalPlate(m2) && !isNonVeneerPanel(m2)) {
        if (int code = assyThickness(d, t2, 7.9, codes2))
            err = code;
    }
    if (d >= 8 && !c.predrilled && eitherSolid(c) && c.speciesPermitted == 0)
        err = 61;
    if (annex && isNonVeneerPanel(m2))
        err = 34;
    if (!c.stainless) {
        if (d > 4 && c.serviceClass == 3)
            err = 64;
        if (d < 4.001 && c.serviceClass != 1)
            err = 65;
    }
    if (d < 3)
        err = 4;
    if (c.length < 20)
        err = 5;
    note = screwBoardNote(c, 150, 151);
    if (c.axisGrainAngle < 30)
        note = 1015;
}

// d of a TOPIX screw snapped to 5, 6, 8 or 10 when it lies within 0.01 of it.
double topixDiameter(double d)
{
    for (double n : {5.0, 6.0, 8.0, 10.0}) {
        if (std::fabs(d - n) < 0.01)
            return n;
    }
    return d;
}

void topixRules(int shearKind, const FastenerConnection &c, int &err, int &note)
{
    const double d = topixDiameter(c.d), t1 = c.t1, t2 = c.t2, l = c.length;
    const int m1 = c.material1, m2 = c.material2;
    const bool single = shearKind != 2;

    // Board notes of member 1 (and in single shear of member 2).
    auto thinBoard = [&](int m, double t) -> int {
        if ((m == MAT_SPERRHOLZ || m == MAT_FASERPLATTE) && t < 6)
            return 154;
        if ((m == MAT_OSB || m == MAT_SPANPLATTE) && t < 8)
            return 155;
        return 0;
    };
    bool limitPenetration = true;
    int boardNote = thinBoard(m1, t1);
    if (!boardNote && single)
        boardNote = thinBoard(m2, t2);
    if (boardNote) {
        note = boardNote;
    } else if ((!isMetalPlate(m1) && t1 < 12) || (single && !isMetalPlate(m2) && t2 < 12)) {
        note = 156;
        limitPenetration = false;
    }

    if (limitPenetration && !c.stainless && !c.predrilled) {
        const bool hard1 = isHardwood(m1), hard2 = isHardwood(m2);
        if (hard2 && !hard1) {
            if ((d == 6 && (l > 150.01 || t2 > 40.01)) || (d == 8 && (l > 160.01 || t2 > 40.01)) ||
                (d == 10 && (l > 200.01 || t2 > 40.01)))
                err = 139;
        } else if (hard1 && hard2) {
            if ((d == 5 && t1 > 50) || (d == 6 && t1 > 60) || (d == 8 && t1 > 80) ||
                (d == 10 && t1 > 70))
                err = 138;
        } else if (hard1) {
            if ((d == 6 && l > 150.01) || (d == 8 && (l > 160.01 || t1 > 60.01)) ||
                (d == 10 && (l > 200.01 || t1 > 70)))
                err = 139;
        }
    }
    const bool softOrGlulam = eitherIs(c, MAT_NADELHOLZ) || isGlulam(m1) || isGlulam(m2);
    if (softOrGlulam && c.speciesPermitted == 0 && !c.predrilled && d > 8.01)
        err = 63;
    if (!c.predrilled) {
        auto tooThickLvl = [&](double thickness) {
            return (d == 10 && thickness > 400) || (d == 8 && thickness > 600);
        };
        if ((m1 == MAT_STEICO_LVL && tooThickLvl(c.thickness1)) ||
            (single && m2 == MAT_STEICO_LVL && tooThickLvl(c.thickness2)))
            err = 140;
    }
    if (single && t2 < 4 * d && !isBoard(m2))
        err = 146;
    auto thinSolid = [&](int m, double thickness, int code24, int code30, int code40) {
        if (!isSolidTimber(m))
            return;
        if (d < 6.01 && thickness < 24)
            err = code24;
        else if (d < 8.01 && thickness < 30)
            err = code30;
        else if (d < 10.01 && thickness < 40)
            err = code40;
    };
    thinSolid(m1, c.thickness1, 21, 22, 23);
    thinSolid(m2, c.thickness2, 26, 27, 28);
}

// The whole thickness of a member for the splitting rule.
double wholeThickness(int material, double thickness, const KOLP_AUFBAU *layup)
{
    if (material == MAT_BRETTSPERRHOLZ)
        return layup ? layup->d_gesamt : 0;
    return thickness;
}

// Minimum thickness against splitting: eq. (8.18) max(7 d, (13 d - 30) rho_k / 400), for timber
// sensitive to splitting eq. (8.19) max(14 d, (13 d - 30) rho_k / 200).
double splitThickness(double d, double rho, bool sensitive)
{
    if (sensitive)
        return std::max(14 * d, (13 * d - 30) * rho / 200);
    return std::max(7 * d, (13 * d - 30) * rho / 400);
}

} // namespace

bool checkFastenerRules(int shearKind, FastenerConnection *connection, int *errorCode,
                        int *noteCode)
{
    int err = 0, note = 0;
    auto finish = [&]() {
        if (errorCode)
            *errorCode = err;
        if (noteCode)
            *noteCode = note;
        return err != 0;
    };
    if (errorCode)
        *errorCode = 0;
    if (noteCode)
        *noteCode = 0;
    if (!connection)
        return false;
    FastenerConnection &c = *connection;
    const int type = c.fastenerType;

    // 1. glued joints and joints without composite action
    if (type == -1 || type == -2)
        return false;

    // 2. densities
    c.rho1 = memberRho(c.material1, c.grade1, c.t1, c.layup1, c.freeMaterial1);
    c.rho2 = memberRho(c.material2, c.grade2, c.t2, c.layup2, c.freeMaterial2);

    const bool annex = activeEc5Nad != nullptr;
    const bool german = annex && activeEc5Nad->nationalRules != 0;
    const double d = c.d, l = c.length;

    // 3 to 5
    if ((isWoodScrew(type) || type == 1 || isSpecialNail(type)) && c.fuk < 10)
        err = 87;
    if (err)
        return finish();
    if (!annex && isSolidTimber(c.material1) && c.t1 < 24)
        err = 21;
    if (err)
        return finish();
    if (isMetalPlate(c.material1) && isMetalPlate(c.material2))
        err = 12;
    if (err)
        return finish();

    // 6 to 8: the screw approvals
    if (isSpaxScrew(type))
        spaxRules(c, err, note);
    else if (isAssyScrew(type))
        assyRules(c, annex, err, note);
    else if (isTopixScrew(type))
        topixRules(shearKind, c, err, note);
    if (err)
        return finish();

    // 9. special nails are computed under the German annex only
    if (isSpecialNail(type) && annex && !german) {
        err = 94;
        return finish();
    }

    // 10. nail notes
    if (isSpecialNail(type) && l - c.t1 < 6 * d)
        note = 161;
    if (type == 0 && c.predrilled && german)
        note = 159;

    // 11. splitting of nailed and stapled members
    if ((isNail(type) || type == 1) && !c.predrilled) {
        const bool sensitive = c.splitSensitive != 0;
        auto splits = [&](int material, double thickness, const KOLP_AUFBAU *layup, double rho) {
            if (!isSolidTimber(material) && material != MAT_BRETTSPERRHOLZ)
                return false;
            return wholeThickness(material, thickness, layup) < splitThickness(d, rho, sensitive);
        };
        if (splits(c.material2, c.thickness2, c.layup2, c.rho2))
            err = sensitive ? 19 : 15;
        if (splits(c.material1, c.thickness1, c.layup1, c.rho1))
            err = sensitive ? 18 : 14;
        if (err)
            return finish();
    }

    // 12. wood screws
    if (isWoodScrew(type) && c.t2 < 6 * d)
        note = 163;

    // 13. staples
    if (type == 1) {
        if (german) {
            if (l - c.t1 < 12 * d)
                note = 162;
            const int m1 = c.material1;
            if (((m1 == MAT_SPERRHOLZ || m1 == MAT_FASERPLATTE || m1 == MAT_KERTO_S ||
                  m1 == MAT_KERTO_Q || m1 == MAT_POLLMEIER_LVL_S) &&
                 c.t1 < 6) ||
                (m1 == MAT_OSB && c.t1 < 8))
                note = 147;
        } else if (!annex) {
            if (isSolidTimber(c.material1) && c.t1 < 24)
                err = 21;
            if (isSolidTimber(c.material2) && c.t2 < 24)
                err = 26;
            if (err)
                return finish();
        }
    }

    // 14. diameter and length of nails, staples and wood screws
    if (isWoodScrew(type) || type == 1 || isNail(type)) {
        if (d < 0.1)
            err = 4;
        if (l < 0.1)
            err = 5;
    }
    return finish();
}
