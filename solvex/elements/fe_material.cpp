// Material matrices, tensor rotation and material records (see fe_material.h).
#include "solvex/elements/fe_material.h"

#include <cmath>
#include <limits>

namespace {

// Full 3x3 (row-major) from the packed order D11, D12, D22, D13, D23, D33.
void unpack3(const double *P, double F[3][3])
{
    F[0][0] = P[0];
    F[0][1] = F[1][0] = P[1];
    F[1][1] = P[2];
    F[0][2] = F[2][0] = P[3];
    F[1][2] = F[2][1] = P[4];
    F[2][2] = P[5];
}

// Inverse of a packed symmetric 3x3 by cofactors; zeros when singular.
void sym3_inverse(const double *D, double *S)
{
    const double D11 = D[0], D12 = D[1], D22 = D[2], D13 = D[3], D23 = D[4], D33 = D[5];
    // These are the cofactors of the first row. The matrix is symmetric, so its cofactor matrix
    // needs no transposing, and the same three values also give the determinant.
    const double c11 = D22 * D33 - D23 * D23;
    const double c12 = D13 * D23 - D12 * D33;
    const double c13 = D12 * D23 - D13 * D22;
    const double delta = c12 * D12 + c13 * D13 + c11 * D11;
    // Only an exactly zero determinant takes this branch; a nearly singular matrix is still
    // inverted.
    if (delta == 0.0) {
        for (int k = 0; k < 6; ++k)
            S[k] = 0.0;
        return;
    }
    const double g = 1.0 / delta;
    S[0] = g * c11;
    S[1] = g * c12;
    S[3] = g * c13;
    S[2] = g * (D11 * D33 - D13 * D13);
    S[4] = g * (D12 * D13 - D23 * D11);
    S[5] = g * (D11 * D22 - D12 * D12);
}

// Strain vectors of the four reference gradients (du/dxi, du/deta, dv/dxi, dv/deta).
void gradient_vectors(const FE_TRI_GEOMETRY *tri, double b[4][3])
{
    // Strains are ordered (e_x, e_y, gamma_xy). By the chain rule du/dx = j11 du/dxi + j21
    // du/deta, so each vector holds the strains caused by a unit value of one reference gradient.
    const double j11 = tri->j11, j12 = tri->j12, j21 = tri->j21, j22 = tri->j22;
    b[0][0] = j11, b[0][1] = 0.0, b[0][2] = j12;
    b[1][0] = j21, b[1][1] = 0.0, b[1][2] = j22;
    b[2][0] = 0.0, b[2][1] = j12, b[2][2] = j11;
    b[3][0] = 0.0, b[3][1] = j22, b[3][2] = j21;
}

// D b for the four gradients (gradient: 12 values) and det (b_i . D b_j) in 2x2 blocks
// (reference: 16 values).
void gradient_products(const FE_TRI_GEOMETRY *tri, const double *D, double *gradient,
                       double *reference)
{
    double b[4][3];
    gradient_vectors(tri, b);
    const double D11 = D[0], D12 = D[1], D22 = D[2], D13 = D[3], D23 = D[4], D33 = D[5];
    for (int g = 0; g < 4; ++g) {
        gradient[3 * g] = D11 * b[g][0] + D12 * b[g][1] + D13 * b[g][2];
        gradient[3 * g + 1] = D12 * b[g][0] + D22 * b[g][1] + D23 * b[g][2];
        gradient[3 * g + 2] = D13 * b[g][0] + D23 * b[g][1] + D33 * b[g][2];
    }
    for (int alpha = 0; alpha < 2; ++alpha)
        for (int beta = 0; beta < 2; ++beta)
            for (int a = 0; a < 2; ++a)
                for (int c = 0; c < 2; ++c) {
                    // alpha and beta pick the displacement components, a and c the directions xi
                    // or eta. For alpha = 0, beta = 1, a = 1, c = 0 the entry is det (b_1 . D
                    // b_2), stored at 4 + 2 = 6. The factor det carries the area scaling from the
                    // reference triangle.
                    const double *bi = b[2 * alpha + a];
                    const double *dbj = gradient + 3 * (2 * beta + c);
                    const double product = bi[0] * dbj[0] + bi[1] * dbj[1] + bi[2] * dbj[2];
                    reference[4 * (2 * alpha + beta) + 2 * a + c] = tri->det * product;
                }
}

} // namespace

