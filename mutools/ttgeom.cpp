// Plane geometry of the tools unit (see ttgeom.h).
//
// The tolerances are those of the drawings: 1e-5 for "equal", and comparisons at a number of
// decimals through Round_Decimals where an operation names them, so that points computed on
// two ways agree as they do in the printed numbers.
#include "mutools/ttgeom.h"

#include "mutools/mupoly.h"
#include "mutools/mutra.h"
#include "mutools/ttool.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace {

const double kTol = 1e-5;
const double kNone = 1e100;
const double kSlopeVertical = 1e100;
const int kFixedLimit = 10;

bool zeroAt(double difference, int decimals)
{
    return Round_Decimals(difference, decimals) == 0.0;
}

// v within [min(a, b), max(a, b)] at the given decimals.
bool inRange(double v, double a, double b, int decimals)
{
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    return Round_Decimals(v - lo, decimals) >= 0.0 && Round_Decimals(hi - v, decimals) >= 0.0;
}

bool samePointAt(double x1, double y1, double x2, double y2, int decimals)
{
    return zeroAt(x1 - x2, decimals) && zeroAt(y1 - y2, decimals);
}

bool samePoint(double x1, double y1, double x2, double y2)
{
    return std::fabs(x1 - x2) < kTol && std::fabs(y1 - y2) < kTol;
}

bool validPoints(int n, const double *x, const double *y)
{
    return n > 0 && x != nullptr && y != nullptr;
}

void put(double *target, double value)
{
    if (target != nullptr)
        *target = value;
}

// Number of edges of a polygon of n points: n closed, n - 1 open.
int edgeCount(int n, int closed)
{
    if (n < 2)
        return 0;
    return closed ? n : n - 1;
}

int nextIndex(int i, int n)
{
    return i + 1 == n ? 0 : i + 1;
}

// The far end of a segment prolonged from (x1, y1) through (x2, y2) to a length of
// 1000 * max(1000, largest coordinate).
void rayEnd(double x1, double y1, double x2, double y2, double largest, double *ex, double *ey)
{
    const double length = 1000.0 * std::max(1000.0, largest);
    const double a = Line_Angle(x1, y1, x2, y2);
    *ex = x1 + length * std::cos(a);
    *ey = y1 + length * std::sin(a);
}

double largestAbs(std::initializer_list<double> values)
{
    double m = 0.0;
    for (double v : values)
        m = std::max(m, std::fabs(v));
    return m;
}

// Collected result points, delivered as two arrays of the guarded allocation.
struct PointList {
    std::vector<double> x, y;

    int count() const { return static_cast<int>(x.size()); }
    void add(double px, double py)
    {
        x.push_back(px);
        y.push_back(py);
    }
    // Appends unless the point equals the last one collected.
    void addDistinct(double px, double py)
    {
        if (x.empty() || !samePoint(px, py, x.back(), y.back()))
            add(px, py);
    }
    int deliver(double **xs, double **ys) const
    {
        const int n = count();
        double *rx = nullptr;
        double *ry = nullptr;
        if (n > 0) {
            const size_t bytes = x.size() * sizeof(double);
            rx = static_cast<double *>(Safe_Realloc(nullptr, bytes, 0));
            ry = static_cast<double *>(Safe_Realloc(nullptr, bytes, 0));
            std::copy(x.begin(), x.end(), rx);
            std::copy(y.begin(), y.end(), ry);
        }
        if (xs != nullptr)
            *xs = rx;
        else
            Safe_Free(&rx);
        if (ys != nullptr)
            *ys = ry;
        else
            Safe_Free(&ry);
        return n;
    }
    // Copies at most the fixed limit of points into caller arrays.
    int deliverFixed(double *xs, double *ys) const
    {
        const int n = std::min(count(), kFixedLimit);
        for (int i = 0; i < n; ++i) {
            put(xs + i, x[i]);
            put(ys + i, y[i]);
        }
        return xs != nullptr && ys != nullptr ? n : 0;
    }
};

// Points of the infinite line on every edge (Intersect_Line_Segment = 1); a point equal to the
// one taken before, at the given decimals, is skipped.
PointList polygonLinePoints(int n, const double *x, const double *y, int closed,
                            const double *lx, const double *ly, int decimals)
{
    PointList points;
    if (!validPoints(n, x, y) || lx == nullptr || ly == nullptr)
        return points;
    for (int i = 0; i < edgeCount(n, closed); ++i) {
        const int j = nextIndex(i, n);
        const double sx[2] = {x[i], x[j]};
        const double sy[2] = {y[i], y[j]};
        double px = 0.0, py = 0.0;
        if (Intersect_Line_Segment(&px, &py, lx, ly, sx, sy) != 1)
            continue;
        if (points.count() > 0 &&
            samePointAt(px, py, points.x.back(), points.y.back(), decimals))
            continue;
        points.add(px, py);
    }
    return points;
}

PointList polygonSegmentPoints(int n, const double *x, const double *y, int closed, double x1,
                               double y1, double x2, double y2)
{
    PointList points;
    if (!validPoints(n, x, y))
        return points;
    for (int i = 0; i < edgeCount(n, closed); ++i) {
        const int j = nextIndex(i, n);
        double px = 0.0, py = 0.0;
        if (Intersect_Segments(x[i], y[i], x[j], y[j], x1, y1, x2, y2, &px, &py) == 1)
            points.add(px, py);
    }
    if (closed && points.count() > 1 &&
        samePoint(points.x.front(), points.y.front(), points.x.back(), points.y.back())) {
        points.x.pop_back();
        points.y.pop_back();
    }
    return points;
}

