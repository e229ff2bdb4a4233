// Shared output helpers of the timber member check units (stabholz, stabzul, stabdesign).
#pragma once

#include <string>

// The description prefix (two blanks) and the result prefix (three blanks).
const char *Stab_Description_Prefix();
const char *Stab_Result_Prefix();
// printf into Check_Description_Stream / the current point stream; nothing when it is null.
void Stab_Desc(const char *format, ...);
void Stab_Point(const char *format, ...);
// ",  Exzentrizität der Normalkraft:" with the nonzero eccentricities (cm).
void Print_Stab_Eccentricity(double eEta, double eZeta);
// "f_m,eta,<sub> = f_m,zeta,<sub> = x" (equal) or both values, then f_t,0 and f_c,0 (MN/m2).
std::string Stab_Strength_Text(const char *sub, double fmEta, double fmZeta, double ft, double fc);
// "  e_eta = x cm" and "[,| ] e_zeta = y cm" for the nonzero values.
void Print_Stab_Eccentricity_Values(double eEta, double eZeta);
struct StabCheckData;
// Precambers w_0 (cm) of the m and n directions by the precamber direction of the set.
void Stab_Precamber(const StabCheckData *data, bool en, double *w0m, double *w0n);
