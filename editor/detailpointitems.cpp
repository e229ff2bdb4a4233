// The check point items: flag symbols, record links, drag handling, removal and clipboard.
#include "editor/detailpointitems.h"

#include "editor/beamitem.h"
#include "editor/displaysettings.h"
#include "editor/editorhost.h"
#include "editor/elementitemdialog.h"
#include "model/kolpdata.h"
#include "model/kolpgeometry.h"
#include "model/kolppoints.h"
#include "model/kolprecords.h"
#include "model/kolptreeitem.h"

#include <QDataStream>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionGraphicsItem>

#include <cmath>

namespace {

QPen symbolPen(const QStyleOptionGraphicsItem *option)
{
    // Without an option the symbol counts as unselected; selection shows only as a dotted outline,
    // the width stays 4.
    const bool selected = option && (option->state & QStyle::State_Selected);
    return QPen(QBrush(Qt::black, Qt::SolidPattern), 4.0, selected ? Qt::DotLine : Qt::SolidLine,
                Qt::SquareCap, Qt::BevelJoin);
}

// The pen the labels are drawn with.
QPen labelPen()
{
    return QPen(QBrush(Qt::black, Qt::SolidPattern), 9, Qt::SolidLine, Qt::SquareCap,
                Qt::BevelJoin);
}

// The dot at the point: radius size / 8.
void paintPointDot(QPainter *painter, int size)
{
    painter->setBrush(QBrush(Qt::black, Qt::SolidPattern));
    // Integer division: size 21 gives radius 2, and a size below 8 gives radius 0. The black brush
    // set above stays on the painter afterwards.
    const int r = size / 8;
    painter->drawEllipse(QRectF(-r, -r, 2 * r, 2 * r));
}

// The points on a beam are stored on their beam; the item sits where the record has it.
void placeOnRecord(DetailPointItem *item)
{
    // Without a record the item stays where it is.
    if (const DetailPunkt *p = item->dataRecord())
        item->setPos(p->x, p->y);
}

} // namespace

QRect drawFlagSymbol(QPainter *painter, const QPointF &p, int size, const QColor &fill)
{
    const int X = int(std::trunc(p.x())), Y = int(std::trunc(p.y()));
    // Both lengths are cut to whole units. With p at (0, 0) and size 21 the pole gets 16 and the
    // flag 12, so the flag is QRect(0, -28, 21, 12); negative y is up.
    const int g = int(std::trunc(0.8 * size)), f = int(std::trunc(0.6 * size));
    const QRect flag(X, Y - g - f, size, f);
    if (!painter)
        return flag;
    painter->drawLine(QPoint(X, Y), QPoint(X, Y - g));
    // The fill must not stay behind as the caller's brush, so the painter's state is restored once
    // the flag is drawn.
    painter->save();
    painter->setBrush(QBrush(fill, Qt::SolidPattern));
    painter->drawRect(flag);
    painter->restore();
    return flag;
}

void drawCheckPointSymbol(QPainter *painter, QPointF p, int size, const QString &kind)
{
    if (!painter)
        return;
    QColor grey(Qt::lightGray);
    grey.setAlphaF(0.7);
    drawFlagSymbol(painter, p, size, grey);
    // The same arithmetic as in drawFlagSymbol, and it has to stay the same, or the cross leaves
    // the flag. At (0, 0) with size 21: top -28, bottom -16, and for "S" the lines meet at (10,
    // -22).
    const int X = int(std::trunc(p.x())), Y = int(std::trunc(p.y()));
    const int g = int(std::trunc(0.8 * size)), f = int(std::trunc(0.6 * size));
    const int top = Y - g - f, bottom = Y - g;
    if (kind == QLatin1String("S")) {
        const int cx = int(std::trunc(X + 0.5 * size));
        const int cy = int(std::trunc(bottom - 0.5 * f));
        painter->drawLine(QPoint(cx, top), QPoint(cx, bottom));
        painter->drawLine(QPoint(X, cy), QPoint(X + size, cy));
    } else if (kind == QLatin1String("P")) {
        painter->drawLine(QPoint(X, top), QPoint(X + size, bottom));
        painter->drawLine(QPoint(X, bottom), QPoint(X + size, top));
    }
}

DetailPointItem::DetailPointItem(QObject *wallItem, const QString &itemName, double x, double y,
                                 QGraphicsScene *scene, int typeCode)
    : PointElementItem(wallItem, itemName, scene, typeCode)
{
    m_femRand = 10;
    m_collisionRand = 0;
    m_shapeMode = 0;
    // The sizes are taken from the display settings once, here; paint works with the stored
    // symbolSize, whereas the settings for showing coordinates and name are read at each painting.
    symbolSize = int(std::trunc(2.0 * displaySettings.symbol_size[DK_DETAILPKT]));
    fontSize = int(std::trunc(0.25 * displaySettings.font_size[DK_DETAILPKT]));
    setToolTip(itemName);
    setPos(x, y);
}

