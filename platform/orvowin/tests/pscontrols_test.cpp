// Controls of property sheets, scrollable areas, the pop-up menu and the in-place editors, driven
// by scripted clicks and keys.
#include "platform/orvowin/helpview.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/psprivate.h"
#include "platform/orvowin/script.h"
#include "platform/orvowin/px/pxgraf.h"
#include "testdata/support/keptmessages.h"
#include "testdata/support/keptpictures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QHelpEvent>
#include <QPoint>
#include <QScrollBar>
#include <QToolTip>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

void click(int x, int y)
{
    KVTPostMouse(KVT_LEFT_DOWN, x, y);
    KVTPostMouse(KVT_LEFT_UP, x, y);
}

void type(const char *text)
{
    for (const char *p = text; *p; ++p)
        KVTPostKey(static_cast<unsigned char>(*p));
}

class SheetFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Init_Prop_Sheets();
        pxResetState();
        KVTClearInput();
        ASSERT_GT(Define_Prop_Sheet(100, 100, 460, 460, 1, 0, "Steuerelemente", 40, 1), 0);
        Set_Windows_Break_Button(100);
    }
    void TearDown() override
    {
        while (Count_Prop_Sheets() > 0)
            Undefine_Prop_Sheet();
        KVTClearInput();
        KVTScriptClear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

using ControlsTest = SheetFixture;

TEST_F(ControlsTest, LogicalAndAlternativeButtonsWriteTheirInts)
{
    int flag = 0, choice = 0;
    const int logical = Add_Logical_Button_to_PS(120, 150, 1, 11, &flag, 0, 0, 0);
    const int a[3] = {Add_Alternativ_Button_to_PS(120, 200, 1, 21, 1, 0, 0, 0, &choice),
                      Add_Alternativ_Button_to_PS(120, 220, 1, 22, 1, 1, 0, 0, &choice),
                      Add_Alternativ_Button_to_PS(120, 240, 1, 23, 1, 2, 0, 0, &choice)};
    Activate_Prop_Sheet();
    click(127, 157);
    EXPECT_EQ(Edit_Prop_Sheet(), 11);
    EXPECT_EQ(flag, 1);
    auto *box = qobject_cast<QAbstractButton *>(Prop_Sheet_Control_Widget(logical));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isChecked());
    click(127, 157);
    EXPECT_EQ(Edit_Prop_Sheet(), 11);
    EXPECT_EQ(flag, 0);
    EXPECT_FALSE(box->isChecked());

    click(127, 247);
    EXPECT_EQ(Edit_Prop_Sheet(), 23);
    EXPECT_EQ(choice, 2);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(qobject_cast<QAbstractButton *>(Prop_Sheet_Control_Widget(a[i]))->isChecked(), i == 2);
}

TEST_F(ControlsTest, FloatFieldReadsPointOrComma)
{
    double v = 1.5;
    const int field = Add_Float_to_PS(150, 150, 8, "%.2lf", 1, 10, &v);
    Activate_Prop_Sheet();
    auto *edit = qobject_cast<QLineEdit *>(Prop_Sheet_Control_Widget(field));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "1.50");
    // a long text is read whole: 70 zeros and a 7 are 7, not the first 64 zeros
    const std::string longSeven = std::string(70, '0') + "7";
    struct Case {
        const char *typed;
        double expected;
    } cases[] = {{"2.25", 2.25}, {"3,5", 3.5}, {longSeven.c_str(), 7}, {" -0,125 ", -0.125}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        click(160, 158);
        type(c.typed);
        KVTPostKey(13);
        EXPECT_EQ(Edit_Prop_Sheet(), 10);
        EXPECT_DOUBLE_EQ(v, c.expected);
    }
    EXPECT_EQ(edit->text(), "-0.12"); // shown again in the field's format ("%.2lf" rounds -0.125)
    // Esc leaves the field without a code and restores its text
    click(160, 158);
    type("7");
    KVTPostKey(27);
    KVTPostKey(27);
    Set_KeyboardBreakEvent_to_PS(27);
    EXPECT_EQ(Edit_Prop_Sheet(), 27);
    EXPECT_DOUBLE_EQ(v, -0.125);
}

TEST_F(ControlsTest, SingleStepArrowsStayInRange)
{
    double n = 98;
    const int field = Add_Float_to_PS(150, 150, 2, "%2.0f", 1, 10, &n);
    ASSERT_GT(Add_SingleStep_to_Float(field, 1, 0, 99), 0);
    Activate_Prop_Sheet();
    const QRect r = Prop_Sheet_Control_Widget(field)->geometry().translated(100, 100);
    const int ax = r.right() + 6, up = r.top() + 3, down = r.bottom() - 3;
    for (int i = 0; i < 3; ++i) {
        click(ax, up);
        EXPECT_EQ(Edit_Prop_Sheet(), 10);
    }
    EXPECT_DOUBLE_EQ(n, 99);
    click(ax, down);
    EXPECT_EQ(Edit_Prop_Sheet(), 10);
    EXPECT_DOUBLE_EQ(n, 98);
}

