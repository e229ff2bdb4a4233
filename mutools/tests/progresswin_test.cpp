// Progress window and wait box.
#include "mutools/progresswin.h"

#include "mutools/mumessage.h"
#include "mutools/progressbar.h"
#include "mutools/shade.h"
#include "mutools/tests/sheettestsupport.h"

#include "platform/orvowin/message.h"
#include "testdata/support/keptpictures.h"

using namespace sheettest;

namespace {

class ProgressWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureTestApplication();
        Init_Prop_Sheets();
        pxResetState();
        Set_Picture_Path(KOLPS_SOURCE_DIR "/data");
        Enable_Progress_Window();
        Enable_Messages();
        Init_Progress_Rows(&rec, 2);
        std::strcpy(rec.title, "Berechnung");
        std::strcpy(rec.row[0].caption, "Lastf\x84lle");
        std::strcpy(rec.row[1].caption, "Nachweise");
        rec.row[0].maximum = 10;
        rec.row[1].maximum = 0;
        rec.width = 264;
    }
    void TearDown() override
    {
        Close_Progress_Window();
        Close_Wait_Text();
        Undefine_All_View_Areas();
        while (Count_Prop_Sheets() > 0)
            Undefine_Prop_Sheet();
    }
    std::vector<View_Area_Item *> rects(int row)
    {
        std::vector<View_Area_Item *> list;
        for (View_Area_Item *i : items(Progress_Window_Area(), VA_RECT))
            if (i->y1 >= 30 + 47 * row + 7 && i->y2 <= 30 + 47 * row + 22)
                list.push_back(i);
        return list;
    }
    Progress_Rows rec;
};

TEST_F(ProgressWindowTest, InitEmptiesTheRecord)
{
    Progress_Rows r;
    std::memset(&r, 'x', sizeof r);
    Init_Progress_Rows(&r, 3);
    EXPECT_EQ(r.width, -1);
    EXPECT_EQ(r.rows, 3);
    EXPECT_EQ(r.title[0], 0);
    EXPECT_EQ(r.row[2].maximum, 0);
    EXPECT_EQ(r.row[4].caption[0], 0);
    Init_Progress_Rows(&r, 9);  // more rows than the window holds
    EXPECT_EQ(r.rows, PROGRESS_ROWS);
}

TEST_F(ProgressWindowTest, RowsBarsAndCounters)
{
    Open_Progress_Window(&rec);
    ASSERT_EQ(Progress_Window_Open(), 1);
    const int a = Progress_Window_Area();
    ASSERT_GE(a, 0);
    Set_Progress_Value(0, 5);
    // value 5 of 10 with W = 264: L = 0.5 * 200 = 100, seven shaded rectangles from x 22 to 122
    auto bar = rects(0);
    ASSERT_EQ(bar.size(), 8u);  // the bar's background and the seven shades
    const int blue = Nearest_RGB_Color(0, 88, 176);
    for (int j = 0; j <= 6; ++j) {
        View_Area_Item *r = bar[1 + j];
        EXPECT_EQ(r->x1, 22);
        EXPECT_EQ(r->x2, 122);
        EXPECT_EQ(r->y1, 30 + 9 + j);
        EXPECT_EQ(r->y2, 30 + 20 - j);
        EXPECT_EQ(r->color, j == 0 ? blue : Shade_Color(blue, 10 * j));
    }
    EXPECT_NE(labelWithText(a, "5 von 10"), nullptr);
    // pixel probes in the middle row of the bar
    int sx, sy;
    View_Area_Screen_Position(a, &sx, &sy);
    const QImage screen = pxScreenImage();
    int r, g, b;
    pxQCR(Shade_Color(blue, 60), &r, &g, &b);
    EXPECT_EQ(screen.pixel(sx + 60, sy + 30 + 15) & 0xFFFFFF, qRgb(r, g, b) & 0xFFFFFF);
    pxQCR(Nearest_RGB_Color(255, 255, 225), &r, &g, &b);
    EXPECT_EQ(screen.pixel(sx + 140, sy + 30 + 15) & 0xFFFFFF, qRgb(r, g, b) & 0xFFFFFF);
    keepPicture(screen.copy(sx - 20, sy - 50, 330, 180), "progresswindow.png");

    // the inactive row: grey caption, grey empty bar, stepping changes nothing
    View_Area_Item *caption = labelWithText(a, "Nachweise");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->color, Nearest_RGB_Color(120, 120, 120));
    auto grey = rects(1);
    ASSERT_EQ(grey.size(), 1u);
    EXPECT_EQ(grey[0]->color, Nearest_RGB_Color(225, 225, 225));
    Step_Progress(1);
    EXPECT_EQ(Get_Progress_Value(1), 0);
    EXPECT_EQ(Get_Progress_Value(7), -1);

    Step_Progress_Text(0, "Lastfall 6");
    EXPECT_EQ(Get_Progress_Value(0), 6);
    EXPECT_NE(labelWithText(a, "Lastfall 6"), nullptr);
    Set_Progress_Max(0, 20);
    EXPECT_EQ(Get_Progress_Value(0), 0);
    EXPECT_NE(labelWithText(a, "0 von 20"), nullptr);
    rec.row[0].upperLimit = 1;
    Step_Progress(0);
    EXPECT_NE(labelWithText(a, "1 von maximal 20"), nullptr);
    Reset_Progress(0);
    EXPECT_EQ(rects(0).size(), 1u);
    Set_Progress_Text(0, nullptr);  // ignored
    Set_Progress_Max(5, 3);         // ignored
}

