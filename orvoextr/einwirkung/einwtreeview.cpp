// The tree window of the actions editor: building it from the node lists, emptying it, its event
// function and its ten palette pictures.
#include "orvoextr/einwirkung/einwtree.h"
#include "orvoextr/einwirkung/einwpages.h"
#include "orvoextr/einwirkung/lastschema.h"

#include "kvtlib/kvtmem.h"
#include "kvtlib/kvtread.h"
#include "platform/orvowin/px/pxgraf.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The item records of the tree's elements (the root's apart: it survives an emptying).
std::vector<TREEVIEW_ITEM *> g_items;
// Kept out of g_items because freeItems() runs on every emptying while the root element stays in
// the tree; this item is freed when the whole tree is deleted.
TREEVIEW_ITEM *g_rootItem = nullptr;

// Releases an item together with its text, which is the item's own copy made in newItem(). A null
// item is accepted, so the failure paths can call this for a root item that was not made.
void freeItem(TREEVIEW_ITEM *item)
{
  if (!item)
    return;
  KVTFree(__FILE__, __LINE__, "null", item->text);
  KVTFree(__FILE__, __LINE__, "null", item);
}

// Frees the items of every element below the root. The elements point at these records, so callers
// take them out of the tree, or delete the tree, before calling this. The list is emptied too, so
// that a second call frees nothing twice.
void freeItems()
{
  for (TREEVIEW_ITEM *i : g_items)
    freeItem(i);
  g_items.clear();
}

// Makes an item with its own copy of the text, or returns NULL with nothing left allocated. The
// copy is needed because numbered() hands out a static buffer that its next call overwrites.
TREEVIEW_ITEM *newItem(const char *text, int flags, int picture, void *node)
{
  auto *item = static_cast<TREEVIEW_ITEM *>(KVTCalloc(__FILE__, __LINE__, "null", 1, sizeof(TREEVIEW_ITEM)));
  if (!item)
    return nullptr;
  item->text = KVTStrdup(__FILE__, __LINE__, "null", text);
  if (!item->text) {
    KVTFree(__FILE__, __LINE__, "null", item);
    return nullptr;
  }
  item->flags = flags;
  // The picture number is more than decoration: Einw_Tree_Event() reads it to learn what kind of
  // node the item stands for, so it must match the type behind node.
  item->picture = item->picture2 = picture;
  item->node = node;
  return item;
}

// Adds an element for the node under parent; NULL when the item or element cannot be made.
TREEVIEW_ELEMENT addElement(TREEVIEW_ELEMENT parent, const char *text, int flags, int picture,
                            void *node)
{
  EinwEditorState &s = Einw_Editor();
  TREEVIEW_ITEM *item = newItem(text, flags, picture, node);
  if (!item)
    return nullptr;
  TREEVIEW_ELEMENT e = addTreeViewItem(s.tree, parent, item);
  if (!e) {
    freeItem(item);
    return nullptr;
  }
  // g_items takes the item over only after the tree has accepted it; until then a failure frees it
  // right here.
  g_items.push_back(item);
  return e;
}

// Builds the label of a node, so number 3 with the name "Wind" gives "3: Wind". The text is cut to
// 63 characters and lives in one static buffer: use or copy it before the next call.
const char *numbered(int nummer, const char *name)
{
  static char text[64];
  std::snprintf(text, sizeof text, "%d: %s", nummer, Trim_Blanks(name));
  return text;
}

// Sets the element pointers of all nodes and of the two fixed folders to null, so that none
// outlives the tree elements. The tree and its root are left alone.
void clearNodeElements()
{
  EinwEditorState &s = Einw_Editor();
  for (EinwTreeEinwirkung *e = s.einwirkungen.first; e; e = e->next)
    e->element = nullptr;
  for (EinwTreeLastfallGruppe *g = s.gruppen.first; g; g = g->next)
    g->element = nullptr;
  for (EinwTreeLastfall *l = s.lastfaelle.first; l; l = l->next)
    l->element = nullptr;
  for (EinwTreeImperfektion *m = s.imperfektionen.first; m; m = m->next)
    m->element = nullptr;
  s.imperfektionenFolder = nullptr;
  s.ohneNachweisFolder = nullptr;
}

