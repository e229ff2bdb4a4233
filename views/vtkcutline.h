// VtkCutLine: the diagram of a result along a cut line. It keeps the cut line it shows, the
// splitter whose panes it sizes and the contour view it probes; the diagram itself is not built
// yet, so its calls are kept in a log.
#pragma once

#include "views/resultviewlog.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

class QSplitter;
class VtkErgArea;
struct KOLP_CUTLINE;
struct DRUCKSCREEN_DATA;

class VtkCutLine : public QWidget {
    Q_OBJECT
public:
    VtkCutLine();

    QString caption;
    KOLP_CUTLINE *cutLine = nullptr;
    bool splineExists = false;
    bool splineEnabled = false;
    QSplitter *splitter = nullptr;      // VsplitterViewPlot of the main window
    VtkErgArea *areaView = nullptr;     // the contour view
    ResultViewLog log;

    void setCutLine(KOLP_CUTLINE *line, bool fitView);
    void setPrintScreen(KOLP_CUTLINE *line, DRUCKSCREEN_DATA *screen, int quantity);
    // Switches the spline handles on or off.
    void setSplineEnabled(bool on);

public slots:
    void newErgSpline(KOLP_CUTLINE *line, double xmin, double xmax, double ymin, double ymax,
                      const QList<QPointF> &points, int quantity);
};
