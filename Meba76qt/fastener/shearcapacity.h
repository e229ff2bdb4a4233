// Characteristic load-carrying capacity F_v,Rk of one dowel-type fastener per shear plane after
// the Johansen equations of EN 1995-1-1 8.2.2 and 8.2.3 (DIN 1052 forms without an annex): timber
// or board to timber, steel plate to timber, single and double shear, with the rope effect, the
// staple rules, the embedment strength of the CLT panel itself and the bearing limit of aluminium
// plates. Units: N, mm, N/mm2, Nmm; angles in the connection in degrees.
#pragma once

#include "Meba76qt/fastener/fastenerconnection.h"
#include "Meba76qt/fastener/fastenerspacings.h"

// Failure mode codes of FastenerCapacityResult::mode: 1-6 single shear timber, 7-10 double shear
// timber, 11/12 thin and 13-15 thick steel plate in single shear, 19/20 thin and 21/22 thick outer
// plates in double shear, 23/24 and 27-29 plates between thin and thick.

// What one connection computation keeps: the capacity per shear plane with its embedment
// strengths and yield moment, the axial values of the joint drivers, the spacings in the two side
// faces of the panel and in the board. 728 bytes, stored raw in the joint result file.
struct FastenerCapacityResult {
    int embedmentStatus1;       // notice of the embedment strength of member 1 (0 for CLT, plates)
    int embedmentStatus2;
    double fh1;                 // f_h,1,k
    double fh2;                 // f_h,2,k
    double myk;                 // M_y,Rk used
    double fuAluminium;         // f_u,k of an aluminium plate member
    double aluminiumCapacity;   // bearing capacity of the aluminium plate
    double aluminiumValue1;     // k1 of the bearing
    double aluminiumValue2;     // alpha_d of the bearing
    double capacity;            // F_v,Rk of the fastener
    double fuUsed;              // f_u,k of the yield moment in a steel-to-timber connection
    int mode;                   // failure mode code
    int plateClass;             // 0 thin, 1 between, 2 thick steel plate
    double faxOutA;             // f_ax,k and effective length of the first withdrawal in the panel
    double faxOutB;
    double faxOutC;             // the same of the second withdrawal in the panel
    double faxOutD;
    double faxOutE;             // the same of the withdrawal in the board
    double faxOutF;
    double faxkT1;              // F_ax,k of the first computation, limited by R_tu,k
    double faxkT2;
    double faxkC;               // capacity of a compressed screw, limited by R_tu,k
    double rtuk;                // tensile capacity R_tu,k
    double fheadRk;             // head capacity F_head,Rk
    double fh2Copy;             // f_h,2 after the capacity per shear plane
    double faxOutCCopy;         // faxOutC after the capacity per shear plane
    double headOut;             // value of the head pull-through computation
    FastenerSpacings sideFace1; // minimum spacings in the side face of the panel
    FastenerSpacings sideFace2;
    FastenerSpacings board;     // minimum spacings in the board
    double reserved[30];
};
static_assert(sizeof(FastenerCapacityResult) == 728, "raw block of the joint result file");

// For a staple raises connection->fuk to at least 800; shearKind 1 single shear, 2 double shear
// (any other: no capacity); the value goes to result->capacity (result may be null). Returns 0.
int fastenerShearCapacity(FastenerConnection *connection, int shearKind,
                          FastenerCapacityResult *result);
// F_v,Rk in single shear; result may be null.
double fastenerCapacityPerPlane(const FastenerConnection *connection,
                                FastenerCapacityResult *result);
// F_v,Rk per shear plane in double shear (member 2 is the middle member); result may be null.
double fastenerCapacityDoubleShear(const FastenerConnection *connection,
                                   FastenerCapacityResult *result);
// f_h,k of a fastener in the CLT panel between the depths depthFrom and depthTo; alpha (force to
// grain) and epsilon (axis to grain) in radians; narrowFace set: in the narrow face. 0 for a null
// layup.
double cltEmbedmentStrength(const KOLP_AUFBAU *layup, int fastenerType, double d,
                            double depthFrom, double depthTo, int predrilled, double alpha,
                            double epsilon, int narrowFace);
// Rope-effect addition min(F_ax / 4, k johansenPart) by fastener type: k 0.15 for nails and
// staples, 0.4 for the connector screw, 0.5 for special nails, 0.25 for bolts, 1.0 for screws and
// every other code; the connector nail (Simpson CNA) adds 0.6 F_ax without a limit.
double ropeEffectContribution(int fastenerType, double johansenPart, double axialCapacity);
// The same with F_ax,Rk halved for staples (the joint engine's form).
double ropeEffect(int fastenerType, double johansenPart, double axialCapacity);
// Steel-to-timber connection: plate class, M_y, f_h and t of the timber member, then the lengths
// of the embedment zones min(0.4 t, t), min(1.4 sqrt(M/(f_h d)), t), min(2 sqrt(M/(f_h d)), t),
// min((sqrt(2 + 4 M/(f_h d t^2)) - 1) t, t). out holds 8 values; nothing for a null argument.
void steelTimberEmbedmentLengths(const FastenerConnection *connection, double *out);
