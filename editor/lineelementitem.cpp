// The shared line element item: geometry, outline, opening test, commit, drag constraint,
// effective pieces of a meta line, labels and selection frame.
#include "editor/lineelementitem.h"

#include "editor/contacttests.h"
#include "editor/kolpitem.h"
#include "editor/lochrectitem.h"
#include "fe/lineclip.h"
#include "model/kolpdata.h"
#include "model/kolpgeometry.h"
#include "model/kolprecords.h"
#include "model/kolptreeitem.h"

#include <QDataStream>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>

// Keeps a line in the scene in step with the four coordinates of its record, which recordLine
// hands out as pointers. The item's position is the top-left corner of the line's box, and the
// member line holds both ends relative to it. During a drag itemChange confines the position to
// the wall; on release moveTo writes the scene coordinates to the record, after openings have had
// their chance to shift the line, or placeFromRecord takes the item back. The painting helpers and
// the stream functions work on the same local line.
LineElementItem::LineElementItem(QObject *wallItem, const QString &itemName, double x1,
                                 double y1, double x2, double y2, QGraphicsScene *scene,
                                 int typeCode)
    : ElementItem<QGraphicsItem>(wallItem, scene, typeCode), wall(wallItem)
{
    name = itemName;
    m_femRand = 5;
    m_collisionRand = 0;
    m_shapeMode = 0;
    placeLine(x1, y1, x2, y2);
}

// Keeps the order of the ends whatever the slope: (100,300) to (400,100) gives position (100,100)
// and the local line (0,200) to (300,0).
void LineElementItem::placeLine(double x1, double y1, double x2, double y2)
{
    // The bounding rectangle depends on line, so the scene must be told before it changes.
    prepareGeometryChange();
    // With the flag off, setPos does not call itemChange with a position change, so the
    // coordinates given are not confined like a drag.
    setFlag(ItemSendsGeometryChanges, false);
    setPos(std::min(x1, x2), std::min(y1, y2));
    setFlag(ItemSendsGeometryChanges, true);
    // Needs the new position, as the mapping is relative to it.
    const QPointF a = mapFromScene(std::trunc(x1), std::trunc(y1));
    const QPointF b = mapFromScene(std::trunc(x2), std::trunc(y2));
    line = QLineF(qRound(a.x()), qRound(a.y()), qRound(b.x()), qRound(b.y()));
}

// Runs from one end to the other and back, so the closed path encloses no area.
QPainterPath LineElementItem::scenePath() const
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(x1(), y1());
    path.lineTo(x2(), y2());
    path.closeSubpath();
    return path;
}

LinePartnerGeometry LineElementItem::partnerGeometry() const
{
    LinePartnerGeometry g;
    g.position = pos();
    g.p1 = QPointF(x1(), y1());
    g.p2 = QPointF(x2(), y2());
    g.scenePath = scenePath();
    g.locked = metaLine != 0;
    return g;
}

// The margin also gives a horizontal or vertical line an area: with the constructor's 5, a line
// from (0,0) to (300,0) yields a rectangle of 310 by 10.
QRectF LineElementItem::boundingRect() const
{
    const double m = m_femRand;
    const double left = std::min(line.x1(), line.x2()), right = std::max(line.x1(), line.x2());
    const double top = std::min(line.y1(), line.y2()), bottom = std::max(line.y1(), line.y2());
    return QRectF(QPointF(left - m, top - m), QPointF(right + m, bottom + m));
}

// The area that reacts to the mouse is a band of width activeMargin centred on the line.
// QLineF::angle counts counterclockwise while y points down, so (sin, cos) is the perpendicular: a
// horizontal line with width 20 gets s = 0 and c = 10, hence corners 10 above and below it.
QPainterPath LineElementItem::shape() const
{
    const double w = activeMargin();
    const double a = line.angle() * M_PI / 180.0;
    const double s = std::trunc(w / 2 * std::sin(a)), c = std::trunc(w / 2 * std::cos(a));
    const double X1 = qRound(line.x1()), Y1 = qRound(line.y1());
    const double X2 = qRound(line.x2()), Y2 = qRound(line.y2());
    QPainterPath path;
    path.addPolygon(QPolygonF({QPointF(X1 + s, Y1 + c), QPointF(X1 - s, Y1 - c),
                               QPointF(X2 - s, Y2 - c), QPointF(X2 + s, Y2 + c)}));
    return path;
}

