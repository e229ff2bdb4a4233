// The point-like element items: position filter, write-back and opening test.
#include "editor/pointelementitem.h"

#include "editor/kolpitem.h"
#include "editor/lochrectitem.h"
#include "model/kolpdata.h"
#include "model/kolprecords.h"
#include "model/kolptreeitem.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <QPainter>

#include <algorithm>
#include <cmath>

// Keeps one wall point in step between the scene and its record. The kind supplies pointers to the
// record's x and y through recordXY, and the other methods read or write the position through
// them. A setPos ends in itemChange, which rounds the proposed point, sorts it into a zone of the
// wall and, well inside, has checkCollision go through the openings of the scene.
// collidesWithOpening then does the geometry for one opening and corrects the point in place.
// placeAt raises the flag placing for the length of one setPos, so that stored or typed positions
// pass unfiltered.
PointElementItem::PointElementItem(QObject *wallItem, const QString &itemName,
                                   QGraphicsScene *scene, int typeCode)
    : ElementItem<QGraphicsItem>(wallItem, scene, typeCode), wall(wallItem)
{
    name = itemName;
}

bool PointElementItem::recordPosition(QPointF *p) const
{
    double *x = nullptr, *y = nullptr;
    if (!recordXY(&x, &y))
        return false;
    *p = QPointF(*x, *y);
    return true;
}

void PointElementItem::placeAt(const QPointF &p)
{
    // setPos calls itemChange before it returns, so the flag has to be up before the call and down
    // straight after it. Left up, it would switch the filter off for later drags too.
    placing = true;
    setPos(p);
    placing = false;
}

void PointElementItem::setRecordPosition(const QPointF &p)
{
    double *x = nullptr, *y = nullptr;
    if (!recordXY(&x, &y))
        return;
    *x = p.x();
    *y = p.y();
}

QRectF PointElementItem::boundingRect() const
{
    return QRectF(-m_femRand, -m_femRand, 2 * m_femRand, 2 * m_femRand);
}

QPainterPath PointElementItem::shape() const
{
    const int r = activeMargin();
    QPainterPath path;
    path.addEllipse(QRectF(-r, -r, 2 * r, 2 * r));
    return path;
}

void PointElementItem::storePosition()
{
    QPointF stored;
    // This first read only tests whether there is a record. Its value is replaced by the second
    // read below.
    if (!recordPosition(&stored))
        return;
    setRecordPosition(pos());
    recordPosition(&stored);
    setPos(stored);
}

void PointElementItem::placeFromRecord()
{
    QPointF stored;
    if (recordPosition(&stored))
        placeAt(stored);
}

int PointElementItem::checkCollision(QPointF &p, int /*flag*/, QString *partnerName,
                                     int *partnerType)
{
    if (!scene())
        return 0;
    for (QGraphicsItem *other : scene()->items(Qt::DescendingOrder)) {
        // The type code is compared before the cast, so other items are skipped cheaply. Should
        // the cast still give null, collidesWithOpening answers false.
        if (other == this || other->type() != LochRectItemType)
            continue;
        const auto *opening = dynamic_cast<const LochRectItem *>(other);
        if (!collidesWithOpening(opening, p))
            continue;
        // Name and type are written only on a hit. Without one the caller's variables keep their
        // old values.
        if (partnerType)
            *partnerType = opening->type();
        if (partnerName)
            *partnerName = opening->name;
        return 1;
    }
    return 0;
}

