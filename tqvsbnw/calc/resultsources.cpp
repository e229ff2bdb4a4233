// The result data sources of the design-check run; see resultsources.h.
#include "tqvsbnw/calc/resultsources.h"
#include "tqvsbnw/calc/singularregions.h"
#include "tqvsbnw/calc/jointcheck.h"
#include "tqvsbnw/calc/membercheck.h"

#include "tqvsbnw/calc/areakind.h"
#include "tqvsbnw/calc/areaoutput.h"
#include "tqvsbnw/calc/checksections.h"
#include "tqvsbnw/calc/panelcheck.h"
#include "tqvsbnw/kindentries.h"
#include "tqvsbnw/designrun.h"
#include "tqvsbnw/kindframe.h"
#include "tqvsbnw/resultindex.h"

#include "orvoextr/einwirkung/lastfall.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/extrem/extreval.h"

#include "Meba76qt/HolzGueten/holzguete.h"
#include "fe/femodel.h"
#include "fe/kolpnet.h"
#include "model/kolpchecks.h"
#include "model/kolpfugekmod.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/kolppoints.h"
#include "model/kolprecords.h"
#include "orvoextr/extrem/appstore.h"
#include "orvoextr/extrem/nwpktsys.h"

#include <algorithm>
#include <initializer_list>
#include <vector>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

MEBA95_KOLP &kolp()
{
    return meba95_data.kolp;
}

bool wallPass()
{
    return calc_mode == CALC_SCHEIBE || calc_mode == CALC_FALTWERK;
}

bool platePass()
{
    return calc_mode == CALC_PLATTE || calc_mode == CALC_FALTWERK;
}

double valueAt(const QVector<double> &v, int k)
{
    return k >= 0 && k < v.size() ? v.at(k) : 0.0;
}

double valueAt(const QList<QVector<double>> &perLoadCase, int lc, int k)
{
    return lc >= 0 && lc < perLoadCase.size() ? valueAt(perLoadCase.at(lc), k) : 0.0;
}

double valueAt(const QList<double> &perLoadCase, int lc)
{
    return lc >= 0 && lc < perLoadCase.size() ? perLoadCase.at(lc) : 0.0;
}

// Wall value k and plate value k of the net node with that number for load case lc.
double wallValue(int nodeNumber, int lc, int k)
{
    const FeNetNode *n = kolp().nodeAt(nodeNumber - 1);
    return n ? valueAt(n->inPlaneResults, lc, k) : 0.0;
}

double plateValue(int nodeNumber, int lc, int k)
{
    const FeNetNode *n = kolp().nodeAt(nodeNumber - 1);
    return n ? valueAt(n->plateResults, lc, k) : 0.0;
}

// The node's three displacements and three rotations (components 0-5 of every kind).
void nodeMotion(int nodeNumber, int lc, double out[6])
{
    out[0] = wallValue(nodeNumber, lc, 0);
    out[1] = wallValue(nodeNumber, lc, 1);
    out[2] = plateValue(nodeNumber, lc, 0);
    out[3] = plateValue(nodeNumber, lc, 1);
    out[4] = plateValue(nodeNumber, lc, 2);
    out[5] = wallValue(nodeNumber, lc, 3);
}

// Motion across a joint at a node of its spring line (kinds 6 and 7): the node's values minus those of its twin (the node itself
// when it has none).
void motionAcrossJoint(int node, int lc, double out[6])
{
    nodeMotion(node, lc, out);
    const int twin = splitTwinNode(node);
    if (twin < 0)
        return;
    double t[6];
    nodeMotion(twin, lc, t);
    for (int c = 0; c < 6; ++c)
        out[c] -= t[c];
}

// The six values of a line or point result record, by meaning: wall-pass values 1-3 and
// plate-pass values 1-3.
struct PassValues {
    double wall[3];
    double plate[3];
};

// How a result record's values are measured: the result reading leaves them in N and mm, whatever
// the unit system of the analysis.
enum class Measure {
    PerLength,  // line supports and spring lines: forces in N/mm, moments in Nmm/mm
    Whole       // beams and point supports: forces in N, moments in Nmm
};

// Components 6-11 of a 12-component row in kN and m: per length kN/m (= N/mm) and kNm/m
// (= Nmm/mm / 1000), else kN (= N / 1000) and kNm (= Nmm / 1e6).
void putForces(double *row, const PassValues &v, Measure m)
{
    const double force = m == Measure::PerLength ? 1.0 : 1000.0;
    const double moment = m == Measure::PerLength ? 1000.0 : 1000000.0;
    row[6] = v.wall[0] / force;
    row[7] = v.wall[1] / force;
    row[8] = v.plate[0] / force;
    row[9] = v.plate[1] / moment;
    row[10] = v.plate[2] / moment;
    row[11] = v.wall[2] / moment;
}

// Zeroes the components of the pass that did not run in the calculation mode: kinds 2-7.
void keepModeComponents12(double *row)
{
    static const int wall[6] = {0, 1, 5, 6, 7, 11};
    static const int plate[6] = {2, 3, 4, 8, 9, 10};
    if (!wallPass())
        for (int c : wall)
            row[c] = 0.0;
    if (!platePass())
        for (int c : plate)
            row[c] = 0.0;
}

PassValues beamValues(const FeBeamResult &r, int lc, int pos)
{
    return {{valueAt(r.inPlane1, lc, pos), valueAt(r.inPlane2, lc, pos), valueAt(r.inPlane3, lc, pos)},
            {valueAt(r.plate1, lc, pos), valueAt(r.plate2, lc, pos), valueAt(r.plate3, lc, pos)}};
}

PassValues lineValues(const FeLineResult &r, int lc, int pos)
{
    return {{valueAt(r.inPlane1, lc, pos), valueAt(r.inPlane2, lc, pos), valueAt(r.inPlane3, lc, pos)},
            {valueAt(r.plate1, lc, pos), valueAt(r.plate2, lc, pos), valueAt(r.plate3, lc, pos)}};
}

PassValues springValues(const FeSpringResult &r, int lc, int pos)
{
    return {{valueAt(r.inPlane1, lc, pos), valueAt(r.inPlane2, lc, pos), valueAt(r.inPlane3, lc, pos)},
            {valueAt(r.plate1, lc, pos), valueAt(r.plate2, lc, pos), valueAt(r.plate3, lc, pos)}};
}

// The record of a node-wise result list whose node range holds point a.
template <class Record>
void locate(const QList<Record> &list, int a, int *record, int *position, int *node)
{
    int first = 0;
    for (int r = 0; r < list.size(); ++r) {
        const int n = list.at(r).nodeNumbers.size();
        if (a >= first && a < first + n) {
            if (record)
                *record = r;
            if (position)
                *position = a - first;
            if (node)
                *node = list.at(r).nodeNumbers.at(a - first);
            return;
        }
        first += n;
    }
    if (record)
        *record = -1;
    if (position)
        *position = 0;
}

template <class Record> int nodeCount(const QList<Record> &list)
{
    int n = 0;
    for (const Record &r : list)
        n += r.nodeNumbers.size();
    return n;
}

// Station of the node at pos along the record's line, in mm: 0 at the first node, the record's
// length L at the last, L times the node's line parameter between.
template <class Record> double station(const Record &r, int pos)
{
    const int n = r.nodeNumbers.size();
    const double L = kolp().resultLength(r.nodeNumbers);
    if (pos <= 0)
        return 0.0;
    if (pos >= n - 1)
        return L;
    const FeNetNode *node = kolp().nodeAt(r.nodeNumbers.at(pos) - 1);
    return L * (node ? node->lineParameter : 0.0);
}

// A support condition of the point rows from a support's mode and spring constant: fixed -1,
// free 0, a spring its constant (per length kN/m2 and kNm/m, of a point kN/m and kNm).
double supportCondition(int mode, double spring)
{
    if (mode == 1)
        return -1.0;
    if (mode == 0)
        return 0.0;
    return spring;
}

// The line support that an FE line (model index) belongs to; null when none does.
const KOLP_LINESUPPORT *lineSupportOfLine(int line)
{
    for (const KOLP_LINESUPPORT *s : meba95_data.lineSupports)
        if (s && s->feLines().contains(line))
            return s;
    return nullptr;
}

// A node-wise point row of kinds 3 and 6: station in mm, then six support conditions (along
// the line, across it, normal to the panel; rotations about the same axes); `conditions` fills
// them for the record and leaves them as they are when it knows none.
template <class Record>
int stationRow(const QList<Record> &list, int i, int *key, double *values,
               void (*conditions)(const Record &, double *))
{
    int record = -1, pos = 0;
    locate(list, i, &record, &pos, nullptr);
    *key = record >= 0 ? list.at(record).lineNumber : 0;
    values[0] = record >= 0 ? station(list.at(record), pos) : 0.0;
    for (int c = 1; c <= 6; ++c)
        values[c] = c;
    if (record >= 0 && conditions)
        conditions(list.at(record), values + 1);
    return 1;
}

void lineSupportConditions(const FeLineResult &r, double *c)
{
    const KOLP_LINESUPPORT *s = lineSupportOfLine(r.lineNumber - 1);
    if (!s)
        return;
    c[0] = supportCondition(s->modeAlong, s->kAlong);
    c[1] = supportCondition(s->modeAcross, s->kAcross);
    c[2] = supportCondition(s->modeZ, s->kZ);
    c[3] = supportCondition(s->modeRotAlong, s->kRotAlong);
    c[4] = supportCondition(s->modeRotAcross, s->kRotAcross);
    c[5] = supportCondition(s->modeRotZ, s->kRotZ);
}

// The six conditions of a joint in the order of the row's components (along the joint, across
// it, normal to the panel; rotations about the same axes): rigid -1, hinged 0, a spring its
// stiffness per unit length (kN/m2, kNm/m). Unknown joint: left as they are.
void jointConditions(const KOLP_FUGE *joint, double *c)
{
    if (!joint)
        return;
    const FugeSprings springs = joint->springsInPrintUnits();
    for (int k = 0; k < 6; ++k) {
        if (springs.mode[k] == FUGE_FEDER_STARR)
            c[k] = -1.0;
        else if (springs.mode[k] == FUGE_FEDER_GELENKIG)
            c[k] = 0.0;
        else
            c[k] = std::max(springs.value[k], 0.0);
    }
}

void springLineConditions(const FeSpringResult &r, double *c)
{
    const int j = jointIndexByFeLine(r.lineNumber - 1);
    jointConditions(j >= 0 ? meba95_data.joints.at(j) : nullptr, c);
}

