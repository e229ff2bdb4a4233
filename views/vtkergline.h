// VtkErgLine: the diagram of one result component along a line support, a beam or a joint, over
// the position s along the element (with a companion series for the maxima of check results),
// drawn in a vtkChartXY of this widget; the title gives the extremes and, for line supports,
// the integral of the diagram. The values come from the application result buffers of the
// result object (findResultNode), the positions from the net nodes or the joint's result points.
// The view also writes what it shows, or the diagram of an element or print screen drawn off
// screen, as a PNG picture.
#pragma once

#include "views/resultviewlog.h"

#include <QList>
#include <QLineF>
#include <QString>

#include <QVTKOpenGLNativeWidget.h>
#include <vtkSmartPointer.h>

class MEBA95_KOLP;
class QSplitter;
class vtkChartXY;
class vtkContextView;
class vtkGenericOpenGLRenderWindow;
class vtkPNGWriter;
class vtkRenderWindowInteractor;
class vtkRenderer;
class vtkTable;
struct DRUCKSCREEN_DATA;
struct FeBeamResult;
struct FeLineResult;
struct FeSpringResult;
struct KOLP_FUGE;

class VtkErgLine : public QVTKOpenGLNativeWidget {
    Q_OBJECT
public:
    VtkErgLine();
    ~VtkErgLine() override;

    vtkSmartPointer<vtkPNGWriter> pngWriter;  // writer of the last picture
    QString valueAxisTitle;
    double valueMin = 0.0, valueMax = 0.0;          // first series (both series with companion)
    double companionMin = 0.0, companionMax = 0.0;  // second series
    double positiveArea = 0.0, negativeArea = 0.0;  // integral parts of the first series
    QString fontTahoma;
    MEBA95_KOLP *feNet = nullptr;          // net and results of the project; not owned
    MEBA95_KOLP *&kolp = feNet;            // the main window's name of it
    QSplitter *resultSplitter = nullptr;   // VsplitterViewPlot of the main window; not owned
    QSplitter *&splitter = resultSplitter;
    QString elementName;
    QString fontDir;
    QString fontCalibri, fontArial;
    QString positionAxisTitle;
    vtkSmartPointer<vtkGenericOpenGLRenderWindow> renderWindow;
    vtkSmartPointer<vtkRenderer> renderer;
    vtkSmartPointer<vtkContextView> contextView;
    vtkSmartPointer<vtkRenderWindowInteractor> interactor;
    vtkSmartPointer<vtkChartXY> chart;  // the chart shown
    vtkSmartPointer<vtkTable> table;    // "X Axis", "0", "Wert 1" and with companion "Wert 2"
    // Trace of the calls the main window makes (name and arguments).
    ResultViewLog log;

    // Renders the view into the PNG file; nothing for a null name (1). 0 when the picture could
    // not be written (reported in the message log).
    int writeScreenPng(const char *file, int, int);
    // The diagrams of a line support (kind 3, sign: orientation of the support, -1 or 1), a beam
    // (kind 2), a joint (kind 7) and of a joint over its result nodes (as a line support).
    // entered, the element's line from its start A to its end E as the user entered it, sets
    // the diagram's direction (an analysis line may run the other way, an edge of the wall
    // for one); without it the result records' own order stands.
    void showLineSupportDiagram(void *object, int kind, int component, int companion,
                                const QString &name, const QList<FeLineResult *> &lines,
                                const QList<int> &sizes, int sign,
                                const QLineF &entered = QLineF());
    void showBeamDiagram(void *object, int kind, int component, int companion,
                         const QString &name, const QList<FeBeamResult *> &lines,
                         const QList<int> &sizes, const QLineF &entered = QLineF());
    void showJointDiagram(void *object, int kind, int component, int companion,
                          const QString &name, const QList<FeSpringResult *> &lines,
                          const QList<int> &sizes, KOLP_FUGE *joint);
    // The spring lines of a joint node by node (kind 6), from the joint's start A to its end E
    // as entered (without it in the records' own order).
    void showJointNodeDiagram(void *object, int kind, int component, int companion,
                              const QString &name, const QList<FeSpringResult *> &lines,
                              const QList<int> &sizes, int sign, const QLineF &entered = QLineF());
    // The same with the line results passed by the address of their list (null: none).
    void showBeamDiagram(void *object, int kind, int component, int companion,
                         const QString &name, const QList<FeBeamResult *> *lines,
                         const QList<int> &sizes, const QLineF &entered = QLineF());
    void showLineSupportDiagram(void *object, int kind, int component, int companion,
                                const QString &name, const QList<FeLineResult *> *lines,
                                const QList<int> &sizes, int sign,
                                const QLineF &entered = QLineF());
    void showJointDiagram(void *object, int kind, int component, int companion,
                          const QString &name, const QList<FeSpringResult *> *lines,
                          const QList<int> &sizes, KOLP_FUGE *joint);
    // Draws the diagram of the beam (kind 2) or line support (kind 3) at index of its list off
    // screen and writes it; nothing without file or object, or for another kind.
    void writeElementDiagramPng(const char *file, void *object, int kind, int index,
                                int component, int companion);
    // Draws the diagram of a beam (3) or line-support (4) print screen off screen and writes
    // it; any other screen writes what the view shows. Nothing without file or screen.
    void writePrintScreenDiagramPng(const char *file, int, int, DRUCKSCREEN_DATA *screen,
                                    int component, int companion);
    // writeScreenPng under the main window's older name.
    int writePicture(const char *fileName, int a, int b);

signals:
    void NameChanged(QString text);

private:
    struct Chain;
    struct Collected;
    void newTable(bool withCompanion);
    void collectChain(const Chain &chain, Collected &out);
    // Signs, table, values and chart of a node-chain diagram; label names the value axis.
    void drawChain(Chain &chain, void *object, int kind, int sign, QString (*label)(int, int),
                   const QString &integralUnit, const QList<int> &sizes);
    void buildChart(const Collected &data, int companion, bool points,
                    const QString &integralUnit, const QList<int> &sizes);
    bool printing = false;
};
