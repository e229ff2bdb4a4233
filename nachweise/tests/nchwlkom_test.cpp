// Generation of load collectives from a generation rule: the enumeration against hand-counted
// Eurocode combinations (EN 1990 6.10), imperfection sets and signs, alternatives, groupings,
// the limits, the duplicate removal (tree and linear scan), and the rule's save, apply and
// factor part.
#include "nchwfixture.h"

#include "nachweise/nchweinst.h"
#include "nachweise/nchwlkom.h"
#include "nachweise/nchwlkomfenster.h"
#include "nachweise/nchwtabellen.h"

#include "platform/orvowin/message.h"
#include "platform/orvowin/px/pxinput.h"
#include "platform/orvowin/script.h"

#include <QWidget>

#include <fstream>
#include <sstream>

#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

using RowList = std::vector<std::pair<int, double>>;  // (number, product)

// Fixture for tests that work on program-wide tables, settings and limits. A test fills the
// tables, adjusts the shared rule, runs generate() and compares the list of collectives left in
// the generation container.
class NchwLkomTest : public NchwTest {
protected:
    // The base class is set up first, and the rule is created last. Arguments 0 and -1 switch the
    // forced tree failures off, so a test starts with the normal duplicate search whatever ran
    // before it.
    void SetUp() override
    {
        NchwTest::SetUp();
        Set_Lkom_RBTree_Test_Failures(0, -1);
        rule = newCheckWithRule(typ, 1, &check);
    }
    // The tables, limits and failure switches outlive a test object, so whatever a test may have
    // changed is put back here. The base class goes last because it was set up first.
    void TearDown() override
    {
        Set_Lkom_RBTree_Test_Failures(0, -1);
        // These are the start values that LimitsAndTheirStartValues expects. If another test left
        // its own limits behind, that test would depend on the order of execution.
        Set_Lkom_Generation_Limits(3000, 3000, 2000, 100);
        Init_Lkom_Generation();
        // Size 0 empties a table, so the next test cannot pick up old actions, folders, load cases
        // or imperfections.
        Init_Nchw_Einwirkungen(0);
        Init_Nchw_LastfallGruppen(0);
        Init_Nchw_Lastfaelle(0);
        Init_Nchw_Imperfektionen(0);
        NchwTest::TearDown();
    }
    // G (permanent) and Q1, Q2 (variable, category A), one Lastfall each: 11, 12, 13.
    static void gq1q2()
    {
        // Each table gets its size before entries are added. The sizes here must match the number
        // of Add calls below, and tables given size 0 stay empty.
        Init_Nchw_Einwirkungen(3);
        Init_Nchw_LastfallGruppen(0);
        Init_Nchw_Lastfaelle(3);
        Init_Nchw_Imperfektionen(0);
        Add_Nchw_Einwirkung(1, nullptr, "G", 1, 0, 0, 0, 0);
        Add_Nchw_Einwirkung(2, nullptr, "Q1", 2, 0, 0, 0, 0);
        Add_Nchw_Einwirkung(3, nullptr, "Q2", 2, 0, 0, 0, 0);
        // The fourth argument is the zero-based index of the action, not its number: Lastfall 11
        // belongs to index 0 (G), 12 to index 1 (Q1) and 13 to index 2 (Q2).
        for (int i = 0; i < 3; ++i)
            Add_Nchw_Lastfall(11 + i, nullptr, "LF", i, 0);
        // Linking comes after the last entry, because it connects tables that must already be
        // complete.
        Link_Nchw_Tabellen();
    }
    // Runs the whole chain on the current rule. The rule is applied first, then the factor tables
    // are built and the rule's own factors laid over them, and only then are collectives formed.
    // As everything is applied anew, a test can change the rule and call this again.
    void generate()
    {
        Apply_Lkom_Regel(rule);
        Init_Lkom_Faktor_Tabellen();
        Restore_Lkom_Regel_Faktoren(rule);
        Do_Generate_Lkoms();
    }
    // Reduces the generated list to number and product per row, in the order of generation. Load
    // cases appear with their positive number, imperfections with a negative one, so -2 is
    // imperfection 2.
    static std::vector<RowList> kept()
    {
        std::vector<RowList> out;
        for (const NchwTreeLastkollektiv *k = Get_Lkom_Generation_Container()->firstLkom; k;
             k = k->next) {
            RowList rows;
            for (int i = 0; i < k->zeilenCount; ++i)
                rows.push_back({k->zeilen[i].nummer, k->zeilen[i].produkt});
            out.push_back(rows);
        }
        return out;
    }
    // Compares the collectives by position, so the order of generation is checked as well as the
    // content. The size assertions protect the indexing below; being in a helper, a failed one
    // leaves only this function and the calling test goes on.
    static void expectRows(const std::vector<RowList> &expected)
    {
        const std::vector<RowList> got = kept();
        ASSERT_EQ(got.size(), expected.size());
        for (size_t k = 0; k < got.size(); ++k) {
            ASSERT_EQ(got[k].size(), expected[k].size()) << "collective " << k + 1;
            for (size_t i = 0; i < got[k].size(); ++i) {
                EXPECT_EQ(got[k][i].first, expected[k][i].first) << "collective " << k + 1;
                // Products are computed values such as 0.7 * 1.5 = 1.05, so they are compared with
                // a tolerance instead of exactly.
                EXPECT_NEAR(got[k][i].second, expected[k][i].second, 1e-9)
                    << "collective " << k + 1;
            }
        }
    }

    // Tests change typ after SetUp, for example rechenmodus before working with imperfections, and
    // do so before they generate.
    NchwTypDef typ = {};
    NchwTreeNachweis *check = nullptr;
    NchwTreeLkomRegel *rule = nullptr;
};

