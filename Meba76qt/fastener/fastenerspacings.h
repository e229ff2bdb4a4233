// Minimum spacings and end and edge distances of a dowel-type fastener in one member of a joint:
// EN 1995-1-1 Tables 8.2 to 8.5 with an annex (activeEc5Nad set), DIN 1052 without, the rules of
// the screw approvals, the Kerto-S and Kerto-Q product rules, the Pollmeier LVL S rules and the
// hole distances of EN 1993-1-8 Table 3.3 in metal plates.
//
// Lengths in mm, angles in degrees. Flags are non-zero when set: douglas raises the grain-direction
// spacings of ASSY screws in Douglas fir by 50 %, increasedEdgeDistance raises the edge distances
// so that the member thickness may follow eq. (8.18), assyAsPredrilled spaces an ASSY screw like a
// predrilled fastener.
#pragma once

// The six values at 0 degrees, the same six at 90 degrees.
struct FastenerSpacingBlock {
    double a1;
    double a2;
    double a3c;
    double a3t;
    double a4t;
    double a4c;
};

struct FastenerSpacings {
    FastenerSpacingBlock at0;
    FastenerSpacingBlock at90;
};

// With a third block for one free angle (written by fastenerSpacingsAtAngle only).
struct FastenerSpacingsExtended {
    FastenerSpacingBlock at0;
    FastenerSpacingBlock at90;
    FastenerSpacingBlock atAngle;
};

// Both blocks of out (nothing for a null out).
void fastenerSpacings(int material, int grade, double thickness, int fastenerType, double d,
                      double crownAngle, int predrilled, int fittedBolt, int douglas,
                      int increasedEdgeDistance, int assyAsPredrilled, FastenerSpacings *out);
// The third block of out at the force angle alpha.
void fastenerSpacingsAtAngle(int material, int grade, double thickness, int fastenerType,
                             double d, double crownAngle, int predrilled, int fittedBolt,
                             int douglas, int increasedEdgeDistance, int assyAsPredrilled,
                             double alpha, FastenerSpacingsExtended *out);

double minSpacingA1(int material, int grade, double thickness, int fastenerType, double d,
                    double crownAngle, int predrilled, int fittedBolt, int douglas,
                    int assyAsPredrilled, double alpha);
double minSpacingA2(int material, int grade, double thickness, int fastenerType, double d,
                    double crownAngle, int predrilled, int fittedBolt, int assyAsPredrilled,
                    double alpha);
double minEndDistanceA3c(int material, int grade, double thickness, int fastenerType, double d,
                         int predrilled, int fittedBolt, int douglas, int assyAsPredrilled,
                         double alpha);
double minEndDistanceA3t(int material, int grade, double thickness, int fastenerType, double d,
                         int predrilled, int fittedBolt, int douglas, int assyAsPredrilled,
                         double alpha);
double minEdgeDistanceA4c(int material, int grade, double thickness, int fastenerType, double d,
                          double crownAngle, int predrilled, int fittedBolt,
                          int increasedEdgeDistance, int assyAsPredrilled, double alpha);
double minEdgeDistanceA4t(int material, int grade, double thickness, int fastenerType, double d,
                          int predrilled, int fittedBolt, int increasedEdgeDistance,
                          int assyAsPredrilled, double alpha);

// The Pollmeier LVL S rules (the material argument is not read).
double lvlSpacingA1(int material, double thickness, int fastenerType, double d,
                    double crownAngle, int predrilled, double alpha);
double lvlSpacingA2(int material, double thickness, int fastenerType, double d,
                    double crownAngle, int predrilled, double alpha);
double lvlEndDistanceA3c(int material, double thickness, int fastenerType, double d,
                         double crownAngle, int predrilled, double alpha);
double lvlEndDistanceA3t(int material, double thickness, int fastenerType, double d,
                         double crownAngle, int predrilled, double alpha);
double lvlEdgeDistanceA4c(int material, double thickness, int fastenerType, double d,
                          double crownAngle, int predrilled, double alpha);
double lvlEdgeDistanceA4t(int material, double thickness, int fastenerType, double d,
                          double crownAngle, int predrilled, double alpha);
