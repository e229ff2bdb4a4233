// Scrollable view areas: the item model, painting (pixel probes in the screen image), input by
// scripted events, the choice popups, the editor item and the colour shading.
#include "mutools/shade.h"
#include "mutools/viewarea.h"
#include "mutools/viewprivate.h"

#include "kvtlib/kvtwin.h"
#include "platform/orvowin/clipboard.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"
#include "platform/orvowin/script.h"
#include "platform/orvowin/tests/lazyapp.h"
#include "testdata/support/keptpictures.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStdout;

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

// Area rectangle used by most tests: (150, 150)-(550, 450) on a sheet at (100, 100).
enum { AX1 = 150, AY1 = 150, AX2 = 550, AY2 = 450 };

// The short-key settings for Esc and Enter are switched on before the first area is defined.
void ensureApplication()
{
    qputenv("UseSheetBreakShortKey", "1");
    qputenv("UseSheetOkShortKey", "1");
    qunsetenv("UseSheetHelpShortKey");
    qunsetenv("UseSheetJumpShortKey");
    Reread_View_Area_Short_Keys();  // an earlier test may have read them without these
    ensureTestApplication();
}

class ViewAreaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureApplication();
        Init_Prop_Sheets();
        pxResetState();
        KVTClearInput();
        KVTScriptClear();
        M_LEFT = M_RIGHT = M_SCROLL = 0;
        ASSERT_GT(Define_Prop_Sheet(100, 100, 700, 600, 1, 0, "Ansicht", 40, 1), 0);
        area = Define_View_Area(AX1, AY1, AX2, AY2, 0, 0);
        ASSERT_GE(area, 0);
        // a direct colour: palette entries do not outlive pxResetState between tests
        Set_View_Area_Back_Color(area, Nearest_RGB_Color(255, 251, 240));
    }
    void TearDown() override
    {
        Undefine_All_View_Areas();
        while (Count_Prop_Sheets() > 0)
            Undefine_Prop_Sheet();
        KVTClearInput();
        KVTScriptClear();
        M_LEFT = M_RIGHT = M_SCROLL = 0;
    }
    void paint()
    {
        Scrollable_View_Area *s = View_Area_Slot(area);
        View_Area_Paint(s->scrollX, s->scrollY, s->x1, s->y1, s->x2, s->y2, s);
    }
    QImage grab() const { return pxScreenImage().copy(AX1, AY1, AX2 - AX1 + 1, AY2 - AY1 + 1); }
    int area = -1;
};

// Pixels of a text in pure red: antialiased edges count while red clearly dominates.
int countReddish(const QImage &img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c(img.pixel(x, y));
            n += c.red() > 200 && c.green() < 120 && c.blue() < 120;
        }
    return n;
}

// ---- model ---------------------------------------------------------------------------------------

TEST_F(ViewAreaTest, SlotTableHoldsTwentyAreas)
{
    for (int i = 1; i < VIEW_AREA_MAX; ++i)
        EXPECT_EQ(Define_View_Area(10, 10, 50, 50, 0, 0), i);
    CaptureStdout();
    EXPECT_EQ(Define_View_Area(10, 10, 50, 50, 0, 0), -1);
    EXPECT_EQ(GetCapturedStdout(), "maximale Anzahl Scrollable_View_Areas erreicht\n");
    EXPECT_EQ(Reserve_View_Area(), -1);
    Undefine_View_Area(7);
    const int r = Reserve_View_Area();
    EXPECT_EQ(r, 7);
    EXPECT_EQ(View_Area_Slot(r)->area, VIEW_AREA_RESERVED);
    EXPECT_EQ(View_Area_Slot(r)->activity, 0);
    EXPECT_EQ(Define_View_Area(10, 10, 50, 50, 0, 0), -1) << "a reserved slot is not free";
    Define_Reserved_View_Area(r, 20, 30, 200, 300, 1, 1);
    EXPECT_GT(View_Area_Slot(r)->area, 0);
    EXPECT_EQ(View_Area_Slot(r)->x2, 183);
    EXPECT_EQ(View_Area_Slot(r)->y2, 283);
    EXPECT_EQ(View_Area_Slot(r)->activity, 1);
    // indexes -1 and 20 are ignored everywhere
    for (int bad : {-1, 20}) {
        EXPECT_EQ(Add_Label_to_View_Area(bad, 1, 1, "x", 0x1000, 0, 0), 0);
        EXPECT_EQ(Get_View_Area_Back_Color(bad), -1);
        Clear_View_Area(bad);
        Update_View_Area(bad);
        Undefine_View_Area(bad);
        EXPECT_EQ(Edit_View_Area(bad), 0);
    }
}

