// Check of steel and aluminium member sections: the member-check settings and grade accessors,
// the check flags of a member section, the elastic stress check (with the relaxations of DIN 18800
// elements 747, 749, 750), flexural buckling with its interaction with bending, the closed-form
// plastic N-V-M interaction of standard section types, the width-to-thickness limits of plate
// elements, and the permissible-stress check of steel plates.
//
// Units inside the member checks: kN and cm (moments kNcm, stresses kN/cm2); reports show kNm and
// N/mm2 (= MN/m2). Grade tables hold N/mm2 and mm. Report texts are 8-bit print-list texts with
// the markup byte 0xCE.
//
// Check kind: two 32-bit words passed by pointer (null = two zero words). Word 0, low 16 bits:
// 0 steel after DIN 18800, 1 steel after EN 1993-1-1, 2 aluminium after EN 1999-1-1 (other values
// count as 0); bit 16 limits the buckling checks, bit 17 drops the section checks, bit 18 the
// buckling checks. Word 1: low 16 bits not 0 = accidental combination; bit 16 = fire design
// permitted.
#pragma once

#include <cstdint>
#include <cstdio>

#include "orvoextr/stab/membersection.h"
#include "orvoextr/stab/plo.h"
#include "orvoextr/stab/tsv.h"

struct DWQB_Line_Values;
struct Nachweis;
struct NachweisData;

// ---- Records ------------------------------------------------------------------------------------

// The head record of a member section is the member sections' SectionDescription: family 5
// steel or aluminium member, 6 parametric member section (the design run writes 2); grade code;
// word2 the interaction shape code 1..5 (for plate nodes the stress flag word); profileNumber
// above 0 for a catalogue profile whose name the caller passes; word4 the option word of plate
// nodes; kind the section type 0..14, negative: general section, 99 imported.
enum {
    MEMBER_SECTION_GENERAL = -1,
    MEMBER_SECTION_FLAT_BAR = 11,
    MEMBER_SECTION_ROUND_BAR = 12,
    MEMBER_SECTION_IMPORTED = 99,
    MEMBER_METHOD_PREPARED = 0x1000000
};

// The data record of a member section. Option words A..D are kept as doubles holding the integer
// plus 0.1 and read by truncation (high 16 bits for the EN kinds 1 and 2, low 16 bits for kind 0):
// a float would lose the low bits of the DIN half once the EN half uses bit 12 or above.
struct MEMBER_SECTION_DATA {
    ShapeDimensions dims;   // plate dimensions d1..d8, cm
    double options[4];      // option words A (method), B (class check), C (stress checks), D
    float A_gen;            // general section: area, m2
    float W_o, W_u;         // general section: section moduli of the upper and lower edge, m3
    uint32_t method_word;   // plastic method prepared for the section
    float method_params[16];
    float p[6];             // section values of the parametric interaction (p[4] = f_y)
    float beta_in, L_in;    // buckling in the plane: length factor, system length (m)
    float beta_out, L_out;  // buckling out of the plane
    float k_y, k_E;         // fire design: reduction of the yield strength and of the moduli
    float T_fi;             // fire temperature
    float stress_flags[4];  // permissible-stress checks of a member: σ_D, σ_Z, τ, σ_V
    float limits_H[4];      // their limits for the load-case class H (N/mm2)
    float limits_HZ[4];     // and for HZ
};

// Geometry of a line-section analysis. Option bit 0: warping torsion negligible; bits 0 and 2
// together mark final options.
struct LINE_SECTION_GEOMETRY {
    uint32_t options;
    int32_t word2;
    double alpha, ys, zs, yM, zM;  // rad, cm
    double L;                      // reference length, cm
    double extra;
};
enum { LINE_RESULT_CALLED = 0x10, LINE_RESULT_WARPING = 0x10000, LINE_RESULT_VALID = 0x1000000 };
struct LINE_SECTION_RESULT {
    uint32_t flags;
    double f_pl;          // largest plastic load factor
    double U_pl;          // utilisation, -1 before the analysis
    double B;             // bimoment in the limit state, kNcm2
    double Vy, Vz, My, Mz;  // section forces in yz-direction (kN, kNcm)
    double service[16];   // the analysis' own values
};
struct TSV_LINE {
    int32_t nummer;
    int32_t type;  // 1 weld
    double angle;  // rad
    double Vy, Vz, T, U_tau;
    double ys, zs, ws, t, b;
    double N, My, Mz, U_sigma, U;
    int32_t sub;  // sub-index, negative when the line is not subdivided
};
struct TSV_Line_List {
    TSV_LINE *items;
    int32_t count, capacity;
};

