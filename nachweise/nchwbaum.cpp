// The tree window of the check editor: building, emptying, its event function and pictures; see
// nchwbaum.h.
#include "nachweise/nchwbaum.h"

#include "nachweise/nchweinst.h"
#include "nachweise/nchwseiten.h"
#include "nachweise/nchwtree.h"
#include "nachweise/nchwzustand.h"

#include "kvtlib/kvtmem.h"
#include "kvtlib/kvtread.h"
#include "platform/orvowin/px/pxgraf.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Keeps the tree window in step with the list of checks. Build_Nchw_Tree walks the checks and
// their three child lists, makes one item per node through addElement and stores the resulting
// element in the node. A click comes back through Nchw_TreeView_Event, which reads the node from
// the item and opens its page. The items belong to this code and not to the tree, so g_items and
// g_rootItem hold them while elements point to them. Both ways of emptying the tree therefore
// reset the nodes' element pointers and free the items only after the tree has given up the
// elements.
const char SRC[] = "nchwbaum";

std::vector<TREEVIEW_ITEM *> g_items;  // the items of the elements below the root
// Kept apart from g_items because Clear_Nchw_TreeView frees those while the root element stays in
// the tree.
TREEVIEW_ITEM *g_rootItem = nullptr;

// Accepts null, which Delete_Nchw_TreeView passes when no root item exists. The text is freed
// first because it is reached through the item.
void freeItem(TREEVIEW_ITEM *item)
{
    if (!item)
        return;
    KVTFree(SRC, __LINE__, "null", item->text);
    KVTFree(SRC, __LINE__, "null", item);
}

// Call it only when no element of the tree points to these items any more.
void freeItems()
{
    for (TREEVIEW_ITEM *i : g_items)
        freeItem(i);
    g_items.clear();
}

// Returns an item with its own copy of the text, so callers may pass a local buffer. If the copy
// fails, the half-made item is freed and null is returned.
TREEVIEW_ITEM *newItem(const char *text, int flags, int picture, void *node)
{
    auto *item =
        static_cast<TREEVIEW_ITEM *>(KVTCalloc(SRC, __LINE__, "null", 1, sizeof(TREEVIEW_ITEM)));
    if (!item)
        return nullptr;
    item->text = KVTStrdup(SRC, __LINE__, "null", text);
    if (!item->text) {
        KVTFree(SRC, __LINE__, "null", item);
        return nullptr;
    }
    item->flags = flags;
    item->picture = item->picture2 = picture;
    item->node = node;
    return item;
}

// Labels the element with number and name, so number 3 with the name "Biegung " gives "3:
// Biegung". Returns null when the item or the element can't be made.
TREEVIEW_ELEMENT addElement(TREEVIEW_ELEMENT parent, int nummer, const char *name, int flags,
                            int picture, void *node)
{
    char text[128];
    // Labels longer than 127 characters are cut, not written past the buffer.
    std::snprintf(text, sizeof text, "%d: %s", nummer, Trim_Blanks(name));
    TREEVIEW_ITEM *item = newItem(text, flags, picture, node);
    if (!item)
        return nullptr;
    TREEVIEW_ELEMENT e = addTreeViewItem(Nchw_Tree_Window().tree, parent, item);
    if (!e) {
        freeItem(item);
        return nullptr;
    }
    // The item enters g_items only after the tree has taken it. On the failure path above it is
    // freed directly, so it is never freed twice.
    g_items.push_back(item);
    return e;
}

// The nodes outlive the tree, so their pointers must be reset before the elements they name
// disappear.
void clearNodeElements()
{
    for (NchwTreeNachweis *n = First_Nchw_Nachweis(); n; n = n->next) {
        n->treeElement = nullptr;
        for (NchwTreeExtremierung *e = n->firstExtr; e; e = e->next)
            e->treeElement = nullptr;
        for (NchwTreeLastkollektiv *k = n->firstLkom; k; k = k->next)
            k->treeElement = nullptr;
        for (NchwTreeLkomRegel *r = n->firstRegel; r; r = r->next)
            r->treeElement = nullptr;
    }
}

// Common exit for every failure in Build_Nchw_Tree. Deleting the whole tree also resets the nodes
// that already got an element, so no half-filled tree stays behind.
void forgetTree()
{
    std::fputs("Can't create NCHWTREEROOT\n", stdout);
    std::fflush(stdout);
    Delete_Nchw_TreeView();
}

