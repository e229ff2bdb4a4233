// The extremization engine over a fixture check type: three points, two components, load cases
// G (1), Q1 (2), Q2 (3) with hand-made blocks, one check value per point (|component 0| / 10)
// and a spy hook table. Every expected envelope is worked out by hand in the comment beside it.
#include "orvoextr/extrem/nwengine.h"

#include "checkfixture.h"
#include "checkrunfixture.h"
#include "kvtlib/kvtmem.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/einwirkung/nwmessage.h"
#include "orvoextr/extrem/nwreport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Load-case blocks: 3 points x 2 components.
const double kG[6] = {10, 1, -10, -1, -10, 1};
const double kQ1[6] = {5, 2, -5, -2, 9, 1};
const double kQ2[6] = {-3, 4, 3, -4, 2, 2};

struct Spy {
    std::vector<std::string> calls;
    std::set<std::string> failing;  // "name" or "name:number" answers 0
    int extrCalls = 0;
    std::vector<void *> extrObjects;
    int lkCalls = 0;
    std::vector<int> lkObjects;
    int skipPoint = -1;   // the getters answer 0 for this point
    int throwAt = -1;     // the getters throw CheckRunAbort at this load case
    int movePoint = -1;   // the node callback files this point as point 7
    std::function<void(Nachweis_Result *)> onExitNachweis;
};
Spy *spy = nullptr;

const double *blockOf(int number)
{
    return number == 1 ? kG : number == 2 ? kQ1 : number == 3 ? kQ2 : nullptr;
}

int getLastfall(int number, int, void *, Result_Values *out)
{
    if (number == spy->throwAt)
        throw CheckRunAbort(1, "Lastfall nicht lesbar");
    const double *b = blockOf(number);
    if (!b || spy->skipPoint >= 0)
        return 0;
    *out = {const_cast<double *>(b), 3, 2, 2};
    return 1;
}

int getPointLastfall(int number, int, int point, void *, Result_Values *out)
{
    if (number == spy->throwAt)
        throw CheckRunAbort(1, "Lastfall nicht lesbar");
    const double *b = blockOf(number);
    if (!b || point == spy->skipPoint)
        return 0;
    *out = {const_cast<double *>(b) + 2 * point, 1, 2, 2};
    return 1;
}

int extrPoint(NachweisData *, int, int, int, double *group, double *checks, void *object,
              ExtrInfo_Entry *)
{
    ++spy->extrCalls;
    spy->extrObjects.push_back(object);
    checks[0] = std::fabs(group[0]) / 10;
    return 1;
}

int lkPoint(NachweisData *, int, double *values, double *checks, void *object, ExtrInfo_Entry *)
{
    ++spy->lkCalls;
    spy->lkObjects.push_back(static_cast<Lastkollektiv *>(object)->head.number);
    checks[0] = std::fabs(values[0]) / 10;
    return 2;
}

int nodePoint(NachweisData *, int point, Nachweis_Node_Data *node)
{
    for (int s = 0; s < node->slots; ++s)
        if (node->slot[s].flags[0] == 1) {
            node->slot[s].checkValues[0] = std::fabs(node->slot[s].values[0]) / 10;
            node->slot[s].flags[1] = 1;
        }
    if (point == spy->movePoint)
        node->point = 7;
    return 1;
}

// Total step: the min check value into column 0, the max into column 1.
int totalPoint(int first, NachweisData *, int, double *checks, double *row, ExtrInfo_Entry *,
               ExtrInfo *)
{
    spy->calls.push_back("Total");
    row[first ? 1 : 0] = checks[0];
    return 4;
}

int spyCall(const std::string &name, int number, int result, int source)
{
    std::string s = name + ":" + std::to_string(number);
    if (result > 0)
        s += "R";
    if (source != -1)
        s += "@" + std::to_string(source);
    spy->calls.push_back(s);
    return spy->failing.count(name) || spy->failing.count(name + ":" + std::to_string(number)) ? 0 : 1;
}
int num(const void *record) { return static_cast<const KVTExportHead *>(record)->number; }

Nachweis_Hook_Table spyHooks()
{
    Nachweis_Hook_Table h{};
    h.Init_Nachweis = [](NachweisData *, Nachweis *n, void *, int s) { return spyCall("Init_Nachweis", num(n), 0, s); };
    h.Init_Extremierung = [](NachweisData *, Nachweis *, Extremierung *e, void *, int s) {
        return spyCall("Init_Extremierung", num(e), 0, s);
    };
    h.Exit_Extremierung = [](NachweisData *, Nachweis *, Extremierung *e, Extremierung_Result *r, void *, int s) {
        return spyCall("Exit_Extremierung", num(e), r != nullptr, s);
    };
    h.Init_Lastkollektiv = [](NachweisData *, Nachweis *, Lastkollektiv *k, void *, int s) {
        return spyCall("Init_Lastkollektiv", num(k), 0, s);
    };
    h.Exit_Lastkollektiv = [](NachweisData *, Nachweis *, Lastkollektiv *k, Lastkollektiv_Result *r, void *, int s) {
        return spyCall("Exit_Lastkollektiv", num(k), r != nullptr, s);
    };
    h.Init_LastkollektivGruppe = [](NachweisData *, Nachweis *, LastkollektivGruppe *g, void *, int s) {
        return spyCall("Init_LastkollektivGruppe", num(g), 0, s);
    };
    h.Init_LastkollektivGruppenLastkollektiv = [](NachweisData *, Nachweis *, LastkollektivGruppe *,
                                                  Lastkollektiv *k, void *, int s) {
        return spyCall("Init_GruppenLk", num(k), 0, s);
    };
    h.Exit_LastkollektivGruppenLastkollektiv = [](NachweisData *, Nachweis *, LastkollektivGruppe *,
                                                  Lastkollektiv *k, Lastkollektiv_Result *r, void *, int s) {
        return spyCall("Exit_GruppenLk", num(k), r != nullptr, s);
    };
    h.Exit_LastkollektivGruppe = [](NachweisData *, Nachweis *, LastkollektivGruppe *g,
                                    LastkollektivGruppe_Result *r, void *, int s) {
        return spyCall("Exit_LastkollektivGruppe", num(g), r != nullptr, s);
    };
    h.Exit_Nachweis = [](NachweisData *, Nachweis *n, Nachweis_Result *r, void *, int s) {
        if (r && spy->onExitNachweis)
            spy->onExitNachweis(r);
        return spyCall("Exit_Nachweis", num(n), r != nullptr, s);
    };
    h.Init_ExtremierungTotal = [](NachweisData *, Nachweis *, Extremierung *e, void *, int s) {
        return spyCall("Init_ExtremierungTotal", num(e), 0, s);
    };
    h.Exit_ExtremierungTotal = [](NachweisData *, Nachweis *, Extremierung *e, Nachweis_Result *r, void *, int s) {
        return spyCall("Exit_ExtremierungTotal", num(e), r != nullptr, s);
    };
    return h;
}

