// The checks of the scene before an analysis: collisions of elements with openings and of
// joints with each other (MainWindow::checkItemCollisions) and elements outside the wall
// (MainWindow::checkItemsInsideWand). Both use the minimal node distance of the calculation
// settings as their tolerance and switch the element items to their collision outline while
// they run. The helpers below are theirs.
#pragma once

#include <QList>
#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

class QGraphicsItem;

// The item's QObject property "name"; empty for a null item or an item that is no QObject.
QString itemName(QGraphicsItem *item);

// The bounded intersections of the segment with the edges of the closed outline, edge by edge
// in outline order (the last edge runs back to the first vertex). Empty for an empty outline.
QList<QPointF> lineOutlineIntersections(const QPolygonF &outline, const QLineF &segment);

// Whether two joint lines meet: the smallest distance of an end point of either from the other
// segment (pointLineDistance) is at most tol, or the segments cross within both of them.
bool segmentsMeet(const QLineF &a, const QLineF &b, double tol);

// Whether p lies outside the wall: outside wallRect always; inside for a rectangular wall
// (outlineKind 0) otherwise; for a polygonal wall inside when it lies closer than the tolerance
// (minDeltaPoint, meba95_data.feModel.tolerance)
// to an edge of wallOutline, else outside exactly when innerOutline (the outline moved inwards
// by the tolerance) does not contain it.
bool isOutsideWall(const QRectF &wallRect, const QPolygonF &innerOutline,
                   const QPolygonF &wallOutline, const QPointF &p, int outlineKind);

// The wall as the check of elements outside it sees it: the wall item's bounding rectangle
// grown by 5 on every side, the outline of the component's wall and that outline moved inwards
// by the tolerance.
class WallTest {
public:
    explicit WallTest(const QGraphicsItem &wallItem);
    // isOutsideWall for p.
    bool outside(const QPointF &p) const;
    // Whether the element lies outside the wall as the check before the calculation tests it: a
    // point element by its drawn position or its record's, a beam and a line support or line
    // load that is not cut automatically by either end point, a joint not cut automatically by
    // either end point or wholly outside; false for every other kind.
    bool checkedOutside(QGraphicsItem *item) const;
    // Whether an element's place falls off the wall: checkedOutside, and an opening or a
    // partial-area load whose outline does not reach into the wall at all (an area load covers
    // the wall and is never off it).
    bool placeOffWall(QGraphicsItem *item) const;

private:
    QRectF m_rect;
    QPolygonF m_outline, m_inner;
    int m_kind;
};
