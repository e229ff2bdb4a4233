// The analysis model: points, lines and their groups, kept planar and free of duplicates while
// items are added; the group walks in chain order. See femodel.h.
#include "fe/femodel.h"

#include "fe/lineclip.h"
#include "mutools/mumessage.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <utility>

QPolygonF polygonCopy(const QPolygonF &polygon, bool reverse)
{
    // QPolygonF is a value type, so the copy detaches when it is reversed and the caller's polygon
    // keeps its order.
    QPolygonF copy = polygon;
    if (reverse)
        std::reverse(copy.begin(), copy.end());
    return copy;
}

// A new component has no data file yet, so nothing would set the tolerance before the first
// analysis or collision check; it starts at the standard value with the box ticked.
FeModel::FeModel() : toleranceIsStandard(1), tolerance(standardTolerance) {}

FeModel::~FeModel()
{
    clear();
}

// The delegation builds an empty model with the default settings first, so the swaps of the
// assignment hand exactly that state to other.
FeModel::FeModel(FeModel &&other) noexcept : FeModel()
{
    *this = std::move(other);
}

// Own records are destroyed first, then everything is swapped, so each line record has one owner
// at any time. Pointers to the records of other stay valid and now belong to this model. The
// self-assignment test is needed because clear would otherwise destroy the content to be moved.
FeModel &FeModel::operator=(FeModel &&other) noexcept
{
    if (this != &other) {
        clear();
        std::swap(toleranceIsStandard, other.toleranceIsStandard);
        std::swap(tolerance, other.tolerance);
        std::swap(overlapVisitFactor, other.overlapVisitFactor);
        areas.swap(other.areas);
        lines.swap(other.lines);
        lineGroups.swap(other.lineGroups);
        points.swap(other.points);
        std::swap(refinement, other.refinement);
    }
    return *this;
}

void FeModel::clear()
{
    // qDeleteAll frees the records but leaves the pointers in the lists, hence the clearing that
    // follows. Every IdGroup pointer that addLine handed out is dead after this.
    qDeleteAll(lines);
    qDeleteAll(lineGroups);
    lines.clear();
    lineGroups.clear();
    points.clear();
    areas.clear();
    refinement = FeNetRefinement();
}

// ---- Small helpers ------------------------------------------------------------------------------

bool FeModel::hasEnd(int line, int point) const
{
    return validLine(line) && (lines[line]->start == point || lines[line]->end == point);
}

// The line index is not checked here, so callers pass one that they have already validated. For a
// line from a point to itself the result is the point passed in, which is why the walks compare
// the result with the current point.
int FeModel::otherEnd(int line, int point) const
{
    const IdGroup *l = lines[line];
    return l->start == point ? l->end : l->start;
}

QLineF FeModel::segment(int line) const
{
    const IdGroup *l = lines[line];
    return QLineF(points[l->start], points[l->end]);
}

bool FeModel::onSegment(int point, int line) const
{
    return pointLineDistanceMax(points[point], segment(line)) < tolerance;
}

void FeModel::record(IdGroup *group, int line)
{
    // A child that already holds the group would make the group walks endless: the id is
    // recorded, the record link is left out.
    IdGroup *child = validLine(line) ? lines[line] : nullptr;
    if (child != nullptr && child->allGroups().contains(group))
        child = nullptr;
    // ids and children grow together, so that both entries of a part have the same position; a
    // null child marks a part whose record is not linked.
    group->ids.append(line);
    group->children.append(child);
}

int FeModel::pieceBetween(int a, int b)
{
    // Looking first keeps the network free of duplicates: a piece that exists in either direction
    // is reused and only a missing one is appended.
    const int m = findLine(a, b, 0.0);
    if (m >= 0)
        return m;
    lines.append(new IdGroup(a, b, lines.size(), 0.0));
    return lines.size() - 1;
}

// ---- Points and lines ---------------------------------------------------------------------------

