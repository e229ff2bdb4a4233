// The 3D solid of a straight member: its cross-section's outlines extruded from the start point
// P to the end point Q, written as faces into the caller's open text file: one quadrilateral per
// outline edge along the member, one polygon face with holes at each end.
#pragma once

#include <cstdio>

struct SECTION_MODEL;

// With a model its outlines are made first (arc mode as Make_Section_Outlines); without one the
// current outline set is used. Axes: ex along the member, ey and ez the section's y and z
// directions (unit vectors). Section lengths are placed with the factor 0.01 into the unit of
// P and Q. The outline set is released at the end.
void Write_Member_Solid(SECTION_MODEL *model, FILE *file, int colour, int arc_mode, const double p[3],
                        const double q[3], const double ex[3], const double ey[3], const double ez[3]);
