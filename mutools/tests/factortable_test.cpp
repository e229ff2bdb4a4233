// Factor heading tables: default columns, widths, headings and the legend.

#include "mutools/factortable.h"
#include "mutools/mutra.h"

#include "sheettestsupport.h"
#include "testdata/support/keptpictures.h"

namespace {

using namespace sheettest;

TEST(FactorTable, PlaceholdersAndWidths)
{
    FACTOR_TABLE table;
    std::memset(&table, 0, sizeof table);
    // Set before Init_Factor_Table, which keeps it: the widths below start with these 12.
    table.leftOffset = 12;
    FACTOR_COLUMN *columns = nullptr;
    Init_Factor_Table(&table, 3, &columns);
    ASSERT_NE(columns, nullptr);
    EXPECT_EQ(table.columns, columns);
    EXPECT_EQ(table.count, 0);
    EXPECT_EQ(table.minUnderline, -1);
    for (int i = 0; i < 3; ++i) {
        // The placeholders are laid out from 0 in steps of 68, the width 63 plus the gap 5 used
        // below, and do not yet include the left offset.
        EXPECT_EQ(columns[i].x, 68 * i);
        EXPECT_STREQ(columns[i].description, "Welcher Faktor ?");
        EXPECT_STREQ(columns[i].symbol, "???");
        EXPECT_STREQ(columns[i].secondLine, "???");
        EXPECT_EQ(columns[i].value, 6);
    }
    // The placeholders do not count as columns: with count 0 the width is the offset 12 plus a
    // margin of 8.
    EXPECT_EQ(Factor_Table_Width(&table), 12 + 8);
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(Add_Factor_Column(&table, "Teilsicherheitsbeiwert", "\xC0", "G", "-", 1, 63, 5),
                  nullptr);
    EXPECT_EQ(table.count, 3);
    EXPECT_EQ(Factor_Table_Width(&table), 12 + 8 + 3 * 68);
    // Adding a column overwrites the placeholder's x. The columns now start at 20, 88 and 156, and
    // the table ends at 20 + 3 * 68 = 224.
    EXPECT_EQ(columns[0].x, 20);
    EXPECT_EQ(columns[2].x, 20 + 2 * 68);
    EXPECT_EQ(Add_Factor_Column(&table, "", "x", "", "", 1, 63, 5), nullptr);  // no room
    // texts are cut to their capacity
    const std::string longText(150, 'a');
    Init_Factor_Table_Columns(&table, 1);
    // Unlike Init_Factor_Table, this call sets the offset back to 0, which is why the first column
    // below lies at 8.
    EXPECT_EQ(table.leftOffset, 0);
    FACTOR_COLUMN *c = Add_Factor_Column(&table, longText.c_str(), longText.c_str(),
                                         longText.c_str(), longText.c_str(), 2, 40, 4);
    ASSERT_NE(c, nullptr);
    // The fields hold 100, 50, 10 and 20 bytes including the terminator, so 150 letters are cut to
    // 99, 49, 9 and 19.
    EXPECT_EQ(std::strlen(c->description), 99u);
    EXPECT_EQ(std::strlen(c->symbol), 49u);
    EXPECT_EQ(std::strlen(c->index), 9u);
    EXPECT_EQ(std::strlen(c->secondLine), 19u);
    EXPECT_EQ(c->x, 8);
    Free_Factor_Table(&table);
    // Pointer and count are both cleared, so that no later loop over the columns can reach freed
    // memory.
    EXPECT_EQ(table.columns, nullptr);
    EXPECT_EQ(table.count, 0);
}

// Three columns of 63 plus 5. The middle one has neither description nor index, which makes it the
// special case for the headings and for the legend.
class FactorHeadingTest : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        std::memset(&table, 0, sizeof table);
        Init_Factor_Table_Columns(&table, 3);
        Add_Factor_Column(&table, "Teilsicherheitsbeiwert st\x84ndig", "\xC0", "G", "[-]", 6, 63, 5);
        Add_Factor_Column(&table, "", "k", "", "[-]", 6, 63, 5);
        Add_Factor_Column(&table, "Kombinationsbeiwert", "\xD2", "0", "[-]", 6, 63, 5);
    }
    void TearDown() override
    {
        Free_Factor_Table(&table);
        SheetTest::TearDown();
    }
    FACTOR_TABLE table;
};

