// Support of the viewer-engine tests: a print list laid out from its bytes, and the items of the
// layout dump as rows that tests can search.
#pragma once

#include "platform/pvlview/pvlpagelayout.h"

#include <QFile>
#include <QStringList>

#include <ostream>

#include <memory>
#include <string>
#include <vector>

// Readable QStrings in the messages of failed expectations.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

struct DumpRow {
    int page = 0;
    double y = 0, x = 0;
    QString kind;
    QString rest;  // attributes and text
    QStringList words() const { return rest.split(' ', Qt::SkipEmptyParts); }
};

struct Laid {
    PvlDocument doc;
    std::unique_ptr<PvlLayout> layout;
    std::vector<DumpRow> rows;

    explicit Laid(const std::string &bytes, const QString &dir = QString(), const QString &project = QString())
    {
        doc.readText(bytes, dir, project);
        build();
    }
    Laid() = default;
    void build()
    {
        layout = std::make_unique<PvlLayout>(doc);
        for (const QString &line : layout->dump().split('\n', Qt::SkipEmptyParts)) {
            const QStringList w = line.split(' ');
            DumpRow r;
            r.page = w[0].toInt();
            r.y = w[1].toDouble();
            r.x = w[2].toDouble();
            r.kind = w[3];
            r.rest = line.section(' ', 4);
            rows.push_back(r);
        }
    }
    // The text rows whose text (the last word of the row) is text, in order.
    std::vector<DumpRow> texts(const QString &text) const
    {
        std::vector<DumpRow> out;
        for (const DumpRow &r : rows)
            if (r.kind == "text" && r.rest.endsWith(" " + text))
                out.push_back(r);
        return out;
    }
    DumpRow text(const QString &text) const
    {
        const std::vector<DumpRow> t = texts(text);
        return t.empty() ? DumpRow{-1, -1, -1, QString(), QString()} : t.front();
    }
    std::vector<DumpRow> of(const QString &kind) const
    {
        std::vector<DumpRow> out;
        for (const DumpRow &r : rows)
            if (r.kind == kind)
                out.push_back(r);
        return out;
    }
};

// A default paragraph block holding the lines (each written with its leading blank).
inline std::string para(const std::string &lines, const std::string &body = "0x0\n4\n")
{
    return "\n#SHOWPARA\n" + body + "-1\n" + lines + "#END_OF_TEXT\n0x0\n-1\n";
}

// A fixture of the viewer tests (tests/data).
inline std::string fixture(const char *name)
{
    QFile f(QStringLiteral(KOLPS_SOURCE_DIR "/platform/pvlview/tests/data/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}
