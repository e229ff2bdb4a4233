// Calculation of the design checks of a block of points: the entry over a check group, the
// sequence of one check (Init_Nachweis, its objects, Exit_Nachweis, the total step into the
// group's result table), the point value callbacks, the row operations of the group table and
// the walk over a check group. The objects themselves are nwobjekt.cpp, the point-wise variant
// nwpunkt.cpp, the records nwresult.cpp.
#include "orvoextr/extrem/nwintern.h"

#include "orvoextr/extrem/nwreport.h"
#include "tqvsbnw/libhooks.h"

#include <algorithm>

// ---- The check for one source index ---------------------------------------------------------

bool Is_Engine_Point_Active(const NachweisData *data, const NachweisTypDescriptor *desc,
                            int point)
{
    // A point outside the descriptor's map, or a descriptor without one, cannot be tied to an
    // object, so no selection can switch it off.
    if (!desc || !desc->pointObjects || point < 0 || point >= desc->points)
        return true;
    const int o = desc->pointObjects[point];
    if (o < 0 || o >= desc->objects)
        return true;
    // A selection flag the data does not hold counts as selected.
    if (!data || !data->auswahl || o >= data->nAuswahl)
        return true;
    // Bit 0 alone decides: a flag of 3 keeps the point active, a flag of 2 drops it.
    return (data->auswahl[o] & 1) != 0;
}

// Binds the check, its data and its descriptor before the test, so these four fields are set even
// when the answer is false. The getter, callbacks, hooks and sizes are filled in only on success.
bool Engine_Check::open(Nachweis *n, int sourceIndex)
{
    check = n;
    source = sourceIndex;
    data = Get_Nachweis_Data(n);
    desc = Get_NachweisData_Descriptor(data);
    if (!n || !data || !desc)
        return false;
    getter = Get_Engine_Getter(desc, source);
    // The point callbacks belong to source -1 alone. For another source the pointer is null, which
    // turns off the value, row and total callbacks in the code that reads it from here, while the
    // hooks stay in force.
    callbacks = source == -1 ? desc->callbacks : nullptr;
    hooks = desc->hooks;
    size = Get_Engine_Sizes(desc, source);
    return true;
}

bool Engine_Check::active(int point) const { return Is_Engine_Point_Active(data, desc, point); }

bool Exit_Member_Hook(const Engine_Check &c, LastkollektivGruppe *g, Lastkollektiv *member,
                      Lastkollektiv_Result *r)
{
    // The hook is called without a message text, because the failure is reported below with the
    // numbers of the check, the group and the member.
    if (Call_Engine_Hook(c, &Nachweis_Hook_Table::Exit_LastkollektivGruppenLastkollektiv, nullptr, 0,
                         g, member, r))
        return true;
    Print_NWER_Message("Exit_LastkollektivGruppenLastkollektiv: Nachweis %d, LastkollektivGruppe %d, "
                       "Lastkollektiv %d",
                       c.number(), g->head.number, member->head.number);
    return false;
}

// ---- Getter adapters -------------------------------------------------------------------------

