// Register sheets and the paged dialog.
#include "mutools/registersheet.h"

#include "mutools/tests/sheettestsupport.h"
#include "testdata/support/keptpictures.h"

#include <cstring>

using namespace sheettest;

namespace {

// Counters shared with the callbacks, which receive page and area numbers but no pointer to the
// fixture. g_fills is indexed by page, so it has as many places as the fixture has pages; SetUp
// clears the whole group before a test.
int g_fills[4];
int g_checkResult, g_checkCalls;
bool g_cancelInFill;

// Books the call under the page that is current while the area is being filled, which lets a test
// tell which pages were built. With g_cancelInFill set, the cancel request comes from inside the
// fill, before the sheet waits for input.
void fillCounting(int area, int)
{
    ++g_fills[Current_Register_Page()];
    Add_Label_to_View_Area(area, 10, 20, "Seite", 0x1000, 0, 0);
    if (g_cancelInFill)
        Cancel_Register_Sheet();
}

// Hands out g_checkResult on the first call and 0 afterwards, so a refused OK goes through at the
// next attempt and a test with a failing check still comes to an end.
int checkCounting(int)
{
    ++g_checkCalls;
    return g_checkCalls == 1 ? g_checkResult : 0;
}

// Gives a test one sheet and four pages and drives them either by forcedElement, which stands in
// for a click, or by run(), which clicks from an idle script. Sheet and pages are members, so
// flags, callbacks and lastPage set for one run are still there for the next run in the same test.
class RegisterSheetTest : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        removeSheet();
        Init_Register_Sheet(&sheet);
        std::strcpy(sheet.title, "Register");
        Init_Register_Pages(4, pages);
        // All four pages get a fill callback and a caption, so a test may open the sheet with any
        // page count from 0 to 4. This comes after Init_Register_Pages, which prepares the same
        // array.
        for (Register_Page &p : pages) {
            p.fill = fillCounting;
            std::strcpy(p.caption, "Seite");
        }
        std::memset(g_fills, 0, sizeof g_fills);
        g_checkResult = g_checkCalls = 0;
        g_cancelInFill = false;
    }
    void TearDown() override
    {
        KVTSetIdleScript({});
        SheetTest::TearDown();
    }
    // Runs the sheet; script(step) is called at every wait, then a click into the shown page's
    // area ends the wait (the requests the script made are taken after that element).
    int run(int n, const std::function<void(int)> &script)
    {
        int step = 0;
        KVTSetIdleScript([&step, script] {
            script(step++);
            // step has already been raised here, so the sixth wait is the first to cancel. A
            // script that forgets to end the sheet therefore fails its test instead of hanging it.
            if (step > 5)
                Cancel_Register_Sheet();
            // Looked up after the script has run, because the page shown and its area can change
            // from one wait to the next. Without an area there is nothing to click on.
            Scrollable_View_Area *a = View_Area_Slot(Register_Page_Area(Current_Register_Page()));
            if (a)
                click((a->x1 + a->x2) / 2, (a->y1 + a->y2) / 2);
        });
        const int r = Edit_Register_Sheet(&sheet, n, pages);
        // The script holds a reference to the local step, so it has to be dropped before this
        // function returns.
        KVTSetIdleScript({});
        return r;
    }
    Register_Sheet sheet;
    Register_Page pages[4];
};

