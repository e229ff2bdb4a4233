// Clipping of straight lines by polygons, done by Boost.Geometry on Qt's own point and polygon
// types, and the point-to-edge distance used by the contact tests of the editor.
// Only the registration of the Qt types is included here; a source that calls a Boost.Geometry
// algorithm itself includes that algorithm's header (see fe/CMakeLists.txt for why these sources
// stay within the fe library and its tests).
#pragma once

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QPolygonF>

#include <boost/geometry/core/cs.hpp>
#include <boost/geometry/geometries/linestring.hpp>
#include <boost/geometry/geometries/register/point.hpp>
#include <boost/geometry/geometries/register/ring.hpp>

#include <vector>

// QPointF is a two-dimensional Cartesian point of doubles, QPolygonF a closed clockwise ring.
BOOST_GEOMETRY_REGISTER_POINT_2D_GET_SET(QPointF, double, boost::geometry::cs::cartesian, x, y,
                                         setX, setY)
BOOST_GEOMETRY_REGISTER_RING(QPolygonF)

// A line as handed to Boost.Geometry: the two-point linestring p1, p2.
using QLineString = boost::geometry::model::linestring<QPointF>;
QLineString lineString(const QLineF &line);

// Closes the polygon and makes it clockwise, in place (Boost.Geometry `correct`).
void correctPolygon(QPolygonF &polygon);

// The pieces of the line inside the polygon or on its boundary, in the line's direction.
// The polygon is corrected in place.
QList<QLineF> intersectLinePolygon(QPolygonF &polygon, const QLineF &line);

// The pieces of the line not inside the polygon, followed by the pieces that run along a whole
// edge of the polygon (within 0.01). The polygon is corrected in place.
QList<QLineF> subtractPolygonFromLine(QPolygonF &polygon, const QLineF &line);

// The points where the line meets the polygon's boundary (the point intersection of the line with
// the ring), in Boost.Geometry's order. The polygon is corrected in place.
std::vector<QPointF> linePolygonCrossings(QPolygonF &polygon, const QLineF &line);

// Plane helpers of the analysis model and the editor's contact tests (points and segments in mm).
// The distance of p from the segment s: the perpendicular distance when s is longer than both
// distances from p to its end points, else the smaller (pointLineDistance) or the larger
// (pointLineDistanceMax) of those two. A zero-length segment gives the end distances; the larger
// one makes pointLineDistanceMax the on-segment test of the model.
double pointLineDistance(const QPointF &p, const QLineF &s);
double pointLineDistanceMax(const QPointF &p, const QLineF &s);
// The perpendicular distance of p from the infinite line through the two points of l.
double distanceToLine(const QPointF &p, const QLineF &l);
// True when |ax - bx|, |ay - by| and the distance are all strictly below the tolerance.
bool pointsCoincide(double ax, double ay, double bx, double by, double tolerance);
