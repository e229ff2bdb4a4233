// The beam item: axis, labels, local axes, end dots, section band, selection, detail points.
#include "editor/beamitem.h"

#include "editor/detailpointitems.h"
#include "editor/displaysettings.h"
#include "editor/linesupportitem.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "model/kolpgeometry.h"
#include "model/kolppoints.h"
#include "model/kolprecords.h"
#include "model/kolptreeitem.h"
#include "orvoextr/stab/stprofil.h"

#include <QDataStream>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <cmath>

// Draws a beam in the scene and keeps its detail points on it. The drawn line is the item's own,
// while the band's width and colour are read from the record at each paint, so a changed section
// shows once the item is repainted. LineElementItem reaches the stored end points through
// recordLine; when the line has moved, afterMoveTo trims the record's points and then places their
// items. The stream operators carry the line and then the edge-beam flag.
BeamItem::BeamItem(QObject *wallItem, const QString &itemName, double x1, double y1, double x2,
                   double y2, QGraphicsScene *scene)
    : LineElementItem(wallItem, itemName, x1, y1, x2, y2, scene, BeamItemType)
{
    symbolSize = displaySettings.symbol_size[DK_BEAM];
    fontSize = int(std::trunc(0.25 * displaySettings.font_size[DK_BEAM]));
    // Points cut off a shortened beam leave through the editor (their items and tree rows).
    registerDetailPointRemoval();
}

KOLP_BEAM *BeamItem::dataRecord() const
{
    return static_cast<KOLP_BEAM *>(ElementItemBase::dataRecord());
}

// Hands out the addresses of the record's own coordinates, so writing through them changes the
// record. Without a record it returns false and leaves the four pointers as they were.
bool BeamItem::recordLine(double **x1, double **y1, double **x2, double **y2) const
{
    KOLP_BEAM *r = dataRecord();
    if (!r)
        return false;
    *x1 = &r->x1;
    *y1 = &r->y1;
    *x2 = &r->x2;
    *y2 = &r->y2;
    return true;
}

void BeamItem::afterMoveTo()
{
    // Trimming comes first because it can take points and their items away, and placeDetailItems
    // pairs the two lists by index.
    if (KOLP_BEAM *r = dataRecord())
        r->trimDetailPoints();
    placeDetailItems();
}

void BeamItem::placeDetailItems()
{
    const KOLP_BEAM *r = dataRecord();
    if (!r)
        return;
    // A null entry is skipped but keeps its index, so the later points still meet their own items.
    for (int i = 0; i < detailItems.size() && i < r->detailPoints.size(); ++i)
        if (detailItems[i])
            detailItems[i]->setPos(r->detailPoints[i]->x, r->detailPoints[i]->y);
}

int BeamItem::bandHalfWidth() const
{
    const KOLP_BEAM *r = dataRecord();
    if (!r)
        return 0;
    if (isMetalPlate(r->materialType)) {
        // The catalogue sizes are in cm and the band is drawn in mm, so half a size is 10 / 2 = 5
        // times the value: 20 cm gives 100.
        const double cm = r->notRotated != 0 ? r->profile.values[STEEL_PROFILE_B]
                                             : r->profile.values[STEEL_PROFILE_H];
        return int(std::trunc(5.0 * cm));
    }
    return int(std::trunc(r->h * 0.5));
}

void BeamItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const QPoint P1 = line.p1().toPoint(), P2 = line.p2().toPoint();
    const double m11 = painter->transform().m11();
    // Counters the painter's zoom: at scale 1 and a zoom of 2, f is 0.5. In a view turned by 90°
    // m11 can be 0, and f then stays 1 instead of dividing by it.
    const double f = m11 != 0.0 ? scale() / m11 : 1.0;

    painter->setPen(QPen(QBrush(Qt::black, Qt::SolidPattern), 3.0, Qt::DashDotLine,
                         Qt::SquareCap, Qt::BevelJoin));
    painter->drawLine(line);

    paintLineLabels(painter, displaySettings.show_xy[DK_BEAM], displaySettings.show_name[DK_BEAM]);

    if (displaySettings.kos_objects_on && displaySettings.kos_beam_on) {
        const int k = displaySettings.kos_beam_size;
        const double theta = std::atan2(line.dy(), line.dx());
        painter->setPen(QPen(QBrush(Qt::darkGreen, Qt::SolidPattern), 4.0, Qt::SolidLine,
                             Qt::SquareCap, Qt::BevelJoin));
        drawAxisArrow(painter, P1.x(), P1.y(), theta, k, f, k, QStringLiteral("l"));
        drawAxisArrow(painter, P1.x(), P1.y(), theta + M_PI / 2, k, f, k, QStringLiteral("m"));
    }

    painter->setPen(QPen(QBrush(Qt::black, Qt::SolidPattern), 3.0, Qt::SolidLine, Qt::SquareCap,
                         Qt::BevelJoin));
    painter->setBrush(QBrush(Qt::red, Qt::SolidPattern));
    const int r = symbolSize / 3;
    painter->drawEllipse(QRectF(P1.x() - r, P1.y() - r, 2 * r, 2 * r));
    painter->drawEllipse(QRectF(P2.x() - r, P2.y() - r, 2 * r, 2 * r));

    const KOLP_BEAM *record = dataRecord();
    const int e = bandHalfWidth();
    const QColor fill = record && isMetalPlate(record->materialType) ? QColor(32, 126, 214, 110)
                                                                     : QColor(194, 95, 25, 110);
    // The offset is the beam's normal with length e: ox = -e * dy / L and oy = e * dx / L. A beam
    // running along +x with e = 50 gives (0, 50).
    const double b = std::atan2(-line.dy(), line.dx());
    const double ox = e * std::sin(b), oy = e * std::cos(b);
    auto corner = [](const QPoint &P, double sx, double sy) {
        return QPointF(std::trunc(P.x() + sx), std::trunc(P.y() + sy));
    };
    painter->setPen(QPen(QBrush(Qt::black, Qt::SolidPattern), 1.0, Qt::SolidLine, Qt::SquareCap,
                         Qt::BevelJoin));
    painter->setBrush(QBrush(fill, Qt::SolidPattern));
    painter->drawPolygon(QPolygonF({corner(P1, ox, oy), corner(P2, ox, oy), corner(P2, -ox, -oy),
                                    corner(P1, -ox, -oy)}),
                         Qt::OddEvenFill);

    if (option && (option->state & QStyle::State_Selected)) {
        painter->setBrush(QBrush(Qt::black, Qt::SolidPattern));
        paintSelectionFrame(painter, e);
    }
}

QDataStream &operator<<(QDataStream &s, const BeamItem &item)
{
    writeLineStream(s, item);
    s << qint32(item.edgeBeam);
    return s;
}

QDataStream &operator>>(QDataStream &s, BeamItem &item)
{
    readLineStream(s, item);
    qint32 edge = 0;
    // QDataStream delivers 0 when the data end early, which leaves a beam without the edge flag.
    s >> edge;
    item.edgeBeam = edge;
    return s;
}
