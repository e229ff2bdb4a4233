// The records of one fastener capacity computation and its two message lists.
//
// FastenerCapacityInput holds what the capacity driver and its routines read: the fastener, the
// two members it joins (member 1 on the head side, member 2 on the point side), the design
// options, the user-defined screws, the values of a free member material and a user embedment
// law. FastenerDriverResult receives what the driver and its routines produce. Units: mm, kg/m3,
// N/mm2, N (kN where the driver says so), angles in degrees.
//
// One computation runs at a time: the message lists are process-wide and used without locks.
#pragma once

#include "Meba76qt/HolzGueten/freimaterial.h"
#include "Meba76qt/fastener/fugeuserscrew.h"

// User embedment law of a member of the undefined material (-999):
// f_h,k = c0 * d^c1 * t^c2 * rho^c3 when given is not 0.
struct UserEmbedment {
    double c0;
    double c1;   // exponent of d
    double c2;   // exponent of the member thickness t
    double c3;   // exponent of rho
    int given;
};

struct FastenerCapacityInput {
    int fastenerType;
    int catalogueIndex;
    int reserved0;
    int diameterIndex;
    int predrilled;
    int fittedBolt;
    int threadedRod;
    int fastenerCount;
    int reserved1;
    int softwoodOnly;
    int douglasFir;
    int spacingRule;
    int steelGrade;
    int reserved2;
    int serviceClass1;
    int serviceClass2;
    int loadDurationClass;
    int predrillCoreDiameter;
    int boltHoleClearance;
    double d;
    double coreDiameter;
    double boltDiameter;
    double headDiameter;
    double length;
    double threadLength;
    double listDiameter;
    int shearPlanes;
    int method;
    int panelEdgeFactor;
    int axialCheck;
    int panelEdgeFactor2;
    int material1;
    int material2;
    int grade1;
    int grade2;
    int resinCoated;
    int reducedHeadPullThrough;
    int stainless;
    double t1;
    double t2;
    double alpha1;
    double alpha2;
    double crownAngle1;
    double crownAngle2;
    double screwAngle;
    double fibreSaturated;   // above 20: wet timber (a wet joint gives 30.0)
    double reserved3;
    double gammaM1;
    double gammaM2;
    double gammaMSteel;
    double washerDiameter;   // -1.0: no washer
    double fu;
    double kmodGiven;
    int resultsInKN;
    int computeKmod;
    int member1Metal;
    int groupReduction;
    FugeUserScrew userAssy;
    FugeUserScrew userSpax;
    FREE_MATERIAL freeMaterial;
    UserEmbedment userEmbedment;
};

// The fibreSaturated value of a joint installed in wet timber.
constexpr double FASTENER_WET_TIMBER = 30.0;

enum { FASTENER_COMPRESSION_BLOCK_SIZE = 19 };

struct FastenerDriverResult {
    double rk;
    double rkConnector;
    double rdConnector;
    double rd;
    double gammaM;
    double gammaMConnector;
    double k;
    double fuUsed;
    double beta;
    double penetration;
    double rkTotal;
    double rdTotal;
    double axialHeadParameter;
    double threadCapacity1;
    double threadCapacity2;
    double headCapacity;
    double threadLength1;
    double threadLength2;
    double axialCapacity;
    double faxRk;
    double faxRd;
    double faxParameter;
    double headParameter;
    double ropeEffect;
    double kd;
    double withdrawalParameter;
    double withdrawalParameterCopy;
    double axialUnitFactor;
    double kp;
    double plateFactor;
    double rhoK1;
    double rhoK2;
    double groupFactor;
    double connectorKAlpha;
    double connectorK3;
    double connectorK1;
    double connectorK2;
    double connectorEndDistance;
    double k90;
    double fh0;
    double myRk;
    double fh1;
    double fh2;
    double myRd;
    double fh1d;
    double fh2d;
    double t1Req;
    double t2Req;
    double plateInterpolation;
    double kmod1;
    double kmod2;
    int rdEquation;
    int rkEquation;
    int spacingStatus1;
    int spacingStatus2;
    int penetrationKind;
    int tensileGoverns;
    double spacings1[6];
    double spacings2[6];
    double kSer;
    // kappa_c, lambda_k, k, N_ki,k, N_pl,k, N_pl,d, f_y,k, c_h, E_s, I_s, gamma_s,
    // kappa_c N_pl,k, R_ax,k, kappa_c N_pl,d, R_ax,d, f_ax,k, f_ax,d, F_c,Rk, F_c,Rd
    double compressionBlock[FASTENER_COMPRESSION_BLOCK_SIZE];
    double hingeLength;
    int bucklingGovernsRk;
    int bucklingGovernsRd;
    int plateClass;
    double plateFu;
    double plateGammaM;
    double plateK1;
    double plateAlphaB;
    double plateFbRk;
    double plateFbRd;
    int status;
};

// Sets every field to zero (the start of a computation); nothing for a null record.
void clearDriverResult(FastenerDriverResult *result);

enum { FASTENER_MESSAGE_LIST_SIZE = 500 };

extern int fastenerMessageList1[FASTENER_MESSAGE_LIST_SIZE];
extern int fastenerMessageCount1;
extern int fastenerMessageList2[FASTENER_MESSAGE_LIST_SIZE];
extern int fastenerMessageCount2;

// Appends a code to list 1 or 2 (any other list number: nothing) while its count is below 500;
// a further code is dropped and the count stays 500. Returns 1 when the code was stored.
int appendFastenerMessage(int list, int code);
// Empties both lists (codes and counts).
void clearFastenerMessages();
