// Helpers of the fastener library: the torsion shape factor.
#include "Meba76qt/vmhelpers.h"

#include <algorithm>

double torsionShapeFactor(int circular, double b, double h, double factor, double cap)
{
    if (circular != 0)
        return 1.2;
    const double larger = std::max(b, h);
    const double smaller = std::min(b, h);
    if (!(smaller > 0.0))
        return cap;
    return std::min(1.0 + factor * larger / smaller, cap);
}
