// Section values of closed polygons and sorts of double and integer arrays.
//
// A polygon is n points in two arrays x[0..n-1] and y[0..n-1], closed implicitly (the edge
// from point n-1 back to point 0 belongs to it; no point is repeated at the end). Values that
// depend on the orientation are positive for counter-clockwise polygons. With
// c_i = x_i * y_{i+1} - x_{i+1} * y_i (i + 1 taken as 0 for the last point) all values are sums
// over the n edges. Null arrays or n < 1 give 0 (the centroid NaN).
//
// The sorts use qsort, which is not stable: elements that compare equal end in no defined
// order. Doubles compare equal when their difference lies strictly between -1e-5 and 1e-5.
#pragma once

// ---- Polygon values -------------------------------------------------------------------------------

struct POLY_POINT {
    double x;
    double y;
};

// |sum c_i / 2|.
double Polygon_Area(int n, const double *x, const double *y);
// Sum of the edge lengths, the closing edge included.
double Polygon_Perimeter(int n, const double *x, const double *y);
// Centroid into *xs, *ys (either may be null); both NaN for n < 1. Returns 0.
int Polygon_Centroid(int n, const double *x, const double *y, double *xs, double *ys);
POLY_POINT Polygon_Centroid_Point(int n, const double *x, const double *y);
// First moments: integral of y dA (about the x axis) and of x dA.
double Polygon_Moment_X(int n, const double *x, const double *y);
double Polygon_Moment_Y(int n, const double *x, const double *y);
// Second moments about the origin: integrals of y^2 dA, x^2 dA and x y dA.
double Polygon_Inertia_X(int n, const double *x, const double *y);
double Polygon_Inertia_Y(int n, const double *x, const double *y);
double Polygon_Inertia_XY(int n, const double *x, const double *y);
// Shifts the polygon in place so that its centroid lies at the origin, then finds the rectangle
// b x h with the polygon's area whose ratio h / b is sqrt(I1 / I2) of the principal moments,
// and the principal angle (radians) of I1. Returns 0.
int Polygon_Equivalent_Rectangle(int n, double *x, double *y, double *b, double *h,
                                 double *angle);

// ---- Sorts ----------------------------------------------------------------------------------------

// Fills index with 0..n-1 and sorts it so that values[index[k]] ascend (ascending nonzero) or
// descend; the values stay unchanged.
void Sort_Index_Doubles(int n, const double *values, int *index, int ascending);
void Sort_Index_Doubles_Asc(const double *values, int *index, int n);
// The same for int values, compared exactly.
void Sort_Index_Ints(int n, const int *values, int *index, int ascending);
// Sorts the values in place.
void Sort_Doubles(int n, double *values, int ascending);
// Sorts in place, then keeps the first value and each value whose distance to its predecessor
// in the sorted order does not round to 0 at the given decimals. Returns the number kept.
int Sort_Unique_Doubles(int n, double *values, int ascending, int decimals);
// Sorts values and companions together by the values. With tie above 0, each run of values
// that are equal after rounding their neighbour distance to decimals is ordered by ascending
// companion.
void Sort_Pairs_Doubles(int n, double *values, int ascending, double *companions, int tie,
                        int decimals);
void Swap_Doubles(double *a, double *b);
void Swap_Floats(float *a, float *b);
// Index of the largest (largest nonzero) or smallest value, the first of equal ones; 0 for
// n < 2.
int Index_Of_Extreme(int n, const double *values, int largest);
