// Timber and board materials: the material type codes with their predicates, the grade records
// of solid timber, glulam and Baubuche GL75, and the stiffness values of every material.
//
// Every member of a joint, every beam and every layer of a layup names its material by two
// 32-bit integers: the material type and a grade index within the type's list. Two rule sets
// exist side by side: while a national annex is active (activeEc5Nad set) the Eurocode grade
// records apply, otherwise those of DIN 1052; the softwood records differ in their values, the
// hardwood lists also in their length.
//
// Moduli are returned in kN/m2 (the tabled N/mm2 times 1000). The value operations return 1 when
// the material and grade are known and 0 otherwise; they write only the outputs the material
// defines, and a null output pointer is skipped.
#pragma once

typedef int MaterialType;

enum {
    MAT_NADELHOLZ = 0,           // softwood solid timber
    MAT_LAUBHOLZ = 1,            // hardwood solid timber
    MAT_BSH_EC = 2,              // glulam, Eurocode grades
    MAT_BSH_DIN = 3,             // glulam, DIN grades
    MAT_OSB = 4,
    MAT_GIPSKARTON = 5,          // gypsum plasterboard
    MAT_SPERRHOLZ = 6,           // plywood
    MAT_SPANPLATTE = 7,          // particle board
    MAT_FASERPLATTE = 8,         // fibreboard
    MAT_FERMACELL = 9,           // gypsum fibre board
    MAT_KERTO_S = 10,
    MAT_KERTO_Q = 11,
    MAT_STAHLBLECH = 12,         // steel plate
    MAT_FURNIERSCHICHTHOLZ = 13, // values as softwood
    MAT_FREI = 14,               // user-defined values
    MAT_OHNE = 15,               // no member
    MAT_ALUBLECH = 16,           // aluminium plate
    MAT_BAUBUCHE_GL75 = 17,
    MAT_BAUBUCHE_PLATTE = 18,
    MAT_STEICO_LVL = 19,
    MAT_POLLMEIER_LVL_S = 20,
    MAT_POLLMEIER_GLVL = 21,
    MAT_BRETTSPERRHOLZ = -10,    // the CLT panel itself as a joint member
    MAT_STEICO_GLVL = -11,
    MAT_STEICO_WALL = -12,
    MAT_STEICO_JOIST = -13,
    MAT_UNDEFINED = -999
};

// Action codes of the board and LVL values. Solid timber, glulam and Baubuche GL75 ignore them;
// callers pass 7 for materials that are not boards.
enum {
    MAT_ACTION_PLATE_PARALLEL = 0,       // "Platte parallel"
    MAT_ACTION_PLATE_PERPENDICULAR = 1,  // "Platte senkrecht"
    MAT_ACTION_INPLANE_PARALLEL = 2,     // "Scheibe parallel"
    MAT_ACTION_INPLANE_PERPENDICULAR = 3, // "Scheibe senkrecht"
    MAT_ACTION_PLATE = 4,        // boards without main direction; flatwise action of LVL
    MAT_ACTION_INPLANE = 5,      // in-plane of such boards; edgewise parallel to the grain
    MAT_ACTION_FLATWISE = 6,     // flatwise action of beech and Steico LVL
    MAT_ACTION_NONE = 7,         // not a board
    MAT_ACTION_PARALLEL = 8,
    MAT_ACTION_PERPENDICULAR = 9
};

int isBoardMaterial(int type);   // 4..11, 18, 19, 20, -13..-10
int isNonVeneerPanel(int type);  // 4, 5, 7, 8, 9
int isSteicoProfile(int type);   // -13, -12
int isSolidTimber(int type);     // 0..3
int isMetalPlate(int type);      // 12, 16
int isGlulam(int type);          // 2, 3
int isLvlMaterial(int type);     // -11, 10, 11, 17, 18, 19, 20

// Characteristic values of one grade (N/mm2, rho_k in kg/m3).
struct HolzGuete {
    const char *name;
    double E0mean, E90mean, Gmean;
    double rhok;
    double fmk, ft0k, ft90k, fc0k, fc90k, fvk;
};

// Number of grades of softwood (0, 13), hardwood (1), glulam (2, 3) and Baubuche GL75 (17) in the
// rule set in force; 0 for other types.
int timberGradeCount(int type);
// Grade record of those types in the rule set in force; null for another type or a grade outside
// the list.
const HolzGuete *timberGradeRecord(int type, int grade);
// The same for a given rule set (eurocode not 0: the Eurocode records, else DIN 1052).
const HolzGuete *timberGradeRecordOf(int type, int grade, int eurocode);

// E, G, E05 and G05 of a material (kN/m2) for an action code and a board thickness t (mm).
int materialValues(int type, int grade, int actionCode, double t, double *E, double *G,
                   double *E05, double *G05);
// E_90,mean (kN/m2) of softwood, hardwood, glulam, Furnierschichtholz and Baubuche GL75.
int materialE90(int type, int grade, double *E90);
