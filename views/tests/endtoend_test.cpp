// The area view on real analyses by meshex and solvex, with load-case buffers made as the check
// run makes them: the wall of 5000 x 2800 mm in uniform tension (nxx is 10 N/mm everywhere) and
// the shipped example wall.
#include "fe/fenetreader.h"
#include "model/kolptreeitem.h"
#include "model/resultcaptions.h"
#include "fe/tests/feproject.h"
#include "views/tests/resultbuffers.h"
#include "views/tests/viewfixture.h"
#include "views/vtkcutline.h"
#include "views/vtkergline.h"
#include "model/kolprecords.h"
#include "model/kolpviews.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <vtkCommand.h>
#include <vtkPointData.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkSliderRepresentation2D.h>
#include <vtkSliderWidget.h>
#include <vtkTable.h>
#include <vtkUnstructuredGrid.h>
#include <vtkVariant.h>
#include <vtkWarpScalar.h>
#include <vtkWarpVector.h>

#include <cmath>

namespace {

class AnalysedWall : public AnalysisRunTestOf<> {
protected:
    int loadCase = 0;

    // The area view of a load-case component at the size given and a cut line from a to b over
    // the wall (centred on the origin), with the caption, value-axis title and integral unit that
    // the window gives the component.
    void cutAcross(VtkErgArea &area, VtkCutLine &cut, KOLP_CUTLINE &line, int component,
                   const QSize &size, QPointF a, QPointF b)
    {
        area.feNet = &d.kolp;
        area.showResult(&loadCase, 1, component, true);
        showAt(area, size.width(), size.height());
        cut.areaView = &area;
        line.kind = 1;
        line.points = {a, b};
        resultCaptionUnits(line.integralUnit, LastfallType, -1, component);
        resultCaption(line.valueCaption, nullptr, LastfallType, -1, 0, component, true);
        resultCaption(cut.valueAxisTitle, nullptr, LastfallType, -1, 0, component, false);
        const double w = d.wall.width / 2, h = d.wall.height / 2;
        cut.newErgSpline(&line, -w, w, -h, h, line.points, line.kind);
    }

    void TearDown() override
    {
        Free_APP_Result_Buffers();
        AnalysisRunTestOf<>::TearDown();
    }
};

} // namespace

