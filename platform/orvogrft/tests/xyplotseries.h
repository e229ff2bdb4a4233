// Test support of the XY diagrams: a series of x values and two curves, its value callback and a
// descriptor over it.
#pragma once

#include "platform/orvogrft/xyplot.h"

#include <vector>

struct XYSeries {
    std::vector<double> x, a, b;
};

inline void xySeriesCallback(int curve, int i, void *context, double *first, double *second)
{
    const XYSeries *s = static_cast<const XYSeries *>(context);
    if (curve == -1) {
        *first = *second = -1;
        return;
    }
    const std::vector<double> &v = curve == 0 ? s->x : curve == 1 ? s->a : s->b;
    *first = v[size_t(i)];
    *second = v[size_t(i) + 1];
}

// Two curves over the series, x length its last x, the given value range.
inline XYPlotDescriptor xyDescriptor(XYSeries &s, float min, float max)
{
    XYPlotDescriptor d;
    d.segmentCount = int(s.x.size()) - 1;
    d.curveCount = 2;
    d.values = xySeriesCallback;
    d.context = &s;
    d.length = float(s.x.back());
    d.minValue = min;
    d.maxValue = max;
    return d;
}
