// Points where the annex core reaches the display options and the annex dialogs; see nadhooks.h.
#include "nad/nadhooks.h"

namespace {

int warningCalls = 0;

} // namespace

int nadWarningSheet(const char *requested, const char *inForce)
{
  (void)requested;
  (void)inForce;
  ++warningCalls;
  return 0;
}

int nadWarningSheetCalls(void)
{
  return warningCalls;
}

void Prepare_NAD_Selection(void)
{
}

int openNadSelection(void)
{
  return 0;
}
