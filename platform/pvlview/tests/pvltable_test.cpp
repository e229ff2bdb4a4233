// Table blocks of print lists: the character grid of 106 (132) characters per 17 cm, frames and
// column rules at the tab positions, page breaks that repeat the heading, caption groups.
#include "platform/pvlview/tests/pvltestsupport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kCell = 17.0 / 106;

bool onGrid(double x, double left, double cell)
{
    const double k = (x - left) / cell;
    return std::fabs(k - std::round(k)) < 0.05;
}

TEST(PvlTable, ColumnTableOnItsGrid)
{
    Laid l(fixture("PvlTabelle.pvl"));
    // caption of kind 1: bold, 1.2 times the size
    const DumpRow caption = l.text("Schichten");
    EXPECT_DOUBLE_EQ(caption.y, 1.50);
    EXPECT_TRUE(caption.words().contains("b"));
    EXPECT_EQ(caption.words().front(), "c=0.19");
    // heading, unit and rows on one grid (the heading line's written blank removed, the rows'
    // kept): "Nr" centred over the first column, the values right-aligned in theirs
    const double headingY = 1.50 + 0.456;
    EXPECT_NEAR(l.text("Nr").y, headingY, 0.006);
    EXPECT_NEAR(l.text("Nr").x, 2.5 + 2 * kCell, 0.006);
    EXPECT_NEAR(l.text("[mm]").y, headingY + 0.38, 0.006);
    EXPECT_NEAR(l.text("40.0").x, 2.5 + 10 * kCell, 0.006);
    EXPECT_NEAR(l.text("40.0").y, headingY + 2 * 0.38, 0.006);
    for (const DumpRow &r : l.of("text")) {
        if (r.y > 1.6 && r.y < 4) {
            EXPECT_TRUE(onGrid(r.x, 2.5, kCell)) << r.rest.toStdString() << " " << r.x;
        }
    }
    EXPECT_FALSE(l.text("n.e.").kind.isEmpty());
    EXPECT_TRUE(l.text("20.00").words().contains("u"));  // the marked cell
    // vertical rules at the tab positions 5 and 14 from the frame top to the table's end, each
    // half a cell right of its boundary, in the blank that begins the next column
    const double end = headingY + 6 * 0.38;  // two heading and four row lines
    int columnRules = 0;
    bool underUnits = false, totals = false;
    for (const DumpRow &r : l.of("line")) {
        const QStringList w = r.words();
        const double x2 = w[0].toDouble(), y2 = w[1].toDouble();
        if (std::fabs(r.x - x2) < 1e-9 && std::fabs(r.y - headingY) < 0.006 && std::fabs(y2 - end) < 0.006 &&
            (std::fabs(r.x - (2.5 + 5.5 * kCell)) < 0.006 || std::fabs(r.x - (2.5 + 14.5 * kCell)) < 0.006))
            ++columnRules;
        if (std::fabs(r.y - (headingY + 2 * 0.38)) < 0.006 && std::fabs(y2 - r.y) < 1e-9 && x2 > 4.5)
            underUnits = true;
        // the totals rule at the top of the last row
        if (std::fabs(r.y - (headingY + 5 * 0.38)) < 0.006 && std::fabs(y2 - r.y) < 1e-9 && r.x == 2.5)
            totals = true;
    }
    EXPECT_EQ(columnRules, 2);
    EXPECT_TRUE(underUnits);
    EXPECT_TRUE(totals);
}

