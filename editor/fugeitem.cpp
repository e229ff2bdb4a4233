// The joint item: geometry helpers, collision with openings and other joints, commit, drawing
// and clipboard stream.
#include "editor/fugeitem.h"

#include "editor/displaysettings.h"
#include "editor/lochrectitem.h"
#include "fe/lineclip.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/kolptreeitem.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <cmath>

// Represents a wall joint as a line in the scene, backed by a KOLP_FUGE record. The line is kept
// in item coordinates, while the record holds scene coordinates. The setters and moveByX/Y change
// the line alone; moveTo then settles the position through checkCollision and copies the scene end
// points into the record. Until that call, drawing and record may differ.
FugeItem::FugeItem(QObject *wallItem, const QString &itemName, double x1, double y1, double x2,
                   double y2, QGraphicsScene *scene)
    : LineElementItem(wallItem, itemName, x1, y1, x2, y2, scene, FugeItemType)
{
    m_id = -1;
    metaLine = 0;
    symbolSize = int(std::trunc(0.25 * displaySettings.symbol_size[DK_FUGE]));
    fontSize = int(std::trunc(0.25 * displaySettings.font_size[DK_FUGE]));
}

// The cast is unchecked, so the tree item behind this joint must hold a KOLP_FUGE. A null record
// stays null.
KOLP_FUGE *FugeItem::dataRecord() const
{
    return static_cast<KOLP_FUGE *>(ElementItemBase::dataRecord());
}

// Hands out pointers into the record itself, so writing through them changes the stored joint.
// They are valid only while the record lives, and stay unset when the result is false.
bool FugeItem::recordLine(double **x1, double **y1, double **x2, double **y2) const
{
    KOLP_FUGE *r = dataRecord();
    if (!r)
        return false;
    *x1 = &r->x1;
    *y1 = &r->y1;
    *x2 = &r->x2;
    *y2 = &r->y2;
    return true;
}

void FugeItem::setX1(double v)
{
    line.setP1(QPointF(v, line.y1()));
}

void FugeItem::setY1(double v)
{
    line.setP1(QPointF(line.x1(), v));
}

void FugeItem::setX2(double v)
{
    line.setP2(QPointF(v, line.y2()));
}

void FugeItem::setY2(double v)
{
    line.setP2(QPointF(line.x2(), v));
}

// Moves the line inside the item and leaves pos alone; length and direction stay the same.
void FugeItem::moveByX(double d)
{
    line.translate(d, 0);
}

void FugeItem::moveByY(double d)
{
    line.translate(0, d);
}

double FugeItem::distanceToStart(double x, double y) const
{
    return std::hypot(x - line.x1(), y - line.y1());
}

// With length 1000, s = 250 and values from 10 to 30 the result is 15. s is not bounded, so a
// distance beyond the end extrapolates.
double FugeItem::interpolate(double s, double startValue, double endValue) const
{
    const double length = line.length();
    if (length == 0.0)
        return startValue;
    return startValue + s / length * (endValue - startValue);
}

QList<QLineF> FugeItem::cutOpenings(const QLineF &sceneLine) const
{
    return subtractOpeningsFromLine(this, sceneLine);
}

