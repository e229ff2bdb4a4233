// Application result buffers.
#include "orvoextr/appresult.h"

int Get_Result_LType(int code)
{
    int f = code % 100;
    if (f >= 6 && f <= 9)
        return 7;
    if (f >= 10 && f <= 13)
        return 11;
    if (f >= 14 && f <= 17)
        return 15;
    if (f >= 20 && f <= 23)
        return 21;
    return f;
}
