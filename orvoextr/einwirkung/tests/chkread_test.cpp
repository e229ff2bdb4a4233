// Reading the "#NACHWEISE" block of the check input file.
#include "orvoextr/einwirkung/chkinput.h"
#include "orvoextr/einwirkung/lkomliste.h"
#include "orvoextr/einwirkung/nwmessage.h"
#include "orvoextr/extrem/tests/checkfixture.h"
#include "orvoextr/extrem/tests/checkrunfixture.h"

namespace {

// Two fake check types: 221 with the objects 10, 20, 30 and option word 3 = 0 (high collective
// ids), 222 with the same objects and option word 3 = 1.
struct FakeType {
    int typ;
    int optionWord3;
};
const FakeType kTypes[] = {{221, 0}, {222, 1}};
const int kObjects[] = {10, 20, 30};

// On a match this hands out the address of a kTypes entry and sets the object count to 3. An
// unknown type gives null and leaves the count untouched.
const NchwTypDef *fakeLookup(int typ, int *objectCount)
{
    for (const FakeType &t : kTypes)
        if (t.typ == typ) {
            *objectCount = 3;
            // The cast only carries the address. The entry is no NchwTypDef, so nothing may read
            // it through that type; fakeInfo casts it back first.
            return reinterpret_cast<const NchwTypDef *>(&t);
        }
    return nullptr;
}
int fakeInfo(const NchwTypDef *descriptor, Nachweistyp_Objekte *objects)
{
    // The filled record points at kObjects, which has static storage, so the list outlives this
    // call.
    const auto *t = reinterpret_cast<const FakeType *>(descriptor);
    *objects = {t->optionWord3, kObjects, 3, 1};
    return 1;
}
const Nachweistyp_Factory kFactory = {fakeLookup, fakeInfo};

class ChkRead : public CheckRunTest {
protected:
    // The checks are freed while lf still exists: lf goes with the fixture object, after TearDown,
    // and the rows read against lf.group point at its actions and load cases.
    void TearDown() override
    {
        Free_NachweisGruppe(checks);
        CheckRunTest::TearDown();
    }
    // A null model stands for lf.group here, so a missing model cannot be tested through this
    // helper; that test calls Read_Nachweise itself.
    int read(const std::string &text, int flags = 0, EinwirkungsGruppe *model = nullptr)
    {
        FILE *f = streamOf(text);
        const int r = Read_Nachweise(f, model ? model : lf.group, &checks, &kFactory, nullptr,
                                     nullptr, 0, flags, nullptr, nullptr);
        std::fclose(f);
        return r;
    }

    LoadFixture lf;
    // Passed by address to the readers and kept between reads of one test, so a second read meets
    // the group left by the first.
    NachweisGruppe *checks = nullptr;
};

TEST_F(ChkRead, PlainBlockWrittenAndReadBack)
{
    NachweisGruppe *source = Create_NachweisGruppe_Empty();
    // The ID 8 here and the 9 of the rows' holders below differ on purpose from what the reader
    // assigns, so a copied id would show.
    Nachweis *n = New_NachweisGruppe_Nachweis(source, 0, 3, 8, "N3", 222, nullptr);
    Get_Nachweis_Data(n)->doubles[0] = 1.5;
    Get_Nachweis_Data(n)->ints[1] = 7;
    Extremierung *e = New_Nachweis_Extremierung(n, EXTR_AUSSERGEWOEHNLICH | 1, 4, 9, "E");
    Add_Extremierung_Zeile(e, 1, lf.g, 1.35, 1.0, 0.7, 1.0);
    Lastkollektiv *k = New_Nachweis_Lastkollektiv(n, 2, 6, 9, "K");
    Add_Lastkollektiv_Zeile(k, 2, lf.lc102, 1.5, 0.6);
    // A load-collective group: the check owns the group and the group's own extremization.
    LastkollektivGruppe *group = New_Nachweis_LastkollektivGruppe(n, 0, 2, 10, "G", 0, nullptr);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->extremierung->owner, n);
    Lastkollektiv *member = Create_Lastkollektiv(2, 1, 11, "GK");
    Add_Lastkollektiv_Zeile(member, 2, lf.lc102, 1.0, 1.35);
    ASSERT_EQ(Add_LkomListe_Lastkollektiv(group, member), 1);
    FILE *f = std::tmpfile();
    // The actions go into the stream before the checks, because the check rows name actions and
    // load cases that must be found in the model read just before.
    ASSERT_EQ(1, Write_Einwirkungen_Input(f, lf.group, nullptr));
    ASSERT_EQ(1, Write_Nachweise_Input_Plain(f, source, nullptr));
    // The source is gone before the read, so what comes back can only stem from the text.
    Free_NachweisGruppe(source);

