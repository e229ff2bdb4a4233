// GraphicsView: the central editing view. It shows the scene at a uniform zoom and paints over
// the items the coordinate cross at the input origin, the toolbox's alignment guide, the grid
// and the rulers (all from the display settings), and a cross-hair in place of the pointer.
//
// The geometry of the foreground is computed by the free functions below, so it can be checked
// without painting; drawForeground only draws what they return.
#pragma once

#include "editor/displaysettings.h"
#include "editor/toolboxdata.h"

#include <QGraphicsView>
#include <QLineF>
#include <QPolygonF>
#include <QString>
#include <QVector>

class QPainter;

// Grid and rulers are drawn only at this zoom or larger (smaller of the two view scales).
bool viewShowsGrid(const QTransform &viewTransform);

// The grid of `grid` over the scene rectangle and the exposed rectangle: lines (type 0) or the
// two strokes of every cross (type 1), in drawing order. Empty when the grid is off, of another
// type, or its spacing is below 1 (only a damaged settings file gives that; the loops would not
// end).
QVector<QLineF> gridLines(const DARSTELLUNG_DATA &grid, const QRectF &sceneRect,
                          const QRectF &exposed);

// The ticks and labels of the two rulers; rulerSize is lineal_size of the display settings.
struct RulerLabel {
    QPointF pos;
    QString text;
};
struct RulerGeometry {
    QVector<QLineF> ticks;
    QVector<RulerLabel> labels;
};
RulerGeometry rulerGeometry(const DARSTELLUNG_DATA &grid, int rulerSize, const QRectF &sceneRect,
                            const QRectF &exposed, int fontHeight, int zeroWidth);

// The alignment guide of the toolbox values: the filled band and the line. False (nothing to
// draw) when the guide is off or alignMode is not one of the four modes.
bool alignGuide(const ToolBoxDATA &data, const QRectF &sceneRect, QRectF *band, QLineF *line);

// The head of an arrow from p1 to p2 with head size s, a closed polygon p1, A, B, p1 at p1.
// False (nothing is drawn, not even the line) when the line is shorter than s/2.
bool arrowHead(const QPointF &p1, const QPointF &p2, double s, QPolygonF *head);
// Draws the arrow with the painter's pen and brush.
void drawArrow(QPainter *painter, const QLineF &line, double s);

class GraphicsView : public QGraphicsView {
    Q_OBJECT
public:
    GraphicsView();

    DARSTELLUNG_DATA gridBackground;
    DARSTELLUNG_DATA gridForeground;
    double zoom = 1.0;
    int crossX = 0;
    int crossY = 0;
    bool showFadenkreuz = true;
    ToolBoxDATA alignData;
    // A fit asked for while the view was hidden: it is done once the view shows with a size
    // (a hidden view has no size of its own to fit into). A view still at the scale its fit left
    // is fitted again when its size changes (the pane it stands in is laid out after it shows).
    bool fitPending = false;
    // True while the view is at the scale its last fit left (the user has not zoomed since).
    bool asFitted() const { return fitShown && transform() == fitTransform; }

signals:
    void scene_changed();

public slots:
    void fitview();
    void update_grid_background(DARSTELLUNG_DATA &grid);
    void update_grid_foreground(DARSTELLUNG_DATA &grid);
    void update_grid_foreground_align(ToolBoxDATA &data);
    void setZoom(double z);
    void zoomIn();
    void zoomOut();
    void toggleFadenkreuz(bool show);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Shown with a viewport to fit into.
    bool hasViewportSize() const;
    // The transform the last fit left; a zoom of the user's changes it.
    QTransform fitTransform;
    bool fitShown = false;
    void drawForeground(QPainter *painter, const QRectF &rect) override;
};
