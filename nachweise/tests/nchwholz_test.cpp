// Combination input and print tables of the timber check types.
#include "nchwdruckfixture.h"

#include "nachweise/nchwholz.h"

namespace {

// The tests build one timber check, give it factor rows and compare the text from the combination
// writers and print functions with expected lines. The rows enter through rule() or addLkom(); the
// load duration class and kind of the action behind each load case then decide k_mod, gamma_M and
// the creep share. Results also depend on two shared stores, Nachweis_Global_Settings() and
// getEc5Nad(). Several tests change these between calls, so the order of statements inside a test
// matters.
const NchwFaktorzeile G{1, 1.0, 1.0, 1.35, 1.0};
// Columns of a row: load case number, two combination factors, upper gamma, lower gamma. Q can
// thus enter with 1.0 or 0.7, and with 1.5 or 0.0 when it acts favourably.
const NchwFaktorzeile Q{2, 1.0, 0.7, 1.5, 0.0};
const NchwFaktorzeile W{3, 1.0, 0.6, 1.5, 0.0};
const NchwFaktorzeile S{4, 1.0, 1.0, 1.0, 0.0};
const NchwFaktorzeile E{5, 1.0, 1.0, 1.0, 0.0};
// Covers the fallback for a row without an action: such a row is treated as fully lasting (psi2 =
// 1.00), which the deflection tests show as 1.0 + 1.0 * 0.6 = 1.60.
const NchwFaktorzeile OHNE{99, 1.0, 0.7, 1.5, 0.0};  // no such Lastfall

// The unmodified input rows, which the k_mod writers append after the #EOF mark. The case blocks
// before the mark use two decimals, these rows six.
const char ROWS_GQW[] = "        1 1.000000 1.000000 1.350000 1.000000 /\n"
                        "        2 1.000000 0.700000 1.500000 0.000000 /\n"
                        "        3 1.000000 0.600000 1.500000 0.000000 /\n";

// Supplies five actions and one active check of type 121 numbered 7. The tests call the DIN and
// the EC5 functions on this same check, because the function called selects the standard, not the
// type number.
class NchwHolzTest : public NchwDruckTest {
protected:
    void SetUp() override
    {
        NchwDruckTest::SetUp();
        // G ständig, Q category A kurz, W wind kurz (class chosen automatically), S accidental
        // sehr kurz, E seismic mittel; Lastfall n belongs to action n.
        setupAktionen({{1, 1, 0, 0, 0},
                       {2, 2, 0, 3, 0},
                       {3, 2, 7, 3, 1},
                       {4, 99, 0, 4, 0},
                       {5, 100, 0, 2, 0}});
        // typ is a member and not a local of SetUp because the check keeps a pointer to it. It has
        // to stay valid through the test body and TearDown.
        typ.nachweistyp = 121;
        check = New_Nchw_Nachweis();
        check->typ = &typ;
        check->flags = 1;
        check->nummer = 7;
    }
    // Every rule gets number 1 and the name E1, so the expected headers look alike even when a
    // test adds several rules to the check.
    NchwTreeExtremierung *rule(const std::vector<NchwFaktorzeile> &rows, int basis = 1)
    {
        return addExtremierung(check, 1, "E1", basis, rows);
    }
    NchwTypDef typ{};
    NchwTreeNachweis *check = nullptr;
};

// G is permanent (k_mod 0.60), Q and W are short-term (0.90), which gives two levels. Case 1 holds
// G alone, case 2 holds all three rows, since a case takes every row whose k_mod does not exceed
// its own. The third number in a case header is its row count, here 1 and then 3.
TEST_F(NchwHolzTest, DinKmodCasesOneCasePerLevelWithTheRowsUpToIt)
{
    NchwTreeExtremierung *e = rule({G, Q, W});
    EXPECT_EQ(captured([&](FILE *f) { Write_Kmod_Kombinationen_DIN(f, check, e, 0); }),
              std::string("    1 0 3 'E1' 2 /\n"
                          "    2 / \n"
                          "    1 0 1 'Gruppe 1 (kmod = 0.60)' 1 /\n"
                          "    0 2 0 1.300000 0.600000 \n"
                          "   1    1.00  1.00   1.35  1.00\n"
                          "    2 0 3 'Gruppe 2 (kmod = 0.90)' 1 /\n"
                          "    0 2 0 1.300000 0.900000 \n"
                          "   1    1.00  1.00   1.35  1.00\n"
                          "   2    1.00  0.70   1.50  0.00\n"
                          "   3    1.00  0.60   1.50  0.00\n"
                          " / #EOF\n")
                  + ROWS_GQW);
    // The printed groups must hold the same rows as the written cases, so a change to the grouping
    // has to show up in both outputs.
    EXPECT_EQ(captured([&](FILE *f) { Print_Kmod_Gruppen_DIN(f, e); }),
              " \316{\316R0xf00} \316bGruppe 1 (kmod = 0.60)\316r\n"
              "   1    1.00  1.00   1.35  1.00\n"
              " \316{\316R0xf00} \316bGruppe 2 (kmod = 0.90)\316r\n"
              "   1    1.00  1.00   1.35  1.00\n"
              "   2    1.00  0.70   1.50  0.00\n"
              "   3    1.00  0.60   1.50  0.00\n"
              "#END_OF_TEXT\n\n");
}

// An accidental or seismic action replaces the grouping by levels with a single case. Its k_mod
// comes from that action and not from the largest value: with G, Q and E the result is 0.8 from E,
// although Q alone would give 0.9.
TEST_F(NchwHolzTest, DinAccidentalAndSeismicRulesWriteOneCase)
{
    struct Fall {
        std::vector<NchwFaktorzeile> rows;
        const char *modifier;
    } faelle[] = {
        {{G, Q, S}, "    0 2 0 1.000000 1.100000 \n"},     // accidental gamma_M and its kmod
        {{G, E, S}, "    0 2 0 1.000000 1.100000 \n"},     // accidental before seismic
        {{G, Q, E}, "    0 2 0 1.300000 0.800000 \n"},     // seismic gamma_M, its kmod
    };
    for (const Fall &fall : faelle) {
        NchwTreeExtremierung *e = rule(fall.rows);
        const std::string out =
            captured([&](FILE *f) { Write_Kmod_Kombinationen_DIN(f, check, e, 256); });
        // Everything before the #EOF mark is compared, which also proves that a single case lists
        // no rows of its own. The 256 passed in reappears as the second header number.
        EXPECT_EQ(out.substr(0, out.find(" / #EOF\n")),
                  std::string("    1 256 3 'E1' 1 /\n") + fall.modifier);
    }
    // A rule without rows still writes its header and the end mark, with zero cases between them,
    // so the block stays complete.
    NchwTreeExtremierung *leer = rule({});
    EXPECT_EQ(captured([&](FILE *f) { Write_Kmod_Kombinationen_DIN(f, check, leer, 0); }),
              "    1 0 0 'E1' 2 /\n    0 / \n / #EOF\n");
}

// An EC5 modifier line carries three values: gamma_M, k_mod and the gamma_M for glulam. The last
// one becomes visible once gammaMGlulam differs from 1.3.
TEST_F(NchwHolzTest, Ec5ModifierLinesAndWindKmod)
{
    NchwTreeExtremierung *e = rule({G, Q});
    EXPECT_NE(captured([&](FILE *f) { Write_Kmod_Kombinationen_EC5(f, check, e, 0); })
                  .find("    0 3 0 1.300000 0.900000 1.300000 \n"),
              std::string::npos);
    // Wind (kurz 0.9, sehr kurz 1.1 in service class 1): the mean only with the annex switch.
    const NchwEinwirkung *wind = Find_Nchw_Einwirkung(3);
    EXPECT_DOUBLE_EQ(Get_Kmod_EC5(wind), 0.9);
    // The mean of the two classes is (0.9 + 1.1) / 2 = 1.0. The factor is worked out on each call,
    // so the wind pointer fetched earlier sees the new switch.
    getEc5Nad()->windKmodMean = 1;
    EXPECT_DOUBLE_EQ(Get_Kmod_EC5(wind), 1.0);
    EXPECT_DOUBLE_EQ(Get_Kmod_EC5(Find_Nchw_Einwirkung(2)), 0.9);  // not wind
    Nachweis_Global_Settings().nutzungsklasse = 2;
    EXPECT_DOUBLE_EQ(Get_Kmod_EC5(wind), 0.8);  // (0.7 + 0.9) / 2 in service class 3

    NchwTreeExtremierung *tiefebene = rule({G, Q});
    // With autoKind 4 both gamma_M values are written as 1.0, even though glulam is set to 1.25
    // below. k_mod still follows the rows and stays 0.9.
    tiefebene->autoKind = 4;
    // Back to service class 1, because the class 3 set above would give 0.7 instead of 0.9 for the
    // short-term load.
    Nachweis_Global_Settings().nutzungsklasse = 0;
    getEc5Nad()->gammaMGlulam = 1.25;
    EXPECT_NE(captured([&](FILE *f) { Write_Kmod_Kombinationen_EC5(f, check, tiefebene, 0); })
                  .find("    0 3 0 1.000000 0.900000 1.000000 \n"),
              std::string::npos);
    NchwTreeExtremierung *sonder = rule({G, S});
    EXPECT_NE(captured([&](FILE *f) { Write_Kmod_Kombinationen_EC5(f, check, sonder, 0); })
                  .find("    1 0 2 'E1' 1 /\n    0 3 0 1.000000 1.100000 1.000000\n / #EOF\n"),
              std::string::npos);
    // The seismic case keeps the normal factors, 1.3 and the 1.25 set above for glulam, while
    // k_mod is 0.8 from the medium-term action E.
    NchwTreeExtremierung *erdbeben = rule({G, E});
    EXPECT_NE(captured([&](FILE *f) { Write_Kmod_Kombinationen_EC5(f, check, erdbeben, 0); })
                  .find("    0 3 0 1.300000 0.800000 1.250000\n"),
              std::string::npos);
}

// Seven distinct k_mod values (five classes, the wind mean and a row without action) give seven
// cases; the rows of the shortest actions are not dropped.
TEST_F(NchwHolzTest, EveryDistinctKmodGetsItsLevel)
{
    // Replaces the actions of SetUp: one for each of the five duration classes, plus a wind action
    // whose mean value of 1.0 falls between 0.9 and 1.1.
    setupAktionen({{1, 1, 0, 0, 0},
                   {2, 2, 0, 1, 0},
                   {3, 2, 0, 2, 0},
                   {4, 2, 0, 3, 0},
                   {5, 2, 0, 4, 0},
                   {6, 2, 7, 3, 1}});
    getEc5Nad()->windKmodMean = 1;
    NchwTreeExtremierung *e = rule({{1, 1, 1, 1, 1}, {2, 1, 1, 1, 1}, {3, 1, 1, 1, 1},
                                    {4, 1, 1, 1, 1}, {5, 1, 1, 1, 1}, {6, 1, 1, 1, 1},
                                    {99, 1, 1, 1, 1}});
    NchwKmodStufen stufen;
    ASSERT_TRUE(Build_Kmod_Stufen(e, 1, &stufen));
    // The values are sorted upwards without repeats. The row for load case 99 has no action and
    // gets 0.01, which puts it in the lowest level and therefore in every case.
    EXPECT_EQ(stufen.werte, (std::vector<double>{0.01, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1}));
    // One entry per row in row order, counted from 1. The fifth row (1.1) is on level 7 and the
    // wind row (1.0) on level 6, so levels need not rise with the rows.
    EXPECT_EQ(stufen.stufe, (std::vector<int>{2, 3, 4, 5, 7, 6, 1}));
    const std::string out =
        captured([&](FILE *f) { Write_Kmod_Kombinationen_EC5(f, check, e, 0); });
    EXPECT_NE(out.find("    7 / \n"), std::string::npos);
    EXPECT_NE(out.find("    7 0 7 'Gruppe 7 (kmod = 1.10)' 1 /\n"), std::string::npos);
    // Values within 0.0001 share a level.
    Nachweis_Global_Settings().kmod[1] = 0.60005;
    // The second argument 0 takes the k_mod values from the global settings, where 0.6 and 0.60005
    // differ by only 0.00005 and so fall into one level.
    ASSERT_TRUE(Build_Kmod_Stufen(e, 0, &stufen));
    EXPECT_EQ(stufen.stufe[0], stufen.stufe[1]);
}

// The final factors add the creep share psi2 * kdef to each combination factor. With kdef = 0.6, G
// gives 1.0 + 0.6 = 1.60 and Q with psi2 = 0.3 gives 1.0 + 0.18 = 1.18 and 0.7 + 0.18 = 0.88. The
// gammas stay as they are.
TEST_F(NchwHolzTest, Ec5DeflectionParts)
{
    check->werte[0] = 1;  // w_inst
    check->werte[2] = 1;  // w_net,fin
    NchwTreeExtremierung *e = rule({G, Q, OHNE});
    const std::string wfinRows = "   1    1.60  1.60   1.35  1.00\n"
                                 "   2    1.18  0.88   1.50  0.00\n"
                                 "  99    1.60  1.30   1.50  0.00\n";
    const std::string instRows = "   1    1.00  1.00   1.35  1.00\n"
                                 "   2    1.00  0.70   1.50  0.00\n"
                                 "  99    1.00  0.70   1.50  0.00\n";
    // The chosen parts are numbered without gaps, so part C is case 2 here. The last number of its
    // modifier line still says 3 and identifies the part itself.
    EXPECT_EQ(captured([&](FILE *f) { Write_Durchbiegung_EC5(f, check, e, 0); }),
              "    1 0 3 'E1' 2 /\n"
              "    2 / \n"
              "    1 0 3 'Teil A: winst' 1 /\n"
              "    1 0 0   1 \n"
                  + instRows
                  + "    2 0 3 'Teil C: wnet,fin' 1 /\n"
                    "    1 0 0   3 \n"
                  + wfinRows
                  + " / #EOF\n"
                    "        1 1.000000 1.000000 1.350000 1.000000 /\n"
                    "        2 1.000000 0.700000 1.500000 0.000000 /\n"
                    "        99 1.000000 0.700000 1.500000 0.000000 /\n");
    check->werte[0] = 0;
    check->werte[1] = 1;
    check->werte[2] = 0;
    const std::string wfin = captured([&](FILE *f) { Write_Durchbiegung_EC5(f, check, e, 0); });
    EXPECT_NE(wfin.find("    1 0 3 'Teil B: wfin' 1 /\n    1 0 0   2 \n" + wfinRows),
              std::string::npos);
    // Quasi-permanent w_net,fin: (psi2, psi2, (1 + kdef) gamma_sup, (1 + kdef) gamma_inf).
    getEc5Nad()->wNetFinCombination = 2;
    check->werte[1] = 0;
    check->werte[2] = 1;
    // Here creep moves into the gammas: 1.6 * 1.35 = 2.16 for G and 1.6 * 1.5 = 2.40 for Q. Both
    // combination factors become psi2, 0.30 for Q.
    EXPECT_NE(captured([&](FILE *f) { Write_Durchbiegung_EC5(f, check, e, 0); })
                  .find("    1 0 3 'Teil C: wnet,fin' 1 /\n    1 0 0   3 \n"
                        "   1    1.00  1.00   2.16  1.60\n"
                        "   2    0.30  0.30   2.40  0.00\n"
                        "  99    1.00  1.00   2.40  0.00\n"),
              std::string::npos);
}

// The ordinal in a title counts the parts printed, not their letter: w_fin alone is titled as the
// first one.
TEST_F(NchwHolzTest, Ec5DeflectionPrintTitlesTheParts)
{
    NchwTreeExtremierung *e = rule({G, Q});
    check->werte[1] = 1;
    std::string out = captured([&](FILE *f) { Print_Durchbiegung_EC5(f, e, 7, check); });
    EXPECT_NE(out.find(" \316H1: E1\316r (erste Teilkombination)\n"), std::string::npos);
    EXPECT_NE(out.find("k\316Tdef\316r = 0.60\n1 0 -1 -1 3\n6.0 18.5 31.0\n  LF  "),
              std::string::npos);
    EXPECT_NE(out.find("   2    1.18  0.88   1.50  0.00   0.30\n"), std::string::npos);
    check->werte[0] = check->werte[2] = 1;
    out = captured([&](FILE *f) { Print_Durchbiegung_EC5(f, e, 7, check); });
    const size_t a = out.find("(erste Teilkombination)"), b = out.find("(zweite Teilkombination)"),
                 c = out.find("(dritte Teilkombination)");
    // Checking c is enough, because npos is the largest size_t: a missing first or second title
    // would fail the comparisons below.
    ASSERT_NE(c, std::string::npos);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
}

// Part A leaves out permanent loads, so G is all zeros. Part B gives G only its creep share of
// 0.60, while variable loads keep their full factor plus psi2 * kdef, 1.18 for Q.
TEST_F(NchwHolzTest, DinDeflectionPartsAndFinalDeflection)
{
    NchwTreeExtremierung *e = rule({G, Q, OHNE});
    EXPECT_EQ(captured([&](FILE *f) { Write_Durchbiegung_DIN(f, check, e, 0); }),
              "    1 0 3 'E1' 2 /\n"
              "    2 / \n"
              "    1 0 3 'Teil A: wQ,inst < wA,req' 1 /\n"
              "    1 0 0   1 \n"
              "   1    0.00  0.00   0.00  0.00\n"
              "   2    1.00  0.70   1.50  0.00\n"
              "  99    1.00  0.70   1.50  0.00\n"
              "    2 0 3 'Teil B: wfin - wG,inst < wB,req' 1 /\n"
              "    1 0 0   2 \n"
              "   1    0.60  0.60   1.35  1.00\n"
              "   2    1.18  0.88   1.50  0.00\n"
              "  99    1.60  1.30   1.50  0.00\n"
              " / #EOF\n"
              "        1 1.000000 1.000000 1.350000 1.000000 /\n"
              "        2 1.000000 0.700000 1.500000 0.000000 /\n"
              "        99 1.000000 0.700000 1.500000 0.000000 /\n");
    // The final deformation multiplies the gammas by 1 + kdef = 1.6 and ignores psi2, so Q and the
    // row without an action get the same factors.
    EXPECT_EQ(captured([&](FILE *f) { Write_Endverformung_DIN(f, check, e, 0); }),
              "    1 0 3 'E1' /\n"
              "        1 1.000000 1.000000 2.160000 1.600000 /\n"
              "        2 1.000000 0.700000 2.400000 0.000000 /\n"
              "        99 1.000000 0.700000 2.400000 0.000000 /\n");
    const std::string b = captured([&](FILE *f) { Print_Durchbiegung_DIN(f, e, 7); });
    // The last column is psi2. A permanent action shows a dash, and a row without an action shows
    // the fallback 1.00.
    EXPECT_NE(b.find("   1    0.60  0.60   1.35  1.00    -\n"), std::string::npos);
    EXPECT_NE(b.find("   2    1.18  0.88   1.50  0.00   0.30\n"), std::string::npos);
    EXPECT_NE(b.find("  99    1.60  1.30   1.50  0.00   1.00\n"), std::string::npos);
    EXPECT_NE(captured([&](FILE *f) { Print_Endverformung_DIN(f, e, 7); })
                  .find(" ber\201cksichtigt. (k\316Tdef\316r = 0.60)\n"),
              std::string::npos);
}

// Fire lines hold a k_mod of 1.00 between two gamma_M values, both taken from gammaMFire. A load
// collective gets one case with the largest k_mod of its loads, 0.9 for K3, unless an accidental
// or seismic action decides it.
TEST_F(NchwHolzTest, FireAndLoadCollectiveEntries)
{
    NchwTreeExtremierung *e = rule({G});
    EXPECT_EQ(captured([&](FILE *f) { Write_Brand_EC5(f, check, e, 0); }),
              "    1 0 1 'E1' 1 /\n    0 3 0 1.00 1.00 1.00 \n / #EOF\n"
              "        1 1.000000 1.000000 1.350000 1.000000 /\n");
    getEc5Nad()->gammaMFire = 1.1;
    NchwTreeLastkollektiv *k = addLkom(check, 3, "K3", {{1, 1.0, 1.35}, {2, 0.7, 1.5}});
    EXPECT_EQ(captured([&](FILE *f) { Write_Brand_Lastkollektive_EC5(f, check, k, 0); }),
              "    3 0 2 'K3' 1 /\n    0 3 0 1.10 1.00 1.10 \n / #EOF\n"
              "        1 1.000000 1.350000 /\n        2 0.700000 1.500000 /\n");
    EXPECT_EQ(captured([&](FILE *f) { Write_Lastkollektive_DIN(f, check, k, 0); }),
              "    3 0 2 'K3' 1 /\n    0 2 0 1.300000 0.900000 \n / #EOF\n"
              "        1 1.000000 1.350000 /\n        2 0.700000 1.500000 /\n");
    NchwTreeLastkollektiv *a = addLkom(check, 4, "K4", {{1, 1.0, 1.0}, {4, 1.0, 1.0}});
    EXPECT_NE(captured([&](FILE *f) { Write_Lastkollektive_EC5(f, check, a, 256); })
                  .find("    4 256 2 'K4' 1 /\n    0 3 0 1.000000 1.100000 1.000000 \n"),
              std::string::npos);
    NchwTreeLastkollektiv *seismic = addLkom(check, 5, "K5", {{5, 1.0, 1.0}});
    EXPECT_NE(captured([&](FILE *f) { Write_Lastkollektive_DIN(f, check, seismic, 512); })
                  .find("    0 2 0 1.300000 0.800000 \n"),
              std::string::npos);
    NchwTreeLastkollektiv *unbekannt = addLkom(check, 6, "K6", {{77, 1.0, 1.0}});
    // Unknown load cases and an empty list give 0.0 here, not the 0.01 used for the levels. In a
    // mixed list the unknown number 77 does not affect the maximum.
    EXPECT_DOUBLE_EQ(Get_Lkom_Kmod_DIN(unbekannt), 0.0);
    EXPECT_DOUBLE_EQ(Get_Max_Kmod_DIN(0, nullptr), 0.0);
    const int numbers[] = {1, 3, 77};
    EXPECT_DOUBLE_EQ(Get_Max_Kmod_EC5(3, numbers), 0.9);
}

// The deflection tables of types 122, 123 and 222 as the print-list viewer shows them.
TEST_F(NchwHolzTest, PictureOfTheDeflectionTables)
{
    NchwTreeExtremierung *e = rule({G, Q, OHNE});
    check->werte[0] = check->werte[1] = check->werte[2] = 1;
    savePrintListPicture(captured([&](FILE *f) {
                             Print_Durchbiegung_DIN(f, e, 7);
                             Print_Endverformung_DIN(f, e, 7);
                             Print_Durchbiegung_EC5(f, e, 7, check);
                         }),
                         "nchw-durchbiegung.png",
                         // one word of each table: DIN part A, DIN final, EC5 winst
                         {"Durchbiegungen", "Kriecheinflusses.", "charakteristischem"});
}

TEST_F(NchwHolzTest, TimberSettingsInTheirOrder)
{
    // The structure holds pointers into the live settings, not copies. Writing 0.5 through kmod[0]
    // therefore changes what Get_Kmod_DIN returns for the permanent action at once.
    NchwHolzEinstellungen h = Get_Holz_Einstellungen();
    EXPECT_EQ(*h.nutzungsklasse, 0);
    EXPECT_EQ(*h.schalter[0] + *h.schalter[1] + *h.schalter[2], 3);
    EXPECT_DOUBLE_EQ(*h.gammaM[0], 1.3);
    EXPECT_DOUBLE_EQ(*h.gammaM[1], 1.3);
    EXPECT_DOUBLE_EQ(*h.gammaM[2], 1.0);
    EXPECT_DOUBLE_EQ(*h.kmod[4], 1.1);
    EXPECT_DOUBLE_EQ(*h.kdef, 0.6);
    EXPECT_DOUBLE_EQ(*h.grenzen[5], 100.0);
    *h.kmod[0] = 0.5;
    EXPECT_DOUBLE_EQ(Get_Kmod_DIN(Find_Nchw_Einwirkung(1)), 0.5);
}

} // namespace
