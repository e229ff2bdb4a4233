// The concrete materials of the runtime layer (mutools/concrete.h) read the EN 1992-1-1 partial
// factors of the active annex through a source that this library installs: the annex id and the
// values of the EC2 record, taken by name on every load.
#pragma once

struct EC2_ANNEX_SOURCE_VALUES;

// Fills the values from getEc2Nad().
void Nad_EC2_Annex_Values(EC2_ANNEX_SOURCE_VALUES *values);
// Installs Nad_EC2_Annex_Values as the materials' annex source (done once when this library's
// annex set is linked in; callable again after a test replaced the source).
void Install_EC2_Annex_Source(void);
