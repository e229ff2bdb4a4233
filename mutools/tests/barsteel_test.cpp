// Bar reinforcement area dialog: row labels, areas by hand calculation, counts kept between calls,
// cancel, the step arrows' limit, and the text helpers.
#include "sheettestsupport.h"

#include "mutools/barsteel.h"
#include "platform/orvowin/px/pxwindow.h"
#include "testdata/support/keptpictures.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <string>

using namespace sheettest;

namespace {

// Drives the modal dialog from within: run installs an idle script, and while Edit_Bar_Steel_Area
// waits for input the script posts the next step as clicks and keys. The dialog keeps its counts
// between calls, so tests that enter counts set them back to zero at the end.
class BarSteelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureTestApplication();
        Init_Prop_Sheets();
        pxResetState();
        KVTClearInput();
        KVTScriptClear();
        M_LEFT = 0;
        // Reference corner for the click positions below, taken from the screen centre. If the
        // dialog's size or layout changes, these offsets have to follow.
        x1 = NPIXEL_X / 2 - 109;
        y1 = NPIXEL_Y / 2 - 165;
    }
    void TearDown() override
    {
        // Dropped first, so no step can run while the remaining sheets are closed.
        KVTSetIdleScript({});
        KVTClearInput();
        while (Count_Prop_Sheets() > 0)
            Undefine_Prop_Sheet();
    }
    void setCount(int row, const char *text)
    {
        // Rows are 25 pixels apart: row 2 is clicked at y1 + 42 + 50 + 6. Key 13 then ends the
        // entry.
        click(x1 + 19, y1 + 42 + 25 * row + 6);
        type(text);
        KVTPostKey(13);
    }
    void ok() { click(x1 + 185, y1 + 308); }
    void cancel() { click(x1 + 18, y1 + 307); }
    // Runs the dialog; steps are posted one by one whenever it waits.
    double run(std::vector<std::function<void()>> steps)
    {
        size_t next = 0;
        KVTSetIdleScript([&] {
            // After the last step the script does nothing, so a step list has to end by closing
            // the dialog.
            if (next < steps.size())
                steps[next++]();
        });
        const double result = Edit_Bar_Steel_Area();
        // The lambda refers to next and steps on this stack frame and must be gone before run
        // returns.
        KVTSetIdleScript({});
        return result;
    }
    int x1 = 0, y1 = 0;
};

TEST_F(BarSteelTest, RowLabelsAreTheGivenBytes)
{
    // The blank after \x8C also ends the hexadecimal escape; a digit directly behind it would be
    // read as part of it.
    EXPECT_EQ(std::string(Bar_Steel_Row_Label(0)), std::string("\x8C  6 ="));
    EXPECT_EQ(std::string(Bar_Steel_Row_Label(2)), std::string("\x8C 10 ="));
    EXPECT_EQ(std::string(Bar_Steel_Row_Label(8)), std::string("\x8C 28 ="));
    EXPECT_EQ(std::string(Bar_Steel_Row_Label(9)), std::string("\xB2 ="));
}

TEST_F(BarSteelTest, FourBarsOfTenMillimetres)
{
    // 4 x pi/4 x 0.010^2 = 3.14159e-4 m2, rounded to six decimals
    const double area = run({[this] {
                                 setCount(2, "4");
                             },
                             [this] {
                                 // Kept in a second step, so that the typed count has been handled
                                 // before the picture is taken.
                                 keepPicture(Prop_Sheet_Window()->grab().toImage(), "bar_steel_dialog.png");
                                 ok();
                             }});
    EXPECT_DOUBLE_EQ(area, 0.000314);
    EXPECT_STREQ(Bar_Steel_Area_Text(2), "  3.14 cm\xFD");
    // Row 9 is the sum, equal to row 2 while no other row has a count.
    EXPECT_STREQ(Bar_Steel_Area_Text(9), "  3.14 cm\xFD");
    EXPECT_STREQ(Bar_Steel_Area_Text(0), "  0.00 cm\xFD");

    // the counts come back; cancel gives -1 and keeps what was changed
    std::string shownAtStart;
    EXPECT_EQ(run({[&] {
                       // Read before anything is typed, so it shows the count left by the previous
                       // run.
                       shownAtStart = Bar_Steel_Area_Text(2);
                       setCount(0, "2");
                   },
                   [this] { cancel(); }}),
              -1);
    EXPECT_EQ(shownAtStart, "  3.14 cm\xFD");
    // 2 x pi/4 x 0.006^2 = 5.655e-5 -> 0.000057 m2
    EXPECT_DOUBLE_EQ(run({[this] { ok(); }}), 0.000057 + 0.000314);
    EXPECT_STREQ(Bar_Steel_Area_Text(0), "  0.57 cm\xFD");
    // Clears the stored counts for the tests that follow.
    run({[this] { setCount(0, "0"); }, [this] { setCount(2, "0"); }, [this] { ok(); }});
}

TEST_F(BarSteelTest, ArrowsStopAtNinetyNine)
{
    auto arrowUp = [this] {
        // Looked up inside the step, because the field belongs to the running dialog.
        QWidget *field = Prop_Sheet_Control_Widget(Bar_Steel_Count_Field(8));
        ASSERT_NE(field, nullptr);
        const QRect r = field->geometry().translated(Prop_Sheet_Window()->geometry().topLeft());
        click(r.right() + 6, r.top() + 3);
    };
    // The first click goes from 98 to 99; the other two must have no effect.
    const double area = run({[this] { setCount(8, "98"); }, arrowUp, arrowUp, arrowUp,
                             [this] { ok(); }});
    // 99 x pi/4 x 0.028^2 = 0.0609595 m2 -> 609.59 cm2 (six decimals: 0.060959)
    EXPECT_STREQ(Bar_Steel_Area_Text(8), "609.59 cm\xFD");
    EXPECT_DOUBLE_EQ(area, 0.060959);
    run({[this] { setCount(8, "0"); }, [this] { ok(); }});
}

TEST_F(BarSteelTest, TextHelpersRestoreTheDrawingState)
{
    int r, g, b;
    pxQCR(GetKVTColor(-1), &r, &g, &b);
    pxFgc(RED_CI);
    // The expected edges fit 8 pixels per character: 100 + 3 × 8 = 124 here and 200 + 2 × 8 = 216
    // below. Pixel 125 must still be untouched white.
    Clear_Text_Field(100, 100, 3); // (99, 103)-(124, 90)
    EXPECT_EQ(pxQFgc(), RED_CI);
    EXPECT_EQ(QColor(pxScreenImage().pixel(99, 103)), QColor(r, g, b));
    EXPECT_EQ(QColor(pxScreenImage().pixel(124, 90)), QColor(r, g, b));
    EXPECT_EQ(QColor(pxScreenImage().pixel(125, 90)), QColor(255, 255, 255));
    const int blue = Nearest_RGB_Color(0, 0, 255);
    Fill_Text_Field(200, 100, 2, blue);
    // Unlike the clearing call, this one leaves its own colour selected.
    EXPECT_EQ(pxQFgc(), blue);
    EXPECT_EQ(QColor(pxScreenImage().pixel(216, 90)), QColor(0, 0, 255));
    pxFgc(WHITE_CI);
    const int font = Query_RFont();
    Draw_Colored_Text(300, 100, "Wand", 0x1004, RED_CI);
    Draw_State_Text(300, 130, "Wand", 0x1004, -1);
    EXPECT_EQ(pxQFgc(), WHITE_CI);
    EXPECT_EQ(Query_RFont(), font);
}

} // namespace
