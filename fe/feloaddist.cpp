// Partial area loads on the analysis net, clipped by Boost.Geometry on clockwise closed rings.
#include "fe/feloaddist.h"

// GCC 12 reports Boost.Geometry's rescale policy (instantiated by the polygon intersection below)
// as possibly reading an uninitialised factor; Boost sets it on every path.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include "fe/kolpnet.h"
#include "fe/lineclip.h"
#include "model/kolpdata.h"
#include "model/kolpgeometry.h"
#include "model/kolploads.h"
#include "model/kolprecords.h"

#include <boost/geometry/algorithms/intersection.hpp>
#include <boost/geometry/algorithms/within.hpp>
#include <boost/geometry/util/math.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <vector>

namespace {

namespace bg = boost::geometry;

// 0.5 sum (x_i + x_i+1)(y_i - y_i+1): positive for a clockwise ring (x right, y up).
double clockwiseArea(const QPolygonF &ring)
{
    double sum = 0.0;
    for (int i = 0; i + 1 < ring.size(); ++i)
        sum += (ring[i].x() + ring[i + 1].x()) * (ring[i].y() - ring[i + 1].y());
    return 0.5 * sum;
}

// Closes the ring and turns it clockwise.
void closeClockwise(QPolygonF &ring)
{
    if (ring.size() >= 3 && ring.first() != ring.last())
        ring.append(ring.first());
    if (ring.size() >= 4 && clockwiseArea(ring) < 0.0)
        std::reverse(ring.begin(), ring.end());
}

double cross(const QPointF &a, const QPointF &b, const QPointF &c)
{
    return (b.x() - a.x()) * (c.y() - b.y()) - (b.y() - a.y()) * (c.x() - b.x());
}

bool convex(const QVector<QPointF> &p)
{
    const int m = p.size();
    for (int k = 0; k < m; ++k)
        if (cross(p[(k + m - 1) % m], p[k], p[(k + 1) % m]) > 0.0)
            return false;
    return true;
}

bool insideTriangle(const QPointF &q, const QPointF &a, const QPointF &b, const QPointF &c)
{
    // a, b, c clockwise: q inside or on the edges when no turn is to the left.
    return cross(a, b, q) <= 0.0 && cross(b, c, q) <= 0.0 && cross(c, a, q) <= 0.0;
}

using Piece = std::array<QPointF, 3>;

// Triangles of a clockwise ring's corners (without the closing point): the fan about the mean of
// the corners for a convex ring, ear clipping for a concave one.
QList<Piece> triangulate(const QVector<QPointF> &p)
{
    QList<Piece> pieces;
    const int m = p.size();
    if (m == 3) {
        pieces.append({p[0], p[1], p[2]});
        return pieces;
    }
    if (convex(p)) {
        QPointF c(0, 0);
        for (const QPointF &q : p)
            c += q;
        c /= m;
        for (int k = 0; k < m; ++k)
            pieces.append({c, p[k], p[(k + m - 1) % m]});
        return pieces;
    }
    QVector<QPointF> rest = p;
    while (rest.size() > 3) {
        const int n = rest.size();
        int ear = -1;
        for (int i = 0; i < n && ear < 0; ++i) {
            const QPointF &a = rest[(i + n - 1) % n], &b = rest[i], &c = rest[(i + 1) % n];
            if (cross(a, b, c) >= 0.0)
                continue;  // reflex or straight corner
            bool empty = true;
            for (int j = 0; j < n && empty; ++j) {
                if (j == i || j == (i + n - 1) % n || j == (i + 1) % n)
                    continue;
                if (insideTriangle(rest[j], a, b, c) && rest[j] != a && rest[j] != b &&
                    rest[j] != c)
                    empty = false;
            }
            if (empty)
                ear = i;
        }
        if (ear < 0)
            break;  // a degenerate remainder: no further piece
        pieces.append({rest[(ear + 1) % n], rest[ear], rest[(ear + n - 1) % n]});
        rest.remove(ear);
    }
    if (rest.size() == 3 && cross(rest[0], rest[1], rest[2]) < 0.0)
        pieces.append({rest[2], rest[1], rest[0]});
    return pieces;
}

// Centroid and area from the corners at full precision (corners cut to whole millimetres would
// make every piece smaller and the resultant fall short of load times area); the normal
// resultant.
void finish(FeElementLoad &r, KOLP_PARTLOAD &load)
{
    double x[3], y[3];
    for (int k = 0; k < 3; ++k) {
        x[k] = r.corners[2 * k];
        y[k] = r.corners[2 * k + 1];
    }
    r.centroid[0] = (x[0] + x[1] + x[2]) / 3.0;
    r.centroid[1] = (y[0] + y[1] + y[2]) / 3.0;
    r.area = std::fabs((x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0])) / 2.0;
    load.resultant[2] += load.valueAt(r.centroid[0], r.centroid[1]) * r.area;
}

void fillValues(FeElementLoad &r, const KOLP_PARTLOAD &load)
{
    if (load.constant) {
        r.values[2] = load.qz1;
        return;
    }
    for (int k = 0; k < 3; ++k)
        r.values[3 * k + 2] = load.valueAt(r.corners[2 * k], r.corners[2 * k + 1]);
}

}  // namespace

