// New extremization rules and load collectives of the check manager, the deletion of the shown
// object and the small look-ups of the check tree.
#include "nchwfixture.h"

#include "nachweise/nchwfaktoren.h"
#include "nachweise/nchwneuextr.h"
#include "nachweise/nchwseiten.h"
#include "nachweise/nchwtabellen.h"

#include "kvtlib/kvtmem.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/px/pxgraf.h"
#include "testdata/support/keptpictures.h"

#include <QWidget>

#include <string>
#include <vector>

namespace {

// Tests adding extremizations and load collectives through their dialogs, deleting the shown
// object, and the look-ups and pages of the check manager. The fixture builds three checks whose
// types differ in what they accept, and the tests steer the dialogs with scripted steps while
// message texts are collected in one list. The global page state links the parts: it tells a
// dialog which owner to preselect, tells the deletion what to remove, and afterwards names the
// object shown instead. Because it holds plain pointers into the check tree, the tear-down clears
// it before the base class cleans up.
class NchwNeuExtrTest : public NchwTest {
protected:
    void SetUp() override
    {
        NchwTest::SetUp();
        pxResetState();
        Init_Prop_Sheets();
        fixtureTables(0);
        // check 1 takes neither kind; 2 and 3 are Eurocode and DIN 18800 checks
        fixtureType(ohne, 1, "ohne", 2, 2, 1);
        // Empty masks make check 1 unusable for both kinds of object, although it still takes up
        // row 0 of the list.
        ohne.extrMask = ohne.lkomMask = 0;
        fixtureType(euro, 221, "Holz Eurocode", 2, 2, 1);
        fixtureType(din, 211, "Stahl DIN 18800", 4, 4, 1);
        // The order of creation fixes the list rows used below: check 1 is row 0, check 2 row 1,
        // check 3 row 2.
        c1 = fixtureCheck(&ohne, 1);
        c2 = fixtureCheck(&euro, 2);
        c3 = fixtureCheck(&din, 3);
    }
    void TearDown() override
    {
        // The page state outlives a single test, so pointers left in it would lead the next test
        // to objects that are gone.
        NchwPageState &s = Nchw_Page_State();
        s.nachweis = nullptr;
        s.extremierung = nullptr;
        s.lkom = nullptr;
        s.regel = nullptr;
        Set_Nchw_Dialog_Open(0);
        Init_Nchw_Einwirkungen(0);
        Init_Nchw_Lastfaelle(0);
        NchwTest::TearDown();
    }
    // Answer 1 confirms a question and 0 declines it. The texts of repeated calls in one test pile
    // up in boxes.
    void expectBoxes(int count, int answer = 1) { collectBoxes(boxes, count, answer); }
    static void ok() { clickSheetAt(235 + 10, 159 + 10); }

    NchwTypDef ohne = {}, euro = {}, din = {};
    NchwTreeNachweis *c1 = nullptr, *c2 = nullptr, *c3 = nullptr;
    std::vector<std::string> boxes;
};

TEST_F(NchwNeuExtrTest, WithoutAUsableCheckOnlyTheMessage)
{
    // The masks are not empty, but 2 does not cover the current mode, so these types count as
    // unusable just like check 1.
    euro.extrMask = din.extrMask = 2;
    euro.lkomMask = din.lkomMask = 2;
    expectBoxes(2);
    bool sheet = false;
    // The step runs only if a sheet opens, so the flag staying false shows that the message alone
    // came up.
    runDialog({[&] { sheet = true; }}, [] { New_Nchw_Extremierung_Dialog(); });
    runDialog({[&] { sheet = true; }}, [] { New_Nchw_Lastkollektiv_Dialog(); });
    EXPECT_FALSE(sheet);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Es existiert zur Zeit kein Nachweis,\ndem im aktuellen Rechenmodus eine\n"
                        "Extremierung zugeordnet werden kann.");
    EXPECT_EQ(boxes[1], "Es existiert zur Zeit kein Nachweis,\ndem im aktuellen Rechenmodus ein\n"
                        "Lastkollektiv zugeordnet werden kann.");
}

