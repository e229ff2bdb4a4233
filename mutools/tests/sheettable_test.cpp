// Row tables: slots, the row list, the drawn tools and the mouse pass (append, delete, duplicate,
// maximum rows, cursor keys with scrolling), and the column menu with sorting and the fill
// dialog.
#include "sheettestsupport.h"

#include "mutools/sheettable.h"
#include "testdata/support/keptpictures.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <cstddef>
#include <vector>

using namespace sheettest;

namespace {

// The table only learns the record's size and the offset of value and handles rows as raw bytes,
// so this has to stay a plain struct without owning members.
struct Layer {
    double value;
    int id;
    int active;
};

// Each row: its value as a number field (active when the record says so) and its id.
void drawLayer(int mode, int area, int x, int y, void *record)
{
    (void)mode;
    auto *l = static_cast<Layer *>(record);
    // The field is bound to the addresses inside the row, so an edit writes straight into the
    // record. Items drawn for a row must therefore not be used after that row is gone.
    Add_Float_to_View_Area(area, x + 40, y + 18, &l->value, "%6.2f", 0x1000, BLACK_CI,
                           &l->active);
    char text[16];
    std::snprintf(text, sizeof text, "id %d", l->id);
    Add_Label_to_View_Area(area, x + 120, y + 18, text, 0x1000, BLACK_CI, 0);
}

class TableTest : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        // Frees all slots, whatever an earlier test left, so that the table defined next gets slot
        // 0, as the assertion expects.
        for (int i = 0; i < SHEET_TABLES; ++i)
            Undefine_Sheet_Table(i);
        // The top y, 20, comes before the left x, 10; then follow the right edge 330 and the row
        // height 30.
        table = Define_Sheet_Table(area, 20, 10, 330, 30, sizeof(Layer), drawLayer);
        ASSERT_EQ(table, 0);
    }
    void TearDown() override
    {
        for (int i = 0; i < SHEET_TABLES; ++i)
            Undefine_Sheet_Table(i);
        // Takes back a failure that was armed but not used up, which would otherwise hit the next
        // test.
        Fail_Table_Row_Allocations(0);
        SheetTest::TearDown();
    }
    void fill(std::initializer_list<double> values)
    {
        // Ids count from 1 in the order given, so a test can tell rows apart after sorting or
        // deleting. The record is a local, so the table has to keep its own copy.
        int id = 1;
        for (double v : values) {
            const Layer l{v, id++, 0};
            Append_Table_Row(table, &l);
        }
    }
    void rebuild()
    {
        // Items show the rows as they were when drawn, so after any change to the list the area is
        // cleared, drawn and updated in this order.
        Clear_View_Area(area);
        Draw_Sheet_Table(table);
        Update_View_Area(area);
    }
    // A click at the content point, then one mouse pass of the table.
    int clickAt(int x, int y)
    {
        // Drawn anew before the click, because an earlier pass may have moved rows or changed
        // which tools exist.
        rebuild();
        click(AX1 + x, AY1 + y);
        // In these tests 0 means the click was not the table's, 1 that the pass took it without
        // adding or removing a row, and 2 that the number of rows changed.
        return Edit_Sheet_Table(table);
    }
    std::vector<int> ids()
    {
        std::vector<int> list;
        // The position of the walk is held by the table, not the caller, so two walks over one
        // table must not be nested.
        for (void *r = First_Table_Row(table); r; r = Next_Table_Row(table))
            list.push_back(static_cast<Layer *>(r)->id);
        return list;
    }
    std::vector<double> values()
    {
        std::vector<double> list;
        for (void *r = First_Table_Row(table); r; r = Next_Table_Row(table))
            list.push_back(static_cast<Layer *>(r)->value);
        return list;
    }
    // Row k's content y.
    int rowY(int k) const { return 20 + (k - 1) * 30; }
    int table = -1;
};

