// The design-check model: records, flags, counts, labels, iteration, copies, reference removal
// and release under allocation failures; and the layout families of result buffers.
#include "orvoextr/extrem/appresult.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/einwirkung/lkomliste.h"
#include "orvoextr/einwirkung/lkomregel.h"
#include "orvoextr/extrem/tests/checkfixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Checks the Nachweis object tree from creation to release, and the lookup that maps result codes
// to layout families. A group holds Nachweise, these hold Extremierungen, Lastkollektive and
// LastkollektivGruppen, and their rows point at load objects that LoadFixture supplies. Freeing
// the topmost object releases what hangs below it, so a test frees the root of the tree it built.
// The fixture resets the shared module state before and after each test, because the global group
// and the failure counter outlive a test body. Leaks show up as a difference in the number of live
// blocks.
class CheckModel : public ::testing::Test {
protected:
    void SetUp() override { Reset_Nachweis_Module_State(); }
    void TearDown() override
    {
        // Failure injection is switched off before the reset, so an armed failure can hit neither
        // the reset nor the next test.
        KVTMemFailAt(0);
        Reset_Nachweis_Module_State();
    }
};

// The returned Extremierung already belongs to n and is released with it. Its subs are numbered
// from 1 to subs; with subs = 0 it has none.
Extremierung *withSubs(Nachweis *n, int number, int subs)
{
    Extremierung *e = New_Nachweis_Extremierung(n, 0, number, number, "E");
    for (int i = 1; i <= subs; ++i)
        Add_Extremierung_Unterextremierung(e, Create_Extremierung(0, i, i, "U"));
    return e;
}

// The untyped parameter lets the Extremierung row counter be applied to a Lastkollektiv too, so
// the count must work for both kinds of record.
int countRows(const void *record)
{
    return Count_Extremierung_Zeilen(record);
}

}  // namespace

TEST_F(CheckModel, CheckFlagsDataAndActivity)
{
    Nachweis *n = Create_Nachweis(0, 1, 1, "N", 221, nullptr);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->head.type, 0x10000000u);
    EXPECT_EQ(Get_Nachweis_Typ(n), 221);
    NachweisData *d = Get_Nachweis_Data(n);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->nDoubles, 10);
    EXPECT_EQ(d->nInts, 10);
    EXPECT_EQ(d->nAuswahl, 0);  // no descriptor in this system
    EXPECT_EQ(Get_Nachweis_TypDescriptor(n), nullptr);
    EXPECT_NE(d->tables, nullptr);
    // One sum per index covers both arrays; the bound 10 is the length checked above for each.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(d->ints[i] + d->doubles[i], 0.0);

    EXPECT_EQ(Is_Nachweis_Aktiv(n), 1);
    // The setter returns the previous state, not the new one: 1 here, then 0 for the repeated
    // switch-off and 0 again for the switch-on.
    EXPECT_EQ(Set_Nachweis_Aktiv(n, 0), 1);
    EXPECT_EQ(Is_Nachweis_Aktiv(n), 0);
    // Bit 0x1000 marks the inactive state, so a new Nachweis without it counts as active.
    EXPECT_EQ(n->head.type, 0x10001000u);
    EXPECT_EQ(Set_Nachweis_Aktiv(n, 0), 0);
    EXPECT_EQ(Set_Nachweis_Aktiv(n, 1), 0);
    EXPECT_EQ(Is_Nachweis_Aktiv(n), 1);
    EXPECT_EQ(Is_Nachweis_Aktiv(nullptr), 0);
    EXPECT_EQ(Get_Nachweis_Typ(nullptr), 0);
    Free_Nachweis(n);
}

