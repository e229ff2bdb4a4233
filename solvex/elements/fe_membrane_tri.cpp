// Membrane triangle: set-up, loads, stiffness and membrane forces (see fe_membrane.h).
#include "solvex/elements/fe_membrane.h"

#include "solvex/elements/fe_field.h"
#include "solvex/elements/fe_instance.h"
#include "solvex/elements/fe_kernels.h"
#include "solvex/elements/fe_sm3m.h"

namespace {

// Sets up a three-corner membrane element and computes its stiffness, load vectors and corner
// forces. The set-up entry comes first, since it fills the geometry and the instance that the
// others read. From there two paths part: loads go through the instance, while stiffness and
// corner forces bypass it and hand the corner coordinates and the material matrix to kernels that
// take four-corner arrays. Those two calls also share this numbering, which maps each of twelve
// freedoms to itself, counted from 1.
const int kFreedomNumbers[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// Corner coordinates (four, the fourth unused) and the full membrane matrix column by column.
void corners_and_dm(const FE_MEMBRANE_TRI_ELEMENT *element, const FE_MEMBRANE_MATERIAL *material,
                    double x[4], double y[4], double dm[9])
{
    double c1[2], c2[2], c3[2];
    FE_Tri_Corners(&element->geometry, c1, c2, c3);
    x[0] = c1[0], x[1] = c2[0], x[2] = c3[0], x[3] = 0.0;
    y[0] = c1[1], y[1] = c2[1], y[2] = c3[1], y[3] = 0.0;
    const double *D = material->D; // D11, D12, D22, D13, D23, D33
    // The six packed values spread into a symmetric 3 x 3 matrix: D13, for example, sits in D[3]
    // and goes to dm[6] (row 1, column 3) and to dm[2] (row 3, column 1).
    dm[0] = D[0], dm[3] = D[1], dm[6] = D[3];
    dm[1] = D[1], dm[4] = D[2], dm[7] = D[4];
    dm[2] = D[3], dm[5] = D[4], dm[8] = D[5];
}

} // namespace

int FE_Init_Membrane_Tri3(FE_MEMBRANE_TRI_ELEMENT *element, const double *coordinates, int stride)
{
    if (element == nullptr || coordinates == nullptr)
        return 0;
    FE_Init_Membrane_Descriptors_Once();
    FE_Tri_Geometry(&element->geometry, coordinates, coordinates + stride,
                    coordinates + 2 * stride);
    FE_Init_Membrane_Tri3_Instance(&element->instance, FE_FF_MEMBRANE_TRI3_LINEAR,
                                   &element->geometry);
    return 1;
}

int FE_Init_Membrane_Material(const FE_MEMBRANE_TRI_ELEMENT *element,
                              FE_MEMBRANE_MATERIAL *material, const double *D, int kind)
{
    if (element == nullptr)
        return 0;
    return FE_Init_Membrane_Material(&element->geometry, material, D, kind);
}

int FE_Membrane_Tri3_Stiffness_FF(const FE_MEMBRANE_TRI_ELEMENT *element,
                                  const FE_MEMBRANE_MATERIAL *material, double *out)
{
    if (element == nullptr || material == nullptr || out == nullptr)
        return 0;
    double x[4], y[4], dm[9];
    corners_and_dm(element, material, x, y, dm);
    double sm[81];
    FE_Vec_Zero(sm, 81);
    // The same two constants stand in FE_Membrane_Tri3_Stresses; change them together, or the
    // forces no longer belong to the element whose stiffness was used.
    const double alpha_b = 1.5, f = 0.5;
    const int split = 0, m = 9;
    char status[10];
    // status has no starting value: the kernel reports through it, and a blank first character
    // counts as success below.
    SM4M("FF   ", "A", x, y, dm, &alpha_b, &f, &split, kFreedomNumbers, sm, &m, status,
         static_cast<int>(sizeof status));
    int k = 0;
    // With i and j counted from 0, entry (i, j) lands at j (j + 1) / 2 + i, so (1, 3) goes to
    // out[7], and nine columns give 45 values. out is filled before the status is looked at.
    for (int j = 0; j < 9; ++j)
        for (int i = 0; i <= j; ++i)
            out[k++] = sm[i + 9 * j];
    return status[0] == ' ' ? 1 : 0;
}

int FE_Membrane_Tri3_Area_Load(const FE_MEMBRANE_TRI_ELEMENT *element, const double *values,
                               int stride, double *out)
{
    if (element == nullptr || values == nullptr || out == nullptr)
        return 0;
    double q[6];
    FE_Tri_Value_Differences(values, stride, q, 2, 2);
    FE_Vec_Scale(element->geometry.det, q, 6);
    FE_Instance_Load(&element->instance, 2, q, 2, out, 3);
    return 1;
}

int FE_Membrane_Tri3_Subtriangle_Load(const FE_MEMBRANE_TRI_ELEMENT *element, const double *points,
                                      int point_stride, const double *values, int value_stride,
                                      double *out)
{
    if (element == nullptr || points == nullptr || values == nullptr || out == nullptr)
        return 0;
    double q[6];
    FE_Tri_Value_Differences(values, value_stride, q, 2, 2);
    // The factor is the determinant of the loaded sub-triangle, not of the element, because the
    // integration covers only that part.
    const double det = FE_Tri_Subtriangle_Det(&element->geometry, points, points + point_stride,
                                              points + 2 * point_stride);
    FE_Vec_Scale(det, q, 6);
    FE_Instance_Load_Subarea(&element->instance, 2, points, point_stride, q, 2, out, 3);
    return 1;
}

int FE_Membrane_Tri3_Segment_Load(const FE_MEMBRANE_TRI_ELEMENT *element, const double *points,
                                  int point_stride, const double *values, int value_stride,
                                  double *out)
{
    if (element == nullptr || points == nullptr || values == nullptr || out == nullptr)
        return 0;
    double q[4];
    FE_Line_Value_Differences(values, value_stride, q, 2, 2);
    // The points are area coordinates, so the element geometry is needed to get the real length of
    // the segment.
    const double length =
        FE_Tri_Segment_Length(&element->geometry, points, points + point_stride);
    FE_Vec_Scale(length, q, 4);
    FE_Instance_Load_Subline(&element->instance, 2, points, point_stride, q, 2, out, 2);
    return 1;
}

int FE_Membrane_Tri3_Point_Load(const FE_MEMBRANE_TRI_ELEMENT *element, const double *point,
                                const double *load, double *out)
{
    if (element == nullptr || point == nullptr || load == nullptr || out == nullptr)
        return 0;
    FE_Instance_Load_Point(&element->instance, 2, point, load, out);
    return 1;
}

int FE_Membrane_Tri3_Stresses(const FE_MEMBRANE_TRI_ELEMENT *element,
                              const FE_MEMBRANE_MATERIAL *material, const double *displacements,
                              int width, double *out, int out_stride)
{
    // The kernel takes the displacements without a stride, so they must be nine values in a row,
    // three per corner; any other width is refused.
    if (element == nullptr || material == nullptr || displacements == nullptr || out == nullptr ||
        width != 3)
        return 0;
    double x[4], y[4], dm[9];
    corners_and_dm(element, material, x, y, dm);
    double forces[9];
    FE_Vec_Zero(forces, 9);
    const double alpha_b = 1.5, f = 0.5;
    const int split = 0;
    char status[10];
    FE_Quad_Membrane_Stresses("FF   ", "A", displacements, x, y, dm, &alpha_b, &f, &split,
                              kFreedomNumbers, forces, status, static_cast<int>(sizeof status));
    // Three values per corner are written and the rest of each stride is left alone: with
    // out_stride 5, the third corner copies forces[6] to forces[8] into out[10] to out[12].
    for (int corner = 0; corner < 3; ++corner)
        for (int k = 0; k < 3; ++k)
            out[corner * out_stride + k] = forces[width * corner + k];
    return 0;
}
