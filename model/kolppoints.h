// Check points of the wall's deflection checks.
#pragma once

#include <cstdint>

// Check point of the in-plane fastener and deflection checks. direction: 0 x, 1 y, 2 at the
// point's angle; a new point looks in y.
struct KOLP_WAND_NW_VERF_SCHEIBE_POINT {
    int32_t direction = 1;
};