TEST_F(TableTest, EmptyTableShowsTheAppendToolAndAClickAddsTheTemplate)
{
    // The tool's place is relative to the table: 10 + 5 = 15 and 20 + 2 = 22, the corner of the
    // hotspot checked below.
    Enable_Table_Feature(table, TABLE_APPEND, 5, 2);
    Layer templ{7.5, 99, 1};
    ASSERT_EQ(Set_Template_Row(table, &templ), 1);
    templ.id = 0; // the table keeps its own copy
    rebuild();
    auto rects = items(area, VA_RECT);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0]->x1, 10);
    EXPECT_EQ(rects[0]->y1, 20);
    EXPECT_EQ(rects[0]->x2, 330);
    EXPECT_EQ(rects[0]->y2, 45);
    auto spots = items(area, VA_HOTSPOT);
    ASSERT_EQ(spots.size(), 1u);
    EXPECT_EQ(spots[0]->x1, 15);
    EXPECT_EQ(spots[0]->y1, 22);
    EXPECT_EQ(spots[0]->x2, 50);
    EXPECT_FALSE(items(area, VA_MASK).empty());
    // Point (25, 30) is inside the hotspot from x 15 to 50. The new row carries id 99, the value
    // before templ was changed.
    EXPECT_EQ(clickAt(25, 30), 2);
    ASSERT_EQ(Count_Table_Rows(table), 1);
    EXPECT_EQ(ids(), std::vector<int>{99});
    EXPECT_EQ(values(), std::vector<double>{7.5});
    // outside the table's band the pass does not concern the table
    EXPECT_EQ(clickAt(350, 30), 0);
    // The pass above left the click alone, so the pressed button is reset by hand before the
    // second table gets a click of its own.
    M_LEFT = 0;
    // the append tool without template does nothing
    const int t2 = Define_Sheet_Table(area, 200, 10, 330, 30, sizeof(Layer), drawLayer);
    // This table starts at y 200, which puts its tool at y 202 and the click at 210 inside it. The
    // pass takes the click but has nothing to copy.
    Enable_Table_Feature(t2, TABLE_APPEND, 5, 2);
    Clear_View_Area(area);
    Draw_Sheet_Table(t2);
    Update_View_Area(area);
    click(AX1 + 25, AY1 + 210);
    EXPECT_EQ(Edit_Sheet_Table(t2), 1);
    EXPECT_EQ(Count_Table_Rows(t2), 0);
}

TEST_F(TableTest, MaximumRowsWithdrawDuplicateAndAppend)
{
    // Offsets 290 and 308 from the left edge at 10 place the tools at x 300 and 318; the clicks at
    // 305 and 325 hit them.
    Enable_Table_Feature(table, TABLE_DELETE, 290, 2);
    Enable_Table_Feature(table, TABLE_DUPLICATE, 308, 2);
    Enable_Table_Feature(table, TABLE_APPEND, 5, 2);
    Enable_Table_Feature(table, TABLE_ROW_NUMBERS, 30, 18);
    Layer templ{0, 0, 0};
    Set_Template_Row(table, &templ);
    // With three rows the table is full, so duplicate and append disappear and come back once a
    // row is deleted.
    Set_Table_Max_Rows(table, 3);
    fill({1, 2, 3});
    rebuild();
    EXPECT_EQ(items(area, VA_HOTSPOT).size(), 3u) << "only the delete tools";
    EXPECT_EQ(items(area, VA_RECT).size(), 3u) << "no append rectangle";
    const View_Area_Item *number = labelWithText(area, "2:");
    ASSERT_NE(number, nullptr);
    // The number ends at the table's left edge plus the offset: 10 + 30 = 40.
    EXPECT_EQ(number->x1 + Text_Extent_Width("2:", -1), 40) << "right-aligned";
    // delete row 2
    EXPECT_EQ(clickAt(305, rowY(2) + 8), 2);
    EXPECT_EQ(ids(), (std::vector<int>{1, 3}));
    rebuild();
    // Two rows with two tools each, plus the append tool, make five.
    EXPECT_EQ(items(area, VA_HOTSPOT).size(), 5u) << "delete, duplicate and append again";
    // duplicate row 1: the copy comes right after it
    EXPECT_EQ(clickAt(325, rowY(1) + 8), 2);
    EXPECT_EQ(ids(), (std::vector<int>{1, 1, 3}));
    rebuild();
    EXPECT_EQ(items(area, VA_HOTSPOT).size(), 3u);
    QImage img = grabArea();
    paint();
    img = grabArea();
    EXPECT_TRUE(keepPicture(img, "row_table.png"));
}

