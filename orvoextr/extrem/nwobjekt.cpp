// The objects of a check, calculated for all points of the block at once: a load collective
// (superposition of load cases), a load-collective group (envelope over its generated
// collectives) and an extremization (alternatives with min/max tracking, or the envelope over
// its sub-extremizations). Each runs its Init hook, evaluates into its result record, calls the
// check type's point callbacks, runs its Exit hook and is folded into the check's envelope.
#include "orvoextr/extrem/nwintern.h"

#include "orvoextr/extrem/nwreport.h"
#include "tqvsbnw/libhooks.h"

#include <cstring>

// ---- Load collectives ------------------------------------------------------------------------

int Calc_Lastkollektiv_Nachweis_Result(Nachweis *check, Lastkollektiv *k, Nachweis_Result *target,
                                       int source)
{
    // A null collective or a failed open returns 0 before any hook has run, so no Exit hook is
    // owed at this point.
    Engine_Check c;
    if (!k || !c.open(check, source))
        return 0;
    const int lk = k->head.number;
    // A refusal by the Init hook ends the calculation without the Exit hook. Past this line every
    // way out goes through exitHook, so the two hooks stay paired.
    if (!Call_Engine_Hook(c, &Nachweis_Hook_Table::Init_Lastkollektiv,
                          "Init_Lastkollektiv: Nachweis %d, Lastkollektiv %d", lk, k))
        return 0;
    // Shared by the failure path, which passes null because there is no record, and the normal
    // path, which passes the evaluated record.
    auto exitHook = [&](Lastkollektiv_Result *r) {
        return Call_Engine_Hook(c, &Nachweis_Hook_Table::Exit_Lastkollektiv,
                                "Exit_Lastkollektiv: Nachweis %d, Lastkollektiv %d", lk, k, r);
    };
    // A missing getter and a failed creation both end as an empty owner, so the one test below
    // covers them.
    Owned_Lastkollektiv_Result r(c.getter ? Create_Lastkollektiv_Result(check, source) : nullptr);
    if (!r) {
        exitHook(nullptr);
        return 0;
    }
    Getter_Adapter adapter{c.getter, -1, c.size.rows};
    // Value-initialised, so whatever is not set below starts as zero or null, hasData included
    // unless its type says otherwise.
    Eval_Single_Context S{};
    Set_Single_Adapters(&S, &adapter);
    S.result = r->values;
    S.sources = r->sources;
    int status = Eval_Lastkollektiv(k, &S);
    Point_Callback_Table *cb = c.callbacks;
    // Without contributing data the callbacks are skipped and the check values and status stay as
    // they were created.
    if (status && S.hasData && cb && cb->lastkollektiv) {
        Hook_LoopStart();
        for (int i = 0; i < r->values.rows; ++i) {
            // Inactive points keep their row and status untouched, yet still belong to the record
            // that is folded into the target.
            if (!c.active(i))
                continue;
            double *checkRow = Get_Single_Row(&r->checkValues, i);
            ExtrInfo_Entry *e = r->sources ? Get_ExtrInfo_Extra_Entry(r->sources, i, 0) : nullptr;
            // The status bits are merged with OR, so bits already set for the point survive. The
            // value callback comes second because it receives the address of this merged status
            // together with the check row the first callback was given.
            r->status[i] |= cb->lastkollektiv(c.data, i, Get_Single_Row(&r->values, i), checkRow, k, e);
            if (cb->value)
                r->status[i] |= cb->value(c.data, i, &r->status[i], checkRow);
        }
    }
    // A load collective without contributing load cases takes part with zeros.
    r->hasData = 1;
    // The Exit hook also runs after a failed evaluation. Its refusal lowers only the returned
    // status; the folding below depends on target alone.
    if (!exitHook(r.get()))
        status = 0;
    if (target) {
        // The prefix names this collective in the source chain of each row. It is left out when
        // the getter has its own lastkollektiv entry, and it is added after the Exit hook, which
        // therefore sees the chain without it.
        if (r->sources && !c.getter->lastkollektiv) {
            ExtrInfo_Source d{EXTR_SRC_LK_PREFIX, 1.0f, 1.0f, k};
            for (int i = 0; i < r->values.rows; ++i)
                Prepend_ExtrInfo_Source(&d, Get_ExtrInfo_Extra_Entry(r->sources, i, 0));
        }
        Extr_Lastkollektiv_Result(r.get(), target);
    }
    return status;
}