DetailPunkt *DetailPointItem::dataRecord() const
{
    // The cast is unchecked: it relies on the record behind a detail point's item being a
    // DetailPunkt.
    return static_cast<DetailPunkt *>(ElementItemBase::dataRecord());
}

bool DetailPointItem::recordXY(double **x, double **y) const
{
    // Hands out the addresses of the record's own coordinates, so that writing through them
    // changes the record. On false neither output is set.
    DetailPunkt *p = dataRecord();
    if (!p)
        return false;
    *x = &p->x;
    *y = &p->y;
    return true;
}

QColor DetailPointItem::flagColor() const
{
    // Read from the record at each painting, so a changed fix flag needs only an update() of the
    // item. An item without a record shows its kind's colour.
    const DetailPunkt *p = dataRecord();
    QColor c = p && p->isFixPoint ? QColor(Qt::red) : kindColor();
    c.setAlphaF(0.7);
    return c;
}

void DetailPointItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    // The labels are drawn with the painter's current pen, so their pen has to be set before them
    // and the symbol's pen after them.
    painter->setPen(labelPen());
    paintLabels(painter, displaySettings.show_xy[DK_DETAILPKT],
                displaySettings.show_name[DK_DETAILPKT]);
    painter->setPen(symbolPen(option));
    drawFlagSymbol(painter, QPointF(0, 0), symbolSize, flagColor());
    paintPointDot(painter, symbolSize);
}

DetailPointAreaItem::DetailPointAreaItem(QObject *wallItem, const QString &itemName, double x,
                                         double y, QGraphicsScene *scene)
    : DetailPointItem(wallItem, itemName, x, y, scene, DetailPointAreaItemType)
{
}

void DetailPointAreaItem::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    // Goes straight to QGraphicsItem, past PointElementItem. Qt's default ignores the event, which
    // leaves it to whatever lies beneath the point.
    QGraphicsItem::contextMenuEvent(event);
}


DetailPointBeamItem::DetailPointBeamItem(QObject *wallItem, KOLP_BEAM *beamRecord,
                                         const QString &itemName, double x, double y,
                                         QGraphicsScene *scene)
    : DetailPointItem(wallItem, itemName, x, y, scene, DetailPointBeamItemType), beam(beamRecord)
{
    // Repeated for each beam point's item, always with the same function, so the hook is
    // registered as soon as one such item has been made.
    registerDetailPointRemoval();
}

QVariant DetailPointBeamItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Qt's default returns the value unchanged, so a new position is accepted as it comes, without
    // PointElementItem's handling.
    return QGraphicsItem::itemChange(change, value);
}

void DetailPointBeamItem::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    QGraphicsItem::contextMenuEvent(event);
}

void DetailPointBeamItem::keyPressEvent(QKeyEvent *event)
{
    QGraphicsItem::keyPressEvent(event);
}

void DetailPointBeamItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsItem::mousePressEvent(event);
}

void DetailPointBeamItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // Qt ends its own mouse handling first; then the record's coordinates, which the drag has not
    // written, put the symbol back in its place.
    QGraphicsItem::mouseReleaseEvent(event);
    placeOnRecord(this);
}

DetailPointVerfItem::DetailPointVerfItem(QObject *wallItem, const QString &itemName, double x,
                                         double y, QGraphicsScene *scene)
    : PointElementItem(wallItem, itemName, scene, DetailPointVerfItemType)
{
    // setFlags replaces the whole set, so any flag set by the base constructor is dropped here.
    setFlags(ItemSendsGeometryChanges);
    m_femRand = 10;
    m_collisionRand = 0;
    m_shapeMode = 0;
    symbolSize = int(std::trunc(2.0 * displaySettings.symbol_size[DK_VERFPKT]));
    fontSize = int(std::trunc(0.25 * displaySettings.font_size[DK_VERFPKT]));
    setPos(x, y);
}

bool DetailPointVerfItem::recordXY(double **x, double **y) const
{
    // The record's address alone does not say whether it is an in-plane or a plate point, so both
    // lists are searched for the element at that address.
    const void *record = dataRecord();
    if (!record)
        return false;
    // Found by address without detaching the lists, so that the tree rows' pointers stay valid.
    KOLP_WAND &wand = meba95_data.wall;
    for (const KOLP_WAND_NW_VERF_SCHEIBE_POINT &p : qAsConst(wand.scheibePoints)) {
        if (&p == record) {
            auto &point = const_cast<KOLP_WAND_NW_VERF_SCHEIBE_POINT &>(p);
            *x = &point.x;
            *y = &point.y;
            return true;
        }
    }
    for (const KOLP_WAND_NW_VERF_PLATTE_POINT &p : qAsConst(wand.plattePoints)) {
        if (&p == record) {
            auto &point = const_cast<KOLP_WAND_NW_VERF_PLATTE_POINT &>(p);
            *x = &point.x;
            *y = &point.y;
            return true;
        }
    }
    // A record in neither list is treated like a missing one: the outputs stay unset.
    return false;
}

void DetailPointVerfItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                                QWidget *)
{
    painter->setPen(labelPen());
    // The name is never shown as a label, because it is the point's kind and already decides the
    // pattern in the flag.
    paintLabels(painter, displaySettings.show_xy[DK_VERFPKT], false);
    painter->setPen(symbolPen(option));
    drawCheckPointSymbol(painter, QPointF(0, 0), symbolSize, name);
    paintPointDot(painter, symbolSize);
}

void DetailPointVerfItem::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    QGraphicsItem::contextMenuEvent(event);
}

void DetailPointVerfItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    // Qt's default hands a double click on to mousePressEvent, so it acts like a further press.
    QGraphicsItem::mouseDoubleClickEvent(event);
}

void DetailPointVerfItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsItem::mouseReleaseEvent(event);
    // The position has to be in the record before the comparison, which would otherwise see the
    // old input and miss the move.
    storePosition();
    markIfInputChanged();
}

void detachFromBeamItems(DetailPointBeamItem *point)
{
    // Works only while the point is still in its scene; a null point or one without a scene
    // changes nothing. Only the pointers leave the lists, the item itself is not deleted.
    if (QGraphicsScene *scene = point ? point->scene() : nullptr)
        for (QGraphicsItem *g : scene->items())
            if (g->type() == BeamItemType)
                if (auto *beamItem = dynamic_cast<BeamItem *>(g))
                    beamItem->detailItems.removeAll(point);
}

void deleteDetailPoint(DetailPunkt *point)
{
    if (!point)
        return;
    KOLP_TreeItem *node = point->treeItem;
    if (!node) {
        // The record leaves the wall's list and every beam's list before it is freed, so that none
        // of them keeps a dangling pointer.
        meba95_data.detailPoints.removeAll(point);
        for (KOLP_BEAM *beam : qAsConst(meba95_data.beams))
            if (beam)
                beam->detailPoints.removeAll(point);
        delete point;
        return;
    }
    // The role holds an untyped pointer, so the row's item type has to tell which class to cast it
    // to.
    void *sceneItem = variantPointer(node->data(SceneItemRole));
    DetailPointItem *item = nullptr;
    if (sceneItem && node->itemType() == DetailPointBeamItemType) {
        auto *beamPoint = static_cast<DetailPointBeamItem *>(sceneItem);
        item = beamPoint;
        // Must come before the item is deleted on either way below, as the point's scene is needed
        // to find the beam items.
        detachFromBeamItems(beamPoint);
    } else if (sceneItem && node->itemType() == DetailPointAreaItemType) {
        item = static_cast<DetailPointAreaItem *>(sceneItem);
    }
    if (EditorHost *host = editorHost()) {
        host->deleteItemNoTree(node);
        return;
    }
    // No main window: the item goes here, the row frees the record.
    node->setData(QVariant(), SceneItemRole);
    delete item;
    // The row is removed in the way its place demands: from its model, from a parent that is in no
    // model, or by itself.
    if (node->model())
        removeTreeRow(node);
    else if (node->parent())
        node->parent()->removeRow(node->row());
    else
        delete node;
}

void registerDetailPointRemoval()
{
    setDetailPointRemovalHook(&deleteDetailPoint);
}

namespace {

void writePointStream(QDataStream &s, const PointElementItem &item)
{
    // Only name, position and z value are written; check level, fix flag and beam are not part of
    // the stream.
    writeItemStreamHead(s, item.name, item.pos(), item.zValue());
}

void readPointStream(QDataStream &s, PointElementItem &item)
{
    QString text;
    QPointF position;
    double z = 0.0;
    readItemStreamHead(s, &text, &position, &z);
    // Names from the stream are cut to the length a record can hold.
    item.setName(text.left(recordNameLength()));
    item.setPos(position);
    item.setZValue(z);
}

} // namespace

QDataStream &operator<<(QDataStream &s, const DetailPointItem &item)
{
    writePointStream(s, item);
    return s;
}

QDataStream &operator>>(QDataStream &s, DetailPointItem &item)
{
    readPointStream(s, item);
    return s;
}

QDataStream &operator<<(QDataStream &s, const DetailPointVerfItem &item)
{
    writePointStream(s, item);
    return s;
}

QDataStream &operator>>(QDataStream &s, DetailPointVerfItem &item)
{
    readPointStream(s, item);
    return s;
}
