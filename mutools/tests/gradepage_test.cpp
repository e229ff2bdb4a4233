// Concrete and steel grade pages: the lists, the selectors' rows and the free-definition pages.

#include "mutools/gradepage.h"
#include "mutools/layoutpage.h"

#include "sheettestsupport.h"
#include "testdata/support/keptpictures.h"

#include <QRect>

#include <cmath>
#include <string>

namespace {

using namespace sheettest;

std::string rowText(const GRADE_LIST *list, int i)
{
    // The rows lie in one block, textLength bytes each, terminator included. With 9 bytes, row 2
    // starts at offset 18.
    return list->texts + static_cast<size_t>(i) * list->textLength;
}

TEST(GradeLists, ExtendedConcreteList)
{
    // The first argument 1 brings in the C grades. In the second, 1 adds the B grades, 2 the
    // lightweight ones and 4 the entry "frei". With a separator between groups that is 5 + 1 + 15
    // + 1 + 11 + 1 + 1 = 35 rows.
    GRADE_LIST *list = Make_Concrete_Grade_List(1, 1 + 2 + 4);
    ASSERT_EQ(list->count, 35);
    const char *expected[35] = {"B15",     "B25",     "B35",     "B45",      "B55",     "-------",
                                "C12/15",  "C16/20",  "C20/25",  "C25/30",   "C30/37",  "C35/45",
                                "C40/50",  "C45/55",  "C50/60",  "C55/67",   "C60/75",  "C70/85",
                                "C80/95",  "C90/105", "C100/115", "-------", "LC12/13", "LC16/18",
                                "LC20/22", "LC25/28", "LC30/33", "LC35/38",  "LC40/44", "LC45/50",
                                "LC50/55", "LC55/60", "LC60/66", "-------",  "frei"};
    for (int i = 0; i < 35; ++i)
        EXPECT_EQ(rowText(list, i), expected[i]) << i;
    // The longest text, C100/115, has 8 characters; the ninth byte is the terminator.
    EXPECT_EQ(list->textLength, 9);
    EXPECT_EQ(list->option, 0);
    const int green = Nearest_Color_Index(0, 164, 0), brown = Nearest_Color_Index(155, 126, 66);
    const int orange = Nearest_Color_Index(234, 164, 0), blue = Nearest_Color_Index(0, 0, 255);
    EXPECT_EQ(list->colours[0], green);
    EXPECT_EQ(list->colours[5], orange);
    EXPECT_EQ(list->colours[6], BLACK_CI);
    EXPECT_EQ(list->colours[22], brown);
    EXPECT_EQ(list->colours[34], blue);
    EXPECT_EQ(list->keys[0], 0);
    // A separator has key -1 and its own flag, so it cannot be mistaken for a grade.
    EXPECT_EQ(list->keys[5], -1);
    EXPECT_EQ(list->flags[5], GRADE_LIST_SEPARATOR);
    // Keys count on through the B and C grades and skip the separator: row 20 has key 19.
    EXPECT_EQ(list->keys[20], 19);
    // The lightweight grades use keys 5 to 15 a second time, so a key names a grade only together
    // with its flags.
    EXPECT_EQ(list->keys[32], 15);
    EXPECT_EQ(list->flags[32], GRADE_LIGHTWEIGHT);
    EXPECT_EQ(list->keys[34], CONCRETE_FREE_KEY);

    EXPECT_EQ(rowText(list, Find_Grade_Entry(list, 5, GRADE_LIGHTWEIGHT)), "LC12/13");
    EXPECT_EQ(rowText(list, Find_Grade_Entry(list, 5, 0)), "C12/15");
    // An unknown key gives row 0, not -1. A caller gets a usable row but no hint that the search
    // failed.
    EXPECT_EQ(Find_Grade_Entry(list, 99, 0), 0);

    int key = 0, flags = 0;
    // A separator stands for the grade above it, so row 21 gives the key of row 20.
    Grade_Entry_Key(list, 21, &key, &flags);  // the separator below C100/115
    EXPECT_EQ(key, 19);
    EXPECT_EQ(flags, 0);
    Grade_Entry_Key(list, 33, &key, &flags);
    EXPECT_EQ(key, 15);
    EXPECT_EQ(flags, GRADE_LIGHTWEIGHT);
    // Row 35 is one past the end. Outside the list the key is -1 and the flags are cleared, not
    // left at their old values.
    Grade_Entry_Key(list, 35, &key, &flags);
    EXPECT_EQ(key, -1);
    EXPECT_EQ(flags, 0);
    // The flags pointer may be null when the caller wants just the key.
    Grade_Entry_Key(list, -3, &key, nullptr);
    EXPECT_EQ(key, -1);
    Free_Grade_List(list);

    // The 8 adds no rows: the 15 are the C grades alone. It sets the option that later gives the
    // selector one more row.
    list = Make_Concrete_Grade_List(1, 8);
    EXPECT_EQ(list->count, 15);
    EXPECT_EQ(list->option, 1);
    Free_Grade_List(list);
    // With 0 as first argument the lightweight and free groups are left out although their bits
    // are set; the five B grades remain.
    list = Make_Concrete_Grade_List(0, 1 + 2 + 4);
    EXPECT_EQ(list->count, 5);
    Free_Grade_List(list);
    // An empty list is still an object, with count 0, and has to be freed.
    list = Make_Concrete_Grade_List(0, 0);
    EXPECT_EQ(list->count, 0);
    Free_Grade_List(list);
}

TEST(GradeLists, SteelLists)
{
    struct Case {
        int kind;
        std::vector<std::string> rows;
    } cases[] = {
        {0, {"BSt 220/340", "BSt 420 S", "BSt 500 S"}},
        {1, {"BSt 220/340", "BSt 420 S", "BSt 500 S", "-------", "BSt 500 (A)", "BSt 500 (B)",
             "-------", "frei"}},
        {2, {"BSt 220/340", "BSt 420 S", "BSt 500 S", "-------", "B500A", "B500B", "-------",
             "frei"}},
    };
    for (const Case &c : cases) {
        GRADE_LIST *list = Make_Steel_Grade_List(c.kind);
        ASSERT_EQ(list->count, static_cast<int>(c.rows.size()));
        EXPECT_EQ(list->textLength, 13);
        for (int i = 0; i < list->count; ++i)
            EXPECT_EQ(rowText(list, i), c.rows[i]) << c.kind << " " << i;
        EXPECT_EQ(list->flags[0], GRADE_OLD_STEEL);
        // Kind 0 has three rows, so the indices 4 and 7 below exist only for the other kinds.
        if (c.kind) {
            // Row 4 follows one separator, so its key is 3.
            EXPECT_EQ(list->keys[4], 3);
            EXPECT_EQ(list->keys[7], STEEL_FREE_KEY);
            EXPECT_EQ(list->flags[7], GRADE_FREE_STEEL);
        }
        Free_Grade_List(list);
    }
}

class GradeSelectorTest : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        Init_Concrete_Grade(&concrete, 3, 0, 2200);
        Init_Steel_Grade(&steel, 0);
        // The mode is global and outlives a test, so it is set to 0 both here and in TearDown;
        // otherwise the result would depend on the order of the tests.
        Set_Free_Definition_Mode(0);
    }
    void TearDown() override
    {
        Set_Free_Definition_Mode(0);
        SheetTest::TearDown();
    }
    CONCRETE_DATA concrete;
    STEEL_DATA steel;
};

