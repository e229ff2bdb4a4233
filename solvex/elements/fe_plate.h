// Plate (Platte) elements of the analysis program: the discrete-Kirchhoff triangle
// (FE_DKT_PLATE_TRI3) and the shear-deformable triangle (FE_SHEAR_PLATE_TRI3), and the two-node
// plate line element (FE_DKT_PLATE_LINE2) that carries line supports, spring lines, beams and
// line loads.
//
// Every node has three freedoms: the deflection w and the slopes beta_x, beta_y (Kirchhoff:
// beta = grad w; shear plate: shear strain gamma = grad w - beta). Element matrices come back
// packed (upper triangle by columns): 45 values for a triangle, 21 for a line element, 78 for a
// spring line; load vectors have 9 or 6 values. Load arrays hold per load point the transverse
// load, then two moment loads acting on beta_x and beta_y. Entries return 1 on success and 0 when
// a required pointer is null (writing nothing then), unless stated otherwise.
//
// FE_Init_Plate_Descriptors_Once (fe_element.h) binds the plate records; the set-up entries run it
// themselves.
#pragma once

#include "solvex/elements/fe_element.h"
#include "solvex/elements/fe_geometry.h"
#include "solvex/elements/fe_material.h"

// --- triangles ---

// Work record of a plate triangle: geometry, then the instance of the DKT or shear record.
struct FE_PLATE_TRI_ELEMENT
{
    FE_TRI_GEOMETRY geometry;
    FE_INSTANCE instance;
};

// Set-up from the corners at coordinates, + stride, + 2 stride. 1 also for a degenerate or
// clockwise triangle (FE_Tri_Orientation tells them; the stiffness refuses them).
int FE_Init_DKT_Plate_Tri3(FE_PLATE_TRI_ELEMENT *element, const double *coordinates, int stride);
int FE_Init_Shear_Plate_Tri3(FE_PLATE_TRI_ELEMENT *element, const double *coordinates,
                             int stride);
// Material record of the triangle; the stress-per-gradient values are stored negated, so that
// the moments are m = -D kappa(beta).
int FE_Set_Plate_Material(const FE_PLATE_TRI_ELEMENT *element, FE_PLATE_MATERIAL *material,
                          const double *plate, int kind);
// Plate matrices (bending packed 3x3, thickness included, then shear packed 2x2); each returns its
// kind (isotropic 1, orthotropic 2, isotropic with given shear 3, orthotropic with given shear 4),
// 0 for a null out.
int FE_Plate_Matrix_Isotropic(double *out, double E, double nu, double t);
int FE_Plate_Matrix_Isotropic_Shear(double *out, double E, double nu, double t, double G_s);
int FE_Plate_Matrix_Orthotropic(double *out, double E1, double E2, double nu, double G,
                                double angle, double t);
int FE_Plate_Matrix_Orthotropic_Shear(double *out, double E1, double E2, double nu, double G,
                                      double angle, double t, double G_xz, double G_yz);
// 9 x 9 stiffness packed into 45 values. Returns 1; 0 for a zero-area or clockwise triangle, whose
// matrix would be zero or of the wrong sign: out is then all zeros.
int FE_Plate_Tri3_Stiffness(const FE_PLATE_TRI_ELEMENT *element, const FE_PLATE_MATERIAL *material,
                            double *out);
// Loads linear through the corner values (three per corner).
int FE_Plate_Tri3_Area_Load(const FE_PLATE_TRI_ELEMENT *element, const double *values,
                            int stride, double *out);
// Load linear over the sub-triangle of three points in area coordinates (counter-clockwise; a
// clockwise triangle gives the load with its sign turned).
int FE_Plate_Tri3_Subarea_Load(const FE_PLATE_TRI_ELEMENT *element, const double *points,
                               int point_stride, const double *values, int value_stride,
                               double *out);
// Line load linear along the segment between two points in area coordinates.
int FE_Plate_Tri3_Subline_Load(const FE_PLATE_TRI_ELEMENT *element, const double *points,
                               int point_stride, const double *values, int value_stride,
                               double *out);
// Point load (transverse value and two moments) at a point in area coordinates.
int FE_Plate_Tri3_Point_Load(const FE_PLATE_TRI_ELEMENT *element, const double *point,
                             const double *load, double *out);
// Results at the corners: m_x, m_y, m_xy at out + i out_stride, then Q_x, Q_y from + 3. With a
// material: the moments, and the shear forces of the shear plate or (DKT) from the moments'
// derivatives. Without one: a DKT triangle computes the shear forces from the moments already in
// out; a shear triangle writes nothing.
int FE_Plate_Tri3_Results(const FE_PLATE_TRI_ELEMENT *element, const FE_PLATE_MATERIAL *material,
                          const double *freedoms, int stride, double *out, int out_stride);
