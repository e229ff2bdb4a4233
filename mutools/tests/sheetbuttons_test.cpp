// Sheet buttons and hover texts: the area registry and the painter's installation, hover-text
// lines and limits, the hover painter on the screen, picture and text buttons, import buttons.
#include "sheettestsupport.h"

#include "kvtlib/kvtwin.h"
#include "testdata/support/keptpictures.h"

#include <QColor>

#include <cmath>
#include <cstdlib>
#include <string>

using namespace sheettest;

namespace {

// Puts an escape area of group 1 over the test area and keeps the sheet's displacement for the
// area registry. Tests call registerArea() themselves, because several of them first look at the
// behaviour with nothing registered.
class ButtonTest : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        owner = Add_Escape_Area_to_PS(AX1, AY1, AX2, AY2, 1, 0);
        // A fatal assertion, so the displacement is not read when the escape area could not be
        // added.
        ASSERT_GT(owner, 0);
        Prop_Sheet_Displacement(&dx, &dy);
    }
    // The registry keeps pointers to this fixture's displacement: nothing of it outlives the test.
    void TearDown() override
    {
        // Unregister_Layout_Area takes away one entry per call, so it is repeated until the
        // registry is empty; removing the last entry also takes the hover painter out.
        while (Count_Layout_Areas() > 0)
            Unregister_Layout_Area();
        Layout_Select_Area(-1);
        SheetTest::TearDown();
    }
    // Registers the test area and selects it: area pixels map to the screen at (AX1, AY1).
    void registerArea()
    {
        Register_Layout_Area(owner, area, AX1, AY1, AX2, AY2, &dx, &dy);
        Layout_Select_Area(area);
    }
    int owner = 0;
    int dx = 0, dy = 0;
};

TEST_F(ButtonTest, AreaRegistryInstallsThePainter)
{
    EXPECT_EQ(Hover_Painter_Installed(), 0);
    Register_Layout_Area(owner, area, 0, 0, 100, 100, &dx, &dy);
    EXPECT_EQ(Hover_Painter_Installed(), 1);
    // Together with the first one this makes 25 registrations, but the count stops at
    // LAYOUT_AREAS: a full registry ignores further areas.
    for (int i = 1; i < 25; ++i)
        Register_Layout_Area(owner, i, 0, 0, 100, 100, &dx, &dy);
    EXPECT_EQ(Count_Layout_Areas(), LAYOUT_AREAS);
    // Leaves one area registered. The painter has to stay installed for it and goes with the last
    // one; one more call on the empty registry must not push the count below 0.
    for (int i = 0; i < LAYOUT_AREAS - 1; ++i)
        Unregister_Layout_Area();
    EXPECT_EQ(Hover_Painter_Installed(), 1);
    Unregister_Layout_Area();
    EXPECT_EQ(Hover_Painter_Installed(), 0);
    Unregister_Layout_Area();
    EXPECT_EQ(Count_Layout_Areas(), 0);
}

TEST_F(ButtonTest, AreaCentredLabelsUseTheRegisteredRectangle)
{
    Register_Layout_Area(owner, area, 100, 0, 301, 50, &dx, &dy);
    Layout_Select_Area(area);
    int on = 1;
    const int w = Layout_Area_Centred_Label(30, "Mitte", &on);
    // The centre is that of the registered corners, (100 + 301) / 2 = 200 in whole pixels, not
    // half the width of the rectangle, which would be 100.
    EXPECT_EQ(labelWithText(area, "Mitte")->x1, 200 - static_cast<int>(std::lround(w / 2.0)));
    Layout_Set_Font(0x11000);
    Layout_Area_Centred_Text(60, "", &on);
    // An empty text still adds its label, at 199, and the font chosen by the caller must be in
    // force again afterwards.
    EXPECT_EQ(items(area, VA_LABEL).back()->x1, 199);
    EXPECT_EQ(Layout_Get_Font(), 0x11000);
}

