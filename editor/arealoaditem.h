// AreaLoadItem: the area load and self weight of the whole panel (record KOLP_AREALOAD) in the
// editor scene: a picture of two weights at the panel's upper-left corner as the scene shows it
// (smallest x, largest y of the wall; on a polygonal wall the first outline point of smallest
// x), with the label of unit weight, qx and qy and the name. The symbol keeps its size on the
// screen at every zoom; it cannot be moved and has no tool tip.
//
// The item keeps copies of qx, qy and the unit weight and, as its id, the number of its load
// case (-1 until one is assigned); qz and the self-weight direction live in the record only.
#pragma once

#include "editor/elementitem.h"

#include <QGraphicsPixmapItem>
#include <QPixmap>

struct KOLP_AREALOAD;
class QDataStream;
class QStandardItem;

class AreaLoadItem : public ElementItem<QGraphicsPixmapItem> {
    Q_OBJECT
public:
    AreaLoadItem(QObject *wall, const QString &name, double qx, double qy, double unitWeight,
                 QGraphicsScene *scene);

    KOLP_AREALOAD *dataRecord() const;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;
    // The picture's rectangle (0, -h) ... (w, 0) at the zoom of the last paint.
    QRectF boundingRect() const override;
    QPainterPath shape() const override;

    // The value label: "ρ/qx/qy = <unit weight, 0 decimals>/<qx, 3 decimals>/<qy, 3 decimals>".
    QString valueText() const;

    QPixmap pixmap;
    double qx = 0.0;
    double qy = 0.0;
    double unitWeight = 0.0;
    QObject *wall = nullptr;
    // Tree node of the load case chosen in the dialog; null until then.
    QStandardItem *loadCaseItem = nullptr;
    int symbolSize = 0;
    int fontSize = 0;
    // scale() over the view's zoom at the last paint: the symbol's size in item units.
    double zoomFactor = 1.0;

signals:
    void resized(AreaLoadItem *Line);

protected:
    // No key handling of its own: the item neither moves nor resizes.
    void keyPressEvent(QKeyEvent *event) override { QGraphicsPixmapItem::keyPressEvent(event); }

private:
    // Width and height of the drawn symbol.
    double symbolWidth() const;
    double symbolHeight() const;
};

// Clipboard: the stream head (name, position, z value), then qx, qy, unit weight and scale.
QDataStream &operator<<(QDataStream &stream, const AreaLoadItem &item);
QDataStream &operator>>(QDataStream &stream, AreaLoadItem &item);
