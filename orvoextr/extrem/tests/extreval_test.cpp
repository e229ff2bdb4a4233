// Evaluation of extremizations, load collectives and groups over hand-made load-case results.
// Each expected envelope is worked out by hand in the comment next to it.
#include "orvoextr/extrem/extreval.h"

#include "checkfixture.h"

#include "kvtlib/kvtmem.h"
#include "kvtlib/ptrarr.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/einwirkung/lastobjekt.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Results of the load cases: one vector per load case, one row.
struct Results {
    // A load case without an entry counts as one without results. The callback hands out pointers
    // into these vectors, so they must not change while an evaluation uses them.
    std::map<const Lastfall *, std::vector<double>> values;
    int calls = 0;
};

// Callback for the evaluator: looks the load case up in the Results behind user and answers 0 if
// it has none. Only successful lookups are counted, so calls shows how many load-case results an
// evaluation fetched.
int lastfallSource(Lastfall *lc, void *user, Result_Values *out)
{
    Results *r = static_cast<Results *>(user);
    auto it = r->values.find(lc);
    if (it == r->values.end())
        return 0;
    ++r->calls;
    *out = {it->second.data(), 1, int(it->second.size()), int(it->second.size())};
    return 1;
}

// The golden actions with one-component results: g 10, q1 5, q2 -3.
struct Model : GoldenActions {
    Results res;
    // The base class has created the load cases by the time this body runs, so they can serve as
    // keys.
    Model()
    {
        res.values[g] = {10.0};
        res.values[q1] = {5.0};
        res.values[q2] = {-3.0};
    }
};

struct Envelope {
    Eval_MinMax_Context E{};
    Envelope(Results *r, int components = 1, ExtrInfo *sources = nullptr)
    {
        E.lastfallSource = lastfallSource;
        E.user = r;
        E.result.rows = 1;
        E.result.components = components;
        E.sources = sources;
    }
    ~Envelope() { KVTFree("test", 0, "null", E.result.values); }
    // Each component has a group with the values of all components that occur together with its
    // extreme; the extreme itself is entry j of group j. With 2 components, j = 1 reads offset +
    // 3.
    double mn(int j = 0) { return E.result.values[E.result.minOffset + j * E.result.components + j]; }
    double mx(int j = 0) { return E.result.values[E.result.maxOffset + j * E.result.components + j]; }
};

// Side 1 is the maximum and 0 the minimum, both for row 0 and component 0.
std::string label(ExtrInfo *t, int side)
{
    char buf[200];
    Format_ExtrInfo_Text(buf, sizeof buf, Get_ExtrInfo_Entry(t, 0, 0, side), 0, nullptr);
    return buf;
}

TEST(ExtrEval, LeadingActionVariants)
{
    Model m;
    // Q1 and Q2 have the factors 0 and 1.5, with 0.7 on top when not leading: 1.5 * 0.7 = 1.05. A
    // contribution that works against the wanted extreme takes the lower factor, 1.0 for G and 0
    // for Q1 and Q2.
    Extremierung *e = m.golden(0);
    Envelope env(&m.res);
    // Q1 leading: max 1.35*10 + 1.5*5 = 21; min 1.0*10 + 1.05*(-3) = 6.85.
    ASSERT_EQ(Eval_Extremierung_Lastfaelle(e, &env.E, m.Q1, nullptr), 1);
    EXPECT_NEAR(env.mn(), 6.85, 1e-12);
    EXPECT_NEAR(env.mx(), 21.0, 1e-12);
    // Q2 leading: max 13.5 + 1.05*5 = 18.75; min 10 + 1.5*(-3) = 5.5.
    ASSERT_EQ(Eval_Extremierung_Lastfaelle(e, &env.E, m.Q2, nullptr), 1);
    EXPECT_NEAR(env.mn(), 5.5, 1e-12);
    // The context is used a second time and holds the new variant alone; nothing is left of the
    // earlier 21.
    EXPECT_NEAR(env.mx(), 18.75, 1e-12);
    m.res.calls = 0;
    ExtrInfo *src = Create_ExtrInfo(1, 1, 0);
    Envelope all(&m.res, 1, src);
    ASSERT_EQ(Eval_Extremierung(e, &all.E), 1);
    EXPECT_EQ(all.E.hasData, 1);
    // The full evaluation merges the variants: the smaller of 6.85 and 5.5, the larger of 21 and
    // 18.75.
    EXPECT_NEAR(all.mn(), 5.5, 1e-12);
    EXPECT_NEAR(all.mx(), 21.0, 1e-12);
    EXPECT_EQ(m.res.calls, 6);  // two variants of three rows, none without leading action
    // Each side's text comes from its winning variant. Q2 is missing in the maximum because its -3
    // gets factor 0; a factor of 1 is not written, as for Lf1 in the minimum.
    EXPECT_EQ(label(src, 1), "1.35*Lf1+1.5*Lf2");
    EXPECT_EQ(label(src, 0), "Lf1+1.5*Lf3");
    Free_ExtrInfo(src);
    Free_Extremierung(e);
}

