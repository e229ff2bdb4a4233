// The dialog "Generierung von Lastkollektiven": opening and the preselected check, the
// activities that follow rule, kind and imperfections, refused choices, the grouping slider, the
// factor page's reset question, and OK / cancel with the sheet "Übernahmemodus".
#include "nchwfixture.h"

#include "nachweise/nchwauswahl.h"
#include "nachweise/nchwlkom.h"
#include "nachweise/nchwlkomdlg.h"
#include "nachweise/nchwlkomfenster.h"
#include "nachweise/nchwneu.h"
#include "nachweise/nchwseiten.h"
#include "nachweise/nchwtabellen.h"
#include "nachweise/nchwuebernahme.h"

#include "mutools/viewarea.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/px/pxgraf.h"
#include "testdata/support/keptpictures.h"

#include <QCheckBox>
#include <QWidget>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Fixture for tests that drive the modal dialog with posted keys and mouse clicks. SetUp builds
// three checks of three types; runDialog gets the steps and the call that opens the dialog, and
// what a step posts shows its effect in the step after it. That is why a step first reads the
// state its predecessor left and only then clicks. The results go into locals and are compared
// once the dialog has closed.
class NchwLkomDlgTest : public NchwTest {
protected:
    void SetUp() override
    {
        NchwTest::SetUp();
        pxResetState();
        Init_Prop_Sheets();
        // Starts with no imperfections; the test of the imperfection boxes builds the tables again
        // with 1 and 2.
        fixtureTables(0);
        // 1: no load collectives in this mode; 2: Eurocode (DIN 18800 not allowed); 3: DIN
        // 1055-100 Tragfähigkeit
        fixtureType(ohne, 1, "nur Extremierungen", 2, 0xB, 2);
        // With no bit set in the mask, c1 becomes the refused entry that the list shows in red.
        ohne.lkomMask = 0;
        // 0xB is binary 1011: bit 2 is clear, so the rule in list row 2, DIN 18800, is refused for
        // this type, while din has 0xF and accepts rows 0 to 3. The 2 before the mask counts from
        // 1 and preselects row 1, Eurocode.
        fixtureType(euro, 221, "Holz Eurocode", 2, 0xB, 1);
        fixtureType(din, 222, "Holz DIN 1055-100", 1, 0xF, 2);
        // The order of creation gives the list rows: c1 is row 0, c2 row 1 and c3 row 2. The
        // checkIndex of the settings counts the same way.
        c1 = fixtureCheck(&ohne, 1);
        c2 = fixtureCheck(&euro, 2);
        c3 = fixtureCheck(&din, 3);
        Set_Lkom_Generation_Limits(0, 20, 2000, 100);
    }
    // The page state, the limits and the generation tables are global and outlive a test. One test
    // points the state at an extremization and a load collective on its own stack, so these
    // pointers are cleared here first.
    void TearDown() override
    {
        NchwPageState &s = Nchw_Page_State();
        s.nachweis = nullptr;
        s.extremierung = nullptr;
        s.lkom = nullptr;
        s.regel = nullptr;
        // A spy left in place would also be called by generations of later tests and overwrite
        // what it recorded.
        Set_Lkom_Gen_Run_Spy(nullptr);
        Set_Lkom_Generation_Limits(3000, 3000, 2000, 100);
        Init_Lkom_Generation();
        Init_Nchw_Einwirkungen(0);
        Init_Nchw_Lastfaelle(0);
        Init_Nchw_Imperfektionen(0);
        NchwTest::TearDown();
    }
    // The qobject_cast gives null for a control that is not a list widget, and the callers use the
    // result unchecked, so pass only list controls that are on the current sheet.
    static QListWidget *list(int control)
    {
        return qobject_cast<QListWidget *>(Prop_Sheet_Control_Widget(Lkom_Gen_Control(control)));
    }
    static std::vector<std::string> lines(int control) { return listLines(Lkom_Gen_Control(control)); }
    // Activity of a control as the tests read it: 1 is usable, 0 is not on the sheet, and negative
    // values (-1, -3) are shown but not usable.
    static int act(int control) { return ActivState_of_Button_PS(Lkom_Gen_Control(control)); }
    // Clicks the middle of a control. The geometry is relative to the parent widget and the mouse
    // events take screen coordinates, so the sheet's top left corner is added; this holds for
    // widgets that lie directly on the sheet.
    static void clickWidget(int handle)
    {
        QWidget *w = Prop_Sheet_Control_Widget(handle);
        // A failed ASSERT leaves only this helper; the calling step goes on and the dialog still
        // needs its closing key.
        ASSERT_NE(w, nullptr);
        const QPoint p = w->geometry().center() + Prop_Sheet_Window()->screenRect().topLeft();
        KVTPostMouse(KVT_LEFT_DOWN, p.x(), p.y());
        KVTPostMouse(KVT_LEFT_UP, p.x(), p.y());
    }
    // The handles of the four tabs follow one another, so k = 0 to 3 selects general, factors,
    // groups and effect. The page codes do not follow this order: tab 1 has code 1004, tab 2 has
    // 1002.
    static void tab(int k) { clickWidget(Lkom_Gen_Control(LKOM_GEN_SEITE_ALLGEMEIN + k)); }
    // Only keeps the picture; nothing here compares it, so a changed look does not fail a test.
    static void picture(const char *name)
    {
        keepPicture(Prop_Sheet_Window()->grab(), QLatin1String(name));
    }
    // Numbers of the check's load collectives in list order, so a comparison covers both order and
    // numbering.
    static std::vector<int> numbers(const NchwTreeNachweis *n)
    {
        std::vector<int> v;
        for (const NchwTreeLastkollektiv *k = n->firstLkom; k; k = k->next)
            v.push_back(k->nummer);
        return v;
    }
    // Expects count message boxes, answers them with answer and appends their texts to boxes.
    // Calls add up in order, which lets a test answer the first box differently from the second.
    void expectBoxes(int count, int answer = 1) { collectBoxes(boxes, count, answer); }

