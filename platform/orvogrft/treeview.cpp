// Tree windows; see treeview.h. The elements live in the tree's own records; the Qt tree widget in
// the sheet is rebuilt from them whenever the tree is redrawn.
#include "platform/orvogrft/treeview.h"

#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxfont.h"
#include "platform/orvowin/px/pxgraf.h"

#include <QHeaderView>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTreeWidget>

#include <algorithm>
#include <array>
#include <map>
#include <memory>

namespace {

// One element; its first member is the word an element handle points at.
struct Node {
  // The caller's item, not owned here. Code that reads it tests for null first, except the toggle
  // in Default_TreeView_Check_Event_Fct.
  TREEVIEW_ITEM *item = nullptr;
  Node *parent = nullptr;
  std::vector<Node *> children;
};
static_assert(offsetof(Node, item) == 0, "an element handle is the address of the item word");

// Only a cast, nothing is read: a null handle gives a null Node, and contains() can check the
// result before it is dereferenced.
Node *nodeOf(TREEVIEW_ELEMENT e) { return reinterpret_cast<Node *>(e); }
TREEVIEW_ELEMENT elementOf(Node *n) { return n ? &n->item : nullptr; }

struct Images {
  // Each row holds the picture numbers for closed, open, selected closed and selected open, in the
  // order pictureOf indexes them.
  std::vector<std::array<int, 4>> sets;
};

TREEVIEW_COLOURS &colours()
{
  // Shared by all trees and built on the first call, so Nearest_RGB_Color runs then and not
  // before.
  static TREEVIEW_COLOURS c = {WHITE_CI, BLACK_CI, WHITE_CI, MGREY_CI,
                               Nearest_RGB_Color(0, 120, 215), WHITE_CI};
  return c;
}

Images &images()
{
  static Images i;
  return i;
}

QColor qColour(int value)
{
  int r, g, b;
  pxQCR(value, &r, &g, &b);
  return QColor(r, g, b);
}

QPixmap pixmapOf(const TreeViewPictureCopy &p)
{
  if (p.width <= 0 || p.height <= 0)
    return QPixmap();
  QImage img(p.width, p.height, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  for (int r = 0; r < p.height; ++r)
    for (int c = 0; c < p.width; ++c) {
      // Row-major index: with width 16, row 2 and column 3 read pixels[35]. Negative values leave
      // the transparent fill untouched.
      const int v = p.pixels[size_t(r * p.width + c)];
      if (v >= 0)
        img.setPixelColor(c, r, qColour(v));
    }
  return QPixmap::fromImage(img);
}

// The tree widget: our own open/close boxes in the tree's colours.
class TreeWidget : public QTreeWidget
{
public:
  using QTreeWidget::QTreeWidget;
  using QTreeWidget::indexFromItem;

protected:
  void drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const override
  {
    painter->fillRect(rect, qColour(colours().background));
    const QTreeWidgetItem *it = itemFromIndex(index);
    if (!it || it->childCount() == 0)
      return;
    const int ind = indentation();
    // Centres a 9-pixel box in the last indentation column of the branch area. With indentation 18
    // and rect.right() 35 the column is 18 to 35, and the box starts at 35 - 18 + 4 + 1 = 22 and
    // ends at 30.
    const QRect box(rect.right() - ind + (ind - 9) / 2 + 1, rect.center().y() - 4, 9, 9);
    painter->fillRect(box, qColour(colours().boxBackground));
    painter->setPen(qColour(colours().lines));
    // A one-pixel pen draws a rectangle's right and bottom edges one pixel outside it, so the size
    // is reduced to keep the frame within the 9 x 9 box.
    painter->drawRect(box.adjusted(0, 0, -1, -1));
    painter->setPen(qColour(colours().text));
    const QPoint c = box.center();
    painter->drawLine(c.x() - 2, c.y(), c.x() + 2, c.y());
    // The horizontal stroke alone is the minus of an open node; a closed one gets the vertical
    // stroke too and becomes a plus.
    if (!it->isExpanded())
      painter->drawLine(c.x(), c.y() - 2, c.x(), c.y() + 2);
  }
};

} // namespace

struct TREEVIEW {
  std::vector<Node *> top;
  // Sole owner of the nodes, kept flat. top, children, parent, selected, clicked and the keys of
  // shown are plain pointers into it, so dropNode must clear those that refer to a node before
  // freeing it.
  std::vector<std::unique_ptr<Node>> owned;
  Node *selected = nullptr;
  TREEVIEW_FRAME *frame = nullptr;
  int control = 0;
  // 1 takes clicks, -1 is greyed. 0 is not stored here: it is what Change_Activity_PS gets when
  // the control is given up.
  int activity = 1;
  // Becomes null by itself when Qt destroys the widget, so each use tests it first.
  QPointer<TreeWidget> widget;
  // Holds every node of the last rebuild, also those below closed ones. The widget items belong to
  // the Qt tree and are valid only until the next clear().
  std::map<Node *, QTreeWidgetItem *> shown;
  Node *clicked = nullptr;   // the element of the last click
  int clickEvents = 0;
};

namespace {

// Walks depth first, parent before children. An element counts as shown only if all its ancestors
// are open: below a closed A, an open B and its child C are both hidden.
void collect(Node *n, int depth, bool shown, std::vector<std::pair<Node *, std::pair<int, bool>>> &out)
{
  out.push_back({n, {depth, shown}});
  const bool open = n->item && (n->item->flags & TREEVIEW_ITEM_OPEN);
  for (Node *c : n->children)
    collect(c, depth + 1, shown && open, out);
}

std::vector<std::pair<Node *, std::pair<int, bool>>> allNodes(TREEVIEW *t)
{
  std::vector<std::pair<Node *, std::pair<int, bool>>> out;
  for (Node *n : t->top)
    collect(n, 0, true, out);
  return out;
}

std::vector<Node *> shownNodes(TREEVIEW *t)
{
  std::vector<Node *> rows;
  for (auto &e : allNodes(t))
    if (e.second.second)
      rows.push_back(e.first);
  return rows;
}

int rowOf(TREEVIEW *t, Node *n)
{
  const std::vector<Node *> rows = shownNodes(t);
  auto it = std::find(rows.begin(), rows.end(), n);
  return it == rows.end() ? -1 : int(it - rows.begin());
}

// Compares addresses without reading n, so a handle can be tested before it is used. The search is
// linear over all elements of this tree.
bool contains(TREEVIEW *t, Node *n)
{
  if (!n)
    return false;
  for (auto &o : t->owned)
    if (o.get() == n)
      return true;
  return false;
}

int pictureOf(const TREEVIEW_ITEM *item, bool open, bool selected)
{
  const Images &im = images();
  if (!item || item->picture < 0 || size_t(item->picture) >= im.sets.size())
    return -1;
  // Open adds 1 and selected adds 2 to the column, so a selected open element uses column 3.
  return im.sets[size_t(item->picture)][size_t((open ? 1 : 0) + (selected ? 2 : 0))];
}

// Builds the item for n and everything below it, recursively, and records each in shown. addChild
// hands the children to their Qt parent; the caller must attach the returned item to the widget.
QTreeWidgetItem *makeWidgetItem(TREEVIEW *t, Node *n)
{
  auto *wi = new QTreeWidgetItem();
  wi->setText(0, pxGlyphText(n->item && n->item->text ? n->item->text : "", -1));
  const bool open = n->item && (n->item->flags & TREEVIEW_ITEM_OPEN);
  const int pic = pictureOf(n->item, open, n == t->selected);
  const auto &pics = Registered_TreeViewPictures();
  // A picture number outside the registered set leaves the row without an icon.
  if (pic >= 0 && size_t(pic) < pics.size())
    wi->setIcon(0, QIcon(pixmapOf(pics[size_t(pic)])));
  wi->setSizeHint(0, QSize(10, 18));
  t->shown[n] = wi;
  for (Node *c : n->children)
    wi->addChild(makeWidgetItem(t, c));
  return wi;
}

// Runs only after the items are in the widget, because Qt ignores setExpanded on an item that has
// no tree yet.
void applyExpansion(TREEVIEW *t)
{
  for (auto &[n, wi] : t->shown)
    wi->setExpanded(n->item && (n->item->flags & TREEVIEW_ITEM_OPEN));
}

void applyColours(TreeWidget *w)
{
  QPalette p = w->palette();
  p.setColor(QPalette::Base, qColour(colours().background));
  p.setColor(QPalette::Window, qColour(colours().background));
  p.setColor(QPalette::Text, qColour(colours().text));
  p.setColor(QPalette::Highlight, qColour(colours().selection));
  p.setColor(QPalette::HighlightedText, qColour(colours().selectionText));
  w->setPalette(p);
}

void rebuildWidget(TREEVIEW *t)
{
  TreeWidget *w = t->widget.data();
  if (!w)
    return;
  // Clearing the widget loses the scroll position, so it is saved here and put back after the
  // selection is set, which can itself scroll the view.
  const int scroll = w->verticalScrollBar()->value();
  w->clear();
  // clear() has just deleted the widget items, so the map must be emptied with it or it would hold
  // dangling pointers.
  t->shown.clear();
  for (Node *n : t->top)
    w->addTopLevelItem(makeWidgetItem(t, n));
  applyExpansion(t);
  applyColours(w);
  if (t->selected && t->shown.count(t->selected))
    w->setCurrentItem(t->shown[t->selected]);
  else
    w->clearSelection();
  w->verticalScrollBar()->setValue(scroll);
  w->setEnabled(t->activity == 1);
}

void placeScrollPoint(TREEVIEW_FRAME *f)
{
  if (!f)
    return;
  // The corners may come in either order; std::clamp below needs the lower bound first. With x0
  // 50, x1 10 and sx 70 the scroll point becomes 50 if bit 0 is set, else the centre 30.
  const int x0 = std::min(f->x0, f->x1), x1 = std::max(f->x0, f->x1);
  const int y0 = std::min(f->y0, f->y1), y1 = std::max(f->y0, f->y1);
  f->cx = (x0 + x1) / 2;
  f->cy = (y0 + y1) / 2;
  if (f->flags & 1) {
    f->sx = std::clamp(f->sx, x0, x1);
    f->sy = std::clamp(f->sy, y0, y1);
  } else {
    f->sx = f->cx;
    f->sy = f->cy;
  }
}

// A click at the screen point on the tree's window: the code to return or -1.
int clickTree(void *data, int x, int y)
{
  // data is the tree that activateTreeView gave to the sheet together with this function.
  auto *t = static_cast<TREEVIEW *>(data);
  TreeWidget *w = t->widget.data();
  if (!w || !t->frame || t->activity != 1)
    return -1;
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  // Turns the screen point into widget coordinates: the frame holds the position at the sheet's
  // definition, and the displacement is how far the sheet has moved since. With a left edge of 100
  // and dx 5, a click at 125 is at 20.
  const QPoint local(x - std::min(t->frame->x0, t->frame->x1) - dx,
                     y - std::min(t->frame->y0, t->frame->y1) - dy);
  const QPoint inView = w->viewport()->mapFrom(w, local);
  QTreeWidgetItem *wi = w->itemAt(inView);
  if (!wi)
    return -1;
  Node *n = nullptr;
  for (auto &[node, item] : t->shown)
    if (item == wi)
      n = node;
  if (!n)
    return -1;
  const QRect r = w->visualRect(w->indexFromItem(wi));
  // The whole indentation column just left of the item counts as the box, at any height in the
  // row. With r.left() 36 and indentation 18 that is x from 18 to 35. Elements without children
  // have no box, so a click there selects.
  const bool onBox = !n->children.empty() && inView.x() < r.left() &&
                     inView.x() >= r.left() - w->indentation();
  // The sheet passes on only a code, so the element and event are kept here until updateTreeView
  // collects them.
  t->clicked = n;
  t->clickEvents = onBox ? TREEVIEW_EVENT_TOGGLE : TREEVIEW_EVENT_SELECT;
  // Selecting takes effect at once, while opening or closing is left to the event function. The
  // rebuild deletes wi, so it must not be used after this point.
  if (!onBox) {
    t->selected = n;
    rebuildWidget(t);
  }
  return t->frame->firstCode + (onBox ? 1 : 0);
}

void dropNode(TREEVIEW *t, Node *n)
{
  // Children go first, while n and its list still exist. The list itself is not changed by the
  // recursion; unlinking the topmost node is up to removeTreeViewElement.
  for (Node *c : n->children)
    dropNode(t, c);
  if (t->selected == n)
    t->selected = nullptr;
  if (t->clicked == n)
    t->clicked = nullptr;
  // The old row stays visible until the next redraw, but without this entry clickTree finds no
  // node for it and returns -1.
  t->shown.erase(n);
  t->owned.erase(std::remove_if(t->owned.begin(), t->owned.end(),
                                [n](const std::unique_ptr<Node> &o) { return o.get() == n; }),
                 t->owned.end());
}

} // namespace

TREEVIEW *newTreeView(void) { return new (std::nothrow) TREEVIEW(); }

void deleteTreeView(TREEVIEW *tree)
{
  if (!tree)
    return;
  // The sheet holds this tree as the data of clickTree, so the control is given up before the tree
  // is freed.
  if (tree->control)
    Change_Activity_PS(tree->control, 0);
  if (TreeWidget *w = tree->widget.data()) {
    w->hide();
    // Deletion waits for the event loop, so the widget is not destroyed in the middle of an event
    // it may be handling.
    w->deleteLater();
  }
  delete tree;
}

TREEVIEW_ELEMENT addTreeViewItem(TREEVIEW *tree, TREEVIEW_ELEMENT parent, TREEVIEW_ITEM *item)
{
  // A parent from another tree is refused. The window is not redrawn here, so a caller can add
  // many items and then redraw once.
  if (!tree || !item || (parent && !contains(tree, nodeOf(parent))))
    return nullptr;
  auto node = std::make_unique<Node>();
  node->item = item;
  node->parent = parent ? nodeOf(parent) : nullptr;
  // The node stays at this heap address when owned grows, which keeps handles valid until the
  // element is removed.
  Node *n = node.get();
  tree->owned.push_back(std::move(node));
  if (n->parent)
    n->parent->children.push_back(n);
  else
    tree->top.push_back(n);
  return elementOf(n);
}

void removeTreeViewElement(TREEVIEW *tree, TREEVIEW_ELEMENT element)
{
  if (!tree || !contains(tree, nodeOf(element)))
    return;
  Node *n = nodeOf(element);
  // Unlinked from its parent before being freed, so no later walk meets a dead node. The window
  // changes only at the next redraw.
  auto &siblings = n->parent ? n->parent->children : tree->top;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), n), siblings.end());
  dropNode(tree, n);
}

