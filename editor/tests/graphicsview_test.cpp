// Scene coordinates and the graphics view: foreground geometry as pure functions, zoom, fit,
// cross-hair, and render probes of the painted view.
#include "editor/graphicsscene.h"
#include "editor/graphicsview.h"
#include "editor/kolpitem.h"

#include <QApplication>
#include <QGraphicsRectItem>
#include <QImage>
#include <QPainter>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>

namespace {

const QRectF startRect(-3000, -2000, 8000, 4000);

} // namespace

TEST(GraphicsScene, WallOfFiveByTwoPointEightMetresIsCentredAndNotMirrored)
{
    GraphicsScene scene;
    KOLPItem wall(QStringLiteral("Wand"), QPolygonF(), &scene);
    wall.setPen(QPen(Qt::black, 0));  // cosmetic
    wall.setBreite(5000);
    wall.setHoehe(2800);
    const QRectF r = wall.mapToScene(wall.boundingRect()).boundingRect();
    EXPECT_EQ(r, QRectF(-2500, -1400, 5000, 2800));
    EXPECT_EQ(scene.parent(), nullptr);

    // A larger y is drawn lower on the screen.
    GraphicsView view;
    view.setScene(&scene);
    view.resize(400, 300);
    const QPoint upper = view.mapFromScene(QPointF(0, -1000));
    const QPoint lower = view.mapFromScene(QPointF(0, 1000));
    EXPECT_GT(lower.y(), upper.y());
}

