// Default hook table of a check run: captions, post-view result files, node-point part, report
// spools and the check-start / check-end output of the points.
#include "orvoextr/extrem/nwhooks.h"

#include "orvoextr/extrem/extreval.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/extrem/nwcaption.h"
#include "orvoextr/extrem/nwdump.h"
#include "orvoextr/extrem/nwintern.h"
#include "orvoextr/extrem/nwpktsys.h"
#include "orvoextr/extrem/nwpvw.h"
#include "orvoextr/extrem/nwrun.h"
#include "orvoextr/extrem/nwsection.h"
#include "tqvsbnw/libhooks.h"

#include <algorithm>
#include <vector>

namespace {

// Kinds of the post-view heads and of the skip filter.
enum { KIND_EXTREMIERUNG = 1, KIND_LASTKOLLEKTIV = 2, KIND_NACHWEIS = 3, KIND_GRUPPE = 4, KIND_INDEX = 5 };
// Dump kinds of the column selectors.
enum { DUMP_LASTKOLLEKTIV = 6, DUMP_EXTREMIERUNG = 7, DUMP_GRUPPE = 14, DUMP_NACHWEIS = 15 };

const int NAME_SIZE = 32;

// State that the hooks of one run share. Default_Init_Nachweis creates node, the node functions
// merge their results into it, and Default_Exit_Nachweis writes it out and frees it. There is a
// single instance without locking, so two checks cannot run interleaved.
struct HookState {
    Nachweis_Result *node = nullptr;  // node-point result of the running check
    FILE *texts = nullptr;            // keyed text file of the load collectives
    int progressTotal = 0;
} H;

// Clears the pointer as well, because the later tests of H.node decide whether a merge or an
// output takes place, and a second call must not free the same result again.
void freeNodeResult()
{
    Free_Nachweis_Result(H.node);
    H.node = nullptr;
}

int checkType(const Nachweis *check) { return check ? check->typ : 0; }

// Columns min and max of every component, then of every check value (envelope files).
std::vector<APP_DumpItem> envelopeColumns(int n, int m)
{
    // The first number of an item selects the value row, the second the position. For n = 2 and m
    // = 1 the list is {2,0}, {3,0}, {2,1}, {3,1}, {4,0}, {5,0}, so min and max of one component
    // stand side by side.
    std::vector<APP_DumpItem> items;
    for (int j = 0; j < n; ++j)
        items.insert(items.end(), {{2, j}, {3, j}});
    for (int k = 0; k < m; ++k)
        items.insert(items.end(), {{4, k}, {5, k}});
    return items;
}

// Every component, then every check value (load-collective files).
std::vector<APP_DumpItem> singleColumns(int n, int m)
{
    // Selectors 0 and 1 belong to the pair of rows that Write_Dump_Row_Pair gets: n = 2 and m = 1
    // give {0,0}, {0,1}, {1,0}.
    std::vector<APP_DumpItem> items;
    for (int j = 0; j < n; ++j)
        items.push_back({0, j});
    for (int k = 0; k < m; ++k)
        items.push_back({1, k});
    return items;
}

// Rows of the member points from a component envelope and a check-value envelope; flagged
// points are reported once.
void envelopeRows(FILE *fp, int dumpKind, NachweisData *data, Nachweis *check,
                  const Result_MinMax &values, const Result_MinMax &checks, const int *status,
                  const char *kindText, int object)
{
    // m may be 0 for a check without check values; the check rows are then passed as null, and the
    // default columns hold no selector 4 or 5 that would need them.
    const int n = values.components, m = checks.components;
    const std::vector<APP_DumpItem> items =
        Get_Dump_Columns(dumpKind, checkType(check), false, envelopeColumns(Get_MinMax_Groups(&values), m));
    // The result may have been sized for a different number of rows than the current block holds,
    // so the smaller count bounds the access to the values and to status.
    const int count = std::min(values.rows, Get_Point_Block_Count());
    // row is what goes into the file, i indexes the result. The step n + 1 leads from one group's
    // own value to the next when a group holds n values: for n = 3 they stand at 0, 4 and 8.
    For_PostView_Rows(count, [&](int row, int i) {
        Write_Dump_Row_Multi(fp, row, status[i], items.data(), (int)items.size(), n + 1,
                             Get_MinMax_Row_Min(&values, i), n + 1, Get_MinMax_Row_Max(&values, i), m + 1,
                             m ? Get_MinMax_Row_Min(&checks, i) : nullptr, m + 1,
                             m ? Get_MinMax_Row_Max(&checks, i) : nullptr);
    });
    // A separate pass over the block, so that the reports do not depend on which rows
    // For_PostView_Rows hands out. Only the bit 0x10000000 of the status counts here.
    for (int i = 0; i < count; ++i)
        if (status[i] & 0x10000000)
            Report_Point_Flag(data, check, i, status[i], kindText, object);
}

// Values rows of the node points from a component envelope (min and max of each component).
void nodeEnvelopeRows(FILE *fp, int dumpKind, Nachweis *check, const Result_MinMax &values)
{
    // The callers evaluate the node points even when no file is open, because the hooks and the
    // merge into H.node still need the result; only the rows are dropped.
    if (!fp)
        return;
    const int n = values.components;
    // The node-point result is used here without check values, hence the 0 for their columns. The
    // flag true asks for the node-point selection, where envelopeRows passes false.
    const std::vector<APP_DumpItem> items =
        Get_Dump_Columns(dumpKind, checkType(check), true, envelopeColumns(Get_MinMax_Groups(&values), 0));
    for (int i = 0; i < std::min(values.rows, Get_Knoten_Block_Count()); ++i)
        Write_Dump_Values(fp, items.data(), (int)items.size(), n + 1, Get_MinMax_Row_Min(&values, i), n + 1,
                          Get_MinMax_Row_Max(&values, i));
}

// Hands every value of the printed (exported) node points with its source to the print (export)
// value hook; object is what the hook gets.
void nodeEnvelopeHooks(const Result_MinMax &values, ExtrInfo *sources, Node_Value_Callback print,
                       Node_Value_Callback exported, void *object)
{
    // Each hook call hands over a source entry, so without sources no hook is called at all.
    if (!sources)
        return;
    const int groups = Get_MinMax_Groups(&values);
    for (int i = 0; i < std::min(values.rows, Get_Knoten_Block_Count()); ++i) {
        // Printing and exporting are decided separately for each node point: one with an output
        // index but no export index reaches the print hook only. A null hook from the caller drops
        // out in the same way.
        Node_Value_Callback hooks[2] = {Get_Knoten_Output_Index(i) >= 0 ? print : nullptr,
                                        Get_Knoten_Export_Index(i) >= 0 ? exported : nullptr};
        for (Node_Value_Callback hook : hooks) {
            if (!hook)
                continue;
            // Two calls per group, one for each side: three groups give six calls per hook and
            // point. The + j picks the group's own component out of the values kept with it.
            for (int j = 0; j < groups; ++j)
                for (int side = 0; side < 2; ++side)
                    hook(i, j, side, Envelope_Group(&values, i, j, side) + j, object,
                         Get_ExtrInfo_Entry(sources, i, j, side));
        }
    }
}

// The node points' view of the check: the descriptor's first further source.
bool openNodeSource(Nachweis *check, Engine_Check &c)
{
    // The order matters: open has to succeed before desc and getter are read, and without node
    // points in the block nothing is opened. Callers may use c.getter and c.size only after a true
    // result.
    return Get_Knoten_Block_Count() > 0 && c.open(check, 0) && c.desc->nSources > 0 && c.getter;
}

// The extremization evaluated over the node points (null when it could not be).
Owned_Extremierung_Result evalNodeExtremierung(Nachweis *check, Extremierung *e, const Engine_Check &c)
{
    // The evaluation writes straight into the arrays of r through E, so r has to exist first and
    // outlive the call. The adapter is a local too and serves this one evaluation.
    Owned_Extremierung_Result r(Create_Extremierung_Result(check, 0));
    if (!r)
        return r;
    Getter_Adapter adapter{c.getter, -1, c.size.rows};
    Eval_MinMax_Context E{};
    Set_MinMax_Adapters(&E, &adapter);
    E.result = r->values;
    E.sources = r->sources;
    // An empty owner is returned instead of a partly filled result; r is released on the way out,
    // and the callers test for null.
    if (!Eval_Extremierung(e, &E))
        return Owned_Extremierung_Result();
    r->hasData = E.hasData;
    // Runs after the evaluation, because it works on the source entries recorded there and marks
    // them with this extremization.
    if (r->sources)
        Prefix_Envelope_Sources(r->sources, e, nullptr);
    return r;
}

// With hooks false the values are still written and merged, but not handed to the print and export
// hooks; the total of an extremization is processed that way.
void nodeExtremierung(Nachweis *check, Extremierung *e, FILE *fp, bool hooks)
{
    Engine_Check c;
    if (!e || !openNodeSource(check, c))
        return;
    // Without nested extremizations e itself is evaluated; otherwise only its nested ones are, and
    // their envelope stands for it.
    const int subs = Count_Extremierung_Unterextremierungen(e);
    if (subs <= 0) {
        Owned_Extremierung_Result r = evalNodeExtremierung(check, e, c);
        if (!r)
            return;
        nodeEnvelopeRows(fp, DUMP_EXTREMIERUNG, check, r->values);
        const APP_Callbacks &cb = Get_APP_Callbacks();
        if (hooks && r->hasData)
            nodeEnvelopeHooks(r->values, r->sources, cb.printObject, cb.exportObject, e);
        if (H.node)
            Extr_Extremierung_Result(r.get(), H.node);
        return;
    }
    // An extremization with nested ones: the envelope of the nested ones, as the engine forms it.
    Owned_Nachweis_Result total(Create_Nachweis_Result(check, 0));
    if (!total)
        return;
    // A nested extremization that cannot be evaluated is left out and the others still count. Each
    // result is released before the next one is built, so only the envelope accumulates.
    for (int k = 0; k < subs; ++k)
        if (Owned_Extremierung_Result r = evalNodeExtremierung(check, Get_Extremierung_Unterextremierung(e, k), c))
            Extr_Extremierung_Result(r.get(), total.get());
    nodeEnvelopeRows(fp, DUMP_EXTREMIERUNG, check, total->values);
    // An envelope into which no nested result brought data is not merged, so it cannot influence
    // the result of the check. This branch calls no value hooks.
    if (H.node && total->hasData)
        Extr_Nachweis_Result(total.get(), H.node);
}

void nodeGruppe(Nachweis *check, LastkollektivGruppe *g, FILE *fp)
{
    Engine_Check c;
    if (!g || !openNodeSource(check, c))
        return;
    Owned_Gruppe_Result r(Create_LastkollektivGruppe_Result(g, 0));
    if (!r)
        return;
    Getter_Adapter adapter{c.getter, -1, c.size.rows};
    Eval_Gruppe_Context K{};
    Set_Gruppe_Adapters(&K, &adapter);
    // The row count comes from the result just created, the component count from the opened node
    // source; the context carries both because the result view alone does not describe the source.
    K.rows = r->values.rows;
    K.components = c.size.n;
    K.result = r->values;
    K.sources = r->sources;
    // On failure nothing is written, handed out or merged, and r is released by its owner.
    if (!Eval_LastkollektivGruppe(g, &K))
        return;
    r->hasData = K.hasData;
    if (r->sources)
        Prefix_Envelope_Sources(r->sources, nullptr, g);
    nodeEnvelopeRows(fp, DUMP_GRUPPE, check, r->values);
    const APP_Callbacks &cb = Get_APP_Callbacks();
    if (K.hasData) {
        // The group hook with the group; without it the object hook with the group's own
        // extremization.
        Node_Value_Callback print = cb.printGroup ? cb.printGroup : cb.printObject;
        Node_Value_Callback exported = cb.exportGroup ? cb.exportGroup : cb.exportObject;
        void *printObject = cb.printGroup ? (void *)g : (void *)g->extremierung;
        void *exportObject = cb.exportGroup ? (void *)g : (void *)g->extremierung;
        // nodeEnvelopeHooks takes one object for both hooks. If only printGroup is set, printing
        // gets the group and exporting its extremization, so two passes are needed, each with the
        // other hook null. In one pass print and export alternate by point; in two, all printing
        // comes first.
        if (printObject == exportObject) {
            nodeEnvelopeHooks(r->values, r->sources, print, exported, printObject);
        } else {
            nodeEnvelopeHooks(r->values, r->sources, print, nullptr, printObject);
            nodeEnvelopeHooks(r->values, r->sources, nullptr, exported, exportObject);
        }
    }
    if (H.node)
        Extr_LastkollektivGruppe_Result(r.get(), H.node);
}

// Serves load collectives with a file of their own as well as those of a group, which come with fp
// null and only feed the hooks and the merge.
void nodeLastkollektiv(Nachweis *check, Lastkollektiv *lk, FILE *fp)
{
    Engine_Check c;
    if (!lk || !openNodeSource(check, c))
        return;
    Owned_Lastkollektiv_Result r(Create_Lastkollektiv_Result(check, 0));
    if (!r)
        return;
    Getter_Adapter adapter{c.getter, -1, c.size.rows};
    Eval_Single_Context S{};
    Set_Single_Adapters(&S, &adapter);
    S.result = r->values;
    S.sources = r->sources;
    if (!Eval_Lastkollektiv(lk, &S))
        return;
    r->hasData = 1;
    const int rows = std::min(r->values.rows, Get_Knoten_Block_Count());
    if (fp) {
        std::vector<APP_DumpItem> defaults;
        // A single load collective has one value per component, so the default list needs only
        // selector 2. The same row is passed below as min and as max, with step 1, so a column
        // selecting either one shows the same value.
        for (int j = 0; j < r->values.components; ++j)
            defaults.push_back({2, j});
        const std::vector<APP_DumpItem> items = Get_Dump_Columns(DUMP_LASTKOLLEKTIV, checkType(check), true, defaults);
        for (int i = 0; i < rows; ++i)
            Write_Dump_Values(fp, items.data(), (int)items.size(), 1, Get_Single_Row(&r->values, i), 1,
                              Get_Single_Row(&r->values, i));
    }
    const APP_Callbacks &cb = Get_APP_Callbacks();
    if (S.hasData && r->sources)
        for (int i = 0; i < rows; ++i) {
            // A load collective has one source entry per row instead of one per component and
            // side, hence the extra entry 0 of the row.
            ExtrInfo_Entry *source = Get_ExtrInfo_Extra_Entry(r->sources, i, 0);
            if (cb.printLastkollektiv && Get_Knoten_Output_Index(i) >= 0)
                cb.printLastkollektiv(i, Get_Single_Row(&r->values, i), lk, source);
            if (cb.exportLastkollektiv && Get_Knoten_Export_Index(i) >= 0)
                cb.exportLastkollektiv(i, Get_Single_Row(&r->values, i), lk, source);
        }
    if (H.node)
        Extr_Lastkollektiv_Result(r.get(), H.node);
}

// The last block of a run: both point sets reach their totals.
bool lastBlock()
{
    // Both sets must be finished: a block of 100 points from 200 completes 300 points, but is not
    // the last while the node points have reached only 50 of 80. A set whose start, count and
    // total are 0 counts as finished.
    return Get_Point_Block_Start() + Get_Point_Block_Count() >= Get_Point_Count() &&
           Get_Knoten_Block_Start() + Get_Knoten_Block_Count() >= Get_Knoten_Count();
}

// An extremization's file over an envelope and its node-point part.
void extremierungFile(NachweisData *data, Nachweis *check, Extremierung *e, const Result_MinMax &values,
                      const Result_MinMax &checks, const int *status, bool hooks)
{
    char name[NAME_SIZE];
    FILE *fp = Open_PostView_File(PVW_EXTREMIERUNG, nullptr, &e->head, KIND_EXTREMIERUNG, name, sizeof name);
    // Rows need an open file and a status array. The node part below runs without either, since it
    // also feeds the hooks and H.node.
    if (fp && status)
        envelopeRows(fp, DUMP_EXTREMIERUNG, data, check, values, checks, status, "Extremierung", e->head.number);
    // Follows the rows of the member points, so the node values come after them in the same file,
    // and precedes the close, which ends the file.
    nodeExtremierung(check, e, fp, hooks);
    Close_PostView_File(fp, name, PVW_LEVEL_EXTREMIERUNG, KIND_EXTREMIERUNG, data);
}

} // namespace

