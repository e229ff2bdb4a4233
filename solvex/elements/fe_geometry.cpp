// Geometry records of the line and triangle elements (see fe_geometry.h).
#include "solvex/elements/fe_geometry.h"

#include <cmath>

// Turns end or corner coordinates into small records of a start point, edge differences and
// inverse mapping terms, and answers geometric queries from those records. A record has to be
// filled by its geometry function before the other functions read it. The fill functions return 1
// on success and 0 for a degenerate shape, whose inverse terms are then zero rather than infinite.
// The value and barycentric helpers need no record and work on strided arrays alone.
int FE_Line_Geometry(FE_LINE_GEOMETRY *line, const double *p1, const double *p2)
{
    line->x1 = p1[0];
    line->y1 = p1[1];
    line->dx = p2[0] - p1[0];
    line->dy = p2[1] - p1[1];
    const double l2 = line->dx * line->dx + line->dy * line->dy;
    line->length = std::sqrt(l2);
    const double inverse = l2 != 0.0 ? 1.0 / l2 : 0.0;
    // Gradient of the line coordinate xi, which runs from 0 to 1: for dx = 3, dy = 4 it is (0.12,
    // 0.16), and times the length 5 it gives the unit direction (0.6, 0.8).
    line->xi_x = line->dx * inverse;
    line->xi_y = line->dy * inverse;
    return inverse != 0.0 ? 1 : 0;
}

void FE_Line_End_Points(const FE_LINE_GEOMETRY *line, double *p1, double *p2)
{
    p1[0] = line->x1;
    p1[1] = line->y1;
    p2[0] = line->x1 + line->dx;
    p2[1] = line->y1 + line->dy;
}

double FE_Line_Angle(const FE_LINE_GEOMETRY *line)
{
    // Also catches a tiny line whose squared length underflows to zero, in step with the zeroed
    // gradient.
    if (line->length == 0.0)
        return 0.0;
    return std::atan2(line->dy, line->dx);
}

void FE_Line_Rotate_Vectors(const FE_LINE_GEOMETRY *line, double *vectors, int stride, int count)
{
    // Cosine and sine of the line direction; both are zero for a degenerate line, which turns the
    // vectors into zeros.
    const double c = line->length * line->xi_x;
    const double s = line->length * line->xi_y;
    for (int k = 0; k < count; ++k) {
        double *v = vectors + k * stride;
        // Both components are saved first because the rotation overwrites them in place.
        const double u = v[0];
        const double w = v[1];
        v[0] = c * u + s * w;
        v[1] = c * w - s * u;
    }
}

void FE_Line_Value_Differences(const double *values, int stride, double *out, int out_stride,
                               int count)
{
    for (int j = 0; j < count; ++j) {
        out[j] = values[j];
        // End values become coefficients in the basis {1, xi}: 5 and 8 give 5 and 3.
        out[out_stride + j] = values[stride + j] - values[j];
    }
}

int FE_Tri_Geometry(FE_TRI_GEOMETRY *tri, const double *c1, const double *c2, const double *c3)
{
    tri->x1 = c1[0];
    tri->y1 = c1[1];
    tri->x21 = c2[0] - c1[0];
    tri->x31 = c3[0] - c1[0];
    tri->y21 = c2[1] - c1[1];
    tri->y31 = c3[1] - c1[1];
    // Twice the signed area, positive for counterclockwise corners.
    tri->det = tri->x21 * tri->y31 - tri->x31 * tri->y21;
    const double inverse = tri->det != 0.0 ? 1.0 / tri->det : 0.0;
    // Inverse Jacobian, rows xi and eta, columns x and y. Corners (0,0), (2,0), (0,4) give det 8,
    // j11 = 0.5, j22 = 0.25 and zero off the diagonal.
    tri->j11 = tri->y31 * inverse;
    tri->j12 = (c1[0] - c3[0]) * inverse;
    tri->j21 = (c1[1] - c2[1]) * inverse;
    tri->j22 = tri->x21 * inverse;
    return inverse != 0.0 ? 1 : 0;
}

void FE_Tri_Corners(const FE_TRI_GEOMETRY *tri, double *c1, double *c2, double *c3)
{
    c1[0] = tri->x1;
    c1[1] = tri->y1;
    c2[0] = tri->x1 + tri->x21;
    c2[1] = tri->y1 + tri->y21;
    c3[0] = tri->x1 + tri->x31;
    c3[1] = tri->y1 + tri->y31;
}

void FE_Local_Point(const FE_TRI_GEOMETRY *tri, const double *point, double *local)
{
    const double dx = point[0] - tri->x1;
    const double dy = point[1] - tri->y1;
    // With a degenerate record the inverse is zero, so every finite point maps to (0, 0), the
    // first corner.
    local[0] = tri->j11 * dx + tri->j12 * dy;
    local[1] = tri->j21 * dx + tri->j22 * dy;
}

void FE_Tri_Value_Differences(const double *values, int stride, double *out, int out_stride,
                              int count)
{
    for (int j = 0; j < count; ++j) {
        out[j] = values[j];
        // Corner values 5, 8, 4 become 5, 3, -1, that is 5 + 3 xi - eta.
        out[out_stride + j] = values[stride + j] - values[j];
        out[2 * out_stride + j] = values[2 * stride + j] - values[j];
    }
}

double FE_Tri_Segment_Length(const FE_TRI_GEOMETRY *tri, const double *a, const double *b)
{
    const double dxi = b[0] - a[0];
    const double deta = b[1] - a[1];
    // The points are in reference coordinates; only their difference is mapped, so the triangle's
    // origin drops out.
    const double gx = tri->x21 * dxi + tri->x31 * deta;
    const double gy = tri->y21 * dxi + tri->y31 * deta;
    return std::sqrt(gx * gx + gy * gy);
}

double FE_Tri_Subtriangle_Det(const FE_TRI_GEOMETRY *tri, const double *a, const double *b,
                              const double *c)
{
    const double bxi = b[0] - a[0], beta = b[1] - a[1];
    const double cxi = c[0] - a[0], ceta = c[1] - a[1];
    const double ux = tri->x21 * bxi + tri->x31 * beta;
    const double uy = tri->y21 * bxi + tri->y31 * beta;
    const double vx = tri->x21 * cxi + tri->x31 * ceta;
    const double vy = tri->y21 * cxi + tri->y31 * ceta;
    // Keeps its sign: it equals the triangle's det times the sub-triangle's reference det, so
    // reversing the order of a, b, c flips it.
    return ux * vy - uy * vx;
}

int FE_Tri_Orientation(const FE_TRI_GEOMETRY *tri)
{
    if (tri->det > 0.0)
        return 1;
    if (tri->det < 0.0)
        return -1;
    return 0;
}

void FE_Barycentric_Map(int n, const double *vertices, int vertex_stride, const double *coords,
                        int point_stride, double *out, int out_stride, int components, int points)
{
    for (int p = 0; p < points; ++p) {
        const double *lambda = coords + p * point_stride;
        double *o = out + p * out_stride;
        // The remaining weight goes to the last vertex, so vertices holds n + 1 rows. With n = 2,
        // weights 0.2 and 0.3 leave 0.5 for row 2.
        double l0 = 1.0;
        for (int k = 0; k < n; ++k)
            l0 -= lambda[k];
        for (int j = 0; j < components; ++j) {
            double sum = 0.0;
            for (int k = 0; k < n; ++k)
                sum += lambda[k] * vertices[k * vertex_stride + j];
            // Inputs are read again for later components and points, so out must not overlap them.
            o[j] = sum + l0 * vertices[n * vertex_stride + j];
        }
    }
}
