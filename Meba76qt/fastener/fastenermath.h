// Constants and tiny helpers shared by the fastener formulas.
#pragma once

#include "Meba76qt/HolzGueten/holzdichte.h"
#include "nad/nadec5.h"
#include "nad/nadset.h"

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

// The German national annex is in force (an annex whose national rules are set).
inline bool germanAnnexActive()
{
    return activeEc5Nad && activeEc5Nad->nationalRules != 0;
}

// Writes an optional output.
inline void store(double *out, double v)
{
    if (out)
        *out = v;
}

// rho_k of a member as the formulas take it: 0 when the material has no density. freeMaterial
// serves the user-defined materials and may be null.
inline double memberDensity(int material, int grade, double t,
                            const FREE_MATERIAL *freeMaterial = nullptr)
{
    double rho = 0;
    if (!materialDensity(material, grade, t, &rho, freeMaterial))
        rho = 0;
    return rho;
}

} // namespace fastenermath
