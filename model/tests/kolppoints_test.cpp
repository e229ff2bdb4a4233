// Points: detail points, the upkeep of the check points' index and the check level of a text.
#include "model/kolpdata.h"
#include "model/kolppoints.h"

#include <gtest/gtest.h>

TEST(CheckPoints, DefaultsAndRenumbering)
{
    KOLP_WAND_NW_VERF_SCHEIBE_POINT s;
    EXPECT_EQ(s.direction, 1);
    EXPECT_DOUBLE_EQ(s.l, 1000.0);
    EXPECT_EQ(s.index, -1);
    EXPECT_EQ(s.cantilever, 0);
    EXPECT_EQ(s.fixedPoint, 0);
    EXPECT_DOUBLE_EQ(s.alpha, 0.0);
    KOLP_WAND_NW_VERF_PLATTE_POINT p;
    EXPECT_DOUBLE_EQ(p.l, 1000.0);
    EXPECT_EQ(p.index, -1);

    KOLP_WAND wall;
    KOLP_WAND_NW_VERF_SCHEIBE_POINT *first = &appendCheckPoint(wall.scheibePoints);
    first->x = 1.0;
    appendCheckPoint(wall.scheibePoints).x = 2.0;
    KOLP_WAND_NW_VERF_SCHEIBE_POINT *third = &appendCheckPoint(wall.scheibePoints);
    third->x = 3.0;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(wall.scheibePoints.at(i).index, i);
    // Addresses stay valid while the list grows (tree rows point at the points).
    EXPECT_EQ(&wall.scheibePoints.first(), first);

    EXPECT_TRUE(removeCheckPoint(wall.scheibePoints, first));
    ASSERT_EQ(wall.scheibePoints.size(), 2);
    EXPECT_DOUBLE_EQ(wall.scheibePoints.at(0).x, 2.0);
    EXPECT_EQ(wall.scheibePoints.at(0).index, 0);
    EXPECT_EQ(wall.scheibePoints.at(1).index, 1);
    EXPECT_EQ(&wall.scheibePoints.at(1), third);
    // Identity, not value: a copy of a stored point is not in the list.
    const KOLP_WAND_NW_VERF_SCHEIBE_POINT copy = *third;
    EXPECT_FALSE(removeCheckPoint(wall.scheibePoints, &copy));
    EXPECT_EQ(wall.scheibePoints.size(), 2);

    appendCheckPoint(wall.plattePoints);
    appendCheckPoint(wall.plattePoints);
    EXPECT_EQ(wall.plattePoints.at(1).index, 1);
}

TEST(CheckLevel, ExactNamesOnly)
{
    EXPECT_EQ(checkLevelFromText("minimal"), 0);
    EXPECT_EQ(checkLevelFromText("standard"), 1);
    EXPECT_EQ(checkLevelFromText("maximal"), 2);
    EXPECT_EQ(checkLevelFromText("Standard"), -1);
    EXPECT_EQ(checkLevelFromText("---"), -1);
    EXPECT_EQ(checkLevelFromText(""), -1);
}

TEST(DetailPunkt, ConstructorAndNumbering)
{
    const int before = meba95_data.lastId;
    DetailPunkt d(nullptr, QStringLiteral("Punkt 1"), 0, 1, 100.0, 200.0, 0.0);
    EXPECT_EQ(d.name, QStringLiteral("Punkt 1"));
    EXPECT_EQ(d.level, 1);
    EXPECT_EQ(d.id, before + 1);
    EXPECT_EQ(d.opt1, 1);
    EXPECT_EQ(d.linkId, -1);
    EXPECT_EQ(d.opt2, 12);
    EXPECT_EQ(d.isFixPoint, 0);
    EXPECT_DOUBLE_EQ(d.y, 200.0);
}
