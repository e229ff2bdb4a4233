// The connection computation of a joint: the fastener drivers of the splice boards and the
// crossed screws, the length check and the set-up by connection type.
#include "model/kolpfuge.h"

#include "Meba76qt/HolzGueten/holzfestigkeit.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/fastener/axialcapacity.h"
#include "Meba76qt/fastener/cltspacings.h"
#include "Meba76qt/fastener/fastenerrules.h"
#include "Meba76qt/fastener/fastenerspacings.h"
#include "Meba76qt/fastenertype.h"
#include "model/kolpdata.h"

#include <algorithm>
#include <cmath>

namespace {

// Converts between a length along a screw set at 45 degrees and its projection on the panel
// thickness: 100 of thickness is 141.4 of screw.
const double kSqrt2 = std::sqrt(2.0);
const double kHalfPi = 1.5707963267948966;

// The message code that the wall without layup gives ("Fv,Rk nicht ermittelbar ").
const int kNoLayup = 168;

enum DriverKind { ONE_SIDE, TWO_SIDES, CROSSED };

// Codes 1 to 999 stop a driver. Zero and codes outside that range let the calculation run on and
// are returned with its results.
bool isError(int code)
{
    return code >= 1 && code <= 999;
}

// A non-zero message replaces the driver's code.
void takeMessage(int *code, int message)
{
    // Zero leaves an earlier code standing. With several calls in a row the last non-zero message
    // wins, so the order of the calls matters.
    if (message != 0)
        *code = message;
}

// Grain angle of the outer layers to the joint line in degrees: a quarter turn when the outer
// layers run vertically.
double grainAngle(double angle, int outerLayersVertical)
{
    double a = angle;
    // For angles from 0 up to a full turn the result stays below 360 degrees: 0 gives 90, 260
    // gives 350, and 270 gives 180. Adding or subtracting the quarter turn describes the same
    // grain line, as the two differ by half a turn.
    if (outerLayersVertical == 1)
        a = angle < 3 * kHalfPi ? angle + kHalfPi : angle - kHalfPi;
    return a * 180.0 / M_PI;
}

// What the preparation hands to the driver.
struct Prepared {
    // Borrowed from the wall data and not freed here. It is null only when the preparation has
    // ended with kNoLayup.
    const KOLP_AUFBAU *layup = nullptr;
    double h = 0;        // total thickness of the layup
    double lc = 0;       // fastener length that the panel holds
    FastenerConnection connection;
};

bool isDowelOrBolt(int type)
{
    return type == VM_STABDUEBEL || type == VM_BOLZEN;
}

// The capacity per shear plane twice: as the connection stands and with the panel's grade -10.
// Each copy of the capacity record keeps the other's f_h,2 and faxOutC; the smaller capacity
// becomes the working record.
void capacityOfTwoRuns(FastenerConnection connection, bool doubleShear,
                       FastenerCapacityResult *working)
{
    auto run = [doubleShear](const FastenerConnection *c, FastenerCapacityResult *r) {
        return doubleShear ? fastenerCapacityDoubleShear(c, r) : fastenerCapacityPerPlane(c, r);
    };
    // Both runs start from the same record, so the spacings, axial capacities and tensile capacity
    // already stored in it survive whichever copy is kept.
    FastenerCapacityResult a = *working;
    FastenerCapacityResult b = *working;
    const double capA = run(&connection, &a);
    // The connection was passed by value, so this grade stays inside the function and the caller's
    // record keeps its own.
    connection.grade2 = -10;   // the panel's layup decides, whatever the grade
    const double capB = run(&connection, &b);
    a.fh2Copy = b.fh2;
    a.faxOutCCopy = b.faxOutC;
    b.fh2Copy = a.fh2;
    b.faxOutCCopy = a.faxOutC;
    // On equal capacities the first run, with the grade as it stands, is kept.
    if (capB < capA) {
        *working = b;
        // Must follow the assignment, which overwrites the whole record including its capacity.
        working->capacity = capB;
    } else {
        *working = a;
        working->capacity = capA;
    }
}

} // namespace

