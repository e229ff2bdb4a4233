// Small helpers of the fastener library that the joint design, the beam section values and the
// joint check call for one factor each. So far: the torsion shape factor of a rectangular or
// circular section.
#pragma once

// k_shape of a section: 1.2 for a circular section (circular not 0), otherwise
// 1 + factor * (larger side) / (smaller side), at most cap. The factor and the cap are the
// annex's (EN 1995-1-1 6.1.8 recommends 0.15 and 2.0, the German annex 0.05 and 1.3): the caller
// that holds the annex in force passes them. A side of zero or less gives the cap (the ratio
// grows without bound).
double torsionShapeFactor(int circular, double b, double h, double factor, double cap);
