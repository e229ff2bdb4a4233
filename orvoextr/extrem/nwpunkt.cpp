// Point-wise calculation of a check through temp.xtr, for check kinds whose node callback must
// see all objects of a check at one point at once. Pass 1 evaluates every object point by point
// into one buffer (Nachweis_Node_Data), lets the node callback fill the check values and status
// bits of the point and appends the buffer to temp.xtr; pass 2 reads the file back once per
// object, assembles the object's result record, runs the remaining callbacks and hooks and
// folds the object into the check's envelope. Also the source-chain copy of the total callbacks.
//
// temp.xtr is a scratch component file read back by the same process: its records keep the
// native widths and the source tables their in-memory form.
#include "orvoextr/extrem/nwintern.h"

#include "kvtlib/kvtfile.h"
#include "kvtlib/kvtmem.h"
#include "orvoextr/extrem/nwreport.h"
#include "tqvsbnw/libhooks.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

namespace {

const char *const kTag = "nwpunkt";
const char kTempName[] = "temp.xtr";

// The values 0, 1 and 2 are also what pass2 hands to Hook_Checkpoint, so a new order here changes
// what that hook receives.
enum { OBJ_EXTR, OBJ_LK, OBJ_GRUPPE };

// One object of the check in slot order, with its first slot and its source tables.
struct NodeObject {
    int kind;
    void *object;
    int first;      // first slot
    int envelope;   // 2n envelope slots (extremizations and groups), else 0
    int members;    // slots of single collectives: 1 for a load collective, k for a group
    int table;      // its first source table
};

// Walks the check with two running counters, so each object starts where the previous one ended;
// null objects take neither slots nor tables. With n = 3 and one extremization, one load
// collective and one group of 2 members, the first slots are 0, 6 and 7, the first tables 0, 1 and
// 2, and the totals 15 slots and 6 tables. layoutNode and _Calc_Nachweis_Result_1 each build this
// list, so the check must not change between the two calls.
std::vector<NodeObject> nodeObjects(Nachweis *check, int n, int *slots, int *tables)
{
    std::vector<NodeObject> list;
    int s = 0, t = 0;
    for (int i = 0; i < Count_Nachweis_Extremierungen(check); ++i)
        if (Extremierung *e = Get_Nachweis_Extremierung(check, i)) {
            list.push_back({OBJ_EXTR, e, s, 2 * n, 0, t});
            s += 2 * n;
            t += 1;
        }
    for (int i = 0; i < Count_Nachweis_Lastkollektive(check); ++i)
        if (Lastkollektiv *k = Get_Nachweis_Lastkollektiv(check, i)) {
            list.push_back({OBJ_LK, k, s, 0, 1, t});
            s += 1;
            t += 1;
        }
    for (int i = 0; i < Count_Nachweis_LastkollektivGruppen(check); ++i)
        if (LastkollektivGruppe *g = Get_Nachweis_LastkollektivGruppe(check, i)) {
            // A negative member count is taken as 0, which keeps both counters from running
            // backwards.
            const int k = std::max(0, Count_LastkollektivGruppe_Lastkollektive(g));
            list.push_back({OBJ_GRUPPE, g, s, 2 * n, k, t});
            s += 2 * n + k;
            t += 1 + k;
        }
    *slots = s;
    *tables = t + 1;  // one more of one row and n columns
    return list;
}

// Lays out the slots of the check for n components and m check values.
int layoutNode(Nachweis *check, Nachweis_Node_Data *node, int n, int m)
{
    int e = 0, nTables = 0;
    std::vector<NodeObject> objects = nodeObjects(check, n, &e, &nTables);
    // Each slot needs n component values, m check values and two int flags. 15 slots with n = 3
    // and m = 2 give 75 doubles and 30 ints, 720 bytes. The lower limit of 8 bytes gives a check
    // without objects a buffer too, since the read and write functions refuse a null one.
    const long long doubles = (long long)e * (n + m);
    const long long bytes = std::max(8LL, doubles * 8 + 2LL * e * 4);
    // bufferBytes, nDoubles and nInts are stored as int, so the limit is tested in 64 bits before
    // the narrowing casts further down.
    if (bytes > INT_MAX) {
        Free_Nachweis_Node_Data(node);
        return 0;
    }
    // The slot array and the buffer only grow, so a node that is laid out again for a smaller
    // check keeps its memory. The new pointer is stored only after success; on failure everything
    // the node holds is released and the node is zeroed.
    if (e > node->slotCapacity) {
        void *p = KVTRealloc(kTag, __LINE__, "null", node->slot, sizeof(Nachweis_Node_Slot) * size_t(e));
        if (!p) {
            Free_Nachweis_Node_Data(node);
            return 0;
        }
        node->slot = static_cast<Nachweis_Node_Slot *>(p);
        node->slotCapacity = e;
    }
    if (bytes > node->bufferBytes) {
        void *p = KVTRealloc(kTag, __LINE__, "null", node->buffer, size_t(bytes));
        if (!p) {
            Free_Nachweis_Node_Data(node);
            return 0;
        }
        node->buffer = static_cast<double *>(p);
        node->bufferBytes = int(bytes);
    }
    // The source tables are made anew.
    for (int i = 0; i < node->nSources; ++i)
        Clear_ExtrInfo(&node->sources[i]);
    KVTFree(kTag, __LINE__, "null", node->sources);
    node->sources = nullptr;
    node->nSources = 0;
    // Without source recording, sources stays null and nSources 0. The slots then get null source
    // entries and the records in temp.xtr carry no tables.
    if (Get_Nachweis_Source_Recording()) {
        node->sources = static_cast<ExtrInfo *>(KVTCalloc(kTag, __LINE__, "null", size_t(nTables), sizeof(ExtrInfo)));
        if (!node->sources) {
            Free_Nachweis_Node_Data(node);
            return 0;
        }
        int t = 0;
        bool ok = true;
        // Initializes the next table in sequence. nSources goes up only after a success, so the
        // cleanup clears just the finished tables, and after the first failure the remaining calls
        // do nothing.
        auto table = [&](int components, int extra) {
            if (ok && Init_ExtrInfo(1, components, extra, &node->sources[t]))
                node->nSources = ++t;
            else
                ok = false;
        };
        for (const NodeObject &o : objects) {
            // The tables must be made in the order in which nodeObjects counted them: an envelope
            // table with n components for an extremization or a group, a table with a single extra
            // entry for a load collective, and for a group one such table per member behind its
            // envelope table.
            table(o.kind == OBJ_LK ? 0 : n, o.kind == OBJ_LK ? 1 : 0);
            if (o.kind == OBJ_GRUPPE)
                for (int k = 0; k < o.members; ++k)
                    table(0, 1);
        }
        table(n, 0);
        if (!ok) {
            Free_Nachweis_Node_Data(node);
            return 0;
        }
    }
    node->slots = e;
    node->nDoubles = int(doubles);
    node->nInts = 2 * e;
    // Clears reused memory as well, so the flags start at 0 and no slot counts as filled.
    std::memset(node->buffer, 0, size_t(bytes));
    double *values = node->buffer;
    double *checks = node->buffer + size_t(e) * n;
    // The ints lie behind all doubles, so both parts are aligned and one fwrite or fread moves the
    // whole block.
    int *ints = reinterpret_cast<int *>(node->buffer + doubles);
    ExtrInfo *tables = node->sources;
    for (const NodeObject &o : objects) {
        // Envelope slots: for each component the min slot, then the max slot; their values lie
        // as a one-row envelope (min groups, then max groups).
        ExtrInfo *et = tables ? &tables[o.table] : nullptr;
        for (int j = 0; j < o.envelope / 2; ++j)
            for (int side = 0; side < 2; ++side) {
                // Slot order and value order differ. With n = 3 and first = 0, component 1 on the
                // max side is slot 3, but its values are row 4, starting at double 12. The flags
                // go by the slot number s, the values and check values by place.
                const int s = o.first + 2 * j + side;
                const int place = o.first + side * n + j;
                void *object = o.kind == OBJ_GRUPPE ? static_cast<LastkollektivGruppe *>(o.object)->extremierung
                                                    : o.object;
                node->slot[s] = {j, side, -1, -1, ints + 2 * s, values + size_t(place) * n,
                                 checks + size_t(place) * m, object,
                                 et ? Get_ExtrInfo_Entry(et, 0, j, side) : nullptr};
            }
        for (int k = 0; k < o.members; ++k) {
            // Member slots follow the envelope slots, and here the slot number is also the value
            // row. The values of all members of a group are therefore contiguous, which evaluate
            // uses to hand them out as one store.
            const int s = o.first + o.envelope + k;
            ExtrInfo *mt = tables ? &tables[o.kind == OBJ_LK ? o.table : o.table + 1 + k] : nullptr;
            void *object = o.kind == OBJ_LK ? o.object
                                            : Get_LastkollektivGruppe_Lastkollektiv(
                                                  static_cast<LastkollektivGruppe *>(o.object), k);
            node->slot[s] = {-1, -1, -1, -1, ints + 2 * s, values + size_t(s) * n,
                             checks + size_t(s) * m, object,
                             mt ? Get_ExtrInfo_Extra_Entry(mt, 0, 0) : nullptr};
        }
    }
    return 1;
}

struct FileCloser {
    void operator()(FILE *f) const { std::fclose(f); }
};
using Owned_File = std::unique_ptr<FILE, FileCloser>;

// Frees the node data on every path.
struct NodeOwner {
    Nachweis_Node_Data d;
    NodeOwner() { Init_Nachweis_Node_Data(&d); }
    ~NodeOwner() { Free_Nachweis_Node_Data(&d); }
    // The struct owns raw pointers, so a copy would free the same blocks a second time.
    NodeOwner(const NodeOwner &) = delete;
    NodeOwner &operator=(const NodeOwner &) = delete;
};

// The point-wise calculation of one check.
struct PointCalc {
    Engine_Check &c;
    // Node and file are borrowed from _Calc_Nachweis_Result_1 and must outlive this object. Every
    // record read replaces the buffer contents, so slot values belong to the record read last.
    Nachweis_Node_Data *node;
    FILE *file;
    std::vector<NodeObject> objects;
    // Stays 1 until an evaluation or a hook fails and is never set back. A 0 by itself does not
    // stop the run; the remaining points and objects are still worked on.
    int status = 1;