// EN 1990 6.10 by hand: gamma_G 1.35 / 1.0, gamma_Q 1.5 / 0, psi0 (category A) 0.7. Q1 leading
// gives 8 patterns; Q2 leading 8 more of which the two without any Q repeat.
TEST_F(NchwLkomTest, EurocodeCollectivesMatchTheHandEnumeration)
{
    gq1q2();
    generate();
    EXPECT_EQ(N_GENERATED_LKOMS_EXIST, 14);
    // G changes fastest, then Q1, then Q2. A variable action with product 0 leaves no row: in the
    // fifth collective Q1 leads but is absent, and Q2 still carries its accompanying value 0.7 *
    // 1.5 = 1.05. From the ninth on Q2 leads, so Q1 now has 1.05 and Q2 1.5.
    expectRows({
        {{11, 1.0}},
        {{11, 1.35}},
        {{11, 1.0}, {12, 1.5}},
        {{11, 1.35}, {12, 1.5}},
        {{11, 1.0}, {13, 1.05}},
        {{11, 1.35}, {13, 1.05}},
        {{11, 1.0}, {12, 1.5}, {13, 1.05}},
        {{11, 1.35}, {12, 1.5}, {13, 1.05}},
        {{11, 1.0}, {12, 1.05}},
        {{11, 1.35}, {12, 1.05}},
        {{11, 1.0}, {13, 1.5}},
        {{11, 1.35}, {13, 1.5}},
        {{11, 1.0}, {12, 1.05}, {13, 1.5}},
        {{11, 1.35}, {12, 1.05}, {13, 1.5}},
    });
    const NchwTreeNachweis *c = Get_Lkom_Generation_Container();
    EXPECT_STREQ(c->name, "<automatisch generiert>");
    EXPECT_EQ(c->lkomCount, 14);
    int n = 0;
    for (const NchwTreeLastkollektiv *k = c->firstLkom; k; k = k->next) {
        ++n;
        EXPECT_EQ(k->nummer, n);
        EXPECT_EQ(std::string(k->name).substr(0, 3), "LK ");
        // Names are padded with blanks to 30 characters, so comparisons must include the padding:
        // "LK 1 (auto)" has 11 characters and is followed by 19 blanks.
        EXPECT_EQ(std::strlen(k->name), 30u);
        // The first eight collectives come from the pass with Q1 leading, the remaining six from
        // the pass with Q2. The stored value is the table index, not the action number.
        EXPECT_EQ(k->leading, n <= 8 ? 1 : 2);  // index of Q1, Q2
        // The collective uses its own code for the rule, not the value of rule->regel: in the
        // tests below a rule with 2 yields 4 and one with 3 yields 8.
        EXPECT_EQ(k->regel, 2);
        EXPECT_EQ(k->regelStd, 2);
        EXPECT_EQ(k->grenz, 1);
        EXPECT_EQ(k->kombi, 1);
    }
    EXPECT_STREQ(c->firstLkom->name, "LK 1 (auto)                   ");
    // The unfavourable flag follows the state: LK 4 has G and Q1 unfavourable.
    const NchwTreeLastkollektiv *k4 = c->firstLkom->next->next->next;
    // The fourth collective is {11, 1.35}, {12, 1.5}. Its second row belongs to the leading Q1, so
    // no psi0 reduces it: faktor1 is 1.0, faktor2 is gamma 1.5, and the product is 1.5.
    EXPECT_EQ(k4->zeilen[0].unguenstig, 1);
    EXPECT_DOUBLE_EQ(k4->zeilen[1].faktor1, 1.0);
    EXPECT_DOUBLE_EQ(k4->zeilen[1].faktor2, 1.5);
    EXPECT_EQ(c->firstLkom->zeilen[0].unguenstig, 0);
    // Every may-lead flag is 1 after a run.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Get_Nchw_Einwirkung(i)->selected, 1);
}

// With this switch a pass keeps only the patterns in which its leading action is really present.
// Of the 14 collectives above, numbers 1, 2, 5 and 6 lack Q1 and numbers 9 and 10 lack Q2, which
// leaves 8.
TEST_F(NchwLkomTest, LeadingActionMustActUnfavourably)
{
    gq1q2();
    rule->leadingUnguenstig = 1;
    generate();
    EXPECT_EQ(N_GENERATED_LKOMS_EXIST, 8);
    expectRows({
        {{11, 1.0}, {12, 1.5}},
        {{11, 1.35}, {12, 1.5}},
        {{11, 1.0}, {12, 1.5}, {13, 1.05}},
        {{11, 1.35}, {12, 1.5}, {13, 1.05}},
        {{11, 1.0}, {13, 1.5}},
        {{11, 1.35}, {13, 1.5}},
        {{11, 1.0}, {12, 1.05}, {13, 1.5}},
        {{11, 1.35}, {12, 1.05}, {13, 1.5}},
    });
}

// In this rule no action leads and no combination value reduces a row, so faktor1 stays 1 and the
// product equals faktor2.
TEST_F(NchwLkomTest, CharacteristicRowsHaveFactorOneAndProductGamma)
{
    gq1q2();
    rule->regel = 3;
    generate();
    // Without this check an empty result would let the loop below pass without testing a row.
    ASSERT_GT(N_GENERATED_LKOMS_EXIST, 0);
    for (const NchwTreeLastkollektiv *k = Get_Lkom_Generation_Container()->firstLkom; k;
         k = k->next) {
        EXPECT_EQ(k->regel, 8);
        EXPECT_EQ(k->leading, 0);
        for (int i = 0; i < k->zeilenCount; ++i) {
            EXPECT_DOUBLE_EQ(k->zeilen[i].faktor1, 1.0);
            EXPECT_DOUBLE_EQ(k->zeilen[i].produkt, k->zeilen[i].faktor2);
        }
    }
}

// An action without a Lastfall contributes no row, and a collective without rows is not kept. The
// loop runs the three rule values because the empty case has to hold for each of them.
TEST_F(NchwLkomTest, NoLoadCasesGiveNoCollective)
{
    Init_Nchw_Einwirkungen(1);
    Add_Nchw_Einwirkung(1, nullptr, "G", 1, 0, 0, 0, 0);
    Init_Nchw_Lastfaelle(0);
    Init_Nchw_LastfallGruppen(0);
    Init_Nchw_Imperfektionen(0);
    Link_Nchw_Tabellen();
    for (int r : {1, 2, 3}) {
        rule->regel = r;
        generate();
        EXPECT_EQ(N_GENERATED_LKOMS_EXIST, 0) << r;
        EXPECT_EQ(Get_Lkom_Generation_Container()->firstLkom, nullptr);
    }
}

// The generation leaves every may-lead flag at 1; the keeping run restores all of them, also
// beyond the 128th action.
TEST_F(NchwLkomTest, KeepingRunRestoresTheMayLeadFlagsOfEveryAction)
{
    // Indices 128 and 129 lie beyond the 128th action. With the pattern i % 3 == 0 the first
    // expects 0 and the second 1, so both flag values are tested in that range.
    const int n = 130;
    Init_Nchw_Einwirkungen(n);
    for (int i = 0; i < n; ++i)
        Add_Nchw_Einwirkung(i + 1, nullptr, "Q", 2, 0, 0, 0, 0);
    Init_Nchw_LastfallGruppen(0);
    Init_Nchw_Lastfaelle(0);
    Init_Nchw_Imperfektionen(0);
    Link_Nchw_Tabellen();
    Apply_Lkom_Regel(rule);
    // The flags are set after the rule is applied, because applying a rule writes them itself and
    // would overwrite this pattern.
    for (int i = 0; i < n; ++i)
        Get_Nchw_Einwirkung(i)->selected = i % 3 == 0;
    Generate_Lkoms_Keep_Leading();
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(Get_Nchw_Einwirkung(i)->selected, i % 3 == 0 ? 1 : 0) << i + 1;
}

