/*
 * Finds where a straight segment meets an axis-parallel rectangle and, for openings, moves the
 * segment's start so that it stops there. contact() does the shared work: it collects the boundary
 * crossings and turns them into an edge or corner code, with twoPointCode() judging a pair of
 * crossings. The two public rectangle tests differ only in the distance a single crossing must
 * exceed. segmentOpeningContact() builds on the first of them and chooses the correction by the
 * code; it changes the start only, so moving the end along is left to the caller.
 */
#include "editor/contacttests.h"

#include "fe/lineclip.h"

#include <QLineF>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// The index of an edge is also its contact code, which is why nearestEdge() can return it
// directly. Top and bottom, left and right hold for w and h that are not negative.
struct RectEdges
{
    QLineF edge[4];
};

RectEdges rectEdges(double x, double y, double w, double h)
{
    const QPointF p0(x, y), p1(x + w, y), p2(x + w, y + h), p3(x, y + h);
    return {{QLineF(p0, p1), QLineF(p1, p2), QLineF(p2, p3), QLineF(p3, p0)}};
}

// Nearest edge of q with its distance; the lower edge number wins a tie.
int nearestEdge(const RectEdges &r, const QPointF &q, double *distance = nullptr)
{
    int k = 0;
    double best = pointLineDistanceMax(q, r.edge[0]);
    // A NaN kept in best would make every later comparison false; infinity lets the first finite
    // distance win. If no edge gives a finite one, the result is -1 with an infinite distance.
    if (!std::isfinite(best)) {
        k = -1;
        best = std::numeric_limits<double>::infinity();
    }
    for (int i = 1; i < 4; ++i) {
        const double d = pointLineDistanceMax(q, r.edge[i]);
        if (d < best) {
            best = d;
            k = i;
        }
    }
    if (distance)
        *distance = best;
    return k;
}

int twoPointCode(const RectEdges &r, QPointF q1, QPointF q2)
{
    int e1 = nearestEdge(r, q1), e2 = nearestEdge(r, q2);
    // A segment crossing from the right edge to the left edge is the mirror of one crossing from
    // left to right: it meets the same corner.
    if (e1 == 1 && e2 == 3) {
        qSwap(q1, q2);
        qSwap(e1, e2);
    }
    double a[4], b[4];
    for (int i = 0; i < 4; ++i) {
        a[i] = pointLineDistanceMax(q1, r.edge[i]);
        b[i] = pointLineDistanceMax(q2, r.edge[i]);
    }
    auto pair = [&](int u, int v) { return (e1 == u && e2 == v) || (e1 == v && e2 == u); };
    if (pair(3, 0))
        return 4;
    if (pair(0, 1))
        return 5;
    if (pair(1, 2))
        return 6;
    if (pair(3, 2))
        return 7;
    // The mean distance of both crossings picks the side, the left one on a tie. With 20 and 40
    // from the left edge and 80 and 60 from the right, 30 <= 70 picks the left side, and 20 < 40
    // gives code 4.
    if (pair(0, 2)) {
        if ((a[3] + b[3]) / 2 <= (a[1] + b[1]) / 2)
            return a[3] < b[3] ? 4 : 7;
        return a[3] < b[3] ? 6 : 5;
    }
    // After the swap above q1 is the left crossing. In a rectangle 100 high, crossings 40 and 10
    // below the top have the means 25 and 75, so the top side is taken; q1 is nearer the bottom
    // (60 < 90), which gives code 4.
    if (e1 == 3 && e2 == 1) {
        if ((a[0] + b[0]) / 2 <= (a[2] + b[2]) / 2)
            return a[2] < b[2] ? 4 : 5;
        return a[2] < b[2] ? 6 : 7;
    }
    // Reached when both crossings have the same nearest edge or one of them has none.
    return -1;
}

