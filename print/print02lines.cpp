// The line diagrams of the result print list: the internal forces, deformations and design
// results along every beam and the support forces along every line support, for every load case
// and for every design check, drawn as groups of XY diagrams.
// Before the Qt headers: the check engine has members named like a Qt keyword macro.
#include "tqvsbnw/calc/jointcheck.h"

#include "print/print02.h"
#include "print/print01private.h"
#include "print/print02private.h"

#include "Meba76qt/HolzGueten/holzguete.h"
#include "fe/femodel.h"
#include "fe/idgroup.h"
#include "fe/kolpnet.h"
#include "kvtlib/kvtpvl.h"
#include "model/kolpchecks.h"
#include "model/kolpfugekmod.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/kolprecords.h"
#include "mutools/mupvlwrt.h"
#include "orvoextr/extrem/appresult.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "platform/orvogrft/pvllayout.h"
#include "platform/orvogrft/xyplot.h"
#include "tqvsbnw/calc/membercheck.h"
#include "tqvsbnw/calc/singularregions.h"
#include "tqvsbnw/resultindex.h"
#include "views/charthelpers.h"
#include "views/resultlabels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const FeNetNode *node(int number)
{
    return meba95_data.kolp.findNetNode(number);
}

double nodeDistance(int from, int to)
{
    const FeNetNode *a = node(from);
    const FeNetNode *b = node(to);
    return a && b ? std::hypot(b->x - a->x, b->y - a->y) : 0.0;
}

// Component c of the value vector at (row, column) of the series' buffer; false when the buffer
// does not hold it.
bool componentValue(const ObjectResultSeries &s, int column, int c, double *value)
{
    int components = 0;
    const double *v = print02::resultVector(s.buffer, s.row, column, &components);
    if (!v || c < 0 || c >= components)
        return false;
    *value = v[c];
    return true;
}

// Makes the arrays for points when asked, or when array b is wanted but missing.
void prepareArrays(ObjectResultSeries &s, int points, bool fresh)
{
    if (fresh || !s.x || !s.a || (s.componentB >= 0 && !s.b))
        s.newArrays(points);
    s.segmentCount = std::max(points - 1, 0);
}

// Whether entry j of the records is walked backwards: its last node differs from the first node
// of the next entry that has nodes; with no such entry it is walked forwards.
template <typename Record, typename HasNodes>
bool walkedBackwards(const std::vector<Record *> &records, size_t j, HasNodes hasNodes)
{
    for (size_t n = j + 1; n < records.size(); ++n)
        if (records[n] && hasNodes(records[n]))
            return records[j]->nodeNumbers.last() != records[n]->nodeNumbers.first();
    return false;
}

// The place of a point along the object's entered line: its projection on the line from the
// entered start [mm], so that a gap between two pieces of the object (an opening it crosses) or a
// first piece the wall's outline cuts off keeps every other point at its own place; false
// without an entered line.
bool projectedStation(const ObjectResultSeries &line, double x, double y, double *at)
{
    const double dx = line.endX - line.startX, dy = line.endY - line.startY;
    const double length = std::hypot(dx, dy);
    if (!(length > 0.0))
        return false;
    *at = ((x - line.startX) * dx + (y - line.startY) * dy) / length;
    return true;
}

// Walks record j: for each point in plotted order (slot k, place s) it calls point(k, s,
// column). The place is the node's projection on the entered line; without one the running
// length along the records, to which no length is added between records.
template <typename Record, typename Point>
void walkPoints(const ObjectResultSeries &line, const Record *r, bool backwards, Point point, int &k, double &s)
{
    const int n = r->nodeNumbers.size();
    for (int i = 0; i < n; ++i) {
        const int e = backwards ? n - 1 - i : i;
        if (const FeNetNode *at = node(r->nodeNumbers[e]))
            projectedStation(line, at->x, at->y, &s);
        point(k, s, r->firstResultIndex + e);
        if (backwards && e > 0)
            s += nodeDistance(r->nodeNumbers[e], r->nodeNumbers[e - 1]);
        else if (!backwards && e < n - 1)
            s += nodeDistance(r->nodeNumbers[e], r->nodeNumbers[e + 1]);
        ++k;
    }
}

// One record of the walk along an object: its index in the record list and whether it is walked
// from its last node.
struct RecordWalk {
    size_t index;
    bool backwards;
};

// The present records of an object in plotted order. With the object's start and end given, the
// records follow the entered line from its start, ordered by where their middles lie along it,
// and each runs from its end nearer the start: so the diagram reads from the start to the end
// whichever way the analysis's lines run (a record without known ends keeps its place after the
// record before it). Without them the list order stands, each record chained to the next one
// with nodes (walkedBackwards). ends(record, &a, &b) gives a record's first and last point.
template <typename Record, typename HasNodes, typename Ends>
std::vector<RecordWalk> walkOrder(const ObjectResultSeries &s, const std::vector<Record *> &records,
                                  HasNodes hasNodes, Ends ends)
{
    const double dx = s.endX - s.startX, dy = s.endY - s.startY;
    const bool entered = dx != 0.0 || dy != 0.0;
    std::vector<RecordWalk> walk;
    std::vector<double> along;
    double last = -1e300;
    for (size_t j = 0; j < records.size(); ++j) {
        if (!records[j])
            continue;
        bool backwards = hasNodes(records[j]) && walkedBackwards(records, j, hasNodes);
        double ax = 0, ay = 0, bx = 0, by = 0;
        if (entered && ends(records[j], &ax, &ay, &bx, &by)) {
            backwards = (bx - ax) * dx + (by - ay) * dy < 0.0;
            last = ((ax + bx) / 2.0 - s.startX) * dx + ((ay + by) / 2.0 - s.startY) * dy;
        }
        walk.push_back({j, backwards});
        along.push_back(last);
    }
    if (entered) {
        std::vector<size_t> order(walk.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&along](size_t a, size_t b) { return along[a] < along[b]; });
        std::vector<RecordWalk> sorted;
        for (size_t i : order)
            sorted.push_back(walk[i]);
        walk.swap(sorted);
    }
    return walk;
}

// The first and last net node of a record with nodes.
template <typename Record>
bool nodeEnds(const Record *r, double *ax, double *ay, double *bx, double *by)
{
    if (r->nodeNumbers.isEmpty())
        return false;
    const FeNetNode *a = node(r->nodeNumbers.first());
    const FeNetNode *b = node(r->nodeNumbers.last());
    if (!a || !b)
        return false;
    *ax = a->x;
    *ay = a->y;
    *bx = b->x;
    *by = b->y;
    return true;
}

bool beamHasNodes(const FeBeamResult *r)
{
    return !r->nodeNumbers.isEmpty();
}

bool lineHasNodes(const FeLineResult *r)
{
    return r->valid && !r->nodeNumbers.isEmpty();
}

// The FE line index of a line-support record: a placeholder carries the index itself as its line
// number.
int lineIndexOf(const FeLineResult *r)
{
    return r->valid ? r->lineNumber - 1 : r->lineNumber;
}

// The ends of a line-support record: its first and last node, or for a record without results
// its FE line's end points.
bool lineEnds(const FeLineResult *r, double *ax, double *ay, double *bx, double *by)
{
    if (lineHasNodes(r))
        return nodeEnds(r, ax, ay, bx, by);
    const FeModel &model = meba95_data.feModel;
    const int i = lineIndexOf(r);
    if (i < 0 || i >= model.lines.size())
        return false;
    const IdGroup *line = model.lines[i];
    if (line->start < 0 || line->start >= model.points.size() || line->end < 0 || line->end >= model.points.size())
        return false;
    *ax = model.points[line->start].x();
    *ay = model.points[line->start].y();
    *bx = model.points[line->end].x();
    *by = model.points[line->end].y();
    return true;
}

// The points of node-wise records (a record without nodes two, a null record none) and the
// extremes of components a and b over their values, value(record, node position, component, &v)
// telling a value from a missing one: [1e21, -1e21] without values.
template <typename Record, typename HasNodes, typename Value>
int nodeWiseExtremes(const std::vector<Record *> &records, HasNodes hasNodes, Value value, const int components[2],
                     float &yMin, float &yMax)
{
    yMin = 1e21f;
    yMax = -1e21f;
    int count = 0;
    for (const Record *r : records) {
        if (!r)
            continue;
        if (!hasNodes(r)) {
            count += 2;
            continue;
        }
        count += r->nodeNumbers.size();
        for (int j = 0; j < r->nodeNumbers.size(); ++j)
            for (int k = 0; k < 2; ++k) {
                double v = 0.0;
                if (value(r, j, components[k], &v)) {
                    yMin = std::min(yMin, static_cast<float>(v));
                    yMax = std::max(yMax, static_cast<float>(v));
                }
            }
    }
    return count;
}

} // namespace

