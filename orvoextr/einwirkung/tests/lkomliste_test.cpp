// Explicit load-collective lists with their messages, the check-group settings record and the
// parameter tables of a check.
#include "orvoextr/einwirkung/lkomliste.h"
#include "orvoextr/extrem/tests/checkfixture.h"

#include "platform/orvowin/message.h"
#include "platform/os/readrule.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The fixture gives a test one check with one explicit-list group, number 7 and ID 500, and
// collects printed messages. The 7 comes back in the expected message texts, and 500 is where the
// IDs of read collectives start. A list read by a test belongs to that test until it is freed or
// handed over through install.
class LkomListeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The module state is reset before the check is built, so that what an earlier test left
        // there cannot affect this one.
        Reset_Nachweis_Module_State();
        check = Create_Nachweis(0, 1, 1, "N", 221, nullptr);
        group = New_Nachweis_LastkollektivGruppe(check, 0, 7, 500, "L", 0, nullptr);
        // The sink captures this, so it must not outlive the fixture; TearDown removes it before
        // the check is freed.
        kvt::setPrintMessageSink([this](const QString &text) { messages << text; });
    }
    void TearDown() override
    {
        kvt::setPrintMessageSink({});
        // Freeing the check also frees its group and the list held there, which is why tests do
        // not free an installed list. A test that takes the list apart by hand must set
        // group->data to null first.
        Free_Nachweis(check);
    }
    // Reads a list for the group from the text.
    LkomListe *read(const std::string &text)
    {
        FILE *f = streamOf(text);
        // The result is null when the text is refused. A new list points to the group, but
        // group->data still holds the previous list until install is called.
        LkomListe *l = Read_LkomListe(f, group, lf.group);
        std::fclose(f);
        return l;
    }
    // Installs the list as the group's data (the previous one is freed).
    void install(LkomListe *l)
    {
        // The old list has to go through the group's own ops, because a free with a foreign type
        // index releases the record without its collectives.
        Free_LkomListe_Ops(group->data, group->ops);
        group->data = l;
    }
    LoadFixture lf;
    Nachweis *check = nullptr;
    LastkollektivGruppe *group = nullptr;
    QStringList messages;
};

}  // namespace

TEST_F(LkomListeTest, EmptyListWritesOneLine)
{
    EXPECT_EQ(writtenBy(Write_LkomListe, group), "0 /\n");
    LkomListe *l = read("0 /\n");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(Count_LkomListe(l), 0);
    Free_LkomListe(l);
    // The base table answers 0 and the list table 1. The table used by the group gives the same 1
    // with the bit 0x10000000 added.
    EXPECT_EQ(Get_LastkollektivGruppe_Flags(group), 0x10000001);
    EXPECT_EQ(Get_LkomListe_Base_Ops()->flags(group, Get_LkomListe_Base_Ops()), 0);
    EXPECT_EQ(Get_LkomListe_Ops_Table()->flags(group, Get_LkomListe_Ops_Table()), 1);
}