// ---- pictures: 16 x 16, digits index the picture's palette, '.' transparent ----

enum { PIC = 16 };
const char *const kRows[NCHW_PIC_COUNT][PIC] = {
    // 0 root and checks: a green check mark on a white sheet
    {"..000000000.....", "..044444440.....", "..044444444000..", "..044444444440..",
     "..044444444420..", "..044444442220..", "..044444422240..", "..042444222440..",
     "..042242224440..", "..044222244440..", "..044422444440..", "..044444444440..",
     "..011111111110..", "..000000000000..", "................", "................"},
    // 1 extremization rules: a blue envelope curve
    {"................", ".0..............", ".0.......3333...", ".0.....33....3..", ".0....3.......3.",
     ".0...3.........3", ".0..3...........", ".0.3............", ".03.............",
     ".0..............", ".0..............", ".0000000000000..", "................",
     "................", "................", "................"},
    // 2 load collectives: three red arrows on a bar
    {"................", "..3...3...3.....", "..3...3...3.....", "..3...3...3.....", "..3...3...3.....",
     ".333.333.333....", "..3...3...3.....", "................", ".00000000000....",
     ".01111111110....", ".00000000000....", "................", "................",
     "................", "................", "................"},
    // 3 generation rules: a yellow gear-like sheet with lines
    {"................", "...000000000....", "...033333330....", "...030000030....", "...033333330....",
     "...030000030....", "...033333330....", "...030000030....", "...033333330....",
     "...000000000....", "................", "................", "................",
     "................", "................", "................"},
};

int g_pixels[NCHW_PIC_COUNT][PIC * PIC];
TREEVIEW_PICTURE g_pictures[NCHW_PIC_COUNT];
bool g_mapped = false;

// Turns the character pictures into colour indices once per tree. Delete_Nchw_TreeView clears
// g_mapped, which makes the next call look up the palettes again.
void mapPictures()
{
    if (g_mapped)
        return;
    static int checkPalette[NCHW_PALETTE_SIZE];
    checkPalette[0] = Nearest_Color_Index(0, 0, 0);
    checkPalette[1] = Nearest_Color_Index(128, 128, 128);
    checkPalette[2] = Nearest_Color_Index(128, 224, 128);
    // Entries of -1 are transparent; picture 0 uses only the digits 0, 1, 2 and 4.
    checkPalette[3] = -1;
    checkPalette[4] = Nearest_Color_Index(255, 255, 255);
    checkPalette[5] = checkPalette[6] = -1;
    const int *palettes[NCHW_PIC_COUNT] = {checkPalette, Init_Blue_Picture_Palette(),
                                           Init_Red_Picture_Palette(),
                                           Init_Yellow_Picture_Palette()};
    for (int k = 0; k < NCHW_PIC_COUNT; ++k) {
        for (int r = 0; r < PIC; ++r)
            for (int c = 0; c < PIC; ++c) {
                const char *row = kRows[k][r];
                // A row shorter than 16 characters counts as filled up with transparent pixels.
                const char ch = size_t(c) < std::strlen(row) ? row[c] : '.';
                // Pixels lie row by row, so row 2, column 5 goes to index 37. A character that is
                // no palette digit becomes -1.
                g_pixels[k][r * PIC + c] =
                    ch >= '0' && ch < '0' + NCHW_PALETTE_SIZE ? palettes[k][ch - '0'] : -1;
            }
        g_pictures[k] = {PIC, PIC, g_pixels[k]};
    }
    g_mapped = true;
}

void registerPictures()
{
    mapPictures();
    int sets[NCHW_PIC_COUNT][4];
    // Each of the four entries of a set names the same picture, so an item looks alike in all its
    // states. Set i holds picture i, which lets the NCHW_PIC_ values serve as set numbers.
    for (int i = 0; i < NCHW_PIC_COUNT; ++i)
        for (int j = 0; j < 4; ++j)
            sets[i][j] = i;
    setTreeViewImages(&Nchw_Tree_Window().frame, NCHW_PIC_COUNT, sets, NCHW_PIC_COUNT,
                      g_pictures);
}

} // namespace

