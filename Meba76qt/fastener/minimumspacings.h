// Minimum spacings and end and edge distances of one fastener in one member for the capacity
// driver, and the hole spacings and bearing values of bolts in steel plates (EN 1993-1-8 Tables
// 3.3 and 3.4 at the minimum spacings).
//
// The six spacings come in the order of FastenerDriverResult::spacings1/2: a1 (parallel to the
// grain), a2 (perpendicular), a3,t (loaded end), a3,c (unloaded end), a4,t (loaded edge), a4,c
// (unloaded edge). Lengths in mm, densities in kg/m3.
#pragma once

#include "Meba76qt/fastener/fugeuserscrew.h"

// The spacings of fastenerType in a member of material and density rho after EN 1995-1-1 with an
// annex (activeEc5Nad set) or DIN 1052 without. d is the connector diameter d_c for ring and disc
// connectors, whose bolt diameter is listDiameter; alpha is the force-to-grain angle in radians,
// theta the staple crown angle in degrees; t1 is read for Pollmeier LVL S members only, t2 not at
// all. Flags are non-zero when set (spacingRule: wider edge distances for not predrilled nails).
// Returns the number of the table applied; a type outside the tables returns 0 and writes
// nothing. Null outputs are skipped.
int minimumSpacings(int fastenerType, int predrilled, int fittedBolt, int douglasFir,
                    int spacingRule, int material, double rho, double d, double listDiameter,
                    double alpha, double theta, double t1, double t2, double *a1, double *a2,
                    double *a3t, double *a3c, double *a4t, double *a4c);

// Hole spacings of a bolt in a steel plate: hole d0 = d + 1 (d when fitted); p1 = 2.2 d0,
// e1 = e2 = 1.2 d0, p2 = 2.4 d0. Null outputs are skipped.
void steelPlateHoleSpacings(double d, int fitted, double *p1, double *e1, double *e2,
                            double *p2);
// alpha_d at those spacings: min(p1 / (3 d0) - 1/4, e1 / (3 d0)) = 0.4.
double steelPlateAlphaD(double d, int fitted);
// k1 at those spacings: min(1.4 p2 / d0 - 1.7, 2.8 e2 / d0 - 1.7, 2.5) = 1.66.
double steelPlateK1(double d, int fitted);
// x * k1 * alpha_d; k1 and alpha_d are written when given.
double steelPlateBearingFactor(double d, int fitted, double x, double *k1, double *alphaD);
// Bearing resistance F_b,Rk = k1 alpha_d f_u d t (N) of a plate of thickness t; unused1 and
// unused2 are not written.
double steelPlateBearingResistance(double d, double fu, int fitted, double t, double *unused1,
                                   double *unused2, double *k1, double *alphaD);

// Spacings of the user SPAX screw after its approval (alpha in radians). Applied when flag is 0,
// the member is solid timber or glulam (material 0..3) and the screw's spacing selector
// (tipType) is 1 or 2 (A) or 2 or 3 (B); returns 1 then, else 0 with nothing written.
int userSpaxSpacingsA(FugeUserScrew screw, int flag, int material, double alpha, double *a1,
                      double *a2, double *a3t, double *a3c, double *a4t, double *a4c);
int userSpaxSpacingsB(FugeUserScrew screw, int flag, int material, double alpha, double *a1,
                      double *a2, double *a3t, double *a3c, double *a4t, double *a4c);
