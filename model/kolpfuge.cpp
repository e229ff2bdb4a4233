// The joint record: constructor with its defaults and the reset of the governing results.
#include "model/kolpfuge.h"

#include "nad/nadset.h"

#include <cstring>

namespace {

void resetResultBlock(FugeResultBlock &block)
{
    block.connectorUtilisation = 0.0;
    block.fastenerUtilisation = 0.0;
    block.boardUtilisation = 0.0;
    block.governingPoint = -1;
}

}  // namespace

KOLP_FUGE::KOLP_FUGE(double x1_, double y1_, double x2_, double y2_, int number_,
                     IdGroup *lineGroup_)
    : fastener(0)
{
    // The capacity sub-records rely on the active national annex being loaded.
    getEc5Nad();
    std::memset(&screws45Governing, 0, sizeof screws45Governing);
    std::memset(&fastenerResult, 0, sizeof fastenerResult);
    std::memset(&boardResult, 0, sizeof boardResult);
    std::memset(&governingInput, 0, sizeof governingInput);
    std::memset(&governingForces, 0, sizeof governingForces);
    resetResults();

    writeElementName(name, sizeof name, "Fuge", number_);
    number = nextElementId();

    connectionType = FUGE_STOSSBRETT_OBEN;
    rowCount = 1;
    boardMaterial = 6;  // plywood
    boardGrade = 2;
    reservedFlag = 0;
    boardCrosswise = 0;
    autoA1 = autoA2 = autoBoard = autoEdgeDistance = 0;
    reservedLength = 2500.0;
    spacing = 100.0;
    rowSpacing = 0.0;
    boardWidth = 100.0;
    boardThickness = 24.0;
    slotGap = slotDepth = 0.0;
    minEdgeDistance = edgeDistance = 0.0;
    reservedId = -99;
    lineOrientation = 0;
    lineInput = 0;
    bemessen = 0;
    modeCpl = modeCpm = modeCmn = modeCpn = FUGE_FEDER_STARR;
    modeCml = FUGE_FEDER_GELENKIG;
    modeCmm = FUGE_FEDER_STARR;
    userCpl = userCpm = userCmn = userCpn = userCml = userCmm = 10000.0;
    autoClip = 1;
    lineGroup = lineGroup_;

    x1 = x1_;
    y1 = y1_;
    x2 = x2_;
    y2 = y2_;
}

void KOLP_FUGE::resetResults()
{
    resetResultBlock(fastenerResult);
    resetResultBlock(boardResult);
}
