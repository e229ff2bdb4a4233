// Tree nodes of the main window's trees: lookup, selection, removal and the release of an
// element's payload when its node goes.
#include "model/kolptreeitem.h"

#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/kolploads.h"
#include "model/kolppoints.h"
#include "model/kolprecords.h"
#include "model/kolpviews.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QTreeView>

#include <unordered_set>

namespace {

void noRelease(void *) {}

const TreeItemReleaseHooks defaultHooks = {noRelease, noRelease};
TreeItemReleaseHooks hooks = defaultHooks;

// The element nodes that exist: registered by the constructor, taken out as the destructor
// starts. Qt deletes the children of a row range or of a dying node in a loop and leaves the
// deleted ones in the child list until the loop ends, so a lookup made from a destructor may meet
// pointers to freed nodes; it follows only registered nodes, which are whole objects. Held on the
// heap so that nodes that outlive static destruction still find it.
std::unordered_set<const void *> &liveNodes()
{
    static auto *nodes = new std::unordered_set<const void *>;
    return *nodes;
}

bool isLiveNode(const QStandardItem *item)
{
    return liveNodes().count(item) != 0;
}

// Whether the item is the invisible root of a model. Qt's parent() hides that root while a node
// is in a live model, but hands it out once the model has cleared the node's model pointer (which
// it does just before deleting the node).
bool isInvisibleRoot(const QStandardItem *item)
{
    return item->model() != nullptr && item->parent() == nullptr && !item->index().isValid();
}

// The parent of a node, as a live model shows it: never the model's invisible root.
QStandardItem *realParent(const QStandardItem *item)
{
    if (item == nullptr)
        return nullptr;
    QStandardItem *p = item->parent();
    if (p == nullptr || isInvisibleRoot(p))
        return nullptr;
    return p;
}

// Depth-first search over the item tree (column 0), each node tested before its children.
// `canEnter` decides which child pointers may be read at all.
template <class Enter, class Match>
QStandardItem *searchBelow(QStandardItem *start, const Enter &canEnter, const Match &match)
{
    for (int r = 0; r < start->rowCount(); ++r) {
        QStandardItem *c = start->child(r, 0);
        if (c == nullptr || !canEnter(c))
            continue;
        if (match(c))
            return c;
        if (c->hasChildren())
            if (QStandardItem *found = searchBelow(c, canEnter, match))
                return found;
    }
    return nullptr;
}

// A search in a tree that nothing is removing from: every node is whole.
template <class Match>
QStandardItem *searchBelow(QStandardItem *start, const Match &match)
{
    return searchBelow(start, [](QStandardItem *) { return true; }, match);
}

// The partner lookup of a node's destructor. A start outside every model means the start and all
// below it are being destroyed (Qt clears the model pointer of a subtree before deleting it, and
// of every node when the model itself goes) or were never in a model: then each node of that tree
// releases its own payload and no links between them need upkeep, so nothing is searched. In a
// live model only registered nodes are entered.
QStandardItem *findPartnerFromDestructor(QStandardItem *start, int id)
{
    if (start == nullptr || start->model() == nullptr)
        return nullptr;
    return searchBelow(start, isLiveNode,
                       [id](QStandardItem *c) { return treeItemObjectId(c) == id; });
}

template <class T>
void removeAll(QVector<T *> &list, const T *record)
{
    list.removeAll(const_cast<T *>(record));
}

// Takes every occurrence of the record out of its list and frees it.
template <class T>
void releaseRecord(QVector<T *> &list, void *record)
{
    auto *r = static_cast<T *>(record);
    removeAll(list, r);
    delete r;
}

// Removes and frees the print screens of a kind that show the element id.
void removePrintScreens(int kind, int elementId)
{
    QList<DRUCKSCREEN_DATA *> &screens = meba95_data.printScreens;
    for (int i = screens.size() - 1; i >= 0; --i) {
        DRUCKSCREEN_DATA *s = screens.at(i);
        if (s && s->kind == kind && s->linePlot && s->linePlot->elementId == elementId) {
            screens.removeAt(i);
            delete s;
        }
    }
}

// Releases a beam record: empties the slot of its opening (searched from the node's
// grandparent), removes its print screens and list entry, frees the record with the detail
// points that have no tree row of their own (a point with a row is freed by its row, as a
// shortened beam or the detail-point dialog does it). Points without a row are those a beam
// dialog makes while no main window is registered to give them one.
void releaseBeam(QStandardItem *node, KOLP_BEAM *beam)
{
    if (beam->ownerOpening != -99) {
        QStandardItem *o = findPartnerFromDestructor(realParent(realParent(node)),
                                                     beam->ownerOpening);
        KOLP_LOCH *loch = o && o->data(TypeRole).toInt() == LochRectItemType
                              ? static_cast<KOLP_LOCH *>(variantPointer(o->data(RecordRole)))
                              : nullptr;
        if (loch) {
            static const int order[4] = {LOCH_EDGE_BOTTOM, LOCH_EDGE_TOP, LOCH_EDGE_LEFT,
                                         LOCH_EDGE_RIGHT};
            for (int slot : order) {
                if (loch->edgeBeam[slot] == beam->id) {
                    loch->edgeBeam[slot] = -99;
                    loch->edgeBeamFlag[slot] = 0;
                    break;
                }
            }
        }
    }
    removePrintScreens(3, beam->id);
    removeAll(meba95_data.beams, beam);
    for (DetailPunkt *p : qAsConst(beam->detailPoints))
        if (p && !p->treeItem)
            delete p;
    delete beam;
}

// Takes the payload out of a node and releases scene item and list entry.
void *takePayload(QStandardItem *node)
{
    void *record = variantPointer(node->data(RecordRole));
    void *scene = variantPointer(node->data(SceneItemRole));
    void *entry = variantPointer(node->data(ListEntryRole));
    node->setData(QVariant(), RecordRole);
    node->setData(QVariant(), SceneItemRole);
    node->setData(QVariant(), ListEntryRole);
    if (scene)
        hooks.deleteSceneItem(scene);
    if (entry)
        hooks.deleteListEntry(entry);
    return record;
}

// The owned bottom edge beam of an opening whose node still exists: released through that node.
void releaseOwnedBeam(QStandardItem *openingNode, KOLP_LOCH *loch)
{
    if (!loch->edgeBeamFlag[LOCH_OWNED_EDGE])
        return;
    QStandardItem *b = findPartnerFromDestructor(realParent(realParent(openingNode)),
                                                 loch->edgeBeam[LOCH_OWNED_EDGE]);
    if (b == nullptr || b->data(TypeRole).toInt() != BeamItemType)
        return;
    if (auto *beam = static_cast<KOLP_BEAM *>(takePayload(b)))
        releaseBeam(b, beam);
}

void removeDetailPointFromBeams(DetailPunkt *p)
{
    for (KOLP_BEAM *beam : meba95_data.beams)
        if (beam)
            beam->detailPoints.removeAll(p);
}

}  // namespace

