// Persistent text form of the checks: golden text, modes, single-precision factors, older forms,
// failures, merging, factory tables and the round trip of a whole check group.
#include "orvoextr/einwirkung/lkomregel.h"
#include "orvoextr/extrem/tests/checkfixture.h"

#include "platform/os/readrule.h"
#include "testdata/support/tempdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The readers and writers under test keep state outside the records, such as the armed allocation
// failure and the factory tables, so every test starts from and ends with a reset. The helpers
// turn a text into a stream, read one record from it and resolve its targets against lf.group.
// What they return belongs to the test, which frees it; a null result means the reader refused the
// text.
class CheckText : public ::testing::Test {
protected:
    void SetUp() override { Reset_Nachweis_Module_State(); }
    void TearDown() override
    {
        // Disarming comes before the reset, so that the reset does not run with an allocation
        // failure still armed by a test that ended early.
        KVTMemFailAt(0);
        Reset_Nachweis_Module_State();
    }
    LoadFixture lf;

    // The stream is closed before the result is used, so a test may rely on nothing but the
    // records themselves. The text starts with the group's count line.
    NachweisGruppe *read(const std::string &text)
    {
        FILE *f = streamOf(text);
        NachweisGruppe *g = Read_NachweisGruppe(f, lf.group);
        std::fclose(f);
        return g;
    }
    // Reads the group from the file at path; its refusal lines are taken off standard output.
    NachweisGruppe *readFile(const std::string &path)
    {
        // The capture is ended further down on both paths, even when the file could not be opened.
        // GoogleTest permits one capture of standard output at a time, so a return in between
        // would break the next test that captures.
        testing::internal::CaptureStdout();
        FILE *f = std::fopen(path.c_str(), "r");
        NachweisGruppe *g = f != nullptr ? Read_NachweisGruppe(f, lf.group) : nullptr;
        if (f != nullptr)
            std::fclose(f);
        testing::internal::GetCapturedStdout();
        return g;
    }
    // Reads a single check without a group around it: the text starts directly with the check's
    // head, not with a count line. The result is freed with Free_Nachweis.
    Nachweis *readCheck(const std::string &text)
    {
        FILE *f = streamOf(text);
        Nachweis *n = Read_Nachweis(f, lf.group);
        std::fclose(f);
        return n;
    }
};

// Each of the four parts starts with its counts: ten integers, ten doubles, no parameter rows of
// 12 columns, no pairs of 2 columns. The strings that build on this one must be defined below it,
// since objects of one source file are initialized in the order of their definition.
const std::string kDefaultData = "10 0 0 0 0 0 0 0 0 0 0\n"
                                 "10 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
                                 "0.000000 0.000000 0.000000 0.000000\n"
                                 "0 12\n"
                                 "0 2\n";

// The worked example: check type 224 with default data and one extremization of two rows.
const std::string kWorkedExample = "0x10000000 1 \256Brand\257 1 0\n"
                                   "224\n"
                                   + kDefaultData
                                   + "1\n"
                                     "0x0 1 \256Standard\257 1 0\n"
                                     "2\n"
                                     "1 3\n"
                                     "1.000000 1.350000 1.000000 1.000000\n"
                                     "2 101\n"
                                     "0.000000 1.500000 0.700000 1.000000\n"
                                     "0\n"
                                     "0\n";

}  // namespace

// Names stand between the bytes 256 and 257 (octal). The octal form matters in these literals: it
// ends after three digits, whereas a hexadecimal escape would swallow a following letter such as
// the B of "Brand".
TEST_F(CheckText, WorkedExampleGoldenAndBack)
{
    // The type passed is 0, yet the expected head reads 0x10000000. That bit announces the section
    // of collective groups, whose count is the last 0 of the text; the 0 before it counts the
    // collectives.
    Nachweis *n = Create_Nachweis(0, 1, 1, "Brand", 224, nullptr);
    Extremierung *e = New_Nachweis_Extremierung(n, 0, 1, 1, "Standard");
    Add_Extremierung_Zeile(e, 1, lf.s, 1.0, 1.35, 1.0, 1.0);
    Add_Extremierung_Zeile(e, 2, lf.lc101, 0.0, 1.5, 0.7, 1.0);
    EXPECT_EQ(writtenBy(Write_Nachweis, n), kWorkedExample);
    Free_Nachweis(n);

    Nachweis *back = readCheck(kWorkedExample);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Get_Nachweis_Typ(back), 224);
    Extremierung *x = Get_Nachweis_Extremierung(back, 0);
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->owner, back);
    ASSERT_EQ(Count_Extremierung_Zeilen(x), 2);
    EXPECT_EQ(Get_Extremierung_Zeile(x, 0)->target, lf.s);
    EXPECT_EQ(Get_Extremierung_Zeile(x, 1)->target, lf.lc101);
    // Factors come back single precision, widened.
    EXPECT_EQ(Get_Extremierung_Zeile(x, 0)->f2, 1.3500000238418579);
    // 0.7 has no exact binary form, and its single and double values differ, so a comparison with
    // the plain double 0.7 would fail. With the six decimals of the text both print as 0.700000,
    // which is why the rewritten text below still matches.
    EXPECT_EQ(Get_Extremierung_Zeile(x, 1)->f3, double(0.7f));
    EXPECT_EQ(writtenBy(Write_Nachweis, back), kWorkedExample);
    Free_Nachweis(back);
}