// Returns 0, 6 or 11. Both non-zero codes count as errors, so prepareConnection stops on them.
// Where both checks of a case fail, 11 replaces 6 because it is tested last. Dowels and bolts are
// exempt.
int KOLP_FUGE::checkFastenerLength(const FastenerConnection &c) const
{
    if (isDowelOrBolt(c.fastenerType))
        return 0;
    const KOLP_AUFBAU *layup = meba95_data.wall.aufbau();
    const double h = layup ? layup->d_gesamt : 0.0;
    const double d4 = 4 * c.d;
    int code = 0;
    switch (connectionType) {
    case FUGE_VG_SCHRAUBEN_45: {
        // The screw length the panel holds: half of it on either side of the crossing.
        const double l = c.length;
        // Each half of the screw needs at least 4d. With d = 8 that is 32, so a held length of 60
        // gives 30 per half and code 6, while 64 passes.
        if (d4 > l / 2)
            code = 6;
        if (l / kSqrt2 > h + 0.5)
            code = 11;
        break;
    }
    case FUGE_STOSSBRETT_OBEN:
    case FUGE_STOSSBRETT_UNTEN: {
        // Takes the fastener's own length, not c.length: the preparation has already cut c.length
        // to the panel thickness, which would hide a fastener that is too long.
        const double l = fastener.length;
        // At least 4d must remain behind the board. With d = 8 and a board of 27, a length of 58
        // leaves 31 and gives code 6; 60 leaves 33 and passes.
        if (d4 > l - c.thickness1)
            code = 6;
        if (l > h + 0.5)
            code = 11;
        break;
    }
    case FUGE_STOSSBRETT_BEIDSEITIG: {
        const double l = fastener.length;
        if (d4 > l - c.thickness1)
            code = 6;
        // Fasteners that are not staggered must end 4d before the opposite board. The two
        // thicknesses add up to h - t, so h = 140, t = 27 and d = 8 allow 113 - 32 = 81. Staggered
        // ones may use the full thickness plus the tolerance of 0.5.
        if (!twoSides.staggered) {
            if (l > c.thickness1 + c.thickness2 - d4)
                code = 11;
        } else if (l > h + 0.5) {
            code = 11;
        }
        break;
    }
    default:
        break;
    }
    return code;
}

// Finds the thread length lying in the first member, measured from the head. It reads t1 from the
// fastener data, which prepareConnection writes for the board joints, so it must run after that.
double KOLP_FUGE::threadInMember1(const FugeFastenerData &f)
{
    const double t1 = f.t1;
    switch (f.fastenerType) {
    case VM_ASSY_USER: {
        const FugeUserScrew &u = f.userAssy;
        // The part without thread, length - lef, sits under the head and is taken off t1. With t1
        // = 27, length = 100 and lef = 80 the member holds 7 of thread.
        if (u.threadType == 0 || u.threadType == 2)
            return t1 - (u.length - u.lef);
        // These types have a separate thread of lefHead under the head. It counts only as far as
        // the member reaches: lefHead = 40 in a member of 27 gives 27.
        if (u.threadType == 1 || u.threadType == 3)
            return std::min(t1, u.lefHead);
        return 0;
    }
    case VM_SPAX_USER: {
        const FugeUserScrew &u = f.userSpax;
        if (u.threadType == 0 || u.threadType == 2)
            return t1 - (u.length - u.lef);
        if (u.threadType == 1)
            return std::min(t1, u.lefHead);
        return 0;
    }
    case VM_KLAMMER:
        return 0;
    default:
        return t1 - (f.length - f.lef);
    }
}