const Nachweis_Hook_Table &Get_Default_Nachweis_Hooks()
{
    // The entries are positional and must follow the field order of Nachweis_Hook_Table. The table
    // is built at the first call and returned as a const reference, so a caller that wants other
    // entries changes its own copy.
    static const Nachweis_Hook_Table table{Default_Init_Nachweis,
                                           Show_Extremierung_Caption,
                                           Default_Exit_Extremierung,
                                           Show_Lastkollektiv_Caption,
                                           Default_Exit_Lastkollektiv,
                                           Accept_Default,
                                           Show_LastkollektivGruppe_Caption,
                                           Default_Exit_LastkollektivGruppenLastkollektiv,
                                           Default_Exit_LastkollektivGruppe,
                                           Default_Exit_Nachweis,
                                           nullptr,
                                           Show_Extremierung_Caption_Any,
                                           Default_Exit_ExtremierungTotal};
    return table;
}

int Default_Init_Nachweis(NachweisData *data, Nachweis *check, void *user, int source)
{
    // Further sources leave early, otherwise a nested start would throw away the node result, the
    // progress total and the index of the running check.
    if (source != -1 || !check)
        return 1;
    const NachweisTypDescriptor *desc = Get_NachweisData_Descriptor(data);
    const int ex = Count_Nachweis_Extremierungen(check), lk = Count_Nachweis_Lastkollektive(check),
              gr = Count_Nachweis_LastkollektivGruppen(check);
    // Example: 3 extremizations, 4 load collectives and 2 groups give 2 x 9 + 1 = 19, or 20 when
    // the descriptor has a node callback.
    H.progressTotal = 2 * (ex + lk + gr) + 1 + (desc && desc->callbacks && desc->callbacks->node ? 1 : 0);
    Hook_Progress(1, 0, H.progressTotal);
    Hook_Progress(2, 0, desc ? desc->points : 0);

    char caption[APP_CAPTION_SIZE];
    // A null name and an empty one are treated alike: the caption then shows the number alone,
    // without the colon.
    if (check->head.name && *check->head.name)
        snprintf(caption, sizeof caption, "Nachweis %d: %s", check->head.number, check->head.name);
    else
        snprintf(caption, sizeof caption, "Nachweis %d", check->head.number);
    Show_Progress_Caption(caption);
    snprintf(caption, sizeof caption, "%d Extremierungen, %d Lastkollektive, %d Lastkollektivgruppen", ex, lk, gr);
    Show_Progress_Caption(caption);
    // The block start counts from 0, the caption from 1: start 100, count 50 and a total of 400
    // read "101 bis 150 von 400".
    snprintf(caption, sizeof caption, "%d bis %d von %d", Get_Point_Block_Start() + 1,
             Get_Point_Block_Start() + Get_Point_Block_Count(), Get_Point_Count());
    Show_Progress_Caption(caption);

    // Drops what an earlier check may have left behind before the pointer is set anew. If no new
    // result is created, H.node stays null and the merges and node rows of this check are skipped.
    freeNodeResult();
    if (Get_Knoten_Block_Count() > 0 && desc && desc->nSources > 0)
        H.node = Create_Nachweis_Result(check, 0);

    // An index still open from before is closed without a summary name, so that the new one does
    // not start while the old one is open.
    if (Is_PostView_Index_Open())
        Close_PostView_Index(nullptr, Get_PostView_Level_Number(KIND_NACHWEIS, data));
    char name[NAME_SIZE];
    // The name is fetched even when no index is opened below.
    Next_PVW_Name(PVW_INDEX, name, sizeof name);
    const APP_Callbacks &cb = Get_APP_Callbacks();
    // The index is opened only in the first block, and only bit 0 of the skip answer suppresses
    // it: an answer of 2 still opens it, 3 does not.
    if (Is_First_PostView_Block() && !(cb.postViewSkip && (cb.postViewSkip(&check->head, KIND_INDEX, 0) & 1)))
        Open_PostView_Index(name, &check->head, Get_Last_Caption());

    // Both spools are opened before the start output runs and stay open until
    // Default_Exit_Nachweis has written the end output.
    Open_NWND_Spool();
    Open_EXND_Spool();
    Write_Check_Start_Output(data, check, user, source);
    return 1;
}

