// The bytes a print-list writer produces, for the tests of the print-list writers.
#pragma once

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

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

// The code lines of one kind (" 1  ", " 24  " ...) parsed into their numbers.
inline std::vector<std::vector<double>> codeLines(const std::string &bytes, const std::string &code)
{
    std::vector<std::vector<double>> out;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) {
        if (line.compare(0, code.size(), code) != 0)
            continue;
        std::istringstream values(line.substr(code.size()));
        std::vector<double> v;
        for (double d; values >> d;)
            v.push_back(d);
        out.push_back(v);
    }
    return out;
}
