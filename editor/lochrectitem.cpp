// The opening item: outline, bounding rectangle, drawing, position correction and write-back.
#include "editor/lochrectitem.h"

#include "editor/lineelementitem.h"

#include "editor/beamitem.h"

#include "editor/contacttests.h"
#include "editor/displaysettings.h"
#include "editor/kolpitem.h"
#include "fe/lineclip.h"
#include "model/kolpdata.h"
#include "model/kolpgeometry.h"
#include "model/kolprecords.h"
#include "model/kolptreeitem.h"

#include <QDataStream>
#include <QVector>
#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <iterator>
#include <cmath>

namespace {
// Display kind of the openings in the display settings.
constexpr int OpeningDisplayKind = 9;
}

// Both sizes are cut to whole numbers, and a label size of 0 switches the label off in paint(): a
// display font size of 3 gives 0.25 * 3 = 0.75, cut to 0, while 10 gives 2.
LochRectItem::LochRectItem(QObject *wallItem, QString itemName, QPointF position, QRectF r,
                           QGraphicsScene *scene)
    : ElementItem<QGraphicsItem>(wallItem, scene, LochRectItemType,
                                 QGraphicsItem::ItemSendsScenePositionChanges),
      wall(wallItem), rect(r)
{
    name = itemName;
    m_femRand = 5;
    symbolSize = int(std::trunc(2.0 * displaySettings.symbol_size[OpeningDisplayKind]));
    labelFontSize = int(std::trunc(0.25 * displaySettings.font_size[OpeningDisplayKind]));
    setPos(position);
}

// The untyped record pointer of the base is taken to be a KOLP_LOCH without a check. It can be
// null, so callers test it before they use it.
KOLP_LOCH *LochRectItem::record() const
{
    return static_cast<KOLP_LOCH *>(dataRecord());
}

// The base call comes first because followEdgeBeam() finds the beam by way of the tree item.
void LochRectItem::setTreeItem(KOLP_TreeItem *item)
{
    ElementItem<QGraphicsItem>::setTreeItem(item);
    followEdgeBeam();
}

// The search by id starts two levels above the opening's own node, so that it also covers the
// branches beside the opening's group. A hit of another type gives null, and lowerEdgeBeamItem()
// relies on this for its unchecked cast to BeamItem.
QStandardItem *LochRectItem::lowerEdgeBeamNode() const
{
    const KOLP_LOCH *loch = record();
    if (!loch || loch->edgeBeamFlag[LOCH_OWNED_EDGE] == 0 || !treeItem || !treeItem->parent())
        return nullptr;
    QStandardItem *node =
        findTreeItemByObjectId(treeItem->parent()->parent(), loch->edgeBeam[LOCH_OWNED_EDGE]);
    return node && node->data(TypeRole).toInt() == BeamItemType ? node : nullptr;
}

BeamItem *LochRectItem::lowerEdgeBeamItem() const
{
    const QStandardItem *node = lowerEdgeBeamNode();
    return node ? static_cast<BeamItem *>(variantPointer(node->data(SceneItemRole))) : nullptr;
}

// Puts the beam's item at the lower left corner of a rectangular opening: with the opening at
// (500, 200) and h = 1000 the beam stands at (500, 1200). The line inside the beam item is set
// once, guarded by m_edgeBeamLineSet; from then on moving the item is enough.
void LochRectItem::followEdgeBeam()
{
    const KOLP_LOCH *loch = record();
    const QStandardItem *node = lowerEdgeBeamNode();
    BeamItem *beamItem = lowerEdgeBeamItem();
    if (!loch || loch->shape != 0 || !beamItem)
        return;
    beamItem->setPos(pos().x(), pos().y() + loch->h);
    const auto *beam = static_cast<const KOLP_BEAM *>(variantPointer(node->data(RecordRole)));
    // The line is taken over while the opening stands where its record has it, so that the
    // record's beam and the item's place agree.
    if (m_edgeBeamLineSet || !beam || pos() != QPointF(loch->x, loch->y))
        return;
    // The record holds the beam's ends in scene coordinates. They are mapped after the setPos()
    // above, so the line is relative to the beam's new place: an end at (500, 1200) becomes (0, 0)
    // for an item standing there.
    const QPointF a = beamItem->mapFromScene(int(beam->x1), int(beam->y1));
    const QPointF b = beamItem->mapFromScene(int(beam->x2), int(beam->y2));
    beamItem->setLine(QLineF(qRound(a.x()), qRound(a.y()), qRound(b.x()), qRound(b.y())));
    m_edgeBeamLineSet = true;
}

