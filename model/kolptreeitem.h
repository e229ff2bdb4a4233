// Tree nodes of the main window's trees (system, actions, checks) and the element type codes.
//
// A KOLP_TreeItem is a QStandardItem that carries everything as item data: the display text,
// the ITEM_TYPES code, and for element nodes the scene item and the element's record, which the
// node owns. The same codes are the graphics items' type(), written by the clipboard streams and
// named in collision messages.
#pragma once

#include <QModelIndex>
#include <QStandardItem>
#include <QString>
#include <QVariant>

class QListWidgetItem;
class QStandardItemModel;

// Data roles of the tree items.
enum KOLP_ItemRoles {
    TypeRole = Qt::UserRole,             // int ITEM_TYPES code
    SceneItemRole = Qt::UserRole + 1,    // the element's scene item
    RecordRole = Qt::UserRole + 2,       // the element's record (owned by the node)
    IdRole = Qt::UserRole + 3,           // number of an action or load case node
    ListEntryRole = Qt::UserRole + 5,    // the element's entry in the result list
    ModelRecordRole = Qt::UserRole + 6,  // node value of the actions and checks trees
    TreeViewRole = Qt::UserRole          // on a model's invisible root
};

// Element type codes (QGraphicsItem::UserType is 65536).
enum ITEM_TYPES {
    KOLPItemType = 65540,
    LochRectItemType = 65541,
    LochKreisItemType = 65542,
    LineSupportItemType = 65543,
    LineLoadItemType = 65544,
    LochRectItemGroup = 65545,
    LochKreisItemGroup = 65546,
    PointSupportItemGroup = 65547,
    LineSupportItemGroup = 65548,
    LineLoadItemGroup = 65549,
    SingleLoadItemType = 65550,
    PointSupportItemType = 65551,
    SingleLoadItemGroup = 65552,
    BeamItemType = 65553,
    BeamItemGroup = 65554,
    DetailPointAreaItemType = 65555,
    DetailPointBeamItemType = 65556,
    AreaLoadItemType = 65557,
    PartLoadItemType = 65558,
    FugeItemGroup = 65559,
    FugeItemType = 65560,
    DetailPointVerfItemType = 65561,
    GesamteBelastungType = 65635,
    EinwirkungsType = 65636,
    GruppenordnerType = 65637,
    LastfallType = 65638,
    NachweisType = 65640,
    ExtremierungType = 65641,
    ZusammenfassungType = 65642,
    CutLineType = 65646,
    Lastfallkollektiv = 65647,
    undefinedType = 75535
};

// An element node owns its scene item and its record. The destructor releases, by the node's
// type: the scene item (through the scene hook), the record with its entry in its list of
// meba95_data and the references other records hold to it (the opening's edge-beam slot of a
// beam, the print screens of a beam, line support or joint). An opening that owns its bottom
// edge beam releases that beam exactly once: through the beam's node when it is still there (the
// node then keeps no payload). Action, group, load-case and check nodes release nothing.
class KOLP_TreeItem : public QStandardItem {
public:
    // Sets text under Qt::DisplayRole, then type under TypeRole.
    KOLP_TreeItem(const QString &text, int type);
    ~KOLP_TreeItem() override;

    // The code under TypeRole; 0 when the item holds none.
    int itemType() const;
    // A new item of type undefinedType without text.
    QStandardItem *clone() const override;
};

// Release of the objects of higher libraries that element nodes hold: the scene item under
// SceneItemRole and the result-list entry under ListEntryRole. The editor and the main window
// install them; by default nothing is released (the scene and the list keep their items).
struct TreeItemReleaseHooks {
    void (*deleteSceneItem)(void *sceneItem);
    void (*deleteListEntry)(void *listEntry);
};
// Null restores the defaults.
void setTreeItemReleaseHooks(const TreeItemReleaseHooks *hooks);

// Pointers in item data: a QVariant of QMetaType::VoidStar (full pointer size).
QVariant pointerVariant(const void *pointer);
// The pointer a variant holds: null for an invalid variant or one not convertible to void*.
void *variantPointer(const QVariant &value);
// Whether a node of this type exists at that address now (constructed and not yet being
// destroyed); compares addresses only, so a stale pointer may be asked about.
bool isLiveTreeNode(const void *node);

// The object id of the element record behind a node (openings, beams, supports, loads, joints);
// -99 for every other type, a missing or null record and a null node.
int treeItemObjectId(const QStandardItem *item);
// The first descendant of start (depth first, each node before its children, column 0 only;
// start itself is never tested) whose object id equals id; null when start is in no model or
// nothing matches.
QStandardItem *findTreeItemByObjectId(QStandardItem *start, int id);
// The first descendant whose TypeRole and IdRole equal type and id on the same node.
QStandardItem *findTreeItem(QStandardItem *start, int type, int id);
// The first group folder below parent whose stored group address equals key.
KOLP_TreeItem *findGroupFolderItem(QStandardItemModel *model, const QModelIndex &parent,
                                   const void *key);
// The result-list entry of a beam, line support or joint node; null for every other node.
QListWidgetItem *linkedTreeItem(const QStandardItem *item);
// Selects or deselects the node in the view stored under TreeViewRole of its model's invisible
// root; nothing without model, view or valid index.
void selectTreeItem(QStandardItem *item, bool select);
void deselectTreeItem(QStandardItem *item);
// Removes the node's row from its model, which deletes the node and its subtree. The node of a
// beam that an opening owns goes first, so the opening's slot is emptied by the beam's node.
void removeTreeRow(QStandardItem *item);
// The item a variant points at (see variantPointer).
QStandardItem *variantToItem(const QVariant &value);

// German name of an element type code: "leer" for codes without a name.
QString elementTypeName(int type);
