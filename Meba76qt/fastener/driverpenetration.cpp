/*
 * Determines from nail length and member thicknesses which member holds the point, how deep it
 * sits there and how many shear planes count. One routine treats a single nail; two others treat
 * nails driven from opposite sides that may overlap in the middle member, both built on
 * reachFromSide. The smallest penetration that counts comes from minimumPenetration and depends on
 * the globally active national annex, so that must be set beforehand. Only the single-nail
 * analysis posts messages. Two small helpers give minimum thicknesses for connectors.
 */
#include "Meba76qt/fastener/driverpenetration.h"

#include "Meba76qt/fastener/fastenercapacity.h"
#include "Meba76qt/fastener/fastenermath.h"

#include <algorithm>
#include <cmath>

namespace {

// These numbers go unchanged to appendFastenerMessage, so they identify existing messages and
// cannot be renumbered here alone.
enum {
    NOTICE_BELOW_4D = 8,
    ERROR_ENDS_IN_MEMBER1 = 89,
    NOTICE_POINT_DEEP = 90,
    NOTICE_POINT_IN_MEMBER2 = 91,
    NOTICE_POINT_IN_MEMBER3 = 92,
    ERROR_STICKS_OUT = 93,
    NOTICE_BELOW_8D = 145
};

void notice(int code)
{
    appendFastenerMessage(1, code);
}

void error(int code)
{
    appendFastenerMessage(2, code);
}

// Minimum penetration that counts a shear plane.
double minimumPenetration(double d)
{
    // For d = 4 the limit is 16 mm, or 4 mm when an annex with nationalRules 0 is active. The
    // pointer is tested first because it may be null.
    return activeEc5Nad && activeEc5Nad->nationalRules == 0 ? d : 4 * d;
}

// Penetration of a nail of length l from an outer member t into the middle member tm and beyond:
// the planes it counts and the penetration into the member that holds its point.
struct Reach {
    double penetration;
    int planes;
};

Reach reachFromSide(double l, double t, double tm, double tmin)
{
    // The plane test comes before the middle member is subtracted, so each plane is judged by the
    // length beyond it. With t = 40, tm = 50 and tmin = 16, a length of 100 leaves 60, then 10:
    // one plane, penetration 10. A length of 80 leaves 40, then -10, and tm is added back: one
    // plane, penetration 40. A nail that does not leave the outer member reports its whole length.
    double p = l - t;
    int planes = p >= tmin ? 1 : 0;
    if (p > 0) {
        p -= tm;
        planes += p >= tmin ? 1 : 0;
        if (p <= 0)
            p += tm;
    } else {
        p = l;
    }
    return {p, planes};
}

} // namespace

int nailPenetrationAnalysis(int arrangement, double d, double l, double angle, double t1,
                            double t2, double *penetration, int *planes)
{
    const double tmin = minimumPenetration(d);
    // The angle is in degrees; the depth across the members is what counts, so a 100 mm nail at 30
    // degrees reaches 50 mm.
    const double L = l * std::sin(angle * fastenermath::kDegree);
    int code;
    int counted;
    double pen;
    if (L <= t1) {
        error(ERROR_ENDS_IN_MEMBER1);
        code = NAIL_ENDS_IN_MEMBER1;
        counted = 0;
        pen = L;
    } else {
        const double p = L - t1;
        if (p <= t2) {
            // Separates a point with less timber behind it than the nail's own depth from one
            // sitting deep in member 2. With L = 100 and p = 60, t2 = 80 leaves 20 and takes this
            // branch, while t2 = 200 leaves 140 and takes the other.
            if (t2 - p < L) {
                code = arrangement == 1 ? NAIL_POINT_IN_MEMBER2_SINGLE : NAIL_POINT_IN_MEMBER2;
                notice(NOTICE_POINT_IN_MEMBER2);
                if (p < 4 * d)
                    notice(NOTICE_BELOW_4D);
            } else {
                code = NAIL_POINT_IN_MEMBER2;
                notice(NOTICE_POINT_DEEP);
                if (p >= tmin && p < 4 * d)
                    notice(NOTICE_BELOW_4D);
            }
            counted = p >= tmin ? 1 : 0;
            pen = p;
        } else if (arrangement == 1) {
            pen = t2;
            code = NAIL_PASSES_THROUGH;
            counted = t2 >= tmin ? 1 : 0;
            if (t2 >= tmin && t2 < 4 * d)
                notice(NOTICE_BELOW_4D);
        } else if (arrangement == 2) {
            // The third member is taken to be as thick as member 1. The first plane counts without
            // a further test, and the second needs q of at least tmin: for tmin = 16, q = 10 gives
            // one plane and q = 20 gives two.
            const double q = p - t2;
            if (q <= t1) {
                notice(NOTICE_POINT_IN_MEMBER3);
                code = NAIL_POINT_IN_MEMBER3;
                pen = q;
                counted = q < tmin ? 1 : 2;
                if (q < 4 * d)
                    notice(NOTICE_BELOW_4D);
            } else {
                error(ERROR_STICKS_OUT);
                code = NAIL_PASSES_THROUGH;
                pen = t1;
                counted = t1 < tmin ? 1 : 2;
                if (t1 >= tmin && t1 < 4 * d)
                    notice(NOTICE_BELOW_4D);
            }
        } else {
            code = NAIL_ENDS_IN_MEMBER1;
            counted = 0;
            pen = p - t2;
        }
    }
    // Has to follow the branches, since it judges the final penetration whichever case set it.
    // Without an active annex it stays silent.
    if (activeEc5Nad && pen < 8 * d)
        notice(NOTICE_BELOW_8D);
    if (penetration)
        *penetration = pen;
    if (planes)
        *planes = counted;
    return code;
}

