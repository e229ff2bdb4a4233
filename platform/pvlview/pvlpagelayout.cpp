// Page layout of print lists (see pvlpagelayout.h).
#include "platform/pvlview/pvlpagelayout.h"
#include "platform/orvogrft/pvllayout.h"
#include "platform/os/readrule.h"

#include <QDebug>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>

int PvlPageGeometry::charsPerLine(int style)
{
    static const int chars[] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
    return (style >= 0 && style <= 10) ? chars[style] : 96;
}

double PvlPageGeometry::lineHeightOf(int style) const
{
    switch (style) {
    case 2: case 3: case 8: case 9: case 10:
        return smallLineHeight;
    default:
        return lineHeight;
    }
}

namespace {

// A place on the pages: page index and height in cm; ordered from the top of the first page.
struct Pos {
    int page = 0;
    double y = 0;
    bool operator<(const Pos &o) const { return page != o.page ? page < o.page : y < o.y; }
};

// The character grid and look of one text line.
struct LineStyle {
    double left = 0, right = 0;  // text area of the line, cm
    double cell = 0.177;         // advance of one character
    double height = 0.38;
    bool bold = false;
    std::vector<double> tabs;    // tab positions in cells from left
    // Table lines: every character takes its whole cell, raised and lowered ones too (drawn at
    // their narrower advance), so that the cells stay on the columns the writer padded them to.
    bool grid = false;
    // Heading and unit lines of a table: each cell begins with 0xCE r and was centred by its
    // visible width, which counts every fifth raised or lowered character of the cell as none.
    bool headingCells = false;
    // Lines of a table (not the formula lines of a check): the blank where the minus of a
    // zero stood keeps the columns in place (running text closes up).
    bool columns = false;
};

} // namespace

