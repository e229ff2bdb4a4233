// Rows of user-defined load collectives against the built-in factor tables (EN 1990 Table
// A1.1/A1.2(B), DIN 1055-100 Table A.2/A.3, DIN 18800), their warnings, and the tests for
// accidental and seismic load cases of a load collective.
#include "nchwfixture.h"

#include "nachweise/nchwauswahl.h"
#include "nachweise/nchwtabellen.h"
#include "nachweise/nchwudef.h"

#include "kvtlib/kvtmem.h"
#include "nad/nadset.h"
#include "platform/orvowin/message.h"

#include "platform/orvowin/helpview.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"
#include "platform/orvowin/px/pxwindow.h"
#include "testdata/support/keptpictures.h"

#include <QListWidget>
#include <QString>
#include <QWidget>

#include <cstring>
#include <functional>

#include <string>
#include <vector>

namespace {

struct Row {
    int nummer, flag;
    double psi, gamma, product;
};

class NchwUdefTest : public NchwTest {
protected:
    void SetUp() override
    {
        NchwTest::SetUp();
        NadEc1Params *nad = getEc1Nad();
        saved[0] = nad->switch1;
        saved[1] = nad->switch2;
        nad->switch1 = nad->switch2 = 0;
        typ.nachweistyp = 300;
        typ.lkomMask = 1;
        typ.kombiDefault = 2;
        typ.rechenmodus = 1;
        typ.charScale = 1.0;
        // G permanent; Q1, Q2 variable category A; S Sonderlast; E Erdbeben; W wind; R
        // restraint. Load cases 1..8 (S has two: 4 and 5), imperfection 1.
        Init_Nchw_Einwirkungen(7);
        Add_Nchw_Einwirkung(1, nullptr, "G", 1, 0, 0, 0, 0);
        Add_Nchw_Einwirkung(2, nullptr, "Q1", 2, 0, 0, 0, 0);
        Add_Nchw_Einwirkung(3, nullptr, "Q2", 2, 0, 0, 0, 0);
        Add_Nchw_Einwirkung(4, nullptr, "S", 99, 0, 0, 0, 0);
        Add_Nchw_Einwirkung(5, nullptr, "E", 100, 0, 0, 0, 0);
        Add_Nchw_Einwirkung(6, nullptr, "W", 2, 7, 0, 0, 0);
        Add_Nchw_Einwirkung(7, nullptr, "R", 4, 0, 0, 0, 0);
        Init_Nchw_LastfallGruppen(0);
        Init_Nchw_Lastfaelle(8);
        const int einw[8] = {0, 1, 2, 3, 3, 4, 5, 6};
        for (int i = 0; i < 8; ++i)
            Add_Nchw_Lastfall(i + 1, nullptr, "LF", einw[i], 0);
        Init_Nchw_Imperfektionen(1);
        Add_Nchw_Imperfektion(1, nullptr, "Schiefstellung");
        Link_Nchw_Tabellen();
    }
    void TearDown() override
    {
        getEc1Nad()->switch1 = saved[0];
        getEc1Nad()->switch2 = saved[1];
        Set_Kombinationsfaktoren_Hook(nullptr);
        Set_Udef_Lkom_Check(nullptr);
        Init_Nchw_Einwirkungen(0);
        Init_Nchw_Lastfaelle(0);
        Init_Nchw_Imperfektionen(0);
        NchwTest::TearDown();
    }
    // Selects the load cases (negative: marked favourable) and the imperfection when asked.
    static void select(const std::vector<int> &lastfaelle, bool imperfection = false)
    {
        for (int i = 0; i < Count_Nchw_Lastfaelle(); ++i) {
            Get_Nchw_Lastfall(i)->selected = 0;
            Get_Nchw_Lastfall(i)->unguenstig = 1;
        }
        for (int n : lastfaelle) {
            NchwLastfall *lf = Find_Nchw_Lastfall(n < 0 ? -n : n);
            lf->selected = 1;
            lf->unguenstig = n > 0;
        }
        Get_Nchw_Imperfektion(0)->selected = imperfection;
    }
    // The rows of a call; the message boxes it showed (title | lines) in shown.
    std::vector<Row> calc(int regel, int leading, int grenz, int kombi, int variante)
    {
        shown.clear();
        for (int i = 0; i < 4; ++i)
            kvt::scriptAction([this](QWidget *box) {
                shown.push_back((box->windowTitle() + "|" + kvt::messageText(box)).toStdString());
                return 1;
            });
        int count = -1;
        NchwTreeLastkollektivZeile *z =
            Calc_Udef_Lkom_Zeilen(&typ, &count, regel, leading, grenz, kombi, variante);
        KVTScriptClear();
        std::vector<Row> rows;
        for (int i = 0; i < count; ++i)
            rows.push_back({z[i].nummer, z[i].unguenstig, z[i].faktor1, z[i].faktor2,
                            z[i].produkt});
        if (!z) {
            EXPECT_EQ(count, 0);
        }
        KVTFree("t", 0, "null", z);
        return rows;
    }
    static void expectRows(const std::vector<Row> &got, const std::vector<Row> &expected,
                           const char *what)
    {
        ASSERT_EQ(got.size(), expected.size()) << what;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].nummer, expected[i].nummer) << what << " row " << i;
            EXPECT_EQ(got[i].flag, expected[i].flag) << what << " row " << i;
            EXPECT_NEAR(got[i].psi, expected[i].psi, 1e-12) << what << " row " << i;
            EXPECT_NEAR(got[i].gamma, expected[i].gamma, 1e-12) << what << " row " << i;
            EXPECT_NEAR(got[i].product, expected[i].product, 1e-12) << what << " row " << i;
        }
    }

    NchwTypDef typ = {};
    int saved[2] = {0, 0};
    std::vector<std::string> shown;
};

