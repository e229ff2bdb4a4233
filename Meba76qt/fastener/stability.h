// Stability factors: the compression capacity of a full-thread screw (withdrawal against
// buckling on an elastic foundation), the lateral torsional buckling factor k_crit of a
// rectangular beam (EN 1995-1-1 6.3.3) and the column buckling factor k_c (6.3.2). Lengths in mm,
// strengths in N/mm2 unless the caller's units are passed through, forces in N.
//
// A negative radicand gives NaN, as the runtime's square root does; nothing reports it.
#pragma once

#include "Meba76qt/fastener/fastenercapacity.h"

// Compression of a full-thread screw into member 2; result must hold kmod1 and kmod2 and
// receives the compression block and the two buckling flags. Returns 1 when buckling governs
// the design value, else 0 (also for a null result).
int fullThreadScrewCompression(FastenerCapacityInput input, FastenerDriverResult *result);

// k_crit of a rectangle side1 x side2 over l_ef with f_m, E and G in consistent units (the sides
// are scaled by 0.01). glulam: the annex's factor of lateral torsional buckling of glulam
// (1.0 without annex). 0.0 when a side is not positive.
double lateralBucklingFactor(int glulam, double side1, double side2, double lef, double fm,
                             double e, double g);

// k_c = min(1, 1 / (k + sqrt(k^2 - lambda_rel^2))) of a rectangle of depth h; outputs may be
// null.
double columnBucklingFactor(double e005, double fc0k, double betaC, double lef, double h,
                            double *i, double *lambda, double *lambdaRel, double *k);
// The same with beta_c, E_0,05 and f_c,0,k of the material tables; 0.0 for a material that has
// no buckling values. The three values it took go to the last outputs (each may be null).
double memberBucklingFactor(int material, int grade, double lef, double h, double thickness,
                            double *i, double *lambda, double *lambdaRel, double *k,
                            double *betaC = nullptr, double *e005 = nullptr, double *fc0k = nullptr);
