// Outlines, arcs, extents and offsets of the element records; see kolpgeometry.h.
#include "model/kolpgeometry.h"

#include "fe/idgroup.h"
#include "model/kolpdata.h"
#include "model/kolploads.h"
#include "model/kolppoints.h"
#include "model/kolprecords.h"
#include "platform/os/readrule.h"

#include <QLineF>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

namespace {

const double RAD_TO_SIXTEENTHS = 916.7324722093172;  // 16 * 180 / pi
// A sag up to this value counts as a straight side in the outline and the bounding box, which also
// keeps a zero sag away from the division in makeArc.
const double SAG_PRESENT = 0.001;

QPolygonF rectanglePoints(double x, double y, double b, double h)
{
    return QPolygonF() << QPointF(x, y) << QPointF(x + b, y) << QPointF(x + b, y + h)
                       << QPointF(x, y + h);
}

QPolygonF circlePoints(double cx, double cy, double r)
{
    QPolygonF p;
    // The 16 corners lie on the circle, 22.5 degrees apart, so the polygon is inscribed: the
    // middle of a side is about 0.019 r inside the circle, 1.9 for r = 100.
    for (int k = 0; k < 16; ++k) {
        const double t = k * M_PI / 8.0;
        p.append(QPointF(cx + r * std::cos(t), cy + r * std::sin(t)));
    }
    return p;
}

// One arc of a segment opening: from P (first) towards Q, bulging by sag.
struct Arc {
    double R, theta, a, t0, cx, cy;
};

// theta is half the angle the arc spans at its centre; R follows from half chord and sag. The
// angle t runs with y negated (y = cy - R sin t), starts at Q for t0 and reaches P after 2 theta.
// P (0,0), Q (200,0) and sag 50 give a = 100, R = 12500 / 100 = 125 and centre (100,75); the arc
// peaks at y = -50. sag must not be 0.
Arc makeArc(double px, double py, double qx, double qy, double sag)
{
    Arc arc;
    arc.a = std::hypot(qx - px, qy - py) / 2.0;
    arc.theta = 2.0 * std::atan2(sag, arc.a);
    arc.R = std::fabs((arc.a * arc.a + sag * sag) / (2.0 * sag));
    const double phi = std::atan2(qy - py, qx - px);
    arc.t0 = M_PI / 2.0 - arc.theta - phi;
    const double beta = arc.t0 + 2.0 * arc.theta;
    arc.cx = px - arc.R * std::cos(beta);
    arc.cy = py + arc.R * std::sin(beta);
    return arc;
}

Arc arc1(const KOLP_LOCH *o)
{
    return makeArc(o->x, o->y, o->x2, o->y2, o->sag1);
}

Arc arc2(const KOLP_LOCH *o)
{
    return makeArc(o->x2, o->y2, o->x, o->y, o->sag2);
}

// Divides the arc into eight equal angles and adds the seven points between its ends, running from
// Q to P. The caller adds the ends itself.
void appendInnerPoints(QPolygonF &p, const Arc &arc)
{
    for (int k = 1; k <= 7; ++k) {
        const double t = arc.t0 + k * 2.0 * arc.theta / 8.0;
        p.append(QPointF(arc.cx + arc.R * std::cos(t), arc.cy - arc.R * std::sin(t)));
    }
}

// Exact box of one arc over the chord P1 P2.
QRectF arcBox(const KOLP_LOCH *o, const Arc &arc, double sag)
{
    const double xmin = std::min(o->x, o->x2), xmax = std::max(o->x, o->x2);
    const double ymin = std::min(o->y, o->y2), ymax = std::max(o->y, o->y2);
    const double mx = (o->x + o->x2) / 2.0, my = (o->y + o->y2) / 2.0;
    const double zx = arc.cx, zy = arc.cy, r = arc.R;
    double x0, x1, y0, y1;
    // Up to a semicircle, the arc exceeds the chord in x only if the centre's y lies within the
    // chord's y range, and then on one side; likewise in y. Chord (0,0)-(200,0) with sag 50 has
    // centre (100,75) and R 125: x stays 0 to 200, y runs from 75 - 125 = -50 to 0.
    if (sag <= arc.a) {
        if (zy < ymin || zy > ymax) {
            x0 = xmin;
            x1 = xmax;
        } else if (zx >= mx) {
            x0 = zx - r;
            x1 = xmax;
        } else {
            x0 = xmin;
            x1 = zx + r;
        }
        if (zx < xmin || zx > xmax) {
            y0 = ymin;
            y1 = ymax;
        } else if (zy >= my) {
            y0 = zy - r;
            y1 = ymax;
        } else {
            y0 = ymin;
            y1 = zy + r;
        }
    } else {
        // Beyond a semicircle the centre lies on the side of the bulge. Sag 200 on the same chord
        // gives centre (100,-75) and R 125, hence x from -25 to 225 and y from -200 to 0.
        if (zy < ymin || zy > ymax) {
            x0 = zx - r;
            x1 = zx + r;
        } else if (zx >= mx) {
            x0 = xmin;
            x1 = zx + r;
        } else {
            x0 = zx - r;
            x1 = xmax;
        }
        if (zx < xmin || zx > xmax) {
            y0 = zy - r;
            y1 = zy + r;
        } else if (zy < my) {
            y0 = zy - r;
            y1 = ymax;
        } else {
            y0 = ymin;
            y1 = zy + r;
        }
    }
    return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

QRectF sagArc(const KOLP_LOCH *o, const Arc &arc, double *start, double *span)
{
    if (start)
        *start = arc.t0 * RAD_TO_SIXTEENTHS;
    if (span)
        *span = 2.0 * arc.theta * RAD_TO_SIXTEENTHS;
    return QRectF(arc.cx - arc.R - o->x, arc.cy - arc.R - o->y, 2.0 * arc.R, 2.0 * arc.R);
}

double sagRadius(const Arc &arc, double *theta, double *halfChord)
{
    if (theta)
        *theta = arc.theta;
    if (halfChord)
        *halfChord = arc.a;
    return arc.R;
}

DetailPointRemovalHook removalHook = nullptr;

}  // namespace

QPolygonF openingOutlinePolygon(const KOLP_LOCH *o, bool local)
{
    QPolygonF p;
    switch (o->shape) {
    case 0:
        p = rectanglePoints(o->x, o->y, o->b, o->h);
        break;
    case 1:
        p = circlePoints(o->x, o->y, o->b / 2.0);
        break;
    case 2:
        // Starts at the second point because the inner points of arc 1 run from there back to (x,
        // y); arc 2 then leads from (x, y) to the second point. The other start would join the
        // points in the wrong order.
        p.append(QPointF(o->x2, o->y2));
        if (o->sag1 > SAG_PRESENT)
            appendInnerPoints(p, arc1(o));
        p.append(QPointF(o->x, o->y));
        if (o->sag2 > SAG_PRESENT)
            appendInnerPoints(p, arc2(o));
        break;
    case 3:
        p = o->points.translated(o->x, o->y);
        break;
    default:
        break;
    }
    if (local)
        p.translate(-o->x, -o->y);
    return p;
}

QRectF openingBoundingRect(const KOLP_LOCH *o)
{
    if (o->shape == 3)
        return openingOutlinePolygon(o, true).boundingRect();
    if (o->shape == 2) {
        QRectF box;
        if (o->sag1 > SAG_PRESENT)
            box = arcBox(o, arc1(o), o->sag1);
        if (o->sag2 > SAG_PRESENT) {
            const QRectF b2 = arcBox(o, arc2(o), o->sag2);
            box = box.isNull() ? b2 : box.united(b2);
        }
        if (box.isNull())
            return QRectF(0.0, 0.0, 0.0, 0.0);
        return box.translated(-o->x, -o->y);
    }
    return QRectF(0.0, 0.0, o->b, o->h);
}

QRectF openingSagArc1(const KOLP_LOCH *o, double *start, double *span)
{
    return sagArc(o, arc1(o), start, span);
}

QRectF openingSagArc2(const KOLP_LOCH *o, double *start, double *span)
{
    return sagArc(o, arc2(o), start, span);
}

double sagRadius1(const KOLP_LOCH *o, double *theta, double *halfChord)
{
    return sagRadius(arc1(o), theta, halfChord);
}

double sagRadius2(const KOLP_LOCH *o, double *theta, double *halfChord)
{
    return sagRadius(arc2(o), theta, halfChord);
}

QPolygonF partLoadOutlinePolygon(const KOLP_PARTLOAD *l, bool local)
{
    QPolygonF p;
    // The shape codes differ from those of openings: here 1 is the free polygon and 2 the circle.
    switch (l->shape) {
    case 0:
        p = rectanglePoints(l->x, l->y, l->b, l->h);
        break;
    case 1:
        p = l->points.translated(l->x, l->y);
        break;
    case 2:
        p = circlePoints(l->x, l->y, l->b / 2.0);
        break;
    default:
        break;
    }
    if (local)
        p.translate(-l->x, -l->y);
    return p;
}

QRectF partLoadBoundingRect(const KOLP_PARTLOAD *l)
{
    if (l->shape == 1) {
        const QRectF r = partLoadOutlinePolygon(l, true).boundingRect();
        return QRectF(r.left(), -r.height(), r.width(), r.height());
    }
    return QRectF(0.0, 0.0, l->b, l->h);
}

namespace {

// Vertex k (from 1) of a partial load; false when the shape has no such vertex.
bool partLoadVertex(const KOLP_PARTLOAD *l, int k, QPointF &v)
{
    // Rectangles offer corners 1 to 3, enough to fix a plane; 4 is refused. Circles have no
    // vertices, so hasPlane is false for them.
    if (l->shape == 0) {
        switch (k) {
        case 1: v = QPointF(l->x, l->y); return true;
        case 2: v = QPointF(l->x + l->b, l->y); return true;
        case 3: v = QPointF(l->x + l->b, l->y + l->h); return true;
        default: return false;
        }
    }
    if (l->shape == 1 && k >= 1 && k <= l->points.size()) {
        v = l->points.at(k - 1) + QPointF(l->x, l->y);
        return true;
    }
    return false;
}

}  // namespace

bool KOLP_PARTLOAD::hasPlane() const
{
    QPointF a, b, c;
    if (constant || !partLoadVertex(this, p1, a) || !partLoadVertex(this, p2, b)
        || !partLoadVertex(this, p3, c))
        return false;
    // Twice the signed area of the triangle of the three points; 0 means that they coincide or lie
    // on one line. valueAt divides by this same quantity.
    return (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x()) != 0.0;
}

// Height at a point of the plane through the three vertices with heights qz1, qz2 and qz3. A
// rectangle at (0,0) with b 1000 and h 500, vertices 1, 2, 3 and values 2, 4, 4 has the normal
// (-1000, 0, 500000), so x = 500 gives 2 + 500000 / 500000 = 3. Points outside the outline are
// extrapolated, not rejected.
double KOLP_PARTLOAD::valueAt(double px, double py) const
{
    if (!hasPlane())
        return qz1;
    QPointF a, b, c;
    partLoadVertex(this, p1, a);
    partLoadVertex(this, p2, b);
    partLoadVertex(this, p3, c);
    const double ux = b.x() - a.x(), uy = b.y() - a.y(), uz = qz2 - qz1;
    const double vx = c.x() - a.x(), vy = c.y() - a.y(), vz = qz3 - qz1;
    const double nx = uy * vz - uz * vy;
    const double ny = uz * vx - ux * vz;
    const double nz = ux * vy - uy * vx;
    if (nz == 0.0)
        return qz1;
    return qz1 - (nx * (px - a.x()) + ny * (py - a.y())) / nz;
}

double KOLP_LINELOAD::length() const
{
    return std::hypot(x2 - x1, y2 - y1);
}

bool loadStartsAtNode(const KOLP_LINELOAD *load)
{
    if (load == nullptr || load->feLine == nullptr)
        return false;
    const QVector<QPointF> &points = meba95_data.feModel.points;
    const int start = load->feLine->start;
    if (start < 0 || start >= points.size())
        return false;
    const QPointF &node = points.at(start);
    // True when the load's first point is 0.1 or more away from the line's start node in x or y,
    // false when the two coincide within that. A missing load or line and a node number out of
    // range also give false, so false alone does not prove a match.
    return !(std::fabs(load->x1 - node.x()) < 0.1 && std::fabs(load->y1 - node.y()) < 0.1);
}

int KOLP_LINESUPPORT::orientationAt(double nodeX, double nodeY) const
{
    return std::fabs(x1 - nodeX) < 0.1 && std::fabs(y1 - nodeY) < 0.1 ? -1 : 1;
}

void polarToXY(double angle, double magnitude, double *x, double *y)
{
    const double t = angle * M_PI / 180.0;
    if (x)
        *x = magnitude * std::cos(t);
    if (y)
        *y = magnitude * std::sin(t);
}

void xyToPolar(double x, double y, double *angle, double *magnitude)
{
    if (angle)
        *angle = std::atan2(y, x) * 180.0 / M_PI;
    if (magnitude)
        *magnitude = std::sqrt(x * x + y * y);
}

// ---- Wall extents ---------------------------------------------------------------------------

namespace {

// Extreme coordinate of the outline: axis 0 x, 1 y; wantMax selects the maximum.
int outlineExtreme(const KOLP_WAND &w, int axis, bool wantMax, int *index)
{
    // The rectangle is centred on the origin. The cast cuts towards zero: a width of 2501 gives
    // -1250 and 1250, while breite() gives 2501. index is left untouched here, as it is for an
    // empty outline.
    if (w.shape == 0) {
        const double size = axis == 0 ? w.width : w.height;
        return static_cast<int>(size * (wantMax ? 0.5 : -0.5));
    }
    if (w.shape != 1)
        return 0;
    if (w.outline.isEmpty())
        return wantMax ? INT_MIN : INT_MAX;
    int best = 0;
    for (int i = 1; i < w.outline.size(); ++i) {
        const double c = axis == 0 ? w.outline[i].x() : w.outline[i].y();
        const double b = axis == 0 ? w.outline[best].x() : w.outline[best].y();
        if (wantMax ? c > b : c < b)
            best = i;
    }
    if (index)
        *index = best;
    return static_cast<int>(axis == 0 ? w.outline[best].x() : w.outline[best].y());
}

int wallSize(const KOLP_WAND &w, int axis)
{
    if (w.shape == 0)
        return static_cast<int>(axis == 0 ? w.width : w.height);
    if (w.shape != 1)
        return 0;
    if (w.outline.isEmpty())
        return INT_MIN;
    double lo = DBL_MAX, hi = -DBL_MAX;
    for (const QPointF &p : w.outline) {
        const double c = axis == 0 ? p.x() : p.y();
        lo = std::min(lo, c);
        hi = std::max(hi, c);
    }
    // The difference is cut to an integer, not the two extremes: -0.6 and 0.6 give a size of 1,
    // though minX() and maxX() both give 0.
    return static_cast<int>(hi - lo);
}

}  // namespace

int KOLP_WAND::breite() const { return wallSize(*this, 0); }
int KOLP_WAND::hoehe() const { return wallSize(*this, 1); }
int KOLP_WAND::minX(int *index) const { return outlineExtreme(*this, 0, false, index); }
int KOLP_WAND::maxX(int *index) const { return outlineExtreme(*this, 0, true, index); }
int KOLP_WAND::minY(int *index) const { return outlineExtreme(*this, 1, false, index); }
int KOLP_WAND::maxY(int *index) const { return outlineExtreme(*this, 1, true, index); }

// ---- Wall outline and offsets -------------------------------------------------------------------

double signedArea(const QPolygonF &p)
{
    // Shoelace sum with the last corner joined to the first, so a repeated closing corner adds 0.
    // The result is positive when the corners run counter-clockwise with y upwards: (0,0), (2,0),
    // (2,2), (0,2) sum to 8 and give 4.
    const int n = p.size();
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const QPointF &a = p[i];
        const QPointF &b = p[(i + 1) % n];
        sum += a.x() * b.y() - b.x() * a.y();
    }
    return sum / 2.0;
}