// Rule bits 1 DIN 1055-100, 2 Eurocode, 4 DIN 18800, 8 charakteristisch; Einwirkung indexes:
// G 0, Q1 1, Q2 2, S 3, E 4, W 5, R 6.
TEST_F(NchwUdefTest, RowsFromTheFactorTables)
{
    struct Case {
        const char *what;
        std::vector<int> lastfaelle;  // owns its numbers: the cases outlive their braces
        int regel, leading, grenz, kombi, variante, rechenmodus, nachweistyp, snow;
        std::vector<Row> rows;
    };
    const std::vector<Case> cases = {
        {"nothing selected", {}, 2, 1, 1, 1, 0, 1, 300, 0, {}},
        // DIN 1055-100 Table A.3 with gamma_G 1.10 / 0.90
        {"DIN favourable G", {-1}, 1, 1, 1, 1, 1, 1, 300, 0, {{1, 0, 1, 0.9, 0.9}}},
        {"DIN unfavourable G", {1}, 1, 1, 1, 1, 1, 1, 300, 0, {{1, 1, 1, 1.1, 1.1}}},
        // restraint: gamma 1.5 only in nonlinear checks
        {"DIN R nonlinear", {8}, 1, 6, 1, 1, 0, 2, 300, 0,
         {{8, 1, 1, 1.5, 1.5}, {-1, 1, 1, 1, 1}}},
        {"DIN R linear", {8}, 1, 6, 1, 1, 0, 1, 300, 0, {{8, 1, 1, 1.0, 1.0}}},
        // accompanying: psi0 0.7 (category A)
        {"DIN R accompanying", {8}, 1, 1, 1, 1, 0, 1, 300, 0, {{8, 1, 0.7, 1.0, 0.7}}},
        // EN 1990 6.10, Q1 leading: G 1.35; Q1 1.5; Q2 psi0 0.7 x 1.5
        {"EC Q1 leading",
         {1, 2, 3}, 2, 1, 1, 1, 0, 1, 300, 0,
         {{1, 1, 1, 1.35, 1.35}, {2, 1, 1, 1.5, 1.5}, {3, 1, 0.7, 1.5, 1.05}}},
        // DIN 18800: secondary combination psi 1, main combination 0.9 (gamma_Q 1.5)
        {"DIN 18800 NK", {2, 3}, 4, 1, 1, 1, 0, 1, 300, 0,
         {{2, 1, 1, 1.5, 1.5}, {3, 1, 1, 1.5, 1.5}}},
        {"DIN 18800 HK", {2, 3}, 4, 0, 1, 1, 0, 1, 300, 0,
         {{2, 1, 0.9, 1.5, 1.35}, {3, 1, 0.9, 1.5, 1.35}}},
        // "charakteristisch", check type 1, scale 2: restraint 0.5714 x 2
        {"charakteristisch", {8}, 8, 0, 1, 1, 0, 1, 1, 0, {{8, 1, 1, 1.1428, 1.1428}}},
        // häufig, wind leading: DIN 1055-100 psi1 0.5 (below NN + 1000 m), Eurocode 0.2
        {"DIN häufig W", {7}, 1, 5, 2, 2, 0, 1, 300, 0, {{7, 1, 0.5, 1, 0.5}}},
        {"EC häufig W", {7}, 2, 5, 2, 2, 0, 1, 300, 0, {{7, 1, 0.2, 1, 0.2}}},
        // the height setting takes the snow tables: category 7 (index 6) psi1 0.5 instead of 0.2
        {"DIN häufig snow", {2}, 1, 1, 2, 2, 0, 1, 300, 1, {{2, 1, 0.5, 1, 0.5}}},
        // nonlinear: the imperfection row (-number, 1, 1, 1)
        {"imperfection", {1}, 2, 1, 1, 1, 0, 2, 300, 0,
         {{1, 1, 1, 1.35, 1.35}, {-1, 1, 1, 1, 1}}},
        // a combination outside the tables: no rows, no message
        {"variant 3", {1}, 1, 1, 1, 1, 3, 1, 300, 0, {}},
        {"DIN 1072 without check", {2}, 16, 1, 1, 1, 0, 1, 300, 0, {}},
    };
    for (const Case &c : cases) {
        select(c.lastfaelle, c.rechenmodus == 2);
        typ.rechenmodus = c.rechenmodus;
        typ.nachweistyp = c.nachweistyp;
        typ.charScale = c.nachweistyp == 1 ? 2.0 : 1.0;
        Set_Nachweis_Snow(c.snow);
        expectRows(calc(c.regel, c.leading, c.grenz, c.kombi, c.variante), c.rows, c.what);
        EXPECT_TRUE(shown.empty()) << c.what;
    }

    // A type without load collectives in the calculation mode gives no rows.
    typ.lkomMask = 2;
    select({1});
    EXPECT_TRUE(calc(2, 1, 1, 1, 0).empty());
}

