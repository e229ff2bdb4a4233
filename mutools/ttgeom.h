// Plane geometry of the tools unit: point transformations between drawing and world
// coordinates, direction angles, intersections of lines, segments, rays, circles and polygons,
// point location, polygon orientation, clean-up, offsets and overlaps.
//
// Points and polygons are parallel arrays x[i], y[i] with a count n; a polygon is closed
// implicitly, and where an operation takes a closed flag, 0 means an open polyline of n - 1
// edges. A line or segment given as arrays is x[2], y[2] (first point, second point).
//
// Angles are radians unless the name says degrees. The direction angle of a line from
// (x1, y1) to (x2, y2) is atan(dy / dx), plus pi when x2 < x1; with |dx| < 1e-5 the line is
// vertical, pi/2 upwards (y2 > y1), else 3pi/2 (a zero-length segment counts as vertical).
//
// "Equal" means a difference below 1e-5; "equal at n decimals" means that Round_Decimals of
// the difference is 0. The slope of a vertical line is 1e100; 1e100 and -1e100 stand for a
// missing minimum or maximum.
//
// Operations that allocate their result arrays (the &xs, &ys forms) take them from Safe_Realloc
// anew (whatever the pointers held is not used) and end the program when memory runs out; the
// caller owns the result and releases it with Safe_Free. The _10 forms write into caller arrays
// of 10 entries. Null arrays and counts below an operation's minimum give 0 or change nothing.
#pragma once

// ---- Transformations and angles ---------------------------------------------------------------

// In place: x' = s (cos a (x - x0) + sin a (y - y0)), y' = s (sin a (x0 - x) + cos a (y - y0)).
void Transform_Points(double *x, double *y, int n, double x0, double y0, double a, double s);
// The inverse of Transform_Points (nothing for s = 0).
void Untransform_Points(double *x, double *y, int n, double x0, double y0, double a, double s);
// Transform_Points, then every value rounded half away from zero into ix, iy.
void Transform_Points_Int(double *x, double *y, int n, double x0, double y0, double a, double s,
                          int *ix, int *iy);
// Moves every point perpendicularly onto the infinite line through (x1, y1) and (x2, y2).
void Project_Points_On_Line(int n, double *x, double *y, double x1, double y1, double x2,
                            double y2);
// Direction angle, in (-pi/2, 3pi/2).
double Line_Angle(double x1, double y1, double x2, double y2);
// Direction angle in [0, 2pi).
double Line_Angle_2Pi(double x1, double y1, double x2, double y2);
// Angle in [0, pi] between the vectors p1->p2 and p3->p4; 0 when one has no length.
double Angle_Between(double x1, double y1, double x2, double y2, double x3, double y3,
                     double x4, double y4);
// The direction halfway between two directions (degrees) on the side of the smaller angle
// between them, in [0, 360).
double Mean_Direction_Deg(double a, double b);
// The same for two directions in radians.
double Mean_Direction(double a, double b);
// Adds 2pi while a is negative at 4 decimals (2pi or more is not reduced).
double Raise_Angle_2Pi(double a);
// The point at distance e in the direction p1->p2, from p1 (from_end 0) or from p2 (1).
void Point_Along_Line(double x1, double y1, double x2, double y2, double e, int from_end,
                      double *x, double *y);
// e > 0: the point at distance e from p1 towards p2; e <= 0: at distance e from p2 (backwards
// for negative e). Returns 1 when |e| exceeds the segment's length, else 0.
int Point_On_Segment_At(double x1, double y1, double x2, double y2, double e, double *x,
                        double *y);
// 1 when the line's y at x equals y at the given decimals (a vertical line has y2 there when
// y1 equals y2, else 1e100 with the sign of x).
int Point_On_Line_Test(double x1, double y1, double x2, double y2, double x, double y,
                       int decimals);