int FeModel::addPoint(double x, double y)
{
    // The first point within the tolerance wins, not the nearest one. With the standard 10 mm, a
    // point asked for at 4 mm from point 3 returns 3 and keeps the old coordinates.
    for (int i = 0; i < points.size(); ++i)
        if (pointsCoincide(points[i].x(), points[i].y(), x, y, tolerance))
            return i;
    points.append(QPointF(x, y));
    const int p = points.size() - 1;
    // The size is read again in every turn because splitting appends lines. The pieces made here
    // have p as an end point, so visiting them changes nothing and the loop ends.
    for (int i = 0; i < lines.size(); ++i)
        splitLineAtPoint(p, i);
    return p;
}

namespace {

// The line runs from a to b with the sag, or from b to a with the negated sag (within 0.001).
bool sameLine(int start, int end, double lineSag, int a, int b, double sag)
{
    return (start == a && end == b && std::fabs(lineSag - sag) < 0.001) ||
           (start == b && end == a && std::fabs(lineSag + sag) < 0.001);
}

}  // namespace

int FeModel::findLine(int a, int b, double sag) const
{
    for (int i = 0; i < lines.size(); ++i)
        if (sameLine(lines[i]->start, lines[i]->end, lines[i]->sag, a, b, sag))
            return i;
    return -1;
}

// Splitting changes start and end but leaves inputStart and inputEnd alone. A line that was
// requested as 1 to 2 and has been cut since is therefore still found here, while findLine sees
// only its remaining piece.
int FeModel::findLineByInput(int a, int b, double sag) const
{
    for (int i = 0; i < lines.size(); ++i)
        if (sameLine(lines[i]->inputStart, lines[i]->inputEnd, lines[i]->sag, a, b, sag))
            return i;
    return -1;
}

int FeModel::splitRecordAtPoint(int p, IdGroup *r, bool groupRule)
{
    if (p == r->start || p == r->end)
        return 0;
    if (r->start < 0 || r->start >= points.size() || r->end < 0 || r->end >= points.size())
        return 0;
    // Written as a negated comparison so that a distance that is not a number also leaves the
    // record uncut.
    if (!(pointLineDistanceMax(points[p], QLineF(points[r->start], points[r->end])) < tolerance))
        return 0;
    const int o = findLine(r->start, p, 0.0);
    if (o >= 0) {
        const int rest = groupRule ? findLine(p, r->end, 0.0) : -1;
        r->start = p;
        if (rest >= 0) {
            // Both parts exist already: the record duplicates them.
            r->suppressed = 1;
            record(r, rest);
        } else {
            record(r, o);
        }
        return 0;
    }
    // The old end has to be kept, since the record's end is overwritten before the rest piece is
    // looked up and recorded.
    const int oldEnd = r->end;
    auto *piece = new IdGroup(p, oldEnd, lines.size(), 0.0);
    r->end = p;
    const int m = findLine(p, oldEnd, 0.0);
    if (m >= 0) {
        delete piece;
        record(r, m);
        return 0;
    }
    lines.append(piece);
    record(r, lines.size() - 1);
    return 1;
}

int FeModel::splitLineAtPoint(int point, int line)
{
    if (!validLine(line) || point < 0 || point >= points.size())
        return 0;
    int appended = 0;
    // The list of ids is built once before the loop, so pieces appended by the splits are not
    // visited in the same call.
    for (int j : lineAndPartIds(line))
        if (validLine(j))
            appended += splitRecordAtPoint(point, lines[j], false);
    return appended;
}

int FeModel::splitGroupAtPoint(int point, IdGroup *group)
{
    if (group == nullptr || point < 0 || point >= points.size())
        return 0;
    int appended = 0;
    for (const IdGroup *g : group->allGroups())
        appended += splitRecordAtPoint(point, const_cast<IdGroup *>(g), true);
    return appended;
}