// ---- Load-collective groups ------------------------------------------------------------------

namespace {

// The per-point calls of a group: the extremization point callback per component and side of
// the envelope (group without member values), or the load-collective point callback per member
// with the member hooks.
struct GruppeCalc {
    // Check, group and record are borrowed from the calling function and must outlive this object.
    // The status starts at 1 and is only ever lowered, so a single failure stays visible to the
    // end.
    Engine_Check &c;
    LastkollektivGruppe *g;
    LastkollektivGruppe_Result *r;
    int status = 1;

    // Needs the extremierung callback to be present, which the caller tests. Each active point
    // gets 2 * l calls, and each call has its own block of m check values.
    void envelopeCallbacks()
    {
        const int l = c.size.l, m = c.size.m;
        for (int i = 0; i < r->values.rows; ++i) {
            if (!c.active(i))
                continue;
            for (int j = 0; j < l; ++j)
                for (int side = 0; side < 2; ++side) {
                    // A row holds the l component blocks of side 0, then those of side 1. With l =
                    // 3 and m = 4, side 1 and component 2 give block 1 * 3 + 2 = 5, which starts
                    // at value 20.
                    double *checks = Get_Single_Row(&r->memberCheckValues, i) + size_t(side * l + j) * m;
                    ExtrInfo_Entry *e = r->sources ? Get_ExtrInfo_Entry(r->sources, i, j, side) : nullptr;
                    int bits = c.callbacks->extremierung(c.data, i, j, side, Envelope_Group(&r->values, i, j, side),
                                                         checks, g->extremierung, e);
                    // A return of 0 keeps the block in memberCheckValues but leaves the point's
                    // folded check values, sources and status alone.
                    if (bits)
                        Fold_Check_Row(&r->checkValues, r->checkSources, i, &r->status[i], checks, e, bits);
                }
        }
    }

