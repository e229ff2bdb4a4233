// The joint record: constructor with its defaults and the reset of the governing results.
#include "model/kolpfuge.h"

#include "Meba76qt/HolzGueten/holzdichte.h"
#include "Meba76qt/HolzGueten/holzguete.h"

#include "Meba76qt/fastener/slipmodulus.h"
#include "model/kolpdata.h"
#include "nad/nadset.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Unit changes of the automatic springs into the units of the value fields.
constexpr double kTranslationToFieldUnits = 1000.0;  // N/mm2 -> kN/m2
constexpr double kRotationToFieldUnits = 0.001;      // Nmm/mm -> kNm/m
// A spring about the normal within this factor of "starr", or this many times the connection's
// own stiffness, counts as nearly rigid.
constexpr double kNearlyRigidFactor = 100.0;

bool isTranslation(int axis)
{
    return axis == FUGE_AXIS_PL || axis == FUGE_AXIS_PM || axis == FUGE_AXIS_PN;
}

// The mode and user fields of each spring in axis order (FugeSpringAxis).
const struct {
    int KOLP_FUGE::*mode;
    double KOLP_FUGE::*user;
} kSpringFields[6] = {{&KOLP_FUGE::modeCpl, &KOLP_FUGE::userCpl},
                      {&KOLP_FUGE::modeCpm, &KOLP_FUGE::userCpm},
                      {&KOLP_FUGE::modeCpn, &KOLP_FUGE::userCpn},
                      {&KOLP_FUGE::modeCml, &KOLP_FUGE::userCml},
                      {&KOLP_FUGE::modeCmm, &KOLP_FUGE::userCmm},
                      {&KOLP_FUGE::modeCmn, &KOLP_FUGE::userCmn}};

