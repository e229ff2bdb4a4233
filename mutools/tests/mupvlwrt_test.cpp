// The print-list writer: positions, headings, text paragraphs, formula and check lines and
// column tables. Expected bytes are written by hand from the print-list format.
#include "mutools/mupvlwrt.h"

#include "kvtlib/kvtpvl.h"
#include "mutools/mumessage.h"
#include "mutools/tests/pvlbytes.h"
#include "platform/os/osenv.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStdout;

namespace {

// A fresh writer for each test.
class PvlWriter : public ::testing::Test {
protected:
    // The writer keeps its settings, counters and open slots between calls, not in an object, so
    // what one test leaves behind would reach the next one. Each setting that the expected bytes
    // depend on is put back here before every test of the fixture.
    void SetUp() override
    {
        // These calls write into the list as well as changing state, so they need an open file.
        // The bytes they produce are of no interest and the returned string is dropped.
        bytesOf([](FILE *fp) {
            PVL_endText(fp);
            Pvl_Set_Left_Margin(fp, 0);
            Pvl_Set_Right_Margin(fp, 0);
        });
        // 338 selects the paragraph form with "#SHOWPARA". The tests that set 334 get the older
        // "#SHOWGRAFIC" and "#SHOWTABLE" forms from the same calls.
        Set_Pvl_Format_Level(338);
        // The width reappears in the expectations: 17 is where the "!!" of a failed check is
        // placed, and the base for the characters per line.
        Set_Pvl_Text_Width(17.0);
        Set_Pvl_Zero_Trim(0);
        Init_Pvl_Writer(3, 1, 0);
        Set_Pvl_Bookmark_Depth(2);
        Set_Pvl_Folder_Depth(3);
        Pvl_Free_Y_Positions();
        Clear_Pvl_Footnotes();
    }
};

// Closing lines of a paragraph that carries no position step. Level-1 headings and failed formula
// checks end with 0x1000 or 0x1004 and a step instead, so those tests spell the ending out.
const std::string kEnd = "#END_OF_TEXT\n0x0\n-1\n";

} // namespace

// ---- Positions and headings --------------------------------------------------------------------

TEST_F(PvlWriter, HeadingNumbersAndBookmarks)
{
    // Expectations inside the lambda check state after each call, while the returned bytes are
    // checked as a whole afterwards.
    const std::string bytes = bytesOf([](FILE *fp) {
        // A heading raises the counter of its own level and clears the deeper ones: after "1.2."
        // the next level 1 gives "2.", and the level 2 that follows starts again at "2.1.".
        const struct { int level; const char *number; } steps[] = {
            {1, "1."}, {2, "1.1."}, {2, "1.2."}, {1, "2."}, {2, "2.1."}, {3, "2.1.1."}};
        for (const auto &s : steps) {
            Print_Pvl_Heading(fp, s.level, "Kapitel %d", s.level);
            EXPECT_STREQ(Get_Pvl_Heading_Number(), s.number);
        }
    });
    // Level 1 opens a folder, level 2 a plain entry, level 3 none; the second level-1 heading
    // closes the open folder first.
    EXPECT_EQ(countOf(bytes, "#BOOKMARK\n 16\n"), 2u);
    // One entry each for 1.1., 1.2. and 2.1.
    EXPECT_EQ(countOf(bytes, "#BOOKMARK\n 0\n"), 3u);
    // A single close for two opened folders, because no further level-1 heading follows to close
    // the second.
    EXPECT_EQ(countOf(bytes, "#BOOKMARK\n 17\n \n"), 1u);
    EXPECT_LT(bytes.find("#BOOKMARK\n 17\n"), bytes.find("#BOOKMARK\n 16\n \316@2. Kapitel 1\n"));
    // Level 3 lies below the bookmark depth of 2 set in SetUp. A bookmark would repeat the number
    // and make the count 2.
    EXPECT_EQ(countOf(bytes, "2.1.1."), 1u);  // printed, no bookmark

    // Restarting the writer clears the counters, so "A" is number 1 again and not 3.
    Init_Pvl_Writer(3, 1, 0);
    bytesOf([](FILE *fp) {
        Print_Pvl_Heading(fp, 1, "A");
        Print_Pvl_Heading(fp, 3, "B");
        // A skipped level shows as 0; it is not raised to 1.
        EXPECT_STREQ(Get_Pvl_Heading_Number(), "1.0.1.");
        Print_Pvl_Heading(fp, 8, "C");
        // Level 8 is limited to 6, the deepest counter, which gives six numbers with zeros for the
        // skipped levels 4 and 5.
        EXPECT_STREQ(Get_Pvl_Heading_Number(), "1.0.1.0.0.1.");
        EXPECT_EQ(Get_Pvl_Heading_Counter(6), 1);
        // Nothing without a file or with a negative level.
        Print_Pvl_Heading(nullptr, 1, "X");
        Print_Pvl_Heading(fp, -1, "X");
        // Still 1 from heading "A": a refused call must leave the counters alone as well as the
        // list.
        EXPECT_EQ(Get_Pvl_Heading_Counter(1), 1);
    });
}