// The preparation common to the three drivers: layup, grain angle, the connection record, the
// member data of the fastener, the board spacings, the length and rule checks and the spacings
// in the panel's side face. Returns the code so far; an error ends the driver.
static int prepareConnection(KOLP_FUGE &joint, DriverKind kind, double angle,
                             FastenerCapacityResult &result, Prepared &p)
{
    const KOLP_WAND &wall = meba95_data.wall;
    p.layup = wall.aufbau();
    if (p.layup == nullptr)
        return kNoLayup;
    FugeFastenerData &f = joint.fastener;
    const double h = p.h = p.layup->d_gesamt;
    const double t = joint.boardThickness;
    const double length = f.length;
    const bool nailOrScrew = isNailOrScrew(f.fastenerType) != 0;
    const double alpha = grainAngle(angle, wall.outerLayerAxis);

    FastenerConnection &c = p.connection;
    initFastenerConnection(&c);
    // The first member has a layup only for crossed screws, where both members are panels. For
    // splice boards it stays null and the board's material and grade describe the member.
    c.layup1 = kind == CROSSED ? p.layup : nullptr;
    c.layup2 = p.layup;
    if (kind == CROSSED) {
        c.material1 = MAT_BRETTSPERRHOLZ;
        c.grade1 = 0;
    } else {
        c.material1 = joint.boardMaterial;
        c.grade1 = joint.boardGrade;
    }
    c.material2 = MAT_BRETTSPERRHOLZ;
    c.grade2 = kind == ONE_SIDE ? -1 : 0;
    c.fastenerType = f.fastenerType;
    c.steelGrade = f.steelGrade;
    c.d = f.d;
    c.predrilled = f.predrilled;
    c.fittedBolt = f.fittedBolt;
    c.threadedRod = f.threadedRod;
    c.fuk = connectionTensileStrength(f);
    c.speciesPermitted = f.speciesPermitted;
    c.resinCoatedStaple = f.resinCoated;
    c.stainless = f.stainless;
    c.serviceClass = wall.serviceClass;
    c.splitSensitive = 0;
    c.alpha1 = c.alpha2 = alpha;
    // The fastener length is cut to the path available in the section. At 45 degrees this is the
    // diagonal h * sqrt(2): a panel of 100 holds 141.4 of a 160 screw, while a 120 screw counts in
    // full.
    double lc;
    if (kind == ONE_SIDE)
        lc = std::min(h, length);
    else if (kind == TWO_SIDES)
        lc = std::min(t + h, length);
    else
        lc = std::min(length, h * kSqrt2);
    p.lc = lc;
    c.length = lc;
    c.threadLength = std::min(lc, f.lef);
    if (kind == CROSSED) {
        // The held length is projected on the thickness and centred in it. With h = 100 and lc =
        // 113.1 the reach is 80, so the depths run from 10 to 50 and from 50 to 90, meeting at
        // mid-thickness.
        const double reach = lc / kSqrt2;
        c.axisGrainAngle = 45.0;
        c.crownAngle = 90.0;
        c.depthFrom1 = (h - reach) / 2;
        c.depthTo1 = h / 2;
        c.depthFrom2 = h / 2;
        c.depthTo2 = (h + reach) / 2;
        c.t1 = c.t2 = length / (2 * kSqrt2);
        c.thickness1 = c.thickness2 = h;
        c.narrowFace = 1;
    } else {
        // The panel left behind the boards, since h includes them: with h = 140 and t = 27 it is
        // 113 for one board and 86 for two.
        const double rest = kind == ONE_SIDE ? h - t : h - 2 * t;
        c.axisGrainAngle = 90.0;
        c.crownAngle = f.stapleGrainAngle;
        c.depthFrom1 = 0;
        c.depthTo1 = t;
        c.depthFrom2 = t;
        c.depthTo2 = nailOrScrew ? lc : h - t;
        c.t1 = t;
        // Nails and screws count only as deep as they reach, and no deeper than the rest. With two
        // boards of 27 on h = 140, lc = 100 gives 73, while lc = 120 would give 93 and is held at
        // 86. Other fasteners pass through the whole rest.
        c.t2 = nailOrScrew ? std::min(lc - t, rest) : rest;
        c.thickness1 = t;
        c.thickness2 = rest;
        c.narrowFace = 0;
    }
    // Zero during the rule check. The drivers set the real value later, once the axial capacities
    // are known.
    c.ropeAxialCapacity = 0;

    // The member data go back into the joint's fastener, so this function changes the joint. Later
    // steps depend on it: threadInMember1 reads t1 from there. Crossed screws leave the
    // thicknesses and penetration depths untouched.
    f.material1 = c.material1;
    f.material2 = c.material2;
    f.grade1 = c.grade1;
    f.grade2 = c.grade2;
    if (kind != CROSSED) {
        f.thickness1 = c.thickness1;
        f.thickness2 = c.thickness2;
        f.t1 = c.t1;
        f.t2 = c.t2;
    }

    fastenerSpacings(c.material1, c.grade1, kind == CROSSED ? length / (2 * kSqrt2) : t,
                     f.fastenerType, f.d, f.stapleGrainAngle, f.predrilled, f.fittedBolt,
                     f.douglas, f.minThicknessRule, f.userAssy.assyPlus, &result.board);

    // The length check needs the thicknesses, diameter and length set above, so it cannot move
    // further up. An error returns before the side-face spacings are calculated, and those in the
    // record then keep their previous values.
    int code = joint.checkFastenerLength(c);
    if (isError(code))
        return code;
    checkFastenerRules(1, &c, &code, nullptr);
    if (isError(code))
        return code;
    cltFastenerSpacings(p.layup, f.fastenerType, f.d, f.fittedBolt, &result.sideFace1);
    if (kind != ONE_SIDE)
        cltFastenerSpacings(p.layup, f.fastenerType, f.d, f.fittedBolt, &result.sideFace2);
    return code;
}

