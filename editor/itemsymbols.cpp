// Symbols of the element items.
#include "editor/itemsymbols.h"

#include <QLineF>
#include <QPainter>
#include <QTransform>

#include <cmath>

namespace {

// Turns the path by angle degrees about p0 and draws it.
QPainterPath turnAndDraw(QPainter *painter, const QPainterPath &path, const QPointF &p0,
                         double angle)
{
    QTransform t;
    t.translate(p0.x(), p0.y());
    t.rotate(angle);
    t.translate(-p0.x(), -p0.y());
    const QPainterPath turned = t.map(path);
    if (painter)
        painter->drawPath(turned);
    return turned;
}

} // namespace

QPainterPath drawBearingSymbol(QPainter *painter, const QPointF &p0, double angle, bool bothFixed,
                               bool rotationFixed, double s, double f)
{
    const double h = M_PI / f;
    const QPointF p1 = p0 + s * QPointF(std::cos(h + M_PI / 2), std::sin(h + M_PI / 2));
    const QPointF p2 = p0 + s * QPointF(std::cos(3 * M_PI / 2 - h), std::sin(3 * M_PI / 2 - h));
    const QPointF p3(p2.x(), p0.y());
    QPainterPath path;
    if (rotationFixed) {
        path.moveTo(p0);
        path.lineTo(p3);
        path.moveTo(p1);
        path.lineTo(p2);
    } else {
        path.addPolygon(QPolygonF({p0, p1, p2, p0}));
    }
    if (!bothFixed) {
        const QPointF shift(s / 5, 0);
        path.moveTo(p1 - shift);
        path.lineTo(p2 - shift);
    }
    return turnAndDraw(painter, path, p0, angle);
}

QPainterPath drawSpringSymbol(QPainter *painter, const QPointF &p0, double angle, double w,
                              double L)
{
    const double c = w / 2;
    const double lead = 0.2 * L;
    const double pitch = (L - 2 * lead) / 8;
    QPainterPath path(p0);
    path.lineTo(p0 + QPointF(lead, 0));
    path.lineTo(p0 + QPointF(lead + 0.5 * pitch, c));
    for (int i = 1; i <= 7; ++i)
        path.lineTo(p0 + QPointF(lead + (i + 0.5) * pitch, i % 2 ? -c : c));
    path.lineTo(p0 + QPointF(lead + 8.5 * pitch, 0));
    path.lineTo(p0 + QPointF(L, 0));
    path.moveTo(p0 + QPointF(L, -c));
    path.lineTo(p0 + QPointF(L, c));
    return turnAndDraw(painter, path, p0, angle);
}

QPainterPath drawClampSymbol(QPainter *painter, double s)
{
    QPainterPath path;
    path.addRect(QRectF(-0.2 * s, -0.2 * s, 0.4 * s, 0.4 * s));
    path.addRect(QRectF(-0.3 * s, -0.3 * s, 0.6 * s, 0.6 * s));
    path.moveTo(0.3 * s, 0.3 * s);
    path.lineTo(s, s);
    if (painter)
        painter->drawPath(path);
    return path;
}

QPainterPath drawRotationalSpringSymbol(QPainter *painter, double s)
{
    const double q = 0.25 * s, t = 0.75 * s;
    QPainterPath path(QPointF(0, 0));
    path.lineTo(q, 0);
    path.arcTo(QRectF(q, -t / 2, t, t), 180, -270);
    const QPointF e = path.currentPosition();
    path.moveTo(e.x(), e.y() - 0.2 * t);
    path.lineTo(e.x(), e.y() + 0.2 * t);
    return turnAndDraw(painter, path, QPointF(0, 0), -45);
}

QPolygonF arrowHead(const QPointF &p1, const QPointF &p2, double size, double d)
{
    const double theta = std::atan2(-(p2.y() - p1.y()), p2.x() - p1.x());
    const QPointF a = p1 + size * QPointF(std::sin(theta + M_PI / d), std::cos(theta + M_PI / d));
    const QPointF b = p1 + size * QPointF(std::sin(theta + M_PI - M_PI / d),
                                          std::cos(theta + M_PI - M_PI / d));
    return QPolygonF({p1, a, b, p1});
}

bool drawSingleArrow(QPainter *painter, const QLineF &line, double size)
{
    if (line.length() < size / 2)
        return false;
    if (painter) {
        QPainterPath head;
        head.addPolygon(arrowHead(line.p1(), line.p2(), size, 2.5));
        painter->drawPath(head);
        painter->drawLine(line);
    }
    return true;
}

bool drawDoubleArrow(QPainter *painter, const QLineF &line, double size)
{
    if (line.length() < size / 2)
        return false;
    if (painter) {
        QLineF toSecond(line);
        toSecond.setLength(size);
        QPainterPath heads;
        heads.addPolygon(arrowHead(line.p1(), line.p2(), size, 2.5));
        heads.addPolygon(arrowHead(toSecond.p2(), line.p2(), size, 2.5));
        painter->drawPath(heads);
        painter->drawLine(line);
    }
    return true;
}