    // The checks refer to these types, so a test can change a field after SetUp and the next
    // opening of the dialog sees it.
    NchwTypDef ohne = {}, euro = {}, din = {};
    NchwTreeNachweis *c1 = nullptr, *c2 = nullptr, *c3 = nullptr;
    std::vector<std::string> boxes;
};

TEST_F(NchwLkomDlgTest, WithoutAUsableCheckOnlyTheMessage)
{
    // The mask of ohne is already 0, so with these two changed no check is left that the current
    // mode could use.
    euro.lkomMask = din.lkomMask = 2;  // load collectives only in another calculation mode
    expectBoxes(1);
    // Stays false only if no sheet opens, because the step that sets it runs inside an open sheet.
    bool sheet = false;
    runDialog({[&] { sheet = true; }}, [] { Edit_Lkom_Generierung(nullptr); });
    EXPECT_FALSE(sheet);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Es existiert zur Zeit kein Nachweis,\ndem im aktuellen Rechenmodus ein\n"
                        "Lastkollektiv zugeordnet werden kann.");
}

TEST_F(NchwLkomDlgTest, SheetTabsAndPreselectedCheck)
{
    // title, size, the page shown first and the tabs in their order with their codes
    std::string title;
    QSize size;
    std::vector<int> seiten;
    std::vector<std::string> checks;
    int red = 0;
    runDialog({[&] {
                   title = Prop_Sheet_Window()->windowTitle().toStdString();
                   size = Prop_Sheet_Window()->screenRect().size();
                   seiten.push_back(Lkom_Gen_Seite());
                   checks = lines(LKOM_GEN_NACHWEIS);
                   // Row 0 is c1, which takes no load collectives and must therefore appear in
                   // red.
                   red = Stringlist_Color_of_PS(Stringlist_of_PS(Lkom_Gen_Control(LKOM_GEN_NACHWEIS)), 0);
                   picture("lkom_generierung_allgemein.png");
                   tab(1);
               },
               [&] {
                   seiten.push_back(Lkom_Gen_Seite());
                   picture("lkom_generierung_faktoren.png");
                   tab(2);
               },
               [&] {
                   seiten.push_back(Lkom_Gen_Seite());
                   picture("lkom_generierung_gruppen.png");
                   tab(3);
               },
               [&] {
                   seiten.push_back(Lkom_Gen_Seite());
                   picture("lkom_generierung_wirkung.png");
                   tab(0);
               },
               [&] { seiten.push_back(Lkom_Gen_Seite()); KVTPostKey(27); }},
              [] { Edit_Lkom_Generierung(nullptr); });
    EXPECT_EQ(title, "Generierung von Lastkollektiven");
    EXPECT_EQ(size, QSize(516, 403));
    EXPECT_EQ(seiten, (std::vector<int>{1001, 1004, 1002, 1003, 1001}));
    EXPECT_EQ(checks, (std::vector<std::string>{"Nachweis 1", "Nachweis 2", "Nachweis 3"}));
    EXPECT_EQ(red, Nearest_Color_Index(255, 0, 0));

    // The shown check, else the owner of the shown extremization or load collective, else the
    // first check; one that takes no load collectives gives way to the first that does.
    NchwTreeExtremierung extr = {};
    // Only the owner is filled in; the preselection has to find c3, row 2, through it.
    extr.owner = c3;
    NchwTreeLastkollektiv lkom = {};
    lkom.owner = c3;
    struct Case {
        NchwTreeNachweis *shown;
        NchwTreeExtremierung *extr;
        NchwTreeLastkollektiv *lkom;
        int row;
    };
    // Two cases show the precedence. For {c1} the shown check is unusable, so row 1, the first
    // usable one, is taken. For {c2, &extr} the shown check wins over the owner c3 of the
    // extremization, which again gives row 1 and not 2.
    const Case cases[] = {{nullptr, nullptr, nullptr, 1}, {c3, nullptr, nullptr, 2},
                          {nullptr, &extr, nullptr, 2},   {nullptr, nullptr, &lkom, 2},
                          {c1, nullptr, nullptr, 1},      {c2, &extr, nullptr, 1}};
    for (const Case &c : cases) {
        NchwPageState &s = Nchw_Page_State();
        s.nachweis = c.shown;
        s.extremierung = c.extr;
        s.lkom = c.lkom;
        int row = -1, aktiv = 0;
        runDialog({[&] {
                      row = list(LKOM_GEN_NACHWEIS)->currentRow();
                      aktiv = act(LKOM_GEN_NACHWEIS);
                      // Key 27 is Escape and cancels the dialog; without it runDialog's sheet
                      // would stay open.
                      KVTPostKey(27);
                  }},
                  [] { Edit_Lkom_Generierung(nullptr); });
        EXPECT_EQ(row, c.row);
        // The list stays usable whenever the dialog opens without a rule; for an edited rule it is
        // expected at -1.
        EXPECT_EQ(aktiv, 1);
    }
    EXPECT_EQ(Get_Nchw_Einwirkung_Filter(), 0);
}

