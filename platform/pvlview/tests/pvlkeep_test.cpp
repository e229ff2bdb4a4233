// What a checking engineer reads wrongly on a printed page: a heading alone at the foot of a
// page with its block on the next, and a value rounded to zero printed with a minus sign.
#include "platform/pvlview/tests/pvltestsupport.h"

#include <gtest/gtest.h>

namespace {

// n lines of running text (style 4, 0.38 cm each) from the top of the first page.
std::string filler(int n)
{
    std::string lines;
    for (int i = 0; i < n; ++i)
        lines += " Zeile" + std::to_string(i) + "\n";
    return para(lines);
}

// A numbered heading of the second level as the print list writes it (its own paragraph).
std::string heading(const std::string &number, const std::string &text)
{
    return para(" \316H\316@" + number + "\316t" + text + "\316r\n", "0x40\n4\n0x0 1\n1 1.14\n");
}

// A drawing of 10 x 8 cm.
const std::string kDrawing = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 8\n 1  0 0 10 8\n -1\n";

TEST(PvlKeep, HeadingGoesToTheNextPageWithTheBlockItHeads)
{
    // 62 lines end at 1.5 + 62 * 0.38 = 25.06 cm; the page's text ends at 27.5 cm: the heading
    // (0.38 cm) would fit, the drawing below it (8 cm) would not.
    {
        Laid l(filler(62) + heading("5.1.2", "Wind von links") + kDrawing);
        const DumpRow h = l.text("links");
        ASSERT_EQ(l.of("box").size(), 1u);
        EXPECT_EQ(l.of("box")[0].page, 2);
        EXPECT_EQ(h.page, 2) << l.layout->dump().toStdString();
        EXPECT_DOUBLE_EQ(h.y, 1.5);
        EXPECT_LT(h.y, l.of("box")[0].y);
    }
    // two headings one below the other ("7.2 Stahl", "7.2.1 ...") before a table of ten rows:
    // 66 lines end at 26.58 cm, the two headings at 27.34 cm, the first row would end at 27.72
    // cm: both headings go with the table's first row
    {
        std::string rows;
        for (int i = 0; i < 10; ++i)
            rows += "    Stab" + std::to_string(i) + "    1.000\n";
        Laid l(filler(66) + heading("7.2", "Stahl") + heading("7.2.1", "Biegung") +
               "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n" + rows + "#END_OF_TEXT\n");
        EXPECT_EQ(l.text("Stahl").page, 2);
        EXPECT_EQ(l.text("Biegung").page, 2);
        EXPECT_EQ(l.text("Stab0").page, 2);
        EXPECT_LT(l.text("Stahl").y, l.text("Biegung").y);
    }
    // a diagram's title is a small drawing of its own with the space of the diagram reserved
    // before it: the heading above goes with title and diagram
    {
        Laid l(filler(62) + heading("5.3.2", "Wind von links") + "#RESERVESPACE\n 6\n" +
               "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 1\n 9 0 0.5 0 0 209 \256Titel\257\n -1\n" +
               "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n 1  0 0 10 5\n -1\n");
        EXPECT_EQ(l.text("links").page, 2);
        for (const DumpRow &b : l.of("box"))
            EXPECT_EQ(b.page, 2);
    }
    // the contour pictures below a heading: the writer remembers the write position for the
    // pictures side by side and reserves their space, then comes each picture's caption table
    // and its drawing; remembering the position moves nothing, so the heading goes with them
    {
        const std::string picture = "#SHOWTABLE\n0 1 1\n \316HVerformungen u\316\\x\316r [mm]\n"
                                    " min u = 0 mm\n 0 0 0\n0 0 -1 -1\n#END_OF_TEXT\n#SETYPOSCM\n 1 -0.4\n" +
                                    kDrawing;
        Laid l(filler(62) + heading("5.1.2", "Wind von links") + "#STOREYPOS\n 1\n#RESERVESPACE\n 5.15\n" +
               picture + "#RESTOREYPOS\n 1\n#SETMARGINSCM\n 1 8 0\n" + picture);
        EXPECT_EQ(l.text("links").page, 2) << l.layout->dump().toStdString();
        for (const DumpRow &b : l.of("box"))
            EXPECT_EQ(b.page, 2);
        EXPECT_EQ(l.texts("Verformungen").front().page, 2);
    }
    // headings of three levels, each after the space the writer reserves for it, before a
    // table of captions only (a check's title and kind) and the text below it: all go on
    {
        const std::string chapter = "#SETYPOSCM\n 1 0.254\n#RESERVESPACE\n 3\n";
        Laid l(filler(58) + chapter + para(" \316@7. Nachweisergebnisse\n", "0x0\n5\n") + chapter +
               heading("7.1", "Brand") + chapter + heading("7.1.1", "Brandschutz") +
               "#SHOWTABLE\n 1 2 0\n Nachweis 2: Stahl\n \n \316H\316_Stahl:\316r Stahlbauteile\n 0 0 0 0 0\n"
               "#SHOWTEXT\n Bemerkung:\n der Nachweis wird nicht gef\201hrt.\n#END_OF_TEXT\n");
        for (const char *word : {"Nachweisergebnisse", "Brand", "Brandschutz", "Stahl", "Bemerkung:"})
            EXPECT_EQ(l.text(word).page, 2) << word << "\n" << l.layout->dump().toStdString();
    }
    // the bold captions of a load listing (the action, then the load's kind) go with its table
    {
        Laid l(filler(66) + para(" \316b1: St\204ndige Einwirkung: Auflast\n", "0x0\n7\n") +
               para(" \316bAuflast\n", "0x0\n7\n") + "#SETYPOSCM\n 1 0.1\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n"
               "  Linienlast1   20.00\n#END_OF_TEXT\n");
        EXPECT_EQ(l.text("Einwirkung:").page, 2) << l.layout->dump().toStdString();
        EXPECT_EQ(l.text("Auflast").page, 2);
        EXPECT_EQ(l.text("Linienlast1").page, 2);
    }
    // a diagram's title without a space reserved for it goes with the diagram
    {
        Laid l(filler(62) + "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 16 0 1\n 13 0.2\n 7 5\n"
                            " 9 0 0.6 0 0.6 209 \256Verformungen min/max Stab 1\257\n -1\n" + kDrawing);
        ASSERT_EQ(l.of("box").size(), 2u);
        EXPECT_EQ(l.of("box")[0].page, 2) << l.layout->dump().toStdString();
        EXPECT_EQ(l.of("box")[1].page, 2);
    }
    // a row of a table that heads the rows below it (bold, or a group row with its band) goes
    // on with the two rows it heads; a row of its own fills the page
    {
        std::string rows;
        for (int i = 0; i < 66; ++i)
            rows += "    Zeile" + std::to_string(i) + "    1.000\n";
        rows += " \316bExtremierung 1/2:\316r max\n    Kopf1   2.000\n    Kopf2   3.000\n";
        rows += " \316{\316R0xf00} \316bGruppe 2\316r\n    Gruppe1   2.000\n";
        Laid l("#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n" + rows + "#END_OF_TEXT\n");
        EXPECT_EQ(l.text("Zeile65").page, 1) << l.layout->dump().toStdString();
        EXPECT_EQ(l.text("Extremierung").page, 2);
        EXPECT_EQ(l.text("Kopf2").page, 2);
        EXPECT_EQ(l.text("Gruppe").page, 2);
    }
    // room enough for the heading and the table's first row: it stays on the page
    {
        Laid l(filler(40) + heading("6.", "Lastsummen") +
               "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n    LF1    1.000\n#END_OF_TEXT\n");
        EXPECT_EQ(l.text("Lastsummen").page, 1);
        EXPECT_NEAR(l.text("Lastsummen").y, 1.5 + 40 * 0.38, 0.006);
        EXPECT_EQ(l.text("LF1").page, 1);
    }
    // a drawing higher than a page is shrunk onto one: the heading is not pushed on for it
    {
        Laid l(filler(10) + heading("3.", "Schnitt") +
               "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 40\n 1  0 0 10 40\n -1\n");
        EXPECT_EQ(l.text("Schnitt").page, 1);
    }
}

// The block "Nicht nachgewiesen" at the end of a check list, at every height of the page above
// it: its title stands with two of its lines (a note broken into two lines counts as two), and a
// title over a single note stays with the heading and the first lines that follow it. No
// state of the list (how many notes, how long) leaves the title above one line at the foot.
TEST(PvlKeep, TitleOfAShortTableNeverStandsAboveOneLineAtThePageFoot)
{
    const std::string title = "\n#SHOWTABLE\n1 0 0\n Nicht nachgewiesen\n0 0 -1 -1\n";
    const std::string longNote = "   Stahl, Grenzwerte c/t: nicht gef\201hrt: die Bemessung weist nur die "
                                 "Spannungen elastisch nach, c/t ist gesondert nachzuweisen und Ende\n";
    const std::string after = heading("9.", "Zusammenfassung") + para(" Gesamt1\n Gesamt2\n Gesamt3\n");
    struct Case {
        const char *name;
        std::string rows;
        const char *second;  // the word of the line that must share the title's page
    };
    const std::vector<Case> cases = {
        {"drei Zeilen", "   Note1 a\n   Note2 b\n   Note3 c\n", "Note2"},
        {"eine umbrochene Zeile", longNote, "Ende"},
        {"eine Zeile", "   Note1 a\n", "Gesamt2"},
    };
    for (const Case &c : cases)
        for (int n = 60; n <= 72; ++n) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(n) + " Zeilen davor");
            Laid l(filler(n) + title + c.rows + "#END_OF_TEXT\n" + after);
            const DumpRow head = l.text("nachgewiesen");
            EXPECT_EQ(head.page, l.text(c.second).page) << l.layout->dump().toStdString();
        }
}

