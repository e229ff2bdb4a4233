// The cut-line view: spline in the area view, probe of the result surface, diagram and summary.
#include "views/vtkcutline.h"

#include "kvtlib/kvtmem.h"
#include "model/kolpdata.h"
#include "model/kolptreeitem.h"
#include "model/kolpviews.h"
#include "model/workingfiles.h"
#include "model/resultcaptions.h"
#include "mutools/mumessage.h"
#include "views/charthelpers.h"
#include "views/vtkergarea.h"

#include <QFile>
#include <QSignalBlocker>
#include <QSplitter>

#include <vtkAxis.h>
#include <vtkChartXY.h>
#include <vtkContextScene.h>
#include <vtkContextView.h>
#include <vtkFloatArray.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkGeometryFilter.h>
#include <vtkPNGWriter.h>
#include <vtkParametricFunctionSource.h>
#include <vtkParametricSpline.h>
#include <vtkPlot.h>
#include <vtkPointSet.h>
#include <vtkPolyData.h>
#include <vtkProbeFilter.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkSplineWidget.h>
#include <vtkTable.h>
#include <vtkWarpScalar.h>

#include <cfloat>
#include <cmath>

namespace {

// Lays a spline over the area view's result surface, reads the surface along it and plots the
// values over the length. newErgSpline builds the widget, geometry filter and probe; until then
// setCutLine returns at once. A drag and setCutLine both lead to Execute, which refreshes the
// spline's points, samples them in computeDiagram and draws in redrawDiagram. The cut line object
// is shared state: its points place the handles, and moved handles, samples, extremes and
// integrals go back into it. Its y runs opposite to the area view's.
constexpr int splineResolution = 300;

// y of the area view from y of the cut line and back. A point on the x axis stays at +0, never
// -0: the data file would otherwise read "-0.000000" after one session and "0.000000" after the
// next, and a save without a change would not write the same bytes.
double flipped(double y)
{
    // A negated +0 would be -0, while 0.0 - 0.0 is +0. Other values just change sign, so flipping
    // twice gives the old value: 56.8, -56.8, 56.8.
    return 0.0 - y;
}

bool closedKind(const KOLP_CUTLINE *line)
{
    // A null line counts as open, because newErgSpline goes on with a null line too.
    return line && (line->kind == 3 || line->kind == 4);
}

// Four arrays of n doubles, all or none: false (nothing allocated) when one fails.
bool allocateSamples(KOLP_CUTLINE *line, int n)
{
    double **arrays[] = {&line->sampleS, &line->sampleX, &line->sampleY, &line->sampleValue};
    for (double **a : arrays) {
        *a = static_cast<double *>(
            KVTMalloc("vtkcutline", __LINE__, "null", sizeof(double) * size_t(n)));
        // The arrays obtained before the failing one are released here, so the caller has nothing
        // to clean up.
        if (!*a) {
            line->freeSamples();
            return false;
        }
    }
    // Set last, once all four arrays exist; redrawDiagram decides by this count whether there is a
    // curve to draw.
    line->sampleCount = n;
    return true;
}

} // namespace

// ---- Spline observer -----------------------------------------------------------------------

void VtkCutLine::vtkSWCallbackView::Execute(vtkObject *, unsigned long, void *)
{
    if (!owner || !owner->splineWidget || !owner->cutLine)
        return;
    // The order matters: computeDiagram probes the points filled here, and redrawDiagram reads the
    // length, extremes and summary that computeDiagram leaves in the cut line.
    owner->fillSplinePolyData();
    owner->computeDiagram(true);
    owner->redrawDiagram();
}

// ---- Construction --------------------------------------------------------------------------

