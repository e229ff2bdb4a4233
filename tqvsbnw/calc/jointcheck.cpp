// The joint check of the design-check run; see jointcheck.h.
//
// Sign convention: the joint forces keep the sign of the analysis, p_m < 0 is tension across
// the joint and p_m > 0 compression; every utilisation is |force| / capacity, so that a joint in
// tension and one in compression are compared by the size of their U when the governing state
// is chosen. The board force N_b of a splice board is the board's own force, positive in
// tension (N_b = -p_m), so that a joint pulled apart is rated against f_t,d.
#include "tqvsbnw/calc/jointcheck.h"

#include "tqvsbnw/calc/interaction.h"
#include "tqvsbnw/calc/membercheck.h"
#include "tqvsbnw/calc/resultsources.h"
#include "tqvsbnw/designrun.h"
#include "tqvsbnw/resulthooks.h"
#include "tqvsbnw/supportkinds.h"

#include "Meba76qt/HolzGueten/holzbeiwerte.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/fastener/connectorhelpers.h"
#include "Meba76qt/fastenertype.h"
#include "model/kolpchecks.h"
#include "model/kolpdata.h"
#include "model/kolpfugekmod.h"
#include "nad/nadec3.h"
#include "nad/nadec5.h"
#include "nad/nadec9.h"
#include "nad/nadset.h"
#include "orvoextr/querschnitt/alguete.h"
#include "orvoextr/einwirkung/chkinput.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/extrem/nwsection.h"
#include "orvoextr/querschnitt/stguete.h"

#include <QLabel>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstddef>
#include <cstring>

