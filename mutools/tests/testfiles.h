// Whole-file reads and writes for the tests of the file tools.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

inline std::string readAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeAll(const std::string &path, const std::string &content)
{
    std::ofstream(path, std::ios::binary) << content;
}
