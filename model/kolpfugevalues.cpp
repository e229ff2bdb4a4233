// SLOT, X-fix and splice-board values of a joint.
#include "model/kolpfuge.h"

#include "Meba76qt/HolzGueten/holzfestigkeit.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/clt/cltsection.h"
#include "Meba76qt/fastener/cltspacings.h"
#include "Meba76qt/fastenertype.h"
#include "model/kolpdata.h"

#include <algorithm>
#include <cmath>

namespace {

double layupThickness(const KOLP_AUFBAU *layup)
{
    return layup ? layup->d_gesamt : 0.0;
}

// The action code of a splice board's strengths for a stress along its fibres (face grain) or
// across them: the plate codes of boards, the general codes of solid timber (f_t,0 / f_c,0 or
// f_t,90 / f_c,90); steel and aluminium have none.
int boardStrengthCode(int material, bool alongFibres)
{
    if (isBoardMaterial(material))
        return alongFibres ? MAT_ACTION_PLATE_PARALLEL : MAT_ACTION_PLATE_PERPENDICULAR;
    if (isMetalPlate(material))
        return MAT_ACTION_NONE;
    return alongFibres ? MAT_ACTION_PARALLEL : MAT_ACTION_PERPENDICULAR;
}

// The material values of one splice board, shared by the one- and two-sided records.
struct BoardValues {
    double eL, eM;
    double l[6];   // strengthL1..L5 and factorL
    double m[6];
    double l4b;
    double ft90;
};

BoardValues boardMaterialValues(int material, int grade, int crosswise, int serviceClass,
                                double t, double b)
{
    BoardValues v{};
    const bool board = isBoardMaterial(material) != 0;
    // The moduli keep the codes of the board's directions (l along the joint: the face grain is
    // parallel to it unless the board lies crosswise); they give the joint's springs.
    const int codeL = board ? (crosswise ? 1 : 0) : MAT_ACTION_NONE;
    const int codeM = board ? (crosswise ? 0 : 1) : MAT_ACTION_NONE;
    // The strengths go with the sections the joint check rates: the l values with the net
    // section along the joint line, whose stress runs across the joint, the m values with the
    // half board, whose stress runs along the joint. A stress across the joint runs along the
    // fibres (face grain) exactly when the board lies crosswise, one along the joint when it
    // does not: parallel codes give f_t,0 and f_c,0, perpendicular ones f_t,90 and f_c,90.
    const bool acrossAlongFibres = crosswise != 0;
    const int strengthL = boardStrengthCode(material, acrossAlongFibres);
    const int strengthM = boardStrengthCode(material, !acrossAlongFibres);
    v.l[5] = 1.0;
    materialValues2(material, grade, serviceClass, strengthL, t, b, &v.l[0], &v.l[1], &v.l[2],
                    &v.l[3], &v.l[4], &v.l[5]);
    materialValues2(material, grade, serviceClass, strengthM, t, b, &v.m[0], &v.m[1], &v.m[2],
                    &v.m[3], &v.m[4], &v.m[5]);
    materialValues(material, grade, codeL, t, &v.eL, nullptr, nullptr, nullptr);
    materialValues(material, grade, codeM, t, &v.eM, nullptr, nullptr, nullptr);
    // OSB and plywood: the in-plane values of the board replace tension and compression.
    int inPlane = -1;
    if (material == MAT_OSB)
        inPlane = MAT_ACTION_INPLANE;
    else if (material == MAT_SPERRHOLZ)
        inPlane = acrossAlongFibres ? MAT_ACTION_INPLANE_PARALLEL : MAT_ACTION_INPLANE_PERPENDICULAR;
    if (inPlane >= 0) {
        double o[6] = {0, 0, 0, 0, 0, 0};
        materialValues2(material, grade, serviceClass, inPlane, t, b, &o[0], &o[1], &o[2], &o[3],
                        &o[4], &o[5]);
        v.l[1] = o[1];
        v.l[2] = o[2];
        v.l4b = o[3];
    }
    if (material == MAT_NADELHOLZ)
        v.l4b = v.l[3];
    for (int i = 0; i < 5; ++i) {
        v.l[i] /= 1000;
        v.m[i] /= 1000;
    }
    v.l4b /= 1000;
    v.eL /= 1000;
    v.eM /= 1000;
    v.ft90 = materialFt90k(material, grade);
    return v;
}

// The material values into a one- or two-sided board record (the same field names).
template <class Section>
void copyBoardValues(const BoardValues &v, Section &b)
{
    b.eL = v.eL;
    b.eM = v.eM;
    b.strengthL1 = v.l[0];
    b.strengthL2 = v.l[1];
    b.strengthL3 = v.l[2];
    b.strengthL4 = v.l[3];
    b.strengthL4b = v.l4b;
    b.strengthL5 = v.l[4];
    b.factorL = v.l[5];
    b.strengthM1 = v.m[0];
    b.strengthM2 = v.m[1];
    b.strengthM3 = v.m[2];
    b.strengthM5 = v.m[4];
    b.ft90L = b.ft90M = v.ft90;
}

} // namespace

