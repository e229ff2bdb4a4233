// The block "NACHWEISE-2003": the model's writer and reader with golden texts, the option
// encoding, and the editor's writer and reader with the round trip editor -> model -> editor.
#include "nachweise/nchwblock.h"

#include "nchwfixture.h"

#include "nachweise/nchwlkom.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lkomregel.h"
#include "orvoextr/extrem/tests/checkfixture.h"

#include "kvtlib/kvtfile.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/script.h"

#include <cmath>

namespace {

// The lines that follow the checks for a freshly created group. Apart from the Snow line they need
// the group's data, so without a group the block ends after Snow. The Para decimals are written
// with two digits.
const char EMPTY_SETTINGS[] =
    "Snow: 0\n"
    "Para: 4 1 1.50 1.15 1.30 1.00 1.50 1.15 1.50 1.15\n"
    "Holz: 0 1 1 1 1.30 1.30 1.00 0.60 0.60 0.70 0.80 0.90 1.10\n"
    "more: 1 300 150 200 100 200 100\n";

// A definitions file with type 221 (no options) and type 222 with two check boxes (ids 3, 4), a
// text line (id 5) and two radio buttons (ids 6, 7).
const char DEFINITIONS[] =
    "\xAE\xAF\n"
    "221 4 7 7 1 1 7 1 2 2 1 \xAEHolz: Tragf\x84higkeit\xAF \xAE" "EN 1995-1-1\xAF "
    "\xAENCHW_221\xAF 0 0 0 -1 0 1.0\n"
    "222 4 7 3 2 2 7 1 2 2 1 \xAEHolz: Durchbiegung\xAF \xAE" "EN 1995-1-1\xAF "
    "\xAENCHW_222\xAF 0 0 0\n"
    " 3 L 0 # 10 \xAE" "Anfangsdurchbiegung\xAF\n"
    " 4 L 1 (3 0) 30 \xAE" "davon abh\x84ngig\xAF\n"
    " 5 T 8 4098 10 \xAEHinweis\xAF\n"
    " 6 A 1 1 1 # 10 \xAEVariante 1\xAF\n"
    " 7 A 0 1 2 # 10 \xAEVariante 2\xAF\n"
    " -1 0 1.0\n#COLORS\n";

// The generation steps of rule groups replaced by a fake that generates a given number of
// collectives for every rule (each with one row on load case 101).
int g_generated = 0;
int fakeWrite(FILE *) { return 1; }
void fakeRead(FILE *) {}
int fakeTables(int) { return 1; }
int fakeRegenerate(void) { return 0; }
// Writes the count, then for each collective a header line and one row, and returns the same
// count. With g_generated = 0 the output is the count line alone.
int fakeGenerated(int, int, FILE *f)
{
    std::fprintf(f, "%d /\n", g_generated);
    for (int i = 1; i <= g_generated; ++i)
        std::fprintf(f, "%d 0 1 'K%d' /\n101 1.35 1 /\n", i, i);
    return g_generated;
}
// The entries fill the step slots by position, so the write and read fakes appear twice; a change
// of the slot order in LkomRegel_Editor_Steps has to be followed here.
const LkomRegel_Editor_Steps fakeSteps = {fakeWrite,  fakeRead,       fakeTables,   fakeWrite,
                                          fakeRead,   fakeRegenerate, fakeGenerated};

// The model's reader and writer work on process-wide groups, so the fixture points them at objects
// of its own. lf supplies the actions and load cases; the check group is created in SetUp, and a
// successful read puts another in its place.
class NchwBlockTest : public NchwTest {
protected:
    void SetUp() override
    {
        NchwTest::SetUp();
        write("nachweis.def", DEFINITIONS);
        KVTSetComponentPath((dir.path() + "/B001").c_str());
        Global_EinwirkungsGruppe = lf.group;
        Global_NachweisGruppe = Create_NachweisGruppe_Empty();
        Global_Nachweis_Optionen = 0;
        Set_LkomRegel_Editor_Steps(&fakeSteps);
        g_generated = 0;
    }
    void TearDown() override
    {
        Set_LkomRegel_Editor_Steps(nullptr);
        // Frees whichever group is current, which after a read is not the one made in SetUp. This
        // runs while lf still exists, since the rows of the checks point to its actions and load
        // cases.
        Free_NachweisGruppe(Global_NachweisGruppe);
        Global_NachweisGruppe = nullptr;
        Global_EinwirkungsGruppe = nullptr;
        Global_Nachweis_Optionen = 0;
        KVTSetComponentPath(nullptr);
        NchwTest::TearDown();
    }
    static std::string written()
    {
        // Success is expected here, so a failing write shows up in the calling test; the null
        // stream case calls the writer directly.
        FILE *f = std::tmpfile();
        EXPECT_EQ(Write_Nachweise_Block(f), 1);
        std::string s = contentsOf(f);
        std::fclose(f);
        return s;
    }
    // The result goes back unchecked, because several tests expect a block to be refused.
    static int readBack(const std::string &text)
    {
        FILE *f = streamOf(text);
        const int ok = Read_Nachweise_Block(f);
        std::fclose(f);
        return ok;
    }
    // Check 3 of type 221 "Wand": a standard extremization over the actions G (factors 1, 2, 3, 4)
    // and S, whose parameter row is its own; an explicit collective with the load cases 102
    // (row value 2) and the imperfection 3 (no pair); a rule group with one item and two rows;
    // the note "Notiz".
    Nachweis *fixtureCheck()
    {
        // The IDs given in this method (9, 5, 77 and 11) do not appear in the block. Reading
        // assigns new ones, such as 1 for the check and 1000001 for the collective, while the
        // numbers 3, 1 and 7 survive.
        Nachweis *n = New_NachweisGruppe_Nachweis(Global_NachweisGruppe, 0, 3, 9, "Wand", 221,
                                                  nullptr);
        Extremierung *e = New_Nachweis_Extremierung(n, 0x20000 | 1, 1, 5, "Standardkombination");
        // Four different factors reveal the order: the block has f4, f3, f2, f1, so this row
        // becomes 4 3 2 1 in the golden text and comes back as 1 2 3 4.
        Add_Extremierung_Zeile(e, 1, lf.g, 1, 2, 3, 4);
        Add_Extremierung_Zeile(e, 1, lf.s, 0, 1.5, 0.7, 1);
        Nchw_Parameter_Tables *t = Get_Nachweis_Data(n)->tables;
        int *row = Get_Parameter_Row_For_Write(t, 0);
        // The first value is the number of the extremization this row belongs to. The third to
        // twelfth values appear in the golden line after the number, the row count and the rule;
        // the -1 does not.
        const int er[12] = {1, -1, 2, 2, 0, 0, 1, 1, 1, 1, 0, 0};
        std::copy(er, er + 12, row);
        Lastkollektiv *k = New_Nachweis_Lastkollektiv(n, 2, 7, 77, "LK 7");
        Add_Lastkollektiv_Zeile(k, 2, lf.lc102, 0.7, 1.5);
        Add_Lastkollektiv_Zeile(k, 2, lf.imp3, 1, 1);
        row = Get_Parameter_Row_For_Write(t, 1);
        const int kr[12] = {7, -1, 2, 2, 1, 0, 1, 1, 1, 1, 3, 3};
        std::copy(kr, kr + 12, row);
        // One pair for the first row: load case 102 with value 2. Imperfection 3 gets none and is
        // therefore written with 1, its own number negated to -3.
        int *pairs = Get_Parameter_Pairs_For_Write(t, 1, 1);
        pairs[0] = 102;
        pairs[1] = 2;
        LkomRegel *r = Create_LkomRegel(1, 1, 1, 0);
        r->items[0] = {{2, 102, 3, 0}};
        // These eight values end the numeric part of the rule's line: 1 0 1 is followed by 1 0 0 1
        // 0 0 1 0 and then the name.
        const int settings[8] = {1, 0, 0, 1, 0, 0, 1, 0};
        std::copy(settings, settings + 8, r->settings);
        r->zeilen[0] = {{102, 1}, {1.0f, 0.7f, 1.5f, 0.0f}};
        r->zeilen[1] = {{2, 1}, {1.0f, 0.7f, 1.5f, 0.0f}};
        New_Nachweis_LastkollektivGruppe(n, 0, 1, 11, "Regel", LKOMREGEL_TAG, r);
        Loadcase_Set_KVTExportHead_Text(KVTStrdup("t", 1, "null", "Notiz"), &n->head);
        return n;
    }