// The tree cannot be made: the editor goes on without it.
void forgetTree()
{
  EinwEditorState &s = Einw_Editor();
  std::fputs("Can't create EINWTREEROOT\n", stdout);
  std::fflush(stdout);
  // From here the order matters: first the nodes drop their element pointers, then the tree goes,
  // and only then are the items freed that its elements pointed at.
  clearNodeElements();
  deleteTreeView(s.tree);
  s.tree = nullptr;
  s.root = nullptr;
  freeItems();
  freeItem(g_rootItem);
  g_rootItem = nullptr;
}

// Carries the selection across a rebuild. The ids are those current before it; show is the element
// to bring into view at the end. Later matches overwrite earlier ones, so a load case found below
// its action wins over the action.
struct Saved {
  int einwirkung, lastfall, imperfektion;
  TREEVIEW_ELEMENT show = nullptr;
};

// Adds one load case and, if it was the selected one, makes it current again along with its
// action. A failure here only leaves this load case out of the tree, whereas a failed action
// element gives up the whole tree.
void addLastfall(EinwTreeLastfall *l, TREEVIEW_ELEMENT parent, int picture, Saved &saved,
                 const EinwTreeEinwirkung *einwirkung)
{
  EinwEditorState &s = Einw_Editor();
  l->element = addElement(parent, numbered(l->nummer, l->name), TREEVIEW_ITEM_BASE | TREEVIEW_ITEM_LEAF,
                          picture, l);
  if (l->element && l->id == saved.lastfall) {
    s.currentLastfallId = l->id;
    if (einwirkung)
      s.currentEinwirkungId = einwirkung->id;
    saved.show = l->element;
  }
}

// Adds a folder, then its subfolders by recursion, then its load cases. Each folder has one parent
// and the walk starts at folders without one, so a folder is reached at most once.
void addFolder(EinwTreeLastfallGruppe *g, TREEVIEW_ELEMENT parent, Saved &saved)
{
  EinwEditorState &s = Einw_Editor();
  // open holds flag bits ready to be combined with the item flags: Einw_Tree_Event() stores 0 for
  // closed and 2 for open.
  g->element = addElement(parent, Trim_Blanks(g->name), TREEVIEW_ITEM_BASE | g->open,
                          EINW_PIC_ORDNER, g);
  // Without its element a folder has nowhere to hang its contents, so they are left out and the
  // build goes on.
  if (!g->element)
    return;
  for (EinwTreeLastfallGruppe *c = s.gruppen.first; c; c = c->next)
    if (c->parent == g)
      addFolder(c, g->element, saved);
  // A load case without an action is passed over even if it names this folder, because
  // Build_Einw_Tree() lists it under the separate folder for such load cases.
  for (EinwTreeLastfall *l = s.lastfaelle.first; l; l = l->next)
    if (l->gruppe == g && l->einwirkung)
      addLastfall(l, g->element, l->marker ? EINW_PIC_MARKIERT : EINW_PIC_LASTFALL, saved,
                  l->einwirkung);
}

// ---- pictures ----------------------------------------------------------------------------------

enum { PIC = 16 };
// Colour indices of the pictures, row after row, with -1 for a transparent pixel. g_pictures
// points into this array, so it has to live as long as the pictures are in use.
int g_pixels[EINW_PIC_COUNT][PIC * PIC];
TREEVIEW_PICTURE g_pictures[EINW_PIC_COUNT];
// The indices hold for the palette that was active at the mapping; after a palette change this
// must be cleared for them to be computed again.
bool g_mapped = false;

// Palette of the pictures: letter -> colour; '.' stays transparent.
struct PaletteEntry {
  char letter;
  int r, g, b;
};
// A letter used in the picture rows needs an entry here and a code below 128; without an entry its
// pixels come out transparent, just as '.' does.
const PaletteEntry kPalette[] = {
    {'k', 0, 0, 0},       {'w', 255, 255, 255}, {'r', 200, 0, 0},   {'b', 0, 70, 200},
    {'l', 120, 170, 240}, {'y', 240, 200, 60},  {'o', 180, 130, 20}, {'g', 0, 150, 60},
    {'G', 150, 150, 150}, {'s', 250, 230, 80},  {'R', 230, 110, 110}, {'e', 80, 200, 120},
};