// The bit 0x80000 of a written head says that a mode line follows. The writer derives it from the
// content, not from the record: the first extremization has type 1 and is written as 0x80001 with
// mode 3, the second has type 0x80001 and is written as 0x1.
TEST_F(CheckText, ModeLineParametersAndSubs)
{
    Nachweis *n = Create_Nachweis(0, 1, 1, "N", 221, nullptr);
    Extremierung *e = New_Nachweis_Extremierung(n, 1, 4, 4, "E");
    // One integer and one double that are not zero are enough to have the parameters written. Both
    // sit away from index 0, so a shift in the arrays would show after reading back.
    e->param.ints[2] = 7;
    e->param.doubles[1] = 2.5;
    // The two subs get the numbers 41 and 42, which the loop after reading expects in the same
    // order. The test never frees them itself: once added they go with e, and e goes with the
    // check.
    for (int i = 1; i <= 2; ++i) {
        Extremierung *sub = Create_Extremierung(1, i, 40 + i, "U");
        Add_Extremierung_Zeile(sub, 1, lf.q, 0, 1.5, 0.7, 1);
        Add_Extremierung_Unterextremierung(e, sub);
    }
    // This one carries the mode bit but has neither parameters nor subs, so the bit must vanish
    // from the text while the record keeps it.
    Extremierung *plain = New_Nachweis_Extremierung(n, 0x80001, 5, 5, "P");
    const std::string text = writtenBy(Write_Nachweis, n);
    EXPECT_NE(text.find("0x80001 4 \256E\257 4 0\n3\n10 10 0\n"), std::string::npos) << text;
    // All-zero parameters, no subs: mode 0, no mode bit in the written head, no mode line.
    EXPECT_NE(text.find("0x1 5 \256P\257 5 0\n0\n"), std::string::npos) << text;
    EXPECT_EQ(e->head.type, 1u);          // the record's own flags stay
    EXPECT_EQ(plain->head.type, 0x80001u);
    Free_Nachweis(n);

    Nachweis *back = readCheck(text);
    ASSERT_NE(back, nullptr);
    Extremierung *x = Get_Nachweis_Extremierung(back, 0);
    EXPECT_EQ(x->param.ints[2], 7);
    EXPECT_EQ(x->param.doubles[1], 2.5);
    ASSERT_EQ(Count_Extremierung_Unterextremierungen(x), 2);
    for (int i = 0; i < 2; ++i) {
        Extremierung *sub = Get_Extremierung_Unterextremierung(x, i);
        EXPECT_EQ(sub->parent, x);
        EXPECT_EQ(sub->head.ID, 41 + i);
        ASSERT_EQ(Count_Extremierung_Zeilen(sub), 1);
        EXPECT_EQ(Get_Extremierung_Zeile(sub, 0)->target, lf.q);
    }
    EXPECT_EQ(writtenBy(Write_Nachweis, back), text);
    Free_Nachweis(back);
}

TEST_F(CheckText, RowsOfMissingTargetsAndBadKinds)
{
    // The head ends with the row count 3, so each text built from it must supply three rows. A row
    // is two lines: kind and number, then four factors. Kind 1 gives an action by its number, kind
    // 2 a load case.
    const std::string head = "1 0\n0x0 0 \256\257 0 0\n 2\n 0\n 4 1 1.5 1.15 1.3 1.0 1.5 1.15 1.5 "
                             "1.15\n 0 1 1 1 1.3 1.3 1.0 0.6 0.6 0.7 0.8 0.9 1.1\n 1 300 150 200 "
                             "100 200 100\n0x10000000 1 \256N\257 1 0\n221\n"
                             + kDefaultData + "1\n0x0 1 \256E\257 1 0\n3\n";
    const std::string tail = "0\n0\n";
    // The row with the missing target stands in the middle on purpose. Its factors must still be
    // consumed, or the third row would be read out of step and would not arrive as lf.q.
    NachweisGruppe *g = read(head + "2 101\n1 1 1 1\n2 999\n1 1 1 1\n1 2\n0 1.5 0.7 1\n" + tail);
    ASSERT_NE(g, nullptr);
    Extremierung *x = Get_Nachweis_Extremierung(Get_NachweisGruppe_Nachweis(g, 0), 0);
    ASSERT_EQ(Count_Extremierung_Zeilen(x), 2);  // load case 999 is dropped
    EXPECT_EQ(Get_Extremierung_Zeile(x, 0)->target, lf.lc101);
    EXPECT_EQ(Get_Extremierung_Zeile(x, 1)->target, lf.q);
    Free_NachweisGruppe(g);

    // Taken after the first group is freed, so the comparison below covers just the two refused
    // reads: whatever they had built before the refusal must be released by the reader.
    const long before = KVTMemLiveBlocks();
    // An unknown kind is treated more strictly than an unknown target. Kind 3 makes the whole
    // group fail, while load case 999 above cost one row.
    EXPECT_EQ(read(head + "2 101\n1 1 1 1\n3 1\n1 1 1 1\n1 2\n0 1.5 0.7 1\n" + tail), nullptr);
    EXPECT_EQ(read(head + "2 101\n1 1 1 1\n"), nullptr);  // cut short
    EXPECT_EQ(KVTMemLiveBlocks(), before);

    // A writer refuses a row of another kind.
    Extremierung *e = Create_Extremierung(0, 1, 1, "E");
    // Adding the row of kind 5 is accepted here; the refusal comes at writing, and writtenBy
    // reports it as "<failed>".
    Add_Extremierung_Zeile(e, 5, lf.q, 1, 1, 1, 1);
    EXPECT_EQ(writtenBy(Write_Extremierung, e), "<failed>");
    Free_Extremierung(e);
}

