// Resultant earth-pressure and water-pressure forces; see erdresultant.h.
#include "geo/erdresultant.h"

#include "geo/depthdiagram.h"

#include <cmath>

namespace {

const double TOLERANCE = 1e-5;
const double PI = 3.141592653589793;

bool nearZero(double v)
{
    return v > -TOLERANCE && v < TOLERANCE;
}

// Area of the trapezoid of the ordinates a (top) and b (bottom) over d, and the depth of its
// centroid; at mid-depth when the ordinates cancel.
double trapezoid(double zTop, double d, double a, double b, double *z)
{
    *z = nearZero(a + b) ? zTop + d / 2.0 : zTop + d * (a + 2.0 * b) / (3.0 * (a + b));
    return d * (a + b) / 2.0;
}

// Adds the part force f at position p to the running force F at position P.
void accumulate(double *F, double *P, double f, double p)
{
    const double sum = *F + f;
    if (!nearZero(sum))
        *P = (p * f + *F * *P) / sum;
    *F = sum;
}

void put(double *out, double v)
{
    if (out != nullptr)
        *out = v;
}

}  // namespace

void Calc_Erddruck_Resultants(double *H, double *V, double *xV, double *zH, int count,
                              const DEPTH_SECTION *sections)
{
    double h = 0.0, v = 0.0, lever = 0.0, depth = 0.0, x = 0.0;
    for (int i = (sections != nullptr ? count : 0) - 1; i >= 0; --i) {
        const DEPTH_SECTION &s = sections[i];
        const double d = s.zBottom - s.zTop;
        double zs;
        const double hs = trapezoid(s.zTop, d, s.ehTop, s.ehBottom, &zs);
        accumulate(&h, &depth, hs, zs);
        // The wall back moves by d tan(inclination) over the section; the lever of the vertical
        // part is the centroid of its trapezoid along that move, from the wall foot upwards.
        const double xNew = x + std::tan(s.wallInclination * PI / 180.0) * d;
        const double a = s.evTop, b = s.evBottom;
        const double xs = nearZero(a + b) ? x + (xNew - x) / 2.0
                                          : x + (xNew - x) * (b + 2.0 * a) / (3.0 * (a + b));
        accumulate(&v, &lever, d * (a + b) / 2.0, xs);
        x = xNew;
    }
    put(H, h);
    put(V, v);
    put(xV, lever);
    put(zH, depth);
}

void Calc_Wasserdruck_Resultant(double *W, double *zW, int count, const DEPTH_SECTION *sections)
{
    double w = 0.0, depth = 0.0;
    for (int i = (sections != nullptr ? count : 0) - 1; i >= 0; --i) {
        const DEPTH_SECTION &s = sections[i];
        double zs;
        const double ws = trapezoid(s.zTop, s.zBottom - s.zTop, s.ewTop, s.ewBottom, &zs);
        accumulate(&w, &depth, ws, zs);
    }
    put(W, w);
    put(zW, depth);
}

void Get_Erddruck_Resultants(double *H, double *V, double *xV, double *zH, int count,
                             const DEPTH_SECTION *sections)
{
    if (sections != nullptr && count != 0)
        Calc_Erddruck_Resultants(H, V, xV, zH, count, sections);
}

void Get_Wasserdruck_Resultant(double *W, double *zW, int count, const DEPTH_SECTION *sections)
{
    if (sections != nullptr && count != 0)
        Calc_Wasserdruck_Resultant(W, zW, count, sections);
}

double Get_Erddruck_Horizontal(int count, const DEPTH_SECTION *sections)
{
    double h = 0.0;
    Get_Erddruck_Resultants(&h, nullptr, nullptr, nullptr, count, sections);
    return h;
}

double Get_Erddruck_Vertical(int count, const DEPTH_SECTION *sections)
{
    double v = 0.0;
    Get_Erddruck_Resultants(nullptr, &v, nullptr, nullptr, count, sections);
    return v;
}
