// The object pane of the check manager: sorts by number, the allocation messages, the picture
// palettes, the empty pane and the overview sheet "Faktoren".
#include "nchwfixture.h"

#include "nachweise/nchwseiten.h"
#include "nachweise/nchwtabellen.h"

#include "kvtlib/kvtmem.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"
#include "platform/orvowin/px/pxwindow.h"
#include "testdata/support/keptpictures.h"

#include <QColor>
#include <QWidget>

#include <algorithm>
#include <cstring>

#include <string>
#include <vector>

namespace {

// Checks the object pane of the check manager, from its list sorting up to the drawn pages. The
// tests share the global Nchw_Page_State(), which records the object on show and the handles of
// the page controls; they set it directly and the Show_ functions update it. The first fixture
// covers what needs no built page: sorting, messages, palettes, the empty pane and the overview
// sheet. NchwPagesTest derives from it, builds both pages on a sheet, and then shows an object,
// posts mouse and key events and reads back cells, button states, drawn texts or pixels.
class NchwSeitenTest : public NchwTest {
protected:
    void TearDown() override
    {
        // The -1 values follow the reset because 0 is a real index, that of the first object; -1
        // is what the empty pane leaves when nothing is current.
        Nchw_Page_State() = NchwPageState{};
        Nchw_Page_State().currentKind = Nchw_Page_State().currentIndex = -1;
        Nchw_Page_State().nachweisArea = -1;
        Init_Nchw_Einwirkungen(0);
        Init_Nchw_Lastfaelle(0);
        Init_Nchw_Imperfektionen(0);
        // The overview test installs a script that captures its local variables by reference. Left
        // in place, it could run after they are gone.
        KVTSetIdleScript({});
        NchwTest::TearDown();
    }
    template <typename T> static std::vector<int> forward(const T *first)
    {
        std::vector<int> v;
        for (const T *n = first; n; n = n->next)
            v.push_back(n->nummer);
        return v;
    }
    template <typename T> static std::vector<int> backward(const T *last)
    {
        // Follows prev from the tail and inserts at the front, so an intact list gives the same
        // vector as forward(). A wrong prev link shows up here even when the next links are right.
        std::vector<int> v;
        for (const T *n = last; n; n = n->prev)
            v.insert(v.begin(), n->nummer);
        return v;
    }
    // n load cases 1..n named "Lastfall i".
    static void lastfaelle(int n)
    {
        // The load cases hang under one action at position 0. A further call replaces the tables,
        // so a test can go through several sizes.
        Init_Nchw_Einwirkungen(1);
        Add_Nchw_Einwirkung(1, nullptr, "G", 1, 0, 0, 0, 0);
        Init_Nchw_Lastfaelle(n);
        for (int i = 1; i <= n; ++i)
            Add_Nchw_Lastfall(i, nullptr, ("Lastfall " + std::to_string(i)).c_str(), 0, 0);
    }
};

TEST_F(NchwSeitenTest, SortsByNumberKeepBothDirectionsAndTheEnds)
{
    Sort_Nachweise_By_Nummer();  // none
    EXPECT_EQ(First_Nchw_Nachweis(), nullptr);
    NchwTreeNachweis *only = New_Nchw_Nachweis();
    only->nummer = 7;
    Sort_Nachweise_By_Nummer();
    EXPECT_EQ(First_Nchw_Nachweis(), only);
    EXPECT_EQ(only->prev, nullptr);
    EXPECT_EQ(only->next, nullptr);
    // Renumbered from 7 so that the list to sort starts as 4, 2, 9, 1, with neither the smallest
    // nor the largest number at its right end.
    only->nummer = 4;
    for (int n : {2, 9, 1})
        New_Nchw_Nachweis()->nummer = n;
    Sort_Nachweise_By_Nummer();
    EXPECT_EQ(forward(First_Nchw_Nachweis()), (std::vector<int>{1, 2, 4, 9}));
    const NchwTreeNachweis *last = First_Nchw_Nachweis();
    while (last->next)
        last = last->next;
    EXPECT_EQ(backward(last), (std::vector<int>{1, 2, 4, 9}));
    // A check appended afterwards comes after the new tail.
    New_Nchw_Nachweis()->nummer = 3;
    // Check 3 stays last because appending does not sort. The real subject is the stored tail:
    // before the sort it was check 1, and if it still were, the new check would be hung behind 1
    // and cut off 2, 4 and 9.
    EXPECT_EQ(forward(First_Nchw_Nachweis()), (std::vector<int>{1, 2, 4, 9, 3}));

    NchwTreeNachweis *check = First_Nchw_Nachweis();
    // Both lists of one check get the same unsorted numbers. Here the check holds the first and
    // last pointers itself, so the tail can be tested directly.
    for (int n : {4, 2, 9, 1}) {
        Append_Nchw_Extremierung(check)->nummer = n;
        New_Nchw_Lastkollektiv(check)->nummer = n;
    }
    Sort_Extremierungen_By_Nummer(check);
    Sort_Lastkollektive_By_Nummer(check);
    EXPECT_EQ(forward(check->firstExtr), (std::vector<int>{1, 2, 4, 9}));
    EXPECT_EQ(backward(check->lastExtr), (std::vector<int>{1, 2, 4, 9}));
    EXPECT_EQ(forward(check->firstLkom), (std::vector<int>{1, 2, 4, 9}));
    EXPECT_EQ(backward(check->lastLkom), (std::vector<int>{1, 2, 4, 9}));
    // A null check has to be accepted; the test passes if the call returns.
    Sort_Lastkollektive_By_Nummer(nullptr);
}

TEST_F(NchwSeitenTest, AllocationMessagesAndPalettes)
{
    std::vector<std::string> shown;
    // One action per message box, both queued before the first box opens. They are used up in
    // order, so shown[0] belongs to the extremization and shown[1] to the load collective.
    for (int i = 0; i < 2; ++i)
        kvt::scriptAction([&shown](QWidget *box) {
            shown.push_back((box->windowTitle() + "|" + kvt::messageText(box)).toStdString());
            return 1;
        });
    Report_Extremierung_Alloc_Error();
    Report_Lkom_Alloc_Error();
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "Speicherallokierungsfehler|Extremierung kann nicht erzeugt werden!",
                         "Speicherallokierungsfehler|Lastkollektiv kann nicht erzeugt werden!"}));

    // The palettes hold colour indices, which say little by themselves. The index is resolved to
    // its components and packed as 0xRRGGBB, so 192, 192, 192 becomes 0xC0C0C0.
    auto rgb = [](int index) {
        int r, g, b;
        pxQCR(index, &r, &g, &b);
        return (r << 16) | (g << 8) | b;
    };
    const int *blue = Init_Blue_Picture_Palette();
    const int *red = Init_Red_Picture_Palette();
    const int *yellow = Init_Yellow_Picture_Palette();
    const std::vector<int> blueRgb = {0x000000, 0xC0C0C0, 0x808080, 0x0000C0, -1, 0xFFFFFF};
    const std::vector<int> redRgb = {0x000000, 0xC0C0C0, 0x808080, 0xFF0000, -1, 0xFFFFFF};
    const std::vector<int> yellowRgb = {0x000000, 0x808000, 0x808080, 0xFF0000, -1,
                                        0xFFFF00, 0xFFFFFF};
    // Yellow has seven entries and the other two six, hence the inner bound. A negative entry is
    // no colour index and must not reach rgb(); it is compared as -1. Since the comparison runs
    // after the three Init calls, it also shows that no palette overwrites another.
    for (size_t i = 0; i < yellowRgb.size(); ++i) {
        if (i < blueRgb.size()) {
            EXPECT_EQ(blue[i] < 0 ? -1 : rgb(blue[i]), blueRgb[i]) << i;
            EXPECT_EQ(red[i] < 0 ? -1 : rgb(red[i]), redRgb[i]) << i;
        }
        EXPECT_EQ(yellow[i] < 0 ? -1 : rgb(yellow[i]), yellowRgb[i]) << i;
    }
    // A second call returns the same array, so callers hold a shared table and must not free it.
    EXPECT_EQ(Init_Blue_Picture_Palette(), blue);
}