// The factors of a row are read under the readers' rule: a factor that is not finite, would
// overflow single precision or lies outside the range of a factor (0 to 1000) drops its row with
// one line naming the file, the line, the record and the row; the other rows and records stay,
// and what is written back holds only numbers.
TEST_F(CheckText, DamagedRowFactorsDropTheirRow)
{
    // The head already holds the complete first row and the kind line of the second ("1 2"). Each
    // case therefore appends the factors of row 2 first and then the whole third row.
    const std::string head = "1 0\n0x0 0 \256\257 0 0\n 2\n 0\n 4 1 1.5 1.15 1.3 1.0 1.5 1.15 1.5 "
                             "1.15\n 0 1 1 1 1.3 1.3 1.0 0.6 0.6 0.7 0.8 0.9 1.1\n 1 300 150 200 "
                             "100 200 100\n0x10000000 1 \256N\257 1 0\n221\n"
                             + kDefaultData + "1\n0x0 1 \256E\257 1 0\n3\n2 101\n1 1.35 1 1\n1 2\n";
    // A factor that is no number as a whole is named as it stands in the file.
    const struct {
        // A value that parses is shown in its shortest form, so 1e39 becomes 1e+39; text that does
        // not parse as a whole is quoted as typed. 1e39 and 1e308 are finite doubles but lie above
        // the largest single value of about 3.4e38. -0.5 and 1000.5 lie just outside the two ends
        // of the range.
        const char *typed, *shown;
    } cases[] = {{"nan", "nan ung\u00fcltig"},       {"inf", "inf ung\u00fcltig"},
                 {"-inf", "-inf ung\u00fcltig"},     {"1e39", "1e+39 ung\u00fcltig"},
                 {"1e308", "1e+308 ung\u00fcltig"},  {"-0.5", "-0.5 ung\u00fcltig"},
                 {"1000.5", "1000.5 ung\u00fcltig"}, {"1,5e3", "\u201e1,5e3\u201c ist keine Zahl"},
                 {"1.35x", "\u201e1.35x\u201c ist keine Zahl"}};
    TempDir dir("kolps-checkrows");
    const std::string path = dir.file("wand_00.inp");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // Extremization row 2 and collective row 1 carry the damaged factor.
        const std::string extremization = head + "0 " + c.typed + " 0.7 1\n1 1\n1 1.5 0 1\n";
        // The collective follows with two rows of its own, the first one damaged, and the closing
        // 0 says that no collective groups follow. One file thus has to yield two refusals, in
        // file order.
        const std::string text = extremization + "1\n0x0 2 \256K\257 2 0\n2\n2 101\n1 " + c.typed +
                                 "\n1 2\n1 1.5\n0\n";
        // The number of line ends is the number of the last line. Behind the damaged line stand
        // the two lines of row 3, hence minus 2.
        const int extremizationLine =
            int(std::count(extremization.begin(), extremization.end(), '\n')) - 2;
        // Here three lines follow the damaged one: "1 2", "1 1.5" and the closing 0, hence minus
        // 3. Whoever adds a line to the text must adjust this number.
        const int collectiveLine = int(std::count(text.begin(), text.end(), '\n')) - 3;
        dir.write("wand_00.inp", text);
        // Clears what was collected before, so the exact comparison further down sees the refusals
        // of this case alone.
        readRefusalsTake();
        NachweisGruppe *g = readFile(path);
        ASSERT_NE(g, nullptr);
        Nachweis *n = Get_NachweisGruppe_Nachweis(g, 0);
        Extremierung *x = Get_Nachweis_Extremierung(n, 0);
        // Of the rows 101, q and g the middle one is gone, and g moves up to index 1. Its factor
        // 1.5 shows that it was read with its own numbers.
        ASSERT_EQ(Count_Extremierung_Zeilen(x), 2);
        EXPECT_EQ(Get_Extremierung_Zeile(x, 0)->target, lf.lc101);
        EXPECT_EQ(Get_Extremierung_Zeile(x, 1)->target, lf.g);
        EXPECT_EQ(Get_Extremierung_Zeile(x, 1)->f2, 1.5);
        Lastkollektiv *k = Get_Nachweis_Lastkollektiv(n, 0);
        ASSERT_NE(k, nullptr);
        ASSERT_EQ(Count_Lastkollektiv_Zeilen(k), 1);
        EXPECT_EQ(Get_Lastkollektiv_Zeile(k, 0)->target, lf.q);
        EXPECT_EQ(readRefusalsTake(),
                  (std::vector<std::string>{
                      "Datei " + path + ", Zeile " + std::to_string(extremizationLine) +
                          ", Extremierung \u201eE\u201c, 2. Zeile, Faktor 2: " + c.shown +
                          ", der Satz wird \u00fcbergangen",
                      "Datei " + path + ", Zeile " + std::to_string(collectiveLine) +
                          ", Lastkollektiv \u201eK\u201c, 1. Zeile, Faktor 2: " + c.shown +
                          ", der Satz wird \u00fcbergangen"}));
        // The search covers the whole text, so the names used in these records must not contain
        // "nan" or "inf" themselves.
        const std::string back = writtenBy(Write_NachweisGruppe, g);
        EXPECT_EQ(back.find("nan"), std::string::npos);
        EXPECT_EQ(back.find("inf"), std::string::npos);
        Free_NachweisGruppe(g);
    }
    // A row's factors stand on one line: a factor missing there or one too many drops that row
    // alone; the rows after it are read in step (a missing factor is not taken from the next
    // row's kind, which would shift every token after it).
    const struct {
        // The first row ends after three factors. The second has a fifth one; left in the stream,
        // that 9 would be taken for the kind of the next row.
        const char *row2, *what;
    } counts[] = {{"0 1.5 0.7\n", "Faktor 4: fehlt"},
                  {"0 1.5 0.7 1 9\n", "Faktor 5: \u201e9\u201c, ein Faktor zu viel"}};
    for (const auto &c : counts) {
        SCOPED_TRACE(c.row2);
        const std::string text = head + c.row2 + "1 1\n1 1.5 0 1\n0\n0\n";
        dir.write("wand_00.inp", text);
        readRefusalsTake();
        NachweisGruppe *g = readFile(path);
        ASSERT_NE(g, nullptr);
        Extremierung *x = Get_Nachweis_Extremierung(Get_NachweisGruppe_Nachweis(g, 0), 0);
        ASSERT_EQ(Count_Extremierung_Zeilen(x), 2);
        EXPECT_EQ(Get_Extremierung_Zeile(x, 1)->target, lf.g);
        EXPECT_EQ(Get_Extremierung_Zeile(x, 1)->f4, 1.0);
        // The head ends with a line break, so the row under test is the line after its last one.
        const int line = int(std::count(head.begin(), head.end(), '\n')) + 1;
        EXPECT_EQ(readRefusalsTake(),
                  std::vector<std::string>{"Datei " + path + ", Zeile " + std::to_string(line) +
                                           ", Extremierung \u201eE\u201c, 2. Zeile, " + c.what +
                                           ", der Satz wird \u00fcbergangen"});
        Free_NachweisGruppe(g);
    }

    // The largest factor is taken.
    dir.write("wand_00.inp", head + "0 1000 0.7 1\n1 1\n1 1.5 0 1\n0\n0\n");
    NachweisGruppe *g = readFile(path);
    ASSERT_NE(g, nullptr);
    Extremierung *x = Get_Nachweis_Extremierung(Get_NachweisGruppe_Nachweis(g, 0), 0);
    // The upper limit belongs to the range: 1000 keeps its row and all three remain, where 1000.5
    // lost it above. The first factor 0 in the same row shows the same for the lower limit.
    ASSERT_EQ(Count_Extremierung_Zeilen(x), 3);
    EXPECT_EQ(Get_Extremierung_Zeile(x, 1)->f2, 1000.0);
    Free_NachweisGruppe(g);
}