// One axis of the flexural buckling check, as computed (cm, kN; computed 0 when the axis was not
// asked for or could not be rated): the design run prints these beside its own formula lines.
struct MEMBER_BUCKLING_AXIS {
    int32_t computed;
    int32_t curve;        // 0 a0 .. 4 d, -1 none (alpha 0.76)
    double beta, L, Lcr;  // length factor, system length and buckling length (cm)
    double A, I, i;       // cm2, cm4, cm
    double fy, E;         // N/mm2
    double lambda1, lambdaBar, alpha, Phi, chi;
    double Npld, Nbrd;    // kN
    double U;
};

// A compressed steel member that is also bent: the member's stability under compression and
// bending (EN 1993-1-1 6.3.3, eq. 6.61 and 6.62) with the interaction factors of Annex B (method
// 2). Axis 0 is the section's y axis (first principal axis), axis 1 its z axis; N in kN (negative
// in compression), moments in kNcm (their magnitudes count). Inputs first, then what
// Calc_Member_Interaction computes.
enum { MEMBER_INTERACTION_CLASS4 = 4 };
struct MEMBER_INTERACTION {
    int32_t computed;         // 1 rated; 0 not rated (see sectionClass)
    int32_t sectionClass;     // 2 for class 1 or 2, 3, 4 (not rated: no effective section)
    int32_t torsionFree;      // 1: not susceptible to torsional deformation (Table B.1), 0: Table B.2
    int32_t hollow;           // 1: k_zz of a hollow section (class 1 and 2)
    double N, My, Mz;         // kN, kNcm
    double alpha;             // rad: principal axes turned against y, z (then My, Mz are about them)
    double A, Wy, Wz;         // cm2 and the moduli taken, cm3 (plastic for class 1 and 2, else elastic)
    double fy;                // N/mm2
    double gammaM1;
    double chiY, chiZ, chiLT;
    double lambdaY, lambdaZ;  // relative slenderness of flexural buckling (0 for an axis not rated)
    double Cmy, Cmz, CmLT;    // equivalent uniform moment factors (Table B.3)
    double NRk, MyRk, MzRk;   // kN, kNcm
    double ny, nz;            // N_Ed / (chi N_Rk / gamma_M1) of each axis
    double kyy, kyz, kzy, kzz;
    double U61[3], U62[3];    // the three terms of each equation
    double U_61, U_62, U;     // their sums and the larger
};
// Fills the factors and utilisations of x from its inputs; 1 when rated, 0 when not (no compression,
// a divisor 0 or section class 4).
int Calc_Member_Interaction(MEMBER_INTERACTION *x);

// Result record of one member check.
struct MEMBER_CHECK_RESULT {
    int32_t flags0;       // check flags as first computed
    int32_t flags;        // check flags at the end
    int32_t result;       // result flag word
    int32_t class_index;  // 2 - level of the width-to-thickness check; -1 when it did not run
    int32_t kind0, kind1;
    LINE_SECTION_RESULT lines;  // result of the line-section method
    TSV_RESULT tsv;             // result of the partial internal forces method
    PLO_Result plo;             // result of the strain iteration
    double points[7][5];  // y, z (cm, from the centroid), σ, τ, σ_v (kN/cm2) of the extreme points
    double fyd, tauRd, sigvRd;           // design strengths of the elastic check, kN/cm2
    double U_sig, U_tau, U_v, U_el;      // elastic utilisations and their maximum
    double U_oo, U_o;     // width-to-thickness utilisations of internal and outstand parts
    double U;             // section utilisation
    double U_class;       // max(U_oo, U_o)
    double U_b;           // buckling utilisation
    double U_max;         // max(U_class, U, U_b and the interaction's U)
    MEMBER_BUCKLING_AXIS buckling[2];  // in the plane (axis 0) and out of it (axis 1)
    // Compression with bending of a steel member (EN kind 1) at a compressed point that carries a
    // moment with at least one buckling axis rated; U_max takes its U.
    MEMBER_INTERACTION interaction;
};