TEST_F(LkomListeTest, CodesRowsAndIds)
{
    Lastkollektiv *accidental = Create_Lastkollektiv(2 | 0x100000, 3, 0, "A1");
    // Kind 2 is used for load cases and imperfections alike, kind 1 for actions. The factors are
    // passed as f1, f2 but written f2 first, so 1.0, 1.35 here becomes 1.350000 1.000000 in the
    // text.
    Add_Lastkollektiv_Zeile(accidental, 2, lf.lc101, 1.0, 1.35);
    Add_Lastkollektiv_Zeile(accidental, 2, lf.imp3, 1.0, 1.0);
    Lastkollektiv *actions = Create_Lastkollektiv(1 | 0x200000, 4, 0, "");
    Add_Lastkollektiv_Zeile(actions, 1, lf.q, 0.7, 1.5);
    Lastkollektiv *plain = Create_Lastkollektiv(2, 5, 0, "B");
    ASSERT_EQ(Add_LkomListe_Lastkollektiv(group, accidental), 1);
    ASSERT_EQ(Add_LkomListe_Lastkollektiv(group, actions), 1);
    ASSERT_EQ(Add_LkomListe_Lastkollektiv(group, plain), 1);
    // Adding a collective to the group's list also enters the group's check as its owner; it was
    // created without one.
    EXPECT_EQ(accidental->owner, check);
    const std::string text = writtenBy(Write_LkomListe, group);
    // A heading holds number, code, row count and name. The code packs the type: 0x100000 / 4096 =
    // 256 and a low 2 adds 0, giving 256; 0x200001 gives 512 + 1 = 513; a plain 2 gives 0.
    // Imperfection 3 is written as 50003, which keeps it apart from load case numbers.
    EXPECT_EQ(text, "3 /\n"
                    "3 256 2 'A1' /\n"
                    "101 1.350000 1.000000 /\n"
                    "50003 1.000000 1.000000 /\n"
                    "4 513 1 '' /\n"
                    "2 1.500000 0.700000 /\n"
                    "5 0 0 'B' /\n");

    LkomListe *l = read(text);
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(Count_LkomListe(l), 3);
    const Lastkollektiv *a = Get_LkomListe_Lastkollektiv(l, 0);
    EXPECT_EQ(a->head.type, 0x100002u);
    // IDs are not stored in the text. They run from the group's ID by position, 500, 501, 502,
    // whatever the collectives' own numbers 3, 4 and 5 are.
    EXPECT_EQ(a->head.ID, 500);
    EXPECT_EQ(Get_LkomListe_Lastkollektiv(l, 1)->head.ID, 501);
    EXPECT_EQ(Get_LkomListe_Lastkollektiv(l, 2)->head.ID, 502);
    EXPECT_EQ(Get_LkomListe_Lastkollektiv(l, 1)->head.type, 0x200001u);
    // The row stores only a number, and the type decides where it is looked up: in a type 1
    // collective 2 means the action lf.q, not a load case.
    EXPECT_EQ(Get_Lastkollektiv_Zeile(Get_LkomListe_Lastkollektiv(l, 1), 0)->target, lf.q);
    EXPECT_EQ(a->gruppe, group);
    EXPECT_EQ(a->owner, check);
    EXPECT_EQ(Get_Lastkollektiv_Zeile(a, 1)->target, lf.imp3);
    // This frees the list built by hand, so accidental, actions and plain must not be used from
    // here on. The second write then has to reproduce the text from the read data alone.
    install(l);
    EXPECT_EQ(writtenBy(Write_LkomListe, group), text);
    EXPECT_EQ(Find_LastkollektivGruppe_Lastkollektiv_ByNummer(group, 5),
              Get_LkomListe_Lastkollektiv(l, 2));
}

TEST_F(LkomListeTest, ImperfectionRowAndTrimmedName)
{
    // An imperfection may also be given as a negative number: -3 finds the same object as 50003.
    // The blanks padding the name inside the quotes are dropped.
    LkomListe *l = read("1 /\n9 0 1 'Kombi   ' /\n-3 1.35 1.0 /\n");
    ASSERT_NE(l, nullptr);
    const Lastkollektiv *k = Get_LkomListe_Lastkollektiv(l, 0);
    EXPECT_STREQ(k->head.name, "Kombi");
    const LastkollektivZeile *row = Get_Lastkollektiv_Zeile(k, 0);
    EXPECT_EQ(row->target, lf.imp3);
    EXPECT_EQ(row->kind, 2);
    EXPECT_EQ(row->f1, 1.0);
    // The file has f2 before f1, so 1.35 lands here. It passes through a float on reading, and
    // 1.35f widened to double is about 1.35000002, so a comparison with the double 1.35 would
    // fail.
    EXPECT_EQ(row->f2, double(1.35f));
    Free_LkomListe(l);

    // A parameter block announced after the name is read into the collective.
    l = read("1 /\n9 0 0 'P' 1 /\n0 1 0\n 4\n\n /\n");
    // The collected messages are added to the failure output, so a refused parameter block shows
    // its reason.
    ASSERT_NE(l, nullptr) << messages.join("|").toStdString();
    EXPECT_EQ(Get_LkomListe_Lastkollektiv(l, 0)->param.doubles[0], 4.0);
    Free_LkomListe(l);
}

