// Withdrawal parameters f_ax,k and head pull-through parameters f_head,k (N/mm2) of nails and
// screws, washer bearing areas (mm2) of bolts, and whether an axial capacity may be counted.
// d, d_h (head diameter), t (member thickness) in mm; rho in kg/m3. EN 1995-1-1 8.3.2 and 8.7.2
// with an annex, the DIN 1052 load-bearing classes without one, the product assessments of the
// SPAX, ASSY and TOPIX screws.
#pragma once

// Nails, staples and special nails; x: the staple length measure (above 20 the staple value is
// reduced); restrictA, restrictB: the caller's switches (special nails).
double nailWithdrawalParameter(int type, double x, int restrictA, int restrictB, double rho);
// Wood screws and product screws; the two ints are not read.
double screwWithdrawalParameter(int type, int unused1, int unused2, double rho, double d);
double assyWithdrawalParameter(double d);
double spaxWithdrawalParameter(double d);
// TOPIX screws in a member of the given material; variant: the first values of beech LVL.
double topixWithdrawalParameter(double d, int material, int variant);
double topixWithdrawalParameterHigh(double d, int material, int variant);

// Nails and staples, special nails; reduced: two thirds under an annex.
double nailHeadPullThroughParameter(int type, int reduced, double rho);
double woodScrewHeadPullThroughParameter(int type, int material, double rho, double t,
                                         double dh, int washer);
double assyHeadPullThroughParameter(double dh, double d, double t, int material);
double assyHeadPullThroughWasher(double dh, double washerDiameter, double d, double t,
                                 int material);
// headKind: the SPAX head code, read for the user-defined SPAX screw (44) only.
double spaxHeadPullThroughParameter(int type, int headKind, double dh, double d, int washer,
                                    double t, int material);
double spaxHeadPullThroughWasher(int type, int headKind, double dh, double d,
                                 double washerDiameter, double t, int material);
// type and headKind are not read.
double topixHeadPullThroughParameter(int type, int headKind, double dh, double d, int washer,
                                     double t, int material);

// 1 when the axial capacity of the fastener is counted between members of material1 (head side)
// and material2; fitted does not enter the result.
int axialLoadPermitted(int type, int resinCoated, int predrilled, int fitted, int material1,
                       int material2);

// pi/4 (D^2 - (d + 1)^2) with the washer outer diameter D.
double washerAreaByDiameter(double d, double washerDiameter);
// The same with D = min(4 d, 12 t_w); the outer diameter is not read.
double washerAreaByThickness(double d, double washerDiameter, double washerThickness);
