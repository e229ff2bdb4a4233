// The run's result hooks (what they store and where they chain), the summary pair, the material
// classes, the deflection flag, the resolution of stored rows and the growing result-item table.
#include "tqvsbnw/tests/runfixture.h"

#include "orvoextr/extrem/appresult.h"
#include "orvoextr/extrem/appstore.h"
#include "orvoextr/einwirkung/lastobjekt.h"
#include "orvoextr/extrem/nwdump.h"
#include "orvoextr/extrem/nwhooks.h"
#include "kvtlib/kvtparam.h"

#include <vector>

namespace {

// The dump column selector of the stores: two columns of every envelope, one of a summary.
int selector(int kind, int, int *count, const APP_DumpItem **items)
{
    static const APP_DumpItem envelope[2] = {{3, 1}, {4, 0}}, single[2] = {{0, 0}, {1, 0}},
                              summary[1] = {{1, 1}};
    *items = kind == 6 ? single : kind == 8 ? summary : envelope;
    *count = kind == 8 ? 1 : 2;
    return 1;
}

std::vector<int> chained;
int spyExtr(NachweisData *, Nachweis *, Extremierung *, Extremierung_Result *, void *, int)
{
    chained.push_back(2);
    return 7;
}
int spyLk(NachweisData *, Nachweis *, Lastkollektiv *, Lastkollektiv_Result *, void *, int)
{
    chained.push_back(4);
    return 7;
}
int spyGroup(NachweisData *, Nachweis *, LastkollektivGruppe *, LastkollektivGruppe_Result *,
             void *, int)
{
    chained.push_back(8);
    return 7;
}
int spyCheck(NachweisData *, Nachweis *, Nachweis_Result *, void *, int)
{
    chained.push_back(9);
    return 7;
}
int spyTotal(NachweisData *, Nachweis *, Extremierung *, Nachweis_Result *, void *, int)
{
    chained.push_back(12);
    return 7;
}

class ResultHooks : public DesignRunTest {
protected:
    void SetUp() override
    {
        DesignRunTest::SetUp();
        chained.clear();
        Get_APP_Callbacks().dumpColumns = selector;
    }
};

}  // namespace

TEST_F(ResultHooks, ReplacedHooksStoreForTheirKindAndChainToItsDefaults)
{
    // Envelopes of 2 points, 2 components and 1 check value.
    std::vector<double> comps(16, 1.0), checkRows(4, 0.5), lk(4, 2.0), lkChecks(2, 0.25);
    Result_MinMax values{comps.data(), 2, 2, 8, 0, 4, 0}, checkValues{checkRows.data(), 2, 1, 2, 0, 1, 0};
    int status[2] = {0, 0};
    Extremierung_Result er{};
    er.hasData = 1;
    er.values = values;
    er.checkValues = checkValues;
    er.status = status;
    Lastkollektiv_Result lr{1, {lk.data(), 2, 2, 2}, {lkChecks.data(), 2, 1, 1}, status, nullptr};
    LastkollektivGruppe_Result gr{};
    gr.hasData = 1;
    gr.values = values;
    gr.checkValues = checkValues;
    gr.status = status;
    Nachweis_Result nr{1, values, checkValues, status, nullptr, nullptr};

    Nachweis_Hook_Table *saved = savedResultHooks(3);
    ASSERT_NE(saved, nullptr);
    *saved = Nachweis_Hook_Table{};
    saved->Exit_Extremierung = spyExtr;
    saved->Exit_Lastkollektiv = spyLk;
    saved->Exit_LastkollektivGruppe = spyGroup;
    saved->Exit_Nachweis = spyCheck;
    saved->Exit_ExtremierungTotal = spyTotal;
    Nachweis_Hook_Table t{};
    fillResultHooks(&t, 3);
    Extremierung *e = New_Nachweis_Extremierung(check, 0, 8, 8, "E");
    LastkollektivGruppe *g = Create_LastkollektivGruppe(0, 2, 2, "LG", 0, nullptr);
    Add_Nachweis_LastkollektivGruppe(check, g);
    EXPECT_EQ(t.Exit_Extremierung(nullptr, check, e, &er, nullptr, -1), 7);
    EXPECT_EQ(t.Exit_Lastkollektiv(nullptr, check, collective, &lr, nullptr, -1), 7);
    EXPECT_EQ(t.Exit_LastkollektivGruppe(nullptr, check, g, &gr, nullptr, -1), 7);
    EXPECT_EQ(t.Exit_Nachweis(nullptr, check, &nr, nullptr, -1), 7);
    EXPECT_EQ(t.Exit_ExtremierungTotal(nullptr, check, e, &nr, nullptr, -1), 7);
    EXPECT_EQ(chained, (std::vector<int>{2, 4, 8, 9, 12}));
    ASSERT_EQ(appResultList.size(), 5u);
    const int types[5] = {7, 11, 21, 15, 7};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(appResultList[size_t(i)]->resultType, types[i]);
        EXPECT_EQ(appResultList[size_t(i)]->owner, 3);
    }

    // A sub-extremization: nothing stored, nothing chained.
    chained.clear();
    Extremierung sub{};
    sub.parent = e;
    EXPECT_EQ(t.Exit_Extremierung(nullptr, check, &sub, &er, nullptr, -1), 1);
    // Without a record, or with an empty one: nothing stored, the default still runs.
    EXPECT_EQ(t.Exit_Lastkollektiv(nullptr, check, collective, nullptr, nullptr, -1), 7);
    nr.hasData = 0;
    EXPECT_EQ(t.Exit_Nachweis(nullptr, check, &nr, nullptr, -1), 7);
    EXPECT_EQ(chained, (std::vector<int>{4, 9}));
    EXPECT_EQ(appResultList.size(), 5u);

    // The unreplaced words are the kind's saved defaults; kind 5 gets the library's table.
    EXPECT_EQ(t.Init_Nachweis, saved->Init_Nachweis);
    Nachweis_Hook_Table five{};
    fillResultHooks(&five, 5);
    EXPECT_EQ(five.Exit_Extremierung, Get_Default_Nachweis_Hooks().Exit_Extremierung);
    EXPECT_EQ(savedResultHooks(5), nullptr);
}

