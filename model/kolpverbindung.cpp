// Defaults of the connection sub-record and of the beam check settings.
#include "model/kolpverbindung.h"

#include "model/datafileio.h"

#include "Meba76qt/HolzGueten/holzbrand.h"
#include "Meba76qt/fastenertype.h"
#include "orvoextr/querschnitt/stguete.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

void initUserScrew(FugeUserScrew &s, const char *name, int headType, int tipType, int washerKind)
{
    std::memset(&s, 0, sizeof s);
    std::strncpy(s.name, name, sizeof s.name - 1);
    s.reserved0 = 0;
    s.headType = headType;
    s.threadType = 2;
    s.tipType = tipType;
    s.stainless = 0;
    s.washer = 0;
    s.washerKind = washerKind;
    s.washerAuto = 1;
    s.assyPlus = 0;
    s.d = 6.0;
    s.dk = 12.0;
    s.d1 = 4.8;
    s.length = 140.0;
    s.lefHead = 0.0;
    s.lef = 120.0;
    s.washerDiameter = 32.0;
    s.angle = 90.0;
}

}  // namespace

void KOLP_VERBINDUNG::initFugeScrewSets(int number)
{
    std::memset(static_cast<void *>(this), 0, sizeof *this);
    reservedOne = 1;
    fastenerType = number;
    ropeEffect = 1;

    diameterIndex = 19;
    steelGrade = 24;
    boltSizeIndex = 2;
    speciesPermitted = 1;
    reservedD = 2;

    fuk = 800.0;
    d = 6.0;
    length = 150.0;
    dk = 12.0;
    screwAngle = 90.0;

    initUserScrew(userAssy, "Assy plus VG", 4, 3, 2);
    initUserScrew(userSpax, "SPAX VG", 0, 0, 0);

    nailD = 6.0;
    nailLength = 150.0;
    nailDk = 12.0;
    specialNailD = 6.0;
    specialNailLength = 150.0;
    specialNailLef = 150.0;
    specialNailDk = 12.0;
    stapleD = 2.0;
    stapleLef = 60.0;
    stapleLength = 80.0;
    stapleBackWidth = 15.0;
    stapleGrainAngle = 90.0;
    screwD = 6.0;
    screwD1 = 4.2;
    screwLength = 100.0;
    screwLef = 70.0;
    screwDk = 14.0;
    screwWasher = 1;
    screwWasherAuto = 1;
    screwWasherDiameter = 32.0;
    spaxAssyWasher = 1;
    spaxAssyWasherAuto = 1;
    spaxAssyStainless = 0;
    spaxAssyWasherDiameter = 32.0;
    spaxAssyAngle = 90.0;
    boltWasherDiameter = 32.0;
    reservedWasherD = 32.0;
    washerKind = 2;
    stainless = 0;
    washerAuto = 1;
    washerUsed = 1;
    boltWasherAuto = 1;
    reservedOptionFlag = 1;
    nailLoadClass = 0;
    nailWithdrawalClass = 0;
}

bool fireSideReducesDepth(int side)
{
    return side == 0 || side == 1;
}

const char *fireSideName(int side)
{
    static const char *const names[4] = {"+m", "-m", "+n", "-n"};
    return side >= 0 && side < 4 ? names[side] : "";
}

int fireSideFailureTime(const KOLP_FIRE_SIDE &side)
{
    // A board cannot fail before charring starts behind it: an own t_f below t_ch is t_ch.
    return side.separateTf ? std::max(side.tF, side.tCh) : side.tCh;
}

bool fireSideTfBelowTch(const KOLP_FIRE_SIDE &side)
{
    return side.exposed && side.boarded && side.separateTf && side.tF < side.tCh;
}

double fireSideCharDepth(const KOLP_FIRE_SIDE &side, double beta, double t)
{
    if (side.exposed && side.depthEditable)
        return side.dEf;
    return fireSideComputedCharDepth(side, beta, t);
}

double fireSideComputedCharDepth(const KOLP_FIRE_SIDE &side, double beta, double t)
{
    if (!side.exposed)
        return 0.0;
    const double tf = side.boarded ? fireSideFailureTime(side) : 0.0;
    const double tch = side.boarded ? side.tCh : 0.0;
    return effectiveCharDepth(beta, t, tf, tch, side.k2, 2.0);
}

const char *fireBoardName(int kind)
{
    switch (kind) {
    case BOARD_GYPSUM_TYPE_F:
        return "Gipsplatte Typ F";
    case BOARD_ROCK_WOOL:
        return "Steinwolle";
    default:
        return nullptr;
    }
}

