// Fixed-point numbers as printf's "%.Nf" writes them in the "C" locale, whatever the process
// locale: the graphic codes and solid faces are read by programs that expect a decimal point.
#pragma once

#include <charconv>
#include <cstdio>

// Writes prefix (may be empty) and v with the given decimals into f; a negative zero is written
// as zero.
inline void Put_C_Fixed(FILE *f, const char *prefix, double v, int decimals)
{
    if (v == 0.0)
        v = 0.0;
    char buf[352];
    const auto r = std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::fixed, decimals);
    *r.ptr = '\0';
    std::fputs(prefix, f);
    std::fputs(buf, f);
}