// Headings of sections that may stay empty: written, with their number, only when a heading of
// a deeper level (or the section's text) follows; an empty section takes no number.
TEST_F(PvlWriter, HeadingsOfEmptySectionsAreNotWritten)
{
    const std::string bytes = bytesOf([](FILE *fp) {
        Print_Pvl_Heading(fp, 1, "Eingabe");
        // From here on headings wait in the writer. "Leer A" waits below "Ergebnisse", and "Voll
        // B" then takes the place of "Leer A" because it has the same level and nothing came in
        // between.
        Print_Pvl_Heading_If_Content(fp, 1, "Ergebnisse");
        Print_Pvl_Heading_If_Content(fp, 2, "Leer A");
        Print_Pvl_Heading_If_Content(fp, 2, "Voll B");
        // A level-3 heading is content for both waiting levels, so "Ergebnisse" (2.) and "Voll B"
        // (2.1.) are written first and numbered at that moment, then this one as 2.1.1.
        Print_Pvl_Heading(fp, 3, "Tabelle");
        EXPECT_STREQ(Get_Pvl_Heading_Number(), "2.1.1.");
        Print_Pvl_Heading_If_Content(fp, 2, "Leer C");
        Print_Pvl_Heading_If_Content(fp, 2, "Text D");
        // Stands for the start of the section's text, which has no heading of its own to release
        // the waiting ones. "Leer C" was already replaced by "Text D", so D gets 2.2.
        Print_Pvl_Pending_Headings(fp);
        EXPECT_STREQ(Get_Pvl_Heading_Number(), "2.2.");
        Print_Pvl_Heading_If_Content(fp, 1, "Leeres Kapitel");
        Print_Pvl_Heading_If_Content(fp, 2, "Leer E");
        // A written heading of level 1 is not content for a waiting level 1, so both waiting
        // headings are discarded and the number goes from 2. straight to 3.
        Print_Pvl_Heading(fp, 1, "Zusammenfassung");
        EXPECT_STREQ(Get_Pvl_Heading_Number(), "3.");
        Print_Pvl_Heading_If_Content(fp, 1, "Am Ende verworfen");
        // Discards without writing. Otherwise "Anhang", being of level 2, would release the
        // waiting chapter as 4. and become 4.1. instead of 3.1.
        Drop_Pvl_Pending_Headings();
        Print_Pvl_Heading(fp, 2, "Anhang");
        EXPECT_STREQ(Get_Pvl_Heading_Number(), "3.1.");
    });
    // The tab code \316t between number and title occurs in the printed paragraph, while a
    // bookmark has a blank there, so a count of 1 is not disturbed by bookmarks.
    for (const char *written : {"1.\316tEingabe", "2.\316tErgebnisse", "2.1.\316tVoll B", "2.1.1.\316tTabelle",
                                "2.2.\316tText D", "3.\316tZusammenfassung", "3.1.\316tAnhang"})
        EXPECT_EQ(countOf(bytes, written), 1u) << written;
    for (const char *dropped : {"Leer", "Leeres Kapitel", "verworfen"})
        EXPECT_EQ(countOf(bytes, dropped), 0u) << dropped;
    // Released headings must come out from the outermost level inwards, followed by the heading
    // that released them.
    EXPECT_LT(bytes.find("Ergebnisse"), bytes.find("Voll B"));
    EXPECT_LT(bytes.find("Voll B"), bytes.find("Tabelle"));

    // A new list forgets a heading still waiting.
    bytesOf([](FILE *fp) { Print_Pvl_Heading_If_Content(fp, 1, "Alt"); });
    Init_Pvl_Writer(3, 1, 0);
    // Level 2 is deeper than the waiting level 1, so "Alt" would be released here if the restart
    // had kept it.
    EXPECT_EQ(countOf(bytesOf([](FILE *fp) { Print_Pvl_Heading(fp, 2, "Neu"); }), "Alt"), 0u);
}

TEST_F(PvlWriter, LevelOneHeadingBytes)
{
    // The heading is printed from margin 0. Afterwards the margin moves to 1.14, the tab position
    // of the title, so that the text below lines up with the title and not with the number.
    const std::string bytes = bytesOf([](FILE *fp) { Print_Pvl_Heading(fp, 1, "%s", "Eingabe"); });
    // Tab: 3 levels x 0.28 + 0.3 = 1.14 cm.
    EXPECT_EQ(bytes, "#SETMARGINSCM\n 1 0 0\n"
                     "#SETYPOSCM\n 1 0.254\n"
                     "#RESERVESPACE\n 3\n"
                     "#BOOKMARK\n 16\n \316@1. Eingabe\n"
                     "\n#SHOWPARA\n0x40\n5\n0x0 1\n1 1.14\n-1\n \316@1.\316tEingabe\n"
                     "#END_OF_TEXT\n0x1000\n2 0.1\n-1\n"
                     "#SETYPOSCM\n 1 0.1\n"
                     "#SETMARGINSCM\n 1 1.14 0\n"
                     "#SETYPOSCM\n 1 -0.19\n");
    // The margin is held in single precision. 1.14 as float and as double differ by far more than
    // EXPECT_DOUBLE_EQ tolerates, so the expected value has to go through float too.
    EXPECT_DOUBLE_EQ(Pvl_Get_Left_Margin(), double(1.14f));
}

TEST_F(PvlWriter, UnnumberedCountedAndLevelZeroHeadings)
{
    // Without numbering the paragraph has no number, tab or tab stop, the title stands between
    // \316H and \316r, and the margin stays at 0 because there is no title column to line up with.
    Set_Pvl_Unnumbered();
    std::string bytes = bytesOf([](FILE *fp) { Print_Pvl_Heading_NoBookmark(fp, 2, "Wand"); });
    EXPECT_EQ(bytes, "#SETMARGINSCM\n 1 0 0\n#SETYPOSCM\n 1 0.254\n#RESERVESPACE\n 3\n"
                     "\n#SHOWPARA\n0x0\n4\n-1\n \316HWand\316r\n" + kEnd +
                     "#SETMARGINSCM\n 1 0 0\n");
    EXPECT_EQ(Get_Pvl_Heading_Number(), nullptr);
    // The next step expects "1." in the bookmark, so numbering has to be on again.
    Set_Pvl_Numbered();

    // Counting: counters and bookmark, no paragraph, no position step.
    bytes = bytesOf([](FILE *fp) { Count_Pvl_Heading(fp, 1, "%s", "50%"); });
    EXPECT_EQ(bytes, "#BOOKMARK\n 16\n \316@1. 50%\n");

    // Level 0 is a heading outside the numbering: no number, bookmark, reserved space or margin
    // change, just a small step of 0.114 cm before it.
    bytes = bytesOf([](FILE *fp) { Print_Pvl_Heading(fp, 0, "Lager"); });
    EXPECT_EQ(bytes, "#SETYPOSCM\n 1 0.114\n\n#SHOWPARA\n0x0\n4\n-1\n \316HLager\316r\n" + kEnd);
}

