// Weighted section values of a cross-section mask (area, centroid, second moments, principal
// values) over a selection of groups by the material kind of their lines, and the area-weighted
// mean pre-strain of the lines.
#pragma once

#include "orvoextr/querschnitt/xmasque.h"

struct XMasque_Section_Values {
    double A;
    double ys, zs;
    double Jzz, Jyy, Jyz;
    double I1, I2;
    double alpha;
    double Jww;
};

// Selection flags: 0x1 compression-kind groups (typ 1); 0x2 symmetric-kind groups (typ 2) with
// non-zero option flags, 0x2|0x4 all of them, 0x4 alone those with option flags 0; 0x10000 groups
// of any other typ. Groups without a line are never selected.
bool Masque_Group_Selected(const XMasque_Group *group, int flags);

// Depth 1: A and the centroid only; 2: all but Jww; 0, negative or any other value: everything.
// Coordinates are yr, zr in the mask's axis; second moments about the axis origin.
int Calc_Masque_Section_Values(XMasque *mask, int flags, int depth, XMasque_Section_Values *out);
int Add_Group_Section_Values(XMasque *mask, const XMasque_Group *group, int depth,
                             XMasque_Section_Values *out);

// out: direction, mean pre-strain, magnitude of the mean first moment of the pre-strain, 0.
int Calc_Mean_Prestrain(XMasque *mask, int flags, double *out);
