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