TEST_F(CheckModel, NachweisDataWithDescriptorLookup)
{
    // Static storage lets the lambda use the counter without a capture, which it needs to convert
    // to a plain function pointer.
    static int lookups = 0;
    Nachweistyp_Lookup lookup = [](int typ, int *objects) -> const NchwTypDef * {
        ++lookups;
        *objects = typ == 5 ? 3 : 0;
        // The counter's address serves just as a recognisable non-null descriptor. No NchwTypDef
        // lies behind it, so its contents must not be read.
        return typ == 5 ? reinterpret_cast<const NchwTypDef *>(&lookups) : nullptr;
    };
    NachweisData *d = Create_NachweisData(5, 2, -4, lookup);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->nDoubles, 2);
    EXPECT_EQ(d->nInts, 0);  // a negative count counts as 0
    EXPECT_EQ(d->nAuswahl, 3);
    // Writes to the last slot of each array: index 2 of the 3 objects the lookup reported, index 1
    // of the 2 doubles.
    d->auswahl[2] = 1;
    d->doubles[1] = 2.5;
    Free_NachweisData(d);
    NachweisData *none = Create_NachweisData(6, 0, 0, lookup);
    EXPECT_EQ(none->descriptor, nullptr);
    EXPECT_EQ(none->nAuswahl, 0);
    Free_NachweisData(none);
}

TEST_F(CheckModel, EmptyGroupHasDefaultSettings)
{
    NachweisGruppe *g = Create_NachweisGruppe_Empty();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->head.name, nullptr);
    EXPECT_EQ(Count_NachweisGruppe_Nachweise(g), 0);
    EXPECT_EQ(g->ops, Get_NachweisGruppe_Ops());
    ASSERT_NE(g->data, nullptr);
    EXPECT_TRUE(sameSettings(*static_cast<NachweisGruppeData *>(g->data),
                             *Default_NachweisGruppeData()));
    Free_NachweisGruppe(g);
}

TEST_F(CheckModel, SubExtremizationCountsAndLabels)
{
    Nachweis *n = Create_Nachweis(0, 1, 1, "N", 221, nullptr);
    withSubs(n, 1, 1);
    Extremierung *seven = withSubs(n, 7, 3);
    withSubs(n, 9, 0);
    New_Nachweis_Lastkollektiv(n, 0, 1, 1, "K");
    New_Nachweis_LastkollektivGruppe(n, 0, 1, 1, "L", 0, nullptr);
    EXPECT_EQ(Count_Nachweis_Objekte(n, 1), 3);
    // The mask adds up kinds: 3 Extremierungen for bit 1, and one collective plus one group for
    // bits 2 and 4.
    EXPECT_EQ(Count_Nachweis_Objekte(n, 1 | 2 | 4), 5);
    EXPECT_EQ(Count_Nachweis_Objekte(n, 1 | 0x1000), 5);  // one sub: 0 extra, three subs: 2
    // Four subs exist, but the first one under each Extremierung is not counted: (1 - 1) + (3 - 1)
    // = 2.
    EXPECT_EQ(Count_Nachweis_Unterextremierungen(n), 2);

    char label[32];
    EXPECT_STREQ(Get_Extremierung_Label(label, sizeof label, seven), "7");
    // The index starts at 0 while the label shows numbers, so index 1 yields the sub labelled 7/2.
    // The label follows the parent links and puts the outermost number first.
    Extremierung *sub2 = Get_Extremierung_Unterextremierung(seven, 1);
    EXPECT_EQ(sub2->parent, seven);
    EXPECT_STREQ(Get_Extremierung_Label(label, sizeof label, sub2), "7/2");
    Add_Extremierung_Unterextremierung(sub2, Create_Extremierung(0, 1, 1, "UU"));
    EXPECT_STREQ(Get_Extremierung_Label(label, sizeof label,
                                        Get_Extremierung_Unterextremierung(sub2, 0)),
                 "7/2/1");
    EXPECT_STREQ(Get_Extremierung_Label(label, sizeof label, nullptr), "");
    // The buffer bounds the label however deep the nesting.
    char small[4];
    // Four bytes hold three characters and the terminator, so 7/2/1 is cut to 7/2.
    EXPECT_STREQ(Get_Extremierung_Label(small, sizeof small,
                                        Get_Extremierung_Unterextremierung(sub2, 0)),
                 "7/2");

    EXPECT_EQ(Delete_Extremierung_Unterextremierung(seven, sub2), 1);
    EXPECT_EQ(Count_Extremierung_Unterextremierungen(seven), 2);
    EXPECT_EQ(Add_Extremierung_Unterextremierung(nullptr, Create_Extremierung(0, 1, 1, "x")), 0);
    Free_Nachweis(n);
}

