// The "C" numeric locale (see numlocale.h).
#include "platform/os/numlocale.h"

#include <clocale>

void osResetNumericLocale(void)
{
    std::setlocale(LC_NUMERIC, "C");
}

OsCNumericScope::OsCNumericScope()
    : c_(newlocale(LC_NUMERIC_MASK, "C", duplocale(LC_GLOBAL_LOCALE))),
      old_(c_ ? uselocale(c_) : nullptr)
{
}

OsCNumericScope::~OsCNumericScope()
{
    if (c_) {
        uselocale(old_);
        freelocale(c_);
    }
}