TEST_F(ControlsTest, TextFieldIsCutToItsWidth)
{
    char buffer[6] = "ab";
    Add_Text_to_PS(150, 150, 5, 1, 12, buffer);
    Activate_Prop_Sheet();
    click(155, 158);
    type("xyz\x84vwq"); // 0x84 is ä in the program's code page
    KVTPostKey(13);
    EXPECT_EQ(Edit_Prop_Sheet(), 12);
    EXPECT_STREQ(buffer, "xyz\x84v");
}

TEST_F(ControlsTest, TableEditsItsCellsInPlace)
{
    const PS_TABLE_COLUMN columns[3] = {{"%4.0f", 4, 1, nullptr}, {"%5.3f", 5, 1, "1.000"},
                                        {nullptr, 6, -2, nullptr}};
    const int table = Add_Table_to_PS(150, 150, 1, 47, 3, columns, 3, 5);
    ASSERT_GT(table, 0);
    Activate_Prop_Sheet();
    EXPECT_EQ(Count_Table_Rows_of_PS(table), 5);
    Set_Table_Cell_of_PS(table, 0, 2, "fest");
    auto cell = [&](int row, int column) {
        int x1, y1, x2, y2;
        EXPECT_TRUE(Table_Cell_Rect_of_PS(table, row, column, &x1, &y1, &x2, &y2));
        return QPoint((x1 + x2) / 2, (y1 + y2) / 2);
    };
    struct Case {
        int row, column;
        const char *typed;
        const char *first, *second;  // the row's two number cells afterwards
    } cases[] = {{1, 0, "12", "12", "1.000"},  // a new line takes the factor's start value
                 {1, 1, "0,5", "12", "0.500"}, // a decimal comma
                 {1, 0, "\b", "", "0.500"}};  // an emptied text empties the cell
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const QPoint p = cell(c.row, c.column);
        click(p.x(), p.y());
        type(c.typed);
        KVTPostKey(13);
        EXPECT_EQ(Edit_Prop_Sheet(), 47);
        EXPECT_STREQ(Get_Table_Cell_of_PS(table, c.row, 0), c.first);
        EXPECT_STREQ(Get_Table_Cell_of_PS(table, c.row, 1), c.second);
    }
    // the text column is not editable: the click reaches nothing, Esc ends the wait
    const QPoint fixed = cell(0, 2);
    click(fixed.x(), fixed.y());
    KVTPostKey(27);
    Set_KeyboardBreakEvent_to_PS(27);
    EXPECT_EQ(Edit_Prop_Sheet(), 27);
    EXPECT_STREQ(Get_Table_Cell_of_PS(table, 0, 2), "fest");
    EXPECT_EQ(Get_Table_Cell_of_PS(table, 5, 0), nullptr);
    EXPECT_EQ(Set_Table_Cell_of_PS(table, 0, 3, "x"), 0);
    // five lines, three shown: the lower arrow scrolls one line down
    int x1, y1, x2, y2;
    ASSERT_TRUE(Table_Cell_Rect_of_PS(table, 0, 2, &x1, &y1, &x2, &y2));
    EXPECT_FALSE(Table_Cell_Rect_of_PS(table, 3, 0, nullptr, nullptr, nullptr, nullptr));
    click(x2 + 7, y1 + 3 * 18 - 4);
    KVTPostKey(27);
    EXPECT_EQ(Edit_Prop_Sheet(), 27);
    EXPECT_TRUE(Table_Cell_Rect_of_PS(table, 3, 0, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(Clear_Table_of_PS(table), 1);
    EXPECT_STREQ(Get_Table_Cell_of_PS(table, 0, 2), "");

    // Lines of 14 pixels: the cells and the control follow; a click on the second line edits it.
    ASSERT_EQ(Set_Table_Row_Height_PS(table, 14), 1);
    ASSERT_TRUE(Table_Cell_Rect_of_PS(table, 1, 0, &x1, &y1, &x2, &y2));
    EXPECT_EQ(y2 - y1 + 1, 14);
    click((x1 + x2) / 2, (y1 + y2) / 2);
    type("7");
    KVTPostKey(13);
    EXPECT_EQ(Edit_Prop_Sheet(), 47);
    EXPECT_STREQ(Get_Table_Cell_of_PS(table, 1, 0), "7");
    // A column's own text colour, whatever its activity; then back to the colour by activity.
    int r = 0, g = 0, b = 0;
    EXPECT_EQ(Table_Column_Text_Color_PS(table, 1, &r, &g, &b), 0);
    ASSERT_EQ(Set_Table_Column_Text_Color_PS(table, 1, Nearest_RGB_Color(10, 20, 30)), 1);
    ASSERT_EQ(Table_Column_Text_Color_PS(table, 1, &r, &g, &b), 1);
    EXPECT_EQ(QColor(r, g, b), QColor(10, 20, 30));
    Set_Table_Column_Text_Color_PS(table, 1, PS_TABLE_TEXT_BY_ACTIVITY);
    EXPECT_EQ(Table_Column_Text_Color_PS(table, 1, &r, &g, &b), 0);
    EXPECT_EQ(Set_Table_Column_Text_Color_PS(table, 3, 0), 0);
    EXPECT_EQ(Set_Table_Row_Height_PS(table + 1000, 14), 0);
    // A gap of 10 pixels and a width of 40 for the second column: the third moves right.
    int a1, b1, a2, b2, c1, d1, c2, d2;
    ASSERT_TRUE(Table_Cell_Rect_of_PS(table, 1, 0, &a1, &b1, &a2, &b2));
    ASSERT_EQ(Set_Table_Column_Geometry_PS(table, 1, 10, 40), 1);
    ASSERT_TRUE(Table_Cell_Rect_of_PS(table, 1, 1, &x1, &y1, &x2, &y2));
    ASSERT_TRUE(Table_Cell_Rect_of_PS(table, 1, 2, &c1, &d1, &c2, &d2));
    EXPECT_EQ(x1, a2 + 1 + 10);
    EXPECT_EQ(x2 - x1 + 1, 40);
    EXPECT_EQ(c1, x2 + 1);
    // a click into the gap edits nothing; one into the moved column edits it
    click(x1 - 5, (y1 + y2) / 2);
    KVTPostKey(27);
    EXPECT_EQ(Edit_Prop_Sheet(), 27);
    click((x1 + x2) / 2, (y1 + y2) / 2);
    type("2");
    KVTPostKey(13);
    EXPECT_EQ(Edit_Prop_Sheet(), 47);
    EXPECT_STREQ(Get_Table_Cell_of_PS(table, 1, 1), "2.000");
    // Eight lines: the cells kept, three lines still shown; two lines: two shown.
    ASSERT_EQ(Set_Table_Rows_PS(table, 8), 1);
    EXPECT_EQ(Count_Table_Rows_of_PS(table), 8);
    EXPECT_STREQ(Get_Table_Cell_of_PS(table, 1, 1), "2.000");
    EXPECT_STREQ(Get_Table_Cell_of_PS(table, 7, 1), "");
    EXPECT_TRUE(Table_Cell_Rect_of_PS(table, 0, 0, nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(Table_Cell_Rect_of_PS(table, 3, 0, nullptr, nullptr, nullptr, nullptr));
    ASSERT_EQ(Set_Table_Rows_PS(table, 2), 1);
    EXPECT_STREQ(Get_Table_Cell_of_PS(table, 1, 1), "2.000");
    EXPECT_EQ(Get_Table_Cell_of_PS(table, 2, 1), nullptr);
    EXPECT_EQ(Set_Table_Rows_PS(table, 0), 0);
}

TEST_F(ControlsTest, StringListFollowsFillAndTruncate)
{
    int line = -1;
    const int h = Add_Stringlist_to_PS(150, 150, 1, 3, 20, 5, 10, &line);
    PS_STRINGLIST *list = Stringlist_of_PS(h);
    ASSERT_NE(list, nullptr);
    for (const char *t : {"eins", "zwei", "drei", "vier", "f\x81nf"})
        Fill_Stringlist_of_PS(list, BLACK_CI, t);
    Truncate_Stringlist_of_PS(list, 3);
    Activate_Prop_Sheet();
    auto *w = qobject_cast<QListWidget *>(Prop_Sheet_Control_Widget(h));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->count(), 3);
    const QRect row2 = w->visualItemRect(w->item(2)).translated(w->viewport()->mapTo(w, QPoint(0, 0)));
    const QPoint p = row2.center() + QPoint(150, 150); // the list's corner on the screen
    click(p.x(), p.y());
    EXPECT_EQ(Edit_Prop_Sheet(), 3);
    EXPECT_EQ(line, 2);
    EXPECT_EQ(w->currentRow(), 2);
    // below the last line: nothing is selected
    click(p.x(), p.y() + 40);
    KVTPostKey(27);
    EXPECT_EQ(Edit_Prop_Sheet(), 100);
    EXPECT_EQ(line, 2);
    EXPECT_EQ(Resize_Stringlist_of_PS(h, 10, 2), 1);
    EXPECT_EQ(Resize_Stringlist_of_PS(h + 1000, 10, 2), 0);
    // a longer list than its rows: the wheel scrolls it
    for (int i = 0; i < 20; ++i)
        Fill_Stringlist_of_PS(list, BLACK_CI, "mehr");
    KVTPostWheel(-1, 160, 160);
    KVTPostKey(27);
    EXPECT_EQ(Edit_Prop_Sheet(), 100);
    EXPECT_EQ(w->count(), 23);
    EXPECT_GT(w->verticalScrollBar()->value(), 0);
}

TEST_F(ControlsTest, ActivityGreysHidesAndShows)
{
    const int b = Add_Single_Button_to_PS(150, 150, 1, 7, "Knopf", nullptr, 0);
    const int t = Add_Aligned_Connected_Text_to_Button_of_PS(b, "dazu", 4096, BLACK_CI);
    ASSERT_GT(t, 0);
    Activate_Prop_Sheet();
    QWidget *w = Prop_Sheet_Control_Widget(b);
    QWidget *label = Prop_Sheet_Control_Widget(t);
    struct Case {
        int activity;
        bool visible, enabled;
        int code; // of a click on the connected text
    } cases[] = {{-1, true, false, 100}, {0, false, false, 100}, {1, true, true, 7}};
    const QPoint textPoint = label->geometry().center() + QPoint(100, 100);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.activity);
        EXPECT_EQ(Change_Activity_PS(b, c.activity), 1);
        EXPECT_EQ(ActivState_of_Button_PS(b), c.activity);
        EXPECT_EQ(w->isVisible(), c.visible);
        EXPECT_EQ(w->isEnabled(), c.enabled);
        EXPECT_EQ(label->isVisible(), c.visible);
        click(textPoint.x(), textPoint.y());
        if (c.code == 100)
            KVTPostKey(27);
        EXPECT_EQ(Edit_Prop_Sheet(), c.code);
    }
    EXPECT_EQ(Change_Activity_PS(-1, 1), 0); // negative and unknown handles are refused
    EXPECT_EQ(Change_Activity_PS(987654, 1), 0);
    // The texts of radio and check buttons made hidden follow them as well.
    static int choice = 1, on = 0;
    const int radio = Add_Alternativ_Button_to_PS(150, 200, 0, 8, 1, 1, 0, 0, &choice);
    const int box = Add_Logical_Button_to_PS(150, 230, 0, 9, &on, 0, 0, 0);
    for (int button : {radio, box}) {
        QWidget *text = Prop_Sheet_Control_Widget(
            Add_Aligned_Connected_Text_to_Button_of_PS(button, "Text", 4096, BLACK_CI));
        ASSERT_NE(text, nullptr);
        EXPECT_FALSE(text->isVisible());
        Change_Activity_PS(button, 1);
        EXPECT_TRUE(text->isVisible());
        Change_Activity_PS(button, 0);
        EXPECT_FALSE(text->isVisible());
    }
}

