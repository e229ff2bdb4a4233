/*
 * Computes min/max envelopes by walking checks, extremizations and load collectives down to single
 * load cases, whose values come from the caller's source callbacks. Each load case is weighted
 * with the factors of its row and then added to the envelope or compared with it. The levels above
 * a row share one scheme: the first part goes straight into the empty target, later parts go into
 * a temporary that is folded in afterwards. The flag hasData steers this, so a level clears it
 * before it starts. A source without a result is skipped, while a failed allocation makes the
 * evaluation return 0. The last functions derive a node limit from the memory needed per node.
 */
#include "orvoextr/extrem/extreval.h"

#include "kvtlib/kvtmem.h"
#include "kvtlib/ptrarr.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/einwirkung/lastobjekt.h"

#include <algorithm>
#include <cstring>

namespace {

const char *const kTag = "extreval";
// Equals 2^31 - 8, the largest multiple of 8 below 2^31. The node limits divide it by the bytes
// per node.
const unsigned int kNodeBytes = 0x7ffffff8u;

// Load cases of one kind from 30 to 56 exclude each other: within a kind they are extremized, and
// the results of different kinds are added.
bool isAlternativeKind(int k) { return k >= 30 && k <= 56; }

// Marks the envelope as empty but keeps its buffer and the old numbers in it. The next write must
// therefore be an Init, which the callers choose by testing hasData.
void emptyEnvelope(Eval_MinMax_Context *E)
{
    E->hasData = 0;
    if (E->sources)
        Reset_ExtrInfo(E->sources);
}

// Allocates the min/max data of an envelope when missing: rows x 2 l c doubles (at least one),
// l the leading components of the envelope.
bool ensureMinMax(Result_MinMax &r)
{
    // An existing buffer is used with its own stride and offsets; it must already fit the
    // dimensions.
    if (r.values)
        return true;
    int c = r.components, l = Get_MinMax_Groups(&r);
    size_t n = std::max<size_t>(1, size_t(r.rows) * 2 * size_t(l) * size_t(c));
    r.values = static_cast<double *>(KVTCalloc(kTag, __LINE__, "null", n, sizeof(double)));
    // Each row holds the minimum block followed by the maximum block: with 6 leading and 6
    // components the stride is 72 and the maxima start at 36.
    r.stride = 2 * l * c;
    r.minOffset = 0;
    r.maxOffset = l * c;
    return r.values != nullptr;
}

// Same as ensureMinMax for a plain result, which has one double per component and row.
bool ensureSingle(Result_Values &r)
{
    if (r.values)
        return true;
    size_t n = std::max<size_t>(1, size_t(r.rows) * size_t(r.components));
    r.values = static_cast<double *>(KVTCalloc(kTag, __LINE__, "null", n, sizeof(double)));
    r.stride = r.components;
    return r.values != nullptr;
}

// Kind 1 points to an action itself, kind 2 to a load case, whose owner is the action. The kind
// must be tested before the cast, as target is untyped.
Einwirkung *actionOfRow(const ExtremierungsZeile *row)
{
    if (!row->target)
        return nullptr;
    if (row->kind == 1)
        return static_cast<Einwirkung *>(row->target);
    if (row->kind == 2)
        return static_cast<Lastfall *>(row->target)->owner;
    return nullptr;
}

// Calls f for each load case of the action and skips empty slots. It cannot be stopped early, so
// callers that may fail keep their own flag.
template <class F> void forEachLastfall(Einwirkung *a, F f)
{
    if (!a)
        return;
    int n = Get_PtrArr_Count(a->lastfaelle);
    for (int i = 0; i < n; ++i)
        if (Lastfall *lc = static_cast<Lastfall *>(Get_PtrArr_Item(a->lastfaelle, i)))
            f(lc);
}

// A temporary envelope of the same dimensions and sources as the target, with its own buffer and
// its own sources table; freed by its destructor on every path.
struct Temp {
    Eval_MinMax_Context ctx{};
    bool ok = true;
    explicit Temp(const Eval_MinMax_Context *E)
    {
        ctx.lastfallSource = E->lastfallSource;
        ctx.actionSource = E->actionSource;
        ctx.user = E->user;
        // Takes over the dimensions but no values; the buffer is allocated when a row or group
        // result is first written into it.
        ctx.result.rows = E->result.rows;
        ctx.result.components = E->result.components;
        ctx.result.leading = E->result.leading;
        if (E->sources) {
            ctx.sources = Create_ExtrInfo_Like(E->sources);
            // A constructor cannot return a failure, so users must test ok before they use the
            // temporary.
            ok = ctx.sources != nullptr;
        }
    }
    ~Temp()
    {
        KVTFree(kTag, __LINE__, "null", ctx.result.values);
        Free_ExtrInfo(ctx.sources);
    }
    // A copy would free the same buffer and table twice.
    Temp(const Temp &) = delete;
    Temp &operator=(const Temp &) = delete;
};

// ADD is for parts that act together, EXTR for parts of which one governs.
enum Combine { COMBINE_ADD, COMBINE_EXTR };

void combineInto(Eval_MinMax_Context *T, Eval_MinMax_Context *E, Combine how)
{
    // Uses the smaller component count, so neither buffer is read or written beyond its columns.
    int c = std::min(T->result.components, E->result.components);
    if (!E->hasData) {
        // Only reached when the target was emptied in between: take the temporary as it is.
        if (E->sources && T->sources)
            Init_MinMax_From_MinMax_Src(&T->result, 0, c, &E->result, 0, 0, 1.0, 1.0, T->sources, E->sources);
        else
            Init_MinMax_From_MinMax(&T->result, 0, c, &E->result, 0, 0, 1.0, 1.0);
        E->hasData = 1;
        return;
    }
    // The sources can be carried along when both sides have a table; otherwise the values alone
    // are combined.
    bool src = E->sources && T->sources;
    if (how == COMBINE_ADD) {
        if (src)
            Add_MinMax_To_MinMax_Src(&T->result, 0, c, &E->result, 0, 0, 1.0, 1.0, T->sources, E->sources);
        else
            Add_MinMax_To_MinMax(&T->result, 0, c, &E->result, 0, 0, 1.0, 1.0);
    } else {
        if (src)
            Extr_MinMax_To_MinMax_Src(&T->result, 0, c, &E->result, 0, 0, 1.0, 1.0, T->sources, E->sources);
        else
            Extr_MinMax_To_MinMax(&T->result, 0, c, &E->result, 0, 0, 1.0, 1.0);
    }
}

// "First into E, then into the temporary": after a part was evaluated into the current target,
// switch to the temporary once E holds data, or fold the temporary into E.
struct Sequence {
    Eval_MinMax_Context *E;
    Temp &T;
    Combine how;
    // Depends on the current hasData, so it must be asked anew before each part, and the same
    // pointer then has to go to after().
    Eval_MinMax_Context *target() { return E->hasData ? &T.ctx : E; }
    void after(Eval_MinMax_Context *t)
    {
        // Nothing to fold when the part went straight into E or the temporary stayed empty.
        if (t == &T.ctx && t->hasData)
            combineInto(t, E, how);
    }
};

// Looks at direct members of the folder; a null folder matches the load cases that are in none.
bool hasLastfallIn(Einwirkung *a, LastfallGruppe *folder)
{
    bool found = false;
    forEachLastfall(a, [&](Lastfall *lc) { found = found || lc->gruppe == folder; });
    return found;
}

// Declared ahead because it and Eval_Extremierung_Zeile call each other: a load case can lead to a
// whole derived action.
int evalLastfallRow(ExtremierungsZeile *row, Lastfall *L, Eval_MinMax_Context *E,
                    Einwirkung *leading, int pass, LastfallGruppe *folder);

}  // namespace

