// Paragraph blocks and in-line markup of print lists: positions on the character grid of the
// paragraph styles (characters per 17 cm: style 4 96, style 3 125; line 0.38 cm, 0.286 cm for the
// small styles), tabs, margins, end-record offsets, rules, bands and colours.
#include "platform/pvlview/tests/pvltestsupport.h"

#include <gtest/gtest.h>

namespace {

constexpr double kCell4 = 17.0 / 96;  // style 4

TEST(PvlText, ParagraphBodiesPlaceTheirLines)
{
    // the default block: one line at the corner of the text area, style 4
    {
        Laid l(para(" Hallo Welt\n"));
        const DumpRow r = l.text("Welt");
        EXPECT_EQ(r.page, 1);
        EXPECT_DOUBLE_EQ(r.y, 1.50);
        EXPECT_NEAR(r.x, 2.5 + 6 * kCell4, 0.006);
        EXPECT_EQ(l.text("Hallo").words().front(), "c=0.18");
    }
    // a style change inside the block: the second body governs the following lines
    {
        Laid l("\n#SHOWPARA\n0x0\n4\n-1\n eins\n#END_OF_TEXT\n0x4\n0x0\n3\n-1\n zwei\n drei\n"
               "#END_OF_TEXT\n0x0\n-1\n" + para(" vier\n"));
        EXPECT_DOUBLE_EQ(l.text("eins").y, 1.50);
        EXPECT_DOUBLE_EQ(l.text("zwei").y, 1.88);
        EXPECT_EQ(l.text("zwei").words().front(), "c=0.14");  // 17 / 125
        EXPECT_NEAR(l.text("drei").y, 1.88 + 0.286, 0.006);
        EXPECT_NEAR(l.text("vier").y, 1.88 + 2 * 0.286, 0.006);
    }
    // end-record offset -0.38: the next block stands on the same line
    {
        Laid l("\n#SHOWPARA\n0x0\n4\n-1\n a\n#END_OF_TEXT\n0x1000\n2 -0.38\n-1\n" + para(" b\n"));
        EXPECT_DOUBLE_EQ(l.text("b").y, l.text("a").y);
    }
    // a tab at 10 character columns, margins indent by 1.5 cm, space after and line factor
    {
        Laid l(para(" a\316tb\n", "0x40\n4\n0x0 1\n2 10\n") + para(" x\n", "0x20\n4\n2 1.5 2 0\n") +
               para(" f\n g\n", "0xc00\n4\n2\n2 0.5\n") + para(" h\n"));
        EXPECT_NEAR(l.text("b").x, 2.5 + 10 * kCell4, 0.006);
        EXPECT_DOUBLE_EQ(l.text("x").x, 4.00);
        EXPECT_NEAR(l.text("g").y - l.text("f").y, 0.76, 0.006);
        EXPECT_NEAR(l.text("h").y - l.text("g").y, 0.76 + 0.5, 0.006);
    }
    // the numbered heading: bold number at the margin, bold text at the tab of 1.14 cm
    {
        Laid l(para(" \316H\316@1.1.\316tText\316r\n", "0x40\n4\n0x0 1\n1 1.14\n"));
        const DumpRow n = l.text("1.1."), t = l.text("Text");
        EXPECT_DOUBLE_EQ(n.x, 2.50);
        EXPECT_TRUE(n.words().contains("b"));
        EXPECT_DOUBLE_EQ(t.x, 3.64);
        EXPECT_TRUE(t.words().contains("b"));
    }
}

TEST(PvlText, MarkupRunsRulesBandsAndColours)
{
    Laid l(para(" a\316bB\316r m\316/2\316r\316\\x\316rz\n"
                " \316{\316L 0 -1 -1 0.5 0.5 }\n"
                " \316{\316R3845 -1 -1 -1 -1}Band\n"
                " a\316{C 1 230 0 0}rot\316{C 768}b\n"
                " \316{\316R0 9.5}q\316{U1 3}\316Xk\n"));
    EXPECT_FALSE(l.text("a").words().contains("b"));
    EXPECT_TRUE(l.text("B").words().contains("b"));
    // raised and lowered characters advance 0.8 of a cell
    const DumpRow up = l.text("2"), down = l.text("x");
    EXPECT_TRUE(up.words().contains("up"));
    EXPECT_TRUE(down.words().contains("down"));
    EXPECT_NEAR(up.x, 2.5 + 4 * kCell4, 0.006);
    EXPECT_NEAR(down.x, 2.5 + 4.8 * kCell4, 0.006);
    EXPECT_NEAR(l.text("z").x, 2.5 + 5.6 * kCell4, 0.006);
    // the rule crosses the text area at the middle of the second line
    const std::vector<DumpRow> lines = l.of("line");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[0].x, 2.50);
    EXPECT_NEAR(lines[0].y, 1.50 + 0.38 + 0.19, 0.006);
    EXPECT_EQ(lines[0].rest, "19.50 2.07");
    // band 3845: strong (10 %) + 8 % + 5 x 0.6 % grey behind the whole third line
    const std::vector<DumpRow> rects = l.of("rect");
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_DOUBLE_EQ(rects[0].y, 2.26);
    EXPECT_EQ(rects[0].rest, "17.00 0.38 g=0.21");
    // hexadecimal-free short form "R0 9.5": from column 9.5 to the right edge, 8 %
    EXPECT_NEAR(rects[1].x, 2.5 + 9.5 * kCell4, 0.006);
    EXPECT_TRUE(rects[1].rest.endsWith("g=0.08"));
    // underline command from column 1 to 3
    EXPECT_NEAR(lines[1].x, 2.5 + kCell4, 0.006);
    // red run until {C 768}; the unknown code X is dropped with its code character
    EXPECT_TRUE(l.text("rot").words().contains("#e60000"));
    EXPECT_FALSE(l.text("b").words().contains("#e60000"));
    EXPECT_FALSE(l.text("k").kind.isEmpty());
    EXPECT_EQ(l.layout->log().size(), 1u);
}

TEST(PvlText, RecordLinesInsideTextBlocksAndPlainText)
{
    // a record line inside a paragraph is taken there and the text goes on; CRLF line ends
    Laid l("\r\n#SHOWPARA\r\n0x0\r\n4\r\n-1\r\n eins\r\n#SETYPOSCM\r\n 1 1\r\n zwei\r\n#END_OF_TEXT\r\n0x0\r\n-1\r\n"
           "#SHOWTEXT\n  drei\n#END_OF_TEXT\n");
    EXPECT_DOUBLE_EQ(l.text("eins").y, 1.50);
    EXPECT_DOUBLE_EQ(l.text("zwei").y, 2.88);
    EXPECT_DOUBLE_EQ(l.text("zwei").x, 2.50);
    // "#SHOWTEXT" keeps the first blank: two cells of the 106-character grid
    EXPECT_NEAR(l.text("drei").x, 2.5 + 2 * 17.0 / 106, 0.006);
    EXPECT_TRUE(l.doc.log().empty());
}

TEST(PvlText, PrintFontGlyphs)
{
    // the five codes where the print font differs from the sheet font
    EXPECT_EQ(pvlGlyphs("\354\362\363\367\270"), QString::fromUtf8("∞≥≤≈ψ"));
    EXPECT_EQ(pvlGlyphs("Ma\341stab"), QString::fromUtf8("Maßstab"));
}

} // namespace