// A group whose generation hands out fixed collectives with a fixed flag word.
struct GroupData {
    std::vector<Lastkollektiv *> members;
    int flags = 0;
};
int groupCount(LastkollektivGruppe *g, const Type_Ops *)
{
    return int(static_cast<GroupData *>(g->data)->members.size());
}
Lastkollektiv *groupGet(LastkollektivGruppe *g, int i, const Type_Ops *)
{
    return static_cast<GroupData *>(g->data)->members[size_t(i)];
}
int groupFlags(LastkollektivGruppe *g, const Type_Ops *)
{
    return static_cast<GroupData *>(g->data)->flags;
}

const NachweisTypDescriptor *lookupDesc = nullptr;
int lookupObjects = 0;
const NchwTypDef *lookup(int, int *objects)
{
    *objects = lookupObjects;
    return reinterpret_cast<const NchwTypDef *>(lookupDesc);
}

// The envelope of a result as plain numbers: per row min g0, min g1, max g0, max g1 (pairs).
struct Captured {
    int hasData = 0;
    std::vector<double> values;  // rows x 8
    std::vector<double> checks;  // rows x 2: min, max
    std::vector<int> status;
    std::string maxLabel, minLabel;
    std::string checkMaxLabel;  // the source of the largest check value of the last row
    // Every entry of both source tables: per row, component and side its label, "-" for a row
    // the table does not keep.
    std::vector<std::string> labels;
};

void appendLabels(ExtrInfo *t, int rows, std::vector<std::string> &out)
{
    if (!t)
        return;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < t->components; ++j)
            for (int side = 0; side < 2; ++side) {
                const ExtrInfo_Entry *e = Get_ExtrInfo_Entry(t, i, j, side);
                char buf[200] = "-";
                if (e)
                    Format_ExtrInfo_Text(buf, sizeof buf, e, 0, nullptr);
                out.push_back(buf);
            }
}

Captured capture(Nachweis_Result *r)
{
    Captured c;
    c.hasData = r->hasData;
    for (int i = 0; i < r->values.rows; ++i) {
        const double *mn = Get_MinMax_Row_Min(&r->values, i);
        const double *mx = Get_MinMax_Row_Max(&r->values, i);
        c.values.insert(c.values.end(), {mn[0], mn[1], mn[2], mn[3], mx[0], mx[1], mx[2], mx[3]});
        if (r->checkValues.components == 1)
            c.checks.insert(c.checks.end(), {Get_MinMax_Row_Min(&r->checkValues, i)[0],
                                             Get_MinMax_Row_Max(&r->checkValues, i)[0]});
        c.status.push_back(r->status[i]);
    }
    if (r->sources) {
        char buf[200];
        Format_ExtrInfo_Text(buf, sizeof buf, Get_ExtrInfo_Entry(r->sources, 0, 0, 1), 0, nullptr);
        c.maxLabel = buf;
        Format_ExtrInfo_Text(buf, sizeof buf, Get_ExtrInfo_Entry(r->sources, 0, 0, 0), 0, nullptr);
        c.minLabel = buf;
    }
    appendLabels(r->sources, r->values.rows, c.labels);
    appendLabels(r->checkSources, r->values.rows, c.labels);
    if (r->checkSources && r->values.rows > 0) {
        // with the side text of the envelope items, as the check lists print the sources
        const char *names[] = {"g0", "g1"};
        char buf[200];
        Format_ExtrInfo_Text(buf, sizeof buf, Get_ExtrInfo_Entry(r->checkSources, r->values.rows - 1, 0, 1),
                             EXTR_TEXT_SEITE, names);
        c.checkMaxLabel = buf;
    }
    return c;
}

// Hand values of the golden extremization (G 1.0/1.35, Q1 and Q2 0/1.5 with 0.7 unless
// leading): per point min group 0, min group 1, max group 0, max group 1.
// Point 0, Q1 leading: max g0 1.35G+1.5Q1 = (21, 4.35); max g1 1.35G+1.5Q1+1.05Q2 = (17.85,
//   8.55); min g0 G+1.05Q2 = (6.85, 5.2); min g1 G = (10, 1). Q2 leading: max g0 1.35G+1.05Q1 =
//   (18.75, 3.45); max g1 1.35G+1.05Q1+1.5Q2 = (14.25, 9.45); min g0 G+1.5Q2 = (5.5, 7); min g1
//   (10, 1) (tie: Q1 kept). Envelope: min (5.5, 7), (10, 1); max (21, 4.35), (14.25, 9.45).
// Point 1 is point 0 negated: the sides swap.
// Point 2 (G (-10, 1), Q1 (9, 1), Q2 (2, 2)): Q1 leading: max g0 G+1.5Q1+1.05Q2 = (5.6, 4.6),
//   min g0 1.35G = (-13.5, 1.35), max g1 1.35G+1.5Q1+1.05Q2 = (2.1, 4.95), min g1 G; Q2 leading:
//   max g0 (2.45, 5.05), max g1 1.35G+1.05Q1+1.5Q2 = (-1.05, 5.4). Envelope: min (-13.5, 1.35),
//   (-10, 1); max (5.6, 4.6), (-1.05, 5.4).
const double kEnvelope[3][8] = {
    {5.5, 7, 10, 1, 21, 4.35, 14.25, 9.45},
    {-21, -4.35, -14.25, -9.45, -5.5, -7, -10, -1},
    {-13.5, 1.35, -10, 1, 5.6, 4.6, -1.05, 5.4},
};
// Check values |group[0]| / 10 of the four governing groups and of the load collective
// 1.35G + 1.5Q1 (points: 21, -21, 0): point 0 {0.55, 1.0, 2.1, 1.425} and 2.1 -> [0.55, 2.1];
// point 1 the same; point 2 {1.35, 1.0, 0.56, 0.105} and 0 -> [0, 1.35].
const double kChecks[3][2] = {{0.55, 2.1}, {0.55, 2.1}, {0.0, 1.35}};

class EngineTest : public CheckRunTest {
protected:
    void SetUp() override
    {
        CheckRunTest::SetUp();
        Reset_Nachweis_Engine_State();
        Reset_NW_Report_State();
        Close_NWER_File();  // enables the error table
        spy = &s;
        lookupDesc = &desc;
        lookupObjects = 0;
        ops.count = groupCount;
        ops.get = groupGet;
        ops.flags = groupFlags;
    }
    void TearDown() override
    {
        Free_NachweisGruppe(group);
        for (auto &g : groups)
            for (Lastkollektiv *k : g->members)
                Free_Lastkollektiv(k);
        Reset_Nachweis_Engine_State();
        Reset_NW_Report_State();
        spy = nullptr;
        CheckRunTest::TearDown();
    }