void collectBeamSeries(ObjectResultSeries &s, float &yMin, float &yMax, float &smallest, float &largest,
                       bool newArrays)
{
    yMin = 1e21f;
    yMax = -1e21f;
    int count = 0;
    const int components[2] = {s.componentA, s.componentB};
    for (const FeBeamResult *r : s.beamResults) {
        if (!r || !beamHasNodes(r))
            continue;
        count += r->nodeNumbers.size();
        for (int j = 0; j < r->nodeNumbers.size(); ++j)
            for (int c : components) {
                double v = 0.0;
                if (c >= 0 && componentValue(s, r->firstResultIndex + j, c, &v)) {
                    yMin = std::min(yMin, static_cast<float>(v));
                    yMax = std::max(yMax, static_cast<float>(v));
                }
            }
    }
    smallest = yMin;
    largest = yMax;
    includeZeroInRange(&yMin, &yMax);
    prepareArrays(s, count, newArrays);
    int k = 0;
    double length = 0.0;
    for (const RecordWalk &w : walkOrder(s, s.beamResults, beamHasNodes, nodeEnds<FeBeamResult>)) {
        if (!beamHasNodes(s.beamResults[w.index]))
            continue;
        walkPoints(s, s.beamResults[w.index], w.backwards, [&s](int slot, double at, int column) {
            s.x[slot] = at;
            double v = 0.0;
            if (s.componentA >= 0)
                s.a[slot] = componentValue(s, column, s.componentA, &v) ? v : 0.0;
            if (s.componentB >= 0 && s.b)
                s.b[slot] = componentValue(s, column, s.componentB, &v) ? v : 0.0;
        }, k, length);
    }
}

void collectLineSupportSeries(ObjectResultSeries &s, float &yMin, float &yMax, float *integral,
                              bool newArrays, int direction)
{
    auto printed = [&s, direction](int column, int c, double *v) {
        if (c < 0 || !componentValue(s, column, c, v))
            return false;
        // The check run stores support forces in kN/m and moments in kNm/m in either unit
        // system of the analysis: printed as stored, only the direction applied.
        *v *= isDirectionDependentComponent(static_cast<unsigned>(c)) ? direction : 1;
        return true;
    };
    const int components[2] = {s.componentA, s.componentB};
    const int count = nodeWiseExtremes(
        s.lineResults, lineHasNodes,
        [&](const FeLineResult *r, int j, int c, double *v) { return printed(r->firstResultIndex + j, c, v); },
        components, yMin, yMax);
    prepareArrays(s, count, newArrays);
    int k = 0;
    double length = 0.0;
    // The steps that lie within one record: a step from one record to the next spans no support
    // where the records leave a gap, and adds nothing to the integral.
    std::vector<bool> within(static_cast<size_t>(std::max(count, 0)), false);
    for (const RecordWalk &w : walkOrder(s, s.lineResults, lineHasNodes, lineEnds)) {
        const FeLineResult *r = s.lineResults[w.index];
        const int first = k;
        if (!lineHasNodes(r)) {
            // A line without results: a flat zero piece at its place along the entered line.
            double from = length, to = length + meba95_data.feModel.lineLength(lineIndexOf(r));
            double ax = 0, ay = 0, bx = 0, by = 0;
            if (lineEnds(r, &ax, &ay, &bx, &by) && projectedStation(s, ax, ay, &from) &&
                projectedStation(s, bx, by, &to) && to < from)
                std::swap(from, to);
            for (int i = 0; i < 2; ++i) {
                s.x[k] = i == 0 ? from : to;
                if (s.componentA >= 0)
                    s.a[k] = 0.0;
                if (s.componentB >= 0 && s.b)
                    s.b[k] = 0.0;
                ++k;
            }
            length = to;
            within[size_t(first + 1)] = true;
            continue;
        }
        walkPoints(s, r, w.backwards, [&](int slot, double at, int column) {
            s.x[slot] = at;
            double v = 0.0;
            if (s.componentA >= 0)
                s.a[slot] = printed(column, s.componentA, &v) ? v : 0.0;
            if (s.componentB >= 0 && s.b)
                s.b[slot] = printed(column, s.componentB, &v) ? v : 0.0;
        }, k, length);
        for (int p = first + 1; p < k; ++p)
            within[size_t(p)] = true;
    }
    if (integral) {
        // The area under the plotted curve within each record: records walked backwards and the
        // flat zero pieces of lines without results in their plotted place; steps of length 0
        // and the steps across a gap between records add nothing.
        double sum = 0.0;
        if (s.componentA >= 0)
            for (int p = 1; p < count; ++p)
                if (within[size_t(p)])
                    sum += 0.5 * (s.a[p - 1] + s.a[p]) * (s.x[p] - s.x[p - 1]);
        *integral = static_cast<float>(sum);
    }
}

namespace {

// A joint's spring-line record that carries result points (placeholders carry none).
bool springHasPoints(const FeSpringResult *r)
{
    return r && r->valid && !r->positions.isEmpty();
}

// Length of the spring line of a record without result points: its first two net nodes; a
// placeholder names the model line (lineNumber = FE line index + 1) instead of net nodes.
// (The node-wise series draws such a line as a flat zero piece.)
double springLineLength(const FeSpringResult *r)
{
    if (!r->valid)
        return meba95_data.feModel.lineLength(r->lineNumber - 1);
    return r->nodeNumbers.size() >= 2 ? nodeDistance(r->nodeNumbers[0], r->nodeNumbers[1]) : 0.0;
}

} // namespace

void collectJointSeries(const KOLP_FUGE *joint, ObjectResultSeries &s, float &yMin, float &yMax,
                        float &smallest, float &largest, bool newArrays)
{
    yMin = 1e21f;
    yMax = -1e21f;
    const int components[2] = {s.componentA, s.componentB};
    // The fastener places with results (x from the joint's start, buffer column), along the joint.
    std::vector<std::pair<double, int>> places;
    const double L = joint ? joint->length() : 0.0;
    for (const FeSpringResult *r : s.springResults) {
        if (!springHasPoints(r))
            continue;
        for (int j = 0; j < r->positions.size(); ++j) {
            places.emplace_back(L * r->positions[j], r->firstResultPoint + j);
            for (int c : components) {
                double v = 0.0;
                if (c >= 0 && componentValue(s, r->firstResultPoint + j, c, &v)) {
                    yMin = std::min(yMin, static_cast<float>(v));
                    yMax = std::max(yMax, static_cast<float>(v));
                }
            }
        }
    }
    std::stable_sort(places.begin(), places.end(),
                     [](const std::pair<double, int> &a, const std::pair<double, int> &b) { return a.first < b.first; });
    smallest = yMin;
    largest = yMax;
    includeZeroInRange(&yMin, &yMax);
    // The check's results hold over each fastener's share of the joint (jointPlaceShare), as the
    // check takes them: a step over each place's share. The forces of older results are joined
    // from place to place.
    const bool steps = s.componentA >= 24;
    const int m = static_cast<int>(places.size());
    const int t = steps ? 2 * m : m;
    prepareArrays(s, t, newArrays);
    if (!joint || !s.buffer || s.row < 0 || s.row >= s.buffer->rowCount() || t == 0)
        return;
    auto put = [&s](int at, double x, int column) {
        double v = 0.0;
        s.x[at] = x;
        if (s.componentA >= 0)
            s.a[at] = componentValue(s, column, s.componentA, &v) ? v : 0.0;
        if (s.componentB >= 0 && s.b)
            s.b[at] = componentValue(s, column, s.componentB, &v) ? v : 0.0;
    };
    std::vector<double> xs;
    for (const std::pair<double, int> &place : places)
        xs.push_back(place.first);
    for (int i = 0; i < m; ++i) {
        const double x = places[size_t(i)].first;
        const int column = places[size_t(i)].second;
        if (!steps) {
            put(i, x, column);
            continue;
        }
        double from = 0.0, to = 0.0;
        jointPlaceShare(xs, size_t(i), L, &from, &to);
        put(2 * i, from, column);
        put(2 * i + 1, to, column);
    }
}

namespace {

// The column of node e of a spring-line record in the node-wise buffers of the joints' spring
// lines (kind 6); -1 for a placeholder.
int springNodeColumn(const FeSpringResult *r, int e)
{
    const int first = meba95_data.kolp.springNodeOffset(r);
    return first < 0 ? -1 : first + e;
}

bool springHasNodes(const FeSpringResult *r)
{
    return r && r->valid && !r->nodeNumbers.isEmpty();
}

} // namespace

