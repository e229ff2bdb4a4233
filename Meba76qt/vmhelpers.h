// Small helpers of the fastener library that the joint design, the beam section values and the
// joint check call for one factor each. So far: the torsion shape factor of a rectangular or
// circular section.
#pragma once

// k_shape of a section: 1.2 for a circular section (circular not 0), otherwise
// 1 + 0.15 * (larger side) / (smaller side), at most 2.0. A side of zero or less gives the cap
// 2.0 (the ratio grows without bound).
double torsionShapeFactor(int circular, double b, double h);