    Nachweis *addCheck(int number, bool withData = true)
    {
        NachweisData *d = withData ? Create_NachweisData(0, 0, 0, lookup) : nullptr;
        Nachweis *n = Create_Nachweis(0, number, number, "N", 0, d);
        if (!withData && n->data) {
            n->ops->free(n->data, n->ops);
            n->data = nullptr;
        }
        Add_NachweisGruppe_Nachweis(group, n);
        return n;
    }
    Extremierung *golden(int number) { return model.golden(0, number); }
    Extremierung *addGolden(Nachweis *n, int number)
    {
        Extremierung *e = golden(number);
        e->owner = n;
        Add_Nachweis_Extremierung(n, e);
        return e;
    }
    Lastkollektiv *collective(int number, std::vector<std::pair<Lastfall *, double>> rows)
    {
        Lastkollektiv *k = Create_Lastkollektiv(0, number, number, "LK");
        for (auto &r : rows)
            Add_Lastkollektiv_Zeile(k, 2, r.first, r.second, 1.0);
        return k;
    }
    Lastkollektiv *addCollective(Nachweis *n, int number = 5)
    {
        Lastkollektiv *k = collective(number, {{g, 1.35}, {q1, 1.5}});  // 1.35 G + 1.5 Q1
        k->owner = n;
        Add_Nachweis_Lastkollektiv(n, k);
        return k;
    }
    LastkollektivGruppe *addGroup(Nachweis *n, int number, int flags,
                                  std::vector<Lastkollektiv *> members)
    {
        groups.push_back(std::make_unique<GroupData>());
        GroupData *d = groups.back().get();
        d->flags = flags;
        d->members = members;
        LastkollektivGruppe *grp = Create_LastkollektivGruppe(0, number, number, "G", 0, d);
        grp->ops = &ops;
        grp->owner = n;
        for (Lastkollektiv *k : members)
            k->gruppe = grp;
        Add_Nachweis_LastkollektivGruppe(n, grp);
        return grp;
    }
    // Check 1 with the golden extremization, the collective 5 and two groups: 7 (G, Q1) and 8
    // with its members' values (2 Q2, 1.35 G).
    void addCheckWithGroups()
    {
        Nachweis *n = addCheck(1);
        addGolden(n, 1);
        addCollective(n);
        addGroup(n, 7, 0, {collective(21, {{g, 1.0}}), collective(22, {{q1, 1.0}})});
        addGroup(n, 8, GRUPPE_MIT_LASTKOLLEKTIVEN, {collective(31, {{q2, 2.0}}), collective(32, {{g, 1.35}})});
    }
    // Runs the group and keeps what Exit_Nachweis saw of the first check.
    int run(int source = -1, NachweisGruppe_Result *table = nullptr)
    {
        s.onExitNachweis = [this](Nachweis_Result *r) {
            if (!got.hasData && got.values.empty())
                got = capture(r);
        };
        return Calc_Nachweis_Result(group, table, source, nullptr, nullptr);
    }
    std::vector<std::string> errors()
    {
        std::vector<std::string> lines;
        std::istringstream in(file("ORVONWER.TMP"));
        std::string line;
        for (int i = 0; std::getline(in, line); ++i)
            if (i >= 3)
                lines.push_back(line.substr(1));
        return lines;
    }
    void expectHandEnvelope(const Captured &c, const char *what)
    {
        ASSERT_EQ(c.values.size(), 24u) << what;
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < 8; ++k)
                EXPECT_NEAR(c.values[size_t(8 * i + k)], kEnvelope[i][k], 1e-12) << what << " point " << i << " value " << k;
    }
    void expectHandChecks(const Captured &c, const char *what)
    {
        ASSERT_EQ(c.checks.size(), 6u) << what;
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < 2; ++k)
                EXPECT_NEAR(c.checks[size_t(2 * i + k)], kChecks[i][k], 1e-12) << what << " point " << i;
    }

    Spy s;
    GoldenActions model;
    Lastfall *g = model.g, *q1 = model.q1, *q2 = model.q2;
    GetResult_Table getter{2, getLastfall, nullptr, nullptr, getPointLastfall, nullptr, nullptr, nullptr, 0};
    Point_Callback_Table callbacks{1, nullptr, extrPoint, lkPoint, totalPoint, nullptr, nullptr};
    Nachweis_Hook_Table hooks = spyHooks();
    NachweisTypDescriptor desc{3, nullptr, 0, nullptr, nullptr, &getter, &callbacks, &hooks, 0, nullptr};
    NachweisGruppe *group = Create_NachweisGruppe_Empty();
    Type_Ops ops{};
    std::vector<std::unique_ptr<GroupData>> groups;
    Captured got;
};

TEST_F(EngineTest, CheckEnvelopeEqualsHandValues)
{
    Set_Nachweis_Source_Recording(1);
    Nachweis *n = addCheck(1);
    addGolden(n, 1);
    addCollective(n);
    NachweisGruppe_Result *table = Create_NachweisGruppe_Result(3, 2);
    ASSERT_EQ(run(-1, table), 1);
    EXPECT_EQ(got.hasData, 1);
    expectHandEnvelope(got, "object-wise");
    expectHandChecks(got, "object-wise");
    // The extremes of point 0, component 0, with the labels behind the extremization item.
    EXPECT_EQ(got.maxLabel, "Ex1:1.35*Lf1+1.5*Lf2");
    EXPECT_EQ(got.minLabel, "Ex1:Lf1+1.5*Lf3");
    // The largest check value of point 2 (1.35 of 1.35 G) names the extremization it came from,
    // without a side: a check value is no component of the envelope.
    EXPECT_EQ(got.checkMaxLabel, "Ex1:1.35*Lf1");
    // Status: extremization callbacks 1, collective callback 2.
    EXPECT_EQ(got.status, (std::vector<int>{3, 3, 3}));
    // Total step: min and max check value per row, its bits ORed with the check's.
    EXPECT_EQ(table->hasData, 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(table->values[2 * i], kChecks[i][0], 1e-12);
        EXPECT_NEAR(table->values[2 * i + 1], kChecks[i][1], 1e-12);
        EXPECT_EQ(table->status[i], 7);
    }
    EXPECT_EQ(s.extrCalls, 12);  // 3 points x 2 components x 2 sides
    EXPECT_EQ(s.lkCalls, 3);
    EXPECT_EQ(errors(), std::vector<std::string>{});
    Free_NachweisGruppe_Result(table);
}

