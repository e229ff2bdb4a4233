// Lateral capacities of the simplified method with a steel or aluminium plate, and the connector
// part of toothed-plate connectors (EN 1995-1-1 8.10; without an annex k2 = 1 and an uncapped
// density factor). Part of the capacity driver of one fastener. Each routine returns the
// capacity in N and writes its intermediate values into the result record (may be null).
//
// Plate classes: 0 thin, 1 between, 2 thick; plateInterpolation holds the position s between thin
// (0) and thick (1), -1 for the connector nail and screw. Units: mm, N/mm2, kg/m3, Nmm, N;
// force-to-grain angles in radians, the screw angle in degrees.
#pragma once

#include "Meba76qt/fastener/fastenercapacity.h"

// k sqrt(2) sqrt(2 M_y f_h,alpha d) of a fastener in a timber member (t) with a thick steel
// plate on its other side; k = t / t_req below t_req = 4.6 sqrt(M_y / (f_h d)) (24 for
// connectors 25..28). userEmbedment is not read; userEmbedmentUsed goes to the embedment.
double thickSteelPlateCapacity(int kind, double d, double t, int predrilled, int stainless,
                               int fittedBolt, int threadedRod, double alpha, double fu,
                               int material, int grade, double rho,
                               const UserEmbedment *userEmbedment,
                               const UserEmbedment *userEmbedmentUsed,
                               FastenerDriverResult *result);
// Dowel, bolt or connector bolt with a plate as member 1: the thin form (simplified capacity),
// the thick form, or linear between them by the plate thickness against plateD.
double steelPlateBoltCapacity(int kind, int shearPlanes, double d, double plateD, double t,
                              int predrilled, int stainless, int fittedBolt, int threadedRod,
                              double tPlate, double alpha, double fu, int material1,
                              int material2, int grade1, int grade2, double rho,
                              FastenerDriverResult *result);
// Nail or screw with a plate as member 1: k A sqrt(2 M_y f_h d) with A from 1.0 (thin) to 1.4
// (thick), 0.6 for the connector nail and screw; t2Req set to 9 d .. 10 d (8 d).
double steelPlateNailCapacity(int kind, int shearPlanes, double d, double length,
                              double screwAngle, double t, int predrilled, int stainless,
                              double tPlate, double alpha, double fu, int material1,
                              int material2, int grade1, int grade2, double rho,
                              FastenerDriverResult *result);
// One toothed-plate connector (C1 26, C5 27, C10 28, C2 32, C11 33) between two timber members:
// F k1 k2 k3 with F = 18 d_c^1.5 (25 d_c^1.5 for C10, C11); 0 for another kind (factors written).
double toothedPlateCapacity(int kind, double dc, double d, double he, double t1, double t2,
                            double rho, FastenerDriverResult *result);
// The same with a steel plate on one side and one timber member of thickness t.
double toothedPlateCapacitySteel(int kind, double dc, double d, double he, double t, double rho,
                                 FastenerDriverResult *result);
