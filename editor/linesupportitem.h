// LineSupportItem: a line support of the wall panel in the editor scene (record
// KOLP_LINESUPPORT). It draws the dark-green line, blue end circles, the translucent support band
// of width 2 x symbolSize along the effective line, optional labels and local axes (l along the
// line, m across it) and, when selected, the dotted frame. The bearing conditions are not drawn;
// the dialog shows them. Geometry, opening test, commit and drag constraint come from
// LineElementItem.
#pragma once

#include "editor/lineelementitem.h"

struct KOLP_LINESUPPORT;
class QDataStream;

class LineSupportItem : public LineElementItem {
    Q_OBJECT
public:
    // x1 ... y2 in scene coordinates; symbolSize and fontSize from the display settings.
    LineSupportItem(QObject *wall, const QString &name, double x1, double y1, double x2,
                    double y2, QGraphicsScene *scene);

    KOLP_LINESUPPORT *dataRecord() const;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;

signals:
    void resized(LineSupportItem *Line);

protected:
    bool recordLine(double **x1, double **y1, double **x2, double **y2) const override;
};

// A labelled arrow from (x0, y0) along angle (radians, y down) of length 12 t: a closed head
// whose barbs of length 2.4 t stand 18 degrees off the shaft, then the shaft; the text at
// trunc(0.9 n) points near the tip, scaled by g so that it keeps its size on screen. Uses the
// painter's pen and brush; nothing without a painter.
void drawAxisArrow(QPainter *painter, int x0, int y0, double angle, double t, double g, int n,
                   const QString &text);

// Clipboard: the stream head, then the line. The conditions travel with the record.
QDataStream &operator<<(QDataStream &stream, const LineSupportItem &item);
QDataStream &operator>>(QDataStream &stream, LineSupportItem &item);
