// Timber member checks of the section library: the two records of a member point (read through
// the node-data hook), the material and section description with notch and charring, the check by
// allowable stresses, the check against design strengths with the fire check, and the deflection
// checks.
//
// Units: lengths cm, forces kN, moments kNm, stresses MN/m2 (= N/mm2), deflections mm. Texts are
// 8-bit print-list texts (code page 850 letters, markup byte 0xCE, single-byte Greek letters).
// The check description goes to Check_Description_Stream, the results of a point to
// Get_Point_Print_Stream(); with a null stream the checks compute without writing.
#pragma once

#include <cstdio>

// The first record of a member point.
struct StabNodeHead {
    int materialFamily;     // set by the caller of the section routines; not read here
    unsigned gradeIndex;    // allowable-stress grade 0..15
    unsigned moistureClass; // 0 "trocken", 1 "allseitig bewittert", 2 "dauernd durchfeuchtet"
    int profileRecord;      // not read here
    char namePrefix[4];     // not read here
    int sectionType;        // -1 general, 1 rectangle, 2 T-beam, 3 I-section, 4 circle, 99 imported
};

// The second record of a member point: floats by item number (items 1-4 at floats 0-3, item 5 the
// twelve section dimensions at floats 4-15, item k >= 6 at float k + 10).
enum { STAB_LAST_ITEM = 105, STAB_DATA_FLOATS = STAB_LAST_ITEM + 11 };
struct StabCheckData {
    float v[STAB_DATA_FLOATS];
};
// The value of an item (0 for an item outside 1..105); item 5 gives its first dimension.
float Stab_Item(const StabCheckData *data, int item);
// A switch or code item read by truncation.
int Stab_Switch(const StabCheckData *data, int item);
// The twelve section dimensions (item 5).
const float *Stab_Dimensions(const StabCheckData *data);
float *Stab_Dimensions(StabCheckData *data);
// Writable place of an item (tests and callers that fill a record); null outside 1..105.
float *Stab_Item_Ref(StabCheckData *data, int item);

// The records of a point through Get_Nachweis_Node_Data; 1 when the hook answered with both.
int Get_Stab_Node_Records(int point, StabNodeHead **head, StabCheckData **data);

// Axis names (eta, zeta) and deflection directions (m, n) of the check texts.
struct StabAxisNames {
    const char *eta;
    const char *zeta;
    const char *m;
    const char *n;
};
void Set_Stab_Axis_Names();
const StabAxisNames &Get_Stab_Axis_Names();

// The check of a check kind as the description dispatcher reads it.
struct StabCheck {
    int kind;        // 21..25, 121..125, 221, 222, 224, 225
    double k;        // factor of the allowable-stress checks
    int fireMethod;  // 1 reduced properties, 2 reduced cross section (fire kinds)
};

// ---- Section and material description ----------------------------------------------------------

// The ten section values of a member section (A, W_T, W_eta+, W_eta-, W_zeta+, W_zeta-, A_Q zeta,
// A_Q eta, I_eta, I_zeta) from its section type and dimensions (cm).
void Calc_Stab_Section_Values(int type, const float *dims, double values[10]);

void Print_Stab_Section_Values(int type, const float *dims, int biaxial);
void Print_Stab_Section(int type, const float *dims, int biaxial, int notchPosition,
                        double notchDepth, int exposure, int fireMethod, double charring);
// Change of width and depth and the eccentricities of the normal force (cm) by a notch and
// charring; 1 when the section changes or is eccentric. Null outputs are skipped.
int Calc_Notch_Fire_Reduction(int apply, int notchPosition, double notchDepth, int exposure,
                              int fireMethod, double charring, double top, double left,
                              double bottom, double right, double *dWidth, double *dDepth,
                              double *eEta, double *eZeta, int *sides);
int Calc_Notch_Fire_Reduction_Uniform(int apply, int notchPosition, double notchDepth,
                                      int exposure, int fireMethod, double charring,
                                      double *dWidth, double *dDepth, double *eEta, double *eZeta);
void Print_Stab_Material_And_Section(int point, int biaxial);
void Print_Stab_Section_Plain(const StabNodeHead *head, const StabCheckData *data, int biaxial);
void Print_Stab_Section_Of_Node(const StabNodeHead *head, const StabCheckData *data, int biaxial);
void Print_Stab_Material_Old(int point, int biaxial);

const char *Get_Stab_Grade_Name(unsigned grade);
const char *Get_Moisture_Class_Name(unsigned moistureClass);

// ---- Allowable stresses ----------------------------------------------------------------------