QColor pvlPaletteColour(int n)
{
    static const QRgb colours[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                     0x808000, 0xC0C0C0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF,
                                     0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    return QColor(colours[((n % 16) + 16) % 16]);
}

// One pass of the layout over the document's blocks.
struct PvlLayoutRun {
    PvlLayout &out;
    const PvlPageGeometry &g;
    Pos at;
    Pos anchor, lowest, lowestStore;
    std::map<int, Pos> stores;
    double marginLeft = 0, marginRight = 0;
    std::vector<std::pair<double, double>> marginStack;
    std::vector<int> pendingBookmarks;
    int outlineLevel = -1;  // the open folder entry

    PvlLayoutRun(PvlLayout &layout) : out(layout), g(layout.m_geo)
    {
        at = {0, g.top};
        anchor = lowest = lowestStore = at;
        out.m_pages.resize(1);
    }

    double bottom() const { return g.top + g.height; }
    double areaLeft() const { return g.left + marginLeft; }
    double areaRight() const { return g.left + g.width - marginRight; }

    void logOnce(const std::string &kind, const std::string &detail = std::string())
    {
        out.m_log.once(kind, detail);
    }

    void newPage()
    {
        ++at.page;
        if (static_cast<size_t>(at.page) >= out.m_pages.size())
            out.m_pages.resize(static_cast<size_t>(at.page) + 1);
        at.y = g.top;
        lowest = at;
        lowestStore = std::max(lowestStore, at);
    }
    // Makes room for h cm: a new page unless h fits below the write position (or the page holds
    // nothing above it, so it could never fit).
    void room(double h)
    {
        if (at.y + h > bottom() + 1e-9 && at.y > g.top + 1e-9)
            newPage();
    }
    void add(PvlItem item)
    {
        for (int b : pendingBookmarks) {
            out.m_outline[static_cast<size_t>(b)].page = at.page;
            out.m_outline[static_cast<size_t>(b)].y = item.y;
        }
        pendingBookmarks.clear();
        const double bottomY = item.kind == PvlItem::Line ? std::max(item.y, item.y2) : item.y + item.h;
        const Pos end{at.page, bottomY};
        lowest = std::max(lowest, end);
        lowestStore = std::max(lowestStore, end);
        out.m_pages[static_cast<size_t>(at.page)].items.push_back(std::move(item));
    }

    // ---- text lines with markup -------------------------------------------------------------

    void line(const std::string &written, const LineStyle &s)
    {
        // A table keeps its columns where the minus of a zero stood; running text, formula lines
        // and captions close up ("Knoten 80 bei x = 0.00 m", not "x =  0.00 m").
        const std::string text = pvlWithoutNegativeZero(written, s.columns);
        const double top = at.y;
        struct Attr {
            bool bold, underline, small;
            int shift;
            QColor colour;
        } a{s.bold, false, false, 0, Qt::black};
        double col = 0;
        PvlItem run;
        std::string bytes;
        double runStart = 0;
        // Ends the run in progress: one item per word (blanks only move the text), an
        // underlined run as a whole.
        auto flush = [&]() {
            const double advance = a.shift ? g.scriptAdvance : 1.0;
            size_t from = 0;
            while (from < bytes.size()) {
                size_t to;
                if (a.underline) {
                    to = bytes.size();
                } else {
                    from = bytes.find_first_not_of(' ', from);
                    if (from == std::string::npos)
                        break;
                    to = bytes.find(' ', from);
                    if (to == std::string::npos)
                        to = bytes.size();
                }
                run.kind = PvlItem::Text;
                run.text = pvlGlyphs(bytes.substr(from, to - from));
                run.x = s.left + (runStart + static_cast<double>(from) * (s.grid ? 1.0 : advance)) * s.cell;
                run.y = top;
                run.h = s.height;
                run.cell = s.cell * advance;
                run.glyph = s.cell * (a.shift ? g.scriptSize : a.small ? g.smallSize : 1.0);
                run.w = static_cast<double>(to - from) * run.cell;
                run.shift = a.shift;
                run.bold = a.bold;
                run.underline = a.underline;
                run.color = a.colour;
                add(run);
                from = to;
            }
            bytes.clear();
            runStart = col;
        };
        auto columnX = [&](double c, bool right) {
            if (c < 0)
                return right ? s.right : s.left;
            return s.left + c * s.cell;
        };
        auto fraction = [](double v, double missing) { return v < 0 ? missing : std::clamp(v, 0.0, 1.0); };
        int scriptInCell = 0;  // raised and lowered characters since the heading cell began
        for (size_t i = 0; i < text.size(); ++i) {
            const unsigned char ch = static_cast<unsigned char>(text[i]);
            if (ch != 0xCE) {
                if (bytes.empty())
                    runStart = col;
                bytes.push_back(static_cast<char>(ch));
                col += a.shift && !s.grid ? g.scriptAdvance : 1.0;
                if (a.shift)
                    ++scriptInCell;
                continue;
            }
            if (i + 1 >= text.size())
                break;
            const char code = text[++i];
            switch (code) {
            case 'r':
                flush();
                if (s.headingCells && !a.bold && !a.underline && !a.small && a.shift == 0) {
                    // 0xCE r with nothing open: the next heading cell begins where the writer's
                    // count of the cell before ends
                    col -= static_cast<double>(scriptInCell / 5);
                    scriptInCell = 0;
                    runStart = col;
                }
                a = {s.bold, false, false, 0, Qt::black};
                break;
            case 'b': flush(); a.bold = !a.bold; break;
            case 'H': flush(); a.bold = true; break;
            case 'u': case '_': flush(); a.underline = true; break;
            case '/': flush(); a.shift = 1; break;
            case '\\': case 'T': flush(); a.shift = -1; break;
            case 's': flush(); a.small = true; break;
            case '@': break;
            case 't': {
                flush();
                double next = -1;
                for (double t : s.tabs)
                    if (t > col + 1e-9) {
                        next = t;
                        break;
                    }
                col = next >= 0 ? next : col + 1;
                runStart = col;
                break;
            }
            case '{': {
                flush();
                const size_t close = text.find('}', i + 1);
                std::string cmd = text.substr(i + 1, close == std::string::npos ? std::string::npos
                                                                                  : close - i - 1);
                i = close == std::string::npos ? text.size() : close;
                if (!cmd.empty() && static_cast<unsigned char>(cmd[0]) == 0xCE)
                    cmd.erase(0, 1);
                if (cmd.empty())
                    break;
                const char letter = cmd[0];
                bool finite = true;
                const std::vector<double> v = pvlNumbers(cmd.substr(1), &finite);
                if (!finite) {
                    logOnce("ungültige Zahl in einem Textbefehl");
                    break;
                }
                auto num = [&](size_t k, double missing) { return k < v.size() ? v[k] : missing; };
                if (letter == 'L') {
                    PvlItem l;
                    l.kind = PvlItem::Line;
                    l.x = columnX(num(1, -1), false);
                    l.x2 = columnX(num(2, -1), true);
                    l.y = top + fraction(num(3, 0.5), 0.5) * s.height;
                    l.y2 = top + fraction(num(4, num(3, 0.5)), 0.5) * s.height;
                    l.lineWidth = g.ruleWidth;
                    add(l);
                } else if (letter == 'R') {
                    const int p = readToInt(num(0, 0));
                    PvlItem r;
                    r.kind = PvlItem::Rect;
                    // a band across a table row reaches the frame, half a cell outside the text
                    const double pad = s.grid ? 0.5 * s.cell : 0.0;
                    r.x = columnX(num(1, -1), false) - (num(1, -1) < 0 ? pad : 0.0);
                    const double x2 = columnX(num(2, -1), true) + (num(2, -1) < 0 ? pad : 0.0);
                    const double h1 = fraction(num(3, -1), 0), h2 = fraction(num(4, -1), 1);
                    r.y = top + std::min(h1, h2) * s.height;
                    r.w = std::max(0.0, x2 - r.x);
                    r.h = std::fabs(h2 - h1) * s.height;
                    r.grey = std::min(0.9, 0.08 + 0.006 * double(std::llabs(p) % 3840) + (p >= 3840 ? 0.10 : 0));
                    add(r);
                } else if (letter == 'U') {
                    PvlItem l;
                    l.kind = PvlItem::Line;
                    l.x = columnX(num(0, 0), false);
                    l.x2 = columnX(num(1, col), true);
                    l.y = l.y2 = top + 0.92 * s.height;
                    l.lineWidth = g.ruleWidth;
                    add(l);
                } else if (letter == 'C') {
                    const int n = readToInt(num(0, 768));
                    if (n == 1 && v.size() >= 4)
                        a.colour = QColor(std::clamp(readToInt(v[1]), 0, 255),
                                          std::clamp(readToInt(v[2]), 0, 255),
                                          std::clamp(readToInt(v[3]), 0, 255));
                    else if (n == 768)
                        a.colour = Qt::black;
                    else
                        a.colour = pvlPaletteColour(n);
                } else {
                    logOnce("unbekannter Textbefehl übergangen", std::string(1, letter));
                }
                break;
            }
            default:
                flush();
                logOnce("unbekanntes Textattribut übergangen", std::string(1, code));
                break;
            }
        }
        flush();
    }

    // Lines of text one below the other, with page breaks between lines.
    void lines(const std::vector<std::string> &texts, const LineStyle &s)
    {
        for (const std::string &t : texts) {
            room(s.height);
            line(t, s);
            at.y += s.height;
        }
    }

    LineStyle styleOf(int style, double left, double right) const
    {
        LineStyle s;
        s.left = left;
        s.right = right;
        s.cell = g.width / PvlPageGeometry::charsPerLine(style);
        s.height = g.lineHeightOf(style);
        s.bold = style == 5;
        return s;
    }

    // ---- blocks -----------------------------------------------------------------------------

    void paragraph(const PvlBlock &b)
    {
        const PvlParaBody &p = b.body;
        if (!b.continued)
            at.y = std::max(g.top, at.y + p.offset);
        LineStyle s = styleOf(p.style, areaLeft() + p.leftIndent, areaRight() - p.rightIndent);
        s.height *= p.factor;
        for (const auto &t : p.tabs)
            s.tabs.push_back(t.first == 2 ? t.second : t.second / s.cell);
        std::sort(s.tabs.begin(), s.tabs.end());
        if (p.flags & 0x8)
            room(s.height * static_cast<double>(b.lines.size()));
        lines(b.lines, s);
        at.y += p.spaceAfter + b.endOffset;
    }

    // The style of a caption line by its kind: 1 title (bold, larger), 2 heading (bold),
    // 3 remark (the small style), on the grid of a table whose cell is tableCell.
    LineStyle captionStyle(int kind, double tableCell) const
    {
        LineStyle s = styleOf(0, areaLeft(), areaRight());
        const double f = tableCell / s.cell;
        s.cell = tableCell;
        s.height *= f;
        if (kind == 1) {
            s.bold = true;
            s.cell *= g.titleScale;
            s.height *= g.titleScale;
        } else if (kind == 2) {
            s.bold = true;
        } else {
            s.cell = f * g.width / PvlPageGeometry::charsPerLine(3);
            s.height = f * g.smallLineHeight;
        }
        return s;
    }
    double captionsHeight(const std::vector<PvlCaption> &caps, double tableCell) const
    {
        double h = 0;
        for (const PvlCaption &c : caps) {
            const LineStyle s = captionStyle(c.kind, tableCell);
            h += s.height * static_cast<double>(fitted(c.text, s).size());
        }
        return h;
    }
    void captions(const std::vector<PvlCaption> &caps, double tableCell)
    {
        for (const PvlCaption &c : caps) {
            const LineStyle s = captionStyle(c.kind, tableCell);
            lines(fitted(c.text, s), s);
        }
    }

    // A line wider than its text area broken at blanks into lines that fit (a word wider than
    // the area stands alone on its line). Blanks inside markup commands do not break.
    std::vector<std::string> fitted(const std::string &text, const LineStyle &s) const
    {
        const double cells = (s.right - s.left) / s.cell;
        if (cellsOf(text, s.grid, false) <= cells + 1e-9)
            return {text};
        std::vector<std::string> words;
        std::string word;
        bool command = false;
        for (size_t i = 0; i < text.size(); ++i) {
            const char ch = text[i];
            if (ch == ' ' && !command) {
                if (!word.empty())
                    words.push_back(word);
                word.clear();
                continue;
            }
            if (static_cast<unsigned char>(ch) == 0xCE && i + 1 < text.size() && text[i + 1] == '{')
                command = true;
            else if (ch == '}')
                command = false;
            word.push_back(ch);
        }
        if (!word.empty())
            words.push_back(word);
        std::vector<std::string> out;
        std::string current;
        for (const std::string &w : words) {
            const std::string longer = current.empty() ? w : current + ' ' + w;
            if (!current.empty() && cellsOf(longer, s.grid, false) > cells + 1e-9) {
                out.push_back(current);
                current = w;
            } else {
                current = longer;
            }
        }
        if (!current.empty() || out.empty())
            out.push_back(current);
        return out;
    }

    // The number of character cells a line takes as line() lays it out: markup takes none,
    // raised and lowered characters 0.8 in running text and a whole cell in table lines (less
    // one in five of a heading cell's).
    double cellsOf(const std::string &text, bool grid, bool headingCells) const
    {
        double n = 0;
        bool script = false, open = false;
        int scriptInCell = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            if (static_cast<unsigned char>(text[i]) != 0xCE) {
                n += script && !grid ? g.scriptAdvance : 1.0;
                scriptInCell += script ? 1 : 0;
                continue;
            }
            if (i + 1 >= text.size())
                break;
            const char code = text[++i];
            if (code == '{') {
                const size_t close = text.find('}', i);
                i = close == std::string::npos ? text.size() : close;
            } else if (code == '/' || code == '\\' || code == 'T') {
                script = open = true;
            } else if (code == 'b' || code == 'H' || code == 'u' || code == '_' || code == 's') {
                open = true;
            } else if (code == 'r') {
                if (headingCells && !open) {
                    n -= static_cast<double>(scriptInCell / 5);
                    scriptInCell = 0;
                }
                script = open = false;
            }
        }
        return n;
    }

    // A table row that begins with a shaded band across the whole row ("{R n}" without column
    // bounds, after blanks): the heading row of a group of rows.
    static bool groupRow(const std::string &row)
    {
        const size_t first = row.find_first_not_of(' ');
        if (first == std::string::npos ||
            (row.compare(first, 4, "\316{\316R") != 0 && row.compare(first, 3, "\316{R") != 0))
            return false;
        const size_t letter = row.find('R', first);
        const size_t close = row.find('}', letter);
        if (close == std::string::npos)
            return false;
        return pvlNumbers(row.substr(letter + 1, close - letter - 1)).size() <= 1;
    }

    // A row that heads the rows below it: a group row, or a row whose text begins in bold
    // ("Extremierung 1/1: min n_xx", "Zusammenfassung:").
    static bool captionRow(const std::string &row)
    {
        if (groupRow(row))
            return true;
        const size_t first = row.find_first_not_of(' ');
        return first != std::string::npos && (row.compare(first, 2, "\316b") == 0 || row.compare(first, 2, "\316H") == 0);
    }

    // Whether a table line shows nothing left of edge (characters from the line's start, markup
    // taking none): the further line of a row, below the row's label.
    static bool blankBefore(const std::string &line, double edge)
    {
        double col = 0;
        for (size_t i = 0; i < line.size() && col < edge; ++i) {
            if (static_cast<unsigned char>(line[i]) == 0xCE) {
                if (i + 1 < line.size() && line[i + 1] == '{') {
                    const size_t close = line.find('}', i);
                    i = close == std::string::npos ? line.size() : close;
                } else {
                    ++i;
                }
                continue;
            }
            if (line[i] != ' ')
                return false;
            col += 1;
        }
        return true;
    }

    // Where the label column of a table whose rows take several lines ends (a unit line under
    // each heading line says so): a row is its labelled line with the unlabelled lines below it.
    // 0 when each line is a row of its own.
    static double rowLabelEdge(const PvlBlock &b)
    {
        return b.unitLines > 1 && !b.tabs.empty() ? std::max(0.0, b.tabs.front()) : 0.0;
    }

    // The lines of the row that begins at rows[k]: with a label edge, a labelled line and the
    // unlabelled lines below it (a row longer than a third of a page breaks as single lines).
    size_t rowLines(const std::vector<std::string> &rows, size_t k, double labelEdge, double lineHeight) const
    {
        size_t n = 1;
        if (labelEdge > 0 && k < rows.size() && !blankBefore(rows[k], labelEdge))
            while (k + n < rows.size() && !captionRow(rows[k + n]) && blankBefore(rows[k + n], labelEdge))
                ++n;
        return static_cast<double>(n) * lineHeight > g.height / 3 ? 1 : n;
    }

    // The lines that stand together from rows[k] on: a caption row with the two rows it heads
    // (with rows of several lines the first row it heads; fewer when the table or the group
    // ends), any other row with its further lines.
    size_t keptRows(const std::vector<std::string> &rows, size_t k, double labelEdge,
                    double lineHeight) const
    {
        if (k >= rows.size() || !captionRow(rows[k]))
            return rowLines(rows, k, labelEdge, lineHeight);
        size_t with = 1;
        for (int headed = 0; headed < (labelEdge > 0 ? 1 : 2) && k + with < rows.size() &&
                             !captionRow(rows[k + with]);
             ++headed)
            with += rowLines(rows, k + with, labelEdge, lineHeight);
        return with;
    }

    // The rows of a table without columns (no tab positions, no heading lines): the formula
    // and check lines of a calculation. A row wider than the text area is broken at blanks, its
    // further lines indented as it is, rather than the whole table shrunk to the widest row;
    // only a word wider than the area shrinks the table.
    static bool runningTable(const PvlBlock &b) { return b.tabs.empty() && b.headings.empty() && !b.framed; }
    std::vector<std::string> runningRows(const std::string &row, const LineStyle &s) const
    {
        const size_t indent = std::min(row.find_first_not_of(' '), row.size());
        LineStyle inner = s;
        inner.left += static_cast<double>(indent) * s.cell;
        // A symbol stays with its "=" and value, a number with its unit: the blanks beside an
        // "=" and after a digit do not break (held as 0x01 while the row is fitted).
        std::string text = row.substr(indent);
        for (size_t i = 0; i < text.size(); ++i)
            if (text[i] == ' ' && ((i + 1 < text.size() && text[i + 1] == '=') || (i > 0 && text[i - 1] == '=') ||
                                   (i > 0 && std::isdigit(static_cast<unsigned char>(text[i - 1])))))
                text[i] = '\x01';
        std::vector<std::string> out = fitted(text, inner);
        const double cells = (inner.right - inner.left) / inner.cell;
        for (const std::string &r : out)
            if (cellsOf(r, inner.grid, false) > cells + 1e-9) {
                out = fitted(row.substr(indent), inner);  // held together it would not fit
                break;
            }
        for (std::string &r : out) {
            std::replace(r.begin(), r.end(), '\x01', ' ');
            r.insert(0, indent, ' ');
        }
        return out;
    }

    // The formula and check lines of a check at a detail point: a table without columns whose
    // rows stand under a heading caption ("Nachweis der Lastkombinationen"). They are read as
    // running text and set at its size; the other tables without columns (section values,
    // summaries, text files shown as tables) keep the table size.
    static bool formulaLines(const PvlBlock &b)
    {
        return runningTable(b) && !b.lines.empty() &&
               std::any_of(b.captions.begin(), b.captions.end(), [](const PvlCaption &c) { return c.kind == 2; });
    }

    // The size a table is set at: its character cell (shrunk when the widest row would not fit
    // the text area) and the style of its rows.
    struct TableMetrics {
        bool running = false, formula = false;
        double tableCell = 0, cell = 0, widest = 0;
        LineStyle s;
    };
    TableMetrics tableMetrics(const PvlBlock &b) const
    {
        TableMetrics m;
        m.running = runningTable(b);
        m.formula = formulaLines(b);
        m.tableCell = g.width / (b.widthFlag == 2 ? g.wideTableChars : g.tableChars);
        m.cell = m.formula ? g.width / PvlPageGeometry::charsPerLine(4) : m.tableCell;
        m.widest = b.tabs.empty() ? 0 : *std::max_element(b.tabs.begin(), b.tabs.end());
        for (const std::string &l : b.headings)
            m.widest = std::max(m.widest, cellsOf(l, true, true));
        for (const std::string &l : b.lines) {
            if (!m.running) {
                m.widest = std::max(m.widest, cellsOf(l, true, false));
                continue;
            }
            // the indent and the widest word of a running row
            const size_t indent = std::min(l.find_first_not_of(' '), l.size());
            for (const std::string &r : fitted(l.substr(indent), LineStyle()))
                m.widest = std::max(m.widest, static_cast<double>(indent) + cellsOf(r, true, false));
        }
        const double avail = areaRight() - areaLeft();
        if (m.widest > 0 && m.widest * m.cell > avail + 1e-9)
            m.cell = avail / m.widest;  // shrunk to fit a narrower text area
        m.s = styleOf(m.formula ? 4 : 0, areaLeft(), areaRight());
        m.s.height *= m.cell / m.s.cell;
        m.s.cell = m.cell;
        m.s.grid = true;
        m.s.columns = !m.formula;
        return m;
    }
    // The rows of a table as they are set: a running row broken into the lines it takes. With
    // limit, only the lines of the first limit rows.
    std::vector<std::string> setRows(const PvlBlock &b, const TableMetrics &m, size_t limit = SIZE_MAX) const
    {
        std::vector<std::string> rows;
        for (size_t i = 0; i < b.lines.size() && i < limit; ++i)
            for (const std::string &r : m.running ? runningRows(b.lines[i], m.s) : std::vector<std::string>{b.lines[i]})
                rows.push_back(r);
        return rows;
    }

    // The lines that stand with a table's captions and heading lines on a page: a caption row
    // with the rows it heads, and at least two lines (all when there are fewer), so that a title
    // never stands above a single line of its block at the foot of a page.
    size_t firstLines(const std::vector<std::string> &rows, double labelEdge, double lineHeight) const
    {
        return std::max(keptRows(rows, 0, labelEdge, lineHeight), std::min<size_t>(2, rows.size()));
    }

    // The height a table takes down to its first lines: captions, heading lines and the lines
    // that stand with them.
    double tableStart(const PvlBlock &b, const TableMetrics &m) const
    {
        const double first = b.headings.empty() && b.lines.empty()
                                 ? 0
                                 : m.s.height * static_cast<double>(b.headings.size() +
                                                                   firstLines(setRows(b, m, 6), rowLabelEdge(b), m.s.height));
        return captionsHeight(b.captions, std::min(m.tableCell, m.cell)) + first;
    }

    void table(const PvlBlock &b)
    {
        const TableMetrics m = tableMetrics(b);
        double cell = m.cell;
        const double widest = m.widest;
        LineStyle s = m.s;
        // the captions at the table's size (or the narrower one it was shrunk to)
        const double captionCell = std::min(m.tableCell, cell);
        LineStyle headingStyle = s;
        headingStyle.headingCells = true;
        // the captions stay on the page of the heading and the first row
        room(tableStart(b, m));
        captions(b.captions, captionCell);
        if (b.headings.empty() && b.lines.empty()) {
            at.y += g.spaceAfterTable;
            return;
        }
        const double textRight = std::min(areaRight(), s.left + std::ceil(widest) * cell);
        s.right = b.framed ? textRight : s.right;
        headingStyle.right = s.right;
        // The frame stands half a cell outside the text of the table and a column line given at
        // a cell boundary half a cell right of it, in the blank that begins the next column:
        // the characters on either side keep clear of the lines (a number ends at the boundary,
        // a heading begins at the left edge). Lines between cells (x.5) stand where given.
        const double left = s.left - 0.5 * cell, right = textRight + 0.5 * cell;
        auto columnLine = [&](double t) {
            return s.left + (std::fabs(t - std::round(t)) < 1e-6 ? t + 0.5 : t) * cell;
        };
        const double headH = s.height * static_cast<double>(b.headings.size());
        double frameTop = at.y;
        auto rule = [&](double x1, double y1, double x2, double y2) {
            PvlItem l;
            l.kind = PvlItem::Line;
            l.x = x1, l.y = y1, l.x2 = x2, l.y2 = y2;
            l.lineWidth = g.ruleWidth;
            add(l);
        };
        // The group rows of the frame on this page (their tops and bottoms): a shaded band
        // across the whole row heads a group, and the column lines stop at it.
        std::vector<std::pair<double, double>> groupRows;
        auto closeFrame = [&]() {
            if (!b.framed || at.y <= frameTop + 1e-9)
                return;
            rule(left, frameTop, right, frameTop);
            rule(left, at.y, right, at.y);
            rule(left, frameTop, left, at.y);
            rule(right, frameTop, right, at.y);
            for (double t : b.tabs) {
                const double x = columnLine(t);
                if (!(t > 0 && x < right - 0.5 * cell - 1e-9))
                    continue;
                double from = frameTop;
                for (const auto &g : groupRows) {
                    if (g.first > from + 1e-9)
                        rule(x, from, x, g.first);
                    from = std::max(from, g.second);
                }
                if (at.y > from + 1e-9)
                    rule(x, from, x, at.y);
            }
            groupRows.clear();
        };
        auto heading = [&]() {
            frameTop = at.y;
            for (const std::string &h : b.headings) {
                line(h, headingStyle);
                at.y += s.height;
            }
            if (b.framed && !b.headings.empty())
                rule(left, at.y, right, at.y);
        };
        const std::vector<std::string> rows = setRows(b, m);
        const double labelEdge = rowLabelEdge(b);
        room(headH + s.height * static_cast<double>(firstLines(rows, labelEdge, s.height)));
        heading();
        for (size_t k = 0; k < rows.size(); ++k) {
            const std::string &r = rows[k];
            // a caption row goes to the next page with the first rows it heads, a row of several
            // lines with all of them
            const double h = s.height * static_cast<double>(keptRows(rows, k, labelEdge, s.height));
            if (at.y + h > bottom() + 1e-9 && (at.y + s.height > bottom() + 1e-9 || k > 0)) {
                closeFrame();
                newPage();
                heading();  // the heading is repeated on the next page
            }
            if (b.framed && groupRow(r))
                groupRows.emplace_back(at.y, at.y + s.height);
            line(r, s);
            at.y += s.height;
        }
        closeFrame();
        at.y += g.spaceAfterTable;
    }

    void text(const PvlBlock &b)
    {
        LineStyle s = styleOf(0, areaLeft(), areaRight());
        lines(b.lines, s);
    }

    // A graphic's box of w x h cm (unit: cm per drawing unit) with its drawing.
    void box(double w, double h, int block, double unit = 1)
    {
        // taller than a page or wider than the text area: shrunk to fit
        double scale = 1;
        if (h > g.height)
            scale = g.height / h;
        const double avail = areaRight() - areaLeft();
        if (w * scale > avail)
            scale = avail / w;
        room(h * scale);
        PvlItem item;
        item.kind = PvlItem::Graphic;
        item.x = areaLeft();
        item.y = at.y;
        item.w = w * scale;
        item.h = h * scale;
        item.scale = scale;
        item.unit = unit;
        item.block = block;
        std::vector<PvlShape> &shapes = out.m_pages[static_cast<size_t>(at.page)].shapes;
        item.shapeBegin = static_cast<int>(shapes.size());
        pvlDrawBlock(out.m_doc->blocks()[static_cast<size_t>(block)], item, shapes, out.m_log);
        item.shapeEnd = static_cast<int>(shapes.size());
        add(item);
        at.y += h * scale;
    }

    // A graphic's size in cm and cm per drawing unit: its frame in cm, or with a size number on
    // the kind line in drawing units of the picture's size. False when that size number cannot
    // be used (the frame is then read in cm).
    bool graphicSize(const PvlBlock &b, double &w, double &h, double &unit) const
    {
        const double fw = std::fabs(b.frame[1] - b.frame[0]), fh = std::fabs(b.frame[3] - b.frame[2]);
        w = fw, h = fh, unit = 1;
        if (b.graphicKind <= 3)
            return true;
        // w = sqrt(area · fw / fh), h = area / w: the same cm per unit across and down,
        // computed so that no product of the frame's extents can overflow
        const double area = b.graphicKind / double(PVL_PICTURE_FACTOR);
        const double u = fw > 0 && fh > 0 ? std::sqrt(area / fw) / std::sqrt(fh) : 0;
        if (!(u > 0 && std::isfinite(u) && std::isfinite(fw * u) && std::isfinite(fh * u)))
            return false;
        w = fw * u;
        h = fh * u;
        unit = u;
        return true;
    }

    void graphic(const PvlBlock &b, int index)
    {
        const double tableCell = g.width / g.tableChars;
        if (!b.valid) {
            logOnce("Grafik mit ungültiger Zahl übergangen", b.file);
            return;
        }
        double w = 0, h = 0, unit = 1;
        if (!graphicSize(b, w, h, unit))
            logOnce("Bildgröße nicht verwendbar, Rahmen in cm gelesen", b.file);
        // the upper captions stay with the drawing (unless it fills a page of its own)
        const double above = captionsHeight(b.captions, tableCell);
        if (above + h <= g.height)
            room(above + h);
        captions(b.captions, tableCell);
        box(w, h, index, unit);
        captions(b.captionsBelow, tableCell);
        at.y += g.spaceAfterGraphic;
    }

    double stripeUnit = 17.0 / 2200.0;  // the writers' stripe width before a stripe sets it
    void stripe(const PvlBlock &b, int index, bool last)
    {
        captions(b.captions, g.width / g.tableChars);
        if (!b.valid) {
            logOnce("Grafik mit ungültiger Zahl übergangen", b.file);
        } else if (b.stripeFrame) {
            const double span = std::fabs(b.frame[1] - b.frame[0]);
            if (span > 0)
                stripeUnit = g.width / span;
            box(span * stripeUnit, std::fabs(b.frame[3] - b.frame[2]) * stripeUnit, index, stripeUnit);
        } else {
            box(g.width, std::fabs(b.stripeHeight) * stripeUnit, index, stripeUnit);
        }
        if (last)
            at.y += g.spaceAfterGraphic;
    }

    void note(const PvlBlock &b)
    {
        lines({b.text}, styleOf(4, areaLeft(), areaRight()));
    }

    // ---- headings kept with what they head ----------------------------------------------------

    // A heading of the print list: a paragraph in the first-level heading style, one whose line
    // begins with a heading number ("@") or the heading markup ("H"), or a caption of one or two
    // lines each set in bold ("1: Ständige Einwirkung: Auflast").
    static bool headingParagraph(const PvlBlock &b)
    {
        if (b.kind != PvlBlock::Paragraph || b.continued || b.lines.empty())
            return false;
        const std::string &t = b.lines.front();
        const size_t f = t.find_first_not_of(' ');
        if (f == std::string::npos)
            return false;
        if (b.body.style == 5 || t.compare(f, 2, "\316@") == 0 || t.compare(f, 2, "\316H") == 0)
            return true;
        if (b.lines.size() > 2)
            return false;
        // an underlined title of a block ("Beanspruchung in m-Richtung ...")
        if (t.compare(f, 2, "\316_") == 0 || t.compare(f, 2, "\316u") == 0)
            return true;
        for (const std::string &l : b.lines) {
            const size_t k = l.find_first_not_of(' ');
            if (k == std::string::npos || l.compare(k, 2, "\316b") != 0)
                return false;
        }
        return true;
    }

    // A table of captions only (no heading lines, no rows): the title of what follows ("Nachweis
    // 2: Stahl" with its kind, the caption of a contour picture drawn below it).
    static bool captionTable(const PvlBlock &b)
    {
        return b.kind == PvlBlock::Table && !b.captions.empty() && b.headings.empty() && b.lines.empty() &&
               b.captionsBelow.empty();
    }

    // A titled table of a single row ("Nicht nachgewiesen" over one note): its title would stand
    // above one line at the foot of a page, so it stays with the start of what follows.
    static bool titledSingleRow(const PvlBlock &b)
    {
        return b.kind == PvlBlock::Table && !b.captions.empty() && b.headings.empty() && b.lines.size() == 1 &&
               b.captionsBelow.empty();
    }

    // A drawing that holds texts only: the title of the diagram drawn below it.
    static bool titleGraphic(const PvlBlock &b)
    {
        if (b.kind != PvlBlock::Graphic || !b.valid || !b.captions.empty() || !b.captionsBelow.empty())
            return false;
        bool text = false;
        for (const std::string &c : b.codes) {
            const std::vector<double> n = pvlNumbers(c);
            if (n.empty())
                continue;
            const int code = readToInt(n[0]);
            if (code == 2 || code == 3 || code == 9 || code == 10) {
                text = true;
                continue;
            }
            // what sets the look of the texts: line width, font, text size and angle, text
            // ground, pen; the end
            static const std::set<int> style = {-1, 4, 6, 7, 8, 13, 14, 23, 50, 51};
            if (!style.count(code))
                return false;
        }
        return text;
    }

    // A few formula lines under a bold caption row ("Extremierung 1, Gruppe 1: min m_xx" with
    // its forces and design strengths): the head of the check's diagram drawn below them.
    static bool formulaHead(const PvlBlock &b)
    {
        return b.kind == PvlBlock::Table && runningTable(b) && !b.lines.empty() &&
               b.lines.size() <= headTextLines && captionRow(b.lines.front()) && b.captionsBelow.empty();
    }

    // What heads the blocks after it and goes to the next page with their first lines.
    static bool headingBlock(const PvlBlock &b)
    {
        return headingParagraph(b) || captionTable(b) || titledSingleRow(b) || titleGraphic(b) || formulaHead(b);
    }

    // The height a heading block takes with the space after it.
    double headingHeight(const PvlBlock &b) const
    {
        if (b.kind == PvlBlock::Paragraph)
            return paragraphHeight(b, 0);
        if (b.kind == PvlBlock::Table) {
            const TableMetrics m = tableMetrics(b);
            return captionsHeight(b.captions, std::min(m.tableCell, m.cell)) +
                   m.s.height * static_cast<double>(b.headings.size() + setRows(b, m).size()) + g.spaceAfterTable;
        }
        double w = 0, h = 0, unit = 1;
        graphicSize(b, w, h, unit);
        return h + g.spaceAfterGraphic;
    }

    // The height of a paragraph's first count lines (all with count 0) with its offsets.
    double paragraphHeight(const PvlBlock &b, size_t count) const
    {
        const PvlParaBody &p = b.body;
        const LineStyle s = styleOf(p.style, areaLeft() + p.leftIndent, areaRight() - p.rightIndent);
        const size_t n = count == 0 ? b.lines.size() : std::min(count, b.lines.size());
        const double first = b.continued ? 0.0 : std::max(0.0, p.offset);
        return first + s.height * p.factor * static_cast<double>(n) + (count == 0 ? p.spaceAfter + b.endOffset : 0.0);
    }

    // The height from the write position down to the first lines of a block that shows
    // something: a table's captions, heading lines and first rows, a drawing with its upper
    // captions (the captions alone when the drawing fills a page), two lines of a paragraph.
    double startHeight(const PvlBlock &b) const
    {
        const double tableCell = g.width / g.tableChars;
        switch (b.kind) {
        case PvlBlock::Paragraph: return paragraphHeight(b, 2);
        case PvlBlock::Text: return styleOf(0, areaLeft(), areaRight()).height * std::min<double>(2, b.lines.size());
        case PvlBlock::Table: return tableStart(b, tableMetrics(b));
        case PvlBlock::Graphic: {
            double w = 0, h = 0, unit = 1;
            graphicSize(b, w, h, unit);
            const double avail = areaRight() - areaLeft();
            if (w > avail && w > 0)
                h *= avail / w;
            const double above = captionsHeight(b.captions, tableCell);
            return above + h <= g.height ? above + h : above;
        }
        case PvlBlock::Stripe: {
            const double span = std::fabs(b.frame[1] - b.frame[0]);
            const double h = b.stripeFrame ? (span > 0 ? std::fabs(b.frame[3] - b.frame[2]) * g.width / span : 0.0)
                                           : std::fabs(b.stripeHeight) * stripeUnit;
            return captionsHeight(b.captions, tableCell) + std::min(h, g.height);
        }
        case PvlBlock::Note: return styleOf(4, areaLeft(), areaRight()).height;
        case PvlBlock::Record: break;
        }
        return 0;
    }

    // The lines of text a block's head may hold between its title and its first table or
    // diagram (the section, strength and stress lines over a board's table).
    static constexpr size_t headTextLines = 6;

    // Before the heading block at blocks[i]: a new page unless the heading, the headings right
    // below it, the short lines of text that follow them (headTextLines in all) and the first
    // lines of the table or diagram they head fit on this page, so that no heading, caption,
    // diagram title or block head stands at the foot of a page with its table on the next.
    // Longer text below a heading keeps its first two lines with it. Moves of the write position
    // between them count, a space the writer reserves for what follows counts from where it
    // stands; remembering the write position or narrowing the margins (a row of pictures side
    // by side begins) moves nothing, a record that jumps to a remembered place ends the look.
    void keepWithNext(const std::vector<PvlBlock> &blocks, size_t i)
    {
        double down = 0;  // from the write position to the block looked at
        double need = 0;  // what must fit below the write position
        size_t headLines = 0;  // lines of text taken into the head so far
        for (size_t j = i; j < blocks.size(); ++j) {
            const PvlBlock &b = blocks[j];
            if (headingBlock(b)) {
                down += headingHeight(b);
                need = std::max(need, down);
                continue;
            }
            if (b.kind == PvlBlock::Paragraph && b.continued)
                continue;
            if (b.kind == PvlBlock::Paragraph && headLines + b.lines.size() <= headTextLines) {
                headLines += b.lines.size();
                down += paragraphHeight(b, 0);
                need = std::max(need, down);
                continue;
            }
            if (b.kind == PvlBlock::Record) {
                const std::string &k = b.keyword;
                if (k == "SETYPOS" || k == "SETYPOSCM") {
                    const int mode = b.numbers.empty() ? 1 : readToInt(b.numbers[0]);
                    if (mode == 1024 || mode == 4)
                        break;
                    if (mode != 768)
                        down = std::max(0.0, down + (b.numbers.size() > 1 ? b.numbers[1] : 0.0));
                } else if (k == "RESTOREYPOS" || k == "RESETMAXMARGIN") {
                    break;
                } else if (k == "RESERVESPACE") {
                    // the writer's own measure of what follows (a diagram below its title)
                    need = std::max(need, down + (b.numbers.empty() ? 0.0 : std::max(0.0, b.numbers[0])));
                }
                continue;
            }
            need = std::max(need, down + startHeight(b));
            break;
        }
        if (need <= g.height)
            room(need);
    }

    void outlineEntry(const std::string &text, int kind)
    {
        PvlOutlineEntry e;
        e.text = pvlPlainGlyphs(text);  // without the heading-number start (markup "@")
        e.parent = outlineLevel;
        e.folder = kind == 16;
        out.m_outline.push_back(e);
        const int n = static_cast<int>(out.m_outline.size()) - 1;
        pendingBookmarks.push_back(n);
        if (e.folder)
            outlineLevel = n;
    }

    void record(const PvlBlock &b)
    {
        const std::string &k = b.keyword;
        auto num = [&](size_t i, double missing) { return i < b.numbers.size() ? b.numbers[i] : missing; };
        if (k == "SETYPOS" || k == "SETYPOSCM") {
            const int mode = readToInt(num(0, 1));
            const double v = num(1, 0);
            if (mode == 768) {
                anchor = at;
                lowest = at;
            } else if (mode == 1024) {
                at = anchor;
            } else if (mode == 4) {
                at = lowest;
                at.y += v;
                lowest = at;
            } else {
                at.y += v;
            }
            if (at.y < g.top)
                at.y = g.top;
            if (at.y > bottom())
                newPage();
        } else if (k == "RESERVESPACE") {
            if (at.y + num(0, 0) > bottom() + 1e-9)
                newPage();
        } else if (k == "STOREYPOS") {
            stores[readToInt(num(0, 0))] = at;
            lowest = lowestStore = at;
        } else if (k == "RESTOREYPOS") {
            auto it = stores.find(readToInt(num(0, 0)));
            if (it != stores.end())
                at = it->second;
        } else if (k == "SETMARGINS" || k == "SETMARGINSCM") {
            marginLeft = std::clamp(num(1, 0), 0.0, g.width - 1);
            marginRight = std::clamp(num(2, 0), 0.0, g.width - 1 - marginLeft);
        } else if (k == "PUSHMARGINS") {
            if (marginStack.size() < 100)
                marginStack.emplace_back(marginLeft, marginRight);
        } else if (k == "POPMARGINS") {
            if (!marginStack.empty()) {
                std::tie(marginLeft, marginRight) = marginStack.back();
                marginStack.pop_back();
            }
        } else if (k == "RESETMAXMARGIN") {
            marginLeft = marginRight = 0;
            if (at < lowestStore)
                at = lowestStore;
        } else if (k == "BOOKMARK") {
            const int kind = readToInt(num(0, 0));
            if (kind == 17) {
                if (outlineLevel >= 0)
                    outlineLevel = out.m_outline[static_cast<size_t>(outlineLevel)].parent;
            } else if (!(kind == 15 && b.text.empty())) {
                outlineEntry(b.text, kind);
            }
        } else if (k == "CONTENTS") {
            outlineEntry(b.text, 0);
        }
        // SETFLAGS, SETLAYOUT, CONVFLAGS: kept by the writers for the maker's viewer, no effect
    }

    // "Seite n von m" centred under every page, the document title at the left.
    void footers()
    {
        pendingBookmarks.clear();  // entries after the last item point to nothing
        const int n = static_cast<int>(out.m_pages.size());
        const LineStyle s = styleOf(4, g.left, g.left + g.width);
        for (int p = 0; p < n; ++p) {
            at = {p, g.footerY};
            const std::string footer = "Seite " + std::to_string(p + 1) + " von " + std::to_string(n);
            LineStyle c = s;
            c.left = g.left + (g.width - static_cast<double>(footer.size()) * s.cell) / 2;
            line(footer, c);
            if (!title8bit.empty())
                line(title8bit, s);
        }
    }
    std::string title8bit;
};