TEST_F(NchwUdefTest, WarningsAboutAccidentalAndSeismicLoadCasesAndZeroProducts)
{
    // Two load cases of the same Sonderlast: the situation and the "more than one" block.
    select({4, 5});
    std::vector<Row> rows = calc(2, 1, 1, 1, 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Meldung|Einwirkungen vom Typ \"Sonderlast\" bewirken\n"
                        "eine \"außergewöhnliche Bemessungssituation\"!\n \n"
                        "------- WARNUNG: -------\nEs sind mehr als eine\n"
                        "Sonderlasteinwirkung\nausgewählt !?!\n-----------------------------");
    // accidental tables: gamma of the sixth kind 1, psi 1
    expectRows(rows, {{4, 1, 1, 1, 1}, {5, 1, 1, 1, 1}}, "Sonderlast");
    Set_Nchw_Warnungen_Unterdrueckt(1);
    calc(2, 1, 1, 1, 0);
    EXPECT_TRUE(shown.empty());
    Set_Nchw_Warnungen_Unterdrueckt(0);

    // Earthquake alone under Tragfähigkeit.
    select({6});
    calc(1, 1, 1, 1, 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Meldung|Einwirkungen vom Typ \"Erdbeben\" bewirken\n"
                        "eine \"Erdbeben-Bemessungssituation\"!");

    // Serviceability with a Sonderlast.
    select({4});
    calc(2, 1, 2, 1, 0);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0], "Warnung|Sonderlasten werden beim\nGebrauchstauglichkeitsnachweis\n"
                        "i.d.R. nicht angesetzt!");

    // Fatigue (type 43): the warning, and psi 1 for actions with the fatigue switch without the
    // zero check.
    typ.nachweistyp = 43;
    Get_Nchw_Einwirkung(2)->schwingung = 1;
    select({3, 6});
    rows = calc(2, 1, 1, 1, 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Warnung|Sonder- und Erdbebenlasten werden\nbeim Ermüdungsnachweis\n"
                        "i.d.R. nicht angesetzt!");
    // Q2 accompanying: psi2 0.3 replaced by 1, product = gamma 1 (Eurocode_gamma_sup_gebrauch);
    // the earthquake's gamma there is 0, and no zero message follows.
    expectRows(rows, {{3, 1, 1, 1, 1}, {6, 1, 1, 0, 0}}, "fatigue");
    Get_Nchw_Einwirkung(2)->schwingung = 0;

    // A roof action (category index 5, psi0 0) accompanying: the zero message once, rows kept.
    typ.nachweistyp = 300;
    Get_Nchw_Einwirkung(2)->kategorie = 5;
    select({2, 3});
    rows = calc(2, 1, 1, 1, 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Meldung|Gemäß Anwendung der aktuellen Norm\nergeben sich einige Faktoren zu 0!\n"
                        " \nBitte überprüfen Sie die entsprechenden Zeilen.");
    expectRows(rows, {{2, 1, 1, 1.5, 1.5}, {3, 1, 0, 1.5, 0}}, "roof");
    Get_Nchw_Einwirkung(2)->kategorie = 0;

    // Categories outside 0..10 give no row.
    Get_Nchw_Einwirkung(2)->kategorie = 11;
    Get_Nchw_Einwirkung(1)->kategorie = -1;
    select({1, 2, 3});
    expectRows(calc(2, 1, 1, 1, 0), {{1, 1, 1, 1.35, 1.35}}, "categories");
}

