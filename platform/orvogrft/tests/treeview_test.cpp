// Tree windows in an offscreen sheet with scripted clicks, and the tree pictures that
// Draw_TreeViewImage draws.
#include "platform/orvogrft/treeview.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"
#include "platform/orvowin/px/pxinput.h"
#include "platform/orvowin/px/pxwindow.h"
#include "testdata/support/keptpictures.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Runs tree windows in an offscreen sheet and checks what comes back from scripted clicks. A
// posted click makes Edit_Prop_Sheet return a code, updateTreeView takes that code to the frame's
// event function, and recordingEvent leaves the element and the event in the globals for the test
// to compare. The fixture resets the globals, the pixel state and the input queue before a test
// and removes the sheets after it. The picture test needs no sheet: it draws straight into the
// pixel screen and reads pixels back.
int g_calls = 0;
TREEVIEW_ELEMENT g_element = nullptr;
int g_events = 0;

// Notes the call and then leaves the work to the default function. Without that a click on a box
// would be recorded but the element would not open.
int recordingEvent(TREEVIEW *tree, TREEVIEW_ELEMENT element, int events, int extra)
{
  ++g_calls;
  g_element = element;
  g_events = events;
  return Default_TreeView_Check_Event_Fct(tree, element, events, extra);
}

// Three 3 x 3 test pictures: red, green, blue with a transparent centre.
struct TestPictures {
  // The entries of pics point into px of the same object, so a copied TestPictures would still
  // refer to the pixels of the original.
  int px[3][9];
  TREEVIEW_PICTURE pics[3];
  TestPictures()
  {
    const int colours[3] = {Nearest_Color_Index(255, 0, 0), Nearest_Color_Index(0, 255, 0),
                            Nearest_Color_Index(0, 0, 255)};
    for (int p = 0; p < 3; ++p) {
      // Index 4 is row 1, column 1 of the 3 x 3 picture; the drawing skips negative values, which
      // leaves the centre as it was.
      for (int i = 0; i < 9; ++i)
        px[p][i] = i == 4 ? -1 : colours[p];
      pics[p] = {3, 3, px[p]};
    }
  }
};

class TreeViewTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    Init_Prop_Sheets();
    pxResetState();
    KVTClearInput();
    g_calls = 0;
    g_element = nullptr;
    g_events = 0;
  }
  void TearDown() override
  {
    // The tests leave their sheets open, also when an ASSERT ends them early, so they are removed
    // here.
    while (Count_Prop_Sheets() > 0)
      Undefine_Prop_Sheet();
    KVTClearInput();
    // Qt carries out deleteLater only from an event loop; sending these events by hand keeps
    // widgets from living on into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Only queues the press and the release; they take effect in the next Edit_Prop_Sheet.
  static void click(int x, int y)
  {
    KVTPostMouse(KVT_LEFT_DOWN, x, y);
    KVTPostMouse(KVT_LEFT_UP, x, y);
  }
  TREEVIEW_ITEM makeItem(const char *text, int flags, int picture)
  {
    return TREEVIEW_ITEM{const_cast<char *>(text), flags, nullptr, picture, picture, nullptr};
  }
};

