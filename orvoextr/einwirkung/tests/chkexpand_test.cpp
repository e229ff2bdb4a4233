// The check block expanded with the design factors of timber design: k_mod cases, k_def and
// deflection parts, load-collective parameter blocks, and the factors taken from the annex.
#include "orvoextr/einwirkung/chkinput.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/einwstate.h"
#include "orvoextr/einwirkung/lkomliste.h"
#include "orvoextr/extrem/tests/checkfixture.h"
#include "orvoextr/extrem/tests/checkrunfixture.h"

#include "nad/nadec0.h"
#include "nad/nadec5.h"
#include "nad/nadset.h"

namespace {

// Default options of block(): expansion alone, without the serviceability switch that the input
// file test adds.
const NachweisInputOptionen kExpand = {NWIN_EXPAND, nullptr};

// G permanent (class 0), Q variable category 1 (class 3 "kurz"), S variable category 7 (class 3).
class ChkExpand : public CheckRunTest {
protected:
    // The annex records and psi2 tables are shared between tests, and some tests here change them,
    // so each test starts from the defaults.
    void SetUp() override
    {
        CheckRunTest::SetUp();
        initEc0Nad(getEc0Nad());
        initEc5Nad(getEc5Nad());
        Reset_Psi2_Tabellen();
        lf.q->category = 1;
        lf.q->duration = 3;
        lf.s->category = 7;
        lf.s->duration = 3;
        checks = Create_NachweisGruppe_Empty();
    }
    void TearDown() override
    {
        // Freed before the base class cleans up; the load fixture, whose actions the rows use, is
        // a member and outlives this call.
        Free_NachweisGruppe(checks);
        CheckRunTest::TearDown();
    }
    // A check of the type with extremization 4 "E" over the three actions.
    Nachweis *check(int typ, NachweisData *data = nullptr, unsigned int flags = 1)
    {
        Nachweis *n = New_NachweisGruppe_Nachweis(checks, 0, 3, 1, "N", typ, data);
        Extremierung *e = New_Nachweis_Extremierung(n, flags, 4, 1, "E");
        // The four factors appear in the file in reverse order: Q, added as 1.5, 0.0, 0.7, 1.0, is
        // written "1.0000 0.7000 0.0000 1.5000".
        Add_Extremierung_Zeile(e, 1, lf.g, 1.35, 1.0, 1.0, 1.0);
        Add_Extremierung_Zeile(e, 1, lf.q, 1.5, 0.0, 0.7, 1.0);
        Add_Extremierung_Zeile(e, 1, lf.s, 1.5, 0.0, 0.5, 1.0);
        return n;
    }
    std::string block(const NachweisInputOptionen *options = &kExpand)
    {
        FILE *f = std::tmpfile();
        // EXPECT and not ASSERT, because a function that returns a value cannot use the fatal
        // form.
        EXPECT_EQ(1, Write_Nachweise_Input(f, checks, nullptr, options));
        std::string s = contentsOf(f);
        std::fclose(f);
        return s;
    }
    // The block from the first extremization line to the end line "0 /".
    std::string extremization(const std::string &text)
    {
        // Finds the first line that begins with the extremization type 4 set in check(). Without a
        // match the whole text comes back, so a failing comparison shows it.
        const size_t at = text.find("\n4 ");
        return at == std::string::npos ? text : text.substr(at + 1);
    }