int KOLP_FUGE::slotValues()
{
    const KOLP_WAND &wall = meba95_data.wall;
    const KOLP_AUFBAU *layup = wall.aufbau();
    const int axis = wall.outerLayerAxis;
    FugeSlotData &s = slot;
    const double fc = layup ? cltMeanCompressionStrength(layup, axis, wall.serviceClass) / 1000
                            : 0.0;
    s.fcMeanA = s.fcMeanB = std::isnan(fc) ? 0.0 : fc;
    s.fcMin = std::min(s.fcMeanA, s.fcMeanB);
    if (wall.serviceClass == 1)
        s.fcMin *= 1.4;
    s.layerLengthA = s.layerLengthB =
        cltLengthInLayers(layup, slotDepth, slotDepth + s.connectorHeight, axis);
    s.layerLength = std::min(s.layerLengthA, s.layerLengthB);
    s.halfWidth = 60 - slotGap / 2;
    s.effectiveHeight = s.layerLength + (s.connectorHeight - s.layerLength) * 0.1;
    s.densityA = s.densityB = cltMeanDensity(layup, -1, -1);
    s.densityTwentiethA = s.densityA / 20;
    s.densityTwentiethB = s.densityB / 20;
    s.spacingFactor = spacing < 480 ? 1 - (480 - spacing) * 0.001 : 1.0;
    const double d = s.halfWidth - 5;
    s.fxRk = s.spacingFactor * s.effectiveHeight * s.fcMin
             * (std::sqrt(2 * d * d + slotGap * slotGap + 2 * slotGap * d) - slotGap - d);
    return 0;
}

int KOLP_FUGE::xfixValues(int type)
{
    connector.connectorType = type;
    const double h = layupThickness(meba95_data.wall.aufbau());
    if (type == FUGE_XFIX_C45) {
        connector.fxRk = connector.fyRk = 14000.0;
        connector.tRest = h - 45;
    } else if (type == FUGE_XFIX_C90) {
        connector.fxRk = connector.fyRk = 28000.0;
        connector.tRest = h - 90;
    }
    return 0;
}

void KOLP_FUGE::boardNetSection(int perMetre, double *width, double *area, double *modulus,
                                double *inertia, double *cubic) const
{
    const double dh =
        fastener.d + (fastener.fastenerType == VM_BOLZEN && !fastener.fittedBolt ? 1 : 0);
    double w;
    if (perMetre)
        w = spacing > 0 ? 1000 - dh * 1000 / spacing : 0.0;
    else
        w = (boardWidth - rowCount * 2 * dh) / 2;
    const double t = boardThickness;
    if (width)
        *width = w;
    if (area)
        *area = t * w;
    if (modulus)
        *modulus = t * t * w / 6;
    if (inertia)
        *inertia = t * t * t * w / 12;
    if (cubic)
        *cubic = t * t * w / 3;
}

int KOLP_FUGE::boardOneSideValues()
{
    const KOLP_WAND &wall = meba95_data.wall;
    const double t = boardThickness;
    const BoardValues v = boardMaterialValues(boardMaterial, boardGrade, boardCrosswise,
                                              wall.serviceClass, t, boardWidth);
    FugeBoardSection1 &b = boardOneSide;
    copyBoardValues(v, b);
    boardNetSection(1, &b.netLength, &b.netArea, &b.netModulus, &b.netInertia, nullptr);
    boardNetSection(0, &b.halfWidth, &b.halfNetArea, &b.halfModulus, &b.halfInertia, nullptr);
    b.eiL = b.eL * t * t * t / 12;
    b.eiM = b.eM * t * t * t / 12;
    b.edgeDistance = edgeDistance;
    b.lever = (layupThickness(wall.aufbau()) - t) * 2 / 3;
    return 0;
}

int KOLP_FUGE::boardTwoSidesValues()
{
    const KOLP_WAND &wall = meba95_data.wall;
    const double t = boardThickness;
    const BoardValues v = boardMaterialValues(boardMaterial, boardGrade, boardCrosswise,
                                              wall.serviceClass, t, boardWidth);
    FugeBoardSection2 &b = boardTwoSides;
    copyBoardValues(v, b);
    b.restThickness = layupThickness(wall.aufbau()) - 2 * t;
    b.edgeDistance = edgeDistance;
    boardNetSection(1, &b.netLength, &b.netArea, &b.netModulus, &b.netInertia, nullptr);
    boardNetSection(0, &b.halfWidth, &b.halfNetArea, &b.halfModulus, &b.halfInertia, nullptr);
    return 0;
}

void rotateTensor(double sigmaX, double sigmaY, double tau, double angle, double *outX,
                  double *outY, double *outTau)
{
    const double a = angle * M_PI / 180.0;
    const double s = std::sin(a), c = std::cos(a);
    if (outX)
        *outX = sigmaX * c * c + sigmaY * s * s + 2 * tau * s * c;
    if (outY)
        *outY = sigmaX * s * s + sigmaY * c * c - 2 * tau * s * c;
    if (outTau)
        *outTau = (sigmaY - sigmaX) * s * c + tau * (c * c - s * s);
}