void clearTreeViewSelection(TREEVIEW *tree)
{
  // Unlike setTreeViewSelection this does not rebuild the widget; the highlight stays until the
  // next redraw.
  if (tree)
    tree->selected = nullptr;
}

void redrawTreeView(TREEVIEW *tree)
{
  if (tree)
    rebuildWidget(tree);
}

void redrawTreeViewEx(TREEVIEW *tree, TREEVIEW_FRAME *frame)
{
  if (!tree)
    return;
  // A null frame keeps the earlier one, whose fields the caller may have changed in place.
  if (frame)
    tree->frame = frame;
  placeScrollPoint(tree->frame);
  if (tree->control && tree->frame)
    Reshape_Client_Control_PS(tree->control, tree->frame->x0, tree->frame->y0, tree->frame->x1,
                              tree->frame->y1);
  rebuildWidget(tree);
}

void showTreeViewElement(TREEVIEW *tree, TREEVIEW_ELEMENT element, int flag)
{
  if (!tree || !contains(tree, nodeOf(element)))
    return;
  Node *n = nodeOf(element);
  bool opened = false;
  // Starts at the parent, so the element itself is not opened. The open flag is written into the
  // caller's items.
  for (Node *p = n->parent; p; p = p->parent)
    if (p->item && !(p->item->flags & TREEVIEW_ITEM_OPEN)) {
      p->item->flags |= TREEVIEW_ITEM_OPEN;
      opened = true;
    }
  if (flag == 1)
    tree->selected = n;
  if (opened || flag == 1)
    rebuildWidget(tree);
  // Looked up after the rebuild, which replaced the widget items. An element added since the last
  // rebuild has no entry and is not scrolled to.
  if (TreeWidget *w = tree->widget.data(); w && tree->shown.count(n))
    w->scrollToItem(tree->shown[n]);
}