// The outline is in item coordinates, so the contact tests shift it by the place they examine.
// Without a record, or with an unknown shape, the path is empty.
QPainterPath LochRectItem::outlinePath() const
{
    QPainterPath path;
    const KOLP_LOCH *loch = record();
    if (!loch)
        return path;
    path.setFillRule(Qt::OddEvenFill);
    switch (loch->shape) {
    case 0:
        path.addRect(rect);
        break;
    // A circle is centred on the item's position, so the box is shifted back by half the diameter.
    // A rectangle starts at its position instead.
    case 1:
        path.addEllipse(QRectF(rect.x() - loch->b / 2, rect.y() - loch->b / 2, rect.width(),
                               rect.height()));
        break;
    case 2: {
        double start = 0.0, span = 0.0;
        // A sag of nearly zero means that this side has no arc. The angles come in sixteenths of a
        // degree as in QPainter's arc calls, but arcTo() takes degrees, hence the factor 0.0625:
        // 1440 becomes 90.
        if (loch->sag1 > 0.001) {
            const QRectF arc = openingSagArc1(loch, &start, &span);
            path.moveTo(0, 0);
            path.arcTo(arc, start * 0.0625, span * 0.0625);
        }
        // After a first arc the second one continues the same subpath. Without a first arc the
        // path has to be started at the origin here.
        if (loch->sag2 > 0.001) {
            const QRectF arc = openingSagArc2(loch, &start, &span);
            if (loch->sag1 < 0.002)
                path.moveTo(0, 0);
            path.arcTo(arc, start * 0.0625, span * 0.0625);
        }
        path.closeSubpath();
        break;
    }
    case 3:
        path.addPolygon(openingOutlinePolygon(loch, true));
        break;
    default:
        break;
    }
    return path;
}

// The min/max pairs keep the rectangle valid for a negative width or height too. With m = 5, a
// width of 100 gives -5 to 105, and a width of -100 gives -105 to 5.
QRectF LochRectItem::boundingRect() const
{
    const double m = activeMargin();
    const double w = rect.width(), h = rect.height();
    const double left = std::min(-m, w - m), top = std::min(-m, h - m);
    const double right = std::max(m, w + m), bottom = std::max(m, h + m);
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// Draws in item coordinates: outline, label, red anchor dot, then the selection frame on top. The
// label alone is freed from the view's zoom.
void LochRectItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const double s = scale();
    const double t = painter->transform().m11();
    const int fh = painter->fontMetrics().height();
    painter->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter->drawPath(outlinePath());

    // t is the horizontal zoom and a divisor below. It is 0 in a view turned by 90 degrees, and
    // the label is then left out.
    if (labelFontSize > 0 && t != 0.0) {
        painter->save();
        QFont font = painter->font();
        font.setPointSize(labelFontSize);
        painter->setFont(font);
        const int fh2 = QFontMetrics(font).height();
        // Scaling by k cancels the zoom, so the text keeps its size on screen. Lengths that belong
        // to the opening must then be divided by k: at s = 1 and t = 0.1, k is 10, and a width of
        // 1000 is passed as 100 to cover the opening again.
        const double k = s / t;
        painter->scale(k, k);
        if (displaySettings.show_xy[OpeningDisplayKind])
            painter->drawText(QPointF(0, fh / k - fh2 / 2),
                              QStringLiteral(" (") + QString::number(pos().x(), 'f', 0) +
                                  QStringLiteral("/") + QString::number(pos().y(), 'f', 0) +
                                  QStringLiteral(")"));
        if (displaySettings.show_name[OpeningDisplayKind])
            painter->drawText(QRectF(rect.x(), rect.y(), rect.width() / k, rect.height() / k),
                              Qt::AlignCenter, name);
        painter->restore();
    }

    painter->setBrush(QBrush(Qt::red, Qt::SolidPattern));
    // Integer division: a symbol size of 20 gives a radius of 3, and one below 6 gives 0.
    const int r = symbolSize / 6;
    painter->drawEllipse(QRectF(-r, -r, 2 * r, 2 * r));

    // Repeated at each painting because the beam's place also depends on the record's height, and
    // a change of that height sends no position change.
    followEdgeBeam();

    const KOLP_LOCH *loch = record();
    if (loch && (option->state & QStyle::State_Selected) && loch->shape >= 0 &&
        loch->shape <= 3) {
        // The frame needs the same shift to the centre as the circle's outline: a diameter of 400
        // gives a box from -200 to 200.
        const double d = loch->shape == 1 ? rect.width() / 2 : 0.0;
        const double x0 = rect.x() - d, y0 = rect.y() - d;
        const double x1 = rect.x() + rect.width() - d, y1 = rect.y() + rect.height() - d;
        painter->setBrush(QBrush(Qt::black, Qt::SolidPattern));
        painter->setPen(QPen(QBrush(Qt::black, Qt::SolidPattern), 2.0, Qt::DotLine,
                             Qt::SquareCap, Qt::BevelJoin));
        // The two diagonals come first, then the four sides.
        const QLineF lines[] = {{x0, y0, x1, y1}, {x1, y0, x0, y1}, {x0, y0, x1, y0},
                                {x1, y0, x1, y1}, {x1, y1, x0, y1}, {x0, y1, x0, y0}};
        for (const QLineF &l : lines)
            painter->drawLine(l);
    }
}

