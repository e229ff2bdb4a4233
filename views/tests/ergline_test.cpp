// The line diagrams of line supports, beams and joints over hand-made nets and result buffers,
// and the pictures of the line-diagram view (Xvfb).
#include "fe/idgroup.h"
#include "model/kolpfuge.h"
#include "model/kolprecords.h"
#include "model/kolpviews.h"
#include "views/tests/resultbuffers.h"
#include "views/tests/viewfixture.h"
#include "views/vtkergline.h"

#include "testdata/support/tempdir.h"

#include <QFileInfo>
#include <QImage>
#include <QSet>

#include <vtkAxis.h>
#include <vtkDoubleArray.h>
#include <vtkStringArray.h>
#include <vtkChartXY.h>
#include <vtkPlot.h>
#include <vtkPlotLine.h>
#include <vtkPNGWriter.h>
#include <vtkPlotPoints.h>
#include <vtkRenderWindow.h>
#include <vtkTable.h>
#include <vtkVariant.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

class LineDiagram : public ViewTest {
protected:
    VtkErgLine view;

    void SetUp() override
    {
        ViewTest::SetUp();
        view.feNet = &kolp;
        view.resize(700, 350);
        kolp.loadCaseNumbers = {1};
    }
    void TearDown() override
    {
        meba95_data.feModel.clear();
        ViewTest::TearDown();
    }
    // Nodes 1 ... n at x = 0, 1000, ... and y = 100.
    void nodesAlongX(int n)
    {
        for (int i = 0; i < n; ++i)
            addNode(1000.0 * i, 100);
    }
    // Nodes at x = 0, 1000, 2000 and the joint's one spring line over them, its two fasteners
    // (spacing 1000 mm) at 500 and 1500 mm.
    FeSpringResult *jointSpringLine(KOLP_FUGE &joint)
    {
        nodesAlongX(3);
        joint.spacing = 1000;
        FeSpringResult spring;
        spring.nodeNumbers = {1, 2, 3};
        spring.positions = {0.25, 0.75};
        kolp.springResultList = {spring};
        return &kolp.springResultList[0];
    }
    FeLineResult &lineRecord(const QList<int> &nodes, const QVector<double> &pl)
    {
        FeLineResult r;
        r.lineNumber = kolp.lineResultList.size() + 1;
        for (const FeLineResult &o : kolp.lineResultList)
            r.firstResultIndex += o.nodeNumbers.size();
        r.nodeNumbers = nodes;
        r.inPlane1 = {pl};
        r.inPlane2 = {QVector<double>(nodes.size(), 0.0)};
        r.inPlane3 = {QVector<double>(nodes.size(), 0.0)};
        kolp.lineResultList.append(r);
        return kolp.lineResultList.last();
    }
    // A buffer of owner kind objtype whose rows (32 components) are given.
    APP_Result_Buffer *rowsBuffer(int objtype, const std::vector<std::vector<double>> &rows)
    {
        APP_Result_Buffer *b = Create_APP_Result_Buffer(objtype, 2, int(rows.size()), 1, 7, 32, 1);
        for (size_t i = 0; i < rows.size(); ++i)
            for (size_t c = 0; c < rows[i].size(); ++c)
                b->values[i * 32 + c] = rows[i][c];
        b->rows[0] = &loadCase;
        return b;
    }
    static std::vector<double> row(std::initializer_list<std::pair<int, double>> values)
    {
        std::vector<double> r(32, 0.0);
        for (const auto &v : values)
            r[size_t(v.first)] = v.second;
        return r;
    }
    double cell(int r, int c) { return view.table->GetValue(r, c).ToDouble(); }
    std::vector<double> column(int c)
    {
        std::vector<double> v;
        for (vtkIdType r = 0; r < view.table->GetNumberOfRows(); ++r)
            v.push_back(cell(int(r), c));
        return v;
    }
    QList<FeLineResult *> allLines()
    {
        QList<FeLineResult *> l;
        for (FeLineResult &r : kolp.lineResultList)
            l << &r;
        return l;
    }
    QString title() { return QString::fromStdString(view.chart->GetTitle()); }
    void keep(const char *name)
    {
        if (qEnvironmentVariableIsEmpty("KOLPS_KEEP_PICTURES"))
            return;
        view.show();
        view.writeScreenPng((qEnvironmentVariable("KOLPS_KEEP_PICTURES") + "/" + name).toLocal8Bit(),
                            0, 0);
    }
};

} // namespace