// ---- Settings, grade accessors and small services ----------------------------------------------

enum { SECTION_MODE_UNSET = 4096 };

// The member section grade code: grade & 0xffff with bit 16 set for kind 1 or a null kind
// pointer; plain for kind 2 (an aluminium grade).
int Get_Member_Grade_Code(const int *kind, int grade);
int Make_Grade_Code(int family, int grade);
double Get_Member_fy(const int *kind, int code, double t);
double Get_Member_E_G(const int *kind, int code, double *G);
const char *Get_Member_Grade_Name(const int *kind, int code);

// Section build mode: the setting when set; unset: 4 in plane checking, 7 for section type 12,
// 1 otherwise.
int Get_Section_Mode(int sectionType, int biaxial);
// Stores the mode and returns the old one; a changed mode resets the section library's profile
// section cache.
int Set_Section_Mode(int mode);
int Get_Section_Mode_Setting(void);
int Set_Symbol_Set(int value);
int Get_Symbol_Set(void);
double Set_Alu_Yield_C(double C);  // a value not above 0 stores 1.2; returns the old one
double Get_Alu_Yield_C(void);
int Set_Keep_Plastic_Results(int flag);
int Get_Keep_Plastic_Results(void);
void **Get_Kept_Plastic_Results(void);  // the pair of kept objects while the keep switch is on
// Restores the initial process-wide state (tests only).
void Reset_Member_Check_Settings(void);

// Check kind word 0 of a check definition (types 211..214 steel, 261..264 aluminium); null: 0.
int Get_Check_Material_Kind(const NachweisData *check);
// Both words: word 1 = 0x10000 for the fire check 214.
void Get_Check_Material_Kind_Ex(const NachweisData *check, int kind[2]);
// The same for the check definition of a check.
int Get_Nachweis_Material_Kind(const Nachweis *n);
void Get_Nachweis_Material_Kind_Ex(const Nachweis *n, int kind[2]);

void Set_Section_Method(SectionDescription *head, MEMBER_SECTION_DATA *data, uint32_t word);
uint32_t Get_Section_Method(const SectionDescription *head, const MEMBER_SECTION_DATA *data);
float *Get_Section_Method_Params(SectionDescription *head, MEMBER_SECTION_DATA *data);

// The five report symbols of a standard: ratio, shear force, primary and secondary torsion,
// bimoment (EN 1993/1999, or DIN 18800 unless the symbol set switch has bit 0).
struct MEMBER_SYMBOLS {
    const char *ratio, *shear, *tp, *ts, *bimoment;
};
const MEMBER_SYMBOLS *Get_Member_Symbols(int standard);

double *Scale_Internal_Forces(double *forces, double factor);
// Shear stress of one part of a thin-walled section (one item of its line-value list) under the
// eight forces (N, V_y, V_z, T_t, M_y, M_z, T_w, B; kN, kNcm): result (nine values, zeroed first)
// = line number, y, z, omega of the part, its shear flows s_1, s_2 (both shear forces and both
// torsion moments), its share s_3 of the primary torsion moment, the largest shear stress
// tau = tau_T + sqrt((s_1 k_1)^2 + (s_2 k_2)^2 + tau_T^2) with tau_T = w |s_3| / 2 (kN/cm2), and
// sqrt(3) tau / f_y,d (0 when f_y,d is 0). 1, or 0 when a pointer is null.
int Calc_TSG_Shear_Stress(const double *forces, const DWQB_Line_Values *point, double fyd,
                          double *result);
void Trace_Plastic_Overflow(void);

// ---- Check flags --------------------------------------------------------------------------------

