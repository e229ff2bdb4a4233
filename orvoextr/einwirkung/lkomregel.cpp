// Rule-generated load-collective groups: the rule record, its persistent form, the generation
// operations of both generation types and the generation pass; see lkomregel.h.
#include "orvoextr/einwirkung/lkomregel.h"

#include "orvoextr/einwirkung/chkexchange.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/einwstate.h"

#include "kvtlib/kvtfile.h"
#include "kvtlib/kvtmem.h"
#include "nachweise/nchwgen.h"
#include "platform/os/readrule.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <cstring>

namespace {

const char SRC[] = "lkomregel.cpp";
const char EXCHANGE_FILE[] = "LGRP.TMP";
enum { EXCHANGE_PATH_SIZE = 261, GENERATION_FLAGS = 0x10000001 };

// Counterpart of the KVTCalloc calls in this file. The text returned by Read_LkomRegel_Lines comes
// from std::malloc and must not be passed here.
void release(void *block)
{
    KVTFree(SRC, __LINE__, "null", block);
}

// Until the check module installs its block functions (Install_Nchw_Editor_Steps), the checks
// cannot pass: a pass ends with the rules not generated.
int noChecksBlock(FILE *) { return 0; }
void noChecksTree(FILE *) {}

// The initializers are positional, so their order must follow the members of
// LkomRegel_Editor_Steps. With this table Fill_Editor_Trees still runs the actions half, then ends
// at noChecksBlock, whose 0 counts as a failed write.
const LkomRegel_Editor_Steps defaultSteps = {Write_Einwirkungen_Block, readActionsBlock,
                                             Build_Nchw_Tabellen,      noChecksBlock,
                                             noChecksTree,             Regenerate_Nachweise,
                                             Write_Generated_Lkoms};
LkomRegel_Editor_Steps steps = defaultSteps;

int totalRows(const LkomRegel *r)
{
    return r->nZeilen[0] + r->nZeilen[1] + r->nZeilen[2];
}

// Reads the group's data as a rule only when its first int equals the type index of the
// operations. An LkomListe also starts with such an int, but holds 0 there, so a list asked for
// with the rule table yields null instead of being misread.
LkomRegel *ruleOf(const LastkollektivGruppe *g, const Type_Ops *ops)
{
    LkomRegel *r = g ? static_cast<LkomRegel *>(g->data) : nullptr;
    return r && ops && r->tag == ops->typeIndex ? r : nullptr;
}

void *createRule(void *group)
{
    return group ? Create_LkomRegel(0, 0, 0, 0) : nullptr;
}

void freeRule(void *data, const Type_Ops *ops)
{
    LkomRegel *r = static_cast<LkomRegel *>(data);
    if (r == nullptr)
        return;
    // Only a record with the matching tag has its inner pointers followed. For any other tag just
    // the outer block is released, since its layout is not known here.
    if (ops && r->tag == ops->typeIndex)
        Free_LkomRegel(r);
    else
        release(r);
}

void *readRule(FILE *file, LastkollektivGruppe *, EinwirkungsGruppe *)
{
    return Read_LkomRegel(file);
}

int writeRule(FILE *file, LastkollektivGruppe *, void *data, const Type_Ops *ops)
{
    const LkomRegel *r = static_cast<const LkomRegel *>(data);
    if (file == nullptr || r == nullptr || ops == nullptr || r->tag != ops->typeIndex)
        return 0;
    return Write_LkomRegel(file, r);
}

void noReferences(LastkollektivGruppe *, void *, const Type_Ops *)
{
}

// Generates on first use; the rule then answers from its list.
LkomRegel *generatedRule(LastkollektivGruppe *g, const Type_Ops *ops)
{
    LkomRegel *r = ruleOf(g, ops);
    // The 1 also fills the other rule groups that lack a result, so asking each group in turn
    // costs one pass and not one per group. The return value is not needed: the flag stays clear
    // after a failed pass and the next question tries again.
    if (r && (r->flags & LKOMREGEL_GENERIERT) == 0)
        Generate_LkomRegel_Lastkollektive(g, r, 1);
    return r;
}

int countRule(LastkollektivGruppe *g, const Type_Ops *ops)
{
    LkomRegel *r = generatedRule(g, ops);
    return r ? r->generiert : 0;
}

Lastkollektiv *getRule(LastkollektivGruppe *g, int index, const Type_Ops *ops)
{
    LkomRegel *r = generatedRule(g, ops);
    return r ? Get_LkomListe_Lastkollektiv(r->liste, index) : nullptr;
}

int generationFlags(LastkollektivGruppe *, const Type_Ops *)
{
    return GENERATION_FLAGS;
}

const Type_Ops ruleOps = {LKOMREGEL_TAG, createRule, freeRule,  nullptr, nullptr,
                          nullptr,       nullptr,    readRule,  writeRule, noReferences,
                          countRule,     getRule,    generationFlags};

// Clears a rule's result before a pass reaches it.
void resetRule(LkomRegel *r)
{
    // takeGenerated overwrites the list pointer without freeing it and leaves the count alone when
    // nothing was generated, so this reset has to run before it.
    Free_LkomListe(r->liste);
    r->liste = nullptr;
    r->generiert = 0;
}

// Position of g among the groups of its check that carry rule data, and of the check among the
// entries of the global group: the positions the check editor's tree gives them, since the
// exchange block carries only checks and rule groups.
bool treePositions(const LastkollektivGruppe *g, int *checkPos, int *rulePos)
{
    const Nachweis *n = g->owner;
    if (n == nullptr || Global_NachweisGruppe == nullptr)
        return false;
    *rulePos = -1;
    // Counts only the rule groups that stand before g. With the groups list, rule, list, rule, the
    // last one gets position 1, not 3.
    int a = 0;
    for (int i = 0; i < Count_Nachweis_LastkollektivGruppen(n); ++i) {
        const LastkollektivGruppe *x = Get_Nachweis_LastkollektivGruppe(n, i);
        if (x == g) {
            *rulePos = a;
            break;
        }
        if (Get_LastkollektivGruppe_LkomRegel(x))
            ++a;
    }
    *checkPos = -1;
    // Empty entries of the global group are passed over, so a check behind one empty entry and one
    // other check gets position 1.
    int b = 0;
    for (int i = 0; i < Count_NachweisGruppe_Nachweise(Global_NachweisGruppe); ++i) {
        const Nachweis *x = Get_NachweisGruppe_Nachweis(Global_NachweisGruppe, i);
        if (x == n) {
            *checkPos = b;
            break;
        }
        if (x)
            ++b;
    }
    // A position still at -1 means the group or its check was not found; the editor must not be
    // asked with it.
    return *rulePos >= 0 && *checkPos >= 0;
}

// Steps 6 and 7 for one group: the editor writes its collectives, they are read back. False when
// the file cannot be opened or the read fails (the rule stays not generated).
bool takeGenerated(const char *path, LastkollektivGruppe *g, LkomRegel *r)
{
    int checkPos = 0, rulePos = 0;
    if (!treePositions(g, &checkPos, &rulePos))
        return false;
    FILE *f = std::fopen(path, "w");
    if (f == nullptr)
        return false;
    // The result has three cases: negative is a failure, 0 means the rule yields no collectives,
    // and a positive value means the file holds a list to read back. In the case of 0 the list
    // stays null and the count stays 0, yet the rule counts as generated and is not asked for
    // again.
    const int written = steps.writeGenerated(checkPos, rulePos, f);
    // fclose stands first so that the stream is closed even when the editor reported a failure.
    // Its result matters because buffered output may fail only when it is flushed here.
    if (std::fclose(f) != 0 || written < 0)
        return false;  // a write error leaves the rule not generated
    if (written > 0) {
        f = std::fopen(path, "r");
        if (f == nullptr)
            return false;
        LkomListe *list = Read_LkomListe(f, g, Global_EinwirkungsGruppe);
        readClose(f);
        if (list == nullptr)
            return false;
        r->liste = list;
        r->generiert = Count_LkomListe(list);
    }
    // Set last, after the list and its count are in place, so every earlier return leaves the flag
    // untouched.
    r->flags |= LKOMREGEL_GENERIERT;
    return true;
}

// A counter and not a switch, so that blocks can nest: two holders make it 2, and the first one to
// let go leaves it at 1, still blocked.
int blockedPasses = 0;

}  // namespace

