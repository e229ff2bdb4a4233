// Plate triangles: set-up, plate matrices, stiffness, loads and results (see fe_plate.h).
#include "solvex/elements/fe_plate.h"

#include "solvex/elements/fe_field.h"
#include "solvex/elements/fe_instance.h"
#include "solvex/elements/fe_kernels.h"

namespace {

// Computes stiffness, load vectors, moments and shear forces for two triangle types that share one
// set of methods. The type is fixed by the record bound here at set-up; the results later ask the
// instance for its shear field and choose the way to the shear forces by that. A plate matrix goes
// into the material record, and the record into stiffness and results; set-up must come before the
// material, which uses its geometry. Distributed and point loads treat the deflection field and
// the slope field separately and add the two vectors.
int init_triangle(FE_PLATE_TRI_ELEMENT *element, const double *coordinates, int stride,
                  const FE_ELEMENT *record)
{
    if (element == nullptr || coordinates == nullptr)
        return 0;
    FE_Init_Plate_Descriptors_Once();
    FE_Tri_Geometry(&element->geometry, coordinates, coordinates + stride,
                    coordinates + 2 * stride);
    FE_Init_Plate_Tri3_Instance(&element->instance, record, &element->geometry);
    return 1;
}

// Bending part D0 = [E1, nu E1, 0; nu E1, E2, 0; 0, 0, G r] with r = 1 - nu^2 E1/E2 (1 when
// E2 = 0), shear part (S11, 0, S22); turned by the angle with the bending scale t^3/12/r and the
// shear scale t.
void orthotropic(double *out, double E1, double E2, double nu, double G, double angle, double t,
                 double S11, double S22)
{
    double r = 1.0;
    // With E1 = 20000, E2 = 10000 and nu = 0.3, r is 1 - 0.09 * 2 = 0.82.
    if (E2 != 0.0)
        r = 1.0 - nu * nu * E1 / E2;
    out[0] = E1;
    out[1] = nu * E1;
    out[2] = E2;
    out[3] = 0.0;
    out[4] = 0.0;
    // The bending scale below divides by r, so the factor r cancels and the twisting term is G
    // t^3/12 at angle 0.
    out[5] = E2 != 0.0 ? G * r : G;
    out[6] = S11;
    out[7] = 0.0;
    out[8] = S22;
    // Needed at angle 0 too, because this call also brings in the thickness.
    FE_Rotate_Plate_Tensor(out, angle, t * t * t / 12.0 / r, t);
}

void isotropic_bending(double *out, double E, double nu, double t)
{
    // For E = 30000, nu = 0.2 and t = 0.2, k is 20 / 0.96 = 20.83, out[1] is 4.17 and out[5] is
    // 8.33. nu must not be 1 or -1, where the divisor is zero.
    const double k = E * t * t * t / 12.0 / (1.0 - nu * nu);
    out[0] = k;
    out[1] = nu * k;
    out[2] = k;
    out[3] = 0.0;
    out[4] = 0.0;
    out[5] = k * (1.0 - nu) / 2.0;
}

void inverse_jacobian(const FE_TRI_GEOMETRY &g, double j[4])
{
    j[0] = g.j11;
    j[1] = g.j12;
    j[2] = g.j21;
    j[3] = g.j22;
}

} // namespace

int FE_Init_DKT_Plate_Tri3(FE_PLATE_TRI_ELEMENT *element, const double *coordinates, int stride)
{
    return init_triangle(element, coordinates, stride, FE_DKT_PLATE_TRI3);
}

int FE_Init_Shear_Plate_Tri3(FE_PLATE_TRI_ELEMENT *element, const double *coordinates, int stride)
{
    return init_triangle(element, coordinates, stride, FE_SHEAR_PLATE_TRI3);
}

int FE_Set_Plate_Material(const FE_PLATE_TRI_ELEMENT *element, FE_PLATE_MATERIAL *material,
                          const double *plate, int kind)
{
    if (element == nullptr || material == nullptr || plate == nullptr)
        return 0;
    FE_Plate_Material_Record(material, &element->geometry, plate);
    // Has to follow the record call, which fills these values. material->stiffness is not negated,
    // as the element matrix is built from it.
    FE_Vec_Negate(material->results, 12);
    material->kind = kind;
    return 1;
}

int FE_Plate_Matrix_Isotropic(double *out, double E, double nu, double t)
{
    if (out == nullptr)
        return 0;
    isotropic_bending(out, E, nu, t);
    // This is 5/6 G t with G = E / (2 (1 + nu)): for E = 30000, nu = 0.2 and t = 0.2, G is 12500
    // and s is 2083.3.
    const double s = t * E * 5.0 / 12.0 / (1.0 + nu);
    out[6] = s;
    out[7] = 0.0;
    out[8] = s;
    return 1;
}

int FE_Plate_Matrix_Isotropic_Shear(double *out, double E, double nu, double t, double G_s)
{
    if (out == nullptr)
        return 0;
    isotropic_bending(out, E, nu, t);
    // G_s is multiplied by t only; the factor 5/6 of FE_Plate_Matrix_Isotropic is not applied, so
    // any shear correction has to be in G_s already.
    out[6] = t * G_s;
    out[7] = 0.0;
    out[8] = t * G_s;
    return 3;
}

int FE_Plate_Matrix_Orthotropic(double *out, double E1, double E2, double nu, double G,
                                double angle, double t)
{
    if (out == nullptr)
        return 0;
    const double s = 5.0 / 6.0 * G;
    orthotropic(out, E1, E2, nu, G, angle, t, s, s);
    return 2;
}