TEST_F(TreeViewTest, ShowsItemsAndPassesClicksToTheEventFunction)
{
  TestPictures tp;
  const int sets[3][4] = {{0, 0, 0, 0}, {1, 1, 1, 1}, {2, 2, 2, 2}};
  TREEVIEW_FRAME frame{};
  frame.flags = 0x4AC60 | 0x8000;
  frame.x0 = 110, frame.y0 = 150, frame.x1 = 390, frame.y1 = 380;
  frame.firstCode = 48;
  frame.event = recordingEvent;

  TREEVIEW *tree = newTreeView();
  ASSERT_NE(tree, nullptr);
  // Bit 0x2 is the open state: the root has it and its children show, while "Erstes" starts closed
  // with 0x8000 and has 0x8002 after the toggle below.
  TREEVIEW_ITEM root = makeItem("Wurzel", 0x8002, 0);
  TREEVIEW_ITEM a = makeItem("Erstes", 0x8000, 1);
  TREEVIEW_ITEM b = makeItem("Zweites", 0x8010, 2);
  TREEVIEW_ITEM c = makeItem("Drittes", 0x8010, 1);
  TREEVIEW_ITEM a1 = makeItem("Unter Erstes", 0x8010, 2);
  TREEVIEW_ELEMENT er = addTreeViewItem(tree, nullptr, &root);
  TREEVIEW_ELEMENT ea = addTreeViewItem(tree, er, &a);
  TREEVIEW_ELEMENT eb = addTreeViewItem(tree, er, &b);
  TREEVIEW_ELEMENT ec = addTreeViewItem(tree, er, &c);
  ASSERT_NE(addTreeViewItem(tree, ea, &a1), nullptr);
  ASSERT_TRUE(er && ea && eb && ec);
  // The tree works on the caller's items and not on copies, so they have to stay alive as long as
  // the tree uses them.
  EXPECT_EQ(*eb, &b) << "an element handle points at its item";

  // the test view: insertion order, texts, pictures, open states
  auto rows = treeViewTestRows(tree);
  // "Unter Erstes" was added last but comes as row 2, right after its parent, which moves
  // "Zweites" and "Drittes" to 3 and 4. Rows below a closed element are listed too.
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[1].text, "Erstes");
  EXPECT_EQ(rows[3].text, "Zweites");
  EXPECT_EQ(rows[4].text, "Drittes");
  EXPECT_EQ(rows[3].picture, 2);
  EXPECT_TRUE(rows[0].open);
  EXPECT_FALSE(rows[1].open);
  EXPECT_FALSE(rows[2].shown) << "below a closed element";
  EXPECT_EQ(rows[2].depth, 2);

  ASSERT_GT(Define_Prop_Sheet(100, 100, 400, 400, 1, 0, "Baum", 10, 1), 0);
  TREEVIEW_COLOURS saved;
  // The colours are set without naming a tree, so they are saved here and put back before the test
  // ends.
  getTreeViewColours(&saved);
  TREEVIEW_COLOURS cream = saved;
  cream.background = cream.boxBackground = Nearest_Color_Index(255, 251, 240);
  setTreeViewColours(&cream);
  setTreeViewImages(&frame, 3, sets, 3, tp.pics);
  activateTreeView(tree, &frame);
  setTreeViewActivity(tree, 1);
  Activate_Prop_Sheet();
  // (110 + 390) / 2 = 250.
  EXPECT_EQ(frame.cx, 250);
  EXPECT_EQ(frame.sx, 250) << "without bit 0 the scroll point is the centre";
  ASSERT_NE(treeViewWidget(tree), nullptr);
  keepPicture(treeViewWidget(tree)->grab(), "treeview.png");

  // a click on the second row selects "Erstes"
  int x, y, bx, by;
  // One query gives both click points: x, y on the row and bx, by on its box for the toggle below.
  ASSERT_TRUE(treeViewRowRects(tree, 1, &x, &y, &bx, &by));
  click(x, y);
  const int code = Edit_Prop_Sheet();
  EXPECT_GE(code, 48);
  EXPECT_EQ(updateTreeView(tree, 0, 0, code), 0);
  EXPECT_EQ(g_calls, 1);
  EXPECT_EQ(g_events, TREEVIEW_EVENT_SELECT);
  EXPECT_EQ(g_element, ea);
  TREEVIEW_SELECTION sel;
  ASSERT_NE(getTreeViewSelection(tree, &sel), 0);
  EXPECT_EQ(sel.item, &a);
  EXPECT_EQ(sel.element, ea);
  EXPECT_EQ(sel.row, 1);

  // a click on its box toggles it through the default function
  click(bx, by);
  const int code2 = Edit_Prop_Sheet();
  EXPECT_GE(code2, 48);
  updateTreeView(tree, 0, 0, code2);
  EXPECT_EQ(g_events, TREEVIEW_EVENT_TOGGLE);
  EXPECT_EQ(g_element, ea);
  EXPECT_EQ(a.flags, 0x8002);
  EXPECT_TRUE(treeViewTestRows(tree)[2].shown);

  // rows outside
  EXPECT_EQ(getTreeViewElementAtPosition(tree, -1), nullptr);
  // With "Erstes" open all five rows show, so 4 is the last position and 5 already lies outside.
  const int shownRows = 5;
  EXPECT_NE(getTreeViewElementAtPosition(tree, shownRows - 1), nullptr);
  EXPECT_EQ(getTreeViewElementAtPosition(tree, shownRows), nullptr);

  // removal
  removeTreeViewElement(tree, eb);
  rows = treeViewTestRows(tree);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[3].text, "Drittes");

  // colours restored compare equal
  setTreeViewColours(&saved);
  TREEVIEW_COLOURS back;
  getTreeViewColours(&back);
  EXPECT_EQ(std::memcmp(&back, &saved, sizeof back), 0);

  // the scroll point follows a shifted frame with bit 0
  frame.flags |= 1;
  frame.sx = 120, frame.sy = 160;
  frame.x0 += 40, frame.x1 += 40, frame.y0 += 20, frame.y1 += 20;
  redrawTreeViewEx(tree, &frame);
  EXPECT_GE(frame.sx, frame.x0);
  EXPECT_LE(frame.sx, frame.x1);
  EXPECT_GE(frame.sy, frame.y0);
  EXPECT_LE(frame.sy, frame.y1);
  // The point is clamped, not moved along: 120 lies left of the new x0 of 150, and 160 above the
  // new y0 of 170. Adding the shift would have given 160 and 180.
  EXPECT_EQ(frame.sx, 150);
  EXPECT_EQ(frame.sy, 170);

  deleteTreeView(tree);
}

