// The singular places of the panel's field; see fesingular.h.
#include "fe/fesingular.h"

#include "fe/femodel.h"
#include "fe/lineclip.h"
#include "fe/feinpformat.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/kolpgeometry.h"
#include "model/kolploads.h"
#include "model/kolprecords.h"
#include "platform/os/numlocale.h"

#include <QLineF>
#include <QList>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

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

bool onEdgeOf(const QPolygonF &polygon, const QPointF &p)
{
    for (int k = 0; k < polygon.size(); ++k)
        if (pointLineDistance(p, QLineF(polygon[k], polygon[(k + 1) % polygon.size()])) < 0.1)
            return true;
    return false;
}

namespace {

// A corner turns the panel's edge by more than this (radians): 30 degrees. The 16-point polygon
// of a circle turns by 22.5 degrees at each point and has no corner.
const double CORNER_TURN = M_PI / 6.0;

// The corners where the polygon turns by more than CORNER_TURN: its convex ones (convex true:
// those of a hole, at which the panel is re-entrant) or its concave ones (those of the panel's
// outline that turn inward).
QList<QPointF> turningCorners(const QPolygonF &polygon, bool convex)
{
    QPolygonF hole = polygon;
    if (hole.size() > 1 && hole.first() == hole.last())
        hole.removeLast();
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
        if ((convex ? cross * area > 0.0 : cross * area < 0.0) && turn > CORNER_TURN)
            out.append(v);
    }
    return out;
}

// The corners of the hole at which the panel is re-entrant: the hole's own convex corners.
QList<QPointF> reentrantCorners(const QPolygonF &hole)
{
    return turningCorners(hole, true);
}

// Whether the point lies in the polygon or on its edge (within 0.1 mm).
bool onOrInside(const QPolygonF &polygon, const QPointF &p)
{
    return polygon.containsPoint(p, Qt::OddEvenFill) || onEdgeOf(polygon, p);
}

// Whether the point lies inside one of the holes (not on its edge).
bool insideHole(const QVector<QPolygonF> &holes, const QPointF &p)
{
    for (const QPolygonF &h : holes)
        if (!h.isEmpty() && h.containsPoint(p, Qt::OddEvenFill) && !onEdgeOf(h, p))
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

// The ends of line i of the lines (line supports or beams; a null line has none) on the panel
// (on its edge or inside it) that no other of the lines continues and no hole holds; an end
// beyond the panel is where the line enters it.
QList<QPointF> freeEnds(const QVector<QLineF> &lines, int i, const QPolygonF &wall, const QVector<QPolygonF> &holes)
{
    QList<QPointF> out;
    const QLineF &line = lines[i];
    if (line.length() < 1e-6)
        return out;
    for (const QLineF &fromEnd : {line, QLineF(line.p2(), line.p1())}) {
        QPointF at = fromEnd.p1();
        if (!onOrInside(wall, at) && !panelEntry(wall, fromEnd, &at))
            continue;
        bool continued = false;
        for (int j = 0; j < lines.size() && !continued; ++j)
            continued = j != i && lines[j].length() >= 1e-6 && pointLineDistance(at, lines[j]) < 0.1;
        for (const QPolygonF &h : holes)
            continued = continued || (!h.isEmpty() && h.containsPoint(at, Qt::OddEvenFill));
        if (!continued)
            out.append(at);
    }
    return out;
}

// A coordinate as the texts show it: in whole mm, never "-0".
double shown(double v)
{
    const double r = std::round(v);
    return r == 0.0 ? 0.0 : r;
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
            out.push_back({FeSingularPoint::PointSupport, i, -1, s->x, s->y});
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
                out.push_back({FeSingularPoint::OpeningCorner, i, -1, c.x(), c.y()});
        }
    }
    // The outline's corners that turn inward: where a door or another opening past the edge cuts
    // the outline, the corner is that opening's.
    for (const QPointF &c : turningCorners(wall, false)) {
        int opening = -1;
        for (int i = 0; i < d.openings.size() && opening < 0; ++i)
            if (d.openings[i] != nullptr && d.openings[i]->onEdge && onEdgeOf(holeOutline(d.openings[i]), c))
                opening = i;
        if (!insideHole(holes, c))
            out.push_back({opening >= 0 ? FeSingularPoint::OpeningCorner : FeSingularPoint::OutlineCorner,
                           opening, -1, c.x(), c.y()});
    }
    // The ends of the line supports: where a support stops, on the panel's edge or inside it,
    // the held edge meets a free one.
    QVector<QLineF> supports;
    for (const KOLP_LINESUPPORT *s : d.lineSupports)
        supports.append(s != nullptr ? QLineF(s->x1, s->y1, s->x2, s->y2) : QLineF());
    for (int i = 0; i < supports.size(); ++i)
        for (const QPointF &at : freeEnds(supports, i, wall, holes))
            out.push_back({FeSingularPoint::SupportEnd, i, -1, at.x(), at.y()});
    // The point loads on the panel.
    for (int i = 0; i < d.singleLoads.size(); ++i) {
        const KOLP_SINGLELOAD *f = d.singleLoads[i];
        if (f != nullptr && onOrInside(wall, QPointF(f->x, f->y)) && !insideHole(holes, QPointF(f->x, f->y)))
            out.push_back({FeSingularPoint::PointLoad, i, -1, f->x, f->y});
    }
    // The beams' ends on the panel, where a beam hands its force to the panel, then their
    // crossings of the joints away from their ends.
    QVector<QLineF> beams;
    for (const KOLP_BEAM *b : d.beams)
        beams.append(b != nullptr ? QLineF(b->x1, b->y1, b->x2, b->y2) : QLineF());
    for (int i = 0; i < beams.size(); ++i)
        for (const QPointF &at : freeEnds(beams, i, wall, holes))
            out.push_back({FeSingularPoint::BeamEnd, i, -1, at.x(), at.y()});
    for (int i = 0; i < beams.size(); ++i) {
        const QLineF &line = beams[i];
        if (line.length() < 1e-6)
            continue;
        for (int j = 0; j < d.joints.size(); ++j) {
            const KOLP_FUGE *joint = d.joints[j];
            QPointF at;
            if (joint == nullptr ||
                line.intersects(QLineF(joint->x1, joint->y1, joint->x2, joint->y2), &at) != QLineF::BoundedIntersection)
                continue;
            if (QLineF(at, line.p1()).length() < 0.1 || QLineF(at, line.p2()).length() < 0.1)
                continue;  // a beam's end
            if (onOrInside(wall, at) && !insideHole(holes, at))
                out.push_back({FeSingularPoint::BeamCrossing, i, j, at.x(), at.y()});
        }
    }
    return out;
}

