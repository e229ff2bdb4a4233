// The singular places of the panel's field; see fesingular.h.
#include "fe/fesingular.h"

#include "fe/femodel.h"
#include "fe/lineclip.h"
#include "fe/feinpformat.h"
#include "model/kolpdata.h"
#include "model/kolpgeometry.h"
#include "model/kolprecords.h"
#include "platform/os/numlocale.h"

#include <QLineF>
#include <QList>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

// A corner turns the panel's edge by more than this (radians): 30 degrees. The 16-point polygon
// of a circle turns by 22.5 degrees at each point and has no corner.
const double CORNER_TURN = M_PI / 6.0;

QPolygonF holeOutline(const KOLP_LOCH *o)
{
    if (o->shape == 0) {
        QPolygonF r;
        r << QPointF(o->x, o->y) << QPointF(o->x + o->b, o->y) << QPointF(o->x + o->b, o->y + o->h)
          << QPointF(o->x, o->y + o->h);
        return r;
    }
    QPolygonF p = openingOutlinePolygon(o, false);
    if (p.size() > 1 && p.first() == p.last())
        p.removeLast();
    return p;
}

// The corners of the hole at which the panel is re-entrant: the hole's own convex corners.
QList<QPointF> reentrantCorners(const QPolygonF &hole)
{
    QList<QPointF> out;
    const int n = hole.size();
    if (n < 3)
        return out;
    double area = 0.0;
    for (int k = 0; k < n; ++k) {
        const QPointF &a = hole[k], &b = hole[(k + 1) % n];
        area += a.x() * b.y() - b.x() * a.y();
    }
    for (int k = 0; k < n; ++k) {
        const QPointF &p = hole[(k + n - 1) % n], &v = hole[k], &q = hole[(k + 1) % n];
        const double ux = v.x() - p.x(), uy = v.y() - p.y();
        const double wx = q.x() - v.x(), wy = q.y() - v.y();
        const double cross = ux * wy - uy * wx;
        const double turn = std::atan2(std::fabs(cross), ux * wx + uy * wy);
        if (cross * area > 0.0 && turn > CORNER_TURN)
            out.append(v);
    }
    return out;
}

// Whether the point lies in the polygon or on its edge (within 0.1 mm).
bool onOrInside(const QPolygonF &polygon, const QPointF &p)
{
    if (polygon.containsPoint(p, Qt::OddEvenFill))
        return true;
    for (int k = 0; k < polygon.size(); ++k)
        if (pointLineDistance(p, QLineF(polygon[k], polygon[(k + 1) % polygon.size()])) < 0.1)
            return true;
    return false;
}

// Where the line from its start p1 (outside the polygon) towards p2 first reaches its edge.
bool panelEntry(const QPolygonF &polygon, const QLineF &line, QPointF *at)
{
    double best = 2.0;
    for (int k = 0; k < polygon.size(); ++k) {
        QPointF hit;
        const QLineF edge(polygon[k], polygon[(k + 1) % polygon.size()]);
        if (line.intersects(edge, &hit) != QLineF::BoundedIntersection)
            continue;
        const double t = QLineF(line.p1(), hit).length() / line.length();
        if (t < best) {
            best = t;
            *at = hit;
        }
    }
    return best <= 1.0;
}

}  // namespace

double panelThickness(const MEBA95_DATA &d)
{
    const KOLP_AUFBAU *layup = d.wall.aufbau();
    return layup != nullptr && layup->d_gesamt > 0.0 ? layup->d_gesamt : d.wall.thickness;
}

double singularRatingDistance(const MEBA95_DATA &d)
{
    return std::max(panelThickness(d), 1.0);
}

double singularNetSize(const MEBA95_DATA &d)
{
    const double density = d.kolp.density > 0.0 ? d.kolp.density : 2.0;
    const double t = singularRatingDistance(d);
    return std::min(t / 6.0, t / (6.0 * density));
}