TEST_F(LineDiagram, LineSupportOrderPositionsAndIntegral)
{
    // [3, 2, 1] is drawn in reverse, [3, 4, 5] as stored: 1, 2, 3, 3, 4, 5.
    nodesAlongX(5);
    lineRecord({3, 2, 1}, {30, 20, 10});
    lineRecord({3, 4, 5}, {30, 40, 50});
    makeLoadCaseBuffers(kolp, {&loadCase});
    view.showLineSupportDiagram(&loadCase, 3, 6, -1, QStringLiteral("LL 1"), allLines(), {}, 1);
    EXPECT_EQ(column(0), (std::vector<double>{0, 1000, 2000, 2000, 3000, 4000}));
    EXPECT_EQ(column(2), (std::vector<double>{10, 20, 30, 30, 40, 50}));
    EXPECT_EQ(view.table->GetNumberOfColumns(), 3);
    EXPECT_STREQ(view.table->GetColumnName(1), "0");
    EXPECT_STREQ(view.table->GetColumnName(2), "Wert 1");
    EXPECT_EQ(view.positionAxisTitle, QStringLiteral("s [mm] von A(0/100) ----- E(4000/100)"));
    EXPECT_EQ(QString::fromStdString(view.chart->GetAxis(vtkAxis::BOTTOM)->GetTitle()),
              view.positionAxisTitle);
    EXPECT_EQ(view.valueAxisTitle, QStringLiteral("pl [kN/m]"));
    // Integral of the kN/m values over mm: (10 + 50) / 2 x 4 m = 120 kN.
    EXPECT_NEAR(view.positiveArea, 0.120 * 1000, 1e-9);
    EXPECT_EQ(title(), QStringLiteral("min/max = 10.0000 / 50.0000 [kN/m] ,  \u222B = 120.000 [kN]"));
    // Larger values upward, as on the print; one plot of the zero line, one of the values in
    // (0, 0, 180).
    vtkAxis *left = view.chart->GetAxis(vtkAxis::LEFT);
    EXPECT_DOUBLE_EQ(left->GetMinimum(), -5.0);
    EXPECT_DOUBLE_EQ(left->GetMaximum(), 55.0);
    ASSERT_EQ(view.chart->GetNumberOfPlots(), 2);
    unsigned char c[4];
    view.chart->GetPlot(1)->GetColor(c);
    EXPECT_EQ(int(c[2]), 180);
    keep("linesupport.png");

    // Stored [1, 2, 3], [3, 4, 5]: the same diagram.
    kolp.lineResultList.clear();
    Free_APP_Result_Buffers();
    lineRecord({1, 2, 3}, {10, 20, 30});
    lineRecord({3, 4, 5}, {30, 40, 50});
    makeLoadCaseBuffers(kolp, {&loadCase});
    view.showLineSupportDiagram(&loadCase, 3, 6, -1, QStringLiteral("LL 1"), allLines(), {}, 1);
    EXPECT_EQ(column(0), (std::vector<double>{0, 1000, 2000, 2000, 3000, 4000}));
    EXPECT_EQ(column(2), (std::vector<double>{10, 20, 30, 30, 40, 50}));

    // The direction comes from the geometry, the last record included: [1, 2, 3], [5, 4, 3]
    // is drawn 1, 2, 3, 3, 4, 5 from x = 0 to x = 4000.
    kolp.lineResultList.clear();
    Free_APP_Result_Buffers();
    lineRecord({1, 2, 3}, {10, 20, 30});
    lineRecord({5, 4, 3}, {50, 40, 30});
    makeLoadCaseBuffers(kolp, {&loadCase});
    view.showLineSupportDiagram(&loadCase, 3, 6, -1, QStringLiteral("LL 1"), allLines(), {}, 1);
    EXPECT_EQ(column(0), (std::vector<double>{0, 1000, 2000, 2000, 3000, 4000}));
    EXPECT_EQ(column(2), (std::vector<double>{10, 20, 30, 30, 40, 50}));
    EXPECT_EQ(view.positionAxisTitle, QStringLiteral("s [mm] von A(0/100) ----- E(4000/100)"));
}