TEST_F(FactorHeadingTest, HeadingsCentreTheSymbolsAndUnderline)
{
    Layout_Set_Font(0x1003);
    Layout_Factor_Headings(10, 60, 0, table.count, table.columns);
    // The font set before the call is not restored here; Layout_Table_Headings is the one that
    // gives it back.
    EXPECT_EQ(Layout_Get_Font(), 0x1000);
    // the column without index: its symbol alone as a label centred on 10 + 8 + 68 + 32
    View_Area_Item *k = labelWithText(area, "k");
    ASSERT_NE(k, nullptr);
    // The plain symbol is measured with the same font word the label is drawn with, or the
    // centring would not match.
    const int w = Label_Width("k", 0x11000);
    // The column starts at 10 + 8 + 68 = 86, and 32 is half of 63 rounded up, so the centre is
    // 118. Half the width is rounded up too: a label 7 wide would start at 114.
    EXPECT_EQ(k->x1, 10 + 76 + 32 - (w + 1) / 2);
    EXPECT_EQ(k->y1, 60 - 31);
    // the three second lines in grey at y - 15
    int grey = 0;
    for (View_Area_Item *i : items(area, VA_LABEL))
        if (i->text && std::strcmp(i->text, "[-]") == 0) {
            ++grey;
            EXPECT_EQ(i->y1, 45);
            EXPECT_EQ(i->color, Nearest_RGB_Color(160, 160, 164));
        }
    EXPECT_EQ(grey, 3);
    std::vector<View_Area_Item *> lines = items(area, VA_LINE);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->x1, 10);
    // The underline runs to the end of the last column including its gap: 10 + 8 + 136 + 63 + 5 =
    // 222.
    EXPECT_EQ(lines[0]->x2, 10 + 8 + 2 * 68 + 63 + 5);
    EXPECT_EQ(lines[0]->y1, 51);
}

TEST_F(FactorHeadingTest, TableHeadingsAndLegend)
{
    Layout_Set_Font(0x1003);
    Layout_Set_Text_Color(5);
    // The columns alone would need 212, so the minimum of 400 decides and the line ends at 10 +
    // 400.
    table.minUnderline = 400;
    // Returns the font that was set before and also restores it, along with the text colour, so a
    // caller needs no saving of its own.
    EXPECT_EQ(Layout_Table_Headings(10, 60, &table), 0x1003);
    EXPECT_EQ(Layout_Get_Font(), 0x1003);
    EXPECT_EQ(Layout_Get_Text_Color(), 5);
    std::vector<View_Area_Item *> lines = items(area, VA_LINE);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->x2, 410);
    paint();
    keepPicture(grabArea(), "factorheadings.png");

    // The headings contain a "k" as well; without clearing, the search below would find that
    // label.
    Clear_View_Area(area);
    Layout_Factor_Legend(10, 100, table.count, table.columns);
    EXPECT_EQ(labelWithText(area, "k"), nullptr);  // no description: no row
    View_Area_Item *second = labelWithText(area, "Kombinationsbeiwert");
    ASSERT_NE(second, nullptr);
    // The third column takes the second row, 18 below the first at 100: the skipped "k" leaves no
    // gap.
    EXPECT_EQ(second->y1, 118);
    EXPECT_EQ(second->x1, 10 + 50);
}

TEST_F(FactorHeadingTest, WithoutSecondLinesTheSymbolsMoveDown)
{
    // The second line has to be empty in all columns, since the symbols share one height.
    for (int i = 0; i < table.count; ++i)
        table.columns[i].secondLine[0] = 0;
    Layout_Table_Headings(10, 60, &table);
    View_Area_Item *k = labelWithText(area, "k");
    ASSERT_NE(k, nullptr);
    // 15 lower than the 29 of the heading with second lines, which is the room the grey line took.
    EXPECT_EQ(k->y1, 44);
    std::vector<View_Area_Item *> lines = items(area, VA_LINE);
    ASSERT_EQ(lines.size(), 1u);
    // The end is again 222: dropping the second lines changes heights, not widths.
    EXPECT_EQ(lines[0]->x2, 10 + 8 + 3 * 68);
}

} // namespace
