// The utilisation of an interaction of ratios, linear terms plus squared terms
// (I = L + Q with L the sum of the linear ratios and Q the sum of the squared ones), as the member
// and joint checks report it: the interaction itself while it is at most 1, so that a checking
// engineer recomputes it by hand; above 1 the factor eta by which the actions exceed the limit,
// the root of the interaction with every ratio divided by eta equal to 1 (L / eta + Q / eta^2 = 1,
// eta = (L + sqrt(L^2 + 4 Q)) / 2; sqrt(Q) without a linear part, L without a squared one). A
// square would exaggerate an overload (a single ratio of 4.54 printed as 20.59); the two forms
// meet at 1, so the utilisation is continuous.
//
// Ratios are not negative. Infinite or not-a-number terms pass through as such, so that the
// callers' replacement of an undefined utilisation still applies.
#pragma once

#include <cmath>

inline double interactionUtilisation(double linear, double squares)
{
    const double interaction = linear + squares;
    if (!(interaction > 1.0))
        return interaction;
    return (linear + std::sqrt(linear * linear + 4.0 * squares)) / 2.0;
}
