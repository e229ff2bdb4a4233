// Load, partial safety and combination factors of a national annex (EN 1990, Eurocode 0), for
// buildings and for road, foot and railway bridges.
//
// F,sup and F,inf are the upper and lower partial factors gamma_F,sup and gamma_F,inf of a row of
// actions; psi0, psi1, psi2 (and psi2E, psi2 in the earthquake situation) the combination
// factors. The record is the "#EC0" block of an annex file.
#pragma once

#include <cstdint>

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

// Writes the defaults: version 0, the EN 1990 recommended values with the German choices for
// settlements and other actions.
NadEc0Params *initEc0Nad(NadEc0Params *rec);
