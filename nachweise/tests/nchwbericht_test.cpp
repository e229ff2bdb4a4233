// The print-list report of the check settings.
#include "nchwdruckfixture.h"

#include "nachweise/nchwbericht.h"
#include "nachweise/nchweinst.h"

namespace {

// The report's fixed beginning: the combination factors and the annex "Deutschland".
const std::string ANFANG =
    "#SETFLAGS\n80\n\n"
    "\n#SHOWTABLE\n 0 1 0\n"
    " Bei Anwendung der \232berlagerungsregeln nach Eurocode bedeuten:\n"
    " 0 0 -1 -1 0\n"
    "  \270\316H\316Tdom\316r   Kombinationsbeiwert f\201r eine  f\201hrende       "
    "Verkehrslasteinwirkung    (Leiteinwirkung)\n"
    "  \270\316H\316Tsub\316r   Kombinationsbeiwert f\201r eine  nichtf\201hrende  "
    "Verkehrslasteinwirkung    (Begleiteinwirkung)\n"
    "  \300\316H\316Tsup\316r   Teilsicherheitsbeiwert f\201r    ung\201nstig      wirkende "
    "Laststellungen\n"
    "  \300\316H\316Tinf\316r   Teilsicherheitsbeiwert f\201r    g\201nstig        wirkende "
    "Laststellungen\n"
    "#END_OF_TEXT\n\n"
    "\n#SHOWTABLE\n 0 5 0\n"
    "  \232berlagerungsregeln Br\201ckenbau und DIN 1055-100 verhalten sich wie Eurocode.\n"
    "  Bei nichtlinearer Berechnung bleiben Extremalbildungsvorschriften unber\201cksichtigt\n"
    "  \n"
    "  Werden nachfolgend Nachweise nach Eurocode aufgef\201hrt, so gilt:\n"
    "  Der nationale Anhang \"Deutschland\" wird ber\201cksichtigt.\n"
    " 0 0 0 0 0\n";

// Heading block of check 1. The fixture stores the type name padded to 50 characters, yet the
// colon follows the text directly here, so the report has to cut the padding. The service class is
// printed as the stored setting plus one.
const std::string KOPF =
    "#SHOWTABLE\n 1 2 0\n Nachweis 1: Holzdecke\n \n"
    " \316H\316_Holz: Tragf\204higkeit (EN 1995-1-1):\316r Brettsperrholz\n 0 0 0 0 0\n"
    "#SHOWTABLE\n 0 1 0\n Das gesamte Bauwerk ist der Nutzungsklasse 1 zugeordnet\n"
    " 0 0 0 0 0\n";

const std::string KOPF4_TEXT =
    "  \270\316Tdom\316r  \270\316Tsub\316r   \300\316Tsup\316r  \300\316Tinf\316r";

// Both groups come from one extremization. Group 1 holds the permanent row 1 alone with k_mod
// 0.60; group 2 adds row 2, whose shorter duration raises k_mod to 0.90. Row 1 therefore stands in
// both groups with the same factors.
const std::string EXTREMIERUNG =
    "#SHOWTABLE\n0 1 2\n \316H1: Extremierung 1\316r\n \n"
    " Extremalbildungsvorschrift zum Nachweis 1\316r, Typ: benutzerdefiniert, "
    "\232berlagerungsregel: Eurocode\n"
    "1 0 -1 -1 2\n6.0 18.5\n"
    "  LF    \270\316Tdom\316r  \270\316Tsub\316r   \300\316Tsup\316r  \300\316Tinf\316r\n"
    " \316{\316R0xf00} \316bGruppe 1 (kmod = 0.60)\316r\n"
    "   1    1.00  1.00   1.35  1.00\n"
    " \316{\316R0xf00} \316bGruppe 2 (kmod = 0.90)\316r\n"
    "   1    1.00  1.00   1.35  1.00\n"
    "   2    1.00  0.70   1.50  0.00\n"
    "#END_OF_TEXT\n\n";

// Table form: one line for the collective, with psi and gamma already multiplied. Column 1 gives
// 1.0 * 1.35 = 1.35 and column 2 gives 1.0 * 1.5 = 1.50; k_mod 0.90 follows from the shorter
// action.
const std::string LKOM_TABELLE =
    "#SHOWTABLE\n0 1 2\n \316HLastkollektive zum Nachweis 1\316r\n"
    " Faktorisierung der Lastf\204lle. Negative Lastfallnummern beziehen sich auf "
    "Imperfektionen\n"
    " BS=Bemessungssituation, SV=st\204ndig und vor\201bergehend, A=au\341ergew\224hnlich, "
    "E=Erdbeben\n"
    "1 0 -1 -1 2\n6.0 16.7\n"
    "  LK     1    2    BS  k\316\\mod\316r  \300\316\\M\316r\n"
    "    1   1.35 1.50  SV  0.90 1.30\n"
    "#END_OF_TEXT\n\n";

// Single form of the same collective: psi, gamma and their product get separate columns, and
// gamma_M and k_mod move from table columns into the sentence above.
const std::string LKOM_EINZELN =
    "#SHOWTABLE\n0 1 2\n \316H1: LK 1\316r \n"
    " Lastkollektiv zum Nachweis 1   -  negative Lastfallnummern beziehen sich auf "
    "Imperfektionen\n"
    " Materialsicherheitsbeiwert: \300\316\\M\316r = 1.30 (st\204ndige und vor\201bergehende "
    "Bemessungssituation);  kmod = 0.90\n"
    "1 0 -1 -1 1\n6.0\n  LF     \270  *  \300 = Faktor\n"
    "   1    1.00  1.35  1.35\n"
    "   2    1.00  1.50  1.50\n"
    "#END_OF_TEXT\n\n";

// Checks built by holzdecke() point at the member typ and hold no copy, so a test that changes typ
// between two calls of bericht() changes the next report of a check that already exists.
class NchwBerichtTest : public NchwDruckTest {
protected:
    void SetUp() override
    {
        NchwDruckTest::SetUp();
        setupAktionen({{1, 1, 0, 0, 0}, {2, 2, 0, 3, 0}});
        typ.nachweistyp = 221;
        typ.rechenmodus = 1;
        std::snprintf(typ.name, sizeof typ.name, "%-50s", "Holz: Tragf\204higkeit (EN 1995-1-1)");
        std::snprintf(typ.text, sizeof typ.text, "Brettsperrholz");
        // The fourth switch selects the form of the load collectives, 1 for the table and 0 for
        // single forms; the first three decide whether there is anything to print.
        Set_Nachweis_Print_Switches(1, 1, 1, 1);
        Set_Nachweis_Print_Bookmarks(0, nullptr);
    }
    // Switches, bookmarks, extremization mode and the current annex are set outside the fixture
    // object, so they go back to the values the golden texts assume; a leftover annex would change
    // ANFANG in the next test.
    void TearDown() override
    {
        Set_Nachweis_Print_Switches(1, 1, 1, 1);
        Set_Nachweis_Print_Bookmarks(0, nullptr);
        Set_Nachweis_Extremierung_Mode(1);
        setCurrentNad("Deutschland");
        NchwDruckTest::TearDown();
    }
    // Adds a further check with number 1 to the tree, so a test with two checks has to renumber
    // the second. The parameters leave out the extremization or the load collective; the factors
    // are those of the golden texts. The returned pointer is valid until the tree is freed.
    NchwTreeNachweis *holzdecke(bool extremierung = true, bool lkom = true)
    {
        NchwTreeNachweis *c = New_Nchw_Nachweis();
        c->typ = &typ;
        c->flags = 1;
        c->nummer = 1;
        std::snprintf(c->name, sizeof c->name, "Holzdecke");
        if (extremierung)
            addExtremierung(c, 1, "Extremierung 1", 1,
                            {{1, 1.0, 1.0, 1.35, 1.0}, {2, 1.0, 0.7, 1.5, 0.0}});
        if (lkom)
            addLkom(c, 1, "LK 1", {{1, 1.0, 1.35}, {2, 1.0, 1.5}});
        return c;
    }
    // The return value 1 is expected for an empty report too, since NothingWithoutChecksOrSections
    // also passes through here.
    static std::string bericht()
    {
        return captured([](FILE *f) { EXPECT_EQ(Print_Nachweise_Settings(f), 1); });
    }
    static bool has(const std::string &text, const std::string &part)
    {
        return text.find(part) != std::string::npos;
    }
    NchwTypDef typ{};
};

TEST_F(NchwBerichtTest, GoldenReportOfATimberCheck)
{
    // The tree is built once and printed twice, so printing must leave the checks unchanged; just
    // the collective part differs between the two texts.
    holzdecke();
    EXPECT_EQ(bericht(), ANFANG + KOPF + EXTREMIERUNG + LKOM_TABELLE);
    Set_Nachweis_Print_Switches(1, 1, 1, 0);
    EXPECT_EQ(bericht(), ANFANG + KOPF + EXTREMIERUNG + LKOM_EINZELN);
}

// A stored load collective of the EN 1995 deflection check (type 222) runs as the part w_fin:
// psi becomes 1 + k_def for a permanent action and psi + psi2 * k_def otherwise. Service class 1:
// k_def = 0.60 (EN 1995-1-1 Table 3.2, solid timber); category A (residential): psi2 = 0.3
// (EN 1990 Table A1.1). Entered G 1.00 * 1.00 and Q 1.00 * 1.00 give G (1 + 0.6) * 1.00 = 1.60
// and Q (1.00 + 0.3 * 0.6) * 1.00 = 1.18; Q with psi 0.7 and gamma 1.0 gives 0.7 + 0.18 = 0.88.
TEST_F(NchwBerichtTest, DeflectionCollectivesShowTheFactorsTheRunTakes)
{
    typ.nachweistyp = 222;
    NchwTreeNachweis *c = holzdecke(false, false);
    // The two collectives differ in psi of the variable action, 1.0 against 0.7, which shows that
    // the added 0.3 * 0.6 = 0.18 is not scaled by psi.
    addLkom(c, 1, "LK 1", {{1, 1.0, 1.0}, {2, 1.0, 1.0}});
    addLkom(c, 2, "LK 2", {{1, 1.0, 1.0}, {2, 0.7, 1.0}});
    const std::string tabelle = bericht();
    const std::string hinweis =
        " Teilnachweis: w\316Tfin\316r (= w\316Tinst\316r + w\316Tcreep\316r); "
        "k\316Tdef\316r = 0.60 - so rechnet der Nachweis die Lastkollektive\n"
        " Faktor = (1 + k\316Tdef\316r) * \300 f\201r st\204ndige, (\270 + "
        "\270\316T2\316r * k\316Tdef\316r) * \300 f\201r alle anderen Lastf\204lle\n";
    EXPECT_TRUE(has(tabelle, "#SHOWTABLE\n0 1 3\n \316HLastkollektive zum Nachweis 1\316r\n"))
        << tabelle;
    EXPECT_TRUE(has(tabelle, hinweis)) << tabelle;
    EXPECT_TRUE(has(tabelle, "    1   1.60 1.18\n    2   1.60 0.88\n")) << tabelle;

    Set_Nachweis_Print_Switches(1, 1, 1, 0);
    const std::string einzeln = bericht();
    EXPECT_TRUE(has(einzeln, "#SHOWTABLE\n0 1 3\n \316H1: LK 1\316r \n")) << einzeln;
    EXPECT_TRUE(has(einzeln, hinweis + "1 0 -1 -1 1\n6.0\n")) << einzeln;
    // The permanent row has a dash for psi2 because its factor 1 + 0.6 does not use it; row 2
    // shows 0.30 and the result 1.00 + 0.18 = 1.18.
    EXPECT_TRUE(has(einzeln, "   1    1.00  1.00   -    1.60   1.60\n"
                             "   2    1.00  1.00  0.30  1.18   1.18\n"))
        << einzeln;
    EXPECT_TRUE(has(einzeln, "   2    0.70  1.00  0.30  0.88   0.88\n")) << einzeln;
    savePrintListPicture(einzeln, "nchw-bericht-wfin.png",
                         {"Teilnachweis", "Faktor", "1.60", "1.18"});

    // The pages to read: the table and single forms of type 222, and the k_mod groups of a
    // type 221 check with a snow action at "mittel" (k_mod 0.80, EN 1995-1-1 Table 3.1).
    Free_Nchw_Tree();
    // The tree is emptied first, so the earlier check and its collectives do not appear on these
    // pages; c must not be used from here on.
    setupAktionen({{1, 1, 0, 0, 0}, {2, 2, 6, 2, 1}});
    // Two checks of different types stand in one tree here, so the first gets its own copy of the
    // type; through the shared typ both would become 222.
    NchwTypDef tragfaehigkeit = typ;
    tragfaehigkeit.nachweistyp = 221;
    NchwTreeNachweis *t = holzdecke(true, true);
    t->typ = &tragfaehigkeit;
    typ.nachweistyp = 222;
    NchwTreeNachweis *d = holzdecke(false, false);
    d->nummer = 2;
    addLkom(d, 1, "LK 1", {{1, 1.0, 1.0}, {2, 1.0, 1.0}});
    Set_Nachweis_Print_Switches(1, 1, 1, 1);
    const std::string gruppen = bericht();
    EXPECT_TRUE(has(gruppen, "Gruppe 2 (kmod = 0.80)")) << gruppen;
    Set_Nachweis_Print_Switches(1, 1, 1, 0);
    keepPrintListPdf(gruppen + bericht(), "nchw-bericht-wfin.pdf");
}

// The check's comment stands under its type line, beside the comment logo, before the rules; a
// check without one prints no comment block.
TEST_F(NchwBerichtTest, TheCheckCommentUnderItsHeading)
{
    NchwTreeNachweis *c = holzdecke();
    // The line break inside the note must come out as two printed lines, each with a leading
    // blank. The check holds a bare pointer to this heap text, so the test frees it later and
    // clears the pointer before printing again.
    c->notes = KVTStrdup("t", 0, "null", "Pr\201fung durch\nden Pr\201fingenieur");
    const std::string b = bericht();
    const size_t head = b.find(" Nachweis 1: Holzdecke\n");
    const size_t logo = b.find("UserCommentLogo.ocm");
    const size_t text = b.find(" Pr\201fung durch\n den Pr\201fingenieur\n");
    const size_t rules = b.find("Extremalbildungsvorschrift zum Nachweis 1");
    ASSERT_NE(head, std::string::npos) << b;
    EXPECT_LT(head, logo);
    EXPECT_LT(logo, text);
    EXPECT_LT(text, rules);
    // laid out and drawn on the page (the PDF kept for a look)
    savePrintListPicture(b, "nchw-kommentar.png", {"Holzdecke", "Pr\xfc" "fung", "fingenieur"});
    keepPrintListPdf(b, "nchw-kommentar.pdf");
    KVTFree("t", 0, "null", c->notes);
    c->notes = nullptr;
    EXPECT_FALSE(has(bericht(), "UserCommentLogo.ocm"));
}

TEST_F(NchwBerichtTest, NothingWithoutChecksOrSections)
{
    // An empty tree gives no output, not even the fixed beginning with the combination factors.
    // The same holds below with a check present, once the first three switches are off.
    EXPECT_EQ(bericht(), "");
    holzdecke();
    Set_Nachweis_Print_Switches(0, 0, 0, 1);
    EXPECT_EQ(bericht(), "");
}

TEST_F(NchwBerichtTest, RemarkAndTheExtremizationSwitch)
{
    holzdecke(false, false);
    const std::string weder = "#SHOWTEXT\n Bemerkung:\n der Nachweis wird nicht gef\201hrt, da ihm "
                              "weder Extremalbildungsvorschriften\n noch Lastkollektive "
                              "zugeordnet sind.\n#END_OF_TEXT\n\n";
    const std::string keine = "#SHOWTEXT\n Bemerkung:\n der Nachweis wird nicht gef\201hrt, da ihm "
                              "keine Lastkollektive zugeordnet sind.\n#END_OF_TEXT\n\n";
    EXPECT_EQ(bericht(), ANFANG + KOPF + weder);
    Free_Extr();
    holzdecke(true, false);
    // With mode 0 the stored extremization counts as absent, and the remark names just the missing
    // collectives.
    Set_Nachweis_Extremierung_Mode(0);
    EXPECT_EQ(bericht(), ANFANG + KOPF + keine);  // the extremization is neither counted nor shown
}

// DIN 1052 (type 121): the persistent rule prints its k_mod groups, an accidental one its gamma_M
// and the k_mod of the accidental action with plain rows.
TEST_F(NchwBerichtTest, TimberMaterialLinesOfExtremizations)
{
    setupAktionen({{1, 1, 0, 0, 0}, {2, 2, 0, 3, 0}, {3, 99, 0, 4, 0}});
    typ.nachweistyp = 121;
    NchwTreeNachweis *c = holzdecke(true, false);
    std::string out = bericht();
    EXPECT_TRUE(has(out, "#SHOWTABLE\n0 1 3\n")) << out;
    EXPECT_TRUE(has(out, " Materialsicherheitsbeiwert: \300\316\\M\316r = 1.30 - Die aufgef\201hrten "
                         "Gruppen werden einzeln extremiert und mit dem zugeordneten "
                         "k\316\\mod\316r-Wert nachgewiesen.\n1 0 -1 -1 2\n"))
        << out;
    EXPECT_TRUE(has(out, "\316bGruppe 2 (kmod = 0.90)\316r\n")) << out;
    // Changing one row number turns the rule accidental: gamma_M falls from 1.30 to 1.00, k_mod
    // rises to 1.10 and the group headings disappear, while the row keeps its factors 1.00, 0.70,
    // 1.50 and 0.00.
    c->firstExtr->zeilen[1].nummer = 3;
    out = bericht();
    EXPECT_TRUE(has(out, " Materialsicherheitsbeiwert: \300\316\\M\316r = 1.00, kmod = 1.10 "
                         "(au\341ergew\224hnliche Bemessungssituation)\n1 0 -1 -1 2\n6.0 18.5\n"
                         "  LF  " + KOPF4_TEXT + "\n   1    1.00  1.00   1.35  1.00\n"
                         "   3    1.00  0.70   1.50  0.00\n#END_OF_TEXT\n\n"))
        << out;
}

TEST_F(NchwBerichtTest, AnnexSentences)
{
    holzdecke();
    // This name stands for the recommended values and gets a sentence without a national annex;
    // NAD-3 further down is printed as an annex with the suffix for user-defined ones.
    setCurrentNad("EC-Standardparameter");
    EXPECT_TRUE(has(bericht(), "  Werden nachfolgend Nachweise nach Eurocode aufgef\201hrt, so "
                               "gilt:\n  Die im Eurocode empfohlenen Parameter werden ohne "
                               "nationalen Bezug ber\201cksichtigt.\n 0 0 0 0 0\n"));
    setCurrentNad("NAD-3");
    EXPECT_TRUE(has(bericht(), "  Der nationale Anhang \"NAD-3 (benutzerdefiniert)\" wird "
                               "ber\201cksichtigt.\n"));
}

TEST_F(NchwBerichtTest, RuleTextsOptionsAndServiceClass)
{
    NchwTreeNachweis *c = holzdecke(true, false);
    // The value 64 has no rule text, so the report prints question marks in its place and goes on.
    c->firstExtr->regel = 64;
    typ.nachweistyp = 211;
    EXPECT_TRUE(has(bericht(), "Typ: benutzerdefiniert, \232berlagerungsregel: ?????????\n"));
    EXPECT_FALSE(has(bericht(), "Nutzungsklasse"));

    // Three options with y step 0: height 0.25 + 3 x 0.45; a check box on, a radio group whose
    // first option holds the value, a text.
    typ.optionCount = 3;
    // Rows lie 0.45 apart: the boxes at y 0.50 and 0.95, the texts at 0.40, 0.85 and 1.30, with
    // the total height 0.25 + 1.35 = 1.60. Zwei, the option with the 30, starts 1.0 further right,
    // at 1.1.
    typ.options[0] = {1, NCHW_OPTION_CHECKBOX, 0, 0, 0, 0, 0, 0, 0, "Anfang"};
    typ.options[1] = {2, NCHW_OPTION_RADIO, 1, 2, 0, 0, 0, 30, 0, "Zwei"};
    typ.options[2] = {3, NCHW_OPTION_TEXT, 0, 0, 0, 0, 0, 0, 0, "Hinweis"};
    c->werte[0] = 1;
    c->werte[1] = 2;
    EXPECT_TRUE(has(bericht(), "#SETFLAGS\n0\n#SHOWGRAFIC\n 0 1 0\n \316H\316_Nachweisoptionen "
                               "zum Nachweis 1:\316r\n 0 0 0\n -1\n 0 16.3 1.600000 0\n 7 4\n"
                               "34 0.100000 0.500000 Okay_Box\n2 0.700000 0.400000 \256Anfang\257\n"
                               "34 1.100000 0.950000 Okay_Box\n2 1.700000 0.850000 \256Zwei\257\n"
                               "2 0.100000 1.300000 \256Hinweis\257\n0\n"));

    // The setting counts from 0, so 1 prints as class 2. Type 224 has the line, while 211 above
    // and 33 below go without it.
    Nachweis_Global_Settings().nutzungsklasse = 1;
    typ.nachweistyp = 224;
    EXPECT_TRUE(has(bericht(), " Das gesamte Bauwerk ist der Nutzungsklasse 2 zugeordnet\n"));
    typ.nachweistyp = 33;
    EXPECT_FALSE(has(bericht(), "Nutzungsklasse"));
}

TEST_F(NchwBerichtTest, GenerationRuleAndBookmarks)
{
    NchwTreeNachweis *c = holzdecke(false, false);
    NchwTreeLkomRegel *r = New_Nchw_LkomRegel(c);
    r->nummer = 2;
    r->regel = 1;
    std::snprintf(r->name, sizeof r->name, "Regel");
    // The rule was hung on the check by New_Nchw_LkomRegel; the count is raised by hand to match.
    ++c->regelCount;
    typ.regelDefault = 2;
    typ.grenzDefault = 1;
    typ.kombiDefault = 1;
    typ.charScale = 1.0;
    // The rule stores no collectives; the report generates them. Two gamma values for G (1.00 and
    // 1.35), with Q absent or at 1.50, make four lines. k_mod is 0.60 for G alone and 0.90 once Q
    // takes part.
    const std::string out = bericht();
    EXPECT_TRUE(has(out, "#SHOWTABLE\n0 1 2\n \316H2: Regel\316r\n \n Generierungsvorschrift zum "
                         "Nachweis 1\316r, Typ: standard, \232berlagerungsregel: Eurocode\n"
                         "0 0 0 0 0\n\n#SHOWTABLE\n0 1 2\n \316HLastkollektive der "
                         "Generierungsvorschrift 2 zum Nachweis 1\316r\n"))
        << out;
    // EN 1990 over G and Q: G alone (1.0, 1.35) and with Q (1.5).
    EXPECT_TRUE(has(out, "    1   1.00  -    SV  0.60 1.30\n"
                         "    2   1.35  -    SV  0.60 1.30\n"
                         "    3   1.00 1.50  SV  0.90 1.30\n"
                         "    4   1.35 1.50  SV  0.90 1.30\n#END_OF_TEXT\n\n"))
        << out;

    Set_Nachweis_Print_Bookmarks(1, "A.");
    const std::string marked = bericht();
    EXPECT_EQ(marked.substr(0, marked.find("#SETFLAGS")), "#BOOKMARK\n 0\n Erl\204uterungen\n");
    EXPECT_TRUE(has(marked, "#RESERVESPACE\n 5\n#BOOKMARK\n 16\n A.1 Nachweis 1: Holzdecke\n"
                            "#SHOWTABLE\n 1 2 0\n A.1 Nachweis 1: Holzdecke\n \n"))
        << marked;
    EXPECT_TRUE(has(marked, "#BOOKMARK\n 0\n Generierungsvorschriften\n")) << marked;
    // The last 16 characters are exactly the closing bookmark: 10 for the first line, 4 for the
    // second and 2 for the blank one.
    EXPECT_EQ(marked.substr(marked.size() - 16), "#BOOKMARK\n 17\n \n");
}

} // namespace

namespace {

// The report as the print-list viewer shows it: a picture of its first page.
TEST_F(NchwBerichtTest, PictureOfTheReport)
{
    NchwTreeNachweis *c = holzdecke();
    typ.optionCount = 2;
    typ.options[0] = {1, NCHW_OPTION_CHECKBOX, 0, 0, 0, 0, 0, 0, 0, "Schubnachweis"};
    typ.options[1] = {2, NCHW_OPTION_CHECKBOX, 0, 0, 0, 0, 0, 0, 0, "Querdruck"};
    // The values run parallel to typ.options, so index 0 switches on Schubnachweis; the index does
    // not follow the option's id 1.
    c->werte[0] = 1;
    savePrintListPicture(bericht(), "nchw-bericht.png",
                         {"Holzdecke", "Brettsperrholz", "Nutzungsklasse",
                          "Extremalbildungsvorschrift", "Lastkollektive"});
}

} // namespace
