// Layout pages and the records of register sheets.
#include "mutools/layoutpage.h"

#include "mutools/tests/sheettestsupport.h"
#include "testdata/support/keptpictures.h"

#include <cstdlib>
#include <cstring>

using namespace sheettest;

namespace {

// Checks the defaults of sheet and page records, then runs whole layout pages with scripted mouse
// input. Editing a page blocks, so run installs an idle script that is called at the waits with a
// rising step number and posts clicks computed from the frame expected around cx, cy. The fill
// callback binds fields to globals: while the page is open a factor value is in display units, and
// closing divides it back. Sheet displacement outlives a page, so a test that drags a sheet has to
// drag it back.
TEST(RegisterRecords, Defaults)
{
    Register_Sheet s;
    // The pattern makes a field that the initialisation leaves out visible, which zeroed memory
    // would hide.
    std::memset(&s, 0x55, sizeof s);
    Init_Register_Sheet(&s);
    EXPECT_EQ(s.pageHeight, 150);
    EXPECT_EQ(s.pageWidth, 200);
    EXPECT_EQ(s.topMargin, 8);
    EXPECT_EQ(s.bottomMargin, 8);
    EXPECT_EQ(s.leftMargin, 8);
    EXPECT_EQ(s.rightMargin, 8);
    EXPECT_EQ(s.option, 40);
    EXPECT_EQ(s.lastPage, -1);
    EXPECT_EQ(s.forcedElement, -1);
    EXPECT_EQ(s.title[0], 0);
    EXPECT_EQ(s.accept, nullptr);

    Register_Page p[2];
    std::memset(p, 0x55, sizeof p);
    Init_Register_Pages(0, p);
    // A count of 0 must not touch the array, so the pattern is still there.
    EXPECT_EQ(p[0].flag, 0x55555555);
    Init_Register_Pages(2, p);
    for (const Register_Page &r : p) {
        EXPECT_EQ(r.flag, 1);
        EXPECT_EQ(r.enabledColour, -9);
        EXPECT_EQ(r.disabledColour, -6);
        EXPECT_EQ(r.tableX, 30);
        EXPECT_EQ(r.tableY, 10);
        EXPECT_EQ(r.scrollX, -1);
        EXPECT_EQ(r.areaWidth, -1);
        EXPECT_EQ(r.fill, nullptr);
    }
}

// The page under test: a factor field, an int field and a check callback.
double g_factorValue;
int g_intValue;
int g_mode = 1;
int g_checkCalls;
int g_checkResults[4];
int g_depthSeen;

// The factor 100 turns the stored 0.5 into 50 while the page is open. The depth is noted here
// because it is back to 0 once the page has closed.
void fillFields(int, int)
{
    g_depthSeen = Layout_Page_Depth();
    Layout_Float_Factor(10, 10, &g_factorValue, 100, 8, 2, &g_mode);
    Layout_Int_Field(10, 40, &g_intValue, 6, &g_mode);
}

int checkFields(int)
{
    // A result other than 0 keeps the page open, 0 lets it close; the modulo keeps the index
    // inside the four entries however often the check runs.
    return g_checkResults[g_checkCalls++ % 4];
}

class LayoutPageTest : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        removeSheet();
        Init_Register_Sheet(&sheet);
        std::strcpy(sheet.title, "Seite");
        Init_Register_Pages(1, &page);
        page.fill = fillFields;
        page.check = checkFields;
        g_factorValue = 0.5;
        g_intValue = 3;
        g_checkCalls = 0;
        std::memset(g_checkResults, 0, sizeof g_checkResults);
    }
    // Buttons of a default page (216 x 226 around the sheet centre when nothing was moved).
    struct Geometry {
        int x1, y1, x2, y2;
    };
    // Width 216 is the default page width 200 plus two margins of 8; the height has 60 rows beyond
    // 150 + 8 + 8, where the title band and the buttons lie. The right and lower edges are
    // inclusive, hence the - 1. A displacement is not included, so callers must add it or shift cx
    // and cy.
    Geometry frame() const
    {
        const int W = 216, H = 226;
        Geometry g;
        g.x1 = cx - W / 2;
        g.y1 = cy - H / 2;
        g.x2 = g.x1 + W - 1;
        g.y2 = g.y1 + H - 1;
        return g;
    }
    void clickOk() const
    {
        const Geometry g = frame();
        // Lands 21 left of the right edge and 24 above the lower one.
        click(g.x2 - 8 - 23 + 10, g.y2 - 29 + 5);
    }
    void clickBreak() const
    {
        const Geometry g = frame();
        click(g.x1 + 8 - 3 + 10, g.y2 - 29 + 5);
    }
    // Runs the page; script(step) is called at every wait and posts the next input.
    int run(const std::function<void(int)> &script)
    {
        int step = 0;
        // step is captured by reference, so the script is replaced by an empty one before run
        // returns.
        KVTSetIdleScript([&step, script] { script(step++); });
        const int r = Edit_Layout_Page(&sheet, &page);
        KVTSetIdleScript({});
        return r;
    }
    // Runs the page once: the title band dragged by (dx, dy), then the break button.
    void dragTitleBand(int dx, int dy)
    {
        run([&](int step) {
            const Geometry g = frame();
            // Press, move and release are posted together at the first wait. Later waits ask how
            // far the sheet has moved and shift the click by that, since frame() still gives the
            // undragged place.
            if (step == 0) {
                KVTPostMouse(KVT_LEFT_DOWN, g.x1 + 60, g.y1 + 10);
                KVTPostMouse(KVT_MOVE, g.x1 + 60 + dx, g.y1 + 10 + dy);
                KVTPostMouse(KVT_LEFT_UP, g.x1 + 60 + dx, g.y1 + 10 + dy);
            } else {
                int mx, my;
                Inquire_Prop_Sheet_Displacement(&mx, &my);
                click(g.x1 + 8 - 3 + 10 + mx, g.y2 - 29 + 5 + my);
            }
        });
    }
    Register_Sheet sheet;
    Register_Page page;
    int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
};