// Row of kinds 2, 3 and 6: the node's motion and the record's values at the node.
template <class Record>
const double *nodeWiseValues(double *row, const QList<Record> &list, int lc, int point,
                             PassValues (*values)(const Record &, int, int), Measure m)
{
    std::memset(row, 0, 12 * sizeof(double));
    int record = -1, pos = 0, node = 0;
    locate(list, point, &record, &pos, &node);
    if (record < 0)
        return row;
    nodeMotion(node, lc, row);
    putForces(row, values(list.at(record), lc, pos), m);
    keepModeComponents12(row);
    return row;
}

void describe(APP_Point_Rows *out, int objects, int points, int values, int elements,
              int (*point)(int, int *, double *, void *), int (*pair)(int, int *, int *, void *))
{
    *out = APP_Point_Rows{};
    out->memberTableSize = objects;
    out->points = points;
    out->values = values;
    out->assignments = elements;
    out->point = point;
    out->pair = pair;
}

double distance(double x1, double y1, double x2, double y2)
{
    return std::hypot(x2 - x1, y2 - y1);
}

// Node-count offset of a record of the beam result list: the points of all records before it.
int beamRecordOffset(const FeBeamResult *record, int *index)
{
    const QList<FeBeamResult> &list = kolp().beamResultList;
    int offset = 0;
    for (int r = 0; r < list.size(); ++r) {
        if (&list.at(r) == record) {
            if (index)
                *index = r;
            return offset;
        }
        offset += list.at(r).nodeNumbers.size();
    }
    return -1;
}

int calcModeNow()
{
    return int(calc_mode);
}

int memberClass(int point)
{
    int cls = 0;
    return beamPointLocation(point, nullptr, nullptr, &cls) ? cls : 0;
}

// ---- Panel detail points on supports and joints ------------------------------------------------

// The panel's detail points also give output at the supports and joints they lie on: a detail
// point binds to the check point of kinds 3, 4, 6 and 7 whose net node is the point's nearest
// net node (the same node that binds it to the area points), and gets there the output number
// it has in the area kind.

int panelDetailPointCount()
{
    return meba95_data.detailPoints.size();
}

// The net node nearest to panel detail point i; null when there is none. Taken from the
// coordinates: a fixed point's stored link names its analysis-model point, not a net node.
const FeNetNode *detailPointNode(int i)
{
    const QVector<DetailPunkt *> &points = meba95_data.detailPoints;
    if (i < 0 || i >= points.size() || !points.at(i))
        return nullptr;
    return kolp().nodeAt(kolp().nearestNetNode(points.at(i)->x, points.at(i)->y));
}

// Whether net node number n stands at the place of node `at` (a node split at a joint and its
// twin count as one place).
bool nodeAtPlace(int n, const FeNetNode *at)
{
    const FeNetNode *node = kolp().nodeAt(n - 1);
    return node && at && std::hypot(node->x - at->x, node->y - at->y) < 1e-3;
}

// Index of the first point of a node-wise kind (records in list order, their nodes in order)
// standing at the place of node `at`; -1 when none.
template <class Record> int nodeWisePointAt(const QList<Record> &list, const FeNetNode *at)
{
    int first = 0;
    for (const Record &r : list) {
        for (int k = 0; k < r.nodeNumbers.size(); ++k)
            if (nodeAtPlace(r.nodeNumbers.at(k), at))
                return first + k;
        first += r.nodeNumbers.size();
    }
    return -1;
}

// The element pair of detail point i from the check point it binds to: {point, i + 1}, or
// {-1, 0} when it binds to none.
int detailPair(int i, int point, int *a, int *b)
{
    *a = point;
    *b = point >= 0 ? i + 1 : 0;
    return 1;
}

// Kind 7: among the joint result points of the joint that holds the detail point's node, the
// one nearest to the detail point; -1 when no active spring record of a joint holds the node.
int jointPointOfDetail(int i)
{
    const FeNetNode *at = detailPointNode(i);
    if (!at)
        return -1;
    const QVector<DetailPunkt *> &points = meba95_data.detailPoints;
    const QVector<KOLP_FUGE *> &joints = meba95_data.joints;
    int total = 0;
    for (const KOLP_FUGE *joint : joints)
        total += joint ? jointResultPointCount(joint) : 0;
    int best = -1;
    double bestDistance = 0.0;
    for (int a = 0; a < total; ++a) {
        const JointPointLocation p = jointResultPointLocation(a);
        if (!p.found || !p.spring || p.joint < 0 || p.joint >= joints.size() || !joints.at(p.joint))
            continue;
        bool holds = false;
        for (int n : p.spring->nodeNumbers)
            holds = holds || nodeAtPlace(n, at);
        if (!holds)
            continue;
        const KOLP_FUGE *joint = joints.at(p.joint);
        const double x = joint->x1 + p.t * (joint->x2 - joint->x1);
        const double y = joint->y1 + p.t * (joint->y2 - joint->y1);
        const double d = distance(x, y, points.at(i)->x, points.at(i)->y);
        if (best < 0 || d < bestDistance) {
            best = a;
            bestDistance = d;
        }
    }
    return best;
}

// Whether the group holds a check of one of the types that the run makes: a check that is not
// made covers nothing.
bool hasMadeCheckType(const NachweisGruppe *checks, std::initializer_list<int> types)
{
    const int n = checks ? Count_NachweisGruppe_Nachweise(checks) : 0;
    for (int i = 0; i < n; ++i)
        if (const Nachweis *check = Get_NachweisGruppe_Nachweis(checks, i))
            for (int t : types)
                if (check->typ == t && checkMadeInRun(check))
                    return true;
    return false;
}

const char *const NOT_COVERED = ": von keinem Nachweis erfasst";

// The active checks of the group that have no combination to rate, one note each: none given,
// or only combinations without a row.
void checksWithoutCombinations(const NachweisGruppe *checks, std::vector<UncheckedNote> *notes)
{
    const int n = checks ? Count_NachweisGruppe_Nachweise(checks) : 0;
    for (int i = 0; i < n; ++i) {
        const Nachweis *check = Get_NachweisGruppe_Nachweis(checks, i);
        if (!check || !Is_Nachweis_Aktiv(check) || checkHasCombinations(check))
            continue;
        const std::string name = check->head.name ? check->head.name : "";
        const bool given = Count_Nachweis_Objekte(check, OBJ_EXTREMIERUNGEN | OBJ_LASTKOLLEKTIVE | OBJ_GRUPPEN) > 0;
        notes->push_back({UncheckedNote::Check, name,
                          name + (given ? ": nicht gef\201hrt: die zugeordneten Extremalbildungsvorschriften "
                                          "und Lastkollektive enthalten keine Zeile"
                                        : ": nicht gef\201hrt: weder Extremalbildungsvorschriften noch "
                                          "Lastkollektive zugeordnet")});
    }
}

// Whether a timber beam asks for its own fire check (its settings' "Brandschutz").
bool timberBeamWithFireCheck()
{
    for (const KOLP_BEAM *beam : meba95_data.beams)
        if (beam && !isMetalPlate(beam->materialType) && beam->checkSettings.fireCheck)
            return true;
    return false;
}

// Whether the component has a timber beam (the timber checks 221 and 224 rate it).
bool timberBeamExists()
{
    for (const KOLP_BEAM *beam : meba95_data.beams)
        if (beam && !isMetalPlate(beam->materialType))
            return true;
    return false;
}

// ": nicht geführt: deaktiviert (Nachweiseinstellungen > <caption>)" of a part the wall's check
// settings switch off.
std::string switchedOffText(PanelSwitchedOff part)
{
    return ": nicht gef\201hrt: " + panelSwitchedOffReason(part);
}

// The panel's parts of a made load-bearing check (221, or 224 with the panel's fire check on)
// that the wall's check settings switch off: the whole panel, or the in-plane shear or torsion
// (modes Scheibe and Faltwerk).
void panelPartsSwitchedOff(const std::string &name, std::vector<UncheckedNote> *notes)
{
    const std::string panel = name + ", Bauteil \"" + meba95_data.wall.name + "\"";
    if (panelSwitchedOff(PANEL_OFF_ULS)) {
        notes->push_back({UncheckedNote::Part, panel, panel + switchedOffText(PANEL_OFF_ULS)});
        return;
    }
    if (calc_mode == CALC_PLATTE)
        return;
    for (PanelSwitchedOff part : {PANEL_OFF_SHEAR, PANEL_OFF_TORSION})
        if (panelSwitchedOff(part)) {
            const std::string subject = panel + ", " + panelSwitchedOffPart(part);
            notes->push_back({UncheckedNote::Part, subject, subject + switchedOffText(part)});
        }
}

const char *const FIRE_SWITCHED_OFF =
    ": nicht gef\201hrt: Brandschutznachweis ausgeschaltet (Nachweiseinstellungen > Brandschutz)";

// The parts of made checks that the run leaves out, each named once as a part: the panel of a
// fire check whose panel fire check is switched off while a beam's is on, the joints in fire
// (the fire check does not rate joints) and the width-to-thickness limits of a steel check.
void partsNotMade(const NachweisGruppe *checks, std::vector<UncheckedNote> *notes)
{
    const int n = checks ? Count_NachweisGruppe_Nachweise(checks) : 0;
    // A steel or aluminium beam that the steel check rates (one whose section cannot be built is
    // named as a beam already).
    bool metalBeam = false;
    for (const KOLP_BEAM *beam : meba95_data.beams) {
        if (!beam || !isMetalPlate(beam->materialType))
            continue;
        const std::string quoted = std::string("\"") + beam->name + "\"";
        bool named = false;
        for (const UncheckedNote &note : *notes)
            named = named || (note.kind == UncheckedNote::Beam && note.text.find(quoted) != std::string::npos);
        metalBeam = metalBeam || !named;
    }
    for (int i = 0; i < n; ++i) {
        const Nachweis *check = Get_NachweisGruppe_Nachweis(checks, i);
        if (!check || !checkMadeInRun(check))
            continue;
        const std::string name = check->head.name ? check->head.name : "";
        if (check->typ == PANEL_CHECK_ULS)
            panelPartsSwitchedOff(name, notes);
        if (check->typ == PANEL_CHECK_FIRE) {
            if (!meba95_data.wall.brndNchw) {
                const std::string part = name + ", Bauteil \"" + meba95_data.wall.name + "\"";
                notes->push_back({UncheckedNote::Part, part, part + FIRE_SWITCHED_OFF});
            } else {
                panelPartsSwitchedOff(name, notes);
            }
            if (!meba95_data.joints.isEmpty())
                notes->push_back({UncheckedNote::Part, name + ", Fugen",
                                  name + ", Fugen: nicht gef\201hrt: Fugen werden im Brandfall nicht "
                                         "nachgewiesen"});
        }
        if (check->typ == MEMBER_CHECK_STEEL && metalBeam && !steelClassCheckRuns())
            notes->push_back({UncheckedNote::Part, name + ", Grenzwerte c/t",
                              name + ", Grenzwerte c/t: nicht gef\201hrt: " + steelClassNotRatedReason()});
        // A plastic section check asked for by a beam's settings: the run checks its section
        // elastically (on the safe side) and says so.
        if (check->typ == MEMBER_CHECK_STEEL)
            for (const KOLP_BEAM *beam : meba95_data.beams)
                if (beam && isMetalPlate(beam->materialType) && beam->checkSettings.plastic) {
                    const std::string subject =
                        name + ", Stab \"" + beam->name + "\", plastischer Querschnittsnachweis";
                    notes->push_back({UncheckedNote::Part, subject,
                                      subject + ": nicht gef\201hrt: die Bemessung weist die Spannungen "
                                                "elastisch nach"});
                }
    }
    // The stability checks of compressed beams the points could not make.
    for (const MemberPartNotMade &part : memberPartsNotMade()) {
        const std::string subject = part.check + ", Stab \"" + part.beam + "\", " + part.part;
        notes->push_back({UncheckedNote::Part, subject, subject + ": nicht gef\201hrt: " + part.reason});
    }
}

}  // namespace