TEST_F(NchwUdefTest, NationalAnnexAccompanyingPsiForTheLeadingAction)
{
    typ.nachweistyp = 224;  // Eurocode Tragfähigkeit with psi1 / psi2 and the accidental gammas
    select({2, 7});
    expectRows(calc(2, 1, 1, 1, 0), {{2, 1, 0.5, 1, 0.5}, {7, 1, 0, 1, 0}}, "no annex rule");
    getEc1Nad()->switch1 = 2;
    expectRows(calc(2, 1, 1, 1, 0), {{2, 1, 0.3, 1, 0.3}, {7, 1, 0, 1, 0}}, "Q1 leading");
    // Wind (category index 7) leading follows the third value only.
    expectRows(calc(2, 5, 1, 1, 0), {{2, 1, 0.3, 1, 0.3}, {7, 1, 0.2, 1, 0.2}}, "W, switch 1");
    getEc1Nad()->switch2 = 2;
    expectRows(calc(2, 5, 1, 1, 0), {{2, 1, 0.3, 1, 0.3}, {7, 1, 0, 1, 0}}, "W, switch 2");
}

void fakeFactors(int, int kind, const int *, double *psiLead, double *psiAcc, double *gammaUnf,
                 double *gammaFav)
{
    *psiLead = kind == 105 ? 1.0 : 0;
    *psiAcc = 0.8;
    *gammaUnf = 1.35;
    *gammaFav = 1.0;
}

TEST_F(NchwUdefTest, BridgeFoldersGiveTheCombinationFactors)
{
    // G's load case 1 and Q1's load case 2 in a bridge folder (type code 105), Q2's outside.
    Init_Nchw_LastfallGruppen(1);
    Add_Nchw_LastfallGruppe(nullptr, "Bruecke", 0, -1, 105, 0);
    Init_Nchw_Lastfaelle(3);
    Add_Nchw_Lastfall(1, nullptr, "G", 0, -1);
    Add_Nchw_Lastfall(2, nullptr, "Q1", 1, -1);
    Add_Nchw_Lastfall(3, nullptr, "Q2", 2, 0);
    Link_Nchw_Tabellen();
    Set_Kombinationsfaktoren_Hook(fakeFactors);
    NchwTreeNachweis owner = {};
    Set_Udef_Lkom_Check(&owner);
    select({-1, 2, 3});
    expectRows(calc(16, 1, 1, 1, 0),
               {{1, 0, 0.8, 1.0, 0.8}, {2, 1, 1.0, 1.35, 1.35}, {3, 0, 0, 0, 0}}, "DIN 1072");
    EXPECT_EQ(shown.size(), 1u);  // the product 0 of the load case outside the folders
    Set_Udef_Lkom_Check(nullptr);
    EXPECT_TRUE(calc(32, 1, 1, 1, 0).empty());
}

TEST_F(NchwUdefTest, LoadCollectivesWithAccidentalOrSeismicLoadCases)
{
    EXPECT_EQ(Lkom_Has_Sonderlast(nullptr), 0);
    EXPECT_EQ(Lkom_Has_Erdbeben(nullptr), 0);
    NchwTreeLastkollektivZeile zeilen[3] = {{1, 1, 1, 1, 1}, {4, 1, 1, 1, 1}, {-4, 1, 1, 1, 1}};
    NchwTreeLastkollektiv lkom = {};
    lkom.zeilen = zeilen;
    lkom.zeilenCount = 2;
    EXPECT_EQ(Lkom_Has_Sonderlast(&lkom), 1);
    EXPECT_EQ(Lkom_Has_Erdbeben(&lkom), 0);
    zeilen[0].nummer = 6;
    EXPECT_EQ(Lkom_Has_Erdbeben(&lkom), 1);
    EXPECT_EQ(Lkom_Has_Sonderlast(&lkom), 1);
    // An imperfection row whose number matches an accidental load case does not count.
    zeilen[0].nummer = 1;
    zeilen[1].nummer = -4;
    EXPECT_EQ(Lkom_Has_Sonderlast(&lkom), 0);
}

} // namespace