PointList polylineCirclePoints(int n, const double *x, const double *y, double cx, double cy,
                               double r)
{
    PointList points;
    if (!validPoints(n, x, y))
        return points;
    for (int i = 0; i + 1 < n; ++i) {
        const double sx[2] = {x[i], x[i + 1]};
        const double sy[2] = {y[i], y[i + 1]};
        double px[2], py[2];
        const int k = Intersect_Segment_Circle(cx, cy, r, sx, sy, 1, px, py);
        for (int m = 0; m < k; ++m)
            points.add(px[m], py[m]);
    }
    return points;
}

// Distance of (px, py) from the segment a-b below the tolerance (zero-length segments are
// covered by the vertex test).
bool onSegment(double px, double py, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax;
    const double dy = by - ay;
    const double length2 = dx * dx + dy * dy;
    if (length2 == 0.0)
        return false;
    const double t = ((px - ax) * dx + (py - ay) * dy) / length2;
    if (t < 0.0 || t > 1.0)
        return false;
    return std::fabs(dx * (py - ay) - dy * (px - ax)) / std::sqrt(length2) < kTol;
}

// One even-odd count of the crossings of the ray from p towards the reference point r with
// the polygon's edges: 1 odd, 0 even, -1 void (the ray runs through a vertex).
int castRay(int n, const double *x, const double *y, double px, double py, double rx, double ry)
{
    const double dx = rx - px;
    const double dy = ry - py;
    const double d2 = dx * dx + dy * dy;
    if (d2 == 0.0)
        return 0;
    const double dl = std::sqrt(d2);
    for (int i = 0; i < n; ++i) {
        const double vx = x[i] - px;
        const double vy = y[i] - py;
        if (vx * dx + vy * dy >= 0.0 && std::fabs(vx * dy - vy * dx) / dl < kTol)
            return -1;
    }
    int crossings = 0;
    for (int i = 0; i < n; ++i) {
        const int j = nextIndex(i, n);
        const double ex = x[j] - x[i];
        const double ey = y[j] - y[i];
        const double den = dx * ey - dy * ex;
        if (den == 0.0)
            continue; // parallel to the ray; a collinear edge has its vertices on the ray
        const double wx = x[i] - px;
        const double wy = y[i] - py;
        const double t = (wx * ey - wy * ex) / den; // along the ray
        const double s = (wx * dy - wy * dx) / den; // along the edge
        if (t >= 0.0 && s >= 0.0 && s <= 1.0)
            ++crossings;
    }
    return crossings % 2;
}

// Moves the marked points to the front in their order; returns how many.
int keepMarked(int n, double *x, double *y, const std::vector<char> &keep)
{
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        if (keep[static_cast<size_t>(i)]) {
            x[kept] = x[i];
            y[kept] = y[i];
            ++kept;
        }
    }
    return kept;
}

} // namespace

// ---- Transformations and angles ----

void Transform_Points(double *x, double *y, int n, double x0, double y0, double a, double s)
{
    if (!validPoints(n, x, y))
        return;
    const double c = std::cos(a);
    const double sn = std::sin(a);
    for (int i = 0; i < n; ++i) {
        const double u = x[i];
        const double v = y[i];
        x[i] = s * (c * (u - x0) + sn * (v - y0));
        y[i] = s * (sn * (x0 - u) + c * (v - y0));
    }
}

void Untransform_Points(double *x, double *y, int n, double x0, double y0, double a, double s)
{
    if (!validPoints(n, x, y) || s == 0.0)
        return;
    const double c = std::cos(a);
    const double sn = std::sin(a);
    for (int i = 0; i < n; ++i) {
        const double u = x[i];
        const double v = y[i];
        x[i] = x0 + c * u / s - sn * v / s;
        y[i] = y0 + sn * u / s + c * v / s;
    }
}

void Transform_Points_Int(double *x, double *y, int n, double x0, double y0, double a, double s,
                          int *ix, int *iy)
{
    if (!validPoints(n, x, y) || ix == nullptr || iy == nullptr)
        return;
    Transform_Points(x, y, n, x0, y0, a, s);
    auto toInt = [](double v) {
        const double r = std::round(v); // half away from zero
        if (!(r > INT_MIN))
            return INT_MIN;
        if (!(r < INT_MAX))
            return INT_MAX;
        return static_cast<int>(r);
    };
    for (int i = 0; i < n; ++i) {
        ix[i] = toInt(x[i]);
        iy[i] = toInt(y[i]);
    }
}

void Project_Points_On_Line(int n, double *x, double *y, double x1, double y1, double x2,
                            double y2)
{
    if (!validPoints(n, x, y))
        return;
    // Into the line's frame, the cross coordinate set to the line's, and back.
    const double a = Line_Angle(x1, y1, x2, y2);
    Transform_Points(x, y, n, x1, y1, a, 1.0);
    for (int i = 0; i < n; ++i)
        y[i] = 0.0;
    Untransform_Points(x, y, n, x1, y1, a, 1.0);
}