void resetResultBlock(FugeResultBlock &block)
{
    block.connectorUtilisation = 0.0;
    block.fastenerUtilisation = 0.0;
    block.boardUtilisation = 0.0;
    block.governingPoint = -1;
    block.stationSet = 0;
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
    keptMinA1 = keptMinA2 = keptMinBoardWidth = 0.0;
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
    boardNodes.clear();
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

std::vector<double> KOLP_FUGE::fastenerStations() const
{
    const double L = length();
    const double n = spacing > 0.0 ? L / spacing : 0.0;
    const int count = n >= 2.0 && std::isfinite(n) ? int(std::floor(n)) : 1;
    std::vector<double> stations;
    for (int k = 0; k < count; ++k)
        stations.push_back(relativePosition(k) * L);
    return stations;
}

void jointPlaceShare(const std::vector<double> &x, size_t k, double L, double *from, double *to)
{
    *from = k == 0 || k >= x.size() ? 0.0 : (x[k - 1] + x[k]) / 2.0;
    *to = k + 1 >= x.size() ? L : (x[k] + x[k + 1]) / 2.0;
}

void KOLP_FUGE::fastenerShare(double s, double *from, double *to) const
{
    const std::vector<double> x = fastenerStations();
    size_t k = 0;
    for (size_t i = 1; i < x.size(); ++i)
        if (std::fabs(x[i] - s) < std::fabs(x[k] - s))
            k = i;
    jointPlaceShare(x, k, length(), from, to);
}

namespace {

// A copy of the joint after its fastener driver (and, with board set, the board values), so that
// the automatic springs read current values without changing the record.
KOLP_FUGE connected(const KOLP_FUGE &joint, bool board)
{
    KOLP_FUGE work(joint);
    const double angle = std::atan2(joint.y2 - joint.y1, joint.x2 - joint.x1);
    switch (joint.connectionType) {
    case FUGE_STOSSBRETT_OBEN:
    case FUGE_STOSSBRETT_UNTEN:
        work.oneSideConnection(angle);
        if (board)
            work.boardOneSideValues();
        break;
    case FUGE_STOSSBRETT_BEIDSEITIG:
        work.twoSidesConnection(angle);
        if (board)
            work.boardTwoSidesValues();
        break;
    case FUGE_VG_SCHRAUBEN_45:
        work.crossedScrewsConnection(angle);
        break;
    default:
        break;
    }
    return work;
}

// K_ser of the fastener with the working member data; member 2 may be replaced.
double slipModulus(const FugeFastenerData &f, int material2, int grade2)
{
    return fastenerSlipModulus(f.fastenerType, f.predrilled, f.d, f.material1, f.grade1,
                               f.thickness1, material2, grade2, f.thickness2, nullptr);
}

double slipModulus(const FugeFastenerData &f)
{
    return slipModulus(f, f.material2, f.grade2);
}

bool isBoardConnection(int type)
{
    return type == FUGE_STOSSBRETT_OBEN || type == FUGE_STOSSBRETT_UNTEN
           || type == FUGE_STOSSBRETT_BEIDSEITIG;
}

// Crossed screws across the joint: (K_ax(min(L/2, l_ef)) + K) / sqrt 2 / s.
double crossedSpring(const KOLP_FUGE &work)
{
    const FugeFastenerData &f = work.fastener;
    return (axialSlipModulus(0, f.d, std::min(f.length / 2, f.lef)) + slipModulus(f))
           / std::sqrt(2.0) / work.spacing;
}

}  // namespace

// Automatic springs per unit length of the joint from K_ser in N/mm, spacings and lengths in mm
// and moduli in N/mm2: translations K n / s in N/mm per mm = N/mm2, rotations in Nmm per radian
// and mm = Nmm/mm (= N). A spacing <= 0 (damaged file) gives 0.0 for every spring.
double KOLP_FUGE::autoCpl() const
{
    if (!(spacing > 0))
        return 0.0;
    switch (connectionType) {
    case FUGE_STOSSBRETT_OBEN:
    case FUGE_STOSSBRETT_UNTEN:
        return rowCount * slipModulus(connected(*this, false).fastener) * 0.5 / spacing;
    case FUGE_STOSSBRETT_BEIDSEITIG:
        return slipModulus(connected(*this, false).fastener) * rowCount / spacing;
    case FUGE_SLOT: {
        double rho = 0.0;
        if (!materialDensity(MAT_BRETTSPERRHOLZ, 5, 100, &rho, nullptr))
            rho = 0.0;
        return rho / 20 * 1000 / spacing;
    }
    case FUGE_XFIX_C45:
    case FUGE_XFIX_C90:
        return 2e4 / spacing;
    case FUGE_VG_SCHRAUBEN_45:
        return 2 * slipModulus(connected(*this, false).fastener) / spacing;
    default:
        return 0.0;
    }
}

double KOLP_FUGE::autoCpm() const
{
    if (!(spacing > 0))
        return 0.0;
    if (isBoardConnection(connectionType) || connectionType == FUGE_XFIX_C45
        || connectionType == FUGE_XFIX_C90)
        return autoCpl();
    if (connectionType == FUGE_VG_SCHRAUBEN_45)
        return crossedSpring(connected(*this, false));
    return 0.0;
}

double KOLP_FUGE::autoCpn() const
{
    if (!(spacing > 0))
        return 0.0;
    switch (connectionType) {
    case FUGE_STOSSBRETT_OBEN:
    case FUGE_STOSSBRETT_UNTEN: {
        const KOLP_FUGE work = connected(*this, false);
        const FugeFastenerData &f = work.fastener;
        if (work.oneSide.capacity.faxkT2 < 0.01)
            return 0.0;
        return axialSlipModulus(0, f.d, std::min(f.length - boardThickness, f.lef)) * rowCount
               / spacing;
    }
    case FUGE_STOSSBRETT_BEIDSEITIG: {
        const KOLP_FUGE work = connected(*this, false);
        if (work.twoSides.capacity.faxkT2 < 0.01)
            return 0.0;
        return rowCount * 2 * axialSlipModulus(0, fastener.d, fastener.lef) / spacing;
    }
    case FUGE_VG_SCHRAUBEN_45:
        return crossedSpring(connected(*this, false));
    default:
        return 0.0;
    }
}

double KOLP_FUGE::autoCml() const
{
    if (!(spacing > 0))
        return 0.0;
    switch (connectionType) {
    case FUGE_STOSSBRETT_OBEN:
    case FUGE_STOSSBRETT_UNTEN: {
        // No edge distance: no lever for the rotation (0.0 rather than a division by zero).
        const KOLP_FUGE work = connected(*this, true);
        const FugeBoardSection1 &b = work.boardOneSide;
        return b.edgeDistance > 0 ? b.eiL * 0.5 / (b.edgeDistance * 2) : 0.0;
    }
    case FUGE_STOSSBRETT_BEIDSEITIG: {
        const KOLP_FUGE work = connected(*this, true);
        const KOLP_AUFBAU *layup = meba95_data.wall.aufbau();
        if (layup == nullptr || layup->anz_schichten < 1)
            return 0.0;
        const double k2 = slipModulus(work.fastener, layup->schicht[0].material,
                                      layup->schicht[0].guete);
        const double h = work.boardTwoSides.restThickness;
        return h * h * (k2 / spacing) * 0.25;
    }
    case FUGE_VG_SCHRAUBEN_45:
        return fastener.length * fastener.length * autoCpm() * 0.25;
    default:
        return 0.0;
    }
}

double KOLP_FUGE::autoCm() const
{
    if (!(spacing > 0))
        return 0.0;
    switch (connectionType) {
    case FUGE_STOSSBRETT_OBEN:
    case FUGE_STOSSBRETT_UNTEN:
        return connected(*this, true).boardOneSide.eiM * 0.5 / spacing * 0.5;
    case FUGE_STOSSBRETT_BEIDSEITIG: {
        const FugeBoardSection2 &b = connected(*this, true).boardTwoSides;
        const double t = boardThickness, c = b.restThickness;
        // The boards' bending stiffness per mm of joint (two boards at the lever c / 2, E in
        // N/mm2: Nmm) over the spacing: Nmm/mm like the one-sided board.
        return (t * t * t / 6 + t * c * c * 0.5) * b.eL * 2 / spacing;
    }
    case FUGE_XFIX_C45:
    case FUGE_XFIX_C90:
    case FUGE_VG_SCHRAUBEN_45:
        return spacing * (autoCpn() * spacing);
    default:
        return 0.0;
    }
}

double KOLP_FUGE::autoCmn() const
{
    if (!(spacing > 0) || !isBoardConnection(connectionType))
        return 0.0;
    // The rows stand at e, e + a, ..., e + (n - 1) a from the joint line on either side of it;
    // a rotation phi about the normal slides a fastener at r along the joint by phi r and loads
    // it with K phi r, whose moment is K phi r^2. Per row that is the row's translational
    // stiffness times r^2, with the same share of the two sides in series and of the boards as
    // along the joint: c_p,l times the mean of r^2 over the rows.
    const int n = std::max(1, rowCount);
    double squares = 0.0;
    for (int i = 0; i < n; ++i) {
        const double r = edgeDistance + i * rowSpacing;
        squares += r * r;
    }
    return autoCpl() * squares / n;
}

double KOLP_FUGE::automaticSpring(int axis) const
{
    switch (axis) {
    case FUGE_AXIS_PL:
        return autoCpl() * kTranslationToFieldUnits;
    case FUGE_AXIS_PM:
        return autoCpm() * kTranslationToFieldUnits;
    case FUGE_AXIS_PN:
        return autoCpn() * kTranslationToFieldUnits;
    case FUGE_AXIS_ML:
        return autoCml() * kRotationToFieldUnits;
    case FUGE_AXIS_MM:
        return autoCm() * kRotationToFieldUnits;
    case FUGE_AXIS_MN:
        return autoCmn() * kRotationToFieldUnits;
    default:
        return 0.0;
    }
}

double KOLP_FUGE::spring(int axis) const
{
    if (axis < 0 || axis > 5)
        return 0.0;
    switch (this->*kSpringFields[axis].mode) {
    case FUGE_FEDER_AUTO:
        return automaticSpring(axis);
    case FUGE_FEDER_GELENKIG:
        return 0.0;
    case FUGE_FEDER_STARR:
        return isTranslation(axis) ? FUGE_RIGID_TRANSLATION : FUGE_RIGID_ROTATION;
    default:
        return this->*kSpringFields[axis].user;
    }
}

double KOLP_FUGE::federCpl() const { return spring(FUGE_AXIS_PL); }
double KOLP_FUGE::federCpm() const { return spring(FUGE_AXIS_PM); }
double KOLP_FUGE::federCmn() const { return spring(FUGE_AXIS_MN); }
double KOLP_FUGE::federCpn() const { return spring(FUGE_AXIS_PN); }
double KOLP_FUGE::federCml() const { return spring(FUGE_AXIS_ML); }
double KOLP_FUGE::federCmm() const { return spring(FUGE_AXIS_MM); }

FugeSprings KOLP_FUGE::springsInPrintUnits() const
{
    FugeSprings out{};
    for (int axis = 0; axis < 6; ++axis) {
        out.mode[axis] = this->*kSpringFields[axis].mode;
        out.value[axis] = spring(axis);
    }
    return out;
}

std::string springValueDigits(double value)
{
    if (value == 0.0 || !std::isfinite(value))
        return value == 0.0 ? "0" : "-";
    const int decimals = std::clamp(2 - int(std::floor(std::log10(std::fabs(value)))), 0, 6);
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string s = text;
    if (s.find('.') != std::string::npos) {
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.')
            s.pop_back();
    }
    return s;
}

std::string KOLP_FUGE::springText(int axis) const
{
    if (axis < 0 || axis > 5)
        return std::string();
    static const char *const words[4] = {"frei", "auto", "gelenkig", "starr"};
    const int mode = this->*kSpringFields[axis].mode;
    const char *word = mode >= FUGE_FEDER_AUTO && mode <= FUGE_FEDER_STARR ? words[mode] : words[0];
    return std::string(word) + ", " + springValueDigits(spring(axis)) +
           (isTranslation(axis) ? " kN/m\375" : " kNm/m");
}

int KOLP_FUGE::modeCmnWhenDesigned(int mode)
{
    return mode == FUGE_FEDER_STARR ? FUGE_FEDER_AUTO : mode;
}

void KOLP_FUGE::setDesigned(bool designed)
{
    if (designed && !bemessen)
        modeCmn = modeCmnWhenDesigned(modeCmn);
    bemessen = designed ? 1 : 0;
}

double KOLP_FUGE::cmnOverConnection() const
{
    const double own = automaticSpring(FUGE_AXIS_MN);
    return own > 0.0 ? spring(FUGE_AXIS_MN) / own : 0.0;
}

bool KOLP_FUGE::nearlyRigidCmn() const
{
    return spring(FUGE_AXIS_MN) >= FUGE_RIGID_ROTATION / kNearlyRigidFactor ||
           cmnOverConnection() >= kNearlyRigidFactor;
}

std::string KOLP_FUGE::rigidCmnNotice() const
{
    if (!bemessen || !nearlyRigidCmn())
        return std::string();
    // A spring many times the connection's own stiffness says how many.
    const double times = cmnOverConnection();
    const std::string over = times >= kNearlyRigidFactor
                                 ? "; das " + springValueDigits(times) + "fache der Steifigkeit der Verbindung"
                                 : std::string();
    const std::string spring = modeCmn == FUGE_FEDER_STARR
                                   ? std::string("\"starr\"")
                                   : "nahezu starr (" + springText(FUGE_AXIS_MN) + over + ")";
    // The splice boards' check takes that moment as the couple of their rows: its result follows
    // it (the connectors and the crossed screws are rated without it).
    const std::string text = "Drehfeder um n-Richtung " + spring +
                             ": das Moment um die Plattennormale an den Fugenenden folgt dann dem "
                             "FE-Netz, nicht der Verbindung" +
                             (isBoardConnection(connectionType) ? ", und mit ihm das Ergebnis des Nachweises" : "");
    if (modeCmn == FUGE_FEDER_AUTO)
        return text + ".";
    return text + "; \"auto\" nimmt die Steifigkeit der Verbindung (" +
           springValueDigits(automaticSpring(FUGE_AXIS_MN)) + " kNm/m).";
}
