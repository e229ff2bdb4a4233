// Membrane (wall) elements of the analysis program: the three-node membrane triangle with
// drilling freedoms, and the two-node membrane line element that carries line supports, spring
// lines, beams, chains and line loads.
//
// Every node has three freedoms: the displacements ux, uy and the in-plane (drilling) rotation
// theta_z. Element matrices come back packed (upper triangle by columns): 45 values for a
// triangle, 21 for a line element, 78 for a spring line over four nodes; load vectors have 9 or 6
// values in node order. Entries return 1 on success and 0 when a required pointer is null
// (writing nothing then), unless stated otherwise. Strided arrays hold entry i at i stride.
//
// FE_Init_Membrane_Descriptors_Once (fe_element.h) binds the membrane records; the set-up
// entries run it themselves, so an element can never meet unbound records.
#pragma once

#include "solvex/elements/fe_element.h"
#include "solvex/elements/fe_geometry.h"
#include "solvex/elements/fe_material.h"

// --- triangle ---

// Work record of a membrane triangle: geometry, then the instance of FE_FF_MEMBRANE_TRI3_LINEAR
// (field 1 the drilling rotation, field 2 the in-plane displacements, both linear).
struct FE_MEMBRANE_TRI_ELEMENT
{
    FE_TRI_GEOMETRY geometry;
    FE_INSTANCE instance;
};

// Set-up from the corners at coordinates, + stride, + 2 stride (x, y each); 1 also for zero area
// (FE_Tri_Orientation tells a degenerate or clockwise triangle).
int FE_Init_Membrane_Tri3(FE_MEMBRANE_TRI_ELEMENT *element, const double *coordinates, int stride);
// Material record of the triangle (the triangle must be set up first).
int FE_Init_Membrane_Material(const FE_MEMBRANE_TRI_ELEMENT *element,
                              FE_MEMBRANE_MATERIAL *material, const double *D, int kind);
// Stiffness of the free formulation with drilling rotations (alpha_b = 1.5, f = 0.5) from the
// material's D, packed into 45 values. Returns 1; 0 when the drilling-freedom routines refuse the
// triangle (clockwise or zero area: the matrix is then all zeros), or for a null pointer.
int FE_Membrane_Tri3_Stiffness_FF(const FE_MEMBRANE_TRI_ELEMENT *element,
                                  const FE_MEMBRANE_MATERIAL *material, double *out);
// Consistent loads of an area load linear through its corner values (qx, qy, ... per corner).
int FE_Membrane_Tri3_Area_Load(const FE_MEMBRANE_TRI_ELEMENT *element, const double *values,
                               int stride, double *out);
// The same over a sub-triangle of three points in area coordinates with the load values at them
// (counter-clockwise points; clockwise points give the load with its sign turned, which lets a
// caller integrate over a polygon by a signed fan of triangles).
int FE_Membrane_Tri3_Subtriangle_Load(const FE_MEMBRANE_TRI_ELEMENT *element, const double *points,
                                      int point_stride, const double *values, int value_stride,
                                      double *out);
// A line load along the segment between two points in area coordinates (force per length).
int FE_Membrane_Tri3_Segment_Load(const FE_MEMBRANE_TRI_ELEMENT *element, const double *points,
                                  int point_stride, const double *values, int value_stride,
                                  double *out);
// A point load (Px, Py) at a point in area coordinates.
int FE_Membrane_Tri3_Point_Load(const FE_MEMBRANE_TRI_ELEMENT *element, const double *point,
                                const double *load, double *out);
// Membrane forces (nxx, nyy, nxy) at corner i, written at out + i out_stride, from the nine
// displacements; width is the row width of the intermediate result and must be 3. Returns 0 in
// every case (a degenerate or clockwise triangle reports zero forces).
int FE_Membrane_Tri3_Stresses(const FE_MEMBRANE_TRI_ELEMENT *element,
                              const FE_MEMBRANE_MATERIAL *material, const double *displacements,
                              int width, double *out, int out_stride);

// --- line element ---

// Work record of a membrane line element: geometry, then the instance of FE_FF_MEMBRANE_LINE2
// (field 1 the drilling rotation on three nodes, field 2 the displacements on four nodes, the
// normal displacement cubic with the drilling rotations as end slopes).
struct FE_MEMBRANE_LINE_ELEMENT
{
    FE_LINE_GEOMETRY geometry;
    FE_INSTANCE instance;
};

// Spring description: rotational stiffness, then the packed 2x2 translational tensor in the
// line's axes (1 along, 2 across).
struct FE_SPRING_TENSOR
{
    double k_rot;
    double k11, k12, k22;
};

