// The wall item: outline, child management, net drawing and the paste reader.
#include "editor/kolpitem.h"

#include "editor/displaysettings.h"
#include "editor/elementitem.h"
#include "fe/kolpnet.h"
#include "model/kolptreeitem.h"

#include <QBrush>
#include <QDataStream>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPen>
#include <QStyleOptionGraphicsItem>

#include <cmath>

bool netEdgeOnInputLine(int pP, int lP, int pQ, int lQ)
{
    const bool ownP = pP > 0, ownQ = pQ > 0, onP = lP > 0, onQ = lQ > 0;
    return (ownP && onQ) || (onP && (ownQ || lP == lQ));
}

unsigned netHeavyEdges(const FeNetElement &e)
{
    unsigned mask = 0;
    for (int n = 0; n < 3; ++n) {
        const FeNetNode *P = e.nodes[n], *Q = e.nodes[(n + 1) % 3];
        if (P && Q && netEdgeOnInputLine(P->pointNumber, P->lineNumber, Q->pointNumber,
                                         Q->lineNumber))
            mask |= 1u << n;
    }
    return mask;
}

KOLPItem::KOLPItem(QString itemName, QPolygonF outline, QGraphicsScene *scene)
{
    setFlags(QGraphicsItem::ItemIsFocusable | QGraphicsItem::ItemSendsGeometryChanges);
    setPolygon(outline);
    name = itemName;
    if (scene) {
        scene->clearSelection();
        scene->addItem(this);
    }
    setZValue(-9999);
    setFocus(Qt::OtherFocusReason);
}

int KOLPItem::type() const
{
    return KOLPItemType;
}

void KOLPItem::setTreeItem(KOLP_TreeItem *item)
{
    treeItem = item;
    setData(ItemDataTreeItem, QVariant::fromValue(static_cast<void *>(item)));
}

double KOLPItem::breite() const
{
    return boundingRect().width();
}

double KOLPItem::hoehe() const
{
    return boundingRect().height();
}

void KOLPItem::setBreite(double b)
{
    const QRectF r = boundingRect();
    setPolygon(QPolygonF(QRectF(-b / 2, -r.height() / 2, std::trunc(b), std::trunc(r.height()))));
}

void KOLPItem::setHoehe(double hh)
{
    const QRectF r = boundingRect();
    setPolygon(QPolygonF(QRectF(-r.width() / 2, -hh / 2, std::trunc(r.width()), std::trunc(hh))));
}

void KOLPItem::setChildItemFlags(int flags)
{
    for (QObject *child : children())
        if (QGraphicsItem *g = qobject_cast<QGraphicsItem *>(child))
            g->setFlags(QGraphicsItem::GraphicsItemFlags(flags));
}

void KOLPItem::setChildItemsVisible(int itemType, bool visible)
{
    for (QObject *child : children())
        if (QGraphicsItem *g = qobject_cast<QGraphicsItem *>(child))
            if (g->data(ItemDataTypeCode).toInt() == itemType)
                g->setVisible(visible);
}

void KOLPItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    painter->setClipRect(option->exposedRect);
    if (viewMode == 0 || viewMode == 4 || viewMode == 7) {
        QGraphicsPolygonItem::paint(painter, option, widget);
        setOpacity(displaySettings.wand_opacity);
    }
    if (displaySettings.femnetz_on && viewMode != 1 && viewMode != 2)
        paintNet(painter);
}

void KOLPItem::paintNet(QPainter *painter)
{
    if (!net || net->inputAreas.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QPen thin(QBrush(Qt::black), 1);
    const QPen edge(QBrush(Qt::black), 0.5);
    for (const FeNetElement &e : net->netElements) {
        if (!e.nodes[0] || !e.nodes[1] || !e.nodes[2])
            continue;
        QPointF p[3];
        for (int n = 0; n < 3; ++n)
            p[n] = QPointF(std::trunc(e.nodes[n]->x), std::trunc(e.nodes[n]->y));
        painter->setPen(thin);
        painter->drawPolygon(p, 3, Qt::OddEvenFill);
        painter->setPen(edge);
        const unsigned heavy = netHeavyEdges(e);
        for (int n = 0; n < 3; ++n)
            if (heavy & (1u << n))
                painter->drawLine(p[n], p[(n + 1) % 3]);
    }
}

QVariant KOLPItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemPositionChange || change == ItemTransformChange ||
        change == ItemPositionHasChanged || change == ItemTransformHasChanged)
        emit dirty();
    return QGraphicsPolygonItem::itemChange(change, value);
}

void KOLPItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    emit doubleClicked();
    event->ignore();
}

QDataStream &operator>>(QDataStream &s, KOLPItem &item)
{
    QPointF pos;
    double unused1 = 0.0, unused2 = 0.0, z = 0.0;
    QRectF rect;
    QPen pen;
    QBrush brush;
    s >> pos >> unused1 >> unused2 >> z >> rect >> pen >> brush;
    item.setPos(pos);
    item.setZValue(z);
    item.setPolygon(QPolygonF(rect));
    item.setPen(pen);
    item.setBrush(brush);
    return s;
}
