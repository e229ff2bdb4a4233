// Check input file: the model exchange with its guard, the load-model blocks and the plain check
// block.
#include "orvoextr/einwirkung/chkinput.h"
#include "orvoextr/einwirkung/nwmessage.h"
#include "orvoextr/extrem/tests/checkfixture.h"
#include "orvoextr/extrem/tests/checkrunfixture.h"

namespace {

// Actions G (number 5) and the imperfection action (number 7); boxes B1 and its child B2 in G;
// load cases 101 (type 35, in B2), 102 (type 56) and the imperfection 50003.
struct ModelFixture {
    // The members are initialised in the order of declaration, and each uses pointers made above
    // it: boxes need `g`, B2 needs `b1`, and LF35 needs `b2`. Reordering them would pass unset
    // pointers.
    EinwirkungsGruppe *group = Create_EinwirkungsGruppe();
    Einwirkung *g = New_Einwirkung(group, 0, 1, 0, 5, 9, "G", 0, nullptr);
    Einwirkung *imp = New_Einwirkung(group, 1, 2, 3, 7, 11, "Imperfektionen", 0, nullptr);
    LastfallGruppe *b1 = New_LastfallGruppe(g, 30, 4, 21, 31, "B1", 0, nullptr, nullptr);
    LastfallGruppe *b2 = New_LastfallGruppe(g, 1000, 6, 22, 32, "B2", 0, nullptr, b1);
    Lastfall *lc35 = New_Lastfall(g, 35, 101, 201, "LF35", 0, nullptr, b2);
    Lastfall *lc56 = New_Lastfall(g, 56, 102, 202, "LF56", 0, nullptr, nullptr);
    Lastfall *lcImp = New_Lastfall(imp, 0, 50003, 203, "I3", 0, nullptr, nullptr);
    ModelFixture()
    {
        // These fields are not arguments of the creating calls, and the EINWIRK lines print them,
        // so they are set to known values.
        g->flags = 1;
        g->duration = 0;
        g->category = 0;
        // Written as flags 3, that is 1 plus the imperfection bit 2.
        imp->flags = 1 | EINWIRKUNG_IMPERFEKTION;
        imp->duration = 2;
    }
    // Freeing the group releases the actions with their boxes and load cases, so the tests free
    // nothing of this model themselves.
    ~ModelFixture() { Free_EinwirkungsGruppe(group); }
};

// The text ModelFixture must produce. Ids are replaced by running numbers (action ids 9 and 11
// become 1 and 2), and types by short codes: box types 30 and 1000 become 1 and 2, load case type
// 35 becomes 6. The 1 before 'B2' names box 1 as its parent; the 2 after 'LF35' is its box.
const char kModelBlocks[] = "\nEINWIRK\n2 /\n"
                            "5 0 0 1 'G' 1 1 0 0 1 /\n"
                            "7 1 0 2 'Imperfektionen' 1 2 3 2 3 /\n"
                            "\nLOADBOXES\n2 /\n"
                            "1 4 5 0 'B1' /\n"
                            "2 6 5 1 'B2' /\n"
                            "\nLOADCASES\n3 /\n"
                            "101 6 5 0 'LF35' 2 /\n"
                            "102 0 5 0 'LF56' 0 /\n"
                            "50003 0 7 1 'I3' 0 /\n";

// A load case list backed by a vector. list.data points back at the Picked object, so the object
// must stay where it is while the list is in use, and list.count has to be kept equal to the size
// of `cases`.
struct Picked {
    LastfallListe list;
    std::vector<Lastfall *> cases;
};
// Returns null for an index outside the vector, negative ones included.
Lastfall *pickedGet(const LastfallListe *l, int i)
{
    const auto *p = static_cast<const Picked *>(l->data);
    return i >= 0 && i < static_cast<int>(p->cases.size()) ? p->cases[size_t(i)] : nullptr;
}
// Returns the position of the load case in the list, or -1 when it is not listed. Comparison is by
// pointer, so an equal number in another model does not match.
int pickedFilter(const LastfallListe *l, const Lastfall *lc)
{
    const auto *p = static_cast<const Picked *>(l->data);
    for (size_t i = 0; i < p->cases.size(); ++i)
        if (p->cases[i] == lc)
            return static_cast<int>(i);
    return -1;
}

class ChkInput : public CheckRunTest {
protected:
    void TearDown() override
    {
        // Must come before the globals are cleared: if a test left an exchange open, the restore
        // writes the parked model back into them.
        Restore_Nachweis_Input(nullptr);
        Global_EinwirkungsGruppe = nullptr;
        Global_NachweisGruppe = nullptr;
        CheckRunTest::TearDown();
    }
    std::string written(EinwirkungsGruppe *group, const LastfallListe *list = nullptr)
    {
        FILE *f = std::tmpfile();
        // The expectation is checked here, so a failing writer is reported even where a test looks
        // at just part of the text.
        EXPECT_EQ(1, Write_Einwirkungen_Input(f, group, list));
        std::string s = contentsOf(f);
        std::fclose(f);
        return s;
    }
    // Reads the text; the group or null, with the messages recorded.
    EinwirkungsGruppe *read(const std::string &text, int expected)
    {
        // Starts with no group. The return value is compared with `expected`, and the caller frees
        // the group it gets.
        FILE *f = streamOf(text);
        EinwirkungsGruppe *out = nullptr;
        EXPECT_EQ(expected, Read_Einwirkungen(f, &out));
        std::fclose(f);
        return out;
    }
};

// The three headings are written even without content, each with the count 0.
TEST_F(ChkInput, EmptyModelWritesThreeZeroCounts)
{
    EinwirkungsGruppe *empty = Create_EinwirkungsGruppe();
    EXPECT_EQ("\nEINWIRK\n0 /\n\nLOADBOXES\n0 /\n\nLOADCASES\n0 /\n", written(empty));
    Free_EinwirkungsGruppe(empty);
}

// Checks the writer against the fixed text first and reads that text afterwards, so an error can
// be put down to one of the two directions.
TEST_F(ChkInput, WriteReadKeepsTheModelUpToTheRenumbering)
{
    ModelFixture m;
    ASSERT_EQ(kModelBlocks, written(m.group));

    EinwirkungsGruppe *back = read(kModelBlocks, 1);
    ASSERT_NE(nullptr, back);
    ASSERT_EQ(2, Count_EinwirkungsGruppe_Einwirkungen(back));
    Einwirkung *g = Get_EinwirkungsGruppe_Einwirkung(back, 0);
    Einwirkung *imp = Get_EinwirkungsGruppe_Einwirkung(back, 1);
    // Action numbers survive, because boxes and load cases refer to them; the ids are assigned
    // anew in file order.
    EXPECT_EQ(5, g->head.number);
    EXPECT_EQ(1, g->head.ID);
    EXPECT_EQ(0u, g->head.type);
    EXPECT_EQ(7, imp->head.number);
    EXPECT_EQ(2, imp->head.ID);
    EXPECT_EQ(1u, imp->head.type);
    EXPECT_STREQ("Imperfektionen", imp->head.name);
    EXPECT_EQ(2, imp->actionType);
    EXPECT_EQ(3, imp->category);
    EXPECT_EQ(2, imp->duration);
    EXPECT_EQ(3, imp->flags);

    ASSERT_EQ(2, Count_Einwirkung_LastfallGruppen(g));
    LastfallGruppe *b1 = Get_Einwirkung_LastfallGruppe(g, 0);
    LastfallGruppe *b2 = Get_Einwirkung_LastfallGruppe(g, 1);
    EXPECT_EQ(30u, b1->head.type);
    // A box loses its own number (21 here) and takes its position, which is how the load case
    // lines refer to it.
    EXPECT_EQ(1, b1->head.number);
    EXPECT_EQ(1, b1->head.ID);
    EXPECT_EQ(4, b1->bridgeSubtype);
    EXPECT_EQ(nullptr, b1->parent);
    EXPECT_EQ(1000u, b2->head.type);
    EXPECT_EQ(2, b2->head.ID);
    // The parent is a pointer to the new box B1, resolved from its position in the file.
    EXPECT_EQ(b1, b2->parent);

    ASSERT_EQ(2, Count_Einwirkung_Lastfaelle(g));
    Lastfall *lc35 = Get_Einwirkung_Lastfall(g, 0);
    Lastfall *lc56 = Get_Einwirkung_Lastfall(g, 1);
    EXPECT_EQ(101, lc35->head.number);
    EXPECT_EQ(35u, lc35->head.type);
    EXPECT_EQ(1, lc35->head.ID);
    // The 2 behind the name picks the second box of the action.
    EXPECT_EQ(b2, lc35->gruppe);
    EXPECT_EQ(1u, lc56->head.type);  // type 56 is written as code 0
    EXPECT_EQ(2, lc56->head.ID);
    Lastfall *lcImp = Get_Einwirkung_Lastfall(imp, 0);
    ASSERT_NE(nullptr, lcImp);
    EXPECT_EQ(50003, lcImp->head.number);
    // Ids of load cases run on across the actions: G has 1 and 2, so the first one of the next
    // action is 3.
    EXPECT_EQ(3, lcImp->head.ID);
    EXPECT_EQ(imp, lcImp->owner);
    // A sound file produces no message at all.
    EXPECT_TRUE(messages.isEmpty());
    Free_EinwirkungsGruppe(back);
}

// A list decides both the choice and the order of the load cases: 50003 comes before 101 although
// its action stands second in the model.
TEST_F(ChkInput, ListWritesOnlyItsLoadCases)
{
    ModelFixture m;
    Picked p;
    p.cases = {m.lcImp, m.lc35};
    // The last entry passes `p` itself, from which the two callbacks fetch the vector.
    p.list = {2, pickedGet, pickedFilter, &p};
    const std::string text = written(m.group, &p.list);
    EXPECT_NE(std::string::npos,
              text.find("\nLOADCASES\n2 /\n50003 0 7 1 'I3' 0 /\n101 6 5 0 'LF35' 2 /\n"));

    // A load case in a box whose action is not in the model cannot be written.
    Einwirkung *stray = Create_Einwirkung(0, 1, 0, 8, 8, "X", 0, nullptr);
    LastfallGruppe *box = New_LastfallGruppe(stray, 1, 0, 1, 1, "B", 0, nullptr, nullptr);
    Lastfall *lc = New_Lastfall(stray, 0, 900, 900, "L", 0, nullptr, box);
    p.cases = {lc};
    // Count and vector are changed together; the count left at 2 would make the writer ask for an
    // index that yields null.
    p.list.count = 1;
    FILE *f = std::tmpfile();
    // The return value 0 is all that is checked; the text written up to the failure is not
    // compared.
    EXPECT_EQ(0, Write_Einwirkungen_Input(f, m.group, &p.list));
    std::fclose(f);
    Free_Einwirkung(stray);
}

TEST_F(ChkInput, ReaderEdgeCases)
{
    // Addloads continue the running ids; action 0 consumes an id, a negative one is ignored.
    EinwirkungsGruppe *g = read("\nEINWIRK\n1 /\n5 1 0 1 'Q' /\n\nLOADCASES\n3 /\n"
                                "101 0 5 0 'A' /\n1 0 0 0 'skip' /\n2 0 -1 0 'none' /\n"
                                "\nADDLOADS\n1 /\n102 2 5 0 'B' /\n",
                                1);
    ASSERT_NE(nullptr, g);
    Einwirkung *q = Get_EinwirkungsGruppe_Einwirkung(g, 0);
    EXPECT_EQ(2, q->actionType);  // variable, no words given: kind 2, category 1
    EXPECT_EQ(1, q->category);
    ASSERT_EQ(2, Count_Einwirkung_Lastfaelle(q));
    // The ids 1 and 3 show the gap: 'skip' with action 0 took 2, while 'none' with action -1 took
    // nothing and the ADDLOADS case followed directly.
    EXPECT_EQ(1, Get_Einwirkung_Lastfall(q, 0)->head.ID);
    EXPECT_EQ(3, Get_Einwirkung_Lastfall(q, 1)->head.ID);
    // Code 2 in the file stands for type 31 in the model.
    EXPECT_EQ(31u, Get_Einwirkung_Lastfall(q, 1)->head.type);
    Free_EinwirkungsGruppe(g);

    // Without LOADBOXES the value behind the name stays on the line.
    g = read("\nEINWIRK\n1 /\n5 0 0 1 'G' /\n\nLOADCASES\n1 /\n101 0 5 0 'A' 7 /\n", 1);
    ASSERT_NE(nullptr, g);
    // The 7 is not looked up as a box, so the load case is read without one and no error is
    // raised.
    EXPECT_EQ(nullptr, Get_Einwirkung_Lastfall(Get_EinwirkungsGruppe_Einwirkung(g, 0), 0)->gruppe);
    Free_EinwirkungsGruppe(g);

    // EINWIRK without LOADCASES; a long name is cut to 99, a missing apostrophe reads empty.
    g = read("\nEINWIRK\n2 /\n5 0 0 1 '" + std::string(120, 'n') + "' 1 1 0 0 1 /\n"
             "6 0 0 2 X 1 4 5 0 1 /\n",
             1);
    ASSERT_NE(nullptr, g);
    EXPECT_EQ(std::string(99, 'n'), Get_EinwirkungsGruppe_Einwirkung(g, 0)->head.name);
    Einwirkung *x = Get_EinwirkungsGruppe_Einwirkung(g, 1);
    // A null name and an empty one are both accepted as "no name".
    EXPECT_STREQ("", x->head.name ? x->head.name : "");
    // The values after the unquoted X are still read in their places, so kind 4 and category 5
    // arrive.
    EXPECT_EQ(4, x->actionType);
    EXPECT_EQ(5, x->category);
    Free_EinwirkungsGruppe(g);
    EXPECT_TRUE(messages.isEmpty());
}

// Each broken text must give exactly one message, return 0 and leave no half-read group behind.
TEST_F(ChkInput, ReaderMessagesLeaveNoGroup)
{
    const std::string action = "\nEINWIRK\n1 /\n5 0 0 1 'G' /\n";
    const std::string boxes = "\nLOADBOXES\n1 /\n0 0 5 0 'B' /\n";
    // The cases follow the reader's path through the file, from the action count to ADDLOADS. Each
    // text is sound up to one spot, so that the message belongs to that spot. Positions go on into
    // ADDLOADS: after two load cases the next one is reported as the third.
    const struct {
        std::string text;
        const char *message;
    } cases[] = {
        {"\nEINWIRK\nx /\n", "Lesefehler: Anzahl Einwirkungen."},
        {"\nEINWIRK\n2 /\n5 0 0 1 'G' /\n6 x\n", "Lesefehler: 2. Einwirkung."},
        {action + "\nLOADBOXES\nx\n", "Lesefehler: Anzahl Lastfallgruppen."},
        {action + "\nLOADBOXES\n2000000000 /\n0 0 5 0 'B' /\n", "Lesefehler: Speicher Lastfallgruppen."},
        {action + "\nLOADBOXES\n1 /\n0 x\n", "Lesefehler: 1. Lastfallgruppe."},
        {action + "\nLOADBOXES\n1 /\n0 0 9 0 'B' /\n",
         "Fehler: 1. Lastfallgruppe: Einwirkung 9 existiert nicht."},
        {action + "\nLOADCASES\nx\n", "Lesefehler: Anzahl Lastf\xC3\xA4lle."},
        {action + "\nLOADCASES\n1 /\n101 x\n", "Lesefehler: 1. Lastfall."},
        {action + boxes + "\nLOADCASES\n1 /\n101 0 5 0 'L' x /\n",
         "Lesefehler: 1. Lastfall: Lastfallgruppe."},
        {action + "\nLOADCASES\n1 /\n101 0 9 0 'L' /\n",
         "Fehler: 1. Lastfall: Einwirkung 9 existiert nicht."},
        {action + boxes + "\nLOADCASES\n1 /\n101 0 5 0 'L' 3 /\n",
         "Fehler: 1. Lastfall: 3. Lastfallgruppe in Einwirkung 5 existiert nicht."},
        {action + "\nLOADCASES\n2 /\n101 0 5 0 'L' /\n102 0 5 0 'M' /\n\nADDLOADS\nx\n",
         "Lesefehler: 3. Lastfall: ADDLOADS."},
        {action + "\nLOADCASES\n2 /\n101 0 5 0 'L' /\n102 0 5 0 'M' /\n\nADDLOADS\n1 /\n1 0 9 0 'N' /\n",
         "Fehler: 3. Lastfall: Einwirkung 9 existiert nicht."},
    };
    for (const auto &c : cases) {
        messages.clear();
        FILE *f = streamOf(c.text);
        // Starting with a group instead of null shows that the pointer is also reset when it held
        // something.
        EinwirkungsGruppe *out = Create_EinwirkungsGruppe();  // a held group is freed first
        EXPECT_EQ(0, Read_Einwirkungen(f, &out)) << c.message;
        std::fclose(f);
        EXPECT_EQ(nullptr, out);
        // Comparing the entire list, not just searching it, catches follow-up messages too. The
        // expected texts are UTF-8 bytes and are converted for that.
        EXPECT_EQ(QStringList{QString::fromUtf8(c.message)}, messages);
    }
}

TEST_F(ChkInput, PlainCheckBlock)
{
    NachweisGruppe *checks = Create_NachweisGruppe_Empty();
    FILE *f = std::tmpfile();
    // Without checks the block consists of the heading and the end line.
    EXPECT_EQ(1, Write_Nachweise_Input_Plain(f, checks, nullptr));
    EXPECT_EQ("\n#NACHWEISE\n0 /\n", contentsOf(f));
    std::fclose(f);

    LoadFixture lf;
    Nachweis *n = New_NachweisGruppe_Nachweis(checks, 0, 3, 1, "N3", 221, nullptr);
    NachweisData *d = Get_Nachweis_Data(n);
    // The check was created with null data and still has a record of 10 doubles and 10 ints. The
    // sizes are asserted because the lines below write into both arrays.
    ASSERT_NE(nullptr, d);
    ASSERT_EQ(10, d->nDoubles);
    ASSERT_EQ(10, d->nInts);
    d->doubles[0] = 1.5;
    d->ints[1] = 7;
    Extremierung *e = New_Nachweis_Extremierung(n, EXTR_AUSSERGEWOEHNLICH | 1, 4, 1, "E");
    ASSERT_NE(nullptr, e);
    // The row comes out with its factors reversed: 1.35, 1.0, 0.7, 1.0 is written as "1.0000
    // 0.7000 1.0000 1.3500".
    Add_Extremierung_Zeile(e, 1, lf.g, 1.35, 1.0, 0.7, 1.0);
    Extremierung *sub = Create_Extremierung(1, 9, 1000001, "U");
    Add_Extremierung_Unterextremierung(e, sub);  // the plain form loses it
    // An empty name is written as a single blank between the apostrophes.
    Lastkollektiv *k = New_Nachweis_Lastkollektiv(n, 2, 6, 1, "");
    Add_Lastkollektiv_Zeile(k, 2, lf.lc102, 1.5, 0.6);
    Add_Lastkollektiv_Zeile(k, 2, lf.lc103, 1.5, 0.7);
    // The inactive check leaves no trace in the expected text.
    New_NachweisGruppe_Nachweis(checks, NACHWEIS_INAKTIV, 4, 2, "aus", 221, nullptr);

    f = std::tmpfile();
    EXPECT_EQ(1, Write_Nachweise_Input_Plain(f, checks, nullptr));
    EXPECT_EQ("\n#NACHWEISE\n"
              "3 221 1 1 0 'N3' 0 /\n"
              "1.5000 0.0000 0.0000 0.0000 0.0000 0.0000 0.0000 0.0000 0.0000 0.0000  /\n"
              "0 7 0 0 0 0 0 0 0 0  /\n"
              "4 257 1 'E' /\n"
              "1 1.0000 0.7000 1.0000 1.3500 /\n"
              "6 0 2 ' ' /\n"
              "102 0.6000 1.5000 /\n"
              "103 0.7000 1.5000 /\n"
              "0 /\n",
              contentsOf(f));
    std::fclose(f);

    // With a list, load-case rows of cases outside it are dropped (and not counted).
    Picked p;
    // With lc103 alone in the list, the head of the collective counts 1 row instead of 2 and the
    // row of 102 is missing.
    p.cases = {lf.lc103};
    p.list = {1, pickedGet, pickedFilter, &p};
    f = std::tmpfile();
    EXPECT_EQ(1, Write_Nachweise_Input_Plain(f, checks, &p.list));
    EXPECT_NE(std::string::npos, contentsOf(f).find("6 0 1 ' ' /\n103 0.7000 1.5000 /\n0 /\n"));
    std::fclose(f);
    Free_NachweisGruppe(checks);
}

// Nothing has been parked, so the call answers 0 and leaves the global model alone. Otherwise a
// stray restore would replace the project by null.
TEST_F(ChkInput, RestoreWithoutExchangeChangesNothing)
{
    EinwirkungsGruppe *project = Create_EinwirkungsGruppe();
    Global_EinwirkungsGruppe = project;
    EXPECT_EQ(0, Restore_Nachweis_Input("NWIN.TMP"));
    EXPECT_EQ(project, Global_EinwirkungsGruppe);
    Free_EinwirkungsGruppe(project);
}

// Follows the exchange through its steps: writing parks the project and empties the globals,
// reading fills them with a second model, and restoring brings the project back.
TEST_F(ChkInput, ExchangeParksWritesAndRestores)
{
    ModelFixture m;
    EinwirkungsGruppe *project = m.group;
    NachweisGruppe *checks = Create_NachweisGruppe_Empty();
    Global_EinwirkungsGruppe = project;
    Global_NachweisGruppe = checks;
    ASSERT_EQ(1, Write_Nachweis_Input_File_Plain("NWIN.TMP", nullptr, nullptr));
    // Empty globals let the reader below store its model without touching the project's.
    EXPECT_EQ(nullptr, Global_EinwirkungsGruppe);
    EXPECT_EQ(nullptr, Global_NachweisGruppe);
    FILE *f = KVTOpenComponentFile("NWIN.TMP", "r");
    ASSERT_NE(nullptr, f);
    EXPECT_EQ(std::string(kModelBlocks) + "\n#NACHWEISE\n0 /\n", contentsOf(f));
    // Reads straight into the global, so a second model is in place when the next write starts.
    ASSERT_EQ(1, Read_Einwirkungen(f, &Global_EinwirkungsGruppe));
    std::fclose(f);

    // A second write puts the project model back, frees the one read and parks again.
    ASSERT_EQ(1, Write_Nachweis_Input_File_Plain("NWIN.TMP", nullptr, nullptr));
    EXPECT_EQ(nullptr, Global_EinwirkungsGruppe);
    EXPECT_TRUE(exists("NWIN.TMP"));

    // Puts the parked pointers back, the same objects as before, and removes the file.
    EXPECT_EQ(1, Restore_Nachweis_Input("NWIN.TMP"));
    EXPECT_EQ(project, Global_EinwirkungsGruppe);
    EXPECT_EQ(checks, Global_NachweisGruppe);
    EXPECT_FALSE(exists("NWIN.TMP"));
    // The exchange ended with the first restore, so the second one finds nothing to do.
    EXPECT_EQ(0, Restore_Nachweis_Input("NWIN.TMP"));
    Free_NachweisGruppe(checks);
}

TEST_F(ChkInput, AbortPassingTheGuardRestoresTheProjectModel)
{
    ModelFixture m;
    NachweisGruppe *checks = Create_NachweisGruppe_Empty();
    Global_EinwirkungsGruppe = m.group;
    Global_NachweisGruppe = checks;
    try {
        CheckRunScope scope;
        // Declared after the scope and therefore destroyed first. While the exception unwinds, the
        // guard restores the project model, so the handler already sees the old state.
        Nachweis_Input_Guard guard("NWIN.TMP");
        ASSERT_EQ(1, Write_Nachweis_Input_File_Plain("NWIN.TMP", nullptr, nullptr));
        FILE *f = KVTOpenComponentFile("NWIN.TMP", "r");
        Read_Einwirkungen(f, &Global_EinwirkungsGruppe);  // the model read back
        std::fclose(f);
        // Severity 3 inside the scope throws once the message has been handled. Number 0 makes it
        // a plain text record, and the exception carries the same text.
        Print_NW_Message(0, 3, "Fehler beim Lesen der Einwirkungen !!!");
        // Reached if the call above returns, which would mean that the abort did not happen.
        FAIL() << "no abort";
    } catch (const CheckRunAbort &abort) {
        EXPECT_EQ("Fehler beim Lesen der Einwirkungen !!!", abort.text());
    }
    // The model that was read is gone from the global, and the original pointers are back.
    EXPECT_EQ(m.group, Global_EinwirkungsGruppe);
    EXPECT_EQ(checks, Global_NachweisGruppe);
    EXPECT_FALSE(exists("NWIN.TMP"));
    EXPECT_EQ(0, Is_Nachweis_Input_Active());
    Free_NachweisGruppe(checks);
}

TEST_F(ChkInput, FailedWriteRestoresAndReportsFatal)
{
    ModelFixture m;
    Global_EinwirkungsGruppe = m.group;
    // The directory does not exist, so the input file cannot be created, and neither can the
    // channel files.
    KVTSetComponentPath((dir.path() + "/missing/").c_str());
    {
        CheckRunScope scope;
        EXPECT_THROW(Write_Nachweis_Input_File_Plain("NWIN.TMP", nullptr, nullptr), CheckRunAbort);
    }
    // The failed write has undone its parking before the exception left, although no guard is in
    // use here.
    EXPECT_EQ(m.group, Global_EinwirkungsGruppe);
    EXPECT_EQ(0, Is_Nachweis_Input_Active());
    // Outside a run the call answers 0 (the channel cannot be written there either: one notice).
    EXPECT_EQ(0, Write_Nachweis_Input_File_Plain("NWIN.TMP", nullptr, nullptr));
    EXPECT_EQ(m.group, Global_EinwirkungsGruppe);
    // Two writes failed, yet there is one notice: the first failure marks the message channel as
    // failed, and later messages are dropped without another.
    EXPECT_EQ(1, messages.size());
    // A closing callback that fails makes the write fail too.
    KVTSetComponentPath((dir.path() + "/").c_str());
    // The path is valid again, so the file does get created. The callback's 0 turns the write into
    // a failure, which removes the file and restores the model.
    EXPECT_EQ(0, Write_Nachweis_Input_File_Plain("NWIN.TMP", nullptr, [](FILE *) { return 0; }));
    EXPECT_FALSE(exists("NWIN.TMP"));
    EXPECT_EQ(m.group, Global_EinwirkungsGruppe);
}

} // namespace