TEST_F(LayoutPageTest, ConfirmWritesBackAndACheckKeepsThePageOpen)
{
    g_checkResults[0] = 3;
    double shownFirst = 0, shownAfterCheck = 0;
    const int r = run([&](int step) {
        if (step == 0) {
            shownFirst = g_factorValue;
            g_factorValue = 70;                // the user types 70 (display units)
            *Int_Field_Proxy(&g_intValue) = 7.4;
            keepPicture(pxScreenImage().copy(frame().x1, frame().y1, 216, 226), "layoutpage.png");
            clickOk();
        } else {
            shownAfterCheck = g_factorValue;
            clickOk();
        }
    });
    EXPECT_EQ(r, 1);
    EXPECT_DOUBLE_EQ(shownFirst, 50);
    EXPECT_DOUBLE_EQ(shownAfterCheck, 70);  // kept open, the values in display units again
    // The first check returned 3 and kept the page open, the second returned 0 and let it close.
    EXPECT_EQ(g_checkCalls, 2);
    EXPECT_DOUBLE_EQ(g_factorValue, 0.7);
    // The int field is edited through a floating-point proxy; 7.4 comes back as 7.
    EXPECT_EQ(g_intValue, 7);
    EXPECT_EQ(Count_Prop_Sheets(), 0);
    EXPECT_EQ(Register_Level(), 0);
    EXPECT_EQ(Layout_Page_Depth(), 0);
    int limits, proxies, factors;
    Count_Page_Values(1, &limits, &proxies, &factors);
    // Values bound at depth 1 must be released on closing, or they would be converted again with a
    // later page.
    EXPECT_EQ(proxies + factors, 0);
    EXPECT_EQ(sheet.lastPage, 0);
}

