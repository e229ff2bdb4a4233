// A PDF file read as a reader reads its pages: the words with their boxes (pdftotext's
// -bbox-layout) and the drawn line segments (the pages turned into SVG by pdftocairo, whose
// stroked paths are read with their transforms and clips). Both come from the PDF file itself,
// so a list exported by any process can be checked: no word past the printable width, no word
// over a word of another line and no drawn line through a word.
#pragma once

#include <QProcess>
#include <QRectF>
#include <QPolygonF>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTransform>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace pdflayout {

// One word of a PDF page as pdftotext places it (points from the top-left corner of the page).
struct Word {
    int page = 0;
    int line = 0;  // pdftotext's line of the word, unique over the document
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QString text;
};

// The region a clip path leaves visible: its closed polygons (points of the page), nonzero or
// even-odd.
struct Clip {
    std::vector<QPolygonF> polygons;
    bool evenOdd = false;
    bool contains(const QPointF &p) const
    {
        int winding = 0, crossings = 0;
        for (const QPolygonF &poly : polygons)
            for (int i = 0, n = poly.size(); i < n; ++i) {
                const QPointF &a = poly[i], &b = poly[(i + 1) % n];
                if ((a.y() <= p.y()) != (b.y() <= p.y())) {
                    const double x = a.x() + (p.y() - a.y()) / (b.y() - a.y()) * (b.x() - a.x());
                    if (x > p.x()) {
                        ++crossings;
                        winding += b.y() > a.y() ? 1 : -1;
                    }
                }
            }
        return evenOdd ? (crossings % 2) != 0 : winding != 0;
    }
};

// One straight piece of a stroked path, in points from the top-left corner of the page; order
// is its place in the painting order of the page.
struct Segment {
    int page = 0;
    int order = 0;
    QPointF a, b;
    double halfWidth = 0;  // half the stroke's width, points
    std::vector<std::shared_ptr<const Clip>> clips;  // every clip that holds at the segment
    bool visibleAt(const QPointF &p) const
    {
        for (const auto &c : clips)
            if (!c->contains(p))
                return false;
        return true;
    }
};

// An opaque white area painted over what was drawn before (a white text ground, a blank
// opening), as its box.
struct WhiteOut {
    int page = 0;
    int order = 0;
    QRectF box;
};

struct Page {
    std::vector<Segment> segments;
    std::vector<QRectF> painted;  // the boxes of every path and picture painted (not white)
    std::vector<WhiteOut> whiteOuts;
    std::vector<QPointF> glyphs;  // the origins of the glyphs drawn (page points)
};

// The words of the PDF file with their lines; the page width in points is put into pageWidth.
inline std::vector<Word> words(const QString &pdf, double *pageWidth)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(120000))
        return {};
    QXmlStreamReader xml(p.readAllStandardOutput());
    std::vector<Word> out;
    int page = -1, line = -1;
    auto number = [&xml](const char *name) { return xml.attributes().value(QLatin1String(name)).toDouble(); };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++page;
            *pageWidth = number("width");
        } else if (xml.name() == QLatin1String("line")) {
            ++line;
        } else if (xml.name() == QLatin1String("word")) {
            Word w;
            w.page = page;
            w.line = line;
            w.x1 = number("xMin");
            w.y1 = number("yMin");
            w.x2 = number("xMax");
            w.y2 = number("yMax");
            w.text = xml.readElementText();
            out.push_back(w);
        }
    }
    return out;
}