TEST_F(NchwLkomDlgTest, ImperfectionBoxesFollowTheirNumber)
{
    struct Case {
        int imperfections;
        int auchOhne, plusMinus, unterschiedliche;
    };
    // The defaults are global and TearDown does not put them back, so the test saves them here and
    // restores them after the loop.
    int saved[5];
    Get_Lkom_Generation_Defaults(&saved[0], &saved[1], &saved[2], &saved[3], &saved[4]);
    // A sign or an omission needs one imperfection, a difference between imperfections needs two.
    // So the third box is still at -1 with one imperfection and becomes usable with two.
    for (const Case &c : {Case{0, -1, -1, -1}, Case{1, 1, 1, -1}, Case{2, 1, 1, 1}}) {
        fixtureTables(c.imperfections);
        // The same defaults are set before each opening, so a run cannot inherit what the one
        // before it left behind.
        Set_Lkom_Generation_Defaults(0, 1, 1, 1, 1);
        int a[3] = {}, ticked = -1;
        runDialog({[&] {
                      a[0] = act(LKOM_GEN_AUCH_OHNE);
                      a[1] = act(LKOM_GEN_PLUS_MINUS);
                      a[2] = act(LKOM_GEN_UNTERSCHIEDLICHE);
                      ticked = qobject_cast<QCheckBox *>(
                                   Prop_Sheet_Control_Widget(Lkom_Gen_Control(LKOM_GEN_AUCH_OHNE)))
                                   ->isChecked();
                      KVTPostKey(27);
                  }},
                  [] { Edit_Lkom_Generierung(nullptr); });
        EXPECT_EQ(a[0], c.auchOhne) << c.imperfections;
        EXPECT_EQ(a[1], c.plusMinus) << c.imperfections;
        EXPECT_EQ(a[2], c.unterschiedliche) << c.imperfections;
        // With no imperfections the box is shown ticked although it cannot be used; with one or
        // two it is unticked under these defaults.
        EXPECT_EQ(ticked, c.imperfections == 0) << c.imperfections;
    }
    Set_Lkom_Generation_Defaults(saved[0], saved[1], saved[2], saved[3], saved[4]);
}