double Line_Angle(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (std::fabs(dx) < kTol)
        return dy > 0.0 ? M_PI / 2.0 : 3.0 * M_PI / 2.0;
    double a = std::atan(dy / dx);
    if (x2 < x1)
        a += M_PI;
    return a;
}

double Line_Angle_2Pi(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (std::fabs(dx) < kTol)
        return dy > 0.0 ? M_PI / 2.0 : 3.0 * M_PI / 2.0;
    if (std::fabs(dy) < kTol)
        return dx > 0.0 ? 0.0 : M_PI;
    double a = std::atan2(dy, dx);
    if (a < 0.0)
        a += 2.0 * M_PI;
    return a;
}

double Angle_Between(double x1, double y1, double x2, double y2, double x3, double y3,
                     double x4, double y4)
{
    const double ux = x2 - x1, uy = y2 - y1;
    const double vx = x4 - x3, vy = y4 - y3;
    const double norms = (ux * ux + uy * uy) * (vx * vx + vy * vy);
    if (norms == 0.0)
        return 0.0;
    // Rounding can carry |c| a little beyond 1 for (anti)parallel vectors.
    const double c = std::clamp((ux * vx + uy * vy) / std::sqrt(norms), -1.0, 1.0);
    return std::atan2(std::sqrt(1.0 - c * c), c);
}

double Mean_Direction_Deg(double a, double b)
{
    while (Round_Decimals(a, 3) < 0.0)
        a += 360.0;
    while (Round_Decimals(b, 3) < 0.0)
        b += 360.0;
    const double hi = std::max(a, b);
    const double lo = std::min(a, b);
    double m = (hi + lo) / 2.0;
    if (Round_Decimals(hi - lo - 180.0, 3) > 0.0)
        m -= 180.0;
    while (Round_Decimals(m, 3) < 0.0)
        m += 360.0;
    return m;
}

double Mean_Direction(double a, double b)
{
    return Mean_Direction_Deg(a * 180.0 / M_PI, b * 180.0 / M_PI) * M_PI / 180.0;
}

double Raise_Angle_2Pi(double a)
{
    if (!std::isfinite(a))
        return a;
    while (Round_Decimals(a, 4) < 0.0)
        a += 2.0 * M_PI;
    return a;
}

void Point_Along_Line(double x1, double y1, double x2, double y2, double e, int from_end,
                      double *x, double *y)
{
    const double a = Line_Angle(x1, y1, x2, y2);
    const double bx = from_end ? x2 : x1;
    const double by = from_end ? y2 : y1;
    put(x, bx + e * std::cos(a));
    put(y, by + e * std::sin(a));
}

int Point_On_Segment_At(double x1, double y1, double x2, double y2, double e, double *x,
                        double *y)
{
    Point_Along_Line(x1, y1, x2, y2, e, e > 0.0 ? 0 : 1, x, y);
    return std::fabs(e) > std::hypot(x2 - x1, y2 - y1) ? 1 : 0;
}

int Point_On_Line_Test(double x1, double y1, double x2, double y2, double x, double y,
                       int decimals)
{
    double yl;
    if (std::fabs(x2 - x1) < kTol) {
        if (std::fabs(y2 - y1) < kTol)
            yl = y2;
        else
            yl = x < 0.0 ? -kNone : kNone;
    } else {
        yl = y1 + (y2 - y1) / (x2 - x1) * (x - x1);
    }
    return zeroAt(yl - y, decimals) ? 1 : 0;
}

void Offset_Segment(double *x1, double *y1, double *x2, double *y2, double d)
{
    if (x1 == nullptr || y1 == nullptr || x2 == nullptr || y2 == nullptr)
        return;
    const double a = Line_Angle(*x1, *y1, *x2, *y2);
    const double ox = -d * std::sin(a);
    const double oy = d * std::cos(a);
    *x1 += ox;
    *y1 += oy;
    *x2 += ox;
    *y2 += oy;
}

double Point_Line_Distance(double px, double py, double x1, double y1, double x2, double y2)
{
    const double a = Line_Angle(x1, y1, x2, y2);
    return std::fabs((x2 - px) * std::sin(a) + (py - y2) * std::cos(a));
}

double Extent_Along_Direction(int n, const double *x, const double *y, double a)
{
    if (!validPoints(n, x, y))
        return 2e100;
    const double c = std::cos(a);
    const double s = std::sin(a);
    double lo = kNone, hi = -kNone;
    for (int i = 0; i < n; ++i) {
        const double v = c * x[i] + s * y[i];
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    return hi - lo;
}

double Mirror_Value(double a, double b)
{
    return 2.0 * b - a;
}

void Flip_Polygon_Y(int n, const double *x, const double *y, double h, double *xo, double *yo)
{
    if (!validPoints(n, x, y) || xo == nullptr || yo == nullptr)
        return;
    for (int i = 0; i < n; ++i) {
        xo[i] = x[i];
        yo[i] = h - y[i];
    }
    Orient_Polygon(n, xo, yo, 1);
}

// ---- Intersections ----

int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, double *x, double *y)
{
    const bool vertical1 = std::fabs(x2 - x1) < kTol;
    const bool vertical2 = std::fabs(x4 - x3) < kTol;
    const double m1 = vertical1 ? kSlopeVertical : (y2 - y1) / (x2 - x1);
    const double m2 = vertical2 ? kSlopeVertical : (y4 - y3) / (x4 - x3);
    if ((vertical1 && vertical2) || (!vertical1 && !vertical2 && std::fabs(m1 - m2) < kTol)) {
        put(x, 0.0);
        put(y, 0.0);
        return 1;
    }
    double px, py;
    if (vertical1) {
        px = x1;
        py = y3 + m2 * (px - x3);
    } else if (vertical2) {
        px = x3;
        py = y1 + m1 * (px - x1);
    } else {
        px = (y3 - y1 + m1 * x1 - m2 * x3) / (m1 - m2);
        py = y1 + m1 * (px - x1);
    }
    put(x, px);
    put(y, py);
    return 0;
}