TEST_F(LkomListeTest, EveryBrokenLineReportsItsMessage)
{
    struct Case {
        const char *text;
        const char *message;
    };
    // Until a heading has been read, the message names the collective by its position, such as 2.;
    // afterwards by its number 9. Code 1 makes 77 an action, code 0 makes -8 an imperfection and
    // 999 a load case. The last case promises two rows and supplies one.
    const Case cases[] = {
        {"1 /\n9 0 x", "Lesefehler: Lastkollektivgruppe 7: 1. Lastkollektiv."},
        {"2 /\n9 0 0 'A' /\n8 0 0 B /", "Lesefehler: Lastkollektivgruppe 7: 2. Lastkollektiv."},
        {"1 /\n9 1 1 'A' /\n77 1 1 /",
         "Fehler: Lastkollektivgruppe 7: Lastkollektiv 9: Einwirkung 77 existiert nicht."},
        {"1 /\n9 0 1 'A' /\n-8 1 1 /",
         "Fehler: Nachweis 7: Lastkollektiv 9: Imperfektion -8 existiert nicht."},
        {"1 /\n9 0 1 'A' /\n999 1 1 /",
         "Fehler: Nachweis 7: Lastkollektiv 9: Lastfall 999 existiert nicht."},
        {"1 /\n9 0 2 'A' /\n101 1 1 /\n", "Lesefehler: Lastkollektivgruppe 7: Lastkollektiv 9."},
    };
    // Taken before the first read, so that the later comparison shows whether a refused text left
    // parts of a list allocated.
    const long before = KVTMemLiveBlocks();
    for (const Case &c : cases) {
        messages.clear();
        EXPECT_EQ(read(c.text), nullptr) << c.text;
        // Comparing the whole list checks that one broken line gives exactly one message, with no
        // follow-up from the callers.
        EXPECT_EQ(messages, QStringList{QString::fromLatin1(c.message)}) << c.text;
    }
    EXPECT_EQ(KVTMemLiveBlocks(), before);

    // The two internal errors: the collective or a row cannot be allocated.
    const std::string good = "1 /\n9 0 2 'A' /\n101 1 1 /\n102 1 1 /\n";
    QStringList internal;
    // The failing allocation moves on by one in each round. Rounds past the last allocation of the
    // read succeed and return a list, while failed ones return null, so the free below has to
    // accept both.
    for (int fail = 1; fail < 20; ++fail) {
        messages.clear();
        KVTMemFailAt(fail);
        LkomListe *l = read(good);
        // The failure is switched off again before the list is freed and the next round prepared.
        KVTMemFailAt(0);
        Free_LkomListe(l);
        internal += messages;
    }
    // Which allocation belongs to which object is left open, hence the search in the collected
    // messages instead of a fixed round. Rows count from 1, so the 102 row is the 2nd.
    EXPECT_TRUE(internal.contains("Interner Fehler: Lastkollektivgruppe 7: Lastkollektiv 9."));
    EXPECT_TRUE(internal.contains("Interner Fehler: Nachweis 7: Lastkollektiv 9: 2. Zeile"));
    EXPECT_EQ(KVTMemLiveBlocks(), before);
}

TEST_F(LkomListeTest, OperationsOfAnotherTypeIndex)
{
    // A copy of the base table that differs only in its type index. The group's data does not
    // match it, so count and get answer 0 and null although the list holds one collective.
    static Type_Ops other = *Get_LkomListe_Base_Ops();
    other.typeIndex = 3;
    Add_LkomListe_Lastkollektiv(group, Create_Lastkollektiv(2, 1, 1, "K"));
    EXPECT_EQ(Count_LkomListe_Ops(group, &other), 0);
    EXPECT_EQ(Get_LkomListe_Ops(group, 0, &other), nullptr);
    EXPECT_EQ(Count_LkomListe_Ops(group, group->ops), 1);
    EXPECT_EQ(Add_LkomListe_Lastkollektiv(nullptr, nullptr), 0);
    // With another type index only the record goes; its collective is freed here by hand.
    LkomListe *l = static_cast<LkomListe *>(group->data);
    // The collective must be fetched before the pointer array is freed, since afterwards nothing
    // else leads to it.
    Lastkollektiv *k = Get_LkomListe_Lastkollektiv(l, 0);
    Free_PtrArr(l->kollektive);
    l->kollektive = nullptr;
    Free_LkomListe_Ops(l, &other);
    Free_Lastkollektiv(k);
    // The record is already gone; without the null, TearDown would free it a second time.
    group->data = nullptr;
}