int getTreeViewSelection(TREEVIEW *tree, TREEVIEW_SELECTION *sel)
{
  if (!tree || !tree->selected) {
    if (sel)
      *sel = {nullptr, nullptr, -1};
    return 0;
  }
  // The row is -1 when the selected element lies below a closed one, although the answer is still
  // 1.
  if (sel)
    *sel = {tree->selected->item, elementOf(tree->selected), rowOf(tree, tree->selected)};
  return 1;
}

void setTreeViewSelection(TREEVIEW *tree, const TREEVIEW_SELECTION *sel)
{
  if (!tree || !sel || !contains(tree, nodeOf(sel->element)))
    return;
  // Closed ancestors stay closed, so the selected element may remain out of sight;
  // showTreeViewElement opens them.
  tree->selected = nodeOf(sel->element);
  rebuildWidget(tree);
}

TREEVIEW_ELEMENT getTreeViewElementAtPosition(TREEVIEW *tree, int row)
{
  if (!tree || row < 0)
    return nullptr;
  const std::vector<Node *> rows = shownNodes(tree);
  return size_t(row) < rows.size() ? elementOf(rows[size_t(row)]) : nullptr;
}

void getTreeViewColours(TREEVIEW_COLOURS *c)
{
  if (c)
    *c = colours();
}

