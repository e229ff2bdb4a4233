// Strain states of the nonlinear section analysis in their two forms (direction and curvature,
// Cartesian components), sums, moves of strain states and stress resultants between axis systems,
// the zero-strain line of a strain state and the coordinate bounds of a mask.
#pragma once

#include "orvoextr/querschnitt/xmasque.h"

// Cartesian strain state: strain at (y, z) = eps0 + ky·y + kz·z (scale on the initial planes).
struct XMasque_Strain_Vector {
    double eps0, ky, kz, scale;
};

// Zero-strain line: its direction and the point of the line nearest to the origin.
struct XMasque_Neutral_Axis {
    double direction, y, z;
};

int Strain_To_Polar(const XMasque_Strain_Vector *vector, XMasque_Strain *out);
int Strain_To_Cartesian(const XMasque_Strain *strain, XMasque_Strain_Vector *out);
// The state -a·(x, y, z) as (eps0, ky, kz) in direction form.
int Strain_From_Vector(double x, double y, double z, double a, XMasque_Strain *out);
int Add_Strains(const XMasque_Strain *a, const XMasque_Strain *b, XMasque_Strain *out);
int Add_Strain_Vectors(const XMasque_Strain_Vector *a, const XMasque_Strain_Vector *b,
                       XMasque_Strain_Vector *out);

// Mode bit 0x1: the inverted axis is used. out may be the input.
int Move_Strain_To_Axis(const XMasque_Strain *strain, double y0, double z0, double angle,
                        XMasque_Strain *out, int mode);
int Move_Strain_To_Axis_Record(const XMasque_Strain *strain, const XMasque_Axis *axis,
                               XMasque_Strain *out, int mode);
// Resultants: N, My, Mz, B (four reals).
int Move_Resultants_To_Axis(const double *res, double y0, double z0, double angle, double *out,
                            int mode);
int Move_Resultants_To_Axis_Record(const double *res, const XMasque_Axis *axis, double *out,
                                   int mode);
int Move_Resultants_From_Axis(const double *res, double y0, double z0, double angle, double *out,
                              int mode);
int Move_Resultants_From_Axis_Record(const double *res, const XMasque_Axis *axis, double *out,
                                     int mode);

// The context is not read; a missing context answers 0 like any missing argument.
int Get_Neutral_Axis(const void *context, const XMasque_Strain *strain, XMasque_Neutral_Axis *out);
int Eval_Strain_At(const void *context, const XMasque_Strain *strain, double y, double z,
                   double *out);
// Least/greatest first and second coordinate of all nodes: (y, z) for mode 0, (yr, zr) otherwise.
int Get_Masque_Node_Bounds(const XMasque *mask, double *out, int mode);

// Direction of (ky, kz) in 0 to 2π (0 for a zero vector); the length goes to kappa.
double Masque_Direction(double ky, double kz, double *kappa);