TEST_F(TableTest, DeletingKeepsTheListLinked)
{
    Enable_Table_Feature(table, TABLE_DELETE, 290, 2);
    // Clicks go by position, not id: after the first row is deleted, position 3 holds id 4. The
    // order covers the first row, the last of several and the only one left.
    fill({1, 2, 3, 4});
    EXPECT_EQ(clickAt(305, rowY(1) + 8), 2); // the first
    EXPECT_EQ(ids(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(clickAt(305, rowY(3) + 8), 2); // the last
    EXPECT_EQ(ids(), (std::vector<int>{2, 3}));
    EXPECT_EQ(clickAt(305, rowY(2) + 8), 2);
    EXPECT_EQ(clickAt(305, rowY(1) + 8), 2); // the only one
    EXPECT_EQ(Count_Table_Rows(table), 0);
    EXPECT_EQ(First_Table_Row(table), nullptr);
    // Appending to a list that was emptied row by row fails if an end of the list still points to
    // a deleted row. The id is 1 again because fill starts counting anew.
    fill({5});
    EXPECT_EQ(ids(), std::vector<int>{1});
}

TEST_F(TableTest, RowNumbersAndIteration)
{
    EXPECT_EQ(Next_Table_Row(table), nullptr) << "no iteration started";
    fill({1, 2, 3});
    // Has the same contents as row 3 but is not in the table. Its number is 0, so rows are
    // recognised by address and not by value.
    Layer foreign{3, 3, 0};
    EXPECT_EQ(Table_Row_Number(table, &foreign), 0);
    void *r = First_Table_Row(table);
    r = Next_Table_Row(table);
    r = Next_Table_Row(table);
    EXPECT_EQ(Table_Row_Number(table, r), 3);
    // The end is lasting: asking again does not start over at the first row.
    EXPECT_EQ(Next_Table_Row(table), nullptr);
    EXPECT_EQ(Next_Table_Row(table), nullptr);
    Clear_Table_Rows(table);
    EXPECT_EQ(Count_Table_Rows(table), 0);
    // a row that cannot be allocated leaves the table as it was
    fill({1, 2});
    // Makes the next row allocation fail. It is armed again before each of the three attempts:
    // append, duplicate and template.
    Fail_Table_Row_Allocations(1);
    EXPECT_EQ(Append_Table_Row(table, &foreign), 0);
    EXPECT_EQ(ids(), (std::vector<int>{1, 2}));
    Enable_Table_Feature(table, TABLE_DUPLICATE, 308, 2);
    Fail_Table_Row_Allocations(1);
    // The click is taken, hence 1, but without memory no row is added and the list stays whole.
    EXPECT_EQ(clickAt(325, rowY(1) + 8), 1);
    EXPECT_EQ(ids(), (std::vector<int>{1, 2}));
    Fail_Table_Row_Allocations(1);
    EXPECT_EQ(Set_Template_Row(table, &foreign), 0);
}

TEST_F(TableTest, SlotsAndInvalidIndexes)
{
    // Slot 0 belongs to the fixture's table, so the free ones are handed out from 1 upwards; when
    // all are taken the result is -1.
    for (int i = 1; i < SHEET_TABLES; ++i)
        EXPECT_EQ(Define_Sheet_Table(area, 0, 0, 10, 10, 8, nullptr), i);
    EXPECT_EQ(Define_Sheet_Table(area, 0, 0, 10, 10, 8, nullptr), -1);
    Undefine_Sheet_Table(17);
    EXPECT_EQ(Sheet_Table_In_Use(17), 0);
    // The list mixes a negative index, the slot just freed and larger numbers; lookups must give 0
    // or a null pointer for them.
    for (int bad : {-1, 17, 55, 1000}) {
        EXPECT_EQ(Append_Table_Row(bad, nullptr), 0);
        EXPECT_EQ(Count_Table_Rows(bad), 0);
        EXPECT_EQ(First_Table_Row(bad), nullptr);
        EXPECT_EQ(Edit_Sheet_Table(bad), 0);
        Draw_Sheet_Table(bad);
        Move_Sheet_Table(bad, 1, 1);
    }
    // Slot 17 is the only free one, so it has to be handed out again.
    EXPECT_EQ(Define_Sheet_Table(area, 0, 0, 10, 10, 8, nullptr), 17);
}

TEST_F(TableTest, MoveShiftsRightEdgeAndColumnAnchors)
{
    Add_Table_Column(table, 60, 8, 1, TABLE_COLUMN_SORTABLE, nullptr, offsetof(Layer, value));
    // The new top is 50 and the new left 30. The right edge moves along from 330 to 350, and the
    // column's anchor from (60, 8) to (80, 38).
    Move_Sheet_Table(table, 50, 30); // down 30, right 20
    fill({1});
    rebuild();
    const View_Area_Item *frame = items(area, VA_RECT).front();
    EXPECT_EQ(frame->x1, 30);
    EXPECT_EQ(frame->x2, 350);
    EXPECT_EQ(frame->y1, 44);
    const View_Area_Item *spot = items(area, VA_HOTSPOT).back();
    // The column's hotspot begins 14 left of its anchor and 8 above it, so at (66, 30).
    EXPECT_EQ(spot->x1, 80 - 14);
    EXPECT_EQ(spot->y1, 38 - 8);
}

TEST_F(TableTest, UndefiningAnAreaFreesItsTables)
{
    const int other = Define_Sheet_Table(area + 1, 0, 0, 10, 10, sizeof(Layer), drawLayer);
    const int second = Define_Sheet_Table(area, 0, 0, 10, 10, sizeof(Layer), drawLayer);
    // The tables about to be freed hold something of each kind: rows in the first, a template and
    // a column in the second. The one in area + 1 must survive.
    fill({1, 2});
    const Layer l{1, 1, 0};
    Set_Template_Row(second, &l);
    Add_Table_Column(second, 5, 5, 0, 3, "%5.1f", 0);
    Undefine_Area_Tables(area);
    EXPECT_EQ(Sheet_Table_In_Use(table), 0);
    EXPECT_EQ(Sheet_Table_In_Use(second), 0);
    EXPECT_EQ(Sheet_Table_In_Use(other), 1);
}

TEST_F(TableTest, CursorDownInTheLastVisibleRowScrolls)
{
    // ten rows of 30 pixels from y 20: row 9 is the last visible one of the 300-pixel area
    for (int k = 1; k <= 10; ++k) {
        // Only row 9 has an active field, so that is the one the click opens.
        const Layer l{double(k), k, k == 9};
        Append_Table_Row(table, &l);
    }
    rebuild();
    int content = 0, unused = 0;
    // The scroll range is what the content exceeds the 300-pixel area by. It has to be shorter
    // than a row, so that the scroll stops at its end and not after a full 30.
    View_Area_Content_Size(area, &unused, &content);
    const int range = content - 300;
    ASSERT_GT(range, 0);
    ASSERT_LT(range, 30) << "the end of the range: less than a row";
    // Row 9 starts at 20 + 8 * 30 = 260 and its field stands at 278; the click at 274 falls inside
    // it.
    const int fieldY = rowY(9) + 18;
    click(AX1 + 52, AY1 + fieldY - 4);
    // the keys once the editor waits; then the button is released where the mouse stands
    int step = 0;
    // The release reads M_XPOS and M_YPOS only when the script runs, after the table has moved the
    // mouse; fixed coordinates would miss that move.
    KVTSetIdleScript([&step] {
        if (step++ == 0) {
            KVTPostKey('5');
            KVTPostKey(336);
        } else {
            KVTPostMouse(KVT_LEFT_UP, M_XPOS, M_YPOS);
        }
    });
    const int result = Edit_Sheet_Table(table);
    // The script refers to the local step, so it is removed before the test ends.
    KVTSetIdleScript({});
    EXPECT_EQ(result, 1);
    int sx = 0, sy = 0;
    Inquire_View_Area_Scroll(area, &sx, &sy);
    EXPECT_EQ(sy, range);
    // the mouse went one row down and back by the scroll: on the row below, on the screen
    EXPECT_EQ(M_YPOS, AY1 + fieldY - 8 + 30 - range);
    // The digit typed before the cursor key is kept: leaving the field downwards stores it in row
    // 9.
    EXPECT_DOUBLE_EQ(values()[8], 5);
}

TEST_F(TableTest, CursorUpInTheFirstVisibleRowScrollsBack)
{
    for (int k = 1; k <= 11; ++k) { // scrolled to the end: row 2 is the first visible row
        const Layer l{double(k), k, k == 2};
        Append_Table_Row(table, &l);
    }
    rebuild();
    // Position 1.0 is the end of the range, so the value read back into range below is the largest
    // scroll.
    Set_View_Area_Scroll(area, 0, 1.0);
    Update_View_Area(area);
    int sx = 0, range = 0;
    Inquire_View_Area_Scroll(area, &sx, &range);
    // Row 1 spans y 20 to 50. From a scroll of 40 on, most of it is hidden, so moving up has to
    // scroll.
    ASSERT_GE(range, 40);
    // With a range of 40 the field, at content y 68, stands at 28 on the screen.
    const int fieldY = rowY(2) + 18 - range; // on the screen, near the top of the area
    click(AX1 + 52, AY1 + fieldY - 4);
    int step = 0;
    KVTSetIdleScript([&step] {
        if (step++ == 0) {
            KVTPostKey('8');
            KVTPostKey(328);
        } else {
            KVTPostMouse(KVT_LEFT_UP, M_XPOS, M_YPOS);
        }
    });
    EXPECT_EQ(Edit_Sheet_Table(table), 1);
    KVTSetIdleScript({});
    int sy = -1;
    Inquire_View_Area_Scroll(area, &sx, &sy);
    // The scroll goes back by one row height, which brings the row above under the resting mouse.
    EXPECT_EQ(sy, range - 30) << "one row back";
    EXPECT_EQ(M_YPOS, AY1 + fieldY - 8) << "the mouse stays, now on the row above";
    EXPECT_DOUBLE_EQ(values()[1], 8);
}

TEST_F(TableTest, ColumnMenuActivityFollowsTheFlags)
{
    fill({3, 1, 2});
    Add_Table_Column(table, 60, 8, 1, 0, nullptr, offsetof(Layer, value));
    KVTScriptAnswer(101); // "Spalte sortieren" > "aufsteigend": greyed, not chosen
    EXPECT_EQ(clickAt(60, 8), 1);
    // The same pointer is read again after the table has been replaced: the menu is shared, and
    // each opening sets its entries from the flags of the clicked column.
    MENUE *menu = Table_Column_Menu();
    EXPECT_EQ(menu->entries[0].activity, 0);
    EXPECT_EQ(menu->entries[1].activity, 0);
    EXPECT_EQ(values(), (std::vector<double>{3, 1, 2}));
    // The scripted answer may not have been used up by the greyed entry; left in place it would
    // answer the next menu.
    KVTScriptClear();
    Undefine_Sheet_Table(table);
    table = Define_Sheet_Table(area, 20, 10, 330, 30, sizeof(Layer), drawLayer);
    fill({3, 1, 2});
    Add_Table_Column(table, 60, 8, 1, TABLE_COLUMN_SORTABLE | TABLE_COLUMN_FILLABLE, nullptr,
                     offsetof(Layer, value));
    KVTScriptAnswer(101);
    EXPECT_EQ(clickAt(60, 8), 1);
    EXPECT_EQ(menu->entries[0].activity, 1);
    EXPECT_EQ(menu->entries[1].activity, 1);
    EXPECT_EQ(values(), (std::vector<double>{1, 2, 3}));
    // The values 3, 1, 2 have ids 1, 2, 3, so ascending order gives ids 2, 3, 1.
    EXPECT_EQ(ids(), (std::vector<int>{2, 3, 1})) << "whole records move";
    KVTScriptAnswer(102);
    EXPECT_EQ(clickAt(60, 8), 1);
    EXPECT_EQ(values(), (std::vector<double>{3, 2, 1}));
    EXPECT_EQ(ids(), (std::vector<int>{1, 3, 2}));
    // equal values keep their order
    Clear_Table_Rows(table);
    // Ids 1 and 3 share the value 2. Descending order must give 1, 3, 2; merely reversing an
    // ascending result would give 3, 1, 2.
    fill({2, 1, 2});
    // The sort functions take no arguments and work on the column selected here.
    ASSERT_EQ(Select_Table_Column(table, 0), 1);
    EXPECT_EQ(Sort_Column_Descending(), 1);
    EXPECT_EQ(ids(), (std::vector<int>{1, 3, 2}));
    Select_Table_Column(-1, 0);
    EXPECT_EQ(Sort_Column_Ascending(), 0) << "no current table";
}

class FillTest : public TableTest
{
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        fill({0, 0, 0});
        Add_Table_Column(table, 60, 8, 1, 3, "%8.2f", offsetof(Layer, value));
        ASSERT_EQ(Select_Table_Column(table, 0), 1);
        // The dialog's centre outlives a dialog and may have been moved by another test, so its
        // top left corner is worked out anew each time, 163 left of the centre and 119 above it.
        int cx = 0, cy = 0;
        Fill_Dialog_Centre(&cx, &cy);
        x1 = cx - 163;
        y1 = cy - 119;
    }
    void edit(int dx, int dy, const char *text)
    {
        // The offsets are measured from the dialog's corner, and 6 more pixels lead into the
        // field. The input is queued before the dialog opens and is worked off by
        // Fill_Table_Column.
        click(x1 + dx + 6, y1 + dy + 6);
        type(text);
        KVTPostKey(13);
    }
    int x1 = 0, y1 = 0;
};

TEST_F(FillTest, WholeColumnAndRowRanges)
{
    // the whole column: start, start + increment, ...
    edit(197, 133, "10");
    edit(197, 165, "2.5");
    click(x1 + 291, y1 + 216);
    EXPECT_EQ(Fill_Table_Column(), 1);
    EXPECT_EQ(values(), (std::vector<double>{10, 12.5, 15}));

    struct Case {
        const char *first, *last;
        bool lastFirst; // the last row entered before the first
        std::vector<double> expected;
    };
    // In the second case first drops from 3 to 2 when the last row 2 is entered, so only row 2 is
    // filled. In the third, last rises from 1 to 3 when the first row 3 is entered, so only row 3
    // is.
    const Case cases[] = {
        {"2", "4", false, {-1, 1, 2}}, // rows 2..4 of 3: rows that do not exist are skipped
        {"3", "2", false, {-1, 1, -1}}, // a last row below the first lowers the first to it
        {"3", "1", true, {-1, -1, 1}},  // a first row above the last raises the last to it
    };
    for (const Case &c : cases) {
        // A value of -1 marks the rows that the fill must leave alone, as the start value 1 and
        // step 1 never produce it.
        for (void *r = First_Table_Row(table); r; r = Next_Table_Row(table))
            static_cast<Layer *>(r)->value = -1;
        click(x1 + 116, y1 + 73); // "Zeilenausschnitt"
        // The order of entry decides which of two contradicting limits gives way: the one entered
        // later stands.
        if (c.lastFirst) {
            edit(237, 91, c.last);
            edit(90, 91, c.first);
        } else {
            edit(90, 91, c.first);
            edit(237, 91, c.last);
        }
        edit(197, 133, "1");
        edit(197, 165, "1");
        click(x1 + 291, y1 + 216);
        EXPECT_EQ(Fill_Table_Column(), 1) << c.first << " " << c.last;
        EXPECT_EQ(values(), c.expected) << c.first << " " << c.last;
    }
}

TEST_F(FillTest, CancelKeepsTheRowsAndTheMovedPosition)
{
    int cx0 = 0, cy0 = 0;
    Fill_Dialog_Centre(&cx0, &cy0);
    edit(197, 133, "10");
    // Pressing at (100, 12) and letting go at (130, 32) drags the dialog by 30 to the right and 20
    // down.
    KVTPostMouse(KVT_LEFT_DOWN, x1 + 100, y1 + 12);
    KVTPostMouse(KVT_MOVE, x1 + 120, y1 + 20);
    KVTPostMouse(KVT_MOVE, x1 + 130, y1 + 32);
    KVTPostMouse(KVT_LEFT_UP, x1 + 130, y1 + 32);
    // Runs while the dialog waits, so after the queued drag. The static flag keeps the picture to
    // one, and the window is tested first because it is needed for the grab.
    KVTSetIdleScript([this] {
        static bool shot = false;
        if (!shot && Prop_Sheet_Window()) {
            shot = true;
            keepPicture(Prop_Sheet_Window()->grab().toImage(), "fill_dialog.png");
        }
        click(x1 + 30 + 25, y1 + 20 + 216); // cancel, moved with the sheet
    });
    EXPECT_EQ(Fill_Table_Column(), 0);
    KVTSetIdleScript({});
    // The 10 entered as start value must not reach the rows when the dialog is cancelled, but the
    // new position is kept.
    EXPECT_EQ(values(), (std::vector<double>{0, 0, 0}));
    int cx = 0, cy = 0;
    Fill_Dialog_Centre(&cx, &cy);
    EXPECT_EQ(cx, cx0 + 30);
    EXPECT_EQ(cy, cy0 + 20);
}

} // namespace
