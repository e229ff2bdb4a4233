// Plastic limit state of a thin-walled section (the current section of the thin-walled model)
// under the eight internal forces of a check point. The shear forces and torsion moments are shared
// over the walls by the shear-stress table; each wall's yield strength is reduced for its shear
// stress (von Mises) and the cross-section mask of the section carries N, M_y, M_z (and with
// warping equilibrium B) by its plastic strain-plane solver. Since the reduction grows with the
// load, the load factor is the fixed point lambda = lambda_sigma(lambda), found by an expansion
// search, Brent's method and bisection.
//
// Units: kN, cm (moments kNcm, bimoment kNcm2, strengths kN/cm2) here; the mask works in kN, m
// (kNm, kNm2, kN/m2, strains per mille).
#pragma once

#include <cstdint>
#include <cstdio>

#include "orvoextr/stab/tsg.h"

struct SectionDescription;
struct MEMBER_SECTION_DATA;
struct XMasque;

// Strengths of the limit state; the caller starts from PLO_MATERIAL_TEMPLATE.
struct PLO_Material {
    double fy_k;       // characteristic yield strength (kept for the caller, not read)
    double fy;         // yield strength of the limit state (kN/cm2)
    double E;          // modulus of elasticity (kN/cm2)
    double eps_u;      // limit strain (per mille); not above 0 means 150
    double hardening;  // hardening slope as a multiple of fy over the limit strain
    double mask_value; // option value of the mask (bit 0 of its options when above 0)
    double solver;     // strain utilisation the capacity solve drives to
};
constexpr PLO_Material PLO_MATERIAL_TEMPLATE = {0, 0, 0, 0, 0, 0, 1.0};

enum {
    PLO_OPT_NO_WARPING = 0x1, // never use warping equilibrium
    PLO_OPT_QUICK = 0x2,      // accept a quick estimate without iterating the shear utilisation
    PLO_OPT_WARPING = 0x4     // always use warping equilibrium
};

struct PLO_Options {
    int32_t flags;
    double alpha;    // angle of the principal axes in the section system (rad)
    double ey, ez;   // reference point of N, My, Mz (cm)
    double y2, z2;   // shear centre (cm); carried, not read
    double tol;      // tolerance of the load factor
    double L;        // reference length of the warping criterion (cm)
    double reserved;
};

// Result flags.
enum {
    PLO_STARTED = 0x10,
    PLO_NO_NORMAL_LOAD = 0x1000,
    PLO_NO_SHEAR_LOAD = 0x2000,
    PLO_NO_WARPING = 0x10000,
    PLO_QUICK = 0x20000,
    PLO_SOLVED = 0x1000001
};

struct PLO_Result {
    int32_t flags;
    double lambda;       // load factor of the combined state
    double lambda_sigma; // plastic load factor of the normal-stress load on the reduced section
    double lambda_min;   // min(lambda, lambda_sigma)
    double U;            // -1 before a result exists, 1e6 without positive load factor
    double strain[4];    // limit strain plane: direction, eps0, kappa, twist term
    double axis_angle;   // direction of the neutral axis (rad)
    double y0, z0;       // a point of the neutral axis (cm)
    double N_pl, Vy_pl, Vz_pl, Mxp_pl, My_pl, Mz_pl, Mxs_pl, B_pl; // limit internal forces
};

// One wall of the limit state: its shear-stress row at load factor 1 and its thickness.
struct PLO_Line_Item {
    int32_t nummer, kenn; // line number, kind (1 weld seam)
    double row[TSG_ROW_VALUES];
    double t_w;
};

struct PLO_Line_List {
    PLO_Line_Item *items;
    int32_t count, capacity;
};

// The limit state of the current thin-walled section; options NULL: the defaults (flags 0, the
// section's principal-axis angle, centroid and shear centre, tol 0.001, L 100). lines: NULL or a
// slot whose old list is reused and which holds the new list on success, NULL otherwise.
// 1 on success, 0 on failure (result cleared with U -1 at least).
int Calc_DWQB_PLO_Result(const double *forces, const PLO_Material *material, const PLO_Options *options,
                         PLO_Result *result, PLO_Line_List **lines);
