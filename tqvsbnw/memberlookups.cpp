// Point-setting lookups of the beam points; see memberlookups.h.
#include "tqvsbnw/memberlookups.h"

#include "tqvsbnw/memberkind.h"

#include "orvoextr/extrem/nwdetail.h"

namespace {

// The switch of setting k of the point, kept for the last point asked.
struct SwitchCache {
    int point = -1;
    int on = 0;
    // The cache compares the point but not k, so each instance must be asked for one setting only;
    // mixing two would return the first one's answer for the second.
    int ask(int p, int k)
    {
        // -1 also marks an empty cache, so negative points are looked up every time instead of
        // matching it.
        if (p != point || p < 0) {
            const APP_DetailPoint *d = Get_DetailPoint_Data(p);
            point = p;
            // A point without data counts as off, and that answer is cached too.
            on = d && d->value(k) ? 1 : 0;
        }
        return on;
    }
};
SwitchCache sectionCache, summaryCache;

}  // namespace

int memberSectionSwitch(int point, MemberPointSwitch *out)
{
    const int on = sectionCache.ask(point, 1);
    if (out)
        *out = MemberPointSwitch{point, on};
    return 1;
}

int memberSummarySwitch(int point, MemberPointSwitch *out)
{
    const int on = summaryCache.ask(point, 15);
    if (out)
        *out = MemberPointSwitch{point, on};
    return 1;
}

const MemberCheckOutput *memberCheckOutputFlags(int point)
{
    static MemberCheckOutput record;
    const APP_DetailPoint *d = Get_DetailPoint_Data(point);
    record = MemberCheckOutput{};
    record.point = point;
    record.mask = memberOutputMask(point);
    if (d) {
        // Both settings must be nonzero: 11 = 1 with 18 = 0 gives 0.
        record.sourceLabels = d->value(11) && d->value(18) ? 0x10000 : 0;
        record.setting14 = d->value(14);
    }
    return &record;
}

int memberHeadingFlags(int point, MemberHeadingFlags *out)
{
    if (!out)
        return 1;
    const MemberExtremizationFlags f = memberGroupFlags(point);
    const APP_DetailPoint *d = Get_DetailPoint_Data(point);
    *out = MemberHeadingFlags{};
    out->point = point;
    out->flags = f.flags;
    out->tableWidth = f.tableWidth;
    out->tableMode = d ? d->value(10) : 0;
    return 1;
}

void resetMemberLookups()
{
    // Only the switches outlive a call; without this, a setting changed for the last point asked
    // would go unnoticed.
    sectionCache = SwitchCache();
    summaryCache = SwitchCache();
}