namespace {

const char *const INDENT = "   ";

// ---- Guards -----------------------------------------------------------------------------------

// A utilisation as stored and shown: JOINT_U_UNDEFINED in place of an infinite or undefined
// value (a divisor of 0).
double guarded(double U)
{
    return std::isfinite(U) ? U : JOINT_U_UNDEFINED;
}

// A stress or force as stored: 0 in place of an infinite or undefined value.
double finiteOrZero(double v)
{
    return std::isfinite(v) ? v : 0.0;
}

// The force of a couple per metre of joint, 1000 |m| / lever (kN/m from kNm/m and mm): 0
// without a moment, infinite (an undefined utilisation) when a moment meets no lever.
double coupleForce(double moment, double lever)
{
    if (moment == 0.0)
        return 0.0;
    return lever > 0.0 ? 1000.0 * std::fabs(moment) / lever : HUGE_VAL;
}

// Whether utilisation U replaces the kept one as the governing state: by size, strictly larger.
bool governs(double U, double kept)
{
    return std::fabs(U) > std::fabs(kept);
}

double max3(double a, double b, double c)
{
    return std::max(a, std::max(b, c));
}

// The utilisation of two ratios in the quadratic interaction U_a^2 + U_b^2 <= 1 (EN 1995-1-1
// (8.28)): while the interaction is at most 1, the largest of U_a, U_b and the interaction, as a
// checking engineer recomputes it; above 1 a square would exaggerate the overload (U_a 2 would
// read 4), so there it is the factor eta by which the forces exceed the capacity, the root of
// the interaction (both ratios divided by eta meet it at 1): eta = sqrt(U_a^2 + U_b^2). Both
// forms meet at 1 (interactionUtilisation without a linear part). An undefined ratio gives an
// undefined result.
double quadraticInteractionUtilisation(double a, double b)
{
    const double u = interactionUtilisation(0.0, a * a + b * b);
    return u <= 1.0 ? max3(a, b, u) : u;
}

// ---- Factors ----------------------------------------------------------------------------------

bool accidentalClass(int loadDurationClass)
{
    return loadDurationClass == 6 || loadDurationClass == 7;
}

double kmodOf(int type, int grade, int serviceClass, int loadDurationClass)
{
    double k = 0.0;
    materialKmod(type, grade, serviceClass, loadDurationClass, &k, nullptr);
    return k;
}

// gamma_M of the timber connections: the annex's value for connections (its accidental value in
// the accidental classes), 1.3 without an annex.
double connectionGamma(bool accidental)
{
    if (!activeEc5Nad)
        return accidental ? gammaM(MAT_BSH_EC, 0, 1) : 1.3;
    return accidental ? activeEc5Nad->gammaMAccidental : activeEc5Nad->gammaMConnections;
}

// gamma_M2 of the steel annex (fastener tension), 1.25 without one.
double steelGammaM2(bool accidental)
{
    if (!activeEc3Nad)
        return 1.25;
    return accidental ? activeEc3Nad->part1.gammaM2Acc : activeEc3Nad->part1.gammaM2;
}

// gamma_M0 of the steel annex (steel board), 1.1 without one.
double steelGammaM0(bool accidental)
{
    if (!activeEc3Nad)
        return 1.1;
    return accidental ? activeEc3Nad->part1.gammaM0Acc : activeEc3Nad->part1.gammaM0;
}

// gamma_M of the aluminium annex (aluminium board; the accidental classes take the timber
// annex's accidental value), 1.1 without an aluminium annex.
double aluminiumGamma(bool accidental)
{
    if (!activeEc9Nad)
        return 1.1;
    return accidental ? gammaM(MAT_ALUBLECH, 0, 1) : activeEc9Nad->gammaM0;
}

// ---- Input values -----------------------------------------------------------------------------

// The splice-board values of the input by name. One-sided boards carry the panel lever in the
// first section slot, two-sided boards do not.
struct BoardValues {
    double A1, W1, A2, W2;
    double fmk, ftk, fck, fvk1, fvk2;
    double fmk2, ftk2, fck2;
};

BoardValues boardValues(const FugeNachweisInput &in)
{
    const bool twoSides = in.connectionType == FUGE_STOSSBRETT_BEIDSEITIG;
    const double *s = in.values.board.section + (twoSides ? 0 : 1);
    BoardValues b;
    b.A2 = s[1];     // half net board
    b.W2 = s[2];
    b.A1 = s[5];     // net section per metre of joint
    b.W1 = s[6];
    b.fmk = s[8];
    b.ftk = s[9];
    b.fck = s[10];
    b.fvk1 = s[11];
    b.fvk2 = s[12];
    b.fmk2 = s[16];
    b.ftk2 = s[17];
    b.fck2 = s[18];
    return b;
}

double layupKmod(const FugeNachweisInput &in, int loadDurationClass)
{
    const KOLP_AUFBAU *layup = in.layup;
    if (!layup || layup->anz_schichten < 1)
        return 0.0;
    return kmodOf(layup->schicht[0].material, layup->schicht[0].guete, in.serviceClass,
                  loadDurationClass);
}

// ---- Connection types -----------------------------------------------------------------------

void slotValues(const FugeNachweisInput &in, const JointForces &f, JointDesignResult &r)
{
    const double k = r.kmodPanel;
    r.kmod = k;
    r.connectorCapacity1 = designValueTwoKmod(in.values.slotFxRk, k, k, r.gammaM);
    // The connector force keeps its sign (tension negative); the utilisation is its size.
    r.connectorForce1 = f.pm * in.spacing;
    const double U = guarded(std::fabs(r.connectorForce1 / r.connectorCapacity1));
    r.connectorUtilisation = r.fastenerUtilisation = U;
}

void xfixValues(const FugeNachweisInput &in, const JointForces &f, JointDesignResult &r)
{
    const double k = r.kmodPanel;
    r.kmod = k;
    r.connectorCapacity1 = designValueTwoKmod(in.values.connectorFxFy[0], k, k, r.gammaM);
    r.connectorCapacity2 = designValueTwoKmod(in.values.connectorFxFy[1], k, k, r.gammaM);
    r.connectorForce1 = f.pl * in.spacing;
    r.connectorForce2 = f.pm * in.spacing;
    // The interaction from the unguarded ratios: undefined when either is.
    const double U1 = std::fabs(r.connectorForce1 / r.connectorCapacity1);
    const double U2 = std::fabs(r.connectorForce2 / r.connectorCapacity2);
    r.connectorUtilisation1 = guarded(U1);
    r.connectorUtilisation2 = guarded(U2);
    r.connectorInteraction = guarded(interactionUtilisation(0.0, U1 * U1 + U2 * U2));
    r.connectorUtilisation = r.fastenerUtilisation =
        guarded(quadraticInteractionUtilisation(U1, U2));
}

void crossedScrewValues(const FugeNachweisInput &in, const JointForces &f, JointDesignResult &r,
                        bool accidental)
{
    const FastenerCapacityResult &c = in.capacity;
    const double k = r.kmodPanel;
    const double gamma = connectionGamma(accidental);
    r.kmod = k;
    r.gammaM = gamma;
    r.gammaM2 = steelGammaM2(accidental);
    r.tensionCapacity = designValueTwoKmod(c.rtuk, k, k, r.gammaM2);
    r.lateralCapacity = designValueTwoKmod(c.capacity, k, k, gamma);
    r.axialCapacity1 = designValueTwoKmod(c.faxkT1, k, k, gamma);
    r.axialCapacity2 = designValueTwoKmod(c.faxkT2, k, k, gamma);
    r.axialCapacity3 = designValueTwoKmod(c.faxkC, k, k, gamma);
    // The yield moment of the screw pair [Nmm] as a moment capacity in Nm.
    r.momentCapacity = 2.0 * c.myk / 1000.0 / r.gammaM2;
    r.axialCapacity = std::min(std::min(r.axialCapacity1, r.axialCapacity2),
                               std::min(r.axialCapacity3, r.tensionCapacity));

    const double e = in.spacing;
    r.forceN = std::fabs(f.pn) * e;
    r.forceM = std::fabs(f.pm) * e;
    r.forceL = std::fabs(f.pl) * e;
    r.moment = std::fabs(f.ml) * e;
    r.connectorForce2 = r.forceM;

    r.momentUtilisation = r.moment <= 1e-5 ? 0.0 : guarded(r.moment / r.momentCapacity);
    r.lateralUtilisation = guarded(std::fabs(r.forceL / r.lateralCapacity) * 0.5);
    // One axial force of the screw for U_Fax and the interaction (crossedScrewAxialFactor).
    const double axial = crossedScrewAxialFactor() * (r.forceN + r.forceM) / r.axialCapacity;
    r.axialUtilisation = guarded(axial);
    const double lateral = r.forceL / r.lateralCapacity * 0.5;
    r.interactionUtilisation = guarded(interactionUtilisation(0.0, axial * axial + lateral * lateral));
    r.fastenerUtilisation =
        std::max(std::max(r.momentUtilisation, guarded(quadraticInteractionUtilisation(axial, lateral))),
                 std::max(r.lateralUtilisation, r.axialUtilisation));
    r.connectorUtilisation = r.fastenerUtilisation;
}

// Whether the moment about the joint line opens (tension) or closes the board's side.
bool momentClosesBoard(int type, double ml)
{
    return type == FUGE_STOSSBRETT_OBEN ? ml > 1e-5 : ml < -1e-5;
}

// The fastener part of the splice-board types 0 to 2.
void boardFastenerValues(const FugeNachweisInput &in, const JointForces &f, JointDesignResult &r,
                         bool accidental)
{
    const FugeNachweisBoardInput &b = in.values.board;
    const FastenerCapacityResult &c = in.capacity;
    const bool twoSides = in.connectionType == FUGE_STOSSBRETT_BEIDSEITIG;
    const double k = twoSides ? std::sqrt(r.kmodPanel * r.kmodBoard) : r.kmodPanel;
    const double gamma = connectionGamma(accidental);
    r.kmod = k;
    r.gammaM = gamma;
    r.gammaM2 = steelGammaM2(accidental);
    r.tensionCapacity = designValueTwoKmod(c.rtuk, k, k, r.gammaM2);
    r.headCapacity = designValueTwoKmod(twoSides ? b.headCapacity : c.fheadRk, k, k, gamma);
    r.lateralCapacity = designValueTwoKmod(c.capacity, k, k, gamma);
    r.axialCapacity1 = designValueTwoKmod(c.faxkT1, k, k, gamma);
    r.axialCapacity2 = designValueTwoKmod(c.faxkT2, k, k, gamma);
    r.axialCapacity3 = designValueTwoKmod(c.faxkC, k, k, gamma);
    r.axialCapacityBoard = twoSides ? designValueTwoKmod(b.withdrawalBoard, k, k, gamma)
                                    : designValueTwoKmod(b.withdrawalBoard, r.kmodBoard,
                                                         r.kmodPanel, gamma);
    if (b.fastenerType == VM_BOLZEN)
        r.axialCapacity = std::min(r.headCapacity, r.tensionCapacity);
    else
        r.axialCapacity = std::min(std::min(r.axialCapacity1, r.axialCapacity2),
                                   std::min(std::max(r.headCapacity, r.axialCapacityBoard),
                                            r.tensionCapacity));

    const double e = in.spacing;
    const double n = in.rowCount;
    // The out-of-plane lever pair: the board's lever arm about its far fastener row and the
    // distance of the fasteners from the board edge at the joint.
    const double a1 = b.leverBoard;
    const double a2 = b.edgeDistanceCopy;
    double P;
    if (twoSides) {
        // The couple of both boards: lever between the board centres.
        const double z2 = b.restThickness + in.boardThickness;
        P = std::fabs(f.ml) / z2 * 1000.0 + 0.5 * std::fabs(f.pm);
        r.forceN = 0.5 * std::fabs(f.pn) * e;
    } else {
        P = std::fabs(f.pm);
        if (momentOpensBoard(in.connectionType, f.ml))
            P = std::fabs(f.ml) / b.leverPanel * 1000.0 + std::fabs(f.pm);
        r.forceN = f.pn * e;
    }
    r.acrossForce = P;
    r.forceM = P * e;
    // Along the joint the governing row: p_l and its share of the rows' couple of m_n (on both
    // faces the full force per board, on the safe side).
    r.forceL = jointAlongRowForce(in, f) * e;
    r.axialForce = std::fabs(r.forceN) * a1 / (a1 - a2) / n;
    r.lateralForce = std::sqrt(r.forceM * r.forceM + r.forceL * r.forceL) / n;

    const double Ula = std::fabs(r.lateralForce / r.lateralCapacity);
    const double Uax = std::fabs(r.axialForce) <= 1e-4 ? 0.0 : r.axialForce / r.axialCapacity;
    r.lateralUtilisation = guarded(Ula);
    r.axialUtilisation = guarded(Uax);
    r.interactionUtilisation = guarded(interactionUtilisation(0.0, Ula * Ula + Uax * Uax));
    r.fastenerUtilisation = guarded(quadraticInteractionUtilisation(Ula, Uax));
}

// Steel or aluminium board: sections 1 (across the joint) and, for one-sided boards, 2 and 3.
void metalBoardValues(const FugeNachweisInput &in, const JointForces &f, const BoardValues &bv,
                      JointDesignResult &r, bool accidental)
{
    const bool twoSides = in.connectionType == FUGE_STOSSBRETT_BEIDSEITIG;
    if (in.boardMaterial == MAT_ALUBLECH) {
        r.gammaMAluminium = aluminiumGamma(accidental);
        r.fyd = Get_AlGuete_f0(in.boardGrade) / r.gammaMAluminium;
    } else {
        r.gammaM0Steel = steelGammaM0(accidental);
        const int code = in.boardGrade + (activeEc5Nad ? 0x10000 : 0);
        r.fyd = Get_StGuete_fy(code, in.boardThickness) / r.gammaM0Steel;
    }
    r.tauyd = r.fyd / std::sqrt(3.0);

    if (bv.A1 > 0.0) {
        const double sigmaN = 1000.0 * r.boardNormalForce / bv.A1;
        const double sigmaM = bv.W1 > 0.0 ? 1e6 * r.boardMoment / bv.W1 : 0.0;
        // The edge of the board where the bending stress adds to the normal stress: the board
        // bends to either side of its axis, so the sign of M_b does not lessen the stress.
        r.sigma1 = bv.W1 > 0.0 ? sigmaN + std::copysign(std::fabs(sigmaM), sigmaN) : 0.0;
        if (bv.W1 > 0.0) {
            (sigmaN <= 0.0 ? r.sigmaC : r.sigmaT) = sigmaN;
            r.sigmaM = std::fabs(sigmaM);
        }
        r.tau1 = 1500.0 * r.boardShear / bv.A1;
    }
    if (!twoSides && bv.A2 > 0.0) {
        const double A = bv.A2 / 2.0;
        r.sigma2 = r.sigma3 = bv.W2 > 0.0 ? 1000.0 * std::fabs(f.pl) / A : 0.0;
        r.sigmaT2 = r.sigma2;
        // The moments enter as the forces of their couples (kN/m), as p_l does.
        r.tau2 = 1500.0 * jointTwistCoupleForce(in, f) / A;
        r.tau3 = 1500.0 * coupleForce(f.mn, jointRowLever(in)) / A;
    }
    const double sigma[3] = {r.sigma1, r.sigma2, r.sigma3};
    const double tau[3] = {r.tau1, r.tau2, r.tau3};
    double *sigmaV[3] = {&r.sigmaV1, &r.sigmaV2, &r.sigmaV3};
    double *Us[3] = {&r.sigmaUtilisation1, &r.sigmaUtilisation2, &r.sigmaUtilisation3};
    double *Ut[3] = {&r.tauUtilisation1, &r.tauUtilisation2, &r.tauUtilisation3};
    double *Uv[3] = {&r.equivalentUtilisation1, &r.equivalentUtilisation2,
                     &r.equivalentUtilisation3};
    double Ub = 0.0;
    for (int i = 0; i < 3; ++i) {
        *sigmaV[i] = std::sqrt(sigma[i] * sigma[i] + 3.0 * tau[i] * tau[i]);
        *Us[i] = guarded(std::fabs(sigma[i] / r.fyd));
        *Ut[i] = guarded(std::fabs(tau[i] / r.tauyd));
        *Uv[i] = guarded(std::fabs(*sigmaV[i] / r.fyd));
        Ub = std::max(Ub, max3(*Us[i], *Ut[i], *Uv[i]));
    }
    r.sigmaUtilisation = std::max(r.sigmaUtilisation1, r.sigmaUtilisation2);
    r.tauUtilisation = max3(r.tauUtilisation1, r.tauUtilisation2, r.tauUtilisation3);
    r.boardUtilisation = Ub;
}

// Timber board (plywood, OSB, softwood): section 1 across the joint with normal force, bending
// and both shear forces, section 2 along the joint.
void timberBoardValues(const FugeNachweisInput &in, const JointForces &f, const BoardValues &bv,
                       JointDesignResult &r)
{
    const bool twoSides = in.connectionType == FUGE_STOSSBRETT_BEIDSEITIG;
    const double k = r.kmod;
    const double gamma = r.gammaM;
    r.fmd = designValueTwoKmod(bv.fmk, k, k, gamma);
    r.ftd = designValueTwoKmod(bv.ftk, k, k, gamma);
    r.fcd = designValueTwoKmod(bv.fck, k, k, gamma);
    r.fvd1 = designValueTwoKmod(bv.fvk1, k, k, gamma);
    r.fvd2 = designValueTwoKmod(bv.fvk2, k, k, gamma);
    const double k2 = twoSides ? r.kmodBoard : k;
    r.fmd2 = designValueTwoKmod(bv.fmk2, k2, k, gamma);
    r.ftd2 = designValueTwoKmod(bv.ftk2, k2, k, gamma);
    r.fcd2 = designValueTwoKmod(bv.fck2, k2, k, gamma);

    const double sigmaN = 1000.0 * r.boardNormalForce / bv.A1;
    (sigmaN <= 0.0 ? r.sigmaC : r.sigmaT) = sigmaN;
    double U1;
    if (std::fabs(r.boardMoment) <= 1e-4) {
        U1 = sigmaN <= 0.0 ? std::fabs(sigmaN / r.fcd) : std::fabs(sigmaN / r.ftd);
    } else {
        r.sigmaM = std::fabs(r.boardMoment / bv.W1) * 1e6;
        const double c = sigmaN / r.fcd;
        U1 = sigmaN <= 0.0 ? std::fabs(c * c + r.sigmaM / r.fmd)
                           : std::fabs(sigmaN / r.ftd + r.sigmaM / r.fmd);
    }
    r.sigmaUtilisation1 = guarded(U1);
    r.tau1 = std::fabs(r.boardShear1) * 1500.0 / bv.A1;
    r.tau2 = std::fabs(r.boardShear2) * 1500.0 / bv.A1;
    r.tauUtilisation1 = guarded(std::fabs(r.tau1) / r.fvd1);
    r.tauUtilisation2 = guarded(std::fabs(r.tau2 / r.fvd2));
    r.tauUtilisation = std::max(r.tauUtilisation1, r.tauUtilisation2);

    const double sigma2 = 1000.0 * (twoSides ? 0.5 : 1.0) * std::fabs(f.pl) / bv.A2;
    (sigma2 <= 0.0 ? r.sigmaC2 : r.sigmaT2) = sigma2;
    r.sigmaUtilisation2 = guarded(sigma2 <= 0.0 ? std::fabs(sigma2 / r.fcd2)
                                                : std::fabs(sigma2 / r.ftd2));
    r.sigmaUtilisation = std::max(r.sigmaUtilisation1, r.sigmaUtilisation2);
    r.boardUtilisation = max3(r.sigmaUtilisation1, r.tauUtilisation, r.sigmaUtilisation2);
}

// The board part of the splice-board types 0 to 2.
void boardValues(const FugeNachweisInput &in, const JointForces &f, JointDesignResult &r,
                 bool accidental)
{
    const FugeNachweisBoardInput &b = in.values.board;
    const bool twoSides = in.connectionType == FUGE_STOSSBRETT_BEIDSEITIG;
    r.kmod = std::sqrt(r.kmodPanel * r.kmodBoard);
    // The board's own material group of the annex (plywood and OSB, particle board, gypsum,
    // fibreboard, solid timber); a metal board takes its steel or aluminium factor below.
    r.gammaM = gammaM(in.boardMaterial, in.boardGrade, accidental ? 1 : 0);
    r.gammaM2 = steelGammaM2(accidental);
    const double a2 = b.edgeDistanceCopy;
    const double g = in.boardThickness;  // the board force acts half the board's thickness off
    double Nb, Mb;
    if (twoSides) {
        const double z2 = b.restThickness + in.boardThickness;
        Nb = std::fabs(f.ml) / z2 * 1000.0 + 0.5 * std::fabs(f.pm);
        Mb = Nb * g * 0.5 / 1000.0;
        if (std::fabs(f.pn) > 1e-7)
            Mb += 0.5 * std::fabs(f.pn * a2 / 1000.0);
        // Each board carries half of the shear forces and of the couples' forces.
        r.boardShear1 = 0.5 * (std::fabs(f.pn) + jointTwistCoupleForce(in, f));
        r.boardShear2 = 0.5 * jointAlongRowForce(in, f);
        r.boardShear = std::hypot(r.boardShear1, r.boardShear2);
    } else {
        // The board's own force is positive in tension: a joint pulled apart (p_m < 0) pulls
        // the board, and the couple of an opening moment adds its tension to that.
        const double zb = b.section[0];
        Nb = -f.pm;
        Mb = 0.0;
        if (momentClosesBoard(in.connectionType, f.ml)) {
            Mb = f.ml;
        } else if (momentOpensBoard(in.connectionType, f.ml)) {
            Nb = std::fabs(f.ml) / zb * 1000.0 - f.pm;
            Mb = Nb * g * 0.5 / 1000.0;
        }
        if (std::fabs(f.pn) > 1e-7) {
            const double extra = std::fabs(f.pn * a2 / 1000.0);
            Mb = Mb <= 0.0 ? Mb - extra : Mb + extra;
        }
        // The shear forces by size (a force of either sign adds to its couple's force), the
        // moments m_m and m_n as the forces of their couples.
        r.boardShear1 = std::fabs(f.pn) + jointTwistCoupleForce(in, f);
        r.boardShear2 = jointAlongRowForce(in, f);
        r.boardShear = std::hypot(r.boardShear1, r.boardShear2);
    }
    r.boardNormalForce = Nb;
    r.boardMoment = Mb;
    const BoardValues bv = boardValues(in);
    if (isMetalPlate(in.boardMaterial))
        metalBoardValues(in, f, bv, r, accidental);
    else
        timberBoardValues(in, f, bv, r);
}

// Every double of the result from gammaM on that is infinite or undefined becomes 0 (the
// utilisations are guarded where they are computed).
void clearNonFinite(JointDesignResult &r)
{
    double *first = &r.gammaM;
    double *end = first + 75;
    static_assert(offsetof(JointDesignResult, forces) ==
                      offsetof(JointDesignResult, gammaM) + 75 * sizeof(double),
                  "the doubles of the result");
    for (double *v = first; v != end; ++v)
        *v = finiteOrZero(*v);
}

// ---- Point routine helpers ---------------------------------------------------------------------

// The internal-force line of the calculation mode with k_mod: the member check's forms, the
// spring forces in the places of the section forces.
void writeForceLine(FILE *file, const JointForces &f, double kmod)
{
    MemberForces m;
    m.N = f.pl;
    m.Vy = f.pm;
    m.Vz = f.pn;
    m.Mt = f.ml;
    m.My = f.mm;
    m.Mz = f.mn;
    writeMemberForceLine(file, designRunCalculationMode(), m, &kmod);
}

// Index of the first kind-7 point of the joint at jointIndex (the points run joint by joint).
int firstPointOfJoint(int jointIndex)
{
    int first = 0;
    for (int j = 0; j < jointIndex && j < meba95_data.joints.size(); ++j)
        first += jointResultPointCount(meba95_data.joints.at(j));
    return first;
}

// The combination whose row the point routine hands to the check, named for the governing
// states (empty outside a point routine).
char combinationName[120] = "";

void nameCombination(const char *kind, int number, const char *name, const char *side)
{
    std::snprintf(combinationName, sizeof combinationName, "%s %d%s%s%s", kind, number,
                  name && *name ? ": " : "", name ? name : "", side ? side : "");
}

void storeState(FugeResultBlock &block, const JointDesignResult &result, const JointForces &forces,
                int localPoint, double *out, int index, double station = -1.0)
{
    block = result;
    std::snprintf(block.combination, sizeof block.combination, "%s", combinationName);
    block.forces = forces;
    block.sequenceNumber = nextElementId();
    block.governingPoint = localPoint;
    block.station = station >= 0.0 ? station : 0.0;
    block.stationSet = station >= 0.0 ? FUGE_STATION_NODE : FUGE_STATION_PLACE;
    if (out)
        out[index] = block.sequenceNumber;
}

bool isSpliceBoard(int connectionType)
{
    return connectionType == FUGE_STOSSBRETT_OBEN || connectionType == FUGE_STOSSBRETT_UNTEN ||
           connectionType == FUGE_STOSSBRETT_BEIDSEITIG;
}

// The spring forces of six values in the order p_l, p_m, p_n, m_l, m_m, m_n.
JointForces forcesOf(const double *v, int loadDurationClass)
{
    JointForces f{};
    f.pl = v[0];
    f.pm = v[1];
    f.pn = v[2];
    f.ml = v[3];
    f.mm = v[4];
    f.mn = v[5];
    f.loadDurationClass = loadDurationClass;
    return f;
}

// The forces the fasteners of a point carry under a combination: the combined means over the
// fastener's share of the joint (components 12-17), whose product with the spacing e is the
// resultant of the spring forces over the share, the force the fastener takes. The value at the
// fastener's place is no force of a fastener: where the force along the joint peaks (beside an
// opening's corner, at the joint's ends) it rises with each finer net while the resultant over
// the share stays. Load cases of opposite signs cancel as they do in the joint.
JointForces fastenerForces(const double *row, int loadDurationClass)
{
    return forcesOf(row + JOINT_ROW_SHARES, loadDurationClass);
}

// Takes the board entries of the engine's row from the board's own result and makes U the larger
// of the fasteners' and the board's.
void takeBoardIntoRow(const JointDesignResult &fastener, const JointDesignResult &b, double *out)
{
    JointDesignResult board = b;
    board.fastenerUtilisation = fastener.fastenerUtilisation;
    board.connectorUtilisation = std::max(fastener.fastenerUtilisation, b.boardUtilisation);
    double row[JOINT_ROW_SIZE];
    fillJointCheckRow(board, row);
    for (int i : {int(JOINT_ROW_U), int(JOINT_ROW_LOWER_EDGE), int(JOINT_ROW_UPPER_EDGE),
                  int(JOINT_ROW_TAU1), int(JOINT_ROW_TAU2), int(JOINT_ROW_USIGMA1),
                  int(JOINT_ROW_USIGMA2), int(JOINT_ROW_USIGMA), int(JOINT_ROW_UTAU1),
                  int(JOINT_ROW_UTAU2), int(JOINT_ROW_UTAU), int(JOINT_ROW_UB),
                  int(JOINT_ROW_UB) + 1, int(JOINT_ROW_UB) + 2})
        out[i] = row[i];
}

}  // namespace