// Qt sets the point returned for ItemPositionChange in place of the requested one, so a dragged
// opening is held at the wall margins and partners while the mouse moves. The beam follows on
// ItemPositionHasChanged, when the new position is already in force.
QVariant LochRectItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemPositionHasChanged)
        followEdgeBeam();
    // Without a scene there are no partners to test against, so the position passes unchanged.
    if (change != ItemPositionChange || !scene())
        return QGraphicsItem::itemChange(change, value);
    // The record changes only with the drop (or the key, the toolbox, the dialog) that writes
    // it: a move alone marks nothing.
    return constrainedPosition(value.toPointF());
}

// The wall rule holds for a rectangular opening in a rectangular wall. For any other pairing
// wallPosition() and constrainedPosition() return the point untouched, though placeFault() and
// moveTo() still test the partners.
bool LochRectItem::keptInRectangularWall() const
{
    auto *wallItem = qobject_cast<KOLPItem *>(wall);
    const KOLP_LOCH *loch = record();
    return wallItem && wallItem->wand && wallItem->wand->shape == 0 && loch && loch->shape == 0;
}

// Moves p, the opening's upper left corner, to a place the wall permits and returns it unchanged
// if it already is one. placeFault() uses this: a changed point means a refused place.
QPointF LochRectItem::wallPosition(QPointF p) const
{
    if (!keptInRectangularWall())
        return p;
    auto *wallItem = qobject_cast<KOLPItem *>(wall);
    const KOLP_LOCH *loch = record();
    // The wall's outline, without the half pen width the item's bounding rectangle adds, so that
    // the margins are measured from the drawn wall edge.
    const QRectF R = wallItem->polygon().boundingRect();
    const double w = rect.width(), h = rect.height();
    // With a beam on the lower edge the lowest permitted corner lies one opening height further
    // up.
    const double hb = loch->edgeBeamFlag[LOCH_OWNED_EDGE] != 0 ? h : 0.0;
    const QMarginsF &M = wallItem->FemRand;
    // QRectF::contains counts the edges as inside.
    if (QRectF(R.x(), R.y(), R.width(), R.height() - hb).contains(p)) {
        // The range of the corner for an opening wholly inside the margins. For a wall of 5000 x
        // 3000, margins of 50 and an opening of 1000 x 2000, x runs from 50 to 3950 and y from 50
        // to 950.
        const QRectF I(R.x() + M.left(), R.y() + M.top(), R.width() - M.left() - (M.right() + w),
                       R.height() - M.top() - (M.bottom() + h));
        if (!I.contains(p)) {
            // Each axis is pulled in only while the opening does not reach or cross the far wall
            // edge. In the example above x = 20 becomes 50 and x = 3980 becomes 3950, but x = 4200
            // stays, as the opening then overhangs the edge at 5000.
            if (p.x() < I.right() + M.right())
                p.setX(std::min(std::max(p.x(), I.left()), I.right()));
            if (p.y() < I.bottom() + M.bottom())
                p.setY(std::min(std::max(p.y(), I.top()), I.bottom()));
        }
    } else {
        // Outside the wall the opening may at most drift until it touches the edge: with a width
        // of 1000 and the wall starting at 0, x = -1500 becomes -1000. The nested min and max,
        // unlike std::clamp, stay defined when the limits cross, and the upper limit then wins.
        p.setX(std::min(std::max(p.x(), R.x() - w), R.right()));
        p.setY(std::min(std::max(p.y(), R.y() - h), R.bottom() - hb));
    }
    return p;
}