std::vector<FeSingularPoint> singularPoints(MEBA95_DATA &d)
{
    std::vector<FeSingularPoint> out;
    // Both fields are singular at a point support that holds them; the net, which both passes
    // of a folded plate share, is refined around every point support.
    for (int i = 0; i < d.pointSupports.size(); ++i) {
        const KOLP_POINTSUPPORT *s = d.pointSupports[i];
        if (s != nullptr)
            out.push_back({FeSingularPoint::PointSupport, i, s->x, s->y});
    }
    const QPolygonF wall = wallOutlinePolygon(d);
    QVector<QPolygonF> holes(d.openings.size());
    for (int i = 0; i < d.openings.size(); ++i)
        if (d.openings[i] != nullptr && !d.openings[i]->onEdge)
            holes[i] = holeOutline(d.openings[i]);
    for (int i = 0; i < holes.size(); ++i) {
        for (const QPointF &c : reentrantCorners(holes[i])) {
            bool inside = !wall.containsPoint(c, Qt::OddEvenFill);
            for (int j = 0; j < holes.size() && !inside; ++j)
                inside = j != i && holes[j].containsPoint(c, Qt::OddEvenFill);
            if (!inside)
                out.push_back({FeSingularPoint::OpeningCorner, i, c.x(), c.y()});
        }
    }
    // The ends of the line supports: where a support stops, on the panel's edge or inside it,
    // the held edge meets a free one. An end that another support continues is none; an end
    // beyond the panel is where the support enters it.
    for (int i = 0; i < d.lineSupports.size(); ++i) {
        const KOLP_LINESUPPORT *s = d.lineSupports[i];
        if (s == nullptr)
            continue;
        const QLineF line(s->x1, s->y1, s->x2, s->y2);
        if (line.length() < 1e-6)
            continue;
        for (const QLineF &fromEnd : {line, QLineF(line.p2(), line.p1())}) {
            QPointF at = fromEnd.p1();
            if (!onOrInside(wall, at) && !panelEntry(wall, fromEnd, &at))
                continue;
            bool continued = false;
            for (int j = 0; j < d.lineSupports.size() && !continued; ++j) {
                const KOLP_LINESUPPORT *o = d.lineSupports[j];
                continued = j != i && o != nullptr && pointLineDistance(at, QLineF(o->x1, o->y1, o->x2, o->y2)) < 0.1;
            }
            for (const QPolygonF &h : holes)
                continued = continued || (!h.isEmpty() && h.containsPoint(at, Qt::OddEvenFill));
            if (!continued)
                out.push_back({FeSingularPoint::SupportEnd, i, at.x(), at.y()});
        }
    }
    return out;
}

bool singularInCalculationMode(const MEBA95_DATA &d, const FeSingularPoint &p)
{
    const bool plate = calc_mode == CALC_PLATTE || calc_mode == CALC_FALTWERK;
    const bool wall = calc_mode == CALC_SCHEIBE || calc_mode == CALC_FALTWERK;
    if (p.kind == FeSingularPoint::OpeningCorner)
        return true;
    if (p.kind == FeSingularPoint::SupportEnd) {
        const KOLP_LINESUPPORT *s = d.lineSupports.value(p.index);
        return s != nullptr && ((plate && s->modeZ != 0) || (wall && (s->modeAlong != 0 || s->modeAcross != 0)));
    }
    const KOLP_POINTSUPPORT *s = d.pointSupports.value(p.index);
    if (s == nullptr)
        return false;
    return (plate && s->modeZ != 0) || (wall && (s->modeX != 0 || s->modeY != 0));
}

std::string singularPointText(const MEBA95_DATA &d, const FeSingularPoint &p)
{
    char text[300];
    if (p.kind == FeSingularPoint::PointSupport) {
        const KOLP_POINTSUPPORT *s = d.pointSupports.value(p.index);
        std::snprintf(text, sizeof text, "Punktlager \"%s\" bei x = %.0f mm, y = %.0f mm", s ? s->name : "", p.x,
                      p.y);
    } else if (p.kind == FeSingularPoint::SupportEnd) {
        const KOLP_LINESUPPORT *s = d.lineSupports.value(p.index);
        std::snprintf(text, sizeof text, "Ende von Linienlager \"%s\" bei x = %.0f mm, y = %.0f mm",
                      s ? s->name : "", p.x, p.y);
    } else {
        const KOLP_LOCH *o = d.openings.value(p.index);
        std::snprintf(text, sizeof text, "Ecke von \231ffnung \"%s\" bei x = %.0f mm, y = %.0f mm",
                      o ? o->name : "", p.x, p.y);
    }
    return text;
}

void writeSingularPointClusters(FILE *file, const FeModel &model, MEBA95_DATA &d,
                                double lengthFactor)
{
    if (file == nullptr)
        return;
    QList<int> ids;
    for (const FeSingularPoint &p : singularPoints(d))
        for (int k = 0; k < model.points.size(); ++k)
            if (std::fabs(model.points[k].x() - p.x) < 1e-6 &&
                std::fabs(model.points[k].y() - p.y) < 1e-6 && !ids.contains(k + 1))
                ids.append(k + 1);
    if (ids.isEmpty())
        return;
    CNumericLocale cLocale;
    const double size = singularNetSize(d) * lengthFactor;
    std::fprintf(file, "%s\n", FEINP_KEY_CLUSTER);
    for (int id : ids)
        std::fprintf(file, " 1 %d %.6g\n", id, size);
    std::fprintf(file, "\n");
}