TEST_F(NchwSeitenTest, EmptyPaneShowsItsHintsAndResetsTheCurrentObject)
{
    pxResetState();
    Init_Prop_Sheets();
    ASSERT_GT(Define_Prop_Sheet(100, 100, 791, 538, 1, 0, "Verwaltung der Nachweise", 40, 1), 0);
    NchwPageState &s = Nchw_Page_State();
    // The origin equals the sheet's corner at (100, 100), so the pixel positions below are 100
    // plus an offset within the sheet.
    s.originX = 100;
    s.originY = 100;
    s.currentKind = 2;
    s.currentIndex = 5;
    // Any non-null address would do: the test only wants to see the pointer cleared, which also
    // has to happen before this local goes out of scope.
    NchwTreeLastkollektiv shown = {};
    s.lkom = &shown;
    s.lkomControls[0] = 4711;  // not a control of this sheet: ignored
    const int black = qRgb(0, 0, 0);
    // Looks for a single black pixel in the pane's columns 423 to 698 between two rows. The mask
    // drops the alpha byte, so only the colour is compared.
    auto textIn = [black](int y1, int y2) {
        const QImage &img = pxScreenImage();
        for (int y = y1; y <= y2; ++y)
            for (int x = 100 + 323; x < 100 + 599; ++x)
                if ((img.pixel(x, y) & 0xffffff) == (black & 0xffffff))
                    return true;
        return false;
    };

    Show_Empty_Page();
    EXPECT_EQ(s.lkom, nullptr);
    EXPECT_EQ(s.currentKind, -1);
    EXPECT_EQ(s.currentIndex, -1);
    // The first hint is expected at rows 211 to 255 in both cases, the second at 301 to 345 only
    // once a check exists.
    EXPECT_TRUE(textIn(100 + 73 + 38, 100 + 73 + 82));
    EXPECT_FALSE(textIn(100 + 73 + 128, 100 + 73 + 172));  // no check: no second block

    New_Nchw_Nachweis();
    Show_Empty_Page();
    EXPECT_TRUE(textIn(100 + 73 + 128, 100 + 73 + 172));
    keepPicture(pxScreenImage().copy(363, 173, 337, 352), "leere_seite.png");
    while (Count_Prop_Sheets() > 0)
        Undefine_Prop_Sheet();
}