bool checkMadeInRun(const Nachweis *check)
{
    if (!check || !Is_Nachweis_Aktiv(check) || !checkHasCombinations(check))
        return false;
    // A fire check whose panel fire check, or whose panel's load-bearing checks, are switched off
    // rates only the beams that ask for one.
    if (check->typ == PANEL_CHECK_FIRE)
        return (meba95_data.wall.brndNchw && !panelSwitchedOff(PANEL_OFF_ULS)) || timberBeamWithFireCheck();
    // The load-bearing check with the panel's switched off rates the joints and timber beams.
    if (check->typ == PANEL_CHECK_ULS)
        return !panelSwitchedOff(PANEL_OFF_ULS) || !meba95_data.joints.isEmpty() || timberBeamExists();
    if (check->typ != PANEL_CHECK_DEFLECTION)
        return true;
    for (int part : {DEFLECTION_IN_PLANE, DEFLECTION_PLATE})
        if (deflectionPartMade(check, part, nullptr))
            return true;
    return false;
}

namespace {

OverallGoverning governing;
// "<joint>, Sto\341brett in <combination>" of the boards rated at the place only in this run.
std::vector<std::string> placeOnlyBoards;

}  // namespace

void resetOverallUtilisation()
{
    meba95_data.checkValue = 0.0;
    governing = OverallGoverning();
    placeOnlyBoards.clear();
}

void noteBoardRatedAtPlaceOnly(const std::string &joint, const std::string &combination)
{
    const std::string part = joint + ", Sto\341brett in " + (combination.empty() ? "einer Kombination" : combination);
    if (std::find(placeOnlyBoards.begin(), placeOnlyBoards.end(), part) == placeOnlyBoards.end())
        placeOnlyBoards.push_back(part);
}

void raiseOverallUtilisation(double U, int kind, int point, double boardStation)
{
    MEBA95_DATA &d = meba95_data;
    // As std::max: a value that is not a number leaves the maximum.
    if (!(d.checkValue < U))
        return;
    d.checkValue = U;
    // The kind's points run in blocks: the place is the point's among all of the kind.
    if (point >= 0)
        point += Get_Point_Block_Start();
    const Nachweis *check = Get_Calculating_Nachweis();
    governing = OverallGoverning();
    governing.U = U;
    governing.check = check && check->head.name ? check->head.name : "";
    governing.checkType = check ? Get_Nachweis_Typ(check) : 0;
    governing.kind = kind;
    char place[160] = "";
    if (kind == 1) {
        governing.element = std::string("Bauteil \"") + d.wall.name + "\"";
        if (point >= 0 && point < kolp().netNodes.size()) {
            const FeNetNode &n = kolp().netNodes.at(point);
            // in mm, as the rest of the place (a singular region's centre, the element size):
            // one unit in one sentence
            std::snprintf(place, sizeof place, "Knoten %d bei x = %.0f mm, y = %.0f mm", n.number, n.x, n.y);
            // A node near a singular point was rated by its region: the place says so; then the
            // net's element size there, and whether the value has converged.
            governing.place = place + singularRegionPlace(point) +
                              netSizeNote(netSizeAt(kolp(), d.feModel, n.x, n.y));
            return;
        }
    } else if (kind == 2) {
        if (const KOLP_BEAM *beam = beamOfMemberPoint(point))
            governing.element = beam->name;
        double s = 0.0;
        int node = 0;
        memberResultPointLocation(point, nullptr, nullptr, &node);
        const FeNetNode *n = kolp().nodeAt(node - 1);
        if (memberPointPlace(point, nullptr, &s, nullptr) && n) {
            std::snprintf(place, sizeof place, "s = %.2f m", s);  // in m, as the member points
            // the beam's elements are the net's edges along its line: their size there
            governing.place = place + netSizeNote(netSizeAt(kolp(), d.feModel, n->x, n->y));
            return;
        }
    } else if (kind == 7) {
        const JointPointLocation location = jointResultPointLocation(point);
        int record = 0, jointIndex = -1;
        jointPointLocation(point, &record, &jointIndex);
        if (location.found && jointIndex >= 0 && jointIndex < d.joints.size() && d.joints.at(jointIndex)) {
            const KOLP_FUGE *joint = d.joints.at(jointIndex);
            governing.element = joint->name;
            if (boardStation >= 0.0)
                std::snprintf(place, sizeof place, "Sto\341brett bei s = %.0f mm", boardStation);
            else
                std::snprintf(place, sizeof place, "Verbindungsmittel bei s = %.0f mm",
                              location.t * distance(joint->x1, joint->y1, joint->x2, joint->y2));
            const double x = joint->x1 + location.t * (joint->x2 - joint->x1);
            const double y = joint->y1 + location.t * (joint->y2 - joint->y1);
            governing.place = place + netSizeNote(netSizeAt(kolp(), d.feModel, x, y));
            return;
        }
    }
    governing.place = place;
}

const OverallGoverning &overallGoverning()
{
    return governing;
}

void setOverallGoverning(const OverallGoverning &g)
{
    governing = g;
}

namespace {

const char governingMarker[8] = {'K', 'O', 'L', 'P', 'M', 'G', 'B', '1'};
const int32_t governingTextMax = 1000;

bool writeGoverningText(FILE *file, const std::string &text)
{
    const int32_t n = static_cast<int32_t>(std::min<size_t>(text.size(), governingTextMax));
    return std::fwrite(&n, sizeof n, 1, file) == 1 &&
           (n == 0 || std::fwrite(text.data(), 1, static_cast<size_t>(n), file) == static_cast<size_t>(n));
}

bool readGoverningText(FILE *file, std::string *text)
{
    int32_t n = 0;
    if (std::fread(&n, sizeof n, 1, file) != 1 || n < 0 || n > governingTextMax)
        return false;
    std::string s(static_cast<size_t>(n), '\0');
    if (n > 0 && std::fread(&s[0], 1, static_cast<size_t>(n), file) != static_cast<size_t>(n))
        return false;
    *text = s;
    return true;
}

}  // namespace

int writeOverallGoverning(FILE *file)
{
    if (!file)
        return 0;
    if (governing.check.empty())
        return 1;
    const int32_t ints[2] = {governing.checkType, governing.kind};
    const bool ok = std::fwrite(governingMarker, 1, sizeof governingMarker, file) == sizeof governingMarker &&
                    std::fwrite(&governing.U, sizeof governing.U, 1, file) == 1 &&
                    std::fwrite(ints, sizeof ints[0], 2, file) == 2 && writeGoverningText(file, governing.check) &&
                    writeGoverningText(file, governing.element) && writeGoverningText(file, governing.place);
    return ok ? 1 : 0;
}

bool readOverallGoverning(FILE *file, OverallGoverning *g)
{
    if (!file || !g)
        return false;
    char marker[sizeof governingMarker];
    if (std::fread(marker, 1, sizeof marker, file) != sizeof marker ||
        std::memcmp(marker, governingMarker, sizeof marker) != 0)
        return false;
    OverallGoverning r;
    int32_t ints[2] = {0, 0};
    if (std::fread(&r.U, sizeof r.U, 1, file) != 1 || !std::isfinite(r.U) ||
        std::fread(ints, sizeof ints[0], 2, file) != 2 || !readGoverningText(file, &r.check) ||
        !readGoverningText(file, &r.element) || !readGoverningText(file, &r.place) || r.check.empty())
        return false;
    r.checkType = ints[0];
    r.kind = ints[1];
    *g = r;
    return true;
}

namespace {

const char partsNotMadeMarker[8] = {'K', 'O', 'L', 'P', 'M', 'N', 'M', '1'};
// More parts than a component's beams and checks can name marks a damaged file.
const int32_t partsNotMadeMax = 10000;

}  // namespace

int writeMemberPartsNotMade(FILE *file)
{
    if (!file)
        return 0;
    const std::vector<MemberPartNotMade> &parts = memberPartsNotMade();
    if (parts.empty())
        return 1;
    const int32_t n = static_cast<int32_t>(std::min<size_t>(parts.size(), partsNotMadeMax));
    bool ok = std::fwrite(partsNotMadeMarker, 1, sizeof partsNotMadeMarker, file) == sizeof partsNotMadeMarker &&
              std::fwrite(&n, sizeof n, 1, file) == 1;
    for (int32_t i = 0; ok && i < n; ++i) {
        const MemberPartNotMade &p = parts[static_cast<size_t>(i)];
        const int32_t type = p.checkType;
        ok = std::fwrite(&type, sizeof type, 1, file) == 1 && writeGoverningText(file, p.check) &&
             writeGoverningText(file, p.beam) && writeGoverningText(file, p.part) &&
             writeGoverningText(file, p.reason);
    }
    return ok ? 1 : 0;
}

bool readMemberPartsNotMade(FILE *file, std::vector<MemberPartNotMade> *parts)
{
    if (!file || !parts)
        return false;
    char marker[sizeof partsNotMadeMarker];
    int32_t n = 0;
    if (std::fread(marker, 1, sizeof marker, file) != sizeof marker ||
        std::memcmp(marker, partsNotMadeMarker, sizeof marker) != 0 || std::fread(&n, sizeof n, 1, file) != 1 ||
        n < 1 || n > partsNotMadeMax)
        return false;
    std::vector<MemberPartNotMade> read;
    for (int32_t i = 0; i < n; ++i) {
        MemberPartNotMade p;
        int32_t type = 0;
        if (std::fread(&type, sizeof type, 1, file) != 1 || !readGoverningText(file, &p.check) ||
            !readGoverningText(file, &p.beam) || !readGoverningText(file, &p.part) ||
            !readGoverningText(file, &p.reason) || p.part.empty())
            return false;
        p.checkType = type;
        read.push_back(p);
    }
    *parts = read;
    return true;
}

