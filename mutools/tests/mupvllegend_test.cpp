// The collected material of a print-list chapter: symbol legend, literature list, text boxes,
// embedded commands, pictures and the load-combination table. Expected bytes are written by hand
// from the print-list format.
#include "mutools/mupvlplot.h"
#include "mutools/mupvlwrt.h"

#include "kvtlib/kvtpvl.h"
#include "mutools/tests/pvlbytes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Fills the collected lists of a print-list chapter through their add functions and compares the
// bytes written for them with hand-made strings. Legend, literature, boxes, margin and picture
// folder are global state, so the fixture empties them before each test and a test can count from
// zero. Most checks hand a lambda to bytesOf, which supplies the FILE and returns what was written
// to it. Adding comes first, then reading back by index, then printing; printing a box also closes
// it, so a box that is printed twice has to be begun and filled twice.
class PvlLegend : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clear_Pvl_Symbols();
        Clear_Pvl_Literature();
        Pvl_Free_Y_Positions();
        Set_Pvl_Text_Width(17.0);
        Set_Pvl_Picture_Folder("");
        Grafic_File = nullptr;
        Plot_File = nullptr;
        // These three calls need a file to write their closing commands to. bytesOf lends one and
        // its result is dropped, because only the reset of the text, formula and margin state
        // matters here.
        bytesOf([](FILE *fp) {
            PVL_endText(fp);
            End_Pvl_Formula(fp);
            Pvl_Set_Left_Margin(fp, 0);
        });
        // Printing closes a box and forgets its lines, so printing each box without a file empties
        // whatever an earlier test left open.
        for (int n = 0; n < PVL_BOXES; ++n)
            Print_Pvl_Box_Lines(n, 0, nullptr);
    }
    void TearDown() override { Grafic_File = nullptr; }
};

// Opening of a box table. The margin line starts with a blank here, while the literature tables
// write "0 0 -1 -1" without one, so the two expectations cannot share this constant.
const std::string kTable = "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n";

} // namespace

// ---- Symbol legend ------------------------------------------------------------------------------

