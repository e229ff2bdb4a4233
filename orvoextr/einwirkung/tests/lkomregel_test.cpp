// Rule-generated load-collective groups: the rule's persistent form and its older versions, the
// generation operations, and the generation pass through the editor steps (the check editor's
// steps are faked here).
#include "orvoextr/einwirkung/lkomregel.h"
#include "orvoextr/extrem/tests/checkfixture.h"

#include "kvtlib/kvtfile.h"
#include "testdata/support/tempdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <utility>

namespace {

// Returns null for a text the reader refuses; otherwise the caller frees the rule.
LkomRegel *ruleFrom(const std::string &text)
{
    FILE *f = streamOf(text);
    LkomRegel *r = Read_LkomRegel(f);
    std::fclose(f);
    return r;
}

std::string textOf(const LkomRegel *r)
{
    FILE *f = std::tmpfile();
    const int ok = Write_LkomRegel(f, r);
    std::string s = contentsOf(f);
    std::fclose(f);
    // A failed write yields a marker instead of the partial text, so a comparison with expected
    // text cannot pass by accident.
    return ok ? s : "<failed>";
}

}  // namespace

TEST(LkomRegelText, VersionsAndRounding)
{
    // Two items, and rows in three parts of 1, 0 and 1. The parts share one array, so zeilen[0] is
    // part 1 and zeilen[1] is already part 3.
    LkomRegel *r = Create_LkomRegel(2, 1, 0, 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->settings[0], -1);
    EXPECT_EQ(r->settings[6], 1);
    r->items[0] = {{1, 2, 3, 4}};
    r->items[1] = {{5, 6, 7, 8}};
    r->zeilen[0] = {{1, 0}, {1.35f, 1.0f, 0.12345f, 0.0f}};
    r->zeilen[1] = {{2, 1}, {1.5f, 0.0f, 0.7f, 1.0f}};
    r->settings[7] = 1;
    r->generiert = 3;
    const std::string text = textOf(r);
    EXPECT_EQ(text, "4 3 2 -1 -1 -1 0 0 0 1 1\n1 2 3 4\n5 6 7 8\n1 0 1 1 1\n"
                    "1 0 1.3500 1.0000 0.1235 0.0000\n2 1 1.5000 0.0000 0.7000 1.0000\n");
    Free_LkomRegel(r);
    LkomRegel *back = ruleFrom(text);
    ASSERT_NE(back, nullptr);
    // The flags are not part of the text: a rule that has been read counts as not generated, even
    // with 3 stored in generiert.
    EXPECT_EQ(back->flags, 0);
    EXPECT_EQ(back->zeilen[0].f[2], 0.1235f);
    // Rounding happens once. The value read back is 0.1235f, and writing it again gives the same
    // text.
    EXPECT_EQ(textOf(back), text);
    Free_LkomRegel(back);

    // Version 1: no factor part; version 3: no eighth setting.
    LkomRegel *v1 = ruleFrom("1 0 1 2 1 0 1 0 1 1\n9 8 7 6\n");
    ASSERT_NE(v1, nullptr);
    // An old rule is raised to the current version on reading, and what its text lacks is filled
    // in: no rows, regelTyp 1 and an eighth setting of 0.
    EXPECT_EQ(v1->version, 4);
    EXPECT_EQ(v1->items[0].v[0], 9);
    EXPECT_EQ(v1->nZeilen[0] + v1->nZeilen[1] + v1->nZeilen[2], 0);
    EXPECT_EQ(v1->regelTyp, 1);
    EXPECT_EQ(v1->settings[7], 0);
    Free_LkomRegel(v1);
    // After the seven settings, 0 -2 2 5 1 stands for no rows in part 1, -2 in part 2, regelTyp 2,
    // wertY 5 and one row in part 3. As the empty parts take no space, that row is zeilen[0].
    LkomRegel *v3 = ruleFrom("3 0 0 1 1 0 1 0 1 1\n0 -2 2 5 1\n4 4 0.5 0.5 0.5 0.5\n");
    ASSERT_NE(v3, nullptr);
    EXPECT_EQ(v3->settings[6], 1);
    EXPECT_EQ(v3->settings[7], 0);
    EXPECT_EQ(v3->nZeilen[1], 0);  // negative counts count as 0
    EXPECT_EQ(v3->nZeilen[2], 1);
    EXPECT_EQ(v3->regelTyp, 2);
    EXPECT_EQ(v3->wertY, 5);
    EXPECT_EQ(v3->zeilen[0].i[0], 4);
    Free_LkomRegel(v3);

    const long before = KVTMemLiveBlocks();
    // Refused are an unknown version, an item with two of its four values and a row with one of
    // its four factors. The block count afterwards shows that the half-read rules were released.
    EXPECT_EQ(ruleFrom("5 0 0 1 1 0 1 0 1 1 0\n0 0 1 1 0\n"), nullptr);
    EXPECT_EQ(ruleFrom("4 0 1 1 1 0 1 0 1 1 0\n1 2\n"), nullptr);
    EXPECT_EQ(ruleFrom("4 0 0 1 1 0 1 0 1 1 0\n1 0 1 1 0\n1 1 1.0\n"), nullptr);
    EXPECT_EQ(KVTMemLiveBlocks(), before);
}

