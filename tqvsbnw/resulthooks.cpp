// Result hooks, summary pair, material classes and the resolution of stored results; see
// resulthooks.h.
#include "tqvsbnw/resulthooks.h"

#include "tqvsbnw/designrun.h"
#include "tqvsbnw/resultindex.h"

#include "orvoextr/extrem/appresult.h"
#include "orvoextr/extrem/appstore.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/einwirkung/lastobjekt.h"
#include "orvoextr/einwirkung/nwmessage.h"
#include "orvoextr/extrem/nwhooks.h"
#include "orvoextr/extrem/nwrun.h"

#include <cstddef>

namespace {

// The kinds the run finishes, in the order of their saved tables.
const int runKinds[6] = {1, 2, 3, 4, 6, 7};

bool defaultsMade = false;
Nachweis_Hook_Table savedDefaults[6];

int kindSlot(int kind)
{
    for (int i = 0; i < 6; ++i)
        if (runKinds[i] == kind)
            return i;
    return -1;
}

const Nachweis_Hook_Table &saved(int kind)
{
    copyDefaultResultHooks();
    return savedDefaults[kindSlot(kind)];
}

int checkTypeOf(const NachweisData *data, const Nachweis *check)
{
    return data ? data->typ : check ? check->typ : 0;
}

// A finished result whose buffer cannot be made (memory, or more values than a table holds) ends
// the run as failed: the check's results of the kind would be missing from the views, the lists
// and the overall utilisation without a word. A result with nothing to store is no failure.
// Outside a run (no abort) false, and the hook fails the check.
template <class Store> bool keep(const Nachweis *check, Store store)
{
    const long before = APP_Result_Buffers_Not_Made();
    store();
    if (APP_Result_Buffers_Not_Made() == before)
        return true;
    Print_NW_Message(0, 3, "%s", Check_Failure_Text(check, true).c_str());
    return false;
}

// The five storing hooks of kind K (words 2, 4, 8, 9, 12).
template <int K>
int exitExtremierung(NachweisData *data, Nachweis *check, Extremierung *e, Extremierung_Result *r,
                     void *user, int source)
{
    // A sub-extremization's result is neither stored nor handed to the library.
    if (e && e->parent)
        return 1;
    if (r && r->hasData && !keep(check, [&] { Store_APP_Result_LT7(checkTypeOf(data, check), check, e, r, K); }))
        return 0;
    auto next = saved(K).Exit_Extremierung;
    return next ? next(data, check, e, r, user, source) : 1;
}

template <int K>
int exitLastkollektiv(NachweisData *data, Nachweis *check, Lastkollektiv *lk,
                      Lastkollektiv_Result *r, void *user, int source)
{
    if (r && r->hasData && !keep(check, [&] { Store_APP_Result_LT11(checkTypeOf(data, check), check, lk, r, K); }))
        return 0;
    auto next = saved(K).Exit_Lastkollektiv;
    return next ? next(data, check, lk, r, user, source) : 1;
}

template <int K>
int exitGruppe(NachweisData *data, Nachweis *check, LastkollektivGruppe *g,
               LastkollektivGruppe_Result *r, void *user, int source)
{
    if (r && r->hasData && !keep(check, [&] { Store_APP_Result_LT21(checkTypeOf(data, check), check, g, r, K); }))
        return 0;
    auto next = saved(K).Exit_LastkollektivGruppe;
    return next ? next(data, check, g, r, user, source) : 1;
}

template <int K>
int exitNachweis(NachweisData *data, Nachweis *check, Nachweis_Result *r, void *user, int source)
{
    if (r && r->hasData && !keep(check, [&] { Store_APP_Result_LT15(checkTypeOf(data, check), check, r, K); }))
        return 0;
    auto next = saved(K).Exit_Nachweis;
    return next ? next(data, check, r, user, source) : 1;
}

template <int K>
int exitExtremierungTotal(NachweisData *data, Nachweis *check, Extremierung *e,
                          Nachweis_Result *r, void *user, int source)
{
    if (r && r->hasData && !keep(check, [&] { Store_APP_Result_LT7b(checkTypeOf(data, check), check, e, r, K); }))
        return 0;
    auto next = saved(K).Exit_ExtremierungTotal;
    return next ? next(data, check, e, r, user, source) : 1;
}

template <int K> void replaceWords(Nachweis_Hook_Table *t)
{
    t->Exit_Extremierung = exitExtremierung<K>;
    t->Exit_Lastkollektiv = exitLastkollektiv<K>;
    t->Exit_LastkollektivGruppe = exitGruppe<K>;
    t->Exit_Nachweis = exitNachweis<K>;
    t->Exit_ExtremierungTotal = exitExtremierungTotal<K>;
}

template <int K> int storeSummaryOf(NachweisGruppe_Result *r)
{
    return storeKindSummary(K, r);
}

// ---- Resolution of the stored rows ------------------------------------------------------------

struct Match {
    int family;
    int check;   // the check number of the row
    int group;   // family 3: the load-collective group of a split word, 0 without
    int source;  // the source number of the row
    KVTExportHead *found;
};

int matchInCheck(Nachweis *check, int *, void *user)
{
    Match &m = *static_cast<Match *>(user);
    if (!check || check->head.number != m.check)
        return 1;
    KVTExportHead *found = nullptr;
    if (m.family == 15) {
        found = &check->head;
    } else if (m.family == 7) {
        if (Extremierung *e = Find_Nachweis_Extremierung_ByNummer(check, m.source))
            found = &e->head;
    } else if (m.family == 21) {
        if (LastkollektivGruppe *g = Find_Nachweis_LastkollektivGruppe_ByNummer(check, m.source))
            found = &g->head;
    } else {
        Lastkollektiv *lk = nullptr;
        if (m.group) {
            if (LastkollektivGruppe *g = Find_Nachweis_LastkollektivGruppe_ByNummer(check, m.group))
                lk = Find_LastkollektivGruppe_Lastkollektiv_ByNummer(g, m.source);
        } else {
            lk = Find_Nachweis_Lastkollektiv_ByNummer(check, m.source);
        }
        if (lk)
            found = &lk->head;
    }
    if (!found)
        return 1;  // another check of that number may hold it
    m.found = found;
    return 0;
}

}  // namespace

