// The Gauss smoothing: normalisation, the search limit of large triangles, the kernel of radius
// 0, the decimal sample weights, refused set-ups, and the grid walk against the plain scan.
#include "fe/fesmooth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace {

// Triangles with corner values (one component per corner unless given more) and points.
struct Net {
    std::vector<std::vector<double>> triangles;  // x1 y1 x2 y2 x3 y3
    std::vector<std::vector<double>> values;     // per triangle, corner by corner
    std::vector<double> xy;
    std::vector<double> out;
    int components = 1;
    int corners = 3;
    int calls = 0;
    int puts = 0;

    static void getElement(int e, int *count, double *c, double *v, void *user)
    {
        auto *n = static_cast<Net *>(user);
        ++n->calls;
        *count = n->corners;
        std::memcpy(c, n->triangles[e].data(), 6 * sizeof(double));
        std::memcpy(v, n->values[e].data(), n->values[e].size() * sizeof(double));
    }
    static void getPoint(int j, double *p, void *user)
    {
        auto *n = static_cast<Net *>(user);
        ++n->calls;
        p[0] = n->xy[2 * j];
        p[1] = n->xy[2 * j + 1];
    }
    static void putPoint(int j, const double *v, void *user)
    {
        auto *n = static_cast<Net *>(user);
        ++n->puts;
        for (int c = 0; c < n->components; ++c)
            n->out[size_t(j) * n->components + c] = v[c];
    }
    FeSmoothSetup setup(double radius)
    {
        FeSmoothSetup s;
        s.elementCount = int(triangles.size());
        s.pointCount = int(xy.size() / 2);
        s.componentCount = components;
        s.radius = radius;
        s.getElement = getElement;
        s.getPoint = getPoint;
        s.putPoint = putPoint;
        s.userData = this;
        out.assign(xy.size() / 2 * components, -1.0);
        return s;
    }
};

constexpr double B_MAJOR = 0.66666666666667, B_MINOR = 0.16666666666667;

TEST(Smoothing, ConstantValuesReachEveryPointWithinTheLimitAndNothingElse)
{
    // sigma 20: limit 9 sigma^2 = 3600 (reach 60) over 3 D = 2700. A constant comes back as
    // itself times the sum of the three decimal weights (1.00000000000001).
    Net n;
    n.triangles = {{0, 0, 30, 0, 0, 30}};
    n.components = 2;
    n.values = {{4.5, -2, 4.5, -2, 4.5, -2}};
    n.xy = {10, 10, 0, 0, 60, 5, 5, 60, 300, 300, -60, -60};
    ASSERT_EQ(smoothElementResults(n.setup(20.0)), 1);
    const double sum = B_MAJOR + B_MINOR + B_MINOR;
    for (int j = 0; j < 4; ++j) {
        EXPECT_NEAR(n.out[2 * j], 4.5 * sum, 1e-14) << j;
        EXPECT_NEAR(n.out[2 * j + 1], -2.0 * sum, 1e-14) << j;
    }
    for (int j = 4; j < 6; ++j) {
        EXPECT_EQ(n.out[2 * j], 0.0) << j;
        EXPECT_EQ(n.out[2 * j + 1], 0.0) << j;
    }
    EXPECT_EQ(n.puts, 6);
}

TEST(Smoothing, TwiceTheAreaWidensTheLimitAndTheWeightsAreTheDecimalConstants)
{
    // D = 600: the limit is 3 D = 1800 rather than 9 sigma^2 = 1296. Sample 1 lies at
    // (B_MINOR * 30, B_MINOR * 20); a point 42.4 to its left (d^2 = 1797.76) is reached by it
    // alone (samples 2 and 3 are farther than sqrt(1800)), a point 42.5 to its left by none.
    Net n;
    n.triangles = {{0, 0, 30, 0, 0, 20}};
    n.values = {{1, 0, 0}};
    const double sx = B_MINOR * 30, sy = B_MINOR * 20;
    n.xy = {sx - 42.4, sy, sx - 42.5, sy};
    ASSERT_EQ(smoothElementResults(n.setup(12.0)), 1);
    // Only sample 1 contributes: its value is the weight of corner 1, the decimal constant.
    EXPECT_DOUBLE_EQ(n.out[0], B_MAJOR);
    EXPECT_NE(n.out[0], 2.0 / 3.0);
    EXPECT_EQ(n.out[1], 0.0);
}

