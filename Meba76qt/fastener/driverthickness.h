// Yield moment and required member thicknesses of dowel-type fasteners, the thickness and
// penetration reduction factor of the simplified lateral capacity, and the two capacities built
// on them. Part of the capacity driver of one fastener.
//
// The required thickness is the thickness at which the fastener forms two plastic hinges, times
// 1.15 (the minimum timber thickness of the annex-free rules); callers reduce the capacity by
// t / t_req. Member 1 is the side member (entered first, or the outer member of a double-shear
// joint), member 2 the point-side member in single shear or the middle member in double shear.
//
// Units: mm, N/mm2, kg/m3, N mm, N. Angles between force and grain in radians; the nail
// inclination angleDeg in degrees (90 = perpendicular). user1 / user2 are the members' user
// embedment laws, handed on to fastenerEmbedmentStrength (may be null). Nothing is guarded
// against zero embedment strengths; a negative radicand gives NaN.
#pragma once

#include "Meba76qt/fastener/fastenercapacity.h"

// How a routine takes the yield moment of the wood screws 2..10.
enum WoodScrewYieldRule {
    WOOD_SCREW_YIELD_60 = 0,     // 60 d^2.6, whatever f_u
    WOOD_SCREW_YIELD_FULL = 1,   // 0.3 f_u d^2.6
    WOOD_SCREW_YIELD_HALF = 2    // 0.15 f_u d^2.6
};

// M_y,k of the fastener kind: 0.3 f_u d^2.6 for nails, staples, dowels, bolts and the rest, the
// effective diameter for a threaded rod, the product tables of SPAX and ASSY screws (stainless
// non-zero: the stainless table), TOPIX (stainless 1: its stainless table, otherwise the carbon
// table), 3500 / 5000 for the connector screw. 0 below the smallest row of a product table.
double fastenerYieldMoment(int kind, double d, double fu, int stainless, int threadedRod,
                           WoodScrewYieldRule woodScrewRule);

// Required thickness of member 1. Rings and shear plates (25..28): max(3 h_e, 24).
double requiredSideThickness(int kind, int predrilled, int stainless, double d, int fittedBolt,
                             int threadedRod, double alpha1, double alpha2,
                             double connectorDepth, double fu, double t1, double t2,
                             double rho1, double rho2, int material1, int material2, int grade1,
                             int grade2, const UserEmbedment *user1,
                             const UserEmbedment *user2);
// The same in another argument order; a steel or aluminium plate member 1 gives 0.1.
double requiredSideThicknessOrPlate(double d, int kind, int predrilled, int stainless,
                                    int fittedBolt, int threadedRod, double alpha1,
                                    double alpha2, double connectorDepth, double fu, double t1,
                                    double t2, double rho1, double rho2, int material1,
                                    int material2, int grade1, int grade2,
                                    const UserEmbedment *user1, const UserEmbedment *user2);
// Required thickness of member 2 in single shear (argument order of
// requiredSideThicknessOrPlate).
double requiredSecondThicknessSingleShear(double d, int kind, int predrilled, int stainless,
                                          int fittedBolt, int threadedRod, double alpha1,
                                          double alpha2, double connectorDepth, double fu,
                                          double t1, double t2, double rho1, double rho2,
                                          int material1, int material2, int grade1, int grade2,
                                          const UserEmbedment *user1,
                                          const UserEmbedment *user2);
// Required thickness of the middle member (double shear). For nails (kind 0) arrangement, l and
// angleDeg go to the nail penetration analysis: a point ending in member 2 gives the
// single-shear form. Rings and shear plates: max(5 h_e, 24).
double requiredMiddleThickness(int arrangement, double d, double l, double angleDeg, int kind,
                               int predrilled, int stainless, int fittedBolt, int threadedRod,
                               double alpha1, double alpha2, double connectorDepth, double fu,
                               double t1, double t2, double rho1, double rho2, int material1,
                               int material2, int grade1, int grade2,
                               const UserEmbedment *user1, const UserEmbedment *user2);
