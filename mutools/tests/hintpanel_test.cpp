// The program-hint reactivation panel.
#include "mutools/hintpanel.h"

#include "mutools/tests/sheettestsupport.h"
#include "testdata/support/keptpictures.h"

using namespace sheettest;

namespace {

// Checks the panel that tells how many program hints are switched off and offers a button to
// switch them on again. paintPanel clears the area and paints the panel from the fixture's
// switches, so a test sets the switches first and paints afterwards. The button press is a
// two-step affair: the edit call leaves a request behind, and after the next paint the test
// expects all switches on and the request cleared.
class HintPanelTest : public SheetTest
{
protected:
    View_Area_Item *paintPanel()
    {
        Clear_View_Area(area);
        Paint_Hint_Reactivation(area, switches, 400);
        Update_View_Area(area);
        auto buttons = items(area, VA_PICTURE_BUTTON);
        // Zero or several buttons give nullptr, so a doubled button is noticed too.
        return buttons.size() == 1 ? buttons[0] : nullptr;
    }
    int switches[PROGRAM_HINTS] = {1, 1, 1, 1};
};

TEST_F(HintPanelTest, CountsTheSwitchedOffHints)
{
    struct Case {
        int off;
        const char *verb, *word, *button;
        bool active;
    } cases[] = {
        {0, "ist", "keiner", "0 Hinweis wieder aktivieren", false},
        {1, "ist", "einer", "1 Hinweis wieder aktivieren", true},
        {3, "sind", "drei", "3 Hinweise wieder aktivieren", true},
    };
    // A switch of 0 means switched off: off = 3 sets 0, 0, 0, 1 and expects the plural wording.
    for (const Case &c : cases) {
        for (int k = 0; k < PROGRAM_HINTS; ++k)
            switches[k] = k < c.off ? 0 : 1;
        View_Area_Item *button = paintPanel();
        ASSERT_NE(button, nullptr);
        const std::string line1 =
            std::string("Von insgesamt vier m\x94glichen Programmhinweisen ") + c.verb;
        EXPECT_NE(labelWithText(area, line1.c_str()), nullptr) << c.off;
        EXPECT_NE(labelWithText(area, c.word), nullptr) << c.off;
        EXPECT_NE(labelWithText(area, c.button), nullptr) << c.off;
        EXPECT_EQ(*button->activity != 0, c.active) << c.off;
        EXPECT_EQ(button->x1, 94);  // (400 - 212) / 2
        EXPECT_EQ(button->y1, 130);
    }
    if (View_Area_Item *l = labelWithText(area, "deaktiviert."))
        EXPECT_EQ(l->y1, 100);
    else
        ADD_FAILURE();
    paint();
    keepPicture(grabArea(), "hintpanel.png");
}

TEST_F(HintPanelTest, PressingTheButtonSwitchesAllOn)
{
    switches[1] = switches[3] = 0;
    paintPanel();
    paint();
    // Aims 50 right of and 10 below the button corner (94, 130) that the other test pins down.
    click(AX1 + 94 + 50, AY1 + 130 + 10);
    EXPECT_EQ(Edit_View_Area(area), 1);
    EXPECT_EQ(*Hint_Reactivation_Request(), 1);
    paintPanel();
    for (int k = 0; k < PROGRAM_HINTS; ++k)
        EXPECT_EQ(switches[k], 1);
    EXPECT_EQ(*Hint_Reactivation_Request(), 0);
    EXPECT_NE(labelWithText(area, "keiner"), nullptr);
}

} // namespace
