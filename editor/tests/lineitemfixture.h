// Fixture of the line items: the point item fixture's wall (5000 x 2800 centred on the origin,
// margins 100) also as the project's wall record, and builders of line supports and line loads
// with their tree nodes as the main window sets them.
#pragma once

#include "editor/lineloaditem.h"
#include "editor/linesupportitem.h"
#include "pointitemfixture.h"

#include <QColor>

#include <algorithm>

struct LineItemFixture : PointItemFixture {
    void SetUp() override
    {
        PointItemFixture::SetUp();
        meba95_data.wall.shape = 0;
        meba95_data.wall.width = 5000;
        meba95_data.wall.height = 2800;
    }
    LineSupportItem *lineSupport(double x1, double y1, double x2, double y2,
                                 KOLP_LINESUPPORT **record = nullptr, int meta = 0)
    {
        auto *r = new KOLP_LINESUPPORT(x1, y1, x2, y2, 1, nullptr);
        r->cutWithOpenings = meta;
        auto *item = new LineSupportItem(wall, QStringLiteral("Lagerlinie 1"), x1, y1, x2, y2,
                                         &scene);
        item->metaLine = meta;
        item->setFemRand(10);
        item->setTreeItem(node(item->name, LineSupportItemType, item, r));
        if (record)
            *record = r;
        return item;
    }
    LineLoadItem *lineLoad(double x1, double y1, double x2, double y2,
                           KOLP_LINELOAD **record = nullptr, int loadType = 0, int meta = 0,
                           QStandardItem *parent = nullptr)
    {
        auto *r = new KOLP_LINELOAD(x1, y1, x2, y2, 1, loadType, nullptr);
        r->cutWithOpenings = meta;
        auto *item = new LineLoadItem(wall, QStringLiteral("Linienlast 1"), x1, y1, x2, y2,
                                      r->qmStart, r->qmEnd, r->qlStart, r->qlEnd, r->qzStart,
                                      r->qzEnd, loadType, &scene);
        item->metaLine = meta;
        item->setFemRand(10);
        KOLP_TreeItem *n = node(item->name, LineLoadItemType, item, r, parent);
        n->setData(r->loadCase, IdRole);
        item->setTreeItem(n);
        item->setId(r->loadCase);
        if (record)
            *record = r;
        return item;
    }
};

// The filled shapes (more than a single line) drawn with the brush colour (alpha included).
inline QList<RecordingEngine::Stroke> strokesWithBrush(const RecordingEngine &e, const QColor &c)
{
    QList<RecordingEngine::Stroke> out;
    for (const auto &s : e.strokes)
        if (s.path.elementCount() > 2 && s.brush.style() != Qt::NoBrush && s.brush.color() == c)
            out.append(s);
    return out;
}

// The bounding rectangles of those shapes, from left to right.
inline QList<QRectF> bandRects(const RecordingEngine &e, const QColor &c)
{
    QList<QRectF> rects;
    for (const auto &b : strokesWithBrush(e, c))
        rects.append(b.path.boundingRect());
    std::sort(rects.begin(), rects.end(),
              [](const QRectF &a, const QRectF &b) { return a.left() < b.left(); });
    return rects;
}
