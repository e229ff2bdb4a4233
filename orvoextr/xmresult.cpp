// Analysis results of the current cross-section mask.
#include "orvoextr/xmresult.h"

#include <cstring>

// The section solvers that answer the requests are not built yet: every request reports failure
// with its record cleared.
static int not_available(XMasque_Analysis_Result *result) {
    if (result) memset(result, 0, sizeof *result);
    return 0;
}

int Result_Strain_From_Edges(XMasque *, const double *, int, XMasque_Analysis_Result *result) {
    return not_available(result);
}
int Result_Strain_From_Resultants(XMasque *, double *, XMasque_Analysis_Result *result) {
    return not_available(result);
}
int Result_Capacity(XMasque *, double *, XMasque_Analysis_Result *result) {
    return not_available(result);
}
int Result_Design(XMasque *, double *, const double *, XMasque_Analysis_Result *result) {
    return not_available(result);
}
int Result_Lever_Arm(XMasque *, const double *, int, XMasque_Analysis_Result *result) {
    return not_available(result);
}