// Adds the contribution of one row to E without clearing it, so successive rows accumulate. Pass
// -1 takes the non-alternative load cases, a pass from 30 to 56 just the alternatives of that
// kind. The folder restricts both to its direct load cases, null meaning those in no folder. A row
// that contributes nothing returns 1.
int Eval_Extremierung_Zeile(ExtremierungsZeile *row, Eval_MinMax_Context *E, Einwirkung *leading,
                            int pass, LastfallGruppe *folder)
{
    if (!row || !E)
        return 0;
    if (!E->result.values) {
        if (!ensureMinMax(E->result))
            return 0;
        // A buffer just allocated holds no result, whatever the flag said before.
        E->hasData = 0;
    }
    if (!row->target)
        return 1;
    if (row->kind == 1) {
        Einwirkung *A = static_cast<Einwirkung *>(row->target);
        if (E->actionSource) {
            // A stored envelope of the whole action is taken once per extremization: in the
            // pass of the non-alternative load cases at the folder level "none".
            if (pass >= 0 || folder)
                return 1;
            Result_MinMax ans{};
            if (!E->actionSource(A, E->user, &ans))
                return 1;
            // f4 applies to the leading action, f3 to the others; f2 and f1 give the two factors.
            // With f1 1.35, f2 1.0, f3 0.7 and f4 1.0 the leading action gets 1.0 and 1.35,
            // another one 0.7 and 0.945.
            double x = A == leading ? row->f4 : row->f3;
            int m = std::min(E->result.components, ans.components);
            if (!E->hasData) {
                Init_MinMax_From_MinMax(&ans, 0, m, &E->result, 0, 0, x * row->f2, x * row->f1);
                E->hasData = 1;
            } else
                Add_MinMax_To_MinMax(&ans, 0, m, &E->result, 0, 0, x * row->f2, x * row->f1);
            return 1;
        }
        if (!E->lastfallSource)
            return 1;
        int ok = 1;
        forEachLastfall(A, [&](Lastfall *lc) {
            // After a failure the remaining load cases are passed over, as the loop itself runs
            // on.
            if (ok)
                ok = evalLastfallRow(row, lc, E, leading, pass, folder);
        });
        return ok;
    }
    if (row->kind == 2)
        return evalLastfallRow(row, static_cast<Lastfall *>(row->target), E, leading, pass, folder);
    return 1;
}

