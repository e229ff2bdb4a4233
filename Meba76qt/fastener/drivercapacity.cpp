/*
 * Computes the lateral and axial capacity of one fastener and collects the results in one record.
 * The driver prepares its own copy of the input, fills spacings, slip modulus, modification
 * factors and axial values, then sends the fastener type to the dowel-type, bolt or connector
 * calculation. These write unmodified forces in N into the shared record, and the driver then
 * applies the panel-edge, staple-angle and design factors, adds fastener and connector shares, and
 * converts to kN. The order matters: densities, k_mod and the screw angle must be set before the
 * routines that read them.
 */
#include "Meba76qt/fastener/drivercapacity.h"

#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/fastener/catalogaccess.h"
#include "Meba76qt/fastener/connectionrules.h"
#include "Meba76qt/fastener/connectiontexts.h"
#include "Meba76qt/fastener/connectorhelpers.h"
#include "Meba76qt/fastener/driveraxial.h"
#include "Meba76qt/fastener/driverjohansen.h"
#include "Meba76qt/fastener/driverlateral.h"
#include "Meba76qt/fastener/driverplate.h"
#include "Meba76qt/fastener/driverthickness.h"
#include "Meba76qt/fastener/fastenermath.h"
#include "Meba76qt/fastener/minimumspacings.h"
#include "Meba76qt/fastener/slipmodulus.h"
#include "Meba76qt/fastener/withdrawal.h"
#include "Meba76qt/fastenertype.h"
#include "nad/nadec9.h"
#include "orvoextr/querschnitt/alguete.h"
#include "orvoextr/querschnitt/stguete.h"

#include <algorithm>
#include <cmath>