// Two imperfections, "unterschiedliche" and "(+/-)": subsets {1}, {2}, {1, 2}, each with its
// sign patterns, the first imperfection's sign turning fastest.
TEST_F(NchwLkomTest, ImperfectionSetsAndSigns)
{
    typ.rechenmodus = 2;
    Init_Nchw_Einwirkungen(0);
    Init_Nchw_LastfallGruppen(0);
    Init_Nchw_Lastfaelle(0);
    Init_Nchw_Imperfektionen(2);
    Add_Nchw_Imperfektion(1, nullptr, "I1");
    Add_Nchw_Imperfektion(2, nullptr, "I2");
    Link_Nchw_Tabellen();
    rule->regel = 3;
    rule->unterschiedliche = 1;
    rule->plusMinus = 1;
    rule->auchOhne = 0;
    generate();
    // The single imperfections give two signs each and the pair gives 2 * 2 = 4 patterns, together
    // 2 + 2 + 4 = 8. The sign is carried by the product; the negative row number only marks an
    // imperfection.
    EXPECT_EQ(N_GENERATED_LKOMS_EXIST, 8);
    expectRows({
        {{-1, 1.0}},
        {{-1, -1.0}},
        {{-2, 1.0}},
        {{-2, -1.0}},
        {{-1, 1.0}, {-2, 1.0}},
        {{-1, -1.0}, {-2, 1.0}},
        {{-1, 1.0}, {-2, -1.0}},
        {{-1, -1.0}, {-2, -1.0}},
    });
    // Without "unterschiedliche" and without signs only the single imperfections remain.
    rule->unterschiedliche = 0;
    rule->plusMinus = 0;
    generate();
    // With one fixed sign and no subsets of several imperfections, one collective per imperfection
    // is left.
    expectRows({{{-1, 1.0}}, {{-2, 1.0}}});
    // A user-defined factor 0 keeps the imperfection row; "auch ohne" adds nothing here
    // because the empty collective is dropped.
    rule->faktorQuelle = 2;
    rule->situation = 2;
    rule->auchOhne = 1;
    // The values of a row are number, valid, psiLead, psiAcc, gammaUnf and gammaFav. Imperfection
    // 1 gets 0 for both gammas and imperfection 2 gets 2.5, which gives the products 0.0 and 2.5
    // expected below.
    static NchwLkomRegelFaktor rows[2] = {{1, 1, 1, 1, 0, 0}, {2, 1, 1, 1, 2.5, 2.5}};
    rule->imperfektionFaktoren = rows;
    rule->imperfektionFaktorCount = 2;
    generate();
    // The rule only points to the static array, so pointer and count are cleared together once the
    // run is over.
    rule->imperfektionFaktoren = nullptr;
    rule->imperfektionFaktorCount = 0;
    expectRows({{{-1, 0.0}}, {{-2, 2.5}}});
}

// Folder P is alternative with the member folders A (Lastfall 1) and B (Lastfall 2): the
// Lastfall of the folder not chosen is excluded and enters with its favourable factor.
TEST_F(NchwLkomTest, AlternativeFoldersExcludeTheirLoadCases)
{
    Init_Nchw_Einwirkungen(1);
    Add_Nchw_Einwirkung(1, nullptr, "G", 1, 0, 0, 0, 0);
    Init_Nchw_LastfallGruppen(3);
    // Folders are addressed from a Lastfall by their negative one-based position: P is the first,
    // A the second and B the third, so -2 below places Lastfall 1 in A and -3 places Lastfall 2 in
    // B.
    Add_Nchw_LastfallGruppe(nullptr, "P", 0, -1, 1, 0);
    Add_Nchw_LastfallGruppe(nullptr, "A", 0, 0, 0, 1);
    Add_Nchw_LastfallGruppe(nullptr, "B", 0, 0, 0, 2);
    Init_Nchw_Lastfaelle(2);
    Add_Nchw_Lastfall(1, nullptr, "LF1", 0, -2);
    Add_Nchw_Lastfall(2, nullptr, "LF2", 0, -3);
    Init_Nchw_Imperfektionen(0);
    Link_Nchw_Tabellen();

    // Takes the first combination by hand, before the full run, to look at the intermediate state:
    // work[0] is 1 for the Lastfall in the chosen folder and -1 for the excluded one.
    Init_Lkom_Generation();
    ASSERT_EQ(Advance_Lkom_Combination(1), 1);
    EXPECT_EQ(Get_Nchw_Lastfall(0)->work[0], 1);
    EXPECT_EQ(Get_Nchw_Lastfall(1)->work[0], -1);

    generate();
    // Choosing A gives 1.0 or 1.35 for Lastfall 1, choosing B the same for Lastfall 2. The pair
    // 1.0 and 1.0 arises from both choices and is kept once, so 2 + 2 - 1 = 3 remain. Both at 1.35
    // cannot occur, as one of them is excluded in either choice.
    expectRows({
        {{1, 1.0}, {2, 1.0}},
        {{1, 1.35}, {2, 1.0}},
        {{1, 1.0}, {2, 1.35}},
    });
}

TEST_F(NchwLkomTest, GroupingForcesEqualStates)
{
    Init_Nchw_Einwirkungen(1);
    Add_Nchw_Einwirkung(1, nullptr, "G", 1, 0, 0, 0, 0);
    Init_Nchw_LastfallGruppen(0);
    Init_Nchw_Lastfaelle(2);
    Add_Nchw_Lastfall(1, nullptr, "LF1", 0, 0);
    Add_Nchw_Lastfall(2, nullptr, "LF2", 0, 0);
    Init_Nchw_Imperfektionen(0);
    Link_Nchw_Tabellen();
    // The values of an item are kind, number, mode and grouping. Kind 2 is a Lastfall, so both
    // load cases get mode 3 in grouping 4.
    static NchwLkomRegelItem items[2] = {{2, 1, 3, 4}, {2, 2, 3, 4}};
    rule->items = items;
    rule->itemCount = 2;
    generate();
    rule->items = nullptr;
    rule->itemCount = 0;
    // Two independent load cases would give 2 * 2 = 4 patterns; the common grouping removes the
    // two mixed ones.
    expectRows({{{1, 1.0}, {2, 1.0}}, {{1, 1.35}, {2, 1.35}}});
}