TEST(PvlTable, LongTableBreaksBetweenRowsAndRepeatsItsHeading)
{
    std::string bytes = "#SETYPOSCM\n 1 10\n#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 6.000000\n Nr   Wert\n"
                        "      [m]\n";
    for (int i = 1; i <= 60; ++i)
        bytes += "  R" + std::to_string(i) + "   " + std::to_string(i * 10) + "\n";
    bytes += "#END_OF_TEXT\n";
    Laid l(bytes);
    // from y 11.5: 16 cm hold the two heading lines and 40 rows, the other 20 follow on page 2
    EXPECT_EQ(l.text("Nr").y, 11.50);
    const std::vector<DumpRow> headings = l.texts("Wert");
    ASSERT_EQ(headings.size(), 2u);
    EXPECT_EQ(headings[1].page, 2);
    EXPECT_DOUBLE_EQ(headings[1].y, 1.50);
    EXPECT_EQ(l.text("R40").page, 1);
    EXPECT_EQ(l.text("R41").page, 2);
    EXPECT_NEAR(l.text("R41").y, 1.50 + 2 * 0.38, 0.006);
    int rows = 0;
    for (int i = 1; i <= 60; ++i)
        rows += static_cast<int>(l.texts("R" + QString::number(i)).size());
    EXPECT_EQ(rows, 60);
    // each page closes its own frame (half a cell left of the text)
    int frameTops = 0;
    for (const DumpRow &r : l.of("line"))
        if (std::fabs(r.x - (2.5 - 0.5 * kCell)) < 0.006 && r.words()[1].toDouble() == r.y && (r.y == 11.5 || r.y == 1.5))
            ++frameTops;
    EXPECT_EQ(frameTops, 2);

    // a caption at the page's end goes to the next page with the heading and the first row
    Laid c("#SETYPOSCM\n 1 25.3\n#SHOWTABLE\n 1 0 0\n Titel\n 1 0 -1 -1 0\n Kopf\n Zeile\n#END_OF_TEXT\n");
    EXPECT_EQ(c.text("Titel").page, 2);
    EXPECT_DOUBLE_EQ(c.text("Titel").y, 1.50);
}

TEST(PvlTable, WidthFlagsAndCaptionForms)
{
    // width flag 2: 132 characters per 17 cm; a table wider than a narrowed area shrinks
    {
        Laid l("#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1 0 0 0 0 0 0 0 2\n 10.0\n Kopf\n Einheit\n Zeile\n#END_OF_TEXT\n"
               "#SETMARGINSCM\n 1 15 0\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n 12345678901234567890\n#END_OF_TEXT\n");
        EXPECT_EQ(l.text("Kopf").words().front(), "c=0.13");
        EXPECT_EQ(l.text("12345678901234567890").words().front(), "c=0.10");  // 2 cm / 20
        EXPECT_NEAR(l.text("12345678901234567890").x, 17.5 + 0.1, 0.006);
    }
    // a caption-only block (ends at its table line) followed by a table
    {
        Laid l("#SHOWTABLE\n 1 0 0\n Titel\n 0 0 0 0\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n Zeile\n#END_OF_TEXT\n");
        EXPECT_DOUBLE_EQ(l.text("Titel").y, 1.50);
        EXPECT_NEAR(l.text("Zeile").y, 1.50 + 0.456 + 0.4, 0.006);
        EXPECT_NEAR(l.text("Zeile").x, 2.5 + kCell, 0.006);  // the row keeps its blank
    }
    // the literature list: a heading caption, then its entries as rows
    {
        Laid l("#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n  [1] EN 1995\n  [2] ON B 1995\n"
               "#END_OF_TEXT\n");
        EXPECT_TRUE(l.text("Normen:").words().contains("b"));
        EXPECT_NEAR(l.text("1995").y, 1.88, 0.006);
        EXPECT_NEAR(l.texts("1995")[1].y, 2.26, 0.006);
        EXPECT_TRUE(l.of("line").empty());  // text rows: no frame
    }
    // a second caption group (three counts after the first group's lines), then no rows
    {
        Laid l("#SHOWTABLE\n 0 1 1\n Kopfzeile\n Bemerkung\n 0 0 0\n0 0 -1 -1\n#END_OF_TEXT\n" +
               para(" Danach\n"));
        EXPECT_TRUE(l.text("Kopfzeile").words().contains("b"));
        EXPECT_EQ(l.text("Bemerkung").words().front(), "c=0.14");  // the remark style
        EXPECT_NEAR(l.text("Danach").y, 1.50 + 0.38 + 0.286 + 0.4, 0.006);
        EXPECT_EQ(l.rows.size(), 7u);  // two captions, the paragraph and the footer's four words
    }
    // a remark wider than the text area (144 characters of the remark style, 125 to the line)
    // goes on over a second line, broken at a blank; the line after it moves down with it
    {
        std::string remark;
        for (int i = 0; i < 16; ++i)
            remark += i == 0 ? "Wort0xxxx" : " Wort" + std::to_string(i) + (i < 10 ? "xxx" : "xx");
        ASSERT_EQ(remark.size(), 144u);
        Laid l("#SHOWTABLE\n 0 0 1\n " + remark + "\n0 0 -1 -1\n Zeile\n#END_OF_TEXT\n");
        for (const DumpRow &r : l.of("text"))
            EXPECT_LE(r.x + r.words().last().size() * 0.136, 19.5 + 1e-6) << r.words().last().toStdString();
        EXPECT_NEAR(l.text("Wort0xxxx").y, 1.50, 0.006);
        EXPECT_NEAR(l.text("Wort12xx").y, 1.50, 0.006);  // 117 of 125 characters
        EXPECT_NEAR(l.text("Wort13xx").y, 1.50 + 0.286, 0.006);
        EXPECT_NEAR(l.text("Wort13xx").x, 2.5, 0.006);
        EXPECT_NEAR(l.text("Wort15xx").y, 1.50 + 0.286, 0.006);
        EXPECT_NEAR(l.text("Zeile").y, 1.50 + 2 * 0.286, 0.006);
    }
}