TEST_F(PvlWriter, GraphicsFormOfHeadings)
{
    Set_Pvl_Format_Level(334);
    std::string bytes = bytesOf([](FILE *fp) { Print_Pvl_Heading(fp, 1, "Eingabe"); });
    // Here number and title are two separate texts at 0 and 1.14 cm in a drawing 17 cm wide and
    // 0.8 cm high. The bookmark comes after the drawing, not before it, and carries the title
    // without its number.
    EXPECT_EQ(bytes, "#SETMARGINSCM\n 1 0 0\n#RESERVESPACE\n 3\n"
                     "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                     " 0.000000 17.000000 0.000000 0.800000\n 7 5\n"
                     " 2 0.000000 0.200000 \2561.\257\n"
                     " 2 1.140000 0.200000 \256Eingabe\257\n -1\n"
                     "#BOOKMARK\n 16\n Eingabe\n#BOOKMARK\n 15\n \n"
                     "#SETYPOSCM\n 1 -0.6\n#SETMARGINSCM\n 1 1.14 0\n"
                     "#SETYPOSCM\n 1 -0.19\n");
    bytes = bytesOf([](FILE *fp) { Print_Pvl_Heading(fp, 2, "Wand"); });
    EXPECT_NE(bytes.find(" 7 4\n"), std::string::npos);
    EXPECT_NE(bytes.find(" 0.000000 17.000000 0.000000 0.700000\n"), std::string::npos);
    // Bold by overprinting: the second level's number at 0.28 cm, four times.
    EXPECT_NE(bytes.find(" 2 0.280000 0.100000 \2561.\257\n 2 0.290000 0.100000 \2561.\257\n"
                         " 2 0.280000 0.110000 \2561.\257\n 2 0.290000 0.110000 \2561.\257\n"),
              std::string::npos);
    // The title is overprinted like the number. The delimiters \256 and \257 belong to the drawn
    // text, so a plain bookmark title would not add to the count.
    EXPECT_EQ(countOf(bytes, "\256Wand\257"), 4u);
}

TEST_F(PvlWriter, StoredPositionsAndCharactersPerLine)
{
    std::string log;
    const std::string bytes = bytesOf([&](FILE *fp) {
        // Takes every slot; indices are given out in ascending order from 0.
        for (int i = 0; i < PVL_Y_SLOTS; ++i)
            EXPECT_EQ(Pvl_Store_Y_Position(fp), i);
        // The message about missing slots goes to standard output, so the capture is opened just
        // around the failing call.
        CaptureStdout();
        EXPECT_EQ(Pvl_Store_Y_Position(fp), -1);
        log = GetCapturedStdout();
        // Restoring writes the position and frees its slot; the return to slot 4 further down
        // writes the same command but keeps the slot taken. That is why the next store gets 3.
        Pvl_Restore_Y_Position(fp, 3);
        Pvl_Restore_Y_Position(fp, 3);  // freed: nothing more
        Pvl_Return_Y_Position(fp, 4);
        EXPECT_EQ(Pvl_Store_Y_Position(fp), 3);
        Pvl_Restore_Y_Position(fp, 12);
        EXPECT_EQ(Pvl_Store_Y_Position(nullptr), -1);
    });
    EXPECT_EQ(log, "Fehler in 'mupvlwrt': Kein Positionierungsindex mehr frei!\n");
    // Ten stores from the loop plus the reuse of slot 3. The refused store must not write a
    // command.
    EXPECT_EQ(countOf(bytes, "#STOREYPOS\n"), 11u);
    EXPECT_NE(bytes.find("#STOREYPOS\n 9\n#RESTOREYPOS\n 3\n#RESTOREYPOS\n 4\n#STOREYPOS\n 3\n"),
              std::string::npos);

    bytesOf([](FILE *fp) {
        Pvl_Set_Left_Margin(fp, 8.5);
        EXPECT_EQ(Pvl_Chars_Per_Line(4), 48);   // 96 x 8.5 / 17
        Pvl_Set_Left_Margin(fp, 0);
        EXPECT_EQ(Pvl_Chars_Per_Line(11), 96);  // not in the table
        EXPECT_EQ(Pvl_Text_Chars_Per_Line(), 106);
    });
    // Two lines of 0.38 cm make 0.76, and one small line takes 0.286 cm.
    EXPECT_EQ(bytesOf([](FILE *fp) {
                  Pvl_Skip_Lines(fp, 2);
                  Pvl_Reserve_Small_Lines(fp, 1);
                  Pvl_Set_Y_Position_Mode4(fp);
              }),
              "#SETYPOSCM\n 1 0.76\n#RESERVESPACE\n 0.286\n#SETYPOSCM\n 4 0\n");
}

// ---- Text paragraphs -----------------------------------------------------------------------------

TEST_F(PvlWriter, RaisedDigitsAndReopenedMarkup)
{
    // \316r ends all markup, including bold that was open before the raised digit. In the second
    // case bold is therefore opened again after the digit; in the third it was already closed, and
    // reopening it would make the rest bold.
    const struct { const char *in, *out; } cases[] = {
        {"m\375", "m\316/2\316r"},
        {"\316bA = 3 m\375 x", "\316bA = 3 m\316/2\316r\316b x"},
        {"\316ba\316r m\372", "\316ba\316r m\316/3\316r"},
    };
    for (const auto &c : cases) {
        const std::string bytes = bytesOf([&](FILE *fp) { Print_Pvl_Text(fp, "%s", c.in); });
        EXPECT_EQ(bytes, "\n#SHOWPARA\n0x0\n7\n-1\n " + std::string(c.out) + "\n" + kEnd) << c.in;
    }
    // Ten raised digits (40 bytes more) keep the end of the text.
    const std::string bytes = bytesOf([](FILE *fp) {
        // Each one-byte digit becomes the five bytes \316/2\316r, so the output is much longer
        // than the input. A buffer sized by the input would cut off " Ende".
        Print_Pvl_Text(fp, "%s", "\375\375\375\375\375\375\375\375\375\375 Ende");
    });
    EXPECT_EQ(countOf(bytes, "\316/2\316r"), 10u);
    EXPECT_NE(bytes.find(" Ende\n"), std::string::npos);
}