TEST(GraphicsView, DefaultGridOverTheStartRectangle)
{
    DARSTELLUNG_DATA g;
    const QVector<QLineF> lines = gridLines(g, startRect, startRect);
    QVector<double> xs, ys;
    for (const QLineF &l : lines) {
        if (l.x1() == l.x2()) {
            xs.append(l.x1());
            EXPECT_EQ(l.y1(), -4100);
            EXPECT_EQ(l.y2(), 4100);
        } else {
            ys.append(l.y1());
            EXPECT_EQ(l.x1(), -8100);
            EXPECT_EQ(l.x2(), 8100);
        }
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    ASSERT_EQ(xs.size(), 163);  // -8100 ... 8100 in steps of 100
    ASSERT_EQ(ys.size(), 83);   // -4100 ... 4100
    for (int i = 0; i < xs.size(); ++i)
        EXPECT_EQ(xs[i], -8100 + 100 * i);
    for (int i = 0; i < ys.size(); ++i)
        EXPECT_EQ(ys[i], -4100 + 100 * i);
}

TEST(GraphicsView, GridOffOrDamagedSpacingGivesNoGrid)
{
    DARSTELLUNG_DATA g;
    g.raster_type = 2;
    EXPECT_TRUE(gridLines(g, startRect, startRect).isEmpty());
    g.raster_type = 0;
    g.raster_on = 0;
    EXPECT_TRUE(gridLines(g, startRect, startRect).isEmpty());
    // A spacing below 1 would never end the loops.
    for (int bad : {0, -100}) {
        DARSTELLUNG_DATA d;
        d.raster_dx = bad;
        EXPECT_TRUE(gridLines(d, startRect, startRect).isEmpty());
        DARSTELLUNG_DATA e;
        e.raster_dy = bad;
        e.raster_type = 1;
        EXPECT_TRUE(gridLines(e, startRect, startRect).isEmpty());
    }
}

TEST(GraphicsView, CrossGridDrawsTwoStrokesAtEveryPoint)
{
    DARSTELLUNG_DATA g;
    g.raster_type = 1;
    g.raster_dx = 1000;
    g.raster_dy = 1000;
    g.cross_length = 15;
    g.kos_x0 = 50;
    const QRectF small(0, 0, 1000, 1000);
    const QVector<QLineF> lines = gridLines(g, small, small);
    // Offsets 0, 1000, 2000 (<= 2000) and 0, -1000, -2000 in each direction: 6 x 6 points.
    ASSERT_EQ(lines.size(), 2 * 6 * 6);
    EXPECT_EQ(lines[0], QLineF(35, 0, 65, 0));
    EXPECT_EQ(lines[1], QLineF(50, -15, 50, 15));
}

TEST(GraphicsView, RulerLongTicksAreLabelledInMetres)
{
    DARSTELLUNG_DATA g;
    const RulerGeometry r = rulerGeometry(g, 50, startRect, startRect, 20, 10);
    QStringList texts;
    QVector<double> xs;
    // Labels of the horizontal ruler stand at y = int(yb - t3 + fh/2) = 2000 - 170 + 10.
    for (const RulerLabel &l : r.labels)
        if (l.pos.y() == 1840) {
            xs.append(l.pos.x() - 5);
            texts.append(l.text);
        }
    QVector<double> sortedXs = xs;
    std::sort(sortedXs.begin(), sortedXs.end());
    sortedXs.erase(std::unique(sortedXs.begin(), sortedXs.end()), sortedXs.end());
    ASSERT_EQ(sortedXs.size(), 17);
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(sortedXs[i], -8000 + 1000 * i);
    EXPECT_TRUE(texts.contains("-8"));
    EXPECT_TRUE(texts.contains("8"));
    EXPECT_TRUE(texts.contains("0"));
    // Long ticks of the horizontal ruler run from y 2050 up to 2000 - 170.
    int longTicks = 0;
    for (const QLineF &t : r.ticks)
        if (t.x1() == t.x2() && t.y1() == 2050 && t.y2() == 1830) {
            ++longTicks;
            EXPECT_EQ(std::fmod(t.x1(), 1000), 0);
        }
    EXPECT_EQ(longTicks, 17 + 1);  // 0 is drawn by both loops
    // A medium tick at 500 and a short one at 100.
    EXPECT_TRUE(r.ticks.contains(QLineF(500, 2050, 500, 2000 - 140)));
    EXPECT_TRUE(r.ticks.contains(QLineF(100, 2050, 100, 2000 - 80)));
}

TEST(GraphicsView, GridAndRulersOnlyFromZoomFiveHundredths)
{
    EXPECT_FALSE(viewShowsGrid(QTransform::fromScale(0.049, 0.049)));
    EXPECT_TRUE(viewShowsGrid(QTransform::fromScale(0.05, 0.05)));
    EXPECT_FALSE(viewShowsGrid(QTransform::fromScale(1.0, 0.049)));
}

TEST(GraphicsView, ShortArrowDrawsNothing)
{
    QPolygonF head;
    EXPECT_FALSE(arrowHead(QPointF(0, 0), QPointF(4.9, 0), 10, &head));
    ASSERT_TRUE(arrowHead(QPointF(0, 0), QPointF(100, 0), 10, &head));
    // a = 0: A = s (sin 72°, cos 72°), B = s (sin 108°, cos 108°).
    ASSERT_EQ(head.size(), 4);
    EXPECT_NEAR(head[1].x(), 10 * 0.9510565, 1e-6);
    EXPECT_NEAR(head[1].y(), 10 * 0.3090170, 1e-6);
    EXPECT_NEAR(head[2].x(), 10 * 0.9510565, 1e-6);
    EXPECT_NEAR(head[2].y(), -10 * 0.3090170, 1e-6);
    EXPECT_EQ(head[3], QPointF(0, 0));

    QImage img(50, 50, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 3));
    drawArrow(&p, QLineF(10, 10, 12, 10), 10);
    p.end();
    EXPECT_EQ(img.pixelColor(11, 10), QColor(Qt::white));
}