TEST(LkomRegelText, ResizeKeepsEachPart)
{
    // The rows are split 2, 1, 1, so part 1 holds 10 and 11, part 2 holds 12 and part 3 holds 13.
    LkomRegel *r = Create_LkomRegel(1, 2, 1, 1);
    for (int i = 0; i < 4; ++i)
        r->zeilen[i].i[0] = 10 + i;
    // The new split is 1, 2, 1. Part 1 loses 11, part 2 gains an empty row behind 12 and part 3
    // keeps 13, giving 10, 12, 0, 13. Copying the array straight through would have put 11 into
    // part 2.
    ASSERT_EQ(Resize_LkomRegel(r, 3, 1, 2, 1), 1);
    EXPECT_EQ(r->zeilen[0].i[0], 10);  // part 1 keeps its first row
    EXPECT_EQ(r->zeilen[1].i[0], 12);  // part 2 starts behind part 1
    EXPECT_EQ(r->zeilen[2].i[0], 0);
    EXPECT_EQ(r->zeilen[3].i[0], 13);
    EXPECT_EQ(r->nItems, 3);
    // Shrinking to nothing counts as success and leaves null arrays, which the free below has to
    // accept.
    ASSERT_EQ(Resize_LkomRegel(r, 0, 0, 0, 0), 1);
    EXPECT_EQ(r->zeilen, nullptr);
    EXPECT_EQ(r->items, nullptr);
    Free_LkomRegel(r);
}

TEST(LkomRegelOps, TablesAndForeignTags)
{
    // Index 0 selects the explicit list and 100 the rule; other indices tried here give null. The
    // flags are asked for without a group, so these tables must not touch it.
    const Type_Ops *list = Get_LastkollektivGruppe_Ops(0);
    const Type_Ops *rule = Get_LastkollektivGruppe_Ops(100);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(list, Get_LastkollektivGruppe_Ops(0));
    EXPECT_EQ(list->flags(nullptr, list), 0x10000001);
    EXPECT_EQ(rule->flags(nullptr, rule), 0x10000001);
    EXPECT_EQ(Get_LastkollektivGruppe_Ops(1), nullptr);
    EXPECT_EQ(Get_LastkollektivGruppe_Ops(-1), nullptr);

    // Data of another tag: the rule table does nothing with it, free releases only the record.
    LastkollektivGruppe *g = Create_LastkollektivGruppe(0, 1, 1, "R", 100, nullptr);
    ASSERT_NE(g, nullptr);
    LkomRegel *own = static_cast<LkomRegel *>(g->data);
    own->tag = 7;
    // Marked as generated, the rule needs no pass, so the 0 below does not come from a missing
    // editor.
    own->flags = LKOMREGEL_GENERIERT;
    EXPECT_EQ(Count_LastkollektivGruppe_Lastkollektive(g), 0);
    EXPECT_EQ(Get_LastkollektivGruppe_Lastkollektiv(g, 0), nullptr);
    FILE *f = std::tmpfile();
    EXPECT_EQ(rule->writeGeneration(f, g, own, rule), 0);
    std::fclose(f);
    // The right tag has to be back before the group is freed, because with a foreign one only the
    // record would be released and the arrays would leak.
    own->tag = LKOMREGEL_TAG;
    Free_LastkollektivGruppe(g);

    LkomRegel *foreign = Create_LkomRegel(2, 1, 0, 0);
    foreign->tag = 7;
    // Both pointers are saved before the free, since the record that holds them disappears. One
    // block fewer shows that the arrays were left alone, and they are then freed by hand.
    void *items = foreign->items;
    void *rows = foreign->zeilen;
    const long before = KVTMemLiveBlocks();
    rule->free(foreign, rule);
    EXPECT_EQ(KVTMemLiveBlocks(), before - 1);
    KVTFree("test", __LINE__, "null", items);
    KVTFree("test", __LINE__, "null", rows);
}

