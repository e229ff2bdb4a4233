// Print tables and calc-input lines of load collectives, the calc-input lines of a generation
// rule read back by the model.
#include "nchwdruckfixture.h"

#include "nachweise/nchwgen.h"
#include "nachweise/nchwholz.h"
#include "nachweise/nchwlkom.h"
#include "nachweise/nchwlkomdruck.h"
#include "nachweise/nchwseiten.h"

#include "orvoextr/einwirkung/lkomliste.h"
#include "orvoextr/extrem/tests/checkfixture.h"

namespace {

// Fixture with one check, number 7, whose type is a member that the tests edit. They set up
// actions and load cases, add load collectives by hand and compare the printed text, in which
// column widths and control bytes count as much as the numbers.
class NchwLkomDruckTest : public NchwDruckTest {
protected:
    void SetUp() override
    {
        NchwDruckTest::SetUp();
        Set_Lkom_RBTree_Test_Failures(0, -1);
        check = New_Nchw_Nachweis();
        // The check points at the member typ, so a test switches the type of the existing check by
        // assigning to typ.nachweistyp.
        check->typ = &typ;
        check->flags = 1;
        check->nummer = 7;
    }
    void TearDown() override
    {
        // The limits are global, and one test lowers them to 10; later generations would stop
        // early without this.
        Set_Lkom_Generation_Limits(3000, 3000, 2000, 100);
        Init_Lkom_Generation();
        NchwDruckTest::TearDown();
    }
    // n Lastfälle 1..n of one variable action (category A, kurz), m imperfections.
    static void lastfaelle(int n, int m)
    {
        std::vector<int> numbers;
        for (int i = 1; i <= n; ++i)
            numbers.push_back(i);
        setupAktionen({{1, 2, 0, 3, 0}}, m, numbers);
    }
    // Returns the printed table and expects success. Without a rule the title names only the
    // check, with one it also names the rule's number.
    std::string tabelle(const NchwTreeLkomRegel *rule = nullptr)
    {
        return captured([&](FILE *f) { EXPECT_EQ(Print_Lkom_Tabelle(check, rule, f), 1); });
    }
    static bool has(const std::string &text, const std::string &part)
    {
        return text.find(part) != std::string::npos;
    }
    NchwTypDef typ{};
    NchwTreeNachweis *check = nullptr;
};

TEST_F(NchwLkomDruckTest, LinesOrBlocksByTheNumberOfColumns)
{
    typ.nachweistyp = 31;
    typ.rechenmodus = 1;
    addLkom(check, 1, "K1", {{1, 1.0, 1.35}});
    // With 25 load cases the table no longer fits, so each collective gets a block that lists only
    // its own load cases, here one line with 1.0 x 1.35 = 1.35. With 24 it is still one table with
    // a column per load case.
    lastfaelle(25, 0);
    std::string out = tabelle();
    EXPECT_TRUE(has(out, "1 0 -1 -1 3\n0.0 4.0 10.0\n  LF  Fakt.\n"
                         " \316{\316R0xf00} \316bLK 1: (SV)\316r\n   1  1.35\n#END_OF_TEXT\n\n"))
        << out;
    // The widths grow by 5.0 per load case: 6.7 + 24 x 5 = 126.7 here and 6.7 + 20 x 5 = 106.7 in
    // the table with imperfections.
    lastfaelle(24, 0);
    out = tabelle();
    EXPECT_TRUE(has(out, "#SHOWTABLE\n0 1 2\n \316HLastkollektive zum Nachweis 7\316r\n"
                         " Faktorisierung der Lastf\204lle. Negative Lastfallnummern beziehen "
                         "sich auf Imperfektionen\n"
                         " BS=Bemessungssituation, SV=st\204ndig und vor\201bergehend, "
                         "A=au\341ergew\224hnlich, E=Erdbeben\n"
                         "1 0 -1 -1 2 0 0 0 0 0 0 0 2\n6.0 126.7\n  LK     1    2 "))
        << out;
    EXPECT_TRUE(has(out, "  23   24    BS\n    1   1.35  -    -  ")) << out;

    // A nonlinear ordinary type: the imperfections count as columns.
    typ.nachweistyp = 211;
    typ.rechenmodus = 2;
    // 20 + 6 = 26 columns exceed 24 and give blocks; 20 + 3 = 23 below still give a table, with
    // the imperfections as -1 to -3.
    lastfaelle(20, 6);
    EXPECT_TRUE(has(tabelle(), "1 0 -1 -1 3\n0.0 4.0 10.0\n  LF  Fakt.\n \316{\316R0xf00} "
                               "\316bLK 1:\316r\n"));
    lastfaelle(20, 3);
    out = tabelle();
    EXPECT_TRUE(has(out, "#SHOWTABLE\n0 1 1\n")) << out;
    EXPECT_TRUE(has(out, "1 0 -1 -1 3 0 0 0 0 0 0 0 2\n6.0 106.7 123.0\n")) << out;
    EXPECT_TRUE(has(out, "  19   20    -1   -2   -3 \n")) << out;
}

TEST_F(NchwLkomDruckTest, LineCellsSituationKmodAndGammaM)
{
    // G ständig, Q kurz, S accidental sehr kurz, E seismic mittel; Lastfall n of action n.
    setupAktionen({{1, 1, 0, 0, 0}, {2, 2, 0, 3, 0}, {3, 99, 0, 4, 0}, {4, 100, 0, 2, 0}});
    typ.rechenmodus = 1;
    // A cell shows the product of the two factors: 1.0 x 100.0 gives 100.0 with one decimal so
    // that it fits, 0.7 x 1.5 gives 1.05. Load cases outside the collective get a dash.
    addLkom(check, 1, "K1", {{1, 1.0, 100.0}, {2, 0.7, 1.5}});
    addLkom(check, 2, "K2", {{3, 1.0, 1.0}, {4, 1.0, 1.0}});
    addLkom(check, 3, "K3", {{1, 1.0, 1.0}, {4, 1.0, 1.0}});
    const std::string lk1 = "    1  100.0 1.05  -    -  ";
    const std::string lk2 = "    2    -    -   1.00 1.00";
    const std::string lk3 = "    3   1.00  -    -   1.00";

    // This type has neither a situation nor timber columns, so the lines end after the load cases.
    typ.nachweistyp = 211;
    EXPECT_TRUE(has(tabelle(), "  LK     1    2    3    4 \n" + lk1 + "\n" + lk2 + "\n"));

    typ.nachweistyp = 121;
    // The shortest action of a collective decides kmod: K1 has kurz, 0.90, K2 sehr kurz, 1.10, and
    // K3 mittel, 0.80. K2 holds an accidental and a seismic action and counts as A, so the seismic
    // 1.25 appears only for K3.
    Nachweis_Global_Settings().gammaM[1] = 1.25;  // seismic
    const std::string kopf = "  LK     1    2    3    4    BS  k\316\\mod\316r  \300\316\\M\316r\n";
    EXPECT_TRUE(has(tabelle(), kopf + lk1 + "  SV  0.90 1.30\n" + lk2 + "  A   1.10 1.00\n" + lk3
                                   + "  E   0.80 1.25\n"));

    typ.nachweistyp = 225;
    // Here gamma_M comes from the national annex values: 1.05 for the accidental K2, while the
    // seismic K3 takes the same 1.20 as the ordinary K1.
    getEc5Nad()->gammaMSolid = 1.2;
    getEc5Nad()->gammaMAccidental = 1.05;
    EXPECT_TRUE(has(tabelle(), kopf + lk1 + "  SV  0.90 1.20\n" + lk2 + "  A   1.10 1.05\n" + lk3
                                   + "  E   0.80 1.20\n"));
    EXPECT_STREQ(Get_Lkom_Situation_Text(check->firstLkom->next), "A ");

    NchwTreeLkomRegel rule{};
    rule.nummer = 3;
    EXPECT_TRUE(has(tabelle(&rule),
                    " \316HLastkollektive der Generierungsvorschrift 3 zum Nachweis 7\316r\n"));
}

// The editor tables of the model's fixture actions G (Lastfall 1), Q1 (2), Q2 (3), a check of
// the type with one generation rule over them generated once and stored.
class NchwRegelLkomTest : public NchwLkomDruckTest {
protected:
    // The base SetUp must run first because it creates the check that the rule is attached to.
    void SetUp() override
    {
        NchwLkomDruckTest::SetUp();
        setupAktionen({{1, 1, 0, 0, 0}, {2, 2, 0, 3, 0}, {3, 2, 0, 1, 0}});
        typ.nachweistyp = 221;
        typ.rechenmodus = 1;
        typ.regelDefault = 2;
        typ.grenzDefault = 1;
        typ.kombiDefault = 1;
        typ.charScale = 1.0;
        rule = New_Nchw_LkomRegel(check);
        rule->regel = 1;
        rule->nummer = 1;
        // The rule count is kept by hand beside the list of rules.
        ++check->regelCount;
        // The order matters: the rule's settings are applied, the factor tables built from them,
        // and the rule's own factors put in before the generation reads them. Saving stores the
        // result in the rule, including the count 14, and the last call clears the generation, so
        // a test starts with only the stored rule.
        Apply_Lkom_Regel(rule);
        Init_Lkom_Faktor_Tabellen();
        Restore_Lkom_Regel_Faktoren(rule);
        Do_Generate_Lkoms();
        Save_Lkom_Regel(check, rule);
        Init_Lkom_Generation();
    }
    NchwTreeLkomRegel *rule = nullptr;
};

// EN 1990 by hand (the model of NchwLkomTest): 14 collectives over G, Q1, Q2. Read back by the
// model with psi in f2, gamma in f1 and the timber parameters gamma_M solid, kmod, gamma_M
// glulam.
TEST_F(NchwRegelLkomTest, Type221RuleReadsBackIntoTheModel)
{
    ASSERT_EQ(rule->generiert, 14);
    // Differs from the 1.3 of solid timber, so the third parameter cannot be mistaken for the
    // first when it is read back.
    getEc5Nad()->gammaMGlulam = 1.25;
    FILE *f = std::tmpfile();
    // Positions count from 0: the first check and its first rule. The return value is the number
    // of collectives written.
    ASSERT_EQ(Write_Generated_Lkoms(0, 0, f), 14);
    std::rewind(f);
    GoldenActions model;
    Reset_Nachweis_Module_State();
    Nachweis *n = Create_Nachweis(0, 7, 1, "N", 221, nullptr);
    LastkollektivGruppe *g = New_Nachweis_LastkollektivGruppe(n, 0, 1, 500, "L", 0, nullptr);
    // The reader resolves the load case numbers of the text against the model's actions, which is
    // why the lines can be compared with model.g and model.q1.
    LkomListe *l = Read_LkomListe(f, g, model.actions);
    std::fclose(f);
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(Count_LkomListe(l), 14);
    // LK 4: G 1.0 x 1.35, Q1 leading 1.0 x 1.5; kmod of Q1 (kurz) 0.9.
    const Lastkollektiv *k4 = Get_LkomListe_Lastkollektiv(l, 3);
    ASSERT_EQ(Count_Lastkollektiv_Zeilen(k4), 2);
    EXPECT_EQ(Get_Lastkollektiv_Zeile(k4, 0)->target, model.g);
    EXPECT_DOUBLE_EQ(Get_Lastkollektiv_Zeile(k4, 0)->f2, 1.0);
    EXPECT_NEAR(Get_Lastkollektiv_Zeile(k4, 0)->f1, 1.35, 1e-6);
    EXPECT_EQ(Get_Lastkollektiv_Zeile(k4, 1)->target, model.q1);
    EXPECT_NEAR(Get_Lastkollektiv_Zeile(k4, 1)->f1, 1.5, 1e-6);
    // Guards the accesses below, which read up to doubles[2].
    ASSERT_EQ(k4->param.nDoubles >= 3, true);
    EXPECT_NEAR(k4->param.doubles[0], 1.3, 1e-9);
    EXPECT_NEAR(k4->param.doubles[1], 0.9, 1e-9);
    EXPECT_NEAR(k4->param.doubles[2], 1.25, 1e-9);
    // LK 1 holds only G: kmod ständig 0.6; LK 11 G and Q2 (lang): 0.7.
    EXPECT_NEAR(Get_LkomListe_Lastkollektiv(l, 0)->param.doubles[1], 0.6, 1e-9);
    EXPECT_NEAR(Get_LkomListe_Lastkollektiv(l, 10)->param.doubles[1], 0.7, 1e-9);
    Free_LkomListe(l);

    // The flag words of accidental and seismic collectives become the model's situations.
    f = std::tmpfile();
    // Write_Lkom_Eintrag writes a single entry, so the line with the count, which the reader
    // expects first, is written by hand.
    std::fputs(" 2 /\n", f);
    Write_Lkom_Eintrag(f, check, addLkom(check, 1, "A", {{1, 1.0, 1.0}}), 256);
    Write_Lkom_Eintrag(f, check, addLkom(check, 2, "E", {{2, 0.3, 1.0}}), 512);
    std::rewind(f);
    l = Read_LkomListe(f, g, model.actions);
    std::fclose(f);
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(Count_LkomListe(l), 2);
    EXPECT_TRUE(Get_LkomListe_Lastkollektiv(l, 0)->head.type & EXTR_AUSSERGEWOEHNLICH);
    EXPECT_TRUE(Get_LkomListe_Lastkollektiv(l, 1)->head.type & EXTR_ERDBEBEN);
    // The factor passes through a float, so 0.3 comes back as about 0.30000001 and not as the
    // double 0.3.
    EXPECT_DOUBLE_EQ(Get_Lastkollektiv_Zeile(Get_LkomListe_Lastkollektiv(l, 1), 0)->f2,
                     double(0.3f));
    Free_LkomListe(l);
    Free_Nachweis(n);
}

TEST_F(NchwRegelLkomTest, StoredCountDecidesAndTheFreshCountIsAnnounced)
{
    // Stored 0: nothing, even though a fresh generation gives 14.
    rule->generiert = 0;
    EXPECT_EQ(captured([&](FILE *f) { EXPECT_EQ(Write_Regel_Lkoms(check, rule, f), 0); }), "");
    // Stored 3, fresh 14: announced and written 14, stored 14.
    rule->generiert = 3;
    // The count line must match the entries that follow. The stored 3 only says that there is
    // something to write; the fresh 14 is announced and stored.
    const std::string out =
        captured([&](FILE *f) { EXPECT_EQ(Write_Regel_Lkoms(check, rule, f), 14); });
    EXPECT_EQ(out.substr(0, 6), " 14 /\n");
    size_t blocks = 0;
    // In the timber form each entry has one such mark after its modifier line, so counting the
    // marks counts the entries.
    for (size_t p = out.find(" / #EOF\n"); p != std::string::npos; p = out.find(" / #EOF\n", p + 1))
        ++blocks;
    EXPECT_EQ(blocks, 14u);
    EXPECT_EQ(rule->generiert, 14);
    // The generation stops at its limit: nothing written, the rule stores the negative count.
    Set_Lkom_Generation_Limits(10, 10, 10, 10);
    // The limit of 10 lies below the 14 collectives of this rule. No count line may appear either,
    // or a reader would wait for entries.
    EXPECT_EQ(captured([&](FILE *f) { EXPECT_EQ(Write_Regel_Lkoms(check, rule, f), 0); }), "");
    EXPECT_LT(rule->generiert, 0);
}

TEST_F(NchwRegelLkomTest, PositionsThatNameNoNodeWriteNothing)
{
    FILE *f = std::tmpfile();
    EXPECT_EQ(Write_Generated_Lkoms(-1, 0, f), 0);
    EXPECT_EQ(Write_Generated_Lkoms(0, -1, f), 0);
    // There is one check with one rule, so index 1 is already past the end in either position.
    EXPECT_EQ(Write_Generated_Lkoms(1, 0, f), 0);
    EXPECT_EQ(Write_Generated_Lkoms(0, 1, f), 0);
    EXPECT_EQ(Write_Generated_Lkoms(0, 0, nullptr), 0);
    // The offset is still 0, so the refused calls did not leave even a count line behind.
    EXPECT_EQ(std::ftell(f), 0L);
    std::fclose(f);
    // A stream that refuses writing is reported, not taken for success.
    FILE *ro = std::fopen("/dev/null", "r");
    ASSERT_NE(ro, nullptr);
    EXPECT_EQ(Write_Generated_Lkoms(0, 0, ro), -1);
    std::fclose(ro);
}

TEST_F(NchwRegelLkomTest, PlainFormOfOtherTypesAndTheTimberWriters)
{
    // The plain form has neither a modifier line nor an #EOF mark; psi and gamma follow the load
    // case number directly.
    typ.nachweistyp = 211;
    std::string out = captured([&](FILE *f) { Write_Regel_Lkoms(check, rule, f); });
    EXPECT_EQ(out.substr(0, 6), " 14 /\n");
    EXPECT_TRUE(has(out, "    4 0 2 'LK 4 (auto)                   ' /\n"
                         "        1 1.000000 1.350000 /\n"
                         "        2 1.000000 1.500000 /\n"))
        << out;
    // The timber types through their writers: the modifier line tells which.
    const struct {
        int typ;
        const char *modifier;
    } faelle[] = {{121, "    0 2 0 1.300000 0.900000 \n"},
                  {125, "    0 2 0 1.300000 0.900000 \n"},
                  {221, "    0 3 0 1.300000 0.900000 1.300000 \n"},
                  {225, "    0 3 0 1.300000 0.900000 1.300000 \n"}};
    for (const auto &fall : faelle) {
        typ.nachweistyp = fall.typ;
        out = captured([&](FILE *f) { Write_Regel_Lkoms(check, rule, f); });
        EXPECT_TRUE(has(out, std::string("    4 0 2 'LK 4 (auto)                   ' 1 /\n")
                                 + fall.modifier + " / #EOF\n        1 1.000000 1.350000 /\n"))
            << fall.typ << out;
    }
    // Fire (the generation takes the accidental situation of type 224): gamma_M,fi twice.
    typ.nachweistyp = 224;
    // In the accidental situation the permanent action has gamma 1.0, so LK 1 shows 1.000000 where
    // the ordinary types have other factors in their collectives.
    out = captured([&](FILE *f) { Write_Regel_Lkoms(check, rule, f); });
    EXPECT_TRUE(has(out, "    1 0 1 'LK 1 (auto)                   ' 1 /\n"
                         "    0 3 0 1.00 1.00 1.00 \n / #EOF\n        1 1.000000 1.000000 /\n"))
        << out;
}

TEST_F(NchwLkomDruckTest, EntryFlagsOfAccidentalAndSeismicCollectives)
{
    setupAktionen({{1, 1, 0, 0, 0}, {2, 99, 0, 4, 0}, {3, 100, 0, 2, 0}});
    EXPECT_EQ(Get_Lkom_Flags(addLkom(check, 1, "K", {{1, 1, 1}})), 0);
    // One accidental load case is enough to set the flag for the whole collective.
    EXPECT_EQ(Get_Lkom_Flags(addLkom(check, 2, "K", {{1, 1, 1}, {2, 1, 1}})), 256);
    EXPECT_EQ(Get_Lkom_Flags(addLkom(check, 3, "K", {{3, 1, 1}})), 512);
    NchwTreeLastkollektiv *beide = addLkom(check, 4, "K", {{2, 1, 1}, {3, 1, 1}});
    // The flags are bits and add up: 256 + 512 = 768. The situation text has room for one letter
    // only and prefers A.
    EXPECT_EQ(Get_Lkom_Flags(beide), 768);
    EXPECT_STREQ(Get_Lkom_Situation_Text(beide), "A ");
}

TEST_F(NchwLkomDruckTest, RowWiseTableOfTheShownCollectivesOwner)
{
    // Without a shown collective there is no owner to print, so nothing is written and the result
    // is 0.
    EXPECT_EQ(captured([](FILE *f) { EXPECT_EQ(Print_Generated_Lkoms_Zeilenweise(f), 0); }), "");
    lastfaelle(2, 1);
    addLkom(check, 5, "K5", {{1, 1.0, 1.35}});
    // The shown collective only leads to its owner; both collectives of the check are printed. The
    // rows are numbered 1 and 2, not 5 and 6, and load case -1 goes to the imperfection column 1.
    Nchw_Page_State().lkom = addLkom(check, 6, "K6", {{2, 1.0, 1.5}, {-1, 1.0, 1.0}});
    // The load case part is at least 24 characters wide so that its heading fits; two cells of 5
    // characters leave 14 blanks.
    const std::string fill(14, ' ');  // 24 - 5 x 2 load cases
    EXPECT_EQ(captured([](FILE *f) { EXPECT_EQ(Print_Generated_Lkoms_Zeilenweise(f), 1); }),
              "#SHOWTABLE\n0 1 0\n generierte Lastkollektive (zeilenweise)\n2 0 -1 -1 2\n"
              "6.0 30.000000\n Last-  Faktoren der Lastf\204lle  Imperfekt.\n"
              " koll.    1    2" + fill + "    1\n"
              "    1   1.35  -  " + fill + "  -  \n"
              "    2    -   1.50" + fill + " 1.00\n"
              "#END_OF_TEXT\n\n");
    // The page state is global and would keep pointing at a collective of this finished test.
    Nchw_Page_State().lkom = nullptr;
}

} // namespace