NchwTreeWindow &Nchw_Tree_Window(void)
{
    static NchwTreeWindow w;
    return w;
}

// Can be called before a tree exists, since it maps the colours itself when needed.
const TREEVIEW_PICTURE *Nchw_Tree_Pictures(void)
{
    mapPictures();
    return g_pictures;
}

// May be called repeatedly or with a partly built tree, as each step copes with null. The tree is
// deleted before the items because its elements still point to them.
void Delete_Nchw_TreeView(void)
{
    NchwTreeWindow &w = Nchw_Tree_Window();
    clearNodeElements();
    if (w.tree)
        deleteTreeView(w.tree);
    w.tree = nullptr;
    w.root = nullptr;
    freeItems();
    freeItem(g_rootItem);
    g_rootItem = nullptr;
    g_mapped = false;  // the next tree looks the colours up again
}

// With recreate the window is deleted and made anew; without it only the elements below the root
// are replaced. Does nothing while the dialog is closed.
void Build_Nchw_Tree(int recreate)
{
    if (!Is_Nchw_Dialog_Open())
        return;
    NchwPageState &s = Nchw_Page_State();
    // the numbers of the shown objects: their elements are selected again
    const NchwTreeNachweis *shownCheck = s.nachweis      ? s.nachweis
                                         : s.extremierung ? s.extremierung->owner
                                         : s.lkom         ? s.lkom->owner
                                         : s.regel        ? s.regel->owner
                                                          : nullptr;
    // The number -1 stands for "not shown". Elements are replaced below, so the selection is found
    // again by number and not by element.
    const int checkNummer = shownCheck ? shownCheck->nummer : -1;
    const int extrNummer = s.extremierung ? s.extremierung->nummer : -1;
    const int lkomNummer = s.lkom ? s.lkom->nummer : -1;
    const int regelNummer = s.regel ? s.regel->nummer : -1;

    NchwTreeWindow &w = Nchw_Tree_Window();
    if (recreate && w.tree)
        Delete_Nchw_TreeView();
    else if (w.tree)
        Clear_Nchw_TreeView();  // one element per object, however often the tree is built
    if (!w.tree) {
        w.tree = newTreeView();
        w.root = nullptr;
        if (!w.tree) {
            forgetTree();
            return;
        }
    }
    // After Clear_Nchw_TreeView the root is still there and is used again; only a new tree needs
    // one.
    if (!w.root) {
        g_rootItem = newItem("Nachweise", TREEVIEW_ITEM_BASE | TREEVIEW_ITEM_OPEN,
                             NCHW_PIC_NACHWEIS, nullptr);
        w.root = g_rootItem ? addTreeViewItem(w.tree, nullptr, g_rootItem) : nullptr;
        if (!w.root) {
            forgetTree();
            return;
        }
    }
    TREEVIEW_ELEMENT show = nullptr;
    for (NchwTreeNachweis *n = First_Nchw_Nachweis(); n; n = n->next) {
        // treeStyle carries the open state that the event function stored, so a rebuild leaves a
        // check open or closed as the user had it.
        n->treeElement = addElement(w.root, n->nummer, n->name, TREEVIEW_ITEM_BASE | n->treeStyle,
                                    NCHW_PIC_NACHWEIS, n);
        // A missing check element ends the build, since its children would have no parent. A child
        // that fails only keeps a null element.
        if (!n->treeElement) {
            forgetTree();
            return;
        }
        // Child numbers count only within the shown check. If extremization 3 of check 2 is shown,
        // show first gets the element of check 2 and is then replaced by that of its extremization
        // 3.
        const bool same = n->nummer == checkNummer;
        if (same)
            show = static_cast<TREEVIEW_ELEMENT>(n->treeElement);
        const int leaf = TREEVIEW_ITEM_BASE | TREEVIEW_ITEM_LEAF;
        auto *parent = static_cast<TREEVIEW_ELEMENT>(n->treeElement);
        for (NchwTreeExtremierung *e = n->firstExtr; e; e = e->next) {
            e->treeElement = addElement(parent, e->nummer, e->name, leaf, NCHW_PIC_EXTREMIERUNG, e);
            if (same && e->treeElement && e->nummer == extrNummer)
                show = static_cast<TREEVIEW_ELEMENT>(e->treeElement);
        }
        for (NchwTreeLastkollektiv *k = n->firstLkom; k; k = k->next) {
            k->treeElement = addElement(parent, k->nummer, k->name, leaf, NCHW_PIC_LKOM, k);
            if (same && k->treeElement && k->nummer == lkomNummer)
                show = static_cast<TREEVIEW_ELEMENT>(k->treeElement);
        }
        for (NchwTreeLkomRegel *r = n->firstRegel; r; r = r->next) {
            r->treeElement = addElement(parent, r->nummer, r->name, leaf, NCHW_PIC_REGEL, r);
            if (same && r->treeElement && r->nummer == regelNummer)
                show = static_cast<TREEVIEW_ELEMENT>(r->treeElement);
        }
    }
    registerPictures();
    // The window shows the elements just added (a new check at once, not after a click).
    if (show)
        showTreeViewElement(w.tree, show, 1);
    else
        redrawTreeView(w.tree);
}