TEST_F(RegisterSheetTest, OnePageHasNoTabsAndNoInnerMargin)
{
    int ax1 = 0, ay1 = 0, ax2 = 0, ay2 = 0;
    // Serves both calls below: the one with no pages returns 0 at once, and the one with a single
    // page takes the forced OK and returns 1 without a click.
    sheet.forcedElement = PAGE_OK_ID;
    EXPECT_EQ(Edit_Register_Sheet(&sheet, 0, pages), 0);
    EXPECT_EQ(Count_Prop_Sheets(), 0);
    // inspect the area while the sheet is open (from the cycle callback)
    static int *out[4];
    // The cycle callback captures nothing, so it reaches the locals of this test through a static
    // array of pointers, filled before the sheet is opened.
    out[0] = &ax1;
    out[1] = &ay1;
    out[2] = &ax2;
    out[3] = &ay2;
    sheet.cycle = [](int) {
        Scrollable_View_Area *a = View_Area_Slot(Register_Page_Area(0));
        *out[0] = a->x1;
        *out[1] = a->y1;
        *out[2] = a->x2;
        *out[3] = a->y2;
    };
    EXPECT_EQ(Edit_Register_Sheet(&sheet, 1, pages), 1);
    // 216 x 226 around the screen centre: margins 8, title band 33, button bar 27
    const int x1 = NPIXEL_X / 2 - 108, y1 = NPIXEL_Y / 2 - 113;
    // The corners are inclusive. The area runs from x1 + 8 to x1 + 207, 200 pixels, and from y1 +
    // 41 to y1 + 190, 150 pixels; with margins, title band and button bar that gives 216 by 226.
    EXPECT_EQ(ax1, x1 + 8);
    EXPECT_EQ(ay1, y1 + 33 + 8);
    EXPECT_EQ(ax2, x1 + 215 - 8);
    EXPECT_EQ(ay2, y1 + 225 - 27 - 8);
    EXPECT_EQ(sheet.lastPage, 0);
}

TEST_F(RegisterSheetTest, TabsHiddenPagesAndStartPage)
{
    static int tabWidth, hiddenArea, startPage;
    sheet.cycle = [](int page) {
        tabWidth = Register_Tab_Width();
        hiddenArea = Register_Page_Area(3);
        startPage = page;
    };
    // A flag of -2 hides the page: it has no area (-1), and its tab drops out of the width
    // calculation, so 218 / 3 gives 72 in whole pixels instead of a quarter of the row.
    pages[3].flag = -2;
    sheet.lastPage = 7;
    sheet.forcedElement = PAGE_OK_ID;
    EXPECT_EQ(Edit_Register_Sheet(&sheet, 4, pages), 1);
    EXPECT_EQ(tabWidth, 72);  // (200 + 20 - 3 + 1) / 3
    EXPECT_EQ(hiddenArea, -1);
    EXPECT_EQ(startPage, 2);  // last page 7 kept within the pages, page 3 hidden
    EXPECT_EQ(sheet.lastPage, 2);
    // Pages are filled when they are shown, not when the sheet opens: the start page 2 is built
    // once and page 0 not at all.
    EXPECT_EQ(g_fills[2], 1);
    EXPECT_EQ(g_fills[0], 0);
}

TEST_F(RegisterSheetTest, DisabledPageAndVetoGoBack)
{
    // A flag of 0 disables the page but leaves its tab in place, unlike -2. Choosing that tab must
    // lead back to page 0 without calling the page's fill.
    pages[1].flag = 0;
    static std::vector<int> shown;
    shown.clear();
    sheet.cycle = [](int page) { shown.push_back(page); };
    sheet.forcedElement = 1001;  // the tab of the disabled page
    int after = -1;
    EXPECT_EQ(run(3, [&](int) {
                  after = Current_Register_Page();
                  Cancel_Register_Sheet();
              }),
              0);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(g_fills[1], 0);

    pages[1].flag = 1;
    // A non-zero result refuses the change. Element 1002 is the tab of page 2, 1000 plus the page
    // index, and g_fills[2] staying 0 shows that the veto comes before the new page is built.
    sheet.pageChange = [](int, int) { return 1; };
    sheet.forcedElement = 1002;
    after = -1;
    run(3, [&](int) {
        after = Current_Register_Page();
        Cancel_Register_Sheet();
    });
    EXPECT_EQ(after, 0);  // vetoed: the page number restored
    EXPECT_EQ(g_fills[2], 0);
}

TEST_F(RegisterSheetTest, ChecksAcceptAndCancelRequests)
{
    g_checkResult = 3;
    pages[0].check = checkCounting;
    static int accepts;
    accepts = 0;
    sheet.accept = [] { return ++accepts == 1 ? 1 : 0; };
    // OK in every cycle: the check (3) keeps the sheet, then the accept callback, then it ends
    static Register_Sheet *me;
    me = &sheet;
    // A forced element is used up once taken and then reads negative, so OK is set anew in each
    // cycle. Cycle one: check 3, stay. Cycle two: check 0, accept 1, stay. Cycle three: check 0,
    // accept 0, end. That makes three checks and two accepts.
    sheet.cycle = [](int) {
        if (me->forcedElement < 0)
            me->forcedElement = PAGE_OK_ID;
    };
    EXPECT_EQ(Edit_Register_Sheet(&sheet, 2, pages), 1);
    EXPECT_EQ(g_checkCalls, 3);
    EXPECT_EQ(accepts, 2);

    // a cancel request from a fill callback ends the sheet after the current element
    g_cancelInFill = true;
    sheet.accept = nullptr;
    // Left in place, the callback would go on forcing OK, and the run could end with 1 instead of
    // through the cancel request.
    sheet.cycle = nullptr;
    sheet.forcedElement = 4711;
    EXPECT_EQ(Edit_Register_Sheet(&sheet, 2, pages), 0);
}