// ---- Settings record --------------------------------------------------------------------------

TEST(NachweisGruppeDataTest, DefaultsVersionsAndLayout)
{
    const NachweisGruppeData &d = *Default_NachweisGruppeData();
    EXPECT_EQ(d.paraInt[0], 4);
    EXPECT_EQ(d.paraDouble[1], 1.15);
    EXPECT_EQ(d.holzDouble[3], 0.6);
    EXPECT_EQ(d.kmod[4], 1.1);
    EXPECT_EQ(d.moreDouble[0], 300);

    FILE *f = std::tmpfile();
    // Writing without a record writes the defaults. The text starts with version 2 and the snow
    // value 0.
    ASSERT_NE(Write_NachweisGruppeData(f, nullptr), 0);
    const std::string defaults = contentsOf(f);
    std::fclose(f);
    EXPECT_EQ(defaults, " 2\n"
                        " 0\n"
                        " 4 1 1.500 1.150 1.300 1.000 1.500 1.150 1.500 1.15\n"
                        " 0 1 1 1 1.300 1.300 1.000 0.600 0.600 0.700 0.800 0.900 1.100\n"
                        " 1 300.000 150.000 200.000 100.000 200.000 100.000\n");

    // Version 1: snow, the Para values (doubles in the file order 1 2 3 4 7 8 5 6); the rest
    // keeps the defaults.
    f = streamOf(" 1\n 1 1 2 1.1 1.2 1.3 1.4 1.7 1.8 1.5 1.6\n");
    NachweisGruppeData *v1 = Read_NachweisGruppeData(f);
    std::fclose(f);
    ASSERT_NE(v1, nullptr);
    EXPECT_EQ(v1->snow, 1);
    EXPECT_EQ(v1->paraInt[1], 2);
    // The values rise with the array index. The fifth double in the file is 1.7 and must land in
    // paraDouble[6], the seventh, 1.5, in paraDouble[4].
    const double para[8] = {1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(v1->paraDouble[i], para[i]) << i;
    // The copy gets the default holzInt[0]; it still equals v1 only if the short version 1 text
    // left that field at its default.
    NachweisGruppeData expected = *v1;
    expected.holzInt[0] = d.holzInt[0];
    EXPECT_TRUE(sameSettings(expected, *v1));
    EXPECT_EQ(v1->holzDouble[0], 1.3);
    EXPECT_EQ(v1->moreDouble[5], 100);
    // One value in each part that version 1 lacks is changed, so the round trip covers them. All
    // fit the printed decimals, otherwise the exact comparison would fail.
    v1->holzInt[0] = 2;
    v1->kmod[2] = 0.85;
    v1->moreDouble[1] = 175.5;
    f = std::tmpfile();
    Write_NachweisGruppeData(f, v1);
    std::rewind(f);
    NachweisGruppeData *v2 = Read_NachweisGruppeData(f);
    std::fclose(f);
    ASSERT_NE(v2, nullptr);
    EXPECT_TRUE(sameSettings(*v1, *v2));
    Free_NachweisGruppeData(v1);
    Free_NachweisGruppeData(v2);

    // An unknown version, a record that breaks off and an empty stream each give null, not a
    // record of defaults.
    for (const char *bad : {" 3\n 0\n", " 2\n 0\n 4 1 1.5", ""}) {
        f = streamOf(bad);
        EXPECT_EQ(Read_NachweisGruppeData(f), nullptr) << bad;
        std::fclose(f);
    }
}

// Factors that are not finite or beyond any real value (a damaged project file) keep their
// defaults, each with its message; the rest of the record is read.
TEST(GroupSettings, DamagedFactorsKeepTheirDefaults)
{
    NachweisGruppeData *defaults = Create_NachweisGruppeData();
    ASSERT_NE(defaults, nullptr);
    // Earlier refusals are taken out first, so the three lines counted below stem from this read.
    readRefusalsTake();
    FILE *f = streamOf(" 2\n 0\n 4 1 1.500 1.150 1.300 1.000 1.500 nan 1.500 1.15\n"
                       " 0 1 1 1 1.300 1.300 1.000 0.600 -inf 0.700 0.800 0.900 1.100\n"
                       " 1 1e308 150.000 200.000 100.000 200.000 100.000\n");
    NachweisGruppeData *d = Read_NachweisGruppeData(f);
    std::fclose(f);
    ASSERT_NE(d, nullptr);
    // Apart from the three damaged factors the text repeats the defaults, so comparing whole
    // records shows that each one fell back and that its neighbours did not shift.
    EXPECT_TRUE(sameSettings(*d, *defaults));
    const std::vector<std::string> lines = readRefusalsTake();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("Teilsicherheitsbeiwert: nan ung\xC3\xBCltig, der Vorgabewert bleibt"),
              std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("k_mod: -inf ung\xC3\xBCltig"), std::string::npos) << lines[1];
    // 1e308 is finite, so a test for nan and infinity alone would let it through; it is refused
    // for its size.
    EXPECT_NE(lines[2].find("Durchbiegungsgrenze: 1e+308 ung\xC3\xBCltig"), std::string::npos)
        << lines[2];
    Free_NachweisGruppeData(d);
    Free_NachweisGruppeData(defaults);
}

