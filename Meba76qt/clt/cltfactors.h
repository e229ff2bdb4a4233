// Strength and system factors of CLT layups: the product-line rules for the in-plane shear
// strength of the gross section, the rolling shear strength of the cross layers and the bending
// system factors, with the selection of the shear rule by the layup's product line and the
// default board widths of a layup.
//
// Inputs read from a layup: n = anz_schichten, hersteller, the board widths b_x and b_y (the
// crossing areas), f_v, and per layer richtung and d; d = the sum of the layer thicknesses,
// d_net = min(d_x, d_y) of the layers of orientation 0 and 1, m = the number of layer groups.
// Strengths in N/mm2. The layup is only read (cltSetDefaultBoardWidths excepted).
#pragma once

#include "Meba76qt/clt/kolpaufbau.h"

// ---- In-plane shear strength of the gross section ---------------------------------------------

// min(T, 8 d_net / d, 3.5), T = (n - 1) 2.5 (a_min^2 + a_max^2) / (6 d a_max): the shear of the
// glued crossings between boards of widths a_1 and a_2.
double cltShearStrengthCrossing(double n, double dNet, double d, double a1, double a2);
double cltShearStrengthCrossing2(double n, double dNet, double d, double a1, double a2);
double cltLayupShearStrengthCrossing(const KOLP_AUFBAU *a);
double cltLayupShearStrengthCrossing2(const KOLP_AUFBAU *a);
// min(c / (3 d), 8 d_net / d, 3.5).
double cltShearStrengthGroups(double dNet, double d, double c);
// For n >= 3 cltShearStrengthGroups with c = 2 w m; 0 for one or two layers; NaN without layers.
double cltLayupShearStrengthGroups(const KOLP_AUFBAU *a, double w);
// e = min(8 d_net / d, 4); with flag set e, otherwise min(e, 5/12 c / d).
double cltShearStrengthCapped4(double dNet, double d, double c, int flag);
// The same with c = 2 w m for n >= 3; with the flag clear 0 for one or two layers.
double cltLayupShearStrengthCapped4(const KOLP_AUFBAU *a, double w, int flag);
// The rule of the layup's product line: crossing rule for lines 0 and 3, group rule for 1 and
// 21, capped rule for 8, the stored f_v for every other line.
double cltProductShearStrength(const KOLP_AUFBAU *a, double w, int flag);

// ---- Rolling shear and factor curves ---------------------------------------------------------

// 1.1 below 20 mm, 1.0 above 40 mm, linear between.
double cltRollingShearStrengthByThickness(double t);
// 0.85 up to 115.01 mm, 0.7 above.
double cltRollingShearStrengthStepped(double t);
// min(1.45 - t_max / 100, 1.25), t_max the thickest layer whose orientation is not k; 1.25 when
// there is none.
double cltRollingShearStrengthByCrossLayers(const KOLP_AUFBAU *a, int k);
double cltBendingSystemFactor(int n);         // min(1 + 0.025 n, 1.2)
double cltBendingSystemFactorShifted(int n);  // min(0.975 + 0.025 n, 1.2)
double cltDecreasingLayerFactor(int n);       // max(1.1 - 0.025 n, 1.0)
double cltDecreasingLayerFactor2(int n);
double cltDecreasingLayerFactor3(int n);
// flag 0: 1.1; otherwise 1.3 below 30, else max(1.3 - (x - 30) 0.1 / 10, 1.2).
double cltThicknessFactor(double x, int flag);
// 0.6 for k = 1, else 0.8.
double cltDirectionFactor(double ignored, int k);
// All four board widths = 4 times the thinnest layer (4 * 9999999 without layers); a null
// layup is left alone.
void cltSetDefaultBoardWidths(KOLP_AUFBAU *a);