    int n() const { return c.size.n; }
    int m() const { return c.size.m; }
    Nachweis_Node_Slot &slot(int s) { return node->slot[s]; }
    // Views the object's envelope slots as a one-row envelope with the min groups at offset 0 and
    // the max groups at n * n. For n = 3 the max group of component 1 starts at 9 + 3 = 12, the
    // same place layoutNode gave to that slot.
    Result_MinMax envelopeOf(const NodeObject &o)
    {
        const int n = this->n();
        return Result_MinMax{node->buffer + size_t(o.first) * n, 1, n, 2 * n * n, 0, n * n, 0};
    }

    // ---- Pass 1 ----

    bool evaluate(int point)
    {
        // Must come before the objects are evaluated, because the flags and values of the previous
        // point would otherwise pass for data of this one.
        Reset_Nachweis_Node_Data(node);
        node->point = point;
        Getter_Adapter adapter{c.getter, point, 1};
        bool any = false;
        // flags[0] = 1 marks a slot as filled, and pass 2 skips slots without it. An empty range
        // does not count as data, so a group that keeps its members but has none cannot cause a
        // record by itself.
        auto setFlags = [&](int from, int count) {
            for (int s = from; s < from + count; ++s)
                slot(s).flags[0] = 1;
            any = any || count > 0;
        };
        for (const NodeObject &o : objects) {
            ExtrInfo *table = node->sources ? &node->sources[o.table] : nullptr;
            if (o.kind == OBJ_EXTR) {
                Eval_MinMax_Context E{};
                Set_MinMax_Adapters(&E, &adapter);
                E.result = envelopeOf(o);
                E.sources = table;
                // A failed evaluation lowers the status and leaves the object's slots unmarked.
                // The other objects of the point still go on, and the point is written if one of
                // them has data.
                if (!Eval_Extremierung(static_cast<Extremierung *>(o.object), &E))
                    status = 0;
                else if (E.hasData)
                    setFlags(o.first, o.envelope);
            } else if (o.kind == OBJ_LK) {
                Nachweis_Node_Slot &s = slot(o.first);
                Lastkollektiv *k = static_cast<Lastkollektiv *>(o.object);
                s.number = k->head.number;
                s.id = k->head.ID;
                Eval_Single_Context S{};
                Set_Single_Adapters(&S, &adapter);
                S.result = {s.values, 1, n(), n()};
                S.sources = table;
                if (!Eval_Lastkollektiv(k, &S))
                    status = 0;
                else if (S.hasData)
                    setFlags(o.first, 1);
            } else {
                LastkollektivGruppe *g = static_cast<LastkollektivGruppe *>(o.object);
                const bool keep = (Get_LastkollektivGruppe_Flags(g) & GRUPPE_MIT_LASTKOLLEKTIVEN) != 0;
                const int firstMember = o.first + o.envelope;
                Eval_Gruppe_Context K{};
                K.options = keep ? EVAL_GRUPPE_KEEP_MEMBERS : 0;
                Set_Gruppe_Adapters(&K, &adapter);
                // The store is one row of members * n doubles that begins at the first member
                // slot; 2 members with n = 3 give a stride of 6. A group that does not keep its
                // members gets no store and delivers only its envelope.
                K.store = keep && o.members > 0 ? slot(firstMember).values : nullptr;
                K.storeStride = o.members * n();
                K.rows = 1;
                K.components = n();
                K.result = envelopeOf(o);
                K.sources = table;
                if (!Eval_LastkollektivGruppe(g, &K))
                    status = 0;
                else if (K.hasData) {
                    // Only one of the two slot ranges is marked. For a group that keeps its
                    // members the envelope slots stay unmarked although the envelope was computed,
                    // and pass 2 forms the envelope again from the member slots.
                    if (keep)
                        setFlags(firstMember, o.members);
                    else
                        setFlags(o.first, o.envelope);
                }
                // Gives each member slot its load collective as source. This is repeated for every
                // point because the tables are reset at the start of evaluate.
                if (keep && node->sources)
                    for (int k = 0; k < o.members; ++k) {
                        Nachweis_Node_Slot &s = slot(firstMember + k);
                        ExtrInfo_Source d{EXTR_SRC_LASTKOLLEKTIV, 1.0f, 1.0f, s.object};
                        if (s.object && s.source)
                            Set_ExtrInfo_Source(&d, s.source);
                    }
            }
        }
        // False means that no slot was marked; pass1 then writes no record for the point.
        return any;
    }

