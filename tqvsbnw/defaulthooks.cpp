// Default hooks of the area and member kinds; see defaulthooks.h.
#include "tqvsbnw/defaulthooks.h"

int areaMessageFilter80()
{
    return 0;
}

int areaMessageFilter8000()
{
    return 0;
}

int memberMessageFilter80()
{
    return 0;
}

int memberMessageFilter8000()
{
    return 0;
}

int memberMessageFilter800000()
{
    return 0;
}

int areaMessageWritten(int flags)
{
    // The first match returns, so flags 0x8080 ask only areaMessageFilter80; its answer 0 becomes
    // 1, written.
    if (flags & 0x80)
        return areaMessageFilter80() == 0;
    if (flags & 0x8000)
        return areaMessageFilter8000() == 0;
    return 1;
}

int memberMessageWritten(int flags)
{
    if (flags & 0x80)
        return memberMessageFilter80() == 0;
    if (flags & 0x8000)
        return memberMessageFilter8000() == 0;
    // Only the member kind tests this bit; an area message with flags 0x800000 falls through to 1
    // unasked.
    if (flags & 0x800000)
        return memberMessageFilter800000() == 0;
    return 1;
}

void areaExtremeValueFirstCall() {}

int areaExtremeValueHook(int first, NachweisData *, int, double *, double *, ExtrInfo_Entry *,
                         ExtrInfo *)
{
    // Zero marks the first call, contrary to what the parameter's name suggests; the answer is 0
    // either way.
    if (first == 0)
        areaExtremeValueFirstCall();
    return 0;
}