// The wall comes first and the partner correction second, and that result is not measured against
// the wall again. This steers the drag; writeBack() judges the dropped place separately.
QPointF LochRectItem::constrainedPosition(QPointF p)
{
    if (!keptInRectangularWall())
        return p;
    p = wallPosition(p);
    checkCollision(&p, nullptr, nullptr);
    return p;
}

// Judges a place without moving the item. The wall is tested first, so a place that breaks both
// rules reports the wall. corrected is filled on every outcome, also with p itself when there is
// no fault; the partner's name and type are filled only for a partner fault.
LochRectItem::PlaceFault LochRectItem::placeFault(QPointF p, QPointF *corrected,
                                                 QString *partnerName, int *partnerType)
{
    const QPointF inWall = wallPosition(p);
    if (inWall != p) {
        if (corrected)
            *corrected = inWall;
        return PlaceFault::WallMargin;
    }
    // checkCollision() overwrites its point, so it gets a copy and p stays the place in question.
    QPointF clear = p;
    if (checkCollision(&clear, partnerName, partnerType)) {
        if (corrected)
            *corrected = clear;
        return PlaceFault::Partner;
    }
    if (corrected)
        *corrected = p;
    return PlaceFault::None;
}

void LochRectItem::writeBack()
{
    // A click without a move leaves the opening where its record has it, even on a place a
    // file brought that the rule refuses.
    if (m_dropped == m_posAtPress) {
        placeFromRecord();
        return;
    }
    // A drop takes only a place the dialog and the keys would take too: where the mouse put the
    // opening, else the allowed place nearest to it, else its record's place.
    QString partner;
    int partnerType = 0;
    const PlaceFault fault = placeFault(m_dropped, nullptr, &partner, &partnerType);
    QPointF place = m_dropped;
    if (fault != PlaceFault::None) {
        // The reason describes the place where the mouse let go, and it is kept even when a nearby
        // place is found and taken.
        m_dropFault = placeFaultText(m_dropped, fault, partner, partnerType);
        if (!nearestAllowedPlace(m_dropped, &place)) {
            placeFromRecord();
            return;
        }
    }
    // The item must stand at its final place before moveTo(), which writes pos() to the record and
    // not the point it is given.
    setPosUnfiltered(place);
    moveTo(pos());
}

// The text is empty when there is no fault. For a wall fault the place decides between two
// messages: QRectF::intersects() does not count touching edges, so an opening that merely touches
// the wall is reported as outside it. The left margin stands for all sides in the text.
QString LochRectItem::placeFaultText(QPointF p, PlaceFault fault, const QString &partnerName,
                                     int partnerType) const
{
    if (fault == PlaceFault::Partner)
        return QStringLiteral("Kollision mit \"") + partnerName + QStringLiteral("\" (") +
               elementTypeName(partnerType) + QLatin1Char(')');
    if (fault != PlaceFault::WallMargin)
        return QString();
    const auto *wallItem = qobject_cast<const KOLPItem *>(wall);
    if (!wallItem)
        return QString();
    const QRectF R = wallItem->polygon().boundingRect();
    if (!QRectF(p, rect.size()).intersects(R))
        return QStringLiteral("au\u00dferhalb der Wand");
    return QStringLiteral("zu nah am Wandrand, minimaler Objektabstand %1\u00a0mm")
        .arg(QString::number(wallItem->FemRand.left(), 'f', 0));
}