    bool pass1()
    {
        for (int i = 0; i < c.desc->points; ++i) {
            // The callback has to run before the write, since the check values and status bits it
            // sets reach pass 2 only through the file. Points that are not active skip the
            // callback but are still written, so their component values go into the results.
            if (evaluate(i)) {
                if (c.active(i) && c.callbacks && c.callbacks->node)
                    c.callbacks->node(c.data, i, node);
                if (!Write_Nachweis_Node_Data(file, node))
                    return false;
            }
            // Called for points without data too, so the hook sees every point unless a failed
            // write ends the pass.
            Hook_PointDone();
        }
        return true;
    }

    // ---- Pass 2 ----

    // Calls f(point) for every record of temp.xtr inside the block.
    template <class F> void forEachRecord(int rows, F f)
    {
        // The rewind starts each object again at the first record, and it is also the positioning
        // call that C requires between writing and reading the same stream. The loop ends at the
        // first record that cannot be read in full, which is also how it meets the end of the
        // file.
        std::rewind(file);
        while (Read_Nachweis_Node_Data(file, node))
            if (node->point >= 0 && node->point < rows)
                f(node->point);
    }

    // Sets a result entry to the object's item followed by a copy of the slot's chain.
    static void setSource(ExtrInfo_Entry *entry, ExtrInfo_Context ctx)
    {
        // Without a slot chain the entry is left as it is, so no context item is set that leads
        // nowhere.
        if (!entry || !ctx.source)
            return;
        ExtrInfo_Source d{EXTR_SRC_CONTEXT, 1.0f, 1.0f, &ctx};
        Set_ExtrInfo_Source(&d, entry);
    }