void setTreeItemReleaseHooks(const TreeItemReleaseHooks *h)
{
    hooks = h ? *h : defaultHooks;
    if (!hooks.deleteSceneItem)
        hooks.deleteSceneItem = noRelease;
    if (!hooks.deleteListEntry)
        hooks.deleteListEntry = noRelease;
}

KOLP_TreeItem::KOLP_TreeItem(const QString &text, int type)
{
    liveNodes().insert(this);
    setData(text, Qt::DisplayRole);
    setData(type, TypeRole);
}

KOLP_TreeItem::~KOLP_TreeItem()
{
    liveNodes().erase(this);
    const int type = itemType();
    switch (type) {
    case LochRectItemType:
    case BeamItemType:
    case LineSupportItemType:
    case FugeItemType:
    case PointSupportItemType:
    case DetailPointAreaItemType:
    case DetailPointVerfItemType:
    case DetailPointBeamItemType:
    case AreaLoadItemType:
    case PartLoadItemType:
    case LineLoadItemType:
    case SingleLoadItemType:
        break;
    default:
        return;
    }
    void *record = takePayload(this);
    if (record == nullptr)
        return;
    switch (type) {
    case LochRectItemType: {
        auto *loch = static_cast<KOLP_LOCH *>(record);
        releaseOwnedBeam(this, loch);
        removeAll(meba95_data.openings, loch);
        delete loch;
        break;
    }
    case BeamItemType:
        releaseBeam(this, static_cast<KOLP_BEAM *>(record));
        break;
    case LineSupportItemType: {
        auto *s = static_cast<KOLP_LINESUPPORT *>(record);
        removePrintScreens(4, s->id);
        removeAll(meba95_data.lineSupports, s);
        delete s;
        break;
    }
    case FugeItemType: {
        auto *f = static_cast<KOLP_FUGE *>(record);
        removePrintScreens(6, f->number);
        removeAll(meba95_data.joints, f);
        delete f;
        break;
    }
    case PointSupportItemType:
        releaseRecord<KOLP_POINTSUPPORT>(meba95_data.pointSupports, record);
        break;
    case DetailPointAreaItemType:
        releaseRecord<DetailPunkt>(meba95_data.detailPoints, record);
        break;
    case DetailPointBeamItemType: {
        auto *p = static_cast<DetailPunkt *>(record);
        removeDetailPointFromBeams(p);
        delete p;
        break;
    }
    case DetailPointVerfItemType:
        // The check point lives in the wall's list by value: removed by identity, which frees it.
        if (!removeCheckPoint(meba95_data.wall.scheibePoints,
                              static_cast<KOLP_WAND_NW_VERF_SCHEIBE_POINT *>(record)))
            removeCheckPoint(meba95_data.wall.plattePoints,
                             static_cast<KOLP_WAND_NW_VERF_PLATTE_POINT *>(record));
        break;
    case AreaLoadItemType:
        releaseRecord<KOLP_AREALOAD>(meba95_data.areaLoads, record);
        break;
    case PartLoadItemType:
        releaseRecord<KOLP_PARTLOAD>(meba95_data.partLoads, record);
        break;
    case LineLoadItemType:
        releaseRecord<KOLP_LINELOAD>(meba95_data.lineLoads, record);
        break;
    case SingleLoadItemType:
        releaseRecord<KOLP_SINGLELOAD>(meba95_data.singleLoads, record);
        break;
    default:
        break;
    }
}