void collectJointNodeSeries(const KOLP_FUGE *joint, ObjectResultSeries &s, float &yMin, float &yMax,
                            float &smallest, float &largest, bool newArrays)
{
    const int components[2] = {s.componentA, s.componentB};
    const int count = nodeWiseExtremes(
        s.springResults, springHasNodes,
        [&s](const FeSpringResult *r, int e, int c, double *v) {
            return c >= 0 && componentValue(s, springNodeColumn(r, e), c, v);
        },
        components, yMin, yMax);
    smallest = yMin;
    largest = yMax;
    includeZeroInRange(&yMin, &yMax);
    prepareArrays(s, count, newArrays);
    if (!joint || !s.buffer || s.row < 0 || s.row >= s.buffer->rowCount() || count == 0)
        return;
    auto stationOf = [joint](int number) {
        const FeNetNode *n = node(number);
        return n ? std::hypot(n->x - joint->x1, n->y - joint->y1) : 0.0;
    };
    auto put = [&s](int at, int column) {
        double v = 0.0;
        if (s.componentA >= 0)
            s.a[at] = column >= 0 && componentValue(s, column, s.componentA, &v) ? v : 0.0;
        if (s.componentB >= 0 && s.b)
            s.b[at] = column >= 0 && componentValue(s, column, s.componentB, &v) ? v : 0.0;
    };
    double at = 0.0;  // the end of the last piece
    int k = 0;
    for (const FeSpringResult *r : s.springResults) {
        if (!r)
            continue;
        if (!springHasNodes(r)) {
            s.x[k] = at;
            s.x[k + 1] = at + springLineLength(r);
            put(k, -1);
            put(k + 1, -1);
            at = s.x[k + 1];
            k += 2;
            continue;
        }
        // Each record from its node nearer the joint's start.
        const int n = r->nodeNumbers.size();
        const bool backwards = stationOf(r->nodeNumbers.last()) < stationOf(r->nodeNumbers.first());
        for (int i = 0; i < n; ++i) {
            const int e = backwards ? n - 1 - i : i;
            s.x[k] = stationOf(r->nodeNumbers[e]);
            put(k, springNodeColumn(r, e));
            at = s.x[k];
            ++k;
        }
    }
}

namespace {

constexpr float kLoadCaseFactor = 0.5f;
constexpr float kCheckFactor = 0.6f;

// One diagram of a block: its components, label and value axis. twoValues: the label takes
// smallest and largest (else largest alone). Every line diagram (beams, supports, joints) puts
// its larger values upwards, as its utilisations do, so that the diagrams of one page read in one
// direction.
struct Diagram {
    int a;
    int b;
    const char *label;
    int axis = XYPLOT_AXIS_UPRIGHT;
    bool twoValues = true;
};

std::vector<FeBeamResult *> beamRecords(const KOLP_BEAM *beam)
{
    const QList<FeBeamResult *> list = meba95_data.kolp.beamResults(beam->feLines());
    return std::vector<FeBeamResult *>(list.begin(), list.end());
}

double objectLength(double x1, double y1, double x2, double y2)
{
    return std::hypot(x2 - x1, y2 - y1);
}

// The diagram's value range: the series' own minimum and maximum, which the frame writes at the
// ends of its value axis (it takes in 0 and leaves its own margin); the range the collectors
// widen by a tenth for the screen's chart would label the axis with values no point has. A
// series without values keeps the collector's range.
void plotExtremes(XYPlotDescriptor &d, float smallest, float largest)
{
    if (smallest <= largest && largest < 1e20f) {
        d.minValue = smallest;
        d.maxValue = largest;
    }
}

// The lines under a beam block's title that say how the analysis joins the beam across each
// joint it crosses. The analysis splits the beam where it crosses a joint: the part before ends
// on the net node of its side of the split line, the part after begins on that node's copy
// across it, and no beam element spans the joint. The two parts are joined only through the
// joint's springs between the node and its copy (lumped there when rigid): a joint rigid in the
// translations of the calculation's plane holds both parts together, so that the beam runs on
// across it ("durchlaufend"); softer springs let the parts move against each other by the
// joint's motion ("nachgiebig"). Each part's rotation is held by the panel on its own side, so
// the joint's rotation spring makes no hinge of it.
std::vector<std::string> beamJointLines(const KOLP_BEAM *beam)
{
    std::vector<std::string> lines;
    const double bx = beam->x2 - beam->x1, by = beam->y2 - beam->y1;
    for (const KOLP_FUGE *joint : meba95_data.joints) {
        if (!joint)
            continue;
        const double jx = joint->x2 - joint->x1, jy = joint->y2 - joint->y1;
        const double det = bx * jy - by * jx;
        if (std::fabs(det) < 1e-9 * std::hypot(bx, by) * std::hypot(jx, jy) || det == 0.0)
            continue;  // parallel: no crossing
        const double dx = joint->x1 - beam->x1, dy = joint->y1 - beam->y1;
        const double t = (dx * jy - dy * jx) / det;  // along the beam
        const double u = (dx * by - dy * bx) / det;  // along the joint
        const double eps = 1e-6;
        if (t <= eps || t >= 1.0 - eps || u <= eps || u >= 1.0 - eps)
            continue;
        bool rigid = true;
        if (print01::inPlaneMode())
            rigid = rigid && joint->spring(FUGE_AXIS_PL) >= FUGE_RIGID_TRANSLATION
                    && joint->spring(FUGE_AXIS_PM) >= FUGE_RIGID_TRANSLATION;
        if (print01::plateMode())
            rigid = rigid && joint->spring(FUGE_AXIS_PN) >= FUGE_RIGID_TRANSLATION;
        char line[300];
        std::snprintf(line, sizeof line,
                      " %s bei s = %.0f mm: Stab \201ber die Fugenfedern verbunden (%s)", joint->name,
                      t * std::hypot(bx, by), rigid ? "starr: durchlaufend" : "nachgiebig");
        lines.push_back(line);
    }
    return lines;
}

// The title of a beam block: the title format with the beam's name, then the lines of the joints
// it crosses (the count of text lines in the title's first line grows by theirs).
std::string beamTitle(const char *titleFormat, const KOLP_BEAM *beam)
{
    char title[400];
    std::snprintf(title, sizeof title, titleFormat, beam->name);
    std::string text = title;
    const std::vector<std::string> joints = beamJointLines(beam);
    int extra = 0;
    if (joints.empty() || std::sscanf(title, "0 1 %d", &extra) != 1)
        return text;
    const size_t head = text.find('\n');
    if (head == std::string::npos)
        return text;
    text = "0 1 " + std::to_string(extra + int(joints.size())) + text.substr(head);
    for (const std::string &line : joints)
        text += line + "\n";
    return text;
}

// Writes one block of beam diagrams: the header after the first collection, then every diagram.
// A beam whose series has no point writes nothing.
void writeBeamBlock(FILE *fp, int index, APP_Result_Buffer *buffer, int row, const char *titleFormat,
                    const std::vector<Diagram> &diagrams, float factor, float width, float height)
{
    const KOLP_BEAM *beam = meba95_data.beams[index];
    if (diagrams.empty() || !beam)
        return;
    ObjectResultSeries s;
    s.objectIndex = index;
    s.beamResults = beamRecords(beam);
    s.startX = beam->x1;
    s.startY = beam->y1;
    s.endX = beam->x2;
    s.endY = beam->y2;
    s.row = row;
    s.buffer = buffer;
    XYPlotDescriptor d;
    d.values = plotSegmentValues;
    d.context = &s;
    d.length = static_cast<float>(objectLength(beam->x1, beam->y1, beam->x2, beam->y2));
    const std::string title = beamTitle(titleFormat, beam);
    bool first = true;
    for (const Diagram &g : diagrams) {
        s.componentA = g.a;
        s.componentB = g.b;
        float smallest = 0, largest = 0;
        collectBeamSeries(s, d.minValue, d.maxValue, smallest, largest, first);
        plotExtremes(d, smallest, largest);
        if (first) {
            if (!std::any_of(s.beamResults.begin(), s.beamResults.end(),
                             [](const FeBeamResult *r) { return r && beamHasNodes(r); }))
                return;  // no result point: no block (never labels of 1e21)
            d.segmentCount = s.segmentCount;
            printXYPlotSimpleHeader(fp, &d, 0, factor, width, height, title.c_str(),
                                    static_cast<int>(diagrams.size()));
            first = false;
        }
        d.curveCount = g.b >= 0 ? 2 : 1;
        d.axisCode = g.axis;
        char label[300];
        if (g.twoValues)
            std::snprintf(label, sizeof label, g.label, double(smallest), double(largest));
        else
            std::snprintf(label, sizeof label, g.label, double(largest));
        printXYPlotSimpleFrame(fp, &d, label);
    }
}

bool metalBeam(const KOLP_BEAM *beam)
{
    return beam && isMetalPlate(beam->materialType);
}

// The line support's sign of the direction-dependent quantities, from the first node of its
// first record (as the result view takes it); +1 without one.
int supportDirection(const KOLP_LINESUPPORT *support, const std::vector<FeLineResult *> &records)
{
    if (!records.empty() && records.front() && !records.front()->nodeNumbers.isEmpty())
        if (const FeNetNode *n = node(records.front()->nodeNumbers.first()))
            return support->orientationAt(n->x, n->y);
    return 1;
}

}  // namespace