TEST_F(NchwLkomDlgTest, RuleAndKindSwitchTheListsAndBoxes)
{
    Nchw_Page_State().nachweis = c3;  // DIN 1055-100 Tragfähigkeit
    // The variant counts from 1 and the list rows from 0, so variant 3 has to appear as row 2.
    Set_Nachweis_GammaG_Variante(3);
    struct Seen {
        std::vector<std::string> kombi;
        int kombiRow = -1, grenz = 0, kombiAkt = 0, aktionen = 0, leading = 0, haupt = 0;
        std::string panel;
    };
    std::vector<Seen> seen;
    // Takes a snapshot of the page. Each step calls it before its click, so seen[k] shows the
    // result of k clicks.
    auto look = [&] {
        Seen s;
        s.kombi = lines(LKOM_GEN_KOMBI);
        s.kombiRow = list(LKOM_GEN_KOMBI)->currentRow();
        s.grenz = act(LKOM_GEN_GRENZ);
        s.kombiAkt = act(LKOM_GEN_KOMBI);
        s.aktionen = act(LKOM_GEN_AKTIONEN);
        s.leading = act(LKOM_GEN_LEADING);
        s.haupt = act(LKOM_GEN_HAUPT);
        s.panel = Lkom_Gen_Panel_Titel();
        seen.push_back(s);
    };
    // The rule rows are 0 DIN 1055-100, 1 Eurocode, 2 DIN 18800 and 3 charakteristisch. The clicks
    // go through 3, 2 and 1, then to kind 1, rule 0 and kind 0, which makes six changes and, with
    // the opening state, seven snapshots.
    runDialog({[&] { look(); clickListLine(Lkom_Gen_Control(LKOM_GEN_REGEL), 3); },
               [&] { look(); clickListLine(Lkom_Gen_Control(LKOM_GEN_REGEL), 2); },
               [&] {
                   look();
                   picture("lkom_generierung_din18800.png");
                   clickListLine(Lkom_Gen_Control(LKOM_GEN_REGEL), 1);
               },
               [&] { look(); clickListLine(Lkom_Gen_Control(LKOM_GEN_GRENZ), 1); },
               [&] { look(); clickListLine(Lkom_Gen_Control(LKOM_GEN_REGEL), 0); },
               [&] { look(); clickListLine(Lkom_Gen_Control(LKOM_GEN_GRENZ), 0); },
               [&] { look(); KVTPostKey(27); }},
              [] { Edit_Lkom_Generierung(nullptr); });
    ASSERT_EQ(seen.size(), 7u);
    // List lines and the panel title are compared as single bytes, 0x84 standing for ä, unlike the
    // message texts, which hold plain umlauts. A \x escape swallows hex digits that follow it, so
    // a letter from a to f after one needs a split literal.
    const std::vector<std::string> gammas = {"\xC0(G) = 1.00 / 1.35", "\xC0(G) = 0.90 / 1.10",
                                             "\xC0(G) = 0.95 / 1.05"};
    const std::vector<std::string> arten = {"selten", "h\x84ufig", "quasist\x84ndig"};
    // opening: the gamma_G variants at the global variant - 1
    EXPECT_EQ(seen[0].kombi, gammas);
    // Row 2 comes from the global variant 3. After the way through the other rules, seen[6] has
    // the same list but row 0, so the global variant counts only at the opening.
    EXPECT_EQ(seen[0].kombiRow, 2);
    EXPECT_EQ(seen[0].kombiAkt, 1);
    EXPECT_EQ(seen[0].panel, "folgende Einwirkungen k\x94nnen / f\x81hrend werden:");
    // charakteristisch: kind and type lists at -3, no action list, neither box
    EXPECT_EQ(seen[1].grenz, -3);
    EXPECT_EQ(seen[1].kombiAkt, -3);
    EXPECT_EQ(seen[1].aktionen, 0);
    EXPECT_EQ(seen[1].leading, 0);
    EXPECT_EQ(seen[1].haupt, 0);
    EXPECT_EQ(seen[1].panel, "");
    // DIN 18800: "Hauptkombinationen generieren" in place of the leading box
    EXPECT_EQ(seen[2].leading, 0);
    EXPECT_EQ(seen[2].haupt, 1);
    EXPECT_EQ(seen[2].aktionen, 1);
    EXPECT_EQ(seen[2].panel,
              "Nebenkombinationen f\x81r die nachf. / ausgew. Einwirkungen generieren");
    // Eurocode Tragfähigkeit: the type list unusable; Gebrauchstauglichkeit makes it usable
    EXPECT_EQ(seen[3].grenz, 1);
    EXPECT_EQ(seen[3].kombiAkt, -3);
    EXPECT_EQ(seen[3].leading, 1);
    EXPECT_EQ(seen[4].kombiAkt, 1);
    // The same list control now offers the combination types instead of the gamma_G variants; its
    // contents depend on the kind.
    EXPECT_EQ(seen[4].kombi, arten);
    // DIN 1055-100 Gebrauchstauglichkeit, then back to Tragfähigkeit: the first variant
    EXPECT_EQ(seen[5].kombi, arten);
    EXPECT_EQ(seen[6].kombi, gammas);
    EXPECT_EQ(seen[6].kombiRow, 0);

    // A type whose default combination type is 1: the single entry shown selected while the
    // index handed to the generation stays the global variant - 1.
    din.kombiDefault = 1;
    std::vector<std::string> single;
    int row = -1;
    runDialog({[&] {
                   single = lines(LKOM_GEN_KOMBI);
                   row = list(LKOM_GEN_KOMBI)->currentRow();
                   tab(1);
               },
               [&] { KVTPostKey(27); }},
              [] { Edit_Lkom_Generierung(nullptr); });
    EXPECT_EQ(single, (std::vector<std::string>{"\xC0(G) = 1.00 / 1.00"}));
    EXPECT_EQ(row, 0);
    // The list has one line and shows row 0, yet the setting is 3 - 1 = 2. Code that takes the
    // index from the list row would fail here.
    EXPECT_EQ(Nchw_Lkom_Settings().kombi, 2);
    EXPECT_EQ(Nchw_Lkom_Settings().checkIndex, 2);
}

