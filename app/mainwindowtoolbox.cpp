// The toolbox actions: each Apply of the toolbox moves, aligns or rotates the elements of the
// chosen tree rows (the row the toolbox was opened for, else the selected rows of both trees)
// and lets each item write its new geometry into its record.
#include "app/mainwindow.h"

#include "editor/beamitem.h"
#include "editor/detailpointitems.h"
#include "editor/lineloaditem.h"
#include "editor/linesupportitem.h"
#include "editor/lochrectitem.h"
#include "editor/partloaditem.h"
#include "editor/pointsupportitem.h"
#include "editor/singleloaditem.h"
#include "editor/toolboxdata.h"
#include "model/kolpdata.h"
#include "model/kolpgeometry.h"
#include "model/kolploads.h"
#include "model/kolprecords.h"
#include "model/kolptreeitem.h"

#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QTransform>
#include <QTreeView>

#include <cmath>

namespace {

enum class Kind { Area, Point, Line };

// The rotation about the centre: p -> c + R(p - c); QTransform makes 90, 180 and 270 degrees
// exact.
QTransform rotation(const ToolBoxDATA &d)
{
    QTransform t;
    t.translate(d.xm, d.ym);
    t.rotate(d.angle);
    t.translate(-d.xm, -d.ym);
    return t;
}

// Moves an item by the toolbox's offset or brings it to the alignment line (the rotation is
// done per type). size: an area item's bounding rectangle; s1, s2: a line's scene end points;
// a line load shifts through its own end points. Returns the way the toolbox asks the item's
// anchor (its position; a line's start) to go, before any correction of the item's rules.
QPointF moveOrAlign(QGraphicsItem *g, Kind kind, const ToolBoxDATA &d, const QSizeF &size,
                    const QPointF &s1, const QPointF &s2, LineLoadItem *lineLoad)
{
    auto shift = [g, lineLoad](double dx, double dy) {
        if (lineLoad) {
            lineLoad->moveByX(dx);
            lineLoad->moveByY(dy);
        } else {
            g->setPos(g->pos() + QPointF(dx, dy));
        }
        return QPointF(dx, dy);
    };
    const QPointF at = g->pos();
    if (!d.align) {
        g->setX(g->x() + d.dx);
        g->setY(g->y() + d.dy);
        return QPointF(d.dx, d.dy);
    }
    switch (d.alignMode) {
    case ALIGN_XL:
        if (kind == Kind::Line)
            return shift(d.alignX - s1.x(), 0);
        g->setX(d.alignX);
        return QPointF(d.alignX - at.x(), 0);
    case ALIGN_XR: {
        if (kind == Kind::Line)
            return shift(d.alignX - s2.x(), 0);
        const double x = kind == Kind::Area ? d.alignX - size.width() : d.alignX;
        g->setX(x);
        return QPointF(x - at.x(), 0);
    }
    case ALIGN_YO: {
        if (kind == Kind::Line)
            return shift(0, d.alignY - s2.y());
        const double y = kind == Kind::Area ? d.alignY - size.height() : d.alignY;
        g->setY(y);
        return QPointF(0, y - at.y());
    }
    case ALIGN_YU:
        if (kind == Kind::Line)
            return shift(0, d.alignY - s1.y());
        g->setY(d.alignY);
        return QPointF(0, d.alignY - at.y());
    default:
        return QPointF();  // a damaged settings file: nothing
    }
}

// Rotates an outline given in item coordinates about the toolbox centre: q -> T(P + q) - P'.
QPolygonF rotatedOutline(const QPolygonF &points, const QTransform &t, const QPointF &P,
                         const QPointF &P2)
{
    QPolygonF out;
    for (const QPointF &q : points)
        out << t.map(P + q) - P2;
    return out;
}

void rotateOpening(LochRectItem *item, const QTransform &t)
{
    const QPointF P = item->pos(), P2 = t.map(P);
    KOLP_LOCH *r = item->record();
    if (r && r->shape != 1) {
        if (r->shape == 0) {
            r->points = openingOutlinePolygon(r, true);
            r->shape = 3;
        }
        if (r->shape == 3)
            r->points = rotatedOutline(r->points, t, P, P2);
        // The second point turns with the outline; the write-back (moveTo) shifts it once more
        // by the anchor's whole-millimetre move, which is taken off here.
        const QPointF e = t.map(QPointF(r->x2, r->y2));
        r->x2 = e.x() - std::trunc(P2.x() - r->x);
        r->y2 = e.y() - std::trunc(P2.y() - r->y);
        item->setRect(openingBoundingRect(r));
    }
    item->setPos(P2);
}

void rotatePartLoad(PartLoadItem *item, const QTransform &t)
{
    const QPointF P = item->pos(), P2 = t.map(P);
    KOLP_PARTLOAD *r = item->dataRecord();
    if (r && r->shape != 2) {
        if (r->shape == 0) {
            r->points = partLoadOutlinePolygon(r, true);
            r->shape = 1;
        }
        r->points = rotatedOutline(r->points, t, P, P2);
        item->setRect(partLoadBoundingRect(r));
    }
    item->setPos(P2);
}

void rotateLine(LineElementItem *item, const QTransform &t)
{
    const QPointF s1(item->x1(), item->y1()), s2(item->x2(), item->y2());
    const QPointF P2 = t.map(item->pos());
    item->setLine(QLineF(t.map(s1) - P2, t.map(s2) - P2));
    item->setPos(P2);
}

} // namespace

