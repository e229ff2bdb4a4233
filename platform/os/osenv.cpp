// Environment and monotonic clock (see osenv.h).
#include "platform/os/osenv.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

const char *osGetEnv(const char *name)
{
    if (!name || !*name)
        return nullptr;
    const char *value = std::getenv(name);
    return value && *value ? value : nullptr;
}

int osSetEnv(const char *name, const char *value)
{
    if (!name || !*name || std::strchr(name, '='))
        return 0;
    if (value)
        return setenv(name, value, 1) == 0 ? 1 : 0;
    return unsetenv(name) == 0 ? 1 : 0;
}

int64_t osMilliseconds(void)
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}