TEST_F(CheckText, OlderFormsOfGroupAndCheck)
{
    // First line with only the count: no head, type 0, default settings. The check's head lacks
    // 0x10000000: no group section follows.
    const std::string check = "0x1000 3 \256Alt\257 3 0\n221\n" + kDefaultData + "0\n0\n";
    // The current form has a second number on the first line ("1 0"), and its group head follows.
    // Without that number the reader must go straight on to the check and supply the settings
    // itself.
    NachweisGruppe *g = read("1\n" + check);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->typ, 0);
    EXPECT_EQ(g->head.name, nullptr);
    ASSERT_NE(g->data, nullptr);
    EXPECT_TRUE(sameSettings(*static_cast<NachweisGruppeData *>(g->data),
                             *Default_NachweisGruppeData()));
    Nachweis *n = Get_NachweisGruppe_Nachweis(g, 0);
    ASSERT_NE(n, nullptr);
    // The text gave 0x1000; the reader adds 0x10000000, so the record looks like one of the
    // current form. Writing it therefore gives three closing counts where the old text had two.
    EXPECT_EQ(n->head.type, 0x10001000u);
    EXPECT_EQ(Is_Nachweis_Aktiv(n), 0);
    EXPECT_EQ(writtenBy(Write_Nachweis, n),
              "0x10001000 3 \256Alt\257 3 0\n221\n" + kDefaultData + "0\n0\n0\n");
    Free_NachweisGruppe(g);
}