TEST_F(CheckModel, ForEachDeletesStopsAndSkips)
{
    NachweisGruppe *g = Create_NachweisGruppe_Empty();
    for (int i = 1; i <= 3; ++i)
        New_NachweisGruppe_Nachweis(g, 0, i, i, "N", 221, nullptr);
    Nachweis_Callback deleteAll = [](Nachweis *, int *, void *) { return -1; };
    // A callback result of -1 deletes the visited Nachweis and the walk goes on, so the iteration
    // must survive losing its current element.
    EXPECT_EQ(ForEach_Nachweis(g, deleteAll, nullptr), -1);
    EXPECT_EQ(Count_NachweisGruppe_Nachweise(g), 0);

    for (int i = 1; i <= 3; ++i)
        New_NachweisGruppe_Nachweis(g, 0, i, i, "N", 221, nullptr);
    int visits = 0;
    // Returning 0 ends the walk and becomes its result, while 1 continues. The third Nachweis is
    // therefore not visited.
    Nachweis_Callback stopAtTwo = [](Nachweis *n, int *, void *user) {
        ++*static_cast<int *>(user);
        return n->head.number == 2 ? 0 : 1;
    };
    EXPECT_EQ(ForEach_Nachweis(g, stopAtTwo, &visits), 0);
    EXPECT_EQ(visits, 2);
    // A null group also gives 0, so the result alone does not distinguish it from a stopped walk.
    EXPECT_EQ(ForEach_Nachweis(nullptr, stopAtTwo, &visits), 0);
    EXPECT_EQ(Find_NachweisGruppe_Nachweis_ByNummer(g, 3)->head.number, 3);
    EXPECT_EQ(IndexOf_NachweisGruppe_Nachweis(g, Find_NachweisGruppe_Nachweis_ById(g, 2)), 1);
    Free_NachweisGruppe(g);
}

TEST_F(CheckModel, CollectiveRowsCopyAndDelete)
{
    LoadFixture lf;
    Lastkollektiv *k = Create_Lastkollektiv(2, 5, 5, "K");
    ASSERT_EQ(Add_Lastkollektiv_Zeile(k, 2, lf.lc101, 1.0, 1.35), 1);
    ASSERT_EQ(Add_Lastkollektiv_Zeile(k, 2, lf.lc102, 0.7, 1.5), 1);
    ASSERT_EQ(Add_Lastkollektiv_Zeile(k, 2, lf.lc103, 1.0, 1.5), 1);
    EXPECT_EQ(Add_Lastkollektiv_Zeile(k, 2, nullptr, 1.0, 1.0), 0);
    k->param.ints[3] = 4;

    Lastkollektiv *copy = Copy_Lastkollektiv(k);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(Count_Lastkollektiv_Zeilen(copy), 3);
    EXPECT_EQ(Get_Lastkollektiv_Zeile(copy, 1)->target, lf.lc102);
    // The copied row shares the load case with the original but must name the copy as its owner,
    // not k.
    EXPECT_EQ(Get_Lastkollektiv_Zeile(copy, 1)->owner, copy);
    EXPECT_EQ(Get_Lastkollektiv_Zeile(copy, 1)->f1, 0.7);
    EXPECT_EQ(copy->param.ints[3], 4);
    Free_Lastkollektiv(copy);

    // A row without target makes the copy fail without leaving anything behind.
    LastkollektivZeile *middle = Get_Lastkollektiv_Zeile(k, 1);
    // Set directly, because adding a row with a null target is refused. With the bad row in the
    // middle, a copy made in row order already holds one good row that it has to release.
    middle->target = nullptr;
    const long before = KVTMemLiveBlocks();
    EXPECT_EQ(Copy_Lastkollektiv(k), nullptr);
    EXPECT_EQ(KVTMemLiveBlocks(), before);
    middle->target = lf.lc102;

    EXPECT_EQ(Delete_Lastkollektiv_Zeile(k, middle), 1);
    ASSERT_EQ(countRows(k), 2);
    EXPECT_EQ(Get_Lastkollektiv_Zeile(k, 0)->target, lf.lc101);
    EXPECT_EQ(Get_Lastkollektiv_Zeile(k, 1)->target, lf.lc103);
    // The row is no longer in the list, so the second delete finds no match and returns 0.
    EXPECT_EQ(Delete_Lastkollektiv_Zeile(k, middle), 0);
    Free_Lastkollektiv(k);
}

