// Helpers of the fastener library: the torsion shape factor.
#include "Meba76qt/vmhelpers.h"

#include "nad/nadset.h"

#include <algorithm>

double torsionShapeFactor(int circular, double b, double h)
{
    if (circular != 0)
        return 1.2;
    // The rule of the annex in force (EN 1995-1-1 6.1.8 gives 0.15 and 2.0, the German annex
    // 0.05 and 1.3); without an annex the recommended values.
    const NadEc5Params *nad = activeEc5Nad;
    const double factor = nad ? nad->kShapeFactor : 0.15;
    const double cap = nad ? nad->kShapeMax : 2.0;
    const double larger = std::max(b, h);
    const double smaller = std::min(b, h);
    if (!(smaller > 0.0))
        return cap;
    return std::min(1.0 + factor * larger / smaller, cap);
}