TEST_F(NchwLkomDlgTest, RedChoicesAreRefused)
{
    Nchw_Page_State().nachweis = c2;  // Eurocode; DIN 18800 not allowed
    // Both refusals raise one box each, the first for the check and the second for the rule.
    expectBoxes(2);
    int checkRow = -1, regelRow = -1;
    // Row 0 is c1. The refusal must put the selection back, so the next step reads row 1 again.
    runDialog({[&] { clickListLine(Lkom_Gen_Control(LKOM_GEN_NACHWEIS), 0); },
               [&] {
                   checkRow = list(LKOM_GEN_NACHWEIS)->currentRow();
                   clickListLine(Lkom_Gen_Control(LKOM_GEN_REGEL), 2);
               },
               [&] {
                   regelRow = list(LKOM_GEN_REGEL)->currentRow();
                   KVTPostKey(27);
               }},
              [] { Edit_Lkom_Generierung(nullptr); });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Dem soeben ausgewählten Nachweis\nkann im aktuellen Rechenmodus\n"
                        "kein Lastkollektiv zugeordnet werden!");
    EXPECT_EQ(checkRow, 1);
    EXPECT_EQ(boxes[1], "Rot dargestellte Listenelemente\nsind im aktuellen Nachweis\n"
                        "Holz Eurocode\nnicht erlaubt!");
    // Row 1 is Eurocode, the rule the type preselects; the refused row 2 did not stick.
    EXPECT_EQ(regelRow, 1);
}

