// Modification factor k_mod, deformation factor k_def and partial factor gamma_M of the material
// codes: the three factors of a design value X_d = k_mod X_k / gamma_M.
//
// Load-duration classes (the codes of the load cases): 0 "ständig", 1 "lang", 2 "mittel",
// 3 "kurz", 4 "sehr kurz", 5 "kurz/sehr kurz", 6 "außergewöhnlich", 7 "Erdbeben", 8 "frei"
// (no k_mod). Service classes 1..3; 0 means none and gives k_mod 1.0.
//
// k_mod comes from the tables of this module; while an annex is active, its windKmodMean switch
// decides whether "kurz/sehr kurz" takes the mean of the two classes or the "kurz" value.
// gamma_M comes from the active annex (activeEc5Nad), 1.3 without one (DIN 1052).
#pragma once

#include "Meba76qt/HolzGueten/freimaterial.h"

enum {
    LDC_STAENDIG = 0,
    LDC_LANG = 1,
    LDC_MITTEL = 2,
    LDC_KURZ = 3,
    LDC_SEHR_KURZ = 4,
    LDC_KURZ_SEHR_KURZ = 5,
    LDC_AUSSERGEWOEHNLICH = 6,
    LDC_ERDBEBEN = 7,
    LDC_FREI = 8
};

// k_mod of a material. Returns 1 when a value was stored, 0 when the combination has none (the
// output then keeps its content; the LVL materials in service class 3 store 0). Solid timber,
// glulam and LVL take the k_mod table of the annex in force (activeEc5Nad; without one EN
// 1995-1-1 Table 3.1). A user-defined
// material (type 14 or -999, or grade -999) reads the k_mod table of freeMaterial, 0.2 without
// one.
int materialKmod(int type, int grade, int serviceClass, int loadDurationClass, double *kmod,
                 const FREE_MATERIAL *freeMaterial);

// gamma_M of a material; accidental: the load-duration class is 6 or 7. Never 0: a code without
// an annex entry of its own takes the factor of its family (Furnierschichtholz that of solid
// timber, Pollmeier GLVL that of glulam) or that of the CLT panel ("Brettsperrholz"), and an
// annex value of 0 or less falls back to 1.3.
double gammaM(int type, int grade, int accidental);

// The name of the annex's gamma_M row that gammaM takes for the material, as the annex page and
// its print name it (8-bit text: "Spanplatten", "Brettsperrholz", "Außergewöhnliche
// Kombinationen" in the accidental situation); empty without an annex and for aluminium.
const char *gammaMRowName(int type, int grade, int accidental);

// k_def of a material in a service class (0 where it has none). Always returns 1.
int materialKdef(int type, int grade, int serviceClass, double *kdef);
