// PointSupportItem: a point support of the wall panel in the editor scene (record
// KOLP_POINTSUPPORT). It draws the bearing symbols of the calculation mode: in the plane a
// triangle (fixed x and/or y; a T when the rotation about z is fixed too), springs along x and y,
// the clamp and the rotational spring; across the plane a circle for a fixed or elastic z. The
// position filter, the opening test, the write-back and the labels come from PointElementItem.
//
// The item keeps copies of the drawn values: the angle and the conditions in the order x, y,
// rotation about z (plane), z, rotation about x, rotation about y (plate); 0 free, 1 fixed,
// 2 spring. The record stays the owner; its fields are alpha and modeX ... modeMz.
#pragma once

#include "editor/pointelementitem.h"

struct KOLP_POINTSUPPORT;
class QDataStream;

class PointSupportItem : public PointElementItem {
    Q_OBJECT
public:
    PointSupportItem(QObject *wall, const QString &name, double x, double y, double angle,
                     int condX, int condY, int condMz, int condZ, int condMx, int condMy,
                     QGraphicsScene *scene);

    KOLP_POINTSUPPORT *dataRecord() const;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;

    double angle = 0.0;
    int condX = 0, condY = 0, condMz = 0;
    int condZ = 0, condMx = 0, condMy = 0;
    // Symbol size s: twice the display setting.
    int symbolSize = 0;
    // Divides pi to give the half opening of the bearing triangle.
    double arrowFactor = 1.4;

signals:
    void resized(PointSupportItem *P);

protected:
    bool recordXY(double **x, double **y) const override;
};

// Clipboard: the stream head, then the angle. The conditions travel with the record.
QDataStream &operator<<(QDataStream &stream, const PointSupportItem &item);
QDataStream &operator>>(QDataStream &stream, PointSupportItem &item);