    // Folds one slot's component values into row p of an envelope (init for the first slot of
    // the point), with the context as the source of what it replaces.
    void foldValues(Result_MinMax *env, ExtrInfo *sources, int p, Nachweis_Node_Slot &s,
                    ExtrInfo_Context ctx, bool first)
    {
        Result_Values one{s.values, 1, n(), n()};
        ExtrInfo_Source d{EXTR_SRC_CONTEXT, 1.0f, 1.0f, &ctx};
        const bool src = sources && s.source;
        // The first filled slot of a point sets the row instead of being compared with it. Values
        // 5 and then 7 give min 5 and max 7; comparing with a row that still held 0 would give min
        // 0.
        if (first) {
            if (src)
                Init_MinMax_From_Single_Src(&one, 0, n(), env, p, 0, 1.0, 1.0, &d, &d, sources);
            else
                Init_MinMax_From_Single(&one, 0, n(), env, p, 0, 1.0, 1.0);
        } else if (src)
            Extr_Single_To_MinMax_Src(&one, 0, n(), env, p, 0, 1.0, 1.0, &d, &d, sources);
        else
            Extr_Single_To_MinMax(&one, 0, n(), env, p, 0, 1.0, 1.0);
    }

    // The Init hook of an object; its zero answer is reported by the caller of the calculation.
    bool initHook(const NodeObject &o)
    {
        switch (o.kind) {
        case OBJ_EXTR:
            return Call_Engine_Hook(c, &Nachweis_Hook_Table::Init_Extremierung, nullptr, 0,
                                    static_cast<Extremierung *>(o.object));
        case OBJ_LK:
            return Call_Engine_Hook(c, &Nachweis_Hook_Table::Init_Lastkollektiv, nullptr, 0,
                                    static_cast<Lastkollektiv *>(o.object));
        default:
            return Call_Engine_Hook(c, &Nachweis_Hook_Table::Init_LastkollektivGruppe, nullptr, 0,
                                    static_cast<LastkollektivGruppe *>(o.object));
        }
    }

