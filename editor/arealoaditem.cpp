// The area load item: fixed place at the wall's corner, zoom-independent symbol and labels,
// clipboard.
#include "editor/arealoaditem.h"

#include "editor/displaysettings.h"
#include "editor/editorresources.h"
#include "editor/kolpitem.h"
#include "model/kolpdata.h"
#include "model/kolploads.h"
#include "model/kolptreeitem.h"

#include <QDataStream>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <cmath>

namespace {

// The corner where the symbol sits: the rectangle's smallest x and largest y; on a polygon the
// first outline point of smallest x; (0, 0) for an empty outline or without wall record.
QPointF symbolCorner(const KOLP_WAND *wand)
{
    // The constructor passes null when the wall object is not a KOLPItem; the symbol then sits at
    // the scene's origin.
    if (!wand)
        return QPointF();
    // Shape 0 is answered from the extremes alone, so the outline may stay empty for a rectangle.
    if (wand->shape == 0)
        return QPointF(wand->minX(), wand->maxY());
    if (wand->outline.isEmpty())
        return QPointF();
    // minX() reports through the pointer which outline point holds the smallest x. The index is
    // checked before use because QVector-style at() must not be called out of range.
    int index = 0;
    wand->minX(&index);
    if (index < 0 || index >= wand->outline.size())
        return QPointF();
    const QPointF &p = wand->outline.at(index);
    // Both coordinates are cut toward zero: (12.7, -3.9) becomes (12, -3). The rectangle's corner
    // above is returned uncut.
    return QPointF(std::trunc(p.x()), std::trunc(p.y()));
}

} // namespace

AreaLoadItem::AreaLoadItem(QObject *wallItem, const QString &itemName, double qx_, double qy_,
                           double unitWeight_, QGraphicsScene *scene)
    : ElementItem<QGraphicsPixmapItem>(wallItem, scene, AreaLoadItemType), qx(qx_), qy(qy_),
      unitWeight(unitWeight_), wall(wallItem)
{
    // Runs before the picture is loaded from its resource path a few lines below.
    initEditorResources();
    m_nameInToolTip = false;
    m_id = -1;
    name = itemName;
    symbolSize = displaySettings.symbol_size[DK_AREALOAD];
    // A quarter of the set size, cut to a whole number: 30 gives 7.5 and so 7. A setting below 4
    // gives 0, and paint() then draws no label.
    fontSize = int(std::trunc(0.25 * displaySettings.font_size[DK_AREALOAD]));
    pixmap = QPixmap(QStringLiteral(":/images/weight.png"));
    // qobject_cast yields null for a null pointer or another class, which symbolCorner() accepts.
    const auto *k = qobject_cast<KOLPItem *>(wallItem);
    setPos(symbolCorner(k ? k->wand : nullptr));
    setPixmap(pixmap);
    // Selectable and focusable only: the symbol's place is fixed.
    setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsFocusable);
}

KOLP_AREALOAD *AreaLoadItem::dataRecord() const
{
    return static_cast<KOLP_AREALOAD *>(ElementItemBase::dataRecord());
}

double AreaLoadItem::symbolWidth() const
{
    // A symbolSize of 20 shows the picture at its own pixel width times zoomFactor; 10 shows it at
    // half of that.
    return pixmap.width() * zoomFactor * symbolSize / 20.0;
}

double AreaLoadItem::symbolHeight() const
{
    return pixmap.height() * zoomFactor * symbolSize / 20.0;
}

QString AreaLoadItem::valueText() const
{
    // Example: unit weight 25, qx 1.5 and qy 0 give "ρ/qx/qy = 25/1.500/0.000". The weight is
    // rounded for display only.
    return QString(QChar(0x03C1)) + QStringLiteral("/qx/qy = ") +
           QString::number(unitWeight, 'f', 0) + QLatin1Char('/') + QString::number(qx, 'f', 3) +
           QLatin1Char('/') + QString::number(qy, 'f', 3);
}

void AreaLoadItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    // With scale 1 and the view at half size, m11 is 0.5 and f is 2: the symbol doubles in item
    // units and keeps its size on the screen. The test for 0 prevents a division by zero, as under
    // a quarter turn.
    const double m11 = painter->transform().m11();
    const double f = m11 != 0.0 ? scale() / m11 : 1.0;
    if (f != zoomFactor) {
        // boundingRect() depends on zoomFactor, so the scene must be told before the value
        // changes; otherwise its index would keep the old rectangle.
        prepareGeometryChange();
        zoomFactor = f;
    }
    // With w = 30 and h = 40 the symbol's frame runs from x 10 to 40 and from y -50 to -10.
    const double w = symbolWidth(), h = symbolHeight();
    const int yTop = int(std::trunc(-h - 10));
    if (!pixmap.isNull() && int(w) > 0 && int(h) > 0)
        painter->drawPixmap(10, yTop,
                            pixmap.scaled(int(w), int(h), Qt::KeepAspectRatio,
                                          Qt::FastTransformation));
    const int x2 = int(std::trunc(w + 10));
    const int yBottom = int(std::trunc(h + yTop));

    // QFont takes only point sizes above 0.
    if (fontSize >= 1) {
        painter->setPen(QPen(QBrush(Qt::black, Qt::SolidPattern), 9));
        // Font and scaling apply to the labels only; restore() brings back plain item units for
        // the selection frame.
        painter->save();
        QFont font = painter->font();
        font.setPointSize(fontSize);
        painter->setFont(font);
        const int fh = painter->fontMetrics().height();
        painter->scale(f, f);
        int yName = 0;
        // The value stands on the lower line and the name one line above. With fh = 16 and f = 2,
        // yName is -32, so the name is drawn at -32 / 2 - 8 = -24 and the value at -8. Without the
        // value the name takes -8. Dividing x2 by f undoes the painter's scaling.
        if (displaySettings.show_xy[DK_AREALOAD]) {
            painter->drawText(QPointF(x2 / f, -(fh / 2)), valueText());
            yName = int(std::trunc(-fh * f));
        }
        if (displaySettings.show_name[DK_AREALOAD])
            painter->drawText(QPointF(x2 / f, yName / f - (fh / 2)), name);
        painter->restore();
    }

    const bool selected = option && (option->state & QStyle::State_Selected);
    painter->setPen(QPen(QBrush(Qt::black, Qt::SolidPattern), 4.0,
                         selected ? Qt::DotLine : Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(QBrush(Qt::black, Qt::SolidPattern));
    if (selected) {
        // Two diagonals and the four edges of the symbol's frame.
        const QLineF lines[] = {{10.0, double(yTop), double(x2), double(yBottom)},
                                {double(x2), double(yTop), 10.0, double(yBottom)},
                                {10.0, double(yTop), double(x2), double(yTop)},
                                {double(x2), double(yTop), double(x2), double(yBottom)},
                                {double(x2), double(yBottom), 10.0, double(yBottom)},
                                {10.0, double(yBottom), 10.0, double(yTop)}};
        for (const QLineF &l : lines)
            painter->drawLine(l);
    }
}

QRectF AreaLoadItem::boundingRect() const
{
    // Before the first paint zoomFactor is 1.0, so the rectangle starts from the unzoomed size.
    return QRectF(QPointF(0.0, -symbolHeight()), QPointF(symbolWidth(), 0.0));
}

QPainterPath AreaLoadItem::shape() const
{
    QPainterPath path;
    // Cutting toward zero keeps the path inside boundingRect(): a height of 40.6 gives -40.
    path.addRect(QRectF(QPointF(0.0, std::trunc(-symbolHeight())),
                        QPointF(std::trunc(symbolWidth()), 0.0)));
    return path;
}

QDataStream &operator<<(QDataStream &s, const AreaLoadItem &item)
{
    // The order here must match operator>> exactly, because the stream carries no field names.
    writeItemStreamHead(s, item.name, item.pos(), item.zValue());
    s << item.qx << item.qy << item.unitWeight << item.scale();
    return s;
}

QDataStream &operator>>(QDataStream &s, AreaLoadItem &item)
{
    // Everything is read into locals first and then handed to the item. The load case and its id
    // are not in the stream, so the item keeps its own.
    QString text;
    QPointF position;
    double z = 0.0, qx = 0.0, qy = 0.0, gamma = 0.0, scale = 1.0;
    readItemStreamHead(s, &text, &position, &z);
    s >> qx >> qy >> gamma >> scale;
    item.setPos(position);
    item.setZValue(z);
    item.setName(text);
    item.qx = qx;
    item.qy = qy;
    item.unitWeight = gamma;
    item.setScale(scale);
    return s;
}
