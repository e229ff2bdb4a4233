// The cut-line view: sampling and summary on a probe built here, and the spline in the area view
// over a net whose result rises linearly across it (Xvfb).
#include "kvtlib/kvtmem.h"
#include "model/kolptreeitem.h"
#include "model/kolpviews.h"
#include "model/resultcaptions.h"
#include "views/tests/viewfixture.h"
#include "views/vtkcutline.h"

#include <vtkAxis.h>
#include <vtkCellArray.h>
#include <vtkChartXY.h>
#include <vtkFloatArray.h>
#include <vtkPointData.h>
#include <vtkPolyData.h>
#include <vtkProbeFilter.h>
#include <vtkSplineWidget.h>
#include <vtkTable.h>
#include <vtkVariant.h>

#include <cmath>

namespace {

// A strip of triangles over x = xs[i], y = -1 ... 1, whose value at x = xs[i] is values[i].
vtkSmartPointer<vtkPolyData> strip(const std::vector<double> &xs, const std::vector<double> &values)
{
    auto pts = vtkSmartPointer<vtkPoints>::New();
    auto scalars = vtkSmartPointer<vtkFloatArray>::New();
    auto cells = vtkSmartPointer<vtkCellArray>::New();
    for (size_t i = 0; i < xs.size(); ++i) {
        pts->InsertNextPoint(xs[i], -1, 0);
        pts->InsertNextPoint(xs[i], 1, 0);
        scalars->InsertNextValue(float(values[i]));
        scalars->InsertNextValue(float(values[i]));
        if (i > 0) {
            const vtkIdType a = vtkIdType(2 * i - 2), b = a + 1, c = a + 2, d = a + 3;
            const vtkIdType t1[3] = {a, c, d}, t2[3] = {a, d, b};
            cells->InsertNextCell(3, t1);
            cells->InsertNextCell(3, t2);
        }
    }
    auto poly = vtkSmartPointer<vtkPolyData>::New();
    poly->SetPoints(pts);
    poly->SetPolys(cells);
    poly->GetPointData()->SetScalars(scalars);
    return poly;
}

// A polyline through the points (x, 0).
vtkSmartPointer<vtkPolyData> polyline(const std::vector<double> &xs)
{
    auto pts = vtkSmartPointer<vtkPoints>::New();
    auto lines = vtkSmartPointer<vtkCellArray>::New();
    lines->InsertNextCell(vtkIdType(xs.size()));
    for (size_t i = 0; i < xs.size(); ++i) {
        pts->InsertNextPoint(xs[i], 0, 0);
        lines->InsertCellPoint(vtkIdType(i));
    }
    auto poly = vtkSmartPointer<vtkPolyData>::New();
    poly->SetPoints(pts);
    poly->SetLines(lines);
    return poly;
}

class CutLineSampling : public ::testing::Test {
protected:
    VtkCutLine view;
    KOLP_CUTLINE line{1};

    void sample(const std::vector<double> &xs, const std::vector<double> &values,
                const QString &unit = QStringLiteral("[N]"))
    {
        line.valueCaption = QStringLiteral("[kN/m]");
        line.integralUnit = unit;
        view.cutLine = &line;
        view.probeFilter = vtkSmartPointer<vtkProbeFilter>::New();
        view.probeFilter->SetInputData(polyline(xs));
        view.probeFilter->SetSourceData(strip(xs, values));
        view.computeDiagram(true);
    }
};

} // namespace

TEST_F(CutLineSampling, SegmentsSplitAtZeroAndTheSummary)
{
    // 2 -> -1 over 3 adds 2 and -0.5; -1 -> 1 over 2 adds -0.5 and 0.5.
    sample({0, 3, 5}, {2, -1, 1});
    ASSERT_EQ(line.sampleCount, 3);
    EXPECT_NEAR(line.positiveIntegral, 2.5, 1e-6);
    EXPECT_NEAR(line.negativeIntegral, -1.0, 1e-6);
    EXPECT_DOUBLE_EQ(line.minValue, -1.0);
    EXPECT_DOUBLE_EQ(line.maxValue, 2.0);
    EXPECT_DOUBLE_EQ(line.length, 5.0);
    const double s[] = {0, 3, 5}, v[] = {2, -1, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(line.sampleS[i], s[i]);
        EXPECT_DOUBLE_EQ(line.sampleX[i], s[i]);
        EXPECT_DOUBLE_EQ(line.sampleY[i], 0.0);
        EXPECT_NEAR(line.sampleValue[i], v[i], 1e-6);
        EXPECT_DOUBLE_EQ(view.table->GetValue(i, 0).ToDouble(), s[i]);
        EXPECT_NEAR(view.table->GetValue(i, 1).ToDouble(), v[i], 1e-6);
    }
    EXPECT_EQ(line.summary,
              QStringLiteral("min/max = -1.000 / 2.000 [kN/m] ,  \u222B = -1.000  + 2.500  = "
                             "1.500 [N]"));

    // One sign only: the single sum.
    sample({0, 1, 4}, {1, 3, 1});
    EXPECT_NEAR(line.positiveIntegral, 8.0, 1e-6);
    EXPECT_DOUBLE_EQ(line.negativeIntegral, 0.0);
    EXPECT_EQ(line.summary,
              QStringLiteral("min/max = 1.000 / 3.000 [kN/m] ,  \u222B = 8.000 [N]"));
    sample({0, 2}, {-3, -1});
    EXPECT_DOUBLE_EQ(line.maxValue, -1.0);
    EXPECT_DOUBLE_EQ(line.positiveIntegral, 0.0);
    EXPECT_NEAR(line.negativeIntegral, -4.0, 1e-6);
    EXPECT_TRUE(line.summary.endsWith(QStringLiteral("\u222B = -4.000 [N]")));
}

