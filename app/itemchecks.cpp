#include "app/itemchecks.h"

#include "app/mainwindow.h"
#include "editor/graphicsscene.h"
#include "editor/kolpitem.h"
#include "editor/lineelementitem.h"
#include "editor/lochrectitem.h"
#include "editor/pointelementitem.h"
#include "fe/feloaddist.h"
#include "fe/lineclip.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/kolpgeometry.h"
#include "model/kolploads.h"
#include "model/kolprecords.h"
#include "model/kolptreeitem.h"
#include "platform/orvowin/script.h"
#include "platform/text/dostext.h"

#include <QMessageBox>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The tolerance of both checks: the minimal node distance of the calculation settings.
double tolerance()
{
    return meba95_data.feModel.tolerance;
}

// One reported element: its item, type code and name; a collision pairs two of them.
struct ReportedItem {
    QGraphicsItem *item;
    int type;
    QString name;
};

ReportedItem reported(QGraphicsItem *item)
{
    return {item, item->type(), itemName(item)};
}

// The automatic-cut flag of a line element's item (the record's "cut with openings and edges").
bool autoCut(QGraphicsItem *item)
{
    auto *line = dynamic_cast<LineElementItem *>(item);
    return line && line->metaLine != 0;
}

// The segment of a line element from its record; false without one.
bool recordSegment(QGraphicsItem *item, QLineF *segment)
{
    auto fromRecord = [segment](const auto *r) {
        if (!r)
            return false;
        *segment = QLineF(r->x1, r->y1, r->x2, r->y2);
        return true;
    };
    auto *base = dynamic_cast<ElementItemBase *>(item);
    if (!base)
        return false;
    switch (item->type()) {
    case LineSupportItemType: return fromRecord(static_cast<const KOLP_LINESUPPORT *>(base->dataRecord()));
    case LineLoadItemType: return fromRecord(static_cast<const KOLP_LINELOAD *>(base->dataRecord()));
    case BeamItemType: return fromRecord(static_cast<const KOLP_BEAM *>(base->dataRecord()));
    case FugeItemType: return fromRecord(static_cast<const KOLP_FUGE *>(base->dataRecord()));
    default: return false;
    }
}

bool isPointElement(int type)
{
    return type == PointSupportItemType || type == DetailPointAreaItemType
        || type == DetailPointVerfItemType || type == SingleLoadItemType;
}

// Whether a line element crosses an opening: it meets the opening's outline at least twice
// (a segment that ends inside meets it once) at points that are no contact of its own end
// points, and a piece of it between two of those points runs through the opening's inside. A
// line lying on the opening's edge (a lintel over a door) meets the outline at the corners
// only and crosses nothing.
bool crossesOpening(QGraphicsItem *opening, const QLineF &segment, double tol)
{
    auto *loch = dynamic_cast<LochRectItem *>(opening);
    const KOLP_LOCH *record = loch ? loch->record() : nullptr;
    if (!record)
        return false;
    const QPolygonF outline = openingOutlinePolygon(record, false);
    const QList<QPointF> points = lineOutlineIntersections(outline, segment);
    if (points.size() < 2)
        return false;
    auto near = [tol](const QPointF &p, const QPointF &end) {
        return std::abs(p.x() - end.x()) < tol && std::abs(p.y() - end.y()) < tol;
    };
    const bool crossing = std::any_of(points.begin(), points.end(), [&](const QPointF &p) {
        return !near(p, segment.p1()) && !near(p, segment.p2());
    });
    if (!crossing)
        return false;
    // The meeting points in their order along the segment; a piece between two of them runs
    // inside when its middle lies inside the outline moved inwards by the tolerance.
    const QPointF d = segment.p2() - segment.p1();
    const double length2 = QPointF::dotProduct(d, d);
    if (length2 <= 0.0)
        return false;
    std::vector<double> t;
    for (const QPointF &p : points)
        t.push_back(QPointF::dotProduct(p - segment.p1(), d) / length2);
    std::sort(t.begin(), t.end());
    const QPolygonF inner = offsetOutline(outline, -tol);
    for (size_t i = 1; i < t.size(); ++i) {
        const QPointF middle = segment.p1() + 0.5 * (t[i - 1] + t[i]) * d;
        if (inner.containsPoint(middle, Qt::OddEvenFill))
            return true;
    }
    return false;
}

// One modal box listing the faults, with the error symbol and the default button.
void showFaultList(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text);
    box.setIconPixmap(QPixmap(QStringLiteral(":/error_msg_symbol.png")));
    kvt::execModal(&box, QMessageBox::Ok, "Pruefung vor der Berechnung");
}

} // namespace

QString itemName(QGraphicsItem *item)
{
    auto *object = dynamic_cast<QObject *>(item);
    return object ? object->property("name").toString() : QString();
}

bool segmentsMeet(const QLineF &a, const QLineF &b, double tol)
{
    const double d = std::min({pointLineDistance(a.p1(), b), pointLineDistance(a.p2(), b),
                               pointLineDistance(b.p1(), a), pointLineDistance(b.p2(), a)});
    return d <= tol || a.intersects(b, nullptr) == QLineF::BoundedIntersection;
}

