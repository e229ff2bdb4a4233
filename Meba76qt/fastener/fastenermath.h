// Constants and tiny helpers shared by the fastener formulas.
#pragma once

#include <cmath>

namespace fastenermath {

// pi and the degree factor as the fastener formulas take them.
constexpr double kPi = 3.14159265359;
constexpr double kDegree = 0.017453292519944444;

inline double sin2(double a)
{
    double s = std::sin(a);
    return s * s;
}

inline double cos2(double a)
{
    double c = std::cos(a);
    return c * c;
}

// Writes an optional output.
inline void store(double *out, double v)
{
    if (out)
        *out = v;
}

} // namespace fastenermath