    // Here the rows are divided by member slot instead of by side and component: slot j owns n
    // values in members and m values in memberCheckValues.
    void memberCallbacks()
    {
        // The member hooks expect a complete load-collective record, so one work record is built
        // for them and reused for each member. Without these hooks the copying is skipped
        // altogether.
        const bool memberHooks = c.memberHooks(r->flags);
        const int n = c.size.n, m = c.size.m;
        Owned_Lastkollektiv_Result work;
        if (memberHooks) {
            work.reset(Create_Lastkollektiv_Result(c.check, -1));
            if (!work) {
                Print_NWER_Message("Create_Lastkollektiv_Result: Nachweis %d: lk_result == NULL", c.number());
                status = 0;
                return;
            }
            // The record is filled by hand and not by an evaluation, so it has to be marked as
            // filled here.
            work->hasData = 1;
        }
        // The scratch entry naming the member, handed to the callback as the source of its values.
        Owned_ExtrInfo scratch(r->checkSources ? Create_ExtrInfo(1, 0, 1) : nullptr);
        ExtrInfo_Entry *scratchEntry = scratch ? Get_ExtrInfo_Extra_Entry(scratch.get(), 0, 0) : nullptr;
        for (int j = 0; j < r->slots; ++j) {
            // An empty slot is skipped but still counts, because j also selects the column block
            // in members and memberCheckValues.
            Lastkollektiv *member = Get_LastkollektivGruppe_Lastkollektiv(g, j);
            if (!member)
                continue;
            if (work) {
                // The work record still holds the previous member. Without this reset, inactive
                // points would hand that member's status and check values to the next Exit hook.
                std::memset(work->status, 0, sizeof(int) * size_t(work->values.rows));
                for (int i = 0; i < work->values.rows && i < r->members.rows; ++i) {
                    // Copies the block of slot j to the start of the work row. With n = 6, slot 2
                    // occupies values 12 to 17 of the member row.
                    std::memcpy(Get_Single_Row(&work->values, i), Get_Single_Row(&r->members, i) + size_t(j) * n,
                                sizeof(double) * size_t(n));
                    std::memset(Get_Single_Row(&work->checkValues, i), 0, sizeof(double) * size_t(m));
                }
                // A refusal leaves out just this member: it gets no callbacks, no folding and no
                // Exit hook, and the status of the group does not change.
                if (!Call_Engine_Hook(c, &Nachweis_Hook_Table::Init_LastkollektivGruppenLastkollektiv,
                                      nullptr, 0, g, member))
                    continue;
            }
            if (scratchEntry) {
                // The one scratch entry is set anew for each member, so it must be in place before
                // the point loop passes it to the callback and to the folding.
                ExtrInfo_Source d{EXTR_SRC_LASTKOLLEKTIV, 1.0f, 1.0f, member};
                Set_ExtrInfo_Source(&d, scratchEntry);
            }
            for (int i = 0; i < r->members.rows; ++i) {
                if (!c.active(i))
                    continue;
                double *values = Get_Single_Row(&r->members, i) + size_t(j) * n;
                double *checks = Get_Single_Row(&r->memberCheckValues, i) + size_t(j) * m;
                // The check pointer leads straight into the group record, so the results of each
                // member remain there beside the folded ones.
                int bits = c.callbacks->lastkollektiv(c.data, i, values, checks, member, scratchEntry);
                if (bits)
                    Fold_Check_Row(&r->checkValues, r->checkSources, i, &r->status[i], checks, scratchEntry, bits);
                // The Exit hook gets the bits of this member alone, while r->status gathers those
                // of all members. The row test is needed because the work record is sized
                // independently of the group record.
                if (work && i < work->values.rows) {
                    std::memcpy(Get_Single_Row(&work->checkValues, i), checks, sizeof(double) * size_t(m));
                    work->status[i] = bits;
                }
            }
            // A failing Exit hook is remembered in the status, but the remaining members are still
            // calculated.
            if (work && !Exit_Member_Hook(c, g, member, work.get()))
                status = 0;
        }
    }
};

}  // namespace