TEST_F(NchwLkomDlgTest, GroupingSliderChoosesThePairOfGroupings)
{
    // the position of the value: groupings p + 1 and p + 2
    for (const auto &[v, p] : std::vector<std::pair<int, int>>{{0, 0}, {350, 1}, {3849, 7}, {3850, 7}}) {
        // Position 0 shows groupings 1 and 2, position 7 shows 8 and 9. The value 350 already
        // counts as position 1, and 3849 and 3850 share the last position.
        Scroll_Lkom_Gruppierungen(1, v);
        EXPECT_EQ(Get_Lkom_Gruppierung_Seite(), p) << v;
    }
    // The position is kept outside the dialog, so it goes back to 0 before the clicks on the
    // slider are tested.
    Scroll_Lkom_Gruppierungen(1, 0);
    std::vector<int> pages;
    // Clicks the slider dx pixels inside an end: a negative dx counts from the right edge, a
    // positive one from the left.
    auto slider = [](int dx) {
        QWidget *w = Prop_Sheet_Control_Widget(Lkom_Gen_Control(LKOM_GEN_SCHIEBER));
        const QPoint p = Prop_Sheet_Window()->screenRect().topLeft() +
                         QPoint(dx < 0 ? w->geometry().right() + dx : w->geometry().left() + dx,
                                w->geometry().center().y());
        KVTPostMouse(KVT_LEFT_DOWN, p.x(), p.y());
        KVTPostMouse(KVT_LEFT_UP, p.x(), p.y());
    };
    runDialog({[&] { tab(2); },
               [&] { slider(-20); },
               [&] {
                   pages.push_back(Get_Lkom_Gruppierung_Seite());
                   slider(20);
               },
               [&] {
                   pages.push_back(Get_Lkom_Gruppierung_Seite());
                   KVTPostKey(27);
               }},
              [] { Edit_Lkom_Generierung(nullptr); });
    // The click near the right end leads to the last position, 7, and the click near the left end
    // back to 0.
    EXPECT_EQ(pages, (std::vector<int>{7, 0}));
}