// The pictures as rows of palette letters.
const char *const kPictureRows[EINW_PIC_COUNT][PIC] = {
    // 0 action: a load arrow on a bar
    {"................", "..rrrrrrrrrrrr..", "..rrrrrrrrrrrr..", "................",
     ".......rr.......", ".......rr.......", ".......rr.......", ".......rr.......",
     ".......rr.......", ".......rr.......", "....rrrrrrrr....", ".....rrrrrr.....",
     "......rrrr......", ".......rr.......", "................", "................"},
    // 1 load case: a sheet with lines
    {"...kkkkkkkk.....", "...kwwwwwwkk....", "...kwwwwwwkwk...", "...kwbbbbwkkkk..",
     "...kwwwwwwwwwk..", "...kwbbbbbbbwk..", "...kwwwwwwwwwk..", "...kwbbbbbbbwk..",
     "...kwwwwwwwwwk..", "...kwbbbbbbbwk..", "...kwwwwwwwwwk..", "...kwbbbbbwwwk..",
     "...kwwwwwwwwwk..", "...kkkkkkkkkkk..", "................", "................"},
    // 2 imperfection: a bowed member between two supports
    {"......kkkk......", ".......gg.......", "........gg......", ".........gg.....",
     ".........gg.....", "..........gg....", "..........gg....", "..........gg....",
     "..........gg....", "..........gg....", ".........gg.....", ".........gg.....",
     "........gg......", ".......gg.......", "......kkkk......", "................"},
    // 3 root: arrows on a building
    {"..r...r...r...r.", "..r...r...r...r.", ".rrr.rrr.rrr.rrr", "..r...r...r...r.",
     "......bb........", "....bbbbbb......", "..bbbbbbbbbb....", "bbbbbbbbbbbbbb..",
     ".blllllllllllb..", ".bllwwllwwlllb..", ".bllwwllwwlllb..", ".blllllllllllb..",
     ".bllwwllllbblb..", ".bllwwllllbblb..", ".bbbbbbbbbbbbb..", "................"},
    // 4 load case without action: the sheet crossed out in red
    {"...kkkkkkkk.....", "...kwwwwwwkk....", "...kwwwwwwkwk...", "rr.kwbbbbwkkkkrr",
     ".rrkwwwwwwwwwrr.", "..rrbbbbbbbbrr..", "...krrwwwwrrwk..", "...kwbrrbrrbwk..",
     "...kwwwrrrwwwk..", "...kwbrrbrrbwk..", "...krrwwwwrrwk..", "..rrbbbbbwwwrr..",
     ".rrkwwwwwwwwwrr.", "rr.kkkkkkkkkkkrr", "................", "................"},
    // 5 load-case folder
    {"................", "................", ".ooooo..........", "oyyyyyo.........",
     "oyyyyyyoooooooo.", "oyyyyyyyyyyyyyyo", "oyyyyyyyyyyyyyyo", "oyyyyyyyyyyyyyyo",
     "oyyyyyyyyyyyyyyo", "oyyyyyyyyyyyyyyo", "oyyyyyyyyyyyyyyo", "oyyyyyyyyyyyyyyo",
     "oyyyyyyyyyyyyyyo", "oooooooooooooooo", "................", "................"},
    // 6 reserve: a grey folder
    {"................", "................", ".GGGGG..........", "GwwwwwG.........",
     "GwwwwwwGGGGGGGG.", "GwwwwwwwwwwwwwwG", "GwwwwwwwwwwwwwwG", "GwwwwwwwwwwwwwwG",
     "GwwwwwwwwwwwwwwG", "GwwwwwwwwwwwwwwG", "GwwwwwwwwwwwwwwG", "GwwwwwwwwwwwwwwG",
     "GwwwwwwwwwwwwwwG", "GGGGGGGGGGGGGGGG", "................", "................"},
    // 7 folder "Imperfektionen": green
    {"................", "................", ".ggggg..........", "geeeeeg.........",
     "geeeeeegggggggg.", "geeeeeeeeeeeeeeg", "geeeeeeeeekkeeeg", "geeeeeeeeeekkeeg",
     "geeeeeeeeeekkeeg", "geeeeeeeeeekkeeg", "geeeeeeeeekkeeeg", "geeeeeeeeeeeeeeg",
     "geeeeeeeeeeeeeeg", "gggggggggggggggg", "................", "................"},
    // 8 folder "Lastfälle ohne Nachweis": red
    {"................", "................", ".rrrrr..........", "rRRRRRr.........",
     "rRRRRRRrrrrrrrr.", "rRRRRRRRRRRRRRRr", "rRRRRRRRwRRRwRRr", "rRRRRRRRRwRwRRRr",
     "rRRRRRRRRRwRRRRr", "rRRRRRRRRwRwRRRr", "rRRRRRRRwRRRwRRr", "rRRRRRRRRRRRRRRr",
     "rRRRRRRRRRRRRRRr", "rrrrrrrrrrrrrrrr", "................", "................"},
    // 9 marked (imported) load case: the sheet with a yellow star
    {"...kkkkkkkk.....", "...kwwwwwwkk....", "...kwwwwwwkwk...", "...kwbbbbwkkkk..",
     "...kwwwwwwwwwk..", "...kwbbbbbbbwk..", "...kwwwwwwwwwk..", "...kwbbbbbbooo..",
     "...kwwwwwwwosso.", "...kwbbooossssoo", "...kwwwossssssso", "...kwbbbossssso.",
     "...kwwwwossosso.", "...kkkkossooosso", "........oo...oo.", "................"},
};