double crossedScrewAxisFactor()
{
    return 0.5 / std::cos(JOINT_CROSSED_SCREW_ANGLE * M_PI / 180.0);
}

double crossedScrewAxialFactor()
{
    return std::max(crossedScrewAxisFactor(), JOINT_CROSSED_SCREW_SAFE_FACTOR);
}

double jointRowLever(double edgeDistance, int rowCount, double rowSpacing)
{
    const int n = std::max(1, rowCount);
    const double z = 2.0 * edgeDistance + (n - 1) * rowSpacing;
    return z > 0.0 ? z : 0.0;
}

double jointRowLever(const FugeNachweisInput &input)
{
    return jointRowLever(input.values.board.edgeDistanceCopy, input.rowCount, input.rowSpacing);
}

std::string jointNotCheckableReason(const KOLP_FUGE *joint)
{
    if (!joint || !isSpliceBoard(joint->connectionType))
        return std::string();
    const double z = jointRowLever(joint->edgeDistance, joint->rowCount, joint->rowSpacing);
    if (z > 0.0)
        return std::string();
    char text[320];
    std::snprintf(text, sizeof text,
                  "kein Hebelarm der Verbindungsmittelreihen f\201r das Moment um die "
                  "Plattennormale: z = 2 e + (n - 1) a = 0 mm mit dem Verbindungsmittelabstand "
                  "vom Fugenrand e = %.0f mm (Mindestwert im Fugendialog), n = %d",
                  joint->edgeDistance, std::max(1, joint->rowCount));
    return text;
}

