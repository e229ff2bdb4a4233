// The factor tables and their override file NACHWEIS.VAL.
#include "nchwfixture.h"

#include <cstdio>

namespace {

using NchwWerteTest = NchwTest;

// Reads the values file and returns what was printed meanwhile, since format errors are reported
// on the standard output only. An empty result means that no line was objected to.
std::string readWithOutput()
{
    testing::internal::CaptureStdout();
    readCheckValues();
    // Text still in the stdio buffer would otherwise be missing from the capture.
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

TEST_F(NchwWerteTest, EmptyFileOrLinesWithoutKeywordKeepEveryBuiltInTable)
{
    int n = 0;
    const NchwWerteTabelle *t = Nchw_Werte_Tabellen(&n);
    ASSERT_EQ(n, 45);
    int gamma = 0, psi = 0;
    // Tables with 6 values count as gamma and the others as psi; 31 and 14 make up the 45.
    for (int i = 0; i < n; ++i)
        (t[i].count == 6 ? gamma : psi)++;
    EXPECT_EQ(gamma, 31);
    EXPECT_EQ(psi, 14);

    write("nachweis.val", "");
    readCheckValues();
    write("nachweis.val", "; Kommentar\n\n gamma_sup_gebrauch_allways: 9 9 9 9 9 9\n");
    EXPECT_EQ(readWithOutput(), "");
    // A keyword that does not start in column 1 is not recognised.
    EXPECT_DOUBLE_EQ(gamma_sup_gebrauch_allways[0], 1.0);
    EXPECT_DOUBLE_EQ(DIN1045_gamma_sup1_linear_norm[0], 1.35);
    EXPECT_DOUBLE_EQ(Eurocode_psi_1[7], 0.2);
    EXPECT_DOUBLE_EQ(DIN1045_psi_1[7], 0.5);
    EXPECT_DOUBLE_EQ(gamma_altenorm_NCHW001_sup[3], 0.5714);
}

TEST_F(NchwWerteTest, TooFewValuesReportTheKeywordAndKeepTheTable)
{
    // The first line has 3 values where the table needs 11. In the second the "x" ends the reading
    // after 2 of 6.
    write("nachweis.val", "DIN1045_psi_0: 0.1 0.2 0.3\n"
                          "Eurocode_gamma_sup1_norm: 1.2 1.4 x 1 1 0\n");
    EXPECT_EQ(readWithOutput(), "Formatfehler in NACHWEIS.VAL bei Steuerwort DIN1045_psi_0:\n"
                                "Formatfehler in NACHWEIS.VAL bei Steuerwort "
                                "Eurocode_gamma_sup1_norm:\n");
    // Not even the values read before the error are taken over: 0.7 stays, although the line
    // starts with 0.1.
    EXPECT_DOUBLE_EQ(DIN1045_psi_0[0], 0.7);
    EXPECT_DOUBLE_EQ(DIN1045_psi_0[2], 1.0);
    EXPECT_DOUBLE_EQ(Eurocode_gamma_sup1_norm[0], 1.35);
}

TEST_F(NchwWerteTest, CompleteLinesReplaceTablesAndExtraValuesAreIgnored)
{
    // 12 values for a table of 11: the last is dropped, so index 10 holds 11. The third line shows
    // that a tab may follow the colon.
    write("nachweis.val", "Eurocode_psi_2: 1 2 3 4 5 6 7 8 9 10 11 12\n"
                          "DIN1045_psi_1snow: 0 0 0 0 0 0 0 0 0 0 0\n"
                          "DIN18800_gamma_sup1_norm:\t1.4 1.6 1.6 1.6 1.3 0\n"
                          "DIN18800_gamma_sup1_norm: 1.45 1.6 1.6 1.6 1.3 0\n");
    EXPECT_EQ(readWithOutput(), "");
    EXPECT_DOUBLE_EQ(Eurocode_psi_2[0], 1);
    EXPECT_DOUBLE_EQ(Eurocode_psi_2[10], 11);
    // "DIN1045_psi_1:" never takes the line of "DIN1045_psi_1snow:".
    EXPECT_DOUBLE_EQ(DIN1045_psi_1[0], 0.5);
    EXPECT_DOUBLE_EQ(DIN1045_psi_1snow[0], 0);
    // The last complete line wins.
    EXPECT_DOUBLE_EQ(DIN18800_gamma_sup1_norm[0], 1.45);
}

TEST_F(NchwWerteTest, ReloadAfterFreeKeepsValuesTheNewFileDoesNotMention)
{
    write("nachweis.def", "\xAE\xAF\n#COLORS\n");
    write("nachweis.val", "DIN1045_psi_2: 0.4 0.6 0.8 0.6 0.3 0 0 0 0 1 0.5\n");
    ASSERT_EQ(Load_Nachweis_Def(), 1);
    EXPECT_DOUBLE_EQ(DIN1045_psi_2[0], 0.4);

    write("nachweis.val", "Eurocode_psi_0: 0.8 0.7 1 0.7 0.7 0 0.5 0.6 0.6 1 0.8\n");
    ASSERT_EQ(Load_Nachweis_Def(), 1);  // loaded: the file is not read again
    EXPECT_DOUBLE_EQ(Eurocode_psi_0[0], 0.7);
    // Freeing makes the next load read both files again, but the factor tables keep their
    // contents. That is why the 0.4 from the first file is still there at the end.
    Free_Nchw_Tree();
    ASSERT_EQ(Load_Nachweis_Def(), 1);
    EXPECT_DOUBLE_EQ(Eurocode_psi_0[0], 0.8);
    EXPECT_DOUBLE_EQ(DIN1045_psi_2[0], 0.4);
}

TEST_F(NchwWerteTest, TheSettableNameIsBoundedAndNullRestoresTheDefault)
{
    Set_Nachweis_Val_File("werte.val");
    write("werte.val", "DIN1045_psi_X: 2 2 2 2 2 2 2 2 2 2 2\n");
    readCheckValues();
    EXPECT_DOUBLE_EQ(DIN1045_psi_X[4], 2);
    // Of the 80 characters 63 are kept.
    Set_Nachweis_Val_File(std::string(80, 'a').c_str());
    EXPECT_EQ(std::string(Get_Nachweis_Val_File()), std::string(63, 'a'));
    Set_Nachweis_Val_File(nullptr);
    EXPECT_STREQ(Get_Nachweis_Val_File(), "nachweis.val");
    EXPECT_EQ(Nchw_Datenpfad("x.def"), dir.path() + "/x.def");
}

TEST_F(NchwWerteTest, FactorsThatAreNoFactorsKeepTheTableWithTheirLine)
{
    // 1e308 is a finite number and is refused all the same; the message shows it in the shorter
    // form 1e+308.
    const struct {
        const char *value;
        const char *shown;
    } cases[] = {{"nan", "nan"}, {"inf", "inf"}, {"-0.5", "-0.5"}, {"1e308", "1e+308"}};
    for (const auto &c : cases) {
        // The comment line in front makes the faulty line number 2, and the bad factor is the
        // third value in it, as the message must say.
        write("nachweis.val", std::string("; Kommentar\nEurocode_psi_0: 0.8 0.7 ") + c.value +
                                  " 0.7 0.7 0 0.5 0.6 0.6 1 0.8\n"
                                  "Eurocode_gamma_sup1_norm: 1.4 1.5 1.35 1 1 0\n");
        const std::string out = readWithOutput();
        EXPECT_EQ(out, "Datei " + dir.path() + "/nachweis.val, Zeile 2, Eurocode_psi_0: Wert 3: " +
                           c.shown + " ung\u00fcltig, der Vorgabewert bleibt\n")
            << c.value;
        // One bad factor rejects the whole line: the valid 0.8 in first place is not taken either.
        EXPECT_DOUBLE_EQ(Eurocode_psi_0[0], 0.7);
        EXPECT_DOUBLE_EQ(Eurocode_psi_0[2], 1.0);
        EXPECT_DOUBLE_EQ(Eurocode_gamma_sup1_norm[0], 1.4);  // the good line after it is read
        // Without the reset the 1.4 would stay for the next round, and its check would pass even
        // if the good line were not read.
        Reset_Check_Values();
    }
}

} // namespace
