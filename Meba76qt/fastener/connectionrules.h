// Construction rules of a fastener connection for the capacity driver: whether the connection
// described by a FastenerCapacityInput may be designed at all (member thicknesses against
// splitting and by the approvals, admitted materials, diameters and lengths, service classes).
// DIN 1052 without an annex (activeEc5Nad null), EN 1995-1-1 with it; the SPAX and ASSY screws
// follow their approvals.
#pragma once

#include "Meba76qt/fastener/fastenercapacity.h"

// 0 when the computation may run, else the fastener message code of the first rule that fails
// (its text is fastenerMessage). Reads activeEc5Nad and, for toothed-plate connectors, the
// catalogue's embedding depth h_e; changes nothing. A member whose density is not known counts
// with 0.
int checkConnectionRules(FastenerCapacityInput input);