// The sub-paths of an SVG path's data (absolute M, L, H, V, C, Z as cairo writes them; a curve
// is followed by eight chords), each with whether it was closed.
inline std::vector<std::pair<QPolygonF, bool>> subPaths(const QString &d)
{
    std::vector<std::pair<QPolygonF, bool>> out;
    const QStringList tokens = QString(d).replace(QLatin1Char(','), QLatin1Char(' ')).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QPolygonF current;
    bool closed = false;
    auto flush = [&]() {
        if (current.size() > 1)
            out.emplace_back(current, closed);
        current.clear();
        closed = false;
    };
    QChar command = QLatin1Char('M');
    for (int i = 0; i < tokens.size();) {
        const QString &t = tokens[i];
        if (t.size() == 1 && t[0].isLetter()) {
            command = t[0];
            ++i;
            if (command == QLatin1Char('Z') || command == QLatin1Char('z')) {
                closed = true;
                if (!current.isEmpty()) {
                    const QPointF start = current.first();
                    flush();
                    current << start;
                }
            }
            continue;
        }
        auto num = [&](int k) { return i + k < tokens.size() ? tokens[i + k].toDouble() : 0.0; };
        const QPointF last = current.isEmpty() ? QPointF() : current.last();
        if (command == QLatin1Char('M')) {
            flush();
            current << QPointF(num(0), num(1));
            command = QLatin1Char('L');
            i += 2;
        } else if (command == QLatin1Char('L')) {
            current << QPointF(num(0), num(1));
            i += 2;
        } else if (command == QLatin1Char('H')) {
            current << QPointF(num(0), last.y());
            i += 1;
        } else if (command == QLatin1Char('V')) {
            current << QPointF(last.x(), num(0));
            i += 1;
        } else if (command == QLatin1Char('C')) {
            const QPointF c1(num(0), num(1)), c2(num(2), num(3)), e(num(4), num(5));
            for (int k = 1; k <= 8; ++k) {
                const double s = k / 8.0, r = 1 - s;
                current << last * (r * r * r) + c1 * (3 * r * r * s) + c2 * (3 * r * s * s) + e * (s * s * s);
            }
            i += 6;
        } else {
            ++i;  // a command this reader does not know: its numbers are skipped
        }
    }
    flush();
    return out;
}

inline QTransform transformOf(const QXmlStreamAttributes &a)
{
    const QString t = a.value(QLatin1String("transform")).toString();
    if (!t.startsWith(QLatin1String("matrix(")))
        return QTransform();
    const QStringList n = t.mid(7, t.indexOf(QLatin1Char(')')) - 7).replace(QLatin1Char(','), QLatin1Char(' ')).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (n.size() != 6)
        return QTransform();
    return QTransform(n[0].toDouble(), n[1].toDouble(), n[2].toDouble(), n[3].toDouble(), n[4].toDouble(), n[5].toDouble());
}

inline QString clipId(const QXmlStreamAttributes &a)
{
    const QString c = a.value(QLatin1String("clip-path")).toString();  // url(#clipN)
    return c.startsWith(QLatin1String("url(#")) ? c.mid(5, c.size() - 6) : QString();
}

// The stroked segments and white areas of one page's SVG.
inline Page readSvgPage(const QByteArray &svg, int pageIndex)
{
    Page page;
    // first the clip paths (they may follow their first use)
    std::map<QString, std::shared_ptr<Clip>> clips;
    {
        QXmlStreamReader xml(svg);
        QString open;
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("clipPath"))
                open.clear();
            if (token != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("clipPath")) {
                open = xml.attributes().value(QLatin1String("id")).toString();
                clips[open] = std::make_shared<Clip>();
            } else if (!open.isEmpty() && xml.name() == QLatin1String("path")) {
                const QTransform t = transformOf(xml.attributes());
                Clip &c = *clips[open];
                c.evenOdd = xml.attributes().value(QLatin1String("clip-rule")) == QLatin1String("evenodd");
                for (const auto &sp : subPaths(xml.attributes().value(QLatin1String("d")).toString()))
                    c.polygons.push_back(t.map(sp.first));
            }
        }
    }
    struct Level {
        QTransform transform;
        std::vector<std::shared_ptr<const Clip>> clips;
    };
    std::vector<Level> stack{Level()};
    QXmlStreamReader xml(svg);
    int order = 0, defs = 0;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (xml.name() == QLatin1String("defs"))
                --defs;
            if (stack.size() > 1)
                stack.pop_back();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        Level level = stack.back();
        level.transform = transformOf(a) * level.transform;
        const QString id = clipId(a);
        if (!id.isEmpty() && clips.count(id)) {
            // the clip's points are in the coordinates of the element that names it
            auto c = std::make_shared<Clip>(*clips[id]);
            for (QPolygonF &p : c->polygons)
                p = level.transform.map(p);
            level.clips.push_back(c);
        }
        stack.push_back(level);
        if (xml.name() == QLatin1String("defs"))
            ++defs;
        if (defs == 0 && xml.name() == QLatin1String("use"))
            page.glyphs.push_back(level.transform.map(QPointF(a.value(QLatin1String("x")).toDouble(),
                                                              a.value(QLatin1String("y")).toDouble())));
        if (defs == 0 && xml.name() == QLatin1String("image"))
            page.painted.push_back(level.transform.mapRect(QRectF(a.value(QLatin1String("x")).toDouble(),
                                                                  a.value(QLatin1String("y")).toDouble(),
                                                                  a.value(QLatin1String("width")).toDouble(),
                                                                  a.value(QLatin1String("height")).toDouble())));
        if (defs > 0 || xml.name() != QLatin1String("path"))
            continue;
        const QString style = a.value(QLatin1String("style")).toString();
        const bool stroked = style.contains(QLatin1String("stroke:rgb")) && !style.contains(QLatin1String("stroke-opacity:0;"));
        const bool whiteFill = style.contains(QLatin1String("fill:rgb(100%,100%,100%)")) &&
                               !style.contains(QLatin1String("fill-opacity:0"));
        const auto paths = subPaths(a.value(QLatin1String("d")).toString());
        ++order;
        double halfWidth = 0;
        const int at = style.indexOf(QLatin1String("stroke-width:"));
        if (at >= 0)
            halfWidth = 0.5 * style.mid(at + 13, style.indexOf(QLatin1Char(';'), at) - at - 13).toDouble() *
                        std::sqrt(std::fabs(level.transform.determinant()));
        const bool filled = !style.contains(QLatin1String("fill:none")) && !style.contains(QLatin1String("fill-opacity:0;"));
        for (const auto &sp : paths) {
            const QPolygonF poly = level.transform.map(sp.first);
            if (whiteFill)
                page.whiteOuts.push_back({pageIndex, order, poly.boundingRect()});
            else if (stroked || filled)
                page.painted.push_back(poly.boundingRect());
            if (!stroked)
                continue;
            for (int i = 0; i + 1 < poly.size(); ++i)
                page.segments.push_back({pageIndex, order, poly[i], poly[i + 1], halfWidth, level.clips});
            if (sp.second && poly.size() > 2)
                page.segments.push_back({pageIndex, order, poly.last(), poly.first(), halfWidth, level.clips});
        }
    }
    return page;
}