// The splice-board driver of one or two sides.
static int boardConnection(KOLP_FUGE &joint, bool twoSided, double angle)
{
    FugeOneSideData &one = joint.oneSide;
    FugeTwoSidesData &two = joint.twoSides;
    // References select the one-side or two-sides record, so a single calculation serves both and
    // writes straight into the joint.
    FastenerCapacityResult &r = twoSided ? two.capacity : one.capacity;
    Prepared p;
    int code = prepareConnection(joint, twoSided ? TWO_SIDES : ONE_SIDE, angle, r, p);
    if (isError(code))
        return code;
    const KOLP_WAND &wall = meba95_data.wall;
    const FugeFastenerData &f = joint.fastener;
    FastenerConnection &c = p.connection;
    const KOLP_AUFBAU *layup = p.layup;
    const int type = f.fastenerType;
    const int material = joint.boardMaterial;
    const int grade = joint.boardGrade;
    const int sc = wall.serviceClass;
    const double h = p.h, lc = p.lc;
    const double t = joint.boardThickness;
    const double b = joint.boardWidth;
    const double e = joint.edgeDistance;
    const double d = f.d;
    const double optionAngle = f.stapleGrainAngle;
    const bool plate = isMetalPlate(material) != 0;

    // Lever arms and the geometry of the board.
    double &edgeCopy = twoSided ? two.edgeDistanceCopy : one.edgeDistanceCopy;
    double &leverBoard = twoSided ? two.leverBoard : one.leverBoard;
    edgeCopy = e;
    // Two thirds of the way from the edge fastener distance to the board's middle: b = 200 and e =
    // 40 give 40 + 60 * 2 / 3 = 80.
    leverBoard = e + (b / 2 - e) * 2 / 3;
    if (twoSided) {
        // Staggering doubles the spacing that counts: 50 becomes 100.
        two.effectiveSpacing = joint.spacing * (two.staggered ? 2 : 1);
        two.restThickness = h - 2 * t;
    } else {
        one.leverPanel = (h - t) * 2 / 3;
    }

    // Needed before the head and withdrawal values, because this tensile capacity of the fastener
    // is the upper limit for each of them.
    r.rtuk = fastenerTensileCapacity(type, f.userAssy.threadType, d, f.stainless, f.steelGrade,
                                     connectionTensileStrength(f));

    // Head capacity. A washer counts where it is wider than the hole: a record with the washer
    // switch on but no diameter (a joint made outside the dialog, which fills in the automatic
    // diameter) has none, and the screw's own head is pulled through the board.
    double head;
    const double boardFc90 = materialFc90k(material, grade, sc, 1) / 1000;
    const bool washer = f.washerUsed && f.washerDiameter > d + 1;
    if (type == VM_BOLZEN || (isWoodScrew(type) && washer)) {
        double fc90 = boardFc90;
        // A bolt through a single board also bears on the panel, so the weakest of the board and
        // the two outermost layers decides. The layer count is tested first because an empty layup
        // has no last layer to index.
        if (type == VM_BOLZEN && !twoSided && layup->anz_schichten > 0) {
            fc90 = std::min({fc90, layup->schicht[0].f_c90 / 1000,
                             layup->schicht[layup->anz_schichten - 1].f_c90 / 1000});
        }
        if (plate)
            head = std::min(washerBearingCapacityOfMember(layup, material, sc, d, t),
                            washerBearingCapacityOfMember(layup, MAT_BRETTSPERRHOLZ, sc, d,
                                                          f.washerDiameter));
        else
            head = washerBearingCapacity(material, fc90, t, d, f.washerDiameter);
    } else if (type == VM_SIMPSON_CNA || type == VM_SIMPSON_CSA) {
        if (plate && twoSided) {
            const KOLP_SCHICHT &first = layup->schicht[0];
            const double fc90 = materialFc90k(first.material, first.guete, sc, 1) / 1000;
            head = washerBearingCapacity(material, fc90, t, d, f.dk);
        } else if (plate) {
            head = washerBearingCapacityOfMember(layup, material, sc, d, t);
        } else {
            head = washerBearingCapacity(material, boardFc90, t, d, f.dk);
        }
    } else if (plate) {
        head = washerBearingCapacityOfMember(layup, material, sc, d, t);
    } else {
        int message = 0;
        head = fastenerHeadPullThrough(type, material, grade, t, f.userSpax.headType, d,
                                       washer ? f.washerDiameter : f.dk, f.d1,
                                       washer, f.fibreSaturated, optionAngle, &r.headOut,
                                       &message);
        takeMessage(&code, message);
    }
    double &headCapacity = twoSided ? two.headCapacity : one.headCapacity;
    // With a metal plate the fastener's tensile capacity is taken as the head capacity. Otherwise
    // the smaller of head resistance and tensile capacity counts.
    headCapacity = plate ? r.rtuk : std::min(head, r.rtuk);

    // Axial capacities in the panel and in the board.
    double &withdrawalBoard = twoSided ? two.withdrawalBoard : one.withdrawalBoard;
    double &threadInBoard = twoSided ? two.threadInBoard : one.threadInBoard;
    // Bolts have no thread in the wood to withdraw. These zeros must stay out of the minimum for
    // the axial capacity below, which therefore skips bolts.
    if (type == VM_BOLZEN) {
        r.faxkT1 = r.faxkT2 = r.faxkC = withdrawalBoard = 0;
    } else {
        const double memberThickness = twoSided ? h - 2 * t : h - t;
        // With two boards the stretch in the panel ends at the inner face of the far board: h =
        // 140, t = 27 and lc = 120 give 113, not 120.
        const double endDepth = twoSided ? std::min(h - t, lc) : lc;
        int m1 = 0, m2 = 0, m3 = 0;
        auto panelWithdrawal = [&](double *fax, double *len, int *message) {
            return fastenerWithdrawalCapacity(
                type, layup, MAT_BRETTSPERRHOLZ, -1, f.fibreSaturated, f.resinCoated,
                optionAngle, memberThickness, f.predrilled, f.predrilledCore, d, f.d1, lc, f.lef,
                t, endDepth, 90.0, 0, fax, len, message);
        };
        r.faxkT1 = panelWithdrawal(&r.faxOutA, &r.faxOutB, &m1);
        r.faxkT2 = panelWithdrawal(&r.faxOutC, &r.faxOutD, &m2);
        r.faxkC = screwBucklingCapacity(layup, type, f.stainless, d, f.d1, lc / 2, f.lef / 2, 90.0);
        threadInBoard = KOLP_FUGE::threadInMember1(f);
        // The board has no layup, hence the null pointer. Its stretch runs from the head at 0 to
        // the thread length found just before.
        const double inBoard = fastenerWithdrawalCapacity(
            type, nullptr, material, grade, f.fibreSaturated, f.resinCoated, optionAngle,
            memberThickness, f.predrilled, f.predrilledCore, d, f.d1, lc, lc, 0, threadInBoard,
            90.0, 0, &r.faxOutE, &r.faxOutF, &m3);
        r.faxkT1 = std::min(r.faxkT1, r.rtuk);
        r.faxkT2 = std::min(r.faxkT2, r.rtuk);
        r.faxkC = std::min(r.faxkC, r.rtuk);
        withdrawalBoard = std::min(inBoard, r.rtuk);
        // The messages are taken in this order, so one from the board outranks those from the
        // panel.
        takeMessage(&code, m1);
        takeMessage(&code, m2);
        takeMessage(&code, m3);
    }
    // In a metal plate the head capacity so far is only the tensile one, so withdrawal from the
    // panel limits it too: 12 with a withdrawal of 7 becomes 7.
    if (isNailScrewOrStaple(type) && plate)
        headCapacity = std::min({headCapacity, r.faxkT1, r.faxkT2});
    r.fheadRk = headCapacity;
    double &axial = twoSided ? two.axialCapacity : one.axialCapacity;
    // Head and board thread are alternatives, so the larger counts, but the panel must hold the
    // same force. Head 3, board 4 and panel 5 give 4; with a panel of 3.5 the result is 3.5.
    axial = std::max(headCapacity, withdrawalBoard);
    if (type != VM_BOLZEN)
        axial = std::min({axial, r.faxkT1, r.faxkT2});
    // Without the rope effect the axial capacity adds nothing to F_v,Rk.
    c.ropeAxialCapacity = f.ropeEffect ? axial : 0.0;
    // The axial values are already stored at this point, but after an error the shear capacity in
    // the record is not renewed.
    if (isError(code))
        return code;

    // Only bolts through both boards are calculated in double shear. The other fasteners of a
    // two-sided joint are calculated per shear plane.
    capacityOfTwoRuns(c, twoSided && type == VM_BOLZEN, &r);
    return code;
}

