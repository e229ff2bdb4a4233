// The joint check of the design-check run: every result point of a joint (detail kind 7) is
// checked for every load collective and extremization of a timber load-bearing check (type 221)
// against the spring forces of the point: the fasteners or connectors of the joint and, for
// let-in splice boards, the board itself. The check writes the point's internal-force line into
// the detail section the check library opened, keeps the governing states of the joint (fastener
// and board, with the input, result and forces of the point) in the joint record and its result
// file, raises the component's maximum utilisation, shows the progress and hands a row of 32
// values back to the engine.
//
// Forces: the spring forces per unit joint length of the point's result row (components 6-11:
// p_l, p_m, p_n, m_l, m_m, m_n, at the fastener's place; 12-17 the same as means over the
// fastener's share of the joint; then the factors of the load cases, see widenJointRows). The
// fasteners take the combined share means: a force per fastener is the share mean x spacing e,
// the resultant of the spring forces over the fastener's share, never the value at its place
// times e (a node value that, where the force peaks, rises with each finer net). A splice board is continuous along the joint: it is rated
// at the place and at every node of the fastener's share with the combination's forces there
// (the factors of the row combine the nodes' load-case values), whatever the spacing, and its
// governing state keeps the place where it was found. The forces keep
// the sign the analysis gives them: across the joint (p_m) a negative force pulls the panels
// apart (tension), a positive one presses them together (compression). A utilisation is always
// the magnitude of force over capacity, so that the largest U governs whatever the sign. A utilisation
// whose divisor is 0 (a capacity that the joint's fastener design did not fill, a missing board
// section or strength) is JOINT_U_UNDEFINED, never infinite or not a number.
#pragma once

#include <string>
#include <vector>

#include "model/kolpfuge.h"
#include "orvoextr/extrem/nwengine.h"

// The utilisation that stands for "cannot be checked".
const double JOINT_U_UNDEFINED = 99.9;
// Result flags of a point that was checked.
enum { JOINT_RESULT_FLAGS = 0x100000 };
// The check type the joint check serves.
enum { JOINT_CHECK_TYPE = 221 };

// The row of 32 values returned to the engine.
enum JointCheckRowIndex {
    JOINT_ROW_U = 0,
    JOINT_ROW_KMOD = 1,
    JOINT_ROW_FASTENER_STATE = 2,  // sequence number of a new governing fastener state, else -1
    JOINT_ROW_BOARD_STATE = 3,     // the same of a new governing board state (types 0-2)
    JOINT_ROW_LOWER_EDGE = 4,      // max(sigma_c - sigma_m, sigma_c,2 - sigma_m,2)
    JOINT_ROW_UPPER_EDGE = 5,      // max(sigma_t + sigma_m, sigma_t,2 + sigma_m,2)
    JOINT_ROW_TAU1 = 6,
    JOINT_ROW_TAU2 = 7,
    JOINT_ROW_UF = 11,
    JOINT_ROW_ULA = 12,
    JOINT_ROW_UAX = 13,
    JOINT_ROW_UINTERACTION = 14,
    JOINT_ROW_UM = 15,
    JOINT_ROW_USIGMA1 = 16,
    JOINT_ROW_USIGMA2 = 17,
    JOINT_ROW_USIGMA = 18,
    JOINT_ROW_UTAU1 = 19,
    JOINT_ROW_UTAU2 = 20,
    JOINT_ROW_UTAU = 21,
    JOINT_ROW_UB = 22,             // 22, 23 and 24
    JOINT_ROW_R1 = 25,
    JOINT_ROW_R2 = 26,
    JOINT_ROW_F1 = 27,
    JOINT_ROW_F2 = 28,
    JOINT_ROW_U1 = 29,
    JOINT_ROW_U2 = 30,
    JOINT_ROW_U12 = 31,
    JOINT_ROW_SIZE = 32
};

// ---- Point routines (the kind-7 check item of type 221) ----------------------------------------

// An extremization's result at a point: the point's row of the kind's check table, then, when
// the check applies to joints and the extremized component suits the calculation mode (Scheibe
// 6, 7, 11; Platte up to 10; Faltwerk 6-11), the extremization header and checkJointPoint with
// the extremization's load-duration class.
int jointExtremizationPoint(NachweisData *check, int point, int component, int side, double *row,
                            double *out, void *extremization, ExtrInfo_Entry *sources);
// A load collective's result at a point: the row and header of the collective (none without
// one, load-duration class 0), then checkJointPoint when the check applies to joints.
int jointLoadCollectivePoint(NachweisData *check, int point, double *row, double *out,
                             void *collective, ExtrInfo_Entry *sources);

// ---- The check ------------------------------------------------------------------------------

// Checks kind-7 point `point` with the result row `row` (jointRowComponents values): 0 when the
// run's rows do not fit (jointRowsFit), the point belongs to no spring result or joint, or the
// check type is not 221; else fills out (32 values) and returns JOINT_RESULT_FLAGS. A joint whose "Fuge bemessen" switch is off gives a zero row.
int checkJointPoint(int checkType, int point, const double *row, double *out,
                    int loadDurationClass);

// Whether the moment about the joint line m_l opens the face of a one-sided splice board (type 0:
// m_l below -1e-5, type 1 (and any other): above 1e-5), so that it is taken as a couple of
// tension in the board and compression in the panel.
bool momentOpensBoard(int type, double ml);

// ---- The crossed full-thread screws (connection type 6) ------------------------------------------
//
// Each cross holds two screws at JOINT_CROSSED_SCREW_ANGLE to the panel plane, crossing in the
// plane across the joint. A force across the joint F_y,d pulls (or presses) both screws alike, one
// normal to the panel F_z,d pulls one and presses the other: the more loaded screw carries
// F_y,d / (2 cos a) + F_z,d / (2 sin a), at 45 degrees (F_y,d + F_z,d) / (2 cos 45) =
// (F_y,d + F_z,d) / sqrt(2). The check takes the larger constant sqrt(5) in place of that factor
// (on the safe side), in U_Fax and in the interaction alike, and the print list names both.

