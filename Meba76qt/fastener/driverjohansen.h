// Lateral capacity of one dowel-type fastener by the Johansen failure modes (EN 1995-1-1 8.2.2
// and 8.2.3): timber or board to timber, a steel or aluminium plate as member 1, a central steel
// plate between two timber members. Part of the capacity driver of one fastener.
//
// The characteristic routines add the rope effect (ropeEffectContribution with faxRk of the
// record) to the modes with a plastic hinge, pick the mode that governs at design level (the
// annex's gammaMConnections, the DIN 1052 factor of each mode without an annex, nothing with
// method 2) and store its characteristic value in rk. The design routines work with f_h k_mod /
// gamma_M and M_y / gamma_M,steel, without the factors 1.05 and 1.15 and without rope effect,
// and store rd. Every routine returns 0.
//
// Failure-mode codes: 1-6 single shear and 7-10 double shear timber to timber; 11/12 thin, 13-15
// thick plate, 27-29 between (single shear); 19/20 thin, 21/22 thick, 23/24 between (two outer
// plates); 16-18 central steel plate. A shear-plane count other than 1 or 2 gives capacity 0 with
// code 7 (timber) or 19 (plates).
//
// Units: mm, kg/m3, N/mm2, Nmm, N; force-to-grain angles in radians, the screw axis angle in
// degrees. Negative inputs give NaN (passed on).
#pragma once

#include "Meba76qt/fastener/fastenercapacity.h"

// Yield moment of the Johansen routines: staples 150 d^3, wood screws 0.15 f_u d^2.6 (design:
// 60 d^2.6, f_u not read), the product-screw and connector-screw rules, the thread of a threaded
// bolt, 0.3 f_u d^2.6 for the rest.
double johansenYieldMoment(int fastenerType, double d, double fu, int stainless,
                           int threadedRod, bool design);

// method: 2 pure characteristic values, anything else the characteristic value of the mode
// governing at design level. result is required (reads faxRk; writes rk, gammaM, rkEquation, k,
// myRk, fuUsed, fh1, fh2, beta). Nails, staples and screws go through the nail penetration
// analysis (its notices reach the message lists).
int johansenTimberCapacity(int method, int shearPlanes, double d, double length,
                           double screwAngle, int predrilled, int stainless, int fittedBolt,
                           int threadedRod, int fastenerType, double alpha1, double alpha2,
                           double t1, double t2, double rho1, double rho2, int material1,
                           int material2, int grade1, int grade2, double fu,
                           const UserEmbedment *user1, const UserEmbedment *user2,
                           FastenerDriverResult *result);
// Design values; result may be null (writes rd, rdEquation, k, myRd, fuUsed, fh1d, fh2d, beta).
// A design embedment strength of member 1 below 1e-5 gives rd 0 and no mode.
int johansenTimberDesignCapacity(double gammaM1, double gammaM2, double gammaMSteel,
                                 double kmod1, double kmod2, int shearPlanes, double d,
                                 double length, double screwAngle, int predrilled,
                                 int stainless, int fittedBolt, int threadedRod,
                                 int fastenerType, double alpha1, double alpha2, double t1,
                                 double t2, double rho1, double rho2, int material1,
                                 int material2, int grade1, int grade2, double fu,
                                 const UserEmbedment *user1, const UserEmbedment *user2,
                                 FastenerDriverResult *result);

// Member 1 a steel or aluminium plate (t1), member 2 timber (t2, alpha2 in degrees). Reads
// rhoK2, penetration and faxRk of the record; writes rk, rd (value at design level), gammaM,
// rkEquation, myRk, fuUsed, fh2, plateClass, hingeLength. A null record: nothing.
int steelPlateTimberCapacity(FastenerCapacityInput input, FastenerDriverResult *result);
// The same with design values (gammaM2, gammaMSteel of the input, kmod2 of the record); writes
// rd, rdEquation, myRd, fuUsed, fh2d, plateClass.
int steelPlateTimberDesignCapacity(FastenerCapacityInput input, FastenerDriverResult *result);

// A central steel plate: the capacity per shear plane for one timber member (t, rho, alpha in
// radians). result is required (reads faxRk; writes gammaM, rk, rd, rkEquation, myRk, fuUsed,
// fh1, hingeLength).
int centralSteelPlateCapacity(int method, double d, int fastenerType, int predrilled,
                              int stainless, int threadedRod, int fittedBolt, double alpha,
                              double t, double rho, int material, int grade, double fu,
                              FastenerDriverResult *result);
// Design values; result may be null (writes rd, myRd, rdEquation, fuUsed, fh1d).
int centralSteelPlateDesignCapacity(double gammaM1, double gammaMSteel, double kmod1, double d,
                                    int fastenerType, int predrilled, int stainless,
                                    int threadedRod, int fittedBolt, double alpha, double t,
                                    double rho, int material, int grade, double fu,
                                    FastenerDriverResult *result);
