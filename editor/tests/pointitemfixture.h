// Fixtures of the point-like items: a rectangular wall with FemRand margins 100 in a scene, the
// system tree that owns the records, builders of point supports, single loads and openings with
// their tree nodes (roles 256-259 as the main window sets them), and a paint device that records
// what an item draws (paths, pens, texts) in item coordinates.
#pragma once

#include "editor/kolpitem.h"
#include "editor/lochrectitem.h"
#include "editor/partloaditem.h"
#include "editor/pointsupportitem.h"
#include "editor/singleloaditem.h"
#include "model/kolpdata.h"
#include "model/kolpgeometry.h"
#include "model/kolploads.h"
#include "model/kolprecords.h"
#include "model/kolptreeitem.h"
#include "platform/text/dostext.h"

#include <QGraphicsScene>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionGraphicsItem>
#include <QTextItem>

#include <gtest/gtest.h>

// Records the drawing calls of a painter: every path (polygons, lines, ellipses and rectangles
// arrive as paths) with the pen and brush it was drawn with, and every text.
class RecordingEngine : public QPaintEngine {
public:
    struct Stroke {
        QPainterPath path;
        QPen pen;
        QBrush brush;
    };
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyPen)
            m_pen = state.pen();
        if (state.state() & DirtyBrush)
            m_brush = state.brush();
        if (state.state() & DirtyTransform)
            m_transform = state.transform();
    }
    void drawPath(const QPainterPath &path) override
    {
        strokes.append({m_transform.map(path), m_pen, m_brush});
    }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        QPainterPath path;
        path.addPolygon(QPolygonF(QVector<QPointF>(points, points + count)));
        if (mode != PolylineMode)
            path.closeSubpath();
        drawPath(path);
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawTextItem(const QPointF &, const QTextItem &item) override { texts.append(item.text()); }

    QList<Stroke> strokes;
    QStringList texts;

private:
    QPen m_pen;
    QBrush m_brush;
    QTransform m_transform;
};

class RecordingDevice : public QPaintDevice {
public:
    QPaintEngine *paintEngine() const override { return &engine; }
    mutable RecordingEngine engine;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
        case PdmHeight:
            return 2000;
        case PdmWidthMM:
        case PdmHeightMM:
            return 500;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 256;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }
};

// Paints the item into a recording device; selected sets QStyle::State_Selected.
inline RecordingEngine *recordPaint(RecordingDevice &device, QGraphicsItem *item,
                                    bool selected = false)
{
    QPainter painter(&device);
    QStyleOptionGraphicsItem option;
    if (selected)
        option.state |= QStyle::State_Selected;
    item->paint(&painter, &option, nullptr);
    painter.end();
    return &device.engine;
}

// The points of a path's elements in order (curve control points included).
inline QList<QPointF> pathPoints(const QPainterPath &path)
{
    QList<QPointF> points;
    for (int i = 0; i < path.elementCount(); ++i)
        points.append(QPointF(path.elementAt(i)));
    return points;
}

// A wall of 5000 x 2800 centred on the origin with margins of 100 on every side.
struct PointItemFixture : ::testing::Test {
    QGraphicsScene scene;
    QStandardItemModel model;
    KOLP_WAND wand;
    KOLPItem *wall = nullptr;

    void SetUp() override
    {
        calc_mode = CALC_SCHEIBE;
        meba95_data.inputOriginX = 0;
        meba95_data.inputOriginY = 0;
        wall = new KOLPItem(QStringLiteral("Wand"), QPolygonF(QRectF(-2500, -1400, 5000, 2800)),
                            &scene);
        wall->wand = &wand;
        wall->FemRand = QMarginsF(100, 100, 100, 100);
        model.appendRow(new QStandardItem(QStringLiteral("System")));
    }
    void TearDown() override
    {
        delete wall;
        calc_mode = CALC_SCHEIBE;
        meba95_data.inputOriginX = 0;
        meba95_data.inputOriginY = 0;
    }

