// Steel profiles by name: the catalogue profile record that beams copy into their own record,
// and the lookup Find_Steel_Profile.
//
// Until the steel-profile catalogue file is read, the lookup answers from a small built-in
// table of common rolled sections (HE-B, HE-A, IPE, a UPN channel and a T section). Section
// values are in centimetre units as in the catalogue: value 0 the height h, 1 the width b, 2 the
// web thickness, 3 the flange thickness, 4 the area A [cm2], 5 and 6 the second moments I_y
// (strong axis) and I_z [cm4].
#pragma once

#include <cstdint>

enum {
    STEEL_PROFILE_VALUES = 39,
    STEEL_PROFILE_H = 0,
    STEEL_PROFILE_B = 1,
    STEEL_PROFILE_TW = 2,
    STEEL_PROFILE_TF = 3,
    STEEL_PROFILE_A = 4,
    STEEL_PROFILE_IY = 5,
    STEEL_PROFILE_IZ = 6
};

// One catalogue profile. The names belong to the catalogue; a copy of the record shares them.
struct STEEL_PROFILE {
    const char *name;      // primary name ("HE100B")
    const char *alt_name;  // alternative name ("HEB100") or null
    int32_t type;          // type letter as a character code ('D' double-T, 'U', 'T', ...)
    int32_t series;
    int32_t flag_a;
    int32_t flag_b;
    int32_t code_1;
    int32_t code_2;
    float values[STEEL_PROFILE_VALUES];
    const STEEL_PROFILE *next;  // next record of the cache
};

// The profile whose primary or alternative name equals name without regard to case; null when
// no profile has that name (or name is null). The record stays valid for the whole process and
// must not be changed.
const STEEL_PROFILE *Find_Steel_Profile(const char *name);

// The profiles of the catalogue in catalogue order, for lists that offer them (the profile
// manager): their number, and the profile at index (null outside 0 .. count - 1).
int Steel_Profile_Count(void);
const STEEL_PROFILE *Steel_Profile_At(int index);