VtkCutLine::VtkCutLine()
{
    renderWindow = vtkSmartPointer<vtkGenericOpenGLRenderWindow>::New();
    table = vtkSmartPointer<vtkTable>::New();
    // The order of the two columns is fixed: s is column 0 and the value column 1, as the plots
    // and computeDiagram address them by number.
    sColumn = vtkSmartPointer<vtkFloatArray>::New();
    sColumn->SetName("X Axis");
    table->AddColumn(sColumn);
    valueColumn = vtkSmartPointer<vtkFloatArray>::New();
    valueColumn->SetName("Wert");
    table->AddColumn(valueColumn);
    contextView = vtkSmartPointer<vtkContextView>::New();
    renderer = vtkSmartPointer<vtkRenderer>::New();
    chart = vtkSmartPointer<vtkChartXY>::New();
    splinePolyData = vtkSmartPointer<vtkPolyData>::New();

    fontsDir = systemFontsFolder();
    calibriFile = fontsDir + QStringLiteral("calibri.ttf");
    arialFile = fontsDir + QStringLiteral("arial.ttf");
    tahomaFile = fontsDir + QStringLiteral("tahoma.ttf");
    sAxisTitle = QStringLiteral("s [mm]");
    setSigma0Title();
    // fontFile points into this byte array, so the array has to live until the last use of the
    // pointer below. An empty name is passed on as null.
    const QByteArray font = fontFileFor(tahomaFile);
    const char *fontFile = font.isEmpty() ? nullptr : font.constData();
    prepareChart(chart, fontFile);

    // The chart is shown (empty) from the start: the renderer first, the context view's
    // renderer drawn over it.
    renderWindow->AddRenderer(renderer);
    setRenderWindow(renderWindow);
    contextView->SetRenderWindow(renderWindow);
    contextView->GetRenderWindow()->SetMultiSamples(0);
    contextView->GetRenderer()->SetBackground(1, 1, 1);
    contextView->GetScene()->AddItem(chart);
    styleChartAxes(chart->GetAxis(vtkAxis::BOTTOM), chart->GetAxis(vtkAxis::LEFT), fontFile);
}

VtkCutLine::~VtkCutLine()
{
    // The spline lives in the area view's interactor; it is switched off before the view goes.
    if (splineWidget) {
        // Switching off needs the interactor, so it comes before the interactor is taken away. The
        // observers go too, since the callback holds a plain pointer to this object.
        splineWidget->EnabledOff();
        splineWidget->RemoveAllObservers();
        splineWidget->SetInteractor(nullptr);
        splineWidget->Delete();
    }
    if (splineCallback)
        splineCallback->Delete();
}

// The title setters only store the text; the axis takes it at the next setCutLine or newErgSpline.
void VtkCutLine::setSigma0Title()
{
    valueAxisTitle = QStringLiteral("\u03C3\u2080 [N/mm\u00B2]");
}

void VtkCutLine::setSigma90Title()
{
    valueAxisTitle = QStringLiteral("\u03C3\u2089\u2080 [N/mm\u00B2]");
}

void VtkCutLine::setTauXYTitle()
{
    valueAxisTitle = QStringLiteral("\u03C4xy [N/mm\u00B2]");
}

// ---- Building and showing ------------------------------------------------------------------