int Calc_LastkollektivGruppe_Nachweis_Result(Nachweis *check, LastkollektivGruppe *g,
                                             Nachweis_Result *target, int source)
{
    // Tested before anything else because the messages below need the number of the check.
    if (!check) {
        Print_NWER_Message("Calc_LastkollektivGruppe_Nachweis_Result: nachw == NULL");
        return 0;
    }
    const int nw = check->head.number;
    if (!g) {
        Print_NWER_Message("Calc_LastkollektivGruppe_Nachweis_Result: Nachweis %d: lgrp == NULL", nw);
        return 0;
    }
    Engine_Check c;
    if (!c.open(check, source)) {
        // After a failed open, c.data tells which of the two messages applies.
        if (!c.data)
            Print_NWER_Message("Calc_LastkollektivGruppe_Nachweis_Result: Nachweis %d: nwdata == NULL", nw);
        else
            Print_NWER_Message("Calc_LastkollektivGruppe_Nachweis_Result: Nachweis %d: nwdata->param == NULL",
                               nw);
        return 0;
    }
    const int gr = g->head.number;
    if (!Call_Engine_Hook(c, &Nachweis_Hook_Table::Init_LastkollektivGruppe,
                          "Init_LastkollektivGruppe: Nachweis %d, LastkollektivGruppe %d", gr, g))
        return 0;
    auto exitHook = [&](LastkollektivGruppe_Result *r) {
        return Call_Engine_Hook(c, &Nachweis_Hook_Table::Exit_LastkollektivGruppe,
                                "Exit_LastkollektivGruppe: Nachweis %d, LastkollektivGruppe %d", gr,
                                g, r);
    };
    // The Init hook has already succeeded, so this early return and the next one still owe the
    // Exit hook, with null in place of a record.
    if (!c.getter) {
        Print_NWER_Message("Calc_LastkollektivGruppe_Nachweis_Result: Nachweis %d: get_result == NULL", nw);
        exitHook(nullptr);
        return 0;
    }
    Owned_Gruppe_Result r(Create_LastkollektivGruppe_Result(g, source));
    if (!r) {
        Print_NWER_Message("Calc_LastkollektivGruppe_Nachweis_Result: Create_LastkollektivGruppe_Result == NULL");
        exitHook(nullptr);
        return 0;
    }
    // This flag decides three things together: whether the evaluation stores member values, which
    // callback loop runs, and whether the sources get the group prefix. They must stay in step,
    // since memberCallbacks reads what the evaluation stored.
    const bool keepMembers = (r->flags & GRUPPE_MIT_LASTKOLLEKTIVEN) != 0;
    Getter_Adapter adapter{c.getter, -1, c.size.rows};
    Eval_Gruppe_Context K{};
    K.options = keepMembers ? EVAL_GRUPPE_KEEP_MEMBERS : 0;
    Set_Gruppe_Adapters(&K, &adapter);
    // The evaluation writes into the record's own member matrix, so the stride passed with it must
    // be that of the same matrix.
    K.store = keepMembers ? r->members.values : nullptr;
    K.storeStride = r->members.stride;
    K.rows = r->values.rows;
    K.components = c.size.n;
    K.result = r->values;
    K.sources = r->sources;
    GruppeCalc calc{c, g, r.get()};
    if (!Eval_LastkollektivGruppe(g, &K)) {
        Print_NWER_Message("Calc_LastkollektivGruppeResults: Nachweis %d, LastkollektivGruppe %d", nw, gr);
        calc.status = 0;
    } else if (c.callbacks) {
        Hook_LoopStart();
        // At most one loop runs. If the callback matching the mode is missing, the other one is
        // not used in its place.
        if (!keepMembers && c.callbacks->extremierung)
            calc.envelopeCallbacks();
        else if (keepMembers && c.callbacks->lastkollektiv)
            calc.memberCallbacks();
        // Comes after both loops because these callbacks work on the folded check values of a
        // point, which are complete only now.
        if (c.callbacks->value || c.callbacks->row)
            Apply_Point_Value_Callbacks(c.data, r->status, &r->checkValues, c.callbacks->value,
                                        c.callbacks->row);
    }
    r->hasData = 1;
    if (!exitHook(r.get()))
        calc.status = 0;
    if (target) {
        // With kept members the scratch entry already names the member as source, so the group is
        // put in front only in envelope mode.
        if (r->sources && !keepMembers) {
            Prefix_Envelope_Sources(r->sources, nullptr, g);
            Prefix_Check_Sources(r->checkSources, nullptr, g);
        }
        Extr_LastkollektivGruppe_Result(r.get(), target);
    }
    return calc.status;
}

// ---- Extremizations --------------------------------------------------------------------------

