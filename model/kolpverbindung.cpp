// Defaults of the connection sub-record and of the beam check settings.
#include "model/kolpverbindung.h"

#include <cstring>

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
    s.reserved1 = 1;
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
        side.tF = 1;
        side.separateTf = 10;
        side.depthEditable = 1;
        side.boardKind = 0;
        side.k2 = 0.9;
        side.dEf = 20.0;
        side.boardThickness = 20.0;
    }
    userCharringRate = 0;
    charringRate = 0.0;
}