// The integral of a constant value over a cut, with the unit the window gives the quantity:
// the number is the value times the length in the printed unit.
TEST_F(CutLineSampling, IntegralNumberAgreesWithItsUnit)
{
    const QString sq(QChar(0x00B2));
    const struct Case {
        int tree, check, component;
        double value, length;
        QString integral;
    } cases[] = {
        // nxx = 2 kN/m (= 2 N/mm) over 1500 mm: 3000 N.
        {LastfallType, -1, 6, 2.0, 1500, QStringLiteral("3000.000 [N]")},
        // mxx = 4 kNm/m over 2.5 m: 10 kNm.
        {LastfallType, -1, 9, 4.0, 2500, QStringLiteral("10.000 [kNm]")},
        // uz = 1.5 mm over 2000 mm: 3000 mm².
        {LastfallType, -1, 2, 1.5, 2000, "3000.000 [mm" + sq + "]"},
        // A check's max mxx as the load case's moment: 4 kNm/m over 2.5 m, 10 kNm.
        {NachweisType, 221, 25, 4.0, 2500, QStringLiteral("10.000 [kNm]")},
        // A check's min nxx = 2 kN/m over 1500 mm: 3000 N.
        {NachweisType, 224, 6, 2.0, 1500, QStringLiteral("3000.000 [N]")},
        // sigma xx,min = 2 N/mm² over 1500 mm: 3000 N/mm.
        {NachweisType, 221, 38, 2.0, 1500, QStringLiteral("3000.000 [N/mm]")},
        // A utilisation of 0.5 over 2000 mm: 1000 mm.
        {NachweisType, 224, 36, 0.5, 2000, QStringLiteral("1000.000 [mm]")},
        // wz,inst = 3 mm over 1000 mm: 3000 mm².
        {NachweisType, 222, 39, 3.0, 1000, "3000.000 [mm" + sq + "]"},
        // -1e-7 N/mm over 1000 mm integrates to -0.0001 N: printed as zero, without a sign.
        {LastfallType, -1, 6, -1e-7, 1000, QStringLiteral("0.000 [N]")},
    };
    for (const Case &c : cases) {
        QString unit;
        resultCaptionUnits(unit, c.tree, c.check, c.component);
        sample({0, c.length}, {c.value, c.value}, unit);
        const QString expected = QStringLiteral(" ,  \u222B = ") + c.integral;
        EXPECT_TRUE(line.summary.endsWith(expected))
            << c.component << ": " << line.summary.toStdString() << " / " << expected.toStdString();
    }
}

TEST_F(CutLineSampling, MomentUnitScalesTheIntegrals)
{
    sample({0, 1000}, {2, 4}, QStringLiteral("[kNm]"));
    EXPECT_NEAR(line.positiveIntegral, 3.0, 1e-9);
    sample({0, 1000}, {2, 4}, QStringLiteral("[kNm/m]"));
    EXPECT_NEAR(line.positiveIntegral, 3000.0, 1e-6);
}

TEST_F(CutLineSampling, StationsGrowAndArraysAreReplaced)
{
    const long before = KVTMemLiveBlocks();
    std::vector<double> xs, values;
    for (int i = 0; i <= 20; ++i) {
        xs.push_back(i * i * 10.0);
        values.push_back(std::sin(i));
    }
    sample(xs, values);
    sample(xs, values);
    EXPECT_EQ(KVTMemLiveBlocks(), before + 4);
    ASSERT_EQ(line.sampleCount, 21);
    EXPECT_DOUBLE_EQ(line.sampleS[0], 0.0);
    for (int i = 1; i < 21; ++i)
        EXPECT_GT(line.sampleS[i], line.sampleS[i - 1]);
    EXPECT_DOUBLE_EQ(line.sampleS[20], line.length);
    EXPECT_DOUBLE_EQ(line.length, 4000.0);
    line.freeSamples();
    EXPECT_EQ(KVTMemLiveBlocks(), before);
}