int KOLP_TreeItem::itemType() const
{
    return data(TypeRole).toInt();
}

QStandardItem *KOLP_TreeItem::clone() const
{
    KOLP_TreeItem *item = new KOLP_TreeItem(QString(), undefinedType);
    item->setData(QVariant(), Qt::DisplayRole);
    return item;
}

QVariant pointerVariant(const void *pointer)
{
    return QVariant::fromValue(const_cast<void *>(pointer));
}

bool isLiveTreeNode(const void *node)
{
    return node != nullptr && liveNodes().count(node) != 0;
}

void *variantPointer(const QVariant &value)
{
    if (!value.isValid())
        return nullptr;
    if (value.userType() == QMetaType::VoidStar)
        return value.value<void *>();
    QVariant v = value;
    return v.convert(QMetaType::VoidStar) ? v.value<void *>() : nullptr;
}

int treeItemObjectId(const QStandardItem *item)
{
    if (item == nullptr)
        return -99;
    const int type = item->data(TypeRole).toInt();
    void *r = variantPointer(item->data(RecordRole));
    if (r == nullptr)
        return -99;
    switch (type) {
    case LochRectItemType: return static_cast<KOLP_LOCH *>(r)->id;
    case BeamItemType: return static_cast<KOLP_BEAM *>(r)->id;
    case LineSupportItemType: return static_cast<KOLP_LINESUPPORT *>(r)->id;
    case PointSupportItemType: return static_cast<KOLP_POINTSUPPORT *>(r)->id;
    case AreaLoadItemType: return static_cast<KOLP_AREALOAD *>(r)->id;
    case PartLoadItemType: return static_cast<KOLP_PARTLOAD *>(r)->id;
    case FugeItemType: return static_cast<KOLP_FUGE *>(r)->number;
    case LineLoadItemType: return static_cast<KOLP_LINELOAD *>(r)->id;
    case SingleLoadItemType: return static_cast<KOLP_SINGLELOAD *>(r)->id;
    default: return -99;
    }
}

QStandardItem *findTreeItemByObjectId(QStandardItem *start, int id)
{
    if (start == nullptr || start->model() == nullptr)
        return nullptr;
    return searchBelow(start, [id](QStandardItem *c) { return treeItemObjectId(c) == id; });
}

QStandardItem *findTreeItem(QStandardItem *start, int type, int id)
{
    if (start == nullptr || start->model() == nullptr)
        return nullptr;
    return searchBelow(start, [type, id](QStandardItem *c) {
        return c->data(TypeRole).toInt() == type && c->data(IdRole).toInt() == id;
    });
}

