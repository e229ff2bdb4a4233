// The editing view: zoom, cross-hair and the foreground (coordinate cross, alignment guide,
// grid, rulers).
#include "editor/graphicsview.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// Offsets 0, step, 2 step ... up to `upper`, then 0, -step ... down to `lower` (the order in
// which the grid and the rulers are drawn; 0 comes twice).
template <typename F> void forOffsets(int step, double upper, double lower, F f)
{
    for (int i = 0; i <= upper; i += step)
        f(i);
    for (int i = 0; i >= lower; i -= step)
        f(i);
}

// Copies the grid fields that the view draws from; the rest keeps the view's defaults.
void copyGridFields(DARSTELLUNG_DATA &to, const DARSTELLUNG_DATA &from)
{
    to.raster_on = from.raster_on;
    to.spare_flag = from.spare_flag;
    to.lineal_on = from.lineal_on;
    to.raster_type = from.raster_type;
    to.raster_dx = from.raster_dx;
    to.raster_dy = from.raster_dy;
    to.cross_length = from.cross_length;
    to.raster_pen = from.raster_pen;
    to.kos_x0 = from.kos_x0;
    to.kos_y0 = from.kos_y0;
    to.symbol_size[DK_KOS] = from.symbol_size[DK_KOS];
    to.font_size[DK_KOS] = from.font_size[DK_KOS];
    to.show_name[DK_KOS] = from.show_name[DK_KOS];
    to.show_xy[DK_KOS] = from.show_xy[DK_KOS];
}

int halfDown(int v)
{
    return v / 2;
}

} // namespace

bool viewShowsGrid(const QTransform &t)
{
    return std::min(t.m11(), t.m22()) >= 0.05;
}

QVector<QLineF> gridLines(const DARSTELLUNG_DATA &g, const QRectF &S, const QRectF &rect)
{
    QVector<QLineF> lines;
    if (!g.raster_on || g.raster_dx < 1 || g.raster_dy < 1)
        return lines;
    const int GW = int(std::max(S.width(), rect.width()) + g.raster_dx);
    const int GH = int(std::max(S.height(), rect.height()) + g.raster_dy);
    const int OX = int(g.kos_x0), OY = int(g.kos_y0);
    if (g.raster_type == 0) {
        forOffsets(g.raster_dx, GW, -GW, [&](int i) {
            lines.append(QLineF(OX + i, OY - GH, OX + i, OY + GH));
        });
        forOffsets(g.raster_dy, GH, -GH, [&](int j) {
            lines.append(QLineF(OX - GW, OY + j, OX + GW, OY + j));
        });
    } else if (g.raster_type == 1) {
        const double L = g.cross_length;
        forOffsets(g.raster_dx, GW, -GW, [&](int i) {
            forOffsets(g.raster_dy, GH, -GH, [&](int j) {
                const double x = OX + i, y = OY + j;
                lines.append(QLineF(x - L, y, x + L, y));
                lines.append(QLineF(x, y - L, x, y + L));
            });
        });
    }
    return lines;
}

RulerGeometry rulerGeometry(const DARSTELLUNG_DATA &g, int rulerSize, const QRectF &S,
                            const QRectF &rect, int fh, int w0)
{
    RulerGeometry r;
    const double sz = rulerSize / 50.0;
    const int t1 = int(80 * sz), t2 = int(140 * sz), t3 = int(170 * sz);
    const int MW = int(std::max(S.width(), rect.width()));
    const int MH = int(std::max(S.height(), rect.height()));
    const int CX = int(S.x() + S.width() / 2), CY = int(S.y() + S.height() / 2);
    const int RX = int(CX + g.kos_x0), RY = int(CY + g.kos_y0);
    const int X0 = int(g.kos_x0), Y0 = int(g.kos_y0);
    auto tick = [&](int i) { return i % 1000 == 0 ? t3 : i % 500 == 0 ? t2 : t1; };
    auto label = [](int i) { return QString::number(i / 1000); };

    const double yb = MH / 2.0 + RY - Y0;
    forOffsets(100, MW, -MW - t3, [&](int i) {
        const int x = RX - CX + i;
        r.ticks.append(QLineF(x, int(yb + 50), x, int(yb - tick(i))));
        if (i % 1000 == 0)
            r.labels.append({QPointF(x + 5, int(yb - t3 + halfDown(fh))), label(i)});
    });
    const double xb = RX - MW / 2.0 - X0;
    forOffsets(100, MH - t3, -MH, [&](int i) {
        const int y = RY - CY + i;
        r.ticks.append(QLineF(int(xb + tick(i)), y, int(xb - 50), y));
        if (i % 1000 == 0)
            r.labels.append({QPointF(int(xb + t3 - w0), y + 4), label(i)});
    });
    return r;
}