TEST(ExtrEval, VariantWithoutLeadingAction)
{
    Model m;
    Extremierung *e = m.golden(EXTR_OHNE_LEITEINWIRKUNG);
    Envelope env(&m.res);
    // Only G and the leading Q1: max 13.5 + 7.5 = 21, min 10 (Q2 does not take part).
    ASSERT_EQ(Eval_Extremierung_Lastfaelle(e, &env.E, m.Q1, nullptr), 1);
    EXPECT_NEAR(env.mn(), 10.0, 1e-12);
    EXPECT_NEAR(env.mx(), 21.0, 1e-12);
    // Without leading action all rows with 0.7: max 13.5 + 5.25, min 10 - 3.15.
    ASSERT_EQ(Eval_Extremierung_Lastfaelle(e, &env.E, nullptr, nullptr), 1);
    EXPECT_NEAR(env.mn(), 6.85, 1e-12);
    EXPECT_NEAR(env.mx(), 18.75, 1e-12);
    m.res.calls = 0;
    ASSERT_EQ(Eval_Extremierung(e, &env.E), 1);
    EXPECT_NEAR(env.mn(), 5.5, 1e-12);  // Q2 leading: 10 - 4.5
    EXPECT_NEAR(env.mx(), 21.0, 1e-12);
    // With Q1 or Q2 leading, G and that action are fetched; the pass without a leading action
    // fetches all three.
    EXPECT_EQ(m.res.calls, 2 + 2 + 3);
    Free_Extremierung(e);
}

TEST(ExtrEval, AlternativeKindsAndFolders)
{
    // G (10) with (1.0, 1.35) plus two Q load cases 5 and 8 with single factor 1.5: as
    // alternatives max 13.5 + max(7.5, 12) = 25.5, min 10 + 0; adding both would give 33.
    for (int variant = 0; variant < 3; ++variant) {
        Model m;
        Lastfall *a, *b;
        if (variant == 0) {  // kind 42 load cases
            a = New_Lastfall(m.Q1, 42, 4, 4, "a", 0, nullptr, nullptr);
            b = New_Lastfall(m.Q1, 42, 5, 5, "b", 0, nullptr, nullptr);
        } else {  // a folder of kind 30 (alternatives) or 1 (additive) with two sub-folders
            LastfallGruppe *top = New_LastfallGruppe(m.Q1, variant == 1 ? 30 : 1, 0, 1, 1, "F", 0, nullptr, nullptr);
            LastfallGruppe *f1 = New_LastfallGruppe(m.Q1, 1, 0, 2, 2, "F1", 0, nullptr, top);
            LastfallGruppe *f2 = New_LastfallGruppe(m.Q1, 1, 0, 3, 3, "F2", 0, nullptr, top);
            a = New_Lastfall(m.Q1, 1, 4, 4, "a", 0, nullptr, f1);
            b = New_Lastfall(m.Q1, 1, 5, 5, "b", 0, nullptr, f2);
        }
        // q1 still belongs to action Q1 but has no result now, so it drops out and leaves just a
        // and b.
        m.res.values.erase(m.q1);
        m.res.values[a] = {5.0};
        m.res.values[b] = {8.0};
        Extremierung *e = Create_Extremierung(2, 1, 1, "E");
        Add_Extremierung_Zeile(e, 2, m.g, 1.0, 1.35, 1.0, 1.0);
        // This row names the whole action (1) and not a load case (2), so the evaluation has to
        // find a and b itself and tell from their kinds and folders whether they add up.
        Add_Extremierung_Zeile(e, 1, m.Q1, 0.0, 1.5, 1.0, 1.0);
        Envelope env(&m.res);
        ASSERT_EQ(Eval_Extremierung(e, &env.E), 1);
        EXPECT_NEAR(env.mn(), 10.0, 1e-12) << variant;
        // Alternatives take the larger, 13.5 + 1.5 * 8 = 25.5; the additive folder takes both,
        // 13.5 + 7.5 + 12 = 33. The minimum stays 10 since both values are positive and get factor
        // 0.
        EXPECT_NEAR(env.mx(), variant == 2 ? 33.0 : 25.5, 1e-12) << variant;
        Free_Extremierung(e);
    }
}

