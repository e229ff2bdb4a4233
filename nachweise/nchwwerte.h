// The standard partial safety factors (gamma) and combination coefficients (psi) of the check
// editor, and their override file NACHWEIS.VAL.
//
// 31 gamma tables of six values, position k by the class of an action's kind: 0 permanent,
// 1 variable, 2 liquid pressure / machinery, 3 restraint, 4 prestress, 5 accidental and seismic.
// 14 psi tables of eleven values, position c for the category c + 1 of a variable action. Each
// table is named by its keyword in NACHWEIS.VAL without the colon. The tables start with their
// built-in values; readCheckValues replaces a table as a whole by a complete keyword line, and a
// later read keeps what an earlier one set for tables it does not mention.
#pragma once

enum { NCHW_GAMMA_WERTE = 6, NCHW_PSI_WERTE = 11, NCHW_GAMMA_TABELLEN = 31, NCHW_PSI_TABELLEN = 14 };

extern double gamma_sup_gebrauch_allways[NCHW_GAMMA_WERTE];
extern double gamma_inf_gebrauch_allways[NCHW_GAMMA_WERTE];
extern double gamma_altenorm_allways_inf[NCHW_GAMMA_WERTE];
extern double gamma_altenorm_allways_sup[NCHW_GAMMA_WERTE];
extern double gamma_altenorm_NCHW001_sup[NCHW_GAMMA_WERTE];
extern double gamma_altenorm_NCHW002_sup[NCHW_GAMMA_WERTE];
extern double DIN1045_gamma_inf1_linear_norm[NCHW_GAMMA_WERTE];
extern double DIN1045_gamma_sup1_linear_norm[NCHW_GAMMA_WERTE];
extern double DIN1045_gamma_sup1_nonlin_norm[NCHW_GAMMA_WERTE];
extern double DIN1045_gamma_inf1_linear_spec[NCHW_GAMMA_WERTE];
extern double DIN1045_gamma_sup1_linear_spec[NCHW_GAMMA_WERTE];
extern double DIN1045_gamma_inf1_linear_nor1[NCHW_GAMMA_WERTE];
extern double DIN1045_gamma_sup1_linear_nor1[NCHW_GAMMA_WERTE];
extern double DIN1045_gamma_sup1_nonlin_nor1[NCHW_GAMMA_WERTE];
extern double DIN1045_gamma_inf1_linear_spe1[NCHW_GAMMA_WERTE];
extern double DIN1045_gamma_sup1_linear_spe1[NCHW_GAMMA_WERTE];
extern double DIN1045_gamma_inf1_linear_nor2[NCHW_GAMMA_WERTE];
extern double DIN1045_gamma_sup1_linear_nor2[NCHW_GAMMA_WERTE];
extern double DIN1045_gamma_sup1_nonlin_nor2[NCHW_GAMMA_WERTE];
extern double DIN1045_gamma_inf1_linear_spe2[NCHW_GAMMA_WERTE];
extern double DIN1045_gamma_sup1_linear_spe2[NCHW_GAMMA_WERTE];
extern double DIN1045_gamma_sup1_linear_mued[NCHW_GAMMA_WERTE];
extern double DIN1045_gamma_inf1_linear_mued[NCHW_GAMMA_WERTE];
extern double Eurocode_gamma_inf1_norm[NCHW_GAMMA_WERTE];
extern double Eurocode_gamma_sup1_norm[NCHW_GAMMA_WERTE];
extern double Eurocode_gamma_inf1_spec[NCHW_GAMMA_WERTE];
extern double Eurocode_gamma_sup1_spec[NCHW_GAMMA_WERTE];
extern double DIN18800_gamma_inf1_norm[NCHW_GAMMA_WERTE];
extern double DIN18800_gamma_sup1_norm[NCHW_GAMMA_WERTE];
extern double DIN18800_gamma_inf1_spec[NCHW_GAMMA_WERTE];
extern double DIN18800_gamma_sup1_spec[NCHW_GAMMA_WERTE];

extern double DIN1045_psi_X[NCHW_PSI_WERTE];
extern double DIN1045_psi_0[NCHW_PSI_WERTE];
extern double DIN1045_psi_1[NCHW_PSI_WERTE];
extern double DIN1045_psi_2[NCHW_PSI_WERTE];
extern double DIN1045_psi_0snow[NCHW_PSI_WERTE];
extern double DIN1045_psi_1snow[NCHW_PSI_WERTE];
extern double DIN1045_psi_2snow[NCHW_PSI_WERTE];
extern double DIN1045_psi_mued[NCHW_PSI_WERTE];
extern double Eurocode_psi_X[NCHW_PSI_WERTE];
extern double Eurocode_psi_0[NCHW_PSI_WERTE];
extern double Eurocode_psi_1[NCHW_PSI_WERTE];
extern double Eurocode_psi_2[NCHW_PSI_WERTE];
extern double DIN18800_psi_N[NCHW_PSI_WERTE];
extern double DIN18800_psi_H[NCHW_PSI_WERTE];

// One overridable table: its keyword (with the colon), its values and their count.
struct NchwWerteTabelle {
    const char *keyword;
    double *values;
    int count;
};
// The 45 tables in the order in which the keywords are tried.
const NchwWerteTabelle *Nchw_Werte_Tabellen(int *count);

// Reads NACHWEIS.VAL (the factor file name of the check editor, in the private data folder of
// the current object) into the tables. A line whose first characters are a keyword carries the
// table's values; a line with too few numbers prints "Formatfehler in NACHWEIS.VAL bei Steuerwort
// <keyword>" to standard output and keeps the table. A file that does not open changes nothing.
void readCheckValues(void);
// Puts every table back to its built-in values (a new position, tests).
void Reset_Check_Values(void);