namespace {

// Calls the table's block getter or, for a point, its per-point twin with the object's number
// and ID; 0 when the table or the getter is missing.
template <class Obj, class Out, class Block, class Point>
int fetch(const Obj *o, void *user, Out *out, Block GetResult_Table::*block,
          Point GetResult_Table::*point)
{
    const Getter_Adapter *a = static_cast<const Getter_Adapter *>(user);
    const GetResult_Table *t = a ? a->table : nullptr;
    if (!t || !o)
        return 0;
    int ok;
    // A negative point asks for the whole block; from 0 on it is the index handed to the per-point
    // getter. A missing function answers 0, as a missing table does.
    if (a->point < 0) {
        Block f = t->*block;
        ok = f ? f(o->head.number, o->head.ID, t->user, out) : 0;
    } else {
        Point f = t->*point;
        ok = f ? f(o->head.number, o->head.ID, a->point, t->user, out) : 0;
    }
    // The kernels write one target row per answered row: never beyond the record.
    if (ok && out->rows > a->rows)
        out->rows = a->rows;
    return ok;
}

// Picks the block or per-point entry by the same test as fetch, but at the time the adapters are
// set. The sign of a->point must therefore not change afterwards, and the adapter and its table
// must exist here.
template <class Block, class Point>
bool has(const Getter_Adapter *a, Block GetResult_Table::*block, Point GetResult_Table::*point)
{
    return a->point < 0 ? a->table->*block != nullptr : a->table->*point != nullptr;
}

// Binds the load case pair of getters to fetch, giving the evaluation a plain function with the
// adapter as its user pointer.
int lastfallAdapter(Lastfall *lc, void *user, Result_Values *out)
{
    return fetch(lc, user, out, &GetResult_Table::lastfall, &GetResult_Table::pointLastfall);
}

int lastkollektivAdapter(Lastkollektiv *k, void *user, Result_Values *out)
{
    return fetch(k, user, out, &GetResult_Table::lastkollektiv, &GetResult_Table::pointLastkollektiv);
}

// The stored envelope of an action: the evaluation's action source.
int extremierungAdapter(Einwirkung *e, void *user, Result_MinMax *out)
{
    return fetch(e, user, out, &GetResult_Table::extremierung, &GetResult_Table::pointExtremierung);
}

bool hasLastfall(const Getter_Adapter *a)
{
    return has(a, &GetResult_Table::lastfall, &GetResult_Table::pointLastfall);
}
bool hasLastkollektiv(const Getter_Adapter *a)
{
    return has(a, &GetResult_Table::lastkollektiv, &GetResult_Table::pointLastkollektiv);
}
bool hasExtremierung(const Getter_Adapter *a)
{
    return has(a, &GetResult_Table::extremierung, &GetResult_Table::pointExtremierung);
}

}  // namespace

// The context keeps the adapter's address, not a copy, so the adapter must live as long as the
// context is used. A source stays null when the table has no matching getter.
void Set_MinMax_Adapters(Eval_MinMax_Context *E, Getter_Adapter *a)
{
    E->user = a;
    E->lastfallSource = hasLastfall(a) ? lastfallAdapter : nullptr;
    E->actionSource = hasExtremierung(a) ? extremierungAdapter : nullptr;
}

void Set_Single_Adapters(Eval_Single_Context *S, Getter_Adapter *a)
{
    // A whole-collective getter replaces the load cases.
    S->user = a;
    S->lastkollektivSource = hasLastkollektiv(a) ? lastkollektivAdapter : nullptr;
    // Reads the field set just above, so the order of the two lines matters. At most one of the
    // two sources ends up non-null.
    S->lastfallSource = !S->lastkollektivSource && hasLastfall(a) ? lastfallAdapter : nullptr;
}

void Set_Gruppe_Adapters(Eval_Gruppe_Context *K, Getter_Adapter *a)
{
    // Goes through a temporary single-valued context so that the precedence of the collective
    // getter over the load cases is decided in one place for both kinds of context.
    Eval_Single_Context S{};
    Set_Single_Adapters(&S, a);
    K->user = a;
    K->lastfallSource = S.lastfallSource;
    K->lastkollektivSource = S.lastkollektivSource;
}

// ---- One check -------------------------------------------------------------------------------

