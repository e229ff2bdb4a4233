// LineElementItem: the shared base of the element items that stand for a straight line of the
// wall panel (line supports and line loads). On top of the element item pattern (elementitem.h)
// it holds
//   - the geometry: the item's position is the corner (min x, min y) of the line and `line`
//     holds both end points relative to it, as whole numbers; the start stays the start the
//     user entered, whatever its direction;
//   - the outline band of width FemRand (CollisionRand during the global collision check) and
//     the bounding rectangle grown by FemRand;
//   - the collision test against the openings, which tests the line where it will stand (both
//     end points moved by the same offset as the item) and corrects the proposed position;
//   - the commit of the position into the record (moveTo) and the drag constraint that keeps the
//     line of a rectangular wall inside the wall and its margins;
//   - the meta line ("cut with openings and edges"): exempt from the collision test and the drag
//     constraint, drawn only along its effective pieces;
//   - the end point labels and the dotted selection frame.
// A kind supplies the end point fields of its record (recordLine) and its drawing.
#pragma once

#include "editor/elementitem.h"

#include <QColor>
#include <QLineF>
#include <QList>
#include <QPainterPath>

#include <cmath>

class LochRectItem;
struct LinePartnerGeometry;

class LineElementItem : public ElementItem<QGraphicsItem> {
    Q_OBJECT
public:
    // x1 ... y2: scene coordinates of start and end. FemRand 5, CollisionRand 0.
    LineElementItem(QObject *wall, const QString &name, double x1, double y1, double x2,
                    double y2, QGraphicsScene *scene, int typeCode);

    // Places the item at the corner of the line (without the drag constraint) and sets `line`
    // to the end points rounded to whole numbers in item coordinates.
    void placeLine(double x1, double y1, double x2, double y2);
    // A new line in item coordinates, announced to the scene.
    void setLine(const QLineF &l)
    {
        prepareGeometryChange();
        line = l;
    }

    // Scene coordinates of the entered start and end point.
    double x1() const { return mapToScene(line.p1()).x(); }
    double y1() const { return mapToScene(line.p1()).y(); }
    double x2() const { return mapToScene(line.p2()).x(); }
    double y2() const { return mapToScene(line.p2()).y(); }
    // |x2 - x1| and |y2 - y1|.
    double dx() const { return std::abs(line.dx()); }
    double dy() const { return std::abs(line.dy()); }
    // Start to end and back in scene coordinates (winding fill); the opening's line test uses it.
    QPainterPath scenePath() const;
    // The line as the opening's collision test sees it.
    LinePartnerGeometry partnerGeometry() const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;

    // Tests the proposed position against the openings of the scene, topmost first: the record's
    // line moved by the same offset as the item (its corner going to pos) is tested by
    // segmentOpeningContact and the correction it makes becomes a shift of pos. Returns true on
    // the first contact, with the opening's name and type code where asked.
    bool checkCollision(QPointF &pos, QString *name, int *type);
    // The same test for the line a-b (scene end points, such as a dialog's new input) with its
    // corner going to pos.
    bool checkLineCollision(const QPointF &a, const QPointF &b, QPointF &pos, QString *name,
                            int *type) const;
    // Commits the position: unless a meta line, a collision corrects it (silently); then the
    // record's end points become the rounded scene end points. Nothing without a record.
    virtual void moveTo(QPointF pos);
    // The pieces to draw as the effective line, in item coordinates: for a meta line the scene
    // line inside the wall outline minus every opening (the whole line when nothing remains),
    // otherwise the line itself.
    QList<QLineF> effectivePieces() const;

    QObject *wall = nullptr;
    int metaLine = 0;
    QLineF line;
    int symbolSize = 0;
    int fontSize = 0;

protected:
    // The record's end point fields; false without a record.
    virtual bool recordLine(double **x1, double **y1, double **x2, double **y2) const = 0;
    // True while the item may be dragged anywhere: no drag constraint and no change announced
    // (a beam that belongs to an opening follows its opening).
    virtual bool dragUnconstrained() const { return false; }
    // Runs at the end of moveTo, after the record's end points were written.
    virtual void afterMoveTo() {}

    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    // Unless a meta line, a line dropped off the wall goes back to its record's place.
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void writeBack() override { moveTo(pos()); }
    // The item on the record's end points.
    void placeFromRecord() override;

    // The coordinates " (x/y)" at both end points (showXY) and the name at the start, one line
    // above the coordinates when both are shown, at fontSize points against the view's zoom.
    void paintLineLabels(QPainter *painter, bool showXY, bool showName);
    // The dotted black frame of half width w around the whole line with both diagonals.
    void paintSelectionFrame(QPainter *painter, double w);
    // The blue end circles of radius symbolSize / 3 (outlined with the painter's pen), then,
    // with bands set, a band of half width symbolSize along every effective piece, filled with
    // fill and outlined with outline.
    void paintEndMarksAndBands(QPainter *painter, const QColor &fill, const QColor &outline,
                               bool bands = true);
};

// The test of one opening against the line a-b (record end points) moved so that its corner
// (min x, min y) goes to pos; corrects pos. True on a contact.
bool lineOpeningContact(const LochRectItem &opening, const QPointF &a, const QPointF &b,
                        QPointF &pos);

// A line accepted in a dialog: the item placed on the new end points (scene coordinates) and
// repainted, the record's x1 ... y2 set to them.
template <class R> void commitLine(LineElementItem *item, R *record, const QPointF &a,
                                   const QPointF &e)
{
    item->placeLine(a.x(), a.y(), e.x(), e.y());
    item->update();
    record->x1 = a.x();
    record->y1 = a.y();
    record->x2 = e.x();
    record->y2 = e.y();
}

// Clipboard: the stream head, then `line`.
void writeLineStream(QDataStream &stream, const LineElementItem &item);
void readLineStream(QDataStream &stream, LineElementItem &item);
