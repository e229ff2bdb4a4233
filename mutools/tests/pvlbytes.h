// The bytes a print-list writer produces, for the tests of the print-list writers.
#pragma once

#include <cstdio>
#include <string>

// Runs write with a temporary file and returns what it wrote.
template <typename Writer>
std::string bytesOf(Writer write)
{
    FILE *fp = std::tmpfile();
    write(fp);
    std::rewind(fp);
    std::string out;
    for (int c; (c = std::getc(fp)) != EOF;)
        out.push_back(static_cast<char>(c));
    std::fclose(fp);
    return out;
}

inline size_t countOf(const std::string &text, const std::string &part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}
