// The point check of the beams (detail kind 2, "Stab"): every result point of a timber beam is
// checked to EN 1995-1-1 for axial force with biaxial bending, shear in both directions and
// torsion (check type 221), and in fire the same on the residual section (224). The point
// routines of the kind's check items write the point's load-case row, test whether the check
// applies to the point and whether the extremized component belongs to the calculation mode, and
// call checkMemberPoint, which writes the point's detail lines into the detail section the check
// library opened, raises the component's maximum utilisation, shows the progress and hands back
// one MemberCheckRow.
//
// A compressed timber point is also checked for flexural buckling with k_c (EN 1995-1-1 6.3.2)
// about the axes its check settings ask for; its U_c is the largest of the compression ratio, the
// section's interaction and the buckling interactions.
//
// Steel and aluminium beams (211) hand their profile, grade and internal forces to the member
// check of the member sections (elastic sigma, tau and sigma_v check; flexural buckling of
// EN 1993-1-1 6.3.1 in and out of the wall plane as the beam's settings ask, with the member's
// length; a compressed point that also carries a moment by the interaction of EN 1993-1-1 6.3.3
// with the factors of Annex B, lateral-torsional buckling not rated: chi_LT = 1, named). A
// buckling check a compressed point cannot make is named (memberPartsNotMade).
// A point whose section the member sections cannot build is not checked: checkMemberPoint
// answers 0 and stores nothing (a point that was not checked must not look like one that passed
// with U = 0), and the run names each such beam "nicht nachgewiesen" (uncheckedMemberNotes).
//
// Forces kN, moments kNm (N negative in compression), lengths mm, stresses N/mm2. A utilisation
// that would be infinite or not a number (a zero section value or strength) is 99.9; a stress
// that would be infinite is 0.
#pragma once

#include "tqvsbnw/resultindex.h"

#include <cstdio>
#include <string>
#include <vector>

struct STEEL_PROFILE;

struct BeamNachweisInput;
struct DetailPunkt;
struct ExtrInfo_Entry;
struct MemberSection;
struct NachweisData;
struct NachweisGruppe;

// The detail point of a beam whose run index is the point: beams in list order, each beam's
// points in order; null when none is.
const DetailPunkt *beamDetailPoint(int point);

// Check types of the member checks.
enum MemberCheckType {
    MEMBER_CHECK_STEEL = 211,       // steel or aluminium, load-bearing capacity
    MEMBER_CHECK_ULS = 221,         // timber, load-bearing capacity
    MEMBER_CHECK_DEFLECTION = 222,  // only the internal-force line; no result
    MEMBER_CHECK_FIRE = 224         // timber in fire on the residual section
};

// Result flags of checkMemberPoint.
enum MemberResultFlags {
    MEMBER_RESULT_STEEL = 0x100,
    MEMBER_RESULT_TIMBER = 0x300000
};

// The utilisation that stands for "cannot be checked" (zero section value or strength).
const double MEMBER_U_UNDEFINED = 99.9;

// Design internal forces of a point (components 6..11 of its result row) and the load-duration
// class (0 permanent .. 5 short-term and instantaneous merged, 6 and 7 accidental).
struct MemberForces {
    double N = 0.0, Vy = 0.0, Vz = 0.0, Mt = 0.0, My = 0.0, Mz = 0.0;
    int loadDurationClass = 0;
};

// Design values and utilisations of a timber point (N/mm2 where not noted).
struct MemberDesignResult {
    double gammaM = 0.0;
    double kmod = 0.0;
    double ft0d = 0.0, ft90d = 0.0, fc90d = 0.0, fc0d = 0.0;
    double fmyd = 0.0, fmzd = 0.0;
    double fvdy = 0.0, fvdz = 0.0;
    double sigmaMy = 0.0, sigmaMz = 0.0;
    double sigmaC0 = 0.0;  // N < 0: N / A (negative); else 0
    double sigmaT0 = 0.0;  // N >= 0: N / A; else 0
    double tauY = 0.0, tauZ = 0.0, tauTor = 0.0, tauMax = 0.0;
    double sigmaMin = 0.0, sigmaMax = 0.0;  // extreme edge stresses
    double Uc = 0.0, Ut = 0.0, Usigma = 0.0;
    double ry = 0.0, rz = 0.0, rtor = 0.0, Utau = 0.0;
    double U = 0.0;
    double kmodFi = 0.0, kfi = 0.0;  // fire only
    // Compression (N < 0): rc = |sigma_c,0,d| / f_c,0,d and the cross-section interaction
    // rc^2 + bending (EN 1995-1-1 6.2.4; rc alone without bending). U_c is the largest of rc, it
    // and the buckling interactions of the axes rated.
    double rc = 0.0, Ucross = 0.0;
    double km = 0.0;  // k_m of the interactions
    // Flexural buckling (EN 1995-1-1 6.3.2) about the n axis (0: the depth h in the wall plane,
    // with M_z) and the m axis (1: the width b, with M_y) at a compressed point: buckling length
    // l_ef (mm; the settings' given length or the member's length), i = 0.289 side (mm), lambda,
    // beta_c, E_0,05, f_c,0,k (N/mm2), lambda_rel, k, k_c and the axis' interaction
    // U = rc / k_c + sigma_m/f_m of the axis + k_m sigma_m/f_m of the other. An axis not rated
    // has its reason (8-bit text).
    struct Buckling {
        bool computed = false;
        const char *notMade = nullptr;
        double lef = 0.0, side = 0.0, i = 0.0, lambda = 0.0, betaC = 0.0, e005 = 0.0, fc0k = 0.0;
        double lambdaRel = 0.0, k = 0.0, kc = 0.0, U = 0.0;
    } buckling[2];
};