void fireResidualSection(const KOLP_NW_SETTINGS &settings, double b, double h, double *bFi,
                         double *hFi)
{
    for (int k = 0; k < 4; ++k) {
        const KOLP_FIRE_SIDE &s = settings.fireSides[k];
        if (!s.exposed)
            continue;
        (fireSideReducesDepth(k) ? h : b) -= s.dEf;
    }
    *bFi = std::max(b, 0.0);
    *hFi = std::max(h, 0.0);
}

void KOLP_NW_SETTINGS::initNachweisSettings()
{
    std::memset(static_cast<void *>(this), 0, sizeof *this);
    bucklingN = 1;
    bucklingM = 1;
    lateralTorsional = 0;
    loadBearing = 1;
    lengthN = lengthM = lengthLtb = 1500.0;
    setting1 = 1;
    setting2 = 10;
    plastic = 0;
    elastic = 1;
    classification = 1;
    bucklingInPlane = 0;
    bucklingOutOfPlane = 1;
    fireCheck = 0;
    fireDuration = 30;
    for (KOLP_FIRE_SIDE &side : fireSides) {
        side.exposed = 1;
        side.boarded = 0;
        side.tCh = 10;
        // Without a t_f of its own a protected side's board fails when charring starts (t_f =
        // t_ch), as on the wall; the user switches an own t_f on to enter one.
        side.tF = 10;
        side.separateTf = 0;
        // The depth is computed unless the user chooses to enter it: the check takes an entered
        // depth, and a placeholder taken unseen would be unsafe.
        side.depthEditable = 0;
        side.boardKind = 0;
        side.k2 = 0.9;
        side.dEf = 20.0;
        side.boardThickness = 20.0;
    }
    userCharringRate = 0;
    charringRate = 0.0;
}

// ---- Connection block of the project data file -------------------------------------------------

namespace {

int writeUserScrew(FILE *f, int *n, const FugeUserScrew &s)
{
    return dataFileWriteToken(f, n, " ", s.name)
        && dataFilePrintf(f, n, " %d %d %d %d %d %d %d %d\n", s.reserved0, s.headType,
                          s.threadType, s.tipType, s.stainless, s.washer, s.washerKind,
                          s.washerAuto)
        && dataFilePrintf(f, n, " %lf %lf %lf %lf %lf %lf %lf %lf\n", s.d, s.dk, s.d1,
                          s.length, s.lefHead, s.lef, s.washerDiameter, s.angle);
}

int readUserScrew(FILE *f, int *n, FugeUserScrew &s)
{
    double v[8];
    if (!dataFileReadName(f, n, s.name, sizeof s.name))
        return 0;
    if (!dataFileReadValues(f, n, v, 8))
        return 0;
    int *ints[8] = {&s.reserved0, &s.headType, &s.threadType, &s.tipType,
                    &s.stainless, &s.washer,   &s.washerKind, &s.washerAuto};
    for (int i = 0; i < 8; ++i)
        *ints[i] = toInt(v[i]);
    if (!dataFileReadValues(f, n, v, 8))
        return 0;
    double *reals[8] = {&s.d, &s.dk, &s.d1, &s.length, &s.lefHead, &s.lef, &s.washerDiameter,
                        &s.angle};
    for (int i = 0; i < 8; ++i)
        *reals[i] = v[i];
    return 1;
}

// One line of the block: its int and double members in file order.
struct BlockLine {
    std::vector<int *> ints;
    std::vector<double *> reals;
};

}  // namespace

