// The check editing entry and the passes of the checks through the check editor: the dialog in
// process (cancelled, finished, a new check coming back with its standard extremization), the
// external program branch with stand-in programs, Sync_Nachweise after an actions edit, the print
// and the model copy; every pass removes the exchange file.
#include "nachweise/nchwedit.h"

#include "nchwfixture.h"

#include "nachweise/nchwblock.h"
#include "nachweise/nchwdienste.h"
#include "nachweise/nchwfaktoren.h"
#include "nachweise/nchwseiten.h"
#include "nachweise/nchwverwaltung.h"
#include "orvoextr/einwirkung/einwdialog.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/einwtree.h"
#include "orvoextr/einwirkung/lkomregel.h"
#include "orvoextr/extrem/tests/checkfixture.h"

#include "kvtlib/kvtfile.h"
#include "platform/orvowin/curob.h"
#include "platform/orvowin/px/pxgraf.h"

#include <QFile>

#include <filesystem>
#include <sys/stat.h>

namespace {

std::vector<int> g_errors;
void errorHook(int code) { g_errors.push_back(code); }

std::string slurp(const std::string &path)
{
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return {};
    std::string s = contentsOf(f);
    std::fclose(f);
    return s;
}

class NchwPassTest : public NchwSheetTest {
protected:
    void SetUp() override
    {
        NchwSheetTest::SetUp();
        component = dir.path() + "/B001";
        exchange = component + "ZMRA.TMP";
        KVTSetComponentPath(component.c_str());
        Install_Einw_Nchw_Services();
        Global_EinwirkungsGruppe = actions.actions;
        Global_NachweisGruppe = Create_NachweisGruppe_Empty();
        Set_Nchw_Edit_Options(0x1009, 0x29, "nachweis.def", 0x1FA0);
        Set_Nchw_Error_Hook(errorHook);
        g_errors.clear();
    }
    void TearDown() override
    {
        Set_Nchw_Error_Hook(nullptr);
        Set_LkomRegel_Editor_Steps(nullptr);
        Free_NachweisGruppe(Global_NachweisGruppe);
        Global_NachweisGruppe = nullptr;
        Global_EinwirkungsGruppe = nullptr;
        Free_Einw_Tree();
        KVTSetComponentPath(nullptr);
        NchwSheetTest::TearDown();
    }
    // A check of type 221 in the model with the golden extremization of the actions.
    Nachweis *modelCheck()
    {
        Nachweis *n = New_NachweisGruppe_Nachweis(Global_NachweisGruppe, 0, 1, 1, "Wand", 221,
                                                  nullptr);
        Extremierung *e = actions.golden(0x20000, 1);
        Add_Nachweis_Extremierung(n, e);
        e->owner = n;
        return n;
    }
    // What the new-check dialog makes of type 221: the check with its standard extremization.
    static NchwTreeNachweis *newEditorCheck(int nummer)
    {
        NchwTreeNachweis *check = New_Nchw_Nachweis();
        check->nummer = nummer;
        check->flags = 1;
        check->typ = Find_Nchw_Typ(221);
        std::snprintf(check->name, sizeof check->name, "%-50s", "neuer Nachweis");
        NchwTreeExtremierung *e = Append_Nchw_Extremierung(check);
        std::snprintf(e->name, sizeof e->name, "%-30s", "Standardkombination");
        e->nummer = 1;
        e->typ = 1;
        e->zeilen = Calc_Standard_Extremierung(check, &e->zeilenCount, &e->regel, &e->basis,
                                               &e->grenz, &e->kombi);
        e->regelStd = e->regel, e->basisStd = e->basis, e->grenzStd = e->grenz;
        e->kombiStd = e->kombi;
        check->extrCount = 1;
        return check;
    }
    int runChecks(std::vector<std::function<void()>> steps, Nachweis *selected = nullptr)
    {
        int result = -1;
        runDialog(steps, [&] { result = Window_Edit_Nachweise(selected); });
        return result;
    }
    // A program folder with stand-in editors and a component description naming it.
    std::string programFolder(const std::string &script)
    {
        const std::string folder = dir.path() + "/programme";
        std::filesystem::create_directories(folder);
        const std::string path = folder + "/CHKEDIT";
        std::ofstream(path) << "#!/bin/sh\n" << script;
        ::chmod(path.c_str(), 0755);
        std::ofstream(component + ".kvt") << "PROGRAMPATH " << folder << "\nDATAPATH " << dir.path()
                                          << "\nBASICNAME Wand\n";
        Set_CurOb_Component(component.c_str());
        return folder;
    }