TEST_F(NchwNeuExtrTest, NewExtremizationPreselectsTheShownOwnerAndTakesTheStandard)
{
    // an extremization of check 3 is shown; check 2, red here, is refused
    euro.extrMask = 0;
    NchwTreeExtremierung *shown = Append_Nchw_Extremierung(c3);
    // Number 4 differs on purpose from the count of 1, which shows below where the new number
    // comes from.
    shown->nummer = 4;
    c3->extrCount = 1;
    // Only the extremization is set, not a check, so the dialog has to find check 3 through the
    // owner of the rule.
    Nchw_Page_State().extremierung = shown;
    Set_Nachweis_GammaG_Variante(2);
    expectBoxes(1);
    std::string title;
    QSize size;
    // Starting at -1 makes the test fail if a step does not run, as no valid row has that value.
    int row = -1, rowAfter = -1;
    std::vector<std::string> fields;
    runDialog({[&] {
                   title = Prop_Sheet_Window()->windowTitle().toStdString();
                   size = Prop_Sheet_Window()->screenRect().size();
                   row = qobject_cast<QListWidget *>(
                             Prop_Sheet_Control_Widget(Nchw_Neu_Objekt_Control(NEU_OBJEKT_LISTE)))
                             ->currentRow();
                   keepPicture(Prop_Sheet_Window()->grab(), "neue_extremierung.png");
                   // Row 1 is check 2, whose mask was emptied above; the click brings the refusal,
                   // and the selection must return to row 2.
                   clickListLine(Nchw_Neu_Objekt_Control(NEU_OBJEKT_LISTE), 1);
               },
               [&] {
                   rowAfter = qobject_cast<QListWidget *>(
                                  Prop_Sheet_Control_Widget(Nchw_Neu_Objekt_Control(NEU_OBJEKT_LISTE)))
                                  ->currentRow();
                   // OK without a new choice: the rule goes to check 3 only because the refused
                   // click did not change the selection.
                   ok();
               }},
              [] { New_Nchw_Extremierung_Dialog(); });
    EXPECT_EQ(title, "eine neue Extremierung hinzufügen");
    EXPECT_EQ(size, QSize(276, 187));
    EXPECT_EQ(row, 2);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Dem soeben ausgewählten Nachweis\nkann im aktuellen Rechenmodus\n"
                        "keine Extremalbildungsvorschrift\nzugeordnet werden!");
    EXPECT_EQ(rowAfter, 2);
    // the new rule follows number 4 of the shown one
    ASSERT_EQ(c3->extrCount, 2);
    NchwTreeExtremierung *e = c3->lastExtr;
    // Highest number plus one, 4 + 1 = 5; counting the rules would have given 2.
    EXPECT_EQ(e->nummer, 5);
    EXPECT_EQ(std::string(e->name), "Extremierung 5                ");
    EXPECT_EQ(e->owner, c3);
    EXPECT_EQ(e->typ, 1);
    EXPECT_EQ(e->paar, 1);
    EXPECT_EQ(e->paarStd, 1);
    int count = 0, regel = 0, basis = 0, grenz = 0, kombi = 0;
    // Reference rows computed for the same check; the caller owns them and frees them at the end.
    NchwFaktorzeile *rows = Calc_Standard_Extremierung(c3, &count, &regel, &basis, &grenz, &kombi);
    EXPECT_EQ(e->zeilenCount, count);
    EXPECT_EQ(Compare_Faktorzeilen(e->zeilen, e->zeilenCount, rows, count), 0);
    EXPECT_EQ(e->regel, 4);  // DIN 18800
    EXPECT_EQ(e->regelStd, e->regel);
    KVTFree("test", __LINE__, "null", rows);
}

TEST_F(NchwNeuExtrTest, FirstExtremizationOfACheckAndTheRestSetting)
{
    // Each pass uses a fresh check, 10 and then 11, so the rule is the first of its owner and gets
    // number 1. The setting decides its typ: 0 gives 1, and 1 gives 2.
    for (int rest : {0, 1}) {
        Set_Nachweis_Rest(rest);
        NchwTreeNachweis *n = fixtureCheck(&euro, 10 + rest);
        Nchw_Page_State().nachweis = n;
        runDialog({[&] { ok(); }}, [] { New_Nchw_Extremierung_Dialog(); });
        ASSERT_NE(n->firstExtr, nullptr) << rest;
        EXPECT_EQ(n->firstExtr->nummer, 1);
        EXPECT_EQ(std::string(n->firstExtr->name), "Extremierung 1" + std::string(16, ' '));
        EXPECT_EQ(n->firstExtr->typ, rest == 0 ? 1 : 2);
    }
    // Nothing is shown any more, so the dialog has no owner to go by; check 2 is the first one
    // that could take a rule.
    Nchw_Page_State().nachweis = nullptr;
    // cancel adds nothing
    runDialog({[&] { KVTPostKey(27); }}, [] { New_Nchw_Extremierung_Dialog(); });
    EXPECT_EQ(c2->extrCount, 0);
}