bool alignGuide(const ToolBoxDATA &d, const QRectF &S, QRectF *band, QLineF *line)
{
    if (!d.align)
        return false;
    const int x = int(S.x()), y = int(S.y()), W = int(S.width()), H = int(S.height());
    const int X = int(d.alignX), Y = int(d.alignY);
    switch (d.alignMode) {
    case ALIGN_XL:
        *band = QRectF(X - W, y, W, H);
        *line = QLineF(X, y + H, X, y);
        return true;
    case ALIGN_XR:
        *band = QRectF(X, y, W, H);
        *line = QLineF(X, y + H, X, y);
        return true;
    case ALIGN_YO:
        *band = QRectF(x, Y, W, H);
        *line = QLineF(x, Y, x + W, Y);
        return true;
    case ALIGN_YU:
        *band = QRectF(x, Y - H, W, H);
        *line = QLineF(x, Y, x + W, Y);
        return true;
    }
    return false;
}

bool arrowHead(const QPointF &p1, const QPointF &p2, double s, QPolygonF *head)
{
    if (QLineF(p1, p2).length() < s / 2)
        return false;
    const double a = std::atan2(-(p2.y() - p1.y()), p2.x() - p1.x());
    const double b1 = a + 2 * M_PI / 5, b2 = a + M_PI - 2 * M_PI / 5;
    const QPointF A = p1 + s * QPointF(std::sin(b1), std::cos(b1));
    const QPointF B = p1 + s * QPointF(std::sin(b2), std::cos(b2));
    *head = QPolygonF({p1, A, B, p1});
    return true;
}

void drawArrow(QPainter *painter, const QLineF &line, double s)
{
    QPolygonF head;
    if (!arrowHead(line.p1(), line.p2(), s, &head))
        return;
    QPainterPath path;
    path.addPolygon(head);
    painter->drawPath(path);
    painter->drawLine(line);
}

GraphicsView::GraphicsView() : QGraphicsView(static_cast<QWidget *>(nullptr))
{
    setDragMode(QGraphicsView::RubberBandDrag);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setOptimizationFlag(QGraphicsView::DontAdjustForAntialiasing);
    setCacheMode(QGraphicsView::CacheBackground);
    setMouseTracking(true);
    setCursor(Qt::BlankCursor);
}

void GraphicsView::fitview()
{
    QGraphicsScene *s = scene();
    if (!s || s->items().isEmpty())
        return;
    QRectF r = s->itemsBoundingRect();
    s->setSceneRect(r);
    const double m = 0.03 * std::max(r.width(), r.height());
    fitInView(r.adjusted(-m, -m, m, m), Qt::KeepAspectRatio);
    zoom = transform().m11();
    fitPending = !hasViewportSize();
    fitShown = !fitPending;
    fitTransform = transform();
}

bool GraphicsView::hasViewportSize() const
{
    return isVisible() && viewport()->width() > 1 && viewport()->height() > 1;
}

void GraphicsView::update_grid_background(DARSTELLUNG_DATA &grid)
{
    copyGridFields(gridBackground, grid);
}

void GraphicsView::update_grid_foreground(DARSTELLUNG_DATA &grid)
{
    copyGridFields(gridForeground, grid);
}

void GraphicsView::update_grid_foreground_align(ToolBoxDATA &data)
{
    alignData.dx = data.dx;
    alignData.dy = data.dy;
    alignData.alignX = data.alignX;
    alignData.alignY = data.alignY;
    alignData.align = data.align;
    alignData.alignMode = data.alignMode;
    if (scene())
        scene()->update(QRectF());
}

void GraphicsView::setZoom(double z)
{
    if (!isVisible())
        return;
    zoom = z;
    setTransform(QTransform::fromScale(zoom, zoom));
}

void GraphicsView::zoomIn()
{
    if (isVisible())
        setZoom(zoom * 1.1);
}

void GraphicsView::zoomOut()
{
    if (isVisible())
        setZoom(zoom / 1.1);
}

void GraphicsView::toggleFadenkreuz(bool show)
{
    showFadenkreuz = show;
    setCursor(show ? Qt::BlankCursor : Qt::CrossCursor);
    viewport()->update();
}

void GraphicsView::mouseReleaseEvent(QMouseEvent *event)
{
    QGraphicsView::mouseReleaseEvent(event);
}

void GraphicsView::mouseMoveEvent(QMouseEvent *event)
{
    QGraphicsView::mouseMoveEvent(event);
    crossX = int(std::floor(event->localPos().x() + 0.5));
    crossY = int(std::floor(event->localPos().y() + 0.5));
    if (showFadenkreuz)
        viewport()->update();
}

