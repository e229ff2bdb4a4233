// Process environment and the monotonic clock, in place of the C runtime's getenv/_putenv and of
// clock() and GetTickCount (never use raw clock(): it counts processor time on Linux).
#pragma once

#include <cstdint>

// Value of an environment variable; null when it is not set or set to the empty text (an empty
// variable does not exist on Windows). The pointer is valid until the variable is changed.
const char *osGetEnv(const char *name);

// Sets (value not null) or removes (value null) an environment variable of this process and of
// the programs it starts afterwards. 1 on success, 0 for a null or empty name or a name with '='.
int osSetEnv(const char *name, const char *value);

// Milliseconds of a monotonic clock from an unspecified start; differences are elapsed wall time
// and never run backwards.
int64_t osMilliseconds(void);