// The row of nine values a point check returns (timber and fire columns).
enum MemberCheckColumn {
    MEMBER_U = 0,
    MEMBER_KMOD = 1,  // 1.0 in fire
    MEMBER_SIGMA_MIN = 2,
    MEMBER_SIGMA_MAX = 3,
    MEMBER_TAU_MAX = 4,
    MEMBER_TAU_TOR = 5,
    MEMBER_U_SIGMA = 6,
    MEMBER_U_SIGMA2 = 7,
    MEMBER_U_TAU = 8
};
// The same row of a steel or aluminium point. The result views, captions and print lists of the
// beams read the summary of this row as min/max sigma, tau, U, max |sigma|, sigma_v, U_c/t
// (columns 24..29 and 31): the governing U (the larger of U_sigma_v and the buckling U_b) stands
// at 3 as at 8 and sigma_v,d at 5, so that the column shown as "U" is the utilisation the point's
// lines end with, its buckling included, never the section's alone.
enum SteelCheckColumn {
    STEEL_SIGMA_MIN = 0,
    STEEL_SIGMA_MAX = 1,
    STEEL_TAU = 2,
    STEEL_U_SHOWN = 3,
    STEEL_SIGMA_X = 4,
    STEEL_SIGMA_V = 5,
    STEEL_U_CT = 6,
    STEEL_U_CT2 = 7,
    STEEL_U = 8
};
struct MemberCheckRow {
    double value[9] = {};
};

// ---- Point routines (the kind-2 check items of 211, 221, 222 and 224) ----------------------

int memberExtremizationPoint(NachweisData *check, int point, int component, int side, double *row,
                             double *out, void *extremization, ExtrInfo_Entry *sources);
int memberLoadCollectivePoint(NachweisData *check, int point, double *row, double *out,
                              void *collective, ExtrInfo_Entry *sources);

// Whether an extremized component is checked in a calculation mode (0 Scheibe: 6, 7, 11;
// 1 Platte: every component up to 10; 2 Faltwerk: 6..11). The joint point routines use the same
// filter.
bool memberComponentChecked(int calculationMode, int component);

// ---- The check ---------------------------------------------------------------------------------

// Checks kind-2 point (0-based) for the check type with the point's 12 result components and
// the load-duration class. Returns 0x300000 after a timber or fire check, 0x100 with the member
// check's result flags after a steel or aluminium check, 0 when nothing was checked (point on no
// beam, another type, 222, the beam's fire check off, a metal section that cannot be built); the
// row is then untouched.
int checkMemberPoint(int checkType, int point, const double *values, MemberCheckRow *row,
                     int loadDurationClass);

// The beams a run with these checks leaves unchecked, one 8-bit German line each, in the order
// of the beam list: when a check of type 211 is in the group, every steel or aluminium beam whose
// profile the catalogue lacks or whose section the member sections cannot build, with that
// reason. Empty without such a check or beam.
std::vector<std::string> uncheckedMemberNotes(const NachweisGruppe *checks);

// A part of a member check that the run could not make at a compressed point of a beam (the
// flexural buckling of an axis), named once per check, beam and part with its reason (8-bit
// texts), in the order met. The run names each in "Nicht nachgewiesen" and its summary, the print
// list in the beam's block.
struct MemberPartNotMade {
    std::string check;  // the check's name
    int checkType = 0;
    std::string beam;   // the beam's name
    std::string part;   // "Knicken in der Ebene", "Knicken um die n-Achse", ...
    std::string reason;
};
// Empties the list; the run calls it when it prepares its check sections.
void resetMemberPartsNotMade();
const std::vector<MemberPartNotMade> &memberPartsNotMade();
// Puts parts in force as those of the last run (results read back from a file).
void setMemberPartsNotMade(const std::vector<MemberPartNotMade> &parts);