TEST_F(NchwLkomTest, LimitsAndTheirStartValues)
{
    int store, maximum, second, direct;
    // The getter and the setter share the argument order store, maximum, second, direct. The
    // vectors below list the values in a different order.
    Get_Lkom_Generation_Limits(&store, &maximum, &second, &direct);
    EXPECT_EQ(std::vector<int>({maximum, second, direct, store}),
              std::vector<int>({3000, 2000, 100, 3000}));
    Set_Lkom_Generation_Limits(5000, 5000, 2000, 2000);
    Get_Lkom_Generation_Limits(&store, &maximum, &second, &direct);
    EXPECT_EQ(std::vector<int>({maximum, second, direct, store}),
              std::vector<int>({5000, 2000, 2000, 5000}));
    // A store limit of -1 is kept as it is, while the second limit of 20 is cut to the maximum of
    // 10. The getter accepts null for values that are not wanted.
    Set_Lkom_Generation_Limits(-1, 10, 20, 5);
    Get_Lkom_Generation_Limits(&store, nullptr, &second, &direct);
    EXPECT_EQ(std::vector<int>({store, second, direct}), std::vector<int>({-1, 10, 5}));
    // A store limit of 3 is below the direct limit of 5 and is raised to it.
    Set_Lkom_Generation_Limits(3, 10, 20, 5);
    Get_Lkom_Generation_Limits(&store, nullptr, nullptr, nullptr);
    EXPECT_EQ(store, 5);
}

// One variable action with 13 Lastfälle: 2^13 - 1 distinct collectives, more than 5000.
TEST_F(NchwLkomTest, GenerationStopsAfterTheMaximum)
{
    // The start maximum of 3000 is replaced, so that the stop is tested against a value set by the
    // test itself.
    Set_Lkom_Generation_Limits(5000, 5000, 2000, 2000);
    Init_Nchw_Einwirkungen(1);
    Add_Nchw_Einwirkung(1, nullptr, "Q", 2, 0, 0, 0, 0);
    Init_Nchw_LastfallGruppen(0);
    Init_Nchw_Lastfaelle(13);
    for (int i = 0; i < 13; ++i)
        Add_Nchw_Lastfall(i + 1, nullptr, "LF", 0, 0);
    Init_Nchw_Imperfektionen(0);
    Link_Nchw_Tabellen();
    generate();
    // The run ends with the first collective beyond the maximum, so 5001 are kept and not 5000.
    // The extra one is what tells a stopped run from one that ends exactly at the limit.
    EXPECT_EQ(N_GENERATED_LKOMS_EXIST, 5001);
    EXPECT_EQ(Get_Lkom_Generation_Container()->lkomCount, 5001);
    EXPECT_EQ(Get_Lkom_Generation_Container()->lastLkom->nummer, 5001);
    // Saving into an existing rule returns that same rule. A negative generiert marks a run that
    // was stopped early; a complete run stores the positive count, such as 14 in
    // RegenerateRenewsStandardRowsAndRules.
    ASSERT_EQ(Save_Lkom_Regel(check, rule), rule);
    EXPECT_EQ(rule->generiert, -5001);
}

TEST_F(NchwLkomTest, Din18800SecondaryCombinationsOnly)
{
    gq1q2();
    rule->regel = 2;
    // Switching the main combinations off isolates the secondary ones, whose collectives carry the
    // code 4. Switching them on again below must then give more collectives.
    rule->hauptkombinationen = 0;
    generate();
    const int secondary = N_GENERATED_LKOMS_EXIST;
    EXPECT_GT(secondary, 0);
    for (const NchwTreeLastkollektiv *k = Get_Lkom_Generation_Container()->firstLkom; k;
         k = k->next) {
        EXPECT_EQ(k->leading, 1);
        EXPECT_EQ(k->regel, 4);
        // At most one variable action acts unfavourably in a secondary combination.
        EXPECT_FALSE(k->zeilenCount == 3 && k->zeilen[1].unguenstig && k->zeilen[2].unguenstig);
    }
    rule->hauptkombinationen = 1;
    generate();
    EXPECT_GT(N_GENERATED_LKOMS_EXIST, secondary);
    // Without any may-lead flag and without main combinations nothing is generated.
    static NchwLkomRegelItem items[3] = {{1, 1, 0, 0}, {1, 2, 0, 0}, {1, 3, 0, 0}};
    // Items of kind 1 address actions, and value 0 takes away the right to lead. Secondary
    // combinations need a leading action, so the run finds nothing, yet it still resets the flags
    // to 1 at its end.
    rule->items = items;
    rule->itemCount = 3;
    rule->hauptkombinationen = 0;
    generate();
    rule->items = nullptr;
    rule->itemCount = 0;
    EXPECT_EQ(N_GENERATED_LKOMS_EXIST, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Get_Nchw_Einwirkung(i)->selected, 1);
}

TEST_F(NchwLkomTest, DuplicatesTreeAndLinearScanAgree)
{
    // The two collectives differ only in the last value of the first row, 1.35 against 1.3509. The
    // comparison has to treat such a small difference as equal, otherwise rounding would defeat
    // the duplicate removal.
    NchwTreeLastkollektivZeile a[2] = {{1, 0, 1, 1.35, 1.35}, {2, 0, 1, 1.5, 1.5}};
    NchwTreeLastkollektivZeile b[2] = {{1, 0, 1, 1.35, 1.3509}, {2, 0, 1, 1.5, 1.5}};
    NchwTreeLastkollektiv ka = {}, kb = {};
    ka.zeilen = a;
    kb.zeilen = b;
    ka.zeilenCount = kb.zeilenCount = 2;
    EXPECT_EQ(Compare_Generated_Lkoms(&ka, &kb), 0);
    b[0].produkt = 1.352;
    EXPECT_EQ(Compare_Generated_Lkoms(&ka, &kb), -1);
    b[1].nummer = 3;
    EXPECT_LT(Compare_Generated_Lkoms(&ka, &kb), 0);
    // The rows alone still rank ka before kb, as the assertion above shows. The result turns
    // positive because the number of rows is compared before their content.
    kb.zeilenCount = 1;
    EXPECT_GT(Compare_Generated_Lkoms(&ka, &kb), 0);

    gq1q2();
    generate();
    const std::vector<RowList> withTree = kept();
    // A first argument of 1 makes the tree unavailable, so duplicates are found by the linear
    // scan. The lists must agree in content and order.
    Set_Lkom_RBTree_Test_Failures(1, -1);
    generate();
    EXPECT_EQ(kept(), withTree);
    EXPECT_EQ(N_GENERATED_LKOMS_EXIST, 14);

    // A node that cannot be allocated: the candidate stays without duplicate test, and the
    // count check reports the difference.
    Set_Lkom_RBTree_Test_Failures(0, 3);
    // The difference is reported on standard output only, so capturing has to begin before the run
    // and end before the text is searched.
    testing::internal::CaptureStdout();
    generate();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Do_Generate_Lkoms: LKOM_RBTree->n_nodes [3] != N_GENERATED_LKOMS_EXIST"),
              std::string::npos)
        << out;
}