int contact(double x, double y, double w, double h, const QPointF &p1, const QPointF &p2,
            QList<QPointF> &points, double singlePointMinDistance)
{
    QPolygonF rect({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
    const std::vector<QPointF> hits = linePolygonCrossings(rect, QLineF(p1, p2));
    // The list is appended to, not cleared, and filled before the code is known: it can hold
    // crossings although -1 is returned.
    for (const QPointF &q : hits)
        points.append(q);

    const RectEdges r = rectEdges(x, y, w, h);
    if (hits.size() == 1) {
        double d = 0.0;
        const int k = nearestEdge(r, hits[0], &d);
        return d > singlePointMinDistance ? k : -1;
    }
    if (hits.size() == 2)
        return twoPointCode(r, hits[0], hits[1]);

    // Without one or two crossings only a segment with both ends inside counts as contact.
    if (!rect.containsPoint(p1, Qt::OddEvenFill) || !rect.containsPoint(p2, Qt::OddEvenFill))
        return -1;
    double d1 = 0.0, d2 = 0.0;
    const int k1 = nearestEdge(r, p1, &d1);
    const int k2 = nearestEdge(r, p2, &d2);
    // On a tie the start point is projected. In a rectangle at (0, 0), 100 wide and 50 high, the
    // segment (30, 10) to (60, 20) gives the point (30, 0) and code 0.
    const QPointF p = d2 < d1 ? p2 : p1;
    const int k = d2 < d1 ? k2 : k1;
    switch (k) {
    case 0: points.append(QPointF(p.x(), y)); break;
    case 1: points.append(QPointF(x + w, p.y())); break;
    case 2: points.append(QPointF(p.x(), y + h)); break;
    case 3: points.append(QPointF(x, p.y())); break;
    default: break;
    }
    return k;
}

}  // namespace

int rectSegmentContact(double x, double y, double, double, double w, double h, const QPointF &p1,
                       const QPointF &p2, QList<QPointF> &points)
{
    // Minus infinity switches the distance condition off, so a single crossing counts even
    // directly on its edge.
    return contact(x, y, w, h, p1, p2, points, -std::numeric_limits<double>::infinity());
}

int rectLineContact(const QPointF &p1, const QPointF &p2, double x, double y, double, double,
                    double w, double h, QList<QPointF> &points)
{
    return contact(x, y, w, h, p1, p2, points, 1.0);
}

bool segmentOpeningContact(const OpeningContactShape &opening, const QPointF &a, const QPointF &b,
                           QPointF &pos, const QPointF &end)
{
    if (!opening.hasRecord)
        return false;
    if (!opening.rectangular) {
        QPainterPath segment;
        segment.setFillRule(Qt::WindingFill);
        segment.moveTo(pos);
        segment.lineTo(end);
        segment.closeSubpath();
        if (!opening.outline.translated(opening.position).intersects(segment))
            return false;
        pos = QPointF(qMin(a.x(), b.x()), qMin(a.y(), b.y()));
        return true;
    }

    const double x = opening.position.x(), y = opening.position.y();
    const double w = opening.size.width(), h = opening.size.height();
    QList<QPointF> points;
    const int u = rectSegmentContact(x, y, 0.0, 0.0, w, h, pos, end, points);
    if (u < 0 || points.isEmpty())
        return false;
    const QPointF s = points.first();
    const double px = pos.x(), py = pos.y();
    const double tolerance = 0.1;
    switch (u) {
    case 1:
    case 3:
        // At the left edge the segment's width is taken off, so that with pos as the left end the
        // right end touches. For a left edge at 100 and a segment from 60 to 110, pos.x becomes
        // 100 - 50 = 50.
        pos.setX(u == 1 ? s.x() : s.x() - std::fabs(end.x() - pos.x()));
        // A segment already resting on the edge moves by less than the tolerance and is reported
        // as free.
        return std::fabs(pos.x() - px) >= tolerance;
    case 0:
    case 2:
        pos.setY(u == 2 ? s.y() : s.y() - std::fabs(end.y() - pos.y()));
        return std::fabs(pos.y() - py) >= tolerance;
    default: {
        const QPointF corner[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
        const QPointF k = corner[u - 4];
        const QPointF d = end - pos;
        if (std::fabs(d.x()) < std::fabs(d.y())) {
            // A steep segment is moved sideways, on the side of the corner, until its line
            // passes both corners of that side: shifting it up or down would take it along
            // itself (through tan 90°, without limit for a vertical one) and never off the
            // opening.
            const double slope = d.x() / d.y();
            // Solves the segment's line for the start x at which it passes k.x at the top and at
            // the bottom of the opening. With slope 0.5, k.x 100, pos.y 80 and an opening from y
            // 100 to 140 this gives 90 and 70; on the left side the smaller one, 70, clears both
            // corners.
            const double atTop = k.x() - slope * (y - pos.y());
            const double atBottom = k.x() - slope * (y + h - pos.y());
            pos.setX(k.x() <= x ? std::min(atTop, atBottom) : std::max(atTop, atBottom));
            return std::fabs(pos.x() - px) >= tolerance;
        }
        const double dx = k.x() - pos.x();
        // QLineF measures angles counterclockwise with y pointing up, so the tangent has the
        // opposite sign of the slope in the scene. Steep segments were handled above, which keeps
        // it between -1 and 1.
        double t = std::tan(QLineF(pos, end).angle() * M_PI / 180.0) * dx;
        if (u == 4 || u == 6)
            t -= std::fabs(end.y() - pos.y());
        pos.setY(k.y() + t);
        return std::fabs(pos.y() - py) >= tolerance;
    }
    }
}