TEST(ExtrEval, SubExtremizationsAreAlternatives)
{
    Model m;
    Extremierung *e = Create_Extremierung(2, 1, 1, "E");
    Add_Extremierung_Zeile(e, 2, m.g, 1.0, 1.0, 1.0, 1.0);  // ignored: e has sub-extremizations
    Extremierung *s1 = Create_Extremierung(2, 1, 2, "E1");
    Add_Extremierung_Zeile(s1, 2, m.q1, 1.0, 1.0, 1.0, 1.0);
    Extremierung *s2 = Create_Extremierung(2, 2, 3, "E2");
    Add_Extremierung_Zeile(s2, 2, m.q2, 1.0, 1.0, 1.0, 1.0);
    Add_Extremierung_Unterextremierung(e, s1);
    Add_Extremierung_Unterextremierung(e, s2);
    Envelope env(&m.res);
    ASSERT_EQ(Eval_Extremierung(e, &env.E), 1);
    EXPECT_EQ(env.mn(), -3.0);
    // s1 alone gives 5 and s2 alone -3; the 10 of G or a sum of 2 would show up here.
    EXPECT_EQ(env.mx(), 5.0);
    Extremierung *empty = Create_Extremierung(2, 9, 9, "leer");
    Envelope none(&m.res);
    EXPECT_EQ(Eval_Extremierung(empty, &none.E), 1);
    // An extremization without rows is a success without data, so a caller has to look at hasData
    // as well as at the answer.
    EXPECT_EQ(none.E.hasData, 0);
    EXPECT_EQ(Eval_Extremierung(nullptr, &none.E), 0);
    Free_Extremierung(empty);
    Free_Extremierung(e);
}

TEST(ExtrEval, LoadCollectiveIsAPlainSum)
{
    Model m;
    // In an extremization kind 42 makes load cases alternatives; a collective just adds its row.
    Lastfall *alt = New_Lastfall(m.Q1, 42, 7, 7, "alt", 0, nullptr, nullptr);
    m.res.values[alt] = {5.0};
    Lastkollektiv *k = Create_Lastkollektiv(0, 5, 5, "LK");
    Add_Lastkollektiv_Zeile(k, 2, m.g, 1.35, 1.0);
    Add_Lastkollektiv_Zeile(k, 2, alt, 1.5, 1.0);
    Eval_Single_Context S{};
    S.lastfallSource = lastfallSource;
    S.user = &m.res;
    S.result.rows = 1;
    S.result.components = 1;
    // No components but one extra column: a collective has single values, so its sources are read
    // through the extra entry and not through a min/max side.
    S.sources = Create_ExtrInfo(1, 0, 1);
    ASSERT_EQ(Eval_Lastkollektiv(k, &S), 1);
    EXPECT_EQ(S.hasData, 1);
    EXPECT_NEAR(S.result.values[0], 1.35 * 10 + 1.5 * 5, 1e-12);
    char buf[100];
    Format_ExtrInfo_Text(buf, sizeof buf, Get_ExtrInfo_Extra_Entry(S.sources, 0, 0), 0, nullptr);
    EXPECT_STREQ(buf, "1.35*Lf1+1.5*Lf7");
    Free_ExtrInfo(S.sources);
    KVTFree("test", 0, "null", S.result.values);
    Free_Lastkollektiv(k);
}

// A group whose generation operations hand out fixed collectives.
std::vector<Lastkollektiv *> members;
// 1 makes a group count as a list in the node limit. The groups here share it, so a change must be
// undone before the next expectation that needs a list.
int memberFlags = 1;
int countMembers(LastkollektivGruppe *, const Type_Ops *) { return int(members.size()); }
Lastkollektiv *getMember(LastkollektivGruppe *, int i, const Type_Ops *) { return members[i]; }
int flagsOf(LastkollektivGruppe *, const Type_Ops *) { return memberFlags; }