TEST_F(GradeSelectorTest, RowsOfTheChosenGrade)
{
    GRADE_LIST *list = Make_Concrete_Grade_List(1, 1 + 2 + 4);
    int index = 34;  // "frei"
    // The selector returns the height it used. 183 is what Concrete_Parameter_Page returns as
    // well: the same rows, placed inline.
    EXPECT_EQ(Concrete_Grade_Selector(area, 100, 40, &concrete, list, &index), 183);
    EXPECT_NE(labelWithText(area, "Rohdichte"), nullptr);  // the parameter rows inline
    paint();
    keepPicture(grabArea(), "gradepage_inline.png");

    Clear_View_Area(area);
    Set_Free_Definition_Mode(1);
    // In mode 1 a single row of 23 with a link takes the place of the parameters.
    EXPECT_EQ(Concrete_Grade_Selector(area, 100, 40, &concrete, list, &index), 23);
    View_Area_Item *link = labelWithText(area, "-> Betonparameter definieren");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->x1, 25);
    EXPECT_EQ(Layout_Get_Text_Color(), BLACK_CI);

    Clear_View_Area(area);
    index = 25;  // LC25/28
    // A lightweight grade gets its density row even in mode 1, since that mode concerns only the
    // free entry.
    EXPECT_EQ(Concrete_Grade_Selector(area, 100, 40, &concrete, list, &index), 23);
    EXPECT_NE(labelWithText(area, "Rohdichte"), nullptr);

    Clear_View_Area(area);
    index = 21;  // a separator: moved back to C100/115, no rows
    EXPECT_EQ(Concrete_Grade_Selector(area, 100, 40, &concrete, list, &index), 0);
    // The index is passed by address because the selector corrects it; the caller must use the new
    // value.
    EXPECT_EQ(index, 20);
    Free_Grade_List(list);

    // the option flag adds the αcc row
    list = Make_Concrete_Grade_List(1, 2 + 8);
    Clear_View_Area(area);
    index = 3;
    EXPECT_EQ(Concrete_Grade_Selector(area, 100, 40, &concrete, list, &index), 23);
    Clear_View_Area(area);
    index = Find_Grade_Entry(list, 6, GRADE_LIGHTWEIGHT);
    // Two rows of 23: the αcc row from the option and the density row of the lightweight grade.
    // The normal grade above had just the first.
    EXPECT_EQ(Concrete_Grade_Selector(area, 100, 40, &concrete, list, &index), 46);
    Free_Grade_List(list);

    list = Make_Steel_Grade_List(1);
    Clear_View_Area(area);
    Set_Free_Definition_Mode(0);
    index = 7;
    EXPECT_EQ(Steel_Grade_Selector(area, 10, 20, &steel, list, &index), 107);
    Set_Free_Definition_Mode(1);
    Clear_View_Area(area);
    EXPECT_EQ(Steel_Grade_Selector(area, 10, 20, &steel, list, &index), 23);
    Clear_View_Area(area);
    index = 4;
    // Row 4 is a fixed grade with nothing to enter, so no height is used.
    EXPECT_EQ(Steel_Grade_Selector(area, 10, 20, &steel, list, &index), 0);
    Free_Grade_List(list);
}

