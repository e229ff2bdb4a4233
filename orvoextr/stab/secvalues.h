// Section values of member sections given by a few dimensions.
//
// Calc_Section_Values: rectangle, T, three-plate I, round bar or tube, or given values (kind 99),
// into an array of doubles [cm units]:
//   0 A, 1 W_t (torsion modulus), 2 I_y/e1, 3 I_y/e2 (e2 < 0), 4 I_z/(w/2), 5 I_z/(-w/2),
//   6 shear area A_z, 7 A_y, 8 I_y, 9 I_z, 10 I_t, 11 0, 12 z_S, 13 -w/2, 14 w/2, 15 0, 16 H
// (w the section's width). Input records of 32-bit floats by kind:
//   1 rectangle      S0 width b, S1 height h
//   2 T              S0 web thickness, S1 flange thickness, S2 flange width, S3 web height
//   3 three-plate I  S0/S1 top plate thickness/width, S2/S3 web height/thickness,
//                    S4/S5 bottom plate thickness/width
//   4 round          S0 outer diameter, S1 inner diameter (0 or less: solid)
//   99 given         S0 A [m2], S1 I_y, S2 I_z, S3 I_t [m4], S4 b, S5 h [m], S9..S12 W_y,1,
//                    W_y,2, W_z,1, W_z,2 [m3] (0: not given)
// Calc_Profile_Section_Values: steel profiles of a plate model without root radii by type
// (1 I, 2 T, 3 channel, 4 rectangular hollow, 5 angle, 6 Z, 7 round tube, 13 welded I with
// unequal flanges): area, centroid, principal axes and moments, moduli to the extreme corners
// and the St. Venant torsion constant.
#pragma once

#include <cstdint>

// Values 0..n-1 of the kind; for n above 17 the places 10..n-1 are zeroed first. Returns 0.
int Calc_Section_Values(int kind, const float *input, double *values, int n);
// St. Venant torsion constant of a rectangle into *it and the torsion modulus as result (series
// of 15 odd terms); both 0 when a side is not positive.
double Calc_Rect_Torsion(double *it, double a, double b);

enum { SECTION_BASIC_VALUES = 2, SECTION_TORSION_VALUE = 4 };

// Result of Calc_Profile_Section_Values. Coordinates from the centre of the bounding box, z
// negative towards the upper flange; I1 belongs to the principal axis within ±45° of y.
struct PROFILE_SECTION_VALUES {
    int32_t flags;  // SECTION_BASIC_VALUES, SECTION_TORSION_VALUE as computed
    double b, h, a, yS, zS, it, alpha, i1, i2, w1Plus, w1Minus, w2Plus, w2Minus;
    double spare[3];
};

// dims (cm): types 1, 2, 3, 5, 6 h, b, tw, tf; 4 h, b, t1 (walls of height h), t2; 7 D, -, t;
// 13 H, t_top, t_bottom, tw, b_top, b_bottom. request: SECTION_BASIC_VALUES and/or
// SECTION_TORSION_VALUE. 1, or 0 with a zeroed record for a missing record or dimensions or a
// type without formulas.
int Calc_Profile_Section_Values(int type, const float *dims, int request, PROFILE_SECTION_VALUES *out);