    LoadFixture lf;
};

// After the header with the count of checks and version 5, the check line has number 3, type 221,
// active 1 and the counts of extremizations, collectives and rule groups, here 1 each. TXB5 gives
// the length of the note that follows.
const char FIXTURE_BLOCK[] =
    "\nNACHWEISE-2003 1\n5\n"
    " 3 221 1 1 1 1 0 0 0 \xAEWand\xAF\n"
    " 0 0 0\n"
    "0\n"
    " 1 2 1 2 2 0 0 1 1 1 1 0 0 \xAEStandardkombination\xAF\n"
    " 1 4.000000 3.000000 2.000000 1.000000\n"
    " 3 1.000000 0.700000 1.500000 0.000000\n"
    " 7 2 2 2 1 0 1 1 1 1 3 3 \xAELK 7\xAF\n"
    " 102 2 1.500000 0.700000\n"
    " -3 1 1.000000 1.000000\n"
    "1 0 1 1 0 0 1 0 0 1 0 \xAERegel\xAF\n"
    "2 102 3 0\n"
    "1 1 1 1 0\n"
    "102 1 1.0000 0.7000 1.5000 0.0000\n"
    "2 1 1.0000 0.7000 1.5000 0.0000\n"
    "TXB5\n\xAENotiz\xAF\n";

}  // namespace

