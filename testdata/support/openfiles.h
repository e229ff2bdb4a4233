// The descriptors of this process that point at a file whose path contains name (shared test
// support, target kolps_test_support): a reader must hold no file open once it is done with it,
// least of all a deleted one, whose space stays taken while a descriptor points at it.
#pragma once

#include <string>

#include <unistd.h>

inline int descriptorsOpenOn(const std::string &name)
{
    int held = 0;
    for (int d = 0; d < 1024; ++d) {
        const std::string link = "/proc/self/fd/" + std::to_string(d);
        char target[4096];
        const ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
        if (n > 0 && std::string(target, size_t(n)).find(name) != std::string::npos)
            ++held;
    }
    return held;
}