void setTreeViewColours(const TREEVIEW_COLOURS *c)
{
  // Affects all trees. Boxes take the new colours at their next paint, the palette only when a
  // tree is rebuilt.
  if (c)
    colours() = *c;
}

void setTreeViewImages(TREEVIEW_FRAME *, int nSets, const int (*sets)[4], int nPictures,
                       const TREEVIEW_PICTURE *pictures)
{
  Images &im = images();
  // The old sets are always dropped; with null sets no element has a picture. Trees already in a
  // window show the change after a redraw.
  im.sets.clear();
  for (int i = 0; sets && i < nSets; ++i)
    im.sets.push_back({sets[i][0], sets[i][1], sets[i][2], sets[i][3]});
  Register_TreeViewPictures(nPictures, pictures);
}

void activateTreeView(TREEVIEW *tree, TREEVIEW_FRAME *frame)
{
  if (!tree || !frame)
    return;
  // The frame is kept by pointer, not copied, so it must live as long as the tree uses it.
  tree->frame = frame;
  placeScrollPoint(frame);
  // Placing the tree again first gives up its earlier control, so the sheet does not keep two for
  // one tree.
  if (tree->control)
    Change_Activity_PS(tree->control, 0);
  auto *w = new TreeWidget();
  w->setHeaderHidden(true);
  w->setColumnCount(1);
  // drawBranches, clickTree and treeViewRowRects read this width back, so the drawn box and the
  // clicked area stay in step.
  w->setIndentation(18);
  w->setIconSize(QSize(16, 16));
  w->setFocusPolicy(Qt::NoFocus);
  w->setFont(pxFontOf(4096));
  w->setRootIsDecorated(true);
  w->setUniformRowHeights(true);
  w->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  w->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  tree->widget = w;
  tree->control = Add_Client_Control_to_PS(frame->x0, frame->y0, frame->x1, frame->y1,
                                           tree->activity == 1 ? 1 : -1, w, clickTree, tree);
  rebuildWidget(tree);
}