// A support whose second line lies in a door: the first line keeps its stored direction (its
// next record has no nodes), the label ends at the far end of the line in the door, and the
// diagram writes nothing on standard output.
TEST_F(LineDiagram, LineBeforeAnOpeningKeepsItsDirection)
{
    nodesAlongX(3);  // x = 0, 1000, 2000
    lineRecord({1, 2, 3}, {10, 20, 90});
    makeLoadCaseBuffers(kolp, {&loadCase});
    IdGroup *group = nullptr;
    const int a = meba95_data.feModel.addPoint(2000, 100);
    const int b = meba95_data.feModel.addPoint(3000, 100);
    FeLineResult door;
    door.valid = false;
    door.lineNumber = meba95_data.feModel.addLine(a, b, 0, &group);
    door.nodeNumbers = {-1};
    FeLineResult &wall = kolp.lineResultList[0];
    testing::internal::CaptureStdout();
    view.showLineSupportDiagram(&loadCase, 3, 6, -1, "Lagerlinie 1", {&wall, &door}, {}, 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(column(0), (std::vector<double>{0, 1000, 2000, 2000, 3000}));
    // The peak at the door's edge, s = 2000.
    EXPECT_EQ(column(2), (std::vector<double>{10, 20, 90, 0, 0}));
    EXPECT_EQ(view.positionAxisTitle, QStringLiteral("s [mm] von A(0/100) ----- E(3000/100)"));

    // The same support entered from the door's side: the door's line first, the nodes stored
    // towards the door. Drawn from x = 3000 to x = 0, the peak follows the door at s = 1000.
    view.showLineSupportDiagram(&loadCase, 3, 6, -1, "Lagerlinie 1", {&door, &wall}, {}, 1);
    EXPECT_EQ(column(0), (std::vector<double>{0, 1000, 1000, 2000, 3000}));
    EXPECT_EQ(column(2), (std::vector<double>{0, 0, 90, 20, 10}));
    EXPECT_EQ(view.positionAxisTitle, QStringLiteral("s [mm] von A(3000/100) ----- E(0/100)"));
}

// A support entered from x = 4000 to x = 0 whose analysis lines run the other way (one line,
// or two in the stored order): the diagram runs from its start A (4000) to its end E (0) as
// entered; without the entered line the stored order stands.
TEST_F(LineDiagram, DiagramRunsFromTheEnteredStartToTheEnteredEnd)
{
    nodesAlongX(5);
    lineRecord({1, 2, 3, 4, 5}, {10, 20, 30, 40, 50});
    makeLoadCaseBuffers(kolp, {&loadCase});
    const QLineF entered(4000, 100, 0, 100);
    view.showLineSupportDiagram(&loadCase, 3, 6, -1, QStringLiteral("LL 1"), allLines(), {}, 1, entered);
    EXPECT_EQ(view.positionAxisTitle, QStringLiteral("s [mm] von A(4000/100) ----- E(0/100)"));
    EXPECT_EQ(column(0), (std::vector<double>{0, 1000, 2000, 3000, 4000}));
    EXPECT_EQ(column(2), (std::vector<double>{50, 40, 30, 20, 10}));
    view.showLineSupportDiagram(&loadCase, 3, 6, -1, QStringLiteral("LL 1"), allLines(), {}, 1);
    EXPECT_EQ(view.positionAxisTitle, QStringLiteral("s [mm] von A(0/100) ----- E(4000/100)"));

    kolp.lineResultList.clear();
    Free_APP_Result_Buffers();
    lineRecord({1, 2, 3}, {10, 20, 30});
    lineRecord({3, 4, 5}, {30, 40, 50});
    makeLoadCaseBuffers(kolp, {&loadCase});
    view.showLineSupportDiagram(&loadCase, 3, 6, -1, QStringLiteral("LL 1"), allLines(), {}, 1, entered);
    EXPECT_EQ(view.positionAxisTitle, QStringLiteral("s [mm] von A(4000/100) ----- E(0/100)"));
    EXPECT_EQ(column(2), (std::vector<double>{50, 40, 30, 30, 20, 10}));
    // Entered as stored: nothing turns.
    view.showLineSupportDiagram(&loadCase, 3, 6, -1, QStringLiteral("LL 1"), allLines(), {}, 1,
                                QLineF(0, 100, 4000, 100));
    EXPECT_EQ(column(2), (std::vector<double>{10, 20, 30, 30, 40, 50}));
}

TEST_F(LineDiagram, ScaleAndSignByElementAndComponent)
{
    nodesAlongX(2);
    lineRecord({1, 2}, {0, 0});
    FeBeamResult beam;
    beam.nodeNumbers = {1, 2};
    FeSpringResult spring;
    spring.nodeNumbers = {1, 2};
    spring.positions = {0.25, 0.75};
    const auto r = row({{0, 2}, {6, 3}, {7, 4}, {8, 5}, {11, 6}, {18, 7}, {23, 8}});
    for (int kind : {2, 3, 7})
        rowsBuffer(kind, {r, r});
    struct Case {
        int component, companion;
        double lineSupport, companionValue;
    } cases[] = {
        {0, -1, 2, 0},       // no sign
        {6, 18, -3, -7},     // direction dependent: negated
        {7, 23, -4, 8},      // companion 23 is not direction dependent
        {8, -1, 5, 0},       // pn: not negated
        {11, -1, 6, 0},
    };
    KOLP_FUGE joint(0, 0, 2000, 0, 1, nullptr);
    joint.spacing = 0;
    for (const Case &c : cases) {
        view.showLineSupportDiagram(&loadCase, 3, c.component, c.companion, "LL", allLines(), {},
                                    -1);
        EXPECT_DOUBLE_EQ(cell(0, 2), c.lineSupport) << c.component;
        if (c.companion >= 0) {
            EXPECT_DOUBLE_EQ(cell(0, 3), c.companionValue) << c.component;
        }
        // Beams and joints: the values of the buffer, as for the line support.
        view.showBeamDiagram(&loadCase, 2, c.component, c.companion, "B", {&beam}, {});
        EXPECT_DOUBLE_EQ(cell(0, 2), r[size_t(c.component)]) << c.component;
        view.showJointDiagram(&loadCase, 7, c.component, c.companion, "F", {&spring}, {}, &joint);
        EXPECT_DOUBLE_EQ(cell(1, 2), r[size_t(c.component)]) << c.component;
    }
    // Joint positions: length x position.
    EXPECT_EQ(column(0), (std::vector<double>{500, 1500}));
    EXPECT_EQ(view.positionAxisTitle, QStringLiteral("s [mm] von A(0/0) ----- E(2000/0)"));
}

TEST_F(LineDiagram, ZeroCrossingCompanionAndLinesWithoutNodes)
{
    for (double x : {0.0, 1000.0, 3500.0, 4500.0})
        addNode(x, 100);
    lineRecord({1, 2}, {0, 0});
    rowsBuffer(3, {row({{9, 2000}, {21, 4000}}), row({{9, -1000}, {21, 1000}}), row({{9, 1000}})});
    // mt from 2000 to -1000 kNm/m over 1 m: +2/3 x 2000 / 2 and -1/3 x 1000 / 2 kNm.
    view.showLineSupportDiagram(&loadCase, 3, 9, -1, "LL", allLines(), {}, 1);
    EXPECT_NEAR(view.positiveArea, 2.0 * (2000.0 / 3) / 2, 1e-9);
    EXPECT_NEAR(view.negativeArea, -1.0 * (1000.0 / 3) / 2, 1e-9);
    EXPECT_EQ(title(), QStringLiteral("min/max = -1000.0000 / 2000.0000 [kNm/m] ,  \u222B = -166.667  + "
                                      "666.667  = 500.000 [kNm]"));

    // With the companion: no integral, extremes over both series (of one unit), blue and red.
    view.showLineSupportDiagram(&loadCase, 3, 9, 21, "LL", allLines(), {}, 1);
    EXPECT_EQ(title(), QStringLiteral("min/max = -1000.0000 / 4000.0000 [kNm/m]"));
    ASSERT_EQ(view.chart->GetNumberOfPlots(), 3);
    unsigned char c[4];
    view.chart->GetPlot(1)->GetColor(c);
    EXPECT_EQ(int(c[0]) * 1000000 + int(c[1]) * 1000 + int(c[2]), 255);
    view.chart->GetPlot(2)->GetColor(c);
    EXPECT_EQ(int(c[0]) * 1000000 + int(c[1]) * 1000 + int(c[2]), 255000000);
    EXPECT_DOUBLE_EQ(view.chart->GetAxis(vtkAxis::LEFT)->GetMinimum(), -1000 - 500);
    keep("linesupport-companion.png");

    // A line without result nodes between two lines: two zero rows, its length kept in s. The
    // first line, stored [2, 1], is drawn in reverse (its last node does not start the next).
    IdGroup *group = nullptr;
    const int a = meba95_data.feModel.addPoint(1000, 100);
    const int b = meba95_data.feModel.addPoint(3500, 100);
    const int gap = meba95_data.feModel.addLine(a, b, 0, &group);
    FeLineResult placeholder;
    placeholder.valid = false;
    placeholder.lineNumber = gap;
    placeholder.nodeNumbers = {-1};
    FeLineResult first = kolp.lineResultList[0];
    first.nodeNumbers = {2, 1};
    FeLineResult second = kolp.lineResultList[0];
    second.firstResultIndex = 1;
    second.nodeNumbers = {3, 4};
    view.showLineSupportDiagram(&loadCase, 3, 9, -1, "LL", {&first, &placeholder, &second}, {},
                                1);
    EXPECT_EQ(column(0), (std::vector<double>{0, 1000, 1000, 3500, 3500, 4500}));
    EXPECT_EQ(column(2), (std::vector<double>{-1000, 2000, 0, 0, -1000, 1000}));
    EXPECT_EQ(view.positionAxisTitle, QStringLiteral("s [mm] von A(0/100) ----- E(4500/100)"));
}

TEST_F(LineDiagram, JointsBeamsAndEmptyResults)
{
    nodesAlongX(3);
    KOLP_FUGE joint(0, 0, 4000, 0, 1, nullptr);
    joint.spacing = 200;
    joint.connectionType = 6;
    FeSpringResult spring;
    spring.nodeNumbers = {1, 2, 3};
    spring.positions = {0.25, 0.5, 0.75};
    rowsBuffer(7, {row({{24, 0.5}, {25, 1}}), row({{24, 0.7}, {25, 1}}), row({{24, 0.2}, {25, 1}})});
    view.showJointDiagram(&loadCase, 7, 24, -1, "Fuge 1", {nullptr, &spring}, {}, &joint);
    // Positions 1000, 2000, 3000; s goes on by half the spacing after all rows but the last.
    EXPECT_EQ(column(0), (std::vector<double>{1000, 2000, 3000}));
    ASSERT_EQ(view.chart->GetNumberOfPlots(), 2);
    auto *crosses = vtkPlotPoints::SafeDownCast(view.chart->GetPlot(1));
    ASSERT_NE(crosses, nullptr);
    EXPECT_EQ(crosses->GetMarkerStyle(), int(vtkPlotPoints::CROSS));
    EXPECT_FLOAT_EQ(crosses->GetMarkerSize(), 12.0f);
    // U upright: larger values upward.
    vtkAxis *left = view.chart->GetAxis(vtkAxis::LEFT);
    EXPECT_LT(left->GetMinimum(), left->GetMaximum());
    keep("joint-crosses.png");
    // Any other value of the check: a line of steps over the fasteners' shares, larger values
    // upward as on the print.
    view.showJointDiagram(&loadCase, 7, 25, -1, "Fuge 1", {&spring}, {}, &joint);
    EXPECT_NE(vtkPlotLine::SafeDownCast(view.chart->GetPlot(1)), nullptr);
    left = view.chart->GetAxis(vtkAxis::LEFT);
    EXPECT_LT(left->GetMinimum(), left->GetMaximum());

    // Beams: null records are skipped.
    FeBeamResult beam;
    beam.nodeNumbers = {1, 2, 3};
    rowsBuffer(2, {row({{6, 1}}), row({{6, 2}}), row({{6, 3}})});
    view.showBeamDiagram(&loadCase, 2, 6, -1, "Träger 1", {nullptr, &beam, nullptr}, {});
    EXPECT_EQ(column(0), (std::vector<double>{0, 1000, 2000}));
    EXPECT_EQ(column(2), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(view.valueAxisTitle, QStringLiteral("N [kN]"));
    EXPECT_EQ(title(), QStringLiteral("min/max = 1.0000 / 3.0000 [kN]"));

    // A row beyond the item ends the drawing (here the beam needs rows 0 ... 3 of 3).
    beam.nodeNumbers = {1, 2, 3, 3};
    view.showBeamDiagram(&loadCase, 2, 6, -1, "B", {&beam}, {});
    EXPECT_EQ(column(2), (std::vector<double>{1, 2, 3}));

    // No item for the kind, an empty list, a joint of length 0: empty diagrams.
    int other = 0;
    view.showBeamDiagram(&other, 2, 6, -1, "B", {&beam}, {});
    EXPECT_EQ(view.table->GetNumberOfRows(), 0);
    view.showLineSupportDiagram(&other, 3, 6, -1, "LL", {}, {}, 1);
    EXPECT_EQ(title().left(13), QStringLiteral("min/max = 100"));  // the start values
    KOLP_FUGE point(100, 100, 100, 100, 2, nullptr);
    view.showJointDiagram(&loadCase, 7, 24, -1, "F", {&spring}, {}, &point);
    EXPECT_EQ(column(0), (std::vector<double>(6, 0.0)));
    view.showJointDiagram(&other, 7, 24, -1, "F", {}, {}, nullptr);
    EXPECT_EQ(view.table->GetNumberOfRows(), 0);
}

// A joint's forces along the whole joint, node by node from its spring line (kind 6), whatever
// the fastener spacing: nodes at 0, 1000 and 2000 mm with N 4, -2 and 1 kN/m where the two
// fasteners (kind 7, N 0.5 each) stand at 500 and 1500 mm. U stays at the fastener places.
TEST_F(LineDiagram, JointForcesRunAlongTheWholeJoint)
{
    KOLP_FUGE joint(0, 100, 2000, 100, 1, nullptr);
    FeSpringResult *stored = jointSpringLine(joint);
    rowsBuffer(7, {row({{6, 0.5}, {24, 0.3}}), row({{6, 0.5}, {24, 0.6}})});
    rowsBuffer(6, {row({{6, 4}}), row({{6, -2}}), row({{6, 1}})});
    view.showJointDiagram(&loadCase, 7, 6, -1, "Fuge 1", {stored}, {}, &joint);
    EXPECT_EQ(column(0), (std::vector<double>{0, 1000, 2000}));
    EXPECT_EQ(column(2), (std::vector<double>{4, -2, 1}));
    EXPECT_EQ(view.positionAxisTitle, QStringLiteral("s [mm] von A(0/100) ----- E(2000/100)"));
    keep("joint-nodes.png");
    view.showJointDiagram(&loadCase, 7, 24, -1, "Fuge 1", {stored}, {}, &joint);
    EXPECT_EQ(column(0), (std::vector<double>{0, 1000, 1000, 2000}));
    ASSERT_EQ(column(2).size(), 4u);
    EXPECT_NEAR(cell(0, 2), 0.3, 1e-6);  // the table keeps floats
    EXPECT_NEAR(cell(1, 2), 0.3, 1e-6);
    EXPECT_NEAR(cell(2, 2), 0.6, 1e-6);
    EXPECT_NEAR(cell(3, 2), 0.6, 1e-6);
}

// The title of a joint's diagram node by node (nodes at 0, 1000 and 2000 mm): forces per length
// in kN/m over m integrate to kN, a sum that rounds to zero has no minus sign, and a relative
// displacement has no integral (it has no unit of its own).
TEST_F(LineDiagram, JointTitleIntegralUnitAndSign)
{
    KOLP_FUGE joint(0, 100, 2000, 100, 1, nullptr);
    FeSpringResult *stored = jointSpringLine(joint);
    const struct Case {
        int component;
        double values[3];
        QString title;
    } cases[] = {
        // pl 3 kN/m over 2 m: 6 kN.
        {6, {3, 3, 3}, QStringLiteral("min/max = 3.0000 / 3.0000 [kN/m] ,  \u222B = 6.000 [kN]")},
        // mn 1.5 kNm/m over 2 m: 3 kNm.
        {11, {1.5, 1.5, 1.5}, QStringLiteral("min/max = 1.5000 / 1.5000 [kNm/m] ,  \u222B = 3.000 [kNm]")},
        // -1e-7 kN/m over 2 m: -2e-7 kN, zero at three and four decimals.
        {7, {-1e-7, -1e-7, -1e-7}, QStringLiteral("min/max = 0.0000 / 0.0000 [kN/m] ,  \u222B = 0.000 [kN]")},
        // Delta ux in mm: no integral.
        {0, {0.5, 0.25, 0.5}, QStringLiteral("min/max = 0.2500 / 0.5000 [mm]")},
    };
    for (const Case &c : cases) {
        Free_APP_Result_Buffers();
        rowsBuffer(6, {row({{c.component, c.values[0]}}), row({{c.component, c.values[1]}}),
                       row({{c.component, c.values[2]}})});
        view.showJointDiagram(&loadCase, 7, c.component, -1, "Fuge 1", {stored}, {}, &joint);
        EXPECT_EQ(title(), c.title) << c.component;
        keep(("joint-integral-" + std::to_string(c.component) + ".png").c_str());
    }
}

// The joint's check results stand at its fastener places only: four fasteners on 2800 mm at a
// spacing of 700 mm (350, 1050, 1750, 2450), the first spring line (0 .. 700) without a place.
// Each value holds over its fastener's share, from s = 0 to 700 for the first; no zero at s = 0
// that no check wrote. The forces along the joint put larger values upward, as the print does.
TEST_F(LineDiagram, JointDesignValuesAtTheFastenerPlacesOnly)
{
    for (double x : {0.0, 700.0, 2800.0})
        addNode(x, 100);
    KOLP_FUGE joint(0, 100, 2800, 100, 1, nullptr);
    joint.spacing = 700;
    joint.connectionType = 0;
    FeSpringResult first, second;
    first.nodeNumbers = {1, 2};
    second.nodeNumbers = {2, 3};
    second.positions = {0.125, 0.375, 0.625, 0.875};
    kolp.springResultList = {first, second};
    rowsBuffer(7, {row({{28, 0.4}}), row({{28, 0.9}}), row({{28, 0.6}}), row({{28, 0.2}})});
    rowsBuffer(6, {row({{0, -0.002}}), row({{0, 0.001}}), row({{0, 0.001}}), row({{0, 0.004}})});
    const QList<FeSpringResult *> lines = {&kolp.springResultList[0], &kolp.springResultList[1]};
    view.showJointDiagram(&loadCase, 7, 28, -1, "Fuge 1", lines, {}, &joint);
    EXPECT_EQ(column(0), (std::vector<double>{0, 700, 700, 1400, 1400, 2100, 2100, 2800}));
    const std::vector<double> u = column(2);
    const double expected[8] = {0.4, 0.4, 0.9, 0.9, 0.6, 0.6, 0.2, 0.2};
    for (int k = 0; k < 8; ++k)
        EXPECT_NEAR(u[size_t(k)], expected[k], 1e-6) << k;
    vtkAxis *left = view.chart->GetAxis(vtkAxis::LEFT);
    EXPECT_LT(left->GetMinimum(), left->GetMaximum());
    keep("joint-design-steps.png");

    view.showJointDiagram(&loadCase, 7, 0, -1, "Fuge 1", lines, {}, &joint);
    EXPECT_EQ(column(2).front(), -0.002f);
    left = view.chart->GetAxis(vtkAxis::LEFT);
    EXPECT_LT(left->GetMinimum(), left->GetMaximum());
    keep("joint-motion.png");
}

// A diagram in a short pane (130 px, as under the main view) labels more than "0" on its value
// axis: the joint's forces (-2 ... 4 kN/m, axis -2.6 ... 4.6), its small motions (-0.002 ...
// 0.004 mm, axis -0.06 ... 0.06) and a support's reactions, each with labels inside the axis.
TEST_F(LineDiagram, AShortPaneLabelsItsValueAxis)
{
    KOLP_FUGE joint(0, 100, 2000, 100, 1, nullptr);
    FeSpringResult *stored = jointSpringLine(joint);
    lineRecord({1, 2, 3}, {10, -20, 30});
    rowsBuffer(7, {row({{6, 0.5}}), row({{6, 0.5}})});
    rowsBuffer(6, {row({{6, 4}, {0, -0.002}}), row({{6, -2}, {0, 0.001}}), row({{6, 1}, {0, 0.004}})});
    makeLoadCaseBuffers(kolp, {&loadCase});
    view.resize(700, 130);
    view.show();
    const std::function<void()> shows[] = {
        [&] { view.showJointDiagram(&loadCase, 7, 6, -1, "Fuge 1", {stored}, {}, &joint); },
        [&] { view.showJointDiagram(&loadCase, 7, 0, -1, "Fuge 1", {stored}, {}, &joint); },
        [&] { view.showLineSupportDiagram(&loadCase, 3, 6, -1, "LL", allLines(), {}, 1); },
    };
    for (const auto &show : shows) {
        show();
        view.renderWindow->Render();
        vtkAxis *left = view.chart->GetAxis(vtkAxis::LEFT);
        vtkStringArray *labels = left->GetTickLabels();
        vtkDoubleArray *ticks = left->GetTickPositions();
        ASSERT_TRUE(labels && ticks);
        QSet<QString> distinct;
        for (vtkIdType i = 0; i < labels->GetNumberOfValues(); ++i) {
            distinct.insert(QString::fromStdString(labels->GetValue(i)));
            EXPECT_GE(ticks->GetValue(i), left->GetMinimum());
            EXPECT_LE(ticks->GetValue(i), left->GetMaximum());
        }
        EXPECT_GE(distinct.size(), 2) << view.valueAxisTitle.toStdString();
        EXPECT_TRUE(std::any_of(distinct.begin(), distinct.end(), [](const QString &l) { return l.toDouble() == 0; }))
            << view.valueAxisTitle.toStdString();
    }
    keep("joint-short-pane.png");
}

// The shipped example's support: entered from x = -2000 to 2000 at y = 1400, its analysis lines
// running from x = 2000 (split where a joint at x = 1400 crosses), wind from the left: the uplift
// -21.35 kN/m of the windward end stands at s = 0, the pressure 18.67 kN/m at s = 4000 and the
// step at the joint at s = 3400. The beam on the same line reads the same way.
TEST_F(LineDiagram, SupportOfTheExampleRunsFromItsEnteredStart)
{
    for (double x : {2000.0, 1400.0, 1400.0, 0.0, -2000.0})
        addNode(x, 1400);
    lineRecord({1, 2}, {18.67, 10.0});
    lineRecord({3, 4, 5}, {12.0, 0.0, -21.35});
    makeLoadCaseBuffers(kolp, {&loadCase});
    const QLineF entered(-2000, 1400, 2000, 1400);
    view.showLineSupportDiagram(&loadCase, 3, 6, -1, QStringLiteral("Lagerlinie 1"), allLines(), {}, 1, entered);
    EXPECT_EQ(view.positionAxisTitle, QStringLiteral("s [mm] von A(-2000/1400) ----- E(2000/1400)"));
    EXPECT_EQ(column(0), (std::vector<double>{0, 2000, 3400, 3400, 4000}));
    const std::vector<double> pl = column(2);
    const double expected[5] = {-21.35, 0.0, 12.0, 10.0, 18.67};
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(pl[size_t(k)], expected[k], 1e-5) << k;
    keep("support-example.png");

    Free_APP_Result_Buffers();
    FeBeamResult a, b;
    a.nodeNumbers = {1, 2};
    b.nodeNumbers = {3, 4, 5};
    b.firstResultIndex = 2;
    rowsBuffer(2, {row({{6, 18.67}}), row({{6, 10}}), row({{6, 12}}), row({{6, 0}}), row({{6, -21.35}})});
    view.showBeamDiagram(&loadCase, 2, 6, -1, "Riegel", {&a, &b}, {}, entered);
    EXPECT_EQ(column(0), (std::vector<double>{0, 2000, 3400, 3400, 4000}));
    EXPECT_NEAR(column(2).front(), -21.35, 1e-5);
    EXPECT_NEAR(column(2).back(), 18.67, 1e-5);
}

TEST_F(LineDiagram, PicturesOfTheView)
{
    TempDir dir("kolps-ergline");
    nodesAlongX(3);
    lineRecord({1, 2, 3}, {10, -20, 30});
    makeLoadCaseBuffers(kolp, {&loadCase});
    view.showLineSupportDiagram(&loadCase, 3, 6, -1, "LL", allLines(), {}, 1);
    EXPECT_EQ(view.writeScreenPng(nullptr, 0, 0), 1);
    EXPECT_EQ(view.pngWriter, nullptr);
    const std::string shown = dir.path() + "/shown.png";
    EXPECT_EQ(view.writeScreenPng(shown.c_str(), 0, 0), 1);
    EXPECT_NE(view.pngWriter, nullptr);
    EXPECT_EQ(view.renderWindow->GetOffScreenRendering(), 0);
    EXPECT_EQ(QImage(QString::fromStdString(shown)).size(), QSize(700, 350));
    // A picture that cannot be written leaves the previous one and says so.
    EXPECT_EQ(view.writeScreenPng((dir.path() + "/no/such/x.png").c_str(), 0, 0), 0);
    vtkPNGWriter *writer = view.pngWriter;
    EXPECT_EQ(view.writeScreenPng(nullptr, 0, 0), 1);
    EXPECT_EQ(view.pngWriter.Get(), writer);

    // The diagram of an element drawn off screen: line supports and beams only.
    auto *support = new KOLP_LINESUPPORT(0, 100, 2000, 100, 1, nullptr);
    meba95_data.lineSupports = {support};
    const std::string element = dir.path() + "/element.png";
    view.hide();
    view.writeElementDiagramPng(element.c_str(), &loadCase, 7, 0, 6, -1);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(element)));
    view.writeElementDiagramPng(element.c_str(), nullptr, 3, 0, 6, -1);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(element)));
    view.writeElementDiagramPng(element.c_str(), &loadCase, 3, 0, 6, -1);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(element)));
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(view.renderWindow->GetOffScreenRendering(), 0);

    // A print screen of kind 5 writes what the view shows; kind 4 finds the support by id.
    DRUCKSCREEN_DATA screen(false);
    screen.kind = 5;
    const std::string five = dir.path() + "/five.png";
    view.writePrintScreenDiagramPng(five.c_str(), 0, 0, &screen, 6, -1);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(five)));
    screen.kind = 4;
    screen.resultObject = &loadCase;
    screen.linePlot->elementId = support->id;
    view.elementName.clear();
    view.writePrintScreenDiagramPng((dir.path() + "/four.png").c_str(), 0, 0, &screen, 6, -1);
    EXPECT_EQ(view.elementName, QString::fromLatin1(support->name));
    qDeleteAll(meba95_data.lineSupports);
    meba95_data.lineSupports.clear();
}
