// Load records: area load and self weight, partial area load, line load and point load.
//
// The conventions of the element records hold (kolprecords.h). Load values are characteristic
// values in kN and m: area loads kN/m2, unit weights kN/m3, line loads kN/m, forces kN, moments
// kNm. x and y act in the wall plane (Scheibe), z and the moments about x and y at right angles
// to it (Platte). loadCase is the identifier of the load's load case, -1 when none is chosen.
#pragma once

#include "model/kolpbase.h"

#include <QPolygonF>

struct IdGroup;
struct KOLP_WAND;

// Area load and self weight of the whole panel.
struct KOLP_AREALOAD {
    KOLP_AREALOAD(int number, int kind);

    char name[KOLP_NAME_SIZE];
    double val1, val2;
    double qx, qy, qz;      // additional area load [kN/m2]
    double gamma;           // unit weight of the panel [kN/m3]
    int kind;
    int reserved;
    int weightDirection;    // 0 y (wall, in-plane mode), 1 z (slab, plate mode)
    int ref2, ref3;
    int id;
    int loadCase;
    int linkId;
    KOLP_WAND *wall;        // the panel whose thickness turns the unit weight into a load
};

// Partial area load over a rectangle, polygon or circle.
struct KOLP_PARTLOAD {
    // The two further doubles are not used.
    KOLP_PARTLOAD(double x, double y, double b, double h, double, double, int number);

    // The load ordinate qz at (px, py): qz1 for a constant load, else the plane through the
    // vertices p1, p2, p3 with qz1..qz3; qz1 where that plane does not exist (collinear or
    // missing vertices, circle).
    double valueAt(double px, double py) const;
    // True when the ordinates vary over a plane: not constant, and P1, P2, P3 exist and do not
    // lie on one straight line.
    bool hasPlane() const;

    QPolygonF points;       // polygon corners, relative to the anchor
    char name[KOLP_NAME_SIZE];
    double qx1, qx2, qx3;   // ordinates at P1, P2, P3 [kN/m2]
    double qy1, qy2, qy3;
    double qz1, qz2, qz3;
    int ref2, ref3;
    int id;
    int loadCase;
    int linkId;
    int shape;              // 0 rectangle, 1 polygon, 2 circle
    int constant;           // 1: the ordinates at P1 hold over the whole area
    int p1, p2, p3;         // vertex numbers of P1, P2, P3
    int opt2;
    double b, h;            // width (diameter of a circle), height
    double x, y;            // anchor point
    double r1, r2, r3;
    double resultant[3];    // x, y and normal resultant of the analysis export
    double r4;
};

// Line load. The first ordinate pair acts across the line in the plane (m) or in y, the second
// along the line (l) or in x.
struct KOLP_LINELOAD {
    KOLP_LINELOAD(double x1, double y1, double x2, double y2, int number, int loadType,
                  IdGroup *feLine);

    double length() const;

    char name[KOLP_NAME_SIZE];
    double x1, y1, x2, y2;
    double qmStart, qmEnd;  // [kN/m]
    double qlStart, qlEnd;
    double qzStart, qzEnd;
    int cutWithOpenings;    // cut the load line at openings and panel edges
    int ref2, ref3;
    int id;
    int loadCase;
    int linkId;
    int loadType;           // 0 "G", 1 "S", 2 "W"
    int inputMode;
    int orientation;
    int qmConstant, qlConstant;  // "konstant" switches
    IdGroup *feLine;        // FE line of the load, set by the analysis export
};

// Point load.
struct KOLP_SINGLELOAD {
    KOLP_SINGLELOAD(double x, double y, int number);

    char name[KOLP_NAME_SIZE];
    double x, y;
    double fx, fy;          // in-plane forces [kN]
    double mz;              // in-plane moment [kNm]
    double fz;              // force at right angles to the panel [kN]
    double mx, my;          // plate moments [kNm]
    double reserved;
    double alpha;           // angle of the force entered as force and angle [degrees]
    double holeDiameter;    // "Lochdurchmesser" [mm]
    int inputMode;          // 0 forces x, y; 1 force and angle
    int bearingForce;       // "Lochleibungskraft"
    int ref2, ref3;
    int id;
    int loadCase;
    int linkId;
};