    EinwirkungsGruppe *model = nullptr;
    ASSERT_EQ(1, Read_Einwirkungen_Nachweise(f, &model, &checks, &kFactory));
    std::fclose(f);
    ASSERT_EQ(1, Count_NachweisGruppe_Nachweise(checks));
    Nachweis *back = Get_NachweisGruppe_Nachweis(checks, 0);
    EXPECT_EQ(3, back->head.number);
    // Written with ID 8, read as 1: the number 3 is kept, but ids are given out afresh by
    // counters.
    EXPECT_EQ(1, back->head.ID);
    EXPECT_EQ(222, Get_Nachweis_Typ(back));
    EXPECT_DOUBLE_EQ(1.5, Get_Nachweis_Data(back)->doubles[0]);
    EXPECT_EQ(7, Get_Nachweis_Data(back)->ints[1]);
    Extremierung *be = Get_Nachweis_Extremierung(back, 0);
    ASSERT_NE(nullptr, be);
    EXPECT_EQ(unsigned(EXTR_AUSSERGEWOEHNLICH | 1), be->head.type);
    EXPECT_EQ(1, be->head.ID);
    ASSERT_EQ(1, Count_Extremierung_Zeilen(be));
    const ExtremierungsZeile *row = Get_Extremierung_Zeile(be, 0);
    // The target is the action of the newly read model, not lf.g, for which the row was written.
    EXPECT_EQ(Get_EinwirkungsGruppe_Einwirkung(model, 0), row->target);
    // Compared in float precision, so the test asks for no more digits than a float holds.
    EXPECT_FLOAT_EQ(1.35f, float(row->f1));
    EXPECT_FLOAT_EQ(0.7f, float(row->f3));
    Lastkollektiv *bk = Get_Nachweis_Lastkollektiv(back, 0);
    EXPECT_EQ(1, bk->head.ID);  // option word 3 is 1: the low counter
    EXPECT_EQ(2u, bk->head.type & EXTR_ZEILEN_MASKE);
    EXPECT_FLOAT_EQ(1.5f, float(Get_Lastkollektiv_Zeile(bk, 0)->f1));
    EXPECT_FLOAT_EQ(0.6f, float(Get_Lastkollektiv_Zeile(bk, 0)->f2));
    LastkollektivGruppe *bg = Get_Nachweis_LastkollektivGruppe(back, 0);
    ASSERT_NE(nullptr, bg);
    EXPECT_EQ(back, bg->owner);
    EXPECT_EQ(back, bg->extremierung->owner);
    // The group's own extremization leads back to the group, while the ordinary one on the next
    // line belongs to no group and gives null.
    EXPECT_EQ(bg, Get_Extremierung_LastkollektivGruppe(bg->extremierung));
    EXPECT_EQ(nullptr, Get_Extremierung_LastkollektivGruppe(be));
    Free_EinwirkungsGruppe(model);
}