Type_Ops groupOps()
{
    Type_Ops ops{};
    ops.count = countMembers;
    ops.get = getMember;
    ops.flags = flagsOf;
    return ops;
}

TEST(ExtrEval, GroupKeepsMembersAndSelects)
{
    Model m;
    m.res.values[m.g] = {10.0, 1.0};
    m.res.values[m.q1] = {5.0, 2.0};
    m.res.values[m.q2] = {-3.0, 4.0};
    members.clear();
    for (Lastfall *lc : {m.g, m.q1, m.q2}) {
        Lastkollektiv *k = Create_Lastkollektiv(0, lc->head.number, lc->head.number, "K");
        Add_Lastkollektiv_Zeile(k, 2, lc, 1.0, 1.0);
        members.push_back(k);
    }
    Type_Ops ops = groupOps();
    LastkollektivGruppe g{};
    g.ops = &ops;
    Eval_Gruppe_Context K{};
    K.options = EVAL_GRUPPE_KEEP_MEMBERS;
    K.lastfallSource = lastfallSource;
    K.user = &m.res;
    K.rows = 1;
    K.components = 2;
    K.result.rows = 1;
    K.result.components = 2;
    K.sources = Create_ExtrInfo(1, 2, 0);
    ASSERT_EQ(Eval_LastkollektivGruppe(&g, &K), 1);
    // 3 members * 2 components; the store goes member after member, so q1's pair is at 2 and 3.
    EXPECT_EQ(K.storeStride, 6);
    EXPECT_EQ(K.store[2], 5.0);
    EXPECT_EQ(K.store[3], 2.0);
    const Result_MinMax &r = K.result;
    // Component 0: max 10 with 1 beside it, min -3 with 4; component 1: max 4, min 1.
    EXPECT_EQ(r.values[r.maxOffset + 0], 10.0);
    EXPECT_EQ(r.values[r.maxOffset + 1], 1.0);
    EXPECT_EQ(r.values[r.minOffset + 0], -3.0);
    EXPECT_EQ(r.values[r.minOffset + 1], 4.0);
    // Group 1 starts 2 entries after group 0, so entry 3 is component 1's own extreme.
    EXPECT_EQ(r.values[r.maxOffset + 3], 4.0);
    EXPECT_EQ(r.values[r.minOffset + 3], 1.0);
    EXPECT_EQ(label(K.sources, 1), "Lf1");
    EXPECT_EQ(label(K.sources, 0), "Lf3");

    // Node limit: a list group of 100 collectives, 12 components: 2147483640 / (8*1488 + 4).
    Type_Ops hundred = ops;
    hundred.count = [](LastkollektivGruppe *, const Type_Ops *) { return 100; };
    LastkollektivGruppe big{};
    big.ops = &hundred;
    // The 1488 are 2 * 12 * 12 for the min/max groups plus 100 * 12 for the members.
    EXPECT_EQ(Calc_LastkollektivGruppe_MaxNodes(&big, 12, 0), 2147483640u / 11908u);
    EXPECT_EQ(2147483640u / 11908u, 180339u);
    // Not a list: S = 2*12*12 + 2*144 = 576.
    memberFlags = 0;
    EXPECT_EQ(Calc_LastkollektivGruppe_MaxNodes(&big, 12, 0), 2147483640u / (8u * 576u + 4u));
    memberFlags = 1;
    Nachweis *n = Create_Nachweis(0, 1, 1, "N", 0, nullptr);
    Nachweis *idle = Create_Nachweis(NACHWEIS_INAKTIV, 2, 2, "N2", 0, nullptr);
    EXPECT_EQ(Calc_Nachweis_MaxNodes(n, 12, 0), 2147483640u);
    // big is a local that the check must not own; it is taken out again before Free_NachweisGruppe
    // frees the checks with their groups.
    Insert_PtrArr_Item(idle->gruppen, 0, &big);
    NachweisGruppe *ng = Create_NachweisGruppe_Empty();
    Add_NachweisGruppe_Nachweis(ng, n);
    Add_NachweisGruppe_Nachweis(ng, idle);
    // The smallest limit among the checks counts: 2147483640 for n, which has no groups, against
    // 180339 for idle.
    EXPECT_EQ(Calc_NachweisGruppe_MaxNodes(ng, 12, 0), 180339u);  // inactive checks count too
    Remove_PtrArr_Item(idle->gruppen, 0);
    Free_NachweisGruppe(ng);

    Free_ExtrInfo(K.sources);
    KVTFree("test", 0, "null", K.result.values);
    KVTFree("test", 0, "null", K.store);
    for (Lastkollektiv *k : members)
        Free_Lastkollektiv(k);
    members.clear();
}

}  // namespace

