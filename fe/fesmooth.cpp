// Gauss smoothing of element results onto points. See fesmooth.h.
//
// Kernel: f(d) = w0 exp(a d^2) with a = -1/(2 sigma^2), w0 = 1/(2 pi sigma^2), cut off at three
// standard deviations (d^2 <= 9 sigma^2) or, for large triangles, at d^2 <= 3 D (D twice the
// triangle's area), so that every point of a coarse net still receives something. Each triangle
// is sampled at the three points of the barycentric weights (2/3, 1/6, 1/6) and its permutations;
// a sample carries the weight D/6 w0 (the triangle's area split into three).
#include "fe/fesmooth.h"

#include "kvtlib/kvtmem.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

const char SOURCE[] = "fe_smooth";

// The weights as decimal constants: the sums must be the same bit for bit on every build.
constexpr double B_MAJOR = 0.66666666666667;
constexpr double B_MINOR = 0.16666666666667;
const double SAMPLE_WEIGHTS[3][3] = {
    {B_MAJOR, B_MINOR, B_MINOR}, {B_MINOR, B_MAJOR, B_MINOR}, {B_MINOR, B_MINOR, B_MAJOR}};

// The kernel of radius sigma; sigma <= 0 takes the kernel of sigma = 0.01.
struct Kernel {
    explicit Kernel(double sigma)
    {
        if (sigma > 0.0) {
            a = -0.5 / (sigma * sigma);
            w0 = 1.0 / (2.0 * M_PI * sigma * sigma);
            r2 = 9.0 * sigma * sigma;
        } else {
            a = -5000.0;
            w0 = 1591.5494309189535;
            r2 = 0.0009;
        }
    }
    double a, w0, r2;
};

// Uniform grid over the point positions: at most one cell per point, points listed cell by cell.
struct PointGrid {
    int nx = 1, ny = 1;
    double x0 = 0.0, y0 = 0.0, cw = 1.0, ch = 1.0;
    int *cellStart = nullptr;  // nx * ny + 1 entries
    int *order = nullptr;      // point indices, cell by cell

    int column(double x) const { return clampCell(std::floor((x - x0) / cw), nx); }
    int row(double y) const { return clampCell(std::floor((y - y0) / ch), ny); }

    static int clampCell(double c, int n)
    {
        if (!(c >= 0.0))
            return 0;
        return c >= n - 1 ? n - 1 : static_cast<int>(c);
    }

    void build(const double *xy, int n)
    {
        double minX = xy[0], maxX = xy[0], minY = xy[1], maxY = xy[1];
        for (int j = 1; j < n; ++j) {
            minX = std::min(minX, xy[2 * j]);
            maxX = std::max(maxX, xy[2 * j]);
            minY = std::min(minY, xy[2 * j + 1]);
            maxY = std::max(maxY, xy[2 * j + 1]);
        }
        const int side = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(n))));
        x0 = minX;
        y0 = minY;
        nx = maxX > minX ? side : 1;
        ny = maxY > minY ? side : 1;
        cw = maxX > minX ? (maxX - minX) / nx : 1.0;
        ch = maxY > minY ? (maxY - minY) / ny : 1.0;
        const int cells = nx * ny;
        std::fill(cellStart, cellStart + cells + 1, 0);
        for (int j = 0; j < n; ++j)
            ++cellStart[cellOf(xy, j) + 1];
        for (int c = 0; c < cells; ++c)
            cellStart[c + 1] += cellStart[c];
        // order is filled through a running position per cell, kept in the first free slots of
        // cellStart shifted by one: fill, then shift back.
        for (int j = 0; j < n; ++j)
            order[cellStart[cellOf(xy, j)]++] = j;
        for (int c = cells; c > 0; --c)
            cellStart[c] = cellStart[c - 1];
        cellStart[0] = 0;
    }

    int cellOf(const double *xy, int j) const { return row(xy[2 * j + 1]) * nx + column(xy[2 * j]); }
};

// Work memory in one block: point positions, sums, weight sums, one triangle's corners and
// values, one sample's values, and the grid.
struct Work {
    double *xy, *sums, *weights, *corners, *cornerValues, *sample;
    PointGrid grid;
    void *block = nullptr;

