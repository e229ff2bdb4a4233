// Axial (withdrawal) capacity of one dowel-type fastener joining two members, and the share of
// it that may be added to the lateral capacity as rope effect. Part of the capacity driver of
// one fastener: the input record is taken by value, the result record is updated.
//
// axialCapacityDin applies while no timber annex is active (DIN 1052: withdrawal and head
// pull-through of nails, staples, special nails and wood screws, the SPAX and ASSY approvals,
// washer bearing and steel tension of bolts); axialCapacityEc5 while one is (EN 1995-1-1 8.3.2,
// 8.4, 8.5.2, 8.7.2 with the German annex values and the SPAX and ASSY assessments). Both write
// a fastener message code into status and return 0 where a rule forbids a result, and return a
// negative capacity as 0. tp is the point-side penetration that thicknessReductionFactor
// reports, fc90 the compression strength perpendicular to the grain under a washer (N/mm2).
//
// Units: mm, N/mm2, kg/m3, N; angles in degrees. The divisions are not guarded: callers pass
// positive partial factors and a non-zero screw angle.
#pragma once

#include "Meba76qt/fastener/fastenercapacity.h"

// Status codes of the axial routines.
enum {
    AXIAL_STAPLE_NOT_RESIN_COATED = 164,
    AXIAL_PENETRATION_BELOW_12D = 165,
    AXIAL_PENETRATION_BELOW_8D = 166,     // special nails of classes 2 and 3
    AXIAL_PENETRATION_LIMITED_20D = 167,
    AXIAL_NAIL_PREDRILLED = 1007,
    AXIAL_STAPLE_WET_TIMBER = 1009,
    AXIAL_STAPLE_CROWN_ANGLE = 1010,
    AXIAL_SPAX_ANGLE_30 = 1013,
    AXIAL_SPAX_ANGLE_15 = 1014,
    AXIAL_ASSY_ANGLE_30 = 1015,
    // with an annex
    AXIAL_ASSY_PLYWOOD_6 = 150,
    AXIAL_ASSY_BOARD_8 = 151,
    AXIAL_SPAX_PLYWOOD_6 = 152,
    AXIAL_SPAX_BOARD_8 = 153,
    AXIAL_SCREW_MEMBER1_12D = 157,        // member 1 thinner than 1.2 d
    AXIAL_SCREW_MEMBER2_12D = 158,
    AXIAL_NAIL_PREDRILLED_ANNEX = 159,
    AXIAL_NAIL_BELOW_8D = 160,
    AXIAL_SPECIAL_NAIL_BELOW_6D = 161,
    AXIAL_STAPLE_BELOW_12D = 162,
    AXIAL_WOOD_SCREW_BELOW_6D = 163
};

// Without annex. Reads rhoK1, rhoK2, kmod1 and kmod2 of the record; writes faxRk, faxRd,
// faxParameter, headParameter, status, and rhoK1 where a board member under a nail head or an
// ASSY screw is taken at 380. A stopping rule writes only status. Returns faxRk.
double axialCapacityDin(FastenerCapacityInput input, double tp, double fc90,
                        FastenerDriverResult *result);

// Bearing area (mm2) of a washer of outer diameter dW under a bolt of diameter d: the table
// value of a standard washer (within 1 mm), else pi dW^2/4 + dW min(4 d - dW, 60)
// - pi (d + 2)^2 / 4.
double washerBearingArea(double d, double dW);

// With an annex. Reads rhoK2 (the density the nail, staple and connector-nail withdrawal is
// taken with), kmod1 and kmod2 of the record and computes both densities afresh; writes the
// axial fields of the record (a null record: only the value). A stopping rule writes only
// status; otherwise status keeps its value. Returns faxRk.
double axialCapacityEc5(FastenerCapacityInput input, double tp, double fc90,
                        FastenerDriverResult *result);

// The axial capacity alone: zeroes the record and both message counts, takes densities and
// k_mod, the penetration and lengths of a nail or screw, f_c,90 of the member under a washer
// and the point-side length, then runs the routine of the rules in force. faxRk and faxRd in kN
// when resultsInKN is set. Returns 0; nothing for a null record.
int fastenerAxialCapacity(FastenerCapacityInput input, FastenerDriverResult *result);

// Pieces of the driver's preparation, shared with fastenerCapacityDriver:
// A fresh computation: the record zeroed, both message counts 0, rhoK1 and rhoK2 of the members
// (the free material record for the user-defined materials). Nothing for a null record.
void startDriverRecord(const FastenerCapacityInput &input, FastenerDriverResult *result);
// k_mod of both members: kmodGiven for both when computeKmod is 0 and a value is given, else
// materialKmod of each member; a metal member takes the other member's value.
void memberKmodValues(const FastenerCapacityInput &input, FastenerDriverResult *result);
// f_c,90,k of member 1 or 2 in thousandths of N/mm2 (the free material record's value for the
// free (14) and undefined (-999) materials); false, nothing written, for a metal member or one
// without a value.
bool memberCompressionFc90(const FastenerCapacityInput &input, int member, double *fc);
// The point-side penetration tp of a nail, staple or screw handed to the axial routines (not
// predrilled); t2 for every other fastener.
double axialPointSidePenetration(const FastenerCapacityInput &input, double rhoK1,
                                 double rhoK2);
// The fastener geometry after the penetration analysis: boltDiameter = d, headDiameter at least
// d, the length cut to what the members hold (single shear: t1 + min(t2, penetration); double
// shear: the point short in the second side member), threadLength at most the length. t1e and
// t2e (may be null) receive the effective member thicknesses.
void applyPenetrationGeometry(FastenerCapacityInput &input, double penetration, double *t1e,
                              double *t2e);
// The rope-effect share min(s baseValue, F / 4) with the share s of the fastener type, member 1
// and the rules in force, and F the axial capacity run again with tp and fc90 (the connector
// nail under an annex: 0.6 F). Written to ropeEffect and returned; 0.0 without writing where no
// share applies.
double axialRopeEffect(FastenerCapacityInput input, double baseValue, double tp, double fc90,
                       FastenerDriverResult *result);