TEST_F(PvlWriter, ZeroTrimmingAndPercent)
{
    Set_Pvl_Zero_Trim(1);
    // Zeros are cut at the end of a decimal fraction, and the point goes too when nothing remains
    // behind it: "5.000" becomes "5". A zero inside (3.05), a point without decimals (3.) and a
    // number without a leading digit (.50) stay as they are.
    const struct { const char *in, *out; } cases[] = {
        {"l = 2.50 m", "l = 2.5 m"}, {"5.000", "5"}, {"3.05", "3.05"},
        {"Pos. 3.", "Pos. 3."}, {".50", ".50"}, {"10.0 kN und 7.10", "10 kN und 7.1"},
    };
    for (const auto &c : cases) {
        const std::string bytes = bytesOf([&](FILE *fp) { Print_Pvl_Text(fp, "%s", c.in); });
        EXPECT_EQ(bytes, "\n#SHOWPARA\n0x0\n7\n-1\n " + std::string(c.out) + "\n" + kEnd) << c.in;
    }
    Set_Pvl_Zero_Trim(0);
    // A newline at the end of the text is taken as the end of the line and not doubled.
    const std::string bytes = bytesOf([](FILE *fp) { Print_Pvl_Text(fp, "%s", "100 %\n"); });
    EXPECT_EQ(bytes, "\n#SHOWPARA\n0x0\n7\n-1\n 100 %\n" + kEnd);
    // The length up to the last character that is not blank; a null pointer counts as empty.
    EXPECT_EQ(Trimmed_Length("ab  "), 2);
    EXPECT_EQ(Trimmed_Length("   "), 0);
    EXPECT_EQ(Trimmed_Length(""), 0);
    EXPECT_EQ(Trimmed_Length(nullptr), 0);
}

TEST_F(PvlWriter, WarningsRemarksTitlesAndVersion)
{
    // After the text the position goes back one line (-0.38) and the margin to 17, so "!!" stands
    // beside the warning at the right edge. The margin must then return to 0 for what follows.
    std::string bytes = bytesOf([](FILE *fp) { Print_Pvl_Warning(fp, "Achtung 5%", 0); });
    EXPECT_EQ(bytes, "#RESERVESPACE\n 0.76\n"
                     "\n#SHOWPARA\n0x0\n7\n-1\n Achtung 5%\n" + kEnd +
                     "#SETYPOSCM\n 1 -0.38\n#SETMARGINSCM\n 1 17 0\n"
                     "\n#SHOWPARA\n0x0\n7\n-1\n \316b!!\n" + kEnd +
                     "#SETMARGINSCM\n 1 0 0\n");
    // A last argument of 1 leaves out the "!!" and with it the steps and margin changes.
    bytes = bytesOf([](FILE *fp) { Print_Pvl_Warning(fp, "Hinweis", 1); });
    EXPECT_EQ(bytes, "#RESERVESPACE\n 0.76\n\n#SHOWPARA\n0x0\n7\n-1\n Hinweis\n" + kEnd);

    bytes = bytesOf([](FILE *fp) {
        Print_Pvl_Remark(fp, "r%d", 1);
        Print_Pvl_Title(fp, "T");
        Print_Pvl_Tab_Text(fp, 4.5, "a\316tb\n");
    });
    EXPECT_EQ(bytes, "\n#SHOWPARA\n0x0\n3\n-1\n r1\n" + kEnd + "\n#SHOWPARA\n0x0\n5\n-1\n T\n" + kEnd +
                         "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 4.5\n-1\n a\316tb\n" + kEnd);

    osSetEnv("EXEC", "/nicht/vorhanden");
    bytes = bytesOf([](FILE *fp) { Print_Pvl_Program_Version(fp, "kolps"); });
    osSetEnv("EXEC", nullptr);
    // 18 characters: left margin 0 - 18 x 0.13333 + 17 + 1 = 15.60006 cm.
    EXPECT_EQ(bytes, "#SETMARGINSCM\n 1 15.6001 0\n\n#SHOWPARA\n0x0\n3\n-1\n KOLPS Version: ???\n" + kEnd +
                         "#SETMARGINSCM\n 1 0 0\n");
    EXPECT_EQ(bytesOf([](FILE *) { Print_Pvl_Text(nullptr, "x"); }), "");
}

TEST_F(PvlWriter, GraphicsEraTextForms)
{
    Set_Pvl_Format_Level(334);
    const std::string bytes = bytesOf([](FILE *fp) {
        Print_Pvl_Text(fp, "abc");
        // In this form the final newline is not absorbed as in a paragraph: it leaves a blank row
        // in the table and an additional step of -0.38 cm, the height of one line.
        Print_Pvl_Text(fp, "\316_u\316r\n");
        Print_Pvl_Remark(fp, "r");
        Print_Pvl_Title(fp, "t");
    });
    EXPECT_EQ(bytes, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n abc\n#END_OF_TEXT\n#SETYPOSCM\n 1 -0.601133\n"
                     "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n \316_u\316r\n \n#END_OF_TEXT\n"
                     "#SETYPOSCM\n 1 -0.38\n#SETYPOSCM\n 1 -0.601133\n"
                     "#SHOWTABLE\n 0 0 1\n r\n 0 0 0 0\n#SETYPOSCM\n 1 -0.85\n"
                     "#SHOWTABLE\n 1 0 0\n t\n 0 0 0 0\n#SETYPOSCM\n 1 -0.9\n");
}

// ---- Formula and check lines ------------------------------------------------------------------------