// The same with the options of a member section's prepared method (word, tolerance = third value
// of its parameter block) and the current section values; L 100.
int Calc_DWQB_PLO_Result_Member(const double *forces, const PLO_Material *material, SectionDescription *head,
                                MEMBER_SECTION_DATA *data, const void *unused, PLO_Result *result,
                                PLO_Line_List **lines);
// The cached mask of the section for the five strength values (fy, E, eps_u, hardening, mask
// value) with each wall's law reduced for lambda times its shear utilisation; NULL without mask.
XMasque *Get_DWQB_PLO_TSG_Querschnitt(const double *values, const TSG_Table *table, double lambda);

void Free_PLO_Line_Results(PLO_Line_List *list);
PLO_Line_Item *Find_PLO_Line_Result(PLO_Line_List *list, int nummer);

// The strain iteration's settings of a member section: flags, tolerance, limit strain, hardening,
// last value.
struct PLO_Settings {
    int32_t flags;
    double tol, eps_u, hardening, last;
};
// True when masks are offered and the member section is an imported one, or its profile (a
// catalogue profile) or its section kind is no flat or round bar (11, 12).
int Is_PLO_Applicable(const SectionDescription *head, const MEMBER_SECTION_DATA *data, const char *name);
// Clears the method block; when the method applies stores 1, 1 and the four settings (defaults
// 0.001, 150, 0.001, 1) and the method word (flags & 0xfffff) | 0x1000000 and returns 4, else 2.
int Init_Member_PLO_Settings(const PLO_Settings *settings, SectionDescription *head, MEMBER_SECTION_DATA *data,
                             const char *name);


// ---- Report and node results of the limit state ----

struct DWQB_OUTLINE_TRIANGULATION;
struct DWQB_OUTLINE_TRIANGULATION_NODE;
struct XMasque_Group;

// Strain (per mille) and stresses (sigma, tau, sigma_v; kN/cm2) of a triangulation node in the
// limit state: the strain plane on the mask's law of the node's wall, tau = lambda times the wall's
// shear stress of the list. 1, or 0 with the outputs zeroed.
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(const DWQB_OUTLINE_TRIANGULATION_NODE *node, const XMasque *mask,
                                                    const XMasque_Group *group, const PLO_Result *result,
                                                    const PLO_Line_List *lines, double *eps, double *stress);
// The same on the current mask.
int Calc_DWQB_PLO_Node_Result(const DWQB_OUTLINE_TRIANGULATION_NODE *node, const PLO_Result *result,
                              const PLO_Line_List *lines, double *eps, double *stress);
// Least and greatest strain and stresses over all nodes (or the nodes of one wall by its position
// or number); 1 when every node was evaluated, outputs 0 when none was.
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(const DWQB_OUTLINE_TRIANGULATION *tri,
                                                           const PLO_Result *result, const PLO_Line_List *lines,
                                                           double *epsMin, double *epsMax, double *lo, double *hi);
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_POS_PLO_Result_MinMax(const DWQB_OUTLINE_TRIANGULATION *tri, int row,
                                                               const PLO_Result *result,
                                                               const PLO_Line_List *lines, double *epsMin,
                                                               double *epsMax, double *lo, double *hi);
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(const DWQB_OUTLINE_TRIANGULATION *tri, int nummer,
                                                              const PLO_Result *result,
                                                              const PLO_Line_List *lines, double *epsMin,
                                                              double *epsMax, double *lo, double *hi);
// The limit state into the print list (each line starts with the prefix): neutral axis, twist,
// with a line list the limit strains and stresses of the section and of each wall, load factors,
// warping imbalance and utilisation. 1, or 0 without file or result.
int Print_DWQB_PLO_Result(FILE *fp, int unused, const char *prefix, const double *forces, const PLO_Result *result,
                          const PLO_Line_List *lines);