// Translates the letter pictures into colour indices on first use. It waits until then because
// Nearest_Color_Index() works against the current palette.
void mapPictures()
{
  if (g_mapped)
    return;
  int colour[128];
  // Every letter starts as transparent, and the palette loop then overwrites those it knows.
  for (int &c : colour)
    c = -1;
  for (const PaletteEntry &p : kPalette)
    colour[int(p.letter)] = Nearest_Color_Index(p.r, p.g, p.b);
  for (int k = 0; k < EINW_PIC_COUNT; ++k) {
    for (int r = 0; r < PIC; ++r)
      for (int c = 0; c < PIC; ++c) {
        // A row shorter than 16 letters is filled up with '.', so a short string cannot be read
        // past its end. The unsigned value keeps the table index from going negative. Row 2,
        // column 5 lands at 2 * 16 + 5 = 37.
        const char *row = kPictureRows[k][r];
        const unsigned char ch =
            static_cast<unsigned char>(size_t(c) < std::strlen(row) ? row[c] : '.');
        g_pixels[k][r * PIC + c] = ch < 128 ? colour[ch] : -1;
      }
    g_pictures[k] = {PIC, PIC, g_pixels[k]};
  }
  g_mapped = true;
}

void registerPictures()
{
  EinwEditorState &s = Einw_Editor();
  mapPictures();
  // All four entries of set i name picture i, so an item's picture number is directly the index of
  // its image, whichever of the four the tree picks.
  int sets[EINW_PIC_COUNT][4];
  for (int i = 0; i < EINW_PIC_COUNT; ++i)
    for (int j = 0; j < 4; ++j)
      sets[i][j] = i;
  setTreeViewImages(&s.frame, EINW_PIC_COUNT, sets, EINW_PIC_COUNT, g_pictures);
}

} // namespace

// Returns the module's own array of EINW_PIC_COUNT pictures, mapped if that has not happened yet.
// The caller must not free it.
const TREEVIEW_PICTURE *Einw_Tree_Pictures(void)
{
  mapPictures();
  return g_pictures;
}