// ---- Generation pass --------------------------------------------------------------------------

namespace {

// The fake check editor: the collectives each rule node (check position, rule position)
// generates, as the text Read_LkomListe reads, with the number written.
struct FakeEditor {
    // Positions count existing checks and, within a check, its rules only. Rule A is the second
    // group of its check but has the key 0, 0; rule C has 1, 0 although an empty slot lies before
    // its check.
    std::map<std::pair<int, int>, std::pair<int, std::string>> generated;
    // Counts the passes that got as far as regeneration; the tests read from it whether a question
    // was answered from stored lists.
    int regenerations = 0;
    bool failActions = false;
};
// The step lambdas capture nothing, so they reach the current test's fake through this pointer.
FakeEditor *editor = nullptr;

const LkomRegel_Editor_Steps fakeSteps = {
    [](FILE *f) { return editor->failActions ? 0 : std::fprintf(f, "EINWIRK-2003\n") > 0 ? 1 : 0; },
    [](FILE *) {},
    [](int) { return 1; },
    [](FILE *f) { return std::fprintf(f, "NACHWEISE-2003\n") > 0 ? 1 : 0; },
    [](FILE *) {},
    [] { return ++editor->regenerations, 1; },
    [](int n, int m, FILE *f) {
        auto it = editor->generated.find({n, m});
        // A rule without an entry writes nothing and returns 0, which means an empty generation
        // and not an error; an error is -1.
        if (it == editor->generated.end())
            return 0;
        std::fputs(it->second.second.c_str(), f);
        return it->second.first;
    },
};

// Sets up the global groups that the pass works on, with an explicit list and an empty slot placed
// so that plain indices differ from rule positions. The editor steps are not installed here: a
// test that wants generation does it itself.
class Generation : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset_Nachweis_Module_State();
        // The exchange file name is the component path with LGRP.TMP appended, so it lies in the
        // temporary directory and the tests can check that it was removed.
        KVTSetComponentPath((dir.path() + "/B001").c_str());
        exchange = dir.path() + "/B001LGRP.TMP";
        Global_EinwirkungsGruppe = lf.group;
        Global_NachweisGruppe = Create_NachweisGruppe_Empty();
        // Check 0: an explicit list, rules A and B; an empty slot; check 1: rule C.
        Nachweis *n0 = New_NachweisGruppe_Nachweis(Global_NachweisGruppe, 0, 1, 1, "N1", 221,
                                                   nullptr);
        list = New_Nachweis_LastkollektivGruppe(n0, 0, 1, 100, "Liste", 0, nullptr);
        ruleA = New_Nachweis_LastkollektivGruppe(n0, 0, 2, 200, "A", 100, nullptr);
        ruleB = New_Nachweis_LastkollektivGruppe(n0, 0, 3, 300, "B", 100, nullptr);
        Set_PtrArr_Item(Global_NachweisGruppe->nachweise, 1, nullptr);
        Nachweis *n1 = New_NachweisGruppe_Nachweis(Global_NachweisGruppe, 0, 2, 2, "N2", 221,
                                                   nullptr);
        ruleC = New_Nachweis_LastkollektivGruppe(n1, 0, 1, 400, "C", 100, nullptr);
        editor = &fake;
    }
    void TearDown() override
    {
        // The steps go first, so that no question during the clean-up can reach the fake.
        Set_LkomRegel_Editor_Steps(nullptr);
        Free_NachweisGruppe(Global_NachweisGruppe);
        Global_NachweisGruppe = nullptr;
        // The load group belongs to lf, so the global is cleared without freeing it, unlike the
        // checks above.
        Global_EinwirkungsGruppe = nullptr;
        editor = nullptr;
        KVTSetComponentPath(nullptr);
    }
    static LkomRegel *rule(LastkollektivGruppe *g) { return Get_LastkollektivGruppe_LkomRegel(g); }

    TempDir dir;
    std::string exchange;
    LoadFixture lf;
    FakeEditor fake;
    LastkollektivGruppe *list = nullptr, *ruleA = nullptr, *ruleB = nullptr, *ruleC = nullptr;
};

}  // namespace