enum {
    CHK_INTERACTION = 0x1,
    CHK_SIGMA = 0x4,
    CHK_TAU = 0x8,
    CHK_SIGMA_V = 0x10,
    CHK_EL747 = 0x20,
    CHK_EL749 = 0x40,
    CHK_EL750 = 0x80,
    CHK_FIRE = 0x400,
    CHK_CLASS = 0x1000,
    CHK_BUCKLING_IN = 0x10000,
    CHK_BUCKLING_OUT = 0x20000,
    CHK_D10 = 0x40000,
    CHK_TSV = 0x100000,
    CHK_NO_EL755 = 0x200000,
    CHK_PLO = 0x400000,
    CHK_LINES = 0x1000000,
    CHK_ELASTIC_ALL = 0x3fc,
    CHK_PLASTIC = CHK_INTERACTION | CHK_TSV | CHK_PLO | CHK_LINES
};

enum {
    MEMBER_NOT_BUILDABLE = 0x1f008000,
    MEMBER_GENERAL = 0x100,
    MEMBER_ROAD = 0x700,
    MEMBER_ELASTIC_DONE = 0x800,
    MEMBER_CLASS_DONE = 0x1000,
    MEMBER_ELASTIC_GOVERNS = 0x2000,
    MEMBER_PLASTIC_DONE = 0x4000,
    MEMBER_PLASTIC_FAILED = 0x11008000
};

// An option word as the data record keeps it: the EN half (kinds 1 and 2) high, the DIN half
// (kind 0) low, plus 0.1.
double Make_Member_Option(int en, int din);
// The option word i (0..3 = A..D) of the data record, the half of the kind.
int Get_Member_Option(const MEMBER_SECTION_DATA *data, int i, int standard);
// The standard of a kind pointer: 0, 1 or 2.
int Member_Standard(const int *kind);
// The profile family of a catalogue name (1 rolled I-section, 2 T, 3 U, 4 rectangular hollow,
// 5 L, 6 Z, 7 circular tube, 11 flat bar, 12 round bar, 0 other): the section library's answer,
// without one the type letter of the built-in profile table (or the name's first letter).
int Member_Profile_Family(const char *catalogueName);

// The partial checks of a member section (flags above).
int Get_Member_Check_Flags(const int *kind, const SectionDescription *head, const char *name,
                           const MEMBER_SECTION_DATA *data, int biaxial);

// ---- Elastic stress check -----------------------------------------------------------------------

// Inputs of the elastic check of a member section.
struct MEMBER_ELASTIC_INPUT {
    int standard;          // 0, 1, 2
    int biaxial;
    double sigma, tau, sigma_v;  // largest |σ|, |τ|, σ_v of the elastic analysis, MN/m2
    double fyd;            // f_y / γ_M, MN/m2
    double N, M_y, M_z, B;  // kN, kNm, kNm2
    double inv_A;          // 10000 / A (A in cm2), 0 when A <= 0
    double inv_Wy, inv_Wz;  // 1000000 / W (cm3) of the plastic moduli, 0 for no catalogue profile
    double f_omega;        // warping factor
    double W[4];           // signed elastic moduli W1o, W1u, W2o, W2u (cm3)
};
struct MEMBER_ELASTIC_OUTPUT {
    double U;              // section utilisation
    double fyd, tauRd, sigvRd;  // MN/m2
    double U_sig, U_tau, U_v, U_el;
};
// Runs the elastic checks of flags (0x4..0x80) and returns the flags left; U enters as the
// plastic utilisation (0 without) and leaves as the section's; level may become 1 by element 750.
int Check_Member_Elastic(int flags, const MEMBER_ELASTIC_INPUT *in, double U, int *level,
                         MEMBER_ELASTIC_OUTPUT *out, FILE *report);

// The factors 1/A, 1/W_y, 1/W_z and f_ω of the elastic check from the 49 section values;
// clears element 750 (returned flags) where the Part switches it off.
int Member_Section_Factors(int flags, int standard, int catalogueFamily, int biaxial,
                           const double *values, MEMBER_ELASTIC_INPUT *in);

// ---- Flexural buckling --------------------------------------------------------------------------