TEST_F(NchwSeitenTest, OverviewSheetSizeTitleAndCells)
{
    NchwTreeNachweis *check = New_Nchw_Nachweis();
    check->nummer = 3;
    std::strcpy(check->name, "  Biegung Decke   ");
    int w = 0, h = 0;
    // From nine load cases on, the widths fit 150 + 35 per load case: 30 * 35 + 150 = 1200 and 9 *
    // 35 + 150 = 465. Eight load cases get 550, not the 430 of that formula, so 8 and 9 mark the
    // two sides of the change.
    for (auto [n, width] : std::vector<std::pair<int, int>>{{30, 1200}, {9, 465}, {8, 550}}) {
        lastfaelle(n);
        Lkom_Uebersicht_Groesse(check, &w, &h);
        EXPECT_EQ(w, width) << n;
    }
    // Nonlinear: 35 more per imperfection.
    NchwTypDef typ = {};
    typ.rechenmodus = 2;
    check->typ = &typ;
    Init_Nchw_Imperfektionen(2);
    Add_Nchw_Imperfektion(1, nullptr, "Schiefstellung");
    Add_Nchw_Imperfektion(2, nullptr, "Vorkruemmung");
    // The loop above ended with eight load cases. Nine are needed again so that the result can be
    // compared with 465.
    lastfaelle(9);
    Lkom_Uebersicht_Groesse(check, &w, &h);
    EXPECT_EQ(w, 465 + 70);

    // Two load collectives: height 18 per collective + 135 + the longest name.
    for (int k = 1; k <= 2; ++k) {
        NchwTreeLastkollektiv *lkom = New_Nchw_Lastkollektiv(check);
        lkom->nummer = k;
        std::strcpy(lkom->name, "Kollektiv");
        lkom->zeilen = static_cast<NchwTreeLastkollektivZeile *>(
            KVTCalloc("t", 0, "null", 1, sizeof(NchwTreeLastkollektivZeile)));
        // The last value is the product of the two before it: 1.0 * 2.70 = 2.70 for the second
        // collective.
        lkom->zeilen[0] = {k, 1, 1.0, 1.35 * k, 1.35 * k};
        lkom->zeilenCount = 1;
    }
    Lkom_Uebersicht_Groesse(check, &w, &h);
    // The name's share depends on the font, so only a lower bound is tested: 2 * 18 + 135 = 171,
    // and the name must add more than 40.
    EXPECT_GT(h, 2 * 18 + 135 + 40);

    Show_Lkom_Uebersicht();  // nothing shown: nothing happens
    // Show_Lkom_Uebersicht takes no argument: the collective on show decides which check the
    // overview is for.
    Nchw_Page_State().lkom = check->firstLkom;
    pxResetState();
    Init_Prop_Sheets();
    std::string title;
    QRect rect;
    int step = 0;
    // The script runs while the sheet waits for input. Only its first call records title, position
    // and picture; further calls just post the closing key again.
    KVTSetIdleScript([&] {
        if (step++ == 0) {
            PxScreenWindow *window = Prop_Sheet_Window();
            ASSERT_NE(window, nullptr);
            title = window->windowTitle().toStdString();
            rect = window->screenRect();
            keepPicture(pxScreenImage().copy(rect), "lkom_uebersicht.png");
        }
        KVTPostKey(27);
    });
    Show_Lkom_Uebersicht();
    // The blanks around the stored name "  Biegung Decke   " must not appear in the title.
    EXPECT_EQ(title, "Übersicht über alle Lastkollektive zum Nachweis: Biegung Decke");
    // 465 for nine load cases plus 2 * 35 for the imperfections. Width and height must be those of
    // the size function, so the sheet and the calculation cannot drift apart.
    EXPECT_EQ(rect.width(), 535);
    EXPECT_EQ(rect.height(), h);
    EXPECT_EQ(Count_Prop_Sheets(), 0);

    // The generation's container (no positive number) has the other title.
    check->nummer = 0;
    // The script is still installed. Without the reset it would skip the recording branch and
    // leave the previous title in place.
    step = 0;
    Show_Lkom_Uebersicht();
    EXPECT_EQ(title, "Übersicht über die generierten Lastkollektive entspr. der aktuellen "
                     "Einstellungen");
}

} // namespace