// The pages of the PDF file read through pdftocairo -svg (empty when it cannot be run).
inline std::vector<Page> pages(const QString &pdf, int count)
{
    std::vector<Page> out;
    QTemporaryDir dir;
    for (int i = 0; i < count; ++i) {
        const QString svg = dir.filePath(QStringLiteral("p%1.svg").arg(i + 1));
        QProcess p;
        p.start(QStringLiteral("pdftocairo"), {QStringLiteral("-svg"), QStringLiteral("-f"), QString::number(i + 1),
                                               QStringLiteral("-l"), QString::number(i + 1), pdf, svg});
        if (!p.waitForFinished(120000) || p.exitCode() != 0)
            return {};
        QFile f(svg);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        out.push_back(readSvgPage(f.readAll(), i));
    }
    return out;
}

inline QString describe(const Word &w)
{
    return QStringLiteral("S. %1 \"%2\" (%3, %4 - %5, %6 pt)")
        .arg(w.page + 1)
        .arg(w.text)
        .arg(w.x1, 0, 'f', 1)
        .arg(w.y1, 0, 'f', 1)
        .arg(w.x2, 0, 'f', 1)
        .arg(w.y2, 0, 'f', 1);
}

// The part of the segment a-b inside the rectangle r (Liang-Barsky); false when none.
inline bool clipToRect(QPointF &a, QPointF &b, const QRectF &r)
{
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (std::fabs(p[i]) < 1e-12) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1)
        return false;
    const QPointF a0 = a;
    a = a0 + QPointF(dx, dy) * t0;
    b = a0 + QPointF(dx, dy) * t1;
    return true;
}

// Whether the word is set upwards (dimension texts): its glyphs' origins, as the page's SVG
// places them, follow each other up the page rather than across it.
inline bool upwards(const Word &w, const Page &page)
{
    double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
    int n = 0;
    const QRectF box(QPointF(w.x1 - 0.5, w.y1 - 0.5), QPointF(w.x2 + 0.5, w.y2 + 0.5));
    for (const QPointF &g : page.glyphs)
        if (box.contains(g)) {
            xmin = std::min(xmin, g.x());
            xmax = std::max(xmax, g.x());
            ymin = std::min(ymin, g.y());
            ymax = std::max(ymax, g.y());
            ++n;
        }
    return n >= 2 && ymax - ymin > xmax - xmin;
}