TEST_F(CheckModel, ReferencesRemovedAtEveryDepth)
{
    LoadFixture lf;
    Nachweis *n = Create_Nachweis(0, 1, 1, "N", 221, nullptr);
    Extremierung *e = New_Nachweis_Extremierung(n, 1, 1, 1, "E");
    Extremierung *sub = Create_Extremierung(1, 1, 1, "U");
    Extremierung *subsub = Create_Extremierung(1, 1, 1, "UU");
    Add_Extremierung_Unterextremierung(e, sub);
    Add_Extremierung_Unterextremierung(sub, subsub);
    // Each level gets the same three rows: action q, load case lc102 and action g. After q is
    // removed, the other two must remain in this order.
    for (Extremierung *x : {e, sub, subsub}) {
        Add_Extremierung_Zeile(x, 1, lf.q, 0, 1.5, 0.7, 1);
        Add_Extremierung_Zeile(x, 2, lf.lc102, 0, 1.5, 0.7, 1);
        Add_Extremierung_Zeile(x, 1, lf.g, 1, 1.35, 1, 1);
    }
    Lastkollektiv *k = New_Nachweis_Lastkollektiv(n, 1, 1, 1, "K");
    Add_Lastkollektiv_Zeile(k, 1, lf.q, 1, 1.5);
    Add_Lastkollektiv_Zeile(k, 1, lf.g, 1, 1.35);
    LastkollektivGruppe *group = New_Nachweis_LastkollektivGruppe(n, 0, 1, 1, "L", 0, nullptr);
    Add_Extremierung_Zeile(group->extremierung, 1, lf.q, 0, 1.5, 0.7, 1);

    Remove_Nachweis_Referenzen(n, lf.q);
    // The group's inner Extremierung is reached as well, although it is not in the list of the
    // Nachweis itself.
    EXPECT_EQ(Count_Extremierung_Zeilen(group->extremierung), 0);
    for (Extremierung *x : {e, sub, subsub}) {
        ASSERT_EQ(Count_Extremierung_Zeilen(x), 2);
        EXPECT_EQ(Get_Extremierung_Zeile(x, 0)->target, lf.lc102);  // its load case stays
        EXPECT_EQ(Get_Extremierung_Zeile(x, 1)->target, lf.g);
    }
    ASSERT_EQ(Count_Lastkollektiv_Zeilen(k), 1);
    EXPECT_EQ(Get_Lastkollektiv_Zeile(k, 0)->target, lf.g);

    // Purge of a marked load case through the global group.
    NachweisGruppe *g = Create_NachweisGruppe_Empty();
    // The group takes over n, so freeing g at the end releases the Nachweis too.
    Add_NachweisGruppe_Nachweis(g, n);
    Global_NachweisGruppe = g;
    EXPECT_EQ(Purge_If_Marked(lf.lc102, nullptr, nullptr), 1);  // not marked
    Mark_Lastfall(lf.lc102, nullptr, nullptr);
    EXPECT_EQ(Delete_If_Marked(lf.lc102, nullptr, nullptr), -1);
    EXPECT_EQ(Purge_If_Marked(lf.lc102, nullptr, nullptr), -1);
    // Cleared before the group is freed, so the global pointer does not outlive its target.
    Global_NachweisGruppe = nullptr;
    // The innermost level had two rows left; the one for lc102 is gone and the one for g remains.
    EXPECT_EQ(Count_Extremierung_Zeilen(subsub), 1);
    Free_NachweisGruppe(g);
}