    void extremierung(const NodeObject &o, Nachweis_Result *target)
    {
        Extremierung *e = static_cast<Extremierung *>(o.object);
        auto exitHook = [&](Extremierung_Result *r) {
            if (!Call_Engine_Hook(c, &Nachweis_Hook_Table::Exit_Extremierung,
                                  "Exit_Extremierung: Nachweis %d, Extremierung %d", e->head.number, e, r))
                status = 0;
        };
        Owned_Extremierung_Result r(Create_Extremierung_Result(c.check, c.source));
        if (!r) {
            exitHook(nullptr);
            return;
        }
        // The target group is found from the slot's component and side, not from k, because the
        // slots alternate min and max while the group check values hold all min groups first. For
        // n = 3, component 1 on the max side goes to group 1 * 3 + 1 = 4.
        forEachRecord(r->values.rows, [&](int p) {
            for (int k = 0; k < o.envelope; ++k) {
                Nachweis_Node_Slot &s = slot(o.first + k);
                if (s.flags[0] != 1)
                    continue;
                std::memcpy(Envelope_Group(&r->values, p, s.component, s.side), s.values, sizeof(double) * size_t(n()));
                ExtrInfo_Entry *entry = r->sources ? Get_ExtrInfo_Entry(r->sources, p, s.component, s.side) : nullptr;
                setSource(entry, {s.source, s.component, s.side, nullptr, e, nullptr, nullptr});
                // flags[1] holds the status bits set by the node callback. At 0 the slot's check
                // values are neither copied nor folded, so their zeros cannot enter the extremes.
                if (s.flags[1]) {
                    double *gc = Get_Single_Row(&r->groupCheckValues, p) + size_t(s.side * n() + s.component) * m();
                    std::memcpy(gc, s.checkValues, sizeof(double) * size_t(m()));
                    Fold_Check_Row(&r->checkValues, r->checkSources, p, &r->status[p], gc, entry, s.flags[1]);
                }
            }
        });
        r->hasData = 1;
        if (c.callbacks && (c.callbacks->value || c.callbacks->row))
            Apply_Point_Value_Callbacks(c.data, r->status, &r->checkValues, c.callbacks->value, c.callbacks->row);
        // The exit hook gets the record after the value and row callbacks and before it is folded
        // into the check, so what the hook changes in the record goes into the check's envelope.
        exitHook(r.get());
        Extr_Extremierung_Result(r.get(), target);
    }

