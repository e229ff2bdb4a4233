// VtkCutLine: the diagram of a result along a cut line. The cut line is an editable spline with
// handles in the area result view (VtkErgArea); the probe of the shown result surface along the
// spline gives the value over the distance s, drawn in a vtkChartXY of this widget. Dragging a
// handle recomputes the diagram at once and writes the handles back into the cut line record
// (a handle (x, y) is the point (x, -y): the area view's y points up). The samples, extremes,
// integrals and the summary text go into the cut line record, where the print lists read them.
//
// Calling order: construct, set areaView (and splitter); newErgSpline once (it builds the
// pipeline); then setCutLine whenever the shown cut line, its points or the shown result change.
#pragma once

#include "views/resultviewlog.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <QVTKOpenGLNativeWidget.h>
#include <vtkCommand.h>
#include <vtkSmartPointer.h>

class QSplitter;
class VtkErgArea;
class vtkChartXY;
class vtkContextView;
class vtkFloatArray;
class vtkGenericOpenGLRenderWindow;
class vtkGeometryFilter;
class vtkPNGWriter;
class vtkPolyData;
class vtkProbeFilter;
class vtkRenderWindowInteractor;
class vtkRenderer;
class vtkSplineWidget;
class vtkTable;
struct DRUCKSCREEN_DATA;
struct KOLP_CUTLINE;

class VtkCutLine : public QVTKOpenGLNativeWidget {
    Q_OBJECT
public:
    // Observer of the spline widget: every drag step and the release recompute the diagram.
    class vtkSWCallbackView : public vtkCommand {
    public:
        static vtkSWCallbackView *New() { return new vtkSWCallbackView; }
        void Execute(vtkObject *caller, unsigned long event, void *data) override;
        VtkCutLine *owner = nullptr;
        VtkErgArea *areaView = nullptr;
    };

    VtkCutLine();
    ~VtkCutLine() override;

    // Title of the value axis: the caption with unit of the shown result (the main window writes
    // it); caption is the same string under the main window's older name.
    QString valueAxisTitle;
    QString &caption = valueAxisTitle;
    vtkSmartPointer<vtkGenericOpenGLRenderWindow> renderWindow;
    vtkSmartPointer<vtkTable> table;  // column 0 station "X Axis", column 1 value "Wert"
    vtkSmartPointer<vtkPolyData> splinePolyData;
    vtkSmartPointer<vtkChartXY> chart;
    vtkSmartPointer<vtkPNGWriter> pngWriter;
    vtkSWCallbackView *splineCallback = nullptr;  // created once
    vtkSplineWidget *splineWidget = nullptr;      // created once, lives in the area view
    vtkSmartPointer<vtkRenderer> renderer;
    vtkSmartPointer<vtkRenderWindowInteractor> areaInteractor;
    vtkSmartPointer<vtkGeometryFilter> geometryFilter;
    vtkSmartPointer<vtkProbeFilter> probeFilter;
    vtkSmartPointer<vtkFloatArray> sColumn;
    vtkSmartPointer<vtkFloatArray> valueColumn;
    vtkSmartPointer<vtkContextView> contextView;
    VtkErgArea *areaView = nullptr;     // the contour view; not owned
    QSplitter *splitter = nullptr;      // VsplitterViewPlot of the main window; may be null
    QString fontsDir;
    QString calibriFile, arialFile, tahomaFile;
    QString sAxisTitle;
    KOLP_CUTLINE *cutLine = nullptr;    // not owned
    bool initialised = false;
    bool &splineExists = initialised;
    bool splineEnabled = false;
    // Trace of the calls the main window makes (name and arguments).
    ResultViewLog log;

    // Shows line (null keeps the current one) and recomputes the diagram; fitView first fits
    // the area view. Nothing before newErgSpline.
    void setCutLine(KOLP_CUTLINE *line, bool fitView);
    // Recomputes the diagram of line for the result of a print screen (kind 5), off screen; the
    // value-axis title is kept, the line's value caption and integral unit become those of the
    // component (until the window shows its result again). Other kinds only take the cut line
    // and render.
    void setPrintScreen(KOLP_CUTLINE *line, DRUCKSCREEN_DATA *screen, int component);
    // The same for the cut line whose id the screen's line plot names; status unchanged when it
    // is 0, without screen or without such a cut line.
    int setPrintScreenById(int status, int, int, DRUCKSCREEN_DATA *screen, int component);
    // Picture of the view (PNG); 0 when it could not be written (reported in the message log).
    int writePng(const char *fileName);
    // Removes the spline from the area view.
    void detachSpline();
    // Switches the spline handles on or off.
    void setSplineEnabled(bool on);
    void setSigma0Title();
    void setSigma90Title();
    void setTauXYTitle();
    // Samples the probe along the spline into the table and the cut line record: stations,
    // positions, values, extremes, length, with integrals also both integrals and the summary.
    void computeDiagram(bool withIntegrals);

signals:
    void NameChanged(QString text);

public slots:
    void newErgSpline(KOLP_CUTLINE *line, double xmin, double xmax, double ymin, double ymax,
                      const QList<QPointF> &points, int type);
    void updateErgSpline();

private:
    // The value plot and the zero line of the current samples, the value-axis range, the
    // handles written back and the title.
    void redrawDiagram();
    // Handles of the cut line's points ((x, -y)); false (widget disabled, empty diagram) for
    // fewer than two points.
    bool placeHandles(const QList<QPointF> &points, bool flip);
    void clearDiagram();
    // The spline polyline from the current handles.
    void fillSplinePolyData();
    // A new probe of the result surface along the spline polyline (filled first when withSpline,
    // else empty).
    void newProbe(bool withSpline);
    void renderChart();
    bool offScreen = false;
};