double jointThicknessLever(const FugeNachweisInput &input)
{
    const FugeNachweisBoardInput &b = input.values.board;
    if (input.connectionType == FUGE_STOSSBRETT_BEIDSEITIG)
        return b.restThickness + input.boardThickness;
    return b.section[0];
}

double jointAlongRowForce(const FugeNachweisInput &input, const JointForces &forces)
{
    return std::fabs(forces.pl) + coupleForce(forces.mn, jointRowLever(input));
}

double jointTwistCoupleForce(const FugeNachweisInput &input, const JointForces &forces)
{
    return coupleForce(forces.mm, jointThicknessLever(input));
}

bool momentOpensBoard(int type, double ml)
{
    return type == FUGE_STOSSBRETT_OBEN ? ml < -1e-5 : ml > 1e-5;
}

JointBoardState jointBoardState(const FugeNachweisInput &input, int point, const double *row,
                                int loadDurationClass, std::vector<JointBoardState> *rated)
{
    JointBoardState best{};
    const JointPointLocation p = jointResultPointLocation(point);
    const KOLP_FUGE *joint = p.found ? meba95_data.joints.value(p.joint) : nullptr;
    best.forces = forcesOf(row + 6, loadDurationClass);
    best.station = joint ? p.t * joint->length() : 0.0;
    jointDesignValues(&input, &best.forces, &best.result);
    if (rated)
        rated->assign(1, best);
    const int loadCases = jointRowComponents() - JOINT_ROW_FACTORS;
    // A combination whose factors are not known (a stored load collective that cannot be formed
    // from the run's load cases) has no forces at the nodes: the board is rated at the place,
    // and its state says so.
    const double *factors = row + JOINT_ROW_FACTORS;
    if (!std::all_of(factors, factors + loadCases, [](double f) { return std::isfinite(f); })) {
        best.placeOnly = true;
        return best;
    }
    for (const JointNodeForces &node : jointShareNodeForces(point, factors, loadCases)) {
        JointBoardState s{};
        s.forces = forcesOf(node.forces, loadDurationClass);
        s.station = node.station;
        jointDesignValues(&input, &s.forces, &s.result);
        if (rated)
            rated->push_back(s);
        if (s.result.boardUtilisation > best.result.boardUtilisation)
            best = s;
    }
    return best;
}

