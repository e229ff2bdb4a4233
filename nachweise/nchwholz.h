// Combination input and print tables of the timber check types.
//
// Timber checks combine load cases with the modification factor k_mod of the shortest action in
// the combination and divide by the material factor gamma_M. For each extremization rule
// ("generated group": rows with four factors) and each load collective ("explicit group": rows
// with two factors) of a timber check the writers below put a block of combination input into
// the calculation input; the printers show the same combinations in the print report of the
// check settings.
//
//   type  extremization rule              load collective
//   121   Write_Kmod_Kombinationen_DIN    Write_Lastkollektive_DIN
//   125   (default block)                 Write_Lastkollektive_DIN
//   122   Write_Durchbiegung_DIN          (default block)
//   123   Write_Endverformung_DIN         (default block)
//   221   Write_Kmod_Kombinationen_EC5    Write_Lastkollektive_EC5
//   225   (default block)                 Write_Lastkollektive_EC5
//   222   Write_Durchbiegung_EC5          (default block)
//   224   Write_Brand_EC5                 Write_Brand_Lastkollektive_EC5
//
// DIN 1052 values come from the general check settings (Nachweis_Global_Settings), EN 1995 values
// from the active national annex (getEc5Nad) with the service class of the general settings.
// The writers answer 1 when the file shows no error afterwards, else 0.
#pragma once

#include "nachweise/nchwtabellen.h"
#include "nachweise/nchwtree.h"

#include <cstdio>
#include <vector>

// ---- k_mod ---------------------------------------------------------------------------------

// DIN: the setting of the action's load-duration class; 0 for NULL or a class outside 0..4.
double Get_Kmod_DIN(const NchwEinwirkung *e);
// EN 1995: kmod[class][service class] of the annex record; the mean of "kurz" and "sehr kurz"
// for a wind action (kind 2, category index 7) whose class was chosen automatically while the
// annex's windKmodMean is set; 0 for NULL or a class outside 0..4.
double Get_Kmod_EC5(const NchwEinwirkung *e);
// The largest k_mod over the Lastfälle of the numbers (0 when none is found).
double Get_Max_Kmod_DIN(int count, const int *numbers);
double Get_Max_Kmod_EC5(int count, const int *numbers);

// k_mod levels of a rule's rows: every row gets its k_mod (0.01 when its action is not found);
// level 1 is the smallest value, a row within 0.0001 of a level's value belongs to it, the next
// level is the smallest value above the last one plus 0.0001. As many levels as there are
// distinct values. werte[k - 1] is the k_mod of level k, stufe[i] the level of row i.
struct NchwKmodStufen {
    std::vector<double> werte;
    std::vector<int> stufe;
};
// ec5 0: DIN k_mod, 1: EN 1995. false (and nothing filled) when memory runs out.
bool Build_Kmod_Stufen(const NchwTreeExtremierung *group, int ec5, NchwKmodStufen *out);

// The DIN 1052 timber settings in this order: service-class index, the three timber switches,
// gamma_M persistent and transient / seismic / accidental, the five k_mod, k_def and the six
// deflection divisors (the variables of Nachweis_Global_Settings).
struct NchwHolzEinstellungen {
    int *nutzungsklasse;
    int *schalter[3];
    double *gammaM[3];
    double *kmod[5];
    double *kdef;
    double *grenzen[6];
};
NchwHolzEinstellungen Get_Holz_Einstellungen(void);

// ---- combination input ---------------------------------------------------------------------

// The rows of an entry: "        %d %f %f %f %f /" (number and the four factors) of an
// extremization, "        %d %f %f /" (number, psi, gamma) of a load collective.
void Write_Extremierung_Zeilen(FILE *file, const NchwTreeExtremierung *group);
void Write_Lkom_Zeilen(FILE *file, const NchwTreeLastkollektiv *lkom);

int Write_Kmod_Kombinationen_DIN(FILE *file, const NchwTreeNachweis *check,
                                 const NchwTreeExtremierung *group, int flags);