int FE_Plate_Matrix_Orthotropic_Shear(double *out, double E1, double E2, double nu, double G,
                                      double angle, double t, double G_xz, double G_yz)
{
    if (out == nullptr)
        return 0;
    orthotropic(out, E1, E2, nu, G, angle, t, G_xz, G_yz);
    return 4;
}

int FE_Plate_Tri3_Stiffness(const FE_PLATE_TRI_ELEMENT *element, const FE_PLATE_MATERIAL *material,
                            double *out)
{
    if (element == nullptr || material == nullptr || out == nullptr)
        return 0;
    if (FE_Tri_Orientation(&element->geometry) <= 0) {
        FE_Vec_Zero(out, 45);
        return 0;
    }
    // Six 3 x 3 blocks, one for each pair of corners in the upper triangle, counting a corner with
    // itself.
    double blocks[54];
    FE_Plate_Stiffness(&element->instance, material->stiffness, blocks);
    FE_Instance_Pack_Result(&element->instance, blocks, out);
    return 1;
}

int FE_Plate_Tri3_Area_Load(const FE_PLATE_TRI_ELEMENT *element, const double *values,
                            int stride, double *out)
{
    if (element == nullptr || values == nullptr || out == nullptr)
        return 0;
    double q[9], moments[9];
    FE_Tri_Value_Differences(values, stride, q, 3, 3);
    FE_Vec_Scale(element->geometry.det, q, 9);
    FE_Instance_Load(&element->instance, 2, q, 3, out, 3);
    // The slope field takes the two moment loads, one place after the transverse load in each row
    // of q.
    FE_Instance_Load(&element->instance, 1, q + 1, 3, moments, 3);
    FE_Vec_Accumulate(moments, out, 9);
    return 1;
}

int FE_Plate_Tri3_Subarea_Load(const FE_PLATE_TRI_ELEMENT *element, const double *points,
                               int point_stride, const double *values, int value_stride,
                               double *out)
{
    if (element == nullptr || points == nullptr || values == nullptr || out == nullptr)
        return 0;
    const double det = FE_Tri_Subtriangle_Det(&element->geometry, points, points + point_stride,
                                              points + 2 * point_stride);
    double q[9], moments[9];
    FE_Tri_Value_Differences(values, value_stride, q, 3, 3);
    FE_Vec_Scale(det, q, 9);
    FE_Instance_Load_Subarea(&element->instance, 2, points, point_stride, q, 3, out, 3);
    FE_Instance_Load_Subarea(&element->instance, 1, points, point_stride, q + 1, 3, moments, 3);
    FE_Vec_Accumulate(moments, out, 9);
    return 1;
}

int FE_Plate_Tri3_Subline_Load(const FE_PLATE_TRI_ELEMENT *element, const double *points,
                               int point_stride, const double *values, int value_stride,
                               double *out)
{
    if (element == nullptr || points == nullptr || values == nullptr || out == nullptr)
        return 0;
    const double length =
        FE_Tri_Segment_Length(&element->geometry, points, points + point_stride);
    double q[6], moments[9];
    FE_Line_Value_Differences(values, value_stride, q, 3, 3);
    FE_Vec_Scale(length, q, 6);
    // The last argument follows the number of load points, two on a segment, while the vector
    // still covers all three corners with nine values.
    FE_Instance_Load_Subline(&element->instance, 2, points, point_stride, q, 3, out, 2);
    FE_Instance_Load_Subline(&element->instance, 1, points, point_stride, q + 1, 3, moments, 2);
    FE_Vec_Accumulate(moments, out, 9);
    return 1;
}

int FE_Plate_Tri3_Point_Load(const FE_PLATE_TRI_ELEMENT *element, const double *point,
                             const double *load, double *out)
{
    if (element == nullptr || point == nullptr || load == nullptr || out == nullptr)
        return 0;
    double moments[9];
    FE_Instance_Load_Point(&element->instance, 2, point, load, out);
    FE_Instance_Load_Point(&element->instance, 1, point, load + 1, moments);
    FE_Vec_Accumulate(moments, out, 9);
    return 1;
}

int FE_Plate_Tri3_Results(const FE_PLATE_TRI_ELEMENT *element, const FE_PLATE_MATERIAL *material,
                          const double *freedoms, int stride, double *out, int out_stride)
{
    if (element == nullptr || freedoms == nullptr || out == nullptr)
        return 0;
    const FE_INSTANCE *instance = &element->instance;
    const bool shear = FE_Instance_Has_Field_D(instance);
    if (material != nullptr) {
        FE_Instance_Moments(instance, material->results, freedoms, stride, out, out_stride);
        if (shear) {
            // The shear plate gets Q directly from the freedoms and returns here; going on would
            // overwrite it with forces derived from the moments.
            FE_Plate_Shear_Forces_Shear(instance, material->results, freedoms, stride, out + 3,
                                        out_stride);
            return 1;
        }
    } else if (shear) {
        return 1;
    }
    double j[4];
    inverse_jacobian(element->geometry, j);
    // Reads the moments at out and writes Q three places on, so out_stride must be at least 5: at
    // 5, the second corner has its moments in out[5] to out[7] and Q in out[8] and out[9].
    FE_Plate_Shear_Forces_DKT(instance, j, out, out_stride, out + 3, out_stride);
    return 1;
}

int FE_Plate_Tri3_Shear_From_Moments(const FE_PLATE_TRI_ELEMENT *element, const double *moments,
                                     int stride, double *out, int out_stride)
{
    if (element == nullptr || moments == nullptr || out == nullptr)
        return 0;
    double j[4];
    inverse_jacobian(element->geometry, j);
    // The same step as in the DKT path of FE_Plate_Tri3_Results, but with moments and forces in
    // separate arrays, so the caller's moments are only read.
    FE_Plate_Shear_Forces_DKT(&element->instance, j, moments, stride, out, out_stride);
    return 1;
}
