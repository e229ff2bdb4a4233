// The analysis model's start values and the release of the read-back input geometry.
#include "fe/femodel.h"
#include "fe/kolpnet.h"

#include <gtest/gtest.h>

TEST(FeModel, NewModelHasTheStandardTolerance)
{
    FeModel m;
    EXPECT_DOUBLE_EQ(m.tolerance, 10.0);
    EXPECT_EQ(m.toleranceIsStandard, 1);
}

TEST(MebaKolp, Defaults)
{
    MEBA95_KOLP k;
    EXPECT_DOUBLE_EQ(k.density, 2.0);
    EXPECT_EQ(k.defaultDensity, 1);
    EXPECT_EQ(k.defaultSmoothing, 1);
    EXPECT_DOUBLE_EQ(k.gaussRadius, 0.0);
    EXPECT_DOUBLE_EQ(k.poisson, 0.0);
    EXPECT_TRUE(k.loadCaseNumbers.isEmpty());
    FeNetNode n;
    EXPECT_EQ(n.number, -1);
    EXPECT_EQ(n.ownerNumber, -1);
    EXPECT_TRUE(n.inPlaneResults.isEmpty());
}

TEST(MebaKolp, ClearInputAreasEmptiesEveryListAndKeepsNetNodes)
{
    MEBA95_KOLP k;
    k.inputPoints.append({1, 0.0, 0.0});
    k.inputPoints.append({2, 100.0, 0.0});
    FeInputLine line;
    line.number = 1;
    line.start = &k.inputPoints[0];
    line.end = &k.inputPoints[1];
    line.arc = new FeLineArc;
    line.arc->pointCount = 2;
    k.inputLines.append(line);
    FeInputArea area;
    area.number = 1;
    area.holeCount = 1;
    area.outline = new FeAreaOutline;
    area.outline->lineCount = 1;
    area.outline->lines.append(&k.inputLines[0]);
    area.outline->reversed.append(0);
    area.holes.append(new FeAreaOutline);
    k.inputAreas.append(area);
    k.netNodes.append(FeNetNode());

    k.clearInputAreas();
    EXPECT_TRUE(k.inputPoints.isEmpty());
    EXPECT_TRUE(k.inputLines.isEmpty());
    EXPECT_TRUE(k.inputAreas.isEmpty());
    EXPECT_EQ(k.netNodes.size(), 1);
    k.clearInputAreas();  // a second call on empty lists is harmless
}