namespace {

// Handles one load case for a row: checks folder and kind, follows a derived action if there is
// one, and otherwise fetches the values, weights them and puts them into E.
int evalLastfallRow(ExtremierungsZeile *row, Lastfall *L, Eval_MinMax_Context *E,
                    Einwirkung *leading, int pass, LastfallGruppe *folder)
{
    if (L->gruppe != folder)
        return 1;
    int k = Get_Lastfall_Kind(L, row);
    // Kind 32 is used in pass 32 alone, whereas pass -1 accepts every kind outside 30 to 56.
    if (!(k == pass || (!isAlternativeKind(k) && pass < 0)))
        return 1;
    if (k == 0 && L->derived) {
        // The load case stands for its derived action, so a copy of the row is pointed at that
        // action and keeps the factors. The copy leaves the stored row unchanged.
        ExtremierungsZeile copy = *row;
        copy.kind = 1;
        copy.target = L->derived;
        Eval_Einwirkung_Source saved = E->actionSource;
        // With an action source set, the call below would ask for a stored envelope of the derived
        // action instead of walking its load cases. The source is put back afterwards for the rows
        // that follow.
        E->actionSource = nullptr;
        int ok = Eval_Extremierung_Zeile(&copy, E, leading, pass, folder);
        E->actionSource = saved;
        return ok;
    }
    if (!E->lastfallSource)
        return 1;
    Result_Values ans{};
    // No result for this load case is no error; it just contributes nothing.
    if (!E->lastfallSource(L, E->user, &ans))
        return 1;
    // The second test matters when there is no leading action: a load case without owner would
    // otherwise match null and get f4.
    bool lead = L->owner == leading && leading;
    double x = lead ? row->f4 : row->f3;
    double a = x * row->f2, b = x * row->f1;
    int m = std::min(E->result.components, ans.components);
    // d1 describes the contribution weighted with a, d2 the one weighted with b. Both keep the two
    // partial factors apart, so the table shows more than their product.
    ExtrInfo_Source d1{EXTR_SRC_LASTFALL | (lead ? 3 : 1), float(row->f2), float(x), L};
    ExtrInfo_Source d2{EXTR_SRC_LASTFALL, float(row->f1), float(x), L};
    ExtrInfo *s = E->sources;
    // The first contribution sets the envelope, since the buffer may still hold old numbers. Later
    // ones are added, or extremized when they are alternatives of the current kind.
    if (!E->hasData) {
        if (s)
            Init_MinMax_From_Single_Src(&ans, 0, m, &E->result, 0, 0, a, b, &d1, &d2, s);
        else
            Init_MinMax_From_Single(&ans, 0, m, &E->result, 0, 0, a, b);
        E->hasData = 1;
    } else if (!isAlternativeKind(k)) {
        if (s)
            Add_Single_To_MinMax_Src(&ans, 0, m, &E->result, 0, 0, a, b, &d1, &d2, s);
        else
            Add_Single_To_MinMax(&ans, 0, m, &E->result, 0, 0, a, b);
    } else {
        if (s)
            Extr_Single_To_MinMax_Src(&ans, 0, m, &E->result, 0, 0, a, b, &d1, &d2, s);
        else
            Extr_Single_To_MinMax(&ans, 0, m, &E->result, 0, 0, a, b);
    }
    return 1;
}

// Calls f with the position and the row until f returns false. Empty slots are skipped, but
// positions still count them, so they can be compared between nested loops.
template <class F> void forEachRow(Extremierung *e, F f)
{
    int n = Count_Extremierung_Zeilen(e);
    for (int i = 0; i < n; ++i)
        if (ExtremierungsZeile *row = Get_Extremierung_Zeile(e, i))
            if (!f(i, row))
                return;
}

}  // namespace

