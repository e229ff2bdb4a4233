// What a writer puts into a FILE, as a string: the writer gets a memory stream (shared test
// support, target kolps_test_support).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

template <class Fn>
std::string captured(Fn fn)
{
    char *buffer = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&buffer, &size);
    fn(f);
    std::fclose(f);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}