// The band of a word's box its letters take, widened by gap along the word: pdftotext's box
// runs from the font's ascent to its descent and over the advances of its characters; capitals
// and digits begin about 0.17 of the box below its top, the base line lies about 0.2 above its
// bottom, the first and last glyphs end about half a point inside the box. A frame line around
// a word stays outside this band; a line that touches the letters enters it. A line along the
// word below its base line is an underline (of the text or of a marked value, or the dimension
// line under a dimension text), which only descenders meet. A word set upwards has its
// letters' tops left and its base line right.
inline QRectF inkBox(const Word &w, bool up, double gap)
{
    const double h = w.y2 - w.y1, b = w.x2 - w.x1;
    if (up)
        return QRectF(QPointF(w.x1 + 0.14 * b, w.y1 - gap), QPointF(w.x2 - 0.21 * b, w.y2 + gap));
    return QRectF(QPointF(w.x1 - gap, w.y1 + 0.14 * h), QPointF(w.x2 + gap, w.y2 - 0.21 * h));
}

// The drawn segments that cross a word's letters: a visible piece inside its ink box, not
// covered by a white area painted later. One line per word.
inline QStringList linesThroughWords(const std::vector<Word> &words, const std::vector<Page> &pages)
{
    QStringList out;
    for (const Word &w : words) {
        if (w.page < 0 || w.page >= static_cast<int>(pages.size()))
            continue;
        const Page &page = pages[static_cast<size_t>(w.page)];
        const bool up = upwards(w, page);
        if (inkBox(w, up, 0).width() <= 0 || inkBox(w, up, 0).height() <= 0)
            continue;
        for (const Segment &s : page.segments) {
            // a line whose stroke comes within a quarter point of the box's ends touches the
            // first or last glyph
            QPointF a = s.a, b = s.b;
            if (!clipToRect(a, b, inkBox(w, up, 0.25 + s.halfWidth)))
                continue;
            // visible at some point of the piece inside the box
            bool seen = false;
            for (int k = 0; k <= 4 && !seen; ++k) {
                const QPointF p = a + (b - a) * (k / 4.0);
                if (!s.visibleAt(p))
                    continue;
                bool covered = false;
                for (const WhiteOut &o : page.whiteOuts)
                    if (o.order > s.order && o.box.contains(p)) {
                        covered = true;
                        break;
                    }
                seen = !covered;
            }
            if (seen) {
                out << describe(w) + QStringLiteral(" / Linie (%1, %2 - %3, %4 pt)")
                                         .arg(s.a.x(), 0, 'f', 1)
                                         .arg(s.a.y(), 0, 'f', 1)
                                         .arg(s.b.x(), 0, 'f', 1)
                                         .arg(s.b.y(), 0, 'f', 1);
                break;
            }
        }
    }
    return out;
}

// What a reader finds wrong on the pages of the PDF file: words outside the printable width
// (17 cm from 2.5 cm), words over words of another line, drawn lines through words. ok is
// false when the file could not be read.
struct Faults {
    bool ok = false;
    size_t words = 0;
    QStringList outside, over, crossed;
};

inline Faults faultsOf(const QString &pdf)
{
    Faults f;
    double pageWidth = 0;
    const std::vector<Word> ws = words(pdf, &pageWidth);
    f.words = ws.size();
    if (ws.empty() || pageWidth < 500)
        return f;
    const std::vector<Page> ps = pages(pdf, ws.back().page + 1);
    if (ps.empty())
        return f;
    f.ok = true;
    // a word's box may reach a little beyond its last glyph
    const double cm = 72.0 / 2.54, left = 2.5 * cm - 2.0, right = 19.5 * cm + 2.0;
    for (const Word &a : ws)
        if (a.x1 < left || a.x2 > right)
            f.outside << describe(a);
    // Two words of different lines overlap when their boxes share more than a sliver in both
    // directions (boxes of neighbouring lines may touch).
    for (size_t i = 0; i < ws.size(); ++i)
        for (size_t k = i + 1; k < ws.size() && ws[k].page == ws[i].page; ++k) {
            const Word &a = ws[i], &b = ws[k];
            if (a.line == b.line)
                continue;
            const double dx = std::min(a.x2, b.x2) - std::max(a.x1, b.x1);
            const double dy = std::min(a.y2, b.y2) - std::max(a.y1, b.y1);
            const double lower = std::min(a.y2 - a.y1, b.y2 - b.y1);
            if (dx > 1.0 && dy > 0.25 * lower)
                f.over << describe(a) + QStringLiteral(" / ") + describe(b);
        }
    f.crossed = linesThroughWords(ws, ps);
    return f;
}

// One line of a PDF page as pdftohtml sets its texts (points from the top-left corner): its
// box, its text and whether it begins in bold (a heading, a caption, a diagram's title).
struct TextLine {
    int page = 0;
    double top = 0, bottom = 0;
    QString text;
    bool boldStart = false;
    double firstX = 1e9;
};

