// Contents of the two annexes shipped in DATA/NAD: "EC-Standardparameter" (Standard.NAD, the
// recommended values of the Eurocodes) and "Deutschland" (Deutschland.NAD, the German national
// annexes). The shipped files are written from these sets by the annex writer.
#pragma once

#include "nad/nadset.h"

// Fills set with the shipped annex: german 0 gives "EC-Standardparameter" (flag 19), otherwise
// "Deutschland" (flag 18, national rules 1). The set is built from nothing (no EC1 tables).
void buildShippedNadSet(int german, NadParameterSet *set);
