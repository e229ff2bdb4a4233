// Generation rules, factor tables and the enumeration of load collectives; see nchwlkom.h.
#include "nachweise/nchwlkom.h"

#include "nachweise/nchwfaktoren.h"
#include "nachweise/nchwlkomfenster.h"
#include "nachweise/nchwneuextr.h"
#include "nachweise/nchwtabellen.h"
#include "nachweise/nchwzustand.h"

#include "kvtlib/kvtmem.h"
#include "mutools/progressbar.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/px/pxgraf.h"
#include "platform/orvowin/px/pxinput.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

// Result of the last run, also used by Save_Lkom_Regel. It can be one above limitMaximum, which
// marks a run that was cut off, and it includes a collective that failed for lack of memory.
int N_GENERATED_LKOMS_EXIST = 0;

namespace {

const char SRC[] = "nachweise/TreeCompare";

NchwLkomSettings settings = {1, 0, 0, 0, 0, 0, 1, 1, 0};

// ---- limits and defaults ----
int limitMaximum = 3000, limitSecond = 2000, limitDirect = 100, limitStore = 3000;
// Start values handed out by Get_Lkom_Generation_Defaults; the generation reads the settings and
// not these.
int defAuchOhne = 0, defUnterschiedliche = 0, defPlusMinus = 0, defLeading = 1, defHaupt = 1;

// ---- factor tables ----
std::vector<NchwFaktorsatz> faktorEinw, faktorLf, faktorImp;
// Source 1 means the factors are calculated for the situation (1 adds actions of kind
// NCHW_SONDERLAST, 2 those of kind NCHW_ERDBEBEN); another source means they come from the stored
// rows of a rule. With basis 1 a Lastfall takes the factors of its action, otherwise its own
// entry.
int faktorQuelle = 1, situation = 0, faktorBasis = 1;
bool hatSonderlast = false, hatErdbeben = false;

// ---- groupings ----
struct Eintrag {
    int kind;  // 1 grouping, 2 Lastfall, 3 Imperfektion
    // For a grouping this points to its element in gruppierungModus, so both the mode and the
    // number of the grouping follow from the pointer. For the other kinds it points into the
    // Lastfall or Imperfektion table, so the lists must be rebuilt when those tables move.
    void *p;
};
enum { LISTE_GUENSTIG = 9, LISTE_UNGUENSTIG = 10, LISTE_BEIDE = 11, LISTE_EINZELN = 12 };
// The indices below LISTE_GUENSTIG hold the members of the groupings, index g - 1 for grouping g.
// The three lists by mode hold groupings and single entries; LISTE_EINZELN holds what belongs to
// no grouping.
std::vector<Eintrag> listen[13];
// Mode of each grouping: 1 favourable, 2 unfavourable, 3 both. The work[1] of a Lastfall or
// Imperfektion uses the same values.
int gruppierungModus[NCHW_GRUPPIERUNGEN] = {3, 3, 3, 3, 3, 3, 3, 3, 3};

// ---- generation state ----
NchwTreeNachweis container;
bool containerReady = false;
bool imperfektionen = false;  // imperfections take part in the generating check's type
// One value per folder: 0 while the folder is the inactive member of its alternative set, else 1.
// exclusionPass carries it over to the Lastfälle inside.
std::vector<int> ordnerState;  // working state of the folders
// Member count and current member (counted from 1) of each alternative set. The index is the set
// number minus 1; setN is capped at 250 to fit these arrays.
int setCount[250], setCurrent[250];
int setN = 0;
int progressBar = -1;
bool progressOn = false;         // the check management dialog shows the progress
int anchorX = 0, anchorY = 0;    // progress bar of the generation dialog (x > 0)
char progressText[160] = "";     // the progress text on the screen ("" none)
int progressTextX = 0, progressTextY = 0;

// Red-black tree with sentinels: root.left is the real root, nil marks absent children.
struct RBNode {
    // Belongs to the container and not to the tree; releasing the tree frees the nodes and leaves
    // the collectives alone.
    NchwTreeLastkollektiv *key;
    void *info;
    int red;
    RBNode *left, *right, *parent;
};
struct RBTree {
    int allowDuplicates;
    int n_nodes;
    int (*compare)(const NchwTreeLastkollektiv *, const NchwTreeLastkollektiv *);
    void (*destroyKey)(void *);
    void (*destroyInfo)(void *);
    RBNode root;
    RBNode nil_node;
};
RBTree *LKOM_RBTree = nullptr;
// False when no tree could be created; Insert_Generated_Lkom then looks for duplicates by walking
// the list.
bool treeUsable = true;
// Set by Set_Lkom_RBTree_Test_Failures to force the two fallbacks: no tree at all, or no further
// node once the tree has the given number of nodes. A negative value switches the second one off.
int testNoTree = 0, testNodeFailAfter = -1;

void lkomAssert(int condition, const char *message)
{
    if (!condition)
        PrintMessage("Assertion Failed: %s\n", message);
}

// Fills the name with blanks to its fixed length and cuts a longer text. The target needs room for
// NCHW_KNOTEN_NAME_LEN characters and the closing zero.
void padName(char *dst, const char *text)
{
    std::memset(dst, ' ', NCHW_KNOTEN_NAME_LEN);
    std::memcpy(dst, text, std::min<size_t>(std::strlen(text), NCHW_KNOTEN_NAME_LEN));
    dst[NCHW_KNOTEN_NAME_LEN] = 0;
}

// Turns the rule index of the settings into its bit: 0, 1, 2, 3 become 1, 2, 4, 8.
int regelBit(int r) { return r <= 0 ? 1 : r == 1 ? 2 : r == 2 ? 4 : 8; }
// 0 becomes 1, 1 becomes 2 and 2 becomes 4, so the first choice is a set bit as well and not an
// empty mask.
int doubledBit(int v) { return v == 0 ? 1 : 2 * v; }


// ---- tree helpers ----
void destroyNodes(RBTree *tree, RBNode *node)
{
    if (node == &tree->nil_node)
        return;
    destroyNodes(tree, node->left);
    destroyNodes(tree, node->right);
    KVTFree(SRC, __LINE__, "null", node);
}

void releaseTree()
{
    if (!LKOM_RBTree)
        return;
    destroyNodes(LKOM_RBTree, LKOM_RBTree->root.left);
    KVTFree(SRC, __LINE__, "null", LKOM_RBTree);
    LKOM_RBTree = nullptr;
}

// Lifts the right child of x into its place without changing the sorted order. The real root needs
// no special case: its parent is the sentinel root, whose left pointer is then changed like that
// of an ordinary parent.
void leftRotate(RBTree *t, RBNode *x)
{
    RBNode *nil = &t->nil_node;
    RBNode *y = x->right;
    x->right = y->left;
    // nil is shared by all missing children, so its parent pointer is not touched here.
    if (y->left != nil)
        y->left->parent = x;
    y->parent = x->parent;
    if (x == x->parent->left)
        x->parent->left = y;
    else
        x->parent->right = y;
    y->left = x;
    x->parent = y;
    lkomAssert(!t->nil_node.red, "nil_node not red in LeftRotate");
}

// Mirror image of leftRotate: the left child of y moves up and y becomes its right child.
void rightRotate(RBTree *t, RBNode *y)
{
    RBNode *nil = &t->nil_node;
    RBNode *x = y->left;
    y->left = x->right;
    if (nil != x->right)
        x->right->parent = y;
    x->parent = y->parent;
    if (y == y->parent->left)
        y->parent->left = x;
    else
        y->parent->right = x;
    x->right = y;
    y->parent = x;
    lkomAssert(!t->nil_node.red, "nil_node not red in RightRotate");
}

// Attaches z under the node where the walk ended.
void treeInsertHelp(RBTree *t, RBNode *z, RBNode *y, int lastCompare)
{
    z->parent = y;
    // The first node also goes to the left of the sentinel root, where the walk in
    // Insert_Generated_Lkom starts. Otherwise a positive comparison means that the key of y is
    // larger than the new one, so z belongs on its left.
    if (y == &t->root || lastCompare > 0)
        y->left = z;
    else
        y->right = z;
    lkomAssert(!t->nil_node.red, "nil_node not red in TreeInsertHelp");
}

// Restores the colour rules after an insertion: no red node has a red parent, and each path has
// the same number of black nodes. The loop ends at the top because the sentinel root is black.
void rbTreeInsert(RBTree *t, RBNode *x)
{
    x->red = 1;
    while (x->parent->red) {
        if (x->parent == x->parent->parent->left) {
            RBNode *y = x->parent->parent->right;
            // A red uncle allows plain recolouring, which moves the conflict two levels up. With a
            // black uncle, which includes the black nil, one or two rotations settle it.
            if (y->red) {
                x->parent->red = 0;
                y->red = 0;
                x->parent->parent->red = 1;
                x = x->parent->parent;
            } else {
                // An inner grandchild is first turned into an outer one; the rotation of the
                // grandparent below works for the outer case alone.
                if (x == x->parent->right) {
                    x = x->parent;
                    leftRotate(t, x);
                }
                x->parent->red = 0;
                x->parent->parent->red = 1;
                rightRotate(t, x->parent->parent);
            }
        } else {
            RBNode *y = x->parent->parent->left;
            if (y->red) {
                x->parent->red = 0;
                y->red = 0;
                x->parent->parent->red = 1;
                x = x->parent->parent;
            } else {
                if (x == x->parent->left) {
                    x = x->parent;
                    rightRotate(t, x);
                }
                x->parent->red = 0;
                x->parent->parent->red = 1;
                leftRotate(t, x->parent->parent);
            }
        }
    }
    // Recolouring may have reached the real root. Making it black adds one black node to every
    // path alike and so keeps the balance.
    t->root.left->red = 0;
    lkomAssert(!t->nil_node.red, "nil_node not red in RBTreeInsert");
    lkomAssert(!t->root.red, "root not red in RBTreeInsert");
}

// Answers NULL when memory runs out or the test asks for it. The sentinels point to nil and are
// black, which lets the insertion and the rotations do without null tests.
RBTree *createTree()
{
    if (testNoTree)
        return nullptr;
    auto *t = static_cast<RBTree *>(KVTCalloc(SRC, __LINE__, "null", 1, sizeof(RBTree)));
    if (!t)
        return nullptr;
    t->allowDuplicates = 0;
    t->compare = Compare_Generated_Lkoms;
    RBNode *nil = &t->nil_node;
    nil->left = nil->right = nil->parent = nil;
    t->root.left = t->root.right = t->root.parent = nil;
    nil->red = t->root.red = 0;
    return t;
}

// ---- container ----
void unlinkLkom(NchwTreeLastkollektiv *k)
{
    NchwTreeNachweis &c = container;
    if (k->prev)
        k->prev->next = k->next;
    else
        c.firstLkom = k->next;
    if (k->next)
        k->next->prev = k->prev;
    else
        c.lastLkom = k->prev;
    --c.lkomCount;
    KVTFree(SRC, __LINE__, "null", k->zeilen);
    KVTFree(SRC, __LINE__, "null", k);
}

// ---- enumeration helpers ----
int lfState(int i) { return Get_Nchw_Lastfall(i)->work[0]; }

// Members of set s: its Lastfälle in table order, then its folders.
void setMember(int s, int m, int on)
{
    // k counts the members of the set across both loops. restartSets counts in the same order,
    // Lastfälle before folders; if one of them changed, setCurrent would point to the wrong
    // member.
    int k = 0;
    for (int i = 0; i < Count_Nchw_Lastfaelle(); ++i) {
        NchwLastfall *lf = Get_Nchw_Lastfall(i);
        if (lf->altSet == s && k++ == m) {
            lf->work[0] = on;
            return;
        }
    }
    for (int i = 0; i < Count_Nchw_LastfallGruppen(); ++i)
        if (Get_Nchw_LastfallGruppe(i)->altSet == s && k++ == m) {
            ordnerState[i] = on;
            return;
        }
}

// Gives a Lastfall a negative state while a folder above it is the inactive member of its set. The
// absolute value stays, so the Lastfall is back in its former state once the folder is active
// again.
void exclusionPass()
{
    const int nG = Count_Nchw_LastfallGruppen();
    for (int i = 0; i < Count_Nchw_Lastfaelle(); ++i) {
        NchwLastfall *lf = Get_Nchw_Lastfall(i);
        bool excluded = false;
        int guard = 0;
        // Walks up all enclosing folders. The guard allows at most one step more than there are
        // folders, so the walk ends even if the parent links form a ring.
        for (NchwLastfallGruppe *g = lf->gruppe; g && guard < nG + 1; g = g->parent, ++guard) {
            const int idx = static_cast<int>(g - Get_Nchw_LastfallGruppe(0));
            if (g->altSet >= 1 && g->altSet <= setN && idx >= 0 && idx < nG &&
                ordnerState[idx] == 0)
                excluded = true;
        }
        lf->work[0] = excluded ? -std::abs(lf->work[0]) : std::abs(lf->work[0]);
    }
}

// Sets, Lastfälle and folders back to the first member of every set.
void restartSets()
{
    for (int s = 1; s <= setN; ++s) {
        setCount[s - 1] = 0;
        setCurrent[s - 1] = 1;
    }
    for (int i = 0; i < Count_Nchw_Lastfaelle(); ++i) {
        NchwLastfall *lf = Get_Nchw_Lastfall(i);
        // Lastfälle outside a set always take part and start favourable (1). In a set the first
        // member starts with 1 and the others are out with 0.
        if (lf->altSet < 1 || lf->altSet > setN)
            lf->work[0] = 1;
        else
            lf->work[0] = setCount[lf->altSet - 1]++ == 0 ? 1 : 0;
    }
    ordnerState.assign(Count_Nchw_LastfallGruppen(), 1);
    for (int i = 0; i < Count_Nchw_LastfallGruppen(); ++i) {
        const NchwLastfallGruppe *g = Get_Nchw_LastfallGruppe(i);
        if (g->altSet >= 1 && g->altSet <= setN)
            ordnerState[i] = setCount[g->altSet - 1]++ == 0 ? 1 : 0;
    }
    // Has to come last, since it reads the folder states set just above and changes the sign of
    // the states given to the Lastfälle.
    exclusionPass();
}

// Counts the imperfections that are active (state 2) and have valid factors. None is accepted only
// with auchOhne, more than one only with unterschiedliche. Check types without imperfections pass
// at once.
bool imperfectionTest()
{
    if (!imperfektionen)
        return true;
    int k = 0;
    for (int i = 0; i < Count_Nchw_Imperfektionen(); ++i) {
        const NchwImperfektion *im = Get_Nchw_Imperfektion(i);
        const NchwFaktorsatz *f = Get_Lkom_Faktor(3, i);
        if (im->work[0] == 2 && f && f->valid)
            ++k;
    }
    if (k == 0 && !settings.auchOhne)
        return false;
    return !(k > 1 && !settings.unterschiedliche);
}

bool modeTest()
{
    // A fixed mode of 1 or 2 demands exactly that state, mode 3 leaves it open. Lastfälle that are
    // out of the combination (state 0 or negative) are not tested.
    for (int i = 0; i < Count_Nchw_Lastfaelle(); ++i) {
        const NchwLastfall *lf = Get_Nchw_Lastfall(i);
        if (lf->work[0] > 0 && (lf->work[1] == 1 || lf->work[1] == 2) &&
            lf->work[0] != lf->work[1])
            return false;
    }
    for (int i = 0; i < Count_Nchw_Imperfektionen(); ++i) {
        const NchwImperfektion *im = Get_Nchw_Imperfektion(i);
        if ((im->work[1] == 1 || im->work[1] == 2) && im->work[0] != im->work[1])
            return false;
    }
    return true;
}

// Grouping test; only Lastfälle for which `counts` answers true take part.
template <typename F> bool groupingTest(F counts)
{
    for (int g = 1; g <= NCHW_GRUPPIERUNGEN; ++g) {
        // 0 means that no member has been seen yet, which works because the states compared here
        // are 1 or 2. The first member sets the value and the others must agree with it, so a
        // grouping acts as a whole either favourably or unfavourably.
        int value = 0;
        for (int i = 0; i < Count_Nchw_Lastfaelle(); ++i) {
            const NchwLastfall *lf = Get_Nchw_Lastfall(i);
            if (lf->work[2] != g || lf->work[0] <= 0 || !counts(lf))
                continue;
            if (value && value != lf->work[0])
                return false;
            value = lf->work[0];
        }
        if (!imperfektionen)
            continue;
        for (int i = 0; i < Count_Nchw_Imperfektionen(); ++i) {
            const NchwImperfektion *im = Get_Nchw_Imperfektion(i);
            if (im->work[2] != g)
                continue;
            if (value && value != im->work[0])
                return false;
            value = im->work[0];
        }
    }
    return true;
}

// Common filter for a combination before a collective is built from it, which saves the allocation
// for the rejected ones. The second phase of generateDin18800 uses its own grouping test instead.
bool admitted() { return imperfectionTest() && Check_Lkom_Gruppierungen() && modeTest(); }

// Position in the action table, found by pointer difference; -1 without an action, for which
// Get_Lkom_Faktor answers NULL.
int einwIndex(const NchwEinwirkung *e)
{
    return e ? static_cast<int>(e - Get_Nchw_Einwirkung(0)) : -1;
}

// Result of one candidate: 1 go on, 0 the generation ends.
int keep(int leading, int *kept)
{
    // A failed collective is still counted, so the count no longer agrees with the tree and
    // Do_Generate_Lkoms reports the difference.
    if (!Build_Generated_Lkom(*kept + 1, leading)) {
        ++*kept;
        return 0;
    }
    // The count is raised only for a collective that is not a duplicate. With a maximum of 3000
    // the 3001st one ends the run and stays in the container, which shows that the limit was
    // passed.
    if (Insert_Generated_Lkom() && ++*kept > limitMaximum)
        return 0;
    return 1;
}

// Runs through all combinations once for each leading action. Collectives that come out alike
// under different leading actions are dropped on insertion, so the outer loop does not double
// them.
void generateByLeadingAction()
{
    setMouseCursor(6);
    Init_Lkom_Generation();
    const int nE = Count_Nchw_Einwirkungen();
    int L = 0;
    // Number of variable actions that may lead. If there is none, the test below lets each action
    // of the table have its turn, so that for example a structure with permanent actions alone
    // still gets collectives.
    for (int a = 0; a < nE; ++a)
        L += Get_Nchw_Einwirkung(a)->kind != 1 && Get_Nchw_Einwirkung(a)->selected;
    int kept = 0, cases = 0, millions = 0;
    bool end = false;
    for (int a = 0; a < nE && !end; ++a) {
        const NchwEinwirkung *ea = Get_Nchw_Einwirkung(a);
        if (L && !(ea->kind != 1 && ea->selected))
            continue;
        for (int more = Advance_Lkom_Combination(1); more && !end;
             more = Advance_Lkom_Combination(0)) {
            // Counts the combinations examined, also the rejected ones, and refreshes the text
            // after each million. Twenty free Lastfälle already give 2^20 = 1048576 combinations
            // per leading action.
            if (++cases == 1000000) {
                cases = 0;
                // Ends the run before the counter can overflow a 32-bit int, whose largest value
                // is 2147483647.
                if (++millions > 2000000000)
                    end = true;
                else if (progressOn)
                    Show_Lkom_Progress_Text(millions, kept);
            }
            // The keyboard is asked before the filter, so Esc (27) also works during long
            // stretches of rejected combinations.
            if (!end && hitkey() >= 0 && getkey() == 27)
                end = true;
            if (end || !admitted())
                continue;
            // With this option a combination is used only if at least one Lastfall of the leading
            // action acts unfavourably; otherwise the action would lead without loading the
            // structure.
            if (settings.leadingUnguenstig) {
                bool unf = false;
                for (int i = 0; i < Count_Nchw_Lastfaelle(); ++i)
                    unf = unf || (Get_Nchw_Lastfall(i)->einwirkung == ea && lfState(i) == 2);
                if (!unf)
                    continue;
            }
            if (!keep(a, &kept))
                end = true;
        }
        if (kept > limitMaximum)
            end = true;
    }
    setMouseCursor(0);
    Show_Lkom_Progress_Text(-1, 0);
    N_GENERATED_LKOMS_EXIST = kept;
}

// Works in two phases. The first, which the settings can switch off, takes all actions together
// and builds with leading 0, so psiAcc applies. The second takes one selected action at a time and
// builds with leading 1, so psiLead applies. Both insert into the same container, so a collective
// found in the first phase is not kept again in the second.
void generateDin18800()
{
    setMouseCursor(6);
    Init_Lkom_Generation();
    int kept = 0;
    bool end = false;
    if (settings.hauptkombinationen)
        for (int more = Advance_Lkom_Combination(1); more && !end;
             more = Advance_Lkom_Combination(0)) {
            if (!admitted())
                continue;
            if (!Build_Generated_Lkom(kept + 1, 0)) {
                ++kept;
                end = true;
                break;
            }
            if (Insert_Generated_Lkom())
                ++kept;
            if (kept > limitMaximum)
                break;  // phase 1 ends
        }
    for (int a = 0; a < Count_Nchw_Einwirkungen() && !end; ++a) {
        const NchwEinwirkung *x = Get_Nchw_Einwirkung(a);
        if (!x->selected)
            continue;
        for (int more = Advance_Lkom_Combination(1); more && !end;
             more = Advance_Lkom_Combination(0)) {
            if (!imperfectionTest() || !modeTest())
                continue;
            bool ok = true;
            for (int i = 0; i < Count_Nchw_Lastfaelle() && ok; ++i) {
                const NchwLastfall *lf = Get_Nchw_Lastfall(i);
                // Rejects combinations in which a variable action other than x acts unfavourably.
                // Permanent actions and Lastfälle without an action may do so.
                ok = !(lf->work[0] == 2 && lf->einwirkung != x && lf->einwirkung &&
                       lf->einwirkung->kind > 1);
            }
            // Groupings are tested for the Lastfälle of x and of the permanent actions only. The
            // other variable actions are held favourable here, so a grouping that mixes them with
            // x would otherwise block the unfavourable state of x.
            if (!ok || !groupingTest([x](const NchwLastfall *lf) {
                    return lf->einwirkung == x || (lf->einwirkung && lf->einwirkung->kind == 1);
                }))
                continue;
            if (!Build_Generated_Lkom(kept + 1, 1)) {
                ++kept;
                end = true;
            } else if (Insert_Generated_Lkom() && ++kept > limitMaximum) {
                end = true;
            }
        }
        if (kept > limitMaximum)
            end = true;
    }
    setMouseCursor(0);
    N_GENERATED_LKOMS_EXIST = kept;
}

// A single pass without a leading action: for rule 3 Build_Generated_Lkom sets psi to 1.0, so the
// index 0 given here has no influence on the factors.
void generateCharakteristisch()
{
    setMouseCursor(6);
    Init_Lkom_Generation();
    int kept = 0;
    for (int more = Advance_Lkom_Combination(1); more; more = Advance_Lkom_Combination(0))
        if (admitted() && !keep(0, &kept))
            break;
    setMouseCursor(0);
    N_GENERATED_LKOMS_EXIST = kept;
}

// ---- factor helpers ----
void trimmedName(char *dst, const char *src)
{
    while (*src == ' ')
        ++src;
    size_t n = std::strlen(src);
    while (n && src[n - 1] == ' ')
        --n;
    n = std::min<size_t>(n, NCHW_FAKTOR_NAME_LEN);
    std::memcpy(dst, src, n);
    dst[n] = 0;
}

NchwFaktorsatz newSatz(int nummer, const char *label)
{
    NchwFaktorsatz f{};
    f.nummer = nummer;
    trimmedName(f.name, label);
    return f;
}

std::vector<NchwFaktorsatz> *tabelle(int kind)
{
    return kind == 1 ? &faktorEinw : kind == 2 ? &faktorLf : kind == 3 ? &faktorImp : nullptr;
}

void clearSatz(NchwFaktorsatz &f)
{
    f.valid = 0;
    f.psiLead = f.psiAcc = f.gammaUnf = f.gammaFav = 0.0;
}

// Carries stored rows over to the current table by number, since the order may have changed since
// they were stored. Entries without a stored row become invalid; of several rows with the same
// number the first counts. Rows whose number no longer exists are dropped.
void fromRows(std::vector<NchwFaktorsatz> &t, const NchwLkomRegelFaktor *rows, int count)
{
    for (NchwFaktorsatz &f : t) {
        clearSatz(f);
        for (int i = 0; rows && i < count; ++i)
            if (rows[i].nummer == f.nummer) {
                f.valid = rows[i].valid;
                f.psiLead = rows[i].psiLead;
                f.psiAcc = rows[i].psiAcc;
                f.gammaUnf = rows[i].gammaUnf;
                f.gammaFav = rows[i].gammaFav;
                break;
            }
    }
}

// Copies a table into a newly allocated array that belongs to the caller. An empty table or lack
// of memory gives NULL with the count 0, so pointer and count fit together.
NchwLkomRegelFaktor *toRows(const std::vector<NchwFaktorsatz> &t, int *count)
{
    *count = 0;
    if (t.empty())
        return nullptr;
    auto *rows = static_cast<NchwLkomRegelFaktor *>(
        KVTCalloc(SRC, __LINE__, "null", t.size(), sizeof(NchwLkomRegelFaktor)));
    if (!rows)
        return nullptr;
    for (size_t i = 0; i < t.size(); ++i)
        rows[i] = {t[i].nummer, t[i].valid, t[i].psiLead, t[i].psiAcc, t[i].gammaUnf,
                   t[i].gammaFav};
    *count = static_cast<int>(t.size());
    return rows;
}

// Frees the three arrays and clears pointers and counts together, so a second call or a later
// write does not use old rows.
void releaseRuleRows(NchwTreeLkomRegel *r)
{
    KVTFree(SRC, __LINE__, "null", r->lastfallFaktoren);
    KVTFree(SRC, __LINE__, "null", r->einwirkungFaktoren);
    KVTFree(SRC, __LINE__, "null", r->imperfektionFaktoren);
    r->lastfallFaktoren = r->einwirkungFaktoren = r->imperfektionFaktoren = nullptr;
    r->lastfallFaktorCount = r->einwirkungFaktorCount = r->imperfektionFaktorCount = 0;
}

// One line of six values per row, in the order in which readRows expects them. Factors are written
// with six decimals.
void writeRows(FILE *file, const NchwLkomRegelFaktor *rows, int count)
{
    for (int i = 0; rows && i < count; ++i)
        std::fprintf(file, " %d %d %f %f %f %f\n", rows[i].nummer, rows[i].valid,
                     rows[i].psiLead, rows[i].psiAcc, rows[i].gammaUnf, rows[i].gammaFav);
}

// Reads count rows; a short row keeps the rows read so far.
NchwLkomRegelFaktor *readRows(FILE *file, int *count)
{
    if (*count <= 0) {
        *count = 0;
        return nullptr;
    }
    auto *rows = static_cast<NchwLkomRegelFaktor *>(
        KVTCalloc(SRC, __LINE__, "null", *count, sizeof(NchwLkomRegelFaktor)));
    if (!rows) {
        *count = 0;
        return nullptr;
    }
    for (int i = 0; i < *count; ++i) {
        NchwLkomRegelFaktor &f = rows[i];
        // A row counts only when all six values were read. The count is then set to the complete
        // rows, and the memory allocated for the rest stays unused.
        if (std::fscanf(file, "%d%d%lf%lf%lf%lf", &f.nummer, &f.valid, &f.psiLead, &f.psiAcc,
                        &f.gammaUnf, &f.gammaFav) != 6) {
            *count = i;
            break;
        }
    }
    return rows;
}

void appendList(int list, int kind, void *p) { listen[list].push_back({kind, p}); }

// The check at the settings' check index; the first check when the index runs past the end.
NchwTreeNachweis *generatingCheck()
{
    // checkIndex is a position in the list and can be out of date after checks were deleted, hence
    // the fallback. NULL comes back only when there is no check.
    NchwTreeNachweis *check = First_Nchw_Nachweis();
    for (int i = 0; check && i < settings.checkIndex; ++i)
        check = check->next;
    return check ? check : First_Nchw_Nachweis();
}

bool takesImperfections(const NchwTypDef *typ) { return typ && (typ->rechenmodus & 2); }

// List that belongs to a mode: 1 favourable, 2 unfavourable, anything else both.
int favList(int mode) { return mode == 1 ? LISTE_GUENSTIG : mode == 2 ? LISTE_UNGUENSTIG : LISTE_BEIDE; }

} // namespace