TEST_F(ViewAreaTest, AddingGrowsTheContentAndStoresTheFlags)
{
    const int w = Text_Width_Font("Mitte", 0x1000);
    Add_Label_to_View_Area(area, 200, 20, "Mitte", 0x1000, 0, 1);
    Scrollable_View_Area *s = View_Area_Slot(area);
    EXPECT_EQ(s->first->x1, 200 - w);
    EXPECT_EQ(s->contentWidth, 210);
    Add_Rect_to_View_Area(area, 0, 0, 10, 80, 0);
    EXPECT_EQ(s->contentHeight, 80);
    EXPECT_EQ(Add_Label_to_View_Area(area, 0, 100, "a", 0x1000, 0, 0), 110);
    EXPECT_EQ(Add_Label_to_View_Area(area, 0, 50, "b", 0x1000, 0, 0), 59);

    struct Case { int flags, style, font; } cases[] = {
        {0x11000, 1, 0x1000}, {0x61000, 2, 0x1000}, {0x41002, 3, 0x1002}, {0x1000, 0, 0x1000}};
    for (const Case &c : cases) {
        Add_Label_to_View_Area(area, 0, 0, "s", c.flags, 0, 0);
        EXPECT_EQ(s->last->x2, c.style) << std::hex << c.flags;
        EXPECT_EQ(s->last->font, c.font) << std::hex << c.flags;
    }
    PS_LIST_ITEM entries[5] = {{0, "a"}, {0, "b"}, {0, "c"}, {0, "d"}, {0, "e"}};
    int index = 7, on = 1;
    Add_Stringlist_to_View_Area(area, 10, 10, entries, 0x1000, 6, 5, &index, &on);
    EXPECT_EQ(index, 0);
    index = -1;
    Add_Stringlist_to_View_Area(area, 10, 10, entries, 0x1000, 6, 5, &index, &on);
    EXPECT_EQ(index, 0);
    // a float field's stored length is that of the format applied to 0.0
    double v = 1234.5;
    Add_Float_to_View_Area(area, 10, 200, &v, "%6.2f", 0x11000, 0, &on);
    EXPECT_EQ(s->last->aux, 6);
    EXPECT_EQ(s->last->x2, 1);
    EXPECT_EQ(s->last->font, 0);
    char work[512];
    viewarea::formatFloat(s->last, work);
    EXPECT_STREQ(work, "1234.5");
    // text fields: capacity from the buffer; the width only lowers the visible characters
    char buffer[16] = "abcdef";
    Add_Text_to_View_Area(area, 10, 230, buffer, 0x1000, 0, &on);
    Set_Text_Field_Width(area, 4);
    EXPECT_EQ(s->last->y2, 4);
    Set_Text_Field_Width(area, 40);
    EXPECT_EQ(s->last->y2, 6);
    Set_View_Area_Item_Callback(area, [](int) {});
    EXPECT_EQ(s->last->action, nullptr) << "no callback on a text field";
    Set_Field_Inactive_Text(area, "gesperrt");
    EXPECT_STREQ(s->last->text2, "gesperrt");
}

TEST_F(ViewAreaTest, ClearingFromAMarkAndKeepingTheScrollPosition)
{
    Scrollable_View_Area *s = View_Area_Slot(area);
    Add_Group_Mark_to_View_Area(area, 11);
    Add_Label_to_View_Area(area, 0, 10, "a", 0x1000, 0, 0);
    Add_Group_Mark_to_View_Area(area, 22);
    Add_Label_to_View_Area(area, 0, 20, "b", 0x1000, 0, 0);
    Clear_View_Area_From_Mark(area, 99);
    int n = 0;
    for (View_Area_Item *i = s->first; i; i = i->next)
        ++n;
    EXPECT_EQ(n, 4);
    Clear_View_Area_From_Mark(area, 22);
    EXPECT_EQ(s->last->type, VA_LABEL);
    EXPECT_STREQ(s->last->text, "a");
    Clear_View_Area_From_Mark(area, 11);
    EXPECT_EQ(s->first, nullptr);
    EXPECT_EQ(s->last, nullptr);

    const int big = Define_View_Area(150, 150, 350, 300, 1, 1);
    Add_Rect_to_View_Area(big, 0, 0, 1000, 2000, 0);
    Set_View_Area_Scroll(big, 2.0, 0.5);
    Scrollable_View_Area *b = View_Area_Slot(big);
    EXPECT_EQ(b->scrollX, 1000 - 183);
    EXPECT_EQ(b->scrollY, (2000 - 133) / 2);
    Set_View_Area_Scroll(big, -1, 1.0);
    EXPECT_EQ(b->scrollX, 1000 - 183) << "-1 leaves that direction";
    EXPECT_EQ(b->scrollY, 2000 - 133);
    Update_View_Area(big);
    double fx, fy;
    Get_View_Area_Scroll(big, &fx, &fy);
    EXPECT_DOUBLE_EQ(fx, 1.0);
    EXPECT_DOUBLE_EQ(fy, 1.0);
    int dx = 50, dy = -100;
    Scroll_View_Area_By(big, &dx, &dy);
    EXPECT_EQ(dx, 0) << "clamped at the end";
    EXPECT_EQ(dy, -100);
    Update_View_Area(big);
    // clearing keeps the position; Update_View_Area applies it to the rebuilt content
    Clear_View_Area(big);
    EXPECT_EQ(b->contentHeight, 0);
    EXPECT_EQ(b->scrollY, 2000 - 133 - 100);
    Add_Rect_to_View_Area(big, 0, 0, 1000, 2000, 0);
    Update_View_Area(big);
    int sx, sy;
    Inquire_View_Area_Scroll(big, &sx, &sy);
    EXPECT_EQ(sy, 2000 - 133 - 100);
    // a visible rectangle does not scroll; a hidden one is brought into view
    Scroll_View_Area_To_Rect(big, sx + 10, sy + 10, sx + 50, sy + 50);
    Inquire_View_Area_Scroll(big, &dx, &dy);
    EXPECT_EQ(dx, sx);
    EXPECT_EQ(dy, sy);
    Scroll_View_Area_To_Rect(big, 0, 100, 40, 140);
    Inquire_View_Area_Scroll(big, &dx, &dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 100);
}

// ---- painting ------------------------------------------------------------------------------------

TEST_F(ViewAreaTest, InactiveAreaIsLeftUntouched)
{
    Add_Rect_to_View_Area(area, 0, 0, 100, 100, Nearest_RGB_Color(255, 0, 0));
    for (int activity : {0, -1}) {
        pxResetState();
        Change_Activity_View_Area(area, activity);
        const QImage before = grab();
        View_Area_Paint_Callback(0, 0, 0, AX1, AY1, AX2, AY2, View_Area_Slot(area));
        EXPECT_EQ(grab(), before) << activity;
    }
    Change_Activity_View_Area(area, 1);
    View_Area_Paint_Callback(0, 0, 0, AX1, AY1, AX2, AY2, View_Area_Slot(area));
    EXPECT_EQ(pxScreenImage().pixel(AX1 + 50, AY1 + 50) & 0xffffff, 0xff0000u);
}