TEST_F(NchwLkomTest, EscapeKeepsWhatWasFound)
{
    gq1q2();
    // Code 27 is Escape. The key is already waiting when the run starts, so it stops before the
    // first collective is kept and the count is 0.
    KVTPostKey(27);
    generate();
    EXPECT_EQ(N_GENERATED_LKOMS_EXIST, 0);
    EXPECT_EQ(hitkey(), -1);  // the key was taken
}

// ---- rules and factor tables ----

TEST_F(NchwLkomTest, SavedRuleAppliesAgain)
{
    typ.rechenmodus = 2;
    gq1q2();
    Init_Nchw_Imperfektionen(1);
    Add_Nchw_Imperfektion(5, nullptr, "I5");
    // Kind 1 is an action, 2 a Lastfall and 3 an imperfection. Lastfall 99 is in no table, so the
    // item has no effect and is missing from the saved rule below.
    static NchwLkomRegelItem items[5] = {
        {1, 2, 0, 0}, {2, 11, 2, 3}, {2, 12, 1, 0}, {3, 5, 1, 3}, {2, 99, 1, 1}};
    rule->items = items;
    rule->itemCount = 5;
    rule->regel = 0;
    rule->grenz = 1;
    rule->kombi = 2;
    rule->auchOhne = 1;
    rule->unterschiedliche = 1;
    rule->plusMinus = 1;
    rule->leadingUnguenstig = 0;
    rule->hauptkombinationen = 0;
    Apply_Lkom_Regel(rule);
    // Applying has taken the modes and groupings over into the tables, so the items are no longer
    // needed. What is saved below therefore comes from the tables and not from this array.
    rule->items = nullptr;
    rule->itemCount = 0;
    // Grouping 3 holds Lastfall 11 (mode 2) and then the imperfection (mode 1): the last decides.
    EXPECT_EQ(Get_Lkom_Gruppierung_Modus(3), 1);
    EXPECT_EQ(Get_Nchw_Einwirkung(0)->selected, 0);
    EXPECT_EQ(Get_Nchw_Einwirkung(1)->selected, 0);
    EXPECT_EQ(Get_Nchw_Einwirkung(2)->selected, 1);
    Init_Lkom_Faktor_Tabellen();
    Restore_Lkom_Regel_Faktoren(rule);

    // Null as the rule asks for a new one, which is appended to the check. Its name is padded to
    // 30 characters, here 24 plus six blanks.
    NchwTreeLkomRegel *saved = Save_Lkom_Regel(check, nullptr);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(std::string(saved->name), "Generierungsvorschrift 2" + std::string(6, ' '));
    EXPECT_EQ(saved->nummer, 2);
    EXPECT_EQ(check->regelCount, 1);
    // Saving writes one item per table entry, 3 actions + 3 load cases + 1 imperfection = 7,
    // including entries no item mentioned. Q2 thus appears with value 1 and Lastfall 13 with mode
    // 3. Lastfall 11 keeps its own mode 2, although its grouping ended up with mode 1.
    ASSERT_EQ(saved->itemCount, 7);
    const NchwLkomRegelItem expected[7] = {{1, 1, 0, 0}, {1, 2, 0, 0}, {1, 3, 1, 0},
                                           {2, 11, 2, 3}, {2, 12, 1, 0}, {2, 13, 3, 0},
                                           {3, 5, 1, 3}};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(saved->items[i].kind, expected[i].kind) << i;
        EXPECT_EQ(saved->items[i].nummer, expected[i].nummer) << i;
        EXPECT_EQ(saved->items[i].value, expected[i].value) << i;
        EXPECT_EQ(saved->items[i].gruppe, expected[i].gruppe) << i;
    }
    EXPECT_EQ(std::vector<int>({saved->regel, saved->grenz, saved->kombi, saved->auchOhne,
                                saved->unterschiedliche, saved->plusMinus,
                                saved->leadingUnguenstig, saved->hauptkombinationen}),
              std::vector<int>({0, 1, 2, 1, 1, 1, 0, 0}));

    // Applying the saved rule reproduces the modes, groupings and flags.
    Apply_Lkom_Regel(nullptr);
    EXPECT_EQ(Find_Nchw_Lastfall(11)->work[1], 3);
    Apply_Lkom_Regel(saved);
    EXPECT_EQ(Find_Nchw_Lastfall(11)->work[1], 2);
    EXPECT_EQ(Find_Nchw_Lastfall(11)->work[2], 3);
    EXPECT_EQ(Find_Nchw_Lastfall(12)->work[1], 1);
    EXPECT_EQ(Find_Nchw_Imperfektion(5)->work[2], 3);
    EXPECT_EQ(Get_Nchw_Einwirkung(1)->selected, 0);
    EXPECT_EQ(Nchw_Lkom_Settings().kombi, 2);
    EXPECT_EQ(Nchw_Lkom_Settings().plusMinus, 1);
}

