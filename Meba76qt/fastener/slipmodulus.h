// Slip moduli of one fastener and small bearing helpers.
//
// fastenerSlipModulus gives K_ser (N/mm) per shear plane and fastener after EN 1995-1-1 Table 7.1
// while an annex is active (activeEc5Nad set) and after DIN 1052 otherwise; the joint springs of
// the panel analysis and the capacity driver use it.
#pragma once

#include "Meba76qt/HolzGueten/freimaterial.h"

// K_ser of a fastener (d in mm; the connector diameter for connectors) between member 1 and
// member 2 (material, grade, thickness); freeMaterial goes to the density look-up. An unknown
// fastener code gives 0.
double fastenerSlipModulus(int type, int predrilled, double d, int material1, int grade1,
                           double t1, int material2, int grade2, double t2,
                           const FREE_MATERIAL *freeMaterial);

// Axial slip modulus of a screw: kind 0 25 d l_ef, kind 1 30 d l_ef, other kinds 0.
double axialSlipModulus(int kind, double d, double lef);

// k_c,90 of a member (l1 the distance between the loads, h the depth, mm).
double bearingFactorKc90(int material, double l1, double h, int flag);

// Outer diameter (mm) of the automatically chosen washer: kind 0 bolts and ASSY cylinder heads,
// 1 and 2 the washers of ASSY countersunk milling heads, 3 SPAX countersunk screws; -1 where the
// table has none.
double washerOuterDiameter(double d, int kind);

// Material group number of the member tables; -1 for materials outside the groups.
int materialGroupCode(int material, double x);