NchwLkomSettings &Nchw_Lkom_Settings(void) { return settings; }

// ---- limits and defaults ---------------------------------------------------------------------

void Set_Lkom_Generation_Limits(int store, int maximum, int c, int d)
{
    limitMaximum = maximum;
    // Each limit is cut to the one before it, so the order matters. Example: store 50, maximum
    // 3000, c 5000, d 100 gives a second limit of 3000, a direct limit of 100 and a store limit
    // raised from 50 to 100. A store value of 0 or less is kept as it is.
    limitSecond = std::min(maximum, c);
    limitDirect = std::min(limitSecond, d);
    limitStore = store <= 0 ? store : std::max(store, limitDirect);
}

void Get_Lkom_Generation_Limits(int *store, int *maximum, int *second, int *direct)
{
    if (store)
        *store = limitStore;
    if (maximum)
        *maximum = limitMaximum;
    if (second)
        *second = limitSecond;
    if (direct)
        *direct = limitDirect;
}

void Set_Lkom_Generation_Defaults(int auchOhne, int unterschiedliche, int plusMinus,
                                  int leadingUnguenstig, int hauptkombinationen)
{
    defAuchOhne = auchOhne;
    defUnterschiedliche = unterschiedliche;
    defPlusMinus = plusMinus;
    defLeading = leadingUnguenstig;
    defHaupt = hauptkombinationen;
}