namespace {

// Whether every corner is finite and within the coordinate range of the net generator.
bool withinNetRange(const QPolygonF &polygon)
{
    for (const QPointF &p : polygon)
        if (!readAccepts(p.x(), readCoordinate) || !readAccepts(p.y(), readCoordinate))
            return false;
    return true;
}

} // namespace

// An outline beyond the net generator's range gives an empty polygon; an opening beyond it is
// left out (pending 0): such geometry never reaches the polygon clipper.
QPolygonF wallOutlinePolygon(MEBA95_DATA &d)
{
    const KOLP_WAND &w = d.wall;
    QPolygonF outline;
    if (w.shape == 0) {
        const double hw = w.width / 2.0, hh = w.height / 2.0;
        outline << QPointF(-hw, -hh) << QPointF(hw, -hh) << QPointF(hw, hh) << QPointF(-hw, hh);
    } else if (w.shape == 1) {
        outline = w.outline;
    }
    // Geometry the net generator cannot take never reaches the polygon clipper: an outline
    // beyond the range is no outline, an opening beyond it cuts nothing.
    if (!withinNetRange(outline))
        outline.clear();
    // On return, onEdge 1 marks an opening that was cut out of the outline, and pending 1 one that
    // was not cut and remains a hole. Both 0 means that it was out of range.
    for (KOLP_LOCH *o : d.openings) {
        o->onEdge = 0;
        o->pending = withinNetRange(openingOutlinePolygon(o, false)) ? 1 : 0;
    }
    const double a0 = signedArea(outline);
    // Cutting one opening moves the edge, and an opening that lay inside may now reach it. The
    // passes repeat for that reason; with n openings, n passes suffice even if a pass cuts just
    // one.
    for (int pass = 0; pass < d.openings.size(); ++pass) {
        for (KOLP_LOCH *o : d.openings) {
            if (!o->pending)
                continue;
            o->minX = o->minY = DBL_MAX;
            o->maxX = o->maxY = -DBL_MAX;
            const QPolygonF q = openingOutlinePolygon(o, false);
            // An opening can reach out of the wall between two of its corners, as across a
            // re-entrant corner of the outline. The union then has more area than the uncut
            // outline, which the corner test below would not show.
            if (signedArea(outline.united(q)) > a0)
                o->onEdge = 1;
            for (const QPointF &p : q) {
                if (outline.containsPoint(p, Qt::OddEvenFill)) {
                    o->minX = std::min(o->minX, p.x());
                    o->minY = std::min(o->minY, p.y());
                    o->maxX = std::max(o->maxX, p.x());
                    o->maxY = std::max(o->maxY, p.y());
                } else {
                    o->onEdge = 1;
                }
            }
            if (o->onEdge) {
                outline = outline.subtracted(q);
                o->pending = 0;
                // Qt returns the clipped polygon closed, with the first corner repeated at the
                // end; dropping it restores the open form that the outline had before.
                if (!outline.isEmpty())
                    outline.removeLast();
            }
        }
    }
    return outline;
}