PvlLayout::PvlLayout(const PvlDocument &document, const PvlPageGeometry &geometry)
    : m_doc(&document), m_geo(geometry)
{
    m_title = pvlGlyphs(document.title()).trimmed();
    PvlLayoutRun run(*this);
    run.title8bit = document.title();
    const std::vector<PvlBlock> &blocks = document.blocks();
    for (size_t i = 0; i < blocks.size(); ++i) {
        const PvlBlock &b = blocks[i];
        switch (b.kind) {
        case PvlBlock::Paragraph:
            if (PvlLayoutRun::headingBlock(b))
                run.keepWithNext(blocks, i);
            run.paragraph(b);
            break;
        case PvlBlock::Text: run.text(b); break;
        case PvlBlock::Table:
            if (PvlLayoutRun::headingBlock(b))
                run.keepWithNext(blocks, i);
            run.table(b);
            break;
        case PvlBlock::Graphic:
            if (PvlLayoutRun::headingBlock(b))
                run.keepWithNext(blocks, i);
            run.graphic(b, static_cast<int>(i));
            break;
        case PvlBlock::Stripe:
            run.stripe(b, static_cast<int>(i),
                       i + 1 >= blocks.size() || blocks[i + 1].kind != PvlBlock::Stripe);
            break;
        case PvlBlock::Record: run.record(b); break;
        case PvlBlock::Note: run.note(b); break;
        }
    }
    run.footers();
}

