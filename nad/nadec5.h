// Timber part of a national annex (EN 1995-1-1 and EN 1995-1-2, Eurocode 5).
//
// NadEc5Params holds what a national annex may choose for timber design: the partial factors
// gamma_M per material group and design situation, k_mod by load-duration class and service
// class, k_def, the deflection limits, the crack factor k_cr, the torsion shape factor, the
// factor of the German NCI to 6.3.3(2) and the switches of rules of the German national annex
// ("NA-DE"). The active annex's record is reached through getEc5Nad (nadset.h); the timber and
// fastener formulas read it through the process-wide pointer activeEc5Nad.
//
// The record is stored as the "#EC5" block of an annex file and, in legacy mode, read from the
// "#NAD" blocks of the old annex defaults file. The block carries its own layout version; the
// writer always writes version 17 and the reader accepts every older one.
#pragma once

#include <cstdint>
#include <cstdio>

// Load-duration classes, the first index of NadEc5Params::kmod.
enum NadLoadDuration {
  NAD_LDC_PERMANENT = 0,   // "ständig"
  NAD_LDC_LONG = 1,        // "lang"
  NAD_LDC_MEDIUM = 2,      // "mittel"
  NAD_LDC_SHORT = 3,       // "kurz"
  NAD_LDC_INSTANTANEOUS = 4  // "sehr kurz"
};

// Rows of NadEc5Params::deflectionLimits.
enum NadDeflectionLimit { NAD_W_INST = 0, NAD_W_FIN = 1, NAD_W_NET_FIN = 2 };

// Columns of NadEc5Params::deflectionLimits.
enum NadSpanKind { NAD_SPAN_NORMAL = 0, NAD_SPAN_CANTILEVER = 1 };

// Current layout version of the "#EC5" block.
enum { NAD_EC5_VERSION = 17 };

struct NadEc5Params {
  int32_t nationalRules;           // not 0: rules of the German national annex
  int32_t version;                 // layout version of the block (17)
  int32_t useTableNA1;             // 2.3.1.2(2)P: load-duration classes by Tabelle NA.1
  int32_t useNA11;                 // 8.3.1.2(2)P: NA.11 for nail penetration over 4 d
  double gammaMPanels;             // "LVL, Sperrholz, OSB"
  double gammaMParticleBoard;      // "Spanplatten"
  double gammaMHardFibreboard;     // "Harte Faserplatten"
  double gammaMMediumFibreboard;   // "Mittelharte Faserplatten"
  double gammaMMdf;                // "MDF-Faserplatten"
  double gammaMSoftFibreboard;     // "Weiche Faserplatten"
  double gammaMConnections;        // "Verbindungen"
  double gammaMNailPlates;         // "Nagelplatten"
  double gammaMSteelInConnections; // "Stahl in Verbindungen"
  double gammaMGypsum;             // "Gipskarton, etc."
  int32_t useTableNA4;             // 3.1.3: modification factors by Tabelle NA.4
  int32_t useTableNA15;            // 8.3.2: f_ax, f_head of profiled nails by Tabelle NA.15
  int32_t threadedRodsNA;          // 8.5.3(2): threaded rods as by NA-DE
  int32_t ltbNA;                   // 6.3.3(7): lateral-torsional buckling by NA-DE
  int32_t simplifiedFastenerNA;    // 8.2.4(1): simplified fastener method by NA-DE
  int32_t windKmodMean;            // "kurz/sehr kurz": k_mod is the mean of both values
  int32_t fireFlag;                // kept beside gammaMFire in the file
  double gammaMSolid;              // "Vollholz"
  double gammaMGlulam;             // "Brettschichtholz"
  double gammaMAccidental;         // every material, accidental situation
  double gammaMFire;               // gamma_M,fi, every material ("Brandschutz")
  double kmod[5][3];               // [load-duration class][service class - 1]
  double kdef[3];                  // [service class - 1]
  double deflectionLimits[3][2];   // n of l/n: [w_inst, w_fin, w_net,fin][normal, cantilever]
  int32_t kcrRule;                 // 1: EN 1995-1-1; 2: NA-DE (2.0/f_v,k, 2.5/f_v,k)
  int32_t wNetFinCombination;      // w_inst in w_net,fin: 1 characteristic, 2 quasi-permanent
  double kcrSolid;                 // k_cr of solid timber and glulam (rule 1), hardwood (rule 2)
  double kcrOther;                 // k_cr of every other material
  int32_t useNA20;                 // 9.2.4.2 method A: NA.20
  int32_t useNA21;                 // 9.2.4.2: NA.21
  int32_t useNA816;                // NA.8.1.6: reduced tensile strength
  int32_t useNA7;                  // NA.7: hole diameter in steel parts + 1 mm
  double kShapeFactor;             // torsion: k_shape = 1 + kShapeFactor * h/b ...
  double kShapeMax;                // ... at most kShapeMax
  double nci633Factor;             // NCI to 6.3.3(2), lateral-torsional buckling of glulam
  double gammaMClt;                // "Brettsperrholz"
};

// Writes the defaults (EN 1995-1-1 recommended values), version 17, nationalRules 0.
NadEc5Params *initEc5Nad(NadEc5Params *rec);

// Writes the block body of the "#EC5" section. Nothing for a null file or record; stops at the
// first line whose write fails.
void writeEc5Nad(FILE *fp, const NadEc5Params *rec);

// Reads a block body into rec, starting from the defaults. inAnnexFile nonzero: the file stands
// after the "#EC5" line of an annex file. Zero: legacy mode for the old "#NAD" files, the block
// title " EC5 Parameter" is searched first (not past the next "#NAD" line). Returns 0 after a
// complete read (also when the legacy title is missing), nonzero after a failed scan.
int readEc5Nad(FILE *fp, NadEc5Params *rec, int inAnnexFile);

// 0 when the two records count as equal, 1 otherwise. Records of a version below 10 count as
// equal; fireFlag, gammaMFire and version are not compared.
int compareEc5Nad(const NadEc5Params *a, const NadEc5Params *b);

// Copies every field but version; nothing when either is null.
void copyEc5Nad(NadEc5Params *dst, const NadEc5Params *src);

// Sets nationalRules; returns rec.
NadEc5Params *setEc5NationalRules(NadEc5Params *rec, int value);

// Record check: every record is accepted.
int checkEc5Nad(void);
