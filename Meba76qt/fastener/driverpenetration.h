// How far a nail reaches into the members of a joint and how many shear planes it counts, and the
// minimum member thicknesses of ring and shear-plate connectors. Part of the capacity driver of
// one fastener (FastenerCapacityInput / FastenerDriverResult).
//
// Lengths in mm, nail angles in degrees (90 = perpendicular to the member surface). Notices go to
// fastenerMessageList1, errors (nail ends in member 1: 89; nail sticks out of the third member:
// 93) to fastenerMessageList2; both lists stop at 500 codes.
//
// The minimum penetration t_min is 4 d, or d under an annex without the German national rules;
// the notice threshold is always 4 d.
#pragma once

// Arrangement codes of nailPenetrationAnalysis.
enum {
    NAIL_ENDS_IN_MEMBER1 = 0,   // or an arrangement other than 1 and 2 whose nail passes member 2
    NAIL_POINT_IN_MEMBER2_SINGLE = 1,
    NAIL_POINT_IN_MEMBER2 = 2,
    NAIL_POINT_IN_MEMBER3 = 3,
    NAIL_PASSES_THROUGH = 4
};

// Follows one nail of length l through member 1 (t1) into member 2 (t2); arrangement 1 single
// shear, 2 double shear (the third member has the thickness t1). Writes the penetration into the
// member that holds the point (or t2 / t1 when it passes through) and the counted shear planes;
// each output may be null. Returns the arrangement code.
int nailPenetrationAnalysis(int arrangement, double d, double l, double angle, double t1,
                            double t2, double *penetration, int *planes);

// Two nails driven from both outer members (t1, t3) of a three-member joint with the middle
// member t2; sameLength: both nails of one length. Outputs may be null. Returns 1 when the nails
// overlap properly in the middle member, else 0; planes2 receives the final planes of nail 2.
int opposedNailsAnalysis(double t1, double t2, double t3, int sameLength, double l1, double d1,
                         double angle1, double *penetration1, int *planes1, int *code1,
                         double l2, double d2, double angle2, double *penetration2,
                         int *planes2, int *code2);

struct NailOverlap {
    int overlap;   // 1: the nails from both sides overlap properly
    int planes;    // shear planes counted from side 3
};

// One nail length l and diameter d from both outer members.
NailOverlap opposedNailsOverlap(double t1, double t2, double t3, int sameLength, double l,
                                double d);

double connectorMinThickness3(double he);   // max(3 h_e, 24)
double connectorMinThickness5(double he);   // max(5 h_e, 24)
