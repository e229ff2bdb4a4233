// PartLoadItem: a partial area load of the wall panel (record KOLP_PARTLOAD) in the editor
// scene. Its position is the load's anchor point; it draws the rectangle, polygon or circle of
// the record, a red dot at the anchor, the labels of anchor coordinates and name and, when
// selected, a dotted box with its diagonals. Dropped on the wall it writes the anchor back into
// the record, dropped elsewhere it goes back to the record's anchor; Control with an arrow key
// moves the load by one unit, Shift with an arrow key changes the width or height of a
// rectangular load by one unit, the record with the drawing.
//
// The item keeps copies of the nine ordinates (qx1..3, qy1..3, qz1..3), of the three point
// numbers P1..P3 (taken from the record when the tree item is set) and, as its id, the number
// of its load case.
#pragma once

#include "editor/elementitem.h"

#include <QBrush>
#include <QPen>
#include <QRectF>

struct KOLP_PARTLOAD;
class QDataStream;
class QStandardItem;

class PartLoadItem : public ElementItem<QGraphicsItem> {
    Q_OBJECT
public:
    // rect: partLoadBoundingRect of the record; ordinates in the order of the member.
    PartLoadItem(QObject *wall, const QString &name, const QPointF &pos, const QRectF &rect,
                 double qx1, double qx2, double qx3, double qy1, double qy2, double qy3,
                 double qz1, double qz2, double qz3, QGraphicsScene *scene);

    // Links the tree item and copies the record's point numbers.
    void setTreeItem(KOLP_TreeItem *item);
    KOLP_PARTLOAD *dataRecord() const;
    // Writes the position into the record's anchor point (nothing without a record).
    void storePosition();
    // A new drawing rectangle, announced to the scene.
    void setRect(const QRectF &r)
    {
        prepareGeometryChange();
        rect = r;
    }
    // Copies ordinates and point numbers from the record.
    void copyValues(const KOLP_PARTLOAD &record);

    // The outline in item coordinates (odd-even fill); empty without a record.
    QPainterPath shape() const override;
    // The rectangle (0, 0) to (width, height) of rect, normalised.
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;

    QObject *wall = nullptr;
    QRectF rect;
    QPen pen;
    QBrush brush;
    // Tree node of the load case chosen in the dialog; null until then.
    QStandardItem *loadCaseItem = nullptr;
    double ordinates[9] = {};
    qint32 pointNumbers[3] = {1, 2, 3};
    int dotSize = 0;
    int labelSize = 0;

public slots:
    void setPen(QPen p) { pen = p; }
    void setBrush(QBrush b) { brush = b; }

protected:
    void writeBack() override { storePosition(); }
    void placeFromRecord() override;
    // Control: the load moves by one unit (the record's anchor follows); Shift alone: a
    // rectangle changes its width or height by one unit, down to 1.
    bool arrowAction(int key, Qt::KeyboardModifiers modifiers) override;
};

// Clipboard: the stream head (name, position, z value), then rect, pen, brush, the nine
// ordinates and the three point numbers.
QDataStream &operator<<(QDataStream &stream, const PartLoadItem &item);
QDataStream &operator>>(QDataStream &stream, PartLoadItem &item);
