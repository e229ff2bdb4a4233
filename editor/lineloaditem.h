// LineLoadItem: a line load of the wall panel in the editor scene (record KOLP_LINELOAD). It
// draws the load line with end markers and the load diagram: arrows of the in-plane components
// (modes Scheibe and Faltwerk) and circles of the component across the panel (modes Platte and
// Faltwerk), optional labels and, when selected, the dotted frame. Geometry, opening test,
// commit, drag constraint and the effective pieces of a meta line come from LineElementItem.
//
// Load types: 0 "G" and 1 "S" act in the global x and y directions (S scaled by the slope of the
// line: its x arrows vanish on a horizontal line, its y arrows on a vertical one), 2 "W" in the
// local directions l (along the line) and m (across it). qmyA/qmyE is the y (or m) ordinate,
// qlxA/qlxE the x (or l) ordinate, qzA/qzE the one across the panel, in kN/m at start and end.
#pragma once

#include "editor/lineelementitem.h"

struct KOLP_LINELOAD;
class QDataStream;
class QStandardItem;

class LineLoadItem : public LineElementItem {
    Q_OBJECT
public:
    LineLoadItem(QObject *parent, const QString &name, double x1, double y1, double x2, double y2,
                 double qmyA, double qmyE, double qlxA, double qlxE, double qzA, double qzE,
                 int loadType, QGraphicsScene *scene);

    KOLP_LINELOAD *dataRecord() const;

    // End coordinates in item coordinates. They change only the drawing, not the record, and
    // mark nothing: the record takes the line at moveTo, and the caller that commits compares
    // the data file (the toolbox marks only a change).
    void setX1(double v);
    void setY1(double v);
    void setX2(double v);
    void setY2(double v);
    void moveByX(double d);
    void moveByY(double d);
    double deltaX() const { return line.dx(); }
    double deltaY() const { return line.dy(); }
    double extentX() const { return dx(); }
    double extentY() const { return dy(); }
    double sceneX1() const { return x1(); }
    double sceneY1() const { return y1(); }
    double sceneX2() const { return x2(); }
    double sceneY2() const { return y2(); }
    QPainterPath sceneOutline() const { return scenePath(); }
    // Distance of (x, y) (item coordinates) from the start point.
    double distanceToStart(double x, double y) const;
    // The linear ordinate at distance s from the start: qa + s / L (qe - qa); qa for L = 0.
    double ordinateAt(double s, double qa, double qe) const;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;

    double qmyA = 0, qmyE = 0;
    double qlxA = 0, qlxE = 0;
    double qzA = 0, qzE = 0;
    int loadType = 0;
    // The load case chosen in the dialog; null until a dialog was accepted.
    QStandardItem *loadCaseItem = nullptr;

signals:
    void resized(LineLoadItem *Line);

protected:
    bool recordLine(double **x1, double **y1, double **x2, double **y2) const override;

private:
    void paintDiagram(QPainter *painter, const QLineF &piece, double nominalSpacing);
};

// Clipboard: the stream head, the line, qmyA, qmyE, qlxA, qlxE and the scale. The plate
// ordinates, the load type and the cut flag travel with the record.
QDataStream &operator<<(QDataStream &stream, const LineLoadItem &item);
QDataStream &operator>>(QDataStream &stream, LineLoadItem &item);