void Get_Lkom_Generation_Defaults(int *auchOhne, int *unterschiedliche, int *plusMinus,
                                  int *leadingUnguenstig, int *hauptkombinationen)
{
    if (auchOhne)
        *auchOhne = defAuchOhne;
    if (unterschiedliche)
        *unterschiedliche = defUnterschiedliche;
    if (plusMinus)
        *plusMinus = defPlusMinus;
    if (leadingUnguenstig)
        *leadingUnguenstig = defLeading;
    if (hauptkombinationen)
        *hauptkombinationen = defHaupt;
}

// ---- factor tables ---------------------------------------------------------------------------

void Init_Lkom_Faktor_Tabellen(void)
{
    // Builds the tables anew with one entry per Lastfall, action and imperfection in table order;
    // other functions rely on entry i belonging to element i. The factors start at zero and
    // invalid, until they are calculated or restored.
    faktorLf.clear();
    for (int i = 0; i < Count_Nchw_Lastfaelle(); ++i)
        faktorLf.push_back(newSatz(Get_Nchw_Lastfall(i)->nummer, Get_Nchw_Lastfall(i)->label));
    faktorEinw.clear();
    hatSonderlast = hatErdbeben = false;
    for (int i = 0; i < Count_Nchw_Einwirkungen(); ++i) {
        const NchwEinwirkung *e = Get_Nchw_Einwirkung(i);
        faktorEinw.push_back(newSatz(e->nummer, e->label));
        // Note which special kinds exist, so that Restore_Lkom_Regel_Faktoren can fall back from a
        // situation without a matching action.
        hatSonderlast = hatSonderlast || e->kind == NCHW_SONDERLAST;
        hatErdbeben = hatErdbeben || e->kind == NCHW_ERDBEBEN;
    }
    faktorImp.clear();
    for (int i = 0; i < Count_Nchw_Imperfektionen(); ++i)
        faktorImp.push_back(
            newSatz(Get_Nchw_Imperfektion(i)->nummer, Get_Nchw_Imperfektion(i)->label));
}