// ---- the dialog ----------------------------------------------------------------------------------

namespace {

class NchwUdefDialogTest : public NchwUdefTest {
protected:
    void SetUp() override
    {
        NchwUdefTest::SetUp();
        pxResetState();
        KVTClearInput();
        Init_Prop_Sheets();
        owner = New_Nchw_Nachweis();
        owner->typ = &typ;
        lkom = New_Nchw_Lastkollektiv(owner);
        lkom->regel = 2;
        lkom->grenz = lkom->grenzStd = 1;
        lkom->kombi = lkom->kombiStd = 1;
        lkom->leading = 1;
        typ.regelMask = 63;
        typ.grenzMask = 3;
        typ.kombiMask = 7;
        std::strcpy(typ.name, " Stahlbeton Biegung ");
    }
    void TearDown() override
    {
        KVTSetIdleScript({});
        KVTClearInput();
        NchwUdefTest::TearDown();
    }
    void run(const std::vector<std::function<void()>> &steps)
    {
        runDialog(steps, [this] { Edit_Udef_Lkom(&typ, lkom); });
    }
    static QListWidget *list(int which)
    {
        return qobject_cast<QListWidget *>(Prop_Sheet_Control_Widget(Udef_Lkom_Control(which)));
    }
    static void clickLine(int which, int line) { clickListLine(Udef_Lkom_Control(which), line); }
    static void clickAt(int dx, int dy) { clickSheetAt(dx, dy); }
    static std::vector<int> activities()
    {
        std::vector<int> a;
        for (int l = UDEF_LISTE_FUEHREND; l < UDEF_LKOM_LISTEN; ++l)
            a.push_back(ActivState_of_Button_PS(Udef_Lkom_Control(l)));
        return a;
    }

    NchwTreeNachweis *owner = nullptr;
    NchwTreeLastkollektiv *lkom = nullptr;
};

TEST_F(NchwUdefDialogTest, SheetRedEntriesAndTheRefusedRule)
{
    typ.regelMask = 1 | 2;  // DIN 1055-100 and Eurocode only
    std::string title;
    QRect rect;
    std::vector<bool> redRules;
    int rowAfter = -1;
    run({[&] {
             title = Prop_Sheet_Window()->windowTitle().toStdString();
             rect = Prop_Sheet_Window()->screenRect();
             for (int i = 0; i < 6; ++i)
                 redRules.push_back(list(UDEF_LISTE_REGEL)->item(i)->foreground().color() ==
                                    QColor(255, 0, 0));
             keepPicture(Prop_Sheet_Window()->grab(), "udef_lkom.png");
             kvt::scriptAction([this](QWidget *box) {
                 shown.push_back(kvt::messageText(box).toStdString());
                 return 1;
             });
             clickLine(UDEF_LISTE_REGEL, 2);  // DIN 18800: not allowed
         },
         [&] {
             clickLine(UDEF_LISTE_GRENZ, 1);  // an allowed change still works
         },
         [&] {
             rowAfter = list(UDEF_LISTE_REGEL)->currentRow();
             KVTPostKey(27);
         }});
    EXPECT_EQ(title, "Programmgestütze Erzeugung von Lastkollektiv-Tabellen");
    EXPECT_EQ(rect.width(), 593);
    EXPECT_EQ(rect.height(), 345);
    EXPECT_EQ(redRules, (std::vector<bool>{false, false, true, true, true, true}));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Rot dargestellte Listenelemente\nsind im aktuellen Nachweis\n"
                        "Stahlbeton Biegung\nnicht erlaubt!");
    EXPECT_EQ(rowAfter, 1);  // Eurocode kept
    EXPECT_EQ(lkom->regel, 2);  // cancelled: nothing changed
}

