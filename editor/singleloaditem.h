// SingleLoadItem: a single load of the wall panel in the editor scene (record KOLP_SINGLELOAD).
// In the plane (modes Scheibe, Faltwerk) it draws arrows for Fx and Fy with their tips at the
// load point and an arc with a head for Mz; across the plane (Platte, Faltwerk) a circle of
// radius S |Fz| and double arrows for Mx and My; then a red dot at the load point. The
// position filter, the opening test, the write-back and the labels come from PointElementItem;
// unlike the supports the load announces every position change in a scene (also on a
// polygonal wall) and keeps its tool tip empty.
//
// The item keeps copies of the six components (record fields fx, fy, mz, fz, mx, my) and, as its
// id, the number of its load case (-1 until one is assigned).
#pragma once

#include "editor/pointelementitem.h"

struct KOLP_SINGLELOAD;
class QDataStream;
class QStandardItem;

class SingleLoadItem : public PointElementItem {
    Q_OBJECT
public:
    SingleLoadItem(QObject *wall, const QString &name, double x, double y, double Fx, double Fy,
                   double Mz, double Fz, double Mx, double My, QGraphicsScene *scene);

    KOLP_SINGLELOAD *dataRecord() const;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;

    double Fx = 0.0, Fy = 0.0;
    double Fz = 0.0;
    double Mx = 0.0, My = 0.0;
    double Mz = 0.0;
    // Tree node of the load case chosen in the dialog; null until then.
    QStandardItem *loadCaseItem = nullptr;
    // Symbol size S: a quarter of the display setting.
    int symbolSize = 0;

signals:
    void resized(SingleLoadItem *Load);

protected:
    bool recordXY(double **x, double **y) const override;
};

// Clipboard: the stream head, then Fx, Fy and Mz. Fz, Mx and My travel with the record.
QDataStream &operator<<(QDataStream &stream, const SingleLoadItem &item);
QDataStream &operator>>(QDataStream &stream, SingleLoadItem &item);
