// The check management dialog at work (offscreen, scripted input): the factor passes it runs at
// opening and after an extra button, the check page's active flag and comments, the table of a
// load collective in its three input modes, the cursor and delete keys, and the endings.
#include "nachweise/nchwverwaltung.h"

#include "nchwfixture.h"

#include "nachweise/nchwbaum.h"
#include "nachweise/nchwlkom.h"
#include "nachweise/nchwseiten.h"
#include "nachweise/nchwtabellen.h"
#include "nachweise/nchwwerte.h"
#include "kvtlib/kvtmem.h"
#include "nad/nadec0.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr double STALE = -7.0;  // a psi no annex and no snow switch gives
double g_psiSeenByAction = 0.0;
int g_actionRuns = 0;
// The extra button's action: it sees the factors as they are, then spoils the snow psi that
// the dialog's factor pass after it puts right again.
void extraAction()
{
    ++g_actionRuns;
    g_psiSeenByAction = Eurocode_psi_0[6];
    Eurocode_psi_0[6] = STALE;
}

class NchwDialogCodesTest : public NchwSheetTest {
protected:
    void SetUp() override
    {
        NchwSheetTest::SetUp();
        g_actionRuns = 0;
        ASSERT_EQ(Load_Nachweis_Def(), 1);
        fixtureTables(0);
        check = fixtureCheck(Find_Nchw_Typ(221), 2);
        ASSERT_NE(check->typ, nullptr);
        // one load collective of three rows: plain, gamma 0, psi 0
        lkom = New_Nchw_Lastkollektiv(check);
        ++check->lkomCount;
        lkom->nummer = 1;
        std::snprintf(lkom->name, sizeof lkom->name, "%-30s", "LK");
        lkom->zeilenCount = 3;
        lkom->zeilen = static_cast<NchwTreeLastkollektivZeile *>(
            std::calloc(3, sizeof(NchwTreeLastkollektivZeile)));
        lkom->zeilen[0] = {11, 1, 1.0, 1.35, 1.35};
        lkom->zeilen[1] = {12, 1, 0.7, 0.0, 0.0};
        lkom->zeilen[2] = {13, 1, 0.0, 1.5, 0.0};
    }
    void TearDown() override
    {
        Set_Lkom_Limit(-1, nullptr);
        NchwSheetTest::TearDown();
    }
    int run(const std::vector<std::function<void()>> &steps, Nachweise_Args *args)
    {
        int result = -1;
        runDialog(steps, [&] { result = checksDialog(args); });
        return result;
    }
    static int control(int code) { return Nchw_Dialog_Button(code); }
    static int lkomControl(int i) { return Nchw_Page_State().lkomControls[i]; }
    static double cell(int row, int column)
    {
        return std::atof(Get_Table_Cell_of_PS(lkomControl(LKOM_SEITE_TABELLE), row, column));
    }

    NchwTreeNachweis *check = nullptr;
    NchwTreeLastkollektiv *lkom = nullptr;
};

}  // namespace

// At opening the dialog hands the annex's factors to the tables (Apply_NAD_Factors) and builds
// the factor tables of the load structure (Init_Lkom_Faktor_Tabellen); an extra button runs its
// action first and the factor pass after it.
TEST_F(NchwDialogCodesTest, FactorPassesAtOpeningAndAfterAnExtraButton)
{
    Apply_NAD_Factors();
    const double psi = Eurocode_psi_0[6];
    ASSERT_NE(psi, STALE);
    Eurocode_psi_0[6] = STALE;
    // factor tables of an empty load structure, then the three actions and load cases come
    Init_Nchw_Lastfaelle(0);
    Init_Nchw_Einwirkungen(0);
    Init_Lkom_Faktor_Tabellen();
    fixtureTables(0);
    ASSERT_EQ(Count_Lkom_Faktoren(2), 0);
    Add_Nachweise_Dialog_Button("dtlnchwb.bmp", "Kontrollpunkte\nbearbeiten", extraAction);
    EXPECT_EQ(run({[&] {
                       EXPECT_EQ(Eurocode_psi_0[6], psi) << "the annex pass ran at opening";
                       EXPECT_EQ(Count_Lkom_Faktoren(1), 3);
                       EXPECT_EQ(Count_Lkom_Faktoren(2), 3);
                       EXPECT_EQ(Get_Lkom_Faktor(2, 1)->nummer, 12);
                       clickControl(control(NCHW_BTN_EXTRA));
                   },
                   [&] {
                       EXPECT_EQ(g_actionRuns, 1);
                       EXPECT_EQ(g_psiSeenByAction, psi);
                       EXPECT_EQ(Eurocode_psi_0[6], psi) << "the annex pass ran after the action";
                       clickControl(control(NCHW_BTN_ENDE));
                   }},
                  nullptr),
              1);
}

