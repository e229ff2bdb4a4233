// The tree window of the check editor, shown in the check management dialog "Verwaltung der
// Nachweise": the root "Nachweise", per check an element "%d: %s" and under it the check's
// extremization rules, load collectives and generation rules. Each item names its node and the
// picture set of its kind (0 root and checks, 1 extremization rules, 2 load collectives, 3
// generation rules); each node keeps its element. Build_Nchw_Tree (nchwtree.h) fills the window,
// Clear_Nchw_TreeView (nchweinst.h) empties it.
#pragma once

#include "platform/orvogrft/treeimage.h"
#include "platform/orvogrft/treeview.h"

enum { NCHW_TREE_FIRST_CODE = 51 };
enum { NCHW_PIC_NACHWEIS, NCHW_PIC_EXTREMIERUNG, NCHW_PIC_LKOM, NCHW_PIC_REGEL, NCHW_PIC_COUNT };

struct NchwTreeWindow {
    TREEVIEW *tree = nullptr;
    TREEVIEW_FRAME frame{};
    TREEVIEW_ELEMENT root = nullptr;
};
NchwTreeWindow &Nchw_Tree_Window(void);

// The event function of the tree window: a click (events 1 or 2) on an element selects it and
// shows the page of its node; a toggle (2) of a check keeps its new open state in the check.
int Nchw_TreeView_Event(TREEVIEW *tree, TREEVIEW_ELEMENT element, int events, int extra);
// Deletes the tree window and the items (at the end of the dialog).
void Delete_Nchw_TreeView(void);
// The four palette pictures of the tree.
const TREEVIEW_PICTURE *Nchw_Tree_Pictures(void);