int Count_Lkom_Faktoren(int kind)
{
    const auto *t = tabelle(kind);
    return t ? static_cast<int>(t->size()) : 0;
}

// Answers NULL for an unknown kind or an index outside the table. Callers use this to pass on -1
// from einwIndex without a test of their own.
NchwFaktorsatz *Get_Lkom_Faktor(int kind, int i)
{
    auto *t = tabelle(kind);
    return t && i >= 0 && i < static_cast<int>(t->size()) ? &(*t)[i] : nullptr;
}

int Get_Lkom_Faktor_Quelle(void) { return faktorQuelle; }
int *Lkom_Faktor_Quelle_Variable(void) { return &faktorQuelle; }
int *Lkom_Situation_Variable(void) { return &situation; }
int *Lkom_Faktor_Basis_Variable(void) { return &faktorBasis; }
int Lkom_Hat_Sonderlast(void) { return hatSonderlast; }
int Lkom_Hat_Erdbeben(void) { return hatErdbeben; }
NchwTreeNachweis *Get_Lkom_Generating_Check(void) { return generatingCheck(); }
int Get_Lkom_Situation(void) { return situation; }
int Get_Lkom_Faktor_Basis(void) { return faktorBasis; }

// Lets Calc_Faktorzeilen work out the factors of the generating check and spreads them over the
// three tables. It borrows the selected flags of the actions to tell that function which actions
// take part, and puts them back afterwards.
void Calc_Lkom_Standard_Faktoren(void)
{
    NchwTreeNachweis *check = generatingCheck();
    const NchwTypDef *typ = check ? check->typ : nullptr;
    const int rBit = regelBit(settings.regel);
    // Applies to the characteristic rule (bit 8) only: both gamma values are multiplied by the
    // charScale of the check type.
    const double scale = rBit == 8 && typ ? typ->charScale : 1.0;
    const int nE = Count_Nchw_Einwirkungen();
    std::vector<int> saved(nE);
    const bool special = typ && Nchw_Typ_Aussergewoehnlich(typ->nachweistyp);
    for (int i = 0; i < nE; ++i) {
        NchwEinwirkung *e = Get_Nchw_Einwirkung(i);
        saved[i] = e->selected;
        // Kinds below NCHW_SONDERLAST always take part. Of the two special kinds at most the one
        // chosen by the situation is added, and none for a type that Nchw_Typ_Aussergewoehnlich
        // reports.
        e->selected = e->kind < NCHW_SONDERLAST ||
                      (situation == 1 && e->kind == NCHW_SONDERLAST && !special) ||
                      (situation == 2 && e->kind == NCHW_ERDBEBEN && !special);
    }
    const int warn = Get_Nchw_Warnungen_Unterdrueckt();
    // Keeps the calculation from raising messages for this internal call; the former setting
    // returns right after it.
    Set_Nchw_Warnungen_Unterdrueckt(1);
    int count = 0;
    NchwFaktorzeile *rows = Calc_Faktorzeilen(check, &count, rBit, 0,
                                              doubledBit(settings.grenz),
                                              doubledBit(settings.kombi), settings.kombi);
    Set_Nchw_Warnungen_Unterdrueckt(warn);
    // Replaces gammaSup for the selected actions of kind 4 in this one case. It has to happen
    // before the rows are copied into the table below; with rule 0 the scale is 1.0, so the value
    // arrives unchanged.
    if (settings.regel == 0 && settings.grenz == 0 && situation == 0 && takesImperfections(typ))
        for (int k = 0; k < count; ++k) {
            const NchwEinwirkung *e = Find_Nchw_Einwirkung(rows[k].nummer);
            if (e && e->kind == 4 && e->selected)
                rows[k].gammaSup = 1.5;
        }
    // An action for which no row was calculated stays invalid with zero factors, so its Lastfälle
    // give no rows in the collectives.
    for (NchwFaktorsatz &f : faktorEinw) {
        clearSatz(f);
        for (int k = 0; k < count; ++k)
            if (rows[k].nummer == f.nummer) {
                f.valid = 1;
                f.psiLead = rows[k].psiLead;
                f.psiAcc = rows[k].psiAcc;
                f.gammaUnf = rows[k].gammaSup * scale;
                f.gammaFav = rows[k].gammaInf * scale;
                break;
            }
    }
    KVTFree(SRC, __LINE__, "null", rows);
    for (int i = 0; i < nE; ++i)
        Get_Nchw_Einwirkung(i)->selected = saved[i];
    // The Lastfälle get a copy of the factors of their action as starting values for the basis by
    // Lastfall. A Lastfall without an action stays invalid.
    for (size_t i = 0; i < faktorLf.size(); ++i) {
        const NchwLastfall *lf = Get_Nchw_Lastfall(static_cast<int>(i));
        const NchwFaktorsatz *e = Get_Lkom_Faktor(1, lf ? einwIndex(lf->einwirkung) : -1);
        NchwFaktorsatz &f = faktorLf[i];
        clearSatz(f);
        if (e) {
            f.valid = e->valid;
            f.psiLead = e->psiLead;
            f.psiAcc = e->psiAcc;
            f.gammaUnf = e->gammaUnf;
            f.gammaFav = e->gammaFav;
        }
    }
    // Imperfections have no action to take factors from, so they start valid with 1.0.
    for (NchwFaktorsatz &f : faktorImp) {
        f.valid = 1;
        f.psiLead = f.psiAcc = f.gammaUnf = f.gammaFav = 1.0;
    }
    faktorBasis = 1;
}

