// Extremization rules: the switch to "Standard" with its question, the searches for accidental and
// seismic actions with the kmod of their load-duration class, the selection helpers and the mouse
// selection of the rule dialogs; the hooks of the check module.
#include "nchwfixture.h"

#include "nachweise/nchwauswahl.h"
#include "nachweise/nchwextr.h"
#include "nachweise/nchwfaktoren.h"
#include "nachweise/nchwhooks.h"
#include "nachweise/nchwtabellen.h"

#include "kvtlib/kvtmem.h"
#include "orvoextr/einwirkung/einwtree.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/px/pxgraf.h"

#include "platform/orvowin/helpview.h"
#include "testdata/support/keptpictures.h"

#include <QListWidget>
#include <QWidget>

#include <cstdlib>
#include <string>

namespace {

class NchwExtrTest : public NchwTest {
protected:
    void SetUp() override
    {
        NchwTest::SetUp();
        // G permanent, Q variable (category A), S Sonderlast (very short, class 4), E Erdbeben
        // (short, class 3); load cases 11..14, imperfection 1.
        Init_Nchw_Einwirkungen(4);
        Add_Nchw_Einwirkung(1, nullptr, "G", 1, 0, 0, 0, 0);
        Add_Nchw_Einwirkung(2, nullptr, "Q", 2, 0, 0, 2, 0);
        Add_Nchw_Einwirkung(3, nullptr, "S", 99, 0, 0, 4, 0);
        Add_Nchw_Einwirkung(4, nullptr, "E", 100, 0, 0, 3, 0);
        Init_Nchw_LastfallGruppen(0);
        Init_Nchw_Lastfaelle(4);
        for (int i = 0; i < 4; ++i)
            Add_Nchw_Lastfall(11 + i, nullptr, "Lastfall", i, 0);
        Init_Nchw_Imperfektionen(1);
        Add_Nchw_Imperfektion(1, nullptr, "Schiefstellung");
        Link_Nchw_Tabellen();
        typ.nachweistyp = 221;
        typ.extrMask = 1;
        typ.regelDefault = 2;
        typ.grenzDefault = 1;
        typ.kombiDefault = 1;
        typ.rechenmodus = 1;
        std::strcpy(typ.name, "  Holz Tragf\x84higkeit   ");
        check = New_Nchw_Nachweis();
        check->typ = &typ;
        rule = Append_Nchw_Extremierung(check);
    }
    void TearDown() override
    {
        Set_Nchw_Current_Extremierung(nullptr);
        Set_Extr_Auswahl(-1, 0);
        Init_Nchw_Einwirkungen(0);
        Init_Nchw_Lastfaelle(0);
        Init_Nchw_Imperfektionen(0);
        NchwTest::TearDown();
    }
    void setRows(std::initializer_list<NchwFaktorzeile> rows, int basis)
    {
        KVTFree("t", 0, "null", rule->zeilen);
        rule->zeilen = static_cast<NchwFaktorzeile *>(
            KVTCalloc("t", 0, "null", rows.size() + 1, sizeof(NchwFaktorzeile)));
        int n = 0;
        for (const NchwFaktorzeile &r : rows)
            rule->zeilen[n++] = r;
        rule->zeilenCount = n;
        rule->basis = basis;
    }
    // The next message box's title and lines.
    void record()
    {
        kvt::scriptAction([this](QWidget *box) {
            shown = (box->windowTitle() + "|" + kvt::messageText(box)).toStdString();
            return answer;
        });
    }

