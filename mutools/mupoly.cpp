// Polygon section values and index sorts (see mupoly.h).
//
// The sorts reach their values through one module state (qsort takes no user argument). Each
// sort saves the state it finds and puts it back afterwards, so a sort started from inside
// another one's caller leaves the outer sort intact.
#include "mutools/mupoly.h"

#include "mutools/mutra.h"
#include "mutools/ttool.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

const double kTolerance = 1e-5;

bool validPolygon(int n, const double *x, const double *y)
{
    return n > 0 && x != nullptr && y != nullptr;
}

// Sum over the edges of f(x_i, y_i, x_{i+1}, y_{i+1}) * c_i.
template <typename F>
double edgeSum(int n, const double *x, const double *y, F f)
{
    if (!validPolygon(n, x, y))
        return 0.0;
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1 == n) ? 0 : i + 1;
        const double c = x[i] * y[j] - x[j] * y[i];
        sum += c * f(x[i], y[i], x[j], y[j]);
    }
    return sum;
}

double signedArea(int n, const double *x, const double *y)
{
    return edgeSum(n, x, y, [](double, double, double, double) { return 1.0; }) / 2.0;
}

// ---- Sort state ----

struct SortState {
    const double *doubles = nullptr;
    const int *ints = nullptr;
    int ascending = 1;
};

SortState sortState;

// Saves the sort state on construction and restores it when the sort is done.
class SortScope {
public:
    SortScope(const double *doubles, const int *ints, int ascending) : saved_(sortState)
    {
        sortState.doubles = doubles;
        sortState.ints = ints;
        sortState.ascending = ascending;
    }
    ~SortScope() { sortState = saved_; }
    SortScope(const SortScope &) = delete;
    SortScope &operator=(const SortScope &) = delete;

private:
    SortState saved_;
};

int compareWithTolerance(double a, double b, int ascending)
{
    const double d = a - b;
    if (d > -kTolerance && d < kTolerance)
        return 0;
    const int order = d < 0.0 ? -1 : 1;
    return ascending ? order : -order;
}

int compareDoubles(const void *a, const void *b)
{
    return compareWithTolerance(*static_cast<const double *>(a), *static_cast<const double *>(b),
                                sortState.ascending);
}

int compareIndexDoubles(const void *a, const void *b)
{
    const double *v = sortState.doubles;
    return compareWithTolerance(v[*static_cast<const int *>(a)], v[*static_cast<const int *>(b)],
                                sortState.ascending);
}

int compareIndexInts(const void *a, const void *b)
{
    const int va = sortState.ints[*static_cast<const int *>(a)];
    const int vb = sortState.ints[*static_cast<const int *>(b)];
    const int order = (va > vb) - (va < vb);
    return sortState.ascending ? order : -order;
}

void fillIndex(int n, int *index)
{
    for (int i = 0; i < n; ++i)
        index[i] = i;
}

bool roundsToZero(double difference, int decimals)
{
    return Round_Decimals(difference, decimals) == 0.0;
}

} // namespace

// ---- Polygon values ----

double Polygon_Area(int n, const double *x, const double *y)
{
    return std::fabs(signedArea(n, x, y));
}

double Polygon_Perimeter(int n, const double *x, const double *y)
{
    if (!validPolygon(n, x, y))
        return 0.0;
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1 == n) ? 0 : i + 1;
        sum += std::hypot(x[j] - x[i], y[j] - y[i]);
    }
    return sum;
}

int Polygon_Centroid(int n, const double *x, const double *y, double *xs, double *ys)
{
    double cx = std::numeric_limits<double>::quiet_NaN();
    double cy = cx;
    if (validPolygon(n, x, y)) {
        const double a = signedArea(n, x, y);
        cx = Polygon_Moment_Y(n, x, y) / a;
        cy = Polygon_Moment_X(n, x, y) / a;
    }
    if (xs != nullptr)
        *xs = cx;
    if (ys != nullptr)
        *ys = cy;
    return 0;
}

POLY_POINT Polygon_Centroid_Point(int n, const double *x, const double *y)
{
    POLY_POINT p;
    Polygon_Centroid(n, x, y, &p.x, &p.y);
    return p;
}

double Polygon_Moment_X(int n, const double *x, const double *y)
{
    return edgeSum(n, x, y, [](double, double yi, double, double yj) { return yi + yj; }) / 6.0;
}

double Polygon_Moment_Y(int n, const double *x, const double *y)
{
    return edgeSum(n, x, y, [](double xi, double, double xj, double) { return xi + xj; }) / 6.0;
}

double Polygon_Inertia_X(int n, const double *x, const double *y)
{
    return edgeSum(n, x, y,
                   [](double, double yi, double, double yj) {
                       return yi * yi + yi * yj + yj * yj;
                   }) /
           12.0;
}

double Polygon_Inertia_Y(int n, const double *x, const double *y)
{
    return edgeSum(n, x, y,
                   [](double xi, double, double xj, double) {
                       return xi * xi + xi * xj + xj * xj;
                   }) /
           12.0;
}

double Polygon_Inertia_XY(int n, const double *x, const double *y)
{
    return edgeSum(n, x, y,
                   [](double xi, double yi, double xj, double yj) {
                       return 2.0 * xi * yi + 2.0 * xj * yj + xi * yj + xj * yi;
                   }) /
           24.0;
}

