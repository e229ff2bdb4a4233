// Reinforced-concrete cross-section masks built from a polygon and a list of bars.
#pragma once

#include "orvoextr/querschnitt/xmasque.h"

// The polygon (n > 2 points y, z) becomes area group 1 of the concrete line, each bar j a point
// group j + 2 of the steel line with its area. Missing lines are taken as "B25" and
// "BSt 500 SA" (only allowed where the polygon or the bars are absent). NULL on bad input or
// when a record cannot be made.
XMasque *Create_Polygon_Masque(int nummer, int n, const double *y, const double *z, int m,
                               const double *yb, const double *zb, const double *ab,
                               const XMasque_Line *concrete, const XMasque_Line *steel);