// a and b are the ends as recorded, pos the wanted top-left corner of the moved line. On contact
// pos is corrected and true returned; otherwise pos stays as it was. For a = (100,300), b =
// (400,100) and pos = (150,120) the offset is (50,20), and the line tested runs from (150,320) to
// (450,120).
bool lineOpeningContact(const LochRectItem &opening, const QPointF &a, const QPointF &b,
                        QPointF &pos)
{
    const QPointF corner(std::min(a.x(), b.x()), std::min(a.y(), b.y()));
    const QPointF offset = pos - corner;
    // The moved line from its left end (the upper one of a vertical line).
    QPointF L = a + offset, R = b + offset;
    if (R.x() < L.x() || (R.x() == L.x() && R.y() < L.y()))
        std::swap(L, R);

    OpeningContactShape shape;
    const KOLP_LOCH *loch = opening.record();
    shape.hasRecord = loch != nullptr;
    // An opening without a record counts as not rectangular and so takes the branch that sends the
    // line back.
    shape.rectangular = loch && loch->shape == 0;
    shape.position = opening.pos();
    shape.size = opening.rect.size();
    shape.outline = opening.outlinePath();
    if (!shape.rectangular) {
        // Any other shape: the line returns to where the record has it.
        QPointF p = L;
        if (!segmentOpeningContact(shape, a, b, p, R))
            return false;
        pos = corner;
        return true;
    }
    // The contact test corrects the position of a line that starts at its top-left end; a line
    // rising to the right is mirrored about the x axis first, and the shift mirrored back.
    const bool rising = R.y() < L.y();
    if (rising) {
        // Mirroring turns the opening's bottom edge into its top: y = 200 with height 80 becomes
        // -280.
        shape.position = QPointF(shape.position.x(), -shape.position.y() - shape.size.height());
        L.setY(-L.y());
        R.setY(-R.y());
    }
    QPointF p = L;
    if (!segmentOpeningContact(shape, a, b, p, R))
        return false;
    // The line and pos differ by a constant offset, so the correction of the left end applies to
    // pos unchanged.
    QPointF shift = p - L;
    if (rising)
        shift.setY(-shift.y());
    pos += shift;
    return true;
}

// Measures from the recorded ends, so it must run before moveTo overwrites them. Without a record
// there is no contact.
bool LineElementItem::checkCollision(QPointF &p, QString *partnerName, int *partnerType)
{
    double *rx1, *ry1, *rx2, *ry2;
    if (!recordLine(&rx1, &ry1, &rx2, &ry2))
        return false;
    return checkLineCollision(QPointF(*rx1, *ry1), QPointF(*rx2, *ry2), p, partnerName,
                              partnerType);
}

// Goes through the openings from the topmost item down and stops at the first contact, whose
// correction is left in p. Either partner output may be null.
bool LineElementItem::checkLineCollision(const QPointF &a, const QPointF &b, QPointF &p,
                                         QString *partnerName, int *partnerType) const
{
    if (!scene())
        return false;
    for (QGraphicsItem *other : scene()->items(Qt::DescendingOrder)) {
        if (other == this || other->type() != LochRectItemType)
            continue;
        const auto *opening = dynamic_cast<const LochRectItem *>(other);
        if (!opening || !lineOpeningContact(*opening, a, b, p))
            continue;
        if (partnerType)
            *partnerType = LochRectItemType;
        if (partnerName)
            *partnerName = opening->name;
        return true;
    }
    return false;
}

// Commits the item's current place: the record is filled from the item, and p counts only when an
// opening corrects it. Callers therefore pass the item's own position.
void LineElementItem::moveTo(QPointF p)
{
    double *rx1, *ry1, *rx2, *ry2;
    if (!recordLine(&rx1, &ry1, &rx2, &ry2))
        return;
    prepareGeometryChange();
    // A meta line may cross openings; effectivePieces cuts them out instead.
    if (!metaLine && checkCollision(p, nullptr, nullptr)) {
        setFlag(ItemSendsGeometryChanges, false);
        setPos(p);
        setFlag(ItemSendsGeometryChanges, true);
    }
    *rx1 = qRound(x1());
    *ry1 = qRound(y1());
    *rx2 = qRound(x2());
    *ry2 = qRound(y2());
    afterMoveTo();
}

// Undoes a drag that was not committed; without a record the item stays where it is.
void LineElementItem::placeFromRecord()
{
    double *rx1, *ry1, *rx2, *ry2;
    if (recordLine(&rx1, &ry1, &rx2, &ry2))
        placeLine(*rx1, *ry1, *rx2, *ry2);
}