TEST_F(GradeSelectorTest, GradeListRows)
{
    GRADE_LIST *list = Make_Concrete_Grade_List(1, 1 + 2);
    int index = 5;  // the separator below B55
    Layout_Set_Font(0x1000);
    EXPECT_EQ(Layout_Concrete_Grade_List(0, 10, 30, 0, list, &index), 0);
    // Drawing the list already moves the choice off the separator, from 5 to B55 at 4.
    EXPECT_EQ(index, 4);
    View_Area_Item *label = labelWithText(area, "Betong\x81te");
    ASSERT_NE(label, nullptr);
    Layout_Label(10, 200, "schlicht", nullptr);
    EXPECT_NE(label->x2, labelWithText(area, "schlicht")->x2);  // the emphasis style
    EXPECT_EQ(Layout_Get_Font(), 0x1000);
    Free_Grade_List(list);
    list = Make_Steel_Grade_List(2);
    index = 6;
    Layout_Steel_Grade_List(0, 10, 60, 0, list, &index);
    // The steel list does the same: row 6 is a separator, so the choice becomes B500B at 5.
    EXPECT_EQ(index, 5);
    EXPECT_NE(labelWithText(area, "Stahlg\x81te"), nullptr);
    Free_Grade_List(list);
}

TEST_F(GradeSelectorTest, AutomaticModulusFollowsFckAtTheNextBuild)
{
    EXPECT_EQ(Concrete_Parameter_Page(area, 10, 10, &concrete), 183);
    // display units: fck in MN/m², Ecm in MN/m²
    EXPECT_NEAR(concrete.fck, 25, 1e-9);
    // The 33 is fck + 8 with fck = 25, which gives about 26663. The value is compared in display
    // units, because the page has converted the material in place.
    EXPECT_NEAR(concrete.Ecm, 9500 * (0.8 + 33.0 / 440) * std::cbrt(33.0), 1e-6);
    EXPECT_NEAR(concrete.epsC2, 2.0, 1e-9);
    paint();
    keepPicture(grabArea(), "gradepage_concrete.png");
    // Changing the field alone does not touch Ecm; it is computed when the page is built again,
    // now with 40 + 8 = 48.
    concrete.fck = 40;  // the user types 40
    Clear_View_Area(area);
    Concrete_Parameter_Page(area, 10, 10, &concrete);
    EXPECT_NEAR(concrete.Ecm, 9500 * (0.8 + 48.0 / 440) * std::cbrt(48.0), 1e-6);
    // without the flag Ecm keeps what the user typed
    concrete.automaticE = 0;
    concrete.Ecm = 30000;
    Clear_View_Area(area);
    Concrete_Parameter_Page(area, 10, 10, &concrete);
    EXPECT_DOUBLE_EQ(concrete.Ecm, 30000);
    // Ends the display units: until this call the material holds the page's numbers. It multiplies
    // fck and Ecm by 1000 and turns the 2.0 per mille back into -0.002.
    Release_Page_Values(0, 1);
    EXPECT_DOUBLE_EQ(concrete.fck, 40000);
    EXPECT_DOUBLE_EQ(concrete.Ecm, 30000000);
    EXPECT_DOUBLE_EQ(concrete.epsC2, -0.002);
}

