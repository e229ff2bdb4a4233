// Reinforcing bars: the standard bar diameters and the small computations that turn a required
// reinforcement area into bars (counts, spacings, areas of single bars and bundles, bars in a
// width or on a circle, and the bar-selection rule). Lengths in metres, areas in m² (or m²
// per metre of width).
#pragma once

enum { STANDARD_BAR_DIAMETERS = 10 };

// Diameter of index 0..9 (0.006 .. 0.032 m); -1 outside.
double Standard_Bar_Diameter(int index);
// The largest standard diameter strictly below d (0.032 above 0.032); -1 when d <= 0.006.
double Bar_Diameter_Below(double d);
// cover + stirrup + d/2 for fewer than 2 layers, else cover + stirrup + d.
double Bar_Axis_Distance(double cover, double stirrup, int layers, double d);
// ⌈area / (π d²/4)⌉.
int Bar_Count(double area, double d);
// ⌈(area - present) / (|group| π d²/4)⌉.
int Bar_Group_Count(double area, double d, int groupSize, double present);
// Area per length of bars at the spacing, in half steps of 0.01 of c = π d²/4 / spacing × 100.
double Bar_Area_Per_Length(double spacing, double d);
// The first diameter index whose n bars, times k, reach the area (at 6 decimals); -1 when none.
int Smallest_Bar_Diameter(double area, int n, int k);
// The smallest count from start on, and within it the smallest diameter of first..last, whose
// k-fold area reaches the area; the outputs get both; returns the count.
int Select_Bars(double area, int startCount, int first, int last, int k, int *count, int *index);
double Bar_Area(int n, double d);
double Bundle_Area(int n, int barsPerBundle, double d);
double Bar_Spacing(double areaPerLength, double d);
int Bars_In_Length(double length, double spacing);
int Bar_Gaps_In_Width(double width, double cover, double clearSpacing, double d);
double Bar_Chord_On_Circle(int n, double radius);
double Bar_Spacing_In_Length(int n, double length);
int Bars_On_Circle(double spacing, double radius);
