// Helpers of the fastener library: the torsion shape factor.
#include "Meba76qt/vmhelpers.h"

#include <algorithm>

double torsionShapeFactor(int circular, double b, double h)
{
    if (circular != 0)
        return 1.2;
    const double larger = std::max(b, h);
    const double smaller = std::min(b, h);
    if (!(smaller > 0.0))
        return 2.0;
    return std::min(1.0 + 0.15 * larger / smaller, 2.0);
}