void VtkCutLine::newErgSpline(KOLP_CUTLINE *line, double xmin, double xmax, double ymin,
                              double ymax, const QList<QPointF> &points, int type)
{
    // Recorded before the checks, so a call that is turned down below appears in the log as well.
    log.record(QStringLiteral("newErgSpline(%1,%2,%3,%4,%5,%6)")
                   .arg(xmin)
                   .arg(xmax)
                   .arg(ymin)
                   .arg(ymax)
                   .arg(points.size())
                   .arg(type));
    // The spline lies on the area view's result surface; without a drawn surface there is
    // nothing to lay it on yet.
    if (!areaView || initialised || !areaView->warpScalar)
        return;
    cutLine = line;
    areaInteractor = areaView->renderWindow->GetInteractor();

    areaView->fitInView();
    geometryFilter = vtkSmartPointer<vtkGeometryFilter>::New();
    // Connected to the port and not to a data object, so a changed lift or result reaches the
    // probe at its next update.
    geometryFilter->SetInputConnection(areaView->warpScalar->GetOutputPort());
    geometryFilter->Update();

    splineWidget = vtkSplineWidget::New();
    splineWidget->SetInteractor(areaInteractor);
    // The widget takes the finished data object, which is why the filter was run just before.
    splineWidget->SetInputData(geometryFilter->GetOutput());
    splineWidget->KeyPressActivationOn();
    splineWidget->PlaceWidget(xmin, xmax, ymin, ymax, 0, 0);
    splineWidget->SetCurrentRenderer(areaView->renderer);
    // The handles are held in the plane z = 0. computeDiagram relies on it: there the z of a
    // sample is its value alone.
    splineWidget->ProjectToPlaneOn();
    splineWidget->SetProjectionNormal(VTK_PROJECTION_XY);
    splineWidget->SetProjectionPosition(0.0);
    splineWidget->SetHandleSize(0.007);
    splineWidget->SetResolution(splineResolution);
    // Whether the spline closes follows from line->kind; the type argument goes only into the log.
    splineWidget->SetClosed(closedKind(line));
    // This first placement takes y as given. setCutLine at the end places the handles again from
    // the cut line's own points, with y flipped.
    const bool usable = placeHandles(points, false);

    newProbe(usable);

    splineCallback = vtkSWCallbackView::New();
    splineCallback->owner = this;
    splineCallback->areaView = areaView;

    chart->ClearPlots();
    addZeroLine(chart, 0, line ? line->length : 0.0);
    if (table->GetNumberOfRows() >= 2) {
        vtkPlot *values = chart->AddPlot(vtkChart::LINE);
        values->SetLegendVisibility(true);
        values->SetInputData(table, 0, 1);
        values->SetColor(0, 0, 180, 255);
        values->SetWidth(1.0);
    }
    chart->GetAxis(vtkAxis::BOTTOM)->SetTitle(sAxisTitle.toStdString());
    chart->GetAxis(vtkAxis::LEFT)->SetTitle(valueAxisTitle.toStdString());

    // Observed only now, after the handles are placed and the probe exists. One event comes during
    // a drag, the other when it ends, and both run the same callback.
    splineWidget->AddObserver(vtkCommand::EndInteractionEvent, splineCallback, 0);
    splineWidget->AddObserver(vtkCommand::InteractionEvent, splineCallback, 0);

    if (!offScreen)
        show();
    // Has to be set before setCutLine, which does nothing while it is false.
    initialised = true;
    setCutLine(line, true);
    if (splitter)
        splitter->setSizes({10000, 10000, 4000});
}

bool VtkCutLine::placeHandles(const QList<QPointF> &points, bool flip)
{
    // Fewer than two points make no line: the widget is switched off and false tells the caller
    // that there is nothing to sample.
    if (points.size() < 2) {
        splineWidget->EnabledOff();
        splineEnabled = false;
        return false;
    }
    // The number comes first, since SetHandlePosition can address only handles that exist.
    splineWidget->SetNumberOfHandles(points.size());
    for (int i = 0; i < points.size(); ++i)
        splineWidget->SetHandlePosition(i, points[i].x(), flip ? flipped(points[i].y()) : points[i].y(),
                                        0.0);
    splineWidget->SetResolution(splineResolution);
    splineWidget->SetClosed(closedKind(cutLine));
    splineWidget->EnabledOn();
    splineEnabled = true;
    return true;
}

void VtkCutLine::fillSplinePolyData()
{
    // The widget's own polyline follows its handles only when it is drawn next; the spline is
    // evaluated here so that a drag step and a handle set by a program give the current line.
    auto source = vtkSmartPointer<vtkParametricFunctionSource>::New();
    source->SetParametricFunction(splineWidget->GetParametricSpline());
    source->SetUResolution(splineWidget->GetResolution());
    source->Update();
    // Copied into the existing object, because the probe holds that object as its input; a new one
    // would not reach it without newProbe.
    splinePolyData->ShallowCopy(source->GetOutput());
}