// A heading line as the table writer writes it: each cell behind 0xCE r, centred in its column by
// its visible width (lowered characters count whole, one in five of a cell's counts as none).
// Every heading word stands where the writer put it, however many lowered characters precede it;
// running text keeps the narrower advance of lowered characters.
TEST(PvlTable, HeadingCellsWithIndicesStayOverTheirColumns)
{
    const std::string bytes =
        "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 4\n 7.000000 14.000000 21.000000 28.000000\n"
        " \316r   Nr  \316r  U\316\\Fv\316r  \316r F\316\\v,Rd\316r \316r s\316\\m,d,l\316r \316r  U\316\\Fax\316r \n"
        " \316r  [-]  \316r  [-]  \316r  [N]  \316r[N/mm\316/2\316r]\316r  [-] \n"
        "      1  0.215   2839   2.07  0.331\n"
        "#END_OF_TEXT\n" +
        para(" U\316\\Fv\316r w\n");
    Laid l(bytes);
    auto xOf = [&](const QString &text, size_t k = 0) {
        const std::vector<DumpRow> t = l.texts(text);
        return k < t.size() ? t[k].x : -1.0;
    };
    // column starts 0, 7, 14, 21, 28 cells; the heading text begins after its centring blanks
    struct Word {
        QString text;
        size_t occurrence;
        double cells;
    };
    const Word words[] = {
        {"Nr", 0, 3},     {"U", 0, 7 + 2},  {"Fv", 0, 7 + 3},  {"F", 0, 14 + 1}, {"v,Rd", 0, 14 + 2},
        {"s", 0, 21 + 1}, {"m,d,l", 0, 21 + 2}, {"U", 1, 28 + 2}, {"Fax", 0, 28 + 3},
        // the unit line (the raised 2 a whole cell) and the values, right-aligned in their columns
        {"[N/mm", 0, 21}, {"2", 0, 26}, {"]", 0, 27}, {"[-]", 2, 30},
        {"1", 0, 7 - 1}, {"0.215", 0, 14 - 5}, {"2839", 0, 21 - 4}, {"2.07", 0, 28 - 4}, {"0.331", 0, 35 - 5},
    };
    for (const Word &w : words)
        EXPECT_NEAR(xOf(w.text, w.occurrence), 2.5 + w.cells * kCell, 0.006) << w.text.toStdString();
    EXPECT_TRUE(l.texts("Fv")[0].words().contains("down"));
    EXPECT_EQ(l.texts("Fv")[0].words().front(), "c=0.13");  // drawn at 0.8 of the cell
    // the paragraph: 1 + 2 x 0.8 + 1 cells of 17 / 96 cm before "w"
    EXPECT_NEAR(l.text("w").x, 2.5 + 3.6 * 17.0 / 96, 0.006);
}

} // namespace

