// Weighted section values of a cross-section mask.
#include "orvoextr/xmsecval.h"

#include <cstring>

int Calc_Masque_Section_Values(XMasque *mask, int flags, int depth, XMasque_Section_Values *out) {
    (void)flags;
    (void)depth;
    if (out) memset(out, 0, sizeof *out);
    (void)mask;
    return 0; // the integration over the groups is not built yet
}