// Curve index 0 a0, 1 a, 2 b, 3 c, 4 d, -1 none.
int Get_Buckling_Curve(int turned, int grade, int type, double hb, double tf, int profileCount);
double Buckling_Imperfection(int curve);
const char *Buckling_Curve_Name(int curve);
// χ of EN 1993-1-1 6.3.1.2 for slenderness lambda and imperfection alpha (Φ written when given).
double Buckling_Reduction(double lambda, double alpha, double *Phi);

// Section values (indices of the 49 values of the section model) that the checks read.
enum {
    SV_A = 0, SV_YS = 1, SV_ZS = 2, SV_IT = 8, SV_IM = 9, SV_IN = 10, SV_IMN = 11, SV_ALPHA = 13,
    SV_I1 = 14, SV_I2 = 15, SV_W1O = 16, SV_W1U = 17, SV_W2O = 18, SV_W2U = 19, SV_YM = 22,
    SV_ZM = 23, SV_IOMEGA = 29, SV_WPLY = 34, SV_WPLZ = 35, SV_OMEGA_MIN = 36, SV_OMEGA_MAX = 37,
    SV_YMIN = 44, SV_YMAX = 45, SV_ZMIN = 46, SV_ZMAX = 47, SV_TMAX = 48, SV_COUNT = 49
};

// Buckling check of a compressed member (flags 0x10000 / 0x20000) with the section values
// (49 values); returns the axis flags computed, U_b through the pointer. family: the catalogue
// profile family (used for a catalogue profile only).
int Check_Member_Buckling(const int *kind, double N, const SectionDescription *head,
                          const char *name, const MEMBER_SECTION_DATA *data, double gammaM,
                          int flags, int biaxial, const double *values, int family, double *U_b,
                          FILE *report, MEMBER_BUCKLING_AXIS *axes = nullptr);

// ---- Plastic interaction ------------------------------------------------------------------------

// Closed-form plastic N-V-M interaction of section types 1..5 (S1..S6 as the type describes).
// 0 computed, -1 type outside 1..5 or a divisor 0 (U = 0), 1..4 error codes.
int Calc_Plastic_Interaction(const void *unused, double N, double M, double V, const double *S,
                             int type, double *M_gr, int *flag, double *U, double *pair);

// ---- Width-to-thickness limits ------------------------------------------------------------------

struct PLATE_CLASS_ELEMENT {
    int32_t standard;  // 0 DIN 18800, 1 EN 1993, 2 EN 1999
    int32_t flags;     // 1 raised ε3 (EN 1993), 2 α = 1, 4 given ε factor, 0x1000 class B, 0x2000 welded
    int32_t kind;      // -2 none, -1 tube, 0 outstand free edge first, 1 outstand supported first, 2 internal
    double fy, E, fyd;
    double sigma_a, sigma_b;  // tension positive
    double unused;
    double eps_factor;
};
struct PLATE_CLASS_LIMITS {
    double eps, eps3, alpha, psi, k_sigma, limit[3];
};
int Calc_Plate_Class_Limits(const PLATE_CLASS_ELEMENT *element, PLATE_CLASS_LIMITS *limits);

// One plate element of a section: its kind, edge stresses (N/mm2) and width-to-thickness ratio.
struct SECTION_CLASS_ROW {
    int kind;
    double sigma_a, sigma_b;
    double ct;
};
struct SECTION_CLASS_SETTINGS {
    int32_t standard, flags;
    double fy, E, fyd, eps_factor;
    int n_rows;                     // element table of the settings
    const SECTION_CLASS_ROW *rows;  // null: the section's own table (none without a section model)
};
// ratio: 15 doubles ([0..2] outstand, [3..5] internal, [6..8] overall, [11], [12..14] ε).
int Calc_Section_Class_Ratios(const SECTION_CLASS_SETTINGS *settings, double *ratio);
// The class of an angle in compression by its legs (EN 1993-1-1 Table 5.2, sheet 3): class 3
// when h/t <= 15 eps and (b + h)/(2 t) <= 11.5 eps, eps = sqrt(235/f_y) and h the longer leg,
// else class 4 (returned as MEMBER_INTERACTION_CLASS4). Any length unit; f_y in N/mm2. 0 for a
// leg, thickness or f_y not above 0.
int Angle_Section_Class(double h, double b, double t, double fy);

