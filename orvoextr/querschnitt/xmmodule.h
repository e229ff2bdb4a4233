// Process-wide state of the mask library in one record (internal to the mask units).
#pragma once

#include "orvoextr/querschnitt/xmlaw.h"

struct XMasque_Module {
    uint32_t switches;
    XMasque *current;      // current mask of the result requests
    int current_set;
    int centroid_flag;     // 1: the loads of a request are about the centroid
    XMasque_Options mask_default;
    XMasque_Options group_default;
    XMasque_Law_Factors factors;
    double prestrain_factor;
    double result_scales[4];
    int scales_active;
    double utilisation_target; // strain utilisation that the capacity solves drive to
    long solve_residuals, solve_jacobians;
    int solve_counting;
    XMasque_Law unit_linear, unit_plane, unit_moment, unit_area;
};

XMasque_Module &Masque_Module(void);
