// The result data sources of the design-check run: for every detail kind (1 area points, 2 beam
// points, 3 line supports, 4 point supports, 6 spring lines node by node, 7 joints at their
// result points) the point descriptor from which the kind's point file is written, the value
// reader that gives the row of result components of one load case at one point, and the lookups
// from a check point back to its result record, beam or joint.
//
// Everything reads the analysis results (MEBA95_KOLP) and the element lists of the global
// project data object directly; nothing is owned, the value rows are static (one per kind,
// valid until the next call of the same reader).
//
// Value rows: kind 1 has 18 components (ux, uy, uz, three rotations, nxx, nyy, nxy, mxx, myy,
// mxy, qx, qy, four zeros; moments / 1000), the other kinds 12 (three displacements, three
// rotations, three forces / 1000, three moments / 1 000 000). Wall components are filled only
// in the modes Scheibe and Faltwerk, plate components only in Platte and Faltwerk. Kind 7 (the
// joints) carries more behind its twelve: the means of the forces over the fastener's share of
// the joint, and in the rows the check combines the factor of every load case behind those, so
// that the joint check can combine what a sum of rows cannot hold (see jointPointValues and
// widenJointRows).
#pragma once

#include "tqvsbnw/designrun.h"

#include <cstdio>
#include <string>
#include <vector>

struct MemberPartNotMade;

struct APP_Point_Rows;
struct KOLP_BEAM;
struct Nachweis;
struct FeSpringResult;
struct Result_Values;
struct NachweisGruppe;
struct Lastkollektiv;

// Installs the sources, the calculation mode and the beam material class into the run.
void installDesignRunSources();

// What a run with these checks leaves unchecked, in this order: the panel, the beams and the
// joints that no check made in the run covers ("Stab 1 (HE100B): von keinem Nachweis erfasst";
// the panel and timber beams are covered by 221 and 224, the panel also by 222, steel and
// aluminium beams by 211, joints by 221), the beams whose section cannot be built
// (uncheckedMemberNotes), the active checks without a combination to rate ("<Name>: nicht
// geführt: weder Extremalbildungsvorschriften noch Lastkollektive zugeordnet", or "... die
// zugeordneten Extremalbildungsvorschriften und Lastkollektive enthalten keine Zeile"), a fire
// check switched off in the settings ("... Brandschutznachweis ausgeschaltet
// (Nachweiseinstellungen > Brandschutz)"), the deflection checks or parts not made
// (deflectionNotMadeNotes; a note naming a part is a part), and the parts of made checks that
// are not rated: the panel of a fire check switched off for it alone, the joints in fire and the
// c/t limits of a steel check. The run names them at its end; the print list's summary names
// them beside the overall utilisation.
std::vector<UncheckedNote> uncheckedNotesOf(const NachweisGruppe *checks);
// The notices of a run on joints it checked, each with the joint's name: a designed joint whose
// spring about the panel normal is "starr" (KOLP_FUGE::rigidCmnNotice), in the calculation modes
// with in-plane springs; none without a load-bearing check (221).
std::vector<std::string> jointRunNotices(const NachweisGruppe *checks);
// The notices of a run (its environment's runNotices): the joints' (jointRunNotices), then,
// when the run makes a fire check, the charring depths entered below the computed ones
// (fireDepthNotices).
std::vector<std::string> runNoticesOf(const NachweisGruppe *checks);
// The notes of a run that ask for no answer (its environment's runNotes): when a made check rates
// the panel's load-bearing capacity (panelStrengthRated), how it rates the regions around
// singular points (singularRegionNotes).
std::vector<std::string> runNotesOf(const NachweisGruppe *checks);
// Whether the run makes the check: it is active and has a combination to rate
// (checkHasCombinations); a fire check only while the panel's fire check or a timber beam's is
// switched on; a deflection check only when one of its parts is made (deflectionPartMade). A
// check not made covers nothing.
bool checkMadeInRun(const Nachweis *check);
// Whether the run makes any check of the group (checkMadeInRun).
bool anyCheckMade(const NachweisGruppe *checks);
// Whether a check made in the run rates the panel's load-bearing capacity (a load-bearing check
// whose panel checks are not switched off, a fire check with the panel's fire check on): only
// then does the run rate regions around singular points.
bool panelStrengthRated(const NachweisGruppe *checks);
// The failure of a run that made a check without the results of an element it rates: the panel
// (a load-bearing check whose panel checks are not switched off, a fire check with the panel's
// fire check on, a deflection check), the joints (a load-bearing check and a designed joint it
// can rate) or the beams (timber beams: the load-bearing check, and the fire check for those
// asking for it; steel and aluminium beams whose section can be built: the steel check):
// "Fehler beim Berechnen der Nachweisergebnisse im Nachweis "<check>": für das Bauteil "<wall>"
// (für die Fugen, für die Stäbe) liegen keine Nachweisergebnisse vor." and that no check result is
// kept; empty when nothing is missing. Read after the run has resolved its rows (findResultNode).
std::string missingCheckResults(const NachweisGruppe *checks);

