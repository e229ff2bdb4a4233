// The partial area load item: outline by shape, labels, anchor write-back, keys, clipboard.
#include "editor/partloaditem.h"

#include "editor/displaysettings.h"
#include "model/kolpgeometry.h"
#include "model/kolploads.h"
#include "model/kolptreeitem.h"

#include <QDataStream>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <cmath>

PartLoadItem::PartLoadItem(QObject *wallItem, const QString &itemName, const QPointF &position,
                           const QRectF &r, double qx1, double qx2, double qx3, double qy1,
                           double qy2, double qy3, double qz1, double qz2, double qz3,
                           QGraphicsScene *scene)
    : ElementItem<QGraphicsItem>(wallItem, scene, PartLoadItemType,
                                 QGraphicsItem::ItemSendsScenePositionChanges),
      wall(wallItem), ordinates{qx1, qx2, qx3, qy1, qy2, qy3, qz1, qz2, qz3}
{
    setName(itemName);
    setPos(position);
    setRect(r);
    dotSize = 2 * displaySettings.symbol_size[DK_PARTLOAD];
    labelSize = int(std::trunc(0.25 * displaySettings.font_size[DK_PARTLOAD]));
}

void PartLoadItem::setTreeItem(KOLP_TreeItem *node)
{
    ElementItem<QGraphicsItem>::setTreeItem(node);
    if (const KOLP_PARTLOAD *r = dataRecord()) {
        pointNumbers[0] = r->p1;
        pointNumbers[1] = r->p2;
        pointNumbers[2] = r->p3;
    }
}

KOLP_PARTLOAD *PartLoadItem::dataRecord() const
{
    return static_cast<KOLP_PARTLOAD *>(ElementItemBase::dataRecord());
}

void PartLoadItem::storePosition()
{
    KOLP_PARTLOAD *r = dataRecord();
    if (!r)
        return;
    prepareGeometryChange();
    r->x = pos().x();
    r->y = pos().y();
}

void PartLoadItem::copyValues(const KOLP_PARTLOAD &r)
{
    const double values[9] = {r.qx1, r.qx2, r.qx3, r.qy1, r.qy2, r.qy3, r.qz1, r.qz2, r.qz3};
    std::copy(values, values + 9, ordinates);
    pointNumbers[0] = r.p1;
    pointNumbers[1] = r.p2;
    pointNumbers[2] = r.p3;
}

QPainterPath PartLoadItem::shape() const
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    const KOLP_PARTLOAD *r = dataRecord();
    if (!r)
        return path;
    switch (r->shape) {
    case 0:
        path.addRect(rect);
        break;
    case 1:
        path.addPolygon(partLoadOutlinePolygon(r, true));
        path.closeSubpath();
        break;
    case 2:
        path.addEllipse(QRectF(rect.x() - r->b / 2, rect.y() - r->b / 2, rect.width(),
                               rect.height()));
        break;
    default:
        break;
    }
    return path;
}

QRectF PartLoadItem::boundingRect() const
{
    return QRectF(0, 0, rect.width(), rect.height()).normalized();
}

void PartLoadItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const KOLP_PARTLOAD *r = dataRecord();
    const double s = scale();
    const double m11 = painter->transform().m11();
    const int h0 = painter->fontMetrics().height();

    painter->setBrush(QBrush(QColor(3, 194, 252, 140), Qt::SolidPattern));
    painter->drawPath(shape());

    if (labelSize > 0) {
        painter->save();
        QFont font = painter->font();
        font.setPointSize(labelSize);
        painter->setFont(font);
        const int h1 = painter->fontMetrics().height();
        const double F = m11 != 0.0 ? s / m11 : 1.0;
        painter->scale(F, F);
        if (displaySettings.show_xy[DK_PARTLOAD])
            painter->drawText(QPointF(0, h0 / F - h1 / 2),
                              QStringLiteral(" (") + QString::number(pos().x(), 'f', 0) +
                                  QLatin1Char('/') + QString::number(pos().y(), 'f', 0) +
                                  QLatin1Char(')'));
        if (displaySettings.show_name[DK_PARTLOAD])
            painter->drawText(QRectF(rect.x(), rect.y(), rect.width() / F, rect.height() / F),
                              Qt::AlignCenter, name);
        painter->restore();
    }

    painter->setBrush(QBrush(Qt::red, Qt::SolidPattern));
    const int d = dotSize / 6;
    painter->drawEllipse(QRect(-d, -d, 2 * d, 2 * d));

    if (option && (option->state & QStyle::State_Selected) && r && r->shape >= 0 &&
        r->shape <= 2) {
        const double e = r->shape == 2 ? rect.width() / 2 : 0.0;
        const double x1 = rect.x() - e, y1 = rect.y() - e;
        const double x2 = x1 + rect.width(), y2 = y1 + rect.height();
        const QBrush black(Qt::black, Qt::SolidPattern);
        painter->setBrush(black);
        painter->setPen(QPen(black, 2, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
        const QLineF lines[] = {{x1, y1, x2, y2}, {x2, y1, x1, y2}, {x1, y1, x2, y1},
                                {x2, y1, x2, y2}, {x2, y2, x1, y2}, {x1, y2, x1, y1}};
        for (const QLineF &l : lines)
            painter->drawLine(l);
    }
}

void PartLoadItem::placeFromRecord()
{
    if (const KOLP_PARTLOAD *r = dataRecord())
        setPosUnfiltered(QPointF(r->x, r->y));
}

bool PartLoadItem::arrowAction(int key, Qt::KeyboardModifiers modifiers)
{
    KOLP_PARTLOAD *r = dataRecord();
    if (!r)
        return false;
    const ArrowStep step = arrowStep(key, modifiers);
    if (step.move) {
        setPos(pos() + step.delta);
        storePosition();
        return true;
    }
    // Width and height are the record's only for a rectangle.
    if (r->shape != 0)
        return false;
    if (!resizeByStep(&r->b, &r->h, step))
        return false;
    setRect(partLoadBoundingRect(r));
    return true;
}

QDataStream &operator<<(QDataStream &s, const PartLoadItem &item)
{
    writeItemStreamHead(s, item.name, item.pos(), item.zValue());
    s << item.rect << item.pen << item.brush;
    for (double v : item.ordinates)
        s << v;
    for (qint32 p : item.pointNumbers)
        s << p;
    return s;
}

QDataStream &operator>>(QDataStream &s, PartLoadItem &item)
{
    QString text;
    QPointF position;
    double z = 0.0;
    readItemStreamHead(s, &text, &position, &z);
    QRectF r;
    QPen pen;
    QBrush brush;
    s >> r >> pen >> brush;
    double values[9] = {};
    for (double &v : values)
        s >> v;
    qint32 numbers[3] = {1, 2, 3};
    for (qint32 &p : numbers)
        s >> p;
    item.setName(text);
    item.setPos(position);
    item.setZValue(z);
    item.setRect(r);
    item.pen = pen;
    item.brush = brush;
    std::copy(values, values + 9, item.ordinates);
    std::copy(numbers, numbers + 3, item.pointNumbers);
    return s;
}