// Returns pieces in item coordinates, cut in scene coordinates first to the wall outline and then
// around the openings: a line from 0 to 1000 across an opening from 400 to 600 leaves 0 to 400 and
// 600 to 1000. The list is never empty, because the whole line stands in when nothing remains.
QList<QLineF> LineElementItem::effectivePieces() const
{
    if (!metaLine)
        return {line};
    const QLineF sceneLine(qRound(x1()), qRound(y1()), qRound(x2()), qRound(y2()));
    QPolygonF outline = wallOutlinePolygon(meba95_data);
    QList<QLineF> pieces;
    for (const QLineF &inside : intersectLinePolygon(outline, sceneLine))
        pieces += subtractOpeningsFromLine(this, inside);
    if (pieces.isEmpty())
        pieces.append(sceneLine);
    for (QLineF &piece : pieces)
        piece.translate(-pos());
    return pieces;
}

QVariant LineElementItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (!scene() || change != ItemPositionChange || dragUnconstrained())
        return QGraphicsItem::itemChange(change, value);
    auto *wallItem = qobject_cast<KOLPItem *>(wall);
    if (metaLine || !wallItem || !wallItem->wand || wallItem->wand->shape != 0)
        return QGraphicsItem::itemChange(change, value);

    QPointF p = value.toPointF();
    // The panel's edges (the item's bounding rectangle also holds half its pen width).
    const QRectF W = wallItem->polygon().boundingRect();
    const double ex = dx(), ey = dy();
    const QMarginsF &m = wallItem->FemRand;
    const bool fits = W.contains(p) && W.contains(QPointF(p.x() + ex, p.y())) &&
                      W.contains(QPointF(p.x(), p.y() + ey));
    // A line dragged beyond the panel is set to the edge and returned at once, before the margins
    // apply, so it can lie flush with the edge.
    if (!fits) {
        const QRectF R(W.left(), W.top(), W.width() - ex, W.height() - ey);
        if (!R.contains(p)) {
            p.setX(qBound(R.left(), p.x(), R.left() + R.width()));
            p.setY(qBound(R.top(), p.y(), R.top() + R.height()));
            return p;
        }
    }
    const QRectF R2(W.left() + m.left(), W.top() + m.top(), W.width() - m.left() - ex - m.right(),
                    W.height() - m.top() - ey - m.bottom());
    if (R2.contains(p))
        return QGraphicsItem::itemChange(change, p);
    // A line already touching the far edge is exempt from the margin: in the example 2500 is not
    // below 2500, so x stays.
    if (R2.left() + R2.width() + m.right() > p.x())
        p.setX(qBound(R2.left(), p.x(), R2.left() + R2.width()));
    if (R2.top() + R2.height() + m.bottom() > p.y())
        p.setY(qBound(R2.top(), p.y(), R2.top() + R2.height()));
    return p;
}

void LineElementItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (isSelected())
        emit Selected();
    else
        emit deSelected();
    const bool pressed = m_pressed;
    m_pressed = false;
    m_dropped = pressed ? droppedPlace(*event) : pos();
    auto *wallItem = qobject_cast<QGraphicsItem *>(wall);
    const bool onWall = wallItem && droppedOnWall(*wallItem, *event);
    // A meta line is committed wherever it is dropped, any other only on the wall. The change
    // check and noteDrop come afterwards, since they need the final place.
    if (metaLine || onWall)
        moveTo(pos());
    else if (wallItem)
        placeFromRecord();
    markIfInputChanged();
    if (wallItem && !metaLine)
        noteDrop(onWall, pos(), line.p1());
    update();
    QGraphicsItem::mouseReleaseEvent(event);
}