// Brings the factor state back from a rule. The tables must have been set up by
// Init_Lkom_Faktor_Tabellen before, because entries are filled and not created. For source 1 the
// factors are calculated again and so follow the present check and actions.
void Restore_Lkom_Regel_Faktoren(NchwTreeLkomRegel *rule)
{
    if (!rule)
        return;
    faktorQuelle = rule->faktorQuelle;
    if (faktorQuelle == 1) {
        situation = rule->situation;
        faktorBasis = 1;
        // The situation was stored with actions that may have been removed since; without an
        // action of that kind it goes back to 0.
        if ((situation == 1 && !hatSonderlast) || (situation == 2 && !hatErdbeben))
            situation = 0;
        Calc_Lkom_Standard_Faktoren();
        return;
    }
    // For stored factors the field situation holds the factor basis, as Store_Lkom_Regel_Faktoren
    // wrote it.
    faktorBasis = rule->situation;
    situation = 0;
    fromRows(faktorLf, rule->lastfallFaktoren, rule->lastfallFaktorCount);
    fromRows(faktorEinw, rule->einwirkungFaktoren, rule->einwirkungFaktorCount);
    fromRows(faktorImp, rule->imperfektionFaktoren, rule->imperfektionFaktorCount);
}

// Source 1 keeps the situation alone, since the factors can be calculated again. Otherwise the
// three tables are copied and the situation field takes the basis. The old rows are released
// first, so a change to source 1 leaves none behind.
void Store_Lkom_Regel_Faktoren(NchwTreeLkomRegel *rule)
{
    if (!rule)
        return;
    releaseRuleRows(rule);
    rule->faktorQuelle = faktorQuelle;
    if (faktorQuelle == 1) {
        rule->situation = situation;
        return;
    }
    rule->situation = faktorBasis;
    rule->lastfallFaktoren = toRows(faktorLf, &rule->lastfallFaktorCount);
    rule->einwirkungFaktoren = toRows(faktorEinw, &rule->einwirkungFaktorCount);
    rule->imperfektionFaktoren = toRows(faktorImp, &rule->imperfektionFaktorCount);
}

void Get_Lastfall_Lkom_Faktoren(int i, double *psiLead, double *psiAcc, double *gammaUnf,
                                double *gammaFav)
{
    *psiLead = *psiAcc = *gammaUnf = *gammaFav = 0.0;
    if (i < 0 || i >= static_cast<int>(faktorLf.size()))
        return;
    const NchwFaktorsatz *f = &faktorLf[i];
    // With basis 1 the entry of the action replaces that of the Lastfall, so changes to an
    // action's factors reach all its Lastfälle.
    if (faktorBasis == 1) {
        const NchwLastfall *lf = Get_Nchw_Lastfall(i);
        f = Get_Lkom_Faktor(1, lf ? einwIndex(lf->einwirkung) : -1);
    }
    // Without a valid entry the four zeros set above remain. Build_Generated_Lkom then gets a
    // product of 0 and leaves the Lastfall out.
    if (!f || !f->valid)
        return;
    *psiLead = f->psiLead;
    *psiAcc = f->psiAcc;
    *gammaUnf = f->gammaUnf;
    *gammaFav = f->gammaFav;
}

// The header line names the Lastfall count first, but the rows of the actions follow first.
// Read_Lkom_Regel_Faktoren relies on just this order, so both have to be changed together.
void Write_Lkom_Regel_Faktoren(FILE *file, NchwTreeLkomRegel *rule)
{
    std::fprintf(file, "%d %d %d %d %d\n", rule->lastfallFaktorCount,
                 rule->einwirkungFaktorCount, rule->faktorQuelle, rule->situation,
                 rule->imperfektionFaktorCount);
    writeRows(file, rule->einwirkungFaktoren, rule->einwirkungFaktorCount);
    writeRows(file, rule->lastfallFaktoren, rule->lastfallFaktorCount);
    writeRows(file, rule->imperfektionFaktoren, rule->imperfektionFaktorCount);
}

void Read_Lkom_Regel_Faktoren(FILE *file, NchwTreeLkomRegel *rule)
{
    releaseRuleRows(rule);
    // Values that stay when the header line cannot be read: calculated factors and no stored rows.
    rule->faktorQuelle = 1;
    rule->situation = 1;
    int v[5];
    if (std::fscanf(file, "%d%d%d%d%d", &v[0], &v[1], &v[2], &v[3], &v[4]) != 5)
        return;
    rule->lastfallFaktorCount = v[0];
    rule->einwirkungFaktorCount = v[1];
    rule->faktorQuelle = v[2];
    rule->situation = v[3];
    rule->imperfektionFaktorCount = v[4];
    rule->einwirkungFaktoren = readRows(file, &rule->einwirkungFaktorCount);
    rule->lastfallFaktoren = readRows(file, &rule->lastfallFaktorCount);
    rule->imperfektionFaktoren = readRows(file, &rule->imperfektionFaktorCount);
}

// ---- groupings and rules ---------------------------------------------------------------------

void Free_Lkom_Gruppierungen(void)
{
    for (auto &l : listen)
        l.clear();
}

// Starting state without groupings: each Lastfall and imperfection has mode 3 and stands in the
// list for both directions and in the list of single entries.
void Init_Lkom_Gruppierungen(void)
{
    Free_Lkom_Gruppierungen();
    for (int i = 0; i < Count_Nchw_Lastfaelle(); ++i) {
        Get_Nchw_Lastfall(i)->work[1] = 3;
        appendList(LISTE_BEIDE, 2, Get_Nchw_Lastfall(i));
        appendList(LISTE_EINZELN, 2, Get_Nchw_Lastfall(i));
    }
    for (int i = 0; i < Count_Nchw_Imperfektionen(); ++i) {
        Get_Nchw_Imperfektion(i)->work[1] = 3;
        appendList(LISTE_BEIDE, 3, Get_Nchw_Imperfektion(i));
        appendList(LISTE_EINZELN, 3, Get_Nchw_Imperfektion(i));
    }
    for (int &m : gruppierungModus)
        m = 3;
}

int Get_Lkom_Gruppierung_Modus(int g)
{
    return g >= 1 && g <= NCHW_GRUPPIERUNGEN ? gruppierungModus[g - 1] : 0;
}

// Loads a rule into the working data: selection of the actions, modes, groupings, lists and
// settings. Without a rule the working data go back to their defaults and the settings stay as
// they are. The factors are not touched; Restore_Lkom_Regel_Faktoren brings them back.
void Apply_Lkom_Regel(NchwTreeLkomRegel *rule)
{
    Init_Lkom_Gruppierungen();
    for (int i = 0; i < Count_Nchw_Einwirkungen(); ++i) {
        NchwEinwirkung *e = Get_Nchw_Einwirkung(i);
        // Default for actions that the rule does not name, for instance because they were added
        // after it was saved.
        e->selected = e->kind == 2 || e->kind == 4;
    }
    for (int i = 0; i < Count_Nchw_Lastfaelle(); ++i) {
        Get_Nchw_Lastfall(i)->work[1] = 3;
        Get_Nchw_Lastfall(i)->work[2] = 0;
    }
    for (int i = 0; i < Count_Nchw_Imperfektionen(); ++i) {
        Get_Nchw_Imperfektion(i)->work[1] = 3;
        Get_Nchw_Imperfektion(i)->work[2] = 0;
    }
    // Items are matched by number; an item whose action, Lastfall or imperfection no longer exists
    // is skipped.
    for (int k = 0; rule && k < rule->itemCount && rule->items; ++k) {
        const NchwLkomRegelItem &it = rule->items[k];
        if (it.kind == 1) {
            if (NchwEinwirkung *e = Find_Nchw_Einwirkung(it.nummer))
                e->selected = it.value;
        } else if (it.kind == 2) {
            if (NchwLastfall *lf = Find_Nchw_Lastfall(it.nummer)) {
                lf->work[1] = it.value;
                lf->work[2] = it.gruppe;
            }
        } else if (it.kind == 3) {
            if (NchwImperfektion *im = Find_Nchw_Imperfektion(it.nummer)) {
                im->work[1] = it.value;
                im->work[2] = it.gruppe;
            }
        }
    }
    // Init_Lkom_Gruppierungen has put everything into these two lists; without clearing them each
    // element would appear twice after the placing below.
    listen[LISTE_BEIDE].clear();
    listen[LISTE_EINZELN].clear();
    auto place = [](int kind, void *p, int mode, int g) {
        if (g >= 1 && g <= NCHW_GRUPPIERUNGEN) {
            // The members of a saved grouping share one mode, so it does not matter that the last
            // one placed decides.
            gruppierungModus[g - 1] = mode;
            appendList(g - 1, kind, p);
        } else {
            appendList(LISTE_EINZELN, kind, p);
        }
    };
    for (int i = 0; i < Count_Nchw_Lastfaelle(); ++i) {
        NchwLastfall *lf = Get_Nchw_Lastfall(i);
        place(2, lf, lf->work[1], lf->work[2]);
    }
    for (int i = 0; i < Count_Nchw_Imperfektionen(); ++i) {
        NchwImperfektion *im = Get_Nchw_Imperfektion(i);
        place(3, im, im->work[1], im->work[2]);
    }
    // A grouping appears as one entry in the list of its mode instead of its members, and only
    // when it has members.
    for (int g = 0; g < NCHW_GRUPPIERUNGEN; ++g)
        if (!listen[g].empty())
            appendList(favList(gruppierungModus[g]), 1, &gruppierungModus[g]);
    for (const Eintrag &e : listen[LISTE_EINZELN]) {
        const int mode = e.kind == 2 ? static_cast<NchwLastfall *>(e.p)->work[1]
                                     : static_cast<NchwImperfektion *>(e.p)->work[1];
        appendList(favList(mode), e.kind, e.p);
    }
    if (!rule)
        return;
    int index = 0;
    // If the owner is not in the list, the index ends behind the last check and generatingCheck
    // falls back to the first one.
    for (NchwTreeNachweis *n = First_Nchw_Nachweis(); n && n != rule->owner; n = n->next)
        ++index;
    settings.checkIndex = index;
    settings.regel = rule->regel;
    settings.grenz = rule->grenz;
    settings.kombi = rule->kombi;
    settings.auchOhne = rule->auchOhne;
    settings.unterschiedliche = rule->unterschiedliche;
    settings.plusMinus = rule->plusMinus;
    settings.leadingUnguenstig = rule->leadingUnguenstig;
    settings.hauptkombinationen = rule->hauptkombinationen;
}