TEST_F(PvlLegend, SymbolsAreListedOnceAndPrintFormatted)
{
    Add_Pvl_Symbol("f_y", "Streckgrenze");
    // The symbol alone is the key: the second explanation "anders" is dropped and the first one
    // stays.
    Add_Pvl_Symbol("f_y", "anders");
    EXPECT_EQ(Count_Pvl_Symbols(), 1);
    // A stored line is symbol, "\316r - ", explanation, "\316r". The printed legend below is built
    // differently.
    EXPECT_STREQ(Get_Pvl_Symbol_Line(0), "f_y\316r - Streckgrenze\316r");
    // A "%" in the symbol stays a character; the explanation is formatted once.
    Add_Pvl_Symbol("p%d", "Anteil %.2f %s", 1.5, "%d");
    // 1.5 went through %.2f to "1.50", and the "%d" passed for %s arrives as plain text. A second
    // formatting pass would read it as a conversion with no argument behind it.
    EXPECT_STREQ(Get_Pvl_Symbol_Line(1), "p%d\316r - Anteil 1.50 %d\316r");
    // One value serves both formats: 3 gives "k_3" for the symbol and "Beiwert ... 3" for the
    // explanation.
    Add_Pvl_Symbol_Fmt("k_%.0f", "Beiwert f\201r %.0f", 3);
    EXPECT_STREQ(Get_Pvl_Symbol_Line(2), "k_3\316r - Beiwert f\201r 3\316r");
    Add_Pvl_Symbol_Ref("E", "nach [%d]", "EN 1995-1-1");
    // The 2 goes into the symbol and the title's number into the explanation. The title is already
    // in the literature list from the call before, so both entries show [1] and the list keeps one
    // title.
    Add_Pvl_Symbol_Ref_Int("G_%d", "siehe [%d]", 2, "EN 1995-1-1");
    EXPECT_STREQ(Get_Pvl_Symbol_Line(3), "E\316r - nach [1]\316r");
    EXPECT_STREQ(Get_Pvl_Symbol_Line(4), "G_2\316r - siehe [1]\316r");
    EXPECT_EQ(Count_Pvl_Literature(), 1);

    // In print, symbol and explanation are separated by "\316t" instead of " - ", and the line
    // ends straight after the explanation without the trailing "\316r".
    const std::string bytes = bytesOf([](FILE *fp) { Print_Pvl_Symbols(fp); });
    EXPECT_NE(bytes.find("Anteil 1.50 %d\n"), std::string::npos);
    EXPECT_EQ(bytes.find("%.2f"), std::string::npos);
    EXPECT_NE(bytes.find("f_y\316tStreckgrenze\n"), std::string::npos);
    // Printing the legend leaves the formula style at 7, which the next formula output would meet.
    EXPECT_EQ(Get_Pvl_Formula_Style(), 7);
    // Clearing and printing in the same lambda shows that an empty legend writes no bytes, not
    // even a heading.
    EXPECT_EQ(bytesOf([](FILE *fp) { Clear_Pvl_Symbols(); Print_Pvl_Symbols(fp); }), "");

    // Mark, rewind and drop.
    Add_Pvl_Symbol("a", "1");
    // The mark remembers the count 1, so the rewind takes "b" and "c" away again and keeps "a".
    Mark_Pvl_Symbols();
    Add_Pvl_Symbol("b", "2");
    Add_Pvl_Symbol("c", "3");
    Rewind_Pvl_Symbols();
    EXPECT_EQ(Count_Pvl_Symbols(), 1);
    // Dropping 5 entries from a list of 1 stops at 0 instead of going negative.
    Drop_Pvl_Symbols(5);
    EXPECT_EQ(Count_Pvl_Symbols(), 0);
    // A full legend takes nothing more.
    for (int k = 0; k < 80; ++k)
        Add_Pvl_Symbol(std::to_string(k).c_str(), "x");
    // The 80 names are all different, since a repeated one would not be counted anyway. Entries 0
    // to 74 are taken, the last five are ignored.
    EXPECT_EQ(Count_Pvl_Symbols(), 75);
}

TEST_F(PvlLegend, FlowLegendBreaksAtTheLineWidth)
{
    // (17 - 8.5) * 160 / 17 = 80 characters; each entry of 30 characters counts 34.
    bytesOf([](FILE *fp) { Pvl_Set_Left_Margin(fp, 8.5); });
    const std::string explanation(22, 'e');
    Add_Pvl_Symbol("A", "%s", explanation.c_str());
    Add_Pvl_Symbol("B", "%s", explanation.c_str());
    Add_Pvl_Symbol("C", "%s", explanation.c_str());
    const std::string line = "\316r - " + explanation + "\316r";
    ASSERT_EQ(std::string(Get_Pvl_Symbol_Line(0)).size(), 30u);
    const std::string bytes = bytesOf([](FILE *fp) { Print_Pvl_Symbols_Flow(fp); });
    // Two entries count 2 * 34 = 68 and fit into 80 characters; a third would make 102, so C
    // starts a new line. Five blanks separate entries and two blanks end a line.
    EXPECT_NE(bytes.find("A" + line + "     B" + line + "  \n"), std::string::npos);
    EXPECT_NE(bytes.find("C" + line + "  \n"), std::string::npos);
    // The 18 characters are exactly the closing space command, so nothing may follow it.
    EXPECT_EQ(bytes.substr(bytes.size() - 18), "#SETYPOSCM\n 1 0.4\n");
}

// ---- Literature -----------------------------------------------------------------------------------

