// Points where the annex core reaches the display options and the annex dialogs; see nadhooks.h.
// The warning sheet and the selection sheet live with the other sheets (nadsheets.cpp).
#include "nad/nadhooks.h"

void Prepare_NAD_Selection(void)
{
}