// Collects x and y values at which the opening would lie flush with something, tries their
// combinations by distance from p, and takes the first one that placeFault() accepts. It returns
// false only without a record. The record's place is the fallback and is not tested itself.
bool LochRectItem::nearestAllowedPlace(QPointF p, QPointF *place)
{
    const KOLP_LOCH *loch = record();
    if (!loch)
        return false;
    // The record's place: the answer unless an allowed place lies nearer to p.
    const QPointF back(loch->x, loch->y);
    const double w = rect.width(), h = rect.height();
    // p's own coordinates are candidates too, so that the opening can give way along one axis and
    // keep the other.
    QVector<double> xs{p.x()}, ys{p.y()};
    if (keptInRectangularWall()) {
        // The wall's margin lines and edges: flush with the margin inside, or touching the
        // wall from outside.
        const auto *wallItem = qobject_cast<const KOLPItem *>(wall);
        const QRectF R = wallItem->polygon().boundingRect();
        const QMarginsF &M = wallItem->FemRand;
        const double hb = loch->edgeBeamFlag[LOCH_OWNED_EDGE] != 0 ? h : 0.0;
        // In the 5000 x 3000 wall with margins of 50 and an opening 1000 wide, the x values are
        // 50, 3950, -1000 and 5000.
        xs << R.left() + M.left() << R.right() - M.right() - w << R.left() - w << R.right();
        ys << R.top() + M.top() << R.bottom() - M.bottom() - h << R.top() - h << R.bottom() - hb;
    }
    // Other shapes get no side positions, because the contact tests send them back to the record's
    // place anyway. For them the choice is between p and that place.
    if (loch->shape == 0) {
        // The partners' sides: 2 mm clear of a point, flush with or 2 mm clear of a line.
        for (QGraphicsItem *other : scene() ? scene()->items() : QList<QGraphicsItem *>()) {
            if (other == this)
                continue;
            QRectF extent;
            double clear = 2.0;
            switch (other->type()) {
            case PointSupportItemType:
            case SingleLoadItemType:
            case DetailPointAreaItemType:
            case DetailPointVerfItemType:
                // A point is an extent of size zero. For a point at x = 1000 and an opening 1000
                // wide the two x values are 1002 and -2.
                extent = QRectF(other->pos(), QSizeF(0, 0));
                break;
            case LineSupportItemType:
            case LineLoadItemType:
            case BeamItemType:
                if (const auto *line = dynamic_cast<const LineElementItem *>(other)) {
                    const LinePartnerGeometry g = line->partnerGeometry();
                    // The ends may run from right to left or upwards, and the sides used below
                    // need ordered edges.
                    extent = QRectF(g.p1, g.p2).normalized();
                    clear = 0.0;
                }
                break;
            default:
                continue;
            }
            for (double c : {clear, 2.0}) {
                xs << extent.right() + c << extent.left() - w - c;
                ys << extent.bottom() + c << extent.top() - h - c;
            }
        }
    }
    // The candidates nearest first; the first one the rule takes, unless the record's place is
    // nearer (a tie goes to the record's place).
    QVector<QPointF> candidates;
    // The full grid is needed because an x taken from one partner may fit only with a y taken from
    // another or from the wall.
    for (double x : xs)
        for (double y : ys)
            candidates << QPointF(x, y);
    const auto distance = [p](const QPointF &q) { return std::hypot(q.x() - p.x(), q.y() - p.y()); };
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&distance](const QPointF &a, const QPointF &b) { return distance(a) < distance(b); });
    const double backDistance = distance(back);
    *place = back;
    for (const QPointF &q : candidates) {
        // The list is sorted, so no later candidate can be nearer than the record's place.
        if (distance(q) >= backDistance)
            break;
        // Each candidate goes through the whole rule again: a place flush with one partner may
        // still hit another or break a margin.
        if (placeFault(q, nullptr, nullptr, nullptr) == PlaceFault::None) {
            *place = q;
            break;
        }
    }
    return true;
}

// Tests the point P against the opening placed at *p and, on contact, changes *p so that the
// opening clears it. A shape other than a rectangle has no simple side to move to and returns to
// the record's place.
bool LochRectItem::pointContact(QPointF *p, const QPointF &P) const
{
    const KOLP_LOCH *loch = record();
    if (!loch)
        return false;
    if (loch->shape != 0) {
        if (outlinePath().translated(*p).contains(P)) {
            *p = QPointF(loch->x, loch->y);
            return true;
        }
        return false;
    }
    const double w = rect.width(), h = rect.height();
    // The distances from P to the four sides, cut to whole millimetres, so a point less than 1 mm
    // inside an edge counts as clear.
    const double dL = std::trunc(P.x() - p->x()), dR = std::trunc(p->x() + w - P.x());
    const double dT = std::trunc(P.y() - p->y()), dB = std::trunc(p->y() + h - P.y());
    if (!(dL > 0 && dR > 0 && dT > 0 && dB > 0))
        return false;
    const bool right = dR < dL;
    const double dH = right ? dR : dL;
    const bool top = dT < dB;
    const double dV = top ? dT : dB;
    // The opening leaves by the shortest way, vertically on a tie. For 1000 x 2000 at (0, 0) and P
    // = (900, 500), the right side is nearest with 100 against 500 to the top, so x becomes 900 -
    // 1000 - 2 = -102 and the right edge ends 2 mm before the point.
    if (dH < dV) {
        p->setX(right ? P.x() - w - 2 : P.x() + 2);
    } else {
        p->setY(top ? P.y() + 2 : P.y() - h - 2);
    }
    return true;
}