// Step 4: the editor trees filled from the model.
int Fill_Editor_Trees(const char *path)
{
    FILE *f = std::fopen(path, "w+");
    if (f == nullptr)
        return false;
    bool ok = steps.writeActionsBlock(f) != 0;
    if (ok) {
        // The block is read back through the stream that wrote it; C requires a repositioning
        // between output and input on the same stream, and reading must start at the beginning.
        std::rewind(f);
        Take_Model_Snow();
        steps.readActionsBlock(f);
        ok = std::ferror(f) == 0;
    }
    // The tables are built only after the actions block was read without a stream error, and
    // before the checks block is written.
    if (ok)
        steps.buildTables(0);
    // Closed before the removal, since some platforms refuse to delete an open file.
    readClose(f);
    std::remove(path);
    if (!ok)
        return false;
    f = std::fopen(path, "w+");
    if (f == nullptr)
        return false;
    ok = steps.writeChecksBlock(f) != 0;
    if (ok) {
        std::rewind(f);
        steps.readChecksBlock(f);
        ok = std::ferror(f) == 0;
    }
    readClose(f);
    return ok ? 1 : 0;
}

void Block_LkomRegel_Generation(int on)
{
    blockedPasses += on ? 1 : -1;
    // Without this floor a surplus release would leave -1, and the next block would only bring the
    // counter back to 0 and have no effect.
    if (blockedPasses < 0)
        blockedPasses = 0;
}