TEST(GraphicsView, AlignGuideOfEachMode)
{
    const QRectF S(-3000.7, -2000.2, 8000.9, 4000.5);
    ToolBoxDATA d;
    d.align = true;
    d.alignX = 100.9;
    d.alignY = -50.5;
    struct Case {
        ALIGNMODES mode;
        QRectF band;
        QLineF line;
    } cases[] = {
        {ALIGN_XL, QRectF(100 - 8000, -2000, 8000, 4000), QLineF(100, 2000, 100, -2000)},
        {ALIGN_XR, QRectF(100, -2000, 8000, 4000), QLineF(100, 2000, 100, -2000)},
        {ALIGN_YO, QRectF(-3000, -50, 8000, 4000), QLineF(-3000, -50, 5000, -50)},
        {ALIGN_YU, QRectF(-3000, -50 - 4000, 8000, 4000), QLineF(-3000, -50, 5000, -50)},
    };
    for (const Case &c : cases) {
        d.alignMode = c.mode;
        QRectF band;
        QLineF line;
        ASSERT_TRUE(alignGuide(d, S, &band, &line)) << c.mode;
        EXPECT_EQ(band, c.band) << c.mode;
        EXPECT_EQ(line, c.line) << c.mode;
    }
    QRectF band;
    QLineF line;
    d.alignMode = ALIGNMODES(4);
    EXPECT_FALSE(alignGuide(d, S, &band, &line));
    d.alignMode = ALIGN_XL;
    d.align = false;
    EXPECT_FALSE(alignGuide(d, S, &band, &line));
}

TEST(GraphicsView, ConstructionAndCrossHairCursor)
{
    GraphicsView view;
    EXPECT_EQ(view.dragMode(), QGraphicsView::RubberBandDrag);
    EXPECT_EQ(view.cursor().shape(), Qt::BlankCursor);
    EXPECT_TRUE(view.showFadenkreuz);
    EXPECT_EQ(view.gridForeground.raster_on, 1);
    EXPECT_FALSE(view.alignData.align);
    view.toggleFadenkreuz(false);
    EXPECT_EQ(view.cursor().shape(), Qt::CrossCursor);
    EXPECT_FALSE(view.showFadenkreuz);
    view.toggleFadenkreuz(true);
    EXPECT_EQ(view.cursor().shape(), Qt::BlankCursor);
}

TEST(GraphicsView, UpdateSlotsCopyOnlyTheGridFields)
{
    GraphicsView view;
    DARSTELLUNG_DATA d;
    d.raster_dx = 250;
    d.kos_x0 = 700;
    d.spare_pen = QPen(Qt::red);
    d.symbol_size[DK_KOS] = 10;
    d.symbol_size[DK_BEAM] = 11;
    d.wand_opacity = 0.5;
    view.update_grid_foreground(d);
    EXPECT_EQ(view.gridForeground.raster_dx, 250);
    EXPECT_EQ(view.gridForeground.kos_x0, 700);
    EXPECT_EQ(view.gridForeground.symbol_size[DK_KOS], 10);
    EXPECT_EQ(view.gridForeground.symbol_size[DK_BEAM], 50);
    EXPECT_EQ(view.gridForeground.spare_pen, QPen(QBrush(Qt::darkGreen), 3, Qt::SolidLine));
    EXPECT_EQ(view.gridForeground.wand_opacity, 1.0);
    EXPECT_EQ(view.gridBackground.raster_dx, 100);
    view.update_grid_background(d);
    EXPECT_EQ(view.gridBackground.raster_dx, 250);

    ToolBoxDATA t;
    t.align = true;
    t.alignX = 5;
    t.alignMode = ALIGN_YO;
    t.angle = 12;
    view.update_grid_foreground_align(t);
    EXPECT_TRUE(view.alignData.align);
    EXPECT_EQ(view.alignData.alignX, 5);
    EXPECT_EQ(view.alignData.alignMode, ALIGN_YO);
    EXPECT_EQ(view.alignData.angle, 90);
}