// Evaluates the load cases lying directly in one folder in two stages: first the sum of all
// non-alternative ones, then one pass per alternative kind, whose extremes are added to that sum.
int Eval_Extremierung_Lastfaelle(Extremierung *e, Eval_MinMax_Context *E, Einwirkung *leading,
                                 LastfallGruppe *folder)
{
    if (!e || !E)
        return 0;
    emptyEnvelope(E);
    // With this option and a leading action, a row counts if its action has type 0 or is the
    // leading one; the other actions are left out.
    bool restricted = leading && (e->head.type & EXTR_OHNE_LEITEINWIRKUNG);
    auto takes = [&](ExtremierungsZeile *row) {
        if (!row->target)
            return false;
        if (!restricted)
            return true;
        Einwirkung *A = actionOfRow(row);
        return A && (A->head.type == 0 || A == leading);
    };
    // Indexed directly by kind, hence 57 entries for kinds up to 56.
    bool counted[57] = {};
    int ok = 1;
    forEachRow(e, [&](int, ExtremierungsZeile *row) {
        if (!takes(row))
            return true;
        ok = Eval_Extremierung_Zeile(row, E, leading, -1, folder);
        // With an action source, action rows take no part in the alternative passes, so their
        // kinds need no pass. The folder is not looked at here; a kind that occurs elsewhere just
        // gives an empty pass.
        if (row->kind == 1 && !E->actionSource && E->lastfallSource)
            forEachLastfall(static_cast<Einwirkung *>(row->target), [&](Lastfall *lc) {
                int k = Get_Lastfall_Kind(lc, row);
                if (isAlternativeKind(k))
                    counted[k] = true;
            });
        else if (row->kind == 2 && E->lastfallSource) {
            int k = Get_Lastfall_Kind(static_cast<Lastfall *>(row->target), row);
            if (isAlternativeKind(k))
                counted[k] = true;
        }
        return ok != 0;
    });
    if (!ok)
        return 0;
    Temp T(E);
    if (!T.ok)
        return 0;
    Sequence seq{E, T, COMBINE_ADD};
    for (int j = 30; j <= 56; ++j) {
        if (!counted[j])
            continue;
        Eval_MinMax_Context *t = seq.target();
        // The temporary still holds the previous kind, and alternatives must be compared within
        // their own kind. If kinds 30 and 31 occur, the extremes of 30 are added to E before those
        // of 31 are formed.
        t->hasData = 0;
        if (t->sources)
            Reset_ExtrInfo(t->sources);
        forEachRow(e, [&](int, ExtremierungsZeile *row) {
            if (takes(row))
                ok = Eval_Extremierung_Zeile(row, t, leading, j, folder);
            return ok != 0;
        });
        if (!ok)
            return 0;
        seq.after(t);
    }
    return 1;
}

// Evaluates a folder with everything below it: first its own load cases, then each direct
// subfolder by recursion. A null folder is the top level.
int Eval_Extremierung_LastfallGruppe(Extremierung *e, Eval_MinMax_Context *E, Einwirkung *leading,
                                     LastfallGruppe *folder)
{
    if (!e || !E)
        return 0;
    emptyEnvelope(E);
    bool any = false;
    forEachRow(e, [&](int, ExtremierungsZeile *row) {
        // One load case in this folder is enough, so the loop stops at the first hit. Without one
        // the step below is skipped and E stays empty for the first subfolder.
        any = hasLastfallIn(actionOfRow(row), folder);
        return !any;
    });
    if (any && !Eval_Extremierung_Lastfaelle(e, E, leading, folder))
        return 0;
    Temp T(E);
    if (!T.ok)
        return 0;
    // Kind 30 makes the subfolders exclude each other and also the folder's own load cases; with
    // any other kind the parts are added.
    int rule = Get_LastfallGruppe_Kind(folder, e->owner);
    Sequence seq{E, T, rule == 30 ? COMBINE_EXTR : COMBINE_ADD};
    int ok = 1;
    forEachRow(e, [&](int i, ExtremierungsZeile *row) {
        Einwirkung *A = actionOfRow(row);
        if (!A)
            return true;
        // The recursion evaluates all rows of e for a subfolder, so an action named by several
        // rows must have its folders walked once, or they would count repeatedly.
        bool earlier = false;
        forEachRow(e, [&](int i2, ExtremierungsZeile *r2) {
            if (i2 >= i)
                return false;
            earlier = earlier || actionOfRow(r2) == A;
            return true;
        });
        if (earlier)
            return true;
        int n = Get_PtrArr_Count(A->gruppen);
        for (int k = 0; k < n && ok; ++k) {
            LastfallGruppe *sub = static_cast<LastfallGruppe *>(Get_PtrArr_Item(A->gruppen, k));
            // Accepts direct children alone; deeper folders are reached through the recursion from
            // their parent.
            if (!sub || sub->parent != folder)
                continue;
            Eval_MinMax_Context *t = seq.target();
            // The call empties t first, so the temporary can be reused for each subfolder without
            // a reset here.
            ok = Eval_Extremierung_LastfallGruppe(e, t, leading, sub);
            if (ok && t == E && E->hasData)
                continue;  // the next folder goes to the temporary
            if (ok)
                seq.after(t);
        }
        return ok != 0;
    });
    return ok;
}