namespace {

// The editor trees are filled and regenerated once; after that each rule is only fetched from
// them. The group that was asked for comes first, the others follow through the same exchange
// file, which each fetch overwrites.
bool passSteps(LastkollektivGruppe *g, LkomRegel *r, int all, const char *path)
{
    if (!Fill_Editor_Trees(path))
        return false;
    steps.regenerate();
    if (!takeGenerated(path, g, r))
        return false;
    for (int i = 0; all && i < Count_NachweisGruppe_Nachweise(Global_NachweisGruppe); ++i) {
        Nachweis *n = Get_NachweisGruppe_Nachweis(Global_NachweisGruppe, i);
        for (int j = 0; j < Count_Nachweis_LastkollektivGruppen(n); ++j) {
            LastkollektivGruppe *x = Get_Nachweis_LastkollektivGruppe(n, j);
            // Comparing the address of the operations table picks out the rule groups; g already
            // has its result.
            if (x == g || x == nullptr || x->ops != &ruleOps)
                continue;
            LkomRegel *xr = ruleOf(x, x->ops);
            // Rules that already have a result are left alone, so their lists are not freed and
            // replaced by a pass started for another group.
            if (xr == nullptr || (xr->flags & LKOMREGEL_GENERIERT))
                continue;
            resetRule(xr);
            // A failure here ends the pass with 0, but the rules fetched before it, g included,
            // keep their lists and flags. Those not reached are picked up by a later pass.
            if (!takeGenerated(path, x, xr))
                return false;
        }
    }
    return true;
}

}  // namespace

// ---- Generation operations --------------------------------------------------------------------