// Writes the working data into the given rule, or into a new one when rule is NULL; a new one
// needs a check. The modes are taken from work[1], so Sync_Lkom_Gruppierungen has to run first
// after entries were moved in the windows.
NchwTreeLkomRegel *Save_Lkom_Regel(NchwTreeNachweis *check, NchwTreeLkomRegel *rule)
{
    if (rule) {
        KVTFree(SRC, __LINE__, "null", rule->items);
        rule->items = nullptr;
        rule->itemCount = 0;
    } else {
        if (!check)
            return nullptr;
        // Asked before the new rule joins the list, so its own number cannot take part.
        const int highest = Max_Nchw_LkomRegel_Nummer(check);
        rule = New_Nchw_LkomRegel(check);
        if (!rule)
            return nullptr;
        rule->nummer = highest + 1;
        char text[48];
        std::snprintf(text, sizeof text, "Generierungsvorschrift %d", rule->nummer);
        padName(rule->name, text);
        ++check->regelCount;
    }
    // The sign tells whether the run was complete: with a maximum of 3000, a count of 3001 is
    // stored as -3001.
    rule->generiert =
        N_GENERATED_LKOMS_EXIST > limitMaximum ? -N_GENERATED_LKOMS_EXIST : N_GENERATED_LKOMS_EXIST;
    rule->regel = settings.regel;
    rule->grenz = settings.grenz;
    rule->kombi = settings.kombi;
    rule->auchOhne = settings.auchOhne;
    rule->unterschiedliche = settings.unterschiedliche;
    rule->plusMinus = settings.plusMinus;
    rule->leadingUnguenstig = settings.leadingUnguenstig;
    rule->hauptkombinationen = settings.hauptkombinationen;
    if (check)
        rule->owner = check;

    const int nE = Count_Nchw_Einwirkungen(), nL = Count_Nchw_Lastfaelle(),
              nI = Count_Nchw_Imperfektionen();
    const int total = nE + nL + nI;
    if (total > 0) {
        rule->items = static_cast<NchwLkomRegelItem *>(
            KVTCalloc(SRC, __LINE__, "null", total, sizeof(NchwLkomRegelItem)));
        if (!rule->items)
            return nullptr;  // the rule stays in the list without items
    }
    // Takes the grouping from the lists and not from work[2]; 0 means a single entry.
    auto gruppeOf = [](const void *p) {
        for (int g = 0; g < NCHW_GRUPPIERUNGEN; ++g)
            for (const Eintrag &e : listen[g])
                if (e.p == p)
                    return g + 1;
        return 0;
    };
    int k = 0;
    for (int i = 0; i < nE; ++i)
        rule->items[k++] = {1, Get_Nchw_Einwirkung(i)->nummer, Get_Nchw_Einwirkung(i)->selected, 0};
    for (int i = 0; i < nL; ++i) {
        const NchwLastfall *lf = Get_Nchw_Lastfall(i);
        rule->items[k++] = {2, lf->nummer, lf->work[1], gruppeOf(lf)};
    }
    for (int i = 0; i < nI; ++i) {
        const NchwImperfektion *im = Get_Nchw_Imperfektion(i);
        rule->items[k++] = {3, im->nummer, im->work[1], gruppeOf(im)};
    }
    rule->itemCount = k;
    Store_Lkom_Regel_Faktoren(rule);
    return rule;
}

// ---- generation ------------------------------------------------------------------------------

NchwTreeNachweis *Get_Lkom_Generation_Container(void)
{
    return &container;
}

// Empties the container before a run and takes over the check type. The imperfektionen flag set
// here steers the enumeration, the tests and the building of rows, so this call must come before
// Advance_Lkom_Combination.
void Init_Lkom_Generation(void)
{
    if (!containerReady) {
        // Done once only: clearing the container again later would lose the pointers to its
        // collectives before they are freed.
        std::memset(&container, 0, sizeof container);
        std::snprintf(container.name, sizeof container.name, "%s", "<automatisch generiert>");
        containerReady = true;
    }
    NchwTreeNachweis *check = generatingCheck();
    container.typ = check ? check->typ : nullptr;
    imperfektionen = takesImperfections(container.typ);
    while (container.firstLkom)
        unlinkLkom(container.firstLkom);
    container.lkomCount = 0;
}

void Set_Lkom_RBTree_Test_Failures(int noTree, int nodesBeforeFailure)
{
    testNoTree = noTree;
    testNodeFailAfter = nodesBeforeFailure;
}

// Moves to the next combination and answers 0 when all have been visited. It works like a counter
// with several wheels: the favourable (1) and unfavourable (2) states turn fastest, then the
// alternative sets, then the signs and the choice of the imperfections. A wheel that has gone
// round returns to its start and moves the next one.
int Advance_Lkom_Combination(int first)
{
    const int nL = Count_Nchw_Lastfaelle();
    if (first) {
        setN = std::min(250, Nchw_Max_Alternativ_Set());
        for (int i = 0; i < Count_Nchw_Imperfektionen(); ++i) {
            Get_Nchw_Imperfektion(i)->work[0] = 1;
            Get_Nchw_Imperfektion(i)->work[3] = 1;
        }
        restartSets();
        return 1;
    }
    // Binary step: the first Lastfall in state 1 goes to 2 and those before it return to 1. Two
    // Lastfälle run through (1,1), (2,1), (1,2), (2,2). States of 0 or below are passed over, so
    // they do not multiply the combinations.
    for (int i = 0; i < nL; ++i)
        if (lfState(i) == 1) {
            Get_Nchw_Lastfall(i)->work[0] = 2;
            for (int j = 0; j < i; ++j)
                if (lfState(j) == 2)
                    Get_Nchw_Lastfall(j)->work[0] = 1;
            return 1;
        }
    // All participating Lastfälle stood at 2, so they return to 1. This also overwrites negative
    // states, which is why exclusionPass has to follow on each way out below.
    for (int i = 0; i < nL; ++i)
        if (lfState(i) != 0)
            Get_Nchw_Lastfall(i)->work[0] = 1;
    for (int s = 1; s <= setN; ++s) {
        const int count = setCount[s - 1];
        if (count == 0)
            continue;
        if (setCurrent[s - 1] < count) {
            // setCurrent counts from 1 and setMember from 0, so the current member is setCurrent -
            // 1 and the next one setCurrent. With three members and setCurrent 1, member 0 goes
            // out and member 1 comes in.
            setMember(s, setCurrent[s - 1] - 1, 0);
            setMember(s, setCurrent[s - 1], 1);
            ++setCurrent[s - 1];
            exclusionPass();
            return 1;
        }
        // The set was at its last member: back to the first, and the loop goes on to the next set.
        for (int m = 0; m < count; ++m)
            setMember(s, m, m == 0);
        setCurrent[s - 1] = 1;
    }
    exclusionPass();
    if (!imperfektionen)
        return 0;
    const int nI = Count_Nchw_Imperfektionen();
    // Runs through the signs of the active imperfections in the same binary way, from 1 to -1,
    // before another choice of imperfections is made. Each new sign starts the Lastfälle and sets
    // from the beginning.
    if (settings.plusMinus) {
        for (int i = 0; i < nI; ++i) {
            NchwImperfektion *im = Get_Nchw_Imperfektion(i);
            if (im->work[0] == 2 && im->work[3] == 1) {
                im->work[3] = -1;
                for (int j = 0; j < i; ++j)
                    if (Get_Nchw_Imperfektion(j)->work[0] == 2)
                        Get_Nchw_Imperfektion(j)->work[3] = 1;
                restartSets();
                return 1;
            }
        }
        for (int i = 0; i < nI; ++i)
            Get_Nchw_Imperfektion(i)->work[3] = 1;
    }
    // Next choice of active imperfections, again a binary step from 1 to 2. The newly active one
    // starts with a positive sign; the others had theirs reset above when signs are in use.
    for (int i = 0; i < nI; ++i) {
        NchwImperfektion *im = Get_Nchw_Imperfektion(i);
        if (im->work[0] == 1) {
            im->work[0] = 2;
            im->work[3] = 1;
            for (int j = 0; j < i; ++j)
                Get_Nchw_Imperfektion(j)->work[0] = 1;
            restartSets();
            return 1;
        }
    }
    return 0;
}

