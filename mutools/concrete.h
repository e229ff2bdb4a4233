// Concrete and reinforcing-steel materials of DIN 1045-1 (and the grades of the withdrawn
// DIN 1045 (7.88)): the material records, their grade tables, the derived values (modulus of
// elasticity, tensile strengths, strain limits, partial factors), the partial factors of the
// active national annex for EN 1992-1-1, and the reading and writing of both records in the
// versioned data files (datafile.h).
//
// Units: stresses and moduli in kN/m², strains as plain numbers (negative in compression),
// densities in kg/m³.
#pragma once

enum {
    MATERIAL_NAME_SIZE = 50,
    CONCRETE_GRADES = 15,            // C12/15 .. C100/115
    LIGHTWEIGHT_GRADES = 11,         // LC12/13 .. LC60/66
    OLD_CONCRETE_GRADES = 5,         // B15 .. B55
    STEEL_GRADES = 2,                // BSt 500 (A) / (B)
    OLD_STEEL_GRADES = 3,            // BSt 220/340, BSt 420 S, BSt 500 S
};

struct CONCRETE_DATA {
    char name[MATERIAL_NAME_SIZE];
    double fck;
    double alphaCc;      // 0.85, 0.8 for lightweight concrete
    double epsC1;        // strain at peak stress of the nonlinear curve (not stored in files)
    double epsC1u;       // ultimate strain of the nonlinear curve (not stored in files)
    double epsC2;        // strains of the parabola-rectangle curve
    double epsC2u;
    double n;            // exponent of the parabola
    int lightweight;     // 1 for lightweight concrete
    double density;      // 2200 for normal-weight concrete
    int automaticE;      // 1: Ecm follows fck
    double Ecm;
};

struct STEEL_DATA {
    char name[MATERIAL_NAME_SIZE];
    double fyk;
    double ftk;
    double epsSu;
    double Es;
};

// Grades of DIN 1045 (7.88).
struct OLD_CONCRETE_DATA {
    char name[24];
    double betaWN;
    double betaR;
    double tau011;
    double tau012;
    double tau02;
    double tau1I;        // zul tau1, bond area I
    double tau1II;       // zul tau1, bond area II
    double Eb;
};

struct OLD_STEEL_DATA {
    char name[24];
    double betaS;
    double strainLimit;
    double gradeFactor;
    double Es;
};

// ---- concrete ------------------------------------------------------------------------------------
// Sets the grade of the index (0..14; lightweight 0..10); above 14 only the lightweight flag and
// the density are set.
void Init_Concrete_Grade(CONCRETE_DATA *concrete, int index, int lightweight, double density);
// The old grade (0..4) on the current record, named "<old name> (nicht mehr genormt!)".
void Init_Withdrawn_Concrete(CONCRETE_DATA *concrete, int index);
void Copy_Concrete(CONCRETE_DATA *target, const CONCRETE_DATA *source);
// εc1 and εc1u interpolated in the grade table by fck.
void Concrete_Eps_C1(double *epsC1, double *epsC1u, double fck);
double Concrete_Eci(double fck);
double Concrete_Ecm(double fck);
double Lightweight_Eta1(double density);
double Concrete_Fctm(double fck, double density);
double Concrete_Fctk005(double fck, double density);
// Strength development with the age t in days for the cement class (1, 2, 3).
double Concrete_Beta_Cc(double t, int cementClass);
// γc for the design situation (1 accidental 1.3, 4 1.0, otherwise 1.5) with the high-strength
// increase.
double Concrete_Gamma_C(double fck, int situation);
// -a × b / c, or 0 when |c| < 0.00001.
double Ratio_Or_Zero(double a, double b, double c);
// Structure version 1.2; 0 ok, 1 error. εc1 and εc1u are not stored: the caller sets them again.
int Read_Concrete(CONCRETE_DATA *concrete);
int Write_Concrete(const CONCRETE_DATA *concrete);
// Grade names of the tables (null outside them).
const char *Concrete_Grade_Name(int index, int lightweight);

// ---- reinforcing steel -----------------------------------------------------------------------------
// "BSt 500 (A)" / "BSt 500 (B)" (index 0, 1); other indices change nothing.
void Init_Steel_Grade(STEEL_DATA *steel, int index);
// The same named "B500A" / "B500B".
void Init_Steel_Grade_EN(STEEL_DATA *steel, int index);
// The old grade (0..2) on the current record.
void Init_Withdrawn_Steel(STEEL_DATA *steel, int index);
double Steel_Gamma_S(int situation);
// Structure version 1.0; 0 ok, 1 error.
int Read_Steel(STEEL_DATA *steel);
int Write_Steel(const STEEL_DATA *steel);

// ---- DIN 1045 (7.88) records ------------------------------------------------------------------------
// Index above 4 taken as 4; returns index + 5.
int Init_Old_Concrete(OLD_CONCRETE_DATA *old, int index);
// Tells on standard output that the old standard has no free definition and sets B25; 1.
int Init_Old_Concrete_Free(OLD_CONCRETE_DATA *old);
// Index above 2 taken as 2.
void Init_Old_Steel(OLD_STEEL_DATA *old, int index);
// The same for steel with BSt 500 S; 1.
int Init_Old_Steel_Free(OLD_STEEL_DATA *old);
// Accept at once: 1, nothing changed.
int Edit_Old_Concrete_Free(OLD_CONCRETE_DATA *old);
int Edit_Old_Steel_Free(OLD_STEEL_DATA *old);

// ---- EN 1992-1-1 values of the active national annex ------------------------------------------------
// What the national-annex library hands over: the annex id and the values by name (the partial
// factors in the annex's order persistent and transient, fatigue, earthquake, accidental).
struct EC2_ANNEX_SOURCE_VALUES {
    int id;
    double gammaC[4];
    double gammaS[4];
    double gammaCSls;
    double gammaSSls;
    double alphaCc;
    double alphaLct;
};
// The runtime layer cannot reach the annex library: that library installs its source at start-up
// (null: the annex defaults, id 0, γc 1.5/1.5/1.5/1.2, γs 1.15/1.15/1.15/1.0, 1, 1, 1, 0.85).
// Returns the previous source.
typedef void (*EC2_ANNEX_SOURCE)(EC2_ANNEX_SOURCE_VALUES *values);
EC2_ANNEX_SOURCE Set_EC2_Annex_Source(EC2_ANNEX_SOURCE source);

// The loaded tables: γc by design situation [0] persistent and transient, [1] accidental,
// [2] earthquake, [3] fatigue, [4] accidental; the second table γs in [0]..[4] in the same order,
// then [5] γc,SLS, [6] γs,SLS, [7] αcc, [8] αlct.
enum { EC2_GAMMA_C_VALUES = 5, EC2_STEEL_VALUES = 9 };
struct EC2_ANNEX_FACTORS {
    double gammaC[EC2_GAMMA_C_VALUES];
    double steel[EC2_STEEL_VALUES];
};
void Load_EC2_Annex_Factors(void);
// Entries of the loaded tables (no reload; 0 outside them).
double EC2_Annex_Gamma_C(int index);
double EC2_Annex_Steel_Value(int index);
// These load first, on every call.
const EC2_ANNEX_FACTORS *EC2_Annex_Factors(void);
int EC2_Annex_Id(void);
// x × αcc / γc[index].
double EC2_Annex_Scaled(double x, int index);