TEST_F(EngineTest, ComponentsBehindTheLeadingOnesRideAlong)
{
    // The getter names component 0 alone as leading: the envelopes keep its two groups (min,
    // max) per point, each the whole row of the governing alternative, component 1 riding along
    // as its value there; the point callbacks run for component 0 only. The hand values are
    // those of the square envelope's group 0, the check values the same (the governing groups
    // of component 1 never decided them).
    Set_Nachweis_Source_Recording(1);
    getter.leading = 1;
    Nachweis *n = addCheck(1);
    addGolden(n, 1);
    addCollective(n);
    std::vector<double> groups, checks;
    int stride = 0, maxOffset = 0;
    s.onExitNachweis = [&](Nachweis_Result *r) {
        if (!groups.empty() || !r)
            return;
        stride = r->values.stride;
        maxOffset = r->values.maxOffset;
        for (int i = 0; i < r->values.rows; ++i) {
            const double *mn = Get_MinMax_Row_Min(&r->values, i), *mx = Get_MinMax_Row_Max(&r->values, i);
            groups.insert(groups.end(), {mn[0], mn[1], mx[0], mx[1]});
            checks.insert(checks.end(), {Get_MinMax_Row_Min(&r->checkValues, i)[0],
                                         Get_MinMax_Row_Max(&r->checkValues, i)[0]});
        }
    };
    ASSERT_EQ(Calc_Nachweis_Result(group, nullptr, -1, nullptr, nullptr), 1);
    EXPECT_EQ(maxOffset, 2);            // one group of two values per side
    EXPECT_EQ(stride, 2 * 1 * 2 + 2);  // 2 l n + 2 m^2
    ASSERT_EQ(groups.size(), 12u);
    for (int i = 0; i < 3; ++i) {
        const double expected[4] = {kEnvelope[i][0], kEnvelope[i][1], kEnvelope[i][4], kEnvelope[i][5]};
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(groups[size_t(4 * i + k)], expected[k], 1e-12) << "point " << i << " value " << k;
        EXPECT_NEAR(checks[size_t(2 * i)], kChecks[i][0], 1e-12) << "point " << i;
        EXPECT_NEAR(checks[size_t(2 * i + 1)], kChecks[i][1], 1e-12) << "point " << i;
    }
    EXPECT_EQ(s.extrCalls, 6);  // 3 points x 1 component x 2 sides
    EXPECT_EQ(errors(), std::vector<std::string>{});

    // The calculation point by point lays out a group for every component whatever the getter
    // names: the square hand envelope.
    callbacks.node = nodePoint;
    got = Captured();
    ASSERT_EQ(run(), 1);
    expectHandEnvelope(got, "point-wise");
}

TEST_F(EngineTest, HookOrder)
{
    Nachweis *n = addCheck(1);
    Extremierung *e = Create_Extremierung(2, 1, 1, "E");
    e->owner = n;
    Add_Extremierung_Unterextremierung(e, golden(11));
    Add_Extremierung_Unterextremierung(e, golden(12));
    Add_Nachweis_Extremierung(n, e);
    addCollective(n);
    Lastkollektiv *member = collective(21, {{g, 1.0}});
    addGroup(n, 7, 0, {member});
    addCheck(2);  // without objects
    NachweisGruppe_Result *table = Create_NachweisGruppe_Result(3, 2);
    ASSERT_EQ(run(-1, table), 1);
    const std::vector<std::string> expected = {
        "Init_Nachweis:1",
        "Init_ExtremierungTotal:1", "Init_Extremierung:11", "Exit_Extremierung:11R",
        "Init_Extremierung:12", "Exit_Extremierung:12R", "Exit_ExtremierungTotal:1R",
        "Init_Lastkollektiv:5", "Exit_Lastkollektiv:5R",
        "Init_LastkollektivGruppe:7", "Exit_LastkollektivGruppe:7R",
        "Exit_Nachweis:1R",
        "Total", "Total", "Total", "Total", "Total", "Total",
        "Init_Nachweis:2", "Exit_Nachweis:2",
    };
    EXPECT_EQ(s.calls, expected);
    // Two identical subs give the golden envelope again.
    expectHandEnvelope(got, "subs");
    Free_NachweisGruppe_Result(table);
}

TEST_F(EngineTest, PointWiseMatchesObjectWise)
{
    Nachweis *n = addCheck(1);
    addGolden(n, 1);
    addCollective(n);
    ASSERT_EQ(run(), 1);
    Captured objectWise = got;
    expectHandEnvelope(objectWise, "object-wise");

    callbacks.node = nodePoint;
    got = Captured();
    s.calls.clear();
    s.extrCalls = s.lkCalls = 0;
    ASSERT_EQ(run(), 1);
    expectHandEnvelope(got, "point-wise");
    expectHandChecks(got, "point-wise");
    EXPECT_EQ(got.checks, objectWise.checks);
    EXPECT_EQ(s.extrCalls + s.lkCalls, 0);  // only the node callback
    EXPECT_EQ(s.calls, (std::vector<std::string>{"Init_Nachweis:1", "Init_Extremierung:1",
                                                 "Exit_Extremierung:1R", "Init_Lastkollektiv:5",
                                                 "Exit_Lastkollektiv:5R", "Exit_Nachweis:1R"}));
    // One record per point: the point index, 5 slots x 3 doubles, 10 ints.
    const size_t record = 4 + 5 * 3 * 8 + 10 * 4;
    EXPECT_EQ(file("temp.xtr").size(), 3 * record);

    // A point without any value writes no record and stays 0.
    s.skipPoint = 1;
    got = Captured();
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(file("temp.xtr").size(), 2 * record);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(got.values[size_t(8 + k)], 0.0);
    EXPECT_EQ(got.checks[2], 0.0);
    EXPECT_NEAR(got.values[0], 5.5, 1e-12);

    // A record filed under a point outside the block is skipped in pass 2.
    s.skipPoint = -1;
    s.movePoint = 2;
    got = Captured();
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(file("temp.xtr").size(), 3 * record);
    EXPECT_EQ(got.values[16 + 4], 0.0);
    EXPECT_EQ(got.status[2], 0);
    EXPECT_NEAR(got.values[4], 21.0, 1e-12);
}

TEST_F(EngineTest, PointWiseWithoutObjects)
{
    callbacks.node = nodePoint;
    addCheck(1);
    got.values.clear();
    ASSERT_EQ(run(), 1);
    EXPECT_TRUE(exists("temp.xtr"));
    EXPECT_EQ(file("temp.xtr").size(), 0u);
    EXPECT_EQ(s.calls, (std::vector<std::string>{"Init_Nachweis:1", "Exit_Nachweis:1R"}));
    EXPECT_EQ(got.hasData, 0);
}