TEST_F(PvlWriter, FormulaTables)
{
    std::string bytes = bytesOf([](FILE *fp) {
        // The first column starts at 0 and needs no tab, so three columns give two tab stops.
        Set_Pvl_Formula_Tabs3(0, 4, 8);
        Print_Pvl_Formula_Row3(fp, "a", "b", "%d%%", 5);
        End_Pvl_Formula(fp);
    });
    EXPECT_EQ(bytes, "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 4\n2 8\n-1\n a\316tb\316t5%\n" + kEnd);

    // A table begun while another is open: the first ends, the second prints all its cells.
    bytes = bytesOf([](FILE *fp) {
        Set_Pvl_Formula_Tabs3(0, 4, 8);
        Print_Pvl_Formula_Cell(fp, "a");
        // Here the first column starts at 2 cm, so both columns need a stop and "x" is preceded by
        // a tab as well.
        Set_Pvl_Formula_Tabs2(2, 10);
        Print_Pvl_Formula_Cell(fp, "x");
        Print_Pvl_Formula_Cell(fp, "y");
        End_Pvl_Formula(fp);
        // Ending the table closed it, so this cell has no table to go into and must write nothing.
        Print_Pvl_Formula_Cell(fp, "nach dem Ende");
    });
    EXPECT_EQ(bytes, "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 4\n2 8\n-1\n a\n" + kEnd +
                         "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 2\n2 10\n-1\n \316tx\316ty\n" + kEnd);

    // A failed check: bold values, the note and "!!" right of the text area one line up.
    bytes = bytesOf([](FILE *fp) {
        Set_Pvl_Formula_Tabs3(0, 4, 8);
        // The 0 marks the check as failed. The sign and both values share the third cell, and the
        // step of -0.38 in the paragraph's ending puts "!!" on the same line as the row.
        Print_Pvl_Formula_Check(fp, "s", "=", "%.2f", 3.5, '>', "%.2f", 3.0, 0, "zu hoch");
        End_Pvl_Formula(fp);
    });
    EXPECT_EQ(bytes, "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 4\n2 8\n-1\n"
                     " s\316t=\316t\316b3.50\316b > \316b3.00\316b  zu hoch\n"
                     "#END_OF_TEXT\n0x1004\n2 -0.38\n0x60\n7\n2 17 2 0\n0x0 2\n2 4\n2 8\n-1\n \316b!!\n" + kEnd);
}

TEST_F(PvlWriter, ComparisonsAndChecks)
{
    // Equality is judged on the printed digits: with 2 decimals 1.004 and 1.0 both print as 1.00,
    // giving '='. With 3 decimals 0.995 and 1.000 differ in print but lie within the tolerance
    // 0.01, giving the sign \367.
    EXPECT_EQ(Pvl_Compare_Sign_Tol(1.004, 1.0, 2, 0.01), '=');
    EXPECT_EQ(Pvl_Compare_Sign_Tol(0.995, 1.0, 3, 0.01), '\367');
    EXPECT_EQ(Pvl_Compare_Sign_Tol(0.9, 1.0, 2, 0.01), '<');
    EXPECT_EQ(Pvl_Compare_Sign_Tol(1.2, 1.0, 2, 0.01), '>');
    EXPECT_EQ(Pvl_Compare_Sign(2.004, 2.0, 2), '=');

    char out[PVL_CHECK_TEXT];
    // 3.0 is below 3.001, yet both print as 3.00, so ">=" counts as met. A reader must not see
    // "3.00 = 3.00" reported as a failure.
    EXPECT_STREQ(Format_Pvl_Check("f", 3.0, ">=", 3.001, 2, out), "3.00 = 3.00");
    EXPECT_STREQ(Format_Pvl_Check("f%d", 2.0, ">=", 3.0, 2, out), "2.00 < 3.00  \210  f%d = 3.00");
    // Equal values do not meet a strict "<", so the name and limit are appended as for a failed
    // check.
    EXPECT_STREQ(Format_Pvl_Check("f", 3.0, "<", 3.0, 1, out), "3.0 = 3.0  \210  f = 3.0");
    // For an unknown relation the comparison is printed without a verdict.
    EXPECT_STREQ(Format_Pvl_Check("f", 9.0, "?", 3.0, 1, out), "9.0 > 3.0");
    // The fifth argument chooses what is appended: with 0 the text ends in 0.80 and with 2 in 1.2,
    // while 3 appends nothing. The name "%s" and unit "%" must be copied literally. With a null
    // unit the blank after the appended value remains.
    EXPECT_STREQ(Format_Pvl_Comparison(0.8, 1.0, 2, 0.01, 0, "%s", "%"), "0.80 % < 1.00 %  \210 %s = 0.80 %");
    EXPECT_STREQ(Format_Pvl_Comparison(1.2, 1.0, 1, 0.0, 2, "k", nullptr), "1.2 > 1.0  \210 k = 1.2 ");
    EXPECT_STREQ(Format_Pvl_Comparison(1.2, 1.0, 1, 0.0, 3, "k", nullptr), "1.2 > 1.0");

    std::string bytes;
    bytes = bytesOf([](FILE *fp) {
        EXPECT_EQ(Print_Pvl_Check(fp, "w", 3.5, "<=", 3.0, 2, "mm", "ok", "nicht erf\201llt"), 0);
    });
    EXPECT_NE(bytes.find(" w \316b3.50 > 3.00\316r mm \316bnicht erf\201llt\n"), std::string::npos);
    EXPECT_EQ(countOf(bytes, "\316b!!"), 1u);
    // Without a text for the failed case the "!!" is left out too, but the result is still 0.
    bytes = bytesOf([](FILE *fp) { EXPECT_EQ(Print_Pvl_Check(fp, "w", 3.5, "<=", 3.0, 2, "mm", "ok", nullptr), 0); });
    EXPECT_EQ(countOf(bytes, "!!"), 0u);
    // Name, unit and note are data, not formats. Taken as a format, "%n" would make printf write
    // through an argument that was not passed. The printed sign is the one found, "<", not the
    // "<=" asked for.
    bytes = bytesOf([](FILE *fp) { EXPECT_EQ(Print_Pvl_Check(fp, "%n", 2.5, "<=", 3.0, 1, "%", "ok %d", "x"), 1); });
    EXPECT_EQ(bytes, "#RESERVESPACE\n 0.76\n\n#SHOWPARA\n0x0\n7\n-1\n %n 2.5 < 3.0\316r % ok %d\n" + kEnd);
}