int Check_Lkom_Gruppierungen(void)
{
    return groupingTest([](const NchwLastfall *) { return true; });
}

// Builds a collective from the present states and adds it to the container. For the rules 0 and 1
// leading is the table index of the leading action, for rule 2 a switch between psiAcc (0) and
// psiLead (1), and rule 3 ignores it. NULL means lack of memory.
NchwTreeLastkollektiv *Build_Generated_Lkom(int number, int leading)
{
    NchwTreeLastkollektiv *k = New_Nchw_Lastkollektiv(&container);
    if (!k)
        return nullptr;
    char text[48];
    std::snprintf(text, sizeof text, "LK %d (auto)", number);
    padName(k->name, text);
    k->nummer = number;
    const NchwTypDef *typ = container.typ;
    k->regel = regelBit(settings.regel);
    k->regelStd = typ ? typ->regelDefault : 0;
    k->leading = settings.regel <= 2 ? leading : 0;
    k->grenz = doubledBit(settings.grenz);
    k->grenzStd = typ ? typ->grenzDefault : 0;
    k->kombi = doubledBit(settings.kombi);
    k->kombiStd = typ ? typ->kombiDefault : 0;
    k->kombiTyp = settings.kombi;

    // Upper bound for the rows; some may still fall away because of zero factors or invalid
    // imperfections.
    int m = 0;
    for (int i = 0; i < Count_Nchw_Lastfaelle(); ++i)
        m += lfState(i) != 0;
    if (imperfektionen)
        for (int i = 0; i < Count_Nchw_Imperfektionen(); ++i)
            m += Get_Nchw_Imperfektion(i)->work[0] == 2;
    if (m == 0) {
        // A collective without rows is still returned, because NULL would end the run;
        // Insert_Generated_Lkom removes it.
        ++container.lkomCount;
        return k;
    }
    k->zeilen = static_cast<NchwTreeLastkollektivZeile *>(
        KVTCalloc(SRC, __LINE__, "null", m, sizeof(NchwTreeLastkollektivZeile)));
    if (!k->zeilen) {
        // No half-built collective stays behind; the run ends as after a failed collective.
        ++container.lkomCount;
        unlinkLkom(k);
        Init_Message();
        Set_Message_Title("Speicherallokierungsfehler");
        Fill_Message("Lastkollektiv kann nicht erzeugt werden!");
        Draw_Message();
        return nullptr;
    }
    const NchwEinwirkung *lead = Get_Nchw_Einwirkung(leading);
    int n = 0;
    for (int i = 0; i < Count_Nchw_Lastfaelle(); ++i) {
        const NchwLastfall *lf = Get_Nchw_Lastfall(i);
        if (lf->work[0] == 0)
            continue;
        double pl, pa, gu, gf;
        Get_Lastfall_Lkom_Faktoren(i, &pl, &pa, &gu, &gf);
        const double gamma = lf->work[0] == 2 ? gu : gf;
        // Rule 3 keeps this 1.0. Otherwise a Lastfall of the leading action gets psiLead and the
        // others psiAcc, or for rule 2 all of them the same one of the two.
        double psi = 1.0;
        if (settings.regel <= 1)
            psi = lf->einwirkung == lead ? pl : pa;
        else if (settings.regel == 2)
            psi = leading ? pl : pa;
        // A zero product adds no load. Leaving the row out also lets collectives that differ in
        // such Lastfälle alone be recognised as duplicates.
        if (psi * gamma == 0.0)
            continue;
        k->zeilen[n++] = {lf->nummer, lf->work[0] == 2, psi, gamma, psi * gamma};
    }
    if (imperfektionen)
        for (int i = 0; i < Count_Nchw_Imperfektionen(); ++i) {
            const NchwImperfektion *im = Get_Nchw_Imperfektion(i);
            const NchwFaktorsatz *f = Get_Lkom_Faktor(3, i);
            if (im->work[0] != 2 || !f || !f->valid)
                continue;
            // The sign of the imperfection goes into gamma. The number is stored negative to keep
            // imperfections apart from Lastfälle: imperfection 2 with factor 1.0 and negative sign
            // becomes the row -2 with gamma -1.0.
            const double g = im->work[3] * f->gammaUnf;
            k->zeilen[n++] = {-im->nummer, 1, 1.0, g, g};
        }
    k->zeilenCount = n;
    // Gives back the unused end of the array. If that fails, the larger block stays in use, which
    // does no harm as zeilenCount already holds the true number.
    if (n < m && n > 0) {
        void *smaller = KVTRealloc(SRC, __LINE__, "null", k->zeilen,
                                   n * sizeof(NchwTreeLastkollektivZeile));
        if (smaller)
            k->zeilen = static_cast<NchwTreeLastkollektivZeile *>(smaller);
    }
    ++container.lkomCount;
    return k;
}

// Orders by row count, then by the numbers, then by the products; 0 means duplicate. The rows are
// compared by position, which works because they are built in table order.
int Compare_Generated_Lkoms(const NchwTreeLastkollektiv *a, const NchwTreeLastkollektiv *b)
{
    if (a->zeilenCount != b->zeilenCount)
        return a->zeilenCount - b->zeilenCount;
    for (int i = 0; i < a->zeilenCount; ++i)
        if (a->zeilen[i].nummer != b->zeilen[i].nummer)
            return a->zeilen[i].nummer - b->zeilen[i].nummer;
    for (int i = 0; i < a->zeilenCount; ++i) {
        // The product is compared and not psi and gamma one by one: 0.5 * 1.5 and 1.0 * 0.75 load
        // the structure alike. Differences up to 0.001 count as equal.
        const double d = a->zeilen[i].produkt - b->zeilen[i].produkt;
        if (d < -0.001)
            return -1;
        if (d > 0.001)
            return 1;
    }
    return 0;
}

// Checks the collective built last against those kept before. It answers 1 when the collective
// stays and 0 when it was removed as empty or duplicate; the pointer from Build_Generated_Lkom is
// then no longer valid.
int Insert_Generated_Lkom(void)
{
    NchwTreeLastkollektiv *cand = container.lastLkom;
    if (!cand)
        return 0;
    if (cand->zeilenCount == 0) {
        unlinkLkom(cand);
        return 0;
    }
    if (treeUsable && LKOM_RBTree) {
        RBTree *t = LKOM_RBTree;
        RBNode *node = nullptr;
        if (testNodeFailAfter < 0 || t->n_nodes < testNodeFailAfter)
            node = static_cast<RBNode *>(KVTCalloc(SRC, __LINE__, "null", 1, sizeof(RBNode)));
        if (!node)
            return 1;  // kept without duplicate test; the count check reports it
        RBNode *nil = &t->nil_node;
        node->key = cand;
        node->left = node->right = node->parent = nil;
        RBNode *y = &t->root;
        RBNode *x = t->root.left;
        int c = 0;
        while (x != nil) {
            y = x;
            // Key first, candidate second: a positive value means the key is larger, so the walk
            // goes left. treeInsertHelp reads the last value with the same meaning.
            c = t->compare(x->key, cand);
            if (c == 0) {
                KVTFree(SRC, __LINE__, "null", node);
                unlinkLkom(cand);
                return 0;
            }
            x = c > 0 ? x->left : x->right;
        }
        treeInsertHelp(t, node, y, c);
        ++t->n_nodes;
        rbTreeInsert(t, node);
        if (progressBar >= 0 && limitMaximum > 0)
            Set_Progress_Bar(progressBar, static_cast<double>(t->n_nodes) / limitMaximum);
        return 1;
    }
    int compared = 0;
    // Fallback without a tree: compares with each earlier collective of the list. The result is
    // the same, but the effort grows with the square of the number kept.
    for (NchwTreeLastkollektiv *k = container.firstLkom; k && k != cand; k = k->next) {
        ++compared;
        if (Compare_Generated_Lkoms(k, cand) == 0) {
            unlinkLkom(cand);
            return 0;
        }
    }
    if (progressBar >= 0 && limitMaximum > 0)
        Set_Progress_Bar(progressBar, static_cast<double>(compared) / limitMaximum);
    return 1;
}