TEST_F(ChkRead, SubExtremizationsParametersObjectsAndCounters)
{
    // The head "5 221 1 1 2 'N' 0" announces one extremization, one collective, two objects and no
    // collective group. In "4 17 1 'E' 3" the 3 brings both a parameter list (one integer, 9) and
    // sub-extremizations; the 2 of 'F' brings the latter alone. The sub block ends with "/ #EOF"
    // and stands before the rows of its parent, so "2 1 1 1 1" is the row of 'E'.
    ASSERT_EQ(1, read("#NACHWEISE\n"
                      "5 221 1 1 2 'N' 0 /\n0 /\n0 /\n"
                      "4 17 1 'E' 3 /\n1 0 0\n 9\n"
                      "1 /\n7 0 1 'U' 0 /\n101 1 1 1 1 /\n"
                      "/ #EOF\n"
                      "2 1 1 1 1 /\n"
                      "6 0 2 'K' /\n-5 1 1 /\n102 0.6 1.5 /\n"
                      "20 1 /\n30 2 /\n"
                      "6 222 1 1 0 'M' 0 /\n0 /\n0 /\n"
                      "8 1 0 'F' 2 /\n1 /\n9 1 0 'V' /\n/ #EOF\n"
                      "6 0 0 'L' /\n"
                      "0 /\n"))
        << messages.join("|").toStdString();
    EXPECT_TRUE(messages.isEmpty());
    ASSERT_EQ(2, Count_NachweisGruppe_Nachweise(checks));
    Nachweis *n = Get_NachweisGruppe_Nachweis(checks, 0);
    Extremierung *e = Get_Nachweis_Extremierung(n, 0);
    EXPECT_EQ(unsigned(EXTR_OHNE_LEITEINWIRKUNG | 1), e->head.type);
    EXPECT_EQ(1, e->head.ID);
    ASSERT_GE(e->param.nInts, 1);
    EXPECT_EQ(9, e->param.ints[0]);
    ASSERT_EQ(1, Count_Extremierung_Zeilen(e));
    EXPECT_EQ(lf.q, Get_Extremierung_Zeile(e, 0)->target);
    Extremierung *sub = Get_Extremierung_Unterextremierung(e, 0);
    ASSERT_NE(nullptr, sub);
    // Sub-extremizations count from 1000001, apart from the main ones, so 'E' keeps ID 1.
    EXPECT_EQ(1000001, sub->head.ID);
    EXPECT_EQ(lf.lc101, Get_Extremierung_Zeile(sub, 0)->target);
    Lastkollektiv *k = Get_Nachweis_Lastkollektiv(n, 0);
    // Same value as the sub-extremization above, so collectives have a high counter of their own.
    EXPECT_EQ(1000001, k->head.ID);  // option word 3 is 0: the high counter
    ASSERT_EQ(1, Count_Lastkollektiv_Zeilen(k));  // the negative load case is skipped
    const NachweisData *d = Get_Nachweis_Data(n);
    // The block lists 20 and 30, which sit at positions 1 and 2 of kObjects; 10 is not listed and
    // stays 0.
    EXPECT_EQ(0, d->auswahl[0]);
    EXPECT_EQ(1, d->auswahl[1]);
    EXPECT_EQ(1, d->auswahl[2]);

    Nachweis *m = Get_NachweisGruppe_Nachweis(checks, 1);
    // The counters run on across the checks of a block: 'M' gets 2, its extremization 2 and its
    // sub-extremization 1000002. Its collective gets 1, since 'N' drew from the high counter and
    // left the low one unused.
    EXPECT_EQ(2, m->head.ID);
    EXPECT_EQ(2, Get_Nachweis_Extremierung(m, 0)->head.ID);
    EXPECT_EQ(1000002, Get_Extremierung_Unterextremierung(Get_Nachweis_Extremierung(m, 0), 0)->head.ID);
    EXPECT_EQ(1, Get_Nachweis_Lastkollektiv(m, 0)->head.ID);
    EXPECT_EQ(0, Get_Nachweis_Data(m)->auswahl[0]);
}