TEST_F(PvlLegend, LiteratureNumbersAndList)
{
    // Without titles the heading is left out as well.
    EXPECT_EQ(bytesOf([](FILE *fp) { Print_Pvl_Literature(fp); }), "");
    // The return value is the number printed in brackets. It counts from 1, and a title already in
    // the list gives its old number back.
    EXPECT_EQ(Add_Pvl_Literature("EN 1995"), 1);
    EXPECT_EQ(Add_Pvl_Literature("ON B 1995"), 2);
    EXPECT_EQ(Add_Pvl_Literature("EN 1995"), 1);
    EXPECT_EQ(bytesOf([](FILE *fp) { Print_Pvl_Literature(fp); }),
              "#RESERVESPACE\n 1.43\n"
              "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n#END_OF_TEXT\n"
              "#SETYPOSCM\n 1 -0.8\n#CONVFLAGS\n 1\n"
              "#SHOWTABLE\n 0 0 2\n  [1] EN 1995\n  [2] ON B 1995\n0 0 -1 -1\n#END_OF_TEXT\n"
              "#CONVFLAGS\n 0\n");
    EXPECT_EQ(Count_Pvl_Literature(), 2);  // the list stays filled
    for (int k = 0; k < 25; ++k)
        Add_Pvl_Literature(("Norm " + std::to_string(k)).c_str());
    // Two titles were there, so 18 of the 25 new ones are taken before the limit of 20.
    EXPECT_EQ(Count_Pvl_Literature(), 20);
    // Numbers start at 1, so 0 can tell the caller that the title was not stored.
    EXPECT_EQ(Add_Pvl_Literature("noch eine"), 0);
}

// ---- Text boxes ---------------------------------------------------------------------------------

TEST_F(PvlLegend, BoxLineFormsByType)
{
    // The first line carries the mark of its type. A "+" line is a continuation: the plus sign
    // goes and the text is set under the text above. Type 3 also appends " !" to both, while the
    // blank line stays bare in the four types.
    const struct { int type; const char *lines; } cases[] = {
        {0, " eins\n mehr\n \n"},
        {1, " \316/o\316r eins\n   mehr\n \n"},
        {2, "  0 eins\n    mehr\n \n"},
        {3, " >>> eins !\n     mehr !\n \n"},
    };
    for (const auto &c : cases) {
        // The box has to be begun again in each round, because the print at the end of the round
        // before closed it.
        Begin_Pvl_Box(4);
        Add_Pvl_Box_Line(4, "%s", "eins");
        Add_Pvl_Box_Line(4, "+%s", "mehr");
        Add_Pvl_Box_Line(4, " ");
        EXPECT_EQ(bytesOf([&](FILE *fp) { Print_Pvl_Box_Lines(4, c.type, fp); }),
                  kTable + c.lines + "#END_OF_TEXT\n")
            << c.type;
        EXPECT_EQ(Is_Pvl_Box_Open(4), 0);
        EXPECT_STREQ(Get_Pvl_Box_Line(4, 0), "?????");
    }
    // Type 2 numbers every line from 0.
    Begin_Pvl_Box(0);
    // The same text twice gives two lines; unlike legend and literature, a box does not drop
    // repeats.
    Add_Pvl_Box_Line(0, "text");
    Add_Pvl_Box_Line(0, "text");
    EXPECT_EQ(bytesOf([](FILE *fp) { Print_Pvl_Box_Lines(0, 2, fp); }),
              kTable + "  0 text\n  1 text\n#END_OF_TEXT\n");
    // Type 4: remarks only, the "+" lines left out.
    Begin_Pvl_Box(0);
    Add_Pvl_Box_Line(0, "Hinweis");
    Add_Pvl_Box_Line(0, "+weg");
    const std::string remarks = bytesOf([](FILE *fp) { Print_Pvl_Box_Lines(0, 4, fp); });
    // Remarks are written as plain text, without the table block of the other types.
    EXPECT_EQ(remarks.find("#SHOWTABLE"), std::string::npos);
    EXPECT_NE(remarks.find("Hinweis\n"), std::string::npos);
    EXPECT_EQ(remarks.find("weg"), std::string::npos);
}

