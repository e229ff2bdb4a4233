// The analysis model: construction with the standard node tolerance.
#include "fe/femodel.h"

// A new component has no data file yet, so nothing would set the tolerance before the first
// analysis or collision check; it starts at the standard value with the box ticked.
FeModel::FeModel() : toleranceIsStandard(1), tolerance(standardTolerance) {}