namespace {

// The joints whose node values changed since their result file was last written.
std::vector<int> changedJointFiles;

void markJointFileChanged(int jointIndex, bool changed)
{
    const auto at = std::find(changedJointFiles.begin(), changedJointFiles.end(), jointIndex);
    if (changed && at == changedJointFiles.end())
        changedJointFiles.push_back(jointIndex);
    else if (!changed && at != changedJointFiles.end())
        changedJointFiles.erase(at);
}

// The values of a node from a board result, as the engine's row has them (fillJointCheckRow).
FugeBoardNode boardNodeOf(const JointBoardState &state)
{
    double row[JOINT_ROW_SIZE];
    fillJointCheckRow(state.result, row);
    FugeBoardNode n;
    n.station = state.station;
    n.lowerEdge = row[JOINT_ROW_LOWER_EDGE];
    n.upperEdge = row[JOINT_ROW_UPPER_EDGE];
    n.tau1 = row[JOINT_ROW_TAU1];
    n.tau2 = row[JOINT_ROW_TAU2];
    n.sigmaUtilisation = row[JOINT_ROW_USIGMA];
    n.tauUtilisation1 = row[JOINT_ROW_UTAU1];
    n.tauUtilisation2 = row[JOINT_ROW_UTAU2];
    n.boardUtilisation = row[JOINT_ROW_UB];
    return n;
}

bool raiseTo(double &kept, double value)
{
    if (!(value > kept))
        return false;
    kept = value;
    return true;
}

}  // namespace