    GoldenActions actions;
    std::string component, exchange;
};

}  // namespace

TEST_F(NchwPassTest, InternalEditCancelledAndFinished)
{
    NachweisGruppe *before = Global_NachweisGruppe;
    EXPECT_EQ(runChecks({[&] {
                  EXPECT_EQ(Nchw_Dialog_Flags(), 0x0FA0);
                  // The generation dialog opened from here sees "no stored rules" (bit 11).
                  EXPECT_TRUE(Get_Nchw_Dialog_Flags() & NCHW_DIALOG_KEINE_REGELN);
                  EXPECT_EQ(ActivState_of_Button_PS(Nchw_Dialog_Button(NCHW_BTN_GENERIEREN)), -1);
                  EXPECT_TRUE(std::filesystem::exists(exchange));
                  // two extra buttons from 0x29 and the annex value: annex and detail points
                  EXPECT_EQ(Count_Nachweise_Dialog_Buttons(), 2);
                  // the annex button acts; the detail points have no hook in this system: that
                  // button shows greyed instead of answering a click with nothing
                  EXPECT_EQ(ActivState_of_Button_PS(Nchw_Dialog_Button(NCHW_BTN_EXTRA)), 1);
                  EXPECT_STREQ(Get_Nachweise_Dialog_Button(1)->picture, "dtlnchwb.bmp");
                  EXPECT_EQ(Get_Nachweise_Dialog_Button(1)->action, nullptr);
                  EXPECT_EQ(ActivState_of_Button_PS(Nchw_Dialog_Button(NCHW_BTN_EXTRA + 1)), -1);
                  newEditorCheck(3);
                  clickControl(Nchw_Dialog_Button(NCHW_BTN_ABBRECHEN));
              }}),
              0);
    EXPECT_EQ(Global_NachweisGruppe, before);
    EXPECT_EQ(Count_NachweisGruppe_Nachweise(Global_NachweisGruppe), 0);
    EXPECT_FALSE(std::filesystem::exists(exchange));
    EXPECT_EQ(g_errors, std::vector<int>{2});

    g_errors.clear();
    // the general settings sheet opens first (no check yet) and is closed by the Esc of the
    // script; then the new check is made and the dialog ended
    EXPECT_EQ(runChecks({[&] { KVTPostKey(27); },
                         [&] {
                             NchwTreeNachweis *n = newEditorCheck(3);
                             Show_Nchw_Nachweis_Page(n);
                             clickControl(Nchw_Dialog_Button(NCHW_BTN_ENDE));
                         }}),
              1);
    EXPECT_TRUE(g_errors.empty());
    EXPECT_FALSE(std::filesystem::exists(exchange));
    ASSERT_EQ(Count_NachweisGruppe_Nachweise(Global_NachweisGruppe), 1);
    Nachweis *n = Get_NachweisGruppe_Nachweis(Global_NachweisGruppe, 0);
    EXPECT_EQ(n->head.number, 3);
    EXPECT_EQ(n->typ, 221);
    Extremierung *e = Get_Nachweis_Extremierung(n, 0);
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->head.name, "Standardkombination");
    // the editor's row of G: psi lead, psi acc, gamma sup, gamma inf = f4, f3, f2, f1
    ASSERT_GE(Count_Extremierung_Zeilen(e), 1);
    const ExtremierungsZeile *g = Get_Extremierung_Zeile(e, 0);
    EXPECT_EQ(g->target, actions.G);
    EXPECT_DOUBLE_EQ(g->f2, 1.35);
    EXPECT_DOUBLE_EQ(g->f1, 1.0);
    EXPECT_DOUBLE_EQ(g->f3, 1.0);
    EXPECT_DOUBLE_EQ(g->f4, 1.0);
}

