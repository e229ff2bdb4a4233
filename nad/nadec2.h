// Concrete part of a national annex (EN 1992-1-1, EN 1992-1-2 fire, EN 1992-2 bridges).
//
// NadEc2Params holds the partial factors per design situation, the cover tables per exposure
// class, reduction and shear factors, minimum reinforcement, crack and deflection factors, the
// fire-design choices, the bridge values and the form switches that say whether a national value
// is the quantity itself (1) or the coefficient of the standard's formula (2). Covers are in cm,
// every other value is dimensionless.
//
// The record is the "#EC2" block of an annex file and of the old "#NAD" blocks. The writer
// always writes layout version 20; the reader brings every older layout up to date.
#pragma once

#include <cstdint>
#include <cstdio>

enum { NAD_EC2_VERSION = 20 };

struct NadEc2Params {
  int32_t nationalRules;              // not 0: German national annex ("NA-DE")
  int32_t version;                    // layout version of the block (20)
  char exposureClassNames[12][5];     // 4.4.1.2: "---", "X0 ", "XC1" ... "XS3"
  char roughnessNames[4][11];         // 6.2.5: "verzahnt" ... "sehr glatt"
  char situationNames[4][21];         // 2.4.2.4: design situations
  double cMinDur[12];                 // 4.4.1.2(5): c_min,dur per exposure class [cm]
  double deltaCDurGamma[12];          // 4.4.1.2(6): delta c_dur,gamma [cm]
  double gammaC[4];                   // 2.4.2.4(1): persistent, fatigue, earthquake, accidental
  double gammaS[4];
  double gammaCSls;                   // 2.4.2.4(2)
  double gammaSSls;
  double deltaCDev;                   // 4.4.1.3(1)P [cm]
  double deltaCDurSt;                 // 4.4.1.2(7) [cm]
  double deltaCDurAdd;                // 4.4.1.2(8) [cm]
  double alphaCc;                     // 3.1.6(1)P
  double alphaCt;                     // 3.1.6(2)P
  double alphaCcPl;                   // 12.3.1(1)
  double alphaCtPl;
  double alphaLcc;                    // 11.3.5(1)
  double alphaLct;                    // 11.3.5(2)
  double gammaCE;                     // 5.8.6(3)
  double asMinBeamFactor;             // 9.2.1.1(1)
  double asMinColumnFactor;           // 9.5.2(2)
  double asVminWallFactor;            // 9.6.2(1)
  double asMinBeamLowerBound;         // 9.2.1.1(1)
  double asMinColumnLowerBound;       // 9.5.2(2)
  double redistK[6];                  // 5.5(4): k1 ... k6
  double spareFactor;                 // kept in the block, compared and copied
  double cRdC;                        // 6.2.2(1)
  double vMin;
  double k1Shear;
  double nuV;                         // 6.2.2(6)
  double nuT;                         // 6.3.2(4)
  double cLRdC;                       // 11.6.1(1)
  double vLMin;
  double k1Light;
  double nuL;                         // 11.6.1(2)
  double nuLT;
  double cotThetaMin;                 // 6.2.3(2)
  double cotThetaMax;
  double nu1;                         // 6.2.3(3)
  double nu1L;                        // 11.6.2(1)
  double alphaCw;                     // 6.2.3(3)
  double kFlange;                     // 6.2.4(6)
  double roughnessC[4];               // 6.2.5(1)
  double roughnessMu[4];
  double roughnessNu[4];
  double rhoWMin;                     // 9.2.2(5)
  double cotThetaTensionFlange;       // 6.2.4(4)
  double cotThetaCompressionFlange;
  double kP;                          // 12.6.3(2)
  double k3Crack;                     // 7.3.4(3)
  double k4Crack;
  double k1Fatigue;                   // 6.8.7(1)
  double gammaFFat;                   // 6.8.4(1)
  double kSystem[5];                  // 7.4.2(2): Einfeld, Endfeld, Mittelfeld, Flachdecke, Kragträger
  double k1BarSpacing;                // 8.2(2)
  double beta1;                       // 9.2.1.2(1)
  double beta2;                       // 9.2.1.4(1)
  double theta0Denominator;           // 5.2: theta_0 = 1/n
  double gammaMFi;                    // fire 2.3(2)
  double lambdaCFactor;               // fire 3.3.3(1)
  double kHsc;                        // fire 6.4.2.1(3)
  double kmHsc;                       // fire 6.4.2.2(2)
  double lambdaLim;                   // 5.8.3.1(1)
  double bridgeGammaC[4];             // bridges 2.4.2.4(1)
  double bridgeGammaS[4];
  double bridgeAlphaCc;               // bridges 3.1.6(101)P
  double bridgeAlphaCt;               // bridges 3.1.6(102)P
  double bridgeCRdC;                  // bridges 6.2.2(101)
  double bridgeVMin;
  double bridgeK1Shear;
  double bridgeCotThetaMin;           // bridges 6.2.3(2)
  double bridgeCotThetaMax;
  double bridgeAlphaCw;               // bridges 6.2.3(103)
  double bridgeNu1;
  double bridgeK1Fatigue;             // bridges 6.8.7(101)
  double bridgeStressK[5];            // bridges 7.2: k1 ... k5
  double bridgeAsMinColumnFactor;     // bridges 9.5.2(2)
  double bridgeAsMinColumnLowerBound;
  double prestressRSup[2];            // bridges 5.10.9(1)P: pre-tensioned/unbonded, bonded
  double prestressRInf[2];
  int32_t asMinBeamForm;              // form switches: 1 plain value, 2 coefficient
  int32_t asMinColumnForm;
  int32_t asVminWallForm;
  int32_t k2Form;
  int32_t k4Form;
  int32_t vMinForm;
  int32_t nuVForm;
  int32_t vLMinForm;
  int32_t nuLForm;
  int32_t nu1Form;
  int32_t nu1LForm;
  int32_t rhoWMinForm;
  int32_t lambdaCForm;                // fire: 1 limit value of the options, 2 by lambdaCFactor
  int32_t steelClassFire;             // fire 3.2.3(5): 1 class X, otherwise class N
  int32_t hscClass;                   // fire 6.1(5): class 1, 2 or 3
  int32_t lambdaLimForm;
  int32_t bridgeAsMinColumnForm;
  int32_t bridgeVMinForm;
  int32_t bridgeNu1Form;
  double reservedReal1;               // kept in the block; not compared, not copied
  double reservedReal2;
  int32_t reservedChoice;             // kept in the block, compared and copied: 0, 1, 2
};

