// Reader of print-list files (see pvldocument.h).
#include "platform/pvlview/pvldocument.h"
#include "platform/os/readrule.h"

#include "platform/orvogrft/pvltable.h"
#include "platform/orvowin/px/pxfont.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

std::vector<std::string> pvlSplitLines(const char *bytes, size_t size)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < size) {
        const void *lf = std::memchr(bytes + at, '\n', size - at);
        const size_t end = lf ? static_cast<size_t>(static_cast<const char *>(lf) - bytes) : size;
        size_t length = std::min<size_t>(end - at, PvlDocument::MaxLineLength);
        if (length > 0 && bytes[at + length - 1] == '\r')
            --length;
        lines.emplace_back(bytes + at, length);
        at = end + 1;
    }
    return lines;
}

std::vector<std::string> pvlSplitLines(const std::string &bytes)
{
    return pvlSplitLines(bytes.data(), bytes.size());
}

bool pvlKeywordLine(const std::string &line, std::string *word)
{
    if (line.size() < 2 || line[0] != '#' || !std::isupper(static_cast<unsigned char>(line[1])))
        return false;
    if (word) {
        size_t e = 1;
        while (e < line.size() && (std::isalnum(static_cast<unsigned char>(line[e])) || line[e] == '_'))
            ++e;
        *word = line.substr(1, e - 1);
    }
    return true;
}

std::vector<double> pvlNumbers(const std::string &line, bool *finite, size_t *stop)
{
    std::vector<double> v;
    if (finite)
        *finite = true;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at])))
            ++at;
        size_t end = at;
        while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end])))
            ++end;
        if (end == at)
            break;
        // A plain decimal number (almost every token of a drawing) is read in place; anything
        // else (a sign "+", "0x", "inf", a value out of range) goes through strtod as before.
        double d = 0.0;
        const std::from_chars_result fast = std::from_chars(line.data() + at, line.data() + end, d);
        if (fast.ec != std::errc() || fast.ptr != line.data() + end) {
            const std::string token = line.substr(at, end - at);
            char *last = nullptr;
            d = std::strtod(token.c_str(), &last);
            if (last == token.c_str() || *last)
                break;
        }
        if (!std::isfinite(d) && finite)
            *finite = false;
        v.push_back(d);
        at = end;
    }
    if (stop)
        *stop = at;
    return v;
}

std::string pvlWithoutNegativeZero(const std::string &text, bool keepWidth)
{
    std::string out;
    out.reserve(text.size());
    auto digit = [&](size_t k) { return k < text.size() && std::isdigit(static_cast<unsigned char>(text[k])); };
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(text[i]);
        if (ch == 0xCE && i + 1 < text.size()) {  // markup: the byte and its letter pass as they are
            out.push_back(text[i]);
            out.push_back(text[++i]);
            continue;
        }
        if (ch == '-' && digit(i + 1)) {
            // A number begins here unless a letter, digit, point or underscore stands before
            // the sign (a name such as "Lf-1", an exponent, a range "3-0").
            const unsigned char before = i > 0 ? static_cast<unsigned char>(text[i - 1]) : ' ';
            const bool starts = !(std::isalnum(before) || before == '.' || before == '_' || before >= 0x80) ||
                                (i >= 2 && static_cast<unsigned char>(text[i - 2]) == 0xCE);
            size_t k = i + 1;
            bool zero = starts;
            while (zero && digit(k))
                zero = text[k++] == '0';
            if (zero && k < text.size() && text[k] == '.') {
                ++k;
                while (zero && digit(k))
                    zero = text[k++] == '0';
            }
            // the number ends here: no further digit, point or exponent
            if (zero && !(k < text.size() && (text[k] == '.' || text[k] == 'e' || text[k] == 'E'))) {
                if (keepWidth)
                    out.push_back(' ');
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

QString pvlGlyphs(const std::string &text)
{
    QString s;
    s.reserve(static_cast<int>(text.size()));
    for (unsigned char c : text) {
        const QChar g = pxPrintGlyph(c);
        if (!g.isNull())
            s.append(g);
    }
    return s;
}

QString pvlPlainGlyphs(const std::string &text)
{
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) != 0xCE) {
            plain.push_back(text[i]);
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '{') {
            const size_t close = text.find('}', i);
            i = close == std::string::npos ? text.size() : close;
        } else {
            ++i;
        }
    }
    return pvlGlyphs(plain);
}