// A request is answered in three stages: a line requested before with these ends, a line whose
// present ends fit, or a new record cut at all points on it. The return value is an index only
// when one line record stands for the request; with -1 the caller has to take the lines from
// *group, which is set in every case.
int FeModel::addLine(int s, int e, double sag, IdGroup **group)
{
    IdGroup *dummy = nullptr;
    if (group == nullptr)
        group = &dummy;
    const int known = findLineByInput(s, e, sag);
    if (known >= 0) {
        *group = lines[known];
        return known;
    }
    const int found = findLine(s, e, sag);
    if (found >= 0) {
        auto *composite = new IdGroup(s, e, found, sag);
        lineGroups.append(composite);
        *group = composite;
        return -1;
    }

    auto *k = new IdGroup(s, e, lines.size(), sag);
    for (int p = 0; p < points.size(); ++p)
        splitGroupAtPoint(p, k);
    // The search uses the ends left after cutting, not s and e: the remaining piece may equal a
    // line that is already there, and appending it would make a duplicate.
    const int m = findLine(k->start, k->end, sag);
    int result;
    bool composite = false;
    IdGroup *stand;
    if (m == -1) {
        lines.append(k);
        result = lines.size() - 1;
        stand = k;
    } else {
        result = m;
        composite = true;
        stand = lines[m];
    }

    // The ids have to be read before k is deleted below. When k was not appended, only these ids
    // still tell which lines cover the request.
    const QList<int> candidates = k->count() == 0 ? QList<int>{result} : uniqueIds(k->allIds());
    if (m != -1)
        delete k;  // its pieces live on in lines; the record itself stands for nothing

    // Box test: the pieces must lie within the rectangle of the requested line.
    const QPointF &ps = points[s];
    const QPointF &pe = points[e];
    // The tolerance on all sides keeps the box from collapsing for horizontal and vertical lines:
    // a request from (0,0) to (5000,0) at 10 mm tolerance accepts y from -10 to 10 and x from -10
    // to 5010.
    const double x0 = std::min(ps.x(), pe.x()) - tolerance, x1 = std::max(ps.x(), pe.x()) + tolerance;
    const double y0 = std::min(ps.y(), pe.y()) - tolerance, y1 = std::max(ps.y(), pe.y()) + tolerance;
    auto inBox = [&](int point) {
        const QPointF &q = points[point];
        return q.x() >= x0 && q.x() <= x1 && q.y() >= y0 && q.y() <= y1;
    };
    QList<int> kept;
    for (int c : candidates) {
        if (c < 0 || c >= lines.size())
            continue;
        if (inBox(lines[c]->start) && inBox(lines[c]->end))
            kept.append(c);
        else
            composite = true;
    }
    // A composite is made when an existing line took the place of k or a candidate fell outside
    // the box. It carries the requested ends and the kept lines, the first as its own id. If no
    // candidate was kept, the single record found above is returned instead.
    if (composite && !kept.isEmpty()) {
        auto *g = new IdGroup(s, e, kept.first(), sag);
        for (int i = 1; i < kept.size(); ++i) {
            g->ids.append(kept[i]);
            g->children.append(lines[kept[i]]);
        }
        lineGroups.append(g);
        *group = g;
        return -1;
    }
    *group = stand;
    return result;
}

void FeModel::cutAtCrossing(int line, int v, const QPointF &q)
{
    IdGroup *c = lines[line];
    if (QLineF(q, points[c->end]).length() < tolerance)
        return;
    if (findLine(c->start, v, 0.0) >= 0) {
        if (v != c->end) {
            const int oldStart = c->start;
            c->start = v;
            // The start has been moved before this search, so the line cannot find itself and the
            // result is the existing piece.
            const int f = findLine(v, oldStart, 0.0);
            if (f >= 0)
                record(c, f);
        }
    } else if (v != c->start) {
        const int oldEnd = c->end;
        c->end = v;
        record(c, pieceBetween(v, oldEnd));
    }
}

