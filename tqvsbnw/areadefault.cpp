// The default detail-point record of the area points (kind 1); see kindentries.h.
#include "tqvsbnw/kindentries.h"

#include "orvoextr/extrem/nwdetail.h"

namespace {

// All settings 0 except those the design-check run sets before the kind runs: a node without a
// detail point writes nothing but contributes its utilisation.
APP_DetailPoint areaDefault;

}  // namespace

void getAreaDefaultPoint(APP_DetailPoint *out)
{
    if (out)
        *out = areaDefault;
}

void setAreaDefaultPoint(const APP_DetailPoint *in)
{
    if (in)
        areaDefault = *in;
}

const APP_DetailPoint *areaDefaultPoint()
{
    return &areaDefault;
}
