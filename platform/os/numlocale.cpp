// The "C" numeric locale (see numlocale.h).
#include "platform/os/numlocale.h"

#include <clocale>

void osResetNumericLocale(void)
{
    std::setlocale(LC_NUMERIC, "C");
}