bool anyCheckMade(const NachweisGruppe *checks)
{
    const int n = checks ? Count_NachweisGruppe_Nachweise(checks) : 0;
    for (int i = 0; i < n; ++i)
        if (checkMadeInRun(Get_NachweisGruppe_Nachweis(checks, i)))
            return true;
    return false;
}

namespace {

// Whether the made check rates the panel's load-bearing capacity: a load-bearing check unless
// the panel's settings switch it off (named as not made), a fire check only with the panel's
// fire check on.
bool ratesPanelStrength(const Nachweis *check)
{
    return check && (check->typ == PANEL_CHECK_ULS || check->typ == PANEL_CHECK_FIRE) && checkMadeInRun(check) &&
           !panelSwitchedOff(PANEL_OFF_ULS) && (check->typ == PANEL_CHECK_ULS || meba95_data.wall.brndNchw);
}

// Whether a beam of the class (steel or aluminium, else timber; in fire only one asking for its
// fire check) is there for a check to rate: one whose section cannot be built is named as not
// checked instead (unbuilt, the run's notes of such beams).
bool beamToRate(bool metal, bool fire, const std::vector<std::string> &unbuilt)
{
    for (const KOLP_BEAM *beam : meba95_data.beams) {
        if (!beam || isMetalPlate(beam->materialType) != metal || (fire && !beam->checkSettings.fireCheck))
            continue;
        const std::string quoted = std::string("\"") + beam->name + "\"";
        bool named = false;
        for (const std::string &note : unbuilt)
            named = named || note.find(quoted) != std::string::npos;
        if (!named)
            return true;
    }
    return false;
}

}  // namespace

bool panelStrengthRated(const NachweisGruppe *checks)
{
    const int n = checks ? Count_NachweisGruppe_Nachweise(checks) : 0;
    for (int i = 0; i < n; ++i)
        if (ratesPanelStrength(Get_NachweisGruppe_Nachweis(checks, i)))
            return true;
    return false;
}

std::string missingCheckResults(const NachweisGruppe *checks)
{
    // A designed joint the load-bearing check rates (the others are named as not checked).
    bool ratedJoint = false;
    if (hasMadeCheckType(checks, {PANEL_CHECK_ULS}) && jointRowsFit())
        for (const KOLP_FUGE *joint : meba95_data.joints)
            ratedJoint = ratedJoint || (joint && joint->bemessen && jointNotCheckableReason(joint).empty() &&
                                        jointKmodNote(joint).empty());
    const std::vector<std::string> unbuilt = uncheckedMemberNotes(checks);
    const int n = checks ? Count_NachweisGruppe_Nachweise(checks) : 0;
    for (int i = 0; i < n; ++i) {
        const Nachweis *check = Get_NachweisGruppe_Nachweis(checks, i);
        // A made deflection check rates the panel in every case.
        const bool panel = ratesPanelStrength(check) ||
                           (check && check->typ == PANEL_CHECK_DEFLECTION && checkMadeInRun(check));
        const bool made = check && checkMadeInRun(check);
        const bool joints = ratedJoint && made && check->typ == PANEL_CHECK_ULS;
        // Timber beams are rated by the load-bearing check and, those asking for it, by the fire
        // check; steel and aluminium beams by the steel check.
        const bool beams = made && ((check->typ == PANEL_CHECK_ULS && beamToRate(false, false, unbuilt)) ||
                                    (check->typ == PANEL_CHECK_FIRE && beamToRate(false, true, unbuilt)) ||
                                    (check->typ == MEMBER_CHECK_STEEL && beamToRate(true, false, unbuilt)));
        std::string element;
        if (panel && !findResultNode(1, check, nullptr, nullptr))
            element = std::string("das Bauteil \"") + meba95_data.wall.name + "\"";
        else if (joints && !findResultNode(7, check, nullptr, nullptr))
            element = "die Fugen";
        else if (beams && !findResultNode(2, check, nullptr, nullptr))
            element = "die St\204be";
        else
            continue;
        const std::string name = check->head.name ? check->head.name : "";
        return "Fehler beim Berechnen der Nachweisergebnisse im Nachweis \"" + name + "\": f\201r " + element +
               " liegen keine Nachweisergebnisse vor.\n"
               "Die Nachweise wurden nicht gef\201hrt; es liegen keine Nachweisergebnisse vor.";
    }
    return std::string();
}

std::vector<UncheckedNote> uncheckedNotesOf(const NachweisGruppe *checks)
{
    std::vector<UncheckedNote> notes;
    // The elements no check of the group covers: the panel and timber beams are checked by the
    // timber checks (221, 224; the panel also by its deflection check 222), steel and aluminium
    // beams by 211, joints by the load-bearing check 221.
    const bool timber = hasMadeCheckType(checks, {221, 224});
    if (!timber && !hasMadeCheckType(checks, {222})) {
        const std::string name = meba95_data.wall.name;
        notes.push_back({UncheckedNote::Panel, name, "Bauteil \"" + name + "\"" + NOT_COVERED});
    }
    const bool metal = hasMadeCheckType(checks, {211});
    for (const KOLP_BEAM *beam : meba95_data.beams) {
        if (!beam)
            continue;
        const bool isMetal = isMetalPlate(beam->materialType);
        if (isMetal ? metal : timber)
            continue;
        const std::string section =
            isMetal ? std::string(beam->profileName) : std::string("Holz");
        notes.push_back({UncheckedNote::Beam, std::string("Stab:") + beam->name,
                         std::string(beam->name) + " (" + section + ")" + NOT_COVERED});
    }
    if (!hasMadeCheckType(checks, {221})) {
        for (const KOLP_FUGE *joint : meba95_data.joints)
            if (joint)
                notes.push_back({UncheckedNote::Joint, joint->name,
                                 std::string(joint->name) + NOT_COVERED});
    } else if (!jointRowsFit()) {
        // The run's rows lack the share means or the load cases' factors the check reads.
        const std::string why = ": nicht nachgewiesen, die Ergebniszeilen der Fugen haben "
            + std::to_string(jointRowLength()) + " statt " + std::to_string(jointStoredRowComponents())
            + " Werte";
        for (const KOLP_FUGE *joint : meba95_data.joints)
            if (joint)
                notes.push_back({UncheckedNote::Joint, joint->name, std::string(joint->name) + why});
    } else {
        // Designed joints the check could not rate, with the reason.
        for (const KOLP_FUGE *joint : meba95_data.joints) {
            const std::string reason = joint && joint->bemessen ? jointNotCheckableReason(joint) : std::string();
            if (!reason.empty())
                notes.push_back({UncheckedNote::Joint, joint->name,
                                 std::string(joint->name) + ": nicht nachgewiesen, " + reason});
        }
    }
    // Designed joints whose board has no k_mod in the service class: not rated, with the reason.
    if (hasMadeCheckType(checks, {221}) && jointRowsFit()) {
        for (const KOLP_FUGE *joint : meba95_data.joints) {
            const std::string note = jointKmodNote(joint);
            if (!note.empty())
                notes.push_back({UncheckedNote::Joint, joint->name, note});
        }
    }
    // Beams a check covers but whose section cannot be built, the detail points of the checked
    // panel and of covered beams that have no node of their own, then the checks not made.
    for (const std::string &note : uncheckedMemberNotes(checks))
        notes.push_back({UncheckedNote::Beam, note, note});
    areaDetailPointNotes(&notes);
    memberDetailPointNotes(&notes, timber, metal);
    checksWithoutCombinations(checks, &notes);
    // A fire check with combinations whose fire check is switched off everywhere, and a
    // load-bearing or fire check whose only subject, the panel, has its load-bearing checks
    // switched off.
    const int n = checks ? Count_NachweisGruppe_Nachweise(checks) : 0;
    for (int i = 0; i < n; ++i) {
        const Nachweis *check = Get_NachweisGruppe_Nachweis(checks, i);
        if (check && (check->typ == PANEL_CHECK_FIRE || check->typ == PANEL_CHECK_ULS) &&
            Is_Nachweis_Aktiv(check) && checkHasCombinations(check) && !checkMadeInRun(check)) {
            const std::string name = check->head.name ? check->head.name : "";
            const bool fireOff = check->typ == PANEL_CHECK_FIRE && !meba95_data.wall.brndNchw;
            notes.push_back({UncheckedNote::Check, name,
                             name + (fireOff ? std::string(FIRE_SWITCHED_OFF) : switchedOffText(PANEL_OFF_ULS))});
        }
    }
    // A deflection note of a check made elsewhere (a part, "<check>, Verformung Scheibe: ...", or
    // a combination) names a part not made; one of a check not made at all names a check.
    std::vector<std::string> subjects;
    const std::vector<std::string> deflection = deflectionNotMadeNotes(checks, &subjects);
    for (size_t i = 0; i < deflection.size(); ++i) {
        const std::string &text = deflection[i];
        if (checkMadeInRun(Find_NachweisGruppe_Nachweis_ByName(checks, subjects[i].c_str())))
            notes.push_back({UncheckedNote::Part, text.substr(0, text.find(": nicht gef\201hrt")), text});
        else
            notes.push_back({UncheckedNote::Check, subjects[i], text});
    }
    partsNotMade(checks, &notes);
    for (const std::string &part : placeOnlyBoards)
        notes.push_back({UncheckedNote::Part, part,
                         part + ": zwischen den Verbindungsmitteln nicht gef\201hrt, nur an ihren Stellen: die "
                                "Faktoren der Kombination sind nicht aus den Lastf\204llen der Berechnung bekannt"});
    for (const UncheckedNote &note : switchedOffCheckNotes(checks))
        notes.push_back(note);
    return notes;
}

std::vector<std::string> jointRunNotices(const NachweisGruppe *checks)
{
    std::vector<std::string> notices;
    if (!hasMadeCheckType(checks, {221}) || calc_mode == CALC_PLATTE)
        return notices;
    for (const KOLP_FUGE *joint : meba95_data.joints) {
        const std::string notice = joint ? joint->rigidCmnNotice() : std::string();
        if (!notice.empty())
            notices.push_back(std::string(joint->name) + ": " + notice);
    }
    return notices;
}

std::vector<std::string> runNotesOf(const NachweisGruppe *checks)
{
    if (panelStrengthRated(checks))
        return singularRegionNotes();
    return std::vector<std::string>();
}