void FeModel::intersectLine(int c)
{
    if (!validLine(c))
        return;
    // The count is fixed at the start, so lines appended by the cuts are not visited in this call.
    // The segment of c is read anew in every turn because a cut changes its ends.
    const int n = lines.size();
    for (int i = 0; i < n; ++i) {
        if (i == c)
            continue;
        QPointF q;
        if (segment(c).intersects(segment(i), &q) != QLineF::BoundedIntersection)
            continue;
        const int ends[4] = {lines[c]->start, lines[c]->end, lines[i]->start, lines[i]->end};
        int hits = 0;
        int v = -1;
        for (int end : ends) {
            if (pointsCoincide(points[end].x(), points[end].y(), q.x(), q.y(), tolerance)) {
                ++hits;
                v = end;
            }
        }
        // With two or more ends at the crossing the lines already meet there, and there is nothing
        // to cut. One hit is a T-junction: its end point serves as the cutting point and only the
        // line passing through is cut.
        if (hits > 1)
            continue;
        // A point newly made by addPoint has already split both lines, so the two calls below find
        // it at a line end and leave. They do the cutting when the point existed before.
        if (hits == 0)
            v = addPoint(q.x(), q.y());
        cutAtCrossing(c, v, q);
        cutAtCrossing(i, v, q);
    }
}

void FeModel::resolveOverlaps()
{
    // The limit is set from the line count at the start, although lines grows during the loops: 40
    // lines at the default factor 1000 give 40000 visits. It guarantees an end even if cutting
    // kept producing new overlaps.
    const int cap = std::max(0, overlapVisitFactor) * std::max(1, int(lines.size()));
    int visits = 0;
    for (int o = 0; o < lines.size(); ++o) {
        if (visits++ >= cap) {
            Put_Warning("Aufl\x94sung \x81" "berlappender FE-Linien nach %d Schritten abgebrochen",
                        cap);
            return;
        }
        for (int k = 0; k < lines.size(); ++k) {
            if (k == o)
                continue;
            // Holding this pointer across pieceBetween is allowed, because appending to lines
            // moves only the list of pointers and not the records.
            IdGroup *lo = lines[o];
            const IdGroup *lk = lines[k];
            if (!onSegment(lk->start, o))
                continue;
            if (!(distanceToLine(points[lk->end], segment(o)) < tolerance))
                continue;
            // Comparing the distances from the start of o tells whether k runs in its direction.
            // Take o from 0 to 5000: with k from 1000 to 3000, o keeps 0 to 1000 and records k and
            // the piece 3000 to 5000. With k from 2000 to 0, o becomes 2000 to 5000. With k from
            // 3000 to 1000, o again keeps 0 to 1000.
            const double d1 = pointDistance(lo->start, lk->start);
            const double d2 = pointDistance(lo->start, lk->end);
            const int oldEnd = lo->end;
            if (d2 > d1) {
                lo->end = lk->start;
                record(lo, k);
                record(lo, pieceBetween(lk->end, oldEnd));
            } else if (lk->end == lo->start) {
                lo->start = lk->start;
                record(lo, k);
            } else {
                lo->end = lk->end;
                record(lo, k);
                record(lo, pieceBetween(lk->start, oldEnd));
            }
        }
    }
}

// resolveOverlaps can leave such lines: if k starts at the start of o and runs the same way, o
// shrinks to a single point. They are flagged and not removed, because removal would shift the
// indices that groups and callers hold.
void FeModel::markDegenerateLines()
{
    for (IdGroup *l : lines)
        if (l->start == l->end)
            l->suppressed = 1;
}

// ---- Queries ------------------------------------------------------------------------------------

int FeModel::countWrittenLines() const
{
    int n = 0;
    // Suppressed lines keep their index, so this count can be lower than the highest line number
    // in use.
    for (const IdGroup *l : lines)
        if (!l->suppressed)
            ++n;
    return n;
}

bool FeModel::isLineEnd(int point) const
{
    for (const IdGroup *l : lines)
        if (l->start == point || l->end == point)
            return true;
    return false;
}

QList<int> FeModel::linesAtPoint(int point) const
{
    QList<int> out;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i]->start == point || lines[i]->end == point)
            out.append(i);
    return out;
}

QList<int> FeModel::withoutSuppressed(const QList<int> &ids) const
{
    QList<int> out;
    for (int id : ids)
        if (validLine(id) && !lines[id]->suppressed)
            out.append(id);
    return out;
}

QList<int> FeModel::lineAndPartIds(int line) const
{
    // An invalid index gives an empty list, so callers can loop over the result without a test of
    // their own.
    if (!validLine(line))
        return {};
    QList<int> out{line};
    out.append(lines[line]->listIds());
    return out;
}