namespace print02 {

namespace {
bool supportConventionStated = false;
bool jointConventionStated = false;

// True on the first call after the chapter began (and marks the note stated).
bool firstInChapter(bool &stated)
{
    const bool first = !stated;
    stated = true;
    return first;
}
}  // namespace

void beginSignChapter()
{
    supportConventionStated = jointConventionStated = false;
}

void supportSignConvention(FILE *fp)
{
    if (!firstInChapter(supportConventionStated))
        return;
    // Two lines, each within the page's width.
    Print_Pvl_Text(fp, "Vorzeichen der Lagerdiagramme: Kr\204fte des Bauteils auf das Lager in Richtung der "
                       "Lagerachsen;");
    Print_Pvl_Text(fp, "Integral der Linie: Integral der gezeichneten Werte \201ber die Lagerl\204nge, keine "
                       "Auflagerkraft;");
    Print_Pvl_Text(fp, "die Auflagerkr\204fte aller Lager (mit umgekehrtem Vorzeichen) stehen in \"Lastsummen\".");
}

void jointSignConvention(FILE *fp)
{
    if (!firstInChapter(jointConventionStated))
        return;
    // The spring forces keep the analysis's sign, which the joint check reads: across the joint
    // a negative force pulls the panels apart; a negative moment about the joint line opens the
    // upper face (the side of a splice board "oben"). Lines within the page's width.
    Print_Pvl_Text(fp, "Vorzeichen der Fugendiagramme: je m Fuge in den Fugenachsen (l l\204ngs, m quer, "
                       "n senkrecht);");
    if (print01::inPlaneMode())
        Print_Pvl_Text(fp, "pm (Vy) quer zur Fuge: pm < 0 Zug (die Fuge wird auseinandergezogen), pm > 0 Druck; "
                           "pl (N) l\204ngs:");
    if (print01::inPlaneMode())
        Print_Pvl_Text(fp, "pl: Kraft auf das Bauteil links der Fuge (Blick von Anfang nach Ende), pl > 0 zum "
                           "Endpunkt hin;");
    // m_n as the analysis gives it, seen on the part pl acts on (a wall hanging on a vertical
    // joint: the couple of p_m and the m_n of the springs sum up to the load's moment).
    // The block's text may stand indented under a third-level heading: the view goes on a line of
    // its own, so that no line runs past the text width there.
    if (print01::inPlaneMode()) {
        Print_Pvl_Text(fp, "mn (Mz): Moment um n auf dasselbe Bauteil, mn > 0 gegen den Uhrzeigersinn");
        Print_Pvl_Text(fp, "(Ansicht wie am Bildschirm)%s", print01::plateMode() ? ";" : ".");
    }
    if (print01::plateMode())
        Print_Pvl_Text(fp, "ml: Moment um die Fugenachse, ml < 0 \224ffnet die Fuge an der Oberseite, ml > 0 an "
                           "der Unterseite.");
}

}  // namespace print02

namespace {

// One diagram of a line support with the bearing that shows it and whether its label has "Int".
struct SupportDiagram {
    int a;
    int b;
    int bearing;
    const char *label;
    bool integral;
};

// Writes the block of one line support: the title and header (also with no diagram), then the
// diagrams of its directions that are not free. A support whose series has no point writes
// nothing.
void writeSupportBlock(FILE *fp, int index, APP_Result_Buffer *buffer, int row, bool check)
{
    const KOLP_LINESUPPORT *support = meba95_data.lineSupports[index];
    if (!support)
        return;
    const DRUCKEIN_DATA &o = meba95_data.druckEinData;
    const int mx = support->modeAlong, my = support->modeAcross, mz = support->modeZ;
    const int rx = support->modeRotAlong, ry = support->modeRotAcross, rz = support->modeRotZ;
    std::vector<SupportDiagram> diagrams;
    if (check) {
        if (print01::inPlaneMode())
            diagrams.insert(diagrams.end(),
                            {{6, 18, mx, "0 1 2\n pl [kN/m]\n min/max\n%.3lf / %.3lf\n", false},
                             {7, 19, my, "0 1 2\n pm [kN/m]\n min/max\n%.3lf / %.3lf", false},
                             {11, 23, rz, "0 1 2\n mz [kNm/m]\n min/max\n%.3lf / %.3lf", false}});
        if (print01::plateMode())
            diagrams.insert(diagrams.end(),
                            {{8, 20, mz, "0 1 2\n pn [kN/m]\n min/max\n%.3lf / %.3lf\n", false},
                             {9, 21, rx, "0 1 2\n mt [kNm/m]\n min/max\n%.3lf / %.3lf", false},
                             {10, 22, ry, "0 1 2\n my [kNm/m]\n min/max\n%.3lf / %.3lf", false}});
    } else {
        if (print01::inPlaneMode())
            diagrams.insert(diagrams.end(),
                            {{6, -1, mx, "0 1 4\n pl [kN/m]\n min/max\n%.3lf / %.3lf\n Integral der Linie\n%.3lf kN", true},
                             {7, -1, my, "0 1 4\n pm [kN/m]\n min/max\n%.3lf / %.3lf\n Integral der Linie\n%.3lf kN", true},
                             {11, -1, rz, "0 1 2\n mz [kNm/m]\n min/max\n%.3lf / %.3lf", false}});
        if (print01::plateMode())
            diagrams.insert(diagrams.end(),
                            {{8, -1, mz, "0 1 4\n pn [kN/m]\n min/max\n%.3lf / %.3lf\n Integral der Linie\n%.3lf kN", true},
                             {9, -1, rx, "0 1 2\n mt [kNm/m]\n min/max\n%.3lf / %.3lf", false},
                             {10, -1, ry, "0 1 4\n my [kNm/m]\n min/max\n%.3lf / %.3lf\n Integral der Linie\n%.3lf kNm", true}});
    }
    int groupSize = 0;
    for (const SupportDiagram &g : diagrams)
        groupSize += g.bearing != 0;

    ObjectResultSeries s;
    s.objectIndex = index;
    const QList<FeLineResult *> list = meba95_data.kolp.lineSupportResults(support->feLines());
    s.lineResults.assign(list.begin(), list.end());
    s.startX = support->x1;
    s.startY = support->y1;
    s.endX = support->x2;
    s.endY = support->y2;
    s.row = row;
    s.buffer = buffer;
    const int direction = supportDirection(support, s.lineResults);
    XYPlotDescriptor d;
    d.values = plotSegmentValues;
    d.context = &s;
    d.curveCount = check ? 2 : 1;
    d.axisCode = XYPLOT_AXIS_UPRIGHT;  // larger values up, as in every line diagram
    d.length = static_cast<float>(objectLength(support->x1, support->y1, support->x2, support->y2));
    char title[400];
    std::snprintf(title, sizeof title,
                  check ? "0 1 0\n Bemessungslagergr\224\341en min/max %s\n" : "0 1 0\n Auflagergr\224\341en %s\n",
                  support->name);
    bool first = true;
    for (const SupportDiagram &g : diagrams) {
        s.componentA = g.a;
        s.componentB = g.b;
        float integral = 0.0f;
        collectLineSupportSeries(s, d.minValue, d.maxValue, g.integral ? &integral : nullptr, first, direction);
        if (first) {
            if (std::none_of(s.lineResults.begin(), s.lineResults.end(), [](const FeLineResult *r) { return r; }))
                return;  // no result point: no block (never labels of 1e21)
            d.segmentCount = s.segmentCount;
            printXYPlotSimpleHeader(fp, &d, 0, check ? kCheckFactor : kLoadCaseFactor,
                                    float(check ? o.extremePlotWidth : o.linePlotWidth),
                                    float(check ? o.extremePlotHeight : o.linePlotHeight), title, groupSize);
            first = false;
        }
        if (g.bearing == 0)
            continue;
        if (d.minValue > d.maxValue)
            d.minValue = d.maxValue = 0.0f;  // only lines without results: the flat zero line
        char label[300];
        // The integral of the drawn line, kN/m over mm, in kN (kNm for my). It is not given as
        // the support's reaction: the result file holds no nodal reactions of the support, and
        // the analysis sums its reactions from the element ends before they are averaged at the
        // nodes, so the drawn line's integral may differ slightly from the load-sum table.
        std::snprintf(label, sizeof label, g.label, double(d.minValue), double(d.maxValue), integral / 1000.0);
        printXYPlotSimpleFrame(fp, &d, label);
    }
}

const Nachweis *checkOfRow(APP_Result_Buffer *buffer, int row)
{
    if (!buffer || row < 0 || row >= buffer->rowCount())
        return nullptr;
    return static_cast<const Nachweis *>(buffer->rows[static_cast<size_t>(row)]);
}


// The spring-line records of a joint in chain order (placeholders where a line has none).
std::vector<FeSpringResult *> springRecords(const KOLP_FUGE *joint)
{
    const QList<FeSpringResult *> list = meba95_data.kolp.springResults(jointFeLines(joint), meba95_data.feModel);
    return std::vector<FeSpringResult *>(list.begin(), list.end());
}

// The node-wise buffer of the joints' spring lines (kind 6) that holds the source of the joint
// buffer's row, and its row there; null when there is none.
APP_Result_Buffer *springLineBuffer(APP_Result_Buffer *buffer, int row, int *nodeRow)
{
    if (!buffer || row < 0 || row >= buffer->rowCount())
        return nullptr;
    int layout = 0;
    return findResultNode(6, buffer->rows[static_cast<size_t>(row)], &layout, nodeRow);
}

// The fastener places a designed joint's diagrams mark; none for a joint not designed.
std::vector<double> fastenerMarks(const KOLP_FUGE *joint)
{
    return joint && joint->bemessen ? joint->fastenerStations() : std::vector<double>();
}

// The splice board's value of a check-row component (24 + the row index) at a node; false for a
// component that is not the board's own.
bool boardNodeValue(const FugeBoardNode &n, int component, double *v)
{
    switch (component - 24) {
    case JOINT_ROW_LOWER_EDGE: *v = n.lowerEdge; return true;
    case JOINT_ROW_UPPER_EDGE: *v = n.upperEdge; return true;
    case JOINT_ROW_TAU1: *v = n.tau1; return true;
    case JOINT_ROW_TAU2: *v = n.tau2; return true;
    case JOINT_ROW_USIGMA: *v = n.sigmaUtilisation; return true;
    case JOINT_ROW_UTAU1: *v = n.tauUtilisation1; return true;
    case JOINT_ROW_UTAU2: *v = n.tauUtilisation2; return true;
    case JOINT_ROW_UB:
    case JOINT_ROW_UB + 1:
    case JOINT_ROW_UB + 2: *v = n.boardUtilisation; return true;
    default: return false;
    }
}

} // namespace