bool takeBoardNodes(KOLP_FUGE *joint, int jointIndex, int check, const std::vector<JointBoardState> &states)
{
    if (!joint || states.empty())
        return false;
    auto set = std::find_if(joint->boardNodes.begin(), joint->boardNodes.end(),
                            [check](const FugeBoardNodes &n) { return n.check == check; });
    if (set == joint->boardNodes.end()) {
        joint->boardNodes.push_back(FugeBoardNodes{});
        set = joint->boardNodes.end() - 1;
        set->check = check;
    }
    std::vector<FugeBoardNode> &nodes = set->nodes;
    bool changed = false;
    for (const JointBoardState &state : states) {
        const FugeBoardNode n = boardNodeOf(state);
        auto at = std::lower_bound(nodes.begin(), nodes.end(), n.station - 1e-3,
                                   [](const FugeBoardNode &k, double s) { return k.station < s; });
        if (at == nodes.end() || at->station > n.station + 1e-3) {
            nodes.insert(at, n);
            changed = true;
            continue;
        }
        // Each value the largest of its combinations (a utilisation or an edge stress: the
        // larger is the more severe, as the engine's envelope takes it).
        bool rose = raiseTo(at->lowerEdge, n.lowerEdge);
        rose = raiseTo(at->upperEdge, n.upperEdge) || rose;
        rose = raiseTo(at->tau1, n.tau1) || rose;
        rose = raiseTo(at->tau2, n.tau2) || rose;
        rose = raiseTo(at->sigmaUtilisation, n.sigmaUtilisation) || rose;
        rose = raiseTo(at->tauUtilisation1, n.tauUtilisation1) || rose;
        rose = raiseTo(at->tauUtilisation2, n.tauUtilisation2) || rose;
        rose = raiseTo(at->boardUtilisation, n.boardUtilisation) || rose;
        changed = changed || rose;
    }
    if (changed)
        markJointFileChanged(jointIndex, true);
    return changed;
}

void writeChangedJointResultFiles()
{
    const std::vector<int> changed = std::move(changedJointFiles);
    changedJointFiles.clear();
    for (int i : changed)
        if (i >= 0 && i < meba95_data.joints.size() && meba95_data.joints.at(i))
            writeJointResultFile(i, meba95_data.joints.at(i));
}

// ---- Design values ----------------------------------------------------------------------------