bool LochRectItem::lineSupportContact(QPointF *p, const LinePartnerGeometry &partner)
{
    return lineContact(p, partner, LineKind::Support);
}

bool LochRectItem::lineLoadContact(QPointF *p, const LinePartnerGeometry &partner)
{
    return lineContact(p, partner, LineKind::Load);
}

bool LochRectItem::beamContact(QPointF *p, const LinePartnerGeometry &partner)
{
    return lineContact(p, partner, LineKind::Beam);
}

// Shared test for supports, loads and beams. On contact *p is moved so that the opening lies
// against the partner. A locked support or load is no obstacle, while a beam is one even when
// locked.
bool LochRectItem::lineContact(QPointF *p, const LinePartnerGeometry &partner, LineKind kind)
{
    const KOLP_LOCH *loch = record();
    if (!loch || (partner.locked && kind != LineKind::Beam))
        return false;
    if (loch->shape != 0) {
        const bool hit = outlinePath().translated(*p).intersects(partner.scenePath);
        if (hit)
            *p = QPointF(loch->x, loch->y);
        return hit;
    }

    const double w = rect.width(), h = rect.height();
    const QPointF proposed = *p;
    // Line supports and line loads are tested where the opening is to stand, the beam where it
    // stands; the corner correction measures from the same place as the contact points, so
    // that a line crossing the opening from edge to edge ends up on the edge it lies nearest.
    const QPointF O = kind == LineKind::Beam ? pos() : proposed;
    QList<QPointF> points;
    const int c = kind == LineKind::Support
                      ? rectLineContact(partner.p1, partner.p2, O.x(), O.y(), 0, 0, w, h, points)
                      : rectSegmentContact(O.x(), O.y(), 0, 0, w, h, partner.p1, partner.p2,
                                           points);
    prepareGeometryChange();
    const QPointF &Q = partner.position;
    const double dx = std::fabs(partner.p2.x() - partner.p1.x());
    const double dy = std::fabs(partner.p2.y() - partner.p1.y());
    // Codes 0 to 3 put the opening below, left of, above or right of the partner, and 4 to 7 are
    // cut corners. For a horizontal partner at (1000, 500), 800 long, and an opening of 1000 x
    // 2000, code 0 gives y = 500, 1 gives x = 0, 2 gives y = -1500 and 3 gives x = 1800.
    switch (c) {
    case 0:
        p->setY(Q.y() + dy);
        break;
    case 1:
        p->setX(Q.x() - w);
        break;
    case 2:
        p->setY(Q.y() - h);
        break;
    case 3:
        p->setX(Q.x() + dx);
        break;
    case 4:
    case 5:
    case 6:
    case 7: {
        // A corner is measured from both crossing points, so with fewer there is nothing to
        // correct.
        if (points.size() < 2)
            return false;
        const QPointF A = points[0], B = points[1];
        const double minX = std::min(A.x(), B.x()), maxX = std::max(A.x(), B.x());
        const double minY = std::min(A.y(), B.y()), maxY = std::max(A.y(), B.y());
        // X, Y: how far the corner reaches past the partner across and along the edges.
        const bool left = c == 4 || c == 7, top = c == 4 || c == 5;
        const double X = left ? maxX - O.x() : O.x() + w - minX;
        const double Y = c == 4 ? O.y() - minY : c == 5 ? maxY - O.y() : O.y() + h - minY;
        // The shorter push wins, vertical on a tie. Lower right corner, opening 1000 x 2000 at (0,
        // 0), crossings (900, 2000) and (1000, 1950): X = 100, Y = 50, so y becomes 1950 - 2000 =
        // -50 and the lower edge ends at 1950.
        if (std::fabs(Y) <= std::fabs(X))
            p->setY(top ? maxY : minY - h);
        else
            p->setX(left ? X + minX : minX - w);
        break;
    }
    default:
        return false;
    }
    // The beam was tested where the opening stands, so a contact can be found although the
    // proposed place is already the corrected one. Such a correction of less than 0.1 counts as no
    // contact, which lets an opening lie flush on a beam.
    if (kind == LineKind::Beam && std::fabs(p->x() - proposed.x()) < 0.1 &&
        std::fabs(p->y() - proposed.y()) < 0.1)
        return false;
    return true;
}