std::vector<std::string> runNoticesOf(const NachweisGruppe *checks)
{
    std::vector<std::string> notices = jointRunNotices(checks);
    if (hasMadeCheckType(checks, {PANEL_CHECK_FIRE}))
        for (const std::string &notice : fireDepthNotices())
            notices.push_back(notice);
    return notices;
}

// ---- Installation -------------------------------------------------------------------------------

void installDesignRunSources()
{
    DesignRunEnvironment e;
    e.calcMode = calcModeNow;
    e.sources[1] = {areaPointSource, areaPointValues};
    e.sources[2] = {memberPointSource, memberPointValues};
    e.sources[3] = {lineSupportPointSource, lineSupportPointValues};
    e.sources[4] = {pointSupportPointSource, pointSupportPointValues};
    e.sources[6] = {springLinePointSource, springLinePointValues};
    e.sources[7] = {jointPointSource, jointPointValues, jointStoredRowComponents};
    e.memberMaterialClass = memberClass;
    e.memberPointPlace = memberPointPlace;
    e.prepareCheckSections = prepareCheckSections;
    e.kindOpsFiller = kindOpsFiller;
    e.writeDetailPoints = writeAreaDetailPoints;
    e.uncheckedNotes = uncheckedNotesOf;
    e.runNotices = runNoticesOf;
    e.runNotes = runNotesOf;
    e.anyCheckMade = anyCheckMade;
    e.missingResults = missingCheckResults;
    setDesignRunEnvironment(e);
    // The area kind checks the panel: its entries and static operations.
    *detailKindEntries(1) = DetailKindEntries{areaPlateEntry, areaWallEntry, areaWallEntry,
                                              areaFoldedEntry};
    installAreaKindOps();
}

// ---- Kind 1 -----------------------------------------------------------------------------------

void areaPointSource(APP_Point_Rows *out)
{
    prepareSingularRegions();
    describe(out, 1, kolp().netNodes.size(), 2, meba95_data.detailPoints.size(), netNodeCoordinates,
             areaDetailPointNode);
}

int netNodeCoordinates(int i, int *key, double *values, void *)
{
    const FeNetNode *n = kolp().nodeAt(i);
    *key = n ? 1 : 0;
    values[0] = n ? n->x * 0.001 : 0.0;
    values[1] = n ? n->y * 0.001 : 0.0;
    return 1;
}

int areaDetailPointNode(int i, int *a, int *b, void *)
{
    const QVector<DetailPunkt *> &points = meba95_data.detailPoints;
    *a = i >= 0 && i < points.size() && points.at(i) ? points.at(i)->linkId : -1;
    // A node carries the detail output of one point: the first bound to it, whose record and
    // name the run takes there too.
    for (int j = 0; j < i && *a >= 0; ++j)
        if (points.at(j) && points.at(j)->linkId == *a)
            *a = -1;
    *b = i + 1;
    return 1;
}

void areaDetailPointNotes(std::vector<UncheckedNote> *notes)
{
    for (const UncheckedNote &note : *notes)
        if (note.kind == UncheckedNote::Panel)
            return;  // the panel is named already
    const QVector<DetailPunkt *> &points = meba95_data.detailPoints;
    for (int i = 0; i < points.size(); ++i) {
        const DetailPunkt *p = points.at(i);
        if (!p)
            continue;
        const DetailPunkt *holder = nullptr;
        for (int j = 0; j < i && !holder && p->linkId >= 0; ++j)
            if (points.at(j) && points.at(j)->linkId == p->linkId)
                holder = points.at(j);
        const FeNetNode *node = p->linkId >= 0 ? kolp().nodeAt(p->linkId) : nullptr;
        if (node && !holder)
            continue;
        char head[200];
        std::snprintf(head, sizeof head, "Bauteil \"%s\", Detailpunkt \"%s\" bei x = %.2f m, y = %.2f m",
                      meba95_data.wall.name, detailPointText(p).c_str(), p->x * 0.001, p->y * 0.001);
        char why[200] = "kein Netzknoten an dieser Stelle";
        if (node)
            std::snprintf(why, sizeof why,
                          "sein n\204chster Netzknoten (Knoten %d bei x = %.2f m, y = %.2f m) tr\204gt schon "
                          "Detailpunkt \"%s\"",
                          node->number, node->x * 0.001, node->y * 0.001, detailPointText(holder).c_str());
        notes->push_back({UncheckedNote::Part, head, std::string(head) + ": nicht gef\201hrt: " + why});
    }
}

const double *areaPointValues(int lc, int point)
{
    static double row[18];
    areaNodeRow(lc, point, row);
    // A node near a singular point carries the rated values of its region.
    rateSingularRegionNode(lc, point, row);
    return row;
}

void areaNodeRow(int lc, int point, double *row)
{
    std::memset(row, 0, 18 * sizeof(double));
    const int node = point + 1;
    if (wallPass()) {
        row[0] = wallValue(node, lc, 0);
        row[1] = wallValue(node, lc, 1);
        row[5] = wallValue(node, lc, 3);
        row[6] = wallValue(node, lc, 4);
        row[7] = wallValue(node, lc, 5);
        row[8] = wallValue(node, lc, 6);
    }
    if (platePass()) {
        row[2] = plateValue(node, lc, 0);
        row[3] = plateValue(node, lc, 1);
        row[4] = plateValue(node, lc, 2);
        row[9] = plateValue(node, lc, 3) / 1000.0;
        row[10] = plateValue(node, lc, 4) / 1000.0;
        row[11] = plateValue(node, lc, 5) / 1000.0;
        row[12] = plateValue(node, lc, 6);
        row[13] = plateValue(node, lc, 7);
    }
}

// ---- Kind 2 -----------------------------------------------------------------------------------

void memberPointSource(APP_Point_Rows *out)
{
    int elements = 0;
    for (const KOLP_BEAM *beam : meba95_data.beams)
        elements += beam ? beam->detailPoints.size() : 0;
    describe(out, kolp().beamResultList.size(), nodeCount(kolp().beamResultList), 1, elements,
             memberPointPosition, memberDetailPointNode);
}

void memberResultPointLocation(int a, int *record, int *position, int *node)
{
    locate(kolp().beamResultList, a, record, position, node);
}

void lineResultPointLocation(int a, int *record, int *position, int *node)
{
    locate(kolp().lineResultList, a, record, position, node);
}

void springResultPointLocation(int a, int *record, int *position, int *node)
{
    locate(kolp().springResultList, a, record, position, node);
}

int memberPointPosition(int i, int *key, double *values, void *)
{
    int record = -1, pos = 0;
    memberResultPointLocation(i, &record, &pos, nullptr);
    *key = record >= 0 ? kolp().beamResultList.at(record).lineNumber : 0;
    values[0] = record >= 0 ? station(kolp().beamResultList.at(record), pos) * 0.001 : 0.0;
    return 1;
}

namespace {

// Beam detail point b, numbered over the beams' lists in beam order, with its beam.
DetailPunkt *beamDetailPointAt(int b, const KOLP_BEAM **owner)
{
    int first = 0;
    for (const KOLP_BEAM *beam : meba95_data.beams) {
        const int n = beam ? beam->detailPoints.size() : 0;
        if (b >= first && b < first + n) {
            if (owner)
                *owner = beam;
            return beam->detailPoints.at(b - first);
        }
        first += n;
    }
    return nullptr;
}

// The kind-2 point of the beam nearest to the place s (mm along the segments of its result lines
// in chain order), -1 when s lies on none of them. Numbered as the kind-2 points are: the nodes of
// all records before its record, plus its position in the record. A place at an end of the beam
// that the summed segment lengths miss by rounding (up to 1 mm) takes the end node.
int nearestMemberNode(const KOLP_BEAM *beam, double s)
{
    const double tolerance = 1.0;
    double start = 0.0;
    int first = -1, last = -1;
    for (const FeBeamResult *record : kolp().beamResults(beam->feLines())) {
        if (!record)
            continue;
        const int offset = beamRecordOffset(record, nullptr);
        for (int k = 1; k < record->nodeNumbers.size() && offset >= 0; ++k) {
            const FeNetNode *n1 = kolp().nodeAt(record->nodeNumbers.at(k - 1) - 1);
            const FeNetNode *n2 = kolp().nodeAt(record->nodeNumbers.at(k) - 1);
            const double length = n1 && n2 ? distance(n1->x, n1->y, n2->x, n2->y) : 0.0;
            const double end = start + length;
            if (start <= s && s <= end)
                return offset + (end - s <= s - start ? k : k - 1);
            if (first < 0)
                first = offset + k - 1;
            last = offset + k;
            start = end;
        }
    }
    if (first >= 0 && s < 0.0 && s >= -tolerance)
        return first;
    if (last >= 0 && s > start && s <= start + tolerance)
        return last;
    return -1;
}

// The node of beam detail point b (-1 when none) and the earlier detail point that holds the
// same node (-1 when none): a node carries the detail output of one point, the first bound to it.
int memberDetailPointPlace(int b, int *takenBy)
{
    *takenBy = -1;
    const KOLP_BEAM *beam = nullptr;
    const DetailPunkt *point = beamDetailPointAt(b, &beam);
    const int node = point ? nearestMemberNode(beam, point->s) : -1;
    for (int earlier = 0; node >= 0 && earlier < b && *takenBy < 0; ++earlier) {
        const KOLP_BEAM *other = nullptr;
        const DetailPunkt *p = beamDetailPointAt(earlier, &other);
        if (p && other && nearestMemberNode(other, p->s) == node)
            *takenBy = earlier;
    }
    return node;
}

}  // namespace

int memberDetailPointNode(int b, int *a, int *element, void *)
{
    *a = -1;
    *element = 0;
    DetailPunkt *point = beamDetailPointAt(b, nullptr);
    if (!point)
        return 1;
    int takenBy = -1;
    const int node = memberDetailPointPlace(b, &takenBy);
    // A point without a node of its own is named by the run's notes (memberDetailPointNotes).
    point->linkId = takenBy < 0 ? node : -1;
    if (point->linkId >= 0) {
        *a = point->linkId;
        *element = b + 1;
    }
    return 1;
}

