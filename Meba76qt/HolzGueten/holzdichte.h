// Characteristic density, self-weight and the thickness range of the board materials.
//
// materialDensity gives rho_k (kg/m3) of every material code for the fastener formulas and the
// joint code; the solid timber values follow the grade records of the rule set in force
// (holzguete.h). A user-defined material (type 14 or -999, or grade -999) takes its density from
// the caller's FREE_MATERIAL record. materialSelfWeight gives the weight per volume (kN/m3) used
// for dead loads; for the Steico I-joist and wall products it is the weight per metre (kN/m).
#pragma once

#include "Meba76qt/HolzGueten/freimaterial.h"

// rho_k of a material; t is the board thickness (mm), read for particle board and fibreboard.
// Returns 1 when a value was stored (also the 0 of a particle board outside 6 < t <= 50), 0 for
// an unknown code, a grade outside its list or a user material without a record.
int materialDensity(int type, int grade, double t, double *rho, const FREE_MATERIAL *freeMaterial);

// Self-weight in kN/m3 (Steico products: kN/m); 0 when the material and grade are not listed.
double materialSelfWeight(int type, int grade);

// Thickness range (mm) of a board type: OSB 6..25, gypsum 12..18.5, plywood 3..999, particle
// board 6..50, fibreboard 3.5..999, any other code 3..999.
double boardMinThickness(int type);
double boardMaxThickness(int type);