// Lets each variable action (type other than 0) lead in turn and forms the extremes over these
// variants. An evaluation without leading action follows when it can add something.
int Eval_Extremierung_Varianten(Extremierung *e, Eval_MinMax_Context *E)
{
    if (!e || !E)
        return 0;
    emptyEnvelope(E);
    // Starting at 1 with this option forces the evaluation without leading action at the end.
    int equal = (e->head.type & EXTR_OHNE_LEITEINWIRKUNG) ? 1 : 0;
    int variants = 0;
    Temp T(E);
    if (!T.ok)
        return 0;
    Sequence seq{E, T, COMBINE_EXTR};
    int ok = 1;
    auto variable = [&](ExtremierungsZeile *row) {
        Einwirkung *A = actionOfRow(row);
        return A && A->head.type != 0 ? A : nullptr;
    };
    forEachRow(e, [&](int i, ExtremierungsZeile *row) {
        Einwirkung *A = variable(row);
        if (!A)
            return true;
        // With equal factors it makes no difference whether this action leads, so it gets no
        // variant of its own; the final evaluation covers it.
        if (row->f3 == row->f4) {
            ++equal;
            return true;
        }
        // An action spread over several rows leads once. Rows with equal factors do not count
        // here, as they started no variant.
        bool earlier = false;
        forEachRow(e, [&](int i2, ExtremierungsZeile *r2) {
            if (i2 >= i)
                return false;
            earlier = earlier || (variable(r2) == A && r2->f3 != r2->f4);
            return true;
        });
        if (earlier)
            return true;
        Eval_MinMax_Context *t = seq.target();
        ok = Eval_Extremierung_LastfallGruppe(e, t, A, nullptr);
        if (!ok)
            return false;
        if (t->hasData)
            ++variants;
        seq.after(t);
        return true;
    });
    if (!ok)
        return 0;
    // Two actions with f3 0.7 and f4 1.0 give two variants and end here. A third one with f3 equal
    // to f4 raises equal to 1, and the evaluation without leading action is made as well. The same
    // happens when no variant delivered data.
    if (variants > 0 && equal == 0)
        return 1;
    Eval_MinMax_Context *t = seq.target();
    if (!Eval_Extremierung_LastfallGruppe(e, t, nullptr, nullptr))
        return 0;
    seq.after(t);
    return 1;
}

// Without sub-extremizations the rows of e itself are evaluated. With them, e's own rows are not
// used and the result is the envelope over the subs, each taken by its variants.
int Eval_Extremierung(Extremierung *e, Eval_MinMax_Context *E)
{
    if (!e || !E)
        return 0;
    int n = Count_Extremierung_Unterextremierungen(e);
    if (n <= 0)
        return Eval_Extremierung_Varianten(e, E);
    emptyEnvelope(E);
    Temp T(E);
    if (!T.ok)
        return 0;
    Sequence seq{E, T, COMBINE_EXTR};
    for (int i = 0; i < n; ++i) {
        Extremierung *sub = Get_Extremierung_Unterextremierung(e, i);
        if (!sub)
            continue;
        Eval_MinMax_Context *t = seq.target();
        if (!Eval_Extremierung_Varianten(sub, t))
            return 0;
        seq.after(t);
    }
    return 1;
}

// ---- Load collectives -------------------------------------------------------------------------