TEST_F(NchwLkomTest, StandardFactorsOfLoadCasesAndImperfections)
{
    typ.rechenmodus = 2;
    gq1q2();
    Init_Nchw_Imperfektionen(1);
    Add_Nchw_Imperfektion(5, nullptr, "I5");
    rule->situation = 1;  // accidental, but there is no accidental action
    Apply_Lkom_Regel(rule);
    Init_Lkom_Generation();
    Init_Lkom_Faktor_Tabellen();
    Restore_Lkom_Regel_Faktoren(rule);
    // The requested situation 1 falls back to 0 because the tables contain no accidental action.
    EXPECT_EQ(Get_Lkom_Situation(), 0);
    EXPECT_EQ(Get_Lkom_Faktor_Basis(), 1);
    // The first argument selects the table, 1 for actions, 2 for load cases and 3 for
    // imperfections; the second is the zero-based index in it.
    const NchwFaktorsatz *g = Get_Lkom_Faktor(1, 0);
    EXPECT_EQ(g->valid, 1);
    EXPECT_DOUBLE_EQ(g->gammaUnf, 1.35);
    EXPECT_DOUBLE_EQ(g->gammaFav, 1.0);
    const NchwFaktorsatz *q = Get_Lkom_Faktor(1, 1);
    EXPECT_DOUBLE_EQ(q->psiAcc, 0.7);
    EXPECT_DOUBLE_EQ(q->gammaUnf, 1.5);
    EXPECT_DOUBLE_EQ(q->gammaFav, 0.0);
    // With standard factors a Lastfall takes over the set of its action. Index i can serve for
    // both tables because gq1q2 assigns one Lastfall to each action in the same order.
    for (int i = 0; i < 3; ++i) {
        const NchwFaktorsatz *lf = Get_Lkom_Faktor(2, i), *e = Get_Lkom_Faktor(1, i);
        EXPECT_EQ(lf->valid, e->valid);
        EXPECT_EQ(std::vector<double>({lf->psiLead, lf->psiAcc, lf->gammaUnf, lf->gammaFav}),
                  std::vector<double>({e->psiLead, e->psiAcc, e->gammaUnf, e->gammaFav}));
        double pl, pa, gu, gf;
        Get_Lastfall_Lkom_Faktoren(i, &pl, &pa, &gu, &gf);
        EXPECT_EQ(std::vector<double>({pl, pa, gu, gf}),
                  std::vector<double>({e->psiLead, e->psiAcc, e->gammaUnf, e->gammaFav}));
    }
    const NchwFaktorsatz *imp = Get_Lkom_Faktor(3, 0);
    EXPECT_EQ(imp->valid, 1);
    EXPECT_EQ(std::vector<double>({imp->psiLead, imp->psiAcc, imp->gammaUnf, imp->gammaFav}),
              std::vector<double>({1.0, 1.0, 1.0, 1.0}));
    double pl, pa, gu, gf;
    // Only indices 0 to 2 exist. An index outside the table fills the four values with zeros.
    Get_Lastfall_Lkom_Faktoren(7, &pl, &pa, &gu, &gf);
    EXPECT_EQ(std::vector<double>({pl, pa, gu, gf}), std::vector<double>({0, 0, 0, 0}));
}

TEST_F(NchwLkomTest, UserDefinedFactorPartRoundTrips)
{
    gq1q2();
    // The rows are deliberately not in table order, and Lastfall 13 has none. Rows are matched by
    // number, so 12 must reach index 1.
    static NchwLkomRegelFaktor lfRows[2] = {{12, 1, 0.9, 0.6, 1.4, 0.1}, {11, 0, 0, 0, 0, 0}};
    static NchwLkomRegelFaktor eRows[1] = {{2, 1, 1.0, 0.5, 1.25, 0.0}};
    rule->faktorQuelle = 2;
    rule->situation = 2;  // per Lastfall
    rule->lastfallFaktoren = lfRows;
    rule->lastfallFaktorCount = 2;
    rule->einwirkungFaktoren = eRows;
    rule->einwirkungFaktorCount = 1;
    Apply_Lkom_Regel(rule);
    Init_Lkom_Faktor_Tabellen();
    Restore_Lkom_Regel_Faktoren(rule);
    // The factors are in the working tables by now, so the rule can let go of the static arrays.
    // Store_Lkom_Regel_Faktoren below then fills it from those tables.
    rule->lastfallFaktoren = rule->einwirkungFaktoren = nullptr;
    rule->lastfallFaktorCount = rule->einwirkungFaktorCount = 0;
    double pl, pa, gu, gf;
    Get_Lastfall_Lkom_Faktoren(1, &pl, &pa, &gu, &gf);  // Lastfall 12
    EXPECT_EQ(std::vector<double>({pl, pa, gu, gf}), std::vector<double>({0.9, 0.6, 1.4, 0.1}));
    Get_Lastfall_Lkom_Faktoren(2, &pl, &pa, &gu, &gf);  // no row: zeros
    EXPECT_EQ(gu, 0.0);

    Store_Lkom_Regel_Faktoren(rule);
    // Storing writes a row for each table entry, also for Lastfall 13 and the actions without user
    // rows, which makes three rows in both parts. They come in table order, so Lastfall 12 is in
    // row 1 afterwards.
    ASSERT_EQ(rule->lastfallFaktorCount, 3);
    ASSERT_EQ(rule->einwirkungFaktorCount, 3);
    FILE *f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    Write_Lkom_Regel_Faktoren(f, rule);
    std::rewind(f);
    NchwTreeLkomRegel *copy = New_Nchw_LkomRegel(check);
    Read_Lkom_Regel_Faktoren(f, copy);
    EXPECT_EQ(copy->faktorQuelle, 2);
    EXPECT_EQ(copy->situation, 2);
    ASSERT_EQ(copy->lastfallFaktorCount, 3);
    ASSERT_EQ(copy->einwirkungFaktorCount, 3);
    EXPECT_EQ(copy->imperfektionFaktorCount, 0);
    for (int i = 0; i < 3; ++i) {
        const NchwLkomRegelFaktor &a = rule->lastfallFaktoren[i], &b = copy->lastfallFaktoren[i];
        EXPECT_EQ(a.nummer, b.nummer);
        EXPECT_EQ(a.valid, b.valid);
        EXPECT_DOUBLE_EQ(a.gammaUnf, b.gammaUnf);
        EXPECT_EQ(rule->einwirkungFaktoren[i].nummer, copy->einwirkungFaktoren[i].nummer);
        EXPECT_DOUBLE_EQ(rule->einwirkungFaktoren[i].psiAcc, copy->einwirkungFaktoren[i].psiAcc);
    }
    EXPECT_EQ(copy->lastfallFaktoren[1].nummer, 12);
    EXPECT_DOUBLE_EQ(copy->lastfallFaktoren[1].gammaFav, 0.1);
    // Fewer than five header numbers: no rows, source 1, situation 1.
    std::rewind(f);
    std::fputs("3 2\n", f);
    std::fflush(f);
    std::rewind(f);
    // This file holds only the two numbers. In f, the remainder of the earlier output still
    // follows the overwritten start and could supply further numbers.
    FILE *g = std::tmpfile();
    std::fputs("3 2\n", g);
    std::rewind(g);
    // The copy still has three rows from the first reading, so the count of 0 also shows that a
    // short header discards earlier rows.
    Read_Lkom_Regel_Faktoren(g, copy);
    EXPECT_EQ(std::vector<int>({copy->faktorQuelle, copy->situation, copy->lastfallFaktorCount}),
              std::vector<int>({1, 1, 0}));
    std::fclose(f);
    std::fclose(g);
}