TEST_F(AnalysedWall, TensionWallContourDeformationAndReadOut)
{
    tensionWall();
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    ASSERT_GT(d.kolp.netNodes.size(), 20);
    const LoadCaseBuffers buffers = makeLoadCaseBuffers(d.kolp, {&loadCase});
    ASSERT_NE(buffers.area, nullptr);
    EXPECT_EQ(buffers.area->npoint, d.kolp.netNodes.size());

    VtkErgArea view;
    QLabel label;
    view.feNet = &d.kolp;
    view.set_lbl_message(&label);
    view.showResult(&loadCase, 1, 6, true);
    double min = 0, max = 0;
    view.writeScreenPng(nullptr, &min, &max);
    // nxx = 10 N/mm (the rigid support lumped at its nodes leaves a few 1e-6 next to it).
    EXPECT_NEAR(min, 10.0, 1e-4);
    EXPECT_NEAR(max, 10.0, 1e-4);
    // The range is below 0.0001: d = 1, so every node is lifted to 50 x 10.
    view.sliderRep->SetValue(-1);
    view.sliderWidget->InvokeEvent(vtkCommand::InteractionEvent);
    for (int i = 0; i < d.kolp.netNodes.size(); ++i)
        EXPECT_NEAR(outputPoint(view.warpScalar->GetOutput(), i)[2], 500.0, 50 * 1e-4);
    view.sliderRep->SetValue(0);
    view.sliderWidget->InvokeEvent(vtkCommand::InteractionEvent);

    // A click on the corner node at (2500, 1400) mm (drawn at (2500, -1400)).
    showAt(view, 800, 500);
    d.wall.width = 5000;
    d.wall.height = 2800;
    view.fitInView();
    const int corner = d.kolp.nearestNetNode(2500, 1400);
    ASSERT_GE(corner, 0);
    view.renderer->SetWorldPoint(2500, -1400, 0, 1);
    view.renderer->WorldToDisplay();
    const double *p = view.renderer->GetDisplayPoint();
    vtkRenderWindowInteractor *i = view.renderWindow->GetInteractor();
    i->SetEventInformation(int(std::lround(p[0])) - 1, int(std::lround(p[1])) + 1);
    i->InvokeEvent(vtkCommand::LeftButtonPressEvent);
    i->InvokeEvent(vtkCommand::LeftButtonReleaseEvent);
    EXPECT_TRUE(label.text().endsWith(QStringLiteral("nxx = 10 [kN/m]"))) << label.text().toStdString();
    // The read-out names the picked element's node nearest to the clicked place: the corner
    // node, or where the net along the panel's edges is finer than the pixel, one of its
    // neighbours next to it.
    const QRegularExpressionMatch node = QRegularExpression(QStringLiteral(" Knoten (\\d+)\\(")).match(label.text());
    ASSERT_TRUE(node.hasMatch()) << label.text().toStdString();
    const FeNetNode *picked = d.kolp.nodeAt(node.captured(1).toInt() - 1);
    ASSERT_NE(picked, nullptr);
    EXPECT_LT(std::hypot(picked->x - d.kolp.netNodes[corner].x, picked->y - d.kolp.netNodes[corner].y), 20.0)
        << label.text().toStdString();

    // The deformed shape: f = 0.08 x diagonal / largest displacement, from the nodes' results.
    double M = 0.0;
    for (const FeNetNode &n : d.kolp.netNodes)
        M = std::max(M, std::hypot(n.inPlaneResults[0][0], n.inPlaneResults[0][1]));
    ASSERT_GT(M, 0.05);
    const double f = 0.08 * std::hypot(5000.0, 2800.0) / M;
    VtkErgArea deformed;
    deformed.feNet = &d.kolp;
    deformed.showDeformation(&loadCase, 1, 0, true);
    EXPECT_NEAR(deformed.sliderRep->GetValue(), f, f * 1e-9);
    EXPECT_NEAR(deformed.warpVector->GetScaleFactor(), f, f * 1e-9);
    // The loaded right edge is drawn moved to the right: the wall in tension looks longer.
    double bounds[6], uxLeft = 1e300, uxRight = -1e300;
    for (const FeNetNode &n : d.kolp.netNodes) {
        if (n.x == -2500.0)
            uxLeft = std::min(uxLeft, n.inPlaneResults[0][0]);
        if (n.x == 2500.0)
            uxRight = std::max(uxRight, n.inPlaneResults[0][0]);
    }
    deformed.warpVector->GetOutput()->GetBounds(bounds);
    EXPECT_NEAR(bounds[0], -2500.0 + f * uxLeft, 1e-3);
    EXPECT_NEAR(bounds[1], 2500.0 + f * uxRight, 1e-3);

    // Pictures of both views for the eye.
    const std::string contour = dir.path() + "/contour.png";
    EXPECT_EQ(view.writeScreenPng(contour.c_str(), nullptr, nullptr), 1);
    if (!qEnvironmentVariableIsEmpty("KOLPS_KEEP_PICTURES")) {
        QFile::copy(QString::fromStdString(contour),
                    qEnvironmentVariable("KOLPS_KEEP_PICTURES") + "/tension-contour.png");
        deformed.resize(800, 500);
        deformed.writeScreenPng((qEnvironmentVariable("KOLPS_KEEP_PICTURES") + "/tension-deformed.png")
                                    .toLocal8Bit()
                                    .constData(),
                                nullptr, nullptr);
    }
}