// Keeps the window and the root. The elements are found through the node lists, so a node must
// still be in its list for its element to be removed here.
void Clear_Nchw_TreeView(void)
{
    NchwTreeWindow &w = Nchw_Tree_Window();
    if (!w.tree)
        return;
    // The selection is dropped first because it may name an element that is about to be removed.
    clearTreeViewSelection(w.tree);
    for (NchwTreeNachweis *n = First_Nchw_Nachweis(); n; n = n->next) {
        // Children go before their check, so no call gets an element whose parent has already been
        // removed.
        for (NchwTreeExtremierung *e = n->firstExtr; e; e = e->next)
            if (e->treeElement)
                removeTreeViewElement(w.tree, static_cast<TREEVIEW_ELEMENT>(e->treeElement));
        for (NchwTreeLastkollektiv *k = n->firstLkom; k; k = k->next)
            if (k->treeElement)
                removeTreeViewElement(w.tree, static_cast<TREEVIEW_ELEMENT>(k->treeElement));
        for (NchwTreeLkomRegel *r = n->firstRegel; r; r = r->next)
            if (r->treeElement)
                removeTreeViewElement(w.tree, static_cast<TREEVIEW_ELEMENT>(r->treeElement));
        if (n->treeElement)
            removeTreeViewElement(w.tree, static_cast<TREEVIEW_ELEMENT>(n->treeElement));
    }
    clearNodeElements();
    freeItems();
    redrawTreeView(w.tree);
}

int Nchw_TreeView_Event(TREEVIEW *tree, TREEVIEW_ELEMENT element, int events, int extra)
{
    // An element points to its item pointer, hence the single dereference.
    TREEVIEW_ITEM *item = element ? *element : nullptr;
    if ((events & (TREEVIEW_EVENT_SELECT | TREEVIEW_EVENT_TOGGLE)) && item) {
        TREEVIEW_SELECTION sel{item, element, 0};
        setTreeViewSelection(tree, &sel);
        // Only the root item has no node.
        if (!item->node) {
            Show_Empty_Page();
        } else {
            // The picture number also tells the type of the node. The casts hold only as long as
            // addElement is given the picture that matches the node's type.
            switch (item->picture) {
            case NCHW_PIC_NACHWEIS: {
                auto *check = static_cast<NchwTreeNachweis *>(item->node);
                // The flags still show the state before the toggle: an open check is about to
                // close and stores 0, a closed one stores 2.
                if (events & TREEVIEW_EVENT_TOGGLE)
                    check->treeStyle = (item->flags & TREEVIEW_ITEM_OPEN) ? 0 : 2;
                Show_Nchw_Nachweis_Page(check);
                break;
            }
            case NCHW_PIC_EXTREMIERUNG:
                Show_Extremierung_Seite(static_cast<NchwTreeExtremierung *>(item->node));
                break;
            case NCHW_PIC_LKOM: Show_Lkom_Page(static_cast<NchwTreeLastkollektiv *>(item->node)); break;
            default: Show_Nchw_LkomRegel_Page(static_cast<NchwTreeLkomRegel *>(item->node)); break;
            }
        }
        // A plain selection is finished here. A toggle goes on to the default function, which does
        // the opening or closing.
        if (!(events & TREEVIEW_EVENT_TOGGLE))
            return 0;
    }
    return Default_TreeView_Check_Event_Fct(tree, element, events, extra);
}