int Default_Exit_Extremierung(NachweisData *data, Nachweis *check, Extremierung *e,
                              Extremierung_Result *r, void *, int source)
{
    // Nested extremizations are passed over: nodeExtremierung evaluates them through the one that
    // contains them, and treating them here as well would merge their node values twice.
    if (source != -1 || !e || !r || e->parent)
        return 1;
    extremierungFile(data, check, e, r->values, r->checkValues, r->status, true);
    return 1;
}

int Default_Exit_ExtremierungTotal(NachweisData *data, Nachweis *check, Extremierung *e,
                                   Nachweis_Result *r, void *, int source)
{
    if (source != -1 || !e || !r)
        return 1;
    // The total arrives as a result of the check type, but offers the same values, check values
    // and status, so the same file routine serves it.
    extremierungFile(data, check, e, r->values, r->checkValues, r->status, false);
    return 1;
}

int Default_Exit_Lastkollektiv(NachweisData *data, Nachweis *check, Lastkollektiv *lk,
                               Lastkollektiv_Result *r, void *, int source)
{
    if (source != -1 || !lk || !r)
        return 1;
    char name[NAME_SIZE];
    FILE *fp = Open_PostView_File(PVW_LASTKOLLEKTIV, nullptr, &lk->head, KIND_LASTKOLLEKTIV, name, sizeof name);
    if (fp) {
        const int n = r->values.components, m = r->checkValues.components;
        const std::vector<APP_DumpItem> items =
            Get_Dump_Columns(DUMP_LASTKOLLEKTIV, checkType(check), false, singleColumns(n, m));
        const int count = std::min(r->values.rows, Get_Point_Block_Count());
        For_PostView_Rows(count, [&](int row, int i) {
            Write_Dump_Row_Pair(fp, row, r->status[i], items.data(), (int)items.size(), Get_Single_Row(&r->values, i),
                                m ? Get_Single_Row(&r->checkValues, i) : nullptr);
        });
        for (int i = 0; i < count; ++i)
            if (r->status[i] & 0x10000000)
                Report_Point_Flag(data, check, i, r->status[i], "Lastkollektiv", lk->head.number);
        // The text belongs once behind the rows, so it waits for the block that completes both
        // point sets. It needs the open post-view file and the keyed text file.
        if (lastBlock() && H.texts) {
            const APP_Callbacks &cb = Get_APP_Callbacks();
            // The same key callback, again with 0 as the fallback, serves the placeholder writer,
            // so the keys match: key 7 belongs to the mark "#{0000000007". A negative key means
            // that no text is copied.
            const int key = cb.textKey ? cb.textKey(lk) : 0;
            if (key >= 0)
                Copy_Lastkollektiv_Text(H.texts, key, fp);
        }
    }
    // Outside the test of fp, since hooks and merge are due without a file too; with one, the node
    // values follow the rows and the text.
    nodeLastkollektiv(check, lk, fp);
    Close_PostView_File(fp, name, PVW_LEVEL_LASTKOLLEKTIV, KIND_LASTKOLLEKTIV, data);
    return 1;
}