TEST_F(EngineTest, InactivePointsAndFurtherSources)
{
    const int map[3] = {0, 1, 5};  // point 2 lies outside the objects: active
    desc.pointObjects = map;
    desc.objects = 2;
    lookupObjects = 2;
    Nachweis *n = addCheck(1);
    Get_Nachweis_Data(n)->auswahl[0] = 1;
    Get_Nachweis_Data(n)->auswahl[1] = 0;
    addGolden(n, 1);
    addCollective(n);
    ASSERT_EQ(run(), 1);
    expectHandEnvelope(got, "inactive point");  // component values for every point
    EXPECT_EQ(got.status, (std::vector<int>{3, 0, 3}));
    EXPECT_EQ(got.checks[2], 0.0);
    EXPECT_EQ(got.checks[3], 0.0);
    EXPECT_NEAR(got.checks[5], 1.35, 1e-12);
    EXPECT_EQ(s.extrCalls, 8);
    EXPECT_EQ(s.lkCalls, 2);

    // A further source: its own rows and getters, no point callbacks, no member hooks.
    Result_Source further{nullptr, 3, nullptr, &getter};
    desc.sources = &further;
    desc.nSources = 1;
    addGroup(n, 7, GRUPPE_MIT_LASTKOLLEKTIVEN | GRUPPE_MIT_HOOKS, {collective(21, {{g, 1.0}})});
    s = Spy();
    got = Captured();
    ASSERT_EQ(run(0), 1);
    EXPECT_EQ(s.extrCalls + s.lkCalls, 0);
    EXPECT_EQ(std::count(s.calls.begin(), s.calls.end(), "Init_GruppenLk:21@0"), 0);
    EXPECT_EQ(s.calls.front(), "Init_Nachweis:1@0");
    // Component 0 of point 0 now also sees the group's G alone (10): max stays 21, min 5.5.
    EXPECT_NEAR(got.values[4], 21.0, 1e-12);
    EXPECT_NEAR(got.values[0], 5.5, 1e-12);
    EXPECT_TRUE(got.checks.empty());  // m = 0 for a further source
}

TEST_F(EngineTest, FailuresInTheErrorTable)
{
    {
        SCOPED_TRACE("Init_Nachweis");
        addCheck(1);
        addCheck(2);
        s.failing = {"Init_Nachweis:1"};
        EXPECT_EQ(run(), 0);
        EXPECT_EQ(errors(), (std::vector<std::string>{"Init_Nachweis: Nachweis 1", "Calc_Nachweis_Result: Nachweis 1"}));
        EXPECT_EQ(s.calls, std::vector<std::string>{"Init_Nachweis:1"});
    }
    Free_NachweisGruppe(group);
    group = Create_NachweisGruppe_Empty();
    Close_NWER_File();
    {
        SCOPED_TRACE("failing load collective");
        Nachweis *n = addCheck(1);
        addCollective(n);
        addGroup(n, 7, 0, {collective(21, {{g, 1.0}})});
        s = Spy();
        s.failing = {"Init_Lastkollektiv"};
        EXPECT_EQ(run(), 0);
        EXPECT_EQ(errors(), (std::vector<std::string>{
                                "Init_Lastkollektiv: Nachweis 1, Lastkollektiv 5",
                                "Calc_Lastkollektiv_Nachweis_Result: Nachweis 1, Lastkollektiv 5",
                                "_Calc_Nachweis_Result_0: Nachweis 1", "Calc_Nachweis_Result: Nachweis 1"}));
        EXPECT_EQ(std::count(s.calls.begin(), s.calls.end(), "Exit_LastkollektivGruppe:7R"), 1);
    }
    Free_NachweisGruppe(group);
    group = Create_NachweisGruppe_Empty();
    Close_NWER_File();
    {
        SCOPED_TRACE("without NachweisData");
        Nachweis *n = addCheck(3, false);
        addGolden(n, 1);
        addCollective(n);
        addGroup(n, 7, 0, {});
        s = Spy();
        EXPECT_EQ(run(), 0);
        EXPECT_EQ(errors(), (std::vector<std::string>{
                                "Calc_Extremierung_Nachweis_Result: Nachweis 3, Extremierung 1",
                                "Calc_Lastkollektiv_Nachweis_Result: Nachweis 3, Lastkollektiv 5",
                                "Calc_LastkollektivGruppe_Nachweis_Result: Nachweis 3: nwdata == NULL",
                                "Calc_LastkollektivGruppe_Nachweis_Result: Nachweis 3, LastkollektivGruppe 7",
                                "_Calc_Nachweis_Result_0: Nachweis 3", "Calc_Nachweis_Result: Nachweis 3"}));
        EXPECT_TRUE(s.calls.empty());
    }
}

TEST_F(EngineTest, GroupWithoutMemberValuesUsesTheExtremizationCallback)
{
    Nachweis *n = addCheck(1);
    LastkollektivGruppe *grp = addGroup(n, 7, 0, {collective(21, {{g, 1.0}}), collective(22, {{q1, 1.0}})});
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(s.extrCalls, 3 * 2 * 2);
    for (void *o : s.extrObjects)
        EXPECT_EQ(o, grp->extremierung);
    // Point 0 members G (10, 1) and Q1 (5, 2): min g0 Q1, min g1 G, max g0 G, max g1 Q1;
    // check values 0.5, 1.0, 1.0, 0.5 -> [0.5, 1.0].
    const std::vector<double> p0 = {5, 2, 10, 1, 10, 1, 5, 2};
    EXPECT_EQ(std::vector<double>(got.values.begin(), got.values.begin() + 8), p0);
    EXPECT_EQ(got.checks[0], 0.5);
    EXPECT_EQ(got.checks[1], 1.0);
}

TEST_F(EngineTest, MemberHooksSkipAMember)
{
    Nachweis *n = addCheck(1);
    addGroup(n, 7, GRUPPE_MIT_LASTKOLLEKTIVEN | GRUPPE_MIT_HOOKS,
             {collective(21, {{g, 1.0}}), collective(22, {{q1, 1.0}})});
    s.failing = {"Init_GruppenLk:21"};
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(s.calls, (std::vector<std::string>{"Init_Nachweis:1", "Init_LastkollektivGruppe:7",
                                                 "Init_GruppenLk:21", "Init_GruppenLk:22",
                                                 "Exit_GruppenLk:22R", "Exit_LastkollektivGruppe:7R",
                                                 "Exit_Nachweis:1R"}));
    EXPECT_EQ(s.lkObjects, (std::vector<int>{22, 22, 22}));
    // Only member 22 (Q1) gave check values: point 0 |5| / 10.
    EXPECT_EQ(got.checks[0], 0.5);
    EXPECT_EQ(got.checks[1], 0.5);
}

TEST_F(EngineTest, EmptyGroupTakesPartWithZeros)
{
    Nachweis *n = addCheck(1);
    addGolden(n, 1);
    addGroup(n, 7, 0, {});
    ASSERT_EQ(run(), 1);
    // Point 0: the group's zero row replaces min group 0 (5.5 > 0) and min group 1 (1 > 0).
    EXPECT_EQ(std::vector<double>(got.values.begin(), got.values.begin() + 4), (std::vector<double>{0, 0, 0, 0}));
    EXPECT_NEAR(got.values[4], 21.0, 1e-12);
    EXPECT_NEAR(got.values[6], 14.25, 1e-12);
}

TEST_F(EngineTest, GroupSizeGuard)
{
    Nachweis *n = addCheck(1);
    LastkollektivGruppe *grp = addGroup(n, 7, 0, {});
    desc.points = 20000000;  // stride 4*3 + 8 + 2 = 22 doubles: 180 bytes a row
    EXPECT_EQ(Create_LastkollektivGruppe_Result(grp, -1), nullptr);
    EXPECT_EQ(errors(), (std::vector<std::string>{
                            "Create_LastkollektivGruppe_Result: Nachweis 1, LastkollektivGruppe 7: "
                            "KVTMalloc: n_pnt = 20000000, n = 440000000",
                            "Create_LastkollektivGruppe_Result: n_lk = 4, n_lf = 2, n_nw = 1"}));
}