TEST_F(ControlsTest, HiddenRegisterMemberTakesNoClick)
{
    const int reg = Add_Register_to_PS(110, 140, 450, 400, 170);
    const int m0 = Add_Member_to_Register(reg, 111, 200, 1, 1000);
    Add_Member_to_Register(reg, 450, 450, 0, 1001); // hidden page: zero width, activity 0
    const int m2 = Add_Member_to_Register(reg, 201, 290, -1, 1002);
    Set_KeyboardBreakEvent_to_PS(27);
    Activate_Prop_Sheet();
    EXPECT_EQ(Selected_Register_Member(reg), m0);
    click(450, 150);
    click(250, 150); // greyed tab
    KVTPostKey(27);
    EXPECT_EQ(Edit_Prop_Sheet(), 27);
    Change_Activity_PS(m2, 1);
    click(250, 150);
    EXPECT_EQ(Edit_Prop_Sheet(), 1002);
    EXPECT_EQ(Selected_Register_Member(reg), m2);
    EXPECT_EQ(Set_Selected_Register_Member(reg, m0), 1);
    EXPECT_EQ(Set_Selected_Register_Member(reg, -1), 0);
    EXPECT_EQ(Selected_Register_Member(reg), m0);
}

TEST_F(ControlsTest, HelpButtonOpensTheTopicAndCommentIsToolTip)
{
    const int help = Add_Help_to_PS(200, 400, 1, 0, 0, "haupt");
    const int ok = Add_Single_Button_to_PS(400, 400, 1, 200, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(ok, "best\x84tigen");
    Activate_Prop_Sheet();
    EXPECT_EQ(Prop_Sheet_Control_Widget(ok)->toolTip(), QString::fromUtf8("bestätigen"));
    // resting the mouse on the sheet window over the button shows it
    PxScreenWindow *win = Prop_Sheet_Window();
    const QPoint local = win->toLocal(QPoint(405, 405));
    QHelpEvent rest(QEvent::ToolTip, local, win->mapToGlobal(local));
    QApplication::sendEvent(win, &rest);
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8("bestätigen"));
    click(205, 405); // help: the wait goes on
    click(405, 405);
    EXPECT_EQ(Edit_Prop_Sheet(), 200);
    QWidget *hw = kvt::helpWindow();
    ASSERT_NE(hw, nullptr);
    EXPECT_EQ(kvt::helpTopicShown(), QStringLiteral("haupt"));
    hw->close();
    EXPECT_GT(help, 0);
    // F1 opens the topic of the sheet's help button; the wait goes on.
    KVTPostKey(315);
    click(405, 405);
    EXPECT_EQ(Edit_Prop_Sheet(), 200);
    EXPECT_TRUE(hw->isVisible());
    EXPECT_EQ(kvt::helpTopicShown(), QStringLiteral("haupt"));
    hw->close();
}

