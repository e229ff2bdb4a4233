// Geometry records of the line and triangle elements and the helpers that work on them.
//
// Every two-node line element (supports, spring lines, beams, chains, line loads) keeps an
// FE_LINE_GEOMETRY at the head of its work record, every three-node triangle an FE_TRI_GEOMETRY;
// the element's FE_INSTANCE follows. The records are computed once from the node coordinates.
// Local (area) coordinates of a triangle: xi is the area coordinate of corner 2, eta that of
// corner 3, so a point is (x1, y1) + J (xi, eta) with J = [[x21, x31], [y21, y31]]. Strides count
// doubles between consecutive entries of an array. Nothing here allocates.
#pragma once

struct FE_LINE_GEOMETRY
{
    double x1, y1; // first node
    double dx, dy; // second node minus first node
    double xi_x;   // dx / L^2: the row that maps a point to the line parameter xi
    double xi_y;   // dy / L^2
    double length; // L; 0 with both parameter fields 0 for a zero-length line
};

struct FE_TRI_GEOMETRY
{
    double x1, y1;   // first corner
    double x21, x31; // Jacobian of the map from (xi, eta) to the plane:
    double y21, y31; //   [[x21, x31], [y21, y31]]
    double j11, j12; // inverse Jacobian row by row: y31/det, -x31/det,
    double j21, j22; //   -y21/det, x21/det (all 0 when det = 0)
    double det;      // x21 y31 - x31 y21: twice the signed area, > 0 counter-clockwise
};

// Fills the line record from its two end points; 1, or 0 for a zero-length line (the record is
// filled all the same).
int FE_Line_Geometry(FE_LINE_GEOMETRY *line, const double *p1, const double *p2);
// The two end points.
void FE_Line_End_Points(const FE_LINE_GEOMETRY *line, double *p1, double *p2);
// atan2(dy, dx) in radians; 0 for a zero-length line.
double FE_Line_Angle(const FE_LINE_GEOMETRY *line);
// Turns `count` 2-vectors (u, v), each at the head of a stride-spaced entry, into the line's axes
// in place: (c u + s v, c v - s u).
void FE_Line_Rotate_Vectors(const FE_LINE_GEOMETRY *line, double *vectors, int stride, int count);
// out entry 1 = q1, out entry 2 = q2 - q1 (count components; q2 lies stride doubles after q1):
// the coefficients of the field linear along a line in the basis {1, xi}.
void FE_Line_Value_Differences(const double *values, int stride, double *out, int out_stride,
                               int count);

// Fills the triangle record from its corners; 1, or 0 when det = 0 (filled all the same).
int FE_Tri_Geometry(FE_TRI_GEOMETRY *tri, const double *c1, const double *c2, const double *c3);
// The three corners.
void FE_Tri_Corners(const FE_TRI_GEOMETRY *tri, double *c1, double *c2, double *c3);
// (xi, eta) of a global point; no inside test.
void FE_Local_Point(const FE_TRI_GEOMETRY *tri, const double *point, double *local);
// out entries q1, q2 - q1, q3 - q1: the coefficients of the linear field in the basis
// {1, xi, eta}.
void FE_Tri_Value_Differences(const double *values, int stride, double *out, int out_stride,
                              int count);
// Global length of the segment from a to b (both in area coordinates).
double FE_Tri_Segment_Length(const FE_TRI_GEOMETRY *tri, const double *a, const double *b);
// (J (b - a)) x (J (c - a)): twice the signed global area of the sub-triangle a, b, c given in
// area coordinates.
double FE_Tri_Subtriangle_Det(const FE_TRI_GEOMETRY *tri, const double *a, const double *b,
                              const double *c);
// Orientation of a triangle record: 1 counter-clockwise (det > 0), 0 zero area, -1 clockwise.
// Element entries that cannot compute a sound element for a degenerate or clockwise triangle
// report it through their result; callers can ask beforehand with this check.
int FE_Tri_Orientation(const FE_TRI_GEOMETRY *tri);

// Barycentric interpolation over a simplex of n + 1 vertices. For each of `points` points with
// the free coordinates l1..ln (point p at coords + p point_stride): l0 = 1 - l1 - ... - ln, and
// for each component j: out_j = sum over k = 1..n of lk V(k-1, j) + l0 V(n, j), with V(k, j)
// component j of vertex k (at vertices + k vertex_stride + j). Vertex n, the last one, carries
// the remaining coordinate l0. With n = 0 the single vertex is copied.
void FE_Barycentric_Map(int n, const double *vertices, int vertex_stride, const double *coords,
                        int point_stride, double *out, int out_stride, int components,
                        int points);
