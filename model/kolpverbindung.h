// The connection sub-record of beams and joints (KOLP_VERBINDUNG, which the joint code calls
// FugeFastenerData) and the member-check settings of a beam (KOLP_NW_SETTINGS).
//
// Both are plain records copied as a whole (dialogs edit copies). Lengths in mm, angles in
// degrees, strengths in N/mm2.
#pragma once

#include "model/kolpbase.h"
#include "Meba76qt/fastener/fugeuserscrew.h"

#include <cstdio>

static_assert(int(FUGE_USER_SCREW_NAME_SIZE) == int(KOLP_NAME_SIZE),
              "the user screw name keeps the length of the element names");

// The fastener of a joint or beam with its options.
struct KOLP_VERBINDUNG {
    explicit KOLP_VERBINDUNG(int fastenerType = 0) { initFugeScrewSets(fastenerType); }

    // Sets every field to its default; the fastener type is the argument.
    void initFugeScrewSets(int number);

    // The 26 lines of the connection block of the project data file. writeData returns 0
    // without a file or counter, 1 after all lines, and after a failed line the counter plus 1
    // (which it stores). readData reads nothing and returns 1 for a version below 6, else 1
    // when every line gave its values and 0 at the first that did not; every line read
    // advances the counter.
    int writeData(FILE *file, int *lineCounter);
    int readData(FILE *file, int *lineCounter, int version);

    // Working values of the connection computation.
    int material1, material2;
    int grade1, grade2;
    double thickness1, thickness2;
    double t1, t2;

    int reservedOne;
    int fastenerType;        // FastenerType
    int fibreSaturated;
    int minThicknessRule;
    int resinCoated;
    int ropeEffect;
    int reservedC;
    int fittedBolt;
    int threadedRod;

    int diameterIndex, lengthIndex;
    int steelGrade;          // -99: a free f_u,k
    int boltSizeIndex;
    int predrilled;
    int predrilledCore;
    int speciesPermitted;
    int douglas;
    int reservedD;

    double fuk;              // tensile strength f_u,k
    double d;
    double length;
    double lef;
    double d1;
    double washerDiameter;
    double dk;
    double screwAngle;

    FugeUserScrew userAssy;
    FugeUserScrew userSpax;

    // Option block of the fastener panels.
    int nailFree, stapleFree, specialNailFree, screwFree, fastenerFree;
    double nailD, nailLength, nailDk;
    double specialNailD, specialNailLength, specialNailLef, specialNailDk;
    double stapleD, stapleLef, stapleLength, stapleBackWidth, stapleGrainAngle;
    double screwD, screwD1, screwLength, screwLef, screwDk;
    int screwWasher, screwWasherAuto;
    double screwWasherDiameter;
    int spaxAssyWasher, spaxAssyWasherAuto, spaxAssyStainless;
    double spaxAssyWasherDiameter, spaxAssyAngle;
    double boltWasherDiameter, reservedWasherD;
    int washerKind, stainless, washerAuto, washerUsed;
    int boltWasherAuto, reservedOptionFlag, nailLoadClass, nailWithdrawalClass;
};

using FugeFastenerData = KOLP_VERBINDUNG;

// f_u,k [N/mm2] the connection computes with. A wood screw, dowel or bolt with a steel grade of
// the list (a code that is not negative) takes the grade's f_u,k: the print list names that
// grade, and the joint dialog shows its value, so a record's own f_u,k left from elsewhere (the
// default 800 beside the default grade FK 4.8) never goes into M_y,k and R_tu,k unseen. The
// free grade (-99) and every other fastener take the record's f_u,k.
double connectionTensileStrength(const KOLP_VERBINDUNG &fastener);

// Kinds of a protective board (the board dialog's choice; the beam sides' boardKind and the
// wall's brndPlatteV / brndPlatteH).
enum { BOARD_GYPSUM_TYPE_F = 0, BOARD_ROCK_WOOL = 1 };
// The board kind as the print list names it ("Gipsplatte Typ F", "Steinwolle"), in the print
// list's code page; null for a kind that is neither.
const char *fireBoardName(int kind);

// Fire exposure of one side of a beam (+m, -m, +n, -n).
struct KOLP_FIRE_SIDE {
    int exposed;
    int boarded;
    int tCh;
    int tF;
    int separateTf;     // not 0: t_f user-defined
    int depthEditable;
    int boardKind;
    double k2;
    double dEf;         // charring depth taken off this side [mm]
    double boardThickness;
};

// Design-check settings of one beam.
struct KOLP_NW_SETTINGS {
    KOLP_NW_SETTINGS() { initNachweisSettings(); }

    // Sets every field to its default.
    void initNachweisSettings();

    int bucklingN;          // "Knicksicherheit um n-Achse"
    int bucklingM;          // "Knicksicherheit um m-Achse"
    int lateralTorsional;   // "Biegedrillknicken"
    int loadBearing;        // load-bearing checks
    int userLengthN, userLengthM, userLengthLtb;  // 1: the given length applies
    double lengthN, lengthM, lengthLtb;           // given buckling lengths [mm]
    int setting1, setting2;
    int plastic, elastic, classification, bucklingInPlane, bucklingOutOfPlane;
    int fireCheck;
    int fireDuration;       // required fire resistance [min]
    int fireBucklingN, fireBucklingM, fireBucklingLtb;
    KOLP_FIRE_SIDE fireSides[4];
    int userCharringRate;
    double charringRate;    // beta_n; written by the check run unless the user's is set
};

// The faces of a beam's section: its local axis l runs along the beam, m across it in the panel
// plane and n along the panel's normal. The depth h is the dimension in the panel plane (the
// in-plane analysis bends the beam with b h^3 / 12), the width b the one along n. So the faces
// +m and -m (fire sides 0 and 1) lie across h and their charring reduces h; +n and -n (sides 2
// and 3) reduce b.
bool fireSideReducesDepth(int side);
// "+m", "-m", "+n", "-n" for the sides 0 to 3.
const char *fireSideName(int side);
// The failure time t_f [min] of a side's protection in force: its own t_f with the switch for
// it on, but never below t_ch, else t_ch (the board fails when charring starts).
int fireSideFailureTime(const KOLP_FIRE_SIDE &side);
// Whether an exposed, protected side has its own t_f switched on with a value below its t_ch
// (then t_ch is in force, and the dialog and the list say so).
bool fireSideTfBelowTch(const KOLP_FIRE_SIDE &side);
// d_ef [mm] of a side as the fire check takes it: 0 for a side not exposed, the stored d_ef
// where the user entered it (depthEditable), else effectiveCharDepth at the rate beta [mm/min]
// and fire duration t [min] with k3 = 2, t_ch and the t_f in force of a boarded side (both 0
// without a board). The settings dialog shows and the check run writes this one value.
double fireSideCharDepth(const KOLP_FIRE_SIDE &side, double beta, double t);
// d_ef [mm] of the side as computed, whether or not the user entered a depth: 0 for a side not
// exposed, else as fireSideCharDepth with depthEditable off.
double fireSideComputedCharDepth(const KOLP_FIRE_SIDE &side, double beta, double t);
// The residual section after the charring depths d_ef of the exposed sides; a section burnt
// through is 0, never negative.
void fireResidualSection(const KOLP_NW_SETTINGS &settings, double b, double h, double *bFi,
                         double *hFi);