const Type_Ops *Get_LastkollektivGruppe_Ops(int genTyp)
{
    if (genTyp == LKOMREGEL_TAG)
        return &ruleOps;
    if (genTyp != 0)
        return nullptr;
    // Built once on the first call: a copy of the base table with only the flags slot exchanged,
    // so the base table keeps its own answer. Being static, its address stays the same for all
    // groups that point to it.
    static const Type_Ops listOps = [] {
        Type_Ops t = *Get_LkomListe_Base_Ops();
        t.flags = generationFlags;
        return t;
    }();
    return &listOps;
}

LkomRegel *Get_LastkollektivGruppe_LkomRegel(const LastkollektivGruppe *g)
{
    return g && g->genTyp == LKOMREGEL_TAG ? ruleOf(g, &ruleOps) : nullptr;
}

// ---- Rule record ------------------------------------------------------------------------------

LkomRegel *Create_LkomRegel(int nItems, int n1, int n2, int n3)
{
    // Resize_LkomRegel compares and releases the old counts and pointers, and Free_LkomRegel walks
    // them after a failure, so both rely on the block starting out zeroed.
    LkomRegel *r = static_cast<LkomRegel *>(KVTCalloc(SRC, __LINE__, "null", 1, sizeof(LkomRegel)));
    if (r == nullptr)
        return nullptr;
    r->tag = LKOMREGEL_TAG;
    r->version = LKOMREGEL_VERSION;
    const int settings[8] = {-1, -1, -1, 0, 0, 0, 1, 0};
    std::memcpy(r->settings, settings, sizeof settings);
    r->regelTyp = 1;
    r->wertY = 1;
    if (!Resize_LkomRegel(r, nItems, n1, n2, n3)) {
        Free_LkomRegel(r);
        return nullptr;
    }
    return r;
}

// Changes the item count and the sizes of the three row parts, keeping what still fits; new
// entries are zero. Each new array is allocated before the old one is released, and its count
// changes along with it. If the rows cannot be allocated the items may already have their new
// size, but the record stays consistent.
int Resize_LkomRegel(LkomRegel *r, int nItems, int n1, int n2, int n3)
{
    if (r == nullptr)
        return 0;
    nItems = std::max(nItems, 0);
    const int n[3] = {std::max(n1, 0), std::max(n2, 0), std::max(n3, 0)};
    if (nItems != r->nItems) {
        LkomRegelItem *items = nullptr;
        if (nItems > 0) {
            items = static_cast<LkomRegelItem *>(
                KVTCalloc(SRC, __LINE__, "null", size_t(nItems), sizeof(LkomRegelItem)));
            if (items == nullptr)
                return 0;
            std::copy(r->items, r->items + std::min(nItems, r->nItems), items);
        }
        release(r->items);
        r->items = items;
        r->nItems = nItems;
    }
    // The parts are compared one by one, because equal totals can still mean a different division
    // and then rows have to move.
    if (n[0] != r->nZeilen[0] || n[1] != r->nZeilen[1] || n[2] != r->nZeilen[2]) {
        const int sum = n[0] + n[1] + n[2];
        LkomRegelZeile *rows = nullptr;
        if (sum > 0) {
            rows = static_cast<LkomRegelZeile *>(
                KVTCalloc(SRC, __LINE__, "null", size_t(sum), sizeof(LkomRegelZeile)));
            if (rows == nullptr)
                return 0;
            // The parts lie one behind the other, so each has its own old and new start. Going
            // from sizes 2, 1, 1 to 3, 1, 0, old rows 0 and 1 stay, new row 2 is zero, old row 2
            // moves to 3 and old row 3 is dropped.
            int from = 0, to = 0;
            for (int p = 0; p < 3; ++p) {
                std::copy(r->zeilen + from, r->zeilen + from + std::min(n[p], r->nZeilen[p]),
                          rows + to);
                from += r->nZeilen[p];
                to += n[p];
            }
        }
        release(r->zeilen);
        r->zeilen = rows;
        // Stored only now, because the copy above still needs the old sizes.
        std::copy(n, n + 3, r->nZeilen);
    }
    return 1;
}