int Write_Kmod_Kombinationen_EC5(FILE *file, const NchwTreeNachweis *check,
                                 const NchwTreeExtremierung *group, int flags);
int Write_Durchbiegung_DIN(FILE *file, const NchwTreeNachweis *check,
                           const NchwTreeExtremierung *group, int flags);
int Write_Endverformung_DIN(FILE *file, const NchwTreeNachweis *check,
                            const NchwTreeExtremierung *group, int flags);
// The parts w_inst, w_fin and w_net,fin chosen by the check's first three option values.
int Write_Durchbiegung_EC5(FILE *file, const NchwTreeNachweis *check,
                           const NchwTreeExtremierung *group, int flags);
int Write_Brand_EC5(FILE *file, const NchwTreeNachweis *check, const NchwTreeExtremierung *group,
                    int flags);
int Write_Lastkollektive_DIN(FILE *file, const NchwTreeNachweis *check,
                             const NchwTreeLastkollektiv *lkom, int flags);
int Write_Lastkollektive_EC5(FILE *file, const NchwTreeNachweis *check,
                             const NchwTreeLastkollektiv *lkom, int flags);
int Write_Brand_Lastkollektive_EC5(FILE *file, const NchwTreeNachweis *check,
                                   const NchwTreeLastkollektiv *lkom, int flags);

// The k_mod of a load collective (the largest over its Lastfälle) and its gamma_M by the design
// situation (accidental before seismic before persistent and transient).
double Get_Lkom_Kmod_DIN(const NchwTreeLastkollektiv *lkom);
double Get_Lkom_Kmod_EC5(const NchwTreeLastkollektiv *lkom);
double Get_Lkom_GammaM_DIN(const NchwTreeLastkollektiv *lkom);
double Get_Lkom_GammaM_EC5(const NchwTreeLastkollektiv *lkom);

// Shared by the writers and the print tables: k_def of EN 1995 for the service class, gamma_M,fi
// (1.0 without an annex record), and row i of an extremization in the deflection parts w_fin
// and w_net,fin of EN 1995 with the psi2 of its action (1.0 when the action is not found).
double Ec5_Kdef(void);
double Get_Brand_GammaM(void);
NchwFaktorzeile Ec5_Wfin_Zeile(const NchwTreeExtremierung *group, int i, double kdef,
                               double *psi2);
NchwFaktorzeile Ec5_Wnetfin_Zeile(const NchwTreeExtremierung *group, int i, double kdef,
                                  double *psi2);
// A row of a stored load collective of the EN 1995 deflection check (type 222) as the check run
// takes it: the part w_fin, in which psi becomes 1 + k_def for a permanent action and
// psi + psi2 * k_def otherwise (psi2 1.0 for a row without action). Answers that psi (*psiFin)
// times gamma; *psi2 gets the psi2 taken, -1 for a permanent action (none taken).
double Ec5_Wfin_Lkom_Faktor(const NchwTreeLastkollektivZeile &row, double kdef, double *psiFin,
                            double *psi2);

// ---- print tables --------------------------------------------------------------------------

// The k_mod cases of an extremization of check type 121 or 221: per level its heading and the
// rows it takes, then "#END_OF_TEXT".
int Print_Kmod_Gruppen_DIN(FILE *file, const NchwTreeExtremierung *group);
int Print_Kmod_Gruppen_EC5(FILE *file, const NchwTreeExtremierung *group);
// Whole tables of check types 122 (parts A and B), 123 and 222.
int Print_Durchbiegung_DIN(FILE *file, const NchwTreeExtremierung *group, int checkNummer);
int Print_Endverformung_DIN(FILE *file, const NchwTreeExtremierung *group, int checkNummer);
int Print_Durchbiegung_EC5(FILE *file, const NchwTreeExtremierung *group, int checkNummer,
                           const NchwTreeNachweis *check);