QList<QPointF> lineOutlineIntersections(const QPolygonF &outline, const QLineF &segment)
{
    QList<QPointF> points;
    const int n = outline.size();
    for (int i = 0; i < n; ++i) {
        const QLineF edge(outline[i], outline[(i + 1) % n]);
        QPointF p;
        if (edge.intersects(segment, &p) == QLineF::BoundedIntersection)
            points << p;
    }
    return points;
}

bool isOutsideWall(const QRectF &wallRect, const QPolygonF &innerOutline,
                   const QPolygonF &wallOutline, const QPointF &p, int outlineKind)
{
    if (!wallRect.contains(p))
        return true;
    if (outlineKind == 0)
        return false;
    const double tol = tolerance();
    const int n = wallOutline.size();
    for (int i = 0; i < n; ++i)
        if (pointLineDistance(p, QLineF(wallOutline[i], wallOutline[(i + 1) % n])) < tol)
            return false;
    return !innerOutline.containsPoint(p, Qt::WindingFill);
}

void MainWindow::setShapeMode(int mode)
{
    if (!scene)
        return;
    for (QGraphicsItem *item : scene->items(Qt::DescendingOrder)) {
        if (item->type() == KOLPItemType)
            continue;
        if (auto *object = dynamic_cast<QObject *>(item))
            object->setProperty("ShapeMode", mode);
    }
}

int MainWindow::checkItemCollisions()
{
    const double tol = tolerance();
    QList<ReportedItem> first, second;
    setShapeMode(1);
    for (QGraphicsItem *a : scene->items(Qt::DescendingOrder)) {
        const int type = a->type();
        const bool point = isPointElement(type);
        const bool line = type == BeamItemType
            || ((type == LineSupportItemType || type == LineLoadItemType || type == FugeItemType)
                && !autoCut(a));
        if (!point && !line)
            continue;
        QLineF segment;
        if (line && !recordSegment(a, &segment))
            continue;
        const bool joint = type == FugeItemType;
        QList<QGraphicsItem *> partners = a->collidingItems(Qt::IntersectsItemShape);
        if (point && a->shape().isEmpty()) {
            // A collision outline of radius 0 is the point itself, an empty shape that Qt's
            // shape test never meets: the items whose shape holds the point stand in for it.
            partners = scene->items(a->scenePos(), Qt::IntersectsItemShape, Qt::DescendingOrder);
            partners.removeAll(a);
        }
        for (QGraphicsItem *b : partners) {
            // Each pair of elements is listed once, however often the two meet.
            bool collides = false;
            if (b->type() == LochRectItemType)
                collides = point || crossesOpening(b, segment, tol);
            else if (joint && b->type() == FugeItemType && b != a) {
                QLineF other;
                collides = recordSegment(b, &other) && segmentsMeet(segment, other, tol);
            }
            bool listed = false;
            for (int i = 0; i < first.size() && !listed; ++i)
                listed = (first[i].item == a && second[i].item == b)
                         || (first[i].item == b && second[i].item == a);
            if (collides && !listed) {
                first << reported(a);
                second << reported(b);
            }
        }
    }
    setShapeMode(0);

    const int n = first.size();
    if (n > 0) {
        QString text;
        for (int i = 0; i < n; ++i)
            text += first[i].name + QStringLiteral(" (") + elementTypeName(first[i].type)
                + QStringLiteral(") kollidiert mit ") + second[i].name + QStringLiteral("(")
                + elementTypeName(second[i].type) + QStringLiteral(")\n");
        showFaultList(QStringLiteral("Fehler: %1 Kollision(en)").arg(n), text);
    }
    return n;
}

WallTest::WallTest(const QGraphicsItem &wallItem)
    : m_rect(wallItem.boundingRect().adjusted(-5.0, -5.0, 5.0, 5.0)),
      m_outline(wallOutlinePolygon(meba95_data)),
      m_inner(offsetOutline(m_outline, -tolerance())),
      m_kind(meba95_data.wall.shape)
{
}

bool WallTest::outside(const QPointF &p) const
{
    return isOutsideWall(m_rect, m_inner, m_outline, p, m_kind);
}

namespace {

// Whether either end point of a line element lies outside the wall.
bool endOutside(const WallTest &wall, QGraphicsItem *item)
{
    auto *line = dynamic_cast<LineElementItem *>(item);
    return line && (wall.outside(line->mapToScene(line->line.p1()))
                    || wall.outside(line->mapToScene(line->line.p2())));
}

} // namespace