void GraphicsView::wheelEvent(QWheelEvent *event)
{
    const double f = std::pow(4.0 / 3.0, -event->angleDelta().y() / 240.0);
    scale(f, f);
    zoom = transform().m11();
    event->accept();
}

void GraphicsView::paintEvent(QPaintEvent *event)
{
    QGraphicsView::paintEvent(event);
    if (!showFadenkreuz)
        return;
    QPainter p(viewport());
    p.setPen(QPen(QBrush(QColor(0, 0, 0, 150)), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.drawLine(0, crossY, width(), crossY);
    p.drawLine(crossX, 0, crossX, height());
}

void GraphicsView::resizeEvent(QResizeEvent *event)
{
    if (!scene() || scene()->items().isEmpty())
        return;
    zoom = transform().m11();
    QGraphicsView::resizeEvent(event);
    if ((fitPending || asFitted()) && hasViewportSize())
        fitview();
}

void GraphicsView::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
    if (fitPending && hasViewportSize())
        fitview();
}

void GraphicsView::drawForeground(QPainter *painter, const QRectF &rect)
{
    const DARSTELLUNG_DATA &g = gridForeground;
    const int k = DK_KOS;

    // Coordinate cross at the input origin; its y arrow points down the screen.
    const double s = g.symbol_size[k] / 5.0;
    const double tipX = g.raster_dx * s + g.kos_x0;
    const double tipY = g.kos_y0 + g.raster_dy * s;
    if (g.show_xy[k] && g.font_size[k] > 0) {
        painter->save();
        painter->setPen(g.spare_pen);
        drawArrow(painter, QLineF(tipX, g.kos_y0, g.kos_x0, g.kos_y0), 4 * g.symbol_size[k]);
        drawArrow(painter, QLineF(g.kos_x0, tipY, g.kos_x0, g.kos_y0), 4 * g.symbol_size[k]);
        painter->restore();
        QFont f = painter->font();
        f.setPointSize(g.font_size[k]);
        painter->setFont(f);
        const int h = QFontMetrics(f).height();
        painter->drawText(QPointF(g.kos_x0, g.kos_y0 - halfDown(h)),
                          QStringLiteral(" (%1/%2)").arg(g.kos_x0, 0, 'f', 0).arg(g.kos_y0, 0, 'f', 0));
    }
    if (g.show_name[k] && g.font_size[k] > 0) {
        painter->save();
        painter->setPen(g.spare_pen);
        QFont f = painter->font();
        f.setPointSize(std::max(1, int(g.font_size[k] * 0.5)));
        painter->setFont(f);
        const double c = 1.0 / painter->transform().m11();
        const QFontMetrics fm(f);
        const int h = fm.height(), w = fm.horizontalAdvance(QStringLiteral("y"));
        painter->scale(c, c);
        painter->drawText(QPointF(tipX / c - halfDown(w), g.kos_y0 / c - halfDown(h)), QStringLiteral("x"));
        painter->drawText(QPointF(g.kos_x0 / c + w, tipY / c), QStringLiteral("y"));
        painter->restore();
    }

    // Alignment guide of the open toolbox.
    if (alignData.align) {
        painter->setPen(QPen(QBrush(Qt::darkRed), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->setBrush(QColor(255, 0, 0, 30));
        QRectF band;
        QLineF line;
        if (alignGuide(alignData, sceneRect(), &band, &line)) {
            painter->fillRect(band, painter->brush());
            painter->drawLine(line);
        }
    }

    // Grid and rulers, not at very small zoom.
    if ((!g.raster_on && !g.lineal_on) || !viewShowsGrid(transform()))
        return;
    painter->setPen(g.raster_pen);
    const QRectF S = sceneRect();
    if (g.raster_on)
        painter->drawLines(gridLines(g, S, rect));
    if (g.lineal_on) {
        const double sz = displaySettings.lineal_size / 50.0;
        painter->setPen(QPen(QBrush(Qt::black), 3));
        QFont f(QStringLiteral("Courier New"), 10, QFont::Normal, false);
        f.setPointSize(std::max(1, int(70 * sz)));
        painter->setFont(f);
        const QFontMetrics fm(f);
        const RulerGeometry r = rulerGeometry(g, displaySettings.lineal_size, S, rect, fm.height(),
                                              fm.horizontalAdvance(QLatin1Char('0')));
        painter->drawLines(r.ticks);
        for (const RulerLabel &l : r.labels)
            painter->drawText(l.pos, l.text);
    }
}
