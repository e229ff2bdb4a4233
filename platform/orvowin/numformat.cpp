// Number texts for tables and print lists (see numformat.h).
#include "platform/orvowin/numformat.h"

#include <cmath>
#include <cstdio>
#include <cstring>

char *formatNumber(double value, int flags, int width, int /*mode*/, int decimals, char *out)
{
    if (!out)
        return nullptr;
    if (decimals < 0)
        decimals = 0;
    if (decimals > 20)
        decimals = 20;
    if (width < 0)
        width = 0;
    if (width > FORMAT_NUMBER_SIZE - 1)
        width = FORMAT_NUMBER_SIZE - 1;
    if (flags == FORMAT_NUMBER_INTEGER)
        decimals = 0;

    // A value that prints as zero carries no sign ("-0.00" would read as a negative result).
    char probe[FORMAT_NUMBER_SIZE * 8];
    std::snprintf(probe, sizeof probe, "%.*f", decimals, std::fabs(value));
    bool zero = true;
    for (const char *p = probe; *p; ++p)
        if (*p >= '1' && *p <= '9')
            zero = false;
    if (zero || std::isnan(value))
        value = std::fabs(value);
    if (zero)
        value = 0.0;

    if (flags == FORMAT_NUMBER_SHORT) {
        std::snprintf(out, FORMAT_NUMBER_SIZE, "%.*f", decimals, value);
        if (std::strchr(out, '.')) {
            size_t n = std::strlen(out);
            while (n > 0 && out[n - 1] == '0')
                out[--n] = '\0';
            if (n > 0 && out[n - 1] == '.')
                out[--n] = '\0';
        }
        return out;
    }
    std::snprintf(out, FORMAT_NUMBER_SIZE, "%*.*f", width, decimals, value);
    return out;
}