bool WallTest::checkedOutside(QGraphicsItem *item) const
{
    const int type = item->type();
    if (isPointElement(type)) {
        // The record's position is what the analysis uses; the item may be drawn on the edge
        // while its record lies beyond it.
        auto *point = dynamic_cast<PointElementItem *>(item);
        QPointF stored;
        const bool recordOutside = point && point->recordPosition(&stored) && outside(stored);
        return outside(item->pos()) || recordOutside;
    }
    if (type == BeamItemType
        || ((type == LineSupportItemType || type == LineLoadItemType) && !autoCut(item)))
        return endOutside(*this, item);
    if (type == FugeItemType) {
        // A joint the net does not cut at the edges must lie on the wall; one wholly outside is
        // left out of the analysis even when it is cut (nothing of it remains), while its check
        // would rate it.
        auto *line = dynamic_cast<LineElementItem *>(item);
        if (!line)
            return false;
        const QPointF a = line->mapToScene(line->line.p1()), b = line->mapToScene(line->line.p2());
        const bool wholly =
            outside(a) && outside(b) && lineOutlineIntersections(m_outline, QLineF(a, b)).isEmpty();
        return (!autoCut(item) && endOutside(*this, item)) || wholly;
    }
    return false;
}

bool WallTest::placeOffWall(QGraphicsItem *item) const
{
    switch (item->type()) {
    case LochRectItemType:
    case PartLoadItemType: {
        QPainterPath wall;
        wall.addPolygon(m_outline);
        wall.closeSubpath();
        return !wall.intersects(item->mapToScene(item->shape()));
    }
    default:
        return checkedOutside(item);
    }
}

int MainWindow::checkItemsInsideWand()
{
    setShapeMode(1);
    const WallTest wall(*wallItem);
    QList<ReportedItem> found;
    for (QGraphicsItem *item : scene->items(Qt::DescendingOrder))
        if (wall.checkedOutside(item))
            found << reported(item);
    setShapeMode(0);

    const int n = found.size();
    if (n > 0) {
        QString text;
        for (const ReportedItem &r : found)
            text += elementTypeName(r.type) + QStringLiteral(": ") + r.name + QLatin1Char('\n');
        showFaultList(QStringLiteral("Fehler: %1 Objekt(e) außerhalb der Wand").arg(n), text);
    }
    return n;
}

bool MainWindow::partialLoadsOnPanelAccepted()
{
    // Partial area loads act across the panel: the in-plane calculation has no place for them,
    // and the plate calculation loads only the net, which has no triangles over an opening or
    // beyond the wall's edges.
    auto number = [](double v) { return QString::number(v, 'f', 2); };
    QString text, faults;
    int n = 0, faulty = 0;
    for (KOLP_PARTLOAD *l : meba95_data.partLoads) {
        if (l == nullptr)
            continue;
        const QString head = QStringLiteral("Teilflächenlast ") + fromDosText(l->name) + QStringLiteral(": ");
        if (calc_mode == CALC_SCHEIBE) {
            text += head + QStringLiteral("wirkt quer zur Wand und wird in der Berechnungsart Scheibe nicht "
                                          "angesetzt\n");
            ++n;
            continue;
        }
        const PartialLoadOnPanel p = partialLoadOnPanel(*l, meba95_data);
        if (p.fault.kind == OutlineFault::NoArea) {
            text += head + QStringLiteral("umschließt keine Fläche und wird nicht angesetzt\n");
            ++n;
            continue;
        }
        // An outline the analysis cannot take as drawn stops the calculation.
        if (p.fault || p.clipFailed) {
            faults += head
                + (p.fault ? outlineFaultText(p.fault)
                           : QStringLiteral("Der Umriss lässt sich nicht mit der Wand und den "
                                            "Öffnungen verschneiden"))
                + QLatin1Char('\n');
            ++faulty;
            continue;
        }
        const double off = p.area - p.areaOnPanel;
        // Less than a square millimetre is the rounding of the outlines, not a part left out.
        if (!(p.area > 0.0) || off < 1.0)
            continue;
        ++n;
        const QString loads = QStringLiteral("angesetzt werden %1 von %2 kN")
                                  .arg(number(p.resultantOnPanel), number(p.resultant));
        if (p.areaOnPanel < 1.0)
            text += head + QStringLiteral("liegt ganz über einer Öffnung oder außerhalb der Wand (%1 m²), %2\n")
                               .arg(number(p.area * 1e-6), loads);
        else
            text += head + QStringLiteral("%1 von %2 m² liegen über einer Öffnung oder außerhalb der Wand, %3\n")
                               .arg(number(off * 1e-6), number(p.area * 1e-6), loads);
    }
    if (faulty > 0) {
        showFaultList(QStringLiteral("Fehler: %1 Teilflächenlast(en) mit ungültigem Umriss").arg(faulty),
                      faults);
        return false;
    }
    if (n == 0)
        return true;
    QMessageBox box(QMessageBox::Warning,
                    QStringLiteral("Hinweis: %1 Teilflächenlast(en) nicht wie eingegeben angesetzt").arg(n),
                    text + QStringLiteral("\nBerechnung trotzdem starten?"), QMessageBox::Yes | QMessageBox::No);
    return kvt::execModal(&box, QMessageBox::Yes, "Pruefung vor der Berechnung") == QMessageBox::Yes;
}