TEST_F(ChkRead, FlagBitZeroSelectsAllAndAppendKeepsTheHeldGroup)
{
    ASSERT_EQ(1, read("#NACHWEISE\n5 221 0 0 0 'N' 0 /\n0 /\n0 /\n0 /\n", READ_ALLE_OBJEKTE));
    const NachweisData *d = Get_Nachweis_Data(Get_NachweisGruppe_Nachweis(checks, 0));
    // The bitwise and is 1 only if all three entries have bit 0 set, although the text names no
    // object.
    EXPECT_EQ(1, d->auswahl[0] & d->auswahl[1] & d->auswahl[2]);
    NachweisGruppe *held = checks;
    // With the append flag a failing read leaves the held group and its one check alone; without
    // it a failure leaves null, as the message cases below show.
    EXPECT_EQ(0, read("#NACHWEISE\n6 221 x\n", READ_ANHAENGEN));
    EXPECT_EQ(held, checks);
    EXPECT_EQ(1, Count_NachweisGruppe_Nachweise(checks));
    // No keyword: an empty group and success.
    EXPECT_EQ(1, read("nothing\n"));
    EXPECT_EQ(0, Count_NachweisGruppe_Nachweise(checks));
}

TEST_F(ChkRead, FilterDropsChecksAndResetsTheCountersAndKindsChooseObjects)
{
    const std::string text = "#NACHWEISE\n"
                             "5 221 1 0 0 'N' 0 /\n0 /\n0 /\n4 1 0 'E' /\n"
                             "6 222 1 0 2 'M' 0 /\n0 /\n0 /\n4 1 0 'E' /\n10 1 /\n20 2 /\n"
                             "0 /\n";
    FILE *f = streamOf(text);
    const Nachweis_Input_Args args = {f, lf.group, &checks, &kFactory, nullptr, 2, 0};
    // The filter sees the type number, and 0 drops the check. The dropped check's lines must still
    // be consumed to reach the next one.
    auto only222 = [](int typ, void *) { return typ == 222 ? 1 : 0; };
    ASSERT_EQ(1, Read_Nachweis_Input_Filtered(&args, only222, nullptr));
    std::fclose(f);
    ASSERT_EQ(1, Count_NachweisGruppe_Nachweise(checks));
    Nachweis *m = Get_NachweisGruppe_Nachweis(checks, 0);
    EXPECT_EQ(1, m->head.ID);  // the dropped check gave its ids back
    EXPECT_EQ(1, Get_Nachweis_Extremierung(m, 0)->head.ID);
    const NachweisData *d = Get_Nachweis_Data(m);
    EXPECT_EQ(0, d->auswahl[0]);  // object kind 1 is not taken
    EXPECT_EQ(1, d->auswahl[1]);
    // This frees the data of the checks and not the checks themselves, so m may still be looked
    // at; TearDown frees the rest.
    Free_NachweisGruppe_Data(checks);
    EXPECT_EQ(nullptr, m->data);
}