TEST_F(ButtonTest, HoverTextLinesAndLimits)
{
    int mode = 1, off = 0;
    double v = 1;
    // A hover text belongs to the item laid out just before it, so a field precedes each case:
    // first with no area registered, then with an inactive field, and last with an active one.
    Layout_Float_Field(10, 30, &v, 4, 1, &mode);
    Layout_Hover_Text("ohne Bereich", 1, 0);
    EXPECT_EQ(Count_Hover_Texts(), 0) << "no area registered";
    registerArea();
    Layout_Float_Field(10, 30, &v, 4, 1, &off);
    Layout_Hover_Text("inaktiv", 1, 0);
    EXPECT_EQ(Count_Hover_Texts(), 0) << "after an inactive item";
    Layout_Float_Field(10, 30, &v, 4, 1, &mode);
    Layout_Hover_Text("1\n2\n3\n4\n5\n6\n7", 1, 0);
    const char *lines[HOVER_TEXT_LINES];
    // Seven lines go in and five are kept; the sixth and seventh are dropped.
    ASSERT_EQ(Hover_Text_Lines(0, lines), 5);
    EXPECT_STREQ(lines[4], "5");
    const std::string long120(120, 'x');
    Layout_Hover_Text(long120.c_str(), 0, 0);
    // A line without a break is cut after 99 characters and goes on in the next: 120 = 99 + 21.
    ASSERT_EQ(Hover_Text_Lines(1, lines), 2);
    EXPECT_EQ(std::strlen(lines[0]), 99u);
    EXPECT_EQ(std::strlen(lines[1]), 21u);
    // Two entries exist already and 103 more are asked for, 105 in all; the count stops at
    // LAYOUT_HOVER_ENTRIES.
    for (int i = 2; i < 105; ++i)
        Layout_Hover_Text("mehr", 1, 0);
    EXPECT_EQ(Count_Hover_Texts(), LAYOUT_HOVER_ENTRIES);
    Layout_Select_Area(area);
    EXPECT_EQ(Count_Hover_Texts(), 0) << "selecting an area empties the lists";
}

TEST_F(ButtonTest, PainterShowsTheHoverTextAndRestoresTheScreen)
{
    registerArea();
    int mode = 1;
    double v = 1;
    Layout_Float_Field(40, 60, &v, 4, 1, &mode); // box x 40..87, y 47..65
    Layout_Hover_Text("Zeile eins\nZeile zwei", 1, 0);
    Update_View_Area(area);
    paint();
    // A deep copy, so that what the painter draws later cannot change the picture the screen is
    // compared with.
    const QImage before = pxScreenImage().copy();
    // centre x 63, below the item: top 65 + 5
    msStCu(AX1 + 60, AY1 + 55);
    Hover_Painter();
    // The field box spans x 40 to 87, whose middle is 63 in whole pixels, and ends at y 65; the
    // hover box starts there, 5 pixels lower. The pixel at its corner is the dark frame, the one
    // at (1, 2) inside it the white ground.
    const int left = AX1 + 63, top = AY1 + 70;
    const QImage shown = pxScreenImage().copy();
    EXPECT_EQ(QColor(shown.pixel(left, top)), QColor(64, 64, 64));
    EXPECT_EQ(QColor(shown.pixel(left + 1, top + 2)), QColor(255, 255, 255));
    int dark = 0; // the first line stands on top + 12
    for (int x = left + 3; x < left + 40; ++x)
        for (int y = top + 4; y <= top + 12; ++y)
            dark += qGray(shown.pixel(x, y)) < 128;
    EXPECT_GT(dark, 10);
    keepPicture(shown.copy(AX1, AY1, 300, 200), "layout_hover_text.png");
    // a second call over the same entry changes nothing
    Hover_Painter();
    EXPECT_EQ(pxScreenImage(), shown);
    msStCu(AX1 + 300, AY1 + 250);
    Hover_Painter();
    EXPECT_EQ(pxScreenImage(), before);
    // the box above the item, to the left for placement code 3
    Layout_Hover_Text("links", 0, 3);
    msStCu(AX1 + 60, AY1 + 55);
    Hover_Painter(); // the first entry still wins
    msStCu(AX1 + 300, AY1 + 250);
    Hover_Painter();
    EXPECT_EQ(pxScreenImage(), before);
}

