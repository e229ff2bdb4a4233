// The check points of the editor scene, each drawn as a flag on a pole with a dot at the point:
//   - DetailPointAreaItem: a detail check point in the wall area (record DetailPunkt, kind 0),
//     yellow flag; dragged like the other point items (kept in the wall, pushed out of the
//     openings) and stored on release;
//   - DetailPointBeamItem: a detail check point on a beam (kind 1), blue flag; it sits where its
//     record's station puts it on the beam and snaps back there when dragged;
//   - DetailPointVerfItem: a check point of the wall's deflection check ("S" in-plane, "P"
//     plate), grey flag quartered ("S") or crossed ("P"); only the wall's editor mode makes it
//     movable; a dragged point is stored in its record on release.
// A fixed detail point ("Fixpunkt") shows a red flag. Flags are 70 % opaque.
#pragma once

#include "editor/pointelementitem.h"

#include <QColor>
#include <QRect>

struct DetailPunkt;
struct KOLP_BEAM;
class KOLP_TreeItem;
class QDataStream;

// The flag symbol at p: the pole from p up by trunc(0.8 size), the flag (width size, height
// trunc(0.6 size)) one unit above the pole's top, filled with fill, then outlined with the
// current pen. Returns the flag's rectangle; nothing is drawn without a painter.
QRect drawFlagSymbol(QPainter *painter, const QPointF &p, int size, const QColor &fill);
// The deflection check point's symbol: the grey flag, quartered by a cross for kind "S", crossed
// by its diagonals for "P", plain for any other kind. Nothing without a painter.
void drawCheckPointSymbol(QPainter *painter, QPointF p, int size, const QString &kind);

// The shared drawing and record link of the two detail point kinds.
class DetailPointItem : public PointElementItem {
    Q_OBJECT
public:
    DetailPointItem(QObject *wall, const QString &name, double x, double y,
                    QGraphicsScene *scene, int typeCode);

    DetailPunkt *dataRecord() const;
    // The flag's colour: red for a fixed point, else the kind's colour; alpha 0.7.
    QColor flagColor() const;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;

    // c: twice the display setting of the detail points' symbol size.
    int symbolSize = 0;

protected:
    bool recordXY(double **x, double **y) const override;
    virtual QColor kindColor() const = 0;
};

class DetailPointAreaItem : public DetailPointItem {
    Q_OBJECT
public:
    DetailPointAreaItem(QObject *wall, const QString &name, double x, double y,
                        QGraphicsScene *scene);

signals:
    void resized(DetailPointAreaItem *P);

protected:
    QColor kindColor() const override { return Qt::yellow; }
    ShapedOpeningRule shapedOpeningRule() const override { return ReturnOrStay; }
    // No context menu.
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
};

class DetailPointBeamItem : public DetailPointItem {
    Q_OBJECT
public:
    DetailPointBeamItem(QObject *wall, KOLP_BEAM *beam, const QString &name, double x, double y,
                        QGraphicsScene *scene);

    // The beam the point belongs to (not owned).
    KOLP_BEAM *beam = nullptr;

signals:
    void resized(DetailPointBeamItem *P);

protected:
    QColor kindColor() const override { return Qt::blue; }
    // The plain graphics item's handling: no signals, no filter, no menu.
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    // The symbol goes back to the record's place on the beam.
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
};

class DetailPointVerfItem : public PointElementItem {
    Q_OBJECT
public:
    // name: "S" for an in-plane point, "P" for a plate point. Only ItemSendsGeometryChanges is
    // set; the wall item gives the editor mode's flags.
    DetailPointVerfItem(QObject *wall, const QString &name, double x, double y,
                        QGraphicsScene *scene);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;

    int symbolSize = 0;

signals:
    void resized(DetailPointVerfItem *P);

protected:
    // The x and y of the point in the wall's list of in-plane or plate points the tree row holds.
    bool recordXY(double **x, double **y) const override;
    ShapedOpeningRule shapedOpeningRule() const override { return StayInPlace; }
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    // Stores the dragged position in the record; marks the component only when that changed
    // what the data file holds (a click without a move marks nothing).
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
};

// Takes a beam point's item out of the detail item list of every beam item of its scene (the
// lists pair items and records by position, so a removed point must leave both).
void detachFromBeamItems(DetailPointBeamItem *point);
// Removes a detail point with its item and tree row: through the main window's
// deleteItemNoTree when one is registered, else by deleting the item and the row (which frees
// the record). A beam point's item first leaves its beam item's list. A point without a tree
// row is freed directly.
void deleteDetailPoint(DetailPunkt *point);
// Makes deleteDetailPoint the way the model removes the points cut off a shortened beam.
void registerDetailPointRemoval();

// Clipboard: the stream head (name, position, z value) of each kind.
QDataStream &operator<<(QDataStream &stream, const DetailPointItem &item);
QDataStream &operator>>(QDataStream &stream, DetailPointItem &item);
QDataStream &operator<<(QDataStream &stream, const DetailPointVerfItem &item);
QDataStream &operator>>(QDataStream &stream, DetailPointVerfItem &item);