// Design values of the timber check (EN 1995-1-1 6.1.6, 6.2.3, 6.2.4, 6.1.7, 6.1.8). The result
// is zeroed first; a metal material leaves it zeroed. 0. Shear and torsion: U_tau = max(r_y,
// r_z, r_tor, I) with the German annex's interaction I = r_tor + r_y^2 + r_z^2 (r = tau / f_v,d,
// r_tor = tau_tor,d / (k_shape f_v,d)); above 1 I becomes the overload factor of
// interactionUtilisation (interaction.h).
int timberMemberDesignValues(const BeamNachweisInput *input, const MemberForces *forces,
                             MemberDesignResult *result);
// The same in fire (input: the residual section) with k_mod,fi = 1.0, k_fi of the material and
// the fire partial factor (EN 1995-1-2 2.3: f_d,fi = k_mod,fi k_fi f_k / gamma_M,fi). 0.
int timberMemberFireDesignValues(const BeamNachweisInput *input, const MemberForces *forces,
                                 MemberDesignResult *result);

// The partial factors of a steel or aluminium member and its design yield strength: gamma_M of
// steel is the steel annex's gamma_M0 (its accidental value for load-duration classes 6 and 7),
// 1.25 without a steel annex; gamma_M of aluminium the aluminium annex's value (accidental: the
// timber annex's value for metal plates), 1.1 without an aluminium annex. gammaM is the one of
// the member's material, with which it is checked and which its detail line prints; f_y,d =
// f_y / gamma_M (steel) or f_o / gamma_M (aluminium). fyk is the grade's f_y (f_o) of the input;
// once the member check ran, steelMemberCheck puts in the values it took: the grade's f_y for the
// largest wall thickness of the section (mm, thickness), lowered above the grade's limit.
struct MetalMemberFactors {
    double gammaSteel = 0.0;
    double gammaAluminium = 0.0;
    double gammaM = 0.0;
    double fyk = 0.0;
    double fyd = 0.0;
    double tauYd = 0.0;  // f_y,d / sqrt(3)
    double thickness = 0.0;
    double gammaM1 = 0.0;  // steel, flexural buckling: the annex's gamma_M1 (accidental value), else gammaSteel
};
MetalMemberFactors metalMemberFactors(const BeamNachweisInput *input, int loadDurationClass);

// One axis of the flexural buckling of a steel member as the member check computed it (its
// units: cm, kN, N/mm2). computed is 0 when the axis was not rated.
struct SteelBucklingAxis {
    bool computed = false;
    int curve = -1;  // 0 a0 .. 4 d; -1 none (alpha 0.76)
    double beta = 0.0, L = 0.0, Lcr = 0.0, A = 0.0, I = 0.0, i = 0.0, fy = 0.0, E = 0.0;
    double lambda1 = 0.0, lambdaBar = 0.0, alpha = 0.0, Phi = 0.0, chi = 0.0;
    double Npld = 0.0, Nbrd = 0.0, U = 0.0;
};

// The flexural buckling a steel or aluminium member is asked for by its check settings
// ("Nachweiseinstellungen Stab": "Knicksicherheit in der Ebene" and "aus der Ebene heraus",
// buckling length = member length), in the member check's axes: about the profile's y axis (0,
// its strong axis) and about its z axis (1). Upright (web in the wall plane) buckling in the
// plane is about y, turned by 90 degrees about z. An axis not asked for has its reason (8-bit
// text): switched off, the load-bearing group switched off, aluminium, no EN annex.
// Compression with bending of a steel member (EN 1993-1-1 6.3.3, eq. 6.61 and 6.62, interaction
// factors of Annex B, method 2) as the member check computed it at a compressed point that
// carries a moment: the section class (2 for classes 1 and 2, 3; 4 not rated), Table B.1
// (torsionFree: hollow sections) or B.2, the resistances N_Rk (kN), M_y,Rk, M_z,Rk (kNm) with the
// moduli taken (mm3), chi_LT and the C_m factors, the moments about the profile's axes (kNm,
// magnitudes), n_y, n_z, the four factors and the terms of both equations with their sums.
struct SteelInteraction {
    bool computed = false;
    int sectionClass = 0;
    bool torsionFree = false;
    double NRk = 0.0, MyRk = 0.0, MzRk = 0.0, A = 0.0, Wy = 0.0, Wz = 0.0, fy = 0.0;
    double My = 0.0, Mz = 0.0;
    double alpha = 0.0;  // rad: principal axes turned (an angle); the moments are then about them
    double chiY = 0.0, chiZ = 0.0, chiLT = 0.0, Cmy = 0.0, Cmz = 0.0, CmLT = 0.0;
    double ny = 0.0, nz = 0.0, kyy = 0.0, kyz = 0.0, kzy = 0.0, kzz = 0.0;
    double U61[3] = {}, U62[3] = {};
    double U_61 = 0.0, U_62 = 0.0, U = 0.0;
};

