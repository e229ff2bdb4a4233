// Fire design values of the materials (charring model of EN 1995-1-2 and DIN 1052): notional
// charring rate, the factor k_fi of the 20 % fractile, the factor k0 of the zero-strength
// layer, the effective charring depth with or without fire protection, the time at which a
// protected member has charred a given depth, and the reduction factor of a residual section.
//
// Times in minutes, depths and dimensions in mm, charring rates in mm/min.
#pragma once

// beta_n: hardwood 0.55 from rho_k 450 (0.7 from 290), glulam and the beech and Pollmeier LVL
// 0.7, every other material (softwood, Steico LVL, grades outside their lists) 0.8.
double charringRateBetaN(int type, int grade);
// k_fi: solid timber 1.25, glulam, boards and Kerto 1.15, Baubuche, Steico LVL and the Steico
// products 1.1, Pollmeier LVL S 1.15, every other code 1.0.
double materialKfi(int type);
// k_fi of cross-laminated timber, which has no material code of its own in that list: the value
// of glued laminated timber (EN 1995-1-2, Table 2.1). The panel's fire checks carry it on every
// strength.
constexpr double CLT_KFI = 1.15;

// k0 at the fire duration t of a surface (protected or not) whose protection fails at t_ch.
double zeroStrengthFactorK0(int protectedSurface, double t, double t_ch);
// Effective charring depth d_ef = d_char + k0 d0 (d0 = 7 mm) at the fire duration t; t_f the
// failure time of the protection, t_ch the start of charring (both 0 for an unprotected member),
// k2 the insulation factor of the protection, k3 the factor of the charring rate after its
// failure. A protected member chars at k2 beta_n from t_ch to t_f, at k3 beta_n from t_f to t_a
// (charringTimeTa, 25 mm; t_f taken as t_ch when t_f <= t_ch + 0.001) and at beta_n after t_a,
// each phase ending with the fire duration t at the latest.
double effectiveCharDepth(double beta_n, double t, double t_f, double t_ch, double k2, double k3);
// Time t_a at which a protected member has charred depth; equalTimes: t_ch = t_f.
double charringTimeTa(int equalTimes, double t_f, double t_ch, double depth, double beta_n,
                      double k2, double k3);
// 1 - p / (225 A_r) of a b x h rectangle charred by d from the sides given by exposure
// (0: four sides; 1, 3: three sides, one face of b unexposed; 2, 4: three sides, one face of h
// unexposed; any other value: no charring, 1). 0.001 when no section remains.
double fireResidualReduction(int exposure, double d, double b, double h);
// Whether a charring depth d_ef the user entered [mm] is smaller than the one computed for the
// same face or side [mm], compared as the print list and the run's notices give both (0.1 mm):
// then both name the computed depth beside the entered one that the check takes.
bool enteredCharDepthBelowComputed(double entered, double computed);