namespace {

std::string trimmed(const std::string &s)
{
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return std::string();
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

std::string dropBlank(const std::string &s) { return (!s.empty() && s[0] == ' ') ? s.substr(1) : s; }
// The same, taking the line's storage.
std::string dropBlank(std::string &&s)
{
    if (!s.empty() && s[0] == ' ')
        s.erase(0, 1);
    return std::move(s);
}

// The lines of at most max bytes of an open file, split as pvlSplitLines does; the bytes read
// are added to counted. The file is read in pieces, twice: once to count its lines, so that the
// list of lines is made at its size, and once to split them. A large list is so held once, as
// its lines, and never besides as one block of bytes or a list grown by copies.
std::vector<std::string> fileLines(QFile &f, qint64 max, long long *counted = nullptr)
{
    constexpr qint64 kPiece = 1 << 20;
    const qint64 start = f.pos();
    size_t count = 0;
    qint64 left = max, bytes = 0;
    QByteArray piece;
    char last = '\n';
    while (left > 0 && !(piece = f.read(std::min(kPiece, left))).isEmpty()) {
        left -= piece.size();
        bytes += piece.size();
        count += static_cast<size_t>(std::count(piece.cbegin(), piece.cend(), '\n'));
        last = piece.back();
    }
    if (counted)
        *counted += bytes;
    std::vector<std::string> lines;
    lines.reserve(count + (last != '\n' ? 1 : 0));
    if (!f.seek(start))
        return lines;
    std::string line;  // the line read so far, cut at MaxLineLength
    bool open = false;  // bytes of a line are read and its end is not
    left = bytes;
    while (left > 0 && !(piece = f.read(std::min(kPiece, left))).isEmpty()) {
        left -= piece.size();
        const char *at = piece.constData();
        const char *const end = at + piece.size();
        while (at < end) {
            const char *lf = static_cast<const char *>(std::memchr(at, '\n', static_cast<size_t>(end - at)));
            const char *stop = lf ? lf : end;
            const size_t room = PvlDocument::MaxLineLength - line.size();
            line.append(at, std::min(room, static_cast<size_t>(stop - at)));
            open = true;
            at = stop;
            if (!lf)
                break;
            ++at;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(std::move(line));
            line = std::string();
            open = false;
        }
    }
    if (open) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

bool isRecord(const std::string &kw)
{
    static const char *const names[] = {"SETYPOS", "SETYPOSCM", "RESERVESPACE", "STOREYPOS",
                                        "RESTOREYPOS", "SETMARGINS", "SETMARGINSCM", "PUSHMARGINS",
                                        "POPMARGINS", "RESETMAXMARGIN", "SETFLAGS", "SETLAYOUT",
                                        "CONVFLAGS", "BOOKMARK", "CONTENTS", "INCLUDE"};
    for (const char *n : names)
        if (kw == n)
            return true;
    return false;
}

// The number of value lines after a record's keyword line.
int valueLines(const std::string &kw)
{
    if (kw == "PUSHMARGINS" || kw == "RESETMAXMARGIN")
        return 0;
    return kw == "BOOKMARK" ? 2 : 1;
}

} // namespace

// The state of one file's parse: its lines and the reading position. A line taken goes to its
// block (its storage moves there): the parse never takes a line twice.
struct PvlCursor {
    std::vector<std::string> &lines;
    size_t i = 0;
    bool atEnd() const { return i >= lines.size(); }
    const std::string &cur() const { return lines[i]; }
    bool atKeyword(std::string *kw = nullptr) const { return !atEnd() && pvlKeywordLine(cur(), kw); }
    // The next line that is not a keyword line (consumed), or false.
    bool take(std::string &out)
    {
        if (atEnd() || atKeyword())
            return false;
        out = std::move(lines[i++]);
        return true;
    }
    // n numbers read token-wise over as many lines as they need (never across a keyword line).
    bool numbers(size_t n, std::vector<double> &out, bool &finite)
    {
        out.clear();
        std::string line;
        while (out.size() < n && take(line)) {
            bool f = true;
            for (double d : pvlNumbers(line, &f))
                out.push_back(d);
            finite = finite && f;
        }
        return out.size() >= n;
    }
};

void PvlLog::once(const std::string &kind, const std::string &detail)
{
    if (!m_kinds.insert(kind).second)
        return;
    const std::string line = kind + (detail.empty() ? std::string() : ": " + detail);
    m_lines.push_back(line);
    qWarning("Druckliste: %s", line.c_str());
}

void PvlDocument::reset(const QString &projectPath)
{
    m_blocks.clear();
    m_log = PvlLog();
    m_title.clear();
    m_content = false;
    m_project = projectPath;
    m_chain.clear();
    m_includedFiles = 0;
    m_includedBytes = 0;
    m_budgetNoted = false;
}

bool PvlDocument::read(const QString &fileName, const QString &projectPath)
{
    reset(projectPath);
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    std::vector<std::string> lines = fileLines(f, f.size());
    const QFileInfo info(fileName);
    m_chain = {info.canonicalFilePath()};
    parse(lines, info.absolutePath(), 0, fileName.toLocal8Bit().toStdString());
    m_chain.clear();
    return true;
}

void PvlDocument::readText(const std::string &bytes, const QString &baseDir, const QString &projectPath)
{
    reset(projectPath);
    std::vector<std::string> lines = pvlSplitLines(bytes);
    parse(lines, baseDir.isEmpty() ? QDir::currentPath() : baseDir, 0, "(Text)");
}

void PvlDocument::include(const std::string &name, const QString &dir, int depth,
                          const std::string &file, int line)
{
    QString path = QString::fromLocal8Bit(trimmed(name).c_str());
    path.replace(QLatin1String("%PROJ%"), m_project);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QFileInfo(path).isRelative())
        path = QDir(dir).filePath(path);
    auto note = [&](const char *what) {
        PvlBlock b;
        b.kind = PvlBlock::Note;
        b.file = file;
        b.line = line;
        b.text = std::string(what) + trimmed(name);
        m_blocks.push_back(b);
    };
    const QFileInfo info(path);
    QFile f(path);
    if (!info.isFile() || !f.open(QIODevice::ReadOnly)) {
        note("Datei nicht gefunden: ");
        m_log.once("eingebundene Datei fehlt", path.toStdString());
        return;
    }
    const QString canonical = info.canonicalFilePath();
    if (depth + 1 > MaxIncludeDepth ||
        std::find(m_chain.begin(), m_chain.end(), canonical) != m_chain.end()) {
        note("Datei nicht eingebunden (Verschachtelung): ");
        m_log.once("Einbindung abgelehnt", path.toStdString());
        return;
    }
    if (m_includedFiles >= MaxIncludedFiles || m_includedBytes + info.size() > MaxIncludedBytes) {
        // One note where the budget ends; the includes after it are left out quietly.
        if (!m_budgetNoted)
            note("Einbinden beendet (zu viele eingebundene Dateien), nicht eingebunden: ");
        m_budgetNoted = true;
        m_log.once("Einbinden beendet", path.toStdString());
        return;
    }
    ++m_includedFiles;
    std::vector<std::string> lines = fileLines(f, MaxIncludedBytes - m_includedBytes + 1, &m_includedBytes);
    m_chain.push_back(canonical);
    parse(lines, info.absolutePath(), depth + 1, path.toLocal8Bit().toStdString());
    m_chain.pop_back();
}

void PvlDocument::parse(std::vector<std::string> &lines, const QString &dir, int depth,
                        const std::string &file)
{
    PvlCursor c{lines};
    auto start = [&](PvlBlock::Kind kind) {
        PvlBlock b;
        b.kind = kind;
        b.file = file;
        b.line = static_cast<int>(c.i);
        return b;
    };
    auto push = [&](PvlBlock &&b) {
        if (b.kind != PvlBlock::Record && b.kind != PvlBlock::Note)
            m_content = true;
        m_blocks.push_back(std::move(b));
    };
    // A layout record whose keyword line has just been read; false for other keywords.
    auto record = [&](const std::string &kw) {
        if (!isRecord(kw))
            return false;
        PvlBlock b = start(PvlBlock::Record);
        b.keyword = kw;
        std::string line;
        if (kw == "INCLUDE") {
            if (c.take(line))
                include(line, dir, depth, file, b.line);
            return true;
        }
        if (kw == "CONTENTS") {
            if (c.take(line))
                b.text = dropBlank(line);
            if (depth == 0 && !m_content && m_title.empty())
                m_title = b.text;
            else
                push(std::move(b));
            return true;
        }
        if (valueLines(kw) > 0 && c.take(line)) {
            bool finite = true;
            b.numbers = pvlNumbers(line, &finite);
            if (!finite) {
                m_log.once("ungültige Zahl in einem Satz", kw);
                return true;
            }
        }
        if (kw == "BOOKMARK" && c.take(line))
            b.text = dropBlank(line);
        push(std::move(b));
        return true;
    };

    // Text lines of a paragraph or "#SHOWTEXT" block up to "#END_OF_TEXT" (consumed: true); a
    // record line inside is taken and the text goes on in a continuation block.
    auto textLines = [&](PvlBlock b, bool keepBlank) {
        for (;;) {
            std::string kw;
            if (c.atEnd()) {
                push(std::move(b));
                return false;
            }
            if (c.atKeyword(&kw)) {
                if (kw == "END_OF_TEXT") {
                    ++c.i;
                    push(std::move(b));
                    return true;
                }
                if (!isRecord(kw)) {  // the block was cut: what follows is a block of its own
                    push(std::move(b));
                    return false;
                }
                ++c.i;
                PvlBlock rest = b;
                rest.lines.clear();
                rest.continued = true;
                rest.body.offset = 0;
                push(std::move(b));
                record(kw);
                b = std::move(rest);
                continue;
            }
            // the line is the block's now (a line of text is never read twice)
            std::string &line = c.lines[c.i++];
            b.lines.push_back(keepBlank ? std::move(line) : dropBlank(std::move(line)));
        }
    };

    // A paragraph body; false when it is cut or its numbers cannot be read. hooks is set for the
    // hook bits 0x1/0x2 (lines that no writer of this system produces).
    auto body = [&](PvlParaBody &p, bool &hooks) {
        std::string line;
        hooks = false;
        if (!c.take(line))
            return false;
        std::vector<double> v = pvlNumbers(line);
        if (v.empty())
            return false;
        p.flags = readToBits(v[0]);
        if (p.flags & 0x3) {
            hooks = true;
            return false;
        }
        auto values = [&](size_t n, std::vector<double> &out) {
            bool finite = true;
            return c.take(line) && (out = pvlNumbers(line, &finite), finite && out.size() >= n);
        };
        if (!values(1, v))
            return false;
        p.style = readToInt(v[0]);
        if ((p.flags & 0x10) && values(1, v))
            p.offset = v.back();
        if ((p.flags & 0x20) && values(4, v)) {
            p.leftIndent = v[1];
            p.rightIndent = v[3];
        }
        if (p.flags & 0x40) {
            if (!values(1, v))
                return false;
            // list form "0x0 n" + n lines; single form "0x2" + one line
            const int n = v.size() >= 2 ? readToInt(std::min(100.0, std::max(0.0, v[1]))) : 1;
            for (int k = 0; k < n; ++k) {
                std::vector<double> t;
                if (!values(2, t))
                    return false;
                p.tabs.emplace_back(readToInt(t[0]), t[1]);
            }
        }
        if ((p.flags & 0x400) && values(1, v) && v[0] > 0)
            p.factor = v[0];
        if ((p.flags & 0x800) && values(1, v))
            p.spaceAfter = v.back();
        if (p.flags & 0x200)
            c.take(line);
        if (!c.atEnd() && !c.atKeyword() && trimmed(c.cur()) == "-1")
            ++c.i;
        return true;
    };

    // The end record after "#END_OF_TEXT": its offset goes to the block before; with 0x4 the
    // next paragraph body follows (true).
    auto endRecord = [&](int blockIndex) {
        std::string line;
        if (!c.take(line))
            return false;
        std::vector<double> v = pvlNumbers(line);
        const unsigned flags = v.empty() ? 0u : readToBits(v[0]);
        if ((flags & 0x1000) && c.take(line)) {
            bool finite = true;
            v = pvlNumbers(line, &finite);
            if (finite && !v.empty() && blockIndex >= 0)
                m_blocks[static_cast<size_t>(blockIndex)].endOffset = v.back();
        }
        if (flags & 0x4)
            return true;
        if (!c.atEnd() && !c.atKeyword() && trimmed(c.cur()) == "-1")
            ++c.i;
        return false;
    };

    auto paragraph = [&]() {
        for (;;) {
            PvlBlock b = start(PvlBlock::Paragraph);
            bool hooks = false;
            if (!body(b.body, hooks)) {
                if (!hooks)
                    return;  // cut or unreadable body: nothing to show
                m_log.once("Absatz mit Zusatzzeilen übersprungen", file);
                std::string kw;
                while (!c.atEnd() && !(c.atKeyword(&kw) && kw == "END_OF_TEXT"))
                    ++c.i;
                if (c.atEnd())
                    return;
                ++c.i;
                if (!endRecord(-1))
                    return;
                continue;
            }
            if (!textLines(std::move(b), false))
                return;
            if (!endRecord(static_cast<int>(m_blocks.size()) - 1))
                return;
        }
    };

    auto table = [&]() {
        // The block's lines (record lines inside are lifted out and follow the table) go to the
        // one table reader of the layout library.
        const int first = static_cast<int>(c.i);
        std::string bytes = "#SHOWTABLE\n";
        std::vector<size_t> source;  // line index of every collected line
        std::vector<size_t> records;
        std::string kw;
        while (!c.atEnd()) {
            if (c.atKeyword(&kw)) {
                if (kw == "END_OF_TEXT") {
                    bytes += c.cur() + "\n";
                    source.push_back(c.i++);
                    break;
                }
                if (!isRecord(kw))
                    break;
                records.push_back(c.i++);
                for (int n = valueLines(kw); n > 0 && !c.atEnd() && !c.atKeyword(); --n)
                    ++c.i;
                continue;
            }
            bytes += c.cur() + "\n";
            source.push_back(c.i++);
        }
        FILE *fp = fmemopen(const_cast<char *>(bytes.data()), bytes.size(), "r");
        PVL_TABLE *t = fp ? readPVLTableTolerant(fp) : nullptr;
        long used = fp ? std::ftell(fp) : 0;
        if (fp)
            std::fclose(fp);
        // Lines the reader did not take (after a caption-only block) are read again.
        long at = static_cast<long>(std::strlen("#SHOWTABLE\n"));
        size_t taken = 0;
        while (taken < source.size() && at < used) {
            at += static_cast<long>(lines[source[taken]].size() + 1);
            ++taken;
        }
        if (taken < source.size())
            c.i = source[taken];
        if (!t) {
            m_log.once("unlesbarer Tabellenkopf", file);
        } else {
            PvlBlock b = start(PvlBlock::Table);
            b.line = first;
            int k = 0;
            for (const int *counts : {t->captionCounts, t->captionCounts2})
                for (int kind = 0; kind < 3; ++kind)
                    for (int n = 0; n < counts[kind] && k < t->captionCount; ++n)
                        b.captions.push_back({kind + 1, t->captions[k++]});
            b.headingLines = t->headingLines;
            b.unitLines = t->unitLines;
            b.widthFlag = t->widthFlag;
            b.framed = !t->captionOnly && t->headingLines > 0;
            for (int n = 0; n < t->tabCount; ++n)
                b.tabs.push_back(t->tabs[n]);
            for (int n = 0; n < t->headingLines + t->unitLines; ++n)
                b.headings.push_back(t->headings[n]);
            for (int n = 0; n < t->rowCount; ++n)
                b.lines.push_back(std::string(" ") + t->rows[n]);
            deletePVLTable(t);
            push(std::move(b));
        }
        const size_t resume = c.i;
        for (size_t r : records) {
            if (taken < source.size() && r > source[taken])
                break;  // after the end of a caption-only block: read in order below
            std::string w;
            pvlKeywordLine(lines[r], &w);
            c.i = r + 1;
            record(w);
        }
        c.i = resume;
    };

    auto captions = [&](std::vector<PvlCaption> &out, bool &finite) {
        std::vector<double> n;
        if (!c.numbers(3, n, finite))
            return false;
        for (int kind = 0; kind < 3; ++kind) {
            const int count = readToInt(std::min(10000.0, std::max(0.0, n[kind])));
            for (int k = 0; k < count; ++k) {
                std::string line;
                if (!c.take(line))
                    return false;
                out.push_back({kind + 1, dropBlank(line)});
            }
        }
        return true;
    };
    // Code lines up to a line "-1" or "0" (consumed) or the next keyword line.
    auto codeLines = [&](std::vector<std::string> &out) {
        std::string line;
        while (c.take(line)) {
            const std::string t = trimmed(line);
            if (t == "-1" || t == "0")
                return;
            out.push_back(std::move(line));
        }
    };

    auto graphic = [&](bool stripes) {
        PvlBlock head = start(stripes ? PvlBlock::Stripe : PvlBlock::Graphic);
        bool finite = true;
        if (!captions(head.captions, finite) || !captions(head.captionsBelow, finite)) {
            m_log.once("Grafikblock ohne Kopf", file);
            return;
        }
        std::vector<double> v;
        if (!c.numbers(1, v, finite))
            return;
        if (v[0] == -999) {  // "-999 flags kind": header flags, then the kind
            while (v.size() < 3) {
                std::vector<double> more;
                if (!c.numbers(1, more, finite))
                    return;
                v.insert(v.end(), more.begin(), more.end());
            }
            std::vector<double> second;
            if (readToBits(v[1]) & 0x10000)
                c.numbers(4, second, finite);  // the second frame: not shown
            head.graphicKind = readToInt(v[2]);
        } else {
            head.graphicKind = readToInt(v[0]);
        }
        if (head.graphicKind == -2) {  // stripes
            bool firstStripe = true;
            std::string line;
            while (c.take(line)) {
                if (trimmed(line).empty())
                    continue;
                bool f = true;
                std::vector<double> s = pvlNumbers(line, &f);
                PvlBlock b = head;
                b.kind = PvlBlock::Stripe;
                b.line = static_cast<int>(c.i);
                if (!firstStripe)
                    b.captions.clear();
                b.captionsBelow.clear();
                b.valid = f && finite;
                if (s.size() == 4) {
                    b.stripeFrame = true;
                    std::copy(s.begin(), s.end(), b.frame.begin());
                } else if (s.size() == 2) {
                    b.stripeHeight = s[0];
                } else {
                    m_log.once("unbekannter Streifenkopf", trimmed(line));
                    continue;
                }
                codeLines(b.codes);
                firstStripe = false;
                push(std::move(b));
            }
            if (!head.captionsBelow.empty()) {
                PvlBlock below = start(PvlBlock::Table);  // the lower captions as a caption block
                below.captions = head.captionsBelow;
                push(std::move(below));
            }
            return;
        }
        PvlBlock b = head;
        b.kind = PvlBlock::Graphic;
        std::vector<double> frame;
        if (!c.numbers(4, frame, finite)) {
            m_log.once("Grafikblock ohne Rahmen", file);
            return;
        }
        std::copy(frame.begin(), frame.begin() + 4, b.frame.begin());
        if (head.graphicKind == 3 && c.numbers(1, v, finite))
            b.value = v[0];
        else if (head.graphicKind < -2 || head.graphicKind == 0)
            m_log.once("unbekannte Grafikart", std::to_string(head.graphicKind));
        b.valid = finite;
        codeLines(b.codes);
        push(std::move(b));
    };

    while (!c.atEnd()) {
        std::string kw;
        if (!c.atKeyword(&kw)) {
            if (!trimmed(c.cur()).empty())
                m_log.once("Zeile außerhalb eines Blocks übergangen", file);
            ++c.i;
            continue;
        }
        ++c.i;
        if (kw == "SHOWPARA") {
            paragraph();
        } else if (kw == "SHOWTEXT") {
            textLines(start(PvlBlock::Text), true);
        } else if (kw == "SHOWTABLE") {
            table();
        } else if (kw == "SHOWGRAFIC") {
            graphic(false);
        } else if (kw == "STRIPEGRAFIC") {
            graphic(true);
        } else if (kw == "END_OF_TEXT") {
            // a stray end (after a caption-only block written with one): nothing to do
        } else if (!record(kw)) {
            m_log.once("unbekanntes Schlüsselwort übergangen", "#" + kw);
        }
    }
}