bool singularInCalculationMode(const MEBA95_DATA &d, const FeSingularPoint &p)
{
    const bool plate = calc_mode == CALC_PLATTE || calc_mode == CALC_FALTWERK;
    const bool wall = calc_mode == CALC_SCHEIBE || calc_mode == CALC_FALTWERK;
    if (p.kind == FeSingularPoint::OpeningCorner || p.kind == FeSingularPoint::OutlineCorner ||
        p.kind == FeSingularPoint::BeamEnd || p.kind == FeSingularPoint::BeamCrossing)
        return true;
    if (p.kind == FeSingularPoint::PointLoad) {
        const KOLP_SINGLELOAD *f = d.singleLoads.value(p.index);
        return f != nullptr && ((plate && (f->fz != 0.0 || f->mx != 0.0 || f->my != 0.0)) ||
                                (wall && (f->fx != 0.0 || f->fy != 0.0 || f->mz != 0.0)));
    }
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
        std::snprintf(text, sizeof text, "Punktlager \"%s\" bei x = %.0f mm, y = %.0f mm", s ? s->name : "", shown(p.x),
                      shown(p.y));
    } else if (p.kind == FeSingularPoint::SupportEnd) {
        const KOLP_LINESUPPORT *s = d.lineSupports.value(p.index);
        std::snprintf(text, sizeof text, "Ende von Linienlager \"%s\" bei x = %.0f mm, y = %.0f mm",
                      s ? s->name : "", shown(p.x), shown(p.y));
    } else if (p.kind == FeSingularPoint::OutlineCorner) {
        std::snprintf(text, sizeof text, "Ecke des Umrisses bei x = %.0f mm, y = %.0f mm", shown(p.x), shown(p.y));
    } else if (p.kind == FeSingularPoint::PointLoad) {
        const KOLP_SINGLELOAD *f = d.singleLoads.value(p.index);
        std::snprintf(text, sizeof text, "Einzellast \"%s\" bei x = %.0f mm, y = %.0f mm", f ? f->name : "", shown(p.x),
                      shown(p.y));
    } else if (p.kind == FeSingularPoint::BeamEnd) {
        const KOLP_BEAM *b = d.beams.value(p.index);
        std::snprintf(text, sizeof text, "Ende von Stab \"%s\" bei x = %.0f mm, y = %.0f mm", b ? b->name : "", shown(p.x),
                      shown(p.y));
    } else if (p.kind == FeSingularPoint::BeamCrossing) {
        const KOLP_BEAM *b = d.beams.value(p.index);
        const KOLP_FUGE *j = d.joints.value(p.joint);
        std::snprintf(text, sizeof text, "Kreuzung von Stab \"%s\" mit Fuge \"%s\" bei x = %.0f mm, y = %.0f mm",
                      b ? b->name : "", j ? j->name : "", shown(p.x), shown(p.y));
    } else {
        const KOLP_LOCH *o = d.openings.value(p.index);
        std::snprintf(text, sizeof text, "Ecke von \231ffnung \"%s\" bei x = %.0f mm, y = %.0f mm",
                      o ? o->name : "", shown(p.x), shown(p.y));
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