TEST_F(ViewAreaTest, FieldsAndLabelsAsTheyLook)
{
    int on = 1;
    double v = 1234.5;
    Add_Float_to_View_Area(area, 30, 40, &v, "%6.2f", 0x1000, 0, &on);
    paint();
    const QImage number = grab();
    // the same field drawn from a text field holding the cut text
    Clear_View_Area(area);
    char text[] = "1234.5";
    Add_Text_to_View_Area(area, 30, 40, text, 0x1000, 0, &on);
    paint();
    EXPECT_EQ(grab(), number);

    // inactive text field with an inactive text: no white background, grey frame
    Clear_View_Area(area);
    int off = 0;
    Add_Text_to_View_Area(area, 30, 40, text, 0x1000, 0, &off);
    Set_Field_Inactive_Text(area, "gesperrt");
    Set_View_Area_Back_Color(area, Nearest_RGB_Color(255, 251, 240));
    paint();
    const QImage inactive = grab();
    EXPECT_EQ(inactive.pixel(30 - 5, 40 - 12) & 0xffffff, 0xfffbf0u) << "no white field";
    EXPECT_EQ(inactive.pixel(30 - 7, 40 - 13) & 0xffffff, 0xbebebeu) << "grey dotted frame";
    // the inactive text is drawn in font 4096: it matches a label of that text in 4096
    Clear_View_Area(area);
    Add_Label_to_View_Area(area, 30, 40, "gesperrt", 4096, 0, 0);
    paint();
    const QImage label = grab();
    const QRect textBox(30, 28, 50, 16);
    EXPECT_EQ(inactive.copy(textBox), label.copy(textBox));

    // a label at content y 5 in an area scrolled to 20 is not drawn
    Clear_View_Area(area);
    Add_Label_to_View_Area(area, 30, 5, "oben", 0x1000, Nearest_RGB_Color(255, 0, 0), 0);
    Scrollable_View_Area *s = View_Area_Slot(area);
    View_Area_Paint(0, 20, s->x1, s->y1, s->x2, s->y2, s);
    EXPECT_EQ(countReddish(grab()), 0);
    View_Area_Paint(0, 0, s->x1, s->y1, s->x2, s->y2, s);
    EXPECT_GT(countReddish(grab()), 0);

    // styles 2 and 3 draw a shade of background and label colour first, one pixel to the right:
    // the strokes get a pale right edge that style 0 does not have
    Set_View_Area_Back_Color(area, Nearest_RGB_Color(255, 255, 255));
    auto paleRight = [&](int style) {
        Clear_View_Area(area);
        Add_Label_to_View_Area(area, 30, 40, "IIII", 0x1005 | style, Nearest_RGB_Color(0, 0, 0), 0);
        paint();
        return grab().copy(20, 20, 80, 30);
    };
    const QImage plain = paleRight(0), soft = paleRight(0x20000), faint = paleRight(0x40000);
    EXPECT_NE(plain, soft);
    EXPECT_NE(plain, faint);
    EXPECT_NE(soft, faint);
}

TEST_F(ViewAreaTest, CheckBoxMaskSetsExactlyItsBits)
{
    int value = 1, on = 1;
    const int red = Nearest_RGB_Color(255, 0, 0);
    Set_View_Area_Back_Color(area, Nearest_RGB_Color(255, 255, 255));
    Add_Checkbox_to_View_Area(area, 60, 50, nullptr, 0x1000, red, &value, &on);
    paint();
    const QImage img = grab();
    for (int row = 0; row < 12; ++row)
        for (int col = 0; col < 13; ++col) {
            const bool bit = viewarea::MASK_CHECK_ON[row] & (0x8000 >> col);
            const bool isRed = (img.pixel(60 - 20 + col, 50 - 10 + row) & 0xffffff) == 0xff0000u;
            EXPECT_EQ(isRed, bit) << row << " " << col;
        }
}

TEST_F(ViewAreaTest, PictureListFrameHeight)
{
    int index = 0, on = 1;
    Set_View_Area_Back_Color(area, Nearest_RGB_Color(255, 255, 255));
    for (int h : {20, 21}) {
        Clear_View_Area(area);
        Add_Picture_List_to_View_Area(area, 40, 40, "fehlt.bmp", 30, h, 3, 0, &index, &on);
        paint();
        const QImage img = grab();
        // the dotted frame's bottom edge lies at sy + 26; below it the background
        int edge = 0;
        for (int x = 40; x <= 40 + 50; ++x)
            edge += (img.pixel(x, 40 + 26) & 0xffffff) == 0;
        EXPECT_GT(edge, 10) << h;
        for (int x = 40; x <= 40 + 50; ++x)
            EXPECT_EQ(img.pixel(x, 40 + 27) & 0xffffff, 0xffffffu) << h;
    }
}

// ---- input ---------------------------------------------------------------------------------------

int g_called = -100;
void remember(int v) { g_called = v; }