// Fills the tree from the node lists. A nonzero recreate deletes an existing tree first; with 0
// the tree and its root are reused, and then the old elements must already have been removed, as
// Refresh_Einw_Tree() does, or the nodes would appear twice.
void Build_Einw_Tree(int recreate)
{
  EinwEditorState &s = Einw_Editor();
  Saved saved{s.currentEinwirkungId, s.currentLastfallId, s.currentImperfektionId};
  // The ids are reset after being saved and come back only when the node with that id is met
  // again, so a node deleted meanwhile leaves -1 behind.
  s.currentEinwirkungId = s.currentLastfallId = s.currentImperfektionId = -1;

  if (recreate || !s.tree) {
    if (s.tree) {
      clearNodeElements();
      deleteTreeView(s.tree);
      freeItems();
      freeItem(g_rootItem);
      g_rootItem = nullptr;
    }
    // The old root went with the old tree; null makes the block below create a new one.
    s.root = nullptr;
    s.tree = newTreeView();
    if (!s.tree) {
      forgetTree();
      return;
    }
  }
  if (!s.root) {
    // Made with newItem() and not addElement(), which would put it into g_items and have it freed
    // at the next emptying.
    g_rootItem = newItem("Gesamte Belastung", TREEVIEW_ITEM_BASE | TREEVIEW_ITEM_OPEN,
                         EINW_PIC_ROOT, nullptr);
    s.root = g_rootItem ? addTreeViewItem(s.tree, nullptr, g_rootItem) : nullptr;
    if (!s.root) {
      forgetTree();
      return;
    }
  }

  for (EinwTreeEinwirkung *e = s.einwirkungen.first; e; e = e->next) {
    e->element = addElement(s.root, numbered(e->nummer, e->name), TREEVIEW_ITEM_BASE | e->open,
                            EINW_PIC_EINWIRKUNG, e);
    // An action that cannot be added gives up the whole tree, because its folders and load cases
    // would have no parent.
    if (!e->element) {
      forgetTree();
      return;
    }
    if (e->id == saved.einwirkung) {
      s.currentEinwirkungId = e->id;
      saved.show = e->element;
    }
    // Only folders without a parent start here; the nested ones follow through the recursion in
    // addFolder().
    for (EinwTreeLastfallGruppe *g = s.gruppen.first; g; g = g->next)
      if (g->einwirkung == e && !g->parent)
        addFolder(g, e->element, saved);
    // Load cases that belong to a folder were placed by addFolder(), so only the loose ones are
    // added, after the folders.
    for (EinwTreeLastfall *l = s.lastfaelle.first; l; l = l->next)
      if (l->einwirkung == e && !l->gruppe)
        addLastfall(l, e->element, l->marker ? EINW_PIC_MARKIERT : EINW_PIC_LASTFALL, saved, e);
  }

  if (s.imperfektionen.first) {
    s.imperfektionenFolder = addElement(s.root, "Imperfektionen",
                                        TREEVIEW_ITEM_BASE | TREEVIEW_ITEM_OPEN,
                                        EINW_PIC_IMPERFEKTIONEN, nullptr);
    // The folder is part of the loop condition, so if it could not be made the imperfections are
    // skipped and the rest of the tree stays.
    for (EinwTreeImperfektion *m = s.imperfektionen.first; s.imperfektionenFolder && m; m = m->next) {
      m->element = addElement(s.imperfektionenFolder, numbered(m->nummer, m->name),
                              TREEVIEW_ITEM_BASE | TREEVIEW_ITEM_LEAF, EINW_PIC_IMPERFEKTION, m);
      if (m->element && m->id == saved.imperfektion) {
        s.currentImperfektionId = m->id;
        saved.show = m->element;
      }
    }
  }

  bool ohne = false;
  // Stops at the first load case without an action: one is enough to need the folder.
  for (EinwTreeLastfall *l = s.lastfaelle.first; l && !ohne; l = l->next)
    ohne = !l->einwirkung;
  if (ohne) {
    // The octal escape is the byte 0x84, the letter ä in the DOS code pages 437 and 850.
    s.ohneNachweisFolder = addElement(s.root, "Lastf\204lle ohne Nachweis",
                                      TREEVIEW_ITEM_BASE | TREEVIEW_ITEM_OPEN,
                                      EINW_PIC_OHNE_NACHWEIS, nullptr);
    for (EinwTreeLastfall *l = s.lastfaelle.first; s.ohneNachweisFolder && l; l = l->next)
      if (!l->einwirkung)
        addLastfall(l, s.ohneNachweisFolder, EINW_PIC_LASTFALL_OHNE, saved, nullptr);
  }

  registerPictures();
  // Done last, when every element exists. show is null if nothing was selected or the selected
  // node is gone.
  if (saved.show)
    showTreeViewElement(s.tree, saved.show, 1);
}

// Empties the tree down to its root and keeps the tree window itself. The current ids are not
// changed here, which lets a following build restore the selection.
void Remove_Einw_Tree_Elements(int redraw)
{
  EinwEditorState &s = Einw_Editor();
  if (!s.tree) {
    clearNodeElements();
    return;
  }
  // A selection holds pointers to an item and its element, so it is dropped before either
  // disappears.
  clearTreeViewSelection(s.tree);
  // Load cases go before actions, and imperfections before their folder, so that each handle
  // passed on is still in the tree whatever removing a parent does to its children.
  for (EinwTreeLastfall *l = s.lastfaelle.first; l; l = l->next)
    if (l->element)
      removeTreeViewElement(s.tree, l->element);
  for (EinwTreeEinwirkung *e = s.einwirkungen.first; e; e = e->next)
    if (e->element)
      removeTreeViewElement(s.tree, e->element);
  for (EinwTreeImperfektion *m = s.imperfektionen.first; m; m = m->next)
    if (m->element)
      removeTreeViewElement(s.tree, m->element);
  if (s.imperfektionenFolder)
    removeTreeViewElement(s.tree, s.imperfektionenFolder);
  if (s.ohneNachweisFolder)
    removeTreeViewElement(s.tree, s.ohneNachweisFolder);
  clearNodeElements();
  // Only now does no element refer to the items any more. The root item is not in this list and
  // survives.
  freeItems();
  if (redraw)
    redrawTreeView(s.tree);
}