namespace {

// Adds one row of a collective to S. An action row is split into one row per load case with the
// same factors, and all of them are summed: collectives know no alternatives, passes or folders.
int evalLastkollektivZeile(const LastkollektivZeile *row, Eval_Single_Context *S)
{
    if (!ensureSingle(S->result))
        return 0;
    if (!row->target || !S->lastfallSource)
        return 1;
    if (row->kind == 1) {
        int ok = 1;
        forEachLastfall(static_cast<Einwirkung *>(row->target), [&](Lastfall *lc) {
            LastkollektivZeile copy = *row;
            copy.kind = 2;
            copy.target = lc;
            if (ok)
                ok = evalLastkollektivZeile(&copy, S);
        });
        return ok;
    }
    if (row->kind != 2)
        return 1;
    Lastfall *L = static_cast<Lastfall *>(row->target);
    // As in the extremization, the load case is replaced by its derived action. The base kind is
    // used because there is no extremization row that could change it.
    if (Get_Lastfall_Base_Kind(L) == 0 && L->derived) {
        LastkollektivZeile copy = *row;
        copy.kind = 1;
        copy.target = L->derived;
        return evalLastkollektivZeile(&copy, S);
    }
    Result_Values ans{};
    if (!S->lastfallSource(L, S->user, &ans))
        return 1;
    int m = std::min(S->result.components, ans.components);
    // Both factors act as one product: f1 1.35 and f2 0.7 give 0.945.
    double f = row->f2 * row->f1;
    ExtrInfo_Source d{EXTR_SRC_LASTFALL, float(row->f1), float(row->f2), L};
    if (!S->hasData) {
        Copy_Single_Scaled_Src(&ans, 0, m, &S->result, 0, 0, f, S->sources ? &d : nullptr, S->sources);
        S->hasData = 1;
    } else
        Add_Single_Scaled_Src(&ans, 0, m, &S->result, 0, 0, f, S->sources ? &d : nullptr, S->sources);
    return 1;
}

}  // namespace

// Sums the rows from load cases when a load-case source is set; otherwise takes the finished
// values of the whole collective from the other source. S->hasData stays 0 when neither delivers
// anything, so callers must test it besides the return value.
int Eval_Lastkollektiv(Lastkollektiv *k, Eval_Single_Context *S)
{
    if (!k || !S)
        return 0;
    S->hasData = 0;
    if (S->sources)
        Reset_ExtrInfo(S->sources);
    if (S->lastfallSource) {
        int n = Count_Lastkollektiv_Zeilen(k);
        for (int i = 0; i < n; ++i) {
            LastkollektivZeile *row = Get_Lastkollektiv_Zeile(k, i);
            if (row && row->target && !evalLastkollektivZeile(row, S))
                return 0;
        }
        return 1;
    }
    if (!S->lastkollektivSource)
        return 1;
    if (!ensureSingle(S->result))
        return 0;
    Result_Values ans{};
    if (S->lastkollektivSource(k, S->user, &ans)) {
        int m = std::min(S->result.components, ans.components);
        // Names the collective as origin in the sources table, since no single load case is known
        // here.
        ExtrInfo_Context c{nullptr, 0, -1, k, nullptr, nullptr, nullptr};
        ExtrInfo_Source d{EVAL_SRC_LK_GRUPPE, 1.0f, 1.0f, &c};
        Copy_Single_Scaled_Src(&ans, 0, m, &S->result, 0, 0, 1.0, S->sources ? &d : nullptr, S->sources);
        S->hasData = 1;
    }
    return 1;
}