TEST_F(RegisterSheetTest, CheckAllPagesOfAllLevelsAndFullScreen)
{
    static int result;
    g_checkResult = 0;
    // Page 1 is not opened by a click here, so the 6 shows that the check over all pages reaches
    // pages other than the shown one.
    pages[1].check = [](int) { return 6; };
    sheet.cycle = [](int) { result = Check_All_Register_Pages(); };
    sheet.forcedElement = PAGE_BREAK_ID;
    EXPECT_EQ(Edit_Register_Sheet(&sheet, 2, pages), 0);
    EXPECT_EQ(result, 6);

    static int corners[4];
    // Type 4 lets the sheet cover the screen. The defined callback reports its corners, which are
    // inclusive, hence NPIXEL_X - 1 and NPIXEL_Y - 1.
    sheet.type = 4;
    sheet.cycle = nullptr;
    sheet.defined = [](int x1, int y1, int x2, int y2) {
        corners[0] = x1;
        corners[1] = y1;
        corners[2] = x2;
        corners[3] = y2;
    };
    sheet.forcedElement = PAGE_BREAK_ID;
    Edit_Register_Sheet(&sheet, 2, pages);
    EXPECT_EQ(corners[0], 0);
    EXPECT_EQ(corners[1], 0);
    EXPECT_EQ(corners[2], NPIXEL_X - 1);
    EXPECT_EQ(corners[3], NPIXEL_Y - 1);
}

TEST_F(RegisterSheetTest, PictureOfAThreePageSheet)
{
    sheet.helpTopic[0] = 0;
    std::strcpy(pages[1].caption, "Zweite");
    std::strcpy(pages[2].caption, "Dritte");
    sheet.status = [](char *text) { std::strcpy(text, "Status"); };
    QRgb boxPixel = 0;
    int darkPixels = 0;
    // The picture and the pixel samples have to be taken inside the script, while the sheet is
    // still on the screen; after run() returns there is no sheet left.
    run(3, [&](int) {
        int x1, y1, x2, y2;
        Register_Sheet_Frame(&x1, &y1, &x2, &y2);
        const QImage screen = pxScreenImage();
        keepPicture(screen.copy(x1, y1, x2 - x1 + 1, y2 - y1 + 1), "registersheet.png");
        // the status box from the help place + 30 (x1 + 8 + 32 + 30) to the OK place - 20
        boxPixel = screen.pixel(x1 + 72, y2 - 11) & 0xFFFFFF;
        for (int x = x1 + 72; x < x2 - 8 - 23 - 20; ++x)
            for (int y = y2 - 24; y < y2 - 10; ++y)
                darkPixels += qGray(screen.pixel(x, y)) < 100;
        Cancel_Register_Sheet();
    });
    EXPECT_EQ(Count_Prop_Sheets(), 0);
    int r, g, b;
    pxQCR(BUTTON_CI, &r, &g, &b);
    // Both sides are cut to 24 bits because a QRgb carries the alpha value in its top byte, which
    // does not matter for this comparison.
    EXPECT_EQ(boxPixel, qRgb(r, g, b) & 0xFFFFFF);
    EXPECT_GT(darkPixels, 10);  // the status text
}

} // namespace