KOLP_TreeItem *findGroupFolderItem(QStandardItemModel *model, const QModelIndex &parent,
                                   const void *key)
{
    if (model == nullptr || key == nullptr)
        return nullptr;
    QStandardItem *start = parent.isValid() ? model->itemFromIndex(parent)
                                            : model->invisibleRootItem();
    if (start == nullptr)
        return nullptr;
    return dynamic_cast<KOLP_TreeItem *>(searchBelow(start, [key](QStandardItem *c) {
        return c->data(TypeRole).toInt() == GruppenordnerType
               && variantPointer(c->data(SceneItemRole)) == key;
    }));
}

QListWidgetItem *linkedTreeItem(const QStandardItem *item)
{
    if (item == nullptr)
        return nullptr;
    const int type = item->data(TypeRole).toInt();
    if (type != BeamItemType && type != LineSupportItemType && type != FugeItemType)
        return nullptr;
    return static_cast<QListWidgetItem *>(variantPointer(item->data(ListEntryRole)));
}

void selectTreeItem(QStandardItem *item, bool select)
{
    if (item == nullptr || item->model() == nullptr)
        return;
    auto *view = static_cast<QAbstractItemView *>(
        variantPointer(item->model()->invisibleRootItem()->data(TreeViewRole)));
    const QModelIndex index = item->index();
    if (view == nullptr || !index.isValid() || view->selectionModel() == nullptr)
        return;
    view->selectionModel()->select(index, select ? QItemSelectionModel::Select
                                                 : QItemSelectionModel::Deselect);
}

void deselectTreeItem(QStandardItem *item)
{
    selectTreeItem(item, false);
}

void removeTreeRow(QStandardItem *item)
{
    if (item == nullptr || item->model() == nullptr)
        return;
    if (item->data(TypeRole).toInt() == LochRectItemType) {
        auto *loch = static_cast<KOLP_LOCH *>(variantPointer(item->data(RecordRole)));
        if (loch && loch->edgeBeamFlag[LOCH_OWNED_EDGE]) {
            QStandardItem *b = findTreeItemByObjectId(item->parent() ? item->parent()->parent()
                                                                     : nullptr,
                                                      loch->edgeBeam[LOCH_OWNED_EDGE]);
            if (b && b->data(TypeRole).toInt() == BeamItemType)
                removeTreeRow(b);
        }
    }
    QStandardItemModel *model = item->model();
    QModelIndex parent = item->parent() ? item->parent()->index() : QModelIndex();
    model->removeRows(item->row(), 1, parent);
}

QStandardItem *variantToItem(const QVariant &value)
{
    return static_cast<QStandardItem *>(variantPointer(value));
}

QString elementTypeName(int type)
{
    switch (type) {
    case KOLPItemType: return QStringLiteral("Brettsperrholzwand");
    case LochRectItemType: return QStringLiteral("Öffnung");
    case LochKreisItemType: return QStringLiteral("Kreisloch");
    case LineSupportItemType: return QStringLiteral("Linienlager");
    case LineLoadItemType: return QStringLiteral("Linienlast");
    case LochRectItemGroup: return QStringLiteral("Rechtecklochgruppe");
    case LochKreisItemGroup: return QStringLiteral("Kreisöffnungsgruppe");
    case PointSupportItemGroup: return QStringLiteral("Punktlagergruppe");
    case LineSupportItemGroup: return QStringLiteral("Linienlagergruppe");
    case LineLoadItemGroup: return QStringLiteral("Linienlastgruppe");
    case SingleLoadItemType: return QStringLiteral("Punktlast");
    case PointSupportItemType: return QStringLiteral("Punktlager");
    case SingleLoadItemGroup: return QStringLiteral("Punktlastgruppe");
    case BeamItemType: return QStringLiteral("Stab");
    case BeamItemGroup: return QStringLiteral("Stabgruppe");
    case AreaLoadItemType: return QStringLiteral("Flächenlast");
    case PartLoadItemType: return QStringLiteral("Teilflächenlast");
    case FugeItemType: return QStringLiteral("Fuge");
    case GesamteBelastungType: return QStringLiteral("Gesamte Belastung");
    case EinwirkungsType: return QStringLiteral("Einwirkung");
    case GruppenordnerType: return QStringLiteral("Gruppenordner");
    case LastfallType: return QStringLiteral("Lastfall");
    case CutLineType: return QStringLiteral("Schnittlinie");
    case undefinedType: return QStringLiteral("undefiniert");
    default: return QStringLiteral("leer");
    }
}