void setTreeViewActivity(TREEVIEW *tree, int on)
{
  if (!tree)
    return;
  tree->activity = on ? 1 : -1;
  if (tree->control)
    Change_Activity_PS(tree->control, tree->activity);
  if (TreeWidget *w = tree->widget.data())
    w->setEnabled(on != 0);
}

int updateTreeView(TREEVIEW *tree, int, int, int code)
{
  if (!tree || !tree->frame || !tree->clicked || code < tree->frame->firstCode)
    return 0;
  Node *n = tree->clicked;
  const int events = tree->clickEvents;
  // Cleared before the call so that one click is delivered once, even if the event function calls
  // back into the tree or removes the element.
  tree->clicked = nullptr;
  tree->clickEvents = 0;
  TREEVIEW_EVENT_FCT f = tree->frame->event ? tree->frame->event : Default_TreeView_Check_Event_Fct;
  return f(tree, elementOf(n), events, 0);
}

int Default_TreeView_Check_Event_Fct(TREEVIEW *tree, TREEVIEW_ELEMENT element, int events, int)
{
  if (!tree || !contains(tree, nodeOf(element)))
    return 0;
  // XOR flips only the open bit: 0x8002 becomes 0x8000 and back.
  if (events & TREEVIEW_EVENT_TOGGLE)
    (*element)->flags ^= TREEVIEW_ITEM_OPEN;
  rebuildWidget(tree);
  return 0;
}