TEST_F(NchwBlockTest, EmptyGroupAndNoGroup)
{
    EXPECT_EQ(written(), std::string("\nNACHWEISE-2003 0\n5\n") + EMPTY_SETTINGS);
    NachweisGruppe *before = Global_NachweisGruppe;
    EXPECT_EQ(readBack(written()), 1);
    // Even a block without checks builds a new group instead of keeping the current one.
    EXPECT_NE(Global_NachweisGruppe, before);
    EXPECT_EQ(Count_NachweisGruppe_Nachweise(Global_NachweisGruppe), 0);

    Free_NachweisGruppe(Global_NachweisGruppe);
    Global_NachweisGruppe = nullptr;
    EXPECT_EQ(written(), "\nNACHWEISE-2003 0\n5\nSnow: 0\n");
    // 0x29 is 101001 in binary, so the bit of value 4 is clear. 0x2D adds just that bit and turns
    // the Snow value to 1, which comes from the option word as there is no group.
    Global_Nachweis_Optionen = 0x29;  // bit 2 not set
    EXPECT_EQ(written(), "\nNACHWEISE-2003 0\n5\nSnow: 0\n");
    Global_Nachweis_Optionen = 0x2D;
    EXPECT_EQ(written(), "\nNACHWEISE-2003 0\n5\nSnow: 1\n");
    EXPECT_EQ(Write_Nachweise_Block(nullptr), 0);
}

TEST_F(NchwBlockTest, FixtureCheckGoldenTextAndReadBack)
{
    fixtureCheck();
    const std::string text = written();
    EXPECT_EQ(text, std::string(FIXTURE_BLOCK) + EMPTY_SETTINGS);

    ASSERT_EQ(readBack(text), 1);
    ASSERT_EQ(Count_NachweisGruppe_Nachweise(Global_NachweisGruppe), 1);
    Nachweis *n = Get_NachweisGruppe_Nachweis(Global_NachweisGruppe, 0);
    EXPECT_EQ(n->head.number, 3);
    EXPECT_EQ(n->head.ID, 1);  // renumbered
    EXPECT_EQ(n->typ, 221);
    EXPECT_STREQ(n->head.name, "Wand");
    EXPECT_STREQ(n->head.text, "Notiz");
    EXPECT_EQ(n->head.type & 0xFFFF, 1u | 2u | 4u);
    Extremierung *e = Get_Nachweis_Extremierung(n, 0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->head.ID, 1);
    // The flag NACHWEIS_IM_SPEICHER is not part of what was written, so it is masked out before
    // the type is compared.
    EXPECT_EQ(e->head.type & ~unsigned(NACHWEIS_IM_SPEICHER), 0x20000u | 1u);
    ExtremierungsZeile *z = Get_Extremierung_Zeile(e, 0);
    EXPECT_EQ(z->target, lf.g);
    EXPECT_EQ(z->kind, 1);
    EXPECT_DOUBLE_EQ(z->f1, 1);
    EXPECT_DOUBLE_EQ(z->f2, 2);
    EXPECT_DOUBLE_EQ(z->f3, 3);
    EXPECT_DOUBLE_EQ(z->f4, 4);
    Lastkollektiv *k = Get_Nachweis_Lastkollektiv(n, 0);
    // Load collectives count from 1000001, apart from the extremizations, which start at 1; the
    // rule group takes the number after the collective.
    EXPECT_EQ(k->head.ID, 1000001);
    EXPECT_EQ(Get_Lastkollektiv_Zeile(k, 1)->target, lf.imp3);
    EXPECT_DOUBLE_EQ(Get_Lastkollektiv_Zeile(k, 0)->f1, 0.7);
    EXPECT_DOUBLE_EQ(Get_Lastkollektiv_Zeile(k, 0)->f2, 1.5);
    LastkollektivGruppe *g = Get_Nachweis_LastkollektivGruppe(n, 0);
    EXPECT_EQ(g->head.ID, 1000002);
    EXPECT_EQ(g->genTyp, 100);
    // The second pass writes the same text, except that the missing pair of the collective's
    // second row now exists with value 1.
    EXPECT_EQ(written(), std::string(FIXTURE_BLOCK) + EMPTY_SETTINGS);
}

