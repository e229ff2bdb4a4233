// Support of the geotechnics tests: the lines and the first table of a print list (captured from
// its writer), data-file streams with the messages of their reader, and the small depth-diagram
// records most cases start from.
#pragma once

#include "geo/depthdiagram.h"
#include "mutools/mumessage.h"
#include "platform/orvowin/message.h"
#include "testdata/support/captured.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>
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

// The first table of a print list: its column count, headings line, units line (none for a
// table printed without units), its row lines and the print list after it.
struct PrintedTable {
    int columns = 0;
    std::string headings, units;
    std::vector<std::string> rows;
    std::string after;
};

inline PrintedTable firstTable(const std::string &text, bool withUnits = true)
{
    PrintedTable t;
    const std::vector<std::string> lines = linesOf(text);
    const int at = lineAt(lines, "#SHOWTABLE");
    if (at < 0)
        return t;
    std::istringstream layout(lines[static_cast<size_t>(at + 2)]);
    int v = 0;
    for (int k = 0; k < 5; ++k)
        layout >> v;
    t.columns = v + 1;
    t.headings = lines[static_cast<size_t>(at + 4)];
    size_t i = static_cast<size_t>(at + 5);
    if (withUnits)
        t.units = lines[i++];
    for (; i < lines.size() && lines[i] != "#END_OF_TEXT"; ++i)
        t.rows.push_back(lines[i]);
    for (; i < lines.size(); ++i)
        t.after += lines[i] + "\n";
    return t;
}

// A data-file stream over the text (a temporary file, rewound), and what a stream holds.
inline FILE *streamOf(const std::string &text)
{
    FILE *f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    return f;
}

inline std::string contentOf(FILE *f)
{
    std::fflush(f);
    std::rewind(f);
    std::string s;
    for (int c; (c = std::getc(f)) != EOF;)
        s.push_back(static_cast<char>(c));
    return s;
}

// A fixture that collects the messages of the data-file reader.
class DataFileMessages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kvt::setPrintMessageSink([this](const QString &text) { messages.push_back(text.toStdString()); });
        Set_Message_Mode(MESSAGE_STDOUT);
    }
    void TearDown() override { kvt::setPrintMessageSink(nullptr); }
    std::vector<std::string> messages;
};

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