void LineElementItem::paintLineLabels(QPainter *painter, bool showXY, bool showName)
{
    const double m11 = painter->transform().m11();
    // Zero font size or a zero horizontal scale ends here, before the division below.
    if (fontSize <= 0 || m11 == 0.0 || (!showXY && !showName))
        return;
    // Cancels the view's zoom, so that text keeps its size on screen: at zoom 0.5 and item scale
    // 1, f is 2. Positions are divided by f to stay put, 300 becoming 150 and being drawn at 300.
    const double f = scale() / m11;
    const QPoint P1 = line.p1().toPoint(), P2 = line.p2().toPoint();
    painter->save();
    QFont font = painter->font();
    font.setPointSize(fontSize);
    painter->setFont(font);
    const int h = QFontMetrics(font).height();
    painter->scale(f, f);
    double yName = P1.y();
    if (showXY) {
        auto label = [&](const QPoint &P) {
            const QPointF S = mapToScene(P);
            painter->drawText(QPointF(P.x() / f, P.y() / f - (h / 2)),
                              QStringLiteral(" (") + QString::number(qRound(S.x()), 'f', 0) +
                                  QStringLiteral("/") +
                                  QString::number(qRound(S.y()), 'f', 0) + QStringLiteral(")"));
        };
        label(P1);
        label(P2);
        // Lifts the name by one text line, so that it stands above the coordinates of the first
        // end.
        yName = std::trunc(P1.y() - h * f);
    }
    if (showName)
        painter->drawText(QPointF(P1.x() / f, yName / f - (h / 2)), name);
    painter->restore();
}

void LineElementItem::paintSelectionFrame(QPainter *painter, double w)
{
    const double t = std::atan2(-line.dy(), line.dx());
    const double ox = w * std::sin(t), oy = w * std::cos(t);
    const QPointF P1 = line.p1().toPoint(), P2 = line.p2().toPoint();
    auto corner = [](const QPointF &P, double sx, double sy) {
        return QPointF(std::trunc(P.x() + sx), std::trunc(P.y() + sy));
    };
    const QPointF Q1 = corner(P1, ox, oy), Q2 = corner(P2, ox, oy);
    const QPointF Q3 = corner(P2, -ox, -oy), Q4 = corner(P1, -ox, -oy);
    painter->setPen(QPen(QBrush(Qt::black, Qt::SolidPattern), 4.0, Qt::DotLine, Qt::SquareCap,
                         Qt::BevelJoin));
    // The first two lines are the diagonals, the other four the sides of a frame reaching w to
    // either side of the line.
    for (const QLineF &l : {QLineF(Q1, Q3), QLineF(Q2, Q4), QLineF(Q1, Q2), QLineF(Q2, Q3),
                            QLineF(Q3, Q4), QLineF(Q4, Q1)})
        painter->drawLine(l);
}

void LineElementItem::paintEndMarksAndBands(QPainter *painter, const QColor &fill,
                                            const QColor &outline, bool bands)
{
    const QPoint P1 = line.p1().toPoint(), P2 = line.p2().toPoint();
    painter->setBrush(QBrush(Qt::blue, Qt::SolidPattern));
    // A whole number: symbol size 10 gives radius 3.
    const int r = symbolSize / 3;
    painter->drawEllipse(QRectF(P1.x() - r, P1.y() - r, 2 * r, 2 * r));
    painter->drawEllipse(QRectF(P2.x() - r, P2.y() - r, 2 * r, 2 * r));
    if (!bands)
        return;

    const double alpha = std::atan2(-line.dy(), line.dx());
    const double ox = symbolSize * std::sin(alpha), oy = symbolSize * std::cos(alpha);
    painter->setBrush(QBrush(fill, Qt::SolidPattern));
    painter->setPen(QPen(QBrush(outline, Qt::SolidPattern), 1));
    // One band per effective piece, so openings stay free, while the circles above mark the ends
    // of the full line.
    for (const QLineF &piece : effectivePieces()) {
        const QPoint A = piece.p1().toPoint(), B = piece.p2().toPoint();
        auto at = [](const QPoint &P, double sx, double sy) {
            return QPointF(std::trunc(P.x() + sx), std::trunc(P.y() + sy));
        };
        painter->drawPolygon(QPolygonF({at(A, ox, oy), at(B, ox, oy), at(B, -ox, -oy),
                                        at(A, -ox, -oy)}),
                             Qt::OddEvenFill);
    }
}

// The stream carries no field tags, so readLineStream must read in this same order. The line is
// local and only has a place together with the position in the head.
void writeLineStream(QDataStream &s, const LineElementItem &item)
{
    writeItemStreamHead(s, item.name, item.pos(), item.zValue());
    s << item.line;
}

void readLineStream(QDataStream &s, LineElementItem &item)
{
    QString text;
    QPointF position;
    double z = 0.0;
    QLineF l;
    readItemStreamHead(s, &text, &position, &z);
    s >> l;
    item.setName(text);
    // Restores the stored position exactly, without itemChange confining it to the wall.
    item.setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    item.setPos(position);
    item.setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    item.setZValue(z);
    item.setLine(l);
    item.update();
}