int FE_Plane_Stress_Matrix(double *D, double E, double nu, double t)
{
    if (D == nullptr)
        return 0;
    // With E = 3, nu = 0.5 and t = 1, e = 3 / 0.75 = 4 and D = (4, 2, 4, 0, 0, 1); the last value
    // equals G t with G = E / (2 (1 + nu)).
    const double e = E * t / (1.0 - nu * nu);
    D[0] = e;
    D[1] = e * nu;
    D[2] = e;
    D[3] = 0.0;
    D[4] = 0.0;
    D[5] = e * ((1.0 - nu) / 2.0);
    return 1;
}

int FE_Orthotropic_Membrane_Matrix(double *D, double E1, double E2, double nu, double G,
                                   double angle, double t)
{
    if (D == nullptr)
        return 0;
    // m is the usual 1 - nu12 nu21, where the second ratio follows from symmetry as nu E1 / E2. E1
    // = 8, E2 = 2 and nu = 0.25 give m = 0.75. For E2 = 0 it stays 1, which avoids the division.
    double m = 1.0;
    if (E2 != 0.0)
        m = 1.0 - nu * (E1 * nu / E2);
    D[0] = E1;
    D[1] = nu * E1;
    D[2] = E2;
    D[3] = 0.0;
    D[4] = 0.0;
    // The factor m cancels against the scale t / m below, so the shear stiffness ends up as G t.
    D[5] = G * m;
    FE_Rotate_Membrane_Tensor(D, angle, t / m);
    // Success is reported as 3, unlike the 1 of FE_Plane_Stress_Matrix, so callers should test for
    // nonzero.
    return 3;
}

