// Steel part of a national annex (Eurocode 3): the EC3-1 part (EN 1993-1-1 partial factors, bow
// imperfections, lateral-torsional buckling parameters, EN 1993-1-2 gamma_M,fi) and the EC3-8
// part (EN 1993-1-8 connection factors, EN 1993-1-5 shear lag note and eta, EN 1993-1-9 gamma_Mf,
// EN 1993-6 gamma_M,ser of crane runways).
//
// The active annex's record is returned by getEc3Nad (nadset.h); the design values of steel parts
// read gammaM0, gammaM1 and gammaM2 through the process-wide pointer activeEc3Nad. The record is
// the "#EC3" block of an annex file; legacy mode reads the sections of the old "#NAD" blocks.
#pragma once

#include <cstdint>
#include <cstdio>

// Current layout versions of the two bodies.
enum { NAD_EC3_1_VERSION = 5, NAD_EC3_8_VERSION = 4 };

struct NadEc3_1Params {
  int32_t version;            // block version (5)
  double gammaM0;             // "Querschnittsversagen"
  double gammaM1;             // "Stabilitätsversagen"
  double gammaM2;             // "Bruchversagen infolge Zug"
  double gammaM0Acc;          // accidental situation
  double gammaM1Acc;
  double gammaM2Acc;
  int32_t modifyChiLtGeneral; // 6.3.2.2(2): factor f for chi_LT in the general case
  double gammaMFire;          // EN 1993-1-2 2.3(1)
  double lambdaLt0;           // 6.3.2.3(1), Gl. (6.57)
  double betaLt;
  int32_t fGiven;             // 6.3.2.3(2): 1 = factor f given directly
  double fValue;
  int32_t kcFromTable;        // 1 = k_c from Tabelle 6.6, 0 = k_c given
  double kcValue;
  double e0Elastic[5];        // 5.3.2(3)b): n of e0/L = 1/n, curves a0, a, b, c, d, elastic
  double e0Plastic[5];        // the same, plastic analysis
};

struct NadEc3_8Params {
  int32_t version;            // block version (4)
  double gammaM3;             // "Gleitfestigkeit (Kat.C, GZT)"
  double gammaM4;             // "Injektionsschrauben"
  double gammaM5;             // "Hohlprofile in Fachwerken"
  double gammaM6Ser;          // "Bolzen (GZG)"
  double gammaM7;             // "Vorspannung hochfester Schrauben"
  double gammaM3Ser;          // "Gleitfestigkeit (Kat.B, GZG)"
  int32_t shearLagNote;       // EN 1993-1-5: note 2 or 3 for shear lag
  double eta;                 // EN 1993-1-5 5.1(2)
  double gammaMfTolerantLow;  // EN 1993-1-9 3(7)
  double gammaMfSafeLifeLow;
  double gammaMfTolerantHigh;
  double gammaMfSafeLifeHigh;
  double gammaMSerCrane;      // EN 1993-6 7.5(1)
};

struct NadEc3Params {
  int32_t nationalRules;
  NadEc3_1Params part1;
  NadEc3_8Params part8;
};

// Defaults: nationalRules 0 and the defaults of both parts; returns the EC3-8 part.
NadEc3_8Params *initEc3Nad(NadEc3Params *rec);
// The national variant: nationalRules 1 and the national defaults of both parts.
NadEc3_8Params *initEc3NadNational(NadEc3Params *rec);
NadEc3_1Params *initEc3_1Nad(NadEc3_1Params *part);
NadEc3_1Params *initEc3_1NadNational(NadEc3_1Params *part);
NadEc3_8Params *initEc3_8Nad(NadEc3_8Params *part);
NadEc3_8Params *initEc3_8NadNational(NadEc3_8Params *part);

// Writes " EC3-1 Parameter", the EC3-1 body, " EC3-8 Parameter" and the EC3-8 body.
void writeEc3Nad(FILE *fp, const NadEc3Params *rec);
// Reads the "#EC3" block (inAnnexFile nonzero) or the EC3 sections of an old "#NAD" block.
// Returns inAnnexFile for a null file or record; otherwise 0 after a complete read, 1 after a
// failed scan, or the result of a title search that failed (0 end of file, 2 at "#NAD").
int readEc3Nad(FILE *fp, NadEc3Params *rec, int inAnnexFile);

void writeEc3_1Block(FILE *fp, const NadEc3_1Params *part);
void writeEc3_8Block(FILE *fp, const NadEc3_8Params *part);
// 0 on success, 1 on a failed scan.
int readEc3_1Block(FILE *fp, NadEc3_1Params *part);
int readEc3_8Block(FILE *fp, NadEc3_8Params *part);

// 0 when equal, 1 otherwise.
int compareEc3Nad(const NadEc3Params *a, const NadEc3Params *b);
int compareEc3_1Nad(const NadEc3_1Params *a, const NadEc3_1Params *b);
int compareEc3_8Nad(const NadEc3_8Params *a, const NadEc3_8Params *b);

// Copy every field but version; nationalRules is not copied.
void copyEc3Nad(NadEc3Params *dst, const NadEc3Params *src);
void copyEc3_1Nad(NadEc3_1Params *dst, const NadEc3_1Params *src);
void copyEc3_8Nad(NadEc3_8Params *dst, const NadEc3_8Params *src);

NadEc3Params *setEc3NationalRules(NadEc3Params *rec, int value);

// Record checks: every record is accepted.
int checkEc3Nad(void);
int checkEc3_1Nad(void);
int checkEc3_8Nad(void);