TEST_F(NchwUdefDialogTest, ListActivitiesAfterAChoiceAndAfterStandard)
{
    // Lists: leading, check kind, combination type, partial-factor variant, main/secondary.
    // After choosing a rule (check kind Tragfähigkeit):
    const std::vector<std::vector<int>> afterChoice = {
        {1, 1, -3, 1, 0},   // DIN 1055-100
        {1, 1, -3, -3, 0},  // Eurocode
        {-3, -3, -3, -3, 1},  // DIN 18800
        {-3, -3, -3, -3, 0},  // charakteristisch
        {1, -3, -3, -3, 0},   // DIN 1072
        {1, -3, -3, -3, 0},   // Brückenbau
    };
    std::vector<std::vector<int>> got;
    std::vector<std::function<void()>> steps;
    for (int r = 0; r < 6; ++r) {
        steps.push_back([r] { clickLine(UDEF_LISTE_REGEL, r); });
        steps.push_back([&got] { got.push_back(activities()); KVTPostKey(0); });
    }
    run(steps);
    EXPECT_EQ(got, afterChoice);

    // After "auf Standard setzen" for each rule of the load collective (default kind
    // Tragfähigkeit):
    const std::vector<std::vector<int>> afterStandard = {
        {1, 1, 0, 1, 0}, {1, 1, -3, 0, 0}, {-3, -3, 0, 0, 1},
        {-3, -3, 0, 0, -3}, {1, -3, -3, -3, 0}, {1, -3, -3, -3, 0},
    };
    for (int r = 0; r < 6; ++r) {
        lkom->regel = 1 << r;
        std::vector<int> a;
        run({[] { clickAt(430, 318); }, [&a] { a = activities(); KVTPostKey(27); }});
        EXPECT_EQ(a, afterStandard[r]) << r;
    }
}

TEST_F(NchwUdefDialogTest, SelectionFromTheRowsCancelHelpAndCreate)
{
    NchwTreeLastkollektivZeile zeilen[2] = {{1, 0, 1, 1, 1}, {3, 1, 0.7, 1.5, 1.05}};
    lkom->zeilen = static_cast<NchwTreeLastkollektivZeile *>(
        KVTCalloc("t", 0, "null", 2, sizeof(NchwTreeLastkollektivZeile)));
    std::copy(zeilen, zeilen + 2, lkom->zeilen);
    lkom->zeilenCount = 2;
    Get_Nchw_Lastfall(1)->selected = 1;
    Get_Nchw_Lastfall(1)->unguenstig = 0;
    // columns: max(8 load cases, 7 actions) in columns of 14: 1; nonlinear with 1 imperfection 2
    EXPECT_EQ(Udef_Lkom_Spalten(&typ), 1);
    typ.rechenmodus = 2;
    EXPECT_EQ(Udef_Lkom_Spalten(&typ), 2);
    typ.rechenmodus = 1;

    run({[] { clickAt(500, 318); }});  // cancel (code 30)
    EXPECT_EQ(Get_Nchw_Lastfall(0)->selected, 1);
    EXPECT_EQ(Get_Nchw_Lastfall(0)->unguenstig, 0);  // the row's flag
    EXPECT_EQ(Get_Nchw_Lastfall(1)->selected, 0);
    EXPECT_EQ(Get_Nchw_Lastfall(1)->unguenstig, 1);
    EXPECT_EQ(Get_Nchw_Lastfall(2)->selected, 1);
    EXPECT_EQ(lkom->zeilenCount, 2);
    EXPECT_EQ(lkom->regel, 2);

    run({[] { clickAt(535, 318); }, [] { KVTPostKey(27); }});  // help (code 31)
    ASSERT_NE(kvt::helpWindow(), nullptr);
    kvt::helpWindow()->close();

    // Eurocode, Gebrauchstauglichkeit, quasiständig over the ticked load cases 1 (G, favourable
    // by its row) and 3 (Q2): rule bit 2, check-kind bit 2, type bit 4; G psi 1, gamma_inf 1;
    // Q2 psi2 0.3 (category A), gamma 1.
    run({[] { clickLine(UDEF_LISTE_GRENZ, 1); }, [] { clickLine(UDEF_LISTE_KOMBI, 2); },
         [] { clickAt(565, 318); }});
    EXPECT_EQ(lkom->regel, 2);
    EXPECT_EQ(lkom->grenz, 2);
    EXPECT_EQ(lkom->kombi, 4);
    ASSERT_EQ(lkom->zeilenCount, 2);
    std::vector<Row> rows;
    for (int i = 0; i < 2; ++i) {
        const NchwTreeLastkollektivZeile &z = lkom->zeilen[i];
        rows.push_back({z.nummer, z.unguenstig, z.faktor1, z.faktor2, z.produkt});
    }
    expectRows(rows, {{1, 0, 1, 1, 1}, {3, 1, 0.3, 1, 0.3}}, "created");
}

} // namespace
