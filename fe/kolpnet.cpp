// MEBA95_KOLP: release of the read-back input geometry and of the results, and the result lookups.
#include "fe/kolpnet.h"

#include "fe/femodel.h"

#include <cmath>

double pointSupportTurn(double alpha)
{
    if (!std::isfinite(alpha))
        return 0.0;
    double turn = std::fmod(alpha, 360.0);
    if (turn < 0.0)
        turn += 360.0;
    if (turn < 1e-9 || 360.0 - turn < 1e-9)
        return 0.0;
    return turn;
}

void turnSupportPair(double turn, double *x, double *y)
{
    const double a = turn * M_PI / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    const double along = *x, across = *y;
    *x = c * along - s * across;
    *y = s * along + c * across;
}

MEBA95_KOLP::~MEBA95_KOLP()
{
    clearInputAreas();
    freePlaceholders();
}

void MEBA95_KOLP::clearInputAreas()
{
    for (FeInputArea &area : inputAreas) {
        delete area.outline;
        area.outline = nullptr;
        qDeleteAll(area.holes);
        area.holes.clear();
    }
    for (FeInputLine &line : inputLines) {
        delete line.arc;
        line.arc = nullptr;
    }
    inputAreas.clear();
    inputLines.clear();
    inputPoints.clear();
}

void MEBA95_KOLP::freePlaceholders()
{
    qDeleteAll(linePlaceholders_);
    linePlaceholders_.clear();
    qDeleteAll(springPlaceholders_);
    springPlaceholders_.clear();
}

void MEBA95_KOLP::clearResults()
{
    for (FeNetNode &node : netNodes) {
        node.inPlaneResults.clear();
        node.plateResults.clear();
    }
    lineResultList.clear();
    springResultList.clear();
    beamResultList.clear();
    pointResultList.clear();
    summaries.clear();
    displacementScales.clear();
    freePlaceholders();
}

namespace {

// The first record of the list whose lineNumber is index + 1; null when none.
template <typename Record>
Record *recordOfLine(QList<Record> &records, int index)
{
    for (Record &r : records)
        if (r.lineNumber == index + 1)
            return &r;
    return nullptr;
}

// One load-case entry [0] in each in-plane list of a placeholder.
template <typename Record>
void zeroInPlane(Record *r)
{
    r->inPlane1 = {QVector<double>{0.0}};
    r->inPlane2 = {QVector<double>{0.0}};
    r->inPlane3 = {QVector<double>{0.0}};
}

}  // namespace

QList<FeLineResult *> MEBA95_KOLP::lineSupportResults(const QList<int> &lineIndices)
{
    QList<FeLineResult *> out;
    for (int index : lineIndices) {
        FeLineResult *r = recordOfLine(lineResultList, index);
        if (r == nullptr) {
            r = new FeLineResult;
            r->valid = false;
            r->lineNumber = index;
            r->nodeNumbers = {-1};
            zeroInPlane(r);
            linePlaceholders_.append(r);
        }
        out.append(r);
    }
    return out;
}

QList<FeBeamResult *> MEBA95_KOLP::beamResults(const QList<int> &lineIndices)
{
    QList<FeBeamResult *> out;
    for (int index : lineIndices)
        out.append(recordOfLine(beamResultList, index));
    return out;
}

QList<FeSpringResult *> MEBA95_KOLP::springResults(const QList<int> &lineIndices,
                                                   const FeModel &model)
{
    QList<FeSpringResult *> out;
    for (int index : lineIndices) {
        FeSpringResult *r = recordOfLine(springResultList, index);
        if (r == nullptr) {
            r = new FeSpringResult;
            r->valid = false;
            r->lineNumber = index + 1;
            if (index >= 0 && index < model.lines.size() && model.lines.at(index) != nullptr)
                r->nodeNumbers = {model.lines.at(index)->start + 1, model.lines.at(index)->end + 1};
            else
                r->nodeNumbers = {-1, -1};
            zeroInPlane(r);
            springPlaceholders_.append(r);
        }
        out.append(r);
    }
    return out;
}

int MEBA95_KOLP::springNodeOffset(const FeSpringResult *r) const
{
    int first = 0;
    for (const FeSpringResult &o : springResultList) {
        if (&o == r)
            return first;
        first += o.nodeNumbers.size();
    }
    return -1;
}

int MEBA95_KOLP::nearestNetNode(double x, double y) const
{
    double best = 1e300;
    int answer = -1;
    for (int i = 0; i < netNodes.size(); ++i) {
        const double d = std::hypot(x - netNodes.at(i).x, y - netNodes.at(i).y);
        if (d < best) {
            best = d;
            answer = i;
        }
    }
    return answer;
}

int MEBA95_KOLP::modelPointNetNode(int pointIndex, double x, double y) const
{
    if (pointIndex >= 0)
        for (int i = 0; i < netNodes.size(); ++i)
            if (netNodes.at(i).pointNumber == pointIndex + 1)
                return i;
    return nearestNetNode(x, y);
}

FeNetNode *MEBA95_KOLP::findNetNode(int number)
{
    // A net file lists its nodes numbered 1, 2, 3 ... in order: node k stands at k - 1, which
    // keeps the reading of a net of many nodes linear (each element names three).
    if (number >= 1 && number <= netNodes.size() && netNodes[number - 1].number == number)
        return &netNodes[number - 1];
    for (FeNetNode &node : netNodes)
        if (node.number == number)
            return &node;
    return nullptr;
}

const FeNetNode *MEBA95_KOLP::findNetNode(int number) const
{
    return const_cast<MEBA95_KOLP *>(this)->findNetNode(number);
}

const FeNetNode *MEBA95_KOLP::nodeAt(int index) const
{
    return index >= 0 && index < netNodes.size() ? &netNodes.at(index) : nullptr;
}

double MEBA95_KOLP::resultLength(const QList<int> &nodeNumbers) const
{
    const FeNetNode *a = nodeAt(firstNodeIndex(nodeNumbers));
    const FeNetNode *b = nodeAt(lastNodeIndex(nodeNumbers));
    if (a == nullptr || b == nullptr)
        return 0.0;
    return std::hypot(b->x - a->x, b->y - a->y);
}

int firstNodeIndex(const QList<int> &nodeNumbers)
{
    return nodeNumbers.isEmpty() ? -1 : nodeNumbers.first() - 1;
}

int lastNodeIndex(const QList<int> &nodeNumbers)
{
    return nodeNumbers.isEmpty() ? -1 : nodeNumbers.last() - 1;
}