TEST_F(ViewAreaTest, ClicksOnBoxesRadiosHotspotsAndButtons)
{
    int box = 0, boxOn = 1, radio = 0, off = 0, bare = 0;
    intptr_t target = 0;
    Add_Checkbox_to_View_Area(area, 40, 30, "Option", 0x1000, 0, &box, &boxOn);
    Set_View_Area_Item_Callback(area, remember);
    Add_Radio_to_View_Area(area, 40, 60, "Zwei", 0x1000, 0, 2, &radio, &boxOn);
    Add_Checkbox_to_View_Area(area, 40, 90, "Aus", 0x1000, 0, &box, &off);
    Add_Checkbox_to_View_Area(area, 40, 120, nullptr, 0x1000, 0, &bare, &boxOn);
    Add_Hotspot_to_View_Area(area, 200, 200, 240, 240, 4711, &target);
    g_called = -100;
    click(AX1 + 40 - 15, AY1 + 30 - 3);
    EXPECT_EQ(Edit_View_Area(area), 1);
    EXPECT_EQ(box, 1);
    EXPECT_EQ(g_called, 1);
    click(AX1 + 40 - 15, AY1 + 30 - 3);
    EXPECT_EQ(Edit_View_Area(area), 1);
    EXPECT_EQ(g_called, 0);
    click(AX1 + 40 + 5, AY1 + 60 - 3);
    EXPECT_EQ(Edit_View_Area(area), 1);
    EXPECT_EQ(radio, 2);
    click(AX1 + 40 - 15, AY1 + 90 - 3);  // activity 0
    EXPECT_EQ(Edit_View_Area(area), 0);
    EXPECT_EQ(box, 0);
    // without text: sx - 20 .. sx - 9
    struct Case { int dx; int expected; } cases[] = {{-21, 0}, {-20, 1}, {-9, 0}, {-8, 0}};
    for (const Case &c : cases) {
        click(AX1 + 40 + c.dx, AY1 + 120 - 3);
        Edit_View_Area(area);
        EXPECT_EQ(bare, c.expected) << c.dx;
    }
    click(AX1 + 220, AY1 + 220);
    EXPECT_EQ(Edit_View_Area(area), 1);
    EXPECT_EQ(target, 4711);
}

TEST_F(ViewAreaTest, SelectableLabelsAndTheirClearing)
{
    intptr_t selected = 0;
    static const char name[] = "Eintrag";
    Add_Selectable_Label_to_View_Area(area, 40, 40, name, 0x1000, 0, 0,
                                      Nearest_RGB_Color(200, 200, 255),
                                      reinterpret_cast<intptr_t>(name), &selected);
    click(AX1 + 45, AY1 + 36);
    EXPECT_EQ(Edit_View_Area(area), 1);
    EXPECT_EQ(selected, reinterpret_cast<intptr_t>(name)) << "a pointer fits the key";
    click(AX1 + 300, AY1 + 250);
    EXPECT_EQ(Edit_View_Area(area), 1);
    EXPECT_EQ(selected, 0);
    click(AX1 + 300, AY1 + 250);
    EXPECT_EQ(Edit_View_Area(area), 0);
}

TEST_F(ViewAreaTest, ShortKeys)
{
    KVTPostKey(27);
    EXPECT_EQ(Edit_View_Area(area), 0);
    EXPECT_EQ(hitkey(), 27) << "Esc stays waiting for the sheet";
    KVTClearInput();
    intptr_t t = 0;
    Set_View_Area_Ok_Key(area, 5, &t);
    KVTPostKey(13);
    EXPECT_EQ(Edit_View_Area(area), 1);
    EXPECT_EQ(t, 5);
    EXPECT_EQ(hitkey(), -1);
    KVTSetKeyMask(1);
    click(AX1 + 10, AY1 + 10);
    EXPECT_EQ(Edit_View_Area(area), 0);
    KVTSetKeyMask(0);
}

TEST_F(ViewAreaTest, EditingChainsToTheNextActiveField)
{
    int on = 1, off = 0, index = 0;
    double v = 1.0;
    char locked[16] = "fest";
    PS_LIST_ITEM entries[3] = {{0, "rot"}, {0, "grün"}, {0, "blau"}};
    Add_Float_to_View_Area(area, 40, 40, &v, "%6.2f", 0x1000, 0, &on);
    Add_Text_to_View_Area(area, 40, 70, locked, 0x1000, 0, &off);
    Add_Stringlist_to_View_Area(area, 40, 100, entries, 0x1000, 8, 3, &index, &on);
    Set_View_Area_Item_Callback(area, remember);
    g_called = -100;
    click(AX1 + 45, AY1 + 36);
    // keys waiting at the click are dropped; these come once the editor waits
    KVTPostKey('9');
    int step = 0;
    KVTSetIdleScript([&step] {
        if (step++ == 0) {
            type("7");
            KVTPostKey(13);   // leaves the number editor: the list opens next
            KVTPostKey(336);  // one down in the popup
            KVTPostKey(13);   // chooses
        }
    });
    EXPECT_EQ(Edit_View_Area(area), 1);
    KVTSetIdleScript({});
    EXPECT_DOUBLE_EQ(v, 7.0);
    EXPECT_STREQ(locked, "fest");
    EXPECT_EQ(index, 1);
    EXPECT_EQ(g_called, 1);
}

TEST_F(ViewAreaTest, ChainScrollsTheNextFieldIntoView)
{
    const int tall = Define_View_Area(150, 150, 567, 300, 0, 1);  // vertical slider: x2 550
    Set_View_Area_Back_Color(tall, Nearest_RGB_Color(255, 255, 255));
    int on = 1, index = 0;
    double v = 1.0;
    PS_LIST_ITEM entries[2] = {{0, "eins"}, {0, "zwei"}};
    Add_Float_to_View_Area(tall, 40, 40, &v, "%6.2f", 0x1000, 0, &on);
    Add_Stringlist_to_View_Area(tall, 40, 400, entries, 0x1000, 8, 2, &index, &on);
    Update_View_Area(tall);
    click(150 + 45, 150 + 36);
    int step = 0;
    KVTSetIdleScript([&step] {
        if (step++ == 0) {
            KVTPostKey(13);   // the number stays, the editor is left with Enter
            KVTPostKey(336);  // the popup of the list below the view
            KVTPostKey(13);
        }
    });
    EXPECT_EQ(Edit_View_Area(tall), 1);
    KVTSetIdleScript({});
    EXPECT_EQ(index, 1);
    int sx = -1, sy = -1;
    Inquire_View_Area_Scroll(tall, &sx, &sy);
    EXPECT_EQ(sx, 0);
    EXPECT_EQ(sy, 150 + 400 - 300 + 5);
}