TEST_F(TreeViewTest, MovingTheSheetKeepsClicksOnTheRows)
{
  TREEVIEW_FRAME frame{};
  frame.flags = 0x4AC60 | 0x8001;
  frame.x0 = 110, frame.y0 = 150, frame.x1 = 390, frame.y1 = 380;
  // With bit 0 set this point is taken as given; 500 lies beyond x1 and 0 above y0.
  frame.sx = 500, frame.sy = 0;
  frame.firstCode = 51;
  frame.event = recordingEvent;
  TREEVIEW *tree = newTreeView();
  TREEVIEW_ITEM root = makeItem("Wurzel", 0x8002, 0);
  TREEVIEW_ITEM a = makeItem("Blatt", 0x8010, 0);
  TREEVIEW_ELEMENT er = addTreeViewItem(tree, nullptr, &root);
  TREEVIEW_ELEMENT ea = addTreeViewItem(tree, er, &a);
  ASSERT_GT(Define_Prop_Sheet(100, 100, 400, 400, 1, 0, "Baum", 10, 1), 0);
  activateTreeView(tree, &frame);
  Activate_Prop_Sheet();
  EXPECT_EQ(frame.sx, 390) << "clamped into the rectangle";
  EXPECT_EQ(frame.sy, 150);
  // drag the title band by (30, 40)
  KVTPostMouse(KVT_LEFT_DOWN, 200, 110);
  KVTPostMouse(KVT_MOVE, 230, 150);
  KVTPostMouse(KVT_LEFT_UP, 230, 150);
  // Makes the finished drag end Edit_Prop_Sheet with 7, so the move is over before the row is
  // looked up.
  Set_MoveButton_ReturnCode(7);
  EXPECT_EQ(Edit_Prop_Sheet(), 7);
  int x, y;
  ASSERT_TRUE(treeViewRowRects(tree, 1, &x, &y, nullptr, nullptr));
  // The point was asked for after the move, so the click goes to where the row stands now.
  click(x, y);
  const int code = Edit_Prop_Sheet();
  EXPECT_EQ(code, 51);
  updateTreeView(tree, 0, 0, code);
  EXPECT_EQ(g_element, ea);
  redrawTreeViewEx(tree, &frame);
  // The 30 pixels of the move are not added to the scroll point.
  EXPECT_EQ(frame.sx, 390);
  deleteTreeView(tree);
}

TEST_F(TreeViewTest, DrawsRegisteredPicturesFromTheMappedRange)
{
  // The registered pictures are kept in a static list, so those of an earlier test have to be
  // cleared first.
  Register_TreeViewPictures(0, nullptr);
  const QRgb white = QColor(255, 255, 255).rgb();
  auto pixel = [](int x, int y) { return pxScreenImage().pixel(x, y); };
  Draw_TreeViewImage(TREEVIEW_IMAGE_PICTURE, 50, 50, 0);
  EXPECT_EQ(pixel(49, 49), white) << "nothing before a registration";

  TestPictures tp;
  const int sets[3][4] = {{0, 0, 0, 0}, {1, 1, 1, 1}, {2, 2, 2, 2}};
  TREEVIEW_FRAME frame{};
  setTreeViewImages(&frame, 3, sets, 3, tp.pics);
  // Number 100 + k draws picture k: 102 is the blue one. 103 is past the three pictures and 50 is
  // below their range, so both leave the screen white.
  struct Case {
    int image, x, y;
    QRgb corner;   // pixel at (x - 1, y - 1)
    QRgb centre;
  } cases[] = {
      {100, 50, 50, QColor(255, 0, 0).rgb(), white},
      {102, 80, 50, QColor(0, 0, 255).rgb(), white},
      {103, 110, 50, white, white},
      {50, 140, 50, white, white},
  };
  for (const Case &c : cases) {
    Draw_TreeViewImage(c.image, c.x, c.y, 0);
    EXPECT_EQ(pixel(c.x - 1, c.y - 1), c.corner) << c.image;
    EXPECT_EQ(pixel(c.x + 1, c.y + 1), c.corner) << c.image;
    EXPECT_EQ(pixel(c.x - 2, c.y), white) << c.image << ": 3 x 3, centred";
    EXPECT_EQ(pixel(c.x, c.y), c.centre) << c.image;
  }
  Draw_TreeViewImage(TREEVIEW_IMAGE_TICKED, 170, 50, 0);
  EXPECT_EQ(pixel(165, 45), QColor(0, 0, 0).rgb()) << "the symbols keep their numbers";

  // a second registration replaces the first
  TREEVIEW_PICTURE one[1] = {tp.pics[1]};
  setTreeViewImages(&frame, 1, sets, 1, one);
  Draw_TreeViewImage(100, 200, 50, 0);
  EXPECT_EQ(pixel(199, 49), QColor(0, 255, 0).rgb());
  Draw_TreeViewImage(102, 230, 50, 0);
  EXPECT_EQ(pixel(229, 49), white);
  Register_TreeViewPictures(0, nullptr);
}

} // namespace
