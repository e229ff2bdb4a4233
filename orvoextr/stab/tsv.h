// Partial internal forces method of thin-walled steel sections: the plate model of a member
// section (at most three rectangular plates, a circular tube or a flat bar) stored in the member
// section's method word and method parameter block, the plastic analysis of that model for one set
// of eight internal forces, the utilisation as the inverse of the plastic limit load factor, and
// the result print.
//
// Units: kN, cm (moments kNcm, bimoment kNcm2, stresses kN/cm2); the print shows kNm.
// Internal forces, always in this order: N, Vy, Vz, Mxp, My, Mz, Mxs, Mω.
//
// Method word: bits 0-3 the model kind (1 tube, 2 one flange and web, 3 two flanges and web,
// 14 tube or solid round bar, 15 flat bar), bits 4-23 the section index, bit 24 set once stored.
// Method parameter block (16 floats, cm, z downwards, origin at mid-height): 0/1 reference point
// (the web centre), 2/3 upper flange centre, 4/5 web centre, 6/7 lower flange centre, 8/9 upper
// flange width and thickness, 10/11 web length and thickness (tube: outer diameter and wall;
// flat bar: height and width), 12/13 lower flange width and thickness, 14/15 plastic shape factors
// about the first and second principal axes.
#pragma once

#include <cstdint>
#include <cstdio>

struct SectionDescription;
struct MEMBER_SECTION_DATA;

enum {
    TSV_KIND_TUBE = 1,
    TSV_KIND_TWO_PLATES = 2,
    TSV_KIND_THREE_PLATES = 3,
    TSV_KIND_ROUND = 14,
    TSV_KIND_FLAT = 15
};

// Result flags.
enum {
    TSV_SHEAR_OK = 0x01,
    TSV_N_RANGE = 0x02,
    TSV_M_RANGE = 0x04,
    TSV_U_FOUND = 0x08,
    TSV_APPLIED = 0x10,
    TSV_COMPLETE = 0x0f,
    TSV_FLAT_BAR = 0x80000,
    TSV_UPPER = 0x100000,
    TSV_LOWER = 0x200000,
    TSV_WEB = 0x400000,
    TSV_TUBE = 0x800000,
    TSV_U_VALID = 0x1000000
};

struct TSV_GEOMETRY {
    int32_t index;   // section index from the method word
    int32_t kind;    // model kind
    double alpha;    // principal axes against the model axes, rad
    double ys, zs;   // centroid of the real section
    double yM, zM;   // shear centre of the real section
    double yR, zR;   // reference point
    double y_o, z_o, b_o, t_o;  // upper flange: centre, width, thickness
    double y_u, z_u, b_u, t_u;  // lower flange
    double y_s, z_s, h_s, t_s;  // web: centre, length, thickness
};

// A flags word, then 38 doubles.
struct TSV_RESULT {
    uint32_t flags;
    double V_o, V_u, V_s;
    double Mxp_o, Mxp_u, Mxp_s;
    double M_o, M_u;
    double N;
    double M_c;    // main bending moment referred to the plate model
    double M_ys;   // main bending moment about the centroid
    double N_o_min, N_o_max, N_u_min, N_u_max;
    double N_s_min, N_s_max;  // -N_pl,s, N_pl,s
    double N_min, N_max;
    double M_min, M_max;      // about the reference point
    double M_min_s, M_max_s;  // about the centroid (shifted by -z̄N)
    double fy, tau_R;
    double rho_o, rho_u, rho_s;
    double U_tau, U_tau_o, U_tau_u, U_tau_s;
    double U_MS, U_MS_o, U_MS_u;
    double U_N, U_My, U;
};

// ---- Plate model of a member section ------------------------------------------------------------

// Builds the model with options 0; 3 when built, 2 when the method does not apply or an input is
// missing.
int Calc_TSV_Section(int index, const SectionDescription *head, MEMBER_SECTION_DATA *data,
                     const char *name);
// Option bit 0: also the turned or hollow readings (and refuse some plain ones); bit 1: calibrate
// rolled I profiles to their catalogue section values. name: the profile designation ('-' first
// when turned, the profile name from the fifth character).
int Build_TSV_Section(int index, const SectionDescription *head, MEMBER_SECTION_DATA *data,
                      const char *name, int options);
int Is_TSV_Section(const SectionDescription *head, int flag, const char *name, int options);
int Is_TSV_Section_Kind(const SectionDescription *head, int flag, const char *name);

// ---- Analysis -----------------------------------------------------------------------------------

// fy: yield strength record (two doubles, the second is used). Without a result: 0 and *iterate 1.
// Otherwise 1; *iterate is 0 after a flat-bar model, else 1.
int Calc_TSV_Plate_Model(const double *forces, const double *fy, const TSV_GEOMETRY *geometry,
                         TSV_RESULT *result, int *iterate);
// The result's U when the analysis completed, else the largest partial utilisation (at least 0).
double TSV_Effective_Utilisation(const TSV_RESULT *result);

// ---- Utilisation by load-factor search ----------------------------------------------------------

// Builds the geometry from the method word and block and the current section values (the caller
// built the member section just before) and runs the load-factor search.
int Calc_TSV_Utilisation(const double *forces, const double *fy, const SectionDescription *head,
                         const MEMBER_SECTION_DATA *data, const char *name, TSV_RESULT *result);
int Iterate_TSV_Load_Factor(const double *forces, const double *fy, const TSV_GEOMETRY *geometry,
                            TSV_RESULT *result);
void TSV_Trace_Overflow(void);

// ---- Print --------------------------------------------------------------------------------------

// 0 without file or result, else 1. prefix: the text at the start of every line (null: empty).
int Print_TSV_Result(FILE *fp, int unused, const char *prefix, const TSV_RESULT *result);