// A field the dialog gave the focus (a new object's name): the keys typed go into it, Return
// takes it and returns its code; the sheet's OK code (Return elsewhere) does not end the sheet
// with the typed text lost.
TEST_F(ControlsTest, TypingIntoTheFocusedFieldReturnTakesIt)
{
    char name[25] = "neue Einwirkung";
    const int field = Add_Text_to_PS(150, 150, 24, 1, 20, name);
    Set_Windows_OK_Button(300);
    Activate_Prop_Sheet();
    auto *edit = qobject_cast<QLineEdit *>(Prop_Sheet_Control_Widget(field));
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    type("Schnee");
    KVTPostKey(13);
    EXPECT_EQ(Edit_Prop_Sheet(), 20);
    EXPECT_STREQ(name, "Schnee");
    // Without a focused field Return is the sheet's OK.
    KVTPostKey(13);
    EXPECT_EQ(Edit_Prop_Sheet(), 300);
}

// ---- scrollable areas ----------------------------------------------------------------------------

struct PaintLog {
    std::vector<int> scrollY;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

void logPaint(int, int, int sy, int x1, int y1, int x2, int y2, void *data)
{
    auto *log = static_cast<PaintLog *>(data);
    log->scrollY.push_back(sy);
    log->x1 = x1;
    log->y1 = y1;
    log->x2 = x2;
    log->y2 = y2;
    pxFgc(RED_CI);
    pxRect(x1 - 50, y1 - 50, x2 + 50, y2 + 50); // clipped to the area
}

using AreaTest = SheetFixture;

TEST_F(AreaTest, ScrollPositionIsClampedAndSliderAndWheelScroll)
{
    PaintLog log;
    const int area = Add_Scrollable_Area_to_PS(110, 150, 410, 350, 1, 0, 10, 10, logPaint, &log, 1);
    const int slider = Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
    ASSERT_GT(slider, 0);
    Set_VSlider_Speed(slider, 0.1, 0.0);
    Resize_Origin_of_Scrollable_Area_PS(area, 1000, 2000);
    Activate_Prop_Sheet();
    ASSERT_FALSE(log.scrollY.empty());
    EXPECT_EQ(log.scrollY.back(), 0);
    EXPECT_EQ(log.x1, 110);
    EXPECT_EQ(log.y2, 350);
    EXPECT_EQ(pxScreenImage().pixel(200, 200), QColor(255, 0, 0).rgb());
    EXPECT_NE(pxScreenImage().pixel(200, 140), QColor(255, 0, 0).rgb()); // clipped

    Set_Scrollable_Area_PS(area, 0, 500);
    EXPECT_EQ(log.scrollY.back(), 500);
    Set_Scrollable_Area_PS(area, 0, 5000);
    EXPECT_EQ(log.scrollY.back(), 1800); // 2000 - (350 - 150)
    int sx = -1, sy = -1;
    Inquire_Scrollable_Area_PS(area, &sx, &sy);
    EXPECT_EQ(sx, 0);
    EXPECT_EQ(sy, 1800);

    // the slider (17 pixels right of the area): a click in the middle of its track
    KVTPostMouse(KVT_LEFT_DOWN, 419, 250);
    KVTPostMouse(KVT_MOVE, 419, 250);
    KVTPostMouse(KVT_LEFT_UP, 419, 250);
    KVTPostWheel(-1, 200, 200);
    KVTPostKey(27);
    Set_KeyboardBreakEvent_to_PS(27);
    const size_t before = log.scrollY.size();
    EXPECT_EQ(Edit_Prop_Sheet(), 27);
    ASSERT_GT(log.scrollY.size(), before);
    Inquire_Scrollable_Area_PS(area, &sx, &sy);
    EXPECT_EQ(sy, 900 + 30); // the middle of the track, then one wheel step of 3 x 10 down
    EXPECT_EQ(log.scrollY.back(), 930);

    EXPECT_EQ(Set_Scrollable_Area_PS(-1, 0, 0), 0);
    EXPECT_EQ(Set_Scrollable_Area_PS(slider, 0, 0), 0); // not an area
}

// ---- menu ----------------------------------------------------------------------------------------

std::vector<std::string> g_ran;
int runEins() { g_ran.push_back("eins"); return 1; }
int runZwei() { g_ran.push_back("zwei"); return 2; }
int runDrei() { g_ran.push_back("drei"); return 3; }
int runVier() { g_ran.push_back("vier"); return 4; }

TEST(MenueManager, RunsTheChosenActionAndNoneForInactive)
{
    MENUE_ENTRY subEntries[] = {{"aufsteigend", 1, nullptr, " ", runZwei, "_UP"},
                                {"absteigend", 0, nullptr, " ", runDrei, "_DOWN"}};
    MENUE sub = {2, 11, subEntries};
    MENUE_ENTRY mainEntries[] = {{"Spalte belegen", 1, nullptr, " ", runEins, "_FILL"},
                                 {"Spalte sortieren", 1, &sub, " ", nullptr, "_SORT"},
                                 {"gesperrt", 0, nullptr, " ", runVier, "_OFF"}};
    MENUE menu = {3, 16, mainEntries};
    g_ran.clear();
    kvt::scriptAction([](QWidget *w) {
        auto *m = qobject_cast<QMenu *>(w);
        EXPECT_NE(m, nullptr);
        if (m) {
            EXPECT_EQ(m->actions().size(), 3);
        }
        return 1;
    });
    EXPECT_EQ(Menue_Manager(&menu), 1);
    EXPECT_EQ(MENUE_EXEC_DATA.index, 0);
    KVTScriptAnswer(201);
    EXPECT_EQ(Menue_Manager(&menu), 2);
    EXPECT_EQ(MENUE_EXEC_DATA.subindex, 0);
    EXPECT_STREQ(MENUE_EXEC_DATA.entry->ident, "_UP");
    for (int inactive : {202, 3, 2, 0, 9}) {
        KVTScriptAnswer(inactive);
        EXPECT_EQ(Menue_Manager(&menu), 0);
        EXPECT_EQ(MENUE_EXEC_DATA.chosen, 0);
    }
    EXPECT_EQ(g_ran, (std::vector<std::string>{"eins", "zwei"}));
    EXPECT_EQ(Menue_Manager(nullptr), 0);
}

// ---- short editors -------------------------------------------------------------------------------

TEST(ShortEdit, FloatEndKeysAndValues)
{
    KVTClearInput();
    struct Case {
        const char *typed;
        int end;          // key that ends the edit, 0: a click elsewhere
        const char *format;
        bool nonZero;
        double expected;  // value afterwards (starting from the last one)
    } cases[] = {
        {"12.5", 13, "%.2lf", true, 12.5},
        {"99", 27, "%.2lf", false, 12.5},  // Esc restores
        {"1", 9, "%.2lf", true, 1},
        {"2", 328, "%.2lf", true, 2},
        {"3", 336, "%.2lf", true, 3},
        {"4", 0, "%.2lf", false, 4},       // a click elsewhere takes the value, returns 0
        {"5", 13, "%s%n", true, 5},        // no double format: shown plainly
        {nullptr, 13, "%.2lf", true, 7},   // 70 zeros and a 7: read whole
    };
    const std::string longSeven = std::string(70, '0') + "7";
    double v = 3.0;
    for (const Case &c : cases) {
        const char *typed = c.typed ? c.typed : longSeven.c_str();
        SCOPED_TRACE(typed);
        type(typed);
        if (c.end)
            KVTPostKey(c.end);
        else
            click(600, 600);
        EXPECT_EQ(Short_Edit_Float(200, 200, c.format, &v) != 0, c.nonZero);
        EXPECT_DOUBLE_EQ(v, c.expected);
        EXPECT_EQ(LAST_SHEET_EDIT_KEY, c.end);
    }
    KVTClearInput();
}

// A text a number editor of a sheet cannot take (no number, "nan", an empty field, outside the
// range of the field's step arrows in the automatic mode) is told in a German message, whatever
// ends the editor (Return, Tab, Down, a click elsewhere): the field or cell keeps its value. The
// short editor opens again after the message.
// A cell's text is taken by a click elsewhere as by Return; Esc alone keeps the old value.
TEST_F(ControlsTest, NumberEditorsTellARefusedTextWhateverEndsThem)
{
    enum Editor { Field, AutoField, Cell, Short };
    struct Case {
        Editor editor;
        const char *typed;
        int end;              // the key that ends the editor; 0: a click elsewhere
        const char *refusal;  // the message, or null when the text is taken
        const char *shown;    // the field's or cell's text afterwards
    };
    const Case cases[] = {
        {Field, "abc", 13, "Eingabefeld: „abc“ ist keine Zahl.\nDas Feld behält 1.50.", "1.50"},
        {Field, "nan", 9, "Eingabefeld: „nan“ ist keine Zahl.\nDas Feld behält 1.50.", "1.50"},
        {Field, "\b", 0, "Eingabefeld: Es wurde keine Zahl eingegeben.\nDas Feld behält 1.50.",
         "1.50"},
        {Field, "2,5", 0, nullptr, "2.50"},
        {AutoField, "120", 336, "Eingabefeld: 120 liegt außerhalb des zulässigen Bereichs 0 bis 99."
                                "\nDas Feld behält 98.", "98"},
        {AutoField, "-1", 0, "Eingabefeld: -1 liegt außerhalb des zulässigen Bereichs 0 bis 99."
                             "\nDas Feld behält 98.", "98"},
        {AutoField, "99", 9, nullptr, "99"},
        {Cell, "x", 13, "Eingabefeld: „x“ ist keine Zahl.\nDas Feld behält 0.500.", "0.500"},
        {Cell, "inf", 0, "Eingabefeld: „inf“ ist keine Zahl.\nDas Feld behält 0.500.", "0.500"},
        {Cell, "0,25", 0, nullptr, "0.250"},
        {Cell, "0,75", 27, nullptr, "0.500"},
        {Short, "x", 13, "Eingabefeld: „x“ ist keine Zahl.\nDas Feld behält 4.00.", "7.00"},
        {Short, "nan", 0, "Eingabefeld: „nan“ ist keine Zahl.\nDas Feld behält 4.00.", "7.00"},
    };
    double v = 1.5, n = 98, s = 4;
    const int field = Add_Float_to_PS(150, 150, 8, "%.2lf", 1, 10, &v);
    const int stepped = Add_Float_to_PS(150, 200, 3, "%2.0f", 1, 11, &n);
    ASSERT_GT(Add_SingleStep_to_Float(stepped, 1, 0, 99), 0);
    const PS_TABLE_COLUMN columns[1] = {{"%5.3f", 5, 1, "0.500"}};
    const int table = Add_Table_to_PS(150, 250, 1, 47, 1, columns, 3, 3);
    Set_Table_Cell_of_PS(table, 0, 0, "0.500");
    Activate_Prop_Sheet();
    Set_KeyboardBreakEvent_to_PS(27);
    const auto middle = [](int handle) {
        const QRect r = Prop_Sheet_Control_Widget(handle)->geometry().translated(100, 100);
        return r.center();
    };
    int x1, y1, x2, y2;
    ASSERT_TRUE(Table_Cell_Rect_of_PS(table, 0, 0, &x1, &y1, &x2, &y2));
    const QPoint cell((x1 + x2) / 2, (y1 + y2) / 2);
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.editor) + " " + c.typed + " " + std::to_string(c.end));
        Set_Prop_Sheet_Edit_Float_Auto_Mode(c.editor == AutoField);
        v = 1.5;
        n = 98;
        s = 4;
        Set_Table_Cell_of_PS(table, 0, 0, "0.500");
        QStringList shown;
        keepMessages(&shown, 2, &c == &cases[4] ? "sheet_refusal.png" : nullptr);
        const int handle = c.editor == Field ? field : c.editor == AutoField ? stepped : table;
        if (c.editor != Short) {
            const QPoint at = c.editor == Cell ? cell : middle(handle);
            click(at.x(), at.y());
        }
        type(c.typed);
        if (c.end)
            KVTPostKey(c.end);
        else
            click(420, 430);  // an empty place of the sheet
        if (c.end == 27)
            KVTPostKey(27);  // the first Esc ends the editor, the second the wait
        if (c.editor == Short) {
            // after a refusal the editor takes the next text
            type("7");
            KVTPostKey(13);
            EXPECT_NE(Short_Edit_Float(200, 200, "%.2lf", &s), 0);
            EXPECT_EQ(ps::formatNumber("%.2lf", s).toStdString(), c.shown);
        } else {
            const int code = c.editor == Field ? 10 : c.editor == AutoField ? 11 : 47;
            EXPECT_EQ(Edit_Prop_Sheet(), c.end == 27 ? 27 : code);
            auto *edit = qobject_cast<QLineEdit *>(Prop_Sheet_Control_Widget(handle));
            const QString now = c.editor == Cell
                                    ? QString::fromLatin1(Get_Table_Cell_of_PS(table, 0, 0))
                                    : edit->text();
            EXPECT_EQ(now.trimmed(), QString::fromUtf8(c.shown));
        }
        KVTScriptClear();
        KVTClearInput();
        if (c.refusal) {
            EXPECT_EQ(shown.size(), 1);
            EXPECT_EQ(shown.value(0).toStdString(), c.refusal);
        } else {
            EXPECT_TRUE(shown.isEmpty()) << shown.value(0).toStdString();
        }
    }
    Set_Prop_Sheet_Edit_Float_Auto_Mode(0);
}