// ---- The overall utilisation and what governs it -----------------------------------------------

// Where the overall utilisation u_max,Ges of the last run stands: its value, the check (name and
// type), the kind of check point (1 panel node, 2 beam point, 7 joint point), the element
// ("Bauteil "Wand"", "Stab 1", "Fuge rechts") and the place on it ("Knoten 12 bei x = 1000 mm,
// y = 1400 mm", "s = 2100 mm"; a node near a singular point adds how its region was rated,
// singularRegionPlace).
struct OverallGoverning {
    double U = 0.0;
    std::string check;
    int checkType = 0;
    int kind = 0;
    std::string element;
    std::string place;
};
// Sets the overall utilisation to 0 and forgets what governed it and the boards rated at the
// place only (a run begins).
void resetOverallUtilisation();
// A splice board of the joint rated at the fastener's place only under the combination, as the
// combination's forces at the joint's nodes are not known (jointBoardState): named once per joint
// and combination among the run's unchecked parts (uncheckedNotesOf).
void noteBoardRatedAtPlaceOnly(const std::string &joint, const std::string &combination);
// Raises the overall utilisation (meba95_data.checkValue) to U at check point point of the kind,
// rated by the check the run is making (point is the block's: Get_Point_Block_Start() is added);
// the first of equal values keeps governing. For a joint's
// point (kind 7) whose splice board governs, boardStation is the board's governing place along the
// joint in mm (the place named is then the board's, not the fastener's).
void raiseOverallUtilisation(double U, int kind, int point, double boardStation = -1.0);
// What governs the overall utilisation of the last run (an empty check when none was raised).
const OverallGoverning &overallGoverning();
// Puts g in force as what governs the overall utilisation (results read back from a file; an
// empty OverallGoverning when the file names none).
void setOverallGoverning(const OverallGoverning &g);
// What governs, stored behind the result buffers of the result-buffer file so that a component
// reopened with its results names its governing place as right after the run: a marker, U
// (double), the check type and the kind (int32), then the check, the element and the place, each
// as an int32 length and its bytes. Nothing is written while nothing governs. 1 when written.
int writeOverallGoverning(FILE *file);
// Reads what writeOverallGoverning wrote from the file's position: true and g filled when the
// marker and every field are there and sound (lengths within the bytes left and at most 1000);
// false for a file without it (stored before the governing place was kept) or a damaged one.
bool readOverallGoverning(FILE *file, OverallGoverning *g);

// The parts of the member checks the run could not make (memberPartsNotMade), stored after what
// governs so that a component reopened with its results names them in its beam blocks and its
// summary as right after the run: a marker, their count (int32), then per part the check type
// (int32) and the check, the beam, the part and the reason, each as writeOverallGoverning writes
// its texts. Nothing is written while no part is left out. 1 when written.
int writeMemberPartsNotMade(FILE *file);
// Reads what writeMemberPartsNotMade wrote from the file's position: true and parts filled when
// the marker and every part are there and sound; false for a file without them (a run that left
// none out, or stored before they were kept) or a damaged one.
bool readMemberPartsNotMade(FILE *file, std::vector<MemberPartNotMade> *parts);