bool isBoardNodeComponent(int component)
{
    double v = 0.0;
    return boardNodeValue(FugeBoardNode{}, component, &v);
}

void collectBoardNodeSeries(const std::vector<FugeBoardNode> &nodes, ObjectResultSeries &s, float &yMin,
                            float &yMax, float &smallest, float &largest)
{
    yMin = 1e21f;
    yMax = -1e21f;
    const int n = static_cast<int>(nodes.size());
    prepareArrays(s, n, true);
    for (int k = 0; k < n; ++k) {
        const FugeBoardNode &node = nodes[size_t(k)];
        s.x[k] = node.station;
        for (int curve = 0; curve < 2; ++curve) {
            const int c = curve ? s.componentB : s.componentA;
            double v = 0.0;
            if (c < 0 || !boardNodeValue(node, c, &v))
                continue;
            (curve ? s.b : s.a)[k] = v;
            yMin = std::min(yMin, static_cast<float>(v));
            yMax = std::max(yMax, static_cast<float>(v));
        }
    }
    smallest = yMin;
    largest = yMax;
    includeZeroInRange(&yMin, &yMax);
}

const FugeBoardNodes *boardNodesOfCheck(const KOLP_FUGE *joint, const Nachweis *check)
{
    if (!joint || !check)
        return nullptr;
    for (const FugeBoardNodes &set : joint->boardNodes)
        if (set.check == check->head.number && !set.nodes.empty())
            return &set;
    return nullptr;
}

double boardGoverningStation(const KOLP_FUGE *joint, const FugeBoardNodes &nodes)
{
    const JointDesignResult &b = joint->boardResult;
    double station = nodes.nodes.front().station, largest = -1.0;
    for (const FugeBoardNode &n : nodes.nodes)
        if (n.boardUtilisation > largest) {
            largest = n.boardUtilisation;
            station = n.station;
        }
    // The block's place where the governing state is this check's (its U_b, rated there).
    if (b.governingPoint >= 0 && b.stationSet == FUGE_STATION_NODE && std::fabs(b.boardUtilisation - largest) < 1e-9)
        station = b.station;
    return station;
}

namespace {

// The splice board's node values a block of design diagrams draws the board's diagrams from, and
// the place its diamond marks.
struct BoardNodeDiagrams {
    const FugeBoardNodes *nodes = nullptr;
    double governingStation = 0.0;
};

// Writes one block of joint diagrams: the parts one after another after a single header, each
// part's first diagram with new arrays. The forces and motions are drawn along the whole joint,
// node by node from its spring lines (whatever the fastener spacing), the check's results at the
// fastener places, where they were checked; marks, when given, are the fastener places. With
// board node values the splice board's diagrams are drawn from them, node by node, each marked
// at the board's governing place. A joint without result points, or a buffer without the row,
// writes nothing.
void writeJointBlock(FILE *fp, int index, APP_Result_Buffer *buffer, int row, const char *titleFormat,
                     const std::vector<std::vector<Diagram>> &parts, float factor, float width, float height,
                     const std::vector<double> &marks = {}, const BoardNodeDiagrams &board = {})
{
    const KOLP_FUGE *joint = meba95_data.joints[index];
    size_t count = 0;
    for (const std::vector<Diagram> &part : parts)
        count += part.size();
    if (count == 0 || !joint || !buffer || row < 0 || row >= buffer->rowCount())
        return;
    ObjectResultSeries s, nodes, boardSeries;
    s.objectIndex = nodes.objectIndex = boardSeries.objectIndex = index;
    s.springResults = springRecords(joint);
    nodes.springResults = boardSeries.springResults = s.springResults;
    if (std::none_of(s.springResults.begin(), s.springResults.end(), springHasPoints))
        return;  // no result point: no block (never labels of 1e21)
    s.row = row;
    s.buffer = buffer;
    nodes.buffer = springLineBuffer(buffer, row, &nodes.row);
    XYPlotDescriptor d;
    d.values = plotSegmentValues;
    d.length = static_cast<float>(joint->length());
    d.marks = marks.empty() ? nullptr : marks.data();
    d.markCount = static_cast<int>(marks.size());
    char title[400];
    std::snprintf(title, sizeof title, titleFormat, joint->name);
    bool header = true;
    for (const std::vector<Diagram> &part : parts) {
        bool fresh = true;
        for (const Diagram &g : part) {
            // The analysis results (components below 24) node by node where the run kept them;
            // the board's own values at its nodes where the check kept them.
            const bool nodeWise = nodes.buffer && g.a < 24 && g.b < 24;
            const bool boardWise = board.nodes && isBoardNodeComponent(g.a);
            ObjectResultSeries &series = nodeWise ? nodes : boardWise ? boardSeries : s;
            series.componentA = g.a;
            series.componentB = g.b;
            float smallest = 0, largest = 0;
            if (nodeWise)
                collectJointNodeSeries(joint, series, d.minValue, d.maxValue, smallest, largest, true);
            else if (boardWise)
                collectBoardNodeSeries(board.nodes->nodes, series, d.minValue, d.maxValue, smallest, largest);
            else
                collectJointSeries(joint, series, d.minValue, d.maxValue, smallest, largest, fresh);
            fresh = nodeWise || boardWise;
            d.marks = boardWise ? &board.governingStation : marks.empty() ? nullptr : marks.data();
            d.markCount = boardWise ? 1 : static_cast<int>(marks.size());
            plotExtremes(d, smallest, largest);
            d.context = &series;
            d.segmentCount = series.segmentCount;
            if (header) {
                printXYPlotSimpleHeader(fp, &d, 0, factor, width, height, title, static_cast<int>(count));
                header = false;
            }
            d.curveCount = g.b >= 0 ? 2 : 1;
            d.axisCode = g.axis;
            char label[300];
            if (g.twoValues)
                std::snprintf(label, sizeof label, g.label, double(smallest), double(largest));
            else
                std::snprintf(label, sizeof label, g.label, double(largest));
            printXYPlotSimpleFrame(fp, &d, label);
        }
    }
}

// The fastener stations as a line under the design diagrams' title; a long row by its spacing.
std::string fastenerPlaces(const KOLP_FUGE *joint)
{
    const std::vector<double> stations = joint->fastenerStations();
    char text[200];
    if (stations.size() > 6) {
        std::snprintf(text, sizeof text, "Verbindungsmittel alle %.0f mm von s = %.0f bis %.0f mm", joint->spacing,
                      stations.front(), stations.back());
        return text;
    }
    std::string places = "Verbindungsmittel bei s = ";
    for (size_t k = 0; k < stations.size(); ++k) {
        std::snprintf(text, sizeof text, "%s%.0f", k ? ", " : "", stations[k]);
        places += text;
    }
    return places + " mm";
}

// A utilisation or design-value diagram of the joint check (one curve, label with the largest).
Diagram jointMax(int component, const char *label)
{
    return {component, -1, label, XYPLOT_AXIS_UTILISATION, false};
}

// The check-result diagrams of the joint's connection type; empty for a type outside 0..6.
std::vector<Diagram> jointDesignDiagrams(int connectionType)
{
    const bool inPlane = print01::inPlaneMode(), plate = print01::plateMode();
    const Diagram U = jointMax(24, "0 1 2\n U [-]\n max\n %.3lf");
    const Diagram Fv = jointMax(36, "0 1 2\n U\316\\Fv\316r [-]\n max\n %.3lf");
    const Diagram Fax = jointMax(37, "0 1 2\n U\316\\Fax\316r [-]\n max\n %.3lf");
    const Diagram Fx{51, -1, "0 1 2\n F\316\\x,d\316r [N]\n max\n %.3lf", XYPLOT_AXIS_UPRIGHT, false};
    std::vector<Diagram> g;
    switch (connectionType) {
    case 6:
        g.insert(g.end(), {Fax, jointMax(39, "0 1 2\n U\316\\m\316r [-]\n max\n %.3lf")});
        if (inPlane)
            g.push_back(Fv);
        break;
    case 3:
        g.insert(g.end(), {Fx});
        break;
    case 4:
    case 5:
        g.insert(g.end(), {Fx, {52, -1, "0 1 2\n F\316\\y,d\316r [N]\n max\n %.3lf", XYPLOT_AXIS_UPRIGHT, false},
                           jointMax(53, "0 1 2\n U\316\\x\316r [-]\n max\n %.3lf"),
                           jointMax(54, "0 1 2\n U\316\\y\316r [-]\n max\n %.3lf"),
                           jointMax(55, "0 1 2\n U\316\\xy\316r [-]\n max\n %.3lf")});
        break;
    case 0:
    case 1:
    case 2:
        g.insert(g.end(), {{28, 29, "0 1 2\n \314\316\\t/c,d\316r \361 \314\316\\m,d\316r [N/mm\375]\n min/max\n %.3lf / %.3lf", XYPLOT_AXIS_UPRIGHT}});
        if (inPlane)
            g.push_back({31, -1, "0 1 2\n \326\316\\\206,d\316r [N/mm\375]\n max\n %.3lf", XYPLOT_AXIS_UPRIGHT, false});
        if (plate)
            g.push_back({30, -1, "0 1 2\n \326\316\\\207,d\316r [N/mm\375]\n max\n %.3lf", XYPLOT_AXIS_UPRIGHT, false});
        g.push_back(jointMax(42, "0 1 2\n U\316\\\314\316r [-]\n max\n %.3lf"));
        if (inPlane)
            g.push_back(jointMax(44, "0 1 2\n U\316\\\326\206\316r [-]\n max\n %.3lf"));
        if (plate)
            g.push_back(jointMax(43, "0 1 2\n U\316\\\326\207\316r [-]\n max\n %.3lf"));
        g.insert(g.end(), {Fv, Fax, jointMax(38, "0 1 2\n U\316\\kom\316r [-]\n max\n %.3lf"),
                           jointMax(35, "0 1 2\n U\316\\VM\316r [-]\n max\n %.3lf"),
                           jointMax(48, "0 1 2\n U\316\\Deckbrett\316r [-]\n max\n %.3lf")});
        break;
    default:
        return {};
    }
    g.push_back(U);
    return g;
}

// The in-plane part (modes 0, 2) and the plate part (modes 1, 2) of a block.
std::vector<std::vector<Diagram>> jointParts(const std::vector<Diagram> &inPlane, const std::vector<Diagram> &plate)
{
    std::vector<std::vector<Diagram>> parts;
    if (print01::inPlaneMode())
        parts.push_back(inPlane);
    if (print01::plateMode())
        parts.push_back(plate);
    return parts;
}

} // namespace

