// The symbols the element items draw: bearing triangles, springs and the clamp of the supports,
// the arrows of the loads. Each helper builds its path in item coordinates, draws it with the
// painter's current pen and brush when a painter is given, and returns the path it drew (not
// simplified: QPainterPath::simplified keeps only areas, so it would drop the open lines of
// the springs, stems and roller lines).
//
// Angles are in degrees and turn the symbol with Qt's QTransform::rotate (clockwise on the
// screen, whose y axis points down).
#pragma once

#include <QLineF>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>

class QPainter;

// The bearing of a fixed translation: a triangle with its apex at p0, sides of length s and a
// half opening of pi / f, opening towards -x before the rotation by angle about p0. With
// rotationFixed the triangle becomes a T of stem (apex to the base's midpoint) and base; unless
// bothFixed a roller line runs parallel to the base, s / 5 beyond it.
QPainterPath drawBearingSymbol(QPainter *painter, const QPointF &p0, double angle, bool bothFixed,
                               bool rotationFixed, double s, double f);
// A spring of length L and width w from p0 along +x turned by angle: a lead of 0.2 L, eight
// teeth of pitch 0.075 L alternating +w/2, -w/2, back to the axis, the rest of the lead and a
// bar of width w across the end.
QPainterPath drawSpringSymbol(QPainter *painter, const QPointF &p0, double angle, double w,
                              double L);
// The clamp of a fixed rotation about z: squares of half width 0.2 s and 0.3 s around the origin
// and a line from (0.3 s, 0.3 s) to (s, s).
QPainterPath drawClampSymbol(QPainter *painter, double s);
// The spring of the rotation about z: a lead of s / 4, three quarters of a circle of diameter
// 0.75 s, a bar across its end; the whole turned by -45 degrees.
QPainterPath drawRotationalSpringSymbol(QPainter *painter, double s);

// The closed arrowhead with its tip at p1 for the line p1-p2: sides of length size at pi / d on
// either side of the line (d = 2.5 gives 18 degrees).
QPolygonF arrowHead(const QPointF &p1, const QPointF &p2, double size, double d);
// An arrow with its tip at line's first point: head (size, divisor 2.5), then the line. Nothing
// when the line is shorter than size / 2. Returns whether it drew.
bool drawSingleArrow(QPainter *painter, const QLineF &line, double size);
// The double arrow of a moment vector: a head at the first point and a second head size further
// along the line, then the line. Nothing when the line is shorter than size / 2.
bool drawDoubleArrow(QPainter *painter, const QLineF &line, double size);