// Forms the extremes over the members of a group. On request it also keeps the values of each
// member in K->store. The result buffer and the store pass to the caller, who must free them, as
// Eval_Nachweis does.
int Eval_LastkollektivGruppe(LastkollektivGruppe *g, Eval_Gruppe_Context *K)
{
    if (!g || !K)
        return 0;
    const Type_Ops *ops = g->ops;
    // The members are reached through the group's function table; without a count function the
    // group is treated as empty.
    int n = ops && ops->count ? ops->count(g, ops) : 0;
    K->hasData = 0;
    if (K->sources)
        Reset_ExtrInfo(K->sources);
    // One buffer serves all members: Eval_Lastkollektiv clears hasData each time and the next
    // member overwrites the values.
    Eval_Single_Context tmp{};
    tmp.lastfallSource = K->lastfallSource;
    tmp.lastkollektivSource = K->lastkollektivSource;
    tmp.user = K->user;
    tmp.result.rows = K->rows;
    tmp.result.components = K->components;
    // The member buffer is freed on every path: a result fetch may throw (a check run's abort).
    struct FreeMember {
        // A reference, because the buffer is allocated during the loop; a copy taken here would
        // still be null at the end.
        double *&values;
        ~FreeMember() { KVTFree(kTag, __LINE__, "null", values); }
    } freeMember{tmp.result.values};
    int c = K->components;
    int ok = 1;
    for (int i = 0; i < n && ok; ++i) {
        Lastkollektiv *L = ops->get ? ops->get(g, i, ops) : nullptr;
        if (!L)
            continue;
        if (!Eval_Lastkollektiv(L, &tmp)) {
            ok = 0;
            break;
        }
        if (!tmp.hasData)
            continue;
        if (K->options & EVAL_GRUPPE_KEEP_MEMBERS) {
            if (!K->store) {
                // A store row holds all members side by side. With 3 members and 6 components, row
                // 2 of member 1 starts at 2 * 18 + 6 = 42. The slot of a member without data is
                // left unwritten.
                K->storeStride = n * c;
                size_t count = std::max<size_t>(1, size_t(K->rows) * size_t(K->storeStride));
                K->store = static_cast<double *>(KVTCalloc(kTag, __LINE__, "null", count, sizeof(double)));
                if (!K->store) {
                    ok = 0;
                    break;
                }
            }
            for (int r = 0; r < K->rows; ++r)
                std::memcpy(K->store + size_t(r) * K->storeStride + size_t(i) * c,
                            tmp.result.values + size_t(r) * tmp.result.stride, sizeof(double) * size_t(c));
        }
        if (!ensureMinMax(K->result)) {
            ok = 0;
            break;
        }
        ExtrInfo_Context ctx{nullptr, i, -1, L, nullptr,
                             (K->options & EVAL_GRUPPE_KEEP_MEMBERS) ? g : nullptr, nullptr};
        ExtrInfo_Source d{EVAL_SRC_LK_GRUPPE, 1.0f, 1.0f, &ctx};
        // The first member with data sets the envelope, whatever its position. The factors are
        // 1.0, as the rows were weighted already.
        if (!K->hasData) {
            if (K->sources)
                Init_MinMax_From_Single_Src(&tmp.result, 0, c, &K->result, 0, 0, 1.0, 1.0, &d, &d, K->sources);
            else
                Init_MinMax_From_Single(&tmp.result, 0, c, &K->result, 0, 0, 1.0, 1.0);
            K->hasData = 1;
        } else if (K->sources)
            Extr_Single_To_MinMax_Src(&tmp.result, 0, c, &K->result, 0, 0, 1.0, 1.0, &d, &d, K->sources);
        else
            Extr_Single_To_MinMax(&tmp.result, 0, c, &K->result, 0, 0, 1.0, 1.0);
    }
    return ok;
}

