// Characteristic capacities of a fastener along its axis: withdrawal of the threaded or profiled
// part in a member (EN 1995-1-1 8.3.2, 8.4, 8.7.2, the German annex and the screw and nail
// approvals), buckling of a compressed full-thread screw in the CLT panel, tensile capacity of the
// steel, head pull-through and the bearing of the timber under a washer (8.5.2).
// Units: N, mm, N/mm2, kg/m3; angles in degrees.
#pragma once

#include "Meba76qt/clt/kolpaufbau.h"

// Withdrawal capacity of the fastener in the member between startDepth and endDepth (depths from
// the head-side surface of the joint); tipDepth is the depth of the tip. outFax receives f_ax,
// outLength the effective length, outMessage a message code (0 when none); each may be null.
// memberThickness is not read.
double fastenerWithdrawalCapacity(int fastenerType, const KOLP_AUFBAU *layup, int material,
                                  int grade, int wetInstallation, int resinCoatedStaple,
                                  double crownAngle, double memberThickness, int predrilled,
                                  int holeFlag, double d, double innerDiameter, double tipDepth,
                                  double threadLength, double startDepth, double endDepth,
                                  double axisGrainAngle, int userFlag, double *outFax,
                                  double *outLength, int *outMessage);
// Withdrawal capacity in one member of density rho over the effective length.
double memberWithdrawalCapacity(int fastenerType, int material, double rho, int wetInstallation,
                                int predrilled, int holeFlag, double d, double innerDiameter,
                                double effectiveLength, double axisGrainAngle,
                                int resinCoatedStaple, double crownAngle, int userFlag,
                                double *outFax);
// The smaller of withdrawal and buckling of a compressed full-thread ASSY or SPAX screw in the CLT
// panel (density averaged from the face down to densityDepth); 0 for other fasteners.
double screwBucklingCapacity(const KOLP_AUFBAU *layup, int fastenerType, int stainless, double d,
                             double innerDiameter, double densityDepth, double effectiveLength,
                             double axisGrainAngle);
// Tensile capacity R_tu,k of the fastener.
double fastenerTensileCapacity(int fastenerType, int assyThread, double d, int stainless,
                               int steelGrade, double fuk);
// Head pull-through capacity in the head-side member; outValue receives f_head, outMessage a
// message code; each may be null.
double fastenerHeadPullThrough(int fastenerType, int material, int grade, double thickness,
                               int productSetting, double d, double headDiameter,
                               double innerDiameter, int washerFlag, int wetInstallation,
                               double crownAngle, double *outValue, int *outMessage);
// 3 f_c,90,k A with A = pi/4 (d_w^2 - (d + 1)^2), 0 when d_w <= d + 1; a metal plate takes
// d_w = min(4 d, 12 t).
double washerBearingCapacity(int material, double fc90k, double plateThickness, double d,
                             double washerDiameter);
// The same with f_c,90,k of the first layer of the layup in the given direction (0 x, 1 y); with
// a metal-plate material the plate thickness comes in washerDiameter.
double washerBearingCapacityOfMember(const KOLP_AUFBAU *layup, int material, int direction,
                                     double d, double washerDiameter);
