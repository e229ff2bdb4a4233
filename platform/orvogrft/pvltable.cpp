// Reader of the print-list table block.
#include "platform/orvogrft/pvltable.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

enum { MAX_COUNT = 10000 };

// One line without its line end; false at the end of the stream.
bool readLine(FILE *fp, std::string &line)
{
    line.clear();
    int c;
    bool any = false;
    while ((c = std::fgetc(fp)) != EOF) {
        any = true;
        if (c == '\n')
            break;
        line.push_back(static_cast<char>(c));
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return any;
}

char *dup(const std::string &s)
{
    char *c = static_cast<char *>(std::malloc(s.size() + 1));
    std::memcpy(c, s.c_str(), s.size() + 1);
    return c;
}

std::string dropBlank(const std::string &s) { return (!s.empty() && s[0] == ' ') ? s.substr(1) : s; }

char **dupAll(const std::vector<std::string> &v)
{
    char **a = static_cast<char **>(std::calloc(v.size() + 1, sizeof(char *)));
    for (size_t i = 0; i < v.size(); ++i)
        a[i] = dup(v[i]);
    return a;
}

void freeAll(char **a, int n)
{
    if (!a)
        return;
    for (int i = 0; i < n; ++i)
        std::free(a[i]);
    std::free(a);
}

// The text without its markup: 0xCE and its code character, and the rule groups "\316{ ... }".
std::string withoutMarkup(const char *text)
{
    std::string s;
    for (const char *p = text ? text : ""; *p; ++p) {
        if (static_cast<unsigned char>(*p) == 0xCE) {
            if (!p[1])
                break;
            if (p[1] == '{') {
                const char *close = std::strchr(p + 2, '}');
                if (!close)
                    break;
                p = close;
            } else {
                ++p;
            }
            continue;
        }
        s.push_back(*p);
    }
    return s;
}

bool isEnd(const std::string &s) { return s.rfind("#END_OF_TEXT", 0) == 0; }

} // namespace

namespace {

// Reads up to n caption lines; false when the block ends before all are read.
bool readCaptions(FILE *fp, int n, std::vector<std::string> &captions)
{
    std::string line;
    for (int i = 0; i < n; ++i) {
        if (!readLine(fp, line) || isEnd(line))
            return false;
        captions.push_back(dropBlank(line));
    }
    return true;
}

// Three caption counts "a b c" (exactly three numbers, each 0..MAX_COUNT).
bool readCounts(const std::string &line, int counts[3])
{
    char rest[2];
    if (std::sscanf(line.c_str(), "%d %d %d %1s", &counts[0], &counts[1], &counts[2], rest) != 3)
        return false;
    for (int i = 0; i < 3; ++i)
        if (counts[i] < 0 || counts[i] > MAX_COUNT)
            return false;
    return true;
}

PVL_TABLE *readTable(FILE *fp, bool tolerant)
{
    if (!fp)
        return nullptr;
    std::string line;
    bool found = false;
    while (readLine(fp, line)) {
        if (line.rfind("#SHOWTABLE", 0) == 0) {
            found = true;
            break;
        }
    }
    if (!found || !readLine(fp, line))
        return nullptr;
    int counts[3];
    if (!readCounts(line, counts))
        return nullptr;
    std::vector<std::string> captions;
    auto *t = static_cast<PVL_TABLE *>(std::calloc(1, sizeof(PVL_TABLE)));
    std::memcpy(t->captionCounts, counts, sizeof counts);
    auto finish = [&]() {
        t->captionCount = static_cast<int>(captions.size());
        t->captions = dupAll(captions);
        return t;
    };
    auto fail = [&]() -> PVL_TABLE * {
        finish();
        if (tolerant)
            return t;
        deletePVLTable(t);
        return nullptr;
    };
    if (!readCaptions(fp, counts[0] + counts[1] + counts[2], captions))
        return fail();
    // The table line: heading lines, unit lines, -1, -1 and the number of tab positions. A line
    // of exactly three counts first is a second caption group (shown below the first).
    if (!readLine(fp, line) || isEnd(line))
        return finish();
    int counts2[3];
    if (readCounts(line, counts2)) {
        std::memcpy(t->captionCounts2, counts2, sizeof counts2);
        if (!readCaptions(fp, counts2[0] + counts2[1] + counts2[2], captions))
            return fail();
        if (!readLine(fp, line) || isEnd(line))
            return finish();
    }
    int heading = 0, units = 0, a = 0, b = 0, tabs = 0, ext[8] = {0};
    const int n = std::sscanf(line.c_str(), "%d %d %d %d %d %d %d %d %d %d %d %d %d", &heading,
                              &units, &a, &b, &tabs, &ext[0], &ext[1], &ext[2], &ext[3], &ext[4],
                              &ext[5], &ext[6], &ext[7]);
    if (n < 4)
        return fail();
    if (heading < 0 || heading > 2 || units < 0 || units > 2 || tabs < 0 || tabs > 200) {
        if (!tolerant)
            return fail();
        heading = std::clamp(heading, 0, 2);
        units = std::clamp(units, 0, 2);
        tabs = std::clamp(tabs, 0, 200);
    }
    if (n < 5)
        tabs = 0;
    if (n == 13)
        t->widthFlag = ext[7];
    finish();
    if (a == 0 && b == 0) {
        t->captionOnly = 1;  // remark or title form: the block ends here
        return t;
    }
    t->headingLines = heading;
    t->unitLines = units;
    if (tabs > 0) {
        t->tabs = static_cast<double *>(std::calloc(static_cast<size_t>(tabs), sizeof(double)));
        for (int i = 0; i < tabs; ++i) {
            if (std::fscanf(fp, "%lf", &t->tabs[i]) != 1 || !std::isfinite(t->tabs[i])) {
                if (!tolerant) {
                    deletePVLTable(t);
                    return nullptr;
                }
                tabs = i;  // keep the positions read so far
                break;
            }
        }
        t->tabCount = tabs;
        readLine(fp, line);  // rest of the tab line
    }
    std::vector<std::string> headings;
    bool ended = false;
    for (int i = 0; i < heading + units; ++i) {
        if (!readLine(fp, line) || isEnd(line)) {
            ended = true;
            break;
        }
        headings.push_back(dropBlank(line));
    }
    // The heading lines that were read; a block cut short has fewer.
    if (static_cast<int>(headings.size()) < heading + units) {
        t->headingLines = std::min(heading, static_cast<int>(headings.size()));
        t->unitLines = static_cast<int>(headings.size()) - t->headingLines;
    }
    std::vector<std::string> rows;
    while (!ended && readLine(fp, line) && !isEnd(line))
        rows.push_back(dropBlank(line));
    t->headings = dupAll(headings);
    t->rowCount = static_cast<int>(rows.size());
    t->rows = dupAll(rows);
    return t;
}

} // namespace