TEST_F(NchwPassTest, SelectionAndDamagedReadBack)
{
    modelCheck();
    Nachweis *second = New_NachweisGruppe_Nachweis(Global_NachweisGruppe, 0, 7, 2, "Decke", 221,
                                                   nullptr);
    Nchw_Edit_Optionen o{};
    o.flags = 0x0FA0;
    o.nachweis = second;
    int result = -1;
    runDialog({[&] {
                  // the second check's page is shown; "Ende Nachweise" selects it in the model
                  EXPECT_EQ(Nchw_Page_State().nachweis->nummer, 7);
                  clickControl(Nchw_Dialog_Button(NCHW_BTN_ENDE));
              }},
              [&] { result = Edit_Nachweise(&o); });
    // Nothing changed (2): the model keeps its records, the selected one among them.
    EXPECT_EQ(result, 2);
    ASSERT_NE(o.nachweis, nullptr);
    EXPECT_EQ(o.nachweis->head.number, 7);
    EXPECT_EQ(o.nachweis, second);
    EXPECT_EQ(o.nachweis, Get_NachweisGruppe_Nachweis(Global_NachweisGruppe, 1));
    EXPECT_FALSE(std::filesystem::exists(exchange));
    EXPECT_TRUE(g_errors.empty());
    // A changed name is taken over: new records, the selection named by the editor.
    runDialog({[&] {
                  std::snprintf(First_Nchw_Nachweis()->next->name,
                                sizeof First_Nchw_Nachweis()->next->name, "%-50s", "Dach");
                  clickControl(Nchw_Dialog_Button(NCHW_BTN_ENDE));
              }},
              [&] { result = Edit_Nachweise(&o); });
    EXPECT_EQ(result, 1);
    ASSERT_NE(o.nachweis, nullptr);
    EXPECT_EQ(o.nachweis->head.number, 7);
    EXPECT_EQ(o.nachweis, Get_NachweisGruppe_Nachweis(Global_NachweisGruppe, 1));
    EXPECT_STREQ(o.nachweis->head.name, "Dach");

    // a block the model cannot read: 1, error hook 2, the previous group kept
    NachweisGruppe *kept = Global_NachweisGruppe;
    runDialog({[&] {
                  // the editor now names action 99 in the standard extremization's first row
                  NchwTreeExtremierung *x = First_Nchw_Nachweis()->firstExtr;
                  x->typ = 2;  // user-defined: the regeneration keeps its rows
                  x->basis = 0;
                  x->zeilen[0].nummer = 99;
                  clickControl(Nchw_Dialog_Button(NCHW_BTN_ENDE));
              }},
              [&] { result = Edit_Nachweise(&o); });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Global_NachweisGruppe, kept);
    EXPECT_EQ(g_errors, std::vector<int>{2});
    EXPECT_FALSE(std::filesystem::exists(exchange));
}

TEST_F(NchwPassTest, ExternalProgramBranch)
{
    modelCheck();
    Nchw_Edit_Optionen o{};
    o.flags = 0x1FA0;
    // no program anywhere: 0, the file removed
    qputenv("EXEC", QByteArray::fromStdString(dir.path() + "/leer"));
    EXPECT_EQ(Edit_Nachweise(&o), 0);
    EXPECT_FALSE(std::filesystem::exists(exchange));

    // a stand-in that keeps a copy and its arguments, then removes the file: 0, model unchanged
    const std::string seen = dir.path() + "/gesehen", args = dir.path() + "/argumente";
    programFolder("cp \"$1\" '" + seen + "'\nprintf '%s\\n' \"$0\" \"$1\" \"$2\" > '" + args +
                  "'\nrm \"$1\"\n");
    NachweisGruppe *before = Global_NachweisGruppe;
    EXPECT_EQ(Edit_Nachweise(&o), 0);
    EXPECT_EQ(Global_NachweisGruppe, before);
    const std::string file = slurp(seen);
    size_t at = 0;
    for (const char *keyword :
         {"EINWIRK-STATE", "EINWIRK-2003", "NACHWEISE-STATE", "NACHWEISE-2003", "NACHWEISE-ARGS"}) {
        const size_t next = file.find(keyword, at);
        ASSERT_NE(next, std::string::npos) << keyword;
        at = next + 1;
    }
    EXPECT_EQ(slurp(args), dir.path() + "/programme/CHKEDIT\n" + exchange + "\nWand\n");

    // one that rewrites the block: 1 and the model changed
    const std::string block = dir.path() + "/block";
    std::ofstream(block) << "\nNACHWEISE-2003 1\n5\n 9 221 1 0 0 0 0 0 0 \xAE" "Extern\xAF\n 0 0 0\n0\nTXB0\n";
    programFolder("cp '" + block + "' \"$1\"\n");
    EXPECT_EQ(Edit_Nachweise(&o), 1);
    ASSERT_EQ(Count_NachweisGruppe_Nachweise(Global_NachweisGruppe), 1);
    EXPECT_STREQ(Get_NachweisGruppe_Nachweis(Global_NachweisGruppe, 0)->head.name, "Extern");
    EXPECT_FALSE(std::filesystem::exists(exchange));

    // the program folder wins over $EXEC
    const std::string exec = dir.path() + "/exec";
    std::filesystem::create_directories(exec);
    std::ofstream(exec + "/CHKEDIT") << "#!/bin/sh\nrm \"$1\"\n";
    ::chmod((exec + "/CHKEDIT").c_str(), 0755);
    qputenv("EXEC", QByteArray::fromStdString(exec));
    EXPECT_EQ(Edit_Nachweise(&o), 1);
    qunsetenv("EXEC");
    Set_CurOb_Component(nullptr);
}