void MEBA95_DATA::printBeamLoadCaseResults(FILE *fp)
{
    std::vector<Diagram> diagrams;
    if (print01::inPlaneMode())
        diagrams.insert(diagrams.end(), {{6, -1, "0 1 2\n N [kN]\n min/max\n%.3lf / %.3lf"},
                                         {7, -1, "0 1 2\n Vy [kN]\n min/max\n%.3lf / %.3lf"},
                                         {11, -1, "0 1 2\n Mz [kNm]\n min/max\n%.3lf / %.3lf"},
                                         {0, -1, "0 1 2\n ux [mm]\n min/max\n%.3lf / %.3lf"},
                                         {1, -1, "0 1 2\n uy [mm]\n min/max\n%.3lf / %.3lf"}});
    if (print01::plateMode())
        diagrams.insert(diagrams.end(), {{8, -1, "0 1 2\n Vz [kN]\n min/max\n%.3lf / %.3lf"},
                                         {10, -1, "0 1 2\n My [kNm]\n min/max\n%.3lf / %.3lf"},
                                         {2, -1, "0 1 2\n uz [mm]\n min/max\n%.3lf / %.3lf"}});
    print02::walkLoadCases(fp, 2, [&](const void *, APP_Result_Buffer *b, int row, const char *caption) {
        if (beams.isEmpty())
            return false;
        Print_Pvl_Heading(fp, 3, "%s", caption);
        for (int i = 0; i < beams.size(); ++i)
            writeBeamBlock(fp, i, b, row, "0 1 0\n Schnittgr\224\341en %s\n", diagrams, kLoadCaseFactor,
                           float(druckEinData.linePlotWidth), float(druckEinData.linePlotHeight));
        return true;
    });
}

void MEBA95_DATA::printBeamCheckResults(FILE *fp, APP_Result_Buffer *buffer, int row)
{
    if (!buffer || !fp)
        return;
    PVL_endText(fp);
    const DRUCKEIN_DATA &o = druckEinData;
    const Nachweis *check = checkOfRow(buffer, row);
    const int type = check ? Get_Nachweis_Typ(check) : 0;
    int flags = 0;
    bool wanted = false;
    const char *heading = nullptr;
    switch (type) {
    case 211:
    case 221:
        flags = o.ulsBeamFlags;
        wanted = o.printUlsResults && o.ulsLineResults && (flags & 0x2A);
        heading = "Tragf\204higkeit Stabergebnisse";
        break;
    case 224:
        flags = o.fireBeamFlags;
        wanted = o.printFireResults && o.fireLineResults && (flags & 0x2A);
        heading = "Brandschutz Stabergebnisse";
        break;
    case 222:
        // Deformation checks print like the determination of internal forces, under their own
        // heading, so that the options the print dialog offers for them act.
        flags = o.deflectionBeamFlags & 0x0A;
        wanted = o.printDeflectionResults && o.deflectionLineResults && flags;
        heading = "Verformung Stabergebnisse";
        break;
    case 999:
        flags = o.forceBeamFlags & 0x0A;
        wanted = o.printForceResults && o.forceLineResults && flags;
        heading = "Schnittgr\224\341enermittlung Stabergebnisse";
        break;
    default:
        break;
    }
    if (!wanted || beams.isEmpty())
        return;
    const bool design = type == 211 || type == 221 || type == 224;
    // The beams the check serves (211 steel and aluminium, the others timber) with a block the
    // flags select; without one the check prints no heading either.
    const int blockFlags = flags & (design ? 0x2A : 0x0A);
    bool anyBlock = false;
    for (const KOLP_BEAM *beam : beams)
        anyBlock = anyBlock || (beam && metalBeam(beam) == (type == 211) && blockFlags);
    if (!anyBlock)
        return;
    Print_Pvl_Heading(fp, 3, "%s", heading);

    const Diagram N{6, 18, "0 1 2\n N [kN]\n min/max\n%.3lf / %.3lf"};
    const Diagram Vy{7, 19, "0 1 2\n Vy [kN]\n min/max\n%.3lf / %.3lf"};
    const Diagram Vz{8, 20, "0 1 2\n Vz [kN]\n min/max\n%.3lf / %.3lf"};
    const Diagram Mt{9, 21, "0 1 2\n Mt [kNm]\n min/max\n%.3lf / %.3lf"};
    const Diagram My{10, 22, "0 1 2\n My [kNm]\n min/max\n%.3lf / %.3lf"};
    const Diagram Mz{11, 23, "0 1 2\n Mz [kNm]\n min/max\n%.3lf / %.3lf"};
    std::vector<Diagram> timberForces, metalForces, deformations, timberDesign, metalDesign;
    if (print01::inPlaneMode()) {
        timberForces.insert(timberForces.end(), {N, Vy, Mz});
        metalForces.insert(metalForces.end(), {N, Vy, Mz});
        deformations.insert(deformations.end(), {{0, 12, "0 1 2\n ux [mm]\n min/max\n%.3lf / %.3lf"},
                                                 {1, 13, "0 1 2\n uy [mm]\n min/max\n%.3lf / %.3lf"}});
    }
    if (print01::plateMode()) {
        timberForces.insert(timberForces.end(), {Vz, My});
        metalForces.insert(metalForces.end(), {Vz, Mt, My});
        deformations.push_back({2, 14, "0 1 2\n uz [mm]\n min/max\n%.3lf / %.3lf"});
    }
    timberDesign.push_back({26, 27, "0 1 2\n \314\316\\c0/t0\316r [N/mm\375]\n min/max\n%.3lf / %.3lf"});
    timberDesign.push_back({28, -1, "0 1 2\n \326\316\\z\316r [N/mm\375]\n max\n%.3lf / %.3lf"});
    if (print01::plateMode())
        timberDesign.push_back({29, -1, "0 1 2\n \326\316\\t\316r [N/mm\375]\n max\n%.3lf / %.3lf"});
    timberDesign.push_back({31, -1, "0 1 2\n U\316\\\314\316r [-]\n max\n %.3lf", XYPLOT_AXIS_UTILISATION, false});
    timberDesign.push_back({32, -1, "0 1 2\n U\316\\\326\316r [-]\n max\n %.3lf", XYPLOT_AXIS_UTILISATION, false});
    timberDesign.push_back({24, -1, "0 1 2\n U [-]\n max\n %.3lf", XYPLOT_AXIS_UTILISATION, false});
    // The normal stress sigma_x,d of the steel lines: its smallest and largest over the section.
    metalDesign.insert(metalDesign.end(), {{24, 25, "0 1 2\n \314\316\\x,d\316r [N/mm\375]\n min/max\n%.3lf / %.3lf"},
                                           {26, -1, "0 1 2\n \326\316\\d\316r [N/mm\375]\n min/max\n%.3lf / %.3lf"},
                                           {29, -1, "0 1 2\n \314\316\\v,d\316r [N/mm\375]\n min/max\n%.3lf / %.3lf"}});
    // U_c/t only where the run rates c/t; else its zeros would read as a check met.
    if (steelClassCheckRuns())
        metalDesign.push_back({31, -1, "0 1 2\n U\316\\c/t\316r [-]\n max\n %.3lf", XYPLOT_AXIS_UTILISATION, false});
    metalDesign.push_back({27, -1, "0 1 2\n U [-]\n max\n %.3lf", XYPLOT_AXIS_UTILISATION, false});

    const float w = float(o.extremePlotWidth), h = float(o.extremePlotHeight);
    for (int i = 0; i < beams.size(); ++i) {
        const bool metal = metalBeam(beams[i]);
        if (metal != (type == 211))
            continue;
        if (flags & 0x08)
            writeBeamBlock(fp, i, buffer, row, "0 1 0\n Bemessungsschnittgr\224\341en min/max %s\n",
                           metal ? metalForces : timberForces, kCheckFactor, w, h);
        if (flags & 0x02)
            writeBeamBlock(fp, i, buffer, row, "0 1 0\n Verformungen min/max %s\n", deformations, kCheckFactor, w, h);
        if (design && (flags & 0x20)) {
            writeBeamBlock(fp, i, buffer, row, "0 1 0\n Bemessungsergebnisse %s\n",
                           metal ? metalDesign : timberDesign, kCheckFactor, w, h);
            if (metal && !steelClassCheckRuns())
                print02::wrappedText(fp, std::string("U\316\\c/t\316r (Grenzwerte c/t): nicht gef\201hrt: ") +
                                             steelClassNotRatedReason(), "", "   ");
            // The stability checks the run could not make at the beam's compressed points.
            for (const MemberPartNotMade &part : memberPartsNotMade())
                if (part.checkType == type && part.beam == beams[i]->name)
                    print02::wrappedText(fp, part.check + ", " + part.part + ": nicht gef\201hrt: " + part.reason,
                                         "", "   ");
        }
    }
}