int Default_Exit_LastkollektivGruppenLastkollektiv(NachweisData *, Nachweis *check,
                                                   LastkollektivGruppe *, Lastkollektiv *lk,
                                                   Lastkollektiv_Result *, void *, int source)
{
    // Load collectives inside a group get no file of their own; null keeps the node evaluation to
    // the hooks and the merge.
    if (source == -1)
        nodeLastkollektiv(check, lk, nullptr);
    return 1;
}

int Default_Exit_LastkollektivGruppe(NachweisData *data, Nachweis *check, LastkollektivGruppe *g,
                                     LastkollektivGruppe_Result *r, void *, int source)
{
    if (source != -1 || !g || !r)
        return 1;
    char name[NAME_SIZE];
    FILE *fp = Open_PostView_File(PVW_GRUPPE, nullptr, &g->head, KIND_GRUPPE, name, sizeof name);
    if (fp)
        envelopeRows(fp, DUMP_GRUPPE, data, check, r->values, r->checkValues, r->status,
                     "Lastkollektivgruppe", g->head.number);
    // Also called without a file, and before the close, so the group's node values end up behind
    // its member rows.
    nodeGruppe(check, g, fp);
    Close_PostView_File(fp, name, PVW_LEVEL_GRUPPE, KIND_GRUPPE, data);
    return 1;
}