class FreeDefinitionTest : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        // These tests open a page of their own, so the fixture's sheet has to go first; the count
        // of 0 after the page closes depends on it.
        removeSheet();
    }
    // The OK button of the open page (right - 8 - 23, bottom - 29).
    static void clickOk()
    {
        // The last + 10 and + 5 move the click from the button's corner to its inside.
        const QRect r = Prop_Sheet_Window()->screenRect();
        click(r.right() - 8 - 23 + 10, r.bottom() - 29 + 5);
    }
};

TEST_F(FreeDefinitionTest, CancelRestoresTheMaterialBeforeThePage)
{
    CONCRETE_DATA c;
    Init_Concrete_Grade(&c, 10, 1, 1500);
    std::strcpy(c.name, "frei");
    const double fckBefore = c.fck;
    int calls = 0;
    // Edit_Concrete_Parameters returns only when its page is closed, so the script has to be in
    // place before the call and acts from within it. The counter limits it to one click, as it may
    // be called again before the page is gone.
    KVTSetIdleScript([&] {
        if (calls++ == 0) {
            c.fck = 77;  // edited in display units, then the page is cancelled
            const QRect r = Prop_Sheet_Window()->screenRect();
            keepPicture(pxScreenImage().copy(r), "gradepage_free_concrete.png");
            click(r.left() + 8 - 3 + 10, r.bottom() - 29 + 5);
        }
    });
    EXPECT_EQ(Edit_Concrete_Parameters(&c), 0);
    // The script holds references to this test's local variables and must be removed before they
    // go out of scope.
    KVTSetIdleScript({});
    // Cancel gives back the material as it was before the page (the page itself shows C25/30).
    EXPECT_STREQ(c.name, "frei");
    // Compares with the value saved before the page, in stored units, so neither the 77 nor a
    // display-unit number may be left behind.
    EXPECT_DOUBLE_EQ(c.fck, fckBefore);
    EXPECT_EQ(c.lightweight, 1);
    EXPECT_DOUBLE_EQ(c.density, 1500);
    EXPECT_EQ(Count_Prop_Sheets(), 0);
}

TEST_F(FreeDefinitionTest, ConfirmedSteelKeepsTheEditedValues)
{
    STEEL_DATA s;
    Init_Steel_Grade_EN(&s, 1);
    int calls = 0;
    KVTSetIdleScript([&] {
        if (calls++ == 0) {
            s.fyk = 550;  // MN/m² on the page
            const QRect r = Prop_Sheet_Window()->screenRect();
            keepPicture(pxScreenImage().copy(r), "gradepage_free_steel.png");
            clickOk();
        }
    });
    // 1 means confirmed, where the cancelled page returned 0.
    EXPECT_EQ(Edit_Steel_Parameters(&s), 1);
    KVTSetIdleScript({});
    EXPECT_STREQ(s.name, "BSt 500 (A)");
    // The 550 typed in MN/m² comes back multiplied by 1000.
    EXPECT_DOUBLE_EQ(s.fyk, 550000);
    // ftk and epsSu were not edited; they must survive the way into display units and back without
    // change.
    EXPECT_DOUBLE_EQ(s.ftk, 525000);
    EXPECT_DOUBLE_EQ(s.epsSu, 0.025);
}

} // namespace