TEST_F(ButtonTest, HoverButtonsSwapTheirPicturesOnlyForTheActiveGroup)
{
    registerArea();
    intptr_t target = 0;
    const char *hover = Layout_Hover_Picture(area, 100, 100, 120, 19, 0, 0, "TextButtonBg.bmp",
                                             "TextButtonBgInaktive.bmp", "TextButtonBg_ro.bmp",
                                             "TextButtonBgInaktive_ro.bmp",
                                             Nearest_RGB_Color(255, 0, 255), 9, &target, 1);
    EXPECT_STREQ(hover, "TextButtonBg_ro.bmp");
    EXPECT_EQ(Count_Hover_Buttons(), 1);
    ASSERT_EQ(items(area, VA_HOTSPOT).size(), 1u);
    Update_View_Area(area);
    paint();
    // Lies inside the button, which covers x 100 to 220 from y 100 down, but 10 pixels away from
    // where the pointer is set, so that it reads the button's picture.
    const QPoint probe(AX1 + 160, AY1 + 102);
    const QColor normal(pxScreenImage().pixel(probe));
    msStCu(AX1 + 150, AY1 + 110);
    Hover_Painter();
    const QColor highlighted(pxScreenImage().pixel(probe));
    EXPECT_NE(highlighted, normal);
    EXPECT_GT(highlighted.blue(), highlighted.red()) << "the blue hover picture";
    msStCu(AX1 + 350, AY1 + 250);
    Hover_Painter();
    EXPECT_EQ(QColor(pxScreenImage().pixel(probe)), normal);
    // another group is active: nothing reacts
    Change_Activity_PS(owner, -1);
    msStCu(AX1 + 150, AY1 + 110);
    Hover_Painter();
    EXPECT_EQ(QColor(pxScreenImage().pixel(probe)), normal);
    // without hover picture the entry does not count
    Change_Activity_PS(owner, 1);
    EXPECT_EQ(Layout_Hover_Picture(area, 10, 10, 20, 20, 0, 0, "a.bmp", "b.bmp", nullptr,
                                   nullptr, WHITE_CI, 1, &target, 1),
              nullptr);
    // Still the one from before: without a hover picture the call returns null and registers
    // nothing.
    EXPECT_EQ(Count_Hover_Buttons(), 1);
}

TEST_F(ButtonTest, FrameAndTextButtonsNeedThePainter)
{
    intptr_t target = 0;
    // Without a registered area there is no painter to swap the pictures, so the button is not
    // drawn at all and the result is 0.
    EXPECT_EQ(Layout_Text_Button(area, 20, 40, 100, 0, 0, "Weiter", 3, &target, 1), 0);
    EXPECT_TRUE(items(area).empty());
    registerArea();
    EXPECT_EQ(Layout_Text_Button(area, 120, 40, 101, 2, 4, "Weiter", 3, &target, 1), 1);
    // bottom code 2: top 40 - 18; middle code 4: left 120 - 50
    auto lines = items(area, VA_LINE);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]->x1, 70);
    EXPECT_EQ(lines[0]->y1, 22);
    // The width of 101 counts both edge pixels: 70 + 101 - 1 = 170. The text is centred in the 100
    // pixels between them, with 3 added to its width.
    EXPECT_EQ(lines[0]->x2, 170);
    EXPECT_EQ(lines[0]->color, Nearest_RGB_Color(144, 144, 144));
    const View_Area_Item *label = labelWithText(area, "Weiter");
    ASSERT_NE(label, nullptr);
    const int tw = Text_Width_Font("Weiter", 0);
    EXPECT_EQ(label->x1, 70 + (100 - (tw + 3)) / 2);
    EXPECT_EQ(label->y1, 36);
    EXPECT_EQ(label->font, 0);
    EXPECT_STREQ(items(area, VA_PICTURE).front()->text, "textbuttonbg.bmp");
    EXPECT_EQ(items(area, VA_HOTSPOT).size(), 1u);
    // inactive: grey, no hotspot
    EXPECT_EQ(Layout_Frame_Button(area, 20, 80, 80, 0, 0, BLACK_CI, BLACK_CI, 0, "Zur\x81" "ck", 4,
                                  &target, 0),
              2);
    // The count is unchanged from the active button before it: the inactive one gets its lines and
    // text but nothing to click on.
    EXPECT_EQ(items(area, VA_HOTSPOT).size(), 1u);
    EXPECT_EQ(items(area, VA_LINE).back()->color, Nearest_RGB_Color(196, 196, 196));
    Layout_Text_Button(area, 220, 80, 100, 0, 0, "Hilfe", 5, &target, 0);
    Update_View_Area(area);
    paint();
    EXPECT_TRUE(keepPicture(grabArea(), "layout_buttons.png"));
    // the text button highlights through the painter
    const QColor before(pxScreenImage().pixel(AX1 + 80, AY1 + 24));
    msStCu(AX1 + 100, AY1 + 30);
    Hover_Painter();
    EXPECT_NE(QColor(pxScreenImage().pixel(AX1 + 80, AY1 + 24)), before);
    Update_View_Area(area);
    // The three buttons share one target, which starts at 0. The click hits the first button, so
    // its number 3 arrives there, and not the 4 or 5 of the inactive ones.
    click(AX1 + 100, AY1 + 30);
    EXPECT_EQ(Edit_View_Area(area), 1);
    EXPECT_EQ(target, 3);
}

