#include "fe/lineclip.h"

#include <QtMath>

#include <boost/geometry/algorithms/correct.hpp>
#include <boost/geometry/algorithms/difference.hpp>
#include <boost/geometry/algorithms/intersection.hpp>

#include <cmath>
#include <vector>

namespace bg = boost::geometry;

namespace {

QList<QLineF> toLines(const std::vector<QLineString> &pieces)
{
    QList<QLineF> lines;
    for (const QLineString &ls : pieces) {
        if (ls.size() >= 2)
            lines.append(QLineF(ls.front(), ls.back()));
    }
    return lines;
}

bool near(const QPointF &a, const QPointF &b)
{
    return std::fabs(a.x() - b.x()) < 0.01 && std::fabs(a.y() - b.y()) < 0.01;
}

// True when the piece a-b covers the edge p-q (in either direction) within 0.01.
bool coversEdge(const QPointF &a, const QPointF &b, const QPointF &p, const QPointF &q)
{
    return (near(a, p) && near(b, q)) || (near(b, p) && near(a, q));
}

}  // namespace

QLineString lineString(const QLineF &line)
{
    QLineString ls;
    ls.push_back(line.p1());
    ls.push_back(line.p2());
    return ls;
}

void correctPolygon(QPolygonF &polygon)
{
    bg::correct(polygon);
}

QList<QLineF> intersectLinePolygon(QPolygonF &polygon, const QLineF &line)
{
    correctPolygon(polygon);
    std::vector<QLineString> pieces;
    bg::intersection(lineString(line), polygon, pieces);
    return toLines(pieces);
}

QList<QLineF> subtractPolygonFromLine(QPolygonF &polygon, const QLineF &line)
{
    correctPolygon(polygon);
    const QLineString ls = lineString(line);
    std::vector<QLineString> outside;
    bg::difference(ls, polygon, outside);
    QList<QLineF> result = toLines(outside);

    if (polygon.isEmpty())
        return result;
    std::vector<QLineString> inside;
    bg::intersection(ls, polygon, inside);
    const int n = polygon.size();
    for (const QLineF &piece : toLines(inside)) {
        for (int i = 0; i < n; ++i) {
            if (coversEdge(piece.p1(), piece.p2(), polygon[i], polygon[(i + 1) % n])) {
                result.append(piece);
                break;
            }
        }
    }
    return result;
}

std::vector<QPointF> linePolygonCrossings(QPolygonF &polygon, const QLineF &line)
{
    correctPolygon(polygon);
    std::vector<QPointF> points;
    bg::intersection(lineString(line), polygon, points);
    return points;
}

namespace {

// The distance of p from the segment s: the perpendicular distance while p lies closer to both
// end points than the segment is long, else the smaller (or, with larger set, the larger) end
// distance.
double segmentDistance(const QPointF &p, const QLineF &s, bool larger)
{
    const double length = s.length();
    const double d1 = QLineF(p, s.p1()).length();
    const double d2 = QLineF(p, s.p2()).length();
    if (length > d1 && length > d2)
        return distanceToLine(p, s);
    return larger ? qMax(d1, d2) : qMin(d1, d2);
}

}  // namespace

double pointLineDistance(const QPointF &p, const QLineF &s)
{
    return segmentDistance(p, s, false);
}

double pointLineDistanceMax(const QPointF &p, const QLineF &s)
{
    return segmentDistance(p, s, true);
}

double distanceToLine(const QPointF &p, const QLineF &l)
{
    const double dx = l.x2() - l.x1();
    const double dy = l.y2() - l.y1();
    return std::fabs(dy * p.x() - dx * p.y() + l.y1() * l.x2() - l.x1() * l.y2()) /
           std::sqrt(dy * dy + dx * dx);
}

bool pointsCoincide(double ax, double ay, double bx, double by, double tolerance)
{
    const double dx = ax - bx;
    const double dy = ay - by;
    return std::fabs(dx) < tolerance && std::fabs(dy) < tolerance &&
           std::sqrt(dx * dx + dy * dy) < tolerance;
}
