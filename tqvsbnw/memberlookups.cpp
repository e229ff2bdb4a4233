// Point-setting lookups of the beam points; see memberlookups.h.
#include "tqvsbnw/memberlookups.h"

int memberSectionSwitch(int point, MemberPointSwitch *out)
{
    if (out)
        *out = MemberPointSwitch{point, 0};
    return 1;
}

int memberSummarySwitch(int point, MemberPointSwitch *out)
{
    if (out)
        *out = MemberPointSwitch{point, 0};
    return 1;
}

const MemberCheckOutput *memberCheckOutputFlags(int point)
{
    static MemberCheckOutput record;
    record = MemberCheckOutput{};
    record.point = point;
    return &record;
}

int memberHeadingFlags(int point, MemberHeadingFlags *out)
{
    if (out) {
        *out = MemberHeadingFlags{};
        out->point = point;
    }
    return 1;
}