// Merging takes over the checks of the text and nothing else of its group: the target keeps its
// name and its settings, and the new check goes behind the existing one.
TEST_F(CheckText, MergeKeepsTargetSettings)
{
    NachweisGruppe *target = Create_NachweisGruppe(0, 1, 1, "Ziel", 0, nullptr);
    static_cast<NachweisGruppeData *>(target->data)->snow = 1;
    New_NachweisGruppe_Nachweis(target, 0, 1, 1, "A", 221, nullptr);

    NachweisGruppe *source = Create_NachweisGruppe(0, 2, 2, "Quelle", 0, nullptr);
    // Both groups differ from the default in a different field. After the merge snow must still be
    // 1, and holzInt[0] must be 0, not the 2 of the source.
    static_cast<NachweisGruppeData *>(source->data)->holzInt[0] = 2;
    New_NachweisGruppe_Nachweis(source, 0, 2, 2, "B", 222, nullptr);
    const std::string text = writtenBy(Write_NachweisGruppe, source);
    // The source is gone before the merge starts, so the merged check can come from the text
    // alone.
    Free_NachweisGruppe(source);

    FILE *f = streamOf(text);
    EXPECT_EQ(Merge_NachweisGruppe(f, lf.group, target), target);
    std::fclose(f);
    ASSERT_EQ(Count_NachweisGruppe_Nachweise(target), 2);
    EXPECT_EQ(Get_Nachweis_Typ(Get_NachweisGruppe_Nachweis(target, 1)), 222);
    const NachweisGruppeData *d = static_cast<NachweisGruppeData *>(target->data);
    EXPECT_EQ(d->snow, 1);
    EXPECT_EQ(d->holzInt[0], 0);
    EXPECT_STREQ(target->head.name, "Ziel");
    Free_NachweisGruppe(target);
}

TEST_F(CheckText, FactoryTablesAreRestored)
{
    // It is static because its address stays installed when the test body has ended; TearDown
    // resets the module state only after that.
    static const Factory_Table none = {{nullptr, nullptr, nullptr, nullptr}};
    const Factory_Table *reading = Get_Nachweis_Reading_Table();
    FILE *f = streamOf("1 0\n0x0 0 \256\257 0 0\n 2\n");  // settings cut short, no check
    // The reader switches to the table passed for the duration of the call. This read fails, and
    // the previous table must be back on that path too.
    EXPECT_EQ(Read_NachweisGruppe_Ops(f, lf.group, Nachweis_Export_Factories()), nullptr);
    std::fclose(f);
    EXPECT_EQ(Get_Nachweis_Reading_Table(), reading);

    // The export table writes neither settings nor check data.
    NachweisGruppe *g = Create_NachweisGruppe_Empty();
    New_NachweisGruppe_Nachweis(g, 0, 1, 1, "N", 221, nullptr);
    FILE *out = std::tmpfile();
    ASSERT_EQ(Write_NachweisGruppe_Ops(out, g, Nachweis_Export_Factories()), 1);
    EXPECT_EQ(contentsOf(out), "1 0\n0x0 0 \256\257 0 0\n0x10000000 1 \256N\257 1 0\n221\n0\n0\n0\n");
    std::fclose(out);
    EXPECT_EQ(Get_Nachweis_Writing_Map(), nullptr);
    // With a table already set, the writer must put back exactly this one, not simply null as in
    // the call before.
    Set_Nachweis_Writing_Map(&none);
    out = std::tmpfile();
    EXPECT_EQ(Write_NachweisGruppe_Ops(out, g, nullptr), 1);
    std::fclose(out);
    EXPECT_EQ(Get_Nachweis_Writing_Map(), &none);
    Free_NachweisGruppe(g);
}

