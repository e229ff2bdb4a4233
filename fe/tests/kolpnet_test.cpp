// The analysis model's start values and the release of the read-back input geometry.
#include "fe/femodel.h"
#include "fe/idgroup.h"
#include "fe/kolpnet.h"

#include <cmath>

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

namespace {

FeNetNode netNode(int number, double x, double y)
{
    FeNetNode n;
    n.number = number;
    n.x = x;
    n.y = y;
    return n;
}

}  // namespace

TEST(MebaKolp, ClearResultsKeepsNetSettingsAndLoadCases)
{
    MEBA95_KOLP k;
    k.loadCaseNumbers = {3, 7};
    k.gaussRadius = 250.0;
    k.netNodes = {netNode(1, 0, 0), netNode(2, 1000, 0), netNode(3, 0, 500)};
    for (FeNetNode &n : k.netNodes) {
        n.inPlaneResults = {QVector<double>(7, 1.0), QVector<double>(7, 2.0)};
        n.plateResults = {QVector<double>(8, 1.0)};
    }
    FeNetElement e;
    e.number = 1;
    for (int i = 0; i < 3; ++i)
        e.nodes[i] = &k.netNodes[i];
    k.netElements.append(e);
    k.lineResultList.append(FeLineResult());
    k.springResultList.append(FeSpringResult());
    k.beamResultList.append(FeBeamResult());
    k.pointResultList.append(FePointResult());
    k.summaries.append(FeSummary());
    k.displacementScales.append(12.5);
    k.lineSupportResults({4});

    k.clearResults();
    ASSERT_EQ(k.netNodes.size(), 3);
    EXPECT_EQ(k.netNodes[1].number, 2);
    EXPECT_DOUBLE_EQ(k.netNodes[1].x, 1000.0);
    EXPECT_DOUBLE_EQ(k.netNodes[2].y, 500.0);
    for (const FeNetNode &n : k.netNodes) {
        EXPECT_TRUE(n.inPlaneResults.isEmpty());
        EXPECT_TRUE(n.plateResults.isEmpty());
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(k.netElements[0].nodes[i], &k.netNodes[i]);
    EXPECT_TRUE(k.lineResultList.isEmpty() && k.springResultList.isEmpty() &&
                k.beamResultList.isEmpty() && k.pointResultList.isEmpty() &&
                k.summaries.isEmpty() && k.displacementScales.isEmpty());
    EXPECT_EQ(k.loadCaseNumbers, (QList<int>{3, 7}));
    EXPECT_DOUBLE_EQ(k.gaussRadius, 250.0);
}

TEST(MebaKolp, MaterialDefaultsInNewtonAndMillimetre)
{
    MEBA95_KOLP k;
    EXPECT_EQ(k.materialCode, -10);
    EXPECT_EQ(k.system, 2);
    EXPECT_DOUBLE_EQ(k.e1, 11000.0);
    EXPECT_DOUBLE_EQ(k.e2, 370.0);
    EXPECT_DOUBLE_EQ(k.g, 690.0);
    EXPECT_DOUBLE_EQ(k.thickness, 100.0);
    EXPECT_EQ(k.materialKind, 0);
}

TEST(MebaKolp, LineLookupsMatchIndexPlusOneAndHandOutOwnedPlaceholders)
{
    MEBA95_KOLP k;
    FeModel model;
    model.points = {QPointF(0, 0), QPointF(1000, 0), QPointF(1000, 500)};
    model.lines = {new IdGroup(0, 1, 0, 0.0), new IdGroup(1, 2, 1, 0.0)};
    FeLineResult line;
    line.lineNumber = 2;  // FE line 2 = index 1
    k.lineResultList.append(line);
    FeBeamResult beam;
    beam.lineNumber = 1;
    k.beamResultList.append(beam);
    FeSpringResult spring;
    spring.lineNumber = 1;
    k.springResultList.append(spring);
    spring.lineNumber = 1;  // a second record of the same line is never found
    k.springResultList.append(spring);

    const QList<FeLineResult *> lines = k.lineSupportResults({1, 0});
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], &k.lineResultList[0]);
    const FeLineResult *p = lines[1];
    EXPECT_FALSE(p->valid);
    EXPECT_EQ(p->lineNumber, 0);
    EXPECT_EQ(p->nodeNumbers, QList<int>{-1});
    for (const auto *list : {&p->inPlane1, &p->inPlane2, &p->inPlane3}) {
        ASSERT_EQ(list->size(), 1);
        EXPECT_EQ(list->at(0), QVector<double>{0.0});
    }

    const QList<FeBeamResult *> beams = k.beamResults({1, 0, 5});
    ASSERT_EQ(beams.size(), 3);
    EXPECT_EQ(beams[0], nullptr);
    EXPECT_EQ(beams[1], &k.beamResultList[0]);
    EXPECT_EQ(beams[2], nullptr);

    const QList<FeSpringResult *> springs = k.springResults({0, 1}, model);
    ASSERT_EQ(springs.size(), 2);
    EXPECT_EQ(springs[0], &k.springResultList[0]);
    const FeSpringResult *s = springs[1];
    EXPECT_FALSE(s->valid);
    EXPECT_EQ(s->lineNumber, 2);
    EXPECT_EQ(s->nodeNumbers, (QList<int>{2, 3}));
    EXPECT_EQ(s->inPlane2.size(), 1);
    EXPECT_TRUE(s->positions.isEmpty());
    EXPECT_EQ(s->pointOffset, 0);
    // Placeholders stay valid while further lookups append records and placeholders (an ASan
    // run sees them freed once, by the clear or the destructor).
    for (int i = 0; i < 50; ++i)
        k.springResults({7}, model);
    EXPECT_EQ(s->lineNumber, 2);
    qDeleteAll(model.lines);
    model.lines.clear();
}

TEST(MebaKolp, NearestNodeAndRecordGeometry)
{
    MEBA95_KOLP k;
    EXPECT_EQ(k.nearestNetNode(0, 0), -1);
    k.netNodes = {netNode(1, 100, 0), netNode(2, -100, 0), netNode(3, 0, 99.5),
                  netNode(4, 300, 400)};
    EXPECT_EQ(k.nearestNetNode(0, 0), 2);
    EXPECT_EQ(k.nearestNetNode(0, -50), 0);  // nodes 1 and 2 are equally near: the first
    EXPECT_EQ(firstNodeIndex({4, 2, 1}), 3);
    EXPECT_EQ(lastNodeIndex({4, 2, 1}), 0);
    EXPECT_EQ(firstNodeIndex({}), -1);
    EXPECT_DOUBLE_EQ(k.resultLength({4, 3, 2}), std::hypot(400.0, 400.0));
    EXPECT_DOUBLE_EQ(k.resultLength({4, 9}), 0.0);
}