int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3,
                       double x4, double y4, double *x, double *y)
{
    double px = 0.0, py = 0.0;
    const int parallel = Intersect_Lines(x1, y1, x2, y2, x3, y3, x4, y4, &px, &py);
    put(x, px);
    put(y, py);
    if (parallel)
        return 0;
    return inRange(px, x1, x2, 5) && inRange(py, y1, y2, 5) && inRange(px, x3, x4, 5) &&
                   inRange(py, y3, y4, 5)
               ? 1
               : 0;
}

int Intersect_Ray_Segment(double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4, double *x, double *y)
{
    double ex, ey;
    rayEnd(x1, y1, x2, y2, largestAbs({x1, y1, x2, y2, x3, y3, x4, y4}), &ex, &ey);
    return Intersect_Segments(x1, y1, ex, ey, x3, y3, x4, y4, x, y);
}

int Intersect_Line_Segment(double *x, double *y, const double *lx, const double *ly,
                           const double *sx, const double *sy)
{
    if (lx == nullptr || ly == nullptr || sx == nullptr || sy == nullptr)
        return 0;
    double px = 0.0, py = 0.0;
    const int parallel =
        Intersect_Lines(lx[0], ly[0], lx[1], ly[1], sx[0], sy[0], sx[1], sy[1], &px, &py);
    put(x, px);
    put(y, py);
    if (parallel)
        return zeroAt(Point_Line_Distance(sx[0], sy[0], lx[0], ly[0], lx[1], ly[1]), 8) ? 2 : 0;
    return inRange(px, sx[0], sx[1], 8) && inRange(py, sy[0], sy[1], 8) ? 1 : 0;
}

int Intersect_Line_Circle(double cx, double cy, double r, const double *lx, const double *ly,
                          double *xs, double *ys)
{
    if (lx == nullptr || ly == nullptr || xs == nullptr || ys == nullptr)
        return 0;
    const double a = Line_Angle(lx[0], ly[0], lx[1], ly[1]);
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double t = (cx - lx[0]) * c + (cy - ly[0]) * s;
    const double fx = lx[0] + t * c;
    const double fy = ly[0] + t * s;
    const double dist = Point_Line_Distance(cx, cy, lx[0], ly[0], lx[1], ly[1]);
    const double gap = Round_Decimals(dist - r, 5);
    if (gap > 0.0)
        return 0;
    if (gap == 0.0) {
        xs[0] = xs[1] = fx;
        ys[0] = ys[1] = fy;
        return 1;
    }
    const double half = std::sqrt(r * r - dist * dist);
    xs[0] = fx - half * c;
    ys[0] = fy - half * s;
    xs[1] = fx + half * c;
    ys[1] = fy + half * s;
    return 2;
}

int Intersect_Segment_Circle(double cx, double cy, double r, const double *sx, const double *sy,
                             int with_ends, double *xs, double *ys)
{
    if (sx == nullptr || sy == nullptr || xs == nullptr || ys == nullptr)
        return 0;
    double px[2], py[2];
    if (Intersect_Line_Circle(cx, cy, r, sx, sy, px, py) != 2)
        return 0;
    int count = 0;
    for (int k = 0; k < 2; ++k) {
        if (!inRange(px[k], sx[0], sx[1], 5) || !inRange(py[k], sy[0], sy[1], 5))
            continue;
        if (!with_ends && (samePointAt(px[k], py[k], sx[0], sy[0], 5) ||
                           samePointAt(px[k], py[k], sx[1], sy[1], 5)))
            continue;
        xs[count] = px[k];
        ys[count] = py[k];
        ++count;
    }
    return count;
}

int Intersect_Segment_Circle_Ends(double cx, double cy, double r, const double *sx,
                                  const double *sy, double *xs, double *ys)
{
    return Intersect_Segment_Circle(cx, cy, r, sx, sy, 1, xs, ys);
}

int Intersect_Ray_Circle(double cx, double cy, double r, const double *x, const double *y,
                         double *xs, double *ys)
{
    if (x == nullptr || y == nullptr)
        return 0;
    double rx[2] = {x[0], 0.0};
    double ry[2] = {y[0], 0.0};
    rayEnd(x[0], y[0], x[1], y[1], largestAbs({x[0], y[0], x[1], y[1]}), &rx[1], &ry[1]);
    return Intersect_Segment_Circle(cx, cy, r, rx, ry, 1, xs, ys);
}

int Intersect_Polyline_Circle(int n, const double *x, const double *y, int, double cx,
                              double cy, double r, double **xs, double **ys)
{
    return polylineCirclePoints(n, x, y, cx, cy, r).deliver(xs, ys);
}