// Forms the extremes over the parts of a check picked by the selection bits: extremizations,
// single collectives and collective groups. All three blocks work on the same envelope, so a later
// block compares with what the earlier ones left.
int Eval_Nachweis(Nachweis *n, Eval_MinMax_Context *E, int selection)
{
    if (!n || !E)
        return 0;
    emptyEnvelope(E);
    Temp T(E);
    if (!T.ok)
        return 0;
    Sequence seq{E, T, COMBINE_EXTR};
    if (selection & EVAL_EXTREMIERUNGEN) {
        for (int i = 0; i < Get_PtrArr_Count(n->extremierungen); ++i) {
            Extremierung *e = static_cast<Extremierung *>(Get_PtrArr_Item(n->extremierungen, i));
            if (!e)
                continue;
            Eval_MinMax_Context *t = seq.target();
            if (!Eval_Extremierung(e, t))
                return 0;
            seq.after(t);
        }
    }
    int c = E->result.components;
    // A collective has one value per component and can be compared with E directly, so this block
    // needs no temporary envelope.
    if (selection & EVAL_LASTKOLLEKTIVE) {
        Eval_Single_Context S{};
        S.lastfallSource = E->lastfallSource;
        S.user = E->user;
        S.result.rows = E->result.rows;
        S.result.components = c;
        int ok = 1;
        for (int i = 0; ok && i < Get_PtrArr_Count(n->lastkollektive); ++i) {
            Lastkollektiv *k = static_cast<Lastkollektiv *>(Get_PtrArr_Item(n->lastkollektive, i));
            if (!k)
                continue;
            // S keeps its buffer from one collective to the next; it is freed once after the loop,
            // before a failure is returned.
            ok = Eval_Lastkollektiv(k, &S) && ensureMinMax(E->result);
            if (!ok || !S.hasData)
                continue;
            ExtrInfo_Context ctx{nullptr, 0, -1, k, nullptr, nullptr, nullptr};
            ExtrInfo_Source d{EVAL_SRC_LK_NACHWEIS, 1.0f, 1.0f, &ctx};
            if (!E->hasData) {
                Init_MinMax_From_Single_Src(&S.result, 0, c, &E->result, 0, 0, 1.0, 1.0, &d, &d, E->sources);
                E->hasData = 1;
            } else
                Extr_Single_To_MinMax_Src(&S.result, 0, c, &E->result, 0, 0, 1.0, 1.0, &d, &d, E->sources);
        }
        KVTFree(kTag, __LINE__, "null", S.result.values);
        if (!ok)
            return 0;
    }
    if (selection & EVAL_GRUPPEN) {
        for (int i = 0; i < Get_PtrArr_Count(n->gruppen); ++i) {
            LastkollektivGruppe *g = static_cast<LastkollektivGruppe *>(Get_PtrArr_Item(n->gruppen, i));
            if (!g)
                continue;
            // The group gets an envelope of its own, without a sources table and without kept
            // members.
            Eval_Gruppe_Context K{};
            K.lastfallSource = E->lastfallSource;
            K.user = E->user;
            K.rows = E->result.rows;
            K.components = c;
            K.result.rows = E->result.rows;
            K.result.components = c;
            K.result.leading = E->result.leading;
            Eval_MinMax_Context *t = seq.target();
            int ok = Eval_LastkollektivGruppe(g, &K);
            if (ok && K.hasData) {
                ok = ensureMinMax(t->result);
                if (ok) {
                    // Overwrites t as a whole, which suits both cases: E is still empty, or the
                    // temporary holds an earlier group that was already folded in.
                    Init_MinMax_From_MinMax(&K.result, 0, c, &t->result, 0, 0, 1.0, 1.0);
                    t->hasData = 1;
                    if (t->sources)
                        Reset_ExtrInfo(t->sources);
                }
            }
            KVTFree(kTag, __LINE__, "null", K.result.values);
            KVTFree(kTag, __LINE__, "null", K.store);
            if (!ok)
                return 0;
            seq.after(t);
        }
    }
    return 1;
}

// ---- Node limit -------------------------------------------------------------------------------

unsigned int Calc_LastkollektivGruppe_MaxNodes(LastkollektivGruppe *g, int a, int b)
{
    // Without a group there is nothing to restrict, so the full number is returned; a minimum over
    // several limits is then unaffected.
    if (!g)
        return kNodeBytes;
    const Type_Ops *ops = g->ops;
    long long X;
    // With flag bit 1 set, the need grows with the number of members; otherwise it depends on a
    // and b alone.
    if (ops && ops->flags && (ops->flags(g, ops) & 1))
        X = ops->count ? (long long)ops->count(g, ops) * (a + b) : 0;
    else
        X = 2LL * a * (a + b);
    long long S = X + 2LL * a * a + 2LL * b * b;
    if (S < 0)
        S = 0;
    // For a 6, b 2 and no flag, X is 96 and S is 96 + 72 + 8 = 176, so a node takes 8 * 176 + 4 =
    // 1412 bytes and the limit is 1520880. The added 4 keeps the divisor from being zero.
    unsigned int per = 8u * static_cast<unsigned int>(S) + 4u;
    return kNodeBytes / per;
}

unsigned int Calc_Nachweis_MaxNodes(Nachweis *n, int a, int b)
{
    // Starts at the largest value, so a check without groups imposes no limit; otherwise the most
    // demanding group decides.
    unsigned int limit = kNodeBytes;
    if (!n)
        return limit;
    for (int i = 0; i < Get_PtrArr_Count(n->gruppen); ++i)
        if (auto *g = static_cast<LastkollektivGruppe *>(Get_PtrArr_Item(n->gruppen, i)))
            limit = std::min(limit, Calc_LastkollektivGruppe_MaxNodes(g, a, b));
    return limit;
}

unsigned int Calc_NachweisGruppe_MaxNodes(NachweisGruppe *g, int a, int b)
{
    unsigned int limit = kNodeBytes;
    if (!g)
        return limit;
    // The same minimum one level up, over the checks of the group; empty slots are skipped.
    for (int i = 0; i < Get_PtrArr_Count(g->nachweise); ++i)
        if (auto *n = static_cast<Nachweis *>(Get_PtrArr_Item(g->nachweise, i)))
            limit = std::min(limit, Calc_Nachweis_MaxNodes(n, a, b));
    return limit;
}