// Compression with bending of a steel member at a compressed point (N < 0, kN; M_y, M_z in kNcm)
// after its flexural buckling (axes as Check_Member_Buckling gave them, at least one rated): the
// section class from the plate elements (rows; none: class 3), for an angle (angleLegs: h, b and
// t, any unit; null for other sections) at most its class by Angle_Section_Class, the moduli of the class from the
// 49 section values, the type's table of Annex B (type: profile family or section type; 4 and 7
// hollow, 12 round bar: Table B.1), chi_LT = 1 and C_m = 1. A section whose principal axes are
// turned (an angle) takes its moments about them (the magnitudes of both parts added) with the
// elastic moduli of those axes. x is zeroed first; 1 when rated, the line into the report.
int Check_Member_Interaction(double N, double My, double Mz, const double *values, int type,
                             const MEMBER_BUCKLING_AXIS *axes, double gammaM1,
                             const SECTION_CLASS_ROW *rows, int nRows, const double *angleLegs,
                             MEMBER_INTERACTION *x, FILE *report);

// ---- Steel member check -------------------------------------------------------------------------

// Elastic stresses of the section built last (kN/cm2): σ_max, σ_min, largest |σ|, τ_min, τ_max,
// largest |τ|, largest σ_v, and at these seven points y, z (cm, from the centroid), σ, τ, σ_v.
struct MEMBER_ELASTIC_STRESSES {
    double sigma_max, sigma_min, sigma_abs, tau_min, tau_max, tau_abs, sigma_v;
    int n_values;  // number of stress points; the points are filled only when positive
    double points[7][5];
};

// The member-section library that builds the section model of a member section for the check:
// build (1 = built) with the build mode, the 49 section values of the section built last, its
// elastic stresses for the eight forces (kN, kNcm, kNcm2), and its plate elements for the
// width-to-thickness check (count, rows through the pointer). Installed by the library; while
// none is installed no section other than a general one can be built.
struct MEMBER_SECTION_SERVICE {
    int (*build)(const SectionDescription *head, const char *name, const MEMBER_SECTION_DATA *data,
                 int mode);
    const double *(*values)(void);
    int (*stresses)(const double *forces, MEMBER_ELASTIC_STRESSES *out);
    int (*classRows)(const SECTION_CLASS_ROW **rows);
    // The profile family of a catalogue name (see Member_Profile_Family).
    int (*profileFamily)(const char *catalogueName);
    // The external-section flag of the section built last (outline mode of an imported section).
    int (*externalSection)(void);
    // The line-section analysis of the section: a handle for a yield strength (kN/cm2; 0 when
    // there is none) and its utilisation callback (handle, geometry, forces, yield strengths,
    // result, extra: the address of a line-list pointer that receives the service's list).
    void *(*lineHandle)(const double *fy);
    int (*lineUtilisation)(void *handle, const LINE_SECTION_GEOMETRY *geometry, const double *forces,
                           const double *fy, LINE_SECTION_RESULT *result, void *extra);
    // The section values of a parametric member section (kind and dimensions; n values: A, W_T,
    // the four section moduli, the shear areas A_z, A_y, ...), cm units.
    int (*parametricValues)(int kind, const float *dims, double *out, int n);
    // Drops the cached last profile section (the section build mode changed).
    void (*resetProfileCache)(void);
};
// Installs the service (null: none); returns the one installed before.
const MEMBER_SECTION_SERVICE *Set_Member_Section_Service(const MEMBER_SECTION_SERVICE *service);
const MEMBER_SECTION_SERVICE *Get_Member_Section_Service(void);

// Checks one member section for one combination of the eight forces (N, V_y, V_z, T_t, M_y, M_z,
// T_w in kN, kNm; B in kNm2). out receives σ_1, σ_2, τ, σ_v, σ_gov (MN/m2), M_gr (kNm), U_oo, U_o,
// U (nine doubles, zeroed first). Returns the result flag word.
int Check_Steel_Member(const int *kind, const double *forces, const SectionDescription *head,
                       const char *name, const MEMBER_SECTION_DATA *data, double gammaM,
                       double *out, int options, int biaxial, MEMBER_CHECK_RESULT *result);