// The text lines of every page: the texts of pdftohtml's XML (with their bold marks) joined to
// lines by their height, a raised or lowered text to the line it stands beside.
inline std::vector<std::vector<TextLine>> textLines(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-zoom"),
                                          QStringLiteral("1"), QStringLiteral("-stdout"), pdf});
    if (!p.waitForFinished(120000))
        return {};
    QXmlStreamReader xml(p.readAllStandardOutput());
    std::vector<std::vector<TextLine>> pages;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            pages.emplace_back();
            continue;
        }
        if (xml.name() != QLatin1String("text") || pages.empty())
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const double top = a.value(QLatin1String("top")).toDouble(), left = a.value(QLatin1String("left")).toDouble();
        const double height = a.value(QLatin1String("height")).toDouble();
        QString text;
        bool bold = false, first = true;
        for (int depth = 1; depth > 0 && !xml.atEnd();) {
            const auto t = xml.readNext();
            if (t == QXmlStreamReader::StartElement) {
                ++depth;
                if (first && xml.name() == QLatin1String("b"))
                    bold = true;
            } else if (t == QXmlStreamReader::EndElement) {
                --depth;
            } else if (t == QXmlStreamReader::Characters && !xml.text().trimmed().isEmpty()) {
                text += xml.text();
                first = false;
            }
        }
        if (text.trimmed().isEmpty())
            continue;
        std::vector<TextLine> &lines = pages.back();
        const double middle = top + height / 2;
        TextLine *line = nullptr;
        for (TextLine &l : lines)
            if (middle >= l.top && middle <= l.bottom)
                line = &l;
        if (!line) {
            lines.push_back({static_cast<int>(pages.size()) - 1, top, top + height, QString(), false, 1e9});
            line = &lines.back();
        }
        if (left < line->firstX) {
            line->firstX = left;
            line->boldStart = bold;
        }
        line->text += (line->text.isEmpty() ? QString() : QStringLiteral(" ")) + text.trimmed();
    }
    for (auto &lines : pages)
        std::sort(lines.begin(), lines.end(), [](const TextLine &a, const TextLine &b) { return a.top < b.top; });
    return pages;
}

// The headings, captions and diagram titles (lines that begin in bold) that stand alone at the
// foot of a page: below them on the page neither a drawing (a picture, a diagram, a table's
// frame) nor two lines of their block, but the page's foot line ("... Seite 3 von 25"). A
// heading whose block of one line stands with it, the next page beginning with a heading, is
// whole, not alone.
inline QStringList captionsAloneAtPageFoot(const QString &pdf)
{
    const std::vector<std::vector<TextLine>> lines = textLines(pdf);
    const std::vector<Page> drawn = pages(pdf, static_cast<int>(lines.size()));
    QStringList out;
    if (drawn.size() != lines.size())
        return {QStringLiteral("Seiten nicht lesbar")};
    for (size_t p = 0; p + 1 < lines.size(); ++p) {
        // the page's foot line and what stands above it
        double foot = 1e9;
        for (const TextLine &l : lines[p])
            if (l.text.contains(QStringLiteral("Seite ")) && l.text.contains(QStringLiteral(" von ")))
                foot = std::min(foot, l.top);
        std::vector<TextLine> body;
        for (const TextLine &l : lines[p])
            if (l.bottom < foot - 1)
                body.push_back(l);
        bool nextBeginsWithHeading = false;
        for (const TextLine &l : lines[p + 1])
            if (!(l.text.contains(QStringLiteral("Seite ")) && l.text.contains(QStringLiteral(" von ")))) {
                nextBeginsWithHeading = l.boldStart;
                break;
            }
        for (size_t i = 0; i < body.size(); ++i) {
            const TextLine &l = body[i];
            if (!l.boldStart)
                continue;
            int plain = 0;
            for (size_t k = i + 1; k < body.size(); ++k)
                plain += body[k].boldStart ? 0 : 1;
            // (a line along the page is an underline or a rule, not a drawing)
            bool picture = false;
            for (const QRectF &r : drawn[p].painted)
                picture = picture || (r.bottom() > l.bottom + 4 && r.top() < foot - 1 && r.height() > 1 && r.height() < 800);
            if (plain < 2 && !picture && !(plain == 1 && nextBeginsWithHeading))
                out << QStringLiteral("S. %1 \"%2\" allein am Seitenende").arg(p + 1).arg(l.text);
        }
    }
    return out;
}

inline bool toolsPresent()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftohtml")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftocairo")).isEmpty();
}

} // namespace pdflayout