TEST_F(Generation, WithoutTheEditorNothingIsGenerated)
{
    EXPECT_EQ(Count_LastkollektivGruppe_Lastkollektive(ruleA), 0);
    EXPECT_EQ(Get_LastkollektivGruppe_Lastkollektiv(ruleA, 0), nullptr);
    // Without steps the rule must stay unmarked, otherwise its empty answer would stand even after
    // an editor becomes available.
    EXPECT_EQ(rule(ruleA)->flags & LKOMREGEL_GENERIERT, 0);
    EXPECT_FALSE(std::filesystem::exists(exchange));
}

TEST_F(Generation, OneQuestionFillsEveryRuleOfThePosition)
{
    Set_LkomRegel_Editor_Steps(&fakeSteps);
    fake.generated[{0, 0}] = {2, "2 /\n1 0 1 'A1' /\n101 1.35 1 /\n2 0 1 'A2' /\n102 1.5 1 /\n"};
    fake.generated[{1, 0}] = {1, "1 /\n1 1 1 'C1' /\n3 1.5 1 /\n"};
    // This text must not be read, because rule B is already marked as generated. If it were, the
    // kept list would be replaced and the total further down would be 4.
    fake.generated[{0, 1}] = {1, "1 /\n7 0 0 'nie' /\n"};
    // Rule B was generated before and keeps its list.
    LkomListe *kept = Create_LkomListe_Sized(0);
    // The rule takes over the list, which is freed with the checks in TearDown.
    rule(ruleB)->liste = kept;
    rule(ruleB)->flags = LKOMREGEL_GENERIERT;

    // Asking rule A alone starts one pass that also fills rule C in the other check.
    EXPECT_EQ(Count_LastkollektivGruppe_Lastkollektive(ruleA), 2);
    EXPECT_EQ(fake.regenerations, 1);
    Lastkollektiv *a2 = Get_LastkollektivGruppe_Lastkollektiv(ruleA, 1);
    ASSERT_NE(a2, nullptr);
    EXPECT_STREQ(a2->head.name, "A2");
    // As with explicit lists, the ID is the group's ID plus the position: 200 + 1.
    EXPECT_EQ(a2->head.ID, 201);
    EXPECT_EQ(a2->gruppe, ruleA);
    EXPECT_EQ(Get_Lastkollektiv_Zeile(a2, 0)->target, lf.lc102);
    EXPECT_EQ(rule(ruleB)->liste, kept);
    EXPECT_NE(rule(ruleC)->flags & LKOMREGEL_GENERIERT, 0);
    EXPECT_EQ(Count_LastkollektivGruppe_Lastkollektive(ruleC), 1);
    EXPECT_EQ(Get_Lastkollektiv_Zeile(Get_LastkollektivGruppe_Lastkollektiv(ruleC, 0), 0)->target,
              lf.s);
    EXPECT_EQ(fake.regenerations, 1);  // answered from the lists
    // Two from rule A, none from rule B's kept list and one from rule C.
    EXPECT_EQ(Count_NachweisGruppe_Generierte_Lastkollektive(Global_NachweisGruppe), 3);
    EXPECT_FALSE(std::filesystem::exists(exchange));
}

