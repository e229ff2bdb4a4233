// Support of the depth-diagram tests: the lines of a print list (captured from its writer) and
// the small records most cases start from.
#pragma once

#include "geo/depthdiagram.h"
#include "testdata/support/captured.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

inline std::vector<std::string> linesOf(const std::string &text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Index of the first line at or after from that equals line (a line ending in '*': that begins
// with the text before it); -1 when none.
inline int lineAt(const std::vector<std::string> &lines, const std::string &line, int from = 0)
{
    const bool prefix = !line.empty() && line.back() == '*';
    const std::string head = prefix ? line.substr(0, line.size() - 1) : line;
    for (size_t i = static_cast<size_t>(from); i < lines.size(); ++i)
        if (prefix ? lines[i].compare(0, head.size(), head) == 0 : lines[i] == line)
            return static_cast<int>(i);
    return -1;
}

// Whether the lines hold the expected ones in this order (others may lie between them).
inline ::testing::AssertionResult holdsInOrder(const std::string &text,
                                               const std::vector<std::string> &expected)
{
    const std::vector<std::string> lines = linesOf(text);
    int at = 0;
    for (const std::string &line : expected) {
        const int found = lineAt(lines, line, at);
        if (found < 0)
            return ::testing::AssertionFailure() << "missing after line " << at << ": \"" << line
                                                 << "\"\n" << text;
        at = found + 1;
    }
    return ::testing::AssertionSuccess();
}

inline int countLines(const std::string &text, const std::string &prefix)
{
    int n = 0;
    for (const std::string &line : linesOf(text))
        n += line.compare(0, prefix.size(), prefix) == 0 ? 1 : 0;
    return n;
}

// A diagram with one right section per depth pair and the eh values at their ends.
struct Diagram {
    DEPTH_DIAGRAM d;
    explicit Diagram(const std::vector<std::vector<double>> &sections, int kind = 0,
                     int colourMode = 0)
    {
        initDepthDiagram(&d, 0, static_cast<int>(sections.size()));
        d.kind = kind;
        d.colourMode = colourMode;
        for (size_t i = 0; i < sections.size(); ++i) {
            DEPTH_SECTION &s = d.rightSections[i];
            s.zTop = sections[i][0];
            s.zBottom = sections[i][1];
            s.ehTop = sections[i][2];
            s.ehBottom = sections[i][3];
        }
    }
    ~Diagram() { freeDepthDiagram(&d); }
    Diagram(const Diagram &other)
    {
        initDepthDiagram(&d, 0, 0);
        copyDepthDiagram(&d, &other.d);
    }
    Diagram &operator=(const Diagram &) = delete;
};

inline DEPTH_DIAGRAM_STYLE styleTo(double depthBottom)
{
    DEPTH_DIAGRAM_STYLE s;
    initDepthDiagramStyle(&s);
    s.depthBottom = depthBottom;
    return s;
}