    NchwTypDef typ = {};
    NchwTreeNachweis *check = nullptr;
    NchwTreeExtremierung *rule = nullptr;
    std::string shown;
    int answer = 1;
};

TEST_F(NchwExtrTest, NotAllowedMessageNamesTheTrimmedType)
{
    record();
    Show_Nicht_Erlaubt_Message(&typ);
    EXPECT_EQ(shown, "Meldung|Rot dargestellte Listenelemente\nsind im aktuellen Nachweis\n"
                     "Holz Tragfähigkeit\nnicht erlaubt!");
}

TEST_F(NchwExtrTest, SwitchToStandardAsksOnlyWhenTheRowsDiffer)
{
    // The standard table: Eurocode Tragfähigkeit over G, Q (EN 1990 Table A1.2(B)).
    int count = 0, r = 0, b = 0, l = 0, k = 0;
    NchwFaktorzeile *standard = Calc_Standard_Extremierung(check, &count, &r, &b, &l, &k);
    ASSERT_NE(standard, nullptr);
    ASSERT_EQ(count, 2);
    EXPECT_DOUBLE_EQ(standard[0].gammaSup, 1.35);
    EXPECT_DOUBLE_EQ(standard[1].psiAcc, 0.7);

    // Equal rows: no question.
    rule->typ = 2;
    setRows({standard[0], standard[1]}, 0);
    Set_Nchw_Current_Extremierung(rule);
    EXPECT_EQ(Set_Extremierung_Typ(1), 1);
    EXPECT_EQ(KVTScriptPending(), 0);
    EXPECT_EQ(rule->typ, 1);

    // Rows that differ: the question; "no" keeps the user's rows and the type 2.
    rule->typ = 2;
    setRows({{1, 1.0, 1.0, 1.5, 1.0}}, 1);
    rule->regel = rule->regelStd = 1;
    rule->paar = rule->paarStd = 2;
    answer = 0;
    record();
    EXPECT_EQ(Set_Extremierung_Typ(1), 0);
    EXPECT_EQ(shown, "Meldung|Soll der Tabelleninhalt auf\n\"Standard\"\nzurückgesetzt werden?");
    EXPECT_EQ(rule->typ, 2);
    ASSERT_EQ(rule->zeilenCount, 1);
    EXPECT_DOUBLE_EQ(rule->zeilen[0].gammaSup, 1.5);

    // "yes": the standard rows and settings, pair indexes 0.
    answer = 1;
    record();
    EXPECT_EQ(Set_Extremierung_Typ(1), 1);
    EXPECT_EQ(rule->typ, 1);
    EXPECT_EQ(Compare_Faktorzeilen(rule->zeilen, rule->zeilenCount, standard, count), 0);
    EXPECT_EQ(rule->regel, r);
    EXPECT_EQ(rule->regelStd, r);
    EXPECT_EQ(rule->basis, b);
    EXPECT_EQ(rule->grenzStd, l);
    EXPECT_EQ(rule->kombi, k);
    EXPECT_EQ(rule->paar, 0);
    EXPECT_EQ(rule->paarStd, 0);
    KVTFree("t", 0, "null", standard);

    // Its own type, or no current rule: nothing happens.
    EXPECT_EQ(Set_Extremierung_Typ(1), 1);
    Set_Nchw_Current_Extremierung(nullptr);
    EXPECT_EQ(Set_Extremierung_Typ(2), 1);
    EXPECT_EQ(rule->typ, 1);
}

TEST_F(NchwExtrTest, AccidentalAndSeismicActionsOfARuleAndTheirKmod)
{
    EXPECT_EQ(Find_Extr_Sonderlast(rule), 0);  // no rows
    EXPECT_EQ(Find_Extr_Sonderlast(nullptr), 0);
    // Basis 1: Lastfall 13 belongs to S (class 4, kmod "sehr kurz" 1.1 by default).
    setRows({{11, 1, 1, 1.35, 1}, {13, 1, 1, 1, 1}}, 1);
    EXPECT_EQ(Find_Extr_Sonderlast(rule), 1);
    EXPECT_EQ(Get_Extr_Sonderlast_Einwirkung(), Find_Nchw_Einwirkung(3));
    EXPECT_DOUBLE_EQ(Get_Extr_Sonderlast_Kmod(), 1.1);
    EXPECT_EQ(Find_Extr_Erdbeben(rule), 0);
    // Basis 0: Einwirkung 4 is the earthquake (class 3, kmod "kurz" 0.9); number 3 under basis 0
    // names S itself.
    setRows({{4, 1, 1, 1, 1}}, 0);
    EXPECT_EQ(Find_Extr_Erdbeben(rule), 1);
    EXPECT_EQ(Get_Extr_Erdbeben_Einwirkung(), Find_Nchw_Einwirkung(4));
    EXPECT_DOUBLE_EQ(Get_Extr_Erdbeben_Kmod(), 0.9);
    EXPECT_EQ(Find_Extr_Sonderlast(rule), 0);
    // The kmod follows the general settings.
    Nachweis_Global_Settings().kmod[3] = 0.7;
    Find_Extr_Erdbeben(rule);
    EXPECT_DOUBLE_EQ(Get_Extr_Erdbeben_Kmod(), 0.7);
    EXPECT_DOUBLE_EQ(Get_Kled_Kmod(4), 1.1);
    EXPECT_DOUBLE_EQ(Get_Kled_Kmod(5), 0.0);
    EXPECT_DOUBLE_EQ(Get_Kled_Kmod(-1), 0.0);
}

TEST_F(NchwExtrTest, SelectionHelpersActOnTheShownKind)
{
    Set_Extr_Auswahl(-1, 0);
    Select_All_Extr_Auswahl();
    EXPECT_EQ(Get_Nchw_Einwirkung(3)->selected, 1);
    EXPECT_EQ(Get_Nchw_Lastfall(0)->selected, 0);
    Get_Nchw_Einwirkung(0)->selected = 0;
    Invert_Extr_Auswahl();
    EXPECT_EQ(Get_Nchw_Einwirkung(0)->selected, 1);
    EXPECT_EQ(Get_Nchw_Einwirkung(1)->selected, 0);

    Set_Extr_Auswahl(-1, 1);
    Select_All_Extr_Auswahl();
    EXPECT_EQ(Get_Nchw_Lastfall(3)->selected, 1);
    EXPECT_EQ(Get_Nchw_Imperfektion(0)->selected, 1);
    EXPECT_EQ(Get_Nchw_Einwirkung(1)->selected, 0);
    Clear_Extr_Auswahl();
    EXPECT_EQ(Get_Nchw_Lastfall(3)->selected, 0);
    EXPECT_EQ(Get_Nchw_Imperfektion(0)->selected, 0);
    EXPECT_EQ(Get_Nchw_Einwirkung(0)->selected, 1);
}

TEST_F(NchwExtrTest, MouseSelectionByClickAndRubberBand)
{
    pxResetState();
    KVTClearInput();
    Set_Nchw_Auswahl_Modus(NCHW_LISTE_LASTFAELLE, 1, 0, 14, 200);
    enum { X0 = 100, Y0 = 100, X1 = 400, Y1 = 300 };
    Draw_Extr_Auswahl(X0, Y0, X1, Y1);
    // Entry i has its text line at y = Y0 + 21 + 16 i.
    // A press and a release 5 pixels apart: only the entry under the press.
    KVTPostMouse(KVT_LEFT_DOWN, X0 + 50, Y0 + 17);
    Get_Mouse_Event();
    KVTPostMouse(KVT_MOVE, X0 + 53, Y0 + 22);
    KVTPostMouse(KVT_LEFT_UP, X0 + 53, Y0 + 22);
    Drag_Extr_Auswahl(X0, Y0, X1, Y1);
    EXPECT_EQ(Get_Nchw_Lastfall(0)->selected, 1);
    EXPECT_EQ(Get_Nchw_Lastfall(1)->selected, 0);

    // A drag of 40 pixels over the second and third entries toggles both.
    KVTPostMouse(KVT_LEFT_DOWN, X0 + 50, Y0 + 33);
    Get_Mouse_Event();
    KVTPostMouse(KVT_MOVE, X0 + 70, Y0 + 50);
    KVTPostMouse(KVT_MOVE, X0 + 90, Y0 + 50);
    KVTPostMouse(KVT_LEFT_UP, X0 + 90, Y0 + 50);
    const QImage before = pxScreenImage().copy(0, 0, 99, 99);
    Drag_Extr_Auswahl(X0, Y0, X1, Y1);
    EXPECT_EQ(Get_Nchw_Lastfall(0)->selected, 1);
    EXPECT_EQ(Get_Nchw_Lastfall(1)->selected, 1);
    EXPECT_EQ(Get_Nchw_Lastfall(2)->selected, 1);
    EXPECT_EQ(Get_Nchw_Lastfall(3)->selected, 0);
    EXPECT_EQ(pxScreenImage().copy(0, 0, 99, 99), before);  // the band leaves nothing outside
    keepPicture(pxScreenImage().copy(X0, Y0, X1 - X0 + 1, Y1 - Y0 + 1), "extr_auswahl.png");
}

int created = 0;
void *createDatum(void)
{
    ++created;
    return std::malloc(8);
}

TEST_F(NchwExtrTest, HooksOfTheCheckModule)
{
    const EinwNchwServices saved = Einw_Nchw_Services;
    Einw_Nchw_Services = EinwNchwServices{};
    Einw_Nchw_Services.Create_Lastfall_NchwData = createDatum;
    Einw_Nchw_Services.Create_Imperfektion_NchwData = createDatum;
    Install_Nchw_Einw_Hooks();
    EXPECT_EQ(Einw_Nchw_Services.Create_Lastfall_NchwData, &Create_Lastfall_NchwData);
    EXPECT_EQ(Einw_Nchw_Services.Free_Imperfektion_NchwData, &Free_Imperfektion_NchwData);
    EXPECT_EQ(Create_Lastfall_NchwData(), nullptr);
    EXPECT_EQ(Create_Imperfektion_NchwData(), nullptr);
    Free_Lastfall_NchwData(nullptr);
    Free_Imperfektion_NchwData(nullptr);
    Free_Lastfall_NchwData(std::malloc(4));
    // A node of the actions editor whose check data is NULL is made and freed through them.
    EinwTreeLastfall *lf = New_EinwTree_Lastfall();
    ASSERT_NE(lf, nullptr);
    EXPECT_EQ(lf->nchwData, nullptr);
    Free_Einw_Tree();
    EXPECT_EQ(created, 0);

    FILE *file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    On_Einwirk_Block_Missing();
    On_Nachweise_Block_Missing();
    Print_Nachweis_Option_Extra(file, 221, 1, nullptr, 0, 0);
    EXPECT_EQ(std::ftell(file), 0);
    std::fclose(file);
    Einw_Nchw_Services = saved;
}

} // namespace

