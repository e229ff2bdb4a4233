// The legacy annex list: the annexes of the old defaults file DRAM/NADs-EC2.DEF in memory, and
// the "lokale Definitionen" a project of the older form carries in its "ACTIV_NAD_EC2" block.
// Local definitions equal to an annex of the list make that annex current.
#pragma once

#include "nad/nadec2.h"
#include "nad/nadec3.h"
#include "nad/nadec5.h"

#include <cstdio>

enum { LEGACY_NAD_NAME_SIZE = 32, LEGACY_NAD_LOAD_FACTORS = 92 };

struct LegacyNad {
  int flagNumber;     // 19 "EC-Standardparameter", 17 "lokale Definitionen", else as read
  int kind;           // 0 first default record, 1 from the old defaults file, 2 local
  char name[LEGACY_NAD_NAME_SIZE];
  NadEc2Params ec2;
  NadEc3Params ec3;
  NadEc5Params ec5;
  // Building part of the EC0 factors: four groups of 7 (F,sup, F,inf), then 12 (psi0-psi2).
  double loadFactors[LEGACY_NAD_LOAD_FACTORS];
  LegacyNad *previous;
  LegacyNad *next;
};

// Appends a record "EC-Standardparameter" (flag 19, kind 1) with default records and load
// factors and makes it current; null when memory is short.
LegacyNad *newLegacyNad(void);
// Builds the list from the old defaults file (after a first default record).
void loadLegacyNadList(void);
// Reads a "Lastfaktoren" section (the word, the version, the factors) into f.
void readLegacyLoadFactors(FILE *fp, double *f);
// Reads the local definitions that follow "ACTIV_NAD_EC2" and matches them with the list.
int readLocalNadDefinitions(FILE *fp);
// Loads the list once; then the local definitions when the file has an "ACTIV_NAD_EC2" line.
// 0 when it has none.
int readActiveNadEc2(FILE *fp);
// The current record's name, or "*** unbekannt ***".
const char *legacyNadName(void);
// Records in the list, the current one, and the list back to empty (for tests).
int legacyNadCount(void);
const LegacyNad *currentLegacyNad(void);
void freeLegacyNadList(void);