void Clear_Einw_Tree(void) { Remove_Einw_Tree_Elements(1); }

// Rebuilds the contents after the node lists have changed, keeping the tree and its root. Without
// a tree it does nothing and does not create one.
void Refresh_Einw_Tree(void)
{
  EinwEditorState &s = Einw_Editor();
  if (!s.tree)
    return;
  Clear_Einw_Tree();
  Build_Einw_Tree(0);
  redrawTreeView(s.tree);
}

// Handles selecting and toggling: both select the element and show the page for its kind, and a
// toggle then also goes to the default function. Other events go there directly. An element points
// to its item, so an element without one is ignored.
int Einw_Tree_Event(TREEVIEW *tree, TREEVIEW_ELEMENT element, int events, int extra)
{
  if (!tree || !element || !*element)
    return 0;
  TREEVIEW_ITEM *item = *element;
  if (events & (TREEVIEW_EVENT_SELECT | TREEVIEW_EVENT_TOGGLE)) {
    TREEVIEW_SELECTION sel{item, element, 0};
    setTreeViewSelection(tree, &sel);
    // The picture decides how Show_Einw_Page() is to read node. The root and the folder of
    // imperfections have no page of their own and fall to the start page.
    switch (item->picture) {
    case EINW_PIC_EINWIRKUNG: Show_Einw_Page(EINW_PAGE_EINWIRKUNG, item->node); break;
    case EINW_PIC_LASTFALL:
    case EINW_PIC_LASTFALL_OHNE:
    case EINW_PIC_MARKIERT: Show_Einw_Page(EINW_PAGE_LASTFALL, item->node); break;
    case EINW_PIC_IMPERFEKTION: Show_Einw_Page(EINW_PAGE_IMPERFEKTION, item->node); break;
    case EINW_PIC_ORDNER: Show_Einw_Page(EINW_PAGE_ORDNER, item->node); break;
    case EINW_PIC_OHNE_NACHWEIS: Show_Einw_Page(EINW_PAGE_OHNE_NACHWEIS, nullptr); break;
    default: Show_Einw_Page(EINW_PAGE_START, nullptr); break;
    }
    if (!(events & TREEVIEW_EVENT_TOGGLE))
      return 0;
    // The flags are read before the default function runs, so the state to remember is the
    // opposite of the present one: an open item gives 0, a closed one 2. The next build puts this
    // value into the new item's flags.
    const int openNow = (item->flags & TREEVIEW_ITEM_OPEN) ? 0 : 2;
    // Only actions and load-case folders remember their state; the two fixed folders come up open
    // again after each rebuild.
    if (item->picture == EINW_PIC_EINWIRKUNG && item->node)
      static_cast<EinwTreeEinwirkung *>(item->node)->open = openNow;
    else if (item->picture == EINW_PIC_ORDNER && item->node)
      static_cast<EinwTreeLastfallGruppe *>(item->node)->open = openNow;
  }
  return Default_TreeView_Check_Event_Fct(tree, element, events, extra);
}

void Reset_Einw_Editor_For_Tests()
{
  EinwEditorState &s = Einw_Editor();
  Free_Einw_Tree();
  deleteTreeView(s.tree);
  freeItems();
  freeItem(g_rootItem);
  g_rootItem = nullptr;
  // The state is overwritten only after the tree has been deleted, because it holds the only
  // handle to it. The items live outside the state and are therefore freed separately above.
  s = EinwEditorState();
  g_mapped = false; // the tests reset the palette: map the pictures anew
  Set_Einw_Page_Recorder(nullptr);
  Forget_Einw_Pages();
  Reset_Lastschema_For_Tests();
}
