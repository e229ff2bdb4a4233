// Construction-rule check of the joint engine: a FastenerConnection against the rules of
// EN 1995-1-1 (activeEc5Nad set), DIN 1052 (none) and the screw approvals before any capacity is
// computed: minimum member thicknesses, penetration depths, diameters, admitted materials,
// service classes and timber species.
#pragma once

#include "Meba76qt/fastener/fastenerconnection.h"

// shearKind 1 single shear, 2 double shear. errorCode and noteCode (either may be null) are set
// to 0 first and receive one error code and one notice code (texts: fastenerMessage); codes from
// 1000 up in errorCode are notices that let the computation go on. Returns true when errorCode was
// set. Stores the characteristic densities of both members in rho1 and rho2 (0 for a metal plate
// or an unknown material). A special nail under an annex that is not the German one sets 94 (the
// joint cannot be computed). A null connection gives false.
bool checkFastenerRules(int shearKind, FastenerConnection *connection, int *errorCode,
                        int *noteCode);