namespace {

bool nearlyEqual(double a, double b)
{
    return std::fabs(a - b) * 1e12 <= std::min(std::fabs(a), std::fabs(b));
}

}  // namespace

// Moves each side parallel by distance and intersects neighbours. The normal (dy, -dx) points
// outwards for corners running counter-clockwise with y upwards. A square from 0 to 10 with
// distance 1 starts with (11,-1), the image of the second corner: the result is shifted by one
// against the input, so indices do not match.
QPolygonF offsetOutline(const QPolygonF &outline, double distance)
{
    const int n = outline.size();
    QVector<QLineF> edges;
    for (int i = 0; i < n; ++i) {
        const QPointF p = outline[i];
        const QPointF q = outline[(i + 1) % n];
        const QPointF normalEnd(p.x() + (q.y() - p.y()), p.y() - (q.x() - p.x()));
        QPointF shift;
        if (nearlyEqual(normalEnd.x(), p.x()) && nearlyEqual(normalEnd.y(), p.y())) {
            shift = normalEnd - p;
        } else {
            QLineF unit(p, normalEnd);
            unit.setLength(distance);
            shift = unit.p2() - unit.p1();
        }
        edges.append(QLineF(p + shift, q + shift));
    }
    QPolygonF result;
    for (int i = 0; i < n; ++i) {
        QPointF x;
        // Crossings beyond the ends of the sides count too, which outward offsets need. Parallel
        // neighbours have no intersection, so a corner on a straight line drops out and the result
        // may have fewer corners.
        if (edges[i].intersects(edges[(i + 1) % n], &x) != QLineF::NoIntersection)
            result.append(x);
    }
    return result;
}