QList<int> FeModel::expandLineIds(const QList<int> &ids) const
{
    QList<int> out;
    for (int id : ids)
        for (int part : lineAndPartIds(id))
            if (validLine(part))
                out.append(part);
    return uniqueIds(out);
}

double FeModel::lineLength(int line) const
{
    return validLine(line) ? pointDistance(lines[line]->start, lines[line]->end) : 0.0;
}

double FeModel::pointDistance(int a, int b) const
{
    // points.value returns (0,0) for an index out of range, so a bad id yields a distance from the
    // origin instead of an access outside the list.
    return QLineF(points.value(a), points.value(b)).length();
}

double FeModel::distanceToPoint(const QPointF &position, int point) const
{
    return QLineF(position, points.value(point)).length();
}

bool FeModel::isNearerToStart(double x, double y, int line) const
{
    if (!validLine(line))
        return false;
    const QPointF position(x, y);
    return distanceToPoint(position, lines[line]->start) <
           distanceToPoint(position, lines[line]->end);
}

QPolygonF FeModel::areaPolygon(int area) const
{
    QPolygonF polygon;
    if (area < 0 || area >= areas.size())
        return polygon;
    for (int p : areas[area].pointIds)
        polygon.append(points.value(p));
    return polygon;
}

QList<int> FeModel::areaOutlineLines(const QList<int> &ids) const
{
    const QList<int> kept = withoutSuppressed(ids);
    // Each end point may serve two line ends; a line that would be the third at a point goes.
    QList<int> free;
    for (int id : kept)
        for (int p : {lines[id]->start, lines[id]->end})
            if (!free.contains(p))
                free.append(p);
    // Every point is listed twice, one slot for each line end that it may serve. A line is
    // accepted only if it can take a slot at both ends, so earlier ids win: of 5-6, 5-7 and 5-8
    // the last is dropped.
    QList<int> available = free + free;
    QList<int> out;
    for (int id : kept) {
        const int a = available.indexOf(lines[id]->start);
        if (a < 0)
            continue;
        available.removeAt(a);
        const int b = available.indexOf(lines[id]->end);
        if (b < 0) {
            // The start slot is given back, otherwise a rejected line would block a later one at
            // that point.
            available.insert(a, lines[id]->start);
            continue;
        }
        available.removeAt(b);
        out.append(id);
    }
    return out;
}

// ---- Chains -------------------------------------------------------------------------------------

int FeModel::continuation(const QList<int> &ids, const QList<int> &chain, int point) const
{
    // At a branch the order of ids decides which line is followed. Invalid ids are passed over by
    // hasEnd.
    for (int id : ids)
        if (!chain.contains(id) && hasEnd(id, point))
            return id;
    return -1;
}

QList<int> FeModel::chainWalk(int s, int e, const QList<int> &ids, int *last) const
{
    QList<int> chain;
    int current = -1;
    // The first line is taken before the walk compares with e, so a closed chain with s equal to e
    // goes round instead of ending at once.
    for (int id : ids) {
        if (hasEnd(id, s)) {
            chain.append(id);
            current = otherEnd(id, s);
            break;
        }
    }
    // No listed line touches s: the walk begins at the start point of the first valid line
    // instead, with the chain still empty.
    if (current < 0) {
        current = s;
        for (int id : ids) {
            if (validLine(id)) {
                current = lines[id]->start;
                break;
            }
        }
    }
    // Every turn appends a line not yet in the chain, so the walk ends.
    while (current != e) {
        const int next = continuation(ids, chain, current);
        if (next < 0)
            break;
        chain.append(next);
        current = otherEnd(next, current);
    }
    if (last)
        *last = current;
    return chain;
}

QList<int> FeModel::chainOrder(int s, int e, const QList<int> &ids) const
{
    return chainWalk(s, e, ids, nullptr);
}