// The screws' angle to the panel plane [degrees], as the joint dialog enters it for the type
// "Vollgewindeschrauben unter 45°" and the connection computation takes it.
constexpr double JOINT_CROSSED_SCREW_ANGLE = 45.0;
// The constant of the axial check: sqrt(5).
constexpr double JOINT_CROSSED_SCREW_SAFE_FACTOR = 2.23606797749979;
// The factor of the screws' axis, 1 / (2 cos a) (0.7071 at 45 degrees).
double crossedScrewAxisFactor();
// The factor k_ax the check takes: F_ax,d = k_ax (F_y,d + F_z,d), the larger of the axis factor
// and JOINT_CROSSED_SCREW_SAFE_FACTOR.
double crossedScrewAxialFactor();

// ---- The couples of a splice board (connection types 0 to 2) ------------------------------------
//
// A board fixed by rows of fasteners on each side of the joint takes the moment about the panel
// normal m_n only as a couple of those rows: the rows of one side carry p_l + m_n / z along the
// joint, those of the other p_l - m_n / z, z the distance between the rows' centres across the
// joint. The moment about the axis across the joint m_m is taken, as the opening m_l is, by a
// couple through the thickness: the board against the panel (one side) or both boards (both
// faces) with the lever e_M.

// z in mm: the distance between the centres of the rows on both sides, 2 e + (n - 1) a, with e
// the first row's distance from the joint (the edge distance "vom Fugenrand", as the sketches
// draw it and e_D = e + (b/2 - e) 2/3 takes it) and n rows per side at the row spacing a; 0 when
// the rows leave no lever (a row on the joint line).
double jointRowLever(const FugeNachweisInput &input);
// The same from the joint's own fields: e = edgeDistance, n = rowCount, a = rowSpacing.
double jointRowLever(double edgeDistance, int rowCount, double rowSpacing);
// Why a designed joint cannot be checked, in the print list's code page; empty when it can. A
// splice-board joint whose rows leave no lever z (its first row on the joint line, one row: a
// stored distance below every rule's minimum) has no couple for the moment about the panel
// normal: it is named as not checked, never rated across a lever of 0.
std::string jointNotCheckableReason(const KOLP_FUGE *joint);
// e_M in mm: z_b of the one-sided board (the input's first section value), the distance of the
// board centres H - t of boards on both faces.
double jointThicknessLever(const FugeNachweisInput &input);
// The force per metre along the joint that the governing row carries: |p_l| + 1000 |m_n| / z
// (kN/m); infinite when m_n meets no lever.
double jointAlongRowForce(const FugeNachweisInput &input, const JointForces &forces);
// The couple force of m_m per metre: 1000 |m_m| / e_M (kN/m); infinite when m_m meets no lever.
double jointTwistCoupleForce(const FugeNachweisInput &input, const JointForces &forces);

// The design values of one point: zeroes result, then computes by the input's connection type
// (none above 6). 0.
int jointDesignValues(const FugeNachweisInput *input, const JointForces *forces,
                      JointDesignResult *result);

// Fills the engine's row from a result; sequence numbers are not written (index 2 gets -1).
void fillJointCheckRow(const JointDesignResult &result, double *out);

// The splice board of a point under a combination: its result, the forces it was rated with and
// their station along the joint (mm from the joint's start point).
struct JointBoardState {
    JointDesignResult result;
    JointForces forces;
    double station = 0.0;
    // Rated at the place only: the combination's factors are not known (not a number in the
    // row), so that its forces at the nodes cannot be formed.
    bool placeOnly = false;
};
// Rates the board of kind-7 point `point` under the combined row (the stored values of
// jointPointValues widened by widenJointRows) at the point's place and at every node of the
// fastener's share (jointShareNodeForces with the row's factors): the state of the largest U_b,
// the place's on a tie. A row whose factors are not known is rated at the place only (placeOnly).
// rated, when given, receives every state rated (the place's first, then the nodes').
JointBoardState jointBoardState(const FugeNachweisInput &input, int point, const double *row,
                                int loadDurationClass, std::vector<JointBoardState> *rated = nullptr);

// Takes the board's states of one combination into the joint's values at the nodes of the
// check `check` (KOLP_FUGE::boardNodes): each value the largest so far at its station (a station
// within 1e-3 mm of a kept one is that one), the stations along the joint. The joint's result
// file is written again at the next writeChangedJointResultFiles. True when a value rose or a
// station was added.
bool takeBoardNodes(KOLP_FUGE *joint, int jointIndex, int check, const std::vector<JointBoardState> &states);
// Writes the result file of every joint whose node values changed since its file was last
// written (the check's total step calls it once the check's combinations are through).
void writeChangedJointResultFiles();

// Takes a point's result into the joint's governing states when it is strictly greater than the
// one kept (types 0-2: the fastener state by U_f and the board state by U_b; types 3-6: the
// fastener state by U), with the current connection block copied into its governing twin and a
// new record id in the result and in out[2] (fastener) or out[3] (board). localPoint is the
// point's index along the joint. The board state comes from board when given (with its forces
// and station), else from result and forces. Writes the joint's result file when a state
// changed; true then.
bool raiseJointGoverningStates(KOLP_FUGE *joint, int jointIndex, int localPoint,
                               const FugeNachweisInput &input, const JointDesignResult &result,
                               const JointForces &forces, double *out,
                               const JointBoardState *board = nullptr);
