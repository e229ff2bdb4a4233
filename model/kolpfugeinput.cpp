// What a joint hands to the checks: the joint-check input of a check point and the fastener
// capacity input of a detail check.
#include "model/kolpfuge.h"

#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/fastener/catalogaccess.h"
#include "Meba76qt/fastener/connectiontexts.h"
#include "Meba76qt/fastener/fastenercatalog.h"
#include "Meba76qt/fastenertype.h"
#include "model/kolprecords.h"
#include "model/kolpdata.h"

#include <cstring>

namespace {

// The splice-board values common to one and two sides.
template <class Data>
void copyBoardConnection(const Data &data, int fastenerType, FugeNachweisBoardInput &out)
{
    // The caller sets leverPanel for one side and restThickness for two sides itself, since this
    // template copies just the fields that both records share.
    out.withdrawalBoard = data.withdrawalBoard;
    out.fastenerType = fastenerType;
    out.headCapacity = data.headCapacity;
    out.leverBoard = data.leverBoard;
    out.edgeDistanceCopy = data.edgeDistanceCopy;
    out.threadInBoard = data.threadInBoard;
    out.axialCapacity = data.axialCapacity;
}

// The board section from halfWidth to ft90M (21 values) in the order of the joint check.
template <class Section>
void copyBoardSection(const Section &b, double *out)
{
    // The target is a plain array without names, so the position here carries the meaning; a
    // swapped or dropped value would still compile. out needs room for 21 doubles.
    const double values[21] = {b.halfWidth,  b.halfNetArea, b.halfModulus, b.halfInertia,
                               b.netLength,  b.netArea,     b.netModulus,  b.netInertia,
                               b.strengthL1, b.strengthL2,  b.strengthL3,  b.strengthL4,
                               b.strengthL4b, b.strengthL5, b.ft90L,       b.factorL,
                               b.strengthM1, b.strengthM2,  b.strengthM3,  b.strengthM5,
                               b.ft90M};
    std::memcpy(out, values, sizeof values);
}

} // namespace

// Copies the joint's settings and the values already held in its records. Apart from the torsion
// factor nothing is calculated here, so oneSide, twoSides, slot, connector, screws45 and the board
// sections must be up to date before the call. The wall data come from the global meba95_data, not
// from the joint.
void KOLP_FUGE::fastenerInput(FugeNachweisInput *input) const
{
    if (input == nullptr)
        return;
    // Fields that the branch of the connection type does not fill stay 0: a slot joint, for
    // example, leaves capacity and torsionShapeFactor at 0.
    std::memset(input, 0, sizeof *input);
    const KOLP_WAND &wall = meba95_data.wall;
    FugeNachweisInput &in = *input;
    in.productLine = wall.productLine;
    in.layupType = wall.productType;
    in.userLayup = wall.userLayup;
    in.outerLayersVertical = wall.outerLayerAxis;
    in.serviceClass = wall.serviceClass;
    in.layup = wall.aufbau();
    in.connectionType = connectionType;
    in.rowCount = rowCount;
    in.boardMaterial = boardMaterial;
    in.boardGrade = boardGrade;
    in.reservedFlag = reservedFlag;
    in.autoA1 = autoA1;
    in.autoA2 = autoA2;
    in.autoBoard = autoBoard;
    in.reservedLength = reservedLength;
    in.spacing = spacing;
    in.rowSpacing = rowSpacing;
    in.boardWidth = boardWidth;
    in.boardThickness = boardThickness;
    in.slotGap = slotGap;
    in.slotDepth = slotDepth;
    in.minEdgeDistance = minEdgeDistance;

    FugeNachweisBoardInput &board = in.values.board;
    switch (connectionType) {
    case FUGE_STOSSBRETT_OBEN:
    case FUGE_STOSSBRETT_UNTEN:
        copyBoardConnection(oneSide, fastener.fastenerType, board);
        board.leverPanel = oneSide.leverPanel;
        // One-sided boards carry the lever in section[0], which moves the 21 values up by one:
        // halfWidth sits at section[1] and ft90M at section[21]. Two-sided boards start at
        // section[0], so a reader must know the connection type.
        board.section[0] = boardOneSide.lever;
        copyBoardSection(boardOneSide, board.section + 1);
        in.torsionShapeFactor = annexTorsionShapeFactor(boardWidth, boardThickness);
        in.capacity = oneSide.capacity;
        break;
    case FUGE_STOSSBRETT_BEIDSEITIG:
        copyBoardConnection(twoSides, fastener.fastenerType, board);
        board.restThickness = twoSides.restThickness;
        copyBoardSection(boardTwoSides, board.section);
        in.torsionShapeFactor = annexTorsionShapeFactor(boardWidth, boardThickness);
        in.capacity = twoSides.capacity;
        break;
    case FUGE_SLOT:
        in.values.slotFxRk = slot.fxRk;
        break;
    case FUGE_XFIX_C45:
    case FUGE_XFIX_C90:
        in.values.connectorFxFy[0] = connector.fxRk;
        in.values.connectorFxFy[1] = connector.fyRk;
        break;
    case FUGE_VG_SCHRAUBEN_45:
        in.capacity = screws45.capacity;
        break;
    default:
        break;
    }
}