void Free_LkomRegel(LkomRegel *r)
{
    if (r == nullptr)
        return;
    release(r->items);
    release(r->zeilen);
    Free_LkomListe(r->liste);
    release(r);
}

int Write_LkomRegel(FILE *file, const LkomRegel *r)
{
    if (file == nullptr || r == nullptr)
        return 0;
    const int *s = r->settings;
    std::fprintf(file, "%d %d %d %d %d %d %d %d %d %d %d\n", LKOMREGEL_VERSION, r->generiert,
                 r->nItems, s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]);
    for (int i = 0; i < r->nItems; ++i)
        std::fprintf(file, "%d %d %d %d\n", r->items[i].v[0], r->items[i].v[1], r->items[i].v[2],
                     r->items[i].v[3]);
    // The size of the third part stands at the end, behind rule type and value y, because version
    // 2 has only the first four numbers and version 3 appended the fifth. Both readers depend on
    // this order.
    std::fprintf(file, "%d %d %d %d %d\n", r->nZeilen[0], r->nZeilen[1], r->regelTyp, r->wertY,
                 r->nZeilen[2]);
    for (int i = 0; i < totalRows(r); ++i) {
        const LkomRegelZeile &z = r->zeilen[i];
        // Factors are kept to four decimals, so 0.33333 comes back as 0.3333 after writing and
        // reading.
        std::fprintf(file, "%d %d %.4f %.4f %.4f %.4f\n", z.i[0], z.i[1], double(z.f[0]),
                     double(z.f[1]), double(z.f[2]), double(z.f[3]));
    }
    // The error indicator of a stream stays set once raised, so this one test covers all the
    // fprintf calls above.
    return std::ferror(file) == 0;
}