namespace {

// The object-wise calculation: every extremization, load collective and group into the check's
// result, which is made when the first object is met (a result that cannot be made fails the
// check, never leaves its objects unrated).
int calcObjects(Nachweis *check, int source, Owned_Nachweis_Result &result)
{
    // The three loops share one result, made on the first object met and owned by the caller. A
    // check without objects leaves it empty and still succeeds.
    const int number = check->head.number;
    bool failed = false;
    auto target = [&]() {
        if (!result)
            result.reset(Create_Nachweis_Result(check, source));
        return result.get();
    };
    Hook_LoopStart();
    for (int i = 0; i < Count_Nachweis_Extremierungen(check); ++i) {
        Extremierung *e = Get_Nachweis_Extremierung(check, i);
        if (!e)
            continue;
        Hook_Checkpoint(1);
        Nachweis_Result *into = target();
        // The calculation is called even when the result could not be made; the second condition
        // then turns the missing result into a failure whatever the call returned.
        if (!Calc_Extremierung_Nachweis_Result(check, e, into, source) || !into) {
            Print_NWER_Message("Calc_Extremierung_Nachweis_Result: Nachweis %d, Extremierung %d",
                               number, e->head.number);
            failed = true;
            // Leaves this loop only. If the second of three extremizations fails, the third is
            // skipped, but the load collectives and groups below are still calculated and can
            // report their own failures.
            break;
        }
    }
    for (int i = 0; i < Count_Nachweis_Lastkollektive(check); ++i) {
        Lastkollektiv *k = Get_Nachweis_Lastkollektiv(check, i);
        if (!k)
            continue;
        Hook_Checkpoint(2);
        Nachweis_Result *into = target();
        if (!Calc_Lastkollektiv_Nachweis_Result(check, k, into, source) || !into) {
            Print_NWER_Message("Calc_Lastkollektiv_Nachweis_Result: Nachweis %d, Lastkollektiv %d",
                               number, k->head.number);
            failed = true;
            break;
        }
    }
    for (int i = 0; i < Count_Nachweis_LastkollektivGruppen(check); ++i) {
        LastkollektivGruppe *g = Get_Nachweis_LastkollektivGruppe(check, i);
        if (!g)
            continue;
        Hook_GroupStart();
        Nachweis_Result *into = target();
        if (!Calc_LastkollektivGruppe_Nachweis_Result(check, g, into, source) || !into) {
            Print_NWER_Message("Calc_LastkollektivGruppe_Nachweis_Result: Nachweis %d, "
                               "LastkollektivGruppe %d",
                               number, g->head.number);
            failed = true;
            break;
        }
    }
    // The failure is returned after the three loops have run, so what was calculated up to then
    // stays in the result.
    if (failed) {
        Print_NWER_Message("_Calc_Nachweis_Result_0: Nachweis %d", number);
        return 0;
    }
    return 1;
}

}  // namespace

namespace {

// One pointer for the whole process, not one per thread, so it can name a single running
// calculation at a time.
Nachweis *calculatingCheck = nullptr;

// Names the check being calculated while it lives, also when the run aborts.
class Calculating_Scope {
public:
    // Keeps the previous check so that a calculation started inside another one gives the outer
    // check back at its end. Copying is disabled because a second object would restore the pointer
    // twice.
    explicit Calculating_Scope(Nachweis *check) : previous_(calculatingCheck) { calculatingCheck = check; }
    ~Calculating_Scope() { calculatingCheck = previous_; }
    Calculating_Scope(const Calculating_Scope &) = delete;
    Calculating_Scope &operator=(const Calculating_Scope &) = delete;

private:
    Nachweis *previous_;
};

}  // namespace

// Null while no _Calc_Nachweis_Result is running.
Nachweis *Get_Calculating_Nachweis(void)
{
    return calculatingCheck;
}

// Runs one check in a fixed order: Init hook, calculation, value callbacks, Exit hook, total.
// After a failed calculation the later steps still run on whatever result exists, and the failure
// shows in the return value only.
int _Calc_Nachweis_Result(Nachweis *check, NachweisGruppe_Result *table, int source)
{
    if (!check)
        return 0;
    const Calculating_Scope calculating(check);
    // Without data or descriptor there are no tables: no hook is called, every object fails.
    Engine_Check c;
    // The answer is ignored on purpose of the order that follows: a check that cannot be opened
    // still reaches its objects, which then report their failure one by one.
    c.open(check, source);
    const int number = check->head.number;
    // A refusing Init hook ends the check at once: nothing is calculated, and the Exit hook is not
    // called.
    if (!Call_Engine_Hook(c, &Nachweis_Hook_Table::Init_Nachweis, "Init_Nachweis: Nachweis %d", 0))
        return 0;
    int status = 1;
    Owned_Nachweis_Result result;
    // Tests the descriptor's callbacks, not c.callbacks, so the node callback selects the
    // point-wise variant for any source, not just for -1.
    if (c.desc && c.desc->callbacks && c.desc->callbacks->node) {
        Nachweis_Result *raw = nullptr;
        int ok = _Calc_Nachweis_Result_1(check, &raw, source);
        // Ownership is taken before the return code is looked at, so a result made by a failing
        // calculation is released as well.
        result.reset(raw);
        if (!ok) {
            Print_NWER_Message("_Calc_Nachweis_Result_1: Nachweis %d", number);
            status = 0;
        }
    } else if (!calcObjects(check, source, result))
        status = 0;
    Point_Callback_Table *cb = c.callbacks;
    // Must come before the Exit hook and the total, which both work on the check values as these
    // callbacks leave them.
    if (result && cb && (cb->value || cb->row))
        Apply_Point_Value_Callbacks(c.data, result->status, &result->checkValues, cb->value, cb->row);
    // Called after a failed calculation too, and with a null result when none was made. It
    // precedes the total, which reads the result as the hook leaves it.
    if (!Call_Engine_Hook(c, &Nachweis_Hook_Table::Exit_Nachweis, "Exit_Nachweis: Nachweis %d", 0,
                          result.get()))
        status = 0;
    // Depends on the result and the table, not on the status, so a check that failed halfway still
    // adds what it has to the group table.
    if (result && table)
        Store_Nachweis_Total(c.data, check, result.get(), table, cb ? cb->total : nullptr);
    return status;
}