namespace {

TEST(ExtrEval, CheckCombinesItsRulesAsAlternatives)
{
    Model m;
    Nachweis *n = Create_Nachweis(0, 1, 1, "N", 0, nullptr);
    Extremierung *e = m.golden(0);  // min 5.5, max 21
    Add_Nachweis_Extremierung(n, e);
    Lastkollektiv *k = Create_Lastkollektiv(0, 5, 5, "LK");
    Add_Lastkollektiv_Zeile(k, 2, m.g, 1.35, 1.0);
    Add_Lastkollektiv_Zeile(k, 2, m.q1, 1.5, 1.0);
    Add_Lastkollektiv_Zeile(k, 2, m.q2, 1.5, 1.0);  // 13.5 + 7.5 - 4.5 = 16.5
    Insert_PtrArr_Item(n->lastkollektive, 0, k);
    Lastkollektiv *low = Create_Lastkollektiv(0, 6, 6, "LK6");
    Add_Lastkollektiv_Zeile(low, 2, m.q2, 2.0, 1.0);  // -6
    Insert_PtrArr_Item(n->lastkollektive, 1, low);
    Envelope env(&m.res);
    ASSERT_EQ(Eval_Nachweis(n, &env.E, EVAL_LASTKOLLEKTIVE), 1);
    // The higher collective gives the maximum and the lower one the minimum; their sum of 10.5
    // must not appear.
    EXPECT_NEAR(env.mx(), 16.5, 1e-12);
    EXPECT_NEAR(env.mn(), -6.0, 1e-12);
    ASSERT_EQ(Eval_Nachweis(n, &env.E, EVAL_EXTREMIERUNGEN), 1);
    EXPECT_NEAR(env.mx(), 21.0, 1e-12);
    EXPECT_NEAR(env.mn(), 5.5, 1e-12);
    ASSERT_EQ(Eval_Nachweis(n, &env.E, EVAL_EXTREMIERUNGEN | EVAL_LASTKOLLEKTIVE), 1);
    // Each side comes from another rule: 21 from the extremization, -6 from collective 6.
    EXPECT_NEAR(env.mx(), 21.0, 1e-12);
    EXPECT_NEAR(env.mn(), -6.0, 1e-12);
    // The check owns e, k and low by now, so this frees them as well.
    Free_Nachweis(n);
}

int actionSource(Einwirkung *, void *user, Result_MinMax *out)
{
    // The stored envelope of the action: min -2, max 3.
    static double v[2];
    // One row, one component, stride 2: min at 0, max at 1. The array is static because out
    // carries its address back to the caller.
    v[0] = -2.0;
    v[1] = 3.0;
    *out = {v, 1, 1, 2, 0, 1, 0};
    (void)user;
    return 1;
}

TEST(ExtrEval, ActionEnvelopeTakenOncePerExtremization)
{
    // G (10, factors 1.35/1.0) plus the envelope of Q1 with (-1, 1): max side 1*3, min side
    // -1*3 (rule for min/max sources), added once although Q1 has a kind-42 load case.
    Model m;
    // The 100 would dominate the maximum if load cases were used; with an action source set, the
    // envelope takes their place, and q1's 5 is left out as well.
    Lastfall *alt = New_Lastfall(m.Q1, 42, 7, 7, "alt", 0, nullptr, nullptr);
    m.res.values[alt] = {100.0};
    Extremierung *e = Create_Extremierung(2, 1, 1, "E");
    Add_Extremierung_Zeile(e, 2, m.g, 1.0, 1.35, 1.0, 1.0);
    Add_Extremierung_Zeile(e, 1, m.Q1, 1.0, -1.0, 1.0, 1.0);
    Envelope env(&m.res);
    env.E.actionSource = actionSource;
    ASSERT_EQ(Eval_Extremierung(e, &env.E), 1);
    EXPECT_NEAR(env.mx(), 13.5 + 3.0, 1e-12);
    EXPECT_NEAR(env.mn(), 10.0 - 3.0, 1e-12);
    Free_Extremierung(e);
}

}  // namespace
