// Material matrices, tensor rotation and the material records of the element library.
//
// Packed symmetric 3x3 (six doubles, upper triangle by columns): D11, D12, D22, D13, D23, D33.
// A packed 2x2 is k11, k12, k22. A plate matrix holds nine doubles: the packed 3x3 bending matrix
// followed by the packed 2x2 transverse-shear matrix. Angles are radians.
//
// Reference gradients of a triangle's two-component field (u, v), in the order du/dxi, du/deta,
// dv/dxi, dv/deta, give the strain vectors b = (j11, 0, j12), (j21, 0, j22), (0, j12, j11),
// (0, j22, j21) through the triangle's inverse Jacobian (fe_geometry.h). The material records
// keep D times these vectors (stress per gradient) and the products det (b_i . D b_j) (reference
// stiffness), so that the field operators integrate over the reference triangle by table look-up.
#pragma once

#include "solvex/elements/fe_geometry.h"

// Material record of a membrane triangle.
struct FE_MEMBRANE_MATERIAL
{
    double D[6];          // packed membrane matrix (forces per length per strain)
    double S[6];          // its inverse, packed; all 0 when D is singular
    double gradient[12];  // D b for the four reference gradients, a triple (nxx, nyy, nxy) each
    double reference[16]; // det (b_i . D b_j): 2x2 blocks (u,u), (u,v), (v,u), (v,v) over (xi, eta)
    int kind;             // 1 isotropic, 3 orthotropic
};

// Material record of a plate triangle.
struct FE_PLATE_MATERIAL
{
    double plate[9];           // bending (packed 3x3) and shear (packed 2x2) matrix
    double bending_inverse[6]; // inverse of the bending part, packed
    double shear_inverse[3];   // pseudo-inverse of the shear part, packed
    double results[16];        // stress per gradient from the bending part (12, negated by the
                               // plate set-up), then the shear matrix as a full 2x2 (k11, k12,
                               // k12, k22)
    double stiffness[20];      // reference stiffness from the bending part (16), then det times
                               // the full shear 2x2 (4)
    int kind;                  // stored by the plate set-up
};

// Section record of a plate-beam line element, from a tensor (k11, k12, k22, k4) in global axes
// and the line length L (1/L taken as 0 for L = 0).
struct FE_PLATE_BEAM_SECTION
{
    double tensor[4];  // k11, k12, k22, k4
    double inverse[3]; // pseudo-inverse of the packed 2x2
    double inverse_k4; // 1/k4 (k4 itself when 0)
    double results[4]; // k11/L, k12/L, k12/L, k22/L, negated by the plate-beam set-up
    double k4;
    double stiffness[5]; // k11/L, k12/L, k12/L, k22/L, k4/L
    int kind;            // stored by the plate-beam set-up
};

// D = e [1, nu, 0; nu, 1, 0; 0, 0, (1 - nu)/2], e = E t / (1 - nu^2). Returns 1 (0 for a null D).
int FE_Plane_Stress_Matrix(double *D, double E, double nu, double t);
// Orthotropic membrane matrix with material axis 1 at `angle` from the global x axis, turned into
// global axes. Returns 3 (0 for a null D).
int FE_Orthotropic_Membrane_Matrix(double *D, double E1, double E2, double nu, double G,
                                   double angle, double t);
// D (packed, in place) = scale T^T D T, T the strain transformation to material axes at `angle`.
void FE_Rotate_Membrane_Tensor(double *D, double angle, double scale);
// Bending part turned with T and scaled by bending_scale, shear part turned with the 2x2 rule
// and scaled by shear_scale.
void FE_Rotate_Plate_Tensor(double *plate, double angle, double bending_scale,
                            double shear_scale);
// Packed 2x2 K (in place) = scale Q^T K Q with Q = [c, s; -s, c]: a tensor given in axes turned
// by the angle, expressed in the base axes.
void FE_Rotate_Line_Tensor(double *K, double angle, double scale);
// The packed 2x2 of a 4-value tensor turned and scaled as above; the fourth value times factor.
void FE_Rotate_Plate_Beam_Tensor(double *tensor, double angle, double scale, double factor);

// Fills a membrane material record for the triangle (whose geometry must be set up).
// Returns 1; 0 when a pointer is null.
int FE_Init_Membrane_Material(const FE_TRI_GEOMETRY *tri, FE_MEMBRANE_MATERIAL *material,
                              const double *D, int kind);
// Fills a plate material record (all but the kind) for the triangle.
void FE_Plate_Material_Record(FE_PLATE_MATERIAL *material, const FE_TRI_GEOMETRY *tri,
                              const double *plate);
// Fills a plate-beam section record for the line.
void FE_Plate_Beam_Section(FE_PLATE_BEAM_SECTION *section, const FE_LINE_GEOMETRY *line,
                           const double *tensor);
// Pseudo-inverse of a packed 2x2: the inverse when regular, else (1/k11, 0, 0) when k11 != 0,
// else (0, 0, 1/k22) when k22 != 0, else zeros. A determinant (or a k11 beside k22) at the level
// of rounding noise counts as zero.
void FE_Sym2_Pseudo_Inverse(const double *K, double *inverse);