int jointDesignValues(const FugeNachweisInput *input, const JointForces *forces,
                      JointDesignResult *result)
{
    if (!result)
        return 0;
    std::memset(result, 0, sizeof *result);
    if (!input || !forces)
        return 0;
    const FugeNachweisInput &in = *input;
    const JointForces &f = *forces;
    JointDesignResult &r = *result;
    const bool accidental = accidentalClass(f.loadDurationClass);
    r.kmodPanel = layupKmod(in, f.loadDurationClass);
    // A metal board holds the fasteners as a steel-to-timber connection: the panel's k_mod alone.
    r.kmodBoard = isMetalPlate(in.boardMaterial)
                      ? r.kmodPanel
                      : kmodOf(in.boardMaterial, in.boardGrade, in.serviceClass,
                               f.loadDurationClass);
    r.gammaM = gammaM(MAT_BRETTSPERRHOLZ, 0, accidental ? 1 : 0);  // the CLT panel's

    switch (in.connectionType) {
    case FUGE_SLOT:
        slotValues(in, f, r);
        break;
    case FUGE_XFIX_C45:
    case FUGE_XFIX_C90:
        xfixValues(in, f, r);
        break;
    case FUGE_VG_SCHRAUBEN_45:
        crossedScrewValues(in, f, r, accidental);
        break;
    case FUGE_STOSSBRETT_OBEN:
    case FUGE_STOSSBRETT_UNTEN:
    case FUGE_STOSSBRETT_BEIDSEITIG:
        boardFastenerValues(in, f, r, accidental);
        boardValues(in, f, r, accidental);
        r.connectorUtilisation = std::max(r.fastenerUtilisation, r.boardUtilisation);
        break;
    default:
        break;
    }
    clearNonFinite(r);
    return 0;
}

void fillJointCheckRow(const JointDesignResult &r, double *out)
{
    if (!out)
        return;
    std::fill(out, out + JOINT_ROW_SIZE, 0.0);
    out[JOINT_ROW_U] = r.connectorUtilisation;
    out[JOINT_ROW_KMOD] = r.kmod;
    out[JOINT_ROW_FASTENER_STATE] = -1.0;
    out[JOINT_ROW_LOWER_EDGE] = std::max(r.sigmaC - r.sigmaM, r.sigmaC2 - r.sigmaM2);
    out[JOINT_ROW_UPPER_EDGE] = std::max(r.sigmaT + r.sigmaM, r.sigmaT2 + r.sigmaM2);
    out[JOINT_ROW_TAU1] = r.tau1;
    out[JOINT_ROW_TAU2] = r.tau2;
    out[JOINT_ROW_UF] = r.fastenerUtilisation;
    out[JOINT_ROW_ULA] = r.lateralUtilisation;
    out[JOINT_ROW_UAX] = r.axialUtilisation;
    out[JOINT_ROW_UINTERACTION] = r.interactionUtilisation;
    out[JOINT_ROW_UM] = r.momentUtilisation;
    out[JOINT_ROW_USIGMA1] = r.sigmaUtilisation1;
    out[JOINT_ROW_USIGMA2] = r.sigmaUtilisation2;
    out[JOINT_ROW_USIGMA] = r.sigmaUtilisation;
    out[JOINT_ROW_UTAU1] = r.tauUtilisation1;
    out[JOINT_ROW_UTAU2] = r.tauUtilisation2;
    out[JOINT_ROW_UTAU] = r.tauUtilisation;
    out[JOINT_ROW_UB] = out[JOINT_ROW_UB + 1] = out[JOINT_ROW_UB + 2] = r.boardUtilisation;
    out[JOINT_ROW_R1] = r.connectorCapacity1;
    out[JOINT_ROW_R2] = r.connectorCapacity2;
    out[JOINT_ROW_F1] = r.connectorForce1;
    out[JOINT_ROW_F2] = r.connectorForce2;
    out[JOINT_ROW_U1] = r.connectorUtilisation1;
    out[JOINT_ROW_U2] = r.connectorUtilisation2;
    out[JOINT_ROW_U12] = r.connectorInteraction;
}

bool raiseJointGoverningStates(KOLP_FUGE *joint, int jointIndex, int localPoint,
                               const FugeNachweisInput &input, const JointDesignResult &result,
                               const JointForces &forces, double *out, const JointBoardState *board)
{
    const JointDesignResult &boardResult = board ? board->result : result;
    const JointForces &boardForces = board ? board->forces : forces;
    const double boardStation = board ? board->station : -1.0;
    const bool boardPlaceOnly = board && board->placeOnly;
    if (!joint)
        return false;
    bool changed = false;
    switch (joint->connectionType) {
    case FUGE_STOSSBRETT_OBEN:
    case FUGE_STOSSBRETT_UNTEN:
    case FUGE_STOSSBRETT_BEIDSEITIG: {
        const bool twoSides = joint->connectionType == FUGE_STOSSBRETT_BEIDSEITIG;
        if (governs(result.fastenerUtilisation, joint->fastenerResult.fastenerUtilisation)) {
            if (twoSides)
                joint->twoSidesGoverning = joint->twoSides;
            else
                joint->oneSideGoverning = joint->oneSide;
            storeState(joint->fastenerResult, result, forces, localPoint, out, JOINT_ROW_FASTENER_STATE);
            joint->governingInput = input;
            joint->governingForces = forces;
            changed = true;
        }
        if (governs(boardResult.boardUtilisation, joint->boardResult.boardUtilisation)) {
            if (twoSides)
                joint->boardTwoSidesGoverning = joint->boardTwoSides;
            else
                joint->boardOneSideGoverning = joint->boardOneSide;
            storeState(joint->boardResult, boardResult, boardForces, localPoint, out, JOINT_ROW_BOARD_STATE,
                       boardStation);
            if (boardPlaceOnly)
                joint->boardResult.stationSet = FUGE_STATION_PLACE_ONLY;
            joint->governingInput = input;
            changed = true;
        }
        break;
    }
    case FUGE_SLOT:
    case FUGE_XFIX_C45:
    case FUGE_XFIX_C90:
    case FUGE_VG_SCHRAUBEN_45:
        if (governs(result.connectorUtilisation, joint->fastenerResult.connectorUtilisation)) {
            if (joint->connectionType == FUGE_SLOT)
                joint->slotGoverning = joint->slot;
            else if (joint->connectionType == FUGE_VG_SCHRAUBEN_45)
                joint->screws45Governing = joint->screws45;
            else
                joint->connectorGoverning = joint->connector;
            storeState(joint->fastenerResult, result, forces, localPoint, out, JOINT_ROW_FASTENER_STATE);
            joint->governingInput = input;
            joint->governingForces = forces;
            changed = true;
        }
        break;
    default:
        break;
    }
    if (changed) {
        writeJointResultFile(jointIndex, joint);
        markJointFileChanged(jointIndex, false);
    }
    return changed;
}

