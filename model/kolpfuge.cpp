// The joint record: constructor with its defaults and the reset of the governing results.
#include "model/kolpfuge.h"

#include "nad/nadset.h"

#include <cmath>
#include <cstring>

namespace {

// The spring of one direction by its mode.
double springByMode(int mode, double userValue)
{
    switch (mode) {
    case FUGE_FEDER_AUTO:
        return 0.0;  // the connection computation of the joint check is not built yet
    case FUGE_FEDER_GELENKIG:
        return 0.0;
    case FUGE_FEDER_STARR:
        return 1.3e6;
    default:
        return userValue;
    }
}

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

double KOLP_FUGE::length() const
{
    return std::hypot(x2 - x1, y2 - y1);
}

double KOLP_FUGE::relativePosition(int i) const
{
    if (!(spacing > 0.0))
        return 0.5;
    const double n = length() / spacing;
    if (n < 2.0 || !std::isfinite(n))
        return 0.5;
    const double c = std::floor(n);
    if (n == c)
        return (i + 0.5) / c;
    return (1.0 - (c - 1.0) / n) / 2.0 + i / n;
}

double KOLP_FUGE::federCpl() const { return springByMode(modeCpl, userCpl); }
double KOLP_FUGE::federCpm() const { return springByMode(modeCpm, userCpm); }
double KOLP_FUGE::federCmn() const { return springByMode(modeCmn, userCmn); }
double KOLP_FUGE::federCpn() const { return springByMode(modeCpn, userCpn); }
double KOLP_FUGE::federCml() const { return springByMode(modeCml, userCml); }
double KOLP_FUGE::federCmm() const { return springByMode(modeCmm, userCmm); }