namespace {

using fastenermath::kPi;

double radians(double degrees)
{
    return degrees * kPi / 180;
}

bool isRingOrToothed(int type)   // ring and toothed-plate connectors on their list diameter
{
    return (type >= 25 && type <= 28) || type == 32 || type == 33;
}

// The codes of isRingOrToothed without 25, because code 25 has no bolt part in the driver and is
// handled by its own branch there.
bool isToothedPlate(int type)
{
    return type == 26 || type == 27 || type == 28 || type == 32 || type == 33;
}

bool isConnector(int type)   // the second spacing diameter is the list diameter
{
    return isRingOrToothed(type) || type == VM_SCHEIBENDUEBEL_B1;
}

bool isScrewWithAngle(int type)   // screws 2..15, 43, 44
{
    return (type >= 2 && type <= 15) || type == 43 || type == 44;
}

// Codes 25 to 33 are left out, since connectors, dowels and bolts need no penetration analysis.
// The result also decides whether the panel-edge factor may apply.
bool isDowelTypeFamily(int type)   // nails, staples, screws 2..15, special nails, 43..46
{
    return (type >= 0 && type <= 24) || (type >= 34 && type <= 46);
}

// Methods 1 and 2 run a characteristic routine followed by a separate design routine. Every other
// value takes the simplified routines, which deliver rk and get their partial factor from
// simplifiedGammaM.
bool isMethod12(int method)
{
    return method == 1 || method == 2;
}

// Minimum spacings of one member (1 or 2) into the record.
void memberSpacings(const FastenerCapacityInput &in, int member, FastenerDriverResult &r)
{
    const int type = in.fastenerType;
    double *out = member == 1 ? r.spacings1 : r.spacings2;
    const int material = member == 1 ? in.material1 : in.material2;
    // In metal the distances follow from the hole diameter d0 alone, without density or grain
    // angle. An unfitted 12 mm bolt gives d0 = 13, so the first two values are 2.4 * 13 = 31.2 mm
    // and the other four 1.2 * 13 = 15.6 mm.
    if (isMetalPlate(material)) {
        double dia = in.d;
        if (isRingOrToothed(type))
            dia = in.listDiameter;
        else if (type == VM_SCHEIBENDUEBEL_B1)
            dia = connectorValue(31, in.catalogueIndex, "d3");
        // A fitted fastener gets no extra millimetre, except a bolt whose record asks for hole
        // clearance although it is marked as fitted.
        const bool clearance = !in.fittedBolt || (type == VM_BOLZEN && in.boltHoleClearance);
        const double d0 = clearance ? dia + 1 : dia;
        const double f[6] = {2.4, 2.4, 1.2, 1.2, 1.2, 1.2};
        for (int i = 0; i < 6; ++i)
            out[i] = f[i] * d0;
        return;
    }
    const double alpha = radians(member == 1 ? in.alpha1 : in.alpha2);
    // A user-defined screw brings its own spacing rules, but only without predrilling, in
    // materials 0 to 3 and with tip type 1 or 2. All other cases fall through to the general
    // table. This exit, like the metal one, leaves the spacing status at the 0 set when the record
    // was started.
    if (type == VM_SPAX_USER && !in.predrilled && material >= 0 && material <= 3
        && (in.userSpax.tipType == 1 || in.userSpax.tipType == 2)) {
        userSpaxSpacingsA(in.userSpax, 0, material, alpha, &out[0], &out[1], &out[2], &out[3],
                          &out[4], &out[5]);
        return;
    }
    // Behind a metal member 1, member 2 is looked up under material code 12 instead of its own,
    // while its density, angle and thickness are still its own.
    const int mat = member == 2 && isMetalPlate(in.material1) ? 12 : material;
    const double rho = member == 1 ? r.rhoK1 : r.rhoK2;
    const double crown = member == 1 ? in.crownAngle1 : in.crownAngle2;
    // Connectors have two diameters that matter for spacing, so the list diameter is passed beside
    // d. For other fasteners both arguments are d.
    const double second = isConnector(type) ? in.listDiameter : in.d;
    const int status = minimumSpacings(type, in.predrilled, in.fittedBolt, in.douglasFir,
                                       in.spacingRule, mat, rho, in.d, second, alpha, crown,
                                       in.t1, in.t2, &out[0], &out[1], &out[2], &out[3],
                                       &out[4], &out[5]);
    (member == 1 ? r.spacingStatus1 : r.spacingStatus2) = status;
}

// f_c,90 (N/mm2) under a washer: member 1, or member 2 behind a metal member 1; a bolt in single
// shear takes the smaller of the members that have one.
double driverFc90(const FastenerCapacityInput &in)
{
    // The zeros are needed because memberCompressionFc90 writes nothing when it returns false; a
    // member without a value then counts as 0.
    double fc1 = 0;
    double fc2 = 0;
    const bool has1 = memberCompressionFc90(in, 1, &fc1);
    const bool has2 = memberCompressionFc90(in, 2, &fc2);
    double fc = isMetalPlate(in.material1) ? fc2 : fc1;
    // A bolt in single shear bears on both outer faces, so the weaker member governs: 2500 and
    // 3000 thousandths give 2500, returned as 2.5 N/mm2. If only one member has a value, that one
    // is used rather than the 0 of the other.
    if (in.fastenerType == VM_BOLZEN && in.shearPlanes == 1) {
        if (has1 && has2)
            fc = std::min(fc1, fc2);
        else
            fc = has1 ? fc1 : has2 ? fc2 : 0;
    }
    return fc / 1000;
}

// gamma_M of an aluminium plate: the aluminium annex's stability factor, 1.1 without an annex
// record (the DIN rules run without one).
double aluminiumGammaM()
{
    return activeEc9Nad ? activeEc9Nad->gammaM1 : 1.1;
}

// The bearing resistance of an aluminium member limits the dowel-type capacity.
void aluminiumBearing(const FastenerCapacityInput &in, double d, FastenerDriverResult &r)
{
    int grade;
    double t;
    // Member 1 is tested first, so with two aluminium members only member 1 is checked. The
    // thickness is the nominal one from the input, not the effective thickness from the
    // penetration analysis.
    if (in.material1 == 16) {
        grade = in.grade1;
        t = in.t1;
    } else if (in.material2 == 16) {
        grade = in.grade2;
        t = in.t2;
    } else {
        return;
    }
    r.plateGammaM = aluminiumGammaM();
    r.plateFu = Get_AlGuete_fu(grade);
    steelPlateBearingFactor(d, in.fittedBolt, 1.0, &r.plateK1, &r.plateAlphaB);
    // Bearing resistance in N. With d = 12, t = 5, fu = 200 and factors 1.0 and 2.5 this is 12 *
    // 1.0 * 2.5 * 200 * 5 = 30000 N, or about 27273 N after division by 1.1.
    r.plateFbRk = d * r.plateAlphaB * r.plateK1 * r.plateFu * t;
    r.plateFbRd = r.plateFbRk / r.plateGammaM;
    // The plate replaces the fastener capacity only when strictly smaller, and then brings its own
    // partial factor and equation number 30, so that the driver later divides rk by the factor
    // that belongs to it.
    if (r.plateFbRk < r.rk) {
        r.rk = r.plateFbRk;
        r.gammaM = r.plateGammaM;
        r.rkEquation = 30;
    }
    // The design value is compared on its own, so equation 30 can govern rd without governing rk,
    // or the reverse. An rd still at its initial 0 stays 0 here; for method 0 the driver derives
    // it from the limited rk afterwards.
    if (r.plateFbRd < r.rd) {
        r.rd = r.plateFbRd;
        r.rdEquation = 30;
    }
}

// gamma_M after a simplified routine.
double simplifiedGammaM(const FastenerCapacityInput &in, const FastenerDriverResult &r)
{
    // Equation 30 marks aluminium bearing as governing, which calls for the aluminium factor
    // instead of the fastener's.
    if (r.rkEquation == 30)
        return aluminiumGammaM();
    return in.method == 0 ? 1.1 : connectionGammaM();
}

// The member data every lateral routine receives.
struct Members {
    // Effective thicknesses, as left by applyPenetrationGeometry; they can differ from the nominal
    // t1 and t2 that stay in the input.
    double t1;
    double t2;
    double a1;   // radians
    double a2;
};

// Nails, staples, screws, special nails and connector fasteners. Returns a driver code or 0
// (also when d or the length is missing: nothing is computed then).
int dowelTypeFamily(FastenerCapacityInput &in, FastenerDriverResult &r)
{
    const int type = in.fastenerType;
    const StGuete *steel = Get_StGuete_Data(in.steelGrade);
    // Taken before the staple minimum below is applied, so raising in.fu to 800 does not change
    // the strength used with a metal member 2. The steel record is read only for a non-negative
    // grade; otherwise the strength given in the input counts.
    const double fuMetal2 = in.steelGrade >= 0 ? steel->fu : in.fu;
    if (type == VM_KLAMMER)
        in.fu = std::max(in.fu, 800.0);
    // The driver sees code 0 here and finishes normally, so a missing diameter or length shows up
    // as zero lateral capacity, not as an error code.
    if (in.d <= 0 || in.length <= 0)
        return 0;
    // This must see the full fastener length, because applyPenetrationGeometry shortens it further
    // down. It supplies the penetration and its kind, on which the rejections below depend.
    const int code = thicknessReductionFactor(
        type, in.fu, in.shearPlanes, in.d, in.length, in.screwAngle, in.predrilled,
        in.stainless, 0, 0, in.t1, in.t2, r.rhoK1, r.rhoK2, in.material1, in.material2,
        in.grade1, in.grade2, &in.userEmbedment, nullptr, &r.penetration, &r.penetrationKind,
        nullptr, &r.t1Req, &r.t2Req);
    in.boltDiameter = in.d;
    // With d = 4 mm the limit is 16 mm: a penetration of 15 mm is rejected, exactly 16 mm passes.
    // Testing this before the general code 0 gives the caller the more specific reason.
    if (in.shearPlanes == 1 && r.penetrationKind == 0 && r.penetration < 4 * in.d)
        return DRIVER_PENETRATION_BELOW_4D;
    // In double shear only a kind above 1 goes on. For kind 1 the penetration picks the message:
    // with d = 4 mm, 15 mm reports less than 4 d, while 20 mm reports a fastener too short for
    // double shear.
    if (in.shearPlanes == 2) {
        if (r.penetrationKind == 1)
            return r.penetration < 4 * in.d ? DRIVER_PENETRATION_BELOW_4D
                                            : DRIVER_TOO_SHORT_DOUBLE_SHEAR;
        if (r.penetrationKind < 1)
            return DRIVER_TOO_SHORT_DOUBLE_SHEAR;
    }
    if (code == 0)
        return DRIVER_FASTENER_TOO_SHORT;

    Members m{};
    // From here on in.length is the shortened length, and the routines below work with it. With t1
    // = 40, t2 = 60 and a penetration of 50 in single shear, it is at most 40 + 50 = 90 mm.
    applyPenetrationGeometry(in, r.penetration, &m.t1, &m.t2);
    m.a1 = radians(in.alpha1);
    m.a2 = radians(in.alpha2);
    const bool metal1 = isMetalPlate(in.material1) != 0;
    const bool metal2 = isMetalPlate(in.material2) != 0;
    const UserEmbedment *ue = &in.userEmbedment;

    int rc = 0;
    if (isMethod12(in.method)) {
        auto timber = [&](int fastenerCode) {
            johansenTimberCapacity(in.method, in.shearPlanes, in.d, in.length, in.screwAngle,
                                   in.predrilled, in.stainless, in.fittedBolt, in.threadedRod,
                                   fastenerCode, m.a1, m.a2, m.t1, m.t2, r.rhoK1, r.rhoK2,
                                   in.material1, in.material2, in.grade1, in.grade2, in.fu, ue,
                                   nullptr, &r);
        };
        auto timberDesign = [&](int fastenerCode) {
            return johansenTimberDesignCapacity(
                in.gammaM1, in.gammaM2, in.gammaMSteel, r.kmod1, r.kmod2, in.shearPlanes, in.d,
                in.length, in.screwAngle, in.predrilled, in.stainless, in.fittedBolt,
                in.threadedRod, fastenerCode, m.a1, m.a2, m.t1, m.t2, r.rhoK1, r.rhoK2,
                in.material1, in.material2, in.grade1, in.grade2, in.fu, ue, nullptr, &r);
        };
        // The Johansen routines give the value for one leg, so both rk and rd are doubled, each
        // directly after the routine that writes it. Dropping one doubling would put rk and rd out
        // of step. The simplified staple routines further down are used without doubling.
        if (type == VM_KLAMMER) {
            timber(VM_KLAMMER);
            r.rk *= 2;
            rc = timberDesign(VM_KLAMMER);
            r.rd *= 2;
            return rc > 0 ? rc : 0;   // no aluminium check for staples
        }
        // A metal member 2 leaves only member 1 as timber, so the plate routines get t1, a1 and
        // rhoK1 alone, together with the strength chosen by steel grade.
        if (metal2) {
            centralSteelPlateCapacity(in.method, in.d, type, in.predrilled, in.stainless,
                                      in.threadedRod, in.fittedBolt, m.a1, m.t1, r.rhoK1,
                                      in.material1, in.grade1, fuMetal2, &r);
            rc = centralSteelPlateDesignCapacity(in.gammaM1, in.gammaMSteel, r.kmod1, in.d, type,
                                                 in.predrilled, in.stainless, in.threadedRod,
                                                 in.fittedBolt, m.a1, m.t1, r.rhoK1,
                                                 in.material1, in.grade1, fuMetal2, &r);
        } else if (metal1) {
            steelPlateTimberCapacity(in, &r);
            rc = steelPlateTimberDesignCapacity(in, &r);
        } else {
            timber(type);
            rc = timberDesign(type);
        }
    } else {
        // Material 9 as member 1 comes before the metal and timber cases because it has routines
        // of its own, one for staples and one for all other fasteners of this family.
        if (in.material1 == 9) {
            r.rk = type == VM_KLAMMER
                       ? fermacellStapleCapacity(in.d, in.length, in.fu, m.t1, m.t2, r.rhoK1,
                                                 r.rhoK2, in.material1, in.material2, in.grade1,
                                                 in.grade2, &r)
                       : fermacellNailCapacity(in.d, in.length, in.fu, in.predrilled, m.t1,
                                               m.t2, r.rhoK1, r.rhoK2, in.material1,
                                               in.material2, in.grade1, in.grade2, &r);
        } else if (metal1) {
            r.rk = steelPlateNailCapacity(type, in.shearPlanes, in.d, in.length, in.screwAngle,
                                          m.t2, in.predrilled, in.stainless, m.t1, m.a2, in.fu,
                                          in.material1, in.material2, in.grade1, in.grade2,
                                          r.rhoK2, &r);
        } else if (!metal2) {
            if (type == VM_KLAMMER) {
                r.rk = stapleShearCapacity(in.shearPlanes, in.d, in.length, in.fu, m.t1, m.t2,
                                           r.rhoK1, r.rhoK2, in.material1, in.material2,
                                           in.grade1, in.grade2, ue, nullptr, &r);
            } else if (isWoodScrew(type)) {
                r.rk = woodScrewShearCapacity(in.shearPlanes, in.d, in.length, in.fu,
                                              in.predrilled, in.stainless, m.t1, m.t2, r.rhoK1,
                                              r.rhoK2, m.a1, m.a2, in.material1, in.material2,
                                              in.grade1, in.grade2, ue, nullptr, &r);
            } else if ((type >= 11 && type <= 15) || type == 43 || type == 44) {
                r.rk = productScrewShearCapacity(in.shearPlanes, type, in.d, in.length,
                                                 in.screwAngle, in.predrilled, in.stainless,
                                                 m.t1, m.t2, r.rhoK1, r.rhoK2, m.a1, m.a2,
                                                 in.material1, in.material2, in.grade1,
                                                 in.grade2, ue, nullptr, &r);
            } else if ((isBoardMaterial(in.material1) != 0) != (isBoardMaterial(in.material2) != 0)) {
                // Reached when exactly one member is a board. Two boards or two non-board members
                // both go to the nail routine below.
                r.rk = panelNailCapacity(in.shearPlanes, in.d, in.length, in.fu, in.predrilled,
                                         in.stainless, m.t1, m.t2, r.rhoK1, r.rhoK2, m.a1, m.a2,
                                         in.material1, in.material2, in.grade1, in.grade2, ue,
                                         nullptr, &r);
            } else {
                r.rk = nailShearPlaneCapacity(in.shearPlanes, in.d, in.fu, in.length,
                                              in.predrilled, 0, m.t1, m.t2, r.rhoK1, r.rhoK2,
                                              m.a1, m.a2, in.material1, in.material2, in.grade1,
                                              in.grade2, ue, nullptr, &r);
            }
        } else {
            r.rk = thickSteelPlateCapacity(type, in.d, m.t1, in.predrilled, in.stainless,
                                           in.fittedBolt, in.threadedRod, m.a1, fuMetal2,
                                           in.material1, in.grade1, r.rhoK1, ue, nullptr, &r);
        }
        // Has to come before the aluminium check, which may replace this factor by that of the
        // plate.
        r.gammaM = simplifiedGammaM(in, r);
    }
    aluminiumBearing(in, in.d, r);
    // Only positive codes count as driver codes; zero or negative returns of the design routines
    // end as 0 and the calculation goes on.
    return rc > 0 ? rc : 0;
}

// The bolt of a dowel, a bolt or a toothed-plate connector (diameter dia, fastener code for the
// plate routine boltCode, fitted-bolt argument of the simplified dowel routine).
int boltPart(FastenerCapacityInput &in, FastenerDriverResult &r, double dia, int boltCode,
             int dowelFitted, double fuB)
{
    const int type = in.fastenerType;
    const bool metal1 = isMetalPlate(in.material1) != 0;
    const bool metal2 = isMetalPlate(in.material2) != 0;
    const double a1 = radians(in.alpha1);
    const double a2 = radians(in.alpha2);
    const bool exact = isMethod12(in.method);
    // The metal member is looked for in member 1 first. No penetration analysis is made for bolts
    // and dowels, so all branches work with the nominal thicknesses of the input.
    if (metal1) {
        if (exact) {
            steelPlateTimberCapacity(in, &r);
            steelPlateTimberDesignCapacity(in, &r);
        } else {
            r.rk = steelPlateBoltCapacity(boltCode, in.shearPlanes, dia, in.boltDiameter, in.t2,
                                          in.predrilled, in.stainless, in.fittedBolt,
                                          in.threadedRod, in.t1, a2, fuB, in.material1,
                                          in.material2, in.grade1, in.grade2, r.rhoK2, &r);
        }
    } else if (metal2) {
        if (exact) {
            centralSteelPlateCapacity(in.method, dia, type, in.predrilled, in.stainless,
                                      in.threadedRod, in.fittedBolt, a1, in.t1, r.rhoK1,
                                      in.material1, in.grade1, fuB, &r);
            centralSteelPlateDesignCapacity(in.gammaM1, in.gammaMSteel, r.kmod1, dia, type,
                                            in.predrilled, in.stainless, in.threadedRod,
                                            in.fittedBolt, a1, in.t1, r.rhoK1, in.material1,
                                            in.grade1, fuB, &r);
        } else {
            r.rk = thickSteelPlateCapacity(type, dia, in.t1, in.predrilled, in.stainless,
                                           in.fittedBolt, in.threadedRod, a1, fuB, in.material1,
                                           in.grade1, r.rhoK1, &in.userEmbedment, nullptr, &r);
        }
    } else if (exact) {
        johansenTimberCapacity(in.method, in.shearPlanes, dia, in.length, in.screwAngle,
                               in.predrilled, in.stainless, in.fittedBolt, in.threadedRod, type,
                               a1, a2, in.t1, in.t2, r.rhoK1, r.rhoK2, in.material1,
                               in.material2, in.grade1, in.grade2, fuB, &in.userEmbedment,
                               nullptr, &r);
        const int rc = johansenTimberDesignCapacity(
            in.gammaM1, in.gammaM2, in.gammaMSteel, r.kmod1, r.kmod2, in.shearPlanes, dia,
            in.length, in.screwAngle, in.predrilled, in.stainless, in.fittedBolt,
            in.threadedRod, type, a1, a2, in.t1, in.t2, r.rhoK1, r.rhoK2, in.material1,
            in.material2, in.grade1, in.grade2, fuB, &in.userEmbedment, nullptr, &r);
        // A positive code ends the bolt part before the aluminium check; for a toothed-plate
        // connector it also stops the driver from adding the connector share.
        if (rc > 0)
            return rc;
    } else {
        r.rk = dowelShearCapacity(in.shearPlanes, dia, in.stainless, dowelFitted,
                                  in.threadedRod, in.t1, in.t2, r.rhoK2, r.rhoK1, in.material1,
                                  in.material2, in.grade1, in.grade2, fuB, a1, a2,
                                  &in.userEmbedment, nullptr, &r);
    }
    if (!exact)
        r.gammaM = simplifiedGammaM(in, r);
    aluminiumBearing(in, in.d, r);
    return 0;
}

// Fills penetrationKind for fasteners that pass through both members and so have no penetration
// analysis: 2 for double shear, otherwise 1.
int planesKind(const FastenerCapacityInput &in)
{
    return in.shearPlanes == 2 ? 2 : 1;
}

} // namespace

