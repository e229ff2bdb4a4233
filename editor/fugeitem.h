// FugeItem: a joint of the wall panel in the editor scene (record KOLP_FUGE). It draws the
// dark-green joint line with blue end marks, the translucent band over the parts of the line that
// carry the joint (with autoClip only the parts inside the wall and outside the openings),
// optional labels and, when selected, the dotted frame. Geometry, drag constraint and the
// clipboard stream come from LineElementItem; the joint adds its collision test against the
// other joints: a move that would bring it across another joint, or closer to it than the
// minimal node distance of the calculation settings, puts it onto the crossing point.
//
// Entry points for the main window: construct with the record's end points, then set autoClip
// (the record's autoClip) and FemRand (the wall's bottom margin), setTreeItem, contextMenu and
// the menu actions; connect dirty to setDirty and doubleClicked to the joint dialog. The toolbox
// moves it through moveTo(pos()); writeFugeItem/readFugeItem carry it through the clipboard
// after the record's own stream.
#pragma once

#include "editor/lineelementitem.h"

struct KOLP_FUGE;
class QDataStream;

class FugeItem : public LineElementItem {
    Q_OBJECT
public:
    // x1 ... y2: scene coordinates of start and end. symbolSize and textSize are a quarter of
    // the joint's display sizes (whole part).
    FugeItem(QObject *wall, const QString &name, double x1, double y1, double x2, double y2,
             QGraphicsScene *scene);

    // The record held by the tree item; null without one.
    KOLP_FUGE *dataRecord() const;

    // "Fuge automatisch mit Öffnungen und Rändern verschneiden" (the base's meta line flag).
    int &autoClip = metaLine;
    // Point size of the labels (the base's fontSize); below 1 no labels.
    int &textSize = fontSize;

    // One end point coordinate in item coordinates; no repaint. These and moveByX/Y change only
    // the drawing, not the record, and mark nothing: the record takes the line at moveTo, and
    // the caller that commits compares the data file (the toolbox marks only a change).
    void setX1(double v);
    void setY1(double v);
    void setX2(double v);
    void setY2(double v);
    // Shifts both end points (item coordinates).
    void moveByX(double dx);
    void moveByY(double dy);
    // The scene end points.
    double sceneX1() const { return x1(); }
    double sceneY1() const { return y1(); }
    double sceneX2() const { return x2(); }
    double sceneY2() const { return y2(); }
    double deltaX() const { return line.dx(); }
    double deltaY() const { return line.dy(); }
    // Distance of (x, y) from the start point (item coordinates).
    double distanceToStart(double x, double y) const;
    // The value at distance s from the start of a quantity running linearly from startValue to
    // endValue; a line of length 0 gives startValue.
    double interpolate(double s, double startValue, double endValue) const;
    // The pieces of a scene line outside the openings of the scene (an opening that would leave
    // nothing is passed over).
    QList<QLineF> cutOpenings(const QLineF &sceneLine) const;

    // pos is the proposed item position. Tests, topmost first, the openings (unless
    // ignoreOpenings) and the other joints of the scene against the line moved there. An
    // opening corrects pos to its edge; another joint crossed, or nearer than the minimal node
    // distance, moves the start point onto the crossing point of the two lines. Returns true on
    // the first contact, with the partner's name and type code where asked; else pos, name and
    // type stay untouched.
    bool checkCollision(QPointF &pos, QString *name, int *type, bool ignoreOpenings);
    // Commits the position: a collision with another joint corrects it (openings never stop a
    // joint); then the record's end points become the rounded scene end points. Nothing without
    // a record.
    void moveTo(QPointF pos) override;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;

signals:
    void resized(FugeItem *Line);

protected:
    bool recordLine(double **x1, double **y1, double **x2, double **y2) const override;
};

// Clipboard: the name HTML-escaped, position, z value and the item line; the reader gives the
// name back unescaped.
QDataStream &writeFugeItem(QDataStream &stream, const FugeItem &item);
QDataStream &readFugeItem(QDataStream &stream, FugeItem &item);