// The common body: γ_M for the section checks and for buckling, U_b through the pointer, the
// report into the given stream (none: no report).
int Check_Steel_Member_Core(const int *kind, const double *forces, const SectionDescription *head,
                            const char *name, const MEMBER_SECTION_DATA *data, double gammaM,
                            double gammaMb, double *out, int options, int biaxial,
                            MEMBER_CHECK_RESULT *result, double *U_b, FILE *report);

// The general-section check (negative section type): edge stresses from A_gen, W_o, W_u and,
// with flag 0x4, the stress check. Returns the result flags (0x100 or 0x2900).
int Check_General_Section(const int *kind, int flags, double N, double M_y,
                          const SectionDescription *head, const MEMBER_SECTION_DATA *data,
                          double gammaM, double *out, FILE *report);

// ---- Steel plates -------------------------------------------------------------------------------

enum { PLATE_STRESS_COUNT = 26 };
struct PLATE_POINT {
    double d;       // thickness, cm
    int32_t grade;  // steel grade code
    double gamma;   // partial factor
    int32_t flags;  // permissible-stress flag word
};
// The plate record of a node: thickness and the limits σ_D, σ_Z, τ, σ_V for H and HZ (N/mm2).
struct PLATE_RECORD {
    double d;
    float limits[8];  // σ_D H, σ_D HZ, σ_Z H, σ_Z HZ, τ H, τ HZ, σ_V H, σ_V HZ
};

// Stresses of a steel plate from the eight plate forces (n_x, n_y, n_xy, q_x, q_y in kN/m,
// m_x, m_y, m_xy in kNm/m) and its thickness d (cm); 26 values.
void Calc_Plate_Stresses(const double *forces, double *result, double d);
int Calc_Plate_Point_Stresses(const PLATE_POINT *point, const double *forces, double *result);
// Utilisations U_D, U_Z, U_τ, U_V, U, max(U_D, U_Z), position (seven doubles).
int Calc_Plate_Stress_Utilisation(const int *flags, const double *limits, const double *stresses,
                                  double *U);
int Check_Plate_Point_Stresses(const PLATE_POINT *point, const double *forces, double *stresses,
                               double *U);
void Get_Plate_Stress_Limits(const SectionDescription *head, const PLATE_RECORD *plate,
                             double factor, int hz, int *flags, double *limits);
int Is_HZ_Check_Type(int type);
void Print_Stress_Check_Limits(FILE *fp, const int *flags, const double *limits, int hz,
                               double factor);
// The material and limit lines of a plate node (records through Get_Nachweis_Node_Data: head,
// plate record) into the point's report; the _To forms into the given stream.
void Print_Plate_Stress_Material(int node);
void Print_Plate_Stress_Limits(int node, const NachweisData *check);
void Print_Plate_Stress_Material_To(FILE *fp, int node);
void Print_Plate_Stress_Limits_To(FILE *fp, int node, const NachweisData *check);

// ---- Line-section method ------------------------------------------------------------------------

int Calc_Line_Section(const double *forces, const double *fy, const LINE_SECTION_GEOMETRY *geometry,
                      LINE_SECTION_RESULT *result, void *extra);
int Calc_Line_Section_Utilisation(const double *forces, const double *fy,
                                  const LINE_SECTION_GEOMETRY *geometry, LINE_SECTION_RESULT *result,
                                  void *extra);
int Calc_Line_Section_Utilisation_Ex(const double *forces, const double *fy,
                                     const SectionDescription *head, const MEMBER_SECTION_DATA *data,
                                     LINE_SECTION_RESULT *result, void *extra);
int Is_Line_Section_Applicable(const SectionDescription *head, int flag, const char *name);
int Set_Line_Section_Method(const int *index, SectionDescription *head, MEMBER_SECTION_DATA *data,
                            const char *name);
TSV_Line_List *Alloc_TSV_Line_List(TSV_Line_List *list, int capacity);
void Free_TSV_Line_List(TSV_Line_List *list);
TSV_LINE *Find_TSV_Line(TSV_Line_List *list, int nummer, int *position);
int Print_Section_Lines(FILE *fp, int ignored, const char *prefix);
int Print_Line_Section_Result(FILE *fp, int ignored, const char *prefix, const double *forces,
                              const LINE_SECTION_RESULT *result, const TSV_Line_List *list);
