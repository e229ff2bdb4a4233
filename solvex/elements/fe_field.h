// Field operators and element projection.
//
// Every matrix, load vector and result of a plate or membrane element is computed in two steps.
// A field operator works on one generic field type (FE_FIELD_TYPE): it forms a field matrix, a
// field load vector or field results on the reference element from the precomputed tables and a
// coefficient array. A projection then moves the result between the field's freedoms and the
// element's freedoms through the constraint blocks of the element's FE_INSTANCE.
//
// Field freedoms: node by node in the field's node order, the f components of a node together.
// Field matrices: node-pair block storage over the field nodes (f x f blocks, column by column,
// at pair index times f^2). Element matrices: node-pair block storage over the element nodes
// (result-size values, the layout of the record's descriptor); element vectors: element-freedom
// length. Element freedom vectors given with a stride hold node n at n stride.
//
// Coefficient arrays (the material records of fe_material.h): for a stiffness over D reference
// directions and f components, G(alpha a, beta b) at ((alpha f + beta) D + a) D + b; for a
// field mass, the f x f matrix M row by row; for stresses with R result components, the result r
// per gradient (alpha, a) at (alpha D + a) R + r.
//
// Field roles: plate field 1 = slopes (element freedoms 2, 3 of a corner), field 2 = deflection
// (freedom 1); membrane field 1 = drilling rotation (freedom 3), field 2 = displacements (freedoms
// 1, 2). Inner edge nodes come from the edge blocks; field 4 (the shear plate's shear strain) has
// every node given by the block of its corner over the previous, own and next corner.
#pragma once

#include "solvex/elements/fe_element.h"

// --- field-type operators ---

// K_ij(alpha, beta) = sum over a, b of G(alpha a, beta b) times the integral of dN_i/da dN_j/db.
void FE_Field_Stiffness(const FE_FIELD_TYPE *type, const double *G, double *out);
// K_ij(alpha, beta) = M(alpha, beta) times the integral of N_i N_j.
void FE_Field_Mass(const FE_FIELD_TYPE *type, const double *M, double *out);
// Consistent loads of a load linear over the reference element, given by its coefficients in
// the basis {1, xi, eta} (lines {1, xi}): coefficient k of component alpha at q[k stride + alpha];
// `basis_terms` coefficients are used. Writes out.
void FE_Field_Load(const FE_FIELD_TYPE *type, const double *q, int q_stride, double *out,
                   int basis_terms);
// The same for a load linear over a sub-triangle whose corners (three points in the element's
// reference coordinates, point stride apart) carry the local origin and the xi and eta ends of
// the load's own coordinates; the coefficients already hold the sub-triangle's det.
void FE_Field_Load_Subarea(const FE_FIELD_TYPE *type, const double *points, int point_stride,
                           const double *q, int q_stride, double *out, int basis_terms);
// The same for a segment from the first to the second point, through the edge line type's
// tables; the coefficients already hold the segment's length.
void FE_Field_Load_Subline(const FE_FIELD_TYPE *type, const double *points, int point_stride,
                           const double *q, int q_stride, double *out, int basis_terms);
// F_i(alpha) = N_i(point) P(alpha).
void FE_Field_Load_Point(const FE_FIELD_TYPE *type, const double *point, const double *P,
                         double *out);
// At every result point: G times the field derivatives there (field vector u, node i at
// u + i stride); the R results of point p at out + p out_stride.
void FE_Field_Stresses(const FE_FIELD_TYPE *type, const double *G, const double *u, int stride,
                       double *out, int out_stride);
// At every result point: -(M times the field value there); zeros when M is null.
void FE_Field_Point_Values(const FE_FIELD_TYPE *type, const double *M, const double *u,
                           int stride, double *out, int out_stride);

// --- projections (field 1, 2 or 4 of the instance) ---

// Adds T^T K_field T to the element matrix (node-pair block storage), T the map from element
// freedoms to field freedoms.
void FE_Project_Matrix(const FE_INSTANCE *instance, int field, const double *K_field,
                       double *out);
// Adds T^T F_field to the element vector.
void FE_Project_Vector(const FE_INSTANCE *instance, int field, const double *F_field, double *out);
// u_field = T u_element (element freedoms of node n at u + n stride).
void FE_Expand_Vector(const FE_INSTANCE *instance, int field, const double *u, int stride,
                      double *u_field);

// --- instance operators ---