void MEBA95_DATA::printLineSupportLoadCaseResults(FILE *fp)
{
    print02::walkLoadCases(fp, 3, [&](const void *, APP_Result_Buffer *b, int row, const char *caption) {
        if (lineSupports.isEmpty())
            return false;
        Print_Pvl_Heading(fp, 3, "%s", caption);
        for (int i = 0; i < lineSupports.size(); ++i)
            writeSupportBlock(fp, i, b, row, false);
        return true;
    });
}

void MEBA95_DATA::printLineSupportCheckResults(FILE *fp, APP_Result_Buffer *buffer, int row)
{
    if (!buffer || !fp)
        return;
    const DRUCKEIN_DATA &o = druckEinData;
    const Nachweis *check = checkOfRow(buffer, row);
    bool wanted = false;
    const char *heading = nullptr;
    switch (check ? Get_Nachweis_Typ(check) : 0) {
    case 221:
        wanted = o.printUlsResults && o.ulsLineResults && (o.ulsLineSupportFlags & 0x08);
        heading = "Tragf\204higkeit Linienlagerergebnisse";
        break;
    case 224:
        wanted = o.printFireResults && o.fireLineResults && (o.fireLineSupportFlags & 0x08);
        heading = "Brandschutz Linienlagerergebnisse";
        break;
    case 222:
        wanted = o.printDeflectionResults && o.deflectionLineResults && (o.deflectionLineSupportFlags & 0x08);
        heading = "Verformung Linienlagerergebnisse";
        break;
    case 999:
        wanted = o.printForceResults && o.forceLineResults && (o.forceLineSupportFlags & 0x08);
        heading = "Schnittgr\224\341enermittlung Linienlagerergebnisse";
        break;
    default:
        break;
    }
    if (!wanted || !(calc_state & 0x10))
        return;
    PVL_endText(fp);
    if (buffer->owner != 3 || Get_Result_LType(buffer->resultType) != 15 || lineSupports.isEmpty())
        return;
    Print_Pvl_Heading(fp, 3, "%s", heading);
    print02::supportSignConvention(fp);
    for (int i = 0; i < lineSupports.size(); ++i)
        writeSupportBlock(fp, i, buffer, row, true);
}

void MEBA95_DATA::printJointLoadCaseResults(FILE *fp)
{
    const int flags = druckEinData.jointLoadCaseFlags;
    std::vector<Diagram> inPlaneForces, inPlaneDeformations, plateForces, plateDeformations;
    if (flags & 0x02) {
        // Forces per metre of joint, as in the check chapters.
        inPlaneForces.insert(inPlaneForces.end(), {{6, -1, "0 1 2\n N [kN/m]\n min/max\n%.3lf / %.3lf"},
                                                   {7, -1, "0 1 2\n Vy [kN/m]\n min/max\n%.3lf / %.3lf"},
                                                   {11, -1, "0 1 2\n Mz [kNm/m]\n min/max\n%.3lf / %.3lf"}});
        plateForces.insert(plateForces.end(), {{8, -1, "0 1 2\n pn [kN/m]\n min/max\n%.3lf / %.3lf"},
                                               {9, -1, "0 1 2\n ml [kNm/m]\n min/max\n%.3lf / %.3lf"},
                                               {10, -1, "0 1 2\n mm [kNm/m]\n min/max\n%.3lf / %.3lf"}});
    }
    if (flags & 0x08) {
        inPlaneDeformations.insert(inPlaneDeformations.end(), {{0, -1, "0 1 2\n \243ux [mm]\n min/max\n%.3lf / %.3lf"},
                                                               {1, -1, "0 1 2\n \243uy [mm]\n min/max\n%.3lf / %.3lf"}});
        plateDeformations.insert(plateDeformations.end(), {{2, -1, "0 1 2\n \243uz [mm]\n min/max\n%.3lf / %.3lf"}});
    }
    std::vector<std::vector<Diagram>> parts;
    if (print01::inPlaneMode())
        parts.insert(parts.end(), {inPlaneForces, inPlaneDeformations});
    if (print01::plateMode())
        parts.insert(parts.end(), {plateForces, plateDeformations});
    print02::walkLoadCases(fp, 7, [&](const void *, APP_Result_Buffer *b, int row, const char *caption) {
        if (joints.isEmpty())
            return false;
        Print_Pvl_Heading(fp, 3, "%s", caption);
        for (int i = 0; i < joints.size(); ++i)
            writeJointBlock(fp, i, b, row, "0 1 0\n Schnittgr\224\341en %s\n", parts, kLoadCaseFactor,
                            float(druckEinData.linePlotWidth), float(druckEinData.linePlotHeight),
                            fastenerMarks(joints[i]));
        return true;
    });
}

void MEBA95_DATA::printGoverningJointBlocks(FILE *fp, const KOLP_FUGE *joint, APP_Result_Buffer *buffer, int row)
{
    // A stamp stands in the point's row only where a state became governing (else -1); the
    // joint's stamp counts only when its block holds a governing point.
    const JointDesignResult &fastener = joint->fastenerResult;
    const bool fastenerStamped = fastener.governingPoint >= 0 && fastener.sequenceNumber != -1;
    const JointDesignResult &board = joint->boardResult;
    const bool boardStamped = board.governingPoint >= 0 && board.sequenceNumber != -1;
    for (const FeSpringResult *r : springRecords(joint)) {
        if (!springHasPoints(r))
            continue;
        for (int j = 0; j < r->positions.size(); ++j) {
            int components = 0;
            const double *v = print02::resultVector(buffer, row, r->firstResultPoint + j, &components);
            if (!v)
                continue;
            if (components > 26 && fastenerStamped && v[26] == double(fastener.sequenceNumber)) {
                if (!printFastenerBlock(fp, joint))
                    continue;  // no fastener block of this type: no board block either
            }
            if (components > 27 && boardStamped && v[27] == double(board.sequenceNumber)) {
                if (joint->connectionType == FUGE_STOSSBRETT_OBEN || joint->connectionType == FUGE_STOSSBRETT_UNTEN)
                    printSpliceBoardCheck(fp, joint);
                else if (joint->connectionType == FUGE_STOSSBRETT_BEIDSEITIG)
                    printSpliceBoardsCheck(fp, joint);
            }
        }
    }
}