// Describes a single fastener of this joint. The call also writes to the joint:
// fastener.screwAngle may be set to 90 or to the angle of a user-defined screw. f refers to the
// same object as fastener and therefore sees those writes.
void KOLP_FUGE::fastenerRecord(FastenerCapacityInput *record)
{
    if (record == nullptr)
        return;
    std::memset(record, 0, sizeof *record);
    clearFastenerMessages();
    FastenerCapacityInput &r = *record;
    const FugeFastenerData &f = fastener;
    const int type = f.fastenerType;
    r.fastenerType = type;
    // The index names shift here: the joint's diameterIndex becomes catalogueIndex, and its
    // boltSizeIndex becomes the record's diameterIndex.
    r.catalogueIndex = f.diameterIndex;
    r.diameterIndex = f.boltSizeIndex;
    // An index outside the bolt list, such as -1, gives a bolt diameter of 0.
    const double bolt = f.boltSizeIndex >= 0 && f.boltSizeIndex < boltDiameters.count
                            ? boltDiameters.diameters[f.boltSizeIndex]
                            : 0.0;
    r.boltDiameter = r.listDiameter = bolt;
    r.predrilled = f.predrilled;
    r.fittedBolt = f.fittedBolt;
    r.threadedRod = f.threadedRod;
    r.fibreSaturated = f.fibreSaturated ? FASTENER_WET_TIMBER : 0.0;
    r.resinCoated = f.resinCoated;
    r.softwoodOnly = f.speciesPermitted;
    r.douglasFir = f.douglas;
    r.predrillCoreDiameter = f.predrilledCore;
    r.steelGrade = f.steelGrade;
    r.fastenerCount = 1;
    r.material1 = f.material1;
    r.material2 = f.material2;
    r.grade1 = f.grade1;
    r.grade2 = f.grade2;
    r.t1 = f.thickness1;
    r.t2 = f.thickness2;
    r.member1Metal = isMetalPlate(f.material1) ? 1 : 0;
    r.serviceClass1 = r.serviceClass2 = meba95_data.wall.serviceClass;
    r.d = f.d;
    // B1 is tested first so that it takes d3 from the catalogue; other ring and disc connectors
    // take the bolt diameter, and the remaining types keep f.d.
    if (type == VM_SCHEIBENDUEBEL_B1)
        r.d = connectorValue(type, f.diameterIndex, "d3");
    else if (isRingDiscConnector(type))
        r.d = bolt;
    r.length = f.length;
    r.threadLength = f.lef;
    r.coreDiameter = f.d1;
    r.headDiameter = f.dk;
    r.washerDiameter = f.washerUsed && type != VM_SPAX_TELLER_TG ? f.washerDiameter : -1.0;
    r.stainless = f.stainless;
    r.userAssy = f.userAssy;
    r.userSpax = f.userSpax;
    if (!isSpaxScrew(type) && !isAssyScrew(type))
        fastener.screwAngle = 90.0;
    r.screwAngle = fastener.screwAngle;
    // These types get their strength from connectionTensileStrength, the rest get 600. For bolts
    // the steel grade decides: grade -1 is looked up, grade 0 or above gets 600.
    const bool ownFu = isWoodScrew(type) || type == VM_KLAMMER
                       || (isSpecialNail(type) && type != VM_SIMPSON_CNA)
                       || (type == VM_BOLZEN && f.steelGrade < 0);
    r.fu = ownFu ? connectionTensileStrength(f) : 600.0;
    // These calls work on the filled record, so they have to come after the general assignments
    // above, which would otherwise overwrite what they enter.
    applyUserAssyData(r);
    applyUserSpaxData(r);
    if (type == VM_ASSY_USER)
        fastener.screwAngle = f.userAssy.angle;
    else if (type == VM_SPAX_USER)
        fastener.screwAngle = f.userSpax.angle;
}
