// Small factors of the fastener design: member strengths of a connection check, the shear-crack
// factor, the buckling chain of EN 1995-1-1 6.3.2, design values with two k_mod, minimum
// thicknesses of nailed members, ring and shear-plate connectors after EN 1995-1-1 8.9, the
// steel-plate class of nailed and screwed joints and the defaults of a user-defined screw.
// Units: mm, kg/m3, N/mm2, N; angles in degrees. (The torsion shape factor is in vmhelpers.h.)
#pragma once

#include "Meba76qt/HolzGueten/freimaterial.h"
#include "Meba76qt/fastener/fastenercapacity.h"

// x * S / 1000 / y with S the first, second (tension parallel) or third strength output
// (kN/m2) of the member's materialValues2.
double strengthRatioFirst(int material, int grade, int kind, double t1, double t2, double x,
                          double y, const FREE_MATERIAL *freeMaterial);
double strengthRatioSecond(int type, int oneSided, int material, int grade, int kind,
                           double t1, double t2, double x, double y,
                           const FREE_MATERIAL *freeMaterial);
double strengthRatioThird(int material, int grade, int actionCode, int unused, double t,
                          double x, double y);
// x * f_v / 1000 / y with the shear strength of the rule set in force.
double shearStrengthRatio(int material, int grade, int kind, double t, double x, double y);
// Tensile strength parallel (N/mm2) of a member of a one-sided or symmetric connection.
double connectionTensileStrength(int type, int oneSided, int material, int grade, int kind,
                                 double t1, double t2, const FREE_MATERIAL *freeMaterial);
double connectionTensileStrengthRatio(int type, int oneSided, int material, int grade, int kind,
                                      double t1, double t2, double x, double y,
                                      const FREE_MATERIAL *freeMaterial);
double unitSizeFactor(int material, double depth);   // 1.0
// k_cr of a member with the characteristic shear strength fvk (N/mm2).
double shearCrackFactor(int material, double fvk);
// R_k sqrt(kmod1 kmod2) / gamma: the design value of a connection capacity.
double designValueTwoKmod(double rk, double kmod1, double kmod2, double gamma);

double bucklingBetaC(int material);
double relativeSlenderness(double lambda, double fc0k, double e005);
double bucklingK(double betaC, double lambdaRel);
double bucklingKc(double k, double lambdaRel);
// sqrt(a / b); 0 when |b| <= 1e-17.
double sqrtRatio(double a, double b);

double nailMinThickness(double d, double rhok);           // max(7 d, (13 d - 30) rho / 400)
double nailMinThicknessSplitting(double d, double rhok);  // max(14 d, (13 d - 30) rho / 200)

// k_alpha = 1 / ((1.3 + 0.001 d_c) sin^2 alpha + cos^2 alpha).
double connectorAngleFactor(double dc, double alphaDeg);
// F_v,Rk of a ring connector (EN 1995-1-1 (8.61)); result may be null.
double ringConnectorCapacity(double dc, double he, double alphaDeg, double t1, double t2,
                             double rhok, FastenerDriverResult *result);
// F_v,Rk of a shear-plate connector with a steel plate on one side; the plate thickness is not
// read. result may be null.
double shearPlateCapacity(double dc, double he, double alphaDeg, double plateThickness, double t,
                          double rhok, FastenerDriverResult *result);

// Class of a steel (or aluminium, material 16) plate of thickness t for fastener d: 0 thin,
// 1 between, 2 thick; factor (may be null) the position between thin (0) and thick (1), -1 for
// the Simpson connector nails and screws.
int plateThicknessClass(int type, int plateMaterial, double d, double t, double *factor);

// 1 when a - c >= 4 b, else 0.
int fourDiameterRule(double a, double b, double c);

// Defaults of the user-defined ASSY (43) or SPAX (44) screw; 1, or 0 for any other type (which
// only sets the flag before the doubles). A null block gives 0.
int initUserScrewBlock(int type, FugeUserScrew *block);
