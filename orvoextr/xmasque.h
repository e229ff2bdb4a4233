// Cross-section masks of the nonlinear section analysis.
//
// So far only the release entry that the thin-walled section model calls when it drops its two
// mask slots; the mask records and their operations are not built yet, so no mask exists and the
// release has nothing to do.
#pragma once

struct XMasque;

// Releases a mask (frees it unless it is marked to be kept). A null mask is allowed.
void Release_Masque(XMasque *mask);