void memberDetailPointNotes(std::vector<UncheckedNote> *notes, bool timber, bool metal)
{
    int b = 0;
    for (const KOLP_BEAM *beam : meba95_data.beams) {
        const int n = beam ? beam->detailPoints.size() : 0;
        bool covered = beam && (isMetalPlate(beam->materialType) ? metal : timber);
        // A beam named already (no check covers it, its section cannot be built) is not named
        // again by its points.
        const std::string quoted = beam ? std::string("\"") + beam->name + "\"" : std::string();
        for (const UncheckedNote &note : *notes)
            covered = covered && !(note.kind == UncheckedNote::Beam &&
                                   (note.subject == std::string("Stab:") + beam->name ||
                                    note.text.find(quoted) != std::string::npos));
        for (int i = 0; i < n; ++i, ++b) {
            const DetailPunkt *point = beam->detailPoints.at(i);
            if (!covered || !point)
                continue;
            int takenBy = -1;
            const int node = memberDetailPointPlace(b, &takenBy);
            if (node >= 0 && takenBy < 0)
                continue;
            const std::string name = detailPointText(point);
            char head[200];
            std::snprintf(head, sizeof head, "%s, Detailpunkt \"%s\" bei s = %.2f m", beam->name,
                          name.c_str(), point->s * 0.001);
            std::string why;
            if (node < 0) {
                why = "kein Ergebnisknoten des Stabs an dieser Stelle";
            } else {
                double s = 0.0;
                memberPointPlace(node, nullptr, &s, nullptr);
                char text[200];
                std::snprintf(text, sizeof text,
                              "sein n\204chster Netzknoten (s = %.2f m) tr\204gt schon Detailpunkt \"%s\"", s,
                              detailPointText(beamDetailPointAt(takenBy, nullptr)).c_str());
                why = text;
            }
            notes->push_back({UncheckedNote::Part, head, std::string(head) + ": nicht gef\201hrt: " + why});
        }
    }
}

const double *memberPointValues(int lc, int point)
{
    static double row[12];
    return nodeWiseValues(row, kolp().beamResultList, lc, point, beamValues, Measure::Whole);
}

int beamPointLocation(int point, int *record, int *position, int *materialClass)
{
    int r = -1, pos = 0;
    memberResultPointLocation(point, &r, &pos, nullptr);
    if (r < 0)
        return 0;
    if (record)
        *record = r;
    if (position)
        *position = pos;
    if (materialClass) {
        const KOLP_BEAM *beam = beamOfMemberPoint(point);
        *materialClass = !beam ? 0 : isMetalPlate(beam->materialType) ? 2 : 1;
    }
    return 1;
}

int memberPointPlace(int point, int *beamNumber, double *s, double *entered)
{
    const KOLP_BEAM *beam = beamOfMemberPoint(point);
    int node = 0;
    memberResultPointLocation(point, nullptr, nullptr, &node);
    const FeNetNode *n = kolp().nodeAt(node - 1);
    if (!beam || !n)
        return 0;
    // The tree shows a beam by its name, "Stab <n>" unless the user renamed it; a renamed beam
    // is counted by its place in the beam list.
    int number = 0, used = 0;
    if (std::sscanf(beam->name, "Stab %d%n", &number, &used) != 1 || beam->name[used] != '\0')
        number = int(meba95_data.beams.indexOf(const_cast<KOLP_BEAM *>(beam))) + 1;
    if (beamNumber)
        *beamNumber = number;
    if (s)
        *s = distance(beam->x1, beam->y1, n->x, n->y) * 0.001;
    if (entered) {
        *entered = -1.0;
        for (const DetailPunkt *p : beam->detailPoints)
            if (p && p->linkId == point) {
                *entered = p->s * 0.001;
                break;
            }
    }
    return 1;
}

const KOLP_BEAM *beamOfMemberPoint(int point)
{
    int r = -1;
    memberResultPointLocation(point, &r, nullptr, nullptr);
    if (r < 0)
        return nullptr;
    const int line = kolp().beamResultList.at(r).lineNumber - 1;
    for (const KOLP_BEAM *beam : meba95_data.beams)
        if (beam && beam->feLines().contains(line))
            return beam;
    return nullptr;
}

// ---- Kinds 3, 4 and 6 ---------------------------------------------------------------------------

void lineSupportPointSource(APP_Point_Rows *out)
{
    describe(out, kolp().lineResultList.size(), nodeCount(kolp().lineResultList), 7,
             panelDetailPointCount(), lineSupportPointPosition, lineSupportDetailPoint);
}

int lineSupportPointPosition(int i, int *key, double *values, void *)
{
    return stationRow(kolp().lineResultList, i, key, values, lineSupportConditions);
}

const double *lineSupportPointValues(int lc, int point)
{
    static double row[12];
    return nodeWiseValues(row, kolp().lineResultList, lc, point, lineValues, Measure::PerLength);
}

void pointSupportPointSource(APP_Point_Rows *out)
{
    const int n = kolp().pointResultList.size();
    describe(out, n, n, 9, panelDetailPointCount(), pointSupportPointKey, pointSupportDetailPoint);
}

int pointSupportPointKey(int i, int *key, double *values, void *)
{
    const QList<FePointResult> &list = kolp().pointResultList;
    *key = i >= 0 && i < list.size() ? list.at(i).nodeNumber : 0;
    for (int c = 0; c < 9; ++c)
        values[c] = 0.0;
    const KOLP_POINTSUPPORT *s =
        *key ? meba95_data.pointSupports.value(list.at(i).supportIndex) : nullptr;
    if (!s)
        return 1;
    // X, Y and Z in m: a wall stands in the X-Z plane (its y is Z), a plate lies in the X-Y
    // plane.
    values[0] = s->x * 0.001;
    values[calc_mode == CALC_SCHEIBE ? 2 : 1] = s->y * 0.001;
    // The six conditions in the order of the row's components: x, y, normal to the panel and
    // the rotations about them.
    double *c = values + 3;
    c[0] = supportCondition(s->modeX, s->kX);
    c[1] = supportCondition(s->modeY, s->kY);
    c[2] = supportCondition(s->modeZ, s->kZ);
    c[3] = supportCondition(s->modeMx, s->kMx);
    c[4] = supportCondition(s->modeMy, s->kMy);
    c[5] = supportCondition(s->modeMz, s->kMz);
    return 1;
}

const double *pointSupportPointValues(int lc, int point)
{
    static double row[12];
    std::memset(row, 0, sizeof row);
    const QList<FePointResult> &list = kolp().pointResultList;
    if (point < 0 || point >= list.size())
        return row;
    const FePointResult &r = list.at(point);
    nodeMotion(r.nodeNumber, lc, row);
    PassValues v{{valueAt(r.inPlane1, lc), valueAt(r.inPlane2, lc), valueAt(r.inPlane3, lc)},
                 {valueAt(r.plate1, lc), valueAt(r.plate2, lc), valueAt(r.plate3, lc)}};
    // A turned support's forces (wall) and moments (plate) come along its own axes: the rows
    // hold the panel's x and y, as their motions and every sum over the supports do.
    const KOLP_POINTSUPPORT *s = meba95_data.pointSupports.value(r.supportIndex);
    const double turn = s ? pointSupportTurn(s->alpha) : 0.0;
    turnSupportPair(turn, &v.wall[0], &v.wall[1]);
    turnSupportPair(turn, &v.plate[1], &v.plate[2]);
    putForces(row, v, Measure::Whole);
    keepModeComponents12(row);
    return row;
}

void springLinePointSource(APP_Point_Rows *out)
{
    describe(out, kolp().springResultList.size(), nodeCount(kolp().springResultList), 7,
             panelDetailPointCount(), springLinePointPosition, springLineDetailPoint);
}

int springLinePointPosition(int i, int *key, double *values, void *)
{
    return stationRow(kolp().springResultList, i, key, values, springLineConditions);
}

namespace {
bool jointCrossingRatedNode(const FeSpringResult &record, int pos, int lc, double *row);
}  // namespace

const double *springLinePointValues(int lc, int point)
{
    static double row[12];
    nodeWiseValues(row, kolp().springResultList, lc, point, springValues, Measure::PerLength);
    // A spring line moves as its joint opens: the motion across the joint, as at the joint's
    // result points, so that both kinds draw the same line.
    int record = -1, pos = 0, node = 0;
    locate(kolp().springResultList, point, &record, &pos, &node);
    if (record >= 0) {
        motionAcrossJoint(node, lc, row);
        keepModeComponents12(row);
        // A node of a joint near a beam's crossing: the forces rated on the crossing's circle.
        jointCrossingRatedNode(kolp().springResultList.at(record), pos, lc, row);
    }
    return row;
}

int lineSupportDetailPoint(int i, int *a, int *b, void *)
{
    return detailPair(i, nodeWisePointAt(kolp().lineResultList, detailPointNode(i)), a, b);
}

int pointSupportDetailPoint(int i, int *a, int *b, void *)
{
    const FeNetNode *at = detailPointNode(i);
    const QList<FePointResult> &list = kolp().pointResultList;
    int point = -1;
    for (int r = 0; r < list.size() && point < 0; ++r)
        if (nodeAtPlace(list.at(r).nodeNumber, at))
            point = r;
    return detailPair(i, point, a, b);
}

int springLineDetailPoint(int i, int *a, int *b, void *)
{
    return detailPair(i, nodeWisePointAt(kolp().springResultList, detailPointNode(i)), a, b);
}

int jointDetailPoint(int i, int *a, int *b, void *)
{
    return detailPair(i, jointPointOfDetail(i), a, b);
}

int trivialElement(int i, int *a, int *b, void *)
{
    *a = 0;
    *b = i + 1;
    return 1;
}

// ---- Kind 7 -----------------------------------------------------------------------------------

void jointPointSource(APP_Point_Rows *out)
{
    // A new run: its rows' length is told when its check sets the kind's points.
    setJointRowLength(-1);
    int points = 0;
    for (const KOLP_FUGE *joint : meba95_data.joints)
        points += joint ? jointResultPointCount(joint) : 0;
    describe(out, kolp().springResultList.size(), points, 7, panelDetailPointCount(),
             jointPointPosition, jointDetailPoint);
}