// Runs the generation chosen by the settings and leaves the result in the container and in
// N_GENERATED_LKOMS_EXIST. The factor tables and the modes must be ready before. The tree lives
// for the duration of the run.
void Do_Generate_Lkoms(void)
{
    treeUsable = true;
    const int auchOhne = settings.auchOhne;
    releaseTree();
    LKOM_RBTree = createTree();
    if (!LKOM_RBTree)
        treeUsable = false;
    // Without imperfections in the system imperfectionTest would reject each combination for a
    // check type that takes them, so the option is switched on for this run and restored
    // afterwards.
    if (Count_Nchw_Imperfektionen() == 0)
        settings.auchOhne = 1;
    progressBar = -1;
    progressOn = Is_Nchw_Dialog_Open();
    if (progressOn)
        progressBar = anchorX > 0 ? Open_Progress_Bar(anchorX, anchorY, 477, 0)
                                  : Open_Progress_Bar(NPIXEL_X / 2 - 100, NPIXEL_Y / 2 - 4, 200, 1);
    if (settings.regel == 2)
        generateDin18800();
    else if (settings.regel == 3)
        generateCharakteristisch();
    else
        generateByLeadingAction();
    settings.auchOhne = auchOhne;
    // The run leaves each action marked as allowed to lead. Callers that need the user's choice
    // later use Generate_Lkoms_Keep_Leading.
    for (int i = 0; i < Count_Nchw_Einwirkungen(); ++i)
        Get_Nchw_Einwirkung(i)->selected = 1;
    if (progressBar >= 0)
        Close_Progress_Bar(progressBar);
    progressBar = -1;
    if (LKOM_RBTree) {
        // The two numbers differ when a node could not be allocated, so that a collective was kept
        // without a duplicate test, or when building a collective failed.
        if (LKOM_RBTree->n_nodes != N_GENERATED_LKOMS_EXIST)
            std::printf("Do_Generate_Lkoms: LKOM_RBTree->n_nodes [%d] != "
                        "N_GENERATED_LKOMS_EXIST [%d]\n",
                        LKOM_RBTree->n_nodes, N_GENERATED_LKOMS_EXIST);
        releaseTree();
    }
}

void Set_Lkom_Progress_Anchor(int x, int y)
{
    anchorX = x;
    anchorY = y;
}

void Get_Lkom_Progress_Anchor(int *x, int *y)
{
    *x = anchorX;
    *y = anchorY;
}

void Show_Lkom_Progress_Text(int millions, int kept)
{
    Pop_RFont(4098);
    // Erases the old text by drawing it again in the colour GetKVTColor(-1) at its stored place,
    // so text and position must be kept until then. A call with negative millions does nothing but
    // erase.
    if (progressText[0]) {
        pxFgc(GetKVTColor(-1));
        pxText(progressTextX, progressTextY, progressText, -1);
        progressText[0] = '\0';
    }
    if (millions >= 0) {
        // Without the dialog's anchor the text stands above the framed bar in the middle.
        progressTextX = anchorX > 0 ? anchorX : NPIXEL_X / 2 - 100;
        progressTextY = anchorX > 0 ? anchorY - 4 : NPIXEL_Y / 2 - 12;
        std::snprintf(progressText, sizeof progressText,
                      "%d Millionen F\x84lle untersucht / %d Kollektive gefunden / abbrechen mit "
                      "[Esc]",
                      millions, kept);
        pxFgc(BLACK_CI);
        pxText(progressTextX, progressTextY, progressText, -1);
    }
    Push_RFont();
    pxFlsh();
}

void Generate_Lkoms_Keep_Leading(void)
{
    // The flags of every action are restored: keeping only the first 128 would turn the user's
    // "may not lead" of the later actions into "may lead" at each regeneration.
    const int n = Count_Nchw_Einwirkungen();
    std::vector<int> saved(n);
    for (int i = 0; i < n; ++i)
        saved[i] = Get_Nchw_Einwirkung(i)->selected;
    Do_Generate_Lkoms();
    for (int i = 0; i < n; ++i)
        Get_Nchw_Einwirkung(i)->selected = saved[i];
}

// ---- the lists of the drag-and-drop windows --------------------------------------------------

namespace {

int gruppierungSeite = 0;

// Translates a window number into its list: 21 to 23 are the lists by mode, 31 the single entries,
// 32 and 33 two neighbouring groupings from the scrolled position on. NULL for other numbers or
// when there is no second grouping.
std::vector<Eintrag> *fensterListe(int window)
{
    switch (window) {
    case 21: return &listen[LISTE_BEIDE];
    case 22: return &listen[LISTE_UNGUENSTIG];
    case 23: return &listen[LISTE_GUENSTIG];
    case 31: return &listen[LISTE_EINZELN];
    case 32: return &listen[gruppierungSeite];
    case 33: return gruppierungSeite + 1 < NCHW_GRUPPIERUNGEN ? &listen[gruppierungSeite + 1]
                                                              : nullptr;
    default: return nullptr;
    }
}

// Position of an entry in its table (groupings by their index).
long tablePosition(const Eintrag &e)
{
    // Pointer differences serve as sort keys, so entries return to their table order however often
    // they are moved.
    if (e.kind == 1)
        return static_cast<int *>(e.p) - gruppierungModus;
    if (e.kind == 2)
        return static_cast<NchwLastfall *>(e.p) - Get_Nchw_Lastfall(0);
    return static_cast<NchwImperfektion *>(e.p) - Get_Nchw_Imperfektion(0);
}

// Answers a reference, so Sync_Lkom_Gruppierungen can read and set the mode of groupings and
// single entries in the same way.
int &modeOf(const Eintrag &e)
{
    if (e.kind == 1)
        return *static_cast<int *>(e.p);
    if (e.kind == 2)
        return static_cast<NchwLastfall *>(e.p)->work[1];
    return static_cast<NchwImperfektion *>(e.p)->work[1];
}

} // namespace

int Count_Lkom_Fenster(int window)
{
    const auto *l = fensterListe(window);
    return l ? static_cast<int>(l->size()) : 0;
}

int Get_Lkom_Fenster_Eintrag(int window, int i, void **p)
{
    const auto *l = fensterListe(window);
    if (!l || i < 0 || i >= static_cast<int>(l->size()))
        return 0;
    if (p)
        *p = (*l)[i].p;
    return (*l)[i].kind;
}

// Moves an entry between two lists of the same page; the tens digit of the window number names the
// page. It answers 0 and changes nothing for a wrong index or target. Modes and grouping numbers
// stay as they were until Sync_Lkom_Gruppierungen is called.
int Move_Lkom_Eintrag(int source, int i, int target)
{
    auto *from = fensterListe(source), *to = fensterListe(target);
    const bool samePage = (source / 10) == (target / 10);
    if (!from || !to || from == to || !samePage || i < 0 || i >= static_cast<int>(from->size()))
        return 0;
    to->push_back((*from)[i]);
    from->erase(from->begin() + i);
    // Groupings come first, then Lastfälle, then imperfections, each in table order.
    std::stable_sort(to->begin(), to->end(), [](const Eintrag &a, const Eintrag &b) {
        return a.kind != b.kind ? a.kind < b.kind : tablePosition(a) < tablePosition(b);
    });
    return 1;
}

void Scroll_Lkom_Gruppierungen(int positionOnly, int v)
{
    // Rounds the scroll value to a grouping index in steps of 500: 349 gives 0, 350 gives 1 and
    // 3849 gives 7. From 3850 on the formula would give 8 or more, so the index is held at 7,
    // where window 33 still has a grouping to show.
    gruppierungSeite = v >= 3850 ? 7 : (v + 150) / 500;
    if (!positionOnly) {
        Redraw_Lkom_Fenster(32);
        Redraw_Lkom_Fenster(33);
    }
}

int Get_Lkom_Gruppierung_Seite(void) { return gruppierungSeite; }

// Recognises a grouping by the address of its mode, which is what the lists store for kind 1; 0
// for other entries.
int Lkom_Gruppierung_Nummer(const void *entry)
{
    for (int g = 0; g < NCHW_GRUPPIERUNGEN; ++g)
        if (entry == &gruppierungModus[g])
            return g + 1;
    return 0;
}

// Brings modes, grouping numbers and lists into agreement after entries were moved. Example: a
// Lastfall moved from the single entries to grouping 2 leaves the lists by mode, takes the mode of
// that grouping and gets work[2] = 2.
void Sync_Lkom_Gruppierungen(void)
{
    const int lists[3] = {LISTE_BEIDE, LISTE_UNGUENSTIG, LISTE_GUENSTIG};
    const int modes[3] = {3, 2, 1};
    for (int k = 0; k < 3; ++k) {
        // The place in the lists decides the mode, so it has to be read before the lists are
        // cleared and filled again.
        for (const Eintrag &e : listen[lists[k]])
            modeOf(e) = modes[k];
        listen[lists[k]].clear();
    }
    for (int g = 0; g < NCHW_GRUPPIERUNGEN; ++g)
        if (!listen[g].empty())
            appendList(favList(gruppierungModus[g]), 1, &gruppierungModus[g]);
    // An entry taken out of a grouping keeps the mode it had there and now stands in the list of
    // that mode by itself.
    for (const Eintrag &e : listen[LISTE_EINZELN]) {
        appendList(favList(modeOf(e)), e.kind, e.p);
        if (e.kind == 2)
            static_cast<NchwLastfall *>(e.p)->work[2] = 0;
        else if (e.kind == 3)
            static_cast<NchwImperfektion *>(e.p)->work[2] = 0;
    }
    for (int g = 0; g < NCHW_GRUPPIERUNGEN; ++g)
        for (const Eintrag &e : listen[g]) {
            // Comes last, so that the mode of the grouping wins over a mode the member still got
            // from its old place in the lists above.
            modeOf(e) = gruppierungModus[g];
            if (e.kind == 2)
                static_cast<NchwLastfall *>(e.p)->work[2] = g + 1;
            else if (e.kind == 3)
                static_cast<NchwImperfektion *>(e.p)->work[2] = g + 1;
        }
}