// Moves both ends by d along the left normal (-sin, cos) of the direction p1->p2.
void Offset_Segment(double *x1, double *y1, double *x2, double *y2, double d);
// Perpendicular distance of (px, py) from the infinite line.
double Point_Line_Distance(double px, double py, double x1, double y1, double x2, double y2);
// max - min of cos a x + sin a y over the points; 2e100 for n < 1.
double Extent_Along_Direction(int n, const double *x, const double *y, double a);
// 2b - a.
double Mirror_Value(double a, double b);
// xo = x, yo = h - y, then Orient_Polygon(n, xo, yo, 1).
void Flip_Polygon_Y(int n, const double *x, const double *y, double h, double *xo, double *yo);

// ---- Intersections --------------------------------------------------------------------------------

// The intersection of the lines p1p2 and p3p4: 0 and the point; 1 and (0, 0) for parallel
// lines (slopes equal within 1e-5, or both vertical).
int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, double *x, double *y);
// 1 when the lines' intersection lies on both segments (ranges at 5 decimals); 0 otherwise and
// for parallel segments.
int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3,
                       double x4, double y4, double *x, double *y);
// As Intersect_Segments with p1p2 prolonged beyond p2 to a length of
// 1000 * max(1000, |coordinates|).
int Intersect_Ray_Segment(double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4, double *x, double *y);
// 1 and the point when the infinite line meets the segment (ranges at 8 decimals), else 0; for
// parallel lines the point is (0, 0) and the result 2 when the segment's first point lies on
// the line (distance 0 at 8 decimals), else 0.
int Intersect_Line_Segment(double *x, double *y, const double *lx, const double *ly,
                           const double *sx, const double *sy);
// Points of the infinite line on the circle: 0 when the centre's distance exceeds r (5
// decimals); 1 and the foot point in both entries for a tangent; 2 and the foot point minus and
// plus the half chord along the line's direction.
int Intersect_Line_Circle(double cx, double cy, double r, const double *lx, const double *ly,
                          double *xs, double *ys);
// The points of Intersect_Line_Circle that lie on the segment (5 decimals); a tangent gives 0;
// with with_ends 0 a point equal to a segment end is not counted.
int Intersect_Segment_Circle(double cx, double cy, double r, const double *sx, const double *sy,
                             int with_ends, double *xs, double *ys);
int Intersect_Segment_Circle_Ends(double cx, double cy, double r, const double *sx,
                                  const double *sy, double *xs, double *ys);
// The segment prolonged beyond its second point to 1000 * max(1000, |coordinates|).
int Intersect_Ray_Circle(double cx, double cy, double r, const double *x, const double *y,
                         double *xs, double *ys);
// The circle points of every edge of the open polyline, in edge order; the count. The arrays
// are released (null) when there is none.
int Intersect_Polyline_Circle(int n, const double *x, const double *y, int unused, double cx,
                              double cy, double r, double **xs, double **ys);
int Intersect_Polyline_Circle_10(int n, const double *x, const double *y, int unused, double cx,
                                 double cy, double r, double *xs, double *ys);
// Intersect_Line_Segment = 1 for every edge, a point equal to the one taken before skipped.
int Intersect_Polygon_Line(int n, const double *x, const double *y, int closed, const double *lx,
                           const double *ly, double **xs, double **ys);
int Intersect_Polygon_Line_10(int n, const double *x, const double *y, int closed,
                              const double *lx, const double *ly, double *xs, double *ys);
// Intersect_Segments for every edge; for a closed polygon a last point equal to the first is
// dropped.
int Intersect_Polygon_Segment(int n, const double *x, const double *y, int closed, double x1,
                              double y1, double x2, double y2, double **xs, double **ys);
int Intersect_Polygon_Segment_10(int n, const double *x, const double *y, int closed, double x1,
                                 double y1, double x2, double y2, double *xs, double *ys);
// Intersect_Polygon_Segment of every edge of polygon a with polygon b; a first new point equal
// to the last collected one is skipped.
int Intersect_Polygons(int count_a, const double *xa, const double *ya, int closed_a,
                       int count_b, const double *xb, const double *yb, int closed_b,
                       double **xs, double **ys);