namespace {

int g_pagedFills[3];
int g_frame[4];
bool g_disableBefore;

// Stores the frame while the dialog is open, for use after it has closed. The test on the flag
// makes the change happen once: the refill it causes finds page 1 already at 0 and leaves it
// alone.
void pagedFill(int area, int)
{
    const int page = Current_Register_Page();
    ++g_pagedFills[page];
    Register_Sheet_Frame(&g_frame[0], &g_frame[1], &g_frame[2], &g_frame[3]);
    Add_Label_to_View_Area(area, 10, 20, "Inhalt", 0x1000, 0, 0);
    if (g_disableBefore && page == 2 && Register_Page_Flag(1) != 0)
        Set_Register_Page_Flag(1, 0);
}

class PageSheetTest : public RegisterSheetTest
{
protected:
    void SetUp() override
    {
        RegisterSheetTest::SetUp();
        // Has to follow the base SetUp, which puts fillCounting into the same pages.
        for (Register_Page &p : pages)
            p.fill = pagedFill;
        std::memset(g_pagedFills, 0, sizeof g_pagedFills);
        g_disableBefore = false;
    }
    // Runs the dialog; script(step) at every wait; without a click of its own the wait ends with
    // a click into the shown page and a cancel request.
    int runPaged(int height, int n, const std::function<bool(int)> &script)
    {
        int step = 0;
        KVTSetIdleScript([&step, script] {
            // A script that returns true has made its own click and must see to it that the dialog
            // ends, since there is no step limit here. After false, the cancel request is placed
            // first and the click then ends the wait so that it is taken.
            if (script(step++))
                return;
            Cancel_Register_Sheet();
            Scrollable_View_Area *a = View_Area_Slot(Register_Page_Area(Current_Register_Page()));
            if (a)
                click((a->x1 + a->x2) / 2, (a->y1 + a->y2) / 2);
        });
        const int r = Edit_Page_Sheet(height, 200, "Dialog", n, pages, nullptr, "");
        KVTSetIdleScript({});
        return r;
    }
};

TEST_F(PageSheetTest, SinglePageHeightAndTabs)
{
    EXPECT_EQ(Edit_Page_Sheet(150, 200, "Dialog", 0, pages, nullptr, ""), 0);
    int tabWidth = -1;
    EXPECT_EQ(runPaged(150, 1, [&](int) {
                  tabWidth = Register_Tab_Width();
                  return false;
              }),
              0);
    EXPECT_EQ(g_frame[3] - g_frame[1] + 1, 150 + 79);
    EXPECT_EQ(tabWidth, 0);
    EXPECT_EQ(Count_Prop_Sheets(), 0);
}

TEST_F(PageSheetTest, DisabledPagesAreLeftAndChecksKeepTheDialog)
{
    pages[0].flag = 0;
    runPaged(150, 2, [](int) { return false; });
    EXPECT_EQ(g_pagedFills[0], 0);
    EXPECT_GE(g_pagedFills[1], 1);

    // a fill callback that disables the page before it runs the cycle again
    pages[0].flag = 1;
    g_disableBefore = true;
    std::memset(g_pagedFills, 0, sizeof g_pagedFills);
    runPaged(150, 3, [](int step) {
        if (step == 0) {
            // The selection is a request like the cancel: the click into the page still shown ends
            // the wait, and then page 2 is built. Its fill disables page 1, which runs the cycle
            // again and fills page 2 a second time; the next step cancels.
            Select_Register_Page(2);
            Scrollable_View_Area *a = View_Area_Slot(Register_Page_Area(Current_Register_Page()));
            click((a->x1 + a->x2) / 2, (a->y1 + a->y2) / 2);
            return true;
        }
        return false;
    });
    EXPECT_EQ(g_pagedFills[2], 2);  // once more after the flag changed
    EXPECT_EQ(pages[1].flag, 0);

    // OK with a check that returns non-zero keeps the dialog
    g_disableBefore = false;
    pages[1].flag = 1;
    g_checkResult = 4;
    g_checkCalls = 0;
    pages[0].check = checkCounting;
    const int r = runPaged(150, 2, [](int) {
        int x1, y1, x2, y2;
        Register_Sheet_Frame(&x1, &y1, &x2, &y2);
        // Works out to x2 - 20 and y2 - 24, a point on the OK button. The first click meets check
        // result 4 and the dialog stays, the second meets 0 and it closes with 1, hence two
        // checks.
        click(x2 - 10 - 20 + 10, y2 - 29 + 5);
        return true;
    });
    EXPECT_EQ(r, 1);
    EXPECT_EQ(g_checkCalls, 2);
}

} // namespace
