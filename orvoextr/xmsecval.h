// Weighted section values of a cross-section mask (area, centroid, second moments, principal
// values) over a selection of groups by the material kind of their lines.
#pragma once

#include "orvoextr/xmasque.h"

struct XMasque_Section_Values {
    double A;
    double ys, zs;
    double Jzz, Jyy, Jyz;
    double I1, I2;
    double alpha;
    double Jww;
};

// Selection flags: 0x1 compression-kind groups, 0x2/0x4 symmetric-kind groups by their option
// flags, 0x10000 the others. Depth 1: A and the centroid only; 2: all but Jww; else everything.
// Clears out first; the integration over the groups is still to come: until then the answer is
// failure (0) with out cleared.
int Calc_Masque_Section_Values(XMasque *mask, int flags, int depth, XMasque_Section_Values *out);