TEST_F(PvlLegend, BoxLimitsAndNumbers)
{
    Begin_Pvl_Box(1);
    for (int k = 0; k < 101; ++k)
        Add_Pvl_Box_Line(1, "Zeile %d", k);
    EXPECT_EQ(Count_Pvl_Box_Lines(1), 100);
    EXPECT_STREQ(Get_Pvl_Box_Line(1, 99), "Zeile 99");
    EXPECT_STREQ(Get_Pvl_Box_Line(1, 100), "?????");
    Drop_Pvl_Box_Lines(1, 98);
    EXPECT_EQ(Count_Pvl_Box_Lines(1), 2);
    // Caller text is never a format.
    Add_Pvl_Box_Line(1, "%s", "100%s");
    EXPECT_STREQ(Get_Pvl_Box_Line(1, 2), "100%s");
    // Both numbers lie outside the box range. Begin, add, query and print must each refuse them,
    // or they would index beyond the boxes.
    for (int n : {11, -1}) {
        Begin_Pvl_Box(n);
        Add_Pvl_Box_Line(n, "x");
        EXPECT_EQ(Is_Pvl_Box_Open(n), 0);
        EXPECT_EQ(Count_Pvl_Box_Lines(n), 0);
        EXPECT_STREQ(Get_Pvl_Box_Line(n, 0), "?????");
        EXPECT_EQ(bytesOf([&](FILE *fp) { Print_Pvl_Box_Lines(n, 0, fp); Print_Pvl_Box(fp, n, 5); }), "");
    }
    // A closed box takes no lines.
    Add_Pvl_Box_Line(7, "x");
    EXPECT_EQ(Count_Pvl_Box_Lines(7), 0);
}

TEST_F(PvlLegend, FramedBoxReservesAndDrawsItsFrame)
{
    // Three text lines and one of blanks only. The blank line enters the height as its own term
    // and is printed as a single blank.
    Begin_Pvl_Box(2);
    Add_Pvl_Box_Line(2, "eins");
    Add_Pvl_Box_Line(2, "zwei");
    Add_Pvl_Box_Line(2, "drei");
    Add_Pvl_Box_Line(2, "   ");
    // Height (3 + 0.8) * 0.38 + 1 * 0.38 = 1.824.
    const std::string bytes = bytesOf([](FILE *fp) { Print_Pvl_Box(fp, 2, 10); });
    // The space reserved is the height plus 0.5: 1.824 + 0.5 = 2.324. The position is stored, the
    // frame drawn and the position restored, so the text afterwards starts at the top of the
    // frame, moved down by 0.19, half a line.
    const std::string frame =
        "#RESERVESPACE\n 2.324\n#STOREYPOS\n 0\n"
        "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 10.000000 0.000000 1.824000\n"
        " 1  0.000000 0.000000 0.000000 1.824000\n 1  0.000000 1.824000 10.000000 1.824000\n"
        " 1  10.000000 1.824000 10.000000 0.000000\n 1  10.000000 0.000000 0.000000 0.000000\n"
        " -1\n#RESTOREYPOS\n 0\n#SETYPOSCM\n 1 0.19\n";
    EXPECT_EQ(bytes.substr(0, frame.size()), frame);
    EXPECT_NE(bytes.find(kTable + " eins\n zwei\n drei\n \n#END_OF_TEXT\n"), std::string::npos);
    // The text is indented by 0.3 inside the frame; the margin must be back at 0 afterwards, or
    // the following text would stay indented.
    EXPECT_NE(bytes.find("#SETMARGINSCM\n 1 0.3 0\n"), std::string::npos);
    EXPECT_EQ(Pvl_Get_Left_Margin(), 0.0);
    EXPECT_EQ(Is_Pvl_Box_Open(2), 0);

    // Two cells a row: width from the widest second cell (4 + 12) * 0.18 = 2.88, height
    // (4 / 2 + 0.8) * 0.38 = 1.064 in small lines of 0.286: (2 + 0.8) * 0.286 = 0.8008.
    Begin_Pvl_Box2(3, 0, 12);
    // The cells fill the rows in pairs: "a" with "bbbb", then "c" with "dd". Four cells are two
    // rows, and "bbbb" with 4 characters sets the width.
    for (const char *cell : {"a", "bbbb", "c", "dd"})
        Add_Pvl_Box_Line(3, "%s", cell);
    // A width of -1 has the box work out its width from the cells.
    const std::string cells = bytesOf([](FILE *fp) { Print_Pvl_Box(fp, 3, -1); });
    EXPECT_NE(cells.find("-1\n0.000000 2.880000 0.000000 1.064000\n"), std::string::npos);
    // The first print closed box 3, so the same cells are entered again for the small form.
    Begin_Pvl_Box2(3, 0, 12);
    for (const char *cell : {"a", "bbbb", "c", "dd"})
        Add_Pvl_Box_Line(3, "%s", cell);
    const std::string small = bytesOf([](FILE *fp) { Print_Pvl_Box_Small(fp, 3, -1); });
    EXPECT_NE(small.find("-1\n0.000000 2.880000 0.000000 0.800800\n"), std::string::npos);
    EXPECT_NE(small.find("\316tbbbb\n"), std::string::npos);
}

