// Hint lines, the hint window and the print of a message channel.
#include "mutools/hintwindow.h"

#include "mutools/mumessage.h"
#include "mutools/registersheet.h"
#include "mutools/tests/pvlbytes.h"
#include "mutools/tests/sheettestsupport.h"
#include "testdata/support/keptpictures.h"

using namespace sheettest;

namespace {

// Checks hint lines drawn straight into a view area, the modal hint window with its check box, and
// the print of a message channel. The message mode, the enabled state and the channels are global,
// so the fixture resets them before and after a test. Since showing a window blocks until it is
// closed, withWindow installs an idle script that acts at the first wait and closes the window at
// the later ones.
class HintWindowTest : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        Enable_Messages();
        Set_Message_Console(0);
        for (int i = 0; i < MESSAGE_CHANNELS; ++i)
            Close_Message_Channel(i);
    }
    void TearDown() override
    {
        for (int i = 0; i < MESSAGE_CHANNELS; ++i)
            Close_Message_Channel(i);
        Set_Message_Mode(MESSAGE_STDOUT);
        Enable_Messages();
        SheetTest::TearDown();
    }
    // Runs the hint call; at its first wait the script runs, then the sheet is ended by a
    // cancel request and a click into the page.
    template <typename Call> int withWindow(const std::function<void()> &script, Call call)
    {
        int step = 0;
        // The script holds step by reference, so it must not outlive this call; the empty script
        // set after the call takes care of that.
        KVTSetIdleScript([&step, script] {
            if (step++ == 0)
                script();
            else
                Cancel_Register_Sheet();
            Scrollable_View_Area *a = View_Area_Slot(Register_Page_Area(0));
            // The area may already be gone at a late wait, so the click is posted only while the
            // slot still exists.
            if (a)
                click(a->x1 + 2, a->y1 + 2);
        });
        const int r = call();
        KVTSetIdleScript({});
        return r;
    }
};

TEST_F(HintWindowTest, ModeFourLinesWithCodesAndMarks)
{
    // Takes out hint functions that an earlier test may have installed; otherwise the first
    // message could already become a label.
    Set_Message_Hint_Functions(nullptr, nullptr);
    Set_Message_Mode(MESSAGE_HINT);
    Put_Message("%s", "^b^2Vorher");
    EXPECT_EQ(labelWithText(area, "Vorher"), nullptr);  // before installing: the message line

    Install_Hint_Window();
    Set_Message_Mode(MESSAGE_HINT);
    Put_Message("%s", "^b^2Text");
    View_Area_Item *bold = labelWithText(area, "Text");
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(bold->x2, 1);  // label style 1: bold
    EXPECT_EQ(bold->y1, 20);
    int x, y;
    Get_Hint_Text_Position(&x, &y);
    // The ^2 line moves the text position by 8, the plain line after it by 16: 20, 28, 44.
    EXPECT_EQ(y, 20 + 8);
    Put_Message("%s", "Zweite");
    Get_Hint_Text_Position(&x, &y);
    EXPECT_EQ(y, 28 + 16);

    Layout_Set_Text_Color(3);
    // The literals are split because c, 1 and 2 are hex digits and would be drawn into the \xCE
    // escape. The blank after c12 ends the number and is not part of "rot"; a c without a number
    // returns to colour 3 and keeps its blank.
    Draw_Hint_Line(15, 100, "Wert \xCE" "c12 rot\xCE" "c ist zu hoch");
    View_Area_Item *a = labelWithText(area, "Wert ");
    View_Area_Item *r = labelWithText(area, "rot");
    View_Area_Item *b = labelWithText(area, " ist zu hoch");
    ASSERT_TRUE(a && r && b);
    EXPECT_EQ(r->color, 12);
    EXPECT_EQ(b->color, 3);
    EXPECT_LT(a->x1, r->x1);
    EXPECT_LT(r->x1, b->x1);
    EXPECT_EQ(labelWithText(area, "c ist zu hoch"), nullptr);
    EXPECT_EQ(Layout_Get_Text_Color(), 3);
}

TEST_F(HintWindowTest, WindowSizesAndTheCheckBox)
{
    removeSheet();
    Disable_Messages();
    // With messages off no window waits for input, so no script is needed; the results equal those
    // of a box left unticked.
    EXPECT_EQ(Show_Hint_Once(), 1);
    EXPECT_EQ(Show_Hint_With_Option("Option"), 0);
    Enable_Messages();
    EXPECT_EQ(Show_Hint_Once(), 1);  // the channel is free

    const int ch = Open_Message_Channel();
    Set_Message_Channel_Title(ch, "Hinweis");
    int w, h;
    withWindow([] {}, [] { return Show_Message_Channel(MESSAGE_HINT); });
    Hint_Window_Size(&w, &h);
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 50);
    EXPECT_EQ(withWindow([] {}, [] { return Show_Hint_Once(); }), 1);
    Hint_Window_Size(&w, &h);
    // The check box adds 20 to the empty window's height of 50.
    EXPECT_EQ(h, 70);

    Collect_Message("%s", "Die Wandst\x84rke ist kleiner als empfohlen.");
    Select_Message_Channel(ch);
    auto tick = [] {
        int x1, y1, x2, y2;
        Register_Sheet_Frame(&x1, &y1, &x2, &y2);
        keepPicture(pxScreenImage().copy(x1, y1, x2 - x1 + 1, y2 - y1 + 1), "hintwindow.png");
        auto boxes = items(Register_Page_Area(0), VA_CHECKBOX);
        ASSERT_EQ(boxes.size(), 1u);
        int sx, sy;
        View_Area_Screen_Position(Register_Page_Area(0), &sx, &sy);
        click(sx + boxes[0]->x1 - 15, sy + boxes[0]->y1 - 3);
    };
    // Ticking turns the result round: 0 here instead of 1, and 1 instead of 0 for the option
    // variant below.
    EXPECT_EQ(withWindow(tick, [] { return Show_Hint_Once(); }), 0);
    Hint_Window_Size(&w, &h);
    // One collected line adds 16 to the 70 of the empty window with a check box.
    EXPECT_EQ(h, 16 + 70);
    EXPECT_GT(w, 40);
    EXPECT_EQ(withWindow(tick, [] { return Show_Hint_With_Option("Immer so"); }), 1);
}

TEST_F(HintWindowTest, PrintedChannel)
{
    const int ch = Open_Message_Channel();
    Collect_Message("%s", "Erste Zeile");
    Collect_Message("%s", "Zweite Zeile");
    Select_Message_Channel(ch);
    const std::string out = bytesOf([](FILE *fp) { Print_Message_Channel(fp); });
    // Split again, because b is a hex digit.
    EXPECT_NE(out.find("\xCE" "bErste Zeile"), std::string::npos) << out;
    EXPECT_NE(out.find("\xCE" "bZweite Zeile"), std::string::npos);
    EXPECT_EQ(out.find("Zeile\n\xCE"), std::string::npos) << "no line feed inside a line";
}

} // namespace