TEST_F(ResultHooks, SummaryPairsAndMaterialClasses)
{
    for (int kind : {1, 2, 3, 4, 6, 7}) {
        const KindSummaryHooks h = summaryHooks(kind);
        EXPECT_EQ(h.begin, &beginKindSummary);
        EXPECT_NE(h.end, nullptr) << kind;
    }
    EXPECT_EQ(summaryHooks(5).end, nullptr);
    EXPECT_EQ(summaryHooks(5).begin, &beginKindSummary);
    // The end of a kind stores the summary as a type-5 buffer of the kind.
    NachweisGruppe_Result *sum = Create_NachweisGruppe_Result(2, 2);
    sum->hasData = 1;
    EXPECT_EQ(summaryHooks(6).end(sum), 1);
    ASSERT_EQ(appResultList.size(), 1u);
    EXPECT_EQ(appResultList[0]->resultType, 5);
    EXPECT_EQ(appResultList[0]->owner, 6);
    Free_NachweisGruppe_Result(sum);

    DesignRunEnvironment e;
    e.memberMaterialClass = [](int point) { return point == 4 ? 2 : 1; };
    setDesignRunEnvironment(e);
    EXPECT_EQ(materialClassHook(1, 99), 1);
    EXPECT_EQ(materialClassHook(2, 4), 2);
    EXPECT_EQ(materialClassHook(2, 0), 1);
    EXPECT_EQ(materialClassHook(3, 4), 0);
    // Through the frame: the installed hook answers; without one kinds 3-7 give 999.
    checkMaterialClassHook = materialClassHook;
    EXPECT_EQ(materialClassOf(2, 4), 2);
    checkMaterialClassHook = nullptr;
    EXPECT_EQ(materialClassOf(4, 0), 999);
    EXPECT_EQ(materialClassOf(9, 0), 0);
}

TEST_F(ResultHooks, ChecksApplyByTypeAndMaterialClass)
{
    checkMaterialClassHook = [](int, int id) { return id; };  // point id = its class
    NachweisData type{};
    // {kind, point (= class), type, applies}
    const int cases[][4] = {{2, 2, 211, 1}, {2, 1, 211, 0}, {2, 1, 221, 1}, {2, 2, 221, 0},
                            {1, 1, 222, 1}, {1, 1, 224, 1}, {1, 1, 225, 0}, {7, 0, 221, 1},
                            {7, 1, 222, 0}, {3, 1, 211, 0}};
    for (const auto &c : cases) {
        type.typ = c[2];
        EXPECT_EQ(checkAppliesToPoint(c[1], c[0], &type), c[3]) << c[0] << " " << c[1] << " " << c[2];
    }
    EXPECT_EQ(checkAppliesToPoint(1, 1, nullptr), 0);
}