TEST_F(CutLineSampling, NoSampleOrNoMemoryGivesAZeroDiagram)
{
    sample({}, {});
    EXPECT_EQ(line.sampleCount, 0);
    EXPECT_EQ(line.sampleS, nullptr);
    EXPECT_DOUBLE_EQ(line.minValue, 0.0);
    EXPECT_DOUBLE_EQ(line.maxValue, 0.0);
    EXPECT_DOUBLE_EQ(line.length, 0.0);
    EXPECT_EQ(line.summary,
              QStringLiteral("min/max = 0.000 / 0.000 [kN/m] ,  \u222B = 0.000 [N]"));

    const long before = KVTMemLiveBlocks();
    KVTMemFailAt(3);  // the third of the four arrays
    sample({0, 3, 5}, {2, -1, 1});
    KVTMemFailAt(0);
    EXPECT_EQ(line.sampleCount, 0);
    EXPECT_EQ(line.sampleValue, nullptr);
    EXPECT_EQ(KVTMemLiveBlocks(), before);
    EXPECT_DOUBLE_EQ(line.maxValue, 0.0);
    EXPECT_EQ(view.table->GetNumberOfRows(), 0);
}

// ---- The view on the area view ---------------------------------------------------------------

namespace {

class CutLineView : public ViewTest {
protected:
    VtkErgArea area;
    VtkCutLine cut;
    KOLP_CUTLINE line{1};

    // nxx = x / 100 over the square 0 ... 1000 mm (component 6), shown in the area view.
    void SetUp() override
    {
        ViewTest::SetUp();
        squareNet();
        meba95_data.wall.width = 1000;
        meba95_data.wall.height = 1000;
        areaBuffer(2, 18, column(6, 18, {0, 10, 10, 0, 0}));
        area.feNet = &kolp;
        area.showResult(&loadCase, 1, 6, true);
        showAt(area, 600, 600);
        cut.areaView = &area;
        cut.resize(600, 300);
        line.points = {QPointF(100, 500), QPointF(900, 500)};
        line.valueCaption = QStringLiteral("[kN/m]");
        line.integralUnit = QStringLiteral("[N]");
    }
    void build(int kind)
    {
        line.kind = kind;
        cut.newErgSpline(&line, -500, 500, -500, 500, line.points, kind);
    }
    vtkAxis *valueAxis() { return cut.chart->GetAxis(vtkAxis::LEFT); }
};

} // namespace

TEST_F(CutLineView, OpenSplineSamplesTheResultAndFollowsTheHandles)
{
    cut.setCutLine(&line, false);  // before the build: nothing
    EXPECT_FALSE(cut.initialised);
    build(2);
    ASSERT_TRUE(cut.initialised);
    EXPECT_FALSE(cut.splineWidget->GetClosed());
    EXPECT_TRUE(cut.splineEnabled);
    // Handles at (x, -y); the points written back are the same points.
    double h[3];
    cut.splineWidget->GetHandlePosition(0, h);
    EXPECT_DOUBLE_EQ(h[0], 100);
    EXPECT_DOUBLE_EQ(h[1], -500);
    ASSERT_EQ(line.points.size(), 2);
    EXPECT_NEAR(line.points[1].x(), 900, 1e-9);
    EXPECT_NEAR(line.points[1].y(), 500, 1e-9);
    // The value rises from 1 to 9 over 800 mm: integral 4000.
    ASSERT_GT(line.sampleCount, 100);
    EXPECT_NEAR(line.length, 800, 1e-6);
    EXPECT_NEAR(line.minValue, 1, 1e-4);
    EXPECT_NEAR(line.maxValue, 9, 1e-4);
    EXPECT_NEAR(line.positiveIntegral, 4000, 0.01);
    EXPECT_EQ(QString::fromStdString(cut.chart->GetTitle()), line.summary);
    // Larger values up, as in the line diagrams: the axis runs from below 1 up to above 9.
    EXPECT_LT(valueAxis()->GetMinimum(), 1.0);
    EXPECT_GT(valueAxis()->GetMaximum(), 9.0);

    // A drag step and the release: the diagram follows, the points take the handles.
    cut.splineWidget->SetHandlePosition(1, 900, -100, 0);
    cut.splineWidget->InvokeEvent(vtkCommand::InteractionEvent);
    EXPECT_NEAR(line.points[1].y(), 100, 1e-9);
    EXPECT_NEAR(line.length, std::hypot(800, 400), 1e-3);
    cut.splineWidget->SetHandlePosition(1, 500, -900, 0);
    cut.splineWidget->InvokeEvent(vtkCommand::EndInteractionEvent);
    EXPECT_NEAR(line.points[1].x(), 500, 1e-9);
    EXPECT_NEAR(line.points[1].y(), 900, 1e-9);
    EXPECT_NEAR(line.maxValue, 5, 1e-4);
    EXPECT_EQ(line.pointCount, 2);

    // Every component stands upright: forces and moments as well as the utilisations.
    for (int c : {36, 51, 55, 6, 50}) {
        area.component = c;
        cut.setCutLine(nullptr, false);
        EXPECT_LT(valueAxis()->GetMinimum(), valueAxis()->GetMaximum()) << c;
    }
    if (!qEnvironmentVariableIsEmpty("KOLPS_KEEP_PICTURES")) {
        area.component = 6;
        cut.setCutLine(&line, false);
        cut.show();
        cut.writePng((qEnvironmentVariable("KOLPS_KEEP_PICTURES") + "/cutline.png").toLocal8Bit());
        area.writeScreenPng((qEnvironmentVariable("KOLPS_KEEP_PICTURES") + "/cutline-area.png")
                                .toLocal8Bit(),
                            nullptr, nullptr);
    }
}

