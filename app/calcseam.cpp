#include "app/calcseam.h"

namespace {

CalLastfaelleFunction &installed()
{
    static CalLastfaelleFunction function;
    return function;
}

} // namespace

void setCalLastfaelle(CalLastfaelleFunction function)
{
    installed() = std::move(function);
}

int runCalLastfaelle(bool onlyLoad)
{
    const CalLastfaelleFunction &f = installed();
    return f ? f(onlyLoad) : 0;
}
