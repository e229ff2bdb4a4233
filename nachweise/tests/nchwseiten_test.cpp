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

#include <QWidget>

#include <string>
#include <vector>

namespace {

class NchwSeitenTest : public NchwTest {
protected:
    void TearDown() override
    {
        Nchw_Page_State() = NchwPageState{};
        Nchw_Page_State().currentKind = Nchw_Page_State().currentIndex = -1;
        Nchw_Page_State().nachweisArea = -1;
        Init_Nchw_Einwirkungen(0);
        Init_Nchw_Lastfaelle(0);
        Init_Nchw_Imperfektionen(0);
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
        std::vector<int> v;
        for (const T *n = last; n; n = n->prev)
            v.insert(v.begin(), n->nummer);
        return v;
    }
    // n load cases 1..n named "Lastfall i".
    static void lastfaelle(int n)
    {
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
    EXPECT_EQ(forward(First_Nchw_Nachweis()), (std::vector<int>{1, 2, 4, 9, 3}));

    NchwTreeNachweis *check = First_Nchw_Nachweis();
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
    Sort_Lastkollektive_By_Nummer(nullptr);
}

TEST_F(NchwSeitenTest, AllocationMessagesAndPalettes)
{
    std::vector<std::string> shown;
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
    for (size_t i = 0; i < yellowRgb.size(); ++i) {
        if (i < blueRgb.size()) {
            EXPECT_EQ(blue[i] < 0 ? -1 : rgb(blue[i]), blueRgb[i]) << i;
            EXPECT_EQ(red[i] < 0 ? -1 : rgb(red[i]), redRgb[i]) << i;
        }
        EXPECT_EQ(yellow[i] < 0 ? -1 : rgb(yellow[i]), yellowRgb[i]) << i;
    }
    EXPECT_EQ(Init_Blue_Picture_Palette(), blue);
}

TEST_F(NchwSeitenTest, EmptyPaneShowsItsHintsAndResetsTheCurrentObject)
{
    pxResetState();
    Init_Prop_Sheets();
    ASSERT_GT(Define_Prop_Sheet(100, 100, 791, 538, 1, 0, "Verwaltung der Nachweise", 40, 1), 0);
    NchwPageState &s = Nchw_Page_State();
    s.originX = 100;
    s.originY = 100;
    s.currentKind = 2;
    s.currentIndex = 5;
    NchwTreeLastkollektiv shown = {};
    s.lkom = &shown;
    s.lkomControls[0] = 4711;  // not a control of this sheet: ignored
    const int black = qRgb(0, 0, 0);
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
    EXPECT_TRUE(textIn(100 + 73 + 38, 100 + 73 + 82));
    EXPECT_FALSE(textIn(100 + 73 + 128, 100 + 73 + 172));  // no check: no second block

    New_Nchw_Nachweis();
    Show_Empty_Page();
    EXPECT_TRUE(textIn(100 + 73 + 128, 100 + 73 + 172));
    pxScreenImage().copy(363, 173, 337, 352).save(KOLPS_BINARY_DIR "/nachweise/leere_seite.png");
    while (Count_Prop_Sheets() > 0)
        Undefine_Prop_Sheet();
}

TEST_F(NchwSeitenTest, OverviewSheetSizeTitleAndCells)
{
    NchwTreeNachweis *check = New_Nchw_Nachweis();
    check->nummer = 3;
    std::strcpy(check->name, "  Biegung Decke   ");
    int w = 0, h = 0;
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
        lkom->zeilen[0] = {k, 1, 1.0, 1.35 * k, 1.35 * k};
        lkom->zeilenCount = 1;
    }
    Lkom_Uebersicht_Groesse(check, &w, &h);
    EXPECT_GT(h, 2 * 18 + 135 + 40);

    Show_Lkom_Uebersicht();  // nothing shown: nothing happens
    Nchw_Page_State().lkom = check->firstLkom;
    pxResetState();
    Init_Prop_Sheets();
    std::string title;
    QRect rect;
    int step = 0;
    KVTSetIdleScript([&] {
        if (step++ == 0) {
            PxScreenWindow *window = Prop_Sheet_Window();
            ASSERT_NE(window, nullptr);
            title = window->windowTitle().toStdString();
            rect = window->screenRect();
            pxScreenImage().copy(rect).save(KOLPS_BINARY_DIR "/nachweise/lkom_uebersicht.png");
        }
        KVTPostKey(27);
    });
    Show_Lkom_Uebersicht();
    EXPECT_EQ(title, "Übersicht über alle Lastkollektive zum Nachweis: Biegung Decke");
    EXPECT_EQ(rect.width(), 535);
    EXPECT_EQ(rect.height(), h);
    EXPECT_EQ(Count_Prop_Sheets(), 0);

    // The generation's container (no positive number) has the other title.
    check->nummer = 0;
    step = 0;
    Show_Lkom_Uebersicht();
    EXPECT_EQ(title, "Übersicht über die generierten Lastkollektive entspr. der aktuellen "
                     "Einstellungen");
}

} // namespace