    LoadFixture lf;
    NachweisGruppe *checks = nullptr;
};

// The unexpanded rows of the outer extremization. Expansion adds nested cases before them and
// leaves these rows as they were, so most expected texts end with them.
const char kPlainRows[] = "1 1.0000 1.0000 1.0000 1.3500 /\n"
                          "2 1.0000 0.7000 0.0000 1.5000 /\n"
                          "3 1.0000 0.5000 0.0000 1.5000 /\n";

// One case arises for each duration class that occurs. G alone has class 0 and gives 0.60 with one
// row; Q and S share class 3 and give 0.90 with three rows, G included. Classes without an action
// (0.70, 0.80) yield no case.
TEST_F(ChkExpand, KmodCasesOfType221)
{
    check(221);
    EXPECT_EQ(std::string("4 1 3 'E' 2 /\n"
                          "  2 / \n"
                          "  1 1 1 'Gruppe 1 (kmod = 0.60)' 1 /\n"
                          "  0 3 0 1.3000 0.6000 1.3000 \n"
                          "  1 1.0000 1.0000 1.0000 1.3500 /\n"
                          "  2 1 3 'Gruppe 2 (kmod = 0.90)' 1 /\n"
                          "  0 3 0 1.3000 0.9000 1.3000 \n"
                          "  1 1.0000 1.0000 1.0000 1.3500 /\n"
                          "  2 1.0000 0.7000 0.0000 1.5000 /\n"
                          "  3 1.0000 0.5000 0.0000 1.5000 /\n"
                          "/ #EOF\n")
                  + kPlainRows + "0 /\n",
              extremization(block()));
}

// Writes the expanded block and reads it with the same model, so that nested cases, their factors
// and the collective rows are shown to survive the trip.
TEST_F(ChkExpand, ExpandedBlockReadsBack)
{
    Nachweis *n = check(221);
    Lastkollektiv *k = New_Nachweis_Lastkollektiv(n, 2, 6, 1, "K");
    Add_Lastkollektiv_Zeile(k, 2, lf.lc101, 1.35, 1.0);
    Add_Lastkollektiv_Zeile(k, 2, lf.lc102, 1.5, 1.0);
    const std::string text = block();
    // Load collectives of 221: the largest row k_mod (0.9 of Q) between the two gamma_M.
    EXPECT_NE(std::string::npos, text.find("6 0 2 'K' 1 /\n0 3 0 1.3000 0.9000 1.3000 \n/ #EOF\n"
                                           "101 1.0000 1.3500 /\n102 1.0000 1.5000 /\n"));
    FILE *f = streamOf(text);
    NachweisGruppe *back = nullptr;
    // ASSERT stops here with the reader's messages, since `back` would be unusable below.
    ASSERT_EQ(1, Read_Nachweise(f, lf.group, &back, nullptr, nullptr, nullptr, 0, 0, nullptr,
                                nullptr))
        << messages.join("|").toStdString();
    std::fclose(f);
    Extremierung *e = Get_Nachweis_Extremierung(Get_NachweisGruppe_Nachweis(back, 0), 0);
    ASSERT_EQ(2, Count_Extremierung_Unterextremierungen(e));
    Extremierung *second = Get_Extremierung_Unterextremierung(e, 1);
    EXPECT_STREQ("Gruppe 2 (kmod = 0.90)", second->head.name);
    EXPECT_EQ(3, Count_Extremierung_Zeilen(second));
    // The length is checked before index 1, the k_mod between the two gamma_M, is read.
    ASSERT_GE(second->param.nDoubles, 3);
    EXPECT_DOUBLE_EQ(0.9, second->param.doubles[1]);
    // The outer extremization still has its own three rows; rows of the nested cases have not been
    // added to it.
    EXPECT_EQ(3, Count_Extremierung_Zeilen(e));
    Lastkollektiv *bk = Get_Nachweis_Lastkollektiv(Get_NachweisGruppe_Nachweis(back, 0), 0);
    EXPECT_DOUBLE_EQ(0.9, bk->param.doubles[1]);
    EXPECT_EQ(2, Count_Lastkollektiv_Zeilen(bk));
    Free_NachweisGruppe(back);
}

// Here duration classes do not split the rows: a single case holds all three actions, with both
// gamma_M at 1.0 and k_mod 1.10 (accidental) or 1.00 (type 224).
TEST_F(ChkExpand, AccidentalAndFireHaveOneCaseWithEveryRow)
{
    // The accidental bit shows up as 257 = 256 + 1, in the outer head and in the nested one.
    check(221, nullptr, 1 | EXTR_AUSSERGEWOEHNLICH);
    EXPECT_EQ(std::string("4 257 3 'E' 2 /\n"
                          "  1 / \n"
                          "  1 257 3 'Gruppe 1 (kmod = 1.10)' 1 /\n"
                          "  0 3 0 1.0000 1.1000 1.0000 \n")
                  + "  1 1.0000 1.0000 1.0000 1.3500 /\n  2 1.0000 0.7000 0.0000 1.5000 /\n"
                    "  3 1.0000 0.5000 0.0000 1.5000 /\n/ #EOF\n"
                  + kPlainRows + "0 /\n",
              extremization(block()));
    // A fresh group is needed because check() appends, and extremization() would find the first
    // check again.
    Free_NachweisGruppe(checks);
    checks = Create_NachweisGruppe_Empty();
    check(224);
    lf.s->duration = 7;  // class bits above 4: k_mod 0.0, in every case
    const std::string fire = extremization(block());
    // Position 0 means that the text starts with these lines; what follows them is not compared.
    EXPECT_EQ(0u, fire.find("4 1 3 'E' 2 /\n  1 / \n  1 1 3 'Gruppe 1 (kmod = 1.00)' 1 /\n"
                            "  0 3 0 1.0000 1.0000 1.0000 \n"));
}

// The last two columns are multiplied by 1 + k_def = 1.6. G goes from 1.35 to 2.16 and from 1.0 to
// 1.6, Q and S from 1.5 to 2.4, while their 0.0 stays 0.0.
TEST_F(ChkExpand, KdefFormOfType123)
{
    check(123);
    // Types 121-125: k_def 0.6.
    EXPECT_EQ(std::string("4 1 3 'E' 2 /\n  1 / \n  1 1 3 'kdef=0.60' 1 /\n  1 0 0   1 \n"
                          "  1 1.0000 1.0000 1.6000 2.1600 /\n"
                          "  2 1.0000 0.7000 0.0000 2.4000 /\n"
                          "  3 1.0000 0.5000 0.0000 2.4000 /\n/ #EOF\n")
                  + kPlainRows + "0 /\n",
              extremization(block()));
}

// Creep is added to the first two columns here, and the last column keeps its value. G gets 1.0 +
// 0.6 = 1.6, Q gets 1.0 + 0.18 and 0.7 + 0.18, and S stays unchanged because its psi2 is 0.
TEST_F(ChkExpand, DeflectionPartsOfType222WithFewInts)
{
    check(222, Create_NachweisData(222, 10, 3, nullptr));
    // k_def 0.6 (service class 1); Q category 1: m = 0.6 * 0.3 = 0.18; S category 7: psi2 0.
    const std::string rows = "  1 1.6000 1.6000 1.0000 1.3500 /\n"
                             "  2 1.1800 0.8800 0.0000 1.5000 /\n"
                             "  3 1.0000 0.5000 0.0000 1.5000 /\n";
    // Parts B and C differ in title and part number (2 and 3) but carry the same rows.
    EXPECT_EQ(std::string("4 1 3 'E' 2 /\n  2 / \n  1 1 3 'Teil B: wfin' 1 /\n  1 0 0   2 \n") + rows
                  + "  2 1 3 'Teil C: wnet,fin' 1 /\n  1 0 0   3 \n" + rows + "/ #EOF\n" + kPlainRows
                  + "0 /\n",
              extremization(block()));
}

// Part A looks at variable actions alone, so G is kept as a row of zeros and the row count stays
// 3. Part B leaves out the instantaneous share of G, so G has 0.6 where type 222 has 1.6; Q keeps
// 1.18 and 0.88.
TEST_F(ChkExpand, TableBOfType122)
{
    check(122);
    // k_def 0.6; table B: Q m = 0.18; S category 7 m = 0.
    EXPECT_EQ(std::string("4 1 3 'E' 2 /\n  2 / \n  1 1 3 'Teil A: wQ,inst < wA,req' 1 /\n"
                          "  1 0 0   1 \n  1 0.0 0.0 0.0 0.0 /\n"
                          "  2 1.0000 0.7000 0.0000 1.5000 /\n"
                          "  3 1.0000 0.5000 0.0000 1.5000 /\n"
                          "  2 1 3 'Teil B: wfin - wG,inst < wB,req' 1 /\n  1 0 0   2 \n"
                          "  1 0.6000 0.6000 1.0000 1.3500 /\n"
                          "  2 1.1800 0.8800 0.0000 1.5000 /\n"
                          "  3 1.0000 0.5000 0.0000 1.5000 /\n/ #EOF\n")
                  + kPlainRows + "0 /\n",
              extremization(block()));
}

// Goes through the complete input file and not just the check block. With the serviceability
// switch the first collective factor is replaced too: 1.6 for 101, 0.68 for 102 and 0.5 for 104.
TEST_F(ChkExpand, CheckRunWritesTheInputFileExpandedWithServiceabilityCollectives)
{
    Nachweis *n = check(222);
    Lastkollektiv *k = New_Nachweis_Lastkollektiv(n, 2, 6, 1, "K");
    Add_Lastkollektiv_Zeile(k, 2, lf.lc101, 1.35, 1.0);  // G: 1 + kdef
    Add_Lastkollektiv_Zeile(k, 2, lf.lc102, 1.5, 0.5);   // Q: f2 + kdef * psi2 = 0.5 + 0.18
    Add_Lastkollektiv_Zeile(k, 2, lf.lc104, 1.5, 0.5);   // S: f2 + kdef * 0 = 0.5
    // The file writer takes the model and the checks from these globals and parks them until the
    // restore below.
    Global_EinwirkungsGruppe = lf.group;
    Global_NachweisGruppe = checks;
    const NachweisInputOptionen options = {NWIN_EXPAND | NWIN_SLS, nullptr};
    ASSERT_EQ(1, Write_Nachweis_Input_File("NWIN.TMP", nullptr, nullptr, &options));
    EXPECT_NE(std::string::npos,
              file("NWIN.TMP").find("6 0 3 'K' 1 /\n  1 0 0   2 \n/ #EOF\n"
                                    "  101 1.6000 1.3500 /\n  102 0.6800 1.5000 /\n"
                                    "  104 0.5000 1.5000 /\n0 /\n"));
    EXPECT_EQ(1, Restore_Nachweis_Input("NWIN.TMP"));
    EXPECT_EQ(checks, Global_NachweisGruppe);
    // The fixture owns both objects, so the globals are cleared before it frees them.
    Global_EinwirkungsGruppe = nullptr;
    Global_NachweisGruppe = nullptr;
}

// Each refill builds on the settings left by the steps before it, so the order of the blocks
// matters.
TEST_F(ChkExpand, FactorsFromTheAnnexDefaults)
{
    NachweisBeiwerte r;
    Fill_NachweisBeiwerte_Default(&r, checks, 221);
    const double kmod[5] = {0.6, 0.7, 0.8, 0.9, 1.1};
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(kmod[i], r.kmod[i]);
    EXPECT_DOUBLE_EQ(1.0, r.kmod5);
    EXPECT_DOUBLE_EQ(0.6, r.kdef);
    EXPECT_EQ(6, r.caseCount);
    EXPECT_EQ(0, r.combinedSwitch);
    EXPECT_EQ(1, r.sls);
    EXPECT_DOUBLE_EQ(1.3, r.g1[0]);
    EXPECT_DOUBLE_EQ(1.0, r.g1[1]);
    EXPECT_DOUBLE_EQ(1.0, r.g2[3]);
    const double psi2[12] = {0, 0.3, 0.6, 0.8, 0.6, 0.3, 0, 0, 0, 0, 1.0, 0.5};
    // Categories run from 1 to 11; entry 0 of the expected array is a filler and is not compared.
    for (int c = 1; c <= 11; ++c)
        EXPECT_DOUBLE_EQ(psi2[c], Get_Psi2_Tabelle(0)[c]) << c;

    auto *settings = static_cast<NachweisGruppeData *>(checks->data);
    ASSERT_NE(nullptr, settings);
    // The snow switch raises psi2 of category 7 from 0 to 0.2 in the table, which the fill call
    // updates as well as `r`.
    settings->snow = 1;
    settings->holzInt[0] = 2;  // service class 3
    Fill_NachweisBeiwerte_Default(&r, checks, 222);
    EXPECT_DOUBLE_EQ(0.2, Get_Psi2_Tabelle(0)[7]);
    EXPECT_DOUBLE_EQ(0.5, r.kmod[0]);
    EXPECT_DOUBLE_EQ(2.0, r.kdef);

    // Service class 3 is still set, so the mean is taken from 0.7 and 0.9 and gives 0.8, not from
    // the 0.9 and 1.1 of service class 1.
    getEc5Nad()->windKmodMean = 1;
    Fill_NachweisBeiwerte_Default(&r, checks, 221);
    EXPECT_DOUBLE_EQ((0.7 + 0.9) / 2, r.kmod5);
    EXPECT_EQ(1, r.combinedSwitch);

    // Type 121 reports service class index 0 and k_def 0.6 although the settings still hold index
    // 2, and its psi2 comes from table 1.
    Fill_NachweisBeiwerte_Default(&r, checks, 121);
    EXPECT_EQ(5, r.caseCount);
    EXPECT_EQ(0, r.serviceClass);
    EXPECT_DOUBLE_EQ(0.6, r.kdef);
    EXPECT_DOUBLE_EQ(0.2, Get_Psi2_Tabelle(1)[7]);
    EXPECT_DOUBLE_EQ(1.1, r.kmod[4]);  // the built-in table
    // The annex record is shared, so the changed wind switch is taken back.
    initEc5Nad(getEc5Nad());
}

// Snow above NN + 1000 m: the national annex puts snow in "mittel" there and in "kurz" below;
// EN 1995-1-1 Table 3.1 (solid timber and CLT, service class 1) gives k_mod 0.60 ständig,
// 0.70 lang, 0.80 mittel, 0.90 kurz. A snow action with "auto" whose stored class is still
// "kurz" must run as "mittel" once the model takes the switch, from the project file or from the
// check editor's block.
TEST_F(ChkExpand, SnowAboveNN1000RunsWithTheMediumTermKmod)
{
    check(221);
    lf.q->duration = 1;                  // lang, chosen by hand
    // The automatic mark shares the field with the class, which is why the checks below mask the
    // class out.
    lf.s->duration = 3 | KLED_AUTO;      // kurz, automatic, stale
    auto *settings = static_cast<NachweisGruppeData *>(checks->data);
    ASSERT_NE(nullptr, settings);
    settings->snow = 1;
    const std::string text = writtenBy(Write_NachweisGruppe, checks);
    FILE *f = streamOf(text);
    // Reading resolves the rows to the actions of lf.group and refreshes their automatic classes,
    // so the effect is visible in lf.s itself.
    NachweisGruppe *back = Read_NachweisGruppe(f, lf.group);
    std::fclose(f);
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(2, lf.s->duration & KLED_MASK);
    EXPECT_TRUE(lf.s->duration & KLED_AUTO);
    EXPECT_EQ(1, lf.q->duration & KLED_MASK) << "a class chosen by hand stays";
    // The group read back replaces the fixture's, so block() writes it and TearDown frees it.
    Free_NachweisGruppe(checks);
    checks = back;
    const std::string run = extremization(block());
    // G (0.60), Q as "lang" (0.70) and S as "mittel" (0.80) form three cases, so snow is in the
    // third. No action is left in "kurz", hence no 0.90.
    EXPECT_NE(std::string::npos, run.find("'Gruppe 3 (kmod = 0.80)'")) << run;
    EXPECT_EQ(std::string::npos, run.find("kmod = 0.90")) << run;

    // Below NN + 1000 m the same action is "kurz" again.
    settings = static_cast<NachweisGruppeData *>(checks->data);
    settings->snow = 0;
    f = streamOf(writtenBy(Write_NachweisGruppe, checks));
    back = Read_NachweisGruppe(f, lf.group);
    std::fclose(f);
    ASSERT_NE(nullptr, back);
    // This group is not needed further; reading it has already set the class of lf.s.
    Free_NachweisGruppe(back);
    EXPECT_EQ(3, lf.s->duration & KLED_MASK);

    // The rule of the automatic class itself.
    EXPECT_EQ(2, Auto_KLED_Class_Snow(2, 7, 1));
    EXPECT_EQ(3, Auto_KLED_Class_Snow(2, 7, 0));
    EXPECT_EQ(3, Auto_KLED_Class_Snow(2, 8, 1)) << "wind stays kurz";
}

// An extremization takes the largest class among its actions: 0, 3 and 3 give 3.
TEST_F(ChkExpand, LoadDurationClasses)
{
    Nachweis *n = check(221);
    Extremierung *e = Get_Nachweis_Extremierung(n, 0);
    EXPECT_EQ(3, Get_Extremierung_KLED(e, 1));
    lf.s->category = 8;
    // For category 8 with the automatic mark the last argument decides: 0 leaves class 3, 1 gives
    // class 5, which lies beyond the table classes 0 to 4.
    lf.s->duration = 3 | KLED_AUTO;
    EXPECT_EQ(3, Get_Extremierung_KLED(e, 0));
    EXPECT_EQ(5, Get_Extremierung_KLED(e, 1));
    EXPECT_EQ(5, Get_Einwirkung_KLED(lf.s, 1));
    EXPECT_EQ(0, Get_Einwirkung_KLED(lf.g, 1));
    lf.g->duration = 9;  // above 4 counts as 0
    Lastkollektiv *k = New_Nachweis_Lastkollektiv(n, 2, 6, 1, "K");
    Add_Lastkollektiv_Zeile(k, 2, lf.lc101, 1.0, 1.0);
    EXPECT_EQ(0, Get_Lastkollektiv_KLED(k, 1));
}

} // namespace
