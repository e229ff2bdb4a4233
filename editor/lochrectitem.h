// LochRectItem: one opening of the wall panel in the scene. It draws the opening in its shape
// (rectangle, circle, circle segment, polygon), keeps the record's anchor point in step with its
// position and corrects proposed positions so that the opening stays in the wall and does not
// run over point-like supports, loads and check points.
#pragma once

#include "editor/elementitem.h"

#include <QBrush>
#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QRectF>

class QStandardItem;

struct KOLP_LOCH;
class BeamItem;
class QDataStream;

// A line-like collision partner (line support, line load, beam) as plain geometry, in scene
// coordinates: its position, its two end points, its closed outline path and its locked flag.
struct LinePartnerGeometry {
    QPointF position;
    QPointF p1, p2;
    QPainterPath scenePath;
    bool locked = false;
};

class LochRectItem : public ElementItem<QGraphicsItem> {
    Q_OBJECT
public:
    LochRectItem(QObject *wall, QString name, QPointF pos, QRectF rect, QGraphicsScene *scene);

    KOLP_LOCH *record() const;
    // Sets the tree item, then brings the lower edge beam's item to the opening.
    void setTreeItem(KOLP_TreeItem *item);
    // The item of the beam on the lower edge (found by its id below the tree's system node);
    // null when there is none.
    BeamItem *lowerEdgeBeamItem() const;
    // Puts the lower edge beam's item of a rectangular opening on the lower edge (x, y + h); the
    // first time its line is also taken from the beam's record. Runs when the opening's
    // position has changed, when its tree item is set and when it is drawn.
    void followEdgeBeam();
    // The outline in item coordinates (odd-even fill); empty without a record.
    QPainterPath outlinePath() const;
    QPainterPath shape() const override { return outlinePath(); }
    // The rectangle (0, 0, w, h) of the opening, normalised and grown by the active margin.
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;

    // Tests the opening at *pos against the point-like items of the scene and corrects *pos;
    // true on a contact, with the partner's name and type when asked for.
    bool checkCollision(QPointF *pos, QString *name, int *type);
    // The line tests of the collision check: true on a contact, with *pos corrected so that the
    // opening clears the partner. A locked line support or line load is passed over; the beam
    // test counts a correction below 0.1 in x and y as no contact.
    bool lineSupportContact(QPointF *pos, const LinePartnerGeometry &partner);
    bool lineLoadContact(QPointF *pos, const LinePartnerGeometry &partner);
    bool beamContact(QPointF *pos, const LinePartnerGeometry &partner);
    // Moves the item (collision-corrected) and writes the anchor point back into the record.
    void moveTo(QPointF pos);

    // Why the opening, with its shape and size now, may not stand at p: the one rule of the
    // opening dialog, the arrow keys and a drop. WallMargin: a rectangle in a rectangular wall
    // lies on or inside the wall but closer to its edge than the wall's margin (an opening may
    // also reach over the edge); Partner: it runs over a support, load, beam or check point
    // (name and type when asked for). *corrected: the place the drag's correction would give.
    enum class PlaceFault { None, WallMargin, Partner };
    PlaceFault placeFault(QPointF p, QPointF *corrected, QString *partnerName, int *partnerType);
    // Why p is refused, for a message: the partner run over, the wall's margin, or a place off
    // the wall; empty for PlaceFault::None.
    QString placeFaultText(QPointF p, PlaceFault fault, const QString &partnerName,
                           int partnerType) const;
    // The place a refused p goes to: the allowed place nearest to p among those the wall's
    // edges and margin lines (a rectangular wall) and the partners' sides (a rectangular
    // opening) give in x and in y, with p's own x and y; the record's place when none is nearer
    // than that. False without a record.
    bool nearestAllowedPlace(QPointF p, QPointF *place);
    // The wall's part of the rule: p kept in the wall and off its margin (a rectangular opening
    // in a rectangular wall; any other proposal comes back unchanged).
    QPointF wallPosition(QPointF p) const;
    // A new rectangle, announced to the scene.
    void setRect(const QRectF &r)
    {
        prepareGeometryChange();
        rect = r;
    }

    QObject *wall = nullptr;
    QRectF rect;
    QPen pen;
    QBrush brush;
    int symbolSize = 0;
    int labelFontSize = 0;

signals:
    void resized(LochRectItem *item);

public slots:
    void setPen(const QPen &p) { pen = p; }
    void setBrush(const QBrush &b) { brush = b; }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    // The drop: the place the mouse put the opening at goes into the record when placeFault
    // takes it, else the nearest allowed place (nearestAllowedPlace); a click without a move
    // leaves the record.
    void writeBack() override;
    void placeFromRecord() override;
    // Control: the opening moves by one unit (the record's anchor follows); Shift alone: a
    // rectangle without edge beams changes its width or height by one unit, down to 1. A step
    // to a place or size placeFault refuses changes nothing; a refused move says so in the
    // status line.
    bool arrowAction(int key, Qt::KeyboardModifiers modifiers) override;

private:
    enum class LineKind { Support, Load, Beam };
    // The proposed position kept in a rectangular wall and out of the partners' way (a
    // rectangular opening only; any other proposal comes back unchanged).
    QPointF constrainedPosition(QPointF p);
    // A rectangular opening with its record in a rectangular wall: the wall's rule applies.
    bool keptInRectangularWall() const;
    // The lower edge beam's tree item (its node) when the opening has one.
    QStandardItem *lowerEdgeBeamNode() const;
    bool m_edgeBeamLineSet = false;
    bool pointContact(QPointF *pos, const QPointF &partner) const;
    bool lineContact(QPointF *pos, const LinePartnerGeometry &partner, LineKind kind);
};

// The segment contact test of contacttests.h against this opening in the scene.
bool segmentOpeningContact(const LochRectItem &opening, const QPointF &a, const QPointF &b,
                           QPointF &pos, const QPointF &end);
// The pieces of the line outside the opening's outline (scene coordinates), pieces along its
// edges included; the line itself without a record.
QList<QLineF> subtractOpeningFromLine(const LochRectItem &opening, const QLineF &line);
// The line cut by every opening of the item's scene in turn, the item itself excepted; an
// opening that would leave nothing of the pieces so far is passed over.
QList<QLineF> subtractOpeningsFromLine(const QGraphicsItem *item, const QLineF &line);

QDataStream &operator<<(QDataStream &stream, const LochRectItem &item);
QDataStream &operator>>(QDataStream &stream, LochRectItem &item);