// Code 16 sets bit 0 of the check's flags from the box; code 14 (only with the comment switch
// on) edits the check's notes under the title "Anmerkungen zum Nachweis %d: %s".
TEST_F(NchwDialogCodesTest, ActiveFlagAndComments)
{
    check->flags = 1 | 0x100;
    check->notes = KVTStrdup("t", 0, "null", "alt");
    Nachweis_Settings settings{};
    Get_Nachweis_Settings(&settings);
    const Nachweis_Settings saved = settings;
    QString title;
    std::vector<std::function<void()>> steps = {
        [&] {
            ASSERT_EQ(Nchw_Page_State().nachweis, check);
            EXPECT_EQ(ActivState_of_Button_PS(control(NCHW_BTN_ANMERKUNGEN)), -1);
            clickControl(Nchw_Page_State().nachweisControls[NACHWEIS_SEITE_AKTIV]);
        },
        [&] {
            EXPECT_EQ(check->flags, 0x100);
            // the comment switch on: the button works while a check is shown
            settings.kommentar = 1;
            Set_Nachweis_Settings(&settings);
            clickControl(Nchw_Page_State().nachweisControls[NACHWEIS_SEITE_AKTIV]);
        },
        [&] {
            EXPECT_EQ(check->flags, 1 | 0x100);
            EXPECT_EQ(ActivState_of_Button_PS(control(NCHW_BTN_ANMERKUNGEN)), 1);
            clickControl(control(NCHW_BTN_ANMERKUNGEN));
        },
        [&] {
            // the comment sheet: its confirm button right in the row of three at the top
            const QRect r = Prop_Sheet_Window()->screenRect();
            title = Prop_Sheet_Window()->windowTitle();
            const int w = r.width() - 10;
            const QPoint p = r.topLeft() + QPoint(5 + w - 120 + 80 + 18, 34 + 15 + 18);
            KVTPostMouse(KVT_LEFT_DOWN, p.x(), p.y());
            KVTPostMouse(KVT_LEFT_UP, p.x(), p.y());
        },
        [&] { clickControl(control(NCHW_BTN_ENDE)); }};
    EXPECT_EQ(run(steps, nullptr), 1);
    Set_Nachweis_Settings(&saved);
    EXPECT_EQ(title, "Anmerkungen zum Nachweis 2: Nachweis 2");
    ASSERT_NE(check->notes, nullptr);
    EXPECT_STREQ(check->notes, "alt") << "the confirmed comment";
}

// Code 42 takes the rows from the table in the mode of the page: mode 1 psi and gamma give the
// product; mode 2 the product gives psi = product / gamma (gamma 0: gamma 1, psi = product);
// mode 3 gamma = product / psi (psi 0: psi 1, gamma = product). The table shows the results.
TEST_F(NchwDialogCodesTest, LoadCollectiveRowsByTableMode)
{
    Nachweise_Args args = Default_Nachweise_Args();
    args.selected[2] = 1000001;
    NchwTreeLastkollektivZeile *z = lkom->zeilen;
    std::vector<std::function<void()>> steps = {
        [&] {
            ASSERT_EQ(Nchw_Page_State().lkom, lkom);
            clickControl(lkomControl(LKOM_SEITE_MODUS2));
        },
        [&] {
            EXPECT_EQ(Nchw_Page_State().tableMode, 2);
            typeIntoCell(lkomControl(LKOM_SEITE_TABELLE), 1, 3, "1.5");
        },
        [&] {
            // row 2 had gamma 0: psi = product, gamma 1; row 1: psi = 1.35 / 1.35
            EXPECT_DOUBLE_EQ(z[1].faktor1, 1.5);
            EXPECT_DOUBLE_EQ(z[1].faktor2, 1.0);
            EXPECT_DOUBLE_EQ(z[1].produkt, 1.5);
            EXPECT_DOUBLE_EQ(z[0].faktor1, 1.0);
            EXPECT_DOUBLE_EQ(z[0].faktor2, 1.35);
            EXPECT_DOUBLE_EQ(cell(1, 1), 1.5);
            EXPECT_DOUBLE_EQ(cell(1, 2), 1.0);
            clickControl(lkomControl(LKOM_SEITE_MODUS3));
        },
        [&] {
            EXPECT_EQ(Nchw_Page_State().tableMode, 3);
            typeIntoCell(lkomControl(LKOM_SEITE_TABELLE), 2, 3, "2.25");
        },
        [&] {
            // row 3 had psi 0: psi 1, gamma = product; row 2: gamma = 1.5 / 1.5
            EXPECT_DOUBLE_EQ(z[2].faktor1, 1.0);
            EXPECT_DOUBLE_EQ(z[2].faktor2, 2.25);
            EXPECT_DOUBLE_EQ(z[2].produkt, 2.25);
            EXPECT_DOUBLE_EQ(z[1].faktor2, 1.0);
            EXPECT_DOUBLE_EQ(cell(2, 2), 2.25);
            clickControl(lkomControl(LKOM_SEITE_MODUS1));
        },
        [&] {
            EXPECT_EQ(Nchw_Page_State().tableMode, 1);
            typeIntoCell(lkomControl(LKOM_SEITE_TABELLE), 0, 2, "1.5");
        },
        [&] {
            // psi 1.0 x gamma 1.5; the other rows keep psi x gamma
            EXPECT_DOUBLE_EQ(z[0].faktor2, 1.5);
            EXPECT_DOUBLE_EQ(z[0].produkt, 1.5);
            EXPECT_DOUBLE_EQ(z[2].produkt, 2.25);
            EXPECT_DOUBLE_EQ(cell(0, 3), 1.5);
            clickControl(control(NCHW_BTN_ENDE));
        }};
    EXPECT_EQ(run(steps, &args), 1);
    EXPECT_EQ(lkom->zeilenCount, 3);
    EXPECT_EQ(z[1].nummer, 12);
}