bool PointElementItem::collidesWithOpening(const LochRectItem *opening, QPointF &p) const
{
    if (!opening)
        return false;
    const KOLP_LOCH *loch = opening->record();
    if (!loch)
        return false;
    if (loch->shape != 0) {
        const ShapedOpeningRule rule = shapedOpeningRule();
        QPointF stored;
        const bool hasRecord = recordPosition(&stored);
        // Decided before the outline test: under ReturnToRecord an item without a record has
        // nowhere to go back to, so the point is left alone.
        if (rule == ReturnToRecord && !hasRecord)
            return false;
        // The outline is relative to the opening's own origin and has to be shifted by its
        // position before it can be compared with p.
        if (!opening->outlinePath().translated(opening->pos()).contains(p))
            return false;
        if (rule != StayInPlace && hasRecord)
            p = stored;
        return true;
    }
    const double X = opening->pos().x(), Y = opening->pos().y();
    const double w = opening->rect.width(), h = opening->rect.height();
    // Distances to the four edges, cut to whole millimetres. With X = 1000, a point at x = 1000.9
    // gives dl = 0 and counts as outside, while x = 1001 gives 1 and counts as inside.
    const double dl = std::trunc(p.x() - X), dr = std::trunc(X + w - p.x());
    const double db = std::trunc(p.y() - Y), dt = std::trunc(Y + h - p.y());
    if (!(dl > 0 && dr > 0 && db > 0 && dt > 0))
        return false;
    // Example: opening at (1000, 500), 800 wide and 600 high, point (1100, 900). Then dl = 100, dr
    // = 700, db = 400 and dt = 200, so dh = 100 is less than dv = 200 and x becomes 1000 - 2 =
    // 998, with y unchanged.
    const bool left = dl <= dr;
    const double dh = left ? dl : dr;
    const bool nearY = db < dt;
    const double dv = nearY ? db : dt;
    if (dh < dv)
        p.setX(left ? X - 2 : X + w + 2);
    else
        p.setY(nearY ? Y - 2 : Y + h + 2);
    return true;
}

QVariant PointElementItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Qt asks here before the move takes effect, and the value returned becomes the new position.
    // Returning the value unchanged therefore means no filtering.
    if (change != ItemPositionChange || !scene() || placing)
        return QGraphicsItem::itemChange(change, value);
    const auto *wallItem = qobject_cast<const KOLPItem *>(wall);
    if (!wallItem || !wallItem->wand || wallItem->wand->shape != 0)
        return QGraphicsItem::itemChange(change, value);

    const QPointF proposed = value.toPointF();
    QPointF p(qRound(proposed.x()), qRound(proposed.y()));
    const QPoint ip(qRound(p.x()), qRound(p.y()));
    const QRectF R = wallItem->boundingRect();
    const QMarginsF &m = wallItem->FemRand;
    const QRect W = R.toRect();
    const QRect B = QRectF(R.x() + 0.1 * m.left(), R.y() + 0.1 * m.top(),
                           R.width() - 0.1 * m.left() - 0.1 * m.right(),
                           R.height() - 0.1 * m.top() - 0.1 * m.bottom())
                        .toRect();
    const QRect I = QRectF(R.x() + m.left(), R.y() + m.top(), R.width() - m.left() - m.right(),
                           R.height() - m.top() - m.bottom())
                        .toRect();
    if (I.contains(ip)) {
        // The result is not needed, because checkCollision changes p itself and p is what gets
        // passed on.
        checkCollision(p, 0, nullptr, nullptr);
        return QGraphicsItem::itemChange(change, p);
    }
    const QRect &clamp = B.contains(ip) ? I : W;
    return QPointF(std::min(std::max(ip.x(), clamp.left()), clamp.right()),
                   std::min(std::max(ip.y(), clamp.top()), clamp.bottom()));
}

void PointElementItem::paintLabels(QPainter *painter, bool showXY, bool showName)
{
    const double m11 = painter->transform().m11();
    if (fontSize <= 0 || m11 == 0.0)
        return;
    // m11 holds the view's zoom times the item's scale, so k is the inverse of the zoom. At zoom
    // 0.1 and scale 1, k is 10 and the text comes out at its nominal size.
    const double k = scale() / m11;
    painter->save();
    QFont font = painter->font();
    font.setPointSize(fontSize);
    painter->setFont(font);
    const int h = QFontMetrics(font).height();
    painter->scale(k, k);
    double d = 0;
    if (showXY) {
        painter->drawText(QPointF(0, -(h / 2)),
                          QStringLiteral(" (") + QString::number(qRound(pos().x()), 'f', 0) +
                              QStringLiteral("/") + QString::number(qRound(pos().y()), 'f', 0) +
                              QStringLiteral(")"));
        // One line height upwards, in units before the scaling by k; the division by k below turns
        // it back. With h = 20 and k = 10, d is -200, so the name stands at -20 - 10 = -30 and the
        // coordinates at -10. Without coordinates d stays 0 and the name takes their place.
        d = std::trunc(-h * k);
    }
    if (showName)
        painter->drawText(QPointF(0, d / k - (h / 2)), name);
    painter->restore();
}
