// Load, partial safety and combination factors of a national annex (EN 1990, Eurocode 0), for
// buildings and for road, foot and railway bridges.
//
// F,sup and F,inf are the upper and lower partial factors gamma_F,sup and gamma_F,inf of a row of
// actions; psi0, psi1, psi2 (and psi2E, psi2 in the earthquake situation) the combination
// factors. The record is the "#EC0" block of an annex file.
#pragma once

#include <cstdint>
#include <cstdio>

struct NadEc0Params {
  int32_t version;                     // block format version
  double buildingPersistent[7][2];     // rows of action kinds x (F,sup, F,inf)
  double buildingAccidental[7][2];
  double buildingEarthquake[7][2];
  double buildingServiceability[7][2];
  double buildingPsi[12][4];           // combination rows x (psi0, psi1, psi2, psi2E)
  double bridgePersistent[15][2];
  double bridgeAccidental[15][2];
  double bridgeEarthquake[15][2];
  double bridgeServiceability[15][2];
  double roadPsi[14][3];               // (psi0, psi1, psi2)
  double footPsi[7][3];
  double railPsi[31][3];
  double railAlpha[3];                 // one track, two tracks, three or more tracks loaded
};

// Rows of the building groups.
enum NadEc0BuildingAction {
  NAD_EC0_PERMANENT = 0,     // "ständige Lasten"
  NAD_EC0_VARIABLE = 1,      // "veränderliche Lasten"
  NAD_EC0_FLUID = 2,         // "Flüssigkeitsdruck/Maschinenlasten"
  NAD_EC0_CONSTRAINT = 3,    // "Zwang"
  NAD_EC0_PRESTRESS = 4,     // "Vorspannung"
  NAD_EC0_ACCIDENTAL = 5,    // "außergewöhnliche Einwirkungen"
  NAD_EC0_EARTHQUAKE = 6     // "Erdbeben"
};

// Value i (1..383) of the record in its order (the position a factor has in the annex tables):
// 1-14 building persistent, 15-28 accidental, 29-42 earthquake, 43-56 serviceability rows
// (F,sup, F,inf), 57-104 building psi rows (psi0, psi1, psi2, psi2E), 105-134, 135-164, 165-194,
// 195-224 the four bridge groups (F,sup, F,inf), 225-266 road, 267-287 foot, 288-380 railway
// psi rows (psi0, psi1, psi2), 381-383 alpha. Null for a null record or an i outside 1..383.
double *ec0Value(NadEc0Params *rec, int i);
const double *ec0Value(const NadEc0Params *rec, int i);

// Writes the defaults: version 0, the EN 1990 recommended values with the German choices for
// settlements and other actions.
NadEc0Params *initEc0Nad(NadEc0Params *rec);

// Writes the "#EC0" block body (the annex writer puts the keyword line before it): the building
// groups, the building psi0-psi2, the block version 5, the bridge groups, the road, foot and
// railway psi rows, alpha, and last the building psi2E on one line. Numbers with two decimals.
void writeEc0Factors(FILE *fp, const NadEc0Params *rec);
// Reads an EC0 block. mode 1: the file stands after the "#EC0" line of an annex file. mode 0:
// the old annex defaults file; the section " Lastfaktoren" is searched first, up to the next
// "#NAD" line (not found: the position is kept and nothing is read). Older blocks are read in
// their layout: without the version line the bridge values stay as they were and the version is
// 2; up to version 3 the foot-traffic bridge row is the road-traffic row; before version 5 psi2E
// stays. Returns 1 when the block was read to its end, else 0 (values read so far are kept).
int readEc0Factors(FILE *fp, NadEc0Params *rec, int mode);
// 0 when every value the block carries agrees within 0.0001, else 1 (also for a null record).
int compareEc0Nad(const NadEc0Params *a, const NadEc0Params *b);
// Copies every value except the version; nothing when either is null.
void copyEc0Nad(NadEc0Params *dst, const NadEc0Params *src);
// Record check of the annex editor: nothing to correct, always 0.
int checkEc0Nad(void);

// Hands the active annex's building factors to the check editor's Eurocode tables: the partial
// factors of rows 1-5 of the four design situations (entry 5: 0 for persistent and
// serviceability, F,sup of "außergewöhnliche Einwirkungen" / "Erdbeben" in both accidental /
// earthquake tables), and psi0, psi1, psi2, psi2E of the combination rows with the snow row
// chosen by the check editor's altitude switch; then regenerates the standard extremizations and
// load collectives and refreshes the check editor's page.
void Apply_NAD_Factors(void);