// ---- the dialog ----------------------------------------------------------------------------------

namespace {

class NchwUdefExtrTest : public NchwExtrTest {
protected:
    void SetUp() override
    {
        NchwExtrTest::SetUp();
        pxResetState();
        KVTClearInput();
        Init_Prop_Sheets();
        typ.regelMask = 1 | 2;
        typ.grenzMask = 3;
        typ.kombiMask = 7;
        rule->typ = 2;
        rule->regel = rule->regelStd = 2;
        rule->grenz = rule->grenzStd = 1;
        rule->kombi = rule->kombiStd = 1;
        rule->basis = 1;
        rule->basisStd = 0;
        rule->paar = 2;
        setRows({{12, 1, 1, 1.5, 0}}, 1);  // Lastfall 12 of Q
    }
    void TearDown() override
    {
        KVTSetIdleScript({});
        KVTClearInput();
        NchwExtrTest::TearDown();
    }
    void run(const std::vector<std::function<void()>> &steps)
    {
        runDialog(steps, [this] { Edit_Udef_Extremierung(check, rule); });
    }
};

TEST_F(NchwUdefExtrTest, SheetRefusedRuleCancelAndHelp)
{
    std::string title;
    int basisActivity = 0, ruleRow = -1;
    run({[&] {
             title = Prop_Sheet_Window()->windowTitle().toStdString();
             basisActivity = ActivState_of_Button_PS(Udef_Extr_Control(UDEF_EXTR_BASIS));
             keepPicture(Prop_Sheet_Window()->grab(), "udef_extr.png");
             record();
             clickListLine(Udef_Extr_Control(UDEF_EXTR_REGEL), 2);  // DIN 18800: red
         },
         [&] {
             ruleRow = qobject_cast<QListWidget *>(
                           Prop_Sheet_Control_Widget(Udef_Extr_Control(UDEF_EXTR_REGEL)))
                           ->currentRow();
             clickSheetAt(535, 318);  // help
         },
         [] { clickSheetAt(500, 318); }});  // cancel
    EXPECT_EQ(title, "Generierung benutzerdefinierter Extremierungsvorschriften");
    EXPECT_EQ(basisActivity, 1);
    EXPECT_EQ(shown, "Meldung|Rot dargestellte Listenelemente\nsind im aktuellen Nachweis\n"
                     "Holz Tragfähigkeit\nnicht erlaubt!");
    EXPECT_EQ(ruleRow, 1);  // Eurocode again
    ASSERT_NE(kvt::helpWindow(), nullptr);
    kvt::helpWindow()->close();
    // Cancelled: the rule as it was; its Lastfall and that one's Einwirkung were selected.
    EXPECT_EQ(rule->regel, 2);
    EXPECT_EQ(rule->paar, 2);
    ASSERT_EQ(rule->zeilenCount, 1);
    EXPECT_EQ(Find_Nchw_Lastfall(12)->selected, 1);
    EXPECT_EQ(Find_Nchw_Einwirkung(2)->selected, 1);
    EXPECT_EQ(Find_Nchw_Lastfall(11)->selected, 0);

    // A type that allows DIN 1072 locks the basis list.
    typ.regelMask |= 16;
    run({[&] {
        basisActivity = ActivState_of_Button_PS(Udef_Extr_Control(UDEF_EXTR_BASIS));
        KVTPostKey(27);
    }});
    EXPECT_EQ(basisActivity, -2);
}

TEST_F(NchwUdefExtrTest, StandardThenCreateGivesTheStandardTable)
{
    run({[] { clickSheetAt(430, 318); }, [] { clickSheetAt(565, 318); }});
    // the rule's standard settings: Eurocode, Einwirkungen, Tragfähigkeit, selten, pair 0
    EXPECT_EQ(rule->regel, 2);
    EXPECT_EQ(rule->basis, 0);
    EXPECT_EQ(rule->grenz, 1);
    EXPECT_EQ(rule->kombi, 1);
    EXPECT_EQ(rule->paar, 0);
    // every Einwirkung of kind below 99: G (1.35 / 1.0) and Q (psi0 0.7, 1.5), EN 1990 A1.2(B)
    ASSERT_EQ(rule->zeilenCount, 2);
    EXPECT_EQ(rule->zeilen[0].nummer, 1);
    EXPECT_DOUBLE_EQ(rule->zeilen[0].gammaSup, 1.35);
    EXPECT_EQ(rule->zeilen[1].nummer, 2);
    EXPECT_DOUBLE_EQ(rule->zeilen[1].psiAcc, 0.7);
    EXPECT_DOUBLE_EQ(rule->zeilen[1].gammaSup, 1.5);
}

} // namespace