// Shear forces (Q_x, Q_y per corner) from given corner moments (m_x, m_y, m_xy per corner).
int FE_Plate_Tri3_Shear_From_Moments(const FE_PLATE_TRI_ELEMENT *element, const double *moments,
                                     int stride, double *out, int out_stride);

// --- line element ---

// Work record of a plate line: geometry, then the instance of FE_DKT_PLATE_LINE2 (field 1 the
// slopes on three nodes, field 2 the cubic deflection on four).
struct FE_PLATE_LINE_ELEMENT
{
    FE_LINE_GEOMETRY geometry;
    FE_INSTANCE instance;
};

// Plate spring description: deflection spring, then the packed 2x2 rotational tensor in the
// line's axes (1 along the line, 2 across it).
struct FE_PLATE_SPRING_TENSOR
{
    double k_w;
    double k11, k12, k22;
};

// Support record of a plate line (per length, global axes).
struct FE_PLATE_SUPPORT
{
    double k_w;
    double K[4]; // rotational tensor, full: k11, k12, k12, k22
    int flags;   // bits of fe_membrane.h: 0x1000 deflection (also set with rotations), 0x10000
                 // deflection rigid, 0x2000 rotations, 0x20000 a rotation rigid
};

int FE_Init_Plate_Line2(FE_PLATE_LINE_ELEMENT *element, const double *coordinates, int stride);
int FE_Init_Plate_SpringLine2(FE_PLATE_LINE_ELEMENT *element, const double *coordinates,
                              int stride);
// Spring tensor from a deflection value (null for none) and a rotational pair (r1 on the slope
// across the line, r2 on the slope along it; null for none), turned by the angle. Returns the
// flag word; 0 only for a null out.
int FE_Spring_Tensor_Plate(FE_PLATE_SPRING_TENSOR *out, const double *deflection,
                           const double *rotation, double angle);
// Rigid thresholds (deflection 1.0e8, rotation along 1.0e7, rotation across 1.0e8); null
// restores the defaults.
int FE_Set_Plate_Rigid_Thresholds(const double *triple);
int FE_Get_Plate_Rigid_Thresholds(double *triple);
int FE_Init_Plate_Support(const FE_PLATE_LINE_ELEMENT *element, FE_PLATE_SUPPORT *support,
                          const FE_PLATE_SPRING_TENSOR *tensor, int flags);
// Support stiffness without argument checks (for callers that have checked them).
void FE_Plate_Line_Support_Stiffness(const FE_PLATE_LINE_ELEMENT *element,
                                     const FE_PLATE_SUPPORT *support, double *out);
int FE_Plate_Line_Support_Stiffness_Guarded(const FE_PLATE_LINE_ELEMENT *element,
                                            const FE_PLATE_SUPPORT *support, double *out);
int FE_Plate_Spring_Line_Stiffness(const FE_PLATE_LINE_ELEMENT *element,
                                   const FE_PLATE_SUPPORT *support, double *out);
// out = (a c, 0, b d, b sqrt|c|); returns 1 (0 for a null out).
int FE_Plate_Beam_Rigidities(double *out, double a, double b, double c, double d);
// Section record from a tensor (k11, k12, k22, k4) in the line's axes; stores the kind.
int FE_Init_Plate_Beam(const FE_PLATE_LINE_ELEMENT *element, FE_PLATE_BEAM_SECTION *section,
                       const double *tensor, int kind);
int FE_Plate_Beam_Stiffness(const FE_PLATE_LINE_ELEMENT *element,
                            const FE_PLATE_BEAM_SECTION *section, double *out);
// Loads of a line load linear between its ends (3 values per end).
int FE_Plate_Line2_Load(const FE_PLATE_LINE_ELEMENT *element, const double *loads, int stride,
                        double *out);
// Reactions per end: deflection reaction, then the two slope reactions.
int FE_Plate_Support_Reactions(const FE_PLATE_LINE_ELEMENT *element,
                               const FE_PLATE_SUPPORT *support, const double *freedoms,
                               int stride, double *out, int out_stride);
// Spring-line results from the freedoms of the four nodes.
int FE_Plate_Spring_Line_Results(const FE_PLATE_LINE_ELEMENT *element,
                                 const FE_PLATE_SUPPORT *support, const double *freedoms,
                                 int stride, double *out, int out_stride);
// Beam results per end: shear force, then the two moments.
int FE_Plate_Beam_Results(const FE_PLATE_LINE_ELEMENT *element,
                          const FE_PLATE_BEAM_SECTION *section, const double *freedoms,
                          int stride, double *out, int out_stride);
// Turns the pair after the first value of each vector into the line's axes and then into
// (p2, -p1); the first value stays.
int FE_Rotate_Plate_Line_Vectors(const FE_PLATE_LINE_ELEMENT *element, double *vectors,
                                 int stride, int count);