    bool take(int points, int components)
    {
        const size_t doubles = 2 * size_t(points) + size_t(points) * components + size_t(points) +
                               8 + 4 * size_t(components) + size_t(components);
        const size_t ints = 2 * size_t(points) + 1;
        block = KVTMalloc(SOURCE, __LINE__, "null", doubles * sizeof(double) + ints * sizeof(int));
        if (block == nullptr)
            return false;
        double *d = static_cast<double *>(block);
        xy = d;
        sums = xy + 2 * size_t(points);
        weights = sums + size_t(points) * components;
        corners = weights + points;
        cornerValues = corners + 8;
        sample = cornerValues + 4 * size_t(components);
        int *i = reinterpret_cast<int *>(sample + components);
        grid.cellStart = i;
        grid.order = i + points + 1;
        return true;
    }
    ~Work()
    {
        if (block != nullptr)
            KVTFree(SOURCE, __LINE__, "null", block);
    }
};

bool validSetup(const FeSmoothSetup &s)
{
    return s.pointCount > 0 && s.componentCount > 0 && s.elementCount > 0 &&
           s.getElement != nullptr && s.getPoint != nullptr && s.putPoint != nullptr;
}

int smooth(const FeSmoothSetup &s, bool useGrid)
{
    if (!validSetup(s))
        return 0;
    const Kernel k(s.radius);
    const int n = s.pointCount;
    const int nc = s.componentCount;
    Work w;
    if (!w.take(n, nc))
        return 0;
    for (int j = 0; j < n; ++j)
        s.getPoint(j, w.xy + 2 * j, s.userData);
    std::fill(w.sums, w.sums + size_t(n) * nc, 0.0);
    std::fill(w.weights, w.weights + n, 0.0);
    if (useGrid)
        w.grid.build(w.xy, n);

    // One sample onto one point: the test and the sums are the same in both walks.
    auto spread = [&](int j, double px, double py, double limit, double wg) {
        const double dx = w.xy[2 * j] - px;
        const double dy = w.xy[2 * j + 1] - py;
        const double d2 = dx * dx + dy * dy;
        if (d2 > limit)
            return;
        const double f = std::exp(k.a * d2) * wg;
        double *sum = w.sums + size_t(j) * nc;
        for (int c = 0; c < nc; ++c)
            sum[c] += f * w.sample[c];
        w.weights[j] += f;
    };

    for (int e = 0; e < s.elementCount; ++e) {
        int cornerCount = 0;
        s.getElement(e, &cornerCount, w.corners, w.cornerValues, s.userData);
        if (cornerCount != 3)
            return 0;
        const double *P = w.corners;
        const double D = std::fabs((P[2] - P[0]) * (P[5] - P[1]) - (P[4] - P[0]) * (P[3] - P[1]));
        const double limit = std::max(k.r2, 3.0 * D);
        const double wg = D * B_MINOR * k.w0;
        for (const double *b : SAMPLE_WEIGHTS) {
            const double px = b[0] * P[0] + b[1] * P[2] + b[2] * P[4];
            const double py = b[0] * P[1] + b[1] * P[3] + b[2] * P[5];
            for (int c = 0; c < nc; ++c)
                w.sample[c] = b[0] * w.cornerValues[c] + b[1] * w.cornerValues[nc + c] +
                              b[2] * w.cornerValues[2 * nc + c];
            if (!useGrid) {
                for (int j = 0; j < n; ++j)
                    spread(j, px, py, limit, wg);
                continue;
            }
            // The cells that can hold a point within the limit; the reach is widened a little so
            // that rounding in the square root never drops a point the test accepts.
            const double reach = std::sqrt(limit) * (1.0 + 1e-9) + 1e-12;
            const PointGrid &g = w.grid;
            const int c0 = g.column(px - reach), c1 = g.column(px + reach);
            const int r0 = g.row(py - reach), r1 = g.row(py + reach);
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c) {
                    const int cell = r * g.nx + c;
                    for (int q = g.cellStart[cell]; q < g.cellStart[cell + 1]; ++q)
                        spread(g.order[q], px, py, limit, wg);
                }
        }
    }

    for (int j = 0; j < n; ++j) {
        double *sum = w.sums + size_t(j) * nc;
        if (w.weights[j] != 0.0)
            for (int c = 0; c < nc; ++c)
                sum[c] /= w.weights[j];
    }
    for (int j = 0; j < n; ++j)
        s.putPoint(j, w.sums + size_t(j) * nc, s.userData);
    return 1;
}

}  // namespace

int smoothElementResults(const FeSmoothSetup &setup)
{
    return smooth(setup, true);
}

int smoothElementResultsByScan(const FeSmoothSetup &setup)
{
    return smooth(setup, false);
}