int Intersect_Polyline_Circle_10(int n, const double *x, const double *y, int, double cx,
                                 double cy, double r, double *xs, double *ys)
{
    return polylineCirclePoints(n, x, y, cx, cy, r).deliverFixed(xs, ys);
}

int Intersect_Polygon_Line(int n, const double *x, const double *y, int closed, const double *lx,
                           const double *ly, double **xs, double **ys)
{
    // "Equal to the one before" means within 1e-5, i.e. zero at 5 decimals.
    return polygonLinePoints(n, x, y, closed, lx, ly, 5).deliver(xs, ys);
}

int Intersect_Polygon_Line_10(int n, const double *x, const double *y, int closed,
                              const double *lx, const double *ly, double *xs, double *ys)
{
    return polygonLinePoints(n, x, y, closed, lx, ly, 5).deliverFixed(xs, ys);
}

int Intersect_Polygon_Segment(int n, const double *x, const double *y, int closed, double x1,
                              double y1, double x2, double y2, double **xs, double **ys)
{
    return polygonSegmentPoints(n, x, y, closed, x1, y1, x2, y2).deliver(xs, ys);
}

int Intersect_Polygon_Segment_10(int n, const double *x, const double *y, int closed, double x1,
                                 double y1, double x2, double y2, double *xs, double *ys)
{
    return polygonSegmentPoints(n, x, y, closed, x1, y1, x2, y2).deliverFixed(xs, ys);
}

int Intersect_Polygons(int count_a, const double *xa, const double *ya, int closed_a,
                       int count_b, const double *xb, const double *yb, int closed_b,
                       double **xs, double **ys)
{
    PointList points;
    if (validPoints(count_a, xa, ya)) {
        for (int i = 0; i < edgeCount(count_a, closed_a); ++i) {
            const int j = nextIndex(i, count_a);
            const PointList edge =
                polygonSegmentPoints(count_b, xb, yb, closed_b, xa[i], ya[i], xa[j], ya[j]);
            for (int k = 0; k < edge.count(); ++k) {
                if (k == 0)
                    points.addDistinct(edge.x[k], edge.y[k]);
                else
                    points.add(edge.x[k], edge.y[k]);
            }
        }
    }
    return points.deliver(xs, ys);
}

int Count_Self_Intersections(int n, const double *x, const double *y, int closed)
{
    if (!validPoints(n, x, y))
        return 0;
    const int edges = edgeCount(n, closed);
    int count = 0;
    for (int i = 0; i < edges; ++i) {
        const int i2 = nextIndex(i, n);
        for (int j = i + 1; j < edges; ++j) {
            const int j2 = nextIndex(j, n);
            double px, py;
            if (Intersect_Segments(x[i], y[i], x[i2], y[i2], x[j], y[j], x[j2], y[j2], &px,
                                   &py) != 1)
                continue;
            if (!samePointAt(px, py, x[i], y[i], 5) && !samePointAt(px, py, x[i2], y[i2], 5))
                ++count;
        }
    }
    return count;
}

// ---- Point location, areas and lengths ----

int Point_Circle_Position(double x, double y, double r, double cx, double cy)
{
    const double d = std::hypot(x - cx, y - cy);
    if (zeroAt(d - r, 5))
        return 2;
    return d < r ? 1 : 0;
}

int Point_In_Polygon(int n, const double *x, const double *y, double px, double py)
{
    if (!validPoints(n, x, y))
        return -1;
    if (n <= 2)
        return 0;
    double maxX = -kNone, maxY = -kNone;
    for (int i = 0; i < n; ++i) {
        if (samePoint(px, py, x[i], y[i]) ||
            onSegment(px, py, x[i], y[i], x[nextIndex(i, n)], y[nextIndex(i, n)]))
            return 2;
        maxX = std::max(maxX, x[i]);
        maxY = std::max(maxY, y[i]);
    }
    double rx = maxX > 0.5 ? 2.0 * maxX : 1.0;
    double ry = maxY > 0.5 ? 2.0 * maxY : 1.0;
    for (int attempt = 0; attempt < 6; ++attempt) {
        const int parity = castRay(n, x, y, px, py, rx, ry);
        if (parity >= 0)
            return parity;
        // The ray touched a vertex: turn it a little, x and y of the reference in turn.
        if (attempt % 2 == 0)
            rx *= 1.5;
        else
            ry *= 1.5;
    }
    return 0;
}

double Length_Inside_Polygon(int count_a, const double *xa, const double *ya, int count_b,
                             const double *xb, const double *yb)
{
    if (!validPoints(count_a, xa, ya) || !validPoints(count_b, xb, yb) || count_a < 2)
        return 0.0;
    double total = 0.0;
    for (int i = 0; i < count_a; ++i) {
        const int p = i == 0 ? count_a - 1 : i - 1;
        const double ax = xa[p], ay = ya[p];
        const double dx = xa[i] - ax, dy = ya[i] - ay;
        const double length2 = dx * dx + dy * dy;
        if (length2 == 0.0)
            continue;
        // Cut the edge at every crossing with B and add the pieces whose middle lies inside B
        // or on its boundary. (Both ends inside B do not make the whole edge inside: a concave
        // B can be left in between.)
        std::vector<double> cuts = {0.0, 1.0};
        for (int k = 0; k < count_b; ++k) {
            const int m = nextIndex(k, count_b);
            double px, py;
            if (Intersect_Segments(ax, ay, xa[i], ya[i], xb[k], yb[k], xb[m], yb[m], &px, &py) ==
                1)
                cuts.push_back(std::clamp(((px - ax) * dx + (py - ay) * dy) / length2, 0.0, 1.0));
        }
        std::sort(cuts.begin(), cuts.end());
        const double length = std::sqrt(length2);
        for (size_t k = 0; k + 1 < cuts.size(); ++k) {
            const double t0 = cuts[k], t1 = cuts[k + 1];
            if (t1 - t0 <= 0.0)
                continue;
            const double tm = (t0 + t1) / 2.0;
            if (Point_In_Polygon(count_b, xb, yb, ax + tm * dx, ay + tm * dy) > 0)
                total += (t1 - t0) * length;
        }
    }
    return total;
}

