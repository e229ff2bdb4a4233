// The walks over a line group and the repeat-free id list.
#include "fe/idgroup.h"

#include <gtest/gtest.h>

namespace {

TEST(IdGroup, Walks)
{
    IdGroup lone(0, 1, 4, 0.0);
    EXPECT_EQ(lone.count(), 0);
    EXPECT_EQ(lone.allIds(), QList<int>{4});
    EXPECT_TRUE(lone.listIds().isEmpty());
    EXPECT_EQ(lone.allGroups(), QList<const IdGroup *>{&lone});

    IdGroup a(1, 2, 5, 0.0), b(2, 3, 7, 0.0), grand(3, 4, 9, 0.0);
    b.ids = {9};
    b.children = {&grand};
    IdGroup root(0, 3, 2, 0.0);
    root.ids = {5, 7};
    root.children = {&a, &b};
    EXPECT_EQ(root.count(), 3);
    EXPECT_EQ(root.allIds(), (QList<int>{2, 7, 5, 5, 7, 9, 9}));
    EXPECT_EQ(root.listIds(), (QList<int>{5, 7, 9}));
    EXPECT_EQ(root.allGroups().size(), 4);
    root.leaf = true;
    EXPECT_EQ(root.count(), 2);
    EXPECT_EQ(root.allIds(), (QList<int>{2, 7, 5}));
    EXPECT_EQ(uniqueIds({3, 1, 3, 2, 1}), (QList<int>{3, 1, 2}));
}

}  // namespace