TEST_F(CheckText, WholeGroupRoundTrip)
{
    NachweisGruppe *g = Create_NachweisGruppe(0, 1, 1, "Nachweise", 0, nullptr);
    NachweisGruppeData *d = static_cast<NachweisGruppeData *>(g->data);
    d->holzInt[0] = 1;
    // Replaces the default 100, the last number of the settings, and so shows up as 250.000 at the
    // end of that line. holzInt[0] likewise turns the leading 0 of the line before into 1.
    d->moreDouble[5] = 250;
    Nachweis *n = New_NachweisGruppe_Nachweis(g, 0, 1, 1, "Tragf\204higkeit", 221, nullptr);
    NachweisData *nd = Get_Nachweis_Data(n);
    nd->ints[0] = 1;
    nd->doubles[9] = 0.25;
    // Asking for row 1 brings two rows into use. Row 0, never filled, is written as ten times -1
    // and two zeros; row 1 becomes "1 0 9" followed by seven times -1 and two zeros.
    int *row = Get_Parameter_Row_For_Write(nd->tables, 1);
    row[0] = 1;
    row[2] = 9;
    // The two pairs lie flat in one array: entries 0 and 1 form the first, 2 and 3 the second. The
    // untouched halves keep their initial values -1 and 1, which gives "101 1" and "-1 3".
    int *pairs = Get_Parameter_Pairs_For_Write(nd->tables, 1, 2);
    pairs[0] = 101;
    pairs[3] = 3;
    Extremierung *e = New_Nachweis_Extremierung(n, 0x10001, 1, 1, "Standard");
    Add_Extremierung_Zeile(e, 1, lf.g, 1, 1.35, 1, 1);
    Add_Extremierung_Zeile(e, 1, lf.q, 0, 1.5, 0.7, 1);
    Lastkollektiv *k = New_Nachweis_Lastkollektiv(n, 2, 1, 7, "LK 1");
    Add_Lastkollektiv_Zeile(k, 2, lf.lc101, 1, 1.35);
    Add_Lastkollektiv_Zeile(k, 2, lf.imp3, 1, 1);
    LastkollektivGruppe *list = New_Nachweis_LastkollektivGruppe(n, 0, 1, 500, "Liste", 0, nullptr);
    // In the list form the type is written as a decimal number with other bits: 0x100001 goes out
    // as 257, that is 1 + 256, and must come back as 0x100001.
    Lastkollektiv *gen = Create_Lastkollektiv(1 | 0x100000, 11, 500, "A");
    Add_Lastkollektiv_Zeile(gen, 1, lf.q, 1, 1.5);
    ASSERT_EQ(Add_LkomListe_Lastkollektiv(list, gen), 1);
    // Adding to the list does not set this back pointer, so the test does. The reader sets it by
    // itself, which is checked on the group read back.
    gen->gruppe = list;
    LastkollektivGruppe *rule = New_Nachweis_LastkollektivGruppe(n, 0, 2, 600, "Regel", 100, nullptr);
    LkomRegel *r = Get_LastkollektivGruppe_LkomRegel(rule);
    ASSERT_NE(r, nullptr);
    // The arrays must be sized before they are filled; with these counts the rule has one item and
    // two rows.
    ASSERT_EQ(Resize_LkomRegel(r, 1, 1, 0, 1), 1);
    r->items[0] = {{1, 2, 3, 4}};
    r->zeilen[0] = {{1, 2}, {1.35f, 1.5f, 0.7f, 1.0f}};
    // Rule factors are written with four decimals, so 0.12345 becomes 0.1235 and that is what the
    // reader returns. The record changes here, but its text is stable from the first writing on.
    r->zeilen[1] = {{3, 4}, {1.0f, 0.0f, 0.5f, 0.12345f}};

    const std::string text = writtenBy(Write_NachweisGruppe, g);
    EXPECT_NE(text.find(" 2\n 0\n 4 1 1.500 1.150 1.300 1.000 1.500 1.150 1.500 1.15\n"
                        " 1 1 1 1 1.300 1.300 1.000 0.600 0.600 0.700 0.800 0.900 1.100\n"
                        " 1 300.000 150.000 200.000 100.000 200.000 250.000\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("2 12\n-1 -1 -1 -1 -1 -1 -1 -1 -1 -1 0 0\n1 0 9 -1 -1 -1 -1 -1 -1 -1 0 0\n"
                        "2 2\n101 1\n-1 3\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("1 /\n11 257 1 'A' /\n2 1.500000 1.000000 /\n"), std::string::npos);
    EXPECT_NE(text.find("100\n4 0 1 -1 -1 -1 0 0 0 1 0\n1 2 3 4\n1 0 1 1 1\n"
                        "1 2 1.3500 1.5000 0.7000 1.0000\n3 4 1.0000 0.0000 0.5000 0.1235\n"),
              std::string::npos)
        << text;
    Free_NachweisGruppe(g);

    NachweisGruppe *back = read(text);
    ASSERT_NE(back, nullptr);
    // Comparing the rewritten text covers every written field at once. The checks after it look at
    // what the text cannot show: owners, back pointers and resolved targets.
    EXPECT_EQ(writtenBy(Write_NachweisGruppe, back), text);
    Nachweis *bn = Get_NachweisGruppe_Nachweis(back, 0);
    LastkollektivGruppe *bl = Get_Nachweis_LastkollektivGruppe(bn, 0);
    EXPECT_EQ(bl->owner, bn);
    EXPECT_EQ(bl->extremierung->owner, bn);
    ASSERT_EQ(Count_LastkollektivGruppe_Lastkollektive(bl), 1);
    Lastkollektiv *bk = Get_LastkollektivGruppe_Lastkollektiv(bl, 0);
    EXPECT_EQ(bk->head.type, 0x100001u);
    EXPECT_EQ(bk->gruppe, bl);
    EXPECT_EQ(bl->extremierung->head.type, unsigned(EXTR_GRUPPE));
    EXPECT_EQ(Get_Lastkollektiv_Zeile(Get_Nachweis_Lastkollektiv(bn, 0), 1)->target, lf.imp3);
    LkomRegel *br = Get_LastkollektivGruppe_LkomRegel(Get_Nachweis_LastkollektivGruppe(bn, 1));
    ASSERT_NE(br, nullptr);
    EXPECT_EQ(br->flags, 0);
    EXPECT_EQ(br->zeilen[1].f[3], 0.1235f);
    Free_NachweisGruppe(back);

    // Allocation failures anywhere in the read leave nothing behind.
    const long before = KVTMemLiveBlocks();
    // Each pass lets a later allocation fail, so the read breaks off at a different place. The
    // failure is disarmed before the group is freed, because a pass may end without having reached
    // it. The result may be null or a group, and either is handed to the free function.
    for (int fail = 1; fail < 120; ++fail) {
        KVTMemFailAt(fail);
        NachweisGruppe *partial = read(text);
        KVTMemFailAt(0);
        Free_NachweisGruppe(partial);
        ASSERT_EQ(KVTMemLiveBlocks(), before) << "failing allocation " << fail;
    }
}

TEST_F(CheckText, NachweisDataKeepsTheFirstValues)
{
    Nachweis *n = Create_Nachweis(0, 1, 1, "N", 221, nullptr);
    // Reading puts a new record into n->data, so the one made together with the check has to be
    // released first or it would be lost.
    Free_NachweisData_Ops(n->data, n->ops);
    // Every part holds more than the record takes: 12 integers, a row of 14 columns, a pair of 3.
    // The surplus has to be consumed, otherwise the 11 would be taken as the count of the doubles.
    // The single double 0.5 leaves the others at 0.
    FILE *f = streamOf("12 1 2 3 4 5 6 7 8 9 10 11 12\n1 0.5\n1 14\n1 2 3 4 5 6 7 8 9 10 11 12 13 "
                       "14\n1 3\n5 6 7\n");
    NachweisData *d = static_cast<NachweisData *>(Read_NachweisData(f, n));
    std::fclose(f);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(n->data, d);
    EXPECT_EQ(d->ints[9], 10);
    EXPECT_EQ(d->doubles[0], 0.5);
    EXPECT_EQ(d->doubles[1], 0.0);
    EXPECT_EQ(d->tables->usedRows, 1);
    EXPECT_EQ(d->tables->rows[0][11], 12);
    EXPECT_EQ(d->tables->usedPairs, 1);
    EXPECT_EQ(d->tables->pairs[0][1], 6);
    // A failed conversion ends reading silently with what was read.
    f = streamOf("2 4 x");
    Nachweis *m = Create_Nachweis(0, 2, 2, "M", 222, nullptr);
    Free_NachweisData_Ops(m->data, m->ops);
    // Two integers are announced, but the second token is "x". The reader still returns a record,
    // with the 4 it got and the type taken from the check.
    NachweisData *partial = static_cast<NachweisData *>(Read_NachweisData(f, m));
    std::fclose(f);
    ASSERT_NE(partial, nullptr);
    EXPECT_EQ(partial->ints[0], 4);
    EXPECT_EQ(partial->typ, 222);
    FILE *out = std::tmpfile();
    // Without data the writer still puts out all four parts with zero counts, so a reader of the
    // text stays in step. Default data looks different: it writes its ten zeros and the column
    // counts 12 and 2.
    EXPECT_EQ(Write_NachweisData(out, nullptr, nullptr), 1);
    EXPECT_EQ(contentsOf(out), "0\n0\n0 0\n0 0\n");
    std::fclose(out);
    Free_Nachweis(m);
    Free_Nachweis(n);
}

// A group of type 100 holds a rule. If the rule cannot be interpreted but its lines can be
// delimited, the group keeps them as raw text and the check survives; if they are cut short, the
// whole check is refused. A list, type 0, has no such fallback.
TEST_F(CheckText, DamagedRuleIsNamedAndWrittenBackUnchanged)
{
    // A rule of a newer version (5), which this reader does not take; its lines follow the
    // counts of the known layout (one item, one row).
    const std::string rule = "5 0 1 1 1 0 1 0 1 1 0\n1 2 3 4\n1 0 1 1 0\n"
                             "1 2 1.3500 1.5000 0.7000 1.0000\n";
    const std::string head = "0x10000000 1 \256N\257 1 0\n221\n" + kDefaultData
                             + "0\n0\n1\n0x0 1 \256R\257 1 0\n100\n";
    testing::internal::CaptureStdout();
    Nachweis *n = readCheck(head + rule);
    std::string out = testing::internal::GetCapturedStdout();
    ASSERT_NE(n, nullptr);
    LastkollektivGruppe *g = Get_Nachweis_LastkollektivGruppe(n, 0);
    ASSERT_NE(g, nullptr);
    // No interpreted rule and no collectives may be left beside the raw text, so code that uses
    // the group has to expect a null data pointer.
    EXPECT_EQ(g->data, nullptr);
    EXPECT_EQ(Count_LastkollektivGruppe_Lastkollektive(g), 0);
    ASSERT_NE(g->ruleText, nullptr);
    EXPECT_EQ(std::string(g->ruleText), rule);
    // one message that names the group
    EXPECT_NE(out.find("Lastkollektivgruppe \"R\" ist besch"), std::string::npos) << out;
    // The second search starts one character behind the first hit and must find nothing, which
    // proves that there is a single message.
    EXPECT_EQ(out.find("Lastkollektivgruppe", out.find("Lastkollektivgruppe") + 1),
              std::string::npos)
        << out;
    // read, save, read: the rule's lines come back unchanged
    const std::string saved = writtenBy(Write_Nachweis, n);
    EXPECT_NE(saved.find("\n100\n" + rule), std::string::npos) << saved;
    Free_Nachweis(n);
    testing::internal::CaptureStdout();
    Nachweis *again = readCheck(saved);
    testing::internal::GetCapturedStdout();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(writtenBy(Write_Nachweis, again), saved);
    Free_Nachweis(again);

    // A rule cut before its last row cannot be kept: the check fails, with the message.
    testing::internal::CaptureStdout();
    EXPECT_EQ(readCheck(head + "5 0 0 1 1 0 1 0 1 1\n"), nullptr);
    out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Lastkollektivgruppe \"R\" ist besch"), std::string::npos) << out;
    // A list that cannot be read fails the check.
    EXPECT_EQ(readCheck("0x10000000 1 \256N\257 1 0\n221\n" + kDefaultData
                        + "0\n0\n1\n0x0 1 \256L\257 1 0\n0\n1 /\n1 0 1 'A' /\n999 1 1 /\n"),
              nullptr);
}

