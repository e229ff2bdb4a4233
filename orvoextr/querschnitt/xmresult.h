// Analysis results of the current cross-section mask: the record that the result requests fill
// and the five request operations, with the strains and stresses at the outline points of the
// groups. Each operation answers 1, or 0 as soon as a step fails (the dispatcher then clears the
// record).
#pragma once

#include "orvoextr/querschnitt/xmasque.h"

#define XMASQUE_OUTLINE_POINTS 256

struct XMasque_Analysis_Result {
    double N_req, My_req, Mz_req; // requested resultants
    double N, My, Mz;             // resultants of the reported state about the centroid
    double load_factor;
    double spare1;
    double phi_deg;               // direction of the strain state in degrees
    double na_angle;              // neutral-axis angle in degrees
    double na_y, na_z;            // point of the neutral axis nearest to the origin
    double eps0;                  // strain of the state at the origin
    double work;
    double eps_s_min, eps_c_min, eps_c_max, eps_s_max; // strain extremes by material kind
    double rebar_factor;
    double spare2;
    double y_s, z_s;              // centroid used
    double strains[XMASQUE_OUTLINE_POINTS];
    double stresses[XMASQUE_OUTLINE_POINTS];
    double spare3;
};

// request: phi (radians), strain A, strain B; flags 16 or 32.
int Result_Strain_From_Edges(XMasque *mask, const double *request, int flags,
                             XMasque_Analysis_Result *result);
// resultants: N, My, Mz, B (changed).
int Result_Strain_From_Resultants(XMasque *mask, double *resultants,
                                  XMasque_Analysis_Result *result);
int Result_Capacity(XMasque *mask, double *load, XMasque_Analysis_Result *result);
// design: lower bound, upper bound, a, safety factor.
int Result_Design(XMasque *mask, double *load, const double *design,
                  XMasque_Analysis_Result *result);
// section: area, y, z of the section data used instead of the section values.
int Result_Design_Linear(XMasque *mask, double *load, const double *design, const double *section,
                         XMasque_Analysis_Result *result);
// Request 5: N_t (N) at (My, Mz) = (y_t, z_t); N_c (load_factor) at (spare1, phi_deg); lever arm
// (na_angle); depth of the compression zone (na_y) and effective depth (na_z).
int Result_Lever_Arm(XMasque *mask, const double *request, int flags,
                     XMasque_Analysis_Result *result);

// Strains (the plane alone) and stresses at the outline points: point nodes, edge start nodes of
// areas, the 32 points of a circle's polygon of equal area, both ends of each strip. More than
// XMASQUE_OUTLINE_POINTS points fail.
int Fill_Outline_Values(XMasque *mask, const XMasque_Strain *strain, XMasque_Analysis_Result *result);
// Compression point (smallest strain of areas and circles) into (work, eps_s_min) and tension
// point (largest strain of points and strips) into (eps_c_min, eps_c_max); the caller presets
// the four coordinates to 1e10.
int Find_Extreme_Points(XMasque *mask, const XMasque_Strain *strain, XMasque_Analysis_Result *result);