TEST_F(NchwBlockTest, EdgeCasesOfTheModelSide)
{
    Nachweis *n = New_NachweisGruppe_Nachweis(Global_NachweisGruppe, NACHWEIS_INAKTIV, 1, 1, "",
                                              221, nullptr);
    // a parameter row of another number: the defaults, e1 = 4 from flag 0x10000
    Extremierung *e = New_Nachweis_Extremierung(n, EXTR_OHNE_LEITEINWIRKUNG | 2, 4, 4, "E");
    Add_Extremierung_Zeile(e, 2, lf.imp3, 1, 1, 1, 1);
    int *row = Get_Parameter_Row_For_Write(Get_Nachweis_Data(n)->tables, 0);
    // 99 differs from the extremization's number 4, so the writer passes over this row and uses
    // defaults, among them the 4 that follows from the flag.
    row[0] = 99;
    // a group of generation type 0 is not written
    New_Nachweis_LastkollektivGruppe(n, 0, 5, 5, "Liste", 0, nullptr);
    const std::string text = written();
    // The third number 0 marks the inactive check. The empty name is written as one blank, because
    // empty brackets do not read back; the reader turns the blank into an empty name again.
    EXPECT_NE(text.find(" 1 221 0 1 0 0 0 0 0 \xAE \xAF\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" 4 1 2 4 -1 1 0 -1 -1 -1 -1 0 0 \xAE" "E\xAF\n -3 1.000000"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Liste"), std::string::npos);

    ASSERT_EQ(readBack(text), 1);
    n = Get_NachweisGruppe_Nachweis(Global_NachweisGruppe, 0);
    EXPECT_STREQ(n->head.name, "");
    EXPECT_NE(n->head.type & NACHWEIS_INAKTIV, 0u);
    e = Get_Nachweis_Extremierung(n, 0);
    EXPECT_EQ(e->head.type & 0xFFFFFF, unsigned(EXTR_OHNE_LEITEINWIRKUNG | 2));
    EXPECT_EQ(Get_Extremierung_Zeile(e, 0)->target, lf.imp3);
    EXPECT_EQ(Count_Nachweis_LastkollektivGruppen(n), 0);

    // empty brackets do not read; the previous group stays
    NachweisGruppe *kept = Global_NachweisGruppe;
    EXPECT_EQ(readBack("\nNACHWEISE-2003 1\n5\n 1 221 1 0 0 0 0 0 0 \xAE\xAF\n"), 0);
    EXPECT_EQ(Global_NachweisGruppe, kept);
}

TEST_F(NchwBlockTest, SituationFlagsFromTheActionTypes)
{
    // Types 6 and 7 are the accidental and the seismic action. The expected flags follow from the
    // rows: E1 names action 6 directly, while E2 and K reach their actions through the load cases
    // 107 and 106.
    Einwirkung *acc = New_Einwirkung(lf.group, 1, 6, 0, 6, 6, "A", 0, nullptr);
    Einwirkung *eq = New_Einwirkung(lf.group, 1, 7, 0, 7, 7, "AE", 0, nullptr);
    New_Lastfall(acc, 0, 106, 106, "A1", 0, nullptr, nullptr);
    New_Lastfall(eq, 0, 107, 107, "AE1", 0, nullptr, nullptr);
    const std::string block = "\nNACHWEISE-2003 1\n5\n 1 221 1 2 1 0 0 0 0 \xAEN\xAF\n 0 0 0\n0\n"
                              " 1 1 2 -1 -1 0 0 -1 -1 -1 -1 0 0 \xAE" "E1\xAF\n 6 1 1 1 1\n"
                              " 2 1 2 -1 -1 1 1 -1 -1 -1 -1 0 0 \xAE" "E2\xAF\n 107 1 1 1 1\n"
                              " 1 1 -1 -1 0 0 -1 -1 -1 -1 0 0 \xAEK\xAF\n 106 1 1 1\nTXB0\n";
    ASSERT_EQ(readBack(block), 1);
    Nachweis *n = Get_NachweisGruppe_Nachweis(Global_NachweisGruppe, 0);
    EXPECT_EQ(Get_Nachweis_Extremierung(n, 0)->head.type & 0x300000u, unsigned(EXTR_AUSSERGEWOEHNLICH));
    EXPECT_EQ(Get_Nachweis_Extremierung(n, 1)->head.type & 0x300000u, unsigned(EXTR_ERDBEBEN));
    EXPECT_EQ(Get_Nachweis_Extremierung(n, 1)->head.ID, 2);
    EXPECT_EQ(Get_Nachweis_Lastkollektiv(n, 0)->head.type & 0x300000u,
              unsigned(EXTR_AUSSERGEWOEHNLICH));
}