TEST_F(EngineTest, ExtrOfRecords)
{
    Nachweis *n = addCheck(1);
    Nachweis_Result *t = Create_Nachweis_Result(n, -1);
    Lastkollektiv_Result *a = Create_Lastkollektiv_Result(n, -1);
    Lastkollektiv_Result *b = Create_Lastkollektiv_Result(n, -1);
    ASSERT_TRUE(t && a && b);
    EXPECT_EQ(t->values.stride, 2 * 4 + 2 * 1);
    EXPECT_EQ(a->values.stride, 3);
    // Without data: nothing changes.
    a->values.values[0] = 99;
    EXPECT_EQ(Extr_Lastkollektiv_Result(a, t), 1);
    EXPECT_EQ(t->hasData, 0);
    EXPECT_EQ(t->values.values[0], 0.0);
    // Row 0: a = (1, 5) with check value 0.4 (status 1); b = (3, 2) with 9 but status 0.
    double *ra = Get_Single_Row(&a->values, 0), *rb = Get_Single_Row(&b->values, 0);
    ra[0] = 1, ra[1] = 5, ra[2] = 0.4;
    rb[0] = 3, rb[1] = 2, rb[2] = 9;
    a->status[0] = 1;
    a->hasData = b->hasData = 1;
    ASSERT_EQ(Extr_Lastkollektiv_Result(a, t), 1);
    ASSERT_EQ(Extr_Lastkollektiv_Result(b, t), 1);
    const double *mn = Get_MinMax_Row_Min(&t->values, 0), *mx = Get_MinMax_Row_Max(&t->values, 0);
    // Component 0: max 3 (b), min 1 (a); component 1: max 5 (a), min 2 (b).
    EXPECT_EQ(std::vector<double>(mx, mx + 4), (std::vector<double>{3, 2, 1, 5}));
    EXPECT_EQ(std::vector<double>(mn, mn + 4), (std::vector<double>{1, 5, 3, 2}));
    EXPECT_EQ(Get_MinMax_Row_Max(&t->checkValues, 0)[0], 0.4);
    EXPECT_EQ(t->status[0], 1);
    EXPECT_EQ(Extr_Lastkollektiv_Result(nullptr, t), 0);
    Free_Lastkollektiv_Result(a);
    Free_Lastkollektiv_Result(b);
    Free_Nachweis_Result(t);

    // Without point table m = 0: check blocks of width 0; a full run still works.
    desc.callbacks = nullptr;
    Nachweis_Result *z = Create_Nachweis_Result(n, -1);
    EXPECT_EQ(z->checkValues.components, 0);
    EXPECT_EQ(z->values.stride, 8);
    Free_Nachweis_Result(z);
    addGolden(n, 1);
    ASSERT_EQ(run(), 1);
    expectHandEnvelope(got, "m = 0");
    EXPECT_EQ(s.extrCalls, 0);

    NachweisGruppe_Result *empty = Create_NachweisGruppe_Result(-3, 4);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->rows, 0);
    EXPECT_NE(empty->values, nullptr);
    Free_NachweisGruppe_Result(empty);
}

TEST_F(EngineTest, TotalStepOrsStatusOfInactivePoints)
{
    const int map[3] = {0, 1, 0};
    desc.pointObjects = map;
    desc.objects = 2;
    lookupObjects = 2;
    Nachweis *n = addCheck(1);
    Get_Nachweis_Data(n)->auswahl[0] = 1;  // point 1 inactive
    Nachweis_Result *r = Create_Nachweis_Result(n, -1);
    NachweisGruppe_Result *table = Create_NachweisGruppe_Result(3, 2);
    EXPECT_EQ(Store_Nachweis_Total(Get_Nachweis_Data(n), n, r, table, totalPoint), 1);
    EXPECT_EQ(table->hasData, 0);  // the result held no data
    r->hasData = 1;
    r->status[0] = 1, r->status[1] = 2, r->status[2] = 8;
    EXPECT_EQ(Store_Nachweis_Total(Get_Nachweis_Data(n), n, r, table, totalPoint), 1);
    EXPECT_EQ(table->hasData, 1);
    EXPECT_EQ(table->status[0], 5);
    EXPECT_EQ(table->status[1], 2);
    EXPECT_EQ(table->status[2], 12);
    EXPECT_EQ(std::count(s.calls.begin(), s.calls.end(), "Total"), 4);
    EXPECT_EQ(Store_Nachweis_Total(nullptr, n, nullptr, table, nullptr), 0);
    Free_NachweisGruppe_Result(table);
    Free_Nachweis_Result(r);
}

std::vector<std::tuple<int, int, bool>> heardTotals;  // first flag, point, values or source given

TEST_F(EngineTest, ItemWithoutCheckValuesHearsTheTotalStepOncePerPoint)
{
    // m = 0: every active point once, without values or source entry; the first flag is the
    // table's has-data flag at the begin of the step, as for an item with values.
    callbacks.checkValues = 0;
    Nachweis *n = addCheck(1);
    Nachweis_Result *r = Create_Nachweis_Result(n, -1);
    ASSERT_EQ(r->checkValues.components, 0);
    r->hasData = 1;
    NachweisGruppe_Result *table = Create_NachweisGruppe_Result(3, 2);
    heardTotals.clear();
    Total_Point_Callback hook = [](int first, NachweisData *, int point, double *values, double *,
                                   ExtrInfo_Entry *entry, ExtrInfo *) {
        heardTotals.emplace_back(first, point, values != nullptr || entry != nullptr);
        return 16;
    };
    EXPECT_EQ(Store_Nachweis_Total(Get_Nachweis_Data(n), n, r, table, hook), 1);
    using T = std::tuple<int, int, bool>;
    EXPECT_EQ(heardTotals, (std::vector<T>{T{0, 0, false}, T{0, 1, false}, T{0, 2, false}}));
    EXPECT_EQ(table->status[2], 16);
    heardTotals.clear();
    Store_Nachweis_Total(Get_Nachweis_Data(n), n, r, table, hook);
    EXPECT_EQ(heardTotals, (std::vector<T>{T{1, 0, false}, T{1, 1, false}, T{1, 2, false}}));
    Free_NachweisGruppe_Result(table);
    Free_Nachweis_Result(r);
}

Nachweis *seenCurrent = nullptr;
ExtrInfo_Entry *copySource = nullptr;
ExtrInfo *copyTarget = nullptr;

