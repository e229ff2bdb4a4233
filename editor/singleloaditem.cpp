// The single load item: arrows, circle and moment arc by calculation mode, extent, clipboard.
#include "editor/singleloaditem.h"

#include "editor/displaysettings.h"
#include "editor/itemsymbols.h"
#include "model/kolpdata.h"
#include "model/kolptreeitem.h"
#include "model/kolploads.h"

#include <QDataStream>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <cmath>

namespace {

// A component counts when it is not zero to within 1e-12.
bool present(double v)
{
    return std::fabs(v) * 1e12 > 0;
}

QPen loadPen(const QColor &color, double width, Qt::PenStyle style)
{
    return QPen(QBrush(color, Qt::SolidPattern), width, style, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

// Note the argument order: mz comes before fz, mx and my, and all six are doubles, so swapped
// values compile without complaint.
SingleLoadItem::SingleLoadItem(QObject *wallItem, const QString &itemName, double x, double y,
                               double fx, double fy, double mz, double fz, double mx, double my,
                               QGraphicsScene *scene)
    : PointElementItem(wallItem, itemName, scene, SingleLoadItemType), Fx(fx), Fy(fy), Fz(fz),
      Mx(mx), My(my), Mz(mz)
{
    m_nameInToolTip = false;
    m_id = -1;
    m_femRand = 10;
    m_collisionRand = 0;
    m_shapeMode = 0;
    // A quarter of the configured size, cut to a whole number: a setting of 30 gives 7.5 and so 7.
    // Both sizes are read once here, so a later change of the settings does not reach this item
    // through this code.
    symbolSize = int(std::trunc(0.25 * displaySettings.symbol_size[DK_POINTLOAD]));
    fontSize = int(std::trunc(0.25 * displaySettings.font_size[DK_POINTLOAD]));
    placeAt(QPointF(x, y));
}

KOLP_SINGLELOAD *SingleLoadItem::dataRecord() const
{
    // The cast is unchecked and relies on the base holding a KOLP_SINGLELOAD for this item. A null
    // record stays null.
    return static_cast<KOLP_SINGLELOAD *>(ElementItemBase::dataRecord());
}

// Hands out pointers into the record itself, so writing through them changes the model. Without a
// record it returns false and leaves both outputs unset.
bool SingleLoadItem::recordXY(double **x, double **y) const
{
    KOLP_SINGLELOAD *r = dataRecord();
    if (!r)
        return false;
    *x = &r->x;
    *y = &r->y;
    return true;
}

void SingleLoadItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const double S = symbolSize;
    paintLabels(painter, displaySettings.show_xy[DK_POINTLOAD],
                displaySettings.show_name[DK_POINTLOAD]);

    painter->setPen(loadPen(Qt::red, 6.0, Qt::SolidLine));
    // In-plane components are drawn for CALC_SCHEIBE, the others for CALC_PLATTE; CALC_FALTWERK
    // passes both tests and shows all six.
    if (calc_mode == CALC_SCHEIBE || calc_mode == CALC_FALTWERK) {
        // The line runs from the load point against the force, with a length in proportion to it:
        // S = 7 and Fx = 2 end at x = -14.
        if (present(Fx))
            drawSingleArrow(painter, QLineF(0, 0, -S * Fx, 0), 2 * S);
        if (present(Fy))
            drawSingleArrow(painter, QLineF(0, 0, 0, -S * Fy), 2 * S);
        if (present(Mz)) {
            // Here r is the arc's diameter. The path starts at (r/2, 0), the arc's zero angle, so
            // no joining line appears. A positive Mz sweeps counterclockwise: with S = 7, r is 28
            // and the arc runs from (14, 0) to (0, 14). A negative one ends at (0, -14).
            const double r = 4 * S;
            const double sweep = Mz > 0 ? 270.0 : -270.0;
            QPainterPath arc(QPointF(r / 2, 0));
            arc.arcTo(QRectF(-r / 2, -r / 2, r, r), 0, sweep);
            const QPointF q = arc.currentPosition();
            // The head's second point lies behind the arc's end, tilted by 10 degrees to follow
            // the curve. For r = 28 and positive Mz, a is 260 degrees, q is (0, 14) and t is about
            // (-27.6, 9.1).
            const double a = (sweep > 0 ? sweep - 10 : sweep + 10) * M_PI / 180;
            const QPointF toward = r * QPointF(std::sin(a), std::cos(a));
            const QPointF t = sweep > 0 ? q + toward : q - toward;
            arc.addPolygon(arrowHead(q, t, r / 4, 1.65));
            painter->drawPath(arc);
        }
    }
    if (calc_mode == CALC_PLATTE || calc_mode == CALC_FALTWERK) {
        // The radius is S times the size of Fz. A negative Fz gives a rectangle of negative width,
        // which normalized() turns round: S = 7 and Fz = -2 become (-14, -14, 28, 28). The circle
        // therefore does not show the sign.
        if (present(Fz))
            painter->drawEllipse(QRectF(-S * Fz, -S * Fz, 2 * S * Fz, 2 * S * Fz).normalized());
        if (present(Mx))
            drawDoubleArrow(painter, QLineF(0, 0, -4 * S * Mx, 0), 4 * S);
        if (present(My))
            drawDoubleArrow(painter, QLineF(0, 0, 0, -4 * S * My), 4 * S);
    }

    painter->setBrush(QBrush(Qt::red, Qt::SolidPattern));
    // Whole-number division: a symbolSize of 7 gives d = 2, a dot 4 units wide before the pen's
    // width. The dot marks the load point in every mode.
    const int d = symbolSize / 3;
    painter->drawEllipse(QRectF(-d, -d, 2 * d, 2 * d));

    if (option && (option->state & QStyle::State_Selected)) {
        painter->setBrush(QBrush(Qt::black, Qt::SolidPattern));
        painter->setPen(loadPen(Qt::black, 3.0, Qt::DotLine));
        // The two diagonals and four sides of a square reaching S from the load point each way.
        const QLineF lines[] = {{-S, -S, S, S}, {S, -S, -S, S}, {-S, -S, S, -S},
                                {S, -S, S, S},  {S, S, -S, S},  {-S, S, -S, -S}};
        for (const QLineF &l : lines)
            painter->drawLine(l);
    }
}

// The order head, Fx, Fy, Mz is the stream format; operator>> must read the same fields in the
// same order.
QDataStream &operator<<(QDataStream &s, const SingleLoadItem &item)
{
    writeItemStreamHead(s, item.name, item.pos(), item.zValue());
    s << item.Fx << item.Fy << item.Mz;
    return s;
}

// Reads everything into locals first, then places and names the item through its setters.
QDataStream &operator>>(QDataStream &s, SingleLoadItem &item)
{
    QString text;
    QPointF position;
    double z = 0.0, fx = 0.0, fy = 0.0, mz = 0.0;
    readItemStreamHead(s, &text, &position, &z);
    s >> fx >> fy >> mz;
    item.setPos(position);
    item.setZValue(z);
    item.setName(text);
    item.Fx = fx;
    item.Fy = fy;
    item.Mz = mz;
    return s;
}