// A block's head (an underlined title with the section, strength and stress lines below it, as
// over the board's table "Beanspruchung in m-Richtung"; a numbered heading with three lines of
// text) goes to the next page with its table's heading and first rows, at every height of the
// page above it; before, the head stood at the foot of the page with its table on the next. The
// formula lines over a plate check's diagram go with the diagram. A heading over long running
// text keeps only two of its lines.
TEST(PvlKeep, BlockHeadStaysWithItsFirstTable)
{
    std::string rows;
    for (int i = 0; i < 10; ++i)
        rows += "    Fuge" + std::to_string(i) + "    1.000\n";
    const std::string table = "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 20\n Stelle    Wert\n           [-]\n" + rows +
                              "#END_OF_TEXT\n";
    const std::string text = "0x0\n7\n";
    const std::string board = para(" \316_Beanspruchung in m-Richtung (senkrecht zur Fugenrichtung)\n", text) +
                              para(" A\316\\n\316r = 24000 mm\316/2\316r/m\n", text) +
                              para(" Festigkeit quer zur Faser\n", text) + para(" Zug im Brett\n", text);
    const std::string plate =
        heading("7.3", "Platte") + para(" Kombination1\n Lagenaufbau\n Bemessungswerte\n", text);
    for (const auto &head : {std::make_pair("Brett", board), std::make_pair("Platte", plate)})
        for (int n = 58; n <= 70; ++n) {
            SCOPED_TRACE(std::string(head.first) + ", " + std::to_string(n) + " Zeilen davor");
            Laid l(filler(n) + head.second + table);
            const int page = l.text("Fuge0").page;
            EXPECT_EQ(l.text("Fuge1").page, page) << l.layout->dump().toStdString();
            for (const char *word : {"m-Richtung", "Faser", "Brett", "Platte", "Bemessungswerte"})
                for (const DumpRow &r : l.texts(word))
                    EXPECT_EQ(r.page, page) << word;
        }
    // the formula lines that head a plate check's diagram (a bold caption row, the forces and the
    // design strengths) go on with the diagram
    const std::string formula = "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n  \316bExtremierung 1:\316r min mxx\n"
                                "   Kraefte: mxx = 3.23 kNm/m\n   Festigkeit: fd = kmod fk\n#END_OF_TEXT\n"
                                "#SETFLAGS\n 640\n";
    for (int n = 50; n <= 70; ++n) {
        SCOPED_TRACE(std::to_string(n) + " Zeilen davor");
        Laid l(filler(n) + formula + kDrawing);
        ASSERT_EQ(l.of("box").size(), 1u);
        for (const char *word : {"Extremierung", "kNm/m", "fk"})
            EXPECT_EQ(l.text(word).page, l.of("box")[0].page) << word << "\n" << l.layout->dump().toStdString();
    }
    // long running text under a heading: the heading with its first two lines stays on the page
    std::string running;
    for (int i = 0; i < 20; ++i)
        running += " Text" + std::to_string(i) + "\n";
    Laid l(filler(64) + heading("7.4", "Hinweise") + para(running, text) + table);
    EXPECT_EQ(l.text("Text1").page, 1) << l.layout->dump().toStdString();
    EXPECT_EQ(l.text("Hinweise").page, 1);
}