// ---- settings and entry points ----

TEST_F(NchwLkomTest, StateAndArgsBlocksRoundTrip)
{
    Set_Nachweis_Def_File("andere.def");
    // Null returns to the default name, so the name set just before must be gone.
    Set_Nachweis_Def_File(nullptr);
    EXPECT_STREQ(Get_Nachweis_Def_File(), "nachweis.def");

    Nachweis_Settings saved;
    // The current settings are kept because the test overwrites program-wide values; they are
    // written back at its end.
    ASSERT_EQ(Get_Nachweis_Settings(&saved), 1);
    EXPECT_EQ(Get_Nachweis_Settings(nullptr), 0);
    Nachweis_Settings s = saved;
    s.flags = 25;
    s.limits[0] = 5000;
    s.limits[1] = 5000;
    s.limits[2] = 2000;
    s.limits[3] = 2000;
    s.defaults[4] = 0;
    // The name is longer than the 32 characters that are kept. The stem alone has 32, so exactly
    // the ending ".def" is lost, both in the settings and after the round trip through the file.
    std::snprintf(s.defFile, sizeof s.defFile, "%s", "meine_nachweise_mit_langem_namen.def");
    std::snprintf(s.program, sizeof s.program, "%s", "KOLPS");
    s.lkomLimit = 250;
    Set_Nachweis_Settings(&s);
    EXPECT_STREQ(Get_Nachweis_Def_File(), "meine_nachweise_mit_langem_namen");  // 32 characters
    Nachweis_Settings now;
    Get_Nachweis_Settings(&now);
    FILE *f = std::tmpfile();
    ASSERT_EQ(Write_Nachweise_State(f, &now), 1);
    // Null writes a block with default arguments, read back below as flags 0 and -1 in the
    // selected and reserved values. State and arguments follow each other in one file and are read
    // in the same order.
    ASSERT_EQ(Write_Nachweise_Args(f, nullptr), 1);
    std::rewind(f);
    Nachweis_Settings back;
    ASSERT_EQ(Read_Nachweise_State(f, &back), 1);
    EXPECT_EQ(back.flags, 25);
    EXPECT_EQ(std::vector<int>(back.limits, back.limits + 4),
              std::vector<int>({5000, 5000, 2000, 2000}));
    EXPECT_EQ(back.defaults[4], 0);
    EXPECT_STREQ(back.defFile, "meine_nachweise_mit_langem_namen");
    EXPECT_STREQ(back.valFile, "nachweis.val");
    EXPECT_STREQ(back.dialogKey, "XNCHW_GLOBAL");
    EXPECT_EQ(back.lkomLimit, 250);
    EXPECT_STREQ(back.program, "KOLPS");
    Nachweise_Args *args = Read_Nachweise_Args(f);
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->optionFlags, 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(args->selected[i], -1);
        EXPECT_EQ(args->reserved[i], -1);
    }
    // The reader hands over an allocated block, which the caller has to release.
    Free_Nachweise_Args(args);
    std::fclose(f);
    // Missing values: 0 / NULL.
    f = std::tmpfile();
    std::fputs("\nNACHWEISE-STATE 0\n25\n1 2\n\nNACHWEISE-ARGS 0\n0\n1 2 3\n", f);
    std::rewind(f);
    EXPECT_EQ(Read_Nachweise_State(f, &back), 0);
    std::rewind(f);
    EXPECT_EQ(Read_Nachweise_Args(f), nullptr);
    std::fclose(f);
    Set_Nachweis_Settings(&saved);
    // The limit of 250 set above is switched off again with -1, so that it does not reach later
    // tests.
    Set_Lkom_Limit(-1, "");
}

TEST_F(NchwLkomTest, FifthDialogButtonIsIgnored)
{
    Clear_Nachweise_Dialog_Buttons();
    const std::string longName(60, 'p');
    Add_Nachweise_Dialog_Button(longName.c_str(), "Text\nzweite Zeile", nullptr);
    // One button is there already, so the fourth call of this loop is the fifth button and is
    // dropped without disturbing the first four. Index 4 accordingly yields null below.
    for (int i = 0; i < 4; ++i)
        Add_Nachweise_Dialog_Button("b.bmp", "x", nullptr);
    EXPECT_EQ(Count_Nachweise_Dialog_Buttons(), 4);
    // Of the 60 characters of the picture name 50 are kept, while the line break in the text
    // survives.
    EXPECT_EQ(std::string(Get_Nachweise_Dialog_Button(0)->picture), std::string(50, 'p'));
    EXPECT_STREQ(Get_Nachweise_Dialog_Button(0)->text, "Text\nzweite Zeile");
    EXPECT_EQ(Get_Nachweise_Dialog_Button(4), nullptr);
    Clear_Nachweise_Dialog_Buttons();
}

TEST_F(NchwLkomTest, RegenerateRenewsStandardRowsAndRules)
{
    typ.extrMask = 7;
    typ.kombiDefault = 2;
    NchwTreeExtremierung *e = Append_Nchw_Extremierung(check);
    e->typ = 1;
    // Empty load-case table: nothing changes.
    EXPECT_EQ(Regenerate_Nachweise(), 0);
    EXPECT_EQ(e->zeilenCount, 0);
    EXPECT_EQ(rule->generiert, 0);

    gq1q2();
    EXPECT_EQ(Regenerate_Nachweise(), 1);
    EXPECT_GT(e->zeilenCount, 0);
    // The rule is run again and its counter updated, with the same 14 collectives as in the hand
    // enumeration.
    EXPECT_EQ(rule->generiert, 14);
    // The may-lead flags of the rule stay as they were.
    EXPECT_EQ(Get_Nchw_Einwirkung(0)->selected, 0);
    EXPECT_EQ(Get_Nchw_Einwirkung(1)->selected, 1);

    // Equal rows and no rule: nothing changed.
    check->firstRegel = check->lastRegel = nullptr;
    EXPECT_EQ(Regenerate_Nachweise(), 0);
    check->firstRegel = check->lastRegel = rule;
    // Refreshing the extremization page without a shown page does nothing.
    Refresh_Nchw_Extremierung_Page();
}

