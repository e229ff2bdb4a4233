#include "editor/elementclipboard.h"

#include "editor/arealoaditem.h"
#include "editor/beamitem.h"
#include "editor/detailpointitems.h"
#include "editor/lineloaditem.h"
#include "editor/linesupportitem.h"
#include "editor/lochrectitem.h"
#include "editor/partloaditem.h"
#include "editor/pointsupportitem.h"
#include "editor/singleloaditem.h"
#include "model/kolpclipboard.h"
#include "model/kolploads.h"
#include "model/kolprecords.h"
#include "model/kolptreeitem.h"

#include <QBrush>
#include <QDataStream>
#include <QLineF>
#include <QPen>
#include <QRectF>

namespace {

template <class T> T *role(KOLP_TreeItem *node, int r)
{
    return static_cast<T *>(variantPointer(node->data(r)));
}

template <class Item> void itemOnly(QDataStream &s, KOLP_TreeItem *node, bool out)
{
    if (auto *base = role<ElementItemBase>(node, SceneItemRole)) {
        auto *item = static_cast<Item *>(base);
        if (out)
            s << *item;
        else
            s >> *item;
    }
}

// Record then item, each when the node has it; written or read by the direction.
template <class Record, class Item> void payload(QDataStream &s, KOLP_TreeItem *node, bool out)
{
    if (Record *r = role<Record>(node, RecordRole)) {
        if (out)
            writeRecord(s, *r);
        else
            readRecord(s, *r);
    }
    itemOnly<Item>(s, node, out);
}

void transfer(QDataStream &s, KOLP_TreeItem *node, bool out)
{
    if (!node)
        return;
    switch (node->itemType()) {
    case LochRectItemType: payload<KOLP_LOCH, LochRectItem>(s, node, out); break;
    case BeamItemType: payload<KOLP_BEAM, BeamItem>(s, node, out); break;
    case LineSupportItemType: payload<KOLP_LINESUPPORT, LineSupportItem>(s, node, out); break;
    case PointSupportItemType: payload<KOLP_POINTSUPPORT, PointSupportItem>(s, node, out); break;
    case AreaLoadItemType: payload<KOLP_AREALOAD, AreaLoadItem>(s, node, out); break;
    case PartLoadItemType: payload<KOLP_PARTLOAD, PartLoadItem>(s, node, out); break;
    case LineLoadItemType: payload<KOLP_LINELOAD, LineLoadItem>(s, node, out); break;
    case SingleLoadItemType: payload<KOLP_SINGLELOAD, SingleLoadItem>(s, node, out); break;
    case DetailPointAreaItemType:
    case DetailPointBeamItemType: itemOnly<DetailPointItem>(s, node, out); break;
    case DetailPointVerfItemType: itemOnly<DetailPointVerfItem>(s, node, out); break;
    // Joints: their record and item streams come with the joint item.
    default: break;
    }
}

} // namespace

void streamOutTreeItem(QDataStream &s, KOLP_TreeItem *node)
{
    transfer(s, node, true);
}

void streamInTreeItem(QDataStream &s, KOLP_TreeItem *node)
{
    transfer(s, node, false);
}

void skipItemStream(QDataStream &s, int type)
{
    // Every item stream starts with the name, the position and the z value.
    QString name;
    QPointF pos;
    double z = 0.0, v = 0.0;
    QLineF line;
    QRectF rect;
    QPen pen;
    QBrush brush;
    qint32 n = 0;
    switch (type) {
    case SingleLoadItemType:
        s >> name >> pos >> z >> v >> v >> v;
        break;
    case AreaLoadItemType:
        s >> name >> pos >> z >> v >> v >> v >> v;
        break;
    case LineLoadItemType:
        s >> name >> pos >> z >> line >> v >> v >> v >> v >> v;
        break;
    case PartLoadItemType:
        s >> name >> pos >> z >> rect >> pen >> brush;
        for (int k = 0; k < 9; ++k)
            s >> v;
        s >> n >> n >> n;
        break;
    case DetailPointAreaItemType:
    case DetailPointBeamItemType:
    case DetailPointVerfItemType:
        s >> name >> pos >> z;
        break;
    case PointSupportItemType:
        s >> name >> pos >> z >> v;
        break;
    case LochRectItemType:
        s >> name >> pos >> z >> rect >> pen >> brush;
        break;
    case LineSupportItemType:
    case FugeItemType:
        s >> name >> pos >> z >> line;
        break;
    case BeamItemType:
        s >> name >> pos >> z >> line >> n;
        break;
    default:
        break;
    }
}