// ---- Parameter tables -------------------------------------------------------------------------

TEST(ParameterTables, RowsPairsAndDefaults)
{
    Nchw_Parameter_Tables *t = Create_Parameter_Tables();
    for (int i = 0; i < 3; ++i)
        Get_Parameter_Row_For_Write(t, i)[0] = 10 + i;
    EXPECT_EQ(t->usedRows, 3);
    // A row beyond the used ones can still be read: it yields default values instead of null.
    // Pairs have no such default and give null.
    const int *def = Get_Parameter_Row(t, 5);
    EXPECT_EQ(def[0], -1);
    EXPECT_EQ(def[9], -1);
    EXPECT_EQ(def[10], 0);
    EXPECT_EQ(def[11], 0);
    EXPECT_EQ(Get_Parameter_Row(t, 2)[0], 12);
    EXPECT_EQ(Get_Parameter_Pairs(t, 5), nullptr);

    // Writing row 5 makes the count 6, index plus one, and the fresh row starts from the defaults.
    int *row5 = Get_Parameter_Row_For_Write(t, 5);
    EXPECT_EQ(t->usedRows, 6);
    EXPECT_EQ(row5[0], -1);
    // Three pairs are six ints, so pairs[4] is the first half of the third pair. Asking again with
    // the same count returns the same block with its contents and uses up no further pairs.
    int *pairs = Get_Parameter_Pairs_For_Write(t, 5, 3);
    ASSERT_NE(pairs, nullptr);
    EXPECT_EQ(pairs[0], -1);
    EXPECT_EQ(pairs[1], 1);
    pairs[4] = 102;
    EXPECT_EQ(Get_Parameter_Pairs_For_Write(t, 5, 3), Get_Parameter_Pairs(t, 5));
    EXPECT_EQ(Get_Parameter_Pairs_For_Write(t, 5, 3)[4], 102);
    EXPECT_EQ(t->usedPairs, 3);
    EXPECT_EQ(Get_Parameter_Row(t, 5)[1], 0);
    // A write to a lower row lowers the used count.
    Get_Parameter_Row_For_Write(t, 1);
    // The count follows the last row requested for writing, 1 + 1 = 2, not the highest one. Rows
    // therefore have to be filled in ascending order if all are to stay in use.
    EXPECT_EQ(t->usedRows, 2);
    EXPECT_EQ(Get_Parameter_Row_For_Write(t, -1), nullptr);
    EXPECT_EQ(Get_Parameter_Row_For_Write(nullptr, 0), nullptr);
    Free_Parameter_Tables(t);
}
