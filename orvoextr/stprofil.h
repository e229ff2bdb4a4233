// Steel profiles by name: the catalogue profile record that beams copy into their own record,
// and the lookup Find_Steel_Profile.
//
// Until the steel-profile catalogue file is read, the lookup answers from a small built-in
// table of common rolled sections (HE-B, HE-A, IPE, a UPN channel and a T section). Section
// values are in centimetre units as in the catalogue: value 0 the height h, 1 the width b, 2 the
// web thickness, 3 the flange thickness, 4 the area A [cm2], 5 and 6 the second moments I_y
// (strong axis) and I_z [cm4], 7 and 8 the elastic section moduli W_y and W_z [cm3], 9 and 10
// the centroid's distance from the top of the section (along h) and from its back (along b)
// [cm]. A value 0 is not given: a row without W takes I over the largest distance of an outer
// fibre from the centroid, a row without a centroid distance has its centroid in the middle of
// that dimension (a symmetric section).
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
    STEEL_PROFILE_IZ = 6,
    STEEL_PROFILE_WY = 7,
    STEEL_PROFILE_WZ = 8,
    STEEL_PROFILE_ZS = 9,
    STEEL_PROFILE_YS = 10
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

// The elastic section modulus [cm3] of a profile row about its strong axis y (strongAxis) or
// its weak axis z: the row's W when it holds one, else I over the largest distance of an outer
// fibre from the centroid; 0 for a row without depth.
double Steel_Profile_Elastic_Modulus(const float *values, bool strongAxis);

// The profiles of the catalogue in catalogue order, for lists that offer them (the profile
// manager): their number, and the profile at index (null outside 0 .. count - 1).
int Steel_Profile_Count(void);
const STEEL_PROFILE *Steel_Profile_At(int index);