struct SteelBucklingRequest {
    bool about[2] = {false, false};
    const char *reason[2] = {nullptr, nullptr};
    double length = 0.0;  // mm
};
SteelBucklingRequest steelBucklingRequest(const BeamNachweisInput &input, bool annex);
// The wall-plane name of the member check's buckling axis (0 y, 1 z) of a profile: "Knicken in
// der Ebene" or "Knicken aus der Ebene heraus".
const char *steelBucklingPart(const BeamNachweisInput &input, int axis);

// Design values of a steel or aluminium point (N/mm2): the factors of metalMemberFactors, the
// member check's edge stresses (sigma_min,d the smaller, sigma_max,d the larger), the
// governing normal stress sigma_x,d, tau_d, sigma_v,d, and its utilisations U (governing),
// U_sigma_v (section) and U_c/t (width-to-thickness); flags: the member check's result flags.
// For the formula lines also the forces in the member check's axes (y the profile's strong
// axis; kN, kNm) and the profile's A, W_y, W_z (mm2, mm3) with the normal stress
// sigma = |N|/A + |M_y|/W_y + |M_z|/W_z of the corner where all three add up (N/mm2).
struct SteelMemberResult {
    MetalMemberFactors factors;
    double sigmaX = 0.0, sigmaMin = 0.0, sigmaMax = 0.0, tau = 0.0, sigmaV = 0.0;
    double U = 0.0, Usigv = 0.0, Uct = 0.0;
    double N = 0.0, My = 0.0, Mz = 0.0, Vz = 0.0, Vy = 0.0;
    double A = 0.0, Wy = 0.0, Wz = 0.0;
    double sigmaN = 0.0, sigmaMy = 0.0, sigmaMz = 0.0, sigma = 0.0;
    // tau_d = |V_z S_y / I_y + V_y S_z / I_z| / t at the section's point of the largest shear
    // stress: the static moments of the cut there (mm3, signed) with the second moments (mm4)
    // and the wall thickness t (mm) of the member check's section model.
    double Sy = 0.0, Iy = 0.0, Sz = 0.0, Iz = 0.0, t = 0.0;
    // sigma_v,d = sqrt(sigma^2 + 3 tau^2) at the point of the largest equivalent stress: its
    // normal and shear stress (N/mm2), its place (mm from the centroid in the profile's axes) and
    // the static moments (mm3, signed) and wall thickness (mm) of the cut there, from which its
    // tau follows as tau_d does.
    double sigmaAtV = 0.0, tauAtV = 0.0;
    double yAtV = 0.0, zAtV = 0.0, SyAtV = 0.0, SzAtV = 0.0, tAtV = 0.0;
    // Flexural buckling (EN 1993-1-1 6.3.1) about the profile's y axis (0) and z axis (1), as the
    // member check computed it: U_b, the largest of both, is part of U.
    SteelBucklingAxis buckling[2];
    double Ub = 0.0;
    // Compression with bending (U is part of U); sectionClass 4 when the member check met a
    // class 4 section at a compressed bent point and could not rate it.
    SteelInteraction interaction;
    int flags = 0;
    // A section whose principal axes are turned against the profile's own (an angle, a Z
    // section) bends freely about them: the moments and shear forces of the analysis, about
    // the profile's axes, are resolved into the principal axes u (I_u the larger) and v at the
    // angle alpha, and sigma is taken at every point of the section's outline. Then Sy, Iy, Vz
    // above belong to the axis u (tau = V_v S_u / (I_u t)), Sz, Iz, Vy to v. Its values: the
    // centroid's distances e_y, e_z from the backs of an angle's legs (mm), I_y, I_z, I_yz about
    // the profile's axes through the centroid and I_u, I_v (mm4), alpha (rad); M_u, M_v (kNm);
    // the point of the largest |sigma|: y, z (profile axes) and u, v (mm from the centroid) and
    // sigma there (N/mm2) with its terms N/A, M_u v / I_u and -M_v u / I_v.
    struct Principal {
        bool turned = false;
        double alpha = 0.0, ey = 0.0, ez = 0.0, Iy = 0.0, Iz = 0.0, Iyz = 0.0, Iu = 0.0, Iv = 0.0;
        double Mu = 0.0, Mv = 0.0, y = 0.0, z = 0.0, u = 0.0, v = 0.0;
        double sigma = 0.0, sigmaN = 0.0, sigmaMu = 0.0, sigmaMv = 0.0;
    } principal;
};
// steelClassCheckRuns() (tqvsbnw/resultindex.h): whether the run rates c/t at all.
// Builds the point's member section (profile name and grade of the input, at mid-length) and
// checks it with the forces: EN 1993-1-1 with a timber annex (EN 1999-1-1 for aluminium), else
// DIN 18800; gamma_M of the member's material (MetalMemberFactors::gammaM). The result is zeroed
// first; the flags of steelMemberCheck are returned (bit 0x100 set when the section was
// checked).
int steelMemberDesignValues(const BeamNachweisInput *input, const MemberForces *forces,
                            SteelMemberResult *result);
