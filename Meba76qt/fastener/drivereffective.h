// Effective number n_ef of fasteners in a row parallel to the grain: bolts, dowels and screws
// over 6 mm after EN 1995-1-1 8.1.2 (8.34), nails after Table 8.1 (interpolated), ring and
// shear-plate connectors after (8.71), with the DIN 1052 variants while no annex is active.
// a1: spacing in the row along the grain (mm); alpha: angle between force and grain (degrees).
// A row of fewer than two fasteners keeps n.
#pragma once

// min(n, n^0.9 (a1 / (13 d))^(1/4)) with an annex, a1 / (10 d) without, interpolated to n at
// 90 degrees; alpha is folded into 0..90.
double effectiveFastenerNumber(double d, int n, double a1, double alpha);
// 2 + (1 - n/20)(n - 2) for rows of up to 20 connectors, 10 for longer rows; without annex
// interpolated to n at 90 degrees and at most 10.
double connectorEffectiveNumber(int n, double alpha);
// n^k_ef with k_ef = nailEffectiveExponent(d, a1, predrilled).
double nailEffectiveNumber(double d, int predrilled, int n, double a1);
// The rule of the fastener type: screws up to 6.001 mm, nails, staples, special nails and the
// connector nails and screws by the nail rule; thicker screws, dowels and bolts by
// effectiveFastenerNumber; rings and shear plates by connectorEffectiveNumber; other codes n.
double fastenerEffectiveNumber(int type, double d, int predrilled, int n, double a1,
                               double alpha);
// min(n, n^0.9 (x y / (50 d^2))^(1/4)) interpolated to n with alpha as given (not folded).
double effectiveFastenerNumberByArea(double d, int n, double x, double y, double alpha);
// n^0.9.
double fastenerNumberExp09(int n);