TEST_F(NchwNeuExtrTest, NewLoadCollectiveTakesTheTypesSettingsAndOpensItsTable)
{
    // DIN 18800 with two variable actions: main and secondary combinations (e3 = e4 = 0); with
    // one: main combinations only (1)
    Nchw_Page_State().nachweis = c3;
    Set_Nachweis_GammaG_Variante(3);
    // The first pass uses the fixture's tables, the second a table with a single variable action.
    // The collectives are therefore numbered 3 - 2 = 1 and 3 - 1 = 2.
    for (int variable : {2, 1}) {
        if (variable == 1) {
            // the tables built anew, in the order the actions editor builds them
            Init_Nchw_Einwirkungen(2);
            Add_Nchw_Einwirkung(1, nullptr, "G", 1, 0, 0, 0, 0);
            Add_Nchw_Einwirkung(2, nullptr, "Q1", 2, 0, 0, 0, 0);
            Init_Nchw_LastfallGruppen(0);
            Init_Nchw_Lastfaelle(2);
            Add_Nchw_Lastfall(11, nullptr, "LF", 0, 0);
            Add_Nchw_Lastfall(12, nullptr, "LF", 1, 0);
            // Linked last, when both load cases and the actions they refer to by row exist.
            Link_Nchw_Tabellen();
        }
        std::string title, second;
        // Two sheets follow each other: OK closes the first, then the collective's table opens and
        // Escape leaves it. The collective stays in the check all the same.
        runDialog({[&] {
                       title = Prop_Sheet_Window()->windowTitle().toStdString();
                       ok();
                   },
                   [&] {
                       second = Prop_Sheet_Window()->windowTitle().toStdString();
                       KVTPostKey(27);
                   }},
                  [] { New_Nchw_Lastkollektiv_Dialog(); });
        EXPECT_EQ(title, "ein neues Lastkollektiv hinzufügen");
        // Without this check, a second sheet that failed to open would go unnoticed, as an empty
        // title also differs from the first.
        EXPECT_FALSE(second.empty());
        EXPECT_NE(second, title);
        NchwTreeLastkollektiv *k = c3->lastLkom;
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(std::string(k->name), "Lastkollektiv " + std::to_string(3 - variable) +
                                            std::string(15, ' '));
        EXPECT_EQ(k->regel, 4);
        EXPECT_EQ(k->regelStd, 4);
        EXPECT_EQ(k->grenz, 1);
        EXPECT_EQ(k->kombi, 1);
        EXPECT_EQ(k->kombiTyp, 2);
        EXPECT_EQ(k->leading, variable < 2 ? 1 : 0);
        EXPECT_EQ(k->spare1, k->leading);
    }
    EXPECT_EQ(c3->lkomCount, 2);
}