void VtkCutLine::newProbe(bool withSpline)
{
    if (withSpline)
        fillSplinePolyData();
    probeFilter = vtkSmartPointer<vtkProbeFilter>::New();
    probeFilter->SetInputData(splinePolyData);
    probeFilter->SetSourceConnection(geometryFilter->GetOutputPort());
    probeFilter->Update();
}

void VtkCutLine::setCutLine(KOLP_CUTLINE *line, bool fitView)
{
    log.record(QStringLiteral("setCutLine(%1)").arg(fitView ? 1 : 0));
    if (!initialised)
        return;
    // A fresh, empty object, so that an unusable line leaves no old points to probe. newProbe
    // below must follow to make it the probe's input.
    splinePolyData = vtkSmartPointer<vtkPolyData>::New();
    // Null keeps the current cut line and lays it again, for instance on a new result.
    if (line)
        cutLine = line;
    if (fitView)
        areaView->fitInView();
    // Connected again so that the warp filter the area view holds now is the one read.
    geometryFilter->SetInputConnection(areaView->warpScalar->GetOutputPort());
    geometryFilter->Update();

    const bool usable = cutLine && placeHandles(cutLine->points, true);
    newProbe(usable);
    chart->GetAxis(vtkAxis::BOTTOM)->SetTitle(sAxisTitle.toStdString());
    chart->GetAxis(vtkAxis::LEFT)->SetTitle(valueAxisTitle.toStdString());
    areaView->renderWindow->Render();

    // Called directly, so a line set by the program takes the same path as a drag step.
    if (usable)
        splineCallback->Execute(splineWidget, 0, nullptr);
    else
        clearDiagram();
    renderChart();
}

void VtkCutLine::updateErgSpline()
{
    // Samples the spline where its handles stand and writes them back over the cut line's points.
    // Points changed elsewhere need setCutLine, which moves the handles first.
    if (initialised && cutLine && cutLine->points.size() >= 2)
        splineCallback->Execute(splineWidget, 0, nullptr);
    if (!offScreen)
        show();
}

void VtkCutLine::setSplineEnabled(bool on)
{
    log.record(QStringLiteral("setSplineEnabled(%1)").arg(on ? 1 : 0));
    const bool usable = on && initialised && cutLine && cutLine->points.size() >= 2;
    if (splineWidget) {
        splineWidget->SetEnabled(usable ? 1 : 0);
        areaView->renderWindow->Render();
    }
    // Without a widget the wish itself is stored, with one the state it really got: on is refused
    // for a line of fewer than two points.
    splineEnabled = splineWidget ? usable : on;
}

void VtkCutLine::clearDiagram()
{
    table->SetNumberOfRows(0);
    chart->ClearPlots();
    addZeroLine(chart, 0, 0);
    chart->SetTitle("");
}

void VtkCutLine::renderChart()
{
    // Marked even when nothing is drawn now, so that the next drawing does not reuse the old
    // picture.
    contextView->GetScene()->SetDirty(true);
    if (isVisible() && renderWindow->GetReadyForRendering())
        contextView->Render();
}