// Both members alike (beta = 1): middle member and side member; ignored is not read. Rings and
// shear plates: max(5 h_e, 24) from both.
double requiredMiddleThicknessEqualMembers(double d, int kind, int predrilled, int stainless,
                                           int fittedBolt, int threadedRod, double alpha,
                                           double connectorDepth, double fu, double t,
                                           double rho, int material, int grade, int ignored,
                                           const UserEmbedment *user);
double requiredSideThicknessEqualMembers(double d, int kind, int predrilled, int stainless,
                                         int fittedBolt, int threadedRod, double alpha,
                                         double connectorDepth, double fu, double t, double rho,
                                         int material, int grade, int ignored,
                                         const UserEmbedment *user);
// Both embedment strengths for the nominal d, scaled: out1 = f_h,1 act1 / ref1,
// out2 = f_h,2 act2 / ref2 (each output may be null).
void scaledEmbedmentStrengths(double ref1, double ref2, double act1, double act2, double *out1,
                              double *out2, double d, int kind, int predrilled, double alpha1,
                              double alpha2, double t1, double t2, double rho1, double rho2,
                              int material1, int material2, int grade1, int grade2,
                              const UserEmbedment *user1, const UserEmbedment *user2);

// Reduction factor k of the simplified lateral capacity for thin members and short
// penetrations, for nails, staples, screws and special nails. Returns the code of the nail
// penetration analysis (0..4), or 0 without writing any output for rings, shear plates, dowels,
// bolts and codes outside 0..60. Outputs may be null: penetrationOut the penetration (t2 where a
// nail ends short in a third member), penetrationKindOut the counted shear planes, factorOut k,
// t1reqOut and t2reqOut the required thicknesses. threadedRod and ignored change nothing.
int thicknessReductionFactor(int kind, double fu, int arrangement, double d, double l,
                             double angleDeg, int predrilled, int stainless, int threadedRod,
                             int ignored, double t1, double t2, double rho1, double rho2,
                             int material1, int material2, int grade1, int grade2,
                             const UserEmbedment *user1, const UserEmbedment *user2,
                             double *penetrationOut, int *penetrationKindOut, double *factorOut,
                             double *t1reqOut, double *t2reqOut);

// Status codes of nailShearPlaneCapacity beside those of the embedment strength.
enum {
    FASTENER_TOO_SHORT = 6,   // "Verbindungsmittel ist zu kurz "
    FASTENER_TOO_LONG = 11    // "Verbindungsmittel ist zu lang"
};

// R = k sqrt(2 M_y,k f_h,1 d) of a nail per shear plane; the record (may be null) receives rk,
// k, fuUsed, myRk, fh1, fh2 and the status. ignored is not read.
double nailShearPlaneCapacity(int arrangement, double d, double fu, double l, int predrilled,
                              int ignored, double t1, double t2, double rho1, double rho2,
                              double alpha1, double alpha2, int material1, int material2,
                              int grade1, int grade2, const UserEmbedment *user1,
                              const UserEmbedment *user2, FastenerDriverResult *result);

// f_h,alpha,k = f_h,0,k / (k90 sin^2 alpha + cos^2 alpha) with f_h,0,k = 0.082 (1 - 0.01 d) rho
// and k90 by material (1 for d <= 8 without annex, and for dowels d <= 8 with one); k90Out and
// fh0Out may be null.
double simplifiedEmbedmentStrength(int kind, double d, double rho, int material, double alpha,
                                   double *k90Out, double *fh0Out);
// R = k sqrt(2 M_y,k f_h,alpha,k d) per shear plane with both members of one kind, f_h,0,k =
// 0.082 (1 - 0.01 d) rho and k90 by material. The record (may be null) receives fuUsed, myRk,
// k, k90, fh0, fh2 (= f_h,alpha,k) and raises t1Req and t2Req to t_req.
double simplifiedShearCapacity(int kind, int shearPlanes, int predrilled, double d, double t,
                               int stainless, int fittedBolt, int threadedRod, double alpha,
                               double fu, int material, int grade, double rho,
                               FastenerDriverResult *result);

// Exponent k_ef of the effective number n^k_ef of nails in a row with the spacing a1 along the
// grain: 1.0 above 14 d, 0.85 at 10 d, 0.7 at 7 d, 0.5 at 4 d (predrilled), linear between.
double nailEffectiveExponent(double d, double a1, int predrilled);