TEST(GraphicsView, ZoomActsOnlyWhileVisibleAndWheelScales)
{
    GraphicsScene scene;
    scene.setSceneRect(startRect);
    scene.addRect(QRectF(-100, -100, 200, 200));
    GraphicsView view;
    view.setScene(&scene);
    view.resize(600, 400);
    view.zoomIn();
    EXPECT_EQ(view.zoom, 1.0);
    EXPECT_EQ(view.transform().m11(), 1.0);
    view.setZoom(2.0);
    EXPECT_EQ(view.zoom, 1.0);

    view.show();
    view.setZoom(0.5);
    EXPECT_EQ(view.transform().m11(), 0.5);
    view.zoomIn();
    EXPECT_NEAR(view.zoom, 0.55, 1e-12);
    EXPECT_NEAR(view.transform().m22(), 0.55, 1e-12);
    view.zoomOut();
    EXPECT_NEAR(view.zoom, 0.5, 1e-12);

    auto wheel = [&](int delta) {
        QWheelEvent e(QPointF(300, 200), view.mapToGlobal(QPoint(300, 200)), QPoint(),
                      QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &e);
    };
    wheel(120);
    EXPECT_NEAR(view.transform().m11(), 0.5 * std::pow(4.0 / 3.0, -0.5), 1e-12);
    EXPECT_NEAR(view.zoom, 0.5 * 0.8660254, 1e-7);
    wheel(-120);
    EXPECT_NEAR(view.transform().m11(), 0.5, 1e-12);
    EXPECT_NEAR(view.zoom, 0.5, 1e-12);
}

TEST(GraphicsView, FitviewFitsTheItemsWithAThreePercentMargin)
{
    GraphicsScene scene;
    scene.setSceneRect(startRect);
    GraphicsView view;
    view.setScene(&scene);
    view.resize(600, 400);
    view.show();
    const QTransform before = view.transform();
    view.fitview();  // no items: nothing changes
    EXPECT_EQ(scene.sceneRect(), startRect);
    EXPECT_EQ(view.transform(), before);

    QGraphicsRectItem *item = scene.addRect(QRectF(-1000, -500, 2000, 1000), QPen(Qt::NoPen));
    ASSERT_TRUE(item);
    view.fitview();
    EXPECT_EQ(scene.sceneRect(), QRectF(-1000, -500, 2000, 1000));
    // Grown by 0.03 x 2000 = 60: 2120 x 1120 into the viewport, width decides.
    const QSize vp = view.viewport()->size();
    const double expected = std::min(vp.width() / 2120.0, vp.height() / 1120.0);
    EXPECT_NEAR(view.transform().m11(), expected, expected * 0.01);
    EXPECT_EQ(view.zoom, view.transform().m11());
    const double fitted = view.zoom;
    view.zoomIn();
    EXPECT_NEAR(view.zoom, fitted * 1.1, 1e-12);
}

TEST(GraphicsView, RenderProbeShowsGridOnlyAtSufficientZoom)
{
    GraphicsScene scene;
    scene.setSceneRect(startRect);
    GraphicsView view;
    view.setScene(&scene);
    view.resize(400, 300);
    view.toggleFadenkreuz(false);
    displaySettings.lineal_size = 50;
    DARSTELLUNG_DATA g;
    g.lineal_on = 0;
    g.raster_dx = g.raster_dy = 100;
    g.raster_pen = QPen(QBrush(Qt::black), 0);
    view.update_grid_foreground(g);
    view.show();

    auto darkPixels = [&]() {
        QImage img = view.viewport()->grab().toImage();
        int dark = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 128)
                    ++dark;
        return dark;
    };
    view.setTransform(QTransform::fromScale(0.049, 0.049));
    EXPECT_EQ(darkPixels(), 0);
    view.setTransform(QTransform::fromScale(0.05, 0.05));
    EXPECT_GT(darkPixels(), 0);
}

TEST(GraphicsView, CrossHairFollowsThePointerRoundedHalfUp)
{
    GraphicsScene scene;
    scene.setSceneRect(startRect);
    GraphicsView view;
    view.setScene(&scene);
    view.resize(300, 200);
    view.show();
    QMouseEvent move(QEvent::MouseMove, QPointF(10.5, 20.4), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &move);
    EXPECT_EQ(view.crossX, 11);
    EXPECT_EQ(view.crossY, 20);

    // The lines are painted over the scene while the cross-hair is on.
    DARSTELLUNG_DATA plain;
    plain.raster_on = plain.lineal_on = 0;
    view.update_grid_foreground(plain);
    const QImage on = view.viewport()->grab().toImage();
    EXPECT_LT(qGray(on.pixel(150, 20)), 200);
    view.toggleFadenkreuz(false);
    const QImage off = view.viewport()->grab().toImage();
    EXPECT_EQ(qGray(off.pixel(150, 20)), 255);
}