TEST_F(ResultHooks, DeflectionFlagFromCombinationKindAndSwitches)
{
    NachweisData *d = static_cast<NachweisData *>(check->data);
    ASSERT_NE(d, nullptr);
    ASSERT_GE(d->nInts, 3);
    Extremierung *e = New_Nachweis_Extremierung(check, 0, 5, 5, "E");
    auto flagFor = [&](int kind) {
        Resize_KVTParam(&e->param, 1, 0, 0);
        e->param.ints[0] = kind;
        return deflectionKindFlag(check, e);
    };
    d->ints[0] = d->ints[1] = d->ints[2] = 1;
    EXPECT_EQ(flagFor(1), 0x1000);
    EXPECT_EQ(flagFor(2), 0x2000);
    EXPECT_EQ(flagFor(3), 0x4000);
    EXPECT_EQ(flagFor(4), 0);
    d->ints[0] = d->ints[1] = d->ints[2] = 0;
    for (int kind : {1, 2, 3})
        EXPECT_EQ(flagFor(kind), 0) << kind;
    // A load collective keeps its parameters where an extremization does.
    d->ints[1] = 1;
    Resize_KVTParam(&collective->param, 1, 0, 0);
    collective->param.ints[0] = 2;
    EXPECT_EQ(deflectionKindFlag(check, collective), 0x2000);
    EXPECT_EQ(deflectionKindFlag(nullptr, collective), 0);
}

TEST_F(ResultHooks, StoredRowsFindTheirSources)
{
    Extremierung *e = New_Nachweis_Extremierung(check, 0, 8, 8, "E");
    // A rule group 2 whose generated collective 4 the group's operations hand out.
    static Lastkollektiv *generated;
    generated = Create_Lastkollektiv(0, 4, 4, "gen");
    Type_Ops ops{};
    ops.count = [](LastkollektivGruppe *, const Type_Ops *) { return 1; };
    ops.get = [](LastkollektivGruppe *, int, const Type_Ops *) { return generated; };
    LastkollektivGruppe *g = Create_LastkollektivGruppe(0, 2, 2, "LG", 0, nullptr);
    Replace_LastkollektivGruppe_Ops(g, &ops);
    Add_Nachweis_LastkollektivGruppe(check, g);
    // {type code, check-number word, source number}; the found record, or none.
    struct Row {
        int code, word, source;
        const void *found;
    };
    const Row rows[] = {
        {107, 1, 8, e},                             // like 7
        {3, 1, 1, collective},                      // a check's own collective
        {103, Make_Source_Id(2, 1), 4, generated},  // in the group of bits 18-30
        {11, 1, Make_Source_Id(2, 4), generated},   // a packed id of a generated collective
        {11, 1, 1, collective},
        {15, 1, 0, check},
        {21, 1, 2, g},
        {7, 1, 9, nullptr},                         // no such extremization
        {7, 2, 8, nullptr},                         // no such check
        {2, 1, 1, nullptr},                         // load-case layers are left alone
    };
    for (const Row &r : rows) {
        APP_Result_Buffer *b = Create_APP_Result_Buffer(1, r.code, 1, 0, 0, 1, 1);
        b->layerNumbers[0] = r.word;
        b->layerIds[0] = r.source;
        EXPECT_EQ(resolveResultSources(b, nullptr), 1);
        EXPECT_EQ(b->rows[0], r.found) << r.code << " " << r.word << " " << r.source;
        Free_APP_Result_Buffer(b);
    }
    g->ops = nullptr;
    Free_Lastkollektiv(generated);
}

TEST_F(ResultHooks, TheResultItemTableGrowsWithTheResults)
{
    APP_Result_Buffer *b = Create_APP_Result_Buffer(1, 2, 1, 0, 0, 1, 1500);
    for (int j = 0; j < 1500; ++j)
        b->rows[size_t(j)] = lc1;
    rebuildResultItems();
    ASSERT_EQ(resultItemCount, 1500);
    EXPECT_EQ(resultItemTable[1499].row, 1499);
    EXPECT_EQ(resultItemTable[1499].buffer, b);
}
