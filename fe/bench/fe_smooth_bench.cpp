// Benchmark of the Gauss smoothing of element results onto the net nodes.
//
// For square nets of about 2k, 10k and 40k points (a jittered grid, two triangles per cell,
// three components, smoothing radius one and a half cell widths) it times the grid walk of
// smoothElementResults and the plain scan of smoothElementResultsByScan, and checks that both
// deliver the same bits. The scan tests every sample against every point, so it grows with
// elements x points; the grid visits only the points near each sample.
#include "fe/fesmooth.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace {

struct Net {
    int side = 0;
    std::vector<double> xy;
    std::vector<int> corners;  // three point indices per triangle
    std::vector<double> values;  // three components per point
    std::vector<double> out;
};

void getElement(int e, int *count, double *c, double *v, void *user)
{
    const Net *n = static_cast<const Net *>(user);
    *count = 3;
    for (int k = 0; k < 3; ++k) {
        const int p = n->corners[3 * e + k];
        c[2 * k] = n->xy[2 * p];
        c[2 * k + 1] = n->xy[2 * p + 1];
        for (int m = 0; m < 3; ++m)
            v[3 * k + m] = n->values[3 * p + m];
    }
}

void getPoint(int j, double *p, void *user)
{
    const Net *n = static_cast<const Net *>(user);
    p[0] = n->xy[2 * j];
    p[1] = n->xy[2 * j + 1];
}

void putPoint(int j, const double *v, void *user)
{
    Net *n = static_cast<Net *>(user);
    std::memcpy(&n->out[3 * size_t(j)], v, 3 * sizeof(double));
}

Net makeNet(int points)
{
    Net n;
    n.side = 2;
    while (n.side * n.side < points)
        ++n.side;
    std::mt19937 random(11);
    std::uniform_real_distribution<double> jitter(-25.0, 25.0), value(-1.0, 1.0);
    for (int j = 0; j < n.side; ++j)
        for (int i = 0; i < n.side; ++i) {
            n.xy.push_back(i * 100.0 + jitter(random));
            n.xy.push_back(j * 100.0 + jitter(random));
            for (int m = 0; m < 3; ++m)
                n.values.push_back(value(random));
        }
    for (int j = 0; j + 1 < n.side; ++j)
        for (int i = 0; i + 1 < n.side; ++i) {
            const int a = j * n.side + i, b = a + 1, c = a + n.side, d = c + 1;
            n.corners.insert(n.corners.end(), {a, b, d, a, d, c});
        }
    return n;
}

double run(Net &n, int (*smooth)(const FeSmoothSetup &))
{
    FeSmoothSetup s;
    s.elementCount = int(n.corners.size() / 3);
    s.pointCount = n.side * n.side;
    s.componentCount = 3;
    s.radius = 150.0;
    s.getElement = getElement;
    s.getPoint = getPoint;
    s.putPoint = putPoint;
    s.userData = &n;
    n.out.assign(3 * size_t(s.pointCount), 0.0);
    const auto start = std::chrono::steady_clock::now();
    if (smooth(s) != 1)
        std::printf("smoothing refused\n");
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char **argv)
{
    std::vector<int> sizes = {2000, 10000, 40000};
    if (argc > 1) {
        sizes.clear();
        for (int i = 1; i < argc; ++i)
            sizes.push_back(std::atoi(argv[i]));
    }
    std::printf("%10s %10s %12s %12s %s\n", "points", "elements", "grid [s]", "scan [s]", "same");
    for (int size : sizes) {
        Net n = makeNet(size);
        const double grid = run(n, smoothElementResults);
        const std::vector<double> byGrid = n.out;
        const double scan = run(n, smoothElementResultsByScan);
        const bool same = std::memcmp(byGrid.data(), n.out.data(), byGrid.size() * sizeof(double)) == 0;
        std::printf("%10d %10zu %12.4f %12.4f %s\n", n.side * n.side, n.corners.size() / 3, grid,
                    scan, same ? "yes" : "NO");
    }
    return 0;
}