namespace {

// One shape as a dump line: "page y x kind attributes", points as x,y pairs in cm.
QString dumpShape(int page, const PvlShape &s)
{
    auto cm = [](double v) { return QString::number(v, 'f', 2); };
    auto points = [&](const QPolygonF &p) {
        QString t;
        for (const QPointF &q : p)
            t += ' ' + cm(q.x()) + ',' + cm(q.y());
        return t;
    };
    const QPointF first = s.kind == PvlShape::Text ? s.anchor
                          : s.kind == PvlShape::Picture ? s.rect.topLeft()
                          : s.points.isEmpty() ? QPointF() : s.points.front();
    QString line = QString::number(page) + ' ' + cm(first.y()) + ' ' + cm(first.x()) + ' ';
    switch (s.kind) {
    case PvlShape::Line:
        line += "gline w=" + QString::number(s.width, 'f', 3) + ' ' + s.color.name() + points(s.points);
        break;
    case PvlShape::Fill:
        line += "gfill p=" + QString::number(s.pattern) + ' ' + s.color.name() + points(s.points);
        break;
    case PvlShape::Text:
        line += "gtext a=" + QString::number(s.angle, 'f', 1) + " h=" + cm(s.capHeight) + " box=" +
                cm(s.box.left()) + ',' + cm(s.box.top()) + ',' + cm(s.box.width()) + ',' + cm(s.box.height());
        if (s.bold)
            line += " b";
        if (s.narrow)
            line += " n";
        if (s.background)
            line += " bg";
        if (s.color != QColor(Qt::black))
            line += ' ' + s.color.name();
        line += ' ' + s.text;
        break;
    case PvlShape::Picture:
        line += "gpicture " + cm(s.rect.width()) + ' ' + cm(s.rect.height()) +
                (s.svg ? " svg " : " image ") + s.name;
        break;
    }
    return line;
}

} // namespace