TEST_F(LayoutPageTest, CancelAndWeiterWriteBackWithoutChecks)
{
    // Writing the same value at each wait does no harm, because the division takes place on
    // closing.
    int r = run([&](int) {
        g_factorValue = 80;
        clickBreak();
    });
    EXPECT_EQ(r, 0);
    EXPECT_DOUBLE_EQ(g_factorValue, 0.8);  // divided back all the same
    EXPECT_EQ(g_checkCalls, 0);

    sheet.type = 1;
    // The sheet of type 1 is closed by a button near the middle; the click lands about 40 left of
    // the centre.
    const int bx = (frame().x1 + frame().x2) / 2 - 50;
    r = run([&](int) {
        g_factorValue = 90;
        click(bx + 10, frame().y2 - 29 + 5);
    });
    EXPECT_EQ(r, 0);
    EXPECT_DOUBLE_EQ(g_factorValue, 0.9);
    EXPECT_EQ(g_checkCalls, 0);
}

int g_buttonCalls;
int countButton(int element)
{
    ++g_buttonCalls;
    return element == 4711;
}

TEST_F(LayoutPageTest, ForcedElementIsTakenOnce)
{
    sheet.forcedElement = 4711;
    sheet.button = countButton;
    g_buttonCalls = 0;
    const int r = run([&](int) { clickOk(); });
    EXPECT_EQ(r, 1);
    // One call, for the forced element; the click on OK does not go through this callback.
    EXPECT_EQ(g_buttonCalls, 1);
    EXPECT_EQ(sheet.forcedElement, -1);
}

Register_Sheet g_inner;
Register_Page g_innerPage;
double g_innerValue;
int g_innerDepth, g_outerFactorsDuringInner;

void fillInner(int, int)
{
    g_innerDepth = Layout_Page_Depth();
    Layout_Float_Factor(10, 10, &g_innerValue, 10, 8, 2, &g_mode);
}

// Called from inside the outer page, so a second page is edited while the first is still open.
int openInner(int element)
{
    if (element != 4712)
        return 0;
    Init_Register_Sheet(&g_inner);
    Init_Register_Pages(1, &g_innerPage);
    g_innerPage.fill = fillInner;
    // The forced OK closes the inner page without any scripted input.
    g_inner.forcedElement = PAGE_OK_ID;
    g_innerValue = 2;
    Edit_Layout_Page(&g_inner, &g_innerPage);
    int limits, proxies;
    // Counted after the inner page has closed: its own values are gone, the outer page's factor
    // entry must still be there.
    Count_Page_Values(1, &limits, &proxies, &g_outerFactorsDuringInner);
    return 1;
}

TEST_F(LayoutPageTest, NestedPageGetsTheNextDepth)
{
    sheet.forcedElement = 4712;
    sheet.button = openInner;
    page.check = nullptr;
    const int r = run([&](int) { clickOk(); });
    EXPECT_EQ(r, 1);
    EXPECT_EQ(g_depthSeen, 1);
    EXPECT_EQ(g_innerDepth, 2);
    // Shown as 2 * 10 = 20 and divided by 10 again on closing.
    EXPECT_DOUBLE_EQ(g_innerValue, 2);          // written back by the inner page
    EXPECT_EQ(g_outerFactorsDuringInner, 1);    // the outer entry kept meanwhile
    EXPECT_DOUBLE_EQ(g_factorValue, 0.5);
}

int g_definedX, g_definedY;
void rememberFrame(int x1, int y1, int, int)
{
    g_definedX = x1;
    g_definedY = y1;
}

TEST_F(LayoutPageTest, SecondPageOpensWhereTheFirstWasMoved)
{
    page.check = nullptr;
    sheet.defined = rememberFrame;
    dragTitleBand(30, 40);
    const int firstX = g_definedX, firstY = g_definedY;
    // clickBreak aims through frame(), so the centre is shifted just for the click on the
    // displaced sheet and put back at once.
    run([&](int) {
        cx += 30;
        cy += 40;
        clickBreak();
        cx -= 30;
        cy -= 40;
    });
    // the first page was dragged by (30, 40): the second is defined that much further
    EXPECT_EQ(g_definedX, firstX + 30);
    EXPECT_EQ(g_definedY, firstY + 40);
    // back to the middle for the other tests
    cx += 30;
    cy += 40;
    // Dragging by the opposite amount takes the remembered displacement back to the start; cx and
    // cy belong to the fixture, the displacement does not.
    dragTitleBand(-30, -40);
    cx -= 30;
    cy -= 40;
}

