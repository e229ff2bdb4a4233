// The load-case result buffers of the views' tests.
#include "views/tests/resultbuffers.h"

#include "fe/kolpnet.h"
#include "model/kolpchecks.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "orvoextr/extrem/appresult.h"

#include <cmath>

namespace {

constexpr int areaComponents = 18;
constexpr int lineComponents = 12;

bool wallPass()
{
    return calc_mode == CALC_SCHEIBE || calc_mode == CALC_FALTWERK;
}

bool platePass()
{
    return calc_mode == CALC_PLATTE || calc_mode == CALC_FALTWERK;
}

double at(const QList<QVector<double>> &perLoadCase, int loadCase, int k)
{
    return perLoadCase.value(loadCase).value(k);
}

// Components 0 to 5 of a node: three displacements and three rotations.
void nodeMotions(const FeNetNode *n, int lc, double *row)
{
    if (!n)
        return;
    if (wallPass()) {
        row[0] = at(n->inPlaneResults, lc, 0);
        row[1] = at(n->inPlaneResults, lc, 1);
        row[5] = at(n->inPlaneResults, lc, 3);
    }
    if (platePass()) {
        row[2] = at(n->plateResults, lc, 0);
        row[3] = at(n->plateResults, lc, 1);
        row[4] = at(n->plateResults, lc, 2);
    }
}

// Components 6 to 11 of node k of a line record: three forces and three moments in kN and m, as
// the check run's sources give them: beams' N and Nmm in kN and kNm, the values per length of
// line supports and joints (N/mm, Nmm/mm) in kN/m and kNm/m.
template <class Record>
void lineForces(const Record &r, int lc, int k, double *row, bool perLength)
{
    const double force = perLength ? 1.0 : 1000.0, moment = perLength ? 1000.0 : 1000000.0;
    if (wallPass()) {
        row[6] = at(r.inPlane1, lc, k) / force;
        row[7] = at(r.inPlane2, lc, k) / force;
        row[11] = at(r.inPlane3, lc, k) / moment;
    }
    if (platePass()) {
        row[8] = at(r.plate1, lc, k) / force;
        row[9] = at(r.plate2, lc, k) / moment;
        row[10] = at(r.plate3, lc, k) / moment;
    }
}

// Position of node k of a record along its line: 0 at the first node, L at the last, L x t
// (the node's line parameter) between.
template <class Record>
double alongLine(const MEBA95_KOLP &kolp, const Record &r, int k)
{
    const double L = kolp.resultLength(r.nodeNumbers);
    if (k == 0)
        return 0.0;
    if (k == r.nodeNumbers.size() - 1)
        return L;
    const FeNetNode *n = kolp.findNetNode(r.nodeNumbers[k]);
    return n ? L * n->lineParameter : 0.0;
}

template <class Record>
int nodeCount(const QList<Record> &records)
{
    int n = 0;
    for (const Record &r : records)
        n += r.nodeNumbers.size();
    return n;
}

// The twin of a node along a joint: the first node whose owner is that node (kind 4).
const FeNetNode *twinOf(const MEBA95_KOLP &kolp, int number)
{
    for (const FeNetNode &n : kolp.netNodes)
        if (n.ownerKind == 4 && n.ownerNumber == number)
            return &n;
    return nullptr;
}

// Components 0 to 5 across the joint at node number: the node's motions less its twin's (a node
// without twin counts as moving alone).
void acrossJoint(const MEBA95_KOLP &kolp, int number, int lc, double *row)
{
    double node[12] = {}, twin[12] = {};
    nodeMotions(kolp.findNetNode(number), lc, node);
    nodeMotions(twinOf(kolp, number), lc, twin);
    for (int c = 0; c < 6; ++c)
        row[c] = node[c] - twin[c];
}

// The row of a joint result point at relative position t of the joint, inside a spring record:
// the segment of the record's nodes that holds t, both ends' rows interpolated linearly.
void jointRow(const MEBA95_KOLP &kolp, const KOLP_FUGE &joint, const FeSpringResult &r, double t,
              int lc, double *row)
{
    const int n = r.nodeNumbers.size();
    if (n < 2)
        return;
    const double L = joint.length();
    auto rel = [&](int k) {
        const FeNetNode *node = kolp.findNetNode(r.nodeNumbers[k]);
        return node && L > 0 ? std::hypot(node->x - joint.x1, node->y - joint.y1) / L : 0.0;
    };
    int k = n - 1;
    for (int j = 1; j < n; ++j) {
        const double d1 = rel(j - 1), d2 = rel(j);
        if ((d1 <= t && t <= d2) || (j == 1 && t < d1 && t < d2)) {
            k = j;
            break;
        }
    }
    const double d1 = rel(k - 1), d2 = rel(k), w = d2 - d1;
    double a[12] = {}, b[12] = {};
    acrossJoint(kolp, r.nodeNumbers[k - 1], lc, a);
    acrossJoint(kolp, r.nodeNumbers[k], lc, b);
    lineForces(r, lc, k - 1, a, true);
    lineForces(r, lc, k, b, true);
    for (int c = 0; c < 12; ++c)
        row[c] = std::fabs(w) < 1e-6 ? a[c] : b[c] * (t - d1) / w + a[c] * (d2 - t) / w;
}

void setOwners(APP_Result_Buffer *b, const std::vector<void *> &owners)
{
    for (int l = 0; b && l < b->rowCount(); ++l)
        b->rows[size_t(l)] = size_t(l) < owners.size() ? owners[size_t(l)] : nullptr;
}

} // namespace