char *Read_LkomRegel_Lines(FILE *file)
{
    if (file == nullptr)
        return nullptr;
    // The rule starts on the line after the group's generation type.
    int c = std::getc(file);
    while (c == ' ' || c == '\t' || c == '\r' || c == '\n')
        c = std::getc(file);
    if (c == EOF)
        return nullptr;
    std::ungetc(c, file);
    std::string text;
    // Takes one line into out and appends it to the collected text. A last line without a line
    // feed is accepted and gets one; only the end of the file with nothing read counts as failure,
    // while an empty line counts as a line.
    auto line = [&](std::string *out) {
        out->clear();
        int ch;
        while ((ch = std::getc(file)) != EOF && ch != '\n')
            out->push_back(char(ch));
        if (ch == EOF && out->empty())
            return false;
        text += *out;
        text += '\n';
        return true;
    };
    const long limit = 1000000;  // more rows than any rule holds: the counts are damaged
    std::string l;
    int version = 0, generated = 0, items = 0;
    if (!line(&l) || std::sscanf(l.c_str(), "%d %d %d", &version, &generated, &items) != 3
        || items < 0 || items > limit)
        return nullptr;
    for (int i = 0; i < items; ++i)
        if (!line(&l))
            return nullptr;
    long rows = 0;
    if (version >= 2) {
        int n[5] = {0, 0, 0, 0, 0};
        const int got = line(&l) ? std::sscanf(l.c_str(), "%d %d %d %d %d", &n[0], &n[1], &n[2],
                                               &n[3], &n[4])
                                 : 0;
        if (got < 4 || (version >= 3 && got < 5))
            return nullptr;
        // Only numbers 0, 1 and 4 are row counts; 2 and 3 are rule type and value y and may hold
        // anything. A version 3 line "2 1 1 0 4" thus announces 2 + 1 + 4 = 7 rows.
        for (int k : {0, 1, 4})
            if (n[k] < 0 || n[k] > limit)
                return nullptr;
        rows = long(n[0]) + n[1] + n[4];
    }
    for (long i = 0; i < rows; ++i)
        if (!line(&l))
            return nullptr;
    char *copy = static_cast<char *>(std::malloc(text.size() + 1));
    if (copy != nullptr)
        std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

LkomRegel *Read_LkomRegel(FILE *file)
{
    if (file == nullptr)
        return nullptr;
    int version = 0, generiert = 0, nItems = 0, s[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    // These ten numbers are common to all versions; the eighth setting exists only in version 4
    // and stays 0 for older rules. A version newer than this code knows is refused, since its
    // layout could differ.
    if (std::fscanf(file, " %d %d %d %d %d %d %d %d %d %d", &version, &generiert, &nItems, &s[0],
                    &s[1], &s[2], &s[3], &s[4], &s[5], &s[6])
            != 10
        || version > LKOMREGEL_VERSION || nItems < 0)
        return nullptr;
    if (version == 4 && std::fscanf(file, " %d", &s[7]) != 1)
        return nullptr;
    LkomRegel *r = Create_LkomRegel(nItems, 0, 0, 0);
    if (r == nullptr)
        return nullptr;
    r->generiert = generiert;
    std::memcpy(r->settings, s, sizeof s);
    bool ok = true;
    for (int i = 0; ok && i < nItems; ++i) {
        int *v = r->items[i].v;
        ok = std::fscanf(file, " %d %d %d %d", &v[0], &v[1], &v[2], &v[3]) == 4;
    }
    int n[3] = {0, 0, 0};
    // A version 1 rule ends after its items: it has no factor rows and keeps the rule type 1 and
    // value y 1 set by Create_LkomRegel.
    if (ok && version >= 2)
        ok = std::fscanf(file, " %d %d %d %d", &n[0], &n[1], &r->regelTyp, &r->wertY) == 4;
    if (ok && version >= 3)
        ok = std::fscanf(file, " %d", &n[2]) == 1;
    // The item count is unchanged here, so the items just read stay in place and only the rows are
    // allocated. Negative row counts become 0.
    ok = ok && Resize_LkomRegel(r, nItems, n[0], n[1], n[2]);
    for (int i = 0; ok && i < totalRows(r); ++i) {
        LkomRegelZeile &z = r->zeilen[i];
        ok = std::fscanf(file, " %d %d %f %f %f %f", &z.i[0], &z.i[1], &z.f[0], &z.f[1], &z.f[2],
                         &z.f[3])
             == 6;
    }
    if (!ok) {
        Free_LkomRegel(r);
        return nullptr;
    }
    // The record is in the current form from here on, whichever version was read, and
    // Write_LkomRegel writes it as such.
    r->version = LKOMREGEL_VERSION;
    r->flags = 0;
    return r;
}

// ---- Generation pass --------------------------------------------------------------------------

void Set_LkomRegel_Editor_Steps(const LkomRegel_Editor_Steps *s)
{
    // The table is copied, so the caller's need not outlive the call.
    steps = s ? *s : defaultSteps;
}

int Generate_LkomRegel_Lastkollektive(LastkollektivGruppe *g, LkomRegel *r, int all)
{
    // A pass never starts inside another pass or while an editor holds the editor trees: the
    // rule stays not generated and the next question tries again.
    if (g == nullptr || r == nullptr || blockedPasses > 0)
        return 0;
    resetRule(r);
    int checkPos = 0, rulePos = 0;
    // Checked before the editor trees are touched: a group without a check, or a check outside the
    // global group, could not be addressed there.
    if (!treePositions(g, &checkPos, &rulePos))
        return 0;
    char path[EXCHANGE_PATH_SIZE];
    if (KVTComponentFileName(path, EXCHANGE_FILE, sizeof path) == nullptr)
        return 0;
    // Holds the block while the steps run. If one of them asks a rule group for its count,
    // generatedRule comes back into this function and leaves at the test above instead of starting
    // a second pass over the same file and trees.
    Block_LkomRegel_Generation(1);
    const bool ok = passSteps(g, r, all, path);
    Block_LkomRegel_Generation(0);
    // The exchange file never outlives the pass, also when it ends early.
    std::remove(path);
    return ok ? 1 : 0;
}