TEST_F(NchwNeuExtrTest, DeletionAsksAndShowsTheNeighbour)
{
    Set_Nchw_Dialog_Open(1);
    NchwPageState &s = Nchw_Page_State();
    NchwTreeLastkollektiv *k1 = New_Nchw_Lastkollektiv(c2);
    NchwTreeLastkollektiv *k2 = New_Nchw_Lastkollektiv(c2);
    // The functions that create objects leave the counts alone, while the deletion lowers them, so
    // the start value has to be right.
    c2->lkomCount = 2;
    NchwTreeLkomRegel *r = New_Nchw_LkomRegel(c2);
    c2->regelCount = 1;

    // "no" changes nothing
    expectBoxes(1, 0);
    // Set once for three deletions: after "no" it still points to k2, and after each "yes" the
    // deletion moves it on itself.
    s.lkom = k2;
    Delete_Nchw_Selected();
    EXPECT_EQ(c2->lkomCount, 2);
    // the last load collective goes, its predecessor is shown; then that one, and the check
    expectBoxes(2);
    Delete_Nchw_Selected();
    EXPECT_EQ(c2->lkomCount, 1);
    EXPECT_EQ(s.lkom, k1);
    Delete_Nchw_Selected();
    EXPECT_EQ(c2->firstLkom, nullptr);
    // With no collective left to show, the page goes back to the owning check.
    EXPECT_EQ(s.lkom, nullptr);
    EXPECT_EQ(s.nachweis, c2);
    // the rule, the check page then shown
    expectBoxes(1);
    // Cleared so that check 2 found here after the deletion can only have been put there by it.
    s.nachweis = nullptr;
    Show_Nchw_LkomRegel_Page(r);
    Delete_Nchw_Selected();
    EXPECT_EQ(c2->regelCount, 0);
    EXPECT_EQ(s.nachweis, c2);
    // checks: the next one, at the end the previous one, at last the empty pane
    expectBoxes(3);
    Delete_Nchw_Selected();
    // Check 2 has a successor, so check 3 is shown. Check 3 is last, so its predecessor check 1
    // follows, and after that nothing is left.
    EXPECT_EQ(s.nachweis, c3);
    Delete_Nchw_Selected();
    EXPECT_EQ(s.nachweis, c1);
    Delete_Nchw_Selected();
    EXPECT_EQ(First_Nchw_Nachweis(), nullptr);
    EXPECT_EQ(s.nachweis, nullptr);
    EXPECT_EQ(s.emptyShown, 1);
    // Seven questions from four scripted rounds, 1 + 2 + 1 + 3; the declined one is included.
    EXPECT_EQ(boxes, (std::vector<std::string>{
                         "aktuelles Lastkollektiv löschen?", "aktuelles Lastkollektiv löschen?",
                         "aktuelles Lastkollektiv löschen?",
                         "aktuelle Lastkollektiv-Generierungsvorschrift löschen?",
                         "aktuellen Nachweis löschen?", "aktuellen Nachweis löschen?",
                         "aktuellen Nachweis löschen?"}));
}

TEST_F(NchwNeuExtrTest, DeletingAnExtremizationShowsTheNextOne)
{
    Set_Nchw_Dialog_Open(1);
    NchwTreeExtremierung *e1 = Append_Nchw_Extremierung(c2);
    NchwTreeExtremierung *e2 = Append_Nchw_Extremierung(c2);
    c2->extrCount = 2;
    Nchw_Page_State().extremierung = e1;
    expectBoxes(1);
    Delete_Nchw_Selected();
    EXPECT_EQ(boxes, (std::vector<std::string>{"aktuelle Extremalbildungsvorschrift löschen?"}));
    EXPECT_EQ(c2->extrCount, 1);
    EXPECT_EQ(c2->firstExtr, e2);
    // The first of two goes, so its successor is shown; a predecessor is taken only when the last
    // one is deleted.
    EXPECT_EQ(Nchw_Page_State().extremierung, e2);
}

TEST_F(NchwNeuExtrTest, LookUpsAndReleases)
{
    EXPECT_EQ(Max_Nchw_LkomRegel_Nummer(c2), 0);
    // Out of order on purpose: the highest number, 7, is in the middle, so reading just the last
    // rule would give 5.
    for (int nummer : {3, 7, 5}) {
        New_Nchw_LkomRegel(c2)->nummer = nummer;
        ++c2->regelCount;
    }
    EXPECT_EQ(Max_Nchw_LkomRegel_Nummer(c2), 7);
    EXPECT_EQ(Find_Nchw_Nachweis_Index(c3), 2);
    NchwTreeNachweis fremd = {};
    // An unknown check gives 0, the same as the first check, so the result cannot tell a caller
    // that nothing was found.
    EXPECT_EQ(Find_Nchw_Nachweis_Index(&fremd), 0);
    // Takes out the middle rule, number 7. Its neighbours 3 and 5 must then be joined and the
    // count lowered to 2.
    Free_Nchw_LkomRegel(c2->firstRegel->next);
    EXPECT_EQ(c2->regelCount, 2);
    EXPECT_EQ(c2->firstRegel->next, c2->lastRegel);
    EXPECT_EQ(c2->lastRegel->nummer, 5);
    NchwTreeLastkollektiv *k = New_Nchw_Lastkollektiv(c2);
    c2->lkomCount = 1;
    Free_Nchw_Lastkollektiv(k);
    EXPECT_EQ(c2->lkomCount, 0);
    // Releasing the only element has to clear both ends of the list.
    EXPECT_EQ(c2->firstLkom, nullptr);
    EXPECT_EQ(c2->lastLkom, nullptr);
}

} // namespace