TEST_F(Generation, EmptyAndFailedGenerations)
{
    Set_LkomRegel_Editor_Steps(&fakeSteps);
    // Rule A generates nothing: generated with count 0, not passed through the editor again.
    // Rule C names a missing action: its read fails and it stays not generated.
    fake.generated[{1, 0}] = {1, "1 /\n1 1 1 'C1' /\n77 1.5 1 /\n"};
    EXPECT_EQ(Count_LastkollektivGruppe_Lastkollektive(ruleA), 0);
    // The mark separates generated but empty from not yet generated. Without it, each count of an
    // empty rule would start another pass.
    EXPECT_NE(rule(ruleA)->flags & LKOMREGEL_GENERIERT, 0);
    EXPECT_NE(rule(ruleB)->flags & LKOMREGEL_GENERIERT, 0);
    // One rule's failed read does not undo the others: A and B stay marked after the same pass.
    EXPECT_EQ(rule(ruleC)->flags & LKOMREGEL_GENERIERT, 0);
    EXPECT_EQ(fake.regenerations, 1);
    EXPECT_EQ(Count_LastkollektivGruppe_Lastkollektive(ruleA), 0);
    EXPECT_EQ(fake.regenerations, 1);
    EXPECT_FALSE(std::filesystem::exists(exchange));

    // The next question to C tries again.
    fake.generated[{1, 0}] = {1, "1 /\n1 1 1 'C1' /\n3 1.5 1 /\n"};
    EXPECT_EQ(Count_LastkollektivGruppe_Lastkollektive(ruleC), 1);
    EXPECT_EQ(fake.regenerations, 2);

    // A stream error while filling the editor trees ends the pass; the file goes.
    LkomRegel *a = rule(ruleA);
    // Clearing the mark makes rule A due for another pass.
    a->flags = 0;
    fake.failActions = true;
    EXPECT_EQ(Count_LastkollektivGruppe_Lastkollektive(ruleA), 0);
    EXPECT_EQ(a->flags & LKOMREGEL_GENERIERT, 0);
    // Filling the trees comes before regeneration, so the counter stays at 2 when that step fails.
    EXPECT_EQ(fake.regenerations, 2);
    EXPECT_FALSE(std::filesystem::exists(exchange));

    // A write error of the editor's collectives (-1) leaves the rule not generated.
    fake.failActions = false;
    fake.generated[{0, 0}] = {-1, "2 /\n"};
    EXPECT_EQ(Count_LastkollektivGruppe_Lastkollektive(ruleA), 0);
    EXPECT_EQ(a->flags & LKOMREGEL_GENERIERT, 0);
    // This time the pass got through regeneration and failed at the collectives, so the counter
    // moves on while the rule stays unmarked.
    EXPECT_EQ(fake.regenerations, 3);
}

TEST_F(Generation, GroupOutsideTheGlobalChecks)
{
    Set_LkomRegel_Editor_Steps(&fakeSteps);
    LastkollektivGruppe *loose = Create_LastkollektivGruppe(0, 9, 9, "lose", 100, nullptr);
    // The group is in none of the global checks and so has no position to ask the editor about;
    // the pass ends before regeneration.
    EXPECT_EQ(Count_LastkollektivGruppe_Lastkollektive(loose), 0);
    EXPECT_EQ(fake.regenerations, 0);
    // No check owns this group, so TearDown would not free it.
    Free_LastkollektivGruppe(loose);
    // A component path too long for the exchange file name ends the pass.
    KVTSetComponentPath(std::string(255, 'x').c_str());
    // With the appended LGRP.TMP the name would need 255 + 8 = 263 characters. The pass gives up
    // before regeneration, and rule A answers 0.
    EXPECT_EQ(Count_LastkollektivGruppe_Lastkollektive(ruleA), 0);
    EXPECT_EQ(fake.regenerations, 0);
}