// ---- Descriptors ---------------------------------------------------------------------------

void areaPointSource(APP_Point_Rows *out);
void memberPointSource(APP_Point_Rows *out);
void lineSupportPointSource(APP_Point_Rows *out);
void pointSupportPointSource(APP_Point_Rows *out);
void springLinePointSource(APP_Point_Rows *out);
void jointPointSource(APP_Point_Rows *out);

// Point readers (i, key, values, user) -> 1 and element readers (i, a, b, user) -> 1.
int netNodeCoordinates(int i, int *key, double *values, void *user);
// Panel detail point i passes the net node it is bound to (linkId), -1 when an earlier detail
// point is bound to the same node (a node carries one point's detail output, the first's).
int areaDetailPointNode(int i, int *a, int *b, void *user);
// One note per panel detail point without a node of its own (none, or one an earlier point
// holds: "Bauteil "W", Detailpunkt "D2" bei x = ..., y = ...: nicht geführt: sein nächster
// Netzknoten (Knoten 7 bei x = ..., y = ...) trägt schon Detailpunkt "D1""), counted as a part
// not made; none while the notes name the panel as not checked.
void areaDetailPointNotes(std::vector<UncheckedNote> *notes);
int memberPointPosition(int i, int *key, double *values, void *user);
// Beam detail point i (numbered over the beams' lists in beam order) binds the node of its beam
// nearest to its entered place (linkId; -1 when it has none): a node off the beam's result lines
// or one an earlier detail point holds binds none, as only one point's detail output can stand
// at a node.
int memberDetailPointNode(int i, int *a, int *b, void *user);
// One note per detail point of a beam a made check covers (timber: a timber check is made,
// metal: the steel check) that binds no node ("Stab 1, Detailpunkt "D2" bei s = 1.90 m: nicht
// geführt: sein nächster Netzknoten (s = 1.88 m) trägt schon Detailpunkt "D1"", or "kein
// Ergebnisknoten des Stabs an dieser Stelle"), counted as a part not made; beams the notes name
// already are left out.
void memberDetailPointNotes(std::vector<UncheckedNote> *notes, bool timber, bool metal);
// The point rows of the supports and joints: station in mm (point supports: X, Y, Z in m), then
// six conditions from the line support, point support or joint the point belongs to: fixed or
// rigid -1, free or hinged 0, a spring its stiffness (line supports and joints per unit length
// in kN/m2 and kNm/m, point supports in kN/m and kNm). A line-support or joint point that
// belongs to none keeps 1 ... 6, a point-support point zeros.
int lineSupportPointPosition(int i, int *key, double *values, void *user);
int pointSupportPointKey(int i, int *key, double *values, void *user);
int springLinePointPosition(int i, int *key, double *values, void *user);
int jointPointPosition(int i, int *key, double *values, void *user);
int trivialElement(int i, int *a, int *b, void *user);
// Element readers of kinds 3, 4, 6 and 7: element i is detail point i of the panel; it binds to
// the kind's check point at its nearest net node (kind 7: the nearest result point of the joint
// holding that node) with output number i + 1, as in the area kind; {-1, 0} when the node is
// not on one of the kind's supports or joints.
int lineSupportDetailPoint(int i, int *a, int *b, void *user);
int pointSupportDetailPoint(int i, int *a, int *b, void *user);
int springLineDetailPoint(int i, int *a, int *b, void *user);
int jointDetailPoint(int i, int *a, int *b, void *user);

// ---- Value readers -------------------------------------------------------------------------

