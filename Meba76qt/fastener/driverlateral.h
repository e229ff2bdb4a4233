// Simplified lateral capacity of one dowel-type fastener: a factor times sqrt(2 M_y f_h,1 d),
// where the factor covers the ratio of the embedment strengths, the member thicknesses and the
// penetration, the kind of panel and the number of legs. Part of the capacity driver of one
// fastener; each routine stores its intermediate values in the result record when one is given
// (may be null; dowelShearCapacity needs one to keep its required thicknesses).
//
// Units: mm, kg/m3, N/mm2, Nmm, N; force-to-grain angles in radians, the screw axis angle in
// degrees (90 = perpendicular). A negative radicand (only from negative or missing inputs) gives
// NaN, passed on; a zero f_h,1 is not tested.
#pragma once

#include "Meba76qt/fastener/fastenercapacity.h"

// k_p of a panel member: OSB 0.8, gypsum board 1.1, plywood 0.9 (grades 0, 1, 2, 14, -999) or
// 0.8, particle board 0.8, fibreboard 0.7; 0 for every other material.
double panelFactor(int material, int grade);

// Nail through a gypsum fibre board member 1: R = 0.7 k' sqrt(2 M_y f_h,1 d), k' reduced by
// t1 / 7d and, for t1 <= 12.5 and d > 2.5, by 2.5 / d. Writes k, fuUsed, myRk, fh1, fh2.
double fermacellNailCapacity(double d, double length, double fu, int predrilled, double t1,
                             double t2, double rho1, double rho2, int material1, int material2,
                             int grade1, int grade2, FastenerDriverResult *result);
// Staple (two legs) through a gypsum fibre board member 1: R = 2 * 0.7 k' sqrt(2 M_y f_h,1 d).
double fermacellStapleCapacity(double d, double length, double fu, double t1, double t2,
                               double rho1, double rho2, int material1, int material2,
                               int grade1, int grade2, FastenerDriverResult *result);
// Nail through a panel into timber: R = k_p k sqrt(2 M_y F d), k_p and F of member 2 when it is
// a panel, else of member 1; 0 when neither member is a panel.
double panelNailCapacity(int shearPlanes, double d, double length, double fu, int predrilled,
                         int stainless, double t1, double t2, double rho1, double rho2,
                         double alpha1, double alpha2, int material1, int material2, int grade1,
                         int grade2, const UserEmbedment *user1, const UserEmbedment *user2,
                         FastenerDriverResult *result);
// Staple with two legs: panel member 1: 2 k_p k sqrt(2 M_y f_h,1 d); two softwood members:
// 2 k sqrt(2 M_y f_h,1 d); other timber member 1: 2 k sqrt(2 beta/(1 + beta)) sqrt(...);
// otherwise 0.
double stapleShearCapacity(int shearPlanes, double d, double length, double fu, double t1,
                           double t2, double rho1, double rho2, int material1, int material2,
                           int grade1, int grade2, const UserEmbedment *user1,
                           const UserEmbedment *user2, FastenerDriverResult *result);
// Nail between two timber members: R = sqrt(2 beta/(1 + beta)) k sqrt(2 M_y f_h,1 d).
double nailShearCapacity(int shearPlanes, double d, double length, double fu, int predrilled,
                         int stainless, double t1, double t2, double rho1, double rho2,
                         int material1, int material2, int grade1, int grade2,
                         const UserEmbedment *user1, const UserEmbedment *user2,
                         FastenerDriverResult *result);
// Dowel or bolt: R = P sqrt(2 beta/(1 + beta)) sqrt(2 M_y f_h,1 d) with P = min(1, t1/t1req,
// t2/t2req); embedment for d + 1 when fittedBolt is 0; densities member 2 first. Keeps the
// largest t1Req and t2Req of the record.
double dowelShearCapacity(int shearPlanes, double d, int stainless, int fittedBolt,
                          int threadedRod, double t1, double t2, double rho2, double rho1,
                          int material1, int material2, int grade1, int grade2, double fu,
                          double alpha1, double alpha2, const UserEmbedment *user1,
                          const UserEmbedment *user2, FastenerDriverResult *result);
// Wood screw 2..10 with M_y = 0.15 f_u d^2.6.
double woodScrewShearCapacity(int shearPlanes, double d, double length, double fu,
                              int predrilled, int stainless, double t1, double t2, double rho1,
                              double rho2, double alpha1, double alpha2, int material1,
                              int material2, int grade1, int grade2,
                              const UserEmbedment *user1, const UserEmbedment *user2,
                              FastenerDriverResult *result);
// SPAX, ASSY and TOPIX screw with the product yield moment (f_u 400 for the reduction factor);
// 0 for any other fastener code.
double productScrewShearCapacity(int shearPlanes, int fastenerType, double d, double length,
                                 double screwAngle, int predrilled, int stainless, double t1,
                                 double t2, double rho1, double rho2, double alpha1,
                                 double alpha2, int material1, int material2, int grade1,
                                 int grade2, const UserEmbedment *user1,
                                 const UserEmbedment *user2, FastenerDriverResult *result);

// Step value of a gypsum board (material 5) at x: 0 below 1, 950 up to 1.25, 680 up to 1.6,
// 0 above; 800 for every other material.
double gypsumBoardStepValue(double x, int material);
// Partial factor of a failure mode: 1.0 at level 2; the annex's gammaMConnections; without annex
// the DIN factor of the mode (-1.0 for codes without one).
double failureModeGamma(int mode, int level);
