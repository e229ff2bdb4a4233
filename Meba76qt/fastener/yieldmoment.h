// Characteristic yield moments M_y,k (N mm) of dowel-type fasteners and the product screw values
// by nominal diameter d (mm): yield moments and tensile capacities f_tens,k (N) of the SPAX, ASSY
// and TOPIX screws after their assessments (the DIN approvals without annex), with the lower
// tables of stainless screws. A table row applies when d reaches its threshold (d >= threshold),
// read from the top.
#pragma once

double roundNailYieldMoment(double d, double fu);    // 0.3 f_u,k d^2.6
double woodScrewYieldMoment(double d, double fu);    // 0.15 f_u,k d^2.6
double cubicYieldMoment(double d);                   // 150 d^3
// Connector nails and screws: variant 2 4270; otherwise 3500 below d = 4.1, else 5000.
double connectorScrewYieldMoment(double d, int variant);

double spaxYieldMoment(double d);            // with annex 90 d^2.6, else the approval table
double spaxStainlessYieldMoment(double d);   // with annex 60 d^2.6, else 0
double topixCarbonYieldMoment(double d);
// The stainless table of the TOPIX type; the variable-thread types 49, 51, 53, 56 and every type
// outside 47..60 have a table of their own.
double topixYieldMoment(int type, double d);
double assyYieldMoment(double d);
double assyStainlessYieldMoment(double d);

double spaxTensileCapacity(double d);
double spaxStainlessTensileCapacity(double d);
double topixTensileCapacity(int type, double d);
double topixStainlessTensileCapacity(int type, double d);
// higherValues: the higher values of the full-thread ASSY screws at 8, 10 and 12 mm.
double assyTensileCapacity(double d, int higherValues);
double assyStainlessTensileCapacity(double d);

// Effective (stress) diameter of a threaded rod of nominal diameter d (mm).
double threadedRodEffectiveDiameter(double d);