// Plate stiffness into out (cleared first): field 1 with the reference stiffness (the first 16
// coefficients on areas, 4 on lines) and, for a record with field 4, field 4's mass with det times
// the shear 2x2 (the 4 coefficients after the 16).
void FE_Plate_Stiffness(const FE_INSTANCE *instance, const double *coefficients, double *out);
// Field mass of field 1 or 2 with the f x f coefficients M (spring stiffness times the line
// length), projected and added to out.
void FE_Instance_Spring_Field1(const FE_INSTANCE *instance, const double *M, double *out);
void FE_Instance_Spring_Field2(const FE_INSTANCE *instance, const double *M, double *out);
// Clears out, then adds the field-2 part when M2 is given and the field-1 part when M1 is given.
void FE_Instance_Spring_Sum(const FE_INSTANCE *instance, const double *M2, const double *M1,
                            double *out);
// Field stiffness of field 1 or 2 with G, projected and added to out; nothing when G is null.
void FE_Instance_Stiffness_Field1(const FE_INSTANCE *instance, const double *G, double *out);
void FE_Instance_Stiffness_Field2(const FE_INSTANCE *instance, const double *G, double *out);
// Element loads of field 1 or 2, written into out (element-freedom length).
void FE_Instance_Load(const FE_INSTANCE *instance, int field, const double *q, int q_stride,
                      double *out, int basis_terms);
void FE_Instance_Load_Subarea(const FE_INSTANCE *instance, int field, const double *points,
                              int point_stride, const double *q, int q_stride, double *out,
                              int basis_terms);
void FE_Instance_Load_Subline(const FE_INSTANCE *instance, int field, const double *points,
                              int point_stride, const double *q, int q_stride, double *out,
                              int basis_terms);
void FE_Instance_Load_Point(const FE_INSTANCE *instance, int field, const double *point,
                            const double *P, double *out);
// Results of field 1 (plate moments, membrane beam moments) at the result points.
void FE_Instance_Moments(const FE_INSTANCE *instance, const double *G, const double *u,
                         int stride, double *out, int out_stride);
// The same for any field (membrane beams: the axial force pair of field 2).
void FE_Instance_Field_Stresses(const FE_INSTANCE *instance, int field, const double *G,
                                const double *u, int stride, double *out, int out_stride);
// DKT shear forces from the moments m (three per result point, stride apart) with the inverse
// Jacobian j (j11, j12, j21, j22): Q_x = dm_x/dx + dm_xy/dy, Q_y = dm_xy/dx + dm_y/dy, the same
// pair at all three result points. Lines: Q = (m(end 2) - m(end 1)) . (j[0], j[1]) at both ends.
void FE_Plate_Shear_Forces_DKT(const FE_INSTANCE *instance, const double *j, const double *m,
                               int m_stride, double *out, int out_stride);
// Shear-plate shear forces: the mean of the nodal shear strains times the shear matrix (the full
// 2x2 at value 12 of the results block), at every result point. 0 for a record without field 4.
int FE_Plate_Shear_Forces_Shear(const FE_INSTANCE *instance, const double *results,
                                const double *u, int stride, double *out, int out_stride);
// Line elements: with dm = end value 2 - end value 1, adds (dm d2, -dm d1) to the force pair of
// both ends; nothing for areas.
void FE_Membrane_Line_Shear_Forces(const FE_INSTANCE *instance, const double *direction,
                                   const double *values, int value_stride, double *forces,
                                   int force_stride);
// Moments into out, then the shear forces into out + 3 (shear-plate rule with field 4, else DKT).
void FE_Plate_Results(const FE_INSTANCE *instance, const double *j, const double *results,
                      const double *u, int stride, double *out, int out_stride);
// Lines: field 1 at the two ends times minus the coefficients M (zeros when M is null).
void FE_Instance_Line_Values(const FE_INSTANCE *instance, const double *M, const double *u,
                             int stride, double *out, int out_stride);
// Lines: reactions of a support K (scalar on plates, 2x2 on membranes) from the integrals
// I0 = int w and I1 = int w (xi - 1/2) of field 2: -K (I0 - I1) at the first end and
// -K (I0 + I1) at the second; zeros when K is null. Areas: field 2 values at the result points
// times -K.
void FE_Instance_Line_Reactions(const FE_INSTANCE *instance, const double *K, const double *u,
                                int stride, double *out, int out_stride);
// Both: reactions at the field-2 freedoms of each end, values at the field-1 freedoms.
void FE_Instance_Line_Results(const FE_INSTANCE *instance, const double *K, const double *M,
                              const double *u, int stride, double *out, int out_stride);