TEST(ShortEdit, TextScrollModeTakesLongerTexts)
{
    KVTClearInput();
    const std::string eighty(80, 'k');
    char buffer[128] = "alt";
    Set_Short_Edit_Text_Scrollmode(80);
    type((eighty + "zu viel").c_str());
    KVTPostKey(13);
    EXPECT_NE(Short_Edit_Text(200, 200, buffer, 20, 0), 0);
    EXPECT_EQ(std::string(buffer), eighty);
    // without the scroll mode the field's 20 characters are the limit
    char small[21] = "";
    type((eighty).c_str());
    KVTPostKey(13);
    EXPECT_NE(Short_Edit_Text(200, 200, small, 20, 0), 0);
    EXPECT_EQ(std::strlen(small), 20u);
    // Esc gives the old text back
    type("neu");
    KVTPostKey(27);
    EXPECT_EQ(Short_Edit_Text(200, 200, small, 20, 0), 0);
    EXPECT_EQ(std::string(small), std::string(20, 'k'));
    KVTClearInput();
}

// ---- picture of a sheet --------------------------------------------------------------------------

TEST_F(ControlsTest, PictureOfASheet)
{
    static double width = 2.5;
    static int on = 1, choice = 1, line = 1;
    static char name[32] = "Decke 1";
    Draw_Funny_Text_to_PS(120, 160, "Bezeichnung", 4096, 2);
    Add_Text_to_PS(220, 146, 16, 1, 1, name);
    Draw_Funny_Text_to_PS(120, 190, "Breite [m]", 4096, 2);
    const int f = Add_Float_to_PS(220, 176, 8, "%.2lf", 1, 2, &width);
    Add_SingleStep_to_Float(f, 0.5, 0, 10);
    const int l = Add_Logical_Button_to_PS(120, 210, 1, 3, &on, 0, 0, 0);
    Add_Aligned_Connected_Text_to_Button_of_PS(l, "mit Fugen", 4096, BLACK_CI);
    Draw_Funny_Area_to_PS(4, 115, 235, 445, 300, 0);
    const int a1 = Add_Alternativ_Button_to_PS(125, 245, 1, 4, 1, 0, 0, 0, &choice);
    Add_Aligned_Connected_Text_to_Button_of_PS(a1, "einachsig", 4096, BLACK_CI);
    const int a2 = Add_Alternativ_Button_to_PS(125, 270, 1, 4, 1, 1, 0, 0, &choice);
    Add_Aligned_Connected_Text_to_Button_of_PS(a2, "zweiachsig", 4096, BLACK_CI);
    const int s = Add_Stringlist_to_PS(120, 310, 1, 5, 24, 4, 10, &line);
    for (const char *t : {"C24", "GL24h", "GL28h", "GL32h"})
        Fill_Stringlist_of_PS(Stringlist_of_PS(s), BLACK_CI, t);
    Draw_Funny_Line_to_PS(4, 110, 400, 450, 400);
    const int brk = Add_Single_Button_to_PS(115, 420, 1, 100, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(270, 420, 1, 0, 0, "haupt");
    const int weiter = Add_Single_Button_to_PS(330, 420, -1, 150, "Weiter      ", nullptr, 0);
    EXPECT_EQ(Set_TextStyle_of_Button_PS(weiter, 1, 1, Nearest_RGB_Color(255, 0, 0), GetKVTColor(-5)), 1);
    EXPECT_TRUE(Prop_Sheet_Control_Widget(weiter)->styleSheet().contains("rgb(255,0,0)"));
    Add_Single_Button_to_PS(420, 420, 1, 200, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(brk, "abbrechen");
    Activate_Prop_Sheet();
    const QImage shot = Prop_Sheet_Window()->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(361, 361));
    EXPECT_TRUE(keepPicture(shot, "propsheet.png"));
}

} // namespace