    // Copies one single-collective slot into row p of a load-collective record.
    void intoLastkollektiv(Lastkollektiv_Result *r, int p, Nachweis_Node_Slot &s, ExtrInfo_Context ctx)
    {
        // A load collective has one slot per point, so its values are copied without any folding.
        // As with the envelope slots, check values count only with status bits.
        std::memcpy(Get_Single_Row(&r->values, p), s.values, sizeof(double) * size_t(n()));
        setSource(r->sources ? Get_ExtrInfo_Extra_Entry(r->sources, p, 0) : nullptr, ctx);
        if (s.flags[1]) {
            std::memcpy(Get_Single_Row(&r->checkValues, p), s.checkValues, sizeof(double) * size_t(m()));
            r->status[p] |= s.flags[1];
        }
    }

    void lastkollektiv(const NodeObject &o, Nachweis_Result *target)
    {
        Lastkollektiv *k = static_cast<Lastkollektiv *>(o.object);
        auto exitHook = [&](Lastkollektiv_Result *r) {
            if (!Call_Engine_Hook(c, &Nachweis_Hook_Table::Exit_Lastkollektiv,
                                  "Exit_Lastkollektiv: Nachweis %d, Lastkollektiv %d", k->head.number, k, r))
                status = 0;
        };
        Owned_Lastkollektiv_Result r(Create_Lastkollektiv_Result(c.check, c.source));
        if (!r) {
            exitHook(nullptr);
            return;
        }
        forEachRecord(r->values.rows, [&](int p) {
            Nachweis_Node_Slot &s = slot(o.first);
            if (s.flags[0] == 1)
                intoLastkollektiv(r.get(), p, s, {s.source, 0, -1, k, nullptr, nullptr, nullptr});
        });
        r->hasData = 1;
        Apply_Value_Callback_Rows(c, &r->checkValues, r->status);
        exitHook(r.get());
        Extr_Lastkollektiv_Result(r.get(), target);
    }

    // The member hooks of a group that keeps its members: one load-collective record per member.
    void memberHooks(const NodeObject &o, LastkollektivGruppe *g)
    {
        // Reads the whole of temp.xtr once for each member that passes its Init hook. The
        // reference s stays valid meanwhile, because a read refills the buffer its pointers lead
        // to and does not move it.
        for (int k = 0; k < o.members; ++k) {
            Nachweis_Node_Slot &s = slot(o.first + o.envelope + k);
            Lastkollektiv *member = static_cast<Lastkollektiv *>(s.object);
            if (!member)
                continue;
            // A zero answer here skips just this member, while a zero answer of an object's Init
            // hook ends pass 2.
            if (!Call_Engine_Hook(c, &Nachweis_Hook_Table::Init_LastkollektivGruppenLastkollektiv, nullptr, 0,
                                  g, member))
                continue;
            Owned_Lastkollektiv_Result r(Create_Lastkollektiv_Result(c.check, c.source));
            if (r) {
                forEachRecord(r->values.rows, [&](int p) {
                    if (s.flags[0] == 1)
                        intoLastkollektiv(r.get(), p, s, {s.source, k, -1, nullptr, nullptr, g, nullptr});
                });
                r->hasData = 1;
                Apply_Value_Callback_Rows(c, &r->checkValues, r->status);
            }
            // Runs even when no record could be created; the hook then gets a null result.
            if (!Exit_Member_Hook(c, g, member, r.get()))
                status = 0;
        }
    }

