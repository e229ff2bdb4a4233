// The test mains of binaries that render with VTK under an X server call this first.
#pragma once

#include <dlfcn.h>

// Mesa's software renderer is unloaded when the last GL display closes; the blocks its own
// statics still hold then look lost to the leak check of the sanitizer build (as leaks of an
// unknown module). Loaded once more and never unloaded, the driver keeps them reachable. Without
// the file nothing changes.
inline void keepSoftwareGlDriverLoaded()
{
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_LAZY | RTLD_NODELETE);
}