// ---- Column tables --------------------------------------------------------------------------------

namespace {

// Columns allocated and kept for the table tests.
struct Columns {
    // Owned by this struct. The destructor gives the array back by requesting 0 columns, which
    // also happens when an ASSERT leaves the test early.
    PvlTabellenSpalte *c = nullptr;
    explicit Columns(int n) { Alloc_Pvl_Columns(n, &c); }
    ~Columns() { Alloc_Pvl_Columns(0, &c); }
};

// Fills a column of doubles. Text fields that are too long are cut to the field size.
void numeric(PvlTabellenSpalte &c, const char *heading, const char *unit, int width, int decimals,
             const double *data)
{
    std::snprintf(c.heading, sizeof c.heading, "%s", heading);
    std::snprintf(c.unit, sizeof c.unit, "%s", unit);
    c.width = width;
    c.decimals = decimals;
    // The pointer alone is stored, so the array must live until the table has been written.
    c.data = data;
}

// The row lines of a table (between the heading lines and "#END_OF_TEXT").
std::string rowsOf(const std::string &bytes, int headingLines)
{
    // Skips the command line, two lines of layout values and the line of column separators, then
    // the given heading lines: 2 normally, 1 without units, 3 with upper headings. The search for
    // the end finds the table's own ending, not that of a footnote after it.
    size_t at = bytes.find("#SHOWTABLE\n");
    for (int i = 0; i < 4 + headingLines; ++i)
        at = bytes.find('\n', at) + 1;
    return bytes.substr(at, bytes.find("#END_OF_TEXT") - at);
}

} // namespace

