// Row labels of the EN 1990 load and combination factors as the print list and the annex page
// show them (8-bit texts; subscripts in the print list's lowered-text markup).
#pragma once

#include <string>

extern const char *const kBuildingActions[7];
extern const char *const kBuildingCombinations[12][2];  // label, category
extern const char *const kBridgeActions[13];
extern const char *const kRoadRows[14];
extern const char *const kFootRows[7];
extern const char *const kRailRows[31];
extern const char *const kSituations[4];

// The label without the print list's markup: a lowered text "Q\316\\fwk\316r" becomes "Q fwk".
std::string ec0PlainLabel(const char *label);