JointPointLocation jointResultPointLocation(int a)
{
    JointPointLocation out;
    const QVector<KOLP_FUGE *> &joints = meba95_data.joints;
    int first = 0;
    const FeSpringResult *holder = nullptr;
    for (int j = 0; j < joints.size() && !holder; ++j) {
        if (!joints.at(j))
            continue;
        for (const FeSpringResult *r : kolp().springResults(jointFeLines(joints.at(j)), meba95_data.feModel)) {
            if (!r || !r->valid)
                continue;
            const int n = r->positions.size();
            if (a >= first && a < first + n) {
                holder = r;
                out.t = r->positions.at(a - first);
                out.joint = r->jointIndex >= 0 && r->jointIndex < joints.size() ? r->jointIndex : j;
                break;
            }
            first += n;
        }
    }
    if (!holder)
        return out;
    out.found = true;
    out.spring = holder;
    out.record = holder->ownIndex;
    out.lineNumber = holder->lineNumber;
    const KOLP_FUGE *joint = joints.at(out.joint);
    const double L = joint ? joint->length() : 0.0;
    const double x0 = joint ? joint->x1 : 0.0, y0 = joint ? joint->y1 : 0.0;
    const QList<int> &nodes = holder->nodeNumbers;
    auto relative = [&](int number) {
        const FeNetNode *n = kolp().nodeAt(number - 1);
        return n && L > 0.0 ? distance(x0, y0, n->x, n->y) / L : 0.0;
    };
    if (nodes.size() < 2) {
        out.k = 1;
        out.segment = 0;
        out.nodeA = out.nodeB = nodes.isEmpty() ? 0 : nodes.first();
        out.d1 = out.d2 = 0.0;
        return out;
    }
    int chosen = 0;
    double d1 = 0.0, d2 = 0.0;
    for (int k = 1; k < nodes.size(); ++k) {
        d1 = relative(nodes.at(k - 1));
        d2 = relative(nodes.at(k));
        if ((d1 <= out.t && out.t <= d2) || (k == 1 && out.t < d1 && out.t < d2)) {
            chosen = k;
            break;
        }
    }
    if (chosen == 0)
        chosen = nodes.size() - 1;  // the last segment, with its d1 and d2
    out.k = chosen;
    out.segment = chosen - 1;
    out.nodeA = nodes.at(chosen - 1);
    out.nodeB = nodes.at(chosen);
    out.d1 = relative(out.nodeA);
    out.d2 = relative(out.nodeB);
    return out;
}

int jointPointPosition(int i, int *key, double *values, void *)
{
    const JointPointLocation p = jointResultPointLocation(i);
    const KOLP_FUGE *joint = p.found ? meba95_data.joints.at(p.joint) : nullptr;
    *key = p.found ? p.lineNumber : 0;
    values[0] = joint ? joint->length() * p.t : 0.0;
    for (int c = 1; c <= 6; ++c)
        values[c] = c;
    jointConditions(joint, values + 1);
    return 1;
}

int jointPointLocation(int point, int *record, int *joint)
{
    const JointPointLocation p = jointResultPointLocation(point);
    if (record)
        *record = p.record;
    if (joint) {
        const QVector<KOLP_FUGE *> &joints = meba95_data.joints;
        *joint = joints.size();
        for (int j = 0; j < joints.size(); ++j)
            if (joints.at(j) && jointFeLines(joints.at(j)).contains(p.lineNumber - 1)) {
                *joint = j;
                break;
            }
    }
    return 1;
}

int splitTwinNode(int n)
{
    const QList<FeNetNode> &nodes = kolp().netNodes;
    for (int i = 0; i < nodes.size(); ++i)
        if (nodes.at(i).ownerKind == 4 && nodes.at(i).ownerNumber == n)
            return i + 1;
    return -1;
}

namespace {

// Adds to F (components 6-11) the integral over [from, to] of the forces that run linearly from
// a at station sa to b at station sb (the part of the segment inside the interval).
void addClippedIntegral(double sa, const double *a, double sb, const double *b, double from, double to,
                        double *F)
{
    if (sb < sa) {
        std::swap(sa, sb);
        std::swap(a, b);
    }
    const double u0 = std::max(sa, from), u1 = std::min(sb, to);
    if (!(sb > sa) || !(u1 > u0))
        return;
    for (int c = 6; c < 12; ++c) {
        const double slope = (b[c] - a[c]) / (sb - sa);
        const double v0 = a[c] + slope * (u0 - sa), v1 = a[c] + slope * (u1 - sa);
        F[c] += 0.5 * (v0 + v1) * (u1 - u0);
    }
}

// The stations of a joint's spring-line nodes: distance from the joint's start point in mm.
double jointStation(const KOLP_FUGE *joint, int nodeNumber)
{
    const FeNetNode *n = kolp().nodeAt(nodeNumber - 1);
    return n ? distance(joint->x1, joint->y1, n->x, n->y) : 0.0;
}

// A node of a joint's spring lines under a combination: its record, its place there (-1 for a
// place where a crossing's circle cuts a segment), its station (mm from the joint's start point)
// and the forces 6-11 per unit length (kN/m, kNm/m).
struct JointFieldNode {
    const FeSpringResult *record;
    int k;
    double station;
    double forces[12];
};

// The stretches of the joint inside the circles of radius r around its crossings by beams,
// (from, to) in stations, merged where circles overlap.
std::vector<std::pair<double, double>> jointCrossingStretches(int jointIndex)
{
    std::vector<std::pair<double, double>> stretches;
    const KOLP_FUGE *joint = meba95_data.joints.value(jointIndex);
    if (!joint || meba95_data.beams.isEmpty())
        return stretches;  // no beam, no crossing
    const double r = singularRatingDistance(meba95_data);
    for (const FeSingularPoint &p : singularPoints(meba95_data))
        if (p.kind == FeSingularPoint::BeamCrossing && p.joint == jointIndex &&
            singularInCalculationMode(meba95_data, p)) {
            const double s = distance(joint->x1, joint->y1, p.x, p.y);
            stretches.push_back({s - r, s + r});
        }
    std::sort(stretches.begin(), stretches.end());
    std::vector<std::pair<double, double>> merged;
    for (const auto &s : stretches) {
        if (!merged.empty() && s.first <= merged.back().second)
            merged.back().second = std::max(merged.back().second, s.second);
        else
            merged.push_back(s);
    }
    return merged;
}

// The forces at station s of the field, linear between the nodes of the segment of one spring
// line that holds it; false when no segment holds it.
bool jointFieldAt(const std::vector<JointFieldNode> &field, double s, double *forces)
{
    for (size_t i = 1; i < field.size(); ++i) {
        const JointFieldNode &a = field[i - 1], &b = field[i];
        const double lo = std::min(a.station, b.station), hi = std::max(a.station, b.station);
        if (a.record != b.record || s < lo - 1e-6 || s > hi + 1e-6)
            continue;
        const double w = hi - lo < 1e-9 ? 0.0 : (s - a.station) / (b.station - a.station);
        for (int c = 6; c < 12; ++c)
            forces[c] = a.forces[c] + w * (b.forces[c] - a.forces[c]);
        return true;
    }
    return false;
}

// The joint's force field along its spring lines under the combination of the load cases with
// factors[0 .. count - 1] (a load case alone: 1 at its place). Where a beam crosses the joint,
// the beam carries its force across, and the joint's own field grows there as the net is
// refined: the nodes within r of the crossing (the rating distance, the panel's thickness)
// take, as the panel's nodes around a singular place do, for each force the value of largest
// magnitude that the combination's field takes on the circle r, here at the two places where
// the circle meets the joint (those on the joint), never their own values.
std::vector<JointFieldNode> jointForceField(int jointIndex, const double *factors, int count)
{
    std::vector<JointFieldNode> field;
    const KOLP_FUGE *joint = meba95_data.joints.value(jointIndex);
    if (!joint)
        return field;
    for (const FeSpringResult *r : kolp().springResults(jointFeLines(joint), meba95_data.feModel)) {
        if (!r || !r->valid)
            continue;
        for (int k = 0; k < r->nodeNumbers.size(); ++k) {
            JointFieldNode n{r, k, jointStation(joint, r->nodeNumbers.at(k)), {}};
            for (int lc = 0; lc < count; ++lc) {
                if (factors[lc] == 0.0)
                    continue;
                double v[12] = {};
                putForces(v, springValues(*r, lc, k), Measure::PerLength);
                for (int c = 6; c < 12; ++c)
                    n.forces[c] += factors[lc] * v[c];
            }
            keepModeComponents12(n.forces);
            field.push_back(n);
        }
    }
    const double L = joint->length();
    const std::vector<JointFieldNode> raw = field;
    for (const auto &stretch : jointCrossingStretches(jointIndex)) {
        double rated[12] = {}, at[12] = {};
        bool onCircle = false;
        for (double s : {stretch.first, stretch.second}) {
            if (s < -1e-6 || s > L + 1e-6 || !jointFieldAt(raw, s, at))
                continue;
            for (int c = 6; c < 12; ++c)
                if (!onCircle || std::fabs(at[c]) > std::fabs(rated[c]))
                    rated[c] = at[c];
            onCircle = true;
        }
        if (!onCircle)
            continue;
        // A node on the circle itself is one of its places: rated with the circle as well.
        for (JointFieldNode &n : field)
            if (n.station > stretch.first - 1e-6 && n.station < stretch.second + 1e-6)
                std::copy(rated + 6, rated + 12, n.forces + 6);
        // Where the circle cuts a segment, the field steps there from the joint's own to the
        // rated forces: two places of the segment's line at the cut (k -1, no node of the net),
        // so that the field is the rated one over the whole stretch inside the circle.
        std::vector<JointFieldNode> cut;
        for (size_t i = 0; i < field.size(); ++i) {
            if (i > 0 && field[i - 1].record == field[i].record) {
                const double sa = field[i - 1].station, sb = field[i].station;
                std::vector<double> edges;
                for (double e : {stretch.first, stretch.second})
                    if (e > std::min(sa, sb) + 1e-9 && e < std::max(sa, sb) - 1e-9)
                        edges.push_back(e);
                if (sb < sa)
                    std::reverse(edges.begin(), edges.end());
                for (double e : edges) {
                    JointFieldNode own{field[i].record, -1, e, {}}, inside{field[i].record, -1, e, {}};
                    jointFieldAt(raw, e, own.forces);
                    std::copy(rated + 6, rated + 12, inside.forces + 6);
                    const bool entering = (e == stretch.first) == (sb > sa);
                    cut.push_back(entering ? own : inside);
                    cut.push_back(entering ? inside : own);
                }
            }
            cut.push_back(field[i]);
        }
        field = cut;
    }
    return field;
}

// The forces 6-11 of load case lc at node pos of a joint's spring line as the joint is rated
// (jointForceField) where a beam crosses the joint; false, the row left, for a spring line of a
// joint that no beam crosses.
bool jointCrossingRatedNode(const FeSpringResult &record, int pos, int lc, double *row)
{
    int jointIndex = record.jointIndex;
    const QVector<KOLP_FUGE *> &joints = meba95_data.joints;
    for (int j = 0; (jointIndex < 0 || jointIndex >= joints.size()) && j < joints.size(); ++j)
        if (joints.at(j) && jointFeLines(joints.at(j)).contains(record.lineNumber - 1))
            jointIndex = j;
    if (lc < 0 || jointIndex < 0 || jointIndex >= joints.size() || jointCrossingStretches(jointIndex).empty())
        return false;
    std::vector<double> factors(size_t(lc) + 1, 0.0);
    factors[size_t(lc)] = 1.0;
    for (const JointFieldNode &n : jointForceField(jointIndex, factors.data(), lc + 1))
        if (n.record == &record && n.k == pos) {
            std::copy(n.forces + 6, n.forces + 12, row + 6);
            return true;
        }
    return false;
}

// The forces 6-11 of the field at the place of a joint result point: linear between the nodes of
// its segment, as the analysis's node values are read.
void jointPlaceForces(const std::vector<JointFieldNode> &field, const JointPointLocation &p, double *row)
{
    const JointFieldNode *a = nullptr, *b = nullptr;
    bool cut = false;
    for (const JointFieldNode &n : field) {
        if (n.record == p.spring && n.k == p.k - 1)
            a = &n;
        if (n.record == p.spring && n.k == p.k)
            b = &n;
        cut = cut || (n.record == p.spring && n.k < 0 && a && !b);
    }
    if (!a || !b) {
        for (int c = 6; c < 12; ++c)
            row[c] = a ? a->forces[c] : 0.0;
        return;
    }
    // A segment the crossing's circle cuts: the field at the place's station.
    const KOLP_FUGE *joint = meba95_data.joints.value(p.joint);
    if (cut && joint) {
        double at[12] = {};
        std::vector<JointFieldNode> segment;
        for (const JointFieldNode *n = a; n <= b; ++n)
            segment.push_back(*n);
        if (jointFieldAt(segment, p.t * joint->length(), at)) {
            std::copy(at + 6, at + 12, row + 6);
            return;
        }
    }
    const double w = p.d2 - p.d1;
    for (int c = 6; c < 12; ++c)
        row[c] = std::fabs(w) < 1e-6 ? a->forces[c] : b->forces[c] * (p.t - p.d1) / w + a->forces[c] * (p.d2 - p.t) / w;
}

// The mean forces of the fastener over its share of the joint (components 12-17 of the row for
// the forces 6-11, per unit length as the row holds them): the joint's field, linear between the
// nodes of its spring lines, integrated over the fastener's share of the joint and divided by
// the spacing e, so that the mean x e is that integral. Without a spacing the share is the place
// itself.
void takeFastenerShareMeans(const std::vector<JointFieldNode> &field, const JointPointLocation &p, double *row)
{
    for (int c = 0; c < 6; ++c)
        row[JOINT_ROW_SHARES + c] = row[6 + c];
    const KOLP_FUGE *joint = meba95_data.joints.value(p.joint);
    if (!joint || !(joint->spacing > 0.0))
        return;
    double from = 0.0, to = 0.0;
    joint->fastenerShare(p.t * joint->length(), &from, &to);
    double F[12] = {};
    for (size_t i = 1; i < field.size(); ++i)
        if (field[i - 1].record == field[i].record)
            addClippedIntegral(field[i - 1].station, field[i - 1].forces, field[i].station, field[i].forces, from,
                               to, F);
    for (int c = 0; c < 6; ++c)
        row[JOINT_ROW_SHARES + c] = F[6 + c] / joint->spacing;
}

}  // namespace

