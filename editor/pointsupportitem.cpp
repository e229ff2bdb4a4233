// The point support item: symbols by calculation mode and conditions, extent, clipboard.
#include "editor/pointsupportitem.h"

#include "editor/displaysettings.h"
#include "editor/itemsymbols.h"
#include "model/kolpdata.h"
#include "model/kolptreeitem.h"
#include "model/kolprecords.h"

#include <QDataStream>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <cmath>

namespace {

// Draws a point support from values held in the item and carries its name, position, z value and
// angle through the clipboard stream. The constructor copies angle, conditions and display sizes;
// from then on paint works from these copies and does not look at the record, so whoever changes
// the record has to update them and ask for a repaint. paint goes from the labels to the symbols
// of the plane, then those of the plate, and ends with the centre dot. recordXY opens the record's
// coordinates to the base class, which does the placing and writing back.
QPen symbolPen(const QColor &color, double width, Qt::PenStyle style)
{
    return QPen(QBrush(color, Qt::SolidPattern), width, style, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

PointSupportItem::PointSupportItem(QObject *wallItem, const QString &itemName, double x, double y,
                                   double a, int cX, int cY, int cMz, int cZ, int cMx, int cMy,
                                   QGraphicsScene *scene)
    : PointElementItem(wallItem, itemName, scene, PointSupportItemType), angle(a), condX(cX),
      condY(cY), condMz(cMz), condZ(cZ), condMx(cMx), condMy(cMy)
{
    symbolSize = 2 * displaySettings.symbol_size[DK_POINTSUPPORT];
    // A quarter of the setting, cut to a whole number: 50 gives 12. A setting below 4 gives 0, and
    // paint then draws no labels.
    fontSize = int(std::trunc(0.25 * displaySettings.font_size[DK_POINTSUPPORT]));
    m_femRand = 10;
    m_collisionRand = 0;
    m_shapeMode = 0;
    setToolTip(name);
    placeAt(QPointF(x, y));
}

KOLP_POINTSUPPORT *PointSupportItem::dataRecord() const
{
    // The cast is not checked at run time, so the base must hold a KOLP_POINTSUPPORT or null for
    // this item.
    return static_cast<KOLP_POINTSUPPORT *>(ElementItemBase::dataRecord());
}

bool PointSupportItem::recordXY(double **x, double **y) const
{
    KOLP_POINTSUPPORT *r = dataRecord();
    if (!r)
        return false;
    *x = &r->x;
    *y = &r->y;
    return true;
}

void PointSupportItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const double s = symbolSize;
    // A null option counts as not selected.
    const bool selected = option && (option->state & QStyle::State_Selected);
    const QPointF origin(0, 0);

    if (fontSize > 0) {
        painter->setPen(symbolPen(Qt::black, 9.0, Qt::SolidLine));
        paintLabels(painter, displaySettings.show_xy[DK_POINTSUPPORT],
                    displaySettings.show_name[DK_POINTSUPPORT]);
    }

    painter->setPen(selected ? symbolPen(Qt::black, 4.0, Qt::DashLine)
                             : symbolPen(Qt::darkGreen, 4.0, Qt::SolidLine));
    // CALC_FALTWERK sets both flags, so the symbols of plane and plate are drawn over each other.
    const bool plane = calc_mode == CALC_SCHEIBE || calc_mode == CALC_FALTWERK;
    const bool plate = calc_mode == CALC_PLATTE || calc_mode == CALC_FALTWERK;
    if (plane) {
        // A fixed rotation is handed to the bearing symbol as long as x or y is fixed; the clamp
        // on its own is the last choice. The angles for both fixed and for y alone differ by a
        // full turn: at angle 30 they are -60 and 300, while x alone uses 30.
        const bool rotationFixed = condMz == 1;
        if (condX == 1 && condY == 1)
            drawBearingSymbol(painter, origin, angle - 90, true, rotationFixed, s, arrowFactor);
        else if (condX == 1)
            drawBearingSymbol(painter, origin, angle, false, rotationFixed, s, arrowFactor);
        else if (condY == 1)
            drawBearingSymbol(painter, origin, angle + 270, false, rotationFixed, s, arrowFactor);
        else if (condMz == 1)
            drawClampSymbol(painter, s);

        painter->setPen(selected ? symbolPen(Qt::black, 3.0, Qt::DashLine)
                                 : symbolPen(Qt::darkGreen, 4.0, Qt::SolidLine));
        // The springs turn with the support's axes, as the fixed directions do and as the
        // analysis takes them.
        if (condX == 2) {
            // Springs are tested apart from the chain above, so a fixed x can appear together with
            // a spring in y. The clamp is drawn after the spring and so lies on top of it.
            drawSpringSymbol(painter, origin, angle, s / 2, 2 * s);
            if (condMz == 1)
                drawClampSymbol(painter, s);
        }
        if (condY == 2) {
            drawSpringSymbol(painter, origin, angle + 90, s / 2, 2 * s);
            if (condMz == 1)
                drawClampSymbol(painter, s);
        }
        if (condMz == 2)
            drawRotationalSpringSymbol(painter, s);
    }
    if (plate) {
        // Whole-number division: a symbol size of 50 gives a radius of 12. Only condZ is drawn
        // here; condMx and condMy have no symbol.
        const int r = symbolSize / 4;
        if (condZ == 1) {
            // The circle of a fixed z is black and solid even when selected. The green pen is put
            // back for the outline of the dot below.
            painter->setPen(symbolPen(Qt::black, 4.0, Qt::SolidLine));
            painter->drawEllipse(QRectF(-r, -r, 2 * r, 2 * r));
            painter->setPen(symbolPen(Qt::darkGreen, 4.0, Qt::SolidLine));
        } else if (condZ == 2) {
            // The elastic circle uses whatever pen is in force, so it turns dashed and black when
            // selected.
            painter->drawEllipse(QRectF(-r, -r, 2 * r, 2 * r));
        }
    }
    // The dot is drawn whatever the mode and conditions are, so a support that is free in all
    // directions still shows up.
    painter->setBrush(QBrush(Qt::darkGreen, Qt::SolidPattern));
    const int r6 = symbolSize / 6;
    painter->drawEllipse(QRectF(-r6, -r6, 2 * r6, 2 * r6));
}

QDataStream &operator<<(QDataStream &s, const PointSupportItem &item)
{
    // Head first, then angle. The reading operator must keep the same order, or the values shift.
    writeItemStreamHead(s, item.name, item.pos(), item.zValue());
    s << item.angle;
    return s;
}

QDataStream &operator>>(QDataStream &s, PointSupportItem &item)
{
    QString text;
    QPointF position;
    double z = 0.0, angle = 0.0;
    readItemStreamHead(s, &text, &position, &z);
    s >> angle;
    item.angle = angle;
    item.setName(text);
    // Unlike placeAt, setPos leaves the position filter in force, so a pasted point can end up
    // elsewhere than the stream says.
    item.setPos(position);
    item.setZValue(z);
    return s;
}