// Returns 1 only when both nails may overlap in the middle member, with both codes then 2. Each
// output pointer may be null.
int opposedNailsAnalysis(double t1, double t2, double t3, int sameLength, double l1, double d1,
                         double angle1, double *penetration1, int *planes1, int *code1,
                         double l2, double d2, double angle2, double *penetration2,
                         int *planes2, int *code2)
{
    const double tmin1 = minimumPenetration(d1);
    const double tmin2 = minimumPenetration(d2);
    const Reach r1 = reachFromSide(l1, t1, t2, tmin1);
    const Reach r2 = reachFromSide(l2, t3, t2, tmin2);
    const double p1 = r1.penetration;
    const double p2 = r2.penetration;
    const int pl1 = r1.planes;
    int pl2 = r2.planes;
    const bool anchored2 = l2 - t3 >= tmin2;
    int c1 = l1 * std::sin(angle1 * fastenermath::kDegree) > t1 ? 1 : 0;
    int c2 = 0;
    int result = 0;
    bool protrusion = false;   // the closing check whether a nail sticks out of the far member
    if (l2 * std::sin(angle2 * fastenermath::kDegree) <= t3) {
        c2 = 0;
        protrusion = pl1 == 2;
    } else if (pl1 == 1 && pl2 == 2) {
        c2 = 4;
    } else if (pl1 == 2 && pl2 == 1) {
        c1 = 4;
        c2 = 1;
        protrusion = true;
    } else if (pl1 == 2 && pl2 == 2) {
        c1 = c2 = 4;
        protrusion = true;
    } else if (pl1 == 1 && sameLength && !anchored2) {
        c2 = 1;
    } else if (pl1 == 1 && (sameLength || anchored2)) {
        // Nails of equal length may together fill the middle member with 1 mm tolerance: p1 = p2 =
        // 30 passes for t2 = 60. Otherwise each point must keep more than its own tmin to the far
        // face, again with 1 mm added: for tmin1 = 16 and t2 = 60, p1 = 40 passes (16 < 21) and p1
        // = 45 fails.
        const bool proper = sameLength ? p1 + p2 < t2 + 1
                                       : tmin1 < t2 - p1 + 1 && tmin2 < t2 - p2 + 1;
        if (proper) {
            pl2 = 1;
            c1 = c2 = 2;
            result = 1;
        } else {
            c1 = c2 = 4;
        }
    } else {
        c2 = 1;
        protrusion = pl1 == 2;
    }
    if (protrusion) {
        // A point within less than 1 mm of the outer face already counts as sticking out: for t3 =
        // 40, p1 = 39.5 sets code 4 and p1 = 39 does not.
        if (t3 < p1 + 1)
            c1 = 4;
        if (t1 < p2 + 1)
            c2 = 4;
        result = 0;
    }
    if (penetration1)
        *penetration1 = p1;
    if (planes1)
        *planes1 = pl1;
    if (code1)
        *code1 = c1;
    if (penetration2)
        *penetration2 = p2;
    if (planes2)
        *planes2 = pl2;
    if (code2)
        *code2 = c2;
    return result;
}

// Both nails share l and d, so only the outer thicknesses t1 and t3 make the two sides differ. The
// first returned value is 1 when the overlap is permitted, the second is a plane count.
NailOverlap opposedNailsOverlap(double t1, double t2, double t3, int sameLength, double l,
                                double d)
{
    const double tmin = minimumPenetration(d);
    const Reach side1 = reachFromSide(l, t1, t2, tmin);
    const double o = side1.penetration;
    const int r = side1.planes;
    if (l <= t3) {
        const double v = l - t3;
        return {0, v >= tmin ? 1 : 0};
    }
    // From side 3 the nail reaches the middle member (l > t3).
    const Reach side3 = reachFromSide(l, t3, t2, tmin);
    const int w = side3.planes;
    const double u = side3.penetration;
    if (r == 1 && w == 2)
        return {0, w};
    if (r == 2 && (w == 1 || w == 2))
        return {0, w};
    if (sameLength && r == 1)
        return {w == 1 && t2 + 1 > o + u ? 1 : 0, w};
    if (!sameLength && r == 1 && w == 1 && tmin < t2 - o + 1)
        return {tmin < t2 - u + 1 ? 1 : 0, 1};
    return {0, r == 1 ? 1 : 0};
}

// The floor of 24 mm governs up to he = 8; he = 10 gives 30.
double connectorMinThickness3(double he)
{
    return std::max(3 * he, 24.0);
}

// Here the floor governs up to he = 4.8; he = 10 gives 50.
double connectorMinThickness5(double he)
{
    return std::max(5 * he, 24.0);
}