TEST_F(NchwBlockTest, SettingsVersionsAndDamage)
{
    const std::string head = "\nNACHWEISE-2003 0\n";
    // With ok = 0 the three expected values are unused. Versions 3 to 5 are accepted, 2 and 6
    // refused. In the version 4 case one short line also discards what was read before it: the
    // first Para decimal is 1.5 again, not 1.4.
    struct Case {
        const char *text;
        int ok;
        int paraInt0;
        double kmod0;
        double para0;
    } cases[] = {
        // version 3: the timber fields keep the defaults
        {"3\nSnow: 0\nPara: 1 2 1.234 1.15 1.3 1 1.5 1.15 1.5 1.15\n", 1, 1, 0.6, 1.234},
        // version 4 with a short "more:" line: everything back to the defaults
        {"4\nSnow: 0\nPara: 1 2 1.4 1.15 1.3 1 1.5 1.15 1.5 1.15\n"
         "Holz: 0 1 1 1 1.3 1.3 1 0.6 0.5 0.7 0.8 0.9 1.1\nmore: 1 300\n",
         1, 4, 0.6, 1.5},
        {"5\nSnow: 0\nPara: 1 2 1.4 1.15 1.3 1 1.5 1.15 1.5 1.15\n"
         "Holz: 0 1 1 1 1.3 1.3 1 0.6 0.5 0.7 0.8 0.9 1.1\nmore: 1 300 1 1 1 1 1\n",
         1, 1, 0.5, 1.4},
        {"2\nSnow: 0\n", 0, 0, 0, 0},
        {"6\nSnow: 0\n", 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        NachweisGruppe *before = Global_NachweisGruppe;
        ASSERT_EQ(readBack(head + c.text), c.ok) << c.text;
        if (!c.ok) {
            EXPECT_EQ(Global_NachweisGruppe, before);
            continue;
        }
        const auto *d = static_cast<const NachweisGruppeData *>(Global_NachweisGruppe->data);
        EXPECT_EQ(d->paraInt[0], c.paraInt0) << c.text;
        // kmod[0] is the ninth number of the Holz line, so the last accepted case gives 0.5,
        // although 0.6 stands just before it.
        EXPECT_DOUBLE_EQ(d->kmod[0], c.kmod0) << c.text;
        EXPECT_NEAR(d->paraDouble[0], c.para0, 1e-9) << c.text;
    }
    // Para values with three decimals come back rounded to two
    ASSERT_EQ(readBack(head + cases[0].text), 1);
    // The value 1.234 is held in full after reading and becomes 1.23 in the text, so a written
    // block does not return the exact value.
    EXPECT_NE(written().find("Para: 1 2 1.23 1.15"), std::string::npos);

    // a missing "Snow:" keeps the settings; a snow value sets bit 2 of the option word
    ASSERT_EQ(readBack(head + "5\n"), 1);
    EXPECT_EQ(Global_Nachweis_Optionen & 4, 0);
    ASSERT_EQ(readBack(head + "5\nSnow: 1\n"), 1);
    EXPECT_EQ(Global_Nachweis_Optionen & 4, 4);
    EXPECT_EQ(static_cast<NachweisGruppeData *>(Global_NachweisGruppe->data)->snow, 1);

    // a row naming action 99 fails the whole read and the previous group stays
    NachweisGruppe *kept = Global_NachweisGruppe;
    // The counts and lines of this block are complete; just the target 99 cannot be resolved. The
    // current group may therefore be replaced only after the rows have found their targets.
    EXPECT_EQ(readBack("\nNACHWEISE-2003 1\n5\n 1 221 1 1 0 0 0 0 0 \xAEN\xAF\n 0 0 0\n0\n"
                       " 1 1 2 -1 -1 0 0 -1 -1 -1 -1 0 0 \xAE" "E\xAF\n 99 1 1 1 1\nTXB0\n"),
              0);
    EXPECT_EQ(Global_NachweisGruppe, kept);
    EXPECT_EQ(readBack("no block\n"), 0);
    EXPECT_EQ(Read_Nachweise_Block(nullptr), 0);
    EXPECT_EQ(Global_NachweisGruppe, kept);
}

TEST_F(NchwBlockTest, GeneratedCollectivesMoveTheNextIds)
{
    // The group takes 1000002 and its twelve collectives move the count on by 12, so the
    // collective of the second check gets 1000002 + 12 = 1000014. Leaving them out of the count
    // would let IDs collide between the checks.
    g_generated = 12;
    const std::string block =
        "\nNACHWEISE-2003 2\n5\n"
        " 1 221 1 0 1 1 0 0 0 \xAEN1\xAF\n 0 0 0\n0\n"
        " 1 1 -1 -1 0 0 -1 -1 -1 -1 0 0 \xAEK\xAF\n 101 1 1 1.35\n"
        "1 0 0 1 0 0 1 0 0 1 0 \xAER\xAF\n0 0 1 1 0\nTXB0\n"
        " 2 221 1 0 1 0 0 0 0 \xAEN2\xAF\n 0 0 0\n0\n"
        " 1 1 -1 -1 0 0 -1 -1 -1 -1 0 0 \xAEK\xAF\n 101 1 1 1.35\nTXB0\n";
    ASSERT_EQ(readBack(block), 1);
    Nachweis *n1 = Get_NachweisGruppe_Nachweis(Global_NachweisGruppe, 0);
    Nachweis *n2 = Get_NachweisGruppe_Nachweis(Global_NachweisGruppe, 1);
    EXPECT_EQ(Get_Nachweis_Lastkollektiv(n1, 0)->head.ID, 1000001);
    EXPECT_EQ(Get_Nachweis_LastkollektivGruppe(n1, 0)->head.ID, 1000002);
    EXPECT_EQ(Count_LastkollektivGruppe_Lastkollektive(Get_Nachweis_LastkollektivGruppe(n1, 0)),
              12);
    EXPECT_EQ(Get_Nachweis_Lastkollektiv(n2, 0)->head.ID, 1000014);
}

TEST_F(NchwBlockTest, OptionEncoding)
{
    // Distinct values reveal the mapping: an option with id n takes params[n - 1], so id 3 gives
    // 13 and id 7 gives 17. The text option keeps its place with 0, so the list has one entry for
    // each option of the type.
    const int params[10] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    int list[20];
    // without a definitions file the list is empty
    write("nachweis.def", "");
    std::remove((dir.path() + "/nachweis.def").c_str());
    EXPECT_EQ(Encode_Nachweis_Optionen(222, params, 10, list, 20), 0);
    write("nachweis.def", DEFINITIONS);
    // type 222: ids 3, 4 (check boxes), 5 (text: skipped), 6, 7 (radio buttons)
    ASSERT_EQ(Encode_Nachweis_Optionen(222, params, 10, list, 20), 5);
    const int expected[5] = {13, 14, 0, 16, 17};
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(list[j], expected[j]) << j;
    int other[20];
    EXPECT_EQ(Encode_Nachweis_Optionen(221, params, 10, other, 20), 0);
    EXPECT_EQ(Encode_Nachweis_Optionen(999, params, 10, other, 20), 0);

    int back[10];
    // Decoding puts the values back at n - 1 and leaves 0 where the type has no option with a
    // value, so 11, 12 and 15, among others, do not survive the round trip.
    Decode_Nachweis_Optionen(222, list, 5, back, 10);
    const int decoded[10] = {0, 0, 13, 14, 0, 16, 17, 0, 0, 0};
    for (int s = 0; s < 10; ++s)
        EXPECT_EQ(back[s], decoded[s]) << s;
    // a shorter list decodes only its places
    Decode_Nachweis_Optionen(222, list, 2, back, 10);
    EXPECT_EQ(back[2], 13);
    // This place held 16 after the call before, so decoding also clears what the shorter list does
    // not reach.
    EXPECT_EQ(back[5], 0);
}

TEST_F(NchwBlockTest, EditorReaderAndWriter)
{
    // the Para doubles are the editor's process-wide values: restored at the end
    struct SavedPara {
        double v[8];
        SavedPara() { std::copy(Nachweis_Para_Doubles(), Nachweis_Para_Doubles() + 8, v); }
        // Being a destructor, this restores the values even when an ASSERT leaves the test early.
        ~SavedPara() { std::copy(v, v + 8, Nachweis_Para_Doubles()); }
    } savedPara;
    // version 6: the warning, then the block is read; a check of an unknown type goes with what
    // hangs on it; negative settings take the type's values; names padded; products kept
    const std::string block =
        "\nNACHWEISE-2003 2\n6\n"
        " 5 222 1 1 1 0 2 0 1 \xAE" "Decke\xAF\n     2 7 8\n     0\n     0\n     5 1 0 0 0 1\n"
        "     1 2 2 -1 -1 1 1 -1 -1 -1 -1 0 0 \xAE" "E\xAF\n          101 1.0 0.7 1.35 1.0\n"
        "          102 0 0.7 1.5 0\n"
        "     3 1 -1 -1 0 0 -1 -1 -1 -1 0 0 \xAEK\xAF\n          102 2 0.7 1.5\nTXB0\n"
        " 6 999 1 1 0 0 0 0 0 \xAEUnbekannt\xAF\n     0\n     0\n     0\n     0\n"
        "     1 0 2 -1 -1 0 0 -1 -1 -1 -1 0 0 \xAE" "E\xAF\nTXB0\n"
        "Snow: 1\nPara: 1 2 1.4 1.15 1.3 1 1.5 1.15\nHolz: 1 0 1 1 1.3 1.3 1 0.6 0.5 0.7 0.8 0.9 1.1\n"
        "more: 0 250 150 200 100 200 100\n";
    write("nachweis.def", DEFINITIONS);
    QString title, text;
    // The action has to be queued before the read starts, because the box appears during it. It
    // keeps the title and text for the comparison and answers with 1.
    kvt::scriptAction([&](QWidget *box) {
        title = box->windowTitle();
        text = kvt::messageText(box);
        return 1;
    });
    FILE *f = streamOf(block);
    // The model's reader refuses version 6; this reader shows the message and goes on.
    readChecksBlock(f);
    std::fclose(f);
    EXPECT_EQ(title, "Warnung");
    EXPECT_EQ(text, QString::fromUtf8("Die das System beschreibende Datei wurde mit\neiner jüngeren "
                                      "Version des Eingabemoduls erzeugt.\nDer Versuch, die "
                                      "Struktur der definierten\nNachweise einzulesen, kann "
                                      "hierbei fehlschlagen!"));
    NchwTreeNachweis *n = First_Nchw_Nachweis();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->next, nullptr) << "the check of type 999 is removed";
    // Names are filled with blanks to 50 characters for a check and 30 for an extremization: 5 +
    // 45 here and 1 + 29 below.
    EXPECT_EQ(std::string(n->name), "Decke" + std::string(45, ' '));
    EXPECT_EQ(n->auswahl[0], 2);
    EXPECT_EQ(n->auswahl[2], 1);
    ASSERT_NE(n->objekte[0], nullptr);
    EXPECT_EQ(n->objekte[0][0], 2);
    EXPECT_EQ(n->objekte[0][2], 8);
    EXPECT_EQ(n->werte[4], 1);
    NchwTreeExtremierung *e = n->firstExtr;
    EXPECT_EQ(std::string(e->name), "E" + std::string(29, ' '));
    EXPECT_EQ(e->regel, n->typ->regelMask);
    EXPECT_EQ(e->regelStd, n->typ->regelDefault);
    EXPECT_EQ(e->kombiStd, n->typ->kombiDefault);
    EXPECT_EQ(e->zeilenCount, 2);
    // The third of the four numbers is gammaSup. The editor's names follow the order of the line,
    // whereas the model's f1 to f4 run against it.
    EXPECT_DOUBLE_EQ(e->zeilen[0].gammaSup, 1.35);
    NchwTreeLastkollektiv *k = n->firstLkom;
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->zeilen[0].unguenstig, 2);
    // The product is not in the block; it is formed on reading as 0.7 * 1.5 = 1.05.
    EXPECT_DOUBLE_EQ(k->zeilen[0].produkt, 0.7 * 1.5);
    EXPECT_EQ(Get_Nachweis_Snow(), 1);
    EXPECT_EQ(Nachweis_Global_Settings().prinzip, 1);
    // The two leading integers of the Para line go to different places: the 1 to prinzip, the 2 to
    // the gamma_G variant.
    EXPECT_EQ(Get_Nachweis_GammaG_Variante(), 2);
    EXPECT_DOUBLE_EQ(Nachweis_Para_Doubles()[6], 1.5) << "missing last Para doubles";
    EXPECT_DOUBLE_EQ(Nachweis_Para_Doubles()[7], 1.15);
    EXPECT_DOUBLE_EQ(Nachweis_Global_Settings().kmod[0], 0.5);
    EXPECT_DOUBLE_EQ(Nachweis_Global_Settings().grenzen[0], 250);
    EXPECT_EQ(Get_Nachweis_Rest(), 0) << "no rest line";

    // the editor's writer: selection lists, options, rows in the editor's order, "rest:"
    Set_Nachweis_Rest(1);
    FILE *out = std::tmpfile();
    writeChecksBlock(out);
    const std::string text2 = contentsOf(out);
    std::fclose(out);
    // rfind with start 0 tests for a prefix. The count is 1 since the check of type 999 is gone,
    // and the version is 5 although 6 was read.
    EXPECT_EQ(text2.rfind("\nNACHWEISE-2003 1\n5\n", 0), 0u) << text2;
    EXPECT_NE(text2.find("     2 7 8\n     0\n     0\n     5 1 0 0 0 1\n"), std::string::npos) << text2;
    EXPECT_NE(text2.find("          101 1.000000 0.700000 1.350000 1.000000\n"), std::string::npos);
    EXPECT_NE(text2.find("          102 2 0.700000 1.500000\n"), std::string::npos);
    EXPECT_NE(text2.find("Snow: 1\nPara: 1 2 1.40 1.15 1.30 1.00 1.50 1.15 1.50 1.15\n"),
              std::string::npos)
        << text2;
    EXPECT_NE(text2.find("rest: 1 0\n"), std::string::npos);

    // round trip editor -> model -> editor: everything but the rest setting
    FILE *pass = streamOf(text2);
    ASSERT_EQ(Read_Nachweise_Block(pass), 1);
    std::fclose(pass);
    out = std::tmpfile();
    ASSERT_EQ(Write_Nachweise_Block(out), 1);
    // The model's text is read from the stream it was written to, so the position must go back to
    // the start first.
    std::rewind(out);
    readChecksBlock(out);
    std::fclose(out);
    // The read has rebuilt the tree, so n is fetched again; the old pointer belongs to the
    // replaced one.
    n = First_Nchw_Nachweis();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->nummer, 5);
    EXPECT_EQ(n->firstExtr->zeilenCount, 2);
    EXPECT_DOUBLE_EQ(n->firstExtr->zeilen[1].gammaSup, 1.5);
    EXPECT_EQ(n->firstLkom->zeilen[0].unguenstig, 2);
    EXPECT_EQ(n->werte[4], 1);
    // The model's reader accepts a block with the rest: line and its writer leaves that line out,
    // so the 1 set above comes back as 0.
    EXPECT_EQ(Get_Nachweis_Rest(), 0);

    // a 30-value selection list breaks its line
    int *list = static_cast<int *>(KVTCalloc("t", 1, "null", 32, sizeof(int)));
    // Element 0 holds the count 31, hence 32 integers for 31 values. The first thirty share the
    // line with the count and the last one starts a continuation line.
    list[0] = 31;
    for (int j = 1; j <= 31; ++j)
        list[j] = j;
    // The check holds its lists by pointer, so the old one is released before the new one takes
    // its place; both go through the KVT allocation functions.
    KVTFree("t", 1, "null", n->objekte[1]);
    n->objekte[1] = list;
    out = std::tmpfile();
    writeChecksBlock(out);
    const std::string text3 = contentsOf(out);
    std::fclose(out);
    EXPECT_NE(text3.find("    31 1 2 3"), std::string::npos);
    EXPECT_NE(text3.find(" 30\n       31\n"), std::string::npos) << text3;

    // without a block: the tree stays empty
    FILE *none = streamOf("nichts\n");
    // The model's reader keeps the current group when the block is missing; this one leaves an
    // empty tree behind, so n is no longer valid.
    readChecksBlock(none);
    std::fclose(none);
    EXPECT_EQ(First_Nchw_Nachweis(), nullptr);
}