// One stream carries the actions and the checks. Reading it builds a second, independent pair of
// groups, whose checks refer to the actions read along with them and not to lf.group.
TEST_F(CheckText, ExportFileCarriesChecksWithoutTypeData)
{
    Install_Loadcase_Export_Services();
    Install_Nachweis_Export_Services();
    NachweisGruppe *g = Create_NachweisGruppe_Empty();
    Nachweis *n = New_NachweisGruppe_Nachweis(g, 0, 1, 1, "N", 221, nullptr);
    Extremierung *e = New_Nachweis_Extremierung(n, 1, 1, 1, "E");
    Add_Extremierung_Zeile(e, 1, lf.g, 1, 1.35, 1, 1);
    LastkollektivGruppe *list = New_Nachweis_LastkollektivGruppe(n, 0, 1, 500, "Liste", 0, nullptr);
    Lastkollektiv *k = Create_Lastkollektiv(2, 4, 500, "K");
    Add_Lastkollektiv_Zeile(k, 2, lf.lc101, 1, 1.35);
    Add_LkomListe_Lastkollektiv(list, k);
    // No rule rows are given, so this group has no collectives to export and must appear as the
    // empty list "0 /".
    New_Nachweis_LastkollektivGruppe(n, 0, 2, 600, "Regel", 100, nullptr);

    const Export_Ext17_Services *s = Get_Export_Ext17_Services();
    EXPECT_EQ(s->Count_Nachweis_LastkollektivGruppen(n), 2);
    EXPECT_EQ(s->Get_LastkollektivGruppe_Lastkollektiv(list, 0), k);
    EXPECT_EQ(s->Get_Lastkollektiv_Gruppe(k), nullptr);  // set by the readers only

    FILE *f = std::tmpfile();
    ASSERT_EQ(Write_KVTExport_EinwNchw(f, lf.group, g), 1);
    const std::string text = contentsOf(f);
    // Neither settings nor check data; the rule group is written as its (empty) generated list.
    EXPECT_NE(text.find("1 0\n0x0 0 \256\257 0 0\n0x10000000 1 \256N\257 1 0\n221\n1\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("0x0 2 \256Regel\257 600 0\n100\n0 /\n"), std::string::npos) << text;
    std::rewind(f);
    void *actions = nullptr;
    void *checks = nullptr;
    // Taken while the source group is still alive, so the balance at the end counts just what the
    // import allocated.
    const long before = KVTMemLiveBlocks();
    ASSERT_EQ(Read_KVTExport_EinwNchw(f, &actions, &checks), 1);
    std::fclose(f);
    EXPECT_EQ(Get_Nachweis_Reading_Table(), Default_Nachweis_Factories());
    Nachweis *bn = Get_NachweisGruppe_Nachweis(static_cast<NachweisGruppe *>(checks), 0);
    ASSERT_NE(bn, nullptr);
    // The export carries no check data, so an imported check has none, unlike one made by
    // Create_Nachweis. Code working on imported checks must allow for the null pointer.
    EXPECT_EQ(bn->data, nullptr);
    LastkollektivGruppe *bl = Get_Nachweis_LastkollektivGruppe(bn, 0);
    ASSERT_EQ(Count_LastkollektivGruppe_Lastkollektive(bl), 1);
    const Lastkollektiv *bk = Get_LastkollektivGruppe_Lastkollektiv(bl, 0);
    // The target must be the very load case 101 of the imported actions. Since the checks point
    // into them, both groups are released in one call.
    EXPECT_EQ(Get_Lastkollektiv_Zeile(bk, 0)->target,
              Find_Lastfall_ByNummer(static_cast<EinwirkungsGruppe *>(actions), 101));
    EXPECT_EQ(Count_LastkollektivGruppe_Lastkollektive(Get_Nachweis_LastkollektivGruppe(bn, 1)), 0);
    Free_KVTExport_EinwNchw(actions, checks);
    EXPECT_EQ(KVTMemLiveBlocks(), before);
    Free_NachweisGruppe(g);
    Install_Export_Ext17_Services(nullptr);
}
