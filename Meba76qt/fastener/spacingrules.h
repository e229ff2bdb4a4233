// The rows of the minimum spacing tables that the capacity driver (minimumSpacings) and the joint
// engine (fastenerSpacings) share: EN 1995-1-1 Tables 8.2 to 8.5 with an annex, the DIN 1052
// values without, and the Kerto product rules. Lengths in mm; every row returns all six values.
#pragma once

namespace spacingrules {

// The six values of one fastener in one member at one force angle, by name.
struct Six {
    double a1;
    double a2;
    double a3t;
    double a3c;
    double a4t;
    double a4c;
};

// The force angle of one evaluation: |cos|, |sin| of the angle reduced to 0..90 degrees, the
// sine of the angle as given (with its sign) and the angle in degrees as given.
struct Angle {
    double c;
    double s;
    double sinRaw;
    double deg;
};

// From an angle in radians (the degree value is alpha * 180 / pi).
Angle angleFromRadians(double alpha);

// Nails and screws in predrilled holes (and the screws spaced like them).
Six predrilledNailRow(double d, Angle a, bool annex);
// Nails not predrilled: rho_k picks the row, spacingRule the wider edge distances that let the
// member thickness follow eq. (8.18), gypsum the 10 d of a1 in gypsum board, osbAsThin the 3 d
// of a4,c in OSB and particle board under the German annex.
Six nailRow(double d, Angle a, bool annex, double rho, bool spacingRule, bool gypsum,
            bool osbAsThin);
// Staples; theta is the crown angle in degrees.
Six stapleRow(double d, Angle a, bool annex, double thetaDeg);
// Bolts that are not fitted; DIN a3,c is max(7 d |sin|, 4 d).
Six boltRow(double d, Angle a, bool annex);
// Dowels and fitted bolts.
Six dowelRow(double d, Angle a, bool annex);
// Ring and disc connectors of diameter dc; firstKind for A1, B1, C10, C11 (else C1, C5, C2).
Six connectorRow(double dc, Angle a, bool firstKind);
// Kerto-S (qType false) and Kerto-Q (qType true).
Six kertoNailRow(double d, Angle a, bool qType);
Six kertoBoltRow(double d, Angle a, bool qType);
Six kertoDowelRow(double d, Angle a, bool qType);

// The annex a3,c of bolts: (1 + 6 |sin|) d in (30, 60), [90, 150) and [210, 270) degrees, else
// 4 d.
bool inBoltEndRange(double deg);

// The diameter a Simpson CSA screw (type 46) is spaced with: 4.0 for 4.1 < d < 5.1, else d.
inline double simpsonSpacingDiameter(int type, double d)
{
    return (type == 46 && d > 4.1 && d < 5.1) ? 4.0 : d;
}

// Each value multiplied by f for a1 and a2.
inline void scaleA1A2(Six &six, double f)
{
    six.a1 *= f;
    six.a2 *= f;
}

} // namespace spacingrules