TEST_F(NchwPassTest, SyncPrintAndCopy)
{
    modelCheck();
    // Sync: the checks pass through the editor and come back equal
    NachweisGruppe *before = Global_NachweisGruppe;
    EXPECT_EQ(Sync_Nachweise(), 1);
    EXPECT_NE(Global_NachweisGruppe, before);
    ASSERT_EQ(Count_NachweisGruppe_Nachweise(Global_NachweisGruppe), 1);
    Extremierung *e = Get_Nachweis_Extremierung(Get_NachweisGruppe_Nachweis(Global_NachweisGruppe, 0), 0);
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(std::filesystem::exists(exchange));

    // the print writes the report and removes the exchange file; a failing print file gives 0
    FILE *print = std::tmpfile();
    EXPECT_EQ(Print_Nachweise(print), 1);
    EXPECT_FALSE(contentsOf(print).empty());
    std::fclose(print);
    FILE *readOnly = std::fopen((dir.path() + "/nachweis.def").c_str(), "r");
    EXPECT_EQ(Print_Nachweise(readOnly), 0);
    std::fclose(readOnly);
    EXPECT_FALSE(std::filesystem::exists(exchange));

    // the copy through the editors against the given actions, globals restored
    NachweisGruppe *current = Global_NachweisGruppe;
    NachweisGruppe *copy = Copy_NachweisGruppe(current, actions.actions);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, current);
    EXPECT_EQ(Global_NachweisGruppe, current);
    EXPECT_EQ(Global_EinwirkungsGruppe, actions.actions);
    EXPECT_EQ(Count_NachweisGruppe_Nachweise(copy), 1);
    Free_NachweisGruppe(copy);

    // a component path without room for the exchange file: Sync fails with error hook 3
    KVTSetComponentPath((dir.path() + "/" + std::string(255, 'x')).c_str());
    EXPECT_EQ(Sync_Nachweise(), 0);
    EXPECT_EQ(g_errors, std::vector<int>{3});
}

TEST_F(NchwPassTest, GenerationWaitsWhileTheDialogIsOpen)
{
    // a rule group of the model asked for its count while the check dialog is open answers 0
    Nachweis *n = modelCheck();
    LastkollektivGruppe *g = New_Nachweis_LastkollektivGruppe(n, 0, 1, 1, "R", 100, nullptr);
    int counted = -1;
    runChecks({[&] {
        const NchwTreeNachweis *tree = First_Nchw_Nachweis();
        counted = Count_LastkollektivGruppe_Lastkollektive(g);
        EXPECT_EQ(First_Nchw_Nachweis(), tree) << "the editor tree is not rebuilt";
        clickControl(Nchw_Dialog_Button(NCHW_BTN_ABBRECHEN));
    }});
    EXPECT_EQ(counted, 0);
    EXPECT_EQ(Get_LastkollektivGruppe_LkomRegel(g)->flags & LKOMREGEL_GENERIERT, 0);
}

