// A user-defined screw (ASSY, fastener type 43; SPAX, type 44): the joint's user screw data and
// the user screw blocks of the fastener capacity input. Lengths in mm, the angle in degrees.
#pragma once

enum { FUGE_USER_SCREW_NAME_SIZE = 100 };

struct FugeUserScrew {
    char name[FUGE_USER_SCREW_NAME_SIZE];
    int reserved0;
    int headType;
    int threadType;
    int tipType;      // SPAX: 0 normal, 1 CUT, 2 4CUT (spacings after the product's approval)
    int stainless;
    int washer;
    int washerKind;   // 1 "gepresste", else "gedrehte"
    int washerAuto;   // the washer is chosen automatically
    int assyPlus;     // ", Assy PLUS"; not stored in the project data file
    double d;
    double dk;
    double d1;
    double length;
    double lefHead;
    double lef;
    double washerDiameter;
    double angle;
};