// Cursor up and down walk the shown tree rows and show each row's page; an automatic
// extremization rule shown greys button 6 and the Delete key leaves it; Delete on the load
// collective asks and deletes it, and the check's page follows.
TEST_F(NchwDialogCodesTest, CursorKeysDeleteKeyAndTheAutomaticRule)
{
    Set_Nachweis_Rest(1);  // the automatic kinds are shown as such
    NchwTreeExtremierung *automatic = Append_Nchw_Extremierung(check);
    ++check->extrCount;
    automatic->nummer = 1;
    automatic->typ = 1;
    automatic->autoKind = 1;
    std::snprintf(automatic->name, sizeof automatic->name, "%-30s", "automatisch");
    Nachweise_Args args = Default_Nachweise_Args();
    args.selected[2] = 1000001;  // the load collective: its check's rows open
    std::vector<std::string> questions;
    std::vector<std::function<void()>> steps = {
        [&] {
            ASSERT_EQ(Nchw_Page_State().lkom, lkom);
            KVTPostKey(328);
        },
        [&] {
            EXPECT_EQ(Nchw_Page_State().extremierung, automatic);
            EXPECT_EQ(ActivState_of_Button_PS(control(NCHW_BTN_LOESCHEN)), -1);
            KVTPostKey(339);
        },
        [&] {
            EXPECT_EQ(check->firstExtr, automatic) << "Delete leaves the automatic rule";
            EXPECT_TRUE(questions.empty());
            KVTPostKey(328);
        },
        [&] {
            EXPECT_EQ(Nchw_Page_State().nachweis, check);
            EXPECT_EQ(ActivState_of_Button_PS(control(NCHW_BTN_LOESCHEN)), 1);
            KVTPostKey(336);
        },
        [&] {
            EXPECT_EQ(Nchw_Page_State().extremierung, automatic);
            KVTPostKey(336);
        },
        [&] {
            ASSERT_EQ(Nchw_Page_State().lkom, lkom);
            collectBoxes(questions, 1, 1);
            KVTPostKey(339);
        },
        [&] {
            EXPECT_EQ(check->firstLkom, nullptr);
            EXPECT_EQ(check->lkomCount, 0);
            EXPECT_EQ(Nchw_Page_State().nachweis, check) << "the check's page after its last collective";
            clickControl(control(NCHW_BTN_ENDE));
        }};
    EXPECT_EQ(run(steps, &args), 1);
    EXPECT_EQ(questions, std::vector<std::string>{"aktuelles Lastkollektiv l\xC3\xB6schen?"});
    EXPECT_EQ(args.selected[0], 1);
    EXPECT_EQ(args.selected[2], -1);
}

// The close box ends with 0 and writes nothing back; without a record the dialog still ends with
// 1 or 0; the limit warning of the load collectives comes when the loop has run.
TEST_F(NchwDialogCodesTest, EndingsAndTheLimitWarning)
{
    Nachweise_Args args = Default_Nachweise_Args();
    args.selected[0] = 1;
    args.selected[2] = 1000001;
    EXPECT_EQ(run({[] { Prop_Sheet_Window()->close(); }}, &args), 0);
    EXPECT_EQ(args.selected[0], 1);
    EXPECT_EQ(args.selected[2], 1000001);
    EXPECT_EQ(Count_Prop_Sheets(), 0);

    EXPECT_EQ(run({[] { clickControl(control(NCHW_BTN_ABBRECHEN)); }}, nullptr), 0);
    // one check and one load collective against a limit of 1
    Set_Lkom_Limit(1, "KOLPS");
    std::vector<std::string> boxes;
    collectBoxes(boxes, 1);
    EXPECT_EQ(run({[] { clickControl(control(NCHW_BTN_ENDE)); }}, nullptr), 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("auf insgesamt 1. Es sind aktuell 2 Lastkollektive definiert."),
              std::string::npos)
        << boxes[0];
}