int fastenerCapacityDriver(FastenerCapacityInput in, FastenerDriverResult *result)
{
    // Without a record there is nowhere to write, so this is tested before anything else.
    if (!result)
        return DRIVER_NO_RESULT_RECORD;
    FastenerDriverResult &r = *result;
    const int type0 = in.fastenerType;
    // User data is merged into the local copy before the rule check, so the rules judge the
    // completed fastener. The caller's input stays unchanged.
    if (type0 == VM_ASSY_USER)
        applyUserAssyData(in);
    else if (type0 == VM_SPAX_USER)
        applyUserSpaxData(in);

    // A broken rule returns before the record is started, so the record still holds whatever it
    // held before the call. The return code must be read first.
    const int ruleCode = checkConnectionRules(in);
    if (ruleCode != 0)
        return ruleCode;

    startDriverRecord(in, result);
    const FREE_MATERIAL *fm = &in.freeMaterial;

    const int type = in.fastenerType;
    // These two types run with method 1 and a strength of 600 N/mm2 whatever the caller passed.
    // This happens after the rule check, which still sees the caller's values.
    if (type == VM_SIMPSON_CNA || type == VM_SIMPSON_CSA) {
        in.method = 1;
        in.fu = 600.0;
    }
    memberSpacings(in, 1, r);
    memberSpacings(in, 2, r);
    r.kSer = fastenerSlipModulus(type, in.predrilled, in.d, in.material1, in.grade1, in.t1,
                                 in.material2, in.grade2, in.t2, fm);
    // The factors start at 1.0 because the connector share is divided by gammaMConnector at the
    // end for all types, including those without a connector.
    r.gammaM = r.gammaMConnector = 1.0;
    r.rk = r.rkConnector = r.rd = r.rdConnector = r.rkTotal = r.rdTotal = r.faxRk = 0;
    memberKmodValues(in, result);
    // Types without a selectable angle are set perpendicular. This must precede the axial
    // routines, whose divisions need a non-zero angle.
    if (!isScrewWithAngle(type))
        in.screwAngle = 90.0;
    const double fc90 = driverFc90(in);
    const double tp = axialPointSidePenetration(in, r.rhoK1, r.rhoK2);

    r.faxRk = activeEc5Nad ? axialCapacityEc5(in, tp, fc90, result)
                           : axialCapacityDin(in, tp, fc90, result);
    // The axial capacity is kept only if the caller asks for it and the connection may carry axial
    // load. This stage runs before the lateral calculation because axialRopeEffect takes the
    // capacity just found as its base value.
    if (in.axialCheck == 1
        && axialLoadPermitted(type, in.resinCoated, in.predrilled, in.fittedBolt, in.material1,
                              in.material2)) {
        r.ropeEffect = axialRopeEffect(in, r.faxRk, tp, fc90, result);
    } else {
        r.faxRk = 0;
        r.ropeEffect = 0;
    }

    const bool metal1 = isMetalPlate(in.material1) != 0;
    const bool metal2 = isMetalPlate(in.material2) != 0;
    int rc = 0;
    if (isDowelTypeFamily(type)) {
        rc = dowelTypeFamily(in, r);
    } else if (type == VM_RINGDUEBEL_A1) {
        const double he = connectorValue(25, in.catalogueIndex, "he");
        const double k1 = connectorAngleFactor(in.d, in.alpha1);
        const double k2 = connectorAngleFactor(in.d, in.alpha2);
        // The member with the smaller angle factor governs: factors 1.0 and 0.8 for members 1 and
        // 2 select alpha2. On a tie alpha2 is taken as well. The smaller density is used whichever
        // member it belongs to.
        const double angle = k2 <= k1 ? in.alpha2 : in.alpha1;
        r.rkConnector = ringConnectorCapacity(in.d, he, angle, in.t1, in.t2,
                                              std::min(r.rhoK1, r.rhoK2), result);
        r.penetrationKind = planesKind(in);
        r.gammaMConnector = in.gammaM1;
    } else if (isToothedPlate(type)) {
        const double he = connectorValue(type, in.catalogueIndex, "he");
        const StGuete *steel = Get_StGuete_Data(in.steelGrade);
        const double fuB = in.steelGrade >= 0 ? steel->fu : in.fu;
        // The bolt is calculated first, on the list diameter, and gives rk; the toothed plate
        // follows and gives rkConnector. If the bolt part fails, the plate is skipped.
        rc = boltPart(in, r, in.listDiameter, VM_BOLZEN, in.fittedBolt, fuB);
        if (rc == 0) {
            r.penetrationKind = planesKind(in);
            const double dc = fastenerDiameter(type, in.catalogueIndex);
            if (metal1)
                r.rkConnector = toothedPlateCapacitySteel(type, dc, in.listDiameter, he, in.t2,
                                                          r.rhoK2, result);
            else if (metal2)
                r.rkConnector = toothedPlateCapacitySteel(type, dc, in.listDiameter, he, in.t1,
                                                          r.rhoK1, result);
            else
                r.rkConnector = toothedPlateCapacity(type, dc, in.listDiameter, he, in.t1, in.t2,
                                                     std::min(r.rhoK1, r.rhoK2), result);
            // The connector share uses the larger timber factor. Raising it only after boltPart
            // keeps the bolt's own design calculation on the separate factors of both members.
            in.gammaM1 = std::max(in.gammaM1, in.gammaM2);
            r.gammaMConnector = in.gammaM1;
        }
    } else if (type == VM_STABDUEBEL || type == VM_BOLZEN) {
        const StGuete *steel = Get_StGuete_Data(in.steelGrade);
        const double fuB = in.steelGrade >= 0 ? steel->fu : in.fu;
        in.boltDiameter = in.d;
        // A dowel is always passed as fitted to the simplified routine, while a bolt passes the
        // flag from the input.
        rc = boltPart(in, r, in.d, type, type == VM_STABDUEBEL ? 1 : in.fittedBolt, fuB);
        if (rc == 0)
            r.penetrationKind = planesKind(in);
    } else if (type == VM_SCHEIBENDUEBEL_B1) {
        const double he = connectorValue(31, in.catalogueIndex, "he");
        // This connector is calculated only against a metal member. The argument order puts the
        // timber thickness last: t2 behind a metal member 1, t1 when member 2 is metal. Without a
        // metal member rkConnector stays 0.
        if (metal1)
            r.rkConnector = shearPlateCapacity(in.d, he, in.alpha2, in.t1, in.t2, r.rhoK2,
                                               result);
        else if (metal2)
            r.rkConnector = shearPlateCapacity(in.d, he, in.alpha1, in.t2, in.t1, r.rhoK1,
                                               result);
        r.gammaMConnector = in.gammaM1;
        r.penetrationKind = planesKind(in);
    }
    // TOPIX screws and codes outside the families: no lateral capacity.
    if (rc != 0)
        return rc;

    // Only runs with code 0 get this far. An earlier exit leaves the forces in the record in N,
    // without the factors below, even if kN was requested.
    const bool panelFastener = isDowelTypeFamily(type);
    // The factor is applied once, even if both edge flags are set: 1000 N becomes 1200 N, not 1440
    // N. Material 9 as member 1 is excluded.
    if ((in.panelEdgeFactor || in.panelEdgeFactor2) && in.material1 != 9 && panelFastener) {
        r.rk *= 1.2;
        r.rd *= 1.2;
    }
    // The smaller of the two crown angles decides; at exactly 30 degrees the full value is kept.
    // Together with the panel-edge factor a staple ends at 1.2 * 0.7 = 0.84 of its value.
    if (type == VM_KLAMMER && std::min(in.crownAngle1, in.crownAngle2) < 30) {
        r.rk *= 0.7;
        r.rd *= 0.7;
    }

    // Two different members share one factor, the geometric mean: 0.8 and 0.9 give about 0.849.
    const double km = std::sqrt(r.kmod1 * r.kmod2);
    r.ropeEffect = 0;
    r.rkTotal = r.rk + r.rkConnector;
    // Methods 0 and 1 derive rd from the final rk, so the factors above enter through rk and the
    // earlier rd is discarded. With rk = 2000, km = 0.8 and gammaM = 1.1 this gives about 1455 N.
    // Method 2 keeps the rd of its design routine, which was already given k_mod and the partial
    // factors.
    if (in.method == 0 || in.method == 1)
        r.rd = r.gammaM > 0 ? km * r.rk / r.gammaM : km * r.rd;
    r.rdConnector = km * r.rkConnector / r.gammaMConnector;
    r.rdTotal = r.rd + r.rdConnector;

    // Converted last, after the totals are summed, so all eight forces change unit together. Other
    // forces in the record, such as the plate bearing resistances, stay in N.
    if (in.resultsInKN) {
        double *forces[] = {&r.rk, &r.rkConnector, &r.rd, &r.rdConnector,
                            &r.rkTotal, &r.rdTotal, &r.faxRk, &r.faxRd};
        for (double *f : forces)
            *f /= 1000;
    }
    return 0;
}