// The row of a panel node; the forces of a node near a singular point are the rated values of
// its region (singularregions.h).
const double *areaPointValues(int loadCase, int point);
// The net node's own 18 components in load case lc (index of the run), as areaPointValues
// gives them away from singular points.
void areaNodeRow(int loadCase, int point, double *row);
const double *memberPointValues(int loadCase, int point);
const double *lineSupportPointValues(int loadCase, int point);
const double *pointSupportPointValues(int loadCase, int point);
const double *springLinePointValues(int loadCase, int point);
// Kind 7: components 0-11 at the point's place (the fastener's), interpolated between the nodes
// of its spring line as for the other kinds; 12-17 the forces 6-11 as means over the
// fastener's share of the joint (half the way to its neighbours, the end fasteners to the
// joint's ends): the integral of the per-length forces over the share divided by the spacing e
// (the place's own values without a spacing). The kind's load-case buffer stores these
// JOINT_ROW_FACTORS values a row. The rows the check library combines carry behind them the
// factor of every load case (widenJointRows): JOINT_ROW_FACTORS + i the factor of load case i,
// 1 in load case i's own row and 0 in the others; the library combines every component of the
// rows with the combination's factors, so that a combined row holds the combined place values,
// the combined share means and the factors themselves.
enum { JOINT_ROW_SHARES = 12, JOINT_ROW_FACTORS = 18 };
const double *jointPointValues(int loadCase, int point);
// The length of a stored kind-7 row: JOINT_ROW_FACTORS.
int jointStoredRowComponents();
// The length of a combined kind-7 row: JOINT_ROW_FACTORS + the run's load-case count.
int jointRowComponents();
// The run's load case of number `number` by its place in the run (the place its factor takes in
// a combined row), -1 when the run has none of that number.
int jointLoadCaseIndex(int number);
// The storage of the widened kind-7 rows a caller hands the engine: the view that
// widenJointRows makes points into it, valid while the storage lives and is not widened again.
// The caller owns it (the check descriptors keep one for the rows the engine reads).
struct JointRowStorage {
    std::vector<double> values;
};
// Widens the stored kind-7 rows of `rows` (a view of JOINT_ROW_FACTORS values a row) to
// combined rows of jointRowComponents() values with the factors of a load-case row: 1 at
// load case `loadCase` (an index of the run), 0 elsewhere. The view then shows the widened rows
// in storage. 0, the view left as it is, when it is not of stored rows that fit.
int widenJointRows(int loadCase, Result_Values *rows, JointRowStorage *storage);
// The same with the factors of every load case of the run given (jointRowComponents() -
// JOINT_ROW_FACTORS values); null factors: every factor unknown (not a number), so that the
// joint check knows that the row's combination cannot be formed at the joint's nodes.
int widenJointRows(const double *factors, Result_Values *rows, JointRowStorage *storage);
// The factors of the run's load cases (jointRowComponents() - JOINT_ROW_FACTORS values) with
// which a load collective is formed: its rows' f1 f2, an action's row for each of its load
// cases, a derived load case through its action, as the check library superposes them. False
// (factors left empty) when a row names a load case that the run does not hold, or there is no
// collective: its combination cannot be formed from the run's load cases.
bool jointCollectiveFactors(Lastkollektiv *collective, std::vector<double> *factors);
// The load collective of number `number` and ID `id` of the check: its own collectives first,
// then those of its load-collective groups; null when it has none of that number and ID.
Lastkollektiv *jointCheckCollective(const Nachweis *check, int number, int id);
// Widens the stored rows of a load collective that the check library read from a source of its
// own (not formed from the load cases in this run) by the collective's factors, so that the
// joint check rates the splice board at the nodes of the joint under the same combination; with
// unknown factors (jointCollectiveFactors false) every factor is not a number. 0 as
// widenJointRows.
int widenJointCollectiveRows(Lastkollektiv *collective, Result_Values *rows, JointRowStorage *storage);
// The length of the stored kind-7 rows of this run (the kind's load-case buffer), told once per
// run when the kind's points are set; -1 resets it (a new run's point source). The rows fit
// while none is told or the told length is JOINT_ROW_FACTORS: only rows that fit are widened
// and read behind their twelve, and joints of a run whose rows do not fit are named unchecked
// (uncheckedNotesOf).
void setJointRowLength(int length);
int jointRowLength();
bool jointRowsFit();
// Where a beam crosses a joint, the beam carries its force across and the joint's own forces
// grow at the crossing as the net is refined: the joint's nodes closer than the rating distance
// r to the crossing (singularRatingDistance) take, for each force, the value of largest magnitude
// of the joint's field on the circle r around it (where the circle meets the joint line), as
// the panel's nodes around a singular place do (singularregions.h). The load cases' rows
// (jointPointValues) and the forces at the nodes (jointShareNodeForces) are rated so; a combined
// row is rated anew under its own combination, the largest magnitude taken of the combined field
// (rateJointCrossings).
// Rates the place forces (6-11) and share means (12-17) of a combined kind-7 row (the factors
// behind them) at point `point` under the row's combination; nothing for a point of a joint
// without a crossing or a row whose factors are not known (its load cases' rows are rated).
void rateJointCrossings(int point, double *row);
// The spring forces p_l, p_m, p_n, m_l, m_m, m_n (kN/m, kNm/m) of a combination at a node of the
// joint's spring lines and the node's station along the joint (mm from its start point).
struct JointNodeForces {
    double station;
    double forces[6];
};
// The forces at every node of the joint's spring lines within the share of kind-7 point `point`
// (the whole joint without a spacing), combined from the load cases with factors[0 .. count - 1]
// (a combined row's factors, JOINT_ROW_FACTORS on); a node on the border of two shares belongs to
// both. Empty for a point that no joint holds.
std::vector<JointNodeForces> jointShareNodeForces(int point, const double *factors, int count);

