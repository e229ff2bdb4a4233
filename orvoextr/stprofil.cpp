// Steel profiles by name: a built-in table of common rolled sections with their tabulated
// section values (EN 10365, the T section EN 10055), looked up by primary or alternative name.
#include "orvoextr/stprofil.h"

#include <algorithm>

#include <strings.h>

namespace {

// A double-T section ('D'): h, b, tw, tf [cm], A [cm2], I_y, I_z [cm4]; the remaining values
// are zero.
STEEL_PROFILE makeProfile(const char *name, const char *alt, float h, float b, float tw, float tf,
                          float a, float iy, float iz)
{
    STEEL_PROFILE p{};
    p.name = name;
    p.alt_name = alt;
    p.type = 'D';
    p.values[STEEL_PROFILE_H] = h;
    p.values[STEEL_PROFILE_B] = b;
    p.values[STEEL_PROFILE_TW] = tw;
    p.values[STEEL_PROFILE_TF] = tf;
    p.values[STEEL_PROFILE_A] = a;
    p.values[STEEL_PROFILE_IY] = iy;
    p.values[STEEL_PROFILE_IZ] = iz;
    return p;
}

// The same for a family other than the double-T sections ('U' channels, 'T' sections), which
// are symmetric about one axis only: zs the centroid's distance from the top (along h), ys from
// the back (along b) [cm], 0 where the centroid lies in the middle.
STEEL_PROFILE makeProfile(char type, const char *name, float h, float b, float tw, float tf,
                          float a, float iy, float iz, float zs, float ys)
{
    STEEL_PROFILE p = makeProfile(name, nullptr, h, b, tw, tf, a, iy, iz);
    p.type = type;
    p.values[STEEL_PROFILE_ZS] = zs;
    p.values[STEEL_PROFILE_YS] = ys;
    return p;
}

const STEEL_PROFILE builtInProfiles[] = {
    makeProfile("HE100B", "HEB100", 10.0f, 10.0f, 0.6f, 1.0f, 26.0f, 449.5f, 167.3f),
    makeProfile("HE120B", "HEB120", 12.0f, 12.0f, 0.65f, 1.1f, 34.0f, 864.4f, 317.5f),
    makeProfile("HE140B", "HEB140", 14.0f, 14.0f, 0.7f, 1.2f, 43.0f, 1509.0f, 549.7f),
    makeProfile("HE160B", "HEB160", 16.0f, 16.0f, 0.8f, 1.3f, 54.3f, 2492.0f, 889.2f),
    makeProfile("HE200B", "HEB200", 20.0f, 20.0f, 0.9f, 1.5f, 78.1f, 5696.0f, 2003.0f),
    makeProfile("HE100A", "HEA100", 9.6f, 10.0f, 0.5f, 0.8f, 21.2f, 349.2f, 133.8f),
    makeProfile("HE200A", "HEA200", 19.0f, 20.0f, 0.65f, 1.0f, 53.8f, 3692.0f, 1336.0f),
    makeProfile("IPE100", nullptr, 10.0f, 5.5f, 0.41f, 0.57f, 10.3f, 171.0f, 15.92f),
    makeProfile("IPE200", nullptr, 20.0f, 10.0f, 0.56f, 0.85f, 28.5f, 1943.0f, 142.4f),
    makeProfile('U', "UPN100", 10.0f, 5.0f, 0.6f, 0.85f, 13.5f, 206.0f, 29.3f, 0.0f, 1.55f),
    makeProfile('T', "T100", 10.0f, 10.0f, 1.1f, 1.1f, 20.9f, 179.0f, 88.3f, 2.74f, 0.0f),
};

}  // namespace

double Steel_Profile_Elastic_Modulus(const float *values, bool strongAxis)
{
    const double tabulated = values[strongAxis ? STEEL_PROFILE_WY : STEEL_PROFILE_WZ];
    if (tabulated > 0.0)
        return tabulated;
    const double depth = values[strongAxis ? STEEL_PROFILE_H : STEEL_PROFILE_B];
    const double centroid = values[strongAxis ? STEEL_PROFILE_ZS : STEEL_PROFILE_YS];
    const double outer = centroid > 0.0 ? std::max(centroid, depth - centroid) : depth / 2.0;
    return outer > 0.0 ? values[strongAxis ? STEEL_PROFILE_IY : STEEL_PROFILE_IZ] / outer : 0.0;
}

const STEEL_PROFILE *Find_Steel_Profile(const char *name)
{
    if (name == nullptr)
        return nullptr;
    for (const STEEL_PROFILE &p : builtInProfiles) {
        if (strcasecmp(p.name, name) == 0 || (p.alt_name && strcasecmp(p.alt_name, name) == 0))
            return &p;
    }
    return nullptr;
}

int Steel_Profile_Count(void)
{
    return int(sizeof builtInProfiles / sizeof builtInProfiles[0]);
}

const STEEL_PROFILE *Steel_Profile_At(int index)
{
    if (index < 0 || index >= Steel_Profile_Count())
        return nullptr;
    return &builtInProfiles[index];
}