// Crossings of pairs of edges that differ (5 decimals) from both ends of the earlier edge.
int Count_Self_Intersections(int n, const double *x, const double *y, int closed);

// ---- Point location, areas and lengths ------------------------------------------------------------

// 2 on the circle (5 decimals), 1 inside, 0 outside.
int Point_Circle_Position(double x, double y, double r, double cx, double cy);
// -1 for null arrays or n < 1; 0 for n <= 2; else 2 on the boundary, 1 inside, 0 outside.
int Point_In_Polygon(int n, const double *x, const double *y, double px, double py);
// Total length of the edges of the closed polygon a that lie inside b or on its boundary.
double Length_Inside_Polygon(int count_a, const double *xa, const double *ya, int count_b,
                             const double *xb, const double *yb);
// Common area of two polygons sampled on a grid of up to 200 x 100 cells over their common
// bounding box; width and height are the extents of the samples found (-2e100 when the grid
// cannot be made). Returns 1 when the area is above 0.
int Overlap_Area_Grid(int count_a, const double *xa, const double *ya, int count_b,
                      const double *xb, const double *yb, double *area, double *width,
                      double *height);
double Overlap_Area(int count_a, const double *xa, const double *ya, int count_b,
                    const double *xb, const double *yb);
// Overlap of two circles with radii r1, r2 and centre distance d: the common area, the overlap
// width and the common chord. Returns 0 (all outputs 0) when they do not meet, else 1.
int Circle_Overlap(double r1, double r2, double d, double *area, double *width, double *chord);
double Circle_Overlap_Area(double r1, double r2, double d);
// Overlap of two parallel segments taken as their bounding boxes: 1 and the overlap box
// (xa, ya)-(xb, yb), else 0.
int Parallel_Overlap(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                     double y4, double *xa, double *ya, double *xb, double *yb);
void Bounding_Box(int n, const double *x, const double *y, double *xmin, double *ymin,
                  double *xmax, double *ymax);

// ---- Polygon shapes and edits (in place) ----------------------------------------------------------

// Reverses the point order when the polygon runs clockwise and bit 0 of flags is set, or
// counter-clockwise and bit 0 is clear. Returns n when nothing was reversed, -n when it was.
int Orient_Polygon(int n, double *x, double *y, int flags);
int Orient_CCW(int n, double *x, double *y);
int Orient_CW(int n, double *x, double *y);
// n corners at angles 2 pi i / n about (cx, cy), on the radius that gives the area pi r^2;
// nothing for n < 3.
void Regular_Polygon_Equal_Area(double r, double cx, double cy, int n, double *x, double *y);
void Rect_Corners(double w, double h, double cx, double cy, double *x, double *y);
// The part of the polygon strictly left of the directed line, with the crossing points; the
// result arrays hold *count points. Returns 1 when the line cut at least one edge.
int Clip_Polygon_By_Line(int n, const double *x, const double *y, const double *lx,
                         const double *ly, int *count, double **xs, double **ys);
// Every point moved to centroid + f (point - centroid).
void Scale_About_Centroid(int n, double *x, double *y, double f);
// Coordinates below the centroid's (4 decimals) move by -dx (-dy), above it by +dx (+dy).
void Grow_About_Centroid(int n, double *x, double *y, double dx, double dy);
// Every vertex moved by d along the mean of its two edge directions, to the outside.
void Offset_Polygon_Vertices(int n, double *x, double *y, double d);
// Every segment moved by d along its left normal, the vertices re-formed as intersections of
// neighbouring moved segments. |n| points (2..99): n > 0 a closed polygon, n < 0 an open
// polyline.
void Offset_Polyline(double *x, double *y, int n, double d);
// Keeps the vertices whose turn (cross product with the cyclic neighbours) is not negative.
int Drop_Clockwise_Vertices(int n, double *x, double *y);
// Keeps the points that differ from the next one (cyclic) at 5 decimals; returns the number
// kept (the arrays stay as they are when none would remain).
int Remove_Repeated_Points(int n, double *x, double *y);