std::vector<TreeViewRow> treeViewTestRows(TREEVIEW *tree)
{
  std::vector<TreeViewRow> rows;
  if (!tree)
    return rows;
  for (auto &e : allNodes(tree)) {
    const TREEVIEW_ITEM *it = e.first->item;
    // An element with a null item is listed with empty text, picture -1 and closed.
    rows.push_back({e.second.first, it && it->text ? it->text : "", it ? it->picture : -1,
                    it && (it->flags & TREEVIEW_ITEM_OPEN), e.second.second, elementOf(e.first)});
  }
  return rows;
}

bool treeViewRowRects(TREEVIEW *tree, int row, int *textX, int *textY, int *boxX, int *boxY)
{
  TreeWidget *w = tree ? tree->widget.data() : nullptr;
  TREEVIEW_ELEMENT e = getTreeViewElementAtPosition(tree, row);
  if (!w || !e || !tree->shown.count(nodeOf(e)) || !tree->frame)
    return false;
  // Scrolled into view first, since visualRect depends on the scroll position. The sums below
  // reverse the conversion in clickTree, from viewport to widget to screen.
  w->scrollToItem(tree->shown[nodeOf(e)]);
  const QRect r = w->visualRect(w->indexFromItem(tree->shown[nodeOf(e)]));
  const QPoint origin = w->viewport()->mapTo(w, QPoint(0, 0));
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  const int x0 = std::min(tree->frame->x0, tree->frame->x1) + origin.x() + dx;
  const int y0 = std::min(tree->frame->y0, tree->frame->y1) + origin.y() + dy;
  if (textX)
    *textX = x0 + r.left() + 30;
  if (textY)
    *textY = y0 + r.center().y();
  // The middle of the indentation column: with indentation 18 it is 9 pixels left of the item,
  // within the range clickTree takes as the box.
  if (boxX)
    *boxX = x0 + r.left() - w->indentation() / 2;
  if (boxY)
    *boxY = y0 + r.center().y();
  return true;
}

QWidget *treeViewWidget(TREEVIEW *tree) { return tree ? tree->widget.data() : nullptr; }
