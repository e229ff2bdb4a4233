// Tree nodes of the main window's trees.
#include "model/kolptreeitem.h"

KOLP_TreeItem::KOLP_TreeItem(const QString &text, int type)
{
    setData(text, Qt::DisplayRole);
    setData(type, TypeRole);
}

// The release of the element record held under RecordRole comes with the element removal.
KOLP_TreeItem::~KOLP_TreeItem() = default;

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
