// One fastener computation of the joint engine: the two members (head-side member 1, point-side
// member 2; in double shear member 2 is the middle member), the fastener with its dimensions and
// steel, the angles and the flags of the approvals. Plain data owned by its caller; the joint
// drivers build one per connection, the rule check and the shear capacities read it.
//
// Lengths in mm, angles in degrees unless stated, densities in kg/m3, strengths in N/mm2, forces
// in N.
#pragma once

#include "Meba76qt/HolzGueten/freimaterial.h"
#include "Meba76qt/clt/kolpaufbau.h"

struct FastenerConnection {
    const KOLP_AUFBAU *layup1;   // layup of member 1 when it is the CLT panel, else null
    const KOLP_AUFBAU *layup2;
    int material1;               // MaterialType
    int grade1;
    int material2;
    int grade2;
    int fastenerType;
    int steelGrade;              // steel grade code of a dowel or bolt
    int resinCoatedStaple;       // read by no computation that changes a result
    double d;
    double innerDiameter;        // core diameter of a user-defined screw
    double length;
    double threadLength;
    double axisGrainAngle;
    double crownAngle;           // staple crown to grain
    double ropeAxialCapacity;    // F_ax,Rk of the rope effect
    double depthFrom1;           // depths of the fastener in a CLT member 1 from its head side
    double depthTo1;
    double depthFrom2;
    double depthTo2;
    int predrilled;
    int stainless;
    int fittedBolt;
    int threadedRod;
    double alpha1;               // force to grain in member 1
    double alpha2;
    double fuk;                  // f_u,k of the wire or steel
    double rho1;                 // rho_k of member 1, stored by checkFastenerRules
    double rho2;
    double boardAngleA1;         // extra angles of a beech LVL board member, radians
    double boardAngleA2;
    double boardAngleB1;
    double boardAngleB2;
    double washerDiameter;       // user-defined screw; -1 without washer
    double headDiameter;
    double screwDimension;       // a further dimension of a user-defined screw
    int speciesPermitted;        // spruce, fir or pine as the screw approvals ask
    int serviceClass;
    int splitSensitive;          // eq. (8.19) instead of (8.18)
    int spareSetting;            // read by no computation
    int narrowFace;              // fastener in the narrow face of the CLT panel
    double t1;                   // thickness of member 1 in the capacity equations
    double t2;                   // thickness of, or penetration into, member 2
    double thickness1;           // whole thickness of member 1 (rules)
    double thickness2;
    const FREE_MATERIAL *freeMaterial1;   // values of a MAT_FREI member 1
    const FREE_MATERIAL *freeMaterial2;
};

// The values of a user-defined screw as entered in its panel.
struct ConnectionUserScrew {
    int stainless;
    int washer;
    double d;
    double headDiameter;
    double innerDiameter;
    double length;
    double threadLength;
    double washerDiameter;
    double screwDimension;
};

// The record followed by the user-defined ASSY screw and then the user-defined SPAX screw.
struct FastenerConnectionExtended {
    FastenerConnection connection;
    ConnectionUserScrew assy;
    ConnectionUserScrew spax;
};

// The defaults: a 6 mm nail, 200 mm long, through 60 mm of C24 into 200 mm of C24, force parallel
// and axis perpendicular to the grain; every field without a default is 0. Returns connection
// (null stays null).
FastenerConnection *initFastenerConnection(FastenerConnection *connection);
FastenerConnectionExtended *initFastenerConnection(FastenerConnectionExtended *connection);

// For fastener type 43 (ASSY) or 44 (SPAX) respectively: the user screw's values into the working
// fields (washerDiameter -1 without washer); any other type leaves the record unchanged.
FastenerConnectionExtended *applyConnectionAssyData(FastenerConnectionExtended *connection);
FastenerConnectionExtended *applyConnectionSpaxData(FastenerConnectionExtended *connection);