// The same wall along a cut line and along its supported left edge: the resultant force through
// a vertical section is 10 N/mm x its length, the reaction of the support is the 28 kN load.
TEST_F(AnalysedWall, TensionWallCutLineAndSupportDiagram)
{
    tensionWall();
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    makeLoadCaseBuffers(d.kolp, {&loadCase});
    d.wall.width = 5000;
    d.wall.height = 2800;

    VtkErgArea area;
    VtkCutLine cut;
    KOLP_CUTLINE line(1);
    cutAcross(area, cut, line, 6, QSize(800, 500), QPointF(1000, -1300), QPointF(1000, 1300));
    ASSERT_GT(line.sampleCount, 100);
    EXPECT_NEAR(line.minValue, 10.0, 1e-3);
    EXPECT_NEAR(line.maxValue, 10.0, 1e-3);
    EXPECT_NEAR(line.length, 2600.0, 1e-6);
    // 10 N/mm over 2600 mm: 26000 N, printed in N.
    EXPECT_NEAR(line.positiveIntegral, 10.0 * 2600.0, 26.0);
    EXPECT_DOUBLE_EQ(line.negativeIntegral, 0.0);
    EXPECT_TRUE(line.summary.endsWith(QStringLiteral(" [N]"))) << line.summary.toStdString();

    // The support carries the load across its line (pm) or along it (pl), by its axes.
    KOLP_LINESUPPORT *support = d.lineSupports[0];
    const QList<FeLineResult *> results = d.kolp.lineSupportResults(support->feLines());
    ASSERT_FALSE(results.isEmpty());
    ASSERT_TRUE(results[0]->valid);
    const FeNetNode *first = d.kolp.nodeAt(results[0]->nodeNumbers[0] - 1);
    const int sign = support->orientationAt(first->x, first->y);
    VtkErgLine diagram;
    diagram.feNet = &d.kolp;
    diagram.resize(800, 400);
    double reaction = 0.0;
    for (int component : {6, 7}) {
        diagram.showLineSupportDiagram(&loadCase, 3, component, -1, "Linienlager 1", results, {},
                                       sign);
        reaction = std::max(reaction, std::fabs(diagram.positiveArea + diagram.negativeArea));
    }
    EXPECT_NEAR(reaction, 28.0, 0.028);

    // The picture of the support's print screen.
    DRUCKSCREEN_DATA screen(false);
    screen.kind = 4;
    screen.resultObject = &loadCase;
    screen.linePlot->elementId = support->id;
    diagram.hide();
    const std::string picture = dir.path() + "/support.png";
    diagram.writePrintScreenDiagramPng(picture.c_str(), 0, 0, &screen, 7, -1);
    const QImage image(QString::fromStdString(picture));
    ASSERT_FALSE(image.isNull());
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 3);
    if (!qEnvironmentVariableIsEmpty("KOLPS_KEEP_PICTURES")) {
        QFile::copy(QString::fromStdString(picture),
                    qEnvironmentVariable("KOLPS_KEEP_PICTURES") + "/tension-support.png");
        cut.show();
        cut.writePng((qEnvironmentVariable("KOLPS_KEEP_PICTURES") + "/tension-cutline.png")
                         .toLocal8Bit()
                         .constData());
    }
}

