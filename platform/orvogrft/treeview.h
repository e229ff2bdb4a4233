// Tree windows of liborvogrft: a tree of caller-owned items shown in a property sheet of
// liborvowin (platform/orvowin/propsheet.h) as a real Qt tree over the frame's rectangle.
//
// The caller allocates and keeps the items; the tree keeps its elements, one per item, in the
// order they were added under their parent. An element handle is the address of a word that holds
// the element's item pointer: callers store it in their node and test *element before use. A
// removed element's handle is invalid; the caller clears its copy.
//
// In a sheet a left click on an element ends Edit_Prop_Sheet with a code of the tree: the frame's
// first code for a click on the element's picture or text (it becomes selected), the first code
// + 1 for a click on the box that opens and closes it. The caller passes every code at or above
// the first code to updateTreeView, which calls the frame's event function with the element and
// the events (TREEVIEW_EVENT_*) of that click.
//
// Rows: the elements shown, counted from 0 in the order shown (an element below a closed one is
// not shown). Texts are the program's 8-bit texts.
#pragma once

#include "platform/orvogrft/treeimage.h"

#include <string>
#include <vector>

// Flags of an item: 0x8000 always; 2 an open element (folders 0x8002, leaves 0x8010).
enum { TREEVIEW_ITEM_BASE = 0x8000, TREEVIEW_ITEM_OPEN = 2, TREEVIEW_ITEM_LEAF = 0x10 };

// Six words, allocated and kept by the caller.
struct TREEVIEW_ITEM {
  char *text;      // the caller's own copy of the text
  int flags;       // TREEVIEW_ITEM_BASE, plus TREEVIEW_ITEM_OPEN for an open element
  void *user;      // a user pointer the tree does not look at
  int picture;     // picture set (row of setTreeViewImages)
  int picture2;    // second picture set (kept, the first one is drawn)
  void *node;      // the caller's node
};

typedef TREEVIEW_ITEM **TREEVIEW_ELEMENT;
struct TREEVIEW;

// Events of a click passed to the event function.
enum { TREEVIEW_EVENT_SELECT = 1, TREEVIEW_EVENT_TOGGLE = 2 };

typedef int (*TREEVIEW_EVENT_FCT)(TREEVIEW *tree, TREEVIEW_ELEMENT element, int events,
                                  int extra);

// The caller's frame of a tree window.
struct TREEVIEW_FRAME {
  int flags;          // 0x4AC60 | 0x8000 as the callers pass them; bit 0 keeps the scroll point
  int x0, y0, x1, y1; // the rectangle (screen position at the sheet's definition)
  int cx, cy;         // its centre (set by the tree)
  int sx, sy;         // the scroll point: clamped into the rectangle with bit 0, else the centre
  int firstCode;      // first return code of the tree in its sheet (48 actions, 51 checks)
  TREEVIEW_EVENT_FCT event;
  int reserved[4];
};

// Colours of all tree windows (palette or direct colours of the pixel layer).
struct TREEVIEW_COLOURS {
  int background;     // window background
  int text;           // item texts
  int boxBackground;  // inside of the open/close boxes
  int lines;          // the lines and box frames
  int selection;      // background of the selected row
  int selectionText;  // text of the selected row
};

// What getTreeViewSelection fills.
struct TREEVIEW_SELECTION {
  TREEVIEW_ITEM *item;
  TREEVIEW_ELEMENT element;
  int row;
};

TREEVIEW *newTreeView(void);
// Frees the tree and its elements (not the items) and removes its window from the sheet.
void deleteTreeView(TREEVIEW *tree);

// Adds the item as the last child of parent (NULL: a top element). The element, or NULL.
TREEVIEW_ELEMENT addTreeViewItem(TREEVIEW *tree, TREEVIEW_ELEMENT parent, TREEVIEW_ITEM *item);
// Removes the element with everything below it.
void removeTreeViewElement(TREEVIEW *tree, TREEVIEW_ELEMENT element);
void clearTreeViewSelection(TREEVIEW *tree);
// Shows the elements anew in the window.
void redrawTreeView(TREEVIEW *tree);
// The same after the frame changed (a new rectangle: the window follows it).
void redrawTreeViewEx(TREEVIEW *tree, TREEVIEW_FRAME *frame);
// Opens the element's ancestors and scrolls it into view; flag 1 also selects it.
void showTreeViewElement(TREEVIEW *tree, TREEVIEW_ELEMENT element, int flag);

// Nonzero when an element is selected; sel gets its item, element and row.
int getTreeViewSelection(TREEVIEW *tree, TREEVIEW_SELECTION *sel);
// Selects sel->element (the row is not looked at).
void setTreeViewSelection(TREEVIEW *tree, const TREEVIEW_SELECTION *sel);
// The element shown in the row, NULL outside the rows.
TREEVIEW_ELEMENT getTreeViewElementAtPosition(TREEVIEW *tree, int row);

void getTreeViewColours(TREEVIEW_COLOURS *colours);
void setTreeViewColours(const TREEVIEW_COLOURS *colours);
// Registers nSets rows of four picture numbers (one per state: closed, open, selected closed,
// selected open) and nPictures pictures; the tree keeps copies. The pictures are also those that
// Draw_TreeViewImage draws as TREEVIEW_IMAGE_PICTURE + k (treeimage.h).
void setTreeViewImages(TREEVIEW_FRAME *frame, int nSets, const int (*sets)[4], int nPictures,
                       const TREEVIEW_PICTURE *pictures);
// Places the tree's window in the current sheet over the frame's rectangle.
void activateTreeView(TREEVIEW *tree, TREEVIEW_FRAME *frame);
// 1 the window takes clicks; 0 it is greyed.
void setTreeViewActivity(TREEVIEW *tree, int on);

// Passes the last click of the tree (code at or above the frame's first code) to the frame's
// event function; answers what it answers (0 without a click or function).
int updateTreeView(TREEVIEW *tree, int a, int b, int code);
// The default of an event: a toggle opens or closes the element; the window is redrawn. 0.
int Default_TreeView_Check_Event_Fct(TREEVIEW *tree, TREEVIEW_ELEMENT element, int events,
                                     int extra);

// ---- for tests: the tree as shown, without pixels ----------------------------------------------
struct TreeViewRow {
  int depth;          // 0 for top elements
  std::string text;
  int picture;
  bool open;
  bool shown;         // false below a closed element
  TREEVIEW_ELEMENT element;
};
// Every element in tree order.
std::vector<TreeViewRow> treeViewTestRows(TREEVIEW *tree);
// The screen rectangle of a shown row's text and of its open/close box (false when not shown).
bool treeViewRowRects(TREEVIEW *tree, int row, int *textX, int *textY, int *boxX, int *boxY);
// The tree's Qt widget (null when not placed in a sheet).
class QWidget;
QWidget *treeViewWidget(TREEVIEW *tree);