TEST_F(CheckModel, MatchCallbacksAndParentLinks)
{
    LoadFixture lf;
    Nachweis_Match m{};
    // A negative key selects an imperfection by its absolute value, so -3 skips lc101 and hits
    // imp3. As in the walks, 1 means go on and 0 means found, stop. The match records the first
    // entry of pos as its index, here 4.
    m.key = -3;  // imperfection 3
    int pos[2] = {4, 0};
    EXPECT_EQ(Match_Lastfall_ByNummer(lf.lc101, pos, &m), 1);
    EXPECT_EQ(Match_Lastfall_ByNummer(lf.imp3, pos, &m), 0);
    EXPECT_EQ(m.found, 1);
    EXPECT_EQ(m.object, lf.imp3);
    EXPECT_EQ(m.action, lf.imp);
    EXPECT_EQ(m.index, 4);
    Nachweis_Match a{};
    a.key = 2;
    EXPECT_EQ(Match_Einwirkung_ByNummer(lf.g, pos, &a), 1);
    EXPECT_EQ(Match_Einwirkung_ByNummer(lf.q, pos, &a), 0);
    EXPECT_EQ(a.object, lf.q);
    Nachweis_Match im{};
    EXPECT_EQ(Match_Imperfektion_Einwirkung(lf.g, pos, &im), 1);
    EXPECT_EQ(Match_Imperfektion_Einwirkung(lf.imp, pos, &im), 0);

    LastfallGruppe *f1 = New_LastfallGruppe(lf.q, 1, 0, 1, 1, "F1", 0, nullptr, nullptr);
    LastfallGruppe *f2 = New_LastfallGruppe(lf.q, 1, 0, 2, 2, "F2", 0, nullptr, nullptr);
    // Entries are parent numbers, with 0 for none: F1 stays a root and the second entry, 1, makes
    // F1 the parent of F2. The calls pass no position, so the entry has to be found from the group
    // itself.
    const int parents[2] = {0, 1};
    Link_Parent_Table table = {parents, 2};
    EXPECT_EQ(Link_LastfallGruppe_Parent(f1, nullptr, &table), 1);
    EXPECT_EQ(Link_LastfallGruppe_Parent(f2, nullptr, &table), 1);
    EXPECT_EQ(f1->parent, nullptr);
    EXPECT_EQ(f2->parent, f1);
}

TEST_F(CheckModel, AllocationFailuresLeaveNothing)
{
    LoadFixture lf;
    // Returns whatever was built when a step fails. g and n are passed on unchecked, so the
    // creating functions must accept a null owner and Free_NachweisGruppe a null group.
    auto build = [&]() -> NachweisGruppe * {
        NachweisGruppe *g = Create_NachweisGruppe(0, 1, 1, "Gruppe", 0, nullptr);
        Nachweis *n = New_NachweisGruppe_Nachweis(g, 0, 1, 1, "N", 221, nullptr);
        Extremierung *e = New_Nachweis_Extremierung(n, 1, 1, 1, "E");
        // The new sub is handed over without keeping a pointer, so a failed add must release it,
        // and an add of null must simply fail.
        if (e == nullptr || !Add_Extremierung_Zeile(e, 1, lf.g, 1, 1.35, 1, 1)
            || !Add_Extremierung_Unterextremierung(e, Create_Extremierung(1, 1, 1, "U")))
            return g;
        Lastkollektiv *k = New_Nachweis_Lastkollektiv(n, 2, 1, 1, "K");
        if (k && Add_Lastkollektiv_Zeile(k, 2, lf.lc101, 1, 1.35)) {
            New_Nachweis_LastkollektivGruppe(n, 0, 1, 1, "L0", 0, nullptr);
            New_Nachweis_LastkollektivGruppe(n, 0, 2, 2, "L100", 100, nullptr);
        }
        return g;
    };
    // Taken after the fixture has built its load objects, so their blocks are part of the
    // baseline.
    const long before = KVTMemLiveBlocks();
    // A run without injected failure first shows that build and release balance.
    Free_NachweisGruppe(build());
    EXPECT_EQ(KVTMemLiveBlocks(), before);
    // Each pass moves the failure one allocation further. If build grows, the bound must stay
    // above its number of allocations, or the later ones go untested.
    for (int fail = 1; fail < 60; ++fail) {
        KVTMemFailAt(fail);
        NachweisGruppe *g = build();
        // Switched off before the release, so the failure can hit build alone.
        KVTMemFailAt(0);
        Free_NachweisGruppe(g);
        EXPECT_EQ(KVTMemLiveBlocks(), before) << "failing allocation " << fail;
    }
}

TEST(AppResult, LayoutFamilies)
{
    // The first element names std::pair so that the type of the list can be deduced. Several codes
    // share a family, such as 6 and 109 in 7, while 2, 5, 18 and 24 map to themselves; 18 does so
    // although its neighbour 17 belongs to 15.
    for (auto [code, family] : {std::pair{2, 2}, {6, 7}, {109, 7}, {10, 11}, {213, 11}, {14, 15},
                                {17, 15}, {20, 21}, {23, 21}, {5, 5}, {18, 18}, {24, 24}})
        EXPECT_EQ(Get_Result_LType(code), family) << code;
}