int Overlap_Area_Grid(int count_a, const double *xa, const double *ya, int count_b,
                      const double *xb, const double *yb, double *area, double *width,
                      double *height)
{
    put(area, 0.0);
    put(width, -2e100);
    put(height, -2e100);
    if (!validPoints(count_a, xa, ya) || !validPoints(count_b, xb, yb))
        return 0;
    double x0, y0, x1, y1, bx0, by0, bx1, by1;
    Bounding_Box(count_a, xa, ya, &x0, &y0, &x1, &y1);
    Bounding_Box(count_b, xb, yb, &bx0, &by0, &bx1, &by1);
    x0 = std::min(x0, bx0);
    y0 = std::min(y0, by0);
    x1 = std::max(x1, bx1);
    y1 = std::max(y1, by1);
    const double w = x1 - x0;
    const double h = y1 - y0;
    const double longer = std::max(w, h);
    const double shorter = std::min(w, h);
    // A box without extent in one direction has no cells there.
    if (!(shorter > 0.0))
        return 0;
    const int longCells = static_cast<int>(std::min(100.0 * longer / shorter, 200.0));
    const int shortCells = 100;
    const int nx = w >= h ? longCells : shortCells;
    const int ny = w >= h ? shortCells : longCells;
    if (nx <= 0 || ny <= 0)
        return 0;
    const double cw = w / nx;
    const double ch = h / ny;
    double sum = 0.0;
    double sx0 = kNone, sy0 = kNone, sx1 = -kNone, sy1 = -kNone;
    for (int i = 0; i < nx; ++i) {
        const double px = x0 + (i + 0.5) * cw;
        for (int j = 0; j < ny; ++j) {
            const double py = y0 + (j + 0.5) * ch;
            if (Point_In_Polygon(count_a, xa, ya, px, py) != 0 &&
                Point_In_Polygon(count_b, xb, yb, px, py) != 0) {
                sum += cw * ch;
                sx0 = std::min(sx0, px);
                sy0 = std::min(sy0, py);
                sx1 = std::max(sx1, px);
                sy1 = std::max(sy1, py);
            }
        }
    }
    put(area, sum);
    put(width, sx1 - sx0);
    put(height, sy1 - sy0);
    return sum > 0.0 ? 1 : 0;
}

double Overlap_Area(int count_a, const double *xa, const double *ya, int count_b,
                    const double *xb, const double *yb)
{
    double area = 0.0;
    if (Overlap_Area_Grid(count_a, xa, ya, count_b, xb, yb, &area, nullptr, nullptr) == 0)
        return 0.0;
    return area;
}

int Circle_Overlap(double r1, double r2, double d, double *area, double *width, double *chord)
{
    const double w = r1 + r2 - d;
    put(area, 0.0);
    put(width, 0.0);
    put(chord, 0.0);
    if (w < 0.0)
        return 0;
    put(width, w);
    // One circle inside the other. (Containment alone decides: a small circle inside a large
    // one that does not reach the large one's centre has no chord, and the triangle below
    // would have no area.)
    if (r2 >= r1 + d) {
        put(area, M_PI * r1 * r1);
        put(width, 2.0 * r1);
        put(chord, 2.0 * r1);
        return 1;
    }
    if (r1 >= r2 + d) {
        put(area, M_PI * r2 * r2);
        put(width, 2.0 * r2);
        put(chord, 2.0 * r2);
        return 1;
    }
    // Chord from Heron's area of the triangle of both centres and a chord end.
    const double s = (d + r1 + r2) / 2.0;
    const double heron = s * (s - r1) * (s - r2) * (s - d);
    const double c = d > 0.0 ? (4.0 / d) * std::sqrt(std::max(heron, 0.0)) : 0.0;
    const double t1 = 2.0 * std::asin(std::min(c / 2.0 / r1, 1.0));
    const double t2 = 2.0 * std::asin(std::min(c / 2.0 / r2, 1.0));
    double s1 = (t1 - std::sin(t1)) * r1 * r1 / 2.0;
    double s2 = (t2 - std::sin(t2)) * r2 * r2 / 2.0;
    const double l = std::sqrt(c * c / 4.0 + d * d);
    // A centre beyond the chord: that circle contributes its larger segment.
    if (r1 > r2 && r1 > l) {
        put(width, r2 + 2.0 * r1 * std::pow(std::sin(t1 / 4.0), 2));
        s2 = M_PI * r2 * r2 - s2;
    } else if (r1 < r2 && r2 > l) {
        put(width, r1 + 2.0 * r2 * std::pow(std::sin(t2 / 4.0), 2));
        s1 = M_PI * r1 * r1 - s1;
    }
    put(area, s1 + s2);
    put(chord, c);
    return 1;
}