// Flag bits of supports and beams.
enum
{
    FE_SPRING_TENSOR_SET = 0x0001,
    FE_SPRING_TRANSLATION = 0x1000,
    FE_SPRING_ROTATION = 0x2000,
    FE_RIGID_TRANSLATION = 0x10000,
    FE_RIGID_ROTATION = 0x20000
};

// Support record of a membrane line (per length, global axes).
struct FE_SUPPORT
{
    int flags;
    double k_rot;
    double K[4]; // k11, k12, k21 (= k12), k22
};

// Beam record of a membrane line element.
struct FE_MEMBRANE_BEAM
{
    double axial[3];         // E A (c^2, c s, s^2), (c, s) the line's direction
    double axial_inverse[3]; // its pseudo-inverse
    double forces[4];        // axial / L as a full 2x2, for the force recovery
    double stiffness[4];     // the same, for the stiffness
    double rotation[4];      // E I, 1/(E I) (0 for E I = 0), E I / L, (L (1/L)) (E I / L)
    int flags;
};

int FE_Init_Membrane_Line2(FE_MEMBRANE_LINE_ELEMENT *element, const double *coordinates,
                           int stride);
int FE_Init_Membrane_SpringLine2(FE_MEMBRANE_LINE_ELEMENT *element, const double *coordinates,
                                 int stride);
// Spring tensor from a translational pair (along, across; null for none), a rotational value
// (null for none) and the angle of the pair's axes from the line's axis. Returns the flag word (1
// when neither part is present); 0 only for a null out.
int FE_Spring_Tensor_Membrane(FE_SPRING_TENSOR *out, const double *translation,
                              const double *rotation, double angle);
// Rigid thresholds (translational, rotational), 1.0e8 and 1.0e7 at start; null restores these.
int FE_Set_Rigid_Thresholds(const double *pair);
int FE_Get_Rigid_Thresholds(double *pair);
// Support record: flags and k_rot copied, the tensor turned from the line's axes into global axes.
int FE_Init_Membrane_Support(const FE_MEMBRANE_LINE_ELEMENT *element, FE_SUPPORT *support,
                             const FE_SPRING_TENSOR *tensor, int flags);
int FE_Membrane_Line_Support_Stiffness(const FE_MEMBRANE_LINE_ELEMENT *element,
                                       const FE_SUPPORT *support, double *out);
// Spring line over the first line's two nodes and the two nodes joined to them (12 freedoms):
// [K6, -K6; -K6, K6] packed into 78 values.
int FE_Membrane_Spring_Stiffness(const FE_MEMBRANE_LINE_ELEMENT *element,
                                 const FE_SUPPORT *support, double *out);
// Force densities (two forces in global axes, one moment, per length) at both ends.
int FE_Membrane_Support_Forces(const FE_MEMBRANE_LINE_ELEMENT *element, const FE_SUPPORT *support,
                               const double *displacements, int stride, double *out,
                               int out_stride);
// Spring-line force densities from the displacements of the four nodes.
int FE_Membrane_Spring_Forces(const FE_MEMBRANE_LINE_ELEMENT *element, const FE_SUPPORT *support,
                              const double *displacements, int stride, double *out,
                              int out_stride);
// Turns each (x, y) pair at the head of count stride-spaced vectors into (along, across).
int FE_Rotate_Membrane_Line_Vectors(const FE_MEMBRANE_LINE_ELEMENT *element, double *vectors,
                                    int stride, int count);

// out = (E I, E A); 12289 when both are > 0, 4097 only E A, 8193 only E I, else 1; 0 for null.
int FE_Beam_Rigidities(double *out, double E, double A, double I);
int FE_Init_Membrane_Beam(const FE_MEMBRANE_LINE_ELEMENT *element, FE_MEMBRANE_BEAM *beam,
                          const double *rigidities, int flags);
int FE_Membrane_Beam_Stiffness(const FE_MEMBRANE_LINE_ELEMENT *element,
                               const FE_MEMBRANE_BEAM *beam, double *out);
// End forces: the axial force pair and the moment per end, then the shear that balances the
// moment difference added to both force pairs.
int FE_Membrane_Beam_Forces(const FE_MEMBRANE_LINE_ELEMENT *element, const FE_MEMBRANE_BEAM *beam,
                            const double *displacements, int stride, double *out, int out_stride);
// Consistent loads of a line load (qx, qy, m per end, node 2 one stride after node 1) by the
// free formulation's edge-load rule. Returns 0 in every case; out holds the six loads (zeros for
// a zero-length line).
int FE_Membrane_Line_Load(const FE_MEMBRANE_LINE_ELEMENT *element, const double *loads,
                          int stride, double *out);