TEST_F(ViewAreaTest, HoverOverAHotspotShowsItsHintAndCursor)
{
    intptr_t target = 0;
    Add_Hotspot_to_View_Area(area, 100, 100, 160, 140, 1, &target);
    Set_Hotspot_Cursor(area, 18);
    Set_Hotspot_Hint(area, "Hinweis", 0x11000, 0, 1);
    const View_Area_Item *spot = View_Area_Slot(area)->last;
    EXPECT_EQ(spot->aux2, 0x11) << "bold and alignment bits";
    EXPECT_EQ(spot->font, 0x1000);
    KVTPostMouse(KVT_MOVE, AX1 + 120, AY1 + 120);
    int cursorInside = -1;
    KVTSetIdleScript([&cursorInside] {
        if (cursorInside < 0) {
            cursorInside = currentMouseCursor();
            KVTPostMouse(KVT_MOVE, AX2 + 50, AY2 + 50);  // leaves the area: the wait ends
        }
    });
    Hover_View_Area(area);
    KVTSetIdleScript({});
    EXPECT_EQ(cursorInside, 18);
    EXPECT_EQ(currentMouseCursor(), 0);
    int x1, y1, x2, y2;
    Hint_Box_Rect(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, AX1 + 120);
    EXPECT_EQ(y1, AY1 + 140);
    EXPECT_EQ(target, 0) << "hovering sets nothing";
}

TEST_F(ViewAreaTest, HintBoxSizeAndPlace)
{
    M_XPOS = 300;
    M_YPOS = 300;
    pxResetView();
    Show_Hint_Box("eins\nzwei", 1);
    int x1, y1, x2, y2;
    Hint_Box_Rect(&x1, &y1, &x2, &y2);
    Pop_RFont(4096);
    const int h = 2 * RFONT_HEIGHT + 5;
    Push_RFont();
    EXPECT_EQ(y2 - y1, h);
    EXPECT_EQ(y1, 320);
    Show_Hint_Box(nullptr, 0);
    M_XPOS = NPIXEL_X - 20;
    Show_Hint_Box("eins\nzwei", 1);
    Hint_Box_Rect(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x2, NPIXEL_X - 9);
    Show_Hint_Box(nullptr, 0);
}

TEST_F(ViewAreaTest, HoverWaitEndsOnTheStopFlag)
{
    int stop = 0;
    Set_View_Area_Stop_Flag(area, &stop);
    M_XPOS = AX1 + 10;
    M_YPOS = AY1 + 10;
    QTimer::singleShot(150, [&stop] { stop = 1; });
    Hover_View_Area(area);
    EXPECT_EQ(stop, 1);
}

TEST_F(ViewAreaTest, PictureButtonShowsPressedThenNormal)
{
    // a strip of four 20 x 20 frames: inactive grey, normal green, hover yellow, pressed red
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strip = dir.path() + "/knopf.png";
    QImage img(80, 20, QImage::Format_RGB32);
    const QColor frames[4] = {Qt::gray, Qt::green, Qt::yellow, Qt::red};
    for (int f = 0; f < 4; ++f)
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                img.setPixel(f * 20 + x, y, frames[f].rgb());
    img.save(strip);
    int value = 0, on = 1;
    Add_Picture_Button_to_View_Area(area, 100, 100, 20, 20, strip.toLocal8Bit().constData(), 0,
                                    Nearest_RGB_Color(255, 0, 255), 0, "Knopf", 7, &value, &on);
    paint();
    const QPoint probe(AX1 + 110, AY1 + 110);
    EXPECT_EQ(pxScreenImage().pixel(probe) & 0xffffff, 0x00ff00u) << "normal frame";
    QRgb whileHeld = 0;
    KVTPostMouse(KVT_LEFT_DOWN, probe.x(), probe.y());
    KVTSetIdleScript([&whileHeld, probe] {
        if (!whileHeld) {
            whileHeld = pxScreenImage().pixel(probe) & 0xffffff;
            KVTPostMouse(KVT_LEFT_UP, probe.x(), probe.y());
        }
    });
    EXPECT_EQ(Edit_View_Area(area), 1);
    KVTSetIdleScript({});
    EXPECT_EQ(whileHeld, 0xff0000u) << "pressed frame while held";
    EXPECT_EQ(pxScreenImage().pixel(probe) & 0xffffff, 0x00ff00u);
    EXPECT_EQ(value, 7);
    Set_View_Area_Item_Callback(area, remember);
    EXPECT_EQ(View_Area_Slot(area)->last->action, nullptr) << "no callback on a picture button";
}

// ---- popups --------------------------------------------------------------------------------------

TEST_F(ViewAreaTest, StringListPopupGeometry)
{
    PS_LIST_ITEM entries[100];
    for (auto &e : entries)
        e = {0, "x"};
    int index = 50, on = 1;
    Add_Stringlist_to_View_Area(area, 40, 40, entries, 0x1000, 6, 3, &index, &on);
    View_Area_Item *item = View_Area_Slot(area)->last;
    const int saved = NPIXEL_Y;
    NPIXEL_Y = 768;
    viewarea::PopupState p = viewarea::stringListGeometry(200, 60, item);
    EXPECT_EQ(p.top, 65);
    EXPECT_FALSE(p.scrollBar);
    EXPECT_EQ(p.t, 3);
    item->aux2 = 100;
    index = 50;
    p = viewarea::stringListGeometry(200, 300, item);
    EXPECT_EQ(p.t, 32);
    EXPECT_TRUE(p.scrollBar);
    EXPECT_EQ(p.first, 34);
    EXPECT_EQ(p.top, 305);
    // a small screen never gives fewer than one row
    NPIXEL_Y = 60;
    p = viewarea::stringListGeometry(200, 30, item);
    EXPECT_GE(p.t, 1);
    EXPECT_GT(p.bottom, p.top);
    NPIXEL_Y = saved;
    // picture lists: "3 t < count" lets a long list leave the area
    int pic = 0;
    Add_Picture_List_to_View_Area(area, 40, 40, "x.bmp", 30, 20, 40, 0, &pic, &on);
    p = viewarea::pictureListGeometry(AY1, AY1 + 100, 200, AY1 + 40, View_Area_Slot(area)->last);
    const int v = (NPIXEL_Y - (AY1 + 40) - 24 - 10) / 24;
    EXPECT_EQ(p.t, std::min(v, 20));
    EXPECT_EQ(p.top, AY1 + 40 + 26);
}