TEST_F(ProgressWindowTest, NarrowWidthDisabledAndPosition)
{
    rec.width = 150;
    Open_Progress_Window(&rec);
    const int a = Progress_Window_Area();
    int w, h;
    View_Area_Size(a, &w, &h);
    EXPECT_EQ(w, (200 + 13) - 28);  // the frame for a 200-pixel text area
    EXPECT_EQ(rects(0)[0]->x2, 150 - 40);  // the rows painted for 150
    int x1, y1;
    View_Area_Screen_Position(a, &x1, &y1);
    Close_Progress_Window();
    EXPECT_EQ(Progress_Window_Open(), 0);
    EXPECT_EQ(Count_Prop_Sheets(), 0);
    Open_Progress_Window(&rec);
    int x2, y2;
    View_Area_Screen_Position(Progress_Window_Area(), &x2, &y2);
    EXPECT_EQ(x2, x1);
    EXPECT_EQ(y2, y1);
    Close_Progress_Window();

    Disable_Progress_Window();
    Open_Progress_Window(&rec);
    EXPECT_EQ(Progress_Window_Open(), 0);
    EXPECT_EQ(Count_Prop_Sheets(), 0);
    Step_Progress(0);  // the counters still count (maxima of the last window)
    EXPECT_EQ(Get_Progress_Value(0), 1);
}

TEST_F(ProgressWindowTest, WaitBox)
{
    Update_Wait_Text("%s", "vorher");
    EXPECT_EQ(Wait_Text_Open(), 0);
    EXPECT_EQ(kvt::shownMessageBox(), nullptr);
    EXPECT_EQ(Wait_Animation_Running(), 0);

    Show_Wait_Text("Lastfall %d", 1);
    EXPECT_EQ(Wait_Text_Open(), 1);
    QWidget *box = kvt::shownMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(kvt::messageText(box).contains(QStringLiteral("Bitte etwas Geduld")));
    EXPECT_EQ(Wait_Animation_Running(), 1);
    int x, y, frame;
    Wait_Animation_State(&x, &y, &frame);
    EXPECT_EQ(x, NPIXEL_X / 2 - 48);
    EXPECT_EQ(y, NPIXEL_Y / 2 - 62);
    Show_Wait_Text("Lastfall %d", 2);
    EXPECT_EQ(kvt::shownMessageBox(), box);  // one box
    int x2, y2, frame2;
    Wait_Animation_State(&x2, &y2, &frame2);
    EXPECT_EQ(frame2, frame);  // the animation was not started again
    Update_Wait_Text("Lastfall %d", 3);
    EXPECT_EQ(Wait_Text_Open(), 1);

    Close_Wait_Text();
    EXPECT_EQ(Wait_Text_Open(), 0);
    EXPECT_EQ(Wait_Animation_Running(), 0);
    EXPECT_EQ(kvt::shownMessageBox(), nullptr);

    Disable_Messages();
    Show_Wait_Text("aus");
    EXPECT_EQ(Wait_Text_Open(), 0);
    Enable_Messages();
}

} // namespace