int KOLP_FUGE::oneSideConnection(double angle)
{
    return boardConnection(*this, false, angle);
}

int KOLP_FUGE::twoSidesConnection(double angle)
{
    return boardConnection(*this, true, angle);
}

int KOLP_FUGE::crossedScrewsConnection(double angle)
{
    FugeScrew45Data &s = screws45;
    FastenerCapacityResult &r = s.capacity;
    Prepared p;
    int code = prepareConnection(*this, CROSSED, angle, r, p);
    if (isError(code))
        return code;
    const FugeFastenerData &f = fastener;
    FastenerConnection &c = p.connection;
    const int type = f.fastenerType;
    const double h = p.h, lc = p.lc;
    const double length = f.length, lef = f.lef, d = f.d;

    const double alpha = c.alpha1 * M_PI / 180.0;
    // Blends the two side-face spacings by grain angle: 0 degrees gives a4t alone, 90 degrees
    // gives a3t alone. The absolute values keep it positive for any joint direction. The spacings
    // come from the preparation.
    s.crossingDistance = std::max(std::fabs(std::cos(alpha)) * r.sideFace1.at0.a4t,
                                  std::fabs(std::sin(alpha)) * r.sideFace1.at0.a3t);
    // The thread length that is symmetrical about the screw's middle: lef = 90 and length = 160
    // give 20, which is 10 on either side.
    s.threadOverlap = 2 * lef - length;
    s.screwLength = lc;
    r.rtuk = fastenerTensileCapacity(type, f.userAssy.threadType, d, f.stainless, f.steelGrade,
                                     connectionTensileStrength(f));
    int m1 = 0, m2 = 0;
    // Withdrawal on the head side, over the thread from its start to the middle of the screw: with
    // length 160 and lef 90, from 70 to 80.
    r.faxkT1 = fastenerWithdrawalCapacity(type, p.layup, MAT_BRETTSPERRHOLZ, 0, 0, 0, 90.0, h, 0,
                                          0, d, f.d1, lc, lc, length - lef, length / 2, 45.0, 0,
                                          &r.faxOutA, &r.faxOutB, &m1);
    // The second stretch is equally long, 10 in the same example. Its start is measured back from
    // the held length, so it moves towards the head when the panel holds less than the full screw.
    const double from2 = lc - length / 2;
    r.faxkT2 = fastenerWithdrawalCapacity(type, p.layup, MAT_BRETTSPERRHOLZ, 0, 0, 0, 90.0, h, 0,
                                          0, d, f.d1, lc, lc, from2, from2 + (2 * lef - length) / 2,
                                          45.0, 0, &r.faxOutC, &r.faxOutD, &m2);
    const double buckling = screwBucklingCapacity(p.layup, type, f.stainless, d, f.d1, lc / 2,
                                                  (2 * lef - length) / 2, 45.0);
    r.faxkT1 = std::min(r.faxkT1, r.rtuk);
    r.faxkT2 = std::min(r.faxkT2, r.rtuk);
    r.faxkC = std::min(r.rtuk, buckling);
    c.ropeAxialCapacity = f.ropeEffect ? r.faxkT2 : 0.0;
    takeMessage(&code, m1);
    takeMessage(&code, m2);
    if (isError(code))
        return code;
    // A single run is enough here, without the second one at grade -10. It comes last because the
    // rope effect needs the axial capacity set above.
    r.capacity = fastenerCapacityPerPlane(&c, &r);
    return code;
}

int KOLP_FUGE::setupConnection()
{
    // Lies between minus and plus half a turn. atan2 also copes with a vertical joint, where a
    // plain quotient would divide by zero.
    const double angle = std::atan2(y2 - y1, x2 - x1);
    switch (connectionType) {
    case FUGE_STOSSBRETT_OBEN:
    case FUGE_STOSSBRETT_UNTEN:
        // Keep this call ahead of the driver, which works on the joint's current values and
        // overwrites part of the fastener data.
        boardOneSideValues();
        return oneSideConnection(angle);
    case FUGE_STOSSBRETT_BEIDSEITIG:
        boardTwoSidesValues();
        return twoSidesConnection(angle);
    // Slot and X-fix joints run no fastener driver here, so they report no message.
    case FUGE_SLOT:
        slotValues();
        return 0;
    case FUGE_XFIX_C45:
    case FUGE_XFIX_C90:
        xfixValues(connectionType);
        return 0;
    case FUGE_VG_SCHRAUBEN_45:
        return crossedScrewsConnection(angle);
    // An unknown type calculates nothing and returns 0, the same value as a calculation without
    // messages.
    default:
        return 0;
    }
}