TEST_F(ViewAreaTest, StringListPopupChoices)
{
    PS_LIST_ITEM entries[100];
    for (auto &e : entries)
        e = {0, "Eintrag"};
    int index = 50, on = 1;
    Add_Stringlist_to_View_Area(area, 40, 40, entries, 0x1000, 8, 100, &index, &on);
    View_Area_Item *item = View_Area_Slot(area)->last;
    KVTPostKey(27);
    EXPECT_EQ(Popup_String_List(300, 300, item), 0);
    EXPECT_EQ(index, 50);
    viewarea::PopupState p = viewarea::stringListGeometry(300, 300, item);
    // the right-most 3 pixels of the scroll-bar column choose the current selection
    KVTPostWheel(-1, p.left + 20, p.top + 30);  // one row down: selection 51
    click(p.right - 2, p.top + 100);
    EXPECT_EQ(Popup_String_List(300, 300, item), 1);
    EXPECT_EQ(index, 51);
    // a click on a row chooses it
    p = viewarea::stringListGeometry(300, 300, item);
    click(p.left + 20, p.top + 2 + 13 * 2 + 5);
    EXPECT_EQ(Popup_String_List(300, 300, item), 1);
    EXPECT_EQ(index, p.first + 2);
    // the thumb jump to the top
    p = viewarea::stringListGeometry(300, 300, item);
    KVTPostMouse(KVT_LEFT_DOWN, p.right - 8, p.top + 17);
    KVTPostMouse(KVT_LEFT_UP, p.right - 8, p.top + 17);
    KVTPostKey(13);
    EXPECT_EQ(Popup_String_List(300, 300, item), 1);
    EXPECT_EQ(index, p.selected - p.first);
}

TEST_F(ViewAreaTest, StringListPopupArrowsAndThumb)
{
    PS_LIST_ITEM entries[100];
    for (auto &e : entries)
        e = {0, "Eintrag"};
    int index = 0, on = 1;
    Add_Stringlist_to_View_Area(area, 40, 40, entries, 0x1000, 8, 100, &index, &on);
    View_Area_Item *item = View_Area_Slot(area)->last;
    const viewarea::PopupState p = viewarea::stringListGeometry(300, 300, item);
    ASSERT_TRUE(p.scrollBar);
    ASSERT_EQ(p.first, 0);
    // cursor down past the last visible row moves the first row along
    for (int i = 0; i < p.t + 2; ++i)
        KVTPostKey(336);
    KVTPostKey(328);
    KVTPostKey(13);
    EXPECT_EQ(Popup_String_List(300, 300, item), 1);
    EXPECT_EQ(index, p.t + 1);
    // dragging the thumb down by its scale per row moves the first row by as many rows
    index = 0;
    const int thumbY = p.top + 16 + p.thumbPos + p.thumb / 2;
    const int rows = 10;
    const int dy = static_cast<int>(rows * p.scale + 1);
    KVTPostMouse(KVT_LEFT_DOWN, p.right - 8, thumbY);
    KVTPostMouse(KVT_MOVE, p.right - 8, thumbY + dy);
    KVTPostMouse(KVT_LEFT_UP, p.right - 8, thumbY + dy);
    KVTPostKey(13);
    EXPECT_EQ(Popup_String_List(300, 300, item), 1);
    const int first = static_cast<int>((dy - 0.5) / p.scale);
    EXPECT_EQ(index, first) << "the selection moves with the first row";
}

TEST_F(ViewAreaTest, PictureListPopupChoices)
{
    int index = 1, on = 1;
    Add_Picture_List_to_View_Area(area, 40, 40, "fehlt.bmp", 30, 20, 4, 0, &index, &on);
    View_Area_Item *item = View_Area_Slot(area)->last;
    KVTPostKey(27);
    EXPECT_EQ(Popup_Picture_List(AY1, AY2, AX1 + 40, AY1 + 40, item), 0);
    EXPECT_EQ(index, 1);
    KVTPostKey(336);
    KVTPostKey(13);
    EXPECT_EQ(Popup_Picture_List(AY1, AY2, AX1 + 40, AY1 + 40, item), 1);
    EXPECT_EQ(index, 2);
    // a click on the first row (rows are picture height + 4 high)
    const viewarea::PopupState p = viewarea::pictureListGeometry(AY1, AY2, AX1 + 40, AY1 + 40, item);
    EXPECT_FALSE(p.scrollBar);
    EXPECT_EQ(p.top, AY1 + 40 + 26);
    click(p.left + 10, p.top + 2 + 5);
    EXPECT_EQ(Popup_Picture_List(AY1, AY2, AX1 + 40, AY1 + 40, item), 1);
    EXPECT_EQ(index, 0);
}

// ---- editor --------------------------------------------------------------------------------------

class EditorTest : public ViewAreaTest
{
protected:
    View_Area_Item *editor(char *buffer, int max, int x2 = 65, int y2 = 120)
    {
        Add_Editor_to_View_Area(area, 20, 20, x2, y2, buffer, max, 0, Nearest_RGB_Color(255, 255, 255), 1, &on);
        Set_Editor_Font(area, 0);  // 8 pixels a character: the wrap width 25 holds 3 characters
        View_Area_Item *item = View_Area_Slot(area)->last;
        Paint_Editor(item, AX1 + 20, AY1 + 20, AX1 + x2, AY1 + y2);
        return item;
    }
    // Runs the editing loop with the events queued, ended by a click outside.
    // The release of the click that opened the editor comes first.
    void begin() { KVTPostMouse(KVT_LEFT_UP, AX1 + 30, AY1 + 30); }
    void edit(View_Area_Item *item)
    {
        click(AX1 + 390, AY1 + 290);
        Edit_View_Area_Editor(item, AX1 + item->x1, AY1 + item->y1, AX1 + item->x2, AY1 + item->y2);
    }
    std::string line(View_Area_Item *item, int i)
    {
        View_Area_Editor *e = item->editor;
        const char *a = e->lineTable[i];
        const char *b = (i + 1 < e->lines) ? e->lineTable[i + 1] : a + std::strlen(a);
        return std::string(a, b);
    }
    int on = 1;
};