// Goes through the scene from the topmost item down and stops at the first contact, so *p is
// corrected for that one partner and may still touch another. Item types not listed, other
// openings among them, are no obstacle.
bool LochRectItem::checkCollision(QPointF *p, QString *partnerName, int *partnerType)
{
    if (!scene() || !record())
        return false;
    for (QGraphicsItem *other : scene()->items(Qt::DescendingOrder)) {
        if (other == this)
            continue;
        const int t = other->type();
        bool contact = false;
        switch (t) {
        case PointSupportItemType:
        case SingleLoadItemType:
        case DetailPointAreaItemType:
        case DetailPointVerfItemType:
            contact = pointContact(p, other->pos());
            break;
        case LineSupportItemType:
        case LineLoadItemType:
            if (const auto *line = dynamic_cast<const LineElementItem *>(other))
                contact = t == LineSupportItemType
                              ? lineSupportContact(p, line->partnerGeometry())
                              : lineLoadContact(p, line->partnerGeometry());
            break;
        case BeamItemType:
            // The opening's own edge beam lies on its edge and moves with it.
            if (const auto *beam = dynamic_cast<const BeamItem *>(other)) {
                const KOLP_BEAM *b = beam->dataRecord();
                // A beam without a record cannot be shown to belong to this opening and is tested
                // like a foreign one.
                if (!b || b->ownerOpening != record()->id)
                    contact = beamContact(p, beam->partnerGeometry());
            }
            break;
        default:
            break;
        }
        if (!contact)
            continue;
        if (partnerType)
            *partnerType = t;
        if (partnerName) {
            // toGraphicsObject() gives null for an item that inherits QObject beside
            // QGraphicsItem, hence the second attempt by cast. If both fail the name is empty.
            QObject *o = other->toGraphicsObject();
            if (!o)
                o = dynamic_cast<QObject *>(other);
            *partnerName = o ? o->property("name").toString() : QString();
        }
        return true;
    }
    return false;
}

// Writes the item's present place to the record and shifts all that depends on it. p is only
// tested for contact: the item moves here if a partner pushes it away, otherwise it must already
// stand at its place.
void LochRectItem::moveTo(QPointF p)
{
    KOLP_LOCH *loch = record();
    if (!loch)
        return;
    prepareGeometryChange();
    if (checkCollision(&p, nullptr, nullptr))
        setPos(p);
    // The shift has to be taken before x and y are overwritten; the second point and the beam's
    // two ends move by the same amount.
    const double dx = std::trunc(pos().x() - loch->x), dy = std::trunc(pos().y() - loch->y);
    loch->x = pos().x();
    loch->y = pos().y();
    loch->x2 += dx;
    loch->y2 += dy;
    // The beam on the lower edge keeps its place under the opening, its detail points on it;
    // its scene item follows the opening's position.
    if (const QStandardItem *beamNode = lowerEdgeBeamNode()) {
        if (auto *beam = static_cast<KOLP_BEAM *>(variantPointer(beamNode->data(RecordRole)))) {
            beam->x1 += dx;
            beam->y1 += dy;
            beam->x2 += dx;
            beam->y2 += dy;
            beam->trimDetailPoints();
            if (BeamItem *beamItem = lowerEdgeBeamItem())
                beamItem->placeDetailItems();
        }
    }
}

// Undoes a drag: the item returns to the record's place and the beam comes back with it. Item and
// record then agree, which is also the condition for followEdgeBeam() to take over the beam's
// line.
void LochRectItem::placeFromRecord()
{
    if (const KOLP_LOCH *loch = record()) {
        setPosUnfiltered(QPointF(loch->x, loch->y));
        followEdgeBeam();
    }
}