    void gruppe(const NodeObject &o, Nachweis_Result *target)
    {
        LastkollektivGruppe *g = static_cast<LastkollektivGruppe *>(o.object);
        auto exitHook = [&](LastkollektivGruppe_Result *r) {
            if (!Call_Engine_Hook(c, &Nachweis_Hook_Table::Exit_LastkollektivGruppe,
                                  "Exit_LastkollektivGruppe: Nachweis %d, LastkollektivGruppe %d",
                                  g->head.number, g, r))
                status = 0;
        };
        Owned_Gruppe_Result r(Create_LastkollektivGruppe_Result(g, c.source));
        if (!r) {
            exitHook(nullptr);
            return;
        }
        const bool keep = (r->flags & GRUPPE_MIT_LASTKOLLEKTIVEN) != 0;
        if (keep && c.memberHooks(r->flags))
            memberHooks(o, g);
        // Envelope slots of a group without member values, else its member slots.
        const int from = keep ? o.first + o.envelope : o.first;
        // The record may have fewer member places than the object list has members, and the
        // smaller number keeps the copies inside the record.
        const int count = keep ? std::min(o.members, r->slots) : o.envelope;
        forEachRecord(r->values.rows, [&](int p) {
            // Cleared by the first filled slot rather than at k = 0, so a point whose leading
            // slots are unfilled still gets its row set properly.
            bool first = true;
            for (int k = 0; k < count; ++k) {
                Nachweis_Node_Slot &s = slot(from + k);
                if (s.flags[0] != 1)
                    continue;
                ExtrInfo_Context ctx = keep ? ExtrInfo_Context{s.source, k, -1, nullptr, nullptr, g, nullptr}
                                            : ExtrInfo_Context{s.source, s.component, s.side, nullptr, nullptr, g, nullptr};
                // Member check values are stored by member number, envelope check values with all
                // min groups before the max groups. For n = 3 the slot k = 3 (component 1, max)
                // goes to place 4.
                const int place = keep ? k : s.side * n() + s.component;
                if (keep)
                    std::memcpy(Get_Single_Row(&r->members, p) + size_t(k) * n(), s.values, sizeof(double) * size_t(n()));
                foldValues(&r->values, r->sources, p, s, ctx, first);
                first = false;
                if (s.flags[1]) {
                    double *mc = Get_Single_Row(&r->memberCheckValues, p) + size_t(place) * m();
                    std::memcpy(mc, s.checkValues, sizeof(double) * size_t(m()));
                    Fold_Check_Row(&r->checkValues, r->checkSources, p, &r->status[p], mc, s.source, s.flags[1]);
                }
            }
        });
        r->hasData = 1;
        if (c.callbacks && (c.callbacks->value || c.callbacks->row))
            Apply_Point_Value_Callbacks(c.data, r->status, &r->checkValues, c.callbacks->value, c.callbacks->row);
        exitHook(r.get());
        Extr_LastkollektivGruppe_Result(r.get(), target);
    }

    // False when an Init hook ended the calculation.
    bool pass2(Nachweis_Result *target)
    {
        for (const NodeObject &o : objects) {
            Hook_Checkpoint(o.kind);
            // A zero answer ends the whole pass, so the objects after this one are missing from
            // the envelope. The objects folded before it stay in the target.
            if (!initHook(o)) {
                status = 0;
                return false;
            }
            if (o.kind == OBJ_EXTR)
                extremierung(o, target);
            else if (o.kind == OBJ_LK)
                lastkollektiv(o, target);
            else
                gruppe(o, target);
        }
        return true;
    }
};

}  // namespace

// ---- Node data --------------------------------------------------------------------------------

void Init_Nachweis_Node_Data(Nachweis_Node_Data *node)
{
    // All zero is the valid empty state: null pointers and zero capacities make the next layout
    // allocate everything.
    if (node)
        std::memset(node, 0, sizeof *node);
}

// Clears values, check values, flags and source tables for the next point. The layout stays: the
// slot pointers, sizes, point number and the slots' object, number and ID are untouched.
void Reset_Nachweis_Node_Data(Nachweis_Node_Data *node)
{
    if (!node)
        return;
    if (node->buffer)
        std::memset(node->buffer, 0, size_t(node->nDoubles) * sizeof(double) + size_t(node->nInts) * sizeof(int));
    for (int i = 0; i < node->nSources; ++i)
        Reset_ExtrInfo(&node->sources[i]);
}

// The tables are cleared before the array that holds them is freed. The final zeroing lets the
// function run twice on one node, which happens when layoutNode fails and the NodeOwner destructor
// follows.
void Free_Nachweis_Node_Data(Nachweis_Node_Data *node)
{
    if (!node)
        return;
    KVTFree(kTag, __LINE__, "null", node->slot);
    KVTFree(kTag, __LINE__, "null", node->buffer);
    for (int i = 0; i < node->nSources; ++i)
        Clear_ExtrInfo(&node->sources[i]);
    KVTFree(kTag, __LINE__, "null", node->sources);
    Init_Nachweis_Node_Data(node);
}

// The node must have gone through Init_Nachweis_Node_Data before its first use, because the layout
// reads its capacities and pointers to decide what can be reused.
int Fill_Nachweis_Node_Data(Nachweis *check, Nachweis_Node_Data *node)
{
    if (!check || !node)
        return 0;
    Engine_Sizes s = Get_Engine_Sizes(Get_NachweisData_Descriptor(Get_Nachweis_Data(check)), -1);
    return layoutNode(check, node, s.n, s.m);
}