PVL_TABLE *readPVLTableFromFILE(FILE *fp) { return readTable(fp, false); }

PVL_TABLE *readPVLTableTolerant(FILE *fp) { return readTable(fp, true); }

void deletePVLTable(PVL_TABLE *t)
{
    if (!t)
        return;
    freeAll(t->captions, t->captionCount);
    freeAll(t->headings, t->headingLines + t->unitLines);
    freeAll(t->rows, t->rowCount);
    std::free(t->tabs);
    std::free(t);
}

void PVL_Table_Plain_Text(const char *text, char *out, int size)
{
    if (!out || size <= 0)
        return;
    std::string s = withoutMarkup(text);
    size_t b = s.find_first_not_of(' ');
    size_t e = s.find_last_not_of(' ');
    s = (b == std::string::npos) ? std::string() : s.substr(b, e - b + 1);
    const size_t n = std::min(s.size(), static_cast<size_t>(size - 1));
    std::memcpy(out, s.data(), n);
    out[n] = 0;
}

int PVL_Table_Cells(const PVL_TABLE *t, const char *line, char cells[][256], int maxCells)
{
    if (!t || !line || maxCells <= 0)
        return 0;
    // Columns count in characters of the plain text (markup takes no column).
    const std::string plain = withoutMarkup(line);
    if (t->tabCount <= 0) {
        PVL_Table_Plain_Text(plain.c_str(), cells[0], 256);
        return 1;
    }
    int n = 0, start = 0;
    for (int k = 0; k < t->tabCount && n < maxCells; ++k) {
        int end = static_cast<int>(std::lround(t->tabs[k]));
        end = std::max(start, std::min(end, static_cast<int>(plain.size())));
        const std::string part = plain.substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
        PVL_Table_Plain_Text(part.c_str(), cells[n++], 256);
        start = end;
    }
    // text beyond the last tab position joins the last column
    if (start < static_cast<int>(plain.size()) && n > 0) {
        char rest[256];
        PVL_Table_Plain_Text(plain.substr(static_cast<size_t>(start)).c_str(), rest, 256);
        if (rest[0]) {
            std::string joined = std::string(cells[n - 1]) + (cells[n - 1][0] ? " " : "") + rest;
            PVL_Table_Plain_Text(joined.c_str(), cells[n - 1], 256);
        }
    }
    return n;
}