// Walks from point to point, taking a line that ends at e or one that points in the overall
// direction from s to e. Equal points give an empty list, as they define no direction.
QList<int> FeModel::pathBetweenPoints(int s, int e) const
{
    if (s < 0 || e < 0 || s >= points.size() || e >= points.size() || s == e)
        return {};
    const double direction =
        std::atan2(points[e].y() - points[s].y(), points[e].x() - points[s].x());
    QList<int> collected;
    int current = s;
    // Each step takes a line not collected yet: at most one step per model line.
    for (int step = 0; step < lines.size() && current != e; ++step) {
        int next = -1;
        for (int l : linesAtPoint(current)) {
            if (collected.contains(l))
                continue;
            const int o = otherEnd(l, current);
            if (o == current)
                continue;
            if (o == e) {
                next = l;
                break;
            }
            const double a = std::atan2(points[o].y() - points[current].y(),
                                        points[o].x() - points[current].x());
            // The remainder brings the difference into -pi to pi, so that angles close to pi and
            // -pi count as the same direction. The limit of 0.0001 rad is a sideways offset of 0.5
            // mm over 5000 mm.
            if (std::fabs(std::remainder(a - direction, 2.0 * M_PI)) < 0.0001) {
                next = l;
                break;
            }
        }
        if (next < 0)
            break;
        collected.append(next);
        current = otherEnd(next, current);
    }
    return chainOrder(s, e, collected);
}

QList<int> FeModel::orderedGroupLines(const IdGroup *group, const QList<int> &ids) const
{
    if (group == nullptr)
        return {};
    const int s = group->inputStart;
    const int e = group->inputEnd;
    // A leaf has no parts to put in order, so its lines are searched in the model along the
    // straight path and ids is not used.
    if (group->leaf)
        return pathBetweenPoints(s, e);
    QList<int> own;
    for (int id : ids)
        if (validLine(id) && !own.contains(id))
            own.append(id);
    if (own.isEmpty())
        return {};

    double total = 0.0;
    bool touches = false;
    for (int id : own) {
        total += lineLength(id);
        touches = touches || hasEnd(id, s);
    }
    QList<int> listed;
    if (!touches) {
        // Bridge a gap between the input start and the group: the line from the nearest end
        // point of the group back to the start.
        int nearest = -1;
        double best = 0.0;
        for (int id : own) {
            for (int p : {lines[id]->start, lines[id]->end}) {
                const double d = pointDistance(s, p);
                if (nearest < 0 || d < best) {
                    nearest = p;
                    best = d;
                }
            }
        }
        // Only a line that joins the nearest point directly to the start closes the gap. Placed
        // first in listed, it is where chainWalk begins; without one, the walk starts inside the
        // group.
        for (int l : linesAtPoint(nearest)) {
            if (hasEnd(l, s)) {
                listed.append(l);
                total += lineLength(l);
                break;
            }
        }
    }
    for (int id : own)
        if (!listed.contains(id))
            listed.append(id);

    int last = -1;
    QList<int> chain = chainWalk(s, e, listed, &last);
    // Bridging is tried only if the group's lines are too short to span the input ends: lines of
    // 2000 and 1500 mm for ends 5000 mm apart qualify, as 5000 > 3500.01.
    if (last != e && pointDistance(s, e) > total + 0.01) {
        // The group does not reach its input end: continue the chain with model lines met at
        // its end that run along the straight path towards the end point, then with the
        // group's own lines again; at most one step per model line.
        const QLineF path(points.value(s), points.value(e));
        // The extension is built on a copy and adopted only when it reaches the input end, so a
        // failed attempt leaves no foreign lines in the chain.
        QList<int> bridged = chain;
        int current = last;
        for (int step = 0; step < lines.size() && current != e; ++step) {
            int next = continuation(listed, bridged, current);
            if (next < 0) {
                for (int l : linesAtPoint(current)) {
                    const int o = otherEnd(l, current);
                    if (bridged.contains(l) || lines[l]->suppressed || o == current)
                        continue;
                    if (o == e || pointLineDistanceMax(points[o], path) < tolerance) {
                        next = l;
                        break;
                    }
                }
            }
            if (next < 0)
                break;
            bridged.append(next);
            current = otherEnd(next, current);
        }
        if (current == e)
            chain = bridged;
    }
    // No line of the group is lost: what the chain did not reach follows it.
    for (int id : own)
        if (!chain.contains(id))
            chain.append(id);
    return chain;
}