namespace {

TEST_F(NchwNeuExtrTest, RulePageShowsTheNumberOfLoadCollectives)
{
    // the number's text by the generated count (negative: stopped at the limit of 20)
    struct Case {
        // The size decides first: 500 and 21 exceed the limit 20 and give the red text, 20 itself
        // does not. Below that, 0 is worded like a negative count and 12 as a plain number.
        int generiert;
        const char *text;
        int red;
    };
    for (const Case &c : {Case{-500, "zu viele Lastkollektive", 1},
                          Case{-20, "\x81" "ber 20 Lastkollektive", 0},
                          Case{0, "\x81" "ber 0 Lastkollektive", 0}, Case{12, "12 Lastkollektive", 0},
                          Case{21, "zu viele Lastkollektive", 1}}) {
        char text[48];
        // The return value says whether the text is to be shown in red.
        EXPECT_EQ(Nchw_Regel_Anzahl_Text(c.generiert, 20, text, sizeof text), c.red) << c.generiert;
        EXPECT_STREQ(text, c.text) << c.generiert;
    }
    // the page with the default maximum 3000 on the manager's sheet: -500 gives "über 500"
    Set_Nchw_Dialog_Open(1);
    NchwTreeLkomRegel *r = New_Nchw_LkomRegel(c2);
    r->generiert = -500;
    std::vector<std::string> texts;
    Set_Nchw_Page_Text_Recorder(&texts);
    ASSERT_GT(Define_Prop_Sheet(50, 50, 741, 488, 1, 0, "Verwaltung der Nachweise", 20, 1), 0);
    // The origin has to match the position given to Define_Prop_Sheet, as the pages are placed
    // relative to it.
    Nchw_Page_State().originX = 50;
    Nchw_Page_State().originY = 50;
    Activate_Prop_Sheet();
    Show_Nchw_LkomRegel_Page(r);
    keepPicture(Prop_Sheet_Window()->grab(), "regel_seite.png");
    Show_Nchw_Nachweis_Page(c2);
    keepPicture(Prop_Sheet_Window()->grab(), "nachweis_seite.png");
    r->generiert = -5000;  // beyond the maximum: the red box
    std::vector<std::string> more;
    // A second list from here on, so that texts keeps just the first two pages for the comparison
    // below.
    Set_Nchw_Page_Text_Recorder(&more);
    Show_Nchw_LkomRegel_Page(r);
    keepPicture(Prop_Sheet_Window()->grab(), "regel_seite_zu_viele.png");
    EXPECT_EQ(more.back(), "zu viele Lastkollektive");
    Undefine_Prop_Sheet();
    // Both lists are local to this test; the recorder must let go of them before they are
    // destroyed.
    Set_Nchw_Page_Text_Recorder(nullptr);
    Nchw_Page_State().originX = Nchw_Page_State().originY = 0;
    const std::vector<std::string> expected = {
        "Lastkollektiv-Generierungsvorschrift  (Nr und Bez.)",
        "Lastkollektiv-Generierungsvorschrift", "f\x81r den Nachweis:", "Nachweis 2", "Nachweis 2",
        "Entsprechend der aktuellen optionalen", "Einstellungen der Generierungsvorschrift",
        "ergeben sich", "\x81" "ber 500 Lastkollektive", "\x81" "ber 500 Lastkollektive",
        "Nachweis   (Nummer und Bezeichnung)", "Nachweis", "aktiviert", "Typ:", "Holz Eurocode",
        "optionale Einstellungen"};
    EXPECT_EQ(texts, expected);
    // The rule page was shown last, so the check shown before it must no longer be set.
    EXPECT_EQ(Nchw_Page_State().nachweis, nullptr);
    EXPECT_EQ(Nchw_Page_State().regel, r);
}

} // namespace
