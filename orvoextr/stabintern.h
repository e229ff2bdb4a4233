// Shared output helpers of the timber member check units (stabholz, stabzul, stabdesign).
#pragma once

// The description prefix (two blanks) and the result prefix (three blanks).
const char *Stab_Description_Prefix();
const char *Stab_Result_Prefix();
// printf into Check_Description_Stream / the current point stream; nothing when it is null.
void Stab_Desc(const char *format, ...);
void Stab_Point(const char *format, ...);
// ",  Exzentrizität der Normalkraft:" with the nonzero eccentricities (cm).
void Print_Stab_Eccentricity(double eEta, double eZeta);