TEST_F(LayoutPageTest, ScrollPositionSurvivesReopening)
{
    page.check = nullptr;
    page.vSlider = 1;
    page.fill = [](int area, int) {
        // The last line lies at 20 + 20 * 39 = 800, far below the page height of 150, so scrolling
        // by 240 stays short of the end.
        for (int k = 0; k < 40; ++k)
            Add_Label_to_View_Area(area, 10, 20 + 20 * k, "Zeile", 0x1000, 0, 0);
    };
    int x = -1, y = -1;
    run([&](int) {
        const int a = Register_Page_Area(0);
        int dx = 0, dy = 240;
        Scroll_View_Area_By(a, &dx, &dy);
        Update_View_Area(a);
        clickBreak();
    });
    EXPECT_EQ(page.scrollY, 240);
    run([&](int) {
        Inquire_View_Area_Scroll(Register_Page_Area(0), &x, &y);
        clickBreak();
    });
    EXPECT_EQ(y, 240);  // the pixel position, not "scrolled to the end"
}

int g_refused = -1, g_deepest = 0;
// Recurses through the forced element: each page opens the next from its button callback, until
// Edit_Layout_Page refuses and returns 0. Sheet and page are locals because every level needs
// records of its own while the outer ones are in use.
int nest(int element)
{
    if (element != 4713)
        return 0;
    Register_Sheet s;
    Init_Register_Sheet(&s);
    Register_Page p;
    Init_Register_Pages(1, &p);
    p.fill = fillInner;
    if (Register_Level() > g_deepest)
        g_deepest = Register_Level();
    s.button = nest;
    s.forcedElement = 4713;
    const int r = Edit_Layout_Page(&s, &p);
    // Only the innermost call sees the full level here, so just its result, that of the refused
    // page, is kept.
    if (Register_Level() == REGISTER_LEVELS)
        g_refused = r;
    return 1;
}

TEST_F(LayoutPageTest, AnEleventhLevelIsRefused)
{
    sheet.button = nest;
    sheet.forcedElement = 4713;
    page.check = nullptr;
    // Starts at -1, so that a 0 afterwards proves that the refusal was really reached.
    g_refused = -1;
    g_deepest = 0;
    EXPECT_EQ(run([&](int) { clickOk(); }), 1);
    EXPECT_EQ(g_deepest, REGISTER_LEVELS);
    EXPECT_EQ(g_refused, 0);
    EXPECT_EQ(Register_Level(), 0);
    EXPECT_EQ(Count_Prop_Sheets(), 0);
}

TEST_F(LayoutPageTest, PreliminaryRemark)
{
    EXPECT_EQ(Edit_Preliminary_Remark(nullptr), 0);
    EXPECT_EQ(Count_Prop_Sheets(), 0);

    // Allocated with malloc because the edit puts another block behind the pointer; the new text
    // needs 18 bytes, this block has 8. The caller owns the result and frees it.
    char *text = static_cast<char *>(std::malloc(8));
    std::strcpy(text, "alt");
    char *old = text;
    std::string before;
    // 440 x 220 content: a sheet of 456 x 296 around the centre
    const int x2 = cx - 228 + 455, y2 = cy - 148 + 295;
    int step = 0;
    KVTSetIdleScript([&] {
        if (step++ == 0) {
            auto editors = items(Register_Page_Area(0), VA_EDITOR);
            ASSERT_EQ(editors.size(), 1u);
            before = editors[0]->text;
            std::strcpy(editors[0]->text, "neue Vorbemerkung");
            EXPECT_EQ(editors[0]->x1, 10);
            EXPECT_EQ(editors[0]->x2, 430);
        }
        click(x2 - 8 - 23 + 10, y2 - 29 + 5);
    });
    EXPECT_EQ(Edit_Preliminary_Remark(&text), 1);
    KVTSetIdleScript({});
    EXPECT_EQ(before, "alt");
    EXPECT_STREQ(text, "neue Vorbemerkung");
    EXPECT_NE(text, old);
    std::free(text);
}

} // namespace