// Writes every default (EN 1992 recommended values), version 20, nationalRules 0.
void initEc2Nad(NadEc2Params *rec);
// The German defaults: the EC2 record of the shipped annex "Deutschland", loaded once per process
// into a private set and copied (copyEc2Nad) into rec on every call.
void initEc2NadGerman(NadEc2Params *rec);
// Copies every field but version and the two reserved reals; the name tables as texts.
void copyEc2Nad(NadEc2Params *dst, const NadEc2Params *src);
void copyEc2NadChecked(NadEc2Params *dst, const NadEc2Params *src);
NadEc2Params *setEc2NationalRules(NadEc2Params *rec, int value);

// Writes the block body; nothing when either argument is null.
void writeEc2Nad(FILE *fp, const NadEc2Params *rec);
// Reads a block body from the current position, starting from the defaults, and brings an older
// layout up to date. Returns 0 after a complete read, 1 when a value could not be read (the
// fields read so far keep their values, the rest their defaults).
int readEc2Nad(FILE *fp, NadEc2Params *rec);
// 0 when equal (also when either version is 0 or less), 1 when different or either is null.
int compareEc2Nad(const NadEc2Params *a, const NadEc2Params *b);
// Forces gammaMFi 1.0 (and kHsc, kmHsc 1.0 under national rules), tests the switches and, with
// repair, sets those out of range; returns the number found out of range.
int checkEc2Nad(NadEc2Params *rec, int repair);

// Fills rec for the concrete standard of the designation code (naddisplay.h): the Eurocode
// values of initEc2Nad for EN 1992-1-1 (4) and EN 1992-2 (21), the DIN 1045-1 values for every
// other code (the roughness rows by the DIN 1045-1 edition switch); the bridge stress limits and
// the prestress factors keep what rec held there. Nothing for a null record.
void presetEc2NadForStandard(int code, NadEc2Params *rec);
