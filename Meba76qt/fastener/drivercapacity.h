// The capacity driver of one fastener joining two members: from one FastenerCapacityInput it
// runs the rule check, the densities, the minimum spacings, the slip modulus, k_mod, the axial
// capacity with its rope-effect share, the lateral capacity of the fastener family (simplified
// method, Johansen modes, plates, connectors), the bearing check of an aluminium plate, the sums
// and the design values.
//
// Member 1 lies on the head side, member 2 on the point side; a metal member is a steel (12) or
// aluminium (16) plate. Angles of the input in degrees; forces in N, or kN for the force fields
// when resultsInKN is set (kSer, spacings and the intermediate values stay in N and mm).
//
// Not reentrant: the message lists and the annex pointers are process-wide.
#pragma once

#include "Meba76qt/fastener/fastenercapacity.h"

// Return codes of the driver beside those of checkConnectionRules.
enum {
    DRIVER_FASTENER_TOO_SHORT = 6,          // "Verbindungsmittel ist zu kurz "
    DRIVER_TOO_SHORT_DOUBLE_SHEAR = 7,      // "Verbindungsmittel ist zu kurz für zweischnittige
                                            // Verbindung"
    DRIVER_PENETRATION_BELOW_4D = 8,        // "Einschlagtiefe < 4 d "
    DRIVER_NO_RESULT_RECORD = -1            // nothing computed: no record to write into
};

// Runs the whole design of the fastener. Returns 0 when it ran to its end, else the code of a
// fastener message: a failed rule check leaves the record untouched; any other non-zero code
// leaves what was computed up to then (no sums, design values or unit change). A capacity that
// is not finite (negative or missing inputs) means "not computed". A null result: returns
// DRIVER_NO_RESULT_RECORD without computing.
int fastenerCapacityDriver(FastenerCapacityInput input, FastenerDriverResult *result);