TEST_F(ButtonTest, ImportButtonsFollowInstallationAndActivity)
{
    // Removes the variable so that a program installed on the machine running the test cannot
    // change the outcome expected below.
    qunsetenv("EXEC");
    int on = 1, off = 0, clicked = 0;
    const int w = Layout_Import_Component_Button(20, 60, nullptr, 7, &clicked, &on);
    auto buttons = items(area, VA_PICTURE_BUTTON);
    ASSERT_EQ(buttons.size(), 1u);
    // The mode passed in is 1, yet the button points to an activity of 0: a missing program
    // overrides the caller's mode.
    EXPECT_EQ(*buttons[0]->activity, 0) << "the cut-force program is not installed";
    EXPECT_EQ(buttons[0]->aux, 0);
    EXPECT_EQ(buttons[0]->x2 - buttons[0]->x1, 51);
    EXPECT_EQ(buttons[0]->x1 + 51, 20 + w) << "the result reaches the button's right edge";
    ASSERT_EQ(items(area, VA_PICTURE).size(), 1u);
    EXPECT_STREQ(items(area, VA_PICTURE).front()->text, "Fyx7Q.bmp");
    EXPECT_EQ(labelWithText(area, "7Q-"), nullptr);
    Clear_View_Area(area);
    // With a text of its own and mode 0 the button writes the program name as labels instead of
    // using the picture.
    Layout_Import_Component_Button(20, 60, "Lasten importieren aus ", 7, &clicked, &off);
    EXPECT_TRUE(items(area, VA_PICTURE).empty());
    EXPECT_NE(labelWithText(area, "7Q-"), nullptr);
    EXPECT_NE(labelWithText(area, "Programmen ..."), nullptr);

    Clear_View_Area(area);
    const int wf = Layout_Import_File_Button(20, 60, nullptr, 8, &clicked, &on);
    const View_Area_Item *label = labelWithText(area, "Lastkollektive importieren aus Datei ...");
    ASSERT_NE(label, nullptr);
    buttons = items(area, VA_PICTURE_BUTTON);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->aux, 76);
    EXPECT_EQ(*buttons[0]->activity, 1);
    EXPECT_EQ(buttons[0]->x1 + 51, 20 + wf);

    Clear_View_Area(area);
    // This literal needs no split after \x94 because s is not a hexadecimal digit. In the label
    // with \x81 further up, the c that follows would be read as part of the escape, so the string
    // is broken there.
    Layout_Delete_Collectives_Button(20, 40, "Kollektive l\x94schen", 9, &clicked, &on);
    Layout_Explorer_Button(20, 100, 10, &clicked, &on);
    Layout_Import_File_Button(20, 180, nullptr, 8, &clicked, &on);
    Layout_Import_Component_Button(20, 250, nullptr, 7, &clicked, &on);
    Update_View_Area(area);
    paint();
    EXPECT_TRUE(keepPicture(grabArea(), "layout_import_buttons.png"));
    // The four buttons write to the same int with the numbers 9, 10, 8 and 7, so a 9 proves that
    // the delete button took the click.
    click(AX1 + 40, AY1 + 60);
    EXPECT_EQ(Edit_View_Area(area), 1);
    EXPECT_EQ(clicked, 9);
}

} // namespace
