// Triangulation of the outlines of the current thin-walled section: every wall's outline region
// is covered with triangles whose corners are stress points, and the stresses of the nodes for a
// set of internal forces. Needs an outline-mode run of the section values.
#pragma once

#include <cstdint>

struct DWQB_OUTLINE_TRIANGULATION_NODE {
    int32_t index;  // position in nodes
    int32_t row;    // the wall's index in the saved arrays
    int32_t line;   // the wall's number
    int32_t unused;
    double y, z;
    double omega;
    double s, q;
    // Coefficients in the force order N, M1, M2, V1, V2, Mt, B, Mw.
    double cN, cM1, cM2, cV1, cV2, cMt, cB, cMw;
};

struct DWQB_OUTLINE_TRIANGLE {
    int32_t index, row, line;
    int32_t node[3];
};

struct DWQB_OUTLINE_TRIANGULATION {
    int32_t n_nodes, n_triangles;
    DWQB_OUTLINE_TRIANGULATION_NODE *nodes;
    DWQB_OUTLINE_TRIANGLE *triangles;
    int32_t node_capacity, triangle_capacity; // both grow by 20
};

// Steps along the middle strip and the two end strips of a wall, sub-division level of every
// triangle (3: nine, 2 or more: four), flags (bit 0: walls with kenn 1 too).
struct DWQB_TRI_Options {
    int32_t mid_min, mid_max, end_min, end_max, refine, flags;
};

// Reference values as for a stress point; options null: 10, 20, 1, 10, 1, 0. Null when outline
// mode is off, a wall fails or memory runs out (everything built is released).
DWQB_OUTLINE_TRIANGULATION *Get_DWQB_OUTLINE_TRIANGULATION(int axes_type, double ref_y,
                                                           double ref_z, int angle_kind,
                                                           double angle, int warp_type,
                                                           double warp_y, double warp_z,
                                                           const DWQB_TRI_Options *options);
void Free_DWQB_OUTLINE_TRIANGULATION(DWQB_OUTLINE_TRIANGULATION *tri);
// forces: N, M1, M2, V1, V2, Mt, B, Mw; out: sigma, tau, sigma_v.
int Get_DWQB_Node_Stresses(const DWQB_OUTLINE_TRIANGULATION_NODE *node, const double *forces,
                           double *out);
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(const DWQB_OUTLINE_TRIANGULATION *tri,
                                                  const double *forces, double *out_min,
                                                  double *out_max);
int Calc_DWQB_Row_Stress_Range(const DWQB_OUTLINE_TRIANGULATION *tri, int row,
                               const double *forces, double *out_min, double *out_max);
int Calc_DWQB_Line_Stress_Range(const DWQB_OUTLINE_TRIANGULATION *tri, int line,
                                const double *forces, double *out_min, double *out_max);