int Calc_Extremierung_Result(Nachweis *check, Extremierung *e, Nachweis_Result *target,
                             Extremierung_Result **out, int source)
{
    // Cleared first, so that every early return leaves the caller with null and not with an old
    // pointer.
    if (out)
        *out = nullptr;
    Engine_Check c;
    if (!e || !c.open(check, source))
        return 0;
    const int ex = e->head.number;
    if (!Call_Engine_Hook(c, &Nachweis_Hook_Table::Init_Extremierung,
                          "Init_Extremierung: Nachweis %d, Extremierung %d", ex, e))
        return 0;
    auto exitHook = [&](Extremierung_Result *r) {
        return Call_Engine_Hook(c, &Nachweis_Hook_Table::Exit_Extremierung,
                                "Exit_Extremierung: Nachweis %d, Extremierung %d", ex, e, r);
    };
    Owned_Extremierung_Result r(c.getter ? Create_Extremierung_Result(check, source) : nullptr);
    if (!r) {
        exitHook(nullptr);
        return 0;
    }
    Getter_Adapter adapter{c.getter, -1, c.size.rows};
    Eval_MinMax_Context E{};
    Set_MinMax_Adapters(&E, &adapter);
    E.result = r->values;
    E.sources = r->sources;
    int status = 1;
    // There are three outcomes: a failed evaluation gives status 0, a successful one without data
    // keeps status 1 but skips callbacks and hasData, and one with data runs the callbacks.
    if (!Eval_Extremierung(e, &E))
        status = 0;
    else if (E.hasData) {
        Point_Callback_Table *cb = c.callbacks;
        if (cb && cb->extremierung) {
            Hook_LoopStart();
            const int l = c.size.l, m = c.size.m;
            for (int i = 0; i < r->values.rows; ++i) {
                if (!c.active(i))
                    continue;
                for (int j = 0; j < l; ++j)
                    for (int side = 0; side < 2; ++side) {
                        // Same layout as in a group envelope: block side * l + j of m values, so
                        // side 0 comes first.
                        double *checks = Get_Single_Row(&r->groupCheckValues, i) + size_t(side * l + j) * m;
                        ExtrInfo_Entry *src = r->sources ? Get_ExtrInfo_Entry(r->sources, i, j, side) : nullptr;
                        int bits = cb->extremierung(c.data, i, j, side, Envelope_Group(&r->values, i, j, side),
                                                    checks, e, src);
                        if (bits)
                            Fold_Check_Row(&r->checkValues, r->checkSources, i, &r->status[i], checks, src, bits);
                    }
            }
        }
        if (cb && (cb->value || cb->row))
            Apply_Point_Value_Callbacks(c.data, r->status, &r->checkValues, cb->value, cb->row);
        // Set only when the evaluation delivered data, unlike for collectives and groups, which
        // take part in any case.
        r->hasData = 1;
    }
    if (!exitHook(r.get()))
        status = 0;
    if (target) {
        // The extremization is put in front of the chains before the folding, so that the entries
        // handed to the target already name it.
        Prefix_Envelope_Sources(r->sources, e, nullptr);
        Prefix_Check_Sources(r->checkSources, e, nullptr);
        Extr_Extremierung_Result(r.get(), target);
    }
    // Ownership passes to the caller, who frees the record with Free_Extremierung_Result. This
    // must stay the last use of r; without out, the owner frees the record itself.
    if (out)
        *out = r.release();
    return status;
}

int Calc_Extremierung_Nachweis_Result(Nachweis *check, Extremierung *e, Nachweis_Result *target,
                                      int source)
{
    Engine_Check c;
    if (!e || !c.open(check, source))
        return 0;
    const int subs = Count_Extremierung_Unterextremierungen(e);
    // Without sub-extremizations the result goes directly into target, and the Total hooks are not
    // called.
    if (subs <= 0) {
        Extremierung_Result *raw = nullptr;
        int status = Calc_Extremierung_Result(check, e, target, &raw, source);
        Free_Extremierung_Result(raw);
        return status;
    }
    const int ex = e->head.number;
    // Gathers the envelope over the sub-extremizations, so that the Exit hook sees it as a whole
    // before target is touched. If the creation fails, the loop is skipped and the Exit hook gets
    // null.
    Owned_Nachweis_Result total(Create_Nachweis_Result(check, source));
    if (!Call_Engine_Hook(c, &Nachweis_Hook_Table::Init_ExtremierungTotal,
                          "Init_ExtremierungTotal: Nachweis %d, Extremierung %d", ex, e))
        return 0;
    int status = total ? 1 : 0;
    // The first failing sub-extremization ends the loop, while an empty slot is merely passed
    // over.
    for (int i = 0; i < subs && status; ++i) {
        Extremierung *sub = Get_Extremierung_Unterextremierung(e, i);
        if (!sub)
            continue;
        Hook_Checkpoint(1);
        Extremierung_Result *raw = nullptr;
        // The sub-result reaches total through the target argument; the raw record is not needed
        // afterwards and is freed at once.
        status = Calc_Extremierung_Result(check, sub, total.get(), &raw, source);
        Free_Extremierung_Result(raw);
    }
    if (!Call_Engine_Hook(c, &Nachweis_Hook_Table::Exit_ExtremierungTotal,
                          "Exit_ExtremierungTotal: Nachweis %d, Extremierung %d", ex, e, total.get()))
        status = 0;
    // If nothing was gathered, target stays unchanged.
    if (target && total && total->hasData)
        Extr_Nachweis_Result(total.get(), target);
    return status;
}