int jointStoredRowComponents()
{
    return JOINT_ROW_FACTORS;
}

int jointRowComponents()
{
    return JOINT_ROW_FACTORS + std::max(0, designRunContext.loadCaseCount);
}

int jointLoadCaseIndex(int number)
{
    for (int i = 0; designRunContext.loadCases && i < designRunContext.loadCaseCount; ++i)
        if (designRunContext.loadCases[i] && designRunContext.loadCases[i]->head.number == number)
            return i;
    return -1;
}

int widenJointRows(const double *factors, Result_Values *rows, JointRowStorage *storage)
{
    // The factors are not stored: a load case's row would hold one 1 among n - 1 zeros, and the
    // buffer would grow with the square of the load cases.
    if (!rows || !rows->values || rows->rows < 0 || !storage || !jointRowsFit() ||
        rows->components != JOINT_ROW_FACTORS)
        return 0;
    const int n = jointRowComponents();
    const int loadCases = n - JOINT_ROW_FACTORS;
    std::vector<double> &wide = storage->values;
    wide.assign(std::max<size_t>(1, size_t(rows->rows) * size_t(n)), 0.0);
    for (int i = 0; i < rows->rows; ++i) {
        double *target = wide.data() + size_t(i) * size_t(n);
        std::copy_n(rows->values + size_t(i) * size_t(rows->stride), JOINT_ROW_FACTORS, target);
        for (int k = 0; k < loadCases; ++k)
            target[JOINT_ROW_FACTORS + k] = factors ? factors[k] : std::nan("");
    }
    *rows = Result_Values{wide.data(), rows->rows, n, n};
    return 1;
}

int widenJointRows(int loadCase, Result_Values *rows, JointRowStorage *storage)
{
    std::vector<double> factors(size_t(std::max(1, jointRowComponents() - JOINT_ROW_FACTORS)), 0.0);
    if (loadCase >= 0 && size_t(loadCase) < factors.size())
        factors[size_t(loadCase)] = 1.0;
    return widenJointRows(factors.data(), rows, storage);
}

namespace {

// The unit rows of the run's load cases as the check library's load-case source: the row of a
// load case holds 1 at its place in the run, so that a collective superposed from them holds its
// factors. A load case the run does not hold gives no row and makes the factors unknown.
struct UnitRows {
    std::vector<double> row;
    bool unknown = false;
};

int unitLoadCaseRow(Lastfall *lc, void *user, Result_Values *out)
{
    UnitRows *u = static_cast<UnitRows *>(user);
    const int index = lc ? jointLoadCaseIndex(lc->head.number) : -1;
    if (index < 0 || size_t(index) >= u->row.size()) {
        u->unknown = true;
        return 0;
    }
    std::fill(u->row.begin(), u->row.end(), 0.0);
    u->row[size_t(index)] = 1.0;
    *out = Result_Values{u->row.data(), 1, int(u->row.size()), int(u->row.size())};
    return 1;
}

}  // namespace

bool jointCollectiveFactors(Lastkollektiv *collective, std::vector<double> *factors)
{
    if (!factors)
        return false;
    factors->clear();
    const int loadCases = jointRowComponents() - JOINT_ROW_FACTORS;
    if (!collective || loadCases <= 0)
        return false;
    UnitRows unit;
    unit.row.assign(size_t(loadCases), 0.0);
    std::vector<double> sum(size_t(loadCases), 0.0);
    Eval_Single_Context S{};
    S.lastfallSource = unitLoadCaseRow;
    S.user = &unit;
    S.result = Result_Values{sum.data(), 1, loadCases, loadCases};
    if (!Eval_Lastkollektiv(collective, &S) || unit.unknown)
        return false;
    *factors = sum;
    return true;
}

Lastkollektiv *jointCheckCollective(const Nachweis *check, int number, int id)
{
    if (!check)
        return nullptr;
    for (int i = 0; i < Count_Nachweis_Lastkollektive(check); ++i) {
        Lastkollektiv *k = Get_Nachweis_Lastkollektiv(check, i);
        if (k && k->head.number == number && k->head.ID == id)
            return k;
    }
    for (int g = 0; g < Count_Nachweis_LastkollektivGruppen(check); ++g) {
        LastkollektivGruppe *group = Get_Nachweis_LastkollektivGruppe(check, g);
        for (int i = 0; i < Count_LastkollektivGruppe_Lastkollektive(group); ++i) {
            Lastkollektiv *k = Get_LastkollektivGruppe_Lastkollektiv(group, i);
            if (k && k->head.number == number && k->head.ID == id)
                return k;
        }
    }
    return nullptr;
}

int widenJointCollectiveRows(Lastkollektiv *collective, Result_Values *rows, JointRowStorage *storage)
{
    std::vector<double> factors;
    const bool known = jointCollectiveFactors(collective, &factors);
    return widenJointRows(known ? factors.data() : nullptr, rows, storage);
}

namespace {
int toldJointRowLength = -1;
bool jointRowsFitRun = true;
}  // namespace

void setJointRowLength(int length)
{
    toldJointRowLength = length;
    jointRowsFitRun = length < 0 || length == JOINT_ROW_FACTORS;
}

int jointRowLength()
{
    return toldJointRowLength;
}

bool jointRowsFit()
{
    return jointRowsFitRun;
}

const double *jointPointValues(int lc, int point)
{
    static std::vector<double> values;
    values.assign(size_t(JOINT_ROW_FACTORS), 0.0);
    double *row = values.data();
    const JointPointLocation p = jointResultPointLocation(point);
    if (!p.found || !p.spring || lc < 0)
        return row;
    double a[12] = {}, b[12] = {};
    motionAcrossJoint(p.nodeA, lc, a);
    motionAcrossJoint(p.nodeB, lc, b);
    const double w = p.d2 - p.d1;
    for (int c = 0; c < 6; ++c)
        row[c] = std::fabs(w) < 1e-6 ? a[c] : b[c] * (p.t - p.d1) / w + a[c] * (p.d2 - p.t) / w;
    keepModeComponents12(row);
    std::vector<double> factors(size_t(lc) + 1, 0.0);
    factors[size_t(lc)] = 1.0;
    const std::vector<JointFieldNode> field = jointForceField(p.joint, factors.data(), lc + 1);
    jointPlaceForces(field, p, row);
    takeFastenerShareMeans(field, p, row);
    return row;
}

void rateJointCrossings(int point, double *row)
{
    if (!row || !jointRowsFit())
        return;
    const JointPointLocation p = jointResultPointLocation(point);
    if (!p.found || !p.spring || jointCrossingStretches(p.joint).empty())
        return;
    const int count = jointRowComponents() - JOINT_ROW_FACTORS;
    const double *factors = row + JOINT_ROW_FACTORS;
    if (!std::all_of(factors, factors + count, [](double f) { return std::isfinite(f); }))
        return;
    const std::vector<JointFieldNode> field = jointForceField(p.joint, factors, count);
    jointPlaceForces(field, p, row);
    takeFastenerShareMeans(field, p, row);
}

std::vector<JointNodeForces> jointShareNodeForces(int point, const double *factors, int count)
{
    std::vector<JointNodeForces> nodes;
    const JointPointLocation p = jointResultPointLocation(point);
    const KOLP_FUGE *joint = p.found ? meba95_data.joints.value(p.joint) : nullptr;
    if (!joint || !factors)
        return nodes;
    const double L = joint->length();
    double from = 0.0, to = L;
    if (joint->spacing > 0.0)
        joint->fastenerShare(p.t * L, &from, &to);
    for (const JointFieldNode &n : jointForceField(p.joint, factors, count)) {
        if (n.k < 0 || n.station < from - 1e-6 || n.station > to + 1e-6)
            continue;
        JointNodeForces out;
        out.station = n.station;
        std::copy(n.forces + 6, n.forces + 12, out.forces);
        nodes.push_back(out);
    }
    return nodes;
}
