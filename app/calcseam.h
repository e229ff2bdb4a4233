// The load-case calculation and the design-check run as the main window calls them. The window
// reaches the analysis through this seam, so its tests replace the analysis (success or failure)
// without running meshex or solvex; the program installs MEBA95_DATA::cal_lastfaelle at start.
#pragma once

#include <functional>

// onlyLoad true: read the stored net and results without running an analysis. Returns 1 when
// the results were read, else 0.
using CalLastfaelleFunction = std::function<int(bool onlyLoad)>;

// Installs the calculation; an empty function restores the default, which reads nothing and
// answers 0.
void setCalLastfaelle(CalLastfaelleFunction function);
int runCalLastfaelle(bool onlyLoad);

// The design-check run over all checks after a successful analysis. The window calls it through
// this seam so that its tests record the call; the program installs the real run at start.
using DesignRunFunction = std::function<void()>;

// Installs the design-check run; an empty function restores the default, which does nothing.
void setDesignRun(DesignRunFunction function);
void runDesignRun();
