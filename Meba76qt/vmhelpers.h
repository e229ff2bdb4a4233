// Small helpers of the fastener library that the joint design, the beam section values and the
// joint check call for one factor each. So far: the torsion shape factor of a rectangular or
// circular section.
#pragma once

// k_shape of a section: 1.2 for a circular section (circular not 0), otherwise
// 1 + k * (larger side) / (smaller side), at most k_max, with k and k_max of the annex in force
// (kShapeFactor, kShapeMax) and 0.15 and 2.0 without one. A side of zero or less gives the cap
// (the ratio grows without bound).
double torsionShapeFactor(int circular, double b, double h);