TEST_F(EngineTest, CopyExtrInfoEntryPrefixesTheCurrentCheck)
{
    Nachweis *n = addCheck(1);
    ExtrInfo *src = Create_ExtrInfo(1, 0, 1);
    ExtrInfo *dst = Create_ExtrInfo(1, 0, 2);
    ExtrInfo_Source item{EXTR_SRC_LASTFALL, 1.35f, 1.0f, g};
    Set_ExtrInfo_Source(&item, Get_ExtrInfo_Extra_Entry(src, 0, 0));
    copySource = Get_ExtrInfo_Extra_Entry(src, 0, 0);
    copyTarget = dst;
    auto label = [&](int column) {
        char buf[100];
        Format_ExtrInfo_Text(buf, sizeof buf, Get_ExtrInfo_Extra_Entry(dst, 0, column), 0, nullptr);
        return std::string(buf);
    };
    EXPECT_EQ(Copy_ExtrInfo_Entry(copySource, dst, 0, 0), 1);
    EXPECT_EQ(label(0), "1.35*Lf1");
    EXPECT_EQ(Copy_ExtrInfo_Entry(copySource, dst, 0, 2), 0);  // no such column

    Nachweis_Result *r = Create_Nachweis_Result(n, -1);
    NachweisGruppe_Result *table = Create_NachweisGruppe_Result(3, 2);
    r->hasData = 1;
    Total_Point_Callback copying = [](int, NachweisData *, int point, double *, double *, ExtrInfo_Entry *,
                                      ExtrInfo *) {
        seenCurrent = Get_Current_Nachweis();
        if (point == 0)
            Copy_ExtrInfo_Entry(copySource, copyTarget, 0, 1);
        return 0;
    };
    Store_Nachweis_Total(Get_Nachweis_Data(n), n, r, table, copying);
    EXPECT_EQ(seenCurrent, n);
    EXPECT_EQ(label(1), "Nw1:1.35*Lf1");
    EXPECT_EQ(Get_Current_Nachweis(), nullptr);
    // Restored also when the callback aborts the run.
    Total_Point_Callback aborting = [](int, NachweisData *, int, double *, double *, ExtrInfo_Entry *,
                                       ExtrInfo *) -> int { throw CheckRunAbort(3, "Abbruch"); };
    EXPECT_THROW(Store_Nachweis_Total(Get_Nachweis_Data(n), n, r, table, aborting), CheckRunAbort);
    EXPECT_EQ(Get_Current_Nachweis(), nullptr);
    Free_NachweisGruppe_Result(table);
    Free_Nachweis_Result(r);
    Free_ExtrInfo(src);
    Free_ExtrInfo(dst);
}

std::vector<std::string> visited;
int stopAt = -1;
int visit(const char *what, int number)
{
    visited.push_back(std::string(what) + std::to_string(number));
    return number == stopAt ? 0 : 1;
}

TEST_F(EngineTest, VisitWalksTheGroupAndStopsOnZero)
{
    Nachweis *n = addCheck(1);
    addGolden(n, 1);
    addCollective(n);
    addGroup(n, 7, 0, {collective(21, {{g, 1.0}}), collective(22, {{q1, 1.0}})});
    Nachweis_Visitor_Table v{
        [](NachweisGruppe *, Nachweis *c, void *) { return visit("N", num(c)); },
        [](NachweisGruppe *, Nachweis *, Extremierung *e, void *) { return visit("E", num(e)); },
        [](NachweisGruppe *, Nachweis *, Lastkollektiv *k, void *) { return visit("L", num(k)); },
        [](NachweisGruppe *, Nachweis *, LastkollektivGruppe *x, void *) { return visit("G", num(x)); },
        [](NachweisGruppe *, Nachweis *, LastkollektivGruppe *, Lastkollektiv *k, void *) { return visit("M", num(k)); },
        [](NachweisGruppe *, Nachweis *, LastkollektivGruppe *x, void *) { return visit("g", num(x)); },
        [](NachweisGruppe *, Nachweis *c, void *) { return visit("n", num(c)); },
        nullptr};
    visited.clear();
    stopAt = -1;
    EXPECT_EQ(Visit_NachweisGruppe(group, &v, nullptr, nullptr), 1);
    EXPECT_EQ(visited, (std::vector<std::string>{"N1", "E1", "L5", "G7", "M21", "M22", "g7", "n1"}));
    visited.clear();
    stopAt = 21;
    EXPECT_EQ(Visit_NachweisGruppe(group, &v, nullptr, nullptr), 0);
    EXPECT_EQ(visited.back(), "M21");
    v.gruppeEnd = nullptr;
    EXPECT_EQ(Visit_NachweisGruppe(group, &v, nullptr, nullptr), 0);
}

TEST_F(EngineTest, AbortingGetterLeaksNothing)
{
    Set_Nachweis_Source_Recording(1);
    Nachweis *n = addCheck(1);
    addGolden(n, 1);
    addCollective(n);
    // Load case 4 (no block) is read only by the group's second member.
    Lastfall *q4 = New_Lastfall(model.Q2, 1, 4, 4, "q4", 0, nullptr, nullptr);
    addGroup(n, 7, GRUPPE_MIT_LASTKOLLEKTIVEN | GRUPPE_MIT_HOOKS, {collective(21, {{g, 1.0}}), collective(22, {{q4, 1.0}})});
    NachweisGruppe_Result *table = Create_NachweisGruppe_Result(3, 2);
    for (int pointWise = 0; pointWise < 2; ++pointWise)
        for (int lc : {1, 4}) {
            callbacks.node = pointWise ? nodePoint : nullptr;
            s.throwAt = lc;
            const long before = KVTMemLiveBlocks();
            EXPECT_THROW(run(-1, table), CheckRunAbort);
            EXPECT_EQ(KVTMemLiveBlocks(), before) << pointWise << " " << lc;
            EXPECT_EQ(Get_Current_Nachweis(), nullptr);
        }
    // temp.xtr was closed: it can be removed and made again.
    EXPECT_EQ(KVTRemoveComponentFile("temp.xtr"), 0);
    Free_NachweisGruppe_Result(table);
}

}  // namespace