QString PvlLayout::dump() const
{
    QString s;
    auto cm = [](double v) { return QString::number(v, 'f', 2); };
    for (size_t p = 0; p < m_pages.size(); ++p) {
        for (const PvlItem &i : m_pages[p].items) {
            QString line = QString::number(p + 1) + ' ' + cm(i.y) + ' ' + cm(i.x) + ' ';
            switch (i.kind) {
            case PvlItem::Text:
                line += "text c=" + cm(i.cell);
                if (i.bold)
                    line += " b";
                if (i.underline)
                    line += " u";
                if (i.shift > 0)
                    line += " up";
                if (i.shift < 0)
                    line += " down";
                if (i.color != QColor(Qt::black))
                    line += " " + i.color.name();
                line += " " + i.text;
                break;
            case PvlItem::Line:
                line += "line " + cm(i.x2) + ' ' + cm(i.y2);
                break;
            case PvlItem::Rect:
                line += "rect " + cm(i.w) + ' ' + cm(i.h) + " g=" + cm(i.grey);
                break;
            case PvlItem::Graphic:
                line += "box " + cm(i.w) + ' ' + cm(i.h) + " #" + QString::number(i.block);
                break;
            }
            s += line + '\n';
            if (i.kind == PvlItem::Graphic)
                for (int k = i.shapeBegin; k < i.shapeEnd; ++k)
                    s += dumpShape(static_cast<int>(p) + 1, m_pages[p].shapes[static_cast<size_t>(k)]) + '\n';
        }
    }
    return s;
}

QString PvlLayout::outlineDump() const
{
    QString s;
    for (const PvlOutlineEntry &e : m_outline) {
        int depth = 0;
        for (int p = e.parent; p >= 0; p = m_outline[static_cast<size_t>(p)].parent)
            ++depth;
        s += QString(depth * 2, ' ') + e.text + " -> " + QString::number(e.page + 1) + '\n';
    }
    return s;
}
