// MEBA95_KOLP: release of the read-back input geometry.
#include "fe/kolpnet.h"

MEBA95_KOLP::~MEBA95_KOLP()
{
    clearInputAreas();
}

void MEBA95_KOLP::clearInputAreas()
{
    for (FeInputArea &area : inputAreas) {
        delete area.outline;
        area.outline = nullptr;
        qDeleteAll(area.holes);
        area.holes.clear();
    }
    for (FeInputLine &line : inputLines) {
        delete line.arc;
        line.arc = nullptr;
    }
    inputAreas.clear();
    inputLines.clear();
    inputPoints.clear();
}