TEST_F(PvlWriter, TableWrittenByHand)
{
    // Column 0 is left as allocated and then shows the running row number under "Nr" with width 4.
    // The separator stands at 5, the width plus one blank.
    Columns cols(2);
    const double m[] = {1.5, -2.25, 0.0};
    numeric(cols.c[1], "M", "[kNm]", 6, 2, m);
    const std::string bytes = bytesOf([&](FILE *fp) {
        PvlTabelle(fp, 2, 3, cols.c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    });
    EXPECT_EQ(bytes, "#SETYPOSCM\n 1 0.1\n"
                     "#SHOWTABLE\n 0 0 0\n"
                     " 1 1 -1 -1 1\n"
                     " 5.000000\n"
                     " \316r  Nr \316r   M   \n"
                     " \316r     \316r [kNm] \n"
                     "    1   1.50\n"
                     "    2  -2.25\n"
                     "    3   0.00\n"
                     "#END_OF_TEXT\n"
                     "#SETYPOSCM\n 1 -0.4\n");
}

TEST_F(PvlWriter, TableLinesAndMarkings)
{
    Columns cols(3);
    // Magnitudes from 1e100 stand for special cells: 1e100 and -1e100 print the infinity sign
    // \354, 2e100 prints "n.e." and -3e100 leaves the cell blank.
    const double a[] = {1, 5, 2e100}, b[] = {-1, -3e100, 1e100}, c[] = {-1e100, 2, 3};
    numeric(cols.c[0], "a", "[m]", 6, 2, a);
    numeric(cols.c[1], "b", "[m]", 6, 2, b);
    numeric(cols.c[2], "c", "[m]", 6, 2, c);
    // Marks the largest value of the column, 5, by underlining; 2e100 in the last row is no
    // candidate. The second marking below prints in bold.
    cols.c[0].firstMarking = 1;
    cols.c[2].secondMarking = -2;
    std::string bytes = bytesOf([&](FILE *fp) {
        PvlTabelle(fp, 3, 3, cols.c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    });
    EXPECT_NE(bytes.find("\n 1 1 -1 -1 2\n 7.000000 14.000000\n"), std::string::npos);
    // Infinite values are not skipped as extremes: the smallest magnitude of c is 2.
    EXPECT_EQ(rowsOf(bytes, 2), "   1.00  -1.00   -\354  \n"
                                " \316u  5.00\316r        \316b  2.00\316r\n"
                                "  n.e.     \354     3.00\n");
    bytes = bytesOf([&](FILE *fp) {
        PvlTabelle(fp, 3, 3, cols.c, nullptr, nullptr, 0, PVL_TABLE_NO_UNITS | PVL_TABLE_NO_STEPS | PVL_TABLE_EXTENDED,
                   nullptr, nullptr, 0, nullptr);
    });
    // A find restricted to position 0 tests the beginning: without steps nothing may precede
    // "#SHOWTABLE". The second layout value drops to 0 with the units line.
    EXPECT_EQ(bytes.rfind("#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 2 0 0 0 0 0 0 0 2\n", 0), 0u);
    EXPECT_EQ(countOf(bytes, "[m]"), 0u);
}

TEST_F(PvlWriter, TableRowsTotalsAndRules)
{
    Columns cols(2);
    const double m[] = {1.5, -2.25, 0.0, 4.0};
    numeric(cols.c[1], "M", "[kNm]", 6, 2, m);
    cols.c[1].totals = 1;
    // Row 4 is switched off, so it is neither printed nor summed: 1.5 - 2.25 + 0 = -0.75, where
    // 4.0 would have made it 3.25.
    const int rowFlags[] = {1, 1, 1, 0};
    const int separators[] = {1, 0, 0, 0};
    std::string bytes = bytesOf([&](FILE *fp) {
        PvlTabelle(fp, 2, 4, cols.c, rowFlags, separators, 0, 0, nullptr, nullptr, 0, nullptr);
    });
    EXPECT_EQ(rowsOf(bytes, 2), "    1   1.50\n \316{\316L 0 -1 -1 1.000000 1.000000 }\n"
                                "    2  -2.25\n"
                                "    3   0.00\n"
                                "    \262  -0.75 \316{\316L 0 -1 -1 0.000000 0.000000 }\n");
    bytes = bytesOf([&](FILE *fp) {
        // Rows keep their original numbers when reversed. Row 3 disappears because its value is 0,
        // and the total still comes last.
        PvlTabelle(fp, 2, 4, cols.c, rowFlags, nullptr, 0, PVL_TABLE_REVERSE | PVL_TABLE_SKIP_ZERO_ROWS,
                   nullptr, nullptr, 0, nullptr);
    });
    EXPECT_EQ(rowsOf(bytes, 2), "    2  -2.25\n    1   1.50\n"
                                "    \262  -0.75 \316{\316L 0 -1 -1 0.000000 0.000000 }\n");

    // Row groups of the options, and the layout flags of long tables.
    Pvl_Table_Options options;
    Init_Pvl_Table_Options(&options, 4);
    // The mark on the second row puts a rule below it, between rows 2 and 3.
    const int groups[] = {0, 1, 0, 0};
    options.groups = groups;
    cols.c[1].totals = 0;
    // With a limit equal to the row count the table already counts as long and is preceded by
    // "#SETFLAGS".
    Set_Pvl_Table_Row_Limit(4);
    // Rows come before columns here, the opposite of PvlTabelle.
    bytes = bytesOf([&](FILE *fp) { PvlTabelle_With_Options(fp, 4, 2, cols.c, &options); });
    // SetUp does not touch this limit, so it is set back for the tables of later tests.
    Set_Pvl_Table_Row_Limit(100);
    Free_Pvl_Table_Options(&options);
    EXPECT_EQ(bytes.rfind("#SETFLAGS\n 640\n\n", 0), 0u);
    EXPECT_NE(bytes.find("    2  -2.25\n \316{\316L 0 -1 -1 0.500000 0.500000 }\n    3"), std::string::npos);
}

TEST_F(PvlWriter, TextCharBarAndUpperHeadingColumns)
{
    Columns cols(4);
    // The column width is also the distance between rows, so the second text starts at byte 8. Of
    // its 8 bytes 7 are printed, which gives "Wandsch".
    const char texts[] = "Decke\0\0\0Wandscheibe";  // rows of 8 bytes
    std::snprintf(cols.c[0].heading, sizeof cols.c[0].heading, "Bauteil");
    // The word at the start of the unit selects how the data is read; what follows it is printed
    // as the unit.
    std::snprintf(cols.c[0].unit, sizeof cols.c[0].unit, "TXT kNm/m");
    cols.c[0].width = 8;
    cols.c[0].data = texts;
    const char chars[] = "xy";
    std::snprintf(cols.c[1].heading, sizeof cols.c[1].heading, "K");
    std::snprintf(cols.c[1].unit, sizeof cols.c[1].unit, "CHAR");
    cols.c[1].width = 3;
    cols.c[1].data = chars;
    // The first number is the count, and the third picks the diameter: 3 prints 12 and, in a later
    // test, 6 prints 20. A count of -1 prints "---".
    const PVL_BAR_CELL bars[] = {{3, 1, 3}, {-1, 0, 0}};
    std::snprintf(cols.c[2].heading, sizeof cols.c[2].heading, "As");
    std::snprintf(cols.c[2].unit, sizeof cols.c[2].unit, "GEW");
    std::snprintf(cols.c[2].upperHeading, sizeof cols.c[2].upperHeading, "Bewehrung oben");
    cols.c[2].width = 8;
    cols.c[2].data = bars;
    // "=" extends the upper heading of the column before it over this one, so both widths are
    // adjusted together.
    std::snprintf(cols.c[3].upperHeading, sizeof cols.c[3].upperHeading, "=");
    const std::string bytes = bytesOf([&](FILE *fp) {
        PvlTabelle(fp, 4, 2, cols.c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    });
    // Widths 8, 3, 8 and 4; the group of 12 is widened to "Bewehrung oben" (14) + 2 = 16,
    // one character a column in turn: 10 and 6.
    EXPECT_NE(bytes.find("\n 2 1 -1 -1 3\n 9.000000 13.000000 24.000000\n"), std::string::npos);
    EXPECT_NE(bytes.find("\n \316r  kNm/m  \316r"), std::string::npos);  // unit of "TXT kNm/m"
    EXPECT_EQ(rowsOf(bytes, 3), "  Decke    x      \316b\316u3 \214 12\316r      1\n"
                                "  Wandsch  y       ---        2\n");
}

TEST_F(PvlWriter, Footnotes)
{
    Columns cols(2);
    const double m[] = {1.5, 2.5};
    // Key 7 ties the first row to the footnote added below; 0 means no footnote.
    const int keys[] = {7, 0};
    numeric(cols.c[1], "M", "[kNm]", 6, 2, m);
    cols.c[1].footnoteKeys = keys;
    Add_Pvl_Footnote(7, "1)", "Wert gemittelt");
    // Neither a known key with a new mark nor a new key with a known mark is accepted, so the
    // first entry stays and the count remains 1.
    Add_Pvl_Footnote(7, "2)", "doppelt");
    Add_Pvl_Footnote(8, "1)", "doppelt");
    EXPECT_EQ(Count_Pvl_Footnotes(), 1);
    const std::string bytes = bytesOf([&](FILE *fp) {
        PvlTabelle(fp, 2, 2, cols.c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    });
    // The row without a footnote gets two blanks, the width of "1)", so that the column stays
    // aligned.
    EXPECT_EQ(rowsOf(bytes, 2), "    1   1.50\316/1)\316r\n    2   2.50  \n");
    EXPECT_NE(bytes.find("#END_OF_TEXT\n#SETYPOSCM\n 1 -0.4\n#RESERVESPACE\n 0.286\n#SETYPOSCM\n 1 -0.114\n"
                         "\n#SHOWPARA\n0x0\n3\n-1\n \316/1)\316r Wert gemittelt\n"),
              std::string::npos);
    Clear_Pvl_Footnotes();
    EXPECT_EQ(Count_Pvl_Footnotes(), 0);
}

TEST_F(PvlWriter, ExtremeIndexAndVisibleWidth)
{
    const double v[] = {3, -7, 2e100, 5, -3e100};
    const int flags[] = {1, 0, 1, 1, 1};
    // Modes 0 and 1 look for the largest and smallest value, 2 and 3 for the largest and smallest
    // magnitude. 2e100 and -3e100 are skipped, otherwise they would win modes 0 to 2. Rows with
    // flag 0 are skipped too, and no rows give -1.
    EXPECT_EQ(Pvl_Extreme_Index(0, 5, v, nullptr), 3);
    EXPECT_EQ(Pvl_Extreme_Index(1, 5, v, nullptr), 1);
    EXPECT_EQ(Pvl_Extreme_Index(1, 5, v, flags), 0);
    EXPECT_EQ(Pvl_Extreme_Index(2, 5, v, nullptr), 1);
    EXPECT_EQ(Pvl_Extreme_Index(3, 5, v, nullptr), 0);
    EXPECT_EQ(Pvl_Extreme_Index(0, 0, v, nullptr), -1);
    // "M" and the five characters of "m,d,x" make 6, less one that takes no width; the \316 codes
    // themselves count nothing.
    EXPECT_EQ(Pvl_Visible_Width("M\316\\m,d,x\316r"), 6 - 1);
    EXPECT_EQ(Pvl_Visible_Width("abc"), 3);
}

namespace {

void tooManyColumns()
{
    // Death tests match their pattern against standard error, but the message goes to standard
    // output. Redirecting is harmless here because it happens in the child process.
    dup2(2, 1);
    Set_Message_Console(1);
    PvlTabellenSpalte *c = nullptr;
    Alloc_Pvl_Columns(2, &c);
    bytesOf([&](FILE *fp) { PvlTabelle(fp, 3, 1, c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr); });
}

} // namespace

// Does not use the fixture: the check for the number of columns needs no prepared writer state.
TEST(PvlTableDeathTest, MoreColumnsThanAllocatedEndsTheProgram)
{
    EXPECT_EXIT(tooManyColumns(), ::testing::ExitedWithCode(EXIT_FAILURE),
                "Fehler in Funktion 'PvlTabelle': zu wenig Spalten allociert! -> Programmabbruch");
}

TEST_F(PvlWriter, RecordTableAndRowSelection)
{
    const double b[] = {12.0, 8.0}, h[] = {24.0, 16.5};
    // Declared before the first record because that one points to it; the chain ends at the null
    // pointer.
    Pvl_Value_Record second = {"h", "[cm]", 5, 1, h, 1.0, nullptr};
    Pvl_Value_Record first = {"b", "[cm]", 5, 1, b, 1.0, &second};
    // Each record becomes a row with its values side by side, the reverse of PvlTabelle. A rule
    // separates the records but does not follow the last one.
    std::string bytes = bytesOf([&](FILE *fp) { Pvl_Record_Table(fp, 2, 2, &first); });
    EXPECT_EQ(bytes, "#SETYPOSCM\n 1 0.1\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 3\n"
                     " 2.000000 8.000000 15.000000\n"
                     " \316bb\316r  [cm]\316r  12.0   8.0 \316{\316L 0 -1 -1 1.000000 1.000000 }\n"
                     " \316bh\316r  [cm]\316r  24.0  16.5\n"
                     "#END_OF_TEXT\n#SETYPOSCM\n 1 -0.4\n");
    EXPECT_EQ(bytesOf([&](FILE *) { Pvl_Record_Table(nullptr, 2, 2, &first); }), "");

    // Only the rows of each numeric column's largest and smallest value.
    Columns cols(2);
    // 4 in row 2 and -3 in row 4 are the extremes; these rows keep their numbers.
    const double m[] = {1, 4, 2, -3, 0};
    numeric(cols.c[1], "M", "[kNm]", 6, 0, m);
    bytes = bytesOf([&](FILE *fp) {
        PvlTabelle(fp, 2, 5, cols.c, nullptr, nullptr, 0, PVL_TABLE_SELECT_EXTREMES, nullptr, nullptr, 0, nullptr);
    });
    EXPECT_EQ(rowsOf(bytes, 2), "    2      4\n    4     -3\n");

    // Bundled bars.
    const PVL_BAR_CELL bars[] = {{2, 3, 6}};
    // The columns are used again, now for bars. "2 \214 20 3er Bnd." has 15 characters, so a width
    // of 16 leaves one blank in front of it.
    std::snprintf(cols.c[1].unit, sizeof cols.c[1].unit, "GEW");
    cols.c[1].width = 16;
    cols.c[1].data = bars;
    bytes = bytesOf([&](FILE *fp) {
        PvlTabelle(fp, 2, 1, cols.c, nullptr, nullptr, 0, PVL_TABLE_NO_UNITS, nullptr, nullptr, 0, nullptr);
    });
    EXPECT_EQ(rowsOf(bytes, 1), "    1  \316b\316u2 \214 20 3er Bnd.\316r\n");
}

TEST_F(PvlWriter, RowSelectionOfChanges)
{
    Columns cols(2);
    const double m[] = {0, 2, 5, 3, -1, -2, -2};
    numeric(cols.c[1], "M", "[kNm]", 6, 0, m);
    // First and last row, largest (2) and smallest (5), the turn at 2, the sign change 3 to 4.
    const std::string bytes = bytesOf([&](FILE *fp) {
        // Row 2 alone is dropped: its value 2 lies on the rise from 0 to 5 and is neither an
        // extreme, a turn nor next to a sign change. The positions in the comment above count from
        // 0, the printed numbers from 1.
        PvlTabelle(fp, 2, 7, cols.c, nullptr, nullptr, 0, PVL_TABLE_SELECT_CHANGES, nullptr, nullptr, 0, nullptr);
    });
    EXPECT_EQ(rowsOf(bytes, 2), "    1      0\n    3      5\n    4      3\n    5     -1\n"
                                "    6     -2\n    7     -2\n");
}