LoadCaseBuffers makeLoadCaseBuffers(const MEBA95_KOLP &kolp, const std::vector<void *> &owners)
{
    const int loadCases = kolp.loadCaseNumbers.size();
    LoadCaseBuffers out;

    const int nodes = kolp.netNodes.size();
    out.area = Create_APP_Result_Buffer(1, 2, nodes, 1, 2, areaComponents, loadCases);
    for (int i = 0; out.area && i < nodes; ++i) {
        const FeNetNode &n = kolp.netNodes[i];
        out.area->positions[2 * i] = n.x * 0.001;
        out.area->positions[2 * i + 1] = n.y * 0.001;
        for (int lc = 0; lc < loadCases; ++lc) {
            double *row = out.area->values.data() + lc * out.area->layerStride + i * areaComponents;
            nodeMotions(&n, lc, row);
            if (wallPass())
                for (int k = 4; k <= 6; ++k)
                    row[2 + k] = at(n.inPlaneResults, lc, k);  // nxx, nyy, nxy
            if (platePass()) {
                for (int k = 3; k <= 5; ++k)
                    row[6 + k] = at(n.plateResults, lc, k) / 1000.0;  // mxx, myy, mxy
                row[12] = at(n.plateResults, lc, 6);
                row[13] = at(n.plateResults, lc, 7);
            }
        }
    }
    setOwners(out.area, owners);

    out.beams = Create_APP_Result_Buffer(2, 2, nodeCount(kolp.beamResultList), 1, 1,
                                         lineComponents, loadCases);
    int p = 0;
    for (const FeBeamResult &r : kolp.beamResultList) {
        for (int k = 0; out.beams && k < r.nodeNumbers.size(); ++k, ++p) {
            out.beams->positions[p] = alongLine(kolp, r, k) * 0.001;
            for (int lc = 0; lc < loadCases; ++lc) {
                double *row = out.beams->values.data() + lc * out.beams->layerStride + p * lineComponents;
                nodeMotions(kolp.findNetNode(r.nodeNumbers[k]), lc, row);
                lineForces(r, lc, k, row, false);
            }
        }
    }
    setOwners(out.beams, owners);

    out.lineSupports = Create_APP_Result_Buffer(3, 2, nodeCount(kolp.lineResultList), 1, 7,
                                                lineComponents, loadCases);
    p = 0;
    for (const FeLineResult &r : kolp.lineResultList) {
        for (int k = 0; out.lineSupports && k < r.nodeNumbers.size(); ++k, ++p) {
            double *pos = out.lineSupports->positions.data() + 7 * p;
            pos[0] = alongLine(kolp, r, k);
            for (int j = 1; j < 7; ++j)
                pos[j] = j;
            for (int lc = 0; lc < loadCases; ++lc) {
                double *row = out.lineSupports->values.data() + lc * out.lineSupports->layerStride
                              + p * lineComponents;
                nodeMotions(kolp.findNetNode(r.nodeNumbers[k]), lc, row);
                lineForces(r, lc, k, row, true);
            }
        }
    }
    setOwners(out.lineSupports, owners);

    int points = 0;
    for (const KOLP_FUGE *joint : meba95_data.joints)
        points += jointResultPointCount(joint);
    out.joints = Create_APP_Result_Buffer(7, 2, points, 1, 7, lineComponents, loadCases);
    p = 0;
    for (const KOLP_FUGE *joint : meba95_data.joints) {
        for (int line : jointFeLines(joint)) {
            for (const FeSpringResult &r : kolp.springResultList) {
                if (r.lineNumber != line + 1)
                    continue;
                for (int k = 0; r.valid && out.joints && k < r.positions.size() && p < points;
                     ++k, ++p) {
                    double *pos = out.joints->positions.data() + 7 * p;
                    pos[0] = joint->length() * r.positions[k];
                    for (int j = 1; j < 7; ++j)
                        pos[j] = j;
                    for (int lc = 0; lc < loadCases; ++lc)
                        jointRow(kolp, *joint, r, r.positions[k], lc,
                                 out.joints->values.data() + lc * out.joints->layerStride
                                     + p * lineComponents);
                }
                break;
            }
        }
    }
    setOwners(out.joints, owners);
    return out;
}