int Calc_Nachweis_Result(NachweisGruppe *group, NachweisGruppe_Result *table, int source,
                         Nachweis_Filter_Callback filter, void *filterUser)
{
    // A missing group is a failure, an empty one a success without any progress call.
    if (!group)
        return 0;
    const int count = Count_NachweisGruppe_Nachweise(group);
    if (count <= 0)
        return 1;
    Hook_Progress(0, 0, count);
    for (int i = 0; i < count; ++i) {
        Nachweis *check = Get_NachweisGruppe_Nachweis(group, i);
        if (!check || (filter && !filter(check, filterUser)))
            continue;
        // Reports the index within the group, so filtered checks leave gaps: of four checks with
        // the second filtered out, the steps are 0, 2 and 3.
        Hook_Progress(1, 0, i);
        if (!_Calc_Nachweis_Result(check, table, source)) {
            Print_NWER_Message("Calc_Nachweis_Result: Nachweis %d", check->head.number);
            // The first failing check ends the run. Progress is closed here as on the normal way
            // out, and the totals of the checks before it stay in the table.
            Hook_ProgressEnd();
            return 0;
        }
    }
    Hook_ProgressEnd();
    return 1;
}

// ---- Callbacks on the check values -----------------------------------------------------------

int Apply_Point_Value_Callbacks(NachweisData *data, int *status, Result_MinMax *env,
                                Value_Point_Callback value, Row_Point_Callback row)
{
    if (!status || !env || !env->values || (!value && !row))
        return 0;
    const NachweisTypDescriptor *desc = Get_NachweisData_Descriptor(data);
    // Both the number of groups in an area and their width: with three components the groups start
    // at 0, 3 and 6. The block must therefore hold a group for every component, not just for
    // leading ones.
    const int m = env->components;
    for (int i = 0; i < env->rows; ++i) {
        if (!Is_Engine_Point_Active(data, desc, i))
            continue;
        double *mn = Get_MinMax_Row_Min(env, i);
        double *mx = Get_MinMax_Row_Max(env, i);
        if (value) {
            // The callbacks get pointers into the block itself. The min groups come first, then
            // the max groups, and the row callback last, so that it sees the values after the
            // group callbacks.
            for (int j = 0; j < m; ++j)
                status[i] |= value(data, i, &status[i], mn + size_t(j) * m);
            for (int j = 0; j < m; ++j)
                status[i] |= value(data, i, &status[i], mx + size_t(j) * m);
        }
        if (row)
            status[i] |= row(data, i, &status[i], m, mn, mx);
    }
    return 1;
}

void Apply_Value_Callback_Rows(const Engine_Check &c, Result_Values *view, int *status)
{
    // Covers the single-valued view with one call per active row; the row callback has no part
    // here. For a source other than -1 the callbacks are null and nothing happens.
    if (!c.callbacks || !c.callbacks->value)
        return;
    for (int i = 0; i < view->rows; ++i)
        if (c.active(i))
            status[i] |= c.callbacks->value(c.data, i, &status[i], Get_Single_Row(view, i));
}