int Polygon_Equivalent_Rectangle(int n, double *x, double *y, double *b, double *h,
                                 double *angle)
{
    double rb = 0.0, rh = 0.0, ra = 0.0;
    if (validPolygon(n, x, y)) {
        double xs = 0.0, ys = 0.0;
        Polygon_Centroid(n, x, y, &xs, &ys);
        for (int i = 0; i < n; ++i) {
            x[i] -= xs;
            y[i] -= ys;
        }
        const double area = Polygon_Area(n, x, y);
        const double ix = Polygon_Inertia_X(n, x, y);
        const double iy = Polygon_Inertia_Y(n, x, y);
        const double ixy = Polygon_Inertia_XY(n, x, y);
        // Equal moments without a product moment (a square, a circle-like polygon): every axis
        // is principal; 0/0 would make the angle NaN, so take the x axis.
        if (ix - iy == 0.0 && ixy == 0.0)
            ra = 0.0;
        else
            ra = std::atan2(2.0 * ixy / (ix - iy), 1.0) / 2.0;
        const double mean = (ix + iy) / 2.0;
        const double half = (ix - iy) / 2.0;
        const double i1 = mean + half * std::cos(2.0 * ra) + ixy * std::sin(2.0 * ra);
        const double i2 = mean - half * std::cos(2.0 * ra) - ixy * std::sin(2.0 * ra);
        rh = std::sqrt(area * std::sqrt(i1 / i2));
        rb = area / rh;
    }
    if (b != nullptr)
        *b = rb;
    if (h != nullptr)
        *h = rh;
    if (angle != nullptr)
        *angle = ra;
    return 0;
}

// ---- Sorts ----

void Sort_Index_Doubles(int n, const double *values, int *index, int ascending)
{
    if (n < 1 || values == nullptr || index == nullptr)
        return;
    fillIndex(n, index);
    SortScope scope(values, nullptr, ascending);
    std::qsort(index, static_cast<size_t>(n), sizeof(int), compareIndexDoubles);
}

void Sort_Index_Doubles_Asc(const double *values, int *index, int n)
{
    Sort_Index_Doubles(n, values, index, 1);
}

void Sort_Index_Ints(int n, const int *values, int *index, int ascending)
{
    if (n < 1 || values == nullptr || index == nullptr)
        return;
    fillIndex(n, index);
    SortScope scope(nullptr, values, ascending);
    std::qsort(index, static_cast<size_t>(n), sizeof(int), compareIndexInts);
}

void Sort_Doubles(int n, double *values, int ascending)
{
    if (n < 1 || values == nullptr)
        return;
    SortScope scope(nullptr, nullptr, ascending);
    std::qsort(values, static_cast<size_t>(n), sizeof(double), compareDoubles);
}

int Sort_Unique_Doubles(int n, double *values, int ascending, int decimals)
{
    if (n < 1 || values == nullptr)
        return 0;
    Sort_Doubles(n, values, ascending);
    int kept = 1;
    for (int i = 1; i < n; ++i) {
        if (!roundsToZero(values[i] - values[i - 1], decimals))
            values[kept++] = values[i];
    }
    return kept;
}

void Sort_Pairs_Doubles(int n, double *values, int ascending, double *companions, int tie,
                        int decimals)
{
    if (n < 1 || values == nullptr || companions == nullptr)
        return;
    const size_t bytes = static_cast<size_t>(n) * sizeof(double);
    double *v = static_cast<double *>(Safe_Realloc(nullptr, bytes, 0));
    double *c = static_cast<double *>(Safe_Realloc(nullptr, bytes, 0));
    int *index = static_cast<int *>(Safe_Realloc(nullptr, static_cast<size_t>(n) * sizeof(int), 0));
    for (int i = 0; i < n; ++i) {
        v[i] = values[i];
        c[i] = companions[i];
    }
    Sort_Index_Doubles(n, v, index, ascending);
    if (tie > 0 && n > 1) {
        int start = 0;
        while (start < n - 1) {
            int end = start;
            while (end < n - 1 && roundsToZero(v[index[end + 1]] - v[index[end]], decimals))
                ++end;
            if (end == start) {
                ++start;
                continue;
            }
            SortScope scope(c, nullptr, 1);
            std::qsort(index + start, static_cast<size_t>(end - start + 1), sizeof(int),
                       compareIndexDoubles);
            start = end;
        }
    }
    for (int i = 0; i < n; ++i) {
        values[i] = v[index[i]];
        companions[i] = c[index[i]];
    }
    Safe_Free(&index);
    Safe_Free(&c);
    Safe_Free(&v);
}

void Swap_Doubles(double *a, double *b)
{
    if (a == nullptr || b == nullptr)
        return;
    const double t = *a;
    *a = *b;
    *b = t;
}

void Swap_Floats(float *a, float *b)
{
    if (a == nullptr || b == nullptr)
        return;
    const float t = *a;
    *a = *b;
    *b = t;
}

int Index_Of_Extreme(int n, const double *values, int largest)
{
    if (n < 2 || values == nullptr)
        return 0;
    int best = 0;
    for (int i = 1; i < n; ++i) {
        // A value counts as beyond the best one only outside the sorts' tolerance.
        if (compareWithTolerance(values[i], values[best], largest ? 0 : 1) < 0)
            best = i;
    }
    return best;
}