void copyDefaultResultHooks()
{
    if (defaultsMade)
        return;
    for (Nachweis_Hook_Table &t : savedDefaults)
        t = Get_Default_Nachweis_Hooks();
    defaultsMade = true;
}

void fillResultHooks(Nachweis_Hook_Table *out, int kind)
{
    if (!out)
        return;
    if (kindSlot(kind) < 0) {
        *out = Get_Default_Nachweis_Hooks();
        return;
    }
    *out = saved(kind);
    switch (kind) {
    case 1: replaceWords<1>(out); break;
    case 2: replaceWords<2>(out); break;
    case 3: replaceWords<3>(out); break;
    case 4: replaceWords<4>(out); break;
    case 6: replaceWords<6>(out); break;
    case 7: replaceWords<7>(out); break;
    default: break;
    }
}

int beginKindSummary(NachweisGruppe_Result *)
{
    return 1;
}

int storeKindSummary(int kind, NachweisGruppe_Result *result)
{
    Write_BEMS_Summary(result);
    int stored = 0;
    return keep(nullptr, [&] { stored = Store_APP_Result_LT5(result, kind); }) ? stored : 0;
}

KindSummaryHooks summaryHooks(int kind)
{
    switch (kind) {
    case 1: return {beginKindSummary, storeSummaryOf<1>};
    case 2: return {beginKindSummary, storeSummaryOf<2>};
    case 3: return {beginKindSummary, storeSummaryOf<3>};
    case 4: return {beginKindSummary, storeSummaryOf<4>};
    case 6: return {beginKindSummary, storeSummaryOf<6>};
    case 7: return {beginKindSummary, storeSummaryOf<7>};
    default: return {beginKindSummary, nullptr};
    }
}

int materialClassHook(int kind, int id)
{
    if (kind == 1)
        return 1;
    if (kind == 2) {
        int (*classOf)(int) = designRunEnvironment().memberMaterialClass;
        return classOf ? classOf(id) : 0;
    }
    return 0;
}