TEST_F(NchwLkomDlgTest, SwitchingBackToStandardFactorsAsksFirst)
{
    Nchw_Page_State().nachweis = c2;
    // Clicks the radio button with the text in the factor page's area.
    auto radio = [](const char *text) {
        // The radio buttons of this page are items of a scrollable area and have no widget of
        // their own, so clickWidget cannot reach them. The item is searched by its text in the
        // area's linked list.
        const int area = Lkom_Gen_Faktor_Area();
        Scrollable_View_Area *s = View_Area_Slot(area);
        ASSERT_NE(s, nullptr);
        for (View_Area_Item *i = s->first; i; i = i->next)
            if (i->type == VA_RADIO && i->text && std::strcmp(i->text, text) == 0) {
                int x = 0, y = 0;
                View_Area_Screen_Position(area, &x, &y);
                // Item coordinates count from the unscrolled content, so the scroll offsets are
                // subtracted. The point lies 4 pixels inside the left edge, at half the item's
                // height.
                const QPoint p(x + i->x1 + 4 - s->scrollX, y + (i->y1 + i->y2) / 2 - s->scrollY);
                KVTPostMouse(KVT_LEFT_DOWN, p.x(), p.y());
                KVTPostMouse(KVT_LEFT_UP, p.x(), p.y());
                return;
            }
        // Reached only if no radio button has this text; a match returns from inside the loop.
        FAIL() << text;
    };
    std::vector<int> quellen;
    // The first box is answered with 0 (no), the second with 1 (yes). The change to user-defined
    // factors asks nothing, otherwise the answers would meet the wrong questions.
    expectBoxes(1, 0);
    expectBoxes(1, 1);
    runDialog({[&] { tab(1); },
               [&] { radio("benutzerdefiniert"); },
               [&] {
                   quellen.push_back(*Lkom_Faktor_Quelle_Variable());
                   radio("standard");  // no: stays user-defined
               },
               [&] {
                   quellen.push_back(*Lkom_Faktor_Quelle_Variable());
                   radio("standard");  // yes
               },
               [&] {
                   quellen.push_back(*Lkom_Faktor_Quelle_Variable());
                   KVTPostKey(27);
               }},
              [] { Edit_Lkom_Generierung(nullptr); });
    // 2 stands for user-defined and 1 for standard: set by the first click, kept after no, reset
    // after yes.
    EXPECT_EQ(quellen, (std::vector<int>{2, 2, 1}));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Faktoren auf \"standard\" zurücksetzen?");
    EXPECT_EQ(Get_Lkom_Situation(), 0);
}

