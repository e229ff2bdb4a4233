// Tree nodes of the main window's trees (system, actions, checks) and the element type codes.
//
// A KOLP_TreeItem is a QStandardItem that carries everything as item data: the display text,
// the ITEM_TYPES code, and for element nodes the scene item and the element's record, which the
// node owns. The same codes are the graphics items' type(), written by the clipboard streams and
// named in collision messages.
#pragma once

#include <QStandardItem>
#include <QString>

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