void VtkCutLine::redrawDiagram()
{
    chart->ClearPlots();
    // cutLine and splineWidget are used unchecked here; Execute tests both before it calls.
    addZeroLine(chart, 0, cutLine->length);
    // A line needs two samples.
    vtkPlot *values = cutLine->sampleCount >= 2 ? chart->AddPlot(vtkChart::LINE) : nullptr;
    if (values) {
        values->SetInputData(table, 0, 1);
        values->SetWidth(1.0);
        values->SetColor(0, 0, 180, 255);
    }

    // Larger values up, as in the line diagrams of supports, beams and joints and in the print
    // list, so that every diagram of the window reads in one direction.
    double range[2] = {cutLine->minValue, cutLine->maxValue};
    setFixedAxisRange(chart->GetAxis(vtkAxis::LEFT), range, false);

    // The handles go back into the cut line: the area view's y points up.
    cutLine->points.clear();
    const int handles = splineWidget->GetNumberOfHandles();
    for (int i = 0; i < handles; ++i) {
        double p[3];
        splineWidget->GetHandlePosition(i, p);
        cutLine->points.append(QPointF(p[0], flipped(p[1])));
    }
    cutLine->pointCount = handles;

    // A cut with values of 0 throughout has no area on either side and gets no title, though its
    // summary is still filled.
    if (cutLine->positiveIntegral > 0 || cutLine->negativeIntegral < 0) {
        chart->SetTitle(cutLine->summary.toStdString());
        if (values)
            values->SetLabel(cutLine->summary.toStdString());
    } else {
        chart->SetTitle("");
    }
    renderChart();
}

// ---- Sampling ------------------------------------------------------------------------------

void VtkCutLine::computeDiagram(bool withIntegrals)
{
    if (!cutLine || !probeFilter)
        return;
    KOLP_CUTLINE *line = cutLine;
    auto warp = vtkSmartPointer<vtkWarpScalar>::New();
    // The warp moves each probed point along z by its scalar with the default factor 1. Starting
    // from z = 0, a point with the value 2.5 ends at z = 2.5, which the loop reads as v.
    warp->SetInputConnection(probeFilter->GetOutputPort());
    warp->Update();
    vtkPointSet *samples = warp->GetOutput();
    int n = samples ? int(samples->GetNumberOfPoints()) : 0;

    // Without this flag the integrals of the last run stay and are used again in the summary.
    if (withIntegrals) {
        line->positiveIntegral = 0.0;
        line->negativeIntegral = 0.0;
        line->summary.clear();
    }
    double min = DBL_MAX, max = -DBL_MAX;
    // Must precede allocateSamples, which overwrites the four pointers and would lose the old
    // arrays.
    line->freeSamples();
    if (n > 0 && !allocateSamples(line, n)) {
        Put_Message("%s: kein Speicher f\201r %d Werte.", line->name, n);
        // The run goes on as if there were no samples: empty table, length 0 and extremes 0.
        n = 0;
    }
    line->length = 0.0;
    table->SetNumberOfRows(n);

    double s = 0.0, px = 0.0, py = 0.0, pv = 0.0;
    for (int i = 0; i < n; ++i) {
        double p[3];
        samples->GetPoint(i, p);
        const double v = p[2];
        if (i > 0) {
            // Measured in the plane only, since z holds the value: from (0, 0) to (300, 400) s
            // grows by 500 whatever the values are.
            const double d = std::hypot(p[0] - px, p[1] - py);
            s += d;
            if (withIntegrals)
                integrateSegment(pv, v, d, &line->positiveIntegral, &line->negativeIntegral);
        }
        line->length = s;
        if (v <= min)
            min = v;
        if (v > max)
            max = v;
        table->SetValue(i, 0, s);
        table->SetValue(i, 1, v);
        line->sampleS[i] = s;
        line->sampleX[i] = p[0];
        line->sampleY[i] = p[1];
        line->sampleValue[i] = v;
        px = p[0];
        py = p[1];
        pv = v;
    }
    // Without a sample the diagram is empty: extremes 0, not the start values.
    if (n == 0)
        min = max = 0.0;
    line->minValue = min;
    line->maxValue = max;
    table->Modified();

    // Scaled only when the sums were formed in this run, or kept ones would shrink again each
    // time. A sum of 2500 becomes 2.5 kNm; other units keep theirs.
    if (withIntegrals && line->integralUnit == QStringLiteral("[kNm]")) {
        line->positiveIntegral *= 0.001;
        line->negativeIntegral *= 0.001;
    }
    auto f = [](double v) { return fixedText(v, 3); };
    line->summary = QStringLiteral("min/max = ") + f(min) + QStringLiteral(" / ") + f(max)
                    + QStringLiteral(" ") + line->valueCaption + QStringLiteral(" ,  ")
                    + integralText(line->positiveIntegral, line->negativeIntegral,
                                   line->integralUnit);
    if (geometryFilter)
        geometryFilter->Update();
    probeFilter->Update();
}

