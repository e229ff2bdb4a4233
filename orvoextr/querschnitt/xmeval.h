// Integration of stresses over the groups of a cross-section mask and the section evaluation for
// a strain state: resultants N, My, Mz, B and their 4×4 tangent.
//
// The kernels work in the applied axis system of the mask (node coordinates u = yr, v = zr) with
// a strain that grows along u: the law record's work_strain gives eps0 + kappa·u with kappa ≥ 0.
// My = ∫σ·v dA, Mz = −∫σ·u dA, B = ∫σ·ω dA with ω the value of an initial plane.
#pragma once

#include "orvoextr/querschnitt/xmasque.h"

// Resultants and their tangent: tangent[4·p + r] = ∂(N, My, Mz, B)[r] / ∂(eps0, ky, kz, scale)[p].
struct XMasque_Result {
    double N, My, Mz, B;
    double tangent[16];
};

// Bit of the evaluation flags that asks for the tangent.
#define XMASQUE_EVAL_TANGENT 0x2

int Integrate_Point_Group(const XMasque_Plane *plane, const XMasque_Law *law, const PTRARR *points,
                          double w, XMasque_Result *r, int flags);
int Integrate_Area_Edge(const XMasque_Plane *plane, const XMasque_Law *law,
                        const XMasque_Node *anf, const XMasque_Node *end, double w,
                        XMasque_Result *r, int flags);
int Integrate_Circle(const XMasque_Law *law, const XMasque_Group *group, XMasque_Result *r,
                     double w, int flags);
// Resultants only unless flags asks for the tangent (the section evaluation does).
int Integrate_Line_Group(const XMasque_Law *law, const PTRARR *strips, XMasque_Result *r, double w,
                         int flags = 0);
// One group by its gtype with a law (and for points and areas an initial plane); 0 for an
// unknown gtype.
int Integrate_Masque_Group(const XMasque_Plane *plane, const XMasque_Law *law,
                           const XMasque_Group *group, double w, XMasque_Result *r, int flags);

int Eval_Masque_Strain(XMasque *mask, const XMasque_Strain *strain, XMasque_Result *r,
                       double element_factor, int flags);
int Eval_Masque_Tangent(XMasque *mask, const XMasque_Strain *strain, double element_factor,
                        XMasque_Result *r);
int Eval_Masque_Resultants(XMasque *mask, const XMasque_Strain *strain, double element_factor,
                           double *out);
int Eval_Masque_Group(XMasque *mask, XMasque_Line *line, const XMasque_Strain *strain,
                      const XMasque_Group *group, double w, XMasque_Result *r, int flags);
int Add_Masque_Results(const XMasque_Result *a, const XMasque_Result *b, XMasque_Result *out);
// out: tension N, its y′, z′; compression N, its y′, z′ (points of action in the axis system).
int Get_Masque_Force_Centres(XMasque *mask, const XMasque_Strain *strain, double element_factor,
                             double *out);