// A group row (a shaded band across the whole row, as the result tables head each load
// collective) interrupts the column lines of the frame; a band within column bounds does not.
// A table whose rows take two lines (two heading lines and a unit line for each): a row's
// lines stay on one page, and the heading repeated on the next page carries both unit lines.
// From y 11.88 the four heading lines end at 13.40; 37 lines (14.10 cm) fit below them, so
// before, the 19th row's second line stood under the repeated heading without its label.
TEST(PvlTable, RowOfTwoLinesStaysTogetherAndBothUnitLinesAreRepeated)
{
    std::string bytes = "#SETYPOSCM\n 1 10.38\n#SHOWTABLE\n 0 0 0\n 2 2 -1 -1 2\n 10.50 20.50\n"
                        "   Typ         ux\n               mz\n             [mm]\n          [kNm/m]\n";
    for (int i = 1; i <= 25; ++i)
        bytes += "  max R" + std::to_string(i) + "      a" + std::to_string(i) + "\n"
                 "  \316{U10.5 20}               b" + std::to_string(i) + "\n";
    bytes += "#END_OF_TEXT\n";
    Laid l(bytes);
    const std::string dump = l.layout->dump().toStdString();
    for (int i = 1; i <= 25; ++i) {
        const DumpRow first = l.text("a" + QString::number(i)), second = l.text("b" + QString::number(i));
        ASSERT_GT(first.page, 0) << dump;
        EXPECT_EQ(first.page, second.page) << i << "\n" << dump;
        EXPECT_NEAR(second.y - first.y, 0.38, 0.006) << i;
    }
    EXPECT_EQ(l.text("a18").page, 1);
    EXPECT_EQ(l.text("a19").page, 2);
    // both unit lines head each page's part, the rows below them
    for (const char *unit : {"[mm]", "[kNm/m]"}) {
        const std::vector<DumpRow> units = l.texts(unit);
        ASSERT_EQ(units.size(), 2u) << unit << "\n" << dump;
        EXPECT_EQ(units[1].page, 2);
        EXPECT_LT(units[1].y, l.text("a19").y);
    }
    EXPECT_NEAR(l.text("a19").y, 1.50 + 4 * 0.38, 0.006);
}

TEST(PvlTable, ColumnLinesStopAtGroupRows)
{
    Laid l("#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 1\n 10\n Typ       Wert\n"
           "   a          1\n"
           " \316{\316R0xf00} \316bLastkollektiv 1\316r\n"
           "   b          2\n"
           " \316{\316R0xf00 0 5} c       3\n"
           "#END_OF_TEXT\n");
    const double top = 1.50, h = 0.38, x = 2.5 + 10.5 * kCell;
    // the column line at tab 10 (half a cell right of it): from the frame top to the group row, and from below it to the end
    std::vector<std::pair<double, double>> pieces;
    for (const DumpRow &r : l.of("line")) {
        const QStringList w = r.words();
        if (std::fabs(r.x - x) < 0.006 && std::fabs(w[0].toDouble() - x) < 0.006)
            pieces.emplace_back(r.y, w[1].toDouble());
    }
    ASSERT_EQ(pieces.size(), 2u) << l.layout->dump().toStdString();
    EXPECT_NEAR(pieces[0].first, top, 0.006);
    EXPECT_NEAR(pieces[0].second, top + 2 * h, 0.006);  // heading and row a
    EXPECT_NEAR(pieces[1].first, top + 3 * h, 0.006);   // below the group row
    EXPECT_NEAR(pieces[1].second, top + 5 * h, 0.006);  // through the banded row c to the end
}