TEST_F(CutLineView, ClosedKindsShortLinesAndZeroDiagrams)
{
    build(3);
    EXPECT_TRUE(cut.splineWidget->GetClosed());
    KOLP_CUTLINE circle(2);
    circle.kind = 4;
    circle.points = {QPointF(200, 200), QPointF(800, 200), QPointF(500, 800)};
    cut.setCutLine(&circle, false);
    EXPECT_TRUE(cut.splineWidget->GetClosed());
    KOLP_CUTLINE open(3);
    open.kind = 1;
    open.points = {QPointF(200, 200), QPointF(800, 200)};
    cut.setCutLine(&open, false);
    EXPECT_FALSE(cut.splineWidget->GetClosed());

    // A single point: empty diagram, points left alone, spline switched off.
    KOLP_CUTLINE single(4);
    single.points = {QPointF(300, 300)};
    cut.setCutLine(&single, false);
    EXPECT_EQ(single.points.size(), 1);
    EXPECT_FALSE(cut.splineWidget->GetEnabled());
    EXPECT_EQ(cut.table->GetNumberOfRows(), 0);
    EXPECT_EQ(cut.chart->GetTitle(), "");

    // A line along x = 0, where nxx is 0: both integrals 0, no title.
    KOLP_CUTLINE edge(5);
    edge.points = {QPointF(0, 100), QPointF(0, 900)};
    cut.setCutLine(&edge, false);
    EXPECT_TRUE(cut.splineWidget->GetEnabled());
    EXPECT_NEAR(edge.positiveIntegral, 0, 1e-9);
    EXPECT_EQ(cut.chart->GetTitle(), "");
}

TEST_F(CutLineView, PrintScreenBuildsComputesAndKeepsTheTitle)
{
    DRUCKSCREEN_DATA screen(false);
    screen.kind = 5;
    screen.treeType = LastfallType;
    screen.resultObject = &loadCase;
    screen.linePlot->bounds[0] = -500;
    screen.linePlot->bounds[1] = 500;
    screen.linePlot->bounds[2] = -500;
    screen.linePlot->bounds[3] = 500;
    cut.valueAxisTitle = QStringLiteral("before");
    cut.setPrintScreen(&line, nullptr, 6);  // no screen: nothing
    EXPECT_EQ(cut.cutLine, nullptr);

    DRUCKSCREEN_DATA other(false);
    other.kind = 4;
    cut.setPrintScreen(&line, &other, 6);
    EXPECT_EQ(cut.cutLine, &line);
    EXPECT_FALSE(cut.initialised);
    EXPECT_EQ(line.sampleCount, 0);

    cut.setPrintScreen(&line, &screen, 6);
    EXPECT_TRUE(cut.initialised);
    EXPECT_EQ(cut.valueAxisTitle, QStringLiteral("before"));
    ASSERT_GT(line.sampleCount, 100);
    EXPECT_NEAR(line.sampleValue[0], 1, 1e-4);
    EXPECT_NEAR(line.positiveIntegral, 4000, 0.01);

    // By id: the cut line of the screen's line plot.
    meba95_data.cutLines = {&line};
    screen.linePlot->elementId = line.id;
    line.positiveIntegral = 0;
    EXPECT_EQ(cut.setPrintScreenById(7, 0, 0, &screen, 6), 7);
    EXPECT_NEAR(line.positiveIntegral, 4000, 0.01);
    screen.linePlot->elementId = line.id + 1000;
    EXPECT_EQ(cut.setPrintScreenById(3, 0, 0, &screen, 6), 3);
    EXPECT_EQ(cut.setPrintScreenById(0, 0, 0, &screen, 6), 0);
    meba95_data.cutLines.clear();
}