int checkAppliesToPoint(int id, int kind, const NachweisData *type)
{
    const int c = materialClassOf(kind, id);
    if (!type)
        return 0;
    if (kind == 7)
        return type->typ == 221 ? 1 : 0;
    switch (type->typ) {
    case 211: return c == 2 ? 1 : 0;
    case 221:
    case 222:
    case 224: return c == 1 ? 1 : 0;
    default: return 0;
    }
}

int deflectionKindFlag(const Nachweis *check, const void *source)
{
    if (!check || !source)
        return 0;
    // Extremization and load collective keep their parameters at the same place.
    const Extremierung *e = static_cast<const Extremierung *>(source);
    auto kindOf = [](const KVTParam *param) {
        int kind = 0;
        const int zero = 0;
        Loadcase_Get_KVTParam_Arrays(param, &kind, &zero, 1, nullptr, nullptr, 0, nullptr, nullptr, 0);
        return kind;
    };
    int kind = kindOf(&e->param);
    // The envelope of a load-collective group has no parameters of its own: it takes the kind
    // its generated collectives share (none when they differ).
    if (LastkollektivGruppe *g = Get_Extremierung_LastkollektivGruppe(e)) {
        const int n = Count_LastkollektivGruppe_Lastkollektive(g);
        for (int i = 0; i < n; ++i) {
            const Lastkollektiv *lk = Get_LastkollektivGruppe_Lastkollektiv(g, i);
            const int k = lk ? kindOf(&lk->param) : 0;
            if (i > 0 && k != kind) {
                kind = 0;
                break;
            }
            kind = k;
        }
    }
    const NachweisData *d = static_cast<const NachweisData *>(check->data);
    auto switchOn = [d](int k) { return d && d->ints && d->nInts > k && d->ints[k] != 0; };
    if (kind == 1 && switchOn(0))
        return 0x1000;
    if (kind == 2 && switchOn(1))
        return 0x2000;
    if (kind == 3 && switchOn(2))
        return 0x4000;
    return 0;
}

int resolveResultSources(APP_Result_Buffer *b, void *)
{
    if (!b)
        return 1;
    const int family = b->resultType % 100;
    // The summary of all checks belongs to the whole group: the run stored it under the group it
    // read from the check input, which is gone once the project's group is back.
    if (family == 5) {
        for (int j = 0; j < b->rowCount(); ++j)
            b->rows[size_t(j)] = Global_NachweisGruppe;
        return 1;
    }
    if (family != 3 && family != 7 && family != 11 && family != 15 && family != 21)
        return 1;
    for (int j = 0; j < b->rowCount(); ++j) {
        if (b->rows[size_t(j)])
            continue;
        Match m{family, b->layerNumbers[size_t(j)], 0, b->layerIds[size_t(j)], nullptr};
        if (family == 3) {
            int g = 0, n = 0;
            Split_Source_Id(m.check, &g, &n);
            m.group = g;
            m.check = n;
        } else if (family == 11) {
            // A generated collective of a rule group carries its group in a packed id, as the
            // owner resolution of read buffers takes it.
            int g = 0, n = 0;
            if (Split_Source_Id(m.source, &g, &n)) {
                m.group = g;
                m.source = n;
            }
        }
        ForEach_Nachweis(Global_NachweisGruppe, matchInCheck, &m);
        if (m.found) {
            b->rows[size_t(j)] = m.found;
            b->layerIds[size_t(j)] = m.found->number;
        }
    }
    return 1;
}

int indexResultItems(APP_Result_Buffer *b, void *)
{
    if (!b)
        return 1;
    for (int row = 0; row < b->rowCount(); ++row) {
        char label[100];
        if (b->rows[size_t(row)] &&
            Format_Result_Short_Label(label, sizeof label, b->resultType, b->rows[size_t(row)]))
            appendResultItem(b, row);
    }
    return 1;
}

void resetResultHooks()
{
    defaultsMade = false;
}

Nachweis_Hook_Table *savedResultHooks(int kind)
{
    if (kindSlot(kind) < 0)
        return nullptr;
    copyDefaultResultHooks();
    return &savedDefaults[kindSlot(kind)];
}
