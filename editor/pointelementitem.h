// PointElementItem: the shared base of the element items that stand for one point of the wall
// panel (point supports, single loads, detail points of the panel). On top of the element item
// pattern (elementitem.h) it holds
//   - the position filter: every proposed position (drag, toolbox, dialog, paste) is rounded
//     to whole millimetres and kept inside the rectangular wall: a point within the wall's
//     FemRand margins is pulled onto the margin line, unless it lies closer to the edge than a
//     tenth of the margin, where it stays; a point outside goes onto the wall's edge; a point
//     inside the margins is pushed out of the openings (checkCollision). A polygonal wall is
//     not filtered;
//   - storePosition, which writes the position into the record (mouse release on the wall,
//     toolbox moves), and placeFromRecord, which puts the item back on the record's point (a
//     release off the wall);
//   - the collision test against the openings, which only corrects the proposed position and
//     never moves the item;
//   - the labels of coordinates and name drawn at a size that does not follow the zoom.
// A kind supplies the x and y fields of its record (recordXY), its drawing and its clipboard
// fields.
#pragma once

#include "editor/elementitem.h"

class LochRectItem;

class PointElementItem : public ElementItem<QGraphicsItem> {
    Q_OBJECT
public:
    // The common construction; the kind sets its members and then its position (placeAt).
    PointElementItem(QObject *wall, const QString &name, QGraphicsScene *scene, int typeCode);

    // Record x and y become the item's position, then the item is placed there again. Nothing
    // without a record.
    void storePosition();
    // The record's x and y, which the analysis uses (the position filter may have drawn the item
    // elsewhere); false without a record.
    bool recordPosition(QPointF *pos) const;
    // Puts the item at a typed or stored position past the position filter: what is drawn is
    // what is stored, also beyond the wall's edge (the check before the calculation names it).
    // Only a drag goes through the filter.
    void placeAt(const QPointF &pos);

    // Tests pos against the openings of the scene, topmost first, and corrects it at the first
    // opening it lies in (collidesWithOpening). Returns 1 on a collision and then gives the
    // opening's name and type code where asked; 0 otherwise. flag (1 from the dialogs, 0 from
    // the position filter) changes nothing. The item is not moved.
    int checkCollision(QPointF &pos, int flag, QString *name, int *type);
    // The test against one opening. Rectangle: a point more than a whole millimetre inside each
    // edge leaves across the nearest edge and lies 2 mm beyond it (a tie between a horizontal
    // and a vertical way out goes vertical, between left and right to the left, between top
    // and bottom to the bottom). Other shapes: a point inside the outline returns to the
    // record's position, or as shapedOpeningRule says. No collision for a null opening or an
    // opening without a record.
    bool collidesWithOpening(const LochRectItem *opening, QPointF &pos) const;

    QObject *wall = nullptr;
    // Label point size (0: no labels).
    int fontSize = 0;

    // The square of half width FemRand around the point (the symbols and labels reach
    // further; the editor view repaints its whole viewport).
    QRectF boundingRect() const override;
    // A circle around the point: radius CollisionRand during the collision test of all items
    // (ShapeMode 1), FemRand otherwise.
    QPainterPath shape() const override;

protected:
    // The record's x and y fields; false without a record.
    virtual bool recordXY(double **x, double **y) const = 0;
    void setRecordPosition(const QPointF &pos);
    // What a point inside an opening of another shape than the rectangle does:
    // ReturnToRecord: back to the record's position, no collision without a record;
    // ReturnOrStay: back to the record's position, without a record a collision in place;
    // StayInPlace: a collision in place, the point unchanged.
    enum ShapedOpeningRule { ReturnToRecord, ReturnOrStay, StayInPlace };
    virtual ShapedOpeningRule shapedOpeningRule() const { return ReturnToRecord; }

    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void writeBack() override { storePosition(); }
    // The item on the record's x and y (placeAt).
    void placeFromRecord() override;

    // Draws " (x/y)" (the rounded scene position) when showXY and the name one line above it
    // when showName, with the painter's font at fontSize points, scaled against the view's zoom.
    void paintLabels(QPainter *painter, bool showXY, bool showName);

private:
    bool placing = false;  // placeAt at work: the filter stands aside
};
