// Colour shading in the HSL model.
#include "mutools/shade.h"

#include "platform/orvowin/px/pxgraf.h"

#include <algorithm>
#include <cmath>

namespace {
int component(double v)
{
    const double r = std::round(v * 255.0);  // half away from zero
    return static_cast<int>(std::max(0.0, std::min(255.0, r)));
}
} // namespace

void Shade_RGB(int *red, int *green, int *blue, int percent)
{
    if (!red || !green || !blue)
        return;
    const double r = *red / 255.0, g = *green / 255.0, b = *blue / 255.0;
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    const double l = (mx + mn) / 2;
    double hue = 0, sat = 0;
    if (l > 0 && mx != mn) {
        const double d = mx - mn;
        sat = (mx + mn <= 1) ? d / (mx + mn) : d / (2 - mx - mn);
        const double rc = (mx - r) / d, gc = (mx - g) / d, bc = (mx - b) / d;
        if (r == mx)
            hue = (g == mn) ? 5 + bc : 1 - gc;
        else if (g == mx)
            hue = (b == mn) ? 1 + rc : 3 - bc;
        else
            hue = (r == mn) ? 3 + gc : 5 - rc;
        hue /= 6;
        if (hue >= 1)
            hue = 0;
    }
    const double l2 = l * (1 + percent * 0.01);
    const double v = (l2 <= 0.5) ? l2 * (1 + sat) : l2 + sat - l2 * sat;
    if (v <= 0) {
        *red = *green = *blue = 0;
        return;
    }
    const double m = 2 * l2 - v;
    const double sv = (v - m) / v;
    const double h6 = 6 * hue;
    const int sextant = static_cast<int>(h6);
    const double f = h6 - sextant;
    const double vsf = v * sv * f;
    const double mid1 = m + vsf, mid2 = v - vsf;
    double c[3];
    switch (sextant) {
    case 0: c[0] = v; c[1] = mid1; c[2] = m; break;
    case 1: c[0] = mid2; c[1] = v; c[2] = m; break;
    case 2: c[0] = m; c[1] = v; c[2] = mid1; break;
    case 3: c[0] = m; c[1] = mid2; c[2] = v; break;
    case 4: c[0] = mid1; c[1] = m; c[2] = v; break;
    default: c[0] = v; c[1] = m; c[2] = mid2; break;
    }
    *red = component(c[0]);
    *green = component(c[1]);
    *blue = component(c[2]);
}

int Shade_Color(int colour, int percent)
{
    int r = 0, g = 0, b = 0;
    pxQCR(colour, &r, &g, &b);
    Shade_RGB(&r, &g, &b, percent);
    return Nearest_RGB_Color(r, g, b);
}