struct ZulSpannungen {
    double sigmaD, sigmaZ, sigmaB, tauQ, tauT, m;
};
int Get_Zul_Spannungen(unsigned grade, unsigned moistureClass, ZulSpannungen *out);

// Flags: 1 no normal-stress check, 2 no shear check, 4 no torsion, 8 no omega method, 0x100000
// normal force checked separately. Result bits: 0x100000 a check evaluated, 0x200000 shear stress,
// 0x400000 torsion stress. Outputs: sigma_max, sigma_min, tau_Q, sigma_D combined, sigma_Z
// combined, tau_T, U.
int Check_Stab_Zul(double N, double Qeta, double Qzeta, double T, double Meta, double Mzeta,
                   const StabNodeHead *head, const StabCheckData *data, double k,
                   double *sigmaMax, double *sigmaMin, double *tauQ, double *sigmaD,
                   double *sigmaZ, double *tauT, double *U, int biaxial, int flags);
int Check_Stab_Zul_Uniaxial(double N, double Qeta, double Qzeta, double T, double Meta,
                            double Mzeta, const StabNodeHead *head, const StabCheckData *data,
                            double k, double *sigmaMax, double *sigmaMin, double *tauQ,
                            double *sigmaD, double *sigmaZ, double *tauT, double *U);
// Utilisation of shear a with torsion t: t/U + (a/U)^m = 1.
double Calc_Shear_Torsion_Interaction(double t, double a, double m);
void Print_Zul_Check_Description(int point, const StabCheck *check, int torsionAllowed, int flags);
void Print_Zul_Check_Description_Old(int point, const StabCheck *check, int torsionAllowed);
int Calc_Stab_Edge_Stresses(double N, double Meta, double Mzeta, const StabNodeHead *head,
                            const StabCheckData *data, double out[4]);

// ---- Design strengths (ultimate limit state and fire) -------------------------------------------

// Flags of a check call.
enum {
    STAB_NO_BUCKLING_ETA = 0x8,
    STAB_LTB = 0x10,
    STAB_NO_BUCKLING_ZETA = 0x20,
    STAB_FIRE = 0x10000,
    STAB_FIRE_REDUCED_SECTION = 0x20000,
    STAB_CENTRE = 0x100000,
    STAB_EN_SET = 0x200000
};

struct StabDesignInput {
    int flags = 0;  // 1 buckling eta, 2 buckling zeta, 4 LTB, 0x400 centre, 0x800 fire,
                    // 0x2000000 uniaxial, 0x4000000 DIN EN 1995
    int notchPosition = 0;
    int exposure = -1;
    int fireMethod = 1;
    int kfiClass = 0;
    double gammaM = 1.0, kmod = 1.0;
    double kRed = 1.0;  // k_red (DIN) or k_m (DIN EN 1995)
    double khEta = 1.0, khZeta = 1.0, khT = 1.0, kcrEta = 1.0, kcrZeta = 1.0, kShape = 1.0;
    double fmEta = 16, fmZeta = 16, ft0 = 10, fc0 = 17, fv = 2.7;  // characteristic, MN/m2
    double notchDepth = 0, charring = 0;                           // cm
    double kcEta = 1.0, kcZeta = 1.0, kcritEta = 1.0, kcritZeta = 1.0;
    const double *replacement = nullptr;
    int replacementCount = 0, replacementMask = 0;
    double charTop = 0, charLeft = 0, charBottom = 0, charRight = 0;
};

struct StabFireValues {
    double eEta = 0, eZeta = 0;                                  // cm
    double fmEta = 0, fmZeta = 0, fc0 = 0, ft0 = 0, fv = 0;      // design values, MN/m2
    double kcEta = 1, kcZeta = 1, kcritEta = 1, kcritZeta = 1;
    int sides = 0;
    int sectionType = 1;
    double dims[6] = {0, 0, 0, 0, 0, 0};  // rectangle b, d; circle d, inner d
};

struct StabDesignResult {
    unsigned code = 0;
    double fmEta = 1, fmZeta = 16, ft0 = 16, fc0 = 10, fv = 17, ftor = 17;
    double sigmaN = 0;
    double sigmaEtaTop = 0, sigmaEtaBottom = 0;   // at the W_eta- / W_eta+ faces
    double sigmaZetaLeft = 0, sigmaZetaRight = 0; // at the W_zeta+ / W_zeta- faces
    double sigmaMin = 0, sigmaMax = 0;
    double tauTor = 0, tau = 0;
    double uCompression = 0, uTension = 0, uShear = 0, u = 0;
};