// A record is the point number, the buffer and then the source tables, without a length or a
// header. With the 720 byte buffer from the example in layoutNode and no tables it takes 724 bytes
// where int has 4.
int Write_Nachweis_Node_Data(FILE *file, Nachweis_Node_Data *node)
{
    if (!file || !node || !node->buffer)
        return 0;
    const size_t bytes = size_t(node->nDoubles) * sizeof(double) + size_t(node->nInts) * sizeof(int);
    if (std::fwrite(&node->point, sizeof(int), 1, file) != 1 ||
        std::fwrite(node->buffer, 1, bytes, file) != bytes)
        return 0;
    for (int i = 0; i < node->nSources; ++i)
        if (!Write_ExtrInfo(file, &node->sources[i]))
            return 0;
    return 1;
}

// The sizes come from the node and not from the file, so the node must have the same layout as at
// the time of writing. The result is 0 both at the end of the file and on a partial record, and
// after a partial one the buffer must not be used.
int Read_Nachweis_Node_Data(FILE *file, Nachweis_Node_Data *node)
{
    if (!file || !node || !node->buffer)
        return 0;
    const size_t bytes = size_t(node->nDoubles) * sizeof(double) + size_t(node->nInts) * sizeof(int);
    if (std::fread(&node->point, sizeof(int), 1, file) != 1 ||
        std::fread(node->buffer, 1, bytes, file) != bytes)
        return 0;
    for (int i = 0; i < node->nSources; ++i)
        if (!Read_ExtrInfo(file, &node->sources[i]))
            return 0;
    return 1;
}

// ---- The calculation --------------------------------------------------------------------------

int _Calc_Nachweis_Result_1(Nachweis *check, Nachweis_Result **out, int source)
{
    if (out)
        *out = nullptr;
    Engine_Check c;
    // Kinds without a node callback are turned away here, before any memory or file is set up.
    if (!c.open(check, source) || !c.desc->callbacks || !c.desc->callbacks->node || !c.getter)
        return 0;
    NodeOwner node;
    if (!layoutNode(check, &node.d, c.size.n, c.size.m)) {
        Print_NWER_Message("Fill_Nachweis_Node_Data: Nachweis %d", c.number());
        return 0;
    }
    KVTRemoveComponentFile(kTempName);
    Owned_File file(KVTOpenComponentFile(kTempName, "w+b"));
    if (!file)
        return 0;
    int slots = 0, tables = 0;
    // The two totals are not needed here; the call only repeats the object list so that its slot
    // and table numbers match the layout made above.
    PointCalc calc{c, &node.d, file.get(), nodeObjects(check, c.size.n, &slots, &tables)};
    Hook_LoopStart();
    // Only a failed write lands here, and the caller gets no result. Failed evaluations show up in
    // calc.status alone.
    if (!calc.pass1())
        return 0;
    Owned_Nachweis_Result result(Create_Nachweis_Result(check, source));
    if (!result)
        return 0;
    // The answer of pass2 can be ignored because it has already set the status to 0. A caller may
    // therefore get 0 together with a partly filled result, which it then owns; with a null out
    // the result is freed on return.
    calc.pass2(result.get());
    if (out)
        *out = result.release();
    return calc.status;
}

int Copy_ExtrInfo_Entry(ExtrInfo_Entry *source, ExtrInfo *target, int row, int column)
{
    ExtrInfo_Entry *entry = Get_ExtrInfo_Extra_Entry(target, row, column);
    if (!entry || !source)
        return 0;
    // With a current check, its item is set first and the source chain is appended behind it, so
    // the target names the check ahead of the chain. Without one, the chain itself becomes the
    // entry.
    Nachweis *current = Get_Current_Nachweis();
    if (!current)
        return Set_ExtrInfo_Chain(source, entry, 1.0) ? 1 : 0;
    ExtrInfo_Source item{EXTR_SRC_NACHWEIS, 1.0f, 1.0f, current};
    if (!Set_ExtrInfo_Source(&item, entry))
        return 0;
    return Append_ExtrInfo_Chain(source, entry, 1.0) ? 1 : 0;
}