// ---- The total step and the group table ------------------------------------------------------

int Store_Nachweis_Total(NachweisData *data, Nachweis *check, Nachweis_Result *result,
                         NachweisGruppe_Result *table, Total_Point_Callback total)
{
    if (!result || !table)
        return 0;
    // Nothing to add is a success. The table keeps its hasData flag, so the next check with data
    // still finds an empty table.
    if (!result->hasData)
        return 1;
    Current_Nachweis_Scope current(check);
    const NachweisTypDescriptor *desc = Get_NachweisData_Descriptor(data);
    // Source entries are handed over only when the result and the table both record them.
    const bool entries = result->checkSources && table->sources;
    // Taken once before the loop, so that every point starts from the same state of the table.
    const int hadData = table->hasData;
    const int m = result->checkValues.components;
    const int rows = std::min(table->rows, result->checkValues.rows);
    for (int i = 0; i < rows; ++i) {
        double *row = table->values + size_t(i) * table->stride;
        if (total && Is_Engine_Point_Active(data, desc, i)) {
            // Zero tells the total callback that the row holds nothing yet. With an empty table
            // and two components, a point gets four calls with 0, 1, 1, 1; for the next check all
            // four get 1.
            int first = hadData;
            // An item without check values still hears once of every point (no values, no
            // source): its hook sees the first flag as an item with values does.
            if (m == 0)
                table->status[i] |= total(first, data, i, nullptr, row, nullptr, table->sources);
            // Side 0 is the min area and side 1 the max area, the same numbering that the source
            // entry lookup takes.
            for (int side = 0; side < 2; ++side) {
                double *part = side ? Get_MinMax_Row_Max(&result->checkValues, i)
                                    : Get_MinMax_Row_Min(&result->checkValues, i);
                for (int j = 0; j < m; ++j) {
                    ExtrInfo_Entry *e =
                        entries ? Get_ExtrInfo_Entry(result->checkSources, i, j, side) : nullptr;
                    table->status[i] |= total(first, data, i, part + size_t(j) * m, row, e,
                                              table->sources);
                    first = 1;
                }
            }
        }
        // Done for inactive points too, and without a total callback: the status bits of the check
        // reach the table even where no value is combined.
        table->status[i] |= result->status[i];
    }
    table->hasData = 1;
    return 1;
}

int Apply_NachweisGruppe_Row_Callback(NachweisGruppe_Result *table,
                                      NachweisGruppe_Row_Callback callback, void *user)
{
    if (!table || !callback)
        return 0;
    // A row operation concerns the table of the whole group, so no check is current while it runs.
    Current_Nachweis_Scope none(nullptr);
    for (int i = 0; i < table->rows; ++i)
        table->status[i] |= callback(table->hasData, i, table->values + size_t(i) * table->stride,
                                     table->sources, user);
    // Set after the loop, so the callback gets the table's earlier state for each row, not one
    // changed by the row before.
    table->hasData = 1;
    return 1;
}

int Copy_To_NachweisGruppe_Result(NachweisGruppe_Result *s, NachweisGruppe_Result *t, int first,
                                  NachweisGruppe_Copy_Callback callback)
{
    if (!s || !t || !callback || first < 0)
        return 0;
    Current_Nachweis_Scope none(nullptr);
    const bool src = s->sources && t->sources;
    // Limits the copy to the rows both tables have. With 10 source rows, 12 target rows and first
    // 5 it is 7: rows 0 to 6 go to 5 to 11. A first row beyond the target gives a count of zero or
    // less, and nothing is copied.
    const int count = std::min(s->rows, t->rows - first);
    for (int k = 0; k < count; ++k) {
        const int r = first + k;
        // The callback does the transfer of the values; here only its returned bits are merged
        // into the target status. It gets both source tables or neither.
        t->status[r] |= callback(s->status[k], t->status[r], k, r,
                                 s->values + size_t(k) * s->stride,
                                 t->values + size_t(r) * t->stride, src ? s->sources : nullptr,
                                 src ? t->sources : nullptr);
    }
    if (count > 0)
        t->hasData = 1;
    return 1;
}

// ---- Walk over a check group -----------------------------------------------------------------