namespace {

void paintGrid(int, int sx, int sy, int x1, int y1, int x2, int y2, void *)
{
    pxFgc(WHITE_CI);
    pxRect(x1, y1, x2, y2);
    pxFgc(Nearest_RGB_Color(0, 120, 215));
    for (int gy = 0; gy < 2000; gy += 40)
        pxLine(x1, y1 + gy - sy, x2, y1 + gy - sy);
    for (int gx = 0; gx < 1000; gx += 40)
        pxLine(x1 + gx - sx, y1, x1 + gx - sx, y2);
}

TEST_F(ControlsTest, PictureOfARegisterSheet)
{
    // tab strip drawn by the caller, then the register and its members over it
    pxFgc(GetKVTColor(-1));
    pxRect(110, 140, 450, 170);
    Draw_Funny_Text_to_PS(118, 160, "Platte", 4096, 2);
    Draw_Funny_Text_to_PS(118 + 111, 160, "Lager", 4096, 2);
    Draw_Funny_Text_to_PS(118 + 222, 160, "Lasten", 4096, 1);
    const int reg = Add_Register_to_PS(110, 140, 450, 420, 170);
    Add_Member_to_Register(reg, 110, 220, 1, 1000);
    const int m1 = Add_Member_to_Register(reg, 221, 331, 1, 1001);
    Add_Member_to_Register(reg, 332, 450, -1, 1002);
    Set_Selected_Register_Member(reg, m1);
    const int area = Add_Scrollable_Area_to_PS(120, 180, 420, 400, 1, 0, 10, 10, paintGrid, nullptr, 1);
    Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
    Resize_Origin_of_Scrollable_Area_PS(area, 1000, 2000);
    Set_Scrollable_Area_PS(area, 0, 100);
    Activate_Prop_Sheet();
    EXPECT_TRUE(keepPicture(Prop_Sheet_Window()->grab(), "propsheet_register.png"));
}

} // namespace

