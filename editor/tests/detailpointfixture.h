// Fixture of the beams and detail points: the line item fixture's wall, the system tree with its
// groups (openings, beams, area and beam detail points) below "System" as the main window files
// them, builders of beams, detail points and openings with their tree rows, and a main-window
// stand-in that makes and removes detail point items and rows.
#pragma once

#include "editor/beamitem.h"
#include "editor/detailpointitems.h"
#include "editor/displaysettings.h"
#include "editor/editorhost.h"
#include "lineitemfixture.h"
#include "model/kolppoints.h"

#include <QPointer>

// Makes and removes the detail point items and tree rows as the main window does.
struct DetailPointHost : EditorHost {
    // The host owns none of these. They are null until the fixture's SetUp fills them, and the add
    // methods need the scene, the wall and their group.
    QGraphicsScene *scene = nullptr;
    KOLPItem *wall = nullptr;
    QStandardItem *areaGroup = nullptr;
    QStandardItem *beamGroup = nullptr;
    int deleted = 0;

    void setDirty(int, int, int) override {}
    void set_statusKosLabel(double, double) override {}
    QPixmap woodPixmap() const override { return QPixmap(); }
    KOLPItem *wallItem() override { return wall; }
    KOLP_TreeItem *addDetailPointAreaItem(DetailPunkt *d) override
    {
        auto *item = new DetailPointAreaItem(wall, d->name, d->x, d->y, scene);
        return file(item, d, DetailPointAreaItemType, areaGroup);
    }
    KOLP_TreeItem *addDetailPointBeamItem(DetailPunkt *d, KOLP_BEAM *beam) override
    {
        auto *item = new DetailPointBeamItem(wall, beam, d->name, d->x, d->y, scene);
        return file(item, d, DetailPointBeamItemType, beamGroup);
    }
    void deleteItemNoTree(KOLP_TreeItem *node) override
    {
        // A null node is accepted and not counted, so deleted gives the number of items really
        // removed.
        if (!node)
            return;
        ++deleted;
        auto *item = static_cast<DetailPointItem *>(variantPointer(node->data(SceneItemRole)));
        // The pointer is taken out of the node before the item is deleted, so nothing that reads
        // the row meanwhile finds a dead item. The row goes last because the item was reached
        // through it. The record is not freed here.
        node->setData(QVariant(), SceneItemRole);
        delete item;
        removeTreeRow(node);
    }
    template <class Item>
    KOLP_TreeItem *file(Item *item, DetailPunkt *d, int type, QStandardItem *group)
    {
        // The links run both ways: the node holds item and record, and both of them hold the node.
        // appendRow makes the group the owner of the node.
        auto *node = new KOLP_TreeItem(d->name, type);
        node->setData(pointerVariant(item), SceneItemRole);
        node->setData(pointerVariant(d), RecordRole);
        group->appendRow(node);
        item->setTreeItem(node);
        d->treeItem = node;
        return node;
    }
};

struct DetailPointFixture : LineItemFixture {
    QStandardItem *openings = nullptr;
    QStandardItem *beams = nullptr;
    QStandardItem *areaPoints = nullptr;
    QStandardItem *beamPoints = nullptr;
    DetailPointHost host;
    DARSTELLUNG_DATA savedDisplay;

    void SetUp() override
    {
        // The base class comes first because it provides the model, scene and wall used below. Row
        // 0 of the model is the system node that receives the groups.
        LineItemFixture::SetUp();
        savedDisplay = displaySettings;
        QStandardItem *system = model.item(0);
        for (QStandardItem **group : {&openings, &beams, &areaPoints, &beamPoints}) {
            *group = new QStandardItem(QStringLiteral("Gruppe"));
            system->appendRow(*group);
        }
        // The host is wired up here but not installed; a test that needs it calls setEditorHost
        // itself.
        host.scene = &scene;
        host.wall = wall;
        host.areaGroup = areaPoints;
        host.beamGroup = beamPoints;
    }
    void TearDown() override
    {
        // The host is a member and dies with the fixture, so the global pointer is reset first.
        // The lists in meba95_data are global as well and would carry their entries into the next
        // test.
        setEditorHost(nullptr);
        displaySettings = savedDisplay;
        LineItemFixture::TearDown();
        model.clear();
        meba95_data.detailPoints.clear();
        meba95_data.beams.clear();
        meba95_data.wall.scheibePoints.clear();
        meba95_data.wall.plattePoints.clear();
    }

    BeamItem *beam(double x1, double y1, double x2, double y2, KOLP_BEAM **record = nullptr,
                   int ownerOpening = -99)
    {
        auto *r = new KOLP_BEAM(x1, y1, x2, y2, 1, ownerOpening, nullptr);
        meba95_data.beams.append(r);
        auto *item = new BeamItem(wall, QStringLiteral("Stab 1"), x1, y1, x2, y2, &scene);
        item->setFemRand(10);
        // The value -99 means that the beam belongs to no opening. Any other value, 0 included,
        // makes it an edge beam.
        item->edgeBeam = ownerOpening != -99;
        item->setTreeItem(node(item->name, BeamItemType, item, r, beams));
        if (record)
            *record = r;
        return item;
    }
    // A point at station s on the beam, with item and tree row, appended to both lists.
    DetailPointBeamItem *beamPoint(BeamItem *beamItem, double s)
    {
        // The station is a distance along the beam, turned into coordinates by the fraction s / L.
        // On a beam from (0, 0) to (300, 400), L is 500 and s = 250 gives (150, 200). The beam
        // must not have zero length, and s is not limited to the range 0 to L.
        KOLP_BEAM *b = beamItem->dataRecord();
        const double L = std::hypot(b->x2 - b->x1, b->y2 - b->y1);
        auto *d = new DetailPunkt(nullptr, QStringLiteral("Punkt 1"), 1, 1,
                                  b->x1 + s / L * (b->x2 - b->x1),
                                  b->y1 + s / L * (b->y2 - b->y1), s);
        // This call sets d->treeItem, through which the item is fetched below. Record and item are
        // then appended in step, so equal positions in both lists mean the same point.
        host.addDetailPointBeamItem(d, b);
        b->detailPoints.append(d);
        auto *item = static_cast<DetailPointBeamItem *>(
            variantPointer(d->treeItem->data(SceneItemRole)));
        beamItem->detailItems.append(item);
        return item;
    }
    DetailPointAreaItem *areaPoint(double x, double y, DetailPunkt **record = nullptr)
    {
        // Unlike a beam point, this one is listed in the global data instead of in a beam, and its
        // station is 0.
        auto *d = new DetailPunkt(nullptr, QStringLiteral("Punkt 1"), 0, 1, x, y, 0);
        host.addDetailPointAreaItem(d);
        meba95_data.detailPoints.append(d);
        if (record)
            *record = d;
        return static_cast<DetailPointAreaItem *>(
            variantPointer(d->treeItem->data(SceneItemRole)));
    }
    // A rectangular opening filed under the openings group.
    LochRectItem *groupedOpening(double x, double y, double b, double h, KOLP_LOCH **record)
    {
        // The record comes first because the bounding rectangle is computed from it. The record
        // argument is written unchecked, so it must not be null here, unlike in beam and
        // areaPoint. The opening is not added to meba95_data.
        auto *loch = new KOLP_LOCH(x, y, b, h, 1);
        auto *item = new LochRectItem(wall, QStringLiteral("Öffnung 1"), QPointF(x, y),
                                      openingBoundingRect(loch), &scene);
        item->setTreeItem(node(item->name, LochRectItemType, item, loch, openings));
        *record = loch;
        return item;
    }
};