// Forces F: N, V_eta, V_zeta, T (kN, kNm), M_eta, M_zeta (kNm). 1 (0 without a result record).
int Check_Stab_Design(const double F[6], const StabDesignInput *in, const StabFireValues *fire,
                      int sectionType, const float *dims, StabDesignResult *out);
int Check_Stab_Design_Cold(const double F[6], const StabDesignInput *in, int sectionType,
                           const float *dims, StabDesignResult *out);
// Fire strengths by the method of reduced properties: 0, or 2 with 0.0001 x the inputs.
int Calc_Fire_Strengths_EN(int method, int kfiClass, int exposure, int sides, double d, double b,
                           double fm, double fc, double ft, double *fmFi, double *fcFi, double *ftFi);
int Calc_Fire_Strengths_ENV(int method, int kfiClass, int exposure, int sides, double d, double b,
                            double fm, double fc, double ft, double *fmFi, double *fcFi, double *ftFi);
// k_fi class of a timber material code.
int Get_Kfi_Class(int materialCode);
int Build_Fire_Record(const StabDesignInput *in, int apply, const float *dims, StabFireValues *out);

// Outputs: sigma_max, sigma_min, tau_d, tau_tor,d, U compression, U tension, U shear, U.
int Check_Stab_Node(const StabNodeHead *head, const StabCheckData *data, double N, double Veta,
                    double Vzeta, double T, double Meta, double Mzeta, double gammaM, double kmod,
                    double out[8], int biaxial, int flags, int precomputed);
int Check_Stab_Node_Entry(double N, double Veta, double Vzeta, double T, double Meta, double Mzeta,
                          const StabNodeHead *head, const StabCheckData *data, double gammaM,
                          double kmod, double out[8], int biaxial, int flags);

// ---- Deflections ----------------------------------------------------------------------------

enum {
    DEFL_PART_1 = 0x1000,      // DIN part A, DIN EN 1995 w_inst
    DEFL_PART_2 = 0x2000,      // part B, w_fin
    DEFL_PART_3 = 0x4000,      // quasi-permanent or w_net,fin, with precamber
    DEFL_UNIAXIAL = 0x2000000, // the n direction alone
    DEFL_EN_SET = 0x4000000
};

struct DeflectionLimits {
    unsigned flags = 0;
    double lvM = 1.0;                       // m
    double ratioM[3] = {300, 200, 200};
    double w0M = 0;                         // cm
    double lvN = 1.0;
    double ratioN[3] = {300, 200, 200};
    double w0N = 0;
};

struct DeflectionResult {
    int code = 0;
    unsigned flags = 0;  // 1 m evaluated, 2 n evaluated, plus the part bit
    double w0M = 0, wM = 0, wReqM = 0, uM = 0;  // mm, ratio
    double w0N = 0, wN = 0, wReqN = 0, uN = 0;
    double u = 0;
};

// w: deflections (mm) in the m and n directions. 1024, 2048 or 8192 for the part computed, else 0.
int Calc_Deflection_Ratios(const double w[2], const DeflectionLimits *limits, DeflectionResult *out);
// u: six deflection values (the second u_m, the third u_n, mm). out: w_0,m, w_m, w_m,req, U_m,
// w_0,n, w_n, w_n,req, U_n, U. The part code with 0x100000, or 0.
int Check_Stab_Deflection(const StabNodeHead *head, const StabCheckData *data, unsigned flags,
                          const double u[6], double out[9], unsigned *resultFlags);
int Check_Stab_Deflection_DIN(const double u[6], const StabNodeHead *head,
                              const StabCheckData *data, int kind, int part, double out[9],
                              int biaxial);
int Check_Stab_Deflection_EN(const double u[6], const StabNodeHead *head,
                             const StabCheckData *data, int kind, int part, unsigned enabled,
                             double out[9], unsigned *resultFlags, int biaxial);

// ---- Check descriptions ---------------------------------------------------------------------

// The description flags of a check kind (flag 1 from the design-check run): -1 for the
// allowable-stress kinds 21..25 (their own description) and for kinds without description.
int Get_Stab_Check_Kind_Flags(int kind, int flag, int fireMethod);
void Print_Stab_Check_Kind(int point, const StabCheck *check, int flag);
void Print_Stab_Check_Description(int point, const StabCheck *check, int biaxial, int flags);
// Residual section and strengths precomputed by the design-check run (items 81..93 for method 1,
// 94..105 for method 2).
void Print_Fire_Section_Data(int flags, int sectionType, int method, int biaxial,
                             int notchPosition, double notchDepth, const StabCheckData *data);