// The section values of the section built last through the installed section library (null
// without one).
const double *Member_Section_Values(void);

// Permissible stresses of a member: flags = the four stress flags of the data record, limits =
// its H or HZ group divided by the factor (not above 0: 1); a flag with a limit not above 0 is
// cleared.
void Get_Node_Stress_Limits(const MEMBER_SECTION_DATA *data, double factor, int hz, int *flags,
                            double *limits);
void Print_Node_Stress_Limits(int node, const NachweisData *check);
void Print_Node_Stress_Limits_To(FILE *fp, int node, const NachweisData *check);
// Permissible-stress check of a member section (head family 5 or 6): forces N, V_y, V_z, T (kN,
// kNm); out receives σ_max, σ_min, τ, σ_D, σ_Z, σ_v, U (MN/m2). Returns the flag word.
int Check_Member_Stresses(double N, double Vy, double Vz, double T, double My, double Mz,
                          const SectionDescription *head, const char *name,
                          const MEMBER_SECTION_DATA *data, double factor, int hz, double *out,
                          void *unused, int biaxial);
// The same with the report into the given stream.
int Check_Member_Stresses_Report(double N, double Vy, double Vz, double T, double My, double Mz,
                                 const SectionDescription *head, const char *name,
                                 const MEMBER_SECTION_DATA *data, double factor, int hz, double *out,
                                 int biaxial, FILE *report);

// ---- Report texts of a member check point -------------------------------------------------------

// The descriptive blocks of a member check point, into the report of the current check point (the
// _To forms into the given stream). The node's records come from the node-data callback: section
// head record, section data record, profile name. Lines start with " " and the check indent.
void Print_Member_Section(const int *kind, int node, const SectionDescription *head,
                          const MEMBER_SECTION_DATA *data, const char *name, int biaxial);
void Print_Member_Section_To(FILE *fp, const int *kind, int node, const SectionDescription *head,
                             const MEMBER_SECTION_DATA *data, const char *name, int biaxial);
void Print_Member_Material_Interaction(const int *kind, int node, int biaxial);
void Print_Member_Material_Interaction_To(FILE *fp, const int *kind, int node, int biaxial);
// Without a check definition record nothing is printed.
void Print_Member_Check_Methods(int node, const NachweisData *check, void *, void *, void *, int biaxial);
void Print_Member_Check_Methods_To(FILE *fp, int node, const NachweisData *check, int biaxial);
// Plate material of a node (its section head record and plate record).
void Print_Member_Material(const int *kind, int node);
void Print_Member_Material_To(FILE *fp, const int *kind, int node);
void Print_Elastic_Check_Line(int node, const NachweisData *check);
void Print_Elastic_Check_Line_To(FILE *fp, int node, const NachweisData *check);
// The section of a parametric member section (node kind 6): its records are those of a timber
// member point (StabNodeHead, StabCheckData of stabholz.h), and its description is the plain
// section description of the timber member checks (section line and "Kennwerte", without notch
// and fire). Nothing for a node without records.
void Print_Parametric_Member_Section(int node, int biaxial);
void Print_Parametric_Member_Section_To(FILE *fp, int node, int biaxial);
// Node kind 5 (steel or aluminium member): the section; kind 6 (parametric member section):
// Print_Parametric_Member_Section; other kinds print nothing.
void Print_Node_Section(int node, int biaxial);
void Print_Node_Section_To(FILE *fp, int node, int biaxial);
// The four extreme edge stresses σ = N·0.001/A ± M·0.001/|W| (general section: A_gen, W_o, W_u of
// the data record; else A and the four elastic moduli of the section model, terms with a modulus 0
// left out); 1 when computed, 0 (stresses 0) for a head family other than 2, 5, 8 or a section
// that cannot be built.
int Calc_Section_Edge_Stresses(int unused, double N, double My, double Mz, const SectionDescription *head,
                               const char *name, const MEMBER_SECTION_DATA *data, double *s1, double *s2,
                               double *s3, double *s4, int biaxial, void *context, void *window);