// ---- The check of a point -----------------------------------------------------------------------

int checkJointPoint(int checkType, int point, const double *row, double *out,
                    int loadDurationClass)
{
    // Rows without the share means and the factors the check reads (told once per run): the
    // joints stay unchecked and are named so.
    if (!jointRowsFit())
        return 0;
    const JointPointLocation location = jointResultPointLocation(point);
    int record = 0, jointIndex = -1;
    jointPointLocation(point, &record, &jointIndex);
    if (!location.found || jointIndex < 0 || jointIndex >= meba95_data.joints.size())
        return 0;
    KOLP_FUGE *joint = meba95_data.joints.at(jointIndex);
    if (!joint)
        return 0;
    FugeNachweisInput input;
    fillFugeNachweisInput(record, jointIndex, &input);

    const JointForces forces = fastenerForces(row, loadDurationClass);
    if (checkType != JOINT_CHECK_TYPE)
        return 0;

    if (FILE *file = Get_Point_Print_Stream()) {
        const double kmod = kmodOf(MAT_BSH_EC, 0, input.serviceClass, loadDurationClass);
        writeForceLine(file, forces, kmod);
    }

    JointDesignResult result;
    std::memset(&result, 0, sizeof result);
    JointBoardState board{};
    const bool spliceBoard = isSpliceBoard(input.connectionType);
    // A designed joint that cannot be checked (jointNotCheckableReason: no lever of its rows; a
    // board without k_mod in the service class, whose k_mod of 0 would read as an overload) is
    // rated nowhere: the run names it among what it left unchecked with the reason.
    const bool rated = joint->bemessen && jointNotCheckableReason(joint).empty() && jointKmodGap(joint).empty();
    if (rated) {
        jointDesignValues(&input, &forces, &result);
        if (spliceBoard) {
            // The board's values at every station it was rated at go into the joint's node
            // values of the check, which its diagrams draw.
            std::vector<JointBoardState> states;
            board = jointBoardState(input, point, row, loadDurationClass, &states);
            const Nachweis *check = Get_Calculating_Nachweis();
            takeBoardNodes(joint, jointIndex, check ? check->head.number : 0, states);
        }
        if (spliceBoard && board.placeOnly)
            noteBoardRatedAtPlaceOnly(joint->name, combinationName);
    }

    fillJointCheckRow(result, out);
    if (rated && spliceBoard)
        takeBoardIntoRow(result, board.result, out);
    // The place named for the overall utilisation: the board's own where the board governs.
    const bool boardGoverns = rated && spliceBoard &&
                              board.result.boardUtilisation > result.fastenerUtilisation;
    raiseOverallUtilisation(out[JOINT_ROW_U], 7, point, boardGoverns ? board.station : -1.0);
    raiseJointGoverningStates(joint, jointIndex, point - firstPointOfJoint(jointIndex), input,
                              result, forces, out, spliceBoard ? &board : nullptr);
    // The joint by its own number and the point counted along it, as the user knows them (the
    // spring-result entry of the analysis counts the lines of every joint).
    showElementProgress("Holz", "Fuge", jointIndex, point - firstPointOfJoint(jointIndex));
    return JOINT_RESULT_FLAGS;
}

// ---- Point routines -----------------------------------------------------------------------------

int jointExtremizationPoint(NachweisData *check, int point, int component, int side, double *row,
                            double *out, void *extremization, ExtrInfo_Entry *sources)
{
    // The share means (12-17) are extremized as the forces they stand for; the load cases'
    // factors behind them lead no group (the joint tables' leading count), so no call comes
    // for them; a table that let them lead would still find no force to check here.
    if (component >= JOINT_ROW_FACTORS)
        return 0;
    const int force = component >= JOINT_ROW_SHARES ? component - JOINT_ROW_SHARES + 6 : component;
    // Near a beam's crossing of the joint the combination's forces are those rated on the
    // crossing's circle; the row is replaced where it lies, so that the stored envelope and the
    // diagrams show them as rated.
    rateJointCrossings(point, row);
    if (component < JOINT_ROW_SHARES)
        supportExtremizationRow(check, point, component, side, row, out, extremization, sources);
    if (!checkAppliesToPoint(point, 7, check) ||
        !memberComponentChecked(designRunCalculationMode(), force))
        return 0;
    Extremierung *e = static_cast<Extremierung *>(extremization);
    Print_Extremierung_Header(point, component, side, e);
    const int loadClass = e ? Get_Extremierung_KLED(e, mergedLoadDurationClasses()) : 0;
    // The extremized force by its diagram name; a share mean as the force over the share.
    static const char *const names[12] = {"ux", "uy", "uz", "rx", "ry", "rz", "pl", "pm", "pn", "ml", "mm", "mn"};
    char extreme[48];
    std::snprintf(extreme, sizeof extreme, ", %s %s%s", side ? "max" : "min", names[force],
                  component >= JOINT_ROW_SHARES ? " (Mittel \201ber den Anteil)" : "");
    if (e) {
        // A k_mod group by its extremization and its own name, never by its number alone.
        char name[sizeof combinationName];
        std::snprintf(combinationName, sizeof combinationName, "%s%s",
                      Get_Extremierung_Name(name, sizeof name, e), extreme);
    }
    const int flags = checkJointPoint(check->typ, point, row, out, loadClass);
    combinationName[0] = '\0';
    return flags;
}

int jointLoadCollectivePoint(NachweisData *check, int point, double *row, double *out,
                             void *collective, ExtrInfo_Entry *sources)
{
    Lastkollektiv *lk = static_cast<Lastkollektiv *>(collective);
    int loadClass = 0;
    rateJointCrossings(point, row);
    if (lk) {
        supportCollectiveRow(check, point, row, out, lk, sources);
        if (!checkAppliesToPoint(point, 7, check))
            return 0;
        Print_Lastkollektiv_Header(point, lk);
        loadClass = Get_Lastkollektiv_KLED(lk, mergedLoadDurationClasses());
        nameCombination("Lastkollektiv", lk->head.number, lk->head.name, nullptr);
    } else if (!checkAppliesToPoint(point, 7, check)) {
        return 0;
    }
    const int flags = checkJointPoint(check->typ, point, row, out, loadClass);
    combinationName[0] = '\0';
    return flags;
}