TEST(Smoothing, RadiusZeroUsesTheKernelOfSigmaOneHundredth)
{
    // A tiny triangle (3 D = 3e-4 < 9e-4): the limit is r^2 = 0.0009. The point lies between
    // samples 1 and 2 and is reached by both with the exponent factor a = -5000.
    Net n;
    n.triangles = {{0, 0, 0.01, 0, 0, 0.01}};
    n.values = {{1, 0, 0}};
    const double s1x = B_MINOR * 0.01, s1y = B_MINOR * 0.01;
    const double s2x = B_MAJOR * 0.01, s2y = B_MINOR * 0.01;
    const double px = 0.004, py = -0.025;
    n.xy = {px, py, 0.05, 0.05};
    for (double radius : {0.0, -1.0}) {
        ASSERT_EQ(smoothElementResults(n.setup(radius)), 1);
        const double s3x = B_MINOR * 0.01, s3y = B_MAJOR * 0.01;
        const double d1 = std::pow(px - s1x, 2) + std::pow(py - s1y, 2);
        const double d2 = std::pow(px - s2x, 2) + std::pow(py - s2y, 2);
        const double d3 = std::pow(px - s3x, 2) + std::pow(py - s3y, 2);
        ASSERT_LT(d1, 0.0009);
        ASSERT_LT(d2, 0.0009);
        ASSERT_GT(d3, 0.0009);
        const double f1 = std::exp(-5000 * d1), f2 = std::exp(-5000 * d2);
        EXPECT_NEAR(n.out[0], (f1 * B_MAJOR + f2 * B_MINOR) / (f1 + f2), 1e-14);
        EXPECT_EQ(n.out[1], 0.0);  // 0.0707 from every sample: beyond 0.03
    }
}

TEST(Smoothing, RefusedSetUpsDeliverNothing)
{
    Net n;
    n.triangles = {{0, 0, 30, 0, 0, 30}, {0, 0, 30, 0, 0, 30}};
    n.values = {{1, 1, 1}, {1, 1, 1}};
    n.xy = {1, 1};
    n.corners = 4;
    EXPECT_EQ(smoothElementResults(n.setup(1.0)), 0);
    EXPECT_EQ(n.puts, 0);

    Net empty;
    empty.triangles = n.triangles;
    empty.values = n.values;
    FeSmoothSetup s = empty.setup(1.0);
    s.pointCount = 0;
    EXPECT_EQ(smoothElementResults(s), 0);
    EXPECT_EQ(empty.calls + empty.puts, 0);
    s = empty.setup(1.0);
    s.putPoint = nullptr;
    EXPECT_EQ(smoothElementResults(s), 0);
    s = empty.setup(1.0);
    s.elementCount = 0;
    EXPECT_EQ(smoothElementResults(s), 0);
    EXPECT_EQ(empty.calls + empty.puts, 0);
}

TEST(Smoothing, GridGivesTheSumsOfThePlainScanBitForBit)
{
    // A jittered net of 40 x 25 points with two triangles per cell and three components.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> jitter(-30.0, 30.0), value(-5.0, 5.0);
    const int nx = 40, ny = 25;
    Net n;
    n.components = 3;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            n.xy.push_back(i * 125.0 + (i > 0 && i < nx - 1 ? jitter(random) : 0.0));
            n.xy.push_back(j * 110.0 + (j > 0 && j < ny - 1 ? jitter(random) : 0.0));
        }
    auto corner = [&](int i, int j, std::vector<double> &t) {
        t.push_back(n.xy[2 * (j * nx + i)]);
        t.push_back(n.xy[2 * (j * nx + i) + 1]);
    };
    for (int j = 0; j + 1 < ny; ++j)
        for (int i = 0; i + 1 < nx; ++i)
            for (int half = 0; half < 2; ++half) {
                std::vector<double> t, v;
                corner(i, j, t);
                corner(i + 1, j + half, t);
                corner(i + 1 - half, j + 1, t);
                for (int k = 0; k < 9; ++k)
                    v.push_back(value(random));
                n.triangles.push_back(t);
                n.values.push_back(v);
            }
    for (double radius : {0.0, 40.0, 300.0}) {
        SCOPED_TRACE(radius);
        ASSERT_EQ(smoothElementResultsByScan(n.setup(radius)), 1);
        const std::vector<double> scan = n.out;
        ASSERT_EQ(smoothElementResults(n.setup(radius)), 1);
        ASSERT_EQ(std::memcmp(scan.data(), n.out.data(), scan.size() * sizeof(double)), 0);
        int reached = 0;
        for (double v : scan)
            reached += v != 0.0;
        if (radius > 0.0) {  // sigma 0.01 mm: every weight underflows at these distances
            EXPECT_GT(reached, int(scan.size()) * 9 / 10);
        }
    }
}

}  // namespace