namespace {

TEST_F(EngineTest, PointWiseMatchesObjectWiseWithGroups)
{
    Set_Nachweis_Source_Recording(1);
    addCheckWithGroups();
    ASSERT_EQ(run(), 1);
    Captured objectWise = got;
    callbacks.node = nodePoint;
    got = Captured();
    ASSERT_EQ(run(), 1);
    ASSERT_EQ(got.values.size(), objectWise.values.size());
    for (size_t k = 0; k < got.values.size(); ++k)
        EXPECT_NEAR(got.values[k], objectWise.values[k], 1e-12) << k;
    for (size_t k = 0; k < got.checks.size(); ++k)
        EXPECT_NEAR(got.checks[k], objectWise.checks[k], 1e-12) << k;
    // Point 1: 2 Q2 = (6, -8) raises max group 0 above -5.5; its check value 0.6.
    EXPECT_EQ(got.values[8 + 4], 6.0);
    EXPECT_EQ(got.values[8 + 5], -8.0);
    // Point 0: group 7's min group 0 is Q1 (5, 2): check value 0.5 below the extremization's 0.55.
    EXPECT_NEAR(got.checks[0], 0.5, 1e-12);
}

// The total step of a check run that names the governing combination: the larger check value
// into column 1 with its source in the table's extra entry of that column.
int governingTotal(int first, NachweisData *, int point, double *checks, double *row, ExtrInfo_Entry *e,
                   ExtrInfo *table)
{
    if (!first || checks[0] > row[1]) {
        row[1] = checks[0];
        if (table)
            Copy_ExtrInfo_Entry(e, table, point, 1);
    }
    return 4;
}

int outerRows(int source, int row) { return source != -1 || row != 1; }

// Source tables that keep only the rows read (points 0 and 2 here) change no value: the
// envelopes, check values, status words and the group table are those of tables keeping every
// row, and so are the labels of the kept rows; the other rows hold no entries.
TEST_F(EngineTest, SourceTablesKeepingSomeRowsGiveTheSameResults)
{
    Set_Nachweis_Source_Recording(1);
    addCheckWithGroups();
    callbacks.total = governingTotal;
    struct Run {
        Captured result;
        std::vector<double> table;
        std::vector<int> status;
        std::vector<std::string> governing;
    };
    auto calculate = [&](Source_Row_Filter filter) {
        Set_Nachweis_Source_Row_Filter(filter);
        NachweisGruppe_Result *table = Create_NachweisGruppe_Result(3, 2);
        got = Captured();
        EXPECT_EQ(run(-1, table), 1);
        Run r{got, std::vector<double>(table->values, table->values + 6),
              std::vector<int>(table->status, table->status + 3), {}};
        for (int i = 0; i < 3; ++i) {
            const ExtrInfo_Entry *e = Get_ExtrInfo_Extra_Entry(table->sources, i, 1);
            char buf[200] = "-";
            if (e)
                Format_ExtrInfo_Text(buf, sizeof buf, e, 0, nullptr);
            r.governing.push_back(buf);
        }
        Free_NachweisGruppe_Result(table);
        return r;
    };
    for (bool pointWise : {false, true}) {
        SCOPED_TRACE(pointWise ? "point-wise" : "object-wise");
        callbacks.node = pointWise ? nodePoint : nullptr;
        const Run all = calculate(nullptr);
        const Run outer = calculate(outerRows);
        EXPECT_EQ(outer.result.values, all.result.values);
        EXPECT_EQ(outer.result.checks, all.result.checks);
        EXPECT_EQ(outer.result.status, all.result.status);
        EXPECT_EQ(outer.table, all.table);
        EXPECT_EQ(outer.status, all.status);
        // Two tables (2 and 1 components) x 3 rows x 2 sides.
        ASSERT_EQ(all.result.labels.size(), 18u);
        ASSERT_EQ(outer.result.labels.size(), 18u);
        for (size_t k = 0; k < 18; ++k) {
            const size_t row = k < 12 ? k / 4 : (k - 12) / 2;
            EXPECT_EQ(outer.result.labels[k], row == 1 ? "-" : all.result.labels[k]) << k;
            EXPECT_NE(all.result.labels[k], "-") << k;
        }
        EXPECT_EQ(outer.governing, (std::vector<std::string>{all.governing[0], "-", all.governing[2]}));
        // The governing check value of point 2 (1.35 of 1.35 G) is named with its combination.
        EXPECT_EQ(all.governing[2], "Nw1:Ex1:1.35*Lf1");
    }
    EXPECT_EQ(errors(), std::vector<std::string>{});
}

TEST_F(EngineTest, GroupTableRowOperations)
{
    NachweisGruppe_Result *a = Create_NachweisGruppe_Result(2, 1);
    NachweisGruppe_Result *b = Create_NachweisGruppe_Result(3, 1);
    a->values[0] = 1.5, a->values[1] = 2.5;
    a->status[0] = 1, a->status[1] = 2;
    b->status[2] = 8;
    // Only one row fits behind row 2 of the target.
    NachweisGruppe_Copy_Callback copy = [](int sourceStatus, int targetStatus, int, int, double *sv,
                                           double *tv, ExtrInfo *, ExtrInfo *) {
        tv[0] = sv[0];
        return sourceStatus | (targetStatus << 4);
    };
    EXPECT_EQ(Copy_To_NachweisGruppe_Result(a, b, 2, copy), 1);
    EXPECT_EQ(b->values[2], 1.5);
    EXPECT_EQ(b->status[2], 8 | 1 | (8 << 4));
    EXPECT_EQ(b->values[1], 0.0);
    EXPECT_EQ(b->hasData, 1);
    EXPECT_EQ(Copy_To_NachweisGruppe_Result(a, b, -1, copy), 0);
    EXPECT_EQ(Copy_To_NachweisGruppe_Result(a, b, 3, copy), 1);  // nothing handed over

    NachweisGruppe_Row_Callback rows = [](int hasData, int row, double *values, ExtrInfo *, void *user) {
        seenCurrent = Get_Current_Nachweis();
        *static_cast<int *>(user) += 1;
        values[0] += 10;
        return hasData ? 0 : row + 16;
    };
    int count = 0;
    EXPECT_EQ(Apply_NachweisGruppe_Row_Callback(a, rows, &count), 1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(a->values[1], 12.5);
    EXPECT_EQ(a->status[1], 2 | 17);
    EXPECT_EQ(a->hasData, 1);
    EXPECT_EQ(seenCurrent, nullptr);
    EXPECT_EQ(Apply_NachweisGruppe_Row_Callback(a, nullptr, nullptr), 0);
    Free_NachweisGruppe_Result(a);
    Free_NachweisGruppe_Result(b);
}

TEST_F(EngineTest, SituationFlagsOfAGeneratedCollective)
{
    Nachweis *n = addCheck(1);
    Lastkollektiv *member = collective(21, {{g, 1.0}});
    LastkollektivGruppe *grp = addGroup(n, 7, 0, {member});
    EXPECT_EQ(Test_Linked_Flag_100000(member), 0);
    grp->extremierung->head.type |= EXTR_AUSSERGEWOEHNLICH;
    EXPECT_EQ(Test_Linked_Flag_100000(member), 1);
    EXPECT_EQ(Test_Linked_Flag_200000(member), 0);
    member->gruppe = nullptr;
    EXPECT_EQ(Test_Linked_Flag_100000(member), 0);
    EXPECT_EQ(Test_Linked_Flag_100000(nullptr), 0);
}

}  // namespace

namespace {

TEST_F(EngineTest, LongerAnswerThanTheBlockIsCut)
{
    desc.points = 2;  // the getter still answers three rows
    Nachweis *n = addCheck(1);
    addGolden(n, 1);
    addCollective(n);
    ASSERT_EQ(run(), 1);
    ASSERT_EQ(got.values.size(), 16u);
    for (int k = 0; k < 16; ++k)
        EXPECT_NEAR(got.values[size_t(k)], kEnvelope[k / 8][k % 8], 1e-12) << k;
}

}  // namespace