int Default_Exit_Nachweis(NachweisData *data, Nachweis *check, Nachweis_Result *r, void *user,
                          int source)
{
    if (source != -1 || !check)
        return 1;
    // Must come before the spools are closed and before the node result is freed, because it is
    // given H.node and belongs to the output between opening and closing them.
    Write_Check_End_Output(data, check, r, H.node, user, source);
    Close_NWND_Spool();
    Close_EXND_Spool();

    char name[NAME_SIZE];
    // Without a result of the check no summary file is opened, but the index is still closed and
    // the node result still freed below.
    FILE *fp = r ? Open_PostView_File(PVW_SUMMARY, nullptr, &check->head, KIND_NACHWEIS, name, sizeof name) : nullptr;
    bool written = false;
    if (fp) {
        envelopeRows(fp, DUMP_NACHWEIS, data, check, r->values, r->checkValues, r->status, "Nachweis",
                     check->head.number);
        if (H.node)
            nodeEnvelopeRows(fp, DUMP_NACHWEIS, check, H.node->values);
        // The error state has to be read before fclose, after which the stream may no longer be
        // touched. After an error the index gets no name for the summary.
        written = !ferror(fp);
        fclose(fp);
    }
    Close_PostView_Index(written ? name : nullptr, Get_PostView_Level_Number(KIND_NACHWEIS, data));
    // Last step, since the end output and the summary rows both read the node result.
    freeNodeResult();
    return 1;
}

int Get_Nachweis_Progress_Total() { return H.progressTotal; }
// The pointer is borrowed: it ends with Default_Exit_Nachweis, with the next start of a check on
// the main source, or with the reset.
Nachweis_Result *Get_Knoten_Nachweis_Result() { return H.node; }
void Set_Lastkollektiv_Text_File(FILE *text) { H.texts = text; }

int Get_Nachweis_Node_Data(int index, void **r1, void **r2, void **r3)
{
    // Without a callback r1, r2 and r3 stay as the caller set them, so the 0 has to be checked
    // before they are used.
    const APP_Callbacks &cb = Get_APP_Callbacks();
    return cb.nodeData ? cb.nodeData(index, r1, r2, r3) : 0;
}

int Call_Point_Selector(const int *descriptor, const APP_Point_Selector *selector, int value)
{
    // A descriptor that is not null must have at least two words, as both are read without a
    // further check.
    if (!descriptor || !selector || !selector->function)
        return 0;
    return selector->function(descriptor[0], descriptor[1], selector->user, value);
}

void Reset_Nachweis_Hooks_State()
{
    // Has to precede the assignment, which overwrites the pointer and would leave the result
    // without an owner. The text file is only forgotten, not closed.
    freeNodeResult();
    H = HookState();
}