TEST_F(EditorTest, Layout)
{
    char empty[8] = "";
    EXPECT_EQ(editor(empty, 7)->editor->lines, 1);
    Clear_View_Area(area);
    char words[8] = "ab cd";
    View_Area_Item *item = editor(words, 7);
    ASSERT_EQ(item->editor->lines, 3);
    EXPECT_EQ(line(item, 0), "ab ");
    EXPECT_EQ(line(item, 1), "cd");
    Clear_View_Area(area);
    char word[8] = "abcdefg";
    item = editor(word, 7);
    EXPECT_EQ(line(item, 0), "abc");
    EXPECT_EQ(line(item, 1), "def");
    Clear_View_Area(area);
    std::string many;
    for (int i = 0; i < 50; ++i)
        many += "x\n";
    char big[128];
    std::strcpy(big, many.c_str());
    item = editor(big, 120, 200, 300);
    EXPECT_EQ(item->editor->lines, 51);
    EXPECT_EQ(item->editor->capacity, 200);
}

TEST_F(EditorTest, TypingDeletingAndSelections)
{
    char empty[8] = "";
    View_Area_Item *item = editor(empty, 7, 200);
    M_XPOS = AX1 + 30;
    M_YPOS = AY1 + 30;
    begin();
    KVTPostKey(328);
    KVTPostKey(336);
    KVTPostKey(339);  // Delete and Ctrl+A do nothing in an empty text
    KVTPostKey(1);
    type("xy");
    edit(item);
    EXPECT_STREQ(empty, "xy");

    // Ctrl+A then Delete leaves the final character
    char text[16] = "Hallo Welt.";
    Clear_View_Area(area);
    item = editor(text, 15, 200);
    begin();
    KVTPostKey(1);
    KVTPostKey(339);
    edit(item);
    EXPECT_STREQ(text, ".");

    // typing at the maximum length changes nothing
    char full[11] = "0123456789";
    Clear_View_Area(area);
    item = editor(full, 10, 200);
    begin();
    type("ab");
    edit(item);
    EXPECT_STREQ(full, "0123456789");

    // a dragged selection is replaced by the typed character, in both directions
    for (bool backwards : {false, true}) {
        char sel[16] = "abcdefgh.";
        Clear_View_Area(area);
        item = editor(sel, 15, 200);
        const int y = AY1 + 20 + 12;
        const int xa = AX1 + 20 + 7 + 8 * 1 + 1;  // between a and b
        const int xb = AX1 + 20 + 7 + 8 * 5 + 1;  // between e and f
        begin();
        KVTPostMouse(KVT_LEFT_DOWN, backwards ? xb : xa, y);
        KVTPostMouse(KVT_MOVE, backwards ? xa : xb, y);
        KVTPostMouse(KVT_LEFT_UP, backwards ? xa : xb, y);
        type("Z");
        M_XPOS = AX1 + 30;
        M_YPOS = y;
        edit(item);
        EXPECT_STREQ(sel, "aZfgh.") << backwards;
    }
}

TEST_F(EditorTest, ClipboardAndSpecialCharacters)
{
    // Ctrl+C / Ctrl+X / Ctrl+V carry the 8-bit text unchanged
    char text[32] = "Gr\x94\xe1" "e x.";
    View_Area_Item *item = editor(text, 31, 200);
    begin();
    KVTPostKey(1);
    KVTPostKey(3);
    edit(item);
    char clip[64] = "";
    KVTGetClipboardText(clip, sizeof clip);
    EXPECT_STREQ(clip, "Gr\x94\xe1" "e x");
    begin();
    KVTPostKey(1);
    KVTPostKey(24);
    edit(item);
    EXPECT_STREQ(text, ".");
    begin();
    KVTPostKey(375);
    KVTPostKey(22);
    edit(item);
    EXPECT_STREQ(text, "Gr\x94\xe1" "e x.");

    // pasted carriage returns become line feeds
    KVTSetClipboardText("a\rb");
    begin();
    KVTPostKey(375);
    KVTPostKey(22);
    edit(item);
    EXPECT_STREQ(text, "a\nbGr\x94\xe1" "e x.");

    // the right-button menu inserts the chosen special character
    begin();
    KVTScriptAnswer(1);  // the menu's one entry
    KVTScriptAnswer(4);  // the fourth character: per mille
    KVTPostKey(375);
    KVTPostMouse(KVT_RIGHT_DOWN, AX1 + 40, AY1 + 30);
    KVTPostMouse(KVT_RIGHT_UP, AX1 + 40, AY1 + 30);
    edit(item);
    EXPECT_EQ(static_cast<unsigned char>(text[0]), 0x89);
}

// ---- shading -------------------------------------------------------------------------------------