TEST_F(NchwLkomDlgTest, OkGeneratesAndCancelKeepsTheCheck)
{
    Nchw_Page_State().nachweis = c2;
    for (int k = 1; k <= 2; ++k)
        New_Nchw_Lastkollektiv(c2)->nummer = 10 * k;
    // The count is kept beside the linked list and must match its two nodes, since the last check
    // of this test expects n + 2.
    c2->lkomCount = 2;

    // OK: the settings and the anchor of the progress bar, the three buttons removed during the
    // run; "Übernahmemodus" cancelled with its delete box ticked, then the dialog cancelled.
    static NchwLkomSettings handed;
    // The spy lambda captures nothing, so what it records has to go into static variables.
    static int anchorX, anchorY, buttons[3];
    Set_Lkom_Gen_Run_Spy([] {
        handed = Nchw_Lkom_Settings();
        Get_Lkom_Progress_Anchor(&anchorX, &anchorY);
        buttons[0] = act(LKOM_GEN_OK);
        buttons[1] = act(LKOM_GEN_ABBRUCH);
        buttons[2] = act(LKOM_GEN_HILFE);
    });
    QPoint corner;
    std::string second;
    int okAfter = 0;
    runDialog({[&] {
                   // The corner is read before the click on OK, as the anchor is expected relative
                   // to the dialog and not to the second sheet.
                   corner = Prop_Sheet_Window()->screenRect().topLeft();
                   clickWidget(Lkom_Gen_Control(LKOM_GEN_OK));
               },
               [&] {
                   second = Prop_Sheet_Window()->windowTitle().toStdString();
                   clickWidget(Nchw_Uebernahme_Loeschen());
               },
               [&] { KVTPostKey(27); },
               [&] {
                   okAfter = act(LKOM_GEN_OK);
                   KVTPostKey(27);
               }},
              [] { Edit_Lkom_Generierung(nullptr); });
    EXPECT_EQ(second, "Übernahmemodus");
    EXPECT_EQ(handed.checkIndex, 1);
    EXPECT_EQ(handed.regel, 1);
    EXPECT_EQ(handed.grenz, 0);
    EXPECT_EQ(anchorX, corner.x() + 20);
    // The sheet is 403 pixels high, so the anchor lies 18 pixels above its lower edge.
    EXPECT_EQ(anchorY, corner.y() + 385);
    EXPECT_EQ(buttons[0], 0);
    EXPECT_EQ(buttons[1], 0);
    EXPECT_EQ(buttons[2], 0);
    EXPECT_EQ(okAfter, 1);
    // The ticked delete box takes effect only with OK; after the cancel the numbers 10 and 20 are
    // untouched.
    EXPECT_EQ(numbers(c2), (std::vector<int>{10, 20}));
    // Cancelling the transfer also empties the container of generated load collectives.
    EXPECT_EQ(Get_Lkom_Generation_Container()->firstLkom, nullptr);
    int ax = -1, ay = -1;
    Get_Lkom_Progress_Anchor(&ax, &ay);
    EXPECT_EQ(ax, 0);

    // OK in both sheets (no stored rules: "Generierung jetzt durchführen"): the generated load
    // collectives follow the check's own, all numbered from 1.
    Set_Lkom_Gen_Run_Spy(nullptr);
    int n = 0;
    runDialog({[&] { clickWidget(Lkom_Gen_Control(LKOM_GEN_OK)); },
               [&] {
                   // The number is read while the second sheet is open, before OK hands the
                   // collectives over to the check.
                   n = N_GENERATED_LKOMS_EXIST;
                   clickSheetAt(428 - 20, 380 - 18);
               }},
              [] { Edit_Lkom_Generierung(nullptr); });
    ASSERT_GT(n, 0);
    std::vector<int> expected;
    for (int i = 1; i <= n + 2; ++i)
        expected.push_back(i);
    // Also the existing collectives get new numbers: with n = 5, the old 10 and 20 would become 1
    // and 2 and the new ones 3 to 7.
    EXPECT_EQ(numbers(c2), expected);
    EXPECT_EQ(c2->lkomCount, n + 2);
}

TEST_F(NchwLkomDlgTest, EditedRuleIsStoredAgainWithTheDialogsSettings)
{
    NchwTreeLkomRegel *rule = Create_Standard_LkomRegel(c3);
    ASSERT_NE(rule, nullptr);
    // The rule count is set by hand to match the one rule; it must still be 1 after the edit.
    c3->regelCount = 1;
    Set_Lkom_Generation_Limits(20, 20, 2000, 5);
    int checkList = 0, regelRow = -1;
    runDialog({[&] {
                   checkList = act(LKOM_GEN_NACHWEIS);
                   regelRow = list(LKOM_GEN_REGEL)->currentRow();
                   clickListLine(Lkom_Gen_Control(LKOM_GEN_REGEL), 1);  // Eurocode
               },
               [&] { clickWidget(Lkom_Gen_Control(LKOM_GEN_OK)); },
               [&] { clickSheetAt(428 - 20, 380 - 18); }},  // the rule is preselected
              [rule] { Edit_Lkom_Generierung(rule); });
    // A rule belongs to its check, so the check list is shown but cannot be changed.
    EXPECT_EQ(checkList, -1);
    EXPECT_EQ(regelRow, 0);
    // The same node has to be in the list: the edit overwrites the rule and neither replaces it
    // nor adds a second one.
    ASSERT_EQ(c3->firstRegel, rule);
    EXPECT_EQ(c3->regelCount, 1);
    EXPECT_EQ(rule->regel, 1);
    // Tested against 0 and not for a positive value, because a generation stopped by its limit
    // stores a negative count.
    EXPECT_NE(rule->generiert, 0);
}

} // namespace
