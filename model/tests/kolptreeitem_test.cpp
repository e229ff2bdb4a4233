// Tree items: text and type, clones and items without a type.
#include "model/kolptreeitem.h"

#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <memory>

TEST(KolpTreeItem, TextTypeAndClone)
{
    KOLP_TreeItem wall(QStringLiteral("Wand"), KOLPItemType);
    EXPECT_EQ(wall.text(), QStringLiteral("Wand"));
    EXPECT_EQ(wall.itemType(), 65540);
    EXPECT_EQ(wall.data(TypeRole).toInt(), 65540);

    std::unique_ptr<QStandardItem> c(wall.clone());
    KOLP_TreeItem *clone = dynamic_cast<KOLP_TreeItem *>(c.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->itemType(), 75535);
    EXPECT_TRUE(clone->text().isEmpty());

    KOLP_TreeItem unset(QStringLiteral("x"), 0);
    unset.setData(QVariant(), TypeRole);
    EXPECT_EQ(unset.itemType(), 0);
}

TEST(KolpTreeItem, ModelUsesThePrototypeClone)
{
    QStandardItemModel model;
    model.setItemPrototype(new KOLP_TreeItem(QString(), 0));
    model.setItem(2, 0, nullptr);  // make rows; the empty cells come from the prototype
    model.setData(model.index(1, 0), QStringLiteral("neu"));
    auto *item = dynamic_cast<KOLP_TreeItem *>(model.item(1, 0));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->itemType(), undefinedType);
}