TEST_F(NchwLkomTest, LimitWarningCountsChecksCollectivesAndRules)
{
    NchwTreeNachweis *second = New_Nchw_Nachweis();
    second->typ = &typ;
    check->firstRegel = check->lastRegel = nullptr;  // no rules at first
    for (int i = 0; i < 3; ++i)
        New_Nchw_Lastkollektiv(check);
    for (int i = 0; i < 4; ++i)
        New_Nchw_Lastkollektiv(second);
    std::vector<std::string> messages;
    // Answers the message box in place of a user and keeps its text. The list is captured by
    // reference, so it must exist as long as the action can be called.
    kvt::scriptAction([&messages](QWidget *box) {
        messages.push_back(kvt::messageText(box).toStdString());
        return 1;
    });
    Set_Lkom_Limit(10, "KOLPS");
    // Two checks plus 3 + 4 collectives make 9, which is below the limit of 10, so no message
    // appears.
    EXPECT_EQ(Warn_Lkom_Limit(), 9);
    EXPECT_TRUE(messages.empty());
    check->firstRegel = check->lastRegel = rule;
    rule->generiert = 2;
    // The rule adds its 2 generated collectives to the 9, and 11 exceeds the limit. The total is
    // returned whether or not a warning is shown; with the limit switched off below, the result is
    // 0.
    EXPECT_EQ(Warn_Lkom_Limit(), 11);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              "Das Programm KOLPS beschränkt die mögliche Anzahl der Lastkollektive\n"
              "auf insgesamt 10. Es sind aktuell 11 Lastkollektive definiert.\n"
              "Bitte reduzieren Sie die Anzahl der Lastkollektive, um einen\n"
              "konfliktfreien nachfolgenden Rechenlauf zu gewährleisten.");
    Set_Lkom_Limit(-1, "");
    EXPECT_EQ(Warn_Lkom_Limit(), 0);

    // Both checks have the same type, but a check whose flags are 0 is not counted. With flag 1
    // the second one joins in.
    second->flags = 0;
    EXPECT_EQ(Count_Nachweise_Of_Typ(221), 1);
    second->flags = 1;
    EXPECT_EQ(Count_Nachweise_Of_Typ(221), 2);
    EXPECT_EQ(Count_Nachweise_Of_Typ(33), 0);
}

TEST_F(NchwLkomTest, BopFileWrittenWithBitTwo)
{
    // 25 is binary 11001, so the bit with value 4 is clear and no file is written; the flag value
    // 4 sets just this bit.
    Set_Nachweis_Flags(25);  // bit 2 not set
    EXPECT_EQ(Write_Nachweis_BOP(dir.path().c_str(), "PROJEKT"), 0);
    Set_Nachweis_Flags(4);
    ASSERT_EQ(Write_Nachweis_BOP(dir.path().c_str(), "PROJEKT"), 1);
    // The file name uses the first four characters of the project name. Reading in binary mode
    // compares the line ends exactly as they were written.
    std::ifstream in(dir.path() + "/PROJ_BOP.EIN", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "V2\n 1.50  1.15  1.30  1.00  1.50  1.15  1.50  1.15\n");
    Set_Nachweis_Flags(0x1F);
}

// Moving entries between the windows and writing them back: a Lastfall dragged from
// "günstig und ungünstig" to "... immer ungünstig" gets mode 2; a Lastfall dragged from
// "unabhängig, einzeln" into grouping 2 takes that grouping's mode and is saved in it.
TEST_F(NchwLkomTest, DraggedEntriesChangeModesAndGroupings)
{
    gq1q2();
    Apply_Lkom_Regel(rule);
    // Without items the three load cases have the default mode 3, so all of them start in window
    // 21.
    ASSERT_EQ(Count_Lkom_Fenster(21), 3);
    void *p = nullptr;
    // The return value is the kind of the entry, 2 for a Lastfall, and the pointer leads to the
    // table entry itself.
    EXPECT_EQ(Get_Lkom_Fenster_Eintrag(21, 1, &p), 2);
    EXPECT_EQ(p, Find_Nchw_Lastfall(12));
    EXPECT_EQ(Move_Lkom_Eintrag(21, 1, 31), 0);  // another page
    ASSERT_EQ(Move_Lkom_Eintrag(21, 1, 22), 1);
    EXPECT_EQ(Count_Lkom_Fenster(21), 2);
    // Moving changes only the contents of the windows. The modes and groupings in the tables
    // follow with this call, so it has to come before work is read.
    Sync_Lkom_Gruppierungen();
    EXPECT_EQ(Find_Nchw_Lastfall(12)->work[1], 2);

    Scroll_Lkom_Gruppierungen(0, 650);  // page position 1: windows show groupings 2 and 3
    EXPECT_EQ(Get_Lkom_Gruppierung_Seite(), 1);
    Scroll_Lkom_Gruppierungen(0, 3900);
    EXPECT_EQ(Get_Lkom_Gruppierung_Seite(), 7);
    Scroll_Lkom_Gruppierungen(0, 650);
    // Lastfall 13 (third) then Lastfall 11 (first) into grouping 2: sorted by table order.
    ASSERT_EQ(Move_Lkom_Eintrag(31, 2, 32), 1);
    ASSERT_EQ(Move_Lkom_Eintrag(31, 0, 32), 1);
    ASSERT_EQ(Count_Lkom_Fenster(32), 2);
    Get_Lkom_Fenster_Eintrag(32, 0, &p);
    EXPECT_EQ(p, Find_Nchw_Lastfall(11));
    Sync_Lkom_Gruppierungen();
    EXPECT_EQ(Get_Lkom_Gruppierung_Modus(2), 3);
    EXPECT_EQ(Find_Nchw_Lastfall(11)->work[2], 2);
    // Window 21 now holds grouping 2 and no single Lastfall; 22 holds Lastfall 12.
    EXPECT_EQ(Get_Lkom_Fenster_Eintrag(21, 0, nullptr), 1);
    EXPECT_EQ(Count_Lkom_Fenster(21), 1);
    EXPECT_EQ(Count_Lkom_Fenster(22), 1);
    Init_Lkom_Faktor_Tabellen();
    Restore_Lkom_Regel_Faktoren(rule);
    NchwTreeLkomRegel *saved = Save_Lkom_Regel(check, nullptr);
    ASSERT_NE(saved, nullptr);
    // Items 0 to 2 are the three actions, so the load cases start at index 3.
    EXPECT_EQ(saved->items[3].gruppe, 2);  // Lastfall 11
    EXPECT_EQ(saved->items[4].value, 2);   // Lastfall 12
    EXPECT_EQ(saved->items[5].gruppe, 2);  // Lastfall 13
    // The scroll position is kept outside the test object, so it is returned to the start for
    // later tests.
    Scroll_Lkom_Gruppierungen(0, 0);
}

} // namespace