// Returns true only when the record was changed. A step either moves the opening or resizes it; a
// refused move leaves a note with its reason, a refused resize just returns false.
bool LochRectItem::arrowAction(int key, Qt::KeyboardModifiers modifiers)
{
    KOLP_LOCH *loch = record();
    if (!loch)
        return false;
    const ArrowStep step = arrowStep(key, modifiers);
    if (step.move) {
        // The whole opening moves by the step when the opening may stand there as the dialog
        // would take it (in the wall, off its margin, clear of its partners), and the record
        // follows; any other step changes nothing, neither the drawing nor the record.
        const QPointF target = pos() + step.delta;
        QString partner;
        int partnerType = 0;
        const PlaceFault fault = placeFault(target, nullptr, &partner, &partnerType);
        if (fault != PlaceFault::None) {
            notePlace(PlaceOutcome::Kept, pos(),
                      QStringLiteral("Schritt nach ") + placeText(target) +
                          QStringLiteral(" nicht zul\u00e4ssig (") +
                          placeFaultText(target, fault, partner, partnerType) + QLatin1Char(')'));
            return false;
        }
        setPosUnfiltered(target);
        moveTo(pos());
        return true;
    }
    // Width and height are the record's only for a rectangle; edge beams keep their lengths,
    // so an opening with one is resized through its dialog.
    if (loch->shape != 0 || std::any_of(std::begin(loch->edgeBeamFlag),
                                         std::end(loch->edgeBeamFlag),
                                         [](int flag) { return flag != 0; }))
        return false;
    // resizeByStep() writes straight into the record, so the old values are kept for the way back.
    const double b = loch->b, h = loch->h;
    const QRectF before = rect;
    if (!resizeByStep(&loch->b, &loch->h, step))
        return false;
    // The new rectangle must be set before the test, because placeFault() measures with rect and
    // not with the record.
    setRect(openingBoundingRect(loch));
    // The larger opening must still stand where it is, by the same rule as a move.
    if (placeFault(pos(), nullptr, nullptr, nullptr) != PlaceFault::None) {
        // Record and rectangle go back together, otherwise the drawing and the stored size would
        // differ.
        loch->b = b;
        loch->h = h;
        setRect(before);
        return false;
    }
    return true;
}

// Copies what the geometric test needs into a plain structure and hands over to the overload that
// works without a scene item. Without a record the outline is empty and both flags are false.
bool segmentOpeningContact(const LochRectItem &opening, const QPointF &a, const QPointF &b,
                           QPointF &pos, const QPointF &end)
{
    OpeningContactShape shape;
    const KOLP_LOCH *loch = opening.record();
    shape.hasRecord = loch != nullptr;
    shape.rectangular = loch && loch->shape == 0;
    shape.position = opening.pos();
    shape.size = opening.rect.size();
    shape.outline = opening.outlinePath();
    return segmentOpeningContact(shape, a, b, pos, end);
}

QList<QLineF> subtractOpeningFromLine(const LochRectItem &opening, const QLineF &line)
{
    const KOLP_LOCH *loch = opening.record();
    // Without a record there is no outline to cut with, so the line comes back whole.
    if (!loch)
        return {line};
    QPolygonF outline = openingOutlinePolygon(loch, false);
    return subtractPolygonFromLine(outline, line);
}

// Each opening cuts the pieces left by the ones before it. A line from 0 to 5000 with openings at
// 1000 to 2000 and 3000 to 4000 ends as 0 to 1000, 2000 to 3000 and 4000 to 5000. Without an item
// or a scene the line is returned uncut.
QList<QLineF> subtractOpeningsFromLine(const QGraphicsItem *item, const QLineF &line)
{
    QList<QLineF> pieces{line};
    if (!item || !item->scene())
        return pieces;
    for (QGraphicsItem *other : item->scene()->items(Qt::DescendingOrder)) {
        if (other == item || other->type() != LochRectItemType)
            continue;
        const auto *opening = dynamic_cast<const LochRectItem *>(other);
        if (!opening || !opening->record())
            continue;
        QList<QLineF> cut;
        for (const QLineF &piece : pieces)
            cut += subtractOpeningFromLine(*opening, piece);
        // If an opening leaves nothing of any piece, the pieces stay as they were, so callers
        // always get at least one line.
        if (!cut.isEmpty())
            pieces = cut;
    }
    return pieces;
}

// Writes name, position, z value, rectangle, pen and brush. The opening's record is not part of
// the stream.
QDataStream &operator<<(QDataStream &s, const LochRectItem &item)
{
    writeItemStreamHead(s, item.name, item.pos(), item.zValue());
    s << item.rect << item.pen << item.brush;
    return s;
}

// The reading order must match operator<< exactly, as the stream carries no field names. A field
// added there has to be added here at the same place.
QDataStream &operator>>(QDataStream &s, LochRectItem &item)
{
    QString text;
    QPointF position;
    double z = 0.0;
    QRectF r;
    QPen pen;
    QBrush brush;
    readItemStreamHead(s, &text, &position, &z);
    s >> r >> pen >> brush;
    item.setName(text);
    item.setPos(position);
    item.setZValue(z);
    item.rect = r;
    item.pen = pen;
    item.brush = brush;
    return s;
}