// Checks the section at position 0 of a member section with N, M_1, M_2, V_1, V_2 (kN, kNm) as
// the member check's N, M_y, M_z, V_z, V_y, biaxially, with the design run's check options:
// EN 1999-1-1 for aluminium, else EN 1993-1-1 with a timber annex (annex), else DIN 18800.
// out receives the member check's nine values (sigma_1, sigma_2, tau, sigma_v, sigma_gov, M_gr,
// U_oo, U_o, U); U, U_sigma_v and U_c/t go into the result. Returns 1 when the member check did
// not check the section (nothing written), else its result flags.
// The buckling request's axes go to the member check's option word D (bits 8 and 9) with
// beta = 1 and the request's length; an axis it rated lands in result->buckling, U_b in U, the interaction of a
// compressed bent point in result->interaction (its U in U as well).
int steelMemberCheck(bool annex, bool aluminium, bool accidental, const MemberSection *section,
                     double gammaM, double N, double M1, double M2, double V1, double V2,
                     double *out, SteelMemberResult *result,
                     const SteelBucklingRequest &buckling = SteelBucklingRequest());
// U_c/t of the member check's width-to-thickness utilisation: halved for a section of kind 1
// whose seventh dimension is half of its first or second (dimensions in cm, compared in mm) when
// no plastic method ran (no 0x4000 in the flags).
double steelClassUtilisation(double Uct, int flags, int kind, const float *dims);
// A utilisation above 1 and below 1.0000001 (rounding) is 1.
double steelRoundedUtilisation(double U);

// The position of a metal profile in the wall, for the print lines (8-bit text). The beam's
// axes are those of the tables, diagrams and formula lines (y in the wall plane across the
// beam, z normal to the wall); the section values keep the profile's own axes (EN 10365: y the
// strong axis). Upright (the input's rotated 0) the web lies in the wall plane and M_z bends the
// profile about its y axis; turned by 90 degrees M_y does. Without axes the text names the
// position, with axes which moment bends about which axis of the profile.
const char *steelOrientationText(const BeamNachweisInput &input, bool axes);
// The section values of a profile whose principal axes are turned against its own (an angle, a
// Z section; Steel_Profile_Axes), two lines after indent: for an angle e_y and e_z, then I_y,
// I_z and I_yz about the profile's axes through the centroid; the principal moments I_u, I_v
// and the angle alpha of u to the profile's y axis (mm, mm4, degrees).
void writeTurnedProfileAxes(FILE *file, const char *indent, const STEEL_PROFILE *profile);

// The second moments the analysis took for a metal beam (steelBeamMoments), one line after
// indent: by the calculation mode (0 Scheibe: in the wall plane, 1 Platte: out of it, 2 Faltwerk:
// both), each named for the profile's axis it bends about (mm4); for a section whose principal
// axes are turned a second line says that the panel takes the product moment and that the
// stresses from the moments about the principal axes lie on the safe side.
void writeAnalysisMoments(FILE *file, const char *indent, const BeamNachweisInput &input, int mode);

// The status-line progress of a member or joint point check: "Nachweis <material> Tragfähigkeit
// <element> <record + 1> Knoten <point + 1> " (material "Holz" or "Stahl", element "Stab" or
// "Fuge").
void showElementProgress(const char *material, const char *element, int record, int point);

// The internal-force line of a detail section in the forms of the calculation mode (0 Scheibe:
// N, V_y, M_z; 1 Platte: V_z, M_t, M_y; 2 Faltwerk: all six), with k_mod when given. The joint
// check writes its spring forces in the same forms.
void writeMemberForceLine(FILE *file, int mode, const MemberForces &forces, const double *kmod);