TEST_F(ChkRead, MessagesFreeTheNewGroup)
{
    // The four heads differ in the one count that is 1, which decides the section the reader
    // enters next and so the section named in the message.
    const std::string head = "#NACHWEISE\n5 221 1 0 0 'N' 0 /\n0 /\n0 /\n";
    const std::string headK = "#NACHWEISE\n5 221 0 1 0 'N' 0 /\n0 /\n0 /\n";
    const std::string headG = "#NACHWEISE\n5 221 0 0 0 'N' 1 /\n0 /\n0 /\n";
    const std::string headO = "#NACHWEISE\n5 221 0 0 1 'N' 0 /\n0 /\n0 /\n";
    const struct {
        std::string text;
        const char *message;
    } cases[] = {
        {"#NACHWEISE\n5 221 x\n", "Lesefehler: Nachweis 5."},
        {head + "x\n", "Lesefehler: Nachweis 5: 1. Extremierung."},
        {head + "4 1 1 'E' /\nx\n", "Lesefehler: Nachweis 5: 1. Extremierung."},
        {head + "4 1 1 'E' /\n9 1 1 1 1 /\n",
         "Fehler: Nachweis 5: Extremierung 4: Einwirkung 9 existiert nicht."},
        {head + "4 0 1 'E' /\n999 1 1 1 1 /\n",
         "Fehler: Nachweis 5: Extremierung 4: Lastfall 999 existiert nicht."},
        {head + "4 1 0 'E' 2 /\nx\n", "Lesefehler: Nachweis 5: Extremierung 4."},
        {head + "4 1 0 'E' 2 /\n1 /\nx\n",
         "Lesefehler: Nachweis 5: Extremierung 4, 1. Unterextremierung."},
        {head + "4 1 0 'E' 2 /\n1 /\n7 1 1 'U' /\nx\n",
         "Lesefehler: Nachweis 5: Extremierung 4, Unterextremierung 7."},
        {head + "4 1 0 'E' 2 /\n1 /\n7 1 1 'U' /\n9 1 1 1 1 /\n",
         "Fehler: Nachweis 5: Extremierung 4, Unterextremierung 7: Einwirkung 9 existiert "
         "nicht."},
        {headK + "x\n", "Lesefehler: Nachweis 5: 1. Lastkollektiv."},
        {headK + "6 0 1 'K' /\nx\n", "Lesefehler: Nachweis 5: Lastkollektiv 6."},
        {headK + "6 0 1 'K' /\n999 1 1 /\n",
         "Fehler: Nachweis 5: Lastkollektiv 6: Lastfall 999 existiert nicht."},
        {headK + "6 1 1 'K' /\n9 1 1 /\n",
         "Fehler: Nachweis 5: Lastkollektiv 6: Einwirkung 9 existiert nicht."},
        {headG + "x\n", "Lesefehler: Nachweis 5: 1. Lastkollektivgruppe."},
        {headO + "x\n", "Lesefehler: Nachweis 5: 1. Nachweisobjekt."},
        {headO + "15 0 /\n", "Lesefehler: Nachweis 5: Nachweisobjekt 15 existiert nicht."},
    };
    for (const auto &c : cases) {
        messages.clear();
        EXPECT_EQ(0, read(c.text)) << c.message;
        EXPECT_EQ(nullptr, checks);
        // The whole list is compared, so a second message for the same error would fail the case
        // too.
        EXPECT_EQ(QStringList{QString::fromUtf8(c.message)}, messages);
    }
    messages.clear();
    // A block cut before its "0" line fails without a message; so does a missing model.
    EXPECT_EQ(0, read(head + "4 1 0 'E' /\n"));
    EXPECT_TRUE(messages.isEmpty());
    FILE *f = streamOf("#NACHWEISE\n0 /\n");
    // Called directly because read() would replace the null model by lf.group.
    EXPECT_EQ(0, Read_Nachweise(f, nullptr, &checks, &kFactory, nullptr, nullptr, 0, 0, nullptr,
                                nullptr));
    std::fclose(f);
    EXPECT_EQ(QStringList{QString::fromUtf8("Unzul\xC3\xA4ssige Einwirkungsgruppe")}, messages);
}

TEST_F(ChkRead, InputFileMissingOrCutAbortsTheRun)
{
    // Read_Nachweis_Input_File takes no model argument, so the actions are supplied through the
    // global. It is set back to null at the end, before lf goes.
    Global_EinwirkungsGruppe = lf.group;
    {
        CheckRunScope scope;
        // NWIN.TMP has not been written yet, so this is the missing file; the second call meets
        // the cut one.
        EXPECT_THROW(Read_Nachweis_Input_File("NWIN.TMP", &kFactory, -1), CheckRunAbort);
        FILE *f = KVTOpenComponentFile("NWIN.TMP", "w");
        // The extremization announces two rows, but the text ends after the first.
        std::fputs("#NACHWEISE\n5 221 1 0 0 'N' 0 /\n0 /\n0 /\n4 1 2 'E' /\n1 1 1 1 1 /\n", f);
        std::fclose(f);
        try {
            Read_Nachweis_Input_File("NWIN.TMP", &kFactory, -1);
            FAIL() << "no abort";
        } catch (const CheckRunAbort &abort) {
            EXPECT_EQ("Fehler beim Lesen der Nachweisinformationen !!!", abort.text());
        }
    }
    // Two aborts leave two equal entries: the output does not tell a missing file from a cut one.
    EXPECT_EQ("\n#TX\nFehler beim Lesen der Nachweisinformationen !!!\n"
              "\n#TX\nFehler beim Lesen der Nachweisinformationen !!!\n",
              file("nw.erf"));
    EXPECT_EQ(nullptr, Global_NachweisGruppe);
    Global_EinwirkungsGruppe = nullptr;
}

} // namespace