    // A node as the main window builds it: type, scene item, record; parent: system folder.
    KOLP_TreeItem *node(const QString &text, int type, void *item, void *record,
                        QStandardItem *parent = nullptr)
    {
        auto *n = new KOLP_TreeItem(text, type);
        n->setData(pointerVariant(item), SceneItemRole);
        n->setData(pointerVariant(record), RecordRole);
        (parent ? parent : model.item(0))->appendRow(n);
        return n;
    }
    PointSupportItem *support(double x, double y, KOLP_POINTSUPPORT **record = nullptr)
    {
        auto *r = new KOLP_POINTSUPPORT(x, y, 1);
        auto *item = new PointSupportItem(wall, QStringLiteral("Lagerpunkt 1"), x, y, r->alpha,
                                          r->modeX, r->modeY, r->modeMz, r->modeZ, r->modeMx,
                                          r->modeMy, &scene);
        item->setTreeItem(node(item->name, PointSupportItemType, item, r));
        if (record)
            *record = r;
        return item;
    }
    SingleLoadItem *load(double x, double y, KOLP_SINGLELOAD **record = nullptr,
                         QStandardItem *parent = nullptr)
    {
        auto *r = new KOLP_SINGLELOAD(x, y, 1);
        auto *item = new SingleLoadItem(wall, QStringLiteral("Einzellast 1"), x, y, r->fx, r->fy,
                                        r->mz, r->fz, r->mx, r->my, &scene);
        KOLP_TreeItem *n = node(item->name, SingleLoadItemType, item, r, parent);
        n->setData(r->loadCase, IdRole);
        item->setTreeItem(n);
        item->setId(r->loadCase);
        if (record)
            *record = r;
        return item;
    }
    // A partial load of the shape (0 rectangle, 1 polygon, 2 circle of diameter b) at (x, y).
    PartLoadItem *partLoad(double x, double y, double b, double h, int shape,
                           KOLP_PARTLOAD **record = nullptr,
                           const QPolygonF &points = QPolygonF())
    {
        auto *r = new KOLP_PARTLOAD(x, y, b, h, 0, 0, 1);
        r->shape = shape;
        r->points = points;
        auto *item = new PartLoadItem(wall, fromDosText(r->name), QPointF(x, y),
                                      partLoadBoundingRect(r), r->qx1, r->qx2, r->qx3, r->qy1,
                                      r->qy2, r->qy3, r->qz1, r->qz2, r->qz3, &scene);
        KOLP_TreeItem *n = node(item->name, PartLoadItemType, item, r);
        n->setData(r->loadCase, IdRole);
        item->setTreeItem(n);
        if (record)
            *record = r;
        return item;
    }
    // Actions "G" (id 1, load cases "LF 10" and "LF 11") and "Q" (id 2, load case "LF 20") as
    // top-level nodes; returns the load-case node with the id.
    QStandardItem *addLoadCases(int id = 11)
    {
        auto action = [this](const char *text, int actionId) {
            auto *a = new KOLP_TreeItem(QString::fromLatin1(text), EinwirkungsType);
            a->setData(actionId, IdRole);
            model.appendRow(a);
            return a;
        };
        auto loadCase = [](QStandardItem *parent, const char *text, int caseId) {
            auto *n = new KOLP_TreeItem(QString::fromLatin1(text), LastfallType);
            n->setData(caseId, IdRole);
            parent->appendRow(n);
            return n;
        };
        QStandardItem *g = action("G", 1);
        QStandardItem *lc10 = loadCase(g, "LF 10", 10);
        QStandardItem *lc11 = loadCase(g, "LF 11", 11);
        QStandardItem *lc20 = loadCase(action("Q", 2), "LF 20", 20);
        return id == 10 ? lc10 : id == 20 ? lc20 : lc11;
    }
    // An opening of the given shape (0 rectangle, 1 circle of diameter b) at (x, y).
    LochRectItem *opening(double x, double y, double b, double h, int shape = 0)
    {
        auto *loch = new KOLP_LOCH(x, y, b, h, 1);
        loch->shape = shape;
        auto *item = new LochRectItem(wall, QStringLiteral("Öffnung 1"), QPointF(x, y),
                                      openingBoundingRect(loch), &scene);
        item->setTreeItem(node(item->name, LochRectItemType, item, loch));
        return item;
    }
};