double Circle_Overlap_Area(double r1, double r2, double d)
{
    double area = 0.0;
    if (Circle_Overlap(r1, r2, d, &area, nullptr, nullptr) == 0)
        return 0.0;
    return area;
}

int Parallel_Overlap(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                     double y4, double *xa, double *ya, double *xb, double *yb)
{
    const double ax0 = std::min(x1, x2), ax1 = std::max(x1, x2);
    const double ay0 = std::min(y1, y2), ay1 = std::max(y1, y2);
    const double bx0 = std::min(x3, x4), bx1 = std::max(x3, x4);
    const double by0 = std::min(y3, y4), by1 = std::max(y3, y4);
    auto diagonalSlope = [](double lx, double ly, double hx, double hy) {
        return hx - lx < kTol ? kSlopeVertical : (hy - ly) / (hx - lx);
    };
    const double ma = diagonalSlope(ax0, ay0, ax1, ay1);
    const double mb = diagonalSlope(bx0, by0, bx1, by1);
    if (std::fabs(ma - mb) >= kTol)
        return 0;
    const double ox0 = std::max(ax0, bx0);
    const double ox1 = std::min(ax1, bx1);
    if (ox1 - ox0 <= -kTol)
        return 0;
    double oy0, oy1;
    if (std::fabs(ma) < kTol) {
        if (std::fabs(ay0 - by0) >= kTol)
            return 0;
        oy0 = oy1 = ay0;
    } else {
        oy0 = std::max(ay0, by0);
        oy1 = std::min(ay1, by1);
        if (oy1 - oy0 <= -kTol)
            return 0;
    }
    put(xa, ox0);
    put(ya, oy0);
    put(xb, ox1);
    put(yb, oy1);
    return 1;
}

void Bounding_Box(int n, const double *x, const double *y, double *xmin, double *ymin,
                  double *xmax, double *ymax)
{
    double x0 = kNone, y0 = kNone, x1 = -kNone, y1 = -kNone;
    if (validPoints(n, x, y)) {
        for (int i = 0; i < n; ++i) {
            x0 = std::min(x0, x[i]);
            y0 = std::min(y0, y[i]);
            x1 = std::max(x1, x[i]);
            y1 = std::max(y1, y[i]);
        }
    }
    put(xmin, x0);
    put(ymin, y0);
    put(xmax, x1);
    put(ymax, y1);
}

// ---- Polygon shapes and edits ----

int Orient_Polygon(int n, double *x, double *y, int flags)
{
    if (!validPoints(n, x, y))
        return n;
    double twice = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = nextIndex(i, n);
        twice += x[i] * y[j] - y[i] * x[j];
    }
    const bool ccwWanted = (flags & 1) != 0;
    if ((twice < 0.0 && ccwWanted) || (twice > 0.0 && !ccwWanted)) {
        std::reverse(x, x + n);
        std::reverse(y, y + n);
        return -n;
    }
    return n;
}

int Orient_CCW(int n, double *x, double *y)
{
    return Orient_Polygon(n, x, y, 1);
}

int Orient_CW(int n, double *x, double *y)
{
    return Orient_Polygon(n, x, y, 0);
}

void Regular_Polygon_Equal_Area(double r, double cx, double cy, int n, double *x, double *y)
{
    // One or two corners make no polygon (and sin(2 pi / n) would vanish).
    if (n < 3 || x == nullptr || y == nullptr)
        return;
    const double alpha = 2.0 * M_PI / n;
    const double radius = r * std::sqrt(alpha / std::sin(alpha));
    for (int i = 0; i < n; ++i) {
        x[i] = cx + radius * std::cos(alpha * i);
        y[i] = cy + radius * std::sin(alpha * i);
    }
}

void Rect_Corners(double w, double h, double cx, double cy, double *x, double *y)
{
    if (x == nullptr || y == nullptr)
        return;
    x[0] = cx - w / 2.0;
    y[0] = cy - h / 2.0;
    x[1] = cx + w / 2.0;
    y[1] = cy - h / 2.0;
    x[2] = cx + w / 2.0;
    y[2] = cy + h / 2.0;
    x[3] = cx - w / 2.0;
    y[3] = cy + h / 2.0;
}

int Clip_Polygon_By_Line(int n, const double *x, const double *y, const double *lx,
                         const double *ly, int *count, double **xs, double **ys)
{
    PointList points;
    int cut = 0;
    if (validPoints(n, x, y) && lx != nullptr && ly != nullptr) {
        const double a = Line_Angle(lx[0], ly[0], lx[1], ly[1]);
        const double s = std::sin(a);
        const double c = std::cos(a);
        for (int i = 0; i < n; ++i) {
            if (Round_Decimals((lx[0] - x[i]) * s + (y[i] - ly[0]) * c, 4) > 0.0)
                points.add(x[i], y[i]);
            const int j = nextIndex(i, n);
            const double sx[2] = {x[i], x[j]};
            const double sy[2] = {y[i], y[j]};
            double px, py;
            if (Intersect_Line_Segment(&px, &py, lx, ly, sx, sy) == 1) {
                points.add(px, py);
                cut = 1;
            }
        }
    }
    const int k = points.deliver(xs, ys);
    if (count != nullptr)
        *count = k;
    return cut;
}