// Rule groups of the model generate their load collectives through the real editor steps and
// the file LGRP.TMP. A Eurocode rule over G (gamma 1.35 / 1.0) and Q1, Q2 (category A, psi0 0.7)
// gives the 14 combinations of EN 1990 6.10 counted by hand: Q1 leading, G in 2 states times
// Q2 absent or 0.7 x 1.5 = 1.05 and Q1 absent or 1.5 give 8; Q2 leading 8 more of which the two
// without any Q repeat. With "a load case of the leading action must act unfavourably" the
// leading action is always present: 2 x 2 x 2 = 8. The first question generates both groups;
// the copy through the editors holds both again, the globals and factories as they were.
TEST_F(NchwPassTest, RuleGroupsGenerateThroughTheEditorSteps)
{
    Nachweis *n = modelCheck();
    LastkollektivGruppe *groups[2];
    for (int leading : {0, 1}) {
        LastkollektivGruppe *g = groups[leading] =
            New_Nachweis_LastkollektivGruppe(n, 0, 1 + leading, 1 + leading, "R", 100, nullptr);
        ASSERT_NE(g, nullptr);
        LkomRegel *r = Get_LastkollektivGruppe_LkomRegel(g);
        ASSERT_NE(r, nullptr);
        const int settings[8] = {1, 0, 0, 0, 0, 0, leading, 0};  // Eurocode, Tragfähigkeit
        std::copy(settings, settings + 8, r->settings);
    }
    const std::string lgrp = component + "LGRP.TMP";
    EXPECT_EQ(Count_LastkollektivGruppe_Lastkollektive(groups[0]), 14);
    EXPECT_FALSE(std::filesystem::exists(lgrp));
    EXPECT_FALSE(std::filesystem::exists(exchange));
    EXPECT_TRUE(Get_LastkollektivGruppe_LkomRegel(groups[1])->flags & LKOMREGEL_GENERIERT)
        << "the same pass generated the second group";
    EXPECT_EQ(Count_LastkollektivGruppe_Lastkollektive(groups[1]), 8);
    EXPECT_TRUE(g_errors.empty());

    // Collective 4 of the first group: G unfavourable 1.35, Q1 leading 1.5; collective 3 of the
    // second: G 1.0, Q1 leading 1.5, Q2 accompanying 1.05 (the list keeps single precision).
    auto rows = [](LastkollektivGruppe *g, int index) {
        std::vector<std::pair<const void *, double>> v;
        const Lastkollektiv *k = Get_LastkollektivGruppe_Lastkollektiv(g, index);
        for (int i = 0; k && i < Count_Lastkollektiv_Zeilen(k); ++i) {
            const LastkollektivZeile *z = Get_Lastkollektiv_Zeile(k, i);
            v.push_back({z->target, z->f1 * z->f2});
        }
        return v;
    };
    using Rows = std::vector<std::pair<const void *, double>>;
    const Rows four = rows(groups[0], 3), three = rows(groups[1], 2);
    ASSERT_EQ(four.size(), 2u);
    EXPECT_EQ(four[0].first, actions.g);
    EXPECT_NEAR(four[0].second, 1.35, 1e-6);
    EXPECT_EQ(four[1].first, actions.q1);
    EXPECT_NEAR(four[1].second, 1.5, 1e-6);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_NEAR(three[0].second, 1.0, 1e-6);
    EXPECT_NEAR(three[1].second, 1.5, 1e-6);
    EXPECT_EQ(three[2].first, actions.q2);
    EXPECT_NEAR(three[2].second, 0.7 * 1.5, 1e-6);

    // The copy: both rule groups, generated anew; what the copy changed for its pass is back.
    static const Factory_Table reading = *Default_Nachweis_Factories();
    const Factory_Table *savedReading = Set_Nachweis_Reading_Table(&reading);
    Factory_Table before{}, after{};
    Get_Nachweis_Factories(&before);
    NachweisGruppe *copy = Copy_NachweisGruppe(Global_NachweisGruppe, actions.actions);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Get_Nachweis_Reading_Table(), &reading);
    Get_Nachweis_Factories(&after);
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    Set_Nachweis_Reading_Table(savedReading);
    ASSERT_EQ(Count_NachweisGruppe_Nachweise(copy), 1);
    Nachweis *copied = Get_NachweisGruppe_Nachweis(copy, 0);
    ASSERT_EQ(Count_Nachweis_LastkollektivGruppen(copied), 2);
    EXPECT_EQ(Count_LastkollektivGruppe_Lastkollektive(Get_Nachweis_LastkollektivGruppe(copied, 0)), 14);
    EXPECT_EQ(Count_LastkollektivGruppe_Lastkollektive(Get_Nachweis_LastkollektivGruppe(copied, 1)), 8);
    Free_NachweisGruppe(copy);
    EXPECT_FALSE(std::filesystem::exists(lgrp));
}