int KOLP_VERBINDUNG::writeData(FILE *f, int *n)
{
    if (f == nullptr || n == nullptr)
        return 0;
    const bool ok =
        dataFilePrintf(f, n, "  1  2  3  4  5  6  7  8  9 10 \n")
        && dataFilePrintf(f, n, " 11 12 13 14 15 16 17 18 19 20 \n")
        && dataFilePrintf(f, n, " %d %d %d %d %d %d %d %d %d\n", reservedOne, fastenerType,
                          fibreSaturated, minThicknessRule, resinCoated, ropeEffect, reservedC,
                          fittedBolt, threadedRod)
        && dataFilePrintf(f, n, " %d %d %d %d %d %d %d %d %d\n", reservedD, diameterIndex,
                          lengthIndex, steelGrade, boltSizeIndex, predrilled, predrilledCore,
                          speciesPermitted, douglas)
        && dataFilePrintf(f, n, " %lf %lf %lf %lf %lf %lf %lf %lf\n", fuk, d, length, lef, d1,
                          washerDiameter, dk, screwAngle)
        && dataFilePrintf(f, n, " %d %d %d %d %d \n", nailFree, stapleFree, specialNailFree,
                          screwFree, fastenerFree)
        && dataFilePrintf(f, n, " %lf %lf %lf \n", nailD, nailLength, nailDk)
        && dataFilePrintf(f, n, " %lf %lf %lf %lf\n", specialNailD, specialNailLength,
                          specialNailLef, specialNailDk)
        && dataFilePrintf(f, n, " %lf %lf %lf %lf %lf\n", stapleD, stapleLef, stapleLength,
                          stapleBackWidth, stapleGrainAngle)
        && dataFilePrintf(f, n, " %lf %lf %lf %lf %lf\n", screwD, screwD1, screwLength,
                          screwLef, screwDk)
        && dataFilePrintf(f, n, " %d %d %lf\n", screwWasher, screwWasherAuto,
                          screwWasherDiameter)
        && dataFilePrintf(f, n, " %d %d %d %lf %lf\n", spaxAssyWasher, spaxAssyWasherAuto,
                          spaxAssyStainless, spaxAssyWasherDiameter, spaxAssyAngle)
        && dataFilePrintf(f, n, " %d %d %lf %lf\n", washerKind, stainless, boltWasherDiameter,
                          reservedWasherD)
        && dataFilePrintf(f, n, " %d %d %d %d %d %d \n", washerAuto, washerUsed, boltWasherAuto,
                          reservedOptionFlag, nailLoadClass, nailWithdrawalClass)
        && dataFilePrintf(f, n, " 31 32 33 34 35 36 37 38 39 40 \n")
        && dataFilePrintf(f, n, " 51 52 53 54 55 56 57 58 59 60 \n")
        && writeUserScrew(f, n, userAssy)
        && dataFilePrintf(f, n, " 61 62 63 64 65 66 67 68 69 70 \n")
        && dataFilePrintf(f, n, " 71 72 73 74 75 76 77 78 79 80 \n")
        && writeUserScrew(f, n, userSpax)
        && dataFilePrintf(f, n, " 81 82 83 84 85 86 87 88 89 90 \n")
        && dataFilePrintf(f, n, " 91 92 93 94 95 96 97 98 99 100 \n");
    if (!ok)
        return ++*n;
    return 1;
}

int KOLP_VERBINDUNG::readData(FILE *f, int *n, int version)
{
    if (version < 6)
        return 1;
    if (f == nullptr || n == nullptr)
        return 0;
    double scratch[10];
    const BlockLine lines[12] = {
        {{&reservedOne, &fastenerType, &fibreSaturated, &minThicknessRule, &resinCoated,
          &ropeEffect, &reservedC, &fittedBolt, &threadedRod}, {}},
        {{&reservedD, &diameterIndex, &lengthIndex, &steelGrade, &boltSizeIndex, &predrilled,
          &predrilledCore, &speciesPermitted, &douglas}, {}},
        {{}, {&fuk, &d, &length, &lef, &d1, &washerDiameter, &dk, &screwAngle}},
        {{&nailFree, &stapleFree, &specialNailFree, &screwFree, &fastenerFree}, {}},
        {{}, {&nailD, &nailLength, &nailDk}},
        {{}, {&specialNailD, &specialNailLength, &specialNailLef, &specialNailDk}},
        {{}, {&stapleD, &stapleLef, &stapleLength, &stapleBackWidth, &stapleGrainAngle}},
        {{}, {&screwD, &screwD1, &screwLength, &screwLef, &screwDk}},
        {{&screwWasher, &screwWasherAuto}, {&screwWasherDiameter}},
        {{&spaxAssyWasher, &spaxAssyWasherAuto, &spaxAssyStainless},
         {&spaxAssyWasherDiameter, &spaxAssyAngle}},
        {{&washerKind, &stainless}, {&boltWasherDiameter, &reservedWasherD}},
        {{&washerAuto, &washerUsed, &boltWasherAuto, &reservedOptionFlag, &nailLoadClass,
          &nailWithdrawalClass}, {}},
    };
    auto marker = [&]() { return dataFileReadValues(f, n, scratch, 10); };
    if (!marker() || !marker())
        return 0;
    for (const BlockLine &l : lines) {
        double v[10];
        const int ni = static_cast<int>(l.ints.size());
        const int nr = static_cast<int>(l.reals.size());
        if (!dataFileReadValues(f, n, v, ni + nr))
            return 0;
        for (int i = 0; i < ni; ++i)
            *l.ints[i] = toInt(v[i]);
        for (int i = 0; i < nr; ++i)
            *l.reals[i] = v[ni + i];
    }
    if (!marker() || !marker() || !readUserScrew(f, n, userAssy) || !marker() || !marker()
        || !readUserScrew(f, n, userSpax) || !marker() || !marker())
        return 0;
    return 1;
}

double connectionTensileStrength(const KOLP_VERBINDUNG &fastener)
{
    const int type = fastener.fastenerType;
    const bool graded = isWoodScrew(type) || type == VM_STABDUEBEL || type == VM_BOLZEN;
    if (graded && fastener.steelGrade >= 0)
        return Get_StGuete_Data(fastener.steelGrade)->fu;
    return fastener.fuk;
}