// ---- Lookups -------------------------------------------------------------------------------

// The record of the beam (line, spring) result list whose node range holds point a (records in
// list order, each owning as many points as it has nodes), a's position in it and, when asked,
// the node number there. Record -1 and position 0 beyond the last record.
void memberResultPointLocation(int a, int *record, int *position, int *node);
void lineResultPointLocation(int a, int *record, int *position, int *node);
void springResultPointLocation(int a, int *record, int *position, int *node);
// 0 when no beam-result record holds the point; else 1 with record and position and, when asked,
// the material class of the first beam whose FE lines hold the record's line (2 metal, 1 timber,
// 0 no beam).
int beamPointLocation(int point, int *record, int *position, int *materialClass);
// The first beam whose FE lines hold the line of the beam-result record of the point; null when
// no record holds the point or no beam the line.
const KOLP_BEAM *beamOfMemberPoint(int point);
// The point's beam as the user sees it in the tree, for the point labels: the number of its name
// "Stab <n>" (a renamed beam: its place in the beam list, from 1), the distance of the point's
// node from the beam's start point in m and the position s the user entered for the detail point
// of the beam that the node stands for (m; -1 when none). 0 (nothing written) when the point lies
// on no beam.
int memberPointPlace(int point, int *beamNumber, double *s, double *entered);

// A joint result point: its spring record (index in the spring result list, 0 when none holds
// the point), node segment, relative position t along the joint and the relative positions of
// the segment's nodes, its joint and the record's FE line number.
struct JointPointLocation {
    int record = 0;
    int segment = 0;   // k - 1
    int k = 1;
    int nodeA = 0;     // node numbers of the segment's start and end
    int nodeB = 0;
    double t = 0.0;
    double d1 = 0.0;
    double d2 = 0.0;
    int joint = -1;
    int lineNumber = 0;
    bool found = false;
    const FeSpringResult *spring = nullptr;  // the record itself
};
JointPointLocation jointResultPointLocation(int a);
// The spring record of the point and the position in the joint list of the first joint whose FE
// lines hold the record's line (the joint count when none does). 1.
int jointPointLocation(int point, int *record, int *joint);
// 1 + the index of the first net node duplicated from node number n (owner kind 4); -1 when none.
int splitTwinNode(int n);
