// Characteristic strengths of the timber and board materials.
//
// materialValues2 gives, for a material, grade and action code (the codes of materialValues in
// holzguete.h), the bending, tension, compression, shear and compression-perpendicular strengths
// and, where the material has one, the size factor applied to them. The solid timber, glulam and
// Baubuche GL75 values come from the grade records of the rule set in force (Eurocode while
// activeEc5Nad is set, DIN 1052 otherwise); boards and LVL carry their tables here.
//
// Strengths are in kN/m2 (N/mm2 times 1000), except materialFt90k, which returns N/mm2. Output
// pointers may be null; only outputs the material defines are written, the others keep their
// content.
#pragma once

// Particleboard P4..P7 (grade 0..3) after EN 12369-1 by thickness class 6 < t <= 13, 20, 25, 32,
// 40, 50 mm. Action codes 0, 1, 4, 9 (across the board): f_m, f_t, f_c, f_r (planar shear) and
// the compression strength perpendicular to the plane (10000 up to 25 mm, 8000 up to 32 mm, 6000
// above). Codes 5, 8 (in the plane): f_t, f_t, f_c, f_v (panel shear), f_c. Nothing is written
// for t <= 6, t > 50, another grade or another action code.
void particleboardValues(int grade, int actionCode, double t, double *o1, double *o2, double *o3,
                         double *o4, double *o5);

// f_m,k, f_t,k, f_c,k, f_v,k, f_c,90,k and the size factor k_h. For solid timber, glulam and
// Baubuche GL75, f_t and f_c are the values parallel to the grain for the action codes 6 and 8
// and perpendicular for 7 and 9 (not written for other codes). t is the thickness or depth, u
// the width (mm); serviceClass 1 raises the beech LVL values. Returns 1 when type and grade are
// known, 0 otherwise (nothing written).
int materialValues2(int type, int grade, int serviceClass, int actionCode, double t, double u,
                    double *fm, double *ft, double *fc, double *fv, double *fc90, double *kh);

// f_c,90,k (kN/m2), 0 when the material has none. variant selects the second stored value of
// plywood F50/25 and the Steico LVL; callers pass 1.
double materialFc90k(int type, int grade, int serviceClass, int variant);
// f_t,90,k (N/mm2); raised selects the higher value of Baubuche GL75 and the Steico LVL.
double materialFt90k(int type, int raised);

// Size and length factors (plain numbers).
double sizeFactorGlulam(double h);          // min((600/h)^0.1, 1.2) for h > 1, else 1
double sizeFactorShear(double h);           // min((600/h)^0.13, 1.2) for h > 1, else 1
double sizeFactorMax(double a, double b);   // min((600/max(a, b))^0.1, 1.2) for b > 1, else 1
double lengthFactorLvl(double l);           // min((3000/l)^0.06, 1.1)
double linearDepthFactor(int raised, double h);  // min(0.892 + 0.0009 h, 1), times 1.2 if raised

// Strengths (kN/m2) of an LVL of the Steico LVL R kind from its width b, depth h, hole diameter d
// and length l (mm) for an action code 0..9. Returns 0 (nothing written) for a code outside
// 0..9, when notAllowed is set, or for a depth h <= 0 where the code needs it; else 1. The first
// argument is not read.
int lvlValuesByAction(int ignored, int notAllowed, int actionCode, double b, double h, double d,
                      double l, double *fm, double *ft, double *fc, double *fv, double *fc90);