bool MEBA95_DATA::printFastenerBlock(FILE *fp, const KOLP_FUGE *joint)
{
    switch (joint->connectionType) {
    case FUGE_VG_SCHRAUBEN_45:
        printFastenerCheckScrewCross(fp, joint);
        return true;
    case FUGE_STOSSBRETT_OBEN:
    case FUGE_STOSSBRETT_UNTEN:
        printFastenerCheckBoardOneSide(fp, joint);
        return true;
    case FUGE_STOSSBRETT_BEIDSEITIG:
        printFastenerCheckBoardsBothSides(fp, joint);
        return true;
    case FUGE_SLOT:
        printFastenerCheckSlot(fp, joint);
        return true;
    case FUGE_XFIX_C45:
    case FUGE_XFIX_C90:
        printFastenerCheckXfix(fp, joint);
        return true;
    default:
        return false;
    }
}

void MEBA95_DATA::printJointCheckResults(FILE *fp, APP_Result_Buffer *buffer, int row)
{
    if (!buffer || !fp)
        return;
    PVL_endText(fp);
    const DRUCKEIN_DATA &o = druckEinData;
    const Nachweis *check = checkOfRow(buffer, row);
    const int type = check ? Get_Nachweis_Typ(check) : 0;
    int flags = 0;
    const char *heading = nullptr;
    if (type == 221 && o.printUlsResults && o.ulsLineResults && (o.ulsJointFlags & 0x6A)) {
        flags = o.ulsJointFlags;
        heading = "Tragf\204higkeit Fugenergebnisse";
    } else if (type == 999 && o.printForceResults && o.forceLineResults && (o.forceJointFlags & 0x0A)) {
        flags = o.forceJointFlags & 0x0A;
        heading = "Schnittgr\224\341enermittlung Fugenergebnisse";
    }
    if (!heading || joints.isEmpty())
        return;
    Print_Pvl_Heading(fp, 3, "%s", heading);
    print02::jointSignConvention(fp);
    const float w = float(o.extremePlotWidth), h = float(o.extremePlotHeight);
    std::vector<std::vector<Diagram>> forces, deformations;
    if (type == 221) {
        forces = jointParts({{6, 18, "0 1 2\n pl [kN/m]\n min/max\n%.3lf / %.3lf"},
                             {7, 19, "0 1 2\n pm [kN/m]\n min/max\n%.3lf / %.3lf"},
                             {11, 23, "0 1 2\n mn [kNm/m]\n min/max\n%.3lf / %.3lf"}},
                            {{8, 20, "0 1 2\n pn [kN/m]\n min/max\n%.3lf / %.3lf"},
                             {9, 21, "0 1 2\n ml [kNm/m]\n min/max\n%.3lf / %.3lf"},
                             {10, 22, "0 1 2\n mm [kNm/m]\n min/max\n%.3lf / %.3lf"}});
        deformations = jointParts({{0, 12, "0 1 2\n \243ux [mm]\n min/max\n%.3lf / %.3lf"},
                                   {1, 13, "0 1 2\n \243uy [mm]\n min/max\n%.3lf / %.3lf"}},
                                  {{2, 14, "0 1 2\n \243uz [mm]\n min/max\n%.3lf / %.3lf"}});
    } else {
        // The joint buffers hold forces per metre of joint (kN/m, kNm/m) in both chapters.
        forces = jointParts({{6, 18, "0 1 2\n N [kN/m]\n min/max\n%.3lf / %.3lf"},
                             {7, 19, "0 1 2\n Vy [kN/m]\n min/max\n%.3lf / %.3lf"},
                             {11, 23, "0 1 2\n Mz [kNm/m]\n min/max\n%.3lf / %.3lf"}},
                            {{8, 20, "0 1 2\n Vz [kN/m]\n min/max\n%.3lf / %.3lf"},
                             {10, 22, "0 1 2\n My [kNm/m]\n min/max\n%.3lf / %.3lf"}});
        deformations = jointParts({{0, 12, "0 1 2\n ux [mm]\n min/max\n%.3lf / %.3lf"},
                                   {1, 13, "0 1 2\n uy [mm]\n min/max\n%.3lf / %.3lf"}},
                                  {{2, 14, "0 1 2\n uz [mm]\n min/max\n%.3lf / %.3lf"}});
    }
    bool designRuleStated = false;
    for (int i = 0; i < joints.size(); ++i) {
        const KOLP_FUGE *joint = joints[i];
        if (!joint)
            continue;
        if (flags & 0x08)
            writeJointBlock(fp, i, buffer, row, "0 1 0\n Bemessungsschnittgr\224\341en min/max %s\n", forces,
                            kCheckFactor, w, h, fastenerMarks(joint));
        if (flags & 0x02)
            writeJointBlock(fp, i, buffer, row, "0 1 0\n Verformungen min/max %s\n", deformations, kCheckFactor,
                            w, h, fastenerMarks(joint));
        // Where a beam crosses the joint, its diagrams and checks show the forces rated on the
        // crossing's circle, never the node's own peak: said as for the panel's singular places.
        if (flags & 0x28)
            print02::keptList(fp, "Singul\204re Stellen, im Abstand bewertet:", singularRegionNotes(i));
        // A designed joint the check could not rate (no lever of its rows; a board without k_mod
        // in the service class): the reason in place of its results, never diagrams or blocks of
        // zeros.
        const std::string notCheckable = joint->bemessen ? jointNotCheckableReason(joint) : std::string();
        if (type == 221 && (flags & (0x20 | 0x40)) && !notCheckable.empty()) {
            Print_Pvl_Heading(fp, 3, "Fuge %s nicht nachgewiesen", joint->name);
            print02::wrappedText(fp, "Nicht nachgewiesen: " + notCheckable + ".", "", "");
            continue;
        }
        const std::string kmodNote = jointKmodNote(joint);
        if (type == 221 && (flags & 0x60) && !kmodNote.empty()) {
            print02::wrappedText(fp, kmodNote, "", "   ");
            continue;
        }
        if (type == 221 && (flags & 0x20) && joint->bemessen && print01::inPlaneMode() + print01::plateMode() > 0) {
            if (!designRuleStated) {
                // Once: what the design diagrams show between the fastener places, in lines
                // within the page's width.
                Print_Pvl_Text(fp, "Bemessungsergebnisse: jedes Verbindungsmittel wird mit dem Integral der Kraft je m");
                Print_Pvl_Text(fp, "\201ber seinen Anteil der Fuge nachgewiesen (halber Abstand zu beiden Seiten, die");
                Print_Pvl_Text(fp, "\204u\341eren bis zum Fugenende), der Resultierenden, die es tr\204gt; die Kraft je m "
                                   "wird");
                Print_Pvl_Text(fp, "je Lastfall mit den Faktoren der Kombination \201berlagert;");
                Print_Pvl_Text(fp, "das Sto\341brett wird an jedem Knoten der Fuge mit den Schnittgr\224\341en dort "
                                   "nachgewiesen;");
                Print_Pvl_Text(fp, "die Diagramme zeigen jeden Wert \201ber diesem Anteil (Rauten an den Stellen);");
                Print_Pvl_Text(fp, "die des Sto\341bretts (\314, \326, U) zeigen seine Werte an jedem Knoten (Raute an "
                                   "seiner");
                Print_Pvl_Text(fp, "ma\341gebenden Stelle);");
                Print_Pvl_Text(fp, "Schnittgr\224\341en und Verformungen \201ber die ganze Fuge.");
                designRuleStated = true;
            }
            std::string title = "0 1 1\n Bemessungsergebnisse %s\n " + fastenerPlaces(joint) + "\n";
            // The splice board's diagrams from its values at the nodes; results read from a file
            // written before the check kept them draw the board's state at each fastener's
            // governing node, and the title says so.
            BoardNodeDiagrams board;
            if (joint->connectionType == FUGE_STOSSBRETT_OBEN || joint->connectionType == FUGE_STOSSBRETT_UNTEN
                || joint->connectionType == FUGE_STOSSBRETT_BEIDSEITIG) {
                board.nodes = boardNodesOfCheck(joint, check);
                char line[200];
                if (board.nodes) {
                    board.governingStation = boardGoverningStation(joint, *board.nodes);
                    std::snprintf(line, sizeof line, " Sto\341brett an jedem Knoten, ma\341gebend bei s = %.0f mm\n",
                                  board.governingStation);
                } else {
                    std::snprintf(line, sizeof line, " Sto\341brett je Verbindungsmittel (Ergebnisse ohne Knotenwerte)\n");
                }
                title = "0 1 2" + title.substr(5) + line;
            }
            writeJointBlock(fp, i, buffer, row, title.c_str(), {jointDesignDiagrams(joint->connectionType)},
                            kCheckFactor, w, h, joint->fastenerStations(), board);
        }
        if (type == 221 && (flags & 0x40) && joint->bemessen)
            printGoverningJointBlocks(fp, joint, buffer, row);
    }
}