// The plate strip of 4000 x 1000 mm, hinged on its short edges under 1 kN/m²: at midspan
// mxx = q L² / 8 = 1 x 4² / 8 = 2 kNm/m, so a cut across it there from y = -450 to 450 mm
// (0.9 m) integrates to 2 x 0.9 = 1.8 kNm, whichever unit system the analysis runs in. The window
// shows qx (its integral in N); the print screen's plot asks for mxx, and the cut line's integral
// and its unit follow the plot.
TEST_F(AnalysedWall, PrintedCutLineIntegralInBothUnitSystems)
{
    plateStrip();
    calc_mode = CALC_PLATTE;
    for (int units : {0, 1}) {
        SCOPED_TRACE(units);
        d.unitsKNm = units;
        ASSERT_EQ(d.cal_lastfaelle(false), 1);
        Free_APP_Result_Buffers();
        makeLoadCaseBuffers(d.kolp, {&loadCase});

        VtkErgArea area;
        VtkCutLine cut;
        KOLP_CUTLINE line(1);
        cutAcross(area, cut, line, 12, QSize(800, 300), QPointF(0, -450), QPointF(0, 450));
        EXPECT_EQ(line.integralUnit, QStringLiteral("[N]"));

        DRUCKSCREEN_DATA screen(false);
        screen.kind = 5;
        screen.treeType = LastfallType;
        screen.resultObject = &loadCase;
        cut.setPrintScreen(&line, &screen, 9);
        EXPECT_EQ(line.integralUnit, QStringLiteral("[kNm]"));
        EXPECT_EQ(line.valueCaption, QStringLiteral("[kNm/m]"));
        EXPECT_NEAR(std::fabs(line.maxValue), 2.0, 0.04);
        const double integral = line.positiveIntegral + line.negativeIntegral;
        EXPECT_NEAR(std::fabs(integral), 1.8, 0.036);
        EXPECT_TRUE(line.summary.endsWith(QStringLiteral(" [kNm]"))) << line.summary.toStdString();
        EXPECT_TRUE(line.summary.contains(QString::number(integral, 'f', 3)))
            << line.summary.toStdString();
        if (units == 1 && !qEnvironmentVariableIsEmpty("KOLPS_KEEP_PICTURES")) {
            cut.show();
            cut.writePng((qEnvironmentVariable("KOLPS_KEEP_PICTURES") + "/strip-cutline-mxx.png")
                             .toLocal8Bit()
                             .constData());
        }
    }
}

