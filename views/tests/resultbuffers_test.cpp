// The load-case buffers of the test support against hand values: the area rows of a node, and a
// joint result point interpolated between the two nodes of its segment, across the joint.
#include "fe/idgroup.h"
#include "model/kolpfuge.h"
#include "views/tests/resultbuffers.h"
#include "views/tests/viewfixture.h"

namespace {

class Buffers : public ViewTest {
protected:
    MEBA95_KOLP &net = meba95_data.kolp;
    IdGroup jointLines{0, 1, 0, 0.0};  // the joint's group: FE line 1 (index 0), points 0 to 1
    void TearDown() override
    {
        qDeleteAll(meba95_data.joints);
        meba95_data.joints.clear();
        net.clearResults();
        net.netElements.clear();
        net.netNodes.clear();
        net.loadCaseNumbers.clear();
        meba95_data.feModel.clear();
        ViewTest::TearDown();
    }
    FeNetNode &node(double x, double y, int ownerKind = -1, int ownerNumber = -1)
    {
        FeNetNode n;
        n.number = net.netNodes.size() + 1;
        n.x = x;
        n.y = y;
        n.ownerKind = ownerKind;
        n.ownerNumber = ownerNumber;
        n.inPlaneResults = {QVector<double>(7, 0.0)};
        n.plateResults = {QVector<double>(8, 0.0)};
        net.netNodes.append(n);
        return net.netNodes.last();
    }
};

} // namespace

TEST_F(Buffers, AreaRowsFollowTheValueReaderOfTheCheckRun)
{
    calc_mode = CALC_FALTWERK;
    FeNetNode &n = node(2000, 1500);
    n.inPlaneResults[0] = {1, 2, 99, 3, 4, 5, 6};
    n.plateResults[0] = {7, 8, 9, 10000, 11000, 12000, 13, 14};
    net.loadCaseNumbers = {1};
    const LoadCaseBuffers b = makeLoadCaseBuffers(net, {&loadCase});
    ASSERT_NE(b.area, nullptr);
    EXPECT_EQ(b.area->positions[0], 2.0);
    EXPECT_EQ(b.area->positions[1], 1.5);
    const std::vector<double> row(b.area->values.begin(), b.area->values.begin() + 18);
    EXPECT_EQ(row, (std::vector<double>{1, 2, 7, 8, 9, 3, 4, 5, 6, 10, 11, 12, 13, 14, 0, 0, 0, 0}));
    EXPECT_EQ(b.area->rows[0], &loadCase);
    // In the in-plane mode the plate values stay 0.
    Free_APP_Result_Buffers();
    calc_mode = CALC_SCHEIBE;
    const LoadCaseBuffers wall = makeLoadCaseBuffers(net, {&loadCase});
    EXPECT_EQ(std::vector<double>(wall.area->values.begin(), wall.area->values.begin() + 18),
              (std::vector<double>{1, 2, 0, 0, 0, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(Buffers, JointPointInterpolatesAcrossTheJoint)
{
    calc_mode = CALC_FALTWERK;
    // A joint from (0, 0) to (0, 1000) along FE line 1 with its nodes 1 and 2 and their twins.
    node(0, 0).inPlaneResults[0] = {1.0, 2.0, 0, 0.5, 0, 0, 0};
    node(0, 1000).inPlaneResults[0] = {3.0, 6.0, 0, 1.5, 0, 0, 0};
    node(0, 0, 4, 1).inPlaneResults[0] = {0.2, 0.4, 0, 0.1, 0, 0, 0};
    node(0, 1000, 4, 2).plateResults[0] = {0.8, 0, 0, 0, 0, 0, 0, 0};
    FeSpringResult s;
    s.lineNumber = 1;
    s.jointIndex = 0;
    s.nodeNumbers = {1, 2};
    s.positions = {0.25};
    s.inPlane1 = {{1000, 3000}};
    s.inPlane2 = {{0, 0}};
    s.inPlane3 = {{2e6, 6e6}};
    s.plate1 = {{0, 0}};
    s.plate2 = {{0, 0}};
    s.plate3 = {{0, 0}};
    net.springResultList = {s};
    meba95_data.feModel.points = {QPointF(0, 0), QPointF(0, 1000)};
    meba95_data.feModel.lines = {new IdGroup(0, 1, 0, 0.0)};
    meba95_data.joints = {new KOLP_FUGE(0, 0, 0, 1000, 1, &jointLines)};
    net.loadCaseNumbers = {1};
    const LoadCaseBuffers b = makeLoadCaseBuffers(net, {&loadCase});
    ASSERT_NE(b.joints, nullptr);
    ASSERT_EQ(b.joints->npoint, 1);
    EXPECT_EQ(b.joints->positions[0], 250.0);
    EXPECT_EQ(b.joints->positions[6], 6.0);
    const double *row = b.joints->values.data();
    // At t = 0.25: 0.75 x (node 1 - twin) + 0.25 x (node 2 - twin).
    EXPECT_NEAR(row[0], 0.75 * 0.8 + 0.25 * 3.0, 1e-12);
    EXPECT_NEAR(row[1], 0.75 * 1.6 + 0.25 * 6.0, 1e-12);
    EXPECT_NEAR(row[2], 0.75 * 0.0 + 0.25 * -0.8, 1e-12);
    EXPECT_NEAR(row[5], 0.75 * 0.4 + 0.25 * 1.5, 1e-12);
    // Spring forces per length: N/mm = kN/m as stored, Nmm/mm / 1000 = kNm/m.
    EXPECT_NEAR(row[6], 0.75 * 1000 + 0.25 * 3000, 1e-9);
    EXPECT_NEAR(row[11], (0.75 * 2e6 + 0.25 * 6e6) / 1e3, 1e-9);
}