// ---- Embedded commands and pictures -----------------------------------------------------------

TEST_F(PvlLegend, EmbeddedRuleAndFillCommands)
{
    // Positions across the line are limited to 0..1: -0.5 becomes 0 and 1.5 becomes 1.
    EXPECT_EQ(bytesOf([](FILE *fp) { Pvl_Rule_Text(fp, 1, 5, -0.5, 1.5); }),
              " \316{\316L 0 1.000000 5.000000 0.000000 1.000000 } ");
    EXPECT_EQ(bytesOf([](FILE *fp) { Pvl_Full_Rule_Text(fp, 0.5); }),
              " \316{\316L 0 -1 -1 0.500000 0.500000 }");
    // The double rule is two single ones, 0.1 to either side of the given position 0.5.
    EXPECT_EQ(bytesOf([](FILE *fp) { Pvl_Double_Rule_Text(fp, 0.5); }),
              " \316{\316L 0 -1 -1 0.400000 0.400000 }  \316{\316L 0 -1 -1 0.600000 0.600000 } ");
    // The limits 0.8 and 0.2 are written in rising order, the same as when they are given as 0.2
    // and 0.8 below.
    EXPECT_EQ(bytesOf([](FILE *fp) { Pvl_Fill_Text(fp, 0, 70, 1, 2, 0.8, 0.2); }),
              " \316{\316R 0 1.000000 2.000000 0.200000 0.800000 } ");
    EXPECT_EQ(bytesOf([](FILE *fp) { Pvl_Fill_Text(fp, 1, 5, 1, 2, 0.2, 0.8); }),
              " \316{\316R 3845 1.000000 2.000000 0.200000 0.800000 } ");
    EXPECT_EQ(bytesOf([](FILE *fp) { Pvl_Full_Fill_Text(fp, 1, 5); }),
              " \316{\316R 3845 -1 -1 -1 -1} ");
    // A null file must be accepted; the test only needs the call to return.
    Pvl_Full_Fill_Text(nullptr, 1, 5);
}

TEST_F(PvlLegend, PicturesFromTheFolder)
{
    // The folder is put between "%FONT%\" and the file name as it stands, so it has to bring its
    // own closing backslash.
    Set_Pvl_Picture_Folder("sub\\");
    EXPECT_EQ(bytesOf([](FILE *fp) { Print_Pvl_Picture(fp, 4, 2, "name.png"); }),
              "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 4.0 0 2.0\n"
              " 27 0 2.0 %FONT%\\sub\\name.png\n-1\n#SETYPOSCM\n 1 -0.3\n");
    // The folder no longer appears: it served the picture before and is used up by it. The "%s" in
    // the name is text and must reach the file unchanged.
    EXPECT_EQ(bytesOf([](FILE *fp) { Print_Pvl_Picture_Framed(fp, 4, 2, "%s.png"); }),
              "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 4.0 0 2.0\n"
              " 27 0 2.0 %FONT%\\%s.png\n"
              " 1  0.000000 0.000000 0.000000 2.000000\n 1  0.000000 2.000000 4.000000 2.000000\n"
              " 1  4.000000 2.000000 4.000000 0.000000\n 1  4.000000 0.000000 0.000000 0.000000\n"
              "-1\n#SETYPOSCM\n 1 -0.3\n");
}

