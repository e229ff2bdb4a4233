// The step choice of Brent's root finder, shared by the load-factor searches of the plastic
// section methods.
#pragma once

#include <algorithm>
#include <cmath>

// From the bracket (b the best point, c the counter-point, a the previous b) and the half-width xm:
// the inverse quadratic or secant step when it stays well inside the bracket and shrinks fast
// enough, else a bisection step. d is the new step, e the step before it.
inline void Brent_Step(double a, double b, double c, double fa, double fb, double fc, double xm, double tol1,
                       double &d, double &e)
{
    if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
        double p, q, r;
        const double s = fb / fa;
        if (a == c) {
            p = 2.0 * xm * s;
            q = 1.0 - s;
        } else {
            q = fa / fc;
            r = fb / fc;
            p = s * (2.0 * xm * q * (q - r) - (b - a) * (r - 1.0));
            q = (q - 1.0) * (r - 1.0) * (s - 1.0);
        }
        if (p > 0.0)
            q = -q;
        p = std::fabs(p);
        if (2.0 * p < std::min(3.0 * xm * q - std::fabs(tol1 * q), std::fabs(e * q))) {
            e = d;
            d = p / q;
            return;
        }
    }
    d = xm;
    e = d;
}
