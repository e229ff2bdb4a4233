/*
 * Holds the two installed functions in function-local statics that start empty; each run function
 * tests its own before calling it, since calling an empty std::function throws
 * std::bad_function_call.
 */
#include "app/calcseam.h"

namespace {

CalLastfaelleFunction &installed()
{
    static CalLastfaelleFunction function;
    return function;
}

DesignRunFunction &installedDesignRun()
{
    static DesignRunFunction function;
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

void setDesignRun(DesignRunFunction function)
{
    installedDesignRun() = std::move(function);
}

void runDesignRun()
{
    const DesignRunFunction &f = installedDesignRun();
    if (f)
        f();
}
