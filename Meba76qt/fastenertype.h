// Fastener type codes of timber connections and the predicates that group them into families.
//
// Every fastener of a joint is named by one signed 32-bit integer. The joint record, the fastener
// panels, the catalogue, the capacity, spacing and stiffness formulas and the print lists branch
// on it, mostly through the predicates below. The predicates are pure: no state, no globals.
#pragma once

typedef int FastenerType;

enum {
    VM_OHNE_VERBUND = -2,
    VM_KLEBEVERBINDUNG = -1,
    VM_NAGEL = 0,
    VM_KLAMMER = 1,
    VM_SCHRAUBE_1A = 2, VM_SCHRAUBE_1B, VM_SCHRAUBE_1C,
    VM_SCHRAUBE_2A, VM_SCHRAUBE_2B, VM_SCHRAUBE_2C,
    VM_SCHRAUBE_3A, VM_SCHRAUBE_3B, VM_SCHRAUBE_3C,
    VM_SPAX_SENK_TG = 11,
    VM_SPAX_TELLER_TG = 12,
    VM_SPAX_SENK_VG = 13,
    VM_ASSY_VG_ZYL = 14,
    VM_ASSY_VG_SENKFR = 15,
    VM_SONDERNAGEL_1A = 16, VM_SONDERNAGEL_1B, VM_SONDERNAGEL_1C,
    VM_SONDERNAGEL_2A, VM_SONDERNAGEL_2B, VM_SONDERNAGEL_2C,
    VM_SONDERNAGEL_3A, VM_SONDERNAGEL_3B, VM_SONDERNAGEL_3C,
    VM_RINGDUEBEL_A1 = 25,
    VM_SCHEIBENDUEBEL_C1 = 26,
    VM_SCHEIBENDUEBEL_C5 = 27,
    VM_SCHEIBENDUEBEL_C10 = 28,
    VM_STABDUEBEL = 29,
    VM_BOLZEN = 30,
    VM_SCHEIBENDUEBEL_B1 = 31,
    VM_SCHEIBENDUEBEL_C2 = 32,
    VM_SCHEIBENDUEBEL_C11 = 33,
    VM_SONDERNAGEL_1D = 34, VM_SONDERNAGEL_1E, VM_SONDERNAGEL_1F,
    VM_SONDERNAGEL_2D, VM_SONDERNAGEL_2E, VM_SONDERNAGEL_2F,
    VM_SONDERNAGEL_3D, VM_SONDERNAGEL_3E, VM_SONDERNAGEL_3F,
    VM_ASSY_USER = 43,
    VM_SPAX_USER = 44,
    VM_SIMPSON_CNA = 45,
    VM_SIMPSON_CSA = 46,
    VM_TOPIX_K6K_VG = 47,
    VM_TOPIX_K6K_TG,
    VM_TOPIX_RUNDK_VAR_VG,
    VM_TOPIX_SENKK_VG,
    VM_TOPIX_TCS_SENKK_VAR_VG,
    VM_TOPIX_TCS_SENKK_TG,
    VM_TOPIX_FRT_SENKK_VAR_VG,
    VM_TOPIX_FRT_SENKK_VG,
    VM_TOPIX_FRT_SENKK_TG,
    VM_TOPIX_TELLERK_VAR_VG,
    VM_TOPIX_TELLERK_TG,
    VM_TOPIX_TELLERK_VG,
    VM_TOPIX_ZYLK_VG,
    VM_TOPIX_ZYLSENK_VG = 60
};

// Families. Each returns 1 when the code belongs to the family, else 0 (also for every code
// outside -2..60).
int isWoodScrew(int type);          // 2..10
int isSpaxScrew(int type);          // 11, 12, 13, 44
int isAssyScrew(int type);          // 14, 15, 43
int isTopixScrew(int type);         // 47..60
int isSpecialNail(int type);        // 16..24, 34..42, 45, 46
int isNail(int type);               // 0 or a special nail
int isNailOrScrew(int type);        // every nail and screw (0..60 without 1 and 25..33)
int isNailScrewOrStaple(int type);  // isNailOrScrew or the staple 1
int isRingDiscConnector(int type);  // 25..28, 31..33

// Full-thread screws. For the user-defined ASSY screw (43) only the ASSY thread kind counts
// (1 "Unterkopfgewinde", 2 "Vollgewinde", 3 "Doppelgewinde"), for the user-defined SPAX screw
// (44) only the SPAX thread kind (1 "Doppelgewinde", 2 "Vollgewinde").
int isFullThreadScrew(int type, int assyThreadKind, int spaxThreadKind);

// Countersunk heads. For 43 the ASSY head kind 0..3 (compared unsigned, so -1 is no countersunk
// head), for 44 the SPAX head kinds 2 "Senkkopf" and 4 "Linsenkopf".
int hasCountersunkHead(int type, int headKind);

// The fastener type whose design rules apply: every screw is designed as a bolt (30) when its
// shank diameter d exceeds 6.001 mm and as a nail (0) otherwise (a NaN diameter too); any other
// code comes back unchanged.
int designRuleFastenerType(int type, double d);