// ---- Load combinations --------------------------------------------------------------------------

TEST_F(PvlLegend, CombinationFactorisation)
{
    Pvl_Combination_List list;
    // Load cases are numbered from 1, so index 2 holds 3, and the factors start at 1.0. The lines
    // below therefore set only what differs.
    Init_Pvl_Combinations(3, 3, &list);
    EXPECT_EQ(list.loadCases[2], 3);
    EXPECT_EQ(list.combinations[1].factors2[2], 1.0);
    // 1: only load case 2 with 1.35 and 1.0.
    list.combinations[0].factors1[0] = 0;
    // A zero in either factor group removes the load case: case 1 goes through factors1, case 3
    // through factors2. The remaining 1.0 of case 2 is not written.
    list.combinations[0].factors1[1] = 1.35;
    list.combinations[0].factors2[2] = 0;
    // 2: load cases 1 and 3 with the same factors gathered, load case 2 on its own.
    list.combinations[1].factors1[0] = 1.35;
    list.combinations[1].factors1[1] = 1.5;
    list.combinations[1].factors1[2] = 1.35;
    list.combinations[1].factors2[1] = 0.7;
    // 3: all factors 1, load case 3 left out.
    list.loadCases[2] = -1;
    EXPECT_EQ(Pvl_Combination_Factorisation(&list, 0), "1.35\316/.\316rLf2");
    const std::string dot = "\316/.\316r";
    EXPECT_EQ(Pvl_Combination_Factorisation(&list, 1),
              "1.35" + dot + "Lf1+1.5" + dot + "0.7" + dot + "Lf2");
    // With case 3 back, cases 1 and 3 share the factors 1.35 and 1.0 and are gathered in brackets;
    // before, case 1 stood alone and needed none.
    list.loadCases[2] = 3;
    EXPECT_EQ(Pvl_Combination_Factorisation(&list, 1),
              "1.35" + dot + "(Lf1+Lf3)+1.5" + dot + "0.7" + dot + "Lf2");
    EXPECT_EQ(Pvl_Combination_Factorisation(&list, 2), "Lf1+Lf2+Lf3");

    std::snprintf(list.combinations[0].name, sizeof list.combinations[0].name, "%s", "Grund");
    list.combinations[1].situation = 2;
    // The list asks this function for the text of a situation code, so the table's wording belongs
    // to the caller.
    list.situationName = [](int code) { return code == 2 ? "au\341ergew\224hnlich" : "st\204ndig"; };
    const std::string table = bytesOf([&](FILE *fp) { Print_Pvl_Combinations(fp, &list); });
    for (const char *part : {"LK", "Bezeichnung", "Bemessungssit.", "Faktorisierung", "Grund",
                             "???", "au\341ergew\224hnlich", "1.35\316/.\316rLf2"})
        EXPECT_NE(table.find(part), std::string::npos) << part;
    EXPECT_EQ(table.substr(table.size() - 16), "#SETFLAGS\n 896\n\n");
    EXPECT_EQ(std::string(Get_Pvl_Combination_Text(2)), "Lf1+Lf2+Lf3");
    EXPECT_STREQ(Get_Pvl_Combination_Text(3), "???");

    // The two flags remove their columns together with the headings, and the factorisation column
    // stays.
    list.noNames = 1;
    list.noSituations = 1;
    const std::string bare = bytesOf([&](FILE *fp) { Print_Pvl_Combinations(fp, &list); });
    EXPECT_EQ(bare.find("Bezeichnung"), std::string::npos);
    EXPECT_EQ(bare.find("Bemessungssit."), std::string::npos);
    EXPECT_NE(bare.find("Faktorisierung"), std::string::npos);
    Free_Pvl_Combinations(&list);
    // Both pointers are cleared, so a freed list can be recognised as empty.
    EXPECT_EQ(list.combinations, nullptr);
    EXPECT_EQ(list.loadCases, nullptr);
}
