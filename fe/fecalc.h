// The calculation run of the panel: the net run with meshex, the analysis passes with solvex and
// the result reader (slots of MEBA95_DATA, declared in model/kolpdata.h), and what the run and the
// reader share.
#pragma once

#include "model/kolpdata.h"

#include <QString>

// The result file of a pass: fem_base_name + ".fem"; the plate pass of a folded-plate run keeps
// its results in fem_base_name + "1.fem", so that the in-plane pass cannot replace them.
QString resultFileName(CALCULATION_MODES pass);
