#include "app/itemchecks.h"

#include "app/mainwindow.h"
#include "editor/graphicsscene.h"
#include "editor/kolpitem.h"
#include "editor/lineelementitem.h"
#include "editor/lochrectitem.h"
#include "editor/pointelementitem.h"
#include "fe/lineclip.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/kolpgeometry.h"
#include "model/kolploads.h"
#include "model/kolprecords.h"
#include "model/kolptreeitem.h"
#include "platform/orvowin/script.h"

#include <QMessageBox>
#include <QPixmap>

#include <algorithm>
#include <cmath>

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

// The crossings of a line element with an opening that are no contact of its own end points:
// a segment crossing the opening from side to side gives two, one that ends inside none.
int openingCrossings(QGraphicsItem *opening, const QLineF &segment, double tol)
{
    auto *loch = dynamic_cast<LochRectItem *>(opening);
    const KOLP_LOCH *record = loch ? loch->record() : nullptr;
    if (!record)
        return 0;
    const QList<QPointF> points = lineOutlineIntersections(openingOutlinePolygon(record, false), segment);
    if (points.size() < 2)
        return 0;
    auto near = [tol](const QPointF &p, const QPointF &end) {
        return std::abs(p.x() - end.x()) < tol && std::abs(p.y() - end.y()) < tol;
    };
    int n = 0;
    for (const QPointF &p : points)
        if (!near(p, segment.p1()) && !near(p, segment.p2()))
            ++n;
    return n;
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
            int records = 0;
            if (b->type() == LochRectItemType)
                records = point ? 1 : openingCrossings(b, segment, tol);
            else if (joint && b->type() == FugeItemType && b != a) {
                QLineF other;
                if (recordSegment(b, &other) && segmentsMeet(segment, other, tol))
                    records = 1;
            }
            for (int k = 0; k < records; ++k) {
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

int MainWindow::checkItemsInsideWand()
{
    setShapeMode(1);
    const QRectF wallRect = wallItem->boundingRect().adjusted(-5.0, -5.0, 5.0, 5.0);
    const QPolygonF wallOutline = wallOutlinePolygon(meba95_data);
    const QPolygonF innerOutline = offsetOutline(wallOutline, -tolerance());
    const int outlineKind = meba95_data.wall.shape;
    auto outside = [&](const QPointF &p) {
        return isOutsideWall(wallRect, innerOutline, wallOutline, p, outlineKind);
    };
    QList<ReportedItem> found;
    for (QGraphicsItem *item : scene->items(Qt::DescendingOrder)) {
        const int type = item->type();
        if (isPointElement(type)) {
            // The record's position is what the analysis uses; the item may be drawn on the
            // edge while its record lies beyond it.
            auto *point = dynamic_cast<PointElementItem *>(item);
            QPointF stored;
            const bool recordOutside = point && point->recordPosition(&stored) && outside(stored);
            if (outside(item->pos()) || recordOutside)
                found << reported(item);
        } else if (type == BeamItemType
                   || ((type == LineSupportItemType || type == LineLoadItemType) && !autoCut(item))) {
            auto *line = dynamic_cast<LineElementItem *>(item);
            if (line && (outside(line->mapToScene(line->line.p1())) || outside(line->mapToScene(line->line.p2()))))
                found << reported(item);
        }
    }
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