// ---- Detail points of a beam ------------------------------------------------------------------

void setDetailPointRemovalHook(DetailPointRemovalHook hook)
{
    removalHook = hook;
}

void KOLP_BEAM::trimDetailPoints()
{
    const double length = std::hypot(x2 - x1, y2 - y1);
    const QList<DetailPunkt *> points = detailPoints;
    for (DetailPunkt *p : points) {
        const bool beyond = length > 0.0 ? p->s > length : p->s > 0.0;
        if (beyond) {
            detailPoints.removeOne(p);
            // Points with a tree item are not deleted here but handed to the hook; points without
            // one are freed at once.
            if (p->treeItem && removalHook)
                removalHook(p);
            else if (!p->treeItem)
                delete p;
            continue;
        }
        // s stays and the position follows it: on a beam from (0,0) to (3000,4000), length 5000, s
        // = 2500 gives t = 0.5 and (1500,2000).
        const double t = length > 0.0 ? p->s / length : 0.0;
        p->x = x1 + t * (x2 - x1);
        p->y = y1 + t * (y2 - y1);
    }
}

// ---- Outline faults ---------------------------------------------------------------------------

namespace {

// Twice the signed area of the triangle a, b, c: its sign is the turn from a-b to b-c.
double turn(const QPointF &a, const QPointF &b, const QPointF &c)
{
    return (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
}

// Whether q, known to lie on the line through a and b, lies on the segment a-b.
bool onSegment(const QPointF &a, const QPointF &b, const QPointF &q)
{
    return std::min(a.x(), b.x()) <= q.x() && q.x() <= std::max(a.x(), b.x())
        && std::min(a.y(), b.y()) <= q.y() && q.y() <= std::max(a.y(), b.y());
}

// Whether the closed segments a-b and c-d have a point in common.
bool segmentsTouch(const QPointF &a, const QPointF &b, const QPointF &c, const QPointF &d)
{
    const double d1 = turn(c, d, a), d2 = turn(c, d, b), d3 = turn(a, b, c), d4 = turn(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    return (d1 == 0 && onSegment(c, d, a)) || (d2 == 0 && onSegment(c, d, b))
        || (d3 == 0 && onSegment(a, b, c)) || (d4 == 0 && onSegment(a, b, d));
}

}  // namespace

// Reports the first fault found, in the order range, too few corners, sides that run back, other
// contacts, zero area. Corner numbers count from 1 in the given polygon, not in the reduced one.
OutlineFault outlineFault(const QPolygonF &corners)
{
    OutlineFault fault;
    for (int i = 0; i < corners.size(); ++i)
        if (!readAccepts(corners[i].x(), readCoordinate)
            || !readAccepts(corners[i].y(), readCoordinate)) {
            fault.kind = OutlineFault::OutOfRange;
            fault.corner = i + 1;
            return fault;
        }
    // The distinct corners in order, with their numbers; a closing corner equal to the first
    // is no side either.
    QPolygonF p;
    // Keeps the caller's numbers after repeats are dropped: corners A, A, B, C, A leave A, B, C
    // with the numbers 1, 3, 4.
    QVector<int> number;
    for (int i = 0; i < corners.size(); ++i)
        if (p.isEmpty() || corners[i] != p.last()) {
            p << corners[i];
            number << i + 1;
        }
    while (p.size() > 1 && p.last() == p.first()) {
        p.removeLast();
        number.removeLast();
    }
    const int n = p.size();
    if (n < 3) {
        fault.kind = OutlineFault::NoArea;
        return fault;
    }
    auto crossing = [&](int i, int j) {
        fault.kind = OutlineFault::Crossing;
        fault.side[0][0] = number[i];
        fault.side[0][1] = number[(i + 1) % n];
        fault.side[1][0] = number[j];
        fault.side[1][1] = number[(j + 1) % n];
        return fault;
    };
    // Neighbouring sides meet at their common corner only: they must not run back along each
    // other.
    for (int i = 0; i < n; ++i) {
        const QPointF &a = p[i], &b = p[(i + 1) % n], &c = p[(i + 2) % n];
        const QPointF u = b - a, v = c - b;
        // Three corners on a line are allowed if the outline goes straight on; a negative dot
        // product means that it turns back.
        if (turn(a, b, c) == 0.0 && QPointF::dotProduct(u, v) < 0.0)
            return crossing(i, (i + 1) % n);
    }
    // Every other pair of sides has no point in common. The sides sorted by their left end let
    // each side be compared only with those whose x range reaches it.
    QVector<int> order(n);
    for (int i = 0; i < n; ++i)
        order[i] = i;
    auto left = [&](int i) { return std::min(p[i].x(), p[(i + 1) % n].x()); };
    auto right = [&](int i) { return std::max(p[i].x(), p[(i + 1) % n].x()); };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return left(a) < left(b); });
    for (int k = 0; k < n; ++k) {
        const int i = order[k];
        // Later sides in the order start no further left, so the loop can end at the first one
        // beyond right(i). The <= keeps sides that meet at a single x.
        for (int m = k + 1; m < n && left(order[m]) <= right(i); ++m) {
            const int j = order[m];
            if ((j + 1) % n == i || (i + 1) % n == j)
                continue;  // neighbours, tested above
            if (segmentsTouch(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n]))
                return crossing(std::min(i, j), std::max(i, j));
        }
    }
    if (signedArea(p) == 0.0)
        fault.kind = OutlineFault::NoArea;
    return fault;
}

QString outlineFaultText(const OutlineFault &fault)
{
    switch (fault.kind) {
    case OutlineFault::OutOfRange:
        return QStringLiteral("Punkt %1 liegt außerhalb des Koordinatenbereichs (±%2 mm)")
            .arg(fault.corner)
            .arg(QString::number(readCoordinateLimit, 'f', 0));
    case OutlineFault::Crossing:
        return QStringLiteral("Der Umriss überschneidet sich selbst: die Seite von Punkt %1 nach "
                              "Punkt %2 trifft die Seite von Punkt %3 nach Punkt %4")
            .arg(fault.side[0][0])
            .arg(fault.side[0][1])
            .arg(fault.side[1][0])
            .arg(fault.side[1][1]);
    case OutlineFault::NoArea:
        return QStringLiteral("Der Umriss umschließt keine Fläche");
    case OutlineFault::None:
        break;
    }
    return QString();
}

OutlineFault partLoadOutlineFault(const KOLP_PARTLOAD *load)
{
    // Tested with the load's position included, not in local coordinates, so that the range limit
    // applies to where the corners really lie.
    return outlineFault(partLoadOutlinePolygon(load, false));
}