void Scale_About_Centroid(int n, double *x, double *y, double f)
{
    if (!validPoints(n, x, y))
        return;
    const POLY_POINT c = Polygon_Centroid_Point(n, x, y);
    for (int i = 0; i < n; ++i) {
        x[i] = c.x + f * (x[i] - c.x);
        y[i] = c.y + f * (y[i] - c.y);
    }
}

void Grow_About_Centroid(int n, double *x, double *y, double dx, double dy)
{
    if (!validPoints(n, x, y))
        return;
    const POLY_POINT c = Polygon_Centroid_Point(n, x, y);
    auto grow = [](double v, double centre, double by) {
        const double r = Round_Decimals(v - centre, 4);
        if (r < 0.0)
            return v - by;
        if (r > 0.0)
            return v + by;
        return v;
    };
    for (int i = 0; i < n; ++i) {
        x[i] = grow(x[i], c.x, dx);
        y[i] = grow(y[i], c.y, dy);
    }
}

void Offset_Polygon_Vertices(int n, double *x, double *y, double d)
{
    if (!validPoints(n, x, y) || n < 3)
        return;
    const POLY_POINT c = Polygon_Centroid_Point(n, x, y);
    std::vector<double> ox(x, x + n), oy(y, y + n);
    for (int i = 0; i < n; ++i) {
        ox[i] -= c.x;
        oy[i] -= c.y;
    }
    for (int i = 0; i < n; ++i) {
        const int p = i == 0 ? n - 1 : i - 1;
        const int q = nextIndex(i, n);
        const double beta = (Line_Angle(ox[p], oy[p], ox[i], oy[i]) +
                             Line_Angle(ox[q], oy[q], ox[i], oy[i])) /
                            2.0;
        double tx = ox[i] + d * std::sin(beta);
        double ty = oy[i] + d * std::cos(beta);
        if (Point_In_Polygon(n, ox.data(), oy.data(), tx, ty) != 0) {
            tx = ox[i] - d * std::sin(beta);
            ty = oy[i] - d * std::cos(beta);
        }
        x[i] = tx + c.x;
        y[i] = ty + c.y;
    }
}

void Offset_Polyline(double *x, double *y, int n, double d)
{
    const int m = n < 0 ? -n : n;
    if (x == nullptr || y == nullptr || m < 2 || m > 99)
        return;
    const bool closed = n > 0;
    if (std::fabs(d) < kTol)
        d = 0.0;
    if (m == 2) {
        Offset_Segment(&x[0], &y[0], &x[1], &y[1], d);
        return;
    }
    // Moved segments: k from point k to point k + 1 (the closing one last when closed).
    const int segments = closed ? m : m - 1;
    double sx0[99], sy0[99], sx1[99], sy1[99];
    for (int k = 0; k < segments; ++k) {
        const int j = nextIndex(k, m);
        sx0[k] = x[k];
        sy0[k] = y[k];
        sx1[k] = x[j];
        sy1[k] = y[j];
        Offset_Segment(&sx0[k], &sy0[k], &sx1[k], &sy1[k], d);
    }
    // Vertex i where segment i - 1 meets segment i; parallel ones meet at the midpoint of
    // their touching ends.
    auto meet = [&](int before, int after, double *px, double *py) {
        if (Intersect_Lines(sx0[before], sy0[before], sx1[before], sy1[before], sx0[after],
                            sy0[after], sx1[after], sy1[after], px, py) != 0) {
            *px = (sx1[before] + sx0[after]) / 2.0;
            *py = (sy1[before] + sy0[after]) / 2.0;
        }
    };
    double nx[99], ny[99];
    for (int i = 0; i < m; ++i) {
        if (!closed && i == 0) {
            nx[i] = sx0[0];
            ny[i] = sy0[0];
        } else if (!closed && i == m - 1) {
            nx[i] = sx1[segments - 1];
            ny[i] = sy1[segments - 1];
        } else {
            meet(i == 0 ? segments - 1 : i - 1, i, &nx[i], &ny[i]);
        }
    }
    std::copy(nx, nx + m, x);
    std::copy(ny, ny + m, y);
}

int Drop_Clockwise_Vertices(int n, double *x, double *y)
{
    if (!validPoints(n, x, y) || n < 3)
        return validPoints(n, x, y) ? n : 0;
    std::vector<char> keep(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int p = i == 0 ? n - 1 : i - 1;
        const int q = nextIndex(i, n);
        const double cross = (x[i] - x[p]) * (y[q] - y[i]) - (y[i] - y[p]) * (x[q] - x[i]);
        keep[static_cast<size_t>(i)] = cross >= 0.0;
    }
    return keepMarked(n, x, y, keep);
}

int Remove_Repeated_Points(int n, double *x, double *y)
{
    if (!validPoints(n, x, y))
        return 0;
    std::vector<char> keep(static_cast<size_t>(n));
    int kept = 0;
    for (int j = 0; j < n; ++j) {
        const int q = nextIndex(j, n);
        keep[static_cast<size_t>(j)] = !samePointAt(x[j], y[j], x[q], y[q], 5);
        kept += keep[static_cast<size_t>(j)];
    }
    if (kept == 0)
        return 0;
    return keepMarked(n, x, y, keep);
}