void MainWindow::applyToolboxSelection(ToolBoxDATA &data)
{
    if (data.index) {
        execToolboxAction(*data.index, data);
        return;
    }
    QModelIndexList rows;
    for (QTreeView *tree : {treeSystem, treeEin})
        if (tree && tree->selectionModel())
            rows += tree->selectionModel()->selectedIndexes();
    QStringList notes;
    for (const QModelIndex &index : rows) {
        const QString note = toolboxStep(index, data);
        if (!note.isEmpty())
            notes << note;
    }
    showStatusNote(notes.join(QStringLiteral("; ")));
}

void MainWindow::execToolboxAction(QModelIndex index, ToolBoxDATA &data)
{
    showStatusNote(toolboxStep(index, data));
}

QString MainWindow::toolboxStep(const QModelIndex &index, ToolBoxDATA &data)
{
    const QByteArray before = meba95_data.comparedInput();
    const QString note = moveElement(index, data);
    setDirtyIfChanged(before, 1, 1, 1);
    return note;
}

QString MainWindow::moveElement(const QModelIndex &index, ToolBoxDATA &data)
{
    auto *model = qobject_cast<const QStandardItemModel *>(index.model());
    QStandardItem *node = model ? model->itemFromIndex(index) : nullptr;
    if (!node)
        return QString();
    auto *base = static_cast<ElementItemBase *>(variantPointer(node->data(SceneItemRole)));
    auto *g = base ? qobject_cast<QGraphicsItem *>(base) : nullptr;
    const QTransform t = rotation(data);
    const bool rotate = !data.align && data.move == 0 && data.rotate != 0;
    const bool change = data.align || data.move != 0 || data.rotate != 0;
    if (!g)
        return QString();
    // The anchor the note speaks of: a line's start, else the item's position.
    auto *line = dynamic_cast<LineElementItem *>(base);
    const auto anchor = [g, line] { return line ? QPointF(line->x1(), line->y1()) : g->pos(); };
    const QPointF from = anchor();
    QPointF asked = rotate ? t.map(from) : from;
    QString fault;
    // A row of the nine kinds without a scene item is passed over (the results still go).
    switch (node->data(TypeRole).toInt()) {
    case LochRectItemType: {
        auto *item = static_cast<LochRectItem *>(base);
        // The collision margin (announced to the scene), as the toolbox leaves it.
        item->setShapeMode(1);
        if (rotate) {
            rotateOpening(item, t);
        } else if (change) {
            asked = from + moveOrAlign(g, Kind::Area, data, item->boundingRect().size(), {}, {}, nullptr);
            // A place the opening's rule refuses gives the allowed place nearest to it, as a
            // drop does, or none.
            QString partner;
            int partnerType = 0;
            const LochRectItem::PlaceFault f = item->placeFault(asked, nullptr, &partner, &partnerType);
            QPointF place = asked;
            if (f != LochRectItem::PlaceFault::None) {
                fault = item->placeFaultText(asked, f, partner, partnerType);
                item->nearestAllowedPlace(asked, &place);
            }
            item->setPos(place);
        }
        item->moveTo(item->pos());
        break;
    }
    case PartLoadItemType: {
        auto *item = static_cast<PartLoadItem *>(base);
        if (rotate)
            rotatePartLoad(item, t);
        else if (change)
            asked = from + moveOrAlign(g, Kind::Area, data, item->boundingRect().size(), {}, {}, nullptr);
        item->storePosition();
        break;
    }
    case PointSupportItemType: {
        auto *item = static_cast<PointSupportItem *>(base);
        if (rotate) {
            item->setPos(t.map(item->pos()));
            if (KOLP_POINTSUPPORT *r = item->dataRecord()) {
                r->alpha += data.angle;
                item->angle = r->alpha;
            }
        } else if (change) {
            asked = from + moveOrAlign(g, Kind::Point, data, {}, {}, {}, nullptr);
        }
        item->storePosition();
        break;
    }
    case SingleLoadItemType: {
        auto *item = static_cast<SingleLoadItem *>(base);
        if (rotate) {
            item->setPos(t.map(item->pos()));
            if (KOLP_SINGLELOAD *r = item->dataRecord()) {
                const double a = data.angle * M_PI / 180.0;
                const double fx = r->fx * std::cos(a) - r->fy * std::sin(a);
                const double fy = r->fx * std::sin(a) + r->fy * std::cos(a);
                r->fx = item->Fx = fx;
                r->fy = item->Fy = fy;
            }
        } else if (change) {
            asked = from + moveOrAlign(g, Kind::Point, data, {}, {}, {}, nullptr);
        }
        item->storePosition();
        break;
    }
    case DetailPointAreaItemType: {
        auto *item = static_cast<DetailPointAreaItem *>(base);
        if (rotate)
            item->setPos(t.map(item->pos()));
        else if (change)
            asked = from + moveOrAlign(g, Kind::Point, data, {}, {}, {}, nullptr);
        item->storePosition();
        break;
    }
    case BeamItemType:
    case LineSupportItemType:
    case FugeItemType:
    case LineLoadItemType: {
        auto *item = static_cast<LineElementItem *>(base);
        LineLoadItem *load = node->data(TypeRole).toInt() == LineLoadItemType
                                 ? static_cast<LineLoadItem *>(base)
                                 : nullptr;
        if (rotate)
            rotateLine(item, t);
        else if (change)
            asked = from + moveOrAlign(g, Kind::Line, data, {}, QPointF(item->x1(), item->y1()),
                                       QPointF(item->x2(), item->y2()), load);
        item->moveTo(item->pos());
        break;
    }
    default:
        break;
    }
    // Where the element's rules did not let it go (the wall's edge or margin, a partner), the
    // status line says where it is now and what was asked.
    const QPointF placed = anchor();
    const auto apart = [](const QPointF &a, const QPointF &b) {
        return std::fabs(a.x() - b.x()) >= 0.5 || std::fabs(a.y() - b.y()) >= 0.5;
    };
    if (!change || !apart(placed, asked))
        return QString();
    QString why = (rotate ? QStringLiteral("Verdrehen nach ") : QStringLiteral("Verschieben nach ")) +
                  placeText(asked) + QStringLiteral(" nicht zul\u00e4ssig");
    if (!fault.isEmpty())
        why += QStringLiteral(" (") + fault + QLatin1Char(')');
    return placeNote(base->name, apart(placed, from) ? PlaceOutcome::Nearest : PlaceOutcome::Kept, placed, why);
}