// p is both input and result: it holds the proposed position and comes back corrected. The
// optional outputs may be null.
bool FugeItem::checkCollision(QPointF &p, QString *partnerName, int *partnerType,
                              bool ignoreOpenings)
{
    if (!scene())
        return false;
    // Without a record the openings are skipped, but the other joints are still tested.
    const KOLP_FUGE *record = dataRecord();
    // The line where it would stand: both scene end points moved with the item.
    const QPointF offset = p - pos();
    const QLineF moved(QPointF(x1(), y1()) + offset, QPointF(x2(), y2()) + offset);
    const double tolerance = meba95_data.feModel.tolerance;
    for (QGraphicsItem *other : scene()->items(Qt::DescendingOrder)) {
        if (other == this)
            continue;
        if (other->type() == LochRectItemType) {
            if (ignoreOpenings || !record)
                continue;
            // The opening test gets the end points stored in the record together with p, not the
            // moved line used for joints below.
            const auto *opening = dynamic_cast<const LochRectItem *>(other);
            if (!opening || !lineOpeningContact(*opening, QPointF(record->x1, record->y1),
                                                QPointF(record->x2, record->y2), p))
                continue;
            if (partnerType)
                *partnerType = LochRectItemType;
            if (partnerName)
                *partnerName = opening->name;
            return true;
        }
        if (other->type() != FugeItemType)
            continue;
        const auto *joint = dynamic_cast<const FugeItem *>(other);
        if (!joint)
            continue;
        const QLineF o(QPointF(joint->x1(), joint->y1()), QPointF(joint->x2(), joint->y2()));
        // Where two segments do not cross, their smallest gap lies at an end point of one of them,
        // so each end is measured against the other line.
        const double d = std::min({pointLineDistance(moved.p1(), o),
                                   pointLineDistance(moved.p2(), o),
                                   pointLineDistance(o.p1(), moved),
                                   pointLineDistance(o.p2(), moved)});
        QPointF crossing;
        // The crossing is also found where only the extended lines meet. A joint that is merely
        // too near thus moves along with its start to that point: start (100, 0) and crossing
        // (120, 0) shift p by 20 in x.
        const QLineF::IntersectionType kind = moved.intersects(o, &crossing);
        // A distance equal to the tolerance already counts as contact; a true crossing counts
        // whatever the distances are.
        if (d > tolerance && kind != QLineF::BoundedIntersection)
            continue;
        // The start point goes onto the crossing point (parallel lines have none: pos stays).
        if (kind != QLineF::NoIntersection)
            p += crossing - moved.p1();
        if (partnerType)
            *partnerType = FugeItemType;
        if (partnerName)
            *partnerName = joint->name;
        return true;
    }
    return false;
}

// The item is placed only after a collision. Otherwise it is expected to stand at p already, as
// with moveTo(pos()).
void FugeItem::moveTo(QPointF p)
{
    KOLP_FUGE *r = dataRecord();
    if (!r)
        return;
    prepareGeometryChange();
    if (checkCollision(p, nullptr, nullptr, true)) {
        // With the flag off, setPos does not report the position change to itemChange, so the
        // corrected position is taken as it is.
        setFlag(ItemSendsGeometryChanges, false);
        setPos(p);
        setFlag(ItemSendsGeometryChanges, true);
    }
    // Read after any correction, so the record gets the final place. Rounding touches the record
    // alone; the drawn line keeps its fractions.
    r->x1 = qRound(x1());
    r->y1 = qRound(y1());
    r->x2 = qRound(x2());
    r->y2 = qRound(y2());
}

void FugeItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    // The square cap extends the drawn line by half the pen width, 4.5 units, past each end.
    const QPen pen(QBrush(Qt::darkGreen, Qt::SolidPattern), 9.0, Qt::SolidLine, Qt::SquareCap,
                   Qt::BevelJoin);
    painter->setPen(pen);
    const QColor fill(12, 168, 195, 150), outline(210, 184, 12, 150);
    // A joint of length 0 has no line and no band: its end marks only.
    if (line.length() == 0.0) {
        paintEndMarksAndBands(painter, fill, outline, false);
        return;
    }
    painter->drawLine(line);
    paintLineLabels(painter, displaySettings.show_xy[DK_FUGE], displaySettings.show_name[DK_FUGE]);
    // Drawn after the line; the fill's alpha of 150 out of 255 lets the green show through.
    paintEndMarksAndBands(painter, fill, outline);
    if (option && (option->state & QStyle::State_Selected))
        paintSelectionFrame(painter, symbolSize);
}

QDataStream &writeFugeItem(QDataStream &s, const FugeItem &item)
{
    writeLineStream(s, item);
    return s;
}

// Must read exactly what writeFugeItem wrote, so a change to the stream has to be made on both
// sides.
QDataStream &readFugeItem(QDataStream &s, FugeItem &item)
{
    readLineStream(s, item);
    return s;
}