// Formula lines (a table without columns) keep the table's size: a row wider than the text area
// is broken at a blank, its second line indented as the row, and the rows after it move down;
// before, the whole block shrank to the widest row (to about 70 % of its size).
TEST(PvlTable, LongFormulaLineIsBrokenAtABlankNotShrunk)
{
    // 18 words of 7 characters: 143 characters behind an indent of 3 (106 fit 17 cm)
    std::string row = "   ";
    for (int i = 0; i < 18; ++i)
        row += (i ? " " : "") + std::string("f") + char('a' + i) + "=1.00";
    Laid l("#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n " + row + "\n   U = 0.24\n#END_OF_TEXT\n");
    EXPECT_EQ(l.text("fa=1.00").words().front(), QStringLiteral("c=%1").arg(kCell, 0, 'f', 2));
    EXPECT_NEAR(l.text("fa=1.00").x, 2.5 + 4 * kCell, 0.006);  // the row's blank and its indent
    // 12 words (99 characters with the indent and the row's blank) on the first line
    EXPECT_NEAR(l.text("fl=1.00").y, 1.50, 0.006);
    EXPECT_NEAR(l.text("fm=1.00").y, 1.50 + 0.38, 0.006);
    EXPECT_NEAR(l.text("fm=1.00").x, 2.5 + 4 * kCell, 0.006);
    EXPECT_NEAR(l.text("U").y, 1.50 + 2 * 0.38, 0.006);
    for (const DumpRow &r : l.of("text"))
        EXPECT_LE(r.x + r.words().last().size() * kCell, 19.5 + 1e-6) << r.words().last().toStdString();

    // a symbol stays with its "=" and value, a value with its unit: the break falls after a comma
    std::string values = "   ";
    for (int i = 0; i < 12; ++i)
        values += (i ? ", " : "") + std::string("f") + char('a' + i) + " = 12.5 N/mm";
    Laid v("#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n " + values + "\n#END_OF_TEXT\n");
    for (const DumpRow &r : v.of("text")) {
        const QString word = r.words().last();
        if (word == QLatin1String("=") || word == QLatin1String("12.5") || word.startsWith(QLatin1String("N/mm"))) {
            // not the first word of its line
            bool before = false;
            for (const DumpRow &o : v.of("text"))
                before = before || (std::fabs(o.y - r.y) < 1e-9 && o.x < r.x);
            EXPECT_TRUE(before) << word.toStdString() << " " << r.y;
        }
    }
    EXPECT_GT(v.texts("=").back().y, 1.5 + 0.3);  // two lines
}

// The formula and check lines of a check at a detail point (a table without columns under a
// heading caption) are set at the size of running text, 96 characters on 17 cm, a row wider than
// that broken at a blank inside the right margin; the heading keeps the table's size.
TEST(PvlTable, FormulaLinesUnderAHeadingAreSetAtTheBodySize)
{
    const double body = 17.0 / 96;
    // 18 words of 7 characters behind an indent of 3: with the row's blank 11 words fit 96 cells
    std::string row = "   ";
    for (int i = 0; i < 18; ++i)
        row += (i ? " " : "") + std::string("f") + char('a' + i) + "=1.00";
    Laid l("#SHOWTABLE\n0 1 1\n \316b\316_Nachweis der Lastkombinationen\316r\n \n0 0 -1 -1\n " + row +
           "\n   U = 0.24\n#END_OF_TEXT\n");
    EXPECT_EQ(l.text("fa=1.00").words().front(), QStringLiteral("c=%1").arg(body, 0, 'f', 2));
    ASSERT_FALSE(l.texts("Lastkombinationen").empty()) << l.layout->dump().toStdString();
    EXPECT_EQ(l.text("Lastkombinationen").words().front(), QStringLiteral("c=%1").arg(kCell, 0, 'f', 2));
    EXPECT_NEAR(l.text("fa=1.00").x, 2.5 + 4 * body, 0.006);
    EXPECT_NEAR(l.text("fk=1.00").y, l.text("fa=1.00").y, 0.006);
    EXPECT_NEAR(l.text("fl=1.00").y, l.text("fa=1.00").y + 0.38, 0.006);  // the body's line height
    EXPECT_NEAR(l.text("fl=1.00").x, 2.5 + 4 * body, 0.006);
    EXPECT_NEAR(l.text("U").y, l.text("fa=1.00").y + 2 * 0.38, 0.006);
    for (const DumpRow &r : l.of("text"))
        if (r.words().last().startsWith(QLatin1Char('f'))) {
            EXPECT_LE(r.x + r.words().last().size() * body, 19.5 + 1e-6) << r.words().last().toStdString();
        }

    // the same rows without the heading caption are no formula lines: the table's size
    Laid t("#SHOWTABLE\n1 0 0\n Querschnittsbeschreibung\n0 0 -1 -1\n   U = 0.24\n#END_OF_TEXT\n");
    EXPECT_EQ(t.text("U").words().front(), QStringLiteral("c=%1").arg(kCell, 0, 'f', 2));
}