QList<FeElementLoad> distributePartialLoad(KOLP_PARTLOAD &load, const MEBA95_KOLP &kolp)
{
    QList<FeElementLoad> out;
    // An outline that crosses itself or lies beyond the coordinate range has no area the net
    // could take as drawn: the check before the calculation refuses it.
    if (partLoadOutlineFault(&load))
        return out;
    QPolygonF loadRing = partLoadOutlinePolygon(&load, false);
    closeClockwise(loadRing);
    if (loadRing.size() < 4)
        return out;
    for (int i = 0; i < kolp.netElements.size(); ++i) {
        const FeNetElement &e = kolp.netElements[i];
        if (!e.nodes[0] || !e.nodes[1] || !e.nodes[2])
            continue;
        // The triangle at full precision, as solvex loads a whole one: pieces of neighbouring
        // triangles and whole triangles then tile the load's outline without gaps or overlaps.
        QPolygonF tri;
        for (const FeNetNode *n : e.nodes)
            tri.append(QPointF(n->x, n->y));
        closeClockwise(tri);
        if (tri.size() < 4)
            continue;
        if (bg::within(tri, loadRing)) {
            FeElementLoad r;
            r.elementIndex = i + 1;
            r.type = load.constant ? 1 : 2;
            for (int k = 0; k < 3; ++k) {
                r.corners[2 * k] = e.nodes[k]->x;
                r.corners[2 * k + 1] = e.nodes[k]->y;
            }
            fillValues(r, load);
            finish(r, load);
            out.append(r);
            continue;
        }
        std::vector<QPolygonF> rings;
        bg::intersection(tri, loadRing, rings);
        for (const QPolygonF &ring : rings) {
            if (ring.size() < 4)
                continue;
            const double a = clockwiseArea(ring);
            if (a < 0.0 || bg::math::equals(a, 0.0))
                continue;
            const QVector<QPointF> corners(ring.begin(), ring.end() - 1);
            for (const Piece &p : triangulate(corners)) {
                FeElementLoad r;
                r.elementIndex = i + 1;
                r.type = load.constant ? 3 : 4;
                for (int k = 0; k < 3; ++k) {
                    r.corners[2 * k] = p[k].x();
                    r.corners[2 * k + 1] = p[k].y();
                }
                fillValues(r, load);
                finish(r, load);
                out.append(r);
            }
        }
    }
    return out;
}

QList<FeElementLoad> distributePartialLoad(KOLP_PARTLOAD &load)
{
    return distributePartialLoad(load, meba95_data.kolp);
}

namespace {

// Area and resultant of the pieces: each piece's area times the load at its centroid.
void addPieces(const std::vector<QPolygonF> &rings, const KOLP_PARTLOAD &load, double sign,
               double *area, double *resultant)
{
    for (const QPolygonF &ring : rings) {
        if (ring.size() < 4)
            continue;
        const double a = std::fabs(clockwiseArea(ring));
        if (bg::math::equals(a, 0.0))
            continue;
        // The centroid of the closed ring: sum (p_i + p_i+1) cross_i / (6 A) with the signed A.
        double cx = 0.0, cy = 0.0, twiceA = 0.0;
        for (int i = 0; i + 1 < ring.size(); ++i) {
            const double cr = ring[i].x() * ring[i + 1].y() - ring[i + 1].x() * ring[i].y();
            cx += (ring[i].x() + ring[i + 1].x()) * cr;
            cy += (ring[i].y() + ring[i + 1].y()) * cr;
            twiceA += cr;
        }
        const QPointF c(cx / (3.0 * twiceA), cy / (3.0 * twiceA));
        *area += sign * a;
        *resultant += sign * load.valueAt(c.x(), c.y()) * a * 1e-6;
    }
}

}  // namespace

PartialLoadOnPanel partialLoadOnPanel(const KOLP_PARTLOAD &load, MEBA95_DATA &data)
{
    PartialLoadOnPanel r;
    r.fault = partLoadOutlineFault(&load);
    if (r.fault)
        return r;
    QPolygonF loadRing = partLoadOutlinePolygon(&load, false);
    closeClockwise(loadRing);
    if (loadRing.size() < 4)
        return r;
    addPieces({loadRing}, load, 1.0, &r.area, &r.resultant);
    // The wall outline leaves out the openings beyond the coordinate range, as the net does.
    QPolygonF wall = wallOutlinePolygon(data);
    closeClockwise(wall);
    try {
        std::vector<QPolygonF> onWall;
        if (wall.size() >= 4)
            bg::intersection(loadRing, wall, onWall);
        addPieces(onWall, load, 1.0, &r.areaOnPanel, &r.resultantOnPanel);
        // Less what lies over an opening (openings do not overlap: the net has none of them).
        for (const KOLP_LOCH *opening : data.openings) {
            if (opening == nullptr || !opening->pending)
                continue;
            QPolygonF hole = openingOutlinePolygon(opening, false);
            closeClockwise(hole);
            if (hole.size() < 4)
                continue;
            for (const QPolygonF &piece : onWall) {
                std::vector<QPolygonF> over;
                bg::intersection(piece, hole, over);
                addPieces(over, load, -1.0, &r.areaOnPanel, &r.resultantOnPanel);
            }
        }
    } catch (const std::exception &) {
        // The clipper gave up on the outlines: no share on the panel can be named.
        r.areaOnPanel = r.resultantOnPanel = 0.0;
        r.clipFailed = true;
        return r;
    }
    r.areaOnPanel = std::max(0.0, r.areaOnPanel);
    return r;
}
