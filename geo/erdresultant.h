// Resultant forces of earth-pressure and water-pressure ordinates along a wall: an array of depth
// sections (depthdiagram.h), one per wall section, each with its top and bottom depth (m) and the
// ordinates at its top and bottom (kN/m2), linear in between. Integrated over the depth they give
// the forces per metre of wall (kN/m; kN per element when the ordinates are per element width)
// and where they act: the depth of the horizontal and of the water force, and the horizontal
// lever of the vertical force on an inclined wall back (measured from the wall foot).
//
// Every output is optional (null: not written). A running force near zero (strictly inside
// +-1e-5) keeps the depth or lever found before the section.
#pragma once

struct DEPTH_SECTION;

// H = sum of d (ehTop + ehBottom) / 2 and its depth zH; V of evTop/evBottom with its lever xV
// from the wall back inclinations (degrees). All four outputs 0 for a count of 0 or less.
void Calc_Erddruck_Resultants(double *H, double *V, double *xV, double *zH, int count,
                              const DEPTH_SECTION *sections);
// W of ewTop/ewBottom and its depth zW; both 0 for a count of 0 or less.
void Calc_Wasserdruck_Resultant(double *W, double *zW, int count, const DEPTH_SECTION *sections);
// As the Calc_ forms, but only with sections and a count other than 0: otherwise the outputs
// stay as they are.
void Get_Erddruck_Resultants(double *H, double *V, double *xV, double *zH, int count,
                             const DEPTH_SECTION *sections);
void Get_Wasserdruck_Resultant(double *W, double *zW, int count, const DEPTH_SECTION *sections);
// H and V alone; 0.0 without sections or for a count of 0.
double Get_Erddruck_Horizontal(int count, const DEPTH_SECTION *sections);
double Get_Erddruck_Vertical(int count, const DEPTH_SECTION *sections);