// ---- Print screens and pictures ------------------------------------------------------------

void VtkCutLine::setPrintScreen(KOLP_CUTLINE *line, DRUCKSCREEN_DATA *screen, int component)
{
    log.record(QStringLiteral("setPrintScreen(%1)").arg(component));
    if (!screen)
        return;
    cutLine = line;
    // Other kinds of screen are not cut lines: the chart is drawn again as it stands.
    if (screen->kind != 5) {
        renderChart();
        return;
    }
    const QSignalBlocker blocker(this);
    // Keeps newErgSpline from showing the window while a picture is made for printing.
    offScreen = true;
    // resultCaption writes the plot's title into the member, so the window's own is kept aside.
    const QString savedTitle = valueAxisTitle;
    const int checkType = screenCheckType(screen);
    resultCaption(valueAxisTitle, nullptr, screen->treeType, checkType, screen->subType, component,
                  false);
    // The plot's own quantity, which need not be the one the window shows: its caption and the
    // unit (and scale) of its integral, which the print list reads with the integral.
    if (line) {
        resultCaptionUnits(line->integralUnit, screen->treeType, checkType, component);
        resultCaption(line->valueCaption, nullptr, screen->treeType, checkType, screen->subType,
                      component, true);
    }
    if (areaView) {
        // The surface has to carry the plot's result first: newErgSpline turns back without a warp
        // filter, and the sampling reads the values from it.
        areaView->showResult(screen->resultObject, 1, component, true);
        if (!initialised && line && screen->linePlot) {
            const double *b = screen->linePlot->bounds;
            newErgSpline(line, b[0], b[1], b[2], b[3], line->points, line->kind);
        } else {
            setCutLine(line, true);
        }
    }
    // Only the member goes back; the axis keeps the plot's title for the picture until a later
    // setCutLine.
    valueAxisTitle = savedTitle;
    offScreen = false;
    renderChart();
}

int VtkCutLine::setPrintScreenById(int status, int, int, DRUCKSCREEN_DATA *screen, int component)
{
    if (status == 0 || !screen || !screen->linePlot)
        return status;
    const int index = meba95_data.cutLineIndex(screen->linePlot->elementId);
    // An element without a cut line is passed over. The status comes back unchanged on every path.
    if (index < 0 || index >= meba95_data.cutLines.size())
        return status;
    setPrintScreen(meba95_data.cutLines[index], screen, component);
    return status;
}

int VtkCutLine::writePng(const char *fileName)
{
    // A missing name gives 0 without a message; only a failed write reports one.
    if (!fileName || !*fileName)
        return 0;
    if (!writeRenderersPng(this, renderWindow, {renderer.Get(), contextView->GetRenderer()},
                           false, QFile::decodeName(fileName), pngWriter)) {
        Put_Message("Das Bild %s konnte nicht geschrieben werden.", savedFileName(fileName).constData());
        return 0;
    }
    return 1;
}

void VtkCutLine::detachSpline()
{
    if (!splineWidget)
        return;
    // Switched off while the interactor is still set, as the widget needs it for that.
    splineWidget->EnabledOff();
    splineWidget->SetInteractor(nullptr);
    splineWidget->SetCurrentRenderer(nullptr);
    splineWidget->RemoveAllObservers();
    if (splineCallback)
        splineCallback->Delete();
    // Cleared, like splineWidget below, so that the destructor does not release it a second time.
    splineCallback = nullptr;
    splineEnabled = false;
    initialised = false;  // a later newErgSpline builds the spline again
    splineWidget->Delete();
    splineWidget = nullptr;
    if (areaView)
        areaView->renderWindow->Render();
}