TEST(PvlKeep, ValuesThatReadAsZeroLoseTheirMinus)
{
    struct Case {
        const char *in, *kept, *dropped;
    } cases[] = {
        {"-0.000", " 0.000", "0.000"},
        {"U = -0.000 N/mm", "U =  0.000 N/mm", "U = 0.000 N/mm"},
        {"-0", " 0", "0"},
        {"-00.00 kN", " 00.00 kN", "00.00 kN"},
        {"(-0.0)", "( 0.0)", "(0.0)"},
        {"x\316r-0.000", "x\316r 0.000", "x\316r0.000"},  // after markup a number begins
        {"-0.001", "-0.001", "-0.001"},                      // not zero
        {"-0.5", "-0.5", "-0.5"},
        {"-0.000e+00", "-0.000e+00", "-0.000e+00"},          // an exponent follows
        {"Lf-0", "Lf-0", "Lf-0"},                            // a name
        {"1e-0", "1e-0", "1e-0"},
        {"3-0", "3-0", "3-0"},
        {"-", "-", "-"},
        {"- 0", "- 0", "- 0"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(pvlWithoutNegativeZero(c.in, true), c.kept) << c.in;
        EXPECT_EQ(pvlWithoutNegativeZero(c.in, false), c.dropped) << c.in;
    }

    // In a table the value keeps its column: "0.000" ends where "-1.250" ends above it.
    Laid t("#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n    a   -1.250\n    b   -0.000\n#END_OF_TEXT\n");
    ASSERT_EQ(t.texts("0.000").size(), 1u) << t.layout->dump().toStdString();
    EXPECT_TRUE(t.texts("-0.000").empty());
    const double cell = 17.0 / 106;
    EXPECT_NEAR(t.text("0.000").x + 5 * cell, t.text("-1.250").x + 6 * cell, 0.006);

    // A caption (a detail point's title) closes up where the sign stood: one blank after "=".
    Laid c("#SHOWTABLE\n1 0 0\n \316HKnoten 80 bei x = -0.00 m\316r\n0 0 -1 -1\n#END_OF_TEXT\n");
    const DumpRow eq = c.text("="), value = c.text("0.00");
    ASSERT_EQ(value.page, 1) << c.layout->dump().toStdString();
    const double captionCell = 17.0 / 106 * 1.2;
    EXPECT_NEAR(value.x - eq.x, 2 * captionCell, 0.006);

    // So do the formula lines of a check (a table without columns).
    Laid f("#SHOWTABLE\n0 1 0\n Nachweis der Lastkombinationen\n0 0 -1 -1\n   V = -0.000 kN\n#END_OF_TEXT\n");
    EXPECT_NEAR(f.text("0.000").x - f.text("=").x, 2 * 17.0 / 96, 0.006) << f.layout->dump().toStdString();

    // A label of a drawing (a diagram's axis): without the sign.
    Laid g("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 8\n 9 1 1 0 0 201 \256-0.00\257\n 9 1 3 0 0 201 \256-2.50\257\n -1\n");
    bool zero = false, negative = false;
    for (const DumpRow &r : g.of("gtext")) {
        zero = zero || r.rest.endsWith(" 0.00");
        negative = negative || r.rest.endsWith(" -2.50");
        EXPECT_FALSE(r.rest.endsWith("-0.00")) << r.rest.toStdString();
    }
    EXPECT_TRUE(zero) << g.layout->dump().toStdString();
    EXPECT_TRUE(negative);
}

}  // namespace