void FE_Rotate_Membrane_Tensor(double *D, double angle, double scale)
{
    if (angle != 0.0) {
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        // T takes strains with engineering shear from the global axes to axes turned by angle, and
        // energy equality then gives the turned matrix as T^T D T. At 90 degrees this swaps D11
        // and D22.
        const double T[3][3] = {{c * c, s * s, c * s},
                                {s * s, c * c, -c * s},
                                {-2.0 * c * s, 2.0 * c * s, c * c - s * s}};
        double F[3][3];
        unpack3(D, F);
        double DT[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                DT[i][j] = F[i][0] * T[0][j] + F[i][1] * T[1][j] + F[i][2] * T[2][j];
        // These index pairs must follow the packed order that unpack3 reads. Overwriting D is
        // possible here because F and DT already hold everything needed.
        const int rows[6] = {0, 0, 1, 0, 1, 2};
        const int cols[6] = {0, 1, 1, 2, 2, 2};
        for (int k = 0; k < 6; ++k) {
            const int i = rows[k], j = cols[k];
            D[k] = T[0][i] * DT[0][j] + T[1][i] * DT[1][j] + T[2][i] * DT[2][j];
        }
    }
    // Scaling is separate from turning, so it also applies when angle is 0.
    if (scale != 1.0)
        for (int k = 0; k < 6; ++k)
            D[k] *= scale;
}

void FE_Rotate_Line_Tensor(double *K, double angle, double scale)
{
    if (angle != 0.0) {
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        // The old values are saved first because each new entry depends on all three. At 90
        // degrees (k11, k12, k22) becomes (k22, -k12, k11).
        const double k11 = K[0], k12 = K[1], k22 = K[2];
        K[0] = c * c * k11 - 2.0 * c * s * k12 + s * s * k22;
        K[1] = c * s * (k11 - k22) + (c * c - s * s) * k12;
        K[2] = s * s * k11 + 2.0 * c * s * k12 + c * c * k22;
    }
    if (scale != 1.0)
        for (int k = 0; k < 3; ++k)
            K[k] *= scale;
}

// The plate array holds six packed bending values followed by three packed shear values, each part
// with its own scale.
void FE_Rotate_Plate_Tensor(double *plate, double angle, double bending_scale, double shear_scale)
{
    FE_Rotate_Membrane_Tensor(plate, angle, bending_scale);
    FE_Rotate_Line_Tensor(plate + 6, angle, shear_scale);
}

void FE_Rotate_Plate_Beam_Tensor(double *tensor, double angle, double scale, double factor)
{
    FE_Rotate_Line_Tensor(tensor, angle, scale);
    // The fourth value is a scalar that does not depend on the axes, so it takes only factor, not
    // scale.
    tensor[3] *= factor;
}

// A null argument returns 0 before the record is touched. The inverse and the products are
// computed from the copied D, so the copy must come first.
int FE_Init_Membrane_Material(const FE_TRI_GEOMETRY *tri, FE_MEMBRANE_MATERIAL *material,
                              const double *D, int kind)
{
    if (tri == nullptr || material == nullptr || D == nullptr)
        return 0;
    for (int k = 0; k < 6; ++k)
        material->D[k] = D[k];
    sym3_inverse(material->D, material->S);
    gradient_products(tri, material->D, material->gradient, material->reference);
    material->kind = kind;
    return 1;
}

void FE_Plate_Material_Record(FE_PLATE_MATERIAL *material, const FE_TRI_GEOMETRY *tri,
                              const double *plate)
{
    for (int k = 0; k < 9; ++k)
        material->plate[k] = plate[k];
    sym3_inverse(material->plate, material->bending_inverse);
    FE_Sym2_Pseudo_Inverse(material->plate + 6, material->shear_inverse);
    // The two slopes take the place of the displacements u and v, so curvatures use the same
    // gradient vectors as membrane strains. This fills the first 12 results and 16 stiffness
    // values; the shear part follows behind them.
    gradient_products(tri, material->plate, material->results, material->stiffness);
    const double k11 = material->plate[6], k12 = material->plate[7], k22 = material->plate[8];
    // Shear acts on strain values rather than gradients, so no inverse Jacobian enters and only
    // the stiffness copy is multiplied by det.
    material->results[12] = k11;
    material->results[13] = k12;
    material->results[14] = k12;
    material->results[15] = k22;
    material->stiffness[16] = tri->det * k11;
    material->stiffness[17] = tri->det * k12;
    material->stiffness[18] = tri->det * k12;
    material->stiffness[19] = tri->det * k22;
}

void FE_Plate_Beam_Section(FE_PLATE_BEAM_SECTION *section, const FE_LINE_GEOMETRY *line,
                           const double *tensor)
{
    for (int k = 0; k < 4; ++k)
        section->tensor[k] = tensor[k];
    FE_Sym2_Pseudo_Inverse(tensor, section->inverse);
    const double k4 = tensor[3];
    section->inverse_k4 = k4 != 0.0 ? 1.0 / k4 : k4;
    // A zero-length line gets r = 0, so its results and stiffness become zero instead of infinite.
    const double r = line->length != 0.0 ? 1.0 / line->length : 0.0;
    const double k11 = tensor[0] * r, k12 = tensor[1] * r, k22 = tensor[2] * r;
    section->results[0] = k11;
    section->results[1] = k12;
    section->results[2] = k12;
    section->results[3] = k22;
    section->k4 = k4;
    // Differentiating along xi gives a factor 1/L for each of the two gradients, and integrating
    // over the line gives L, which leaves 1/L. The stiffness therefore equals the results values.
    section->stiffness[0] = k11;
    section->stiffness[1] = k12;
    section->stiffness[2] = k12;
    section->stiffness[3] = k22;
    section->stiffness[4] = k4 * r;
}

// Inverts a packed symmetric 2x2 tensor, or, when it is singular, inverts one diagonal entry and
// leaves the rest zero. For a rank-one K the result G still satisfies K G K = K.
void FE_Sym2_Pseudo_Inverse(const double *K, double *inverse)
{
    const double k11 = K[0], k12 = K[1], k22 = K[2];
    double delta = k11 * k22 - k12 * k12;
    // A tensor turned by an angle carries rounding noise: a rank-one tensor along the y axis has
    // k11 = cos^2(pi/2) E A of about 1e-32 E A and a determinant of pure rounding. Values at the
    // level of that noise count as zero, so the singular branches apply as for exact input.
    const double noise = 16.0 * std::numeric_limits<double>::epsilon();
    // The bound is relative to the two products that form delta, so the decision does not depend
    // on the units of K.
    if (std::fabs(delta) <= noise * (std::fabs(k11 * k22) + k12 * k12))
        delta = 0.0;
    if (delta != 0.0) {
        inverse[0] = k22 / delta;
        inverse[1] = -k12 / delta;
        inverse[2] = k11 / delta;
    } else if (k11 != 0.0 && std::fabs(k11) > noise * std::fabs(k22)) {
        // K = (4, 2, 1) has delta = 0 and gives (0.25, 0, 0). The comparison with k22 keeps a k11
        // that is mere rounding noise from being inverted into a huge value.
        inverse[0] = 1.0 / k11;
        inverse[1] = 0.0;
        inverse[2] = 0.0;
    } else if (k22 != 0.0) {
        inverse[0] = 0.0;
        inverse[1] = 0.0;
        inverse[2] = 1.0 / k22;
    } else {
        inverse[0] = inverse[1] = inverse[2] = 0.0;
    }
}