namespace {

TEST_F(ControlsTest, FreeSliderFollowsClicksAndDragsWithinItsRange)
{
    // 217 pixels wide at x = 120: the track runs from 137 to 320 (183 pixels) for 0..4000.
    int v = 0;
    const int slider = Add_HSlider_to_PS(120, 300, 217, 1, 31, 0, 4000, &v);
    ASSERT_GT(slider, 0);
    Activate_Prop_Sheet();
    auto *bar = qobject_cast<QScrollBar *>(Prop_Sheet_Control_Widget(slider));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->maximum(), 4000);

    click(137 + 183 / 2, 308);  // the middle of the track
    EXPECT_EQ(Edit_Prop_Sheet(), 31);
    EXPECT_NEAR(v, 2000, 12);
    EXPECT_EQ(bar->value(), v);

    click(125, 308);  // the left arrow: a twentieth of the range
    const int before = v;
    EXPECT_EQ(Edit_Prop_Sheet(), 31);
    EXPECT_EQ(v, before - 200);

    // a drag beyond the right end stops at the maximum
    KVTPostMouse(KVT_LEFT_DOWN, 200, 308);
    KVTPostMouse(KVT_MOVE, 900, 308);
    KVTPostMouse(KVT_LEFT_UP, 900, 308);
    EXPECT_EQ(Edit_Prop_Sheet(), 31);
    EXPECT_EQ(v, 4000);

    // a click that leaves the value, and a greyed slider, return nothing
    click(330, 308);
    Set_KeyboardBreakEvent_to_PS(99);
    KVTPostKey(27);
    EXPECT_EQ(Edit_Prop_Sheet(), 99);
    Change_Activity_PS(slider, -1);
    EXPECT_FALSE(bar->isEnabled());
    click(200, 308);
    KVTPostKey(27);
    EXPECT_EQ(Edit_Prop_Sheet(), 99);
    EXPECT_EQ(v, 4000);
}

} // namespace