namespace {

// The two pages on a bare sheet of the manager's size with the builders at origin (0, 0): a
// check of type 221 with three load collectives and one extremization rule.
class NchwPagesTest : public NchwSeitenTest {
protected:
    void SetUp() override
    {
        NchwSeitenTest::SetUp();
        lastfaelle(3);
        Link_Nchw_Tabellen();
        typ.nachweistyp = 221;
        // Mask 1 allows one limit state only, which the automatic rules depend on; a test below
        // widens it to 3 to leave that case.
        typ.grenzMask = 1;
        typ.regelMask = 2;
        typ.rechenmodus = 1;
        check = New_Nchw_Nachweis();
        check->nummer = 1;
        check->typ = &typ;
        std::strcpy(check->name, "  Biegung Decke   ");
        rule = Append_Nchw_Extremierung(check);
        rule->nummer = 1;
        std::strcpy(rule->name, "Standardkombination");
        rule->typ = 1;
        rule->regel = 2;
        rule->zeilen = static_cast<NchwFaktorzeile *>(
            KVTCalloc("t", 0, "null", 2, sizeof(NchwFaktorzeile)));
        // The fields follow the table's columns: number, psi dom and sub, then the factors sup and
        // inf. Row 1 therefore shows "2" in column 0 and "0.70" in column 2.
        rule->zeilen[0] = {1, 1.0, 1.0, 1.35, 1.0};
        rule->zeilen[1] = {2, 1.0, 0.7, 1.5, 0.0};
        rule->zeilenCount = 2;
        for (int k = 1; k <= 3; ++k) {
            NchwTreeLastkollektiv *lkom = New_Nchw_Lastkollektiv(check);
            lkom->nummer = k;
            std::strcpy(lkom->name, "Kollektiv");
            lkom->zeilen = static_cast<NchwTreeLastkollektivZeile *>(
                KVTCalloc("t", 0, "null", 2, sizeof(NchwTreeLastkollektivZeile)));
            lkom->zeilen[0] = {1, 1, 1.0, 1.35, 1.35};
            // The number k + 1 tells the collectives apart: the middle one shows "3" in its second
            // row. The last value is again the product, 0.7 * 1.5 = 1.05.
            lkom->zeilen[1] = {k + 1, 1, 0.7, 1.5, 1.05};
            lkom->zeilenCount = 2;
        }
        pxResetState();
        Init_Prop_Sheets();
        ASSERT_GT(Define_Prop_Sheet(0, 0, 691, 438, 1, 0, "Verwaltung der Nachweise", 40, 1), 0);
        // Makes the Esc key return 99 from Edit_Prop_Sheet. editCell() depends on this value to
        // see that a cell took no input.
        Set_KeyboardBreakEvent_to_PS(99);
        // The builders run between defining and activating the sheet and store their handles in
        // the page state, where extr() and lkom() look them up.
        Build_Extremierung_Page(0, 0);
        Build_Lkom_Page(0, 0);
        Activate_Prop_Sheet();
        // Set last, so `texts` starts with what the tests themselves cause to be drawn.
        Set_Nchw_Page_Text_Recorder(&texts);
    }
    void TearDown() override
    {
        // The recorder holds the address of a member, so it has to be taken away before the
        // fixture is destroyed.
        Set_Nchw_Page_Text_Recorder(nullptr);
        // Bit 5 switches the automatic rules on; 0x1F leaves it clear for the tests that follow.
        Set_Nachweis_Flags(0x1F);
        while (Count_Prop_Sheets() > 0)
            Undefine_Prop_Sheet();
        NchwSeitenTest::TearDown();
    }
    bool drew(const std::string &t) const
    {
        // Matches a whole drawn string, not a part of one. The texts pile up over several calls,
        // so a test has to clear them before it can claim that something was not drawn.
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    }
    int extr(int i) const { return Nchw_Page_State().extremierungControls[i]; }
    int lkom(int i) const { return Nchw_Page_State().lkomControls[i]; }
    // Clicks the cell, types "2" and Enter: the code when the cell took it, else the Esc code.
    int editCell(int table, int row, int column)
    {
        int x1, y1, x2, y2;
        // A cell without a rectangle gives -1, which differs from both the input codes and 99, so
        // a wrong row or column does not look like a locked cell.
        if (!Table_Cell_Rect_of_PS(table, row, column, &x1, &y1, &x2, &y2))
            return -1;
        // The events are queued before the sheet reads any. If the cell takes input, Enter ends
        // the edit and its code comes back first, 30 for the rule's factors or 42 for a
        // collective. If not, click, digit and Enter have no effect and Esc gives 99.
        KVTPostMouse(KVT_LEFT_DOWN, (x1 + x2) / 2, (y1 + y2) / 2);
        KVTPostMouse(KVT_LEFT_UP, (x1 + x2) / 2, (y1 + y2) / 2);
        KVTPostKey('2');
        KVTPostKey(13);
        KVTPostKey(27);
        const int code = Edit_Prop_Sheet();
        // Reads on until 99 so that a leftover Esc does not end the next edit at once.
        while (Edit_Prop_Sheet() != 99) {
        }
        return code;
    }

