// The load-case calculation as the main window calls it. The window reaches the analysis
// through this seam, so its tests replace the analysis (success or failure) without running
// meshex or solvex; the program installs MEBA95_DATA::cal_lastfaelle at start.
#pragma once

#include <functional>

// onlyLoad true: read the stored net and results without running an analysis. Returns 1 when
// the results were read, else 0.
using CalLastfaelleFunction = std::function<int(bool onlyLoad)>;

// Installs the calculation; an empty function restores the default, which reads nothing and
// answers 0.
void setCalLastfaelle(CalLastfaelleFunction function);
int runCalLastfaelle(bool onlyLoad);