// A wall of 5000 x 2800 mm on a line support along its foot (y = 1400), cut by a door 1000 mm
// wide in its middle (x = -500 to 500) that reaches the foot, under 10 kN/m down its top edge.
// The support's line in the door carries nothing; the load over the door goes down the jambs, so
// the reaction peaks beside the door. The diagram runs from the support's start (x = -2500) to
// its end (x = 2500), s = x + 2500: the largest reaction stands within 300 mm (the net's spacing
// there) of the door's edges s = 2000 and s = 3000, and the reactions sum to 10 kN/m x 5 m = 50 kN.
TEST_F(AnalysedWall, SupportCutByADoorPeaksAtTheDoorsEdge)
{
    d.openings = {new KOLP_LOCH(-500, -600, 1000, 2000, 1)};
    KOLP_LINESUPPORT *support = standingWall();
    support->cutWithOpenings = 1;
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    makeLoadCaseBuffers(d.kolp, {&loadCase});

    const QList<FeLineResult *> results = d.kolp.lineSupportResults(support->feLines());
    int placeholders = 0;
    for (const FeLineResult *r : results)
        placeholders += r && !r->valid ? 1 : 0;
    ASSERT_GE(results.size(), 2);
    EXPECT_GE(placeholders, 1);  // the piece in the door
    VtkErgLine diagram;
    diagram.feNet = &d.kolp;
    diagram.resize(800, 400);
    testing::internal::CaptureStdout();
    diagram.showLineSupportDiagram(&loadCase, 3, 7, -1, "Linienlager 1", results, {}, 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(diagram.positionAxisTitle, QStringLiteral("s [mm] von A(-2500/1400) ----- E(2500/1400)"));
    // The positions run from 0 to the support's length without a step back.
    const vtkIdType rows = diagram.table->GetNumberOfRows();
    ASSERT_GT(rows, 10);
    double peakS = 0.0, peak = 0.0, last = -1.0;
    for (vtkIdType r = 0; r < rows; ++r) {
        const double s = diagram.table->GetValue(r, 0).ToDouble();
        const double v = std::fabs(diagram.table->GetValue(r, 2).ToDouble());
        EXPECT_GE(s, last - 1e-9) << r;
        last = s;
        if (v > peak) {
            peak = v;
            peakS = s;
        }
    }
    EXPECT_NEAR(last, 5000.0, 1e-6);
    EXPECT_TRUE((peakS >= 1700.0 && peakS <= 2000.0) || (peakS >= 3000.0 && peakS <= 3300.0)) << peakS;
    // In the door (2000 < s < 3000) the support carries nothing.
    for (vtkIdType r = 0; r < rows; ++r) {
        const double s = diagram.table->GetValue(r, 0).ToDouble();
        if (s > 2001.0 && s < 2999.0) {
            EXPECT_EQ(diagram.table->GetValue(r, 2).ToDouble(), 0.0) << s;
        }
    }
    // The supports carry the whole load (the analysis' reaction sum in N, exact); the diagram's
    // integral takes the nodal line forces by the trapezoidal rule, within 1 % of it beside the
    // peaks at the jambs.
    ASSERT_EQ(d.kolp.summaries.size(), 1);
    EXPECT_NEAR(std::fabs(d.kolp.summaries[0].values[4]), 50000.0, 0.05);
    EXPECT_NEAR(std::fabs(diagram.positiveArea + diagram.negativeArea), 50.0, 0.5);
    if (!qEnvironmentVariableIsEmpty("KOLPS_KEEP_PICTURES")) {
        diagram.show();
        diagram.writeScreenPng((qEnvironmentVariable("KOLPS_KEEP_PICTURES") + "/door-support.png")
                                   .toLocal8Bit()
                                   .constData(),
                               0, 0);
    }
}

// The shipped example wall (4000 x 2800 mm with an opening, hung from its top edge) analysed by
// solvex: the contour of nxx of load case 1 spans exactly the smallest and largest nodal nxx.
TEST_F(AnalysedWall, ShippedExampleContour)
{
    const std::string base = femBase();
    QFile::copy(QString(KOLPS_SOURCE_DIR) + "/examples/wand/wand95_00_fem.inp",
                QString::fromStdString(base + ".inp"));
    QProcess solvex;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    solvex.setProcessEnvironment(env);
    solvex.setWorkingDirectory(QString::fromStdString(dir.path()));
    solvex.start(QString(KOLPS_PROGRAM_DIR) + "/solvex", {QString::fromStdString(base), "0"});
    ASSERT_TRUE(solvex.waitForFinished(300000));
    ASSERT_EQ(solvex.exitCode(), 1);
    d.unitsKNm = 0;
    ASSERT_EQ(readNetFile(d.kolp, true, true), 0);
    ASSERT_EQ(d.read_FEM_kolp(d.kolp, CALC_SCHEIBE), 0);
    d.kolp.loadCaseNumbers = {1, 2};
    int other = 0;
    makeLoadCaseBuffers(d.kolp, {&loadCase, &other});
    d.calc_state = 0x0d;

    double lo = 1e300, hi = -1e300;
    for (const FeNetNode &n : d.kolp.netNodes) {
        lo = std::min(lo, n.inPlaneResults.value(0).value(4));
        hi = std::max(hi, n.inPlaneResults.value(0).value(4));
    }
    ASSERT_LT(lo, hi);
    VtkErgArea view;
    view.feNet = &d.kolp;
    QString caption;
    resultCaption(caption, nullptr, LastfallType, -1, 2, 6, false);
    view.caption = caption;
    view.showResult(&loadCase, 1, 6, true);
    showAt(view, 900, 600);
    d.wall.shape = 1;
    d.wall.outline = {QPointF(0, 0), QPointF(4000, 0), QPointF(4000, 2800), QPointF(0, 2800)};
    view.fitInView();
    double min = 0, max = 0;
    const std::string picture = dir.path() + "/wand.png";
    EXPECT_EQ(view.writeScreenPng(picture.c_str(), &min, &max), 1);
    EXPECT_NEAR(min, lo, std::fabs(lo) * 1e-6);
    EXPECT_NEAR(max, hi, std::fabs(hi) * 1e-6);
    EXPECT_EQ(QImage(QString::fromStdString(picture)).size(), QSize(900, 600));
    if (!qEnvironmentVariableIsEmpty("KOLPS_KEEP_PICTURES"))
        QFile::copy(QString::fromStdString(picture),
                    qEnvironmentVariable("KOLPS_KEEP_PICTURES") + "/wand-contour.png");
}
