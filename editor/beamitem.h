// BeamItem: a beam lying on the wall panel in the editor scene (record KOLP_BEAM). It draws the
// dash-dotted axis, optional labels and local axes (l along the beam, m across it), red end dots
// and the translucent band of the section: brown for timber, as wide as the section height;
// blue for steel and aluminium profiles, as wide as the profile's width (height when turned).
// Geometry, opening test, commit and drag constraint come from LineElementItem; the beam adds
// its detail points (their items follow the record's points after every commit) and the
// edge-beam flag: the beam of an opening's lower edge follows the opening and is dragged without
// the wall constraint.
#pragma once

#include "editor/lineelementitem.h"

#include <QList>

struct KOLP_BEAM;
class DetailPointBeamItem;
class QDataStream;

class BeamItem : public LineElementItem {
    Q_OBJECT
public:
    // x1 ... y2 in scene coordinates; point size and label size from the display settings.
    BeamItem(QObject *wall, const QString &name, double x1, double y1, double x2, double y2,
             QGraphicsScene *scene);

    KOLP_BEAM *dataRecord() const;

    // Signed and absolute differences of the local end points.
    double deltaX() const { return line.dx(); }
    double deltaY() const { return line.dy(); }
    // One local coordinate; neither announces a change.
    void setX1(double v) { line.setP1(QPointF(v, line.y1())); }
    void setY1(double v) { line.setP1(QPointF(line.x1(), v)); }
    void setX2(double v) { line.setP2(QPointF(v, line.y2())); }
    void setY2(double v) { line.setP2(QPointF(line.x2(), v)); }
    void moveByX(double d) { line.translate(d, 0); }
    void moveByY(double d) { line.translate(0, d); }

    // Half width of the drawn band: the record's section height for timber, 5 x the profile's
    // width in cm (its height when turned) for steel and aluminium; 0 without a record.
    int bandHalfWidth() const;
    // Puts every detail point item on its record's point, as far as both lists reach.
    void placeDetailItems();

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;

    // Non-zero when the beam is the edge beam of an opening (the record's ownerOpening is set).
    int edgeBeam = 0;
    // The items of the record's detail points, in the record's order (not owned).
    QList<DetailPointBeamItem *> detailItems;

signals:
    void resized(BeamItem *Line);

protected:
    bool recordLine(double **x1, double **y1, double **x2, double **y2) const override;
    bool dragUnconstrained() const override { return edgeBeam != 0; }
    // The record brings its detail points up to date; their items follow.
    void afterMoveTo() override;
};

// Clipboard: the stream head, the line, then edgeBeam (32-bit).
QDataStream &operator<<(QDataStream &stream, const BeamItem &item);
QDataStream &operator>>(QDataStream &stream, BeamItem &item);