TEST(Shade, HslLightness)
{
    struct Case { int r, g, b, percent, er, eg, eb; } cases[] = {
        {128, 128, 128, 50, 192, 192, 192},
        {128, 128, 128, -100, 0, 0, 0},
        {255, 0, 0, -50, 128, 0, 0},
        {0, 0, 0, 80, 0, 0, 0},
        {0, 0, 0, -30, 0, 0, 0},
    };
    for (const Case &c : cases) {
        int r = c.r, g = c.g, b = c.b;
        Shade_RGB(&r, &g, &b, c.percent);
        EXPECT_EQ(r, c.er);
        EXPECT_EQ(g, c.eg);
        EXPECT_EQ(b, c.eb);
    }
    // hue and saturation kept, lightness scaled: compared with QColor's HSL
    const int samples[][3] = {{200, 100, 50}, {30, 160, 90}, {90, 40, 220}, {250, 250, 10}};
    for (const auto &s : samples)
        for (int percent : {-60, -20, 10, 30}) {
            int r = s[0], g = s[1], b = s[2];
            Shade_RGB(&r, &g, &b, percent);
            const QColor in(s[0], s[1], s[2]);
            const double l = in.lightnessF() * (1 + percent / 100.0);
            if (l > 1)
                continue;
            const QColor expected = QColor::fromHslF(in.hslHueF(), in.hslSaturationF(), l);
            EXPECT_NEAR(r, expected.red(), 1) << percent;
            EXPECT_NEAR(g, expected.green(), 1) << percent;
            EXPECT_NEAR(b, expected.blue(), 1) << percent;
        }
    EXPECT_EQ(Shade_Color(Nearest_RGB_Color(255, 0, 0), -50), Nearest_RGB_Color(128, 0, 0));
}

} // namespace

namespace {

// Pictures for a look: a view area with several item kinds and an open choice popup, and the
// colour shading, saved next to the test binary.
TEST_F(ViewAreaTest, SavesPictures)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // a sketch and a picture strip (two columns: active, inactive; one row per entry)
    const QString sketch = dir.path() + "/skizze.png";
    QImage img(60, 40, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter(&img).fillRect(10, 10, 40, 20, QColor(40, 120, 200));
    img.save(sketch);
    const QString strip = dir.path() + "/streifen.png";
    QImage s(60, 60, QImage::Format_RGB32);
    s.fill(Qt::white);
    {
        QPainter p(&s);
        const QColor colours[3] = {Qt::red, Qt::darkGreen, Qt::blue};
        for (int i = 0; i < 3; ++i) {
            p.fillRect(3, i * 20 + 3, 24, 14, colours[i]);
            p.fillRect(33, i * 20 + 3, 24, 14, Qt::gray);
        }
    }
    s.save(strip);

    int on = 1, box = 1, radio = 2, list = 1, pic = 2;
    double thickness = 40.0;
    char name[32] = "Brettsperrholz";
    PS_LIST_ITEM entries[4] = {{0, "C24"}, {0, "GL24h"}, {0, "GL28h"}, {0, "GL32h"}};
    Draw_Funny_Area_to_PS(1, AX1 - 10, AY1 - 10, AX2 + 10, AY2 + 10, 1);
    Add_Label_to_View_Area(area, 20, 25, "Ansicht mit Feldern", 0x11004, 0, 0);
    Add_Label_to_View_Area(area, 20, 55, "Dicke [mm]", 0x1000, 0, 0);
    Add_Float_to_View_Area(area, 140, 55, &thickness, "%8.2f", 0x1000, 0, &on);
    Add_Label_to_View_Area(area, 20, 85, "Bezeichnung", 0x1000, 0, 0);
    Add_Text_to_View_Area(area, 140, 85, name, 0x1000, 0, &on);
    Add_Label_to_View_Area(area, 20, 115, "Festigkeit", 0x1000, 0, 0);
    Add_Stringlist_to_View_Area(area, 140, 115, entries, 0x1000, 8, 4, &list, &on);
    Add_Checkbox_to_View_Area(area, 40, 150, "mit Brandschutz", 0x1000, 0, &box, &on);
    Add_Radio_to_View_Area(area, 40, 175, "eine Lage", 0x1000, 0, 1, &radio, &on);
    Add_Radio_to_View_Area(area, 40, 200, "zwei Lagen", 0x1000, 0, 2, &radio, &on);
    Add_Picture_to_View_Area(area, sketch.toLocal8Bit().constData(), 280, 140, 339, 179,
                             Nearest_RGB_Color(255, 255, 255));
    Add_Picture_List_to_View_Area(area, 280, 200, strip.toLocal8Bit().constData(), 30, 20, 3, 0,
                                  &pic, &on);
    Add_Line_to_View_Area(area, 20, 235, 380, 235, Nearest_RGB_Color(120, 120, 120));
    Add_Label_to_View_Area(area, 20, 260, "weich", 0x21004, Nearest_RGB_Color(0, 0, 160), 0);
    Add_Label_to_View_Area(area, 120, 260, "blass", 0x41004, Nearest_RGB_Color(0, 0, 160), 0);
    paint();
    // the popup of the string list, grabbed while it waits, then given up with Esc
    Scrollable_View_Area *slot = View_Area_Slot(area);
    View_Area_Item *listItem = nullptr;
    for (View_Area_Item *i = slot->first; i; i = i->next)
        if (i->type == VA_STRINGLIST)
            listItem = i;
    ASSERT_NE(listItem, nullptr);
    QImage shown;
    KVTSetIdleScript([&shown] {
        if (shown.isNull()) {
            shown = pxScreenImage().copy(AX1 - 12, AY1 - 12, AX2 - AX1 + 25, AY2 - AY1 + 25);
            KVTPostKey(27);
        }
    });
    EXPECT_EQ(Popup_String_List(AX1 + 140, AY1 + 115, listItem), 0);
    KVTSetIdleScript({});
    ASSERT_FALSE(shown.isNull());
    EXPECT_TRUE(keepPicture(shown, "viewarea.png"));

    // the shading: rows of colours from -100 % to +100 % in steps of 20
    QImage shades(11 * 30, 4 * 30, QImage::Format_RGB32);
    const int base[4][3] = {{128, 128, 128}, {255, 0, 0}, {40, 120, 200}, {200, 160, 40}};
    QPainter p(&shades);
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k <= 10; ++k) {
            int r = base[row][0], g = base[row][1], b = base[row][2];
            Shade_RGB(&r, &g, &b, -100 + 20 * k);
            p.fillRect(k * 30, row * 30, 30, 30, QColor(r, g, b));
        }
    p.end();
    EXPECT_TRUE(keepPicture(shades, "shading.png"));
}

} // namespace