namespace {

// The walk calls these seven entries without testing them again, so a table lacking one is refused
// before the first call.
bool complete(const Nachweis_Visitor_Table *v)
{
    return v && v->nachweisBegin && v->extremierung && v->lastkollektiv && v->gruppeBegin &&
           v->gruppeMember && v->gruppeEnd && v->nachweisEnd;
}

}  // namespace

int Visit_Nachweis_LastkollektivGruppe(NachweisGruppe *group, Nachweis *check,
                                       LastkollektivGruppe *g,
                                       const Nachweis_Visitor_Table *v, void *user)
{
    if (!complete(v) || !g)
        return 0;
    if (!v->gruppeBegin(group, check, g, user))
        return 0;
    const int n = Count_LastkollektivGruppe_Lastkollektive(g);
    for (int i = 0; i < n; ++i) {
        Lastkollektiv *k = Get_LastkollektivGruppe_Lastkollektiv(g, i);
        if (k && !v->gruppeMember(group, check, g, k, user))
            return 0;
    }
    // Reached only when the begin call and all members succeeded. A visitor that acquires
    // something in gruppeBegin cannot rely on gruppeEnd to release it after an abort.
    return v->gruppeEnd(group, check, g, user) ? 1 : 0;
}

// Visits the objects in the order in which calcObjects calculates them: extremizations, load
// collectives, groups. A zero from any call stops the walk, and nachweisEnd is then left out.
int Visit_Nachweis(NachweisGruppe *group, Nachweis *check, const Nachweis_Visitor_Table *v,
                   void *user)
{
    if (!complete(v) || !check)
        return 0;
    if (!v->nachweisBegin(group, check, user))
        return 0;
    for (int i = 0; i < Count_Nachweis_Extremierungen(check); ++i) {
        Extremierung *e = Get_Nachweis_Extremierung(check, i);
        if (e && !v->extremierung(group, check, e, user))
            return 0;
    }
    for (int i = 0; i < Count_Nachweis_Lastkollektive(check); ++i) {
        Lastkollektiv *k = Get_Nachweis_Lastkollektiv(check, i);
        if (k && !v->lastkollektiv(group, check, k, user))
            return 0;
    }
    for (int i = 0; i < Count_Nachweis_LastkollektivGruppen(check); ++i) {
        LastkollektivGruppe *g = Get_Nachweis_LastkollektivGruppe(check, i);
        if (g && !Visit_Nachweis_LastkollektivGruppe(group, check, g, v, user))
            return 0;
    }
    return v->nachweisEnd(group, check, user) ? 1 : 0;
}

// The filter and the visitor share one user pointer, unlike in Calc_Nachweis_Result, where the
// filter has its own. A check the filter rejects gets neither a begin nor an end call.
int Visit_NachweisGruppe(NachweisGruppe *group, const Nachweis_Visitor_Table *v,
                         Nachweis_Filter_Callback filter, void *user)
{
    if (!group || !complete(v))
        return 0;
    const int count = Count_NachweisGruppe_Nachweise(group);
    for (int i = 0; i < count; ++i) {
        Nachweis *check = Get_NachweisGruppe_Nachweis(group, i);
        if (!check || (filter && !filter(check, user)))
            continue;
        if (!Visit_Nachweis(group, check, v, user))
            return 0;
    }
    return 1;
}

// ---- Situation flags of a generated load collective -------------------------------------------

namespace {

// The record must be a Lastkollektiv, as the cast cannot check it. The flag is read from the
// extremization behind its group; a collective without that link answers 0.
int linkedFlag(const void *record, unsigned int bit)
{
    const Lastkollektiv *k = static_cast<const Lastkollektiv *>(record);
    if (!k || !k->gruppe || !k->gruppe->extremierung)
        return 0;
    // Reduces the masked bit to 1 or 0: a type of 0x300000 answers 1 to both tests below, 0x100000
    // to the first alone.
    return (k->gruppe->extremierung->head.type & bit) ? 1 : 0;
}

}  // namespace

int Test_Linked_Flag_100000(const void *record) { return linkedFlag(record, 0x100000); }
int Test_Linked_Flag_200000(const void *record) { return linkedFlag(record, 0x200000); }