    NchwTypDef typ = {};
    NchwTreeNachweis *check = nullptr;
    NchwTreeExtremierung *rule = nullptr;
    std::vector<std::string> texts;
};

TEST_F(NchwPagesTest, BuildersPlaceTheControlsSwitchedOff)
{
    // Throughout these tests a state of 0 means switched off, 1 active and -1 greyed. Building
    // only places the controls; showing an object switches them on.
    struct Case {
        int handle, x, y;
    } controls[] = {{extr(EXTR_SEITE_NUMMER), 273, 105}, {extr(EXTR_SEITE_NAME), 329, 105},
                    {extr(EXTR_SEITE_STANDARD), 327, 169}, {extr(EXTR_SEITE_UDEF), 406, 169},
                    {extr(EXTR_SEITE_MEHR), 531, 165},     {lkom(LKOM_SEITE_NUMMER), 273, 101},
                    {lkom(LKOM_SEITE_NAME), 331, 101},     {lkom(LKOM_SEITE_NAECHSTES), 556, 181},
                    {lkom(LKOM_SEITE_VORHERIGES), 574, 181},
                    {lkom(LKOM_SEITE_DUPLIZIEREN), 556, 204},
                    {lkom(LKOM_SEITE_UEBERSICHT), 556, 233},
                    {lkom(LKOM_SEITE_ERZEUGEN), 556, 275}, {lkom(LKOM_SEITE_MODUS0), 556, 318},
                    {lkom(LKOM_SEITE_MODUS1), 556, 343},   {lkom(LKOM_SEITE_MODUS2), 556, 368},
                    {lkom(LKOM_SEITE_MODUS3), 556, 393}};
    for (const Case &c : controls) {
        // Joins both coordinates into one number, so a failure at (273, 105) is traced as 273105.
        SCOPED_TRACE(c.x * 1000 + c.y);
        ASSERT_GT(c.handle, 0);
        EXPECT_EQ(ActivState_of_Button_PS(c.handle), 0);
        QWidget *w = Prop_Sheet_Control_Widget(c.handle);
        ASSERT_NE(w, nullptr);
        // The widget's geometry is relative to the sheet window, while the expected positions are
        // screen coordinates; the window's corner makes up the difference.
        const QPoint p = w->geometry().topLeft() + Prop_Sheet_Window()->screenRect().topLeft();
        EXPECT_EQ(p, QPoint(c.x, c.y));
    }
    // The tables: columns at their places, 9 and 16 lines of 14 pixels.
    struct Column {
        int table, column, x, y;
    } columns[] = {{extr(EXTR_SEITE_TABELLE), 0, 291, 271}, {extr(EXTR_SEITE_TABELLE), 1, 341, 271},
                   {extr(EXTR_SEITE_TABELLE), 2, 395, 271}, {extr(EXTR_SEITE_TABELLE), 3, 449, 271},
                   {extr(EXTR_SEITE_TABELLE), 4, 503, 271}, {lkom(LKOM_SEITE_TABELLE), 0, 280, 182},
                   {lkom(LKOM_SEITE_TABELLE), 1, 334, 182}, {lkom(LKOM_SEITE_TABELLE), 2, 401, 182},
                   {lkom(LKOM_SEITE_TABELLE), 3, 480, 182}};
    for (const Column &c : columns) {
        int x1, y1, x2, y2;
        ASSERT_TRUE(Table_Cell_Rect_of_PS(c.table, 0, c.column, &x1, &y1, &x2, &y2));
        EXPECT_EQ(QPoint(x1, y1), QPoint(c.x, c.y)) << c.column;
        // The corners are inclusive, hence the + 1.
        EXPECT_EQ(y2 - y1 + 1, 14);
    }
    EXPECT_EQ(ActivState_of_Button_PS(extr(EXTR_SEITE_TABELLE)), 0);
    EXPECT_EQ(Count_Table_Rows_of_PS(extr(EXTR_SEITE_TABELLE)), 9);
    EXPECT_EQ(Count_Table_Rows_of_PS(lkom(LKOM_SEITE_TABELLE)), 16);
    // Row 15 is the last of 16. The output pointers may be null when only the existence of the
    // cell matters.
    EXPECT_TRUE(Table_Cell_Rect_of_PS(lkom(LKOM_SEITE_TABELLE), 15, 0, nullptr, nullptr, nullptr,
                                      nullptr));
}

TEST_F(NchwPagesTest, ExtremizationPageTextsTableAndType)
{
    Nchw_Page_State().lkom = check->firstLkom;  // another page shown: cleared
    EXPECT_EQ(Show_Extremierung_Seite(rule), 1);
    EXPECT_EQ(Nchw_Page_State().lkom, nullptr);
    EXPECT_EQ(Nchw_Page_State().extremierung, rule);
    EXPECT_EQ(Nchw_Page_State().currentKind, NCHW_OBJ_EXTREMIERUNG);
    // The string literal is split after \x9A because a hex escape takes as many hex digits as
    // follow, and the "b" would be read as one. The same split occurs in other texts below.
    for (const char *t : {"Extremierungsvorschrift   (Nummer und Bezeichnung)", "zum Nachweis:",
                          "Biegung Decke", "Typ:", "\x9A" "berlagerungsregel:", "Eurocode",
                          "formuliert auf der Basis von", "Einwirkungen", "Einw.", "\xB8", "dom",
                          "sub", "\xC0", "F", "sup", "inf"})
        EXPECT_TRUE(drew(t)) << t;
    EXPECT_DOUBLE_EQ(Nchw_Page_State().extrNummer, 1.0);
    EXPECT_STREQ(Nchw_Page_State().extrName, "Standardkombination");
    const int table = extr(EXTR_SEITE_TABELLE);
    EXPECT_EQ(ActivState_of_Button_PS(table), 1);
    EXPECT_STREQ(Get_Table_Cell_of_PS(table, 1, 0), "2");
    EXPECT_STREQ(Get_Table_Cell_of_PS(table, 1, 2), "0.70");
    EXPECT_STREQ(Get_Table_Cell_of_PS(table, 0, 3), "1.35");
    // The rule has two rows, so the third line of the table must be blank.
    EXPECT_STREQ(Get_Table_Cell_of_PS(table, 2, 0), "");
    for (int i : {EXTR_SEITE_NUMMER, EXTR_SEITE_NAME, EXTR_SEITE_STANDARD, EXTR_SEITE_UDEF,
                  EXTR_SEITE_MEHR})
        EXPECT_EQ(ActivState_of_Button_PS(extr(i)), 1) << i;
    keepPicture(Prop_Sheet_Window()->grab(), "extremierung_seite.png");
    // "Standard": the factors are read-only; "benutzerdefiniert": editable; the number never.
    EXPECT_EQ(editCell(table, 0, 3), 99);
    rule->typ = 2;
    // Whether a cell takes input is settled when the page is shown, so a changed type needs
    // another call.
    Show_Extremierung_Seite(rule);
    EXPECT_EQ(editCell(table, 0, 3), 30);
    EXPECT_STREQ(Get_Table_Cell_of_PS(table, 0, 3), "2.00");
    EXPECT_EQ(editCell(table, 0, 0), 99);

    // DIN 18800 on load cases: "NK"/"HK" and "Lf."; more rows than lines: the table grows.
    rule->regel = 4;
    rule->basis = 1;
    // Twelve rows against the nine lines built. KVTRealloc keeps the first two rows but does not
    // fill the added ones, so the loop sets them before the count is raised.
    rule->zeilen = static_cast<NchwFaktorzeile *>(
        KVTRealloc("t", 0, "null", rule->zeilen, 12 * sizeof(NchwFaktorzeile)));
    for (int i = 2; i < 12; ++i)
        rule->zeilen[i] = {i + 1, 1, 1, 1, 1};
    rule->zeilenCount = 12;
    // Otherwise "dom" from the Eurocode page would still be found and the EXPECT_FALSE below would
    // fail.
    texts.clear();
    Show_Extremierung_Seite(rule);
    for (const char *t : {"DIN 18800", "Lastf\x84llen", "Lf.", "NK", "HK"})
        EXPECT_TRUE(drew(t)) << t;
    EXPECT_FALSE(drew("dom"));
    EXPECT_EQ(Count_Table_Rows_of_PS(table), 12);
    EXPECT_STREQ(Get_Table_Cell_of_PS(table, 11, 0), "12");

    // "charakteristisch": no psi heads, the psi columns hidden under nine grey lines 14 apart.
    rule->regel = 8;
    texts.clear();
    Show_Extremierung_Seite(rule);
    EXPECT_TRUE(drew("\"charakteristisch\""));
    EXPECT_FALSE(drew("\xB8"));
    EXPECT_EQ(editCell(table, 0, 1), 99);
    const QImage &img = pxScreenImage();
    // Samples x = 370, inside the first psi column, at the middle of each line: y = 278, 292 and
    // so on to 390. The tenth sample at 404 must not be grey, although the table now has twelve
    // rows.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(QColor(img.pixel(370, 271 + 14 * i + 7)), QColor(140, 140, 140)) << i;
    EXPECT_NE(QColor(img.pixel(370, 271 + 14 * 9 + 7)), QColor(140, 140, 140));
    keepPicture(Prop_Sheet_Window()->grab(), "extremierung_seite_char.png");
}

TEST_F(NchwPagesTest, ExtremizationPageAutomaticRules)
{
    // An automatic check (flag bit 5, rest setting on, Eurocode Tragfähigkeit only, linear, not
    // 224): "Standard" greyed and the rule user-defined.
    Set_Nachweis_Flags(0x20);
    Set_Nachweis_Rest(1);
    Show_Extremierung_Seite(rule);
    EXPECT_EQ(ActivState_of_Button_PS(extr(EXTR_SEITE_STANDARD)), -1);
    // Showing the page changes the rule itself, not just the display: its type goes from 1 to 2.
    EXPECT_EQ(rule->typ, 2);
    EXPECT_EQ(Nchw_Page_State().extrTyp, 2);
    struct Case {
        int flags, rest, nachweistyp, grenzMask, standard;
    } cases[] = {{0x20, 1, 224, 1, 1}, {0x20, 1, 43, 1, 1}, {0x20, 0, 221, 1, 1},
                 {0x1F, 1, 221, 1, 1}, {0x20, 1, 221, 3, 1}, {0x20, 1, 81, 1, 1}};
    for (const Case &c : cases) {
        Set_Nachweis_Flags(c.flags);
        Set_Nachweis_Rest(c.rest);
        typ.nachweistyp = c.nachweistyp;
        typ.grenzMask = c.grenzMask;
        Show_Extremierung_Seite(rule);
        EXPECT_EQ(ActivState_of_Button_PS(extr(EXTR_SEITE_STANDARD)), c.standard) << c.nachweistyp;
    }
    // An automatic kind: cleared with the rest setting 0; else type 1 and its text instead of the
    // type buttons.
    rule->autoKind = 8;
    Set_Nachweis_Rest(0);
    Show_Extremierung_Seite(rule);
    EXPECT_EQ(rule->autoKind, 0);
    // The previous call cleared the kind, so it is set again. The type is put to 2 first, since
    // otherwise the return to 1 could not be seen.
    rule->autoKind = 8;
    rule->typ = 2;
    Set_Nachweis_Rest(11);
    texts.clear();
    Show_Extremierung_Seite(rule);
    EXPECT_EQ(rule->autoKind, 8);
    EXPECT_EQ(rule->typ, 1);
    EXPECT_TRUE(drew("automatisch, Erdbeben"));
    // State 0, not the -1 from above: the text stands in the buttons' place, so they are switched
    // off rather than greyed.
    EXPECT_EQ(ActivState_of_Button_PS(extr(EXTR_SEITE_STANDARD)), 0);
    EXPECT_EQ(ActivState_of_Button_PS(extr(EXTR_SEITE_UDEF)), 0);
    rule->autoKind = 1;
    texts.clear();
    Show_Extremierung_Seite(rule);
    EXPECT_TRUE(drew("automatisch, st\x84ndig und vor\x81" "bergehend"));
}

TEST_F(NchwPagesTest, LoadCollectivePageByTableMode)
{
    NchwTreeLastkollektiv *first = check->firstLkom, *middle = first->next, *last = middle->next;
    // The reverse of the extremization test: showing a collective must clear the rule that was on
    // show before.
    Nchw_Page_State().extremierung = rule;
    Show_Lkom_Page(middle);
    EXPECT_EQ(Nchw_Page_State().extremierung, nullptr);
    EXPECT_EQ(Nchw_Page_State().lkom, middle);
    EXPECT_EQ(Nchw_Page_State().currentKind, NCHW_OBJ_LKOM);
    // The index counts from 0 along the check's list, so the middle of three collectives is 1.
    EXPECT_EQ(Nchw_Page_State().currentIndex, 1);
    for (const char *t : {"Lastkollektiv   (Nummer und Bezeichnung)", "Lastkollektiv",
                          "zum Nachweis:", "Biegung Decke", "Lastf.", "\xB8", "\xC0", "Faktor",
                          "="})
        EXPECT_TRUE(drew(t)) << t;
    const int table = lkom(LKOM_SEITE_TABELLE);
    EXPECT_STREQ(Get_Table_Cell_of_PS(table, 1, 0), "3");
    EXPECT_STREQ(Get_Table_Cell_of_PS(table, 1, 1), "0.700");
    EXPECT_STREQ(Get_Table_Cell_of_PS(table, 1, 3), "1.050");
    EXPECT_EQ(ActivState_of_Button_PS(lkom(LKOM_SEITE_NAECHSTES)), 1);
    EXPECT_EQ(ActivState_of_Button_PS(lkom(LKOM_SEITE_VORHERIGES)), 1);
    Show_Lkom_Page(first);
    // At either end of the list the button that would lead beyond it is greyed, while the other
    // stays active.
    EXPECT_EQ(ActivState_of_Button_PS(lkom(LKOM_SEITE_VORHERIGES)), -1);
    EXPECT_EQ(ActivState_of_Button_PS(lkom(LKOM_SEITE_NAECHSTES)), 1);
    Show_Lkom_Page(last);
    EXPECT_EQ(ActivState_of_Button_PS(lkom(LKOM_SEITE_NAECHSTES)), -1);
    EXPECT_EQ(ActivState_of_Button_PS(lkom(LKOM_SEITE_VORHERIGES)), 1);
    keepPicture(Prop_Sheet_Window()->grab(), "lkom_seite.png");

    // Per mode: which columns take input (code 42), which are drawn in the sheet colour, and the
    // mode buttons (37, 39, 40, 41).
    int sr, sg, sb;
    pxQCR(GetKVTColor(-1), &sr, &sg, &sb);
    const QColor sheet(sr, sg, sb);
    struct Case {
        int mode;
        bool editable[4];
        int sheetColoured;  // column drawn in the sheet colour, -1 none
        int buttons[4];
    } cases[] = {{0, {false, false, false, false}, -1, {-1, 1, 1, 1}},
                 {1, {true, true, true, false}, 3, {1, -1, 1, 1}},
                 {2, {true, false, false, true}, 1, {1, 1, -1, 1}},
                 {3, {true, false, false, true}, 2, {1, 1, 1, -1}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        Nchw_Page_State().tableMode = c.mode;
        // The mode written to the state takes effect only when the page is shown again.
        Show_Lkom_Page(middle);
        EXPECT_EQ(ActivState_of_Button_PS(lkom(LKOM_SEITE_NUMMER)), 1);
        EXPECT_EQ(ActivState_of_Button_PS(lkom(LKOM_SEITE_NAME)), 1);
        for (int col = 0; col < 4; ++col) {
            EXPECT_EQ(editCell(table, 0, col), c.editable[col] ? 42 : 99) << col;
            int r, g, b;
            if (c.editable[col]) {
                // A column open for input has no text colour of its own, so the call returns 0 and
                // the components are not looked at. A locked column always has one: black if it
                // stays readable, the sheet colour if it is to be invisible.
                EXPECT_EQ(Table_Column_Text_Color_PS(table, col, &r, &g, &b), 0) << col;
            } else {
                ASSERT_EQ(Table_Column_Text_Color_PS(table, col, &r, &g, &b), 1) << col;
                EXPECT_EQ(QColor(r, g, b), col == c.sheetColoured ? sheet : QColor(0, 0, 0))
                    << col;
            }
        }
        const int modes[4] = {LKOM_SEITE_MODUS0, LKOM_SEITE_MODUS1, LKOM_SEITE_MODUS2,
                              LKOM_SEITE_MODUS3};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(ActivState_of_Button_PS(lkom(modes[i])), c.buttons[i]) << i;
        for (int i : {LKOM_SEITE_DUPLIZIEREN, LKOM_SEITE_UEBERSICHT, LKOM_SEITE_ERZEUGEN})
            EXPECT_EQ(ActivState_of_Button_PS(lkom(i)), 1) << i;
    }
    // The mode switch of the shown page.
    Set_Lkom_Table_Mode(0);
    EXPECT_EQ(ActivState_of_Button_PS(lkom(LKOM_SEITE_MODUS0)), -1);
    EXPECT_EQ(editCell(table, 0, 3), 99);
    // The empty pane clears the page: its controls off.
    Show_Empty_Page();
    // Leaving the page must switch off the table as well as the buttons, or they would stay usable
    // on the empty pane.
    EXPECT_EQ(ActivState_of_Button_PS(table), 0);
    EXPECT_EQ(ActivState_of_Button_PS(lkom(LKOM_SEITE_NAECHSTES)), 0);
}

} // namespace

// The check type's name right of "Typ:" ends before the "?" button on its line, for every type the
// shipped definitions hold (the fire check's is the longest).
TEST_F(NchwSeitenTest, TheTypeNameEndsBeforeTheHelpButton)
{
    static const char *const names[] = {
        "Holz: Tragf\x84higkeit (EN 1995-1-1)",
        "Holz: Durchbiegung (EN 1995-1-1)",
        "Holz: Tragf\x84higkeit im Brandfall (EN 1995-1-2)",
        "Stahl/Aluminium: Tragf\x84higkeit von St\x84" "ben",
    };
    for (const char *name : names) {
        // The font is chosen for each name, so the width has to be measured in that same font; a
        // fixed one could give a different right end from the one drawn.
        const int right = NCHW_TYP_NAME_X + Text_Width_Font(name, Nchw_Typ_Name_Font(name));
        EXPECT_LT(right, NCHW_HILFE_X) << name;
    }
}
