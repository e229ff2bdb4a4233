// Clipping of straight lines by polygons, done by Boost.Geometry on Qt's own point and polygon
// types, and the point-to-edge distance used by the contact tests of the editor.
#pragma once

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QPolygonF>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/linestring.hpp>
#include <boost/geometry/geometries/register/point.hpp>
#include <boost/geometry/geometries/register/ring.hpp>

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

// Distance of p to the line l: the perpendicular distance to the infinite line when l is longer
// than both distances from p to its end points, else the larger of those two distances.
double pointLineDistanceMax(const QPointF &p, const QLineF &l);
