// Number texts of liborvowin for tables and print lists: formatNumber.
#pragma once

#include <cstddef>

// Flags of formatNumber.
enum {
    FORMAT_NUMBER_FIXED = 0,     // "%*.*f": decimals, right-aligned in the width
    FORMAT_NUMBER_INTEGER = 16,  // "%*.0f": no decimals, right-aligned in the width
    FORMAT_NUMBER_SHORT = 882    // "%.*f" without trailing zeros and point, no padding
};

// Writes value into out (at least 64 bytes; longer texts of huge values are cut to fit) in the
// form of flags; any other flags count as FORMAT_NUMBER_FIXED. mode is accepted for the callers
// and not used. A value that rounds to zero at the decimals has no minus sign; a text wider than
// the width is kept whole. Decimals are clamped to 0..20. Returns out (null for a null out).
char *formatNumber(double value, int flags, int width, int mode, int decimals, char *out);

enum { FORMAT_NUMBER_SIZE = 64 };
