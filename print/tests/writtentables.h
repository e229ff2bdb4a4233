// The tables of a print list as the writers put them into its bytes, read back cell by cell
// for the result list tests.
#pragma once

#include <sstream>
#include <string>
#include <vector>

// The tables of a print list as written: per "#SHOWTABLE" its heading and unit cells (markup
// and padding removed) and its lines below them (the sum line included).
struct WrittenTable {
    std::vector<std::string> headings, units, rows;
};

// The cells of a heading or unit line: each column opens with a blank and the markup byte's "r"
// (a heading's own markup follows a letter, not a blank).
inline std::vector<std::string> cells(const std::string &line)
{
    std::vector<std::string> out;
    size_t at = 0;
    while ((at = line.find(" \316r", at)) != std::string::npos) {
        at += 3;
        const size_t end = line.find(" \316r", at);
        std::string cell = line.substr(at, end == std::string::npos ? std::string::npos : end - at + 1);
        cell.erase(0, cell.find_first_not_of(' '));
        cell.erase(cell.find_last_not_of(' ') + 1);
        out.push_back(cell);
    }
    return out;
}

inline std::vector<WrittenTable> writtenTables(const std::string &bytes)
{
    std::vector<WrittenTable> out;
    std::istringstream in(bytes);
    std::string line;
    while (std::getline(in, line)) {
        if (line != "#SHOWTABLE")
            continue;
        for (int i = 0; i < 3; ++i)
            std::getline(in, line);
        WrittenTable t;
        std::getline(in, line);
        t.headings = cells(line);
        std::getline(in, line);
        t.units = cells(line);
        while (std::getline(in, line) && line != "#END_OF_TEXT")
            t.rows.push_back(line);
        out.push_back(t);
    }
    return out;
}

using Strings = std::vector<std::string>;

// The blank-separated words of a table row.
inline Strings words(const std::string &row)
{
    Strings out;
    std::istringstream in(row);
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}
