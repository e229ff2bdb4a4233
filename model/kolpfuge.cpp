// The joint record: constructor with its defaults and the reset of the governing results.
#include "model/kolpfuge.h"

#include "Meba76qt/HolzGueten/holzdichte.h"
#include "Meba76qt/HolzGueten/holzguete.h"

#include "nad/nadset.h"

#include <cmath>
#include <cstring>

namespace {

// The spring of one direction by its mode.
double springByMode(int mode, double userValue, double autoValue)
{
    switch (mode) {
    case FUGE_FEDER_AUTO:
        return autoValue;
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
    std::memset(&fastenerResult, 0, sizeof fastenerResult);
    std::memset(&boardResult, 0, sizeof boardResult);
    std::memset(&governingInput, 0, sizeof governingInput);
    std::memset(&governingForces, 0, sizeof governingForces);
    std::memset(&governingBoardForces, 0, sizeof governingBoardForces);
    for (FugeSlotData *s : {&slot, &slotGoverning}) {
        *s = FugeSlotData{};
        s->connectorHeight = 89.0;
    }
    for (FugeConnectorData *c : {&connector, &connectorGoverning}) {
        *c = FugeConnectorData{};
        c->connectorType = FUGE_XFIX_C90;
    }
    screws45 = screws45Governing = FugeScrew45Data{};
    oneSide = oneSideGoverning = FugeOneSideData{};
    twoSides = twoSidesGoverning = FugeTwoSidesData{};
    for (FugeBoardSection1 *b : {&boardOneSide, &boardOneSideGoverning}) {
        *b = FugeBoardSection1{};
        b->factorL = 1.0;
    }
    for (FugeBoardSection2 *b : {&boardTwoSides, &boardTwoSidesGoverning}) {
        *b = FugeBoardSection2{};
        b->factorL = 1.0;
    }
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

// Automatic springs per unit length of the joint (N/mm per mm). The SLOT connector takes rho/20
// of the panel per connector, the X-fix connectors 2e4 N/mm each; the splice boards and the
// crossed screws need the fastener drivers, which are not built yet: 0.0 for them. A spacing
// <= 0 (damaged file) gives 0.0.
double KOLP_FUGE::autoCpl() const
{
    if (!(spacing > 0))
        return 0.0;
    switch (connectionType) {
    case FUGE_SLOT: {
        double rho = 0.0;
        if (!materialDensity(MAT_BRETTSPERRHOLZ, 5, 100, &rho, nullptr))
            rho = 0.0;
        return rho / 20 * 1000 / spacing;
    }
    case FUGE_XFIX_C45:
    case FUGE_XFIX_C90:
        return 2e4 / spacing;
    default:
        return 0.0;
    }
}

double KOLP_FUGE::autoCpm() const
{
    return connectionType == FUGE_XFIX_C45 || connectionType == FUGE_XFIX_C90 ? autoCpl() : 0.0;
}

double KOLP_FUGE::autoCpn() const { return 0.0; }
double KOLP_FUGE::autoCml() const { return 0.0; }

double KOLP_FUGE::autoCm() const
{
    // X-fix: s (c_p,n s), with c_p,n 0 for the connectors.
    if (connectionType == FUGE_XFIX_C45 || connectionType == FUGE_XFIX_C90)
        return spacing > 0 ? spacing * (autoCpn() * spacing) : 0.0;
    return 0.0;
}

double KOLP_FUGE::federCpl() const { return springByMode(modeCpl, userCpl, autoCpl()); }
double KOLP_FUGE::federCpm() const { return springByMode(modeCpm, userCpm, autoCpm()); }
double KOLP_FUGE::federCmn() const { return springByMode(modeCmn, userCmn, autoCm()); }
double KOLP_FUGE::federCpn() const { return springByMode(modeCpn, userCpn, autoCpn()); }
double KOLP_FUGE::federCml() const { return springByMode(modeCml, userCml, autoCml()); }
double KOLP_FUGE::federCmm() const { return springByMode(modeCmm, userCmm, autoCm()); }
