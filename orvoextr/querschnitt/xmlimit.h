// Failure planes of a cross-section mask: the convex hull of the strain limits over the fibres,
// the limit strain planes over the strain domains (parameter t from 0 to 33), strain states
// through two fibre strains and the strain utilisation of a strain state.
#pragma once

#include "orvoextr/querschnitt/xmasque.h"

struct XMasque_Hull_Point {
    double x;   // the node's yr
    double y;   // the limit strain less the pre-strain at the node
    XMasque_Node *node;
    XMasque_Group *group;
};

// Owned by the mask (one block with its arrays), freed with it.
struct XMasque_Hull {
    double angle;                     // axis angle the hull was built for
    XMasque_Hull_Point *low, *up;     // lower-limit and upper-limit points (capacity each)
    double *low_slope, *up_slope;     // chain edge slopes with sentinels (capacity + 1 each)
    double k_start, k_diag, k_end;
    int32_t capacity, n_low, n_up;
    int32_t i_low_top, i_low_diag, i_up_diag, i_up_top; // -1 when not set
};

int Convex_Hull(XMasque *mask);
int Update_Masque_Hull(XMasque *mask);
// input: angle increment, t.
int Get_Masque_Limit_Strain(XMasque *mask, const double *input, XMasque_Strain *out);

// Limit-plane record: direction phi, limit-strain parameter t.
int Get_Masque_Strain_Extremes(XMasque *mask, const XMasque_Strain *strain, XMasque_Extremes *out);
int Get_Limit_Plane_Strain(XMasque *mask, const double *plane, XMasque_Strain *out);
int Get_Limit_Plane_Extremes(XMasque *mask, const double *plane, XMasque_Extremes *out);
int Eval_Limit_Plane_Resultants(XMasque *mask, const double *plane, double element_factor,
                                double *out);
// out: (0, ∂t/∂eps0, ∂t/∂kappa, 0).
int Get_Limit_Parameter_Gradient(XMasque *mask, const double *plane, double step, double *out);
// record: phi, strain at fibre A, strain at fibre B. Fibre A: least compression-kind strain
// (symmetric kind with flags 0x2); fibre B: greatest symmetric-kind strain (compression kind with
// flags 0x10).
int Strain_From_Fibre_Strains(XMasque *mask, const double *record, int flags, XMasque_Strain *out);
// out: least ratio (≤ 0), greatest ratio (≥ 0), the greatest ratio again.
int Get_Strain_Utilisation(XMasque *mask, const XMasque_Strain *strain, double *out);
