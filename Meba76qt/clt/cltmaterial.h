// The material values that the CLT code asks of a layer's material and grade: the
// characteristic strengths parallel to the grain and the modification factor kmod.
//
// Both follow the grade records of the rule set in force (holzguete.h): with a national annex
// active the Eurocode records and the annex's switches, without one the DIN 1052 records. They
// cover the materials a layer of boards can be made of: solid softwood and hardwood, glulam,
// Furnierschichtholz (softwood values) and Baubuche GL75; the kmod table also serves plywood and
// the LVL materials. Every other material has no values here (result 0, outputs untouched).
#pragma once

// Characteristic strengths for an action parallel to the grain, without size factor, in kN/m2:
// f_m,k, f_t,0,k, f_c,0,k, f_v,k and f_c,90,k. The service class only matters for Baubuche GL75
// (class 1 raises f_c,0 and f_c,90). Null outputs are skipped. 1 when the material and grade
// are known, else 0 with nothing written.
int cltLayerStrengths(int type, int grade, int serviceClass, double *fm, double *ft0, double *fc0,
                      double *fv, double *fc90);

// kmod of a material for a service class (0..3) and a load-duration class (0..7; 5 is
// "kurz/sehr kurz"). Service class 0 gives 1.0. Under an annex, class 5 counts as class 3 unless
// the annex asks for the mean of "kurz" and "sehr kurz". 1 when a value was stored, 0 when the
// combination has none (output untouched; the LVL materials in service class 3 store 0).
int cltLayerKmod(int type, int grade, int serviceClass, int loadDurationClass, double *kmod);
